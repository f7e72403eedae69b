// The edit grid in the program: the selection of the low-voltage example shown as tables,
// a cell editor per value kind, a paste and a sort, OK writing back, one undo taking it back.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include "core/editing/selecteren.h"
#include "core/fileformat/saveW715.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "gui/editors/feditgrid.h"
#include "gui/network/programmaopzet.h"
#include "gui/schermafdruk.h"

namespace wexa {
namespace {

int Kolom(const TEditGridModel& m, int nummer) {
  for (size_t k = 0; k < m.Blad().Kolommen.size(); ++k)
    if (m.Blad().Kolommen[k] && m.Blad().Kolommen[k]->Roepnummer == nummer) return static_cast<int>(k);
  return -1;
}

TEST(EditGridGui, TheSelectionOfTheExampleIsEditedAsTablesAndUndoneInOneStep) {
  programmaopzet::MetVoorbeeldInProgramma("editgrid_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    v.SelectedChanged(true, false);
    f.Ververs();
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    ASSERT_TRUE(f.Actie("EditIndividueelAction")->isEnabled());
    TKnooppunt* eerste = nullptr;
    TEditGridForm::Uitvoerder() = [&](TEditGridForm& d) {
      QTabWidget* tabs = d.PageControl1();
      EXPECT_TRUE(tabs->isTabVisible(0));  // nodes
      EXPECT_TRUE(tabs->isTabVisible(1));  // cables
      EXPECT_FALSE(tabs->isTabVisible(2));  // no connections in the example
      tabs->setCurrentIndex(0);
      TEditGridModel* m = d.Model(0);
      EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Unom [V]");
      EXPECT_FALSE(m->flags(m->index(0, 0)).testFlag(Qt::ItemIsEditable));
      eerste = static_cast<TKnooppunt*>(m->Blad().Rijen.front().Object);

      // The editors: a number takes only number characters, a switch a list of its words.
      QTableView* kabels = d.Grid(1);
      const QModelIndex schakelaar = d.Model(1)->index(0, Kolom(*d.Model(1), 106));
      QWidget* editor = kabels->itemDelegate()->createEditor(kabels->viewport(), {}, schakelaar);
      auto* lijst = qobject_cast<QComboBox*>(editor);
      EXPECT_TRUE(lijst && lijst->count() == 3);
      delete editor;
      const QModelIndex g = m->index(0, Kolom(*m, 112));
      editor = d.Grid(0)->itemDelegate()->createEditor(d.Grid(0)->viewport(), {}, g);
      auto* getal = qobject_cast<QLineEdit*>(editor);
      QString tekst = "1x5";
      int pos = 0;
      EXPECT_TRUE(getal && getal->validator()->validate(tekst, pos) == QValidator::Invalid);
      delete editor;

      // One name pasted over the selected names of the first two nodes.
      const int naam = Kolom(*m, 102);
      d.Grid(0)->selectionModel()->select(QItemSelection(m->index(0, naam), m->index(1, naam)),
                                          QItemSelectionModel::ClearAndSelect);
      QGuiApplication::clipboard()->setText("Hernoemd");
      d.Plakken();
      EXPECT_EQ(m->data(m->index(1, naam), Qt::DisplayRole).toString(), "Hernoemd");
      EXPECT_TRUE(d.SorterenMogelijk());
      wexa::schermafdruk::Schermafdruk(d, "bewerkgrid", QSize(976, 650));
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    f.Actie("EditIndividueelAction")->trigger();
    TEditGridForm::Uitvoerder() = nullptr;
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->Naam, "Hernoemd");
    EXPECT_TRUE(eerste->Selected);
    ASSERT_FALSE(v.UndoSessions.empty());
    EXPECT_EQ(v.UndoSessions.front()->LaatsteActie, "Bewerken individueel");
    EXPECT_EQ(v.UndoSessions.front()->UndoObjects.size(), 2u);
    f.Actie("EditUndo")->trigger();
    EXPECT_NE(eerste->Naam, "Hernoemd");
    // The saved text holds the selection marks; the undo restores them too.
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    v.Modified = false;  // no close question
    f.close();
  });
}

}  // namespace
}  // namespace wexa
