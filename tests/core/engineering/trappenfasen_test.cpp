/*
 * Checks the voltages that follow from transformer tap positions, the way back from voltage to
 * tap, and the texts and codes for phases, winding connections and equipment kinds. A test fills a
 * type record, hangs it on a transformer or load by pointer, and calls a helper that reads nominal
 * values and tap range from the type. The type therefore has to outlive the object that points to
 * it. Results often come back through reference arguments, so several tests preload these with a
 * marker value to show whether they were written or left alone.
 */
#include "core/engineering/trappenfasen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/locale.h"

namespace wexa {
namespace {

// Gives a 10 / 0.4 kV type with steps of 0.25 kV on the primary side and nominal tap 3. Passing
// tapmin 5 and tapmax 1 yields a range that is numbered downward.
TTrafotype TenKilovoltType(int16_t tapmin, int16_t tapmax) {
  TTrafotype t;
  t.Unom1 = 10;
  t.Unom2 = 0.4;
  t.Tapzijde = 1;
  t.Tapgrootte = 0.25;
  t.Tapmin = tapmin;
  t.Tapnom = 3;
  t.Tapmax = tapmax;
  return t;
}

TEST(Taps, TwoWindingVoltagesUpwardAndDownward) {
  struct Case {
    int16_t tapmin, tapmax;
    int32_t tap;
    double U1;
  };
  // U1 is 10 + (tap - 3) × 0.25, so tap 5 gives 10.5. In a range from 5 down to 1 the sign turns
  // around and the same tap gives 9.5.
  const Case cases[] = {{1, 5, 5, 10.5}, {1, 5, 1, 9.5}, {1, 5, 3, 10}, {5, 1, 5, 9.5}, {5, 1, 1, 10.5},
                        {1, 5, 9, 11.5}};  // beyond the range the steps go on
  for (const Case& c : cases) {
    TTrafotype type = TenKilovoltType(c.tapmin, c.tapmax);
    TTrafo trafo;
    trafo.TrafoType = &type;
    double U1 = 0, U2 = 0;
    GetTransformerTapVoltages(trafo, c.tap, U1, U2);
    EXPECT_DOUBLE_EQ(U1, c.U1) << c.tapmin << ".." << c.tapmax << " tap " << c.tap;
    EXPECT_DOUBLE_EQ(U2, 0.4);
    // The type alone, and the transformer load below, must give the same voltage as the
    // transformer, so the three stay in step.
    EXPECT_DOUBLE_EQ(GetTransformerTypeTapVoltage(type, c.tap), c.U1);

    TTrafoBel load;
    load.TrafoType = &type;
    GetTransformerLoadTapVoltages(load, c.tap, U1, U2);
    EXPECT_DOUBLE_EQ(U1, c.U1);
  }
  // The taps on the secondary side.
  TTrafotype type = TenKilovoltType(1, 5);
  type.Tapzijde = 2;
  type.Tapgrootte = 0.01;
  TTrafo trafo;
  trafo.TrafoType = &type;
  // TransformerRatio takes the tap from the object instead of an argument: 0.4 + (5 - 3) × 0.01 =
  // 0.42 kV, now on the secondary side.
  trafo._Trapstand = 5;
  double U1 = 0, U2 = 0;
  TransformerRatio(trafo, U1, U2);
  EXPECT_DOUBLE_EQ(U1, 10);
  EXPECT_NEAR(U2, 0.42, 1e-12);
}

TEST(Taps, WithoutTapSideVoltagesStayNominal) {
  for (int8_t side : {0, 3, -1}) {
    TTrafotype type = TenKilovoltType(1, 5);
    type.Tapzijde = side;
    TTrafo trafo;
    trafo.TrafoType = &type;
    for (int32_t tap : {1, 3, 5}) {
      double U1 = 0, U2 = 0;
      GetTransformerTapVoltages(trafo, tap, U1, U2);
      EXPECT_EQ(U1, 10);
      EXPECT_EQ(U2, 0.4);
      // This function returns only the voltage of the tapped side. Without a valid side there is
      // none, hence 0 and not the nominal 10.
      EXPECT_EQ(GetTransformerTypeTapVoltage(type, tap), 0);
    }
  }
}

TEST(Taps, TapForVoltage) {
  struct Case {
    int16_t tapmin, tapmax;
    double tapsize, voltage;
    bool reachable;
    double tap;
  };
  // The tap is not rounded: 3 + 0.3 / 0.25 = 4.2, or 3 - 1.2 = 1.8 in a downward range. For 11 kV
  // the computed tap 7 is still written although it lies outside the range and the answer is
  // false, so callers must look at the result before using it.
  const Case cases[] = {
      {1, 5, 0.25, 10.3, true, 4.2},  {1, 5, 0.25, 11, false, 7},  {1, 5, 0.25, 9.5, true, 1},
      {5, 1, 0.25, 10.3, true, 1.8},  {5, 1, 0.25, 11, false, -1}, {1, 5, 0, 10, true, 3},
      {1, 5, 0, 10.3, false, -99},  // no step size: only the nominal voltage, tap untouched
  };
  for (const Case& c : cases) {
    TTrafotype type = TenKilovoltType(c.tapmin, c.tapmax);
    type.Tapgrootte = c.tapsize;
    double tap = -99;
    EXPECT_EQ(GetTransformerTypeTapForVoltage(type, tap, c.voltage), c.reachable) << c.voltage;
    EXPECT_NEAR(tap, c.tap, 1e-12) << c.voltage;
  }
}

TEST(Taps, SpecialTransformerKinds) {
  TSpecialTrafotype type;
  type.Unom1 = 10;
  type.Unom2 = 10;
  type.Tapzijde = 1;
  type.Tapgrootte = 0.5;
  type.Tapmin = 1;
  type.Tapnom = 5;
  type.Tapmax = 9;
  struct Case {
    TSpecialTrafoSoort kind;
    double U1;
  };
  const double s = 1.0;  // two steps of 0.5 kV
  // The two steps add 1 kV at an angle that depends on the kind. Dwars adds it at right angles,
  // √(10² + 1²) = 10.05; the skew kinds add it at 30 degrees, which gives the √3 × s × 10 term by
  // the cosine rule; booster and spaar add it in line, 10 + 1 = 11.
  const Case cases[] = {{stDwars, std::sqrt(101.0)},
                        {stScheefRS, std::sqrt(std::sqrt(3.0) * s * 10 + 100 + s * s)},
                        {stScheefRT, std::sqrt(std::sqrt(3.0) * s * 10 + 100 + s * s)},
                        {stBooster, 11},
                        {stSpaarYN0, 11}};
  for (const Case& c : cases) {
    type.Soort = c.kind;
    TSpecialTrafo trafo;
    trafo.SpecialTrafoType = &type;
    trafo._Trapstand = 7;
    double U1 = 0, U2 = 0;
    SpecialTransformerRatio(trafo, U1, U2);
    EXPECT_NEAR(U1, c.U1, 1e-12) << int(c.kind);
    EXPECT_EQ(U2, 10);
    EXPECT_NEAR(GetSpecialTransformerTypeTapVoltage(type, 7), c.U1, 1e-12);
  }
  EXPECT_NEAR(std::sqrt(101.0), 10.05, 0.001);

  // The tap for a voltage of a quadrature transformer, and none for the skew kinds.
  type.Soort = stDwars;
  double tap = 0;
  // The way back takes √(101 - 100) = 1 kV, which is two steps of 0.5 above nominal tap 5.
  EXPECT_TRUE(SpecialTransformerTapForVoltage(type, tap, std::sqrt(101.0)));
  EXPECT_NEAR(tap, 7, 1e-9);
  // A quadrature voltage only adds to the total, so 9 kV below the nominal 10 cannot be reached.
  // Unlike the failures with no step size, this one does write the tap, setting it to nominal.
  EXPECT_FALSE(SpecialTransformerTapForVoltage(type, tap, 9));
  EXPECT_EQ(tap, 5);
  type.Tapgrootte = 0;  // no step size: no division by it
  tap = -1;
  EXPECT_FALSE(SpecialTransformerTapForVoltage(type, tap, 10.5));
  EXPECT_EQ(tap, -1);
  EXPECT_TRUE(SpecialTransformerTapForVoltage(type, tap, 10));
  EXPECT_EQ(tap, 5);
  type.Soort = stScheefRS;
  tap = -1;
  // Even the nominal voltage is refused for a skew kind, and the tap stays as it was.
  EXPECT_FALSE(SpecialTransformerTapForVoltage(type, tap, 10));
  EXPECT_EQ(tap, -1);
  type.Soort = stBooster;
  type.Tapgrootte = 0.5;
  EXPECT_TRUE(SpecialTransformerTapForVoltage(type, tap, 11));
  EXPECT_EQ(tap, 7);
}

TEST(Taps, SpecialTransformerShortCircuitVoltage) {
  TSpecialTrafotype type;
  type.Tapmin = 1;
  type.Tapnom = 5;
  type.Tapmax = 9;
  type.Ukmin = 4;
  type.Uknom = 5;
  type.Ukmax = 7;
  struct Case {
    int16_t tap;
    double uk;
  };
  // Two straight pieces meet at the nominal tap, each with its own slope: tap 3 lies halfway
  // between 4 and 5 and gives 4.5, tap 7 halfway between 5 and 7 and gives 6.
  const Case cases[] = {{5, 5}, {1, 4}, {9, 7}, {7, 6}, {3, 4.5}, {6, 5.5}, {2, 4.25}, {8, 6.5}};
  for (const Case& c : cases) {
    TSpecialTrafo trafo;
    trafo.SpecialTrafoType = &type;
    trafo._Trapstand = c.tap;
    EXPECT_NEAR(GetSpecialTransformerUk(trafo), c.uk, 1e-12) << c.tap;
  }
  // Rounded to 3 decimals.
  type.Ukmax = 6;
  TSpecialTrafo trafo;
  trafo.SpecialTrafoType = &type;
  trafo._Trapstand = 8;  // 5 + 1 × 3 / 4
  EXPECT_DOUBLE_EQ(GetSpecialTransformerUk(trafo), 5.75);
  type.Tapmax = 8;
  trafo._Trapstand = 6;  // 5 + 1 / 3
  EXPECT_DOUBLE_EQ(GetSpecialTransformerUk(trafo), 5.333);
  // No end of the range above the nominal tap: nothing to interpolate toward.
  type.Tapmax = 5;
  trafo._Trapstand = 6;
  EXPECT_DOUBLE_EQ(GetSpecialTransformerUk(trafo), 5);
}

TEST(Taps, ThreeWindingTapsAndTexts) {
  const TScopedLocaleSettings comma{WithDecimalSeparator(DefaultLocaleSettings(), ',')};
  TDwTrafoType type;
  type.Unom1 = 150;
  type.Unom2 = 20;
  type.Unom3 = 10;
  type.tapzijde_u = 1;
  type.tapgrootte_u = 1.5;
  type.tapmin_u = 1;
  type.tapnom_u = 9;
  type.tapmax_u = 17;
  type.tapzijde_i = 3;
  type.tapgrootte_i = 0.25;
  type.tapmin_i = 5;  // numbered downward
  type.tapnom_i = 3;
  type.tapmax_i = 1;
  TDwTrafo dw;
  dw.DwTrafotype = &type;
  dw._Trapstand_u = 11;
  dw._Trapstand_i = 1;
  double U1 = 0, U2 = 0, U3 = 0;
  // Both regulated sides move at once: 150 + 2 × 1.5 = 153 on side 1, and on side 3 tap 1 is two
  // steps up in the downward range, 10 + 2 × 0.25 = 10.5.
  GetThreeWindingTapVoltages(dw, 11, 1, U1, U2, U3);
  EXPECT_DOUBLE_EQ(U1, 153);
  EXPECT_DOUBLE_EQ(U2, 20);
  EXPECT_DOUBLE_EQ(U3, 10.5);
  std::string text;
  ThreeWindingTapText(dw, text);
  EXPECT_EQ(text, "153 / 20 / 10,5 kV");
  ThreeWindingTapsText(dw, 9, 3, text);
  EXPECT_EQ(text, "150 / 20 / 10 kV");
  // Only the u tap is replaced, 150 - 1.5 = 148.5; the i tap still comes from the object, so side
  // 3 stays at 10.5.
  ThreeWindingTapUText(dw, 8, text);
  EXPECT_EQ(text, "148,5 / 20 / 10,5 kV");
}

TEST(Taps, RatioTexts) {
  const TScopedLocaleSettings comma{WithDecimalSeparator(DefaultLocaleSettings(), ',')};
  TTrafotype type = TenKilovoltType(1, 5);
  type.Tapgrootte = 0.1234;
  TTrafo trafo;
  trafo.TrafoType = &type;
  trafo._Trapstand = 4;
  std::string text;
  TransformerRatioText(trafo, text);
  EXPECT_EQ(text, "10,123 / 0,4 kV");  // rounded to 3 decimals
  TransformerTapRatioText(trafo, 3, text);
  EXPECT_EQ(text, "10 / 0,4 kV");
  TTrafoBel load;
  load.TrafoType = &type;
  // The load keeps its tap in Trapstand, not in _Trapstand as the transformer does. Here 10 -
  // 0.1234 = 9.8766 is rounded to 9,877.
  load.Trapstand = 2;
  TransformerLoadTapText(load, text);
  EXPECT_EQ(text, "9,877 / 0,4 kV");
  TSpecialTrafotype special;
  special.Unom1 = 0.4;
  special.Unom2 = 0.4;
  TSpecialTrafo st;
  st.SpecialTrafoType = &special;
  SpecialTransformerRatioText(st, text);
  EXPECT_EQ(text, "0,4 / 0,4 kV");
}

TEST(Taps, LowVoltageAndEarthedSecondary) {
  struct Case {
    double in, out;
  };
  // Values near 0.4, including 0.379 and 0.421, become exactly 0.4. Others such as 0.43 must come
  // back unchanged, which is why the comparison is exact.
  const Case cases[] = {{0.38, 0.4}, {0.42, 0.4}, {0.379, 0.4}, {0.421, 0.4}, {0.43, 0.43}, {0.23, 0.23}};
  for (const Case& c : cases) EXPECT_EQ(NormaliseLowVoltage(c.in), c.out) << c.in;

  TTrafotype type;
  TTrafoBel load;
  // No type has been assigned yet, and the answer must then be false.
  EXPECT_FALSE(HasTransformerLoadEarthedSecondary(load));
  load.TrafoType = &type;
  for (TSchakeling s : {sGeen, sD, sY, sYN, sZ, sZN}) {
    type.Schak2 = s;
    EXPECT_EQ(HasTransformerLoadEarthedSecondary(load), s == sYN || s == sZN) << int(s);
  }
}

TEST(PhaseTexts, ConnectionPhaseSetsAndFaults) {
  std::string text;
  GetConnectionPhaseText(0, true, text);
  EXPECT_EQ(text, "L1/L2/L3");
  // For code 0 the flag chooses between naming the three phases and the single-phase word.
  GetConnectionPhaseText(0, false, text);
  EXPECT_EQ(text, "éénfase");
  GetConnectionPhaseText(2, false, text);
  EXPECT_EQ(text, "L2");
  GetConnectionPhaseText(4, true, text);
  EXPECT_EQ(text, "driefasen");
  GetConnectionPhaseText(5, true, text);
  EXPECT_EQ(text, "");

  struct Case {
    int32_t code;
    bool between;
    const char* text;
  };
  // The flag changes the meaning of the code: between phases the range ends at 3, while against N
  // it runs on to 7 for h4. A code outside its range clears the text.
  const Case sets[] = {{0, true, "L1-L2-L3"}, {3, true, "L2-L3"}, {4, true, ""},  {0, false, "L1/L2/L3-N"},
                       {2, false, "L2-N"},    {7, false, "h4-N"}, {8, false, ""}, {-1, false, ""}};
  for (const Case& c : sets) {
    PhaseSetText(c.code, c.between, text);
    EXPECT_EQ(text, c.text) << c.code << c.between;
  }
  // Faults to N and to PE lie four codes apart, as 0 and 4 or 11 and 15 show; 19 is the fault
  // between the three phases.
  const Case faults[] = {{0, false, "L1/L2/L3-N"}, {4, false, "L1/L2/L3-PE"}, {11, false, "h4-N"},
                         {15, false, "h4-PE"},     {19, false, "L1-L2-L3"},    {20, false, ""}};
  for (const Case& c : faults) {
    GetConductorFaultTypeText(c.code, text);
    EXPECT_EQ(text, c.text) << c.code;
  }

  PhaseLettersText(true, true, false, text);
  EXPECT_EQ(text, "ab open");
  PhaseLettersText(false, false, false, text);
  EXPECT_EQ(text, "");
  // Each phase has a byte of its own, a in the lowest. In 0x010001 the first and third are set,
  // which gives "ac".
  PhaseFlagsText(text, 0x010001u);
  EXPECT_EQ(text, "ac");
  PhaseFlagsText(text, 0);
  EXPECT_EQ(text, "");
}

TEST(PhaseTexts, ConductorSetByVoltageClass) {
  struct Case {
    uint16_t set;
    double Unom;
    const char* text;
  };
  // The set is a bit mask: 1, 2 and 4 are the phases, 8 is N, 16 is PE, and the h conductors
  // follow from 32. Voltage only changes the names of the first five. An empty set yields the text
  // passed by the caller.
  const Case cases[] = {{1 | 8 | 64, 0.4, "L1,N,h2"},
                        {1 | 8 | 64, 10, "a,n,h2"},
                        {1 | 2 | 4 | 8 | 16, 0.4, "L1,L2,L3,N,PE"},
                        {1 | 2 | 4 | 8 | 16, 1, "a,b,c,n,e"},  // from 1 kV up
                        {32 | 256, 10, "h1,h4"},
                        {0, 0.4, "geen"}};
  for (const Case& c : cases) {
    std::string text = "old";
    FormatConductorSetText(c.set, "geen", text, c.Unom);
    EXPECT_EQ(text, c.text) << c.set << " at " << c.Unom;
  }
}

TEST(VectorGroups, TextsAndClockNumbers) {
  struct Case {
    TSchakeling high, low;
    int32_t clock;
    const char* text;
  };
  // The high side is written in capitals and the low side in small letters, so sYN reads YN or yn
  // by position. A missing connection shows as a question mark.
  const Case cases[] = {{sD, sYN, 5, "Dyn5"},   {sD, sY, 11, "Dy11"}, {sYN, sYN, 0, "YNyn0"},
                        {sY, sZN, 5, "Yzn5"},   {sY, sD, 1, "Yd1"},   {sZ, sGeen, 6, "Z?6"}};
  for (const Case& c : cases) EXPECT_EQ(VectorGroupText(c.high, c.low, c.clock), c.text);

  struct Parse {
    const char* text;
    TSchakeling s;
  };
  const Parse parses[] = {{"yn", sYN}, {"D", sD}, {"y", sY}, {"zN", sZN}, {"z", sZ}, {"x", sGeen}, {"", sGeen}};
  for (const Parse& p : parses) EXPECT_EQ(ParseWindingConnection(p.text), p.s) << p.text;

  std::string text = "keep";
  // A value outside the enumeration leaves the text alone, whereas sGeen overwrites it.
  GetWindingConnectionText(static_cast<TSchakeling>(9), text);
  EXPECT_EQ(text, "keep");
  GetWindingConnectionText(sGeen, text);
  EXPECT_EQ(text, "?");
}

TEST(KindCodes, NodeSymbols) {
  // The position in this table is the numeric value of the symbol, so a new or moved enumerator
  // must be matched here.
  const int32_t codes[] = {1, 2, 11, 12, 13, 21, 22, 23, 31, 32, 41, 42, 51, 52, 53};
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(EncodeNodeSymbolCode(static_cast<TKnooppuntSymbool>(i)), codes[i]);
    // Code 11 is kept out of the round trip because it decodes to ksDichteCirkel, just like the
    // unknown codes 99 and 0.
    if (codes[i] != 11) {
      EXPECT_EQ(DecodeNodeSymbolCode(codes[i]), static_cast<TKnooppuntSymbool>(i));
    }
  }
  EXPECT_EQ(DecodeNodeSymbolCode(11), ksDichteCirkel);
  EXPECT_EQ(DecodeNodeSymbolCode(99), ksDichteCirkel);
  EXPECT_EQ(DecodeNodeSymbolCode(0), ksDichteCirkel);
  EXPECT_EQ(EncodeNodeSymbolCode(static_cast<TKnooppuntSymbool>(20)), 0);
}

TEST(KindCodes, SpecialTransformerKinds) {
  struct Case {
    TSpecialTrafoSoort kind;
    int32_t code;
    const char* text;
    const char* keyword;
  };
  const Case cases[] = {{stGeen, 0, "Geen", ""},
                        {stSpaarYd11, 1, "Spaar YD11", "SPAARYD11"},
                        {stSpaarYN0asym, 4, "Spaar YN0, asymmetrisch", "SPAARYN0ASYM"},
                        {stBooster, 11, "Booster", "BOOSTER"},
                        {stAxa, 21, "Axa", "AXA"},
                        {stRelo, 31, "Relo", "RELO"},
                        {stDwars, 12, "Dwars", "DWARS"},
                        {stScheefRT, 14, "Scheef R-T", "SCHEEFRT"}};
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeSpecialTransformerKindCode(c.kind), c.code);
    EXPECT_EQ(DecodeSpecialTransformerKindCode(c.code), c.kind);
    std::string text;
    GetSpecialTransformerKindText(c.kind, text);
    EXPECT_EQ(text, c.text);
    // The old text proves that stGeen really clears it to an empty keyword.
    text = "old";
    GetSpecialTransformerKindKeyword(c.kind, text);
    EXPECT_EQ(text, c.keyword);
  }
  EXPECT_EQ(DecodeSpecialTransformerKindCode(5), stGeen);
  EXPECT_EQ(DecodeSpecialTransformerKindCode(99), stGeen);
  // This 11 is an enumeration value, not the code 11 that belongs to stBooster. No kind matches
  // it, so the result is 0, the code of stGeen.
  EXPECT_EQ(EncodeSpecialTransformerKindCode(static_cast<TSpecialTrafoSoort>(11)), 0);
  std::string text = "keep";
  GetSpecialTransformerKindText(static_cast<TSpecialTrafoSoort>(11), text);
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(ParseSpecialTransformerKindKeyword("booster"), stBooster);
  EXPECT_EQ(ParseSpecialTransformerKindKeyword("ScheefRS"), stScheefRS);
  EXPECT_EQ(ParseSpecialTransformerKindKeyword("boost"), stGeen);
  EXPECT_EQ(ParseSpecialTransformerKindKeyword(""), stGeen);
}

TEST(KindCodes, WindBladesAndHemsRegimes) {
  std::string text;
  GetWindBladeText(0, text);
  EXPECT_EQ(text, "5 bladen à 1,8 m");
  GetWindBladeText(3, text);
  EXPECT_EQ(text, "3 bladen à 1,2 m");
  GetWindBladeText(4, text);
  EXPECT_EQ(text, "");
  GetHemsRegimeText(hrDesMorgensLeeg, text);
  EXPECT_EQ(text, "'s Morgens leeg");
  GetHemsRegimeText(hrVelmarZomer, text);
  EXPECT_EQ(text, "Velmar zomer; later x % terugleveren; boven SoC y %");
  // Unlike the transformer kind text above, an unknown regime clears the text instead of keeping
  // it.
  GetHemsRegimeText(static_cast<THemsRegime>(7), text);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace wexa
