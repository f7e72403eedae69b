// The bundled low-voltage example, opened and calculated through the real entry points, carries
// result labels and colours: currents at both ends of every cable, voltages at every
// low-voltage node, and a transformer power that agrees with its currents and voltages.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/calc/loadflow.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergaveteksten.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/main/bureaubladbestand.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa {
namespace voorbeeldteksten_test {
namespace {

// The value after the label of the first line that starts with it; NaN when none does.
double ValueAfter(const TStringList& lines, const std::string& label) {
  // The label must stand at the very start of the line, since rfind with position 0 tests only
  // there. std::stod then reads the number and ignores what follows it, so "S: 69 kVA" with label
  // "S: " gives 69; it throws where no number follows the label.
  for (int i = 0; i < lines.Count(); ++i)
    if (lines[i].rfind(label, 0) == 0) return std::stod(lines[i].substr(label.size()));
  return std::nan("");
}

// The type library and the program options are set up once for the suite, while each test gets its
// own network and view, which TearDown frees by hand because they are raw pointers.
class CalculatedExample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    TStringList messages;
    LeesTypeBestanden(std::string(testpaths::SourceDir()) + "/examples/Types.xlsx", "", messages);
    SetAsynchronousMachineTypeDefaults();
    ASSERT_EQ(messages.Count(), 0);
  }
  static void TearDownTestSuite() {
    ClearTypeLibrary();
    FreeProgramOptions();
  }
  void TearDown() override {
    ClearNetwork(*net);
    FreeNetwork(net);
    FreeDisplayView(view);
  }
  // Members are built in the order they are declared, so the locale is in force before the network
  // and the view are made and is restored only after TearDown has freed them.
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TNetwerk* net = CreateNetwork();
  TView* view = CreateDisplayView();
};

TEST_F(CalculatedExample, CarriesResultLabelsAndColoursThatAgreeWithEachOther) {
  TStringList messages;
  // Fatal on failure, because the calculation below takes the front of the sheet list, which must
  // not be empty.
  ASSERT_EQ(OpenNetworkFile(*net, std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf", messages),
            OpenNetworkFileRead);
  TLF9Control control = LF9ControlDefaults;
  control.PatroonTijd = 45306.5;
  TStringList errors, warnings;
  TLF9RunStatus status;
  ASSERT_TRUE(BerekenLF9(*net, net->SheetLijst.front(), control, ProgramOptions->Calc, &errors, &warnings, &status));

  // The flags are set on the test's own copy, so the shared standard view keeps its settings.
  CopyView(*StandardViews().Laagspanning, *view);
  view->LF9ResultKnooppuntDetails = view->LF9ResultTakDetails = true;
  RDisplay display;
  display.Result.ObjectKleur = 0;  // "Resultaat"
  BuildDisplayTexts(*net, *view, b9LF, true, true, display);
  KleurPresentaties(*net, true, b9LF, gvL, display);

  int lowVoltageNodes = 0;
  for (const TKnooppunt* n : net->KnoopLijst) {
    if (!n->Naam.empty()) {
      EXPECT_EQ(n->EditUpStrings[0], n->Naam);
    }
    // Nodes with Unom of 1 or more are skipped here, so the voltage and colour checks below cover
    // only the low-voltage ones.
    if (n->Unom >= 1) continue;
    ++lowVoltageNodes;
    for (const char* label : {"UL1N: ", "UL2N: ", "UL3N: "}) {
      const double u = ValueAfter(n->ResultUpStrings, label);
      // A missing label gives NaN, for which both comparisons are false, so it fails here as well
      // as a voltage out of range.
      EXPECT_GT(u, 200) << n->Naam << " " << label;
      EXPECT_LT(u, 260) << n->Naam << " " << label;
    }
    for (const TKardonObjectPresentatie* p : n->Presentaties) EXPECT_EQ(p->TekenKleur1, n->ResultKleur) << n->Naam;
  }
  // Without this count the loop could pass having checked no voltage at all.
  EXPECT_GT(lowVoltageNodes, 0);

  int cables = 0, transformers = 0;
  for (const TTak* b : net->TakLijst) {
    for (const TKardonObjectPresentatie* p : b->Presentaties) EXPECT_EQ(p->TekenKleur1, b->ResultKleur) << b->Naam;
    if (GetBranchKindCode(b) == tkKabel) {
      ++cables;
      // Two ends with three phases make six labels for each cable; a current of zero passes, only
      // an absent label fails.
      for (const TStringList* end : {&b->ResultFirstStrings, &b->ResultSecStrings})
        for (const char* label : {"IL1: ", "IL2: ", "IL3: "})
          EXPECT_FALSE(std::isnan(ValueAfter(*end, label))) << b->Naam << " " << label;
    }
    if (GetBranchKindCode(b) != tkTrafo) continue;
    ++transformers;
    // Σ U · I over the phases of its low-voltage end against its "S:" line.
    const bool firstLow = b->FirstKnoop->Unom < 1;
    // Voltages and currents must come from the same end; the second is taken whenever the first is
    // not below 1.
    const TKnooppunt* low = firstLow ? b->FirstKnoop : b->SecKnoop;
    const TStringList& currents = firstLow ? b->ResultFirstStrings : b->ResultSecStrings;
    double sum = 0;
    // With 230 V and 100 A in each phase, each adds 230 * 100 / 1000 = 23, together 69. One
    // missing label makes the whole sum NaN, which fails the comparison below.
    for (int k = 1; k <= 3; ++k)
      sum += ValueAfter(low->ResultUpStrings, "UL" + std::to_string(k) + "N: ") *
             ValueAfter(currents, "IL" + std::to_string(k) + ": ") / 1000.0;
    const double s = ValueAfter(b->ResultMidStrings, "S: ");
    ASSERT_FALSE(std::isnan(s)) << b->Naam;
    // The tolerance below is a share of s, so it is only meaningful for a positive s: at 69 it is
    // 3.45.
    EXPECT_GT(s, 0);
    EXPECT_NEAR(sum, s, 0.05 * s) << b->Naam;
  }
  EXPECT_GT(cables, 0);
  EXPECT_GT(transformers, 0);
}

}  // namespace
}  // namespace voorbeeldteksten_test
}  // namespace wexa
