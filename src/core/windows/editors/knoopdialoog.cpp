/*
 * Moves a node's data between the working copy W.Edit and the dialog's controls, and builds the
 * map and panorama links. SetUp makes the copy, FormShow fills the controls from it, the click and
 * exit handlers keep the controls consistent, and OkButtonClick reads them back and ends in
 * RondAf. While FormShow runs, SettingUp keeps the handlers from warning or applying a preset.
 * What was shown for the coupling boxes and bays is remembered, so that OK can leave untouched
 * values exactly as stored. The connections drawing shares the program-wide lists that SetUp
 * fills.
 */
#include "core/windows/editors/knoopdialoog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/engineering/geo.h"
#include "core/model/invoergrenzen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/windows/editors/frbelasting.h"
#include "core/windows/editors/frtak.h"
#include "core/windows/editors/poorten.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A number with a point and a fixed number of decimals, whatever the locale.
std::string MetPunt(double x, int decimalen) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimalen);
  return std::string(buf, r.ptr);
}

// OK evens out the size of these symbols.
bool IsLijnSymbool(int32_t s) { return s == ksVerticaal || s == ksHorizontaal; }

}  // namespace

// The position in this list is the symbol's number: FormShow selects by it and OK casts the chosen
// index back, so an entry put in the middle would shift the stored symbols after it.
const std::vector<std::string>& KnooppuntSymboolNamen() {
  static const std::vector<std::string> namen = {
      "verticale lijn",   "horizontale lijn", "dichte cirkel",   "open cirkel",       "half open cirkel",
      "dicht vierkant",   "open vierkant",    "half open vierkant", "dichte driehoek", "open driehoek",
      "dichte ruit",      "open ruit",        "dichte rechthoek", "open rechthoek",   "half open rechthoek"};
  return namen;
}

TWebAdres KaartAdres(double x, double y, const std::string& naam) {
  double lat = 0, lon = 0;
  ConvertGeoPointToWGS84(lat, lon, x, y);
  // Latitude goes first, as in "52.100000,5.200000 (Kast 1)" for a node named Kast 1.
  std::string q = MetPunt(lat, 6) + "," + MetPunt(lon, 6);
  if (!IsBlankText(naam)) q += " (" + naam + ")";
  return {"http", KaartAdressen().KaartHost, "/maps", {{"q", q}}};
}

// On false adres is left as it was. The query gives x, y and the code of the RD system, for
// instance "155000.00;463000.00;EPSG:28992".
bool PanoramaAdres(double x, double y, TWebAdres& adres) {
  if (!IsValidRDCoordinate(x, y) || KaartAdressen().PanoramaHost.empty()) return false;
  adres = {"https", KaartAdressen().PanoramaHost, "/streetsmart",
           {{"q", MetPunt(x, 2) + ";" + MetPunt(y, 2) + ";EPSG:28992"}}};
  return true;
}

void OpenKaartAdres(double x, double y, const std::string& naam) {
  if (EditorPoorten().OpenWebAdres) EditorPoorten().OpenWebAdres(KaartAdres(x, y, naam));
}

void OpenPanoramaAdres(double x, double y) {
  TWebAdres adres;
  if (!PanoramaAdres(x, y, adres)) {
    // PanoramaAdres fails for two reasons; only the missing host is reported, a position outside
    // RD ends without a message.
    if (IsValidRDCoordinate(x, y))
      UI().MessageDlg(Vertaal("Het adres van de panoramaviewer is niet ingesteld."), TMsgDlgType::mtInformation, mbOK);
    return;
  }
  if (EditorPoorten().OpenWebAdres) EditorPoorten().OpenWebAdres(adres);
}

TKnoopDialoog::TKnoopDialoog() {
  // The same lengths are applied again with TakeLeftChars at OK; change them together.
  Naam.MaxLengte = 25;
  ShortNaam.MaxLengte = 15;
  ID.MaxLengte = 25;
  for (const std::string& s : KnooppuntSymboolNamen()) Symbool.Voeg(Vertaal(s));
  // The voltage is shown and typed in volts; the others as stored.
  tabel_.Getallen = {
      {&Ra, "Ra", 0, 1000, TEenheid::Gelijk, [this] { return W.Edit->Ra; }, [this](double v) { W.Edit->Ra = v; }},
      {&G, "Gelijktijdigheid", 0, 1, TEenheid::Gelijk, [this] { return W.Edit->G; },
       [this](double v) { W.Edit->G = v; }},
      {&GX, "X", -GeoCoordinaatGrens, GeoCoordinaatGrens, TEenheid::Gelijk, [this] { return W.Edit->GX; },
       [this](double v) { W.Edit->GX = v; }},
      {&GY, "Y", -GeoCoordinaatGrens, GeoCoordinaatGrens, TEenheid::Gelijk, [this] { return W.Edit->GY; },
       [this](double v) { W.Edit->GY = v; }},
      {&Faalfrequentie, "Faalfrequentie", 0, 1000, TEenheid::Gelijk, [this] { return W.Edit->Faalfrequentie; },
       [this](double v) { W.Edit->Faalfrequentie = v; }},
  };
  // Kept out of the table because it needs converting between stored and shown value, and is
  // written back only when typed.
  Unom.Zet("Unom", 0, 100000);
}

void TKnoopDialoog::SetUp(TKnooppunt& knoop, TKnooppuntPresentatie* p, TNetwerk& netwerk, bool editable,
                          bool rzEnabled) {
  // Has to come first: the next line already uses W.Edit.
  W.Setup(knoop, p, netwerk, editable);
  TKnooppuntSoort::Leen(knoop, *W.Edit);
  // Built from the node itself, not the working copy, because its address is what SchrijfTerug
  // later compares the entries with.
  KnooppuntConnecties().Bouw(knoop);
  Cyclorama.Zichtbaar = rzEnabled;
}

bool TKnoopDialoog::LaagspanningIngevoerd() const {
  if (Trim(Unom.Tekst) == "0") return true;
  double v = 0;
  Unom.Status(v);
  // The entry is a phase voltage in volts, so the limit of 1 kV between phases lies at about 577:
  // 230 counts as low voltage, 10000 does not.
  return v / 1000 < 1 / Wortel3;
}

void TKnoopDialoog::FormShow() {
  SettingUp = true;
  TKnooppunt& k = *W.Edit;
  Naam.Tekst = k.Naam;
  ShortNaam.Tekst = k.ShortNaam;
  ID.Tekst = k.ID;
  // Unom is stored in kV between phases. Below 1 kV it is shown as phase volts, so 0.4 appears as
  // 231; from 1 kV up it is only scaled, so 10 appears as 10000.
  Unom.Schrijf(k.Unom < 1 ? std::round(k.Unom * 1000 / Wortel3) : k.Unom * 1000);
  // A node being made is not in the network yet: its voltage is the one it was given.
  const auto& knopen = W.ThisNetwerk->KnoopLijst;
  // An existing node gets an empty string here, which keeps the label beside the voltage hidden.
  unomVooringevuld_ = std::find(knopen.begin(), knopen.end(), W.This) == knopen.end() ? Unom.Tekst : std::string();
  UnomVooringevuld.Tekst = Vertaal("vooringevuld");
  // The branches that tie the node's voltage to their other end lock it.
  Unom.Actief = true;
  for (const std::vector<TTak*>* lijst : {&k.FirstTakken, &k.SecTakken})
    for (const TTak* t : *lijst) {
      const uint8_t soort = t ? GetBranchKindCode(t) : 0;
      if (t && !IsBranchDeleted(t) && (soort == tkVerbinding || soort == tkKabel || soort == tkSmoorSpoel || soort == tkLink))
        Unom.Actief = false;
    }
  s_na.Aan = k.s_N_PE;
  s_aa.Aan = k.s_PE_a;
  tabel_.Toon();
  // The stored number is the phase, counted from 1: k_H2 = 3 ticks Matrix[1][2]. Any other number
  // than 1 to 3 leaves the row blank.
  const int8_t koppel[4] = {k.k_H1, k.k_H2, k.k_H3, k.k_H4};
  for (size_t n = 0; n < 4; ++n)
    for (size_t m = 0; m < 3; ++m) matrixGetoond_[n][m] = Matrix[n][m].Aan = koppel[n] == static_cast<int8_t>(m + 1);
  const bool h[4] = {k.s_H1, k.s_H2, k.s_H3, k.s_H4};
  for (size_t n = 0; n < 4; ++n) sH[n].Aan = h[n];
  Velden.clear();
  for (size_t i = 0; i < k.Velden.size(); ++i) Velden += (i ? "\n" : "") + k.Velden[i].Naam;
  veldenGetoond_ = Velden;

  // The earthing configuration: a node waiting for one ("?") takes the first preset it equals.
  const TOptions* o = ProgramOptions;
  // Presets are numbered 1 to 5. One without a name never matches, and without program options
  // nothing does, which is why o may be used once this returned true.
  auto gelijk = [&](int32_t n) {
    return o && !o->Wexa_DefaultKnooppuntSetNaam[n].empty() && o->Wexa_DefaultKnooppuntS_na[n] == k.s_N_PE &&
           o->Wexa_DefaultKnooppuntS_aa[n] == k.s_PE_a && o->Wexa_DefaultKnooppuntRa[n] == k.Ra;
  };
  if (k.Aardingsconfiguratie == "?") {
    k.Aardingsconfiguratie.clear();
    for (int32_t n = 1; n <= 5; ++n)
      if (gelijk(n)) {
        k.Aardingsconfiguratie = o->Wexa_DefaultKnooppuntSetNaam[n];
        break;
      }
  }
  // ConfiguratieArraytje runs parallel to the items of Configuratie: 0 for own settings, 1 to 5
  // for a preset, -1 for a stored name that fits no preset. Each Voeg needs its push_back, or the
  // click handler would apply the wrong preset.
  Configuratie.Leeg();
  ConfiguratieArraytje.clear();
  Configuratie.Voeg(Vertaal("Eigen"));
  ConfiguratieArraytje.push_back(0);
  Configuratie.Kies(0);
  for (int32_t n = 1; o && n <= 5; ++n) {
    // Skipping unnamed presets makes item index and preset number differ: with only 1 and 3 named,
    // item 2 stands for preset 3.
    if (o->Wexa_DefaultKnooppuntSetNaam[n].empty()) continue;
    const int32_t i = Configuratie.Voeg(o->Wexa_DefaultKnooppuntSetNaam[n]);
    ConfiguratieArraytje.push_back(n);
    if (gelijk(n) && o->Wexa_DefaultKnooppuntSetNaam[n] == k.Aardingsconfiguratie) Configuratie.Kies(i);
  }
  // A name whose preset is gone or no longer has the node's values becomes an item of its own, so
  // that OK stores it again instead of clearing it.
  if (Configuratie.Index == 0 && !k.Aardingsconfiguratie.empty()) {
    Configuratie.Kies(Configuratie.Voeg(k.Aardingsconfiguratie));
    ConfiguratieArraytje.push_back(-1);
  }
  ConfiguratieRadioGroupClick();

  // The presentation.
  if (W.ThisPresentatie) {
    Symbool.Kies(W.EditPresentatie->Symbool);
    SchuineTekst.Aan = W.EditPresentatie->SchuineTekst;
  }
  Tabs.Toon(k.Bijzonderheden, k.Notitie, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, &Naam, &ID, nullptr, 0);
  // Comes after the boxes are filled, because it looks at them to decide on the auxiliary part,
  // and before SettingUp is cleared, so opening the dialog gives no warning.
  UnomEditExit();
  SettingUp = false;
}

void TKnoopDialoog::UnomEditExit() {
  const bool laag = LaagspanningIngevoerd();
  bool inGebruik = false;
  for (const auto& rij : Matrix)
    for (const TVinkje& v : rij) inGebruik = inGebruik || v.Aan;
  for (const TVinkje& v : sH) inGebruik = inGebruik || v.Aan;
  // With 2 the auxiliary conductors show for every low-voltage entry, with 1 only while one of
  // their boxes is ticked, otherwise not. Missing options count as 2.
  const uint8_t optie = ProgramOptions ? ProgramOptions->HulpsysteemInFormulieren : 2;
  Hulpsysteem.Zichtbaar = laag && (optie == 2 || (optie == 1 && inGebruik));
  for (int32_t g = 0; g < 5; ++g) Letters[static_cast<size_t>(g)].Tekst = GeleiderLetter(laag, g);
  UnomVooringevuld.Zichtbaar = !unomVooringevuld_.empty() && Trim(Unom.Tekst) == Trim(unomVooringevuld_);
  // An entry of 400 would be taken as phase volts and stored as 0.693 kV.
  if (!SettingUp && Trim(Unom.Tekst) == "400")
    UI().MessageDlg(Vertaal("Let op: laagspanning als fasespanning invoeren."), TMsgDlgType::mtWarning, mbOK);
}

// Acts only on a box that was just ticked; unticking leaves the row empty, which means no
// coupling.
void TKnoopDialoog::MatrixCheckBoxClick(int32_t rij, int32_t kolom) {
  if (rij < 0 || rij > 3 || kolom < 0 || kolom > 2) return;
  // Each auxiliary conductor couples to one phase at most.
  if (Matrix[static_cast<size_t>(rij)][static_cast<size_t>(kolom)].Aan)
    for (int32_t m = 0; m < 3; ++m)
      if (m != kolom) Matrix[static_cast<size_t>(rij)][static_cast<size_t>(m)].Aan = false;
}

void TKnoopDialoog::ConfiguratieRadioGroupClick() {
  const int32_t i = Configuratie.Index;
  // No selection, or an index beyond the array, counts as own settings.
  const int32_t m = i >= 0 && i < static_cast<int32_t>(ConfiguratieArraytje.size()) ? ConfiguratieArraytje[static_cast<size_t>(i)] : 0;
  const TOptions* o = ProgramOptions;
  if (!SettingUp && m >= 1 && m <= 5 && o) {
    s_na.Aan = o->Wexa_DefaultKnooppuntS_na[m];
    s_aa.Aan = o->Wexa_DefaultKnooppuntS_aa[m];
    Ra.Schrijf(o->Wexa_DefaultKnooppuntRa[m]);
    // The kind of place the preset names gives the node its symbol.
    const std::string naam = Configuratie.Items[static_cast<size_t>(i)];
    TKnooppuntPresentatie& p = *W.EditPresentatie;
    // The words are looked for anywhere in the name, in lower case, and the tests are not
    // exclusive. A name holding both "kast" and "rek" passes through both blocks and ends with a
    // size of at least 10 and thickness 4.
    auto bevat = [&](const char* woord) {
      return Utf8LowerCase(naam).find(woord) != std::string::npos;
    };
    if (bevat("mof")) {
      Symbool.Kies(ksDichteCirkel);
      p.Grootte = 1;
      p.Dikte = 1;
    }
    if (bevat("kast")) {
      Symbool.Kies(ksVerticaal);
      // The maximum lets a symbol that is already larger keep its size. The type is spelled out
      // because Grootte and the literal differ in type and std::max could not deduce one.
      p.Grootte = std::max<int16_t>(p.Grootte, 4);
      p.Dikte = 4;
    }
    if (bevat("rek")) {
      Symbool.Kies(ksVerticaal);
      p.Grootte = std::max<int16_t>(p.Grootte, 10);
      p.Dikte = std::max<int8_t>(p.Dikte, 4);
    }
    if (bevat("overdracht")) {
      Symbool.Kies(ksVerticaal);
      p.Grootte = std::max<int16_t>(p.Grootte, 4);
      p.Dikte = 2;
    }
  }
  // Own settings (0) and an unknown stored name (-1) leave the fields open for editing; a preset
  // locks them to its values.
  s_na.Actief = s_aa.Actief = Ra.Actief = m < 1;
}

// Uses the position and name as they stand in the controls, also when not yet confirmed with OK.
void TKnoopDialoog::GoogleMapsButtonClick() {
  double x = 0, y = 0;
  GX.Status(x);
  GY.Status(y);
  OpenKaartAdres(x, y, Naam.Tekst);
}

void TKnoopDialoog::CycloramaButtonClick() {
  double x = 0, y = 0;
  GX.Status(x);
  GY.Status(y);
  OpenPanoramaAdres(x, y);
}

// Reads the controls and not the working copy, so the drawing follows boxes ticked since the
// dialog opened. Without program options the colours stay 0.
TKnooppuntConnecties::TStaat TKnoopDialoog::ConnectieStaat() const {
  TKnooppuntConnecties::TStaat s;
  s.Laagspanning = LaagspanningIngevoerd();
  for (size_t n = 0; n < 4; ++n) {
    for (size_t m = 0; m < 3; ++m)
      if (Matrix[n][m].Aan) s.Koppeling[n] = static_cast<int8_t>(m + 1);
    s.sH[n] = sH[n].Aan;
  }
  s.sNPE = s_na.Aan;
  if (const TOptions* o = ProgramOptions) {
    s.L = o->LKleur;
    s.N = o->NKleur;
    s.PE = o->PEKleur;
    s.H = o->HKleur;
  }
  return s;
}

// Writes into the working copy only. A refused name stops at once; later errors are noted in ok
// while the reading goes on, and RondAf comes last because it needs the complete copy.
void TKnoopDialoog::OkButtonClick(TOkGang& ok) {
  TKnooppunt& k = *W.Edit;
  // The names are stored between apostrophes: one a save would change is refused on its edit
  // (the node's check says it too, but not where).
  if (!ok.ZonderQuote(Naam.Tekst, "Naam", &Naam) || !ok.ZonderQuote(ShortNaam.Tekst, "Korte naam", &ShortNaam) ||
      !ok.ZonderQuote(ID.Tekst, "ID", &ID))
    return;
  k.Naam = TakeLeftChars(Naam.Tekst, 25);
  k.ShortNaam = TakeLeftChars(ShortNaam.Tekst, 15);
  k.ID = TakeLeftChars(ID.Tekst, 25);
  // The voltage changes only when typed: its display is rounded to whole volts.
  const double ingevoerd = Unom.Lees(ok);
  if (Unom.Gewijzigd) {
    double u = ingevoerd / 1000;
    // Phase volts below 1 kV go back to voltage between phases: 230 becomes 0.23 and is stored as
    // 0.398. Less than 1 V is left unconverted, so that the check below still refuses it.
    if (u >= 0.001 && u < 1) u = RoundToDecimalPlaces(3, Wortel3 * u);
    k.Unom = u;
  }
  if (k.Unom < 0.001) ok.Fout(Vertaal("De Unom moet minimaal 1 V zijn."), &Unom);
  k.s_N_PE = s_na.Aan;
  k.s_PE_a = s_aa.Aan;
  tabel_.LeesTerug(ok);
  const int32_t i = Configuratie.Index;
  // Item 0 is stored as an empty name, not as its translated caption.
  k.Aardingsconfiguratie = i <= 0 ? std::string() : Configuratie.Items[static_cast<size_t>(i)];
  int8_t* koppel[4] = {&k.k_H1, &k.k_H2, &k.k_H3, &k.k_H4};
  for (size_t n = 0; n < 4; ++n) {
    // A row as it was shown keeps its stored value, also one the boxes cannot show (a macro
    // may store any number).
    bool geraakt = false;
    for (size_t m = 0; m < 3; ++m) geraakt |= Matrix[n][m].Aan != matrixGetoond_[n][m];
    // A stored 7, for instance, shows as a blank row and stays 7 as long as the row looks the same
    // at OK.
    if (!geraakt) continue;
    *koppel[n] = 0;
    for (size_t m = 0; m < 3; ++m)
      if (Matrix[n][m].Aan) *koppel[n] = static_cast<int8_t>(m + 1);
  }
  bool* h[4] = {&k.s_H1, &k.s_H2, &k.s_H3, &k.s_H4};
  for (size_t n = 0; n < 4; ++n) *h[n] = sH[n].Aan;
  // Every line a bay, empty ones too; an untouched memo leaves the bays as they were (an
  // empty memo cannot tell no bay from one empty one). A bay name is stored between
  // apostrophes, so it may not hold one, as a name may not.
  if (Velden != veldenGetoond_ && ok.ZonderQuote(Velden, "Velden", &Velden)) {
    k.Velden.clear();
    // Splits at each line break and always takes the piece after the last one: "A", an empty line
    // and "B" give three bays, and a break at the very end gives an empty last bay.
    for (size_t begin = 0;;) {
      const size_t eind = Velden.find('\n', begin);
      k.Velden.push_back({Velden.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin)});
      if (eind == std::string::npos) break;
      begin = eind + 1;
    }
  }
  Tabs.Lees(k.Bijzonderheden, k.Notitie);
  if (W.ThisPresentatie) {
    TKnooppuntPresentatie& p = *W.EditPresentatie;
    // With nothing selected the index is negative and the stored symbol stays.
    if (Symbool.Index >= 0) p.Symbool = static_cast<TKnooppuntSymbool>(Symbool.Index);
    // Tested after the new symbol is in place, so switching to a line rounds the size as well: 5
    // becomes 6.
    if (IsLijnSymbool(p.Symbool)) p.Grootte = static_cast<int16_t>(RoundUpToMultiple(p.Grootte, 2));
    p.SchuineTekst = SchuineTekst.Aan;
  }
  W.RondAf(ok, Tabs);
}

}  // namespace wexa
