// A window's layouts beside its thread, where they meet the rest: the layouts asked before the
// window took the network's over are its own and are not searched again, a search that cannot
// be started leaves every sheet drawn with its blocks at their stored offsets and nothing
// waiting for it, a drag step carries along only what it moved, and edits that come faster than
// the search are laid out in one search from the sheet's base, as if the searches between had
// not been made.
#include "core/drawing/tekstwerker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/drawing/goldenblad.h"
#include "core/drawing/tekennet.h"
#include "core/drawing/tekstwerkhulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {
namespace tekstwerker_test {
namespace {

using drawing_testnet::TekenNetwerk;

struct TekstenWerker : ::testing::Test {
  TekenNetwerk t;
  void SetUp() override {
    CreateProgramOptions();
    drawing_testnet::AddGoldenBlock(t, 100, 300);
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    drawing_testnet::FillDrawingAttributes(*t.net, true);
  }
  void TearDown() override { FreeProgramOptions(); }
};

// The layouts made before a window lays the network's texts out (a sheet fitted as it opens)
// are the window's: it shows them at once, finished, and searches no sheet it already has.
TEST_F(TekstenWerker, ALayoutMadeBeforeTheWindowTookOverIsKeptOnceAndNotSearchedAgain) {
  for (const bool result : {false, true}) {
    SCOPED_TRACE(result ? "result mode" : "edit mode");
    const auto before = TSheetTextLayout::For(*t.net, t.sheet, result);
    std::atomic<int> searches{0}, ready{0};
    {
      TTextLayouts layouts(*t.net, [&] { ++ready; });
      TTextLayoutsSeam::BeforeSearch(layouts, [&] { ++searches; });
      bool finished = false;
      EXPECT_EQ(layouts.Shown(t.sheet, result, &finished), before);
      EXPECT_TRUE(finished);
      EXPECT_EQ(TSheetTextLayout::For(*t.net, t.sheet, result), before);
      EXPECT_EQ(searches.load(), 0);
    }
    EXPECT_EQ(ready.load(), 0);
  }
}

// Where the search's thread cannot be made, the window is told so, shows the sheet with every
// block at its stored offset, and neither the screen nor printing waits; after an edit the
// same, of the sheet as it is then.
TEST_F(TekstenWerker, WithoutAThreadEverySheetShowsItsStoredOffsetsAndNothingWaits) {
  const TTextLayoutsSeam::TNoThreads noThreads;
  TTextLayouts layouts(*t.net, [] {});
  const auto stored = [&](const TSheetTextLayout& layout, const char* when) {
    SCOPED_TRACE(when);
    ASSERT_FALSE(layout.Entries.empty());
    EXPECT_EQ(layout.Entries.size(), TSheetTextLayout::Make(*t.net, t.sheet, true)->Entries.size());
    for (const auto& [p, e] : layout.Entries)
      for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
        if ((e.Laid & (1u << b)) != 0) EXPECT_EQ(e.Offset[b], e.Default[b]);
  };
  bool finished = false;
  const auto shown = layouts.Shown(t.sheet, true, &finished);
  EXPECT_TRUE(layouts.CannotSearch());
  EXPECT_TRUE(finished);
  ASSERT_NE(shown, nullptr);
  stored(*shown, "first shown");
  EXPECT_EQ(TSheetTextLayout::For(*t.net, t.sheet, true), shown);
  EXPECT_EQ(layouts.Shown(t.sheet, true), shown);

  TKnooppunt* moved = t.net->KnoopLijst.front();
  TekenNetwerk::NodePresentation(moved)->Y += 20;
  const auto after = TSheetTextLayout::For(*t.net, t.sheet, true);
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, shown);
  stored(*after, "after an edit");
  EXPECT_EQ(layouts.Shown(t.sheet, false, &finished)->ResultMode(), false);
  EXPECT_TRUE(finished);
}

// While a node is dragged the screen shows, at each step, what carrying the finished layout
// along to the sheet as it is gives, block for block, and no search starts for a place the
// node only passes; once the drag ends the finished layout is the layout made anew from the one
// before it.
TEST_F(TekstenWerker, ADragStepCarriesTheMovedBlocksAlongAndSearchesOnlyWhereTheDragEnds) {
  for (const bool result : {true, false}) {
    SCOPED_TRACE(result ? "result mode" : "edit mode");
    std::atomic<int> searches{0};
    TTextLayouts layouts(*t.net, [] {});
    TTextLayoutsSeam::BeforeSearch(layouts, [&] { ++searches; });
    const auto finished = TSheetTextLayout::For(*t.net, t.sheet, result);
    const int before = searches.load();
    TKnooppunt* moved = nullptr;
    for (TKnooppunt* k : t.net->KnoopLijst)
      if (const auto* e = finished->Find(TekenNetwerk::NodePresentation(k)); !moved && e && (e->Laid & 1) != 0)
        moved = k;
    ASSERT_NE(moved, nullptr);
    TKnooppuntPresentatie* p = TekenNetwerk::NodePresentation(moved);
    layouts.WhileDragging(true);
    EXPECT_EQ(layouts.Shown(t.sheet, result), finished);
    for (int step = 1; step <= 3; ++step) {
      p->Y += 20;
      bool done = true;
      const auto shown = layouts.Shown(t.sheet, result, &done);
      EXPECT_FALSE(done);
      TSheetTextLayout gathered(t.sheet, result, false);
      tekstindeling::TLayoutMaker maker(*t.net, t.sheet, result, false, gathered);
      maker.Collect();
      const auto carried = maker.CarriedAlong(finished.get());
      tekstwerk_test::ExpectSameLayout(*shown, *carried, "step " + std::to_string(step));
      const auto* e = shown->Find(p);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->Offset[0], finished->Find(p)->Offset[0]);
    }
    EXPECT_EQ(searches.load(), before);
    layouts.WhileDragging(false);
    const auto last = TSheetTextLayout::For(*t.net, t.sheet, result);
    EXPECT_EQ(searches.load(), before + 1);
    tekstwerk_test::ExpectSameLayout(*last, *TSheetTextLayout::Make(*t.net, t.sheet, result, false, finished),
                                     "after the drag");
    p->Y -= 60;
  }
}

// The same edits, each shown on the screen as the user makes it, end in the same finished layout
// whether each search is done before the next edit or all are held back until the last: each
// search keeps the blocks of the layout of the sheet as it was before it, however far the search
// of that had got. On the sheet with every text at its default place, a node moved where its
// symbol takes the places of its neighbours' texts, another node moved, then the first back.
TEST_F(TekstenWerker, TheSameEditsGiveTheSameLayoutWhateverTheSpeedOfTheSearch) {
  // Each block of the presentations of the network in their order, where the layout puts it.
  const auto blokken = [](const TNetwerk& n, const TSheetTextLayout& l) {
    std::vector<std::pair<TRect, uint8_t>> v;
    const auto voeg = [&](const TKardonObject* o) {
      for (const TKardonObjectPresentatie* q : o->Presentaties)
        if (const TSheetTextLayout::TEntry* e = l.Find(q))
          for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) v.push_back({e->Box[b], uint8_t(e->Tied >> b & 1)});
    };
    for (const TKnooppunt* k : n.KnoopLijst) {
      voeg(k);
      for (const TElement* e : k->ElementLijst) voeg(e);
    }
    for (const TTak* t : n.TakLijst) voeg(t);
    for (const TSecundair* x : n.SecundairLijst) voeg(x);
    return v;
  };
  std::vector<std::pair<TRect, uint8_t>> einde[2];
  for (const bool vertraagd : {false, true}) {
    SCOPED_TRACE(vertraagd ? "the search held back" : "each search done");
    TekenNetwerk t;
    drawing_testnet::AddGoldenBlock(t, 100, 300);
    drawing_testnet::PlaceUnplacedTexts(*t.net, true);
    drawing_testnet::FillDrawingAttributes(*t.net, true);
    tekstwerk_test::TGate sluis;
    TTextLayouts layouts(*t.net, [] {});
    TTextLayoutsSeam::BeforeSearch(layouts, [&] { sluis.Pass(); });
    (void)TSheetTextLayout::For(*t.net, t.sheet, true);
    TKnooppuntPresentatie* p = TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(47));
    TKnooppuntPresentatie* q = TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(10));
    if (vertraagd) sluis.Hold();
    for (const auto& [wie, dx, dy] : {std::tuple{p, 40, 0}, std::tuple{q, 0, 20}, std::tuple{p, -40, 0}}) {
      wie->X += dx;
      wie->Y += dy;
      (void)layouts.Shown(t.sheet, true);
      if (!vertraagd) (void)TSheetTextLayout::For(*t.net, t.sheet, true);
    }
    sluis.Open();
    einde[vertraagd] = blokken(*t.net, *TSheetTextLayout::For(*t.net, t.sheet, true));
    TTextLayoutsSeam::BeforeSearch(layouts, nullptr);
  }
  ASSERT_EQ(einde[0].size(), einde[1].size());
  for (size_t i = 0; i < einde[0].size(); ++i) {
    EXPECT_TRUE(einde[0][i].first == einde[1][i].first) << "block " << i;
    EXPECT_EQ(einde[0][i].second, einde[1][i].second) << "block " << i;
  }
}

// Thirty edits made while the search of the first of them runs wait for one search more, of the
// sheet as they left it, made from the sheet's base as if the searches between had not been made;
// and the window is told that the finished layout is waited for, and that the wait ended.
TEST_F(TekstenWerker, QuickEditsWhileASearchRunsWaitForOneSearchMoreFromTheBase) {
  std::atomic<int> searches{0};
  std::vector<bool> said;
  tekstwerk_test::TGate sluis;
  TTextLayouts layouts(*t.net, [] {}, [&](bool waiting) { said.push_back(waiting); });
  TTextLayoutsSeam::BeforeSearch(layouts, [&] {
    ++searches;
    sluis.Pass();
  });
  const auto base = TSheetTextLayout::For(*t.net, t.sheet, true);
  EXPECT_EQ(said, (std::vector<bool>{true, false}));
  searches = 0;
  said.clear();
  TKnooppuntPresentatie* p = TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(47));
  TKnooppuntPresentatie* q = TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(10));
  sluis.Hold();
  for (int edit = 0; edit < 30; ++edit) {
    (edit % 2 == 0 ? p->Y : q->X) += DrawingGridStep;
    (void)layouts.Shown(t.sheet, true);
  }
  sluis.Open();
  const auto last = TSheetTextLayout::For(*t.net, t.sheet, true);
  EXPECT_EQ(searches.load(), 2) << "the search the edits came during, then one of the sheet they left";
  EXPECT_EQ(said, (std::vector<bool>{true, false}));
  tekstwerk_test::ExpectSameLayout(*last, *TSheetTextLayout::Make(*t.net, t.sheet, true, false, base),
                                   "after thirty edits");
  // Printed again as it is, nothing is waited for.
  said.clear();
  EXPECT_EQ(TSheetTextLayout::For(*t.net, t.sheet, true), last);
  EXPECT_TRUE(said.empty());
  TTextLayoutsSeam::BeforeSearch(layouts, nullptr);
}

// Edits that come while even the first search of the sheet waits, one of them undone, end in the
// layout that waiting for each search gives: that of the sheet as they leave it made from the
// first layout of the sheet, or the first layout itself where they leave the sheet as it was. A
// node moved where its symbol takes the places of its neighbours' texts and back, then another
// node moved, or not.
TEST_F(TekstenWerker, EditsFasterThanTheFirstSearchEndInTheLayoutEachSearchWaitedForGives) {
  for (const bool weerTerug : {false, true})
    for (const bool vertraagd : {false, true}) {
      SCOPED_TRACE(std::string(vertraagd ? "the search held back" : "each search done") +
                   (weerTerug ? ", the sheet left as it was" : ""));
      TekenNetwerk t;
      drawing_testnet::AddGoldenBlock(t, 100, 300);
      drawing_testnet::PlaceUnplacedTexts(*t.net, true);
      drawing_testnet::FillDrawingAttributes(*t.net, true);
      const auto eerste = TSheetTextLayout::Make(*t.net, t.sheet, true);
      tekstwerk_test::TGate sluis;
      TTextLayouts layouts(*t.net, [] {});
      TTextLayoutsSeam::BeforeSearch(layouts, [&] { sluis.Pass(); });
      if (vertraagd) sluis.Hold();
      const auto toon = [&] {
        (void)layouts.Shown(t.sheet, true);
        if (!vertraagd) (void)TSheetTextLayout::For(*t.net, t.sheet, true);
      };
      toon();
      TKnooppuntPresentatie* p = TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(47));
      TKnooppuntPresentatie* q = TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(10));
      for (const auto& [wie, dx, dy] : {std::tuple{p, 40, 0}, std::tuple{p, -40, 0}, std::tuple{q, 0, 20}}) {
        if (weerTerug && wie == q) break;
        wie->X += dx;
        wie->Y += dy;
        toon();
      }
      sluis.Open();
      const auto einde = TSheetTextLayout::For(*t.net, t.sheet, true);
      TTextLayoutsSeam::BeforeSearch(layouts, nullptr);
      tekstwerk_test::ExpectSameLayout(
          *einde, weerTerug ? *eerste : *TSheetTextLayout::Make(*t.net, t.sheet, true, false, eerste),
          "made from the first layout");
    }
}

// Where most of the sheet's texts come out otherwise (as after a calculation), their layout is
// the one the next edit's search starts from, not the layout of the sheet before.
TEST_F(TekstenWerker, AfterMostTextsChangedTheNextEditStartsFromTheirLayout) {
  TTextLayouts layouts(*t.net, [] {});
  const auto voor = TSheetTextLayout::For(*t.net, t.sheet, true);
  const auto regel = [](TStringList& l) { l.Add("I = 123,4 A"); };
  for (TKnooppunt* k : t.net->KnoopLijst) {
    regel(k->ResultUpStrings);
    for (TElement* e : k->ElementLijst) regel(e->ResultFirstStrings);
  }
  for (TTak* b : t.net->TakLijst)
    for (TStringList* l : {&b->ResultFirstStrings, &b->ResultSecStrings, &b->ResultMidStrings}) regel(*l);
  const auto berekend = TSheetTextLayout::For(*t.net, t.sheet, true);
  TekenNetwerk::NodePresentation(t.net->KnoopLijst.at(47))->X += 40;
  const auto na = TSheetTextLayout::For(*t.net, t.sheet, true);
  tekstwerk_test::ExpectSameLayout(*na, *TSheetTextLayout::Make(*t.net, t.sheet, true, false, berekend),
                                   "from the calculation's layout");
}

}  // namespace
}  // namespace tekstwerker_test
}  // namespace wexa
