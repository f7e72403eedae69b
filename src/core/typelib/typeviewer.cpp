/*
 * Builds the tables of a type viewer: per type kind one page with a list of type pointers, display
 * rows made from it and a sort state. KiesBron clears the lists, fills them from the loaded
 * library, one network or all networks together, and then lets Vul turn them into sorted rows.
 * Library types are taken as they are, while network types go through a filter that keeps one of
 * each group found equal. A column click reorders the existing rows without collecting again.
 * CheckTypeLists works on the same lists and reports the types that fail their validation.
 */
#include "core/typelib/typeviewer.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <type_traits>
#include <unordered_map>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/typelib/controle_beveiliging.h"
#include "core/typelib/typebestanden.h"
#include "core/typelib/typevalidatie.h"
#include "core/typelib/typevergelijk.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace typeviewer_detail {

// Appends to what the list already holds, so the caller must clear it first. The pointers are
// borrowed: the types themselves stay with the source.
template <class T>
void Neem(std::vector<const TComponentType*>& list, const std::vector<T*>& source) {
  list.insert(list.end(), source.begin(), source.end());
}

// Whether two types of one kind are equal by the library's comparison.
template <class T>
bool Gelijk(const T& a, const T& b) {
  // The comparisons need somewhere to write their difference text; here the returned verdict is
  // what counts and the text is dropped.
  std::string scratch;
  if constexpr (std::is_same_v<T, TKabeltype>) return CompareCableTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TTrafotype>) return CompareTransformerTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TSpecialTrafotype>) return CompareSpecialTransformerTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TSmoorSpoelType>) return CompareChokeCoilTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TDwTrafoType>) return CompareThreeWindingTransformerTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TSyngenType>) return CompareSynchronousGeneratorTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TSynMotType>) return CompareSynchronousMotorTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TASyngenType>) return CompareAsynchronousGeneratorTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TASynMotType>) return CompareAsynchronousMotorTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TNulTrafoType>) return CompareEarthingTransformerTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TWindturbineType>) return CompareWindTurbineTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TLastSchakelaarType>) return CompareLoadSwitchTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TSmeltveiligheidType>) return CompareFuseTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TVermogenSchakelaarType>) return CompareCircuitBreakerTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TStroomType>) return CompareCurrentProtectionTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TSpanningType>) return CompareVoltageProtectionTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TDistantieType>) return CompareDistanceProtectionTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TStroomMeetTrafoType>) return CompareCurrentTransformerTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TBelastingType>) return CompareLoadTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TOVType>) return ComparePublicLightingTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TPatroonType>) return CompareProfileTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, THarmonischenType>) return CompareHarmonicsTypes(a, b, scratch);
  if constexpr (std::is_same_v<T, TRendementType>) return CompareEfficiencyTypes(a, b, scratch);
  // A kind without a line above counts as never equal, so a collector using it would keep every
  // named type it is offered, duplicates included.
  return false;
}

// The working lists of one collection with, per list, the types offered so far by name, so
// that a large network compares a type only with the distinct types of its own name.
class TVerzamelaar {
 public:
  // Holds a reference to the lists, which must outlive this object. The name index belongs to the
  // object, so each network collected gets a fresh one.
  explicit TVerzamelaar(TTypeLijsten& lists) : lists_(lists) {}

  // Adds a type to the page's list unless an equal one of the same name is there. T must be the
  // type that belongs to the page, because the entries are cast back to T without a check. The
  // first of a group of equal types is the one that stays, so the order of offering decides which
  // object the row shows.
  template <class T>
  void Bied(int page, const T* type) {
    // Callers pass an object's type pointer without testing it; a missing type or one with a blank
    // name is dropped here.
    if (type == nullptr || IsBlankText(type->Naam)) return;
    std::vector<const TComponentType*>& list = lists_[static_cast<std::size_t>(page)];
    auto& byName = namen_[static_cast<std::size_t>(page)];
    // On the first offer for a page the index is built from what the list already holds. This is
    // what removes duplicates across networks: the second network starts with a new, empty index
    // but with the list the first one filled.
    if (byName.empty())
      for (const TComponentType* t : list) byName[static_cast<const T*>(t)->Naam].push_back(t);
    std::vector<const TComponentType*>& same = byName[type->Naam];
    // The kept type is passed first, so its Soort sets how many values a profile comparison reads.
    // Equality has a tolerance: two types of one name that differ only in a real of 100 against
    // 100.05 differ by about 0.0005 relative, below 0.001, and give one entry.
    for (const TComponentType* t : same)
      if (Gelijk(*static_cast<const T*>(t), *type)) return;
    // Index and list must grow together, otherwise a later equal type would be missed or compared
    // with one that is not shown.
    same.push_back(type);
    list.push_back(type);
  }

 private:
  TTypeLijsten& lists_;
  // One map per page, from type name to the types of that name already in the page's list.
  std::array<std::unordered_map<std::string, std::vector<const TComponentType*>>, TypePaginaCount> namen_;
};

// Offers the types one element refers to. An object can feed several pages, and an element
// matching none of the classes adds nothing.
void VerzamelElement(TVerzamelaar& v, const TElement& e) {
  if (auto* x = dynamic_cast<const TSyngen*>(&e)) {
    v.Bied(tpSyngen, x->SyngenType);
  } else if (auto* x = dynamic_cast<const TSynMot*>(&e)) {
    v.Bied(tpSynMot, x->SynMotType);
  } else if (auto* x = dynamic_cast<const TASynGen*>(&e)) {
    v.Bied(tpAsyngen, x->AsynGenType);
  } else if (auto* x = dynamic_cast<const TASynMot*>(&e)) {
    v.Bied(tpAsynmot, x->AsynMotType);
    v.Bied(tpHarmonischen, x->HarmonischenType);
  } else if (auto* x = dynamic_cast<const TASynMotGroep*>(&e)) {
    v.Bied(tpAsynmot, x->AsynMotType);
  } else if (auto* x = dynamic_cast<const TBelasting*>(&e)) {
    v.Bied(tpHarmonischen, x->VariabelHarmonischenType);
    v.Bied(tpHarmonischen, x->VastHarmonischenType);
  } else if (auto* x = dynamic_cast<const TTrafoBel*>(&e)) {
    v.Bied(tpTrafo, x->TrafoType);
    v.Bied(tpHarmonischen, x->VariabelHarmonischenType);
    v.Bied(tpHarmonischen, x->VastHarmonischenType);
  } else if (auto* x = dynamic_cast<const TNultrafo*>(&e)) {
    v.Bied(tpNulTrafo, x->NulTrafoType);
  } else if (auto* x = dynamic_cast<const TWindturbine*>(&e)) {
    v.Bied(tpWindturbine, x->WindturbineType);
  } else if (auto* x = dynamic_cast<const TAansluiting*>(&e)) {
    v.Bied(tpKabel, x->Kabeltype);
    v.Bied(tpSmeltveiligheid, x->Smeltveiligheidtype);
    v.Bied(tpStroom, x->Stroomtype);
    // The parts built into a connection carry their own presence flag; a type left on a part that
    // is not present must not appear in the list.
    if (x->SA.Aanwezig) v.Bied(tpBelasting, x->SA.Belastingtype);
    if (x->OV.Aanwezig) v.Bied(tpOV, x->OV.OVtype);
    if (x->PV.Aanwezig) v.Bied(tpRendement, x->PV.Inverter.RendementType);
    // Charging and discharging each have their own efficiency type. Both go to the same page, so
    // one type used for both gives a single entry.
    if (x->Accu.Aanwezig) {
      v.Bied(tpRendement, x->Accu.Inverter.OplaadRendementType);
      v.Bied(tpRendement, x->Accu.Inverter.OntlaadRendementType);
    }
  } else if (auto* x = dynamic_cast<const TAccu*>(&e)) {
    v.Bied(tpRendement, x->Inverter.OplaadRendementType);
    v.Bied(tpRendement, x->Inverter.OntlaadRendementType);
    v.Bied(tpHarmonischen, x->HarmonischenType);
  } else if (auto* x = dynamic_cast<const TPV*>(&e)) {
    v.Bied(tpRendement, x->Inverter.RendementType);
    v.Bied(tpHarmonischen, x->HarmonischenType);
  }
}

// Offers the types of one secondary object, with the same rule as for elements: a type behind a
// presence or protection flag counts when that flag is set.
void VerzamelSecundair(TVerzamelaar& v, const TSecundair& s) {
  if (auto* x = dynamic_cast<const TMeetveld*>(&s)) {
    // The measuring slots are numbered from 1, not from 0.
    for (int i = 1; i <= 2; ++i)
      if (x->StroomMeetTrafo[i].Aanwezig) v.Bied(tpStroomMeetTrafo, x->StroomMeetTrafo[i].StroomMeetTrafoType);
  } else if (auto* x = dynamic_cast<const TLastSchakelaar*>(&s)) {
    v.Bied(tpLastSchakelaar, x->LastSchakelaarType);
  } else if (auto* x = dynamic_cast<const TSmeltVeiligheid*>(&s)) {
    v.Bied(tpSmeltveiligheid, x->SmeltveiligheidType);
  } else if (auto* x = dynamic_cast<const TVermogenSchakelaar*>(&s)) {
    v.Bied(tpVermogenSchakelaar, x->VermogenSchakelaarType);
    // Two current and two earth protections share the current protection page, so equal types
    // among the four collapse into one entry.
    if (x->Stroom1) v.Bied(tpStroom, x->StroomType1);
    if (x->Stroom2) v.Bied(tpStroom, x->StroomType2);
    if (x->Aard1) v.Bied(tpStroom, x->Aardtype1);
    if (x->Aard2) v.Bied(tpStroom, x->Aardtype2);
    if (x->Spanning) v.Bied(tpSpanning, x->SpanningType);
    if (x->Distantie) v.Bied(tpDistantie, x->DistantieType);
  }
}

}  // namespace typeviewer_detail

// Puts the library's types on their pages in library order, without removing duplicates and
// without the blank name test that network types get. The alias pages are filled here and not from
// a network.
void CollectLibraryTypes(TTypeLijsten& l) {
  using namespace typeviewer_detail;
  Neem(l[tpKabel], CableTypes);
  Neem(l[tpTrafo], TransformerTypes);
  Neem(l[tpSpecialTrafo], SpecialTransformerTypes);
  Neem(l[tpSmoorspoel], ChokeCoilTypes);
  Neem(l[tpDwTrafo], ThreeWindingTransformerTypes);
  Neem(l[tpRail], RailTypes);
  Neem(l[tpSyngen], SynchronousGeneratorTypes);
  Neem(l[tpSynMot], SynchronousMotorTypes);
  Neem(l[tpAsyngen], AsynchronousGeneratorTypes);
  Neem(l[tpAsynmot], AsynchronousMotorTypes);
  Neem(l[tpWindturbine], WindTurbineTypes);
  Neem(l[tpNulTrafo], EarthingTransformerTypes);
  Neem(l[tpLastSchakelaar], LoadSwitchTypes);
  Neem(l[tpSmeltveiligheid], FuseTypes);
  Neem(l[tpVermogenSchakelaar], CircuitBreakerTypes);
  Neem(l[tpStroom], CurrentProtectionTypes);
  Neem(l[tpSpanning], VoltageProtectionTypes);
  Neem(l[tpDistantie], DistanceProtectionTypes);
  Neem(l[tpSpanningMeetTrafo], VoltageTransformerTypes);
  Neem(l[tpStroomMeetTrafo], CurrentTransformerTypes);
  Neem(l[tpBelasting], LoadTypes);
  Neem(l[tpOV], PublicLightingTypes);
  Neem(l[tpPatroon], ProfileTypes);
  Neem(l[tpHarmonischen], HarmonicsTypes);
  Neem(l[tpRendement], EfficiencyTypes);
  Neem(l[tpAliasKabel], CableTypeAliases);
  Neem(l[tpAliasTrafo], TransformerTypeAliases);
  Neem(l[tpAliasSmoorspoel], ChokeCoilTypeAliases);
  Neem(l[tpAliasRail], RailTypeAliases);
  Neem(l[tpAliasSmeltveiligheid], FuseTypeAliases);
}

// Adds the types used by objects that are not deleted to the lists, which may already hold those
// of another network. Rail, voltage transformer and alias pages receive nothing here.
void CollectNetworkTypes(const TNetwerk& network, TTypeLijsten& lists) {
  using namespace typeviewer_detail;
  TVerzamelaar v(lists);
  for (const TTak* tak : network.TakLijst) {
    if (tak == nullptr || IsBranchDeleted(tak)) continue;
    if (auto* kabel = dynamic_cast<const TKabel*>(tak)) {
      // A cable is made of parts that can each have a different type, so every part is offered;
      // equal ones are merged by the collector.
      for (const TKabeldeel* deel : kabel->Kabeldelen)
        if (deel) v.Bied(tpKabel, deel->Kabeltype);
      for (const TKabelSA* sa : kabel->SAs)
        if (sa) v.Bied(tpBelasting, sa->Belastingtype);
      for (const TKabelOV* ov : kabel->OVs)
        if (ov) v.Bied(tpOV, ov->OVType);
    } else if (auto* trafo = dynamic_cast<const TTrafo*>(tak)) {
      v.Bied(tpTrafo, trafo->TrafoType);
    } else if (auto* spoel = dynamic_cast<const TSmoorSpoel*>(tak)) {
      v.Bied(tpSmoorspoel, spoel->SmoorSpoelType);
    } else if (auto* special = dynamic_cast<const TSpecialTrafo*>(tak)) {
      v.Bied(tpSpecialTrafo, special->SpecialTrafoType);
    }
  }
  for (const TDwTrafo* dw : network.DwTrafoLijst)
    if (dw && !IsThreeWindingTransformerDeleted(dw)) v.Bied(tpDwTrafo, dw->DwTrafotype);
  for (const TKnooppunt* knoop : network.KnoopLijst) {
    if (knoop == nullptr) continue;
    for (const TElement* e : knoop->ElementLijst)
      if (e && !IsElementDeleted(e)) VerzamelElement(v, *e);
  }
  for (const TSecundair* s : network.SecundairLijst)
    if (s && !IsSecondaryDeleted(s)) VerzamelSecundair(v, *s);
  for (const TPatroon* p : network.PatroonLijst)
    if (p && !p->Deleted) v.Bied(tpPatroon, p->PatroonType);
}

// Makes one row per type in list order. The texts of a row stand in the order of the page's
// columns, so a column number indexes both. The row keeps the type pointer because sorting works
// on the values, not on these texts.
std::vector<TTypeRij> FillTypePage(int page, const std::vector<const TComponentType*>& list,
                                   const TTypeBronnen& sources) {
  const std::vector<TTypeKolom>& cols = TypePaginaIndelingen()[static_cast<std::size_t>(page)].Kolommen;
  std::vector<TTypeRij> rows;
  rows.reserve(list.size());
  for (const TComponentType* type : list) {
    TTypeRij& row = rows.emplace_back();
    row.Type = type;
    row.Teksten.reserve(cols.size());
    for (const TTypeKolom& c : cols) row.Teksten.push_back(TypeWaardeTekst(c.Waarde(*type, sources)));
  }
  return rows;
}

// A state packs column and direction: 2 * column + 1 is ascending, 2 * column + 2 descending, and
// 0 is left for unsorted. For column 3 the first click gives 7, the next 8, then 7 again; coming
// from another column starts at 7.
int32_t NextTypeSortState(int32_t state, int32_t column) {
  return state == 2 * column + 1 ? 2 * column + 2 : 2 * column + 1;
}

void SortTypeRows(int page, int32_t state, std::vector<TTypeRij>& rows, const TTypeBronnen& sources) {
  const std::vector<TTypeKolom>& cols = TypePaginaIndelingen()[static_cast<std::size_t>(page)].Kolommen;
  // Unsorted: the rows stay as they are.
  if (state <= 0) return;
  // Undoes the packing by integer division: states 7 and 8 both give column 3, odd being ascending
  // and even descending.
  const auto c = static_cast<std::size_t>((state - 1) / 2);
  if (c >= cols.size()) return;
  const bool descending = state % 2 == 0;
  // Every row's value once, then a stable sort of the row positions by them.
  std::vector<TTypeWaarde> keys;
  keys.reserve(rows.size());
  for (const TTypeRij& r : rows) keys.push_back(cols[c].Waarde(*r.Type, sources));
  // Positions are sorted instead of rows, so that keys[i] keeps belonging to rows[i] during the
  // whole sort.
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const bool reversedFlag = cols[c].Omgekeerd;
  // Descending tests for greater instead of reversing the result, so rows with equal values keep
  // their mutual order in both directions. Both tests are strict, as stable_sort requires: equal
  // values must compare false.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int cmp = VergelijkTypeWaarden(keys[a], keys[b], reversedFlag);
    return descending ? cmp > 0 : cmp < 0;
  });
  std::vector<TTypeRij> sorted;
  sorted.reserve(rows.size());
  // Each position occurs once in the order, so no row is moved from twice.
  for (std::size_t i : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

namespace typeviewer_detail {

// Runs one check over a page and adds a line for each type that fails. T must match the page's
// type, because of the unchecked cast.
template <class T, class Check>
void Controleer(const std::vector<const TComponentType*>& list, const char* kind, Check check, TStringList& faults) {
  for (const TComponentType* t : list) {
    // A copy: the protection checks take their type to repair, which they are not asked to.
    T type = *static_cast<const T*>(t);
    // The check receives the line with kind and name already in it, so a reported fault tells
    // which type it concerns. The line is dropped when the check passes.
    std::string line = Vertaal(kind) + " " + type.Naam + ": ";
    if (!check(type, line)) faults.Add(line);
  }
}

}  // namespace typeviewer_detail

// Adds the faults page by page; pages without a call here, such as loads and harmonics, are not
// checked.
void CheckTypeLists(const TTypeLijsten& l, TStringList& f) {
  using namespace typeviewer_detail;
  Controleer<TKabeltype>(l[tpKabel], "Kabeltype", ValidateCableType, f);
  Controleer<TTrafotype>(l[tpTrafo], "Transformatortype", ValidateTransformerType, f);
  Controleer<TSpecialTrafotype>(l[tpSpecialTrafo], "Speciale transformatortype", ValidateSpecialTransformerType, f);
  Controleer<TSmoorSpoelType>(l[tpSmoorspoel], "Smoorspoeltype", ValidateChokeCoilType, f);
  Controleer<TDwTrafoType>(l[tpDwTrafo], "Driewikkelingstransformatortype", ValidateThreeWindingTransformerType, f);
  Controleer<TSyngenType>(l[tpSyngen], "Synchrone generatortype", ValidateSynchronousGeneratorType, f);
  Controleer<TSynMotType>(l[tpSynMot], "Synchrone motortype", ValidateSynchronousMotorType, f);
  Controleer<TASyngenType>(l[tpAsyngen], "Asynchrone generatortype", ValidateAsynchronousGeneratorType, f);
  Controleer<TASynMotType>(l[tpAsynmot], "Asynchrone motortype", ValidateAsynchronousMotorType, f);
  Controleer<TWindturbineType>(l[tpWindturbine], "Windturbinetype", ValidateWindTurbineType, f);
  Controleer<TLastSchakelaarType>(l[tpLastSchakelaar], "Lastschakelaartype", ValidateLoadSwitchType, f);
  Controleer<TSmeltveiligheidType>(l[tpSmeltveiligheid], "Smeltveiligheidtype", ValidateFuseType, f);
  Controleer<TVermogenSchakelaarType>(l[tpVermogenSchakelaar], "Vermogenschakelaartype", ValidateCircuitBreakerType,
                                      f);
  // The protection checks need a second text besides the fault line. It is shared by the three
  // calls and not reported.
  std::string notes;
  Controleer<TStroomType>(
      l[tpStroom], "Stroombeveiligingstype",
      [&](TStroomType& t, std::string& m) { return CheckCurrentProtectionSettings(t, m, false, notes); }, f);
  Controleer<TSpanningType>(
      l[tpSpanning], "Spanningsbeveiligingstype",
      [&](TSpanningType& t, std::string& m) { return CheckVoltageProtectionSettings(t, m, false, notes, 0); }, f);
  Controleer<TDistantieType>(
      l[tpDistantie], "Distantiebeveiligingstype",
      [&](TDistantieType& t, std::string& m) { return CheckDistanceProtectionSettings(t, m, false, notes); }, f);
  Controleer<TPatroonType>(l[tpPatroon], "Profieltype", ValidateProfileType, f);
}

// ---- The viewer ----

void TTypeViewer::AddNetwerk(std::string caption, const TNetwerk* network) {
  // Stores the pointer, not a copy, so the network must stay alive while the viewer can select it.
  // The position in this list determines the source number, and the rows are not refreshed here.
  netwerken_.push_back({std::move(caption), network});
}

// The order of these captions defines the source numbers KiesBron accepts: 0 is the library, 1 to
// n the networks, and n + 1 all networks, offered from two networks on. With two networks the
// numbers run from 0 to 3.
std::vector<std::string> TTypeViewer::Bronnen() const {
  std::vector<std::string> b;
  b.push_back(JoinTwoTexts(LoadedTypeFiles.FileNaam1, LoadedTypeFiles.FileNaam2, " & ", "", ""));
  for (const TNetwerkBron& n : netwerken_) b.push_back(n.Caption);
  if (netwerken_.size() >= 2) b.push_back(Vertaal("Alle netwerken"));
  return b;
}

void TTypeViewer::Toon() {
  OpnieuwIngelezen = false;
  KiesBron(0);
}

// Switches source and rebuilds all pages; a number outside the captions falls back to the library.
// The sort states are left alone, so a page keeps its sorting across sources.
void TTypeViewer::KiesBron(int32_t index) {
  const auto count = static_cast<int32_t>(Bronnen().size());
  bron_ = index >= 0 && index < count ? index : 0;
  // The collectors append, so without this the types of the previous source would remain.
  for (auto& l : lijsten_) l.clear();
  if (bron_ == 0) {
    CollectLibraryTypes(lijsten_);
  } else if (bron_ <= static_cast<int32_t>(netwerken_.size())) {
    if (const TNetwerk* n = netwerken_[static_cast<std::size_t>(bron_ - 1)].Netwerk) CollectNetworkTypes(*n, lijsten_);
  } else {
    // Reached with the last source number, thus with at least two networks. Collecting them into
    // the same lists merges equal types across networks, the first network's type being kept.
    for (const TNetwerkBron& n : netwerken_)
      if (n.Netwerk) CollectNetworkTypes(*n.Netwerk, lijsten_);
  }
  Vul();
}

void TTypeViewer::Vul() {
  // Which file each type came from, for the source columns.
  auto files = std::make_shared<std::unordered_map<const TComponentType*, int>>();
  // File 2 goes in first so that file 1 overwrites it: a type present in both counts as coming
  // from file 1.
  for (const TComponentType* t : LoadedTypeFiles.Items2) (*files)[t] = 2;
  for (const TComponentType* t : LoadedTypeFiles.Items1) (*files)[t] = 1;
  bronnen_.File1 = LoadedTypeFiles.FileNaam1;
  bronnen_.File2 = LoadedTypeFiles.FileNaam2;
  // The lambda shares ownership of the map, which keeps the map alive after this method returns;
  // KolomKlik still needs it when it sorts. A type from neither file, such as a network's own,
  // gives 0.
  bronnen_.Bestand = [files](const TComponentType* t) {
    const auto it = files->find(t);
    return it == files->end() ? 0 : it->second;
  };
  // Needs bronnen_ complete, since column values are computed from it both when filling and when
  // sorting.
  for (int p = 0; p < TypePaginaCount; ++p) {
    auto& rows = rijen_[static_cast<std::size_t>(p)];
    rows = FillTypePage(p, lijsten_[static_cast<std::size_t>(p)], bronnen_);
    SortTypeRows(p, sort_[static_cast<std::size_t>(p)], rows, bronnen_);
  }
  // Records the library generation these rows were built from.
  generatie_ = TypeLibraryGeneration();
}

void TTypeViewer::Inlezen(TStringList& meldingen) {
  std::string file1, file2;
  ZoekTypeBestanden(file1, file2);
  LeesTypeBestanden(file1, file2, meldingen);
  // Must come before KiesBron, which computes the row texts: later changes to the types would not
  // show in them.
  SetAsynchronousMachineTypeDefaults();
  KiesBron(0);
  // Stays set until the next Toon clears it.
  OpnieuwIngelezen = true;
}

// Sorts the rows as they now stand, so ties keep the order of the previous sort. A refill by Vul
// starts from list order instead and applies just the last state.
void TTypeViewer::KolomKlik(int page, int32_t column) {
  int32_t& state = sort_[static_cast<std::size_t>(page)];
  state = NextTypeSortState(state, column);
  SortTypeRows(page, state, rijen_[static_cast<std::size_t>(page)], bronnen_);
}

}  // namespace wexa
