// Opening a network into the window as a user meets it: the bundled examples and a generated
// feeder network whose file left every label at its anchor come up with their labels clear of
// their symbols, a press at a node's centre takes the node, and the sheet is fitted again when
// the window gets its real size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/editing/plaatsen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/network/bladdiensten.h"
#include "openhulp.h"
#include "vensteropzet.h"

namespace wexa {
namespace openen_test {
namespace {

namespace fs = std::filesystem;
using vensteropzet::Venster;
using openhulp::SchrijfGegenereerdNet;

class Openen : public Venster {
 protected:
  void OpenBestand(const std::string& bestand) {
    v->Blad = StandaardBladDiensten();
    ASSERT_TRUE(v->MOpenNetwerk(bestand, 0));
    ASSERT_NE(v->ActiveSheet, nullptr);
  }
  std::string Kopie(const char* naam) {
    const std::string kopie = (dir_ / naam).string();
    fs::copy_file(vensteropzet::Voorbeeld(naam), kopie);
    return kopie;
  }
};

// Every visible node with a label: its label block lies beside its symbol, and a press at the
// centre of the symbol takes the node itself.
TEST_F(Openen, LabelsLieClearOfTheirSymbolsAndAPressAtANodeTakesTheNode) {
  for (const std::string naam : {"lv-example.wnf", "mv-example.wnf", "gegenereerd.wnf"}) {
    SCOPED_TRACE(naam);
    v = std::make_unique<TNetwerkVenster>();
    v->SetDrawingSize(1600, 900);
    ASSERT_NO_FATAL_FAILURE(OpenBestand(naam == "gegenereerd.wnf" ? SchrijfGegenereerdNet(dir_) : Kopie(naam.c_str())));
    EXPECT_FALSE(v->Modified);
    const openhulp::TLabelTelling t = openhulp::ControleerLabels(*v->Netwerk(), nullptr);
    EXPECT_GT(t.Knopen, 0);
    EXPECT_GT(t.Vrij, 0);
    int32_t knopen = 0, gegrepen = 0;
    for (TKnooppunt* k : v->Netwerk()->KnoopLijst)
      for (TKardonObjectPresentatie* q : k->Presentaties) {
        auto* p = static_cast<TKnooppuntPresentatie*>(q);
        if (p->Deleted || !p->Visible || !p->Sheet) continue;
        ++knopen;
        THitInfo hit;
        if (v->Blad.FindObjectAtPoint(*v->Netwerk(), p->Sheet, {p->X, p->Y}, false, 1, hit) && hit.Object == k &&
            hit.Part == 0)
          ++gegrepen;
        else
          ADD_FAILURE() << k->Naam << " not taken by a press at its centre";
      }
    EXPECT_EQ(gegrepen, knopen);
    v.reset();
  }
}

// Branch courses that do not reach their nodes are routed anew on opening.
TEST_F(Openen, DetachedBranchCoursesAreRoutedOnOpening) {
  ASSERT_NO_FATAL_FAILURE(OpenBestand(SchrijfGegenereerdNet(dir_)));
  for (TTak* t : v->Netwerk()->TakLijst)
    for (TKardonObjectPresentatie* q : t->Presentaties) {
      auto* p = static_cast<TTakPresentatie*>(q);
      EXPECT_TRUE(BranchEndsTouchNodes(*p, false)) << t->Naam;
    }
}

// The window opens before it has its size: the sheet is fitted again when the size comes,
// until the user moves the view.
TEST_F(Openen, TheSheetIsFittedAgainOnceTheWindowHasItsSize) {
  v->SetDrawingSize(200, 170);
  ASSERT_NO_FATAL_FAILURE(OpenBestand(Kopie("lv-example.wnf")));
  const float klein = v->ActiveSheet->NetwerkSheet.Z;
  v->SetDrawingSize(1600, 900);
  const float groot = v->ActiveSheet->NetwerkSheet.Z;
  EXPECT_GT(groot, 3 * klein);
  v->MZoomIn();
  const float gekozen = v->ActiveSheet->NetwerkSheet.Z;
  v->SetDrawingSize(1200, 800);
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.Z, gekozen);
}

// A sheet too wide for the smallest zoom is centred on the mean of its nodes.
TEST_F(Openen, AnExtentBeyondTheSmallestZoomIsCentredOnItsNodes) {
  v->InitNieuwNetwerk();
  v->ZoomToExtent(-200000000, 0, 200000000, 100, 5000, 7000);
  EXPECT_FLOAT_EQ(v->ActiveSheet->NetwerkSheet.Z, 0.001f);
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M, (TPoint{5000, 7000}));
  v->ZoomToExtent(0, 0, 1000, 1000, 5000, 7000);
  EXPECT_EQ(v->ActiveSheet->NetwerkSheet.M, (TPoint{500, 500}));
}

}  // namespace
}  // namespace openen_test
}  // namespace wexa
