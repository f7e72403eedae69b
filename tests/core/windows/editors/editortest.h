// What the dialog tests share: the program's start with the bundled type library, the scripted
// user interface, a small low-voltage network of two nodes joined by a cable with a house
// connection, and a node behind a transformer at 10 kV.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/editors/poorten.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa::editortest {

inline std::string Voorbeeld(const std::string& naam) { return std::string(testpaths::SourceDir()) + "/examples/" + naam; }

// The bundled library once per test program.
class TBibliotheek : public ::testing::Environment {
 public:
  void SetUp() override {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    TStringList m;
    LeesTypeBestanden(Voorbeeld("Types.xlsx"), "", m);
  }
  void TearDown() override {
    // The reverse of SetUp: the type library goes first, the options it was read under go last.
    ClearTypeLibrary();
    FreeProgramOptions();
  }
};

// The bundled library as the program reads it, for a test that starts the program without one.
inline void LeesVoorbeeldBibliotheek() {
  TStringList m;
  LeesTypeBestanden(Voorbeeld("Types.xlsx"), "", m);
  // Runs after the read, so that it finds the types the file put in the lists; TBibliotheek leaves
  // this step out.
  SetAsynchronousMachineTypeDefaults();
}

// Sets the names, Unom and the impedances and leaves every other field as it was created. The g
// and a pairs get equal values, 0.206 and 0.08.
inline void VulKabeltype(TKabeltype& t, const std::string& naam) {
  t.Naam = naam;
  t.ShortNaam = naam;
  t.Unom = 1;
  t.r_g = 0.206;
  t.x_g = 0.08;
  t.Nul = 1;
  t.r_a = 0.206;
  t.x_a = 0.08;
}

// Each test gets a new network, built nodes first, because Verbind and the house connection take
// the nodes' first presentation.
class TEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    n = CreateNetwork();
    n->FileNaam = "/tmp/wexa_editortest.wnf";
    a = Knoop("A", 0.4);
    b = Knoop("B", 0.4);
    m = Knoop("M", 10);
    kabel = CreateCable(n, a, b);
    // AddCablePart comes before the length is set: Kabeldelen[0] exists only once a part has been
    // added.
    VulKabeltype(*AddCablePart(kabel, false)->Kabeltype, "Testkabel");
    kabel->Kabeldelen[0]->Lengte = 120;
    kabel->Naam = "K1";
    Verbind(kabel);
    // M is the first end and A the second, so the transformer runs from 10 to 0.4.
    trafo = CreateTransformer(n, m, a);
    trafo->Naam = "T1";
    Verbind(trafo);
    huis = CreateHouseConnection(b);
    huis->Naam = "Huis 1";
    VulKabeltype(*huis->Kabeltype, "Huiskabel");
    // Verbind handles branches only, so the house connection is put in its node's list and tied to
    // that node's presentation here.
    b->ElementLijst.push_back(huis);
    AddElementPresentation(huis, nullptr)->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->Presentaties[0]);
  }
  void TearDown() override {
    ClearNetwork(*n);
    FreeNetwork(n);
    // The ports outlive the fixture; resetting them keeps what one test installed from reaching
    // the next.
    EditorPoorten() = {};
  }
  TKnooppunt* Knoop(const std::string& naam, double unom) {
    TKnooppunt* k = CreateNode(n);
    k->Naam = naam;
    k->Unom = unom;
    n->KnoopLijst.push_back(k);
    AddNodePresentation(k, nullptr, 0, 0);
    return k;
  }
  // Enters the branch in the network's list and in both end nodes' lists. Both ends must already
  // have a presentation, as those made by Knoop do.
  void Verbind(TTak* t) {
    n->TakLijst.push_back(t);
    t->FirstKnoop->FirstTakken.push_back(t);
    t->SecKnoop->SecTakken.push_back(t);
    TTakPresentatie* p = AddBranchPresentation(t, nullptr);
    p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(t->FirstKnoop->Presentaties[0]);
    p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(t->SecKnoop->Presentaties[0]);
  }

  TScriptedUserInterface ui;
  // Declared after ui, which it refers to, and therefore destroyed before it.
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TNetwerk* n = nullptr;
  TKnooppunt *a = nullptr, *b = nullptr, *m = nullptr;
  TKabel* kabel = nullptr;
  TTrafo* trafo = nullptr;
  TAansluiting* huis = nullptr;
};

// A bundled example read into its own network.
struct TVoorbeeldNet {
  explicit TVoorbeeldNet(const std::string& bestand) {
    TStringList m;
    // Any result but a refusal counts as opened. n already exists here, since member initialisers
    // run before the constructor body.
    geopend = OpenNetworkFile(*n, Voorbeeld(bestand), m) != OpenNetworkFileRefused;
  }
  ~TVoorbeeldNet() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
  // The first match in TakLijst order, or null if there is none. The cast is unchecked, so T must
  // be the class that belongs to soort.
  template <class T>
  T* Eerste(uint8_t soort) const {
    for (TTak* t : n->TakLijst)
      if (GetBranchKindCode(t) == soort) return static_cast<T*>(t);
    return nullptr;
  }
  TNetwerk* n = CreateNetwork();
  bool geopend = false;
};

}  // namespace wexa::editortest
