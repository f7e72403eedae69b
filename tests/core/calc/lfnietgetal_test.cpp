// A run whose inputs or voltages stop being numbers ends at once as a failure that names the
// object, and leaves no results behind: never "not converged", never a result of no meaning.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/calc/loadflow.h"
#include "core/model/resultaten.h"
#include "lftestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace lfnietgetal_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A source of 10^303 kV behind a centimetre of cable: every input a finite number, the voltage
// at the cable's end beyond the largest one.
void OverflowingVoltages(lf_test::TOneCableNet& n) {
  n.source->Umin = n.source->Umax = n.source->Uref = 1e303;
  n.cable->Kabeldelen.at(0)->Lengte = 0.01;
}

TEST(LoadFlowNotANumber, EndsAsAFailureNamingTheObjectWithoutResults) {
  const struct {
    const char* what;
    std::function<void(lf_test::TOneCableNet&)> damage;
    const char* error;  // the part of the error line that names object and problem
  } cases[] = {
      {"transformer Uk", [](auto& n) { n.trafo->TrafoType->Uk = kNaN; },
       "Transformator  [1]:  - : de kortsluitimpedantie van het type is geen getal"},
      {"transformer Pk", [](auto& n) { n.trafo->TrafoType->Pk = kInf; },
       "Transformator  [1]:  - : de kortsluitimpedantie van het type is geen getal"},
      {"cable conductor", [](auto& n) { n.cable->Kabeldelen.at(0)->Kabeltype->x_g = kNaN; },
       "Kabel  [1]:  - : de kabelgegevens zijn geen getallen"},
      {"load power", [](auto& n) { n.t.Load(n.end, bgS, kNaN, 0.001, 0.01, 0.002); },
       "Belasting . [3.2]: de gegevens geven geen eindige admittantie"},
      {"source voltage", [](auto& n) { n.source->Umin = kNaN; },
       "Netvoeding . [1.1]: de bronspanning is geen eindig getal"},
      // Finite admittances and source currents whose voltages overflow in the solve.
      {"solved voltage", OverflowingVoltages, "Knooppunt  () [3]: de berekende spanning is geen eindig getal"},
  };
  for (const auto& c : cases) {
    lf_test::TOneCableNet n(10.0, 200);
    n.t.Load(n.end, bgS, 0.01, 0.002, 0.01, 0.002);
    c.damage(n);
    TStringList errors, warnings;
    TLF9RunStatus status;
    EXPECT_FALSE(BerekenLF9(*n.t.net, n.t.sheet, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings,
                            &status))
        << c.what;
    EXPECT_NE(errors.Text().find(c.error), std::string::npos) << c.what << ": " << errors.Text();
    EXPECT_EQ(warnings.Text().find("geconvergeerd"), std::string::npos) << c.what;
    EXPECT_FALSE(n.t.net->Resultaten.Contains(b9LF)) << c.what;
    for (const TKnooppunt* node : n.t.net->KnoopLijst) {
      EXPECT_EQ(node->LF9Result, nullptr) << c.what;
      EXPECT_EQ(node->QuickLF9Result, nullptr) << c.what;
    }
  }
}

// A moment of a series (the loading over time) that meets such voltages fails alike.
TEST(LoadFlowNotANumber, AMomentOfASeriesNamesTheObjectToo) {
  lf_test::TOneCableNet n(10.0, 200);
  n.t.Load(n.end, bgS, 0.01, 0.002, 0.01, 0.002);
  OverflowingVoltages(n);
  TLF9Reeks reeks(*n.t.net);
  TStringList errors;
  EXPECT_FALSE(reeks.Bereken(nullptr, false, 0, 1.0, 1.0, 1.0, 0.0, 0.0, 0, 0, 0, 1.0, 1, lf_test::TestOptions(),
                             &errors));
  EXPECT_NE(errors.Text().find("Knooppunt  () [3]: de berekende spanning is geen eindig getal"), std::string::npos)
      << errors.Text();
  for (const TKnooppunt* node : n.t.net->KnoopLijst) EXPECT_EQ(node->QuickLF9Result, nullptr);
}

}  // namespace
}  // namespace lfnietgetal_test
}  // namespace wexa
