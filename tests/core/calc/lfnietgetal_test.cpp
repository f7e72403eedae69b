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

}  // namespace
}  // namespace lfnietgetal_test
}  // namespace wexa
