#include "gui/tools/ffaseverschuiving.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <filesystem>

#include "gui/qtekst.h"
#include "gui/tools/rekenhulpen.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// The bars, terminals and connections of one transformer; a click on a bar connects a terminal,
// one on a letter chooses the bar's colour.
class TFaseDiagram : public QWidget {
 public:
  TFaseDiagram(TFaseVerschuivingForm* form, int k, std::array<TFaseTrafo, 2>& a)
      : QWidget(form), form_(form), k_(k), a_(a) {
    setFixedSize(212, 392);
  }

 protected:
  static constexpr int kHSBar[3] = {40, 72, 104};
  static constexpr int kLSBar[3] = {304, 336, 368};
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const auto& kleur = form_->Kleuren[k_];
    const char* letters[3] = {"R", "S", "T"};
    for (int f = 0; f < 3; ++f) {
      p.fillRect(16, kHSBar[f], 193, 17, kleur[f]);
      p.fillRect(16, kLSBar[f], 193, 17, kleur[3 + f]);
      p.drawText(2, kHSBar[f] + 13, letters[f]);
      p.drawText(2, kLSBar[f] + 13, letters[f]);
    }
    const TFaseTrafo& t = a_[k_];
    const char* klemmen[3] = {"W", "V", "U"};
    for (int x = 0; x < 3; ++x) {
      const int lx = 46 + 64 * x;
      auto lijn = [&](uint8_t fase, bool hs) {
        const QColor c = fase ? kleur[(hs ? 0 : 3) + fase - 1] : Qt::white;
        int y0, h;
        if (hs) {
          y0 = fase ? kHSBar[fase - 1] + 8 : 136;
          h = fase ? 176 - y0 : 41;
        } else {
          y0 = 249;
          h = fase ? kLSBar[fase - 1] + 8 - 249 : 41;
        }
        p.fillRect(lx - 2, y0, 5, h, c);
        const QRect box(16 + 64 * x, hs ? 176 : 232, 65, 17);
        if (fase) p.fillRect(box, c);
        p.setPen(Qt::black);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.drawText(box, Qt::AlignCenter, QString(hs ? "1" : "2") + klemmen[x]);
      };
      lijn(t.HS[x], true);
      lijn(t.LS[x], false);
    }
    p.setPen(Qt::black);
    p.drawRect(16, 193, 192, 38);
    p.drawText(QRect(16, 193, 192, 38), Qt::AlignCenter, QT("Klokgetal schakeling"));
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint pos = e->position().toPoint();
    for (int f = 0; f < 3; ++f)
      for (bool hs : {true, false}) {
        const int y = hs ? kHSBar[f] : kLSBar[f];
        if (pos.y() < y || pos.y() >= y + 17) continue;
        if (pos.x() < 16) {
          QColor& c = form_->Kleuren[k_][(hs ? 0 : 3) + f];
          const QColor nieuw = QColorDialog::getColor(c, this);
          if (nieuw.isValid()) c = nieuw;
          form_->UpdateDiagram();
        } else {
          form_->Verbind(k_, hs, pos.x() - 16, static_cast<uint8_t>(f + 1));
        }
        return;
      }
  }

 private:
  TFaseVerschuivingForm* form_;
  int k_;
  std::array<TFaseTrafo, 2>& a_;
};

QString Klok(int32_t v) { return v < 0 ? QString() : QString::number(ClockText(v)); }
QString Volgorde(int32_t v) { return v < 0 ? QString() : v == 0 ? QT("linksom") : QT("rechtsom"); }

}  // namespace

TFaseVerschuivingForm::TFaseVerschuivingForm(QWidget* parent) : QDialog(parent) {
  setObjectName("FaseVerschuivingForm");
  auto* lay = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  lay->setMenuBar(menu);
  QMenu* bestand = menu->addMenu(QT("&Bestand"));
  bestand->addAction(QT("&Openen..."), QKeySequence::Open, this, [this] {
    if (!MagSluiten()) return;
    const QString pad = QFileDialog::getOpenFileName(this, "Open fasekleuren en -volgordebestand", QString(),
                                                     "Tekstbestanden (*.txt)");
    if (!pad.isEmpty()) Openen(pad.toStdString());
  });
  bestand->addAction(QT("&Sluiten"), this, [this] { Sluiten(); });
  bestand->addSeparator();
  bestand->addAction(QT("O&pslaan"), QKeySequence::Save, this, [this] { Opslaan(); });
  bestand->addAction(QT("Ops&laan als..."), this, [this] { OpslaanAls(""); });
  bestand->addSeparator();
  bestand->addAction(QT("Afdrukken..."), this, [this] {
    QPrinter printer;
    QPrintDialog d(&printer, this);
    if (d.exec() != QDialog::Accepted) return;
    QPainter p;
    if (!p.begin(&printer)) return;
    const QPalette was = palette();
    QPalette wit = was;
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);
    render(&p);
    setPalette(was);
    p.end();
  });
  bestand->addSeparator();
  bestand->addAction(QT("&Afsluiten"), this, [this] { close(); });

  Gekoppeld = new QCheckBox(QT("Gekoppeld"), this);
  Gekoppeld->setChecked(true);
  lay->addWidget(Gekoppeld, 0, Qt::AlignHCenter);
  auto* trafos = new QHBoxLayout();
  for (int k = 0; k < 2; ++k) {
    TKant& s = Kant[k];
    Kleuren[k] = {QColor(Qt::red), QColor(Qt::yellow), QColor(Qt::blue), QColor(Qt::red), QColor(Qt::yellow),
                  QColor(Qt::blue)};
    auto* g = new QGroupBox(QT("Transformator") + " " + QString::number(k + 1), this);
    auto* gl = new QGridLayout(g);
    s.Naam = new QLineEdit(g);
    s.HSUnom = new QLineEdit(g);
    s.LSUnom = new QLineEdit(g);
    s.Toelichting = new QPlainTextEdit(g);
    s.Toelichting->setMaximumHeight(60);
    s.HSRoodKlok = new QSpinBox(g);
    s.HSRoodKlok->setRange(0, 12);
    s.TrafoKlok = new QSpinBox(g);
    s.TrafoKlok->setRange(0, 12);
    s.HSVolgorde = new QButtonGroup(g);
    auto* hsv = new QGroupBox(QT("Volgorde R-S-T"), g);
    auto* hl = new QHBoxLayout(hsv);
    for (int i = 0; i < 2; ++i) {
      auto* r = new QRadioButton(i == 0 ? QT("linksom") : QT("rechtsom"), hsv);
      s.HSVolgorde->addButton(r, i);
      hl->addWidget(r);
    }
    s.HSVolgorde->button(1)->setChecked(true);
    s.Diagram = new TFaseDiagram(this, k, aansluitingen_);
    auto* uit = new QFormLayout();
    uit->addRow(QT("Naam"), s.Naam);
    uit->addRow("Unom HS [kV]", s.HSUnom);
    uit->addRow(QT("Klokgetal") + " R", s.HSRoodKlok);
    for (int f = 0; f < 3; ++f) {
      s.HSKlok[f] = new QLabel(g);
      s.LSKlok[f] = new QLabel(g);
    }
    s.HSKlok[0]->hide();  // phase R's clock is the spin edit itself
    uit->addRow(QT("Klokgetal") + " S", s.HSKlok[1]);
    uit->addRow(QT("Klokgetal") + " T", s.HSKlok[2]);
    uit->addRow(hsv);
    uit->addRow(QT("Klokgetal schakeling"), s.TrafoKlok);
    s.KlemVolgorde = new QLabel(g);
    uit->addRow(QT("Volgorde U-V-W"), s.KlemVolgorde);
    for (int f = 0; f < 3; ++f) uit->addRow(QT("Klokgetal") + " LS " + QString("RST")[f], s.LSKlok[f]);
    s.LSVolgorde = new QLabel(g);
    uit->addRow(QT("Volgorde R-S-T") + " LS", s.LSVolgorde);
    uit->addRow("Unom LS [kV]", s.LSUnom);
    uit->addRow(QT("Toelichting"), s.Toelichting);
    // A double click hides a field with its label for good: it is then neither printed nor saved.
    for (QWidget* veld : std::initializer_list<QWidget*>{s.Naam, s.HSUnom, s.LSUnom, s.Toelichting}) {
      QWidget* ontvanger = veld == s.Toelichting ? s.Toelichting->viewport() : veld;
      ontvanger->installEventFilter(this);
      verbergbaar_.push_back({ontvanger, veld, uit->labelForField(veld)});
    }
    gl->addWidget(s.Diagram, 0, 0);
    gl->addLayout(uit, 0, 1);
    trafos->addWidget(g);
    connect(s.HSRoodKlok, &QSpinBox::valueChanged, this, [this] { UpdateDiagram(); });
    connect(s.TrafoKlok, &QSpinBox::valueChanged, this, [this] { UpdateDiagram(); });
    connect(s.HSVolgorde, &QButtonGroup::idClicked, this, [this] { UpdateDiagram(); });
    for (QLineEdit* e : {s.Naam, s.HSUnom, s.LSUnom})
      connect(e, &QLineEdit::textEdited, this, [this] { Modified = true; });
    connect(s.Toelichting, &QPlainTextEdit::textChanged, this, [this] {
      if (!zetten_) Modified = true;
    });
  }
  lay->addLayout(trafos);
  connect(Gekoppeld, &QCheckBox::toggled, this, [this] { UpdateDiagram(); });
  UpdateDiagram();
  Modified = false;
  ZetCaption();
}

bool TFaseVerschuivingForm::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick)
    for (const TVerbergbaar& v : verbergbaar_)
      if (v.Ontvanger == object) {
        VerbergVeld(v.Veld);
        return true;
      }
  return QDialog::eventFilter(object, event);
}

void TFaseVerschuivingForm::VerbergVeld(QWidget* veld) {
  for (const TVerbergbaar& v : verbergbaar_)
    if (v.Veld == veld) {
      veld->hide();
      if (v.Label) v.Label->hide();
    }
}

void TFaseVerschuivingForm::ZetCaption() {
  setWindowTitle(QT("Fasekleuren en -volgorde") + " " + QS(std::filesystem::path(fileNaam_).filename().string()));
}

TFaseVolgorde TFaseVerschuivingForm::Gegevens() const {
  TFaseVolgorde v;
  v.Gekoppeld = Gekoppeld->isChecked();
  for (int k = 0; k < 2; ++k) {
    const TKant& s = Kant[k];
    TFaseTrafo& t = v.Trafo[k];
    t = aansluitingen_[k];
    // A hidden field is written empty.
    t.Naam = s.Naam->isHidden() ? "" : s.Naam->text().toStdString();
    t.HSUnom = s.HSUnom->isHidden() ? "" : s.HSUnom->text().toStdString();
    t.LSUnom = s.LSUnom->isHidden() ? "" : s.LSUnom->text().toStdString();
    t.Toelichting = s.Toelichting->isHidden() ? "" : s.Toelichting->toPlainText().replace("\n", "\r\n").toStdString();
    t.HSRoodKlok = s.HSRoodKlok->value();
    t.HSVolgorde = std::max(0, s.HSVolgorde->checkedId());
    t.TrafoKlok = s.TrafoKlok->value();
  }
  return v;
}

void TFaseVerschuivingForm::Zet(const TFaseVolgorde& v) {
  zetten_ = true;
  Gekoppeld->setChecked(v.Gekoppeld);
  for (int k = 0; k < 2; ++k) {
    TKant& s = Kant[k];
    const TFaseTrafo& t = v.Trafo[k];
    aansluitingen_[k].HS = t.HS;
    aansluitingen_[k].LS = t.LS;
    s.Naam->setText(QS(t.Naam));
    s.HSUnom->setText(QS(t.HSUnom));
    s.LSUnom->setText(QS(t.LSUnom));
    s.Toelichting->setPlainText(QS(t.Toelichting).replace("\r\n", "\n"));
    s.HSRoodKlok->setValue(t.HSRoodKlok);
    s.HSVolgorde->button(t.HSVolgorde == 0 ? 0 : 1)->setChecked(true);
    s.TrafoKlok->setValue(t.TrafoKlok);
  }
  zetten_ = false;
  UpdateDiagram();
  Modified = false;
}

void TFaseVerschuivingForm::UpdateDiagram() {
  TFaseVolgorde v = Gegevens();
  // Coupled, the second transformer's high-voltage side holds for both: its bars run through.
  if (v.Gekoppeld) {
    PasKoppelingToe(v);
    const QSignalBlocker a(Kant[0].HSRoodKlok);
    Kant[0].HSRoodKlok->setValue(v.Trafo[0].HSRoodKlok);
    Kant[0].HSVolgorde->button(v.Trafo[0].HSVolgorde)->setChecked(true);
    for (int f = 0; f < 3; ++f) Kleuren[1][f] = Kleuren[0][f];
  }
  Kant[0].HSRoodKlok->setEnabled(!v.Gekoppeld);
  for (QAbstractButton* b : Kant[0].HSVolgorde->buttons()) b->setEnabled(!v.Gekoppeld);
  for (int k = 0; k < 2; ++k) {
    const TFaseUitkomst u = BerekenFasen(v.Trafo[k]);
    TKant& s = Kant[k];
    for (int f = 0; f < 3; ++f) {
      s.HSKlok[f]->setText(Klok(u.HSKlok[f]));
      s.LSKlok[f]->setText(Klok(u.LSKlok[f]));
    }
    s.KlemVolgorde->setText(Volgorde(u.KlemVolgorde));
    s.LSVolgorde->setText(Volgorde(u.LSVolgorde));
    s.Diagram->update();
  }
  if (!zetten_) Modified = true;
}

void TFaseVerschuivingForm::Verbind(int k, bool hs, int32_t x, uint8_t fase) {
  wexa::Verbind(hs ? aansluitingen_.at(k).HS : aansluitingen_.at(k).LS, x, fase);
  UpdateDiagram();
}

bool TFaseVerschuivingForm::Openen(const std::string& pad) {
  TFaseVolgorde v;
  std::string melding;
  if (!ReadConfigFile(pad, v, melding)) {
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
    return false;
  }
  Zet(v);
  fileNaam_ = pad;
  ZetCaption();
  return true;
}

bool TFaseVerschuivingForm::Opslaan() { return OpslaanAls(fileNaam_); }

bool TFaseVerschuivingForm::OpslaanAls(const std::string& gekozen) {
  const std::string pad = KiesOpslagPad(this, gekozen, fileNaam_, "Opslaan fasekleuren en -volgordebestand",
                                        "PhaseOrder",
                                        "Het bestand is geen fasekleuren en -volgordebestand. Toch opslaan?");
  if (pad.empty()) return false;
  std::string melding;
  if (!WriteConfigFile(pad, Gegevens(), melding)) {
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbOK);
    return false;
  }
  fileNaam_ = pad;
  Modified = false;
  ZetCaption();
  return true;
}

// A save that is cancelled or fails keeps the window open with its changes.
bool TFaseVerschuivingForm::MagSluiten() {
  if (!Modified) return true;
  switch (UI().MessageDlg(Vertaal("De configuratie is gewijzigd. Wilt u hem opslaan?"), TMsgDlgType::mtConfirmation,
                          mbYesNoCancel)) {
    case mrYes: return Opslaan();
    case mrNo: return true;
    default: return false;
  }
}

bool TFaseVerschuivingForm::Sluiten() {
  if (!MagSluiten()) return false;
  Zet(TFaseVolgorde{});
  fileNaam_.clear();
  ZetCaption();
  return true;
}

void TFaseVerschuivingForm::closeEvent(QCloseEvent* event) {
  if (MagSluiten()) {
    Modified = false;
    event->accept();
    done(QDialog::Accepted);
  } else {
    event->ignore();
  }
}

void TFaseVerschuivingForm::reject() {
  if (MagSluiten()) {
    Modified = false;
    QDialog::reject();
  }
}

}  // namespace wexa
