/*
 * Draws the icon of a placing command by building a tiny network with that command's object and
 * letting core draw it as on a real sheet. ObjectIcoon looks the action up in a table, Bouw
 * creates the object with the nodes or cable it needs, and Teken measures the result and scales it
 * into a square pixmap. This is done separately for each icon size, with a temporary network that
 * is freed afterwards. Pixmaps need a running QGuiApplication.
 */
#include "gui/ribbon/objecticonen.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/routering.h"
#include "core/drawing/tekenbereik.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergaveteksten.h"
#include "core/editing/standaarden.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/bureaubladbestand.h"
#include "gui/canvas/qtcanvas.h"

namespace wexa {

namespace {

// A network of one sheet that holds the object of one command, with what it hangs on.
class TIcoonNet {
 public:
  TIcoonNet() : net_(CreateNetwork()), sheet_(CreateSheet(net_)) { net_->SheetLijst.push_back(sheet_); }
  // The contents are cleared first, while the network that lists them still exists.
  ~TIcoonNet() {
    ClearNetwork(*net_);
    FreeNetwork(net_);
  }
  TIcoonNet(const TIcoonNet&) = delete;
  TIcoonNet& operator=(const TIcoonNet&) = delete;

  // Gives the node one presentation on the only sheet. The other builders pick it up as
  // Presentaties[0], so a node has to be made here before anything is attached to it.
  TKnooppunt* Knoop(int32_t x, int32_t y) {
    TKnooppunt* k = CreateNode(net_);
    k->Unom = 0.4;
    net_->KnoopLijst.push_back(k);
    ApplyNodePresentationDefaults(*AddNodePresentation(k, sheet_, x, y));
    return k;
  }
  // Enters the branch in the network and in the lists of both end nodes, then ties its
  // presentation to theirs. Routing comes last, after the ends, the defaults and a cable's part
  // are in place. No focus is set, so the icon shows the branch with its two nodes.
  TTak* Tak(uint8_t soort, TKnooppunt* a, TKnooppunt* b) {
    TTak* t = CreateBranch(net_, soort, a, b);
    net_->TakLijst.push_back(t);
    a->FirstTakken.push_back(t);
    b->SecTakken.push_back(t);
    TTakPresentatie* p = AddBranchPresentation(t, sheet_);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a->Presentaties[0]);
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->Presentaties[0]);
    ApplyBranchPresentationDefaults(*p);
    if (soort == tkKabel) AddCablePart(static_cast<TKabel*>(t), false);
    RouteBranchPresentation(*t, *p, 0);
    return t;
  }
  void Element(uint8_t soort, TKnooppunt* k, int32_t x, int32_t y) {
    TElement* e = CreateElement(soort, k);
    k->ElementLijst.push_back(e);
    TElementPresentatie* p = AddElementPresentation(e, sheet_);
    p->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(k->Presentaties[0]);
    ApplyElementPresentationDefaults(*p);
    // Set after the defaults, so the position asked for is the one that stands.
    p->X = x;
    p->Y = y;
    focus_ = e;
  }
  // Hangs the object on a branch that already has its presentation, at the end given as 1 to
  // CreateSecondary. It becomes the focus, so the icon is fitted to it and not to the whole cable.
  void Secundair(uint8_t soort, TTak* drager) {
    TSecundair* s = CreateSecondary(net_, soort, drager, 1);
    net_->SecundairLijst.push_back(s);
    // A measuring field shows its transformers; a new one has none yet.
    if (soort == skMeetveld) {
      auto* veld = static_cast<TMeetveld*>(s);
      veld->SpanningMeetTrafo.Aanwezig = true;
      veld->StroomMeetTrafo[1].Aanwezig = true;
    }
    TSecundairPresentatie* p = AddSecondaryPresentation(s, sheet_);
    p->KardonObjectPresentatie = drager->Presentaties[0];
    ApplySecondaryPresentationDefaults(*p);
    focus_ = s;
  }
  // Three nodes round the transformer, its windings drawn to each.
  void DwTrafo() {
    // The third node lies halfway between the other two and 100 units away from their line, which
    // gives a triangle.
    TKnooppunt* a = Knoop(0, 0);
    TKnooppunt* b = Knoop(120, 0);
    TKnooppunt* c = Knoop(60, 100);
    TDwTrafo* t = CreateThreeWindingTransformer(net_, a, b, c);
    net_->DwTrafoLijst.push_back(t);
    a->FirstDwTrafos.push_back(t);
    b->SecDwTrafos.push_back(t);
    c->ThirdDwTrafos.push_back(t);
    TDwTrafoPresentatie* p = AddThreeWindingTransformerPresentation(t, sheet_);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a->Presentaties[0]);
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->Presentaties[0]);
    p->ThirdKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(c->Presentaties[0]);
    SetDefaultThreeWindingPresentation(*p);
    // Routed only after all three windings know the presentation of their node.
    RouteThreeWindingPresentation(*t, *p, 0);
  }
  // The text object sets no focus, so its size comes from the extent of the whole sheet.
  void Tekst(const char* regel) {
    TTekst* t = CreateText(net_);
    t->Tekst.Add(regel);
    net_->TekstLijst.push_back(t);
    AddTextPresentation(t, sheet_, 0, 0);
  }
  void Kader() {
    TKader* k = CreateFrame(net_);
    net_->KaderLijst.push_back(k);
    TKaderPresentatie* p = AddFramePresentation(k, sheet_);
    SetFrameRectangle(*p, 0, 0, 160, 120);
    ApplyFramePresentationDefaults(*p);
  }

  // The sheet drawn fitted into a square of the size, on a transparent ground; null when the
  // sheet holds nothing to draw.
  QPixmap Teken(int maat) {
    // Prepares texts and colours first, because the extent is measured with the texts as they will
    // be shown; then derives zoom and offsets from that extent and draws. It changes the
    // presentations of the network along the way.
    RDisplay weergave;
    weergave.Edit.ObjectKleur = 0;  // the entered colours
    std::unique_ptr<TView, void (*)(TView*)> view(CreateDisplayView(), FreeDisplayView);
    BuildDisplayTexts(*net_, *view, b9LF, true, false, weergave);
    KleurPresentaties(*net_, false, b9LF, gvL, weergave);
    // An object without data (no type) is drawn dotted on the sheet; the icon shows it whole.
    VoorAllePresentaties([](TKardonObjectPresentatie& p) { p.TekenStijl = p.Stijl; });
    // The whole sheet, or the object that is placed when it hangs on others (an element on its
    // node, a fuse on its cable): that object fills the icon. Its texts are measured as the
    // screen's drawing below puts them (no window shows this network: nothing is searched
    // beside the thread).
    TPoint midden{};
    TRect e{};
    if (focus_ ? !GetObjectExtentOnSheet(*net_, focus_, sheet_, false, e, false, TTextsOf::Shown)
               : !GetSheetDrawingExtent(*net_, sheet_, false, midden, e, false, false, TTextsOf::Shown))
      return {};
    // At least 1 in both directions, since a flat or single-point extent would otherwise divide by
    // zero below.
    const double breed = std::max(1, e.Right - e.Left), hoog = std::max(1, e.Bottom - e.Top);
    const double rand = maat >= 32 ? 2 : 1;
    // The tighter direction decides, so proportions are kept. An extent of 160 by 120 at size 32
    // has a margin of 2: 28 / 160 = 0.175 against 28 / 120 = 0.233, so the zoom is 0.175.
    const double zoom = std::min((maat - 2 * rand) / breed, (maat - 2 * rand) / hoog);
    QPixmap pm(maat, maat);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    TQtCanvas canvas(painter);
    TSheetDrawing d;
    d.Network = net_;
    d.Sheet = sheet_;
    d.Zoom = zoom;
    // Centres the drawing and moves the extent's corner to the origin. In the same example, with
    // left and top at 0, the offsets are (32 - 28) / 2 = 2 and (32 - 21) / 2 = 5.5, rounded to 6.
    d.OffsetX = static_cast<int32_t>(std::lround((maat - breed * zoom) / 2 - e.Left * zoom));
    d.OffsetY = static_cast<int32_t>(std::lround((maat - hoog * zoom) / 2 - e.Top * zoom));
    d.ViewBox = {e.Left - 10, e.Top - 10, e.Right + 10, e.Bottom + 10};
    // Without background and grid the pixmap stays transparent around the object.
    d.Background = false;
    d.Grids = false;
    DrawSheet(canvas, d);
    return pm;
  }

 private:
  template <class F>
  void VoorAllePresentaties(F f) {
    // Passes over empty places in the list of presentations. The walk covers nodes with their
    // elements, branches, three-winding transformers and secondary objects; frames and texts are
    // not visited.
    auto elk = [&](TKardonObject* o) {
      for (TKardonObjectPresentatie* p : o->Presentaties)
        if (p) f(*p);
    };
    for (TKnooppunt* k : net_->KnoopLijst) {
      elk(k);
      for (TElement* e : k->ElementLijst) elk(e);
    }
    for (TTak* t : net_->TakLijst) elk(t);
    for (TDwTrafo* t : net_->DwTrafoLijst) elk(t);
    for (TSecundair* s : net_->SecundairLijst) elk(s);
  }

  TNetwerk* net_;
  TSheet* sheet_;
  // The object the icon is fitted to; null means everything on the sheet.
  const TKardonObject* focus_ = nullptr;
};

// What a placing command puts on the sheet: a branch between two nodes, a three-winding
// transformer among three, an element on its node, a secondary object on a cable, or an
// object of its own.
enum class TPlaatsing : uint8_t { Knoop, Tak, DwTrafo, Element, Secundair, Kader, Tekst };
// One command: the action name it is found by, the way its object is built, and the kind within
// that way. Code stays 0 where the way of building needs no kind.
struct TPlaatsend {
  std::string_view Actie;
  TPlaatsing Soort;
  uint8_t Code = 0;  // the branch, element or secondary kind
};
// The names are compared literally, so an action that is renamed must be renamed here too, or it
// loses its icon.
constexpr TPlaatsend kPlaatsend[] = {
    {"NieuwKnooppuntAction", TPlaatsing::Knoop},
    {"NieuwKabelAction", TPlaatsing::Tak, tkKabel},
    {"NieuwLinkAction", TPlaatsing::Tak, tkLink},
    {"NieuwVerbindingAction", TPlaatsing::Tak, tkVerbinding},
    {"NieuwSmoorspoelAction", TPlaatsing::Tak, tkSmoorSpoel},
    {"NieuwTrafoAction", TPlaatsing::Tak, tkTrafo},
    {"NieuwSpecialTrafoAction", TPlaatsing::Tak, tkSpecialTrafo},
    {"NieuwDwTrafoAction", TPlaatsing::DwTrafo},
    {"NieuwAansluitingAction", TPlaatsing::Element, ekAansluiting},
    {"NieuwBelastingAction", TPlaatsing::Element, ekBelasting},
    {"NieuwNetvoedingAction", TPlaatsing::Element, ekNetvoeding},
    {"NieuwSyngenAction", TPlaatsing::Element, ekSyngen},
    {"NieuwSynmotAction", TPlaatsing::Element, ekSynMot},
    {"NieuwAsyngenAction", TPlaatsing::Element, ekASynGen},
    {"NieuwAsynmotAction", TPlaatsing::Element, ekASynMot},
    {"NieuwAsynmotGroepAction", TPlaatsing::Element, ekASynMotGroep},
    {"NieuwWindturbineAction", TPlaatsing::Element, ekWindturbine},
    {"NieuwTrafoBelAction", TPlaatsing::Element, ekTrafoBel},
    {"NieuwCondensatorAction", TPlaatsing::Element, ekCondensator},
    {"NieuwSpoelAction", TPlaatsing::Element, ekSpoel},
    {"NieuwNulTrafoAction", TPlaatsing::Element, ekNultrafo},
    {"NieuwAccuAction", TPlaatsing::Element, ekAccu},
    {"NieuwPVAction", TPlaatsing::Element, ekPV},
    {"NieuwSmeltveiligheidAction", TPlaatsing::Secundair, skSmeltVeiligheid},
    {"NieuwLastschakelaarAction", TPlaatsing::Secundair, skLastSchakelaar},
    {"NieuwVermogenschakelaarAction", TPlaatsing::Secundair, skVermogenSchakelaar},
    {"NieuwVerklikkerAction", TPlaatsing::Secundair, skVerklikker},
    {"NieuwMeetveldAction", TPlaatsing::Secundair, skMeetveld},
    {"NieuwKaderAction", TPlaatsing::Kader},
    {"NieuwTekstAction", TPlaatsing::Tekst},
};

void Bouw(const TPlaatsend& p, TIcoonNet& n) {
  // The language does not fix which of the two nodes is created first, but the one at 0 is always
  // the first end and the one at 100 the second.
  auto tak = [&](uint8_t soort) { return n.Tak(soort, n.Knoop(0, 0), n.Knoop(100, 0)); };
  switch (p.Soort) {
    case TPlaatsing::Knoop: n.Knoop(0, 0); break;
    case TPlaatsing::Tak: tak(p.Code); break;
    case TPlaatsing::DwTrafo: n.DwTrafo(); break;
    // The element is put 40 units from its node, along the vertical axis.
    case TPlaatsing::Element: n.Element(p.Code, n.Knoop(0, 0), 0, 40); break;
    // A secondary object can't stand alone, so a cable with its two nodes is built to carry it.
    case TPlaatsing::Secundair: n.Secundair(p.Code, tak(tkKabel)); break;
    case TPlaatsing::Kader: n.Kader(); break;
    case TPlaatsing::Tekst: n.Tekst("Abc"); break;
  }
}

}  // namespace

// An action that is not in the table gets a null icon, which the caller can test for.
QIcon ObjectIcoon(std::string_view actie) {
  const auto* p = std::find_if(std::begin(kPlaatsend), std::end(kPlaatsend),
                               [&](const TPlaatsend& q) { return q.Actie == actie; });
  if (p == std::end(kPlaatsend)) return {};
  QIcon icoon;
  // Each size is drawn at its own zoom from a fresh network, instead of scaling one picture; Qt
  // then picks the pixmap that suits the size asked for.
  for (int maat : {16, 32}) {
    TIcoonNet n;
    Bouw(*p, n);
    const QPixmap pm = n.Teken(maat);
    // If either size has nothing to draw, no icon is returned at all, not one with a size lacking.
    if (pm.isNull()) return {};
    icoon.addPixmap(pm);
  }
  return icoon;
}

}  // namespace wexa
