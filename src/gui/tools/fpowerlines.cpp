/*
 * Edits the circuits and earth wires of an overhead line, draws them as a tower picture,
 * calculates the line impedances and reads and writes the line file. The vectors Circuits and
 * Aarddraden run parallel to the two lists: row i shows record i, so both must be added to and
 * removed from together. The Kies methods load a record into the edit fields; the Bewaar methods
 * store the fields in the record of the current row and rewrite that row. Calculating and saving
 * call the Bewaar methods first. The records hold bare pointers into the type library, so they may
 * not outlive the library generation they were made with.
 */
#include "gui/tools/fpowerlines.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/typelib/meldingen.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/typelib/meldingen.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/main/tabel.h"
#include "gui/main/fkardon.h"
#include "gui/main/fstringgrid.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "gui/tools/rekenhulpen.h"
#include "platform/errors.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// The starting value should lie within min and max, so a field whose range leaves out the default
// 0 is given its own, such as 100 for a range of 1 to 1000.
TDoubleEdit* Getal(QWidget* ouder, double min, double max, const char* naam, double waarde = 0) {
  auto* e = new TDoubleEdit(ouder);
  e->SetMin(min);
  e->SetMax(max);
  e->SetSpeakingName(QT(naam));
  e->WriteValue(waarde);
  e->setMaximumWidth(80);
  return e;
}

QString F(double x) { return QS(FormatFloatAuto(x)); }

// The tower cross-section, to scale, conductors at their height at the tower.
class TMastbeeld : public QWidget {
 public:
  // The form is kept in a member of its own because the layout later moves this widget into the
  // group box, after which its parent is no longer the form.
  explicit TMastbeeld(TPowerLinesForm* form) : QWidget(form), form_(form) { setMinimumSize(280, 320); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int W = width(), H = height();
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(0, H - 4, W, H - 4);
    p.setPen(QPen(Qt::black, 1));
    // Short slanted strokes, 5 pixels apart, mark the ground under the line at H - 4, which stands
    // for height zero in everything drawn below.
    for (int i = 0; i <= W / 5; ++i) p.drawLine(5 * i, H - 4, 5 * i - 5, H + 1);
    // The horizontal limits start the wrong way round so that the first conductor sets both. The
    // height starts at 0 because the ground is always part of the picture.
    double xmin = 1000, xmax = -1000, ymax = 0;
    for (const TCircuit& c : form_->Circuits)
      for (int k = 0; k < 3; ++k) xmin = std::min(xmin, c.X[k]), xmax = std::max(xmax, c.X[k]), ymax = std::max(ymax, c.Y[k]);
    for (const TAarddraad& e : form_->Aarddraden)
      xmin = std::min(xmin, e.X), xmax = std::max(xmax, e.X), ymax = std::max(ymax, e.Y);
    // With no conductors the limits are still 1000 and -1000, which gives a middle of 0. The next
    // line then makes the picture one metre wide around that middle, as it does when everything
    // hangs at one x, so the scale never divides by zero.
    const double xmid = (xmin + xmax) / 2;
    if (!(xmin < xmax)) xmin = xmid - 0.5, xmax = xmid + 0.5;
    if (ymax < 1) ymax = 1;
    // Pixels per metre, the same in both directions, with a tenth left free. A widget of 303 by
    // 324 and a tower of 10 m wide and 20 m high give 30 and 16; the smaller one counts, so K is
    // 14.4 and the top lies 288 pixels above the ground.
    const double K = 0.9 * std::min((W - 3) / (xmax - xmin), (H - 4) / ymax);
    auto geleider = [&](const TLijnGeleiderType* t, double x, double y, const QColor& kleur) {
      // A conductor without a type or a positive diameter is not drawn, though its position has
      // already counted for the scale.
      if (!t || !(t->d_ext > 0)) return;
      // The diameter is in millimetres and K in pixels per metre, hence the 1000. At K = 14.4 a
      // conductor of 30 mm would have a radius of 0.2 pixel, so at least 2 is used to keep it
      // visible.
      const int r = std::max(2, static_cast<int>(std::lround(t->d_ext / 2 / 1000 * K)));
      p.setPen(kleur);
      p.setBrush(kleur);
      // Widget coordinates run downwards, so the height is subtracted from the ground line; the
      // middle of the tower falls on W / 2.
      p.drawEllipse(QPoint(W / 2 + static_cast<int>(std::lround((x - xmid) * K)),
                           H - 4 - static_cast<int>(std::lround(y * K))),
                    r, r);
    };
    for (const TCircuit& c : form_->Circuits)
      for (int k = 0; k < 3; ++k) geleider(c.GeledeiderType, c.X[k], c.Y[k], Qt::red);
    for (const TAarddraad& e : form_->Aarddraden) geleider(e.GeledeiderType, e.X, e.Y, QColor(0, 128, 0));
  }

 private:
  TPowerLinesForm* form_;
};

// The headings fix the column numbers that SchrijfCircuitRij and SchrijfAarddraadRij write to, so
// a column added here must be added there too.
QTreeWidget* Lijst(QWidget* ouder, const QStringList& koppen) {
  auto* l = new QTreeWidget(ouder);
  l->setRootIsDecorated(false);
  l->setHeaderLabels(koppen);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setMinimumHeight(110);
  return l;
}

// The name typed into a circuit's or earth wire's name field, when the line file gives it back
// as written; else the field goes back to the name it had and the user is told why.
std::string AanvaardeNaam(QLineEdit& veld, const std::string& oud) {
  // Whichever way this ends, the field shows the name that is returned, so a caller can store the
  // result without checking it.
  const std::string naam = veld.text().toStdString();
  const std::string fout = UnkeptCharacterRefusal(Vertaal("Naam") + " \"" + naam + "\"", naam, TTextPlace::Key);
  if (fout.empty()) return naam;
  veld.setText(QString::fromStdString(oud));  // before the message, so leaving the field sends nothing more
  UI().MessageDlg(fout, TMsgDlgType::mtError, mbOK);
  return oud;
}

}  // namespace

TPowerLinesForm::TPowerLinesForm(QWidget* parent) : QDialog(parent) {
  setObjectName("PowerLinesForm");
  auto* lay = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  lay->setMenuBar(menu);
  QMenu* bestand = menu->addMenu(QT("&Bestand"));
  bestand->addAction(QT("&Openen..."), QKeySequence::Open, this, [this] {
    Sluiten();
    const std::string pad = KiesOpenPad(this, QT("Open bovengrondse-lijnenbestand"));
    if (!pad.empty()) Openen(pad);
  });
  bestand->addAction(QT("&Sluiten"), this, [this] { Sluiten(); });
  bestand->addSeparator();
  bestand->addAction(QT("O&pslaan"), QKeySequence::Save, this, [this] { Opslaan(); });
  bestand->addAction(QT("Ops&laan als..."), this, [this] { OpslaanAls(""); });
  bestand->addSeparator();
  bestand->addAction(QT("&Afsluiten"), this, [this] { accept(); });
  menu->addAction(QT("Bere&kenen"), this, [this] { Berekenen(); });
  QMenu* res = menu->addMenu(QT("&Resultaten"));
  // Reads resultaten_ when the menu item is chosen, not when the menu is made, so it shows the
  // latest calculation that succeeded. The grid belongs to another window, which may not exist,
  // hence the test on both pointers.
  auto toonTabel = [this](bool abc) {
    TTabel tabel;
    MatrixTabel(abc ? resultaten_.Zabc : resultaten_.Z012, abc ? resultaten_.ZabcFaseNamen : resultaten_.Z012SysteemNamen,
                abc ? "Zabc" : "Z012", tabel);
    if (KardonForm && KardonForm->StringGridForm) KardonForm->StringGridForm->ShowTabel(tabel, 0);
  };
  res->addAction(QT("Z&abc..."), this, [toonTabel] { toonTabel(true); });
  res->addAction(QT("Z&012..."), this, [toonTabel] { toonTabel(false); });

  auto* boven = new QHBoxLayout();
  auto* instellingen = new QFormLayout();
  Grondweerstand = Getal(this, 1, 1000, "Grondweerstand", 100);
  Frequentie = Getal(this, 10, 100, "Frequentie", 50);
  instellingen->addRow(QT("Grondweerstand"), VeldMetEenheid(this, Grondweerstand, "Ohm*m"));
  instellingen->addRow(QT("Frequentie"), VeldMetEenheid(this, Frequentie, "Hz"));
  boven->addLayout(instellingen);
  auto* afb = new QVBoxLayout();
  afb->addWidget(new QLabel(QT("Afbeeldingen"), this));
  Afbeeldingen = new QListWidget(this);
  Afbeeldingen->setMaximumHeight(70);
  Afbeeldingen->setContextMenuPolicy(Qt::CustomContextMenu);
  afb->addWidget(Afbeeldingen);
  boven->addLayout(afb, 1);
  lay->addLayout(boven);

  lay->addWidget(new QLabel(QT("Circuits"), this));
  CircuitLijst = Lijst(this, {QT("Naam"), QT("Geleidertype"), QT("Aantal geleiders"), QT("Geleiderafstand"), "Xa", "Ya",
                              "Xb", "Yb", "Xc", "Yc"});
  lay->addWidget(CircuitLijst);
  auto* ck = new QHBoxLayout();
  auto* nieuwC = new QPushButton(QT("Toevoegen"), this);
  auto* wegC = new QPushButton(QT("Verwijderen"), this);
  ck->addWidget(nieuwC);
  ck->addWidget(wegC);
  ck->addStretch(1);
  lay->addLayout(ck);

  auto* onder = new QHBoxLayout();
  auto* links = new QVBoxLayout();
  CircuitGroep = new QGroupBox(QT("Circuit"), this);
  auto* cg = new QGridLayout(CircuitGroep);
  CircuitNaam = new QLineEdit(CircuitGroep);
  CircuitType = new QComboBox(CircuitGroep);
  AantalGeleiders = new QSpinBox(CircuitGroep);
  // KiesCircuit clamps to these same limits, so a change here has to be made there as well.
  AantalGeleiders->setRange(1, 4);
  GeleiderAfstand = Getal(CircuitGroep, 0, 100, "Geleiderafstand");
  cg->addWidget(new QLabel(QT("Naam"), CircuitGroep), 0, 0);
  cg->addWidget(CircuitNaam, 0, 1, 1, 3);
  cg->addWidget(new QLabel(QT("Geleidertype"), CircuitGroep), 1, 0);
  cg->addWidget(CircuitType, 1, 1, 1, 3);
  cg->addWidget(new QLabel(QT("Aantal geleiders"), CircuitGroep), 2, 0);
  cg->addWidget(AantalGeleiders, 2, 1);
  cg->addWidget(new QLabel(QT("Geleiderafstand"), CircuitGroep), 3, 0);
  cg->addWidget(VeldMetEenheid(CircuitGroep, GeleiderAfstand, "cm"), 3, 1);
  cg->addWidget(new QLabel(QT("Fase"), CircuitGroep), 4, 0);
  cg->addWidget(new QLabel("X (m)", CircuitGroep), 4, 1);
  cg->addWidget(new QLabel("Y (m)", CircuitGroep), 4, 2);
  cg->addWidget(new QLabel(QT("Doorhang (m)"), CircuitGroep), 4, 3);
  static const char* kFase[3] = {"a", "b", "c"};
  static const char* kX[3] = {"Xa", "Xb", "Xc"};
  static const char* kY[3] = {"Ya", "Yb", "Yc"};
  static const char* kS[3] = {"Doorhang a", "Doorhang b", "Doorhang c"};
  // Grid rows 5 to 7 hold phases a, b and c, under the headings in row 4.
  for (int k = 0; k < 3; ++k) {
    X[k] = Getal(CircuitGroep, -1000, 1000, kX[k]);
    Y[k] = Getal(CircuitGroep, 0, 100, kY[k]);
    Sag[k] = Getal(CircuitGroep, 0, 100, kS[k]);
    cg->addWidget(new QLabel(kFase[k], CircuitGroep), 5 + k, 0);
    cg->addWidget(X[k], 5 + k, 1);
    cg->addWidget(Y[k], 5 + k, 2);
    cg->addWidget(Sag[k], 5 + k, 3);
  }
  links->addWidget(CircuitGroep);
  links->addWidget(new QLabel(QT("Aarddraden"), this));
  AarddraadLijst = Lijst(this, {QT("Naam"), QT("Geleidertype"), "X", "Y"});
  links->addWidget(AarddraadLijst);
  auto* ak = new QHBoxLayout();
  auto* nieuwA = new QPushButton(QT("Toevoegen"), this);
  auto* wegA = new QPushButton(QT("Verwijderen"), this);
  ak->addWidget(nieuwA);
  ak->addWidget(wegA);
  ak->addStretch(1);
  links->addLayout(ak);
  AarddraadGroep = new QGroupBox(QT("Aarddraad"), this);
  auto* af = new QFormLayout(AarddraadGroep);
  AarddraadNaam = new QLineEdit(AarddraadGroep);
  AarddraadType = new QComboBox(AarddraadGroep);
  XE = Getal(AarddraadGroep, -1000, 1000, "X");
  YE = Getal(AarddraadGroep, 0, 100, "Y");
  SagE = Getal(AarddraadGroep, 0, 100, "Doorhang");
  af->addRow(QT("Naam"), AarddraadNaam);
  af->addRow(QT("Geleidertype"), AarddraadType);
  af->addRow("X (m)", XE);
  af->addRow("Y (m)", YE);
  af->addRow(QT("Doorhang (m)"), SagE);
  links->addWidget(AarddraadGroep);
  onder->addLayout(links, 1);
  auto* mast = new QGroupBox(QT("Mastbeeld"), this);
  auto* ml = new QVBoxLayout(mast);
  Mastbeeld = new TMastbeeld(this);
  ml->addWidget(Mastbeeld);
  onder->addWidget(mast, 1);
  lay->addLayout(onder, 1);

  connect(nieuwC, &QPushButton::clicked, this, [this] { NieuwCircuit(); });
  connect(wegC, &QPushButton::clicked, this, [this] { VerwijderCircuit(); });
  connect(nieuwA, &QPushButton::clicked, this, [this] { NieuweAarddraad(); });
  connect(wegA, &QPushButton::clicked, this, [this] { VerwijderAarddraad(); });
  connect(CircuitLijst, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* nu, QTreeWidgetItem* was) {
    if (was) BewaarCircuit();
    KiesCircuit(nu ? CircuitLijst->indexOfTopLevelItem(nu) : -1);
  });
  connect(AarddraadLijst, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* nu, QTreeWidgetItem* was) {
    if (was) BewaarAarddraad();
    KiesAarddraad(nu ? AarddraadLijst->indexOfTopLevelItem(nu) : -1);
  });
  // editingFinished comes when Enter is pressed or the field is left, and not from setText, so
  // loading a record does not write it back. Of the sags only the first is listed, since the other
  // two are disabled and follow it.
  for (QLineEdit* e : {static_cast<QLineEdit*>(CircuitNaam), static_cast<QLineEdit*>(GeleiderAfstand),
                       static_cast<QLineEdit*>(X[0]), static_cast<QLineEdit*>(X[1]), static_cast<QLineEdit*>(X[2]),
                       static_cast<QLineEdit*>(Y[0]), static_cast<QLineEdit*>(Y[1]), static_cast<QLineEdit*>(Y[2]),
                       static_cast<QLineEdit*>(Sag[0])})
    connect(e, &QLineEdit::editingFinished, this, [this] { BewaarCircuit(); });
  // activated is sent only for a choice by the user, so setting the index from code stores
  // nothing.
  connect(CircuitType, &QComboBox::activated, this, [this] {
    TypeHint(CircuitType);
    BewaarCircuit();
  });
  // Unlike activated, valueChanged is also sent when code sets the number, which is why
  // KiesCircuit blocks this spin box while loading. The spacing has a meaning only from two
  // conductors per phase.
  connect(AantalGeleiders, &QSpinBox::valueChanged, this, [this](int n) {
    GeleiderAfstand->setEnabled(n >= 2);
    BewaarCircuit();
  });
  // One sag for the three phases.
  connect(Sag[0], &QLineEdit::textChanged, this, [this](const QString& t) {
    Sag[1]->setText(t);
    Sag[2]->setText(t);
    // setText clears the modified mark, so it is copied from the first field after the text.
    Sag[1]->setModified(Sag[0]->isModified());
    Sag[2]->setModified(Sag[0]->isModified());
  });
  for (QLineEdit* e : {static_cast<QLineEdit*>(AarddraadNaam), static_cast<QLineEdit*>(XE),
                       static_cast<QLineEdit*>(YE), static_cast<QLineEdit*>(SagE)})
    connect(e, &QLineEdit::editingFinished, this, [this] { BewaarAarddraad(); });
  connect(AarddraadType, &QComboBox::activated, this, [this] {
    TypeHint(AarddraadType);
    BewaarAarddraad();
  });
  connect(Afbeeldingen, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    QMenu m(this);
    m.addAction(QT("Toevoegen"), this, [this] { VoegAfbeeldingToe(); });
    if (Afbeeldingen->currentItem()) {
      // Deleting a list item also takes it out of its list.
      m.addAction(QT("Verwijderen"), this, [this] { delete Afbeeldingen->currentItem(); });
      m.addSeparator();
      m.addAction(QT("Weergeven"), this, [this] { ToonAfbeelding(); });
    }
    // For a scrolling widget the position in this signal is relative to the viewport, so it is
    // mapped from there and not from the list itself.
    m.exec(Afbeeldingen->viewport()->mapToGlobal(p));
  });
  KiesCircuit(-1);
  KiesAarddraad(-1);
  ZetCaption();
}

void TPowerLinesForm::ZetCaption() {
  // Only the file name is shown, without its folder; with no file open that part is empty.
  setWindowTitle(QT("Bovengrondse lijnen") + " " + QS(std::filesystem::path(fileNaam_).filename().string()));
}

void TPowerLinesForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ZetCaption();
  // The records point into the type library: a library read again since empties the window.
  if (generatie_ != TypeLibraryGeneration()) {
    Sluiten();
    VulTypen();
    generatie_ = TypeLibraryGeneration();
  }
  Mastbeeld->update();
}

// Each entry carries the pointer to its type, which KiesCircuit and KiesAarddraad compare with the
// record's. Old entries must therefore go whenever the library has been read again.
void TPowerLinesForm::VulTypen() {
  for (QComboBox* c : {CircuitType, AarddraadType}) {
    c->clear();
    for (TLijnGeleiderType* t : LineConductorTypes) c->addItem(QS(t->Naam), QVariant::fromValue<void*>(t));
    // A combo box selects its first entry when it is filled from empty; this undoes that, so that
    // no type seems chosen.
    c->setCurrentIndex(-1);
  }
}

void TPowerLinesForm::TypeHint(QComboBox* lijst) {
  // Without a current entry the data is an empty variant, which gives a null pointer and so clears
  // the tooltip.
  const auto* t = static_cast<const TLijnGeleiderType*>(lijst->currentData().value<void*>());
  if (!t) {
    lijst->setToolTip(QString());
    return;
  }
  double gmr = 0, mu = 0;
  ConductorGMR(t->Lint, t->d_ext, t->d_int, gmr, mu);
  lijst->setToolTip(QS(t->Naam + "; " + FormatFloatAuto(t->Unom) + " kV; " + FormatFloatAuto(t->Inom) + " A; " +
                       FormatFloatAuto(t->R) + " Ohm/km; " + FormatFloatAuto(t->Lint) + " mH/km; " +
                       FormatFloatAuto(t->d_int) + "/" + FormatFloatAuto(t->d_ext) + " mm; GMR=" +
                       FormatFloatDecimals(4, false, gmr) + " mm; mu_r=" + FormatFloatDecimals(2, false, mu)));
}

// Record i and row i must both exist already; at() throws for a missing record, but a missing row
// would be a null pointer.
void TPowerLinesForm::SchrijfCircuitRij(int i) {
  const TCircuit& c = Circuits.at(i);
  QTreeWidgetItem* r = CircuitLijst->topLevelItem(i);
  r->setText(0, QS(c.Naam));
  r->setText(1, QS(LijnTypeNaam(c)));
  r->setText(2, QString::number(c.AantalGeleiders));
  // The spacing is left blank for a single conductor, though the record keeps its number.
  r->setText(3, c.AantalGeleiders >= 2 ? F(c.GeleiderAfstand) : QString());
  for (int k = 0; k < 3; ++k) {
    // The coordinates stand in pairs from column 4 on: phase b, with k = 1, goes to columns 6 and
    // 7.
    r->setText(4 + 2 * k, F(c.X[k]));
    r->setText(5 + 2 * k, F(c.Y[k]));
  }
  Mastbeeld->update();
}

void TPowerLinesForm::SchrijfAarddraadRij(int i) {
  const TAarddraad& e = Aarddraden.at(i);
  QTreeWidgetItem* r = AarddraadLijst->topLevelItem(i);
  r->setText(0, QS(e.Naam));
  r->setText(1, QS(LijnTypeNaam(e)));
  r->setText(2, F(e.X));
  r->setText(3, F(e.Y));
  Mastbeeld->update();
}

void TPowerLinesForm::NieuwCircuit() {
  if (Circuits.size() >= MaxLijnCircuits) {
    // The message is made for the number of circuits there would be after adding, with 0 for the
    // earth wires, which are not at issue here.
    UI().MessageDlg(LijnenAantalFout(Circuits.size() + 1, 0), TMsgDlgType::mtError, mbOK);
    return;
  }
  // The record and its row are both added before the row becomes current, because the handler of
  // that change looks up the record by row number.
  Circuits.emplace_back();
  CircuitLijst->addTopLevelItem(new QTreeWidgetItem());
  SchrijfCircuitRij(static_cast<int>(Circuits.size()) - 1);
  CircuitLijst->setCurrentItem(CircuitLijst->topLevelItem(static_cast<int>(Circuits.size()) - 1));
  CircuitNaam->setFocus();
}

void TPowerLinesForm::NieuweAarddraad() {
  if (Aarddraden.size() >= MaxLijnAarddraden) {
    UI().MessageDlg(LijnenAantalFout(0, Aarddraden.size() + 1), TMsgDlgType::mtError, mbOK);
    return;
  }
  // Record first, then row, then selection, for the same reason as in NieuwCircuit.
  Aarddraden.emplace_back();
  AarddraadLijst->addTopLevelItem(new QTreeWidgetItem());
  SchrijfAarddraadRij(static_cast<int>(Aarddraden.size()) - 1);
  AarddraadLijst->setCurrentItem(AarddraadLijst->topLevelItem(static_cast<int>(Aarddraden.size()) - 1));
  AarddraadNaam->setFocus();
}

void TPowerLinesForm::VerwijderCircuit() {
  const int i = CircuitLijst->indexOfTopLevelItem(CircuitLijst->currentItem());
  if (i < 0) return;
  {
    // Between the erase and the removal of the row the vector and the list differ in length. A
    // handler running then would use a row number that belongs to another record, so the list is
    // kept silent.
    const QSignalBlocker stil(CircuitLijst);
    Circuits.erase(Circuits.begin() + i);
    // takeTopLevelItem hands the item over to the caller, which has to delete it.
    delete CircuitLijst->takeTopLevelItem(i);
  }
  const int n = static_cast<int>(Circuits.size());
  if (n == 0) KiesCircuit(-1);
  else CircuitLijst->setCurrentItem(CircuitLijst->topLevelItem(std::min(i, n - 1)));
  // The list may already have moved its current row while it was silent, and then setCurrentItem
  // sends nothing. Loading the fields here makes them fit the current row in either case; with no
  // rows left the index is -1.
  KiesCircuit(CircuitLijst->indexOfTopLevelItem(CircuitLijst->currentItem()));
  Mastbeeld->update();
}

void TPowerLinesForm::VerwijderAarddraad() {
  const int i = AarddraadLijst->indexOfTopLevelItem(AarddraadLijst->currentItem());
  if (i < 0) return;
  {
    const QSignalBlocker stil(AarddraadLijst);
    Aarddraden.erase(Aarddraden.begin() + i);
    delete AarddraadLijst->takeTopLevelItem(i);
  }
  const int n = static_cast<int>(Aarddraden.size());
  if (n == 0) KiesAarddraad(-1);
  else AarddraadLijst->setCurrentItem(AarddraadLijst->topLevelItem(std::min(i, n - 1)));
  KiesAarddraad(AarddraadLijst->indexOfTopLevelItem(AarddraadLijst->currentItem()));
  Mastbeeld->update();
}

// An index outside the records, such as -1, loads an empty record and disables the group, so the
// fields never keep the data of a circuit that is gone.
void TPowerLinesForm::KiesCircuit(int i) {
  const bool er = i >= 0 && static_cast<size_t>(i) < Circuits.size();
  CircuitGroep->setEnabled(er);
  // Setting the number of conductors would send valueChanged, and BewaarCircuit would then store
  // half-loaded fields in the record.
  const QSignalBlocker a(CircuitType), b(AantalGeleiders);
  const TCircuit leeg;
  const TCircuit& c = er ? Circuits[i] : leeg;
  CircuitNaam->setText(QS(c.Naam));
  int k = -1;
  for (int j = 0; j < CircuitType->count(); ++j)
    if (CircuitType->itemData(j).value<void*>() == c.GeledeiderType) k = j;
  // A record without a type, or with one that is not in the list, shows no choice. The tooltip is
  // set by hand below because a change from code does not send activated.
  CircuitType->setCurrentIndex(c.GeledeiderType ? k : -1);
  TypeHint(CircuitType);
  AantalGeleiders->setValue(std::clamp(c.AantalGeleiders, 1, 4));
  GeleiderAfstand->WriteValue(c.GeleiderAfstand);
  // Repeated here because the handler that normally does this is blocked during loading.
  GeleiderAfstand->setEnabled(er && c.AantalGeleiders >= 2);
  // Phase a has to come first: writing its sag copies the text to the other two fields, and the
  // later rounds then put in the sags of b and c. Different sags in a record are thus shown as
  // they are until the first one is changed.
  for (int p = 0; p < 3; ++p) {
    X[p]->WriteValue(c.X[p]);
    Y[p]->WriteValue(c.Y[p]);
    Sag[p]->WriteValue(c.Sag[p]);
  }
  Sag[1]->setEnabled(false);
  Sag[2]->setEnabled(false);
}

void TPowerLinesForm::KiesAarddraad(int i) {
  const bool er = i >= 0 && static_cast<size_t>(i) < Aarddraden.size();
  AarddraadGroep->setEnabled(er);
  const QSignalBlocker a(AarddraadType);
  const TAarddraad leeg;
  const TAarddraad& e = er ? Aarddraden[i] : leeg;
  AarddraadNaam->setText(QS(e.Naam));
  int k = -1;
  // Types are compared by pointer and not by name.
  for (int j = 0; j < AarddraadType->count(); ++j)
    if (AarddraadType->itemData(j).value<void*>() == e.GeledeiderType) k = j;
  AarddraadType->setCurrentIndex(e.GeledeiderType ? k : -1);
  TypeHint(AarddraadType);
  XE->WriteValue(e.X);
  YE->WriteValue(e.Y);
  SagE->WriteValue(e.Sag);
}

// Does nothing without a current row or when the row has no record, so it may be called at any
// moment, as Berekenen and OpslaanAls do.
void TPowerLinesForm::BewaarCircuit() {
  const int i = CircuitLijst->indexOfTopLevelItem(CircuitLijst->currentItem());
  if (i < 0 || static_cast<size_t>(i) >= Circuits.size()) return;
  TCircuit& c = Circuits[i];
  c.Naam = AanvaardeNaam(*CircuitNaam, c.Naam);
  // With no type chosen this becomes null, and the unknown type name below is then left in the
  // record.
  c.GeledeiderType = static_cast<const TLijnGeleiderType*>(CircuitType->currentData().value<void*>());
  if (c.GeledeiderType) c.OnbekendTypeNaam.clear();  // a chosen type replaces the unknown name
  c.AantalGeleiders = AantalGeleiders->value();
  c.GeleiderAfstand = GeleiderAfstand->ReadValue();
  for (int p = 0; p < 3; ++p) {
    c.X[p] = X[p]->ReadValue();
    c.Y[p] = Y[p]->ReadValue();
    c.Sag[p] = Sag[p]->ReadValue();
  }
  SchrijfCircuitRij(i);
}

void TPowerLinesForm::BewaarAarddraad() {
  const int i = AarddraadLijst->indexOfTopLevelItem(AarddraadLijst->currentItem());
  if (i < 0 || static_cast<size_t>(i) >= Aarddraden.size()) return;
  TAarddraad& e = Aarddraden[i];
  e.Naam = AanvaardeNaam(*AarddraadNaam, e.Naam);
  e.GeledeiderType = static_cast<const TLijnGeleiderType*>(AarddraadType->currentData().value<void*>());
  if (e.GeledeiderType) e.OnbekendTypeNaam.clear();
  e.X = XE->ReadValue();
  e.Y = YE->ReadValue();
  e.Sag = SagE->ReadValue();
  SchrijfAarddraadRij(i);
}

void TPowerLinesForm::Berekenen() {
  // A menu item or shortcut need not take the focus from a field, so an entry may not have been
  // stored yet.
  BewaarCircuit();
  BewaarAarddraad();
  const std::vector<std::string> fouten = LijnenVoorcontrole(Circuits, Aarddraden);
  // Any objection ends the calculation here, and the results of the previous one stay available in
  // the menu.
  if (!fouten.empty()) {
    ToonTekstvenster(this, Vertaal("Bovengrondse lijnen"), fouten);
    return;
  }
  try {
    // When this throws, the assignment does not happen and the earlier results are kept whole.
    resultaten_ = BerekenLijnImpedanties(Circuits, Aarddraden, Frequentie->ReadValue(), Grondweerstand->ReadValue());
  } catch (const EWexaError& e) {
    UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
    return;
  }
  ToonTekstvenster(this, Vertaal("Bovengrondse lijnen"), LijnenRapport(Circuits, resultaten_));
}

// Copies the records as they are, without reading the edit fields; the caller stores those first.
// The pictures have no record of their own and are read from their list.
TLijnenBestand TPowerLinesForm::Gegevens() {
  TLijnenBestand b;
  b.Grondweerstand = Grondweerstand->ReadValue();
  b.Frequentie = Frequentie->ReadValue();
  for (int i = 0; i < Afbeeldingen->count(); ++i) b.Afbeeldingen.push_back(Afbeeldingen->item(i)->text().toStdString());
  b.Circuits = Circuits;
  b.Aarddraden = Aarddraden;
  return b;
}

// Empties the records, lists, pictures and file name, but leaves the ground resistivity, the
// frequency and the last results as they are.
void TPowerLinesForm::Sluiten() {
  Afbeeldingen->clear();
  {
    // Kept silent because a change of the current row during clear would call the handlers, which
    // work on records that are about to go.
    const QSignalBlocker a(CircuitLijst), b(AarddraadLijst);
    CircuitLijst->clear();
    AarddraadLijst->clear();
  }
  Circuits.clear();
  Aarddraden.clear();
  KiesCircuit(-1);
  KiesAarddraad(-1);
  fileNaam_.clear();
  ZetCaption();
  Mastbeeld->update();
}

bool TPowerLinesForm::Openen(const std::string& pad) {
  Sluiten();
  TLijnenBestand b;
  // The values now shown are the starting point, so whatever the reader leaves untouched keeps
  // them.
  b.Grondweerstand = Grondweerstand->ReadValue();
  b.Frequentie = Frequentie->ReadValue();
  std::string melding;
  // The window has been emptied before this, so after a failure it stays empty and without a file
  // name.
  if (!ReadLinesFile(pad, b, melding)) {
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
    return false;
  }
  Grondweerstand->WriteValue(b.Grondweerstand);
  Frequentie->WriteValue(b.Frequentie);
  for (const std::string& a : b.Afbeeldingen) Afbeeldingen->addItem(QS(a));
  // Each record gets its row at once, which keeps the numbers of both equal. No row is made
  // current here.
  for (const TCircuit& c : b.Circuits) {
    Circuits.push_back(c);
    CircuitLijst->addTopLevelItem(new QTreeWidgetItem());
    SchrijfCircuitRij(static_cast<int>(Circuits.size()) - 1);
  }
  for (const TAarddraad& e : b.Aarddraden) {
    Aarddraden.push_back(e);
    AarddraadLijst->addTopLevelItem(new QTreeWidgetItem());
    SchrijfAarddraadRij(static_cast<int>(Aarddraden.size()) - 1);
  }
  // Set only after everything has been read, so that Opslaan cannot write to a file that failed to
  // open.
  fileNaam_ = pad;
  ZetCaption();
  return true;
}

bool TPowerLinesForm::Opslaan() {
  if (fileNaam_.empty()) return OpslaanAls("");
  return OpslaanAls(fileNaam_);
}

bool TPowerLinesForm::OpslaanAls(const std::string& gekozen) {
  // The field being edited may not have been stored yet, and Gegevens takes only what is in the
  // records.
  BewaarCircuit();
  BewaarAarddraad();
  // Writing keeps what a file holds beyond the calculator's sections: into a file of another kind
  // only when the user says so.
  const std::string pad = KiesOpslagPad(this, gekozen, fileNaam_, QT("Opslaan bovengrondse-lijnenbestand"), "PowerLines",
                                        "Het bestand is geen bovengrondse-lijnen-bestand. Toch opslaan?");
  if (pad.empty()) return false;
  const TCodePageWrite geschreven = WriteLinesFile(pad, Gegevens());
  // After a failed write the old file name stays, so a next save goes to the same place as before.
  if (!geschreven.Written) {
    UI().MessageDlg(geschreven.Error, TMsgDlgType::mtError, mbOK);
    return false;
  }
  // A picture's path from a file the calculator opened, not chosen here.
  const auto veld = [](const TLackingText& t) { return t.Section == "Pictures" ? Vertaal("Afbeelding") : std::string(); };
  // This is a warning and not a refusal: the file has been written by now, so the new name is
  // taken over all the same.
  if (const std::string melding = LackingCharactersText(pad, geschreven, veld); !melding.empty())
    UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
  fileNaam_ = pad;
  ZetCaption();
  return true;
}

void TPowerLinesForm::VoegAfbeeldingToe() {
  TFileChoice keuze;
  keuze.Title = Vertaal("Selecteer afbeeldingsbestand");
  keuze.Filter = Vertaal("Afbeeldingen") + " (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.svg)|" +
                 "*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff;*.svg";
  // The tests below run from left to right: front() is reached only when the choice was confirmed
  // and the list is not empty.
  std::vector<std::string> gekozen;
  // The file keeps the path in its code page: one it cannot hold would lose the picture.
  if (!UI().ChooseOpenFile(keuze, gekozen) || gekozen.empty() || !GekozenPadBewaarbaar(gekozen.front(), "Afbeelding"))
    return;
  Afbeeldingen->addItem(QS(gekozen.front()));
  // Makes the new picture the current one, so that the context menu offers to show or remove it.
  Afbeeldingen->setCurrentRow(Afbeeldingen->count() - 1);
}

void TPowerLinesForm::ToonAfbeelding() {
  if (!Afbeeldingen->currentItem()) return;
  const std::string pad = Afbeeldingen->currentItem()->text().toStdString();
  std::string reden;
  // The path comes from a file that may be someone else's: only an existing picture opens,
  // and only after the user agreed.
  if (!IsOpenablePicture(pad, reden)) {
    UI().MessageDlg(reden, TMsgDlgType::mtError, mbOK);
    return;
  }
  // Any answer but yes, including closing the question, leaves the picture unopened.
  if (UI().MessageDlg(Vertaal("Afbeelding openen?") + "\r\n" + pad, TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return;
  // fromLocalFile takes the text as a file path, so characters with a meaning in a web address are
  // not read as such. The result tells only whether the system accepted the request.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QS(pad))))
    UI().MessageDlg(Vertaal("De afbeelding kon niet worden geopend:") + " " + pad, TMsgDlgType::mtError, mbOK);
}

}  // namespace wexa
