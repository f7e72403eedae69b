// The network check: its columns, the island summary by counts, silencing by remark, the
// transformer-load and parallel-cable limits, duplicate IDs within and between stations, a
// protection of another type than the standard one, and fields connected twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exchange/rapporttestnet.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/windows/main/tabel.h"
#include "platform/stringlist.h"

namespace wexa {
namespace netwerkcontrole_test {
namespace {

// One row of the check table with its cells named. The fields stand in the order of the table's
// seven columns, because Check fills them by position; target is the object the row points at, and
// null for a row about the whole network.
struct TRow {
  std::string kind, message, object, name, type, value, reference;
  TKardonObject* target;
};

// Runs the whole check afresh on each call, so a test can change the network and call it again to
// compare. The table stores its cells by column first, Cellen[column][row]; this turns them into
// rows.
std::vector<TRow> Check(TNetwerk& network) {
  TTabel table;
  BuildNetworkCheckTable(network, table);
  std::vector<TRow> rows;
  // Columns may be shorter than the first one; a cell that was not filled then reads as an empty
  // string instead of running past the end.
  const auto cell = [&](size_t c, size_t r) {
    return c < table.Cellen.size() && r < table.Cellen[c].size() ? table.Cellen[c][r] : std::string();
  };
  // The first column sets the number of rows, and at(0) throws if the table came back without
  // columns.
  for (size_t r = 0; r < table.Cellen.at(0).size(); ++r)
    rows.push_back({cell(0, r), cell(1, r), cell(2, r), cell(3, r), cell(4, r), cell(5, r), cell(6, r),
                    r < table.Objects.size() ? table.Objects[r] : nullptr});
  return rows;
}

// Picks rows by their exact message, in table order. A small test network also gets rows that a
// test isn't about, such as the one on the earth contact, so tests count per message and not in
// total.
std::vector<TRow> With(const std::vector<TRow>& rows, const std::string& message) {
  std::vector<TRow> found;
  for (const TRow& r : rows)
    if (r.message == message) found.push_back(r);
  return found;
}

// Pins the table's frame, with its title, captions and widths, and shows that a check on the
// network as a whole still reports when there is no object to point at.
TEST(NetworkCheck, AnEmptyNetworkHasOnlyTheEarthRow) {
  lf_test::TLFNet n;
  TTabel table;
  BuildNetworkCheckTable(*n.net, table);
  EXPECT_EQ(table.Titel, "Netwerkcontrole");
  EXPECT_EQ(table.Beschrijving.Count(), 5);
  ASSERT_EQ(table.Kolommen.size(), 7u);
  const char* names[] = {"Soort", "Melding", "Object", "Naam", "Typenaam", "Waarde", "Referentiewaarde"};
  const int widths[] = {15, 40, 20, 25, 25, 20, 20};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(table.Kolommen[i].Naam, names[i]);
    EXPECT_EQ(table.Kolommen[i].Breedte, widths[i]);
  }
  const std::vector<TRow> rows = Check(*n.net);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].kind, "Waarschuwing");
  EXPECT_EQ(rows[0].message, "Geen contact met verre aarde");
  EXPECT_EQ(rows[0].object, "netwerk");
  EXPECT_EQ(rows[0].target, nullptr);
}

// Up to a point each island node gets its own row; beyond it one summary row takes their place.
// Ten islands out of ten nodes still give ten rows, while 6 of 11 give a summary. The share picks
// the wording: 11 of 20 is over half and reads "Veel", 11 of 30 is under half and reads "Diverse".
TEST(NetworkCheck, IslandSummaryByTheCounts) {
  const struct {
    int nodes, islands;
    const char* summary;  // nil: one "Eiland" row per island node
    int islandRows;
  } cases[] = {{11, 6, "Veel eilandknooppunten", 0},
               {10, 10, nullptr, 10},
               {30, 11, "Diverse eilandknooppunten", 0},
               {20, 11, "Veel eilandknooppunten", 0},
               {12, 3, nullptr, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nodes);
    lf_test::TLFNet n;
    TKnooppunt* fed = nullptr;
    // The nodes that are not islands form one chain of cables from a single source. With 10 nodes
    // and 10 islands the loop doesn't run, so that network has no source at all.
    for (int i = 0; i < c.nodes - c.islands; ++i) {
      TKnooppunt* node = n.Node(0.4);
      if (fed == nullptr) n.Source(node, 0.4);
      else n.Cable(fed, node, 50);
      fed = node;
    }
    // These nodes get no branch and no source, which makes them the islands.
    for (int i = 0; i < c.islands; ++i) n.Node(0.4);
    const std::vector<TRow> rows = Check(*n.net);
    // With a summary this must be 0: the summary replaces the separate rows and doesn't come on
    // top of them.
    EXPECT_EQ(With(rows, "Eiland").size(), static_cast<size_t>(c.islandRows));
    if (c.summary != nullptr) {
      const std::vector<TRow> summary = With(rows, c.summary);
      ASSERT_EQ(summary.size(), 1u);
      EXPECT_EQ(summary[0].value, std::to_string(c.islands));
      EXPECT_EQ(summary[0].reference, std::to_string(c.nodes));
      EXPECT_EQ(summary[0].object, "netwerk");
    }
  }
}

// Each check is first seen to report and then seen to fall silent after the remark is added, so an
// empty result can't come from a check that never fired.
TEST(NetworkCheck, ARemarkSilencesTheChecksItNames) {
  lf_test::TLFNet n;
  TKnooppunt* node = n.Node(0.4);
  n.Source(node, 0.4);
  node->_G = 0.05;
  EXPECT_EQ(With(Check(*n.net), "Kleine gelijktijdigheid").size(), 1u);
  node->Bijzonderheden.Add("gecontroleerd=Gelijktijdigheid");
  EXPECT_TRUE(With(Check(*n.net), "Kleine gelijktijdigheid").empty());

  // A transformer load without power and far over its transformer in every other way.
  TTrafoBel* t = n.Add(CreateTransformerLoad(node), node);
  // The model value 0.4 shows as "400 kVA" in the reference column and the load of 1.0 as "1000
  // kVA": the table writes these powers a thousand times larger than they are stored.
  t->TrafoType->Snom = 0.4;
  t->Belasting.P = 1.0;
  t->Opwekking.P = 1.0;
  t->PV.Pnom = 1.0;
  const char* power[] = {"Teveel belastingsvermogen", "Teveel opwekkingvermogen", "Teveel PV-vermogen"};
  const std::vector<TRow> loud = Check(*n.net);
  for (const char* m : power) {
    const std::vector<TRow> r = With(loud, m);
    ASSERT_EQ(r.size(), 1u) << m;
    EXPECT_EQ(r[0].reference, "400 kVA");
    EXPECT_EQ(r[0].target, t);
  }
  EXPECT_EQ(With(loud, "Teveel belastingsvermogen")[0].value, "1000 kVA");
  // One remark covers the whole group: load, generation and PV power fall silent together.
  t->Bijzonderheden.Add("gecontroleerd=vermogen");
  const std::vector<TRow> quiet = Check(*n.net);
  for (const char* m : power) EXPECT_TRUE(With(quiet, m).empty()) << m;
  EXPECT_TRUE(With(quiet, "Geen vermogen").empty());
}

// Pins the limit from both sides for a 400 kVA transformer: 534 small consumers give a row, 533
// give none.
TEST(NetworkCheck, SmallConsumersOfATransformerLoad) {
  for (const auto& [consumers, rows] : {std::pair{534, 1u}, std::pair{533, 0u}}) {
    lf_test::TLFNet n;
    TKnooppunt* node = n.Node(0.4);
    TTrafoBel* t = n.Add(CreateTransformerLoad(node), node);
    t->TrafoType->Snom = 0.4;
    t->TrafoType->Naam = "400 kVA";
    t->Kleinverbruikers = consumers;
    const std::vector<TRow> found = With(Check(*n.net), "Veel kleinverbruikers");
    ASSERT_EQ(found.size(), rows) << consumers;
    // Without a row there is no found[0] to look at.
    if (rows == 0) continue;
    EXPECT_EQ(found[0].value, "534");
    EXPECT_EQ(found[0].type, "400 kVA");
    EXPECT_EQ(found[0].kind, "Waarschuwing");
  }
}

// The rule is not symmetric: 100 and 125 pass, 125 and 100 do not. This fits a difference measured
// against the second cable, where 25 m is 20 % of 125 but 25 % of 100. The pair 5 and 9 differs by
// far more than that share yet gives no row, so a difference of a few metres is let through.
TEST(NetworkCheck, ParallelCablesOfDifferentLength) {
  const struct {
    double first, second;
    bool row;
  } cases[] = {{100, 115, false}, {100, 130, true}, {100, 125, false}, {125, 100, true},
               {30, 45, true},    {5, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    lf_test::TLFNet n;
    TKnooppunt* a = n.Node(0.4);
    TKnooppunt* b = n.Node(0.4);
    n.Source(a, 0.4);
    TKabel* one = n.Cable(a, b, c.first);
    one->Naam = "K1";
    TKabel* two = n.Cable(b, a, c.second);  // swapped ends are parallel too
    two->Naam = "K2";
    const std::vector<TRow> found = With(Check(*n.net), "Parallel met afwijkende lengte");
    ASSERT_EQ(found.size(), c.row ? 1u : 0u);
    if (!c.row) continue;
    // A pair gives one row, not one per cable: it points at the first cable and names both.
    EXPECT_EQ(found[0].target, one);
    EXPECT_EQ(found[0].name, "K1 // K2");
    EXPECT_EQ(found[0].kind, "Informatie");
  }
}

// Two nodes joined by a transformer count as one station and may share an ID. Joined by a cable
// they are separate stations, and each of the two nodes gets its own row.
TEST(NetworkCheck, DuplicateNodeIDsOutsideOneStation) {
  for (const bool transformer : {true, false}) {
    SCOPED_TRACE(transformer);
    lf_test::TLFNet n;
    TKnooppunt* a = n.Node(10);
    TKnooppunt* b = n.Node(0.4);
    n.Source(a, 10);
    a->Naam = "A";
    b->Naam = "B";
    a->ID = b->ID = "4711";
    if (transformer) n.Transformer(a, b);
    else n.Cable(a, b, 100);
    const std::vector<TRow> found = With(Check(*n.net), "Dubbel ID");
    ASSERT_EQ(found.size(), transformer ? 0u : 2u);
    if (!transformer) {
      EXPECT_EQ(found[0].value, "4711");
      EXPECT_EQ(found[0].object, "knooppunt");
    }
  }
}

// The chain is this long on purpose: a walk that called itself once per link could run out of
// stack here.
TEST(NetworkCheck, AStationWalkOverALongChainOfLinks) {
  lf_test::TLFNet n;
  TKnooppunt* first = n.Node(0.4);
  TKnooppunt* last = first;
  for (int i = 0; i < 20000; ++i) {
    TKnooppunt* next = n.Node(0.4);
    n.Add(CreateLink(n.net, last, next));
    last = next;
  }
  first->Naam = "begin";
  last->Naam = "eind";
  EXPECT_TRUE(IsSameStationNode(*first, *last));
  std::vector<TKardonObject*> station;
  // The mask has one bit per branch kind, so only links are followed.
  CollectStationObjects(first, static_cast<uint8_t>(1u << tkLink), 1, station, true);
  // 20000 links and 20001 nodes, the starting node included, make 40001 objects, each found once.
  EXPECT_EQ(station.size(), 2u * 20000 + 1);
}

// Standard protection types for the test cable type, for the life of a test.
struct TStandardTypes {
  // Set before the constructor's body runs, so it tells whether the options were missing at the
  // start. The destructor frees them only in that case and leaves options made by someone else
  // alone.
  bool own = ProgramOptions == nullptr;
  TStandardTypes() {
    if (own) CreateProgramOptions();
    ProgramOptions->LS_KB_Kabeltypen.Add("test 4x150Al+PE");
    ProgramOptions->LS_KB_Beveiligingtypen.Add("gG 250 A");
  }
  ~TStandardTypes() {
    if (own) FreeProgramOptions();
  }
};

// Both protections sit on the same cable. The fuse has the standard type and must stay out of the
// result; the breaker has no type to show, and that counts as differing too, with an empty value.
TEST(NetworkCheck, AProtectionOfAnotherTypeThanTheStandardOne) {
  // Declared before the network so that it is destroyed after it: the options are there for as
  // long as the network is.
  const TStandardTypes standard;
  lf_test::TLFNet n;
  TKnooppunt* a = n.Node(0.4);
  TKnooppunt* b = n.Node(0.4);
  n.Source(a, 0.4);
  TKabel* cable = n.Cable(a, b, 100);
  TVermogenSchakelaar* breaker = CreateCircuitBreaker(n.net, cable, 1);
  n.net->SecundairLijst.push_back(breaker);
  AddSecondaryPresentation(breaker, n.sheet);
  breaker->Naam = "VS1";
  breaker->Stroom1 = false;  // no first current protection: no device type
  TSmeltVeiligheid* fuse = CreateFuse(n.net, cable, 2);
  n.net->SecundairLijst.push_back(fuse);
  AddSecondaryPresentation(fuse, n.sheet);
  fuse->SmeltveiligheidType->Naam = "gG 250 A";  // the standard one
  const std::vector<TRow> found = With(Check(*n.net), "Afwijkend beveiligingtype");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].target, breaker);
  EXPECT_EQ(found[0].value, "");
  EXPECT_EQ(found[0].reference, "gG 250 A");
  EXPECT_EQ(found[0].name, "VS1");
}

// The two faults land on different objects: a field used twice is reported on the node that owns
// it, an unknown field on the cable that names it.
TEST(NetworkCheck, FieldsUnknownAndConnectedTwice) {
  lf_test::TLFNet n;
  TKnooppunt* a = n.Node(0.4);
  TKnooppunt* b = n.Node(0.4);
  TKnooppunt* c = n.Node(0.4);
  n.Source(a, 0.4);
  a->Velden = {{"V1"}, {"V2"}};
  TKabel* one = n.Cable(a, b, 100);
  TKabel* two = n.Cable(a, c, 100);
  // Two cables on one field of node a give a single row with value 2 against the allowed 1, not a
  // row per cable.
  one->FirstVeld = two->FirstVeld = "V1";
  TKabel* three = n.Cable(a, c, 100);
  three->FirstVeld = "V9";
  const std::vector<TRow> rows = Check(*n.net);
  const std::vector<TRow> twice = With(rows, "Veld V1 vaker aangesloten");
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_EQ(twice[0].value, "2");
  EXPECT_EQ(twice[0].reference, "1");
  EXPECT_EQ(twice[0].target, a);
  const std::vector<TRow> unknown = With(rows, "Onbekend veld");
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].value, "V9");
  EXPECT_EQ(unknown[0].target, three);
}

}  // namespace
}  // namespace netwerkcontrole_test
}  // namespace wexa
