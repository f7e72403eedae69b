/*
 * Builds the dialogs for a network's properties, its name and value lines, currency, scaling and
 * upload settings, and sets the network window's hooks to them. A dialog is made at its first use
 * and then kept, so where it has a filling step, that step must run before each showing to clear
 * out the previous use. The hooks show it with ToonDialoog and read the widgets back only after
 * OK; the properties dialog instead writes into the network itself, on its accepted signal. Where
 * texts are checked at OK, the refusals are gathered in a TOkGang that goes to
 * TItemForm::RondOkAf. The grids share one text model, whose rows keep their model order even when
 * the header shows them in another.
 */
#include "gui/network/fnetwerkeigenschappen.h"

#include <pwd.h>
#include <unistd.h>

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <filesystem>

#include "core/editing/schikken.h"
#include "core/model/netwerk.h"
#include "core/model/texthelpers.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/network/kleinedialogen.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/network/enkeldialoog.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// One string per line; Setup joins them with '\n' to fill a memo, and VulLijst makes the way back.
QStringList Regels(const TStringList& lijst) {
  QStringList r;
  for (const std::string& s : lijst.Lines()) r << QS(s);
  return r;
}

// The empty text is handled apart because split gives one empty part for it, which would leave a
// list of one blank line instead of an empty list. A newline at the end does count: "a\n" becomes
// "a" and a blank line.
void VulLijst(TStringList& lijst, const QString& tekst) {
  lijst.Clear();
  if (tekst.isEmpty()) return;
  for (const QString& r : tekst.split('\n')) lijst.Add(r.toStdString());
}

QDialogButtonBox* Knoppen(QDialog& d, QBoxLayout& lay) { return TItemForm::OkAnnuleren(d, lay); }

}  // namespace

// ---- TTekstRasterModel ----

TTekstRasterModel::TTekstRasterModel(std::vector<std::string> koppen, QObject* parent)
    : QAbstractTableModel(parent), koppen_(std::move(koppen)) {}

// Replaces all rows inside a model reset, so the view forgets its current cell and the caller has
// to set one again. Each row is brought to the number of captions, which lets data and setData
// index a column without a check: under two captions a row of one text gets an empty second cell.
void TTekstRasterModel::Zet(std::vector<std::vector<std::string>> rijen) {
  beginResetModel();
  rijen_ = std::move(rijen);
  for (auto& r : rijen_) r.resize(koppen_.size());
  endResetModel();
}

// The new row is announced before it is added, as Qt requires: with n rows it gets index n. It
// starts with one empty text per caption.
void TTekstRasterModel::VoegRijToe() {
  const int n = rowCount();
  beginInsertRows({}, n, n);
  rijen_.emplace_back(koppen_.size());
  endInsertRows();
}

// A table is flat: a valid parent is a cell, and a cell has no rows or columns under it.
int TTekstRasterModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rijen_.size());
}
int TTekstRasterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(koppen_.size());
}

// The edit role gives the same text as the display role, so a cell's editor opens on the text that
// stands there and not empty.
QVariant TTekstRasterModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return QS(rijen_[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())]);
}

// The text is stored as typed; whether it can be kept is asked later, by Bewaarbaar at OK. The
// signal makes the view draw the cell again.
bool TTekstRasterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  rijen_[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())] = value.toString().toStdString();
  emit dataChanged(index, index);
  return true;
}

// For rows, section is the index in the model and not the place on screen, so a number travels
// with its row: the first row is still 1 after it is dragged down.
QVariant TTekstRasterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) return QT(koppen_[size_t(section)]);
  // Rows are numbered in the header by which they are moved.
  return orientation == Qt::Vertical ? QVariant(section + 1) : QVariant();
}

// Goes row by row, left to right, and stops at the first refused cell, so the cell made current is
// the one the refusal in ok is about.
bool TTekstRasterModel::Bewaarbaar(TOkGang& ok, QTableView& view) const {
  for (size_t r = 0; r < rijen_.size(); ++r)
    for (size_t k = 0; k < rijen_[r].size() && k < koppen_.size(); ++k)
      if (!ok.Bewaarbaar(rijen_[r][k], koppen_[k], static_cast<QWidget*>(&view))) {
        view.setCurrentIndex(index(static_cast<int>(r), static_cast<int>(k)));
        return false;
      }
  return true;
}

Qt::ItemFlags TTekstRasterModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

namespace {

// A grid view over the model: cells edited in place, the last column stretched.
QTableView* RasterView(TTekstRasterModel* model, QWidget* parent) {
  // The row header is hidden here; a form whose rows can be moved shows it again. With all edit
  // triggers on, selecting a cell is enough to start typing in it.
  auto* v = new TRaster<QTableView>(parent);
  v->setModel(model);
  v->verticalHeader()->hide();
  v->horizontalHeader()->setStretchLastSection(true);
  v->setEditTriggers(QAbstractItemView::AllEditTriggers);
  v->setTabKeyNavigation(true);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setWordWrap(false);
  v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 8);
  return v;
}

}  // namespace

// ---- TSchaalForm ----

TSchaalForm::TSchaalForm(QWidget* parent) : QDialog(parent) {
  // Lays the fields out from the table SchaalVelden. A new box starts whenever the group differs
  // from that of the field before, so the fields of one group must stand together in the table,
  // and the first field needs a group name that is not empty or there is no layout yet to add it
  // to.
  setWindowTitle(QT("Schalen"));
  auto* lay = new QVBoxLayout(this);
  QFormLayout* rijen = nullptr;
  std::string groep;
  for (const TSchaalVeld& v : SchaalVelden()) {
    if (groep != v.Groep) {
      groep = v.Groep;
      auto* box = new QGroupBox(QT(v.Groep));
      rijen = new QFormLayout(box);
      lay->addWidget(box);
    }
    QLineEdit* e = nullptr;
    // A field without a factor is a centre coordinate: the first one met becomes XEdit and the
    // next YEdit, so their order in the table decides which is which.
    if (!v.Factor) {
      auto* l = new TLongIntEdit;
      l->SetMin(static_cast<int32_t>(v.Min));
      l->SetMax(static_cast<int32_t>(v.Max));
      l->setMaxLength(7);
      l->SetSpeakingName(QT(v.Naam));
      (XEdit ? YEdit : XEdit) = l;
      e = l;
    } else {
      auto* d = new TDoubleEdit;
      d->SetMin(v.Min);
      d->SetMax(v.Max);
      d->setMaxLength(6);
      d->SetSpeakingName(QT(v.Naam));
      // Kept in table order, which GetOut relies on to pair each edit with its factor.
      Factoren.push_back(d);
      e = d;
    }
    rijen->addRow(QT(v.Label), e);
  }
  Knoppen(*this, *lay);
}

// The form is kept between uses, so the factors go back to 1 here; otherwise the previous scaling
// would be offered again.
void TSchaalForm::Setup(int32_t mx, int32_t my) {
  XEdit->WriteValue(mx);
  YEdit->WriteValue(my);
  for (TDoubleEdit* f : Factoren) f->WriteValue(1);
}

// Starts in the first factor with its text selected, so typing replaces the 1. The table must hold
// at least one factor field for this.
void TSchaalForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Factoren.front()->setFocus();
  Factoren.front()->selectAll();
}

void TSchaalForm::accept() {
  // In the order of reading: the first bad value is said and the dialog stays open.
  if (!XEdit->CheckValue() || !YEdit->CheckValue()) return;
  for (TDoubleEdit* f : Factoren)
    if (!f->CheckValue()) return;
  QDialog::accept();
}

// The counter i moves only at fields that have a factor. With two centre fields in front, the
// third field of the table reads Factoren[0] and the fourth Factoren[1]. Each value goes through
// the field's member pointer into factoren.
void TSchaalForm::GetOut(int32_t& mx, int32_t& my, TSchaalFactoren& factoren) const {
  mx = XEdit->ReadValue();
  my = YEdit->ReadValue();
  size_t i = 0;
  for (const TSchaalVeld& v : SchaalVelden())
    if (v.Factor) factoren.*v.Factor = Factoren[i++]->ReadValue();
}

// ---- TNaamWaardeForm ----

std::function<bool(const std::string&, bool)>& TNaamWaardeForm::Openen() {
  // One function shared by all these forms, empty until something is assigned through the returned
  // reference.
  static std::function<bool(const std::string&, bool)> openen;
  return openen;
}

TNaamWaardeForm::TNaamWaardeForm(bool hyperlinks, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT(hyperlinks ? "Hyperlinks" : "Variabelen"));
  setSizeGripEnabled(true);
  auto* lay = new QVBoxLayout(this);
  // Column 0 is the name and column 1 the value or location; LeesTerug, MGoClick and MBrowseClick
  // count on that order.
  Model = new TTekstRasterModel(hyperlinks ? std::vector<std::string>{"Kenmerk", "Lokatie"}
                                           : std::vector<std::string>{"Naam", "Waarde"},
                                this);
  Grid = RasterView(Model, this);
  Grid->setColumnWidth(0, 250);
  // Rows are moved by dragging their header; the order shown is the order stored.
  Grid->verticalHeader()->show();
  Grid->verticalHeader()->setSectionsMovable(true);
  // Lets eventFilter see the grid's keys before the grid handles them.
  Grid->installEventFilter(this);
  lay->addWidget(Grid);
  auto* onder = new QHBoxLayout;
  // For variables this part is skipped, so GoButton and BrowseButton stay null in that form.
  if (hyperlinks) {
    GoButton = new QPushButton(QT("Ga naar"));
    BrowseButton = new QPushButton(QT("Bladeren"));
    connect(GoButton, &QPushButton::clicked, this, &TNaamWaardeForm::MGoClick);
    connect(BrowseButton, &QPushButton::clicked, this, &TNaamWaardeForm::MBrowseClick);
    onder->addWidget(GoButton);
    onder->addWidget(BrowseButton);
    // The grid shows its own actions as the context menu, in the order in which they are added
    // below; they lead to the same methods as the buttons.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* bladeren = new QAction(QT("Bladeren..."), Grid);
    auto* scheiding = new QAction(Grid);
    scheiding->setSeparator(true);
    auto* ga = new QAction(QT("Ga naar"), Grid);
    connect(bladeren, &QAction::triggered, this, &TNaamWaardeForm::MBrowseClick);
    connect(ga, &QAction::triggered, this, &TNaamWaardeForm::MGoClick);
    Grid->addActions({bladeren, scheiding, ga});
  }
  onder->addStretch();
  lay->addLayout(onder);
  Knoppen(*this, *lay);
  resize(560, 360);
}

void TNaamWaardeForm::Vul(const TStringList& regels) {
  std::vector<std::vector<std::string>> rijen;
  for (TNaamWaarde& r : NaamWaardeRijen(regels)) rijen.push_back({std::move(r.Naam), std::move(r.Waarde)});
  Model->Zet(std::move(rijen));
  // A fresh order each time: the rows as the lines stand.
  QHeaderView* h = Grid->verticalHeader();
  // After step i the rows 0 to i stand in their own places. With the rows shown as 2, 0, 1: row 0
  // moves from place 1 to 0, giving 0, 2, 1, and then row 1 moves from place 2 to 1, giving 0, 1,
  // 2.
  for (int i = 0; i < h->count(); ++i)
    if (h->visualIndex(i) != i) h->moveSection(h->visualIndex(i), i);
}

// Walks the places on screen and looks up the model row at each one, since dragging changes only
// the header. If row 2 was dragged to the top, logicalIndex(0) is 2 and that row is written first.
void TNaamWaardeForm::LeesTerug(TStringList& regels) const {
  std::vector<TNaamWaarde> rijen;
  const QHeaderView* h = Grid->verticalHeader();
  for (int zichtbaar = 0; zichtbaar < Model->rowCount(); ++zichtbaar) {
    const auto& r = Model->Rijen()[static_cast<size_t>(h->logicalIndex(zichtbaar))];
    rijen.push_back({r[0], r[1]});
  }
  NaamWaardeRegels(rijen, regels);
}

bool TNaamWaardeForm::EditStringList(TStringList& regels) {
  Vul(regels);
  if (!ToonDialoog(*this)) return false;
  LeesTerug(regels);
  return true;
}

// The result of the check is not needed here: a refusal is recorded in gang, and RondOkAf gets it
// from there.
void TNaamWaardeForm::accept() {
  TOkGang gang;
  Model->Bewaarbaar(gang, *Grid);
  TItemForm::RondOkAf(*this, gang);
}

bool TNaamWaardeForm::eventFilter(QObject* object, QEvent* event) {
  if (object == Grid && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const QModelIndex i = Grid->currentIndex();
    // The place on screen is compared, not the model row, because a dragged row may be the last
    // one shown. With three rows shown as 0, 2, 1, Down on row 1 has place 2 and adds a row, while
    // Down on row 2 only moves on.
    if (k->key() == Qt::Key_Down && i.isValid() && Grid->verticalHeader()->visualIndex(i.row()) == Model->rowCount() - 1) {
      Model->VoegRijToe();
      Grid->setCurrentIndex(Model->index(Model->rowCount() - 1, i.column()));
      // The key ends here; passed on, the grid would handle the same Down as well.
      return true;
    }
  }
  return QDialog::eventFilter(object, event);
}

// This form keeps no pointer to its button box, so the box is looked up among its children to put
// the focus on OK.
void TNaamWaardeForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (auto* b = findChild<QDialogButtonBox*>()) b->button(QDialogButtonBox::Ok)->setFocus();
}

void TNaamWaardeForm::MGoClick() {
  const QModelIndex i = Grid->currentIndex();
  if (!i.isValid()) return;
  // The current index gives the model row, so this is the right entry even after rows were
  // dragged. A location of only spaces counts as empty and nothing happens.
  const std::string locatie = Trim(Model->Rijen()[static_cast<size_t>(i.row())][1]);
  if (locatie.empty()) return;
  std::string doel, reden;
  bool web = false;
  // The location comes from the network file, which may be anyone's: only a web address or
  // an existing picture or document is opened, and only when the user agrees.
  if (!HyperlinkTeOpenen(locatie, doel, web, reden)) {
    UI().MessageDlg(reden, TMsgDlgType::mtWarning, mbOK);
    return;
  }
  // The question shows doel, the target as HyperlinkTeOpenen gave it, which is also exactly what
  // is opened below.
  if (UI().MessageDlg(Vertaal("Openen?") + "\n" + doel, TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  const auto& openen = Openen();
  // A function set through Openen goes before the desktop. Strict mode makes QUrl reject a
  // malformed address instead of mending it, and fromLocalFile keeps characters such as # and ?
  // part of the path.
  const bool goed = openen ? openen(doel, web)
                           : QDesktopServices::openUrl(web ? QUrl(QS(doel), QUrl::StrictMode)
                                                           : QUrl::fromLocalFile(QS(doel)));
  if (!goed) UI().MessageDlg(Vertaal("Kan niet openen") + ": " + doel, TMsgDlgType::mtError, mbCancel);
}

void TNaamWaardeForm::MBrowseClick() {
  const QModelIndex i = Grid->currentIndex();
  if (!i.isValid()) return;
  // The file dialog starts where the current location points: for "/a/b.pdf" the folder is "/a"
  // and the name "b.pdf"; a bare name gives an empty folder.
  const std::filesystem::path nu(Model->Rijen()[static_cast<size_t>(i.row())][1]);
  TFileChoice keuze;
  keuze.Title = Vertaal("Selecteer bestand");
  keuze.Filter = Vertaal("Alle bestanden") + " (*)|*";
  keuze.InitialDir = nu.parent_path().string();
  keuze.FileName = nu.filename().string();
  std::vector<std::string> paden;
  if (UI().ChooseOpenFile(keuze, paden) && !paden.empty())
    Model->setData(Model->index(i.row(), 1), QS(std::filesystem::absolute(paden.front()).string()), Qt::EditRole);
}

// ---- TEigenschappenForm ----

namespace {
// This table, kVelden and the edits in Teksten run in parallel: index 4 is Project in all three. A
// property must be added or moved at the same index in both tables, and the size of Teksten must
// agree. The captions also name the field when accept refuses its text.
constexpr const char* kTeksten[] = {"Klant", "Plaats", "Regio", "Land", "Project",
                                    "Omschrijving", "Versie", "Status", "Door"};
std::string TNetwerkEigenschappen::* const kVelden[] = {
    &TNetwerkEigenschappen::Klant,        &TNetwerkEigenschappen::Plaats, &TNetwerkEigenschappen::Regio,
    &TNetwerkEigenschappen::Land,         &TNetwerkEigenschappen::Project, &TNetwerkEigenschappen::Omschrijving,
    &TNetwerkEigenschappen::Versie,       &TNetwerkEigenschappen::Status, &TNetwerkEigenschappen::Door};
}  // namespace

TEigenschappenForm::TEigenschappenForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Eigenschappen"));
  auto* lay = new QVBoxLayout(this);
  Paginas = new QTabWidget;
  lay->addWidget(Paginas);
  auto* algemeen = new QWidget;
  auto* alg = new QFormLayout(algemeen);
  for (size_t i = 0; i < Teksten.size(); ++i) {
    Teksten[i] = new QLineEdit;
    alg->addRow(QT(kTeksten[i]), Teksten[i]);
  }
  DatumEdit = new QDateEdit;
  DatumEdit->setCalendarPopup(true);
  DatumEdit->setDisplayFormat("d-M-yyyy");  // as the dates of the history
  alg->addRow(QT("Datum"), DatumEdit);
  Paginas->addTab(algemeen, QT("Algemeen"));

  auto* kenmerken = new QWidget;
  auto* kg = new QGridLayout(kenmerken);
  kg->addWidget(new QLabel(QT("Kenmerken:")), 0, 0);
  kg->addWidget(new QLabel(QT("Beschikbare kenmerken:")), 0, 2);
  KenmerkenMemo = new QPlainTextEdit;
  // Each line of the memo is one entry of the list, so a long line is not folded, which would make
  // it look like two.
  KenmerkenMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  BeschikbareKenmerken = new QListWidget;
  BeschikbareKenmerken->setSelectionMode(QAbstractItemView::ExtendedSelection);
  SelecteerKenmerkButton = new QPushButton("<");
  SelecteerKenmerkButton->setMaximumWidth(40);
  connect(SelecteerKenmerkButton, &QPushButton::clicked, this, &TEigenschappenForm::SelecteerKenmerkButtonClick);
  kg->addWidget(KenmerkenMemo, 1, 0);
  kg->addWidget(SelecteerKenmerkButton, 1, 1, Qt::AlignVCenter);
  kg->addWidget(BeschikbareKenmerken, 1, 2);
  Paginas->addTab(kenmerken, QT("Onzichtbare bijzonderheden"));

  auto* historie = new QWidget;
  auto* hl = new QVBoxLayout(historie);
  Historie = new TTekstRasterModel({"Wanneer", "Wie", "Wat"}, this);
  HistorieGrid = RasterView(Historie, historie);
  HistorieVragen = new QCheckBox(QT("Vragen bij netwerk opslaan"));
  HistorieAltijd = new QCheckBox(QT("Altijd opslaan"));
  // Hidden, but still in use: Setup puts the network's setting in it and OKButtonClick writes it
  // back, so the setting survives an OK.
  HistorieAltijd->hide();
  hl->addWidget(HistorieGrid);
  hl->addWidget(HistorieVragen);
  hl->addWidget(HistorieAltijd);
  Paginas->addTab(historie, QT("Historie"));

  auto* gebruikers = new QWidget;
  auto* gl = new QGridLayout(gebruikers);
  gl->addWidget(new QLabel(QT("Geautoriseerde gebruikers:")), 0, 0, 1, 3);
  GebruikersMemo = new QPlainTextEdit;
  GebruikersMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  gl->addWidget(GebruikersMemo, 1, 0, 1, 3);
  gl->addWidget(new QLabel(QT("Mijn gebruikersnaam:")), 2, 0);
  GebruikersnaamLabel = new QLabel;
  gl->addWidget(GebruikersnaamLabel, 2, 1);
  AddUserButton = new QToolButton;
  AddUserButton->setText("+");
  AddUserButton->setToolTip(QT("Toevoegen"));
  connect(AddUserButton, &QToolButton::clicked, this, &TEigenschappenForm::AddUserSpeedButtonClick);
  gl->addWidget(AddUserButton, 2, 2);
  Paginas->addTab(gebruikers, QT("Gebruikers"));

  // Inside this class the name Knoppen is the member, which hides the helper function above, so
  // the buttons are asked from TItemForm directly.
  Knoppen = TItemForm::OkAnnuleren(*this, *lay);
  // The signal comes only once the dialog is accepted, so a refused text leaves the network as it
  // was.
  connect(this, &QDialog::accepted, this, &TEigenschappenForm::OKButtonClick);
  resize(560, 420);
}

// getpwuid_r can return 0 and still find no entry, in which case uit is null, so both are tested.
// The name lies in the local buffer and is copied into the returned string before the buffer goes.
// A record that does not fit in the buffer also gives an empty name.
std::string TEigenschappenForm::Gebruikersnaam() {
  char buffer[1024];
  passwd pw{};
  passwd* uit = nullptr;
  if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &uit) == 0 && uit && uit->pw_name) return uit->pw_name;
  return {};
}

// Only the address of the network is kept, for OKButtonClick to write to, so the network must
// outlive the showing of the dialog.
void TEigenschappenForm::Setup(TNetwerk& netwerk, int32_t mode) {
  netwerk_ = &netwerk;
  mode_ = mode;
  const TNetwerkEigenschappen& e = netwerk.Eigenschappen;
  for (size_t i = 0; i < Teksten.size(); ++i) Teksten[i]->setText(QS(e.*kVelden[i]));
  int j = 0, m = 0, d = 0;
  DecodeDate(e.Datum, j, m, d);
  DatumEdit->setDate(QDate(j, m, d));
  KenmerkenMemo->setPlainText(Regels(e.OnzichtbareKenmerken).join('\n'));
  BeschikbareKenmerken->clear();
  // The namespace is written out because the member list of the same name hides the function.
  for (const std::string& k : wexa::BeschikbareKenmerken(netwerk)) BeschikbareKenmerken->addItem(QS(k));
  std::vector<std::vector<std::string>> rijen;
  for (THistorieRij& r : HistorieRijen(e.Historie, DateToText(Today())))
    rijen.push_back({std::move(r.Wanneer), std::move(r.Wie), std::move(r.Wat)});
  Historie->Zet(std::move(rijen));
  HistorieGrid->setColumnWidth(0, 100);
  HistorieGrid->setColumnWidth(1, 100);
  HistorieVragen->setChecked(e.HistorieVragen);
  HistorieAltijd->setChecked(e.HistorieAltijd);
  GebruikersMemo->setPlainText(Regels(e.Gebruikers).join('\n'));
  GebruikersnaamLabel->setText(QS(Gebruikersnaam()));
  // The "Wie" cell of the last history row; with three rows that is row 2, column 1.
  const QModelIndex nieuw = Historie->index(Historie->rowCount() - 1, 1);
  HistorieGrid->setCurrentIndex(nieuw);
  if (mode == 1) {
    // Page 2 is "Historie", counted from 0 in the order in which the constructor adds the pages; a
    // page put in front of it shifts this number. The cell is then opened for typing at once.
    Paginas->setCurrentIndex(2);
    HistorieGrid->setFocus();
    HistorieGrid->edit(nieuw);
  } else {
    Knoppen->button(QDialogButtonBox::Ok)->setFocus();
  }
}

void TEigenschappenForm::SelecteerKenmerkButtonClick() {
  // In the list's order, whatever order they were selected in.
  for (int i = 0; i < BeschikbareKenmerken->count(); ++i)
    if (BeschikbareKenmerken->item(i)->isSelected()) KenmerkenMemo->appendPlainText(BeschikbareKenmerken->item(i)->text());
}

// The label is empty when no user name was found; the button then adds no blank line to the
// authorised users.
void TEigenschappenForm::AddUserSpeedButtonClick() {
  if (!IsBlankText(GebruikersnaamLabel->text().toStdString())) GebruikersMemo->appendPlainText(GebruikersnaamLabel->text());
}

// Checks the pages from left to right, and each check runs only while nothing has been refused, so
// the user is taken to the first bad text.
void TEigenschappenForm::accept() {
  TOkGang gang;
  for (size_t i = 0; i < Teksten.size() && gang.Ok(); ++i)
    gang.Bewaarbaar(Teksten[i]->text().toStdString(), kTeksten[i], static_cast<QWidget*>(Teksten[i]));
  const auto memo = [&gang](QPlainTextEdit* m, const char* caption) {
    if (gang.Ok()) gang.Bewaarbaar(m->toPlainText().toStdString(), caption, static_cast<QWidget*>(m));
  };
  memo(KenmerkenMemo, "Kenmerken");
  if (gang.Ok()) Historie->Bewaarbaar(gang, *HistorieGrid);
  memo(GebruikersMemo, "Gebruikers");
  TItemForm::RondOkAf(*this, gang);
}

void TEigenschappenForm::OKButtonClick() {
  // No network is known until Setup has run.
  if (!netwerk_) return;
  TNetwerkEigenschappen& e = netwerk_->Eigenschappen;
  for (size_t i = 0; i < Teksten.size(); ++i) e.*kVelden[i] = Teksten[i]->text().toStdString();
  const QDate d = DatumEdit->date();
  double dag = 0;
  // Only the day is replaced. The edit shows no time, so the time of day already in Datum is put
  // back: a date at 14:30 stays at 14:30 on the new day. If the date cannot be encoded, the old
  // one stays.
  if (TryEncodeDate(d.year(), d.month(), d.day(), dag)) e.Datum = ComposeDateTime(dag, TimeOf(e.Datum));
  VulLijst(e.OnzichtbareKenmerken, KenmerkenMemo->toPlainText());
  std::vector<THistorieRij> rijen;
  // The model's own order is right here, as the row header of this grid stays hidden and its rows
  // cannot be dragged by it.
  for (const auto& r : Historie->Rijen()) rijen.push_back({r[0], r[1], r[2]});
  HistorieRegels(rijen, e.Historie);
  e.HistorieVragen = HistorieVragen->isChecked();
  e.HistorieAltijd = HistorieAltijd->isChecked();
  VulLijst(e.Gebruikers, GebruikersMemo->toPlainText());
}

// ---- TValutaForm ----

TValutaForm::TValutaForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Valuta"));
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(QT("In welke valuta zijn de prijzen in dit netwerk opgegeven?")));
  auto* box = new QGroupBox(QT("Valuta"));
  auto* raster = new QGridLayout(box);
  Valuta = new QButtonGroup(this);
  const auto items = ValutaItems();
  // Half the number of items, rounded up, gives two columns filled from top to bottom. With 7
  // items a column has 4 places, so item 5 comes in row 5 % 4 = 1 and column 5 / 4 = 1.
  const int helft = static_cast<int>((items.size() + 1) / 2);
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    auto* r = new QRadioButton(i + 1 == static_cast<int>(items.size()) ? QT(items[size_t(i)]) : QS(items[size_t(i)]));
    // The id of a button is its index in ValutaItems, which ValutaRadioGroupClick and GetOut count
    // on.
    Valuta->addButton(r, i);
    raster->addWidget(r, i % helft, i / helft);
  }
  ValutaEdit = new QLineEdit;
  // Row helft is the first one below the buttons, so the edit stands under the second column.
  raster->addWidget(ValutaEdit, helft, 1);
  lay->addWidget(box);
  Valuta->button(0)->setChecked(true);
  connect(Valuta, &QButtonGroup::idClicked, this, &TValutaForm::ValutaRadioGroupClick);
  // idClicked comes from clicks by the user and not from setChecked, so the edit's first state is
  // set by this call.
  ValutaRadioGroupClick();
  TItemForm::OkAnnuleren(*this, *lay);
}

// The last item is the one that goes with a typed currency; only while it is chosen can the edit
// be used.
void TValutaForm::ValutaRadioGroupClick() {
  ValutaEdit->setEnabled(Valuta->checkedId() == static_cast<int>(ValutaItems().size()) - 1);
}

void TValutaForm::accept() {
  TOkGang gang;
  // Text left in the edit from an earlier choice does not hold up OK when another currency is
  // chosen.
  if (ValutaEdit->isEnabled())
    gang.Bewaarbaar(ValutaEdit->text().toStdString(), "Valuta", static_cast<QWidget*>(ValutaEdit));
  TItemForm::RondOkAf(*this, gang);
}

void TValutaForm::GetOut(std::string& valuta) const {
  valuta = ValutaKeuze(Valuta->checkedId(), ValutaEdit->text().toStdString());
}

// ---- TFTPForm ----

TFTPForm::TFTPForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("FTP"));
  auto* lay = new QVBoxLayout(this);
  auto* rijen = new QFormLayout;
  HostEdit = new QLineEdit;
  HostEdit->setObjectName("HostEdit");
  UsernameEdit = new QLineEdit;
  UsernameEdit->setObjectName("UsernameEdit");
  PasswordEdit = new QLineEdit;
  PasswordEdit->setEchoMode(QLineEdit::Password);
  PathEdit = new QLineEdit;
  PathEdit->setObjectName("PathEdit");
  HostEdit->setMinimumWidth(260);
  rijen->addRow(QT("Host"), HostEdit);
  rijen->addRow(QT("Gebruikersnaam"), UsernameEdit);
  rijen->addRow(QT("Wachtwoord"), PasswordEdit);
  rijen->addRow(QT("Pad"), PathEdit);
  lay->addLayout(rijen);
  auto* knoppen = TItemForm::OkAnnuleren(*this, *lay);
  OKButton = knoppen->button(QDialogButtonBox::Ok);
  // The dialog keeps the size its layout asks for and cannot be resized by the user.
  lay->setSizeConstraint(QLayout::SetFixedSize);
}

// Has to run before the dialog is shown, because showEvent picks the starting field from the host
// filled in here.
void TFTPForm::Setup(const std::string& host, const std::string& gebruiker, const std::string& wachtwoord,
                     const std::string& pad) {
  HostEdit->setText(QS(host));
  UsernameEdit->setText(QS(gebruiker));
  PasswordEdit->setText(QS(wachtwoord));
  PathEdit->setText(QS(pad));
}

void TFTPForm::GetOut(std::string& host, std::string& gebruiker, std::string& wachtwoord, std::string& pad) const {
  host = HostEdit->text().toStdString();
  gebruiker = UsernameEdit->text().toStdString();
  wachtwoord = PasswordEdit->text().toStdString();
  pad = PathEdit->text().toStdString();
}

void TFTPForm::accept() {
  // The desktop file keeps them for the next upload: a character it cannot hold would make
  // another host, user or folder of them. The password is kept protected and holds any.
  TOkGang gang;
  gang.Bewaarbaar(HostEdit->text().toStdString(), "Host", static_cast<QWidget*>(HostEdit), TTextPlace::Line);
  gang.Bewaarbaar(UsernameEdit->text().toStdString(), "Gebruikersnaam", static_cast<QWidget*>(UsernameEdit), TTextPlace::Line);
  gang.Bewaarbaar(PathEdit->text().toStdString(), "Pad", static_cast<QWidget*>(PathEdit), TTextPlace::Line);
  TItemForm::RondOkAf(*this, gang);
}

// FtpBeginBijHost decides from the host text whether the user still starts at that field;
// otherwise the focus is on OK, and Enter confirms the settings as they stand.
void TFTPForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (FtpBeginBijHost(HostEdit->text().toStdString())) HostEdit->setFocus();
  else OKButton->setFocus();
}

// ---- Wiring ----

namespace {
// Makes the form at the first call and gives the same one back after that. A QPointer turns null
// when the parent deletes the form, so a later call makes a new one instead of using a dead
// pointer. The parent is passed last, as in T(true, ouder), and the arguments count only when the
// form is made.
template <class T, class... A>
T& Eenmalig(QPointer<T>& form, QWidget* ouder, A... argumenten) {
  if (!form) form = new T(argumenten..., ouder);
  return *form;
}
}  // namespace

void KoppelEigenschapDialogen(TNetwerkVenster& venster, QWidget* parent) {
  // Captured as a QPointer, so a hook called after the parent is gone makes its form without a
  // parent and not under a deleted widget.
  QPointer<QWidget> ouder(parent);
  venster.GereedschapDialogen.Schalen = [ouder](int32_t& mx, int32_t& my, TSchaalFactoren& f) {
    // A static inside a lambda exists once for the whole program, not once per window: windows
    // coupled by later calls share this form, under the parent it was first made with.
    static QPointer<TSchaalForm> form;
    TSchaalForm& d = Eenmalig(form, ouder);
    // The centre passed in is only a proposal; mx, my and f are written after OK and keep their
    // values on Cancel.
    d.Setup(mx, my);
    if (!ToonDialoog(d)) return false;
    d.GetOut(mx, my, f);
    return true;
  };
  venster.NetwerkDialogen.Eigenschappen = [ouder](TNetwerk& n, int32_t mode) {
    static QPointer<TEigenschappenForm> form;
    TEigenschappenForm& d = Eenmalig(form, ouder);
    d.Setup(n, mode);
    // Nothing is read back here: when this returns true, OKButtonClick has already written the
    // properties into n.
    return ToonDialoog(d);
  };
  venster.NetwerkDialogen.Hyperlinks = [ouder](TStringList& regels) {
    // Hyperlinks and Variabelen use the same class but each has its own static, so the two forms,
    // built with different columns and buttons, never get mixed up.
    static QPointer<TNaamWaardeForm> form;
    return Eenmalig(form, ouder, true).EditStringList(regels);
  };
  venster.NetwerkDialogen.Variabelen = [ouder](TStringList& regels) {
    static QPointer<TNaamWaardeForm> form;
    return Eenmalig(form, ouder, false).EditStringList(regels);
  };
  venster.NetwerkDialogen.Valuta = [ouder](std::string& valuta) {
    static QPointer<TValutaForm> form;
    TValutaForm& d = Eenmalig(form, ouder);
    if (!ToonDialoog(d)) return false;
    d.GetOut(valuta);
    return true;
  };
  venster.Dialogen.FtpDialoog = [ouder](TFtpSettings& s) {
    static QPointer<TFTPForm> form;
    TFTPForm& d = Eenmalig(form, ouder);
    // The settings serve both ways: they fill the fields here and are overwritten below only after
    // OK.
    d.Setup(s.Host, s.UserName, s.Password, s.Path);
    if (!ToonDialoog(d)) return false;
    d.GetOut(s.Host, s.UserName, s.Password, s.Path);
    return true;
  };
}

}  // namespace wexa
