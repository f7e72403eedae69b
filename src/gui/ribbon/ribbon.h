// The ribbon of the main window: a layer of our own over the main window's QActions. Tabs
// with groups of large and small buttons and drop-down buttons, galleries and toggles, the
// application menu with the recent networks and their pins, a quick-access bar, contextual
// tabs that come and go, tabs that belong to application modes, and a collapsed state. It is
// built from the ribbon command table and layout, and shows the ribbon part of an action-state
// set; the actions themselves carry their own enabled, visible and checked switches.
#pragma once

#include <string_view>

#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/windows/main/actiestaat.h"
#include "core/windows/main/ribboncommandos.h"

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;

namespace wexa {

// What a ribbon is built from: its command table and layout, and the window's actions.
struct TRibbonBron {
  const TRibbonIndeling* Indeling = nullptr;
  std::function<const TRibbonCommando*(int32_t id)> Zoek;
  // The action of a command bound to one (nullptr when it has none).
  std::function<QAction*(const TRibbonCommando& c)> Actie;
  // An action whose button only opens its menu.
  std::function<bool(const TRibbonCommando& c)> AlleenMenu;
  std::function<std::vector<int32_t>(int32_t tabLabelID)> Modi;
  // The captions a button may take besides its present one (the quick run's, after each kind
  // of calculation): it keeps the width of the widest, so the buttons after it stay in place.
  std::function<std::vector<QString>(int32_t id)> Captions;
  int32_t StartTab = 2;  // the tab shown first and when the shown one goes
  // A tab wider than the window first drops the captions of its small buttons, group by
  // group from the right (their tooltips keep them), before it scrolls.
  bool Verkleinbaar = false;
  // A tab wider than the window folds whole groups into one drop-down button with the group's
  // caption whose menu holds the group's commands, from the right end.
  bool Inklapbaar = false;
  const char* RecentCaption = "Onlangs geopende netwerken";
};

class TRibbon : public QWidget {
  Q_OBJECT

 public:
  // acties: the main window's actions, one per entry of the action catalogue.
  TRibbon(const std::vector<QAction*>& acties, QWidget* parent = nullptr);
  TRibbon(TRibbonBron bron, QWidget* parent = nullptr);
  // Fills the recent list of the application menu (label, description, pinned).
  void ZetRecent(const std::vector<TGalerijItem>& items);
  // Large buttons as wide as their captions (after the actions' captions changed).
  void KnopBreedtes();

  // Shows the galleries, toggles, contextual tabs, application modes and recent list of the set.
  void Toepassen(const TActieStaatSet& staat);
  void SetCollapsed(bool collapsed);
  bool Collapsed() const { return collapsed_; }
  // The translated captions of tabs, groups and own commands (after a language change).
  void VertaalCaptions();

  // The button of a command ID on its tab (nullptr when it has none), the tab of a label ID.
  QToolButton* Knop(int32_t id) const;
  int TabIndex(int32_t labelId) const;
  QTabBar* TabBalk() const { return tabs_; }
  QStackedWidget* Paginas() const { return paginas_; }
  QMenu* ApplicatieMenu() const { return appMenu_; }
  QToolBar* SnelToegang() const { return qat_; }
  // The menu of a gallery or list element (items in order).
  QMenu* ElementMenu(TRibbonElement e) const;
  // The drop-down button of a group folded for want of room (nullptr while the group is open).
  QToolButton* IngeklapteGroep(int32_t groepLabelId) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 signals:
  void GalerijGekozen(wexa::TRibbonElement element, int index);
  void ToggleGewijzigd(wexa::TRibbonElement element, bool aan);
  void RecentGekozen(int index);
  void RecentPin(int index, bool vastgezet);

 private:
  // A group of a tab: its open frame and the drop-down button that stands for it when folded.
  struct TGroep {
    int32_t LabelID;
    QWidget* Open;
    QWidget* Ingeklapt;
    QToolButton* InklapKnop;
    std::vector<QToolButton*> Knoppen;
  };
  struct TTabPagina {
    int32_t LabelID;
    std::optional<TContextTab> Context;
    QWidget* Pagina;
    std::vector<int32_t> Modi;
    std::vector<std::vector<QToolButton*>> KleineKnoppen;  // per group, left to right
    std::vector<TGroep> Groepen;                           // left to right
    std::vector<int32_t> Vouwvolgorde;                     // the groups that fold first, in order
  };
  QToolButton* MaakKnop(int32_t id, bool groot, const std::vector<int32_t>& menu, QWidget* ouder);
  QMenu* MaakElementMenu(TRibbonElement e, QWidget* ouder);
  void VulElementMenu(TRibbonElement e, const TRibbonElementStaat& s);
  void VulRecent(const std::vector<TGalerijItem>& items);
  TGroep MaakInklapbareGroep(int32_t labelId, QWidget* open, std::vector<QToolButton*> knoppen, QWidget* pagina);
  void ToonTabs();
  void Verklein();
  // The menus follow their entries: a drop-down arrow only over a menu with an entry to show,
  // and a folded group's button enabled only when its menu offers something to do.
  void VolgMenus();
  QAction* Actie(int32_t id) const;
  const TRibbonCommando* Zoek(int32_t id) const { return bron_.Zoek(id); }

  TRibbonBron bron_;
  QTabBar* tabs_;
  QStackedWidget* paginas_;
  QToolBar* qat_;
  QToolButton* appKnop_;
  QMenu* appMenu_;
  QMenu* recentMenu_;
  QToolButton* inklapKnop_;
  std::vector<TTabPagina> tabPaginas_;
  std::map<int32_t, QToolButton*> knoppen_;
  std::map<QToolButton*, QMenu*> knopMenus_;  // the layout's menu of each button that has one
  std::map<int32_t, QLabel*> groepLabels_;
  std::map<TRibbonElement, std::vector<QMenu*>> elementMenus_;
  std::map<TRibbonElement, std::vector<QToolButton*>> elementKnoppen_;
  std::vector<TGalerijItem> recent_;
  std::vector<int32_t> modi_{0};
  std::array<TTabBeschikbaarheid, 3> context_{};
  std::vector<int> laatsteMaten_;  // the room and button widths the groups were last folded for
  bool collapsed_ = false;
  bool vullen_ = false;
};

// A simple icon of our own: a rounded square in the colour of the command's category with the
// first letters of its caption.
QIcon RibbonIcoon(const QString& caption, int categorie);

// The standard icon name (of the desktop's icon naming) of an action of the catalogue; empty
// where no standard icon fits it.
std::string_view StandaardIcoonNaam(std::string_view actie);

// The name of our own icon (in the resources) of a command that places no object on the sheet,
// by its action name or, for the ribbon's own buttons, its command field; empty where there is
// none.
std::string_view EigenIcoonNaam(std::string_view naam);
// That icon at 16 and 32 px; null where there is none.
QIcon EigenIcoon(std::string_view naam);
// The program's own icon, which its windows wear.
QIcon ProgrammaIcoon();

// The icon of an action: the desktop theme's icon of its standard name; for a command that
// places an object, the object as the sheet draws it; else our own icon where we drew one; else
// our badge. An entry of a menu alone goes without the badge (badge false): a menu's text says
// what it does, and a row of letter squares says nothing.
QIcon ActieIcoon(std::string_view actie, const QString& caption, int categorie, bool badge = true);

}  // namespace wexa
