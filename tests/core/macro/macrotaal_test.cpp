// The check of a macro before it runs, the form of statements and operands, the getter's
// attribute tables and the text macros.
#include <gtest/gtest.h>

#include <chrono>

#include "core/macro/macroattribuutnamen.h"
#include "core/macro/macrofuncties.h"
#include "core/macro/macroobjecten.h"
#include "core/macro/macrorun.h"
#include "core/macro/macrotaal.h"
#include "core/model/macroinput.h"
#include "core/model/dwtrafo.h"
#include "core/model/aanmaken.h"
#include "macrotestnet.h"

namespace wexa {
namespace macrotaal_test {
namespace {

using macro_test::MacroLines;
using macro_test::RunOn;
using macro_test::TMacroNet;

// Drives the macro language through small texts and checks what each stage hands back. The syntax
// tests compare messages and fault positions from the check that precedes a run, then look at the
// statement parser and operand classifier on their own. The getter tests turn an attribute name
// into a numeric id and pass that id on to read a value from an object. The text-macro tests run
// short macros against a fresh TMacroNet and look at display lines, messages, the shared budget
// and the state left in the network. Expected messages are compared literally, so a changed
// wording or order fails here.
struct TSyntaxCase {
  const char* Macro;
  // In order of reporting: a statement with both a form fault and a structure fault gives the form
  // message first, as "END x" shows.
  std::vector<std::string> Messages;
  // Line and column both count from 1. In "  SET(A,(1)" the outer parenthesis is the sixth
  // character and stays open, hence {2, 6}; in "SET(A,1))" the surplus one is the ninth, hence {2,
  // 9}.
  std::vector<TMacroFault> Faults;
};

class SyntaxTable : public ::testing::TestWithParam<TSyntaxCase> {};

// One faulty statement must stop the whole macro, correct lines above it included. That is why the
// output has to be empty although the first line is valid.
TEST_P(SyntaxTable, ReportsAndRunsNothing) {
  TMacroNet n;
  // A first line that would print when anything ran.
  const auto r = RunOn(n, std::string("TEXT('ran')\n") + GetParam().Macro);
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Output.empty());
  EXPECT_EQ(r.Messages, GetParam().Messages);
  // Must be an ASSERT: the loop below indexes the expected faults with the position in the
  // reported ones, and would read past the end if the sizes differed.
  ASSERT_EQ(r.Report.Faults.size(), GetParam().Faults.size());
  for (std::size_t i = 0; i < r.Report.Faults.size(); ++i) {
    EXPECT_EQ(r.Report.Faults[i].Line, GetParam().Faults[i].Line) << i;
    EXPECT_EQ(r.Report.Faults[i].Column, GetParam().Faults[i].Column) << i;
  }
}

const TSyntaxCase syntaxCases[] = {
    {"SETX(1)", {"Onbekend commando in regel 2: SETX(1)"}, {{2, 1}}},
    {"  SET(A,(1)", {"Fout met haakjes in regel 2:   SET(A,(1)"}, {{2, 6}}},
    {"SET(A,1))", {"Fout met haakjes in regel 2: SET(A,1))"}, {{2, 9}}},
    {"SET(A, [1, 2)", {"Onjuist aantal parameters in regel 2: SET(A, [1, 2)"}, {{2, 4}}},
    {"SET A, 1", {"Onjuist aantal parameters in regel 2: SET A, 1"}, {{2, 4}}},
    {"SET\t(A, 1)", {"Vreemde tekst in regel 2: SET\t(A, 1)"}, {{2, 4}}},
    {"END x", {"Vreemde tekst in regel 2: END x", "Geen conditie of procedure bij end in regel 2: END x"}, {{2, 5}, {2, 1}}},
    {"TEXT(1) x", {"Vreemde tekst in regel 2: TEXT(1) x"}, {{2, 9}}},
    {"ELSE( )", {"Onjuist aantal parameters in regel 2: ELSE( )", "Geen if bij else in regel 2: ELSE( )"},
     {{2, 5}, {2, 1}}},
    {"IF(1, =, 1)\nELSE\nELSE\nEND", {"Tweede else in regel 4: ELSE"}, {{4, 1}}},
    {"IF(1, =, 1)\nWHILE(1, =, 2)\nELSE\nEND\nEND", {"Geen if bij else in regel 4: ELSE"}, {{4, 1}}},
    {"UNTIL(1, =, 1)", {"Geen conditie of procedure bij end in regel 2: UNTIL(1, =, 1)"}, {{2, 1}}},
    {"REPEAT\nEND\nUNTIL(1, =, 1)", {"Onjuiste afsluiting in regel 3: END"}, {{3, 1}}},
    {"LOOP(i, 1, 2, 1)\nPROCEDURE(P)\nEND\nEND",
     {"Proceduredefinitie in loop of genest in regel 3: PROCEDURE(P)", "Geen conditie of procedure bij end in regel 5: END"},
     {{3, 1}, {5, 1}}},
    {"\n\n   IF(1, =, 1)\nTEXT(2)", {"Conditie of procedure niet afgesloten van regel 4:    IF(1, =, 1)"}, {{4, 4}}},
    {"FOR(NODE)\nEND", {"Onjuist aantal parameters in regel 2: FOR(NODE)"}, {{2, 4}}},
};

// Makes a separate test of each row, with a network of its own, so a failure in one row does not
// hide the others.
INSTANTIATE_TEST_SUITE_P(Macros, SyntaxTable, ::testing::ValuesIn(syntaxCases));

TEST(MacroSyntax, ValidFormsPass) {
  // Covers an optional semicolon, a space before the parenthesis, quoted and bare unit names, and
  // trailing comments. The parenthesis inside "//b(c" must not be counted, otherwise that line
  // would fail as unbalanced.
  for (const char* text : {"END;", "ELSE ;", "SET (A, 1)", "SETPQS(k)", "SETPQS('k')", "IEC909(1,2,3,4)",
                           "TEXT('a,b', SUM(1, 2))", "TEXT(a) //b(c", "  SET(A,1)  // note", "LOADFLOW"}) {
    TStringList messages;
    std::vector<TConditional> constructs;
    // Filled by the check but not asserted: LOADFLOW is in the list because its form is valid,
    // whatever a caller then decides about permitting it.
    bool disallowed = false;
    // END and ELSE cannot stand alone; without an IF around them they would give a structure fault
    // and say nothing about the semicolon. The other texts are used as they are.
    TStringList lines = MacroLines(std::string(text) == "END;" ? "IF(1, =, 1)\nEND;"
                                   : std::string(text) == "ELSE ;" ? "IF(1, =, 1)\nELSE ;\nEND"
                                                                   : text);
    EXPECT_TRUE(CheckMacroSyntax(lines, disallowed, messages, constructs)) << text << ": " << messages.Text();
  }
  // Commas split only at the outer level: the one inside the quotes and the one inside SUM( ) stay
  // within their parameter. Quotes are kept, so a later step can still tell the text 'a' from the
  // variable a, and the space after a separating comma is dropped.
  const TMacroStatement st = ParseMacroStatement("TEXT('a,b', SUM(1, 2))");
  EXPECT_EQ(st.Code, 42);
  EXPECT_EQ(st.Params, (std::vector<std::string>{"'a,b'", "SUM(1, 2)"}));
  // The digits at the end of IEC909 belong to the command name and not to its first parameter.
  EXPECT_EQ(ParseMacroStatement("IEC909(1,2,3,4)").Code, 56);
  EXPECT_EQ(ParseMacroStatement("TFREADLN(1, x)").Code, 76);
}

// Classification goes by the form of the text alone; no network or variable table is passed in. A
// text that is no valid operand still gets the kind opVariable, so a caller has to look at the
// error as well as the kind.
TEST(MacroSyntax, OperandForms) {
  struct TForm {
    const char* Text;
    TOperandKind Kind;
    int32_t Error;
  };
  // The borderline forms matter most. The 18-digit number is a string: doubles of that size lie
  // 128 apart, so a real could lose its last digits. "1e5" is a real, but "e5" is a variable name,
  // and so is "inf", although C number parsing would accept it. Two quotes are an empty string; a
  // single quote is an error. An unknown function name such as FOO is an error too, not a new
  // variable.
  const TForm forms[] = {
      {"TRUE", opBoolean, 0},          {"closed", opSwitch, 0},          {"ABSORB", opSupply, 0},
      {"nil", opNil, 0},               {"871234567890123456", opString, 0}, {"-0.95", opReal, 0},
      {"1e5", opReal, 0},              {"e5", opVariable, 0},            {"''", opString, 0},
      {"'", opVariable, 31},           {"TOTAL_P", opVariable, 0},       {"N.NAME", opVariableAttribute, 0},
      {"NODE('K1').U", opObjectAttribute, 0}, {"NODE('K1')", opObject, 0}, {"SUM(A, 2)", opFunction, 0},
      {"FOO(1)", opVariable, 31},      {"A-B", opVariable, 31},          {"inf", opVariable, 0},
  };
  for (const TForm& f : forms) {
    // Starts at a value no case expects, so a classifier that forgets to write 0 on success is
    // caught.
    int32_t error = -1;
    EXPECT_EQ(ClassifyMacroOperand(f.Text, error), f.Kind) << f.Text;
    EXPECT_EQ(error, f.Error) << f.Text;
  }
}

// Checks two lookups without a network: attribute name to id, and column number to letters.
TEST(MacroObjectModel, AttributeIdsAndColumnLetters) {
  struct TIdCase {
    const char* Name;
    int32_t Id;
  };
  // Names are matched regardless of case, and two names may share an id, as NODE.U and NODE.UMIN
  // do. The same attribute name under another kind has its own id: TAPSIZE is 24222 for
  // TRANSFORMER and 25212 for SPECIALTRANSFORMER. A number at the end is accepted only for certain
  // values: LENGTH2 exists, LENGTH0 and LENGTH12 do not. An id of 0 means not found.
  const TIdCase ids[] = {
      {"node.nr", 10001},          {"NODE.UA", 10531},          {"NODE.U", 10511},
      {"NODE.UMIN", 10511},        {"CABLE.SLEEVES", 26113},    {"CABLE.LENGTH", 26111},
      {"CABLE.LENGTH2", 26821},    {"CABLE.LENGTH0", 0},        {"CABLE.LENGTH12", 0},
      {"CABLE.LOADP1", 26712},     {"LINK.INOM_", 21101},       {"TRANSFORMER.TAPSIZE", 24222},
      {"SPECIALTRANSFORMER.TAPSIZE", 25212}, {"LOAD.PL", 37101}, {"CAPACITOR.N", 39025},
      {"CAPACITOR.SN", 0},         {"SELECTION.#OBJECTS", 62011}, {"SELECTION.NR", 0},
      {"OPTIONS.UMIN", 2111},      {"NETWORK.YEAR", 3021},      {"SYSTEM.TIMESTAMP", 1003},
      {"LOADGROWTH.SCALING0", 61020}, {"HOME.FAILUREFREQUENCY", 0}, {"FUSE.FIELD", 52008},
  };
  for (const TIdCase& c : ids) {
    int32_t error = 0;
    EXPECT_EQ(GetAttributeId(c.Name, error), c.Id) << c.Name;
    // Error 41 goes together with id 0, and a found name leaves the error at 0.
    EXPECT_EQ(error, c.Id == 0 ? 41 : 0) << c.Name;
  }
  // Letters count without a zero digit, so the width grows after 26, after 26 + 676 = 702 and
  // after 702 + 17576 = 18278. A fourth letter is not produced: 18279 gives an empty string.
  const std::pair<int32_t, const char*> columns[] = {{1, "A"},     {26, "Z"},     {27, "AA"},    {702, "ZZ"},
                                                     {703, "AAA"}, {16384, "XFD"}, {18278, "ZZZ"}, {18279, ""}};
  for (const auto& [n, letters] : columns) EXPECT_EQ(MacroColumnLetters(n), letters) << n;
}

// Reads attributes by name and object through the same two steps for each kind: name to id, then
// id and object name to value.
TEST(MacroObjectModel, ValuesPerKindInKiloAndMega) {
  TMacroNet n;
  n.k1->Unom = 0.4;
  n.load->Pa = 0.0123456;
  // TMacroNet has no three-winding transformer, so one is built here across its three nodes. It is
  // put in the network's list and tied to the node presentations on the sheet in separate steps.
  TDwTrafo* d = CreateThreeWindingTransformer(n.t.net, n.mv, n.k1, n.k2);
  d->Naam = "D1";
  n.t.net->DwTrafoLijst.push_back(d);
  TDwTrafoPresentatie* dp = AddThreeWindingTransformerPresentation(d, n.t.sheet);
  dp->FirstKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.mv);
  dp->SecKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.k1);
  dp->ThirdKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.k2);
  TMacroGetContext c;
  c.Network = n.t.net;
  c.Options = &n.options;
  struct TValueCase {
    const char* Attribute;
    const char* Object;
    int32_t Unit;
    TTypedValue Expected;
  };
  // Powers follow the unit in the context: 0.0123456 in the model reads as 12.3456 in kilo,
  // 0.0123456 in mega and 12345.6 in base. Nominal voltage does not follow the same pattern: 0.4
  // kV reads as the phase value 400/√3, about 230.9, while 10 kV reads as 10000. An object name
  // may carry its nodes after a colon; for D1 they are accepted in another order and with "-" or
  // "=" between them. NODE.BRANCHES of K1 is 2, for T1 and C1: D1 is not counted.
  const TValueCase cases[] = {
      {"NODE.NAME", "K1", MacroUnitKilo, MacroStringValue("K1")},
      {"NODE.UNOM", "K1", MacroUnitKilo, MacroRealValue(230.9)},
      {"NODE.UNOM", "MV", MacroUnitKilo, MacroRealValue(10000)},
      {"NODE.MAINSORT", "K1", MacroUnitKilo, MacroRealValue(0)},
      {"NODE.ELEMENTS", "K2", MacroUnitKilo, MacroRealValue(1)},
      {"NODE.BRANCHES", "K1", MacroUnitKilo, MacroRealValue(2)},
      {"LOAD.PA", "L1", MacroUnitKilo, MacroRealValue(12.3456)},
      {"LOAD.PA", "L1", MacroUnitMega, MacroRealValue(0.0123456)},
      {"LOAD.PA", "L1:K2", MacroUnitBase, MacroRealValue(12345.6)},
      {"LOAD.SORT", "L1", MacroUnitKilo, MacroStringValue("LOAD")},
      {"LOAD.NODE", "L1", MacroUnitKilo, MacroStringValue("K2")},
      {"LOAD.SWITCH", "L1", MacroUnitKilo, MacroSwitchValue(true)},
      {"TRANSFORMER.SORT", "T1", MacroUnitKilo, MacroStringValue("TRAFO")},
      {"TRANSFORMER.SNOM", "T1", MacroUnitKilo, MacroRealValue(400)},
      {"TRANSFORMER.TAPSIZE", "T1", MacroUnitKilo, MacroRealValue(250)},
      {"TRANSFORMER.UNOM2", "T1", MacroUnitKilo, MacroRealValue(230.9)},
      {"CABLE.SWITCHSTATE", "C1", MacroUnitKilo, MacroRealValue(3)},
      {"CABLE.TYPE1", "C1", MacroUnitKilo, MacroStringValue("test 4x150Al+PE")},
      {"CABLE.SHEETS", "C1", MacroUnitKilo, MacroStringValue("Blad 1")},
      {"SOURCE.ACTIVE", "S1", MacroUnitKilo, MacroBoolValue(true)},
      {"SOURCE.UREF", "S1", MacroUnitKilo, MacroRealValue(10)},
      {"3WTRANSFORMER.THIRDNODE", "D1:MV-K1-K2", MacroUnitKilo, MacroStringValue("K2")},
      {"3WTRANSFORMER.SORT", "D1:K2=MV=K1", MacroUnitKilo, MacroStringValue("3WTRANSFORMER")},
      {"3WTRANSFORMER.MAINSORT", "D1", MacroUnitKilo, MacroRealValue(3)},
      {"SOURCE.UMAX", "S1", MacroUnitKilo, MacroRealValue(10000)},
  };
  for (const TValueCase& v : cases) {
    c.PowerUnit = v.Unit;
    int32_t error = 0;
    const int32_t id = GetAttributeId(v.Attribute, error);
    // Stops at an unknown name, since reading with id 0 would only hide the real cause.
    ASSERT_NE(id, 0) << v.Attribute;
    TTypedValue value;
    const std::string name = v.Object;
    ASSERT_TRUE(GetAttributeValue(c, id, &name, {}, value, error)) << v.Attribute << " " << error;
    // The kind is compared apart from the text, because a number and a string can print the same.
    EXPECT_EQ(value.ValueType, v.Expected.ValueType) << v.Attribute;
    // Comparing the printed form avoids failures on the last binary digits of scaled values, such
    // as 0.0123456 times 1000.
    EXPECT_EQ(MacroValueText(value), MacroValueText(v.Expected)) << v.Attribute;
  }
  // An id of one kind asked of an object of another base class finds nothing.
  int32_t error = 0;
  TTypedValue value;
  // Here the object is given by reference and the name pointer is null, the other way to address
  // an object. The id is that of CABLE.LENGTH and the object is a node, so the kinds do not match.
  EXPECT_FALSE(GetAttributeValue(c, 26111, nullptr, MacroRef(n.k1), value, error));
  EXPECT_EQ(error, 81);
  const std::string missing = "nope";
  EXPECT_FALSE(GetAttributeValue(c, 10002, &missing, {}, value, error));
  EXPECT_EQ(error, 81);
}

// A text macro meets two kinds of refusal. A forbidden command such as LOADFLOW is found
// beforehand and nothing is shown, not even the TEXT after it. A forbidden assignment is found
// while running: it gives a message with its line and the next line still runs.
TEST(TextMacro, ShowsOutputAndRefusesWhatItMayNot) {
  TMacroNet n;
  struct TTextCase {
    const char* Lines;
    std::vector<std::string> Display;
    std::vector<std::string> Messages;
  };
  // The first case counts MV, K1 and K2, hence 3. FILEEXISTS is no known operand in a text macro,
  // although a macro run from lines or a file can use it. DEBUG adds nothing to the display or the
  // messages.
  const TTextCase cases[] = {
      {"SET(s, 0)\nFOR(NODE, k)\nADD(s, 1)\nEND\nTEXT('nodes: ', s)\nTEXTRESULTCOLOR(12)", {"nodes: 3"}, {}},
      {"LOADFLOW\nTEXT('x')", {}, {"niet-toegestane commando's aanwezig"}},
      {"SET(NODE('K1').SELECTED, TRUE)\nTEXT(NODE('K1').SELECTED)", {"FALSE"},
       {"Onjuiste eerste parametersoort in uitvoering van regel 1: SET(NODE('K1').SELECTED, TRUE)"}},
      {"TEXT(FILEEXISTS('x'))", {}, {"Onbekende parametersoort in uitvoering van regel 1: TEXT(FILEEXISTS('x'))"}},
      {"DEBUG('quiet')\nTEXT(NODE('K2').NAME)", {"K2"}, {}},
  };
  for (const TTextCase& c : cases) {
    TStringList display;
    TStringList messages;
    TMacroColourResult colour;
    RunTextMacro(MacroLines(c.Lines), *n.t.net, n.t.sheet, bGeen, n.options, colour, display, messages);
    EXPECT_EQ(display.Lines(), c.Display) << c.Lines;
    EXPECT_EQ(messages.Lines(), c.Messages) << c.Lines;
  }
  // The display already said FALSE; this looks at the model itself, which no case may have
  // changed.
  EXPECT_FALSE(n.k1->Selected);
}

// Several texts can draw on one budget, so a text that never ends also uses up what the later ones
// would have had.
TEST(TextMacro, RunawaysStopWithinOneBudgetForAllTexts) {
  TMacroNet n;
  const std::string limit = "Maximale uitvoeringstijd (1 s) bereikt.";
  TTextMacroBudget budget;
  // Time is set wide and steps narrow, so that the step count ends the loops and the outcome does
  // not depend on the speed of the machine.
  budget.Seconds = 5;
  budget.Steps = 5000;
  const auto start = std::chrono::steady_clock::now();
  // The second text doubles its string each round, 2, 4, 8 characters and so on, and would grow
  // without bound if let run. The third is harmless by itself, yet finds the budget spent and
  // shows nothing.
  for (const char* text : {"WHILE(1, =, 1)\nEND", "SET(s, 'ab')\nREPEAT\nADD(s, s)\nUNTIL(1, =, 2)", "TEXT('late')"}) {
    TStringList display;
    TStringList messages;
    TMacroColourResult colour;
    RunTextMacro(MacroLines(text), *n.t.net, n.t.sheet, bGeen, n.options, colour, display, messages, &budget);
    EXPECT_TRUE(display.Empty()) << text;
    ASSERT_FALSE(messages.Empty()) << text;
    // Only the last message is compared, so others may come before it.
    EXPECT_EQ(messages[messages.Count() - 1], limit) << text;
  }
  EXPECT_TRUE(budget.Exhausted);
  // Staying under the 5 seconds of the budget shows that the steps, not the clock, ended the runs.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// A sheet may be redrawn while a macro waits for an answer, which starts a second run inside the
// first. Both use the names x and i on purpose: with shared variables or loop state, the inner run
// would change the outer one.
TEST(TextMacro, DrawnWhileAFileRunWaitsForInputLeavesThatRunAlone) {
  TMacroNet n;
  struct TAsker : TMacroInputAsker {
    TMacroNet* Net = nullptr;
    std::vector<std::string> Drawn;
    // Called for each INPUT, here twice. It runs a complete text macro before it answers, so the
    // outer run is halfway its LOOP at that moment.
    bool AskMacroInput(const TMacroInputRequest&, TMacroInputAnswer& answer) override {
      TStringList display;
      TStringList messages;
      TMacroColourResult colour;
      RunTextMacro(MacroLines("SET(x, 'text')\nLOOP(i, 1, 3, 1)\nEND\nTEXT(x, i)"), *Net->t.net, Net->t.sheet, bGeen,
                   Net->options, colour, display, messages);
      Drawn = display.Lines();
      answer.Real = 7;
      return true;
    }
  } asker;
  asker.Net = &n;
  TMacroHooks hooks;
  hooks.InputAsker = &asker;
  const auto r = RunOn(n, "SET(x, 1)\nLOOP(i, 1, 2, 1)\nINPUT(x, 'Waarde')\nEND\nTEXT(x, ' ', i)", hooks);
  // A LOOP leaves its variable one step past the end: 1 to 3 ends at 4 here, and 1 to 2 ends at 3
  // in the outer run below.
  EXPECT_EQ(asker.Drawn, std::vector<std::string>{"text4"});
  EXPECT_EQ(r.Messages, std::vector<std::string>{});
  EXPECT_EQ(r.Output, std::vector<std::string>{"7 3"});
}

// Decides by majority whether a text is a macro or plain words. LOADFLOW, not permitted in a text
// macro, does not count in favour: otherwise the third text would have two macro lines against
// one. An empty text is no macro, since nothing outnumbers nothing.
TEST(TextMacro, IsAMacroWhenMacroLinesOutnumberTheRest) {
  EXPECT_TRUE(IsTextMacro(MacroLines("// a macro\nSET(x, 1)\nTEXT(x)\nplain")));
  EXPECT_FALSE(IsTextMacro(MacroLines("TEXT(1)\nplain text\nmore text")));
  EXPECT_FALSE(IsTextMacro(MacroLines("LOADFLOW\nTEXT(1)\nplain")));
  EXPECT_FALSE(IsTextMacro(MacroLines("")));
}

}  // namespace
}  // namespace macrotaal_test
}  // namespace wexa
