// The advanced select dialog without its window: the rows in scope (one per cable part), the
// columns a report definition gives, the sort on values taken once, the copied rows and OK.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/attributes/geavanceerdselectie.h"
#include "core/attributes/rapportdefinities.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace geavanceerdselectie_test {
namespace {

int32_t PaginaVan(TAttribuutObject soort) {
  for (int32_t i = 0; i < GeavanceerdPaginaAantal; ++i)
    if (GeavanceerdPaginas()[static_cast<size_t>(i)].Soort == soort) return i;
  return -1;
}

// Nodes a and d drawn on the first sheet (d on the second as well), b drawn hidden, c only on
// the second sheet; a cable of three parts and a load that grows by g.
struct Net : model_testnet::TestNetwerk {
  TKnooppunt* a = Node();
  TKnooppunt* b = Node();
  TKnooppunt* c = Node();
  TKnooppunt* d = Node();
  TTak* kabel = Branch(tkKabel, a, d);
  TElement* last = Element(ekBelasting, a);
  TGroei* groei = CreateLoadGrowth(net);
  TSheet* ander = AddSheet();
  TReport* rapport = CreateReport();

  Net() {
    InitializeReportDefinitions();
    for (TKardonObject* o : std::initializer_list<TKardonObject*>{a, b, c, d, kabel, last})
      o->Presentaties[0]->Visible = o->Presentaties[0]->Present = true;
    b->Presentaties[0]->Visible = false;
    c->Presentaties[0]->Sheet = ander;
    TKardonObjectPresentatie* tweede = AddNodePresentation(d, ander, 0, 0);
    tweede->Visible = tweede->Present = true;
    a->Naam = "a";
    b->Naam = "b";
    c->Naam = "c";
    d->Naam = "d";
    // Gelijktijdigheid: d's cannot be had; a and c show alike.
    a->_G = 0.5000000000001;
    c->_G = 0.5;
    d->_G = std::numeric_limits<double>::quiet_NaN();
    kabel->Naam = "K";
    auto* k = static_cast<TKabel*>(kabel);
    while (k->Kabeldelen.size() < 3) AddCablePart(k, false);
    for (size_t i = 0; i < 3; ++i) k->Kabeldelen[i]->Lengte = 10.0 * static_cast<double>(3 - i);
    groei->Naam = "Groei";
    net->GroeiLijst.push_back(groei);
    static_cast<TBelasting*>(last)->Groei = groei;
    rapport->Naam = "Eigen";
    rapport->Lijst(aoKnooppunt) = {102, 112, 9999, 102};  // an unknown number gives no column
    rapport->Lijst(aoKabel) = {102, 161};
    rapport->Lijst(aoGroei) = {102};
    UserReports.push_back(rapport);
  }
  ~Net() { FreeReportDefinitions(); }
};

TEST(AdvancedSelect, RowsInScopeColumnsOfTheReportAndOk) {
  Net n;
  TSelecteerGeavanceerd f;
  const int32_t knopen = PaginaVan(aoKnooppunt), kabels = PaginaVan(aoKabel), groeien = PaginaVan(aoGroei);
  for (int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    for (TKardonObject* o : std::initializer_list<TKardonObject*>{n.a, n.c, n.d, n.kabel, n.last}) o->Selected = false;
    n.c->Selected = true;
    f.Setup(n.net, n.sheet, mode);
    f.FormShow();
    ASSERT_EQ(f.RapportNamen().size(), 2u);
    f.KiesRapport(1);
    const TGeavanceerdTabel& t = f.Tabel(knopen);
    // The hidden node never has a row; c only in mode 1.
    ASSERT_EQ(t.Tabel.Rijen.size(), mode == 1 ? 3u : 2u);
    EXPECT_EQ(t.Tabel.Kolommen, (std::vector<std::string>{"Naam", "Gelijktijdigheid", "Naam"}));
    // A row starts chosen when its object is selected.
    EXPECT_EQ(t.Gekozen, (mode == 1 ? std::vector<bool>{false, true, false} : std::vector<bool>{false, false}));
    // The cable: one row per part, the part's own length.
    const TGeavanceerdTabel& k = f.Tabel(kabels);
    ASSERT_EQ(k.Tabel.Rijen.size(), 3u);
    EXPECT_EQ(k.Tabel.Rijen[2].Cellen, (std::vector<std::string>{"K", "10"}));
    EXPECT_TRUE(f.PaginaGebruikt(kabels));
    EXPECT_FALSE(f.PaginaGebruikt(PaginaVan(aoLink)));
    // OK: a part row selects its cable; a chosen growth selects its load; c is kept in mode 0.
    f.ZetGekozen(knopen, {0});
    f.ZetGekozen(kabels, {1});
    f.ZetGekozen(groeien, {0});
    f.OKButtonClick(false);
    EXPECT_TRUE(n.a->Selected);
    EXPECT_FALSE(n.d->Selected);
    EXPECT_EQ(n.c->Selected, mode == 0);
    EXPECT_TRUE(n.kabel->Selected);
    EXPECT_TRUE(n.last->Selected);
    f.FormHide();
  }
  // The report chosen last is chosen again; once deleted, the default report.
  f.FormShow();
  EXPECT_EQ(f.Rapport(), 1);
  n.rapport->Deleted = true;
  f.FormShow();
  EXPECT_EQ(f.Rapport(), 0);
}

TEST(AdvancedSelect, SortsOnCachedValuesBothWaysAndCopiesRows) {
  Net n;
  TSelecteerGeavanceerd f;
  f.Setup(n.net, n.sheet, 1);
  f.FormShow();
  f.KiesRapport(1);
  const int32_t knopen = PaginaVan(aoKnooppunt);
  const TGeavanceerdTabel& t = f.Tabel(knopen);
  auto namen = [&] {
    std::string s;
    for (const TSelectieRij& r : t.Tabel.Rijen) s += r.Cellen[0];
    return s;
  };
  ASSERT_EQ(namen(), "acd");
  // Gelijktijdigheid: the value that is no number after the others; a and c, shown alike,
  // keep their order both ways.
  f.ZetGekozen(knopen, {0});  // a
  f.ColumnClick(knopen, 1);
  EXPECT_EQ(namen(), "acd");
  f.ColumnClick(knopen, 1);
  EXPECT_EQ(namen(), "dac");
  EXPECT_EQ(t.Tabel.Sort, 4);
  EXPECT_EQ(f.GekozenRijen(knopen), std::vector<int32_t>{1});  // the choice moved with a
  f.ColumnClick(knopen, 0);
  EXPECT_EQ(namen(), "acd");
  f.ZetGekozen(knopen, {0, 2});
  EXPECT_EQ(f.KopieerGekozen(knopen), t.Tabel.Rijen[0].Cellen[0] + "\t" + t.Tabel.Rijen[0].Cellen[1] + "\ta\n" +
                                          "d\t" + t.Tabel.Rijen[2].Cellen[1] + "\td\n");
  // Another report keeps the rows and their order, and clears the sort.
  f.ColumnClick(knopen, 0);
  f.KiesRapport(0);
  EXPECT_EQ(t.Tabel.Sort, 0);
  EXPECT_EQ(t.Tabel.Rijen.size(), 3u);
  EXPECT_EQ(static_cast<TKnooppunt*>(t.Tabel.Rijen[0].Object), n.d);
}

TEST(AdvancedSelect, UnavailableValuesFirstThenLast) {
  Net n;
  TSelecteerGeavanceerd f;
  f.Setup(n.net, n.sheet, 1);
  f.FormShow();
  f.KiesRapport(1);
  const int32_t knopen = PaginaVan(aoKnooppunt);
  const TGeavanceerdTabel& t = f.Tabel(knopen);
  ASSERT_EQ(t.Sleutels.size(), 3u);
  // A value the getter could not give (marked here on a's cell) comes before every other
  // ascending and after them descending; d's value that is no number stays available.
  f.Tabel(knopen).Sleutels[0][1].Beschikbaar = false;
  f.ColumnClick(knopen, 1);
  EXPECT_EQ(t.Tabel.Rijen[0].Object, n.a);
  f.ColumnClick(knopen, 1);
  EXPECT_EQ(t.Tabel.Rijen[2].Object, n.a);
  EXPECT_EQ(t.Tabel.Rijen[0].Object, n.d);
}

TEST(AdvancedSelect, ColumnWidthsAndResultColumns) {
  TAttribuutBeschrijving x = MaakAttribuutBeschrijving(1, "Z", AttrComplex, 20, 2, "", bGeen, {});
  EXPECT_EQ(GeavanceerdKolomBreedte(x, false), 156);
  EXPECT_EQ(GeavanceerdKolomBreedte(x, true), 86);
  model_testnet::TestNetwerk n;
  const TAttribuutBeschrijving gewoon = MaakAttribuutBeschrijving(1, "U", AttrAuto, 8, 0, "", bLF, {});
  const TAttribuutBeschrijving sub = MaakAttribuutBeschrijving(2, "U", AttrAuto, 8, 0, "", bLF, {sbLFn1});
  const TAttribuutBeschrijving iec = MaakAttribuutBeschrijving(3, "I", AttrAuto, 8, 0, "", bIEC, {sbIECFFFmax});
  EXPECT_FALSE(GeavanceerdAangeboden(gewoon, *n.net));
  n.net->Resultaten.Include(bLF);
  n.net->Resultaten.Include(bIEC);
  n.net->LFSubResultaat = sbLF;
  EXPECT_TRUE(GeavanceerdAangeboden(gewoon, *n.net));
  EXPECT_FALSE(GeavanceerdAangeboden(sub, *n.net));
  n.net->LFSubResultaat = sbLFn1;
  EXPECT_TRUE(GeavanceerdAangeboden(sub, *n.net));
  EXPECT_FALSE(GeavanceerdAangeboden(iec, *n.net));  // the network keeps no short-circuit sub-result
}

}  // namespace
}  // namespace geavanceerdselectie_test
}  // namespace wexa
