// The edits of one editing session on a bundled example, each in the undo session the
// network window opens for it, through the real network-file writer: undoing them all
// gives back the text of the file before the first edit, redoing them all the text after
// the last one.
#include <gtest/gtest.h>

#include <cmath>

#include "core/editing/klembord.h"
#include "core/editing/plaatsen.h"
#include "core/editing/splitsen.h"
#include "core/editing/undo.h"
#include "core/editing/verplaatsen.h"
#include "core/engineering/impedanties.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typebestanden.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa {
namespace bewerkingen_test {
namespace {

// Gives each test a network with its own undo and redo lists, while the type library, the program
// options and the run settings are set up once for the suite.
class EditSession : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    TStringList messages;
    LeesTypeBestanden(std::string(testpaths::SourceDir()) + "/examples/Types.xlsx", "", messages);
    SetAsynchronousMachineTypeDefaults();
  }
  static void TearDownTestSuite() {
    ClearTypeLibrary();
    FreeProgramOptions();
  }
  // With the clock stopped, stamps such as the Revision taken from Now() are the same in every
  // run.
  void SetUp() override { SetFixedClock(46000.5); }
  void TearDown() override {
    // Sessions refer to objects of the network, so the lists are emptied while it still exists.
    ClearUndoList(undo);
    ClearUndoList(redo);
    ClearNetwork(*net);
    FreeNetwork(net);
    ReleaseClock();
  }

  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TNetwerk* net = CreateNetwork();
  TUndoList undo, redo;
  TTekenHaken hooks = DrawingHooks();
  std::vector<std::string> messages;

  void Open(const char* file) {
    TStringList m;
    // A fatal assertion only leaves this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_EQ(OpenNetworkFile(*net, std::string(testpaths::SourceDir()) + "/examples/" + file, m),
              OpenNetworkFileRead);
  }
  void Begin(TUndoAction action, const char* caption, TUndoRef focus, TUndoRef info) {
    // The tests call this before a change to existing objects, whose old state the session must
    // hold, but after an object made by hand has joined the network.
    BeginUndoSession(undo, action, caption, *net, focus, info);
  }
  void Made() { ClearUndoList(redo); }
};

TEST_F(EditSession, UndoAllAndRedoAllGiveBackTheSavedTexts) {
  ASSERT_NO_FATAL_FAILURE(Open("lv-example.wnf"));
  TSheet* sheet = net->SheetLijst[0];
  TKnooppunt* station = net->KnoopLijst[0];
  // A joint drawn once, as a rail, to be cut later on.
  TKnooppunt* rail = nullptr;
  // Takes the last node in the list that is drawn once and has two or more branch ends, so that
  // both sides of the later cut can get one.
  for (auto it = net->KnoopLijst.rbegin(); it != net->KnoopLijst.rend() && rail == nullptr; ++it)
    if ((*it)->Presentaties.size() == 1 && (*it)->FirstTakken.size() + (*it)->SecTakken.size() >= 2) rail = *it;
  ASSERT_NE(rail, nullptr);
  static_cast<TKnooppuntPresentatie*>(rail->Presentaties[0])->Symbool = ksVerticaal;
  static_cast<TKnooppuntPresentatie*>(rail->Presentaties[0])->Grootte = 4;
  // Taken after the rail is reshaped, as that is preparation and no session undoes it.
  const std::string before = BuildNetworkTextW7_15(*net);

  // A new node and a new cable to it.
  TKnooppunt* node = CreateNode(net);
  node->Unom = net->KnoopLijst[1]->Unom;
  node->Revision = Now();
  net->KnoopLijst.push_back(node);
  AddNodePresentation(node, sheet, 400, 400);
  Begin(uaNieuwObject, "Nieuw", node, nullptr);
  Made();
  TKnooppunt* from = net->KnoopLijst[1];
  auto* cable = CreateCable(net, from, node);
  TKabeldeel* part = AddCablePart(cable, false);
  part->Lengte = 35;
  // The cable is entered by hand in the network's list and in those of its two nodes, under the
  // first end at one and the second end at the other.
  net->TakLijst.push_back(cable);
  from->FirstTakken.push_back(cable);
  node->SecTakken.push_back(cable);
  TTakPresentatie* cp = AddBranchPresentation(cable, sheet);
  cp->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(from->Presentaties[0]);
  cp->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(node->Presentaties[0]);
  Begin(uaNieuwObject, "Nieuw", cable, nullptr);
  Made();

  // Split a cable of the example in the middle.
  TKabel* split = nullptr;
  // A length over 4 leaves at least 2 on the near side of the cut: 25 would be cut at 12.
  for (TTak* b : net->TakLijst)
    if (GetBranchKindCode(b) == tkKabel && b != cable && GetCableLength(*static_cast<TKabel*>(b)) > 4) {
      split = static_cast<TKabel*>(b);
      break;
    }
  ASSERT_NE(split, nullptr);
  Begin(uaSplitsTak, "Splitsen", split, split);
  TSplitCableResult r;
  ASSERT_TRUE(SplitCable(*split, nullptr, std::floor(GetCableLength(*split) / 2), 0, 0, *net, r, messages, undo, hooks))
      << (messages.empty() ? "" : messages[0]);
  Made();

  // Merge the new node into a node it is not joined with.
  TKnooppunt* other = net->KnoopLijst[3];
  // The new node has one cable, to from, so a node other than from is not joined with it.
  ASSERT_NE(other, from);
  Begin(uaEditKardonObject, "Samenvoegen", nullptr, nullptr);
  // The session was opened without an object, so both nodes are added to it before the merge
  // changes them.
  AddObjectToUndoSession(undo, 0, *net, node, nullptr);
  AddObjectToUndoSession(undo, 0, *net, other, nullptr);
  ASSERT_TRUE(MergeNodes(*node, *other, *net, undo, messages, hooks)) << (messages.empty() ? "" : messages[0]);
  Made();

  // Move a house connection to another node of its voltage.
  TElement* moved = nullptr;
  TKnooppunt* target = nullptr;
  // Only a node with more than one element qualifies, so the move does not leave it empty.
  for (TKnooppunt* n : net->KnoopLijst) {
    for (TElement* e : n->ElementLijst)
      if (moved == nullptr && GetElementKindCode(e) == ekAansluiting && n->ElementLijst.size() > 1) moved = e;
  }
  ASSERT_NE(moved, nullptr);
  for (TKnooppunt* n : net->KnoopLijst)
    if (target == nullptr && n != moved->Knooppunt && n != station && n->Unom == moved->Knooppunt->Unom &&
        !n->Presentaties.empty() && !n->Presentaties[0]->Deleted)
      target = n;
  ASSERT_NE(target, nullptr);
  Begin(uaEditKardonObject, "Overplaatsen", moved, nullptr);
  ASSERT_TRUE(MoveElementToNode(*moved, *target, messages, hooks)) << (messages.empty() ? "" : messages[0]);
  Made();

  // A node with its cable, neither drawn yet, placed at a point of the sheet.
  TKnooppunt* unplaced = CreateNode(net);
  unplaced->Unom = from->Unom;
  net->KnoopLijst.push_back(unplaced);
  auto* feeder = CreateCable(net, from, unplaced);
  AddCablePart(feeder, false)->Lengte = 20;
  net->TakLijst.push_back(feeder);
  from->FirstTakken.push_back(feeder);
  unplaced->SecTakken.push_back(feeder);
  Begin(uaNieuwObject, "Plaatsen", unplaced, nullptr);
  // The cable joins the node's session, so that one undo takes both away.
  AddObjectToUndoSession(undo, 0, *net, feeder, nullptr);
  std::vector<TKardonObject*> placed;
  PlaceNodeAt(*net, *unplaced, *sheet, 800, 200, placed);
  ASSERT_EQ(placed, (std::vector<TKardonObject*>{unplaced, feeder}));
  Made();

  // Cut a rail of the example, its first connection staying and the rest going over.
  ASSERT_TRUE(CanSplitNode(*rail, rail->Presentaties[0]->Sheet));
  // The cut comes at 50, and DevReal[1] tells on which side a connection lies. along is declared
  // outside both loops, so only the very first branch gets 10 and stays; the others, and the
  // elements below, get 90 and go over.
  double along = 10;
  for (auto* list : {&rail->FirstTakken, &rail->SecTakken})
    for (TTak* b : *list) {
      b->DevReal[1] = along;
      along = 90;
    }
  for (TElement* e : rail->ElementLijst) e->DevReal[1] = 90;
  Begin(uaSplitsKnooppunt, "Splitsen", rail, rail);
  TKnooppunt* cut = nullptr;
  ASSERT_TRUE(SplitNode(*rail, 50, *net, undo, messages, cut));
  ASSERT_NE(cut, nullptr);
  Made();

  // Drag the picked presentations of two nodes.
  for (TKnooppunt* n : {net->KnoopLijst[2], net->KnoopLijst[4]}) n->Presentaties[0]->Picked = true;
  // No object is passed, so the Picked marks tell what to record; they are set before this call
  // and cleared only after it.
  Begin(uaEditPickedPresentatie, "Slepen", nullptr, nullptr);
  for (TKnooppunt* n : {net->KnoopLijst[2], net->KnoopLijst[4]}) {
    auto* p = static_cast<TKnooppuntPresentatie*>(n->Presentaties[0]);
    p->X += 60;
    p->Y -= 20;
    p->Picked = false;
  }
  Made();

  const std::string after = BuildNetworkTextW7_15(*net);
  ASSERT_NE(after, before);
  const int32_t sessions = static_cast<int32_t>(undo.size());
  // Each of the eight edits must make one session: node, cable, split, merge, move, placing, cut
  // and drag.
  ASSERT_EQ(sessions, 8);
  // The second argument counts the sessions beyond the first: 7 takes back all eight, and 0 in the
  // loops below takes back one.
  UndoLastSession(undo, sessions - 1, *net, sheet, 0, redo);
  EXPECT_EQ(BuildNetworkTextW7_15(*net), before);
  RedoLastSession(redo, sessions - 1, *net, sheet, 0, undo);
  EXPECT_EQ(BuildNetworkTextW7_15(*net), after);
  // And once more, step by step.
  for (int32_t i = 0; i < sessions; ++i) UndoLastSession(undo, 0, *net, sheet, 0, redo);
  EXPECT_EQ(BuildNetworkTextW7_15(*net), before);
  for (int32_t i = 0; i < sessions; ++i) RedoLastSession(redo, 0, *net, sheet, 0, undo);
  EXPECT_EQ(BuildNetworkTextW7_15(*net), after);
}

TEST_F(EditSession, APasteIntoTheOtherExampleUndoesAndRedoesToTheSavedTexts) {
  ASSERT_NO_FATAL_FAILURE(Open("lv-example.wnf"));
  // A cable of the example with both its nodes and what hangs on them.
  TTak* chosen = nullptr;
  for (TTak* b : net->TakLijst)
    if (chosen == nullptr && GetBranchKindCode(b) == tkKabel && !b->Presentaties.empty()) chosen = b;
  ASSERT_NE(chosen, nullptr);
  TSheet* sheet = chosen->Presentaties[0]->Sheet;
  // Both end nodes are selected with the cable, and then their elements, so the copy holds mixed
  // objects and not one kind.
  for (TKardonObject* o : std::vector<TKardonObject*>{chosen, chosen->FirstKnoop, chosen->SecKnoop}) o->Selected = true;
  for (TKnooppunt* n : {chosen->FirstKnoop, chosen->SecKnoop})
    for (TElement* e : n->ElementLijst) e->Selected = true;
  TClipboard clipboard;
  CopySelectionToClipboard(*net, *sheet, clipboard);
  ASSERT_EQ(clipboard.Inhoud, ciDivers);

  TNetwerk* mv = CreateNetwork();
  TStringList m;
  ASSERT_EQ(OpenNetworkFile(*mv, std::string(testpaths::SourceDir()) + "/examples/mv-example.wnf", m),
            OpenNetworkFileRead);
  const std::string before = BuildNetworkTextW7_15(*mv);
  TUndoList mvUndo, mvRedo;
  // Two pastes from one clipboard, each at its own place and in its own session, must not get in
  // each other's way.
  for (int32_t x : {4000, 6000}) {
    BeginUndoSession(mvUndo, uaNieuwObject, "Plakken", *mv, nullptr, nullptr);
    PasteObjects(*mv, *mv->SheetLijst[0], {.X = x, .Y = 3000}, clipboard, messages, mvUndo, hooks);
    ClearUndoList(mvRedo);
  }
  // The text after << is evaluated only on failure, so messages[0] is not read from an empty list.
  EXPECT_TRUE(messages.empty()) << messages[0];
  const std::string after = BuildNetworkTextW7_15(*mv);
  ASSERT_NE(after, before);
  // A new copy empties the clipboard the paste came from.
  CopySelectionToClipboard(*net, *sheet, clipboard);
  // The pasted objects must be copies of their own: refilling the clipboard may not change the
  // network they went into.
  EXPECT_EQ(BuildNetworkTextW7_15(*mv), after);
  UndoLastSession(mvUndo, 1, *mv, mv->SheetLijst[0], 0, mvRedo);
  EXPECT_EQ(BuildNetworkTextW7_15(*mv), before);
  RedoLastSession(mvRedo, 1, *mv, mv->SheetLijst[0], 0, mvUndo);
  EXPECT_EQ(BuildNetworkTextW7_15(*mv), after);
  // The fixture cleans up only its own network, so this one is released here in the same order.
  ClearUndoList(mvUndo);
  ClearUndoList(mvRedo);
  ClearNetwork(*mv);
  FreeNetwork(mv);
}

}  // namespace
}  // namespace bewerkingen_test
}  // namespace wexa
