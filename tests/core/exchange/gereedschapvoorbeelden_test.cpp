// The tools between networks, through the hooks the network window's commands call, on the
// two bundled examples in both directions: take-over of everything, adding a whole network,
// storing a sheet and pasting it into the other, representing on a new sheet and comparing.
// Each change is one undo away from the network as it was, to the byte of its saved file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/editing/klembord.h"
#include "core/editing/selecteren.h"
#include "core/editing/undo.h"
#include "core/exchange/netwerkgereedschap.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "platform/stringlist.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace gereedschapvoorbeelden_test {
namespace {

namespace fs = std::filesystem;

fs::path Folder() {
  return test::MapVanDezeTest("tools");
}

struct TOpened {
  TNetwerk* Net = nullptr;
  explicit TOpened(const char* example) {
    Net = CreateNetwork();
    TStringList messages;
    const auto file = fs::path(testpaths::SourceDir()) / "examples" / example;
    EXPECT_EQ(OpenNetworkFile(*Net, file.string(), messages), OpenNetworkFileRead) << messages.Text();
  }
  ~TOpened() {
    ClearNetwork(*Net);
    FreeNetwork(Net);
  }
  TOpened(const TOpened&) = delete;
  TOpened& operator=(const TOpened&) = delete;
  TSheet* Sheet() const { return Net->SheetLijst.empty() ? nullptr : Net->SheetLijst.front(); }
};

// The saved text of the network with nothing selected (the file keeps selection marks).
std::string Saved(TNetwerk& net, const fs::path& file) {
  DeselectObjects(net, nullptr, 1);
  EXPECT_TRUE(SaveNetworkFile(net, file.string(), 0, false));
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Undoes session 0 and the extra sessions above it.
void UndoAll(TUndoList& undo, int32_t extra, TNetwerk& net, const TSheet* sheet) {
  TUndoList redo;
  UndoLastSession(undo, extra, net, sheet, 0, redo);
  ClearUndoList(redo);
}

class ToolsOnTheExamples : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
 protected:
  static void SetUpTestSuite() {
    InitializeModelGlobals();
    CreateProgramOptions();
  }
  static void TearDownTestSuite() { FreeProgramOptions(); }
};

TEST_P(ToolsOnTheExamples, EachToolIsUndoneToTheSavedFile) {
  const fs::path dir = Folder();
  const TNetwerkGereedschap tools = NetwerkGereedschap();
  TOpened target(GetParam().first);
  TOpened source(GetParam().second);
  ASSERT_NE(target.Sheet(), nullptr);
  ASSERT_NE(source.Sheet(), nullptr);
  const std::string before = Saved(*target.Net, dir / "voor.wnf");

  {  // Take-over of every kind from every sheet.
    TOvernemenSoorten all;
    all.Knooppunt = all.DwTrafo = all.Tekst = all.Kader = all.Legenda = true;
    all.Gedrag = all.Groei = all.Patroon = all.Blad = all.Selectie = all.Railsysteem = true;
    all.Elementen.fill(true);
    all.Takken.fill(true);
    all.Secundairen.fill(true);
    TUndoList undo;
    BeginUndoSession(undo, uaNieuwObject, "Overnemen uit netwerk", *target.Net, nullptr, nullptr);
    TStringList errors, results;
    const int32_t extra = tools.OvernemenUitNetwerk(*target.Net, *source.Net, source.Sheet(), true, true, true,
                                                    errors, results, undo, all);
    EXPECT_EQ(errors.Count(), 0) << errors.Text();
    EXPECT_GT(results.Count(), 0);
    EXPECT_NE(Saved(*target.Net, dir / "overgenomen.wnf"), before);
    UndoAll(undo, extra, *target.Net, target.Sheet());
    EXPECT_EQ(Saved(*target.Net, dir / "terug1.wnf"), before);
  }
  {  // The whole other network added.
    TUndoList undo;
    BeginUndoSession(undo, uaNieuwObject, "Toevoegen van netwerk", *target.Net, nullptr, nullptr);
    std::string message;
    ASSERT_TRUE(tools.ToevoegenVanNetwerk(*target.Net, *source.Net, undo, message)) << message;
    EXPECT_GT(target.Net->KnoopLijst.size(), 0u);
    UndoAll(undo, 0, *target.Net, target.Sheet());
    EXPECT_EQ(Saved(*target.Net, dir / "terug2.wnf"), before);
  }
  {  // The other network's first sheet stored, written, read back and pasted here.
    SelectAllOnSheet(*source.Net, source.Sheet());
    tools.StoreNetworkContent(*source.Net, *source.Sheet());
    DeselectObjects(*source.Net, nullptr, 1);
    const fs::path fragment = dir / "fragment.wnf";
    TStringList messages;
    ASSERT_TRUE(tools.SaveStoredFragment(fragment.string(), 0, &messages)) << messages.Text();
    ASSERT_TRUE(tools.RestoreNetworkContent(fragment.string(), messages)) << messages.Text();
    TUndoList undo;
    BeginUndoSession(undo, uaNieuwObject, "Uit magazijn pakken", *target.Net, nullptr, nullptr);
    std::vector<std::string> pasted;
    TPasteTarget at;
    at.X = 100;
    at.Y = 100;
    tools.PasteStoredFragment(*target.Net, *target.Sheet(), at, pasted, undo);
    EXPECT_NE(Saved(*target.Net, dir / "geplakt.wnf"), before);
    UndoAll(undo, 0, *target.Net, target.Sheet());
    EXPECT_EQ(Saved(*target.Net, dir / "terug3.wnf"), before);
  }
  {  // Everything of the first sheet represented on a new sheet.
    TSheet* other = CreateSheet(target.Net);
    target.Net->SheetLijst.push_back(other);
    const std::string withSheet = Saved(*target.Net, dir / "metblad.wnf");
    SelectAllOnSheet(*target.Net, target.Sheet());
    TUndoList undo;
    BeginUndoSession(undo, uaNieuwPresentatie, "Representeren", *target.Net, nullptr, nullptr);
    TStringList messages;
    tools.RepresentObjects(*target.Net, *target.Sheet(), *other, undo, messages, 1, 0, 0);
    EXPECT_NE(Saved(*target.Net, dir / "gerepresenteerd.wnf"), withSheet);
    UndoAll(undo, 0, *target.Net, other);
    EXPECT_EQ(Saved(*target.Net, dir / "terug4.wnf"), withSheet);
  }
  {  // Compared with the other example: lines, and neither network changed.
    const std::string sourceBefore = Saved(*source.Net, dir / "bron.wnf");
    TStringList lines;
    tools.VergelijkNetwerk(*target.Net, *source.Net, "doel.wnf", lines, "bron.wnf");
    EXPECT_GT(lines.Count(), 0);
    EXPECT_EQ(Saved(*source.Net, dir / "bron2.wnf"), sourceBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, ToolsOnTheExamples,
                         ::testing::Values(std::make_pair("lv-example.wnf", "mv-example.wnf"),
                                           std::make_pair("mv-example.wnf", "lv-example.wnf")));

}  // namespace
}  // namespace gereedschapvoorbeelden_test
}  // namespace wexa
