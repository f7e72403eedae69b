/*
 * Lets the user connect the terminals of two transformers to coloured phase bars and shows the
 * clock numbers and rotation orders that follow. The form owns the inputs, colours and terminal
 * connections, while the drawing widget reads them on each paint and hands clicks back through
 * ZetKleur and Verbind. Changes to connections, clocks, orders or coupling end in UpdateDiagram,
 * which gathers the window into one record, applies the coupling, calculates both sides, fills the
 * outputs and marks the window modified. Files travel through the same record: Gegevens builds it
 * for saving and Zet spreads it over the widgets after reading. Leaving the present data first
 * passes MagSluiten, which may save it.
 */
#include "gui/tools/ffaseverschuiving.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <filesystem>
#include <iterator>
#include <utility>

#include "core/typelib/meldingen.h"
#include "core/windows/editors/bedieningen.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "gui/tools/rekenhulpen.h"
#include "gui/print/afdrukbestand.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// The drawing's places in pixels, for transformer 1; transformer 2 stands kTweede further right.
constexpr int kTweede = 464;
constexpr int kBalkX = 16, kBalkBreedte = 193, kBalkHoogte = 17;
// Top edges of the bars in the order R, S, T. The line lengths in paintEvent are worked out from
// these places, so moving a bar means changing those lengths too.
constexpr int kHSBalk[3] = {40, 72, 104};
constexpr int kLSBalk[3] = {304, 336, 368};
// The coupling bars run from 208 to 481, one pixel over the end of the first transformer's bars
// (209) and one over the start of the second's (480), so no gap shows.
constexpr int kKoppelX = 208, kKoppelBreedte = 273;
// Terminal boxes and the transformer box share a border row: the HS boxes end at 193 where the
// transformer starts at 192, and that ends at 233 where the LS boxes start at 232.
constexpr int kHSKlemY = 176, kLSKlemY = 232, kKlemBreedte = 65;
constexpr int kTrafoY = 192, kTrafoHoogte = 41;
constexpr int kLijnX[3] = {46, 110, 174};  // the lines above and below W, V and U
constexpr int kKlokX = 224, kVolgordeX = 288;
constexpr int kBreedte = 2 * kTweede, kHoogte = 492;

// Both transformers: their bars, terminals, connection lines and boxes, and the coupling bars
// between their high-voltage sides while coupled. A click on a bar connects a terminal, one on
// a bar's letter chooses its colour.
class TFaseBlad : public QWidget {
 public:
  // Keeps a reference to the form's connections instead of a copy, so a repaint is enough to show
  // a changed connection. The form creates its Gekoppeld box after this widget, but before the
  // first paint can occur.
  TFaseBlad(TFaseVerschuivingForm* form, std::array<TFaseTrafo, 2>& a) : QWidget(form), form_(form), a_(a) {
    setFixedSize(kBreedte, kHoogte);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const char* letters[3] = {"R", "S", "T"};
    const char* klemmen[3] = {"W", "V", "U"};
    // Painted before the bars, which therefore cover the one-pixel overlap at both ends.
    if (form_->Gekoppeld->isChecked())
      for (int f = 0; f < 3; ++f) p.fillRect(kKoppelX, kHSBalk[f], kKoppelBreedte, kBalkHoogte, form_->KoppelKleuren[f]);
    for (int k = 0; k < 2; ++k) {
      const int ox = k * kTweede;
      const auto& kleur = form_->Kleuren[k];
      p.setPen(Qt::black);
      for (int f = 0; f < 3; ++f) {
        p.fillRect(ox + kBalkX, kHSBalk[f], kBalkBreedte, kBalkHoogte, kleur[f]);
        p.fillRect(ox + kBalkX, kLSBalk[f], kBalkBreedte, kBalkHoogte, kleur[3 + f]);
        // The coupling bars run through transformer 2's high-voltage letters.
        if (k == 0 || !form_->Gekoppeld->isChecked())
          p.drawText(QRect(ox, kHSBalk[f], kBalkX, kBalkHoogte), Qt::AlignCenter, letters[f]);
        p.drawText(QRect(ox, kLSBalk[f], kBalkX, kBalkHoogte), Qt::AlignCenter, letters[f]);
      }
      // A terminal holds 0 when unconnected, else 1, 2 or 3 for the bar R, S or T; hence the "- 1"
      // wherever it serves as an index.
      const TFaseTrafo& t = a_[k];
      for (int x = 0; x < 3; ++x) {
        for (bool hs : {true, false}) {
          const uint8_t fase = hs ? t.HS[x] : t.LS[x];
          // Colours 0 to 2 belong to the HS bars and 3 to 5 to the LS bars: an LS terminal on
          // phase 2 takes kleur[3 + 2 - 1], the fifth colour. An unconnected one gets a white
          // line.
          const QColor c = fase ? kleur[(hs ? 0 : 3) + fase - 1] : QColor(Qt::white);
          // From the bar down to the HS terminal, from the LS terminal down to the bar.
          static constexpr int kLengte[3] = {129, 97, 65};
          // A connected HS line starts 8 pixels inside its bar and ends at 177, just in the
          // terminal box: for S, 72 + 8 + 97 = 177. An unconnected one starts at 136, below the
          // lowest HS bar.
          const int y0 = hs ? (fase ? kHSBalk[fase - 1] + 8 : 136) : kLSKlemY + kBalkHoogte;
          // LS lines start at 249 and use the same lengths in reverse, since T is the farthest bar
          // there: phase 3 takes 129 and ends at 378, inside the bar at 368. Unconnected, 41
          // pixels end at 290, short of the first bar at 304.
          const int h = fase ? (hs ? kLengte[fase - 1] : kLengte[3 - fase]) : 41;
          p.fillRect(ox + kLijnX[x] - 2, y0, 5, h, c);
          // Boxes 65 wide stand 64 apart, so neighbours share a border and three of them span
          // exactly the 193 pixels of a bar.
          const QRect box(ox + kBalkX + 64 * x, hs ? kHSKlemY : kLSKlemY, kKlemBreedte, kBalkHoogte);
          if (fase) p.fillRect(box, c);
          p.setPen(Qt::black);
          p.drawRect(box.adjusted(0, 0, -1, -1));
          p.drawText(box, Qt::AlignCenter, QString(hs ? "1" : "2") + klemmen[x]);
        }
      }
      const QRect trafo(ox + kBalkX, kTrafoY, kBalkBreedte, kTrafoHoogte);
      p.drawRect(trafo.adjusted(0, 0, -1, -1));
      // The right margin of 58 keeps the text clear of the clock's spin edit, which lies over this
      // box.
      p.drawText(trafo.adjusted(6, 0, -58, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                 QT("Klokgetal schakeling"));
    }
  }
  // Finds the transformer, then the row, then the part of the row. A click at (500, 80) gives
  // transformer 2 with x = 36, and row 72 to 88 is HS phase S, so Verbind gets offset 20 and phase
  // 2.
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint pos = e->position().toPoint();
    const int k = pos.x() >= kTweede ? 1 : 0;
    const int x = pos.x() - k * kTweede;
    for (int f = 0; f < 3; ++f)
      for (bool hs : {true, false}) {
        const int y = hs ? kHSBalk[f] : kLSBalk[f];
        if (pos.y() < y || pos.y() >= y + kBalkHoogte) continue;
        if (x >= 0 && x < kBalkX) {
          const int balk = (hs ? 0 : 3) + f;
          const QColor nieuw = QColorDialog::getColor(form_->Kleuren[k][balk], this);
          // A cancelled colour dialog returns an invalid colour, which ZetKleur leaves out.
          form_->ZetKleur(k, balk, nieuw);
        } else if (x >= kBalkX && x < kBalkX + kBalkBreedte) {
          // Passes the pixel offset within the bar, 0 to 192, not the number of a terminal.
          form_->Verbind(k, hs, x - kBalkX, static_cast<uint8_t>(f + 1));
        }
        // Rows do not overlap, so the first hit settles it, also when the click fell beside the
        // letter and the bar.
        return;
      }
  }

 private:
  TFaseVerschuivingForm* form_;
  std::array<TFaseTrafo, 2>& a_;
};

// A negative clock stands for not determined and shows as an empty label.
QString Klok(int32_t v) { return v < 0 ? QString() : QString::number(ClockText(v)); }

// A text field of the tool as its messages name it: "Naam transformator 1".
std::string VeldNaam(const char* veld, int k) {
  return Vertaal(veld) + " " + Vertaal("transformator") + " " + std::to_string(k + 1);
}

// The text fields of the file's keys, in the order of the window.
constexpr std::pair<const char*, const char*> kTekstVelden[] = {
    {"Name", "Naam"}, {"HVUnom", "Unom HS"}, {"LVUnom", "Unom LS"}, {"Description", "Toelichting"}};

// Puts a widget at a fixed place, as the drawing has no layout, and returns it so that creation
// and placing fit one expression. Without a positive height it takes the size hint's, so text that
// matters to the height must be set beforehand.
template <class W>
W* Plaats(W* w, int x, int y, int breedte, int hoogte = -1) {
  w->move(x, y);
  w->resize(breedte, hoogte > 0 ? hoogte : w->sizeHint().height());
  return w;
}

}  // namespace

// Serves as input or as output. As input it has a button group whose ids 0 (linksom) and 1
// (rechtsom) are the stored values, with rechtsom chosen at first; as output it is disabled and
// makes no group.
TVolgordeVak::TVolgordeVak(const QString& titel, QWidget* ouder, bool invoer) : QGroupBox(titel, ouder) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(8, 2, 8, 2);
  lay->setSpacing(0);
  links_ = new QRadioButton(QT("linksom"), this);
  rechts_ = new QRadioButton(QT("rechtsom"), this);
  lay->addWidget(links_);
  lay->addWidget(rechts_);
  if (invoer) {
    groep_ = new QButtonGroup(this);
    groep_->addButton(links_, 0);
    groep_->addButton(rechts_, 1);
    rechts_->setChecked(true);
    return;
  }
  // Neither chosen stands for not determined; the user cannot choose.
  links_->setAutoExclusive(false);
  // An auto-exclusive radio button that is checked refuses to be unchecked, so without this
  // Zet(-1) could not clear an earlier result.
  rechts_->setAutoExclusive(false);
  setEnabled(false);
}

// Any value other than 0 or 1 clears both buttons in an output box, and Waarde then returns -1.
void TVolgordeVak::Zet(int32_t volgorde) {
  links_->setChecked(volgorde == 0);
  rechts_->setChecked(volgorde == 1);
}

int32_t TVolgordeVak::Waarde() const { return links_->isChecked() ? 0 : rechts_->isChecked() ? 1 : -1; }

TFaseVerschuivingForm::TFaseVerschuivingForm(QWidget* parent) : QDialog(parent) {
  setObjectName("FaseVerschuivingForm");
  auto* lay = new QVBoxLayout(this);
  // The dialog follows the fixed size of the drawing and cannot be resized by the user.
  lay->setSizeConstraint(QLayout::SetFixedSize);
  auto* menu = new QMenuBar(this);
  lay->setMenuBar(menu);
  QMenu* bestand = menu->addMenu(QT("&Bestand"));
  bestand->addAction(QT("&Openen..."), QKeySequence::Open, this, [this] {
    // Unsaved changes are settled before a file is chosen; cancelling the file choice afterwards
    // leaves the window's data as it was.
    if (!MagSluiten()) return;
    const std::string pad = KiesOpenPad(this, QT("Open fasekleuren en -volgordebestand"));
    if (!pad.empty()) Openen(pad);
  });
  bestand->addAction(QT("&Sluiten"), this, [this] { Sluiten(); });
  bestand->addSeparator();
  bestand->addAction(QT("O&pslaan"), QKeySequence::Save, this, [this] { Opslaan(); });
  bestand->addAction(QT("Ops&laan als..."), this, [this] { OpslaanAls(""); });
  bestand->addSeparator();
  bestand->addAction(QT("Afdrukken..."), this, [this] {
    QPrinter printer;
    if (!ChoosePrinter(printer, this)) return;
    PrintOnChosenPrinter(printer, [this](QPrinter& printed) {
      QPainter p;
      if (!p.begin(&printed)) return false;
      // The window is rendered as it stands on the screen, with a white background for paper only;
      // the old palette comes back before the painter ends.
      const QPalette was = palette();
      QPalette wit = was;
      wit.setColor(QPalette::Window, Qt::white);
      setPalette(wit);
      render(&p);
      setPalette(was);
      return p.end();
    });
  });
  bestand->addSeparator();
  bestand->addAction(QT("&Afsluiten"), this, [this] { close(); });

  auto* blad = new TFaseBlad(this, aansluitingen_);
  Diagram = blad;
  lay->addWidget(blad);
  Gekoppeld = new QCheckBox(QT("Gekoppeld"), blad);
  Gekoppeld->setChecked(true);
  Plaats(Gekoppeld, 300, 0, 110);
  auto* naamLabel = Plaats(new QLabel(QT("Naam"), blad), 412, 2, 64);
  auto* unomLabel = Plaats(new QLabel(QT("Unom"), blad), 412, 402, 64);
  auto* toelichtingLabel = Plaats(new QLabel(QT("Toelichting"), blad), 404, 426, 74);
  for (int k = 0; k < 2; ++k) {
    TKant& s = Kant[k];
    const int ox = k * kTweede;
    // The colours are not part of the record that is read and saved, so these defaults hold until
    // the user picks others.
    Kleuren[k] = {QColor(Qt::red), QColor(Qt::yellow), QColor(Qt::blue), QColor(Qt::red), QColor(Qt::yellow),
                  QColor(Qt::blue)};
    s.Naam = Plaats(new QLineEdit(blad), ox + kBalkX, 0, kBalkBreedte);
    s.HSUnom = Plaats(new QLineEdit(blad), ox + kKlokX, 0, 48);
    auto* hsKV = Plaats(new QLabel("kV", blad), ox + kKlokX + 52, 3, 24);
    s.HSKlokLabel = Plaats(new QLabel(QT("Klokgetal"), blad), ox + kKlokX, 24, 56, 14);
    s.HSRoodKlok = Plaats(new QSpinBox(blad), ox + kKlokX, kHSBalk[0] - 4, 52, 25);
    s.HSRoodKlok->setRange(0, 12);
    for (int f = 0; f < 3; ++f) {
      s.HSKlok[f] = Plaats(new QLabel(blad), ox + kKlokX + 4, kHSBalk[f], 48, kBalkHoogte);
      s.LSKlok[f] = Plaats(new QLabel(blad), ox + kKlokX + 4, kLSBalk[f], 48, kBalkHoogte);
    }
    s.HSKlok[0]->hide();  // phase R's clock is the spin edit itself
    Plaats(new QLabel(QT("Klokgetal"), blad), ox + kKlokX, kLSBalk[0] - 18, 56, 14);
    auto* hsVolgorde = Plaats(new TVolgordeVak(QT("Volgorde R-S-T"), blad, true), ox + kVolgordeX, kHSBalk[0] - 10, 168, 84);
    s.HSVolgordeVak = hsVolgorde;
    s.HSVolgorde = hsVolgorde->Groep();
    s.TrafoKlok = Plaats(new QSpinBox(blad), ox + kBalkX + kBalkBreedte - 56, kTrafoY + 8, 52, 25);
    s.TrafoKlok->setRange(0, 12);
    s.KlemVolgorde = Plaats(new TVolgordeVak(QT("Volgorde U-V-W"), blad), ox + kVolgordeX, kHSKlemY - 6, 168, 76);
    s.LSVolgorde = Plaats(new TVolgordeVak(QT("Volgorde R-S-T"), blad), ox + kVolgordeX, kLSBalk[0] - 10, 168, 84);
    s.LSUnom = Plaats(new QLineEdit(blad), ox + kBalkX, 400, 60);
    auto* lsKV = Plaats(new QLabel("kV", blad), ox + kBalkX + 64, 403, 24);
    // The first field is narrower to leave room for the row label at 404: it ends at 16 + 380 =
    // 396.
    s.Toelichting = Plaats(new QPlainTextEdit(blad), ox + kBalkX, 424, k == 0 ? 380 : 432, 62);
    // A double click hides a field with its labels for good: it is then neither printed nor
    // saved. The row labels between the transformers go with the second one's field.
    const std::vector<std::pair<QWidget*, std::vector<QWidget*>>> velden = {
        {s.Naam, k == 1 ? std::vector<QWidget*>{naamLabel} : std::vector<QWidget*>{}},
        {s.HSUnom, {hsKV}},
        {s.LSUnom, k == 1 ? std::vector<QWidget*>{lsKV, unomLabel} : std::vector<QWidget*>{lsKV}},
        {s.Toelichting, k == 1 ? std::vector<QWidget*>{toelichtingLabel} : std::vector<QWidget*>{}}};
    for (const auto& [veld, labels] : velden) {
      // A plain text edit receives mouse events on its viewport, so the filter must sit there,
      // while hiding concerns the whole field.
      QWidget* ontvanger = veld == s.Toelichting ? s.Toelichting->viewport() : veld;
      ontvanger->installEventFilter(this);
      verbergbaar_.push_back({ontvanger, veld, labels});
    }
    // valueChanged also fires on setValue from code, so UpdateDiagram blocks it where it writes a
    // clock back itself.
    connect(s.HSRoodKlok, &QSpinBox::valueChanged, this, [this] { UpdateDiagram(); });
    connect(s.TrafoKlok, &QSpinBox::valueChanged, this, [this] { UpdateDiagram(); });
    // idClicked fires on clicks by the user, not on setChecked, so writing the order back from
    // code does not call UpdateDiagram again.
    connect(s.HSVolgorde, &QButtonGroup::idClicked, this, [this] { UpdateDiagram(); });
    // textEdited stays silent on setText. The description has no such signal, so its handler looks
    // at zetten_ to tell loading from typing.
    for (QLineEdit* e : {s.Naam, s.HSUnom, s.LSUnom})
      connect(e, &QLineEdit::textEdited, this, [this] { Modified = true; });
    connect(s.Toelichting, &QPlainTextEdit::textChanged, this, [this] {
      if (!zetten_) Modified = true;
    });
  }
  // Connected after both sides exist, because UpdateDiagram reads and fills the widgets of both.
  connect(Gekoppeld, &QCheckBox::toggled, this, [this] {
    PasGekoppeldToe();
    UpdateDiagram();
  });
  PasGekoppeldToe();
  UpdateDiagram();
  // The UpdateDiagram above has marked the new window as modified, so this must come after it.
  Modified = false;
  ZetCaption();
}

// Consumes the double click on a field that can be hidden, so the field itself does not also
// select a word.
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
      for (QWidget* l : v.Labels) l->hide();
    }
}

// Ignores an invalid colour but repaints regardless. While coupled, a new HS colour of the first
// transformer also goes to the coupling bar and to the second transformer's HS bar, which keeps
// the three pieces one continuous bar.
void TFaseVerschuivingForm::ZetKleur(int k, int balk, const QColor& c) {
  if (c.isValid()) {
    Kleuren.at(k).at(balk) = c;
    if (k == 0 && balk < 3 && Gekoppeld->isChecked()) {
      KoppelKleuren.at(balk) = c;
      Kleuren[1][balk] = c;
    }
  }
  UpdateDiagram();
}

void TFaseVerschuivingForm::PasGekoppeldToe() {
  // Coupled, the second transformer's high-voltage side holds for both: the first one's inputs
  // and outputs of that side give way to the coupling bars.
  const bool aan = Gekoppeld->isChecked();
  // HSKlok[0] is missing from this list on purpose: it stays hidden in both states, and showing it
  // here would lay it over the spin edit.
  TKant& een = Kant[0];
  for (QWidget* w : {static_cast<QWidget*>(een.HSRoodKlok), static_cast<QWidget*>(een.HSKlok[1]),
                     static_cast<QWidget*>(een.HSKlok[2]), static_cast<QWidget*>(een.HSVolgordeVak),
                     static_cast<QWidget*>(een.HSKlokLabel)})
    w->setVisible(!aan);
  if (!aan) return;
  // Colours go from the first transformer to the second, so coupling overwrites the second's own
  // HS colours; uncoupling does not bring them back.
  for (int f = 0; f < 3; ++f) KoppelKleuren[f] = Kleuren[1][f] = Kleuren[0][f];
}

void TFaseVerschuivingForm::ZetCaption() {
  setWindowTitle(QT("Fasekleuren en -volgorde") + " " + QS(std::filesystem::path(fileNaam_).filename().string()));
}

// Takes a snapshot of the window without changing it. Inputs that coupling has hidden are read as
// well.
TFaseVolgorde TFaseVerschuivingForm::Gegevens() const {
  TFaseVolgorde v;
  v.Gekoppeld = Gekoppeld->isChecked();
  for (int k = 0; k < 2; ++k) {
    const TKant& s = Kant[k];
    TFaseTrafo& t = v.Trafo[k];
    // Copied first for the sake of the terminal connections; the texts, clocks and orders in
    // aansluitingen_ are not kept up to date and are overwritten below.
    t = aansluitingen_[k];
    t.Naam = s.Naam->text().toStdString();
    t.HSUnom = s.HSUnom->text().toStdString();
    t.LSUnom = s.LSUnom->text().toStdString();
    // The record holds line breaks as CR LF, the text edit as LF; Zet turns them back.
    t.Toelichting = s.Toelichting->toPlainText().replace("\n", "\r\n").toStdString();
    // A hidden field is not written, so its key keeps what the file holds.
    t.NaamTonen = !s.Naam->isHidden();
    // isHidden tells whether the field itself was hidden. isVisible would also be false while the
    // dialog is not on the screen, and would then drop the fields from a save.
    t.HSUnomTonen = !s.HSUnom->isHidden();
    t.LSUnomTonen = !s.LSUnom->isHidden();
    t.ToelichtingTonen = !s.Toelichting->isHidden();
    t.HSRoodKlok = s.HSRoodKlok->value();
    // checkedId gives -1 when no button is checked; that counts as 0.
    t.HSVolgorde = std::max(0, s.HSVolgorde->checkedId());
    t.TrafoKlok = s.TrafoKlok->value();
  }
  return v;
}

// Loads a record into the widgets. Colours are not taken from it, and fields the user has hidden
// stay hidden. Clocks outside 0 to 12 are clamped by the spin edits.
void TFaseVerschuivingForm::Zet(const TFaseVolgorde& v) {
  zetten_ = true;
  {
    // The coupling is set first and silently. The setValue calls below already run UpdateDiagram,
    // and under an old coupled state that could overwrite the first transformer's new clock; the
    // toggled handler would meanwhile work on half-loaded data.
    const QSignalBlocker stil(Gekoppeld);
    Gekoppeld->setChecked(v.Gekoppeld);
  }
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
  PasGekoppeldToe();
  // Cleared before the last UpdateDiagram, which therefore sets Modified; the reset of Modified
  // has to stay the last step.
  zetten_ = false;
  UpdateDiagram();
  Modified = false;
}

// Recalculates everything from the widgets. It works on its own snapshot, so the coupling can
// change the first transformer's values before they are calculated.
void TFaseVerschuivingForm::UpdateDiagram() {
  TFaseVolgorde v = Gegevens();
  if (v.Gekoppeld) {
    PasKoppelingToe(v);
    const QSignalBlocker a(Kant[0].HSRoodKlok);
    // The coupled values go back into the first transformer's hidden inputs, so they are what
    // appears after uncoupling. With its signals on, the spin edit would start UpdateDiagram again
    // from within.
    Kant[0].HSRoodKlok->setValue(v.Trafo[0].HSRoodKlok);
    Kant[0].HSVolgorde->button(v.Trafo[0].HSVolgorde)->setChecked(true);
  }
  for (int k = 0; k < 2; ++k) {
    const TFaseUitkomst u = BerekenFasen(v.Trafo[k]);
    TKant& s = Kant[k];
    for (int f = 0; f < 3; ++f) {
      s.HSKlok[f]->setText(Klok(u.HSKlok[f]));
      s.LSKlok[f]->setText(Klok(u.LSKlok[f]));
    }
    s.KlemVolgorde->Zet(u.KlemVolgorde);
    s.LSVolgorde->Zet(u.LSVolgorde);
  }
  Diagram->update();
  // While Zet is loading, the intermediate updates do not count as changes by the user.
  if (!zetten_) Modified = true;
}

void TFaseVerschuivingForm::Verbind(int k, bool hs, int32_t x, uint8_t fase) {
  // The qualification is needed: inside the class the plain name finds this method, not the free
  // function that edits the connections.
  wexa::Verbind(hs ? aansluitingen_.at(k).HS : aansluitingen_.at(k).LS, x, fase);
  UpdateDiagram();
}

// Reads into a separate record, so a file that cannot be read leaves the window, its name and its
// changes untouched. It does not ask about unsaved changes; the menu does that beforehand.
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

bool TFaseVerschuivingForm::TekstenBewaarbaar() {
  // The file keeps them in its code page: a character it lacks would come back as "?".
  TOkGang gang;
  for (int k = 0; k < 2; ++k) {
    const TKant& s = Kant[k];
    // The order must match kTekstVelden, since index i picks the name used in the message. The
    // elements are plain QWidget pointers, which makes the cast back from the void pointer of
    // FoutVeld valid.
    const QWidget* velden[] = {s.Naam, s.HSUnom, s.LSUnom, s.Toelichting};
    for (std::size_t i = 0; i < std::size(velden); ++i) {
      if (velden[i]->isHidden()) continue;  // not written
      const auto* regel = qobject_cast<const QLineEdit*>(velden[i]);
      const QString tekst = regel ? regel->text() : s.Toelichting->toPlainText();
      // The description's line breaks the file keeps in a mark of its own; the others are one line.
      gang.Bewaarbaar(tekst.toStdString(), VeldNaam(kTekstVelden[i].second, k), velden[i],
                      regel ? TTextPlace::Line : TTextPlace::Lines);
    }
  }
  // The verdict comes after both transformers' fields have been offered; on refusal the focus goes
  // to the field at fault.
  if (gang.Ok()) return true;
  FocusRefusedField(static_cast<QWidget*>(const_cast<void*>(gang.FoutVeld)));
  return false;
}

// Returns true only after the file has been written. A refused text, a cancelled choice or a
// failed write returns false and leaves the name and Modified alone, so MagSluiten keeps the
// window open.
bool TFaseVerschuivingForm::OpslaanAls(const std::string& gekozen) {
  if (!TekstenBewaarbaar()) return false;
  const std::string pad = KiesOpslagPad(this, gekozen, fileNaam_, QT("Opslaan fasekleuren en -volgordebestand"),
                                        "PhaseOrder",
                                        "Het bestand is geen fasekleuren en -volgordebestand. Toch opslaan?");
  if (pad.empty()) return false;
  const TCodePageWrite geschreven = WriteConfigFile(pad, Gegevens());
  if (!geschreven.Written) {
    UI().MessageDlg(geschreven.Error, TMsgDlgType::mtError, mbOK);
    return false;
  }
  // What came from a file the window opened rather than from the keyboard.
  const auto veld = [](const TLackingText& t) {
    // Turns the section and key of a text into the name the user knows: "Transformer2" with
    // "HVUnom" gives the translated "Unom HS transformator 2". A key outside the table gives an
    // empty name.
    for (int k = 0; k < 2; ++k)
      for (const auto& [sleutel, naam] : kTekstVelden)
        if (t.Section == "Transformer" + std::to_string(k + 1) && t.Key == sleutel) return VeldNaam(naam, k);
    return std::string();
  };
  if (const std::string melding = LackingCharactersText(pad, geschreven, veld); !melding.empty())
    UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
  // Reached with a warning too: characters that were lost do not make the save a failure.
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
    // Modified stays set here; the callers that go on reset it themselves, so a step cancelled
    // later still counts the changes as unsaved.
    case mrNo: return true;
    default: return false;
  }
}

// Closes the file, not the window: the form goes back to a default record without a name. Colours
// and hidden fields stay as they are.
bool TFaseVerschuivingForm::Sluiten() {
  if (!MagSluiten()) return false;
  Zet(TFaseVolgorde{});
  fileNaam_.clear();
  ZetCaption();
  return true;
}

// Handles the event without QDialog's own version, which would call reject and so ask a second
// time. Closing this way ends the dialog as accepted.
void TFaseVerschuivingForm::closeEvent(QCloseEvent* event) {
  if (MagSluiten()) {
    // After the answer "no" the flag is still set; clearing it keeps a further close from asking
    // again.
    Modified = false;
    event->accept();
    done(QDialog::Accepted);
  } else {
    event->ignore();
  }
}

// The way out through Escape, which does not start with a close event and so needs the same
// question. Cancelling it leaves the dialog open.
void TFaseVerschuivingForm::reject() {
  if (MagSluiten()) {
    Modified = false;
    QDialog::reject();
  }
}

}  // namespace wexa
