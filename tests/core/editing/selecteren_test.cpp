/*
 * Runs the selection passes on a small network whose four objects differ in sheet and visibility.
 * Each table row sets the four Selected flags, runs one pass and compares all four afterwards, so
 * a pass that reaches too far fails just like one that misses an object. Two further tests cover
 * the reported results and filling a stored selection.
 */
#include "core/editing/selecteren.h"

#include <gtest/gtest.h>

#include "core/model/testnetwerk.h"

namespace wexa {
namespace selecteren_test {
namespace {

// Node a visible on the first sheet, node b hidden there, node c visible on a second sheet,
// a legend visible on the first sheet.
struct Sheets : model_testnet::TestNetwerk {
  TKnooppunt* a = Node();
  TKnooppunt* b = Node();
  TKnooppunt* c = Node();
  TLegenda* l = Legend();
  // Members are initialised in declaration order, so the nodes and the legend exist before this
  // second sheet; the constructor body then moves c to it.
  TSheet* other = AddSheet();
  Sheets() {
    a->Presentaties[0]->Visible = true;
    b->Presentaties[0]->Visible = false;
    l->Presentaties[0]->Visible = true;
    c->Presentaties[0]->Sheet = other;
    c->Presentaties[0]->Visible = true;
  }
  std::vector<bool> State() const { return {a->Selected, b->Selected, c->Selected, l->Selected}; }
  // The order a, b, c, l is the one the table rows use; s needs four values, as the indexes are
  // not checked.
  void Set(std::vector<bool> s) { a->Selected = s[0], b->Selected = s[1], c->Selected = s[2], l->Selected = s[3]; }
};

TEST(Selection, EachPassTouchesItsScopeOnly) {
  struct Case {
    const char* what;
    std::vector<bool> before;
    void (*op)(Sheets&);
    std::vector<bool> after;
  };
  const Case cases[] = {
      {"select all on sheet", {0, 0, 0, 0}, [](Sheets& s) { SelectAllOnSheet(*s.net, s.sheet); }, {1, 0, 0, 1}},
      {"select all", {0, 0, 0, 0}, [](Sheets& s) { SelectAllInNetwork(*s.net); }, {1, 0, 1, 1}},
      {"invert on sheet", {1, 1, 1, 0}, [](Sheets& s) { InvertSelectionOnSheet(*s.net, s.sheet); }, {0, 1, 1, 1}},
      {"deselect on sheet, hidden too", {1, 1, 1, 1}, [](Sheets& s) { DeselectOnSheet(*s.net, s.sheet); },
       {0, 0, 1, 0}},
      {"deselect off sheet", {1, 1, 1, 1}, [](Sheets& s) { DeselectOffSheet(*s.net, s.sheet); }, {1, 1, 0, 1}},
      {"deselect nodes", {1, 1, 1, 1}, [](Sheets& s) { DeselectAllObjectsOfKind(okKnooppunt, *s.net); },
       {0, 0, 0, 1}},
      {"kind 9 is nothing", {1, 1, 1, 1}, [](Sheets& s) { DeselectAllObjectsOfKind(9, *s.net); }, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new network per row, so no flags carry over.
    Sheets s;
    s.Set(c.before);
    c.op(s);
    EXPECT_EQ(s.State(), c.after);
  }
}

TEST(Selection, DeselectReportsWhetherAnythingWasSelected) {
  Sheets s;
  EXPECT_FALSE(DeselectAllObjects(*s.net));
  s.l->Selected = true;
  EXPECT_TRUE(AnySelectedOnSheet(*s.net, s.sheet));
  EXPECT_TRUE(DeselectObjects(*s.net, s.sheet, 1));
  EXPECT_FALSE(s.l->Selected);
  EXPECT_FALSE(AnySelectedOnSheet(*s.net, s.sheet));
}

TEST(Selection, AddingToAStoredSelectionSkipsWhatItHolds) {
  Sheets s;
  TSelectie sel;
  sel.KardonObjecten = {s.l};
  s.a->Selected = s.l->Selected = s.c->Selected = true;
  AddObjectsToSelection(*s.net, nullptr, true, sel, 7);
  // What was stored stays in front and l is not added twice.
  EXPECT_EQ(sel.KardonObjecten, (std::vector<TKardonObject*>{s.l, s.a, s.c}));
  TSelectie all;
  AddObjectsToSelection(*s.net, nullptr, false, all, 0);
  // With false as third argument b comes along too, though it is hidden and not selected.
  EXPECT_EQ(all.KardonObjecten.size(), 4u);
}

}  // namespace
}  // namespace selecteren_test
}  // namespace wexa
