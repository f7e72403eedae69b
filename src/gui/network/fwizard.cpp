#include "gui/network/fwizard.h"

#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "platform/ui.h"

namespace wexa {

namespace {

QString Letter(int32_t d) { return QString(QChar('A' + d - 1)); }

TDoubleEdit* LengteVeld(QWidget* ouder) {
  auto* e = new TDoubleEdit(ouder);
  e->SetMin(0);
  e->SetMax(1000000);
  e->setMaxLength(10);
  e->SetSpeakingName(QT("Lengte"));
  e->WriteValue(0);
  e->setMaximumWidth(70);
  return e;
}

TLongIntEdit* GetalVeld(QWidget* ouder, int32_t max, int32_t waarde, const char* naam) {
  auto* e = new TLongIntEdit(ouder);
  e->SetMin(0);
  e->SetMax(max);
  e->SetSpeakingName(QT(naam));
  e->WriteValue(waarde);
  e->setMaximumWidth(55);
  return e;
}

// Preferred types first, then the others, each in library order; an empty item first.
template <class T>
void VulTypen(QComboBox* lijst, const std::vector<T*>& typen, bool leeg, auto past) {
  lijst->clear();
  if (leeg) lijst->addItem(QString(), QVariant::fromValue<void*>(nullptr));
  for (bool voorkeur : {true, false})
    for (T* t : typen)
      if (t->Voorkeur == voorkeur && past(*t)) lijst->addItem(QS(t->Naam), QVariant::fromValue<void*>(t));
}

template <class T>
const T* Gekozen(const QComboBox* lijst) {
  return static_cast<const T*>(lijst->currentData().value<void*>());
}

void Kies(QComboBox* lijst, const void* type) {
  int i = -1;
  for (int k = 0; type && k < lijst->count(); ++k)
    if (lijst->itemData(k).value<void*>() == type) i = k;
  lijst->setCurrentIndex(i);
}

QComboBox* Lijst(QWidget* ouder, int breedte) {
  auto* c = new QComboBox(ouder);
  c->setMaxVisibleItems(20);
  c->setMinimumWidth(breedte);
  return c;
}

}  // namespace

TWizardOverzicht::TWizardOverzicht(QWidget* parent) : QWidget(parent) { setFixedSize(440, 430); }

void TWizardOverzicht::ZetTakken(bool takken) {
  takken_ = takken;
  update();
}

void TWizardOverzicht::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  TQtCanvas canvas(p);
  canvas.SetFontName(font().family().toStdString());
  DrawWizardOverview(canvas, width(), height(), takken_);
}

TWizardForm& TWizardForm::Instance() {
  static TWizardForm* form = new TWizardForm();
  return *form;
}

TWizardForm::TWizardForm(QWidget* parent) : QDialog(parent) {
  setObjectName("WizardForm");
  setWindowTitle(QT("Nieuw-netwerk-wizard"));
  auto* lay = new QVBoxLayout(this);
  Paginas = new QStackedWidget(this);
  lay->addWidget(Paginas, 1);

  // The general page: the inputs, and beside them the overview of what is built.
  auto* algemeen = new QWidget(this);
  auto* ah = new QHBoxLayout(algemeen);
  auto* al = new QVBoxLayout();
  ah->addLayout(al, 1);
  Overzicht = new TWizardOverzicht(algemeen);
  ah->addWidget(Overzicht, 0, Qt::AlignTop);
  auto* soort = new QGroupBox(QT("Soort netwerk"), algemeen);
  auto* sl = new QHBoxLayout(soort);
  Belasting = new QRadioButton(QT("Belasting"), soort);
  Verlichting = new QRadioButton(QT("Openbare verlichting"), soort);
  Belasting->setChecked(true);
  sl->addWidget(Belasting);
  sl->addWidget(Verlichting);
  al->addWidget(soort);
  // A row of a group: its label, the field and the unit behind it.
  auto rij = [](QGridLayout* g, int r, const QString& label, QWidget* veld, const QString& eenheid) {
    auto* l = new QLabel(label, veld->parentWidget());
    l->setBuddy(veld);
    g->addWidget(l, r, 0);
    g->addWidget(veld, r, 1);
    if (!eenheid.isEmpty()) g->addWidget(new QLabel(eenheid, veld->parentWidget()), r, 2);
  };
  auto* ms = new QGroupBox(QT("Middenspanning"), algemeen);
  auto* mg = new QGridLayout(ms);
  UnomMS = new TDoubleEdit(ms);
  UnomMS->SetMin(1000);
  UnomMS->SetMax(100000);
  UnomMS->SetSpeakingName("Unom,MS");
  UnomMS->setText("10000");
  rij(mg, 0, "Unom,ff", UnomMS, "V");
  auto* nv = new QGroupBox(QT("Netvoeding"), ms);
  auto* ng = new QGridLayout(nv);
  Sk2nom = new TDoubleEdit(nv);
  Sk2nom->SetMin(0);
  Sk2nom->SetMax(100000000);
  Sk2nom->SetSpeakingName("Sk\"nom");
  Sk2nom->setText("0");
  rij(ng, 0, "Sk\"nom", Sk2nom, "MVA");
  mg->addWidget(nv, 1, 0, 1, 3);
  al->addWidget(ms);
  auto* tr = new QGroupBox(QT("Transformator"), algemeen);
  auto* tg = new QGridLayout(tr);
  Trafotype = Lijst(tr, 260);
  Trafotype->setMaxVisibleItems(16);
  rij(tg, 0, QT("Type"), Trafotype, QString());
  Trapstand = Lijst(tr, 160);
  rij(tg, 1, QT("Trapstand"), Trapstand, QString());
  al->addWidget(tr);
  auto* ls = new QGroupBox(QT("Laagspanning"), algemeen);
  auto* lg = new QGridLayout(ls);
  UnomLS = new QSpinBox(ls);
  UnomLS->setRange(220, 240);
  UnomLS->setValue(230);
  rij(lg, 0, "Unom,fn", UnomLS, "V");
  KnooppuntConfiguratie = Lijst(ls, 160);
  rij(lg, 1, QT("Knooppuntconfiguratie"), KnooppuntConfiguratie, QString());
  AantalRichtingen = new QSpinBox(ls);
  AantalRichtingen->setRange(0, WizardRichtingen);
  rij(lg, 2, QT("Aantal richtingen"), AantalRichtingen, QString());
  al->addWidget(ls);
  al->addStretch(1);
  Paginas->addWidget(algemeen);

  // The two direction pages on one grid.
  auto maakPagina = [&](bool belasting, QLabel*& kop) {
    auto* p = new QWidget(this);
    auto* g = new QGridLayout(p);
    kop = new QLabel(p);
    QFont f = kop->font();
    f.setBold(true);
    kop->setFont(f);
    g->addWidget(kop, 0, 0, 1, 7);
    const QStringList koppen{QT("Kabel") + "\n" + QT("Naam"), QT("Lengte") + "\nm", QT("Type"),
                             (belasting ? QT("Zeduvu-Zedezuzu-belasting") : QT("Openbare verlichting")) + "\n" +
                                 QT("Afstand") + " %",
                             QT("Aantal"), QT("Type"), QT("Fase(n)")};
    for (int k = 0; k < koppen.size(); ++k) g->addWidget(new QLabel(koppen[k], p), 1, k);
    for (int i = 0; i < WizardPosities; ++i) {
      const int r = 2 + 2 * i;
      if (belasting) {
        TBelastingRij& b = BelastingRijen[i];
        b.Naam = new QLabel(p);
        b.SubNaam = new QLabel(p);
        b.Lengte = LengteVeld(p);
        b.SubLengte = LengteVeld(p);
        b.Kabeltype = Lijst(p, 200);
        b.SubKabeltype = Lijst(p, 200);
        b.Afstand = GetalVeld(p, 100, 50, "Afstand");
        b.SubAfstand = GetalVeld(p, 100, 50, "Afstand");
        b.Aantal = GetalVeld(p, 1000, 0, "Aantal");
        b.SubAantal = GetalVeld(p, 1000, 0, "Aantal");
        b.Type = Lijst(p, 170);
        b.SubType = Lijst(p, 170);
        b.Fasen = Lijst(p, 80);
        b.SubFasen = Lijst(p, 80);
        for (QComboBox* c : {b.Fasen, b.SubFasen}) c->addItems({"L1/L2/L3", "L1", "L2", "L3", QT("driefasen")});
        QWidget* rij1[] = {b.Naam, b.Lengte, b.Kabeltype, b.Afstand, b.Aantal, b.Type, b.Fasen};
        QWidget* rij2[] = {b.SubNaam, b.SubLengte, b.SubKabeltype, b.SubAfstand, b.SubAantal, b.SubType, b.SubFasen};
        for (int k = 0; k < 7; ++k) {
          g->addWidget(rij1[k], r, k);
          g->addWidget(rij2[k], r + 1, k);
        }
        // A length or count typed where no type is chosen takes the options' default type.
        auto standaard = [](QComboBox* lijst, const std::string& naam) {
          if (!lijst->currentText().isEmpty() || naam.empty()) return;
          const int k = lijst->findText(QS(naam));
          if (k >= 0) lijst->setCurrentIndex(k);
        };
        for (auto [veld, lijst] : {std::pair{b.Lengte, b.Kabeltype}, std::pair{b.SubLengte, b.SubKabeltype}})
          connect(veld, &QLineEdit::textEdited, this, [lijst = lijst, standaard] {
            if (ProgramOptions) standaard(lijst, ProgramOptions->Wizard_Kabeltype);
          });
        for (auto [veld, lijst] : {std::pair{b.Aantal, b.Type}, std::pair{b.SubAantal, b.SubType}})
          connect(veld, &QLineEdit::textEdited, this, [lijst = lijst, standaard] {
            if (ProgramOptions) standaard(lijst, ProgramOptions->Wizard_Belastingtype);
          });
      } else {
        TOVRij& o = OVRijen[i];
        o.Naam = new QLabel(p);
        o.Lengte = LengteVeld(p);
        o.Kabeltype = Lijst(p, 200);
        o.Afstand1 = GetalVeld(p, 100, 50, "Afstand");
        o.Afstand2 = GetalVeld(p, 100, 50, "Afstand");
        o.Aantal1 = GetalVeld(p, 1000, 0, "Aantal");
        o.Aantal2 = GetalVeld(p, 1000, 0, "Aantal");
        o.Type1 = Lijst(p, 170);
        o.Type2 = Lijst(p, 170);
        o.Fasen1 = Lijst(p, 100);
        o.Fasen2 = Lijst(p, 100);
        QWidget* rij1[] = {o.Naam, o.Lengte, o.Kabeltype, o.Afstand1, o.Aantal1, o.Type1, o.Fasen1};
        for (int k = 0; k < 7; ++k) g->addWidget(rij1[k], r, k);
        g->addWidget(o.Afstand2, r + 1, 3);
        g->addWidget(o.Aantal2, r + 1, 4);
        g->addWidget(o.Type2, r + 1, 5);
        g->addWidget(o.Fasen2, r + 1, 6);
        connect(o.Type1, &QComboBox::activated, this, [this, &o] { LampFasen(o.Type1, o.Fasen1); });
        connect(o.Type2, &QComboBox::activated, this, [this, &o] { LampFasen(o.Type2, o.Fasen2); });
      }
    }
    g->setRowStretch(2 + 2 * WizardPosities, 1);
    Paginas->addWidget(p);
  };
  maakPagina(true, RichtingLabel);
  maakPagina(false, RichtingLabel2);

  auto* knoppen = new QHBoxLayout();
  Overslaan = new QPushButton(QT("Overslaan"), this);
  ResetKnop = new QPushButton(QT("Reset"), this);
  VorigeKnop = new QPushButton(QT("<  Vorige"), this);
  VolgendeKnop = new QPushButton(QT("Volgende  >"), this);
  VoltooienKnop = new QPushButton(QT("Voltooien"), this);
  VolgendeKnop->setDefault(true);
  for (QPushButton* k : {Overslaan, ResetKnop, VorigeKnop, VolgendeKnop, VoltooienKnop}) knoppen->addWidget(k);
  lay->addLayout(knoppen);
  connect(Overslaan, &QPushButton::clicked, this, &QDialog::reject);
  connect(ResetKnop, &QPushButton::clicked, this, [this] { Reset(); });
  connect(VorigeKnop, &QPushButton::clicked, this, [this] { Vorige(); });
  connect(VolgendeKnop, &QPushButton::clicked, this, [this] { Volgende(); });
  connect(VoltooienKnop, &QPushButton::clicked, this, [this] { Voltooien(); });
  connect(Trafotype, &QComboBox::currentIndexChanged, this, [this] { TrafotypeGekozen(); });
  connect(AantalRichtingen, &QSpinBox::valueChanged, this, [this] { WerkPaginasBij(); });
  connect(Belasting, &QRadioButton::toggled, this, [this](bool belasting) {
    // The branch positions of the overview exist only in the load kind.
    Overzicht->ZetTakken(belasting);
    WerkPaginasBij();
  });
  Reset();
}

void TWizardForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  actueleRichting_ = 0;
  WerkPaginasBij();
}

void TWizardForm::Reset() {
  TWizardGegevens& g = WizardGegevens();
  const TOptions* o = ProgramOptions;
  UnomMS->WriteValue(o ? o->Wizard_UnomMS : 10000);
  Sk2nom->WriteValue(o ? o->Wizard_Sk2nom : 0);
  VulTypen(Trafotype, TransformerTypes, false,
           [](const TTrafotype& t) { return t.Unom1 > 1 && t.Unom1 < 30 && t.Unom2 < 1; });
  Trapstand->clear();
  if (o && !o->Wizard_Trafotype.empty()) {
    const int i = Trafotype->findText(QS(o->Wizard_Trafotype));
    if (i >= 0) {
      Trafotype->setCurrentIndex(i);
      TrafotypeGekozen();
      const int k = Trapstand->findData(o->Wizard_Trapstand);
      if (k >= 0) Trapstand->setCurrentIndex(k);
    }
  } else {
    Trafotype->setCurrentIndex(-1);
  }
  UnomLS->setValue(static_cast<int>(std::nearbyint(o ? o->Wizard_UnomLS : 230)));
  KnooppuntConfiguratie->clear();
  for (int k = 1; k <= 5; ++k) {
    const std::string naam = o ? o->Wexa_DefaultKnooppuntSetNaam[k] : std::string();
    KnooppuntConfiguratie->addItem(naam.empty() ? QT("Configuratie") + " " + QString::number(k) : QS(naam));
  }
  KnooppuntConfiguratie->setCurrentIndex(o ? o->Wizard_KnooppuntConfiguratie - 1 : -1);
  auto kabelPast = [](const TKabeltype& t) { return t.Unom >= 0.2 && t.Unom <= 1.0; };
  for (int i = 0; i < WizardPosities; ++i) {
    TBelastingRij& b = BelastingRijen[i];
    for (QComboBox* c : {b.Kabeltype, b.SubKabeltype}) VulTypen(c, CableTypes, true, kabelPast);
    for (QComboBox* c : {b.Type, b.SubType}) VulTypen(c, LoadTypes, true, [](const TBelastingType&) { return true; });
    TOVRij& v = OVRijen[i];
    VulTypen(v.Kabeltype, CableTypes, true, kabelPast);
    for (QComboBox* c : {v.Type1, v.Type2})
      VulTypen(c, PublicLightingTypes, true, [](const TOVType& t) { return t.Unom >= 0.2 && t.Unom <= 0.5; });
  }
  ResetWizardTables(g);
  AantalRichtingen->setValue(0);
  actueleRichting_ = 0;
  WerkPaginasBij();
}

void TWizardForm::TrafotypeGekozen() {
  const auto* t = Gekozen<TTrafotype>(Trafotype);
  if (!t) return;
  int32_t tap = Trapstand->currentIndex() >= 0 ? Trapstand->currentData().toInt() : t->Tapnom;
  if (tap < std::min(t->Tapmin, t->Tapmax) || tap > std::max(t->Tapmin, t->Tapmax)) tap = t->Tapnom;
  Trapstand->clear();
  for (const TTrapstandItem& item : TapPositions(*t)) Trapstand->addItem(QS(item.Tekst), item.Trapstand);
  Trapstand->setCurrentIndex(Trapstand->findData(tap));
}

void TWizardForm::LeesAlgemeen() {
  TWizardGegevens& g = WizardGegevens();
  g.Soort = Belasting->isChecked() ? 0 : 1;
  g.UnomMS = UnomMS->ReadValue();
  g.Sk2nom = Sk2nom->ReadValue();
  g.Trafotype = Gekozen<TTrafotype>(Trafotype);
  g.TrapstandGekozen = Trapstand->currentIndex() >= 0;
  g.Trapstand = g.TrapstandGekozen ? Trapstand->currentData().toInt() : 0;
  g.UnomLS = UnomLS->value();
  g.KnooppuntConfiguratie = KnooppuntConfiguratie->currentIndex();
  g.AantalRichtingen = AantalRichtingen->value();
}

void TWizardForm::LampFasen(QComboBox* type, QComboBox* fasen) {
  const auto* t = Gekozen<TOVType>(type);
  const bool driefasen = t && t->Unom >= 0.3;
  const QStringList items = driefasen ? QStringList{"L1-L2-L3", "L1-L2", "L1-L3", "L2-L3"}
                                      : QStringList{"L1/L2/L3-N", "L1-N", "L2-N", "L3-N", "h1-N", "h2-N", "h3-N", "h4-N"};
  if (fasen->count() == items.size()) return;
  fasen->clear();
  fasen->addItems(items);
  fasen->setCurrentIndex(0);
}

void TWizardForm::ToonRichting(int32_t d) {
  const TWizardGegevens& g = WizardGegevens();
  const QString L = Letter(d);
  for (int i = 0; i < WizardPosities; ++i) {
    const QString naam = i == 0 ? "LS-" + L + "1" : L + QString::number(i) + "-" + L + QString::number(i + 1);
    if (g.Soort == 0) {
      const TWizardBelastingPositie& e = g.Belastingen[d - 1][i];
      TBelastingRij& b = BelastingRijen[i];
      b.Naam->setText(naam);
      b.SubNaam->setText(L + QString::number(i + 1) + "-" + L + QString::number(i + 1) + "a");
      b.Lengte->WriteValue(e.Lengte);
      b.SubLengte->WriteValue(e.SubLengte);
      Kies(b.Kabeltype, e.Kabeltype);
      Kies(b.SubKabeltype, e.SubKabeltype);
      b.Afstand->WriteValue(e.Afstand);
      b.SubAfstand->WriteValue(e.SubAfstand);
      b.Aantal->WriteValue(e.Aantal);
      b.SubAantal->WriteValue(e.SubAantal);
      Kies(b.Type, e.Belastingtype);
      Kies(b.SubType, e.SubBelastingtype);
      b.Fasen->setCurrentIndex(e.Fasen);
      b.SubFasen->setCurrentIndex(e.SubFasen);
    } else {
      const TWizardOVPositie& e = g.OV[d - 1][i];
      TOVRij& o = OVRijen[i];
      o.Naam->setText(naam);
      o.Lengte->WriteValue(e.Lengte);
      Kies(o.Kabeltype, e.Kabeltype);
      o.Afstand1->WriteValue(e.Afstand1);
      o.Aantal1->WriteValue(e.Aantal1);
      o.Afstand2->WriteValue(e.Afstand2);
      o.Aantal2->WriteValue(e.Aantal2);
      Kies(o.Type1, e.OVType1);
      LampFasen(o.Type1, o.Fasen1);
      o.Fasen1->setCurrentIndex(e.Fasen1);
      Kies(o.Type2, e.OVType2);
      LampFasen(o.Type2, o.Fasen2);
      o.Fasen2->setCurrentIndex(e.Fasen2);
    }
  }
}

void TWizardForm::BewaarRichting(int32_t d) {
  TWizardGegevens& g = WizardGegevens();
  for (int i = 0; i < WizardPosities; ++i) {
    if (g.Soort == 0) {
      TWizardBelastingPositie& e = g.Belastingen[d - 1][i];
      TBelastingRij& b = BelastingRijen[i];
      e.Lengte = b.Lengte->ReadValue();
      e.SubLengte = b.SubLengte->ReadValue();
      e.Kabeltype = Gekozen<TKabeltype>(b.Kabeltype);
      e.SubKabeltype = Gekozen<TKabeltype>(b.SubKabeltype);
      e.Afstand = b.Afstand->ReadValue();
      e.SubAfstand = b.SubAfstand->ReadValue();
      e.Aantal = b.Aantal->ReadValue();
      e.SubAantal = b.SubAantal->ReadValue();
      e.Belastingtype = Gekozen<TBelastingType>(b.Type);
      e.SubBelastingtype = Gekozen<TBelastingType>(b.SubType);
      e.Fasen = b.Fasen->currentIndex();
      e.SubFasen = b.SubFasen->currentIndex();
    } else {
      TWizardOVPositie& e = g.OV[d - 1][i];
      TOVRij& o = OVRijen[i];
      e.Lengte = o.Lengte->ReadValue();
      e.Kabeltype = Gekozen<TKabeltype>(o.Kabeltype);
      e.Afstand1 = o.Afstand1->ReadValue();
      e.Aantal1 = o.Aantal1->ReadValue();
      e.Afstand2 = o.Afstand2->ReadValue();
      e.Aantal2 = o.Aantal2->ReadValue();
      e.OVType1 = Gekozen<TOVType>(o.Type1);
      e.OVType2 = Gekozen<TOVType>(o.Type2);
      e.Fasen1 = std::max(0, o.Fasen1->currentIndex());
      e.Fasen2 = std::max(0, o.Fasen2->currentIndex());
    }
  }
}

bool TWizardForm::TestRichting(int32_t d) {
  std::string melding;
  if (CheckDirection(WizardGegevens(), d, melding)) return true;
  UI().MessageDlg(melding, TMsgDlgType::mtError, mbOK);
  return false;
}

void TWizardForm::WerkPaginasBij() {
  WizardGegevens().Soort = Belasting->isChecked() ? 0 : 1;
  Paginas->setCurrentIndex(actueleRichting_ == 0 ? 0 : Belasting->isChecked() ? 1 : 2);
  const QString kop = QT("Richting") + " " + (actueleRichting_ > 0 ? Letter(actueleRichting_) : QString());
  RichtingLabel->setText(kop);
  RichtingLabel2->setText(kop);
  VorigeKnop->setEnabled(actueleRichting_ > 0);
  VolgendeKnop->setEnabled(actueleRichting_ < AantalRichtingen->value());
  AantalRichtingen->setEnabled(actueleRichting_ == 0);
}

void TWizardForm::Volgende() {
  if (actueleRichting_ == 0) {
    LeesAlgemeen();
    if (!CheckGeneral(WizardGegevens(), UI())) return;
    actueleRichting_ = 1;
    ToonRichting(1);
  } else {
    BewaarRichting(actueleRichting_);
    if (!TestRichting(actueleRichting_)) return;
    if (actueleRichting_ < AantalRichtingen->value()) ToonRichting(++actueleRichting_);
  }
  WerkPaginasBij();
}

void TWizardForm::Vorige() {
  if (actueleRichting_ == 0) return;
  BewaarRichting(actueleRichting_);
  if (!TestRichting(actueleRichting_)) return;
  if (--actueleRichting_ > 0) ToonRichting(actueleRichting_);
  WerkPaginasBij();
}

bool TWizardForm::Voltooien() {
  if (actueleRichting_ > 0) {
    BewaarRichting(actueleRichting_);
    if (!TestRichting(actueleRichting_)) return false;
  }
  LeesAlgemeen();
  if (!CheckGeneral(WizardGegevens(), UI())) return false;
  // Directions stored earlier but left after a failed test are tested here too.
  std::string melding;
  if (!CheckAllDirections(WizardGegevens(), melding)) {
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbOK);
    return false;
  }
  if (AantalRichtingen->value() == 0 &&
      UI().MessageDlg(Vertaal("Het aantal richtingen is nul.") + "\r\n" + Vertaal("Wilt u doorgaan?"),
                      TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return false;
  accept();
  return true;
}

}  // namespace wexa
