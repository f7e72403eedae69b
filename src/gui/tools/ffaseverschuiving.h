// The phase order window ("Fasekleuren en -volgorde"): the phase bars and terminals of two
// transformers, connected by clicks, with the clock numbers and orders that follow, the bars
// that couple their high-voltage sides, and its file.
#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>

#include <array>
#include <vector>

#include "core/tools/fasevolgorde.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace wexa {

// An order "linksom" or "rechtsom": as an input (invoer) one of them is always chosen, as a
// result the tool works out neither is chosen while it is not determined and the user cannot
// change it.
class TVolgordeVak : public QGroupBox {
 public:
  TVolgordeVak(const QString& titel, QWidget* ouder, bool invoer = false);
  void Zet(int32_t volgorde);  // 0 linksom, 1 rechtsom, anything else neither
  int32_t Waarde() const;      // -1 when neither
  QButtonGroup* Groep() const { return groep_; }  // the input's buttons by id 0 and 1

 private:
  QRadioButton *links_, *rechts_;
  QButtonGroup* groep_ = nullptr;
};

class TFaseVerschuivingForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFaseVerschuivingForm(QWidget* parent = nullptr);
  void UpdateDiagram();
  // A click at x on the bar of phase `fase`, high-voltage or low-voltage side of transformer k.
  void Verbind(int k, bool hs, int32_t x, uint8_t fase);
  bool Openen(const std::string& pad);
  // Refuses first what the file cannot hold, naming the field, which gets the focus.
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
    QGroupBox* HSVolgordeVak;
    QLabel* HSKlokLabel;  // "Klokgetal" above the high-voltage clocks
    QLabel *HSKlok[3], *LSKlok[3];
    TVolgordeVak *KlemVolgorde, *LSVolgorde;
  };
  std::array<TKant, 2> Kant{};
  QCheckBox* Gekoppeld;
  QWidget* Diagram;  // both transformers' bars, terminals and the coupling bars
  std::array<std::array<QColor, 6>, 2> Kleuren{};  // per transformer: HS R, S, T, LS R, S, T
  std::array<QColor, 3> KoppelKleuren{};           // the coupling bars R, S, T
  // Hides a name, voltage or description field with its labels until the program ends.
  void VerbergVeld(QWidget* veld);
  // The letter of a bar chose colour c for it (a high-voltage letter of transformer 1 also
  // colours the coupling bar and transformer 2's bar while coupled).
  void ZetKleur(int k, int balk, const QColor& c);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void Zet(const TFaseVolgorde& v);
  void ZetCaption();
  // True when the file can hold every shown text; else each refusal said and the first refused
  // field focused.
  bool TekstenBewaarbaar();
  void PasGekoppeldToe();
  std::array<TFaseTrafo, 2> aansluitingen_{};
  std::string fileNaam_;
  bool zetten_ = false;
  struct TVerbergbaar {
    QObject* Ontvanger;  // gets the double click (a text box's viewport)
    QWidget* Veld;
    std::vector<QWidget*> Labels;
  };
  std::vector<TVerbergbaar> verbergbaar_;
};

}  // namespace wexa
