/*
 * Gives the conductors of a network's active nodes, elements and branches their equation numbers
 * and hangs a model object holding them on DevObject[1] of the network object. Conductors that are
 * joined directly share a number, while an open one floats on a number of its own. The order
 * matters: nodes go first with their elements, then branches, which copy numbers from their end
 * nodes, and last the fuses and breakers, which move an end onto fresh numbers. One counter runs
 * through the build and ends as the caller's equation count, which splitting a cable later raises.
 * The free routines find the models through the same slots.
 */
#include "core/calc/model9bouw.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/calc/model9.h"
#include "core/calc/model9hulp.h"
#include "core/engineering/impedanties.h"
#include "core/editing/schakelstanden.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/typetesten.h"
#include "platform/checked.h"

namespace wexa {

// The slot is untyped, so the cast holds only while DevObject[1] carries the model made by this
// build. Null means the node is not modelled, and Bouw relies on that to skip branches without an
// end.
TWexa9Node* NodeModel(const TKnooppunt* node) {
  return node == nullptr ? nullptr : static_cast<TWexa9Node*>(node->DevObject[1]);
}
TWexa9Branch* BranchModel(const TTak* branch) {
  return branch == nullptr ? nullptr : static_cast<TWexa9Branch*>(branch->DevObject[1]);
}
TWexa9Element* ElementModel(const TElement* element) {
  return element == nullptr ? nullptr : static_cast<TWexa9Element*>(element->DevObject[1]);
}

const RPVW& ClearedInverterRecord() {
  // Built on the first call and shared by reference afterwards. Fields start at zero except the
  // efficiency, which is 100.
  static const RPVW cleared = [] {
    RPVW r{};
    r.InverterRendement = 100.0;
    return r;
  }();
  return cleared;
}

void ThrowBlockDimension(int32_t dim) {
  throw std::out_of_range("block dimension " + std::to_string(dim) + " outside 0..9");
}
void ThrowBlockSide() { throw std::out_of_range("block side outside 1..2"); }
void ThrowBlockConductor(int32_t c) {
  throw std::out_of_range("conductor " + std::to_string(c) + " outside 1..9");
}
void ThrowBeyondBlockDimension(int32_t c, int32_t dim) {
  throw std::out_of_range("conductor " + std::to_string(c) + " beyond the block dimension " + std::to_string(dim));
}
void ThrowBlockRow(int32_t i) { throw std::out_of_range("row " + std::to_string(i) + " beyond the block dimension"); }

namespace {

// Whether the leading dim conductors of blocks p and q hold the same bits (a negative zero
// is not a zero here: the mirrored form must give back exactly what it was given).
bool SameBlock(const TCY99& p, const TCY99& q, int32_t dim) {
  // Rows are compared one at a time because only the first dim entries of a row count; what lies
  // beyond them may differ. The comparison is on bits, so two NaNs with the same bits do count as
  // equal.
  for (int32_t i = 1; i <= dim; ++i)
    if (std::memcmp(&p[i][1], &q[i][1], static_cast<size_t>(dim) * sizeof(TComplex)) != 0) return false;
  return true;
}

}  // namespace

// Stores the admittance blocks of a branch in compact form when both ends look alike: Y[1][1]
// equals Y[2][2] and Y[1][2] equals Y[2][1]. Then only the two blocks of the first end are copied.
// Otherwise the four blocks are copied entry by entry. The range test on dim stands before the
// comparisons, so a dim outside 1..9 never reaches the indexing in SameBlock.
void AssignBranchBlocks(TBranchBlocks& Blocks, const T22CY99& Y, int32_t dim) {
  if (dim >= 1 && dim <= 9 && SameBlock(Y[1][1], Y[2][2], dim) && SameBlock(Y[1][2], Y[2][1], dim)) {
    Blocks.ResetMirrored(dim);
    for (int32_t b = 1; b <= 2; ++b)
      for (int32_t i = 1; i <= dim; ++i)
        std::memcpy(Blocks.FirstEnd(b, i), &Y[1][b][i][1], static_cast<size_t>(dim) * sizeof(TComplex));
    return;
  }
  Blocks.Reset(dim);
  for (int32_t a = 1; a <= 2; ++a)
    for (int32_t b = 1; b <= 2; ++b)
      for (int32_t i = 1; i <= dim; ++i)
        for (int32_t j = 1; j <= dim; ++j) Blocks(a, b, i, j) = Y[a][b][i][j];
}

namespace model9bouw {

// Hands out equation numbers 1, 2, ... for one build.
struct Teller {
  // Refers to the caller's count, so N is at any moment the highest number handed out.
  int32_t& N;
  int32_t Nieuw() {
    // The sum is checked before it is stored: on overflow the exception leaves N as it was and
    // BouwGeleidermodel takes the half-built model down.
    N = CheckedAdd(N, 1);
    return N;
  }
};

// Other values mean that the conductor is not tied to a phase. Callers test this before using k as
// an index into K.
bool InFase(int8_t k) { return k >= 1 && k <= 3; }
bool InGeleider(int8_t k) { return k >= 1 && k <= 9; }

// Node fields of auxiliary conductor i (1..4).
int8_t kH(const TKnooppunt& n, int i) {
  switch (i) {
    case 1: return n.k_H1;
    case 2: return n.k_H2;
    case 3: return n.k_H3;
    default: return n.k_H4;
  }
}
bool sH(const TKnooppunt& n, int i) {
  switch (i) {
    case 1: return n.s_H1;
    case 2: return n.s_H2;
    case 3: return n.s_H3;
    default: return n.s_H4;
  }
}

// Phases a and b are bridged through two auxiliary conductors tied to them and both joined
// to the node's common auxiliary junction.
bool FasenGebrugd(const TKnooppunt& n, int a, int b) {
  // For example, k_H1 = 1 and k_H3 = 2 with s_H1 and s_H3 both set bridge phases 1 and 2. With
  // only one of the two switches set they stay apart.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      if (kH(n, i) == a && kH(n, j) == b && sH(n, i) && sH(n, j)) return true;
  return false;
}

bool HulpVerbonden(const TKnooppunt& n, int i, int j) {
  return (InFase(kH(n, i)) && kH(n, i) == kH(n, j)) || (sH(n, i) && sH(n, j));
}

// Joined conductors get one number, so the join itself needs no equation or impedance. Example
// with the counter at 10 and phases 2 and 3 bridged: K[1] = 11, K[2] = 12, K[3] = 12, K[4] = 13,
// and K[5] = 13 when s_N_PE is set, else 14. The phases must be numbered before the auxiliary
// conductors, which look up the number of their phase in m.K.
void NummerKnooppunt(const TKnooppunt& n, TWexa9Node& m, Teller& t) {
  m.K[1] = t.Nieuw();
  m.K[2] = FasenGebrugd(n, 1, 2) ? m.K[1] : t.Nieuw();
  // With all three phases bridged K[2] already equals K[1], so it makes no difference which of the
  // two is tested first.
  if (FasenGebrugd(n, 1, 3))
    m.K[3] = m.K[1];
  else if (FasenGebrugd(n, 2, 3))
    m.K[3] = m.K[2];
  else
    m.K[3] = t.Nieuw();
  m.K[4] = t.Nieuw();
  m.K[5] = n.s_N_PE ? m.K[4] : t.Nieuw();
  for (int i = 1; i <= 4; ++i) {
    const int8_t k = kH(n, i);
    int32_t nr = 0;
    if (InFase(k)) {
      nr = m.K[k];
    } else {
      for (int j = 1; j < i && nr == 0; ++j)
        if (HulpVerbonden(n, j, i)) nr = m.K[5 + j];
    }
    m.K[5 + i] = nr != 0 ? nr : t.Nieuw();
  }
}

bool IsEmptyFuse(const TSmeltveiligheidType* type) { return type == nullptr || IsFuseTypeEmpty(*type); }
bool IsEmptyCurrent(const TStroomType* type) { return type == nullptr || IsCurrentProtectionTypeEmpty(*type); }
bool IsEmptyVoltage(const TSpanningType* type) { return type == nullptr || IsVoltageProtectionTypeEmpty(*type); }

// A quotient that cannot be known (no type, a zero efficiency) counts as 0: unknown.
double Eindig(double x) { return std::isfinite(x) ? x : 0.0; }

// Returns the nominal power by machine kind, with 0 for an unknown type or another kind. The casts
// rest on the kind code matched by the case.
double MachinePnomVan(const TElement& e) {
  switch (GetElementKindCode(&e)) {
    case ekSyngen: {
      const auto* t = static_cast<const TSyngen&>(e).SyngenType;
      return t == nullptr ? 0.0 : Eindig(t->Snom * t->Cosnom);
    }
    case ekASynGen: {
      const auto* t = static_cast<const TASynGen&>(e).AsynGenType;
      return t == nullptr ? 0.0 : Eindig(t->Pnom);
    }
    case ekASynMot: {
      const auto* t = static_cast<const TASynMot&>(e).AsynMotType;
      // Shaft power divided by the efficiency in percent: 90 at 90 percent gives 100. An
      // efficiency of zero gives infinity or NaN, which Eindig turns into 0.
      return t == nullptr ? 0.0 : Eindig(t->Pmnom / (t->Rendement / 100.0));
    }
    case ekAccu: {
      const auto& a = static_cast<const TAccu&>(e);
      const double p = a.Capaciteit * a.Crate;
      // The inverter limits what the battery can deliver: capacity 100 at rate 0.5 gives 50, but
      // an inverter of 40 brings it down to 40. A product that is NaN falls back on the inverter
      // too.
      return Eindig(p > a.Inverter.Pnom || std::isnan(p) ? a.Inverter.Pnom : p);
    }
    case ekPV:
      return Eindig(static_cast<const TPV&>(e).Inverter.Pnom);
    default:
      return 0.0;
  }
}

// Ie > 0, a value that is not a number included.
bool SchakeltNul(double Ie) { return !(Ie <= 0.0); }

TWexaProtection* NieuweBeveiliging(TKardonObject* object) {
  auto* p = new TWexaProtection();
  p->WexaObject = object;
  return p;
}

void NummerAansluitingDelen(TAansluiting& a, TWexa9Element& m, bool MetBeveiligingen, double WarmteWeerstand,
                            Teller& t) {
  // Builds the inside of a house connection as a chain: m.K, the service cable, NodeVoor, the main
  // protection, NodeAchter, and from there the PV and wind nodes. Each part is stored in m right
  // after it is made, so that VrijElementModel can reach it if a later number overflows.
  auto* voor = new TWexa9Node();
  m.NodeVoor = voor;
  for (int i = 1; i <= 4; ++i) voor->K[i] = t.Nieuw();
  voor->K[5] = a.s_Nh_PEh ? voor->K[4] : t.Nieuw();
  for (int i = 6; i <= 9; ++i) voor->K[i] = t.Nieuw();

  auto* kabel = new TWexa9Branch();
  m.Branch = kabel;
  // This is a copy taken now, so m.K must already be complete. When PlaatsBeveiliging later
  // changes m.K it has to copy conductors 1 to 4 again.
  kabel->VanK = m.K;
  kabel->NaarK = voor->K;
  if (a.Kabeltype != nullptr) {
    kabel->Inom = GetCableTypeInomAtG(*a.Kabeltype, WarmteWeerstand);
    // Nul is the neutral's share of the phase rating: 200 with a factor of 0.5 gives 100. Without
    // a cable type the ratings keep their initial values.
    kabel->Inom_n = kabel->Inom * a.Kabeltype->Nul;
    kabel->Inom_a = a.Kabeltype->Inom_a;
    kabel->Inom_h = a.Kabeltype->Inom_h;
  }

  auto* achter = new TWexa9Node();
  m.NodeAchter = achter;
  if (MetBeveiligingen) {
    for (int i = 1; i <= 4; ++i) achter->K[i] = t.Nieuw();
  } else {
    // Without protections nothing separates the two sides, so they share their numbers and the
    // model has four equations fewer.
    for (int i = 1; i <= 4; ++i) achter->K[i] = voor->K[i];
  }
  achter->K[5] = a.s_PEh_PEh ? voor->K[5] : t.Nieuw();
  for (int i = 6; i <= 9; ++i) achter->K[i] = a.s_Hh ? voor->K[i] : t.Nieuw();

  if (MetBeveiligingen) {
    // The main protection switches the neutral whatever the residual current is.
    TWexaProtection* p = NieuweBeveiliging(&a);
    m.HouseProt = p;
    if (!IsEmptyFuse(a.Smeltveiligheidtype)) p->SmeltveiligheidType = a.Smeltveiligheidtype;
    if (!IsEmptyCurrent(a.Stroomtype)) p->StroomType = a.Stroomtype;
    // The stored leakage current is divided by a thousand, so 30 becomes 0.03.
    p->Ie = a.Iaardlek / 1000.0;
    p->Te = 0.3;
    p->Driefasig = false;
    // Index 0 of Van and Naar holds the neutral, indices 1 to 3 the phases.
    p->Van[0] = voor->K[4];
    p->Naar[0] = achter->K[4];
    for (int i = 1; i <= 3; ++i) {
      p->Van[i] = voor->K[i];
      p->Naar[i] = achter->K[i];
    }
    p->N = voor->K[4];
  }

  // An inverter without its own cable shares the conductors behind the main protection.
  auto* pv = new TWexa4Node();
  m.NodePV = pv;
  for (int i = 1; i <= 4; ++i) pv->K[i] = a.PV.Kabel.Lengte == 0.0 ? achter->K[i] : t.Nieuw();
  auto* wind = new TWexa4Node();
  m.NodeWind = wind;
  for (int i = 1; i <= 4; ++i) wind->K[i] = a.Windmolen.Kabel.Lengte == 0.0 ? achter->K[i] : t.Nieuw();
}

void NummerElement(TElement& e, const TWexa9Node& knoop, bool MetBeveiligingen, double WarmteWeerstand,
                   Teller& t) {
  auto* m = new TWexa9Element();
  e.DevObject[1] = m;
  const uint8_t soort = GetElementKindCode(&e);
  // An element's conductor conducts only with its own switch and the element's working
  // switch both closed, the rule the island analyses follow.
  const bool s[4] = {false, IsElementConductorSwitchClosed(e, 1), IsElementConductorSwitchClosed(e, 2),
                     IsElementConductorSwitchClosed(e, 3)};
  const bool sN = IsElementConductorSwitchClosed(e, 4);
  if (soort == ekAansluiting) {
    const auto& a = static_cast<const TAansluiting&>(e);
    // The connection may be wired to other node conductors than its own: k[1] = 2 puts its first
    // phase on the node's phase 2. A value outside 1..9 is treated like an open switch and is
    // caught before it is used as an index.
    for (int i = 1; i <= 3; ++i) m->K[i] = s[i] && InGeleider(a.k[i]) ? knoop.K[a.k[i]] : t.Nieuw();
    m->K[4] = sN ? knoop.K[4] : t.Nieuw();
    m->K[5] = IsElementConductorSwitchClosed(e, 5) ? knoop.K[5] : t.Nieuw();
    for (int i = 6; i <= 9; ++i) m->K[i] = knoop.K[i];
  } else {
    for (int i = 1; i <= 3; ++i) m->K[i] = s[i] ? knoop.K[i] : t.Nieuw();
    // The star point gets its own number when the neutral is open, for an asynchronous generator,
    // and for an asynchronous motor unless its type is single-phase. A motor without a type counts
    // as not single-phase.
    bool eigenSterpunt = !sN || soort == ekASynGen;
    if (soort == ekASynMot) {
      const auto* type = static_cast<const TASynMot&>(e).AsynMotType;
      if (type == nullptr || !type->Eenfasig) eigenSterpunt = true;
    }
    m->K[4] = eigenSterpunt ? t.Nieuw() : knoop.K[4];
  }
  m->MachinePnom = MachinePnomVan(e);
  // Must follow the numbering above, because the service cable copies m->K.
  if (soort == ekAansluiting)
    NummerAansluitingDelen(static_cast<TAansluiting&>(e), *m, MetBeveiligingen, WarmteWeerstand, t);
}

// Conductor c of a branch end conducts only when its own switch and the end's working switch
// are both closed: the island analyses read the same rule, so islands and results agree.
bool TakSchakelaar(const TTak& b, int zijde, int c) { return IsBranchConductorSwitchClosed(b, zijde, c); }

// The switch of auxiliary conductor c (6..9) of a cable or link at one end.
bool HulpSchakelaar(const TTak& b, int zijde, int c) { return IsBranchConductorSwitchClosed(b, zijde, c); }

// Cable conductor c at one end lands on node conductor First_k[c] (Sec_k[c]) when its
// switch is closed and that conductor exists; otherwise it floats on a number of its own.
int32_t KabelAansluiting(const TKabel& k, int zijde, int c, bool schakelaar, const TWexa9Node& knoop, Teller& t) {
  // The cable may cross conductors over: First_k[1] = 3 lands conductor 1 at the first end on the
  // node's K[3].
  const int8_t naar = zijde == 1 ? k.First_k[c] : k.Sec_k[c];
  return schakelaar && InGeleider(naar) ? knoop.K[naar] : t.Nieuw();
}

const TKabeltype* EersteKabeltype(const TKabel& k) {
  return k.Kabeldelen.empty() || k.Kabeldelen[0] == nullptr ? nullptr : k.Kabeldelen[0]->Kabeltype;
}

// Puts the protection in series with auxiliary conductors 6 to 9 at one cable end. Example: with
// eind[6] = 40 and the counter at 60, Van[1] becomes 40, Naar[1] becomes 61 and eind[6] becomes
// 61, so the cable now starts behind the device. When both types are empty it returns null, uses
// no numbers and leaves the end alone.
TWexaProtection* HulpBeveiliging(TKabel& k, TSmeltveiligheidType* fuse, TStroomType* stroom, T9Integer& eind,
                                 Teller& t) {
  if (IsEmptyFuse(fuse) && IsEmptyCurrent(stroom)) return nullptr;
  TWexaProtection* p = NieuweBeveiliging(&k);
  if (!IsEmptyFuse(fuse)) p->SmeltveiligheidType = fuse;
  if (!IsEmptyCurrent(stroom)) p->StroomType = stroom;
  p->Driefasig = false;
  for (int i = 1; i <= 4; ++i) {
    p->Van[i] = eind[5 + i];
    p->Naar[i] = t.Nieuw();
  }
  p->N = eind[4];
  // Only after Van has taken the old numbers may the end be overwritten.
  for (int i = 1; i <= 4; ++i) eind[5 + i] = p->Naar[i];
  return p;
}

void NummerTak(TTak& b, const TWexa9Node& van, const TWexa9Node& naar, bool MetBeveiligingen,
               double WarmteWeerstand, Teller& t) {
  auto* m = new TWexa9Branch();
  b.DevObject[1] = m;
  const uint8_t soort = GetBranchKindCode(&b);
  for (int zijde = 1; zijde <= 2; ++zijde) {
    const TWexa9Node& knoop = zijde == 1 ? van : naar;
    T9Integer& eind = zijde == 1 ? m->VanK : m->NaarK;
    for (int c = 1; c <= 5; ++c) {
      const bool dicht = TakSchakelaar(b, zijde, c);
      if (soort == tkKabel)
        eind[c] = KabelAansluiting(static_cast<const TKabel&>(b), zijde, c, dicht, knoop, t);
      else
        eind[c] = dicht ? knoop.K[c] : t.Nieuw();
    }
  }
  double inomFirst = 0.0;
  double inomSec = 0.0;
  GetBranchNominalCurrents(&b, 1, inomFirst, inomSec, WarmteWeerstand);
  // The branch is rated by the larger of its two end currents; the neutral and auxiliary ratings
  // below are derived from it where the kind calls for that.
  m->Inom = inomSec > inomFirst ? inomSec : inomFirst;

  switch (soort) {
    case tkKabel: {
      auto& k = static_cast<TKabel&>(b);
      for (int zijde = 1; zijde <= 2; ++zijde)
        for (int c = 6; c <= 9; ++c) {
          T9Integer& eind = zijde == 1 ? m->VanK : m->NaarK;
          eind[c] = KabelAansluiting(k, zijde, c, HulpSchakelaar(k, zijde, c), zijde == 1 ? van : naar, t);
        }
      // The neutral and auxiliary ratings come from the first cable part only, also when the cable
      // has several parts.
      if (const TKabeltype* type = EersteKabeltype(k)) {
        m->Inom_n = m->Inom * type->Nul;
        m->Inom_a = type->Inom_a;
        m->Inom_h = type->Inom_h;
      }
      if (MetBeveiligingen) {
        m->First_h_Prot = HulpBeveiliging(k, k.First_h_Smeltveiligheidtype, k.First_h_Stroomtype, m->VanK, t);
        m->Sec_h_Prot = HulpBeveiliging(k, k.Sec_h_Smeltveiligheidtype, k.Sec_h_Stroomtype, m->NaarK, t);
      }
      break;
    }
    case tkTrafo:
    case tkSmoorSpoel:
    case tkSpecialTrafo: {
      m->Inom_n = m->Inom;
      m->Inom_a = 10000.0;
      if (soort != tkSmoorSpoel) {
        // The earth point is chosen in a fixed order: the PE conductor at the second end, else its
        // neutral if that is tied to PE and closed, else the PE conductor at the first end. If
        // none applies AardK keeps its initial value. The choice reads VanK and NaarK, so it must
        // come after the loop that fills them.
        const bool sNPE = soort == tkTrafo ? static_cast<const TTrafo&>(b).s_N_PE
                                           : static_cast<const TSpecialTrafo&>(b).s_N_PE;
        if (b.Sec_s_PE)
          m->AardK = m->NaarK[5];
        else if (sNPE && b.Sec_s_N)
          m->AardK = m->NaarK[4];
        else if (b.First_s_PE)
          m->AardK = m->VanK[5];
      }
      break;
    }
    case tkLink: {
      const auto& l = static_cast<const TLink&>(b);
      for (int zijde = 1; zijde <= 2; ++zijde)
        for (int c = 6; c <= 9; ++c) {
          T9Integer& eind = zijde == 1 ? m->VanK : m->NaarK;
          // Unlike a cable, a link has no crossing table: conductor c lands on node conductor c.
          eind[c] = HulpSchakelaar(l, zijde, c) ? (zijde == 1 ? van : naar).K[c] : t.Nieuw();
        }
      m->Inom_n = m->Inom_a = m->Inom_h = m->Inom;
      break;
    }
    default:  // a connection: five conductors, no ratings of its own
      break;
  }
}

// A fuse or circuit breaker placed between the end's numbers and new numbers behind it.
// Only one device per branch end and per element is modelled: a second one in the same
// place has nowhere to go and is left out.
void PlaatsBeveiliging(TSecundair& s, Teller& t) {
  TKardonObject* drager = s.KardonObject;
  TWexaProtection** plaats = nullptr;
  T9Integer* eind = nullptr;
  TWexa9Branch* aansluitkabel = nullptr;
  T9Integer* elementK = nullptr;
  const uint8_t dragerSoort = GetObjectKindCode(drager);
  if (dragerSoort == okTak) {
    TWexa9Branch* m = BranchModel(static_cast<TTak*>(drager));
    // The carrier was left out of the model, so there is no end to put the device in.
    if (m == nullptr) return;
    if (s.Zijde == 1) {
      plaats = &m->FirstProt;
      eind = &m->VanK;
    } else if (s.Zijde == 2) {
      plaats = &m->SecProt;
      eind = &m->NaarK;
    } else {
      return;
    }
  } else if (dragerSoort == okElement) {
    TWexa9Element* m = ElementModel(static_cast<TElement*>(drager));
    if (m == nullptr) return;
    plaats = &m->Prot;
    eind = &m->K;
    aansluitkabel = m->Branch;
    elementK = &m->K;
  } else {
    return;
  }
  // The first device in list order keeps the place. Leaving before anything is allocated means no
  // numbers are lost on the second one.
  if (*plaats != nullptr) return;

  TWexaProtection* p = NieuweBeveiliging(&s);
  *plaats = p;
  if (GetSecondaryKindCode(&s) == skSmeltVeiligheid) {
    TSmeltveiligheidType* type = static_cast<TSmeltVeiligheid&>(s).SmeltveiligheidType;
    if (!IsEmptyFuse(type)) p->SmeltveiligheidType = type;
    p->Driefasig = type != nullptr && type->Driefasig;
  } else {
    // The cast holds because Bouw lets through only fuses and circuit breakers.
    auto& v = static_cast<TVermogenSchakelaar&>(s);
    if (!IsEmptyCurrent(v.StroomType1)) p->StroomType = v.StroomType1;
    if (!IsEmptyVoltage(v.SpanningType)) p->SpanningType = v.SpanningType;
    if (v.Aard1 && v.Aardtype1 != nullptr) {
      p->Ie = v.Aardtype1->Igroot;
      p->Te = v.Aardtype1->Tgroot;
    }
    p->Driefasig = true;
  }
  T9Integer& e = *eind;
  // Decides whether the device also interrupts the neutral. If not, index 0 stays 0 on both sides
  // and the end keeps its neutral number.
  const bool nul = SchakeltNul(p->Ie);
  // Example with the end at 11, 12, 13, 14, the counter at 50 and a switched neutral: Van becomes
  // 11, 12, 13 with 14 at index 0, Naar becomes 51, 52, 53 with 54 at index 0, and the end becomes
  // 51 to 54. Van and N must be read before the end is overwritten, or the device would have the
  // same number on both sides.
  for (int i = 1; i <= 3; ++i) p->Van[i] = e[i];
  p->Van[0] = nul ? e[4] : 0;
  for (int i = 1; i <= 3; ++i) p->Naar[i] = t.Nieuw();
  p->Naar[0] = nul ? t.Nieuw() : 0;
  p->N = e[4];
  for (int i = 1; i <= 3; ++i) e[i] = p->Naar[i];
  if (nul) e[4] = p->Naar[0];
  // The house connection's cable starts behind the protection.
  if (aansluitkabel != nullptr)
    for (int i = 1; i <= 4; ++i) aansluitkabel->VanK[i] = (*elementK)[i];
}

// Accepts null, and sets the caller's pointer to null so that a second call does nothing.
void VrijBeveiliging(TWexaProtection*& p) {
  FreeProtectionSituations(p);
  delete p;
  p = nullptr;
}

// Needs a model that is not null. The inner nodes and the service cable belong to the element
// model and go with it.
void VrijElementModel(TWexa9Element* m) {
  delete m->NodeVoor;
  delete m->NodeAchter;
  delete m->NodePV;
  delete m->NodeWind;
  delete m->Branch;
  VrijBeveiliging(m->HouseProt);
  VrijBeveiliging(m->Prot);
  delete m;
}

void VrijTakModel(TWexa9Branch* m) {
  VrijBeveiliging(m->FirstProt);
  VrijBeveiliging(m->SecProt);
  VrijBeveiliging(m->First_h_Prot);
  VrijBeveiliging(m->Sec_h_Prot);
  delete m;
}

bool OpBlad(const TKardonObject& o, bool AlleenDitBlad) { return !AlleenDitBlad || o.LLBool[1]; }

// Objects taken out by the current variant are left out like deleted ones, so a study
// calculates the network its setting describes and agrees with the island analyses.
void Bouw(TNetwerk& Netwerk, bool AlleenDitBlad, uint16_t ElementSoorten, bool MetBeveiligingen,
          double WarmteWeerstand, Teller& t) {
  // Elements are reached through their node, so those of a node that is left out are left out as
  // well.
  for (TKnooppunt* knoop : Netwerk.KnoopLijst) {
    if (knoop == nullptr || !IsNodeActive(knoop) || !OpBlad(*knoop, AlleenDitBlad)) continue;
    auto* m = new TWexa9Node();
    // The model is attached before it is numbered: if the counter overflows inside,
    // VrijGeleidermodel still finds it.
    knoop->DevObject[1] = m;
    NummerKnooppunt(*knoop, *m, t);
    for (TElement* e : knoop->ElementLijst) {
      if (e == nullptr || !IsElementKindInSet(ElementSoorten, GetElementKindCode(e)) || !IsElementActive(e) ||
          !OpBlad(*e, AlleenDitBlad))
        continue;
      NummerElement(*e, *m, MetBeveiligingen, WarmteWeerstand, t);
    }
  }
  for (TTak* tak : Netwerk.TakLijst) {
    if (tak == nullptr || !IsBranchActive(tak) || !OpBlad(*tak, AlleenDitBlad)) continue;
    // A branch whose end node is not in the model (left off the sheet) has nothing to join.
    const TWexa9Node* van = NodeModel(tak->FirstKnoop);
    const TWexa9Node* naar = NodeModel(tak->SecKnoop);
    if (van == nullptr || naar == nullptr) continue;
    NummerTak(*tak, *van, *naar, MetBeveiligingen, WarmteWeerstand, t);
  }
  // Protections come last because they rewrite ends that the steps above must have filled.
  if (!MetBeveiligingen) return;
  for (TSecundair* s : Netwerk.SecundairLijst) {
    if (s == nullptr) continue;
    const uint8_t soort = GetSecondaryKindCode(s);
    if ((soort != skSmeltVeiligheid && soort != skVermogenSchakelaar) || !IsSecondaryActive(s) ||
        !OpBlad(*s, AlleenDitBlad))
      continue;
    PlaatsBeveiliging(*s, t);
  }
}

}  // namespace model9bouw

void BouwGeleidermodel(TNetwerk& Netwerk, bool AlleenDitBlad, uint16_t ElementSoorten, bool MetBeveiligingen,
                       double WarmteWeerstand, int32_t& N) {
  // Empties the slots before building, so that null reliably means not modelled and the cleanup
  // below never deletes a stale pointer. It does not free an earlier model; that must have been
  // done already.
  ClearNetworkDevFields(Netwerk, 0, 0, 0, 0, 1);
  N = 0;
  model9bouw::Teller t{N};
  try {
    model9bouw::Bouw(Netwerk, AlleenDitBlad, ElementSoorten, MetBeveiligingen, WarmteWeerstand, t);
  } catch (...) {
    VrijGeleidermodel(Netwerk);
    N = 0;
    throw;
  }
}

void VrijGeleidermodel(TNetwerk& Netwerk) {
  for (TKnooppunt* knoop : Netwerk.KnoopLijst) {
    if (knoop == nullptr) continue;
    delete NodeModel(knoop);
    for (TElement* e : knoop->ElementLijst)
      if (TWexa9Element* m = ElementModel(e)) model9bouw::VrijElementModel(m);
  }
  for (TTak* tak : Netwerk.TakLijst)
    if (TWexa9Branch* m = BranchModel(tak)) model9bouw::VrijTakModel(m);
  // The slots still hold the deleted pointers until this call, so nothing may read them in
  // between.
  ClearNetworkDevFields(Netwerk, 0, 0, 0, 0, 1);
}

// Frees the node's own model only, not those of its elements. Branches hold copies of the numbers
// and stay usable. The cleared slot keeps a later VrijGeleidermodel from deleting the model twice.
void VrijObjectModel(TKnooppunt& Knoop) {
  delete NodeModel(&Knoop);
  Knoop.DevObject[1] = nullptr;
}

void VrijObjectModel(TElement& Element) {
  if (TWexa9Element* m = ElementModel(&Element)) model9bouw::VrijElementModel(m);
  Element.DevObject[1] = nullptr;
}

void VrijObjectModel(TTak& Tak) {
  if (TWexa9Branch* m = BranchModel(&Tak)) model9bouw::VrijTakModel(m);
  Tak.DevObject[1] = nullptr;
}

void SplitCableModel(TKabel& Kabel, int32_t& N, double Fractie) {
  TWexa9Branch* m = BranchModel(&Kabel);
  if (m == nullptr) return;
  m->SplitFractie = Fractie;
  if (m->Splitted) return;
  // With N = 20 the split point gets 21 to 29 and N becomes 29. A repeated call has already
  // returned above, with only the fraction changed.
  const int32_t eerste = CheckedAdd(N, 1);
  N = CheckedAdd(N, 9);
  for (int i = 1; i <= 9; ++i) m->SplitK[i] = eerste + i - 1;
  m->Split_22CY99.assign(2, T22CY99{});
  m->Splitted = true;
}

void UnsplitCableModel(TKabel& Kabel, int32_t& N) {
  TWexa9Branch* m = BranchModel(&Kabel);
  if (m == nullptr) return;
  // Only a split cable has numbers to give back.
  if (m->Splitted && m->SplitK[9] == N) N -= 9;
  m->SplitFractie = 0.0;
  m->Splitted = false;
  m->SplitK.Fill(0);
  m->Split_22CY99.clear();
}

}  // namespace wexa
