// Representing selected objects on another sheet: offsets in whole grid steps, routes that
// move along when both ends come, a lacking node named, an element placed beside a node that
// stood there already, a switch on the new branch drawing, and one undo for all of it.
#include <gtest/gtest.h>

#include <vector>

#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/engineering/secundairhulp.h"
#include "core/exchange/bladkopie.h"
#include "core/exchange/representeren.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/testnetwerk.h"
#include "getoond.h"
#include "platform/stringlist.h"

namespace wexa {
namespace representeren_test {
namespace {

using model_testnet::TestNetwerk;

// Copying the messages into a vector lets one EXPECT_EQ check their number, order and text
// together, so an extra message fails the test just as a missing one does.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

// Adds a second sheet to the small test network, as the target to represent onto, and helpers to
// put a node at a chosen point and to find an object's drawing on a given sheet.
struct Net : TestNetwerk {
  TSheet* second = AddSheet();
  TKnooppunt* At(int32_t x, int32_t y) {
    TKnooppunt* n = Node();
    NodePresentation(n)->X = x;
    NodePresentation(n)->Y = y;
    return n;
  }
  // Returns the first presentation of the object on that sheet, or null when there is none. The
  // cast is unchecked, so P has to be the presentation type that belongs to the kind of object
  // passed in.
  template <class P>
  static P* On(TKardonObject* o, const TSheet* sheet) {
    for (TKardonObjectPresentatie* p : o->Presentaties)
      if (p->Sheet == sheet) return static_cast<P*>(p);
    return nullptr;
  }
};

struct Fakes {
  TTekenHaken hooks;
  std::vector<const TElement*> placed;
  std::vector<const TTak*> routed;
  Fakes() {
    // The point asked for is ignored: with at most one drawing of a node per sheet here, the first
    // one found is also the nearest.
    hooks.FindNearestNodePresentationOnSheet = [](const TKnooppunt& n, const TSheet* s, int32_t, int32_t) {
      return Net::On<TKnooppuntPresentatie>(const_cast<TKnooppunt*>(&n), s);
    };
    hooks.PlaceElementPresentation = [this](TElement& e, TElementPresentatie&, int32_t, int32_t) {
      placed.push_back(&e);
    };
    hooks.RouteBranchPresentation = [this](TTak& b, TTakPresentatie&) { routed.push_back(&b); };
  }
};

TEST(Represent, OntoTheSourceSheetMakesNothing) {
  Net net;
  TKnooppunt* a = net.At(40, 60);
  a->Selected = true;
  exchange_test::MarkShown(*net.net);
  TStringList messages;
  TUndoList undo;
  Fakes f;
  RepresentObjects(*net.net, *net.sheet, *net.sheet, 100, 100, 0, messages, undo, f.hooks);
  EXPECT_EQ(Lines(messages), (std::vector<std::string>{"Presentatie van " + DescribeObject(a, 5) +
                                                        " bestaat al op dit blad."}));
  EXPECT_EQ(a->Presentaties.size(), 1u);
}

TEST(Represent, RoutesMoveWithTheirEndsAndALackingNodeIsNamed) {
  Net net;
  TKnooppunt* a = net.At(40, 60);
  TKnooppunt* b = net.At(140, 60);
  TKnooppunt* c = net.At(240, 60);  // drawn on the second sheet already, not selected
  TKnooppunt* d = net.At(340, 60);  // nowhere on the second sheet, not selected
  // Gives c a second drawing before the undo session opens, so the undo at the end must leave it
  // alone.
  AddNodePresentation(c, net.second, 500, 500);
  TTak* ab = net.Branch(tkKabel, a, b);
  auto* abp = static_cast<TTakPresentatie*>(ab->Presentaties[0]);
  // The first corner lies on a itself and the second off the straight line to b, so a route that
  // was not carried over would show.
  abp->FirstHoeken.push_back(new THoekPunt{40, 60});
  abp->FirstHoeken.push_back(new THoekPunt{90, 100});
  // The two branches differ only in their far end: c has a drawing on the target sheet and d has
  // none, so bc can be drawn there and bd cannot.
  TTak* bc = net.Branch(tkKabel, b, c);
  TTak* bd = net.Branch(tkKabel, b, d);
  TSecundair* fuse = net.Secondary(skSmeltVeiligheid, ab, 1);
  TElement* load = net.Element(ekBelasting, c);
  // Neither c nor d is selected, which makes them the ends that do not travel along.
  for (TKardonObject* o : std::vector<TKardonObject*>{a, b, ab, bc, bd, fuse, load}) o->Selected = true;

  exchange_test::MarkShown(*net.net);
  TRect extent;
  // The expected offset is measured from the left and top of this extent, so it is taken before
  // anything is represented.
  ASSERT_TRUE(GetSheetDrawingExtent(*net.net, *net.sheet, true, extent, false, TTextsOf::Shown));
  TStringList messages;
  TUndoList undo;
  // The session is opened before the call, so that everything the call adds can be taken back with
  // a single undo.
  BeginUndoSession(undo, uaNieuwPresentatie, "Representeren", *net.net, nullptr, nullptr);
  Fakes f;
  RepresentObjects(*net.net, *net.sheet, *net.second, 1005, 777, 0, messages, undo, f.hooks);
  EXPECT_EQ(Lines(messages), (std::vector<std::string>{"Presentatie van " + DescribeObject(d, 5) +
                                                        " bestaat niet op dit blad."}));

  // One offset holds for the whole selection. If dx were 960, a would go from X 40 to 1000, b from
  // 140 to 1100 and the corner of ab from 90 to 1050.
  const int32_t dx = SnapToDrawingGrid(1005 - extent.Left), dy = SnapToDrawingGrid(777 - extent.Top);
  EXPECT_EQ(dx % 20, 0);
  EXPECT_EQ(dy % 20, 0);
  auto* a2 = Net::On<TKnooppuntPresentatie>(a, net.second);
  auto* b2 = Net::On<TKnooppuntPresentatie>(b, net.second);
  ASSERT_NE(a2, nullptr);
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(a2->X, 40 + dx);
  EXPECT_EQ(a2->Y, 60 + dy);
  EXPECT_EQ(b2->X, 140 + dx);
  auto* ab2 = Net::On<TTakPresentatie>(ab, net.second);
  ASSERT_NE(ab2, nullptr);
  // The new route must hang on the new drawing of a, not on the one on the source sheet.
  EXPECT_EQ(ab2->FirstKnooppuntPresentatie, a2);
  ASSERT_EQ(ab2->FirstHoeken.size(), 2u);
  EXPECT_EQ(ab2->FirstHoeken[1]->X, 90 + dx);
  EXPECT_EQ(ab2->FirstHoeken[1]->Y, 100 + dy);
  EXPECT_EQ(abp->FirstHoeken[1]->X, 90);  // the source route stays
  // The branch to the node that stood there already is routed anew to that drawing.
  auto* bc2 = Net::On<TTakPresentatie>(bc, net.second);
  ASSERT_NE(bc2, nullptr);
  EXPECT_EQ(bc2->SecKnooppuntPresentatie, Net::On<TKnooppuntPresentatie>(c, net.second));
  // Only bc reaches the routing hook: both ends of ab came along, so its corners were shifted
  // instead, and bd gets no drawing at all.
  EXPECT_EQ(f.routed, (std::vector<const TTak*>{bc}));
  EXPECT_EQ(Net::On<TTakPresentatie>(bd, net.second), nullptr);
  auto* load2 = Net::On<TElementPresentatie>(load, net.second);
  ASSERT_NE(load2, nullptr);
  EXPECT_EQ(load2->KnooppuntPresentatie, Net::On<TKnooppuntPresentatie>(c, net.second));
  EXPECT_EQ(f.placed, (std::vector<const TElement*>{load}));
  auto* fuse2 = Net::On<TSecundairPresentatie>(fuse, net.second);
  ASSERT_NE(fuse2, nullptr);
  // The fuse sits on the new drawing of its branch, so that drawing has to exist before the fuse
  // can be attached to it.
  EXPECT_EQ(fuse2->KardonObjectPresentatie, ab2);
  EXPECT_TRUE(ab->Selected && fuse->Selected && load->Selected);

  TUndoList redo;
  UndoLastSession(undo, 0, *net.net, net.sheet, 0, redo);
  // After the one undo none of the represented objects may have a drawing left on the second
  // sheet.
  for (TKardonObject* o : std::vector<TKardonObject*>{a, b, ab, bc, fuse, load})
    EXPECT_FALSE(HasObjectPresentationOnSheet(o, net.second) && o != c) << DescribeObject(o, 5);
  // Still two: the source drawing and the one made at 500, 500 before the session began.
  EXPECT_EQ(c->Presentaties.size(), 2u);
  ClearUndoList(redo);
  ClearUndoList(undo);
}

}  // namespace
}  // namespace representeren_test
}  // namespace wexa
