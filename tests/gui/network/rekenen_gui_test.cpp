// The network window after the network loading, the harmonic load flow, flicker and
// reliability of the bundled low-voltage example: each leaves the window in result mode with
// the sheet drawn anew, painted into pictures under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTabBar>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/drawing/tekstplaatsen.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "core/windows/network/wizard.h"
#include "gui/network/fnetwerk.h"
#include "gui/qtui.h"
#include "gui/schermafdruk.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"
#include "bladbouw.h"

namespace wexa {
namespace rekenen_gui_test {
namespace {

namespace fs = std::filesystem;

// The sheet tests' fixture: one application, the bundled library, a scripted user.
class Runs : public bladbouw::TBladTest<> {};

// A copy of the bundled low-voltage example in a folder of its own in the run's folder, so
// that opening it writes nothing beside the original.
fs::path VoorbeeldKopie(const std::string& map) {
  const fs::path dir = test::RunMap() / (map + "_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path kopie = dir / "lv-example.wnf";
  fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
  return kopie;
}

TEST_F(Runs, EachRunLeavesTheWindowShowingItsResults) {
  ui.Strict = false;  // whatever the engines warn about
  const fs::path kopie = VoorbeeldKopie("rekenen_gui");
  const fs::path dir = kopie.parent_path();
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  {
    TNetwerkForm f(nullptr);
    // The size of a maximised window: the streets sheet fitted into it shows its texts.
    f.resize(1600, 1000);
    f.show();
    TNetwerkVenster& v = f.Venster();
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    f.Bladen()->setCurrentIndex(f.Bladen()->count() - 1);  // the streets
    QCoreApplication::processEvents();
    const QImage bewerken = f.grab().toImage();
    const std::pair<TBerekening, const char*> soorten[] = {
        {bLS, "netbelasting"}, {b9H, "harmonischen"}, {bFl, "flikker"}, {bB, "betrouwbaarheid"}, {bSV, "combi"}};
    for (const auto& [soort, naam] : soorten) {
      SCOPED_TRACE(naam);
      v.MEditMode();
      if (soort == bLS) v.MNetbelastingsBerekening(true);
      if (soort == b9H) v.MHarmonischen9Berekening(true);
      if (soort == bFl) v.MFlikkerBerekening();
      if (soort == bB) v.MBetrouwbaarheidsBerekening(true);
      if (soort == bSV) v.MCombiBerekening(true);  // its last part is the voltage stiffness
      EXPECT_EQ(v.NetwerkMode, nmResult);
      EXPECT_EQ(v.ActiveResultaat, soort);
      QCoreApplication::processEvents();
      // The picture once the window lays its texts out no further.
      (void)TSheetTextLayout::For(v.Net(), v.ActiveSheet, true);
      const QImage img = f.grab().toImage();
      EXPECT_TRUE(img.save(QString::fromStdString((plaatjes / (std::string("netwerkvenster_") + naam + ".png")).string())));
      EXPECT_NE(img, bewerken);  // the results are drawn, not the edit mode
    }
  }
  fs::remove_all(dir);
}

// The message boxes a command shows, as the user sees them: each one's text and picture; a box
// with an OK button is answered OK, any other closed (its only button is Annuleren).
struct TBericht {
  QString Tekst;
  bool Fout = false;
  bool HeelZichtbaar = false;  // the label holding the text is shown at its full height
};
std::vector<TBericht> Berichten(const std::string& naam, const std::function<void()>& opdracht) {
  std::vector<TBericht> gezien;
  QTimer kijk;
  kijk.setInterval(20);
  QObject::connect(&kijk, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    TBericht b{box->text(), box->icon() == QMessageBox::Critical};
    for (const QLabel* l : box->findChildren<QLabel*>())
      if (l->text() == box->text())
        b.HeelZichtbaar = l->isVisible() && l->height() >= l->heightForWidth(l->width());
    gezien.push_back(b);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
      box->grab().toImage().save(QString::fromStdString(
          (schermafdruk::Schermafdrukken() / (naam + "_" + std::to_string(gezien.size()) + ".png")).string()));
      ok->click();
    } else {
      schermafdruk::Schermafdruk(*box, naam + "_" + std::to_string(gezien.size()));  // hiding it closes it
    }
  });
  kijk.start();
  opdracht();
  kijk.stop();
  return gezien;
}

// The network window at the size of a maximised one, which says what it says in the real
// message boxes.
struct TEchtVenster {
  TNetwerkForm f{nullptr};
  TQtUserInterface qt{&f, nullptr, nullptr};
  TUserInterfaceScope scope{qt};
  TEchtVenster() {
    f.resize(1600, 1000);
    f.show();
  }
};

// A node added beside a joint of the example from the ribbon and not yet cabled: the
// touch-voltage run calculates every other place, shows no error, says the new node unsafe and
// counts it among the islands, without the advice of an electrode.
TEST_F(Runs, ATouchVoltageRunWithANodeNotYetCabledJudgesEveryOtherPlace) {
  ui.Strict = false;
  const fs::path kopie = VoorbeeldKopie("aanraking_los_gui");
  TEchtVenster echt;
  TNetwerkVenster& v = echt.f.Venster();
  ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
  TKnooppunt* mof = bladbouw::Knoop(v.Net(), "Akkerweg mof 1");
  ASSERT_NE(mof, nullptr);
  v.Dialogen.EditObject = [](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
    static_cast<TKnooppunt&>(o).Naam = "C4n";
    return mrOk;
  };
  ASSERT_NO_FATAL_FAILURE(bladbouw::KlikOp(v, mof));
  v.MNieuwKnooppunt(true);
  v.Dialogen.EditObject = nullptr;
  TKnooppunt* los = bladbouw::Knoop(v.Net(), "C4n");
  ASSERT_NE(los, nullptr);
  v.MSelecteerAlles();  // and then none: the whole network is calculated
  v.MSelecteerInverse();
  const std::vector<TBericht> b = Berichten("aanraking_los_knooppunt", [&] { v.MWexaBerekening(true); });
  for (const TBericht& x : b) {
    EXPECT_FALSE(x.Fout) << x.Tekst.toStdString();
    EXPECT_FALSE(x.Tekst.contains("Aardelektrode")) << x.Tekst.toStdString();
  }
  ASSERT_FALSE(b.empty());
  EXPECT_TRUE(b.back().Tekst.contains("1 knooppunt/aansluiting is in eiland.")) << b.back().Tekst.toStdString();
  EXPECT_EQ(v.ActiveResultaat, bWexa);
  ASSERT_NE(los->WexaResult, nullptr);
  EXPECT_FALSE(los->WexaResult->Veilig);
  int judged = 0;
  const auto calculated = [](const TWexaKnoopResult* r) { return r != nullptr && !r->Situaties.empty(); };
  for (const TKnooppunt* k : v.Net().KnoopLijst) {
    judged += calculated(k->WexaResult);
    for (const TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting)
        judged += calculated(static_cast<const TAansluiting*>(e)->WexaVoorResult);
  }
  EXPECT_GT(judged, 40);
  v.Modified = false;
}

// A touch-voltage run that cannot calculate a fault says in its box where and what is missing
// there, before the engine's code: a house connection placed from the ribbon whose dialog
// chose no cable type (with the options naming one, the connection gets that type and its
// fault is calculated), and the wizard's station, whose network reaches remote earth nowhere.
TEST_F(Runs, ATouchVoltageRunThatCannotCalculateAFaultSaysWhereAndWhatIsMissing) {
  const fs::path kopie = VoorbeeldKopie("aanraking_gui");
  TEchtVenster echt;
  TNetwerkVenster& v = echt.f.Venster();
  const auto regelsVan = [](const QString& tekst) {
    QStringList r = tekst.trimmed().split('\n');
    for (QString& regel : r) regel = regel.trimmed();
    return r;
  };
  const auto laatsteFout = [](const std::vector<TBericht>& b) {
    for (auto i = b.rbegin(); i != b.rend(); ++i)
      if (i->Fout) return *i;
    return TBericht{};
  };
  {
    SCOPED_TRACE("aansluiting zonder kabeltype");
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    TKnooppunt* mof = nullptr;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      if (k->Naam == "Akkerweg mof 1") mof = k;
    ASSERT_NE(mof, nullptr);
    const auto& buur = static_cast<const TAansluiting&>(*mof->ElementLijst.at(0));
    std::string naam;
    v.Dialogen.EditObject = [&naam](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
      static_cast<TAansluiting&>(o).Naam = naam;
      return mrOk;
    };
    const auto plaats = [&](const std::string& n) {
      naam = n;
      for (TKnooppunt* k : v.Netwerk()->KnoopLijst) k->Selected = false;
      mof->Selected = true;
      v.MNieuwElement(ekAansluiting, true);
      return static_cast<TAansluiting*>(mof->ElementLijst.back());
    };
    // The options' first set names the library's cable and fuse, and a length: the new
    // connection, selected, is calculated alone.
    const double lengte = ProgramOptions->Wexa_DefaultAansluitingKabelLengte[1];
    ProgramOptions->Wexa_DefaultAansluitingKabelLengte[1] = 12;
    ProgramOptions->Wexa_DefaultAansluitingKabeltypeNaam[1] = buur.Kabeltype->Naam;
    ProgramOptions->Wexa_DefaultAansluitingBeveiligingTypeNaam[1] = buur.Smeltveiligheidtype->Naam;
    const TAansluiting* met = plaats("Huis met kabel");
    EXPECT_EQ(met->Kabeltype->Naam, buur.Kabeltype->Naam);
    EXPECT_EQ(met->Smeltveiligheidtype->Naam, buur.Smeltveiligheidtype->Naam);
    const TBericht geen = laatsteFout(Berichten("aanraking_met_kabeltype", [&] { v.MWexaBerekening(true); }));
    EXPECT_TRUE(geen.Tekst.isEmpty()) << geen.Tekst.toStdString();
    EXPECT_EQ(v.ActiveResultaat, bWexa);
    ASSERT_NE(met->WexaVoorResult, nullptr);
    // Without them the connection has no cable type, and its fault cannot be calculated.
    ProgramOptions->Wexa_DefaultAansluitingKabeltypeNaam[1].clear();
    ProgramOptions->Wexa_DefaultAansluitingBeveiligingTypeNaam[1].clear();
    ProgramOptions->Wexa_DefaultAansluitingKabelLengte[1] = lengte;
    v.MEditMode();
    const TAansluiting* zonder = plaats("Huis zonder kabel");
    EXPECT_TRUE(zonder->Kabeltype->Naam.empty());
    const TBericht fout = laatsteFout(Berichten("aanraking_zonder_kabeltype", [&] { v.MWexaBerekening(true); }));
    const QStringList regels = regelsVan(fout.Tekst);
    ASSERT_EQ(regels.size(), 2) << fout.Tekst.toStdString();
    EXPECT_EQ(regels[0].toStdString(), DescribeObject(zonder, 6) +
                                           ": Kabeltype niet ingevuld. Zo verbindt de aansluitkabel niets, zodat "
                                           "een fout op de aansluiting niet te berekenen is.");
    EXPECT_EQ(regels[1], "! Aanrakingsveiligheid: Fout 1");
    EXPECT_TRUE(fout.HeelZichtbaar);
    v.Dialogen.EditObject = nullptr;
  }
  {
    SCOPED_TRACE("wizardnet zonder aarde");
    TNetwerkForm w(nullptr);
    w.resize(1600, 1000);
    w.show();
    TWizardGegevens g;
    ResetWizardTables(g);
    g.Sk2nom = 250;
    g.Trafotype = FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5");
    g.AantalRichtingen = 1;
    for (size_t p = 0; p < 3; ++p) {
      TWizardBelastingPositie& e = g.Belastingen[0][p];
      e.Lengte = 40;
      e.Kabeltype = FindCableTypeByName("4x150 Al XLPE");
      e.SubLengte = 15;
      e.SubKabeltype = FindCableTypeByName("4x50 Cu XLPE");
      e.SubAantal = 2;
      e.SubBelastingtype = FindLoadTypeByName("Woning 3500 kWh");
    }
    std::string reden;
    w.Venster().Tools.WizardUit = [&](TNetwerk& n) { return GetOut(g, n, reden); };
    w.Venster().Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MImporteer});
    ASSERT_TRUE(reden.empty()) << reden;
    // The warning that no earth is reached is answered OK; the run then says where.
    const std::vector<TBericht> b = Berichten("aanraking_zonder_aarde", [&] { w.Venster().MWexaBerekening(true); });
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(b[0].Tekst.startsWith("Het netwerk heeft geen verbinding met de verre aarde."));
    const QStringList regels = regelsVan(b[1].Tekst);
    ASSERT_EQ(regels.size(), 2) << b[1].Tekst.toStdString();
    EXPECT_TRUE(regels[0].startsWith("Knooppunt ")) << regels[0].toStdString();
    EXPECT_TRUE(regels[0].contains(": De foutplaats en alles wat ermee verbonden is hebben geen verbinding met de "
                                   "verre aarde, zodat er geen foutstroom kan lopen. Vink hier \"Aardelektrode\" "
                                   "aan en vul Ra in, of aard het sterpunt in het station"))
        << regels[0].toStdString();
    EXPECT_EQ(regels[1], "! Aanrakingsveiligheid: Fout 1");
    EXPECT_TRUE(b[1].HeelZichtbaar);

    // The station earthed: the faults are calculated, but the four-core cables carry no PE and
    // no node joins its PE to the neutral, so a fault to PE finds no way back. The run says so
    // beside the unsafe places, instead of 0 A at every node without a word.
    for (TTak* t : w.Venster().Netwerk()->TakLijst)
      if (GetBranchKindCode(t) == tkTrafo) {
        auto& trafo = static_cast<TTrafo&>(*t);
        trafo.s_N_PE = trafo.s_PE_a = true;
        trafo.Ra = 1;
      }
    w.Venster().MEditMode();
    const std::vector<TBericht> geaard =
        Berichten("aanraking_zonder_weg_terug", [&] { w.Venster().MWexaBerekening(true); });
    ASSERT_FALSE(geaard.empty());
    const TBericht& gemeld = geaard.back();
    EXPECT_FALSE(gemeld.Fout);
    EXPECT_TRUE(gemeld.HeelZichtbaar);
    const QString weg = ": de fout naar PE vindt geen weg terug naar de bron, zodat er geen foutstroom loopt";
    EXPECT_TRUE(gemeld.Tekst.contains(weg)) << gemeld.Tekst.toStdString();
    EXPECT_TRUE(gemeld.Tekst.contains("aanrakingsonveilig")) << gemeld.Tekst.toStdString();
    w.Venster().Modified = false;
  }
  fs::remove_all(kopie.parent_path());
}

}  // namespace
}  // namespace rekenen_gui_test
}  // namespace wexa
