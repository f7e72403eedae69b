/*
 * Turns the requests of core into Qt boxes and dialogs and gives back the answers in core's own
 * terms. Every box and dialog made here takes its parent from VensterVoor, which weighs the
 * progress window, the modal and active windows and the window registered by a living
 * TOpdrachtVenster. Busy cursor and progress window are counted, so nested work shows them once
 * and each begin needs its end. The pick list and progress window are shared forms handed in by
 * pointer, and the methods that use them cope with a null one.
 */
#include "gui/qtui.h"

#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <filesystem>

#include "gui/main/fselect1.h"
#include "gui/voortgang.h"
#include "gui/qtekst.h"
#include "platform/envfile.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Ties one button of the port to Qt's standard button, the result it returns and its Dutch text,
// which is translated when the box is built.
struct TKnop {
  TMsgDlgBtn Bit;
  QMessageBox::StandardButton Qt;
  TModalResult Resultaat;
  const char* Tekst;
};
// Vraag walks this table from top to bottom, so its order is the order in which buttons are added.
// Two rows name Qt's YesToAll; Vraag gives mbAll a button of its own, so the two do not collide
// when both are asked for.
constexpr TKnop kKnoppen[] = {
    {mbYes, QMessageBox::Yes, mrYes, "Ja"},
    {mbNo, QMessageBox::No, mrNo, "Nee"},
    {mbOK, QMessageBox::Ok, mrOk, "OK"},
    {mbCancel, QMessageBox::Cancel, mrCancel, "Annuleren"},
    {mbAbort, QMessageBox::Abort, mrAbort, "Afbreken"},
    {mbRetry, QMessageBox::Retry, mrRetry, "Opnieuw"},
    {mbIgnore, QMessageBox::Ignore, mrIgnore, "Negeren"},
    {mbAll, QMessageBox::YesToAll, mrAll, "Alles"},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll, "Nee op alles"},
    {mbYesToAll, QMessageBox::YesToAll, mrYesToAll, "Ja op alles"},
    {mbHelp, QMessageBox::Help, mrHelp, "Help"},
    {mbClose, QMessageBox::Close, mrClose, "Sluiten"},
};

// A text taller than the screen would push the buttons off it: such a text scrolls, in a box
// that leaves room on the screen.
void HoudBinnenScherm(QMessageBox& box) {
  // This is the object name Qt itself gives the text label of a message box. If the label, the
  // grid layout or a screen can't be found, the box keeps its normal layout.
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const QScreen* scherm = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  if (label == nullptr || grid == nullptr || scherm == nullptr) return;
  // As wide as the box lets a text be before it wraps it.
  const int ruimte = scherm->availableGeometry().height() / 2;
  // On a screen with 1920 by 1080 available, the text gets min(960, 500) = 500 wide and 540 high
  // before it has to scroll.
  const int breedte = std::min(scherm->availableGeometry().width() / 2, 500);
  const bool omslaan = label->wordWrap();
  // Wrapping is switched on to measure the height at that width. A text that fits gets its old
  // setting back; a scrolling one stays wrapped, since its area has no horizontal scroll bar.
  label->setWordWrap(true);
  if (label->heightForWidth(breedte) <= ruimte) {
    label->setWordWrap(omslaan);
    return;
  }
  // The cell is read before the label leaves the grid, because the scroll area must take over
  // exactly that place and span.
  const int plek = grid->indexOf(label);
  int rij = 0, kolom = 0, rijen = 1, kolommen = 1;
  grid->getItemPosition(plek, &rij, &kolom, &rijen, &kolommen);
  grid->removeWidget(label);
  auto* rol = new QScrollArea(&box);
  rol->setFrameShape(QFrame::NoFrame);
  rol->setWidgetResizable(true);
  rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll area becomes the label's parent and owner from here on.
  rol->setWidget(label);
  // The bar's width is added on top, so the text keeps the full width it was measured for.
  rol->setFixedSize(breedte + rol->verticalScrollBar()->sizeHint().width(), ruimte);
  grid->addWidget(rol, rij, kolom, rijen, kolommen);
}

// The pointer clears itself when the window is deleted, so a command window that is gone reads as
// null.
QPointer<QWidget>& OpdrachtVenster() {
  static QPointer<QWidget> venster;
  return venster;
}

bool& OpdrachtVoorrang() {
  static bool voorrang = false;
  return voorrang;
}

}  // namespace

// Remembers the window and priority in force and replaces both. Scopes may nest, as long as they
// end in the reverse order of their start, which block scope gives by itself.
TOpdrachtVenster::TOpdrachtVenster(QWidget* venster, bool voorrang)
    : vorig_(OpdrachtVenster()), vorigeVoorrang_(OpdrachtVoorrang()) {
  OpdrachtVenster() = venster;
  OpdrachtVoorrang() = voorrang;
}

TOpdrachtVenster::~TOpdrachtVenster() {
  OpdrachtVenster() = vorig_;
  OpdrachtVoorrang() = vorigeVoorrang_;
}

QWidget* TOpdrachtVenster::Huidig() { return OpdrachtVenster(); }

bool TOpdrachtVenster::Voorrang() { return OpdrachtVoorrang(); }

TQtUserInterface::TQtUserInterface(QWidget* parent, TSelecteerForm* selecteer, TProgressForm* voortgang)
    : parent_(parent), selecteer_(selecteer), voortgang_(voortgang) {}

QWidget* TQtUserInterface::VensterVoor() const {
  // The progress window stays on top: a question asked during the work opens over it, not
  // behind it where nobody sees it and the work seems to hang.
  if (voortgang_ != nullptr && voortgang_->isVisible()) return voortgang_;
  // A modal window blocks input to the windows behind it, so it goes before the active window and
  // the command's window.
  if (QWidget* modaal = QApplication::activeModalWidget()) return modaal;
  QWidget* opdracht = TOpdrachtVenster::Huidig();
  const bool opdrachtZichtbaar = opdracht != nullptr && opdracht->isVisible();
  // The command's window is considered twice: with priority it beats the active window, without it
  // it only serves when no visible window is active. While hidden it is passed over both times.
  if (opdrachtZichtbaar && TOpdrachtVenster::Voorrang()) return opdracht;
  if (QWidget* actief = QApplication::activeWindow(); actief != nullptr && actief->isVisible()) return actief;
  if (opdrachtZichtbaar) return opdracht;
  return parent_;
}

// The help context is not used; the button for Enter follows from the set of buttons.
TModalResult TQtUserInterface::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                          int32_t /*helpContext*/) {
  return Vraag(text, type, buttons, EnterMessageAnswer(buttons));
}

// Builds the box from the button table, shows it and translates the clicked button back to a
// result. The enter result should belong to one of the buttons; if none carries it, no default
// button is set here.
TModalResult TQtUserInterface::Vraag(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                     TModalResult enter) {
  QMessageBox box(VensterVoor());
  box.setWindowTitle(QApplication::applicationDisplayName());
  box.setText(QS(text));
  switch (type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    default: break;
  }
  // Pairs each button made with its result, because Qt reports the click as a button pointer.
  std::vector<std::pair<QAbstractButton*, TModalResult>> knoppen;
  for (const TKnop& k : kKnoppen)
    if (buttons & k.Bit) {
      // "All" has no standard button of its own; it gets an own one with its text.
      QAbstractButton* b = k.Bit == mbAll ? box.addButton(QS(Vertaal(k.Tekst)), QMessageBox::AcceptRole)
                                          : box.addButton(k.Qt);
      b->setText(QS(Vertaal(k.Tekst)));
      knoppen.emplace_back(b, k.Resultaat);
    }
  // A set without any known button still gets OK, so that the box can be answered.
  if (knoppen.empty()) knoppen.emplace_back(box.addButton(QMessageBox::Ok), mrOk);
  // Comes after the text is set and before the box is shown, since it measures the label and
  // rearranges the layout.
  HoudBinnenScherm(box);
  // A person's keys: Escape cancels (or says No), Enter confirms. What nobody's answer would be
  // (batch mode) has no say here.
  const TModalResult escape = EscapeMessageAnswer(buttons);
  for (auto& [b, r] : knoppen) {
    if (r == escape) box.setEscapeButton(b);
    if (r == enter) box.setDefaultButton(qobject_cast<QPushButton*>(b));
  }
  box.exec();
  for (auto& [b, r] : knoppen)
    if (box.clickedButton() == b) return r;
  // Reached when the box closed without one of the listed buttons being clicked; that counts as
  // Escape.
  return escape;
}

// The value is both the starting text and the result. Cancel leaves it alone, while OK on an
// emptied field returns true with an empty value.
bool TQtUserInterface::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  bool ok = false;
  const QString v = QInputDialog::getText(VensterVoor(), QS(caption), QS(prompt), QLineEdit::Normal, QS(value), &ok);
  if (ok) value = v.toStdString();
  return ok;
}

// Shows the list as a table of one column, with the caption as column heading too; the picked
// numbers are therefore indexes into items.
bool TQtUserInterface::PickFromList(const std::string& caption, const std::vector<std::string>& items, bool multiple,
                                    std::vector<int32_t>& picked) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(items.size());
  for (const std::string& item : items) rows.push_back({item});
  return PickFromTable(caption, {{caption, 300}}, rows, multiple, picked);
}

// Fills the shared form, shows it and reads the choice back. On entry picked holds the rows to
// select beforehand; on OK it is replaced by the chosen row numbers in ascending order, on cancel
// it stays as it was.
bool TQtUserInterface::PickFromTable(const std::string& caption, const std::vector<TPickColumn>& columns,
                                     const std::vector<std::vector<std::string>>& rows, bool multiple,
                                     std::vector<int32_t>& picked) {
  if (!selecteer_) return false;
  TSelecteerForm& f = *selecteer_;
  f.setWindowTitle(QS(caption));
  f.SetMultiSelect(multiple);
  f.ClearAll();
  f.StartFill();
  for (const TPickColumn& c : columns) f.AddColumn(c.Caption, c.Width);
  // Without columns the caption serves as the only one, so the rows still have a place to appear.
  if (columns.empty()) f.AddColumn(caption, 300);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string>& cells = rows[i];
    // The row number travels along as item data, and the result is read from that data and not
    // from the position in the list. A row without cells still gets an empty item, so that numbers
    // and rows keep matching.
    const int32_t r = f.AddItem(cells.empty() ? std::string() : cells.front(), static_cast<int64_t>(i));
    for (size_t c = 1; c < cells.size(); ++c) f.AddSubItem(r, cells[c]);
  }
  for (int32_t i : picked) f.SelectItem(i);
  // A single pick with nothing chosen yet starts on the first row, selected: the row that
  // looks current is the one OK takes.
  if (!multiple && picked.empty() && !rows.empty()) f.SelectItem(0);
  const bool ok = f.exec() == QDialog::Accepted;
  if (ok) {
    picked.clear();
    for (int32_t i : f.SelectedIndices()) picked.push_back(static_cast<int32_t>(f.ItemData(i)));
    std::sort(picked.begin(), picked.end());
  }
  // The form is shared, so this call's rows do not stay behind in it, whether the user chose or
  // cancelled.
  f.ClearAll();
  return ok;
}

std::string TQtUserInterface::QtFilter(const std::string& filter) {
  QStringList delen = QS(filter).split('|');
  QStringList uit;
  for (int i = 0; i + 1 < delen.size(); i += 2) {
    QString omschrijving = delen[i];
    const QString patronen = QString(delen[i + 1]).replace(';', ' ');
    // Qt reads the patterns from the parentheses, so a list already written in the description is
    // replaced by the real one and not repeated.
    if (!omschrijving.contains('(')) omschrijving += " (" + patronen + ")";
    else omschrijving = omschrijving.left(omschrijving.indexOf('(')).trimmed() + " (" + patronen + ")";
    uit << omschrijving;
  }
  return uit.join(";;").toStdString();
}

namespace {
// Applies what the open and save dialogs have in common. The filter index counts from 1, and 0 or
// less selects the first filter as well.
void Voorbereiden(QFileDialog& d, const TFileChoice& c) {
  d.setWindowTitle(QS(c.Title));
  const QStringList filters = QS(TQtUserInterface::QtFilter(c.Filter)).split(";;", Qt::SkipEmptyParts);
  if (!filters.isEmpty()) {
    d.setNameFilters(filters);
    d.selectNameFilter(filters.value(std::max(c.FilterIndex, 1) - 1));
  }
  if (!c.InitialDir.empty()) d.setDirectory(QS(c.InitialDir));
  if (!c.FileName.empty()) d.selectFile(QS(c.FileName));
  if (!c.DefaultExt.empty()) d.setDefaultSuffix(QS(c.DefaultExt));
}
}  // namespace

bool TQtUserInterface::ChooseOpenFile(const TFileChoice& choice, std::vector<std::string>& paths) {
  QFileDialog d(VensterVoor());
  Voorbereiden(d, choice);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  // Multiple choice goes before MustExist and accepts existing files only; a single choice may
  // name a new file when MustExist is off.
  d.setFileMode(choice.AllowMultiple ? QFileDialog::ExistingFiles
                                     : choice.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (d.exec() != QDialog::Accepted) return false;
  paths.clear();
  for (const QString& f : d.selectedFiles()) paths.push_back(f.toStdString());
  return !paths.empty();
}

// For callers that don't need the chosen filter; the index is dropped.
bool TQtUserInterface::ChooseSaveFile(const TFileChoice& choice, std::string& path) {
  int32_t filterIndex = 0;
  return ChooseSaveFileFilter(choice, path, filterIndex);
}

// Repeats the dialog until a name is accepted or the user cancels. Path and filter index are
// written only on success, and the caller's choice is copied because each new round changes the
// folder, name and filter to start from.
bool TQtUserInterface::ChooseSaveFileFilter(const TFileChoice& choice, std::string& path, int32_t& filterIndex) {
  TFileChoice keuze = choice;
  for (;;) {
    QFileDialog d(VensterVoor());
    Voorbereiden(d, keuze);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A name the caller refuses is said before the question whether to replace what stands
    // there, which is then asked here in the dialog's own words.
    if (!keuze.ConfirmOverwrite || keuze.Refuse) d.setOption(QFileDialog::DontConfirmOverwrite);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    const std::string gekozen = d.selectedFiles().front().toStdString();
    // Entries of one description count apart: the index of the one chosen, from 1.
    const int chosen = d.nameFilters().indexOf(d.selectedNameFilter());
    // The second filter gives 2, for instance; if the selected one isn't found in the list, the
    // index the dialog started with is kept.
    const int32_t filter = chosen >= 0 ? chosen + 1 : keuze.FilterIndex;
    // Without a refusal check Qt's dialog has already asked about replacing, if that was wanted,
    // so the name is final.
    if (!keuze.Refuse) {
      path = gekozen;
      filterIndex = filter;
      return true;
    }
    const std::filesystem::path gekozenPad = PathFromUtf8(gekozen);
    // With an error code, exists() reports a failed lookup through it instead of throwing.
    std::error_code ec;
    if (const std::string weigering = keuze.Refuse(gekozen); !weigering.empty()) {
      MessageDlg(weigering, TMsgDlgType::mtError, mbOK);
    } else if (!keuze.ConfirmOverwrite || !std::filesystem::exists(gekozenPad, ec) ||
               // As the toolkit's own question: Enter keeps what stands there.
               Vraag(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                         .arg(QS(PathToUtf8(gekozenPad.filename())))
                         .toStdString(),
                     TMsgDlgType::mtWarning, mbYes | mbNo, mrNo) == mrYes) {
      path = gekozen;
      filterIndex = filter;
      return true;
    }
    // Asked again where the user was, with the name chosen.
    keuze.InitialDir = PathToUtf8(gekozenPad.parent_path());
    keuze.FileName = PathToUtf8(gekozenPad.filename());
    keuze.FilterIndex = filter;
  }
}

// The folder is where the dialog starts and receives the choice; an empty answer means cancelled
// and leaves it unchanged.
bool TQtUserInterface::ChooseFolder(const std::string& title, std::string& folder) {
  const QString f = QFileDialog::getExistingDirectory(VensterVoor(), QS(title), QS(folder));
  if (f.isEmpty()) return false;
  folder = f.toStdString();
  return true;
}

void TQtUserInterface::ShowStatus(const std::string& text) {
  if (StatusMelder) StatusMelder(text, {});
}

void TQtUserInterface::ShowStatusWithTip(const std::string& text, const std::string& tip) {
  if (StatusMelder) StatusMelder(text, tip);
}

void TQtUserInterface::BeginBusy() {
  // Qt stacks override cursors, so only the outermost begin sets one and only the matching last
  // end takes it off.
  if (busy_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TQtUserInterface::EndBusy() {
  // An end without a begin is ignored, which keeps the count from going below zero.
  if (busy_ == 0) return;
  if (--busy_ == 0) QApplication::restoreOverrideCursor();
}

void TQtUserInterface::BeginProgress(const std::string& text, int32_t max, bool cancellable) {
  // A nested begin only counts: the text, maximum and cancel button of the outer work stay. The
  // count also rises without a window, so that the ends still pair up.
  if (progress_++ > 0 || !voortgang_) return;
  voortgang_->Setup(text, max, cancellable);
  voortgang_->show();
  // The work holds up the event loop, so events are handled here to get the window painted.
  QApplication::processEvents();
}

void TQtUserInterface::StepProgress(int32_t position, const std::string& text) {
  if (!voortgang_ || progress_ == 0) return;
  voortgang_->ProgressBar1->setValue(position);
  // An empty text keeps the one already shown.
  if (!text.empty()) voortgang_->Label1->setText(QS(text));
  QApplication::processEvents();
}

bool TQtUserInterface::ProgressCancelled() {
  if (!voortgang_ || progress_ == 0) return false;
  // A click still waiting in the queue is handled before the flag is read. Other events run here
  // too, so callers must be ready for that.
  QApplication::processEvents();
  return voortgang_->Cancelen;
}

void TQtUserInterface::EndProgress() {
  if (progress_ == 0) return;
  if (--progress_ == 0 && voortgang_) voortgang_->hide();
}

}  // namespace wexa
