/*
 * Edits a legend item, a title or a mark of a chart in one modal dialog whose values live in
 * staat_. A Setup call has a core function fill staat_ and Toon_ copies it into the controls.
 * While the dialog is open, a handler reads the controls back with Lees before a core function
 * changes the state. Uitvoeren ends with Lees too, and the GetOut calls read staat_ alone, so the
 * order is Setup, Uitvoeren, GetOut. The colour drop-down used twice in the dialog is built here
 * as well.
 */
#include "gui/network/fmlineinputbox.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "gui/canvas/qtcanvas.h"
#include "gui/editors/beeldframe.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// Red is the low byte: 0x000080 is red 128 without green or blue, and 0xFF0000 is pure blue.
struct TNaamKleur {
  const char* Naam;
  TColor Kleur;  // $BBGGRR
};
constexpr TNaamKleur kKleuren[] = {
    {"Zwart", 0x000000},     {"Donkerrood", 0x000080}, {"Groen", 0x008000},      {"Olijfgroen", 0x008080},
    {"Marineblauw", 0x800000}, {"Paars", 0x800080},     {"Blauwgroen", 0x808000}, {"Grijs", 0x808080},
    {"Zilver", 0xC0C0C0},    {"Rood", 0x0000FF},       {"Limoen", 0x00FF00},     {"Geel", 0x00FFFF},
    {"Blauw", 0xFF0000},     {"Fuchsia", 0xFF00FF},    {"Waterblauw", 0xFFFF00}, {"Wit", 0xFFFFFF},
    {"Mintgroen", 0xC0DCC0}, {"Hemelsblauw", 0xF0CAA6}, {"Crème", 0xF0FBFF},     {"Middengrijs", 0xA4A0A0}};

QIcon Vlakje(TColor kleur) {
  QPixmap p(16, 12);
  p.fill(ToQColor(kleur));
  QPainter pen(&p);
  pen.setPen(Qt::black);
  // An outline of a one-pixel pen reaches one pixel beyond the given width and height, so 15 by 11
  // just fills the 16 by 12 picture.
  pen.drawRect(0, 0, 15, 11);
  return QIcon(p);
}

}  // namespace

// The item for a free colour is the one without data, and that is how the handler and Kleur
// recognise it. It has to stay last, since ZetKleur inserts just before the end.
TKleurBox::TKleurBox(QWidget* parent) : QComboBox(parent) {
  for (const TNaamKleur& k : kKleuren) addItem(Vlakje(k.Kleur), QT(k.Naam), QVariant::fromValue(static_cast<uint>(k.Kleur)));
  addItem(QT("Eigen kleur..."));
  // Qt raises activated for a choice by the user only, not for setCurrentIndex, so ZetKleur sends
  // no KleurGewijzigd.
  connect(this, &QComboBox::activated, this, [this](int i) {
    if (!itemData(i).isValid()) {
      QColorDialog d(this);
      TColor k = Kleur();
      // On a cancel the selection goes back to vorige_; otherwise the box would stay on the item
      // that has no colour.
      if (KiesKleurMetEigenKleuren(d, k, nullptr)) ZetKleur(k);
      else setCurrentIndex(vorige_);
    }
    vorige_ = currentIndex();
    emit KleurGewijzigd(Kleur());
  });
}

TColor TKleurBox::Kleur() const {
  const QVariant v = currentData();
  return v.isValid() ? static_cast<TColor>(v.toUInt()) : 0;
}

// Selects the colour, adding an item when none has it. With the 20 named colours at 0 to 19, a
// first unnamed one such as 0x00ABCD comes at 20 as "$00ABCD" and the free-colour item moves to
// 21. Setting it again finds that item, so there are no duplicates.
void TKleurBox::ZetKleur(TColor kleur) {
  int i = findData(QVariant::fromValue(static_cast<uint>(kleur)));
  if (i < 0) {
    // A colour without a name stands just before "Eigen kleur...", as its hexadecimal value.
    i = count() - 1;
    insertItem(i, Vlakje(kleur), QString("$%1").arg(kleur, 6, 16, QChar('0')).toUpper(),
               QVariant::fromValue(static_cast<uint>(kleur)));
  }
  setCurrentIndex(i);
  vorige_ = i;
}

// The form is held by a pointer that is never deleted, so no widget is destroyed among the statics
// after the application object has gone. The first call needs a running QApplication.
TMultiLineInputForm& TMultiLineInputForm::Instance() {
  static TMultiLineInputForm* form = new TMultiLineInputForm();
  return *form;
}

TMultiLineInputForm::TMultiLineInputForm(QWidget* parent) : QDialog(parent) {
  setObjectName("MultiLineInputForm");
  auto* lay = new QGridLayout(this);
  LabelPrompt = new QLabel(this);
  ComboBox_LegendNr = new QComboBox(this);
  lay->addWidget(LabelPrompt, 0, 0);
  lay->addWidget(ComboBox_LegendNr, 0, 1);
  LabelFontColor = new QLabel(QT("Tekstkleur"), this);
  ColorBoxFont = new TKleurBox(this);
  CheckBoxUseSeriesColor = new QCheckBox(this);
  lay->addWidget(LabelFontColor, 1, 0);
  lay->addWidget(ColorBoxFont, 1, 1);
  lay->addWidget(CheckBoxUseSeriesColor, 1, 2);
  LabelLineColor = new QLabel(this);
  ColorBoxLine = new TKleurBox(this);
  LijnstijlComboBox = new QComboBox(this);
  // The state keeps the position in this list, 0 to 4, as Lijnstijl: another order would give the
  // stored numbers another meaning.
  LijnstijlComboBox->addItems({"_________", "_ _ _ _ _ _", ".............", "_._._._._", "_.._.._.._"});
  lay->addWidget(LabelLineColor, 2, 0);
  lay->addWidget(ColorBoxLine, 2, 1);
  lay->addWidget(LijnstijlComboBox, 2, 2);
  MemoLegendText = new QPlainTextEdit(this);
  MemoLegendText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoLegendText->setLineWrapMode(QPlainTextEdit::NoWrap);
  lay->addWidget(MemoLegendText, 3, 0, 1, 3);
  auto* knoppen = new QHBoxLayout();
  SpeedBtnDeleteMarks = new QToolButton(this);
  SpeedBtnDeleteMarks->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  SpeedBtnDeleteMarks->setAutoRaise(true);
  SpeedBtnInstellingen = new QToolButton(this);
  SpeedBtnInstellingen->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  SpeedBtnInstellingen->setToolTip(QT("Beveiligingsinstellingen"));
  SpeedBtnInstellingen->setAutoRaise(true);
  knoppen->addWidget(SpeedBtnDeleteMarks);
  knoppen->addWidget(SpeedBtnInstellingen);
  knoppen->addStretch(1);
  auto* ok = new QPushButton(QT("OK"), this);
  // Enter on a focused button (the mark's delete button, say) presses that one.
  TItemForm::EnterIsOk(*this, ok);
  auto* annuleren = new QPushButton(QT("Annuleren"), this);
  knoppen->addWidget(ok);
  knoppen->addWidget(annuleren);
  lay->addLayout(knoppen, 4, 0, 1, 3);
  lay->setColumnStretch(1, 1);
  resize(374, 205);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
  // Lees goes first, because Toon_ rewrites every control from the state and would otherwise
  // discard what was typed since the last read. The signal is clicked, which setChecked in Toon_
  // does not raise.
  connect(CheckBoxUseSeriesColor, &QCheckBox::clicked, this, [this] {
    Lees();
    UseSeriesColorClick(staat_);
    Toon_();
  });
  connect(ColorBoxLine, &TKleurBox::KleurGewijzigd, this, [this](TColor k) {
    if (zetten_) return;
    Lees();
    LineColorChange(staat_, k);
    Toon_();
  });
  // Accepting makes exec return as for OK. Toon_ is not called, so the Lees in Uitvoeren takes the
  // fields it covers from the controls as they stood at the click.
  connect(SpeedBtnDeleteMarks, &QToolButton::clicked, this, [this] {
    Lees();
    DeleteMarkClick(staat_);
    accept();
  });
  connect(SpeedBtnInstellingen, &QToolButton::clicked, this, [this] {
    Lees();
    InstellingenClick(staat_);
    Toon_();
  });
}

void TMultiLineInputForm::Toon_() {
  zetten_ = true;
  const TMultiLineInvoer& s = staat_;
  setWindowTitle(QS(s.Caption));
  LabelPrompt->setVisible(s.PromptZichtbaar);
  LabelPrompt->setText(QS(s.Prompt));
  ComboBox_LegendNr->setVisible(s.LegendNrZichtbaar);
  // The list is rebuilt only when the number of items changes. Its texts count from 1 but LegendNr
  // from 0: LegendNr 2 selects "3".
  if (ComboBox_LegendNr->count() != s.LegendItems) {
    ComboBox_LegendNr->clear();
    for (int i = 1; i <= s.LegendItems; ++i) ComboBox_LegendNr->addItem(QString::number(i));
  }
  ComboBox_LegendNr->setCurrentIndex(s.LegendNr);
  CheckBoxUseSeriesColor->setText(QS(s.GebruikTekst));
  CheckBoxUseSeriesColor->setChecked(s.Gebruik);
  ColorBoxFont->ZetKleur(s.FontKleur);
  ColorBoxFont->setEnabled(s.FontKleurAan);
  LabelLineColor->setVisible(s.LijnKleurZichtbaar);
  LabelLineColor->setText(QS(s.LijnKleurLabel));
  ColorBoxLine->setVisible(s.LijnKleurZichtbaar);
  ColorBoxLine->ZetKleur(s.LijnKleur);
  ColorBoxLine->setEnabled(s.LijnKleurAan);
  LijnstijlComboBox->setVisible(s.LijnstijlZichtbaar);
  LijnstijlComboBox->setCurrentIndex(s.Lijnstijl);
  QStringList regels;
  for (const std::string& r : s.Memo) regels << QS(r);
  const QString tekst = regels.join('\n');
  // Setting the text resets the cursor and the undo history, so an unchanged text is left alone.
  if (MemoLegendText->toPlainText() != tekst) MemoLegendText->setPlainText(tekst);
  SpeedBtnDeleteMarks->setVisible(s.VerwijderZichtbaar);
  SpeedBtnDeleteMarks->setToolTip(QS(s.VerwijderHint));
  SpeedBtnInstellingen->setVisible(s.InstellingenZichtbaar);
  SpeedBtnInstellingen->setEnabled(s.InstellingenAan);
  zetten_ = false;
}

// Only what the user can edit is read; captions, visibility and enabling stay as the state has
// them. Hidden controls are read too, which is why Toon_ fills them as well.
void TMultiLineInputForm::Lees() {
  TMultiLineInvoer& s = staat_;
  s.LegendNr = ComboBox_LegendNr->currentIndex();
  s.Gebruik = CheckBoxUseSeriesColor->isChecked();
  s.FontKleur = ColorBoxFont->Kleur();
  s.LijnKleur = ColorBoxLine->Kleur();
  s.Lijnstijl = LijnstijlComboBox->currentIndex();
  s.Memo = MemoRegels(MemoLegendText->toPlainText().toStdString());
}

bool TMultiLineInputForm::Uitvoeren() {
  // Centres the dialog on the active window; without one it keeps its place. At 374 by 205 its own
  // centre is (186, 102), so a window centred on (599, 499) puts its corner at (413, 397).
  if (QWidget* hoofd = QApplication::activeWindow(); hoofd && hoofd != this)
    move(hoofd->geometry().center() - rect().center());
  const bool ok = Toon ? Toon(*this) : exec() == QDialog::Accepted;
  // The state takes over the controls after a cancel too, so the caller has to go by the result
  // before using a GetOut call.
  Lees();
  return ok;
}

void TMultiLineInputForm::SetupLegendItem(int32_t iLegendItem, int32_t nLegendItems, const std::string& tekst,
                                          TColor fontKleur, TColor serieKleur, TGrafiekPen pen) {
  // The qualifier is needed: the member of the same name hides the core function.
  wexa::SetupLegendItem(staat_, iLegendItem, nLegendItems, tekst, fontKleur, serieKleur, pen);
  Toon_();
}

// Gives what the last Lees stored, not what the controls hold now.
void TMultiLineInputForm::GetOutLegendItem(int32_t& nRegels, std::string& tekst, int32_t& index, TColor& fontKleur,
                                           TColor& serieKleur, TGrafiekPen& pen) {
  wexa::GetOutLegendItem(staat_, nRegels, tekst, index, fontKleur, serieKleur, pen);
}

void TMultiLineInputForm::SetupPlotTitle(const std::string& caption, const std::string& prompt,
                                         const std::vector<std::string>& regels, TColor fontKleur) {
  wexa::SetupPlotTitle(staat_, caption, prompt, regels, fontKleur);
  Toon_();
}

std::vector<std::string> TMultiLineInputForm::GetOutPlotTitle(TColor& fontKleur) {
  return wexa::GetOutPlotTitle(staat_, fontKleur);
}

void TMultiLineInputForm::SetupMark(int32_t iMark, const std::string& tekst, TColor fontKleur, TColor achtergrond,
                                    const TSecundair* secundair, TBeveiligingSoort soort, bool stroom2) {
  wexa::SetupMark(staat_, iMark, tekst, fontKleur, achtergrond, secundair, soort, stroom2);
  Toon_();
}

std::string TMultiLineInputForm::GetOutMarkText(TColor& fontKleur, TColor& achtergrond, bool& verwijderen) {
  return wexa::GetOutMarkText(staat_, fontKleur, achtergrond, verwijderen);
}

}  // namespace wexa
