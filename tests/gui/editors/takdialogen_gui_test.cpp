// The node and branch dialog windows on the bundled examples: what they show, their pictures
// under the build folder, and that OK on an untouched window leaves the object as it was.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include "editorsgui.h"
#include "gui/editors/fkabel.h"
#include "gui/editors/fknoop.h"
#include "gui/editors/flink.h"
#include "gui/editors/fmskabel.h"
#include "gui/editors/fsmoorspoel.h"
#include "gui/editors/fbijzondertrafo.h"
#include "gui/editors/ftrafo.h"
#include "gui/numericedit.h"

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
