/*
 * Builds the node window, and draws and handles the connections picture inside it. Most widgets
 * are coupled to logica_ through k_: the constructor registers them, SetUp loads a node and
 * k_.Toon() displays it. The appearance page is instead copied to and from EditPresentatie by
 * explicit Setup and GetOut calls. The picture keeps no connection state of its own; it works on
 * the object returned by KnooppuntConnecties(), which Bewerk also clears unless the dialog ends
 * with OK. Clicks and menu choices go to that object, and painting combines it with the current
 * state from logica_.
 */
#include "gui/editors/fknoop.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/model/options.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/editors/beeldframe.h"
#include "gui/editors/frbijzonderheden.h"
#include "gui/editors/frselectie.h"
#include "gui/network/enkeldialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// A conductor of the node as a coloured bar.
class TStreep : public QWidget {
 public:
  // The row counts from 0: 0 to 2 are the phases, 3 is N, 4 is PE and 5 to 8 are the auxiliary
  // conductors h1 to h4.
  TStreep(int rij, QWidget* parent) : QWidget(parent), rij_(rij) { setMinimumSize(120, 12); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The options pointer may be null, in which case the bar is drawn with colour value 0.
    const TOptions* o = ProgramOptions;
    const TColor k = !o ? 0 : rij_ <= 2 ? o->LKleur : rij_ == 3 ? o->NKleur : rij_ == 4 ? o->PEKleur : o->HKleur;
    QPainter p(this);
    // The bar is centred vertically, 6 pixels thick for rows 0 to 4 and 4 pixels for the auxiliary
    // rows. At the minimum height of 12, row 0 starts at y = 3 and row 5 at y = 4.
    p.fillRect(0, height() / 2 - (rij_ <= 4 ? 3 : 2), width(), rij_ <= 4 ? 6 : 4, ToQColor(k));
  }

 private:
  int rij_;
};

}  // namespace

TKnoopForm::TKnoopForm(QWidget* parent) : TObjectForm(parent, "Knooppunt") {
  naamFocus_ = true;
  TKnoopDialoog& l = logica_;
  TKoppelingen& k = k_;
  // The names and the voltage above the pages.
  auto* kop = new QGridLayout(kop_);
  kop->setContentsMargins(0, 0, 0, 0);
  // The object name is the label plus "Edit", spaces included: "Naam" gives "NaamEdit" and "Korte
  // naam" gives "Korte naamEdit". Changing a label therefore also changes the name by which the
  // field can be looked up.
  auto tekst = [&](const char* label, TTekstVeld& veld, int rij, int kolom, const char* hint) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromUtf8(label) + "Edit");
    if (*hint) e->setToolTip(QT(hint));
    kop->addWidget(new QLabel(QT(label)), rij, kolom);
    kop->addWidget(e, rij, kolom + 1);
    k.Tekst(e, veld);
    return e;
  };
  tekst("Naam", l.Naam, 0, 0, "Naam van het knoooppunt");
  tekst("Korte naam", l.ShortNaam, 1, 0, "");
  tekst("ID", l.ID, 2, 0, "Identificatie");
  auto* unom = new TDoubleEdit;
  unom->setObjectName("UnomEdit");
  unom->setMaxLength(10);
  unom->setToolTip(QT("Nominale spanning"));
  kop->addWidget(new QLabel(QT("Unom")), 0, 2);
  kop->addWidget(unom, 0, 3);
  kop->addWidget(new QLabel("V"), 0, 4);
  auto* vooringevuld = new QLabel;
  vooringevuld->setObjectName("UnomVooringevuldLabel");
  kop->addWidget(vooringevuld, 0, 5);
  k.Label(vooringevuld, l.UnomVooringevuld);
  k.Getal(unom, l.Unom, {}, [&l] { l.UnomEditExit(); });
  kop->addWidget(new QLabel(QT("Gekoppelde spanning indien >= 1000 V")), 1, 3, 1, 2);
  kop->addWidget(new QLabel(QT("Fasespanning indien < 1000 V")), 2, 3, 1, 2);
  kop->setColumnStretch(1, 1);

  // Schakeling.
  QWidget* schakeling = NieuwePagina("Schakeling");
  auto* sLay = new QHBoxLayout(schakeling);
  auto* raster = new QGridLayout;
  static constexpr const char* Fasen[3] = {"L1", "L2", "L3"};
  for (int m = 0; m < 3; ++m) {
    auto* kol = new QLabel(Fasen[m]);
    raster->addWidget(kol, 0, 2 + m, Qt::AlignCenter);
    k.Zichtbaar(kol, l.Hulpsysteem);
  }
  // Grid row 0 holds the phase headings, so conductor r sits in row r + 1. The first five take
  // their letter from the logic; the other four get a fixed one and are shown only with the
  // auxiliary system. For example, r = 7 gives n = 2, the letter h3 and boxes such as
  // H3_L1_CheckBox.
  for (int r = 0; r < 9; ++r) {
    auto* letter = new QLabel;
    raster->addWidget(letter, r + 1, 0);
    auto* streep = new TStreep(r, schakeling);
    raster->addWidget(streep, r + 1, 1);
    if (r < 5) {
      k.Label(letter, l.Letters[static_cast<size_t>(r)]);
      continue;
    }
    const int n = r - 5;
    letter->setText(QString("h%1").arg(n + 1));
    k.Zichtbaar(letter, l.Hulpsysteem);
    k.Zichtbaar(streep, l.Hulpsysteem);
    for (int m = 0; m < 3; ++m) {
      auto* c = new QCheckBox;
      c->setObjectName(QString("H%1_L%2_CheckBox").arg(n + 1).arg(m + 1));
      raster->addWidget(c, r + 1, 2 + m, Qt::AlignCenter);
      // n and m are captured by value because the loop variables are gone when the box is clicked.
      // connecties_ is read through this at that moment, which matters because the drawing is only
      // created further down.
      k.Vinkje(c, l.Matrix[static_cast<size_t>(n)][static_cast<size_t>(m)], [this, &l, n, m] {
        l.MatrixCheckBoxClick(n, m);
        connecties_->update();
      });
      k.Zichtbaar(c, l.Hulpsysteem);
    }
    auto* s = new QCheckBox;
    s->setObjectName(QString("s_H%1_CheckBox").arg(n + 1));
    raster->addWidget(s, r + 1, 5, Qt::AlignCenter);
    k.Vinkje(s, l.sH[static_cast<size_t>(n)], [this] { connecties_->update(); });
    k.Zichtbaar(s, l.Hulpsysteem);
  }
  auto* aarding = new QFormLayout;
  auto* sna = new QCheckBox(QT("Nul-PE-koppeling"));
  sna->setObjectName("s_naCheckBox");
  auto* saa = new QCheckBox(QT("Aardelektrode"));
  saa->setObjectName("s_aaCheckBox");
  k.Vinkje(sna, l.s_na, [this] { connecties_->update(); });
  k.Vinkje(saa, l.s_aa);
  aarding->addRow(sna);
  aarding->addRow(saa);
  GetalRij(*aarding, "Ra", l.Ra, "Ohm")->setToolTip(QT("Aardingsweerstand"));
  auto* links = new QVBoxLayout;
  links->addLayout(raster);
  links->addLayout(aarding);
  links->addStretch();
  sLay->addLayout(links, 1);
  auto* groep = new QGroupBox(QT("Aardingsconfiguratie"));
  groep->setObjectName("ConfiguratieRadioGroup");
  auto* gLay = new QVBoxLayout(groep);
  std::vector<QAbstractButton*> knoppen;
  for (size_t i = 0; i < configuraties_.size(); ++i) {
    configuraties_[i] = new QRadioButton(groep);
    gLay->addWidget(configuraties_[i]);
    knoppen.push_back(configuraties_[i]);
  }
  gLay->addStretch();
  // The order protects unsaved edits: GetOut first stores the appearance page in EditPresentatie,
  // then the logic handles the new configuration, and Setup reloads the page from the result.
  // Without the first step, Setup would overwrite what the user had just entered. Beeld is tested
  // because the shared pages are made later in this constructor.
  k.Radio(knoppen, l.Configuratie, [this, &l] {
    if (gedeeld_.Beeld && l.W.ThisPresentatie) gedeeld_.Beeld->GetOut(l.W.EditPresentatie);
    l.ConfiguratieRadioGroupClick();
    if (gedeeld_.Beeld && l.W.ThisPresentatie) gedeeld_.Beeld->Setup(l.W.EditPresentatie);
  });
  // The number of configurations can differ per showing, while the buttons are fixed. With three
  // items, buttons 0 to 2 get a text and appear, and the rest are hidden. Items beyond the size of
  // configuraties_ would have no button.
  k.Toon([this, &l] {
    for (size_t i = 0; i < configuraties_.size(); ++i) {
      const bool er = i < l.Configuratie.Items.size();
      configuraties_[i]->setVisible(er);
      if (er) configuraties_[i]->setText(QS(l.Configuratie.Items[i]));
    }
  });
  sLay->addWidget(groep);

  // Connecties.
  QWidget* connecties = NieuwePagina("Connecties");
  auto* cLay = new QVBoxLayout(connecties);
  connecties_ = new TConnectiesTekening(l, connecties);
  cLay->addWidget(connecties_, 1);
  // The drawing reads its state while painting and is not itself coupled to a field, so each
  // Toon() has to request a repaint.
  k.Toon([this] { connecties_->update(); });

  // Diversen.
  QWidget* diversen = NieuwePagina("Diversen");
  auto* dLay = new QGridLayout(diversen);
  auto* lf = new QGroupBox(QT("Loadflow/netbelasting"));
  auto* lfLay = new QFormLayout(lf);
  GetalRij(*lfLay, "Gelijktijdigheid", l.G)->setToolTip(QT("Gelijktijdigheidsfactor van aanwezige belastingen"));
  auto* geo = new QGroupBox(QT("Geografie"));
  auto* geoLay = new QFormLayout(geo);
  GetalRij(*geoLay, "X", l.GX);
  GetalRij(*geoLay, "Y", l.GY);
  auto* kaart = new QPushButton(QT("Google maps"));
  kaart->setObjectName("GoogleMapsButton");
  auto* cyclorama = new QPushButton(QT("Cyclorama"));
  cyclorama->setObjectName("CycloramaButton");
  auto* knopRij = new QHBoxLayout;
  knopRij->addWidget(kaart);
  knopRij->addWidget(cyclorama);
  geoLay->addRow(knopRij);
  connect(kaart, &QPushButton::clicked, this, [&l] { l.GoogleMapsButtonClick(); });
  connect(cyclorama, &QPushButton::clicked, this, [&l] { l.CycloramaButtonClick(); });
  k.Zichtbaar(cyclorama, l.Cyclorama);
  auto* velden = new QGroupBox(QT("Velden"));
  auto* vLay = new QVBoxLayout(velden);
  auto* memo = new QPlainTextEdit;
  memo->setObjectName("VeldenMemo");
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  vLay->addWidget(memo);
  k.Memo(memo, l.Velden);
  auto* betr = new QGroupBox(QT("Betrouwbaarheid"));
  auto* bLay = new QFormLayout(betr);
  GetalRij(*bLay, "Faalfrequentie", l.Faalfrequentie, "/ jaar")
      ->setToolTip(QT("Gemiddeld aantal malen per jaar dat het object zelf faalt"));
  dLay->addWidget(lf, 0, 0);
  dLay->addWidget(geo, 1, 0);
  dLay->addWidget(betr, 2, 0);
  dLay->addWidget(velden, 0, 1, 3, 1);

  gedeeld_ = MaakGedeeldePaginas(l.Tabs);
  // The node's own appearance: a size from 0, the symbol and slanted text.
  gedeeld_.Beeld->GrootteEdit->setRange(0, 999);
  auto* vorm = new QFormLayout;
  auto* symbool = new QComboBox;
  symbool->setObjectName("SymboolComboBox");
  vorm->addRow(QT("Vorm"), symbool);
  k.Keuze(symbool, l.Symbool);
  auto* schuin = new QCheckBox(QT("Schuine tekst"));
  vorm->addRow(schuin);
  k.Vinkje(schuin, l.SchuineTekst);
  // As the cast requires, the appearance page must have a QVBoxLayout; the shape rows go in after
  // its first item.
  static_cast<QVBoxLayout*>(gedeeld_.PresentatieTab->layout())->insertLayout(1, vorm);
  paginas_->setCurrentIndex(0);
  resize(720, 560);
}

TModalResult TKnoopForm::Bewerk(TNetwerk& netwerk, TKnooppunt& knoop, TKnooppuntPresentatie* presentatie,
                                bool editable, bool rzEnabled) {
  TKnoopForm& f = EnkelDialoog<TKnoopForm>();
  f.SetUp(knoop, presentatie, netwerk, editable, rzEnabled);
  const TModalResult r = f.ToonAls(f);
  // Only an OK hands the changed maps to the window; nothing may hold on to them after Cancel.
  if (r != mrOk) KnooppuntConnecties() = {};
  return r;
}

// The logic must hold the node before the pages are filled from its Tabs and EditPresentatie, and
// Toon() closes the sequence so that the widgets show the final values.
void TKnoopForm::SetUp(TKnooppunt& knoop, TKnooppuntPresentatie* presentatie, TNetwerk& netwerk, bool editable,
                       bool rzEnabled) {
  logica_.SetUp(knoop, presentatie, netwerk, editable, rzEnabled);
  ZetEditable(editable);
  logica_.FormShow();
  ToonGedeeldePaginas(gedeeld_, logica_.Tabs, presentatie ? logica_.W.EditPresentatie : nullptr);
  k_.Toon();
}

// Runs whether the dialog closes by OK or Cancel, so the logic gets its FormHide call either way.
void TKnoopForm::hideEvent(QHideEvent* event) {
  logica_.FormHide();
  TObjectForm::hideEvent(event);
}

// Brings the appearance page's values into EditPresentatie, which the k_ couplings do not do;
// skipped when the node is edited without a presentation.
void TKnoopForm::VoorOk() {
  if (logica_.W.ThisPresentatie) gedeeld_.Beeld->GetOut(logica_.W.EditPresentatie);
}

void TKnoopForm::Ok(TOkGang& ok) { logica_.OkButtonClick(ok); }

// ---- Connections drawing ----

TConnectiesTekening::TConnectiesTekening(TKnoopDialoog& logica, QWidget* parent) : QWidget(parent), logica_(logica) {
  setObjectName("PaintBox1");
  setMinimumSize(500, 300);
  menu_ = new QMenu(this);
  // The tags are the conductor's row in the grid plus one: L1 to L3 are 1 to 3 and h1 to h4 are 6
  // to 9. Rows 3 and 4, N and PE, would be 4 and 5 and have no menu entry.
  static constexpr std::pair<const char*, int> Items[] = {{"L1", 1}, {"L2", 2}, {"L3", 3}, {"h1", 6},
                                                          {"h2", 7}, {"h3", 8}, {"h4", 9}};
  for (const auto& [tekst, tag] : Items) {
    QAction* a = menu_->addAction(QString::fromLatin1(tekst));
    a->setCheckable(true);
    a->setData(tag);
    // The tag is copied by an init-capture because a structured binding cannot be captured
    // directly before C++20.
    connect(a, &QAction::triggered, this, [this, tag = tag] {
      KnooppuntConnecties().Kies(tag);
      update();
    });
  }
}

void TConnectiesTekening::paintEvent(QPaintEvent*) {
  // The painter is declared before the canvas that wraps it, so it is destroyed after it.
  QPainter p(this);
  TQtCanvas canvas(p);
  KnooppuntConnecties().Teken(canvas, logica_.ConnectieStaat());
}

void TConnectiesTekening::mousePressEvent(QMouseEvent* event) {
  // Passes on the position of a press with any button, the right one included. The menu calls
  // carry no position, so this is the only place where the connections object learns where the
  // user pointed.
  KnooppuntConnecties().Wijs(event->pos().x(), event->pos().y());
  QWidget::mousePressEvent(event);
}

// One flag shows or hides all the entries together. The ticks are indexed by tag, so Aangevinkt
// must be valid up to index 9; it is not consulted when the menu is hidden.
void TConnectiesTekening::PopupMenu1Popup() {
  const TKnooppuntConnecties::TMenu m = KnooppuntConnecties().Menu(logica_.LaagspanningIngevoerd());
  for (QAction* a : menu_->actions()) {
    a->setVisible(m.Zichtbaar);
    a->setChecked(m.Zichtbaar && m.Aangevinkt[static_cast<size_t>(a->data().toInt())]);
  }
}

// The ticks are refreshed before each opening. When the entries are hidden the menu is not opened
// at all, since it would be empty.
void TConnectiesTekening::contextMenuEvent(QContextMenuEvent* event) {
  PopupMenu1Popup();
  if (KnooppuntConnecties().Menu(logica_.LaagspanningIngevoerd()).Zichtbaar) menu_->exec(event->globalPos());
}

}  // namespace wexa
