/*
 * Builds the controls for how an object is drawn and moves their values to and from a
 * presentation. Setup fills the controls, GetOut reads them back, and in between the choices live
 * in the controls alone. A swatch button carries its own colour, which a click changes through a
 * colour dialog that takes its custom colours from a shared list and returns them to it. For the
 * numbers the frame remembers both what was stored and what was shown, so GetOut must follow a
 * Setup for the same presentation.
 */
#include "gui/editors/beeldframe.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <cstdio>
#include <string>

#include "core/drawing/canvasprim.h"
#include "core/windows/main/bureaubladbestand.h"
#include "gui/canvas/qtcanvas.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

QString BeeldText(const char* dutch) { return QString::fromStdString(Vertaal(dutch)); }

// The picture of a line style, drawn by the program's own dash code as on the sheet.
QIcon LineStyleIcon(int code) {
  QPixmap pixmap(64, 12);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  TQtCanvas canvas(painter);
  SetCanvasPenColor(canvas, clBlack);
  SetCanvasPenWidth(canvas, 2);
  SetCanvasLineStyle(canvas, code);
  CanvasMoveTo(canvas, 2, 6);
  CanvasLineTo(canvas, 62, 6);
  // Painting ends before the pixmap goes into the icon, or the painter would still be active on it
  // while it is copied.
  painter.end();
  return QIcon(pixmap);
}

QSpinBox* SpinBox(QWidget* parent, int lo, int hi, int value) {
  auto* box = new QSpinBox(parent);
  // The range goes first: setValue clamps to the limits in force at that moment, which for a new
  // spin box are 0 to 99.
  box->setRange(lo, hi);
  box->setValue(value);
  return box;
}

QToolButton* StyleButton(QWidget* parent, const char* letter, QFont font) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(letter));
  button->setCheckable(true);
  button->setFont(font);
  return button;
}

}  // namespace

// Reads the property that SetPanelColour writes. A button that was never given a colour yields 0,
// which is black, because an invalid QVariant converts to 0.
TColor TBeeldFrame::PanelColour(const QPushButton* panel) { return panel->property("wexaColour").toUInt(); }

// Keeps the exact value in a property and uses the style sheet only to show it. Changing the style
// sheet alone would leave PanelColour, and so GetOut, with the old colour.
void TBeeldFrame::SetPanelColour(QPushButton* panel, TColor colour) {
  panel->setProperty("wexaColour", QVariant::fromValue(uint(colour)));
  panel->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(ToQColor(colour).name()));
}

TBeeldFrame::TBeeldFrame(QWidget* parent) : QWidget(parent) {
  DikteLabel = new QLabel(BeeldText("Dikte"), this);
  GeenTekstCheckBox = new QCheckBox(BeeldText("Geen tekst"), this);
  DikteEdit = SpinBox(this, 1, 5, 1);
  StijlLabel = new QLabel(BeeldText("Stijl"), this);
  TekstGrootteLabel = new QLabel(BeeldText("Tekstgrootte"), this);
  TekstGrootteEdit = SpinBox(this, 1, 200, 10);
  GrootteLabel = new QLabel(BeeldText("Grootte"), this);
  GrootteEdit = SpinBox(this, 1, 5, 1);
  KleurLabel = new QLabel(BeeldText("Kleur"), this);
  ColorDialog = new QColorDialog(this);
  ColorDialog->setOption(QColorDialog::DontUseNativeDialog, true);
  KleurPanel = new QPushButton(this);
  LettertypeLabel = new QLabel(BeeldText("Lettertype"), this);
  LettertypeComboBox = new QComboBox(this);
  LettertypeComboBox->setEditable(true);
  LettertypeComboBox->setInsertPolicy(QComboBox::NoInsert);
  LettertypeComboBox->setEditText(QStringLiteral("Arial"));
  TekstOpDeKopCheckBox = new QCheckBox(BeeldText("Op de kop"), this);
  StijlComboBox = new QComboBox(this);
  StijlComboBox->setIconSize(QSize(64, 12));
  // An item's position is its style code: Setup selects by code and GetOut stores the index, so
  // inserting or sorting items would change what is saved.
  for (int code = 0; code <= 4; ++code) StijlComboBox->addItem(LineStyleIcon(code), QString());
  Label1 = new QLabel(BeeldText("Tekstkleur"), this);
  TekstKleurPanel = new QPushButton(this);
  Label2 = new QLabel(BeeldText("Tekststijl"), this);
  QFont bold = font(), italic = font(), underline = font();
  bold.setBold(true);
  italic.setItalic(true);
  underline.setUnderline(true);
  VetSpeedButton = StyleButton(this, "V", bold);
  CursiefSpeedButton = StyleButton(this, "C", italic);
  OnderstreeptSpeedButton = StyleButton(this, "O", underline);
  for (QPushButton* panel : {KleurPanel, TekstKleurPanel}) {
    panel->setFixedSize(40, 20);
    SetPanelColour(panel, clBlack);
    connect(panel, &QPushButton::clicked, this, [this, panel] { KleurPanelClick(panel); });
  }
  // The spin boxes get their key presses before the dialog does, so the frame watches them to
  // catch Escape in eventFilter.
  for (QSpinBox* box : {DikteEdit, TekstGrootteEdit, GrootteEdit}) box->installEventFilter(this);

  RunColourDialog = [](QColorDialog& dialog) { return dialog.exec() == QDialog::Accepted; };

  auto* grid = new QGridLayout(this);
  int row = 0;
  grid->addWidget(KleurLabel, row, 0);
  grid->addWidget(KleurPanel, row, 1);
  grid->addWidget(GrootteLabel, row, 2);
  grid->addWidget(GrootteEdit, row++, 3);
  grid->addWidget(DikteLabel, row, 0);
  grid->addWidget(DikteEdit, row, 1);
  grid->addWidget(StijlLabel, row, 2);
  grid->addWidget(StijlComboBox, row++, 3);
  grid->addWidget(Label1, row, 0);
  grid->addWidget(TekstKleurPanel, row, 1);
  grid->addWidget(TekstGrootteLabel, row, 2);
  grid->addWidget(TekstGrootteEdit, row++, 3);
  grid->addWidget(LettertypeLabel, row, 0);
  grid->addWidget(LettertypeComboBox, row++, 1, 1, 3);
  auto* styles = new QHBoxLayout;
  styles->addWidget(VetSpeedButton);
  styles->addWidget(CursiefSpeedButton);
  styles->addWidget(OnderstreeptSpeedButton);
  styles->addStretch();
  grid->addWidget(Label2, row, 0);
  grid->addLayout(styles, row++, 1, 1, 3);
  grid->addWidget(GeenTekstCheckBox, row, 0, 1, 2);
  grid->addWidget(TekstOpDeKopCheckBox, row++, 2, 1, 2);
}

// Refills the list without losing the typed name: clear empties the edit line and the first item
// added becomes the current one, so the text is set aside and put back at the end.
void TBeeldFrame::SetFonts() {
  const QString typed = LettertypeComboBox->currentText();
  LettertypeComboBox->clear();
  for (const QString& family : QFontDatabase::families())
    if (!family.isEmpty() && !family.startsWith(QLatin1Char('@'))) LettertypeComboBox->addItem(family);
  LettertypeComboBox->setEditText(typed);
  FontsSet = true;
}

void TBeeldFrame::Setup(const TKardonObjectPresentatie* p) {
  if (!FontsSet) SetFonts();
  SetPanelColour(TekstKleurPanel, p != nullptr ? p->TekstKleur : clBlack);
  TekstGrootteEdit->setValue(p != nullptr ? p->TekstGrootte : 10);
  LettertypeComboBox->setEditText(p != nullptr ? QString::fromStdString(p->Lettertype) : QStringLiteral("Arial"));
  const int style = p != nullptr ? p->TekstStijl : 0;
  // The style is a sum of bits: 1 bold, 2 italic, 4 underline. A stored 5 checks the first and the
  // third button.
  VetSpeedButton->setChecked((style & 1) != 0);
  CursiefSpeedButton->setChecked((style & 2) != 0);
  OnderstreeptSpeedButton->setChecked((style & 4) != 0);
  GeenTekstCheckBox->setChecked(p != nullptr && p->GeenTekst);
  TekstOpDeKopCheckBox->setChecked(p != nullptr && p->TekstOpDeKop);
  SetPanelColour(KleurPanel, p != nullptr ? p->Kleur : clBlack);
  GrootteEdit->setValue(p != nullptr ? p->Grootte : 1);
  DikteEdit->setValue(p != nullptr ? p->Dikte : 1);
  // Read back after setValue because the spin box clamps: a stored size of 0 shows as 1 and is
  // kept as the pair 0 and 1 for GetOut.
  tekstGrootte_ = {p != nullptr ? p->TekstGrootte : 10, TekstGrootteEdit->value()};
  grootte_ = {p != nullptr ? p->Grootte : 1, GrootteEdit->value()};
  dikte_ = {p != nullptr ? p->Dikte : 1, DikteEdit->value()};
  // A stored code outside the five styles shows no item rather than a wrong one.
  StijlComboBox->setCurrentIndex(p != nullptr ? (p->Stijl >= 0 && p->Stijl <= 4 ? p->Stijl : -1) : 0);
}

void TBeeldFrame::GetOut(TKardonObjectPresentatie* p) const {
  if (p == nullptr) return;
  // A box that still shows what Setup left in it gives back the stored number, otherwise its own.
  // With the pair 0 and 1 an untouched box returns 0 and one set to 3 returns 3; a box changed and
  // then set back to 1 returns 0 again.
  const auto waarde = [](const QSpinBox* edit, const TGetoond& g) {
    return edit->value() == g.getoond ? g.opgeslagen : edit->value();
  };
  p->TekstKleur = PanelColour(TekstKleurPanel);
  p->TekstGrootte = static_cast<int16_t>(waarde(TekstGrootteEdit, tekstGrootte_));
  p->Lettertype = LettertypeComboBox->currentText().toStdString();
  p->TekstStijl = static_cast<int8_t>((VetSpeedButton->isChecked() ? 1 : 0) + (CursiefSpeedButton->isChecked() ? 2 : 0) +
                                      (OnderstreeptSpeedButton->isChecked() ? 4 : 0));
  p->GeenTekst = GeenTekstCheckBox->isChecked();
  p->TekstOpDeKop = TekstOpDeKopCheckBox->isChecked();
  p->Kleur = PanelColour(KleurPanel);
  p->Grootte = static_cast<int16_t>(waarde(GrootteEdit, grootte_));
  p->Dikte = static_cast<int8_t>(waarde(DikteEdit, dikte_));
  // With no item selected the stored code is left alone, so a style outside 0 to 4 survives
  // opening and confirming the dialog.
  if (StijlComboBox->currentIndex() >= 0) p->Stijl = static_cast<int8_t>(StijlComboBox->currentIndex());
}

// Qt holds one set of custom colours for its colour dialogs, so they are loaded anew before each
// run and the list is rebuilt from them afterwards. On cancel kleur keeps its value.
bool KiesKleurMetEigenKleuren(QColorDialog& dialog, TColor& kleur, const std::function<bool(QColorDialog&)>& run) {
  // The program-wide custom colours ("ColorA" .. "ColorP" = $BBGGRR in hexadecimal).
  for (int i = 0; i < QColorDialog::customCount(); ++i) {
    const std::string name = std::string("Color") + char('A' + i);
    const std::string value = CustomColors.Values(name);
    // An empty or unreadable entry becomes white. The blue byte comes first, so FF0000 is pure
    // blue.
    unsigned parsed = 0xFFFFFF;
    if (!value.empty() && std::sscanf(value.c_str(), "%x", &parsed) != 1) parsed = 0xFFFFFF;
    QColorDialog::setCustomColor(i, ToQColor(parsed & 0xFFFFFF));
  }
  dialog.setCurrentColor(ToQColor(kleur));
  // An empty run function means the dialog is simply executed.
  const bool ok = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
  if (ok) kleur = FromQColor(dialog.currentColor());
  CustomColors.Clear();
  for (int i = 0; i < QColorDialog::customCount(); ++i) {
    char value[16];
    std::snprintf(value, sizeof value, "%06X", unsigned(FromQColor(QColorDialog::customColor(i))));
    CustomColors.Add(std::string("Color") + char('A' + i) + "=" + value);
  }
  return ok;
}

void TBeeldFrame::KleurPanelClick(QPushButton* panel) {
  TColor kleur = PanelColour(panel);
  if (KiesKleurMetEigenKleuren(*ColorDialog, kleur, RunColourDialog)) {
    SetPanelColour(panel, kleur);
    if (window() != nullptr) window()->update();
  }
}

// Returning true keeps the key from the spin box. In a window that is not a QDialog the key goes
// on as usual.
bool TBeeldFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Escape in a spin box cancels the dialog, as its cancel button would.
    if (auto* dialog = qobject_cast<QDialog*>(window())) {
      dialog->reject();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace wexa
