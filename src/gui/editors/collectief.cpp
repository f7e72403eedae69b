/*
 * Turns the description of a collective edit dialog (pages, rows and their fields) into a window
 * and keeps the two in step. Bouw makes the widgets once, and a user's change then goes through
 * Gewijzigd into the dialog object, after which Ververs writes the whole state back to the
 * widgets. The flag bezig_ breaks the circle, so that signals raised by that writing are not taken
 * for changes by the user. On OK, accept first checks the typed numbers, then hands them over and
 * lets the dialog object decide. Windows and dialog objects are made on first use and kept, so
 * each use starts with a Setup of the dialog object before its window is shown.
 */
#include "gui/editors/collectief.h"

#include <QtCore/QEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <array>
#include <map>
#include <memory>

#include "core/model/options.h"
#include "core/windows/editors/fmeditbeeld.h"
#include "core/windows/editors/fmeditelement.h"
#include "core/windows/editors/fmeditknooppunt.h"
#include "core/windows/editors/fmeditobject.h"
#include "core/windows/editors/fmeditsecundair.h"
#include "core/windows/editors/fmedittak.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/editors/beeldframe.h"
#include "gui/network/enkeldialoog.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

QStringList Teksten(const std::vector<TKeuzeItem>& items) {
  QStringList lijst;
  // Shown as they stand: the dialog translated its fixed entries, names are never translated.
  for (const TKeuzeItem& i : items) lijst << QS(i.Tekst);
  return lijst;
}

// One radio button per entry in the group's box: buttons made as the entries grow, their texts
// set, those beyond the entries removed.
void ZetRadioKnoppen(const std::vector<TKeuzeItem>& items, QButtonGroup* groep) {
  // The group must have been created with its box as parent, and the box must already have a
  // layout; MaakBesturing sees to both.
  auto* box = static_cast<QWidget*>(groep->parent());
  // This list is taken before buttons are added and is a copy, so removing from the group during
  // the last loop does not disturb it. With three buttons and two entries, ids 0 and 1 stay and id
  // 2 is deleted.
  QList<QAbstractButton*> knoppen = groep->buttons();
  for (size_t i = 0; i < items.size(); ++i) {
    QAbstractButton* b = groep->button(static_cast<int>(i));
    if (!b) {
      b = new QRadioButton(box);
      b->setObjectName(QString("RadioButton%1").arg(i));
      groep->addButton(b, static_cast<int>(i));
      box->layout()->addWidget(b);
    }
    if (b->text() != QS(items[i].Tekst)) b->setText(QS(items[i].Tekst));
  }
  for (QAbstractButton* b : knoppen)
    if (groep->id(b) >= static_cast<int>(items.size())) {
      groep->removeButton(b);
      delete b;
    }
}

// Checks the button whose id equals the index; -1 matches none and leaves the group without a
// choice. Setting a button this way does not raise idClicked, so it does not count as a user's
// choice.
void Kies(QButtonGroup* groep, int index) {
  // A group shows no choice only while it is not exclusive.
  groep->setExclusive(false);
  for (QAbstractButton* b : groep->buttons()) b->setChecked(groep->id(b) == index);
  groep->setExclusive(true);
}

// The node's conductors L1, L2, L3, N and PE as bars in their colours, with the check box of
// the N-PE link standing in that link and the one of the PE-earth link in the line down to the
// earth: a box is the switch it sets. The row's tick box stands at the left, in the column of
// the page's other tick boxes.
class TGeleiderTekening : public QWidget {
 public:
  explicit TGeleiderTekening(QWidget* parent = nullptr) : QWidget(parent) {
    setObjectName("GeleiderTekening");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  // Puts a row's tick box and switch in one of the two places, the first for NPE and the second
  // for any other value. Either pointer may be null. The drawing becomes the parent of both, and
  // its size hint is announced as changed because it depends on theirs.
  void Plaats(TGeleiderKoppeling k, QCheckBox* vinkje, QWidget* schakelaar) {
    TPlek& p = plekken_.at(k == TGeleiderKoppeling::NPE ? 0 : 1);
    p.Vinkje = vinkje;
    p.Schakelaar = schakelaar;
    for (QWidget* w : {static_cast<QWidget*>(vinkje), schakelaar})
      if (w) w->setParent(this);
    updateGeometry();
    Schik();
  }

  // The 12 below the earth line leaves room for the earth sign, whose last stroke lies 8 lower.
  QSize sizeHint() const override {
    const TMaat m = Maat();
    return {m.LinkAarde + m.Breedte + 8, m.Aarde + 12};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void changeEvent(QEvent* e) override {
    // Font and style determine the measures in Maat, so the boxes are placed again when either
    // changes.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) Schik();
    QWidget::changeEvent(e);
  }

  void paintEvent(QPaintEvent*) override {
    const TMaat m = Maat();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    static constexpr const char* Namen[5] = {"L1", "L2", "L3", "N", "PE"};
    const TOptions* o = ProgramOptions;
    for (int g = 0; g < 5; ++g) {
      const int y = m.Y[static_cast<size_t>(g)];
      // The three phases share one colour. Without program options the bars are drawn black.
      const TColor k = !o ? 0 : g <= 2 ? o->LKleur : g == 3 ? o->NKleur : o->PEKleur;
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(QRect(m.Letter, y - 8, m.Balk - m.Letter - 4, 16), Qt::AlignVCenter | Qt::AlignLeft, Namen[g]);
      p.fillRect(QRect(m.Balk, y - 2, width() - m.Balk - 4, 4), ToQColor(k));
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.setBrush(palette().color(QPalette::WindowText));
    const auto link = [&](int x, int van, int tot, const TPlek& plek) {
      // The line stops at the box, which closes it.
      const QWidget* b = plek.Schakelaar;
      // Without a box both ends meet halfway and the line is unbroken. With a box at 70 that is 20
      // high, a link from 60 to 100 is drawn from 60 to 70 and from 90 to 100.
      const int boven = b ? b->y() : (van + tot) / 2;
      const int onder = b ? b->y() + b->height() : (van + tot) / 2;
      p.drawLine(x, van, x, boven);
      p.drawLine(x, onder, x, tot);
      p.drawEllipse(QPointF(x, van), 2.5, 2.5);
    };
    const int n = m.Y[3], pe = m.Y[4];
    link(m.LinkNPE, n, pe, plekken_[0]);
    // The link function puts a dot at its upper end only. The N-PE link also needs one on the PE
    // bar, while the other link ends in the earth sign.
    p.drawEllipse(QPointF(m.LinkNPE, pe), 2.5, 2.5);
    link(m.LinkAarde, pe, m.Aarde, plekken_[1]);
    for (int i = 0; i < 3; ++i) {
      // The strokes reach 9, 6 and 3 pixels to either side, each 4 pixels below the last.
      const int half = 9 - 3 * i;
      p.drawLine(m.LinkAarde - half, m.Aarde + 4 * i, m.LinkAarde + half, m.Aarde + 4 * i);
    }
  }

 private:
  struct TPlek {
    QCheckBox* Vinkje = nullptr;
    QWidget* Schakelaar = nullptr;
  };
  // Where things go: the bars' heights, the columns of the letters and bars, the two links.
  struct TMaat {
    std::array<int, 5> Y{};
    int Letter = 0, Balk = 0, LinkNPE = 0, LinkAarde = 0, Aarde = 0, Hoog = 0, Breedte = 0, Indicator = 0;
  };

  // Works out all positions afresh from the font, the style and the boxes placed so far. Painting,
  // placing and the size hint all use it, so the lines meet the boxes without stored coordinates
  // that could go stale.
  TMaat Maat() const {
    TMaat m;
    // Starts as the width of the bare tick square and grows to the widest row tick box, which sets
    // where the letters begin. Indicator keeps the bare width for Schik.
    int vinkje = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    m.Indicator = vinkje;
    m.Hoog = fontMetrics().height();
    for (const TPlek& p : plekken_) {
      if (p.Vinkje) vinkje = std::max(vinkje, p.Vinkje->sizeHint().width());
      if (p.Schakelaar) {
        m.Hoog = std::max(m.Hoog, p.Schakelaar->sizeHint().height());
        m.Breedte = std::max(m.Breedte, p.Schakelaar->sizeHint().width());
      }
    }
    const int stap = std::max(14, fontMetrics().height());
    m.Letter = vinkje + 8;
    m.Balk = m.Letter + fontMetrics().horizontalAdvance("PE") + 10;
    // With a font height of 16 the step is 16 and the first four bars lie at 10, 26, 42 and 58.
    for (size_t g = 0; g < 4; ++g) m.Y[g] = stap / 2 + 2 + static_cast<int>(g) * stap;
    // The gap is the box height plus 20, so 10 pixels of line stay visible above and below the
    // box. With the N bar at 58 and boxes 20 high, PE lies at 98 and the earth at 138.
    m.Y[4] = m.Y[3] + m.Hoog + 20;
    m.Aarde = m.Y[4] + m.Hoog + 20;
    m.LinkNPE = m.Balk + 30;
    // The second link stands clear of the first box by the width of the widest switch, so its text
    // does not run into the line.
    m.LinkAarde = m.LinkNPE + m.Breedte + 30;
    return m;
  }

  void Schik() {
    const TMaat m = Maat();
    const auto zet = [&](const TPlek& p, int x, int van, int tot) {
      const int y = (van + tot) / 2 - m.Hoog / 2;
      // Centres the tick square, rather than the whole box with its text, on the link. With a
      // square of 16 and the line at 100, the box starts at 90.
      if (p.Schakelaar) p.Schakelaar->setGeometry(x - m.Indicator / 2 - 2, y, p.Schakelaar->sizeHint().width(), m.Hoog);
      if (p.Vinkje) p.Vinkje->setGeometry(0, y, p.Vinkje->sizeHint().width(), m.Hoog);
    };
    zet(plekken_[0], m.LinkNPE, m.Y[3], m.Y[4]);
    zet(plekken_[1], m.LinkAarde, m.Y[4], m.Aarde);
    update();
  }

  std::array<TPlek, 2> plekken_{};
};

}  // namespace

// Keeps a reference to the dialog object, which must therefore outlive the window.
TCollectiefForm::TCollectiefForm(TCollectiefDialoog& dialoog, QWidget* parent) : QDialog(parent), dialoog_(dialoog) {
  setWindowTitle(QT(dialoog.Caption()));
  Bouw();
}

// Makes all widgets once, in the order of the dialog's pages and rows. Ververs later finds them by
// the same positions, so the number and order of pages, rows and fields must not change
// afterwards. The controls get their values in Ververs, not here.
void TCollectiefForm::Bouw() {
  auto* lay = new QVBoxLayout(this);
  // The window follows its size hint and the user cannot resize it, so it adapts when pages or
  // fields are shown or hidden.
  lay->setSizeConstraint(QLayout::SetFixedSize);
  const std::vector<TPagina>& paginas = dialoog_.Paginas();
  paginas_.resize(paginas.size());
  std::vector<QGridLayout*> roosters(paginas.size());
  // Pages first, in their order: a top page joins the page control of its group, a sub-page
  // the tab widget of its parent.
  for (size_t p = 0; p < paginas.size(); ++p) {
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    roosters[p] = new QGridLayout;
    v->addLayout(roosters[p]);
    v->addStretch();
    QTabWidget* in = nullptr;
    if (paginas[p].Ouder < 0) {
      const size_t groep = static_cast<size_t>(paginas[p].Groep);
      // Page controls are made up to the group asked for, so a group number that skips one still
      // finds its place in the list.
      while (groepen_.size() <= groep) {
        groepen_.push_back(new QTabWidget);
        // Every page's tab in sight: the window is as wide as its tabs, none behind arrows.
        groepen_.back()->setUsesScrollButtons(false);
        lay->addWidget(groepen_.back());
      }
      in = groepen_[groep];
    } else {
      // A parent page must come before its sub-pages in the list, because its widget and layout
      // are made in its own turn.
      TPaginaWidgets& ouder = paginas_.at(static_cast<size_t>(paginas[p].Ouder));
      if (!ouder.Onder) {
        ouder.Onder = new QTabWidget;
        ouder.Onder->setUsesScrollButtons(false);
        // Position 1 lies between the page's grid and the stretch that closes it, so sub-pages
        // appear below the parent's own rows.
        static_cast<QBoxLayout*>(ouder.Pagina->layout())->insertWidget(1, ouder.Onder);
      }
      in = ouder.Onder;
    }
    in->addTab(pagina, QT(paginas[p].Caption));
    paginas_[p] = {pagina, in, nullptr};
  }
  const std::vector<TEigenschap>& rijen = dialoog_.Rijen();
  // A page with earthing links draws the conductors above its rows.
  std::vector<TGeleiderTekening*> tekeningen(paginas.size(), nullptr);
  for (const TEigenschap& e : rijen) {
    const size_t p = static_cast<size_t>(e.Pagina);
    // The first row with a link makes the page's drawing; later ones share it.
    if (e.Koppeling == TGeleiderKoppeling::Geen || tekeningen.at(p)) continue;
    tekeningen[p] = new TGeleiderTekening;
    static_cast<QBoxLayout*>(paginas_[p].Pagina->layout())->insertWidget(0, tekeningen[p]);
  }
  rijen_.resize(rijen.size());
  for (size_t r = 0; r < rijen.size(); ++r) {
    const TEigenschap& e = rijen[r];
    QGridLayout* rooster = roosters.at(static_cast<size_t>(e.Pagina));
    // Each row takes the next row of the grid. A row that goes into the drawing adds nothing here
    // and so leaves no gap.
    const int y = rooster->rowCount();
    TRijWidgets& w = rijen_[r];
    const int32_t rij = static_cast<int32_t>(r);
    if (e.HeeftVinkje) {
      // The tick box carries the row's text only when there are no fields; otherwise it stands
      // bare in front of them.
      w.Vinkje = new QCheckBox(e.Velden.empty() ? QT(e.Tekst) : QString());
      w.Vinkje->setObjectName(QS(e.Id + "CheckBox"));
      connect(w.Vinkje, &QCheckBox::toggled, this,
              [this, rij](bool aan) { Gewijzigd(rij, [&] { dialoog_.Vink(rij, aan); }); });
    }
    if (e.Koppeling != TGeleiderKoppeling::Geen && e.Velden.size() == 1) {
      // Made and placed in row order, so Tab still walks the page's rows from the top.
      TVeldWidgets& vw = w.Velden.emplace_back();
      vw.Besturing = MaakBesturing(rij, 0, vw);
      vw.Besturing->setObjectName(QS(e.Id));
      tekeningen.at(static_cast<size_t>(e.Pagina))->Plaats(e.Koppeling, w.Vinkje, vw.Besturing);
      continue;
    }
    if (w.Vinkje) rooster->addWidget(w.Vinkje, y, 0, 1, e.Velden.empty() ? 4 : 1);
    // Sized before the loop takes references to the elements, which growing the vector would make
    // invalid.
    w.Velden.resize(e.Velden.size());
    // Column 0 is for the tick box. Each field then takes three columns (label, control, and unit
    // or browse button), so the fields start at 1, 4, 7 and so on, and an explanation spans all
    // three.
    int x = 1;
    for (size_t f = 0; f < e.Velden.size(); ++f) {
      const TInvoer& v = e.Velden[f];
      TVeldWidgets& vw = w.Velden[f];
      if (v.Soort == TInvoerSoort::Uitleg) {
        vw.Besturing = new QLabel(QT(v.Label));
        rooster->addWidget(vw.Besturing, y, x, 1, 3);
        x += 3;
        continue;
      }
      // A radio field shows its label as the title of its group box instead.
      if (!v.Label.empty() && v.Soort != TInvoerSoort::Radio) {
        vw.Label = new QLabel(QT(v.Label));
        if (!v.Hint.empty()) vw.Label->setToolTip(QT(v.Hint));
        rooster->addWidget(vw.Label, y, x);
      }
      vw.Besturing = MaakBesturing(rij, static_cast<int32_t>(f), vw);
      // The first field bears the row's id alone; later ones add their number, so the second ends
      // in 1.
      vw.Besturing->setObjectName(QS(e.Id + (f ? std::to_string(f) : std::string())));
      rooster->addWidget(vw.Besturing, y, x + 1);
      if (vw.Bladeren) rooster->addWidget(vw.Bladeren, y, x + 2);
      if (!v.Eenheid.empty()) {
        vw.Eenheid = new QLabel(QT(v.Eenheid));
        rooster->addWidget(vw.Eenheid, y, x + 2);
      }
      x += 3;
    }
  }
  // Room to spare goes past the last control, so the columns of a page stay together.
  for (QGridLayout* rooster : roosters) rooster->setColumnStretch(rooster->columnCount(), 1);
  auto* onder = new QHBoxLayout;
  alleBladen_ = new QCheckBox(QT("Op alle bladen"));
  alleBladen_->setObjectName("AlleBladenCheckBox");
  // Goes straight to the dialog without a refresh. When Ververs sets the box, this only writes the
  // same value back.
  connect(alleBladen_, &QCheckBox::toggled, this, [this](bool aan) { dialoog_.AlleBladen = aan; });
  onder->addWidget(alleBladen_);
  onder->addStretch();
  auto* knoppen = new QVBoxLayout;
  TItemForm::OkAnnuleren(*this, *knoppen);
  onder->addLayout(knoppen);
  lay->addLayout(onder);
}

// Makes the control for one field and connects it, leaving any browse button or button group in w.
// The handlers hold the row and field numbers, not references to the description, and report
// through Gewijzigd.
QWidget* TCollectiefForm::MaakBesturing(int32_t rij, int32_t veld, TVeldWidgets& w) {
  const TInvoer& v = dialoog_.Rij(rij).Velden.at(static_cast<size_t>(veld));
  const auto wijzig = [this, rij](const std::function<void()>& f) { Gewijzigd(rij, f); };
  switch (v.Soort) {
    case TInvoerSoort::Vink: {
      auto* c = new QCheckBox(QT(v.VinkTekst));
      connect(c, &QCheckBox::toggled, this, [=, this](bool aan) { wijzig([=, this] { dialoog_.ZetAan(rij, veld, aan); }); });
      return c;
    }
    case TInvoerSoort::Tekst: {
      if (!v.Suggesties.empty()) {
        auto* c = new QComboBox;
        c->setEditable(true);
        for (const std::string& s : v.Suggesties) c->addItem(QT(s));
        // Connected after the suggestions are added, because the first item in an empty combo box
        // becomes its text and would be reported as a change.
        connect(c, &QComboBox::currentTextChanged, this, [=, this](const QString& t) {
          wijzig([=, this] { dialoog_.ZetTekst(rij, veld, t.toStdString()); });
        });
        return c;
      }
      auto* e = new QLineEdit;
      if (v.MaxLengte > 0) e->setMaxLength(v.MaxLengte);
      e->setMinimumWidth(160);
      // This signal comes from typing only, not from the setText in ZetWaarde.
      connect(e, &QLineEdit::textEdited, this, [=, this](const QString& t) {
        wijzig([=, this] { dialoog_.ZetTekst(rij, veld, t.toStdString()); });
      });
      if (v.Bladeren) {
        w.Bladeren = new QToolButton;
        w.Bladeren->setText("...");
        w.Bladeren->setToolTip(QT("Bladeren"));
        connect(w.Bladeren, &QToolButton::clicked, this, [=, this] { wijzig([=, this] { dialoog_.Bladeren(rij); }); });
      }
      return e;
    }
    case TInvoerSoort::Getal: {
      auto* e = new TDoubleEdit;
      e->setMaxLength(10);
      e->SetSpeakingName(QT(v.SpreekNaam));
      // A number is passed on when editing ends, so a half-typed one is not overwritten by a
      // refresh. A text with any other status is not passed on here; accept checks it again.
      connect(e, &QLineEdit::editingFinished, this, [=, this] {
        double waarde = 0;
        const TEditStatus s = e->EvaluateText(waarde);
        if (s == TEditStatus::Changed || s == TEditStatus::Unchanged)
          wijzig([=, this] { dialoog_.ZetGetal(rij, veld, waarde); });
      });
      return e;
    }
    case TInvoerSoort::Geheel: {
      auto* e = new TLongIntEdit;
      e->setMaxLength(4);
      e->SetSpeakingName(QT(v.SpreekNaam));
      connect(e, &QLineEdit::editingFinished, this, [=, this] {
        int32_t waarde = 0;
        const TEditStatus s = e->EvaluateText(waarde);
        if (s == TEditStatus::Changed || s == TEditStatus::Unchanged)
          wijzig([=, this] { dialoog_.ZetGetal(rij, veld, waarde); });
      });
      return e;
    }
    case TInvoerSoort::Keuze: {
      auto* c = new QComboBox;
      c->setMaxVisibleItems(20);
      c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      c->setMinimumContentsLength(18);
      // Raised only when the user picks an item, not by setCurrentIndex.
      connect(c, &QComboBox::activated, this, [=, this](int i) { wijzig([=, this] { dialoog_.Kies(rij, veld, i); }); });
      return c;
    }
    case TInvoerSoort::Radio: {
      auto* box = new QGroupBox(QT(v.Label));
      // Two choices side by side; a longer list (or one named only when shown) under each other.
      if (v.Items.size() == 2) new QHBoxLayout(box);
      else new QVBoxLayout(box);
      w.Groep = new QButtonGroup(box);
      // The buttons follow the entries, which a dialog may name only when it shows.
      ZetRadioKnoppen(v.Items, w.Groep);
      connect(w.Groep, &QButtonGroup::idClicked, this,
              [=, this](int i) { wijzig([=, this] { dialoog_.Kies(rij, veld, i); }); });
      return box;
    }
    case TInvoerSoort::Uitleg: break;
    case TInvoerSoort::Kleur: {
      auto* b = new QPushButton;
      b->setFixedSize(48, 20);
      connect(b, &QPushButton::clicked, this, [=, this] {
        // Made for each click and gone afterwards; the custom colours last because they are kept
        // outside the dialog.
        QColorDialog kies(this);
        TColor kleur = TBeeldFrame::PanelColour(b);
        if (KiesKleurMetEigenKleuren(kies, kleur, {})) wijzig([=, this] { dialoog_.ZetKleur(rij, veld, kleur); });
      });
      return b;
    }
  }
  // Callers use the result at once, so a kind without a control of its own still gets an empty
  // widget rather than null.
  return new QWidget;
}

// Every field change passes here. After it the whole window is refreshed, since one change may
// lock, hide or alter other fields. During a refresh the call does nothing.
void TCollectiefForm::Gewijzigd(int32_t rij, const std::function<void()>& wijzig) {
  (void)rij;
  if (bezig_) return;
  wijzig();
  Ververs();
}

// Writes a text only when it differs. Each keystroke leads back here through Ververs, and setting
// the same text again would move the cursor to the end.
void TCollectiefForm::ZetWaarde(const TInvoer& v, TVeldWidgets& w) {
  switch (v.Soort) {
    case TInvoerSoort::Vink: static_cast<QCheckBox*>(w.Besturing)->setChecked(v.Aan); break;
    case TInvoerSoort::Tekst:
      if (auto* c = qobject_cast<QComboBox*>(w.Besturing)) {
        if (c->currentText() != QS(v.Tekst)) c->setEditText(QS(v.Tekst));
      } else if (auto* e = qobject_cast<QLineEdit*>(w.Besturing); e->text() != QS(v.Tekst)) {
        e->setText(QS(v.Tekst));
      }
      break;
    case TInvoerSoort::Getal: {
      auto* e = static_cast<TDoubleEdit*>(w.Besturing);
      e->SetMin(v.Min);
      e->SetMax(v.Max);
      double getoond = 0;
      // A text that already stands for the value is left as typed.
      if (e->EvaluateText(getoond) == TEditStatus::Invalid || getoond != v.Waarde) e->WriteValue(v.Waarde);
      break;
    }
    case TInvoerSoort::Geheel: {
      auto* e = static_cast<TLongIntEdit*>(w.Besturing);
      e->SetMin(static_cast<int32_t>(v.Min));
      e->SetMax(static_cast<int32_t>(v.Max));
      int32_t getoond = 0;
      if (e->EvaluateText(getoond) == TEditStatus::Invalid || getoond != static_cast<int32_t>(v.Waarde))
        e->WriteValue(static_cast<int32_t>(v.Waarde));
      break;
    }
    case TInvoerSoort::Keuze: {
      auto* c = static_cast<QComboBox*>(w.Besturing);
      const QStringList teksten = Teksten(v.Items);
      QStringList nu;
      for (int i = 0; i < c->count(); ++i) nu << c->itemText(i);
      // The list is refilled only when its texts have changed. The index is set after that,
      // because refilling selects the first item; -1 shows no choice.
      if (nu != teksten) {
        c->clear();
        c->addItems(teksten);
      }
      c->setCurrentIndex(v.Index);
      break;
    }
    case TInvoerSoort::Radio:
      // The buttons must match the entries before one is chosen, or the chosen one might not exist
      // yet.
      ZetRadioKnoppen(v.Items, w.Groep);
      Kies(w.Groep, v.Index);
      break;
    case TInvoerSoort::Kleur: TBeeldFrame::SetPanelColour(static_cast<QPushButton*>(w.Besturing), v.Kleur); break;
    case TInvoerSoort::Uitleg: break;
  }
}

// Copies the dialog's whole state to the widgets. The flag stays up throughout, because setting
// check boxes and combo texts raises the same signals as the user does.
void TCollectiefForm::Ververs() {
  bezig_ = true;
  alleBladen_->setChecked(dialoog_.AlleBladen);
  const std::vector<TEigenschap>& rijen = dialoog_.Rijen();
  for (size_t r = 0; r < rijen.size(); ++r) {
    const TEigenschap& e = rijen[r];
    TRijWidgets& w = rijen_[r];
    if (w.Vinkje) {
      w.Vinkje->setChecked(e.Aangevinkt);
      w.Vinkje->setEnabled(!e.VinkjeVergrendeld);
    }
    for (size_t f = 0; f < e.Velden.size(); ++f) {
      const TInvoer& v = e.Velden[f];
      TVeldWidgets& vw = w.Velden[f];
      ZetWaarde(v, vw);
      // A control can be used only when its row is active and the field itself is not locked.
      vw.Besturing->setEnabled(e.Actief() && !v.Vergrendeld);
      for (QWidget* x : {static_cast<QWidget*>(vw.Label), vw.Besturing, static_cast<QWidget*>(vw.Eenheid),
                         static_cast<QWidget*>(vw.Bladeren)})
        if (x) x->setVisible(v.Zichtbaar);
    }
  }
  const std::vector<TPagina>& paginas = dialoog_.Paginas();
  for (size_t p = 0; p < paginas.size(); ++p) {
    const TPaginaWidgets& w = paginas_[p];
    // Looked up by widget, because a page's place in its own tab widget differs from its place in
    // the list once there are several tab widgets.
    w.In->setTabVisible(w.In->indexOf(w.Pagina), paginas[p].Zichtbaar);
    // A hidden page (of a kind not selected) does not size the window.
    const QSizePolicy::Policy maat = paginas[p].Zichtbaar ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    w.Pagina->setSizePolicy(maat, maat);
  }
  bezig_ = false;
}

// The dialog object prepares its state first; Ververs can only show what is already there.
void TCollectiefForm::Toon() {
  dialoog_.Toon();
  Ververs();
  // No control focused, as at the first showing: the one the last showing left focused
  // ("Annuleren", where Enter would cancel) does not keep it.
  if (QWidget* f = focusWidget()) f->clearFocus();
}

// Checks every number before passing any on, so a bad one leaves the dialog object as it was and
// the window open.
void TCollectiefForm::accept() {
  // The numbers as typed, in the order OK reads them; a bad one reports itself.
  for (const auto& [rij, veld] : dialoog_.Getallen()) {
    QWidget* b = rijen_.at(static_cast<size_t>(rij)).Velden.at(static_cast<size_t>(veld)).Besturing;
    if (auto* e = qobject_cast<TDoubleEdit*>(b)) {
      if (!e->CheckValue()) return;
    } else if (auto* l = qobject_cast<TLongIntEdit*>(b); l && !l->CheckValue()) {
      return;
    }
  }
  // With the flag up, a signal from an edit cannot start a refresh, which would replace numbers
  // not yet read with the dialog's older ones.
  bezig_ = true;
  for (const auto& [rij, veld] : dialoog_.Getallen()) {
    QWidget* b = rijen_.at(static_cast<size_t>(rij)).Velden.at(static_cast<size_t>(veld)).Besturing;
    if (auto* e = qobject_cast<TDoubleEdit*>(b)) dialoog_.ZetGetal(rij, veld, e->ReadValue());
    else if (auto* l = qobject_cast<TLongIntEdit*>(b)) dialoog_.ZetGetal(rij, veld, l->ReadValue());
  }
  bezig_ = false;
  if (dialoog_.OK()) return QDialog::accept();
  // The dialog object refused, so the window stays open with its current state. If it names a row,
  // that field is brought into view and focused; a negative row leaves the focus alone.
  Ververs();
  if (dialoog_.FoutRij >= 0) {
    QWidget* b = Besturing(dialoog_.Rij(dialoog_.FoutRij).Id, dialoog_.FoutVeld);
    BringIntoView(b);
    b->setFocus();
  }
}

// Null for a row without a tick box.
QCheckBox* TCollectiefForm::Vinkje(const std::string& id) const {
  return rijen_.at(static_cast<size_t>(dialoog_.Index(id))).Vinkje;
}

QWidget* TCollectiefForm::Besturing(const std::string& id, int32_t veld) const {
  return rijen_.at(static_cast<size_t>(dialoog_.Index(id))).Velden.at(static_cast<size_t>(veld)).Besturing;
}

std::function<bool(TCollectiefForm&)>& TCollectiefForm::Uitvoerder() {
  return DialoogUitvoerder<TCollectiefForm>();
}

// Windows are found by the address of the dialog object, so that object must never be freed while
// the program runs. The ones from Collectief meet this.
bool TCollectiefForm::Bewerk(TCollectiefDialoog& dialoog) {
  // One window per dialog, made on first use and kept, so its pages stay where they were.
  // Never freed: windows may not outlive the application object at the program's end.
  static auto& vensters = *new std::map<TCollectiefDialoog*, TCollectiefForm*>;
  // A reference to the map's own slot: a new key starts as null, and the window made below is
  // stored by the assignment.
  TCollectiefForm*& venster = vensters[&dialoog];
  if (!venster) venster = new TCollectiefForm(dialoog);
  venster->Toon();
  return ToonDialoog(*venster);
}

namespace {

// The dialogs live as long as the program; each keeps what its pages show between uses.
template <class TDialoog>
TDialoog& Collectief() {
  // Each dialog type has its own instance, since every instantiation of the template has its own
  // static.
  static auto* dialoog = new TDialoog();
  return *dialoog;
}

template <class TDialoog>
bool MetMeldingen(TNetwerk& n, TSheet* sheet, TStringList& meldingen, TUndoList& undo, int32_t modus) {
  TDialoog& d = Collectief<TDialoog>();
  // Setup comes before Bewerk, because the first Bewerk builds the window from the pages and rows
  // the dialog then has.
  d.Setup(n, sheet, modus, undo, &meldingen);
  return TCollectiefForm::Bewerk(d);
}

}  // namespace

// Fills in the network window's edit functions. Four of them share MetMeldingen; the objects
// dialog runs without a message list, and the presentations dialog has a Setup with neither mode
// nor messages.
void KoppelCollectieveDialogen(TNetwerkVenster::TBewerkDialogen& d) {
  d.Objecten = [](TNetwerk& n, TSheet* sheet, int32_t modus, TUndoList& undo) {
    TMultipleObjectEditForm& f = Collectief<TMultipleObjectEditForm>();
    f.Setup(n, sheet, modus, undo, nullptr);
    return TCollectiefForm::Bewerk(f);
  };
  d.Knooppunten = MetMeldingen<TMultipleKnooppuntEditForm>;
  d.Takken = MetMeldingen<TMultipleTakEditForm>;
  d.Elementen = MetMeldingen<TMultipleElementEditForm>;
  d.Schakelaars = MetMeldingen<TMultipleSecundairEditForm>;
  d.Presentaties = [](TNetwerk& n, TSheet* sheet, TUndoList& undo) {
    TMultipleBeeldEditForm& f = Collectief<TMultipleBeeldEditForm>();
    // The initialiser of this static runs on the first call only. Capturing f by reference is
    // sound because it is the same lasting object in every call.
    static const bool lettertypen = [&f] {
      // The screen's fonts, once: the window offers them from its first showing on.
      std::vector<std::string> namen;
      for (const QString& naam : QFontDatabase::families()) namen.push_back(naam.toStdString());
      f.ZetLettertypen(namen);
      return true;
    }();
    (void)lettertypen;
    f.Setup(n, sheet, undo);
    return TCollectiefForm::Bewerk(f);
  };
}

}  // namespace wexa
