// The map window: the open networks at their geographic coordinates over map tiles (or a
// plain background when no tiles come, with the reason in the status bar), navigated and
// edited by mouse through the map logic, with the map's commands on its ribbon.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtWidgets/QMainWindow>

#include <map>
#include <memory>

#include "core/windows/map/kaart3dmuis.h"
#include "core/windows/map/kaartaanraak.h"
#include "core/windows/map/kaarttour.h"
#include "core/windows/map/kaarttegelstaat.h"
#include "core/windows/map/kaartvenster.h"

class QDockWidget;
class QLabel;
class QTimer;

namespace wexa {

class TDienstWerker;
class THidBron;
class TGLKaart;
class TRoutarazoekForm;
class TRibbon;
class TKaartPaneelForm;
class TKaartNetwerkAdapter;
class TScenePoort;
class TNetwerkVenster;
class TTegelLader;
struct TTegelOpdracht;
struct TKardonKoppelingen;

class TRoutaraForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TRoutaraForm(QWidget* parent = nullptr);
  ~TRoutaraForm() override;

  // The one map window, made on first use; nullptr before.
  static TRoutaraForm* Instance(bool maken);
  // Prepares and shows the window (the main window's "Routara" action).
  void Open();
  void DoUpdate(bool bUpdateInterneCoordinaten);
  // A network window is closing: the map lets go of it before it goes.
  void RemoveNetwork(TNetwerkVenster* venster);
  void ZetPanelKleur(const QColor& kleur);

  TKaartVenster& Logica() { return logica_; }
  QString StatusTekst(int panel) const;
  // Tiles fetched or read so far, and failures (tests).
  int TegelsGeladen() const { return geladen_; }
  int TegelsMislukt() const { return mislukt_; }
  // Every tile asked for has been handled and its result taken in.
  bool TegelsKlaar() const;
  void VerwerkTegels();
  // The 3D view (nullptr when the window draws flat) and the picture it drew last.
  TGLKaart* DrieDBeeld() const { return gl_; }
  // The search command: the search dialog, then the look-up or the point (the ribbon's
  // "Locatie"); the wipe of the search markers ("Wissen"). True for a command handled here.
  void ZoekLocatie();
  void ZoekWissen();
  bool DienstCommando(const std::string& actie);
  TRoutarazoekForm* ZoekDialoog();
  // Takes in what the service calls brought back.
  void VerwerkDiensten();
  TDienstWerker& Diensten();
  // The round trip from a start point (map coordinates of the national grid) along the
  // selected nodes of the front network, with progress and Cancel, shown as a table.
  // Nothing when fewer than two nodes qualify or when cancelled.
  std::optional<std::vector<TTourPunt>> PlanTour(double startX, double startY);
  TRibbon* Ribbon() const { return ribbon_; }
  TKaartPaneelForm* Paneel() const { return paneel_; }
  QDockWidget* PaneelDok() const { return paneelDok_; }
  // The side panel shown or hidden (the status bar's double click).
  void WisselPaneel();
  // The HID devices the 3D mouse is looked for among (tests give recorded ones); by default
  // the machine's.
  static std::function<std::unique_ptr<THidBron>()> HidBron;
  // Touch events on the map (touch screens only; a touchpad stays a mouse); true when taken.
  bool AanraakEvent(QEvent* e);
  // The action of a command (nullptr for an unknown name).
  QAction* Actie(const std::string& naam) const {
    auto it = acties_.find(naam);
    return it == acties_.end() ? nullptr : it->second;
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  class TBeeld;
  QWidget* Beeldvlak() const;  // the paint box as a widget, for files that do not see TBeeld
  // A redraw of the view that is shown (the 3D view when it draws, else the paint box).
  void Herteken();
  // The 3D view (made anew when there was one), with the settings' multisampling; without
  // OpenGL the paint box draws flat and the status bar says why.
  void MaakDrieDBeeld();
  std::vector<TKaartNetwerkVenster*> Vensters();
  void VraagTegels();
  void Teken(QPainter& p, const QRect& r);
  // What the mouse points at, the rubber band and the hint or list at the mouse.
  void TekenWijzen(QPainter& p);
  void ToonPopup(const TKaartPopup& popup);
  const QImage* TegelVan(int32_t eenheid) const;
  // A job's picture: the tile when it came, the fetching picture while it is on its way, the
  // not-available picture for a national-grid tile or photo that came without one, else
  // nothing (the plain background).
  const QImage* BeeldVan(const TTegelOpdracht& o) const;
  // The actions' enabled, checked and caption switches from the logic; the recent list.
  void WerkActiesBij();
  void Commando(const std::string& naam);

  TKaartVenster logica_;
  TBeeld* beeld_;
  std::vector<QLabel*> panelen_;
  std::map<TNetwerkVenster*, std::unique_ptr<TKaartNetwerkAdapter>> adapters_;
  TNetwerkVenster* sluitend_ = nullptr;
  std::unique_ptr<TScenePoort> scene_;
  TGLKaart* gl_ = nullptr;  // the 3D view, a child of the paint box; nullptr without OpenGL
  std::unique_ptr<TTegelLader> lader_;
  TKaartTegelStaat tegelStaat_;
  QTimer* tegelTimer_;
  QTimer* wielTimer_;
  QTimer* blinkTimer_;
  QTimer* filmTimerOntladingen_ = nullptr;
  QTimer* filmTimerPatroon_ = nullptr;
  QHash<QString, QImage> tegels_;
  QSet<QString> onderweg_;                    // jobs handed to the workers and not yet answered
  QSet<QString> zonderBeeld_;                 // jobs answered without an image
  QImage laadBeeld_, laadBeeld256_;           // shown while a tile is being fetched
  QImage nietBeschikbaarBeeld_;               // a national-grid tile or photo that cannot be had
  int geladen_ = 0, mislukt_ = 0;
  // The same of the pass under way: whether a pass brought no tile is its own question.
  int doorgangGeladen_ = 0, doorgangMislukt_ = 0;
  std::map<std::string, QAction*> acties_;
  std::unique_ptr<TDienstWerker> diensten_;
  TRoutarazoekForm* zoekForm_ = nullptr;
  QTimer* dienstTimer_ = nullptr;
  TRibbon* ribbon_ = nullptr;
  TKaartPaneelForm* paneel_ = nullptr;
  QDockWidget* paneelDok_ = nullptr;
  QString vlakReden_;  // why the window draws flat (no OpenGL), kept for the status bar
  // The camera commands' keys and frame timer, the 3D mouse and touch (froutaracamera.cpp).
  void KoppelCamera();
  void StartDrieDMuis();
  void StopDrieDMuis();
  void DrieDMuisBerichten();
  void PasAanraakToe(const TAanraakUitkomst& u);
  void PlaatsVenster();
  void BewaarPlaats();
  std::unique_ptr<T3DMuisWerker> muis3d_;
  T3DMuisAssen assen3d_;
  QTimer* muisTimer_ = nullptr;
  QTimer* vlakNoordTimer_ = nullptr;
  TAanraakHerkenner aanraak_;
  friend class TBeeld;
};

// Sets the main window's "Routara" and colour hooks and the network windows' map hooks.
void KoppelRoutara(TKardonKoppelingen& koppelingen);

}  // namespace wexa
