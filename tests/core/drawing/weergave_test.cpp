/*
 * Tests the display views of a drawing and the search for an earth connection in the network. The
 * view tests walk ViewFields() and reach each member through the pointer its entry holds, so the
 * table, CreateDisplayView and CopyView are checked against one another. UserViews is a list
 * shared by the whole program, so the test that fills it empties it before and after. The earth
 * test builds a small network for each case and puts the same question to two functions.
 */
#include "core/drawing/weergave.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/model/predicaten.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace {

struct ViewDeleter {
  void operator()(TView* v) const { FreeDisplayView(v); }
};
using ViewPtr = std::unique_ptr<TView, ViewDeleter>;

// Every display field at its default.
void ExpectAllDefault(const TView& v) {
  // An entry holds one member pointer and leaves the other null, so Switch is tested before either
  // is followed.
  for (const TViewField& f : ViewFields()) {
    if (f.Switch != nullptr) {
      EXPECT_FALSE(v.*f.Switch) << f.Naam;
    } else {
      EXPECT_EQ(v.*f.Number, 0) << f.Naam;
    }
  }
  EXPECT_FALSE(v.Nieuw);
  EXPECT_FALSE(v.Verwijderd);
  EXPECT_FALSE(v.Deleted);
  EXPECT_FALSE(v.ReadOnly);
  EXPECT_EQ(v.ViewFileNaam, "");
  EXPECT_EQ(v.Naam, "");
}

TEST(DisplayViewTest, ANewViewHasEverythingOffAndABlankWorkingCopyOfItsOwn) {
  ViewPtr view(CreateDisplayView());
  ExpectAllDefault(*view);
  ASSERT_NE(view->EditView, nullptr);
  ExpectAllDefault(*view->EditView);
  // The nesting ends here: a working copy has none of its own.
  EXPECT_EQ(view->EditView->EditView, nullptr);
  FreeDisplayView(nullptr);
}

TEST(DisplayViewTest, TheFieldsAreNamedOnceEachWithTheirKinds) {
  std::set<std::string_view> names;
  int numbers = 0, reserves = 0;
  for (const TViewField& f : ViewFields()) {
    EXPECT_TRUE(names.insert(f.Naam).second) << f.Naam;
    // The two sides differ only when exactly one pointer is null, so an entry with both or neither
    // fails.
    EXPECT_NE(f.Switch == nullptr, f.Number == nullptr) << f.Naam;
    // Compares addresses, so the look-up must return the entry in the table itself and not a copy.
    EXPECT_EQ(FindViewField(f.Naam), &f) << f.Naam;
    if (f.Number != nullptr) ++numbers;
    if (f.Reserve) {
      ++reserves;
      // The rule runs one way: a reserve has the word in its name, but a name with the word can
      // belong to an ordinary switch.
      EXPECT_NE(f.Naam.find("Reserve"), std::string_view::npos) << f.Naam;
    }
  }
  EXPECT_EQ(ViewFields().front().Naam, "EditKnooppuntNaam");
  EXPECT_EQ(ViewFields().back().Naam, "ResultZonderVermogensEenheid");
  EXPECT_EQ(numbers, 4);
  EXPECT_EQ(FindViewField("ResultDecimaalBeperking")->Max, 3);
  EXPECT_EQ(FindViewField("LSResultTakWelke")->Max, 2);
  EXPECT_FALSE(FindViewField("LFResultTakReserve0")->Reserve);  // copied like a switch
  EXPECT_TRUE(FindViewField("KRTResultTakReserve3")->Reserve);
  EXPECT_EQ(reserves, 55);
  EXPECT_EQ(FindViewField("Naam"), nullptr);
  EXPECT_EQ(FindViewField("editknooppuntnaam"), nullptr);
}

TEST(DisplayViewTest, ACopyTakesNamesAndSwitchesButNotTheDialogMarksNorTheReserves) {
  ViewPtr source(CreateDisplayView());
  source->ReadOnly = true;
  source->ViewFileNaam = "/a/WexaViews.ini";
  source->Naam = "Bron";
  source->Nieuw = source->Verwijderd = source->Deleted = true;
  for (const TViewField& f : ViewFields()) {
    if (f.Switch != nullptr) source.get()->*f.Switch = true;
    else source.get()->*f.Number = f.Max;
  }
  ViewPtr destination(CreateDisplayView());
  // Kept to show that the copy leaves the destination its own working copy; taking over the
  // pointer would tie two views to one.
  TView* work = destination->EditView;
  CopyView(*source, *destination);
  EXPECT_TRUE(destination->ReadOnly);
  EXPECT_EQ(destination->ViewFileNaam, "/a/WexaViews.ini");
  EXPECT_EQ(destination->Naam, "Bron");
  EXPECT_FALSE(destination->Nieuw);
  EXPECT_FALSE(destination->Verwijderd);
  EXPECT_FALSE(destination->Deleted);
  EXPECT_EQ(destination->EditView, work);
  ExpectAllDefault(*work);
  for (const TViewField& f : ViewFields()) {
    if (f.Switch != nullptr) {
      // Switches were false here and true in the source, so a true one was copied and a reserve
      // must have stayed false.
      EXPECT_EQ(destination.get()->*f.Switch, !f.Reserve) << f.Naam;
    } else {
      EXPECT_EQ(destination.get()->*f.Number, f.Max) << f.Naam;
    }
  }
  // Read by member name and not through the table, so a wrong Reserve mark there shows up here.
  EXPECT_TRUE(destination->LFResultKnooppuntReserve0);
  EXPECT_TRUE(destination->LFResultKnooppuntReserve1);
  EXPECT_TRUE(destination->EditTakItoe);
  EXPECT_FALSE(destination->LF9ResultTakReserve6);
  CopyView(*destination, *destination);
  EXPECT_EQ(destination->Naam, "Bron");
}

TEST(DisplayViewTest, UserViewsAreCountedPastTheDeletedOnesAndFreedAtTheEnd) {
  FreeUserViews();
  for (const char* naam : {"A", "B", "C"}) {
    UserViews.push_back(CreateDisplayView());
    UserViews.back()->Naam = naam;
  }
  UserViews[0]->Deleted = true;
  // Only views not deleted count: with A deleted, 0 gives B, 1 gives C and 2 is past the end.
  EXPECT_EQ(GetUserViewByIndex(0), UserViews[1]);
  EXPECT_EQ(GetUserViewByIndex(1), UserViews[2]);
  EXPECT_EQ(GetUserViewByIndex(2), nullptr);
  EXPECT_EQ(GetUserViewByIndex(-1), nullptr);
  FreeUserViews();
  EXPECT_TRUE(UserViews.empty());
  EXPECT_EQ(GetUserViewByIndex(0), nullptr);
}

TEST(RemoteEarthTest, OnlyAnActiveEarthedNodeConnectionOrTransformerConnectsTheNetwork) {
  using model_testnet::TestNetwerk;
  struct Case {
    const char* Name;
    std::function<void(TestNetwerk&)> Build;
    bool Expected;
  };
  auto deleted = [](TKardonObject* o) {
    // An object counts as removed through its presentations, so each one is marked.
    for (TKardonObjectPresentatie* p : o->Presentaties) p->Deleted = true;
  };
  const Case cases[] = {
      {"empty network", [](TestNetwerk&) {}, false},
      {"nothing earthed",
       [](TestNetwerk& t) {
         TKnooppunt* a = t.Node();
         TKnooppunt* b = t.Node();
         t.Branch(tkTrafo, a, b);
         t.Element(ekAansluiting, b);
       },
       false},
      {"earthed node", [](TestNetwerk& t) { t.Node()->s_PE_a = true; }, true},
      {"earthed node removed",
       [&](TestNetwerk& t) {
         TKnooppunt* n = t.Node();
         n->s_PE_a = true;
         deleted(n);
       },
       false},
      {"earthed node in a variant that removes it",
       [](TestNetwerk& t) {
         TKnooppunt* n = t.Node();
         n->s_PE_a = true;
         // Here the presentations stay as they are and the flag on the node alone takes it out.
         n->VariantDeleted = true;
       },
       false},
      {"house earth electrode",
       [](TestNetwerk& t) { static_cast<TAansluiting*>(t.Element(ekAansluiting, t.Node()))->s_PEh_a = true; }, true},
      {"house earth electrode on a removed node",
       [&](TestNetwerk& t) {
         TKnooppunt* n = t.Node();
         // The earth sits on the connection, but it is lost with the node that carries it.
         static_cast<TAansluiting*>(t.Element(ekAansluiting, n))->s_PEh_a = true;
         deleted(n);
       },
       false},
      {"earthed transformer",
       [](TestNetwerk& t) { static_cast<TTrafo*>(t.Branch(tkTrafo, t.Node(), t.Node()))->s_PE_a = true; }, true},
      {"earthed special transformer",
       [](TestNetwerk& t) {
         static_cast<TSpecialTrafo*>(t.Branch(tkSpecialTrafo, t.Node(), t.Node()))->s_PE_a = true;
       },
       true},
      {"earthed transformer removed",
       [&](TestNetwerk& t) {
         TTak* b = t.Branch(tkTrafo, t.Node(), t.Node());
         static_cast<TTrafo*>(b)->s_PE_a = true;
         deleted(b);
       },
       false},
  };
  for (const Case& c : cases) {
    TestNetwerk t;
    c.Build(t);
    EXPECT_EQ(HasRemoteEarthConnection(*t.net), c.Expected) << c.Name;
    EXPECT_EQ(HasPEConductor(*t.net), c.Expected) << c.Name;
  }
}

}  // namespace
}  // namespace wexa
