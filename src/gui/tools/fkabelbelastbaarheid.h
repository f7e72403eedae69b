// The cable ampacity window ("Kabelbelastbaarheid"): the base situation of a cable's rating and
// the user's case side by side; every change recalculates the factor and the case's current.
#pragma once

#include <QtWidgets/QDialog>

#include "core/tools/kabelbelastbaarheid.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace wexa {

class TKabelbelastbaarheidsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TKabelbelastbaarheidsForm(QWidget* parent = nullptr);
  TKabelbelastbaarheidInvoer Invoer() const;
  void Herbereken();
  const TKabelbelastbaarheidUitkomst& Uitkomst() const { return uitkomst_; }

  QComboBox *BasisLigging, *BasisIsolatiemateriaal, *CasusConstructie, *CasusZoninstraling;
  QLineEdit *BasisTemperatuur, *BasisDiepte, *BasisWarmteweerstand, *BasisInom, *BasisDiameter;
  QLineEdit *CasusTemperatuur, *CasusDiepte, *CasusWarmteweerstand, *AantalCircuits, *OnderlingeAfstand, *AantalBanen;
  QCheckBox* InBuis;
  QLabel *CasusLigging, *CasusIsolatiemateriaal, *CasusDiameter, *Factor, *Inom;

 private:
  void LiggingGewisseld();
  QLabel *basisTempLabel_, *casusTempLabel_, *circuitsLabel_, *perBaanLabel_, *banenLabel_;
  QWidget *grondRijen_[6], *luchtRijen_[3], *afstandRij_;
  TKabelbelastbaarheidUitkomst uitkomst_;
  bool gereed_ = false;
};

}  // namespace wexa
