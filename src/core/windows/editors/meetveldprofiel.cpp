/*
 * Turns a measuring field's files into one chart and, on request, into pattern types for a
 * workbook. The button handler calls MaakMeetveldGrafiek, which fills in the variables in the file
 * names, reads the usable files in one call and counts the units of the series it got. Those
 * counts decide whether calculated voltages or currents join the chart, and in which unit, so the
 * calculated part has to come after the reading. The results gather in one TMeetveldGrafiek, which
 * is only appended to apart from its title; its Patroontypen then go to ExportPatroontypen.
 */
#include "core/windows/editors/meetveldprofiel.h"

#include <span>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/calc/meetreeksen.h"
#include "core/calc/profielpatroon.h"
#include "core/exchange/excelautomatie.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/windows/editors/frbijzonderheden.h"
#include "core/windows/editors/schakeldialogen.h"
#include "platform/envfile.h"
#include "platform/utf8.h"
#include "platform/errors.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

// Defined here and not in the header, where TProfiel and TPatroonType are only declared: deleting
// through the unique_ptr members needs the complete types.
TMeetveldGrafiek::TMeetveldGrafiek() = default;
TMeetveldGrafiek::~TMeetveldGrafiek() = default;

namespace {

// The number of measured series per unit; a series in another unit counts nowhere.
struct TEenheden {
  int32_t kV = 0, V = 0, A = 0;
};

// The calculated maximum, then minimum, at each calculated step that has a real date.
void AddBerekend(const TNetwerk& n, std::span<const float> max, std::span<const float> min,
                 const std::string& grootheid, const std::string& eenheid, double deler, TMeetveldGrafiek& uit) {
  const TLSNetwerkResult& r = *n.LSResult;
  const std::vector<double>& tijden = r.Control.ProfielTijden;
  for (const auto& [waarden, naam] : {std::pair{&max, "max"}, {&min, "min"}}) {
    auto p = std::make_unique<TProfiel>();
    p->Naam = Vertaal("Netbelasting") + ", " + grootheid + naam;
    p->Grootheid = grootheid;
    p->Eenheid = eenheid;
    // The shortest of the three bounds the index: with 96 steps, 96 times and 90 values only the
    // first 90 are looked at.
    const size_t stappen = std::min({r.Berekend.size(), tijden.size(), waarden->size()});
    for (size_t i = 0; i < stappen; ++i)
      if (r.Berekend[i] && tijden[i] > 1000) {
        p->t.push_back(tijden[i]);
        // With deler 1000 a value of 10500 becomes 10.5. t and f grow together, so a skipped step
        // leaves both the same length.
        p->f.push_back((*waarden)[i] / deler);
      }
    if (!p->t.empty()) uit.Profielen.push_back(std::move(p));
  }
}

void AddBerekendeResultaten(const TNetwerk& n, const TMeetveld& veld, const TEenheden& e, TMeetveldGrafiek& uit) {
  const TKardonObject* o = veld.KardonObject;
  if (!o || !o->Resultaten.Contains(bLS) || !n.LSResult || n.LSSubResultaat != sbLSprofiel) return;
  const auto spanningen = [&](std::span<const float> max, std::span<const float> min) {
    if (e.V + e.kV == 0) return;
    // The unit most measured voltages use wins, a tie going to V: two kV series and one V give kV,
    // one of each gives V.
    const bool kv = e.V < e.kV;
    AddBerekend(n, max, min, "U", kv ? "kV" : "V", kv ? 1000.0 : 1.0, uit);
  };
  const auto stromen = [&](std::span<const float> max, std::span<const float> min) {
    if (e.A > 0) AddBerekend(n, max, min, "I", "A", 1.0, uit);
  };
  // The casts rely on the kind code. A node gives voltages, a branch or element currents, and a
  // missing result adds nothing.
  switch (GetObjectKindCode(o)) {
    case okKnooppunt:
      if (const TLSKnoopResult* r = static_cast<const TKnooppunt*>(o)->LSResult) spanningen(r->Umax, r->Umin);
      break;
    case okTak:
      if (const TLSTakResult* r = static_cast<const TTak*>(o)->LSResult) {
        if (veld.Zijde == 1) stromen(r->I1max, r->I1min);
        else if (veld.Zijde == 2) stromen(r->I2max, r->I2min);
      }
      break;
    case okElement:
      if (const TLSElementResult* r = static_cast<const TElement*>(o)->LSResult; r && veld.Zijde == 1)
        stromen(r->Imax, r->Imin);
      break;
    default: break;
  }
}

}  // namespace

void MakePatroontypen(const TProfiel& profiel, std::vector<std::unique_ptr<TPatroonType>>& lijst) {
  for (const int16_t soort : MeetveldPatroonSoorten) {
    auto t = std::make_unique<TPatroonType>();
    t->Soort = soort;
    ProfileToPattern(profiel, *t);
    // Seven types of one name would be one type to the type library, which keeps only the
    // first of a name: each carries its resolution, within the 30 characters of a name.
    const std::string soortTekst = " " + std::to_string(-soort);
    // For -24 the suffix is a space and "24", three characters, so the name is cut to 27; for -288
    // it is cut to 26. The suffix is plain ASCII, so its size in bytes is also its length in
    // characters.
    t->Naam = Utf8Left(t->Naam, 30 - soortTekst.size()) + soortTekst;
    lijst.push_back(std::move(t));
  }
}

void MaakMeetveldGrafiek(const TNetwerk& n, const TMeetveld& veld,
                         const std::vector<std::array<std::string, 2>>& bestanden, bool patroontypen,
                         TMeetveldGrafiek& uit) {
  uit.Titel = Vertaal("Metingen");
  if (!IsBlankText(veld.Naam)) uit.Titel += " " + Vertaal("bij") + " " + veld.Naam;
  std::vector<std::string> namen, kolommen;
  for (const auto& [bestand, kolom] : bestanden) {
    // A row without a file name or without columns is passed over without a message.
    if (bestand.empty() || kolom.empty()) continue;
    const std::string naam = VervangVariabelen(bestand, &n.Variabelen, ProgramOptions ? &ProgramOptions->Variabelen : nullptr);
    // A name that came from variables may point anywhere: only a regular file is read.
    std::error_code fout;
    // With the error code this call does not throw; a status that cannot be determined is neither
    // not_found nor regular and ends up under the second message.
    const auto soort = std::filesystem::status(PathFromUtf8(naam), fout).type();
    if (soort == std::filesystem::file_type::not_found) {
      uit.Meldingen.Add(naam + ": " + Vertaal("bestand niet gevonden"));
      continue;
    }
    if (soort != std::filesystem::file_type::regular) {
      uit.Meldingen.Add(naam + ": " + Vertaal("geen bestand"));
      continue;
    }
    // Both lists grow together, so one index gives a file and its columns.
    namen.push_back(naam);
    kolommen.push_back(kolom);
  }
  std::vector<std::unique_ptr<TProfiel>> gelezen;
  TStringList fouten, meldingen;
  if (!namen.empty()) ReadMeasuringFieldSeries(namen, kolommen, gelezen, fouten, meldingen);
  uit.Meldingen.AddStrings(meldingen);
  uit.Meldingen.AddStrings(fouten);
  TEenheden e;
  for (std::unique_ptr<TProfiel>& p : gelezen) {
    if (p->Eenheid == "kV") ++e.kV;
    else if (p->Eenheid == "V") ++e.V;
    else if (p->Eenheid == "A") ++e.A;
    // Made before the move, which leaves p empty.
    if (patroontypen) MakePatroontypen(*p, uit.Patroontypen);
    uit.Profielen.push_back(std::move(p));
  }
  AddBerekendeResultaten(n, veld, e, uit);
}

void ExportPatroontypen(const std::vector<std::unique_ptr<TPatroonType>>& lijst, const std::string& bestand) {
  int32_t breed = 0;
  for (const auto& t : lijst) breed = std::max(breed, std::abs(static_cast<int32_t>(t->Soort)));
  // One series gives seven types, the widest of 288 values: 8 rows with the heading and 290
  // columns with name and sort.
  const int32_t rijen = static_cast<int32_t>(lijst.size()) + 1, kolommen = breed + 2;
  if (!OpenExcelWorkbook("", 0)) return;
  try {
    ActivateExcelWorksheet(1);
    SetExcelWorksheetName("Profile");
    TExcelBlock blok(rijen, kolommen);
    blok.SetText(1, 1, "Name");
    blok.SetText(1, 2, "Sort");
    for (int32_t i = 1; i <= breed; ++i) blok.SetText(1, i + 2, "f" + std::to_string(i));
    for (int32_t r = 0; r + 1 < rijen; ++r) {
      const TPatroonType& t = *lijst[static_cast<size_t>(r)];
      // The name as text, whatever it starts with: never a formula.
      blok.SetText(r + 2, 1, t.Naam);
      blok.SetNumber(r + 2, 2, t.Soort);
      // f is read from index 1. A type of 24 values fills columns 3 to 26, and the cells beyond
      // are left unset.
      for (int32_t i = 1; i <= std::abs(static_cast<int32_t>(t.Soort)); ++i)
        blok.SetNumber(r + 2, i + 2, RoundToSignificantDigits(3, t.f[i]));
    }
    SetExcelRangeValue(blok, "A1", GetExcelCellName(rijen, kolommen));
    SetExcelRangeBold("A1", GetExcelCellName(1, kolommen));
    SetExcelRangeAlignment("B1", GetExcelCellName(2, kolommen), 3);
    AutoFitExcelColumns("A1", "A" + std::to_string(rijen));
    FreezeExcelPanes("B2");
    SaveExcelWorkbookAs(bestand);
  } catch (...) {
    // The half-made workbook is dropped before the caller gets the exception.
    DiscardExcelWorkbook();
    throw;
  }
  DisconnectExcel();
}

}  // namespace wexa

namespace wexa {

void TMeetveldDialoog::ProfielGrafiekButtonClick(bool metPatroontype, TMeetveldGrafiek& uit) {
  {
    // The busy state ends with this block, before a message box or file choice appears.
    TBusyScope bezig;
    MaakMeetveldGrafiek(*W.ThisNetwerk, *W.Edit, Bestanden, metPatroontype, uit);
  }
  if (uit.Meldingen.Count() > 0)
    UI().MessageDlg(Vertaal("Niet gelezen:") + "\n" + uit.Meldingen.Text(), TMsgDlgType::mtWarning, mbCancel);
  if (!metPatroontype) return;
  TFileChoice keuze;
  keuze.Title = Vertaal("Profieltypen opslaan");
  keuze.Filter = Vertaal("Excel-werkboek") + " (*.xlsx)|*.xlsx";
  keuze.DefaultExt = "xlsx";
  keuze.FileName = "Profile.xlsx";
  keuze.MustExist = false;
  std::string bestand;
  // Cancelling only skips the workbook: the chart is already complete in uit.
  if (!UI().ChooseSaveFile(keuze, bestand)) return;
  try {
    TBusyScope bezig;
    ExportPatroontypen(uit.Patroontypen, bestand);
  } catch (const std::exception& e) {
    UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbCancel);
  }
}

}  // namespace wexa
