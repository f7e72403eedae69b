/*
 * Checks how old type names are led to entries of the type library and how types holding little
 * more than a name are filled from it. Tests put entries and alias records in the shared lists,
 * build cables, transformers, fuses and connections around nodes, and then call a replace or fill
 * function. Replacement follows an alias record to a library entry, with the voltage choosing
 * between candidates, and cables and transformers note the old name as a remark. Filling goes by
 * the type's own name and leaves a type alone once it holds data that count.
 */
#include "core/typelib/typealias.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "typelib_testhulp.h"

namespace wexa::typelib_test {
namespace {

// Objects of the tests, freed at the end.
class AliasTest : public TypeLibraryTest {
 protected:
  // The nodes go last because branches, elements and secondaries point at them. The base class
  // clears up after all of these are gone.
  void TearDown() override {
    for (TTak* b : branches_) FreeBranch(b);
    for (TElement* e : elements_) FreeElement(e);
    for (TSecundair* s : secondaries_) FreeSecondary(s);
    for (TKnooppunt* n : nodes_) FreeNode(n);
    TypeLibraryTest::TearDown();
  }
  // The objects are made without a network, so nothing else frees them: what a helper makes has to
  // be put in one of the lists below.
  TKnooppunt* Node(double unom) {
    nodes_.push_back(CreateNode(nullptr));
    nodes_.back()->Unom = unom;
    return nodes_.back();
  }
  // Adds one part per name, in the order given. Only the name is set, so the other data of a part
  // are those of a newly made type until a test or a replacement changes them.
  TKabel* Cable(TKnooppunt* first, TKnooppunt* second, std::initializer_list<const char*> parts) {
    auto* cable = CreateCable(nullptr, first, second);
    branches_.push_back(cable);
    for (const char* name : parts) AddCablePart(cable, false)->Kabeltype->Naam = name;
    return cable;
  }
  TTrafo* Transformer(TKnooppunt* first, TKnooppunt* second, const char* name) {
    auto* t = CreateTransformer(nullptr, first, second);
    branches_.push_back(t);
    t->TrafoType->Naam = name;
    return t;
  }
  // Takes over an element made by the caller, so that TearDown frees it even when an assertion
  // ends the test early.
  template <class T>
  T* Keep(T* element) {
    elements_.push_back(element);
    return element;
  }
  std::vector<TTak*> branches_;
  std::vector<TElement*> elements_;
  std::vector<TSecundair*> secondaries_;
  std::vector<TKnooppunt*> nodes_;
};

// The first part already has a library name, so its own R of 0.3 survives although the entry has
// 0.206. Only the second part is replaced, and so there is one remark.
TEST_F(AliasTest, CablePartsWithAnAliasNameTakeTheLibraryTypeAndNoteTheOldName) {
  AddEntry(CableTypes, "4x150 Al XLPE").Unom = 0.4;
  CableTypes[0]->R = 0.206;
  AddAlias(CableTypeAliases, "4x150Al", "4x150 Al XLPE");
  TKnooppunt* lv = Node(0.4);
  TKabel* cable = Cable(lv, lv, {"4x150 Al XLPE", "4x150Al"});
  cable->Kabeldelen[0]->Kabeltype->R = 0.3;  // its own data, which stay
  ReplaceCableTypesByAlias(*cable);
  EXPECT_EQ(cable->Kabeldelen[0]->Kabeltype->R, 0.3);
  EXPECT_EQ(cable->Kabeldelen[1]->Kabeltype->Naam, "4x150 Al XLPE");
  EXPECT_EQ(cable->Kabeldelen[1]->Kabeltype->R, 0.206);
  ASSERT_EQ(cable->Bijzonderheden.Count(), 1);
  EXPECT_EQ(cable->Bijzonderheden[0], "//Originele kabeltypenaam=4x150Al");

  // Without a first node the replacement still works. Each replaced part adds its own remark, even
  // when the old names are equal.
  TKabel* three = Cable(nullptr, lv, {"4x150Al", "4x150Al", "4x150Al"});
  ReplaceCableTypesByAlias(*three);
  EXPECT_EQ(three->Bijzonderheden.Count(), 3);
}

TEST_F(AliasTest, AliasSearchesTryEveryRecordAndChooseTheClosestVoltage) {
  AddEntry(CableTypes, "doel").Unom = 10;
  AddEntry(CableTypes, "doel").Unom = 0.4;
  AddAlias(CableTypeAliases, "oud", "   ");  // a blank name is passed over
  AddAlias(CableTypeAliases, "oud", "ontbreekt");
  AddAlias(CableTypeAliases, "oud", "doel");
  // Three records share the name "oud". The blank one and the one whose target is not in the
  // library do not end the search, so the third is reached. By name alone the first entry "doel"
  // is taken.
  EXPECT_EQ(FindCableTypeThroughAlias("oud"), CableTypes[0]);
  EXPECT_EQ(FindCableTypeThroughAliasAndUnom("oud", 0.4), CableTypes[1]);  // window 0.3 to 2.4
  EXPECT_EQ(FindCableTypeThroughAliasAndUnom("oud", 3), CableTypes[0]);    // window 2.25 to 18
  // The windows above run from 0.75 to 6 times the voltage asked for. For 100 that is 75 to 600,
  // which holds neither 10 nor 0.4.
  EXPECT_EQ(FindCableTypeThroughAliasAndUnom("oud", 100), nullptr);
  // "doel" is a library name but not an alias, and this search looks only at alias records.
  EXPECT_EQ(FindCableTypeThroughAlias("doel"), nullptr);

  // On equal distances the candidate met first stays.
  AddEntry(FuseTypes, "a").Unom = 0.45;
  AddEntry(FuseTypes, "b").Unom = 0.35;
  AddAlias(FuseTypeAliases, "z", "a");
  AddAlias(FuseTypeAliases, "z", "b");
  EXPECT_EQ(FindFuseTypeThroughAliasAndUnom("z", 0.4), FuseTypes[0]);

  AddEntry(TransformerTypes, "T").Unom1 = 11;
  TransformerTypes[0]->Unom2 = 0.4;
  AddEntry(TransformerTypes, "T").Unom1 = 10;
  TransformerTypes[1]->Unom2 = 0.42;
  AddAlias(TransformerTypeAliases, "t", "T");
  EXPECT_EQ(FindTransformerTypeThroughAliasAndUnom1("t", 10), TransformerTypes[1]);
  // Relative distances summed: 1 / 11 + 0 against 0 + 0.02 / 0.42.
  EXPECT_EQ(FindTransformerTypeThroughAliasAndUnoms("t", 10, 0.4), TransformerTypes[1]);
  // Here the first entry fits both voltages, so its sum is 0. In the search before, about 0.091
  // stood against 0.048, so the second entry won although its Unom2 is not exact.
  EXPECT_EQ(FindTransformerTypeThroughAliasAndUnoms("t", 11, 0.4), TransformerTypes[0]);
}

TEST_F(AliasTest, TransformersKeepAKnownNameAndCarryTheirTapPositionOver) {
  auto& known = AddEntry(TransformerTypes, "oud");
  known.Unom1 = 10;
  known.Unom2 = 0.4;
  auto& target = AddEntry(TransformerTypes, "nieuw");
  target.Unom1 = 10;
  target.Unom2 = 0.4;
  target.Tapzijde = 1;
  target.Tapgrootte = 0.5;
  target.Tapmin = -5;
  target.Tapmax = 5;
  AddAlias(TransformerTypeAliases, "oud", "nieuw");
  AddAlias(TransformerTypeAliases, "alias", "nieuw");
  TKnooppunt* mv = Node(10);
  TKnooppunt* lv = Node(0.4);

  // An alias record for "oud" exists, but the library knows the name itself, and that takes
  // precedence: no replacement and no remark.
  TTrafo* left = Transformer(mv, lv, "oud");
  ReplaceTransformerTypeByAlias(*left);
  EXPECT_EQ(left->TrafoType->Naam, "oud");
  EXPECT_EQ(left->Bijzonderheden.Count(), 0);

  struct Case {
    int8_t tapSide;
    double step;
    int16_t expected;
  };
  // Tap 1 of the old type gives 10 + step; the new type reaches that at step / 0.5.
  for (const Case c : {Case{1, 1.25, 2}, Case{1, 1.75, 4}, Case{2, 1.25, 1}}) {
    // 1.25 / 0.5 = 2.5 gives 2 and 1.75 / 0.5 = 3.5 gives 4, so halves round to the even number.
    // In the third case the old type taps on side 2 and the new one on side 1; the position is
    // then not converted and stays 1.
    TTrafo* t = Transformer(mv, lv, "alias");
    t->TrafoType->Tapzijde = c.tapSide;
    t->TrafoType->Unom1 = 10;
    t->TrafoType->Tapgrootte = c.step;
    t->Trapstand = 1;
    ReplaceTransformerTypeByAlias(*t);
    EXPECT_EQ(t->TrafoType->Naam, "nieuw");
    EXPECT_EQ(t->Trapstand, c.expected) << c.step;
    EXPECT_EQ(t->_Trapstand, 0);
    ASSERT_EQ(t->Bijzonderheden.Count(), 1);
    EXPECT_EQ(t->Bijzonderheden[0], "//Originele transformatortypenaam=alias");
  }

  // Without a first node the alias is searched by name alone, even with a second node.
  target.Unom1 = 150;
  // Unom1 is now 150, far from the 10 of the earlier transformers, so the entry is found here
  // without its voltage having to fit.
  TTrafo* onlySecond = Transformer(nullptr, lv, "alias");
  ReplaceTransformerTypeByAlias(*onlySecond);
  EXPECT_EQ(onlySecond->TrafoType->Naam, "nieuw");
}

// Unlike cables and transformers, a fuse gets its new type without a trace of the old name, so the
// remarks stay empty.
TEST_F(AliasTest, FusesAreReplacedWithoutARemarkAndFilledWhenNameOnly) {
  AddEntry(FuseTypes, "gG 63").Unom = 0.4;
  FuseTypes[0]->Inom = 63;
  FuseTypes[0]->I[1] = 200;
  AddAlias(FuseTypeAliases, "63A", "gG 63");
  TKnooppunt* lv = Node(0.4);
  auto* fuse = CreateFuse(nullptr, lv, 0);
  secondaries_.push_back(fuse);
  fuse->SmeltveiligheidType->Naam = "63A";
  ReplaceFuseTypeByAlias(*fuse);
  EXPECT_EQ(fuse->SmeltveiligheidType->Naam, "gG 63");
  EXPECT_EQ(fuse->Bijzonderheden.Count(), 0);

  auto* nameOnly = CreateFuse(nullptr, lv, 0);
  secondaries_.push_back(nameOnly);
  nameOnly->SmeltveiligheidType->Naam = "gG 63";
  // An Inom of 50 does not stop the filling, and it is overwritten by the library's 63 together
  // with the rest.
  nameOnly->SmeltveiligheidType->Inom = 50;  // not part of the name-only test
  FillFuseTypeFromLibrary(*nameOnly);
  EXPECT_EQ(nameOnly->SmeltveiligheidType->I[1], 200);
  EXPECT_EQ(nameOnly->SmeltveiligheidType->Inom, 63);
}

TEST_F(AliasTest, FillingNameOnlyTypes) {
  AddEntry(LoadTypes, "Woning").JaarVerbruik[1] = 3500;
  auto& profile = AddEntry(ProfileTypes, "Huis");
  profile.Soort = 24;
  TKnooppunt* lv = Node(0.4);
  TAansluiting* connection = Keep(CreateHouseConnection(lv));
  connection->SA.Belastingtype->Naam = "Woning";
  // While the part is marked as not present, the name is not looked up and the yearly use stays 0,
  // although the library has the entry.
  connection->SA.Aanwezig = false;
  FillHouseConnectionLoadTypeFromLibrary(*connection);
  EXPECT_EQ(connection->SA.Belastingtype->JaarVerbruik[1], 0);
  connection->SA.Aanwezig = true;
  FillHouseConnectionLoadTypeFromLibrary(*connection);
  EXPECT_EQ(connection->SA.Belastingtype->JaarVerbruik[1], 3500);

  TPatroon* pattern = CreateLoadPattern(nullptr);
  pattern->PatroonType->Naam = "Huis";
  // One changed factor is enough to block the filling, so Soort keeps the 250 it had. With the
  // factor back at 1.0 the type counts as name-only again and takes 24 from the library.
  pattern->PatroonType->f[7] = 0.9;  // no longer the default values: not name-only
  FillLoadPatternTypeFromLibrary(*pattern);
  EXPECT_EQ(pattern->PatroonType->Soort, 250);
  pattern->PatroonType->f[7] = 1.0;
  FillLoadPatternTypeFromLibrary(*pattern);
  EXPECT_EQ(pattern->PatroonType->Soort, 24);
  FreeLoadPattern(pattern);

  struct Case {
    const char* what;
    std::function<void(TKabeltype&)> change;
    bool nameOnly;
  };
  // Each row changes a fresh type. R with TR, and an Inom1 of 1, do not count as data of its own;
  // an Inom1 of 2, a price or a changed TInom does.
  const Case cables[] = {
      {"new", [](TKabeltype&) {}, true},
      {"R given",
       [](TKabeltype& t) {
         t.R = 0.2;
         t.TR = 20;
       },
       true},
      {"Inom1 1", [](TKabeltype& t) { t.Inom1 = 1; }, true},
      {"Inom1 2", [](TKabeltype& t) { t.Inom1 = 2; }, false},
      {"price", [](TKabeltype& t) { t.Prijs = 5; }, false},
      {"TInom", [](TKabeltype& t) { t.TInom = 90; }, false},
  };
  for (const Case& c : cables) {
    TKabeltype t;
    c.change(t);
    EXPECT_EQ(IsCableTypeNameOnly(t), c.nameOnly) << c.what;
  }
  // A Snom of 0.001 still counts as no data. The same object is then changed further, so Tapmax
  // alone turns the result.
  TTrafotype trafo;
  trafo.Snom = 0.001;
  EXPECT_TRUE(IsTransformerTypeNameOnly(trafo));
  trafo.Tapmax = 1;
  EXPECT_FALSE(IsTransformerTypeNameOnly(trafo));
}

}  // namespace
}  // namespace wexa::typelib_test
