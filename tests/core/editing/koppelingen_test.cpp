// The topology analyses reach the drawing's supply areas and the macro language through the
// hooks the program sets at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/drawing/gebieden.h"
#include "core/drawing/weergaveanalyses.h"
#include "core/editing/koppelingen.h"
#include "core/macro/macrotestnet.h"
#include "core/model/secundair.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/calc/rekeninstellingen.h"
#include "testpaths.h"

namespace wexa {
namespace koppelingen_test {
namespace {

using macro_test::RunOn;
using macro_test::TMacroNet;

// The network is extended to a chain K1, K2, K3. A script runs the three topology commands through
// the hooks and stores each result under its own name, and the names printed afterwards show which
// nodes were found.
TEST(EditingHooks, MacroTopologyCommandsRunTheEditingAnalyses) {
  // Declared before the network, so the options outlive it: locals are destroyed in reverse order.
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  TKnooppunt* k3 = n.t.Node(0.4);
  k3->Naam = "K3";
  n.t.Cable(n.k2, k3, 50)->Naam = "C2";
  TMacroHooks hooks;
  hooks.Topology = EditingMacroTopologyHooks();
  const auto r = RunOn(n,
                       "ROUTE(NODE('K1'), NODE('K3'))\nADDSELECTEDTOSELECTION('R')\n"
                       "FEEDING(NODE('K2'))\nADDSELECTEDTOSELECTION('F')\n"
                       "TRACE(NODE('K2'), CABLE('C2'))\nADDSELECTEDTOSELECTION('T')\n"
                       "TEXT('R')\nFORSELECTION(NODE('R'), k)\nTEXT(k.NAME)\nEND\n"
                       "TEXT('F')\nFORSELECTION(NODE('F'), k)\nTEXT(k.NAME)\nEND\n"
                       "TEXT('T')\nFORSELECTION(NODE('T'), k)\nTEXT(k.NAME)\nEND\n",
                       hooks);
  // The streamed part is evaluated only when the check fails, so Messages[0] is not read from an
  // empty list.
  EXPECT_TRUE(r.Messages.empty()) << r.Messages[0];
  // Each output line under the heading of its selection.
  std::vector<std::string> lines;
  // Joins each name to the last heading seen: the output "R", "K1" becomes "R K1". A node called
  // R, F or T would be taken for a heading.
  std::string heading;
  for (const std::string& line : r.Output) {
    if (line == "R" || line == "F" || line == "T") {
      heading = line;
    } else {
      lines.push_back(heading + " " + line);
    }
  }
  auto has = [&lines](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  // The route holds both its ends and K2 between them. The feeding of K2 runs back through K1 to
  // MV, while the trace from K2 along C2 goes away from K1 and reaches K3.
  for (const char* line : {"R K1", "R K2", "R K3", "F K2", "F K1", "F MV", "T K3"}) EXPECT_TRUE(has(line)) << line;
  EXPECT_FALSE(has("R MV"));
  EXPECT_FALSE(has("T K1"));
}

// The hooks are global, so the test saves them, empties them and puts them back at the end. The
// checks between are EXPECT, which do not return early, so a failing check cannot skip the
// restore.
TEST(EditingHooks, SupplyAreasAreNumberedOnceTheTracesAreConnected) {
  const macro_test::TProgramOptionsScope options;
  TMacroNet n;
  const TDisplayAnalysisHooks saved = DisplayAnalysisHooks();
  DisplayAnalysisHooks() = TDisplayAnalysisHooks{};
  // Starts at -1 so that the expected 0 proves that the count is written even without hooks.
  int32_t count = -1;
  BepaalGebieden(*n.t.net, true, count);
  EXPECT_EQ(count, 0);
  ConnectEditingAnalyses();
  BepaalGebieden(*n.t.net, true, count);
  EXPECT_GE(count, 1);
  EXPECT_NE(n.k2->GebiedInt, 0);
  EXPECT_EQ(n.k1->GebiedInt, n.k2->GebiedInt);
  DisplayAnalysisHooks() = saved;
}

// A fuse gets another type through the standardising code, with the undo hooks passed in. The name
// has to change, go back with undo and change again with redo.
TEST(EditingHooks, StandardisedProtectionsAreRecordedForUndo) {
  const macro_test::TProgramOptionsScope options;
  TStringList read;
  // The type library is shared by the whole program, hence the ClearTypeLibrary at the end.
  LeesTypeBestanden((std::filesystem::path(testpaths::SourceDir()) / "examples" / "Types.xlsx").string(), "", read);
  ProgramOptions->LS_KB_Kabeltypen.Add("test 4x150Al+PE");
  ProgramOptions->LS_KB_Beveiligingtypen.Add("gG 250 A");
  TMacroNet n;
  TKnooppunt* k3 = n.t.Node(0.4);
  TKabel* cable = n.t.Cable(n.k2, k3, 100);
  TSmeltVeiligheid* f = CreateFuse(n.t.net, cable, 1);
  n.t.net->SecundairLijst.push_back(f);
  AddSecondaryPresentation(f, n.t.sheet);
  f->Standaardiseerbaar = true;
  f->Selected = true;
  // A name that differs from the permitted type, so that the replacement and its undo can both be
  // seen.
  f->SmeltveiligheidType->Naam = "oud";
  const std::vector<TStandardiseRow> rows = BuildStandardiseRows(*n.t.net, n.t.sheet);
  TUndoList undo, redo;
  // Without a session the hooks record nothing, and nothing breaks.
  const TUndoHooks hooks = EditingUndoHooks(undo, *n.t.net);
  hooks.Add(f);
  EXPECT_TRUE(undo.empty());
  // The hooks were made before this session and still record in it: they look at the undo list
  // when they are called, not when they are built.
  BeginUndoSession(undo, uaEditKardonObject, "Standaardiseren", *n.t.net, nullptr, nullptr);
  TStringList errors;
  StandardiseProtections(*n.t.net, n.t.sheet, rows, errors, hooks);
  ASSERT_EQ(f->SmeltveiligheidType->Naam, "gG 250 A");
  ASSERT_NE(FindUndoObject(undo, 0, f), nullptr);
  ASSERT_TRUE(UndoLastSession(undo, 0, *n.t.net, n.t.sheet, 0, redo));
  EXPECT_EQ(f->SmeltveiligheidType->Naam, "oud");
  ASSERT_TRUE(RedoLastSession(redo, 0, *n.t.net, n.t.sheet, 0, undo));
  EXPECT_EQ(f->SmeltveiligheidType->Naam, "gG 250 A");
  ClearUndoList(undo);
  ClearUndoList(redo);
  ClearTypeLibrary();
}

}  // namespace
}  // namespace koppelingen_test
}  // namespace wexa
