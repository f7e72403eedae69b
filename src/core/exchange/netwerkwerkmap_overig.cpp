// The network workbook's last sheets: switchgear and measuring fields, the objects along
// cables, behaviours, growths, patterns, variants and scenarios, and the index of remarks.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <type_traits>

#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/engineering/warmtepomp.h"
#include "core/attributes/attributen.h"
#include "core/exchange/netwerkwerkmap_intern.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace netwerkwerkmap_detail {

namespace {

// ---- Switchgear ----

TExcelValue CarrierNumber(const TKardonObject* o) {
  // The first class that matches decides, so the order of the casts is the order of preference. A
  // null carrier fails each dynamic_cast and ends at the empty value below.
  if (const auto* n = dynamic_cast<const TKnooppunt*>(o)) return Int(n->Nr);
  if (const auto* b = dynamic_cast<const TTak*>(o)) return Int(b->Nr);
  if (const auto* t = dynamic_cast<const TDwTrafo*>(o)) return Int(t->Nr);
  // Elements are shown by their SubNr, where the three cases above show Nr.
  if (const auto* e = dynamic_cast<const TElement*>(o)) return Int(e->SubNr);
  return {};
}

// Tests the classes in the same order as CarrierNumber, so that number and name in one row come
// from the same case. An unnamed carrier and a null one both leave the cell empty.
TExcelValue CarrierName(const TKardonObject* o) {
  if (const auto* n = dynamic_cast<const TKnooppunt*>(o)) return TextOrEmpty(n->Naam);
  if (const auto* b = dynamic_cast<const TTak*>(o)) return TextOrEmpty(b->Naam);
  if (const auto* t = dynamic_cast<const TDwTrafo*>(o)) return TextOrEmpty(t->Naam);
  if (const auto* e = dynamic_cast<const TElement*>(o)) return TextOrEmpty(e->Naam);
  return {};
}

// The secondary object sits in a bay of its carrier.
bool IsSecondaryInBay(const TSecundair& s) {
  // The side is checked against what the carrier's class can have: 1 or 2 on a branch, 1 to 3 on a
  // TDwTrafo, only 1 on an element. Side 3 thus counts on a TDwTrafo and is refused on a branch.
  const TKardonObject* c = s.KardonObject;
  if (dynamic_cast<const TTak*>(c) != nullptr) return s.Zijde == 1 || s.Zijde == 2;
  if (dynamic_cast<const TDwTrafo*>(c) != nullptr) return s.Zijde >= 1 && s.Zijde <= 3;
  if (dynamic_cast<const TElement*>(c) != nullptr) return s.Zijde == 1;
  // A carrier that matches none of the three classes, or is null, has no bay, and the column for
  // the field name stays empty.
  return false;
}

// The columns that each sheet of secondary objects starts with. A sheet takes this vector and
// appends its own columns, so the order here fixes columns 1 to 11 and the first column a sheet
// adds is column 12.
template <class T>
TColumns<T> CommonSecondaryColumns() {
  return {
      {Vertaal("Nummer"), "", alNone, [](T& s) { return Int(s.Nr); }},
      {Vertaal("Naam"), "", alNone, [](T& s) { return TextOrEmpty(s.Naam); }},
      {"ID", "", alNone, [](T& s) { return TextOrEmpty(GetObjectIDText(&s)); }},
      {Vertaal("InObject.Soort"), "", alNone, [](T& s) { return TextOrEmpty(GetObjectKindWordOf(s.KardonObject)); }},
      {Vertaal("InObject.Nummer"), "", alName, [](T& s) { return CarrierNumber(s.KardonObject); }},
      {Vertaal("InObject.Naam"), "", alNone, [](T& s) { return CarrierName(s.KardonObject); }},
      {Vertaal("InObject.ID"), "", alNone, [](T& s) { return TextOrEmpty(GetObjectIDText(s.KardonObject)); }},
      {Vertaal("NabijKnooppunt.Nummer"), "", alName, [](T& s) {
         // The node is looked up when the row is written. Without one the cell stays empty, and
         // the test must come before the number is read.
         const TKnooppunt* n = GetSecondaryNode(&s);
         return n ? Int(n->Nr) : TExcelValue();
       }},
      {Vertaal("NabijKnooppunt.Naam"), "", alNone, [](T& s) { return NameOf(GetSecondaryNode(&s)); }},
      {Vertaal("NabijKnooppunt.ID"), "", alNone, [](T& s) {
         // GetObjectIDText is called only with a node that exists, and an empty ID text also
         // leaves the cell empty.
         const TKnooppunt* n = GetSecondaryNode(&s);
         return n ? TextOrEmpty(GetObjectIDText(n)) : TExcelValue();
       }},
      {Vertaal("Veld"), "", alNone, [](T& s) { return IsSecondaryInBay(s) ? TextOrEmpty(GetSecondaryFieldName(&s)) : TExcelValue(); }},
  };
}

// Only the fields that differ from the sheet's defaults matter here. FreezeRow keeps its default
// of 3, the first row below the names and units.
TSheetLayout SecondaryLayout() {
  TSheetLayout layout;
  layout.ItalicFrom = 1;
  // Column 4 is the first one after number, name and ID in CommonSecondaryColumns. If columns are
  // put before or between those three, this number must follow.
  layout.FreezeCol = 4;
  // The number column has alNone in its column table, so its right-aligned heading comes from this
  // list.
  layout.NameAligned = {1};
  // This only permits remark columns. WriteObjectSheet adds them when the options ask for
  // Bijzonderheden as well.
  layout.Remarks = true;
  return layout;
}

// T must be the class that belongs to kind: kind selects the objects and the sheet's name, while T
// decides which of the collected objects are kept.
template <class T>
void WriteSecondarySheet(TNetworkExportRun& run, uint8_t kind, const TColumns<T>& columns) {
  // The kind is a bit position in an eight-bit mask, so it must lie in 0 to 7. Kind 3, for
  // instance, gives 1 << 3 = 8, while a kind of 8 would be cut to 0 and ask for nothing. The other
  // arguments ask for no nodes, elements or branches.
  const auto objects = OfClass<T>(run.Collect(false, 0, 0, false, static_cast<uint8_t>(1u << kind)));
  // With no objects WriteObjectSheet returns before it begins a worksheet, so a kind that is
  // absent leaves no empty sheet behind.
  WriteObjectSheet(run, LowerCaseCapitalizeFirstLetter(GetSecondaryKindPluralWord(kind)), objects, columns,
                   SecondaryLayout());
}

// The options change the position of later columns: Type is column 12 without the reliability data
// and column 15 with it. Nothing here may therefore refer to a column by a fixed number.
void WriteLoadSwitches(TNetworkExportRun& run) {
  using T = TLastSchakelaar;
  using Y = TLastSchakelaarType;
  auto c = CommonSecondaryColumns<T>();
  if (run.Options.Betrouwbaarheidsgegevens) {
    c.push_back({Vertaal("Faalfrequentie"), YearUnit(), alBoth, [](T& s) { return Num(s.Faalfrequentie); }});
    c.push_back({Vertaal("Reparatieduur"), "min", alBoth, [](T& s) { return Num(s.Reparatieduur); }});
    c.push_back({Vertaal("Afstandbediening"), "", alNone, [](T& s) { return Bool(s.Afstandbediening); }});
  }
  // NameOf handles a missing type itself. The columns that read other fields of the type go
  // through OfType, which gives an empty cell when the pointer is null.
  c.push_back({Vertaal("Type"), "", alNone, [](T& s) { return NameOf(s.LastSchakelaarType); }});
  c.push_back({Vertaal("Type kort"), "", alNone, OfType(&T::LastSchakelaarType, [](Y& t) { return TextOrEmpty(t.ShortNaam); })});
  c.push_back({Vertaal("Unom"), "kV", alBoth, OfType(&T::LastSchakelaarType, [](Y& t) { return Num(t.Unom); })});
  c.push_back({Vertaal("Inom"), "A", alBoth, OfType(&T::LastSchakelaarType, [](Y& t) { return Num(t.Inom); })});
  // Unom and Inom above are written in any case; only the thermal values depend on this option.
  if (run.Options.Typegegevens) {
    c.push_back({Vertaal("Ik,thermisch"), "kA", alBoth, OfType(&T::LastSchakelaarType, [](Y& t) { return Num(t.Ikthermisch); })});
    c.push_back({Vertaal("t,thermisch"), "s", alBoth, OfType(&T::LastSchakelaarType, [](Y& t) { return Num(t.Tthermisch); })});
  }
  WriteSecondarySheet(run, skLastSchakelaar, c);
}

void WriteFuses(TNetworkExportRun& run) {
  using T = TSmeltVeiligheid;
  using Y = TSmeltveiligheidType;
  auto c = CommonSecondaryColumns<T>();
  c.push_back({Vertaal("Type"), "", alNone, [](T& s) { return NameOf(s.SmeltveiligheidType); }});
  c.push_back({Vertaal("Type kort"), "", alNone, OfType(&T::SmeltveiligheidType, [](Y& t) { return TextOrEmpty(t.ShortNaam); })});
  c.push_back({Vertaal("Unom"), "kV", alBoth, OfType(&T::SmeltveiligheidType, [](Y& t) { return Num(t.Unom); })});
  c.push_back({Vertaal("Inom"), "A", alBoth, OfType(&T::SmeltveiligheidType, [](Y& t) { return Num(t.Inom); })});
  // The type data adds 33 columns, one for Driefasig and 16 pairs, which brings the sheet to 11 +
  // 4 + 33 = 48 columns before any remarks.
  if (run.Options.Typegegevens) {
    c.push_back({Vertaal("Driefasig"), "", alNone, OfType(&T::SmeltveiligheidType, [](Y& t) { return Bool(t.Driefasig); })});
    // The points are numbered from 1, and current and time alternate: I1, t1, I2, t2 and so on.
    // The index is captured by value because the functions run only when the rows are written,
    // after this loop has ended.
    for (int i = 1; i <= 16; ++i) {
      c.push_back({"I" + std::to_string(i), "A", alBoth, OfType(&T::SmeltveiligheidType, [i](Y& t) { return Num(t.I[i]); })});
      c.push_back({"t" + std::to_string(i), "s", alBoth, OfType(&T::SmeltveiligheidType, [i](Y& t) { return Num(t.t[i]); })});
    }
  }
  WriteSecondarySheet(run, skSmeltVeiligheid, c);
}

void WriteCircuitBreakers(TNetworkExportRun& run) {
  // No columns are added for this kind, so a row holds the 11 common columns and any remarks.
  WriteSecondarySheet(run, skVermogenSchakelaar, CommonSecondaryColumns<TVermogenSchakelaar>());
}

void WriteFaultIndicators(TNetworkExportRun& run) {
  using T = TVerklikker;
  // The values are members of the object itself and not of a type, so these columns need no null
  // test and are filled in each row.
  auto c = CommonSecondaryColumns<T>();
  c.push_back({Vertaal("Fasestroom"), "A", alBoth, [](T& s) { return Num(s.FaseStroom); }});
  c.push_back({Vertaal("Richtingsgevoelig"), "", alNone, [](T& s) { return Bool(s.FaseRichtingsgevoelig); }});
  c.push_back({Vertaal("Fase-responstijd"), "s", alBoth, [](T& s) { return Num(s.FaseResponsTijd); }});
  c.push_back({Vertaal("Aardstroom"), "A", alBoth, [](T& s) { return Num(s.AardStroom); }});
  c.push_back({Vertaal("Aard-responstijd"), "s", alBoth, [](T& s) { return Num(s.AardResponsTijd); }});
  c.push_back({Vertaal("Verremelding"), "", alNone, [](T& s) { return Bool(s.VerreMelding); }});
  c.push_back({Vertaal("Automatische reset"), "", alNone, [](T& s) { return Bool(s.AutoReset); }});
  WriteSecondarySheet(run, skVerklikker, c);
}

void WriteMeasuringFields(TNetworkExportRun& run) {
  using T = TMeetveld;
  // Collected here and not through WriteSecondarySheet, because the column table itself depends on
  // the objects: the measurement names must be known before the columns can be built.
  const auto objects = run.Collect(false, 0, 0, false, static_cast<uint8_t>(1u << skMeetveld));
  TStringList names;
  CollectMeasurementNames(objects, names);
  auto c = CommonSecondaryColumns<T>();
  // Three columns carry this same heading and differ only by position: first the voltage
  // transformer, then current transformers 1 and 2. Each is filled only when that transformer is
  // present.
  c.push_back({Vertaal("Functie"), "", alNone,
               [](T& s) { return s.SpanningMeetTrafo.Aanwezig ? TextOrEmpty(s.SpanningMeetTrafo.Functie) : TExcelValue(); }});
  // The current transformers are indexed from 1, and the index is captured by value for use after
  // the loop.
  for (int i = 1; i <= 2; ++i)
    c.push_back({Vertaal("Functie"), "", alNone, [i](T& s) {
                   return s.StroomMeetTrafo[i].Aanwezig ? TextOrEmpty(s.StroomMeetTrafo[i].Functie) : TExcelValue();
                 }});
  c.push_back({"#" + Vertaal("Metingen"), "", alNone, [](T& s) { return Int(s.Metingen.Count()); }});
  c.push_back({"#" + Vertaal("Metingenbestanden"), "", alNone,
               [](T& s) { return Int(static_cast<int64_t>(s.Metingenbestanden.size())); }});
  // One column for each gathered name, so the width of the sheet depends on the exported objects.
  // The name is copied into the function, which keeps it independent of the list.
  for (int i = 0; i < names.Count(); ++i)
    c.push_back({names[i], "", alNone, [name = names[i]](T& s) {
                   // A field without this measurement gives an empty text and so an empty cell.
                   // Otherwise the value is written as text, after StripUnitSuffix, and not as a
                   // number.
                   const std::string v = GetRemarkValuesByName(s.Metingen, name);
                   return v.empty() ? TExcelValue() : Txt(StripUnitSuffix(v));
                 }});
  WriteObjectSheet(run, LowerCaseCapitalizeFirstLetter(GetSecondaryKindPluralWord(skMeetveld)), OfClass<T>(objects), c,
                   SecondaryLayout());
}

// ---- Objects along cables ----

template <class S>
struct TCableItem {
  // The pair is the row object of a cable sheet: a column function receives a single argument, yet
  // needs the cable for number and name and the item for the rest. Both pointers refer to the
  // network's objects and are not owned.
  TKabel* Cable;
  S* Item;
};

// The cable sub-objects of the filtered cables, each with its cable, in branch order.
template <class S>
std::vector<TCableItem<S>> CableItems(const TNetworkExportRun& run, std::vector<S*> TKabel::*list) {
  // The pointer to member says which of the cable's lists to walk, so one function serves all the
  // kinds of cable objects.
  std::vector<TCableItem<S>> items;
  for (TTak* b : run.Network.TakLijst) {
    auto* cable = dynamic_cast<TKabel*>(b);
    // The cast comes first, so that branches of other classes are dropped before the predicate is
    // asked. The filter applies to the cable; its items are not tested themselves.
    if (cable == nullptr || !TestBranchPredicate(b, run.Filter.Sheet, run.Filter.Predicate)) continue;
    if (run.Filter.OnlySelected && !b->Selected) continue;
    for (S* item : cable->*list)
      if (item != nullptr) items.push_back({cable, item});
  }
  return items;
}

// The column table for pairs, so that the column type of the object sheets also serves these rows.
template <class S>
using TItemColumns = TColumns<TCableItem<S>>;

// The three leading columns of each cable sheet; what a sheet appends starts at column 4. The
// italics and the freezing in WriteCableItemSheet count on the first two being the cable's number
// and name.
template <class S>
TItemColumns<S> CableItemColumns() {
  return {
      {Vertaal("Kabel.Nummer"), "", alName, [](TCableItem<S>& i) { return Int(i.Cable->Nr); }},
      {Vertaal("Kabel.Naam"), "", alNone, [](TCableItem<S>& i) { return TextOrEmpty(i.Cable->Naam); }},
      {Vertaal("Afstand"), "%", alBoth, [](TCableItem<S>& i) { return Int(i.Item->Afstand); }},
  };
}

// The sheet is written when the network's cables carry such objects (the selected cables
// when only selected objects are exported), even if none lies on the active sheet.
template <class S>
void WriteCableItemSheet(TNetworkExportRun& run, const char* name, void (*count)(const TNetwerk&, int32_t&, int32_t&),
                         std::vector<S*> TKabel::*list, const TItemColumns<S>& columns) {
  // The counts cover the whole network, whereas CableItems applies the run's filter. The rows can
  // therefore be empty while the count is positive, and the sheet then holds only its two heading
  // rows. WriteObjectSheet would skip such a sheet, which is why this procedure does not use it.
  int32_t total = 0, selected = 0;
  count(run.Network, total, selected);
  if ((run.Options.AllObjects ? total : selected) <= 0) return;
  auto items = CableItems(run, list);
  std::vector<TCableItem<S>*> rows;
  // The rows point into items, so that vector must not grow or be destroyed until the rows are
  // written.
  for (auto& i : items) rows.push_back(&i);
  BeginExportWorksheet(run.Written, Vertaal(name));
  // Two rows more than there are items, for the names and the units.
  TExportSheet sheet(static_cast<int32_t>(rows.size()) + 2);
  for (const auto& c : columns) sheet.AddColumn(c.Name, c.Unit);
  for (TCableItem<S>* i : rows) {
    const int32_t row = sheet.NextRow();
    for (std::size_t c = 0; c < columns.size(); ++c) {
      TExcelValue v = columns[c].Value(*i);
      // Empty values are not set, so their cells stay untouched in the block. Column numbers in
      // the block start at 1, hence the offset from the index.
      if (!v.IsEmpty()) sheet.Block().Set(row, static_cast<int32_t>(c) + 1, std::move(v));
    }
  }
  const int32_t last = sheet.ColumnCount(), lastRow = sheet.LastRow();
  WriteExportBlock(sheet.Block(), lastRow, last);
  BoldCells(1, 1, 1, last);
  // The first two columns have no unit, so the italics start at column 3, the distance.
  ItalicCells(2, 3, 2, last);
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (columns[c].Align != alNone) RightAlignCells(1, static_cast<int32_t>(c) + 1, columns[c].Align == alBoth ? 2 : 1, static_cast<int32_t>(c) + 1);
  AutoFitCells(1, 1, lastRow, last);
  // Row 3 is the first item row, and column 3 the first one after the cable's number and name.
  FreezeAt(3, 3);
}

// Turns the text that comes back through a parameter into a return value, so that a column
// function can use it in one expression.
std::string CablePhaseText(int32_t code) {
  std::string text;
  GetConnectionPhaseText(code, true, text);
  return text;
}

// Each block builds the columns of one kind and writes its sheet; the order of the blocks is the
// order of the sheets. The functions that capture run by reference are used up within the block,
// while run still exists.
void CableObjectSheets(TNetworkExportRun& run) {
  {
    using S = TKabelBelasting;
    using I = TCableItem<S>;
    auto c = CableItemColumns<S>();
    c.push_back({Vertaal("Ptotaal"), PUnit(), alBoth, [](I& i) {
                   const S& s = *i.Item;
                   // The total is the sum of the six parts times the factor G. With Pa, Pb and Pc
                   // at 0.01, the other parts at 0 and G at 0.5, it is 0.03 * 0.5 = 0.015, which
                   // Power then puts in the display unit.
                   return Power((s.Pa + s.Pb + s.Pc + s.Pab + s.Pac + s.Pbc) * s.G);
                 }});
    c.push_back({Vertaal("Qtotaal"), QUnit(), alBoth, [](I& i) {
                   const S& s = *i.Item;
                   return Power((s.Qa + s.Qb + s.Qc + s.Qab + s.Qac + s.Qbc) * s.G);
                 }});
    c.push_back({Vertaal("Gedrag"), "", alNone, [](I& i) { return Txt(GetLoadModelWord(i.Item->GedragSoort)); }});
    c.push_back({Vertaal("Groei"), "", alNone, [&run](I& i) { return run.Growth(i.Item->Groei); }});
    c.push_back({Vertaal("Profiel"), "", alNone, [&run](I& i) { return run.Pattern(i.Item->Patroon); }});
    // Each heading is paired with the member it shows, so the loop below can make the twelve
    // columns alike. These are the values as stored, without the factor G, which has a column of
    // its own at the end.
    const std::pair<const char*, double S::*> fields[] = {
        {"Pa", &S::Pa},   {"Qa", &S::Qa},   {"Pb", &S::Pb},   {"Qb", &S::Qb},   {"Pc", &S::Pc},   {"Qc", &S::Qc},
        {"Pab", &S::Pab}, {"Qab", &S::Qab}, {"Pac", &S::Pac}, {"Qac", &S::Qac}, {"Pbc", &S::Pbc}, {"Qbc", &S::Qbc}};
    for (const auto& [name, field] : fields)
      c.push_back({name, name[0] == 'P' ? PUnit() : QUnit(), alBoth, [f = field](I& i) { return Power(i.Item->*f); }});
    c.push_back({Vertaal("Gelijktijdigheid"), "", alBoth, [](I& i) { return Num(i.Item->G); }});
    WriteCableItemSheet(run, "Kabelbelastingen", CountCableLoads, &TKabel::Belastingen, c);
  }
  {
    using S = TKabelSA;
    using I = TCableItem<S>;
    auto c = CableItemColumns<S>();
    c.push_back({Vertaal("Aantal"), "", alName, [](I& i) { return Int(i.Item->Aantal); }});
    c.push_back({Vertaal("Type"), "", alNone, [](I& i) { return NameOf(i.Item->Belastingtype); }});
    c.push_back({Vertaal("Fase(n)"), "", alNone, [](I& i) { return TextOrEmpty(CablePhaseText(i.Item->Fasen)); }});
    c.push_back({Vertaal("Groei"), "", alNone, [&run](I& i) { return run.Growth(i.Item->Groei); }});
    // The two patterns are at indices 1 and 2 of the array, as in their headings.
    c.push_back({Vertaal("Profiel 1"), "", alNone, [&run](I& i) { return run.Pattern(i.Item->Patroon[1]); }});
    c.push_back({Vertaal("Profiel 2"), "", alNone, [&run](I& i) { return run.Pattern(i.Item->Patroon[2]); }});
    WriteCableItemSheet(run, "Kabel-SA-belastingen", CountCableSAs, &TKabel::SAs, c);
  }
  {
    using S = TKabelWarmtepomp;
    using I = TCableItem<S>;
    auto c = CableItemColumns<S>();
    c.push_back({Vertaal("Aantal"), "", alBoth, [](I& i) { return Int(i.Item->Aantal); }});
    c.push_back({Vertaal("Soort"), "", alNone, [](I& i) {
                   std::string text;
                   GetHeatPumpKindText(i.Item->Soort, text);
                   return TextOrEmpty(text);
                 }});
    c.push_back({Vertaal("Woningtype"), "", alNone, [](I& i) {
                   std::string text;
                   GetDwellingTypeText(i.Item->Woningtype, text);
                   return TextOrEmpty(text);
                 }});
    c.push_back({Vertaal("Woonoppervlakte"), "m\u00b2", alBoth, [](I& i) { return Num(i.Item->Woonoppervlakte); }});
    c.push_back({Vertaal("Cos phi"), "", alBoth, [](I& i) { return Num(i.Item->Cosnom); }});
    c.push_back({Vertaal("Profiel"), "", alNone, [](I& i) { return NameOf(i.Item->Patroon); }});
    WriteCableItemSheet(run, "Kabelwarmtepompen", CountCableHeatPumps, &TKabel::Warmtepompen, c);
  }
  {
    using S = TKabelOV;
    using I = TCableItem<S>;
    auto c = CableItemColumns<S>();
    c.push_back({Vertaal("Aantal"), "", alBoth, [](I& i) { return Int(i.Item->Aantal); }});
    c.push_back({Vertaal("Type"), "", alNone, [](I& i) { return NameOf(i.Item->OVType); }});
    c.push_back({Vertaal("Fase(n)"), "", alNone, [](I& i) {
                   // The lamp type counts as connected between phases when its voltage is at least
                   // 0.8 times that of the cable's first node. At a node of 0.4 the limit is 0.32,
                   // so a type of 0.4 passes and one of 0.23 does not. Without a type or a first
                   // node the answer is false.
                   const bool betweenPhases = i.Item->OVType != nullptr && i.Cable->FirstKnoop != nullptr &&
                                              i.Item->OVType->Unom >= 0.8 * i.Cable->FirstKnoop->Unom;
                   std::string text;
                   PhaseSetText(i.Item->Fasen, betweenPhases, text);
                   return TextOrEmpty(text);
                 }});
    WriteCableItemSheet(run, "Kabel-OV's", CountCableOVs, &TKabel::OVs, c);
  }
  {
    using S = TKabelLaadpunt;
    using I = TCableItem<S>;
    auto c = CableItemColumns<S>();
    c.push_back({Vertaal("Aantal"), "", alBoth, [](I& i) { return Int(i.Item->Aantal); }});
    c.push_back({"P", PUnit(), alBoth, [](I& i) { return Power(i.Item->P); }});
    c.push_back({Vertaal("Profiel"), "", alNone, [](I& i) { return NameOf(i.Item->Patroon); }});
    WriteCableItemSheet(run, "Kabellaadpalen", CountCableChargePoints, &TKabel::Laadpunten, c);
  }
  {
    using S = TKabelKoken;
    using I = TCableItem<S>;
    auto c = CableItemColumns<S>();
    c.push_back({Vertaal("Aantal"), "", alBoth, [](I& i) { return Int(i.Item->Aantal); }});
    c.push_back({"P", PUnit(), alBoth, [](I& i) { return Power(i.Item->P); }});
    WriteCableItemSheet(run, "Kabelkokens", CountCableCookings, &TKabel::Kokens, c);
  }
  {
    using S = TKabelPV;
    using I = TCableItem<S>;
    auto c = CableItemColumns<S>();
    c.push_back({Vertaal("Aantal"), "", alBoth, [](I& i) { return Int(i.Item->Aantal); }});
    // The p is joined to the display unit, so that kW, for example, reads kWp.
    c.push_back({Vertaal("Pnom"), PUnit() + "p", alBoth, [](I& i) { return Power(i.Item->Pnom); }});
    c.push_back({Vertaal("Ori\u00ebntatie"), "\u00b0", alBoth, [](I& i) { return Num(i.Item->Orientatie); }});
    c.push_back({Vertaal("Helling"), "\u00b0", alBoth, [](I& i) { return Num(i.Item->Helling); }});
    c.push_back({Vertaal("Cos phi"), "", alBoth, [](I& i) { return Num(i.Item->Cosref); }});
    c.push_back({Vertaal("Fase(n)"), "", alNone, [](I& i) { return TextOrEmpty(CablePhaseText(i.Item->Fasen)); }});
    WriteCableItemSheet(run, "Kabel-PV's", CountCablePVs, &TKabel::PVs, c);
  }
}

// ---- Behaviours, growths, patterns, variants, scenarios ----

template <class T>
std::vector<T*> SharedRows(const std::vector<T*>& list, bool all, const std::vector<T*>& used) {
  // Rows keep the order of the network's list. Null and deleted objects are dropped in either
  // case; the used list is searched only when all is false, so callers that pass true may leave it
  // empty.
  std::vector<T*> rows;
  for (T* o : list)
    if (o != nullptr && !o->Deleted && (all || std::find(used.begin(), used.end(), o) != used.end())) rows.push_back(o);
  return rows;
}

// A sheet of shared objects: names in row 1 and, when units is set, units in row 2.
template <class T>
void WriteSharedSheet(TNetworkExportRun& run, const std::string& name, const std::vector<T*>& rows,
                      const TColumns<T>& columns, bool units, int32_t italicFrom, int32_t freezeRow, int32_t freezeCol,
                      const std::vector<std::pair<int32_t, int32_t>>& aligned) {
  if (rows.empty()) return;
  BeginExportWorksheet(run.Written, name);
  // The number of heading rows sets the size of the block, the first data row and the depth of the
  // heading alignment.
  const int32_t header = units ? 2 : 1;
  TExcelBlock block(static_cast<int32_t>(rows.size()) + header);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    block.SetText(1, static_cast<int32_t>(c) + 1, columns[c].Name);
    if (units && !columns[c].Unit.empty()) block.SetText(2, static_cast<int32_t>(c) + 1, columns[c].Unit);
  }
  // Starts at the last heading row and is raised before each object is written. After the loop it
  // is the last row in use, which the writing and fitting below rely on.
  int32_t row = header;
  for (T* o : rows) {
    ++row;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      TExcelValue v = columns[c].Value(*o);
      if (!v.IsEmpty()) block.Set(row, static_cast<int32_t>(c) + 1, std::move(v));
    }
  }
  const int32_t last = static_cast<int32_t>(columns.size());
  WriteExportBlock(block, row, last);
  BoldCells(1, 1, 1, last);
  // Without a unit row the italics are skipped, so sheets without units can pass 0 for italicFrom.
  if (units && italicFrom <= last) ItalicCells(2, italicFrom, 2, last);
  RightAlignCells(1, 1, 1, 1);
  // Each pair is a first and last column, aligned over all heading rows. The Align field of the
  // columns is not read in this procedure, so alignment must be given here.
  for (const auto& [first, lastAligned] : aligned) RightAlignCells(1, first, header, lastAligned);
  AutoFitCells(1, 1, row, last);
  FreezeAt(freezeRow, freezeCol);
}

void SharedObjectSheets(TNetworkExportRun& run) {
  // When not all objects are exported, the behaviours, growths and patterns are limited to those
  // in the run's used lists. These name what the exported rows refer to, so the sheets with those
  // rows have to come first.
  const bool all = run.Options.AllObjects;
  const TNetwerk& net = run.Network;
  {
    TColumns<TGedrag> c = {
        {Vertaal("Nummer"), "", alNone, [](TGedrag& g) { return Int(g.Nr); }},
        {Vertaal("Naam"), "", alNone, [](TGedrag& g) { return TextOrEmpty(g.Naam); }},
        {Vertaal("Const. P"), "%", alNone, [](TGedrag& g) { return Int(g.ConstP); }},
        {Vertaal("Const. Q"), "%", alNone, [](TGedrag& g) { return Int(g.ConstQ); }},
    };
    WriteSharedSheet(run, LowerCaseCapitalizeFirstLetter(GetLoadBehaviourPluralWord()),
                     SharedRows(net.GedragLijst, all, run.UsedBehaviours), c, true, 3, 3, 3, {{3, 4}});
  }
  {
    TColumns<TGroei> c = {
        {Vertaal("Nummer"), "", alNone, [](TGroei& g) { return Int(g.Nr); }},
        {Vertaal("Naam"), "", alNone, [](TGroei& g) { return TextOrEmpty(g.Naam); }},
        {Vertaal("Groeisoort"), "", alNone, [](TGroei& g) {
           // Only the two named kinds of growth have a word; any other leaves the cell empty.
           if (g.GroeiSoort == bgExponentieel) return Txt(Vertaal("exponentieel"));
           if (g.GroeiSoort == bgLineair) return Txt(Vertaal("lineair"));
           return TExcelValue();
         }},
        {Vertaal("Groei"), "%/" + Vertaal("jaar"), alNone, [](TGroei& g) { return Num(g.Groei[1]); }},
    };
    WriteSharedSheet(run, LowerCaseCapitalizeFirstLetter(GetLoadGrowthPluralWord()),
                     SharedRows(net.GroeiLijst, all, run.UsedGrowths), c, true, 4, 3, 3, {{4, 4}});
  }
  {
    TColumns<TPatroon> c = {
        {Vertaal("Nummer"), "", alNone, [](TPatroon& p) { return Int(p.Nr); }},
        {Vertaal("Naam"), "", alNone, [](TPatroon& p) { return TextOrEmpty(p.Naam); }},
        {Vertaal("Type"), "", alNone, [](TPatroon& p) { return p.PatroonType ? TextOrEmpty(p.PatroonType->Naam) : TExcelValue(); }},
        {Vertaal("Soort"), "", alNone, [](TPatroon& p) { return p.PatroonType ? Int(p.PatroonType->Soort) : TExcelValue(); }},
    };
    // The headings f1 to f250 are made for every pattern sheet, whatever the patterns hold. With
    // the four columns before them they end at column 254, the upper bound of the aligned range
    // below.
    for (int i = 1; i <= 250; ++i)
      c.push_back({"f" + std::to_string(i), "", alNone, [i](TPatroon& p) {
                     // The size of Soort, whatever its sign, is the number of factors: both 24 and
                     // -24 fill f1 to f24 and leave f25 onward empty. The test also keeps the
                     // index within that number before the array is read.
                     if (p.PatroonType == nullptr || i > std::abs(static_cast<int32_t>(p.PatroonType->Soort))) return TExcelValue();
                     return Num(p.PatroonType->f[i]);
                   }});
    WriteSharedSheet(run, LowerCaseCapitalizeFirstLetter(GetLoadPatternPluralWord()),
                     SharedRows(net.PatroonLijst, all, run.UsedPatterns), c, false, 0, 2, 5, {{4, 254}});
  }
  // Variants and scenarios share these columns. The argument serves only to carry the type, so the
  // callers pass a typed null pointer that is never dereferenced.
  const auto studyColumns = [](auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    return TColumns<T>{
        {Vertaal("Naam"), "", alNone, [](T& v) { return TextOrEmpty(v.Naam); }},
        {Vertaal("Omschrijving"), "", alNone, [](T& v) { return TextOrEmpty(v.Omschrijving); }},
        {"#" + Vertaal("Items"), "", alNone, [](T& v) { return Int(static_cast<int64_t>(v.Items.size())); }},
    };
  };
  // Passing true makes the list independent of the AllObjects option: each variant that is not
  // deleted gets a row, and likewise each scenario below.
  WriteSharedSheet(run, LowerCaseCapitalizeFirstLetter(GetVariantPluralWord()), SharedRows(net.VariantLijst, true, {}),
                   studyColumns(static_cast<TVariant*>(nullptr)), false, 0, 2, 1, {});
  WriteSharedSheet(run, LowerCaseCapitalizeFirstLetter(GetScenarioPluralWord()), SharedRows(net.ScenarioLijst, true, {}),
                   studyColumns(static_cast<TScenario*>(nullptr)), false, 0, 2, 1, {});
}

}  // namespace

// The order of these calls is the order of the worksheets, since each one begins its sheet as it
// runs.
void WriteSecondarySheets(TNetworkExportRun& run) {
  WriteLoadSwitches(run);
  WriteFuses(run);
  WriteCircuitBreakers(run);
  WriteFaultIndicators(run);
  WriteMeasuringFields(run);
}

// The work is done inside the unnamed namespace, which other source files cannot reach; this
// function and the next give it the names declared in the header.
void WriteCableObjectSheets(TNetworkExportRun& run) { CableObjectSheets(run); }
void WriteSharedObjectSheets(TNetworkExportRun& run) { SharedObjectSheets(run); }

// Texts that differ only in case are equivalent under this order, as neither is less than the
// other, so a set that uses it holds just one of them.
struct TCaseFreeLess {
  bool operator()(const std::string& a, const std::string& b) const { return CompareTextIgnoringCase(a, b) < 0; }
};

// The index of remarks: one column per remark name with every distinct value it takes
// among the exported objects. Values are gathered under the same case-free match as the
// names, so that every spelling of a name contributes its values to the one column.
void WriteRemarksSheet(TNetworkExportRun& run) {
  if (!run.Options.Bijzonderheden) return;
  const auto objects = run.Collect(true, AllElementKinds, AllBranchKinds, true, AllSecondaryKinds, true, true, true);
  // The largest value of size_t as limit means that the names are not cut off here, unlike the
  // remark columns of the object sheets, which pass 200.
  const auto names = ExportRemarkNames(objects, false, static_cast<std::size_t>(-1));
  if (names.empty()) return;
  BeginExportWorksheet(run.Written, Vertaal("Bijzonderheden"));
  // With the heading this makes a block of 4000 rows. The limit applies to each column separately.
  constexpr int32_t maxValues = 3999;
  TExcelBlock block(maxValues + 1);
  int32_t longest = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const int32_t col = static_cast<int32_t>(k) + 1;
    block.SetText(1, col, names[k]);
    // Sorted without regard to case; of two spellings of one value the first met stays.
    std::set<std::string, TCaseFreeLess> values;
    for (TKardonObject* o : objects) {
      // An object may have no list of particulars, and is then passed over.
      const TStringList* lines = GetObjectParticulars(o);
      if (lines == nullptr) continue;
      for (int i = 0; i < lines->Count(); ++i) {
        std::string name, value;
        // Only lines that split into a name and a non-empty value count; a bare name adds nothing
        // to its column.
        if (!SplitNameValue((*lines)[i], name, value) || value.empty()) continue;
        // The marker is stripped from the name before the comparison.
        if (CompareTextIgnoringCase(StripRemarkMarker(name), names[k]) == 0) values.insert(value);
      }
    }
    // If a name has 5000 different values, n is 3999 and the values last in the sorted order are
    // left out. Because n is never above the size of the set, the loop below needs no test for its
    // end.
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(values.size()), maxValues);
    int32_t i = 0;
    for (auto it = values.begin(); i < n; ++it, ++i) block.SetText(i + 2, col, *it);
    // The columns differ in length; the longest one decides how many rows are written, plus one
    // for the heading.
    longest = std::max(longest, n);
  }
  const int32_t last = static_cast<int32_t>(names.size());
  WriteExportBlock(block, longest + 1, last);
  BoldCells(1, 1, 1, last);
  AutoFitCells(1, 1, longest + 1, last);
  // There is no unit row on this sheet, so the values start at row 2.
  FreezeAt(2, 1);
}

}  // namespace netwerkwerkmap_detail

}  // namespace wexa
