// The particulars tab of the object dialogs: a two-column grid of key and value with its own
// table model over the dialog logic's rows, the context menu of cut, copy, paste, copy all,
// paste all, browse and go, the two buttons under the grid and the revision date.
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QMenu;
class QTableView;
class QToolButton;

namespace wexa {

class TBijzonderhedenFrameLogica;
class TBijzonderhedenModel;

class TBijzonderhedenFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TBijzonderhedenFrame(QWidget* parent = nullptr);
  // Shows the logic's rows; edits go back into them at once. The context menu opens by
  // itself only from a second after this on.
  void Toon(TBijzonderhedenFrameLogica& logica);
  QTableView* AdvStringGrid1() const { return grid_; }
  QMenu* PopupMenu1() const { return menu_; }

  void PMKnippenClick();
  void PMKopierenClick();
  void PMPlakkenClick();
  void PMAllesKopierenClick();
  void PMAllesPlakkenClick();
  void MBrowseClick();
  void MGoClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Ververs();
  int HuidigeRij() const;

  TBijzonderhedenFrameLogica* logica_ = nullptr;
  TBijzonderhedenModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QMenu* menu_ = nullptr;
  QLabel* revisieKop_ = nullptr;
  QLabel* revisie_ = nullptr;
  bool menuGewapend_ = true;
};

}  // namespace wexa
