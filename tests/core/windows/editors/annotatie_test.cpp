// The text, frame, legend and stored selection dialogs: what they refuse, how a frame's corners
// follow a new shape, how legend cells come and go, and what a selection's contents become.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/drawing/kadergeometrie.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "core/model/gedeeld.h"
#include "core/model/zoeken.h"
#include "core/windows/editors/annotatiedialogen.h"
#include "eigenmap.h"
#include "editortest.h"

namespace wexa {
namespace annotatie_test {
namespace {

using editortest::TEditorTest;

class Annotaties : public TEditorTest {
 protected:
  // A text of one line in the network, drawn.
  TTekst* Tekst(TTekstPresentatie*& p) {
    TTekst* t = CreateText(n);
    t->Tekst.Add("Station Noord");
    n->TekstLijst.push_back(t);
    p = AddTextPresentation(t, nullptr, 100, 100);
    return t;
  }
  // The dialog's name typed with an apostrophe: OK refuses it with the names' message.
  template <class D>
  void NaamMetApostrofGeweigerd(D& d) {
    d.Naam.Tekst = "Wijk 't Hof";
    ui.AnswerMessage(mrCancel);
    TOkGang ok;
    d.OkButtonClick(ok);
    EXPECT_FALSE(ok.Ok());
    EXPECT_EQ(ui.Asked.back().Text, "Naam bevat quote(s).");
  }
};

TEST_F(Annotaties, ATextWithoutLinesIsRefusedAndItsStyleIsStoredByItsIndex) {
  TTekstPresentatie* p = nullptr;
  TTekst* t = Tekst(p);
  TTekstDialoog d;
  d.SetUp(*t, p, *n);
  d.FormShow();
  EXPECT_TRUE(d.Tabs.PresentatieTab);
  d.Stijl.Kies(d.Stijl.IndexVanTekst("Vet Onderstreept"));
  TOkGang ok;
  d.OkButtonClick(ok);
  EXPECT_TRUE(ok.Ok());
  EXPECT_EQ(p->TekstStijl, 5);
  EXPECT_EQ(t->Tekst.Count(), 1);
  // All lines removed: the check refuses, nothing is written.
  d.SetUp(*t, p, *n);
  d.FormShow();
  d.Tekst.clear();
  ui.AnswerMessage(mrCancel);
  TOkGang leeg;
  d.OkButtonClick(leeg);
  EXPECT_FALSE(leeg.Ok());
  EXPECT_EQ(t->Tekst.Count(), 1);
  EXPECT_EQ(t->Tekst[0], "Station Noord");
}

// A font, a frame's name and a picture's file name are stored between apostrophes, every
// apostrophe in them written as "_": a font or a frame's name typed with one is refused as a
// node's name with one is, and a picture in a folder whose name holds one, which the next
// opening would not find, is refused at the choice and at OK with the reason. The others are
// taken.
TEST_F(Annotaties, AFontANameOrAPictureWithAnApostropheIsRefused) {
  TTekstPresentatie* p = nullptr;
  TTekst* t = Tekst(p);
  TTekstDialoog tekst;
  const auto lettertype = [&](const std::string& naam) {
    tekst.SetUp(*t, p, *n);
    tekst.FormShow();
    tekst.Lettertype.Tekst = naam;
    TOkGang ok;
    tekst.OkButtonClick(ok);
    return ok.Ok();
  };
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(lettertype("Ar'ial"));
  EXPECT_EQ(ui.Asked.back().Text, "Lettertype bevat quote(s).");
  EXPECT_EQ(p->Lettertype, "Arial");
  EXPECT_TRUE(lettertype("Verdana"));
  EXPECT_EQ(p->Lettertype, "Verdana");

  TKader* k = CreateFrame(n);
  n->KaderLijst.push_back(k);
  TKaderPresentatie* kp = AddFramePresentation(k, nullptr);
  kp->Soort = ksAfbeelding;
  SetFramePoint(*kp, 100, 100);
  TKaderDialoog kader;
  kader.Setup(*k, kp, *n);
  kader.FormShow();
  NaamMetApostrofGeweigerd(kader);
  EXPECT_EQ(k->Naam, "");
  kader.Naam.Tekst = "Wijk Hof";
  const std::string waarom = "Afbeelding bevat quote(s); het netwerkbestand bewaart een apostrof in een bestandsnaam";
  ui.AnswerOpenFile(true, {"/tmp/Kaart 't Hof/foto.jpg"});
  ui.AnswerMessage(mrCancel);
  kader.SpeedButton1Click();
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
  EXPECT_EQ(ui.Asked.back().Text.rfind(waarom, 0), 0u) << ui.Asked.back().Text;
  EXPECT_EQ(kader.Afbeelding.Tekst, "");
  kader.Afbeelding.Tekst = "/tmp/Kaart 't Hof/foto.jpg";
  ui.AnswerMessage(mrCancel);
  TOkGang ok;
  kader.OkButtonClick(ok);
  EXPECT_FALSE(ok.Ok());
  EXPECT_EQ(ui.Asked.back().Text.rfind(waarom, 0), 0u);
  EXPECT_EQ(k->Afbeelding, "");
  ui.AnswerOpenFile(true, {"/tmp/Kaart Hof/foto.jpg"});
  kader.SpeedButton1Click();
  TOkGang goed;
  kader.OkButtonClick(goed);
  EXPECT_TRUE(goed.Ok());
  EXPECT_EQ(k->Afbeelding, "/tmp/Kaart Hof/foto.jpg");
  EXPECT_EQ(k->Naam, "Wijk Hof");
}

TEST_F(Annotaties, AFramesCornersFollowItsNewShape) {
  TKader* k = CreateFrame(n);
  k->Naam = "Wijk";
  n->KaderLijst.push_back(k);
  TKaderPresentatie* p = AddFramePresentation(k, nullptr);
  p->Soort = ksRechtHoek;
  SetFrameRectangle(*p, 1000, 1000, 1200, 1100);
  TKaderDialoog d;
  const auto wordt = [&](const char* soort) {
    d.Setup(*k, p, *n);
    d.FormShow();
    d.Soort.Kies(d.Soort.IndexVanTekst(soort));
    TOkGang ok;
    d.OkButtonClick(ok);
    return ok.Ok();
  };
  // Rectangle to picture: one point at the centre, on the grid.
  ASSERT_TRUE(wordt("afbeelding"));
  EXPECT_FALSE(d.GeografieTab);  // no geo points, no page
  ASSERT_EQ(p->Hoeken.size(), 1u);
  EXPECT_EQ(p->Hoeken[0]->X, SnapToDrawingGrid(1100));
  EXPECT_EQ(p->Hoeken[0]->Y, SnapToDrawingGrid(1050));
  // Picture (no extent) to polygon: four corners at least 200 wide and high.
  ASSERT_TRUE(wordt("polygoon"));
  ASSERT_EQ(p->Hoeken.size(), 4u);
  TRect r;
  GetFrameBounds(k, *p, r);
  EXPECT_GE(r.Right - r.Left, 200);
  EXPECT_GE(r.Bottom - r.Top, 200);
  // A polygon of other corners to an ellipse: the four corners of its bounding rectangle.
  p->Hoeken[2]->X += 300;
  GetFrameBounds(k, *p, r);
  ASSERT_TRUE(wordt("ellips"));
  EXPECT_EQ(p->Soort, ksEllips);
  TRect na;
  GetFrameBounds(k, *p, na);
  EXPECT_EQ(na.Right - na.Left, SnapToDrawingGrid(r.Right) - SnapToDrawingGrid(r.Left));
}

TEST_F(Annotaties, LegendCellsComeAndGoWithTheirText) {
  TLegenda* l = CreateLegend(n);
  l->Rijen = 2;
  l->Kolommen = 5;
  n->LegendaLijst.push_back(l);
  TLegendaPresentatie* p = AddLegendPresentation(l, nullptr, 0, 0, 500, 200);
  TLegendaCel* vijf = AddLegendCell(l);
  vijf->Rij = 1;
  vijf->Kolom = 5;
  vijf->Tekst.Add("Vijf");
  const test::TEigenMap eigen("legenda");
  const std::filesystem::path& map = eigen.Path();
  const std::string bmp = (map / "kast.bmp").string(), png = (map / "kast.png").string();
  std::ofstream(bmp, std::ios::binary) << std::string("BM") + std::string(60, '\0');
  std::ofstream(png, std::ios::binary) << "\x89PNG\r\n\x1A\n";
  TLegendaDialoog d;
  d.Setup(*l, p, *n);
  d.FormShow();
  ASSERT_EQ(d.Cellen.size(), 2u);
  EXPECT_EQ(d.Cellen[0][4], "Vijf");
  // Typing into an empty cell makes one with the current text size.
  d.SelectCell(0, 1);
  d.CelTekstGrootte.Typ("14");
  d.CellValidate(0, 1, "Kabel\r\n\r\nTrafo\r\n\r\n");
  TLegendaCel* c = FindLegendCell(d.W.Edit, 2, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->TekstGrootte, 14);
  ASSERT_EQ(c->Tekst.Count(), 3);  // empty lines at the end dropped, between kept
  EXPECT_EQ(c->Tekst[1], "");
  // A bitmap's path shows its picture; another picture file stays text only.
  d.CellValidate(1, 1, bmp);
  ASSERT_NE(FindLegendCell(d.W.Edit, 2, 2), nullptr);
  EXPECT_NE(FindLegendCell(d.W.Edit, 2, 2)->Picture, nullptr);
  d.CellValidate(2, 1, png);
  EXPECT_EQ(FindLegendCell(d.W.Edit, 2, 3)->Picture, nullptr);
  // Clearing a cell removes it.
  d.CellValidate(2, 1, "");
  EXPECT_EQ(FindLegendCell(d.W.Edit, 2, 3), nullptr);
  // Fewer columns hide the cells beyond them but keep them.
  d.Kolommen.Typ("3");
  d.FillCellGrid();
  EXPECT_EQ(d.Cellen[0].size(), 3u);
  TOkGang ok;
  d.OkButtonClick(ok);
  ASSERT_TRUE(ok.Ok());
  EXPECT_EQ(l->Kolommen, 3);
  EXPECT_NE(FindLegendCell(l, 1, 5), nullptr);
  EXPECT_NE(FindLegendCell(l, 2, 2), nullptr);
}

TEST_F(Annotaties, ASelectionsContentsFollowTheChoice) {
  TKnooppunt* c = Knoop("C", 0.4);
  TKnooppunt* weg = Knoop("Weg", 0.4);
  weg->Presentaties[0]->Deleted = true;
  TSelectie elk, dit;
  elk.KardonObjecten = {b, c};
  dit.KardonObjecten = {c};
  struct Geval {
    int32_t keuze;
    bool alleBladen;
    std::vector<TKardonObject*> wordt;
  } const gevallen[] = {
      {0, false, {a, weg, b}},  // unchanged, deleted members kept
      {1, true, {a, b, c}},     // members alive, then the selected not yet in it
      {2, false, {c}},
      {3, false, {a, b}},       // only what is selected on this sheet goes
      {3, true, {a}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.keuze);
    TSelectie s;
    s.Naam = "Wijk";
    s.KardonObjecten = {a, weg, b};
    TSelectieDialoog d;
    d.Setup(s, elk, dit, false);
    d.FormShow();
    EXPECT_EQ(d.Inhoud.Index, 0);
    d.AlleBladen.Aan = g.alleBladen;
    d.Inhoud.Index = g.keuze;
    d.RadioButtonClick();
    TOkGang ok;
    d.OkButtonClick(ok);
    EXPECT_TRUE(ok.Ok());
    EXPECT_EQ(s.KardonObjecten, g.wordt);
  }
  // Dragging keeps the listed order (deleted members dropped); another choice forgets it.
  TSelectie s;
  s.KardonObjecten = {a, weg, b};
  TSelectieDialoog d;
  d.Setup(s, elk, dit, false);
  d.FormShow();
  d.Sleep(0, 1);
  EXPECT_TRUE(d.Dragged);
  d.Naam.Tekst = "Wijk";
  TOkGang ok;
  d.OkButtonClick(ok);
  EXPECT_EQ(s.KardonObjecten, (std::vector<TKardonObject*>{b, a}));
  d.FormShow();
  d.Sleep(0, 1);
  d.RadioButtonClick();
  EXPECT_FALSE(d.Dragged);
  // A new one with nothing selected is empty; without a name it is refused.
  TSelectie nieuw;
  TSelectie niets;
  d.Setup(nieuw, niets, niets, true);
  d.FormShow();
  EXPECT_EQ(d.Inhoud.Index, 1);
  EXPECT_TRUE(d.Items.empty());
  ui.AnswerMessage(mrCancel);
  TOkGang zonderNaam;
  d.OkButtonClick(zonderNaam);
  EXPECT_FALSE(zonderNaam.Ok());
  EXPECT_EQ(ui.Asked.back().Text, "Naam niet ingevuld!");
  // A name is stored between apostrophes: one with an apostrophe is refused as a node's is.
  NaamMetApostrofGeweigerd(d);
  EXPECT_EQ(nieuw.Naam, "");
  EXPECT_EQ(d.Naam.MaxLengte, 20);
}

}  // namespace
}  // namespace annotatie_test
}  // namespace wexa
