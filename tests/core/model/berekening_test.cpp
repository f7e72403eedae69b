/*
 * Fixes the ordinals, names, file codes and set arithmetic of the calculation kinds. Ordinals
 * matter because a set stores kind k as bit k of a 64-bit word, so a shifted enumeration would
 * change the meaning of stored bits. Values outside the enumeration must give empty texts and
 * leave sets unchanged.
 */
#include "core/model/berekening.h"

#include <gtest/gtest.h>

#include <string_view>

namespace wexa {
namespace berekening_test {

// Samples ordinals along each enumeration, so a value inserted before a sampled one shifts it and
// fails here.
TEST(CalculationKinds, OrdinalsAreFixed) {
  EXPECT_EQ(static_cast<int>(bGeen), 0);
  EXPECT_EQ(static_cast<int>(bLS), 24);
  EXPECT_EQ(static_cast<int>(b9LF), 28);
  EXPECT_EQ(static_cast<int>(bMon), 37);
  EXPECT_EQ(static_cast<int>(bQSV), 42);
  // The count is one more than the last ordinal, 42.
  EXPECT_EQ(BerekeningCount, 43);
  EXPECT_EQ(static_cast<int>(sbLSprofiel), 28);
  EXPECT_EQ(static_cast<int>(TFaultSoort::Oabc), 19);
  EXPECT_EQ(static_cast<int>(daSchakelaarSluiten), 7);
  EXPECT_EQ(static_cast<int>(drQref), 4);
  EXPECT_EQ(static_cast<int>(cbABC), 7);
}

TEST(CalculationKinds, NamesAndFileCodes) {
  struct Row {
    TBerekening kind;
    std::string_view name;
    std::string_view code;
  };
  // File codes are not unique: bGeen and bNO share NO, and bLF and b9LF share LF, so a code cannot
  // be turned back into a kind. The last two rows are valid kinds without any text.
  for (const Row& r : {Row{bGeen, "geen", "NO"}, Row{bLF, "loadflow", "LF"}, Row{bIEC, "IEC (60)909", "IEC"},
                       Row{bVsf, "beveiliging, één fout", "PROTSF"}, Row{bSA, "storingsanalsye", "FA"},
                       Row{bNO, "netopeningoptimalisatie", "NO"}, Row{bLS, "netbelasting", "NET"},
                       Row{bWexa, "aanrakingsveiligheid", "WEXA"}, Row{b9LF, "loadflow", "LF"},
                       Row{b9H, "harmonische loadflow", "HLF"}, Row{bKR5, "foutplaatslokalisatie", "FL"},
                       Row{bMon, "monitoring", "MON"}, Row{bNT, "", ""}, Row{bQSV, "", ""}}) {
    EXPECT_EQ(CalculationKindDutchName(r.kind), r.name) << int(r.kind);
    EXPECT_EQ(CalculationKindFileCode(r.kind), r.code) << int(r.kind);
  }
  EXPECT_TRUE(IsUntranslatedCalculationKindName(bIEC));
  EXPECT_TRUE(IsUntranslatedCalculationKindName(bIEC363));
  EXPECT_FALSE(IsUntranslatedCalculationKindName(bLF));
  // An ordinal outside the enumeration has no texts rather than reading past the table.
  EXPECT_EQ(CalculationKindFileCode(static_cast<TBerekening>(45)), "");
  EXPECT_EQ(CalculationKindDutchName(static_cast<TBerekening>(200)), "");
}

TEST(CalculationKinds, SubKindFileCodes) {
  struct Row {
    TSubBerekening sub;
    std::string_view code;
  };
  for (const Row& r : {Row{sbGeen, ""}, Row{sbLF, ""}, Row{sbLFn1, "N-1"}, Row{sbIECFFEmin, "PPEMIN"},
                       Row{sbSVas, "AS"}, Row{sbKS5Ext, "E"}, Row{sbLS, ""}, Row{sbLSprofiel, "PROFILE"}})
    EXPECT_EQ(SubCalculationKindFileCode(r.sub), r.code) << int(r.sub);
  // sbLSprofiel is the last ordinal at 28, so 29 is the first value outside the enumeration.
  EXPECT_EQ(SubCalculationKindFileCode(static_cast<TSubBerekening>(29)), "");
}

TEST(CalculationKinds, SetsHoldKindsByOrdinal) {
  TBerekeningSet s{bLF, bQSV};
  EXPECT_TRUE(s.Contains(bLF));
  EXPECT_TRUE(s.Contains(bQSV));
  EXPECT_FALSE(s.Contains(bGeen));
  // bLF has ordinal 1 and bQSV has 42, hence these two bits.
  EXPECT_EQ(s.Bits, (uint64_t{1} << 1) | (uint64_t{1} << 42));
  s.Exclude(bLF);
  s.Include(bKRT);
  EXPECT_EQ(s, (TBerekeningSet{bKRT, bQSV}));
  // The operator * is intersection and - is difference, so the set of bKRT and bQSV splits into
  // its two members.
  EXPECT_EQ(s * TBerekeningSet{bKRT}, TBerekeningSet{bKRT});
  EXPECT_EQ(s - TBerekeningSet{bKRT}, TBerekeningSet{bQSV});
  // Bits beyond the last kind never enter a set.
  EXPECT_EQ(TBerekeningSet::FromBits(~uint64_t{0}).Bits, (uint64_t{1} << 43) - 1);
  // Bit 50 would fit in the 64-bit word, but it lies beyond ordinal 42, so Include must ignore it.
  s.Include(static_cast<TBerekening>(50));
  EXPECT_EQ(s, (TBerekeningSet{bKRT, bQSV}));

  EXPECT_FALSE(AllCalculationKinds.Contains(bGeen));
  // Starts at 1 because bGeen, ordinal 0, is left out of the full set.
  for (int k = 1; k < BerekeningCount; ++k) EXPECT_TRUE(AllCalculationKinds.Contains(static_cast<TBerekening>(k)));

  TFaultSoortSet f{TFaultSoort::a0, TFaultSoort::Oabc};
  // Fault kinds use the same layout: a0 is bit 1 and Oabc is bit 19.
  EXPECT_EQ(f.Bits, (uint64_t{1} << 1) | (uint64_t{1} << 19));
}

}  // namespace berekening_test
}  // namespace wexa
