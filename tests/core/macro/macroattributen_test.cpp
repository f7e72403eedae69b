// The attribute rows of the element and secondary kinds that carry devices and their own
// records: zigzag coils, wind turbines, PV, the house connection's safety results, load
// switches, circuit breakers with their relays, fault indicators and measuring fields; the
// setters of house-connection loads, cable parts and types named from the library; the hooks.
#include <gtest/gtest.h>

#include "core/engineering/trappenfasen.h"
#include "core/macro/beveiligingsteksten.h"
#include "core/macro/macroattribuutnamen.h"
#include "core/macro/macroobjecten.h"
#include "core/macro/macrorun_intern.h"
#include "core/macro/macrotaal.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/elementen.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "macrotestnet.h"

namespace wexa {
namespace macroattributen_test {
namespace {

using macro_test::RunOn;
using macro_test::TMacroNet;

// A value's text with a point for the decimal separator, whatever the locale.
std::string PointText(const TTypedValue& value) {
  // MacroValueText writes the decimal separator of the locale, so the expected texts in the tables
  // can be written with a point only after this conversion.
  std::string text = MacroValueText(value);
  // Every comma in the text changes, one inside a name included. An expected text compared through
  // this helper can therefore hold no comma.
  for (char& ch : text)
    if (ch == ',') ch = '.';
  return text;
}

// Creates an element of the given kind at node K2, names it and adds it to the test network there.
// The cast is unchecked, so the template type must be the class that CreateElement makes for that
// kind.
template <class E>
E* AddElement(TMacroNet& n, uint8_t kind, const char* name) {
  auto* e = static_cast<E*>(CreateElement(kind, n.k2));
  // Macros find the object by this name, as in HOME('H1'), so a name has to be unique within its
  // kind for the rows to read the intended object.
  e->Naam = name;
  return n.t.Add(e, n.k2);
}

// The network of the macro tests with one object of every kind these rows read.
struct TDeviceNet : TMacroNet {
  // These initialisers run after the base TMacroNet is built, so K2 and the cable exist, and
  // before the constructor body, which fills the fields. They run in the order of declaration.
  TNultrafo* zigzag = AddElement<TNultrafo>(*this, ekNultrafo, "Z1");
  TWindturbine* wind = AddElement<TWindturbine>(*this, ekWindturbine, "W1");
  TPV* pv = AddElement<TPV>(*this, ekPV, "P1");
  TAansluiting* home = AddElement<TAansluiting>(*this, ekAansluiting, "H1");
  // The last argument is the side of the cable the device sits on: the indicator, made with 2,
  // reads back 2 for INDICATOR.SIDE. The secondaries are created here but not yet in the network's
  // list; the constructor body does that.
  TVermogenSchakelaar* breaker =
      static_cast<TVermogenSchakelaar*>(CreateSecondary(t.net, skVermogenSchakelaar, cable, 1));
  TVerklikker* indicator = static_cast<TVerklikker*>(CreateSecondary(t.net, skVerklikker, cable, 2));
  TMeetveld* field = static_cast<TMeetveld*>(CreateSecondary(t.net, skMeetveld, cable, 1));
  TLastSchakelaar* loadSwitch = static_cast<TLastSchakelaar*>(CreateSecondary(t.net, skLastSchakelaar, cable, 2));

  // Gives the fields values that can be told apart, so that a row reading the wrong field shows a
  // wrong text. Powers are stored in mega units and voltages in kV, while the tables expect kilo
  // units and volts.
  TDeviceNet() {
    // The casts to TSecundair are needed because a braced list in a range-for must have one
    // element type, and the four pointers differ.
    for (TSecundair* s : {static_cast<TSecundair*>(breaker), static_cast<TSecundair*>(indicator),
                          static_cast<TSecundair*>(field), static_cast<TSecundair*>(loadSwitch)})
    {
      t.net->SecundairLijst.push_back(s);
      // A secondary hangs on the drawing of its cable, so its presentation is tied to the cable's
      // first one. The cable must already have a presentation on the sheet, since front() of an
      // empty list is undefined.
      AddSecondaryPresentation(s, t.sheet)->KardonObjectPresentatie = cable->Presentaties.front();
    }
    // A type is made only where the factory left none. The same check guards the other types
    // below, so the code works whether or not the creating functions supply one.
    if (zigzag->NulTrafoType == nullptr) zigzag->NulTrafoType = new TNulTrafoType;
    zigzag->NulTrafoType->Naam = "ZZ 100";
    if (wind->WindturbineType == nullptr) wind->WindturbineType = new TWindturbineType;
    wind->WindturbineType->Naam = "WT 2";
    wind->WindturbineType->Snom = 0.002;
    // With the wind speed as the given quantity WINDSPEED can be read, while PREF is refused with
    // error 81. Another choice here would turn these two expectations around.
    wind->Opgave = wtoV;
    wind->_Windsnelheid = 7.5;
    home->Lengte = 10;
    pv->Inverter.Pnom = 0.005;
    pv->_Schaling = 0.8;
    // The three values are power, orientation and tilt, in that order: with kilo units PNOM2 reads
    // 3, ORIENTATION2 180 and TILT2 35. Index 2 of the array answers to the number 2 in the
    // attribute names.
    pv->Paneel[2] = {0.003, 180, 35};
    pv->Inverter.Qregeling.Taktiek = 2;
    pv->Inverter.Qregeling.Cosref = 0.95;
    breaker->Naam = "VS1";
    breaker->VerreMelding = true;
    breaker->Weigerkans = 0.01;
    breaker->StroomRichting2 = 2;
    breaker->Aard1 = true;
    // One relay type serves two spellings: BREAKER.EARTH_TYPE reads its name and
    // BREAKER.EARTH1_ALFA its Alfa, so the form without a number means the first earth relay.
    if (breaker->Aardtype1 == nullptr) breaker->Aardtype1 = new TStroomType;
    breaker->Aardtype1->Naam = "earth relay";
    breaker->Aardtype1->Alfa = 0.02;
    if (breaker->StroomType1 == nullptr) breaker->StroomType1 = new TStroomType;
    breaker->StroomType1->Igroter = 1200;
    if (breaker->VermogenSchakelaarType == nullptr) breaker->VermogenSchakelaarType = new TVermogenSchakelaarType;
    breaker->VermogenSchakelaarType->Ikbreek = 16;
    // UNOM is expected as a phase voltage in volts for this low value: 0.4 kV / sqrt(3) = 0.23094
    // kV, shown as 230.9.
    breaker->VermogenSchakelaarType->Unom = 0.4;
    indicator->Naam = "V1";
    indicator->FaseStroom = 400;
    indicator->AardStroom = 40;
    field->Naam = "M1";
    // The transformer is marked absent and yet gets a type. CURRENT2 must then read FALSE while
    // CURRENT2_INOM still gives 600, so the type's value does not depend on the flag.
    field->StroomMeetTrafo[2].Aanwezig = false;
    if (field->StroomMeetTrafo[2].StroomMeetTrafoType == nullptr)
      field->StroomMeetTrafo[2].StroomMeetTrafoType = new TStroomMeetTrafoType;
    field->StroomMeetTrafo[2].StroomMeetTrafoType->Inom = 600;
    field->SpanningMeetTrafo.Aanwezig = true;
    loadSwitch->Naam = "LS1";
    loadSwitch->Afstandbediening = true;
    if (loadSwitch->LastSchakelaarType == nullptr) loadSwitch->LastSchakelaarType = new TLastSchakelaarType;
    loadSwitch->LastSchakelaarType->Ikmaak = 25;
  }
};

// Fixes the number behind each name, including names built from a prefix, a relay number and a
// suffix. Two names may share a number, as TRANSFORMERLOAD.UP and UF do with 38527.
TEST(MacroAttributes, DeviceNamesResolveToTheirIds) {
  // A 0 marks a name that must not resolve. BREAKER.CURRENT2_ has a valid prefix with nothing
  // behind it and BREAKER.CURRENT2_NOTHING an unknown suffix; both must fail instead of falling
  // back to some relay attribute.
  const std::pair<const char*, int32_t> ids[] = {
      {"ZIGZAGCOIL.TYPE", 41201},          {"WINDTURBINE.WINDSPEED", 42101},   {"WINDTURBINE.ISTAT", 42568},
      {"PV.ORIENTATION2", 46107},          {"PV.COSREF", 46113},               {"HOME.TOUTBEHIND", 44618},
      {"TRANSFORMERLOAD.UP", 38527},       {"TRANSFORMERLOAD.UF", 38527},      {"SWITCH.IKMAKE", 51210},
      {"BREAKER.CURRENT1_TYPE", 53211},    {"BREAKER.CURRENT1_I>>", 53217},    {"BREAKER.EARTH2_ALFA", 53282},
      {"BREAKER.EARTH_TYPE", 53251},       {"BREAKER.EARTH", 53121},           {"BREAKER.CURRENTDIRECTION1", 53102},
      {"BREAKER.VOLTAGE_TYPE", 53291},     {"BREAKER.VOLTAGE_TRIGGERED_A", 53601},
      {"BREAKER.DISTANCE_ZONE_C", 53632},  {"BREAKER.EARTH1_TRIPPED_B", 53574},
      {"BREAKER.DISTANCE_TTRIPPED_C", 53638}, {"BREAKER.CURRENT1_X_DT_B", 53528}, {"BREAKER.OFF_B", 53642},
      {"BREAKER.CURRENT2_", 0},            {"BREAKER.CURRENT2_NOTHING", 0},    {"INDICATOR.PHASECURRENT", 54101},
      {"MEASUREFIELD.CURRENT2_INOM", 56112}, {"SPECIALTRANSFORMER.KIND", 25207}, {"PV.SN", 0},
      {"3WTRANSFORMER.IMAX3", 29589},      {"3WTRANSFORMER.IK3C", 29581},      {"3WTRANSFORMER.LOADRATE", 29525},
  };
  for (const auto& [name, id] : ids) {
    int32_t error = 0;
    EXPECT_EQ(GetAttributeId(name, error), id) << name;
    // An unknown name reports error 41 as well as the number 0; a known one leaves the error at 0.
    EXPECT_EQ(error, id == 0 ? 41 : 0) << name;
  }
}

// Reads attributes straight through GetAttributeValue, without running a macro. No calculation
// results are set up here, so the result attributes in the table test how a missing result is
// reported.
TEST(MacroAttributes, DeviceValuesAndMissingResults) {
  TDeviceNet n;
  TMacroGetContext c;
  c.Network = n.t.net;
  c.Options = &n.options;
  // The power unit decides the texts below: a stored Snom of 0.002 reads as 2 in kilo units.
  c.PowerUnit = MacroUnitKilo;
  struct TCase {
    const char* Attribute;
    const char* Object;
    const char* Text;  // the value's text, or nullptr for the error below
    int32_t Error;
  };
  // Two refusals are told apart. Error 81 comes for PREF while the turbine is given by wind speed,
  // and for PV.IP; error 82 comes where a calculated value has no result to read, such as
  // HOME.SAFE or BREAKER.OFF_B.
  const TCase cases[] = {
      {"ZIGZAGCOIL.TYPE", "Z1", "ZZ 100", 0},
      {"WINDTURBINE.WINDSPEED", "W1", "7.5", 0},
      {"WINDTURBINE.PREF", "W1", nullptr, 81},  // given by wind speed
      {"WINDTURBINE.SNOM", "W1", "2", 0},
      {"WINDTURBINE.IP", "W1", nullptr, 82},
      {"PV.SCALING", "P1", "0.8", 0},
      {"PV.PNOM2", "P1", "3", 0},
      {"PV.TILT2", "P1", "35", 0},
      {"PV.ORIENTATION2", "P1", "180", 0},
      {"PV.QCONTROL", "P1", "2", 0},
      {"PV.COSREF", "P1", "0.95", 0},
      {"PV.IP", "P1", nullptr, 81},
      {"HOME.SAFE", "H1", nullptr, 82},
      {"HOME.TFREEBEHIND", "H1", nullptr, 82},
      {"BREAKER.REMOTESTATUS", "VS1", "TRUE", 0},
      {"BREAKER.REFUSECHANCE", "VS1", "0.01", 0},
      {"BREAKER.CURRENTDIRECTION2", "VS1", "2", 0},
      {"BREAKER.EARTH", "VS1", "TRUE", 0},
      {"BREAKER.EARTH_TYPE", "VS1", "earth relay", 0},
      {"BREAKER.EARTH1_ALFA", "VS1", "0.02", 0},
      {"BREAKER.CURRENT1_I>>", "VS1", "1200", 0},
      {"BREAKER.IKBREAK", "VS1", "16", 0},
      {"BREAKER.UNOM", "VS1", "230.9", 0},
      {"BREAKER.OFF_B", "VS1", nullptr, 82},
      {"BREAKER.CURRENT1_TRIPPED_A", "VS1", nullptr, 82},
      {"BREAKER.TONODE", "VS1", "K2", 0},
      {"INDICATOR.CURRENT", "V1", "400", 0},
      {"INDICATOR.EARTHCURRENT", "V1", "40", 0},
      {"INDICATOR.SIDE", "V1", "2", 0},
      {"MEASUREFIELD.CURRENT2", "M1", "FALSE", 0},
      {"MEASUREFIELD.CURRENT2_INOM", "M1", "600", 0},
      {"MEASUREFIELD.VOLTAGE", "M1", "TRUE", 0},
      {"SWITCH.REMOTECONTROL", "LS1", "TRUE", 0},
      {"SWITCH.IKMAKE", "LS1", "25", 0},
  };
  for (const TCase& k : cases) {
    int32_t error = 0;
    const int32_t id = GetAttributeId(k.Attribute, error);
    // A misspelt name would give the number 0, and the error of the read after it would then say
    // nothing about the attribute, so the test stops here.
    ASSERT_NE(id, 0) << k.Attribute;
    // The -7 is a marker that no row expects. On a refusal the value must still read -7, which
    // shows that a failing read does not write half a result.
    TTypedValue value = MacroRealValue(-7);
    const std::string name = k.Object;
    const bool ok = GetAttributeValue(c, id, &name, {}, value, error);
    if (k.Text == nullptr) {
      EXPECT_FALSE(ok) << k.Attribute;
      EXPECT_EQ(error, k.Error) << k.Attribute;
      EXPECT_EQ(MacroValueText(value), "-7") << k.Attribute;  // left as it was
    } else {
      ASSERT_TRUE(ok) << k.Attribute << " " << error;
      EXPECT_EQ(PointText(value), k.Text) << k.Attribute;
    }
  }
}

// A transformer load's voltage and losses come from its own load-flow result at the network's
// moment: the voltage to 4 decimals, its phase value the voltage over the square root of 3, the
// losses to 3 decimals in either power unit; without the moment or the result there is none.
TEST(MacroAttributes, TransformerLoadVoltageAndLossesAtTheMoment) {
  TMacroNet n;
  auto* tb = static_cast<TTrafoBel*>(CreateElement(ekTrafoBel, n.k2));
  tb->Naam = "TB1";
  n.t.Add(tb, n.k2);
  // The set of results and the pointer are both needed: the set says that a load-flow result
  // counts, the pointer holds it. The end of this test clears the set alone and expects the value
  // to be gone.
  tb->Resultaten.Include(bLF);
  tb->LFTrafoBelResult = new TLFTrafoBelResult();
  // The arrays hold two moments, and ViewIndex 1 must pick the second: 0.4123456 gives 0.4123, and
  // divided by sqrt(3) 0.23807, so 0.2381. The first moment's 0.39 would give 0.39 and 0.2252, so
  // a wrong index is noticed.
  tb->LFTrafoBelResult->Uls = {0.39f, 0.4123456f};
  tb->LFTrafoBelResult->Pverlies = {0.5f, 0.0123456f};
  tb->LFTrafoBelResult->Berekend = {true, true};
  n.t.net->Resultaten.Include(bLF);
  n.t.net->LFResult = new TLFNetwerkResult();
  TMacroGetContext c;
  c.Network = n.t.net;
  c.Options = &n.options;
  // Returns the error number, or 0 with the text filled in. On a failure the text keeps what it
  // had, so callers compare the number first.
  const auto get = [&](const char* attribute, std::string& text) {
    int32_t error = 0;
    const int32_t id = GetAttributeId(attribute, error);
    TTypedValue value = MacroRealValue(-7);
    const std::string name = "TB1";
    if (!GetAttributeValue(c, id, &name, {}, value, error)) return error;
    text = PointText(value);
    return 0;
  };
  const std::pair<const char*, const char*> rows[] = {
      {"TRANSFORMERLOAD.U", "0.4123"}, {"TRANSFORMERLOAD.UF", "0.2381"},
      {"TRANSFORMERLOAD.UP", "0.2381"}, {"TRANSFORMERLOAD.PLOSS", "0.012"}};
  for (const int32_t unit : {MacroUnitKilo, MacroUnitMega}) {
    c.PowerUnit = unit;
    // The moment is kept in the network's result, not in the element's, so one index serves the
    // results of the elements. It is set again for each unit.
    n.t.net->LFResult->ViewIndex = 1;
    for (const auto& [attribute, expected] : rows) {
      std::string text;
      EXPECT_EQ(get(attribute, text), 0) << attribute;
      EXPECT_EQ(text, expected) << attribute << " unit " << unit;
    }
  }
  // No moment shown, a moment beyond the result's arrays, and no result of its own.
  for (const int32_t view : {-1, 2}) {
    // Index 2 is one past the arrays of two, and -1 means no moment. Both must end in error 82 and
    // not in a read outside the arrays.
    n.t.net->LFResult->ViewIndex = view;
    for (const auto& [attribute, expected] : rows) {
      std::string text;
      EXPECT_EQ(get(attribute, text), 82) << attribute << " at " << view;
    }
  }
  n.t.net->LFResult->ViewIndex = 1;
  // The result object itself stays in place. An empty set must be enough to make the voltage
  // unavailable, even with a valid moment.
  tb->Resultaten = {};
  std::string text;
  EXPECT_EQ(get("TRANSFORMERLOAD.U", text), 82);
}

// The kind is read from the transformer's type, not from the transformer, so changing Soort on the
// type between two reads must change the answer.
TEST(MacroAttributes, SpecialTransformerKindNamesItsTypesKind) {
  TDeviceNet n;
  TSpecialTrafo* st = n.t.Add(CreateSpecialTransformer(n.t.net, n.k1, n.k2));
  st->Naam = "ST1";
  ASSERT_NE(st->SpecialTrafoType, nullptr);
  TMacroGetContext c;
  c.Network = n.t.net;
  c.Options = &n.options;
  for (const TSpecialTrafoSoort kind : {static_cast<TSpecialTrafoSoort>(0), static_cast<TSpecialTrafoSoort>(1)}) {
    st->SpecialTrafoType->Soort = kind;
    std::string expected;
    // The expected text comes from the same function that names kinds elsewhere, so the test
    // checks which kind is looked up and not the wording. The check for an empty text keeps two
    // empty strings from passing as equal.
    GetSpecialTransformerKindText(kind, expected);
    ASSERT_FALSE(expected.empty());
    int32_t error = 0;
    TTypedValue value;
    const std::string name = "ST1";
    ASSERT_TRUE(GetAttributeValue(c, GetAttributeId("SPECIALTRANSFORMER.KIND", error), &name, {}, value, error));
    EXPECT_EQ(value.Txt, expected);
  }
}

// Builds the results up step by step on one connection and reads after each step, so the order of
// the blocks matters: first short circuit alone, then the touch-voltage result, then a situation
// within it.
TEST(MacroAttributes, HouseConnectionSafetyResults) {
  TDeviceNet n;
  TMacroGetContext c;
  c.Network = n.t.net;
  c.Options = &n.options;
  TAansluiting& h = *n.home;
  h.Resultaten.Include(bKRT);
  h.KortsluitFaultsResult = new TKortsluitFaultsResult;
  h.KortsluitFaultsResult->Netveilig = true;
  h.KortsluitFaultsResult->Tk = 0.12345;
  h.KortsluitTakResult = new TKortsluitTakResult;
  // Folds both outcomes into one text, the value or "error " with its number, so that a refusal
  // can be compared in the same way as a value.
  const auto read = [&](const char* attribute, std::string& text) {
    int32_t error = 0;
    TTypedValue value;
    const std::string name = "H1";
    const bool ok = GetAttributeValue(c, GetAttributeId(attribute, error), &name, {}, value, error);
    text = ok ? PointText(value) : "error " + std::to_string(error);
  };
  std::string text;
  // Without a touch-voltage result SAFE is the short-circuit result's network-safe flag.
  read("HOME.SAFE", text);
  // SAFEBEHIND has no such fallback: with the short-circuit result alone it still gives error 82.
  EXPECT_EQ(text, "TRUE");
  read("HOME.SAFEBEHIND", text);
  EXPECT_EQ(text, "error 82");
  read("HOME.TK", text);
  EXPECT_EQ(text, "0.123");
  read("HOME.FIRM", text);
  EXPECT_EQ(text, "FALSE");
  // Once this result is present it takes over SAFE. Netveilig stays TRUE and Veilig is set to
  // FALSE, so the answer FALSE can only come from the touch-voltage result.
  h.Resultaten.Include(bWexa);
  h.WexaVoorResult = new TWexaKnoopResult;
  h.WexaVoorResult->Veilig = false;
  h.WexaVoorResult->Tvrij = 0.5;
  read("HOME.SAFE", text);
  EXPECT_EQ(text, "FALSE");
  read("HOME.TFREE", text);
  EXPECT_EQ(text, "0.5");
  read("HOME.TOUT", text);  // no situation to read
  EXPECT_EQ(text, "error 82");
  // TOUT and IFAULT are read from a situation, not from the node result around it. A BevTuit of 0
  // is shown as -1, and the fault current is rounded to whole amperes, 1234.4 to 1234.
  auto* s = new TWexaSituatie;
  s->BevTuit = 0;
  s->Ifout = 1234.4f;
  h.WexaVoorResult->Situaties.push_back(s);
  read("HOME.TOUT", text);
  EXPECT_EQ(text, "-1");
  read("HOME.IFAULT", text);
  EXPECT_EQ(text, "1234");
}

// The output of a run (decimal points whatever the locale) and its one message, which starts
// with the given text, or no message at all.
void ExpectRunResult(const macro_test::TRunResult& r, const std::vector<std::string>& expected, const char* message,
                     const std::string& macro) {
  // The result is const, so the commas are replaced in a copy. The messages are compared as they
  // are.
  std::vector<std::string> output = r.Output;
  for (std::string& line : output)
    for (char& ch : line)
      if (ch == ',') ch = '.';
  EXPECT_EQ(output, expected) << macro;
  if (message == nullptr) {
    EXPECT_EQ(r.Messages, std::vector<std::string>{}) << macro;
  } else {
    // ASSERT leaves this function only, which protects the Messages[0] below from an empty list;
    // the calling test goes on with its next case.
    ASSERT_EQ(r.Messages.size(), 1u) << macro;
    // Only the start is compared, because a run message continues with the line of the macro and
    // its text.
    EXPECT_TRUE(r.Messages[0].starts_with(message)) << r.Messages[0];
  }
}

// Setters, through whole macros on the run's copy; the values are read back with TEXT.
struct TSetCase {
  // The macro is a whole program with \n between its lines. Output holds one string for each TEXT
  // that is reached.
  const char* Macro;
  std::vector<std::string> Output;
  const char* Message;  // the start of the one run message, or nullptr for none
};

class SetterTable : public ::testing::TestWithParam<TSetCase> {};

// Each row gets a network of its own, so rows cannot influence one another and may be added in any
// order.
TEST_P(SetterTable, WritesTheFieldsAndReportsWhatItRefuses) {
  TDeviceNet n;
  // With this value a load set through PL lands in P1, as the first row shows with "5 5 0". Rows
  // that need the separate phases set PHASES to 4 first.
  n.home->Fasen = 2;
  if (n.home->Smeltveiligheidtype == nullptr) n.home->Smeltveiligheidtype = new TSmeltveiligheidType;
  n.pv->Paneel[1].Pnom = 0.003;
  n.pv->Paneel[3].Pnom = 0.002;
  // Two loads at 40 and 80 m along the cable. Numbers 1 and 2 are valid in the LOADP rows, and 3
  // must give the message about a wrong cable load.
  for (int i = 0; i < 2; ++i) {
    n.cable->Belastingen.push_back(new TKabelBelasting);
    n.cable->Belastingen.back()->Patroon = DefaultLoadPattern();
    n.cable->Belastingen.back()->Groei = DefaultLoadGrowth();
    n.cable->Belastingen.back()->Afstand = static_cast<int16_t>(40 * (i + 1));
  }
  // The second load starts with 4 kW between two phases. After LOADP2 is set to 30 the total must
  // read 30, so the earlier value may not stay on top of the new one.
  n.cable->Belastingen[1]->Pab = 0.004;
  // One library entry of each kind the table names.
  auto* zigzagType = new TNulTrafoType;
  // The macros find types by name in these global lists, so the entries must be there before the
  // run starts.
  zigzagType->Naam = "ZZ library";
  EarthingTransformerTypes.push_back(zigzagType);
  auto* fuseType = new TSmeltveiligheidType;
  fuseType->Naam = "gG 35A";
  fuseType->Unom = 0.4;
  FuseTypes.push_back(fuseType);
  const auto r = RunOn(n, GetParam().Macro);
  // The entries leave the global lists before they are deleted, and before the checks, so that
  // later tests find no dangling pointers there, also when a check fails.
  std::erase(EarthingTransformerTypes, zigzagType);
  std::erase(FuseTypes, fuseType);
  delete zigzagType;
  delete fuseType;
  ExpectRunResult(r, GetParam().Output, GetParam().Message, GetParam().Macro);
}

// A refused line does not end the run: the TEXT after it still prints, with the old value, as "ZZ
// 100" shows. Results follow from the network above: CURRENTDIRECTION2 starts at 2, plus 1.5 is
// 3.5, stored rounded as 4; the cable is 120 m, so adding 30 gives 150. TYPE takes a plain SET,
// while ADD and SUBTRACT on it are refused.
const TSetCase setCases[] = {
    // House connection loads follow the phases and keep the present flag in step.
    {"SET(HOME('H1').PL, 5)\nTEXT(HOME('H1').P1, ' ', HOME('H1').PL, ' ', HOME('H1').PA)", {"5 5 0"}, nullptr},
    {"SET(HOME('H1').PHASES, 4)\nSET(HOME('H1').PL, 6)\nTEXT(HOME('H1').PA, ' ', HOME('H1').PAB, ' ', HOME('H1').PL)",
     {"2 0 6"},
     nullptr},
    {"SET(HOME('H1').PL, 5)\nSET(HOME('H1').PL, 0)\nTEXT(HOME('H1').PL, ' ', HOME('H1').P1)", {"0 0"}, nullptr},
    {"SET(HOME('H1').Q1, 2)\nTEXT(HOME('H1').QL)", {"2"}, nullptr},
    {"SET(HOME('H1').SANUMBER, 12)\nTEXT(HOME('H1').SANUMBER)\nSET(HOME('H1').SANUMBER, 0)\nTEXT(HOME('H1').SANUMBER)",
     {"12", "0"},
     nullptr},
    {"SET(HOME('H1').SE, OPEN)\nTEXT(HOME('H1').SE)", {"FALSE"}, nullptr},
    {"SET(HOME('H1').PROTECTIONTYPE, 'gG 35A')\nTEXT(HOME('H1').PROTECTIONTYPE)", {"gG 35A"}, nullptr},
    {"SET(HOME('H1').PROTECTIONTYPE, 'none')", {}, "Objecttype onbekend"},
    // The numbered items of a cable.
    {"SET(CABLE('C1').LENGTH1, 80)\nTEXT(CABLE('C1').LENGTH1, ' ', CABLE('C1').LENGTH)", {"80 80"}, nullptr},
    {"ADD(CABLE('C1').LENGTH, 30)\nTEXT(CABLE('C1').LENGTH1)", {"150"}, nullptr},
    {"SET(CABLE('C1').RATING1, 0.8)\nSET(CABLE('C1').GSELECT1, 2.5)\nTEXT(CABLE('C1').RATING1, ' ', CABLE('C1').GSELECT1)",
     {"0.8 0"},
     "Attribuutwaarde buiten bereik"},  // the test type has no rating 2: the part is put back
    {"SET(CABLE('C1').LOADP2, 30)\nTEXT(CABLE('C1').LOADPA2, ' ', CABLE('C1').LOADPC2, ' ', CABLE('C1').LOADP2)",
     {"10 10 30"},
     nullptr},
    {"SET(CABLE('C1').LOADPB1, 4)\nMULTIPLY(CABLE('C1').LOADPB1, 2)\nTEXT(CABLE('C1').LOADPB1)", {"8"}, nullptr},
    {"SET(CABLE('C1').LENGTH2, 10)", {}, "Onjuist kabeldeel"},
    {"SET(CABLE('C1').LOADP3, 10)", {}, "Onjuiste kabelbelasting"},
    {"SET(CABLE('C1').SANUMBER1, 2)", {}, "Onjuiste kabelbelasting"},
    {"SET(CABLE('C1').TYPE1, 'not in the library')", {}, "Objecttype onbekend"},
    {"SUBTRACT(CABLE('C1').TYPE1, 'x')", {}, "Ongeschikte operatie voor attribuut"},
    {"SET(CABLE('C1').LENGTH[2], 10)", {}, "Attribuut ongeschikt voor operatie"},
    // Types named from the library, and the rows of zigzag coils, wind turbines and PV.
    {"SET(ZIGZAGCOIL('Z1').TYPE, 'ZZ library')\nTEXT(ZIGZAGCOIL('Z1').TYPE)", {"ZZ library"}, nullptr},
    {"SET(ZIGZAGCOIL('Z1').TYPE, 'ZZ elsewhere')\nTEXT(ZIGZAGCOIL('Z1').TYPE)", {"ZZ 100"}, "Objecttype onbekend"},
    {"ADD(ZIGZAGCOIL('Z1').TYPE, 'x')", {}, "Ongeschikte operatie voor attribuut"},
    {"SET(TRANSFORMER('T1').TYPE, 'x')", {}, "Objecttype onbekend"},
    {"SET(WINDTURBINE('W1').WINDSPEED, 9)\nTEXT(WINDTURBINE('W1').WINDSPEED)", {"9"}, nullptr},
    {"SET(PV('P1').PNOM2, 4)\nTEXT(PV('P1').PNOM2)", {"4"}, nullptr},
    // Secondary objects, written without a data check.
    {"SET(BREAKER('VS1').CURRENT1_T>>>, 0.2)\nTEXT(BREAKER('VS1').CURRENT1_T>>>, ' ', BREAKER('VS1').CURRENT1_I>>>)",
     {"0.2 0"},
     nullptr},
    {"SET(BREAKER('VS1').EARTH_TYPE, 'none')", {}, "Objecttype onbekend"},
    {"SET(BREAKER('VS1').REFUSING, TRUE)\nADD(BREAKER('VS1').CURRENTDIRECTION2, 1.5)\n"
     "TEXT(BREAKER('VS1').REFUSING, ' ', BREAKER('VS1').CURRENT2_DIRECTION)",
     {"TRUE 4"},
     nullptr},
    {"SET(INDICATOR('V1').PHASECURRENT, 500)\nTEXT(INDICATOR('V1').CURRENT)", {"500"}, nullptr},
    {"SET(SWITCH('LS1').REMOTECONTROL, FALSE)\nTEXT(SWITCH('LS1').REMOTECONTROL)", {"FALSE"}, nullptr},
    {"SET(MEASUREFIELD('M1').VOLTAGE, FALSE)", {}, "Attribuut ongeschikt voor operatie"},
    {"SET(PV('P1').QCONTROL, 1)\nSET(PV('P1').TILT3, 20)\nTEXT(PV('P1').QCONTROL, ' ', PV('P1').TILT3)", {"1 20"},
     nullptr},
};
// Every row becomes a test of its own, so a failing macro does not hide the rows after it.
INSTANTIATE_TEST_SUITE_P(Macros, SetterTable, ::testing::ValuesIn(setCases));

// Moves the sides of a three-winding transformer to other nodes. A side may not go to a node that
// another side already uses, and object attributes accept a plain SET but no ADD.
TEST(MacroSetters, ThreeWindingTransformerSides) {
  TMacroNet n;
  // A spare node that no side uses, at 0.4 kV: the one valid target in the cases below.
  TKnooppunt* k3 = n.t.Node(0.4);
  k3->Naam = "K3";
  TDwTrafo* d = CreateThreeWindingTransformer(n.t.net, n.mv, n.k1, n.k2);
  d->Naam = "D1";
  // The transformer is entered by hand in the network's list and in the list of each node for its
  // side: MV first, K1 second, K2 third. These must agree with the nodes passed when it was
  // created.
  n.t.net->DwTrafoLijst.push_back(d);
  n.mv->FirstDwTrafos.push_back(d);
  n.k1->SecDwTrafos.push_back(d);
  n.k2->ThirdDwTrafos.push_back(d);
  TDwTrafoPresentatie* dp = AddThreeWindingTransformerPresentation(d, n.t.sheet);
  // The drawing must follow the same order of sides, each side tied to the presentation of its own
  // node.
  dp->FirstKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.mv);
  dp->SecKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.k1);
  dp->ThirdKnooppuntPresentatie = lf_test::TLFNet::NodePresentation(n.k2);
  const TSetCase cases[] = {
      {"SET(3WTRANSFORMER('D1').THIRDNODEOBJECT, NODE('K3'))\nTEXT(3WTRANSFORMER('D1').THIRDNODE)", {"K3"}, nullptr},
      {"SET(3WTRANSFORMER('D1').SECNODEOBJECT, NODE('K2'))\nTEXT(3WTRANSFORMER('D1').SECNODE)", {"K1"},
       "Waarde buiten bereik"},  // the third side's node
      {"SET(3WTRANSFORMER('D1').SECNODEOBJECT, NODE('MV'))", {}, "Waarde buiten bereik"},
      {"ADD(3WTRANSFORMER('D1').THIRDNODEOBJECT, NODE('K3'))", {}, "Ongeschikte operatie voor attribuut"},
  };
  // The cases share one network but each run works on a copy. The first case moves the third side
  // to K3, and the second still finds it at K2, which is why K2 is refused there.
  for (const TSetCase& k : cases) ExpectRunResult(RunOn(n, k.Macro), k.Output, k.Message, k.Macro);
}

// Options and the network's study settings are set by the same SET as objects. NIL takes the
// variant away and an empty text the date, after which both read as empty; a text that is no
// number is refused for the date.
TEST(MacroSetters, OptionsAndTheStudySettingOfTheRun) {
  TMacroNet n;
  auto* variant = new TVariant;
  variant->Naam = "V2030";
  n.t.net->VariantLijst.push_back(variant);
  const TSetCase cases[] = {
      {"SET(Options.FAULTPHASE, 2)\nSET(Options.PHASEASYM, 3)\nTEXT(Options.FAULTPHASE, ' ', Options.PHASEASYM)",
       {"2 3"},
       nullptr},
      {"SET(Options.FAULTPHASE, 256)", {}, "Attribuutwaarde buiten bereik"},
      {"SET(Options.PASYM, 0.5)\nSET(Options.TOUCHING, 22)\nTEXT(Options.PASYM, ' ', Options.TOUCHING)", {"0.5 22"},
       nullptr},
      {"SET(Options.ITDANGER, 'C2')\nTEXT(Options.ITDANGER)", {"C2"}, nullptr},
      {"SET(Network.VARIANTOBJECT, VARIANT('V2030'))\nTEXT(Network.VARIANT)\nSET(Network.VARIANTOBJECT, NIL)\n"
       "TEXT('[', Network.VARIANT, ']')",
       {"V2030", "[]"},
       nullptr},
      {"SET(Network.VARIANTOBJECT, NODE('K1'))", {}, "Onjuiste waardesoort"},
      {"SET(Network.DATE, '45000')\nIF(Network.DATE, =, '')\nTEXT('none')\nELSE\nTEXT('set')\nEND\n"
       "SET(Network.DATE, '')\nTEXT('[', Network.DATE, ']')",
       {"set", "[]"},
       nullptr},
      {"SET(Network.DATE, 'morgen')", {}, "Onjuiste tekst-naar-waarde-conversie"},
  };
  for (const TSetCase& k : cases) ExpectRunResult(RunOn(n, k.Macro), k.Output, k.Message, k.Macro);
}

// Covers two derived fields: the inverter's power, which follows from the panels, and the flag
// that says whether a connection has a load.
TEST(MacroSetters, PanelPowersSumIntoTheInverterAndTheLoadFlagFollows) {
  TDeviceNet n;
  TAansluiting& h = *n.home;
  h.Fasen = 2;
  h.Belasting.P1 = 0.001;
  // The function both returns the flag and stores it in Belasting.Aanwezig. Setting P1 back to 0
  // has to clear it again, not leave it as it was.
  EXPECT_TRUE(UpdateConnectionLoadPresent(h));
  h.Belasting.P1 = 0;
  EXPECT_FALSE(UpdateConnectionLoadPresent(h));
  EXPECT_FALSE(h.Belasting.Aanwezig);
  // The setters straight on the network, to see the fields no attribute reads.
  n.pv->Paneel[1].Pnom = 0.003;
  n.pv->Paneel[3].Pnom = 0.002;
  TMacroRun run(*n.t.net, n.t.sheet, n.options, false, {});
  // Points the run at the test's own network instead of a copy, so the fields can be inspected
  // after the call.
  run.Net = n.t.net;
  int32_t error = 0;
  // The second argument is the operation: 0 sets the value, and 2, used in a later test,
  // multiplies by it.
  run.SetMacroAttribute("PV('P1').PNOM2", 0, MacroRealValue(4), error);
  EXPECT_EQ(error, 0);
  run.SetMacroAttribute("HOME('H1').PL", 0, MacroRealValue(5), error);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(run.Changed);
  EXPECT_DOUBLE_EQ(n.pv->Paneel[2].Pnom, 0.004);
  // The sum of the three panels, 0.003 + 0.004 + 0.002 = 0.009, replaces the 0.005 the inverter
  // had. The panel power itself is given in kW and stored as 0.004.
  EXPECT_DOUBLE_EQ(n.pv->Inverter.Pnom, 0.009);
  EXPECT_DOUBLE_EQ(h.Belasting.P1, 0.005);
  EXPECT_TRUE(h.Belasting.Aanwezig);
}

// Checks the conversions between what a macro writes and what the model stores. The cases run in
// order on one network, so the later factors work on values that earlier rows have set.
TEST(MacroSetters, VoltagesInVoltsMachinesAndTypeValues) {
  TDeviceNet n;
  auto* gen = AddElement<TSyngen>(n, ekSyngen, "G1");
  auto* line = static_cast<TVerbinding*>(CreateBranch(n.t.net, tkVerbinding, n.k1, n.k2));
  line->Naam = "V1";
  n.t.Add(line);
  // Three parts make the sharing visible: a value set for the whole line is spread over its parts,
  // so R = 0.3 leaves 0.1 in each.
  for (int i = 0; i < 3; ++i) {
    TVerbindingdeel* part = AddConnectionPart(line);
    part->Inom1 = part->Inom2 = part->Inom3 = 400;
  }
  if (gen->SyngenType == nullptr) gen->SyngenType = new TSyngenType;
  gen->SyngenType->Snom = 0.1;
  TMacroRun run(*n.t.net, n.t.sheet, n.options, false, {});
  run.Net = n.t.net;
  struct TCase {
    const char* Target;
    int32_t Op;
    TTypedValue Value;
    int32_t Error;
  };
  // Row order matters for UBAND and X, which are set first and then doubled. The refused control
  // letter "q" comes after "u", so the check at the end also shows that a refusal leaves the
  // control as it was.
  const TCase cases[] = {
      {"SOURCE('S1').UMIN", 0, MacroRealValue(9500), 0},          // a 10 kV node: kV = V / 1000
      {"TRANSFORMER('T1').USET", 0, MacroRealValue(230), 0},      // a 0.4 kV side: phase volts
      {"TRANSFORMER('T1').UBAND", 0, MacroRealValue(5), 0},
      {"TRANSFORMER('T1').UBAND", 2, MacroRealValue(2), 0},       // a factor stays a factor
      {"TRANSFORMER('T1').SNOM", 0, MacroRealValue(630), 0},
      {"SYNGEN('G1').CONTROL", 0, MacroStringValue("u"), 0},
      {"SYNGEN('G1').CONTROL", 0, MacroStringValue("q"), 51},
      {"SYNGEN('G1').QDIRECTION", 0, MacroSupplyValue(true), 0},
      {"SYNGEN('G1').N", 0, MacroBoolValue(true), 0},
      {"LINE('V1').X", 0, MacroRealValue(0.3), 0},
      {"LINE('V1').R", 0, MacroRealValue(0.3), 0},
      {"LINE('V1').X", 2, MacroRealValue(2), 0},
  };
  // Starts as true so that the change to false by SUPPLY can be seen.
  gen->NeemtQ = true;
  for (const TCase& k : cases) {
    int32_t error = 0;
    run.SetMacroAttribute(k.Target, k.Op, k.Value, error);
    EXPECT_EQ(error, k.Error) << k.Target;
  }
  EXPECT_DOUBLE_EQ(n.source->Umin, 9.5);
  // Phase volts become line voltage in kV with 3 decimals: 230 * sqrt(3) / 1000 = 0.39837, stored
  // as 0.398.
  EXPECT_DOUBLE_EQ(n.trafo->SpanningsRegeling.Uset, 0.398);
  // Rounding comes before the doubling: 5 * sqrt(3) / 1000 = 0.00866 is stored as 0.009, and times
  // 2 gives 0.018. The factor itself is not converted from volts.
  EXPECT_NEAR(n.trafo->SpanningsRegeling.Uband, 0.018, 1e-12);
  EXPECT_DOUBLE_EQ(n.trafo->TrafoType->Snom, 0.63);
  EXPECT_EQ(gen->Regeling, sgrU);
  EXPECT_FALSE(gen->NeemtQ);  // SUPPLY: the generator does not take reactive power
  EXPECT_EQ(gen->N, 1);
  for (const TVerbindingdeel* part : line->Verbindingdelen) {
    EXPECT_NEAR(part->R, 0.1, 1e-12);
    // X was set to 0.3, so 0.1 in each part, and then multiplied by 2; R had no second step and
    // stays at 0.1.
    EXPECT_NEAR(part->X, 0.2, 1e-12);
  }
}

// Load behaviours and growths belong to the network and are not drawn on a sheet. They are reached
// by name or through a variable holding the object; a SETSELECTION on them is refused.
TEST(MacroSetters, LoadBehavioursAndGrowthsByNameOnly) {
  TMacroNet n;
  TGedrag* behaviour = CreateLoadBehaviour(n.t.net);
  behaviour->Naam = "B1";
  n.t.net->GedragLijst.push_back(behaviour);
  TGroei* growth = CreateLoadGrowth(n.t.net);
  growth->Naam = "G1";
  n.t.net->GroeiLijst.push_back(growth);
  TGroei* deleted = CreateLoadGrowth(n.t.net);
  deleted->Naam = "G1";
  // A deleted growth with the same name stays in the list behind the live one, and the G1 cases
  // must work with it there.
  deleted->Deleted = true;
  n.t.net->GroeiLijst.push_back(deleted);
  struct TCase {
    const char* Macro;
    std::vector<std::string> Output;
    const char* Message;
  };
  // Both constants of a new behaviour start at 100: subtracting 30 from CONSTANTQ gives 70, and
  // after the refused 200 CONSTANTP still reads 100. GROWTH and GROWTH1 lead to the same value.
  // Setting through the variable b changes the behaviour itself, as the read by name shows.
  const TCase cases[] = {
      {"SET(LOADGROWTH('G1').GROWTH, 2.5)\nTEXT(LOADGROWTH('G1').GROWTH1)", {"2.5"}, nullptr},
      {"SET(LOADBEHAVIOUR('B1').CONSTANTP, 40)\nSUBTRACT(LOADBEHAVIOUR('B1').CONSTANTQ, 30)\n"
       "TEXT(LOADBEHAVIOUR('B1').CONSTANTP, ' ', LOADBEHAVIOUR('B1').CONSTANTQ)",
       {"40 70"},
       nullptr},
      {"SET(b, LOADBEHAVIOUR('B1'))\nSET(b.CONSTANTP, 10)\nTEXT(LOADBEHAVIOUR('B1').CONSTANTP)", {"10"}, nullptr},
      {"SET(LOADBEHAVIOUR('B1').CONSTANTP, 200)\nTEXT(LOADBEHAVIOUR('B1').CONSTANTP)", {"100"},
       "Attribuutwaarde buiten bereik"},
      {"SET(LOADGROWTH('G1').NAME, 'x')", {}, "Attribuut ongeschikt voor operatie"},
      {"SETSELECTION(LOADGROWTH('S1').GROWTH, 1)", {}, "Attribuut ongeschikt voor operatie"},
      {"SET(LOADGROWTH('G1').GROWTH, TRUE)", {}, "Onjuiste waardesoort"},
  };
  for (const TCase& k : cases) {
    ExpectRunResult(RunOn(n, k.Macro), k.Output, k.Message, k.Macro);
  }
}

// The counterpart of PointText for a text that is already formatted. It works on its own copy of
// the argument.
std::string WithPoints(std::string text) {
  for (char& ch : text)
    if (ch == ',') ch = '.';
  return text;
}

TEST(ProtectionTexts, OnePiecePerStepJoinedBySemicolons) {
  // A missing list and an empty one both give an empty text, so callers need not tell them apart.
  EXPECT_EQ(FormatProtectionFaultSequences(nullptr), "");
  const std::vector<TProtectionFaultStep> none;
  EXPECT_EQ(FormatProtectionFaultSequences(&none), "");
  // The largest of the three phase currents is shown, here 2.45 of 2.1, 2.45 and 1.9. The time and
  // the letters of the tripped phases follow only when the step tripped, so the second step gives
  // just "0.50 kA" and the third ends in "(b)".
  TProtectionFaultStep tripped{2.1, 2.45, 1.9, true, 0.12, true, true, true};
  TProtectionFaultStep open{0.5, 0.2, 0.31, false, 0, false, false, false};
  TProtectionFaultStep oneTrip{1.234, 0, 0, true, 1.5, false, true, false};
  const std::vector<TProtectionFaultStep> faults{tripped, open, oneTrip};
  EXPECT_EQ(WithPoints(FormatProtectionFaultSequences(&faults)),
            "2.45 kA op 0.120 s (abc); 0.50 kA; 1.23 kA op 1.500 s (b)");
  // The smallest of the three voltages is expected. As magnitudes they are 0.23, 0.215 and
  // sqrt(0.3² + 0.1²) = 0.316, so 0.215 is shown.
  const std::vector<TProtectionVoltageStep> voltages{{{0.23, 0}, {0, 0.215}, {0.3, 0.1}, 0.1}};
  EXPECT_EQ(WithPoints(FormatProtectionVoltageSequences(voltages)), "0.215 kV * 0.100 s");
  // Each step holds two groups of three currents and a time, and the largest of each group is
  // shown: 812.4 and 640 become 812/640. A group of zeros still prints its 0.
  const std::vector<TProtectionCurrentPairStep> pairs{{812.4, 100, 5, 640, 639.6, 1, 0.1}, {10, 0, 0, 0, 0, 0, 2}};
  EXPECT_EQ(WithPoints(FormatProtectionCurrentPairSequences(pairs)), "812/640 A * 0.100 s; 10/0 A * 2.000 s");
  // An exact half goes to the even number here: 812.5 is shown as 812, not 813.
  const std::vector<TProtectionCurrentStep> currents{{1, 812.5, 3, 0.25}};
  EXPECT_EQ(WithPoints(FormatProtectionCurrentSequences(currents)), "812 A * 0.250 s");
}

TEST(MacroHooks, MergingKeepsTheHooksTheCallerLeavesEmptyAndShowNetworkIsOptional) {
  TMacroHooks own;
  // These two hooks stand for what the program supplies itself. The given set leaves them empty,
  // and the merge must not overwrite them with nothing.
  own.Calculations.Kortsluiting = [](TNetwerk&, const TKRTControl&, const TCalculationOptions&, TStringList&,
                                     TStringList&) { return true; };
  own.ExportNetwork = [](TNetwerk&, const std::string&) { return true; };
  std::string caption;
  std::string shownFirstNode;
  TMacroHooks given;
  // The hook captures the two strings by reference, and the merged set keeps a copy of it, so they
  // must outlive the last run that uses those hooks.
  given.ShowNetwork = [&](TNetwerk& network, const std::string& text) {
    caption = text;
    // The guard is needed because front() of an empty node list is undefined.
    shownFirstNode = network.KnoopLijst.empty() ? "" : network.KnoopLijst.front()->Naam;
  };
  MergeMacroHooks(own, given);
  EXPECT_TRUE(own.Calculations.Kortsluiting);
  EXPECT_TRUE(own.ExportNetwork);
  ASSERT_TRUE(own.ShowNetwork);
  // A later merge without a ShowNetwork keeps the one given before.
  MergeMacroHooks(own, TMacroHooks{});
  EXPECT_TRUE(own.ShowNetwork);
  EXPECT_TRUE(own.Calculations.Kortsluiting);

  TMacroNet n;
  // The hook is called in the middle of the run: it gets the network and the caption, and the TEXT
  // behind it must still be carried out.
  auto r = RunOn(n, "SET(NODE('MV').GX, 5)\nSHOWNETWORK('Variant A')\nTEXT('after')", own);
  EXPECT_EQ(caption, "Variant A");
  EXPECT_EQ(shownFirstNode, "MV");
  EXPECT_EQ(r.Messages, std::vector<std::string>{});
  EXPECT_EQ(r.Output, std::vector<std::string>{"after"});
  // Without a window to show it in (batch, tests) the command does nothing and the run goes on.
  r = RunOn(n, "SHOWNETWORK\nTEXT('after')");
  EXPECT_EQ(r.Messages, std::vector<std::string>{});
  EXPECT_EQ(r.Output, std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace macroattributen_test
}  // namespace wexa
