/*
 * Shows the global ReportOutputOptions in a dialog and writes them back on OK. Each showing
 * reloads all widgets from the options, so what was changed before a cancel is gone the next time.
 * The chosen target decides which of the Word and Excel pages is visible and whether the graphics
 * box can be used. SetUp adapts the dialog to the report at hand and keeps its effect until the
 * next call. Stored values for which there is no button survive an OK unchanged where the code
 * checks for this.
 */
#include "gui/freportopties.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <initializer_list>

#include "core/attributes/rapportdefinities.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// A captioned group of radio buttons, ids from 0, laid out in the given number of columns.
QButtonGroup* ReportRadioGroup(QWidget* owner, QGridLayout* into, int row, int col, const char* caption,
                               std::initializer_list<const char*> items, int columns, QGroupBox** box = nullptr) {
  auto* group = new QGroupBox(QT(caption), owner);
  auto* layout = new QGridLayout(group);
  // Ids follow the order of the captions and are the very numbers stored in the options, so moving
  // a caption in a list changes what a saved number means.
  auto* buttons = new QButtonGroup(owner);
  int i = 0;
  // Rounds up: three items in two columns give (3 + 2 - 1) / 2 = 2 rows.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (const char* item : items) {
    auto* b = new QRadioButton(QT(item), group);
    buttons->addButton(b, i);
    // Fills column by column. For the target group, with 2 rows, items 0 and 1 ("Tekst", "Word")
    // come below each other and item 2 ("Excel") goes to row 0 of column 1.
    layout->addWidget(b, i % rows, i / rows);
    ++i;
  }
  layout->setAlignment(Qt::AlignTop);
  into->addWidget(group, row, col);
  if (box != nullptr) *box = group;
  return buttons;
}

// An id without a button leaves the group as it was. On a fresh dialog that means nothing is
// checked and checkedId() is -1, which OKButtonClick recognises for the target and the sorting.
void CheckItem(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

// The orientation group of a page setting.
QGroupBox* OrientationGroup(QWidget* page, QRadioButton*& portrait, QRadioButton*& landscape) {
  auto* group = new QGroupBox(QT("Pagina-instelling"), page);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(new QLabel(QT("Stand"), group));
  portrait = new QRadioButton(QT("Staand"), group);
  landscape = new QRadioButton(QT("Liggend"), group);
  // Both may be off: the document then keeps its own orientation.
  auto* exclusive = new QButtonGroup(group);
  // Added without an id, so Qt hands out negative ones; the code therefore asks the buttons
  // themselves and not checkedId().
  exclusive->addButton(portrait);
  exclusive->addButton(landscape);
  layout->addWidget(portrait);
  layout->addWidget(landscape);
  layout->addStretch();
  return group;
}

// Both buttons must belong to the same button group, as the one from OrientationGroup. 1 checks
// portrait, 2 landscape, and any other value leaves both off.
void LoadOrientation(int32_t orientation, QRadioButton* portrait, QRadioButton* landscape) {
  auto* group = portrait->group();
  // An exclusive group does not let its checked button be switched off. Without this pause a
  // stored 0 after an earlier "Staand" would still show "Staand", and OK would then store 1.
  group->setExclusive(false);
  portrait->setChecked(orientation == 1);
  landscape->setChecked(orientation == 2);
  group->setExclusive(true);
}

// The reverse of LoadOrientation. With both buttons off the old value is returned, so opening the
// dialog and pressing OK does not force an orientation on the document.
int32_t StoredOrientation(int32_t old, const QRadioButton* portrait, const QRadioButton* landscape) {
  if (portrait->isChecked()) return 1;
  if (landscape->isChecked()) return 2;
  return old;
}

}  // namespace

TReportOptionsForm::TReportOptionsForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Rapportinstellingen"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  layout->addWidget(PageControl);

  auto* general = new QWidget(PageControl);
  auto* grid = new QGridLayout(general);
  // The box itself is kept as well, because SetUp enables or disables the whole group with its
  // caption.
  SheetRadioGroup = ReportRadioGroup(general, grid, 0, 0, "Blad", {"actieve", "alle"}, 1, &SheetGroup);
  DoelRadioGroup = ReportRadioGroup(general, grid, 0, 1, "Doel", {"Tekst", "Word", "Excel"}, 2);
  SorteerRadioGroup =
      ReportRadioGroup(general, grid, 1, 0, "Sortering", {"geen", "op naam", "op ID", "op tracé", "op resultaat"}, 1);
  InhoudRadioGroup = ReportRadioGroup(general, grid, 1, 1, "Inhoud", {"geselecteerde", "alles"}, 1);
  ComplexRadioGroup = ReportRadioGroup(general, grid, 2, 0, "Complexe waarden", {"complex", "absoluut"}, 1, &ComplexGroup);
  auto* other = new QGroupBox(QT("Overig"), general);
  auto* otherLayout = new QVBoxLayout(other);
  RepeatTakCheckBox = new QCheckBox(QT("Herhaal kabelgegevens per kabeldeel"), other);
  HerhaalVerbindingLabel = new QLabel(QT("Herhaal verbindinggegevens per deel"), other);
  GrafischCheckBox = new QCheckBox(QT("Netwerk grafisch"), other);
  EigenschappenCheckBox = new QCheckBox(QT("Eigenschappen"), other);
  CommentaarCheckBox = new QCheckBox(QT("Commentaar"), other);
  HyperlinksCheckBox = new QCheckBox(QT("Hyperlinks"), other);
  for (QWidget* w : std::initializer_list<QWidget*>{RepeatTakCheckBox, HerhaalVerbindingLabel, GrafischCheckBox,
                                                    EigenschappenCheckBox, CommentaarCheckBox, HyperlinksCheckBox})
    otherLayout->addWidget(w);
  grid->addWidget(other, 2, 1);
  grid->setRowStretch(3, 1);
  PageControl->addTab(general, QT("Algemeen"));

  // Kept as a member so that DoelRadioGroupClick can look up the tab by its widget and does not
  // depend on the tab order.
  wordPage_ = new QWidget(PageControl);
  auto* word = new QVBoxLayout(wordPage_);
  word->addWidget(OrientationGroup(wordPage_, WordStaandRadioButton, WordLiggendRadioButton));
  auto* table = new QGroupBox(QT("Tabel-instelling"), wordPage_);
  WordRasterlijnenCheckBox = new QCheckBox(QT("Lijnen"), table);
  (new QVBoxLayout(table))->addWidget(WordRasterlijnenCheckBox);
  word->addWidget(table);
  word->addStretch();
  PageControl->addTab(wordPage_, QT("Word"));

  excelPage_ = new QWidget(PageControl);
  auto* excel = new QVBoxLayout(excelPage_);
  QGroupBox* excelPageSetup = OrientationGroup(excelPage_, ExcelStaandRadioButton, ExcelLiggendRadioButton);
  ExcelEenPaginaBreedCheckBox = new QCheckBox(QT("Eén pagina breed"), excelPage_);
  ExcelRasterlijnenCheckBox = new QCheckBox(QT("Rasterlijnen"), excelPage_);
  excel->addWidget(excelPageSetup);
  excel->addWidget(ExcelEenPaginaBreedCheckBox);
  excel->addWidget(ExcelRasterlijnenCheckBox);
  excel->addStretch();
  PageControl->addTab(excelPage_, QT("Excel"));

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(QT("OK"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(QT("Annuleren"));
  Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  // The options are written before accept() closes the dialog, so a caller that waits for the
  // result finds the new values. Cancel goes straight to reject and writes nothing.
  connect(Buttons, &QDialogButtonBox::accepted, this, [this] {
    OKButtonClick();
    accept();
  });
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A change of target toggles two buttons, one off and one on. Reacting only to the one going on
  // runs the update once per change.
  connect(DoelRadioGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) DoelRadioGroupClick();
  });
  layout->addWidget(Buttons);
}

TReportOptionsForm& TReportOptionsForm::Instance() {
  static TReportOptionsForm* form = new TReportOptionsForm();
  return *form;
}

// A disabled or hidden group keeps its checked button, and OK still stores it. The two repeat rows
// are hidden at every call; the value of RepeatTak is still loaded and written back, so it passes
// through unchanged.
void TReportOptionsForm::SetUp(bool sheetRadioGroupEnabled, bool complexRadioGroupVisible) {
  SheetGroup->setEnabled(sheetRadioGroupEnabled);
  ComplexGroup->setVisible(complexRadioGroupVisible);
  RepeatTakCheckBox->setVisible(false);
  HerhaalVerbindingLabel->setVisible(false);
}

void TReportOptionsForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// The two-way options become id 1 for true and 0 for false, so one button of those groups is
// always checked after this.
void TReportOptionsForm::FormShow() {
  const TReportOptions& o = ReportOutputOptions;
  CheckItem(DoelRadioGroup, o.Doel);
  CheckItem(InhoudRadioGroup, o.AllObjects ? 1 : 0);
  CheckItem(SheetRadioGroup, o.AllSheets ? 1 : 0);
  CheckItem(SorteerRadioGroup, o.Sortering);
  CheckItem(ComplexRadioGroup, o.ComplexAsReal ? 1 : 0);
  RepeatTakCheckBox->setChecked(o.RepeatTak);
  GrafischCheckBox->setChecked(o.Graphics);
  EigenschappenCheckBox->setChecked(o.Eigenschappen);
  CommentaarCheckBox->setChecked(o.Commentaar);
  HyperlinksCheckBox->setChecked(o.Hyperlinks);
  LoadOrientation(o.Word.PageOrientation, WordStaandRadioButton, WordLiggendRadioButton);
  WordRasterlijnenCheckBox->setChecked(o.Word.Tabellijnen);
  LoadOrientation(o.Excel.PageOrientation, ExcelStaandRadioButton, ExcelLiggendRadioButton);
  ExcelEenPaginaBreedCheckBox->setChecked(o.Excel.FitPageWidth);
  ExcelRasterlijnenCheckBox->setChecked(o.Excel.Rasterlijnen);
  // Start at the general page, also when the last showing ended on the Word or Excel page, which
  // may be about to disappear.
  PageControl->setCurrentIndex(0);
  // Called directly because checking a button that is already checked emits no signal, and a
  // target without a button emits none either; the pages would then not be brought in line with
  // the target.
  DoelRadioGroupClick();
}

// Target 1 shows the Word page, 2 the Excel page; 0 and -1 (none checked) hide both. Graphics is
// only disabled for those, not cleared, so the choice is back when the user returns to Word or
// Excel. A hidden tab keeps its index, so indexOf still finds it.
void TReportOptionsForm::DoelRadioGroupClick() {
  const int doel = DoelRadioGroup->checkedId();
  GrafischCheckBox->setEnabled(doel == 1 || doel == 2);
  PageControl->setTabVisible(PageControl->indexOf(wordPage_), doel == 1);
  PageControl->setTabVisible(PageControl->indexOf(excelPage_), doel == 2);
}

// Writes straight into the global options. The checks for >= 0 keep a stored target or sorting
// that has no button from being replaced by -1.
void TReportOptionsForm::OKButtonClick() {
  TReportOptions& o = ReportOutputOptions;
  if (DoelRadioGroup->checkedId() >= 0) o.Doel = DoelRadioGroup->checkedId();
  o.AllObjects = InhoudRadioGroup->checkedId() == 1;
  o.AllSheets = SheetRadioGroup->checkedId() == 1;
  if (SorteerRadioGroup->checkedId() >= 0) o.Sortering = SorteerRadioGroup->checkedId();
  o.ComplexAsReal = ComplexRadioGroup->checkedId() == 1;
  o.RepeatTak = RepeatTakCheckBox->isChecked();
  o.Graphics = GrafischCheckBox->isChecked();
  o.Eigenschappen = EigenschappenCheckBox->isChecked();
  o.Commentaar = CommentaarCheckBox->isChecked();
  o.Hyperlinks = HyperlinksCheckBox->isChecked();
  // The old value goes in as the fallback, so this line reads and writes the same field.
  o.Word.PageOrientation = StoredOrientation(o.Word.PageOrientation, WordStaandRadioButton, WordLiggendRadioButton);
  o.Word.Tabellijnen = WordRasterlijnenCheckBox->isChecked();
  o.Excel.PageOrientation = StoredOrientation(o.Excel.PageOrientation, ExcelStaandRadioButton, ExcelLiggendRadioButton);
  o.Excel.FitPageWidth = ExcelEenPaginaBreedCheckBox->isChecked();
  o.Excel.Rasterlijnen = ExcelRasterlijnenCheckBox->isChecked();
}

}  // namespace wexa
