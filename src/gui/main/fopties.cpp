/*
 * Builds the options dialog from a catalogue of controls and carries values between those controls
 * and werk_, a working copy of the options. The constructor makes the pages, widgets and signal
 * links once; widgets_, gemarkeerd_ and the value lists all use the catalogue index, which index_
 * finds by name. Setup copies the program's options into werk_, and each showing fills the
 * controls from it through FormShow and Vul. On OK the controls are read with Lees and checked,
 * numbers before texts, and only when everything passes do the values go to werk_ and on to
 * ProgramOptions. The type-protection lists work differently: a click there changes werk_ at once.
 * Two small preview widgets draw the curves chosen on the touch-safety page.
 */
#include "gui/main/fopties.h"

#include <QtGui/QPainter>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainterPath>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/gevarencurves.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/main/instellingen.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "platform/envfile.h"
#include "platform/ui.h"

namespace wexa {

namespace {

using S = TOptieSoort;

// Red sits in the lowest byte: 0x0000FF is pure red, and 0xFF8000 gives red 0, green 128, blue
// 255. Bits above the lowest 24 are ignored.
QColor UitBbggrr(uint32_t k) {
  return QColor(static_cast<int>(k & 0xFF), static_cast<int>((k >> 8) & 0xFF), static_cast<int>((k >> 16) & 0xFF));
}
// The inverse of UitBbggrr: red 255, green 128, blue 0 gives 0x0080FF. The alpha of the colour is
// lost.
uint32_t NaarBbggrr(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

// The "kleur" property holds the value that Lees and KleurKlik read back; the style sheet only
// displays it, so both must be set together.
void ZetKleur(QPushButton* knop, uint32_t k) {
  knop->setProperty("kleur", static_cast<qulonglong>(k));
  knop->setStyleSheet(QString("background-color: %1; border: 1px solid #666; min-width: 36px; min-height: 16px;")
                          .arg(UitBbggrr(k).name()));
}


// Leaving a folder or file edit warns about a name that does not exist, and keeps it.
class TBestaatFilter : public QObject {
 public:
  // The edit is also the parent of the filter, so the filter is deleted with it and edit_ stays
  // valid.
  TBestaatFilter(QLineEdit* edit, bool map) : QObject(edit), edit_(edit), map_(map) {}
  // Returns false on each path, so the edit still handles its own loss of focus.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::FocusOut) return false;
    QWidget* nu = QApplication::focusWidget();
    // By this time the focus is on the next widget. When that is the Cancel button, marked with
    // this property in the constructor, a warning would only hinder leaving the dialog.
    if (nu && nu->property("cancelButton").toBool()) return false;
    const std::string t = edit_->text().toStdString();
    // A blank field means that no name was given, which is allowed here.
    if (IsBlankText(t)) return false;
    const bool bestaat = map_ ? DirectoryExists(PathFromUtf8(t)) : FileExists(PathFromUtf8(t));
    if (!bestaat)
      UI().MessageDlg(Vertaal(map_ ? "Map" : "Bestand") + " " + t + " " + Vertaal("bestaat niet."),
                      TMsgDlgType::mtWarning, mbOK);
    return false;
  }

 private:
  QLineEdit* edit_;
  // True when the name must be a folder, false when it must be a file.
  bool map_;
};

// The open-file dialog started from the edit's text; a confirmed name replaces the text.
void KiesBestand(QLineEdit* edit, TOptieBestandDialoog dialoog) {
  const TFileChoice k = OptieBestandKeuze(dialoog, edit->text().toStdString());
  std::vector<std::string> paden;
  // Only the first chosen path is used; after a cancel, or with an empty result, the edit keeps
  // its text.
  if (UI().ChooseOpenFile(k, paden) && !paden.empty()) edit->setText(QS(paden.front()));
}

// A press in a footer file edit opens the picture or text dialog, by the content its item's
// list shows at that moment.
class TVoettekstBestandFilter : public QObject {
 public:
  TVoettekstBestandFilter(QLineEdit* edit, QComboBox* inhoud, int32_t tag)
      : QObject(edit), edit_(edit), inhoud_(inhoud), tag_(tag) {}
  // Returning true keeps the press from the edit, since the dialog has already dealt with it; when
  // no dialog belongs to the content, the press goes through and the edit works as a plain text
  // field.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress) return false;
    const auto* muis = static_cast<QMouseEvent*>(e);
    const TOptieBestandDialoog d =
        VoettekstBestandDialoog(tag_, inhoud_->currentIndex(), muis->button() == Qt::LeftButton);
    if (d == TOptieBestandDialoog::Geen) return false;
    KiesBestand(edit_, d);
    return true;
  }

 private:
  QLineEdit* edit_;
  QComboBox* inhoud_;
  // The number of the footer item, 1 to 5, as passed by Verbind.
  int32_t tag_;
};

}  // namespace

// ---- Previews ----

TGevarenCurveVoorbeeld::TGevarenCurveVoorbeeld(QWidget* parent) : QWidget(parent) {
  setObjectName("GevarenCurveVoorbeeld");
  setMinimumSize(201, 97);
}

// Takes the index of the curve list; it is translated to a curve only when painting.
void TGevarenCurveVoorbeeld::SetItem(int item) {
  item_ = item;
  update();
}

// Leaves 25 pixels at the left and 20 at the bottom for the labels: in a box 97 high the vertical
// axis runs from 0 to 77. Sizes are taken from the widget at each painting.
void TGevarenCurveVoorbeeld::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), palette().window());
  QFont f("Liberation Sans");
  f.setPointSize(8);
  p.setFont(f);
  p.setPen(Qt::black);
  const QFontMetrics fm(f);
  // Draws text that ends at x with its top at y. drawText expects the baseline, hence the added
  // ascent.
  auto rechts = [&](const QString& t, int x, int y) { p.drawText(x - fm.horizontalAdvance(t), y + fm.ascent(), t); };
  rechts("5", 25, 2);
  rechts("t [s]", 25, (h - 20) / 2);
  const QString honderdste = QS(FormatFloatAuto(0.01));
  p.drawText(25 - fm.horizontalAdvance(honderdste), h - 20 - fm.height() + fm.ascent(), honderdste);
  // The current labels at their decades, so they fit any size of the box.
  auto xVan = [&](double ma) { return GevarenPixel(ma, 10000, w, h).X; };
  p.drawText(xVan(1), h - 20 + fm.ascent(), "1");
  p.drawText(xVan(5) - fm.horizontalAdvance("5") / 2, h - 20 + fm.ascent(), "5");
  p.drawText(xVan(30) - fm.horizontalAdvance("30") / 2, h - 20 + fm.ascent(), "30");
  p.drawText(xVan(150), h - 20 + fm.ascent(), QT("Im [mA]"));
  rechts("10000", w, h - 20);
  p.drawLine(25, 0, 25, h - 20);
  p.drawLine(25, h - 20, w, h - 20);
  // A negative result means that no curve belongs to the item; all curves are then drawn in black.
  const int gekozen = GevarenCurveVanItem(item_);
  auto teken = [&](const TGevarenCurve& c) {
    const auto punten = GevarenCurvePixels(c, w, h);
    // Starts at 1 because each line joins a point to the one before it; a curve with fewer than
    // two points draws nothing.
    for (size_t k = 1; k < punten.size(); ++k)
      p.drawLine(punten[k - 1].X, punten[k - 1].Y, punten[k].X, punten[k].Y);
  };
  const auto curves = GevarenCurves();
  // The chosen curve is left out here and drawn last, so no black line crosses over the red one.
  for (size_t i = 0; i < curves.size(); ++i)
    if (static_cast<int>(i) != gekozen) teken(curves[i]);
  if (gekozen >= 0) {
    p.setPen(QPen(Qt::red, 2));
    teken(curves[static_cast<size_t>(gekozen)]);
  }
}

TLichaamsweerstandGrafiek::TLichaamsweerstandGrafiek(QWidget* parent) : QWidget(parent) {
  setObjectName("LichaamsweerstandGrafiek");
  setMinimumSize(260, 160);
}

// Unlike the other preview, the item is compared with the curve index directly; -1, for no choice,
// marks none.
void TLichaamsweerstandGrafiek::SetItem(int item) {
  item_ = item;
  update();
}

// Draws body resistance against touch voltage. The margins are measured from the font first, then
// the axes, labels and curves are placed in the rectangle that remains.
void TLichaamsweerstandGrafiek::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  QFont f("Liberation Sans");
  f.setPointSize(8);
  p.setFont(f);
  p.setPen(Qt::black);
  // The axis caption and the resistances beside it, each in a column of its own.
  const QFontMetrics fm(f);
  const int kop = fm.height() + 2, getallen = fm.horizontalAdvance("20000") + 6;
  // The voltages stand centred under their marks: the last, at the right edge of the plot,
  // needs half its width beside it.
  const int rechts = std::max(8, fm.horizontalAdvance("10000") / 2 + 3);
  // The 30 pixels below hold two lines of text: the voltages start 2 under the plot, the axis
  // caption 14 under it.
  const QRect plot = rect().adjusted(kop + getallen, 8, -rechts, -30);
  p.drawRect(plot);
  p.drawText(QRect(plot.left(), plot.bottom() + 14, plot.width(), 14), Qt::AlignCenter, "Ua (V)");
  // The origin moves to the middle of the caption column and turns a quarter, so the caption reads
  // upwards. Without save and restore everything drawn later would be turned as well.
  p.save();
  p.translate(kop / 2.0, plot.center().y());
  p.rotate(-90);
  p.drawText(QRect(-50, -kop / 2, 100, kop), Qt::AlignCenter, "Rm (Ohm)");
  p.restore();
  // Voltages on a logarithmic axis (1..10000 V, 0 at the left edge); resistance 0..20000.
  auto px = [&](double u, double r) {
    // Four decades fill the width: 100 V gives 2 / 4, the middle of the plot. Raising u to at
    // least 1 keeps zero out of the logarithm and puts it at the left edge.
    const double x = plot.left() + plot.width() * std::log10(std::max(u, 1.0)) / 4.0;
    // Pixels count downwards, so the height is subtracted from the bottom: 5000 ohm lies a quarter
    // of the height above it.
    const double y = plot.bottom() - plot.height() * r / 20000.0;
    return QPointF(x, y);
  };
  // Only the y of the point matters here. The text box is 14 high and starts 7 above the mark,
  // which centres the number on it.
  for (int r = 0; r <= 20000; r += 5000)
    p.drawText(QRect(kop, static_cast<int>(px(1, r).y()) - 7, getallen - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(r));
  for (int u : {1, 10, 100, 1000, 10000}) {
    const QString tekst = QString::number(u);
    const int b = fm.horizontalAdvance(tekst) + 2;
    p.drawText(QRect(static_cast<int>(px(u, 0).x()) - b / 2, plot.bottom() + 2, b, fm.height()), Qt::AlignCenter,
               tekst);
  }
  const auto curves = LichaamsweerstandCurves();
  // The first pass draws the black curves and the second the red one, so that the chosen curve
  // lies on top.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t c = 0; c < curves.size(); ++c) {
      const bool rood = static_cast<int>(c) == item_;
      if (rood != (pass == 1)) continue;
      p.setPen(QPen(rood ? Qt::red : Qt::black, rood ? 2 : 1));
      QPainterPath pad;
      // Voltage k belongs to resistance k, so each curve needs at least as many resistances as
      // there are voltages.
      for (size_t k = 0; k < AanraakSpanningen().size(); ++k) {
        const QPointF q = px(AanraakSpanningen()[k], curves[c].WeerstandOhm[k]);
        if (k == 0) pad.moveTo(q);
        else pad.lineTo(q);
      }
      p.drawPath(pad);
    }
}

// ---- The dialog ----

TOptiesForm::TOptiesForm(QWidget* parent) : QDialog(parent), werk_(std::make_unique<TOptions>()) {
  setObjectName("OptiesForm");
  setWindowTitle(QT("Opties"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(980, 640);
  auto* lay = new QVBoxLayout(this);
  auto* splitter = new QSplitter(this);
  PaginaBoom = new QTreeWidget(splitter);
  PaginaBoom->setHeaderHidden(true);
  PaginaBoom->setMinimumWidth(220);
  Paginas = new QStackedWidget(splitter);
  splitter->setStretchFactor(1, 1);
  lay->addWidget(splitter, 1);
  auto* knoppen = new QDialogButtonBox(this);
  OkButton = knoppen->addButton(QT("OK"), QDialogButtonBox::AcceptRole);
  OkButton->setDefault(true);
  QPushButton* annuleren = knoppen->addButton(QT("Annuleren"), QDialogButtonBox::RejectRole);
  // TBestaatFilter looks for this property to stay silent when the user leaves a field by
  // cancelling.
  annuleren->setProperty("cancelButton", true);
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
  lay->addWidget(knoppen);
  // The catalogue controls must exist before the tree is connected; the first page is therefore
  // selected inside Bouw without this signal.
  Bouw();
  // The page is found by the path stored in the item, because the visible text is translated. Qt
  // passes a null item when there is no current one.
  connect(PaginaBoom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!item) return;
    const std::string pad = item->data(0, Qt::UserRole).toString().toStdString();
    if (QWidget* p = Pagina(pad)) Paginas->setCurrentWidget(p);
  });
}

// Defined here, where TOptions is a complete type, as the unique_ptr werk_ needs to delete it.
TOptiesForm::~TOptiesForm() = default;

// Makes the pages first, then one widget per catalogue entry placed in its group, table or row,
// then the extra lists and previews, and finally the connections. Later steps look up widgets by
// name or page path with at(), which throws when a catalogue name has changed, so the order and
// the names must be kept.
void TOptiesForm::Bouw() {
  // The page tree; a page with sub-pages shows its own controls, if any, too.
  for (const TOptiePagina& p : OptiePaginas()) {
    // A page must come after its parent in OptiePaginas, because at() throws when the parent has
    // no tree item yet.
    const std::string ouder = OuderPagina(p.Pad);
    auto* item = ouder.empty() ? new QTreeWidgetItem(PaginaBoom) : new QTreeWidgetItem(boomItems_.at(ouder));
    item->setText(0, QT(PaginaCaption(p.Pad)));
    item->setData(0, Qt::UserRole, QS(p.Pad));
    boomItems_[p.Pad] = item;
    auto* scroll = new QScrollArea(Paginas);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inhoud = new QWidget(scroll);
    inhoud->setObjectName(QS("Pagina " + p.Pad));
    auto* vl = new QVBoxLayout(inhoud);
    auto* titel = new QLabel(QT(PaginaCaption(p.Pad)), inhoud);
    QFont f = titel->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titel->setFont(f);
    vl->addWidget(titel);
    scroll->setWidget(inhoud);
    Paginas->addWidget(scroll);
    paginas_[p.Pad] = scroll;
  }
  const auto& cat = OptieCatalogus();
  // Sized once, before the loop, so the references to its elements taken below stay valid.
  widgets_.resize(cat.size());
  gemarkeerd_.assign(cat.size(), false);
  // The form of a group, or of a group box within it, made when its first control comes.
  std::map<std::tuple<std::string, std::string, std::string>, QFormLayout*> groepen;
  std::function<QFormLayout*(const TOptieControle&, bool)> formVan = [&](const TOptieControle& c,
                                                                          bool sub) -> QFormLayout* {
    const std::string subGroep = sub ? c.SubGroep : std::string();
    // A reference into the map: the recursive call below may insert another form, but a std::map
    // keeps references to its existing elements valid.
    QFormLayout*& form = groepen[{c.Pagina, c.Groep, subGroep}];
    if (form) return form;
    QWidget* vak = nullptr;
    if (!subGroep.empty()) {
      // With sub false the inner call uses an empty subgroup, so the recursion ends after one
      // step. It finds or makes the form of the surrounding group, in which this box becomes a
      // row.
      QFormLayout* ouder = formVan(c, false);
      auto* box = new QGroupBox(QT(subGroep), ouder->parentWidget());
      ouder->addRow(box);
      vak = box;
    } else {
      QWidget* inhoud = static_cast<QScrollArea*>(paginas_.at(c.Pagina))->widget();
      // Controls without a group get a plain widget with no frame or title, but still a form of
      // their own.
      vak = c.Groep.empty() ? new QWidget(inhoud) : new QGroupBox(QT(c.Groep), inhoud);
      static_cast<QVBoxLayout*>(inhoud->layout())->addWidget(vak);
    }
    form = new QFormLayout(vak);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
  };
  // A group laid out as a table: its rows by caption, its columns by their captions.
  struct TTabel {
    // Null until the first cell of the table arrives, since the map value-initialises a new entry;
    // the loop makes the grid then.
    QGridLayout* Raster;
    // Both number from 1: row 0 of the grid holds the column captions and column 0 the row
    // captions.
    std::map<std::string, int> Rijen, Kolommen;
    std::map<int, QLabel*> RijLabels;
  };
  std::map<QFormLayout*, TTabel> tabellen;
  QHBoxLayout* vorigeRij = nullptr;  // the row of the control before, for the one beside it
  std::map<QWidget*, bool> getoond;   // a group box holds a control that shows
  for (size_t i = 0; i < cat.size(); ++i) {
    const TOptieControle& c = cat[i];
    // Names must be unique: a second control of the same name would take over the entry and the
    // first could no longer be found.
    index_[c.Naam] = i;
    QFormLayout* form = formVan(c, true);
    QWidget* ouder = form->parentWidget();
    // Goes up through the nested group boxes and marks each as shown when this control is visible.
    // The walk stops at the first parent that is not a group box.
    for (QWidget* vak = ouder; qobject_cast<QGroupBox*>(vak); vak = vak->parentWidget()) getoond[vak] |= !c.Verborgen;
    if (!c.GroepHint.empty()) ouder->setToolTip(QT(c.GroepHint));
    TWidgets& w = widgets_[i];
    QWidget* veld = MaakControle(c, ouder, w);
    veld->setObjectName(QS(c.Naam));
    // For a folder or file this is the holder around the edit and its button, not the edit itself;
    // Vul and Lees look inside it.
    w.Hoofd = veld;
    // Lists and text edits take the room of their row; value edits, check boxes and texts keep
    // their size, with the room after them (and after what stands beside them).
    const bool groeit = c.Soort == S::Tekst || c.Soort == S::Map || c.Soort == S::Bestand || c.Soort == S::Lijst ||
                        c.Soort == S::Radio || c.Soort == S::Raster || c.Soort == S::Info;
    // Adds a part to a row but keeps the empty room last. For a row of edit, unit and room the
    // count is 3, so the new part goes in at index 2, before the room.
    auto voegToe = [](QHBoxLayout* hl, QWidget* deel, int stretch) {
      const int n = hl->count();
      if (n > 0 && hl->itemAt(n - 1)->spacerItem()) hl->insertWidget(n - 1, deel, stretch);
      else hl->addWidget(deel, stretch);
    };
    // The control with its unit (or the text that follows it) after it; a new row ends in room.
    auto metEenheid = [&](QHBoxLayout* hl, bool nieuweRij) {
      voegToe(hl, veld, groeit ? 1 : 0);
      // The label is kept because its text changes later: FormShow rewrites it at each showing and
      // IecEenheid when the time unit switches.
      if (!c.Eenheid.empty()) {
        w.Eenheid = new QLabel(QT(c.Eenheid), hl->parentWidget());
        voegToe(hl, w.Eenheid, 0);
      }
      if (nieuweRij && !groeit) hl->addStretch(1);
    };
    // These kinds get no separate caption label; check boxes, radio groups and texts carry the
    // caption themselves.
    const bool eigenCaption = c.Soort == S::Vink || c.Soort == S::Radio || c.Soort == S::Raster || c.Soort == S::Opschrift;
    // Joins the row of the control before it. That row stays the current one, so a third control
    // can join as well. The first control of all has no row before it and is placed as usual.
    if (c.NaastVorige && vorigeRij) {
      if (!c.Caption.empty() && !eigenCaption) {
        w.Label = new QLabel(QT(c.Caption), ouder);
        voegToe(vorigeRij, w.Label, 0);
      }
      metEenheid(vorigeRij, false);
    } else if (!c.Kolom.empty()) {
      // One table for each form: cells of the same group with a column caption meet in the same
      // grid.
      TTabel& t = tabellen[form];
      if (!t.Raster) {
        auto* tabel = new QWidget(ouder);
        t.Raster = new QGridLayout(tabel);
        t.Raster->setContentsMargins(0, 0, 0, 0);
        form->addRow(tabel);
      }
      QWidget* tabel = t.Raster->parentWidget();
      if (!t.Kolommen.count(c.Kolom)) {
        // The first column gets 1, the next 2; a caption seen before keeps its column, so cells
        // may come in any order.
        const int k = static_cast<int>(t.Kolommen.size()) + 1;
        t.Kolommen[c.Kolom] = k;
        t.Raster->addWidget(new QLabel(QT(c.Kolom), tabel), 0, k);
      }
      if (!t.Rijen.count(c.Caption)) {
        const int r = static_cast<int>(t.Rijen.size()) + 1;
        t.Rijen[c.Caption] = r;
        t.RijLabels[r] = new QLabel(QT(c.Caption), tabel);
        t.Raster->addWidget(t.RijLabels[r], r, 0);
      }
      const int r = t.Rijen.at(c.Caption);
      w.Label = t.RijLabels.at(r);  // the row's caption, marked by any of its cells
      auto* cel = new QWidget(tabel);
      vorigeRij = new QHBoxLayout(cel);
      vorigeRij->setContentsMargins(0, 0, 0, 0);
      veld->setParent(cel);
      metEenheid(vorigeRij, true);
      t.Raster->addWidget(cel, r, t.Kolommen.at(c.Kolom));
    } else {
      auto* rechts = new QWidget(ouder);
      // Only a control with a row of its own has this. Table cells and controls beside another
      // leave it null, which the hiding step below tests for.
      w.Rij = rechts;
      vorigeRij = new QHBoxLayout(rechts);
      vorigeRij->setContentsMargins(0, 0, 0, 0);
      veld->setParent(rechts);
      metEenheid(vorigeRij, true);
      // Without a caption label the control spans both columns of the form.
      if (eigenCaption || c.Caption.empty()) {
        form->addRow(rechts);
      } else {
        w.Label = new QLabel(QT(c.Caption), ouder);
        form->addRow(w.Label, rechts);
      }
    }
    if (c.Verborgen) {
      // The control goes with its caption and its unit.
      for (QWidget* deel : {veld, static_cast<QWidget*>(w.Label), static_cast<QWidget*>(w.Eenheid), w.Rij})
        if (deel) deel->setVisible(false);
    }
  }
  // A group whose controls are all hidden goes with them.
  for (auto& [vak, zichtbaar] : getoond)
    if (!zichtbaar) vak->setVisible(false);
  // The Info page's lines after the options file's, in its form.
  {
    // Finds the group through the caption label of this entry, so the entry must keep a caption
    // and lie in a form. The three labels made here get their texts in FormShow.
    QWidget* vak = widgets_[index_.at("OptiesFileLabel")].Label->parentWidget();
    auto* form = static_cast<QFormLayout*>(vak->layout());
    for (auto [caption, waarde, naam] : {std::tuple{"Applicatie:", &infoApplicatie_, "InfoApplicatie"},
                                         std::tuple{"Helpbestand:", &infoHelp_, "InfoHelpbestand"},
                                         std::tuple{"Beeldbestand:", &infoBeeld_, "InfoBeeldbestand"}}) {
      *waarde = new QLabel(vak);
      (*waarde)->setObjectName(naam);
      (*waarde)->setTextInteractionFlags(Qt::TextSelectableByMouse);
      form->addRow(new QLabel(QT(caption), vak), *waarde);
    }
  }
  // The room at the end of each page keeps its controls at the top. It must be added before the
  // lists and previews, which insert themselves at count() - 1, just above it.
  for (auto& [pad, p] : paginas_) static_cast<QVBoxLayout*>(static_cast<QScrollArea*>(p)->widget()->layout())->addStretch(1);
  BouwTypeBeveiliging();
  // The previews of the touch-safety page.
  {
    QWidget* inhoud = static_cast<QScrollArea*>(paginas_.at("Berekening/Aanrakingsveiligheid/Algemeen"))->widget();
    auto* vl = static_cast<QVBoxLayout*>(inhoud->layout());
    auto* rij = new QHBoxLayout;
    auto* rm = new TLichaamsweerstandGrafiek(inhoud);
    auto* gevaar = new TGevarenCurveVoorbeeld(inhoud);
    gevaar->setFixedSize(201, 97);
    rij->addWidget(rm);
    rij->addWidget(gevaar);
    rij->addStretch(1);
    vl->insertLayout(vl->count() - 1, rij);
    auto* rmGroep = widgets_[index_.at("Wexa_UaRmCurveRadioGroup")].Groep;
    // Toggling reports both the button going off and the one coming on; reading checkedId gives
    // the resulting choice in either case. It also reacts when Vul sets a button, not only to a
    // click.
    connect(rmGroep, &QButtonGroup::idToggled, this, [this, rm](int, bool) {
      rm->SetItem(widgets_[index_.at("Wexa_UaRmCurveRadioGroup")].Groep->checkedId());
    });
    auto* curve = static_cast<QComboBox*>(widgets_[index_.at("Wexa_GevarenCurveComboBox")].Hoofd);
    // Vul emits this signal itself after filling the list, so the preview also follows a value
    // loaded from the options.
    connect(curve, &QComboBox::currentIndexChanged, gevaar, &TGevarenCurveVoorbeeld::SetItem);
  }
  // Runs after all controls are made, because it finds them by name.
  Verbind();
  PaginaBoom->expandToDepth(0);
  // The tree and the page shown agree from the start (the tree's signal is connected later).
  ToonPagina("Editor/Algemeen");
}

// Creates the widget for one catalogue entry without its value. Vul and Lees cast the widget back
// by the same kind, so a change of type here must be made there too. The parent owns the result.
QWidget* TOptiesForm::MaakControle(const TOptieControle& c, QWidget* ouder, TWidgets& w) {
  switch (c.Soort) {
    case S::Vink:
      return new QCheckBox(QT(c.Caption), ouder);
    case S::Tekst:
      return new QLineEdit(ouder);
    case S::Map:
    case S::Bestand: {
      // The edit and its button share a holder, so the row code can treat them as one widget. The
      // name "Edit" is what Vul and Lees search for.
      auto* houder = new QWidget(ouder);
      auto* hl = new QHBoxLayout(houder);
      hl->setContentsMargins(0, 0, 0, 0);
      auto* edit = new QLineEdit(houder);
      edit->setObjectName("Edit");
      edit->setMinimumWidth(300);
      hl->addWidget(edit, 1);
      const bool map = c.Soort == S::Map;
      edit->installEventFilter(new TBestaatFilter(edit, map));
      if (c.Knop.empty()) return houder;
      auto* knop = new QPushButton(QT(c.Knop), houder);
      knop->setObjectName("Knop");
      hl->addWidget(knop);
      // The title is made once here and copied into the click handler: the entry's own browse
      // caption, or "Selecteer" followed by the control's caption.
      const std::string titel =
          c.BladerCaption.empty() ? Vertaal("Selecteer") + " " + Vertaal(c.Caption) : Vertaal(c.BladerCaption);
      const TOptieBestandDialoog dialoog = OptieBestandDialoogVan(c.Naam);
      connect(knop, &QPushButton::clicked, this, [edit, map, titel, dialoog] {
        std::string tekst = edit->text().toStdString();
        if (map) {
          // The dialog starts from the typed folder only when it exists. ChooseFolder writes the
          // chosen folder back into start, and a cancel leaves the edit as it was.
          std::string start = DirectoryExists(PathFromUtf8(tekst)) ? tekst : std::string();
          if (UI().ChooseFolder(titel, start)) edit->setText(QS(start));
        } else {
          KiesBestand(edit, dialoog);
        }
      });
      return houder;
    }
    case S::Reeel: {
      // The limits and the readable name are given to the edit itself, so that its own CheckValue
      // can use them when OK finds a wrong text.
      auto* e = new TDoubleEdit(ouder);
      e->SetMin(c.Min);
      e->SetMax(c.Max);
      e->SetSpeakingName(QS(c.LeesbareNaam));
      e->setMaximumWidth(140);
      return e;
    }
    case S::Geheel: {
      auto* e = new TLongIntEdit(ouder);
      e->SetMin(static_cast<int32_t>(c.Min));
      e->SetMax(static_cast<int32_t>(c.Max));
      e->SetSpeakingName(QS(c.LeesbareNaam));
      e->setMaximumWidth(140);
      return e;
    }
    case S::Spin: {
      // A spin box keeps its value within the range, so OkButtonClick does not have to check it.
      auto* s = new QSpinBox(ouder);
      s->setRange(static_cast<int>(c.Min), static_cast<int>(c.Max));
      s->setMaximumWidth(100);
      return s;
    }
    case S::Lijst: {
      auto* box = new QComboBox(ouder);
      box->setEditable(c.Bewerkbaar);
      // Only the fixed items are added here, translated. A list with a Vuller gets its items from
      // the options each time it is filled.
      for (const std::string& item : c.Items) box->addItem(QT(item));
      box->setMinimumWidth(180);
      return box;
    }
    case S::Radio: {
      auto* box = new QGroupBox(QT(c.Caption), ouder);
      auto* vl = new QVBoxLayout(box);
      w.Groep = new QButtonGroup(box);
      for (size_t i = 0; i < c.Items.size(); ++i) {
        auto* r = new QRadioButton(QT(c.Items[i]), box);
        // The id is the index in Items, so checkedId gives the option's value directly and Vul can
        // use that value as an index into Knoppen.
        w.Groep->addButton(r, static_cast<int>(i));
        w.Knoppen.push_back(r);
        vl->addWidget(r);
      }
      return box;
    }
    case S::Kleur: {
      auto* knop = new QPushButton(ouder);
      knop->setFixedSize(48, 22);
      connect(knop, &QPushButton::clicked, this, [this, knop] { KleurKlik(knop); });
      return knop;
    }
    case S::Raster: {
      // Its cells are filled in: Tab walks them and leaves after the last, towards OK.
      auto* t = new TRaster<QTableWidget>(ouder);
      // The columns are fixed by the catalogue; the rows come with the value in Vul.
      t->setColumnCount(static_cast<int>(c.Items.size()));
      QStringList koppen;
      for (const std::string& k : c.Items) koppen << QT(k);
      t->setHorizontalHeaderLabels(koppen);
      t->horizontalHeader()->setStretchLastSection(true);
      t->setMinimumHeight(220);
      for (int k = 0; k < t->columnCount() && k < 2; ++k) t->setColumnWidth(k, k == 0 ? 160 : 220);
      return t;
    }
    case S::Info:
      return new QLabel(ouder);
    case S::Opschrift:
      return new QLabel(QT(c.Caption), ouder);
  }
  return new QWidget(ouder);
}

// Connects the controls that influence each other. Some handlers listen to idClicked, which Qt
// does not emit when a button is checked by the program; Vul therefore emits it by hand.
void TOptiesForm::Verbind() {
  // The open-switch size limit by symbol.
  auto* symbool = widgets_[index_.at("OpenSchakelaarSymboolRadioGroup")].Groep;
  // Symbols 0 and 3 allow a size up to 2, the others up to 9. The spin box lowers its own value
  // with its maximum: size 7 becomes 2 on choosing symbol 0.
  connect(symbool, &QButtonGroup::idClicked, this, [this](int id) {
    auto* grootte = static_cast<QSpinBox*>(widgets_[index_.at("OpenSchakelaarGrootteSpinEdit")].Hoofd);
    if (id == 0 || id == 3) {
      grootte->setMaximum(2);
    } else {
      grootte->setMaximum(9);
    }
  });
  // The nine interruption boxes follow "Berekenen".
  auto* berekenen = static_cast<QCheckBox*>(widgets_[index_.at("AV_Onderbreking_BerekenenCheckBox")].Hoofd);
  connect(berekenen, &QCheckBox::toggled, this, [this](bool aan) {
    // Found by page and group, so a control added to that group follows the check box without a
    // change here.
    for (const TOptieControle& c : OptieCatalogus())
      if (c.Pagina == "Berekening/Aanrakingsveiligheid/Onderbroken aarding" && c.Groep == "Onderbrekingen")
        widgets_[index_.at(c.Naam)].Hoofd->setEnabled(aan);
  });
  // The wizard's tap range follows the chosen transformer type.
  auto* trafo = static_cast<QComboBox*>(widgets_[index_.at("Wizard_TrafotypeComboBox")].Hoofd);
  connect(trafo, &QComboBox::currentIndexChanged, this, [this, trafo](int i) {
    auto* trap = static_cast<QSpinBox*>(widgets_[index_.at("Wizard_TrapstandSpinEdit")].Hoofd);
    const std::string naam = trafo->itemText(i).toStdString();
    for (const TTrafotype* t : TransformerTypes)
      if (i > 0 && t && t->Naam == naam) {
        // The two tap limits may be stored in either order, and setRange needs the smaller first:
        // 5 and 1 give the range 1 to 5.
        trap->setRange(std::min(t->Tapmin, t->Tapmax), std::max(t->Tapmin, t->Tapmax));
        return;
      }
    // Reached when the first item or nothing is chosen, or when the name is not among the
    // transformer types.
    trap->setRange(-99, 99);
  });
  // The IEC 61363 unit switch converts the five times with the frequency edit's value.
  auto* eenheid = widgets_[index_.at("IEC61363_EenhedenRadioGroup")].Groep;
  connect(eenheid, &QButtonGroup::idClicked, this, [this](int id) { IecEenheid(id == 1); });
  // The footer file edits pick their file by the content of their item.
  for (int i = 1; i <= 5; ++i) {
    auto* edit = static_cast<QLineEdit*>(widgets_[index_.at("PlotFooterBestandEdit" + std::to_string(i))].Hoofd);
    auto* inhoud = static_cast<QComboBox*>(widgets_[index_.at("PlotFooterItemInhoud" + std::to_string(i))].Hoofd);
    // The number ties the edit to its own content list; the filter reads that list at each press,
    // so a later change of content counts.
    edit->installEventFilter(new TVoettekstBestandFilter(edit, inhoud, i));
  }
  // Delete clears a house-connection type list.
  for (int i = 1; i <= 3; ++i)
    for (const char* n : {"LSAansluitingKabelTypeComboBox", "LSAansluitingBeveiligingTypeComboBox"}) {
      auto* box = static_cast<QComboBox*>(widgets_[index_.at(std::string(n) + std::to_string(i))].Hoofd);
      auto* wis = new QAction(box);
      wis->setShortcut(QKeySequence::Delete);
      // With this context the key works only while the box itself has the focus, so Delete in
      // another control does not clear the list.
      wis->setShortcutContext(Qt::WidgetShortcut);
      box->addAction(wis);
      connect(wis, &QAction::triggered, box, [box] { box->setCurrentIndex(-1); });
    }
}

// Shows the five times in milliseconds or in periods. Values are converted only when the unit
// differs from iecMs_, the unit in which they now stand; otherwise just the labels are rewritten.
void TOptiesForm::IecEenheid(bool ms) {
  auto* freqEdit = static_cast<TDoubleEdit*>(widgets_[index_.at("FrequentieEdit")].Hoofd);
  double f = 50;
  // A typed frequency counts at once when it is valid and positive; otherwise the value the edit
  // holds is used.
  if (freqEdit->EvaluateText(f) >= TEditStatus::Invalid || f <= 0) f = freqEdit->ReadValue();
  // Written this way it also stops on NaN. Without a usable frequency the values, their labels and
  // iecMs_ stay as they were.
  if (!(f > 0)) return;
  for (int i = 1; i <= 5; ++i) {
    TWidgets& w = widgets_[index_.at("IEC61363_t" + std::to_string(i) + "Edit")];
    auto* e = static_cast<TDoubleEdit*>(w.Hoofd);
    if (ms != iecMs_) {
      const double v = e->ReadValue();
      e->WriteValue(ms ? PeriodesNaarMs(v, f) : MsNaarPeriodes(v, f));
    }
    if (w.Eenheid) w.Eenheid->setText(ms ? "ms" : QT("periodes"));
  }
  // Set after the loop, as all five edits must be compared with the old unit.
  iecMs_ = ms;
}

// Adds to each type-protection page a row of lists: the types, their protections and, for
// transformers, a second protection list. The clicks change the pairs in werk_ directly, while
// VulTypeBeveiliging fills the lists at each showing.
void TOptiesForm::BouwTypeBeveiliging() {
  for (const TTypeBeveiligingPagina& def : TypeBeveiligingPaginas()) {
    QWidget* inhoud = static_cast<QScrollArea*>(paginas_.at(def.Pagina))->widget();
    auto* vl = static_cast<QVBoxLayout*>(inhoud->layout());
    auto* rij = new QHBoxLayout;
    auto kolom = [&](const char* titel) {
      auto* v = new QVBoxLayout;
      v->addWidget(new QLabel(QT(titel), inhoud));
      auto* l = new QListWidget(inhoud);
      l->setMinimumHeight(260);
      v->addWidget(l);
      rij->addLayout(v);
      return l;
    };
    // Bev2 stays null on pages without a transformer, so the code below tests it before use.
    TTypePagina p{&def, nullptr, nullptr, nullptr};
    const bool trafo = def.Transformator;
    // The caption follows from the end of the page path: a path ending in "Kabel" gives
    // "Kabeltype", one in "motor" gives "Motortype", and the rest "Generatortype".
    p.Typen = kolom(trafo ? "Transformatortype" : def.Pagina.ends_with("Kabel") ? "Kabeltype"
                                                   : def.Pagina.ends_with("motor")   ? "Motortype"
                                                                                     : "Generatortype");
    p.Bev1 = kolom(trafo ? "MS-beveiligingtype" : "Beveiligingtype");
    if (trafo) p.Bev2 = kolom("LS-beveiligingtype");
    p.Typen->setObjectName(QS(def.Pagina + " typen"));
    vl->insertLayout(vl->count() - 1, rij);
    // The handlers keep this index and not a reference, because a later push_back can move the
    // elements of the vector.
    const size_t k = typePaginas_.size();
    typePaginas_.push_back(p);
    // A type item is checked exactly when it has a pair; the box itself never sets a mark.
    connect(p.Typen, &QListWidget::currentRowChanged, this, [this, k](int) {
      TTypePagina& t = typePaginas_[k];
      QListWidgetItem* item = t.Typen->currentItem();
      // A protection can be chosen only while a type is current, since the pair is stored under
      // that type.
      for (QListWidget* b : {t.Bev1, t.Bev2})
        if (b) b->setEnabled(item != nullptr);
      if (!item) return;
      auto [typen, bev] = t.Def->Lijsten(*werk_);
      const int32_t i = PaarIndex(*typen, item->text().toStdString());
      // The two lists run parallel: the protection of type i stands at index i. No pair, or a
      // shorter second list, gives an empty text and so no selection.
      const std::string waarde = i >= 0 && i < bev->Count() ? (*bev)[i] : std::string();
      // A transformer keeps both protections in one text: "F1;F2" gives "F1" for the first list
      // and "F2" for the second.
      const std::string eerste = t.Def->Transformator ? GetTextBeforeCharacter(waarde, U';') : waarde;
      const std::string tweede = t.Def->Transformator && waarde.find(';') != std::string::npos
                                     ? waarde.substr(waarde.find(';') + 1)
                                     : std::string();
      auto kies = [](QListWidget* l, const std::string& naam) {
        // Blocked because selecting a row here would run bevKlik and write the pair back while it
        // is only being shown.
        QSignalBlocker blok(l);
        l->setCurrentRow(-1);
        l->clearSelection();
        for (int r = 0; r < l->count(); ++r)
          if (!naam.empty() && l->item(r)->text().toStdString() == naam) l->setCurrentRow(r);
      };
      kies(t.Bev1, eerste);
      if (t.Bev2) kies(t.Bev2, tweede);
    });
    connect(p.Typen, &QListWidget::itemChanged, this, [this, k](QListWidgetItem* item) {
      TTypePagina& t = typePaginas_[k];
      // The check states set below would otherwise call this same handler again.
      QSignalBlocker blok(t.Typen);
      if (item->checkState() == Qt::Unchecked) {
        auto [typen, bev] = t.Def->Lijsten(*werk_);
        ZetPaar(*typen, *bev, item->text().toStdString(), "");
        for (QListWidget* b : {t.Bev1, t.Bev2})
          if (b) b->clearSelection();
      }
      // Cleared first and set again only when a pair is found, so ticking a type that has no
      // protection has no effect.
      item->setCheckState(Qt::Unchecked);
      auto [typen, bev] = t.Def->Lijsten(*werk_);
      if (PaarIndex(*typen, item->text().toStdString()) >= 0) item->setCheckState(Qt::Checked);
    });
    // Runs on a change in either protection list: both selections are read, stored as the pair of
    // the current type, and the type's tick is brought in line with the result.
    auto bevKlik = [this, k] {
      TTypePagina& t = typePaginas_[k];
      QListWidgetItem* type = t.Typen->currentItem();
      if (!type) return;
      // A list can have a current item that is no longer selected, so both are tested. An absent
      // list, or one without a selection, gives an empty name.
      auto naam = [](QListWidget* l) {
        return l && l->currentItem() && l->currentItem()->isSelected() ? l->currentItem()->text().toStdString()
                                                                      : std::string();
      };
      // With only the first protection chosen, a transformer's value becomes "F1;", so the
      // separator still tells which side the name is on.
      const std::string waarde = t.Def->Transformator ? naam(t.Bev1) + ";" + naam(t.Bev2) : naam(t.Bev1);
      auto [typen, bev] = t.Def->Lijsten(*werk_);
      ZetPaar(*typen, *bev, type->text().toStdString(), waarde);
      // Without the block, setting the tick would start the itemChanged handler.
      QSignalBlocker blok(t.Typen);
      type->setCheckState(PaarIndex(*typen, type->text().toStdString()) >= 0 ? Qt::Checked : Qt::Unchecked);
    };
    connect(p.Bev1, &QListWidget::itemSelectionChanged, this, bevKlik);
    if (p.Bev2) connect(p.Bev2, &QListWidget::itemSelectionChanged, this, bevKlik);
  }
}

// Refills the lists of each type-protection page from werk_. Names that occur in the options but
// not in the type library are added, so an existing pair stays visible.
void TOptiesForm::VulTypeBeveiliging() {
  for (TTypePagina& t : typePaginas_) {
    // Clearing the list changes its current row, which would run the handler for a row that is
    // going away.
    QSignalBlocker b0(t.Typen);
    t.Typen->clear();
    // Named variables: a lambda below uses them, and clang 14 cannot capture a structured binding.
    const auto lijsten = t.Def->Lijsten(*werk_);
    TStringList* typen = lijsten.first;
    TStringList* bev = lijsten.second;
    std::vector<std::string> namen = t.Def->Typen();
    std::vector<std::string> extra;
    // The names known to the library come first; these extra ones follow in the order of the
    // options.
    for (const std::string& n : typen->Lines())
      if (!IsBlankText(n) && std::find(namen.begin(), namen.end(), n) == namen.end()) extra.push_back(n);
    namen.insert(namen.end(), extra.begin(), extra.end());
    for (const std::string& n : namen) {
      auto* item = new QListWidgetItem(QS(n), t.Typen);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(PaarIndex(*typen, n) >= 0 ? Qt::Checked : Qt::Unchecked);
    }
    // Fills one protection list; items is a copy, so it can grow here. The flag tells which side
    // of a transformer's value belongs to this list.
    auto vul = [&](QListWidget* l, std::vector<std::string> items, bool tweede) {
      if (!l) return;
      QSignalBlocker b(l);
      l->clear();
      for (const std::string& waarde : bev->Lines()) {
        // For "F1;F2" the first list takes "F1" and the second "F2"; a value without a separator
        // adds nothing to the second.
        const std::string deel = t.Def->Transformator
                                     ? (tweede ? (waarde.find(';') != std::string::npos ? waarde.substr(waarde.find(';') + 1)
                                                                                         : std::string())
                                               : GetTextBeforeCharacter(waarde, U';'))
                                     : waarde;
        // Names just added are searched as well, so a protection used by several types appears
        // once.
        if (!IsBlankText(deel) && std::find(items.begin(), items.end(), deel) == items.end()) items.push_back(deel);
      }
      for (const std::string& n : items) l->addItem(QS(n));
      // Stays disabled until a type is chosen; the handler for the current row enables it.
      l->setEnabled(false);
    };
    vul(t.Bev1, t.Def->Beveiligingen(), false);
    if (t.Bev2) vul(t.Bev2, t.Def->Beveiligingen2(), true);
  }
}

// Null for an unknown name. For a folder or file the result is the holder, not the edit inside it.
QWidget* TOptiesForm::Controle(const std::string& naam) const {
  auto it = index_.find(naam);
  return it == index_.end() ? nullptr : widgets_[it->second].Hoofd;
}

// Null for an unknown name, but also for a control that has no caption label. Controls in the same
// table row share one label.
QLabel* TOptiesForm::Label(const std::string& naam) const {
  auto it = index_.find(naam);
  return it == index_.end() ? nullptr : widgets_[it->second].Label;
}

bool TOptiesForm::IsGemarkeerd(const std::string& naam) const {
  auto it = index_.find(naam);
  return it != index_.end() && gemarkeerd_[it->second];
}

// Gives the scroll area around the page, which is what the stack holds; null for an unknown path.
QWidget* TOptiesForm::Pagina(const std::string& pad) const {
  auto it = paginas_.find(pad);
  return it == paginas_.end() ? nullptr : it->second;
}

// Sets the tree and the stack separately, because Bouw calls it before the tree's signal is
// connected. An unknown path changes neither.
void TOptiesForm::ToonPagina(const std::string& pad) {
  if (QTreeWidgetItem* item = boomItems_.count(pad) ? boomItems_.at(pad) : nullptr) PaginaBoom->setCurrentItem(item);
  if (QWidget* p = Pagina(pad)) Paginas->setCurrentWidget(p);
}

// isHidden tells only of the item itself, so the parents are tested too: a page under a hidden
// page cannot be reached either. An unknown path counts as not hidden.
bool TOptiesForm::PaginaVerborgen(const std::string& pad) const {
  for (QTreeWidgetItem* item = boomItems_.count(pad) ? boomItems_.at(pad) : nullptr; item; item = item->parent())
    if (item->isHidden()) return true;
  return false;
}

std::string TOptiesForm::HuidigePagina() const {
  for (const auto& [pad, p] : paginas_)
    if (p == Paginas->currentWidget()) return pad;
  return {};
}

// Must run before the dialog is shown if it is to start from the current options. Without
// ProgramOptions the working copy keeps what it has.
void TOptiesForm::Setup() {
  if (ProgramOptions) AssignOptions(*ProgramOptions, *werk_);
}

// The controls are filled before the base class handles the event, so the values stand in them
// when the window appears.
void TOptiesForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// Writes one value into its control. Only the field of v that belongs to the kind is used, and
// Lees must read the same field back.
void TOptiesForm::Vul(size_t i, const TOptieWaarde& v) {
  const TOptieControle& c = OptieCatalogus()[i];
  TWidgets& w = widgets_[i];
  switch (c.Soort) {
    case S::Vink:
      static_cast<QCheckBox*>(w.Hoofd)->setChecked(v.B);
      break;
    case S::Tekst:
      static_cast<QLineEdit*>(w.Hoofd)->setText(QS(v.S));
      break;
    case S::Map:
    case S::Bestand: {
      auto* edit = w.Hoofd->findChild<QLineEdit*>("Edit");
      edit->setText(QS(v.S));
      // A blank type-library field means the file found by the search; it is named in grey,
      // so the user sees which library is in force without the option being set to it.
      const std::string& inGebruik = c.Naam == "TypeFileEdit1"   ? LoadedTypeFiles.FileNaam1
                                     : c.Naam == "TypeFileEdit2" ? LoadedTypeFiles.FileNaam2
                                                                 : std::string();
      edit->setPlaceholderText(inGebruik.empty() ? QString() : QT("In gebruik:") + " " + QS(inGebruik));
      break;
    }
    case S::Reeel:
      static_cast<TDoubleEdit*>(w.Hoofd)->WriteValue(v.D);
      break;
    case S::Geheel:
      static_cast<TLongIntEdit*>(w.Hoofd)->WriteValue(v.I);
      break;
    case S::Spin:
      // The spin box limits the value to its range at this moment. Verbind changes some ranges
      // from other controls, so the order in which the catalogue fills them matters.
      static_cast<QSpinBox*>(w.Hoofd)->setValue(v.I);
      break;
    case S::Lijst: {
      auto* box = static_cast<QComboBox*>(w.Hoofd);
      // Clearing and adding items changes the index several times; the handlers should see only
      // the final one, which is emitted once below.
      QSignalBlocker blok(box);
      if (c.Vuller) {
        box->clear();
        for (const std::string& s : c.Vuller(*werk_)) box->addItem(QS(s));
        // A list with a Vuller stores its value as text, because the place of an item can differ
        // between fillings; fixed lists store the index.
        const int idx = box->findText(QS(v.S), Qt::MatchExactly);
        box->setCurrentIndex(idx);
        // A text that is no longer among the items is kept in an editable list, so that saving
        // does not lose it.
        if (idx < 0 && c.Bewerkbaar) box->setEditText(QS(v.S));
      } else {
        box->setCurrentIndex(v.I);
      }
      // Must come before the emit, since a blocked object does not send its signals. The signal is
      // sent even when the index is the same, so the dependent controls are always brought in
      // line.
      blok.unblock();
      emit box->currentIndexChanged(box->currentIndex());
      break;
    }
    case S::Radio:
      // An exclusive group does not let its checked button go off, so this rule is lifted while
      // all of them are cleared.
      w.Groep->setExclusive(false);
      for (QAbstractButton* b : w.Knoppen) b->setChecked(false);
      w.Groep->setExclusive(true);
      // A value outside the buttons leaves none checked, and Lees then returns -1.
      if (v.I >= 0 && static_cast<size_t>(v.I) < w.Knoppen.size()) {
        w.Knoppen[static_cast<size_t>(v.I)]->setChecked(true);
        // Checking a button from code does not emit idClicked, and the handlers in Verbind wait
        // for it.
        emit w.Groep->idClicked(v.I);
      }
      break;
    case S::Kleur:
      ZetKleur(static_cast<QPushButton*>(w.Hoofd), v.K);
      break;
    case S::Raster: {
      auto* t = static_cast<QTableWidget*>(w.Hoofd);
      // A row with fewer values than columns is filled up with empty cells; values beyond the last
      // column are not shown.
      t->setRowCount(static_cast<int>(v.Rijen.size()));
      for (size_t r = 0; r < v.Rijen.size(); ++r)
        for (size_t k = 0; k < static_cast<size_t>(t->columnCount()); ++k)
          t->setItem(static_cast<int>(r), static_cast<int>(k),
                     new QTableWidgetItem(k < v.Rijen[r].size() ? QS(v.Rijen[r][k]) : QString()));
      break;
    }
    case S::Info:
      static_cast<QLabel*>(w.Hoofd)->setText(QS(v.S));
      break;
    case S::Opschrift:
      break;
  }
}

// Reads one control into the field that Vul fills for its kind; the other fields keep their
// defaults. It reports no errors, as OkButtonClick checks the result.
TOptieWaarde TOptiesForm::Lees(size_t i) const {
  const TOptieControle& c = OptieCatalogus()[i];
  const TWidgets& w = widgets_[i];
  TOptieWaarde v;
  switch (c.Soort) {
    case S::Vink:
      v.B = static_cast<QCheckBox*>(w.Hoofd)->isChecked();
      break;
    case S::Tekst:
      v.S = static_cast<QLineEdit*>(w.Hoofd)->text().toStdString();
      break;
    case S::Map:
    case S::Bestand:
      v.S = w.Hoofd->findChild<QLineEdit*>("Edit")->text().toStdString();
      break;
    case S::Reeel:
      // The status is not looked at here: OkButtonClick evaluates the text again and refuses one
      // that is invalid.
      static_cast<TDoubleEdit*>(w.Hoofd)->EvaluateText(v.D);
      break;
    case S::Geheel:
      static_cast<TLongIntEdit*>(w.Hoofd)->EvaluateText(v.I);
      break;
    case S::Spin:
      v.I = static_cast<QSpinBox*>(w.Hoofd)->value();
      break;
    case S::Lijst: {
      auto* box = static_cast<QComboBox*>(w.Hoofd);
      v.I = box->currentIndex();
      // Both the index and the text are given. An editable list returns what was typed, which may
      // not be an item; a fixed list without a choice gives -1 and an empty text.
      v.S = c.Bewerkbaar ? box->currentText().toStdString()
                         : (v.I >= 0 ? box->itemText(v.I).toStdString() : std::string());
      break;
    }
    case S::Radio:
      v.I = w.Groep->checkedId();
      break;
    case S::Kleur:
      v.K = static_cast<uint32_t>(w.Hoofd->property("kleur").toULongLong());
      break;
    case S::Raster: {
      auto* t = static_cast<QTableWidget*>(w.Hoofd);
      // A cell without an item gives an empty text, so each row read has as many values as there
      // are columns.
      for (int r = 0; r < t->rowCount(); ++r) {
        std::vector<std::string> rij;
        for (int k = 0; k < t->columnCount(); ++k)
          rij.push_back(t->item(r, k) ? t->item(r, k)->text().toStdString() : std::string());
        v.Rijen.push_back(std::move(rij));
      }
      break;
    }
    case S::Info:
    case S::Opschrift:
      break;
  }
  return v;
}

// Shows which options are marked by underlining their captions. It first gathers the state per
// caption and then sets the fonts, so that an unmarked control cannot undo the mark of another in
// the same row.
void TOptiesForm::Markeer() {
  // A caption shared by several controls (a table's row) is marked when any of them is.
  std::map<QWidget*, bool> onderstreept;
  for (size_t i = 0; i < widgets_.size(); ++i) {
    TWidgets& w = widgets_[i];
    const TOptieControle& c = OptieCatalogus()[i];
    // A check box without a caption has nothing to underline, so the shape of the cursor shows the
    // mark.
    if (c.Soort == S::Vink && c.Caption.empty()) {
      w.Hoofd->setCursor(gemarkeerd_[i] ? Qt::ForbiddenCursor : Qt::ArrowCursor);
      continue;
    }
    bool& aan = onderstreept[w.Label ? static_cast<QWidget*>(w.Label) : w.Hoofd];
    aan = aan || gemarkeerd_[i];
  }
  for (auto& [doel, aan] : onderstreept) {
    QFont f = doel->font();
    f.setUnderline(aan);
    doel->setFont(f);
  }
  // A group box passes its font on to the widgets in it. The buttons are set back, so only the
  // title of a marked group is underlined.
  for (const TWidgets& w : widgets_)
    for (QAbstractButton* b : w.Knoppen) {
      QFont bf = b->font();
      bf.setUnderline(false);
      b->setFont(bf);
    }
}

// Fills the whole dialog from werk_: marks, units, hints and values, then the times and the
// type-protection lists, and last the visibility of the pages.
void TOptiesForm::FormShow() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(QS(OptiesCaption(werk_->Naam)));
  OkButton->setVisible(!werk_->ReadOnly);
  // Only a starting value: filling the unit buttons below may convert old times in the edits, but
  // those are overwritten once the real unit is set.
  iecMs_ = true;
  const std::vector<TOptieWaarde> waarden = OptieWaarden(*werk_);
  const auto& cat = OptieCatalogus();
  for (size_t i = 0; i < cat.size(); ++i) {
    gemarkeerd_[i] = IsOptieGemarkeerd(cat[i], *werk_);
    // The units (a price's in the currency of the options) and the hints, made at each showing.
    if (widgets_[i].Eenheid) widgets_[i].Eenheid->setText(QS(OptieEenheid(cat[i], *werk_)));
    if (cat[i].Hint) widgets_[i].Hoofd->setToolTip(QS(cat[i].Hint()));
    if (cat[i].Naam.starts_with("IEC61363_t")) continue;  // after the unit, below
    Vul(i, waarden[i]);
  }
  Markeer();
  // The times in the unit they are stored in: the unit first, then the values unconverted.
  iecMs_ = werk_->Calc.IEC61363_ms;
  for (size_t i = 0; i < cat.size(); ++i)
    if (cat[i].Naam.starts_with("IEC61363_t")) Vul(i, waarden[i]);
  // The unit equals iecMs_ here, so this sets the labels and converts nothing.
  IecEenheid(iecMs_);
  // The info page's further lines: the program, its help in the language of the texts, the
  // desktop file.
  const TTaal taal = TranslationDictionaryInForce() ? TTaal::Engels : TTaal::Nederlands;
  infoApplicatie_->setText(QS(ApplicatieInfo(QCoreApplication::applicationFilePath().toStdString())));
  infoHelp_->setText(QS(HelpPagina(taal, ProgramDataFolder(), 0)));
  infoBeeld_->setText(QS(DesktopDisplay.FileNaam));
  VulTypeBeveiliging();
  // Repeated at each showing; PaginaVerborgen reads this state when the texts are checked on OK.
  for (const TOptiePagina& p : OptiePaginas()) boomItems_.at(p.Pad)->setHidden(p.Verborgen);
  QApplication::restoreOverrideCursor();
}

// Lets the user pick a colour for the button. The custom colours are loaded into the dialog
// beforehand and collected from it afterwards.
void TOptiesForm::KleurKlik(QPushButton* knop) {
  QColorDialog d(UitBbggrr(static_cast<uint32_t>(knop->property("kleur").toULongLong())), this);
  for (int i = 0; i < CustomColors.Count() && i < QColorDialog::customCount(); ++i) {
    bool ok = false;
    // The values are hexadecimal texts with blue in front: "FF" is pure red. A text that is not a
    // number leaves that custom colour as it was.
    const uint v = QString::fromStdString(CustomColors.ValueFromIndex(i)).toUInt(&ok, 16);
    if (ok) QColorDialog::setCustomColor(i, UitBbggrr(v));
  }
  if (d.exec() == QDialog::Accepted) ZetKleur(knop, NaarBbggrr(d.selectedColor()));
  // Colours defined in the dialog stay available, confirmed or not.
  CustomColors.Clear();
  // The entries are named ColorA, ColorB and so on, but are read back by position. The numbers
  // carry no leading zeros.
  for (int i = 0; i < QColorDialog::customCount(); ++i)
    CustomColors.Add("Color" + std::string(1, static_cast<char>('A' + i)) + "=" +
                     QString::number(NaarBbggrr(QColorDialog::customColor(i)), 16).toUpper().toStdString());
}

// Reads, checks and stores everything; returns false, with the options untouched by these values,
// as soon as a check fails. Invalid numbers are each reported in turn, while of the texts only the
// first is.
bool TOptiesForm::OkButtonClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto& cat = OptieCatalogus();
  std::vector<TOptieWaarde> waarden(cat.size());
  bool goed = true;
  for (size_t i = 0; i < cat.size(); ++i) {
    waarden[i] = Lees(i);
    const TOptieControle& c = cat[i];
    if (c.Soort != S::Reeel && c.Soort != S::Geheel) continue;
    // A hidden control without Bewaar is passed over, as the user has no way to correct it.
    if (c.Verborgen && !c.Bewaar) continue;
    bool fout = false;
    if (c.Soort == S::Reeel) {
      double d = 0;
      fout = static_cast<TDoubleEdit*>(widgets_[i].Hoofd)->EvaluateText(d) >= TEditStatus::Invalid;
    } else {
      int32_t n = 0;
      fout = static_cast<TLongIntEdit*>(widgets_[i].Hoofd)->EvaluateText(n) >= TEditStatus::Invalid;
    }
    if (fout) {
      // The page that holds it comes forward, then it reports itself.
      ToonPagina(c.Pagina);
      // The wait cursor is lifted while the edit reports its error and set again afterwards, so
      // that the single restore at the end still matches.
      QApplication::restoreOverrideCursor();
      if (c.Soort == S::Reeel) static_cast<TDoubleEdit*>(widgets_[i].Hoofd)->CheckValue();
      else static_cast<TLongIntEdit*>(widgets_[i].Hoofd)->CheckValue();
      QApplication::setOverrideCursor(Qt::WaitCursor);
      goed = false;
    }
  }
  // The texts next, the first that the options file (or, for a name of the network file, that
  // file) cannot keep said on its page with the cursor on it. A control the user cannot reach
  // holds what a settings file gave it; the settings writer says it.
  for (size_t i = 0; goed && i < cat.size(); ++i) {
    const TOptieControle& c = cat[i];
    if (c.Verborgen || PaginaVerborgen(c.Pagina)) continue;
    // Stay at -1 unless the check names a table cell; the cursor moves to a cell only when a row
    // was given.
    int32_t rij = -1, kolom = -1;
    const std::string melding = ControleerOptieTekst(c, waarden[i], &rij, &kolom);
    if (melding.empty()) continue;
    ToonPagina(c.Pagina);
    if (auto* t = qobject_cast<QTableWidget*>(widgets_[i].Hoofd); t && rij >= 0) t->setCurrentCell(rij, kolom);
    widgets_[i].Hoofd->setFocus(Qt::OtherFocusReason);
    QApplication::restoreOverrideCursor();
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    goed = false;
  }
  if (goed) {
    BewaarOptieWaarden(waarden, *werk_);
    // The comparison must come before ProgramOptions is overwritten, since afterwards the two are
    // equal and no change would be found.
    const TOptieVlaggen v = ProgramOptions ? OptieVlaggen(*ProgramOptions, *werk_) : TOptieVlaggen{};
    TypeItemsChanged = v.TypeItemsChanged;
    ResultColorsChanged = v.ResultColorsChanged;
    DefaultObjectsChanged = v.DefaultObjectsChanged;
    CalcChanged = v.CalcChanged;
    if (ProgramOptions) AssignOptions(*werk_, *ProgramOptions);
  }
  QApplication::restoreOverrideCursor();
  return goed;
}

// With read-only options this does nothing, so the dialog closes only by cancelling; that holds
// for the Enter key too. After a failed check it stays open for correction.
void TOptiesForm::accept() {
  if (werk_->ReadOnly) return;
  if (OkButtonClick()) QDialog::accept();
}

}  // namespace wexa
