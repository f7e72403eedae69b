// The collective dialogs in the program: opened from the ribbon on the example's selection,
// a property ticked and typed in its control, OK writing it into every target, one undo
// taking it back; each dialog pictured as the user sees it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTabWidget>

#include <filesystem>

#include "core/editing/selecteren.h"
#include "core/fileformat/saveW715.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "gui/editors/collectief.h"
#include "gui/network/programmaopzet.h"
#include "gui/numericedit.h"
#include "gui/schermafdruk.h"

namespace wexa {
namespace {

TEST(CollectiefGui, TheNodeDialogSetsTheSimultaneityOfTheSelectedNodes) {
  programmaopzet::MetVoorbeeldInProgramma("collectief_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    v.SelectedChanged(true, false);
    f.Ververs();
    const std::string voor = BuildNetworkTextW7_15(v.Net());
    ASSERT_TRUE(f.Actie("EditCollectiefKnooppuntAction")->isEnabled());
    TCollectiefForm::Uitvoerder() = [](TCollectiefForm& d) {
      QCheckBox* vinkje = d.Vinkje("KnooppuntG");
      auto* g = qobject_cast<TDoubleEdit*>(d.Besturing("KnooppuntG"));
      EXPECT_TRUE(vinkje && g);
      if (!vinkje || !g) return false;
      EXPECT_FALSE(g->isEnabled());
      vinkje->setChecked(true);
      EXPECT_TRUE(g->isEnabled());
      g->setText("0,8");
      g->setModified(true);
      schermafdruk::Schermafdruk(d, "collectief_knooppunt");
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    f.Actie("EditCollectiefKnooppuntAction")->trigger();
    TCollectiefForm::Uitvoerder() = nullptr;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      if (HasNodePresentationVisibleOnSheet(k, v.ActiveSheet)) {
        EXPECT_EQ(k->G, 0.8) << k->Naam;
      }
    ASSERT_FALSE(v.UndoSessions.empty());
    EXPECT_EQ(v.UndoSessions.front()->LaatsteActie, "Bewerken knooppunten collectief");
    f.Actie("EditUndo")->trigger();
    SelectAllOnSheet(*v.Netwerk(), v.ActiveSheet);
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    v.Modified = false;
    f.close();
  });
}

}  // namespace
}  // namespace wexa
