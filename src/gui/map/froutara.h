// The map window: the open networks at their geographic coordinates over map tiles (or a
// plain background when no tiles come, with the reason in the status bar), navigated and
// edited by mouse through the map logic, with the map's commands on a tool bar.
#pragma once

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtWidgets/QMainWindow>

#include <map>
#include <memory>

#include "core/windows/map/kaartvenster.h"

class QLabel;
class QTimer;

namespace wexa {

class TGLKaart;
class TKaartNetwerkAdapter;
class TScenePoort;
class TNetwerkVenster;
class TTegelLader;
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

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class TBeeld;
  std::vector<TKaartNetwerkVenster*> Vensters();
  void VraagTegels();
  void Teken(QPainter& p, const QRect& r);
  // What the mouse points at, the rubber band and the hint or list at the mouse.
  void TekenWijzen(QPainter& p);
  void ToonPopup(const TKaartPopup& popup);
  const QImage* TegelVan(int32_t eenheid) const;

  TKaartVenster logica_;
  TBeeld* beeld_;
  std::vector<QLabel*> panelen_;
  std::map<TNetwerkVenster*, std::unique_ptr<TKaartNetwerkAdapter>> adapters_;
  TNetwerkVenster* sluitend_ = nullptr;
  std::unique_ptr<TScenePoort> scene_;
  TGLKaart* gl_ = nullptr;  // the 3D view, a child of the paint box; nullptr without OpenGL
  std::unique_ptr<TTegelLader> lader_;
  QTimer* tegelTimer_;
  QTimer* wielTimer_;
  QTimer* blinkTimer_;
  QTimer* filmTimerOntladingen_ = nullptr;
  QTimer* filmTimerPatroon_ = nullptr;
  QHash<QString, QImage> tegels_;
  int geladen_ = 0, mislukt_ = 0;
  std::map<std::string, QAction*> acties_;
  friend class TBeeld;
};

// Sets the main window's "Routara" and colour hooks and the network windows' map hooks.
void KoppelRoutara(TKardonKoppelingen& koppelingen);

}  // namespace wexa
