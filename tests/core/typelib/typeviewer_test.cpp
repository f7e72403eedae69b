// The type viewer: what a network contributes, the order of a sorted page, and the export
// read back by the library reader.
#include "core/typelib/typeviewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/exchange/excelautomatie.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typebestanden.h"
#include "platform/stringlist.h"
#include "platform/workbook.h"
#include "testmappen.h"
#include "testpaths.h"
#include "typelib_testhulp.h"

namespace wexa {
namespace {

using typelib_test::AddEntry;
using typelib_test::TypeLibraryTest;

std::string Bundled() { return (std::filesystem::path(testpaths::SourceDir()) / "examples/Types.xlsx").string(); }

// The names of a page's rows, in row order.
std::vector<std::string> Namen(const std::vector<TTypeRij>& rows) {
  std::vector<std::string> n;
  // The first text of a row is the name of the type.
  for (const TTypeRij& r : rows) n.push_back(r.Teksten.at(0));
  return n;
}

// The rows of a page of the given types, sorted by the clicks on the column.
template <class T>
std::vector<std::string> Gesorteerd(int page, std::vector<T*> types, int column, int clicks) {
  // The pages work on pointers to the common base class. The types stay the property of the
  // caller.
  std::vector<const TComponentType*> list(types.begin(), types.end());
  TTypeBronnen none;
  std::vector<TTypeRij> rows = FillTypePage(page, list, none);
  // State 0 means not sorted, so without clicks the rows keep the order of the list.
  int32_t state = 0;
  // The clicks only move the state on; the rows are sorted once afterwards. A descending result
  // therefore comes from the original order and not from a page that was already sorted ascending.
  for (int i = 0; i < clicks; ++i) state = NextTypeSortState(state, column);
  SortTypeRows(page, state, rows, none);
  return Namen(rows);
}

class TypeViewerTest : public TypeLibraryTest {};

TEST_F(TypeViewerTest, AColumnClickCyclesAscendingDescending) {
  // One number holds both column and direction: 2 * column + 1 is ascending and 2 * column + 2
  // descending. Column 2 gives 5 and 6, column 3 starts at 7, and 0 is left for no sorting.
  EXPECT_EQ(NextTypeSortState(0, 2), 5);
  EXPECT_EQ(NextTypeSortState(5, 2), 6);
  EXPECT_EQ(NextTypeSortState(6, 2), 5);
  EXPECT_EQ(NextTypeSortState(6, 3), 7);  // another column starts ascending
}

TEST_F(TypeViewerTest, SortingByTheStoredValues) {
  auto trafo = [](const char* name, auto set) {
    // Made outside the library, so the test has to delete it; add below keeps the pointer for
    // that.
    auto* t = new TTrafotype();
    t->Naam = name;
    set(*t);
    return t;
  };
  std::vector<TTrafotype*> owned;
  auto add = [&](TTrafotype* t) {
    owned.push_back(t);
    return t;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The value of b differs from 0.4 only in the eighth decimal and must still sort after a and c,
  // which a comparison of rounded texts could miss.
  const std::vector<TTrafotype*> snom = {
      add(trafo("b", [](TTrafotype& t) { t.Snom = 0.40000001; })),
      add(trafo("nan", [&](TTrafotype& t) { t.Snom = nan; })), add(trafo("a", [](TTrafotype& t) { t.Snom = 0.4; })),
      add(trafo("c", [](TTrafotype& t) { t.Snom = 0.4; }))};
  // The list has "vr" first while the ascending cases expect "fr" first, so a sort that does
  // nothing fails. The two booleans run in opposite directions: true comes first for Regelbaar,
  // false for Voorkeur.
  const std::vector<TTrafotype*> flags = {
      add(trafo("vr", [](TTrafotype& t) { t.Voorkeur = true; t.Regelbaar = false; t.Tapmin = 3; t.Schak1 = sD; })),
      add(trafo("fr", [](TTrafotype& t) { t.Voorkeur = false; t.Regelbaar = true; t.Tapmin = -5; t.Schak1 = sGeen; }))};

  struct Case {
    const char* what;
    std::vector<TTrafotype*> types;
    int column;
    int clicks;
    std::vector<std::string> order;
  };
  // Descending is not the reverse of ascending: a and c have the same value and keep their order
  // both times, while the NaN moves from the end to the front.
  const std::vector<Case> cases = {
      // Equal stored values keep their order; a NaN stands after every number.
      {"Snom ascending", snom, 2, 1, {"a", "c", "b", "nan"}},
      {"Snom descending", snom, 2, 2, {"nan", "b", "a", "c"}},
      {"Snom ascending again", snom, 2, 3, {"a", "c", "b", "nan"}},
      {"Schak1 by its code, ? before D", flags, 12, 1, {"fr", "vr"}},
      {"Trapmin signed", flags, 17, 1, {"fr", "vr"}},
      {"Regelbaar true first", flags, 22, 1, {"fr", "vr"}},
      {"Voorkeur false first", flags, 23, 1, {"fr", "vr"}},
      {"Voorkeur descending", flags, 23, 2, {"vr", "fr"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Gesorteerd(tpTrafo, c.types, c.column, c.clicks), c.order) << c.what;
  // Deleted after the last case, because the cases share these objects. A failed expectation does
  // not leave the test, so this line is still reached.
  for (TTrafotype* t : owned) delete t;
}

TEST_F(TypeViewerTest, TextsSortByCharacterCodesAndProfilesByTheValuesTheyHave) {
  std::vector<TKabeltype*> cables;
  for (const char* n : {"ab", "AC", "ABC", "AB", "9", "10", ""}) cables.push_back(&AddEntry(CableTypes, n));
  // The order goes character by character: "10" stands before "9" because 1 comes before 9,
  // capitals come before small letters, and a text comes before a longer one that starts with it.
  EXPECT_EQ(Gesorteerd(tpKabel, cables, 0, 1), (std::vector<std::string>{"", "10", "9", "AB", "ABC", "AC", "ab"}));

  TPatroonType& kort = AddEntry(ProfileTypes, "kort");
  // A kind of -96 means 96 values, so this profile has no value 100 to sort by.
  kort.Soort = -96;
  TPatroonType& lang1 = AddEntry(ProfileTypes, "lang1");
  lang1.Soort = 250;
  // The two long profiles differ in this one value, and lang1 has the larger, so the ascending
  // order must swap them.
  lang1.f[100] = 2;
  TPatroonType& lang2 = AddEntry(ProfileTypes, "lang2");
  lang2.Soort = 250;
  lang2.f[100] = 1;
  TPatroonType& leeg = AddEntry(ProfileTypes, "leeg");
  const std::vector<TPatroonType*> profiles = {&lang1, &kort, &lang2, &leeg};
  // Column 101 is f100: the profiles without a 100th value first, equal among themselves.
  EXPECT_EQ(Gesorteerd(tpPatroon, profiles, 101, 1), (std::vector<std::string>{"kort", "leeg", "lang2", "lang1"}));
  // Descending puts the profiles that lack the value last, and these two again keep the order of
  // the list.
  EXPECT_EQ(Gesorteerd(tpPatroon, profiles, 101, 2), (std::vector<std::string>{"lang1", "lang2", "kort", "leeg"}));

  // A profile of -96 shows 96 values and no more.
  const std::vector<TTypeRij> rows = FillTypePage(tpPatroon, {&kort}, TTypeBronnen{});
  EXPECT_EQ(rows[0].Teksten[1], "-96");
  // Columns 0 and 1 hold the name and the kind, so value k stands in column k + 1. Value 96 is in
  // column 97 and reads "0"; column 98 exists but stays empty.
  EXPECT_EQ(rows[0].Teksten[2 + 95], "0");
  EXPECT_EQ(rows[0].Teksten[2 + 96], "");
}

TEST_F(TypeViewerTest, TheShownTextsOfAPage) {
  TTrafotype& t = AddEntry(TransformerTypes, "T1");
  t.Schak1 = sGeen;
  t.Schak2 = sYN;
  t.Regelbaar = true;
  TTypeLijsten lists;
  // Collects the entries of all library lists per page, so the transformer added above has to come
  // back on its own page.
  CollectLibraryTypes(lists);
  const std::vector<TTypeRij> rows = FillTypePage(tpTrafo, lists[tpTrafo], TTypeBronnen{});
  // Has to stop the test when the page is empty, since the checks below read the first row.
  ASSERT_EQ(rows.size(), 1U);
  const auto& cols = TypePaginaIndelingen()[tpTrafo].Kolommen;
  ASSERT_EQ(cols.size(), 25U);
  ASSERT_EQ(TypePaginaIndelingen()[tpKabel].Kolommen.size(), 53U);
  // The name, the kind and 250 values together make 252 columns.
  ASSERT_EQ(TypePaginaIndelingen()[tpPatroon].Kolommen.size(), 252U);
  ASSERT_EQ(TypePaginaIndelingen()[tpHarmonischen].Kolommen.size(), 200U);
  EXPECT_EQ(rows[0].Teksten[2], "0");      // Snom
  EXPECT_EQ(rows[0].Teksten[12], "?");     // Schak1
  EXPECT_EQ(rows[0].Teksten[13], "YN");    // Schak2
  // The page writes a boolean as a word, where the comparison of types writes -1 or 0.
  EXPECT_EQ(rows[0].Teksten[22], "True");  // Regelbaar
  EXPECT_EQ(rows[0].Teksten[23], "False");
}

TEST_F(TypeViewerTest, TheExampleNetworkGivesEachDistinctTypeOnce) {
  InitializeModelGlobals();
  TNetwerk* net = CreateNetwork();
  TStringList messages;
  // Without a network read from the file the checks below would say nothing, so a failure stops
  // here and prints the messages of the reader.
  ASSERT_EQ(OpenNetworkFile(*net, std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf", messages),
            OpenNetworkFileRead)
      << messages.Text();
  TTypeViewer viewer;
  viewer.AddNetwerk("lv", net);
  // The same network under a second name, to test that a type found twice is listed once.
  viewer.AddNetwerk("lv again", net);
  viewer.Toon();
  // The two networks stand at 1 and 2. Index 0 is the source that is present without any network,
  // and 3 is all networks together.
  ASSERT_EQ(viewer.Bronnen().size(), 4U);
  viewer.KiesBron(1);
  // Takes a copy, because choosing another source changes the lists of the viewer and these are
  // compared with the later ones.
  const TTypeLijsten one = viewer.Lijsten();
  EXPECT_FALSE(one[tpKabel].empty());
  EXPECT_FALSE(one[tpTrafo].empty());
  EXPECT_FALSE(one[tpSmeltveiligheid].empty());
  // The example holds no rails and no aliases, so these pages must stay empty rather than be
  // filled from elsewhere.
  EXPECT_TRUE(one[tpRail].empty());
  EXPECT_TRUE(one[tpAliasKabel].empty());
  // The same network twice under "Alle netwerken" adds nothing.
  viewer.KiesBron(3);
  for (int p = 0; p < TypePaginaCount; ++p) EXPECT_EQ(viewer.Lijsten()[p].size(), one[p].size()) << p;
  // A type taken from a network shows no source file.
  EXPECT_EQ(viewer.Rijen(tpKabel).at(0).Teksten.at(25), "");
  // The sort state survives another choice of source.
  viewer.KolomKlik(tpKabel, 2);
  // The second click on the same column turns ascending into descending, which is state 6.
  viewer.KolomKlik(tpKabel, 2);
  viewer.KiesBron(1);
  EXPECT_EQ(viewer.SortState(tpKabel), 6);
  const auto& rows = viewer.Rijen(tpKabel);
  // Neighbouring rows must not rise in voltage; equal values are allowed. The cast is valid
  // because the cable page holds nothing but cable types.
  for (std::size_t i = 1; i < rows.size(); ++i)
    EXPECT_GE(static_cast<const TKabeltype*>(rows[i - 1].Type)->Unom, static_cast<const TKabeltype*>(rows[i].Type)->Unom);
  // Hiding drops the added networks, so showing the viewer again leaves one source. It is done
  // before the network is freed, as the rows point to types inside it.
  viewer.Verberg();
  viewer.Toon();
  EXPECT_EQ(viewer.Bronnen().size(), 1U);
  // The network is emptied first and freed after that.
  ClearNetwork(*net);
  FreeNetwork(net);
}

// Copies of the entries of a library list, to compare after the library was read anew.
template <class T>
std::vector<T> Kopie(const std::vector<T*>& list) {
  // Holds values and not pointers, because the entries themselves disappear when the library is
  // cleared.
  std::vector<T> copy;
  for (const T* t : list) {
    copy.push_back(*t);
    // Some types have no Voorkeur. The condition is settled at compile time, so the assignment is
    // left out for those and the template still compiles.
    if constexpr (requires { copy.back().Voorkeur; }) copy.back().Voorkeur = false;  // not exported
  }
  return copy;
}
template <class T>
void ZelfdeAls(const std::vector<T>& before, const std::vector<T*>& after, const char* what) {
  // Leaves this helper only, not the test that calls it, so the remaining lists are still
  // compared. It also keeps the index below within both lists.
  ASSERT_EQ(after.size(), before.size()) << what;
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Works on a copy, so that resetting the preference does not change the entry in the library.
    T a = *after[i];
    if constexpr (requires { a.Voorkeur; }) a.Voorkeur = false;
    // An exact comparison without tolerance: a number that loses digits on its way through the
    // workbook fails here. Position counts as well, so the order of the entries must survive.
    EXPECT_TRUE(a == before[i]) << what << " " << i;
  }
}

TEST_F(TypeViewerTest, AnExportReadsBackAsTheLibrary) {
  if (!std::filesystem::exists(Bundled())) GTEST_SKIP() << "no bundled library";
  TStringList messages;
  LeesTypeBestanden(Bundled(), "", messages);
  // An empty library would pass each comparison below without testing anything.
  ASSERT_GT(CountTypeLibraryEntries(), 0);
  // These copies must be made before the library is cleared, as they are all that is left to
  // compare with.
  const auto cables = Kopie(CableTypes);
  const auto trafos = Kopie(TransformerTypes);
  const auto specials = Kopie(SpecialTransformerTypes);
  const auto coils = Kopie(ChokeCoilTypes);
  const auto syngens = Kopie(SynchronousGeneratorTypes);
  const auto asyngens = Kopie(AsynchronousGeneratorTypes);
  const auto asynmots = Kopie(AsynchronousMotorTypes);
  const auto zigzags = Kopie(EarthingTransformerTypes);
  const auto switches = Kopie(LoadSwitchTypes);
  const auto fuses = Kopie(FuseTypes);
  const auto breakers = Kopie(CircuitBreakerTypes);
  const auto currents = Kopie(CurrentProtectionTypes);
  const auto voltages = Kopie(VoltageProtectionTypes);
  const auto loads = Kopie(LoadTypes);
  const auto lights = Kopie(PublicLightingTypes);
  const auto profiles = Kopie(ProfileTypes);
  const auto harmonics = Kopie(HarmonicsTypes);
  const auto cableAliases = Kopie(CableTypeAliases);
  const auto trafoAliases = Kopie(TransformerTypeAliases);

  TTypeLijsten lists;
  // The lists point to the entries in the library, so the export has to come before the clearing.
  CollectLibraryTypes(lists);
  const std::filesystem::path file = test::RunMap() / "typeviewer_export.xlsx";
  // Removes the result of an earlier run; otherwise the check that the file exists could pass
  // without a new export.
  std::filesystem::remove(file);
  ASSERT_TRUE(ExportTypeLists(lists, file.string()));
  ASSERT_TRUE(std::filesystem::exists(file));

  // Emptied so that what is compared afterwards can come from the exported file alone.
  ClearTypeLibrary();
  // Drops the messages of the first reading, so that the count of 0 below speaks of the export
  // only.
  messages.Clear();
  LeesTypeBestanden(file.string(), "", messages);
  EXPECT_EQ(messages.Count(), 0) << messages.Text();
  ZelfdeAls(cables, CableTypes, "cable");
  ZelfdeAls(trafos, TransformerTypes, "transformer");
  ZelfdeAls(specials, SpecialTransformerTypes, "special transformer");
  ZelfdeAls(coils, ChokeCoilTypes, "choke coil");
  ZelfdeAls(syngens, SynchronousGeneratorTypes, "synchronous generator");
  ZelfdeAls(asyngens, AsynchronousGeneratorTypes, "asynchronous generator");
  ZelfdeAls(asynmots, AsynchronousMotorTypes, "asynchronous motor");
  ZelfdeAls(zigzags, EarthingTransformerTypes, "earthing transformer");
  ZelfdeAls(switches, LoadSwitchTypes, "load switch");
  ZelfdeAls(fuses, FuseTypes, "fuse");
  ZelfdeAls(breakers, CircuitBreakerTypes, "circuit breaker");
  ZelfdeAls(currents, CurrentProtectionTypes, "current protection");
  ZelfdeAls(voltages, VoltageProtectionTypes, "voltage protection");
  ZelfdeAls(loads, LoadTypes, "load");
  ZelfdeAls(lights, PublicLightingTypes, "public lighting");
  ZelfdeAls(profiles, ProfileTypes, "profile");
  ZelfdeAls(harmonics, HarmonicsTypes, "harmonics");
  ZelfdeAls(cableAliases, CableTypeAliases, "cable alias");
  ZelfdeAls(trafoAliases, TransformerTypeAliases, "transformer alias");

  // The sheets in their order, the first current.
  TStringList sheets;
  // The position in this list is the sheet number used below: 1 is Trafo and 22 is Profile.
  const std::vector<std::string> expected = {"Cable", "Trafo", "Specialtrafo", "Coil", "3wt", "Rail", "Sg",
                                             "Sm", "Asg", "Asm", "Zigzag", "Wind", "Switch", "Fuse",
                                             "Breaker", "Current", "Voltage", "Distance", "Vt", "Ct", "Load",
                                             "PL", "Profile", "Harmonic", "Cable alias", "Trafo alias",
                                             "Coil alias", "Rail alias"};
  // An export without any type must still write every sheet with its headings.
  TTypeLijsten none;
  ASSERT_TRUE(ExportTypeLists(none, (file.parent_path() / "typeviewer_leeg.xlsx").string()));
  const TWorkbook book = TWorkbook::Open(file.parent_path() / "typeviewer_leeg.xlsx");
  // Stops when the number of sheets is wrong, so that the loop does not ask for a sheet that is
  // not there.
  ASSERT_EQ(book.SheetCount(), static_cast<int32_t>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(book.Sheet(static_cast<int32_t>(i)).Name(), expected[i]);
  EXPECT_EQ(book.Sheet(22).CellText(1, 0), "Sort");
  // The last column is the kind: without profiles the sheet gets no headings for values, although
  // the page in the viewer has 250 of them.
  EXPECT_EQ(book.Sheet(22).LastCol(), 1);
  // The arguments are column and row. Column 22 is the same one that shows Regelbaar on the
  // transformer page.
  EXPECT_EQ(book.Sheet(1).CellText(22, 0), "Controllable");
}

}  // namespace
}  // namespace wexa
