// The further calculation dialogs: "Alles berekenen" (the chain of network loading, touch
// voltage, short circuit and voltage stiffness in one step), "Nettoets" (which house connection
// to test with which new size), "Beveiligingen standaardiseren" (standard types for the chosen
// fuses and circuit breakers) and the log text window of long calculations.
#pragma once

#include <QtWidgets/QDialog>

#include <vector>

#include "core/model/calccontrol.h"
#include "core/windows/calc/rekeninstellingen.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TAansluiting;
class TStringList;

class TCombiBerekeningForm : public QDialog {
  Q_OBJECT
 public:
  explicit TCombiBerekeningForm(QWidget* parent = nullptr);
  void Setup(const TLSControl& LS, const TWexaControl& Wexa, const TKRTControl& KRT, const TSVControl& SV);
  void Getout(TLSControl& LS, bool& WexaBerekenen, TWexaControl& Wexa, TKRTControl& KRT, TSVControl& SV) const;

  QComboBox* LSSoortComboBox;
  QSpinBox* JaarSpinEdit;
  QCheckBox* TapstandenAanpassenCheckBox;
  QCheckBox* AanrakingsveiligheidBerekenenCheckBox;
  QCheckBox* SluitingCheckBox0;
  QCheckBox* SluitingCheckBox1;
  QCheckBox* AsymmetrischCheckBox;
  QCheckBox* SymmetrischCheckBox;
  QDialogButtonBox* Buttons;

 protected:
  void showEvent(QShowEvent* event) override;
};

class TNettoetsForm : public QDialog {
  Q_OBJECT
 public:
  explicit TNettoetsForm(QWidget* parent = nullptr);
  void Setup(TNetwerk* Netwerk, const TSheet* Sheet);
  void GetOut(std::string& EAN, std::string& NieuweAansluitwaarde, bool& Opwekking) const;

  QLineEdit* NaamEdit;
  QLabel* HuidigeAansluitwaardeLabel;
  QToolButton* SpeedButton1;
  QComboBox* AansluitwaardeComboBox;
  QComboBox* ToepassingComboBox;
  QDialogButtonBox* Buttons;
  TAansluiting* ThisSelectedAansluiting = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void NameCheck();
  TNetwerk* netwerk_ = nullptr;
  const TSheet* sheet_ = nullptr;
  QWidget* current_;
};

class TBeveiligingenStandaardiseerForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBeveiligingenStandaardiseerForm(QWidget* parent = nullptr);
  // Empties Fouten; the undo hooks record every changed protection.
  void Setup(TNetwerk* Netwerk, const TSheet* Sheet, TStringList* Fouten, TUndoHooks Undo);
  void accept() override;

  QTableWidget* ListView1;
  QDialogButtonBox* Buttons;
  std::vector<TStandardiseRow> Rows;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TNetwerk* netwerk_ = nullptr;
  const TSheet* sheet_ = nullptr;
  TStringList* fouten_ = nullptr;
  TUndoHooks undo_;
};

class TRealMemoForm : public QDialog {
  Q_OBJECT
 public:
  explicit TRealMemoForm(QWidget* parent = nullptr);
  // The lines of the log; every change shows the count in the caption and repaints.
  void Clear();
  void Add(const std::string& line);
  int LineCount() const;
  std::string Lines() const;
  // "Openen" and "Opslaan": through the file choices of the user-interface port. False with a
  // message when the file cannot be read or written; nothing is lost then.
  bool OpenFile();
  bool SaveFile();

  QPlainTextEdit* Memo1;

 private:
  void Changed();
};

}  // namespace wexa
