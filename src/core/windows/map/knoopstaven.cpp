/*
 * Places three-dimensional bars on the map that show results, loads, generation, customers or
 * capacities, either at a node or at the centre of a selected region. KiesStaafModus turns the
 * checked action into one mode, BuildNodeBars sends a node to the helper for that mode, and
 * BuildAreaFuelBars serves the region mode with sums over a selection. The helpers turn quantities
 * into heights with a fixed factor per kind and add the objects to the map's SceneRecords, mostly
 * through TStapel, which keeps track of how high a stack has grown.
 */
#include "core/windows/map/knoopstaven.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/drawing/kleuren.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/engineering/teksthulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/zichtbaarheid.h"

namespace wexa {

namespace {

// TColor values ($00BBGGRR) of the bars.
constexpr uint32_t kStaafRood = 0x0000FF, kStaafGroen = 0x008000, kStaafLichtRood = 0x5B5BFF,
                   kStaafLichtGroen = 0x91FF91, kStaafGrijs = 0x808080, kStaafMagenta = 0xFF00FF,
                   kStaafBlauw = 0xFF0000, kStaafAqua = 0xFFFF00, kStaafWit = 0xFFFFFF, kStaafZwart = 0,
                   kStaafWindGroen = 0x00A653, kStaafZonOranje = 0x2095FF;
// Bar widths in map units; a region's bar is four times as wide as a node's.
constexpr float kKnoopStaaf = 0.08f, kGebiedStaaf = 0.32f;

// The first six names stand in the same order as kModi in KiesStaafModus, which pairs them by
// index. The region action comes last and is tested there by name. A new mode needs an entry in
// both lists.
constexpr std::array<std::string_view, 7> kStaafModusActies = {
    "CalcResultActn", "HalvorLoadGenActn", "LoadGenActn", "LoadDistrTrafoActn",
    "NumbCustActn",   "PIRActn",           "HalvorAreaLoadGenActn"};

// A stack of bars from the ground up: each layer only when above 0.
struct TStapel {
  TKaartScene& s;
  // Handed on to the scene object with the window; null for the bars of a region, which belong to
  // no single node.
  TKnooppunt* knoop;
  TKaartNetwerkVenster* venster;
  float x, y, breedte;
  // The top of the stack so far, and so the base of the next layer.
  double z = 0;
  void Laag(uint32_t kleur1, uint32_t kleur2, double hoogte) {
    // Written as a negation so that a height that is not a number is refused too; added to z it
    // would spoil every later layer. Heights 2, 0 and 3 give a bar from 0 to 2 and one from 2 to
    // 5.
    if (!(hoogte > 0)) return;
    Add3DObject(s, kleur1, kleur2, x, y, static_cast<float>(z), breedte, static_cast<float>(hoogte), 0, false, knoop,
                venster);
    z += hoogte;
  }
};

bool IsVoor(const TKaartVenster& kaart, const TKaartNetwerkVenster* w) { return w == kaart.OnTopNetwerkform; }

// A bar colour of the front window, or the inactive network colour behind it.
uint32_t StaafKleur(const TKaartVenster& kaart, const TKaartNetwerkVenster* w, uint32_t tcolor, uint8_t alfa) {
  // Behind the front window the bars keep their heights and alpha, but layers that differ only in
  // colour can no longer be told apart.
  return SceneColour(IsVoor(kaart, w) ? tcolor : kaart.Opties.InactiefNetKleur, alfa);
}

// The nodes whose elements count for delivery and consumption at a node: itself and the nodes
// joined to it by a two-winding or three-winding transformer.
std::vector<const TKnooppunt*> LevOpnKnopen(const TKnooppunt* k) {
  // Goes one transformer far and does not continue from the nodes it finds. The search in voeg
  // keeps a node from entering twice, so two parallel transformers to the same node do not double
  // its elements in the sums.
  std::vector<const TKnooppunt*> uit{k};
  auto voeg = [&](const TKnooppunt* o) {
    if (o && std::find(uit.begin(), uit.end(), o) == uit.end()) uit.push_back(o);
  };
  // The node can be either end of a branch, so both lists are searched and the opposite end is
  // taken.
  for (const auto* lijst : {&k->FirstTakken, &k->SecTakken})
    for (const TTak* t : *lijst)
      if (t && GetBranchKindCode(t) == tkTrafo) voeg(t->FirstKnoop == k ? t->SecKnoop : t->FirstKnoop);
  for (const auto* lijst : {&k->FirstDwTrafos, &k->SecDwTrafos, &k->ThirdDwTrafos})
    for (const TDwTrafo* d : *lijst)
      if (d) voeg(d->FirstKnoop), voeg(d->SecKnoop), voeg(d->ThirdKnoop);
  return uit;
}

bool HVDCKnoop(const TKnooppunt& k) { return !GetRemarkValuesByName(k.Bijzonderheden, "@HVDC").empty(); }

// Sums active and reactive power apart and by sign: a positive value counts as delivery, the
// others as consumption. An element with P 3 and Q -1 adds 3 to levP and 1 to opnQ. The sums are
// used as heights without scaling, reactive on top of active, so a stack's top is their plain sum
// and not the apparent power.
void LevOpnStaven(TKaartVenster& kaart, TKnooppunt* k, TKaartNetwerkVenster* w, double ux, double uy) {
  const TNetwerk* n = w->Netwerk();
  // Outside result mode bGeen is passed, which ties the values to no calculation.
  const TBerekening kind = w->InResultMode() ? w->ActiveResultaat() : bGeen;
  double levP = 0, opnP = 0, levQ = 0, opnQ = 0;
  for (const TKnooppunt* knoop : LevOpnKnopen(k)) {
    if (HVDCKnoop(*knoop)) continue;
    for (const TElement* e : knoop->ElementLijst) {
      if (!e || !IsObjectActive(e)) continue;
      double I, S, Q, P;
      ElementResultValues(*e, *n, kind, I, S, Q, P);
      (P > 0 ? levP : opnP) += std::abs(P);
      (Q > 0 ? levQ : opnQ) += std::abs(Q);
    }
  }
  TKaartScene& s = kaart.SceneRecords;
  if (opnP > 0 || opnQ > 0) {
    TStapel st{s, k, w, static_cast<float>(ux), static_cast<float>(uy), kKnoopStaaf};
    const uint32_t rood = StaafKleur(kaart, w, kStaafRood, 192), licht = StaafKleur(kaart, w, kStaafLichtRood, 192);
    st.Laag(rood, rood, opnP);
    st.Laag(licht, licht, opnQ);
  }
  if (levP > 0 || levQ > 0) {
    // Delivery stands beside the node, further off on the high-voltage levels.
    const double d = k->Unom <= 70 ? 25 : 750;
    double lx, ly;
    // The shift is made in map coordinates before the conversion. At Unom 10 the bar moves 25
    // along both axes, at 150 it moves 750.
    CoordToMapUnits(kaart.Beeld, lx, ly, k->IX + d, k->IY - d);
    TStapel st{s, k, w, static_cast<float>(lx), static_cast<float>(ly), kKnoopStaaf};
    const uint32_t groen = StaafKleur(kaart, w, kStaafGroen, 192), licht = StaafKleur(kaart, w, kStaafLichtGroen, 192);
    st.Laag(groen, groen, levP);
    st.Laag(licht, licht, levQ);
  }
}

// The node's first transformer with both ends closed, its own branches first.
const TTrafo* NodeTransformer(const TKnooppunt& k) {
  // Returns the first match, so a node with several closed transformers shows one of them. The
  // downcast has no runtime check and rests on the kind code tested just before it.
  for (const auto* lijst : {&k.FirstTakken, &k.SecTakken})
    for (const TTak* t : *lijst)
      if (t && GetBranchKindCode(t) == tkTrafo && t->_FirstClosed && t->_SecClosed) return static_cast<const TTrafo*>(t);
  return nullptr;
}

void TransformatorStaven(TKaartVenster& kaart, TKnooppunt* k, TKaartNetwerkVenster* w, double ux, double uy) {
  const TTrafo* t = NodeTransformer(*k);
  // Needs a b9LF result; without one the node stays without a bar.
  if (!t || !t->Resultaten.Contains(b9LF) || !t->LF9Result) return;
  const double S = t->LF9Result->S[0] / 1000;  // MVA
  const double snom = t->TrafoType ? t->TrafoType->Snom : 0;
  uint32_t kleur1 = GetPresentationDrawColour(t, w->ActiveSheet(), 1);
  // The load range colours apply to the front window with both actions on. The test on snom also
  // protects the division S / snom.
  if (IsVoor(kaart, w) && kaart.Acties.Aan("ColorRangeActn") && kaart.Acties.Aan("ColorRangeLoadActn") && snom > 0) {
    uint8_t r, g, b;
    ColorRangeColour(KleurInvoer(kaart), b9LF, S / snom, r, g, b);
    // Red goes into the lowest byte, the $00BBGGRR order that StaafKleur takes: r 255, g 128, b 0
    // gives 0x0080FF.
    kleur1 = static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
  }
  TStapel st{kaart.SceneRecords, k, w, static_cast<float>(ux), static_cast<float>(uy), kKnoopStaaf};
  const uint32_t grijs = StaafKleur(kaart, w, kStaafGrijs, 50);
  // Both layers use 0.1 per MVA, so the whole stack is as high as the rating: S 15 with snom 40
  // gives 1.5 in colour and 2.5 in grey. At S 50 the grey height would be -1, which Laag leaves
  // out, and the coloured bar alone rises to 5.
  st.Laag(StaafKleur(kaart, w, kleur1, 192), grijs, S * 0.1);
  // The room left up to the rating, when the transformer is not overloaded.
  st.Laag(grijs, grijs, (snom - S) * 0.1);
}

void RekenresultaatStaven(TKaartVenster& kaart, TKnooppunt* k, TKaartNetwerkVenster* w, double ux, double uy) {
  if (!w->InResultMode()) return;
  const TNetwerk& n = *w->Netwerk();
  TKaartScene& s = kaart.SceneRecords;
  const uint32_t N = GetPresentationDrawColour(k, w->ActiveSheet(), 1);
  // The display colour: the node's own when the window colours objects, else magenta.
  const uint32_t D = w->ResultaatObjectKleur() ? N : kStaafMagenta;
  const auto x = static_cast<float>(ux), y = static_cast<float>(uy);
  // Short-circuit bars (Ika, Ip of a node) need node results the short-circuit calculation
  // does not keep; a node without that result shows no bar, as the rule for every kind is.
  switch (w->ActiveResultaat()) {
    case bB:
      if (k->Resultaten.Contains(bB) && k->BetrouwbaarheidResult) {
        // The factor makes small values visible: P 0.02 becomes a bar of height 2.
        TStapel st{s, k, w, x, y, kKnoopStaaf};
        st.Laag(StaafKleur(kaart, w, N, 192), StaafKleur(kaart, w, D, 192), k->BetrouwbaarheidResult->P * 100);
      }
      break;
    case bLF: {
      // A nominal voltage of 0 is refused here because the deviation below divides by it.
      if (!k->Resultaten.Contains(bLF) || !k->LFResult || k->Unom == 0) break;
      std::vector<double> spanningen;
      const int32_t stap = LFStap(n);
      const TLFKnoopResult& r = *k->LFResult;
      if (stap == -1) {
        // No moment chosen in a profile: the lowest and the highest voltage.
        double lo = 0, hi = 0;
        bool een = false;
        // A moment marked as not calculated is passed over; one beyond the end of Berekend counts
        // as calculated. The flag een lets the first usable value set both bounds, so the starting
        // zeros never take part.
        for (std::size_t i = 0; i < r.Umod.size(); ++i)
          if (i >= r.Berekend.size() || r.Berekend[i]) {
            lo = een ? std::min(lo, double(r.Umod[i])) : r.Umod[i];
            hi = een ? std::max(hi, double(r.Umod[i])) : r.Umod[i];
            een = true;
          }
        if (een) spanningen = {lo, hi};
      } else if (stap >= 0 && static_cast<std::size_t>(stap) < r.Umod.size() &&
                 (static_cast<std::size_t>(stap) >= r.Berekend.size() || r.Berekend[static_cast<std::size_t>(stap)])) {
        // One chosen moment gives one cone. A step outside the stored range, or one not
        // calculated, leaves the list empty and the node bare.
        spanningen = {r.Umod[static_cast<std::size_t>(stap)]};
      }
      const uint32_t kleur = StaafKleur(kaart, w, N, 192);
      for (double u : spanningen) {
        // Results are singles: a node at its nominal voltage must give exactly no cone.
        const double d = 1 - static_cast<double>(static_cast<float>(u) / static_cast<float>(k->Unom));
        // The root enlarges small deviations while the sign keeps their direction: 5% below
        // nominal gives d 0.05 and height 0.67, 5% above gives -0.67, and 20% below gives 1.34,
        // twice as much for four times the deviation.
        const double h = (d > 0 ? 1 : d < 0 ? -1 : 0) * std::sqrt(std::abs(d)) * 3;
        if (h != 0) Add3DObject(s, kleur, kleur, x, y, 0, kKnoopStaaf, 0, static_cast<float>(h), true, k, w);
      }
      break;
    }
    default: break;
  }
}

void BelastingOpwekkingStaaf(TKaartVenster& kaart, TKnooppunt* k, TKaartNetwerkVenster* w, double ux, double uy) {
  // Network loading only: the element currents summed, red for load, green for generation.
  if (!w->InResultMode() || w->ActiveResultaat() != bLS) return;
  const TNetwerk& n = *w->Netwerk();
  double som = 0;
  for (const TElement* e : k->ElementLijst) {
    if (!e || !IsObjectActive(e)) continue;
    double I = 0, S = 0, Q = 0, P = 0;
    ElementResultValues(*e, n, bLS, I, S, Q, P);
    // Currents are added with their sign, so load and generation at one node cancel: 300 and -100
    // leave 200, a red bar of height 0.2.
    som += I;
  }
  // A node in exact balance shows no bar, the same as a node without active elements.
  if (som == 0) return;
  const uint32_t kleur2 = StaafKleur(kaart, w, GetPresentationDrawColour(k, w->ActiveSheet(), 1), 192);
  // In kA: the element currents come in A, and a bar in A would stand thousands of tiles tall.
  Add3DObject(kaart.SceneRecords, StaafKleur(kaart, w, som > 0 ? kStaafRood : kStaafGroen, 192), kleur2,
              static_cast<float>(ux), static_cast<float>(uy), 0, kKnoopStaaf, static_cast<float>(std::abs(som) / 1000), 0,
              false, k, w);
}

void TellingStaven(TKaartVenster& kaart, TKnooppunt* k, TKaartNetwerkVenster* w, double ux, double uy, bool telling) {
  // Customer counts or installed capacities of the active loads and transformer loads.
  std::array<double, 5> som{};  // counts: small, royal, large; capacities: CHP, water, wind, HRe, solar
  // Generic because TBelasting and TTrafoBel are handled through the same field names.
  auto tel = [&](const auto& e) {
    if (telling) {
      som[0] += e.Kleinverbruikers, som[1] += e.Royaalverbruikers, som[2] += e.Grootverbruikers;
    } else {
      som[0] += e.PIR_WKK, som[1] += e.PIR_Water, som[2] += e.PIR_Wind, som[3] += e.PIR_HRe;
      som[4] += e.PIR_Zonnepanelen;
    }
  };
  for (const TElement* e : k->ElementLijst) {
    if (!e || !IsObjectActive(e)) continue;
    if (const auto* b = dynamic_cast<const TBelasting*>(e)) tel(*b);
    else if (const auto* tb = dynamic_cast<const TTrafoBel*>(e)) tel(*tb);
  }
  // The colours follow the index order of som, so the order in tel and in these two tables must
  // change together.
  static constexpr std::array<uint32_t, 3> kTelKleur = {kStaafRood, kStaafWit, kStaafBlauw};
  static constexpr std::array<uint32_t, 5> kPIRKleur = {kStaafMagenta, kStaafAqua, kStaafWindGroen, kStaafBlauw,
                                                        kStaafZonOranje};
  TStapel st{kaart.SceneRecords, k, w, static_cast<float>(ux), static_cast<float>(uy), kKnoopStaaf};
  // The bound of 3 for counts also keeps the index within kTelKleur, which is shorter than som.
  for (std::size_t i = 0; i < (telling ? 3u : 5u); ++i) {
    const uint32_t c = StaafKleur(kaart, w, telling ? kTelKleur[i] : kPIRKleur[i], 100);
    // 200 customers make a bar of height 1, while a capacity is used as it is.
    st.Laag(c, c, som[i] * (telling ? 0.005 : 1));
  }
}

// The place of a region's node: its own when placed, else that of the first placed node one
// of its transformers reaches.
bool GebiedPositie(const TKnooppunt* k, double& x, double& y) {
  // A zero in GX or GY marks a node as not placed, yet the position handed out is IX and IY. The
  // node itself is excluded because the caller has just found it unplaced.
  auto geplaatst = [&](const TKnooppunt* o) {
    if (!o || o == k || o->GX == 0 || o->GY == 0) return false;
    x = o->IX, y = o->IY;
    return true;
  };
  if (k->GX != 0 && k->GY != 0) {
    x = k->IX, y = k->IY;
    return true;
  }
  // The search stops at the first placed neighbour, two-winding transformers first. When it finds
  // none, x and y stay unset and the caller must not read them.
  for (const auto* lijst : {&k->FirstTakken, &k->SecTakken})
    for (const TTak* t : *lijst)
      if (t && GetBranchKindCode(t) == tkTrafo && (geplaatst(t->FirstKnoop) || geplaatst(t->SecKnoop))) return true;
  for (const auto* lijst : {&k->FirstDwTrafos, &k->SecDwTrafos, &k->ThirdDwTrafos})
    for (const TDwTrafo* d : *lijst)
      if (d && (geplaatst(d->FirstKnoop) || geplaatst(d->SecKnoop) || geplaatst(d->ThirdKnoop))) return true;
  return false;
}

// The fuel sum a generator's "GenType" names (the text exactly as written).
std::size_t Brandstof(const TElement& e) {
  // The returned number is an index into the seven sums of BuildAreaFuelBars and into its colour
  // table, so the three must keep one order. Gas stands at place 1 in kOverig and gives 2; an
  // element without particulars or with an unlisted type gives 6.
  const TStringList* b = GetObjectParticulars(&e);
  const std::string t = b ? GetRemarkValuesByName(*b, "GenType") : std::string();
  for (std::string_view kolen : {"Hard coal", "Light coal", "Lignite", "Oil shale", "Heavy oil", "Light oil"})
    if (t == kolen) return 0;
  static constexpr std::array<std::string_view, 5> kOverig = {"Nuclear", "Gas", "Hydro", "Wind", "Solar"};
  for (std::size_t i = 0; i < kOverig.size(); ++i)
    if (t == kOverig[i]) return i + 1;
  return 6;
}

}  // namespace

TStaafModus KiesStaafModus(const TKaartActies& a) {
  // The region action is tested first and wins when several are checked; among the others the
  // first in the list wins.
  if (a.Aan("HalvorAreaLoadGenActn")) return TStaafModus::Gebieden;
  static constexpr std::array<TStaafModus, 6> kModi = {TStaafModus::Rekenresultaat, TStaafModus::LevOpn,
                                                       TStaafModus::BelastingOpwekking, TStaafModus::Transformator,
                                                       TStaafModus::Verbruikers, TStaafModus::PIR};
  for (std::size_t i = 0; i < kModi.size(); ++i)
    if (a.Aan(kStaafModusActies[i])) return kModi[i];
  return TStaafModus::Geen;
}

bool IsStaafModusActie(std::string_view naam) {
  return std::find(kStaafModusActies.begin(), kStaafModusActies.end(), naam) != kStaafModusActies.end();
}

// Makes the actions exclude one another: the named one is checked and the others cleared. A name
// outside the list clears them all.
void KiesStaafModusActie(TKaartActies& a, std::string_view naam) {
  for (std::string_view n : kStaafModusActies) a[n].Checked = n == naam;
}

void BuildNodeBars(TKaartVenster& kaart, TStaafModus modus, TKnooppunt* k, TKaartNetwerkVenster* w, double ux,
                   double uy) {
  // The helpers use the node, the window and its network without testing them again, so these
  // checks must stay ahead of the switch.
  if (!k || !w || !w->Netwerk()) return;
  switch (modus) {
    case TStaafModus::Rekenresultaat: RekenresultaatStaven(kaart, k, w, ux, uy); break;
    case TStaafModus::LevOpn: LevOpnStaven(kaart, k, w, ux, uy); break;
    case TStaafModus::BelastingOpwekking: BelastingOpwekkingStaaf(kaart, k, w, ux, uy); break;
    case TStaafModus::Transformator: TransformatorStaven(kaart, k, w, ux, uy); break;
    case TStaafModus::Verbruikers: TellingStaven(kaart, k, w, ux, uy, true); break;
    case TStaafModus::PIR: TellingStaven(kaart, k, w, ux, uy, false); break;
    // Region bars cover a whole selection and come from BuildAreaFuelBars, so a single node adds
    // nothing in this mode.
    case TStaafModus::Gebieden:
    case TStaafModus::Geen: break;
  }
}

// Sums load and generation by fuel over the nodes of a selection and draws two stacks near their
// mean position. Unlike LevOpnStaven it does not look across transformers, so an element counts
// through its own node alone.
void BuildAreaFuelBars(TKaartVenster& kaart, const TSelectie* sel, TKaartNetwerkVenster* w) {
  if (!sel || !w || !w->Netwerk()) return;
  const TNetwerk& n = *w->Netwerk();
  const bool actiefBlad = kaart.Acties.Aan("ActiveTabsheetActn");
  const TBerekening kind = w->InResultMode() ? w->ActiveResultaat() : bGeen;
  double sx = 0, sy = 0, last = 0;
  int64_t tel = 0;
  std::array<double, 7> brandstof{};  // coal and oil, nuclear, gas, hydro, wind, solar, other
  for (const TKardonObject* o : sel->KardonObjecten) {
    const auto* k = dynamic_cast<const TKnooppunt*>(o);
    if (!k || (actiefBlad && !HasObjectPresentationVisibleOnSheet(k, w->ActiveSheet()))) continue;
    double x, y;
    // Position and power are gathered independently: a node without a place still adds its power,
    // and an HVDC node still adds its position.
    if (GebiedPositie(k, x, y)) sx += x, sy += y, ++tel;
    if (HVDCKnoop(*k)) continue;
    for (const TElement* e : k->ElementLijst) {
      // Elements of kind ekNetvoeding count neither as load nor as generation here.
      if (!e || !IsObjectActive(e) || GetElementKindCode(e) == ekNetvoeding) continue;
      double I, S, Q, P;
      ElementResultValues(*e, n, kind, I, S, Q, P);
      if (P <= 0) last += std::abs(P);
      else brandstof[Brandstof(*e)] += P;
    }
  }
  // Without any placed node there is no spot for the bars, and the mean below would divide by
  // zero.
  if (tel == 0) return;
  // The centre in whole metres, the quotient cut towards zero.
  const auto mx = static_cast<double>(std::llround(sx) / tel), my = static_cast<double>(std::llround(sy) / tel);
  TKaartScene& s = kaart.SceneRecords;
  double ux, uy;
  CoordToMapUnits(kaart.Beeld, ux, uy, mx, my);
  TStapel belasting{s, nullptr, w, static_cast<float>(ux), static_cast<float>(uy), kGebiedStaaf};
  // Coloured without StaafKleur, so a region keeps these colours when its window is not in front.
  const uint32_t rood = SceneColour(kStaafRood, 100);
  belasting.Laag(rood, rood, last * 0.5);
  // Generation stands 2500 metres along x and 500 back along y from the load bar, so the two wide
  // stacks get separate spots.
  CoordToMapUnits(kaart.Beeld, ux, uy, mx + 2500, my - 500);
  TStapel opwekking{s, nullptr, w, static_cast<float>(ux), static_cast<float>(uy), kGebiedStaaf};
  static constexpr std::array<uint32_t, 7> kBrandstofKleur = {kStaafZwart,     kStaafMagenta,   kStaafBlauw, kStaafAqua,
                                                              kStaafWindGroen, kStaafZonOranje, kStaafWit};
  for (std::size_t i = 0; i < brandstof.size(); ++i) {
    const uint32_t c = SceneColour(kBrandstofKleur[i], 100);
    // The same factor of 0.5 as for the load keeps both stacks comparable; a fuel with sum 0 adds
    // no layer.
    opwekking.Laag(c, c, brandstof[i] * 0.5);
  }
}

}  // namespace wexa
