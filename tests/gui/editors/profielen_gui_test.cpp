// The profile editors in the program: a new pattern made a week through its grid and chart,
// a new growth, and the large chart of three series, each pictured as the user sees it.
#include <gtest/gtest.h>

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableView>

#include <filesystem>

#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/types.h"
#include "gui/editors/fgroei.h"
#include "gui/editors/fpatroon.h"
#include "gui/editors/fpopfullgrafiek.h"
#include "gui/network/programmaopzet.h"
#include "gui/schermafdruk.h"
#include "platform/envfile.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace {

TEST(ProfielenGui, ANewPatternIsMadeAWeekInItsEditorAndUndone) {
  programmaopzet::MetVoorbeeldInProgramma("profielen_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    const size_t voor = v.Netwerk()->PatroonLijst.size();
    ASSERT_TRUE(f.Actie("NieuwPatroonAction")->isEnabled());
    // Set before the action is triggered, because the dialog is handed to this function while the
    // trigger is still running. What it returns counts as the dialog's outcome, so it reports the
    // form's own result: an accept() that the form refuses then shows up as a failure.
    DialoogUitvoerder<TPatroonForm>() = [](TPatroonForm& d) {
      TPatroonDialoog& l = d.Logica();
      l.Naam.Tekst = "Kantoor";
      auto* soort = d.findChild<QComboBox*>("SoortComboBox");
      soort->setCurrentIndex(7);
      // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test
      // sends the signal itself.
      emit soort->activated(7);
      std::string dag;
      for (int r = 1; r <= 24; ++r) dag += std::string(r >= 8 && r <= 18 ? "0,9" : "0,2") + "\r\n";
      QGuiApplication::clipboard()->setText(QString::fromStdString(dag));
      d.WaardenGrid()->setCurrentIndex(d.WaardenGrid()->model()->index(0, 0));
      d.Plakken(d.WaardenGrid());
      EXPECT_EQ(d.WaardenGrid()->model()->columnCount(), 7);
      // Model row 8 is the ninth pasted line (r = 9), which falls within 8 to 18. The same value
      // is checked below as f[9], since f counts the hours from 1.
      EXPECT_EQ(d.WaardenGrid()->model()->data(d.WaardenGrid()->model()->index(8, 0)).toString(), "0,9");
      schermafdruk::Schermafdruk(d, "patroon_editor", QSize(980, 640));
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    f.Actie("NieuwPatroonAction")->trigger();
    // The function is kept per form type outside this test, so it is cleared once used; otherwise
    // it would answer later dialogs of the same type.
    DialoogUitvoerder<TPatroonForm>() = nullptr;
    ASSERT_EQ(v.Netwerk()->PatroonLijst.size(), voor + 1);
    const TPatroon* p = v.Netwerk()->PatroonLijst.back();
    EXPECT_EQ(p->Naam, "Kantoor");
    // The size is 7 columns of 24 hours, 168 values. The second column therefore starts at f[25].
    EXPECT_EQ(p->PatroonType->Soort, -168);
    EXPECT_EQ(p->PatroonType->f[9], 0.9);
    EXPECT_EQ(p->PatroonType->f[25], 1.0);  // Tuesday left as it was
    f.Actie("EditUndo")->trigger();
    // Undo may either take the pattern out of the list or leave it there marked as deleted; both
    // count as undone.
    EXPECT_TRUE(v.Netwerk()->PatroonLijst.size() == voor || v.Netwerk()->PatroonLijst.back()->Deleted);

    // A new growth through its dialog.
    DialoogUitvoerder<TGroeiForm>() = [](TGroeiForm& d) {
      d.Logica().Naam.Tekst = "Wijk";
      // Typed with a decimal comma, and expected below as the number 1.5.
      d.Logica().Groei.Typ("1,5");
      d.Koppelingen().Toon();
      schermafdruk::Schermafdruk(d, "groei_dialoog");
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    f.Actie("NieuwGroeiAction")->trigger();
    DialoogUitvoerder<TGroeiForm>() = nullptr;
    ASSERT_FALSE(v.Netwerk()->GroeiLijst.empty());
    EXPECT_EQ(v.Netwerk()->GroeiLijst.back()->Naam, "Wijk");
    EXPECT_EQ(v.Netwerk()->GroeiLijst.back()->Groei[1], 1.5);
    v.Modified = false;
    f.close();
  });
}

TEST(ProfielenGui, TheLargeChartDrawsThreeSeriesWithTheirLegend) {
  programmaopzet::ZorgVoorApplicatie();
  TPopfullGrafiekForm& f = TPopfullGrafiekForm::Instance();
  // The form is one shared instance, so series left by an earlier use must go before the count of
  // three can hold.
  f.Clear();
  f.SetChartTitle("Metingen bij Veld 1");
  for (int s = 0; s < 3; ++s) {
    TProfiel p;
    p.Naam = "Meting " + std::to_string(s + 1);
    p.Grootheid = "I";
    p.Eenheid = "A";
    // Fourteen days of 96 quarter hours give 1344 points. The offset of 40 per series keeps the
    // curves apart: they swing around 100, 140 and 180.
    for (int i = 0; i < 96 * 14; ++i) {
      p.t.push_back(45000 + i / 96.0);
      p.f.push_back(100 + 40 * s + 30 * std::sin(i / 15.0));
    }
    f.AddProfiel(p);
  }
  DialoogUitvoerder<TPopfullGrafiekForm>() = [](TPopfullGrafiekForm& d) {
    QChart* c = d.View()->chart();
    EXPECT_EQ(c->series().size(), 3);
    EXPECT_EQ(c->axes(Qt::Vertical).front()->titleText(), "I (A)");
    EXPECT_TRUE(c->legend()->isVisible());
    schermafdruk::Schermafdruk(d, "grote_grafiek", QSize(1000, 640));
    // "Grafiek opslaan" as PNG and as SVG, written whole; a file the user may not write stays.
    const std::filesystem::path map = test::RunMap() / "grote_grafiek";
    // Starting from an empty folder means that the files checked below can only come from this
    // run.
    std::filesystem::remove_all(map);
    std::filesystem::create_directories(map);
    TScriptedUserInterface ui;
    const TUserInterfaceScope scope(ui);
    // Each answer is queued before the click that asks for it. The last argument is the chosen
    // file filter: 1 goes with the PNG name, 2 with the SVG name.
    ui.AnswerSaveFileFilter(true, (map / "g.png").string(), 1);
    d.SaveSpeedButtonClick();
    ui.AnswerSaveFileFilter(true, (map / "g.svg").string(), 2);
    d.SaveSpeedButtonClick();
    // The eight bytes that open every PNG file.
    EXPECT_EQ(ReadFileHead(map / "g.png", 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(ReadFileBytes(map / "g.svg").find("<svg"), std::string::npos);
    WriteFileAtomically(map / "vast.png", "oud");
    // Leaves the file readable only, so the save must end in a message, which needs an answer of
    // its own, and the old contents must survive.
    std::filesystem::permissions(map / "vast.png", std::filesystem::perms::owner_read);
    ui.AnswerSaveFileFilter(true, (map / "vast.png").string(), 1);
    ui.AnswerMessage(mrOk);
    d.SaveSpeedButtonClick();
    EXPECT_NE(ui.Asked.back().Text.find("is beschermd tegen overschrijven"), std::string::npos) << ui.Asked.back().Text;
    EXPECT_EQ(ReadFileBytes(map / "vast.png"), "oud");
    return true;
  };
  f.Toon();
  DialoogUitvoerder<TPopfullGrafiekForm>() = nullptr;
}

}  // namespace
}  // namespace wexa
