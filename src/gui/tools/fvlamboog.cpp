/*
 * Takes the arc-flash inputs from the window as typed, has BerekenVlamboog work them out and shows
 * the texts it returns. Every edit runs the same path: Invoer gathers the fields, Herbereken
 * stores the result in uitkomst_ and fills the labels, and the result also decides which
 * installation rows are visible. Rapport combines the current inputs with the stored result, so it
 * relies on Herbereken having run after the last edit, which the signal connections see to.
 */
#include "gui/tools/fvlamboog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/model/texthelpers.h"
#include "gui/qtekst.h"
#include "gui/tools/rekenhulpen.h"

namespace wexa {

namespace {

// Ten characters at most, whatever the quantity; the text is not checked here.
QLineEdit* Veld(QWidget* ouder, const char* tekst) {
  auto* e = new QLineEdit(QString::fromUtf8(tekst), ouder);
  e->setMaxLength(10);
  e->setMaximumWidth(90);
  return e;
}

// The order matters: the position in the list, not the text, goes to the calculation as the type,
// so "motorveld" is passed as 2.
const char* const kTypen[4] = {"openlucht", "schakelinstallatie", "motorveld", "kabel"};

}  // namespace

// All widgets are made before any signal is connected, because Herbereken reads and writes nearly
// all of them.
TVlamboogForm::TVlamboogForm(QWidget* parent) : QDialog(parent) {
  setObjectName("VlamboogForm");
  setWindowTitle(QT("Vlamboog (volgens IEEE 1584)"));
  auto* lay = new QVBoxLayout(this);
  auto groep = [&](const char* titel) {
    auto* g = new QGroupBox(QT(titel), this);
    lay->addWidget(g);
    return new QFormLayout(g);
  };
  QFormLayout* inst = groep("Installatie");
  Unom = Veld(this, "0");
  inst->addRow(QT("Unom"), VeldMetEenheid(this, Unom, "kV"));
  Type = new QComboBox(this);
  for (const char* t : kTypen) Type->addItem(QT(t));
  // The widgets in laagspanning_ are those whose rows Herbereken shows or hides together.
  laagspanning_[0] = Type;
  inst->addRow(QT("Type"), Type);
  Geaard = new QCheckBox(this);
  laagspanning_[1] = Geaard;
  inst->addRow(QT("Geaard"), Geaard);
  GeleiderAfstand = Veld(this, "0");
  Default = new QPushButton(QT("Default"), this);
  // The wrapper is kept, not the edit inside it: ToonRij finds the row's label through the widget
  // that was added to the form layout.
  laagspanning_[2] = VeldMetEenheid(this, GeleiderAfstand, "mm", Default);
  inst->addRow(QT("Geleiderafstand"), laagspanning_[2]);
  QFormLayout* bot = groep("Botte kortsluiting");
  Stroom = Veld(this, "0");
  bot->addRow(QT("Stroom"), VeldMetEenheid(this, Stroom, "kA"));
  Tijd = Veld(this, "0");
  bot->addRow(QT("Tijd"), VeldMetEenheid(this, Tijd, "s"));
  QFormLayout* net = groep("Netwerk (optioneel)");
  RX = Veld(this, "0");
  net->addRow("R/X", RX);
  QFormLayout* boog = groep("Vlamboog");
  Iarc = new QLabel(this);
  Rarc = new QLabel(this);
  Parc = new QLabel(this);
  boog->addRow("Iarc:", Iarc);
  boog->addRow("Rarc:", Rarc);
  boog->addRow("Parc:", Parc);
  QFormLayout* pe = groep("Persoonsafstand --> energie");
  PersoonAfstand = Veld(this, "1");
  pe->addRow(QT("Afstand"), VeldMetEenheid(this, PersoonAfstand, "mm"));
  EnergieLabel = new QLabel(this);
  EnergieLabel2 = new QLabel(this);
  pe->addRow(QT("Energie:"), VeldMetEenheid(this, EnergieLabel, QString(), EnergieLabel2));
  QFormLayout* ep = groep("Energie --> persoonsafstand");
  Energie = Veld(this, "5");
  ep->addRow(QT("Energie"), VeldMetEenheid(this, Energie, "J/cm²"));
  Afstand = new QLabel(this);
  ep->addRow(QT("Afstand:"), Afstand);
  for (QLineEdit* e : {Unom, GeleiderAfstand, Stroom, Tijd, PersoonAfstand, Energie, RX})
    connect(e, &QLineEdit::textChanged, this, [this] { Herbereken(); });
  connect(Type, &QComboBox::currentIndexChanged, this, [this] { Herbereken(); });
  connect(Geaard, &QCheckBox::toggled, this, [this] { Herbereken(); });
  // Does nothing while Unom is not a number. No recalculation is called for, since setText on a
  // changed text fires textChanged and so Herbereken.
  connect(Default, &QPushButton::clicked, this, [this] {
    double V = 0;
    if (!TryParseFloatText(Unom->text().toStdString(), V)) return;
    GeleiderAfstand->setText(QS(FormatFloatAuto(DefaultGeleiderAfstand(V, Type->currentIndex()))));
  });
  VoegResultaatKopierenToe(this);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* afdrukken = new QAction(QT("Afdrukken..."), this);
  connect(afdrukken, &QAction::triggered, this, [this] {
    ToonTekstvenster(this, Vertaal("Vlamboog"), Rapport());
  });
  addAction(afdrukken);
  // Sets the row visibility and the Default button for the starting values; the labels it fills
  // are cleared again by showEvent.
  Herbereken();
}

// Only the labels are emptied. The inputs and uitkomst_ keep their values from the previous
// showing.
void TVlamboogForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The results appear with the next change of an input.
  for (QLabel* l : {Iarc, Rarc, Parc, EnergieLabel, EnergieLabel2, Afstand}) l->clear();
}

// Numbers stay text, so that the calculation judges empty or malformed input, not the window.
TVlamboogInvoer TVlamboogForm::Invoer() const {
  TVlamboogInvoer in;
  in.Unom = Unom->text().toStdString();
  in.Type = Type->currentIndex();
  in.Geaard = Geaard->isChecked();
  in.GeleiderAfstand = GeleiderAfstand->text().toStdString();
  in.Stroom = Stroom->text().toStdString();
  in.Tijd = Tijd->text().toStdString();
  in.PersoonAfstand = PersoonAfstand->text().toStdString();
  in.Energie = Energie->text().toStdString();
  in.RX = RX->text().toStdString();
  return in;
}

void TVlamboogForm::Herbereken() {
  uitkomst_ = BerekenVlamboog(Invoer());
  Iarc->setText(QS(uitkomst_.Iarc));
  Rarc->setText(QS(uitkomst_.RarcTekst));
  Parc->setText(QS(uitkomst_.ParcTekst));
  EnergieLabel->setText(QS(uitkomst_.EnergieTekst));
  EnergieLabel2->setText(QS(uitkomst_.EnergieTekst2));
  Afstand->setText(QS(uitkomst_.AfstandTekst));
  // The visible rows can change with any input, so this is done at each recalculation.
  for (QWidget* w : laagspanning_) ToonRij(w, uitkomst_.LaagOfMiddenspanning);
  Default->setEnabled(uitkomst_.DefaultMogelijk);
}

// The type names are read back from the box in its own order, so that the type index in the input
// points at the right name.
std::vector<std::string> TVlamboogForm::Rapport() const {
  std::vector<std::string> typen;
  for (int i = 0; i < Type->count(); ++i) typen.push_back(Type->itemText(i).toStdString());
  return VlamboogRapport(Invoer(), uitkomst_, typen);
}

}  // namespace wexa
