// The side panel of the map window: six collapsible panels ("Netwerk", "Kleurverloop",
// "Objecten", "LF filter", "Overlays", "Netlocaties") with the sliders and colour swatches
// that tune the view (veil, sizes, 3D bars, the load-flow filter bands and the colour
// ranges), the overlays list and the net locations by region. It shows the panel's data of
// the map logic and hands every change to it.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QIcon;
class QLabel;
class QVBoxLayout;
class QMenu;
class QSlider;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace wexa {

class TKaartVenster;
struct TRZOptions;
struct TStation;

class TKaartPaneelForm : public QWidget {
  Q_OBJECT

 public:
  explicit TKaartPaneelForm(TKaartVenster& kaart, QWidget* parent = nullptr);

  // The controls show the panel's data (after the show and the default settings).
  void Toon();
  // The overlays list from the settings' overlays.
  void BuildOverlayTree();
  // The net locations by region (hidden while there are none); a station whose network is
  // open carries a mark.
  void BuildStationTree();
  QTreeWidget* Netlocaties() const { return stations_; }
  // The panels by their number (1 "Netwerk", 6 "Kleurverloop", 2 "Objecten", 3 "LF filter",
  // 4 "Overlays", 5 "Netlocaties"), folded or open; the settings remember which.
  QWidget* Categorie(int nr) const;
  bool Ingeklapt(int nr) const;
  void ZetIngeklapt(int nr, bool ingeklapt);
  void LeesPanelen(const TRZOptions& opties);
  void BewaarPanelen(TRZOptions& opties) const;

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
  // The net-location panel gets the height the others leave.
  void LayoutCategoryPanels();
  TStation* StationVan(QTreeWidgetItem* item) const;
  static QIcon OpenIcoon();

  TKaartVenster& kaart_;
  std::map<std::string, QSlider*> schuiven_;
  std::map<std::string, QToolButton*> kleuren_;
  std::map<std::string, QLabel*> labels_;
  struct TCategorie {
    QWidget* Paneel = nullptr;
    QToolButton* Kop = nullptr;
    QWidget* Inhoud = nullptr;
  };
  std::map<int, TCategorie> panelen_;
  QVBoxLayout* lagen_ = nullptr;
  QCheckBox* vergrendel_;
  QTreeWidget* overlays_;
  QTreeWidget* stations_ = nullptr;
  std::vector<std::pair<const TStation*, std::string>> stationVorm_;  // what the tree shows
  bool vullen_ = false;
};

}  // namespace wexa
