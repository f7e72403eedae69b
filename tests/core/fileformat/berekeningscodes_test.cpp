/*
 * Checks that calculation kinds and sub-kinds survive the trip through their file codes. The tests
 * walk both enumerations by index, fetch a code and hand it to the parser; kinds that come back as
 * another one are listed by hand. Fixed inputs add letter case, a leading blank and unknown codes.
 */
#include "core/fileformat/berekeningscodes.h"

#include <gtest/gtest.h>

namespace wexa {
namespace {

TEST(CalculationCodes, EveryKindReadsBackAsItsCodeSays) {
  for (int k = 0; k < BerekeningCount; ++k) {
    const auto kind = static_cast<TBerekening>(k);
    std::string code = "unchanged";
    GetCalculationKindFileCode(kind, code);
    // Kinds from bNT on have no file code: the call leaves the caller's string as it was, so a
    // caller must set it beforehand.
    if (k >= bNT) {
      EXPECT_EQ(code, "unchanged");
      continue;
    }
    // Shared codes read back as the later kind, "FL" as flicker.
    const TBerekening expected = kind == bGeen  ? bNO
                                 : kind == bLF  ? b9LF
                                 : kind == bHlf ? b9H
                                 : kind == bKR5 ? bFl
                                                : kind;
    EXPECT_EQ(ParseCalculationKindFileCode(code), expected) << code;
  }
  EXPECT_EQ(ParseCalculationKindFileCode("lf"), b9LF);
  EXPECT_EQ(ParseCalculationKindFileCode(" LF"), bGeen);
  EXPECT_EQ(ParseCalculationKindFileCode("XYZ"), bGeen);
}

TEST(CalculationCodes, NamesAndSubKinds) {
  std::string text;
  GetCalculationKindText(bIEC, text);
  EXPECT_EQ(text, "IEC (60)909");
  GetCalculationKindText(bKRT, text);
  EXPECT_EQ(text, "kortsluiting");
  text = "blijft";
  GetCalculationKindText(bQSV, text);
  EXPECT_EQ(text, "blijft");
  for (int k = 0; k < SubBerekeningCount; ++k) {
    const auto sub = static_cast<TSubBerekening>(k);
    std::string code;
    GetSubCalculationFileCode(sub, code);
    // sbLF and sbLS do not survive the trip; both come back as sbGeen.
    const TSubBerekening expected = sub == sbLF || sub == sbLS ? sbGeen : sub;
    EXPECT_EQ(ParseSubCalculationFileCode(code), expected) << code;
  }
  EXPECT_EQ(ParseSubCalculationFileCode("n-1"), sbLFn1);
}

}  // namespace
}  // namespace wexa
