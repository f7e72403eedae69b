#include "core/editing/undo.h"

#include <gtest/gtest.h>

#include "core/model/dwtrafo.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace undo_test {
namespace {

using model_testnet::TestNetwerk;

// A network with the two lists a network window holds.
struct Window : TestNetwerk {
  TUndoList undo;
  TUndoList redo;
  // Freed before the network, as the window does.
  ~Window() {
    ClearUndoList(undo);
    ClearUndoList(redo);
  }
  bool Undo(int32_t last = 0) { return UndoLastSession(undo, last, *net, sheet, 0, redo); }
  bool Redo(int32_t last = 0) { return RedoLastSession(redo, last, *net, sheet, 0, undo); }
  // A node created the way the "Nieuw" command does it.
  TKnooppunt* NewNode() {
    TKnooppunt* n = Node();
    BeginUndoSession(undo, uaNieuwObject, "Nieuw", *net, n, nullptr);
    ClearUndoList(redo);
    return n;
  }
};

TEST(UndoSessions, TheListKeepsNineNewestFirst) {
  Window w;
  for (int i = 0; i < 12; ++i) {
    BeginUndoSession(w.undo, uaEditCommentaar, "c" + std::to_string(i), *w.net, nullptr, nullptr);
  }
  ASSERT_EQ(w.undo.size(), 9u);
  EXPECT_EQ(w.undo.front()->LaatsteActie, "c11");
  EXPECT_EQ(w.undo.back()->LaatsteActie, "c3");
}

TEST(UndoSessions, TheFirstRecordedStateWinsAndRemovalFreesTheEntry) {
  Window w;
  TKnooppunt* n = w.Node();
  TKnooppunt* m = w.Node();
  n->Naam = "voor";
  BeginUndoSession(w.undo, uaEditKardonObject, "Bewerken", *w.net, nullptr, nullptr);
  EXPECT_TRUE(w.undo[0]->UndoObjects.empty());
  AddObjectToUndoSession(w.undo, 0, *w.net, n, nullptr);
  n->Naam = "tussen";
  AddObjectToUndoSession(w.undo, 0, *w.net, n, nullptr);
  AddObjectToUndoSession(w.undo, 0, *w.net, m, nullptr);
  ASSERT_EQ(w.undo[0]->UndoObjects.size(), 2u);
  RemoveObjectFromUndoSession(w.undo, 0, m);
  RemoveObjectFromUndoSession(w.undo, 0, m);  // not held any more: nothing happens
  ASSERT_EQ(w.undo[0]->UndoObjects.size(), 1u);
  n->Naam = "na";
  EXPECT_TRUE(w.Undo());
  EXPECT_EQ(n->Naam, "voor");
  EXPECT_TRUE(w.Redo());
  EXPECT_EQ(n->Naam, "na");
  EXPECT_THROW(w.Redo(), std::out_of_range);
  EXPECT_FALSE(w.Undo(-1));
}

TEST(UndoSessions, UndoingACreationKeepsTheObjectAliveWithItsMemberships) {
  Window w;
  TKnooppunt* a = w.Node();
  TSelectie* sel = CreateStoredSelection();
  w.net->SelectieLijst.push_back(sel);
  TVariant* var = CreateVariant();
  w.net->VariantLijst.push_back(var);
  TKnooppunt* n = w.NewNode();
  TKnooppunt* b = w.Node();  // made later, outside the session
  sel->KardonObjecten = {a, n, b};
  var->Items = {new TVariantItem{1, a}, new TVariantItem{2, n}, new TVariantItem{3, b}};

  EXPECT_TRUE(w.Undo());
  EXPECT_EQ(w.net->KnoopLijst, (std::vector<TKnooppunt*>{a, b}));
  EXPECT_EQ(sel->KardonObjecten, (std::vector<TKardonObject*>{a, b}));
  ASSERT_EQ(var->Items.size(), 2u);
  ASSERT_EQ(w.redo.size(), 1u);
  EXPECT_TRUE(w.redo[0]->UndoObjects[0]->SavedObject == TUndoRef(n));

  EXPECT_TRUE(w.Redo());
  // The same object, at the place it had, in the same selection and variant places.
  EXPECT_EQ(w.net->KnoopLijst, (std::vector<TKnooppunt*>{a, n, b}));
  EXPECT_EQ(sel->KardonObjecten, (std::vector<TKardonObject*>{a, n, b}));
  ASSERT_EQ(var->Items.size(), 3u);
  EXPECT_EQ(var->Items[1]->KardonObject, n);
  EXPECT_TRUE(n->Selected);

  // Undone again, then a new edit: the cleared redo list frees the node (the sanitizer
  // reports a leak or a double free otherwise).
  w.Undo();
  BeginUndoSession(w.undo, uaEditCommentaar, "Bewerken commentaar", *w.net, nullptr, nullptr);
  ClearUndoList(w.redo);
  EXPECT_EQ(w.net->KnoopLijst.size(), 2u);
}

TEST(UndoSessions, SeveralSessionsAtOnceMirrorOldestFirst) {
  Window w;
  std::vector<std::string> lines = {"een", "twee", "drie"};
  for (const std::string& l : lines) {
    BeginUndoSession(w.undo, uaEditCommentaar, l, *w.net, nullptr, nullptr);
    w.net->Commentaar.Add(l);
  }
  EXPECT_FALSE(w.Undo(2));
  EXPECT_TRUE(w.net->Commentaar.Empty());
  ASSERT_EQ(w.redo.size(), 3u);
  EXPECT_EQ(w.redo[0]->LaatsteActie, "een");
  w.Redo();
  ASSERT_EQ(w.net->Commentaar.Count(), 1);
  EXPECT_EQ(w.net->Commentaar[0], "een");
  w.Redo(1);
  EXPECT_EQ(w.net->Commentaar.Lines(), lines);
}

// One command that needed two sessions (a node changed, then a node created) is undone and
// redone as one step; an unjoined older session stays where it is; dropping a session keeps
// the joins of what is left.
TEST(UndoSessions, JoinedSessionsGoTogether) {
  Window w;
  TKnooppunt* a = w.Node();
  a->Naam = "oud";
  BeginUndoSession(w.undo, uaEditCommentaar, "los", *w.net, nullptr, nullptr);
  BeginUndoSession(w.undo, uaEditKardonObject, "Importeren", *w.net, nullptr, nullptr);
  AddObjectToUndoSession(w.undo, 0, *w.net, a, nullptr);
  a->Naam = "nieuw";
  TKnooppunt* n = w.NewNode();
  JoinUndoSessions(w.undo, w.undo[1].get());
  TUndoSession vreemd;
  JoinUndoSessions(w.undo, &vreemd);  // not in the list: nothing
  EXPECT_FALSE(w.undo[0]->MetOuder && w.undo[1]->MetOuder);

  w.Undo(0);
  EXPECT_EQ(a->Naam, "oud");
  EXPECT_EQ(w.net->KnoopLijst, (std::vector<TKnooppunt*>{a}));
  ASSERT_EQ(w.undo.size(), 1u);
  EXPECT_EQ(w.undo[0]->LaatsteActie, "los");
  ASSERT_EQ(w.redo.size(), 2u);

  w.Redo(0);
  EXPECT_EQ(a->Naam, "nieuw");
  EXPECT_EQ(w.net->KnoopLijst, (std::vector<TKnooppunt*>{a, n}));
  ASSERT_EQ(w.undo.size(), 3u);
  EXPECT_TRUE(w.undo[0]->MetOuder);
  EXPECT_FALSE(w.undo[1]->MetOuder);
  EXPECT_TRUE(w.redo.empty());

  // Three joined, the middle one dropped: the outer two stay joined.
  BeginUndoSession(w.undo, uaEditCommentaar, "c", *w.net, nullptr, nullptr);
  JoinUndoSessions(w.undo, w.undo[2].get());
  DropUndoSession(w.undo, 1);
  EXPECT_TRUE(w.undo[0]->MetOuder);
  DropUndoSession(w.undo, 1);  // the last of the command: the newest is on its own again
  EXPECT_FALSE(w.undo[0]->MetOuder);
}

// A branch reconnected to another node goes back to the place it had in the first node's
// list, so that a saved file is the same as before.
TEST(UndoSessions, AReconnectedBranchGoesBackToItsPlace) {
  Window w;
  TKnooppunt* a = w.Node();
  TKnooppunt* b = w.Node();
  TKnooppunt* c = w.Node();
  TTak* first = w.Branch(tkKabel, a, b);
  TTak* moved = w.Branch(tkKabel, a, b);
  TTak* last = w.Branch(tkKabel, a, b);
  BeginUndoSession(w.undo, uaEditKardonObject, "Overplaatsen", *w.net, moved, nullptr);
  std::erase(a->FirstTakken, moved);
  c->FirstTakken.push_back(moved);
  moved->FirstKnoop = c;
  EXPECT_TRUE(w.Undo());
  EXPECT_EQ(a->FirstTakken, (std::vector<TTak*>{first, moved, last}));
  EXPECT_TRUE(c->FirstTakken.empty());
  w.Redo();
  EXPECT_EQ(a->FirstTakken, (std::vector<TTak*>{first, last}));
  EXPECT_EQ(c->FirstTakken, (std::vector<TTak*>{moved}));
}

// An edit that adds a presentation to a node and lets a branch name it: undo must not free
// that presentation while the redo records of the branch name it.
TEST(UndoSessions, APresentationAddedByAnEditKeepsItsIdentityThroughUndoAndRedo) {
  Window w;
  TKnooppunt* a = w.Node();
  TKnooppunt* b = w.Node();
  TTak* k = w.Branch(tkKabel, a, b);
  TSheet* second = w.AddSheet();
  BeginUndoSession(w.undo, uaEditKardonObject, "Samenvoegen", *w.net, nullptr, nullptr);
  AddObjectToUndoSession(w.undo, 0, *w.net, a, nullptr);
  AddObjectToUndoSession(w.undo, 0, *w.net, k, nullptr);
  TKnooppuntPresentatie* added = AddNodePresentation(a, second, 5, 5);
  TTakPresentatie* kp = AddBranchPresentation(k, second);
  kp->FirstKnooppuntPresentatie = added;

  w.Undo();
  EXPECT_EQ(a->Presentaties.size(), 1u);
  EXPECT_EQ(k->Presentaties.size(), 1u);
  w.Redo();
  ASSERT_EQ(a->Presentaties.size(), 2u);
  EXPECT_EQ(a->Presentaties[1], added);
  ASSERT_EQ(k->Presentaties.size(), 2u);
  EXPECT_EQ(static_cast<TTakPresentatie*>(k->Presentaties[1])->FirstKnooppuntPresentatie, added);
  EXPECT_EQ(added->X, 5);
  w.Undo();
  w.Redo();
  EXPECT_EQ(a->Presentaties[1], added);
}

TEST(UndoSessions, DeletedPresentationsComeBackAndSelectTheirOwners) {
  Window w;
  TKnooppunt* a = w.Node();
  TKnooppunt* b = w.Node();
  BeginUndoSession(w.undo, uaVerwijderPresentatie, "Verwijderen", *w.net, nullptr, nullptr);
  for (TKnooppunt* n : {a, b}) {
    AddObjectToUndoSession(w.undo, 0, *w.net, n->Presentaties[0], n);
    n->Presentaties[0]->Deleted = true;
  }
  EXPECT_TRUE(w.Undo());
  EXPECT_FALSE(a->Presentaties[0]->Deleted);
  EXPECT_TRUE(a->Selected);
  EXPECT_TRUE(b->Selected);
  a->Selected = b->Selected = false;
  w.Redo();
  EXPECT_TRUE(a->Presentaties[0]->Deleted);
  EXPECT_FALSE(a->Selected);
}

TEST(UndoSessions, WhatCountsAsAChangeOfTheCalculation) {
  struct Case {
    const char* what;
    TUndoAction action;
    bool changed;
  };
  for (const Case& c : {Case{"text edited", uaEditKardonObject, true}, Case{"text created", uaNieuwObject, false},
                        Case{"layout", uaEditPresentatie, false}}) {
    SCOPED_TRACE(c.what);
    Window w;
    TTekst* t = w.Text();
    TUndoRef focus = c.action == uaEditPresentatie ? TUndoRef(t->Presentaties[0]) : TUndoRef(t);
    BeginUndoSession(w.undo, c.action, "x", *w.net, focus, c.action == uaEditPresentatie ? TUndoRef(t) : nullptr);
    EXPECT_EQ(w.Undo(), c.changed);
  }
}

TEST(UndoSessions, APresentationRecordLeavesPickAndFlagDirectionAlone) {
  Window w;
  TKnooppunt* n = w.Node();
  auto* e = static_cast<TElementPresentatie*>(w.Element(ekBelasting, n)->Presentaties[0]);
  e->Picked = true;
  e->Kleur = 1;
  BeginUndoSession(w.undo, uaEditPickedPresentatie, "Bewerken kleur", *w.net, nullptr, nullptr);
  ASSERT_EQ(w.undo[0]->UndoObjects.size(), 1u);
  e->Kleur = 2;
  e->VlagOmgekeerd = true;
  e->X = 40;
  EXPECT_FALSE(w.Undo());
  EXPECT_EQ(e->Kleur, 1u);
  EXPECT_EQ(e->X, 0);
  EXPECT_TRUE(e->VlagOmgekeerd);
  EXPECT_TRUE(e->Picked);
}

// The taps a load flow moved, recorded in one session: of transformers and of three-winding
// transformers alike, and undone together.
TEST(UndoSessions, TapsTheLoadFlowMovedComeBackForEveryTransformerKind) {
  Window w;
  TKnooppunt* a = w.Node();
  TKnooppunt* b = w.Node();
  TKnooppunt* c = w.Node();
  auto* trafo = static_cast<TTrafo*>(w.Branch(tkTrafo, a, b));
  TDwTrafo* three = w.ThreeWinding(a, b, c);
  auto* unmoved = static_cast<TTrafo*>(w.Branch(tkTrafo, b, c));
  trafo->Resultaten.Include(bLF);
  trafo->LFResult = new TLFTakResult();
  trafo->LFResult->OudeTrapstand = {0, 3};
  trafo->LFResult->NieuweTrapstand = {0, 5};
  three->Resultaten.Include(bLF);
  three->LFResult = new TLFDwTrafoResult();
  three->LFResult->OudeTrapstand = {0, -1};
  three->LFResult->NieuweTrapstand = {0, 2};
  unmoved->Resultaten.Include(bLF);
  unmoved->LFResult = new TLFTakResult();
  unmoved->LFResult->OudeTrapstand = unmoved->LFResult->NieuweTrapstand = {0, 1};
  trafo->Trapstand = 3;
  three->Trapstand_u = -1;
  BeginUndoSession(w.undo, uaTrafoRegelingen, "Trapstanden", *w.net, nullptr, nullptr);
  EXPECT_EQ(w.undo[0]->UndoObjects.size(), 2u);
  trafo->Trapstand = 5;
  three->Trapstand_u = 2;
  EXPECT_TRUE(w.Undo());
  EXPECT_EQ(trafo->Trapstand, 3);
  EXPECT_EQ(three->Trapstand_u, -1);
  EXPECT_TRUE(w.Redo());
  EXPECT_EQ(trafo->Trapstand, 5);
  EXPECT_EQ(three->Trapstand_u, 2);
}

TEST(UndoSessions, AnObjectOfTheWrongKindIsRefused) {
  Window w;
  TKnooppunt* n = w.Node();
  EXPECT_THROW(BeginUndoSession(w.undo, uaEditSheet, "Bewerken", *w.net, n, nullptr), std::bad_cast);
  EXPECT_THROW(AddObjectToUndoSession(w.undo, 3, *w.net, n, nullptr), std::out_of_range);
}

}  // namespace
}  // namespace undo_test
}  // namespace wexa
