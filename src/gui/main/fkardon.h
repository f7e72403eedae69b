// The main window (TKardonForm): the ribbon over the program's actions, the network windows
// as MDI children, the status bar, dropped files, the start-up timer, the watch folder and
// the company information timer. Its decisions live in core (hoofdvenster, actiestaat,
// doorsturing); this class binds them to widgets.
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiSubWindow>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/windows/main/actiestaat.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/main/netwerkvensterpoort.h"
#include "core/windows/main/wachtmap.h"
#include "gui/main/fonline.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;

namespace wexa {

class TIntroForm;
class TMemoForm;
class TNetwerkVensterPoort;
class TOptiesForm;
class TProgressForm;
class TRibbon;
class TSelecteerForm;
class TStringGridForm;
class TZoomViewForm;
class TKaartForm;

// The windows that other parts of the program build; each is opened through its hook, and
// its action stays disabled while the hook is unset.
struct TKardonKoppelingen {
  // A network window widget and its interface; unset, the main window shows a read-only view.
  std::function<std::pair<QWidget*, TNetwerkVensterPoort*>(QWidget* ouder)> NetwerkVenster;
  std::function<bool()> Wizard;  // the new-network wizard: true on OK (the window then imports it)
  std::function<void(const std::vector<TNetwerkVensterPoort*>&)> TypeViewer;  // active window first
  std::function<bool(TNetwerkVensterPoort* actief)> Views;                   // true on OK
  std::function<bool()> Rapporten;                                           // true on OK
  std::function<void(TNetwerkVensterPoort* actief)> MacroEditor;
  std::function<void()> Routara;
  std::function<void(std::string_view actie)> Rekenhulp;  // calculators and small tools, by action
  std::function<void(TNetwerkVensterPoort* actief)> Kaart;  // the map background window
  std::function<void()> ZoomVenster;
  // The map window, when it exists, gives its category panels the main window's colour; called
  // whenever the options are applied.
  std::function<void(const QColor&)> KaartKleur;
};

class TKardonForm : public QMainWindow {
  Q_OBJECT

 public:
  TKardonForm(TKardonKoppelingen koppelingen, TIntroForm* intro, QWidget* parent = nullptr);
  ~TKardonForm() override;

  // The command-line arguments after the program name; opened at the first ribbon tick.
  void SetArgumenten(std::vector<std::string> argumenten) { argumenten_ = std::move(argumenten); }
  // Runs after the first ribbon tick has opened the networks of the command line.
  std::function<void()> NaStart;

  // Computes the action-state set of the window state and applies it to actions and ribbon.
  void Ververs();
  void ApplyOptions();
  void ApplyLanguage();

  // Actions by name, the ribbon, the MDI area, windows and the state in force.
  QAction* Actie(std::string_view naam) const;
  TRibbon* Ribbon() const { return ribbon_; }
  QMdiArea* MdiArea() const { return mdi_; }
  const TActieStaatSet& Staat() const { return staat_; }
  QLabel* StatusPanel(int i) const { return panelen_.at(static_cast<size_t>(i)); }
  // A status panel written by the active network window; kept for the next Ververs.
  void ZetStatusPanel(int i, const std::string& tekst);
  // A message for the user in the status bar (the user interface's status text): shown where
  // the selection's lengths stand while there are none, for half a minute, refreshes or not.
  // The panel's tip holds tip where one is given, else the message itself.
  void ToonStatusMelding(const std::string& tekst, const std::string& tip = {});
  // What the active network window says there for as long as it holds, beneath the selection's
  // lengths and the status texts; kept for the next Ververs.
  void ZetBlijvendeMelding(const std::string& tekst);
  std::vector<TNetwerkVensterPoort*> NetwerkVensters() const;  // window order, the active one first
  TNetwerkVensterPoort* ActiefVenster() const;
  TVensterHaken Haken();
  TNetwerkVensterPoort* OpenNetwerk(const std::string& bestand, int32_t meldingen);
  void TileHorizontal();
  void Cascade();
  // A restored network window's size: two thirds of the window area.
  QSize NormaleVenstergrootte() const;
  void TileVertical();

  TMemoForm* MemoForm;
  TStringGridForm* StringGridForm;
  TSelecteerForm* SelecteerForm;
  TProgressForm* ProgressForm;
  TWachtmap Wachtmap;
  TZoomViewForm* ZoomVenster() const { return zoom_; }
  std::string OnlineAdres, HomeAdres;  // configured web addresses (https only)
  TOnlineForm* OnlineVenster() const { return online_; }
  // How online pages are fetched; unset, over https (tests set a loader of their own).
  TOnlineForm::TLader OnlineLader;

 signals:
  // The window closed (every network window agreed); the program ends.
  void Gesloten();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void MaakActies();
  void OnActie(int index);
  bool EigenActie(std::string_view naam, int32_t tag);
  void Doorsturen(const TNetwerkOpdracht& opdracht);
  void OnGalerij(TRibbonElement element, int index);
  void OnToggle(TRibbonElement element, bool aan);
  void OnRecent(int index);
  void RibbonTimerTimer();
  void CompanyInfoTimerTimer();
  void Opties();
  void Afdrukken(std::string_view naam);
  void BestandActie(std::string_view naam, int32_t tag);
  void Help(int32_t context);
  void OpenWebAdres(const std::string& adres);
  void VensterGesloten(const TNetwerkVensterPoort* weg);
  QMdiSubWindow* SubVenster(TNetwerkVensterPoort* v) const;
  void HoudVoor(QMdiSubWindow* actief);  // after arranging: the active window on top

  TKardonKoppelingen koppelingen_;
  TIntroForm* intro_;
  TOptiesForm* opties_ = nullptr;
  TZoomViewForm* zoom_ = nullptr;
  TKaartForm* kaart_ = nullptr;
  TOnlineForm* online_ = nullptr;
  std::vector<QAction*> acties_;
  TRibbon* ribbon_;
  QMdiArea* mdi_;
  std::array<QLabel*, StatusPanelAantal> panelen_{};
  std::string statusMelding_, statusTip_;
  // What panel p shows; tip, where given, the longer form of a status text that has one.
  std::string PanelTekst(size_t p, std::string* tip = nullptr) const;
  void ToonPanel(size_t p);
  QTimer* statusMeldingTimer_;
  QTimer* ribbonTimer_;
  QTimer* companyTimer_;
  QTimer* kr5Timer_;
  TActieStaatSet staat_;
  std::vector<std::string> argumenten_;
  std::vector<std::pair<QWidget*, TNetwerkVensterPoort*>> vensters_;
  // Every sub window made, so that none outlives the main window, closed or not.
  std::vector<QPointer<QMdiSubWindow>> subs_;
  TTaal taal_ = TTaal::Nederlands;
  bool eersteKeer_ = true;
  // The desktop file was passed over at the start (another user's file or a link under its name
  // where the settings fell back to a shared folder) or could not be read: said then that it is
  // not kept either, and not written at the end.
  bool bureaubladNietBewaard_ = false;
  bool verversen_ = false;
  // The initial folders of the file dialogs: networks, stored fragments, macros.
  std::string openMap_, magazijnMap_, macroMap_;
};

// The shared instance, set while the main window exists.
extern TKardonForm* KardonForm;

// Shows a help page in the desktop's browser; when none could, says so and where the page lies.
void OpenHelpPagina(const std::string& pagina);

}  // namespace wexa
