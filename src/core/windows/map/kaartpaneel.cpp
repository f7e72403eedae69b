/*
 * Carries each panel change to the places that hold it: the panel's shown values, the stored
 * options and the scene state, which must stay equal. TrackBarChange and KleurPanelClick find the
 * control by its name, store the value, do the least work that shows it, and return the kind of
 * work done. That ranges from a plain redraw, through refilled buffers, to a rebuilt scene or a
 * reset tile grid. InitPanelControls fills the panel and scene from the options, and bFormShowing
 * keeps bar changes during that time from having an effect. Filter and colour ranges come from
 * pairs of bars that may cross, so their bounds are sorted first.
 */
#include "core/windows/map/kaartpaneel.h"

#include <algorithm>

#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/scenepoort.h"

namespace wexa {

// The bars may stand in either order: 70 and 20 give 20..70. With one at 150 the band has no upper
// end, so 40 and 150 give 40 and up, and loadings above 150 % still fall inside.
TBand TakBand(int32_t a, int32_t b) {
  TBand r{std::min(a, b), std::max(a, b)};
  if (a >= 150 || b >= 150) r.Boven = kOpenBovengrens;
  return r;
}

// Like TakBand, but open at both ends of the scale: 90 and 130 give 90 and up, while 70 and 110
// give 0..110. The ends of the bars thus stand for everything beyond them.
TBand KnoopBand(int32_t a, int32_t b) {
  TBand r{std::min(a, b), std::max(a, b)};
  const bool hoog = a >= 130 || b >= 130, laag = a <= 70 || b <= 70;
  if (hoog) r.Boven = kOpenBovengrens;
  if (laag) r.Onder = 0;
  if (a >= 130 && b >= 130) r = {130, kOpenBovengrens};
  else if (a <= 70 && b <= 70) r = {0, kOpenBovengrens};
  else if (hoog && laag) r = {0, 130};
  return r;
}

std::string BereikTekst(int32_t onder, int32_t boven) {
  return std::to_string(onder) + " - " + std::to_string(boven) + " %";
}

std::string TakBandTekst(const TBand& b) {
  return b.Boven == kOpenBovengrens ? ">= " + std::to_string(b.Onder) + " %" : BereikTekst(b.Onder, b.Boven);
}

std::string KnoopBandTekst(const TBand& b) {
  // Tested first, because kOpenBovengrens is a marker and must not be printed as a percentage.
  // After that {0, 110} reads "<= 110 %" and {90, 110} reads "90 - 110 %".
  if (b.Boven == kOpenBovengrens) return ">= " + std::to_string(b.Onder) + " %";
  if (b.Onder != 0) return BereikTekst(b.Onder, b.Boven);
  return "<= " + std::to_string(b.Boven) + " %";
}

namespace {

// The buffers filled anew from the records (sizes and widths), handed to the renderer.
void VulBuffers(TKaartVenster& v) {
  // Reuses the existing scene records, so this suits changes of size or width only; a change in
  // which records exist needs v.BuildScene. Without a renderer the buffers are still filled.
  FillSceneBuffers(v);
  if (v.Scene) v.Scene->BuildScene(v.SceneRecords, v.Beeld);
}

}  // namespace

void PaneelSchakelaars(const TKaartVenster& v, TKaartPaneel& p) {
  p.PQAan = v.Acties.Aan("PQViewActn");
  p.StaafAan = v.Acties.Aan("DrieDgrafiekActn");
  p.HeatmapAan = v.Acties.Aan("HeatMapActn");
  p.LFfilterAan = v.Acties.Aan("LFfilterActn");
  // The two colour groups need the colour range itself to be on, and they exclude each other: if
  // both choices are checked, voltage wins.
  const bool kleur = v.Acties.Aan("ColorRangeActn");
  p.KleurUAan = kleur && v.Acties["ColorRangeUActn"].Checked;
  p.KleurIAan = kleur && !p.KleurUAan && v.Acties["ColorRangeLoadActn"].Checked;
}

void InitPanelControls(TKaartVenster& v, TKaartPaneel& p) {
  const TRZOptions& o = v.Opties;
  // While this is set, TrackBarChange returns at once, so widgets that report their new positions
  // during the filling do not write back into the options or rebuild the scene.
  p.bFormShowing = true;
  // With both veil settings at 0 the panel keeps the values it already had, and the scene takes
  // those over below.
  if (o.LaagKleur != 0 || o.Transparantie != 0) {
    p.KleurPanelSluier = o.LaagKleur;
    p.TrackBarSluier = o.Transparantie;
  }
  p.KleurPanelTekst = o.TekstKleur;
  p.TrackBarLijndikte = o.Lijndikte;
  p.gPreviousLijndikte = o.Lijndikte;
  // A size of 0 counts as not set, and the bar keeps its earlier position.
  if (o.BolletjesGrootte > 0) p.TrackBarBolletjes = o.BolletjesGrootte;
  if (o.MofGrootte > 0) p.TrackBarMoffen = o.MofGrootte;
  p.TrackBarTekst = o.Tekstgrootte;
  p.TrackBarStaafBreedte = o.StaafjesBreedte;
  p.TrackBarStaafHoogte = o.StaafjesHoogte;
  p.TrackBarHeatmap = o.HeatMapSize;
  p.TrackBarPQanimatie = o.PQAnimatieSize;
  // The filter and colour bars have no stored setting and start at fixed positions on every call.
  // The scene's filter bounds must get the same numbers: 0..70 for branches, 90..110 for nodes.
  p.TrackBar1 = 0, p.TrackBar2 = 70, p.TrackBar3 = 90, p.TrackBar4 = 110;
  v.SceneStaat.TakFilterOndergrens = 0, v.SceneStaat.TakFilterBovengrens = 70;
  v.SceneStaat.KnoopFilterOndergrens = 90, v.SceneStaat.KnoopFilterBovengrens = 110;
  p.MinPuValueU = 90, p.MaxPuValueU = 110, p.MinPuValueI = 0, p.MaxPuValueI = 120;
  p.TrackBar6 = 90, p.TrackBar7 = 110, p.TrackBar8 = 0, p.TrackBar9 = 120;
  p.Label9 = "0 - 120 %";
  p.Label7 = "90 - 110 %";
  p.KleurPanelTakFilter = o.TakFilterKleur, p.KleurPanelTakFilterNIET = o.TakFilterKleurNiet;
  p.KleurPanelKnoopFilter = o.KnoopFilterKleur, p.KleurPanelKnoopFilterNIET = o.KnoopFilterKleurNiet;
  // The scene follows the positions the panel shows.
  v.SceneStaat.TrackBarSluier = p.TrackBarSluier;
  // These copies read the panel and not the options, so a value that was skipped above as unset
  // reaches the scene as the bar shows it.
  v.SceneStaat.SluierKleur = p.KleurPanelSluier;
  v.SceneStaat.TrackBarLijndikte = p.TrackBarLijndikte;
  v.SceneStaat.TrackBarMoffen = p.TrackBarMoffen;
  v.SceneStaat.TrackBarTekst = p.TrackBarTekst;
  v.SceneStaat.TrackBarStaafBreedte = p.TrackBarStaafBreedte;
  v.SceneStaat.TrackBarStaafHoogte = p.TrackBarStaafHoogte;
  v.TrackBarBolletjes = p.TrackBarBolletjes;
  // Comes last but for the flag, since it only reads the actions and does not depend on the
  // positions.
  PaneelSchakelaars(v, p);
  p.bFormShowing = false;
}

TPaneelWerk TrackBarChange(TKaartVenster& v, TKaartPaneel& p, std::string_view naam, int32_t positie) {
  if (p.bFormShowing) return TPaneelWerk::Niets;
  TRZOptions& o = v.Opties;
  TSceneStaat& st = v.SceneStaat;
  TPaneelWerk werk = TPaneelWerk::Tekenen;
  // A colour range from its two bars: its bounds, its label and the scale of the scene.
  auto KleurBereik = [&](int32_t a, int32_t b, int32_t& onder, int32_t& boven, std::string& label) {
    // Bars at 112 and 95 give the bounds 95 and 112, the label "95 - 112 %" and a scale from 0.95
    // to 1.12. The scene is rebuilt afterwards, so it sees the new scale.
    onder = std::min(a, b);
    boven = std::max(a, b);
    label = BereikTekst(onder, boven);
    st.MinPuValue = onder / 100.0;
    st.MaxPuValue = boven / 100.0;
    v.BuildScene(false);
  };
  if (naam == "TrackBarSluier") {
    positie = std::clamp(positie, 0, 255);
    // The map was hidden under a full veil: it is fetched again as the veil thins.
    if (o.Transparantie == 255 && positie < 255) {
      // The test above reads the old option, so it has to stay ahead of the store below. Going
      // from 255 to 254 resets the grid; going from 200 to 100 only redraws.
      v.ResetTileGrid();
      werk = TPaneelWerk::Raster;
    }
    p.TrackBarSluier = positie;
    o.Transparantie = positie;
    st.TrackBarSluier = positie;
  } else if (naam == "TrackBarLijndikte") {
    positie = std::clamp(positie, 0, 100);
    p.TrackBarLijndikte = positie;
    st.TrackBarLijndikte = positie;
    // True when the width goes from zero to something or back, as in 0 to 3 or 3 to 0. That needs
    // new records, while 3 to 5 only refills the buffers.
    const bool kruist = (p.gPreviousLijndikte == 0) != (positie == 0);
    if (kruist) {
      v.BuildScene(false);
      werk = TPaneelWerk::Scene;
    } else {
      VulBuffers(v);
      werk = TPaneelWerk::Buffers;
    }
    // Updated after the comparison; set earlier, it would equal the new position and a crossing
    // would never be seen.
    p.gPreviousLijndikte = positie;
    o.Lijndikte = positie;
  } else if (naam == "TrackBarBolletjes") {
    positie = std::clamp(positie, 5, 200);
    p.TrackBarBolletjes = positie;
    v.TrackBarBolletjes = positie;
    o.BolletjesGrootte = positie;
    VulBuffers(v);
    werk = TPaneelWerk::Buffers;
  } else if (naam == "TrackBarMoffen") {
    positie = std::clamp(positie, 5, 200);
    p.TrackBarMoffen = positie;
    st.TrackBarMoffen = positie;
    o.MofGrootte = positie;
    VulBuffers(v);
    werk = TPaneelWerk::Buffers;
  } else if (naam == "TrackBarTekst") {
    positie = std::clamp(positie, 0, 400);
    p.TrackBarTekst = positie;
    st.TrackBarTekst = positie;
    o.Tekstgrootte = positie;
  } else if (naam == "TrackBarStaafBreedte" || naam == "TrackBarStaafHoogte") {
    positie = std::clamp(positie, 0, 200);
    const bool breedte = naam == "TrackBarStaafBreedte";
    // The lock moves the other bar with it; both settings are stored.
    if (breedte || p.Vergrendel) {
      // Panel, scene and option are set in one chain so that they cannot drift apart. With the
      // lock on, both this block and the next one run, whichever bar moved.
      p.TrackBarStaafBreedte = st.TrackBarStaafBreedte = o.StaafjesBreedte = positie;
    }
    if (!breedte || p.Vergrendel) {
      p.TrackBarStaafHoogte = st.TrackBarStaafHoogte = o.StaafjesHoogte = positie;
    }
    Scale3DBars(v);
    VulBuffers(v);
    werk = TPaneelWerk::Buffers;
  } else if (naam == "TrackBar1" || naam == "TrackBar2") {
    (naam == "TrackBar1" ? p.TrackBar1 : p.TrackBar2) = std::clamp(positie, 0, 150);
    // The band is taken from both bars, whichever of them moved, so dragging one past the other
    // swaps their roles.
    const TBand b = TakBand(p.TrackBar1, p.TrackBar2);
    st.TakFilterOndergrens = b.Onder;
    st.TakFilterBovengrens = b.Boven;
    p.Label11 = TakBandTekst(b);
    v.BuildScene(false);
    werk = TPaneelWerk::Scene;
  } else if (naam == "TrackBar8" || naam == "TrackBar9") {
    (naam == "TrackBar8" ? p.TrackBar8 : p.TrackBar9) = std::clamp(positie, 0, 120);
    KleurBereik(p.TrackBar8, p.TrackBar9, p.MinPuValueI, p.MaxPuValueI, p.Label9);
    werk = TPaneelWerk::Scene;
  } else if (naam == "TrackBar3" || naam == "TrackBar4") {
    (naam == "TrackBar3" ? p.TrackBar3 : p.TrackBar4) = std::clamp(positie, 70, 130);
    const TBand b = KnoopBand(p.TrackBar3, p.TrackBar4);
    st.KnoopFilterOndergrens = b.Onder;
    st.KnoopFilterBovengrens = b.Boven;
    p.Label13 = KnoopBandTekst(b);
    v.BuildScene(false);
    werk = TPaneelWerk::Scene;
  } else if (naam == "TrackBar6" || naam == "TrackBar7") {
    (naam == "TrackBar6" ? p.TrackBar6 : p.TrackBar7) =
        std::clamp(positie, p.SpanningBereikMin, std::max(p.SpanningBereikMin, p.SpanningBereikMax));
    // The clamp above lifts its upper limit to at least the lower one, because std::clamp is
    // undefined when the limits are reversed.
    KleurBereik(p.TrackBar6, p.TrackBar7, p.MinPuValueU, p.MaxPuValueU, p.Label7);
    werk = TPaneelWerk::Scene;
  } else if (naam == "TrackBarHeatmap") {
    p.TrackBarHeatmap = o.HeatMapSize = std::clamp(positie, 0, 200);
    v.BuildScene(false);
    werk = TPaneelWerk::Scene;
  } else if (naam == "TrackBarPQanimatie") {
    // Needs no scene work; the redraw below is enough.
    p.TrackBarPQanimatie = o.PQAnimatieSize = std::clamp(positie, 5, 200);
  } else {
    // Leaves before the drawing below, so an unknown name changes nothing and costs nothing.
    return TPaneelWerk::Niets;
  }
  v.Render();
  return werk;
}

TPaneelWerk KleurPanelClick(TKaartVenster& v, TKaartPaneel& p, std::string_view naam, uint32_t kleur) {
  TRZOptions& o = v.Opties;
  // The filter colours are the common case and need a rebuilt scene; the veil and text branches
  // lower this to a plain redraw.
  TPaneelWerk werk = TPaneelWerk::Scene;
  if (naam == "KleurPanelSluier") {
    p.KleurPanelSluier = o.LaagKleur = v.SceneStaat.SluierKleur = kleur;
    werk = TPaneelWerk::Tekenen;
  } else if (naam == "KleurPanelTekst") {
    p.KleurPanelTekst = o.TekstKleur = kleur;
    werk = TPaneelWerk::Tekenen;
  } else if (naam == "KleurPanelTakFilter") {
    p.KleurPanelTakFilter = o.TakFilterKleur = kleur;
  } else if (naam == "KleurPanelTakFilterNIET") {
    p.KleurPanelTakFilterNIET = o.TakFilterKleurNiet = kleur;
  } else if (naam == "KleurPanelKnoopFilter") {
    p.KleurPanelKnoopFilter = o.KnoopFilterKleur = kleur;
  } else if (naam == "KleurPanelKnoopFilterNIET") {
    p.KleurPanelKnoopFilterNIET = o.KnoopFilterKleurNiet = kleur;
  } else {
    return TPaneelWerk::Niets;
  }
  if (werk == TPaneelWerk::Scene) v.BuildScene(false);
  v.Render();
  return werk;
}

void KleurBereikKeuze(TKaartVenster& v, TKaartPaneel& p, bool spanning) {
  // The scene has one scale for both quantities, so switching copies the bounds the panel keeps
  // for the chosen one, from percent to a fraction: 90 becomes 0.9.
  v.SceneStaat.MinPuValue = (spanning ? p.MinPuValueU : p.MinPuValueI) / 100.0;
  v.SceneStaat.MaxPuValue = (spanning ? p.MaxPuValueU : p.MaxPuValueI) / 100.0;
  PaneelSchakelaars(v, p);
  // With the colour range off the scale is still stored, ready for when it is switched on, but
  // nothing is rebuilt.
  if (!v.Acties.Aan("ColorRangeActn")) return;
  v.BuildScene(false);
  v.Render();
}

void ZetSpanningsBereik(TKaartVenster& v, TKaartPaneel& p, int32_t a, int32_t b) {
  // Sorting a and b also guarantees valid limits for the clamps below. For a range of 0..110, bars
  // at 90 and 120 end at 90 and 110, with a scale from 0.9 to 1.1.
  p.SpanningBereikMin = std::min(a, b);
  p.SpanningBereikMax = std::max(a, b);
  p.TrackBar6 = std::clamp(p.TrackBar6, p.SpanningBereikMin, p.SpanningBereikMax);
  p.TrackBar7 = std::clamp(p.TrackBar7, p.SpanningBereikMin, p.SpanningBereikMax);
  // While the panel is being filled only the range and the positions change; bounds, label and
  // scale stay as they are.
  if (p.bFormShowing) return;
  p.MinPuValueU = std::min(p.TrackBar6, p.TrackBar7);
  p.MaxPuValueU = std::max(p.TrackBar6, p.TrackBar7);
  p.Label7 = BereikTekst(p.MinPuValueU, p.MaxPuValueU);
  v.SceneStaat.MinPuValue = p.MinPuValueU / 100.0;
  v.SceneStaat.MaxPuValue = p.MaxPuValueU / 100.0;
}

void PaneelStandaard(TKaartVenster& v, TKaartPaneel& p) {
  TRZOptions& o = v.Opties;
  o.LaagKleur = 0;
  o.Transparantie = 130;
  o.BolletjesGrootte = 60;
  o.MofGrootte = 20;
  o.Lijndikte = 0;
  o.TekstKleur = 0xFFFFFF;
  o.Tekstgrootte = 65;
  o.TakFilterKleur = 0x008000, o.TakFilterKleurNiet = 0x0000FF;
  o.KnoopFilterKleur = 0x008000, o.KnoopFilterKleurNiet = 0x0000FF;
  o.StaafjesBreedte = 100, o.StaafjesHoogte = 100;
  // Copies the defaults just stored into the panel and the scene, so it must follow them. It also
  // puts the voltage bars at 90 and 110, which is why their defaults are set after this call.
  InitPanelControls(v, p);
  p.Vergrendel = false;
  // The initialisation resets the filter bounds but not their labels, so these are made here from
  // the same positions.
  p.Label11 = TakBandTekst(TakBand(0, 70));
  p.Label13 = KnoopBandTekst(KnoopBand(90, 110));
  // The colour ranges: voltage 80 to 120 %, loading 0 to 120 %.
  p.TrackBar6 = p.MinPuValueU = 80;
  p.TrackBar7 = p.MaxPuValueU = 120;
  p.Label7 = BereikTekst(80, 120);
}

}  // namespace wexa
