/*
 * Shows a cable's basic rating situation beside the user's own case and works out the factor and
 * the current again at each change. The input widgets are the only store of the input: Herbereken
 * gathers them through Invoer, hands them to BerekenKabelbelastbaarheid and puts the outcome back
 * as texts and as a state for each checked field. Switching between ground and air goes through
 * LiggingGewisseld, which first swaps rows, captions and limits and then recalculates once. The
 * flag gereed_ holds back calculations while the window is being built or switched over.
 */
#include "gui/tools/fkabelbelastbaarheid.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "gui/tools/rekenhulpen.h"

namespace wexa {

// Two ranges are kept apart: Qt's own range takes the wider accepted limits, min_ and max_ the
// narrower ones for the arrows. With 50 to 250 for the arrows and 50 to 500 accepted, a typed 300
// counts while the field has the focus and becomes 250 when it is left.
TRekenSpin::TRekenSpin(QWidget* ouder, int min, int max, int stap, int waarde, int tekens, int acceptMin,
                       int acceptMax)
    : QSpinBox(ouder), min_(min), max_(max) {
  // The range has to come before the value: a new QSpinBox runs from 0 to 99 and would cut a
  // starting value of 100 down to 99.
  setRange(acceptMin, acceptMax);
  setSingleStep(stap);
  setValue(waarde);
  lineEdit()->setMaxLength(tekens);
  setMaximumWidth(80);
}

// Only stores the limits. A value that now lies outside them stays until the next arrow step or
// until the field loses the focus.
void TRekenSpin::ZetGrenzen(int min, int max) {
  min_ = min;
  max_ = max;
}

// The base class steps within the accepted range, so the result is brought within the arrows'
// limits afterwards: from a typed 300, one step of 5 down gives 295 and then 250.
void TRekenSpin::stepBy(int steps) {
  QSpinBox::stepBy(steps);
  Begrens();
}

// Correcting through setValue sends the usual change signals, so the window recalculates with the
// corrected number.
void TRekenSpin::Begrens() {
  if (value() < min_) setValue(min_);
  else if (value() > max_) setValue(max_);
}

// The base class goes first because it turns text still pending into a value, and Begrens looks at
// that value and not at the text.
void TRekenSpin::focusOutEvent(QFocusEvent* event) {
  QSpinBox::focusOutEvent(event);
  Begrens();
}

namespace {

// The starting text is put in as it stands, with a decimal comma, and must fit in lengte
// characters, since setText cuts off what goes beyond the maximum length.
TDoubleEdit* Reeel(QWidget* ouder, const char* naam, double min, double max, const char* tekst, int lengte) {
  auto* e = new TDoubleEdit(ouder);
  e->SetMin(min);
  e->SetMax(max);
  e->SetSpeakingName(QT(naam));
  e->setMaxLength(lengte);
  e->setText(QString::fromUtf8(tekst));
  e->setMaximumWidth(80);
  return e;
}

}  // namespace

// Every element of grondRijen_ and luchtRijen_ has to be filled here, in whatever order, because
// LiggingGewisseld walks through both arrays without checking for null.
TKabelbelastbaarheidsForm::TKabelbelastbaarheidsForm(QWidget* parent) : QDialog(parent) {
  setObjectName("KabelbelastbaarheidsForm");
  setWindowTitle(QT("Kabelbelastbaarheid"));
  auto* lay = new QHBoxLayout(this);
  auto* basis = new QGroupBox(QT("Basis"), this);
  auto* bf = new QFormLayout(basis);
  BasisLigging = new QComboBox(basis);
  BasisLigging->addItems({QT("ondergronds"), QT("bovengronds")});
  bf->addRow(QT("Ligging"), BasisLigging);
  BasisTemperatuur = new TRekenSpin(basis, 10, 50, 1, 20, 2, 10, 50);
  basisTempLabel_ = new QLabel(QT("Grondtemperatuur"), basis);
  bf->addRow(basisTempLabel_, VeldMetEenheid(basis, BasisTemperatuur, "° C"));
  BasisDiepte = new TRekenSpin(basis, 50, 250, 5, 100, 3, 50, 500);
  grondRijen_[0] = VeldMetEenheid(basis, BasisDiepte, "cm");
  bf->addRow(QT("Liggingsdiepte"), grondRijen_[0]);
  BasisWarmteweerstand = Reeel(basis, "Warmteweerstand", 0.5, 3.0, "2,5", 4);
  grondRijen_[1] = VeldMetEenheid(basis, BasisWarmteweerstand, "Km/W");
  bf->addRow(QT("Warmteweerstand"), grondRijen_[1]);
  BasisIsolatiemateriaal = new QComboBox(basis);
  BasisIsolatiemateriaal->addItems({"XLPE", "PVC", QT("papier")});
  bf->addRow(QT("Isolatiemateriaal"), BasisIsolatiemateriaal);
  BasisInom = Reeel(basis, "Inom", 0, 1000, "0", 10);
  bf->addRow(QT("Inom"), VeldMetEenheid(basis, BasisInom, "A"));
  BasisDiameter = new TRekenSpin(basis, 10, 160, 10, 70, 3, 10, 160);
  grondRijen_[2] = VeldMetEenheid(basis, BasisDiameter, "mm");
  bf->addRow(QT("Kabeldiameter"), grondRijen_[2]);
  lay->addWidget(basis);

  auto* casus = new QGroupBox(QT("Casus"), this);
  auto* cf = new QFormLayout(casus);
  CasusLigging = new QLabel(casus);
  cf->addRow(QT("Ligging"), CasusLigging);
  CasusTemperatuur = new TRekenSpin(casus, 10, 50, 1, 20, 2, 10, 50);
  casusTempLabel_ = new QLabel(QT("Grondtemperatuur"), casus);
  cf->addRow(casusTempLabel_, VeldMetEenheid(casus, CasusTemperatuur, "° C"));
  CasusDiepte = new TRekenSpin(casus, 50, 500, 5, 100, 3, 50, 500);
  grondRijen_[3] = VeldMetEenheid(casus, CasusDiepte, "cm");
  cf->addRow(QT("Liggingsdiepte"), grondRijen_[3]);
  CasusWarmteweerstand = Reeel(casus, "Warmteweerstand", 0.5, 3.0, "2,5", 4);
  grondRijen_[4] = VeldMetEenheid(casus, CasusWarmteweerstand, "Km/W");
  cf->addRow(QT("Warmteweerstand"), grondRijen_[4]);
  CasusIsolatiemateriaal = new QLabel(casus);
  cf->addRow(QT("Isolatiemateriaal"), CasusIsolatiemateriaal);
  CasusDiameter = new QLabel(casus);
  grondRijen_[6] = CasusDiameter;
  cf->addRow(QT("Kabeldiameter"), CasusDiameter);
  InBuis = new QCheckBox(casus);
  grondRijen_[5] = InBuis;
  cf->addRow(QT("In buis"), InBuis);
  AantalCircuits = new TRekenSpin(casus, 1, 20, 1, 1, 2, 1, 20);
  perBaanLabel_ = new QLabel(QT("per baan"), casus);
  auto* circuits = VeldMetEenheid(casus, AantalCircuits, QString(), perBaanLabel_);
  circuitsLabel_ = new QLabel(QT("Aantal circuits"), casus);
  cf->addRow(circuitsLabel_, circuits);
  OnderlingeAfstand = new TRekenSpin(casus, 7, 50, 1, 7, 2, 7, 50);
  afstandRij_ = VeldMetEenheid(casus, OnderlingeAfstand, "cm");
  cf->addRow(QT("Onderlinge afstand"), afstandRij_);
  CasusConstructie = new QComboBox(casus);
  // The order of these texts is part of the calculation's input: Invoer passes the index plus one,
  // and Herbereken takes the first two as ladders. The third text has index 2, so it goes out as 3
  // and counts as a "baan".
  for (const char* c : {"horizontale ladder, kabels rakend", "horizontale ladder, kabels niet rakend",
                        "horizontale baan, kabels rakend", "horizontale baan, kabels niet rakend",
                        "verticale baan, kabels rakend", "verticale baan, kabels niet rakend"})
    CasusConstructie->addItem(QT(c));
  luchtRijen_[0] = CasusConstructie;
  cf->addRow(QT("Constructie"), CasusConstructie);
  AantalBanen = new TRekenSpin(casus, 1, 3, 1, 1, 1, 1, 3);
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

  for (QLineEdit* e : {static_cast<QLineEdit*>(BasisWarmteweerstand), static_cast<QLineEdit*>(BasisInom),
                       static_cast<QLineEdit*>(CasusWarmteweerstand)})
    connect(e, &QLineEdit::textChanged, this, [this] { Herbereken(); });
  for (TRekenSpin* e : {BasisTemperatuur, BasisDiepte, BasisDiameter, CasusTemperatuur, CasusDiepte, AantalCircuits,
                        OnderlingeAfstand, AantalBanen})
    connect(e, &QSpinBox::textChanged, this, [this] { Herbereken(); });
  for (QComboBox* c : {BasisIsolatiemateriaal, CasusConstructie, CasusZoninstraling})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Herbereken(); });
  // The laying is left out of the list above because it has more to change than the result; its
  // handler ends with the recalculation itself.
  connect(BasisLigging, &QComboBox::currentIndexChanged, this, [this] { LiggingGewisseld(); });
  connect(InBuis, &QCheckBox::toggled, this, [this] { Herbereken(); });
  // From here on signals may recalculate. The call that follows hides the rows that do not apply
  // and gives the first result, so it needs every widget and the flag in place.
  gereed_ = true;
  LiggingGewisseld();
}

void TKabelbelastbaarheidsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  BasisLigging->setFocus();
}

// The flag is lowered during the switch because the setValue calls below send change signals, and
// each would otherwise calculate with a half-switched window.
void TKabelbelastbaarheidsForm::LiggingGewisseld() {
  const bool grond = BasisLigging->currentIndex() == 0;
  const bool was = gereed_;
  gereed_ = false;
  // The plus signs bind tighter than the question mark, so "geheel" is put only before the text
  // for the air: "ondergronds" or "geheel bovengronds".
  CasusLigging->setText(grond ? BasisLigging->currentText() : QT("geheel") + " " + BasisLigging->currentText());
  for (QWidget* w : grondRijen_) ToonRij(w, grond);
  for (QWidget* w : luchtRijen_) ToonRij(w, !grond);
  const QString temp = grond ? QT("Grondtemperatuur") : QT("Luchttemperatuur");
  basisTempLabel_->setText(temp);
  casusTempLabel_->setText(temp);
  // The usual reference temperature goes with the laying: 20 in the ground, 30 in the air.
  for (TRekenSpin* e : {BasisTemperatuur, CasusTemperatuur}) {
    // Only a field that still shows the other laying's reference value is changed; a temperature
    // of 25 stays. Both tests look at grond, so a value changed by one is not changed back by the
    // other.
    if (grond && e->Tekst() == "30") e->setValue(20);
    if (!grond && e->Tekst() == "20") e->setValue(30);
  }
  // Up to 20 circuits in the ground, 10 in the air (the tables go on to 20 while typed).
  AantalCircuits->ZetGrenzen(1, grond ? 20 : 10);
  gereed_ = was;
  Herbereken();
}

// Number fields are passed as typed text, so that the calculation can judge an empty or unfinished
// entry and report a state for that field. The choices are passed as list positions, of which only
// the construction counts from one.
TKabelbelastbaarheidInvoer TKabelbelastbaarheidsForm::Invoer() const {
  TKabelbelastbaarheidInvoer in;
  in.Ligging = BasisLigging->currentIndex();
  in.Isolatiemateriaal = BasisIsolatiemateriaal->currentIndex();
  in.BasisTemperatuur = BasisTemperatuur->Tekst().toStdString();
  in.BasisDiepte = BasisDiepte->Tekst().toStdString();
  in.BasisWarmteweerstand = BasisWarmteweerstand->text().toStdString();
  in.BasisInom = BasisInom->text().toStdString();
  in.BasisDiameter = BasisDiameter->Tekst().toStdString();
  in.CasusTemperatuur = CasusTemperatuur->Tekst().toStdString();
  in.CasusDiepte = CasusDiepte->Tekst().toStdString();
  in.CasusWarmteweerstand = CasusWarmteweerstand->text().toStdString();
  in.InBuis = InBuis->isChecked();
  in.AantalCircuits = AantalCircuits->Tekst().toStdString();
  in.OnderlingeAfstand = OnderlingeAfstand->Tekst().toStdString();
  in.Constructie = CasusConstructie->currentIndex() + 1;
  in.AantalBanen = AantalBanen->Tekst().toStdString();
  in.Zoninstraling = CasusZoninstraling->currentIndex();
  return in;
}

// Also sets the captions that depend on the input, so those need no handlers of their own.
void TKabelbelastbaarheidsForm::Herbereken() {
  if (!gereed_) return;
  const bool grond = BasisLigging->currentIndex() == 0;
  CasusIsolatiemateriaal->setText(BasisIsolatiemateriaal->currentText());
  CasusDiameter->setText(BasisDiameter->Tekst() + " mm");
  // The text is compared, not the number, so an empty field gets the plural caption as well.
  const bool meer = AantalCircuits->Tekst() != "1";
  circuitsLabel_->setText(meer ? QT("Aantal parallelle circuits") : QT("Aantal circuits"));
  const bool ladder = CasusConstructie->currentIndex() <= 1;
  perBaanLabel_->setText(ladder ? QT("per ladder") : QT("per baan"));
  perBaanLabel_->setVisible(!grond);
  banenLabel_->setText(ladder ? QT("Aantal ladders") : QT("Aantal banen"));
  // The spacing matters only between several circuits in the ground.
  bool getal = false;
  // A text that is no number gives 0 and hides the row. In the ground "3" shows the spacing and
  // "1" does not; in the air the row is hidden whatever the count.
  const bool afstand = grond && AantalCircuits->Tekst().toInt(&getal) > 1 && getal;
  ToonRij(afstandRij_, afstand);
  uitkomst_ = BerekenKabelbelastbaarheid(Invoer());
  // The position in this array is the link to Toestand: field i gets state i, so the order here
  // must follow the numbering the calculation uses for its fields.
  QLineEdit* velden[kbvAantal] = {BasisTemperatuur->Veld(), BasisDiepte->Veld(),      BasisWarmteweerstand,
                                  BasisDiameter->Veld(),    CasusTemperatuur->Veld(), CasusDiepte->Veld(),
                                  CasusWarmteweerstand,     AantalCircuits->Veld(),   OnderlingeAfstand->Veld(),
                                  AantalBanen->Veld()};
  for (int i = 0; i < kbvAantal; ++i) ToonVeldToestand(velden[i], uitkomst_.Toestand[i]);
  Factor->setText(QS(uitkomst_.FactorTekst));
  // Only the value disappears when there is no factor to show; its caption stays in the form.
  Factor->setVisible(uitkomst_.FactorZichtbaar);
  Inom->setText(QS(uitkomst_.InomTekst));
}

}  // namespace wexa
