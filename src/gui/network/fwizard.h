// The new-network wizard window ("Nieuw-netwerk-wizard"): the general page and one page per
// direction, for loads or for public lighting. It edits the program's wizard entries in core
// (windows/network/wizard), which outlive the window; "Voltooien" closes it with OK.
#pragma once

#include <QtWidgets/QDialog>

#include <array>

#include "core/windows/network/wizard.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace wexa {

class TDoubleEdit;
class TLongIntEdit;

// The overview picture of the general page: what the wizard builds, with or without the branch
// positions of the load kind.
class TWizardOverzicht : public QWidget {
 public:
  explicit TWizardOverzicht(QWidget* parent = nullptr);
  void ZetTakken(bool takken);
  bool Takken() const { return takken_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool takken_ = true;
};

class TWizardForm : public QDialog {
  Q_OBJECT

 public:
  explicit TWizardForm(QWidget* parent = nullptr);
  static TWizardForm& Instance();

  void Reset();
  void Volgende();
  void Vorige();
  // Closes with OK when every test passes; false (and open) otherwise.
  bool Voltooien();
  int32_t ActueleRichting() const { return actueleRichting_; }
  // The general page's controls into the wizard entries.
  void LeesAlgemeen();

  QRadioButton *Belasting, *Verlichting;
  TDoubleEdit *UnomMS, *Sk2nom;
  QComboBox *Trafotype, *Trapstand, *KnooppuntConfiguratie;
  QSpinBox *UnomLS, *AantalRichtingen;
  QPushButton *Overslaan, *ResetKnop, *VorigeKnop, *VolgendeKnop, *VoltooienKnop;
  QStackedWidget* Paginas;
  QLabel *RichtingLabel, *RichtingLabel2;
  TWizardOverzicht* Overzicht;

  // The rows of the direction pages, positions 0..7.
  struct TBelastingRij {
    QLabel *Naam, *SubNaam;
    TDoubleEdit *Lengte, *SubLengte;
    QComboBox *Kabeltype, *SubKabeltype, *Type, *SubType, *Fasen, *SubFasen;
    TLongIntEdit *Afstand, *Aantal, *SubAfstand, *SubAantal;
  };
  struct TOVRij {
    QLabel* Naam;
    TDoubleEdit* Lengte;
    QComboBox *Kabeltype, *Type1, *Type2, *Fasen1, *Fasen2;
    TLongIntEdit *Afstand1, *Aantal1, *Afstand2, *Aantal2;
  };
  std::array<TBelastingRij, WizardPosities> BelastingRijen{};
  std::array<TOVRij, WizardPosities> OVRijen{};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TrafotypeGekozen();
  void ToonRichting(int32_t d);
  void BewaarRichting(int32_t d);
  bool TestRichting(int32_t d);
  void WerkPaginasBij();
  void LampFasen(QComboBox* type, QComboBox* fasen);
  int32_t actueleRichting_ = 0;
};

}  // namespace wexa
