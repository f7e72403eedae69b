// The cable ampacity window ("Kabelbelastbaarheid"): the base situation of a cable's rating and
// the user's case side by side; every change recalculates the factor and the case's current.
#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QSpinBox>

#include "core/tools/kabelbelastbaarheid.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace wexa {

class TDoubleEdit;

// A whole-number input with arrows: the arrows step within its own limits, while a typed value
// counts within the calculation's wider accepted range until the field is left, when it is
// brought back within the arrows' limits. Its text is read as typed, so the calculation can
// mark it.
class TRekenSpin : public QSpinBox {
 public:
  TRekenSpin(QWidget* ouder, int min, int max, int stap, int waarde, int tekens, int acceptMin, int acceptMax);
  void ZetGrenzen(int min, int max);  // the arrows' limits
  QLineEdit* Veld() const { return lineEdit(); }
  QString Tekst() const { return lineEdit()->text(); }
  void stepBy(int steps) override;

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Begrens();
  int min_, max_;
};

class TKabelbelastbaarheidsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TKabelbelastbaarheidsForm(QWidget* parent = nullptr);
  TKabelbelastbaarheidInvoer Invoer() const;
  void Herbereken();
  const TKabelbelastbaarheidUitkomst& Uitkomst() const { return uitkomst_; }

  QComboBox *BasisLigging, *BasisIsolatiemateriaal, *CasusConstructie, *CasusZoninstraling;
  TRekenSpin *BasisTemperatuur, *BasisDiepte, *BasisDiameter;
  TDoubleEdit *BasisWarmteweerstand, *BasisInom, *CasusWarmteweerstand;
  TRekenSpin *CasusTemperatuur, *CasusDiepte, *AantalCircuits, *OnderlingeAfstand, *AantalBanen;
  QCheckBox* InBuis;
  QLabel *CasusLigging, *CasusIsolatiemateriaal, *CasusDiameter, *Factor, *Inom;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LiggingGewisseld();
  QLabel *basisTempLabel_, *casusTempLabel_, *circuitsLabel_, *perBaanLabel_, *banenLabel_;
  QWidget *grondRijen_[7], *luchtRijen_[3], *afstandRij_;
  TKabelbelastbaarheidUitkomst uitkomst_;
  bool gereed_ = false;
};

}  // namespace wexa
