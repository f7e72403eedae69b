/*
 * Computes the irradiance on a solar panel from place, orientation, tilt and moment. A change in
 * any input calls Herbereken, which passes the typed texts and one combined date-time to
 * BerekenZonnepaneel, then colours the fields by their state and shows the result. The window does
 * no checking of its own: validity, field states and the replaced place all come from the result.
 */
#include "gui/tools/fzonnepaneel.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>

#include "gui/qtekst.h"
#include "gui/tools/rekenhulpen.h"
#include "platform/datetime.h"

namespace wexa {

namespace {

// Gives the edit its limits and returns the wrapper with the unit, which is what the form row must
// hold.
QWidget* Rij(QWidget* ouder, QLineEdit* veld, const QString& eenheid) {
  veld->setMaxLength(10);
  veld->setMaximumWidth(90);
  return VeldMetEenheid(ouder, veld, eenheid);
}

}  // namespace

// Herbereken comes last, as it needs every field and both result labels to exist.
TZonnepaneelForm::TZonnepaneelForm(QWidget* parent) : QDialog(parent) {
  setObjectName("ZonnepaneelForm");
  setWindowTitle(QT("Zonnepaneel"));
  auto* lay = new QVBoxLayout(this);
  auto groep = [&](const char* titel) {
    auto* g = new QGroupBox(QT(titel), this);
    lay->addWidget(g);
    return new QFormLayout(g);
  };
  QFormLayout* plaats = groep("Plaats");
  Breedtegraad = new QLineEdit("52", this);
  Lengtegraad = new QLineEdit("5", this);
  plaats->addRow(QT("Breedtegraad"), Rij(this, Breedtegraad, QT("° NB")));
  plaats->addRow(QT("Lengtegraad"), Rij(this, Lengtegraad, QT("° OL")));
  QFormLayout* plaatsing = groep("Plaatsing");
  Orientatie = new QLineEdit("180", this);
  Helling = new QLineEdit("30", this);
  plaatsing->addRow(QT("Oriëntatie"), Rij(this, Orientatie, QT("°  (180 is zuid)")));
  plaatsing->addRow(QT("Helling"), Rij(this, Helling, QT("°  (0 is horizontaal)")));
  QFormLayout* tijd = groep("Tijd");
  // The clock is read once, so date and time belong to the same moment even around midnight. They
  // are the values at construction; a window that is kept and shown again still has its earlier
  // moment.
  const QDateTime nu = QDateTime::currentDateTime();
  Datum = new QDateEdit(nu.date(), this);
  Datum->setCalendarPopup(true);
  Tijd = new QTimeEdit(nu.time(), this);
  tijd->addRow(QT("Datum"), Datum);
  tijd->addRow(QT("Tijd"), Tijd);
  QFormLayout* resultaat = groep("Resultaat");
  Instraling = new QLabel(this);
  Instraling->setMinimumWidth(120);
  resultaat->addRow(QT("Instraling"), Instraling);
  // The model takes a latitude or longitude of 0 for no place: the result says where it is of.
  VervangenPlaats = new QLabel(QT("berekend voor 52° NB, 5° OL (0 geldt als geen plaats)"), this);
  VervangenPlaats->setObjectName("VervangenPlaats");
  resultaat->addRow(QString(), VervangenPlaats);
  for (QLineEdit* e : {Breedtegraad, Lengtegraad, Orientatie, Helling})
    connect(e, &QLineEdit::textChanged, this, [this] { Herbereken(); });
  connect(Datum, &QDateEdit::dateChanged, this, [this] { Herbereken(); });
  connect(Tijd, &QTimeEdit::timeChanged, this, [this] { Herbereken(); });
  VoegResultaatKopierenToe(this);
  Herbereken();
}

void TZonnepaneelForm::Herbereken() {
  TZonnepaneelInvoer in;
  in.Breedtegraad = Breedtegraad->text().toStdString();
  in.Lengtegraad = Lengtegraad->text().toStdString();
  in.Orientatie = Orientatie->text().toStdString();
  in.Helling = Helling->text().toStdString();
  const QDate d = Datum->date();
  const QTime t = Tijd->time();
  // A moment is a day number plus the part of the day gone by. A day has 86400000 ms, so 18:00 is
  // 64800000 / 86400000 = 0.75.
  in.Moment = EncodeDate(d.year(), d.month(), d.day()) + t.msecsSinceStartOfDay() / 86400000.0;
  uitkomst_ = BerekenZonnepaneel(in);
  // The order must match that of Toestand in the result; swapping two would colour the wrong
  // field.
  QLineEdit* velden[4] = {Breedtegraad, Lengtegraad, Orientatie, Helling};
  for (int i = 0; i < 4; ++i) ToonVeldToestand(velden[i], uitkomst_.Toestand[i]);
  // Invalid input empties the label, so no old value stays beside a coloured field.
  Instraling->setText(uitkomst_.Geldig ? QS(uitkomst_.Tekst) + QT(" W/m²") : QString());
  // The note on the replaced place needs a valid result too, as otherwise there is no figure for
  // it to explain.
  VervangenPlaats->setVisible(uitkomst_.Geldig && uitkomst_.PlaatsVervangen);
}

}  // namespace wexa
