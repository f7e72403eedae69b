/*
 * Builds the take-over dialog from grouped check boxes and two radio pairs, and turns their state
 * into the record of choices the caller reads. Setup hands over the two networks and captions and
 * has to come before showing, because the title is made from the captions at each show. After OK
 * the caller asks for the kinds and the scope; these read the widgets directly, so there is no
 * second copy of the choices to keep in step. The single instance therefore carries its choices
 * from one showing to the next.
 */
#include "gui/fovernemen.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <initializer_list>

#include "core/model/kardonobject.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// The layout made here is what Box adds to. Top alignment keeps the check boxes together when the
// grid makes the group taller than its contents.
QGroupBox* Group(QWidget* owner, const char* caption) {
  auto* box = new QGroupBox(QT(caption), owner);
  auto* layout = new QVBoxLayout(box);
  layout->setAlignment(Qt::AlignTop);
  return box;
}

// The group must already have a layout, as the ones from Group do; group->layout() would otherwise
// be null. The order of the calls is the order on screen.
QCheckBox* Box(QGroupBox* group, const char* caption) {
  auto* box = new QCheckBox(QT(caption), group);
  group->layout()->addWidget(box);
  return box;
}

// A group whose context menu checks or clears all its boxes.
void WithMenu(QGroupBox* group) {
  // Without this policy Qt does not emit customContextMenuRequested, and the menu would not
  // appear.
  group->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(group, &QWidget::customContextMenuRequested, group, [group](const QPoint& at) {
    // The menu lives on the stack: exec blocks until it closes, and then the menu goes with its
    // actions and their connections, so nothing piles up after repeated right clicks.
    QMenu menu(group);
    QObject::connect(menu.addAction(QT("Alles selecteren")), &QAction::triggered, group,
                     [group] { TOvernemenForm::CheckAllIn(group, true); });
    QObject::connect(menu.addAction(QT("Alles deselecteren")), &QAction::triggered, group,
                     [group] { TOvernemenForm::CheckAllIn(group, false); });
    // The signal gives the position in the coordinates of the group, while exec expects screen
    // coordinates.
    menu.exec(group->mapToGlobal(at));
  });
}

// Makes a pair of radio buttons with ids 0 and 1 and returns the button group; the surrounding box
// comes back through the reference so that the caller can place it in a column. AlleObjecten and
// AlleBladen depend on the second button having id 1.
QButtonGroup* Radio(QWidget* owner, QGroupBox*& box, const char* caption, const char* first, const char* second) {
  box = new QGroupBox(QT(caption), owner);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(owner);
  auto* a = new QRadioButton(QT(first), box);
  auto* b = new QRadioButton(QT(second), box);
  group->addButton(a, 0);
  group->addButton(b, 1);
  layout->addWidget(a);
  layout->addWidget(b);
  // One button is on from the start, and the exclusive group keeps it so. Before the user touches
  // the dialog both pairs therefore stand at "alle".
  b->setChecked(true);
  return group;
}

// Cuts at the last separator of either kind: "C:\netten/noord.x" gives "noord.x". A caption
// without a separator, such as that of an unsaved window, comes back whole; one that ends in a
// separator gives an empty string.
std::string FileNamePart(const std::string& caption) {
  const std::size_t at = caption.find_last_of("\\/");
  return at == std::string::npos ? caption : caption.substr(at + 1);
}

}  // namespace

// Creates every widget the other methods use, so none of the member pointers, which have no
// initial value in the class, may be read before this has run. The widgets have Qt parents within
// the dialog and are deleted with it.
TOvernemenForm::TOvernemenForm(QWidget* parent) : QDialog(parent) {
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* grid = new QGridLayout(this);

  ElementenGroupBox = Group(this, "Elementsoorten");
  NetvoedingCheckBox = Box(ElementenGroupBox, "Netvoeding");
  SyngenCheckBox = Box(ElementenGroupBox, "Synchrone generator");
  SynmotCheckBox = Box(ElementenGroupBox, "Synchrone motor");
  AsyngenCheckBox = Box(ElementenGroupBox, "Asynchrone generator");
  AsynmotCheckBox = Box(ElementenGroupBox, "Asynchrone motor");
  AsynmotGroepCheckBox = Box(ElementenGroupBox, "Asynchrone motorgroep");
  BelastingCheckBox = Box(ElementenGroupBox, "Belasting");
  TrafoBelCheckBox = Box(ElementenGroupBox, "Transformatorbelasting");
  CondensatorCheckBox = Box(ElementenGroupBox, "Condensator");
  SpoelCheckBox = Box(ElementenGroupBox, "Spoel");
  NultrafoCheckBox = Box(ElementenGroupBox, "Nulpuntstransformator");
  WindturbineCheckBox = Box(ElementenGroupBox, "Windturbine");
  AccuCheckBox = Box(ElementenGroupBox, "Accu");
  AansluitingCheckBox = Box(ElementenGroupBox, "Aansluiting");
  PVCheckBox = Box(ElementenGroupBox, "PV");
  // Only the groups passed to WithMenu have the select-all menu; trends, miscellaneous and
  // illustrations do without.
  WithMenu(ElementenGroupBox);

  TakkenGroupBox = Group(this, "Taksoorten");
  LinkCheckBox = Box(TakkenGroupBox, "Link");
  KabelCheckBox = Box(TakkenGroupBox, "Kabel");
  VerbindingCheckBox = Box(TakkenGroupBox, "Verbinding");
  SmoorspoelCheckBox = Box(TakkenGroupBox, "Smoorspoel");
  TrafoCheckBox = Box(TakkenGroupBox, "Transformator");
  SpecialTrafoCheckBox = Box(TakkenGroupBox, "Speciale transformator");
  DwTrafoCheckBox = Box(TakkenGroupBox, "Driewikkelingstransformator");
  WithMenu(TakkenGroupBox);

  SecundairenGroupBox = Group(this, "Schakelaars en beveiligingen");
  LastschakelaarCheckBox = Box(SecundairenGroupBox, "Lastschakelaar");
  SmeltveiligheidCheckbox = Box(SecundairenGroupBox, "Smeltveiligheid");
  VermogenschakelaarCheckBox = Box(SecundairenGroupBox, "Vermogenschakelaar");
  VerklikkerCheckBox = Box(SecundairenGroupBox, "Kortsluitverklikker");
  MeetveldCheckBox = Box(SecundairenGroupBox, "Meetveld");
  WithMenu(SecundairenGroupBox);

  TrendsGroupBox = Group(this, "Trends");
  GedragCheckBox = Box(TrendsGroupBox, "Belastingsgedrag");
  GroeiCheckBox = Box(TrendsGroupBox, "Belastinggroei");
  PatroonCheckBox = Box(TrendsGroupBox, "Profiel");

  DiversenGroupBox = Group(this, "Diversen");
  BladCheckBox = Box(DiversenGroupBox, "Blad (zonder objecten)");
  SelectieCheckBox = Box(DiversenGroupBox, "Selectie");
  RailsysteemCheckBox = Box(DiversenGroupBox, "Railsysteem");

  IllustratiesGroupBox = Group(this, "Illustraties");
  TekstCheckBox = Box(IllustratiesGroupBox, "Tekst");
  LegendaCheckBox = Box(IllustratiesGroupBox, "Legenda");
  KaderCheckBox = Box(IllustratiesGroupBox, "Kader");

  KnooppuntCheckBox = new QCheckBox(QT("Knooppunt"), this);
  AddBijzonderheidCheckBox = new QCheckBox(QT("Bijzonderheid toevoegen"), this);
  AddBijzonderheidCheckBox->setToolTip(QT("Aan bron- en doelobject"));
  // Radio fills these two. They are needed only to place the boxes in the right column; later
  // reads go through the button groups.
  QGroupBox* sheetBox = nullptr;
  QGroupBox* contentBox = nullptr;
  SheetRadioGroup = Radio(this, sheetBox, "Bladen", "actieve", "alle");
  InhoudRadioGroup = Radio(this, contentBox, "Objecten", "geselecteerde", "alle");

  // Left the network objects, right the shared data, the scope and the buttons.
  auto* left = new QVBoxLayout();
  left->addWidget(KnooppuntCheckBox);
  left->addWidget(ElementenGroupBox);
  left->addStretch();
  auto* middle = new QVBoxLayout();
  middle->addWidget(TakkenGroupBox);
  middle->addWidget(SecundairenGroupBox);
  middle->addWidget(IllustratiesGroupBox);
  middle->addStretch();
  auto* right = new QVBoxLayout();
  right->addWidget(TrendsGroupBox);
  right->addWidget(DiversenGroupBox);
  right->addWidget(sheetBox);
  right->addWidget(contentBox);
  right->addWidget(AddBijzonderheidCheckBox);
  right->addStretch();
  grid->addLayout(left, 0, 0);
  grid->addLayout(middle, 0, 1);
  grid->addLayout(right, 0, 2);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(QT("OK"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(QT("Annuleren"));
  Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(Buttons, 1, 0, 1, 3);
  // The window keeps to the size its layout asks for: the user cannot resize it, and it shrinks
  // when FormShow hides boxes.
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

// Only stores its arguments. The dialog does not own the networks and does not delete them, and
// since it outlives a single use, the pointers stay from the former call until the next Setup.
void TOvernemenForm::Setup(TNetwerk* aNaarNetwerk, TNetwerk* aVanNetwerk, const std::string& aNaarCaption,
                           const std::string& aVanCaption) {
  NaarNetwerk = aNaarNetwerk;
  VanNetwerk = aVanNetwerk;
  NaarCaption = aNaarCaption;
  VanCaption = aVanCaption;
}

// The title and the hidden boxes are set before the base class handles the event, and again at
// every showing, as the captions may have changed since.
void TOvernemenForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// With captions "a/x" and "b/y" for source and target the title reads "Overnemen uit x in y".
// Hiding a box does not clear it: Soorten still reports its state. Hiding again at a later showing
// changes nothing.
void TOvernemenForm::FormShow() {
  setWindowTitle(QT("Overnemen uit") + " " + QS(FileNamePart(VanCaption)) + " " + QT("in") + " " +
                 QS(FileNamePart(NaarCaption)));
  // Kinds this program does not take over; their boxes keep their state.
  for (QCheckBox* hidden : {SynmotCheckBox, AsynmotGroepCheckBox, WindturbineCheckBox, PVCheckBox, TrafoBelCheckBox,
                            SpoelCheckBox, VerbindingCheckBox, DwTrafoCheckBox, LastschakelaarCheckBox,
                            VerklikkerCheckBox, GedragCheckBox, RailsysteemCheckBox})
    hidden->hide();
}

// findChildren looks for check boxes at any depth and does not look at visibility, which is why
// hidden kinds are set as well. Static, so that the menu lambdas need only the group and not the
// dialog.
void TOvernemenForm::CheckAllIn(QGroupBox* group, bool checked) {
  for (QCheckBox* box : group->findChildren<QCheckBox*>()) box->setChecked(checked);
}

// Makes a fresh record at each call, so later clicks do not change one already handed out. The
// kind constants serve as indexes into the record, and each table pairs one with its box; the
// order of the rows is therefore free, but a new kind needs its own row, or its entry keeps the
// default of the record.
TOvernemenSoorten TOvernemenForm::Soorten() const {
  TOvernemenSoorten k;
  k.Knooppunt = KnooppuntCheckBox->isChecked();
  const std::pair<uint8_t, QCheckBox*> elements[] = {
      {ekNetvoeding, NetvoedingCheckBox},   {ekSyngen, SyngenCheckBox},       {ekSynMot, SynmotCheckBox},
      {ekASynGen, AsyngenCheckBox},         {ekASynMot, AsynmotCheckBox},     {ekASynMotGroep, AsynmotGroepCheckBox},
      {ekBelasting, BelastingCheckBox},     {ekTrafoBel, TrafoBelCheckBox},   {ekCondensator, CondensatorCheckBox},
      {ekSpoel, SpoelCheckBox},             {ekNultrafo, NultrafoCheckBox},   {ekWindturbine, WindturbineCheckBox},
      {ekAansluiting, AansluitingCheckBox}, {ekAccu, AccuCheckBox},           {ekPV, PVCheckBox}};
  for (const auto& [kind, box] : elements) k.Elementen[kind] = box->isChecked();
  const std::pair<uint8_t, QCheckBox*> branches[] = {{tkVerbinding, VerbindingCheckBox}, {tkKabel, KabelCheckBox},
                                                     {tkTrafo, TrafoCheckBox},           {tkSmoorSpoel, SmoorspoelCheckBox},
                                                     {tkSpecialTrafo, SpecialTrafoCheckBox}, {tkLink, LinkCheckBox}};
  for (const auto& [kind, box] : branches) k.Takken[kind] = box->isChecked();
  // The three-winding transformer has a field of its own in the record, so it is missing from the
  // branch table above although its box stands in the branch group.
  k.DwTrafo = DwTrafoCheckBox->isChecked();
  const std::pair<uint8_t, QCheckBox*> secondaries[] = {{skMeetveld, MeetveldCheckBox},
                                                        {skLastSchakelaar, LastschakelaarCheckBox},
                                                        {skSmeltVeiligheid, SmeltveiligheidCheckbox},
                                                        {skVermogenSchakelaar, VermogenschakelaarCheckBox},
                                                        {skVerklikker, VerklikkerCheckBox}};
  for (const auto& [kind, box] : secondaries) k.Secundairen[kind] = box->isChecked();
  k.Tekst = TekstCheckBox->isChecked();
  k.Kader = KaderCheckBox->isChecked();
  k.Legenda = LegendaCheckBox->isChecked();
  k.Gedrag = GedragCheckBox->isChecked();
  k.Groei = GroeiCheckBox->isChecked();
  k.Patroon = PatroonCheckBox->isChecked();
  k.Blad = BladCheckBox->isChecked();
  k.Selectie = SelectieCheckBox->isChecked();
  k.Railsysteem = RailsysteemCheckBox->isChecked();
  return k;
}

// Compares with the id given in Radio: "geselecteerde" is 0 and gives false, "alle" is 1 and gives
// true. Swapping the captions there would turn the answer round.
bool TOvernemenForm::AlleObjecten() const { return InhoudRadioGroup->checkedId() == 1; }
bool TOvernemenForm::AlleBladen() const { return SheetRadioGroup->checkedId() == 1; }
bool TOvernemenForm::BijzonderheidToevoegen() const { return AddBijzonderheidCheckBox->isChecked(); }

// The object is made at the first call, which must come after the QApplication exists, as Qt needs
// that for widgets. It has no parent and is not deleted, so no widget is destroyed by static
// cleanup after the application object has gone.
TOvernemenForm& TOvernemenForm::Instance() {
  static TOvernemenForm* form = new TOvernemenForm();
  return *form;
}

}  // namespace wexa
