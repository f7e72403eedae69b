// Macros run on a small network: what they print, the messages they give with their line
// numbers, and what they read back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <cmath>

#include "core/calc/aanrakingsrun.h"
#include "core/calc/kortsluiting.h"
#include "core/calc/loadflow.h"
#include "core/calc/spanningsvastheid.h"
#include "core/calc/macroberekeningen.h"
#include "core/macro/macrorun.h"
#include "core/model/calccontrol.h"
#include "core/model/complex.h"
#include "core/model/dwtrafo.h"
#include "core/model/macroinput.h"
#include "core/model/netwerkkopie.h"
#include "core/model/numhelpers.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "macrotestnet.h"
#include "platform/numtext.h"

namespace wexa {
namespace macrorun_test {
namespace {

using macro_test::RunOn;
using macro_test::TMacroNet;

// One row of the table test: a whole macro as a single string, its lines parted by \n, with what a
// run on the small network must print and report. Both lists are compared whole and in order, so
// an empty list is a check too: it says that nothing was printed or that no message came.
struct TCase {
  // Ends up in the name of the generated test, so it has to be unique within the table and made of
  // letters and digits, without spaces or dashes.
  const char* Name;
  const char* Macro;
  std::vector<std::string> Output;
  std::vector<std::string> Messages;
};

// Holds no state of its own; a row builds its network inside the test body, so a macro that
// changes attributes or stores networks cannot influence the next row.
class MacroTable : public ::testing::TestWithParam<TCase> {};

TEST_P(MacroTable, PrintsAndReports) {
  const macro_test::TProgramOptionsScope options;
  // The loop rows count on this limit of 10. WHILE and LOOP stop with n at 10, but REPEAT ends
  // with 11, because its body has run once more by the time UNTIL reports the limit. Another value
  // here changes the expected output of WhileLimit, RepeatLimit and LoopLimit.
  ProgramOptions->Macro_MaxIteraties = 10;
  TMacroNet n;
  n.Selection("S", {n.load});
  // The second call with the same name adds to the selection and does not replace it, so the load
  // is in S twice. SelectionAddsTwice depends on that: PA starts at 10 and gets 10 added two
  // times, which gives 30. In ForSelectionTwice L1 is printed twice, while K1 is passed over
  // because the loop asks for elements.
  n.Selection("S", {n.load, n.k1});
  // D1 gets no type on purpose. The row ThreeWindingRefusedByItsCheck needs a transformer that its
  // own data check turns down, so that a new SWITCHSTATE is refused while BOOL can still be set.
  TDwTrafo* d = CreateThreeWindingTransformer(n.t.net, n.mv, n.k1, n.k2);
  d->Naam = "D1";
  // The transformer has to be in the network's list as well, since the macro looks it up by name
  // in the network it runs on.
  n.t.net->DwTrafoLijst.push_back(d);
  TDwTrafoPresentatie* dp = AddThreeWindingTransformerPresentation(d, n.t.sheet);
  // The three sides are tied to the node presentations in the order MV, K1, K2, the same order as
  // the nodes given at creation. The macro may name them in another order:
  // 3WTRANSFORMER('D1:MV=K2=K1') still finds D1.
  dp->FirstKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.mv);
  dp->SecKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.k1);
  dp->ThirdKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.k2);
  const auto r = RunOn(n, GetParam().Macro);
  // Ok stays true for rows that expect messages as well: a statement that fails is reported and
  // the run goes on with what follows. In MixedKinds the failing IF skips its body and 'after' is
  // still printed.
  EXPECT_TRUE(r.Ok);
  // Macros write numbers with a point, while the output shows a decimal comma. In
  // FormatStaysNumber 3.14159:0:2 becomes 3.14 and is still a number, so adding 1 gives 4,14.
  EXPECT_EQ(r.Output, GetParam().Output);
  // A message is the error text, then the line number counted from 1, then the source of that
  // line. The texts are compared literally, so rewording a message or changing how the source line
  // is echoed breaks many rows at once.
  EXPECT_EQ(r.Messages, GetParam().Messages);
}

// The expected values follow from the net's three nodes MV, K1 and K2. In CallsKeepTheirLoops the
// outer call visits three nodes; at each it adds 1 and calls P again, and that inner call adds 3
// without going deeper, because depth is then 2. That makes 3 * (1 + 3) = 12; a loop position
// shared between the calls would give another count. After LOOP(i, 1, 3, 1) the variable is left
// at 4, the first value past the end, and a loop that never starts leaves it at its start value,
// 3.
const TCase macroCases[] = {
    // Expressions and formats.
    {"RoundHalvesToEven", "TEXT(ROUND(2.5), ' ', ROUND(3.5), ' ', TRUNC(-2.7), ' ', FLOOR(-2.7), ' ', CEIL(-2.7))",
     {"2 4 -2 -3 -2"}, {}},
    {"ModAndDiv", "TEXT(MOD(7, 3), ' ', MOD(-7, 3), ' ', DIV(-7, 2), ' ', MOD(7.5, 2))", {"1 -1 -3 1,5"}, {}},
    {"CellAndRange", "TEXT(CELL(1, 3), ' ', RANGE(1, 1, 10, 28), ' ', CELL(1, 703))", {"C1 A1:AB10 AAA1"}, {}},
    {"FormatStaysNumber", "SET(x, 3.14159:0:2)\nADD(x, 1)\nTEXT(x)", {"4,14"}, {}},
    {"FormatBecomesText", "TEXT(2:0:2, '|', 'AB':5, '|', 'AB':0:5, '|', TRUE:6)", {"2,00|   AB|AB   |  TRUE"}, {}},
    {"BadFormat", "TEXT(1:1:2:3)\nTEXT(1:-1)", {},
     {"Ongeldig format in uitvoering van regel 1: TEXT(1:1:2:3)", "Ongeldig format in uitvoering van regel 2: TEXT(1:-1)"}},
    {"TextFunctions", "TEXT(ASC('A'), ' ', ASC('AB'), ' ', LENGTH(''), ' ', POS('b', 'abc'), ' ', MIDSTR('abcdef', 2, 3))",
     {"65 0 0 2 bcd"}, {}},
    {"Replace", "TEXT(REPLACESTR('aXbXc', 'X', '--'), LEFTSTR('abc', 10), RIGHTSTR('abc', 0))", {"a--b--cabc"}, {}},
    {"IsReal", "TEXT(ISREAL('1,5'), ISREAL('E5'), ISREAL(2))", {"TRUEFALSETRUE"}, {}},
    {"FunctionErrors", "TEXT(SUM(1))\nTEXT(SUM('1', 2))\nTEXT(AND(X, TRUE))\nTEXT(LN(0))\nTEXT(QUOTIENT(1, 0))", {},
     {"Onjuist aantal parameters in functie in uitvoering van regel 1: TEXT(SUM(1))",
      "Onjuiste waardesoort in uitvoering van regel 2: TEXT(SUM('1', 2))",
      "Onbekende variabele in uitvoering van regel 3: TEXT(AND(X, TRUE))",
      "Waarde buiten bereik in uitvoering van regel 4: TEXT(LN(0))",
      "Delen door nul in uitvoering van regel 5: TEXT(QUOTIENT(1, 0))"}},
    {"CommentsAndSlashesInText", "// note\nTEXT('a//b') // comment\n(* block\nTEXT('no')\n*)\n\nTEXT('end')",
     {"a//b", "end"}, {}},
    {"EanCodeIsText", "TEXT(871234567890123456, ' ', LENGTH(871234567890123456))", {"871234567890123456 18"}, {}},
    // Variables.
    {"NewVariables", "ADD(n, 1)\nMULTIPLY(m, 5)\nADD(s, 'abc')\nSET(s, 5)\nTEXT(n, m, ' ', s)", {"10 5"}, {}},
    {"KindStays", "SET(x, 1)\nSET(x, 'abc')\nSET(x, '2,5')\nTEXT(x)", {"2,5"},
     {"Onjuiste waardesoort in uitvoering van regel 2: SET(x, 'abc')"}},
    {"TextSubtract", "SET(s, 'abc.txt')\nSUBTRACT(s, '.doc')\nTEXT(s)\nSUBTRACT(s, '.txt')\nTEXT(s)", {"abc.txt", "abc"}, {}},
    {"BadOperations", "SET(s, 'a')\nMULTIPLY(s, 2)\nSET(b, TRUE)\nADD(b, CLOSED)\nDIVIDE(x, 0)\nTEXT(x)", {"0"},
     {"Ongeschikte operatie voor variabele in uitvoering van regel 2: MULTIPLY(s, 2)",
      "Onjuiste waardesoort in uitvoering van regel 4: ADD(b, CLOSED)",
      "Delen door nul in uitvoering van regel 5: DIVIDE(x, 0)"}},
    {"NamesIgnoreCase", "SET(Total, 2)\nADD(TOTAL, 3)\nTEXT(total, ' ', network.FILENAME, thisSHEET)", {"5 Blad 1"}, {}},
    // Conditions and blocks.
    {"TextOrder", "IF('a', <, 'B')\nTEXT('yes')\nELSE\nTEXT('no')\nEND", {"no"}, {}},
    {"MixedKinds", "IF(1, =, 'a')\nTEXT('body')\nEND\nTEXT('after')", {"after"},
     {"Onjuiste waardesoort in uitvoering van regel 1: IF(1, =, 'a')"}},
    {"LoopUp", "LOOP(i, 1, 3, 1)\nTEXT(i)\nEND\nTEXT(i)", {"1", "2", "3", "4"}, {}},
    {"LoopNever", "LOOP(i, 3, 1, 1)\nTEXT(i)\nEND\nTEXT(i)", {"3"}, {}},
    {"LoopDown", "LOOP(i, 3, 1, -1)\nTEXT(i)\nEND", {"3", "2", "1"}, {}},
    {"WhileLimit", "WHILE(1, =, 1)\nADD(n, 1)\nEND\nTEXT(n)", {"10"},
     {"Maximaal aantal iteraties (optie) in uitvoering van regel 1: WHILE(1, =, 1)"}},
    {"RepeatLimit", "REPEAT\nADD(n, 1)\nUNTIL(1, =, 2)\nTEXT(n)", {"11"},
     {"Maximaal aantal iteraties (optie) in uitvoering van regel 3: UNTIL(1, =, 2)"}},
    {"LoopLimit", "LOOP(i, 1, 100, 1)\nADD(n, 1)\nEND\nTEXT(n)", {"10"},
     {"Maximaal aantal iteraties (optie) in uitvoering van regel 1: LOOP(i, 1, 100, 1)"}},
    {"Recursion", "PROCEDURE(P)\nADD(d, 1)\nIF(d, <, 5)\nCALL(P)\nEND\nEND\nCALL(P)\nTEXT(d)", {"5"}, {}},
    // Each call of a procedure walks its loops with state of its own.
    {"CallsKeepTheirLoops",
     "PROCEDURE(P)\nADD(depth, 1)\nFOR(NODE, n)\nADD(count, 1)\nIF(depth, <, 2)\nCALL(P)\nEND\nEND\nSUBTRACT(depth, 1)\nEND\n"
     "CALL(P)\nTEXT(count)",
     {"12"}, {}},
    {"RunawayRecursionStops", "PROCEDURE(P)\nCALL(P)\nEND\nCALL(P)\nTEXT('done')", {"done"},
     {"Waarde buiten bereik in uitvoering van regel 2: CALL(P)"}},
    {"UnknownProcedure", "CALL(Q)\nTEXT('on')", {"on"}, {"Procedure bestaat niet in uitvoering van regel 1: CALL(Q)"}},
    {"ProcedureInSequenceIsSkipped", "PROCEDURE(P)\nTEXT('in')\nEND\nTEXT('out')", {"out"}, {}},
    // Objects in order.
    {"ForNodes", "FOR(NODE, n)\nTEXT(n.NAME)\nEND", {"MV", "K1", "K2"}, {}},
    {"ForObjectsOfAKind", "FOR(BRANCH, b)\nTEXT(b, ' ', b.SORT)\nEND", {"Transformator T1 TRAFO", "Kabel C1 CABLE"}, {}},
    {"ForSelectionTwice", "FORSELECTION(ELEMENT('S'), e)\nTEXT(e.NAME)\nEND\nFORSELECTION(NODE('none'), x)\nTEXT('x')\nEND",
     {"L1", "L1"}, {}},
    // Reading and setting attributes.
    {"BranchNames", "TEXT(CABLE('C1').LENGTH, ' ', CABLE('C1:K1-K2').PARTS, ' ', CABLE('C1:K2=K1').FIRSTNODE)",
     {"120 1 K1"}, {}},
    {"WrongBranchNames", "TEXT(CABLE('C1:K2-K1').LENGTH)\nTEXT(CABLE('C1:K1-K2=K3').LENGTH)", {},
     {"Object niet gevonden in uitvoering van regel 1: TEXT(CABLE('C1:K2-K1').LENGTH)",
      "Object niet gevonden in uitvoering van regel 2: TEXT(CABLE('C1:K1-K2=K3').LENGTH)"}},
    {"KiloUnit", "TEXT(LOAD('L1').PA)\nSET(LOAD('L1').PA, 150)\nTEXT(LOAD('L1').PA, ' ', LOAD('L1').PL)\nSETPQS(M)\n"
                 "TEXT(LOAD('L1').PA)\nSETPQS(kW)",
     {"10", "150 170", "0,15"}, {"Onjuiste waarde in uitvoering van regel 6: SETPQS(kW)"}},
    {"RefusedValueIsRestored", "SET(NODE('K1').SIMULTANEOUSNESS, 11)\nTEXT(NODE('K1').SIMULTANEOUSNESS)\n"
                               "SET(NODE('K1').SIMULTANEOUSNESS, 0.8)\nTEXT(NODE('K1').SIMULTANEOUSNESS)",
     {"1", "0,8"}, {"Attribuutwaarde buiten bereik in uitvoering van regel 1: SET(NODE('K1').SIMULTANEOUSNESS, 11)"}},
    {"SelectionAddsTwice", "ADDSELECTION(LOAD('S').PA, 10)\nTEXT(LOAD('L1').PA)", {"30"}, {}},
    {"SetterErrors",
     "SET(NODE('K1').NAME, 'X')\nSET(NODE('K1').SELECTED, 1)\nSET(NODE(5).GX, 1)\nSET(NODE('K1').XYZ, 1)\n"
     "SET(NODE('K1'), 1)\nSET(x.SELECTED, TRUE)\nSET(NODE('K1').H1L, 200)\nSUBTRACT(NODE('K1').H1, OPEN)",
     {},
     {"Attribuut ongeschikt voor operatie in uitvoering van regel 1: SET(NODE('K1').NAME, 'X')",
      "Onjuiste waardesoort in uitvoering van regel 2: SET(NODE('K1').SELECTED, 1)",
      "Onjuiste naamsoort in uitvoering van regel 3: SET(NODE(5).GX, 1)",
      "Onbekend attribuut in uitvoering van regel 4: SET(NODE('K1').XYZ, 1)",
      "Onjuiste eerste parametersoort in uitvoering van regel 5: SET(NODE('K1'), 1)",
      "Onbekende variabele in uitvoering van regel 6: SET(x.SELECTED, TRUE)",
      "Attribuutwaarde buiten bereik in uitvoering van regel 7: SET(NODE('K1').H1L, 200)",
      "Ongeschikte operatie voor attribuut in uitvoering van regel 8: SUBTRACT(NODE('K1').H1, OPEN)"}},
    {"RunOptionsAndStudyYear",
     "SET(Options.UMIN, 0.9)\nTEXT(Options.UMIN, ' ', OPTIONS.UMIN)\nSET(Network.YEAR, 2030)\nTEXT(Network.YEAR)\n"
     "SET(Options.VERSION, 'x')\nSET(Network.VARIANT, 'none')",
     {"0,9 0,9", "2030"},
     {"Attribuut ongeschikt voor operatie in uitvoering van regel 5: SET(Options.VERSION, 'x')",
      "Object niet gevonden in uitvoering van regel 6: SET(Network.VARIANT, 'none')"}},
    // A transformer its own data check refuses (it has no type) takes no checked change at all.
    {"ThreeWindingRefusedByItsCheck",
     "SET(3WTRANSFORMER('D1').SWITCHSTATE, 5)\nTEXT(3WTRANSFORMER('D1').SWITCHSTATE)\n"
     "SET(3WTRANSFORMER('D1:MV=K2=K1').BOOL, TRUE)\nTEXT(3WTRANSFORMER('D1').BOOL)",
     {"7", "TRUE"},
     {"Attribuutwaarde buiten bereik in uitvoering van regel 1: SET(3WTRANSFORMER('D1').SWITCHSTATE, 5)"}},
    {"MachinesAndSources", "SET(SOURCE('S1').UREF, 10.5)\nTEXT(SOURCE('S1').UREF, ' ', SOURCE('S1').SORT)", {"10,5 SOURCE"}, {}},
    {"IntegerFieldsRoundToEven", "SET(NODE('K1').H1L, 2.5)\nTEXT(NODE('K1').H1L)\nSET(NODE('K1').H1L, 3.5)\n"
                                 "TEXT(NODE('K1').H1L)",
     {"2", "4"}, {}},
    {"ThroughAVariable", "SET(x, NODE('K1'))\nSET(x.BOOL, TRUE)\nTEXT(x.BOOL, ' ', NODE('K2').BOOL)\nSET(y, NIL)\n"
                         "SET(y.BOOL, TRUE)",
     {"TRUE FALSE"}, {"Onbekend attribuut in uitvoering van regel 5: SET(y.BOOL, TRUE)"}},
    {"CaseOfNames", "SET(NODE('k1').SELECTED, TRUE)\nset(node('K1').selected, true)\nTEXT(NODE('K1').SELECTED)",
     {"TRUE"}, {}},
    {"CableLengthZeroRefused", "SET(CABLE('C1').LENGTH, 0)\nTEXT(CABLE('C1').LENGTH)", {"120"},
     {"Attribuutwaarde buiten bereik in uitvoering van regel 1: SET(CABLE('C1').LENGTH, 0)"}},
    {"ResultNotThere", "TEXT(NODE('K1').UA)\nTEXT(NODE('K1').RESULT, NETWORK.RESULT)", {"NONO"},
     {"Attribuutwaarde niet beschikbaar in uitvoering van regel 1: TEXT(NODE('K1').UA)"}},
    // Calculations.
    {"LoadFlowParameters", "LOADFLOW(2030, 'x')\nLOADFLOW(0, 100, 100, 3)\nLOADFLOW(0, 100, 100, 1)\n"
                           "TEXT(NODE('K1').RESULT, Network.RESULT)",
     {"LFLF"},
     {"Onjuiste waardesoort in uitvoering van regel 1: LOADFLOW(2030, 'x')",
      "Waarde buiten bereik in uitvoering van regel 2: LOADFLOW(0, 100, 100, 3)"}},
    {"ChangeFreesResults", "LOADFLOW\nSET(LOAD('L1').PA, 20)\nTEXT(NODE('K1').RESULT)", {"NO"}, {}},
    {"EnginesMissing", "NETLOAD(10, 4, TRUE, 'MS')\nVOLTAGEDIP(NIL, 4)\nRELIABILITY(1, 2, 3)\nTEXT('on')", {"on"},
     {"Waarde buiten bereik in uitvoering van regel 1: NETLOAD(10, 4, TRUE, 'MS')",
      "Nummer buiten bereik in uitvoering van regel 2: VOLTAGEDIP(NIL, 4)"}},
    // Tables.
    {"Tables", "STORE(1, 0, 0, 2.5)\nRESTORE(1, 0, 0, x)\nADD(x, 1)\nSTORE(1, 0, 1, 'abc')\nRESTORE(1, 0, 1, s)\n"
               "STORE(2, 3, 4, TRUE)\nRESTORE(2, 3, 4, b)\nRESTORE(3, 10, 10, e)\nSTORE(1, 100001, 0, 1)\n"
               "STORE(10, 0, 0, 1)\nSTORE(4, 0, 0, 'NODE('K1')')\nRESTORE(4, 0, 0, t)\nTEXT(x, s, NOT(b), '[', e, ']', t)",
     {"3,5abcFALSE[]NODE('K1')"},
     {"Nummer buiten bereik in uitvoering van regel 9: STORE(1, 100001, 0, 1)",
      "Nummer buiten bereik in uitvoering van regel 10: STORE(10, 0, 0, 1)"}},
    {"KeptNetworks", "RESTORENETWORK(3)\nSTORENETWORK(10)\nSTORENETWORK(0)\nSET(LOAD('L1').PA, 99)\nRESTORENETWORK(0)\n"
                     "TEXT(LOAD('L1').PA)",
     {"10"},
     {"Geen stored netwerk in uitvoering van regel 1: RESTORENETWORK(3)",
      "Nummer buiten bereik in uitvoering van regel 2: STORENETWORK(10)"}},
    {"VariablesFollowARestore", "SET(l, LOAD('L1'))\nSTORENETWORK(1)\nRESTORENETWORK(1)\nSET(l.PA, 5)\n"
                                "TEXT(LOAD('L1').PA, ' ', l.NAME)",
     {"5 L1"}, {}},
    {"OpenAMissingNetwork", "STORENETWORK(0)\nOPENNETWORK('missing.wnf')\nRESTORENETWORK(0)\nFOR(NODE, n)\nTEXT(n)\nEND\n"
                            "TEXT('[', Thissheet, ']')",
     {"[]"},
     {"Fout bij openen netwerk in uitvoering van regel 2: OPENNETWORK('missing.wnf')",
      "Geen stored netwerk in uitvoering van regel 3: RESTORENETWORK(0)"}},
    // Text files: a slot never opened is neither written nor read, closing it does nothing, and
    // a slot outside 1 to 9 is refused.
    {"TextFileSlotsNeverOpened", "TFWRITE(3, 1)\nTFREADLN(4, x)\nTFCLOSE(5)\nTFWRITELN(10, 1)\nTEXT('verder')",
     {"verder"},
     {"Bestand niet geopend in uitvoering van regel 1: TFWRITE(3, 1)",
      "Bestand niet geopend in uitvoering van regel 2: TFREADLN(4, x)",
      "Nummer buiten bereik in uitvoering van regel 4: TFWRITELN(10, 1)"}},
};

// The generator puts the row's name in place of a plain index, so a failing row is reported by
// name and can be picked out with a test filter.
INSTANTIATE_TEST_SUITE_P(Macros, MacroTable, ::testing::ValuesIn(macroCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Compares the text the macro prints with figures worked out here from a separate load flow, so
// both the calculation behind LOADFLOW and the rounding of the attributes are covered.
TEST(MacroRun, VoltageAfterLoadFlowIsTheLoadFlowsOwn) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  const auto r = RunOn(n, "LOADFLOW\nTEXT(NODE('K2').UA, ';', NODE('K2').UAN_ANG, ';', CABLE('C1').I1A)");
  ASSERT_EQ(r.Messages, std::vector<std::string>{});
  // Has to stop the test on failure, because the first output line is read by index further down.
  ASSERT_EQ(r.Output.size(), 1u);
  // The same load flow on a copy of our own.
  TNetwerk* copy = CreateNetwork();
  // Calculating on a copy keeps the results away from the source network, which is checked at the
  // end to have no load flow result after the macro's run.
  CopyNetwork(*n.t.net, *copy, true);
  TLF9Control c;
  // These settings have to agree with what LOADFLOW without parameters uses. A different scaling
  // percentage or status here would give other voltages, and the comparison would fail although
  // the macro is right.
  c.OpwekkingSchalingsPercentage = c.BelastingSchalingsPercentage = c.PVSchalingsPercentage = 100;
  c.Uref = c.Ushow = 1;
  c.OVstatus = c.Motorstatus = 1;
  TStringList e, w;
  ASSERT_TRUE(BerekenLF9(*copy, nullptr, c, n.options, &e, &w));
  // Looked up by position: nodes stand in the order MV, K1, K2, so index 2 is K2, and among the
  // branches T1 comes before C1, so index 1 is the cable. The rows ForNodes and ForObjectsOfAKind
  // show the same orders. Adding a node or branch to the shared net in front of these would make
  // this read another object.
  const TKnooppunt* k2 = copy->KnoopLijst[2];
  const TTak* cable = copy->TakLijst[1];
  // The value is rounded to two decimals first and then formatted, as the attribute does it.
  // Formatting the unrounded number would give more digits than the macro prints.
  const double ua = RoundToDecimalPlaces(2, GetComplexModulus(k2->LF9Result->Ua[1]));
  // The argument comes in radians and UAN_ANG is in degrees, so the conversion has to come before
  // the rounding; rounding the radians first would lose most of the precision.
  const double ang = RoundToDecimalPlaces(2, GetComplexArgument(k2->LF9Result->Uan[1]) * 180 / 3.14159265358979323846);
  const double i1a = RoundToDecimalPlaces(2, GetComplexModulus(cable->LF9Result->I1a[1]));
  EXPECT_EQ(r.Output[0], FormatGeneral(ua) + ";" + FormatGeneral(ang) + ";" + FormatGeneral(i1a));
  // Matching texts would prove little if both voltages were zero, so the level itself is checked
  // too.
  EXPECT_GT(ua, 200.0);
  // The copy belongs to this test: its contents are cleared first and then the network itself is
  // freed. Nothing taken from it, such as k2 or cable, may be used after this.
  ClearNetwork(*copy);
  FreeNetwork(copy);
  // The source network itself has no results.
  EXPECT_FALSE(n.k2->Resultaten.Contains(b9LF));
}

TEST(MacroRun, CableWithoutLengthGivesAMessageNotANumber) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  // Set straight in the model, because the macro language refuses a length of 0, as the row
  // CableLengthZeroRefused shows.
  n.cable->Kabeldelen[0]->Lengte = 0;
  const auto r = RunOn(n, "SET(CABLE('C1').LENGTH, 100)\nTEXT(CABLE('C1').LENGTH)");
  // The failed SET must leave the length as it was, and reading it back must give 0 and not an
  // infinite or undefined number.
  EXPECT_EQ(r.Output, std::vector<std::string>{"0"});
  ASSERT_EQ(r.Messages.size(), 1u);
  // Either text will do, out of range or division by zero. What is fixed is that there is exactly
  // one message, so the TEXT line after it has to work without an error.
  EXPECT_TRUE(r.Messages[0].starts_with("Attribuutwaarde buiten bereik") || r.Messages[0].starts_with("Delen door nul"))
      << r.Messages[0];
}

// Runs the same load flow three times: on the untouched network, after two changes, and after the
// stored network is put back.
TEST(MacroRun, StoreChangeRestoreEqualsAFreshLoadFlow) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  // Both runs can start from the same net, because a run without write-back works on a copy and
  // leaves the source as it was.
  const auto fresh = RunOn(n, "LOADFLOW\nTEXT(NODE('K2').UA)");
  const auto restored = RunOn(n, "STORENETWORK(0)\nSET(LOAD('L1').PA, 60)\nSET(CABLE('C1').LENGTH, 400)\nLOADFLOW\n"
                                 "TEXT(NODE('K2').UA)\nRESTORENETWORK(0)\nLOADFLOW\nTEXT(NODE('K2').UA)");
  ASSERT_EQ(restored.Messages, std::vector<std::string>{});
  ASSERT_EQ(restored.Output.size(), 2u);
  // Shows that the two changes did alter the voltage. Without this the next check would also pass
  // if the SET lines had done nothing.
  EXPECT_NE(restored.Output[0], fresh.Output.at(0));
  EXPECT_EQ(restored.Output[1], fresh.Output.at(0));
}

TEST(MacroRun, CalculationHooksGetTheirSettings) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  TMacroHooks hooks;
  TLSControl ls;
  TKRTControl krt;
  // The control is copied into a local, since it is needed after the run has ended. Setting the
  // bLS mark on the network is enough for Network.RESULT to read NET; no actual results are made.
  hooks.Calculations.Netbelasting = [&](TNetwerk& net, const TLSControl& c, const TCalculationOptions&, TStringList&,
                                        TStringList&, TStringList&) {
    ls = c;
    net.Resultaten.Include(bLS);
    return true;
  };
  hooks.Calculations.Kortsluiting = [&](TNetwerk&, const TKRTControl& c, const TCalculationOptions&, TStringList&,
                                        TStringList&) {
    krt = c;
    return false;
  };
  n.load->Selected = false;
  const auto r = RunOn(n, "NETLOAD(10, 2, TRUE, 'ms')\nTEXT(Network.RESULT)\nSHORTCIRCUIT(NIL, 25, 0)\n"
                          "TEXT(Network.RESULT)\nSHORTCIRCUIT(NIL, 300, 0)",
                       hooks);
  EXPECT_EQ(r.Output, (std::vector<std::string>{"NET", "NO"}));
  EXPECT_EQ(r.Messages, (std::vector<std::string>{
                            "Fout in kortsluitberekening in uitvoering van regel 3: SHORTCIRCUIT(NIL, 25, 0)",
                            "Waarde buiten bereik in uitvoering van regel 5: SHORTCIRCUIT(NIL, 300, 0)"}));
  // The year is passed on unchanged, and the option letters work in lower case. One flag is
  // expected to stay off, so a translation that switched everything on would be caught.
  EXPECT_EQ(ls.Jaar, 10);
  EXPECT_TRUE(ls.TrapstandenAanpassen);
  EXPECT_TRUE(ls.MotorenStarten);
  EXPECT_FALSE(ls.OVonsteken);
  // Still 25 after the macro's last line: the call with 300 is refused on its range before the
  // hook is reached, otherwise the recorded control would have been overwritten.
  EXPECT_EQ(krt.SluitingIndex, 25);
  // Index 25 travels in SluitingIndex alone, so none of the flags 0 to 19 may be set along with
  // it.
  for (int i = 0; i <= 19; ++i) EXPECT_FALSE(krt.SluitingArray[i]);
}

// The program's own calculations behind the macro commands: a fault and a dip at one node
// leave their results on the network.
TEST(MacroRun, CalculationCommandsRunTheCalculations) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  TMacroHooks hooks;
  // Fills the calculation hooks with the real engines. It has to be done before the hooks are
  // handed to the run.
  ConnectCalculationMacroHooks(hooks.Calculations);
  const auto r = RunOn(n, "SHORTCIRCUIT(NODE('K2'), 0, 0)\nTEXT(Network.RESULT)\n"
                          "VOLTAGEDIP(NODE('K2'), 1)\nTEXT(Network.RESULT)",
                       hooks);
  EXPECT_EQ(r.Messages, std::vector<std::string>{});
  // The second text names just the voltage dip, so a new calculation takes the place of the short
  // circuit's result and does not add to it.
  EXPECT_EQ(r.Output, (std::vector<std::string>{"SHORT", "VQ"}));
}

// The results of short circuit, touch-voltage safety and voltage stiffness read by a macro
// are those the engines leave: the same engines run on the network itself, as the macro ran
// them on its copy, give the same values (rounded as the attributes round them).
TEST(MacroRun, StudyResultsAreTheEnginesResults) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  // Set before the macro runs, so the macro's copy and the direct runs below see the same node.
  // Changing it in between would make the two sets of results differ.
  n.k2->s_N_PE = true;
  n.options.Kortsluiting_KabelResolutie = 50;
  TMacroHooks hooks;
  ConnectCalculationMacroHooks(hooks.Calculations);
  // The positions in Output matter below: 0 to 3 come from the fault at K2, 4 and 5 from the
  // whole-network short circuit, 6 to 9 from EARTHING and 10 to 12 from VOLTAGEDIP. The line that
  // fails prints nothing and takes no position, which leaves 13 lines.
  const auto r = RunOn(n,
                       "SHORTCIRCUIT(NODE('K2'), 0, 0)\nTEXT(NODE('K2').IK)\nTEXT(NODE('K2').TK)\n"
                       "TEXT(NODE('K2').SAFE)\nTEXT(CABLE('C1').FIRM)\n"
                       "SHORTCIRCUIT(NIL, 0, 0)\nTEXT(CABLE('C1').TK)\nTEXT(CABLE('C1').SAFE)\nTEXT(NODE('K2').IK)\n"
                       "EARTHING(1, 1)\nTEXT(NODE('K2').SAFE)\nTEXT(NODE('K2').UFAULT)\nTEXT(NODE('K2').IFAULT)\n"
                       "TEXT(NODE('K2').TMAX)\n"
                       "VOLTAGEDIP(NODE('K2'), 1)\nTEXT(NODE('K2').DUFNMAX)\nTEXT(NODE('K2').ZCIRCUIT)\n"
                       "TEXT(NODE('K2').ZL)",
                       hooks);
  // Only the fault current of a whole-network short circuit is none of one node's.
  EXPECT_EQ(r.Messages, (std::vector<std::string>{
                            "Attribuutwaarde niet beschikbaar in uitvoering van regel 9: TEXT(NODE('K2').IK)"}));
  // Turns an output line back into a number; the decimal comma has to become a point or std::stod
  // would stop at it and read 1,5 as 1. An index past the end gives NaN, which is unequal to
  // everything, so the check fails instead of reading outside the list.
  const auto number = [&](std::size_t i) {
    if (i >= r.Output.size()) return std::nan("");
    std::string text = r.Output[i];
    for (char& c : text)
      if (c == ',') c = '.';
    return std::stod(text);
  };
  const auto flag = [](bool b) { return std::string(b ? "TRUE" : "FALSE"); };
  ASSERT_EQ(r.Output.size(), 13u);

  // From here the engines work on the source network itself. Each block reads its results before
  // the next calculation starts, because the references point into result objects owned by the
  // network's objects.
  TNetwerk& net = *n.t.net;
  TStringList errors, warnings;
  TKRTControl single;
  single.SingleNodeKardonObject = n.k2;
  // The first entry of both arrays goes with the two zeros in SHORTCIRCUIT(NODE('K2'), 0, 0).
  single.SluitingArray[0] = single.BoogweerstandArray[0] = true;
  ASSERT_TRUE(RunShortCircuit(net, nullptr, single, n.options, &errors, &warnings, nullptr)) << errors.Text();
  const TKortsluitFaultsResult& fault = *n.k2->KortsluitResult;
  // Like IK, this is rounded to a whole number. std::nearbyint rounds halves to even in the
  // default rounding mode, so 2.5 would become 2 and 3.5 would become 4.
  EXPECT_EQ(number(0), std::nearbyint(fault.Results.front()->Sequenties.front()->Ifout));
  EXPECT_GT(number(0), 100);
  EXPECT_EQ(number(1), RoundToDecimalPlaces(3, fault.Tk));
  EXPECT_EQ(r.Output[2], flag(fault.Netveilig));
  EXPECT_EQ(r.Output[3], flag(n.cable->KortsluitResult->KortsluitVast));

  // No single node is set here, the counterpart of NIL in the macro. The cable's figures then sit
  // in KortsluitFaultsResult, where the fault at one node left them in KortsluitResult.
  TKRTControl whole;
  whole.SluitingArray[0] = whole.BoogweerstandArray[0] = true;
  ASSERT_TRUE(RunShortCircuit(net, nullptr, whole, n.options, &errors, &warnings, nullptr)) << errors.Text();
  ASSERT_NE(n.cable->KortsluitFaultsResult, nullptr);
  // The cable's time is compared within a small tolerance, unlike the node's, which is rounded to
  // three decimals first.
  EXPECT_NEAR(number(4), n.cable->KortsluitFaultsResult->Tk, 1e-6);
  EXPECT_EQ(r.Output[5], flag(n.cable->KortsluitFaultsResult->Netveilig));

  TWexaControl earthing;
  earthing.OokAchterDeMeterkast = true;
  ASSERT_TRUE(RunTouchVoltageSafety(net, nullptr, earthing, n.options, &errors, &warnings, nullptr)) << errors.Text();
  const TWexaKnoopResult& touch = *n.k2->WexaResult;
  // The fault voltage, fault current and longest time are expected from the first situation of the
  // node, while SAFE is the verdict for the node as a whole.
  const TWexaSituatie& first = *touch.Situaties.front();
  EXPECT_EQ(r.Output[6], flag(touch.Veilig));
  EXPECT_EQ(number(7), std::nearbyint(first.Ufout));
  EXPECT_EQ(number(8), std::nearbyint(first.Ifout));
  EXPECT_GT(number(8), 100);
  EXPECT_EQ(number(9), RoundToDecimalPlaces(3, first.PureTmax));

  TSVControl dip;
  dip.SingleNodeKardonObject = n.k2;
  dip.Setje = 1;
  const TCalculationOptions& po = ProgramOptions->Calc;
  // The kind of dip follows from which powers of set 1 in the program options are filled in. With
  // just a symmetrical power, asym is false and sym is true, so the choice falls through to sbSVs;
  // with both it is sbSVas, and with neither sbGeen. The macro names only set 1, so this choice
  // has to be repeated here.
  const bool asym = po.SV_Pasym[1] != 0 || po.SV_Qasym[1] != 0;
  const bool sym = po.SV_Psym[1] != 0 || po.SV_Qsym[1] != 0;
  dip.Soort = asym && sym ? sbSVas : asym ? sbSVa : sym ? sbSVs : sbGeen;
  ASSERT_TRUE(RunVoltageStiffness(net, nullptr, dip, n.options, &errors, &warnings, nullptr)) << errors.Text();
  const TSpanningsVastheidKnoopResult& sv = *n.k2->SpanningsVastheidResult;
  // Voltage changes can be negative, so the phase is picked by magnitude. For the impedances below
  // a plain maximum is enough, because a modulus is never negative.
  EXPECT_EQ(number(10), RoundToDecimalPlaces(1, GetLargestMagnitude3(sv.dUL1Nmax, sv.dUL2Nmax, sv.dUL3Nmax)));
  EXPECT_EQ(number(11), RoundToDecimalPlaces(3, GetComplexModulus(sv.Zcircuit)));
  EXPECT_GT(number(11), 0);
  EXPECT_EQ(number(12), RoundToDecimalPlaces(3, GetMax3Double(GetComplexModulus(sv.ZL1), GetComplexModulus(sv.ZL2),
                                                              GetComplexModulus(sv.ZL3))));
}

TEST(MacroRun, TopologyCommandsGoThroughTheirHooks) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  TMacroHooks hooks;
  std::vector<std::string> calls;
  hooks.Topology.DeselectAll = [&](TNetwerk& net) {
    calls.push_back("deselect");
    for (TKnooppunt* k : net.KnoopLijst) k->Selected = false;
  };
  // Either pointer may be null by the signature, so the log shows which ones arrived; the fake
  // then selects just the start node.
  hooks.Topology.Trace = [&](TNetwerk&, TKardonObject* node, TKardonObject* via, bool limited) {
    calls.push_back(std::string("trace ") + (node ? "node" : "-") + (via ? " via" : "") + (limited ? " limited" : ""));
    if (node) node->Selected = true;
  };
  hooks.Topology.SelectRoute = [&](TNetwerk&, TKardonObject* a, TKardonObject* b) {
    calls.push_back("route");
    a->Selected = b->Selected = true;
  };
  const auto r = RunOn(n,
                       "TRACE(NIL, NIL)\nTRACE(CABLE('C1'), NIL)\nTRACE(NODE('K1'), CABLE('C1'), TRUE)\n"
                       "ADDSELECTEDTOSELECTION('Trace')\nTRACE(NODE('K1'), LOAD('L1'))\nROUTE(NODE('K1'), CABLE('C1'))\n"
                       "ROUTE(NODE('K1'), LOAD('L1'))\nFEEDING(NODE('K2'))\nFORSELECTION(NODE('Trace'), k)\nTEXT(k.NAME)\nEND",
                       hooks);
  // The refused TRACE and ROUTE lines reach neither the trace nor the route hook.
  // TRACE(NODE('K1'), LOAD('L1')) does not trace either, yet it gives no message: a load is no
  // branch to start along.
  EXPECT_EQ(calls, (std::vector<std::string>{"deselect", "trace node via limited", "deselect", "deselect", "route"}));
  EXPECT_EQ(r.Output, std::vector<std::string>{"K1"});
  EXPECT_EQ(r.Messages, (std::vector<std::string>{
                            "Waarde buiten bereik in uitvoering van regel 1: TRACE(NIL, NIL)",
                            "Waarde buiten bereik in uitvoering van regel 2: TRACE(CABLE('C1'), NIL)",
                            "Waarde buiten bereik in uitvoering van regel 6: ROUTE(NODE('K1'), CABLE('C1'))",
                            "Onbekende fout in uitvoering van regel 8: FEEDING(NODE('K2'))"}));
}

TEST(MacroRun, SourceNetworkKeepsItsDataAndGetsOnlyMacroResults) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  // The last argument asks for the macro results to be written back to the source network; the
  // changed load, the selection and the load flow must stay behind in the copy.
  const auto r = RunOn(n,
                       "SET(LOAD('L1').PA, 500)\nSET(NODE('K1').SELECTED, TRUE)\nLOADFLOW\n"
                       "FOR(NODE, k)\nVIEW(k, 'U=', k.RESULT)\nVIEWCOLOR(k, 27)\nEND\nVIEW(NODE('K2'), 'twice')",
                       {}, true);
  EXPECT_EQ(r.Messages, std::vector<std::string>{});
  // The model holds the load in units a thousand times larger than the macro's default: 0.01 here
  // is the 10 that PA reads. A leaked change would show up as 0.5.
  EXPECT_DOUBLE_EQ(n.load->Pa, 0.01);
  EXPECT_FALSE(n.k1->Selected);
  EXPECT_FALSE(n.k1->Resultaten.Contains(b9LF));
  ASSERT_TRUE(n.k2->Resultaten.Contains(bMacro));
  ASSERT_NE(n.k2->MacroResult, nullptr);
  // Views of the same object pile up in order: the loop gives U=LF, and the later VIEW adds a
  // second line.
  EXPECT_EQ(n.k2->MacroResult->Strings.Lines(), (std::vector<std::string>{"U=LF", "twice"}));
  EXPECT_EQ(n.k2->ResultKleuren[bMacro], 0x0000FFu);  // 27 is red
  EXPECT_TRUE(n.t.net->Resultaten.Contains(bMacro));

  // Without write-back nothing of the kind happens.
  TMacroNet other;
  RunOn(other, "VIEW(NODE('K2'), 'x')\nVIEWCOLOR(NODE('K2'), 3)");
  EXPECT_FALSE(other.k2->Resultaten.Contains(bMacro));
  EXPECT_FALSE(other.t.net->Resultaten.Contains(bMacro));
}

// The loop has no end of its own, so the run can end here only through the answer No to the time
// question. Nothing after the loop may be printed.
TEST(MacroRun, TimeLimitAsksOnceAndNoEndsTheRun) {
  const macro_test::TProgramOptionsScope options;
  ProgramOptions->Macro_MaxTijd = 1;
  TMacroNet n;
  TScriptedUserInterface ui;
  ui.Strict = false;
  // The answer has to be ready before the run starts, since the question comes up in the middle of
  // it.
  ui.AnswerMessage(mrNo);
  const TUserInterfaceScope scope(ui);
  const auto r = RunOn(n, "WHILE(1, =, 1)\nADD(n, 1)\nEND\nTEXT('never')");
  EXPECT_TRUE(r.Report.Cancelled);
  EXPECT_TRUE(r.Output.empty());
  ASSERT_GE(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "Maximale uitvoeringstijd (optie) bereikt.\nDoorgaan?");
}

// The user who takes his time in a file dialog or an input prompt the run opened spends his own
// time, not the macro's: a run of two lines asks nothing about its time limit, however long he
// took.
TEST(MacroRun, TimeSpentInTheRunsOwnDialogsDoesNotCountAgainstItsLimit) {
  // Both waits last 1200 ms, longer than the limit of 1 set here, so a run that counted them would
  // ask about its time.
  const macro_test::TProgramOptionsScope options;
  ProgramOptions->Macro_MaxTijd = 1;
  struct TSlowUser : TScriptedUserInterface {
    bool ChooseSaveFile(const TFileChoice& choice, std::string& path) override {
      std::this_thread::sleep_for(std::chrono::milliseconds(1200));
      return TScriptedUserInterface::ChooseSaveFile(choice, path);
    }
  };
  struct TSlowAsker : TMacroInputAsker {
    bool AskMacroInput(const TMacroInputRequest&, TMacroInputAnswer& answer) override {
      std::this_thread::sleep_for(std::chrono::milliseconds(1200));
      answer.Real = 2;
      return true;
    }
  };
  for (const bool prompt : {false, true}) {
    SCOPED_TRACE(prompt ? "input prompt" : "file dialog");
    TMacroNet n;
    TSlowUser ui;
    ui.Strict = false;
    // The user gives up the dialog, so no file is chosen and the path in the macro is never
    // written.
    ui.AnswerSaveFile(false);
    const TUserInterfaceScope scope(ui);
    TSlowAsker asker;
    TMacroHooks hooks;
    hooks.InputAsker = &asker;
    const auto r = RunOn(n,
                         prompt ? "SET(x, 1)\nINPUT(x, 'Hoeveel')\nTEXT('klaar')"
                                : "TFOPENFORWRITE(1, '/buiten/uit.txt', ';')\nTEXT('klaar')",
                         hooks);
    EXPECT_FALSE(r.Report.Cancelled);
    EXPECT_EQ(r.Output, std::vector<std::string>{"klaar"});
    // Other questions are allowed; what may not appear is one about the execution time.
    for (const auto& asked : ui.Asked) EXPECT_EQ(asked.Text.find("uitvoeringstijd"), std::string::npos) << asked.Text;
  }
}

// Here it is the user who stops an endless loop, through the progress display and not through the
// time limit.
TEST(MacroRun, ALongRunShowsProgressThatCancels) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  TScriptedUserInterface ui;
  ui.CancelProgressAfter(3);
  const TUserInterfaceScope scope(ui);
  const auto r = RunOn(n, "WHILE(1, =, 1)\nADD(n, 1)\nEND\nTEXT('never')");
  EXPECT_TRUE(r.Report.Cancelled);
  EXPECT_TRUE(r.Output.empty());
  EXPECT_EQ(ui.ProgressTexts.at(0), "Uitvoeren");
  // A cancelled run has to close the progress it opened, or the display would stay up after the
  // macro has ended.
  EXPECT_EQ(ui.ProgressDepth, 0);
}

TEST(MacroRun, InputAsksForTheTargetsKind) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  struct TAsker : TMacroInputAsker {
    std::vector<TMacroInputRequest> Asked;
    // Records the request before answering and returns false for the prompt 'cancel', which is how
    // an asker says that the user gave no value.
    bool AskMacroInput(const TMacroInputRequest& request, TMacroInputAnswer& answer) override {
      Asked.push_back(request);
      answer.Real = 2040;
      return request.Kenmerk != "cancel";
    }
  } asker;
  TMacroHooks hooks;
  hooks.InputAsker = &asker;
  const auto r = RunOn(n, "SET(x, 2030)\nINPUT(x, 'Jaar')\nTEXT(x)\nINPUT(x, 'cancel')\nTEXT(x)\nINPUT(y, 'Jaar')", hooks);
  EXPECT_EQ(r.Output, (std::vector<std::string>{"2040", "2040"}));
  EXPECT_EQ(r.Messages, std::vector<std::string>{"Onbekende variabele in uitvoering van regel 6: INPUT(y, 'Jaar')"});
  // Three INPUT lines give two requests: y does not exist, so that line is reported before the
  // user is asked. Cancelling gives no message.
  ASSERT_EQ(asker.Asked.size(), 2u);
  // The kind of input follows from what x holds, a number here, and the request carries its
  // current value 2030 for the prompt to start from.
  EXPECT_EQ(asker.Asked[0].InputSoort, miValue);
  EXPECT_DOUBLE_EQ(asker.Asked[0].Real, 2030);
}

}  // namespace
}  // namespace macrorun_test
}  // namespace wexa
