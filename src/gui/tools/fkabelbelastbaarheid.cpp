#include "gui/tools/fkabelbelastbaarheid.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "gui/qtekst.h"
#include "gui/tools/rekenhulpen.h"

namespace wexa {

namespace {

QLineEdit* Veld(QWidget* ouder, const char* tekst, int lengte) {
  auto* e = new QLineEdit(QString::fromUtf8(tekst), ouder);
  e->setMaxLength(lengte);
  e->setMaximumWidth(80);
  return e;
}

}  // namespace

TKabelbelastbaarheidsForm::TKabelbelastbaarheidsForm(QWidget* parent) : QDialog(parent) {
  setObjectName("KabelbelastbaarheidsForm");
  setWindowTitle(QT("Kabelbelastbaarheid"));
  auto* lay = new QHBoxLayout(this);
  auto* basis = new QGroupBox(QT("Basis"), this);
  auto* bf = new QFormLayout(basis);
  BasisLigging = new QComboBox(basis);
  BasisLigging->addItems({QT("ondergronds"), QT("bovengronds")});
  bf->addRow(QT("Ligging"), BasisLigging);
  BasisTemperatuur = Veld(basis, "20", 2);
  basisTempLabel_ = new QLabel(QT("Grondtemperatuur"), basis);
  bf->addRow(basisTempLabel_, VeldMetEenheid(basis, BasisTemperatuur, "° C"));
  BasisDiepte = Veld(basis, "100", 3);
  grondRijen_[0] = VeldMetEenheid(basis, BasisDiepte, "cm");
  bf->addRow(QT("Liggingsdiepte"), grondRijen_[0]);
  BasisWarmteweerstand = Veld(basis, "2,5", 4);
  grondRijen_[1] = VeldMetEenheid(basis, BasisWarmteweerstand, "Km/W");
  bf->addRow(QT("Warmteweerstand"), grondRijen_[1]);
  BasisIsolatiemateriaal = new QComboBox(basis);
  BasisIsolatiemateriaal->addItems({"XLPE", "PVC", QT("papier")});
  bf->addRow(QT("Isolatiemateriaal"), BasisIsolatiemateriaal);
  BasisInom = Veld(basis, "0", 10);
  bf->addRow(QT("Inom"), VeldMetEenheid(basis, BasisInom, "A"));
  BasisDiameter = Veld(basis, "70", 3);
  grondRijen_[2] = VeldMetEenheid(basis, BasisDiameter, "mm");
  bf->addRow(QT("Kabeldiameter"), grondRijen_[2]);
  lay->addWidget(basis);

  auto* casus = new QGroupBox(QT("Casus"), this);
  auto* cf = new QFormLayout(casus);
  CasusLigging = new QLabel(casus);
  cf->addRow(QT("Ligging"), CasusLigging);
  CasusTemperatuur = Veld(casus, "20", 2);
  casusTempLabel_ = new QLabel(QT("Grondtemperatuur"), casus);
  cf->addRow(casusTempLabel_, VeldMetEenheid(casus, CasusTemperatuur, "° C"));
  CasusDiepte = Veld(casus, "100", 3);
  grondRijen_[3] = VeldMetEenheid(casus, CasusDiepte, "cm");
  cf->addRow(QT("Liggingsdiepte"), grondRijen_[3]);
  CasusWarmteweerstand = Veld(casus, "2,5", 4);
  grondRijen_[4] = VeldMetEenheid(casus, CasusWarmteweerstand, "Km/W");
  cf->addRow(QT("Warmteweerstand"), grondRijen_[4]);
  CasusIsolatiemateriaal = new QLabel(casus);
  cf->addRow(QT("Isolatiemateriaal"), CasusIsolatiemateriaal);
  CasusDiameter = new QLabel(casus);
  cf->addRow(QT("Kabeldiameter"), CasusDiameter);
  InBuis = new QCheckBox(casus);
  grondRijen_[5] = InBuis;
  cf->addRow(QT("In buis"), InBuis);
  AantalCircuits = Veld(casus, "1", 2);
  perBaanLabel_ = new QLabel(QT("per baan"), casus);
  auto* circuits = VeldMetEenheid(casus, AantalCircuits, QString(), perBaanLabel_);
  circuitsLabel_ = new QLabel(QT("Aantal circuits"), casus);
  cf->addRow(circuitsLabel_, circuits);
  OnderlingeAfstand = Veld(casus, "7", 2);
  afstandRij_ = VeldMetEenheid(casus, OnderlingeAfstand, "cm");
  cf->addRow(QT("Onderlinge afstand"), afstandRij_);
  CasusConstructie = new QComboBox(casus);
  for (const char* c : {"horizontale ladder, kabels rakend", "horizontale ladder, kabels niet rakend",
                        "horizontale baan, kabels rakend", "horizontale baan, kabels niet rakend",
                        "verticale baan, kabels rakend", "verticale baan, kabels niet rakend"})
    CasusConstructie->addItem(QT(c));
  luchtRijen_[0] = CasusConstructie;
  cf->addRow(QT("Constructie"), CasusConstructie);
  AantalBanen = Veld(casus, "1", 1);
  luchtRijen_[1] = AantalBanen;
  banenLabel_ = new QLabel(QT("Aantal banen"), casus);
  cf->addRow(banenLabel_, AantalBanen);
  CasusZoninstraling = new QComboBox(casus);
  CasusZoninstraling->addItems({QT("nee"), QT("ja, op zwarte mantel"), QT("ja, op grijze of rode mantel")});
  luchtRijen_[2] = CasusZoninstraling;
  cf->addRow(QT("Zoninstraling"), CasusZoninstraling);
  Factor = new QLabel(casus);
  cf->addRow(QT("Belastbaarheidsfactor"), Factor);
  Inom = new QLabel(casus);
  cf->addRow(QT("Inom"), Inom);
  lay->addWidget(casus);
  VoegResultaatKopierenToe(this);

  for (QLineEdit* e : {BasisTemperatuur, BasisDiepte, BasisWarmteweerstand, BasisInom, BasisDiameter, CasusTemperatuur,
                       CasusDiepte, CasusWarmteweerstand, AantalCircuits, OnderlingeAfstand, AantalBanen})
    connect(e, &QLineEdit::textChanged, this, [this] { Herbereken(); });
  for (QComboBox* c : {BasisIsolatiemateriaal, CasusConstructie, CasusZoninstraling})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Herbereken(); });
  connect(BasisLigging, &QComboBox::currentIndexChanged, this, [this] { LiggingGewisseld(); });
  connect(InBuis, &QCheckBox::toggled, this, [this] { Herbereken(); });
  gereed_ = true;
  LiggingGewisseld();
}

void TKabelbelastbaarheidsForm::LiggingGewisseld() {
  const bool grond = BasisLigging->currentIndex() == 0;
  const bool was = gereed_;
  gereed_ = false;
  CasusLigging->setText(grond ? BasisLigging->currentText() : QT("geheel") + " " + BasisLigging->currentText());
  for (QWidget* w : grondRijen_) ToonRij(w, grond);
  for (QWidget* w : luchtRijen_) ToonRij(w, !grond);
  const QString temp = grond ? QT("Grondtemperatuur") : QT("Luchttemperatuur");
  basisTempLabel_->setText(temp);
  casusTempLabel_->setText(temp);
  // The usual reference temperature goes with the laying: 20 in the ground, 30 in the air.
  for (QLineEdit* e : {BasisTemperatuur, CasusTemperatuur}) {
    if (grond && e->text() == "30") e->setText("20");
    if (!grond && e->text() == "20") e->setText("30");
  }
  gereed_ = was;
  Herbereken();
}

TKabelbelastbaarheidInvoer TKabelbelastbaarheidsForm::Invoer() const {
  TKabelbelastbaarheidInvoer in;
  in.Ligging = BasisLigging->currentIndex();
  in.Isolatiemateriaal = BasisIsolatiemateriaal->currentIndex();
  in.BasisTemperatuur = BasisTemperatuur->text().toStdString();
  in.BasisDiepte = BasisDiepte->text().toStdString();
  in.BasisWarmteweerstand = BasisWarmteweerstand->text().toStdString();
  in.BasisInom = BasisInom->text().toStdString();
  in.BasisDiameter = BasisDiameter->text().toStdString();
  in.CasusTemperatuur = CasusTemperatuur->text().toStdString();
  in.CasusDiepte = CasusDiepte->text().toStdString();
  in.CasusWarmteweerstand = CasusWarmteweerstand->text().toStdString();
  in.InBuis = InBuis->isChecked();
  in.AantalCircuits = AantalCircuits->text().toStdString();
  in.OnderlingeAfstand = OnderlingeAfstand->text().toStdString();
  in.Constructie = CasusConstructie->currentIndex() + 1;
  in.AantalBanen = AantalBanen->text().toStdString();
  in.Zoninstraling = CasusZoninstraling->currentIndex();
  return in;
}

void TKabelbelastbaarheidsForm::Herbereken() {
  if (!gereed_) return;
  const bool grond = BasisLigging->currentIndex() == 0;
  CasusIsolatiemateriaal->setText(BasisIsolatiemateriaal->currentText());
  CasusDiameter->setText(BasisDiameter->text() + " mm");
  const bool meer = AantalCircuits->text() != "1";
  circuitsLabel_->setText(meer ? QT("Aantal parallelle circuits") : QT("Aantal circuits"));
  const bool ladder = CasusConstructie->currentIndex() <= 1;
  perBaanLabel_->setText(ladder ? QT("per ladder") : QT("per baan"));
  perBaanLabel_->setVisible(!grond);
  banenLabel_->setText(ladder ? QT("Aantal ladders") : QT("Aantal banen"));
  // The spacing matters only between several circuits in the ground.
  bool getal = false;
  const bool afstand = grond && AantalCircuits->text().toInt(&getal) > 1 && getal;
  ToonRij(afstandRij_, afstand);
  uitkomst_ = BerekenKabelbelastbaarheid(Invoer());
  QLineEdit* velden[kbvAantal] = {BasisTemperatuur, BasisDiepte,      BasisWarmteweerstand, BasisDiameter,
                                  CasusTemperatuur, CasusDiepte,      CasusWarmteweerstand, AantalCircuits,
                                  OnderlingeAfstand, AantalBanen};
  for (int i = 0; i < kbvAantal; ++i) ToonVeldToestand(velden[i], uitkomst_.Toestand[i]);
  Factor->setText(QS(uitkomst_.FactorTekst));
  Factor->setVisible(uitkomst_.FactorZichtbaar);
  Inom->setText(QS(uitkomst_.InomTekst));
}

}  // namespace wexa
