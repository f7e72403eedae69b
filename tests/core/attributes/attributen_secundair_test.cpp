/*
 * Checks which text, or which lack of a value, the attribute functions give for secondary devices
 * such as switches, fuses, breakers, indicators and measuring fields. The fixture builds a small
 * network of two nodes and a cable; a test hangs devices on a cable end or an element, fills in
 * their fields and compares the text that comes back. A value is read in two ways: by looking up
 * its number in the attribute tree of the device kind, or from a description made on the spot.
 * Both ways pass through the same getter lambda. An empty text and a missing value are different
 * outcomes, so several tests check Available besides the text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/attributes/attribuuttest.h"
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/testnetwerk.h"
#include "core/model/vrijgeven.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using namespace attributen_test;

// Side 1 of the cable is at a_ and side 2 at b_. Only the first end gets a bay name, which lets a
// test tell the two ends apart. The names and IDs set here are the texts the common rows expect.
class SwitchgearAttributes : public AttribuutTest {
 protected:
  void SetUp() override {
    AttribuutTest::SetUp();
    a_ = net_.Node();
    b_ = net_.Node();
    a_->Naam = "Station";
    a_->ID = "S1";
    b_->Naam = "Kast";
    b_->ID = "K9";
    a_->Unom = b_->Unom = 0.4;
    cable_ = static_cast<TKabel*>(net_.Branch(tkKabel, a_, b_));
    cable_->Naam = "Kabel 1";
    cable_->FirstVeld = "V2";
  }
  template <class T>
  T* Make(uint8_t kind, TKardonObject* carrier, int8_t side) {
    // The cast is unchecked, so T must be the class that belongs to the kind code; a mismatched
    // pair compiles and then reads the wrong fields.
    return static_cast<T*>(net_.Secondary(kind, carrier, side));
  }
  // The lambda keeps only the pointers to the device and the fixture. It reads the device when it
  // is called, so fields changed after the device was made still show up.
  attributen_test::TGetter Getter(const TSecundair* s) {
    return [this, s](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
      GetSecondaryKindAttributeValue(*s, d, *net_.net, v);
    };
  }
  // The tree is built again on each call into the slot of its kind. The kind code is used directly
  // as an index, so it must stay below the size of trees_.
  const TAttribuutBoom& TreeOf(const TSecundair* s) {
    const uint8_t kind = GetSecondaryKindCode(s);
    BuildSwitchgearAttributeTree(trees_[kind], kind);
    return trees_[kind];
  }
  std::string At(const TSecundair* s, int32_t number) { return Shown(TreeOf(s), number, Getter(s)); }
  bool AvailableAt(const TSecundair* s, int32_t number) { return ValueOf(TreeOf(s), number, Getter(s)).Available; }
  // Bypasses the tree: the description is made from the number and the letter alone. This lets a
  // test ask for numbers without depending on whether the tree of the kind lists them, and choose
  // the type under which the value is requested.
  std::string Extra(const TSecundair* s, int32_t number, char16_t letter = AttrAuto) {
    return ValueFor(Description(number, letter), Getter(s)).TrimmedString;
  }
  bool ExtraAvailable(const TSecundair* s, int32_t number, char16_t letter = AttrAuto) {
    return ValueFor(Description(number, letter), Getter(s)).Available;
  }
  void ExpectRows(const TSecundair* s, std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(At(s, r.number), r.shown) << "attribute " << r.number;
  }

  model_testnet::TestNetwerk net_;
  TAttribuutBoom trees_[6];
  TKnooppunt* a_{};
  TKnooppunt* b_{};
  TKabel* cable_{};
};

TEST_F(SwitchgearAttributes, CommonRowsOfABranchEnd) {
  auto* fuse = Make<TSmeltVeiligheid>(skSmeltVeiligheid, cable_, 1);
  fuse->Nr = 3;
  fuse->Naam = "Z3";
  // The revision is a day count with day 0 on 30 December 1899, so 45000 is expected as 15-3-2023
  // in row 112.
  fuse->Revision = 45000;
  fuse->Standaardiseerbaar = true;
  // The fuse sits on side 1, so rows 104 and 105 describe a_ as the near node and 106 and 107
  // describe b_ as the far one.
  ExpectRows(fuse, {{101, "3"},
                    {102, "Z3"},
                    {103, "Kabel 1"},
                    {104, "Station"},
                    {105, "S1"},
                    {113, "V2"},
                    {106, "Kast"},
                    {107, "K9"},
                    {112, "15-3-2023"},
                    {111, "ja"}});
}

TEST_F(SwitchgearAttributes, AnElementEndHasANearNodeButNoFarNode) {
  TElement* load = net_.Element(ekBelasting, b_);
  load->Naam = "Belasting";
  auto* indicator = Make<TVerklikker>(skVerklikker, load, 1);
  EXPECT_EQ(ValueFor(Description(104, AttrTekst), Getter(indicator)).TrimmedString, "Kast");
  EXPECT_EQ(ValueFor(Description(103, AttrTekst), Getter(indicator)).TrimmedString, "Belasting");
  // Here the far node must be reported as missing, not as an empty text, because an element is
  // attached to one node only.
  EXPECT_FALSE(ValueFor(Description(106, AttrTekst), Getter(indicator)).Available);
  EXPECT_FALSE(ValueFor(Description(107, AttrTekst), Getter(indicator)).Available);
}

TEST_F(SwitchgearAttributes, GroupOrBayUnderTheSameNumber) {
  auto* loadSwitch = Make<TLastSchakelaar>(skLastSchakelaar, cable_, 1);
  auto* field = Make<TMeetveld>(skMeetveld, cable_, 2);
  auto* indicator = Make<TVerklikker>(skVerklikker, cable_, 1);
  auto* fuse = Make<TSmeltVeiligheid>(skSmeltVeiligheid, cable_, 1);
  auto* breaker = Make<TVermogenSchakelaar>(skVermogenSchakelaar, cable_, 2);
  // The letter of the description decides what 113 means: read as a whole number it gives this
  // group, read as text it gives the bay of the cable end.
  for (TSecundair* s : std::vector<TSecundair*>{loadSwitch, field, indicator}) s->GroepInt = 5;
  for (TSecundair* s : std::vector<TSecundair*>{loadSwitch, field, indicator})
    EXPECT_EQ(Extra(s, 113, AttrGeheel), "5");
  EXPECT_EQ(Extra(fuse, 113, AttrTekst), "V2");
  // The breaker is on side 2, where no bay name was set, so the text is empty although the first
  // end has V2.
  EXPECT_EQ(Extra(breaker, 113, AttrTekst), "");
  // The measuring-field tree holds 113 twice; a lookup finds the bay, added first.
  const TAttribuutBoom& tree = TreeOf(field);
  EXPECT_EQ(FindTreeNodeByCode(tree, 113)->Beschrijving.Soort, AttrTekst);
  int count = 0;
  // The comparison yields 0 or 1, so the sum is the number of nodes that carry 113.
  for (const TAttribuutKnoop* node : tree.NodesInOrder()) count += node->Beschrijving.Roepnummer == 113;
  EXPECT_EQ(count, 2);
}

TEST_F(SwitchgearAttributes, LoadSwitchFuseAndIndicatorValues) {
  auto* loadSwitch = Make<TLastSchakelaar>(skLastSchakelaar, cable_, 1);
  // The type record is written to directly after Make, so the device must already come with one;
  // the other kinds in these tests rely on the same.
  loadSwitch->LastSchakelaarType->Naam = "LS 630";
  loadSwitch->LastSchakelaarType->Inom = 630;
  loadSwitch->LastSchakelaarType->Ikmaak = 40;
  loadSwitch->Afstandbediening = true;
  ExpectRows(loadSwitch, {{161, "LS 630"}, {164, "630"}});
  EXPECT_EQ(Extra(loadSwitch, 166), "40");
  EXPECT_EQ(Extra(loadSwitch, 123, AttrJaNee), "ja");

  auto* fuse = Make<TSmeltVeiligheid>(skSmeltVeiligheid, cable_, 2);
  fuse->SmeltveiligheidType->Naam = "gG 100";
  fuse->SmeltveiligheidType->Driefasig = true;
  // Curve point k puts its current at 164 + 2k and its time at 165 + 2k. Point 1 therefore lands
  // on 166 and 167, and point 16 on 196 and 197, which checks both ends of the range.
  fuse->SmeltveiligheidType->I[1] = 200;
  fuse->SmeltveiligheidType->t[1] = 10;
  fuse->SmeltveiligheidType->I[16] = 4000;
  fuse->SmeltveiligheidType->t[16] = 0.01;
  ExpectRows(fuse, {{161, "gG 100"}, {165, "ja"}});
  EXPECT_EQ(Extra(fuse, 166), "200");
  EXPECT_EQ(Extra(fuse, 167), "10");
  EXPECT_EQ(Extra(fuse, 196), "4000");
  EXPECT_EQ(Extra(fuse, 197), "0,01");

  auto* indicator = Make<TVerklikker>(skVerklikker, cable_, 1);
  indicator->FaseStroom = 400;
  indicator->AutoReset = true;
  ExpectRows(indicator, {{121, "400"}, {122, "nee"}, {127, "ja"}});
}

TEST_F(SwitchgearAttributes, ProtectionAssessmentAndShortCircuitResultsOnlyWithTheirResult) {
  auto* breaker = Make<TVermogenSchakelaar>(skVermogenSchakelaar, cable_, 1);
  // The fourth argument sets the number of decimals: 630 is expected as 630,0 with one decimal,
  // and 0.2 as 0,200 with the three that the IEC description asks for.
  const auto dralen = [](int32_t number) { return Description(number, AttrVast, 10, 1, bBDralen); };
  const auto iec = Description(401, AttrVast, 10, 3, bIEC);
  // Without the results every row is missing, whatever the description asks.
  for (int32_t number = 351; number <= 357; ++number)
    EXPECT_FALSE(ValueFor(dralen(number), Getter(breaker)).Available) << number;
  EXPECT_FALSE(ValueFor(iec, Getter(breaker)).Available);

  // The seven values follow the order of rows 351 to 357. The leading zero must make row 351
  // missing instead of showing 0,0.
  breaker->BeveiligingDralenResult = new TBeveiligingDralenResult{0, 630, 0.4, 120.5, 48.2, 250, 99.9};
  breaker->IECResult = new TIECSecundairResult{1000, 1000, 1000, 0.2};
  // Besides the records themselves, the set of results the object has must name both calculations;
  // FreeSecondaryResults is later given the same two.
  breaker->Resultaten = breaker->Resultaten + TBerekeningSet{bBDralen, bIEC};
  const struct {
    int32_t number;
    const char* shown;  // nullptr: not available
  } rows[] = {{351, nullptr}, {352, "630,0"}, {353, "0,4"}, {354, "120,5"},
              {355, "48,2"},  {356, "250,0"}, {357, "99,9"}};
  for (const auto& row : rows) {
    const TAttribuutWaarde v = ValueFor(dralen(row.number), Getter(breaker));
    EXPECT_EQ(v.Available, row.shown != nullptr) << row.number;
    if (row.shown) {
      EXPECT_EQ(v.TrimmedString, row.shown) << row.number;
    }
  }
  EXPECT_EQ(ValueFor(iec, Getter(breaker)).TrimmedString, "0,200");
  // The description names the calculation: under one the object has no result of, missing.
  EXPECT_FALSE(ValueFor(Description(354, AttrVast, 10, 1, bLF), Getter(breaker)).Available);
  // Row 401 shows Tmax, and a Tmax of zero counts as no value even though the record is still
  // there.
  breaker->IECResult->Tmax = 0;
  EXPECT_FALSE(ValueFor(iec, Getter(breaker)).Available);
  // Freeing the kinds' results takes the records along (the sanitizers see a leak otherwise).
  FreeSecondaryResults(breaker, TBerekeningSet{bBDralen, bIEC});
  EXPECT_EQ(breaker->BeveiligingDralenResult, nullptr);
  EXPECT_EQ(breaker->IECResult, nullptr);
}

TEST_F(SwitchgearAttributes, MeasuringFieldTransformersOnlyWhenPresent) {
  auto* field = Make<TMeetveld>(skMeetveld, cable_, 1);
  // The function text is filled in while the transformer is still marked absent, so the checks
  // below show that the flag hides it. Row 121 itself stays available and says nee.
  field->SpanningMeetTrafo.Functie = "meting";
  ExpectRows(field, {{121, "nee"}, {122, ""}});
  EXPECT_FALSE(AvailableAt(field, 122));
  EXPECT_FALSE(ExtraAvailable(field, 123, AttrTekst));
  field->SpanningMeetTrafo.Aanwezig = true;
  field->SpanningMeetTrafo.SpanningMeetTrafoType->Overzetverhouding = "10000/100";
  ExpectRows(field, {{121, "ja"}, {122, "meting"}});
  EXPECT_EQ(Extra(field, 124, AttrTekst), "10000/100");
  // Only the second current transformer is switched on. Its 600 appears at 165 while 145 stays
  // missing, so the presence of one does not reveal the other.
  field->StroomMeetTrafo[2].Aanwezig = true;
  field->StroomMeetTrafo[2].StroomMeetTrafoType->Inom = 600;
  EXPECT_EQ(Extra(field, 165), "600");
  EXPECT_FALSE(ExtraAvailable(field, 145)) << "the first current transformer is absent";
}

// Adds a breaker on the first cable end. The base SetUp has to run first because it creates the
// cable that carries the breaker.
class BreakerAttributes : public SwitchgearAttributes {
 protected:
  void SetUp() override {
    SwitchgearAttributes::SetUp();
    breaker_ = Make<TVermogenSchakelaar>(skVermogenSchakelaar, cable_, 1);
  }
  TVermogenSchakelaar* breaker_{};
};

TEST_F(BreakerAttributes, WithoutAFirstProtectionItsSettingsAreMissingAndSortFirst) {
  auto* other = Make<TVermogenSchakelaar>(skVermogenSchakelaar, cable_, 2);
  // The second breaker has a first current protection with a pickup of 300, which gives the
  // comparison below a real value to set against the missing one.
  other->Stroom1 = true;
  other->StroomType1->InstellingSoort = 1;
  other->StroomType1->Igroot = 300;
  for (int32_t n : {171, 172, 174, 175, 206, 207, 213, 218}) EXPECT_FALSE(ExtraAvailable(breaker_, n)) << n;
  EXPECT_FALSE(AvailableAt(breaker_, 207));
  const TAttribuutBoom& tree = TreeOf(breaker_);
  TAttribuutWaarde missing, present;
  GetCircuitBreakerAttributeValue(*breaker_, FindTreeNodeByCode(tree, 207)->Beschrijving, *net_.net, missing);
  GetCircuitBreakerAttributeValue(*other, FindTreeNodeByCode(tree, 207)->Beschrijving, *net_.net, present);
  // A result of -1 means that the missing value sorts before the present one.
  EXPECT_EQ(VergelijkAttribuutWaarden(missing, present), -1);
}

TEST_F(BreakerAttributes, StagesFollowTheSettingKind) {
  breaker_->Stroom1 = true;
  TStroomType* type = breaker_->StroomType1;
  type->Naam = "Relais";
  // The setting kind decides which rows apply. With kind 1 the pickup and time of the stages are
  // shown, while m and the curve points are missing.
  type->InstellingSoort = 1;
  type->Igroot = 300;
  type->Tgroot = 0.5;
  type->m = 2;
  ExpectRows(breaker_, {{171, "Relais"}, {207, "300"}, {208, "0,5"}, {209, ""}, {210, ""}});
  EXPECT_FALSE(AvailableAt(breaker_, 209)) << "no second stage set";
  EXPECT_FALSE(ExtraAvailable(breaker_, 213)) << "m belongs to inverse curves";
  EXPECT_EQ(Extra(breaker_, 174, AttrTekst), "vaste tijd");
  EXPECT_FALSE(ExtraAvailable(breaker_, 175)) << "curve points belong to a curve setting";
  type->Igroter = 1200;
  type->Tgroter = 0.1;
  ExpectRows(breaker_, {{209, "1200"}, {210, "0,1"}});
  // The same record is now read as an inverse curve: m becomes visible with its value 2, and the
  // time at 208 disappears although Tgroot is still 0.5.
  type->InstellingSoort = 12;
  EXPECT_EQ(Extra(breaker_, 213), "2");
  EXPECT_FALSE(ExtraAvailable(breaker_, 208)) << "t> of a very inverse curve";
  // Kind 0 brings in the curve points, and the current of point 2 comes out at 177.
  type->InstellingSoort = 0;
  type->I[2] = 600;
  EXPECT_EQ(Extra(breaker_, 177), "600");
}

TEST_F(BreakerAttributes, OtherProtections) {
  // Earth protection is enabled without a current protection, so its direction at 143 must be
  // readable while the current direction at 141 stays missing.
  breaker_->Aard1 = true;
  breaker_->Aardtype1->InstellingSoort = 1;
  breaker_->Aardtype1->Igroot = 40;
  breaker_->AardRichting1 = 1;
  EXPECT_EQ(At(breaker_, 245), "40");
  EXPECT_EQ(Extra(breaker_, 143, AttrGeheel), "1");
  EXPECT_FALSE(ExtraAvailable(breaker_, 141, AttrGeheel)) << "no first current protection";
  EXPECT_FALSE(ExtraAvailable(breaker_, 221, AttrTekst));
  breaker_->Spanning = true;
  breaker_->SpanningType->Naam = "U<";
  breaker_->SpanningType->Tgroter = 3;
  EXPECT_EQ(At(breaker_, 291), "U<");
  EXPECT_EQ(Extra(breaker_, 301), "3");
  breaker_->Distantie = true;
  // The distance times are read at 314 plus their index: t[3] at 317 and t[6] at 320. The first
  // waits until Zone[3] is marked present; the second shows without a zone.
  breaker_->DistantieType->t[3] = 0.4;
  breaker_->DistantieType->t[6] = 2;
  EXPECT_FALSE(ExtraAvailable(breaker_, 317)) << "zone 1 is not set";
  EXPECT_EQ(Extra(breaker_, 320), "2");
  breaker_->DistantieType->Zone[3].Aanwezig = true;
  EXPECT_EQ(Extra(breaker_, 317), "0,4");
  breaker_->Differentiaal.Aanwezig = true;
  breaker_->Differentiaal.Type_.Tgroot = 0.2;
  // Presence alone is not enough for the differential time at 334: it is missing with setting kind
  // 0 and shown with kind 1.
  breaker_->Differentiaal.Type_.InstellingSoort = 0;
  EXPECT_FALSE(ExtraAvailable(breaker_, 334));
  breaker_->Differentiaal.Type_.InstellingSoort = 1;
  EXPECT_EQ(Extra(breaker_, 334), "0,2");
  EXPECT_FALSE(ExtraAvailable(breaker_, 153)) << "no intertripping";
  EXPECT_EQ(Extra(breaker_, 151, AttrJaNee), "nee");
  breaker_->VermogenSchakelaarType->Ikmaak = 50;
  EXPECT_EQ(Extra(breaker_, 170), "50");
  // An unknown number yields an available but empty value, unlike a setting whose protection is
  // absent.
  EXPECT_EQ(Extra(breaker_, 130, AttrTekst), "") << "a number the breaker does not serve";
  EXPECT_TRUE(ExtraAvailable(breaker_, 130, AttrTekst));
}

}  // namespace
}  // namespace wexa
