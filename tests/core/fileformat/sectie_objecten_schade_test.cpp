// Damaged and hostile records of the branch, element and secondary sections: each opens
// as far as it is sound, with one message per dropped object that names it and the reason,
// and the sound objects around it stay as they were.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {
namespace {

// A small sound network: low-voltage nodes A, B, C and a 10 kV node M, a link A-B, a cable
// B-C, a transformer M-A, a source at M, a load at A, a house connection at B and a fuse in
// the cable's first end; every object on sheet 1.
struct TSmallNetwork {
  TNetworkHolder holder;
  TNetwerk& net = *holder;
  TSheet* sheet = nullptr;

  TKnooppunt* Node(const std::string& name, double unom) {
    TKnooppunt* n = CreateNode(&net);
    n->Naam = name;
    n->Unom = unom;
    AddNodePresentation(n, sheet, 100 * n->Nr, 100);
    net.KnoopLijst.push_back(n);
    return n;
  }
  template <class B>
  B* Branch(B* b, const std::string& name) {
    b->Naam = name;
    net.TakLijst.push_back(b);
    b->FirstKnoop->FirstTakken.push_back(b);
    b->SecKnoop->SecTakken.push_back(b);
    TTakPresentatie* p = AddBranchPresentation(b, sheet);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->FirstKnoop->Presentaties[0]);
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->SecKnoop->Presentaties[0]);
    p->FirstHoeken.push_back(new THoekPunt{20, 0});
    p->SecHoeken.push_back(new THoekPunt{40, 0});
    return b;
  }
  template <class E>
  E* Element(E* e, const std::string& name) {
    e->Naam = name;
    e->Knooppunt->ElementLijst.push_back(e);
    AddElementPresentation(e, sheet)->KnooppuntPresentatie =
        static_cast<TKnooppuntPresentatie*>(e->Knooppunt->Presentaties[0]);
    return e;
  }

  TSmallNetwork() {
    sheet = CreateSheet(&net);
    sheet->Naam = "Blad";
    net.SheetLijst.push_back(sheet);
    TKnooppunt* a = Node("A", 0.4);
    TKnooppunt* b = Node("B", 0.4);
    TKnooppunt* c = Node("C", 0.4);
    TKnooppunt* m = Node("M", 10);
    Branch(CreateLink(&net, a, b), "L1");
    TKabel* cable = Branch(CreateCable(&net, b, c), "K1");
    TKabeldeel* part = AddCablePart(cable, false);
    part->Lengte = 100;
    part->Kabeltype->Naam = "4x95Al";
    TTrafo* t = Branch(CreateTransformer(&net, m, a), "T1");
    t->TrafoType->Naam = "Trafo 250";
    t->TrafoType->Snom = 0.25;
    t->TrafoType->Uk = 4;
    t->TrafoType->Pk = 3.2;
    t->TrafoType->Tapnom = 3;
    t->TrafoType->Tapmin = 1;
    t->TrafoType->Tapmax = 5;
    t->Trapstand = 3;
    Element(CreateSource(m), "Net");
    TBelasting* load = Element(CreateLoad(a), "Last");
    load->Pa = 0.01;
    TAansluiting* home = Element(CreateHouseConnection(b), "Huis");
    home->Lengte = 10;
    home->Kabeltype->Naam = "4x10Cu";
    home->Stroomtype->Naam = "Relais";
    TSmeltVeiligheid* fuse = CreateFuse(&net, cable, 1);
    fuse->Naam = "Z1";
    fuse->SmeltveiligheidType->Naam = "gG 100";
    fuse->SmeltveiligheidType->Unom = 0.4;
    fuse->SmeltveiligheidType->Inom = 100;
    net.SecundairLijst.push_back(fuse);
    AddSecondaryPresentation(fuse, sheet)->KardonObjectPresentatie = cable->Presentaties[0];
  }
};

// The lines of the small network's file.
std::vector<std::string> SmallNetworkLines() {
  TSmallNetwork small;
  TStringList lines;
  lines.SetText(BuildNetworkTextW7_15(small.net));
  return lines.Lines();
}

// The lines of the small network's file that the cases change.
constexpr const char* LinkLine = "#1 1 0 1 2 'L1' 1 1 1 1 1 1 1 1 1 1 '' '' 0 1 1 1 1 1 1 1 1 1 1 0 10000 1000 ";
constexpr const char* CableLine =
    "#1 1 0 2 3 'K1' 1 1 1 1 1 1 1 1 1 1 '' '' 0.025 0 0 0 1000 0 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 1 1 1 1 1 1 "
    "1 1 '' '' '' '' 1 1 0 ";
constexpr const char* CablePartLine = "#2 100 '4x95Al' 1 1 0 '' 0 0 0 0 0 0 ";
constexpr const char* TransformerLine =
    "#1 1 0 4 1 'T1' 1 1 1 1 1 1 1 1 1 1 '' '' 0 'Trafo 250' 0 0 0 3 0 0 2  0 0.4 0 0 0 0 1 -100 0.4 100 0.4 1 1 ";
constexpr const char* SourceLine = "#1 4 1 0 'Net' 1 1 1 0 '' 10 10 10 1000 0 0 1 ";
constexpr const char* LoadLine = "#1 1 1 0 'Last' 1 1 1 1 '' 0.01 0 0 0 0 0 0 0 0 0 0 0 0 0 0 '' 0 0 1 ";
constexpr const char* HomeLine =
    "#1 2 1 0 'Huis' 1 1 1 1 '' 1 1 2 3 10 '4x10Cu' '' 0 1 0 0 1 '' 'Relais' 0 0 '' 0 0 0 0 '' '' '' 1 0 0 0 0 0 0 ";
constexpr const char* FuseLine = "#1 1 0 'Z1'       K1 1 1 'gG 100' ";
constexpr const char* ElementPresentation = "#9 1 0 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0  0 0  0 0  0 ";
constexpr const char* SecondaryPresentation =
    "#9 1 0 0 $00000000 1 1 0  $00000000 10 'Arial' 0 0 0 0 0  0 0  ";
constexpr const char* FuseTypeLine =
    "#2 '' 0.4 100 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";

// One change to the file: the line equal to Line is replaced by Lines (removed when there
// are none), or with After set the lines are put behind it.
struct TLineEdit {
  std::string Line;
  std::vector<std::string> Lines;
  bool After = false;
};

// The objects a network holds, in list order: branches, elements per node, secondary objects.
std::string Summary(const TNetwerk& net) {
  std::string s;
  for (const TTak* b : net.TakLijst) s += b->Naam + " ";
  s += "|";
  for (const TKnooppunt* n : net.KnoopLijst)
    for (const TElement* e : n->ElementLijst) s += " " + n->Naam + ":" + e->Naam;
  s += " |";
  for (const TSecundair* x : net.SecundairLijst) s += " " + x->Naam;
  return s;
}

constexpr const char* SoundSummary = "L1 K1 T1 | A:Last B:Huis M:Net | Z1";

struct TDamageCase {
  const char* Name;
  std::vector<TLineEdit> Edits;
  std::vector<std::string> Messages;  // exact, in order
  std::string Objects;                // Summary of the network read
};

void PrintTo(const TDamageCase& c, std::ostream* os) { *os << c.Name; }

class DamagedObjectRecords : public ::testing::TestWithParam<TDamageCase> {};

TEST_P(DamagedObjectRecords, OpenAsFarAsTheyAreSound) {
  TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), '.'));
  TScratchFolder dir("schade");
  std::vector<std::string> lines = SmallNetworkLines();
  for (const TLineEdit& edit : GetParam().Edits) {
    const auto at = std::find(lines.begin(), lines.end(), edit.Line);
    ASSERT_NE(at, lines.end()) << "no line " << edit.Line;
    if (edit.After) {
      lines.insert(at + 1, edit.Lines.begin(), edit.Lines.end());
    } else {
      const auto next = lines.erase(at);
      lines.insert(next, edit.Lines.begin(), edit.Lines.end());
    }
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const std::string file = dir.File("schade.wnf");
  WriteFileAtomically(file, text);

  TNetworkHolder net;
  TStringList messages;
  const int32_t result = OpenNetworkFile(*net, file, messages);
  EXPECT_THAT(messages.Lines(), ::testing::ElementsAreArray(GetParam().Messages));
  EXPECT_EQ(result, GetParam().Messages.empty() ? OpenNetworkFileRead : OpenNetworkFilePartial);
  EXPECT_EQ(Summary(*net), GetParam().Objects);
}

std::string Replaced(std::string line, const std::string& from, const std::string& to) {
  return line.replace(line.find(from), from.size(), to);
}

const TDamageCase DamageCases[] = {
    {"TheSmallNetworkItself", {}, {}, SoundSummary},
    {"LinkFailureFrequencyNoNumber",
     {{LinkLine, {Replaced(LinkLine, "'' '' 0 ", "'' '' nul ")}}},
     {"Link L1 [1]: A - B: ongeldige numerieke waarde;"},
     "K1 T1 | A:Last B:Huis M:Net | Z1"},
    {"LinkNumberTwice",
     {{LinkLine, {LinkLine, Replaced(LinkLine, "'L1'", "'L2'")}}},
     {"Link L2 [1]: A - B: dubbel nummer;"},
     SoundSummary},
    {"LinkToANodeTheFileLacks",
     {{LinkLine, {Replaced(LinkLine, "0 1 2 'L1'", "0 1 9 'L1'")}}},
     {"Link L1 [1] van A naar ?: tweede knooppunt niet toegekend; "},
     "K1 T1 | A:Last B:Huis M:Net | Z1"},
    {"LinkSwitchStateNoFlag",
     {{LinkLine, {Replaced(LinkLine, "1 1 0 10000", "1 ja 0 10000")}}},
     {"Link L1 [1]: A - B: ongeldige numerieke waarde;"},
     "K1 T1 | A:Last B:Huis M:Net | Z1"},
    {"LinkNumberTooLarge",
     {{LinkLine, {Replaced(LinkLine, "#1 1 0", "#1 2147483647 0")}}},
     {"Link L1 [2147483647] van A naar B: Nr te groot: 2147483647, maximaal 99999; "},
     "K1 T1 | A:Last B:Huis M:Net | Z1"},
    {"LinkNumberBeyond32Bits",
     {{LinkLine, {Replaced(LinkLine, "#1 1 0", "#1 99999999999 0")}}},
     {"Link L1 [0]: A - B: ongeldige numerieke waarde;"},
     "K1 T1 | A:Last B:Huis M:Net | Z1"},
    {"LinkLineOfTheTagAlone",
     {{LinkLine, {"#1"}}},
     {"Link  [0]: ? - ?: ongeldige numerieke waarde;"},
     "K1 T1 | A:Last B:Huis M:Net | Z1"},
    // The fuse in the cable's end loses its carrier with the cable.
    {"CableGeoPointWithoutY",
     {{CableLine, {"#7 5.5 52.25  6.5 "}, true}},
     {"Kabel K1 [1]: B - C: ongeldige numerieke waarde;", "Smeltveiligheid Z1 [1]: object niet toegekend; "},
     "L1 T1 | A:Last B:Huis M:Net |"},
    {"CableWithTwoParts",
     {{CablePartLine, {"#2 50 '4x150Al' "}, true}},
     {"Kabel K1 [1] van B naar C: meerdere kabeldelen; ", "Smeltveiligheid Z1 [1]: object niet toegekend; "},
     "L1 T1 | A:Last B:Huis M:Net |"},
    {"CableLoadBehaviourOutOfRange",
     {{CablePartLine, {"#21 50 1 0.001 0 0 0 0 0 0 0 0 0 0 0 7 0 0 "}, true}},
     {"Kabel K1 [1]: B - C: ongeldige numerieke waarde;", "Smeltveiligheid Z1 [1]: object niet toegekend; "},
     "L1 T1 | A:Last B:Huis M:Net |"},
    {"SecondSourceAtANode",
     {{SourceLine, {SourceLine, ElementPresentation, Replaced(SourceLine, "#1 4 1 0 'Net'", "#1 4 2 0 'Net 2'")}}},
     {"Netvoeding Net 2 [4.2] aan M: reeds spanningsregelende element(en) aan knooppunt; "},
     SoundSummary},
    {"LoadSubNumberTwice",
     {{LoadLine, {LoadLine, ElementPresentation, Replaced(LoadLine, "'Last'", "'Last 2'")}}},
     {"Belasting A.Last 2 [1.1]: dubbel nummer;"},
     SoundSummary},
    {"LoadBehaviourOutOfRange",
     {{LoadLine, {Replaced(LoadLine, "0 0 0 '' 0 0 1 ", "3 0 0 '' 0 0 1 ")}}},
     {"Belasting A.Last [1.1]: ongeldige numerieke waarde;"},
     "L1 K1 T1 | B:Huis M:Net | Z1"},
    {"LoadSwitchNoFlag",
     {{LoadLine, {Replaced(LoadLine, "'' 0 0 1 ", "'' 0 0 open ")}}},
     {"Belasting A.Last [1.1]: ongeldige numerieke waarde;"},
     "L1 K1 T1 | B:Huis M:Net | Z1"},
    {"HouseRouteWithoutPoints",
     {{HomeLine, {"#7 "}, true}},
     {"Aansluiting B.Huis [2.1]: ongeldige numerieke waarde;"},
     "L1 K1 T1 | A:Last M:Net | Z1"},
    {"HouseLoadLineThatEndsEarly",
     {{HomeLine, {"#11 0.001 "}, true}},
     {"Aansluiting B.Huis [2.1]: ongeldige numerieke waarde;"},
     "L1 K1 T1 | A:Last M:Net | Z1"},
    {"HouseEnergyRegimeOutOfRange",
     {{HomeLine, {"#25 9 60 "}, true}},
     {"Aansluiting B.Huis [2.1]: ongeldige numerieke waarde;"},
     "L1 K1 T1 | A:Last M:Net | Z1"},
    {"FuseOnACarrierTheFileLacks",
     {{FuseLine, {Replaced(FuseLine, "K1", "K9")}}},
     {"Smeltveiligheid Z1 [1]: object niet toegekend; "},
     "L1 K1 T1 | A:Last B:Huis M:Net |"},
    {"FuseOnATextCode",
     {{FuseLine, {Replaced(FuseLine, "      K1", "      X1")}}},
     {"Smeltveiligheid Z1 [1]: object niet toegekend; "},
     "L1 K1 T1 | A:Last B:Huis M:Net |"},
    {"FuseOnANode",
     {{FuseLine, {Replaced(FuseLine, "      K1 1", "      N1 0")}}},
     {"Smeltveiligheid Z1 [1] in knooppunt A: in foutief objectsoort; "},
     "L1 K1 T1 | A:Last B:Huis M:Net |"},
    {"FuseAtAThirdCableEnd",
     {{FuseLine, {Replaced(FuseLine, "K1 1", "K1 3")}}},
     {"Smeltveiligheid Z1 [1] in kabel K1: Zijde te groot: 3, maximaal 2; "},
     "L1 K1 T1 | A:Last B:Huis M:Net |"},
    {"CableOfNoParallelCables",
     {{CablePartLine, {Replaced(CablePartLine, "'4x95Al' 1 1 0", "'4x95Al' 0 1 0")}}},
     {"Kabel K1 [1]: B - C: ongeldige numerieke waarde;", "Smeltveiligheid Z1 [1]: object niet toegekend; "},
     "L1 T1 | A:Last B:Huis M:Net |"},
    {"CableRatingChoiceOutOfRange",
     {{CablePartLine, {Replaced(CablePartLine, "'4x95Al' 1 1 0", "'4x95Al' 1 1 9")}}},
     {"Kabel K1 [1]: B - C: ongeldige numerieke waarde;", "Smeltveiligheid Z1 [1]: object niet toegekend; "},
     "L1 T1 | A:Last B:Huis M:Net |"},
    {"FuseTypeRecordThatEndsEarly",
     {{FuseTypeLine, {"#2 '' 0.4 100 "}}},
     {"Smeltveiligheid Z1 [1] in kabel K1 [1]: B - C aan zijde 1: ongeldige numerieke waarde;"},
     "L1 K1 T1 | A:Last B:Huis M:Net |"},
    // The fuse section comes first, so the fuse keeps the field.
    {"BreakerInTheFieldOfTheFuse",
     {{SecondaryPresentation,
       {"[]", "[CIRCUIT BREAKER]", "#1 1 0 'S1'       K1 1 1 'VS' 0 '' 0 '' 0 ", SecondaryPresentation},
       true}},
     {"Vermogenschakelaar S1 [1] in kabel K1 [1]: B - C aan zijde 1: reeds beveiliging in veld; "},
     SoundSummary},
    {"TwoLoadSwitchesInOneField",
     {{SecondaryPresentation,
       {"[]", "[LOAD SWITCH]", "#1 1 0 'LS1'       K1 2 1 '' ", "#1 2 0 'LS2'       K1 2 1 '' "},
       true}},
     {"Lastschakelaar LS2 [2] in kabel K1 [1]: B - C aan zijde 2: reeds schakelaar in veld; "},
     "L1 K1 T1 | A:Last B:Huis M:Net | Z1 LS1"},
    // On a node any number of measuring fields may sit.
    {"TwoMeasuringFieldsAtOneCableEnd",
     {{"[FUSE]",
       {"[MEASURE FIELD]", "#1 1 0 'M1'       K1 1 1 1 '' 0 '' 0 '' ", "#1 2 0 'M2'       K1 1 1 1 '' 0 '' 0 '' ",
        "#1 3 0 'M3'       N2 0 1 1 '' 0 '' 0 '' ", "#1 4 0 'M4'       N2 0 1 1 '' 0 '' 0 '' ", "[]", "[FUSE]"}}},
     {"Meetveld M2 [2] in kabel K1 [1]: B - C aan zijde 1: reeds meetveld in veld; "},
     "L1 K1 T1 | A:Last B:Huis M:Net | M1 M3 M4 Z1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedObjectRecords, ::testing::ValuesIn(DamageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Opens the lines; the messages go to messages.
void OpenLines(const std::vector<std::string>& lines, const std::string& name, TNetwerk& net, TStringList& messages,
               int32_t& result) {
  TScratchFolder dir(name);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const std::string file = dir.File(name + ".wnf");
  WriteFileAtomically(file, text);
  result = OpenNetworkFile(net, file, messages);
}

// Records that end where the records of an older writer end (before the switch states and
// the further values) open without a message, with what a new object has for those values.
TEST(OlderWriterRecords, OpenSwitchedInWithTheValuesOfNewObjects) {
  TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), '.'));
  std::vector<std::string> lines = SmallNetworkLines();
  const std::pair<std::string, std::string> older[] = {
      {LinkLine, "#1 1 0 1 2 'L1' 1 1 1 1 1 1 1 1 1 1 '' '' 0 1 1 1 1 1 1 1 1 "},
      {CableLine, Replaced(CableLine, "'' '' '' '' 1 1 0 ", "'' '' '' '' ")},
      {CablePartLine, "#2 100 '4x95Al' "},
      {TransformerLine, Replaced(TransformerLine, "100 0.4 1 1 ", "100 0.4 ")},
      {SourceLine, Replaced(SourceLine, "0 0 1 ", "0 0 ")},
      {LoadLine, Replaced(LoadLine, "'' 0 0 1 ", "'' 0 0 ")},
      {HomeLine, Replaced(HomeLine, "0 0 0 0 '' '' '' 1 0 0 0 0 0 0 ", "0 0 ")},
  };
  for (const auto& [from, to] : older) *std::find(lines.begin(), lines.end(), from) = to;
  TNetworkHolder net;
  TStringList messages;
  int32_t result = -1;
  OpenLines(lines, "ouder", *net, messages, result);
  EXPECT_EQ(result, OpenNetworkFileRead) << messages.Text();
  EXPECT_EQ(Summary(*net), SoundSummary);
  for (const TTak* b : net->TakLijst) EXPECT_TRUE(b->FirstClosed && b->SecClosed && b->_FirstClosed) << b->Naam;
  for (const TKnooppunt* n : net->KnoopLijst)
    for (const TElement* e : n->ElementLijst) EXPECT_TRUE(e->Closed && e->_Closed) << e->Naam;
  const auto& link = dynamic_cast<const TLink&>(*net->TakLijst.at(0));
  EXPECT_FALSE(link.Beperkt);
  EXPECT_EQ(link.Inom, 10000);
  const TKabeldeel& part = *dynamic_cast<const TKabel&>(*net->TakLijst.at(1)).Kabeldelen.at(0);
  EXPECT_EQ(part.Parallel, 1);
  EXPECT_EQ(part.Rf, 1.0);
  const auto& home = dynamic_cast<const TAansluiting&>(*net->KnoopLijst.at(1)->ElementLijst.at(0));
  EXPECT_EQ(home.GX, 0);
  EXPECT_EQ(home.Woonplaats, "");
}

// The cable type of a part is the library's when the library knows its name; a type the
// library does not know keeps the impedance it was saved with.
TEST(CablePartTypes, TakeTheLibrarysImpedanceAndKeepTheirOwnWithoutIt) {
  TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), '.'));
  for (const bool inLibrary : {true, false}) {
    SCOPED_TRACE(inLibrary ? "in the library" : "not in the library");
    auto* library = new TKabeltype();
    library->Naam = "4x95Al";
    library->Unom = 0.4;
    library->R = 0.32;
    library->X = 0.075;
    if (inLibrary) CableTypes.push_back(library);
    struct TRemove {
      TKabeltype* type;
      ~TRemove() {
        std::erase(CableTypes, type);
        delete type;
      }
    } remove{library};
    TSmallNetwork small;
    TKabeltype& own = *dynamic_cast<TKabel&>(*small.net.TakLijst.at(1)).Kabeldelen.at(0)->Kabeltype;
    own.R = 0.5;
    own.X = 0.1;
    own.R0 = 2;
    TStringList lines;
    lines.SetText(BuildNetworkTextW7_15(small.net));
    TNetworkHolder net;
    TStringList messages;
    int32_t result = -1;
    OpenLines(lines.Lines(), "kabeltype", *net, messages, result);
    EXPECT_EQ(result, OpenNetworkFileRead) << messages.Text();
    const TKabeltype& read = *dynamic_cast<const TKabel&>(*net->TakLijst.at(1)).Kabeldelen.at(0)->Kabeltype;
    EXPECT_EQ(read.R, inLibrary ? 0.32 : 0.5);
    EXPECT_EQ(read.X, inLibrary ? 0.075 : 0.1);
    EXPECT_EQ(read.R0, inLibrary ? 0.0 : 2.0);
  }
}

}  // namespace
}  // namespace wexa::fileformat_test
