// The phase order window ("Fasekleuren en -volgorde"): the phase bars and terminals of two
// transformers, connected by clicks, with the clock numbers and orders that follow, and its file.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <vector>

#include "core/tools/fasevolgorde.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace wexa {

class TFaseVerschuivingForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFaseVerschuivingForm(QWidget* parent = nullptr);
  void UpdateDiagram();
  // A click at x on the bar of phase `fase`, high-voltage or low-voltage side of transformer k.
  void Verbind(int k, bool hs, int32_t x, uint8_t fase);
  bool Openen(const std::string& pad);
  bool OpslaanAls(const std::string& pad);
  bool Opslaan();
  // "Sluiten": asks when changed, then empties; false when the user kept it.
  bool Sluiten();
  // The close question; true when the window may close.
  bool MagSluiten();
  TFaseVolgorde Gegevens() const;
  const std::string& FileNaam() const { return fileNaam_; }
  bool Modified = false;

  struct TKant {
    QLineEdit *Naam, *HSUnom, *LSUnom;
    QPlainTextEdit* Toelichting;
    QSpinBox *HSRoodKlok, *TrafoKlok;
    QButtonGroup* HSVolgorde;
    QLabel *HSKlok[3], *LSKlok[3], *KlemVolgorde, *LSVolgorde;
    QWidget* Diagram;
  };
  std::array<TKant, 2> Kant{};
  QCheckBox* Gekoppeld;
  std::array<std::array<QColor, 6>, 2> Kleuren{};  // per transformer: HS R, S, T, LS R, S, T
  // Hides a name, voltage or description field with its label until the program ends.
  void VerbergVeld(QWidget* veld);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void Zet(const TFaseVolgorde& v);
  void ZetCaption();
  std::array<TFaseTrafo, 2> aansluitingen_{};
  std::string fileNaam_;
  bool zetten_ = false;
  struct TVerbergbaar {
    QObject* Ontvanger;  // gets the double click (a text box's viewport)
    QWidget* Veld;
    QWidget* Label;
  };
  std::vector<TVerbergbaar> verbergbaar_;
};

}  // namespace wexa
