/*
 * Lets the user edit one net location in a form whose fields are filled from the logic object when
 * the form is built. Typed values stay in the widgets until Lees copies them back, which happens
 * before browsing for a file and before the logic is asked to approve the input. The colour takes
 * another path: a picked colour goes into the logic at once and the panel is repainted from there.
 * The form holds the logic by reference, so that object must outlive it.
 */
#include "gui/map/fnetlocatie.h"

#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "core/windows/map/netlocatiedialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {
// Model colours are $00BBGGRR.
QColor NaarQ(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The inverse of NaarQ, with red in the lowest byte: red 255, green 128, blue 0 gives 0x000080FF.
// Alpha is dropped.
uint32_t VanQ(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}
}  // namespace

TNetlocatieForm::TNetlocatieForm(TNetlocatieDialoog& logica, QWidget* parent) : QDialog(parent), d_(logica) {
  setObjectName("NetlocatieForm");
  setWindowTitle(QS(d_.Caption));
  auto* form = new QFormLayout(this);
  OmschrijvingEdit = new QLineEdit(QS(d_.Omschrijving), this);
  NaamEdit = new QLineEdit(QS(d_.Naam), this);
  // Qt also cuts text already in the field, so a longer stored name shows only its first four
  // characters.
  NaamEdit->setMaxLength(4);
  KleurPanel = new QPushButton(this);
  KleurPanel->setFixedSize(60, 22);
  RegioEdit = new QLineEdit(QS(d_.Regio), this);
  GXEdit = new TDoubleEdit(this);
  GYEdit = new TDoubleEdit(this);
  for (TDoubleEdit* e : {GXEdit, GYEdit}) {
    e->SetMin(-100000000);
    e->SetMax(100000000);
  }
  GXEdit->WriteValue(d_.X);
  GYEdit->WriteValue(d_.Y);
  NetwerkbestandEdit = new QLineEdit(QS(d_.Netwerkbestand), this);
  NetwerkbestandEdit->setMinimumWidth(320);
  BrowseBtn = new QPushButton("...", this);
  BrowseBtn->setFixedWidth(30);
  auto* bestand = new QHBoxLayout;
  bestand->addWidget(NetwerkbestandEdit, 1);
  bestand->addWidget(BrowseBtn);
  cbxTabbladNaam = new QComboBox(this);
  cbxTabbladNaam->setEditable(true);
  for (const std::string& b : d_.Tabbladen) cbxTabbladNaam->addItem(QS(b));
  // Set after the list is filled, because the first item added to an empty combo box becomes its
  // current text.
  cbxTabbladNaam->setEditText(QS(d_.TabbladNaam));
  form->addRow(QT("Omschrijving"), OmschrijvingEdit);
  form->addRow(QT("Korte naam"), NaamEdit);
  form->addRow(QT("Kleur"), KleurPanel);
  form->addRow(QT("Regio"), RegioEdit);
  form->addRow(QT("X"), GXEdit);
  form->addRow(QT("Y"), GYEdit);
  form->addRow(QT("Netwerkbestand"), bestand);
  form->addRow(QT("Tabblad"), cbxTabbladNaam);
  auto* knoppen = new QDialogButtonBox(this);
  OKButton = knoppen->addButton(QT("OK"), QDialogButtonBox::AcceptRole);
  OKButton->setDefault(true);
  knoppen->addButton(QT("Annuleren"), QDialogButtonBox::RejectRole);
  form->addRow(knoppen);
  ToonKleur();
  connect(KleurPanel, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(NaarQ(d_.Kleur), this, QT("Kleur"));
    // A cancelled colour dialog returns an invalid colour, and the old one then stays.
    if (c.isValid()) d_.Kleur = VanQ(c), ToonKleur();
  });
  connect(BrowseBtn, &QPushButton::clicked, this, [this] {
    // Hands the typed values to the logic first, so browsing starts from what the fields show now.
    Lees();
    d_.Bladeren();
    NetwerkbestandEdit->setText(QS(d_.Netwerkbestand));
  });
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(knoppen, &QDialogButtonBox::accepted, this, [this] {
    Lees();
    // On refusal the dialog stays open and the focus goes to the field named in FoutVeld.
    if (d_.OK()) {
      accept();
      return;
    }
    // A name not listed here falls through to the description field.
    QWidget* veld = d_.FoutVeld == "Naam"             ? static_cast<QWidget*>(NaamEdit)
                    : d_.FoutVeld == "Regio"          ? RegioEdit
                    : d_.FoutVeld == "X"              ? GXEdit
                    : d_.FoutVeld == "Y"              ? GYEdit
                    : d_.FoutVeld == "Netwerkbestand" ? NetwerkbestandEdit
                    : d_.FoutVeld == "Tabblad"        ? static_cast<QWidget*>(cbxTabbladNaam)
                                                      : OmschrijvingEdit;
    FocusRefusedField(veld);
  });
  OmschrijvingEdit->setFocus();
}

void TNetlocatieForm::ToonKleur() {
  KleurPanel->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(NaarQ(d_.Kleur).name()));
}

// Leaves out the colour, which the logic already holds.
void TNetlocatieForm::Lees() {
  d_.Omschrijving = OmschrijvingEdit->text().toStdString();
  d_.Naam = NaamEdit->text().toStdString();
  d_.Regio = RegioEdit->text().toStdString();
  d_.X = GXEdit->ReadValue();
  d_.Y = GYEdit->ReadValue();
  d_.Netwerkbestand = NetwerkbestandEdit->text().toStdString();
  d_.TabbladNaam = cbxTabbladNaam->currentText().toStdString();
}

}  // namespace wexa
