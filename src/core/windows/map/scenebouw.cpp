/*
 * Turns the networks shown on the map into records, the records into coloured vertex buffers, and
 * the buffers into the ordered draw calls of one frame. BouwNetwerkRecords collects what is
 * visible, FillSceneBuffers colours it through NodeColour and BranchColour, and BouwFrame computes
 * its vertex ranges from the record counts. Hence that order: after a change of the records the
 * buffers must be filled again before a frame is built. All three share v.SceneRecords, whose
 * records point at model objects and windows, so they have to be rebuilt before such an object
 * disappears.
 */
#include "core/windows/map/scenebouw.h"

#include <span>
#include <algorithm>
#include <cmath>

#include "core/drawing/kleuren.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/model/predicaten.h"
#include "core/engineering/geo.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/tokenizer.h"
#include "platform/utf8.h"
#include "core/windows/map/glyphen.h"
#include "core/windows/map/interncoordinaten.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaarthud.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/kmloverlay.h"
#include "core/windows/map/knoopstaven.h"
#include "core/windows/map/ontladingen.h"
#include "core/windows/map/overlaylagen.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/sceneprimitieven.h"
#include "core/windows/map/zichtbaarheid.h"

namespace wexa {

// The load-flow step on show: the view index under a profile result, otherwise step 1. The answer
// -1 means there is no result to index, and callers test for it before reading values.
int32_t LFStap(const TNetwerk& n) {
  if (n.LFSubResultaat == sbLFp) return n.LFResult ? n.LFResult->ViewIndex : -1;
  return 1;
}

namespace {
constexpr double kPiScene = 3.14159265358979323846;

// Returns void so that callers can paint and leave in one statement, as in return Splits(...).
void Splits(uint32_t kleur, uint8_t& r, uint8_t& g, uint8_t& b) { ColorToRGB(kleur, r, g, b); }

// The network-loading step shown: the view index under a profile result (-1: none), else 0.
int32_t LSStap(const TNetwerk& n) {
  if (n.LSSubResultaat == sbLSprofiel) return n.LSResult ? n.LSResult->ViewIndex : -1;
  return 0;
}

template <class V>
bool Geldig(const V& v, int32_t i) {
  // The sign is tested before the cast, because a negative index cast to an unsigned type becomes
  // a huge number.
  return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

// The stored value of one step, or false when it was not calculated.
bool Waarde(std::span<const float> waarden, const std::vector<bool>& berekend, int32_t s, double& v) {
  if (!Geldig(waarden, s)) return false;
  // Only an explicit false hides a value. A step beyond the end of the flags counts as calculated,
  // and v keeps its old content whenever the answer is false.
  if (Geldig(berekend, s) && !berekend[static_cast<std::size_t>(s)]) return false;
  v = waarden[static_cast<std::size_t>(s)];
  return true;
}

// Both limits belong to the band: with 90 to 110 the value 110 is inside and 110.5 outside. A NaN
// fails both comparisons and so counts as outside.
bool BandKleur(double a, int32_t onder, int32_t boven) { return a >= onder && a <= boven; }

// The base by which the LS voltages are divided. A low-voltage node with Unom 0.4 gives 400 /
// 1.732 = 230.9, any other node the full value, such as 10000 for Unom 10.
double LSBasis(const TKnooppunt& k) { return IsLowVoltageNode(&k) ? k.Unom * 1000 / std::sqrt(3.0) : k.Unom * 1000; }
}  // namespace

// Declared ahead because the film helpers below call it before its definition.
void ColorRangeColour(const TKleurInvoer& in, TBerekening kind, double value, uint8_t& r, uint8_t& g, uint8_t& b);

namespace {
// A node's colour by the voltage band of the LF filter at step s: by the low side of its
// transformer loads (the first one outside the band decides), or by its own voltage when it
// feeds none; left as it is where the step was not calculated.
void FilterKnoopKleur(const TKleurInvoer& in, const TKnooppunt& k, int32_t s, uint8_t& r, uint8_t& g, uint8_t& b) {
  // Set as soon as a transformer load is found, even one without a value, so such a node does not
  // fall back on its own voltage. Callers must have checked k.LFResult and a nonzero Unom, as both
  // are used below without a test.
  bool trafoBel = false;
  for (const TElement* e : k.ElementLijst) {
    const auto* tb = dynamic_cast<const TTrafoBel*>(e);
    if (!tb) continue;
    trafoBel = true;
    double u;
    if (!tb->LFTrafoBelResult || !Waarde(tb->LFTrafoBelResult->Uls, tb->LFTrafoBelResult->Berekend, s, u)) continue;
    // A percentage of 0.4, so that it compares with the whole-number limits: 0.38 gives 95.
    const double a = u * 100 / 0.4;
    if (!BandKleur(a, in.KnoopFilterOndergrens, in.KnoopFilterBovengrens))
      return Splits(in.KnoopFilterKleurNiet, r, g, b);
    Splits(in.KnoopFilterKleur, r, g, b);
  }
  double u;
  if (!trafoBel && Waarde(k.LFResult->Umod, k.LFResult->Berekend, s, u))
    Splits(BandKleur(u * 100 / k.Unom, in.KnoopFilterOndergrens, in.KnoopFilterBovengrens) ? in.KnoopFilterKleur
                                                                                          : in.KnoopFilterKleurNiet,
           r, g, b);
}

// A node's colour while the profile film runs, at the film's step t: by the colour scale, or
// else by the voltage band of the LF filter.
void FilmKnoopKleur(const TKleurInvoer& in, const TNetwerk& n, const TKnooppunt& k, bool lf, uint8_t& r, uint8_t& g,
                    uint8_t& b) {
  // The film's step replaces the step on show. The flag lf carries the caller's checks on results,
  // LFResult and Unom, so LFResult may be read wherever lfp is true.
  const int32_t t = in.PatroonIdx;
  const bool lfp = lf && n.LFSubResultaat == sbLFp;
  if (in.ColorRange) {
    // Under the colour scale a node starts in the inactive colour and keeps it when no value can
    // be found for this step.
    Splits(in.InactiefNetKleur, r, g, b);
    if (!in.ColorRangeU) return;
    double u;
    if (lfp) {
      if (Waarde(k.LFResult->Umod, k.LFResult->Berekend, t, u)) ColorRangeColour(in, bLF, u / k.Unom, r, g, b);
    } else if (n.Resultaten.Contains(bLS) && k.Resultaten.Contains(bLS) && k.LSResult && k.Unom != 0 &&
               n.LSSubResultaat == sbLSprofiel) {
      if (Geldig(k.LSResult->Umin, t))
        ColorRangeColour(in, bLS, k.LSResult->Umin[static_cast<std::size_t>(t)] / LSBasis(k), r, g, b);
    }
    return;
  }
  if (in.LFfilter && in.LFfilterU && lfp) FilterKnoopKleur(in, k, t, r, g, b);
}

// A branch's colour while the profile film runs: by its loading at the film's step.
void FilmTakKleur(const TKleurInvoer& in, const TNetwerk& n, const TTak& tak, bool lf, uint8_t& r, uint8_t& g,
                  uint8_t& b) {
  const int32_t t = in.PatroonIdx;
  const bool lfp = lf && n.LFSubResultaat == sbLFp;
  double h;
  if (!in.ColorRange) {
    // Without a value at this step the colour the caller already set remains; with the filter on,
    // that is the inactive colour.
    if (in.LFfilter && in.LFfilterI && lfp && Waarde(tak.LFResult->Belastinggraad, tak.LFResult->Berekend, t, h))
      Splits(BandKleur(h, in.TakFilterOndergrens, in.TakFilterBovengrens) ? in.TakFilterKleur : in.TakFilterKleurNiet,
             r, g, b);
    return;
  }
  Splits(in.InactiefNetKleur, r, g, b);
  if (!in.ColorRangeLoad) return;
  if (lfp) {
    // The loading is a percentage and the scale limits are ratios, hence the division: 80 becomes
    // 0.8.
    if (Waarde(tak.LFResult->Belastinggraad, tak.LFResult->Berekend, t, h)) ColorRangeColour(in, bLF, h / 100, r, g, b);
  } else if (n.Resultaten.Contains(bLS) && tak.Resultaten.Contains(bLS) && tak.LSResult &&
             n.LSSubResultaat == sbLSprofiel) {
    if (Geldig(tak.LSResult->BelastinggraadMax, t))
      ColorRangeColour(in, bLS, tak.LSResult->BelastinggraadMax[static_cast<std::size_t>(t)] / 100.0, r, g, b);
  }
}
}  // namespace

// Takes one snapshot of the settings, switches, limits and film step, so that the records coloured
// in one pass are judged by the same values. After a change of any of them the buffers need
// filling again.
TKleurInvoer KleurInvoer(const TKaartVenster& v) {
  TKleurInvoer in;
  in.OnTop = v.OnTopNetwerkform;
  in.InactiefNetKleur = v.Opties.InactiefNetKleur;
  // ProgramOptions may be null; a fixed colour then marks the selection.
  in.GeselecteerdKleur = ProgramOptions ? ProgramOptions->GeselecteerdKleur : 0x0000FF;
  in.TakFilterKleur = v.Opties.TakFilterKleur;
  in.TakFilterKleurNiet = v.Opties.TakFilterKleurNiet;
  in.KnoopFilterKleur = v.Opties.KnoopFilterKleur;
  in.KnoopFilterKleurNiet = v.Opties.KnoopFilterKleurNiet;
  const TKaartActies& a = v.Acties;
  in.SelectionOnly = a.Aan("SelectionOnlyActn");
  in.LFfilter = a.Aan("LFfilterActn");
  in.LFfilterU = a.Aan("LFfilterUActn");
  in.LFfilterI = a.Aan("LFfilterIActn");
  in.ColorRange = a.Aan("ColorRangeActn");
  in.ColorRangeU = a.Aan("ColorRangeUActn");
  in.ColorRangeLoad = a.Aan("ColorRangeLoadActn");
  const TSceneStaat& s = v.SceneStaat;
  in.MinPuValue = s.MinPuValue, in.MaxPuValue = s.MaxPuValue;
  in.TakFilterOndergrens = s.TakFilterOndergrens, in.TakFilterBovengrens = s.TakFilterBovengrens;
  in.KnoopFilterOndergrens = s.KnoopFilterOndergrens, in.KnoopFilterBovengrens = s.KnoopFilterBovengrens;
  in.bPatroon = v.Film.bPatroon;
  in.PatroonIdx = v.Film.PatroonIdx;
  return in;
}

void ColorRangeColour(const TKleurInvoer& in, TBerekening kind, double value, uint8_t& r, uint8_t& g, uint8_t& b) {
  // Equal limits would divide by zero in the index below, so the answer is black.
  if (in.MinPuValue == in.MaxPuValue) {
    r = g = b = 0;
    return;
  }
  // The limits may be given in reverse. Clamping needs them sorted, while the index keeps their
  // own order: with 1.1 to 0.9 the value 1.1 gives index 0 and 0.9 gives 70.
  const double lo = std::min(in.MinPuValue, in.MaxPuValue), hi = std::max(in.MinPuValue, in.MaxPuValue);
  value = std::clamp(value, lo, hi);
  const int32_t i = std::clamp(
      static_cast<int32_t>(std::nearbyint(70 / (in.MaxPuValue - in.MinPuValue) * (value - in.MinPuValue))), 0, 70);
  double p;
  // The index shifts the phase of the colour wave. With limits 0.9 and 1.1, a voltage of 1.0 gives
  // index 35 and phase -0.314, which makes r, g, b 89, 254 and 62: green. The voltage switch is
  // tested before the loading switch; with neither on, the colour stays as it was.
  if (kind == bLF || kind == bLS || kind == b9LF || kind == bKS5) {
    if (in.ColorRangeU) p = 2 * kPiScene * (i - 40) / 100;
    else if (in.ColorRangeLoad) p = 2 * kPiScene * (i - 30) / 100;
    else return;
  } else if (kind == bFA) {
    // For this calculation the voltage scale runs the other way: a higher index lowers the phase.
    if (in.ColorRangeU) p = 2 * kPiScene * (54 - i) / 100;
    else if (in.ColorRangeLoad) p = 2 * kPiScene * (i - 30) / 100;
    else return;
  } else {
    return;
  }
  // Three sines, 2 radians apart, give the channels. The result lies between 1 and 255, so the
  // cast to a byte cannot overflow.
  r = static_cast<uint8_t>(std::nearbyint(127 * std::sin(p) + 128));
  g = static_cast<uint8_t>(std::nearbyint(127 * std::sin(p + 2) + 128));
  b = static_cast<uint8_t>(std::nearbyint(127 * std::sin(p + 4) + 128));
}

// Decides by precedence: a network not on top is inactive, a selected object takes the selection
// colour, and only then do film, filter and colour scale count. Without an object or window r, g
// and b stay untouched, so callers give them a start value.
void NodeColour(const TKleurInvoer& in, const TKardonObject* o, const TKaartNetwerkVenster* venster, uint8_t& r,
                uint8_t& g, uint8_t& b) {
  if (!o || !venster) return;
  if (venster != in.OnTop) return Splits(in.InactiefNetKleur, r, g, b);
  if (o->Selected && !in.SelectionOnly) return Splits(in.GeselecteerdKleur, r, g, b);
  auto* vw = const_cast<TKaartNetwerkVenster*>(venster);
  Splits(in.LFfilter ? in.InactiefNetKleur : GetPresentationDrawColour(o, vw->ActiveSheet(), 1), r, g, b);
  // House connections come through here as well; they are no nodes and keep the presentation
  // colour, or the inactive one under the filter.
  const auto* k = dynamic_cast<const TKnooppunt*>(o);
  const TNetwerk* n = vw->Netwerk();
  if (!k || !n) return;
  const bool lf = n->Resultaten.Contains(bLF) && k->Resultaten.Contains(bLF) && k->LFResult && k->Unom != 0;
  // While the film runs its step decides everything, and the step on show is not consulted.
  if (in.bPatroon) return FilmKnoopKleur(in, *n, *k, lf, r, g, b);
  const int32_t s = LFStap(*n);
  if (in.LFfilter && in.LFfilterU && lf && s != -1) FilterKnoopKleur(in, *k, s, r, g, b);
  if (!in.ColorRange) return;
  // The scale overrides the filter colour set just before: when both are on, the filter result is
  // painted over.
  Splits(in.InactiefNetKleur, r, g, b);
  if (!in.ColorRangeU || !vw->InResultMode()) return;
  // The scale follows the calculation on display; results of another one, though stored, do not
  // colour the node.
  if (vw->ActiveResultaat() == bLF && lf && s != -1) {
    double u;
    if (Waarde(k->LFResult->Umod, k->LFResult->Berekend, s, u)) ColorRangeColour(in, bLF, u / k->Unom, r, g, b);
  } else if (vw->ActiveResultaat() == bLS && n->Resultaten.Contains(bLS) && k->Resultaten.Contains(bLS) &&
             k->LSResult && k->Unom != 0) {
    const int32_t t = LSStap(*n);
    const double basis = IsLowVoltageNode(k) ? k->Unom * 1000 / std::sqrt(3.0) : k->Unom * 1000;
    if (t != -1 && Geldig(k->LSResult->Umin, t))
      ColorRangeColour(in, bLS, k->LSResult->Umin[static_cast<std::size_t>(t)] / basis, r, g, b);
  }
}

// The larger power of the two ends as a percentage of Snom: ends of 900 and 950 with Snom 1000
// give 95. Both ends need a calculated value at the step on show. Use procent only when the answer
// is true.
bool HVDCLoading(const THVDCVerbinding& h, const TNetwerk& n, double& procent) {
  const int32_t s = LFStap(n);
  // Written as a negated comparison so that a NaN is refused together with zero and negative
  // ratings.
  if (s == -1 || !(h.Snom > 0)) return false;
  double grootste = 0;
  for (const TElement* e : {h.Element1, h.Element2}) {
    double v;
    if (!e || !e->LFResult || !e->Resultaten.Contains(bLF) || !Waarde(e->LFResult->S, e->LFResult->Berekend, s, v))
      return false;
    grootste = std::max(grootste, v);
  }
  procent = grootste * 100 / h.Snom;
  return std::isfinite(procent);
}

void BranchColour(const TKleurInvoer& in, const TKardonObject* o, const TKaartNetwerkVenster* venster, uint8_t& r,
                  uint8_t& g, uint8_t& b) {
  if (!venster || !o) return;
  auto* vw = const_cast<TKaartNetwerkVenster*>(venster);
  const TNetwerk* n = vw->Netwerk();
  // HVDC links are settled before the ordinary branches, because they are no TTak and take their
  // loading from two elements. They get no selection colour and no filter band.
  if (const auto* h = dynamic_cast<const THVDCVerbinding*>(o)) {
    if (venster != in.OnTop) return Splits(in.InactiefNetKleur, r, g, b);
    Splits(in.ColorRange ? in.InactiefNetKleur : 0xFF00FF, r, g, b);
    // Under the loading scale of a load flow shown: the scale colour of its loading.
    double procent;
    if (in.ColorRange && in.ColorRangeLoad && n && vw->InResultMode() && vw->ActiveResultaat() == bLF &&
        HVDCLoading(*h, *n, procent))
      ColorRangeColour(in, bLF, procent / 100, r, g, b);
    return;
  }
  if (venster != in.OnTop) return Splits(in.InactiefNetKleur, r, g, b);
  if (o->Selected && !in.SelectionOnly) return Splits(in.GeselecteerdKleur, r, g, b);
  Splits(in.LFfilter ? in.InactiefNetKleur : GetPresentationDrawColour(o, vw->ActiveSheet(), 1), r, g, b);
  // Lines of house connections are among the branch lines too; being no TTak, they stop here with
  // the colour set so far.
  const auto* t = dynamic_cast<const TTak*>(o);
  if (!t || !n) return;
  const bool lf = n->Resultaten.Contains(bLF) && t->Resultaten.Contains(bLF) && t->LFResult;
  if (in.bPatroon) return FilmTakKleur(in, *n, *t, lf, r, g, b);
  const int32_t s = LFStap(*n);
  // The limits are percentages here and the loading is compared undivided, unlike the colour
  // scale, which takes it divided by 100.
  if (in.LFfilter && in.LFfilterI && lf && s != -1) {
    double h;
    if (Waarde(t->LFResult->Belastinggraad, t->LFResult->Berekend, s, h))
      Splits(BandKleur(h, in.TakFilterOndergrens, in.TakFilterBovengrens) ? in.TakFilterKleur : in.TakFilterKleurNiet,
             r, g, b);
  }
  if (!in.ColorRange) return;
  Splits(in.InactiefNetKleur, r, g, b);
  if (!in.ColorRangeLoad || !vw->InResultMode()) return;
  if (vw->ActiveResultaat() == bLF && lf && s != -1) {
    double h;
    if (Waarde(t->LFResult->Belastinggraad, t->LFResult->Berekend, s, h)) ColorRangeColour(in, bLF, h / 100, r, g, b);
  } else if (vw->ActiveResultaat() == bLS && n->Resultaten.Contains(bLS) && t->Resultaten.Contains(bLS) &&
             t->LSResult) {
    const int32_t i = LSStap(*n);
    if (i != -1 && Geldig(t->LSResult->BelastinggraadMax, i))
      ColorRangeColour(in, bLS, t->LSResult->BelastinggraadMax[static_cast<std::size_t>(i)] / 100.0, r, g, b);
  }
}

// ---- Networks into the records ----

bool ZetSpanningsNiveaus(const TNetwerk* n, std::array<TUnomFilterItem, 51>& filter) {
  // Clears all 51 entries first, so levels of an earlier network do not linger; without a network
  // the list stays empty. Entry 0 is left at its default and the levels start at 1. Nodes at 110,
  // 10 and 0.4 plus an HVDC link give 0.4, 10, 110, 450 and 0 in entries 1 to 5.
  for (TUnomFilterItem& f : filter) f = TUnomFilterItem{};
  if (!n) return false;
  // Two entries follow the collected levels (450 for HVDC links and 0): at most 48 levels keep
  // the list within its 50 entries.
  std::vector<double> niveaus;
  // A zero in either geographic coordinate means the node has no place on the map, here and in the
  // builders below; its voltage level is then left out.
  for (const TKnooppunt* k : n->KnoopLijst)
    if (k && k->GX != 0 && k->GY != 0 && niveaus.size() < 48 &&
        std::find(niveaus.begin(), niveaus.end(), k->Unom) == niveaus.end())
      niveaus.push_back(k->Unom);
  std::sort(niveaus.begin(), niveaus.end());
  if (!n->HVDCLijst.empty()) niveaus.push_back(450);
  niveaus.push_back(0);
  for (std::size_t i = 0; i < niveaus.size(); ++i) {
    filter[i + 1].Unom = niveaus[i];
    filter[i + 1].Checked = true;
  }
  return true;  // the entry 0 at least
}

namespace {
// The link name is the first field of the node's @HVDC remark. Empty means no link, also for a
// node without elements, which has nothing to read a loading from.
std::string HVDCNaam(const TKnooppunt* k) {
  std::string v = GetRemarkValuesByName(k->Bijzonderheden, "@HVDC");
  if (IsBlankText(v) || k->ElementLijst.empty()) return {};
  return ReadNextField(v);
}
// The first element of kind 7 stands for this end of the link; HVDCLoading reads its power.
TElement* EersteBelasting(const TKnooppunt* k) {
  for (TElement* e : k->ElementLijst)
    if (e && GetElementKindCode(e) == 7) return e;
  return nullptr;
}
}  // namespace

void BuildHVDCLinks(TNetwerk& n) {
  // A list that is already filled is kept, so after a change of the remarks it has to be emptied
  // before a call has any effect.
  if (!n.HVDCLijst.empty()) return;
  for (std::size_t i = 0; i < n.KnoopLijst.size(); ++i) {
    const TKnooppunt* k = n.KnoopLijst[i];
    if (!k) continue;
    const std::string naam = HVDCNaam(k);
    if (naam.empty()) continue;
    const TKnooppunt* partner = nullptr;
    for (const TKnooppunt* p : n.KnoopLijst)
      if (p && p != k && HVDCNaam(p) == naam) {
        partner = p;
        break;
      }
    if (!partner) continue;
    // Each pair is met twice, once from either node. When the second node finds the first as its
    // partner, this test stops the mirrored copy.
    const bool al = std::any_of(n.HVDCLijst.begin(), n.HVDCLijst.end(), [&](const THVDCVerbinding* h) {
      if (h->Naam != naam || !h->Element1 || !h->Element2) return false;
      const TKnooppunt* a = h->Element1->Knooppunt;
      const TKnooppunt* b = h->Element2->Knooppunt;
      return (a == k && b == partner) || (a == partner && b == k);
    });
    if (al) continue;
    TElement* e1 = EersteBelasting(k);
    TElement* e2 = EersteBelasting(partner);
    // An end without a load leaves the pair unlinked; code that later follows Element1 and
    // Element2 relies on both being set.
    if (!e1 || !e2) continue;
    auto* h = new THVDCVerbinding;
    h->Naam = naam;
    std::string snom = GetRemarkValuesByName(k->Bijzonderheden, "Snom");
    // The node's own rating goes first, then the partner's, then 2000. A rating that reads as 0
    // still gives a link, but HVDCLoading refuses it.
    if (IsBlankText(snom)) snom = GetRemarkValuesByName(partner->Bijzonderheden, "Snom");
    h->Snom = IsBlankText(snom) ? 2000 : ParseFloatOrZero(snom);
    h->Element1 = e1;
    h->Element2 = e2;
    n.HVDCLijst.push_back(h);
  }
}

namespace {
// Holds what stays the same during one build, such as the filter, the tolerance and the edit mode,
// so that every window is handled alike.
struct TBouwer {
  TKaartVenster& v;
  TKaartScene& s;
  TZichtFilter f;
  double tol;
  bool editMode;

  void Eenheden(double x, double y, float& ux, float& uy) const {
    double a, c;
    CoordToMapUnits(v.Beeld, a, c, x, y);
    ux = static_cast<float>(a);
    uy = static_cast<float>(c);
  }
  // Points on the edge of the visible rectangle count as inside.
  bool Binnen(double x, double y) const {
    return x >= v.TileMapXmin && x <= v.TileMapXmax && y >= v.TileMapYmin && y <= v.TileMapYmax;
  }
  void Lijn(double x1, double y1, double x2, double y2, TKardonObject* o, const TGeoSerie* serie, TKabeldeel* deel,
            TKaartNetwerkVenster* w, bool knippen) {
    // Clips in internal coordinates before the conversion. The arguments are copies, so the cut
    // ends affect the record and not the stored route; a line wholly outside adds nothing.
    if (knippen && !ClipSegmentToRect(x1, y1, x2, y2, x1, y1, x2, y2, v.TileMapXmin, v.TileMapYmin, v.TileMapXmax,
                                      v.TileMapYmax))
      return;
    float a, b, c, d;
    Eenheden(x1, y1, a, b);
    Eenheden(x2, y2, c, d);
    AddNetworkLines(s.TakLines, a, b, c, d, o, serie, deel, w, -1);
  }
  void Route(const TGeoSerie& serie, TKardonObject* o, TKabeldeel* deel, TKaartNetwerkVenster* w) {
    std::vector<const TGeoPunt*> punten;
    for (const TGeoPunt* p : serie)
      if (p) punten.push_back(p);
    // A selected object in edit mode keeps every route point and gets a handle on each, since a
    // simplified route would hide points the user wants to grab.
    const bool bewerk = editMode && o->Selected;
    std::vector<bool> houd(serie.size(), true);
    // At 1 or less per pixel the detail is worth drawing, so only coarser levels are thinned.
    if (serie.size() >= 2 && v.Beeld.mpix > 1 && !bewerk) SimplifyPolyline(serie, houd, tol);
    const TGeoPunt* vorige = nullptr;
    for (std::size_t i = 0; i < serie.size(); ++i) {
      const TGeoPunt* p = serie[i];
      // A dropped or null point does not reset vorige, so the line runs on from the last kept
      // point and the route shows no gap.
      if (!p || !houd[i]) continue;
      if (bewerk) {
        float x, y;
        Eenheden(p->IX, p->IY, x, y);
        AddGeopunt(s, o, deel, x, y, 0.5f, w, -1);
      }
      if (vorige) Lijn(vorige->IX, vorige->IY, p->IX, p->IY, o, deel ? &deel->GeoSerie : &serie, deel, w, true);
      vorige = p;
    }
  }
  void Netwerk(TKaartNetwerkVenster* w) {
    TNetwerk* n = w->Netwerk();
    if (!n) return;
    for (TKnooppunt* k : n->KnoopLijst) {
      if (!k) continue;
      // Kept apart from the test on the rectangle: a node just outside the view gets no circle,
      // but the line of a house connection to it may still cross the view.
      const bool knoopGetoond = IsObjectShown(k, w, f) && k->GX != 0 && k->GY != 0;
      if (knoopGetoond && Binnen(k->IX, k->IY)) {
        float x, y;
        Eenheden(k->IX, k->IY, x, y);
        AddKnoopCircle(s, k, w, x, y, 1, -1);
        // The circle just added is the last one; it also remembers its own position in x_org and
        // y_org.
        TKnoopCircle& c = s.KnoopCircles[s.KnoopCircles.Count - 1];
        c.x_org = x, c.y_org = y;
      }
      // Visited even when the node itself is hidden, because a house connection has its own
      // visibility.
      for (TElement* e : k->ElementLijst) {
        auto* a = dynamic_cast<TAansluiting*>(e);
        if (!a || !IsObjectShown(a, w, f) || a->GX == 0 || a->GY == 0) continue;
        if (Binnen(a->IX, a->IY)) {
          float x, y;
          Eenheden(a->IX, a->IY, x, y);
          AddAansluitpunt(s, a, w, x, y, 1, -1);
        }
        if (a->GeoSerie.empty()) {
          // Without a stored route the line needs the node as its other end, so a hidden node
          // suppresses it. A stored route stands by itself.
          if (knoopGetoond) Lijn(a->IX, a->IY, k->IX, k->IY, a, nullptr, nullptr, w, true);
        } else {
          Route(a->GeoSerie, a, nullptr, w);
        }
      }
    }
    for (TTak* t : n->TakLijst) {
      if (!t || !IsObjectShown(t, w, f)) continue;
      const uint8_t soort = GetBranchKindCode(t);
      // A stored route replaces the straight line between the nodes. A cable can have its route in
      // the branch, in its parts, or in both, and both are drawn.
      if (CountBranchGeoSeries(t) > 0) {
        for (const TGeoSerie& serie : t->GeoSeriesLijst) Route(serie, t, nullptr, w);
        if (auto* kabel = dynamic_cast<TKabel*>(t))
          for (TKabeldeel* d : kabel->Kabeldelen)
            if (d) Route(d->GeoSerie, t, d, w);
      } else if ((soort == 1 || soort == 2) && t->FirstKnoop && t->SecKnoop) {
        const TKnooppunt* a = t->FirstKnoop;
        const TKnooppunt* b = t->SecKnoop;
        // Both nodes need a place, and not the same one: a line of no length has no direction to
        // give it a width.
        if (a->GX != 0 && a->GY != 0 && b->GX != 0 && b->GY != 0 && (a->GX != b->GX || a->GY != b->GY))
          Lijn(a->IX, a->IY, b->IX, b->IY, t, nullptr, nullptr, w, true);
      }
      const std::vector<TMof*>* moffen = nullptr;
      if (auto* kabel = dynamic_cast<TKabel*>(t)) moffen = &kabel->Moffen;
      else if (auto* verb = dynamic_cast<TVerbinding*>(t)) moffen = &verb->Moffen;
      if (moffen)
        for (TMof* m : *moffen)
          if (m && m->GeoPunt && m->GeoPunt->X != 0 && m->GeoPunt->Y != 0 && Binnen(m->GeoPunt->IX, m->GeoPunt->IY)) {
            float x, y;
            Eenheden(m->GeoPunt->IX, m->GeoPunt->IY, x, y);
            AddMofpunt(s, t, m, x, y, 1, w, -1);
          }
    }
    for (THVDCVerbinding* h : n->HVDCLijst) {
      if (!h || !IsObjectShown(h, w, f)) continue;
      const TKnooppunt* a = h->Element1->Knooppunt;
      const TKnooppunt* b = h->Element2->Knooppunt;
      if (a->GX == b->GX && a->GY == b->GY) continue;
      // Left unclipped, so the record keeps the true positions of both ends.
      Lijn(a->IX, a->IY, b->IX, b->IY, h, nullptr, nullptr, w, false);
    }
    // Frames are drawn for the window on top only; networks behind it add no filled areas.
    if (w != v.OnTopNetwerkform) return;
    for (TKader* kd : n->KaderLijst) {
      if (!kd || !IsObjectShown(kd, w, f)) continue;
      // Frames take their colour now, unlike lines and nodes, which are coloured when the buffers
      // are filled. A new frame colour therefore needs a rebuild of the records.
      const uint32_t kleur = SceneColour(GetPresentationDrawColour(kd, w->ActiveSheet(), 2), 100);
      for (const TGeoSerie& serie : kd->GeoSeriesLijst) {
        if (serie.size() <= 2) continue;
        TTriangulationPolygon poly;
        for (const TGeoPunt* p : serie) {
          if (!p) continue;
          float x, y;
          Eenheden(p->IX, p->IY, x, y);
          poly.push_back({x, y});
          if (editMode && kd->Selected) AddGeopunt(s, kd, nullptr, x, y, 0.5f, w, -1);
        }
        TTriangulationTriangles drie;
        // A polygon that cannot be cut into triangles gets no fill, but the handles added above
        // remain, so it can still be reshaped.
        if (!TriangulatePolygon(poly, drie)) continue;
        for (const TTriangulationTriangle& d : drie)
          AddTriangle(s.KaderTriangles, kleur, static_cast<float>(d[0].x), static_cast<float>(d[0].y),
                      static_cast<float>(d[1].x), static_cast<float>(d[1].y), static_cast<float>(d[2].x),
                      static_cast<float>(d[2].y), -1);
      }
    }
  }
};
}  // namespace

void BouwNetwerkRecords(TKaartVenster& v, const std::vector<TKaartNetwerkVenster*>& vensters) {
  TKaartScene& s = v.SceneRecords;
  // Only the counts go back to zero. The pointed circles are counted from the end of the node
  // list, so their counters have to be reset with it.
  s.TakLines.Count = s.KnoopCircles.Count = s.Geopunten.Count = s.Mofpunten.Count = s.Aansluitpunten.Count = 0;
  s.Ontladingen.Count = s.KaderTriangles.Count = 0;
  s.gPointedKnoopCircles = s.gPointedMofCircles = 0;
  TBouwer b{v, s, v.Filter(), v.Beeld.CoordSysteem == 0 ? 2 * v.Beeld.mpix : v.Beeld.mpix, v.Acties.Aan("EditModeActn")};
  // Walks the windows backwards, so the records of the first window come last and are drawn over
  // the others.
  for (auto it = vensters.rbegin(); it != vensters.rend(); ++it)
    if (*it) b.Netwerk(*it);
}

void Build3DObjects(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  s.DrieDObjects.Count = 0;
  TKaartNetwerkVenster* w = v.OnTopNetwerkform;
  TNetwerk* n = w ? w->Netwerk() : nullptr;
  // While the profile film runs the bars stand at its step: the network result's view index
  // follows the film for this build and is set back after it.
  struct TFilmStap {
    // Puts the view index back when the function ends, whichever way it ends; without that the
    // display would stay at the film's step.
    int32_t* index = nullptr;
    int32_t oud = 0;
    ~TFilmStap() {
      if (index) *index = oud;
    }
  } filmStap;
  if (n && v.Film.bPatroon) {
    int32_t* i = w->ActiveResultaat() == bLF && n->LFResult   ? &n->LFResult->ViewIndex
                 : w->ActiveResultaat() == bLS && n->LSResult ? &n->LSResult->ViewIndex
                                                              : nullptr;
    // The old index is saved before the film's step replaces it. With no matching result the
    // pointer stays null and nothing is replaced or restored.
    if (i) filmStap.index = i, filmStap.oud = *i, *i = v.Film.PatroonIdx;
  }
  // One bar mode at a time (knoopstaven): the regions' bars, or those of every shown, placed
  // node inside the visible rectangle.
  const TStaafModus modus = KiesStaafModus(v.Acties);
  if (n && modus == TStaafModus::Gebieden) {
    for (const TSelectie* sel : n->SelectieLijst)
      if (sel && !sel->Deleted && sel->Naam.starts_with("@")) BuildAreaFuelBars(v, sel, w);
  } else if (n && modus != TStaafModus::Geen) {
    const TZichtFilter f = v.Filter();
    for (TKnooppunt* k : n->KnoopLijst) {
      if (!k || !IsObjectShown(k, w, f) || k->GX == 0 || k->GY == 0) continue;
      if (!(k->IX >= v.TileMapXmin && k->IX <= v.TileMapXmax && k->IY >= v.TileMapYmin && k->IY <= v.TileMapYmax))
        continue;
      double ux, uy;
      CoordToMapUnits(v.Beeld, ux, uy, k->IX, k->IY);
      BuildNodeBars(v, modus, k, w, ux, uy);
    }
  }
  // Runs without a network or bar mode too, so that bars of an earlier build leave the vertex
  // buffer.
  Scale3DBars(v);
}

// ---- Records into the vertex buffers ----

float LijnHalveBreedte(const TKaartVenster& v) {
  // Below a continuous level of 4 the divisor stays at 4, so lines grow no wider there. Slider 8,
  // tile size 256, level 8 and zz 0 give 6 / 256 / 8, about 0.0029 map units.
  const double z = std::max(v.SceneStaat.zl_cont, 4.0);
  return static_cast<float>((v.SceneStaat.TrackBarLijndikte / 8.0 + 5) / v.Beeld.TileSize / z * (1 - v.Beeld.zz / 2));
}

void FillBranchLines(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  const TKleurInvoer in = KleurInvoer(v);
  // Selected lines last, so they are drawn over the others.
  int32_t last = s.TakLines.Count - 1;
  // Walks from the end and swaps each selected line to position last, which then moves down.
  // Everything beyond last is thus selected and already placed, and no line is visited twice.
  for (int32_t i = s.TakLines.Count - 1; i >= 0; --i)
    if (s.TakLines[i].KardonObject && s.TakLines[i].KardonObject->Selected) std::swap(s.TakLines[i], s.TakLines[last--]);
  const bool dik = v.SceneStaat.TrackBarLijndikte != 0;
  TVertexBytes& dikVB = s.Buffers.Begin(TSceneBuffer::ThickLine, fvfSceneVertex, sizeof(TSceneVertex));
  TVertexBytes& dunVB = s.Buffers.Begin(TSceneBuffer::HairLine, fvfSceneVertex, sizeof(TSceneVertex));
  const float w = LijnHalveBreedte(v);
  for (int32_t i = 0; i < s.TakLines.Count; ++i) {
    TTakLine& l = s.TakLines[i];
    uint8_t r = 0, g = 0, b = 0;
    BranchColour(in, l.KardonObject, l.NetwerkForm, r, g, b);
    l.color = PackARGB(192, r, g, b);
    // BouwFrame counts on six vertices for a thick line and two for a hair line, and picks the
    // buffer by the same slider, so moving the slider to or from zero needs a new fill.
    if (dik) AddRectangleVertices(dikVB, l.color, l.x1, l.x2, l.y1, l.y2, l.dx, l.dy, w);
    else AddHairLine(dunVB, l.color, l.x1, l.x2, l.y1, l.y2, 0, 0);
  }
}

void FillNodeCircles(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  const TKleurInvoer in = KleurInvoer(v);
  // The pointed circles sit at the end of the list and stay there: the swapping covers only the
  // records before them, so selected nodes end up just below the pointed ones.
  int32_t last = s.KnoopCircles.Count - s.gPointedKnoopCircles - 1;
  for (int32_t i = last; i >= 0; --i)
    if (s.KnoopCircles[i].KardonObject && s.KnoopCircles[i].KardonObject->Selected)
      std::swap(s.KnoopCircles[i], s.KnoopCircles[last--]);
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::TextureCircle, fvfPointVertex, sizeof(TPointVertex));
  for (int32_t i = 0; i < s.KnoopCircles.Count; ++i) {
    TKnoopCircle& c = s.KnoopCircles[i];
    uint8_t r = 0, g = 0, b = 0;
    NodeColour(in, c.KardonObject, c.NetwerkForm, r, g, b);
    c.color = PackARGB(192, r, g, b);
    AddTexturedPoint(vb, c.color, c.circlewidth, c.x1, c.y1);
  }
}

void FillPointLayers(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  const TKleurInvoer in = KleurInvoer(v);
  TVertexBytes& geo = s.Buffers.Begin(TSceneBuffer::Geopunten, fvfPointVertex, sizeof(TPointVertex));
  for (int32_t i = 0; i < s.Geopunten.Count; ++i) {
    TGeoPuntCircle& g = s.Geopunten[i];
    g.color = PackARGB(92, 0, 0, 0);
    AddTexturedPoint(geo, g.color, g.circlewidth, g.x1, g.y1);
  }
  TVertexBytes& mof = s.Buffers.Begin(TSceneBuffer::Mofpunten, fvfPointVertex, sizeof(TPointVertex));
  for (int32_t i = 0; i < s.Mofpunten.Count; ++i) {
    TMofCircle& m = s.Mofpunten[i];
    uint8_t r = 0, g = 0, b = 0;
    // A joint takes the colour of the branch it lies on, so it follows the same selection, filter
    // and scale.
    BranchColour(in, m.KardonObject, m.NetwerkForm, r, g, b);
    m.color = PackARGB(192, r, g, b);
    AddTexturedPoint(mof, m.color, m.circlewidth, m.x1, m.y1);
  }
  TVertexBytes& aan = s.Buffers.Begin(TSceneBuffer::Aansluitpunten, fvfPointVertex, sizeof(TPointVertex));
  for (int32_t i = 0; i < s.Aansluitpunten.Count; ++i) {
    TAansluitPunt& a = s.Aansluitpunten[i];
    uint8_t r = 0, g = 0, b = 0;
    // The connection goes through NodeColour, while its line goes through BranchColour; both end
    // at the presentation colour.
    NodeColour(in, a.Aansluiting, a.NetwerkForm, r, g, b);
    a.color = PackARGB(192, r, g, b);
    AddTexturedPoint(aan, a.color, a.circlewidth, a.x1, a.y1);
  }
}

void FillKaderTriangles(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::KaderTriangle, fvfSceneVertex, sizeof(TSceneVertex));
  for (int32_t i = 0; i < s.KaderTriangles.Count; ++i) {
    const TTriangle& t = s.KaderTriangles[i];
    AddGroundTriangle(vb, t.color, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
  }
}

void Scale3DBars(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::DrieDObject, fvfSceneVertex, sizeof(TSceneVertex));
  const double F = v.Beeld.CoordSysteem == 0 ? 1.0 : 3.22265625;
  // The sliders work by powers of four: 90 gives factor 1, 120 gives 4 and 60 gives 0.25. Width
  // and height have a slider each.
  const double W = std::pow(4.0, v.SceneStaat.TrackBarStaafBreedte / 30.0 - 3);
  const double H = std::pow(4.0, v.SceneStaat.TrackBarStaafHoogte / 30.0 - 3);
  // Guards the divisions below against a level without a valid scale.
  const double mpix = v.Beeld.mpix > 0 ? v.Beeld.mpix : 1;
  for (int32_t i = 0; i < s.DrieDObjects.Count; ++i) {
    const T3DObject& o = s.DrieDObjects[i];
    // The records keep their unscaled sizes, so a moved slider or a new scale needs only this
    // pass. Every bar has to take 58 vertices, cones included, because BouwFrame finds bar i at 58
    // * i.
    Add3DBar(vb, o.color1, o.color2, o.x, o.y, static_cast<float>(F * H * o.z / mpix),
             static_cast<float>(F * W * o.circlewidth / mpix), static_cast<float>(F * H * o.barheight / mpix),
             static_cast<float>(F * H * o.capheight / mpix), o.bCone);
  }
}

void FillSceneBuffers(TKaartVenster& v) {
  FillKaderTriangles(v);
  FillBranchLines(v);
  FillNodeCircles(v);
  FillPointLayers(v);
  // Build3DObjects ends with the scaling itself, so either way the bar buffer is written once,
  // after the records it reads.
  if (v.Acties.Aan("DrieDgrafiekActn")) Build3DObjects(v);
  else Scale3DBars(v);
}

// ---- One frame ----

std::vector<std::pair<int32_t, int32_t>> Batches(int32_t n, int32_t c) {
  std::vector<std::pair<int32_t, int32_t>> r;
  // A step below 1 would keep the loop from advancing. Ten items in batches of 4 give (0, 4), (4,
  // 4) and (8, 2); zero items give no batch.
  if (c < 1) c = 1;
  for (int32_t i = 0; i < n; i += c) r.emplace_back(i, std::min(c, n - i));
  return r;
}


namespace {

// The labels of the front network's shown nodes (and, at the photo levels below 0, of their
// house connections), nearest the view centre first, up to the distance of the paint box's
// corner.
void LabelsBouwen(TKaartVenster& v, TVertexBytes& vb) {
  TKaartNetwerkVenster* w = v.OnTopNetwerkform;
  TNetwerk* n = w ? w->Netwerk() : nullptr;
  // Labels are left out when the text slider is off or when the level number lies above the limit
  // set in the options.
  if (!n || v.SceneStaat.TrackBarTekst < 1 || v.Opties.TekstZoomLevel < v.Beeld.zl) return;
  if (v.Acties.Aan("KnptRouteActn")) return;  // a route along nodes shows its own labels alone
  const TKaartBeeld& b = v.Beeld;
  double mx, my, hx, hy;
  ScreenToMap(b, mx, my, b.Breedte / 2.0, b.Hoogte / 2.0);
  ScreenToMap(b, hx, hy, b.Breedte, b.Hoogte);
  // Half the diagonal of the view, measured from its centre. As a circle it reaches a little past
  // the sides, so labels near the edges are kept.
  const double bereik = std::hypot(hx - mx, hy - my);
  float W, H;
  if (!LabelCel(b, 1 + v.SceneStaat.TrackBarTekst / 240.0, W, H)) return;
  const TZichtFilter f = v.Filter();
  const bool aansluitingen = b.zl < 0;
  std::vector<std::pair<double, TKardonObject*>> kandidaten;
  for (TKnooppunt* k : n->KnoopLijst) {
    if (!k || k->GX == 0 || k->GY == 0 || !IsObjectShown(k, w, f)) continue;
    kandidaten.emplace_back(std::hypot(k->IX - mx, k->IY - my), k);
    if (aansluitingen)
      for (TElement* e : k->ElementLijst)
        if (auto* a = dynamic_cast<TAansluiting*>(e); a && IsObjectShown(a, w, f))
          kandidaten.emplace_back(std::hypot(a->IX - mx, a->IY - my), a);
  }
  // Stable, so nodes at equal distance keep the network's order and the same ones are dropped in
  // each frame when the room runs out.
  std::stable_sort(kandidaten.begin(), kandidaten.end(),
                   [](const auto& a, const auto& c) { return a.first < c.first; });
  uint8_t r, g, bl;
  ColorToRGB(v.Opties.TekstKleur, r, g, bl);
  const uint32_t kleur = PackARGB(255, r, g, bl);
  const bool resultaat = w->InResultMode();
  for (const auto& [afstand, o] : kandidaten) {
    // The list is sorted, so the first label out of range ends the loop.
    if (!(afstand < bereik)) break;
    std::string t;
    double ix, iy;
    if (auto* a = dynamic_cast<TAansluiting*>(o)) {
      t = RegelsTekst(resultaat ? a->ResultSymStrings : a->EditSymStrings);
      ix = a->IX, iy = a->IY;
    } else {
      // Only nodes and house connections were put on the list, and the latter were handled above,
      // so the static cast holds.
      auto* k = static_cast<TKnooppunt*>(o);
      switch (v.Opties.KnptTekstView) {
        case 0: t = RegelsTekst(resultaat ? k->ResultUpStrings : k->EditUpStrings); break;
        case 1: t = k->Naam; break;
        case 2: t = k->ID; break;
        // A name of 25 characters or more leaves 25 for the ID after the space, 51 in all; a
        // shorter name leaves more.
        case 3: t = Utf8Left(Utf8Left(k->Naam, 25) + " " + k->ID, 51); break;
        default: break;
      }
      ix = k->IX, iy = k->IY;
    }
    if (t.empty()) continue;
    // Six vertices per glyph in one buffer: the farthest labels are the ones dropped.
    if (vb.Count() + 6 * Utf8Length(t) > kMaxTekstVertices) break;
    double ux, uy;
    CoordToMapUnits(b, ux, uy, ix, iy);
    AddText3D(vb, t, kleur, static_cast<float>(ux), static_cast<float>(uy), 0, W, H);
  }
}
}  // namespace

void BouwFrame(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  TSceneFrame& fr = s.Frame;
  const TSceneStaat& st = v.SceneStaat;
  fr.Oproepen.clear();
  const TKaartStand stand = KaartStand(v);
  CBaseCamera cam;
  ZetKaartCamera(cam, stand);
  fr.View = cam.GetViewMatrix();
  fr.Proj = cam.GetProjMatrix();
  // The bars get their own projection, with the near plane at 0.1 and the camera's own far plane.
  fr.ProjBars = MatrixPerspectiveFovLH(cam.FOV(), cam.Aspect(), 0.1f, cam.FarPlane());
  fr.Oog = {cam.GetEyePt().x, cam.GetEyePt().y, cam.GetEyePt().z};
  uint8_t r, g, b;
  ColorToRGB(st.SluierKleur, r, g, b);
  fr.SluierKleur = PackARGB(255, r, g, b);
  fr.Sluier = static_cast<uint8_t>(std::clamp(st.TrackBarSluier, 0, 255));
  // A veil of 255 covers the map completely, so the tiles need not be drawn.
  fr.Tegels = st.TrackBarSluier < 255;
  // Where no tile came the plain map lies under the veil, as it does in the flat view; so a
  // dark veil over a missing map never leaves dark objects on a ground of their own colour.
  const auto meng = [&](uint8_t kaart, uint8_t sluier) {
    // A weighted mean in whole numbers; the 127 rounds to nearest. Map 200 under a black veil of
    // 128 gives 25527 / 255 = 100.
    return static_cast<uint8_t>((kaart * (255 - fr.Sluier) + sluier * fr.Sluier + 127) / 255);
  };
  fr.Achtergrond = fr.Tegels ? PackARGB(255, kEffenKaart[0], kEffenKaart[1], kEffenKaart[2]) : fr.SluierKleur;
  fr.Grond = fr.Tegels ? PackARGB(255, meng(kEffenKaart[0], r), meng(kEffenKaart[1], g), meng(kEffenKaart[2], b))
                       : fr.SluierKleur;
  fr.Mist = KaartMist(stand, v.Opties.Fog, v.Beeld.CoordSysteem, fr.MistStart, fr.MistEind);
  // Built before the calls below, which take their places in the Misc buffer from the offsets it
  // returns.
  const THudDelen hud = BouwHud(v);

  // At the minimum of 8 the thick-line batch comes out as 8 / 6 - 1 = 0, which Batches raises to
  // 1.
  const int32_t mpc = std::max(st.MaxPrimitiveCount, 8);
  auto lijst = [&](TSceneBuffer buf, TPrimitief soort, int32_t eerste, int32_t aantal) {
    TTekenOproep o;
    o.Buffer = buf, o.Soort = soort, o.Eerste = eerste, o.Aantal = aantal;
    fr.Oproepen.push_back(o);
    // Fill in the remaining fields at once: the pointer refers to an entry of a list that grows
    // with the next call.
    return &fr.Oproepen.back();
  };
  auto dun = [&](TSceneBuffer buf, int32_t n) {
    for (auto [i, c] : Batches(n, mpc / 2 - 1)) lijst(buf, TPrimitief::Lijnen, 2 * i, 2 * c);
  };
  auto dik = [&](TSceneBuffer buf, int32_t n) {
    for (auto [i, c] : Batches(n, mpc / 6 - 1)) lijst(buf, TPrimitief::Driehoeken, 6 * i, 6 * c);
  };
  const double f = st.zl_cont <= 1 ? 1 : st.zl_cont;
  auto punten = [&](TSceneBuffer buf, int32_t n, TPuntBeeld beeld, double max) {
    for (auto [i, c] : Batches(n, mpc - 1)) {
      TTekenOproep* o = lijst(buf, TPrimitief::Punten, i, c);
      o->Beeld = beeld;
      // With a maximum of 1280 and level 4 the size limit is 1280 / 40 / 4 = 8; f does not drop
      // below 1, so the limit stops growing there.
      o->MaxPuntGrootte = static_cast<float>(max / 40 / f);
    }
  };
  const bool route = v.Acties.Aan("KnptRouteActn");
  // The order of the calls is the order of drawing: areas first, then lines, points, bars, texts
  // and the display on top. Moving a block changes what covers what.
  if (s.KaderTriangles.Count >= 1) lijst(TSceneBuffer::KaderTriangle, TPrimitief::Driehoeken, 0, 3 * s.KaderTriangles.Count);
  fr.HeatMap = v.Acties.Aan("HeatMapActn") && s.HeatMapCircles.Count >= 1;
  // The heat-map pass runs where this call stands; its discs are fans of 20 vertices.
  if (fr.HeatMap) lijst(TSceneBuffer::HeatMap, TPrimitief::Waaier, 0, 20 * s.HeatMapCircles.Count);
  if (v.Acties.Aan("VlakkenActn")) {
    if (s.Triangles.Count >= 1) lijst(TSceneBuffer::Triangle, TPrimitief::Driehoeken, 0, 3 * s.Triangles.Count);
    if (s.TriangleLines.Count >= 1) dun(TSceneBuffer::TriangleLine, s.TriangleLines.Count);
  }
  KMLOproepen(v, fr.Oproepen);
  if (s.TakLines.Count >= 1 && !route) {
    if (st.TrackBarLijndikte != 0) dik(TSceneBuffer::ThickLine, s.TakLines.Count);
    else dun(TSceneBuffer::HairLine, s.TakLines.Count);
  }
  // The pointed lines pulse over the branches, glowing where the view can.
  if (v.Wijzen.bTekenBlink && !route)
    for (auto [i, c] : Batches(static_cast<int32_t>(s.Buffers[TSceneBuffer::WijsLijnen].Count() / 6), mpc / 6 - 1))
      lijst(TSceneBuffer::WijsLijnen, TPrimitief::Driehoeken, 6 * i, 6 * c)->Gloed = v.Wijzen.Gloeit();
  UitklapOproepen(v, fr.Oproepen);
  const int32_t zl = v.Beeld.zl;
  if (v.Acties.Aan("EditModeActn") && !route)
    punten(TSceneBuffer::Geopunten, s.Geopunten.Count, TPuntBeeld::Cirkel, 32.0 * v.TrackBarBolletjes);
  if (v.Opties.MofZoomLevel >= zl && !route)
    punten(TSceneBuffer::Mofpunten, s.Mofpunten.Count, TPuntBeeld::Cirkel, 64.0 * st.TrackBarMoffen);
  if (v.Opties.MofZoomLevel >= zl)
    punten(TSceneBuffer::Aansluitpunten, s.Aansluitpunten.Count, TPuntBeeld::Driehoek, 64.0 * st.TrackBarMoffen);
  punten(TSceneBuffer::TextureCircle, s.KnoopCircles.Count, TPuntBeeld::Cirkel, 64.0 * v.TrackBarBolletjes);
  if (s.PushPins.Count >= 1) punten(TSceneBuffer::Pushpin, s.PushPins.Count, TPuntBeeld::Pushpin, 64.0 * v.TrackBarBolletjes);
  OverlayOproepen(v, fr.Oproepen, TOverlayStap::Stations);  // the net locations' boxes
  if (!v.Film.bOntladingen && v.Acties.Aan("DrieDgrafiekActn"))
    for (int32_t i = 0; i < s.DrieDObjects.Count; ++i) {
      // Bar 1 has its cap at vertices 58 to 77 and its side at 78 to 115. A cone consists of the
      // fan alone, but still occupies 58 places.
      TTekenOproep* cap = lijst(TSceneBuffer::DrieDObject, TPrimitief::Waaier, 58 * i, 20);
      cap->Diepte = cap->Verlicht = true;
      if (!s.DrieDObjects[i].bCone) {
        TTekenOproep* zij = lijst(TSceneBuffer::DrieDObject, TPrimitief::Strook, 58 * i + 20, 38);
        zij->Diepte = zij->Verlicht = true;
      }
    }
  // The labels on the map: the KML names, the net locations, the nodes, then the search markers.
  TVertexBytes& tekst = s.Buffers.Begin(TSceneBuffer::Tekst, fvfTekstVertex, sizeof(TTreeVertex));
  // These four append to one buffer in turn. LabelsBouwen checks the total against the limit, so
  // the earlier texts take room from the node labels.
  KMLTeksten(v, tekst);
  StationTeksten(v, tekst);
  LabelsBouwen(v, tekst);
  MarkeringenBouwen(v);  // the markers and measured lines in this view's map units, the markers' texts
  // One call draws all map texts, so it has to follow the last writer.
  if (s.Buffers[TSceneBuffer::Tekst].Count() > 0)
    lijst(TSceneBuffer::Tekst, TPrimitief::Driehoeken, 0, static_cast<int32_t>(s.Buffers[TSceneBuffer::Tekst].Count()))
        ->Beeld = TPuntBeeld::Tekst;
  MeetlijnOproepen(v, fr.Oproepen);
  OverlayOproepen(v, fr.Oproepen, TOverlayStap::NaTeksten);  // the panorama points
  OntladingsOproepen(v, fr.Oproepen);
  PQOproepen(v, fr.Oproepen);
  OverlayOproepen(v, fr.Oproepen, TOverlayStap::GPS);  // the GPS position
  VuurwerkOproepen(v, fr.Oproepen);
  // The head-up display: the frame in edit mode or while touch is locked, the scale bar,
  // the colour legend, the compass, the info panel; then its texts, the play control and its
  // texts on top.
  auto scherm = [&](TSceneBuffer buf, TPrimitief soort, int32_t eerste, int32_t aantal, TPuntBeeld beeld) {
    // An absent part has a count of zero and adds no call.
    if (aantal < 1) return;
    TTekenOproep* o = lijst(buf, soort, eerste, aantal);
    o->Scherm = true;
    o->Beeld = beeld;
  };
  if (v.Acties.Aan("EditModeActn") || v.LockTouch)
    scherm(TSceneBuffer::Misc, TPrimitief::Driehoeken, hud.Kader, hud.KaderAantal, TPuntBeeld::Geen);
  scherm(TSceneBuffer::Misc, TPrimitief::Driehoeken, hud.Schaal, hud.SchaalAantal, TPuntBeeld::Geen);
  scherm(TSceneBuffer::Misc, TPrimitief::Driehoeken, hud.Legenda, hud.LegendaAantal, TPuntBeeld::Geen);
  scherm(TSceneBuffer::Misc, TPrimitief::Waaier, hud.Kompas, 20, TPuntBeeld::Geen);
  scherm(TSceneBuffer::Misc, TPrimitief::Driehoeken, hud.Kompas + 20, 6, TPuntBeeld::Geen);
  scherm(TSceneBuffer::Misc, TPrimitief::Driehoeken, hud.Rijen, hud.RijenAantal, TPuntBeeld::Geen);
  const auto aantal = [&](TSceneBuffer b) { return static_cast<int32_t>(s.Buffers[b].Count()); };
  scherm(TSceneBuffer::InfoLijnen, TPrimitief::Driehoeken, 0, aantal(TSceneBuffer::InfoLijnen), TPuntBeeld::Geen);
  scherm(TSceneBuffer::InfoIconen, TPrimitief::Driehoeken, 0, aantal(TSceneBuffer::InfoIconen), TPuntBeeld::Iconen);
  // The count before the play control adds its own texts. With 600 vertices now and 690 later, the
  // last call draws 90 from 600, and those texts land on top of the control.
  const int32_t hudTekst = aantal(TSceneBuffer::Tekst2D);
  scherm(TSceneBuffer::Tekst2D, TPrimitief::Driehoeken, 0, hudTekst, TPuntBeeld::Tekst);
  if (v.Film.Getoond()) {
    BuildPlayControl(v, v.Film.MuisX, v.Film.MuisY);
    // The box, the panel, the track and the knob plain; the five buttons by their pictures
    // (the middle one not in route steps, which do not play).
    scherm(TSceneBuffer::PlayControl, TPrimitief::Driehoeken, 0, 24, TPuntBeeld::Geen);
    const bool loopt = v.Film.TimerOntladingen || v.Film.TimerPatroon;
    // The first 24 vertices are the plain parts, then come five buttons of six. The middle button
    // is stored first, so leaving it out means starting at 30 and drawing 24.
    scherm(TSceneBuffer::PlayControl, TPrimitief::Driehoeken, loopt || !v.Film.bRoute ? 24 : 30,
           loopt || !v.Film.bRoute ? 30 : 24, TPuntBeeld::Iconen);
    PlayControlTeksten(v, s.Buffers[TSceneBuffer::Tekst2D]);
    scherm(TSceneBuffer::Tekst2D, TPrimitief::Driehoeken, hudTekst, aantal(TSceneBuffer::Tekst2D) - hudTekst,
           TPuntBeeld::Tekst);
  }
}

}  // namespace wexa
