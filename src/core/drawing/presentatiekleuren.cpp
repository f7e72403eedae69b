/*
 * Works out how the objects on the sheets are to be drawn and stores it in the Teken fields,
 * Present, Visible and ZoomHide of their presentations; nothing is drawn here. KleurPresentaties
 * is the entry: it picks the edit or result half of the display settings, has groups, directions,
 * areas or meshes determined when the mode asks for them, and then gives the presentations of
 * network objects and annotations their colours. Two later passes overwrite single fields of that
 * result, the symbol scale in TekenSpecial and the conductor style in TekenStijl, so they must
 * follow the colouring. ElementResultValues supplies the powers and currents from which the scale
 * is made.
 */
#include "core/drawing/presentatiekleuren.h"

#include <span>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/calc/reducties.h"
#include "core/drawing/beeldinstellingen.h"
#include "core/drawing/gebieden.h"
#include "core/drawing/weergaveanalyses.h"
#include "core/editing/geleidereilanden.h"
#include "core/editing/variantstatus.h"
#include "core/engineering/aansluitvermogens.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/typetesten.h"

namespace wexa {

namespace {

// The colour modes by name, so that the edit and result numberings never mix.
enum class TKleurModus {
  // ColourModeOf casts setting numbers straight to these values, so their order is part of the
  // stored settings. A new mode that a setting may choose goes before Geen, and the upper bound in
  // ColourModeOf moves with it.
  Resultaat,
  Eigen,
  Zwart,
  Spanning,
  OpenSchakelaar,
  Eiland,
  Maas,
  Groep,
  Richting,
  Gebied,
  Meervoudig,
  Variant,
  Geen,
};

// The edit numbering has no result colour and so starts one later: 0 means Resultaat in result
// mode but Eigen in edit mode, and edit number 10 becomes 11, Variant. Numbers outside the range
// give Geen, which leaves network objects at colour 0.
TKleurModus ColourModeOf(int32_t objectKleur, bool resultMode) {
  const int32_t n = resultMode ? objectKleur : objectKleur + 1;
  if (n < 0 || n > static_cast<int32_t>(TKleurModus::Variant)) return TKleurModus::Geen;
  return static_cast<TKleurModus>(n);
}

// Values of ObjectOverruleKleur; a number other than these overrules nothing.
constexpr int32_t OverruleOpen = 1, OverruleEiland = 2, OverruleMaas = 3, OverruleMeervoudig = 4;

// Looks at ProgramOptions at each call, so a pointer set later is picked up; until there is one,
// the default settings apply.
const TOptions& Options() {
  static const TOptions defaults{};
  return ProgramOptions != nullptr ? *ProgramOptions : defaults;
}

// What one pass needs of the settings and the hooks.
struct TColouring {
  // This and the other reference members point at what the caller of KleurPresentaties owns, so a
  // TColouring must not outlive that call.
  TNetwerk& network;
  bool resultMode;
  const TDisplayModus& half;
  // Taken from the edit half even in result mode, but it only has effect while editing.
  bool allVariantObjects;
  TKleurModus mode;
  std::vector<TColor> sheetColours;
  const TDisplayAnalysisHooks& hooks;

  // Without the hook each number gives colour 0, so groups, directions and areas can't be told
  // apart.
  TColor Auto(int32_t number) const {
    return hooks.GetAutoColour ? hooks.GetAutoColour(number, sheetColours) : TColor{0};
  }
  bool Multiple(const TKardonObject& o) const { return ObjectHasMultiplePresentations(o); }
};

// One open phase is enough: with L1 and L2 closed and L3 open the element counts as open.
bool ElementOpen(const TElement& e) { return !e.s_L1 || !e.s_L2 || !e.s_L3; }
bool BranchOpen(const TTak& b) {
  return !b.First_s_L1 || !b.First_s_L2 || !b.First_s_L3 || !b.Sec_s_L1 || !b.Sec_s_L2 || !b.Sec_s_L3;
}
int ClosedWindings(const TDwTrafo& t) { return int(t._FirstClosed) + int(t._SecClosed) + int(t._ThirdClosed); }

// The tests of the modes and overrules that name an object state, per object kind.
struct TObjectTests {
  bool open = false;
  bool island = false;
  bool mesh = false;
};

// Fields that have no meaning for a kind stay false, so a node is never open and only branches and
// transformers can be in a mesh. MaasBool is read as it stands, which is why KleurPresentaties
// calls the mesh hook before the colouring.
TObjectTests TestsOf(const TColouring& c, TKardonObject& o) {
  TObjectTests t;
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt:
      t.island = IsNodeInConductorIsland(static_cast<const TKnooppunt&>(o), false);
      break;
    case okElement:
      t.open = ElementOpen(static_cast<const TElement&>(o));
      t.island = IsElementInConductorIsland(static_cast<const TElement&>(o), false);
      break;
    case okTak:
      t.open = BranchOpen(static_cast<const TTak&>(o));
      t.island = IsBranchInConductorIsland(static_cast<const TTak&>(o), false);
      t.mesh = static_cast<const TTak&>(o).MaasBool;
      break;
    case okDwTrafo: {
      auto& tr = static_cast<TDwTrafo&>(o);
      // A transformer with two of its three windings closed still connects two nodes and is not
      // open here; with one or none it is.
      t.open = ClosedWindings(tr) < 2;
      t.island = c.hooks.IsThreeWindingTransformerInIsland && c.hooks.IsThreeWindingTransformerInIsland(c.network, tr);
      t.mesh = tr.MaasBool;
      break;
    }
    case okSecundair:
      t.island = IsSecondaryInConductorIsland(static_cast<const TSecundair*>(&o));
      break;
    default:
      break;
  }
  return t;
}

// The node whose voltage colours the object (the first node of a branch or transformer).
const TKnooppunt* VoltageNodeOf(const TKardonObject& o) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt:
      return static_cast<const TKnooppunt*>(&o);
    case okElement:
      return static_cast<const TElement&>(o).Knooppunt;
    case okTak:
      return static_cast<const TTak&>(o).FirstKnoop;
    case okDwTrafo:
      return static_cast<const TDwTrafo&>(o).FirstKnoop;
    case okSecundair:
      return GetSecondaryNode(static_cast<const TSecundair*>(&o));
    default:
      return nullptr;
  }
}

// A missing node is passed on as NaN, which VoltageColour answers with the low-voltage colour.
TColor NodeVoltageColour(const TKnooppunt* node) {
  return VoltageColour(node != nullptr ? node->Unom : std::nan(""));
}

// The mark on a single load wins over the setting that hides loads.
bool IsHiddenLoad(const TElement& e, const TColouring& c) {
  const uint8_t k = GetElementKindCode(&e);
  return (k == ekBelasting || k == ekTrafoBel) && c.half.Zichtbaarheid.GeenBelastingen && !IsMarkedVisible(&e);
}

// Works in a fixed order: the colour of the mode, its spread over the two or three sides, the
// overruling colour on top, then style, extras and visibility. Each later step relies on the
// earlier ones. The fields are filled for hidden presentations too.
void ColourNetworkObject(const TColouring& c, TKardonObject& o, TKardonObjectPresentatie& p) {
  const uint8_t kind = GetObjectKindCode(&o);
  const TOptions& opt = Options();
  const TKleurModus m = c.mode;
  p.TekenTekstKleur = m == TKleurModus::Zwart ? TColor{0} : p.TekstKleur;
  // Colour 0 is what remains when the mode has nothing to mark, so in mode OpenSchakelaar a closed
  // cable is drawn in the same colour as in mode Zwart.
  TColor k1 = 0;
  if (c.resultMode && m == TKleurModus::Resultaat) k1 = o.ResultKleur;
  if (m == TKleurModus::Eigen) k1 = p.Kleur;
  // The tests can be costly over a whole network, so they run only when the mode or the overrule
  // reads them. Meervoudig is not in the list because it asks Multiple itself.
  const bool needTests = m == TKleurModus::OpenSchakelaar || m == TKleurModus::Eiland || m == TKleurModus::Maas ||
                         c.half.ObjectOverruleKleur == OverruleOpen || c.half.ObjectOverruleKleur == OverruleEiland ||
                         c.half.ObjectOverruleKleur == OverruleMaas;
  const TObjectTests tests = needTests ? TestsOf(c, o) : TObjectTests{};
  switch (m) {
    case TKleurModus::Spanning:
      // A secondary object without a node keeps colour 0, whereas other objects without one get
      // the low-voltage colour.
      if (kind != okSecundair || VoltageNodeOf(o) != nullptr) k1 = NodeVoltageColour(VoltageNodeOf(o));
      break;
    case TKleurModus::OpenSchakelaar:
      if (tests.open) k1 = opt.SpecialViewOpenKleur;
      break;
    case TKleurModus::Eiland:
      if (tests.island) k1 = opt.EilandKleur;
      break;
    case TKleurModus::Maas:
      if (tests.mesh) k1 = opt.SpecialViewOverigKleur;
      break;
    case TKleurModus::Groep:
      k1 = c.Auto(o.GroepInt);
      break;
    case TKleurModus::Richting:
      k1 = c.Auto(o.RichtingInt);
      break;
    case TKleurModus::Gebied:
      // Area number 0 gets colour 0 and is not passed to the automatic colours.
      k1 = o.GebiedInt == 0 ? TColor{0} : c.Auto(o.GebiedInt);
      break;
    case TKleurModus::Meervoudig:
      if (c.Multiple(o)) k1 = opt.SpecialViewOverigKleur;
      break;
    case TKleurModus::Variant: {
      TColor v = 0;
      if (VariantColour(GetVariantStatus(o, c.network), v)) k1 = v;
      break;
    }
    default:
      break;
  }
  // Outside mode Spanning the sides of an object share one colour; only voltage can differ from
  // side to side.
  TColor k2 = k1, k3 = k1;
  if (m == TKleurModus::Spanning) {
    if (kind == okElement && GetElementKindCode(static_cast<const TElement*>(&o)) == ekTrafoBel) {
      const TTrafotype* type = static_cast<const TTrafoBel&>(o).TrafoType;
      // The secondary side of a transformer load has no node of its own, so its voltage comes from
      // the type; without a type NaN gives the low-voltage colour.
      k2 = VoltageColour(type != nullptr ? type->Unom2 : std::nan(""));
    } else if (kind == okTak) {
      k2 = NodeVoltageColour(static_cast<const TTak&>(o).SecKnoop);
    } else if (kind == okDwTrafo) {
      k2 = NodeVoltageColour(static_cast<const TDwTrafo&>(o).SecKnoop);
      k3 = NodeVoltageColour(static_cast<const TDwTrafo&>(o).ThirdKnoop);
    }
  }
  // The overruling colour: how many of the three colours it takes per kind.
  int colours = 0;
  TColor overrule = 0;
  switch (c.half.ObjectOverruleKleur) {
    case OverruleOpen:
      // An open element gives up only its first colour, so a transformer load keeps the colour of
      // its secondary side; branches and transformers are overruled on all their sides.
      if (tests.open) colours = kind == okElement ? 1 : kind == okTak ? 2 : kind == okDwTrafo ? 3 : 0;
      overrule = opt.SpecialViewOpenKleur;
      break;
    case OverruleEiland:
      if (tests.island) colours = kind == okKnooppunt || kind == okSecundair ? 1 : kind == okDwTrafo ? 3 : 2;
      overrule = opt.EilandKleur;
      break;
    case OverruleMaas:
      if (tests.mesh) colours = kind == okTak ? 2 : kind == okDwTrafo ? 3 : 0;
      overrule = opt.SpecialViewOverigKleur;
      break;
    case OverruleMeervoudig:
      if (c.Multiple(o)) colours = kind == okKnooppunt || kind == okSecundair ? 1 : kind == okDwTrafo ? 3 : 2;
      overrule = opt.SpecialViewOverigKleur;
      break;
    default:
      break;
  }
  // The count works cumulatively: 2 replaces the first and second colour and leaves the third.
  if (colours >= 1) k1 = overrule;
  if (colours >= 2) k2 = overrule;
  if (colours >= 3) k3 = overrule;
  p.TekenKleur1 = k1;
  // Kinds without a second or third colour keep whatever these fields held before.
  p.TekenKleur2 = kind == okElement || kind == okTak || kind == okDwTrafo ? k2 : p.TekenKleur2;
  p.TekenKleur3 = kind == okDwTrafo ? k3 : p.TekenKleur3;

  p.TekenDikte = p.Dikte;
  p.TekenStijl = kind == okDwTrafo ? p.Stijl : int8_t{0};
  if (c.half.ObjectStijl == 1) {
    const auto openStyle = static_cast<int8_t>(opt.SpecialViewOpenStijl);
    p.TekenStijl = 0;
    if (kind == okElement && ElementOpen(static_cast<const TElement&>(o))) p.TekenStijl = openStyle;
    if (kind == okTak && BranchOpen(static_cast<const TTak&>(o))) p.TekenStijl = openStyle;
    // Stricter than the open colour: with two windings closed the transformer gets the open style,
    // but TestsOf does not call it open.
    if (kind == okDwTrafo && ClosedWindings(static_cast<const TDwTrafo&>(o)) < 3) p.TekenStijl = openStyle;
  }
  p.TekenSpecial = 0;
  const TZichtbaarheid& z = c.half.Zichtbaarheid;
  if (kind == okKnooppunt || kind == okSecundair) {
    p.TekenExtra = z.DiffLijntjes ? 1 : 0;
  } else if (kind == okElement || kind == okTak) {
    // Two independent bits: 1 for the external earthing lines, 2 for the conductor dashes, so both
    // together give 3.
    p.TekenExtra = (z.ExterneAardingLijntjes ? 1 : 0) + (z.Geleiderstreepjes ? 2 : 0);
  } else {
    p.TekenExtra = 0;
  }
  // The mark is added only when the result colour is a real one, neither 0 nor -1, and is still
  // the first colour. An overrule that replaced it with another colour therefore drops the mark
  // too.
  if ((kind == okKnooppunt || kind == okTak || kind == okElement) && c.resultMode && m == TKleurModus::Resultaat &&
      o.ResultKleur != TColor{0} && o.ResultKleur != static_cast<TColor>(-1) && p.TekenKleur1 == o.ResultKleur)
    p.TekenExtra |= ResultMarkExtra;
  p.TekenNotitie = !z.GeenNotities;
  p.Present = !IsPresentationDeleted(&p) && p.Sheet != nullptr && !IsObjectDeleted(&o);
  // Objects deleted in the variant show only while editing, and then only when the setting for all
  // variant objects is on.
  bool visible = p.Present && (!IsObjectVariantDeleted(&o) || (!c.resultMode && c.allVariantObjects));
  if (visible && kind == okElement && IsHiddenLoad(static_cast<const TElement&>(o), c)) visible = false;
  if (visible && kind == okSecundair) {
    const auto& sp = static_cast<const TSecundairPresentatie&>(p);
    // A secondary object disappears with the presentation it sits on. This reads a Visible set in
    // the same pass, so the secondary objects must be coloured after nodes, elements, branches and
    // transformers.
    if (sp.KardonObjectPresentatie != nullptr && !sp.KardonObjectPresentatie->Visible) visible = false;
    if (z.GeenSecundairen && !IsMarkedVisible(&o)) visible = false;
  }
  p.Visible = visible;
  p.ZoomHide = kind == okElement && GetElementKindCode(static_cast<const TElement*>(&o)) == ekAansluiting &&
               z.GeenAansluitingen;
}

// Texts, frames and legends: their colours are their own unless a mode marks them.
void ColourAnnotation(const TColouring& c, TKardonObject& o, TKardonObjectPresentatie& p) {
  const uint8_t kind = GetObjectKindCode(&o);
  const TOptions& opt = Options();
  const TKleurModus m = c.mode;
  // The modes that colour network objects by state or number leave an annotation its own colour.
  // In Zwart and Geen, and in Meervoudig or Variant when there is nothing to mark, it gets 0. The
  // overrule comes last and so wins over the mode.
  const auto markRule = [&](TColor own, bool resultColour) {
    TColor colour = 0;
    if (c.resultMode && m == TKleurModus::Resultaat) {
      // A result colour of -1 stands for none and gives way to the own colour; 0 is used as it is.
      colour = resultColour && o.ResultKleur != static_cast<TColor>(-1) ? o.ResultKleur : own;
    } else if (m == TKleurModus::Eigen || m == TKleurModus::Spanning || m == TKleurModus::OpenSchakelaar ||
               m == TKleurModus::Eiland || m == TKleurModus::Maas || m == TKleurModus::Groep ||
               m == TKleurModus::Richting || m == TKleurModus::Gebied) {
      colour = own;
    }
    if (m == TKleurModus::Meervoudig && c.Multiple(o)) colour = opt.SpecialViewOverigKleur;
    TColor v = 0;
    if (m == TKleurModus::Variant && VariantColour(GetVariantStatus(o, c.network), v)) colour = v;
    if (c.half.ObjectOverruleKleur == OverruleMeervoudig && c.Multiple(o)) colour = opt.SpecialViewOverigKleur;
    return colour;
  };
  if (kind == okTekst) {
    p.TekenTekstKleur = markRule(p.TekstKleur, true);
  } else {
    p.TekenTekstKleur = m == TKleurModus::Zwart ? TColor{0} : p.TekstKleur;
    // Only frames follow the result colour here; a legend keeps its own. The fill of a frame stays
    // its own in every mode.
    p.TekenKleur1 = markRule(p.Kleur, kind == okKader);
    if (kind == okKader) p.TekenKleur2 = static_cast<const TKaderPresentatie&>(p).Opvulkleur;
  }
  p.TekenDikte = p.Dikte;
  // With ObjectStijl 1 the style is kept for marking open objects, so annotations are drawn with
  // style 0.
  p.TekenStijl = c.half.ObjectStijl == 1 ? int8_t{0} : p.Stijl;
  p.TekenSpecial = 0;
  p.TekenExtra = 0;
  p.TekenNotitie = !c.half.Zichtbaarheid.GeenNotities;
  p.Present = !IsPresentationDeleted(&p) && p.Sheet != nullptr && !IsObjectDeleted(&o);
  p.Visible = p.Present && (!IsObjectVariantDeleted(&o) || (!c.resultMode && c.allVariantObjects));
  p.ZoomHide = false;
}

// Takes any list of pointers to objects with presentations. The flag must fit the list:
// annotations go to ColourAnnotation, which leaves out the network tests and the symbol and line
// extras.
template <class List>
void ColourAll(const TColouring& c, const List& list, bool annotation) {
  for (auto* o : list) {
    if (o == nullptr) continue;
    for (TKardonObjectPresentatie* p : o->Presentaties)
      if (p != nullptr) annotation ? ColourAnnotation(c, *o, *p) : ColourNetworkObject(c, *o, *p);
  }
}

// The loads along a cable as an element would show them, for the symbol scale without results.
void CableLoadValues(const TKabel& cable, double& I, double& P) {
  P = CableLoadsActivePower(cable);
  const double Q = CableLoadsReactivePower(cable);
  const double unom = cable.FirstKnoop != nullptr ? cable.FirstKnoop->Unom : 0.0;
  // The same factor 1000 as the element rule (MVA over kV gives kA), so that both scales meet.
  I = unom != 0 && std::isfinite(unom) ? std::hypot(P, Q) * 1000.0 / (std::sqrt(3.0) * unom) : 0.0;
}

// Goes over the objects twice, since the greatest value must be known before any can be scaled. It
// must run after the colouring, which sets TekenSpecial to 0; inactive elements are skipped and
// keep that 0.
void ScaleElementSymbols(TNetwerk& network, TBerekening kind, int mode) {
  double pmax = 0, imax = 0;
  for (TKnooppunt* node : network.KnoopLijst)
    for (TElement* e : node->ElementLijst) {
      if (!IsElementActive(e)) continue;
      double I = 0, S = 0, Q = 0, P = 0;
      ElementResultValues(*e, network, kind, I, S, Q, P);
      pmax = std::max(pmax, std::fabs(P));
      imax = std::max(imax, std::fabs(I));
    }
  // Only without results do the loads along cables join in, and they then share the maxima with
  // the elements, so both kinds of symbol can be compared.
  const bool noResults = network.Resultaten.Empty();
  if (noResults)
    for (TTak* b : network.TakLijst) {
      if (GetBranchKindCode(b) != tkKabel || !IsBranchActive(b)) continue;
      double I = 0, P = 0;
      CableLoadValues(static_cast<const TKabel&>(*b), I, P);
      pmax = std::max(pmax, std::fabs(P));
      imax = std::max(imax, std::fabs(I));
    }
  const double size = Options().SpecialViewGrootte;
  for (TKnooppunt* node : network.KnoopLijst)
    for (TElement* e : node->ElementLijst) {
      if (!IsElementActive(e)) continue;
      double I = 0, S = 0, Q = 0, P = 0;
      ElementResultValues(*e, network, kind, I, S, Q, P);
      double scale = 0;
      // The root keeps small values visible and the sign keeps the direction: with pmax 100 and
      // size 2, P = -25 gives -(0.5 * 2) = -1. The test on pmax prevents dividing by zero when
      // nothing has power.
      if (mode == 1 && pmax > 0) scale = std::copysign(std::sqrt(std::fabs(P) / pmax) * size, P < 0 ? -1.0 : 1.0);
      if (mode == 2 && imax > 0) scale = std::copysign(std::sqrt(std::fabs(I) / imax) * size, I < 0 ? -1.0 : 1.0);
      const uint8_t k = GetElementKindCode(e);
      // For these kinds a zero value still gives a scale other than the 0 that stands for no
      // scaling. The test relies on the order of the element kind codes.
      if (k >= ekSyngen && k <= ekTrafoBel && scale == 0) scale = 0.01;
      for (TKardonObjectPresentatie* p : e->Presentaties)
        if (p != nullptr) p->TekenSpecial = static_cast<float>(scale);
    }
  if (!noResults) return;
  for (TTak* b : network.TakLijst) {
    if (GetBranchKindCode(b) != tkKabel || !IsBranchActive(b)) continue;
    double I = 0, P = 0;
    CableLoadValues(static_cast<const TKabel&>(*b), I, P);
    double scale = 0;
    // Cable loads count as consumption, so a positive P gives a negative scale: 25 of 100 at size
    // 2 becomes -1. The line after the current turns the sign round for a negative P.
    if (mode == 1 && pmax > 0) scale = -std::sqrt(std::fabs(P) / pmax) * size;
    if (mode == 2 && imax > 0) scale = -std::sqrt(I / imax) * size;
    if (P < 0) scale = -scale;
    for (TKardonObjectPresentatie* p : b->Presentaties)
      if (p != nullptr) p->TekenSpecial = static_cast<float>(scale);
  }
}

// Tells whether the element has a part in the conductor shown; if not, ApplyConductorViewStyle
// gives it style 2. For a connection this depends on its cable type, and a connection without one
// fails in each of the four views.
bool KeepsStyleInView(const TElement& e, TWexaView view) {
  const uint8_t k = GetElementKindCode(&e);
  const TKabeltype* cable = k == ekAansluiting ? static_cast<const TAansluiting&>(e).Kabeltype : nullptr;
  const auto has = [cable](double a, double b) { return cable != nullptr && (a != 0 || b != 0); };
  switch (view) {
    case gvL:
      return !(k == ekAansluiting && !has(cable != nullptr ? cable->r_g : 0, cable != nullptr ? cable->x_g : 0));
    case gvN:
      if (k == ekNetvoeding || k == ekSyngen || k == ekBelasting || k == ekCondensator || k == ekNultrafo ||
          k == ekAccu || k == ekPV)
        return true;
      if (k == ekASynMot) {
        const TASynMotType* t = static_cast<const TASynMot&>(e).AsynMotType;
        // Only a motor whose type is single-phase takes part in the neutral view; without a type
        // it does not.
        return t != nullptr && t->Eenfasig;
      }
      return k == ekAansluiting && cable != nullptr && cable->r_g != 0 && cable->Nul != 0;
    case gvPE:
      return k == ekAansluiting && cable != nullptr && (cable->r_a != 0 || cable->x_a != 0);
    case gvH:
      return k == ekAansluiting && cable != nullptr && (cable->r_h != 0 || cable->x_h != 0);
  }
  // A view outside the four leaves the style as it was.
  return true;
}

bool BranchKeepsStyleInView(const TTak& b, TWexaView view) {
  switch (view) {
    case gvL:
      return HasBranchPhaseConductorData(b);
    case gvN:
      return HasBranchNeutralConductor(b, 2);
    case gvPE:
      return HasBranchEarthConductorData(b);
    case gvH:
      return HasBranchExtraConductorData(b);
  }
  return true;
}

// Overwrites the style in every presentation of the object, whichever sheet it is on. The next
// colouring pass sets it afresh, so nothing needs undoing.
void Dot(TKardonObject& o) {
  for (TKardonObjectPresentatie* p : o.Presentaties)
    if (p != nullptr) p->TekenStijl = 2;
}

// Transformers are passed over and keep their own style in every view.
void ApplyConductorViewStyle(TNetwerk& network, TWexaView view) {
  for (TKnooppunt* node : network.KnoopLijst)
    for (TElement* e : node->ElementLijst)
      if (e != nullptr && !KeepsStyleInView(*e, view)) Dot(*e);
  for (TTak* b : network.TakLijst)
    if (b != nullptr && !BranchKeepsStyleInView(*b, view)) Dot(*b);
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr) continue;
    // Secondary objects belong to the phase view only. There just the fuses are looked at, and one
    // without a type or with an empty type is marked.
    if (view != gvL) {
      Dot(*s);
    } else if (GetSecondaryKindCode(s) == skSmeltVeiligheid) {
      const TSmeltveiligheidType* t = static_cast<const TSmeltVeiligheid*>(s)->SmeltveiligheidType;
      if (t == nullptr || IsFuseTypeEmpty(*t)) Dot(*s);
    }
  }
}

}  // namespace

TColor VoltageColour(double x) {
  const TOptions& o = Options();
  // NaN must be caught first: each comparison with it is false, so it would otherwise end at the
  // high-voltage colour. The limits must ascend, and a voltage equal to a limit falls in the class
  // above it.
  if (std::isnan(x) || x < o.SpecialViewUlsms) return o.SpecialViewLSKleur;
  if (x < o.SpecialViewUmsts) return o.SpecialViewMSKleur;
  if (x < o.SpecialViewUtshs) return o.SpecialViewTSKleur;
  return o.SpecialViewHSKleur;
}

// On false the colour is left untouched, so callers can keep the one they had.
bool VariantColour(int32_t status, TColor& colour) {
  switch (status) {
    case -1:
      colour = 255;
      return true;
    case 1:
      colour = 65535;
      return true;
    case 2:
      colour = 32768;
      return true;
    default:
      return false;
  }
}

void ElementResultValues(const TElement& element, const TNetwerk& network, TBerekening kind, double& I, double& S,
                         double& Q, double& P) {
  // The outputs are cleared before any return, so an inactive or open element, or a result without
  // the wanted value, gives zeros and never old values.
  I = S = Q = P = 0;
  if (!IsElementActive(&element) || !IsElementClosed(element)) return;
  const uint8_t k = GetElementKindCode(&element);
  if (kind != bGeen && element.Resultaten.Contains(kind)) {
    if (kind == bLF && element.LFResult != nullptr) {
      const TLFElementResult& r = *element.LFResult;
      // Only these two sub-results hold a series that ViewIndex chooses from; the others are read
      // at index 0. In a series -1 asks for the extremes over the whole.
      const bool series = network.LFSubResultaat == sbLFp || network.LFSubResultaat == sbLFg;
      const int32_t v = network.LFResult != nullptr ? network.LFResult->ViewIndex : -1;
      const auto at = [](std::span<const float> a, size_t i) { return i < a.size() ? double(a[i]) : 0.0; };
      if (!series) {
        P = at(r.P, 0), Q = at(r.Q, 0), I = at(r.I, 0), S = at(r.S, 0);
      } else if (v == -1) {
        // Keeps the sign of the value furthest from zero: a maximum of 3 and a minimum of -5 give
        // -5.
        const auto larger = [](double max, double min) { return std::fabs(max) > std::fabs(min) ? max : min; };
        P = larger(GetLFElementResultMaximum(r, 1), GetLFElementResultMinimum(r, 1));
        Q = larger(GetLFElementResultMaximum(r, 2), GetLFElementResultMinimum(r, 2));
        I = GetLFElementResultMaximum(r, 4);
        S = GetLFElementResultMaximum(r, 3);
      } else if (v >= 0 && static_cast<size_t>(v) < r.Berekend.size() && r.Berekend[static_cast<size_t>(v)]) {
        // A moment that was not calculated, or lies outside the series, never gets here and leaves
        // zeros.
        const auto i = static_cast<size_t>(v);
        P = at(r.P, i), Q = at(r.Q, i), I = at(r.I, i), S = at(r.S, i);
      }
      // These kinds take power, so their sign is turned to make consumption negative: P = 3
      // becomes -3, and a current of 5 then becomes -5. S keeps its sign.
      if (k == ekSynMot || k == ekASynMot || k == ekASynMotGroep || k == ekBelasting || k == ekTrafoBel ||
          k == ekSpoel || k == ekNultrafo || k == ekAccu) {
        P = -P;
        Q = -Q;
      }
      I = std::copysign(std::fabs(I), P < 0 ? -1.0 : 1.0);
      // Must come after the current has taken its sign from P, since P is cleared here. For the
      // extremes of a series a connection keeps its P and Q.
      if ((!series || v != -1) && k == ekAansluiting) P = Q = 0;
    } else if (kind == bLS && element.LSResult != nullptr) {
      const TLSElementResult& r = *element.LSResult;
      const TSubBerekening sub = network.LSSubResultaat;
      const int32_t v = network.LSResult != nullptr ? network.LSResult->ViewIndex : -1;
      // Short-circuit results give a current only; S, Q and P stay 0, so scaling symbols by power
      // has nothing to work with.
      if ((sub == sbLSdual || sub == sbLSperiode || sub == sbLSprofiel) && v == -1) {
        I = GetLSElementResultMaximum(r, 9, true);
      } else if (v >= 0 && static_cast<size_t>(v) < r.Imax.size()) {
        I = r.Imax[static_cast<size_t>(v)];
      }
    } else if (kind == b9LF && element.LF9Result != nullptr) {
      const TLF9ElementResult& r = *element.LF9Result;
      I = std::max({GetComplexModulus(r.Ia[0]), GetComplexModulus(r.Ib[0]), GetComplexModulus(r.Ic[0])});
    }
    // Once the element has results of this kind, the entered power is not used as a substitute,
    // even when the values found are zero.
    return;
  }
  ElementPower(&element, P, Q);
  S = std::hypot(P, Q);
  const double unom = element.Knooppunt != nullptr ? element.Knooppunt->Unom : 0.0;
  if (unom != 0 && std::isfinite(unom)) I = std::copysign(S * 1000.0 / (std::sqrt(3.0) * unom), P < 0 ? -1.0 : 1.0);
}

void KleurPresentaties(TNetwerk& network, bool resultMode, TBerekening shownKind, TWexaView view,
                       const RDisplay& display) {
  const TDisplayModus& half = resultMode ? display.Result : display.Edit;
  const TDisplayAnalysisHooks& hooks = DisplayAnalysisHooks();
  TColouring c{network,
               resultMode,
               half,
               display.Edit.Zichtbaarheid.AlleVariantObjecten,
               ColourModeOf(half.ObjectKleur, resultMode),
               {},
               hooks};
  // Filled before any object is coloured, because Auto passes this list on. Without the hook it
  // holds the colours of the sheets that are not deleted, in list order.
  if (hooks.GetSheetColours) {
    c.sheetColours = hooks.GetSheetColours(network);
  } else {
    for (const TSheet* s : network.SheetLijst)
      if (s != nullptr && !s->Deleted) c.sheetColours.push_back(s->Kleur);
  }
  // The colouring reads the group, direction, area and mesh marks from the objects, so these steps
  // come first and run only for the mode that shows them.
  if (c.mode == TKleurModus::Groep && hooks.DetermineProtectionGroups) hooks.DetermineProtectionGroups(network, false, false);
  if (c.mode == TKleurModus::Richting && hooks.DetermineFlowDirections) hooks.DetermineFlowDirections(network, false);
  if (c.mode == TKleurModus::Gebied) {
    int32_t count = 0;
    BepaalGebieden(network, false, count);
  }
  // Meshes can also be asked for by the overrule while another mode is on, hence the double test.
  if ((c.mode == TKleurModus::Maas || half.ObjectOverruleKleur == OverruleMaas) && hooks.DetermineMeshes)
    hooks.DetermineMeshes(network, false);

  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (TKardonObjectPresentatie* p : node->Presentaties)
      if (p != nullptr) ColourNetworkObject(c, *node, *p);
    ColourAll(c, node->ElementLijst, false);
  }
  ColourAll(c, network.TakLijst, false);
  ColourAll(c, network.DwTrafoLijst, false);
  // After the objects they sit on, whose Visible they read.
  ColourAll(c, network.SecundairLijst, false);
  ColourAll(c, network.TekstLijst, true);
  ColourAll(c, network.KaderLijst, true);
  ColourAll(c, network.LegendaLijst, true);

  // While editing no calculation kind is passed, so the symbols are scaled by the entered powers
  // even if results exist.
  if (half.ObjectSymbool == 1 || half.ObjectSymbool == 2)
    ScaleElementSymbols(network, resultMode ? shownKind : bGeen, half.ObjectSymbool);
  // With ObjectStijl 1 the style already shows what is open, and the conductor view would
  // overwrite it.
  if (half.ObjectStijl != 1) ApplyConductorViewStyle(network, view);
}

}  // namespace wexa
