// The overhead-line window ("Bovengrondse lijnen"): the circuits and earth wires of a tower with
// their conductor types and positions, the tower cross-section drawn to scale, the pictures of
// the line, the calculation of its impedances and its own file.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>

#include "core/tools/lijnenbestand.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QSpinBox;
class QTreeWidget;

namespace wexa {

class TDoubleEdit;

class TPowerLinesForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPowerLinesForm(QWidget* parent = nullptr);

  void NieuwCircuit();
  void NieuweAarddraad();
  void VerwijderCircuit();
  void VerwijderAarddraad();
  void KiesCircuit(int index);
  void KiesAarddraad(int index);
  void BewaarCircuit();
  void BewaarAarddraad();
  void Berekenen();
  // The file commands; Opslaan and OpslaanAls ask before writing into a file of another kind.
  bool Openen(const std::string& pad);
  void Sluiten();
  bool Opslaan();
  bool OpslaanAls(const std::string& pad);
  void ToonAfbeelding();
  // "Toevoegen" of the pictures: a picture chosen in the open dialog; one whose path the file
  // cannot hold is refused.
  void VoegAfbeeldingToe();
  TLijnenBestand Gegevens();

  const std::string& FileNaam() const { return fileNaam_; }
  const TLijnImpedanties& Resultaten() const { return resultaten_; }
  std::vector<TCircuit> Circuits;
  std::vector<TAarddraad> Aarddraden;

  TDoubleEdit *Grondweerstand, *Frequentie;
  QListWidget* Afbeeldingen;
  QTreeWidget *CircuitLijst, *AarddraadLijst;
  QGroupBox *CircuitGroep, *AarddraadGroep;
  QLineEdit *CircuitNaam, *AarddraadNaam;
  QComboBox *CircuitType, *AarddraadType;
  QSpinBox* AantalGeleiders;
  TDoubleEdit *GeleiderAfstand, *X[3], *Y[3], *Sag[3], *XE, *YE, *SagE;
  QWidget* Mastbeeld;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void VulTypen();
  void SchrijfCircuitRij(int i);
  void SchrijfAarddraadRij(int i);
  void ZetCaption();
  void TypeHint(QComboBox* lijst);
  std::string fileNaam_;
  uint64_t generatie_ = ~uint64_t{0};
  TLijnImpedanties resultaten_;
};

}  // namespace wexa
