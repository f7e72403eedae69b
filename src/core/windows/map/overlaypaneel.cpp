/*
 * Carries out the actions on the map's KML and WMS overlays: adding, editing, removing, marking
 * risk areas, changing coordinate system, and restoring from or saving to the settings. The
 * window's lists own the overlays, and the scene records point at them, so a change to the KML
 * list is followed by a new scene before the next frame. WMS changes go through the tile state
 * instead. RestoreOverlays sets aside the KML overlays that fail to load together with their
 * places, and KMLOverlaysTeBewaren puts them back there.
 */
#include "core/windows/map/overlaypaneel.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaarttegelstaat.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/kmloverlay.h"
#include "core/windows/map/routaraopties.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A colour of its own for each new overlay: red, green and blue drawn in that order.
uint32_t OpWillekeurigeKleur() {
  static std::mt19937 gen{std::random_device{}()};
  std::uniform_int_distribution<uint32_t> d(0, 255);
  // The three draws are separate initialisers and so run in this order; as parts of one expression
  // their order would not be fixed. The result has red in the low byte: 255, 128, 0 gives
  // $000080FF.
  const uint32_t r = d(gen), g = d(gen), b = d(gen);
  return r | (g << 8) | (b << 16);
}

void OpBoom(TKaartVenster& kaart) {
  // The tree is optional: without a callback nothing is updated.
  if (kaart.OverlayBoomBijwerken) kaart.OverlayBoomBijwerken();
}

// The KML layers are rebuilt with the scene (which also drops every record pointing at an
// overlay that went); then the frame.
void OpKMLHerbouwen(TKaartVenster& kaart) {
  kaart.BuildScene(false);
  kaart.Render();
}

// An overlay with the fields the settings keep, without its placemarks.
std::unique_ptr<TKMLOverlay> OpInstellingKopie(const TKMLOverlay& o) {
  // Copied field by field to leave the placemarks out. A new field that the settings must keep has
  // to be added here as well, or it is lost on saving.
  auto k = std::make_unique<TKMLOverlay>();
  k->FileName = o.FileName;
  k->Color = o.Color;
  k->Visible = o.Visible;
  k->Linewidth = o.Linewidth;
  k->Pointsize = o.Pointsize;
  k->TextSize = o.TextSize;
  k->LoadOnInit = o.LoadOnInit;
  k->Zoomlevel = o.Zoomlevel;
  k->PmRadius = o.PmRadius;
  k->PmAlpha = o.PmAlpha;
  return k;
}

}  // namespace

// With nothing selected only adding is offered. When both pointers are given, the KML overlay
// decides the tick for visibility; the risk item belongs to KML overlays only.
TOverlayMenu OverlayMenu(const TKMLOverlay* kml, const TWMSOverlay* wms) {
  TOverlayMenu m;
  if (!kml && !wms) {
    m.Toevoegen = true;
    return m;
  }
  m.Bewerken = m.Verwijderen = m.ZichtbaarZichtbaar = true;
  m.ZichtbaarAan = kml ? kml->Visible : wms->Visible;
  m.RisicoZichtbaar = kml != nullptr;
  return m;
}

// The overlay enters the list only after the dialog is accepted and, for KML, the file has loaded.
// On every earlier return the local pointer destroys it and the lists stay as they were.
bool OverlayToevoegen(TKaartVenster& kaart, bool kml) {
  if (!kaart.ToonLayerEdit) return false;
  if (kml) {
    auto o = std::make_unique<TKMLOverlay>();
    o->Color = OpWillekeurigeKleur();
    // The dialog comes before loading, because the overlay has no file name until then.
    if (!kaart.ToonLayerEdit(o.get(), nullptr)) return false;
    std::string melding;
    if (!LoadKML(*o, kaart.Beeld.CoordSysteem, melding)) {
      UI().MessageDlg(Vertaal("Bestand kan niet geopend worden.") + "\n" + melding, TMsgDlgType::mtError, mbCancel);
      return false;
    }
    kaart.KMLOverlayList.push_back(std::move(o));
    OpBoom(kaart);
    OpKMLHerbouwen(kaart);
    return true;
  }
  auto o = std::make_unique<TWMSOverlay>();
  o->Visible = true;
  o->ImageType = o->CoordType = 0;
  o->Transparant = true;
  o->Alpha = 200;
  o->LoadOnInit = false;
  o->Zoomlevel = 10;
  if (!kaart.ToonLayerEdit(nullptr, o.get())) return false;
  kaart.WMSOverlayList.push_back(std::move(o));
  // Needs the new overlay in the list already, and has to come before the frame is drawn.
  TKaartTegelStaat::BouwWMSOverlays(kaart);
  OpBoom(kaart);
  kaart.Render();
  return true;
}

// The dialog changes the overlay in place, so the old values are copied first to find out
// afterwards how much has to be redone.
bool OverlayBewerken(TKaartVenster& kaart, TKMLOverlay* kml, TWMSOverlay* wms) {
  if (!kaart.ToonLayerEdit || (!kml && !wms)) return false;
  if (kml) {
    // Holds just the fields compared below, which avoids copying all the placemarks. A further
    // field that should lead to a new scene has to be added both here and in the comparison.
    const TKMLOverlay oud = [&] {
      TKMLOverlay k;
      k.Color = kml->Color, k.Linewidth = kml->Linewidth, k.Zoomlevel = kml->Zoomlevel;
      k.PmRadius = kml->PmRadius, k.PmAlpha = kml->PmAlpha;
      return k;
    }();
    if (!kaart.ToonLayerEdit(kml, nullptr)) return false;
    if (oud.Color != kml->Color) OpBoom(kaart);  // its colour picture
    if (oud.Color != kml->Color || oud.Linewidth != kml->Linewidth || oud.Zoomlevel != kml->Zoomlevel ||
        oud.PmRadius != kml->PmRadius || oud.PmAlpha != kml->PmAlpha)
      kaart.BuildScene(false);
    kaart.Render();
    return true;
  }
  // A WMS overlay has no placemarks, so it is copied whole. A change of opacity alone needs no new
  // images, just a new frame.
  const TWMSOverlay oud = *wms;
  if (!kaart.ToonLayerEdit(nullptr, wms)) return false;
  // Whatever changes the images' address fetches them anew.
  if (oud.ServerURL != wms->ServerURL || oud.LayerName != wms->LayerName || oud.ImageType != wms->ImageType ||
      oud.Transparant != wms->Transparant || oud.Zoomlevel != wms->Zoomlevel || oud.CoordType != wms->CoordType)
    TKaartTegelStaat::BouwWMSOverlays(kaart);
  if (oud.LayerTitle != wms->LayerTitle) OpBoom(kaart);
  kaart.Render();
  return true;
}

// The overlay is looked up by address without reading through the pointer, so one that is not in
// the list simply gives false. After true the caller's pointer is no longer valid, because erasing
// the entry destroys the overlay.
bool OverlayVerwijderen(TKaartVenster& kaart, const TKMLOverlay* kml, const TWMSOverlay* wms) {
  if (kml) {
    const std::size_t n = std::erase_if(kaart.KMLOverlayList, [&](const auto& o) { return o.get() == kml; });
    if (n == 0) return false;
    OpBoom(kaart);
    OpKMLHerbouwen(kaart);
    return true;
  }
  const std::size_t n = std::erase_if(kaart.WMSOverlayList, [&](const auto& o) { return o.get() == wms; });
  if (n == 0) return false;
  OpBoom(kaart);
  TKaartTegelStaat::BouwWMSOverlays(kaart);
  kaart.Render();
  return true;
}

// Returns -1 without a KML overlay, a network window on top or a network in it. A negative result
// of SetOverlayRisk is passed on without a message; a count of 0 is reported like any other.
int32_t OverlayRisico(TKaartVenster& kaart, const TKMLOverlay* kml) {
  TKaartNetwerkVenster* w = kaart.OnTopNetwerkform;
  if (!kml || !w || !w->Netwerk()) return -1;
  int32_t n = -1;
  UI().BeginBusy();
  try {
    n = SetOverlayRisk(*w, *w->Netwerk(), *kml, kaart.TileMapXmin, kaart.TileMapYmin, kaart.TileMapXmax,
                       kaart.TileMapYmax);
  } catch (...) {
    // The busy state has to end on an exception too; on the normal path it ends before the message
    // appears.
    UI().EndBusy();
    throw;
  }
  UI().EndBusy();
  if (n < 0) return n;
  UI().MessageDlg(std::to_string(n) + " " + Vertaal("aansluitingen vallen in gebied"), TMsgDlgType::mtInformation,
                  mbOK);
  kaart.BuildScene(false);
  kaart.Render();
  return n;
}

// Beeld.CoordSysteem must already be the new system and van the one before it. Call it once per
// change, since a second call would convert the converted points again. It changes the stored
// points only; the scene built from them has to be renewed afterwards.
void OverlaysNaarSysteem(TKaartVenster& kaart, int32_t van) {
  const int32_t naar = kaart.Beeld.CoordSysteem;
  if (van == naar) return;
  auto zet = [&](float& x, float& y) {
    double dx = x, dy = y;
    MapCoordinatesToSystem(van, naar, dx, dy);
    x = static_cast<float>(dx), y = static_cast<float>(dy);
  };
  for (const TKMLOverlayList* lijst : {&kaart.KMLOverlayList, &kaart.KMLNietGeladen})
    for (const auto& o : *lijst)
      if (o)
        for (const auto& obj : o->KMLObjects)
          if (obj)
            for (TPointArray* a : {&obj->OuterPolygonPoints, &obj->InnerPolygonPoints, &obj->LinePoints, &obj->PinPoints})
              for (TPointF& p : *a)
                if (!p.CollectionSeparator) zet(p.x, p.y);
  TKaartScene& s = kaart.SceneRecords;
  for (int32_t i = 0; i < s.PushPins.Count; ++i) zet(s.PushPins[i].x, s.PushPins[i].y);
}

void RestoreOverlays(TKaartVenster& kaart) {
  TRZOptions& o = kaart.Opties;
  // The settings read anew name the unread ones again; a show without a new read keeps them.
  if (!o.LastKMLOverlayList.empty()) {
    kaart.KMLNietGeladen.clear();
    kaart.KMLNietGeladenPlaats.clear();
  }
  std::vector<std::string> meldingen;
  TKMLOverlayList lijst = std::move(o.LastKMLOverlayList);
  // A moved-from vector has no guaranteed content; clearing it makes sure that a next call finds
  // nothing to restore.
  o.LastKMLOverlayList.clear();
  for (std::size_t i = 0; i < lijst.size(); ++i) {
    auto& k = lijst[i];
    if (!k) continue;
    // This also catches a file named twice in the settings: once the first entry has loaded, the
    // second is skipped.
    const bool getoond = std::any_of(kaart.KMLOverlayList.begin(), kaart.KMLOverlayList.end(),
                                     [&](const auto& w) { return w && w->FileName == k->FileName; });
    if (getoond) continue;
    std::string melding;
    if (LoadKML(*k, kaart.Beeld.CoordSysteem, melding)) {
      kaart.KMLOverlayList.push_back(std::move(k));
    } else {
      // Kept for the settings: the file may be back next time (a share that is offline now).
      meldingen.push_back(melding);
      kaart.KMLNietGeladen.push_back(std::move(k));
      // The place in the settings' list, kept in step with KMLNietGeladen: entry n of one belongs
      // to entry n of the other.
      kaart.KMLNietGeladenPlaats.push_back(i);
    }
  }
  TWMSOverlayList wms = std::move(o.LastWMSOverlayList);
  o.LastWMSOverlayList.clear();
  if (!wms.empty()) {
    for (auto& w : wms) {
      if (!w) continue;
      const bool getoond = std::any_of(kaart.WMSOverlayList.begin(), kaart.WMSOverlayList.end(), [&](const auto& v) {
        return v && v->ServerURL == w->ServerURL && v->LayerTitle == w->LayerTitle;
      });
      if (!getoond) kaart.WMSOverlayList.push_back(std::move(w));
    }
    TKaartTegelStaat::BouwWMSOverlays(kaart);
  }
  OpBoom(kaart);
  // Failures are gathered so that one message names them all, after the overlays that did load are
  // in place.
  if (!meldingen.empty()) {
    std::string tekst = Vertaal("Niet alle KML-overlays konden geladen worden:");
    for (const std::string& m : meldingen) tekst += "\n" + m;
    UI().MessageDlg(tekst, TMsgDlgType::mtWarning, mbOK);
  }
}

// The places were stored in rising order and are put back in that order, so each insertion finds
// the earlier ones already there. Of A, B, C, D with B and C not loaded, A, D becomes A, B, D with
// B at place 1 and then A, B, C, D with C at place 2.
TKMLOverlayList KMLOverlaysTeBewaren(const TKaartVenster& kaart) {
  TKMLOverlayList uit;
  for (const auto& k : kaart.KMLOverlayList)
    if (k) uit.push_back(OpInstellingKopie(*k));
  for (std::size_t i = 0; i < kaart.KMLNietGeladen.size(); ++i) {
    // When overlays were removed meanwhile, a place past the end becomes the end: place 5 in a
    // list of 2 appends.
    const std::size_t plaats = std::min(kaart.KMLNietGeladenPlaats.at(i), uit.size());
    uit.insert(uit.begin() + static_cast<std::ptrdiff_t>(plaats), OpInstellingKopie(*kaart.KMLNietGeladen[i]));
  }
  return uit;
}

}  // namespace wexa
