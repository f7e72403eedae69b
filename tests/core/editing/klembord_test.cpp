// Copy and paste through the program's own clipboard: the content kinds, what a paste
// makes, carries, rewires and refuses, and that nothing pasted still names the clipboard.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/editing/klembord.h"
#include "core/editing/tegenhangers.h"
#include "core/editing/undo.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/gedeeld.h"
#include "core/model/options.h"
#include "core/model/testnetwerk.h"
#include "core/model/typelists.h"
#include "platform/clock.h"

namespace wexa {
namespace klembord_test {
namespace {

using Net = model_testnet::TestNetwerk;

// Holds the one clipboard, undo list and message list that Copy and Paste share, so a test can
// copy from one network and paste into another. Repeated copies in a test reuse the same
// clipboard, and each must replace what was in it.
class Clipboard : public testing::Test {
 protected:
  // The model globals, run settings and program options are program-wide, so they are set up once
  // for the whole suite and not for each test.
  static void SetUpTestSuite() {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
  }
  static void TearDownTestSuite() { FreeProgramOptions(); }
  // The clock stands still during a test, so nothing that reads the time can make results differ
  // between runs.
  void SetUp() override { SetFixedClock(46000.5); }
  void TearDown() override {
    ClearUndoList(undo);
    ReleaseClock();
  }

  // Places the node through its first presentation; positions belong to the presentation, not to
  // the node.
  TKnooppunt* NodeAt(Net& n, double unom, int32_t x, int32_t y) {
    TKnooppunt* k = n.Node();
    k->Unom = unom;
    auto* p = static_cast<TKnooppuntPresentatie*>(k->Presentaties[0]);
    p->X = x;
    p->Y = y;
    return k;
  }
  void Copy(Net& n) { CopySelectionToClipboard(*n.net, *n.sheet, clip); }
  // Opens the undo session before pasting, so that the whole paste is recorded in it and can be
  // taken back as one step. The messages are not emptied here: a test that pastes again after a
  // refusal has to clear them itself.
  void Paste(Net& n, const TPasteTarget& t) {
    BeginUndoSession(undo, uaNieuwObject, "Plakken", *n.net, nullptr, nullptr);
    PasteObjects(*n.net, *n.sheet, t, clip, messages, undo, hooks);
  }

  TClipboard clip;
  TUndoList undo;
  std::vector<std::string> messages;
  TTekenHaken hooks = DrawingHooks();
};

TEST_F(Clipboard, ContentKindFollowsWhatIsSelected) {
  // The kind depends on how the selected objects hang together. Cables ab and ba join the same two
  // nodes and count as parallel despite their opposite directions, while ab and ac share only a
  // and are a mixture. A cable with one selected end node is an open branch; with both ends
  // selected it is a mixture. A fuse selected together with its own cable adds nothing to the
  // kind.
  struct Case {
    const char* what;
    TClipBoardInhoud expected;
  };
  // Each case selects objects of one fresh network: a and b joined by cables ab and ba,
  // c joined to a by ac, an element on a, a fuse on ab.
  const std::vector<Case> cases = {
      {"nothing", ciGeen},
      {"element", ciEenKnooppuntElementen},
      {"a b ab", ciDivers},
      {"a ac", ciEenOpenkantTak},
      {"ab ba", ciParallelTakken},
      {"ab ac", ciDivers},
      {"fuse", ciEenSmeltveiligheid},
      {"fuse ab", ciParallelTakken},
      {"fuse fuse2", ciDivers},
      {"fuse element", ciDivers},
      {"text", ciDivers},
  };
  for (const Case& c : cases) {
    Net n;
    TKnooppunt* a = NodeAt(n, 0.4, 0, 0);
    TKnooppunt* b = NodeAt(n, 0.4, 100, 0);
    TKnooppunt* k = NodeAt(n, 0.4, 0, 100);
    TTak* ab = n.Branch(tkKabel, a, b);
    TTak* ba = n.Branch(tkKabel, b, a);
    TTak* ac = n.Branch(tkKabel, a, k);
    TElement* e = n.Element(ekBelasting, a);
    TSecundair* fuse = n.Secondary(skSmeltVeiligheid, ab, 1);
    TSecundair* fuse2 = n.Secondary(skSmeltVeiligheid, ac, 1);
    fuse->Presentaties[0]->Present = fuse2->Presentaties[0]->Present = true;  // as the colouring pass sets it
    TTekst* text = n.Text();
    // The spaces around the list and around each name make the search match whole words: " ab "
    // does not contain " a ", so selecting the cable does not select node a as well.
    const std::string w = std::string(" ") + c.what + " ";
    auto has = [&w](const char* name) { return w.find(std::string(" ") + name + " ") != std::string::npos; };
    a->Selected = has("a");
    b->Selected = has("b");
    ab->Selected = has("ab");
    ba->Selected = has("ba");
    ac->Selected = has("ac");
    e->Selected = has("element");
    fuse->Selected = has("fuse");
    fuse2->Selected = has("fuse2");
    text->Selected = has("text");
    Copy(n);
    EXPECT_EQ(clip.Inhoud, c.expected) << c.what;
    // The selected element's node comes along, unselected.
    if (c.expected == ciEenKnooppuntElementen) {
      ASSERT_EQ(clip.Netwerk->KnoopLijst.size(), 1u);
      EXPECT_FALSE(clip.Netwerk->KnoopLijst[0]->Selected);
    }
  }
}

// Every address that the clipboard network owns or names.
std::set<const void*> ClipboardAddresses(const TNetwerk& c) {
  // Stored as untyped addresses, so that objects of unrelated classes fit in one set and can be
  // compared with the references collected by ReferencesOf.
  std::set<const void*> s;
  auto drawn = [&s](const TKardonObject* o) {
    s.insert(o);
    for (const TKardonObjectPresentatie* p : o->Presentaties) s.insert(p);
  };
  for (const TSheet* x : c.SheetLijst) s.insert(x);
  for (const TKnooppunt* n : c.KnoopLijst) {
    drawn(n);
    for (const TElement* e : n->ElementLijst) drawn(e);
  }
  for (const TTak* b : c.TakLijst) drawn(b);
  for (const TSecundair* x : c.SecundairLijst) drawn(x);
  for (const TGedrag* g : c.GedragLijst) s.insert(g);
  for (const TGroei* g : c.GroeiLijst) s.insert(g);
  for (const TPatroon* p : c.PatroonLijst) s.insert(p);
  for (const TRailSysteem* r : c.RailsysteemLijst) s.insert(r);
  return s;
}

// Every reference a pasted object of the kinds used here holds.
std::vector<const void*> ReferencesOf(const TNetwerk& net) {
  // Null references may be collected too. They do no harm, because the address set holds only
  // existing objects and so never contains null.
  std::vector<const void*> r;
  auto presentations = [&r](const TKardonObject* o) {
    for (const TKardonObjectPresentatie* p : o->Presentaties) {
      r.push_back(p->Sheet);
      // The sheet is common to all presentations; the casts pick out the further links that only
      // element, branch or secondary presentations have.
      if (auto* ep = dynamic_cast<const TElementPresentatie*>(p)) r.push_back(ep->KnooppuntPresentatie);
      if (auto* bp = dynamic_cast<const TTakPresentatie*>(p)) {
        r.push_back(bp->FirstKnooppuntPresentatie);
        r.push_back(bp->SecKnooppuntPresentatie);
      }
      if (auto* sp = dynamic_cast<const TSecundairPresentatie*>(p)) r.push_back(sp->KardonObjectPresentatie);
    }
  };
  // The comparison with the clipboard is only as complete as this list: a reference that is not
  // collected here is not checked. A test that pastes another kind of object needs its pointers
  // added.
  for (const TKnooppunt* n : net.KnoopLijst) {
    presentations(n);
    r.push_back(n->Railsysteem);
    for (const TElement* e : n->ElementLijst) {
      presentations(e);
      r.push_back(e->Knooppunt);
      r.push_back(e->Patroon);
      if (auto* l = dynamic_cast<const TBelasting*>(e)) {
        r.push_back(l->Gedrag);
        r.push_back(l->Groei);
      }
      if (auto* h = dynamic_cast<const TAansluiting*>(e)) {
        r.push_back(h->LaadpuntPotentieel.Patroon);
        r.push_back(h->SA.Patroon[1]);
        r.push_back(h->Laadpunt.Patroon);
      }
      if (auto* g = dynamic_cast<const TSyngen*>(e)) r.push_back(g->RegelKnooppunt);
    }
  }
  for (const TTak* b : net.TakLijst) {
    presentations(b);
    r.push_back(b->FirstKnoop);
    r.push_back(b->SecKnoop);
    if (auto* c = dynamic_cast<const TKabel*>(b)) {
      for (const TKabelWarmtepomp* w : c->Warmtepompen) r.push_back(w->Patroon);
      for (const TKabelLaadpunt* l : c->Laadpunten) r.push_back(l->Patroon);
    }
  }
  for (const TSecundair* s : net.SecundairLijst) {
    presentations(s);
    r.push_back(s->KardonObject);
    if (auto* v = dynamic_cast<const TVermogenSchakelaar*>(s)) {
      // A breaker can name other breakers in four places, and each of them could keep pointing
      // into the clipboard network.
      r.push_back(v->AardDifferentiaal.AnderMeetpunt);
      for (const auto* x : v->ReserveSchakelaars) r.push_back(x);
      for (const auto* x : v->MeeneemSchakelaars) r.push_back(x);
      for (const auto& x : v->BlokkeerBeveiligingen) r.push_back(x.BlokkeerSchakelaar);
    }
  }
  for (const TSelectie* sel : net.SelectieLijst)
    for (const TKardonObject* o : sel->KardonObjecten) r.push_back(o);
  return r;
}

TPatroon* UserPattern(Net& n, const char* name) {
  TPatroon* p = CreateLoadPattern(n.net);
  p->Naam = name;
  n.net->PatroonLijst.push_back(p);
  return p;
}

TEST_F(Clipboard, AMixturePastedTwiceIsTwoIndependentCopiesThatNameNothingOfTheClipboard) {
  Net src;
  // This node is both the leftmost and the topmost of what is selected, so (45, 62) is the corner
  // from which the paste shift is measured.
  TKnooppunt* a = NodeAt(src, 0.4, 45, 62);
  TKnooppunt* b = NodeAt(src, 0.4, 205, 62);
  TKnooppunt* outside = NodeAt(src, 0.4, 400, 400);
  auto* cable = static_cast<TKabel*>(src.Branch(tkKabel, a, b));
  TPatroon* heat = UserPattern(src, "warmte");
  TPatroon* potential = UserPattern(src, "potentieel");
  auto* w = CreateCableHeatPump();
  w->Patroon = heat;
  cable->Warmtepompen.push_back(w);
  // The house connection names two different patterns, and one of them is also used by the heat
  // pump along the cable. The copies must therefore share patterns across objects of different
  // kinds.
  auto* house = static_cast<TAansluiting*>(src.Element(ekAansluiting, b));
  static_cast<TElementPresentatie*>(house->Presentaties[0])->X = 205;
  static_cast<TElementPresentatie*>(house->Presentaties[0])->Y = 100;
  house->LaadpuntPotentieel.Patroon = potential;
  house->Laadpunt.Patroon = heat;
  auto* gen = static_cast<TSyngen*>(src.Element(ekSyngen, a));
  static_cast<TElementPresentatie*>(gen->Presentaties[0])->X = 45;
  static_cast<TElementPresentatie*>(gen->Presentaties[0])->Y = 100;
  // This node is not selected, so the reference has no counterpart among the pasted objects.
  gen->RegelKnooppunt = outside;
  // The second breaker is copied with its cable, which is not pasted: the first one's lists
  // must not keep naming it.
  TTak* away = src.Branch(tkKabel, b, outside);
  auto* breaker = static_cast<TVermogenSchakelaar*>(src.Secondary(skVermogenSchakelaar, cable, 1));
  auto* other = static_cast<TVermogenSchakelaar*>(src.Secondary(skVermogenSchakelaar, away, 1));
  breaker->Presentaties[0]->Present = other->Presentaties[0]->Present = true;
  breaker->ReserveSchakelaars.push_back(other);
  breaker->AardDifferentiaal.AnderMeetpunt = other;
  TSelectie* group = CreateStoredSelection();
  group->Naam = "A";
  group->KardonObjecten.push_back(a);
  src.net->SelectieLijst.push_back(group);
  // Leaves out the node outside and the cable away, although the generator and the second breaker
  // depend on them.
  for (TKardonObject* o : std::vector<TKardonObject*>{a, b, cable, house, gen, breaker, other}) o->Selected = true;
  Copy(src);
  ASSERT_EQ(clip.Inhoud, ciDivers);
  // The clipboard does hold the second breaker; it is the paste that leaves it out.
  ASSERT_EQ(clip.Netwerk->SecundairLijst.size(), 2u);

  Net dst;
  NodeAt(dst, 0.4, 0, 0);  // takes number 1, so the pasted nodes are numbered afresh
  Paste(dst, {.X = 1000, .Y = 500});
  Paste(dst, {.X = 2000, .Y = 1500});
  EXPECT_TRUE(messages.empty()) << messages[0];
  // One node of its own plus two for each paste makes five; the cable is pasted once each time.
  ASSERT_EQ(dst.net->KnoopLijst.size(), 5u);
  ASSERT_EQ(dst.net->TakLijst.size(), 2u);
  std::set<int32_t> numbers;
  for (const TKnooppunt* k : dst.net->KnoopLijst) numbers.insert(k->Nr);
  EXPECT_EQ(numbers.size(), 5u);
  // The selection's top-left corner (45, 62) lands on the paste point, snapped to the grid.
  auto pos = [](const TKnooppunt* k) { return static_cast<TKnooppuntPresentatie*>(k->Presentaties[0]); };
  // The shift is rounded to the grid, not the resulting position. For X it is 1000 - 45 = 955,
  // which becomes 960; for Y it is 500 - 62 = 438, which becomes 440. The second paste has 2000 -
  // 45 = 1955, which becomes 1960. The objects so keep their own offset from the grid.
  EXPECT_EQ(pos(dst.net->KnoopLijst[1])->X, 45 + 960);
  EXPECT_EQ(pos(dst.net->KnoopLijst[1])->Y, 62 + 440);
  EXPECT_EQ(pos(dst.net->KnoopLijst[3])->X, 45 + 1960);
  // Shared data is matched the second time: one copy of each pattern.
  EXPECT_EQ(dst.net->PatroonLijst.size(), 2u);
  // The pasted generator lost its regulated node; the breaker keeps only what was pasted.
  for (const TKnooppunt* k : dst.net->KnoopLijst)
    for (const TElement* e : k->ElementLijst)
      if (auto* g = dynamic_cast<const TSyngen*>(e)) {
        EXPECT_EQ(g->RegelKnooppunt, nullptr);
      }
  ASSERT_EQ(dst.net->SecundairLijst.size(), 2u);  // one breaker per paste
  auto* pasted = static_cast<TVermogenSchakelaar*>(dst.net->SecundairLijst[0]);
  EXPECT_TRUE(pasted->ReserveSchakelaars.empty());
  EXPECT_EQ(pasted->AardDifferentiaal.AnderMeetpunt, nullptr);
  // The stored selection came along once, holding the two copies of a.
  ASSERT_EQ(dst.net->SelectieLijst.size(), 1u);
  EXPECT_EQ(dst.net->SelectieLijst[0]->KardonObjecten.size(), 2u);

  const std::set<const void*> clipboard = ClipboardAddresses(*clip.Netwerk);
  // Checked after both pastes, because shared data matched the second time could also have been
  // linked to the wrong network.
  for (const void* r : ReferencesOf(*dst.net)) EXPECT_EQ(clipboard.count(r), 0u);
  // The next copy empties the clipboard; the pasted objects are untouched (the sanitizer
  // would see any read through a freed object).
  src.net->KnoopLijst[2]->Selected = true;
  Copy(src);
  // Reads the pattern names through the pasted objects after the clipboard was refilled. Two house
  // connections with a name of 10 characters give 20.
  size_t named = 0;
  for (const TKnooppunt* k : dst.net->KnoopLijst)
    for (const TElement* e : k->ElementLijst)
      if (auto* h = dynamic_cast<const TAansluiting*>(e)) named += h->LaadpuntPotentieel.Patroon->Naam.size();
  EXPECT_EQ(named, 2 * std::string("potentieel").size());
}

TEST_F(Clipboard, SharedDataIsMatchedOrCopiedOnce) {
  struct Case {
    const char* what;
    bool targetHasEqual;
    size_t behavioursAfter;
  };
  for (const Case& c : {Case{"matching behaviour in the target", true, 1}, Case{"none in the target", false, 2}}) {
    Net src;
    TKnooppunt* a = NodeAt(src, 0.4, 0, 0);
    TGedrag* g = CreateLoadBehaviour(src.net);
    g->Naam = "kantoor";
    g->ConstP = 40;
    src.net->GedragLijst.push_back(g);
    // Both loads use the same behaviour, so a paste that copied it once per load would leave too
    // many in the target.
    for (int i = 0; i < 2; ++i) {
      auto* l = static_cast<TBelasting*>(src.Element(ekBelasting, a));
      l->Gedrag = g;
      l->Selected = true;
    }
    Copy(src);
    ASSERT_EQ(clip.Inhoud, ciEenKnooppuntElementen) << c.what;
    Net dst;
    TKnooppunt* target = NodeAt(dst, 0.4, 0, 0);
    TGedrag* own = CreateLoadBehaviour(dst.net);
    // ConstP is equal in both cases and only the name differs, so an equal value alone must not be
    // taken for a match.
    own->Naam = c.targetHasEqual ? "kantoor" : "woning";
    own->ConstP = 40;
    dst.net->GedragLijst.push_back(own);
    Paste(dst, {.Node1 = target});
    ASSERT_EQ(target->ElementLijst.size(), 2u) << c.what;
    // A match leaves the one behaviour of the target; otherwise the copy is added to it, which
    // makes two.
    EXPECT_EQ(dst.net->GedragLijst.size(), c.behavioursAfter) << c.what;
    const TGedrag* used = static_cast<TBelasting*>(target->ElementLijst[0])->Gedrag;
    EXPECT_EQ(used, static_cast<TBelasting*>(target->ElementLijst[1])->Gedrag) << c.what;
    EXPECT_EQ(used == own, c.targetHasEqual) << c.what;
    if (!c.targetHasEqual) {
      // The copied behaviour gets the number after the one already present and does not keep a
      // number that would clash.
      EXPECT_EQ(used->Nr, own->Nr + 1);
    }
    // The undo session belongs to this round's target, so it is dropped before the next round
    // starts with new networks.
    ClearUndoList(undo);
  }
}

TEST_F(Clipboard, RefusedObjectsGiveAMessageAndTheRestIsPasted) {
  Net src;
  TKnooppunt* a = NodeAt(src, 0.4, 0, 0);
  src.Element(ekNetvoeding, a)->Selected = true;
  src.Element(ekBelasting, a)->Selected = true;
  Copy(src);
  Net dst;
  TKnooppunt* target = NodeAt(dst, 0.4, 0, 0);
  // The target already has a supply, so the pasted one is refused with a message while the load
  // still goes in. The two elements counted below are this supply and the pasted load.
  dst.Element(ekNetvoeding, target);
  Paste(dst, {.Node1 = target});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("spanningsregelende"), std::string::npos) << messages[0];
  ASSERT_EQ(target->ElementLijst.size(), 2u);
  EXPECT_EQ(GetElementKindCode(target->ElementLijst[1]), ekBelasting);
  // A missing target pastes nothing, silently.
  messages.clear();
  Paste(dst, {});
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(target->ElementLijst.size(), 2u);
}

TEST_F(Clipboard, ParallelBranchesFollowTheVoltageOrderOfTheTargets) {
  Net src;
  TKnooppunt* hv = NodeAt(src, 10, 0, 0);
  TKnooppunt* lv = NodeAt(src, 0.4, 0, 200);
  auto* trafo = static_cast<TTrafo*>(src.Branch(tkTrafo, hv, lv));
  // Only the branch is selected, not its nodes, so it is copied as a parallel branch that needs
  // two target nodes.
  trafo->Selected = true;
  trafo->TrafoType->Snom = 0.4;
  trafo->TrafoType->Unom1 = 10;
  trafo->TrafoType->Unom2 = 0.4;
  trafo->TrafoType->Uk = 4;
  trafo->TrafoType->Pk = 4.6;
  Copy(src);
  ASSERT_EQ(clip.Inhoud, ciParallelTakken);
  Net dst;
  TKnooppunt* low = NodeAt(dst, 0.4, 0, 200);
  TKnooppunt* high = NodeAt(dst, 10, 0, 0);
  // The nodes are given in the opposite order to the source, low voltage first. The paste has to
  // turn them round, so that the first side of the transformer is again at 10 kV and the second at
  // 0.4 kV.
  Paste(dst, {.Node1 = low, .Node2 = high});
  ASSERT_EQ(dst.net->TakLijst.size(), 1u) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(dst.net->TakLijst[0]->FirstKnoop, high);
  EXPECT_EQ(dst.net->TakLijst[0]->SecKnoop, low);
}

TEST_F(Clipboard, UndoTakesTheWholePasteOutAndRedoPutsItBack) {
  Net src;
  TKnooppunt* a = NodeAt(src, 0.4, 0, 0);
  TKnooppunt* b = NodeAt(src, 0.4, 100, 0);
  src.Branch(tkKabel, a, b)->Selected = true;
  // With both end nodes selected the content is placed by coordinates and brings its own nodes, so
  // the empty target network needs no target nodes.
  a->Selected = b->Selected = true;
  UserPattern(src, "p");
  static_cast<TBelasting*>(src.Element(ekBelasting, a))->Patroon = src.net->PatroonLijst[0];
  a->ElementLijst[0]->Selected = true;
  Copy(src);
  Net dst;
  Paste(dst, {.X = 0, .Y = 0});
  ASSERT_EQ(dst.net->KnoopLijst.size(), 2u);
  TUndoList redo;
  // Undo moves the session to the redo list, and the redo below takes the two lists in swapped
  // roles to move it back.
  UndoLastSession(undo, 0, *dst.net, dst.sheet, 0, redo);
  EXPECT_TRUE(dst.net->KnoopLijst.empty());
  EXPECT_TRUE(dst.net->TakLijst.empty());
  // The pattern came along only as shared data of the load, but it belongs to the same session and
  // has to disappear with it.
  EXPECT_TRUE(dst.net->PatroonLijst.empty());
  RedoLastSession(redo, 0, *dst.net, dst.sheet, 0, undo);
  EXPECT_EQ(dst.net->KnoopLijst.size(), 2u);
  EXPECT_EQ(dst.net->PatroonLijst.size(), 1u);
  // This list is local to the test, so it is emptied here; the fixture's own undo list is emptied
  // in TearDown.
  ClearUndoList(redo);
}

TEST_F(Clipboard, CounterpartNodeRules) {
  Net a, b;
  TKnooppunt* n = NodeAt(a, 0.4, 10, 10);
  n->Naam = "K1";
  TKnooppunt* other = NodeAt(b, 10, 10, 10);  // same name, other voltage: never
  other->Naam = "K1";
  EXPECT_EQ(FindCounterpartNode(*b.net, *n), nullptr);
  // 0.48 / 0.4 = 1.2, which is on the limit of what is accepted. The 10 kV node with the same name
  // and place is still in the network and is passed over.
  TKnooppunt* samePlace = NodeAt(b, 0.48, 10, 10);  // 1.2 times is still compatible
  samePlace->Naam = "K1";
  EXPECT_EQ(FindCounterpartNode(*b.net, *n), samePlace);
  TKnooppunt* later = NodeAt(b, 0.4, 999, 999);
  later->Naam = "K1";
  later->Nr = n->Nr;  // same name and number, but not at the place: rule 14 loses to 12
  // The later node also has exactly the right voltage, but the match on name and place still wins
  // over name and number.
  EXPECT_EQ(FindCounterpartNode(*b.net, *n), samePlace);
}

}  // namespace
}  // namespace klembord_test
}  // namespace wexa
