// The map background window ("Kaart"): one of the user's georeferenced pictures with the
// network drawn over it at the geographic positions of its objects, and the names of the
// objects under the mouse.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;

namespace wexa {

struct TKaart;
struct TNetwerk;
struct TSheet;

class TKaartForm : public QDialog {
  Q_OBJECT
 public:
  explicit TKaartForm(QWidget* parent = nullptr);
  void SetUp(TNetwerk* netwerk, TSheet* blad);
  // Fills the list and chooses the preselected map (done on showing).
  void VulEnKies();
  void KiesKaart(int index);
  QImage Beeld() const { return beeld_; }
  double Z() const { return z_; }
  QComboBox* KaartComboBox;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TekenNetwerk(const TKaart& kaart);
  void ToonBeeld();
  void Menu(const QPoint& p);
  void Hint(const QPoint& p);
  TNetwerk* netwerk_ = nullptr;
  TSheet* blad_ = nullptr;
  std::vector<const TKaart*> kaarten_;
  QImage beeld_;
  double z_ = 1;
  QString hintTekst_;
  QScrollArea* scroll_;
  QLabel* image_;
};

}  // namespace wexa
