// The side panel of the map window: the sliders and colour swatches that tune the view
// (veil, sizes, 3D bars, the load-flow filter bands and the colour ranges) and the overlays
// list. It shows the panel's data of the map logic and hands every change to it.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <map>
#include <string>

class QCheckBox;
class QLabel;
class QMenu;
class QSlider;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace wexa {

class TKaartVenster;

class TKaartPaneelForm : public QWidget {
  Q_OBJECT

 public:
  explicit TKaartPaneelForm(TKaartVenster& kaart, QWidget* parent = nullptr);

  // The controls show the panel's data (after the show and the default settings).
  void Toon();
  // The overlays list from the settings' overlays.
  void BuildOverlayTree();

  QSlider* Schuif(const std::string& naam) const;
  QToolButton* Kleur(const std::string& naam) const;
  QLabel* BandLabel(const std::string& naam) const;
  QCheckBox* Vergrendel() const { return vergrendel_; }
  QTreeWidget* Overlays() const { return overlays_; }
  // The colour dialog; replaceable for tests (returns false for cancel).
  std::function<bool(uint32_t& kleur)> KiesKleur;
  // Runs an item of the overlays popup ("PMOverlayAdd", ...) on a tree node; true when it changed
  // something.
  bool OverlayCommando(QTreeWidgetItem* item, const std::string& naam);

 signals:
  void Gewijzigd();

 private:
  QSlider* MaakSchuif(const std::string& naam, int min, int max);
  QToolButton* MaakKleur(const std::string& naam, const char* hint);
  void OverlayMenu(const QPoint& p);

  TKaartVenster& kaart_;
  std::map<std::string, QSlider*> schuiven_;
  std::map<std::string, QToolButton*> kleuren_;
  std::map<std::string, QLabel*> labels_;
  std::map<std::string, QWidget*> groepen_;
  QCheckBox* vergrendel_;
  QTreeWidget* overlays_;
  bool vullen_ = false;
};

}  // namespace wexa
