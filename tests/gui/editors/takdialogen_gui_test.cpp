// The node and branch dialog windows on the bundled examples: what they show, their pictures
// under the build folder, and that OK on an untouched window leaves the object as it was.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include "editorsgui.h"
#include "gui/editors/faansluiting.h"
#include "gui/editors/fkabel.h"
#include "gui/editors/fknoop.h"
#include "gui/editors/flink.h"
#include "gui/editors/fmskabel.h"
#include "gui/editors/fsmoorspoel.h"
#include "gui/editors/fbijzondertrafo.h"
#include "gui/editors/ftrafo.h"
#include "gui/numericedit.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"

namespace wexa {
namespace takdialogen_gui_test {
namespace {

using editorsgui::ElkePagina;
using editorsgui::TVoorbeeldNet;
using schermafdruk::Schermafdruk;

[[maybe_unused]] ::testing::Environment* const omgeving =
    ::testing::AddGlobalTestEnvironment(new editorsgui::TOmgeving);

using TakVensters = editorsgui::TVensterTest;


TEST_F(TakVensters, NodeOfTheLowVoltageExample) {
  TVoorbeeldNet net("lv-example.wnf");
  ASSERT_TRUE(net.geopend);
  TKnooppunt* k = net.n->KnoopLijst.at(1);
  TKnoopForm f;
  f.SetUp(*k, static_cast<TKnooppuntPresentatie*>(k->Presentaties.at(0)), *net.n, true, false);
  EXPECT_EQ(f.findChild<QLineEdit*>("NaamEdit")->text().toStdString(), k->Naam);
  EXPECT_EQ(f.findChild<TDoubleEdit*>("UnomEdit")->text(), k->Unom < 1 ? "231" : QString::number(k->Unom * 1000));
  ElkePagina(f, "knooppunt", QSize(620, 520));
  const double u = k->Unom;
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(k->Unom, u);
}

// A node being made shows beside its voltage that it came with one (the last node's).
TEST_F(TakVensters, ANewNodeSaysItsVoltageIsPrefilled) {
  TVoorbeeldNet net("lv-example.wnf");
  ASSERT_TRUE(net.geopend);
  TKnooppunt* k = CreateNode(net.n);
  k->Unom = 10;
  auto* p = AddNodePresentation(k, net.n->SheetLijst.at(0), 0, 0);
  {
    TKnoopForm f;
    f.SetUp(*k, p, *net.n, true, false);
    auto* label = f.findChild<QLabel*>("UnomVooringevuldLabel");
    ASSERT_NE(label, nullptr);
    Schermafdruk(f, "knooppunt_nieuw", QSize(620, 520));
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text().toStdString(), "vooringevuld");
    // Beside the voltage and its unit, on their row.
    auto* unom = f.findChild<TDoubleEdit*>("UnomEdit");
    EXPECT_GT(label->mapTo(&f, QPoint(0, 0)).x(), unom->mapTo(&f, QPoint(unom->width(), 0)).x());
    EXPECT_LT(std::abs(label->mapTo(&f, label->rect().center()).y() - unom->mapTo(&f, unom->rect().center()).y()), 6);
    f.reject();
  }
  FreeNode(k);
}

TEST_F(TakVensters, CableOfTheLowVoltageExampleShowsItsTypeAndLoads) {
  TVoorbeeldNet net("lv-example.wnf");
  TKabel* c = net.Eerste<TKabel>(tkKabel);
  ASSERT_NE(c, nullptr);
  TKabelForm f;
  f.Vul(*c, static_cast<TTakPresentatie*>(c->Presentaties.at(0)), *net.n, true);
  EXPECT_EQ(f.findChild<QComboBox*>("KabelTypeComboBox")->currentText().toStdString(), c->Kabeldelen[0]->Kabeltype->Naam);
  ElkePagina(f, "kabel", QSize(780, 660));
  f.Paginas()->setCurrentIndex(1);
  for (int i = 0; i < f.BelastingPaginas()->count(); ++i) {
    f.BelastingPaginas()->setCurrentIndex(i);
    Schermafdruk(f, "kabel_belasting_" + std::to_string(i), QSize(780, 660));
  }
  f.Paginas()->setCurrentIndex(0);
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

// Tab (Shift+Tab when back) pressed in the widget with the focus, as the keyboard gives it, until
// the focus is on the widget asked; the presses, the grids' cells it went through among them,
// or -1 when 200 presses do not get there.
int Drukken(QWidget* doel, bool terug, int& inRaster) {
  inRaster = 0;
  for (int i = 0; i <= 200; ++i) {
    QWidget* f = QApplication::focusWidget();
    if (f == doel) return i;
    if (!f) return -1;
    if (qobject_cast<QAbstractItemView*>(f)) ++inRaster;
    QKeyEvent toets(QEvent::KeyPress, terug ? Qt::Key_Backtab : Qt::Key_Tab,
                    terug ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(f, &toets);
  }
  return -1;
}

// The window's own "Annuleren" (a dialog it holds may have one too, hidden).
QPushButton* Annuleren(QWidget& w) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == "Annuleren" && b->isVisible()) return b;
  return nullptr;
}

// From the name, Tab goes through the page in front to "Annuleren" and Shift+Tab back to the
// name, through the lists of points and nodes in one press each and through the particulars'
// cells one by one (cellen of them; not counted when below 0); pages: every visible one but
// "Notitie", whose memo takes Tab as a character.
void TabDoorElkePagina(TObjectForm& f, int cellen) {
  f.show();
  // Keys reach only the active window, as on a desktop; a window another test left may still be.
  for (int i = 0; i < 100 && QApplication::activeWindow() != &f; ++i) {
    f.activateWindow();
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(QApplication::activeWindow(), &f);
  auto* naam = f.findChild<QLineEdit*>("NaamEdit");
  QPushButton* annuleren = Annuleren(f);
  ASSERT_TRUE(naam && annuleren);
  for (int i = 0; i < f.Paginas()->count(); ++i) {
    if (!f.Paginas()->isTabVisible(i) || f.Paginas()->tabText(i) == "Notitie") continue;
    SCOPED_TRACE(f.Paginas()->tabText(i).toStdString());
    f.Paginas()->setCurrentIndex(i);
    naam->setFocus(Qt::TabFocusReason);
    int heen = 0, terug = 0;
    EXPECT_GT(Drukken(annuleren, false, heen), 0);
    EXPECT_GT(Drukken(naam, true, terug), 0);
    if (cellen >= 0 && f.Paginas()->tabText(i) == "Bijzonderheden") EXPECT_EQ(heen, cellen);
  }
  f.Paginas()->setCurrentIndex(0);
  f.reject();
}

TEST_F(TakVensters, TabLeavesTheListsAndGridsOfEveryPage) {
  TVoorbeeldNet net("lv-example.wnf");
  // The particulars page shown whatever the options say (an earlier test may have freed them).
  const bool eigenOpties = ProgramOptions == nullptr;
  if (eigenOpties) CreateProgramOptions();
  const uint8_t bijzonderheden = ProgramOptions->BijzonderhedenInFormulieren;
  ProgramOptions->BijzonderhedenInFormulieren = 2;
  TKabel* c = net.Eerste<TKabel>(tkKabel);
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 3; ++i) c->Kabeldelen.at(0)->GeoSerie.push_back(new TGeoPunt{155000.0 + i, 463000.0});
  c->Bijzonderheden.Add("EAN=1");
  c->Bijzonderheden.Add("Jaar=2020");
  {
    TKabelForm f;
    f.Vul(*c, static_cast<TTakPresentatie*>(c->Presentaties.at(0)), *net.n, true);
    TabDoorElkePagina(f, 6);  // two particulars and the empty row for a new one, two cells each
  }
  TAansluiting* a = nullptr;
  for (TKnooppunt* k : net.n->KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (!a && GetElementKindCode(e) == ekAansluiting) a = static_cast<TAansluiting*>(e);
  ASSERT_NE(a, nullptr);
  for (int i = 0; i < 2; ++i) a->GeoSerie.push_back(new TGeoPunt{155000.0 + i, 463000.0});
  {
    TAansluitingForm f;
    f.Vul(*a, static_cast<TElementPresentatie*>(a->Presentaties.at(0)), *net.n, true, false);
    TabDoorElkePagina(f, -1);
  }
  ProgramOptions->BijzonderhedenInFormulieren = bijzonderheden;
  if (eigenOpties) FreeProgramOptions();
}

TEST_F(TakVensters, TransformerAndMediumVoltageCableOfTheExamples) {
  TVoorbeeldNet lv("lv-example.wnf");
  TTrafo* t = lv.Eerste<TTrafo>(tkTrafo);
  ASSERT_NE(t, nullptr);
  TTrafoForm tf;
  tf.Logica().Setup(*t, static_cast<TTakPresentatie*>(t->Presentaties.at(0)), *lv.n, true);
  tf.Logica().FormShow();
  tf.Koppelingen().Toon();
  EXPECT_FALSE(tf.Logica().Tappen.Lijst.Items.empty());
  ElkePagina(tf, "trafo", QSize(760, 600));
  TVoorbeeldNet mv("mv-example.wnf");
  TKabel* c = nullptr;
  for (TTak* b : mv.n->TakLijst)
    if (GetBranchKindCode(b) == tkKabel && static_cast<TKabel*>(b)->FirstKnoop->Unom >= 1) c = static_cast<TKabel*>(b);
  ASSERT_NE(c, nullptr);
  TMSKabelForm mf;
  mf.Vul(*c, static_cast<TTakPresentatie*>(c->Presentaties.at(0)), *mv.n, true);
  EXPECT_EQ(mf.findChild<QLineEdit*>("NaamEdit")->text().toStdString(), c->Naam);
  EXPECT_EQ(mf.findChild<QComboBox*>("KabelTypeComboBox")->currentText().toStdString(),
            c->Kabeldelen.at(0)->Kabeltype->Naam);
  EXPECT_EQ(mf.Paginas()->tabText(0), "Schakeling");
  ElkePagina(mf, "mskabel", QSize(640, 520));
}

}  // namespace
}  // namespace takdialogen_gui_test
}  // namespace wexa
