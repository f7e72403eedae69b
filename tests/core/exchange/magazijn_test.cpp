// The store of network parts: one fuse stored with the cable and nodes it needs, the content
// kind and hidden selection lines in the fragment, nothing of where it came from, a clean
// restore in both the newest and the oldest version, a failed read that keeps the store, and
// the fuse pasted into another network's field as one fuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/calc/lftestnet.h"
#include "core/editing/undo.h"
#include "core/exchange/magazijn.h"
#include "core/model/options.h"
#include "core/model/testnetwerk.h"
#include "getoond.h"
#include "platform/stringlist.h"
#include "testmappen.h"

namespace wexa {
namespace magazijn_test {
namespace {

namespace fs = std::filesystem;
using model_testnet::TestNetwerk;

fs::path Folder() {
  return test::MapVanDezeTest("magazijn");
}

// Copies the list into a vector, so that one EXPECT_EQ compares the number, order and text of the
// lines together.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

// A cable between two 0.4 nodes with a fuse on side 1, where the fuse is the only object selected.
// The members are initialised in the order they are declared, so the nodes must stay above the
// cable and the cable above the fuse.
struct Source : TestNetwerk {
  TKnooppunt* a = Node();
  TKnooppunt* b = Node();
  TTak* cable = Branch(tkKabel, a, b);
  TSecundair* fuse = Secondary(skSmeltVeiligheid, cable, 1);
  Source() {
    a->Naam = "A";
    b->Naam = "B";
    a->Unom = b->Unom = 0.4;
    TKabeldeel* part = AddCablePart(static_cast<TKabel*>(cable), false);
    part->Lengte = 20;
    lf_test::SetLowVoltageCableType(*part->Kabeltype);
    // Ordinary lines that resemble a selection mark, in different case and with another prefix.
    // Neither may turn up in the stored copy of A.
    a->Bijzonderheden.Add("Selected=x");
    a->Bijzonderheden.Add("!selected=1");
    fuse->Naam = "F1";
    fuse->Selected = true;
    // From here on the source gets a comment, a customer, a file name and a named selection, so
    // that finding them empty in the store proves they were left behind.
    net->Commentaar.Add("van de klant");
    net->Eigenschappen.Klant = "Klant";
    net->FileNaam = "bron.wnf";
    auto* s = new TSelectie();
    s->Naam = "keuze";
    net->SelectieLijst.push_back(s);
    // Comes last because it only marks presentations that already exist.
    exchange_test::MarkShown(*net);
  }
};

class Store : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CreateProgramOptions(); }
  static void TearDownTestSuite() { FreeProgramOptions(); }
};

TEST_F(Store, OneFuseStoredRestoredAndPasted) {
  const fs::path dir = Folder();
  Source src;
  StoreNetworkContent(*src.net, *src.sheet);
  // Refers to the network the store holds at this moment. The loop below replaces that content, so
  // this reference is used only before it.
  const TNetwerk& stored = *StoredContent().Netwerk;
  EXPECT_EQ(StoredContent().Inhoud, ciEenSmeltveiligheid);
  EXPECT_EQ(Lines(stored.Hyperlinks), (std::vector<std::string>{"StoreContent=12"}));
  EXPECT_TRUE(stored.SelectieLijst.empty());
  EXPECT_EQ(stored.Commentaar.Count(), 0);
  EXPECT_EQ(stored.Eigenschappen.Klant, "");
  EXPECT_EQ(stored.FileNaam, "");
  ASSERT_NE(StoredContent().Sheet, nullptr);
  EXPECT_EQ(StoredContent().Sheet->Naam, "Store");
  const TKnooppunt* storedA = nullptr;
  for (const TKnooppunt* n : stored.KnoopLijst)
    if (n->Naam == "A") storedA = n;
  ASSERT_NE(storedA, nullptr);
  // A came along for the fuse without being selected itself, and its mark says so. The selected
  // fuse carries no mark, so a missing mark stands for selected.
  EXPECT_EQ(Lines(storedA->Bijzonderheden), (std::vector<std::string>{"//Selected=False"}));
  ASSERT_EQ(stored.SecundairLijst.size(), 1u);
  EXPECT_EQ(stored.SecundairLijst[0]->Bijzonderheden.Count(), 0);

  for (int32_t version : {0, -5}) {
    const fs::path file = dir / ("fragment" + std::to_string(-version) + ".wnf");
    // The second pass saves what the first pass restored, not a fresh store, so the oldest version
    // is written from content that has already been through a file.
    ASSERT_TRUE(SaveStoredContent(file.string(), version)) << version;
    // This puts a marked A back in the store, so the empty Bijzonderheden checked below can only
    // come from the file just read.
    StoreNetworkContent(*src.net, *src.sheet);  // whatever the store holds is replaced
    TStringList messages;
    ASSERT_TRUE(RestoreNetworkContent(file.string(), messages)) << messages.Text();
    const TNetwerk& back = *StoredContent().Netwerk;
    EXPECT_EQ(StoredContent().Inhoud, ciEenSmeltveiligheid) << version;
    ASSERT_EQ(back.SecundairLijst.size(), 1u);
    EXPECT_TRUE(back.SecundairLijst[0]->Selected);
    for (const TKnooppunt* n : back.KnoopLijst) {
      // The oldest version writes no characteristics: its fragments restore all selected.
      EXPECT_EQ(n->Selected, version == -5) << n->Naam;
      EXPECT_EQ(n->Bijzonderheden.Count(), 0) << n->Naam << " " << version;
    }
  }

  // A file that cannot be read leaves the restored content where it is.
  const TNetwerk* before = StoredContent().Netwerk;
  const fs::path damaged = dir / "kapot.wnf";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // restore reads it.
  std::ofstream(damaged) << "geen netwerk\n";
  TStringList messages;
  EXPECT_FALSE(RestoreNetworkContent(damaged.string(), messages));
  EXPECT_GT(messages.Count(), 0);
  EXPECT_EQ(StoredContent().Netwerk, before);
  EXPECT_EQ(StoredContent().Inhoud, ciEenSmeltveiligheid);
  EXPECT_EQ(StoredContent().Netwerk->SecundairLijst.size(), 1u);

  TestNetwerk target;
  TKnooppunt* x = target.Node();
  TKnooppunt* y = target.Node();
  x->Unom = y->Unom = 0.4;
  TTak* c = target.Branch(tkKabel, x, y);
  exchange_test::MarkShown(*target.net);
  TUndoList undo;
  BeginUndoSession(undo, uaNieuwObject, "Uit magazijn pakken", *target.net, nullptr, nullptr);
  std::vector<std::string> pasteMessages;
  TPasteTarget at;
  at.FieldCarrier = c;
  // The fuse was stored from side 1, so finding it on side 2 shows that the paste target decides
  // the side.
  at.FieldSide = 2;
  PasteStoredContent(*target.net, *target.sheet, at, pasteMessages, undo, TTekenHaken{});
  ASSERT_EQ(target.net->SecundairLijst.size(), 1u) << (pasteMessages.empty() ? "" : pasteMessages[0]);
  EXPECT_EQ(target.net->SecundairLijst[0]->KardonObject, c);
  EXPECT_EQ(target.net->SecundairLijst[0]->Zijde, 2);
  EXPECT_EQ(target.net->SecundairLijst[0]->Naam, "F1");
  // Still only x and y: the nodes stored along with the fuse are not pasted with it.
  EXPECT_EQ(target.net->KnoopLijst.size(), 2u);
  ClearUndoList(undo);
}

TEST_F(Store, CodesAndFragmentsWithoutAKind) {
  for (TClipBoardInhoud kind : {ciGeen, ciDivers, ciParallelTakken, ciParallelDwTrafos, ciEenKnooppuntElementen,
                                ciEenOpenkantTak, ciEenLastSchakelaar, ciEenSmeltveiligheid, ciEenVermogenSchakelaar,
                                ciEenVerklikker, ciEenMeetveld})
    EXPECT_EQ(StoreCodeToContentKind(ContentKindToStoreCode(kind)), kind);
  // A fixed number, because the round trip above would still pass if the codes were renumbered,
  // while fragments already saved would then be read as another kind.
  EXPECT_EQ(ContentKindToStoreCode(ciEenOpenkantTak), 6);
  EXPECT_EQ(StoreCodeToContentKind(5), ciGeen);
  EXPECT_EQ(StoreCodeToContentKind(99), ciGeen);

  const fs::path dir = Folder();
  Source src;
  // With the fuse selected by the constructor, the whole network is now selected.
  src.a->Selected = src.b->Selected = src.cable->Selected = true;
  StoreNetworkContent(*src.net, *src.sheet);
  StoredContent().Netwerk->Hyperlinks.Clear();
  // A word where the number belongs: the restore still succeeds and the kind becomes ciDivers,
  // whereas the unknown number 99 above converts to ciGeen.
  StoredContent().Netwerk->Hyperlinks.Add("StoreContent=twaalf");
  const fs::path file = dir / "zonder.wnf";
  ASSERT_TRUE(SaveStoredContent(file.string(), 0));
  TStringList messages;
  ASSERT_TRUE(RestoreNetworkContent(file.string(), messages)) << messages.Text();
  EXPECT_EQ(StoredContent().Inhoud, ciDivers);
  for (const TKnooppunt* n : StoredContent().Netwerk->KnoopLijst) EXPECT_TRUE(n->Selected);
}

}  // namespace
}  // namespace magazijn_test
}  // namespace wexa
