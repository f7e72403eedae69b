/*
 * Calculates the harmonic voltages and currents of a network order by order, derives the
 * distortion (THD) and tests the nodes against a norm. BerekenHarmonischen drives the run: the
 * conductor model is built, result objects are created with the fundamental from the quick load
 * flow, and for each order the sources' currents are injected, the admittance matrix is solved and
 * the solution stored. THD and the norm test come after the last order, since they need the
 * complete sums of squares. The quick load flow must have run before, because the injections are
 * scaled from its currents. The model lasts for the solving only; the results stay on the nodes,
 * elements and branches, where the chart functions read them.
 */
#include "core/calc/harmonischen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "core/calc/lfassemblage.h"
#include "core/calc/lfstromen.h"
#include "core/calc/model9.h"
#include "core/calc/model9bouw.h"
#include "core/calc/sparselu.h"
#include "core/calc/sparsematrix.h"
#include "core/drawing/kleuren.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace harmonischen_detail {

// Frees the conductor model however the calculation ends: normally, by an early return or by an
// exception. It refers to the network without owning it.
struct THarmModelGuard {
  TNetwerk& network;
  ~THarmModelGuard() { VrijGeleidermodel(network); }
};

double Square(TComplex z) { return z.re * z.re + z.im * z.im; }

// Equation numbers start at 1, so entry 0 is not a real unknown. A conductor with number 0, or one
// beyond the solution, reads as zero voltage instead of outside the array.
TComplex At(const TNodeComplexArray& V, int32_t k) {
  return k >= 1 && static_cast<size_t>(k) < V.size() ? V[static_cast<size_t>(k)] : ComplexZero;
}

// One quantity of a result: its spectrum, its fundamental and its two sums of squares.
template <class R>
struct TQuantity {
  // Pointers to members let one loop serve many quantities. Both sums hold squares, not roots: rms
  // starts with the square of the fundamental and h does not, while the squares of the orders are
  // added to both.
  THarmSpectrum R::*spectrum;
  TComplex R::*lf;
  float R::*rms;
  float R::*h;
};

using TNodeQ = TQuantity<TH9KnoopResult>;
using TElemQ = TQuantity<TH9ElementResult>;
using TTakQ = TQuantity<TH9TakResult>;

// The last argument is pasted into two member names, so it can differ from the spectrum's name:
// Inul with In_lf and In yields Inul, In_lf, In_rms_Kwadraat and In_h_Kwadraat.
#define WEXA_HQ(R, S, L, N) \
  TQuantity<R> { &R::S, &R::L, &R::N##_rms_Kwadraat, &R::N##_h_Kwadraat }

// The ten pairs of a node in the order an, bn, cn, ab, ac, bc, h1n .. h4n.
constexpr TNodeQ NodePairs[10] = {
    WEXA_HQ(TH9KnoopResult, Uan, Uan_lf, Uan),    WEXA_HQ(TH9KnoopResult, Ubn, Ubn_lf, Ubn),
    WEXA_HQ(TH9KnoopResult, Ucn, Ucn_lf, Ucn),    WEXA_HQ(TH9KnoopResult, Uab, Uab_lf, Uab),
    WEXA_HQ(TH9KnoopResult, Uac, Uac_lf, Uac),    WEXA_HQ(TH9KnoopResult, Ubc, Ubc_lf, Ubc),
    WEXA_HQ(TH9KnoopResult, Uh1n, Uh1n_lf, Uh1n), WEXA_HQ(TH9KnoopResult, Uh2n, Uh2n_lf, Uh2n),
    WEXA_HQ(TH9KnoopResult, Uh3n, Uh3n_lf, Uh3n), WEXA_HQ(TH9KnoopResult, Uh4n, Uh4n_lf, Uh4n)};

// The nine conductor currents of an element: a, b, c, n, pe, h1 .. h4.
constexpr TElemQ ElementCurrents[9] = {
    WEXA_HQ(TH9ElementResult, Ia, Ia_lf, Ia),     WEXA_HQ(TH9ElementResult, Ib, Ib_lf, Ib),
    WEXA_HQ(TH9ElementResult, Ic, Ic_lf, Ic),     WEXA_HQ(TH9ElementResult, Inul, In_lf, In),
    WEXA_HQ(TH9ElementResult, Ipe, Ipe_lf, Ipe),  WEXA_HQ(TH9ElementResult, Ih1, Ih1_lf, Ih1),
    WEXA_HQ(TH9ElementResult, Ih2, Ih2_lf, Ih2),  WEXA_HQ(TH9ElementResult, Ih3, Ih3_lf, Ih3),
    WEXA_HQ(TH9ElementResult, Ih4, Ih4_lf, Ih4)};

// The 18 currents of a branch: end 1 a .. h4, then end 2.
constexpr TTakQ BranchCurrents[18] = {
    WEXA_HQ(TH9TakResult, I1a, I1a_lf, I1a),    WEXA_HQ(TH9TakResult, I1b, I1b_lf, I1b),
    WEXA_HQ(TH9TakResult, I1c, I1c_lf, I1c),    WEXA_HQ(TH9TakResult, I1n, I1n_lf, I1n),
    WEXA_HQ(TH9TakResult, I1pe, I1pe_lf, I1pe), WEXA_HQ(TH9TakResult, I1h1, I1h1_lf, I1h1),
    WEXA_HQ(TH9TakResult, I1h2, I1h2_lf, I1h2), WEXA_HQ(TH9TakResult, I1h3, I1h3_lf, I1h3),
    WEXA_HQ(TH9TakResult, I1h4, I1h4_lf, I1h4), WEXA_HQ(TH9TakResult, I2a, I2a_lf, I2a),
    WEXA_HQ(TH9TakResult, I2b, I2b_lf, I2b),    WEXA_HQ(TH9TakResult, I2c, I2c_lf, I2c),
    WEXA_HQ(TH9TakResult, I2n, I2n_lf, I2n),    WEXA_HQ(TH9TakResult, I2pe, I2pe_lf, I2pe),
    WEXA_HQ(TH9TakResult, I2h1, I2h1_lf, I2h1), WEXA_HQ(TH9TakResult, I2h2, I2h2_lf, I2h2),
    WEXA_HQ(TH9TakResult, I2h3, I2h3_lf, I2h3), WEXA_HQ(TH9TakResult, I2h4, I2h4_lf, I2h4)};

#undef WEXA_HQ

// The quick load flow's phasors in the same order as the tables above. Nodes take the value,
// branches and elements the upper bound, as the quick flow leaves its currents there.
constexpr TLF9Waarde TLF9KnoopResult::*QuickNodePairs[10] = {
    &TLF9KnoopResult::Uan,  &TLF9KnoopResult::Ubn,  &TLF9KnoopResult::Ucn,  &TLF9KnoopResult::Uab,
    &TLF9KnoopResult::Uac,  &TLF9KnoopResult::Ubc,  &TLF9KnoopResult::Uh1n, &TLF9KnoopResult::Uh2n,
    &TLF9KnoopResult::Uh3n, &TLF9KnoopResult::Uh4n};
// MaakHarmonischenResultaten pairs this table with ElementCurrents by index, so a change of order
// in one has to be made in the other.
constexpr TLF9Waarde TLF9ElementResult::*QuickElementCurrents[9] = {
    &TLF9ElementResult::Ia,  &TLF9ElementResult::Ib,  &TLF9ElementResult::Ic,
    &TLF9ElementResult::Inul, &TLF9ElementResult::Ipe, &TLF9ElementResult::Ih1,
    &TLF9ElementResult::Ih2, &TLF9ElementResult::Ih3, &TLF9ElementResult::Ih4};
// Paired by index with BranchCurrents: 0 to 8 belong to end 1 and 9 to 17 to end 2.
constexpr TLF9Waarde TLF9TakResult::*QuickBranchCurrents[18] = {
    &TLF9TakResult::I1a,  &TLF9TakResult::I1b,  &TLF9TakResult::I1c,  &TLF9TakResult::I1n,  &TLF9TakResult::I1pe,
    &TLF9TakResult::I1h1, &TLF9TakResult::I1h2, &TLF9TakResult::I1h3, &TLF9TakResult::I1h4, &TLF9TakResult::I2a,
    &TLF9TakResult::I2b,  &TLF9TakResult::I2c,  &TLF9TakResult::I2n,  &TLF9TakResult::I2pe, &TLF9TakResult::I2h1,
    &TLF9TakResult::I2h2, &TLF9TakResult::I2h3, &TLF9TakResult::I2h4};
// Index into a TLF9Waarde for the value itself, used for the node voltages.
constexpr int32_t QuickValue = 0;
constexpr int32_t QuickUpper = 1;

// Adds the squares of order h to both running sums. It accumulates, so it may run just once per
// order and result; a second call for the same order would count that order twice.
template <class R, size_t N>
void AddSquares(R& r, const TQuantity<R> (&table)[N], int32_t h) {
  for (const auto& q : table) {
    const float s = static_cast<float>(Square((r.*q.spectrum)[h]));
    r.*q.rms += s;
    r.*q.h += s;
  }
}

// True as soon as one quantity of the table exceeds the limit at this order; a value equal to the
// limit does not count.
template <class R, size_t N>
bool AnyAbove(const R& r, const TQuantity<R> (&table)[N], int32_t h, double limit) {
  for (const auto& q : table)
    if (GetComplexModulus((r.*q.spectrum)[h]) > limit) return true;
  return false;
}

// Raises thd if this quantity's distortion is higher, so the caller has to set thd to zero
// beforehand. Orders of 3 and 4 with a fundamental of 100 give a sum of 25, a root of 5 and thus 5
// percent. A fundamental of 1 or less is passed over, as dividing by it would give a meaninglessly
// large percentage.
template <class R>
void ApplyCandidate(const R& r, const TQuantity<R>& q, double& thd) {
  const double lf = GetComplexModulus(r.*q.lf);
  if (lf <= 1.0) return;
  thd = std::max(thd, 100.0 * std::sqrt(static_cast<double>(r.*q.h)) / lf);
}

// The kinds here have to match the cases of SourceSpectrum; a kind added in one place alone would
// inject nothing.
bool IsHarmonicSource(uint8_t kind) {
  return kind == ekASynMot || kind == ekBelasting || kind == ekAccu || kind == ekPV;
}

// Null means that the kind has no spectrum or that none is set on the element; the caller then
// skips it.
const THarmonischenType* SourceSpectrum(const TElement& e) {
  switch (GetElementKindCode(&e)) {
    case ekASynMot: return static_cast<const TASynMot&>(e).HarmonischenType;
    case ekBelasting: return static_cast<const TBelasting&>(e).VariabelHarmonischenType;
    case ekAccu: return static_cast<const TAccu&>(e).HarmonischenType;
    case ekPV: return static_cast<const TPV&>(e).HarmonischenType;
    default: return nullptr;
  }
}

std::string OrderList(const std::vector<int32_t>& orders) {
  std::string s;
  for (int32_t h : orders) s += (s.empty() ? "" : ", ") + std::to_string(h);
  return s;
}

}  // namespace harmonischen_detail

// Requires the conductor model, since having a model decides which objects get a result. An
// existing result is deleted first, so the sums of squares begin afresh in a repeated run.
void MaakHarmonischenResultaten(TNetwerk& network) {
  using namespace harmonischen_detail;
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (NodeModel(node) != nullptr) {
      node->Resultaten.Include(b9H);
      delete node->H9Result;
      node->H9Result = new TH9KnoopResult();
      // Copies the fundamentals and starts each rms sum with their square: 230 V gives 52900.
      // Without a quick load flow result the fundamentals are not filled in, and ApplyCandidate
      // then finds nothing to divide by.
      if (node->Resultaten.Contains(bQ9LF) && node->QuickLF9Result != nullptr)
        for (size_t i = 0; i < std::size(NodePairs); ++i) {
          TH9KnoopResult& r = *node->H9Result;
          r.*NodePairs[i].lf = (node->QuickLF9Result->*QuickNodePairs[i])[QuickValue];
          r.*NodePairs[i].rms = static_cast<float>(Square(r.*NodePairs[i].lf));
        }
    }
    for (TElement* e : node->ElementLijst) {
      if (e == nullptr || ElementModel(e) == nullptr) continue;
      e->Resultaten.Include(b9H);
      delete e->H9Result;
      e->H9Result = new TH9ElementResult();
      if (e->Resultaten.Contains(bQ9LF) && e->QuickLF9Result != nullptr)
        for (size_t i = 0; i < std::size(ElementCurrents); ++i) {
          TH9ElementResult& r = *e->H9Result;
          // Table entry i supplies result entry i. The upper bound is read here, not the value as
          // for nodes.
          r.*ElementCurrents[i].lf = (e->QuickLF9Result->*QuickElementCurrents[i])[QuickUpper];
          r.*ElementCurrents[i].rms = static_cast<float>(Square(r.*ElementCurrents[i].lf));
        }
    }
  }
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || BranchModel(b) == nullptr) continue;
    b->Resultaten.Include(b9H);
    delete b->H9Result;
    b->H9Result = new TH9TakResult();
    if (b->Resultaten.Contains(bQ9LF) && b->QuickLF9Result != nullptr)
      for (size_t i = 0; i < std::size(BranchCurrents); ++i) {
        TH9TakResult& r = *b->H9Result;
        r.*BranchCurrents[i].lf = (b->QuickLF9Result->*QuickBranchCurrents[i])[QuickUpper];
        r.*BranchCurrents[i].rms = static_cast<float>(Square(r.*BranchCurrents[i].lf));
      }
  }
}

// Spreads the solution V of one order over the results. It needs both the conductor model, for the
// equation numbers and admittances, and the result objects of MaakHarmonischenResultaten; an
// object lacking either is passed over.
void BewaarHarmonischeOrde(TNetwerk& network, int32_t h, const TNodeComplexArray& V) {
  using namespace harmonischen_detail;
  // The spectra are indexed by h without a further check, so an order outside the range must stop
  // here.
  if (h < FirstHarmonicOrder || h > LastHarmonicOrder) return;
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    const TWexa9Node* m = NodeModel(node);
    if (m != nullptr && node->H9Result != nullptr) {
      TH9KnoopResult& r = *node->H9Result;
      // The order of this array has to follow the conductor numbers 1 to 9 in K: a, b, c, n, pe,
      // h1 to h4.
      THarmSpectrum* conductors[9] = {&r.Ua, &r.Ub, &r.Uc, &r.Un, &r.Upe, &r.Uh1, &r.Uh2, &r.Uh3, &r.Uh4};
      for (int32_t c = 1; c <= 9; ++c) (*conductors[c - 1])[h] = At(V, m->K[c]);
      // Current to earth as voltage times admittance, for conductor 5, the pe.
      r.Ie[h] = r.Upe[h] * m->CY[5];
      // A conductor that is absent reads zero: its voltage to neutral is left at zero too.
      const auto toNeutral = [&](THarmSpectrum& to, const THarmSpectrum& from) {
        if (!AreComplexEqual(from[h], ComplexZero)) to[h] = from[h] - r.Un[h];
      };
      toNeutral(r.Uan, r.Ua);
      toNeutral(r.Ubn, r.Ub);
      toNeutral(r.Ucn, r.Uc);
      toNeutral(r.Uh1n, r.Uh1);
      toNeutral(r.Uh2n, r.Uh2);
      toNeutral(r.Uh3n, r.Uh3);
      toNeutral(r.Uh4n, r.Uh4);
      r.Uab[h] = r.Ua[h] - r.Ub[h];
      r.Uac[h] = r.Ua[h] - r.Uc[h];
      r.Ubc[h] = r.Ub[h] - r.Uc[h];
      // Marks the order as active when one of the ten voltage pairs exceeds 0.1. The conductor
      // voltages to reference do not count towards it.
      r.Active[h] = AnyAbove(r, NodePairs, h, 0.1);
      AddSquares(r, NodePairs, h);
    }
    for (TElement* e : node->ElementLijst) {
      const TWexa9Element* em = e != nullptr ? ElementModel(e) : nullptr;
      if (em == nullptr || e->H9Result == nullptr) continue;
      TH9ElementResult& r = *e->H9Result;
      const uint8_t kind = GetElementKindCode(e);
      T9Complex I{};
      int32_t count = 0;
      if (kind == ekAansluiting) {
        // A connection is modelled as a branch, so its current is that at end 1 for all nine
        // conductors. The current at the other end and the loss are calculated along with it but
        // not kept.
        if (em->Branch == nullptr) continue;
        T9Complex I2{};
        double loss = 0;
        ComputeBranchCurrents(*em->Branch, V, I, I2, loss);
        count = 9;
        // The earth current is taken at the node behind the connection, if the model has one.
        if (em->NodeAchter != nullptr) r.Ie[h] = At(V, em->NodeAchter->K[5]) * em->NodeAchter->CY[5];
      } else if (IsElementVectorKind(kind)) {
        ComputeElementVector(*em, V, I);
        // An element vector covers conductors a, b, c, n and pe; entries 6 to 9 of the spectrum
        // are left as they were.
        count = 5;
      } else {
        continue;
      }
      for (int32_t c = 1; c <= count; ++c) (r.*ElementCurrents[c - 1].spectrum)[h] = I[c];
      r.Active[h] = AnyAbove(r, ElementCurrents, h, 0.1);
      AddSquares(r, ElementCurrents, h);
    }
  }
  for (TTak* b : network.TakLijst) {
    const TWexa9Branch* bm = b != nullptr ? BranchModel(b) : nullptr;
    if (bm == nullptr || b->H9Result == nullptr) continue;
    TH9TakResult& r = *b->H9Result;
    T9Complex I1{}, I2{};
    double loss = 0;
    ComputeBranchCurrents(*bm, V, I1, I2, loss);
    // Conductor c goes to entry c - 1 for end 1 and c + 8 for end 2: conductor 1 fills entries 0
    // and 9, conductor 9 entries 8 and 17.
    for (int32_t c = 1; c <= 9; ++c) {
      (r.*BranchCurrents[c - 1].spectrum)[h] = I1[c];
      (r.*BranchCurrents[c + 8].spectrum)[h] = I2[c];
    }
    const uint8_t kind = GetBranchKindCode(b);
    bool earthed = false;
    double Ra = 0;
    // The comma joins two assignments under one condition, so flag and resistance are taken from
    // the same transformer type.
    if (kind == tkTrafo) earthed = static_cast<const TTrafo*>(b)->s_PE_a, Ra = static_cast<const TTrafo*>(b)->Ra;
    if (kind == tkSpecialTrafo)
      earthed = static_cast<const TSpecialTrafo*>(b)->s_PE_a, Ra = static_cast<const TSpecialTrafo*>(b)->Ra;
    if (earthed && bm->AardK > 0) {
      // With 2 V on the earthing point and Ra 0.5 the current is 4 A. Below 0.00001 ohm, zero
      // included, the fixed conductance takes over, which avoids dividing by zero and meets 1 / Ra
      // exactly at the boundary.
      const TComplex u = At(V, bm->AardK);
      // A solid earthing is the model's 100000 S.
      r.Ie[h] = Ra >= 1.0 / 100000.0 ? u * (1.0 / Ra) : u * 100000.0;
    }
    // An earth current above 0.1 makes the order active too, even if the conductor currents stay
    // below that.
    r.Active[h] = AnyAbove(r, BranchCurrents, h, 0.1) || GetComplexModulus(r.Ie[h]) > 0.1;
    AddSquares(r, BranchCurrents, h);
  }
}

// Run this after the last order has been stored, as it uses the finished sums. An object's THD is
// the highest among its phases, not an average.
void BerekenTHD(TNetwerk& network) {
  using namespace harmonischen_detail;
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (node->Resultaten.Contains(b9H) && node->H9Result != nullptr) {
      TH9KnoopResult& r = *node->H9Result;
      r.THD = 0;
      const size_t first = node->Unom < 1.0 ? 0 : 3;  // phase-neutral below 1 kV, else line voltages
      // Starting at 0 this covers an, bn and cn; starting at 3 it covers ab, ac and bc.
      for (size_t i = first; i < first + 3; ++i) ApplyCandidate(r, NodePairs[i], r.THD);
    }
    for (TElement* e : node->ElementLijst) {
      if (e == nullptr || !e->Resultaten.Contains(b9H) || e->H9Result == nullptr) continue;
      TH9ElementResult& r = *e->H9Result;
      r.THD = 0;
      for (size_t i = 0; i < 3; ++i) ApplyCandidate(r, ElementCurrents[i], r.THD);
    }
  }
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || !b->Resultaten.Contains(b9H) || b->H9Result == nullptr) continue;
    TH9TakResult& r = *b->H9Result;
    r.THD = 0;
    // Phases a, b and c at end 1 and then at end 2. The neutral, pe and auxiliary conductors are
    // left out: their small fundamental would inflate the percentage.
    for (size_t i : {0, 1, 2, 9, 10, 11}) ApplyCandidate(r, BranchCurrents[i], r.THD);
  }
}

// Colours the nodes that exceed the norm. It only sets colours and does not remove them, so old
// ones must have been cleared, and BerekenTHD must have run because r.THD is compared here.
// Without a matching norm nothing happens.
void ToetsHarmonischenNorm(TNetwerk& network, const THarmLFControl& control) {
  using namespace harmonischen_detail;
  const THarmonischenNormType* norm = FindHarmonicsNormTypeByName(control.Norm.substr(0, 255));
  if (norm == nullptr) return;
  const TColor high = ProgramOptions != nullptr ? ProgramOptions->HoogKleur : TColor{};
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr || !node->Resultaten.Contains(b9H) || node->H9Result == nullptr) continue;
    const TH9KnoopResult& r = *node->H9Result;
    // Level 3 is the highest row used in the limit tables, so higher levels are judged by it.
    // Level 0 or below has no limits and is skipped.
    const int32_t level = std::min(ClassifyVoltageLevel(node->Unom), 3);
    if (level <= 0) continue;
    // A limit of zero means that the norm sets none for this level, not that any distortion is too
    // much.
    if (norm->THDmax[level] > 0.0 && r.THD > norm->THDmax[level]) node->ResultKleuren[b9H] = high;
    const bool low = node->Unom < 1.0;
    // Below 1 kV the voltages to neutral are judged, auxiliary conductors included; from 1 kV up
    // the three line voltages. The numbers are indexes into NodePairs.
    static constexpr size_t lowPairs[] = {0, 1, 2, 6, 7, 8, 9};
    static constexpr size_t otherPairs[] = {3, 4, 5};
    for (int32_t h = FirstHarmonicOrder; h <= LastJudgedHarmonicOrder; ++h) {
      const double limit = norm->Umax[level][h];
      if (limit <= 0.0) continue;
      // Compares one order with its own fundamental: 11.5 V on 230 V is 5 percent, which passes a
      // limit of 6 and fails one of 4. As in ApplyCandidate, a fundamental of 1 or less is not
      // judged.
      const auto judge = [&](size_t i) {
        const TComplex lf = r.*NodePairs[i].lf;
        if (GetComplexModulus(lf) <= 1.0) return;
        if (100.0 * GetComplexModulus((r.*NodePairs[i].spectrum)[h] / lf) > limit) node->ResultKleuren[b9H] = high;
      };
      if (low)
        for (size_t i : lowPairs) judge(i);
      else
        for (size_t i : otherPairs) judge(i);
    }
  }
}

// Builds the right-hand side for order h from the fundamental currents of the sources. The vector
// is cleared first because the contributions of elements on the same equation are added up.
void VulHarmonischeInjecties(TNetwerk& network, int32_t h, TNodeComplexArray& v) {
  using namespace harmonischen_detail;
  std::fill(v.begin(), v.end(), ComplexZero);
  if (h < FirstHarmonicOrder || h > LastHarmonicOrder) return;
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* e : node->ElementLijst) {
      TWexa9Element* m = e != nullptr ? ElementModel(e) : nullptr;
      if (m == nullptr) continue;
      // Reset before the source test, so an element that injects nothing at this order does not
      // keep the currents of the previous one.
      for (int32_t k = 1; k <= 9; ++k) m->Iinj[k] = ComplexZero;
      if (!IsHarmonicSource(GetElementKindCode(e))) continue;
      const THarmonischenType* t = SourceSpectrum(*e);
      if (t == nullptr || e->QuickLF9Result == nullptr) continue;
      const TLF9ElementDetails& d = e->QuickLF9Result->Details;
      // The a-c current is taken as c-a so that the three line currents run round one way.
      const struct {
        TComplex I1;
        int32_t plus, minus;
      } parts[] = {{d.Ian, 1, 4}, {d.Ibn, 2, 4}, {d.Icn, 3, 4}, {d.Iab, 1, 2}, {-d.Iac, 3, 1}, {d.Ibc, 2, 3}};
      // A part is a current that enters at conductor plus and leaves at conductor minus: 1 to 3
      // are the phases and 4 the neutral. The load flow's current per connection therefore yields
      // a harmonic current along the same path.
      for (const auto& p : parts) {
        // The percentage is relative to the fundamental of this part: 10 A at 20 percent gives 2
        // A.
        const double Ih = GetComplexModulus(p.I1) * t->Percentages[h] / 100.0;
        if (Ih == 0.0) continue;
        // The fundamental's angle is multiplied by the order before the spectrum's own angle,
        // given in degrees, is added. At order 3 phases at 0, -120 and -240 degrees become 0, -360
        // and -720: they coincide, so their currents add up in the neutral.
        const double theta = h * GetComplexArgument(p.I1) + t->Hoeken[h] * std::numbers::pi / 180.0;
        const TComplex P{Ih * std::cos(theta), Ih * std::sin(theta)};
        // Adding and subtracting the same phasor keeps the element's total injection at zero.
        m->Iinj[p.plus] = m->Iinj[p.plus] + P;
        m->Iinj[p.minus] = m->Iinj[p.minus] - P;
      }
      for (int32_t k = 1; k <= 9; ++k) {
        const int32_t eq = m->K[k];
        // A conductor without a valid equation number has no place in the system; its share stays
        // in Iinj but does not reach the vector.
        if (eq >= 1 && static_cast<size_t>(eq) < v.size()) v[static_cast<size_t>(eq)] += m->Iinj[k];
      }
    }
  }
}

// Builds the model, creates the results and solves the orders one after another. The status is
// overwritten by each order, so the return value reflects the last one; orders that failed along
// the way reach the caller through failedOrders. An exception ends the run with a message and
// false.
bool BerekenHarmonischeOrden(TNetwerk& network, TStringList* messages, double frequency, double temperature,
                             double thermalResistance, std::vector<int32_t>* failedOrders) {
  using namespace harmonischen_detail;
  int32_t status = 0;
  try {
    // Declared before the build, so that a model left half finished by an exception is freed as
    // well.
    const THarmModelGuard guard{network};
    int32_t n = 0;
    BouwGeleidermodel(network, false, ModelElementsLoadFlow, false, thermalResistance, n);
    MaakHarmonischenResultaten(network);
    // Without equations there is nothing to solve. This counts as success and comes after the
    // results have been created.
    if (n == 0) return true;
    TSparseMatrix matrix;
    // The matrix object lives outside the loop and serves the orders in turn; the flag is set
    // once, ahead of the first solve.
    matrix.FirstCall = true;
    for (int32_t h = FirstHarmonicOrder; h <= LastHarmonicOrder; ++h) {
      TSparseComplexArray values;
      TSparseIntegerArray rows, cols;
      int32_t nnz = 0;
      AssembleAdmittanceMatrixForStudies(network, n, h, frequency, temperature, temperature, true, true, true, true,
                                         true, values, rows, cols, nnz);
      // One longer than the number of equations, because these count from 1.
      TNodeComplexArray rhs(static_cast<size_t>(n) + 1), V(static_cast<size_t>(n) + 1);
      VulHarmonischeInjecties(network, h, rhs);
      status = FactoriseerEnLos(matrix, n, nnz, values, rows, cols, rhs, V);
      // A failed order is not stored, so its spectrum entries and its share of the sums stay as
      // they were.
      if (status == 0) BewaarHarmonischeOrde(network, h, V);
      else if (failedOrders != nullptr) failedOrders->push_back(h);
    }
  } catch (const std::exception& x) {
    if (messages != nullptr) messages->Add(Vertaal("! Harmonischen:") + " " + x.what());
    return false;
  }
  if (status != 0) {
    if (messages != nullptr) messages->Add(Vertaal("! Harmonischen: Fout") + " " + std::to_string(status));
    return false;
  }
  return true;
}

// Returns an empty text when there is nothing to report. Otherwise it tells apart three causes: no
// type file loaded, a library without any norms, and a name that the library does not contain.
std::string HarmonicsNormMissingText(const std::string& norm) {
  const std::string name = norm.substr(0, 255);
  const bool none = std::none_of(HarmonicsNormTypes.begin(), HarmonicsNormTypes.end(),
                                 [](const THarmonischenNormType* t) { return t != nullptr; });
  // An empty name means that no judging was asked for, which is no cause for a message as long as
  // the library holds norms. If it holds none, the message appears even for an empty name.
  if (!none && (name.empty() || FindHarmonicsNormTypeByName(name) != nullptr)) return {};
  std::vector<std::string> files;
  for (const std::string& f : {LoadedTypeFiles.FileNaam1, LoadedTypeFiles.FileNaam2})
    if (!f.empty()) files.push_back("\"" + f + "\"");
  const std::string judged = Vertaal("de knooppunten worden niet aan een norm getoetst.");
  if (files.empty()) return Vertaal("Er is geen objecttypenbestand ingelezen:") + " " + judged;
  const std::string library =
      files.size() == 1 ? Vertaal("het objecttypenbestand") + " " + files[0]
                        : Vertaal("de objecttypenbestanden") + " " + files[0] + " " + Vertaal("en") + " " + files[1];
  if (none)
    return CapitalizeFirstLetter(library) + " " + Vertaal(files.size() == 1 ? "bevat geen harmonischennormen:"
                                                                      : "bevatten geen harmonischennormen:") +
           " " + judged;
  return Vertaal("De norm") + " \"" + name + "\" " + Vertaal("staat niet in") + " " + library + ": " + judged;
}

bool BerekenHarmonischen(TNetwerk& network, const THarmLFControl& control, const TCalculationOptions& options,
                         TStringList* messages, TStringList* warnings) {
  using namespace harmonischen_detail;
  // Working copies: a caller may pass references into network.HarmLFResult, and that object is
  // deleted further on, before the values are stored.
  const THarmLFControl c = control;
  const TCalculationOptions o = options;
  std::vector<int32_t> failed;
  // On failure the network's previous HarmLFResult stays in place, but the results on the objects
  // may already have been replaced.
  if (!BerekenHarmonischeOrden(network, messages, o.Frequentie, o.GeleiderTemperatuur, o.Wexa_WarmteWeerstand, &failed))
    return false;
  // A failed order leaves its share out of every rms value and THD: without a word the
  // distortion would read lower than it is.
  if (!failed.empty() && warnings != nullptr)
    warnings->Add(Vertaal("Harmonischen: geen oplossing voor orde") + " " + OrderList(failed) + "; " +
                  Vertaal("THD en effectieve waarden zijn zonder deze orden berekend."));
  // A run that was meant to be judged and is not says why, naming the library.
  if (const std::string missing = HarmonicsNormMissingText(c.Norm); !missing.empty() && warnings != nullptr)
    warnings->Add(Vertaal("Harmonischen:") + " " + missing);
  delete network.HarmLFResult;
  network.HarmLFResult = new THarmLFNetwerkResult();
  network.HarmLFResult->CalculationOptions = o;
  network.HarmLFResult->Control = c;
  network.Resultaten.Include(b9H);
  // The order of these steps matters: colours are cleared before the norm test sets new ones, and
  // THD is calculated before that test reads it.
  ClearResultColours(network, b9H);
  BerekenTHD(network);
  ToetsHarmonischenNorm(network, c);
  return true;
}

namespace harmonischen_detail {

bool Drawn(const TKardonObject& o, const TSheet* sheet, TBerekening kind) {
  return o.Selected && o.Resultaten.Contains(kind) && HasObjectPresentationVisibleOnSheet(&o, sheet);
}

// Gives one percentage per order: the highest of the three voltages, each relative to its own
// fundamental. Orders without a usable fundamental stay 0. The node must have an H9Result, which
// CollectHarmonicSpectra checks.
THarmonicSeries NodeSeries(const TKnooppunt& node) {
  THarmonicSeries s{node.Naam, std::vector<double>(LastHarmonicOrder - FirstHarmonicOrder + 1, 0.0)};
  const TH9KnoopResult& r = *node.H9Result;
  const size_t first = node.Unom < 1.0 ? 0 : 3;
  for (int32_t h = FirstHarmonicOrder; h <= LastHarmonicOrder; ++h) {
    double& y = s.Values[static_cast<size_t>(h - FirstHarmonicOrder)];
    for (size_t i = first; i < first + 3; ++i) {
      const TComplex lf = r.*NodePairs[i].lf;
      if (GetComplexModulus(lf) > 1.0) y = std::max(y, 100.0 * GetComplexModulus((r.*NodePairs[i].spectrum)[h] / lf));
    }
  }
  return s;
}

// Takes the highest modulus among the given phases per order. Unlike NodeSeries this is the
// current itself, not a percentage, so no fundamental is needed.
template <class R, size_t N>
THarmonicSeries CurrentSeries(std::string title, const R& r, const TQuantity<R> (&table)[N],
                              std::initializer_list<size_t> phases) {
  THarmonicSeries s{std::move(title), std::vector<double>(LastHarmonicOrder - FirstHarmonicOrder + 1, 0.0)};
  for (int32_t h = FirstHarmonicOrder; h <= LastHarmonicOrder; ++h) {
    double& y = s.Values[static_cast<size_t>(h - FirstHarmonicOrder)];
    for (size_t i : phases) y = std::max(y, GetComplexModulus((r.*table[i].spectrum)[h]));
  }
  return s;
}

}  // namespace harmonischen_detail

THarmonicChartData CollectHarmonicSpectra(const TNetwerk& network, const TSheet* sheet, TBerekening kind,
                                          THarmonicChart chart) {
  using namespace harmonischen_detail;
  THarmonicChartData d;
  if (chart == THarmonicChart::Node) {
    for (const TKnooppunt* node : network.KnoopLijst) {
      if (node == nullptr || node->H9Result == nullptr || !Drawn(*node, sheet, kind)) continue;
      const int32_t level = std::min(ClassifyVoltageLevel(node->Unom), 3);
      // The flags accumulate over the drawn nodes and tell which voltage levels occur in the
      // chart.
      d.LS = d.LS || level == 1;
      d.MS = d.MS || level == 2;
      d.HS = d.HS || level == 3;
      d.Series.push_back(NodeSeries(*node));
    }
  } else if (chart == THarmonicChart::Branch) {
    for (const TTak* b : network.TakLijst) {
      if (b == nullptr || b->H9Result == nullptr || !Drawn(*b, sheet, kind)) continue;
      const std::string title = b->Naam + ": " + (b->FirstKnoop != nullptr ? b->FirstKnoop->Naam : std::string()) +
                                " - " + (b->SecKnoop != nullptr ? b->SecKnoop->Naam : std::string());
      d.Series.push_back(CurrentSeries(title, *b->H9Result, BranchCurrents, {0, 1, 2, 9, 10, 11}));
    }
  } else {
    for (const TKnooppunt* node : network.KnoopLijst) {
      if (node == nullptr) continue;
      for (const TElement* e : node->ElementLijst) {
        if (e == nullptr || e->H9Result == nullptr || !Drawn(*e, sheet, kind)) continue;
        d.Series.push_back(CurrentSeries(e->Naam + " " + Vertaal("aan") + " " + node->Naam, *e->H9Result,
                                         ElementCurrents, {0, 1, 2}));
      }
    }
  }
  return d;
}

// One series gives 50, four give 12 (12.5 rounded to even), and from five series on the lower
// bound of 10 applies. Zero or fewer falls back to 50 and avoids the division.
int32_t HarmonicBarWidthPercent(int32_t n) {
  if (n <= 0) return 50;
  // nearbyint rounds half to even in the default rounding mode.
  return std::max(10, static_cast<int32_t>(std::nearbyint(50.0 / n)));
}

// Spreads n series over 0.8 of the distance between two orders: with four series the offsets are
// 0, 0.2, 0.4 and 0.6.
double HarmonicBarOffset(int32_t i, int32_t n) { return n > 0 ? i * 0.8 / n : 0.0; }

// Adds the separator one character at a time while the title is shorter than 32 characters, not
// bytes. A name of 31 characters gets the comma but not the space, a longer one gets neither; the
// level always follows.
std::string HarmonicNormMarkerTitle(const std::string& name, const std::string& level) {
  std::string title = name;
  for (const char c : std::string(", "))
    if (Utf8Length(title) < 32) title += c;
  return title + level;
}

// Uses the norm named in the control of the last stored run. Without such a run, or if the norm is
// not found, the list is empty.
std::vector<THarmonicNormMarkers> HarmonicNormMarkers(const TNetwerk& network) {
  std::vector<THarmonicNormMarkers> markers;
  if (network.HarmLFResult == nullptr) return markers;
  const THarmonischenNormType* norm = FindHarmonicsNormTypeByName(network.HarmLFResult->Control.Norm.substr(0, 255));
  if (norm == nullptr) return markers;
  static constexpr const char* levels[] = {"LS", "MS", "HS"};
  for (int32_t level = 1; level <= 3; ++level) {
    THarmonicNormMarkers m{HarmonicNormMarkerTitle(norm->Naam, levels[level - 1]), level, {}};
    // The levels are shifted by 0.1 so that their markers do not coincide: at order 5 they stand
    // at 5.0, 5.1 and 5.2. Limits of 0.1 or less get no marker, and a level without points still
    // yields its titled entry.
    for (int32_t h = FirstHarmonicOrder; h <= LastJudgedHarmonicOrder; ++h)
      if (norm->Umax[level][h] > 0.1) m.Points.emplace_back(h + 0.1 * (level - 1), norm->Umax[level][h]);
    markers.push_back(std::move(m));
  }
  return markers;
}

}  // namespace wexa
