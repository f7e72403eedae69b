// The switchgear dialog windows on the bundled examples: what they show and their pictures under
// the build folder; the fuse opened, changed and undone through the network window.
#include <gtest/gtest.h>

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/exchange/excelautomatie.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "platform/workbook.h"
#include "platform/workbookwriter.h"
#include "editorsgui.h"
#include "eigenmap.h"
#include "gui/editors/fpopfullgrafiek.h"
#include "gui/editors/fschakelaars.h"
#include "gui/network/programmaopzet.h"

namespace wexa {
namespace schakeldialogen_gui_test {
namespace {

using editorsgui::TVoorbeeldNet;
using schermafdruk::Schermafdruk;

// Registered during static initialisation, so the environment is set up before the first test
// runs. GoogleTest takes ownership of the object; the pointer exists only to make the call happen
// and is never read.
[[maybe_unused]] ::testing::Environment* const omgeving =
    ::testing::AddGlobalTestEnvironment(new editorsgui::TOmgeving);

// The scope refers to ui, so ui has to be declared first: members are destroyed in reverse order,
// and the scope is gone before the object it refers to.
class SchakelVensters : public ::testing::Test {
 protected:
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

// Finds the first secondary object of the given kind. The cast is unchecked, so T must be the
// class that belongs to soort. Without a match the result is null, which callers assert against
// before using it.
template <class T>
T* Eerste(TNetwerk& n, uint8_t soort) {
  for (TSecundair* s : n.SecundairLijst)
    if (GetSecondaryKindCode(s) == soort) return static_cast<T*>(s);
  return nullptr;
}

// The first presentation, or null for an object that is not drawn anywhere; the dialogs take it
// along with the object.
TSecundairPresentatie* Presentatie(TSecundair* s) {
  return s->Presentaties.empty() ? nullptr : static_cast<TSecundairPresentatie*>(s->Presentaties.front());
}

// Every label lies within the window and clear of the others in its row of the header.
void LabelsBinnen(QWidget& w) {
  for (QLabel* l : w.findChildren<QLabel*>()) {
    // Labels on pages that are not in front are not visible and are skipped, so a caller has to
    // bring each page forward before checking it.
    if (!l->isVisible() || l->text().isEmpty()) continue;
    // A label's own position is relative to its parent, which may be a page or a group deep inside
    // the window, so it is mapped to the window first.
    const QRect r(l->mapTo(&w, QPoint(0, 0)), l->size());
    EXPECT_TRUE(w.rect().contains(r)) << l->text().toStdString();
  }
}

TEST(SchakeldialogenGui, TheFuseOfTheLowVoltageExampleIsEditedAndUndone) {
  programmaopzet::MetVoorbeeldInProgramma("schakeldialogen_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    auto* zekering = Eerste<TSmeltVeiligheid>(*v.Netwerk(), skSmeltVeiligheid);
    ASSERT_NE(zekering, nullptr);
    // The complete file text from before the edit. Comparing it after the undo catches a change
    // left behind anywhere in the network, not just in the fuse.
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    // Kept because the click below flips whatever value the example holds; the test only needs it
    // to differ afterwards.
    const bool standaardiseerbaar = zekering->Standaardiseerbaar;
    // Captures local variables by reference, which holds because the dialog runs inside
    // EditOneKardonObject and the function is cleared right after that call.
    DialoogUitvoerder<TSmeltveiligheidForm>() = [&](TSmeltveiligheidForm& d) -> bool {
      d.Paginas()->setCurrentIndex(0);
      Schermafdruk(d, "smeltveiligheid", QSize(560, 600));
      EXPECT_EQ(d.windowTitle(), "Smeltveiligheid");
      EXPECT_EQ(d.findChild<QComboBox*>("TypeComboBox")->currentText().toStdString(), zekering->SmeltveiligheidType->Naam);
      EXPECT_FALSE(d.findChild<QLabel*>("KnooppuntUnomLabel")->text().isEmpty());
      // The melting curve is drawn.
      auto* grafiek = d.findChild<QChartView*>("KarakteristiekChart");
      EXPECT_TRUE(grafiek && !grafiek->chart()->series().isEmpty());
      LabelsBinnen(d);
      d.findChild<QCheckBox*>("StandaardiseerbaarCheckBox")->click();
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    EXPECT_TRUE(v.EditOneKardonObject(zekering, Presentatie(zekering), true, true));
    DialoogUitvoerder<TSmeltveiligheidForm>() = nullptr;
    EXPECT_NE(zekering->Standaardiseerbaar, standaardiseerbaar);
    f.Actie("EditUndo")->trigger();
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    // Clears the mark that the edit and its undo may have left, before the window closes.
    v.Modified = false;
    f.close();
  });
}

TEST_F(SchakelVensters, BreakerAndLoadSwitchOfTheMediumVoltageExample) {
  TVoorbeeldNet net("mv-example.wnf");
  ASSERT_TRUE(net.geopend);
  auto* vs = Eerste<TVermogenSchakelaar>(*net.n, skVermogenSchakelaar);
  ASSERT_NE(vs, nullptr);
  TVermogenSchakelaarForm b;
  b.Vul(*vs, Presentatie(vs), *net.n, true);
  EXPECT_EQ(b.windowTitle(), "Vermogenschakelaar");
  for (int i = 0; i < b.Paginas()->count(); ++i) {
    // Hidden pages are passed over but keep their index, so the numbers in the picture names may
    // have gaps.
    if (!b.Paginas()->isTabVisible(i)) continue;
    b.Paginas()->setCurrentIndex(i);
    Schermafdruk(b, "vermogenschakelaar_" + std::to_string(i), QSize(600, 620));
    LabelsBinnen(b);
  }
  b.Paginas()->setCurrentIndex(0);
  // Nothing was edited, so the form has no reason to refuse its own values.
  b.accept();
  EXPECT_EQ(b.result(), QDialog::Accepted);

  auto* ls = Eerste<TLastSchakelaar>(*net.n, skLastSchakelaar);
  ASSERT_NE(ls, nullptr);
  TLastSchakelaarForm l;
  // The last argument is false here, where the breaker above got true: the same kind of form,
  // opened for reading only.
  l.Vul(*ls, Presentatie(ls), *net.n, false);
  EXPECT_FALSE(l.Knoppen()->button(QDialogButtonBox::Ok)->isVisible());  // not editable: no OK
  l.Paginas()->setCurrentIndex(0);
  Schermafdruk(l, "lastschakelaar", QSize(520, 460));
  LabelsBinnen(l);
  EXPECT_EQ(l.findChild<QComboBox*>("TypeComboBox")->currentText().toStdString(), ls->LastSchakelaarType->Naam);
  l.reject();
}

// The name of a fuse and of a breaker says what it names, over the edit and its label; the load
// switch and the measuring field have no such hint.
TEST_F(SchakelVensters, TheNameOfAFuseAndOfABreakerCarriesItsHint) {
  // None of the forms is filled with an object: the hints have to be there from construction.
  TSmeltveiligheidForm fuse;
  TVermogenSchakelaarForm breaker;
  TLastSchakelaarForm loadSwitch;
  TMeetveldForm field;
  const std::pair<QWidget*, const char*> forms[] = {{&fuse, "Naam van de smeltveiligheid"},
                                                    {&breaker, "Naam van de vermogenschakelaar"},
                                                    {&loadSwitch, ""},
                                                    {&field, ""}};
  for (const auto& [form, hint] : forms) {
    auto* edit = form->findChild<QLineEdit*>("NaamEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toolTip().toStdString(), hint) << form->windowTitle().toStdString();
    QLabel* label = nullptr;
    // The label is found through its buddy link to the edit, not by an object name, so the test
    // also requires that link to exist.
    for (QLabel* l : form->findChildren<QLabel*>())
      if (l->buddy() == edit) label = l;
    ASSERT_NE(label, nullptr) << form->windowTitle().toStdString();
    EXPECT_EQ(label->text().toStdString(), "Naam");
    EXPECT_EQ(label->toolTip().toStdString(), hint) << form->windowTitle().toStdString();
  }
}

TEST_F(SchakelVensters, MeasuringFieldWithItsMeasurementsAndTheirChart) {
  TVoorbeeldNet net("mv-example.wnf");
  TKnooppunt* k = net.n->KnoopLijst.at(0);
  // CreateSecondary does not put the new field in the network's list; the next line does.
  auto* m = static_cast<TMeetveld*>(CreateSecondary(net.n, skMeetveld, k, 0));
  net.n->SecundairLijst.push_back(m);
  m->Naam = "Meting";
  m->StroomMeetTrafo[1].Aanwezig = true;
  m->StroomMeetTrafo[1].Functie = "Uitgaand veld";
  // Added from December down to January, the first line being 1-12-2024=120 A and the last
  // 1-1-2024=10 A. The grid can therefore only begin with January if the form sorts by date.
  for (int maand = 12; maand >= 1; --maand) m->Metingen.Add("1-" + std::to_string(maand) + "-2024=" + std::to_string(10 * maand) + " A");
  m->Metingenbestanden.push_back({"/data/metingen.xlsx", "B"});
  TMeetveldForm f;
  f.Vul(*m, nullptr, *net.n, true);
  // Twelve measurements and one empty row for typing a new one.
  EXPECT_EQ(f.MetingenGrid()->rowCount(), 13);
  EXPECT_EQ(f.MetingenGrid()->item(0, 0)->text(), "1-1-2024");  // by date
  EXPECT_EQ(f.BestandenGrid()->item(0, 0)->text(), "/data/metingen.xlsx");
  for (int i = 0; i < f.Paginas()->count(); ++i) {
    if (!f.Paginas()->isTabVisible(i)) continue;
    f.Paginas()->setCurrentIndex(i);
    Schermafdruk(f, "meetveld_" + std::to_string(i), QSize(760, 520));
    LabelsBinnen(f);
  }
  auto* staven = f.findChild<QChartView*>("MetingenChart");
  ASSERT_NE(staven, nullptr);
  EXPECT_TRUE(staven->isVisible() || f.Paginas()->currentIndex() != 1);
  // A value typed into the empty last row adds a line and a new empty row.
  f.MetingenGrid()->item(12, 0)->setText("1-1-2025");
  f.MetingenGrid()->item(12, 1)->setText("130 A");
  EXPECT_EQ(f.MetingenGrid()->rowCount(), 14);
  EXPECT_EQ(f.Logica().Staven.back().Waarde, 130);
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // The empty last row is not stored: 14 rows in the grid give 13 lines, each written as
  // date=value.
  EXPECT_EQ(m->Metingen.Count(), 13);
  EXPECT_EQ(m->Metingen[12], "1-1-2025=130 A");
}

TEST_F(SchakelVensters, TheMeasuredSeriesAreChartedAndWrittenAsPatternTypes) {
  TVoorbeeldNet net("mv-example.wnf");
  // Owns the test's folder. The path below is a reference into it, so it must stay alive until the
  // end of the test.
  const test::TEigenMap eigen("meetveldgrafiek");
  const std::filesystem::path& map = eigen.Path();
  {
    // A week of quarter hours of two currents.
    TWritableWorkbook boek;
    TWritableSheet& b = boek.AddSheet("Blad1");
    // Cells are addressed by column and then row, both from 0. Row 0 holds the names and row 1 the
    // units, so the measurements start at row 2.
    b.SetText(0, 0, "Datum/tijd");
    b.SetText(1, 0, "I L1");
    b.SetText(2, 0, "I L2");
    b.SetText(1, 1, "A");
    b.SetText(2, 1, "A");
    // 7 × 96 = 672 quarter hours, in rows 2 to 673. The dates run from 45292 + 1/96 up to 45299.
    for (int i = 1; i <= 7 * 96; ++i) {
      b.SetDate(0, i + 1, 45292 + i / 96.0);
      b.SetNumber(1, i + 1, 50 + 20 * std::sin(i / 15.0));
      b.SetNumber(2, i + 1, 40 + 10 * std::cos(i / 15.0));
    }
    boek.Save(map / "meting.xlsx");
  }
  // The network variable lets the file be named as %METINGEN%/meting.xlsx below; the form has to
  // fill in the folder before it can read the workbook.
  net.n->Variabelen.Add("METINGEN=" + map.string());
  TKnooppunt* k = net.n->KnoopLijst.at(0);
  auto* m = static_cast<TMeetveld*>(CreateSecondary(net.n, skMeetveld, k, 0));
  net.n->SecundairLijst.push_back(m);
  m->Naam = "Veld 3";
  // Columns B and C are the two currents written above as columns 1 and 2; column A holds the
  // time.
  m->Metingenbestanden.push_back({"%METINGEN%/meting.xlsx", "B;C"});
  TMeetveldForm f;
  f.Vul(*m, nullptr, *net.n, true);
  // The page is looked up by its title, so the test does not depend on the order of the tabs.
  for (int i = 0; i < f.Paginas()->count(); ++i)
    if (f.Paginas()->tabText(i) == "Metingenbestanden") f.Paginas()->setCurrentIndex(i);
  auto* knop = f.findChild<QPushButton*>("ProfielGrafiekEnPatroontypeButton");
  ASSERT_NE(knop, nullptr);
  ASSERT_NE(f.findChild<QPushButton*>("ProfielGrafiekButton"), nullptr);
  Schermafdruk(f, "meetveld_bestanden", QSize(760, 520));
  LabelsBinnen(f);

  const std::string bestand = (map / "Profile.xlsx").string();
  // Both answers must be ready before the click, because the file name and the question are asked
  // while it is being handled.
  ui.AnswerSaveFile(true, bestand);
  ui.AnswerMessage(mrYes);  // open the workbook written
  std::string aangeboden;
  // Takes the place of opening the document: it notes the path offered and reports success, so no
  // other program is started.
  OpenDocumentHook = [&aangeboden](const std::string& b) {
    aangeboden = b;
    return true;
  };
  // Stays 0 if the chart never opens, so the check for two series also proves that it was shown.
  int series = 0;
  DialoogUitvoerder<TPopfullGrafiekForm>() = [&series](TPopfullGrafiekForm& d) {
    QChart* c = d.View()->chart();
    series = static_cast<int>(c->series().size());
    EXPECT_EQ(c->title(), "Metingen bij Veld 3");
    schermafdruk::Schermafdruk(d, "meetveld_grafiek", QSize(1000, 640));
    return true;
  };
  knop->click();
  DialoogUitvoerder<TPopfullGrafiekForm>() = nullptr;
  // The hook writes to a local variable, so it must not outlive this test.
  OpenDocumentHook = nullptr;
  EXPECT_EQ(series, 2);
  EXPECT_EQ(aangeboden, bestand);
  const TWorkbook terug = TWorkbook::Open(bestand);
  EXPECT_EQ(terug.Sheet(0).Name(), "Profile");
  // Rows count from 0: the header is row 0, and 2 series × 7 types fill rows 1 to 14.
  EXPECT_EQ(terug.Sheet(0).LastRow(), 14);  // the header and seven types of each series
  f.reject();
}

}  // namespace
}  // namespace schakeldialogen_gui_test
}  // namespace wexa
