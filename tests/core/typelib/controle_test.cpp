// The validators and conventions every data check is built from.
#include "core/typelib/controle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "controle_testhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/typelib/controle_netdata.h"

namespace wexa {
namespace {

using controle_test::CheckTest;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Most tests collect fault text in a local string. The check of message forms in
// CheckTest::TearDown reads only the messages member, so it sees just what a test leaves there at
// its end.
class Validators : public CheckTest {};

struct IntCase {
  int32_t value, lower, upper;
  bool ok;
  const char* text;
};

// Both bounds are inclusive: 1 and 9999 pass for the range 1 to 9999, while 0 and 10000 fail. The
// whole text is compared, including the closing "; " that separates one fault from the next.
TEST_F(Validators, IntegerRangeTexts) {
  const IntCase cases[] = {
      {1, 1, 9999, true, ""},
      {9999, 1, 9999, true, ""},
      {0, 1, 9999, false, "Nr te klein: 0, minimaal 1; "},
      {10000, 1, 9999, false, "Nr te groot: 10000, maximaal 9999; "},
      {-7, -5, 5, false, "Nr te klein: -7, minimaal -5; "},
      // A range whose lower bound exceeds the upper one yields both texts, small first.
      {5, 10, 1, false, "Nr te klein: 5, minimaal 10; Nr te groot: 5, maximaal 1; "},
  };
  for (const IntCase& c : cases) {
    std::string m;
    EXPECT_EQ(CheckIntegerRange(c.value, c.lower, c.upper, "Nr", m), c.ok) << c.value;
    EXPECT_EQ(m, c.text);
  }
}

// The fault column holds only the words between the field name and the colon, so the table does
// not depend on how awkward values such as 1e-12 are printed. One full text is compared after the
// loop.
struct RealCase {
  double value, lower, upper;
  const char* fault;  // "" when the value passes
};

TEST_F(Validators, RealRangeTolerance) {
  const RealCase cases[] = {
      {1000, 0.001, 1000, ""},           {1000.000001, 0.001, 1000, ""},  // within 1e-8 relative of a positive bound
      {1000.1, 0.001, 1000, "te groot"}, {1 - 5e-9, 1, 2, ""},
      {0.99, 1, 2, "te klein"},          {1e-12, -1, 0, "te groot"},         // no tolerance at a bound of 0
      {-1e-12, 0, 1, "te klein"},        {-1.000000001, -1, 0, "te klein"},  // nor at a negative bound
  };
  for (const RealCase& c : cases) {
    std::string m;
    EXPECT_EQ(CheckRealRange("Unom", m, c.value, c.lower, c.upper), std::string(c.fault).empty()) << c.value;
    if (*c.fault == 0) {
      EXPECT_EQ(m, "");
    } else {
      // Searching backwards from position 0 can only match at the start, so this tests that the
      // text begins with the name and the fault.
      EXPECT_EQ(m.rfind(std::string("Unom ") + c.fault + ":", 0), 0u) << m;
    }
  }
  std::string m;
  EXPECT_FALSE(CheckRealRange("Unom", m, 1001, 0.001, 1000));
  EXPECT_EQ(m, "Unom te groot: 1001, maximaal 1000; ");
}

// Every ordered comparison with NaN is false, so it is caught only when the bounds are tested as
// "not at least" and "not at most". A plain value < lower would let it pass. Once set to the lower
// bound 1 it also satisfies the upper bound 2, so the repair ends there.
TEST_F(Validators, NotANumberFailsBothBoundsAndIsRepairedToTheLower) {
  std::string m;
  double v = NaN;
  std::string log;
  EXPECT_FALSE(ValidateReal(v, 1, 2, "X", m, false, log));
  EXPECT_NE(m.find("te klein"), std::string::npos);
  EXPECT_NE(m.find("te groot"), std::string::npos);
  m.clear();
  EXPECT_TRUE(ValidateReal(v, 1, 2, "X", m, true, log));
  EXPECT_EQ(v, 1);
  EXPECT_EQ(m, "");
}

// Repairing and recording have different thresholds. 1 - 1e-6 lies outside the 1e-8 margin and is
// set to exactly 1, but the move is within the 0.0001 relative below which no line is written. The
// results are compared exactly, as the bound itself must be stored.
TEST_F(Validators, RealRepairAndCorrectionLines) {
  struct Case {
    double value, lower, upper, expected;
    const char* log;
  };
  const Case cases[] = {
      {1 - 1e-6, 1, 2, 1, ""},  // moved, but too little to record
      {0.99, 1, 2, 1, "Aanpassing van Snom: 0.99 --> 1"},
      {2.5, 1, 2, 2, "Aanpassing van Snom: 2.5 --> 2"},
      {1.5, 1, 2, 1.5, ""},
      // Just above a negative lower bound counts as not at least the bound: set onto it.
      {-1 + 1e-9, -1, 0, -1, ""},
  };
  for (const Case& c : cases) {
    double v = c.value;
    std::string m;
    std::string log;
    EXPECT_TRUE(ValidateReal(v, c.lower, c.upper, "Snom", m, true, log));
    EXPECT_EQ(v, c.expected) << c.value;
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(m, "");
  }
}

// The first validator puts in a separate replacement value instead of the nearest bound: 10 is
// above 0.48, yet becomes 0.4. The magnitude validator tests the absolute value and keeps the sign
// on repair, so -0.0005 becomes -0.001 and not 0.001.
TEST_F(Validators, ReplaceMagnitudeAndZero) {
  std::string m;
  std::string log;
  double u = 10;
  EXPECT_TRUE(ValidateRealOrReplace(u, 0.32, 0.48, 0.4, "Unom1", m, true, log));
  EXPECT_EQ(u, 0.4);
  EXPECT_EQ(log, "Aanpassing van Unom1: 10 --> 0.4");

  double x = -0.0005;
  log.clear();
  EXPECT_TRUE(ValidateRealMagnitude(x, 0.001, 1e30, "X", m, true, log));
  EXPECT_EQ(x, -0.001);
  double big = 5e30;
  EXPECT_TRUE(ValidateRealMagnitude(big, 0.001, 1e30, "X", m, true, log));
  EXPECT_EQ(big, 1e30);
  double small = -0.0005;
  EXPECT_FALSE(ValidateRealMagnitude(small, 0.001, 1e30, "X", m, false, log));
  EXPECT_EQ(m, "X te klein: 0.0005, minimaal 0.001; ");  // the absolute value is shown

  m.clear();
  // Zero is outside 5 to 10 but is accepted as it is, even without repair. Any other value goes
  // through the normal range test, so 1 is still too small.
  double zero = 0;
  EXPECT_TRUE(ValidateRealUnlessZero(zero, 5, 10, "Istart", m, false, log));
  double one = 1;
  EXPECT_FALSE(ValidateRealUnlessZero(one, 5, 10, "Istart", m, false, log));
  EXPECT_EQ(m, "Istart te klein: 1, minimaal 5; ");
}

// Repair moves an integer to the bound it passed: 120 becomes 99 and -3 becomes 0. Without repair
// the value must stay untouched, as Pmin does at 5, and only the fault is reported.
TEST_F(Validators, IntegerRepairIsLoggedOrSilent) {
  std::string m;
  std::string log;
  int16_t tap = 120;
  EXPECT_TRUE(ValidateSmallInt(tap, -99, 99, "Trapmin", m, true, log));
  EXPECT_EQ(tap, 99);
  EXPECT_EQ(log, "Aanpassing van Trapmin: 120 --> 99");
  int8_t p = -3;
  EXPECT_TRUE(ValidateShortIntSilent(p, 0, 100, "Const.P", m, true));
  EXPECT_EQ(p, 0);
  EXPECT_EQ(log, "Aanpassing van Trapmin: 120 --> 99");  // nothing more recorded
  int32_t pmin = 5;
  EXPECT_FALSE(ValidateInteger(pmin, -100, 0, "Pmin", m, false, log));
  EXPECT_EQ(pmin, 5);
  EXPECT_EQ(m, "Pmin te groot: 5, maximaal 0; ");
}

// The line break is put between lines, not after each one, so a log never ends in an empty line.
// The setters rely on this when they add a second change to the same note.
TEST_F(Validators, LogLinesAndSetters) {
  std::string log;
  AppendLogLine(log, "een");
  AppendLogLine(log, "twee");
  EXPECT_EQ(log, "een\r\ntwee");

  std::string note;
  bool closed = true;
  SetAndLogBoolean(closed, true, "s", note);
  EXPECT_EQ(note, "");
  SetAndLogBoolean(closed, false, "s", note);
  EXPECT_EQ(note, "Aanpassing van s: True --> False");
  int32_t n = 2;
  SetAndLogInteger(n, 0, "Sterpuntaarding", note);
  EXPECT_EQ(note, "Aanpassing van s: True --> False\r\nAanpassing van Sterpuntaarding: 2 --> 0");
  double g = 12;
  std::string gLog;
  // 12.0000001 differs from 12 by less than 1e-8 relative, so nothing is recorded, but the new
  // value is still stored. A missing log line therefore does not mean that the value is unchanged.
  SetAndLogDouble(g, 12.0000001, "G", gLog);  // within 0.0001 relative: no line
  EXPECT_EQ(gLog, "");
  EXPECT_EQ(g, 12.0000001);

  std::string m = "X: ";
  bool result = true;
  // The fault goes behind the description already in the text, gets the closing "; ", and turns
  // the result false in the same call.
  AppendFaultAndFail(m, "geen soort", result);
  EXPECT_FALSE(result);
  EXPECT_EQ(m, "X: geen soort; ");
}

// Each quote becomes one underscore, so replacing it does not change the length. Without repair
// the name keeps its quote and only the fault is written.
TEST_F(Validators, QuotesAndTextLimits) {
  std::string m;
  std::string name = "O'Brien";
  EXPECT_FALSE(ValidateNoQuoteName(name, "Naam", m, false));
  EXPECT_EQ(m, "Naam bevat quote(s); ");
  EXPECT_EQ(name, "O'Brien");
  m.clear();
  EXPECT_TRUE(ValidateNoQuoteName(name, "Naam", m, true));
  EXPECT_EQ(name, "O_Brien");
  EXPECT_EQ(m, "");

  // A repaired text of a limited kind is stored back within its limit, counted in
  // characters.
  std::string type = "Kabel'" + std::string(30, 'x') + "\xC3\xA9";
  // The text has 6 + 30 + 1 = 37 characters and is cut to 30, which leaves 24 of the x's after
  // "Kabel_".
  EXPECT_TRUE(ValidateNoQuoteTypeName(type, "Type", m, true));
  EXPECT_EQ(type, "Kabel_" + std::string(24, 'x'));
  std::string shortName = std::string(14, 'a') + "\xC3\xA9\xC3\xA9";
  // There is no quote here, yet the text is still cut. It has 16 characters in 18 bytes, and 15
  // characters are kept. Cutting at 15 bytes would split the first two-byte character and leave
  // invalid UTF-8.
  EXPECT_TRUE(ValidateNoQuoteShortName(shortName, "Kort", m, true));
  EXPECT_EQ(shortName, std::string(14, 'a') + "\xC3\xA9");
  std::string free(100, 'y');
  // The plain variant sets no limit at this length: all 100 characters stay.
  EXPECT_TRUE(ValidateNoQuote(free, "Veld", m, true));
  EXPECT_EQ(free.size(), 100u);
}

// A text the network file's code page cannot hold is refused by the checks with the character
// named, and repaired to what a save gives back ("?" in its place); what the code page holds
// beyond Latin-1 passes as it is.
TEST_F(Validators, ATextTheCodePageCannotHoldIsRefusedOrRepairedAsASaveGivesItBack) {
  // Melding names only the first character that cannot be kept, while Hersteld replaces each of
  // them. "Kast Łódź" is refused for Ł alone, but both Ł and ź become "?", and ó stays.
  const struct {
    const char* Tekst;
    const char* Melding;
    const char* Hersteld;
  } gevallen[] = {
      {"Kast Łódź", "Naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren; ", "Kast ?ód?"},
      {"Ra ≈ 0,5 Ω", "Naam bevat het teken \"≈\" (U+2248), dat het bestand niet kan bewaren; ", "Ra ? 0,5 ?"},
      {"Bouw ≥ 3", "Naam bevat het teken \"≥\" (U+2265), dat het bestand niet kan bewaren; ", "Bouw ? 3"},
      {"Mof Š€Œ ž", "", "Mof Š€Œ ž"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.Tekst);
    std::string m;
    std::string naam = g.Tekst;
    // An empty Melding also stands for a pass. This first call must leave naam alone, because the
    // repair below starts from the same text.
    EXPECT_EQ(ValidateNoQuoteName(naam, "Naam", m, false), *g.Melding == '\0');
    EXPECT_EQ(m, g.Melding);
    EXPECT_EQ(naam, g.Tekst);
    m.clear();
    EXPECT_TRUE(ValidateNoQuoteName(naam, "Naam", m, true));
    EXPECT_EQ(naam, g.Hersteld);
    EXPECT_EQ(m, "");
  }
}

// A name of only spaces counts as empty. The number drawn depends on the generator and not on the
// old text: three spaces and an empty string give the same name when both generators start from
// seed 7.
TEST_F(Validators, EmptyNamesGetRepeatableRandomNumbers) {
  std::string m;
  std::string name = "   ";
  EXPECT_FALSE(ValidateNameNotEmpty(name, "Naam", m, false));
  EXPECT_EQ(m, "Naam is leeg; ");

  m.clear();
  TCheckRandomGenerator first(7);
  TCheckRandomGenerator second(7);
  std::string a = "   ";
  std::string b;
  EXPECT_TRUE(ValidateNameNotEmpty(a, "Naam", m, true, first));
  EXPECT_TRUE(ValidateNameNotEmpty(b, "Naam", m, true, second));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.size(), 6u);
  EXPECT_GE(std::stoi(a), 100000);
  EXPECT_LE(std::stoi(a), 999999);
  EXPECT_EQ(m, "");

  // The thread's own generator gives the same name after the same seed.
  SeedCheckRandomGenerator(99);
  std::string c;
  ValidateNameNotEmpty(c, "Naam", m, true);
  // The first draw moved the generator on, so it must be seeded again before the second name can
  // equal the first.
  SeedCheckRandomGenerator(99);
  std::string d;
  ValidateNameNotEmpty(d, "Naam", m, true);
  EXPECT_EQ(c, d);
}

TEST_F(Validators, UnassignedReferences) {
  std::string m;
  TPatroon* pattern = nullptr;
  EXPECT_FALSE(ValidatePatternAssigned(pattern, m, false));
  EXPECT_EQ(pattern, nullptr);
  EXPECT_EQ(m, "profiel niet toegekend; ");
  m.clear();
  // The fault text is written also when the repair makes the test pass.
  EXPECT_TRUE(ValidatePatternAssigned(pattern, m, true));
  // The repair points at the shared default object, so the pointers themselves are compared and
  // nothing is freed here.
  EXPECT_EQ(pattern, DefaultLoadPattern());
  EXPECT_EQ(m, "profiel niet toegekend; ");

  m.clear();
  TGroei* growth = nullptr;
  EXPECT_TRUE(ValidateGrowthAssigned(growth, m, true));
  EXPECT_EQ(growth, DefaultLoadGrowth());
  TGedrag* behaviour = nullptr;
  EXPECT_TRUE(ValidateBehaviourAssigned(behaviour, m, true));
  EXPECT_EQ(behaviour, DefaultLoadBehaviour());
  EXPECT_EQ(m, "groei niet toegekend; gedrag niet toegekend; ");
  // The pattern was assigned by the repair above, so it now passes with repair off.
  EXPECT_TRUE(ValidatePatternAssigned(pattern, m, false));
}

// The carrier decides which sides are valid: only 0 at a node, 1 to 2 at a cable, up to 2 at a
// transformer load and up to 1 at a plain load. A fuse without a carrier fails without any text,
// so callers cannot take an empty text for a pass.
TEST_F(Validators, SecondarySideByCarrier) {
  TKnooppunt* a = Node(10);
  TKnooppunt* b = Node(10);
  TKabel* cable = Attach(CreateCable(net, a, b));
  TTrafoBel* transformerLoad = Place(CreateTransformerLoad(a));
  TBelasting* load = Place(CreateLoad(a));
  struct Case {
    TKardonObject* carrier;
    int8_t side;
    bool ok;
    const char* text;
  };
  const Case cases[] = {
      {a, 0, true, ""},
      {a, 1, false, "Zijde te groot: 1, maximaal 0; "},
      {cable, 2, true, ""},
      {cable, 3, false, "Zijde te groot: 3, maximaal 2; "},
      {cable, 0, false, "Zijde te klein: 0, minimaal 1; "},
      {transformerLoad, 2, true, ""},
      {load, 2, false, "Zijde te groot: 2, maximaal 1; "},
      {nullptr, 1, false, ""},
  };
  for (const Case& c : cases) {
    // The fuse is not handed to PlaceSecondary, so the test frees it itself, while its carrier
    // still exists.
    TSmeltVeiligheid* fuse = CreateFuse(net, c.carrier, c.side);
    std::string m;
    EXPECT_EQ(CheckSecondarySide(fuse, m), c.ok) << int(c.side);
    EXPECT_EQ(m, c.text);
    FreeFuse(fuse);
  }
}

// Each call replaces the text of the one before. The first two calls differ only in the last flag,
// which leaves out the description. A passing check still leaves its description behind, so the
// return value has to be used and not whether the text is empty.
TEST_F(Validators, MessageTextOpensWithTheDescriptionUnlessBare) {
  // This sheet belongs to no network, so clearing the fixture's network does not reach it and the
  // test frees it.
  TSheet* s = CreateSheet(nullptr);
  s->Naam = "Noord";
  s->Nr = 0;
  EXPECT_FALSE(CheckSheet(s, messages, false, false));
  EXPECT_EQ(messages, "Blad Noord [0]: Nr te klein: 0, minimaal 1; ");
  EXPECT_FALSE(CheckSheet(s, messages, false, true));
  EXPECT_EQ(messages, "Nr te klein: 0, minimaal 1; ");
  s->Nr = 3;
  EXPECT_TRUE(CheckSheet(s, messages, false, false));
  EXPECT_EQ(messages, "Blad Noord [3]: ");
  FreeSheet(s);
  EXPECT_FALSE(CheckSheet(nullptr, messages, false, false));
  EXPECT_EQ(messages, "Blad niet toegekend; ");
}

}  // namespace
}  // namespace wexa
