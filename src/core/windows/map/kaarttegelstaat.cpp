/*
 * Hands out the fetch jobs of a pass and takes the workers' results back in, with the units'
 * update flags as the state between the two. Opdrachten lowers a flag as it puts out the job, and
 * Verwerk raises an overlay's flag again when a failed fetch may be retried. Verwerk also leaves a
 * text in status_ and marks in fout_ whether it is an error, from which EindeDoorgang picks the
 * closing text.
 */
#include "core/windows/map/kaarttegelstaat.h"

#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/wmsoverlays.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Gives nullptr when the overlay was hidden or its slot changed during a fetch, so that Verwerk
// drops the late result.
TWMSOverlay* OverlayVanSlot(TKaartVenster& v, int32_t slot) {
  for (auto& o : v.WMSOverlayList)
    if (o && o->Visible && o->Index == slot) return o.get();
  return nullptr;
}

bool OverlayVlag(TMapUnit& u, int32_t slot, bool waarde) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= u.OverlayNeedUpdate.size()) return false;
  u.OverlayNeedUpdate[static_cast<std::size_t>(slot)] = waarde;
  return true;
}

}  // namespace

std::vector<TTegelOpdracht> TKaartTegelStaat::Opdrachten(TKaartVenster& v, std::vector<TTegelOpdracht> terug) {
  // This must precede the scan below: these jobs had their flags lowered when handed out, and
  // without raising them their units would be passed over.
  for (const TTegelOpdracht& o : terug) {
    if (o.Eenheid < 0 || static_cast<std::size_t>(o.Eenheid) >= v.MapUnits.size()) continue;
    TMapUnit& u = v.MapUnits[static_cast<std::size_t>(o.Eenheid)];
    if (o.Soort == TTegelSoort::Overlay) OverlayVlag(u, o.Slot, true);
    else u.NeedUpdate = true;
  }
  std::vector<int32_t> volgorde;
  for (const TMapUnitIndex& i : v.MapUnitIndexes) {
    if (i.Index < 0 || static_cast<std::size_t>(i.Index) >= v.MapUnits.size()) continue;
    TMapUnit& u = v.MapUnits[static_cast<std::size_t>(i.Index)];
    if (!u.NeedUpdate) continue;
    u.NeedUpdate = false;
    volgorde.push_back(i.Index);
  }
  std::vector<TTegelOpdracht> uit = TegelOpdrachten(v.Beeld, v.MapUnits, volgorde, v.Opties, 0);
  // Six failures make the provider's map or the photos unavailable: cache only from then on.
  for (TTegelOpdracht& o : uit) {
    if (o.Soort == TTegelSoort::Kaart && !v.FalkMapAvailable) o.Bron.reset();
    if (o.Soort == TTegelSoort::Foto && !v.FotoTilesAvailable) o.Url.clear();
  }
  if (WMSOverlaysZichtbaar(v.WMSOverlayList)) {
    for (auto& o : v.WMSOverlayList)
      if (o) o->NrNotSuccess = 0;  // a new pass
    overlayVragen_ = 0;
    for (TTegelOpdracht& o : OverlayOpdrachten(v.Beeld, v.MapUnits, v.MapUnitIndexes, v.WMSOverlayList, 0)) {
      OverlayVlag(v.MapUnits[static_cast<std::size_t>(o.Eenheid)], o.Slot, false);
      o.CaBestand = v.Opties.CaBestand;
      uit.push_back(std::move(o));
    }
  }
  return uit;
}

void TKaartTegelStaat::Verwerk(TKaartVenster& v, const TTegelResultaat& r) {
  if (r.Eenheid < 0 || static_cast<std::size_t>(r.Eenheid) >= v.MapUnits.size()) return;
  TMapUnit& u = v.MapUnits[static_cast<std::size_t>(r.Eenheid)];
  if (r.Soort == TTegelSoort::Overlay) {
    TWMSOverlay* o = OverlayVanSlot(v, r.Slot);
    if (!o) return;
    // The unit may have moved on since: only its own image counts.
    const bool eigen = WMSOverlayUrl(*o, v.Beeld, u) == r.Sleutel;
    // The dots grow and start over: results 1, 2, 3 and 4 of a pass give one, two, three and no
    // dots.
    std::string punten(static_cast<std::size_t>(++overlayVragen_ % 4), '.');
    status_ = Vertaal("WMS overlay laden: ") + o->LayerTitle + " " + punten;
    fout_ = false;
    if (r.Gelukt) return;
    ++o->NrNotSuccess;
    // The count is the overlay's, over its units together: failures one to five of a pass ask for
    // the image again, the sixth does not. A failure for a place the unit has since left counts
    // too, but raises no flag.
    if (eigen && o->NrNotSuccess <= 5) OverlayVlag(u, r.Slot, true);
    const TWMSOverlay* laatste = v.WMSOverlayList.empty() ? nullptr : v.WMSOverlayList.back().get();
    if (o->NrNotSuccess > 5 || (laatste && laatste->NrNotSuccess > 5)) {
      status_ = Vertaal("Error WMS overlay laden");
      fout_ = true;
    }
    return;
  }
  // A success does not lower the counts below, so six failures add up even with loaded tiles
  // between them.
  if (r.Gelukt || !r.Gevraagd) return;
  if (r.Soort == TTegelSoort::Kaart && v.Beeld.CoordSysteem == 0 && ++KaartFouten >= 6 && v.FalkMapAvailable) {
    // From here on the units the caches lack show that they have no map; the status bar says
    // why, once.
    v.FalkMapAvailable = false;
    kaartOpgegeven_ = true;
    status_ = KaartOpgegeven();
    fout_ = true;
  }
  if (r.Soort == TTegelSoort::Foto) {
    status_ = Vertaal("WMS fotos laden: ") + v.Opties.WMSLayer + " ";
    fout_ = false;
    if (++FotoFouten >= 6 && v.FotoTilesAvailable) {
      v.FotoTilesAvailable = false;
      if (!FotoFoutGemeld) {
        FotoFoutGemeld = true;
        status_ = Vertaal("Ingestelde WMS foto-ondergrond niet kunnen ophalen") + ": " + v.Opties.WMSLayer;
        fout_ = true;
        // The last failure's reason (an untrusted certificate, a refused login) on a line of its own.
        UI().MessageDlg(r.Fout.empty() ? status_ : status_ + "\n" + r.Fout, TMsgDlgType::mtError, mbOK);
      }
    }
  }
}

std::string TKaartTegelStaat::GeenTegels() { return Vertaal("Geen kaarttegels: effen achtergrond"); }

std::string TKaartTegelStaat::KaartOpgegeven() {
  return Vertaal("Kaartbeelden van de kaartdienst niet kunnen ophalen; kaart niet beschikbaar");
}

// With the old count left at six, the first new failure would give the map up again.
// FalkMapAvailable and the count of the photos stay as they are.
void TKaartTegelStaat::KaartOpnieuw() {
  KaartFouten = 0;
  kaartOpgegeven_ = false;
}

std::optional<std::string> TKaartTegelStaat::EindeDoorgang(int32_t geladen, int32_t mislukt) const {
  // The order of the tests matters: 0 loaded with 3 failed names the missing tiles even when fout_
  // is set, 5 loaded with 3 failed and no error gives "", and 0 with 0 and no error gives nullopt.
  if (mislukt > 0 && geladen == 0) return kaartOpgegeven_ ? KaartOpgegeven() : GeenTegels();
  if (fout_) return status_;
  if (geladen > 0) return std::string();
  return std::nullopt;
}

bool TKaartTegelStaat::ZetWMSOverlayZichtbaar(TKaartVenster& v, std::size_t i, bool zichtbaar) {
  if (i >= v.WMSOverlayList.size() || !v.WMSOverlayList[i]) return false;
  v.WMSOverlayList[i]->Visible = zichtbaar;
  BouwWMSOverlays(v);
  return true;
}

void TKaartTegelStaat::BouwWMSOverlays(TKaartVenster& v) {
  // The slots come first, because the pass asked for next makes its overlay jobs from them.
  BuildWMSOverlays(v.WMSOverlayList, v.MapUnits);
  if (v.TegelsNodig) v.TegelsNodig();
}

}  // namespace wexa
