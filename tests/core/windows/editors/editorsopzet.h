// What the tests of the editors' logic share: the bundled type library and the attribute
// catalogue set up once per suite, the scripted user interface, the examples and the
// round-trip network opened with every presentation made visible as a redraw would, the
// selection of everything drawn on a sheet, and the comparisons "nothing changed": every
// field but the selection, and the saved file byte for byte.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/attributes/attributen_catalogus.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/editing/selecteren.h"
#include "core/editing/undo.h"
#include "core/fileformat/netwerkvergelijk.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/fileformat/testnetwerk_takken.h"
#include "core/fileformat/testnetwerkbouw.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/main/bureaubladbestand.h"
#include "eigenmap.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/uifake.h"

namespace wexa::editors_test {

using fileformat_test::TNetworkHolder;

inline std::string Voorbeeld(const std::string& naam) { return std::string(testpaths::SourceDir()) + "/examples/" + naam; }

// Presentations count as visible once the window has coloured them for a redraw.
inline void AlsGetekend(TNetwerk& net) { KleurPresentaties(net, false, bGeen, gvL, RDisplay{}); }

// The first sheet of the network.
inline TSheet* EersteBlad(const TNetwerk& net) { return net.SheetLijst.empty() ? nullptr : net.SheetLijst.front(); }

// Every field of the network, the selection left out: what "unchanged" means for an editor
// whose OK reselects what it changed.
inline std::vector<std::string> Verschillen(const fileformat_test::TFieldRecord& voor, TNetwerk& net) {
  return fileformat_test::RecordDifferences(voor, fileformat_test::RecordNetwork(net), {".Selected"});
}

// A network built in the test: one sheet, objects added with a presentation on it.
struct TKleinNet {
  TNetworkHolder holder;
  TNetwerk& net = *holder;
  TSheet* blad = nullptr;
  TKleinNet() {
    blad = CreateSheet(&net);
    net.SheetLijst.push_back(blad);
  }
  TKnooppunt* Knoop(const std::string& naam, double unom) {
    TKnooppunt* k = CreateNode(&net);
    k->Naam = naam;
    k->Unom = unom;
    net.KnoopLijst.push_back(k);
    AddNodePresentation(k, blad, 100 * static_cast<int32_t>(net.KnoopLijst.size()), 100);
    return k;
  }
  template <class T>
  T* Element(TKnooppunt* k, uint8_t soort) {
    TElement* e = CreateElement(soort, k);
    k->ElementLijst.push_back(e);
    TElementPresentatie* p = AddElementPresentation(e, blad);
    p->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(k->Presentaties.front());
    return static_cast<T*>(e);
  }
  template <class T>
  T* Tak(uint8_t soort, TKnooppunt* a, TKnooppunt* b) {
    TTak* t = CreateBranch(&net, soort, a, b);
    net.TakLijst.push_back(t);
    a->FirstTakken.push_back(t);
    b->SecTakken.push_back(t);
    TTakPresentatie* p = AddBranchPresentation(t, blad);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a->Presentaties.front());
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->Presentaties.front());
    return static_cast<T*>(t);
  }
  template <class T>
  T* Secundair(uint8_t soort, TKardonObject* drager, int8_t zijde) {
    TSecundair* s = CreateSecondary(&net, soort, drager, zijde);
    net.SecundairLijst.push_back(s);
    AddSecondaryPresentation(s, blad);
    return static_cast<T*>(s);
  }
  // Everything drawn on the sheet selected, as a redraw shows it.
  void AllesGeselecteerd() {
    AlsGetekend(net);
    SelectAllOnSheet(net, blad);
  }
};

class EditorsTest : public testing::Test {
 protected:
  // Every suite starts from a freshly read library and default options, and leaves them in
  // place: the other suites of this program use the ones its environment made, and the
  // environment frees them at the end, whatever order the suites run in.
  static void SetUpTestSuite() {
    fileformat_test::TearDownBundledLibrary();
    fileformat_test::StartWithBundledLibrary();
    catalogus = new TAttribuutCatalogus;
    BuildAttributeCatalogue(*catalogus);
  }
  static void TearDownTestSuite() {
    delete catalogus;
    catalogus = nullptr;
  }
  void SetUp() override {
    ui.Strict = true;
    ProgramOptions->SelecteerMode = 0;
  }

  // An example network as the window shows it.
  void OpenVoorbeeld(TNetwerk& net, const std::string& naam) {
    TStringList meldingen;
    ASSERT_EQ(OpenNetworkFile(net, Voorbeeld(naam), meldingen), OpenNetworkFileRead) << meldingen.Text();
    AlsGetekend(net);
  }
  // The saved file's bytes.
  std::string Bewaard(const TNetwerk& net, const std::string& naam = "net.wnf") {
    const std::string bestand = (map_ / naam).string();
    EXPECT_TRUE(SaveNetworkFile(net, bestand, 0, false));
    return ReadFileBytes(bestand);
  }

  static inline TAttribuutCatalogus* catalogus = nullptr;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TUndoList undo;
  const test::TEigenMap eigen_{"editors"};
  const std::filesystem::path map_ = eigen_.Path();
};

}  // namespace wexa::editors_test
