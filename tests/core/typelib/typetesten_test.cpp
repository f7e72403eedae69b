/*
 * Checks which fields count when two types are compared or a type is tested for being empty, and
 * then the number of types in a network that differ from the library. The first two tests use
 * loose objects and change them step by step, so each expectation shows the effect of the last
 * change. The others fill the global library lists, build a network on the fixture's two nodes and
 * call CheckTypeDifferences. That call returns the total for the whole network, so the expected
 * numbers rise as parts are added.
 */
#include "core/typelib/typetesten.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/model/aanmaken.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/vrijgeven.h"
#include "typelib_testhulp.h"

namespace wexa::typelib_test {
namespace {

TEST(TypeEqualityTest, EqualityTests) {
  TKabeltype a;
  a.Naam = "K";
  a.R = 100;
  TKabeltype b = a;
  // TInom and Voorkeur are left out of the comparison, and R may be slightly off: 100.1 against
  // 100 passes, 100.2 does not.
  b.TInom = 90;
  b.Voorkeur = true;
  b.R = 100.1;
  EXPECT_TRUE(CableTypesEqual(a, b));
  b.R = 100.2;
  EXPECT_FALSE(CableTypesEqual(a, b));
  b = a;
  b.Naam = "k";
  // Names are compared with regard to case, so K and k are different types.
  EXPECT_FALSE(CableTypesEqual(a, b));
  b = a;
  // A difference this small counts, while 0.1 on an R of 100 did not, so the tolerance is not one
  // fixed amount for all fields.
  b.x_ha = 1e-7;
  EXPECT_FALSE(CableTypesEqual(a, b));

  TBelastingType l1;
  TBelastingType l2;
  l2.Alfa[2] = 1;
  EXPECT_FALSE(AreLoadTypesEqual(l1, l2));
  l2 = l1;
  l2.Voorkeur = true;
  EXPECT_TRUE(AreLoadTypesEqual(l1, l2));

  TPatroonType p1;
  p1.Soort = -24;
  TPatroonType p2 = p1;
  // With Soort -24 the elements of f count up to and including 24: a change in f[25] goes
  // unnoticed, one in f[24] does not. The sign of Soort matters too, as -24 and 24 are different.
  p2.f[25] = 3;
  EXPECT_TRUE(PatternTypesEqual(p1, p2));
  p2.f[24] = 3;
  EXPECT_FALSE(PatternTypesEqual(p1, p2));
  p2 = p1;
  p2.Soort = 24;
  EXPECT_FALSE(PatternTypesEqual(p1, p2));
  TPatroonType p0a;
  TPatroonType p0b;
  // With Soort left at its initial value, f[1] takes no part in the comparison.
  p0b.f[1] = 5;
  EXPECT_TRUE(PatternTypesEqual(p0a, p0b));
}

TEST(TypeEmptinessTest, EmptinessTests) {
  TKabeltype cable;
  cable.TR = 20;
  cable.Frequentie = 50;
  cable.Nul = 1;
  EXPECT_TRUE(IsCableTypeEmpty(cable));
  // The name is not trimmed: a single blank already makes the type not empty.
  cable.Naam = " ";
  EXPECT_FALSE(IsCableTypeEmpty(cable));
  cable.Naam.clear();
  // TInom counts here, although CableTypesEqual ignores it.
  cable.TInom = 90;
  EXPECT_FALSE(IsCableTypeEmpty(cable));

  TSmeltveiligheidType fuse;
  fuse.Inom = 63;
  EXPECT_TRUE(IsFuseTypeEmpty(fuse));
  fuse.Driefasig = true;
  EXPECT_FALSE(IsFuseTypeEmpty(fuse));

  TStroomType current;
  // InstellingSoort decides which fields are looked at. With -1 the 100 in Igroot is ignored; with
  // 0 it counts, but Toutput and Afval do not. With 1 the values that were empty under 0 are no
  // longer so.
  current.InstellingSoort = -1;
  current.Igroot = 100;
  current.Toutput = 0.1;
  EXPECT_TRUE(IsCurrentProtectionTypeEmpty(current));
  current.InstellingSoort = 0;
  EXPECT_FALSE(IsCurrentProtectionTypeEmpty(current));
  current.Igroot = 0;
  current.Afval = 0.95;
  EXPECT_TRUE(IsCurrentProtectionTypeEmpty(current));
  current.InstellingSoort = 1;
  EXPECT_FALSE(IsCurrentProtectionTypeEmpty(current));

  TSpanningType voltage;
  // Unom works as a switch here: with -1 the Ugroot of 5 is ignored, with 0 it makes the type not
  // empty.
  voltage.Unom = -1;
  voltage.Ugroot = 5;
  EXPECT_TRUE(IsVoltageProtectionTypeEmpty(voltage));
  voltage.Unom = 0;
  EXPECT_FALSE(IsVoltageProtectionTypeEmpty(voltage));
  voltage.Ugroot = 0;
  EXPECT_TRUE(IsVoltageProtectionTypeEmpty(voltage));

  THarmonischenType harmonics;
  EXPECT_TRUE(IsHarmonicTypeEmpty(harmonics));
  harmonics.Hoeken[100] = 1;
  EXPECT_FALSE(IsHarmonicTypeEmpty(harmonics));
}

// A network built for the count of type differences, emptied and freed at the end.
struct NetworkDeleter {
  // Nodes go last but for the network itself, because elements are reached through their node and
  // branches and secondaries were created on one. The lists are emptied after their objects are
  // freed, so FreeNetwork does not meet pointers to freed objects.
  void operator()(TNetwerk* n) const {
    for (TKnooppunt* node : n->KnoopLijst) {
      for (TElement* element : node->ElementLijst) FreeElement(element);
      node->ElementLijst.clear();
    }
    for (TTak* branch : n->TakLijst) FreeBranch(branch);
    for (TSecundair* secondary : n->SecundairLijst) FreeSecondary(secondary);
    for (TPatroon* pattern : n->PatroonLijst) FreeLoadPattern(pattern);
    for (TKnooppunt* node : n->KnoopLijst) FreeNode(node);
    n->TakLijst.clear();
    n->SecundairLijst.clear();
    n->PatroonLijst.clear();
    n->KnoopLijst.clear();
    FreeNetwork(n);
  }
};
using NetworkPtr = std::unique_ptr<TNetwerk, NetworkDeleter>;

class TypeDifferencesTest : public TypeLibraryTest {
 protected:
  void SetUp() override {
    TypeLibraryTest::SetUp();
    network_.reset(CreateNetwork());
    lv_ = AddNode(0.4);
    mv_ = AddNode(10);
  }
  // Being in KnoopLijst is what gets the node freed by NetworkDeleter; the pointer returned is
  // only for use in the test.
  TKnooppunt* AddNode(double unom) {
    TKnooppunt* node = CreateNode(network_.get());
    node->Unom = unom;
    network_->KnoopLijst.push_back(node);
    return node;
  }
  // Destroyed with the fixture object, so after TearDown has cleared the library. The parts of the
  // network have type objects of their own, filled by copying, and do not depend on the library
  // entries.
  NetworkPtr network_;
  TKnooppunt* lv_ = nullptr;
  TKnooppunt* mv_ = nullptr;
};

TEST_F(TypeDifferencesTest, CountsEveryTypeThatDiffersFromTheLibraryTypeOfItsName) {
  // The voltages of the entries match the nodes, 0.4 for lv_ and 10 for mv_, because a name at
  // another voltage is not recognised as the same type.
  auto& cable = AddEntry(CableTypes, "4x150 Al");
  cable.Unom = 0.4;
  cable.R = 0.206;
  auto& fuse = AddEntry(FuseTypes, "gG 63");
  fuse.Unom = 0.4;
  fuse.Inom = 63;
  AddEntry(CircuitBreakerTypes, "VS").Unom = 10;
  AddEntry(CurrentProtectionTypes, "Relais").InstellingSoort = 1;
  AddEntry(TransformerTypes, "400 kVA").Unom1 = 10;
  TransformerTypes[0]->Unom2 = 0.4;
  AddEntry(ProfileTypes, "Huis").Soort = 24;

  // A house connection whose cable and fuse both differ counts 2.
  TAansluiting* connection = CreateHouseConnection(lv_);
  lv_->ElementLijst.push_back(connection);
  CopyCableType(cable, *connection->Kabeltype);
  connection->Kabeltype->R = 0.3;
  CopyFuseType(fuse, *connection->Smeltveiligheidtype);
  connection->Smeltveiligheidtype->Inom = 50;
  // A name that the library does not have adds nothing, so the total stays at the cable and the
  // fuse.
  connection->Stroomtype->Naam = "onbekend";
  EXPECT_EQ(CheckTypeDifferences(*network_), 2);

  // A cable with one equal and one differing part adds 1.
  TKabel* kabel = CreateCable(network_.get(), lv_, lv_);
  network_->TakLijst.push_back(kabel);
  CopyCableType(cable, *AddCablePart(kabel, false)->Kabeltype);
  CopyCableType(cable, *AddCablePart(kabel, false)->Kabeltype);
  // Only the second part is changed after copying; the first stays equal to the library type.
  kabel->Kabeldelen[1]->Kabeltype->Ik1s = 12;
  EXPECT_EQ(CheckTypeDifferences(*network_), 3);

  // A breaker whose own type and two relay types differ adds 2: the relays count once.
  TVermogenSchakelaar* breaker = CreateCircuitBreaker(network_.get(), mv_, 0);
  network_->SecundairLijst.push_back(breaker);
  breaker->VermogenSchakelaarType->Naam = "VS";
  breaker->VermogenSchakelaarType->Unom = 10;
  breaker->VermogenSchakelaarType->Inom = 630;
  breaker->StroomType1->Naam = "Relais";
  breaker->StroomType1->InstellingSoort = 1;
  breaker->StroomType1->Igroot = 400;
  breaker->Aardtype2->Naam = "Relais";
  breaker->Aardtype2->InstellingSoort = 1;
  // One relay differs in Igroot and the other in Tgroot, yet together they add 1. With the
  // breaker's own Inom of 630 the total goes from 3 to 5.
  breaker->Aardtype2->Tgroot = 1;
  EXPECT_EQ(CheckTypeDifferences(*network_), 5);

  // A transformer without its second node is looked up by its first node's voltage.
  TTrafo* trafo = CreateTransformer(network_.get(), mv_, nullptr);
  network_->TakLijst.push_back(trafo);
  // The copy brings along the name and both voltages, and Unom1 fits the 10 of mv_. The library
  // entry was given no Snom, so the 0.4 set next is the difference.
  CopyTransformerType(*TransformerTypes[0], *trafo->TrafoType);
  trafo->TrafoType->Snom = 0.4;
  EXPECT_EQ(CheckTypeDifferences(*network_), 6);

  TPatroon* pattern = CreateLoadPattern(network_.get());
  network_->PatroonLijst.push_back(pattern);
  pattern->PatroonType->Naam = "Huis";
  pattern->PatroonType->Soort = 24;
  EXPECT_EQ(CheckTypeDifferences(*network_), 6 + 1);  // its 24 values are 1.0, the library's 0
}

TEST_F(TypeDifferencesTest, TypesTheLibraryDoesNotKnowAreNotCounted) {
  // The node is at 0.4 and the library entry at 10, so the cable finds no counterpart and its R of
  // 1 is not counted. The fuse is left out for its unknown name.
  AddEntry(CableTypes, "4x150 Al").Unom = 10;  // another voltage class
  TAansluiting* connection = CreateHouseConnection(lv_);
  lv_->ElementLijst.push_back(connection);
  connection->Kabeltype->Naam = "4x150 Al";
  connection->Kabeltype->R = 1;
  connection->Smeltveiligheidtype->Naam = "onbekend";
  EXPECT_EQ(CheckTypeDifferences(*network_), 0);
}

}  // namespace
}  // namespace wexa::typelib_test
