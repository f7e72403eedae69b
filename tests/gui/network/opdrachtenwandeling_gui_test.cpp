// Every command the main window offers on its ribbon, its quick-access bar and its menus, once
// with no network and once with the low-voltage example open: a command that is on does
// something a person can see (a window or dialog, a question or message, a changed network or
// view), and a menu or drop-down that is on offers something to choose.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QDesktopServices>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/windows/main/actiestaat.h"
#include "core/windows/main/ribboncommandos.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/network/fnetwerk.h"
#include "gui/ribbon/ribbon.h"
#include "platform/uifake.h"
#include "programmaopzet.h"

namespace wexa {
namespace opdrachtenwandeling_gui_test {
namespace {

namespace fs = std::filesystem;

// Every window other than the main window that shows is noted and closed again at once: a
// dialog cancelled, any other window closed, so each command's window is seen and gone before
// the next command.
class TVensterSluiter : public QObject {
 public:
  explicit TVensterSluiter(QWidget* hoofd) : hoofd_(hoofd) { qApp->installEventFilter(this); }
  ~TVensterSluiter() override { qApp->removeEventFilter(this); }
  size_t Getoond = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    const Qt::WindowType soort = w->windowType();
    if (!w->isWindow() || w == hoofd_ || soort == Qt::Popup || soort == Qt::ToolTip) return false;
    ++Getoond;
    QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
      if (!p) return;
      if (auto* d = qobject_cast<QDialog*>(p.data())) {
        d->reject();
        if (d->isVisible()) d->done(QDialog::Rejected);
      } else {
        p->close();
      }
    });
    return false;
  }

 private:
  QWidget* hoofd_;
};

// A command as the walk finds it again each time: the ribbon fills its galleries anew at every
// refresh, so an entry is looked up by its place, not kept.
struct TOpdracht {
  std::string Naam;
  std::function<QAction*()> Actie;            // the entry of a menu, bar or button
  std::function<QAbstractButton*()> Knop;     // a button with no action of its own
  std::function<bool()> Bereikbaar;           // its button and menus are on
};

// An entry that is only a choice of one already made: choosing it again rightly changes nothing.
bool AlGekozen(const QAction* a) {
  if (!a->isCheckable() || !a->isChecked()) return false;
  if (a->actionGroup() && a->actionGroup()->isExclusive()) return true;
  const QString n = a->objectName();
  return n.endsWith("ViewAction") || n.startsWith("GoToChildAction");
}

// Whether the menu offers an entry (or a submenu offering one) that is shown and on.
bool Bruikbaar(QMenu* m) {
  emit m->aboutToShow();
  for (QAction* a : m->actions()) {
    if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
    if (!a->menu() || Bruikbaar(a->menu())) return true;
  }
  return false;
}

// The entries of the menu and its submenus, each found again through the menu.
void VoegMenuToe(const std::string& pad, const std::function<QMenu*()>& menu, const std::function<bool()>& aan,
                 std::set<std::string>& gezien, std::vector<TOpdracht>& lijst) {
  QMenu* m = menu();
  if (!m) return;
  emit m->aboutToShow();
  const QList<QAction*> acties = m->actions();
  for (int i = 0; i < acties.size(); ++i) {
    QAction* a = acties[i];
    if (a->isSeparator()) continue;
    const auto zoek = [menu, i]() -> QAction* {
      QMenu* mm = menu();
      return mm && i < mm->actions().size() ? mm->actions()[i] : nullptr;
    };
    const std::string naam = pad + "/" + (a->objectName().isEmpty() ? a->text().toStdString()
                                                                    : a->objectName().toStdString());
    const auto binnen = [aan, menu] {
      QMenu* mm = menu();
      return aan() && mm && mm->isEnabled();
    };
    if (a->menu()) {
      VoegMenuToe(naam, [zoek] { QAction* s = zoek(); return s ? s->menu() : nullptr; }, binnen, gezien, lijst);
      continue;
    }
    const std::string sleutel = a->objectName().isEmpty() ? naam : a->objectName().toStdString();
    if (gezien.insert(sleutel).second) lijst.push_back({naam, zoek, nullptr, binnen});
  }
}

// Everything the main window offers now: the application menu, the quick-access bar and the
// buttons and menus of every tab shown.
std::vector<TOpdracht> Opdrachten(TKardonForm& f) {
  TRibbon* r = f.Ribbon();
  std::vector<TOpdracht> lijst;
  std::set<std::string> gezien;
  const auto altijd = [] { return true; };
  VoegMenuToe("Bestand", [r] { return r->ApplicatieMenu(); }, altijd, gezien, lijst);
  for (QAction* a : r->SnelToegang()->actions()) {
    if (auto* wa = qobject_cast<QWidgetAction*>(a)) {
      if (auto* k = qobject_cast<QToolButton*>(r->SnelToegang()->widgetForAction(wa)))
        lijst.push_back({"Snel/" + k->text().toStdString(), nullptr, [k] { return k; }, altijd});
    } else if (!a->isSeparator() && gezien.insert(a->objectName().toStdString()).second) {
      lijst.push_back({"Snel/" + a->objectName().toStdString(), [a] { return a; }, nullptr, altijd});
    }
  }
  for (const TRibbonTab& tab : RibbonIndeling().Tabs) {
    if (r->TabIndex(tab.LabelID) < 0) continue;
    const std::string tabNaam(ZoekRibbonCommando(tab.LabelID)->Caption);
    for (const TRibbonGroep& g : tab.Groepen)
      for (const TRibbonKnop& k : g.Knoppen) {
        QToolButton* b = r->Knop(k.ID);
        if (!b) continue;
        const std::string naam = tabNaam + "/" + std::to_string(k.ID) + " " + b->text().toStdString();
        const auto knopAan = [r, id = k.ID] { return r->Knop(id)->isEnabled(); };
        const bool alleenMenu = b->menu() && b->popupMode() == QToolButton::InstantPopup;
        if (QAction* a = b->defaultAction(); a && !alleenMenu) {
          if (gezien.insert(a->objectName().toStdString()).second)
            lijst.push_back({naam, [r, id = k.ID] { return r->Knop(id)->defaultAction(); }, nullptr, knopAan});
        } else if (!alleenMenu && gezien.insert(naam).second) {
          lijst.push_back({naam, nullptr, [r, id = k.ID] { return r->Knop(id); }, knopAan});
        }
        if (b->menu()) VoegMenuToe(naam, [r, id = k.ID] { return r->Knop(id)->menu(); }, knopAan, gezien, lijst);
      }
  }
  return lijst;
}

// What a person can see of the program's doings so far.
struct TSpoor {
  size_t Vensters = 0, Vragen = 0, Meldingen = 0, Voortgang = 0;
  QUrl Adres;
  QImage Beeld;
  TActieStaatSet Staat;  // what the ribbon shows: on or off, ticked, chosen, captions
  std::vector<std::string> Netwerken;
  bool operator==(const TSpoor&) const = default;
};

struct TWandeling {
  TKardonForm& f;
  TScriptedUserInterface& ui;
  TVensterSluiter& sluiter;
  QTextBrowser& browser;  // stands in for the desktop's browser: it keeps the address it is sent
  fs::path bestand;       // the example; empty for the walk with no network

  TSpoor Spoor() {
    f.Ververs();
    QCoreApplication::processEvents();
    TSpoor s{sluiter.Getoond, ui.Asked.size(), ui.Statuses.size(), ui.ProgressTexts.size(), browser.source(),
             f.grab().toImage(), f.Staat(), {}};
    for (QMdiSubWindow* w : f.MdiArea()->subWindowList(QMdiArea::StackingOrder))
      if (auto* form = qobject_cast<TNetwerkForm*>(w->widget())) {
        const TNetwerkVenster& v = form->Venster();
        s.Netwerken.push_back(v.Caption() + (v.Modified ? " *" : "") + " " + std::to_string(v.UndoSessions.size()) +
                              "/" + std::to_string(v.RedoSessions.size()));
      }
    if (!bestand.empty())
      s.Netwerken.push_back(std::to_string(fs::last_write_time(bestand).time_since_epoch().count()));
    return s;
  }

  // Back to the start: the example alone in its maximised window, unchanged, with nothing
  // selected and zoomed in a step (the whole network a view to go back to), or no window.
  // False when it had to put something back.
  bool Herstel() {
    bool anders = false;
    const auto vensters = f.MdiArea()->subWindowList();
    for (QMdiSubWindow* w : vensters)
      if (auto* form = qobject_cast<TNetwerkForm*>(w->widget()))
        anders |= form->Venster().Modified || form->Venster().SomeSelected();
    if (!anders && vensters.size() == (bestand.empty() ? 0 : 1)) {
      if (vensters.isEmpty() || vensters[0]->isMaximized()) return true;
      vensters[0]->showMaximized();
      return false;
    }
    for (QMdiSubWindow* w : vensters) {
      if (auto* form = qobject_cast<TNetwerkForm*>(w->widget())) form->Venster().Modified = false;
      w->close();
    }
    QCoreApplication::processEvents();
    if (!bestand.empty()) {
      EXPECT_NE(f.OpenNetwerk(bestand.string(), 0), nullptr);
      if (f.MdiArea()->subWindowList().isEmpty()) return false;
      f.MdiArea()->subWindowList().at(0)->showMaximized();
      f.Ververs();
      f.Actie("InzoomenAction")->trigger();
    }
    QCoreApplication::processEvents();
    return false;
  }

  // Every command that is on, carried out; the names of those that did nothing to be seen.
  std::vector<std::string> Loop() {
    std::vector<std::string> dood;
    std::optional<TSpoor> vorige;  // what the last command left, when nothing was put back since
    for (const TOpdracht& o : Opdrachten(f)) {
      if (o.Naam.find("FileExit") != std::string::npos) continue;  // ends the walk: last
      QAction* a = nullptr;
      QAbstractButton* k = nullptr;
      const auto aan = [&] {
        a = o.Actie ? o.Actie() : nullptr;
        k = o.Knop ? o.Knop() : nullptr;
        if ((!a && !k) || !o.Bereikbaar()) return false;
        if (a && (!a->isVisible() || !a->isEnabled() || AlGekozen(a))) return false;
        return !k || (k->isEnabled() && !(k->isCheckable() && k->isChecked()));
      };
      if (!aan()) continue;
      const TSpoor voor = vorige ? *vorige : Spoor();
      vorige.reset();
      if (!aan()) continue;  // the refresh made the galleries anew
      if (auto* wa = qobject_cast<QWidgetAction*>(a)) {
        // A recent network: its entry is a button of its own.
        if (auto* p = wa->defaultWidget() ? wa->defaultWidget()->findChild<QPushButton*>() : nullptr) p->click();
      } else if (a) {
        a->trigger();
      } else {
        k->click();
      }
      QCoreApplication::processEvents();
      const TSpoor na = Spoor();
      if (na == voor) dood.push_back(o.Naam);
      if (Herstel()) vorige = na;
    }
    return dood;
  }

  // Every drop-down and folded group that is on offers an entry to choose.
  std::vector<std::string> LegeMenus() {
    std::vector<std::string> leeg;
    TRibbon* r = f.Ribbon();
    for (const TRibbonTab& tab : RibbonIndeling().Tabs) {
      if (r->TabIndex(tab.LabelID) < 0) continue;
      for (const TRibbonGroep& g : tab.Groepen) {
        QToolButton* groep = r->IngeklapteGroep(g.LabelID);
        if (groep && groep->isEnabled() && !Bruikbaar(groep->menu())) leeg.push_back("groep " + std::to_string(g.LabelID));
        for (const TRibbonKnop& k : g.Knoppen) {
          QToolButton* b = r->Knop(k.ID);
          if (!b || !b->menu() || !b->isEnabled()) continue;
          const bool pijl = b->popupMode() != QToolButton::DelayedPopup;
          if (pijl && !Bruikbaar(b->menu())) leeg.push_back(std::to_string(k.ID) + " " + b->text().toStdString());
        }
      }
    }
    for (QAction* a : r->ApplicatieMenu()->actions())
      if (a->menu() && a->isVisible() && a->isEnabled() && !Bruikbaar(a->menu()))
        leeg.push_back(a->text().toStdString());
    return leeg;
  }
};

std::string Lijst(const std::vector<std::string>& namen) {
  std::string s;
  for (const std::string& n : namen) s += "\n  " + n;
  return s;
}

TEST(Opdrachtenwandeling, EveryCommandThatIsOnDoesSomethingAndEveryMenuThatIsOnOffersSomething) {
  programmaopzet::ZorgVoorApplicatie();
  const fs::path map = programmaopzet::MaakProgrammaMap("opdrachtenwandeling");
  // A mail program that fails: sending is reported, not taken for done.
  const fs::path stub = map / "bin" / "xdg-email";
  fs::create_directories(stub.parent_path());
  std::ofstream(stub) << "#!/bin/sh\nexit 3\n";
  fs::permissions(stub, fs::perms::owner_all);
  const std::string pad = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (stub.parent_path().string() + ":" + pad).c_str(), 1);
  QTextBrowser browser;
  for (const char* schema : {"file", "https", "http", "mailto"})
    QDesktopServices::setUrlHandler(schema, &browser, "setSource");
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    f.resize(1000, 700);
    f.OnlineLader = [](const QUrl&, const TOnlineForm::TKlaar&) {};
    TScriptedUserInterface ui;
    ui.Strict = false;  // every question answered by nobody
    TUserInterfaceScope scope(ui);
    TVensterSluiter sluiter(&f);
    TWandeling w{f, ui, sluiter, browser, {}};
    QCoreApplication::processEvents();
    {
      SCOPED_TRACE("no network");
      EXPECT_EQ(Lijst(w.Loop()), "");
      EXPECT_EQ(Lijst(w.LegeMenus()), "");
    }
    {
      SCOPED_TRACE("lv-example");
      w.bestand = map / "lv-example.wnf";
      w.Herstel();
      EXPECT_EQ(Lijst(w.Loop()), "");
      EXPECT_EQ(Lijst(w.LegeMenus()), "");
    }
    for (QMdiSubWindow* s : f.MdiArea()->subWindowList())
      if (auto* form = qobject_cast<TNetwerkForm*>(s->widget())) form->Venster().Modified = false;
    f.Actie("FileExit")->trigger();
    EXPECT_FALSE(f.isVisible());
    if (f.isVisible()) f.close();
  });
  for (const char* schema : {"file", "https", "http", "mailto"}) QDesktopServices::unsetUrlHandler(schema);
  setenv("PATH", pad.c_str(), 1);
}

}  // namespace
}  // namespace opdrachtenwandeling_gui_test
}  // namespace wexa
