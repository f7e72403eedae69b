// The results workbooks of the per-conductor load flow, touch-voltage safety, voltage
// stiffness and the per-conductor harmonics.
#include <algorithm>

#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/exchange/resultatenwerkmap.h"
#include "core/exchange/resultatenwerkmap_intern.h"
#include "core/fileformat/berekeningscodes.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/complex.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

using namespace resultatenwerkmap_detail;

// Both colour helpers fall back to a fixed value while ProgramOptions is null, so an export can
// still mark cells before the options exist.
uint32_t LowColour() { return ProgramOptions ? ProgramOptions->LaagKleur : 0xFF0000u; }
uint32_t HighColour() { return ProgramOptions ? ProgramOptions->HoogKleur : 0x0000FFu; }

// An unsaved network, one without a FileNaam, yields an empty name. Otherwise the name also
// depends on the moment of the call, because Now() goes into it, so two exports of one network may
// be named differently.
std::string ResultName(const TNetwerk& network, TBerekening kind) {
  return network.FileNaam.empty() ? std::string() : ResultWorkbookName(network.FileNaam, kind, Now());
}

// Builds the caption and unit pairs for TResultTable. Only the first translatedUpTo captions go
// through Vertaal; later captions and the units are taken literally. With {"Naam", "Unom", "h"}
// and 2, the first two are translated and "h" stays as it is.
std::vector<std::pair<std::string, std::string>> Captions(std::initializer_list<std::pair<const char*, const char*>> list,
                                                          int translatedUpTo) {
  std::vector<std::pair<std::string, std::string>> out;
  int i = 0;
  for (const auto& [caption, unit] : list)
    out.emplace_back(++i <= translatedUpTo ? Vertaal(caption) : std::string(caption), unit);
  return out;
}

// ---- Per-conductor load flow ----

void WriteLF9Nodes(const TNetwerk& net, const TExportFilter& filter) {
  // The sheet is activated first because the naming and table calls after it carry no sheet
  // number.
  ActivateExcelWorksheet(1);
  SetExcelWorksheetName(LowerCaseCapitalizeFirstLetter(GetNodePluralWord()));
  const auto list = CollectWithResults(net, filter, b9LF, true, 0, 0);
  // Ushow selects which entry of a TLF9Waarde is shown. It applies to the voltages here and on the
  // elements sheet, while the currents there and on the branches sheet use the fixed index 1.
  const int32_t u = net.LF9Result->Control.Ushow;
  const double umin = net.LF9Result->CalculationOptions.LS_Umin, umax = net.LF9Result->CalculationOptions.LS_Umax;
  auto caps = Captions({{"Naam", ""}, {"Unom", "V"}}, 2);
  // Pointers to members, so that one loop can fill the 28 voltage columns. The order has to stay
  // equal to that of names below, since entry k supplies both the caption and the values of column
  // k + 3: entry 5 is Uan, captioned UL1N, in column 8. A new voltage needs an entry in both
  // arrays and a higher loop limit.
  const TLF9Waarde TLF9KnoopResult::*fields[] = {
      &TLF9KnoopResult::Ua,    &TLF9KnoopResult::Ub,    &TLF9KnoopResult::Uc,    &TLF9KnoopResult::Un,
      &TLF9KnoopResult::Upe,   &TLF9KnoopResult::Uan,   &TLF9KnoopResult::Ubn,   &TLF9KnoopResult::Ucn,
      &TLF9KnoopResult::Uae,   &TLF9KnoopResult::Ube,   &TLF9KnoopResult::Uce,   &TLF9KnoopResult::Uab,
      &TLF9KnoopResult::Uac,   &TLF9KnoopResult::Ubc,   &TLF9KnoopResult::Uh1,   &TLF9KnoopResult::Uh2,
      &TLF9KnoopResult::Uh3,   &TLF9KnoopResult::Uh4,   &TLF9KnoopResult::Uh1n,  &TLF9KnoopResult::Uh2n,
      &TLF9KnoopResult::Uh3n,  &TLF9KnoopResult::Uh4n,  &TLF9KnoopResult::Uh1h2, &TLF9KnoopResult::Uh1h3,
      &TLF9KnoopResult::Uh1h4, &TLF9KnoopResult::Uh2h3, &TLF9KnoopResult::Uh2h4, &TLF9KnoopResult::Uh3h4};
  const char* names[] = {"UL1",  "UL2",  "UL3",  "UN",   "UPE",  "UL1N",  "UL2N",  "UL3N",  "UL1PE", "UL2PE",
                         "UL3PE", "UL1L2", "UL1L3", "UL2L3", "Uh1", "Uh2", "Uh3", "Uh4", "Uh1N", "Uh2N",
                         "Uh3N", "Uh4N", "Uh1h2", "Uh1h3", "Uh1h4", "Uh2h3", "Uh2h4", "Uh3h4"};
  for (const char* n : names) caps.emplace_back(n, "V");
  // Sized for the whole list, although nodes without a result are skipped below. Row advances only
  // for written nodes, so skipped ones leave spare rows at the bottom and no gaps in between.
  TResultTable t(static_cast<int32_t>(list.size()), caps);
  TCellColours colours;
  for (TKardonObject* o : list) {
    auto& n = static_cast<TKnooppunt&>(*o);
    if (n.LF9Result == nullptr) continue;
    const bool low = IsLowVoltageNode(&n), plain = IsPlainHouseConnectionNode(n);
    // Row starts at 2, the units row, so incrementing before use puts the first object in row 3.
    const int32_t row = ++t.Row;
    t.Block.Set(row, 1, TextValue(n.Naam));
    t.Block.Set(row, 2, NodeNominalVolts(n));
    for (int32_t k = 0; k < 28; ++k) {
      const int32_t col = k + 3;  // C .. AD
      // Breaking out is enough because the low-voltage columns are the last ones: everything from
      // column 17 onwards is left blank for other nodes.
      if (col >= 17 && !low) break;  // Q to AD only at low-voltage nodes
      const double v = GetComplexModulus(((*n.LF9Result).*fields[k])[u]);
      t.Block.Set(row, col, R(2, v));
      // Limits are tested only on the conductor-to-neutral voltages: columns 8 to 10 hold UL1N to
      // UL3N and 21 to 24 hold Uh1N to Uh4N. These numbers follow from the order of fields, so
      // they must move along when that order changes.
      const bool coloured = (col >= 8 && col <= 10) || (col >= 21 && col <= 24);
      if (coloured && !plain) {
        // The test uses the unrounded value, so a cell may be coloured although its two displayed
        // decimals equal the limit.
        if (IsUnderVoltage(v, umin)) colours.Add(row, col, LowColour());
        if (IsOverVoltage(v, umax)) colours.Add(row, col, HighColour());
      }
    }
  }
  // Column 30 is the last voltage column: two leading columns plus 28 voltages.
  FinishResultTable(t, 2, 2, 30, 1, 3, 3);
  colours.Apply();
}

void WriteLF9Branches(const TNetwerk& net, const TExportFilter& filter) {
  ActivateExcelWorksheet(2);
  SetExcelWorksheetName(Vertaal("Takken"));
  const auto list = CollectWithResults(net, filter, b9LF, false, 0, AllBranchKinds);
  // The column numbers used in the loop below are positions in this list, counted from 1.
  // Inserting a caption shifts them, including the 16 and 17 that are overwritten with translated
  // text and the last column given to FinishResultTable.
  TResultTable t(static_cast<int32_t>(list.size()),
                 Captions({{"Naam", ""},     {"Van", ""},      {"Naar", ""},     {"Soort", ""},    {"IL1,1", "A"},
                           {"IL2,1", "A"},   {"IL3,1", "A"},   {"IN,1", "A"},    {"IPE,1", "A"},   {"IL1,2", "A"},
                           {"IL2,2", "A"},   {"IL3,2", "A"},   {"IN,2", "A"},    {"IPE,2", "A"},   {"S", "kVA"},
                           {"Belastinggraad", "%"}, {"Pverlies", "W"}, {"Ih1,1", "A"}, {"Ih2,1", "A"}, {"Ih3,1", "A"},
                           {"Ih4,1", "A"},   {"Ih1,2", "A"},   {"Ih2,2", "A"},   {"Ih3,2", "A"},   {"Ih4,2", "A"}},
                          4));
  // Only "Belastinggraad" and "Pverlies" of the other captions are translated.
  t.Block.SetText(1, 16, Vertaal("Belastinggraad"));
  t.Block.SetText(1, 17, Vertaal("Pverlies"));
  TCellColours colours;
  for (TKardonObject* o : list) {
    auto& b = static_cast<TTak&>(*o);
    const TLF9TakResult* r = b.LF9Result;
    if (r == nullptr) continue;
    const uint8_t kind = GetBranchKindCode(&b);
    const int32_t row = ++t.Row;
    TExcelBlock& x = t.Block;
    // Writes the modulus of a complex current with one decimal, from index 1 whatever Ushow says.
    const auto I = [&](int32_t col, const TLF9Waarde& w) { x.Set(row, col, R(1, GetComplexModulus(w[1]))); };
    x.Set(row, 1, TextValue(b.Naam));
    if (b.FirstKnoop) x.Set(row, 2, TextValue(b.FirstKnoop->Naam));
    if (b.SecKnoop) x.Set(row, 3, TextValue(b.SecKnoop->Naam));
    x.Set(row, 4, TextValue(GetBranchKindWordOf(&b)));
    // Side 1 occupies columns 5 to 9 and side 2 columns 10 to 14. A conductor the branch does not
    // have leaves its cells blank, which keeps it distinguishable from a conductor carrying 0 A.
    if (HasBranchPhaseConductorData(b)) {
      I(5, r->I1a), I(6, r->I1b), I(7, r->I1c);
      I(10, r->I2a), I(11, r->I2b), I(12, r->I2c);
    }
    // The neutral is asked for per side, because a branch may have one at one end only; the phase
    // and earth tests cover both sides at once.
    if (HasBranchNeutralConductor(b, 1)) I(8, r->I1n);
    if (HasBranchNeutralConductor(b, 2)) I(13, r->I2n);
    if (HasBranchEarthConductorData(b)) I(9, r->I1pe), I(14, r->I2pe);
    // The S column is filled for the two transformer kinds only and stays blank for other
    // branches.
    if (kind == tkTrafo || kind == tkSpecialTrafo) x.Set(row, 15, R(0, r->S[1]));
    if (HasBranchLoading(b)) {
      x.Set(row, 16, R(0, r->Belastinggraad[1]));
      // The limit is 100.5 because the cell shows whole percents, so the colour agrees with the
      // number displayed: 100.4 shows 100 without colour and 100.6 shows 101 with colour. Exactly
      // 100.5 rounds to the even 100 and also stays uncoloured.
      if (r->Belastinggraad[1] > 100.5) colours.Add(row, 16, HighColour());
    }
    if (kind != tkLink) x.Set(row, 17, R(0, r->Pverlies));
    if (HasBranchExtraConductorData(b)) {
      I(18, r->I1h1), I(19, r->I1h2), I(20, r->I1h3), I(21, r->I1h4);
      I(22, r->I2h1), I(23, r->I2h2), I(24, r->I2h3), I(25, r->I2h4);
    }
  }
  FinishResultTable(t, 5, 5, 25, 4, 3, 5);
  colours.Apply();
}

void WriteLF9Elements(const TNetwerk& net, const TExportFilter& filter) {
  ActivateExcelWorksheet(3);
  SetExcelWorksheetName(Vertaal("Elementen"));
  const auto list = CollectWithResults(net, filter, b9LF, false, AllElementKinds, 0);
  const int32_t u = net.LF9Result->Control.Ushow;
  const double umin = net.LF9Result->CalculationOptions.LS_Umin, umax = net.LF9Result->CalculationOptions.LS_Umax;
  // Only the first three captions are translated here; the two words in columns 15 and 16 are
  // replaced by their translations right after.
  TResultTable t(static_cast<int32_t>(list.size()),
                 Captions({{"Naam", ""},  {"Aan", ""},   {"Soort", ""},  {"IL1", "A"}, {"IL2", "A"}, {"IL3", "A"},
                           {"IN", "A"},   {"IPE", "A"},  {"Ih1", "A"},   {"Ih2", "A"}, {"Ih3", "A"}, {"Ih4", "A"},
                           {"Ie", "A"},   {"S", "kVA"},  {"Belastinggraad", "%"}, {"Pverlies", "W"}, {"UL1N", "V"},
                           {"UL2N", "V"}, {"UL3N", "V"}, {"UN", "V"},    {"UPE", "V"}},
                          3));
  t.Block.SetText(1, 15, Vertaal("Belastinggraad"));
  t.Block.SetText(1, 16, Vertaal("Pverlies"));
  TCellColours colours;
  for (TKardonObject* o : list) {
    auto& e = static_cast<TElement&>(*o);
    const TLF9ElementResult* r = e.LF9Result;
    if (r == nullptr) continue;
    // Null for elements other than a TAansluiting. Those keep columns 8 to 13 and 16 to 21 blank,
    // since earth and extra conductor currents, losses and voltages are read from the house
    // connection branch below.
    const auto* a = dynamic_cast<const TAansluiting*>(&e);
    const int32_t row = ++t.Row;
    TExcelBlock& x = t.Block;
    // Takes a single complex number instead of a TLF9Waarde, because Ie has no index; for the
    // other currents the caller picks index 1.
    const auto I = [&](int32_t col, TComplex z) { x.Set(row, col, R(1, GetComplexModulus(z))); };
    x.Set(row, 1, TextValue(e.Naam));
    if (e.Knooppunt) x.Set(row, 2, TextValue(e.Knooppunt->Naam));
    x.Set(row, 3, TextValue(GetElementKindWordOf(&e)));
    I(4, r->Ia[1]), I(5, r->Ib[1]), I(6, r->Ic[1]), I(7, r->Inul[1]);
    // S is divided by 1000 to match the kVA of the units row: a modulus of 3460 becomes 3.46 and
    // is shown as 3.5.
    x.Set(row, 14, R(1, GetComplexModulus(r->S[1]) / 1000));
    if (HasElementKindLoading(e)) {
      x.Set(row, 15, R(0, r->Belastinggraad[1]));
      if (r->Belastinggraad[1] > 100.5) colours.Add(row, 15, HighColour());
    }
    if (a != nullptr) {
      if (HasHouseConnectionEarthConductorData(*a)) I(8, r->Ipe[1]);
      if (HasHouseConnectionExtraConductorData(*a)) I(9, r->Ih1[1]), I(10, r->Ih2[1]), I(11, r->Ih3[1]), I(12, r->Ih4[1]);
      // Ie is shown only when s_PEh_a is set; otherwise column 13 stays blank.
      if (a->s_PEh_a) I(13, r->Ie);
      // The loss is the sum of the cable loss, a single value, and the inverter loss at index 1,
      // rounded to whole watts.
      x.Set(row, 16, R(0, r->Pkabelverlies + r->Paccuinverterverlies[1]));
      // Uachter is optional. Without it columns 17 to 21 stay blank and no voltage limit is
      // tested.
      if (r->Uachter != nullptr) {
        const TLF9KnoopResult& ua = *r->Uachter;
        // In the order of the captions UL1N, UL2N, UL3N, UN and UPE. The limits below apply to the
        // first three only, because umin and umax make no sense for the neutral and earth
        // voltages.
        const TLF9Waarde* voltages[] = {&ua.Uan, &ua.Ubn, &ua.Ucn, &ua.Un, &ua.Upe};
        for (int32_t k = 0; k < 5; ++k) {
          const double v = GetComplexModulus((*voltages[k])[u]);
          x.Set(row, 17 + k, R(2, v));
          if (k < 3 && IsUnderVoltage(v, umin)) colours.Add(row, 17 + k, LowColour());
          if (k < 3 && IsOverVoltage(v, umax)) colours.Add(row, 17 + k, HighColour());
        }
      }
    }
  }
  FinishResultTable(t, 4, 4, 21, 3, 3, 4);
  colours.Apply();
}

void WriteLF9MainCables(const TNetwerk& net, const TExportFilter& filter) {
  ActivateExcelWorksheet(4);
  SetExcelWorksheetName(Vertaal("Hoofdkabels"));
  // Two cable lists go into the main cable list: this one is gathered without the export filter,
  // while exported holds only the cables that pass it and carry results.
  std::vector<TKardonObject*> all;
  CollectObjectsByPredicate(net, nullptr, 1, false, false, 0, 1u << tkKabel, false, 0, false, false, false, all);
  const auto exported = CollectWithResults(net, filter, b9LF, false, 0, 1u << tkKabel);
  TMainCableList mains;
  BuildMainCableList(exported, all, mains);
  // Frees the main cables on every way out of the function, exceptions included. It keeps a
  // reference to mains, so it must be declared after it: locals are destroyed in reverse order,
  // and the list then still exists when FreeMainCableList runs.
  struct TFree {
    TMainCableList& L;
    ~TFree() { FreeMainCableList(L); }
  } release{mains};
  TResultTable t(static_cast<int32_t>(mains.size()),
                 Captions({{"Naam", ""}, {"Van", ""}, {"Naar", ""}, {"Lengte", "m"}, {"Belastinggraad", "%"}}, 5));
  TCellColours colours;
  for (THoofdkabel* m : mains) {
    // Runs before the row is filled, because the loading read further down belongs to the results
    // of this main cable.
    UpdateMainCableResults(*m);
    const int32_t row = ++t.Row;
    t.Block.Set(row, 1, TextValue(m->Naam));
    if (m->FirstKnoop) t.Block.Set(row, 2, TextValue(m->FirstKnoop->Naam));
    if (m->SecKnoop) t.Block.Set(row, 3, TextValue(m->SecKnoop->Naam));
    // Whole metres with halves to even: 12.5 becomes 12 and 13.5 becomes 14.
    t.Block.Set(row, 4, RoundWhole(m->Lengte));
    // The loading of the upper bound, index 1 of -1..1.
    const double loading = m->Belastinggraad.size() > 2 ? m->Belastinggraad[2] : 0.0;
    // A main cable with fewer than three loading entries is shown as 0, not as a blank cell, and
    // gets no colour.
    t.Block.Set(row, 5, R(0, loading));
    if (loading > 100.5) colours.Add(row, 5, HighColour());
  }
  FinishResultTable(t, 4, 4, 5, 5, 3, 1);
  colours.Apply();
}

// Returns false after telling the user, so that a caller can pass the result on directly and still
// honour the rule that a failed export has been explained.
bool MissingResults(const std::string& what) {
  UI().MessageDlg(Vertaal("Er zijn geen resultaten van de") + " " + what + ".", TMsgDlgType::mtError, mbCancel);
  return false;
}

std::string KindWord(TBerekening kind) {
  std::string text;
  GetCalculationKindText(kind, text);
  return text;
}

// ---- Touch-voltage safety ----

void FillTouchColumns(TExcelBlock& x, int32_t row, const TWexaKnoopResult& r) {
  // Only the first situation is exported. Without one, columns 3 to 8 stay blank, while the
  // verdict and the columns after it are still filled from the node result.
  if (!r.Situaties.empty() && r.Situaties.front() != nullptr) {
    const TWexaSituatie& f = *r.Situaties.front();
    x.Set(row, 3, R(0, f.Ifout));
    x.Set(row, 4, R(0, f.Ufout));
    x.Set(row, 5, R(0, f.Umens));
    x.Set(row, 6, R(0, f.Imens));
    // Up to and including 10 s the time is a number; above that the cell holds the text "> 10", so
    // this column can mix numbers and text. The test precedes the rounding: 10.0002 gives the text
    // and not 10.000.
    if (f.PureTmax <= 10)
      x.Set(row, 7, R(3, f.PureTmax));
    else
      x.Set(row, 7, TExcelValue::Str("> 10"));
    // The switch-off time is written only when the situation has a BevObject; otherwise the cell
    // is blank and not a misleading 0.
    if (f.BevObject != nullptr) x.Set(row, 8, R(3, f.BevTuit));
  }
  x.Set(row, 9, TExcelValue::Str(Vertaal(r.Veilig ? "ja" : "nee")));
  // Zero or a negative value counts as no time and leaves the cell blank.
  if (r.Tvrij > 0) x.Set(row, 10, R(3, r.Tvrij));
  // Shows how many interruptions are safe out of the total: 3 of 4 reads "3 op 4" before
  // translation of the middle word. The test on the total avoids a "0 op 0".
  if (r.NOnderbreking > 0)
    x.Set(row, 11, TExcelValue::Str(std::to_string(r.NOnderbreekVeilig) + " " + Vertaal("op") + " " +
                                    std::to_string(r.NOnderbreking)));
}

// Shared by both touch-voltage sheets, which differ only in column 2: the nominal voltage for
// nodes, the connected node for house connections. The order has to match the fixed column numbers
// in FillTouchColumns.
std::vector<std::pair<std::string, std::string>> TouchCaptions(const char* second, const char* secondUnit,
                                                               bool interruptions) {
  std::vector<std::pair<std::string, std::string>> c = {
      {Vertaal("Naam"), ""},       {Vertaal(second), secondUnit}, {Vertaal("Ifout"), "A"}, {Vertaal("Ufout"), "V"},
      {Vertaal("Umens"), "V"},     {Vertaal("Imens"), "mA"},      {Vertaal("tmax"), "s"},  {Vertaal("tuit"), "s"},
      {Vertaal("Aanrakingsveilig"), ""}, {Vertaal("tvrij"), "s"}};
  // Column 11 is always part of the table, only with empty headings when interruptions were not
  // calculated. The width thus stays 11 and FillTouchColumns can address that column without
  // knowing the setting.
  c.emplace_back(interruptions ? Vertaal("Onderbreking") : std::string(), interruptions ? Vertaal("veilig") : std::string());
  return c;
}

// ---- Voltage stiffness ----

void FillStiffnessColumns(TExcelBlock& x, int32_t row, const TSpanningsVastheidKnoopResult& r, TSubBerekening sub) {
  // sbSVas belongs to both groups and fills every result column. sbSVa fills only 3 to 6 and 10,
  // sbSVs only 7 to 9 and 11 to 13, and another value leaves them all blank.
  const bool asym = sub == sbSVa || sub == sbSVas, sym = sub == sbSVs || sub == sbSVas;
  if (asym) {
    x.Set(row, 3, R(1, r.dUL1Nmax));
    x.Set(row, 4, R(1, r.dUL2Nmax));
    x.Set(row, 5, R(1, r.dUL3Nmax));
    x.Set(row, 6, R(1, r.UNmax));
    x.Set(row, 10, R(3, GetComplexModulus(r.Zcircuit)));
  }
  if (sym) {
    x.Set(row, 7, R(1, r.dUL1L2max));
    x.Set(row, 8, R(1, r.dUL1L3max));
    x.Set(row, 9, R(1, r.dUL2L3max));
    x.Set(row, 11, R(3, GetComplexModulus(r.ZL1)));
    x.Set(row, 12, R(3, GetComplexModulus(r.ZL2)));
    x.Set(row, 13, R(3, GetComplexModulus(r.ZL3)));
  }
}

// Thirteen columns in the order that FillStiffnessColumns addresses by number. The table keeps
// this full width for each sub-calculation, so unused groups show headings above blank cells.
std::vector<std::pair<std::string, std::string>> StiffnessCaptions(const char* second, const char* secondUnit) {
  return {{Vertaal("Naam"), ""},     {Vertaal(second), secondUnit}, {"dUL1N,max", "V"},        {"dUL2N,max", "V"},
          {"dUL3N,max", "V"},       {"UN,max", "V"},               {"dUL1L2,max", "V"},       {"dUL1L3,max", "V"},
          {"dUL2L3,max", "V"},      {Vertaal("Zcircuit"), "Ohm"},  {"ZL1", "Ohm"},            {"ZL2", "Ohm"},
          {"ZL3", "Ohm"}};
}

// ---- Harmonics ----

// Rows: one per object and active harmonic order from 2 to 100.
template <class R9>
int32_t ActiveOrders(const R9* r) {
  // The total of these counts sizes the harmonics tables, so the range 2 to 100 and the Active
  // test must stay equal to those of the writing loops. With orders 3, 5 and 7 active the result
  // is 3; a null result gives 0, just as the loops skip such an object.
  int32_t n = 0;
  if (r != nullptr)
    for (int h = 2; h <= 100; ++h) n += r->Active[h] ? 1 : 0;
  return n;
}

}  // namespace

bool ExportLF9ResultsToExcel(TNetwerk& network, const TSheet* sheet) {
  // Tested before a workbook is opened. It is also the precondition of the node and element
  // writers, which read LF9Result of the network without a test of their own.
  if (network.LF9Result == nullptr) return MissingResults(KindWord(b9LF));
  // One local copy of the options serves both the filter and RunExcelExport, so the two work from
  // the same settings.
  const TExportOptions options = CurrentExportOptions;
  const TExportFilter filter = MakeExportFilter(sheet, options);
  return RunExcelExport(network, options, ResultName(network, b9LF), [&]() {
    // The number of sheets must cover the highest index that the writers activate, here 4 for the
    // main cables.
    if (!OpenExcelWorkbook(std::string(ProductName), 4)) return false;
    WriteLF9Nodes(network, filter);
    WriteLF9Branches(network, filter);
    WriteLF9Elements(network, filter);
    WriteLF9MainCables(network, filter);
    // The writers leave the last sheet active; going back to the first makes the workbook start
    // with the nodes.
    ActivateExcelWorksheet(1);
    return true;
  });
}

bool ExportTouchVoltageResultsToExcel(TNetwerk& network, const TSheet* sheet) {
  const TExportOptions options = CurrentExportOptions;
  const TExportFilter filter = MakeExportFilter(sheet, options);
  // Without a network result the flag is false, so column 11 gets empty headings and the null
  // pointer is not followed.
  const bool interruptions = network.WexaResult != nullptr && network.WexaResult->CalculationOptions.AV_Onderbreking_Berekenen;
  return RunExcelExport(network, options, ResultName(network, bWexa), [&]() {
    if (!OpenExcelWorkbook(std::string(ProductName), 3)) return false;
    {
      ActivateExcelWorksheet(1);
      SetExcelWorksheetName(LowerCaseCapitalizeFirstLetter(GetNodePluralWord()));
      const auto list = CollectWithResults(network, filter, bWexa, true, 0, 0);
      TResultTable t(static_cast<int32_t>(list.size()), TouchCaptions("Unom", "V", interruptions));
      for (TKardonObject* o : list) {
        auto& n = static_cast<TKnooppunt&>(*o);
        // Having a result is not enough: the node's Storingen entry for this calculation must be
        // set as well.
        if (n.WexaResult == nullptr || !n.Storingen[bWexa]) continue;
        const int32_t row = ++t.Row;
        t.Block.Set(row, 1, TextValue(n.Naam));
        t.Block.Set(row, 2, NodeNominalVolts(n));
        FillTouchColumns(t.Block, row, *n.WexaResult);
      }
      FinishResultTable(t, 2, 2, 10, 1, 3, 3);
    }
    {
      ActivateExcelWorksheet(2);
      SetExcelWorksheetName(LowerCaseCapitalizeFirstLetter(GetElementKindPluralWord(ekAansluiting)));
      const auto list = CollectWithResults(network, filter, bWexa, false, 1u << ekAansluiting, 0);
      TResultTable t(static_cast<int32_t>(list.size()), TouchCaptions("Aan", "", interruptions));
      for (TKardonObject* o : list) {
        auto& a = static_cast<TAansluiting&>(*o);
        // A house connection gets one row at most. WexaVoorResult takes precedence, and
        // WexaAchterResult is used only when the first is absent.
        const TWexaKnoopResult* r = a.WexaVoorResult != nullptr ? a.WexaVoorResult : a.WexaAchterResult;
        if (r == nullptr) continue;
        const int32_t row = ++t.Row;
        t.Block.Set(row, 1, TextValue(a.Naam));
        if (a.Knooppunt) t.Block.Set(row, 2, TextValue(a.Knooppunt->Naam));
        FillTouchColumns(t.Block, row, *r);
      }
      // Italics and alignment start at column 3 here, against 2 for the nodes, because column 2
      // holds a node name instead of a voltage.
      FinishResultTable(t, 3, 3, 10, 2, 3, 3);
    }
    ActivateExcelWorksheet(1);
    return true;
  });
}

bool ExportStiffnessResultsToExcel(TNetwerk& network, const TSheet* sheet) {
  const TExportOptions options = CurrentExportOptions;
  const TExportFilter filter = MakeExportFilter(sheet, options);
  // Decides for both sheets which groups of columns are filled.
  const TSubBerekening sub = network.SVSubResultaat;
  return RunExcelExport(network, options, ResultName(network, bSV), [&]() {
    if (!OpenExcelWorkbook(std::string(ProductName), 2)) return false;
    {
      ActivateExcelWorksheet(1);
      SetExcelWorksheetName(LowerCaseCapitalizeFirstLetter(GetNodePluralWord()));
      const auto list = CollectWithResults(network, filter, bSV, true, 0, 0);
      TResultTable t(static_cast<int32_t>(list.size()), StiffnessCaptions("Unom", "V"));
      for (TKardonObject* o : list) {
        auto& n = static_cast<TKnooppunt&>(*o);
        if (!n.Storingen[bSV]) continue;
        const int32_t row = ++t.Row;
        t.Block.Set(row, 1, TextValue(n.Naam));
        t.Block.Set(row, 2, NodeNominalVolts(n));
        // A node without a stiffness result keeps its row with name and voltage, unlike on the
        // touch-voltage sheet, where it is skipped.
        if (n.SpanningsVastheidResult != nullptr) FillStiffnessColumns(t.Block, row, *n.SpanningsVastheidResult, sub);
      }
      FinishResultTable(t, 2, 2, 13, 1, 3, 3);
    }
    {
      ActivateExcelWorksheet(2);
      SetExcelWorksheetName(LowerCaseCapitalizeFirstLetter(GetElementKindPluralWord(ekAansluiting)));
      const auto list = CollectWithResults(network, filter, bSV, false, 1u << ekAansluiting, 0);
      TResultTable t(static_cast<int32_t>(list.size()), StiffnessCaptions("Aan", ""));
      for (TKardonObject* o : list) {
        auto& a = static_cast<TAansluiting&>(*o);
        // Every collected connection gets a row, so here the list size is exactly the number of
        // rows used.
        const int32_t row = ++t.Row;
        t.Block.Set(row, 1, TextValue(a.Naam));
        if (a.Knooppunt) t.Block.Set(row, 2, TextValue(a.Knooppunt->Naam));
        if (a.SpanningsVastheidResult != nullptr) FillStiffnessColumns(t.Block, row, *a.SpanningsVastheidResult, sub);
      }
      FinishResultTable(t, 3, 3, 13, 2, 3, 3);
    }
    ActivateExcelWorksheet(1);
    return true;
  });
}

bool ExportHarmonicResultsToExcel(TNetwerk& network, const TSheet* sheet) {
  const TExportOptions options = CurrentExportOptions;
  const TExportFilter filter = MakeExportFilter(sheet, options);
  return RunExcelExport(network, options, ResultName(network, b9H), [&]() {
    if (!OpenExcelWorkbook(std::string(ProductName), 3)) return false;
    // Every sheet is sized for the orders that are active, however many they are.
    {
      ActivateExcelWorksheet(1);
      SetExcelWorksheetName(Vertaal("Knooppunten"));
      const auto list = CollectWithResults(network, filter, b9H, true, 0, 0);
      int32_t rows = 0;
      // First pass: the rows are counted before the table is made, since an object takes one row
      // per active order. Two nodes with 3 and 4 active orders need 7 rows.
      for (TKardonObject* o : list) rows += ActiveOrders(static_cast<TKnooppunt*>(o)->H9Result);
      auto caps = Captions({{"Naam", ""}, {"Unom", "kV"}, {"h", ""}}, 2);
      for (const char* n : {"UL1L2", "UL1L3", "UL2L3", "UL1N", "UL2N", "UL3N", "Uh1N", "Uh2N", "Uh3N", "Uh4N", "UN", "UPE"})
        caps.emplace_back(n, "V");
      TResultTable t(rows, caps);
      for (TKardonObject* o : list) {
        auto& n = static_cast<TKnooppunt&>(*o);
        const TH9KnoopResult* r = n.H9Result;
        if (r == nullptr) continue;
        // Extra conductors count only at low-voltage nodes, as their voltages are written inside
        // the low-voltage part below.
        const bool low = IsLowVoltageNode(&n), extra = low && NodeHasExtraConductors(n);
        for (int h = 2; h <= 100; ++h) {
          if (!r->Active[h]) continue;
          const int32_t row = ++t.Row;
          TExcelBlock& x = t.Block;
          // Defined inside the loop because it uses the row and the order h of the current pass.
          const auto U = [&](int32_t col, const THarmSpectrum& s) { x.Set(row, col, R(2, GetComplexModulus(s[h]))); };
          x.Set(row, 1, TextValue(n.Naam));
          // The nominal voltage is written in kV as stored, without the conversion to volts that
          // the other workbooks apply through NodeNominalVolts.
          x.Set(row, 2, TExcelValue::Num(n.Unom));
          x.Set(row, 3, TExcelValue::Num(h));
          U(4, r->Uab), U(5, r->Uac), U(6, r->Ubc);
          if (low) {
            // UN and UPE go to columns 14 and 15, behind the four extra conductors, to follow the
            // captions. Columns 10 to 13 therefore stay blank when there are none.
            U(7, r->Uan), U(8, r->Ubn), U(9, r->Ucn), U(14, r->Un), U(15, r->Upe);
            if (extra) U(10, r->Uh1n), U(11, r->Uh2n), U(12, r->Uh3n), U(13, r->Uh4n);
          }
        }
      }
      FinishResultTable(t, 2, 2, 15, 2, 3, 4);
    }
    {
      ActivateExcelWorksheet(2);
      SetExcelWorksheetName(Vertaal("Takken"));
      const auto list = CollectWithResults(network, filter, b9H, false, 0, AllBranchKinds);
      int32_t rows = 0;
      for (TKardonObject* o : list) rows += ActiveOrders(static_cast<TTak*>(o)->H9Result);
      auto caps = Captions({{"Naam", ""}, {"Van", ""}, {"Naar", ""}, {"Soort", ""}, {"h", ""}}, 4);
      for (const char* n : {"IL1,1", "IL2,1", "IL3,1", "IN,1", "IPE,1", "Ih1,1", "Ih2,1", "Ih3,1", "Ih4,1", "IL1,2",
                            "IL2,2", "IL3,2", "IN,2", "IPE,2", "Ih1,2", "Ih2,2", "Ih3,2", "Ih4,2"})
        caps.emplace_back(n, "A");
      TResultTable t(rows, caps);
      for (TKardonObject* o : list) {
        auto& b = static_cast<TTak&>(*o);
        const TH9TakResult* r = b.H9Result;
        if (r == nullptr) continue;
        // These properties do not depend on the order, so they are determined once per branch and
        // reused for its rows.
        const bool phase = HasBranchPhaseConductorData(b), n1 = HasBranchNeutralConductor(b, 1),
                   n2 = HasBranchNeutralConductor(b, 2), pe = HasBranchEarthConductorData(b),
                   extra = HasBranchExtraConductorData(b);
        for (int h = 2; h <= 100; ++h) {
          if (!r->Active[h]) continue;
          const int32_t row = ++t.Row;
          TExcelBlock& x = t.Block;
          const auto I = [&](int32_t col, const THarmSpectrum& s) { x.Set(row, col, R(1, GetComplexModulus(s[h]))); };
          x.Set(row, 1, TextValue(b.Naam));
          if (b.FirstKnoop) x.Set(row, 2, TextValue(b.FirstKnoop->Naam));
          if (b.SecKnoop) x.Set(row, 3, TextValue(b.SecKnoop->Naam));
          x.Set(row, 4, TextValue(GetBranchKindWordOf(&b)));
          x.Set(row, 5, TExcelValue::Num(h));
          // Side 2 lies nine columns to the right of side 1: I1a in 6 and I2a in 15, I1n in 9 and
          // I2n in 18.
          if (phase) I(6, r->I1a), I(7, r->I1b), I(8, r->I1c), I(15, r->I2a), I(16, r->I2b), I(17, r->I2c);
          if (n1) I(9, r->I1n);
          if (n2) I(18, r->I2n);
          if (pe) I(10, r->I1pe), I(19, r->I2pe);
          if (extra) {
            I(11, r->I1h1), I(12, r->I1h2), I(13, r->I1h3), I(14, r->I1h4);
            I(20, r->I2h1), I(21, r->I2h2), I(22, r->I2h3), I(23, r->I2h4);
          }
        }
      }
      FinishResultTable(t, 5, 5, 23, 4, 3, 6);
    }
    {
      ActivateExcelWorksheet(3);
      SetExcelWorksheetName(Vertaal("Elementen"));
      const auto list = CollectWithResults(network, filter, b9H, false, AllElementKinds, 0);
      int32_t rows = 0;
      for (TKardonObject* o : list) rows += ActiveOrders(static_cast<TElement*>(o)->H9Result);
      auto caps = Captions({{"Naam", ""}, {"Aan", ""}, {"Soort", ""}, {"h", ""}}, 3);
      for (const char* n : {"IL1", "IL2", "IL3", "IN", "IPE", "Ih1", "Ih2", "Ih3", "Ih4"}) caps.emplace_back(n, "A");
      TResultTable t(rows, caps);
      for (TKardonObject* o : list) {
        auto& e = static_cast<TElement&>(*o);
        const TH9ElementResult* r = e.H9Result;
        if (r == nullptr) continue;
        // As in the load flow, only house connections can supply the earth and extra conductor
        // currents; for other elements columns 9 to 13 stay blank.
        const auto* a = dynamic_cast<const TAansluiting*>(&e);
        for (int h = 2; h <= 100; ++h) {
          if (!r->Active[h]) continue;
          const int32_t row = ++t.Row;
          TExcelBlock& x = t.Block;
          const auto I = [&](int32_t col, const THarmSpectrum& s) { x.Set(row, col, R(1, GetComplexModulus(s[h]))); };
          x.Set(row, 1, TextValue(e.Naam));
          if (e.Knooppunt) x.Set(row, 2, TextValue(e.Knooppunt->Naam));
          x.Set(row, 3, TextValue(GetElementKindWordOf(&e)));
          x.Set(row, 4, TExcelValue::Num(h));
          I(5, r->Ia), I(6, r->Ib), I(7, r->Ic), I(8, r->Inul);
          if (a != nullptr && HasHouseConnectionEarthConductorData(*a)) I(9, r->Ipe);
          if (a != nullptr && HasHouseConnectionExtraConductorData(*a)) I(10, r->Ih1), I(11, r->Ih2), I(12, r->Ih3), I(13, r->Ih4);
        }
      }
      // Column 13 is the last of the nine current columns that follow the four leading ones. The
      // freeze point in column 5 lies just behind the order, so name, node, kind and order stay in
      // view while scrolling sideways.
      FinishResultTable(t, 4, 4, 13, 3, 3, 5);
    }
    ActivateExcelWorksheet(1);
    return true;
  });
}

}  // namespace wexa
