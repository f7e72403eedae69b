// The sections of this module read from small files: header keys and free-text lines,
// stored cases, the node, sheet, growth, pattern and selection records, and the
// presentation objects with the pictures they name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/fileformat/gegevensverlies.h"
#include "core/fileformat/loadW715.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "platform/stringlist.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Reads the text as a whole file and returns the messages.
std::vector<std::string> Read(TNetwerk& net, const std::string& body, std::string_view folder = {}) {
  TStringList lines;
  // The two fixed lines in front let each test give just its sections. They count in the line
  // numbers of messages: in the pictures test below, the skipped legend line is the tenth of the
  // body and is reported as "regel 12".
  lines.SetText("W7.15\nNETWORK\n" + body);
  TStringList messages;
  bool error = false;
  ReadNetworkW7_15(lines, net, messages, error, folder);
  // Every loss is said; a picture the drawing lacks, a line passed over and a text read as a
  // save gives it back are said without being a loss of the network.
  if (error) {
    // The error flag without a message fails here, so no test can pass while data is lost in
    // silence.
    EXPECT_FALSE(messages.Empty());
  }
  // Starts true and turns false at the first message that is none of the three harmless kinds. It
  // also stays true for an empty list, which is why the check below asks for messages first.
  bool warnings = true;
  for (const std::string& m : messages.Lines())
    warnings = warnings && (m.starts_with("Afbeelding weggelaten: ") || m.find(" overgeslagen: ") != m.npos ||
                            m.find(" gelezen als ") != m.npos);
  if (!messages.Empty() && !warnings) {
    // One message outside the harmless kinds is enough to demand the error flag. The flag next to
    // harmless messages alone is not rejected here; the tests see that from the returned list.
    EXPECT_TRUE(error);
  }
  return messages.Lines();
}

TEST(HeaderSections, KeysAndFreeLines) {
  // The body mixes good lines with ones the reader passes over: a key with a blank before it, a
  // line without "=", a date that is no number. None of them may give a message, so the list must
  // be empty.
  TNetworkHolder net;
  EXPECT_THAT(Read(*net,
                   "[OPTIONS]\ncurrency=USD\n Currency=XXX\nzonder is\n[]\n"
                   "[PROPERTIES]\nDescription=a=b\nAskHistory=ja\nHistory=een\nHistory=twee\nDate=onzin\n"
                   "askhistory=true\n[]\n"
                   "[COMMENT]\n\n  ingesprongen\n* ster\n[~][geen tag]\n[HYPERLINKS]\nx\n[]\n[SHEET]\n[]\n"),
              IsEmpty());
  // The indented second Currency line does not count as the key; otherwise XXX would have replaced
  // USD.
  EXPECT_EQ(net->Valuta, "USD");
  // The line is split at its first "=", so a value may hold further ones: "Description=a=b" gives
  // "a=b".
  EXPECT_EQ(net->Eigenschappen.Omschrijving, "a=b");
  EXPECT_TRUE(net->Eigenschappen.HistorieVragen);
  // A repeated History key adds a line each time instead of replacing the one before it.
  EXPECT_EQ(net->Eigenschappen.Historie.Count(), 2);
  EXPECT_EQ(net->Eigenschappen.Datum, 0);
  // Blank lines, leading blanks and a leading asterisk survive. The prefix "[~]" keeps a text line
  // that opens with a bracket from being taken for a section header, and it is removed on reading.
  // No "[]" closes this section: the [HYPERLINKS] header ends it.
  EXPECT_THAT(net->Commentaar.Lines(), ElementsAre("", "  ingesprongen", "* ster", "[geen tag]"));
  EXPECT_THAT(net->Hyperlinks.Lines(), ElementsAre("x"));
}

TEST(HeaderSections, PropertiesOnlyWhenThereAreAny) {
  TNetworkHolder net;
  EXPECT_THAT(BuildNetworkTextW7_15(*net), ::testing::Not(HasSubstr("[PROPERTIES]")));
  // One set flag brings out the whole section, with empty or zero values for the untouched fields.
  // An empty region gets no line: Place is followed directly by Country.
  net->Eigenschappen.HistorieAltijd = true;
  EXPECT_THAT(BuildNetworkTextW7_15(*net),
              HasSubstr("[PROPERTIES]\r\nCustomer=\r\nPlace=\r\nCountry=\r\nProject=\r\nDescription=\r\nVersion=\r\n"
                        "State=\r\nBy=\r\nDate=0\r\nAskHistory=0\r\n[]\r\n"));
}

// The network's region goes into the file and comes back; only the older formats lose it.
TEST(HeaderSections, TheRegionIsSavedAndReadBack) {
  TNetworkHolder net;
  net->Eigenschappen.Regio = "Noord-Oost";
  const std::string tekst = BuildNetworkTextW7_15(*net);
  EXPECT_THAT(tekst, HasSubstr("[PROPERTIES]\r\nCustomer=\r\nPlace=\r\nRegion=Noord-Oost\r\nCountry="));
  // Reading starts from a hand-written text and not from the saved one, so a mistake made alike in
  // writer and reader cannot cancel out.
  TNetworkHolder terug;
  EXPECT_THAT(Read(*terug, "[PROPERTIES]\nRegion=Noord-Oost\n[]\n[SHEET]\n[]\n"), IsEmpty());
  EXPECT_EQ(terug->Eigenschappen.Regio, "Noord-Oost");
  TStringList huidig, ouder;
  ListDataLostInOldFormat(*net, 0, huidig);
  ListDataLostInOldFormat(*net, -1, ouder);
  // IndexOf gives -1 for a line that is not in the list. The two calls differ only in the format
  // argument, so 0 must not report the region and -1 must.
  EXPECT_EQ(huidig.IndexOf("- Regio van het netwerk"), -1);
  EXPECT_GE(ouder.IndexOf("- Regio van het netwerk"), 0);
}

TEST(CaseSection, OptionsAndTheirFlags) {
  TNetworkHolder net;
  EXPECT_THAT(Read(*net,
                   "[CASE]\nName=vooraf\nCalculation=wexa\nname=Geval 1\nCableresolution=7\nYear=2030\n"
                   "Cut_Nil_Cable=1\nCTD-curve=  C2  \n[]\n[CASE]\nCalculation=NB\nName=niet\n[]\n"
                   "[CASE]\nCalculation=SC\nFaults=x 1 0 1\nResistances=0 1 0 0 1 1\n[]\n"),
              IsEmpty());
  // Three cases are read and two are kept: the one with Calculation=NB is dropped without a
  // message, and the SC case moves up to index 1.
  ASSERT_EQ(net->Cases.size(), 2u);
  auto* wexa = dynamic_cast<TWexaCase*>(net->Cases[0]);
  ASSERT_NE(wexa, nullptr);
  // Keys are matched without regard to case and the last one wins: "name=Geval 1" replaces
  // "Name=vooraf". The value "wexa" in lower case is recognised as well.
  EXPECT_EQ(wexa->Naam, "Geval 1");
  EXPECT_EQ(wexa->Control.WandelendeAansluitingBeveiligingSet, 1);
  const TCalculationOptions& o = wexa->CalculationOptions;
  // The single Cableresolution key fills two fields, the one for AV and the one for Kortsluiting.
  EXPECT_EQ(o.AV_KabelResolutie, 7);
  EXPECT_EQ(o.Kortsluiting_KabelResolutie, 7);
  EXPECT_TRUE(o.Active[227] && o.Active[242] && o.Active[229] && o.Active[226]);
  EXPECT_TRUE(o.AV_Onderbreking_NulKabel);
  EXPECT_EQ(o.AV_ItgCurve, "C2");
  // Counting the flags over 1 to 300 proves that the four checked above are the only ones set, so
  // a key that marks an extra option makes the test fail.
  int active = 0;
  for (int i = 1; i <= 300; ++i) active += o.Active[i] ? 1 : 0;
  EXPECT_EQ(active, 4);
  auto* sc = dynamic_cast<TKRTCase*>(net->Cases[1]);
  ASSERT_NE(sc, nullptr);
  // Faults is read by position: "x 1 0 1" leaves entry 0 at its default, which is true, and sets
  // entries 1 and 3.
  EXPECT_TRUE(sc->Control.SluitingArray[0]);  // the default stays where the field is no flag
  EXPECT_TRUE(sc->Control.SluitingArray[1]);
  EXPECT_TRUE(sc->Control.SluitingArray[3]);
  EXPECT_FALSE(sc->Control.BoogweerstandArray[0]);
  EXPECT_TRUE(sc->Control.BoogweerstandArray[1]);
}

TEST(CaseSection, OnlyTheOptionsACaseGivesAreStored) {
  TNetworkHolder net;
  auto* lf = new TLF9Case();
  lf->Berekening = b9LF;
  lf->Naam = "LF";
  // A stored option consists of a value and its Active flag. The frequency has both and is
  // written; LS_Umin below gets a value without a flag and must stay out of the text.
  lf->CalculationOptions.Frequentie = 60;
  lf->CalculationOptions.Active[12] = true;
  lf->CalculationOptions.LS_Umin = 0.9;  // not given by the case
  net->Cases.push_back(lf);
  const std::string text = BuildNetworkTextW7_15(*net);
  EXPECT_THAT(text, HasSubstr("Frequency=60\r\n"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("Umin=")));
  EXPECT_THAT(text, HasSubstr("Calculation=LF\r\nName=LF\r\nDate=0\r\nYear=0\r\n"));
}

TEST(NodeSection, RecordRules) {
  TNetworkHolder net;
  const std::string name30(30, 'n');
  EXPECT_THAT(Read(*net,
                   "[SHEET]\n#1 1 '' $0 0 0 0 0 0 0 0 0 0 0\n#2   eerste\n#1 2 '  ' $0 0 0 0 0 0 0 0 0 0 0\n[]\n"
                   "[NODE]\n#1 1 0 '" +
                       name30 +
                       "' '' '' 0,4 1 '' 1 TRUE 0 300 0 0 0 1 0 0 0 x y 0\n"
                       "#3 'V1' V2\n#3 V3\n"
                       "#9 1 35 -35 1 $ff00000f 3 1 2 $0 10 'Arial' 0 0 0 0 -13 0 0 0 0 0\n"
                       "#9 5 0 0 99 $0 3 1 0 $0 10 'Arial' 0 0 0 0 0 0 0 0 0 0\n[]\n"),
              IsEmpty());
  ASSERT_EQ(net->SheetLijst.size(), 3u);  // two declared, one named only by a presentation
  // A sheet whose name is empty or just blanks is named after its number, so '' and '  ' become
  // "Blad 1" and "Blad 2".
  EXPECT_EQ(net->SheetLijst[0]->Naam, "Blad 1");
  EXPECT_EQ(net->SheetLijst[1]->Naam, "Blad 2");
  // One blank after "#2" is the separator and the rest belongs to the text: of the three blanks in
  // the file, two remain.
  EXPECT_THAT(net->SheetLijst[0]->Commentaar.Lines(), ElementsAre("  eerste"));
  EXPECT_EQ(net->SheetLijst[2]->Nr, 5);
  ASSERT_EQ(net->KnoopLijst.size(), 1u);
  const TKnooppunt& node = *net->KnoopLijst[0];
  // The name of 30 characters is cut to 25 without a message.
  EXPECT_EQ(node.Naam, std::string(25, 'n'));
  EXPECT_TRUE(node.s_N_PE);
  EXPECT_FALSE(node.s_PE_a);  // only "1" sets these switches
  // The file gives 300, which is held at 127 instead of wrapping round.
  EXPECT_EQ(node.k_H1, 127);
  EXPECT_EQ(node.GX, 0);  // unreadable coordinates give 0 and no message
  // Fields may be quoted or bare, and a second #3 line adds to the first: V1 and V2 come from one
  // line, V3 from the next.
  ASSERT_EQ(node.Velden.size(), 3u);
  EXPECT_EQ(node.Velden[2].Naam, "V3");
  const auto* p = static_cast<const TKnooppuntPresentatie*>(node.Presentaties[0]);
  // Positions snap to a grid of 20: 35 is 1.75 steps and goes to 40, and -35 goes to -40.
  EXPECT_EQ(p->X, 40);
  EXPECT_EQ(p->Y, -40);
  EXPECT_EQ(p->Symbool, ksVerticaal);
  EXPECT_EQ(p->Grootte, 4);  // a bar gets an even size
  EXPECT_EQ(p->Stijl, 2);
  EXPECT_EQ(p->UpStringsY, 0);
  EXPECT_EQ(p->UpStringsX, -13);  // label offsets are not snapped
  // The symbol number 99 in the file is out of range and falls back to the closed circle.
  EXPECT_EQ(static_cast<const TKnooppuntPresentatie*>(node.Presentaties[1])->Symbool, ksDichteCirkel);
}

TEST(SelectionSection, ThirtyMembersPerLine) {
  TNetworkHolder net;
  TSheet* sheet = CreateSheet(net.net);
  net->SheetLijst.push_back(sheet);
  TSelectie* selection = CreateStoredSelection();
  selection->Naam = "S";
  // One node more than fits on a line, so that the split shows: 30 names on the first #2 line and
  // N31 alone on the second.
  for (int i = 0; i < 31; ++i) {
    TKnooppunt* node = CreateNode(net.net);
    net->KnoopLijst.push_back(node);
    AddNodePresentation(node, sheet, 0, 0);
    selection->KardonObjecten.push_back(node);
  }
  net->SelectieLijst.push_back(selection);
  TSelectie* empty = CreateStoredSelection();
  empty->Naam = "Leeg";
  net->SelectieLijst.push_back(empty);
  const std::string text = BuildNetworkTextW7_15(*net);
  const std::size_t at = text.find("[SELECTION]");
  ASSERT_NE(at, std::string::npos);
  TStringList lines;
  // The text is cut at the section header, so lines[0] is "[SELECTION]" and the records start at
  // index 1.
  lines.SetText(text.substr(at));
  EXPECT_EQ(lines[1], "#1 'S' ");
  EXPECT_THAT(lines[2], ::testing::StartsWith("#2 N1 N2 "));
  EXPECT_EQ(lines[3], "#2 N31 ");
  // A selection without members still gets its #1 line, with no #2 line after it.
  EXPECT_EQ(lines[4], "#1 'Leeg' ");
  EXPECT_EQ(lines[5], "[]");
}

TEST(PresentationSections, PicturesAreReadOnlyAsRegularFilesBesideTheNetwork) {
  TScratchFolder dir("pictures");
  // The smallest PNG: the signature and an empty header are enough to tell the format.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x02\0\0\0", 29);
  std::ofstream(dir.File("kaart.png"), std::ios::binary) << png;
  std::ofstream(dir.File("cel.bmp"), std::ios::binary) << "BM" << std::string(60, '\0');
  std::ofstream(dir.File("tweede.bmp"), std::ios::binary) << "BM" << std::string(60, '\0');
  // A folder with the name of a bitmap: it exists on disk, so a plain test for existence would
  // accept it.
  std::filesystem::create_directory(dir.path / "map.bmp");
  TNetworkHolder net;
  EXPECT_THAT(
      Read(*net,
           "[FRAME]\n#1 1 0 'A' 1 'kaart.png'\n#1 2 0 'B' 1 'ontbreekt.png'\n#1 3 0 'C' 0 '../kaart.png'\n"
           "#1 4 0 'D' 0 '.\\kaart.png'\n#7\n#9 1 0 0 0 0 $0 100 $0 1 0 $0 10 'Arial' 0 0 0 0 0  # 0 0  20 20\n[]\n"
           "[LEGEND]\n#4 voor een cel\n#1 1 0 2 2\n#3 1 1 10\n#4 cel.bmp\n#3 1 2 10\n#4 kaart.png\n#3 2 1 10\n"
           "#4 map.bmp\n#3 2 2 10\n#4 tweede.bmp\n#3 3 1 10\n#4 cel.bmp\n#4 tweede.bmp\n#4 ontbreekt.bmp\n[]\n",
           dir.path.string()),
      // Each picture the drawing lacks is named once.
      ElementsAre("Afbeelding weggelaten: ontbreekt.png (bestand niet gevonden)",
                  "Afbeelding weggelaten: ../kaart.png (bestand niet gevonden)",
                  "[LEGEND]: regel 12 overgeslagen: #4 voor een cel",
                  "Afbeelding weggelaten: map.bmp (bestand niet gevonden)",
                  "Afbeelding weggelaten: ontbreekt.bmp (bestand niet gevonden)"));
  ASSERT_EQ(net->KaderLijst.size(), 4u);
  EXPECT_NE(net->KaderLijst[0]->Picture, nullptr);
  EXPECT_EQ(net->KaderLijst[1]->Picture, nullptr);
  // The name stays in the frame although the picture could not be loaded, so a missing file does
  // not wipe the reference.
  EXPECT_EQ(net->KaderLijst[1]->Afbeelding, "ontbreekt.png");
  EXPECT_EQ(net->KaderLijst[2]->Picture, nullptr);  // not beside the network file
  // The file says ".\kaart.png": a backslash path to the network's own folder is accepted, while
  // "../" in the frame before it is not.
  EXPECT_NE(net->KaderLijst[3]->Picture, nullptr);
  ASSERT_EQ(net->KaderLijst[3]->GeoSeriesLijst.size(), 1u);  // an empty outline is kept, and not written
  EXPECT_THAT(BuildNetworkTextW7_15(*net), ::testing::Not(HasSubstr("#7")));
  ASSERT_EQ(net->LegendaLijst.size(), 1u);
  const auto& cells = net->LegendaLijst[0]->Cellen;
  // Five #3 lines give five cells. The #4 line ahead of the first #3 has no cell to go to and is
  // reported as skipped.
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_NE(cells[0]->Picture, nullptr);
  EXPECT_EQ(cells[1]->Picture, nullptr);  // only bitmaps
  EXPECT_EQ(cells[2]->Picture, nullptr);  // a folder is no picture
  // The line that names the bitmap also stays in the cell as text.
  EXPECT_THAT(cells[0]->Tekst.Lines(), ElementsAre("cel.bmp"));
  // A later bitmap line replaces the picture; one that names no file leaves it.
  EXPECT_NE(cells[3]->Picture, nullptr);
  // The last cell names cel.bmp, tweede.bmp and a missing file, and ends with tweede.bmp. Equal
  // pointers show that two cells naming the same file share one loaded picture.
  EXPECT_EQ(cells[4]->Picture, cells[3]->Picture);
  EXPECT_NE(cells[4]->Picture, cells[0]->Picture);
}

TEST(PresentationSections, FrameCornersSnapAndLabelsStay) {
  TNetworkHolder net;
  EXPECT_THAT(Read(*net,
                   "[FRAME]\n#1 1 0 'A' 1 ''\n#9 1 0 -3 9  1 $fffffffe 50 $ff 2 1 $0 8 'Arial' 4 1 0 15 -25  "
                   "# 35 5  210 0  ## 7 7\n[]\n"),
              IsEmpty());
  const auto* p = static_cast<const TKaderPresentatie*>(net->KaderLijst.at(0)->Presentaties.at(0));
  EXPECT_EQ(p->NaamX, -3);
  EXPECT_EQ(p->StringsY, -25);
  // A single "#" opens the corner list and "##" ends it, so the pair 7 7 is not a third corner.
  ASSERT_EQ(p->Hoeken.size(), 2u);
  EXPECT_EQ(p->Hoeken[0]->X, 40);
  EXPECT_EQ(p->Hoeken[0]->Y, 0);
  // 210 lies halfway between two grid points, at 10.5 steps, and goes up to 220.
  EXPECT_EQ(p->Hoeken[1]->X, 220);
  EXPECT_EQ(p->Opvulkleur, 0xFFFFFFFEu);
}

}  // namespace
}  // namespace wexa::fileformat_test
