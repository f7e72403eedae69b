// "Type updaten": the count of known and differing types, the update of the ticked groups in
// the selected objects, the tap that keeps its winding voltage, and the undo of it all.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/editing/undo.h"
#include "core/fileformat/saveW715.h"
#include "core/model/gedeeld.h"
#include "core/model/secundair.h"
#include "core/model/typelists.h"
#include "core/model/vrijgeven.h"
#include "core/model/types.h"
#include "core/windows/network/typeupdaten.h"
#include "core/calc/lftestnet.h"
#include "legevenster.h"
#include "platform/stringlist.h"

namespace wexa {
namespace typeupdaten_test {
namespace {

std::array<bool, TypeUpdateRijCount> Alle() {
  std::array<bool, TypeUpdateRijCount> r{};
  r.fill(true);
  return r;
}

class TypeUpdaten : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    ProgramOptions->EditVerhindering = false;
    mv = Knoop("MV", true, 100, 100);
    lv = Knoop("LV", true, 100, 300);
    end = Knoop("Eind", true, 300, 300);
    mv->Unom = 10;
    lv->Unom = 0.4;
    end->Unom = 0.4;
  }
  void TearDown() override { ClearTypeLibrary(); }

  // 10/0.4 kV, taps of 0.25 kV on the primary, positions 1..5 around 2.
  TTrafo* Trafo() {
    TTrafo* t = Tak(CreateTransformer(&N(), mv, lv));
    TTrafotype& y = *t->TrafoType;
    lf_test::SetTestTransformerType(y, 10, 0.4);
    y.Tapnom = 2;
    y.Tapmax = 5;
    t->Trapstand = 3;
    t->_Trapstand = 3;
    return t;
  }
  template <class T>
  static T* Bieb(std::vector<T*>& lijst, const T& y) {
    lijst.push_back(new T(y));
    return lijst.back();
  }
  int32_t Update(const std::array<bool, TypeUpdateRijCount>& rijen, bool alleBladen = false) {
    TUndoList geen;
    return UpdateTypes(N(), v->ActiveSheet, 0, alleBladen, rijen, geen, fouten);
  }
  TKnooppunt *mv = nullptr, *lv = nullptr, *end = nullptr;
  TStringList fouten;
};

// The transformer's tap keeps its winding at 10.25 kV: position 3 around 2 becomes 4 around
// 3; undo gives back the network as it was saved, byte for byte.
TEST_F(TypeUpdaten, TheTapKeepsItsVoltageAndUndoRestoresTheSavedText) {
  TTrafo* t = Trafo();
  TTrafotype y = *t->TrafoType;
  y.Tapnom = 3;
  y.Tapmax = 7;
  Bieb(TransformerTypes, y);
  t->Selected = true;
  const std::string voor = BuildNetworkTextW7_15(N());

  TTypeUpdateTelling telling = CountTypeDifferences(N(), v->ActiveSheet, false);
  EXPECT_EQ(telling.Aantallen[turTrafos], (std::array<int32_t, 4>{1, 1, 1, 1}));
  ASSERT_EQ(telling.Verschillen.size(), 1u);
  EXPECT_NE(telling.Verschillen[0].find("->3"), std::string::npos) << telling.Verschillen[0];

  v->NetwerkDialogen.TypeUpdaten = [&](TNetwerk& n, TSheet* sheet, TStringList& m, TUndoList& undo, int32_t mode) {
    return UpdateTypes(n, sheet, mode, false, Alle(), undo, m) > 0;
  };
  v->MEditUpdateTypen();
  EXPECT_EQ(t->TrafoType->Tapnom, 3);
  EXPECT_EQ(t->Trapstand, 4);
  EXPECT_TRUE(t->Selected);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  v->MEditUndo(0);
  EXPECT_EQ(t->Trapstand, 3);
  EXPECT_EQ(BuildNetworkTextW7_15(N()), voor);
}

// The taps on the other side keep the position number; an unticked row changes nothing.
TEST_F(TypeUpdaten, TapsOnTheOtherSideKeepTheirNumberAndUntickedRowsStay) {
  TTrafo* t = Trafo();
  TTrafotype y = *t->TrafoType;
  y.Tapzijde = 2;
  y.Tapgrootte = 0.01;
  Bieb(TransformerTypes, y);
  t->Selected = true;
  std::array<bool, TypeUpdateRijCount> rijen{};
  EXPECT_EQ(Update(rijen), 0);
  EXPECT_EQ(t->TrafoType->Tapzijde, 1);
  EXPECT_FALSE(t->Selected);  // in scope, nothing updated
  t->Selected = true;
  rijen[turTrafos] = true;
  EXPECT_EQ(Update(rijen), 1);
  EXPECT_EQ(t->TrafoType->Tapzijde, 2);
  EXPECT_EQ(t->Trapstand, 3);
  EXPECT_TRUE(fouten.Count() == 0) << fouten.Text();
}

// A cable of three parts counts three; parts, loads along it and patterns follow their rows.
// What the count leaves out (a connection's absent load part, a breaker's protection that is
// switched off, a deleted pattern) the update leaves alone.
TEST_F(TypeUpdaten, TheUpdateChangesOnlyWhatTheCountCounted) {
  TKabel* k = Tak(CreateCable(&N(), lv, end));
  for (int i = 0; i < 3; ++i) {
    TKabeldeel* d = AddCablePart(k, false);
    d->Lengte = 50;
    lf_test::SetLowVoltageCableType(*d->Kabeltype);
  }
  TKabeltype kt = *k->Kabeldelen[0]->Kabeltype;
  kt.R = 0.25;
  Bieb(CableTypes, kt);

  auto* a = static_cast<TAansluiting*>(Element(ekAansluiting, end));
  a->SA.Aanwezig = false;
  a->SA.Belastingtype->Naam = "Woning";
  a->SA.Belastingtype->JaarVerbruik[1] = 3000;
  TBelastingType bt = *a->SA.Belastingtype;
  bt.JaarVerbruik[1] = 3500;
  Bieb(LoadTypes, bt);

  auto* vs = CreateCircuitBreaker(&N(), k, 1);
  N().SecundairLijst.push_back(vs);
  AddSecondaryPresentation(vs, v->ActiveSheet)->KardonObjectPresentatie = k->Presentaties[0];
  vs->Stroom1 = false;
  vs->StroomType1->Naam = "Relais";
  vs->StroomType1->Inom = 100;
  TStroomType st = *vs->StroomType1;
  st.Inom = 200;
  Bieb(CurrentProtectionTypes, st);

  TPatroon* levend = CreateLoadPattern(&N());
  TPatroon* weg = CreateLoadPattern(&N());
  N().PatroonLijst.push_back(levend);
  N().PatroonLijst.push_back(weg);
  for (TPatroon* p : {levend, weg}) {
    p->Naam = "P" + std::to_string(p->Nr);
    p->PatroonType->Naam = "Dag";
  }
  weg->Deleted = true;
  TPatroonType pt = *levend->PatroonType;
  pt.f[1] = 0.5;
  Bieb(ProfileTypes, pt);

  k->Selected = a->Selected = vs->Selected = true;
  const TTypeUpdateTelling telling = CountTypeDifferences(N(), v->ActiveSheet, false);
  EXPECT_EQ(telling.Aantallen[turKabels], (std::array<int32_t, 4>{3, 3, 3, 3}));
  EXPECT_EQ(telling.Aantallen[turBelastingen], (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(telling.Aantallen[turBeveiligingen], (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(telling.Aantallen[turProfielen], (std::array<int32_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(telling.Verschillen.size(), 4u);

  // A cable is one part: each part's update fails the cable's check and is taken back.
  EXPECT_EQ(Update(Alle()), 1);  // the live pattern
  EXPECT_EQ(fouten.Count(), 3);
  for (TKabeldeel* d : k->Kabeldelen) EXPECT_DOUBLE_EQ(d->Kabeltype->R, 0.206);
  EXPECT_FALSE(k->Selected);
  while (k->Kabeldelen.size() > 1) {
    FreeCablePart(k->Kabeldelen.back());
    k->Kabeldelen.pop_back();
  }
  k->Selected = true;
  fouten.Clear();
  EXPECT_EQ(Update(Alle()), 1);  // the cable
  EXPECT_EQ(fouten.Count(), 0) << fouten.Text();
  EXPECT_DOUBLE_EQ(k->Kabeldelen[0]->Kabeltype->R, 0.25);
  EXPECT_DOUBLE_EQ(a->SA.Belastingtype->JaarVerbruik[1], 3000);
  EXPECT_DOUBLE_EQ(vs->StroomType1->Inom, 100);
  EXPECT_DOUBLE_EQ(levend->PatroonType->f[1], 0.5);
  EXPECT_DOUBLE_EQ(weg->PatroonType->f[1], 1.0);
  EXPECT_TRUE(k->Selected);
  EXPECT_FALSE(a->Selected);
  EXPECT_FALSE(vs->Selected);

  // Switched on and present, both are counted and updated.
  vs->Stroom1 = true;
  a->SA.Aanwezig = true;
  a->Selected = vs->Selected = true;
  const TTypeUpdateTelling daarna = CountTypeDifferences(N(), v->ActiveSheet, false);
  EXPECT_EQ(daarna.Aantallen[turKabels], (std::array<int32_t, 4>{1, 1, 0, 0}));
  EXPECT_EQ(daarna.Aantallen[turBelastingen], (std::array<int32_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(daarna.Aantallen[turBeveiligingen], (std::array<int32_t, 4>{1, 1, 1, 1}));
  Update(Alle());
  EXPECT_DOUBLE_EQ(a->SA.Belastingtype->JaarVerbruik[1], 3500);
  EXPECT_DOUBLE_EQ(vs->StroomType1->Inom, 200);
}

}  // namespace
}  // namespace typeupdaten_test
}  // namespace wexa
