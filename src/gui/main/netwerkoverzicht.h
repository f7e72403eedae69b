// A read-only view of one open network, standing in for the network window until that window
// exists: it opens the file, shows the reader's messages, names the network's sheets and
// counts its objects. It offers the main window nothing but closing.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

#include "core/windows/main/netwerkvensterpoort.h"

class QLabel;
class QTabBar;

namespace wexa {
struct TNetwerk;
struct TSheet;

// The active sheet drawn whole by the drawing engine, fitted into the widget.
class TBladTekening : public QWidget {
 public:
  explicit TBladTekening(QWidget* parent = nullptr);
  void Zet(const TNetwerk* netwerk, const TSheet* blad);
  // Told the sheet position under the mouse as it moves (the zoom window follows it).
  std::function<void(int32_t, int32_t)> MuisOpBlad;
  const TNetwerk* Netwerk() const { return netwerk_; }
  const TSheet* Blad() const { return blad_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  double zoom_ = 1;
  int32_t offX_ = 0, offY_ = 0;
  const TNetwerk* netwerk_ = nullptr;
  const TSheet* blad_ = nullptr;
};
}  // namespace wexa

namespace wexa {

class TMemoForm;

class TNetwerkOverzichtVenster : public QWidget, public TNetwerkVensterPoort {
  Q_OBJECT

 public:
  explicit TNetwerkOverzichtVenster(TMemoForm* memo, QWidget* parent = nullptr);
  ~TNetwerkOverzichtVenster() override;

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  bool MOpenNetwerk(const std::string& fileName, int32_t meldingen) override;
  void InitNieuwNetwerk() override;
  bool CloseQuery() override { return true; }
  void OptiesBigChanged() override {}
  void OptiesLittleChanged() override {}
  void ViewsChanged() override {}
  void FormActivate() override;
  void RibbonStaat(TActieStaatSet& staat) const override;
  void Commando(const TNetwerkOpdracht&) override {}
  TNetwerk* Netwerk() override { return netwerk_; }
  int32_t NotDeletedSheets() const override;
  bool SomeSelected() const override { return false; }
  TZoomBron ZoomBron() const override;

  // Called after a successful open (the main window adds the file to the recent list and
  // refreshes its ribbon) and when the window became active.
  std::function<void(TNetwerkOverzichtVenster*)> Geopend;
  std::function<void()> Geactiveerd;
  TBladTekening* Tekening() const { return tekening_; }

 private:
  void Toon();
  TMemoForm* memo_;
  TNetwerk* netwerk_ = nullptr;
  QTabBar* bladen_;
  QLabel* inhoud_;
  TBladTekening* tekening_;
};

}  // namespace wexa
