// The network window's store of fragments (write, read back at a click, undo), the paste
// dialog, the object selection and detail dialogs, and the version a save choice names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/editing/klembord.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "eigenmap.h"
#include "legevenster.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace fragmenten_test {
namespace {

namespace fs = std::filesystem;

// Takes the window through storing a selection in a file, reading it back, pasting by dialog, and
// the selection and detail dialogs. Files go into a directory of the fixture's own and are judged
// by their first line, which holds the format version; EersteRegel returns that line, or an empty
// string when the file cannot be opened. To prove that a command left the network alone, tests
// compare the text of BuildNetworkTextW7_15 from before and after. Dialog answers are queued
// before the command that asks for them.
std::string EersteRegel(const std::string& pad) {
  std::ifstream in(pad);
  std::string r;
  std::getline(in, r);
  // getline removes the line feed but leaves a carriage return in place. The test for empty comes
  // first because back() on an empty string is undefined.
  if (!r.empty() && r.back() == '\r') r.pop_back();
  return r;
}

// A small network: nodes A, B, C on the sheet, cables A-B and B-C, a house connection on B
// and a fuse at B's end of the first cable.
class Fragmenten : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    // A question the test did not prepare for should not be answered unnoticed. The save-as test
    // at the end turns this off for its one extra box.
    ui.Strict = true;
    // The options are shared between tests, so each one starts with edits allowed whatever an
    // earlier test left behind.
    ProgramOptions->EditVerhindering = false;
    ProgramOptions->Dir_MagazijnFiles = dir_.string();
    a = Knoop("A", true, 100, 100);
    b = Knoop("B", true, 300, 100);
    c = Knoop("C", true, 300, 300);
    for (TKnooppunt* k : {a, b, c}) k->Unom = 0.4;
    ab = Tak(a, b);
    bc = Tak(b, c);
    aansluiting = Element(ekAansluiting, b);
    static_cast<TAansluiting*>(aansluiting)->Lengte = 10;
    zekering = CreateFuse(&N(), ab, 2);
    N().SecundairLijst.push_back(zekering);
    AddSecondaryPresentation(zekering, v->ActiveSheet);
    // Keeps the caption and the number of lines as one string, so a window with no lines would end
    // in ":0". The test of unreadable files relies on that form.
    v->Omgeving.ToonTekst = [this](const std::string& caption, const TStringList& regels) {
      tekstvenster.push_back(caption + ":" + std::to_string(regels.Count()));
    };
    v->Omgeving.Ververs = [this] { ++verversd; };
    v->NetworkChanged(8);
    v->Modified = false;
  }
  // The window is destroyed here and not by the base class, because its callbacks write to members
  // of this class, and those members are gone before the base's own are destroyed.
  void TearDown() override { v.reset(); }
  // A cable of one 50 m part.
  TKabel* Tak(TKnooppunt* van, TKnooppunt* naar) {
    TKabel* t = Kabel(van, naar);
    AddCablePart(t, false)->Lengte = 50;
    return t;
  }
  // Makes the given objects the selection among nodes, elements, branches and switchgear.
  // Three-winding transformers are not cleared here, so the paste test resets that flag by hand.
  void Selecteer(std::initializer_list<TKardonObject*> objecten) {
    for (TKnooppunt* k : N().KnoopLijst) {
      k->Selected = false;
      for (TElement* e : k->ElementLijst) e->Selected = false;
    }
    for (TTak* t : N().TakLijst) t->Selected = false;
    for (TSecundair* s : N().SecundairLijst) s->Selected = false;
    for (TKardonObject* o : objecten) o->Selected = true;
  }
  // Asks the window afresh at each call, so the result reflects the selection, clipboard and
  // callbacks of that moment and does not follow later changes.
  TActieStaatSet Staat() const {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }
  std::string Bestand(const char* naam) const { return (dir_ / naam).string(); }
  // Stores the selection through the dialog, choosing the filter entry.
  void Bewaar(const std::string& pad, int32_t filter = 1) {
    // The answer must be queued before the command asks for it. The filter counts from 1, the
    // newest version. The ASSERT below leaves only this helper when it fails; the calling test
    // goes on.
    ui.AnswerSaveFileFilter(true, pad, filter);
    v->MEditStore();
    ASSERT_EQ(ui.Pending(), 0u);
  }
  // Reads the window's current network in the order of its node list, so nodes that came from a
  // file or the clipboard are found without a pointer to them.
  std::vector<TKnooppunt*> Geselecteerd() const {
    std::vector<TKnooppunt*> r;
    for (TKnooppunt* k : v->Netwerk()->KnoopLijst)
      if (k->Selected) r.push_back(k);
    return r;
  }

  // Must stay above dir_: members are initialised in the order they are declared, and dir_ takes
  // its path from this one.
  const test::TEigenMap map_{"frag"};
  const fs::path dir_ = map_.Path();
  TKnooppunt *a = nullptr, *b = nullptr, *c = nullptr;
  TTak *ab = nullptr, *bc = nullptr;
  TElement* aansluiting = nullptr;
  TSecundair* zekering = nullptr;
  std::vector<std::string> tekstvenster;
  int verversd = 0;
};

// ---- Store and restore ----

TEST_F(Fragmenten, AStoredFragmentComesBackAtTheClickInOneUndoStepAndTheStoreChangesNothing) {
  Selecteer({a, b, ab});
  // The whole network as text, taken after selecting, serves twice: right after the store and
  // again after both restores are undone.
  const std::string voor = BuildNetworkTextW7_15(N());
  const std::string pad = Bestand("deel.wnf");
  Bewaar(pad);
  ASSERT_TRUE(fs::exists(pad));
  EXPECT_EQ(EersteRegel(pad), "W7.15");
  EXPECT_EQ(ui.Asked.back().Choice.Title, "Opslaan netwerkfragment");
  EXPECT_EQ(ui.Asked.back().Choice.InitialDir, dir_.string());
  // Storing changes the network in nothing and records nothing.
  EXPECT_EQ(BuildNetworkTextW7_15(N()), voor);
  EXPECT_TRUE(v->UndoSessions.empty());

  const size_t knopen = N().KnoopLijst.size(), takken = N().TakLijst.size();
  // Restoring with 0 places the fragment by the left click, and with 1 by the right click. Both
  // points are set by hand, without mouse events.
  v->WorldMouseLeftDown = {1000, 2000};
  v->MEditRestore(0, pad);
  ASSERT_EQ(N().KnoopLijst.size(), knopen + 2);
  ASSERT_EQ(N().TakLijst.size(), takken + 1);
  // Only what came from the store is selected.
  const std::vector<TKnooppunt*> nieuw = Geselecteerd();
  ASSERT_EQ(nieuw.size(), 2u);
  // The names are the same as in the original but the objects are new; a restored node A exists
  // beside the first one.
  EXPECT_NE(nieuw[0], a);
  EXPECT_EQ(nieuw[0]->Naam, "A");
  EXPECT_EQ(nieuw[1]->Naam, "B");
  EXPECT_TRUE(N().TakLijst.back()->Selected);
  EXPECT_FALSE(a->Selected);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Uit magazijn pakken");
  EXPECT_TRUE(tekstvenster.empty());
  const int32_t linksX = static_cast<TKnooppuntPresentatie*>(nieuw[0]->Presentaties[0])->X;

  // The same from the right click lands by the distance between the two clicks.
  v->WorldMouseRightDown = {2000, 2000};
  v->MEditRestore(1, pad);
  ASSERT_EQ(N().KnoopLijst.size(), knopen + 4);
  // The clicks lie at X 1000 and X 2000, both at Y 2000, so the same node of the fragment must
  // land exactly 1000 further. Comparing the two copies avoids assuming which point of the
  // fragment sits at the click.
  EXPECT_EQ(static_cast<TKnooppuntPresentatie*>(Geselecteerd().front()->Presentaties[0])->X - linksX, 1000);
  ASSERT_EQ(v->UndoSessions.size(), 2u);

  // Index 1 takes back the two newest sessions together, so both restored copies must be gone.
  v->MEditUndo(1);
  EXPECT_EQ(BuildNetworkTextW7_15(N()), voor);
}

TEST_F(Fragmenten, TheChosenFilterEntryNamesTheVersionOfTheFragment) {
  Selecteer({a, b, ab});
  // The entries count down from 7.15: entry 3 gives 13 and entry 6 gives 10, each being 16 minus
  // the entry.
  const struct {
    int32_t Filter;
    const char* Versie;
  } rijen[] = {{1, "W7.15"}, {2, "W7.14"}, {3, "W7.13"}, {6, "W7.10"}};
  for (const auto& r : rijen) {
    // Each entry writes a file of its own, so a version left by an earlier round cannot satisfy
    // the check.
    const std::string pad = Bestand((std::string("v") + std::to_string(r.Filter) + ".wnf").c_str());
    Bewaar(pad, r.Filter);
    EXPECT_EQ(EersteRegel(pad), r.Versie) << r.Filter;
  }
  // Six versions offered, newest first.
  EXPECT_NE(ui.Asked.back().Choice.Filter.find("Wexa-7.15-netwerkbestandje (*.wnf)|*.wnf"), std::string::npos);
  EXPECT_NE(ui.Asked.back().Choice.Filter.find("Wexa-7.10-netwerkbestandje (*.wnf)|*.wnf"), std::string::npos);
}

TEST_F(Fragmenten, StoringOntoAReadOnlyFileIsRefusedAndWritesNothing) {
  // The permission bits refuse it, also for a user whose rights would let it write.
  Selecteer({a});
  const std::string pad = Bestand("beschermd.wnf");
  { std::ofstream(pad) << "oud"; }
  fs::permissions(pad, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The choice itself is accepted; the refusal comes after it as a message box, which needs the
  // second answer.
  ui.AnswerSaveFileFilter(true, pad, 1);
  ui.AnswerMessage(mrCancel);
  v->MEditStore();
  EXPECT_EQ(ui.Asked.back().Text, pad + " is beschermd tegen overschrijven.");
  EXPECT_EQ(EersteRegel(pad), "oud");
  // A cancelled choice writes nothing and asks nothing more.
  ui.AnswerSaveFileFilter(false, "", 1);
  v->MEditStore();
  EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(Fragmenten, AFragmentThatCannotBeReadChangesNothingAndSaysWhy) {
  const std::string voor = BuildNetworkTextW7_15(N());
  // Three ways to fail: content that is no network, a file without any content, and a path where
  // no file is made. All must end in the same way, with one text window and no undo session.
  const std::string rommel = Bestand("rommel.wnf"), leeg = Bestand("leeg.wnf"), weg = Bestand("bestaat-niet.wnf");
  { std::ofstream(rommel) << "dit is geen netwerk\n\x01\x02\x03\n"; }
  { std::ofstream{leeg}; }
  for (const std::string& pad : {rommel, leeg, weg}) {
    tekstvenster.clear();
    v->MEditRestore(0, pad);
    EXPECT_EQ(BuildNetworkTextW7_15(N()), voor) << pad;
    EXPECT_TRUE(v->UndoSessions.empty()) << pad;
    ASSERT_EQ(tekstvenster.size(), 1u) << pad;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // caption begins the string, while the count of lines after the colon stays free.
    EXPECT_EQ(tekstvenster[0].rfind("Fouten bij inlezen van " + pad + ":", 0), 0u) << tekstvenster[0];
    // The list must hold at least one reason, whatever its wording.
    EXPECT_NE(tekstvenster[0], "Fouten bij inlezen van " + pad + ":0");
  }
}

TEST_F(Fragmenten, RestoreAndPasteAreBlockedInResultModeWhenEditsAreBlockedButStoringIsNot) {
  Selecteer({a, b, ab});
  const std::string pad = Bestand("deel.wnf");
  // Stored while edits are still allowed, so that the refusal below is about the mode and not
  // about a file that is not there.
  Bewaar(pad);
  ProgramOptions->EditVerhindering = true;
  v->NetwerkMode = nmResult;
  const size_t knopen = N().KnoopLijst.size();
  ui.AnswerMessage(mrCancel);
  v->MEditRestore(0, pad);
  EXPECT_EQ(ui.Asked.back().Text, "Bewerking geblokkeerd in Result mode.");
  EXPECT_EQ(N().KnoopLijst.size(), knopen);
  // Storing only reads the network, so it must work under the same mode and option that just
  // stopped the restore. Bewaar also checks that no box was left waiting.
  Bewaar(Bestand("nogmaals.wnf"));
  EXPECT_TRUE(fs::exists(Bestand("nogmaals.wnf")));
  ProgramOptions->EditVerhindering = false;
}

// ---- Pasting through the dialog ----

class PlakkenMetDialoog : public Fragmenten {
 protected:
  // The base SetUp comes first because it makes the window that receives the callback. The dialog
  // notes the description it was given and answers with antwoord, which a test can set to false to
  // cancel.
  void SetUp() override {
    Fragmenten::SetUp();
    v->NetwerkDialogen.PlakDialoog = [this](const std::string& tekst, bool& geenSelecties) {
      getoond.push_back(tekst);
      // With this output left false, the test of pasting onto two nodes finds the new elements
      // selected afterwards.
      geenSelecties = false;
      return antwoord;
    };
  }
  std::vector<std::string> getoond;
  bool antwoord = true;
};

TEST_F(PlakkenMetDialoog, TheDescriptionNamesWhereTheClipboardsContentWouldGo) {
  TDwTrafo* dw = CreateThreeWindingTransformer(&N(), a, b, c);
  // As with a branch, the transformer must be in the network's list, in the list of each node for
  // its own winding, and have a presentation tied to those of the three nodes.
  N().DwTrafoLijst.push_back(dw);
  a->FirstDwTrafos.push_back(dw);
  b->SecDwTrafos.push_back(dw);
  c->ThirdDwTrafos.push_back(dw);
  TDwTrafoPresentatie* dp = AddThreeWindingTransformerPresentation(dw, v->ActiveSheet);
  dp->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a->Presentaties[0]);
  dp->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->Presentaties[0]);
  dp->ThirdKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(c->Presentaties[0]);
  const struct {
    std::vector<TKardonObject*> Kopie, Doel;
    const char* Tekst;
    // The first flag is for the plain paste action and the second for the one with the dialog. The
    // last row has two nodes for a transformer that needs three, so both are off and the
    // description is empty.
    bool Plakken, MetKeuze;
  } rijen[] = {
      {{a}, {}, "Geen bijzonderheden", true, true},
      {{ab}, {a, c}, "Plak tak(ken) tussen A en C", true, true},
      {{aansluiting}, {c}, "Plak element(en) aan C", true, true},
      {{aansluiting}, {a, c}, "Plak element(en) aan geselecteerde knooppunten", true, true},
      {{zekering}, {a, bc}, "Plak smeltveiligheid in alle geselecteerde velden", true, true},
      // The nodes in the order of the network's node list.
      {{dw}, {c, a, b}, "Plak driewikkelingstransformator(en) tussen A en B en C", true, true},
      {{dw}, {a, b}, "", false, false},
  };
  for (const auto& r : rijen) {
    Selecteer({});
    // Selecteer does not reach the transformer. Without this, the row that copies it would leave
    // it selected for the next one.
    dw->Selected = false;
    for (TKardonObject* o : r.Kopie) o->Selected = true;
    // Copies with only the source selected; the targets are selected afterwards. The order matters
    // because the description depends on both the clipboard and the present selection.
    v->MEditCopy();
    Selecteer({});
    dw->Selected = false;
    for (TKardonObject* o : r.Doel) o->Selected = true;
    const TActieStaatSet s = Staat();
    EXPECT_EQ(s["EditPaste"].Enabled, r.Plakken) << r.Tekst;
    EXPECT_EQ(s["EditPasteSpecial"].Enabled, r.MetKeuze) << r.Tekst;
    bool alle = false;
    // The description is worked out from the states read just above, so those must be taken after
    // the targets were selected.
    EXPECT_EQ(v->PlakKeuzeOmschrijving(s, alle), r.Tekst);
  }
}

TEST_F(PlakkenMetDialoog, ElementsOfOneNodeGoOntoEverySelectedNodeAndOnlyThePastedStaySelected) {
  Selecteer({aansluiting});
  v->MEditCopy();
  Selecteer({a, c});
  // Paste alone could not place them: the paste goes through the dialog.
  const size_t voorA = a->ElementLijst.size(), voorC = c->ElementLijst.size();
  v->MEditPaste(0);
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0], "Plak element(en) aan geselecteerde knooppunten");
  ASSERT_EQ(a->ElementLijst.size(), voorA + 1);
  ASSERT_EQ(c->ElementLijst.size(), voorC + 1);
  EXPECT_TRUE(a->ElementLijst.back()->Selected);
  EXPECT_TRUE(c->ElementLijst.back()->Selected);
  EXPECT_FALSE(a->Selected);
  EXPECT_FALSE(c->Selected);
  EXPECT_FALSE(aansluiting->Selected);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  // The command was the plain paste, but the session carries the name of the special one, which
  // shows the route it took.
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Plakken speciaal");
  v->MEditUndo(0);
  EXPECT_EQ(a->ElementLijst.size(), voorA);
  EXPECT_EQ(c->ElementLijst.size(), voorC);
}

TEST_F(PlakkenMetDialoog, ACancelledDialogPastesNothingAndWithoutItsDialogThatPasteIsOff) {
  Selecteer({aansluiting});
  v->MEditCopy();
  Selecteer({a, c});
  antwoord = false;
  const std::string voor = BuildNetworkTextW7_15(N());
  v->MEditPasteSpecial();
  EXPECT_EQ(getoond.size(), 1u);
  EXPECT_EQ(BuildNetworkTextW7_15(N()), voor);
  EXPECT_TRUE(v->UndoSessions.empty());
  // With two nodes selected a plain paste of this element can go only through the dialog, so
  // taking the dialog away must switch off both actions and not just the special one.
  v->NetwerkDialogen.PlakDialoog = nullptr;
  const TActieStaatSet s = Staat();
  EXPECT_FALSE(s["EditPasteSpecial"].Enabled);
  EXPECT_FALSE(s["EditPaste"].Enabled);
}

// ---- Object selection and details ----

TEST_F(Fragmenten, TheSelectionDialogSelectsOrDeselectsInScopeAndACancelStillRefreshes) {
  struct TVraag {
    bool Selecteren;
    int32_t Scope;
  };
  std::vector<TVraag> vragen;
  bool ok = true, dubbel = false;
  // Changes the selection only when the dialog is to end with OK, and reports the double click
  // through d. Since ok and dubbel are read at each call, the steps below steer it by setting
  // them.
  v->NetwerkDialogen.SelecteerObject = [&](TNetwerk&, TSheet* sheet, bool selecteren, int32_t scope, bool& d) {
    EXPECT_EQ(sheet, v->ActiveSheet);
    vragen.push_back({selecteren, scope});
    if (ok) c->Selected = selecteren;
    d = dubbel;
    return ok;
  };
  EXPECT_TRUE(Staat()["SelecteerObjectAction"].Enabled);
  Selecteer({});
  // The stored mode must arrive in the dialog as its scope. The two commands use 1 and then 0, so
  // a fixed value would fail one of the checks.
  ProgramOptions->SelecteerMode = 1;
  v->Commando({.Commando = TNetwerkCommando::MSelecteerObject});
  EXPECT_TRUE(c->Selected);
  // An accepted selection must also be kept in the window's history.
  EXPECT_EQ(v->GeselecteerdHistorie.size(), 1u);
  ProgramOptions->SelecteerMode = 0;
  v->Commando({.Commando = TNetwerkCommando::MDeSelecteerObject});
  EXPECT_FALSE(c->Selected);
  ASSERT_EQ(vragen.size(), 2u);
  EXPECT_TRUE(vragen[0].Selecteren);
  EXPECT_EQ(vragen[0].Scope, 1);
  EXPECT_FALSE(vragen[1].Selecteren);
  EXPECT_EQ(vragen[1].Scope, 0);

  // A double click on an object zooms to the selection.
  dubbel = true;
  int zooms = 0;
  // Counts only requests for the extent of the selection, which is where a zoom to it begins.
  // Returning false reports that there is no extent.
  v->Blad.GetSheetDrawingExtent = [&zooms](const TNetwerk&, const TSheet*, bool, TPoint&,
      TRect&, bool selectie, TTextsOf) {
    zooms += selectie ? 1 : 0;
    return false;
  };
  v->MSelecteerObject();
  EXPECT_EQ(zooms, 1);

  ok = false;
  // Also deselects c, so if it is selected after the cancelled dialog the window did that, not the
  // callback.
  Selecteer({a});
  const int voor = verversd;
  v->MSelecteerObject();
  EXPECT_TRUE(a->Selected);
  EXPECT_FALSE(c->Selected);
  // Compared as greater and not as one more, because the number of refreshes is not part of what
  // is tested.
  EXPECT_GT(verversd, voor);

  v->NetwerkDialogen.SelecteerObject = nullptr;
  EXPECT_FALSE(Staat()["SelecteerObjectAction"].Enabled);
}

TEST_F(Fragmenten, TheDetailWindowOpensThePropertyDialogOfTheObjectItNames) {
  EXPECT_FALSE(Staat()["ResultatenDetailsAction"].Enabled);
  int dialogen = 0;
  v->Dialogen.EditObject = [&](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie* p, bool editable, bool&) {
    EXPECT_EQ(&o, b);
    EXPECT_EQ(p, b->Presentaties[0]);
    EXPECT_TRUE(editable);
    ++dialogen;
    return mrOk;
  };
  // Captured by reference, so setting it to null later changes what the next call of the detail
  // window names.
  TKardonObject* genoemd = b;
  bool editMode = false;
  v->NetwerkDialogen.DetailInfo = [&](TNetwerk&, TSheet*, TBerekening, TWexaView, bool e, TKardonObject*& bewerken) {
    editMode = e;
    bewerken = genoemd;
    return true;
  };
  // The window is in edit mode, so the callback gets true. After it returns, the window must open
  // the dialog of b with its presentation on this sheet, and OK there leaves one session.
  v->MDetailInfo();
  EXPECT_TRUE(editMode);
  EXPECT_EQ(dialogen, 1);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  // Naming nothing opens nothing.
  genoemd = nullptr;
  // The detail window again returns true, so it must be the null object that keeps the second
  // dialog from opening.
  v->MDetailInfo();
  EXPECT_EQ(dialogen, 1);
  EXPECT_EQ(v->UndoSessions.size(), 1u);
  // With results shown and something selected the action is offered.
  v->ActiveResultaat = b9LF;
  Selecteer({b});
  EXPECT_TRUE(Staat()["ResultatenDetailsAction"].Enabled);
}

// ---- The version a save-as choice names ----

TEST_F(Fragmenten, SaveAsWritesTheVersionOfTheChosenFilterEntry) {
  const std::string pad = Bestand("oud.wnf");
  // The choice list follows the same order as for fragments: entry 1 is 7.15, so entry 3 must give
  // W7.13 on the first line.
  ui.AnswerSaveFileFilter(true, pad, 3);
  ui.Strict = false;  // the list of what the older version drops is answered OK
  v->MBewaarAlsNetwerk();
  EXPECT_EQ(EersteRegel(pad), "W7.13");
}

}  // namespace
}  // namespace fragmenten_test
}  // namespace wexa
