// The geography commands of the network window: the background map, the KML file of the
// active sheet with its HTML drawing, the coordinates workbook, and the entry points through
// which the map window edits this window's network: an edit announced (recorded for undo)
// and confirmed, and a cable looped into a node at a point of the map.
#include <cmath>
#include <string>
#include <vector>

#include "core/editing/splitsen.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/engineering/geo.h"
#include "core/exchange/coordinatenwerkmap.h"
#include "core/exchange/svgexport.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/typelib/meldingen.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

void TNetwerkVenster::MGeografieKaart() {
  if (Rekent() || !Combi.Kaart) return;
  Combi.Kaart(*netwerk_, ActiveSheet);
  Ververs();
}

// The exports read results that a busy run is still writing: they wait until it has ended.
void TNetwerkVenster::MGeografieGoogleEarth() {
  if (Rekent() || !ActiveSheet) return;
  GeographicExportCommand(*netwerk_, *ActiveSheet, NetwerkMode == nmResult, caption_);
  Ververs();
}

void TNetwerkVenster::MGeografieNaarExcel() {
  if (Rekent()) return;
  {
    TBusyScope busy;
    ExportCoordinatesToExcel(*netwerk_, ActiveSheet);
  }
  Ververs();
}

namespace {

// The session the map window's edit is recorded into, before it changes anything.
bool BeginExterneBewerking(TNetwerkVenster& v, TKardonObject* object, const std::string& caption) {
  if (v.Rekent() || !object || !v.Netwerk()) return false;
  BeginUndoSession(v.UndoSessions, uaEditKardonObject, Vertaal(caption), *v.Netwerk(), object, nullptr);
  ClearUndoList(v.RedoSessions);
  return true;
}

// A part at the node end of a half of a looped-in cable: from the loop-in point to the node,
// of the type of the part beside it.
void VoegAansluitdeelToe(TKabel& helft, bool vooraan, const TKnooppunt& knoop, double gx, double gy) {
  const TKabeldeel* naast = helft.Kabeldelen.empty() ? nullptr
                            : vooraan               ? helft.Kabeldelen.front()
                                                    : helft.Kabeldelen.back();
  TKabeldeel* deel = AddCablePart(&helft, vooraan);
  deel->Lengte = std::round(GetGeoDistance(knoop.GX, knoop.GY, gx, gy, 0));
  if (!std::isfinite(deel->Lengte)) deel->Lengte = 0;
  if (naast) {
    if (naast->Kabeltype) CopyCableType(*naast->Kabeltype, *deel->Kabeltype);
    deel->Gselect = naast->Gselect;
    deel->Rf = naast->Rf;
  }
  deel->GeoSerie.push_back(new TGeoPunt{gx, gy});
  deel->GeoSerie.push_back(new TGeoPunt{knoop.GX, knoop.GY});
}

}  // namespace

bool TNetwerkVenster::GeografieExternalToBeChanged(TKardonObject* object) {
  return BeginExterneBewerking(*this, object, "Geografisch bewerken");
}

void TNetwerkVenster::GeografieExternalChanged() {
  // Positions alone: the network is changed, nothing is to be calculated again.
  NetworkChanged(10);
  Ververs();
}

bool TNetwerkVenster::ElektroExternalToBeChanged(TKardonObject* object) {
  return BeginExterneBewerking(*this, object, "Object bewerken");
}

void TNetwerkVenster::ElektroExternalChanged() {
  NetworkChanged(6);
  DrawNetwork();
  Ververs();
}

bool TNetwerkVenster::GeoGrafischInlussen(TKabel* kabel, double gx, double gy, double afstand, TKnooppunt* knooppunt) {
  if (Rekent() || !kabel || !knooppunt) return false;
  BeginUndoSession(UndoSessions, uaSplitsTak, Vertaal("Splitsen"), *netwerk_, kabel, nullptr);
  TSplitCableResult uit;
  std::vector<std::string> berichten;
  if (!std::isfinite(afstand) ||
      !SplitCable(*kabel, knooppunt, afstand, gx, gy, *netwerk_, uit, berichten, UndoSessions, DrawingHooks())) {
    if (berichten.empty()) berichten.push_back(Vertaal("Ongeldige afstand"));
    TStringList lijst;
    for (const std::string& b : berichten) lijst.Add(b);
    ShowMessagesInDialogs(UiMeldingDialoog(), lijst, TDialogKind::Error, dbCancel);
    DropUndoSession(UndoSessions, 0);
    Ververs();
    return false;
  }
  // The halves are new objects of the session: undoing it removes them with these parts.
  if (uit.FirstHalf && uit.SecondHalf) {
    VoegAansluitdeelToe(*uit.FirstHalf, false, *knooppunt, gx, gy);
    VoegAansluitdeelToe(*uit.SecondHalf, true, *knooppunt, gx, gy);
  }
  // The cable gained a node: connections changed, so the topology is redone.
  NetworkChanged(8);
  kabel->Selected = false;
  DrawNetwork();
  SelectedChanged(true, false);
  ClearUndoList(RedoSessions);
  Ververs();
  return true;
}

}  // namespace wexa
