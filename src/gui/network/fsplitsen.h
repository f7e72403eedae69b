// The split dialogs: the cable as a vertical line of its parts with a slider for the distance
// in whole metres from the first node ("Snap" to the nearest part boundary), and the node as
// its rail with every connection drawn at its place along it and a slider for the cut in
// percent of the rail. Neither changes the network: the window splits with the value chosen.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <vector>

#include "core/windows/network/splitsing.h"

class QLabel;
class QPushButton;
class QSlider;

namespace wexa {

struct TKabel;
struct TKnooppunt;
struct TSheet;

class TKabelSplitForm : public QDialog {
  Q_OBJECT

 public:
  explicit TKabelSplitForm(QWidget* parent = nullptr);
  void Setup(TKabel* kabel);
  void GetOut(int32_t& afstand) const;
  void SnapButtonClick();
  // The window's hook: the form made once, shown modally; true on OK.
  static bool Kies(TKabel& kabel, int32_t& afstand);

  QLabel* KabelLabel;
  QLabel* AfstandLabel;
  QSlider* AfstandTrackBar;
  QWidget* PaintBox;
  QLabel* Knooppunt1Label;
  QLabel* Knooppunt2Label;
  QPushButton* SnapButton;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void AfstandTrackBarChange();
  TKabel* kabel_ = nullptr;
  double lengte_ = 0;
};

class TKnooppuntSplitForm : public QDialog {
  Q_OBJECT

 public:
  explicit TKnooppuntSplitForm(QWidget* parent = nullptr);
  void Setup(TKnooppunt* knoop, const TSheet* sheet);
  void GetOut(int32_t& afstand) const;
  static bool Kies(TKnooppunt& knoop, const TSheet* sheet, int32_t& afstand);

  QLabel* NaamLabel;
  QSlider* AfstandTrackBar;
  QWidget* PaintBox;
  // The connections as last drawn.
  const std::vector<TRailAansluiting>& Aansluitingen() const { return aansluitingen_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TKnooppunt* knoop_ = nullptr;
  const TSheet* sheet_ = nullptr;
  std::vector<TRailAansluiting> aansluitingen_;
};

}  // namespace wexa
