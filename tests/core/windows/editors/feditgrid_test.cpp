// The edit grid's logic: the tables of the selection, the spreadsheet operations, and OK,
// which checks every cell first and then writes back only what the user changed.
#include "core/windows/editors/feditgrid.h"

#include <cmath>

#include "core/attributes/attributen.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "editorsopzet.h"
#include "fuzz/editgridinvoer.h"
#include "testpaths.h"
#include "platform/clock.h"
#include "platform/vertaal.h"

namespace wexa::editors_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int32_t Tab(const char* caption) {
  const auto& s = EditGridSoorten();
  for (size_t i = 0; i < s.size(); ++i)
    if (std::string(s[i].Caption) == caption) return static_cast<int32_t>(i);
  ADD_FAILURE() << caption;
  return 0;
}

// Finds a column by the Roepnummer of its attribute, so the tests don't depend on the order of the
// columns. Entries in Kolommen can be null and are skipped. A number that isn't found fails the
// test and returns 0.
int32_t Kolom(const TEditGridBlad& blad, int32_t nummer) {
  for (size_t k = 0; k < blad.Kolommen.size(); ++k)
    if (blad.Kolommen[k] && blad.Kolommen[k]->Roepnummer == nummer) return static_cast<int32_t>(k);
  ADD_FAILURE() << nummer;
  return 0;
}

// Each test fills grid from the selection with VulEditGrid, overwrites texts through Cel and then
// calls OK. After a refusal, fout tells which tab, row and column was to blame.
class EditGrid : public EditorsTest {
 protected:
  TEditGridBlad& Blad(const char* caption) { return grid.Bladen.at(static_cast<size_t>(Tab(caption))); }
  // Gives the text itself by reference, so assigning to it stands for typing in the cell. It
  // changes only the text: the row's Gewijzigd mark is not set here, and OK has to find the edit
  // without it. A row that doesn't exist throws through at().
  std::string& Cel(const char* caption, int32_t rij, int32_t nummer) {
    TEditGridBlad& b = Blad(caption);
    return b.Rijen.at(static_cast<size_t>(rij)).Cellen.at(static_cast<size_t>(Kolom(b, nummer)));
  }
  // The undo session has to be open before EditGridOK runs, because that receives the undo list.
  // The session is opened even when OK then refuses, so a refusal leaves a session without
  // objects.
  bool OK(TNetwerk& net, const TSheet* sheet) {
    BeginUndoSession(undo, uaEditKardonObject, "Bewerken individueel", net, nullptr, nullptr);
    return EditGridOK(grid, net, sheet, undo, fout);
  }
  // Counts the objects kept in the front undo session, which is how the tests see how many objects
  // OK treated as changed.
  size_t Snapshots() const { return undo.empty() ? 0 : undo.front()->UndoObjects.size(); }

  TEditGridGegevens grid;
  TCelPlaats fout;
};

// A table of plain text columns for the operations that only move texts.
TEditGridBlad Tekstblad(const std::vector<std::vector<std::string>>& rijen) {
  // Static because the columns keep a pointer to this description, and the returned table outlives
  // the call.
  static const TAttribuutBeschrijving tekst = MaakAttribuutBeschrijving(102, "Naam", AttrTekst, 25, 0, "", bGeen, {});
  TEditGridBlad b;
  // The first row sets the number of columns, so the input needs at least one row and rows of
  // equal width.
  b.Kolommen.assign(rijen.front().size(), &tekst);
  b.Koppen.assign(rijen.front().size(), "Naam");
  for (const auto& r : rijen) {
    TEditGridRij rij;
    rij.Cellen = r;
    // Vulling gets the same texts as Cellen, so a new row starts with no difference between the
    // two.
    rij.Vulling = r;
    rij.NietBeschikbaar.assign(r.size(), false);
    b.Rijen.push_back(rij);
  }
  return b;
}

std::vector<std::string> Kolomwaarden(const TEditGridBlad& b, size_t k) {
  std::vector<std::string> uit;
  for (const TEditGridRij& r : b.Rijen) uit.push_back(r.Cellen.at(k));
  return uit;
}

TEST_F(EditGrid, UntouchedOKOnTheExamplesChangesNothingButTheSelection) {
  for (const char* naam : {"lv-example.wnf", "mv-example.wnf"}) {
    SCOPED_TRACE(naam);
    TNetworkHolder net;
    OpenVoorbeeld(*net, naam);
    TSheet* blad = EersteBlad(*net);
    SelectAllOnSheet(*net, blad);
    VulEditGrid(*catalogus, *net, blad, grid);
    int32_t rijen = 0;
    for (const TEditGridBlad& b : grid.Bladen) rijen += static_cast<int32_t>(b.Rijen.size());
    // Guards against a pass on an empty grid, where the comparisons below would prove nothing.
    ASSERT_GT(rijen, 10);
    // The state is taken twice: as a record of the objects in memory and as the text of a saved
    // file. A change that shows in only one of them is still caught.
    const auto voor = fileformat_test::RecordNetwork(*net);
    const std::string bestand = Bewaard(*net, "voor.wnf");
    ASSERT_TRUE(OK(*net, blad)) << fout.Blad << " " << fout.Rij << " " << fout.Kolom;
    EXPECT_THAT(Verschillen(voor, *net), IsEmpty());
    EXPECT_EQ(Bewaard(*net, "na.wnf"), bestand);
    EXPECT_EQ(Snapshots(), 0u);
    // An OK without edits deselects the rows' objects, since only changed objects stay selected.
    for (const TEditGridBlad& b : grid.Bladen)
      for (const TEditGridRij& r : b.Rijen) EXPECT_FALSE(r.Object->Selected);
  }
}

TEST_F(EditGrid, TheRoundTripNetworkStaysAsItIsOverEveryTab) {
  fileformat_test::TObjectRoundTripNetwork rond;
  TNetwerk& net = rond.t->net;
  AlsGetekend(net);
  SelectAllOnSheet(net, rond.t->sheet1);
  VulEditGrid(*catalogus, net, rond.t->sheet1, grid);
  const auto voor = fileformat_test::RecordNetwork(net);
  const std::string bestand = Bewaard(net, "voor.wnf");
  // Its names carry quotes on purpose, which the grid refuses until they are corrected.
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(net, rond.t->sheet1));
  // Only the end of the message is compared, because it starts with the name of the column that
  // was refused first.
  EXPECT_THAT(ui.Asked.back().Text, testing::EndsWith(" bevat quote(s)."));
  // A refused cell gives a real tab index here; a cancelled walk leaves -1 instead.
  EXPECT_GE(fout.Blad, 0);
  EXPECT_THAT(Verschillen(voor, net), IsEmpty());
  EXPECT_EQ(Bewaard(net, "na.wnf"), bestand);
  EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(EditGrid, ACellShownRoundedIsNotWrittenBack) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  // Has more decimals than a grid cell needs to show. Were the cell's text read back into the
  // node, the stored coordinate could lose digits, so the check after OK asks for exact equality.
  a->GX = 155000.1234;
  k.AllesGeselecteerd();
  VulEditGrid(*catalogus, k.net, k.blad, grid);
  EXPECT_EQ(Cel("Knooppunt", 0, 114), FormatFloatAuto(155000.1234));
  ASSERT_TRUE(OK(k.net, k.blad));
  EXPECT_EQ(a->GX, 155000.1234);
  EXPECT_FALSE(a->Selected);
  EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(EditGrid, EditedCellsAreWrittenByTheirRules) {
  // Freezes the date at 45000, so that a stamped Revision can be told from an untouched one.
  // ReleaseClock at the end gives the real clock back to later tests.
  SetFixedClock(45000);
  TKleinNet k;
  TKnooppunt* ls = k.Knoop("LS", 0.4);
  TKnooppunt* ms = k.Knoop("MS", 10);
  TKnooppunt* ms2 = k.Knoop("MS2", 10);
  auto* bron = k.Element<TNetvoeding>(ls, ekNetvoeding);
  auto* bron10 = k.Element<TNetvoeding>(ms, ekNetvoeding);
  auto* kabel = k.Tak<TKabel>(tkKabel, ms, ms2);
  // One open phase makes the switch state mixed, so writing "in" has something to change and must
  // close all three phases.
  kabel->First_s_L1 = false;
  auto* st = k.Tak<TSpecialTrafo>(tkSpecialTrafo, ms, ls);
  // The limits are upside down on purpose: -3 must be accepted because it lies between -5 and 5,
  // whichever of the two is called the minimum.
  st->SpecialTrafoType->Tapmin = 5;
  st->SpecialTrafoType->Tapmax = -5;
  k.AllesGeselecteerd();
  VulEditGrid(*catalogus, k.net, k.blad, grid);
  // On a 0.4 kV node the volts are phase to neutral: 230 x 1.732 / 1000 = 0.3984, stored as 0.398
  // kV. On the 10 kV node in the next line they are phase to phase, so 9000 becomes 9.0 kV.
  Cel("Netvoeding", 0, 161) = "230";
  Cel("Netvoeding", 1, 161) = "9000";
  Cel("Netvoeding", 1, 106) = "Net A";
  Cel("Kabel", 0, 106) = Vertaal("in");
  Cel("Kabel", 0, 111) = Vertaal("i/u");
  Cel("Speciale transformator", 0, 141) = "-3";
  // Row 2 is MS2, the third node made. The decimal comma must be read as 0.5.
  Cel("Knooppunt", 2, 112) = "0,5";
  ASSERT_TRUE(OK(k.net, k.blad)) << fout.Blad << " " << fout.Kolom;
  EXPECT_EQ(bron->Umin, 0.398);
  EXPECT_EQ(bron10->Umin, 9.0);
  EXPECT_EQ(bron10->Naam, "Net A");
  EXPECT_EQ(bron10->Revision, 45000);
  EXPECT_EQ(bron->Revision, 0);  // a number changed, not the name
  EXPECT_TRUE(kabel->First_s_L1 && kabel->First_s_L2 && kabel->First_s_L3);
  // The one cell for the tap position sets all three fields, not just the first.
  EXPECT_EQ(st->Trapstand, -3);
  EXPECT_EQ(st->Trapstand_b, -3);
  EXPECT_EQ(st->Trapstand_c, -3);
  EXPECT_EQ(ms2->G, 0.5);
  // Exactly the changed objects end selected, and one snapshot each.
  EXPECT_TRUE(bron->Selected && bron10->Selected && kabel->Selected && st->Selected && ms2->Selected);
  EXPECT_FALSE(ls->Selected || ms->Selected);
  // Five objects were edited. The second source had two cells changed but still counts once.
  EXPECT_EQ(Snapshots(), 5u);
  // One undo gives everything back.
  TUndoList redo;
  UndoLastSession(undo, 0, k.net, k.blad, 0, redo);
  EXPECT_EQ(bron->Umin, 0.4);
  EXPECT_EQ(st->Trapstand_c, 0);
  EXPECT_FALSE(kabel->First_s_L1);
  ReleaseClock();
}

TEST_F(EditGrid, ABadCellBlocksOKAndNothingIsWritten) {
  struct TGeval {
    const char* tab;
    int32_t rij, nummer;
    const char* tekst;
  };
  // Voltages are compared after conversion to kV: 220 V becomes 220 x 1.732 / 1000 = 0.381, under
  // the Umin of 0.4, and 100 V becomes 0.173, under half the node's 0.4.
  const TGeval gevallen[] = {
      {"Knooppunt", 0, 112, "abc"},    // not a number
      {"Knooppunt", 0, 112, "-"},      // a lone sign
      {"Knooppunt", 0, 112, ""},       // empty
      {"Knooppunt", 0, 112, "11"},     // above 10
      {"Knooppunt", 0, 103, "twaalf tekens"},  // longer than the column
      {"Knooppunt", 0, 102, "Kast 'A'"},       // a quote in a name
      {"Knooppunt", 0, 102, "Mof Łódź"},       // a character the file's code page lacks
      {"Netvoeding", 0, 162, "220"},   // Umax below the row's Umin (231 V)
      {"Netvoeding", 0, 161, "100"},   // below half the node voltage
      {"Speciale transformator", 0, 141, "6"},  // outside the type's taps
      {"Kabel", 0, 161, "0,5"},        // shorter than 1 m
      {"Kabel", 0, 161, "5000000"},    // longer than the cable dialog's 1,000,000 m
      {"Kabel", 0, 161, "1e300"},
      {"Knooppunt", 0, 114, "1e300"},  // beyond the node dialog's coordinates
      {"Knooppunt", 0, 115, "-100000001"},
      {"Netvoeding", 0, 149, "1e300"},  // beyond the source dialog's 10^8 MVA
      {"Netvoeding", 0, 149, "-1"},
      {"Kabel", 0, 106, "In"},         // the switch words are exact
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(std::string(g.tab) + " " + g.tekst);
    TKleinNet k;
    TKnooppunt* ls = k.Knoop("LS", 0.4);
    TKnooppunt* ms = k.Knoop("MS", 10);
    k.Element<TNetvoeding>(ls, ekNetvoeding);
    auto* kabel = k.Tak<TKabel>(tkKabel, ms, k.Knoop("MS2", 10));
    // A valid length of 100 m, so that the cable is refused only in the cases that overwrite its
    // cells.
    AddCablePart(kabel, false)->Lengte = 100;
    auto* st = k.Tak<TSpecialTrafo>(tkSpecialTrafo, ms, ls);
    st->SpecialTrafoType->Tapmin = -5;
    st->SpecialTrafoType->Tapmax = 5;
    k.AllesGeselecteerd();
    VulEditGrid(*catalogus, k.net, k.blad, grid);
    Cel("Knooppunt", 0, 102) = "Nieuw";  // an edit before the bad cell, never written
    // In the cases for the node's name this replaces "Nieuw" in the same cell; in the others that
    // valid edit stays and must not reach the network either.
    Cel(g.tab, g.rij, g.nummer) = g.tekst;
    // Taken after the cells were edited, since edits live in the grid alone until OK writes them.
    const auto voor = fileformat_test::RecordNetwork(k.net);
    // Only what a save would change (an apostrophe, a character the code page lacks) is said:
    // the cell shows the rest.
    const std::string melding = std::string(g.tekst).find('\'') != std::string::npos ? "Naam bevat quote(s)."
                                : std::string(g.tekst).starts_with("Mof")
                                    ? "Naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren."
                                    : "";
    // True for both cases with a message, so also for the character outside the code page, not
    // just for a quote.
    const bool quote = !melding.empty();
    if (quote) ui.AnswerMessage(mrCancel);
    // Counted just before OK, so the difference afterwards is exactly what OK itself asked: one
    // message or none.
    const size_t gevraagd = ui.Asked.size();
    EXPECT_FALSE(OK(k.net, k.blad));
    ASSERT_EQ(ui.Asked.size(), gevraagd + (quote ? 1 : 0));
    if (quote) EXPECT_EQ(ui.Asked.back().Text, melding);
    EXPECT_EQ(fout.Blad, Tab(g.tab));
    EXPECT_EQ(fout.Kolom, Kolom(Blad(g.tab), g.nummer));
    EXPECT_EQ(fout.Rij, g.rij);
    EXPECT_THAT(Verschillen(voor, k.net), IsEmpty());
    // A refusal leaves the selection as it was, unlike a successful OK, which deselects unchanged
    // objects.
    EXPECT_TRUE(ls->Selected);
    EXPECT_EQ(Snapshots(), 0u);
    undo.clear();
  }
}

// Pastes as the edit grid's fuzz target makes them, into the low-voltage example with
// everything on its first sheet selected: 1e300 as the first cable's length and as the first
// node's X. OK refuses the cell, as the dialogs refuse the value, and nothing is written.
TEST_F(EditGrid, APasteTheDialogsWouldRefuseIsRefusedOnOK) {
  const struct {
    const char* fixture;
    const char* tab;
    int32_t nummer;
  } gevallen[] = {{"editgrid-cable-length.bin", "Kabel", 161}, {"editgrid-node-x.bin", "Knooppunt", 114}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.fixture);
    TNetworkHolder net;
    OpenVoorbeeld(*net, "lv-example.wnf");
    TSheet* blad = EersteBlad(*net);
    SelectAllOnSheet(*net, blad);
    VulEditGrid(*catalogus, *net, blad, grid);
    // The input is decoded against a grid that is already filled, so VulEditGrid has to come
    // first.
    const std::string bytes = ReadFileBytes(std::string(testpaths::FixturesDir()) + "/hostile/" + g.fixture);
    fuzzsupport::TEditGridInvoer invoer;
    ASSERT_TRUE(fuzzsupport::LeesEditGridInvoer(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), grid,
                                                invoer));
    ASSERT_EQ(invoer.Tab, static_cast<size_t>(Tab(g.tab)));
    // Pasting succeeds and the text lands in the cell as it is; checking the value is left to OK.
    ASSERT_TRUE(PlakCellen(grid.Bladen[invoer.Tab], invoer.Selectie, invoer.Klembord));
    EXPECT_EQ(Cel(g.tab, 0, g.nummer), "1e300");
    const std::string bestand = Bewaard(*net, "voor.wnf");
    EXPECT_FALSE(OK(*net, blad));
    EXPECT_EQ(fout.Blad, Tab(g.tab));
    EXPECT_EQ(fout.Rij, 0);
    EXPECT_EQ(fout.Kolom, Kolom(Blad(g.tab), g.nummer));
    EXPECT_EQ(Bewaard(*net, "na.wnf"), bestand);
    undo.clear();
  }
}

TEST_F(EditGrid, CancellingALongWalkGivesEverythingBack) {
  TKleinNet k;
  std::vector<TKnooppunt*> knopen;
  // Enough rows for OK to report progress several times, so that it can be cancelled partway.
  for (int i = 0; i < 300; ++i) knopen.push_back(k.Knoop("K" + std::to_string(i), 0.4));
  k.AllesGeselecteerd();
  VulEditGrid(*catalogus, k.net, k.blad, grid);
  for (int i = 0; i < 300; ++i) Cel("Knooppunt", i, 102) = "N" + std::to_string(i);
  ui.CancelProgressAfter(3);
  EXPECT_FALSE(OK(k.net, k.blad));
  // No cell was wrong, so the place of the error stays at -1 although OK returned false.
  EXPECT_EQ(fout.Blad, -1);
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(knopen[static_cast<size_t>(i)]->Naam, "K" + std::to_string(i));
    EXPECT_TRUE(knopen[static_cast<size_t>(i)]->Selected);
  }
  // The session opened by the OK helper is still there, but it holds no snapshots after the
  // cancel.
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(EditGrid, ColumnsAndRowsFollowTheSelectionOnTheSheet) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  TKnooppunt* b = k.Knoop("B", 0.4);
  auto* last = k.Element<TBelasting>(a, ekBelasting);
  k.AllesGeselecteerd();
  b->Presentaties.front()->Visible = false;  // selected but not seen on the sheet
  VulEditGrid(*catalogus, k.net, k.blad, grid);
  ASSERT_EQ(Blad("Knooppunt").Rijen.size(), 1u);
  EXPECT_EQ(Blad("Knooppunt").Rijen.front().Object, a);
  EXPECT_EQ(Blad("Knooppunt").Koppen.front(), Vertaal("Unom") + " [V]");
  // A 0.4 kV node is shown in phase-to-neutral volts: 400 / 1.732 = 230.9, shown as 231.
  EXPECT_EQ(Cel("Knooppunt", 0, 111), "231");
  ASSERT_EQ(Blad("Belasting").Rijen.size(), 1u);
  EXPECT_EQ(Blad("Belasting").Rijen.front().Object, last);
  // A kind without selected objects keeps its tab, with no rows in it.
  EXPECT_TRUE(Blad("Kabel").Rijen.empty());
}

TEST_F(EditGrid, PasteFillsOrFitsTheSelection) {
  TEditGridBlad b = Tekstblad({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"a", "b", "c"}});
  // A range reads left column, top row, right column, bottom row, all inclusive, so this one
  // covers 3 columns by 4 rows. The closing line break adds no row: the clipboard is a single cell
  // and fills all twelve.
  ASSERT_TRUE(PlakCellen(b, {0, 0, 2, 3}, "x\r\n"));
  for (size_t k = 0; k < 3; ++k) EXPECT_THAT(Kolomwaarden(b, k), ElementsAre("x", "x", "x", "x"));
  EXPECT_TRUE(b.Rijen[3].Gewijzigd);

  b = Tekstblad({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"a", "b", "c"}});
  // Three rows of two cells fit columns 1 to 2 and rows 1 to 3 exactly, so each text goes to its
  // own cell and row 0 stays unmarked.
  ASSERT_TRUE(PlakCellen(b, {1, 1, 2, 3}, "p\tq\r\nr\ts\r\nt\tu\r\n"));
  EXPECT_THAT(Kolomwaarden(b, 1), ElementsAre("2", "p", "r", "t"));
  EXPECT_THAT(Kolomwaarden(b, 2), ElementsAre("3", "q", "s", "u"));
  EXPECT_FALSE(b.Rijen[0].Gewijzigd);

  // A text ending in two line breaks has one more, empty, row.
  b = Tekstblad({{"1"}, {"2"}, {"3"}});
  ASSERT_TRUE(PlakCellen(b, {0, 0, 0, 1}, "z\n\n"));
  EXPECT_THAT(Kolomwaarden(b, 0), ElementsAre("z", "", "3"));

  b = Tekstblad({{"1", "2"}, {"3", "4"}});
  EXPECT_FALSE(PlakCellen(b, {0, 0, 1, 1}, ""));
  ui.AnswerMessage(mrCancel);
  // Three rows of two are offered to a selection of two by two. A block is not cut down to fit, so
  // nothing is pasted.
  EXPECT_FALSE(PlakCellen(b, {0, 0, 1, 1}, "p\tq\r\nr\ts\r\nt\tu"));
  ui.AnswerMessage(mrCancel);
  // The second line has one cell and the first has two, which is reported as not rectangular
  // rather than as a wrong size.
  EXPECT_FALSE(PlakCellen(b, {0, 0, 1, 1}, "p\tq\r\nr"));
  ASSERT_EQ(ui.Asked.size(), 2u);
  EXPECT_EQ(ui.Asked[0].Text, "De grootte van het klembord (3 rijen, 2 kolommen) komt niet overeen met uw selectie.");
  EXPECT_EQ(ui.Asked[1].Text, "Het klembord is niet rechthoekig.");
  EXPECT_THAT(Kolomwaarden(b, 0), ElementsAre("1", "3"));
}

TEST_F(EditGrid, SortOrdersOnlyTheSelectedRowsNumbersFirst) {
  TEditGridBlad b = Tekstblad({{"kop", "x"}, {"10", "r1"}, {"9", "r2"}, {"b", "r3"}, {"A", "r4"}, {"2,5", "r5"}, {"0", "z"}});
  b.Rijen[1].Gewijzigd = true;
  // Sorting needs a single column and more than one row: this range spans two columns, and the
  // next one has only one row.
  EXPECT_FALSE(KanSorteren({0, 1, 1, 5}));
  EXPECT_FALSE(KanSorteren({0, 1, 0, 1}));
  // Sorts rows 1 to 5 by column 0. Numbers go by value, so 2,5 comes before 9 and 9 before 10,
  // where a comparison of texts would put 10 before 9; the words A and b follow. The heading row
  // and the last row lie outside the range and stay put.
  SorteerRijen(b, {0, 1, 0, 5});
  EXPECT_THAT(Kolomwaarden(b, 0), ElementsAre("kop", "2,5", "9", "10", "A", "b", "0"));
  // Whole rows move, not just the cells of the sorted column: r5 still stands beside 2,5.
  EXPECT_THAT(Kolomwaarden(b, 1), ElementsAre("x", "r5", "r2", "r1", "r4", "r3", "z"));
  EXPECT_TRUE(b.Rijen[3].Gewijzigd);  // the mark moves with its row
  EXPECT_FALSE(b.Rijen[1].Gewijzigd);
}

TEST_F(EditGrid, ReplaceIsCaseSensitiveWithinTheSelection) {
  TEditGridBlad b = Tekstblad({{"Aa", "aa"}, {"ba", "xx"}});
  // Covers column 0 only. "Aa" becomes "Ab" because the capital doesn't match, and "aa" in column
  // 1 is outside the range.
  EXPECT_TRUE(VervangInCellen(b, {0, 0, 0, 1}, "a", "b"));
  EXPECT_THAT(Kolomwaarden(b, 0), ElementsAre("Ab", "bb"));
  EXPECT_THAT(Kolomwaarden(b, 1), ElementsAre("aa", "xx"));
  // The cell holds "xx", so nothing is replaced and the result is false.
  EXPECT_FALSE(VervangInCellen(b, {1, 1, 1, 1}, "a", "b"));
  EXPECT_FALSE(VervangInCellen(b, {0, 0, 1, 1}, "", "b"));
}

TEST_F(EditGrid, CopyGivesTabsAndLineBreaks) {
  TEditGridBlad b = Tekstblad({{"1", "2"}, {"3", "4"}});
  // Without a range the whole table is copied with its headings; with a range, as below, only the
  // cells are copied.
  EXPECT_EQ(KopieerCellen(b, nullptr), "Naam\tNaam\r\n1\t2\r\n3\t4\r\n");
  const TCelBereik s{1, 0, 1, 1};
  EXPECT_EQ(KopieerCellen(b, &s), "2\r\n4\r\n");
}

}  // namespace
}  // namespace wexa::editors_test
