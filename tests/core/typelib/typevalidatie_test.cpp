/*
 * Tests the texts that type validation gives a user and the checks that produce them. One part
 * shows message lines through a scripted dialog, block by block; another turns fault lists into
 * sentences and names characters that a file cannot hold. The rest fills component types field by
 * field and runs a validator, which collects a text per fault in a string and returns whether the
 * type is valid. The validation tests install the point locale first, because their expected texts
 * hold formatted numbers. Within a test the same object is changed step by step, so a later
 * assertion rests on the fields set before it.
 */
#include "core/typelib/typevalidatie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/typelib/meldingen.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "typelib_testhulp.h"

namespace wexa {
namespace {

using typelib_test::PointLocale;

// A scripted dialog: records what it was shown and presses the buttons given in turn.
struct ScriptedDialog {
  // Keeps the text and the buttons of one call. The dialog's kind and its last argument are not
  // recorded, so the tests cannot check them.
  struct Shown {
    std::string text;
    TDialogButtons buttons;
  };
  // Button codes still to be pressed, first one first; each call of the dialog takes one off the
  // front.
  std::vector<int32_t> presses;
  std::vector<Shown> shown;
  // The returned function holds a pointer to this object, so the script must outlive it and stay
  // in place while the dialog is in use.
  TMessageDialog Dialog() {
    return [this](const std::string& text, TDialogKind, TDialogButtons buttons, int32_t) {
      shown.push_back({text, buttons});
      // When the script runs out the dialog answers Ok, so one call too many ends normally and
      // shows up in the size of shown instead of reading an empty vector.
      const int32_t press = presses.empty() ? static_cast<int32_t>(dbOk) : presses.front();
      if (!presses.empty()) presses.erase(presses.begin());
      return press;
    };
  }
};

// Numbers the lines from 1, so a block's text tells which lines it holds. With n at 0 the list
// stays empty.
TStringList Lines(int n) {
  TStringList lines;
  for (int i = 1; i <= n; ++i) lines.Add("regel " + std::to_string(i));
  return lines;
}

TEST(MessageBlocksTest, ShowsThirtyLinesAtATime) {
  struct Block {
    int lines;  // message lines, "..." not counted
    bool dots;
    TDialogButtons buttons;
  };
  struct Case {
    int lines;
    TDialogButtons buttons;
    std::vector<int32_t> presses;
    std::vector<Block> blocks;
    int32_t result;
  };
  // The buttons expected on a block that has more lines after it: All is added to what the caller
  // asked for, here Ok.
  const TDialogButtons okAll = dbOk | dbAll;
  // Without lines no dialog appears and the result is 0. Thirty lines still fit one block with the
  // caller's own buttons. With 65 lines and All pressed twice the blocks hold 30, 30 and 5 lines,
  // and the last one drops both the dots and the added All.
  const Case cases[] = {
      {0, dbOk, {}, {}, 0},
      {30, dbOk, {}, {{30, false, dbOk}}, dbOk},
      {31, dbOk, {dbAll, dbOk}, {{30, true, okAll}, {1, false, dbOk}}, dbOk},
      {65, dbOk, {dbAll, dbAll, dbOk}, {{30, true, okAll}, {30, true, okAll}, {5, false, dbOk}}, dbOk},
      // Any other button than All ends the showing with its code.
      {65, dbOk | dbCancel, {dbCancel}, {{30, true, okAll | dbCancel}}, dbCancel},
      // A caller that offers All itself sees the first block only.
      {100, okAll, {dbOk}, {{30, true, okAll}}, dbOk},
  };
  for (const Case& c : cases) {
    ScriptedDialog script;
    script.presses = c.presses;
    const int32_t result = ToonMeldingen(script.Dialog(), Lines(c.lines), TDialogKind::Warning, c.buttons, 0);
    EXPECT_EQ(result, c.result) << c.lines;
    // Must stop the test on a difference, because the loop below uses the index of shown to read
    // c.blocks as well.
    ASSERT_EQ(script.shown.size(), c.blocks.size()) << c.lines;
    for (std::size_t i = 0; i < script.shown.size(); ++i) {
      const std::string& text = script.shown[i].text;
      const bool dots = text.ends_with("...\r\n");
      int count = 0;
      // Counts line ends, which equals the number of lines because the last line is closed with
      // one too. The search resumes two characters on, past the pair just found.
      for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++count;
      EXPECT_EQ(dots, c.blocks[i].dots) << c.lines << " block " << i;
      // The dots stand on a line of their own, so a full block with more to come has 31 line ends
      // for 30 message lines.
      EXPECT_EQ(count - (dots ? 1 : 0), c.blocks[i].lines) << c.lines << " block " << i;
      EXPECT_EQ(script.shown[i].buttons, c.blocks[i].buttons) << c.lines << " block " << i;
    }
  }
  ScriptedDialog script;
  script.presses = {dbAll, dbOk};
  ToonMeldingen(script.Dialog(), Lines(31), TDialogKind::Warning, dbOk, 0);
  EXPECT_TRUE(script.shown[0].text.starts_with("regel 1\r\nregel 2\r\n"));
  EXPECT_EQ(script.shown[1].text, "regel 31\r\n");
}

// The fault texts stand in lists ("a; b; "); shown on their own they read as a sentence, one
// fault or several. What a writer held as "?" is said with each text's field and characters.
TEST(MessageTextsTest, FaultsShownOnTheirOwnReadAsASentenceAndLackingCharactersNameTheirField) {
  // The first list gets one fault and the second gets two, because the last separator and the one
  // between faults are treated differently.
  std::string een, twee;
  AppendCodePageText(een, "Naam", "Ł");
  AppendQuoteText(twee, "Naam");
  AppendTooSmallText(twee, "Nr", "0", "1");
  // Only the closing separator becomes a full stop; the one between two faults stays. A text that
  // already ends in a full stop comes back unchanged.
  const std::pair<std::string, std::string> zinnen[] = {
      {een, "Naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren."},
      {twee, "Naam bevat quote(s); Nr te klein: 0, minimaal 1."},
      {"Geen naam ingevuld.", "Geen naam ingevuld."},
  };
  for (const auto& [lijst, zin] : zinnen) EXPECT_EQ(AsSentence(lijst), zin);
  // What a text's place in its file cannot keep: the code page's lacking characters anywhere, a
  // line break in one line, the quote mark between such marks; the network's words for an
  // apostrophe before anything else.
  const struct {
    // The place decides which quote mark is refused. Between apostrophes an apostrophe is refused
    // and a double quote passes; between double quotes it is the other way round; a plain line
    // takes both.
    TTextPlace Plaats;
    const char* Tekst;
    // Empty when the text can be kept. A character that occurs twice is named once, as with the
    // two quote marks around x, and a line break is given by its code alone, since it has no
    // visible form.
    const char* Weigering;
  } weigeringen[] = {
      {TTextPlace::Lines, "Małopolska", "Regio bevat het teken \"ł\" (U+0142), dat het bestand niet kan bewaren."},
      {TTextPlace::Lines, "Noord € Š\r\n't \"x\"", ""},
      {TTextPlace::Line, "Noord\nZuid", "Regio bevat het teken U+000A, dat het bestand niet kan bewaren."},
      {TTextPlace::Line, "Zuid\r", "Regio bevat het teken U+000D, dat het bestand niet kan bewaren."},
      {TTextPlace::Line, "'t \"x\" = [a]\t;", ""},
      {TTextPlace::Apostrophes, "Ω 't", "Regio bevat quote(s)."},
      {TTextPlace::Apostrophes, "Ω \"x\"", "Regio bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren."},
      {TTextPlace::Apostrophes, "Station \"x\" € Š Œ ž", ""},
      {TTextPlace::DoubleQuotes, "/a/'t \"x\".wnf", "Regio bevat het teken \"\"\" (U+0022), dat het bestand niet kan bewaren."},
      {TTextPlace::DoubleQuotes, "/a/'t x.wnf", ""},
      {TTextPlace::QuotedLines, "Veld 1\r\nVeld 't", "Regio bevat quote(s)."},
      {TTextPlace::QuotedLines, "Veld 1\r\nVeld 2 \"x\"", ""},
  };
  for (const auto& w : weigeringen) EXPECT_EQ(UnkeptCharacterRefusal("Regio", w.Tekst, w.Plaats), w.Weigering) << w.Tekst;

  TCodePageWrite geschreven;
  // A write that succeeded and lost no characters gives no text at all.
  geschreven.Written = true;
  EXPECT_EQ(LackingCharactersText("a.ini", geschreven), "");
  // An entry with a key is named by section and key, and its line number 3 is not shown. The entry
  // without them falls back to its line number, which gives "regel 7".
  geschreven.Lacking = {{3, "FTP", "Path", {"Ł", "ź"}}, {7, "", "", {"Ω"}}};
  EXPECT_EQ(LackingCharactersText("a.ini", geschreven),
            "a.ini kan deze tekens niet bewaren; het bevat ze als vraagteken: [FTP] Path \"Ł\" (U+0141), \"ź\" "
            "(U+017A); regel 7 \"Ω\" (U+03A9).");
  geschreven.More = true;
  const auto pad = [](const TLackingText& t) { return t.Key == "Path" ? std::string("Pad") : std::string(); };
  EXPECT_EQ(LackingCharactersText("a.ini", geschreven, pad),
            "a.ini kan deze tekens niet bewaren; het bevat ze als vraagteken: Pad \"Ł\" (U+0141), \"ź\" (U+017A); "
            "regel 7 \"Ω\" (U+03A9); ...");
  // A quote mark written as "_" is said apart from the question marks.
  geschreven.More = false;
  // The last member is the character written in place of the lacking one. The entries above leave
  // it out and are counted among the question marks.
  geschreven.Lacking.push_back({0, "Netlocaties", "2", {"'"}, "_"});
  EXPECT_EQ(LackingCharactersText("a.ini", geschreven),
            "a.ini kan deze tekens niet bewaren; het bevat ze als vraagteken: [FTP] Path \"Ł\" (U+0141), \"ź\" "
            "(U+017A); regel 7 \"Ω\" (U+03A9); en als \"_\": [Netlocaties] 2 \"'\" (U+0027).");
  // Drops the two question mark entries, so that the sentence has to open with the "_" group and
  // leave out the joining "en als".
  geschreven.Lacking.erase(geschreven.Lacking.begin(), geschreven.Lacking.begin() + 2);
  EXPECT_EQ(LackingCharactersText("b.nlf", geschreven),
            "b.nlf kan deze tekens niet bewaren; het bevat ze als \"_\": [Netlocaties] 2 \"'\" (U+0027).");
}

TEST(TypeValidationTest, CheckPrimitives) {
  // Held until the end of the test, so that 1.15 is written with a point in each message.
  const TScopedLocaleSettings point(PointLocale());
  // A NaN satisfies neither bound, so it has to be reported as too small and too large at once
  // rather than pass unnoticed.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double value, min, max;
    std::string expected;
  };
  // The value 10.00000005 passes a maximum of 10, but a maximum of 0 leaves no such room: 1E-9 is
  // already too large.
  const Case cases[] = {
      {5, 0, 10, ""},
      {10 * (1 + 5e-9), 0, 10, ""},  // within the tolerance of a positive bound
      {1e-9, -1, 0, "X te groot: 1E-9, maximaal 0; "},
      {-1, 0, 10, "X te klein: -1, minimaal 0; "},
      {1.0, 1.15, 100, "X te klein: 1, minimaal 1.15; "},
      {nan, 0, 1, "X te klein: NAN, minimaal 0; X te groot: NAN, maximaal 1; "},
  };
  for (const Case& c : cases) {
    std::string messages;
    // The return value and the text must agree: true exactly when nothing was added.
    EXPECT_EQ(CheckTypeRealInRange("X", messages, c.value, c.min, c.max), c.expected.empty());
    EXPECT_EQ(messages, c.expected);
  }
  std::string messages;
  // The arguments are value, minimum, maximum. A minimum of 9 above a maximum of 1 puts 5 outside
  // both, which shows that the second bound is still checked after the first has failed.
  EXPECT_FALSE(CheckTypeIntegerInRange(5, 9, 1, messages, "N"));
  EXPECT_EQ(messages, "N te klein: 5, minimaal 9; N te groot: 5, maximaal 1; ");
  // Emptied so that the text compared below holds the fault of the next check alone.
  messages.clear();
  EXPECT_FALSE(CheckTypeTextWithoutQuote("O'Brien", "Naam", messages));
  EXPECT_EQ(messages, "Naam bevat quote(s); ");
}

// Runs a validator on a type and returns its messages ("valid" when there are none).
template <class T>
std::string Validate(bool (*validate)(const T&, std::string&), const T& type) {
  std::string messages;
  const bool valid = validate(type, messages);
  // Checks on each call that the result and the text agree, so the tests need to compare only the
  // returned string.
  EXPECT_EQ(valid, messages.empty()) << messages;
  return valid ? "valid" : messages;
}

TEST(TypeValidationTest, BranchTypes) {
  const TScopedLocaleSettings point(PointLocale());
  // The fields left at their defaults give no fault here, so a cable needs no phase values to be
  // valid.
  TKabeltype cable;
  cable.TR = 20;
  cable.Frequentie = 50;
  EXPECT_EQ(Validate(ValidateCableType, cable), "valid");
  // One filled value of the phase makes the others required: with r_a set, the reactance, the
  // current and the short-circuit current are reported as missing.
  cable.r_a = 0.1;
  EXPECT_EQ(Validate(ValidateCableType, cable), "Xa niet ingevuld; Inoma niet ingevuld; Ik(1s)a niet ingevuld; ");
  // Back to 0, which lifts the demand for the other phase values, so the next text holds just the
  // name and TR faults.
  cable.r_a = 0;
  cable.TR = 120;
  cable.Naam = "a'b";
  EXPECT_EQ(Validate(ValidateCableType, cable), "Kabeltype bevat quote(s); TR te groot: 120, maximaal 100; ");

  TTrafotype trafo;
  // The minimum for uk follows from the losses: 4.6 / (10 * 0.4) = 1.15, the resistive part in
  // percent. A uk of 1.0 would be smaller than that part.
  trafo.Snom = 0.4;
  trafo.Pk = 4.6;
  trafo.Uk = 1.0;
  EXPECT_EQ(Validate(ValidateTransformerType, trafo), "uk te klein: 1, minimaal 1.15; ");
  // A value equal to its bound is accepted.
  trafo.Uk = 1.15;
  EXPECT_EQ(Validate(ValidateTransformerType, trafo), "valid");
  // A minimum tap above the maximum tap gives no fault, neither here nor after the tap side is set
  // below.
  trafo.Tapnom = 5;
  trafo.Tapmin = 9;
  trafo.Tapmax = -9;
  EXPECT_EQ(Validate(ValidateTransformerType, trafo), "valid");
  // With a tap side chosen the step size is checked as well: at a Unom1 of 10 it may be at most 1,
  // so 1.5 is too large.
  trafo.Tapzijde = 1;
  trafo.Unom1 = 10;
  trafo.Tapgrootte = 1.5;
  EXPECT_EQ(Validate(ValidateTransformerType, trafo), "Trapgrootte te groot: 1.5, maximaal 1; ");
  // With Snom at 0 there is nothing to derive a uk minimum from, and the text must hold the Snom
  // fault alone.
  TTrafotype none;
  none.Uk = 4;
  EXPECT_EQ(Validate(ValidateTransformerType, none), "Snom te klein: 0, minimaal 0.001; ");

  TSpecialTrafotype special;
  special.Snom = 1;
  special.Soort = stBooster;
  special.Uknom = 5;
  special.Ukmin = 4;
  special.Ukmax = 6;
  EXPECT_EQ(Validate(ValidateSpecialTransformerType, special),
            "ukmin te klein: 4, minimaal 5; ukmax te groot: 6, maximaal 5; ");  // both ends are nominal
  // With a tap range of -1 to 1 and no kind, the missing kind is the only fault; the ends 4 and 6
  // are no longer held to the nominal 5.
  special.Tapmin = -1;
  special.Tapmax = 1;
  special.Soort = stGeen;
  EXPECT_EQ(Validate(ValidateSpecialTransformerType, special), "geen soort; ");

  TDwTrafoType three;
  // A delta winding against a star winding needs an odd clock number, so D with YN and 5 is valid.
  three.Snom1 = three.Snom2 = three.Snom3 = 1;
  three.schak1 = sD;
  three.schak2 = sYN;
  three.Klok12 = 5;
  EXPECT_EQ(Validate(ValidateThreeWindingTransformerType, three), "valid");
  // Three faults at once: 6 is even for the pair D and YN, -3 is odd for the pair D and D, and
  // both tap controls name the same winding. The sign of the clock number does not matter to odd
  // or even.
  three.Klok12 = 6;
  three.schak3 = sD;
  three.Klok13 = -3;
  three.tapzijde_u = three.tapzijde_i = 2;
  EXPECT_EQ(Validate(ValidateThreeWindingTransformerType, three),
            "trapzijde_u = trapzijde_i; even klokgetal w1-w2: 6; oneven klokgetal w1-w3: -3; ");

  TSmoorSpoelType coil;
  // The negative X gives no message; just the current below 1 is reported.
  coil.Inom = 0.5;
  coil.X = -3;
  EXPECT_EQ(Validate(ValidateChokeCoilType, coil), "Inom te klein: 0.5, minimaal 1; ");
}

TEST(TypeValidationTest, MachineTypes) {
  const TScopedLocaleSettings point(PointLocale());
  TSyngenType gen;
  // Qmax has to reach the reactive power at nominal power factor: with Snom 1 and a cosine of 0.8
  // the sine is 0.6. So 0.6 passes and 0.5 fails.
  gen.Snom = 1;
  gen.Cosnom = 0.8;
  gen.Qmin = -0.5;
  gen.Qmax = 0.6;
  gen.Xd2sat = 0.2;
  EXPECT_EQ(Validate(ValidateSynchronousGeneratorType, gen), "valid");
  gen.Qmax = 0.5;
  EXPECT_EQ(Validate(ValidateSynchronousGeneratorType, gen), "Qmax te klein: 0.5, minimaal 0.6; ");
  // A power factor without a real sine: its own message, and Qmax is bounded by 0, never
  // by a value that is not a number.
  gen.Cosnom = 1.5;
  EXPECT_EQ(Validate(ValidateSynchronousGeneratorType, gen), "Cosnom te groot: 1.5, maximaal 1; ");
  // Here too the sine is not real, so Qmax is held against 0. Under the cosine of 1.5 above, 0.5
  // passed that bound; -0.1 does not.
  gen.Cosnom = -2;
  gen.Qmax = -0.1;
  EXPECT_EQ(Validate(ValidateSynchronousGeneratorType, gen),
            "Cosnom te klein: -2, minimaal 0.5; Qmax te klein: -0.1, minimaal 0; ");

  TASynMotType motor;
  // The quote in the name is the only fault, which shows that the values below form a complete
  // motor.
  motor.Naam = "M'1";
  motor.Pmnom = 1;
  motor.IaInom = 6;
  motor.Polen = 4;
  motor.Toerental = 1470;
  motor.KippKoppel = 300;
  motor.Cosnom = 0.85;
  motor.Rendement = 95;
  motor.p3 = 0;
  EXPECT_EQ(Validate(ValidateAsynchronousMotorType, motor), "Motortype bevat quote(s); ");
  motor.Naam = "M1";
  // A non-zero p3 brings the third load point into use, and its power factor and efficiency then
  // have to be filled in. At 0 they were not asked for.
  motor.p3 = 0.5;
  EXPECT_EQ(Validate(ValidateAsynchronousMotorType, motor),
            "cos3 te klein: 0, minimaal 0.1; n3 te klein: 0, minimaal 10; ");

  TASyngenType asg;
  asg.Pnom = 1;
  asg.IaInom = 6;
  // The speed fits the pole count, 6000 / 20 = 300 at 50 Hz, so the upper limit of 16 poles is the
  // only thing that fails.
  asg.Polen = 20;
  asg.Toerental = 300;
  asg.KippKoppel = 300;
  asg.Cosnom = 0.85;
  EXPECT_EQ(Validate(ValidateAsynchronousGeneratorType, asg), "Polen te groot: 20, maximaal 16; ");

  TWindturbineType wind;
  wind.Snom = 1;
  // The speeds bound each other: cut-in may not exceed the nominal 12, and cutted-out may not lie
  // below cutting-out at 25.
  wind.WindNom = 12;
  wind.WindCutIn = 14;
  wind.WindCuttingOut = 25;
  wind.WindCuttedOut = 20;
  EXPECT_EQ(Validate(ValidateWindTurbineType, wind),
            "Cut-in windsnelheid te groot: 14, maximaal 12; Cutted-out windsnelheid te klein: 20, minimaal 25; ");
}

TEST(TypeValidationTest, SwitchgearAndProfileTypes) {
  const TScopedLocaleSettings point(PointLocale());
  TSmeltveiligheidType fuse;
  // The curve starts at index 1. Its time falls as the current rises, and the points left at zero
  // behind it are not part of it.
  fuse.I[1] = 50;
  fuse.t[1] = 10;
  fuse.I[2] = 100;
  fuse.t[2] = 1;
  EXPECT_EQ(Validate(ValidateFuseType, fuse), "valid");
  // A point with a current but no time is half filled, which is reported with its number instead
  // of being taken as the end of the curve.
  fuse.I[3] = 100;
  EXPECT_EQ(Validate(ValidateFuseType, fuse), "punt 3 in curve heeft I of t nul; ");
  fuse.t[3] = 20;  // longer than the point before it
  EXPECT_EQ(Validate(ValidateFuseType, fuse), "curve stijgend; ");
  // A negative time gives the range fault alone, without a second message about the shape of the
  // curve.
  fuse.t[3] = -1;
  EXPECT_EQ(Validate(ValidateFuseType, fuse), "t[3] te klein: -1, minimaal 0; ");

  TVermogenSchakelaarType breaker;
  breaker.Schakeltijd = -0.1;
  EXPECT_EQ(Validate(ValidateCircuitBreakerType, breaker), "Schakeltijd te klein: -0.1, minimaal 0; ");
  TLastSchakelaarType loadSwitch;
  // The short name is checked apart from the name and has its own caption in the message.
  loadSwitch.ShortNaam = "'";
  EXPECT_EQ(Validate(ValidateLoadSwitchType, loadSwitch), "Korte typenaam bevat quote(s); ");

  struct Case {
    int16_t soort;
    double value;
    std::string expected;
  };
  // The kind -100 lies within the range but is not a known one, while 251 gets the range message
  // without being called unknown as well.
  const Case profiles[] = {
      {-180, 1, "valid"},
      {-100, 1, "Onbekend soort; "},
      {251, 1, "Soort te groot: 251, maximaal 250; "},
      {0, 50, "valid"},  // a pattern of kind 0 always gives 1
      {24, 11, "Grootste patroonwaarde te groot: 11, maximaal 10; "},
  };
  for (const Case& c : profiles) {
    TPatroonType p;
    p.Soort = c.soort;
    // Fills the whole array with 1, so that the value put in f[2] below is the largest wherever it
    // exceeds 1.
    for (int k = 1; k <= PatroonWaardenCount; ++k) p.f[k] = 1;
    p.f[2] = c.value;
    EXPECT_EQ(Validate(ValidateProfileType, p), c.expected) << c.soort;
  }
}

}  // namespace
}  // namespace wexa
