/*
 * Runs the logic of four editor dialogs, for text, frame, legend and stored selection, apart from
 * the window that shows them. The first three work on the copy held by W: setup hands over the
 * object and an optional presentation, FormShow fills the fields, and OkButtonClick reads them
 * back into W.Edit and W.EditPresentatie before W.RondAf ends the round with the same TOkGang.
 * FormShow must come after setup, since it reads through W. The legend differs in that its cells
 * change in the working copy while the user edits the grid. The selection dialog has no working
 * copy and writes to the caller's selection on OK.
 */
#include "core/windows/editors/annotatiedialogen.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/drawing/kadergeometrie.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/zoeken.h"
#include "core/windows/editors/poorten.h"
#include "platform/envfile.h"
#include "platform/picture.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// No lines and one empty line both give an empty string, so the trip through text loses that
// difference. The dialogs therefore compare with the text they showed before they write lines
// back.
std::string RegelsAlsTekst(const TStringList& regels) {
  std::string s;
  for (int i = 0; i < regels.Count(); ++i) s += (i ? "\n" : "") + regels[i];
  return s;
}

// Splits on "\n" and drops one "\r" at the end of a line, so both line endings work. An empty text
// gives no lines, but a closing line break does count: "a\r\nb\n" gives "a", "b" and an empty
// third line.
TStringList TekstAlsRegels(const std::string& tekst) {
  TStringList r;
  if (tekst.empty()) return r;
  size_t begin = 0;
  for (;;) {
    const size_t eind = tekst.find('\n', begin);
    std::string regel = tekst.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    r.Add(std::move(regel));
    if (eind == std::string::npos) break;
    begin = eind + 1;
  }
  return r;
}

// Null is the one answer for a blank name, a path that is no regular file, a failed load and an
// empty picture, so callers can store the result without a test of their own.
std::shared_ptr<const TPicture> LaadAfbeelding(const std::string& bestand) {
  namespace fs = std::filesystem;
  const std::string naam = Trim(bestand);
  if (naam.empty()) return nullptr;
  const fs::path p = PathFromUtf8(naam);
  // With an error code the check returns false on a file system error instead of throwing; it
  // stands outside the try block.
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return nullptr;
  // The limit is in units of 2^20 bytes. Without options, or with a limit of zero or less, 256
  // applies, which is 268435456 bytes. The widening before the shift below matters: 2048 << 20 no
  // longer fits in an int32_t.
  const int32_t mb = ProgramOptions && ProgramOptions->AfbeeldingenLimiet > 0 ? ProgramOptions->AfbeeldingenLimiet : 256;
  try {
    auto plaatje = std::make_shared<const TPicture>(LoadPictureFile(p, std::uintmax_t(mb) << 20));
    return plaatje->Empty() ? nullptr : plaatje;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// ---- Text ----

TTekstDialoog::TTekstDialoog() {
  // The position in this list is stored as TekstStijl, so the order is part of the data. It
  // follows a sum of 1 for bold, 2 for italic and 4 for underlined: entry 5 is "Vet Onderstreept".
  for (const char* s : {"Standaard", "Vet", "Cursief", "Vet Cursief", "Onderstreept", "Vet Onderstreept",
                        "Cursief Onderstreept", "Vet Cursief Onderstreept"})
    Stijl.Voeg(Vertaal(s));
  Grootte.Zet("Grootte", 1, 200);
  Lettertype.Bewerkbaar = true;
}

void TTekstDialoog::SetUp(TTekst& tekst, TTekstPresentatie* p, TNetwerk& netwerk) {
  W.Setup(tekst, p, netwerk, true);
}

void TTekstDialoog::FormShow() {
  // getoond_ keeps the text as shown, so that OK can tell an edited memo from an untouched one.
  Tekst = getoond_ = RegelsAlsTekst(W.Edit->Tekst);
  Tabs.PresentatieTab = W.ThisPresentatie != nullptr;
  if (Tabs.PresentatieTab) {
    const TTekstPresentatie& p = *W.EditPresentatie;
    OpDeKop.Aan = p.TekstOpDeKop;
    Stijl.Kies(p.TekstStijl);
    Grootte.Schrijf(p.TekstGrootte);
    // The font name is set as text and the index only looked up, so a font that is not in the list
    // keeps its name with index -1.
    Lettertype.Tekst = p.Lettertype;
    Lettertype.Index = Lettertype.IndexVanTekst(p.Lettertype);
    Kleur = p.TekstKleur;
  }
  Tabs.Selecties.Setup(W.This, *W.ThisNetwerk);
}

void TTekstDialoog::KleurPanelClick() {
  // The picker works on a local copy; Kleur changes only when a picker is connected and reports a
  // choice.
  uint32_t k = Kleur;
  if (EditorPoorten().KiesKleur && EditorPoorten().KiesKleur(k)) Kleur = k;
}

void TTekstDialoog::OkButtonClick(TOkGang& ok) {
  // Untouched text is not split again, which leaves the stored lines exactly as they were.
  if (Tekst != getoond_) W.Edit->Tekst = TekstAlsRegels(Tekst);
  if (W.ThisPresentatie) {
    TTekstPresentatie& p = *W.EditPresentatie;
    p.TekstOpDeKop = OpDeKop.Aan;
    // Without a choice in the list the index is -1 and the stored style stays.
    if (Stijl.Index >= 0) p.TekstStijl = static_cast<int8_t>(Stijl.Index);
    // Lees returns a number even for a refused entry. The refusal itself is held by ok, which goes
    // on to RondAf.
    const int32_t g = Grootte.Lees(ok);
    p.TekstGrootte = static_cast<int16_t>(g);
    p.Lettertype = Lettertype.Tekst;
    p.TekstKleur = Kleur;
  }
  W.RondAf(ok, Tabs);
}

// ---- Frame ----

namespace {

// The shape entries in list order and the kinds they stand for.
constexpr TKaderSoort SoortVanItem[4] = {ksPolygoon, ksRechtHoek, ksEllips, ksAfbeelding};

// Gives -1 for a kind outside the table. Kies then shows no choice, and OK leaves the stored kind
// alone.
int32_t ItemVanSoort(int32_t s) {
  for (int32_t i = 0; i < 4; ++i)
    if (SoortVanItem[i] == s) return i;
  return -1;
}

}  // namespace

TKaderDialoog::TKaderDialoog() {
  for (const char* s : {"polygoon", "rechthoek", "ellips", "afbeelding"}) Soort.Voeg(Vertaal(s));
  Naam.MaxLengte = 25;
  AfbeeldingGrootte.Zet("Afbeeldinggrootte", 1, 999);
}

void TKaderDialoog::Setup(TKader& kader, TKaderPresentatie* p, TNetwerk& netwerk) {
  W.Setup(kader, p, netwerk, true);
}

void TKaderDialoog::FormShow() {
  TKader& k = *W.Edit;
  Caption = LowerCaseCapitalizeFirstLetter(GetFrameWord());
  Naam.Tekst = k.Naam;
  Tekst = getoond_ = RegelsAlsTekst(k.Tekst);
  // The name counts as loaded already, so leaving the edit without a change does not read the file
  // again.
  Afbeelding.Tekst = afbeeldingGeladen_ = k.Afbeelding;
  Container.Aan = k.Container;
  Geografie.Kolommen = {"X", "Y", "Serie"};
  Geografie.Rijen.clear();
  // One row per point, with the series numbered from 1: the points of GeoSeriesLijst[0] get "1" in
  // the third column.
  for (size_t s = 0; s < k.GeoSeriesLijst.size(); ++s)
    for (const TGeoPunt* g : k.GeoSeriesLijst[s])
      Geografie.Rijen.push_back({FormatFloatAuto(g->X), FormatFloatAuto(g->Y), std::to_string(s + 1)});
  GeografieTab = !Geografie.Rijen.empty();
  Tabs.Toon(k.Bijzonderheden, "", *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, &Naam, nullptr, nullptr,
            k.Revision);
  if (W.ThisPresentatie) {
    const TKaderPresentatie& p = *W.EditPresentatie;
    Soort.Kies(ItemVanSoort(p.Soort));
    // Kies sets only the index and the text, so the visibility of the dependent fields has to be
    // brought in line here.
    SoortComboBoxClick();
    Opvulling.Aan = p.Opvulling;
    Opvulkleur = p.Opvulkleur;
    AfbeeldingGrootte.Schrijf(p.AfbeeldingGrootte);
  }
}

void TKaderDialoog::SoortComboBoxClick() {
  // Index 3 is the picture entry, the same position as ksAfbeelding in SoortVanItem. Filling is
  // hidden for it and also when nothing is chosen.
  const bool plaatje = Soort.Index == 3;
  Opvulling.Zichtbaar = Soort.Index >= 0 && !plaatje;
  AfbeeldingGrootte.Zichtbaar = plaatje;
}

void TKaderDialoog::OpvulkleurPanelClick() {
  uint32_t k = Opvulkleur;
  if (EditorPoorten().KiesKleur && EditorPoorten().KiesKleur(k)) Opvulkleur = k;
}

void TKaderDialoog::AfbeeldingEditExit() {
  if (Afbeelding.Tekst == afbeeldingGeladen_) return;
  TBusyScope bezig;
  // Noted before the load, so a name that yields no picture is not tried again at each exit.
  afbeeldingGeladen_ = Afbeelding.Tekst;
  W.Edit->Picture = LaadAfbeelding(Afbeelding.Tekst);
}

void TKaderDialoog::SpeedButton1Click() {
  TFileChoice keuze;
  keuze.Title = Vertaal("Selecteer afbeelding");
  keuze.FileName = Afbeelding.Tekst;
  std::vector<std::string> paden;
  // Cancelling leaves both the name and the picture as they were.
  if (!UI().ChooseOpenFile(keuze, paden) || paden.empty()) return;
  // A picture the next opening would not find is not taken.
  if (const std::string melding = OnbewaarbareBestandsnaamMelding(paden.front(), "Afbeelding"); !melding.empty()) {
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
    return;
  }
  Afbeelding.Tekst = paden.front();
  // Setting the text does not load anything; this call does, and it skips the work when the same
  // file was chosen again.
  AfbeeldingEditExit();
}

void TKaderDialoog::OkButtonClick(TOkGang& ok) {
  TKader& k = *W.Edit;
  // The result is not used: a refusal is already noted in ok, and going on lets the later fields
  // be checked in the same round.
  ok.ZonderQuote(Naam.Tekst, "Naam", &Naam);
  k.Naam = TakeLeftChars(Naam.Tekst, 25);
  if (Tekst != getoond_) k.Tekst = TekstAlsRegels(Tekst);
  ok.BestandZonderQuote(Afbeelding.Tekst, "Afbeelding", &Afbeelding);
  k.Afbeelding = Afbeelding.Tekst;
  k.Container = Container.Aan;
  Tabs.Bijzonderheden.GetOut(k.Bijzonderheden);
  if (W.ThisPresentatie) {
    TKaderPresentatie& p = *W.EditPresentatie;
    // The kind before editing comes from the original presentation, because p.Soort is overwritten
    // on the next line.
    const TKaderSoort oud = W.ThisPresentatie->Soort;
    if (Soort.Index >= 0) p.Soort = SoortVanItem[Soort.Index];
    p.Opvulling = Opvulling.Aan;
    p.Opvulkleur = Opvulkleur;
    const int32_t g = AfbeeldingGrootte.Lees(ok);
    p.AfbeeldingGrootte = g;
    if (p.Soort != oud) {
      // The corners follow the new shape from the extent of the old one.
      TPoint m;
      TRect r;
      // Centre and bounds are taken from the original, where kind and corners still belong
      // together; p already has the new kind with the old corners.
      GetFrameCentre(*W.ThisPresentatie, m);
      GetFrameBounds(W.This, *W.ThisPresentatie, r);
      // Bounds without width or height would give a shape without area. Each such direction is
      // widened by 100 on both sides: Left and Right both 500 become 400 and 600.
      if (r.Right == r.Left) {
        r.Left -= 100;
        r.Right += 100;
      }
      if (r.Bottom == r.Top) {
        r.Top -= 100;
        r.Bottom += 100;
      }
      // A picture is placed by a single point, the old centre; the other kinds are built from the
      // old bounds. Both are snapped to the drawing grid.
      if (p.Soort == ksAfbeelding)
        SetFramePoint(p, SnapToDrawingGrid(m.X), SnapToDrawingGrid(m.Y));
      else
        SetFrameRectangle(p, SnapToDrawingGrid(r.Left), SnapToDrawingGrid(r.Top), SnapToDrawingGrid(r.Right),
                          SnapToDrawingGrid(r.Bottom));
    }
  }
  W.RondAf(ok, Tabs);
}

// ---- Legend ----

TLegendaDialoog::TLegendaDialoog() {
  Rijen.Zet("Aantal rijen", 1, 9);
  Kolommen.Zet("Aantal kolommen", 1, 9);
  CelTekstGrootte.Zet("Tekstgrootte", 1, 99);
  CelTekstGrootte.Schrijf(10);
}

void TLegendaDialoog::Setup(TLegenda& legenda, TLegendaPresentatie* p, TNetwerk& netwerk) {
  W.Setup(legenda, p, netwerk, true);
}

// The order counts: FillCellGrid takes its size from Rijen and Kolommen, and through SelectCell it
// uses StandaardTekstGrootte, so all three are set first.
void TLegendaDialoog::FormShow() {
  SettingUp = true;
  Rijen.Schrijf(W.Edit->Rijen);
  Kolommen.Schrijf(W.Edit->Kolommen);
  Samenvoegingen = RegelsAlsTekst(W.Edit->Samenvoegingen);
  if (W.ThisPresentatie) StandaardTekstGrootte = W.EditPresentatie->TekstGrootte;
  FillCellGrid();
  Tabs.PresentatieTab = W.ThisPresentatie != nullptr;
  Tabs.Selecties.Setup(W.This, *W.ThisNetwerk);
  SettingUp = false;
}

void TLegendaDialoog::FillCellGrid() {
  int32_t rijen = 0, kolommen = 0;
  Rijen.Status(rijen);
  Kolommen.Status(kolommen);
  // Bounds the grid whatever the fields yield: 12 becomes 9 and -1 becomes 0.
  rijen = std::clamp(rijen, 0, 9);
  kolommen = std::clamp(kolommen, 0, 9);
  Cellen.assign(static_cast<size_t>(rijen), std::vector<std::string>(static_cast<size_t>(kolommen)));
  // Cells outside the current grid are only left out of the display. They stay in the working copy
  // and appear again when the rows or columns are raised.
  for (const TLegendaCel* c : W.Edit->Cellen)
    if (c->Rij >= 1 && c->Rij <= rijen && c->Kolom >= 1 && c->Kolom <= kolommen && !c->Tekst.Empty()) {
      std::string t;
      // Joined with "\r\n" for the grid; TekstAlsRegels takes the "\r" off again in CellValidate.
      for (int i = 0; i < c->Tekst.Count(); ++i) t += (i ? "\r\n" : "") + c->Tekst[i];
      Cellen[static_cast<size_t>(c->Rij - 1)][static_cast<size_t>(c->Kolom - 1)] = t;
    }
  SelectCell(CelKolom, CelRij);
}

void TLegendaDialoog::SelectCell(int32_t kolom, int32_t rij) {
  CelKolom = kolom;
  CelRij = rij;
  // The grid counts from 0 and legend cells from 1, so column 2, row 0 looks up Kolom 3, Rij 1.
  const TLegendaCel* c = FindLegendCell(W.Edit, static_cast<int16_t>(rij + 1), static_cast<int16_t>(kolom + 1));
  CelTekstGrootte.Schrijf(c ? c->TekstGrootte : StandaardTekstGrootte);
}

// A cell object exists only once a text was entered: emptying the text removes it, typing in an
// empty place creates it. Pictures and the shown grid follow from the same call.
void TLegendaDialoog::CellValidate(int32_t kolom, int32_t rij, const std::string& tekst) {
  TLegenda& l = *W.Edit;
  TLegendaCel* c = FindLegendCell(&l, static_cast<int16_t>(rij + 1), static_cast<int16_t>(kolom + 1));
  if (c && tekst.empty()) {
    // The list holds plain pointers, so the entry is taken out before the cell itself is deleted.
    l.Cellen.erase(std::find(l.Cellen.begin(), l.Cellen.end(), c));
    delete c;
    c = nullptr;
  } else if (!tekst.empty()) {
    if (!c) {
      c = AddLegendCell(&l);
      c->Rij = static_cast<int16_t>(rij + 1);
      c->Kolom = static_cast<int16_t>(kolom + 1);
    }
    // A new or changed cell takes the size now in the size field; 10 is the starting value handed
    // to Status.
    int32_t g = 10;
    CelTekstGrootte.Status(g);
    c->TekstGrootte = static_cast<int16_t>(g);
    // Cut to 100 lines first, then stripped of empty lines at the end. With 101 lines of which the
    // 100th is empty, 99 remain.
    TStringList regels = TekstAlsRegels(tekst);
    while (regels.Count() > 100) regels.Delete(regels.Count() - 1);
    while (!regels.Empty() && regels[regels.Count() - 1].empty()) regels.Delete(regels.Count() - 1);
    c->Tekst = regels;
  }
  if (c) {
    // A cell whose text is the name of an existing bitmap shows that picture.
    c->Picture = nullptr;
    // The name needs at least one character before the extension: "logo.bmp" qualifies in any case
    // of letters, ".bmp" alone does not. Any earlier picture has been dropped by now.
    const std::string t = Trim(tekst);
    if (t.size() > 4 && AsciiUpperCase(t.substr(t.size() - 4)) == ".BMP") {
      TBusyScope bezig;
      c->Picture = LaadAfbeelding(t);
    }
  }
  if (rij >= 0 && rij < static_cast<int32_t>(Cellen.size()) && kolom >= 0 &&
      kolom < static_cast<int32_t>(Cellen[static_cast<size_t>(rij)].size()))
    Cellen[static_cast<size_t>(rij)][static_cast<size_t>(kolom)] = tekst;
}

void TLegendaDialoog::CelTekstGrootteExit() {
  if (!CelTekstGrootte.Gewijzigd) return;
  int32_t g = 0;
  // Only a valid, changed size reaches the cell, and only when the selected place has one.
  if (CelTekstGrootte.Status(g) == TEditStatus::Changed)
    if (TLegendaCel* c = FindLegendCell(W.Edit, static_cast<int16_t>(CelRij + 1), static_cast<int16_t>(CelKolom + 1)))
      c->TekstGrootte = static_cast<int16_t>(g);
  CelTekstGrootte.Gewijzigd = false;
}

void TLegendaDialoog::BrowseButtonClick() {
  TFileChoice keuze;
  keuze.Title = Vertaal("Selecteer afbeelding");
  keuze.Filter = Vertaal("Bitmapbestanden (*.bmp)") + "|*.bmp";
  keuze.DefaultExt = "bmp";
  if (CelRij >= 0 && CelRij < static_cast<int32_t>(Cellen.size()) && CelKolom >= 0 &&
      CelKolom < static_cast<int32_t>(Cellen[static_cast<size_t>(CelRij)].size()))
    keuze.FileName = Cellen[static_cast<size_t>(CelRij)][static_cast<size_t>(CelKolom)];
  std::vector<std::string> paden;
  if (!UI().ChooseOpenFile(keuze, paden) || paden.empty()) return;
  // The chosen path becomes the text of the cell, so it takes the same route as typed text,
  // including the loading of the bitmap.
  CellValidate(CelKolom, CelRij, paden.front());
}

void TLegendaDialoog::OkButtonClick(TOkGang& ok) {
  TLegenda& l = *W.Edit;
  l.Rijen = static_cast<int16_t>(Rijen.Lees(ok));
  l.Kolommen = static_cast<int16_t>(Kolommen.Lees(ok));
  // Compared with the original object, so unchanged merges are not split and stored anew.
  if (Samenvoegingen != RegelsAlsTekst(W.This->Samenvoegingen)) l.Samenvoegingen = TekstAlsRegels(Samenvoegingen);
  W.RondAf(ok, Tabs);
}

// ---- Stored selection ----

void TSelectieDialoog::Setup(TSelectie& selectie, const TSelectie& opElkBlad, const TSelectie& opDitBlad, bool nieuw) {
  // Only pointers are kept: the three selections must outlive the dialog.
  selectie_ = &selectie;
  opElkBlad_ = &opElkBlad;
  opDitBlad_ = &opDitBlad;
  nieuw_ = nieuw;
  Naam.MaxLengte = 20;
  // Emptied first, so that a second Setup does not add the choices twice.
  Inhoud.Leeg();
  for (const char* s : {"Niet wijzigen", "Geselecteerde objecten toevoegen", "Vervangen door geselecteerde objecten",
                        "Geselecteerde objecten verwijderen"})
    Inhoud.Voeg(Vertaal(s));
}

void TSelectieDialoog::FormShow() {
  Naam.Tekst = selectie_->Naam;
  // A new selection starts with adding the selected objects, an existing one with no change.
  Inhoud.Kies(nieuw_ ? 1 : 0);
  RadioButtonClick();
}

// Rebuilds the list from scratch. With members A and B, and B and C selected, the choices 0 to 3
// give A B, A B C, B C and A.
void TSelectieDialoog::RadioButtonClick() {
  const std::vector<TKardonObject*>& geselecteerd = (AlleBladen.Aan ? opElkBlad_ : opDitBlad_)->KardonObjecten;
  const std::vector<TKardonObject*>& leden = selectie_->KardonObjecten;
  std::vector<TKardonObject*> levend;
  // Members that fail this test are left out of the list, except where they come in through the
  // selected objects of choice 2.
  for (TKardonObject* o : leden)
    if (TestObjectPredicateNoSheet(o, 1)) levend.push_back(o);
  auto bevat = [](const std::vector<TKardonObject*>& v, TKardonObject* o) { return std::find(v.begin(), v.end(), o) != v.end(); };
  Objecten.clear();
  switch (Inhoud.Index) {
    case 1:
      Objecten = levend;
      for (TKardonObject* o : geselecteerd)
        if (!bevat(leden, o)) Objecten.push_back(o);
      break;
    case 2: Objecten = geselecteerd; break;
    case 3:
      for (TKardonObject* o : levend)
        if (!bevat(geselecteerd, o)) Objecten.push_back(o);
      break;
    default: Objecten = levend; break;
  }
  Items.clear();
  for (TKardonObject* o : Objecten) Items.push_back(DescribeObject(o, 6));
  // A rebuilt list has lost any order made by dragging.
  Dragged = false;
}

void TSelectieDialoog::Sleep(int32_t van, int32_t naar) {
  if (van < 0 || naar < 0 || van >= static_cast<int32_t>(Objecten.size()) ||
      naar >= static_cast<int32_t>(Objecten.size()) || van == naar)
    return;
  // A swap, not a move: dragging 0 to 2 turns A B C D into C B A D. Items must follow Objecten, as
  // both are read by the same index.
  std::swap(Objecten[static_cast<size_t>(van)], Objecten[static_cast<size_t>(naar)]);
  std::swap(Items[static_cast<size_t>(van)], Items[static_cast<size_t>(naar)]);
  Dragged = true;
}

void TSelectieDialoog::OkButtonClick(TOkGang& ok) {
  // Both name checks come before the first write, so a refused name leaves the selection
  // untouched.
  if (Naam.Tekst.empty()) {
    ok.Fout(Vertaal("Naam niet ingevuld!"), &Naam);
    return;
  }
  if (!ok.ZonderQuote(Naam.Tekst, "Naam", &Naam)) return;
  selectie_->Naam = TakeLeftChars(Naam.Tekst, 25);
  // With "Niet wijzigen" and no dragging the member list is not written, so members left out of
  // the display are kept. After a drag the displayed list replaces it.
  if (Inhoud.Index != 0 || Dragged) selectie_->KardonObjecten = Objecten;
}

}  // namespace wexa
