// The option defaults of new objects and presentations.
#include <gtest/gtest.h>

#include "core/editing/standaarden.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "platform/checked.h"

namespace wexa {
namespace standaarden_test {
namespace {

// Each test starts with newly created options and one node, and changes the options directly
// before calling the function under test. The node is freed before the options, in the reverse
// order of creation. The type library is not part of this fixture: tests that fill it clear it
// before and after.
class OptionDefaults : public testing::Test {
 protected:
  void SetUp() override {
    InitializeModelGlobals();
    CreateProgramOptions();
    node = CreateNode(nullptr);
  }
  void TearDown() override {
    FreeNode(node);
    FreeProgramOptions();
  }
  TKnooppunt* node = nullptr;
};

TEST_F(OptionDefaults, SourceVoltageClassFollowsTheNode) {
  struct Case {
    double unom, lo, hi, umin, umax;
  };
  // Low voltage: the class holds phase voltages, the source gets line voltages in kV. A
  // phase voltage outside every class (even with 5 %) leaves the created values.
  for (const Case& c : {Case{0.4, 207, 253, 0.359, 0.438}, Case{10, 9500, 10500, 9.5, 10.5},
                        Case{0.4, 100, 200, -1, -1}}) {
    // Emptying all five classes leaves class 2 as the only one that can match.
    for (int a = 1; a <= 5; ++a) ProgramOptions->Wexa_DefaultNetvoedingUmin[a] = ProgramOptions->Wexa_DefaultNetvoedingUmax[a] = 0;
    ProgramOptions->Wexa_DefaultNetvoedingUmin[2] = c.lo;
    ProgramOptions->Wexa_DefaultNetvoedingUmax[2] = c.hi;
    ProgramOptions->Wexa_DefaultNetvoedingSk2nom = 0;
    node->Unom = c.unom;
    TNetvoeding* s = CreateSource(node);
    // The -1 cannot come from a class, so it shows in the last row that nothing was written.
    s->Umin = s->Umax = -1;
    s->Sk2nom = 123;
    SetDefaultSourceValues(*s);
    // For 0.4 kV, 207 V times the square root of 3 is 358.5 V, which becomes 0.359 kV after
    // rounding to three decimals. At 10 kV the limits are only divided by 1000. In the last row
    // the phase voltage is about 231 V, above 200 V even with 5 % added.
    EXPECT_NEAR(s->Umin, c.umin, 1e-9) << c.unom << " " << c.lo;
    EXPECT_NEAR(s->Umax, c.umax, 1e-9) << c.unom << " " << c.lo;
    EXPECT_EQ(s->Sk2nom, 123);  // an option of 0 keeps what creation gave
    FreeElement(s);
  }
}

TEST_F(OptionDefaults, EarthingSetsByNumberAndByName) {
  ProgramOptions->Wexa_DefaultKnooppuntSetNaam[3] = "TN-S";
  ProgramOptions->Wexa_DefaultKnooppuntRa[3] = 2.5;
  // Numbers without a set are ignored rather than raising an error. They come before set 3,
  // because afterwards the name would no longer be empty.
  for (int set : {0, 6}) {
    ApplyNodeEarthingSet(*node, set);
    EXPECT_TRUE(node->Aardingsconfiguratie.empty()) << set;
  }
  ApplyNodeEarthingSet(*node, 3);
  EXPECT_EQ(node->Aardingsconfiguratie, "TN-S");
  EXPECT_EQ(node->Ra, 2.5);
  TKnooppunt* other = CreateNode(nullptr);
  ApplyNodeEarthingSetByName(*other, "tn-s");
  // The search ignores case, and the node gets the spelling of the option, not that of the
  // argument.
  EXPECT_EQ(other->Aardingsconfiguratie, "TN-S");
  FreeNode(other);
}

TEST_F(OptionDefaults, APresentationOptionOutsideItsFieldIsARangeError) {
  ProgramOptions->DefaultKnoopKleur = 7;
  ProgramOptions->DefaultKnoopDikte = 200;
  ProgramOptions->DefaultKnoopGrootte = 3;
  TKnooppuntPresentatie p;
  EXPECT_THROW(ApplyNodePresentationDefaults(p), ERangeError);
  // Nothing is rolled back: the colour was assigned before the thickness failed and keeps its new
  // value, so the order of the assignments matters here.
  EXPECT_EQ(p.Kleur, 7u);
  EXPECT_EQ(p.Grootte, 0);  // after the failing field: unset
}

TEST_F(OptionDefaults, TheCableTypeOptionReachesLowVoltagePartsOnly) {
  ClearTypeLibrary();
  for (double unom : {0.4, 10.0}) {
    CableTypes.push_back(new TKabeltype());
    // Both types carry the same name, so the name alone does not decide which one is found.
    CableTypes.back()->Naam = "4x150Al";
    CableTypes.back()->Unom = unom;
    CableTypes.back()->R = unom;  // tells the two apart
  }
  ProgramOptions->Wexa_DefaultKabeltype = "4x150Al";
  TKnooppunt* second = CreateNode(nullptr);
  struct Case {
    double unom;
    const char* option;
    double expectedR;  // -1: the part keeps its own type
  };
  // The 10 kV row keeps its own type although the library has one of that name and voltage, so it
  // is the voltage limit that stops it and not a failed search.
  for (const Case& c : {Case{0.4, "4x150Al", 0.4}, Case{10, "4x150Al", -1}, Case{0.4, "", -1},
                        Case{0.4, "onbekend", -1}}) {
    ProgramOptions->Wexa_DefaultKabeltype = c.option;
    node->Unom = second->Unom = c.unom;
    TKabel* cable = CreateCable(nullptr, node, second);
    TKabeldeel* part = AddCablePart(cable, false);
    // Overwrites the created value, so that a copied type can be told from an untouched one.
    part->Kabeltype->R = -1;
    ApplyDefaultCableType(*part, *cable);
    EXPECT_EQ(part->Kabeltype->R, c.expectedR) << c.unom << " " << c.option;
    FreeCable(cable);
  }
  // The cables of the loop run to this node, so it is freed after the last of them.
  FreeNode(second);
  ClearTypeLibrary();
}

TEST_F(OptionDefaults, ANewHouseConnectionTakesTheCableAndProtectionOfTheFirstSet) {
  ClearTypeLibrary();
  CableTypes.push_back(new TKabeltype());
  CableTypes.back()->Naam = "4x10Cu";
  CableTypes.back()->Unom = 0.4;
  CableTypes.back()->R = 1.83;
  FuseTypes.push_back(new TSmeltveiligheidType());
  FuseTypes.back()->Naam = "35 A";
  FuseTypes.back()->Unom = 0.4;
  CurrentProtectionTypes.push_back(new TStroomType());
  CurrentProtectionTypes.back()->Naam = "C32";
  node->Unom = 0.4;
  struct Case {
    const char *cable, *protection;
    bool cableCopied, fuseCopied, relayCopied;
  };
  // A fuse of the name comes first, a current protection only without one; a name the library
  // lacks, or none, leaves the created types.
  for (const Case& c : {Case{"4x10Cu", "35 A", true, true, false}, Case{"4x10Cu", "C32", true, false, true},
                        Case{"onbekend", "onbekend", false, false, false}, Case{"", "", false, false, false}}) {
    // Index 1 is the first set, the one a new connection takes its types from.
    ProgramOptions->Wexa_DefaultAansluitingKabeltypeNaam[1] = c.cable;
    ProgramOptions->Wexa_DefaultAansluitingBeveiligingTypeNaam[1] = c.protection;
    TAansluiting* a = CreateHouseConnection(node);
    // The name given at creation is kept for comparison, as the rows that copy no current
    // protection must leave it unchanged.
    const std::string relay = a->Stroomtype->Naam;
    ApplyDefaultConnectionTypes(*a);
    // An untouched cable type has a resistance of 0, so 1.83 can only come from the library.
    EXPECT_EQ(a->Kabeltype->R, c.cableCopied ? 1.83 : 0.0) << c.cable;
    EXPECT_EQ(a->Smeltveiligheidtype->Naam, c.fuseCopied ? "35 A" : "") << c.protection;
    EXPECT_EQ(a->Stroomtype->Naam, c.relayCopied ? "C32" : relay) << c.protection;
    FreeElement(a);
  }
  ClearTypeLibrary();
}

}  // namespace
}  // namespace standaarden_test
}  // namespace wexa
