// The macro editor opened from the main window's action: it works on the active network,
// and a macro's SHOWNETWORK opens a network window of its own; pictured as a user sees it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <filesystem>

#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "gui/main/fkardon.h"
#include "gui/macro/fmacro.h"
#include "gui/network/fnetwerk.h"
#include "testmappen.h"
#include "programmaopzet.h"

namespace wexa {
namespace macroeditor_gui_test {
namespace {

namespace fs = std::filesystem;

using programmaopzet::ZorgVoorApplicatie;

TEST(MacroEditorVanHoofdvenster, TheActionOpensTheEditorOnTheActiveNetwork) {
  ZorgVoorApplicatie();
  const fs::path map = programmaopzet::MaakProgrammaMap("macroeditor_gui_test");
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    f.resize(1200, 800);
    ASSERT_NE(f.OpenNetwerk((map / "lv-example.wnf").string(), 0), nullptr);
    auto* form = qobject_cast<TNetwerkForm*>(f.MdiArea()->subWindowList().at(0)->widget());
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QAction* actie = f.Actie("MacroEditorAction");
    ASSERT_NE(actie, nullptr);
    EXPECT_TRUE(actie->isEnabled());
    bool open = false;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<TMacroForm*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      ASSERT_EQ(editor, MacroEditorVenster());
      open = true;
      EXPECT_TRUE(editor->Editor().CanRun());
      EXPECT_TRUE(editor->RunAction->isEnabled());
      // A macro that hands a network over opens it in a window of its own.
      editor->AdvMemo1->setPlainText("SHOWNETWORK('Getoond')\n");
      editor->grab().toImage().save(
          QString::fromStdString((test::Schermafdrukken() / "macroeditor.png").string()));
      editor->Run();
      editor->AdvMemo1->document()->setModified(false);  // no save question
      static_cast<QDialog*>(editor)->reject();
    });
    fs::create_directories(test::Schermafdrukken());
    actie->trigger();
    EXPECT_TRUE(open);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.NetwerkVensters().size(), 2u);
    f.TileVertical();
    QCoreApplication::processEvents();
    f.grab().toImage().save(QString::fromStdString(
        (test::Schermafdrukken() / "macroeditor_getoond_netwerk.png").string()));
    // The editor is made once and kept.
    TMacroForm* eerste = MacroEditorVenster();
    QTimer::singleShot(0, [] {
      if (auto* e = qobject_cast<TMacroForm*>(QApplication::activeModalWidget())) static_cast<QDialog*>(e)->reject();
    });
    actie->trigger();
    EXPECT_EQ(MacroEditorVenster(), eerste);
    for (TNetwerkVensterPoort* p : f.NetwerkVensters())
      if (auto* w = dynamic_cast<TNetwerkVenster*>(p)) w->Modified = false;  // no close question
    f.close();
  });
}

}  // namespace
}  // namespace macroeditor_gui_test
}  // namespace wexa
