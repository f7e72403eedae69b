/*
 * Holds the row list that the selection dialogs share and the dialogs for selecting by object,
 * type, text, note and characteristic. Each dialog has a blocking entry, Kies or Zoek, that
 * prepares its state, runs ToonDialoog and reports whether OK was chosen; the selecting itself is
 * left to core. TSelectieModel holds a bare pointer to a table it does not own, so a changed table
 * must be announced with Toon or Aangevuld. KoppelSelectieDialogen hangs the entries on the
 * network window as callbacks, which fetch the dialogs through Instance.
 */
#include "gui/network/fselecteren.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "core/attributes/vasteregelselectie.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/calc/rekendialoog.h"
#include "gui/network/enkeldialoog.h"
#include "gui/network/fselectadvanced.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "platform/ui.h"
#include "platform/utf8.h"

namespace wexa {

// ---- The lists ----

void TSelectieModel::Toon(const TSelectieTabel* tabel) {
  // The row count is copied into rijen_ within the reset, so the view keeps seeing this number
  // even when the table grows, until Aangevuld announces the rest. A null table gives an empty
  // model.
  beginResetModel();
  tabel_ = tabel;
  rijen_ = tabel ? static_cast<int>(tabel->Rijen.size()) : 0;
  endResetModel();
}

// Announces rows appended since the last count without a reset, so selection and scroll position
// survive. With rijen_ at 1000 and a table of 2000 rows, rows 1000 to 1999 are inserted. A table
// that has not grown is ignored; one that has shrunk needs Toon.
void TSelectieModel::Aangevuld() {
  const int nu = tabel_ ? static_cast<int>(tabel_->Rijen.size()) : 0;
  if (nu <= rijen_) return;
  beginInsertRows({}, rijen_, nu - 1);
  rijen_ = nu;
  endInsertRows();
}

// A valid parent is a cell, and cells have no children in this flat table.
int TSelectieModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !tabel_ ? 0 : rijen_; }

int TSelectieModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !tabel_ ? 0 : static_cast<int>(tabel_->Kolommen.size());
}

QVariant TSelectieModel::data(const QModelIndex& index, int role) const {
  if (tabel_ && role == Qt::TextAlignmentRole) {
    const size_t k = static_cast<size_t>(index.column());
    // Rechts may be shorter than the list of columns; a column without an entry is aligned left.
    const bool rechts = k < tabel_->Rechts.size() && tabel_->Rechts[k];
    return QVariant::fromValue(Qt::AlignVCenter | (rechts ? Qt::AlignRight : Qt::AlignLeft));
  }
  // The row is tested against both counts: rijen_ hides rows not yet announced, and the real size
  // guards the moment when an owner has cleared the rows but not yet called Toon, as
  // TNotitiesForm::Kies does at its end.
  if (!tabel_ || role != Qt::DisplayRole || index.row() < 0 || index.row() >= rijen_ ||
      static_cast<size_t>(index.row()) >= tabel_->Rijen.size())
    return {};
  const std::vector<std::string>& cellen = tabel_->Rijen[static_cast<size_t>(index.row())].Cellen;
  const size_t k = static_cast<size_t>(index.column());
  // A row may have fewer cells than there are columns; the missing ones stay blank.
  return k < cellen.size() ? QVariant(QS(cellen[k])) : QVariant();
}

QVariant TSelectieModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!tabel_ || role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      static_cast<size_t>(section) >= tabel_->Kolommen.size())
    return {};
  return QS(tabel_->Kolommen[static_cast<size_t>(section)]);
}

TSelectieLijst::TSelectieLijst(QWidget* ouder, std::function<void(int32_t)> sorteer)
    : view_(new QTableView(ouder)), model_(new TSelectieModel(view_)) {
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LijstZonderTab(view_);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->horizontalHeader()->setSectionsClickable(true);
  // sorteer is copied into the connection, and it may be empty: TSelecteerTypeForm passes null,
  // which leaves header clicks without effect. The view is the context object, so the connection
  // ends with it.
  QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, view_, [sorteer](int kolom) {
    if (sorteer) sorteer(kolom);
  });
  // The shortcut calls back into this object, which must therefore live as long as the view.
  auto* kopieer = new QShortcut(QKeySequence::Copy, view_, [this] { KopieerGekozen(); });
  // Copy works only while the view itself has the focus, so a line edit in the same dialog keeps
  // its own copy key.
  kopieer->setContext(Qt::WidgetShortcut);
}

void TSelectieLijst::Toon(const TSelectieTabel* tabel, bool breedtes) {
  // Column widths are set for the first table after a null one, or on request. Showing the same
  // list again after a sort thus keeps the widths the user has dragged.
  const bool eerste = tabel_ == nullptr;
  tabel_ = tabel;
  model_->Toon(tabel);
  if ((eerste || breedtes) && tabel)
    for (size_t k = 0; k < tabel->Breedtes.size(); ++k)
      view_->setColumnWidth(static_cast<int>(k), tabel->Breedtes[k]);
}

// selectedRows promises no order, while KiesRijen joins only ascending neighbours and callers
// expect table order, hence the sort. The numbers are rows of the table as it is shown now, so a
// later sort makes them invalid.
std::vector<int32_t> TSelectieLijst::GekozenRijen() const {
  std::vector<int32_t> rijen;
  for (const QModelIndex& i : view_->selectionModel()->selectedRows()) rijen.push_back(i.row());
  std::sort(rijen.begin(), rijen.end());
  return rijen;
}

void TSelectieLijst::KiesRijen(const std::vector<int32_t>& rijen) {
  // Runs of rows as one range each: a large choice is one selection change, not thousands.
  QItemSelection keuze;
  const int kolommen = model_->columnCount();
  const int aantal = model_->rowCount();
  // The inner loop advances i past each run. Rows 2, 3, 4 and 7 become the ranges 2 to 4 and 7 to
  // 7; this needs ascending input. A run that reaches outside the table is left out as a whole.
  for (size_t i = 0; i < rijen.size() && kolommen > 0;) {
    const int van = rijen[i];
    int tot = van;
    while (++i < rijen.size() && rijen[i] == tot + 1) ++tot;
    if (van >= 0 && tot < aantal) keuze.select(model_->index(van, 0), model_->index(tot, kolommen - 1));
  }
  // An empty keuze still clears the old selection, so an empty rijen means that nothing is chosen.
  view_->selectionModel()->select(keuze, QItemSelectionModel::ClearAndSelect);
}

void TSelectieLijst::KopieerGekozen() const {
  if (!tabel_) return;
  const std::vector<int32_t> rijen = GekozenRijen();
  // With no rows chosen the clipboard keeps what it had.
  if (!rijen.empty()) QGuiApplication::clipboard()->setText(QS(RijenAlsTabTekst(*tabel_, rijen)));
}

namespace {

QCheckBox* Vakje(QLayout* lay, const char* caption) {
  auto* v = new QCheckBox(QT(caption));
  lay->addWidget(v);
  return v;
}

// The option boxes of find and characteristics keep one another consistent: no exact match
// with wildcards, no whole word with either or for a text of several words.
void WerkZoekVakjesBij(const QLineEdit* tekst, QCheckBox* jokers, QCheckBox* identiek, QCheckBox* heelWoord) {
  TZoekOpties o;
  o.Jokers = jokers->isChecked();
  o.Identiek = identiek->isChecked();
  o.HeelWoord = heelWoord->isChecked();
  // o is handed over and read back afterwards, so that corrections to the options reach the boxes
  // along with the enabled states in s.
  const TZoekOptieStaat s = WerkZoekOptiesBij(tekst->text().toStdString(), o);
  // Both forms connect toggled to the WerkBij that calls this function; without the blockers each
  // setChecked below would run it again halfway through. The wildcard box is only read, so it
  // needs none.
  const QSignalBlocker b1(identiek), b2(heelWoord);
  identiek->setEnabled(s.IdentiekAan);
  identiek->setChecked(o.Identiek);
  heelWoord->setEnabled(s.HeelWoordAan);
  heelWoord->setChecked(o.HeelWoord);
}

}  // namespace

// ---- Selecting objects ----

TSelecteerKardonForm::TSelecteerKardonForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Selecteren"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(976, 650);
  auto* lay = new QVBoxLayout(this);
  paginas_ = new QTabWidget;
  lay->addWidget(paginas_);
  // A page: the list (with "Lijst vullen" over the large ones) and the filters beside it.
  auto pagina = [this](TSelecteerLijst l, const char* caption, bool groot) -> QVBoxLayout* {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    auto* links = new QVBoxLayout;
    if (groot) {
      auto* knop = new QPushButton(QT("Lijst vullen"));
      knop->hide();
      links->addWidget(knop, 0, Qt::AlignLeft);
      connect(knop, &QPushButton::clicked, this, [this, l, knop] {
        // A change of page makes the same call without the second argument; passing true is
        // reserved for this button.
        logica_.PaginaGetoond(l, true);
        knop->hide();
        ToonLijsten();
      });
      // ToonLijsten uses each entry of vulKnoppen_ without a null test, so the pages made with
      // groot true must together fill that array.
      vulKnoppen_.at(l) = knop;
    }
    lijsten_.at(l) = new TSelectieLijst(w, [this, l](int32_t kolom) {
      logica_.ColumnClick(l, kolom);
      // The sort changes the table behind the model, so the view has to be told through Toon.
      lijsten_.at(l)->Toon(&logica_.Lijst(l));
    });
    connect(lijsten_.at(l)->View(), &QTableView::doubleClicked, this, [this] { Ok(true); });
    links->addWidget(lijsten_.at(l)->View());
    h->addLayout(links, 1);
    auto* rechts = new QVBoxLayout;
    h->addLayout(rechts);
    paginas_->addTab(w, QT(caption));
    return rechts;
  };
  QVBoxLayout* r = pagina(slKnooppunt, "Knooppunt", true);
  r->addWidget(new QLabel(QT("Unom:")));
  // The boxes count from 1, like UnomCaption and NUnom; their captions are filled in by Kies,
  // which also hides the ones the network does not need.
  for (size_t k = 1; k <= 15; ++k) unom_[k] = Vakje(r, "");
  r->addSpacing(8);
  {
    auto* vorm = new QLabel(QT("Vorm:"));
    symbool_ = new QComboBox;
    // Item i is node symbol i.
    for (const char* naam : {"verticale lijn", "horizontale lijn", "dichte cirkel", "open cirkel", "half open cirkel",
                             "dicht vierkant", "open vierkant", "half open vierkant", "dichte driehoek",
                             "open driehoek", "dichte ruit", "open ruit", "dichte rechthoek", "open rechthoek",
                             "half open rechthoek"})
      symbool_->addItem(QT(naam));
    vorm->setBuddy(symbool_);
    r->addWidget(vorm);
    r->addWidget(symbool_);
  }
  r->addStretch();

  r = pagina(slTak, "Tak", true);
  r->addWidget(new QLabel(QT("Soort:")));
  // The array is indexed by the kind itself. LeesKeuzes tests each slot for null, so a kind
  // without a box here counts as not chosen.
  takSoort_[tkLink] = Vakje(r, "Link");
  takSoort_[tkKabel] = Vakje(r, "Kabel");
  takSoort_[tkVerbinding] = Vakje(r, "Verbinding");
  takSoort_[tkSmoorSpoel] = Vakje(r, "Smoorspoel");
  takSoort_[tkTrafo] = Vakje(r, "Transformator");
  takSoort_[tkSpecialTrafo] = Vakje(r, "Speciale transformator");
  dwTrafo_ = Vakje(r, "3w-transformator");
  r->addSpacing(12);
  takOpen_ = Vakje(r, "Open schakelaar");
  takMetKnopen_ = Vakje(r, "Inclusief knooppunten");
  r->addStretch();

  r = pagina(slElement, "Element", true);
  {
    // The kinds in a column of their own, so that the hidden ones close up; the house
    // connection's parts beside them.
    auto* raster = new QHBoxLayout;
    auto* soorten = new QVBoxLayout;
    soorten->addWidget(new QLabel(QT("Soort:")));
    static constexpr std::pair<uint8_t, const char*> Soorten[] = {
        {ekNetvoeding, "Netvoeding"},   {ekSyngen, "Synchrone generator"},  {ekSynMot, "Synchrone motor"},
        {ekASynGen, "Asynchrone generator"}, {ekASynMot, "Asynchrone motor"}, {ekASynMotGroep, "Asynchrone motorgroep"},
        {ekWindturbine, "Windturbine"}, {ekBelasting, "Belasting"},         {ekTrafoBel, "Transformatorbelasting"},
        {ekCondensator, "Condensator"}, {ekSpoel, "Spoel"},                 {ekNultrafo, "Nulpuntstransformator"},
        {ekAansluiting, "Aansluiting"}, {ekAccu, "Accu"},                   {ekPV, "PV"}};
    // The kind, not the place in Soorten, picks the slot. The table can be put in another order on
    // screen without changing what a box filters.
    for (const auto& [soort, caption] : Soorten) elementSoort_[soort] = Vakje(soorten, caption);
    soorten->addStretch();
    raster->addLayout(soorten);
    auto* groep = new QGroupBox(QT("Aansluiting met"));
    auto* g = new QVBoxLayout(groep);
    // Caption d and filter d must mean the same part, since LeesKeuzes copies these boxes by
    // index.
    for (size_t d = 0; d < AansluitingDeelAantal; ++d) aansluitingMet_[d] = Vakje(g, AansluitingDeelCaptions()[d]);
    raster->addWidget(groep, 0, Qt::AlignTop);
    r->addLayout(raster);
  }
  elementOpen_ = Vakje(r, "Open schakelaar");
  elementMetKnoop_ = Vakje(r, "Inclusief knooppunt");
  r->addStretch();

  r = pagina(slSecundair, "Schakelaar en beveiliging", true);
  {
    auto* raster = new QHBoxLayout;
    auto* soorten = new QVBoxLayout;
    soorten->addWidget(new QLabel(QT("Soort:")));
    secundairSoort_[skLastSchakelaar] = Vakje(soorten, "Lastschakelaar");
    secundairSoort_[skSmeltVeiligheid] = Vakje(soorten, "Smeltveiligheid");
    secundairSoort_[skVermogenSchakelaar] = Vakje(soorten, "Vermogenschakelaar");
    secundairSoort_[skVerklikker] = Vakje(soorten, "Kortsluitverklikker");
    secundairSoort_[skMeetveld] = Vakje(soorten, "Meetveld");
    soorten->addStretch();
    raster->addLayout(soorten);
    auto* groep = new QGroupBox(QT("Vermogenschakelaar met"));
    auto* g = new QVBoxLayout(groep);
    // Here the position does carry meaning: entry f labels schakelaarMet_[f], which LeesKeuzes
    // copies to VermogenschakelaarMet[f]. Reordering the texts alone would attach them to the
    // wrong function.
    static constexpr const char* Functies[VermogenschakelaarFunctieAantal] = {
        "Stroombeveiliging",     "Aardfoutbeveiliging",        "Spanningsbeveiliging",
        "Differentiaalbeveiliging", "Distantiebeveiliging",    "Onbalansbeveiliging",
        "Thermische beveiliging", "Aardfoutdifferentiaalbev.", "Meeneemschakeling",
        "Reserveschakeling",     "Blokkeerschakeling"};
    for (size_t f = 0; f < VermogenschakelaarFunctieAantal; ++f) schakelaarMet_[f] = Vakje(g, Functies[f]);
    raster->addWidget(groep, 0, Qt::AlignTop);
    schakelaarGroep_ = groep;
    r->addLayout(raster);
  }
  r->addStretch();

  pagina(slTekst, "Tekst", false);
  pagina(slKader, "Kader", false);
  // pagina returns the column beside the list, so the box lands next to the list of its own page.
  gedragMetKnoop_ = Vakje(pagina(slGedrag, "Belastingsgedrag", false), "Inclusief knooppunt");
  groeiMetKnoop_ = Vakje(pagina(slGroei, "Belastinggroei", false), "Inclusief knooppunt");
  patroonMetKnoop_ = Vakje(pagina(slPatroon, "Profiel", false), "Inclusief knooppunt");
  variantObjecten_ = Vakje(pagina(slVariant, "Variant", false), "Variant-objecten");
  pagina(slScenario, "Scenario", false);
  pagina(slSelectie, "Selectie", false);
  {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->addWidget(new QLabel(QT("Kleur")));
    kleuren_ = new QListWidget;
    v->addWidget(kleuren_);
    // This tab has no list behind it. Its index is remembered so that PaginaGewisseld can tell it
    // apart before casting an index to TSelecteerLijst.
    kleurPagina_ = paginas_->addTab(w, QT("Presentatie"));
  }
  // What this dialog does not offer is there (and cleared at every showing) but hidden: the
  // kinds it leaves to other tools, the breaker functions, and the behaviour, variant and
  // scenario pages. A hidden box takes no room, so the shown ones close up.
  for (QWidget* w : std::initializer_list<QWidget*>{
           takSoort_[tkVerbinding], dwTrafo_, secundairSoort_[skVerklikker], elementSoort_[ekSynMot],
           elementSoort_[ekASynMotGroep], elementSoort_[ekWindturbine], elementSoort_[ekTrafoBel],
           elementSoort_[ekSpoel], schakelaarGroep_})
    w->setVisible(false);
  // A hidden tab keeps its index, so the match between tabs and TSelecteerLijst holds.
  for (TSelecteerLijst l : {slGedrag, slVariant, slScenario}) paginas_->setTabVisible(l, false);
  connect(paginas_, &QTabWidget::currentChanged, this, &TSelecteerKardonForm::PaginaGewisseld);
  QDialogButtonBox* knoppen = AddCalcDialogButtons(this);
  // OK must not close the dialog by itself: Ok first has to read the boxes and rows, which Kies
  // empties once the dialog has closed.
  disconnect(knoppen, &QDialogButtonBox::accepted, this, nullptr);
  connect(knoppen, &QDialogButtonBox::accepted, this, [this] { Ok(false); });
  ok_ = CalcOkButton(knoppen);
  lay->addWidget(knoppen);
}

TSelecteerKardonForm& TSelecteerKardonForm::Instance() { return EnkelDialoog<TSelecteerKardonForm>(); }

std::function<bool(TSelecteerKardonForm&)>& TSelecteerKardonForm::Uitvoerder() {
  return DialoogUitvoerder<TSelecteerKardonForm>();
}

// Points each view at its list in logica_ and offers the fill button only where logica_ calls the
// list too large. The buttons exist for the first lists only, hence the test on l.
void TSelecteerKardonForm::ToonLijsten() {
  for (size_t l = 0; l < SelecteerLijstAantal; ++l) {
    lijsten_[l]->Toon(&logica_.Lijst(static_cast<TSelecteerLijst>(l)));
    if (l < vulKnoppen_.size()) vulKnoppen_[l]->setVisible(logica_.TeGroot(static_cast<TSelecteerLijst>(l)));
  }
}

// Fills a page when it is shown rather than all of them at the start. Kies also calls this
// directly for the page that is already current.
void TSelecteerKardonForm::PaginaGewisseld(int index) {
  if (index == kleurPagina_) {
    logica_.KleurPaginaGetoond();
    // The colours are listed once per showing; Kies clears the list so that the next showing fills
    // it again.
    if (kleuren_->count() == 0)
      for (size_t i = 0; i < logica_.Kleuren().size(); ++i) {
        // For 0x00FF8000 the shifts below give red 0, green 128 and blue 255.
        const uint32_t k = logica_.Kleuren()[i];
        auto* item = new QListWidgetItem(QS(logica_.KleurNamen()[i]), kleuren_);
        // The colours are $00BBGGRR.
        item->setData(Qt::DecorationRole, QColor(static_cast<int>(k & 0xFF), static_cast<int>((k >> 8) & 0xFF),
                                                 static_cast<int>((k >> 16) & 0xFF)));
      }
    return;
  }
  if (index >= 0 && index < SelecteerLijstAantal) {
    logica_.PaginaGetoond(static_cast<TSelecteerLijst>(index));
    ToonLijsten();
  }
}

void TSelecteerKardonForm::LeesKeuzes() {
  TSelecteerKardonKeuzes& k = logica_.Keuzes;
  // Starting from a default value keeps filters of an earlier OK from surviving in fields that are
  // not written below.
  k = {};
  for (size_t i = 1; i <= 15; ++i) k.Unom[i] = unom_[i]->isVisible() && unom_[i]->isChecked();
  for (size_t s = 0; s < elementSoort_.size(); ++s) k.ElementSoort[s] = elementSoort_[s] && elementSoort_[s]->isChecked();
  for (size_t d = 0; d < AansluitingDeelAantal; ++d) k.AansluitingMet[d] = aansluitingMet_[d]->isChecked();
  for (size_t s = 0; s < takSoort_.size(); ++s) k.TakSoort[s] = takSoort_[s] && takSoort_[s]->isChecked();
  for (size_t s = 0; s < secundairSoort_.size(); ++s)
    k.SecundairSoort[s] = secundairSoort_[s] && secundairSoort_[s]->isChecked();
  for (size_t f = 0; f < VermogenschakelaarFunctieAantal; ++f) k.VermogenschakelaarMet[f] = schakelaarMet_[f]->isChecked();
  k.DwTrafo = dwTrafo_->isChecked();
  k.ElementOpenSchakelaar = elementOpen_->isChecked();
  k.ElementMetKnooppunt = elementMetKnoop_->isChecked();
  k.TakOpenSchakelaars = takOpen_->isChecked();
  k.TakMetKnooppunten = takMetKnopen_->isChecked();
  k.GedragMetKnooppunt = gedragMetKnoop_->isChecked();
  k.GroeiMetKnooppunt = groeiMetKnoop_->isChecked();
  k.PatroonMetKnooppunt = patroonMetKnoop_->isChecked();
  k.VariantObjecten = variantObjecten_->isChecked();
  // This row and the symbol index below are -1 when nothing is chosen. The colour list is also
  // empty, and gives -1, when its page was not opened during this showing.
  k.Kleur = kleuren_->currentRow();
  k.Symbool = symbool_->currentIndex();
}

// Gathers the filters and the chosen rows of all lists, hidden pages included, before logica_ does
// the selecting. The double-click result is kept in a member because Kies can only pick it up
// after the dialog has closed.
void TSelecteerKardonForm::Ok(bool dubbelGeklikt) {
  LeesKeuzes();
  std::array<std::vector<int32_t>, SelecteerLijstAantal> gekozen;
  for (size_t l = 0; l < SelecteerLijstAantal; ++l) gekozen[l] = lijsten_[l]->GekozenRijen();
  logica_.OkButtonClick(gekozen, dubbelGeklikt);
  dubbelGeklikt_ = logica_.GetOut();
  accept();
}

bool TSelecteerKardonForm::Kies(TNetwerk& netwerk, TSheet* sheet, bool selecteren, int32_t scope, bool& dubbelGeklikt) {
  // The dialog object is kept between showings, so everything the user could have left behind is
  // reset below before it is shown.
  logica_.Setup(&netwerk, sheet, selecteren, scope);
  setWindowTitle(QT(selecteren ? "Selecteren" : "Deselecteren"));
  // Every showing starts with the filters clear and the lists refilled.
  logica_.FormShow();
  // findChildren also reaches the hidden boxes, which LeesKeuzes reads as well; one left ticked
  // would filter unseen.
  for (QCheckBox* v : findChildren<QCheckBox*>()) v->setChecked(false);
  // -1 leaves the shape empty; index 0 is a real symbol.
  symbool_->setCurrentIndex(-1);
  for (int32_t k = 1; k <= 15; ++k) {
    // With an NUnom of 3, boxes 1 to 3 are shown with their voltage captions and 4 to 15 are
    // hidden.
    unom_[static_cast<size_t>(k)]->setVisible(k <= logica_.NUnom());
    if (k <= logica_.NUnom()) unom_[static_cast<size_t>(k)]->setText(QS(logica_.UnomCaption(k)));
  }
  kleuren_->clear();
  for (TSelectieLijst* l : lijsten_) l->View()->clearSelection();
  dubbelGeklikt_ = false;
  // The current tab is still that of the last showing, so currentChanged is not sent and the page
  // has to be loaded by hand.
  PaginaGewisseld(paginas_->currentIndex());
  // PaginaGewisseld returns early on the colour page without showing the lists, so they are
  // attached here in any case.
  ToonLijsten();
  ok_->setFocus();
  const bool ok = ToonDialoog(*this);
  // The lists point into the network; they are emptied so that nothing stale stays shown.
  for (TSelectieLijst* l : lijsten_) l->Toon(nullptr);
  // dubbelGeklikt_ may only be passed on after OK, so a cancelled dialog reports false.
  dubbelGeklikt = ok && dubbelGeklikt_;
  return ok;
}

// ---- Selecting by type ----

TSelecteerTypeForm::TSelecteerTypeForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Type selecteren"));
  resize(620, 480);
  auto* lay = new QHBoxLayout(this);
  auto* groep = new QGroupBox(QT("Component"));
  auto* raster = new QGridLayout(groep);
  auto* knoppen = new QButtonGroup(this);
  const std::vector<std::string> namen = TSelecteerType::Componenten();
  for (size_t i = 0; i < namen.size(); ++i) {
    auto* r = new QRadioButton(QS(namen[i]));
    // Columns of eight, filled downwards: component 10 goes to row 2, column 1. The button id is
    // the index in Componenten(), which ComponentRadioGroupClick receives.
    raster->addWidget(r, static_cast<int>(i % 8), static_cast<int>(i / 8));
    knoppen->addButton(r, static_cast<int>(i));
    componenten_.push_back(r);
  }
  connect(knoppen, &QButtonGroup::idClicked, this, [this](int id) {
    logica_.ComponentRadioGroupClick(id);
    Vul();
  });
  auto* links = new QVBoxLayout;
  links->addWidget(groep);
  links->addStretch();
  lay->addLayout(links);
  auto* rechts = new QVBoxLayout;
  // The dialog owns this table because logica_ delivers bare names; Vul turns them into rows.
  tabel_.Kolommen = {Vertaal("Type")};
  namen_ = new TSelectieLijst(this, nullptr);
  // A double click does the same as OK here; this dialog has no separate double-click result to
  // report.
  connect(namen_->View(), &QTableView::doubleClicked, this, [this] {
    logica_.OKButtonClick(namen_->GekozenRijen());
    accept();
  });
  rechts->addWidget(namen_->View());
  QDialogButtonBox* kb = AddCalcDialogButtons(this);
  disconnect(kb, &QDialogButtonBox::accepted, this, nullptr);
  connect(kb, &QDialogButtonBox::accepted, this, [this] {
    logica_.OKButtonClick(namen_->GekozenRijen());
    accept();
  });
  ok_ = CalcOkButton(kb);
  rechts->addWidget(kb);
  lay->addLayout(rechts, 1);
}

TSelecteerTypeForm& TSelecteerTypeForm::Instance() { return EnkelDialoog<TSelecteerTypeForm>(); }

std::function<bool(TSelecteerTypeForm&)>& TSelecteerTypeForm::Uitvoerder() {
  return DialoogUitvoerder<TSelecteerTypeForm>();
}

void TSelecteerTypeForm::Vul() {
  tabel_.Rijen.clear();
  // OK passes row numbers only, so the rows must stand in the order of Namen(). This list has no
  // sort callback that could change it.
  for (const std::string& n : logica_.Namen()) tabel_.Rijen.push_back({nullptr, -1, {n}, {}, 0});
  namen_->Toon(&tabel_);
}

bool TSelecteerTypeForm::Kies(TNetwerk& netwerk, const TSheet* sheet, int32_t scope) {
  logica_.Setup(&netwerk, const_cast<TSheet*>(sheet), scope);
  logica_.FormShow();
  Vul();
  ok_->setFocus();
  const bool ok = ToonDialoog(*this);
  logica_.FormHide();
  // Once FormHide has run, the list is filled again from Namen(), so that it does not keep the
  // names of the finished showing.
  Vul();
  return ok;
}

// ---- Find ----

TZoekForm::TZoekForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Selecteren"));
  auto* lay = new QVBoxLayout(this);
  auto* label = new QLabel(QT("Zoeken naar:"));
  zoekEdit_ = new QLineEdit;
  zoekEdit_->setMinimumWidth(320);
  label->setBuddy(zoekEdit_);
  lay->addWidget(label);
  lay->addWidget(zoekEdit_);
  auto* rij = new QHBoxLayout;
  auto* in = new QGroupBox(QT("Zoeken in"));
  auto* inLay = new QVBoxLayout(in);
  NaamEnID = Vakje(inLay, "&Naam en ID");
  Type = Vakje(inLay, "Typ&e");
  Overig = Vakje(inLay, "&Overig");
  Bijzonderheden = Vakje(inLay, "&Bijzonderheden");
  Selectie = Vakje(inLay, "Selectie");
  NaamEnID->setChecked(true);
  auto* opties = new QGroupBox(QT("Zoekopties"));
  auto* optLay = new QVBoxLayout(opties);
  Hoofdletters = Vakje(optLay, "&Identieke hoofdletter/kleine letters");
  HeelWoord = Vakje(optLay, "&Heel woord");
  Identiek = Vakje(optLay, "Precies identiek");
  Jokers = Vakje(optLay, "&Jokertekens gebruiken");
  Jokers->setToolTip(QT("Een sterretje is nul of meer karakters; Een vraagteken is precies één karakter"));
  rij->addWidget(in);
  rij->addWidget(opties);
  lay->addLayout(rij);
  QDialogButtonBox* kb = AddCalcDialogButtons(this);
  // OK needs no handler of its own in this dialog: Zoek reads the text and the boxes after the
  // dialog has closed, while the widgets still hold them.
  ok_ = CalcOkButton(kb);
  lay->addWidget(kb);
  for (QCheckBox* v : {Hoofdletters, HeelWoord, Identiek, Jokers}) connect(v, &QCheckBox::toggled, this, &TZoekForm::WerkBij);
  connect(zoekEdit_, &QLineEdit::textChanged, this, &TZoekForm::WerkBij);
  // Sets the starting state, in which the empty text leaves OK disabled.
  WerkBij();
}

TZoekForm& TZoekForm::Instance() { return EnkelDialoog<TZoekForm>(); }

std::function<bool(TZoekForm&)>& TZoekForm::Uitvoerder() { return DialoogUitvoerder<TZoekForm>(); }

void TZoekForm::WerkBij() {
  WerkZoekVakjesBij(zoekEdit_, Jokers, Identiek, HeelWoord);
  ok_->setEnabled(!zoekEdit_->text().isEmpty());
}

// Shows the dialog and runs the search after OK; true means that a search was made, not that it
// found anything. The text and the boxes are not reset, so they come back as they were left.
bool TZoekForm::Zoek(TNetwerk& netwerk, const TSheet* sheet, int32_t scope, TZoekResultaat& resultaat) {
  // Typing at once replaces the previous text, while OK repeats the previous search.
  zoekEdit_->selectAll();
  zoekEdit_->setFocus();
  WerkBij();
  if (!ToonDialoog(*this)) return false;
  std::string tekst = zoekEdit_->text().toStdString();
  // A second guard besides the disabled OK button, for a dialog accepted by another route.
  if (tekst.empty()) return false;
  const std::string vraag = SpatieVraag(tekst);
  // An empty vraag means there is nothing to ask. On Yes the trimmed text is used and also put
  // back in the field, so the next showing starts with it; on any other answer the spaces take
  // part in the search.
  if (!vraag.empty() && UI().MessageDlg(vraag, TMsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
    tekst = Trim(tekst);
    zoekEdit_->setText(QS(tekst));
  }
  TZoekInstellingen z;
  z.Tekst = tekst;
  z.NaamEnID = NaamEnID->isChecked();
  z.Type = Type->isChecked();
  z.Overig = Overig->isChecked();
  z.Bijzonderheden = Bijzonderheden->isChecked();
  z.Selectie = Selectie->isChecked();
  z.Opties.Hoofdletters = Hoofdletters->isChecked();
  z.Opties.HeelWoord = HeelWoord->isChecked();
  z.Opties.Identiek = Identiek->isChecked();
  z.Opties.Jokers = Jokers->isChecked();
  resultaat = ZoekEnSelecteer(netwerk, sheet, scope, z);
  return true;
}

// ---- Notes ----

TNotitiesForm::TNotitiesForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Notitie selecteren"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(976, 650);
  auto* lay = new QVBoxLayout(this);
  lijst_ = new TSelectieLijst(this, [this](int32_t kolom) {
    // The sort state lives in tabel_ itself: KolomKlik derives the new state from the old one and
    // the clicked column, and SorteerTabel then orders the rows by it.
    tabel_.Sort = KolomKlik(tabel_.Sort, kolom);
    SorteerTabel(tabel_);
    lijst_->Toon(&tabel_);
  });
  connect(lijst_->View(), &QTableView::doubleClicked, this, [this] { Ok(true); });
  lay->addWidget(lijst_->View());
  QDialogButtonBox* kb = AddCalcDialogButtons(this);
  disconnect(kb, &QDialogButtonBox::accepted, this, nullptr);
  connect(kb, &QDialogButtonBox::accepted, this, [this] { Ok(false); });
  lay->addWidget(kb);
}

TNotitiesForm& TNotitiesForm::Instance() { return EnkelDialoog<TNotitiesForm>(); }

std::function<bool(TNotitiesForm&)>& TNotitiesForm::Uitvoerder() { return DialoogUitvoerder<TNotitiesForm>(); }

void TNotitiesForm::Ok(bool dubbelGeklikt) {
  // The row numbers refer to tabel_ in its present order, which is also what the view shows, so
  // the two are passed together. netwerk_ is set only while Kies runs.
  if (netwerk_) SelecteerNotities(*netwerk_, sheet_, scope_, tabel_, lijst_->GekozenRijen());
  dubbel_ = dubbelGeklikt;
  accept();
}

bool TNotitiesForm::Kies(TNetwerk& netwerk, const TSheet* sheet, int32_t scope, bool& dubbelGeklikt) {
  netwerk_ = &netwerk;
  sheet_ = sheet;
  scope_ = scope;
  dubbel_ = false;
  {
    // The busy state ends with this block, before the dialog waits for the user.
    TBusyScope bezig;
    tabel_ = NotitieTabel(netwerk, sheet, scope);
  }
  lijst_->Toon(&tabel_);
  // The same list widget is used for each showing; it starts without a chosen row.
  lijst_->View()->clearSelection();
  const bool ok = ToonDialoog(*this);
  // The rows go, but the list stays attached to tabel_ instead of getting null. The next Toon
  // therefore does not count as a first one, and the column widths are kept.
  tabel_.Rijen.clear();
  lijst_->Toon(&tabel_);
  netwerk_ = nullptr;
  dubbelGeklikt = ok && dubbel_;
  return ok;
}

// ---- Characteristics ----

namespace {

void VulVinklijst(QListWidget* lijst, const std::vector<std::string>& teksten) {
  lijst->clear();
  for (const std::string& t : teksten) {
    auto* item = new QListWidgetItem(QS(t), lijst);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item that has a check state, so the flag alone is not
    // enough.
    item->setCheckState(Qt::Unchecked);
  }
}

// Collects the texts of the ticked items, in list order. The list of a page that was not opened is
// empty and simply yields nothing.
std::vector<std::string> Aangevinkt(const QListWidget* lijst) {
  std::vector<std::string> r;
  for (int i = 0; i < lijst->count(); ++i)
    if (lijst->item(i)->checkState() == Qt::Checked) r.push_back(lijst->item(i)->text().toStdString());
  return r;
}

}  // namespace

TBijzonderhedenForm::TBijzonderhedenForm(QWidget* parent) : QDialog(parent) {
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(976, 650);
  auto* lay = new QVBoxLayout(this);
  paginas_ = new QTabWidget;
  lay->addWidget(paginas_);
  {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* label = new QLabel(QT("Tekst:"));
    zoekEdit_ = new QLineEdit;
    label->setBuddy(zoekEdit_);
    v->addWidget(label);
    v->addWidget(zoekEdit_);
    auto* rij = new QHBoxLayout;
    auto* opties = new QGroupBox(QT("Opties"));
    auto* o = new QVBoxLayout(opties);
    Hoofdletters = Vakje(o, "&Identieke hoofdletters/kleine letters");
    HeelWoord = Vakje(o, "&Heel woord");
    Identiek = Vakje(o, "Precies identiek");
    Jokers = Vakje(o, "&Jokerteken gebruiken");
    Jokers->setToolTip(QT("Het jokerteken is het sterretje"));
    auto* in = new QGroupBox(QT("In"));
    auto* i = new QVBoxLayout(in);
    InKenmerk = Vakje(i, "&Kenmerk");
    InWaarde = Vakje(i, "&Waarde");
    InKenmerk->setChecked(true);
    rij->addWidget(opties);
    rij->addWidget(in, 0, Qt::AlignTop);
    rij->addStretch();
    v->addLayout(rij);
    v->addStretch();
    paginas_->addTab(w, QT("Tekst"));
    for (QCheckBox* c : {Hoofdletters, HeelWoord, Identiek, Jokers})
      connect(c, &QCheckBox::toggled, this, &TBijzonderhedenForm::WerkBij);
    connect(zoekEdit_, &QLineEdit::textChanged, this, &TBijzonderhedenForm::WerkBij);
  }
  kenmerken_ = new QListWidget;
  paginas_->addTab(kenmerken_, QT("Kenmerk"));
  {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    kenmerkKeuze_ = new QListWidget;
    kenmerkWaarden_ = new QListWidget;
    h->addWidget(kenmerkKeuze_);
    h->addWidget(kenmerkWaarden_);
    // Choosing another characteristic refills the values, so ticks set for the previous one are
    // gone. Clearing the left list sends an empty text, which empties the right one too.
    connect(kenmerkKeuze_, &QListWidget::currentTextChanged, this, [this](const QString& naam) {
      VulVinklijst(kenmerkWaarden_, naam.isEmpty() ? std::vector<std::string>{}
                                                   : logica_.KenmerkWaarden(naam.toStdString()));
    });
    paginas_->addTab(w, QT("Kenmerk en waarde"));
  }
  waarden_ = new QListWidget;
  paginas_->addTab(waarden_, QT("Waarde"));
  lijst_ = new TSelectieLijst(this, [this](int32_t kolom) {
    logica_.ColumnClick(kolom);
    lijst_->Toon(&logica_.Lijst());
  });
  connect(lijst_->View(), &QTableView::doubleClicked, this, [this] { Ok(true); });
  paginas_->addTab(lijst_->View(), QT("Lijst"));
  connect(paginas_, &QTabWidget::currentChanged, this, &TBijzonderhedenForm::PaginaGewisseld);
  vullen_ = new QTimer(this);
  // An interval of 0 fires as soon as the event loop has handled its pending events, so painting
  // and clicks come in between the steps.
  vullen_->setInterval(0);
  connect(vullen_, &QTimer::timeout, this, &TBijzonderhedenForm::VulLijstVerder);
  // However the dialog closes, no further step may run for it.
  connect(this, &QDialog::finished, vullen_, &QTimer::stop);
  QDialogButtonBox* kb = AddCalcDialogButtons(this);
  disconnect(kb, &QDialogButtonBox::accepted, this, nullptr);
  connect(kb, &QDialogButtonBox::accepted, this, [this] { Ok(false); });
  lay->addWidget(kb);
}

TBijzonderhedenForm& TBijzonderhedenForm::Instance() { return EnkelDialoog<TBijzonderhedenForm>(); }

std::function<bool(TBijzonderhedenForm&)>& TBijzonderhedenForm::Uitvoerder() {
  return DialoogUitvoerder<TBijzonderhedenForm>();
}

void TBijzonderhedenForm::WerkBij() { WerkZoekVakjesBij(zoekEdit_, Jokers, Identiek, HeelWoord); }

void TBijzonderhedenForm::PaginaGewisseld(int index) {
  // Pages are recognised by widget, not by index, so their order can change without touching this
  // method.
  QWidget* w = paginas_->widget(index);
  if (w == lijst_->View()) {
    // A long list fills a thousand rows at a time, each step from the event loop, so that the
    // rows show as they come and Cancel is seen at once.
    lijst_->Toon(&logica_.LijstTotNu());
    // The first step is taken directly, so the page opens with rows in it and a short list never
    // needs the timer. A list that was still growing when the page was left resumes here.
    if (!logica_.LijstVol()) {
      VulLijstVerder();
      if (!logica_.LijstVol()) vullen_->start();
    }
  } else if ((w == kenmerken_ || w == kenmerkKeuze_->parentWidget()) && kenmerken_->count() == 0) {
    // Two pages share the same names and are filled together on the first visit to either. The
    // empty list serves as the sign that this has not happened yet, which is why Kies clears them.
    TBusyScope bezig;
    VulVinklijst(kenmerken_, logica_.Kenmerken());
    kenmerkKeuze_->clear();
    for (const std::string& n : logica_.Kenmerken()) kenmerkKeuze_->addItem(QS(n));
  } else if (w == waarden_ && waarden_->count() == 0) {
    TBusyScope bezig;
    VulVinklijst(waarden_, logica_.Waarden());
  }
}

void TBijzonderhedenForm::VulLijstVerder() {
  // A true result means that the list is complete. This also runs outside the timer, from
  // PaginaGewisseld; stopping an idle timer does nothing.
  if (logica_.VulLijstStap(1000)) vullen_->stop();
  // Aangevuld rather than Toon: a reset at each step would lose the user's selection and scroll
  // position.
  lijst_->Aangevuld();
}

void TBijzonderhedenForm::Ok(bool dubbelGeklikt) {
  // The list must not grow while its chosen rows are being read and handled.
  vullen_->stop();
  TBijzonderheidKeuze k;
  // The input of all pages goes along, whichever one is current; logica_ weighs them.
  k.LijstRijen = lijst_->GekozenRijen();
  k.Waarden = Aangevinkt(waarden_);
  // There is no current item when the page was not opened or no name was clicked; Kenmerk then
  // keeps its default.
  if (kenmerkKeuze_->currentItem()) k.Kenmerk = kenmerkKeuze_->currentItem()->text().toStdString();
  k.KenmerkWaarden = Aangevinkt(kenmerkWaarden_);
  k.Kenmerken = Aangevinkt(kenmerken_);
  k.Tekst = zoekEdit_->text().toStdString();
  k.Opties.Hoofdletters = Hoofdletters->isChecked();
  k.Opties.HeelWoord = HeelWoord->isChecked();
  k.Opties.Identiek = Identiek->isChecked();
  k.Opties.Jokers = Jokers->isChecked();
  k.InKenmerk = InKenmerk->isChecked();
  k.InWaarde = InWaarde->isChecked();
  verwijderd_ = logica_.Ok(k);
  dubbel_ = dubbelGeklikt;
  accept();
}

bool TBijzonderhedenForm::Kies(TNetwerk& netwerk, TSheet* sheet, int32_t modus, int32_t scope, TUndoList* undo,
                               bool& dubbelGeklikt) {
  logica_.Setup(&netwerk, sheet, modus, scope, undo);
  logica_.FormShow();
  setWindowTitle(QS(logica_.Caption()));
  // Besides removing old ticks, this makes PaginaGewisseld fetch the names and values again, since
  // it fills only empty lists.
  for (QListWidget* l : {kenmerken_, waarden_, kenmerkKeuze_, kenmerkWaarden_}) l->clear();
  lijst_->Toon(nullptr);
  zoekEdit_->clear();
  dubbel_ = verwijderd_ = false;
  // The text page comes first at each showing. The data of the other pages is collected only when
  // they are opened.
  paginas_->setCurrentIndex(0);
  zoekEdit_->setFocus();
  WerkBij();
  const bool ok = ToonDialoog(*this);
  // The timer has to be idle before the view lets go of its table and logica_ starts afresh; a
  // late step would extend a list that is being dropped.
  vullen_->stop();
  lijst_->Toon(nullptr);
  logica_.FormShow();
  dubbelGeklikt = ok && dubbel_;
  return ok;
}

// ---- The hooks ----

void KoppelSelectieDialogen(TNetwerkVenster& venster, QWidget* /*parent*/) {
  // The callbacks capture nothing and ask for the dialog when they are called, so connecting them
  // creates no dialog.
  venster.NetwerkDialogen.SelecteerObject = [](TNetwerk& n, TSheet* sheet, bool selecteren, int32_t scope,
                                               bool& dubbel) {
    return TSelecteerKardonForm::Instance().Kies(n, sheet, selecteren, scope, dubbel);
  };
  venster.SelectieDialogen.Type = [](TNetwerk& n, const TSheet* sheet, int32_t scope) {
    return TSelecteerTypeForm::Instance().Kies(n, sheet, scope);
  };
  // The fixed rules need no input from the user, so this goes straight to core without a dialog.
  venster.SelectieDialogen.VasteRegels = [](TNetwerk& n, const TSheet* sheet, int32_t scope, int32_t wat) {
    SelectSpecial(n, sheet, scope, wat);
  };
  venster.SelectieDialogen.Geavanceerd = [](TNetwerk& n, const TSheet* sheet, int32_t scope, bool& dubbel) {
    return TSelecteerGeavanceerdForm::Instance().Kies(n, sheet, scope, dubbel);
  };
  venster.SelectieDialogen.Notities = [](TNetwerk& n, const TSheet* sheet, int32_t scope, bool& dubbel) {
    return TNotitiesForm::Instance().Kies(n, sheet, scope, dubbel);
  };
  venster.SelectieDialogen.Bijzonderheden = [](TNetwerk& n, const TSheet* sheet, int32_t scope, bool& dubbel) {
    // This callback and GedeeldeDialogen.Bijzonderheden share one dialog: here the mode is fixed
    // to selecting and there is no undo list, while the other passes on its caller's mode and undo
    // list.
    return TBijzonderhedenForm::Instance().Kies(n, const_cast<TSheet*>(sheet), TSelecteerBijzonderheden::ModusSelecteren,
                                                scope, nullptr, dubbel);
  };
  venster.GedeeldeDialogen.Bijzonderheden = [](TNetwerk& n, TSheet* sheet, int32_t modus, int32_t scope,
                                               TUndoList& undo) {
    // Kies requires a place for the double-click result, but this callback has no way to return
    // it.
    bool dubbel = false;
    return TBijzonderhedenForm::Instance().Kies(n, sheet, modus, scope, &undo, dubbel);
  };
  venster.GereedschapDialogen.Zoeken = [](TNetwerk& n, const TSheet* sheet, int32_t scope,
                                          TNetwerkVenster::TZoekUitkomst& uitkomst) {
    TZoekResultaat r;
    // On Cancel uitkomst is left untouched, so the caller may read it only after true.
    if (!TZoekForm::Instance().Zoek(n, sheet, scope, r)) return false;
    uitkomst.NObjecten = r.NObjecten;
    uitkomst.NSheets = r.NSheets;
    uitkomst.OpDezeSheet = r.OpDezeSheet;
    return true;
  };
}

}  // namespace wexa
