// Printing and the PDF of all sheets: which pages (those of the exports' PDF), in which mode,
// and each page painted. The page painter of the print preview draws a page when it is wired;
// until then the sheet (or its selection) is fitted into the page with a margin and drawn for
// print.
#include <algorithm>
#include <cmath>

#include "core/drawing/kleuren.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergaveteksten.h"
#include "core/exchange/afdrukken.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "platform/stringlist.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/opennetwerken.h"
#include "platform/canvas.h"
#include "platform/vertaal.h"

namespace wexa {

std::vector<TAfdrukPagina> TNetwerkVenster::PdfPaginas() const {
  // The pages the exports' PDF holds, in its order; the sheets are this window's own.
  std::vector<TAfdrukPagina> r;
  for (const TPlotPage& p : PdfPages(*netwerk_))
    r.push_back({const_cast<TSheet*>(p.Sheet), p.ResultMode ? p.Calculation : bGeen, true});
  return r;
}

std::vector<TAfdrukPagina> TNetwerkVenster::PrintPaginas(int32_t van, int32_t tot, bool heleBlad) const {
  std::vector<TAfdrukPagina> r;
  const TBerekening soort = NetwerkMode == nmResult ? ActiveResultaat : bGeen;
  if (van == 0 && tot == 0) {
    if (ActiveSheet) r.push_back({ActiveSheet, soort, heleBlad});
    return r;
  }
  int32_t nummer = 0;
  for (TSheet* s : netwerk_->SheetLijst)
    if (!s->Deleted && ++nummer >= van && nummer <= tot) r.push_back({s, soort, heleBlad});
  return r;
}

void TNetwerkVenster::ToonResultaatSoort(TBerekening soort) {
  TNetwerk& n = *netwerk_;
  if (soort == bGeen) {
    NetwerkMode = nmEdit;
  } else {
    NetwerkMode = nmResult;
    ActiveResultaat = soort;
    SelectResultColours(n, soort);
    SelectFaultStates(n, soort);
    BuildDisplayTexts(n, *View, soort, false, true, Display);
  }
  KleurPresentaties(n, NetwerkMode == nmResult, ActiveResultaat, WexaView, Display);
}

void TNetwerkVenster::TekenPagina(TCanvas& canvas, const TAfdrukPagina& p, int32_t breedte, int32_t hoogte,
                                  int32_t dpi, bool kleur) {
  if (!p.Sheet || breedte <= 0 || hoogte <= 0) return;
  const TBerekening was = NetwerkMode == nmResult ? ActiveResultaat : bGeen;
  if (p.Resultaat != was) ToonResultaatSoort(p.Resultaat);
  const bool resultaat = p.Resultaat != bGeen;
  // The canvas of a page counts font sizes at the print resolution of fonts, not at dpi.
  SetPrintScaleFromDpi(PrintFontDpi);
  if (Afdruk.PlotPagina) {
    Afdruk.PlotPagina(canvas, *netwerk_, p.Sheet, p.Resultaat, breedte, hoogte, dpi, p.HeleBlad, resultaat, kleur,
                      WexaView);
  } else {
    TPoint centrum{};
    TRect e{};
    if (!Blad.GetSheetDrawingExtent ||
        !Blad.GetSheetDrawingExtent(*netwerk_, p.Sheet, resultaat, centrum, e, !p.HeleBlad, TTextsOf::Finished)) {
      SetPrintScaleFromDpi(0);
      return;  // nothing to print on this sheet
    }
    const int32_t marge = std::max(1, breedte / 20);
    const double zoom = std::min((breedte - 2.0 * marge) / std::max(1, e.Right - e.Left),
                                 (hoogte - 2.0 * marge) / std::max(1, e.Bottom - e.Top));
    TSheetDrawing d;
    d.Network = netwerk_;
    d.Sheet = p.Sheet;
    d.Mode = kleur ? 2 : 1;
    d.Zoom = zoom;
    d.OffsetX = static_cast<int32_t>(std::lround(breedte / 2.0 - zoom * (e.Left + e.Right) / 2.0));
    d.OffsetY = static_cast<int32_t>(std::lround(hoogte / 2.0 - zoom * (e.Top + e.Bottom) / 2.0));
    d.ViewBox = {static_cast<int32_t>(std::floor(-d.OffsetX / zoom)) - 10,
                 static_cast<int32_t>(std::floor(-d.OffsetY / zoom)) - 10,
                 static_cast<int32_t>(std::ceil((breedte - d.OffsetX) / zoom)) + 10,
                 static_cast<int32_t>(std::ceil((hoogte - d.OffsetY) / zoom)) + 10};
    d.ResultMode = resultaat;
    d.View = WexaView;
    d.Background = false;  // paper stays white whatever the sheet's colour on screen
    DrawSheet(canvas, d);
  }
  SetPrintScaleFromDpi(0);
}

void TNetwerkVenster::MPDFNetwerk() {
  if (Rekent()) return;
  TFileChoice keuze;
  keuze.Title = Vertaal("PDF opslaan");
  keuze.Filter = Vertaal("PDF-bestanden (*.pdf)") + "|*.pdf";
  keuze.DefaultExt = "pdf";
  keuze.Refuse = OpenNetworkFileRefusal;
  keuze.FileName = (netwerk_->FileNaam.empty() ? caption_ : netwerk_->FileNaam);
  if (const size_t punt = keuze.FileName.rfind(".wnf"); punt != std::string::npos && punt + 4 == keuze.FileName.size())
    keuze.FileName.resize(punt);
  keuze.FileName += ".pdf";
  std::string bestand;
  if (!UI().ChooseSaveFile(keuze, bestand) || bestand.empty()) return;
  if (!Omgeving.SchrijfPdf) {
    UI().MessageDlg(Vertaal("Geen pdf-printer gevonden."), TMsgDlgType::mtError, mbCancel);
    return;
  }
  // The pages show the edit mode first, then each kind of result the network holds.
  const std::vector<TAfdrukPagina> paginas = PdfPaginas();
  const TBerekening was = NetwerkMode == nmResult ? ActiveResultaat : bGeen;
  std::string melding;
  bool goed = false;
  {
    // The hourglass while the pages are made, the normal cursor once the file is written.
    TBusyScope busy;
    TBezigTeller bezig(rekent_);
    goed = Omgeving.SchrijfPdf(bestand, paginas, melding);
  }
  // The pages switch the mode they show; the window shows again what it showed before.
  if ((NetwerkMode == nmResult ? ActiveResultaat : bGeen) != was) ToonResultaatSoort(was);
  DrawNetwork();
  Ververs();
  if (!goed)
    UI().MessageDlg(Vertaal("Fout bij het schrijven naar") + " " + bestand + (melding.empty() ? "" : ": " + melding),
                    TMsgDlgType::mtError, mbCancel);
}

bool TNetwerkVenster::ExtraCommentaarGevraagd() {
  const TOptions* o = ProgramOptions;
  bool nodig = false;
  if (o && o->Plot_Footer)
    for (int32_t i = 1; i <= 5; ++i) nodig = nodig || (o->Plot_Footer_Item_Breedte[i] > 0 && o->Plot_Footer_Item_Inhoud[i] == 9);
  if (!nodig) return true;
  // The footer shows the network's extra comment: the user sees and may edit it first.
  if (!Omgeving.BewerkTekst) return true;
  TStringList kopie = netwerk_->ExtraCommentaar;
  if (!Omgeving.BewerkTekst(Vertaal("Extra commentaar"), kopie, Vertaal("Doorgaan?"))) return false;
  if (!(kopie == netwerk_->ExtraCommentaar)) {
    netwerk_->ExtraCommentaar = kopie;
    NetworkChanged(10);
  }
  return true;
}

void TNetwerkVenster::AfdrukOpdracht(const std::function<bool(std::string&)>& opdracht) {
  const TBerekening was = NetwerkMode == nmResult ? ActiveResultaat : bGeen;
  std::string melding;
  bool goed = false;
  {
    TBezigTeller bezig(rekent_);
    goed = opdracht(melding);
  }
  // The pages may switch the mode they show; the window shows again what it showed before.
  if ((NetwerkMode == nmResult ? ActiveResultaat : bGeen) != was) ToonResultaatSoort(was);
  DrawNetwork();
  Ververs();
  if (!goed && !melding.empty())
    UI().MessageDlg(Vertaal("Fout bij het afdrukken") + ": " + melding, TMsgDlgType::mtError, mbCancel);
}

void TNetwerkVenster::MPlotNetwerk(void* printer, int32_t van, int32_t tot, bool heleBlad, bool quickStart) {
  if (Rekent() || !Omgeving.Afdrukken) return;
  const std::vector<TAfdrukPagina> paginas = PrintPaginas(van, tot, heleBlad);
  if (paginas.empty()) return;
  if (!quickStart && !ExtraCommentaarGevraagd()) return;
  TBusyScope busy;
  AfdrukOpdracht([&](std::string& melding) {
    if (Omgeving.Afdrukken(printer, paginas, melding)) return true;
    if (melding.empty()) melding = Vertaal("De printer kon niet worden geopend.");
    return false;
  });
}

void TNetwerkVenster::MPlotPreview(void* printer, bool heleBlad) {
  if (Rekent() || !ActiveSheet) return;
  if (!Omgeving.Afdrukvoorbeeld) {
    UI().MessageDlg(Vertaal("Er is geen afdrukvoorbeeld beschikbaar."), TMsgDlgType::mtError, mbCancel);
    return;
  }
  if (!ExtraCommentaarGevraagd()) return;
  const std::vector<TAfdrukPagina> paginas = PrintPaginas(0, 0, heleBlad);
  // A cancelled preview is no failure; a preview that could not print says why.
  AfdrukOpdracht([&](std::string& melding) { return Omgeving.Afdrukvoorbeeld(printer, paginas, melding); });
}

void TNetwerkVenster::MPrintScreen(void* printer, bool heleBlad) {
  if (Rekent() || !ActiveSheet || !(ActiveSheet->NetwerkSheet.Z > 0)) return;
  if (!Omgeving.PrintScherm) {
    UI().MessageDlg(Vertaal("De printer kon niet worden geopend."), TMsgDlgType::mtError, mbCancel);
    return;
  }
  const TRect deel = ZichtbaarDeel();
  TBusyScope busy;
  AfdrukOpdracht([&](std::string& melding) { return Omgeving.PrintScherm(printer, deel, heleBlad, melding); });
}

}  // namespace wexa
