/*
 * Puts the selected objects of one sheet on a second sheet of the same network by giving them a
 * further presentation there; the objects themselves are not duplicated. Run works out one shift
 * for the whole selection and then handles nodes and their elements before the objects that hang
 * on them. Each handler adds a presentation, copies the source into it, shifts it where needed and
 * registers it through Made. The map made_ links source presentations to their copies, so later
 * handlers can attach to them. Where a node did not come along, the drawing hooks place or route
 * the copy.
 */
#include "core/exchange/representeren.h"

#include <unordered_map>
#include <vector>

#include "core/editing/selecteren.h"
#include "core/editing/tekenhaken.h"
#include "core/engineering/secundairhulp.h"
#include "core/exchange/bladkopie.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Moves the points in place through their pointers, so it must be given the lists of the new
// presentation and not those of the source.
void ShiftCornerPoints(std::vector<THoekPunt*>& corners, int32_t dx, int32_t dy) {
  for (THoekPunt* c : corners) {
    c->X += dx;
    c->Y += dy;
  }
}

// Serves a single Run: the shift, the map and the list of represented objects are not cleared
// afterwards. The network, sheets, messages, undo list and hooks are references and must outlive
// it.
class TRepresent {
 public:
  TRepresent(TNetwerk& network, const TSheet& source, TSheet& target, TStringList& messages, TUndoList& undo,
             const TTekenHaken& hooks)
      : network_(network), source_(source), target_(target), messages_(messages), undo_(undo), hooks_(hooks) {}

  void Run(int32_t x, int32_t y, int32_t scope) {
    // The selection's extent in edit mode with its texts where the window shows them: the
    // window's thread never waits here for the search of the source sheet's texts.
    TRect extent;
    if (GetSheetDrawingExtent(network_, source_, true, extent, false, TTextsOf::Shown)) {
      // The shift is snapped, not the separate positions, so the objects keep their places
      // relative to each other. With a left edge at 100 and x at 340, the value 240 is what gets
      // snapped. Without an extent the shift stays 0.
      dx_ = SnapToDrawingGrid(x - extent.Left);
      dy_ = SnapToDrawingGrid(y - extent.Top);
    }
    for (TKnooppunt* n : network_.KnoopLijst) {
      if (n->Selected) Each(*n, [&](TKardonObjectPresentatie& p) { Node(*n, static_cast<TKnooppuntPresentatie&>(p)); });
      for (TElement* e : n->ElementLijst)
        if (e->Selected) Each(*e, [&](TKardonObjectPresentatie& p) { Element(*e, static_cast<TElementPresentatie&>(p)); });
    }
    for (TTak* b : network_.TakLijst)
      if (b->Selected) Each(*b, [&](TKardonObjectPresentatie& p) { Branch(*b, static_cast<TTakPresentatie&>(p)); });
    for (TDwTrafo* t : network_.DwTrafoLijst)
      if (t->Selected)
        Each(*t, [&](TKardonObjectPresentatie& p) { ThreeWinding(*t, static_cast<TDwTrafoPresentatie&>(p)); });
    // Comes after nodes, elements, branches and three-winding transformers, so that a carrier of
    // those kinds copied in this run is already in made_.
    for (TSecundair* s : network_.SecundairLijst)
      if (s->Selected)
        Each(*s, [&](TKardonObjectPresentatie& p) { Secondary(*s, static_cast<TSecundairPresentatie&>(p)); });
    for (TTekst* t : network_.TekstLijst)
      if (t->Selected) Each(*t, [&](TKardonObjectPresentatie& p) { Text(*t, static_cast<TTekstPresentatie&>(p)); });
    for (TKader* f : network_.KaderLijst)
      if (f->Selected) Each(*f, [&](TKardonObjectPresentatie& p) { Frame(*f, static_cast<TKaderPresentatie&>(p)); });
    for (TLegenda* l : network_.LegendaLijst)
      if (l->Selected) Each(*l, [&](TKardonObjectPresentatie& p) { Legend(*l, static_cast<TLegendaPresentatie&>(p)); });

    // Must follow the loops, since they read Selected. After it, the objects that received a
    // presentation are marked, so an object that was refused is not selected again here.
    DeselectObjects(network_, &target_, scope);
    for (TKardonObject* o : represented_) o->Selected = true;
  }

 private:
  // Every presentation of o visible on the source sheet, unless o is on the target already.
  template <class Make>
  void Each(TKardonObject& o, Make make) {
    // Collected first because make adds a presentation to the same object, which could change the
    // list while it is being walked.
    std::vector<TKardonObjectPresentatie*> visible;
    for (TKardonObjectPresentatie* p : o.Presentaties)
      if (IsPresentationVisibleOnSheet(p, &source_)) visible.push_back(p);
    for (TKardonObjectPresentatie* p : visible) {
      // Tested again for each presentation: once a copy stands on the target, a second visible
      // presentation of the same object yields the message and no second copy.
      if (HasObjectPresentationPresentOnSheet(&o, &target_)) {
        messages_.Add(Vertaal("Presentatie van") + " " + DescribeObject(&o, 5) + " " + Vertaal("bestaat al op dit blad."));
        continue;
      }
      make(*p);
    }
  }
  // Whether o, which something hangs on, is drawn on the target; a line when not.
  bool OnTarget(const TKardonObject* o) {
    if (o != nullptr && HasObjectPresentationPresentOnSheet(o, &target_)) return true;
    messages_.Add(Vertaal("Presentatie van") + " " + DescribeObject(o, 5) + " " + Vertaal("bestaat niet op dit blad."));
    return false;
  }
  // Must be called after the copy step, so that the sheet set here is the final one. It also has
  // to precede any MadeFrom lookup for this presentation.
  void Made(TKardonObject& o, TKardonObjectPresentatie& from, TKardonObjectPresentatie& made) {
    made.Sheet = &target_;
    made_[&from] = &made;
    // An empty undo list means no session is open, and then nothing is recorded.
    if (!undo_.empty()) AddObjectToUndoSession(undo_, 0, network_, &made, &o);
    represented_.push_back(&o);
  }
  template <class P>
  P* MadeFrom(const P* from) const {
    // Null means that this presentation was not copied in this run. The cast holds because Made is
    // given a source and a copy of the same type.
    const auto at = made_.find(from);
    return at == made_.end() ? nullptr : static_cast<P*>(at->second);
  }
  TKnooppuntPresentatie* NearestOnTarget(const TKnooppunt* node) const {
    if (node == nullptr || !hooks_.FindNearestNodePresentationOnSheet) return nullptr;
    return hooks_.FindNearestNodePresentationOnSheet(*node, &target_, 0, 0);
  }
  // The represented end when its node presentation came along, else the nearest on target.
  TKnooppuntPresentatie* End(const TKnooppuntPresentatie* from, const TKnooppunt* node, bool& moved) const {
    if (TKnooppuntPresentatie* p = MadeFrom(from)) return p;
    // Is only ever cleared here, so a caller starts with true and keeps it just when all ends came
    // along.
    moved = false;
    return NearestOnTarget(node);
  }

  void Node(TKnooppunt& n, TKnooppuntPresentatie& p) {
    TKnooppuntPresentatie* q = AddNodePresentation(&n, &target_, 0, 0);
    CopyNodePresentation(p, *q);
    // Added after the copy, which brings the source position; the other way round the copy would
    // overwrite the shift.
    q->X += dx_;
    q->Y += dy_;
    Made(n, p, *q);
  }
  void Element(TElement& e, TElementPresentatie& p) {
    if (!OnTarget(e.Knooppunt)) return;
    TElementPresentatie* q = AddElementPresentation(&e, &target_);
    CopyElementPresentation(p, *q);
    // With its node copied, the element moves by the same shift. Otherwise it is tied to a node
    // presentation already on the target, where the shift has no meaning, and the hook chooses its
    // place.
    if (TKnooppuntPresentatie* node = MadeFrom(p.KnooppuntPresentatie)) {
      q->X += dx_;
      q->Y += dy_;
      q->KnooppuntPresentatie = node;
      Made(e, p, *q);
      return;
    }
    q->KnooppuntPresentatie = NearestOnTarget(e.Knooppunt);
    Made(e, p, *q);
    if (hooks_.PlaceElementPresentation) hooks_.PlaceElementPresentation(e, *q, 0, 0);
  }
  void Branch(TTak& b, TTakPresentatie& p) {
    // The test stops at the first missing node, so one branch gives at most one message here.
    if (!OnTarget(b.FirstKnoop) || !OnTarget(b.SecKnoop)) return;
    TTakPresentatie* q = AddBranchPresentation(&b, &target_);
    CopyBranchPresentation(p, *q);
    bool moved = true;
    q->FirstKnooppuntPresentatie = End(p.FirstKnooppuntPresentatie, b.FirstKnoop, moved);
    q->SecKnooppuntPresentatie = End(p.SecKnooppuntPresentatie, b.SecKnoop, moved);
    Made(b, p, *q);
    // The corner points fit only if both ends moved by the same shift. If one end stayed with an
    // existing node presentation, the branch is routed anew.
    if (moved) {
      ShiftCornerPoints(q->FirstHoeken, dx_, dy_);
      ShiftCornerPoints(q->SecHoeken, dx_, dy_);
    } else if (hooks_.RouteBranchPresentation) {
      hooks_.RouteBranchPresentation(b, *q);
    }
  }
  void ThreeWinding(TDwTrafo& t, TDwTrafoPresentatie& p) {
    if (!OnTarget(t.FirstKnoop) || !OnTarget(t.SecKnoop) || !OnTarget(t.ThirdKnoop)) return;
    TDwTrafoPresentatie* q = AddThreeWindingTransformerPresentation(&t, &target_);
    CopyThreeWindingTransformerPresentation(p, *q);
    bool moved = true;
    q->FirstKnooppuntPresentatie = End(p.FirstKnooppuntPresentatie, t.FirstKnoop, moved);
    q->SecKnooppuntPresentatie = End(p.SecKnooppuntPresentatie, t.SecKnoop, moved);
    q->ThirdKnooppuntPresentatie = End(p.ThirdKnooppuntPresentatie, t.ThirdKnoop, moved);
    Made(t, p, *q);
    if (moved) {
      ShiftCornerPoints(q->FirstHoeken, dx_, dy_);
      ShiftCornerPoints(q->SecHoeken, dx_, dy_);
      ShiftCornerPoints(q->ThirdHoeken, dx_, dy_);
      if (q->Positie != nullptr) {
        q->Positie->X += dx_;
        q->Positie->Y += dy_;
      }
    } else if (hooks_.RouteThreeWindingPresentation) {
      hooks_.RouteThreeWindingPresentation(t, *q, 0);
    }
  }
  void Secondary(TSecundair& s, TSecundairPresentatie& p) {
    if (!OnTarget(s.KardonObject)) return;
    TSecundairPresentatie* q = AddSecondaryPresentation(&s, &target_);
    CopySecondaryPresentation(p, *q);
    TKardonObjectPresentatie* carrier = MadeFrom(p.KardonObjectPresentatie);
    // A carrier that was not copied in this run may already be drawn on the target, and then that
    // presentation is used.
    if (carrier == nullptr) carrier = FindPresentationPresentOnSheet(s.KardonObject, &target_);
    q->KardonObjectPresentatie = carrier;
    Made(s, p, *q);
  }
  void Text(TTekst& t, TTekstPresentatie& p) {
    TTekstPresentatie* q = AddTextPresentation(&t, &target_, 0, 0);
    CopyTextPresentation(p, *q);
    q->X += dx_;
    q->Y += dy_;
    Made(t, p, *q);
  }
  void Frame(TKader& f, TKaderPresentatie& p) {
    TKaderPresentatie* q = AddFramePresentation(&f, &target_);
    CopyFramePresentation(p, *q);
    ShiftCornerPoints(q->Hoeken, dx_, dy_);
    Made(f, p, *q);
  }
  void Legend(TLegenda& l, TLegendaPresentatie& p) {
    TLegendaPresentatie* q = AddLegendPresentation(&l, &target_, 0, 0, 0, 0);
    CopyLegendPresentation(p, *q);
    // Both corners get the same shift, which keeps the size of the legend.
    q->X1 += dx_;
    q->Y1 += dy_;
    q->X2 += dx_;
    q->Y2 += dy_;
    Made(l, p, *q);
  }

  TNetwerk& network_;
  const TSheet& source_;
  TSheet& target_;
  TStringList& messages_;
  TUndoList& undo_;
  const TTekenHaken& hooks_;
  int32_t dx_ = 0;
  int32_t dy_ = 0;
  std::unordered_map<const TKardonObjectPresentatie*, TKardonObjectPresentatie*> made_;
  std::vector<TKardonObject*> represented_;
};

}  // namespace

void RepresentObjects(TNetwerk& network, const TSheet& source, TSheet& target, int32_t x, int32_t y, int32_t scope,
                      TStringList& messages, TUndoList& undoList, const TTekenHaken& hooks) {
  TRepresent(network, source, target, messages, undoList, hooks).Run(x, y, scope);
}

void RepresentObjects(TNetwerk& network, const TSheet& source, TSheet& target, int32_t x, int32_t y, int32_t scope,
                      TStringList& messages, TUndoList& undoList) {
  // A named local, because TRepresent keeps a reference to the hooks for as long as it runs.
  const TTekenHaken hooks = DrawingHooks();
  RepresentObjects(network, source, target, x, y, scope, messages, undoList, hooks);
}

}  // namespace wexa
