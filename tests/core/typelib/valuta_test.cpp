/*
 * Checks how currency texts are recognised, how amounts are converted and how the cable prices of
 * a whole network follow the user's currency. A text is first turned into a number; amounts then
 * go through the euro at fixed rates, with separate flags for "converted" and "problem". The
 * network tests build a minimal network by hand and convert its prices in place.
 */
#include "core/typelib/valuta.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"

namespace wexa {
namespace {

TEST(CurrencyTest, CurrencyNumbersOfTexts) {
  struct Case {
    const char* text;
    int32_t number;
  };
  const Case cases[] = {
      {"", 0},        {"EUR", 2},  {"eur", 2}, {"Euro", 2},     {"\u20AC", 2},  {" EUR", 1},
      {"USD ", 1},    {"Lire", 6}, {"fl", 7},  {"z\u0142", 26}, {"Z\u0141", 1}, {"$", 24},
      {"\u00A3", 19}, {"XYZ", 1},  {"bfr", 3}, {"PLN", 26},     {"dm", 9},
  };
  for (const Case& c : cases) EXPECT_EQ(ValutaSoort(c.text), c.number) << c.text;
  std::string text = "x";
  // A number without a code leaves the text alone, which is why it starts as "x".
  ValutaCode(27, text);
  EXPECT_EQ(text, "x");
  ValutaCode(7, text);
  EXPECT_EQ(text, "NLG");
  ValutaCode(1, text);
  EXPECT_EQ(text, "?");
  ValutaCode(0, text);
  EXPECT_EQ(text, "");
}

TEST(CurrencyTest, ConversionThroughTheEuro) {
  struct Case {
    const char* from;
    const char* to;
    double amount;
    double expected;
    bool converted;
    bool problem;
  };
  // "Converted" tells that two different known currencies were involved, not that the amount
  // changed: BEF to LUF keeps 100 and still counts. An empty side, an amount of 0 or two equal
  // texts never give a problem, even with XYZ.
  const Case cases[] = {
      {"NLG", "EUR", 100, 100 / 2.20371, true, false},
      {"BEF", "LUF", 100, 100, true, false},
      {"EUR", "\u20AC", 100, 100, false, false},
      {"XYZ", "EUR", 100, 100, false, true},
      {"XYZ", "", 100, 100, false, false},
      {"", "XYZ", 100, 100, false, false},
      {"EUR", "XYZ", 100, 100, false, true},
      {"XYZ", "EUR", 0, 0, false, false},
      {"EUR", "JPY", 10, 1100, true, false},
      {"USD", "CAD", 1, 1, true, false},
      {"XYZ", "XYZ", 5, 5, false, false},
  };
  for (const Case& c : cases) {
    bool problem = false;
    // Starts as the opposite of what the unconverted cases expect, so the function must really
    // write it.
    bool converted = true;
    const double result = ConverteerValuta(c.from, c.to, problem, c.amount, converted);
    EXPECT_DOUBLE_EQ(result, c.expected) << c.from << " " << c.to;
    EXPECT_EQ(converted, c.converted) << c.from << " " << c.to;
    EXPECT_EQ(problem, c.problem) << c.from << " " << c.to;
  }
  bool problem = true;  // never cleared
  // 100 / 2.20371 = 45.38, rounded to 45.
  EXPECT_EQ(ConverteerValutaAfgerond("NLG", "EUR", problem, 100), 45);
  EXPECT_TRUE(problem);
  problem = false;
  EXPECT_EQ(ConverteerValutaAfgerond("EUR", "NLG", problem, 10), 22);
  // Rounding belongs to the conversion: with equal currencies the 12.75 keeps its decimals.
  EXPECT_EQ(ConverteerValutaAfgerond("EUR", "EUR", problem, 12.75), 12.75);
  // A converted half goes to the even neighbour: 22.5 and 23.5 euro, from yen.
  EXPECT_EQ(ConverteerValutaAfgerond("JPY", "EUR", problem, 22.5 * 110), 22);
  // Always rounding halves up would pass here but give 23 in the line above, so the pair is
  // needed.
  EXPECT_EQ(ConverteerValutaAfgerond("JPY", "EUR", problem, 23.5 * 110), 24);
}

// One node, one cable with both ends on that node, and two cable parts of which only the first has
// a price.
class NetworkPricesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    ProgramOptions->Valuta = "EUR";
    network_ = CreateNetwork();
    node_ = CreateNode(network_);
    network_->KnoopLijst.push_back(node_);
    cable_ = CreateCable(network_, node_, node_);
    network_->TakLijst.push_back(cable_);
    AddCablePart(cable_, false)->Kabeltype->Prijs = 22;
    AddCablePart(cable_, false);
  }
  void TearDown() override {
    // The network's lists hold plain pointers. They are cleared before FreeNetwork so that it
    // finds none to the cable and node already freed.
    FreeBranch(cable_);
    FreeNode(node_);
    network_->TakLijst.clear();
    network_->KnoopLijst.clear();
    FreeNetwork(network_);
    FreeProgramOptions();
  }
  TNetwerk* network_ = nullptr;
  TKnooppunt* node_ = nullptr;
  TKabel* cable_ = nullptr;
};

TEST_F(NetworkPricesTest, PricesAreConvertedToTheUsersCurrency) {
  EXPECT_TRUE(NetworkHasCablePrices(*network_));
  network_->Valuta = "NLG";
  std::string old = "untouched";
  // The last argument is written only when the conversion fails, hence the marker text in it.
  EXPECT_TRUE(ConvertNetworkCablePrices(*network_, old));
  EXPECT_EQ(cable_->Kabeldelen[0]->Kabeltype->Prijs, 10);  // 22 / 2.20371 = 9.983
  EXPECT_EQ(cable_->Kabeldelen[1]->Kabeltype->Prijs, 0);
  EXPECT_EQ(network_->Valuta, "EUR");
  EXPECT_EQ(old, "untouched");
}

// The user's currency given as its symbol: a network that names it by its code keeps its text
// (and so its file keeps what it said); another currency becomes the user's.
TEST_F(NetworkPricesTest, ANetworkInTheUsersCurrencyKeepsItsOwnName) {
  ProgramOptions->Valuta = "\u20AC";
  const struct {
    const char* netwerk;
    const char* daarna;
    double prijs;
  } gevallen[] = {{"EUR", "EUR", 22}, {"euro", "euro", 22}, {"\u20AC", "\u20AC", 22}, {"NLG", "\u20AC", 10}, {"", "\u20AC", 22}};
  for (const auto& g : gevallen) {
    network_->Valuta = g.netwerk;
    // Prices are converted in place, so each case must set the 22 again.
    cable_->Kabeldelen[0]->Kabeltype->Prijs = 22;
    std::string old;
    EXPECT_TRUE(ConvertNetworkCablePrices(*network_, old)) << g.netwerk;
    EXPECT_EQ(network_->Valuta, g.daarna) << g.netwerk;
    EXPECT_EQ(cable_->Kabeldelen[0]->Kabeltype->Prijs, g.prijs) << g.netwerk;
  }
}

TEST_F(NetworkPricesTest, AnUnknownCurrencyLeavesThePricesAndSaysSo) {
  network_->Valuta = "XYZ";
  std::string old;
  EXPECT_FALSE(ConvertNetworkCablePrices(*network_, old));
  EXPECT_EQ(cable_->Kabeldelen[0]->Kabeltype->Prijs, 22);
  EXPECT_EQ(old, "XYZ");
  // The network takes the user's currency even though its prices were not converted. The old name
  // is then left only in the text handed back.
  EXPECT_EQ(network_->Valuta, "EUR");
  // The second part never had a price, so with this 0 the network counts as having none.
  cable_->Kabeldelen[0]->Kabeltype->Prijs = 0;
  EXPECT_FALSE(NetworkHasCablePrices(*network_));
}

}  // namespace
}  // namespace wexa
