// The node dialog: voltage shown and read back, the earthing presets, the auxiliary couplings,
// the map links, and the conductor maps written back by the window after OK.
#include <gtest/gtest.h>

#include <string>

#include "core/editing/undo.h"
#include "core/model/options.h"
#include "core/windows/editors/knoopdialoog.h"
#include "core/windows/network/eigenschappen.h"
#include "editortest.h"
#include "platform/recordingcanvas.h"

namespace wexa {
namespace knoopdialoog_test {
namespace {

using editortest::TEditorTest;

class KnoopDialoog : public TEditorTest {
 protected:
  // Opens the dialog on the node; OK (answering the script) tells whether it wrote back.
  void Open(TKnooppunt& k, bool presentatie = true) {
    d.SetUp(k, presentatie ? static_cast<TKnooppuntPresentatie*>(k.Presentaties[0]) : nullptr, *n, true, true);
    d.FormShow();
  }
  bool Ok() {
    TOkGang ok;
    d.OkButtonClick(ok);
    d.FormHide();
    return ok.Ok();
  }
  TKnoopDialoog d;
};

TEST_F(KnoopDialoog, VoltagesShowAndStayUnlessTyped) {
  struct {
    double unom;
    const char* toont;
  } const gevallen[] = {{0.4, "231"}, {0.69, "398"}, {0.42, "242"}, {10, "10000"}};
  TKnooppunt* los = Knoop("Los", 0.4);
  for (const auto& g : gevallen) {
    los->Unom = g.unom;
    Open(*los);
    EXPECT_EQ(d.Unom.Tekst, g.toont) << g.unom;
    EXPECT_TRUE(Ok()) << g.unom;
    EXPECT_DOUBLE_EQ(los->Unom, g.unom);
  }
  // 600 V typed is a phase voltage whose line voltage lies above 1 kV.
  los->Unom = 0.4;
  Open(*los);
  EXPECT_TRUE(d.Hulpsysteem.Zichtbaar);
  d.Unom.Typ("600");
  d.UnomEditExit();
  EXPECT_FALSE(d.Hulpsysteem.Zichtbaar);
  EXPECT_EQ(d.Letters[0].Tekst, "a");
  EXPECT_EQ(d.Letters[4].Tekst, "e");
  EXPECT_TRUE(Ok());
  EXPECT_DOUBLE_EQ(los->Unom, 1.039);
  // "400" is warned about and taken as a phase voltage.
  Open(*los);
  d.Unom.Typ("400");
  ui.AnswerMessage(mrOk);
  d.UnomEditExit();
  EXPECT_EQ(ui.Asked.back().Text, "Let op: laagspanning als fasespanning invoeren.");
  // 400 V phase is 0.693 kV between phases, which the cable to A refuses.
  ui.AnswerMessage(mrCancel);
  Open(*a);
  d.Unom.Typ("0,5");
  EXPECT_FALSE(Ok());
  EXPECT_NE(ui.Asked.back().Text.find("1 V"), std::string::npos);
  EXPECT_DOUBLE_EQ(a->Unom, 0.4);
}

// A node being made comes with the last node's voltage: beside it the dialog says
// "vooringevuld" until another voltage is typed; a node of the network shows no such word.
TEST_F(KnoopDialoog, ANewNodesGivenVoltageIsMarkedAsPrefilled) {
  TKnooppunt* nieuw = CreateNode(n);
  nieuw->Unom = 10;
  AddNodePresentation(nieuw, nullptr, 0, 0);
  Open(*nieuw);
  EXPECT_EQ(d.Unom.Tekst, "10000");
  EXPECT_TRUE(d.UnomVooringevuld.Zichtbaar);
  EXPECT_EQ(d.UnomVooringevuld.Tekst, "vooringevuld");
  d.Unom.Typ("231");
  d.UnomEditExit();
  EXPECT_FALSE(d.UnomVooringevuld.Zichtbaar);
  d.Unom.Typ("10000");
  d.UnomEditExit();
  EXPECT_TRUE(d.UnomVooringevuld.Zichtbaar);
  d.FormHide();
  FreeNode(nieuw);
  Open(*a);
  EXPECT_FALSE(d.UnomVooringevuld.Zichtbaar);
}

// A bay name is stored between apostrophes: one typed with an apostrophe in it is refused as
// an apostrophe in the node's name is, and the bays stay as they were until it is gone.
TEST_F(KnoopDialoog, ABayNameWithAnApostropheIsRefused) {
  a->Velden = {TVeld{"Veld 1"}};
  Open(*a);
  EXPECT_EQ(d.Velden, "Veld 1");
  d.Velden = "Veld 1\nVeld 't Hof";
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(Ok());
  EXPECT_EQ(ui.Asked.back().Text, "Velden bevat quote(s).");
  ASSERT_EQ(a->Velden.size(), 1u);
  EXPECT_EQ(a->Velden[0].Naam, "Veld 1");
  Open(*a);
  d.Velden = "Veld 1\nVeld t Hof";
  EXPECT_TRUE(Ok());
  ASSERT_EQ(a->Velden.size(), 2u);
  EXPECT_EQ(a->Velden[1].Naam, "Veld t Hof");
}

TEST_F(KnoopDialoog, BranchesThatTieTheVoltageLockIt) {
  Open(*a);  // a cable
  EXPECT_FALSE(d.Unom.Actief);
  Open(*m);  // a transformer only
  EXPECT_TRUE(d.Unom.Actief);
}

TEST_F(KnoopDialoog, EarthingPresetsAndCouplings) {
  TOptions& o = *ProgramOptions;
  o.Wexa_DefaultKnooppuntSetNaam[1] = "TN-C";
  o.Wexa_DefaultKnooppuntS_na[1] = true;
  o.Wexa_DefaultKnooppuntSetNaam[3] = "Kast TT";
  o.Wexa_DefaultKnooppuntS_aa[3] = true;
  o.Wexa_DefaultKnooppuntRa[3] = 10;
  a->s_PE_a = true;
  a->Ra = 10;
  a->Aardingsconfiguratie = "?";
  Open(*a);
  ASSERT_EQ(d.Configuratie.Items, (std::vector<std::string>{"Eigen", "TN-C", "Kast TT"}));
  EXPECT_EQ(d.Configuratie.Index, 2);
  EXPECT_FALSE(d.s_aa.Actief);
  // "Eigen" keeps the values but frees the controls; a "kast" preset makes a vertical bar.
  d.Configuratie.Kies(0);
  d.ConfiguratieRadioGroupClick();
  EXPECT_TRUE(d.s_aa.Actief);
  d.W.EditPresentatie->Grootte = 2;
  d.Configuratie.Kies(2);
  d.ConfiguratieRadioGroupClick();
  EXPECT_EQ(d.Symbool.Index, ksVerticaal);
  EXPECT_EQ(d.W.EditPresentatie->Dikte, 4);
  EXPECT_EQ(d.W.EditPresentatie->Grootte, 4);
  // Coupling h2 to L3 after L1 leaves only L3; a line symbol of odd size becomes even.
  d.Matrix[1][0].Aan = true;
  d.MatrixCheckBoxClick(1, 0);
  d.Matrix[1][2].Aan = true;
  d.MatrixCheckBoxClick(1, 2);
  EXPECT_FALSE(d.Matrix[1][0].Aan);
  d.W.EditPresentatie->Grootte = 5;
  EXPECT_TRUE(Ok());
  EXPECT_EQ(a->Aardingsconfiguratie, "Kast TT");
  EXPECT_EQ(a->k_H2, 3);
  EXPECT_EQ(static_cast<TKnooppuntPresentatie*>(a->Presentaties[0])->Grootte, 6);
  // A name the options no longer know is offered last and keeps the controls free.
  a->Aardingsconfiguratie = "Oud";
  Open(*a);
  EXPECT_EQ(d.Configuratie.Items.back(), "Oud");
  EXPECT_EQ(d.Configuratie.Index, 3);
  EXPECT_TRUE(d.s_aa.Actief);
  o.Wexa_DefaultKnooppuntSetNaam[1].clear();
  o.Wexa_DefaultKnooppuntSetNaam[3].clear();
}

TEST_F(KnoopDialoog, MapLinksCarryThePositionAndAnEscapedName) {
  TWebAdres geopend;
  EditorPoorten().OpenWebAdres = [&](const TWebAdres& w) {
    geopend = w;
    return true;
  };
  Open(*a);
  d.GX.Typ("155000");
  d.GY.Typ("463000");
  d.Naam.Tekst = "";
  d.GoogleMapsButtonClick();
  EXPECT_EQ(geopend.Host, "maps.google.com");
  EXPECT_EQ(geopend.Pad, "/maps");
  ASSERT_EQ(geopend.Query.size(), 1u);
  EXPECT_EQ(geopend.Query[0].second, "52.155174,5.387206");
  d.Naam.Tekst = "Lamp 12 & #3+";
  d.GoogleMapsButtonClick();
  EXPECT_EQ(geopend.Query[0].second, "52.155174,5.387206 (Lamp 12 & #3+)");
  // The panorama viewer needs its host and an RD position.
  geopend = {};
  ui.AnswerMessage(mrOk);
  d.CycloramaButtonClick();
  EXPECT_TRUE(geopend.Host.empty());
  EXPECT_EQ(ui.Asked.back().Text, "Het adres van de panoramaviewer is niet ingesteld.");
}

TEST_F(KnoopDialoog, RemappedConductorsAreWrittenIntoThatCableOnlyInTheUndoSession) {
  TKabel* tweede = CreateCable(n, a, b);
  editortest::VulKabeltype(*AddCablePart(tweede, false)->Kabeltype, "Tweede");
  Verbind(tweede);
  TUndoList undo;
  BeginUndoSession(undo, uaEditKardonObject, "Bewerken", *n, a, nullptr);
  const auto editor = [&](TNetwerk&, TKardonObject&, TKardonObjectPresentatie* p, bool) {
    d.SetUp(*a, static_cast<TKnooppuntPresentatie*>(p), *n, true, false);
    d.FormShow();
    TRecordingCanvas c;
    KnooppuntConnecties().Teken(c, d.ConnectieStaat());
    // The first column is the first cable's end here: L1 meets the L1 rail at (55, 80).
    EXPECT_TRUE(KnooppuntConnecties().Wijs(55, 80));
    EXPECT_TRUE(KnooppuntConnecties().Menu(true).Aangevinkt[1]);
    KnooppuntConnecties().Kies(2);
    TOkGang ok;
    d.OkButtonClick(ok);
    d.FormHide();
    return ok.Ok() ? mrOk : mrCancel;
  };
  bool verbindingen = false;
  ASSERT_EQ(EditObjectStep(editor, *n, *a, a->Presentaties[0], true, undo, verbindingen), mrOk);
  EXPECT_EQ(kabel->First_k[1], 2);
  EXPECT_EQ(kabel->Sec_k[1], 1);
  EXPECT_EQ(tweede->First_k[1], 1);
  EXPECT_NE(FindUndoObject(undo, 0, kabel), nullptr);
  EXPECT_EQ(FindUndoObject(undo, 0, tweede), nullptr);
  EXPECT_TRUE(KnooppuntConnecties().Kabels.empty());

  // Changing a map and back leaves nothing to write.
  d.SetUp(*a, nullptr, *n, true, false);
  d.FormShow();
  TRecordingCanvas c;
  KnooppuntConnecties().Teken(c, d.ConnectieStaat());
  ASSERT_TRUE(KnooppuntConnecties().Wijs(60, 100));  // the first cable's L2
  KnooppuntConnecties().Kies(3);
  KnooppuntConnecties().Kies(2);
  d.FormHide();
  EXPECT_TRUE(KnooppuntConnecties().Kabels.empty());
  // A medium-voltage entry offers no choice.
  KnooppuntConnecties().Bouw(*a);
  KnooppuntConnecties().Teken(c, d.ConnectieStaat());
  KnooppuntConnecties().Wijs(55, 100);
  EXPECT_FALSE(KnooppuntConnecties().Menu(false).Zichtbaar);
  KnooppuntConnecties() = {};
}

}  // namespace
}  // namespace knoopdialoog_test
}  // namespace wexa
