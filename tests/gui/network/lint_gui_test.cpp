// The main window's ribbon on a screen of 1280 px: after a load flow every command of the
// Start and Berekenen tabs can be reached without scrolling, on a button in sight or in the
// menu of a group folded for want of room; the results sit among the first groups.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "core/windows/main/actiecatalogus.h"
#include "core/windows/main/ribboncommandos.h"
#include "gui/main/fkardon.h"
#include "gui/network/fnetwerk.h"
#include "gui/ribbon/objecticonen.h"
#include "gui/ribbon/ribbon.h"
#include "platform/uifake.h"
#include "programmaopzet.h"
#include "testmappen.h"

namespace wexa {
namespace lint_gui_test {
namespace {

namespace fs = std::filesystem;

// Whether the menu, or one of its submenus, holds an entry that fits.
bool InMenu(const QMenu* m, const std::function<bool(const QAction*)>& past) {
  for (const QAction* a : m->actions())
    if (past(a) || (a->menu() && InMenu(a->menu(), past))) return true;
  return false;
}

// Whether any menu offers the command: its action (when it has one) is shown.
bool Aangeboden(const TKardonForm& f, int32_t id) {
  const TRibbonCommando* c = ZoekRibbonCommando(id);
  return c->Soort != TRibbonCommandoSoort::Actie || f.Actie(c->Doel)->isVisible();
}

// A button a person sees: shown, and its right edge inside the ribbon.
bool InZicht(const QToolButton* b, const TRibbon& r) {
  return b->isVisible() && b->mapTo(&r, QPoint(b->width() - 1, 0)).x() < r.width();
}

void Bewaar(const QImage& img, const std::string& naam) {
  const fs::path png = test::Schermafdrukken() / (naam + ".png");
  fs::create_directories(png.parent_path());
  EXPECT_TRUE(img.save(QString::fromStdString(png.string())));
}

TEST(Lint, EveryCommandOfStartAndBerekenenIsReachableAt1280Pixels) {
  programmaopzet::MetVoorbeeldInProgramma("lint_1280", [](TKardonForm& f, TNetwerkForm& form) {
    f.resize(1280, 800);
    form.Venster().MLF9Berekening(true);
    f.Ververs();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.Actie("ResultatenOverzichtAction")->isEnabled());
    TRibbon& r = *f.Ribbon();
    EXPECT_EQ(r.width(), 1280);
    for (const TRibbonTab& tab : RibbonIndeling().Tabs) {
      if (tab.LabelID != 2 && tab.LabelID != 4) continue;  // Start and Berekenen
      const std::string tabNaam(ZoekRibbonCommando(tab.LabelID)->Caption);
      SCOPED_TRACE(tabNaam);
      r.TabBalk()->setCurrentIndex(r.TabIndex(tab.LabelID));
      QCoreApplication::processEvents();
      auto* schuif = qobject_cast<QScrollArea*>(r.Paginas()->currentWidget());
      ASSERT_NE(schuif, nullptr);
      EXPECT_FALSE(schuif->horizontalScrollBar()->isVisible());
      int ingeklapt = 0;
      for (const TRibbonGroep& g : tab.Groepen) {
        QToolButton* groep = r.IngeklapteGroep(g.LabelID);
        if (groep) {
          ++ingeklapt;
          EXPECT_TRUE(InZicht(groep, r)) << g.LabelID;
          EXPECT_EQ(groep->text().toStdString(), ZoekRibbonCommando(g.LabelID)->Caption);
          emit groep->menu()->aboutToShow();
        }
        for (const TRibbonKnop& k : g.Knoppen) {
          QToolButton* b = r.Knop(k.ID);
          ASSERT_NE(b, nullptr) << k.ID;
          // A command its action hides is offered by no menu, nor is what hangs under it; nor
          // is a drop-down that holds nothing to show.
          if (!Aangeboden(f, k.ID)) continue;
          std::vector<int32_t> ids;
          for (int32_t sub : k.Menu)
            if (sub != 0 && Aangeboden(f, sub)) ids.push_back(sub);
          if (!k.Menu.empty() && ids.empty() && b->popupMode() == QToolButton::InstantPopup) continue;
          ids.insert(ids.begin(), k.ID);
          for (int32_t id : ids) {
            // The command's action; for a button that only opens its menu, that menu; for a
            // button of the ribbon's own, an entry of its caption.
            const bool alleenMenu = b->menu() && b->popupMode() == QToolButton::InstantPopup;
            const QAction* actie = id == k.ID && !alleenMenu ? b->defaultAction() : nullptr;
            if (id != k.ID)
              for (QAction* a : f.actions())
                if (ZoekRibbonCommando(id)->Soort == TRibbonCommandoSoort::Actie &&
                    a->objectName().toStdString() == ZoekRibbonCommando(id)->Doel)
                  actie = a;
            if (id != k.ID && !actie) continue;  // a gallery inside the menu: its menu is checked with it
            const auto past = [&](const QAction* a) {
              if (actie) return a == actie;
              if (alleenMenu) return a->menu() == b->menu();
              return a->text() == b->text();
            };
            const bool zichtbaar = InZicht(b, r) && (id == k.ID || InMenu(b->menu(), past));
            const bool gevouwen = groep && InMenu(groep->menu(), past);
            EXPECT_TRUE(zichtbaar || gevouwen) << "command " << id << " (" << b->text().toStdString() << ")";
          }
        }
      }
      // The results are in sight, not folded away, once there are results.
      if (tab.LabelID == 4) {
        EXPECT_EQ(r.IngeklapteGroep(23), nullptr);
        for (int32_t id : {229, 230, 231, 234}) EXPECT_TRUE(InZicht(r.Knop(id), r)) << id;
        for (int32_t id : {229, 234}) EXPECT_TRUE(r.Knop(id)->isEnabled()) << id;
      }
      // Group captions whole, not cut.
      for (QLabel* l : r.Paginas()->currentWidget()->findChildren<QLabel*>())
        if (l->isVisible()) {
          EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()) - 1) << l->text().toStdString();
        }
      Bewaar(f.grab().toImage(), "lint_1280_" + tabNaam);
      if (ingeklapt > 0) {
        // The menu of the first folded group, as it opens under its button.
        for (const TRibbonGroep& g : tab.Groepen)
          if (QToolButton* groep = r.IngeklapteGroep(g.LabelID)) {
            QMenu* m = groep->menu();
            m->popup(groep->mapToGlobal(QPoint(0, groep->height())));
            QCoreApplication::processEvents();
            Bewaar(m->grab().toImage(), "lint_1280_" + tabNaam + "_gevouwen");
            m->close();
            break;
          }
      }
    }
    // The quick run takes the caption of each calculation, and every button of the tab stays
    // where it was: the hand finds Loadflow where it found it before.
    r.TabBalk()->setCurrentIndex(r.TabIndex(4));
    QCoreApplication::processEvents();
    auto plekken = [&] {
      std::vector<int> x;
      for (QToolButton* b : r.Paginas()->currentWidget()->findChildren<QToolButton*>())
        if (b->isVisible()) x.push_back(b->mapTo(&r, QPoint(0, 0)).x());
      return x;
    };
    const std::vector<int> voor = plekken();
    TScriptedUserInterface ui;  // the runs' messages answered by nobody
    ui.Strict = false;
    TUserInterfaceScope scope(ui);
    for (const std::function<void()>& run : std::vector<std::function<void()>>{
             [&] { form.Venster().MWexaBerekening(true); }, [&] { form.Venster().MFlikkerBerekening(); },
             [&] { form.Venster().MLF9Berekening(true); }}) {
      run();
      f.Ververs();
      QCoreApplication::processEvents();
      SCOPED_TRACE(r.Knop(215)->text().toStdString());
      EXPECT_EQ(plekken(), voor);
      EXPECT_GE(r.Knop(215)->width(), r.Knop(215)->sizeHint().width());
    }
    EXPECT_EQ(r.IngeklapteGroep(420), nullptr);  // Loadflow one click away
    form.Venster().Modified = false;
    f.close();
  });
}

// The pixels of an icon at a size that are not transparent.
int Getekend(const QIcon& icoon, int maat) {
  const QImage img = icoon.pixmap(maat).toImage().convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 40 ? 1 : 0;
  return n;
}

// The commands that place an object wear the object as the sheet draws it, the calculations,
// results, views, edits and file commands an icon of our own; none of them the letter badge any
// more.
TEST(Lint, PlacingCalculatingAndViewCommandsWearRealIcons) {
  programmaopzet::ZorgVoorApplicatie();
  programmaopzet::MaakProgrammaMap("lint_iconen");
  programmaopzet::DraaiProgramma([](TKardonForm& f) {
    const char* plaatsend[] = {"NieuwKnooppuntAction",   "NieuwKabelAction",          "NieuwLinkAction",
                               "NieuwTrafoAction",       "NieuwAansluitingAction",    "NieuwBelastingAction",
                               "NieuwNetvoedingAction",  "NieuwSmeltveiligheidAction", "NieuwLastschakelaarAction",
                               "NieuwKaderAction",       "NieuwTekstAction"};
    // Those, every other command that places an object, then the commands with icons of our own.
    std::vector<std::pair<std::string, bool>> namen;
    for (const char* n : plaatsend) namen.emplace_back(n, true);
    for (const TActieBeschrijving& b : ActieCatalogus())
      if (std::find(namen.begin(), namen.end(), std::pair<std::string, bool>(b.Naam, true)) == namen.end() &&
          !ObjectIcoon(b.Naam).isNull())
        namen.emplace_back(b.Naam, true);
    for (const TActieBeschrijving& b : ActieCatalogus())
      if (!EigenIcoonNaam(b.Naam).empty()) namen.emplace_back(b.Naam, false);
    // A sheet of every icon at both sizes, three times enlarged, to look at.
    QImage blad(8 * 3 * 52, static_cast<int>((namen.size() + 7) / 8) * 3 * 34, QImage::Format_ARGB32);
    blad.fill(Qt::white);
    QPainter g(&blad);
    for (size_t i = 0; i < namen.size(); ++i) {
      const auto& [naam, object] = namen[i];
      SCOPED_TRACE(naam);
      const TActieBeschrijving& b = ActieCatalogus()[static_cast<size_t>(ActieIndexVan(naam))];
      const QIcon icoon = f.Actie(naam)->icon();
      const QIcon verwacht = object ? ObjectIcoon(naam) : EigenIcoon(naam);
      ASSERT_FALSE(verwacht.isNull());
      const QImage badge = RibbonIcoon(QString::fromStdString(std::string(b.Caption)), static_cast<int>(b.Categorie))
                               .pixmap(32)
                               .toImage();
      for (int maat : {16, 32}) {
        EXPECT_EQ(icoon.pixmap(maat).toImage(), verwacht.pixmap(maat).toImage()) << maat;
        EXPECT_EQ(icoon.pixmap(maat).size(), QSize(maat, maat));
        // Something drawn, and not a filled square.
        EXPECT_GT(Getekend(icoon, maat), maat / 2) << maat;
        EXPECT_LT(Getekend(icoon, maat), maat * maat * 3 / 4) << maat;
      }
      EXPECT_NE(icoon.pixmap(32).toImage(), badge);
      const int x = static_cast<int>(i % 8) * 3 * 52, y = static_cast<int>(i / 8) * 3 * 34;
      g.drawImage(QRect(x + 3, y + 3 * 8, 48, 48), icoon.pixmap(16).toImage());
      g.drawImage(QRect(x + 3 * 18, y + 3, 96, 96), icoon.pixmap(32).toImage());
    }
    g.end();
    Bewaar(blad, "lint_iconen");
    // The ribbon's own buttons of the views and of the looks of the selection.
    for (int32_t id : {265, 266, 267, 269, 270, 271, 272, 273, 274, 66, 67, 68}) {
      QToolButton* k = f.Ribbon()->Knop(id);
      ASSERT_NE(k, nullptr) << id;
      EXPECT_EQ(k->icon().pixmap(32).toImage(), EigenIcoon(ZoekRibbonCommando(id)->Doel).pixmap(32).toImage()) << id;
    }
    f.resize(1280, 800);
    for (int32_t tab : {2, 3, 4, 5}) {
      f.Ribbon()->TabBalk()->setCurrentIndex(f.Ribbon()->TabIndex(tab));
      QCoreApplication::processEvents();
      Bewaar(f.grab(QRect(0, 0, 1280, 150)).toImage(), "lint_iconen_" + std::string(ZoekRibbonCommando(tab)->Caption));
    }
    f.close();
  });
}

// The letter badge a command would wear for want of an icon: its caption's first letters on
// its category's colour.
bool IsBadge(const QIcon& icoon, const QString& caption, int categorie) {
  return icoon.pixmap(32).toImage() == RibbonIcoon(caption, categorie).pixmap(32).toImage();
}

// Whether an entry of a menu or a bar wears the badge of its action.
bool ActieMetBadge(const QAction* a) {
  const int i = ActieIndex(a->objectName().toStdString());
  if (i < 0) return false;
  const TActieBeschrijving& b = ActieCatalogus()[static_cast<size_t>(i)];
  return IsBadge(a->icon(), QString::fromStdString(std::string(b.Caption)), static_cast<int>(b.Categorie));
}

// The shown entries of the menu and its submenus that wear a badge, by their captions.
void BadgesIn(QMenu* m, const std::string& pad, std::set<std::string>& badges) {
  emit m->aboutToShow();
  for (QAction* a : m->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    if (a->menu()) BadgesIn(a->menu(), pad + "/" + a->text().toStdString(), badges);
    else if (ActieMetBadge(a)) badges.insert(pad + "/" + a->text().toStdString());
  }
}

// No command of a tab, of its drop-downs and folded groups, of the quick-access bar or of the
// file menu wears a letter badge: each button has an icon that says what it does, and an entry
// of a drop-down's menu an icon or its text alone. The tabs at 1280 px
// (groups folded) and 1920 px (all open) and the file menu are kept to look at.
TEST(Lint, NoCommandOfTheRibbonOrTheFileMenuWearsALetterBadge) {
  programmaopzet::MetVoorbeeldInProgramma("lint_badges", [](TKardonForm& f, TNetwerkForm& form) {
    TRibbon& r = *f.Ribbon();
    std::set<std::string> badges;
    for (int breedte : {1280, 1920}) {
      f.resize(breedte, 800);
      QCoreApplication::processEvents();
      EXPECT_EQ(r.width(), breedte);
      for (const TRibbonTab& tab : RibbonIndeling().Tabs) {
        if (r.TabIndex(tab.LabelID) < 0) continue;
        const std::string tabNaam(ZoekRibbonCommando(tab.LabelID)->Caption);
        r.TabBalk()->setCurrentIndex(r.TabIndex(tab.LabelID));
        QCoreApplication::processEvents();
        for (const TRibbonGroep& g : tab.Groepen) {
          if (QToolButton* groep = r.IngeklapteGroep(g.LabelID); groep && groep->isVisible()) {
            BadgesIn(groep->menu(), tabNaam + "/" + groep->text().toStdString(), badges);
            // One entry per command: a drop-down whose menu shows nothing is no second entry.
            std::set<QString> teksten;
            for (const QAction* a : groep->menu()->actions())
              if (!a->isSeparator() && a->isVisible())
                EXPECT_TRUE(teksten.insert(a->text()).second) << tabNaam << "/" << a->text().toStdString();
            groep->menu()->popup(groep->mapToGlobal(QPoint(0, groep->height())));
            QCoreApplication::processEvents();
            Bewaar(groep->menu()->grab().toImage(), "lint_badges_" + tabNaam + "_" + groep->text().toStdString());
            groep->menu()->close();
          }
          for (const TRibbonKnop& k : g.Knoppen) {
            QToolButton* b = r.Knop(k.ID);
            if (!b || !b->isVisibleTo(b->parentWidget())) continue;
            const TRibbonCommando* c = ZoekRibbonCommando(k.ID);
            const std::string naam = tabNaam + "/" + b->text().toStdString();
            if (b->defaultAction() ? ActieMetBadge(b->defaultAction())
                                   : IsBadge(b->icon(), QString::fromStdString(std::string(c->Caption)),
                                             static_cast<int>(TActieCategorie::Beeld)))
              badges.insert(naam);
            if (b->icon().isNull()) badges.insert(naam + " (no icon)");
            if (b->menu()) BadgesIn(b->menu(), naam, badges);
          }
        }
        Bewaar(f.grab(QRect(0, 0, breedte, 150)).toImage(), "lint_badges_" + tabNaam + "_" + std::to_string(breedte));
      }
    }
    for (QAction* a : r.SnelToegang()->actions())
      if (a->isVisible() && ActieMetBadge(a)) badges.insert("Snel/" + a->objectName().toStdString());
    BadgesIn(r.ApplicatieMenu(), "Bestand", badges);
    std::string lijst;
    for (const std::string& b : badges) lijst += "\n  " + b;
    EXPECT_EQ(lijst, "");
    QMenu* m = r.ApplicatieMenu();
    m->popup(QPoint(0, 30));
    QCoreApplication::processEvents();
    Bewaar(m->grab().toImage(), "lint_badges_Bestand");
    m->close();
    form.Venster().Modified = false;
    f.close();
  });
}

}  // namespace
}  // namespace lint_gui_test
}  // namespace wexa
