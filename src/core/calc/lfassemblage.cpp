// The assembly of the nine-conductor admittance matrix: every branch and element model
// stamped into one entry list, with the entry index of every block entry kept in the model.
#include "core/calc/lfassemblage.h"

#include "core/engineering/impedanties.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "core/calc/aansluitingmodel.h"
#include "core/calc/belastingmodel.h"
#include "core/calc/ingebouwdetypes.h"
#include "core/calc/kabelbelastingen9.h"
#include "core/calc/kabelmodel.h"
#include "core/calc/linkmodel.h"
#include "core/calc/machinemodel.h"
#include "core/calc/modelfout.h"
#include "core/calc/pvaccumodel.h"
#include "core/calc/bijzonderetrafomodel.h"
#include "core/calc/trafomodel.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace lfassemblage_detail {

bool IsExactZero(const TComplex& z) { return z.re == 0.0 && z.im == 0.0; }
bool IsNonZero(const TComplex& z) { return GetComplexModulus(z) > 0; }

// An earthing resistance as an admittance; below 1 / Ymax (zero and negative included) the
// ideal connection.
TComplex EarthingAdmittance(double Ra) { return Ra >= 1.0 / Ymax ? TComplex{1.0 / Ra, 0.0} : YmaxComplex; }

// Every argument of one assembly, and the entry list it writes.
struct TAssembly {
  int32_t h;
  double Frequency, ThickCableTemp, ThinCableTemp;
  double GenFactor, LoadFactor, PVFactor, PVpotFactor, LaadpuntPotFactor, Moment;
  int32_t Jaar, OVstatus;
  double OVFactor;
  int32_t Motorstatus;
  bool StiffSources, MachineFaultModels;
  TSparseComplexArray& Values;
  TSparseIntegerArray& Rows;
  TSparseIntegerArray& Cols;
  int32_t& NNZ;
  uint8_t SAFaseTeller = 1;
  uint8_t PVFaseTeller = 1;
  TAssemblyReuse* Reuse = nullptr;
  // Every entry so far came in the row and column the kept pattern has in its place: the lists
  // are left as they are and only the values written.
  bool Matching = false;

  bool KeepBlocks() const { return Reuse != nullptr && Reuse->KeepCableBlocks; }

  // The index of the next entry, (r, c) with the value v (also for an exact zero).
  int32_t Position(const TComplex& v, int32_t r, int32_t c) {
    if (Matching) {
      const auto k = static_cast<size_t>(NNZ) + 1;
      if (k <= static_cast<size_t>(Reuse->PatternCount) && Rows[k] == r && Cols[k] == c) {
        Values[k] = v;
        NNZ = static_cast<int32_t>(k);
        return NNZ;
      }
      Matching = false;
    }
    return AppendSparsePosition(v, r, c, Values, Rows, Cols, NNZ);
  }
  // The index of the appended entry; 0 for an exact zero, which is not appended.
  int32_t Append(const TComplex& v, int32_t r, int32_t c) {
    if (IsExactZero(v)) return 0;
    return Position(v, r, c);
  }
  // While a run of cables without loads is stamped: its diagonal additions, in order.
  std::vector<std::pair<int32_t, TComplex>>* Band = nullptr;
  void AddDiagonal(int32_t e, const TComplex& v) {
    Values.at(static_cast<size_t>(e)) += v;
    if (Band != nullptr) Band->emplace_back(e, v);
  }
  // A value for (r, s): onto the diagonal of r when r = s, else appended.
  int32_t Put(const TComplex& v, int32_t r, int32_t s) {
    if (r == s) {
      AddDiagonal(r, v);
      return r;
    }
    return Append(v, r, s);
  }

  // The four blocks of a branch between the conductors K1 (first end) and K2 (second end).
  // Only the leading dim conductors carry values (the models leave the rest zero); their
  // entry indices are 0 like those of every conductor missing at either end. Y(a, b, i, j)
  // reads a block entry; M, when given, receives the entry indices.
  template <class Blocks>
  void StampBlocks(const Blocks& Y, int32_t dim, const T9Integer& K1, const T9Integer& K2, TBranchBlockEntries* M) {
    const int32_t n = std::clamp(dim, 0, 9);
    if (M != nullptr) M->Reset(n);
    for (int32_t i = 1; i <= n; ++i) {
      const int32_t a = K1[i], c = K2[i];
      if (a < 1 || c < 1) continue;
      for (int32_t j = 1; j <= n; ++j) {
        const int32_t b = K1[j], d = K2[j];
        if (b < 1 || d < 1) continue;
        const int32_t m11 = Put(Y(1, 1, i, j), a, b);
        const int32_t m22 = Put(Y(2, 2, i, j), c, d);
        const int32_t m12 = Append(Y(1, 2, i, j), a, d);
        const int32_t m21 = Append(Y(2, 1, i, j), c, b);
        if (M != nullptr) {
          (*M)(1, 1, i, j) = m11;
          (*M)(1, 2, i, j) = m12;
          (*M)(2, 1, i, j) = m21;
          (*M)(2, 2, i, j) = m22;
        }
      }
    }
  }

  // A cable end's loads: their block is zero but where its builder stamped, and a zero stamps
  // nothing, so only those positions are visited (in row order, as the entries come).
  void StampEndLoad(RLoad& load, const T9Integer& K) {
    load.M = T99Integer{};
    load.Gestempeld.ForEach([&](int32_t i, int32_t j) {
      if (IsNonZero(load.CY99[i][j]) && K[i] >= 1 && K[j] >= 1) load.M[i][j] = Put(load.CY99[i][j], K[i], K[j]);
    });
  }

  void StampEndEarthing(const T9Complex& Y, const T9Integer& K) {
    for (int32_t i = 1; i <= 9; ++i)
      if (IsNonZero(Y[i]) && K[i] >= 1) AddDiagonal(K[i], Y[i]);
  }

  // KeepEntries: the branch's entry indices are kept, for the tap regulation that renews its
  // blocks in later passes; no other branch's blocks change after the assembly.
  void StampBranchModel(TWexa9Branch& B, bool KeepEntries) {
    B.BlockEntriesFirst = NNZ + 1;
    if (!B.Splitted) {
      if (!KeepEntries) B.M22.Reset(0);
      StampBlocks(B._22CY99, B.CYdimensie, B.VanK, B.NaarK, KeepEntries ? &B.M22 : nullptr);
    } else {
      const auto part = [&B](size_t k) {
        const T22CY99& Y = B.Split_22CY99.at(k);
        return [&Y](int32_t a, int32_t b, int32_t i, int32_t j) { return Y[a][b][i][j]; };
      };
      StampBlocks(part(0), B.CYdimensie, B.VanK, B.SplitK, nullptr);
      StampBlocks(part(1), B.CYdimensie, B.SplitK, B.NaarK, nullptr);
    }
    B.BlockEntriesEnd = NNZ + 1;
    if (B.FirstLoad) StampEndLoad(*B.FirstLoad, B.VanK);
    if (B.SecLoad) StampEndLoad(*B.SecLoad, B.NaarK);
    if (B.EndEarthings) {
      StampEndEarthing(B.EndEarthings->First, B.VanK);
      StampEndEarthing(B.EndEarthings->Sec, B.NaarK);
    }
  }

  // A block onto the equations eq[1..Hi]. A position on a diagonal entry always keeps that
  // entry's index (a later pass may give it a value); an off-diagonal position gets an entry
  // when its value is not zero, or when `keep` holds for it.
  template <int Hi, class Keep>
  void StampBlock(const Array<Array<TComplex, 1, Hi>, 1, Hi>& Y, Array<Array<int32_t, 1, Hi>, 1, Hi>& M,
                  const int32_t* eq, Keep keep) {
    for (int32_t i = 1; i <= Hi; ++i)
      for (int32_t j = 1; j <= Hi; ++j) {
        M[i][j] = 0;
        const int32_t r = eq[i], c = eq[j];
        if (r < 1 || c < 1) continue;
        if (r == c) {
          AddDiagonal(r, Y[i][j]);
          M[i][j] = r;
        } else if (IsNonZero(Y[i][j])) {
          M[i][j] = Append(Y[i][j], r, c);
        } else if (keep(i, j)) {
          M[i][j] = Position(ComplexZero, r, c);
        }
      }
  }
  template <int Hi>
  void StampBlock(const Array<Array<TComplex, 1, Hi>, 1, Hi>& Y, Array<Array<int32_t, 1, Hi>, 1, Hi>& M,
                  const int32_t* eq) {
    StampBlock<Hi>(Y, M, eq, [](int32_t, int32_t) { return false; });
  }

  // An element's load block as StampBlock stamps it, visiting only the positions its builder
  // stamped and those on a diagonal entry: everywhere else the block is zero, and a zero off the
  // diagonal stamps nothing. The positions go in row order, as the entries come.
  void StampLoadBlock(RLoad& load, const int32_t* eq) {
    load.M = T99Integer{};
    // Per row, the columns whose conductor shares the row's equation (its own always).
    std::array<uint32_t, 10> same{};
    for (int32_t i = 1; i <= 9; ++i) {
      same[static_cast<size_t>(i)] |= 1u << (i - 1);
      for (int32_t j = i + 1; j <= 9; ++j)
        if (eq[i] == eq[j]) {
          same[static_cast<size_t>(i)] |= 1u << (j - 1);
          same[static_cast<size_t>(j)] |= 1u << (i - 1);
        }
    }
    for (int32_t i = 1; i <= 9; ++i) {
      const int32_t r = eq[i];
      if (r < 1) continue;
      for (uint32_t columns = load.Gestempeld.Row(i) | same[static_cast<size_t>(i)]; columns != 0;
           columns &= columns - 1) {
        const int32_t j = std::countr_zero(columns) + 1;
        const int32_t c = eq[j];
        if (c < 1) continue;
        const TComplex& y = load.CY99[i][j];
        if (r == c) {
          AddDiagonal(r, y);
          load.M[i][j] = r;
        } else if (IsNonZero(y)) {
          load.M[i][j] = Append(y, r, c);
        }
      }
    }
  }

  // MachineStar: the machine block keeps every phase-to-star position, so that a generator
  // whose first block is empty (no active power yet) can take its reactive power in later
  // passes.
  void StampElementModel(TWexa9Element& E, bool UseNodeAchter, bool PVOwnNode, bool WindOwnNode,
                         bool MachineStar = false) {
    int32_t own[10]{}, pv[10]{}, wind[10]{};
    for (int32_t k = 1; k <= 9; ++k)
      own[k] = UseNodeAchter && E.NodeAchter != nullptr ? E.NodeAchter->K[k] : E.K[k];
    for (int32_t k = 1; k <= 4; ++k) {
      pv[k] = PVOwnNode && E.NodePV != nullptr ? E.NodePV->K[k] : own[k];
      wind[k] = WindOwnNode && E.NodeWind != nullptr ? E.NodeWind->K[k] : own[k];
    }
    if (MachineStar) E.Machine();  // its star positions are kept even when zero
    StampRecord(E.MachineRecord(), own,
                [MachineStar](int32_t i, int32_t j) { return MachineStar && (i == 4 || j == 4); });
    StampLoadBlock(E.Load, own);
    StampRecord(E.PVRecord(), pv);
    StampRecord(E.PVpotentieelRecord(), own);
    StampRecord(E.WindRecord(), wind);
    StampRecord(E.AccuRecord(), own);
  }

  // A four-conductor record's block. An absent record (all zero, keeping no entry indices:
  // nothing renews its block) stamps nothing: it would add +0 to diagonal entries alone (a zero
  // off the diagonal is never appended, and only a present machine record keeps its star
  // positions), and adding +0 leaves every entry as it is: the one value it changes is -0, and a
  // diagonal entry never holds it, starting at the seed and only ever taking sums (a sum is -0
  // only where both its terms are).
  template <class Record, class Keep = bool (*)(int32_t, int32_t)>
  void StampRecord(TElementRecord<Record>& R, const int32_t* eq,
                   Keep keep = [](int32_t, int32_t) { return false; }) {
    if (R.Present()) StampBlock<4>(R.Get().CY44, R.Get().M, eq, keep);
  }

  // The cable from the house node to an inverter's own node (slot 0 PV, 1 wind of the kept
  // cables); no entry indices are kept.
  void StampInverterCable(const TAansluiting& owner, TWexa9Element& E, const TWexa4Node* side, double Lengte,
                          double Doorsnede, double Unom, size_t slot) {
    if (Lengte <= 0 || side == nullptr || E.NodeAchter == nullptr) return;
    T22CY99 built{};
    const T22CY99* kept = &built;
    if (KeepBlocks() && E.InverterCables != nullptr && E.InverterCables->Built.at(slot)) {
      kept = &E.InverterCables->Y.at(slot);
    } else {
      int32_t dim = 0;
      BuildCableModel(BuiltinInverterCableType(Doorsnede), h, built, Lengte, Unom, Frequency, ThickCableTemp,
                      ThinCableTemp, dim, &owner);
      if (KeepBlocks()) {
        if (E.InverterCables == nullptr) E.InverterCables = std::make_unique<TInverterCableBlocks>();
        E.InverterCables->Y.at(slot) = built;
        E.InverterCables->Built.at(slot) = true;
      }
    }
    const T22CY99& Y = *kept;
    for (int32_t i = 1; i <= 4; ++i)
      for (int32_t j = 1; j <= 4; ++j) {
        const int32_t a = E.NodeAchter->K[i], b = E.NodeAchter->K[j], c = side->K[i], d = side->K[j];
        if (a < 1 || b < 1 || c < 1 || d < 1) continue;
        Put(Y[1][1][i][j], a, b);
        Put(Y[2][2][i][j], c, d);
        Append(Y[1][2][i][j], a, d);
        Append(Y[2][1][i][j], c, b);
      }
  }

  // A closed protection joins its two sides with Ymax in each conductor of its range.
  void StampProtection(TWexaProtection* P, int32_t lo, int32_t hi) {
    if (P == nullptr) return;
    for (int32_t k = lo; k <= hi; ++k) {
      if (P->Uit[k] || P->Van[k] < 1 || P->Naar[k] < 1) continue;
      AddDiagonal(P->Van[k], YmaxComplex);
      AddDiagonal(P->Naar[k], YmaxComplex);
      P->M[k][1] = Append(-YmaxComplex, P->Van[k], P->Naar[k]);
      P->M[k][2] = Append(-YmaxComplex, P->Naar[k], P->Van[k]);
    }
  }

  void ModelMotor(TASynMot& motor, TWexa9Element& E);
  void ModelHouseConnection(TAansluiting& a, TWexa9Element& E);
  void ModelElement(TElement& element, TWexa9Element& E);
  void ModelCable(TKabel& cable, TWexa9Branch& B);
  void ModelBranch(TTak& branch, TWexa9Branch& B);
};

// Puts a value back when it goes out of scope, also when a model throws.
template <class T>
struct TRestore {
  T& field;
  T saved;
  TRestore(T& f, T temporary) : field(f), saved(f) { field = temporary; }
  ~TRestore() { field = saved; }
  TRestore(const TRestore&) = delete;
  TRestore& operator=(const TRestore&) = delete;
};

void TAssembly::ModelMotor(TASynMot& motor, TWexa9Element& E) {
  if (MachineFaultModels) {
    BuildAsynmotFaultModel(motor, h, E.Machine());
  } else if (!motor.Selected || Motorstatus == 1) {
    BuildAsynmotLoadModel(motor, E.Machine(), LoadFactor, Moment, Frequency);
  } else if (Motorstatus == 2) {
    // A starting motor is its locked-rotor model with its own starting current.
    const TRestore<int32_t> starting(motor.Aansluitwijze, 2);
    BuildAsynmotFaultModel(motor, h, E.Machine());
  }
  // Any other state: switched off, the blocks stay zero.
}

void TAssembly::ModelHouseConnection(TAansluiting& a, TWexa9Element& E) {
  if (E.NodeAchter == nullptr || E.Branch == nullptr)
    ThrowModelDataError(&a, "huisaansluiting zonder rekenmodel van haar delen");
  const double Unom = a.Knooppunt != nullptr ? a.Knooppunt->Unom : 0.0;
  if (a.s_PEh_a) {
    E.NodeAchter->CY[5] = EarthingAdmittance(a.Ra);
    if (E.NodeAchter->K[5] >= 1) AddDiagonal(E.NodeAchter->K[5], E.NodeAchter->CY[5]);
  }
  if (a.Kabeltype == nullptr) ThrowModelDataError(&a, "aansluitkabel zonder kabeltype");
  if (!KeepBlocks() || !E.Branch->BlocksKept) {
    T22CY99 Y{};
    BuildCableModel(*a.Kabeltype, h, Y, a.Lengte, Unom, Frequency, ThickCableTemp, ThinCableTemp,
                    E.Branch->CYdimensie, &a);
    AssignBranchBlocks(E.Branch->_22CY99, Y, E.Branch->CYdimensie);
    E.Branch->BlocksKept = KeepBlocks();
  }
  StampBranchModel(*E.Branch, false);
  StampInverterCable(a, E, E.NodePV, a.PV.Kabel.Lengte, a.PV.Kabel.Doorsnede, Unom, 0);
  StampInverterCable(a, E, E.NodeWind, a.Windmolen.Kabel.Lengte, a.Windmolen.Kabel.Doorsnede, Unom, 1);
  BuildHouseConnectionModel(a, Jaar, OVstatus, GenFactor, LoadFactor, PVFactor, PVpotFactor, LaadpuntPotFactor,
                            Moment, OVFactor, h, E.Load, E.PV(), E.Wind(), E.Accu(), E.PVpotentieel());
  BuildLoadBlock(E.Load);
  BuildInverterBlock(E.PV());
  BuildInverterBlock(E.Wind());
  BuildBatteryBlock(E.Accu());
  BuildInverterBlock(E.PVpotentieel());
  StampElementModel(E, true, true, true);
}

void TAssembly::ModelElement(TElement& element, TWexa9Element& E) {
  // The records the kind does not fill stay absent and read as cleared.
  E.Load = RLoad{};
  E.PVRecord().Clear();
  E.WindRecord().Clear();
  E.AccuRecord().Clear();
  E.PVpotentieelRecord().Clear();
  E.MachineRecord().Clear();
  const uint8_t kind = GetElementKindCode(&element);
  // The records a later pass renews are there from the start, so that their blocks keep the
  // entry indices of their diagonal.
  switch (kind) {
    case ekSyngen:
    case ekASynGen:
    case ekASynMot: E.Machine(); break;
    case ekAccu: E.Accu(); break;
    case ekPV: E.PV(); break;
    default: break;
  }
  bool stamp = true;
  bool machineStar = false;
  switch (kind) {
    case ekNetvoeding: {
      auto& source = static_cast<TNetvoeding&>(element);
      if (StiffSources)
        BuildStiffSourceModel(h, E.Machine(), source.Knooppunt != nullptr ? source.Knooppunt->Unom : 0.0, &source);
      else
        BuildNetworkSourceModel(source, h, E.Machine());
      break;
    }
    case ekSyngen: {
      auto& g = static_cast<TSyngen&>(element);
      if (MachineFaultModels)
        BuildSyngenFaultModel(g, h, E.Machine());
      else
        BuildSyngenLoadModel(g, E.Machine(), GenFactor, Moment);
      machineStar = !MachineFaultModels;
      break;
    }
    case ekASynGen: {
      auto& g = static_cast<TASynGen&>(element);
      if (MachineFaultModels)
        BuildAsyngenFaultModel(g, h, E.Machine());
      else
        BuildAsyngenLoadModel(g, E.Machine(), GenFactor, Moment, Frequency);
      break;
    }
    case ekASynMot:
      ModelMotor(static_cast<TASynMot&>(element), E);
      break;
    case ekBelasting:
      BuildElementLoadModel(static_cast<TBelasting&>(element), Jaar, h, GenFactor, LoadFactor, Moment, E.Load);
      BuildLoadBlock(E.Load);
      break;
    case ekCondensator:
      BuildCapacitorModel(static_cast<TCondensator&>(element), h, E.Machine(), Frequency);
      break;
    case ekNultrafo:
      BuildEarthingTransformerModel(static_cast<TNultrafo&>(element), h, E.Machine());
      break;
    case ekAansluiting:
      ModelHouseConnection(static_cast<TAansluiting&>(element), E);
      stamp = false;  // stamped on its own nodes
      break;
    case ekAccu:
      BuildBatteryElementModel(static_cast<TAccu&>(element), h, E.Accu(), Moment);
      BuildBatteryBlock(E.Accu());
      break;
    case ekPV:
      BuildPVElementModel(static_cast<TPV&>(element), h, E.PV(), PVFactor, Moment);
      BuildInverterBlock(E.PV());
      break;
    default:
      stamp = false;
      break;
  }
  if (stamp) StampElementModel(E, false, false, false, machineStar);
  StampProtection(E.Prot, 0, 3);
  StampProtection(E.HouseProt, 0, 3);
}

// dst += src over the behaviour and working admittances (not the block, not the indices).
void AddLoadRecord(RLoad& dst, const RLoad& src) {
  for (const TLoadConnection& c : LoadConnections) {
    for (int32_t g = bgI; g <= bgY; ++g) (dst.*c.Y)[g] += (src.*c.Y)[g];
    for (int32_t g = bgI; g <= bgS; ++g) (dst.*c.Act)[g] += (src.*c.Act)[g];
  }
}

void TAssembly::ModelCable(TKabel& cable, TWexa9Branch& B) {
  const TKabeldeel* part = cable.Kabeldelen.empty() ? nullptr : cable.Kabeldelen.front();
  if (part == nullptr || part->Kabeltype == nullptr) ThrowModelDataError(&cable, "kabel zonder kabeldeel of kabeltype");
  const double U1 = cable.FirstKnoop != nullptr ? cable.FirstKnoop->Unom : 0.0;
  const double U2 = cable.SecKnoop != nullptr ? cable.SecKnoop->Unom : 0.0;
  // Every part of the cable counts, in series and with its parallel cables: modelling the
  // first part alone would give a cable of two types the impedance of one.
  // A series that keeps the blocks needs the length (a walk of every part) only to split them.
  const bool build = !KeepBlocks() || !B.BlocksKept;
  const double length = build || B.Splitted ? GetCableLength(cable) : 0.0;
  if (build) {
    T22CY99 Y{};
    BuildCableSectionModel(cable, 0.0, length, h, Y, U1, Frequency, ThickCableTemp, ThinCableTemp, B.CYdimensie);
    AssignBranchBlocks(B._22CY99, Y, B.CYdimensie);
    B.BlocksKept = KeepBlocks();
  }
  if (B.Splitted) {
    if (B.Split_22CY99.size() < 2) B.Split_22CY99.resize(2);
    int32_t dim = 0;
    const double at = length * B.SplitFractie;
    BuildCableSectionModel(cable, 0.0, at, h, B.Split_22CY99[0], U1, Frequency, ThickCableTemp, ThinCableTemp, dim);
    BuildCableSectionModel(cable, at, length, h, B.Split_22CY99[1], U2, Frequency, ThickCableTemp, ThinCableTemp,
                           dim);
  }
  // Only a cable with loads along it keeps records for them.
  if (cable.Belastingen.empty() && cable.SAs.empty() && cable.OVs.empty() && cable.PVs.empty() &&
      cable.Warmtepompen.empty() && cable.Laadpunten.empty() && cable.Kokens.empty())
    return;
  B.FirstLoad = std::make_unique<RLoad>();
  B.SecLoad = std::make_unique<RLoad>();
  RLoad first, sec;
  const auto add = [&] {
    AddLoadRecord(*B.FirstLoad, first);
    AddLoadRecord(*B.SecLoad, sec);
  };
  for (const TKabelBelasting* l : cable.Belastingen) {
    if (l == nullptr) continue;
    BuildCableLoadModel(*l, cable, Jaar, GenFactor, LoadFactor, Moment, h, first, sec);
    add();
  }
  for (TKabelSA* l : cable.SAs) {
    if (l == nullptr) continue;
    BuildCableSAModel(*l, cable, Jaar, GenFactor, LoadFactor, Moment, h, SAFaseTeller, first, sec);
    add();
    T9Complex e1{}, e2{};
    BuildCableHouseEarthing(*l, cable, e1, e2);
    if (!B.EndEarthings) B.EndEarthings = std::make_unique<TEndEarthings>();
    for (int32_t i = 1; i <= 9; ++i) {
      B.EndEarthings->First[i] += e1[i];
      B.EndEarthings->Sec[i] += e2[i];
    }
  }
  for (const TKabelOV* l : cable.OVs) {
    if (l == nullptr) continue;
    BuildCableOVModel(*l, cable, OVstatus, OVFactor, h, first, sec);
    add();
  }
  for (const TKabelPV* l : cable.PVs) {
    if (l == nullptr) continue;
    BuildCablePVModel(*l, cable, h, PVFactor, Moment, PVFaseTeller, first, sec);
    add();
  }
  for (const TKabelWarmtepomp* l : cable.Warmtepompen) {
    if (l == nullptr) continue;
    BuildCableHeatPumpModel(*l, cable, h, LoadFactor, Moment, first, sec);
    add();
  }
  for (const TKabelLaadpunt* l : cable.Laadpunten) {
    if (l == nullptr) continue;
    BuildCableChargePointModel(*l, cable, h, LoadFactor, Moment, first, sec);
    add();
  }
  for (const TKabelKoken* l : cable.Kokens) {
    if (l == nullptr) continue;
    BuildCableCookingModel(*l, cable, h, LoadFactor, first, sec);
    add();
  }
  BuildCableLoadBlock(cable, *B.FirstLoad);
  BuildCableLoadBlock(cable, *B.SecLoad);
}

void TAssembly::ModelBranch(TTak& branch, TWexa9Branch& B) {
  B.FirstLoad.reset();
  B.SecLoad.reset();
  B.EndEarthings.reset();
  T22CY99 Y{};
  bool built = true;
  const int32_t kind = GetBranchKindCode(&branch);
  switch (kind) {
    case tkKabel:
      ModelCable(static_cast<TKabel&>(branch), B);
      built = false;  // it keeps its blocks itself
      break;
    case tkTrafo:
      BuildTransformerModel(static_cast<TTrafo&>(branch), h, Y, Moment, B.CYdimensie);
      break;
    case tkSmoorSpoel:
      BuildChokeCoilModel(static_cast<TSmoorSpoel&>(branch), h, Y, B.CYdimensie);
      break;
    case tkSpecialTrafo:
      BuildSpecialTransformerModel(static_cast<TSpecialTrafo&>(branch), h, Y, B.CYdimensie);
      break;
    case tkLink:
      BuildLinkModel(Y, B.CYdimensie);
      break;
    default:
      built = false;  // a connection has no model: its blocks stay as the builder left them
      break;
  }
  if (built) AssignBranchBlocks(B._22CY99, Y, B.CYdimensie);
  StampBranchModel(B, kind == tkTrafo || kind == tkSpecialTrafo);
  StampProtection(B.FirstProt, 0, 3);
  StampProtection(B.SecProt, 0, 3);
  StampProtection(B.First_h_Prot, 1, 4);
  StampProtection(B.Sec_h_Prot, 1, 4);
}

// A cable whose stamp no moment of a series changes: its blocks kept, in one piece, without
// loads along it.
bool UnchangingCable(const TTak& branch, const TWexa9Branch& B) {
  if (GetBranchKindCode(&branch) != tkKabel || B.Splitted) return false;
  const auto& c = static_cast<const TKabel&>(branch);
  return c.Belastingen.empty() && c.SAs.empty() && c.OVs.empty() && c.PVs.empty() && c.Warmtepompen.empty() &&
         c.Laadpunten.empty() && c.Kokens.empty();
}

// The branches in list order; runs of unchanging cables that the assembly before recorded at the
// entry they start at now are repeated from the band, the others stamped (and runs recorded).
void StampBranchesWithBand(TAssembly& A, const std::vector<TTak*>& branches, TKabelband& band, int32_t pattern) {
  const bool usable = band.Valid;
  band.Valid = false;  // until this assembly completes
  TKabelband fresh;    // needed only once a run is stamped afresh
  bool rebuilt = !usable;
  size_t run = 0;      // the next run of the band as it was
  const auto keep = [&](const TKabelband::TRun& r) {
    TKabelband::TRun copy = r;
    copy.FirstAdd = fresh.Adds.size();
    fresh.Adds.insert(fresh.Adds.end(), band.Adds.begin() + static_cast<std::ptrdiff_t>(r.FirstAdd),
                      band.Adds.begin() + static_cast<std::ptrdiff_t>(r.EndAdd));
    copy.EndAdd = fresh.Adds.size();
    fresh.Runs.push_back(copy);
  };
  for (size_t b = 0; b < branches.size();) {
    TTak* branch = branches[b];
    TWexa9Branch* B = BranchModel(branch);
    if (B == nullptr) {
      ++b;
      continue;
    }
    if (!UnchangingCable(*branch, *B)) {
      A.ModelBranch(*branch, *B);
      ++b;
      continue;
    }
    while (usable && run < band.Runs.size() && band.Runs[run].FirstBranch < b) ++run;
    const TKabelband::TRun* r = usable && run < band.Runs.size() && band.Runs[run].FirstBranch == b ? &band.Runs[run]
                                                                                                    : nullptr;
    if (r != nullptr && A.Matching && A.NNZ + 1 == r->FirstEntry && r->EndEntry - 1 <= pattern) {
      for (size_t k = r->FirstAdd; k < r->EndAdd; ++k) A.AddDiagonal(band.Adds[k].first, band.Adds[k].second);
      A.NNZ = r->EndEntry - 1;
      if (A.Reuse != nullptr && r->FirstEntry < r->EndEntry) A.Reuse->Herhaald.emplace_back(r->FirstEntry, r->EndEntry);
      if (rebuilt) keep(*r);
      b = r->EndBranch;
      continue;
    }
    if (!rebuilt) {
      // The runs repeated so far go into the new band first.
      for (size_t k = 0; k < run; ++k) keep(band.Runs[k]);
      rebuilt = true;
    }
    TKabelband::TRun recorded;
    recorded.FirstBranch = b;
    recorded.FirstEntry = A.NNZ + 1;
    recorded.FirstAdd = fresh.Adds.size();
    A.Band = &fresh.Adds;
    for (; b < branches.size(); ++b) {
      TWexa9Branch* C = BranchModel(branches[b]);
      if (C == nullptr) continue;
      if (!UnchangingCable(*branches[b], *C)) break;
      A.ModelBranch(*branches[b], *C);
    }
    A.Band = nullptr;
    recorded.EndBranch = b;
    recorded.EndEntry = A.NNZ + 1;
    recorded.EndAdd = fresh.Adds.size();
    fresh.Runs.push_back(recorded);
  }
  if (rebuilt) {
    band.Runs = std::move(fresh.Runs);
    band.Adds = std::move(fresh.Adds);
  }
  band.Valid = true;
}

}  // namespace lfassemblage_detail

void BouwAdmittantiematrix(TNetwerk& Netwerk, int32_t N, int32_t h, double Frequency, double ThickCableTemp,
                           double ThinCableTemp, double GenFactor, double LoadFactor, double PVFactor,
                           double PVpotFactor, double LaadpuntPotFactor, double Moment, int32_t Jaar, int32_t OVstatus,
                           double OVFactor, int32_t Motorstatus, bool StiffSources, bool MachineFaultModels,
                           TSparseComplexArray& Values, TSparseIntegerArray& Rows, TSparseIntegerArray& Cols,
                           int32_t& NNZ, TAssemblyReuse* Reuse) {
  using namespace lfassemblage_detail;
  const auto size = static_cast<size_t>(std::max(N, 0)) + 1;
  if (Values.size() < size) Values.resize(size);
  if (Rows.size() < size) Rows.resize(size);
  if (Cols.size() < size) Cols.resize(size);
  for (int32_t k = 1; k <= N; ++k) {
    Values[static_cast<size_t>(k)] = DiagonalSeed;
    Rows[static_cast<size_t>(k)] = k;
    Cols[static_cast<size_t>(k)] = k;
  }
  NNZ = std::max(N, 0);
  TAssembly A{h,         Frequency, ThickCableTemp, ThinCableTemp, GenFactor, LoadFactor,
              PVFactor,  PVpotFactor, LaadpuntPotFactor, Moment, Jaar,    OVstatus,
              OVFactor,  Motorstatus, StiffSources, MachineFaultModels, Values, Rows,
              Cols,      NNZ};
  A.Reuse = Reuse;
  if (Reuse != nullptr) Reuse->Herhaald.clear();
  // The kept pattern is compared entry by entry only where the lists still hold all of it.
  const auto kept = static_cast<size_t>(Reuse != nullptr ? std::max(Reuse->PatternCount, 0) : 0);
  A.Matching = kept > 0 && Values.size() > kept && Rows.size() > kept && Cols.size() > kept;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (TWexa9Node* m = NodeModel(node); m != nullptr && node->s_PE_a) {
      m->CY[5] = EarthingAdmittance(node->Ra);
      if (m->K[5] >= 1) A.AddDiagonal(m->K[5], m->CY[5]);
    }
    for (TElement* element : node->ElementLijst)
      if (TWexa9Element* E = ElementModel(element)) A.ModelElement(*element, *E);
  }
  if (Reuse != nullptr && Reuse->Kabelband != nullptr && Reuse->KeepCableBlocks) {
    StampBranchesWithBand(A, Netwerk.TakLijst, *Reuse->Kabelband, Reuse->PatternCount);
  } else {
    for (TTak* branch : Netwerk.TakLijst)
      if (TWexa9Branch* B = BranchModel(branch)) A.ModelBranch(*branch, *B);
  }
  if (Reuse != nullptr) Reuse->SamePattern = A.Matching && NNZ == Reuse->PatternCount;
}

void AssembleAdmittanceMatrixForStudies(TNetwerk& Netwerk, int32_t N, int32_t h, double Frequency,
                                        double ThickCableTemp, double ThinCableTemp, bool WithGeneration,
                                        bool WithLoads, bool WithPV, bool StiffSources, bool MachineFaultModels,
                                        TSparseComplexArray& Values, TSparseIntegerArray& Rows,
                                        TSparseIntegerArray& Cols, int32_t& NNZ) {
  BouwAdmittantiematrix(Netwerk, N, h, Frequency, ThickCableTemp, ThinCableTemp, WithGeneration ? 1.0 : 0.0,
                        WithLoads ? 1.0 : 0.0, WithPV ? 1.0 : 0.0, 0.0, 0.0, 0.0, 0, WithLoads ? 1 : 0, 1.0, 1,
                        StiffSources, MachineFaultModels, Values, Rows, Cols, NNZ);
}

}  // namespace wexa
