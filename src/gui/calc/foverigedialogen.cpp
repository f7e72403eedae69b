/*
 * Four separate dialogs around the calculations: settings for calculating everything in one go, a
 * query for one house connection, a table of proposed protection replacements, and a text log. The
 * first three only collect input and leave the rules to core functions; the replacement dialog
 * also carries out the chosen rows in its accept. The connection and replacement dialogs need
 * Setup before they are shown, because their showEvent reads the network and sheet stored there,
 * and both fill themselves anew at each showing. The log keeps its text in the memo alone, and a
 * change of that text refreshes the title.
 */
#include "gui/calc/foverigedialogen.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <fstream>
#include <sstream>

#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/selectie.h"
#include "gui/calc/rekendialoog.h"
#include "gui/raster.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Alles berekenen ----

TCombiBerekeningForm::TCombiBerekeningForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CalcText("Alles berekenen"));
  auto* layout = new QVBoxLayout(this);
  auto* ls = new QGroupBox(CalcText("Netbelasting"), this);
  auto* lsl = new QHBoxLayout(ls);
  LSSoortComboBox = new QComboBox(ls);
  LSSoortComboBox->addItem(CalcText("Eén jaar"));
  LSSoortComboBox->addItem(CalcText("Periode"));
  JaarSpinEdit = new QSpinBox(ls);
  // The spin box bounds what Setup puts in as well: a stored 120 would show, and come back, as 99.
  JaarSpinEdit->setRange(0, 99);
  TapstandenAanpassenCheckBox = new QCheckBox(CalcText("Trapstanden aanpassen"), ls);
  TapstandenAanpassenCheckBox->setChecked(true);
  lsl->addWidget(LSSoortComboBox);
  lsl->addWidget(JaarSpinEdit);
  lsl->addWidget(new QLabel(CalcText("jaar"), ls));
  lsl->addWidget(TapstandenAanpassenCheckBox);
  layout->addWidget(ls);
  auto* wexa = new QGroupBox(CalcText("Aanrakingsveiligheid"), this);
  AanrakingsveiligheidBerekenenCheckBox = new QCheckBox(CalcText("Berekenen"), wexa);
  // Setup does not touch this box, so it starts ticked and afterwards keeps the user's last choice
  // for as long as the form lives.
  AanrakingsveiligheidBerekenenCheckBox->setChecked(true);
  (new QVBoxLayout(wexa))->addWidget(AanrakingsveiligheidBerekenenCheckBox);
  layout->addWidget(wexa);
  auto* krt = new QGroupBox(CalcText("Kortsluiting"), this);
  auto* krtl = new QHBoxLayout(krt);
  SluitingCheckBox0 = new QCheckBox(CalcText(KRTSluitingCaptions[0]), krt);
  SluitingCheckBox1 = new QCheckBox(CalcText(KRTSluitingCaptions[1]), krt);
  SluitingCheckBox0->setChecked(true);
  SluitingCheckBox1->setChecked(true);
  krtl->addWidget(SluitingCheckBox0);
  krtl->addWidget(SluitingCheckBox1);
  layout->addWidget(krt);
  auto* sv = new QGroupBox(CalcText("Spanningsvastheid"), this);
  auto* svl = new QHBoxLayout(sv);
  AsymmetrischCheckBox = new QCheckBox(CalcText("Asymmetrisch"), sv);
  SymmetrischCheckBox = new QCheckBox(CalcText("Symmetrisch"), sv);
  AsymmetrischCheckBox->setChecked(true);
  SymmetrischCheckBox->setChecked(true);
  svl->addWidget(AsymmetrischCheckBox);
  svl->addWidget(SymmetrischCheckBox);
  layout->addWidget(sv);
  Buttons = AddCalcDialogButtons(this);
  layout->addWidget(Buttons);
}

// CombiEntriesOf reduces the three controls to the few entries this dialog has. The touch-safety
// control is taken for symmetry with Getout and not read.
void TCombiBerekeningForm::Setup(const TLSControl& LS, const TWexaControl&, const TKRTControl& KRT,
                                 const TSVControl& SV) {
  const TCombiEntries e = CombiEntriesOf(LS, KRT, SV);
  LSSoortComboBox->setCurrentIndex(e.Periode ? 1 : 0);
  JaarSpinEdit->setValue(e.Jaar);
  TapstandenAanpassenCheckBox->setChecked(e.Trapstanden);
  SluitingCheckBox0->setChecked(e.Kind0);
  SluitingCheckBox1->setChecked(e.Kind1);
  AsymmetrischCheckBox->setChecked(e.Asymmetric);
  SymmetrischCheckBox->setChecked(e.Symmetric);
}

void TCombiBerekeningForm::Getout(TLSControl& LS, bool& WexaBerekenen, TWexaControl& Wexa, TKRTControl& KRT,
                                  TSVControl& SV) const {
  TCombiEntries e;
  // Index 1 is "Periode" by the order of the addItem calls in the constructor; Setup relies on the
  // same order.
  e.Periode = LSSoortComboBox->currentIndex() == 1;
  e.Jaar = JaarSpinEdit->value();
  e.Trapstanden = TapstandenAanpassenCheckBox->isChecked();
  e.Aanrakingsveiligheid = AanrakingsveiligheidBerekenenCheckBox->isChecked();
  e.Kind0 = SluitingCheckBox0->isChecked();
  e.Kind1 = SluitingCheckBox1->isChecked();
  e.Asymmetric = AsymmetrischCheckBox->isChecked();
  e.Symmetric = SymmetrischCheckBox->isChecked();
  // GetoutCombi spreads the entries over the controls, so the translation between widgets and
  // settings stays outside the dialog in both directions.
  GetoutCombi(e, LS, WexaBerekenen, Wexa, KRT, SV);
}

void TCombiBerekeningForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CalcOkButton(Buttons)->setFocus();
}

// ---- Nettoets ----

TNettoetsForm::TNettoetsForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CalcText("Nettoets"));
  auto* layout = new QFormLayout(this);
  auto* name = new QHBoxLayout();
  NaamEdit = new QLineEdit(this);
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setText("<--");
  SpeedButton1->setToolTip(CalcText("Neem de naam van de geselecteerde aansluiting over"));
  name->addWidget(NaamEdit, 1);
  name->addWidget(SpeedButton1);
  layout->addRow(CalcText("Aansluiting.Naam/EAN"), name);
  // A widget of its own around caption and value lets NameCheck show or hide the whole row with
  // one call.
  current_ = new QWidget(this);
  auto* cur = new QHBoxLayout(current_);
  cur->setContentsMargins(0, 0, 0, 0);
  cur->addWidget(new QLabel(CalcText("Huidige aansluitwaarde:"), current_));
  HuidigeAansluitwaardeLabel = new QLabel(current_);
  cur->addWidget(HuidigeAansluitwaardeLabel, 1);
  layout->addRow(current_);
  AansluitwaardeComboBox = new QComboBox(this);
  // The user may type a size that is not in the list; GetOut returns the text as typed, without
  // checking it.
  AansluitwaardeComboBox->setEditable(true);
  for (const char* v : {"3 x 40 A", "3 x 50 A", "3 x 63 A", "3 x 80 A"}) AansluitwaardeComboBox->addItem(v);
  layout->addRow(CalcText("Nieuwe aansluitwaarde"), AansluitwaardeComboBox);
  ToepassingComboBox = new QComboBox(this);
  ToepassingComboBox->addItem(CalcText("belasting"));
  ToepassingComboBox->addItem(CalcText("opwekking"));
  layout->addRow(CalcText("Toepassing"), ToepassingComboBox);
  Buttons = AddCalcDialogButtons(this);
  layout->addRow(Buttons);
  // textChanged also fires when the "<--" button sets the name, so that route needs no call of its
  // own.
  connect(NaamEdit, &QLineEdit::textChanged, this, [this] { NameCheck(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] {
    if (ThisSelectedAansluiting != nullptr) NaamEdit->setText(QString::fromStdString(ThisSelectedAansluiting->Naam));
  });
}

// Only the pointers are kept, so the network and sheet must outlive the use of the dialog. Either
// may be null: the name search is then skipped without a network, and the selection is ignored
// without both.
void TNettoetsForm::Setup(TNetwerk* Netwerk, const TSheet* Sheet) {
  netwerk_ = Netwerk;
  sheet_ = Sheet;
}

// Runs at every change of the name and at each showing. The row with the present size appears only
// when at least one connection matches; without a network the list stays empty and the row hidden.
void TNettoetsForm::NameCheck() {
  std::vector<TAansluiting*> found;
  if (netwerk_ != nullptr) FindHouseConnectionsByName(*netwerk_, NaamEdit->text().toStdString(), found);
  HuidigeAansluitwaardeLabel->setText(CalcText(CurrentConnectionSizeText(found)));
  current_->setVisible(!found.empty());
}

void TNettoetsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Cleared first, so that the connection found at an earlier showing cannot linger when the
  // selection has changed or the network is gone.
  ThisSelectedAansluiting = nullptr;
  TElement* element = nullptr;
  if (netwerk_ != nullptr && sheet_ != nullptr && GetSingleSelectedElement(*netwerk_, sheet_, element) &&
      GetElementKindCode(element) == ekAansluiting)
    ThisSelectedAansluiting = static_cast<TAansluiting*>(element);
  // Enabled only when exactly one element is selected and it is a connection; the kind test above
  // is also what makes the static_cast valid.
  SpeedButton1->setEnabled(ThisSelectedAansluiting != nullptr);
  // Showing the dialog changes no text and so sends no signal, yet the network may differ from
  // last time.
  NameCheck();
  CalcOkButton(Buttons)->setFocus();
}

void TNettoetsForm::GetOut(std::string& EAN, std::string& NieuweAansluitwaarde, bool& Opwekking) const {
  EAN = NaamEdit->text().toStdString();
  NieuweAansluitwaarde = AansluitwaardeComboBox->currentText().toStdString();
  // Index 1 is "opwekking", the second item added in the constructor.
  Opwekking = ToepassingComboBox->currentIndex() == 1;
}

// ---- Beveiligingen standaardiseren ----

TBeveiligingenStandaardiseerForm::TBeveiligingenStandaardiseerForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CalcText("Beveiligingen standaardiseren"));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  ListView1 = new QTableWidget(this);
  const char* columns[] = {"Beveiligingsoort", "Naam",   "In objectsoort", "Objectnaam", "Nabij knooppunt",
                           "Huidig type",      "Nieuw type"};
  ListView1->setColumnCount(7);
  QStringList headers;
  for (const char* c : columns) headers << CalcText(c);
  ListView1->setHorizontalHeaderLabels(headers);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With this mode selectRow adds to the selection, which lets showEvent mark several proposals,
  // and a plain click switches one row without dropping the others.
  ListView1->setSelectionMode(QAbstractItemView::MultiSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LijstZonderTab(ListView1);
  ListView1->verticalHeader()->setVisible(false);
  ListView1->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(ListView1);
  Buttons = AddCalcDialogButtons(this);
  layout->addWidget(Buttons);
  resize(760, 320);
}

// The error list is optional and is emptied here, not in accept, so messages of an earlier run are
// gone even if the user cancels. The list must stay alive until accept has run.
void TBeveiligingenStandaardiseerForm::Setup(TNetwerk* Netwerk, const TSheet* Sheet, TStringList* Fouten,
                                             TUndoHooks Undo) {
  netwerk_ = Netwerk;
  sheet_ = Sheet;
  fouten_ = Fouten;
  undo_ = std::move(Undo);
  if (fouten_ != nullptr) fouten_->Clear();
}

void TBeveiligingenStandaardiseerForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Rebuilt at each showing, so the proposals follow the present network. Table row r stands for
  // Rows[r], and accept depends on that: sorting the table would break the link.
  Rows = netwerk_ != nullptr ? BuildStandardiseRows(*netwerk_, sheet_) : std::vector<TStandardiseRow>{};
  // Selection goes by row position, so old marks would otherwise mix with the new preselection.
  ListView1->clearSelection();
  ListView1->setRowCount(static_cast<int>(Rows.size()));
  for (int r = 0; r < static_cast<int>(Rows.size()); ++r) {
    const TStandardiseRow& row = Rows[static_cast<size_t>(r)];
    const std::string cells[7] = {row.Kind,     row.Name,        row.CarrierKind, row.CarrierName,
                                  row.NodeName, row.CurrentType, row.ProposedName};
    // The table owns its items and deletes the one that a new item replaces.
    for (int c = 0; c < 7; ++c) ListView1->setItem(r, c, new QTableWidgetItem(CalcText(cells[c])));
    if (row.Preselected) ListView1->selectRow(r);
  }
  ListView1->resizeColumnsToContents();
  CalcOkButton(Buttons)->setFocus();
}

// Collects the selected rows, lets StandardiseProtections apply them with the undo hooks from
// Setup, and then closes. Without a network it just closes. The dialog does not look at the
// messages; they are for whoever passed the list.
void TBeveiligingenStandaardiseerForm::accept() {
  std::vector<TStandardiseRow> chosen;
  for (int r = 0; r < ListView1->rowCount(); ++r)
    if (ListView1->selectionModel()->isRowSelected(r, {})) chosen.push_back(Rows[static_cast<size_t>(r)]);
  // Takes the messages when Setup was given no list; they are then dropped.
  TStringList scratch;
  if (netwerk_ != nullptr) StandardiseProtections(*netwerk_, sheet_, chosen, fouten_ != nullptr ? *fouten_ : scratch, undo_);
  QDialog::accept();
}

// ---- Realmemoform ----

TRealMemoForm::TRealMemoForm(QWidget* parent) : QDialog(parent, Qt::Window) {
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QToolBar(this);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Makes one toolbar action with the same translated text as caption and tip, and ties its slot
  // to the form's lifetime.
  const auto tool = [&](const char* hint, auto slot) {
    QAction* a = bar->addAction(CalcText(hint));
    a->setToolTip(CalcText(hint));
    connect(a, &QAction::triggered, this, slot);
  };
  tool("Openen", [this] { OpenFile(); });
  tool("Opslaan", [this] { SaveFile(); });
  bar->addSeparator();
  tool("Knippen", [this] { Memo1->copy(); });  // the log is read-only: cutting keeps the text
  tool("Kopiëren", [this] { Memo1->copy(); });
  tool("Plakken", [this] {
    // A read-only memo refuses to paste, so the lock is lifted for just this call.
    Memo1->setReadOnly(false);
    Memo1->paste();
    Memo1->setReadOnly(true);
  });
  layout->addWidget(bar);
  layout->addWidget(Memo1);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TRealMemoForm::Changed);
  resize(640, 420);
  // Nothing has changed the text yet, so the title with its count of 0 is set here.
  Changed();
}

// Repaints and handles waiting events at every change, so that the log keeps moving while a long
// calculation adds lines. Other handlers, user input included, can therefore run before Add or
// Clear returns.
void TRealMemoForm::Changed() {
  setWindowTitle(CalcText("Realmemoform") + "   (" + QString::number(LineCount()) + ")");
  Memo1->repaint();
  QApplication::processEvents();
}

void TRealMemoForm::Clear() { Memo1->clear(); }
void TRealMemoForm::Add(const std::string& line) { Memo1->appendPlainText(QString::fromStdString(line)); }
// An empty document still has one block, hence the separate 0. The text "a", newline, "b" counts
// 2.
int TRealMemoForm::LineCount() const { return Memo1->toPlainText().isEmpty() ? 0 : Memo1->blockCount(); }
std::string TRealMemoForm::Lines() const { return Memo1->toPlainText().toStdString(); }

// Replaces the whole log by the chosen file and returns true only then. Cancelling returns false
// without a message; a file that cannot be opened gives one and leaves the log as it was.
bool TRealMemoForm::OpenFile() {
  TFileChoice choice;
  choice.Title = Vertaal("Openen");
  choice.Filter = Vertaal("Tekstbestanden (*.txt)") + "|*.txt";
  choice.DefaultExt = "txt";
  choice.MustExist = true;
  std::vector<std::string> paths;
  if (!UI().ChooseOpenFile(choice, paths) || paths.empty()) return false;
  std::ifstream in(paths.front(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A failed opening leaves the input stream failed but not at its end. An empty file marks only
  // the output stream as failed, so it passes here and loads as an empty log.
  if (!in && !in.eof()) {
    UI().MessageDlg(Vertaal("Fout bij openen") + " " + paths.front(), TMsgDlgType::mtError, mbOK);
    return false;
  }
  std::string all = text.str();
  std::erase(all, '\r');
  // Drops the one line end that SaveFile adds; otherwise a saved log of two lines would come back
  // as three.
  if (!all.empty() && all.back() == '\n') all.pop_back();
  Memo1->setPlainText(QString::fromStdString(all));
  return true;
}

// Written beside the file and put in its place only when complete: a failed save leaves the
// old file as it was.
bool TRealMemoForm::SaveFile() {
  TFileChoice choice;
  choice.Title = Vertaal("Opslaan");
  choice.Filter = Vertaal("Tekstbestand (*.txt)") + "|*.txt";
  choice.DefaultExt = "txt";
  choice.MustExist = false;
  choice.ConfirmOverwrite = true;
  std::string path;
  if (!UI().ChooseSaveFile(choice, path) || path.empty()) return false;
  std::string text = Lines();
  // Closes the last line; an empty log is written as an empty file, not as one blank line.
  if (!text.empty()) text += '\n';
  try {
    // Reports failure by an exception, which becomes a message with its cause and a false result.
    WriteFileAtomically(PathFromUtf8(path), text);
  } catch (const std::exception& e) {
    UI().MessageDlg(Vertaal("Fout bij schrijven naar") + " " + path + ": " + WriteFailureCause(e),
                    TMsgDlgType::mtError, mbOK);
    return false;
  }
  return true;
}

}  // namespace wexa
