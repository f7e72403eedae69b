#include "gui/network/fgedeeldeitems.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <string>
#include <utility>

#include "core/model/gedeeld.h"
#include "core/model/kopieren.h"
#include "core/windows/network/kleinedialogen.h"
#include "gui/editors/beeldframe.h"
#include "platform/ui.h"
#include "core/model/netwerk.h"
#include "core/model/types.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/editors/fgroei.h"
#include "gui/editors/fpatroon.h"
#include "gui/editors/fselectie.h"
#include "gui/network/enkeldialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "platform/numtext.h"
#include "platform/utf8.h"

namespace wexa {

// ---- Shared ----

TItemForm::TItemForm(QWidget* parent, const char* caption) : QDialog(parent) {
  setModal(true);
  setWindowTitle(QT(caption));
  auto* lay = new QVBoxLayout(this);
  rijen_ = new QFormLayout;
  lay->addLayout(rijen_);
  knoppen_ = OkAnnuleren(*this, *lay);
  setMinimumWidth(340);
}

namespace {

// Keeps OK the default button, so that Enter in an edit, a list or a box confirms the dialog,
// while Enter on a focused button presses that button as a click would: a push button does so
// itself (it takes the default while it has the focus), a tool button through here. An editable
// list passes Enter on also while its text is selected, where the inline completion would take
// it. The dialog's buttons and lists are only known once it shows, since its pages add theirs
// after the buttons at the bottom were made.
class TEnterIsOk : public QObject {
 public:
  TEnterIsOk(QDialog& dialoog, QPushButton* ok) : QObject(&dialoog), dialoog_(dialoog), ok_(ok) {
    dialoog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialoog_ && event->type() == QEvent::Show) {
      if (ok_) ok_->setDefault(true);
      for (QComboBox* c : dialoog_.findChildren<QComboBox*>())
        if (c->window() == &dialoog_) c->installEventFilter(this);
      return false;
    }
    if (event->type() != QEvent::KeyPress || !IsEnter(*static_cast<QKeyEvent*>(event))) return false;
    if (auto* c = qobject_cast<QComboBox*>(watched)) {
      if (c->isEditable() && c->lineEdit() && !c->view()->isVisible() &&
          !(c->completer() && c->completer()->popup() && c->completer()->popup()->isVisible()))
        c->lineEdit()->deselect();
      return false;
    }
    if (watched != &dialoog_) return false;
    // A key that reached the dialog itself: no widget on the way took it.
    auto* knop = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!knop || knop->window() != &dialoog_ || qobject_cast<QCheckBox*>(knop) || qobject_cast<QRadioButton*>(knop) ||
        !knop->isEnabled() || !knop->isVisible())
      return false;
    knop->click();
    return true;
  }

 private:
  static bool IsEnter(const QKeyEvent& k) {
    const bool enter = k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
    return enter && (k.modifiers() == Qt::NoModifier || k.modifiers() == Qt::KeypadModifier);
  }

  QDialog& dialoog_;
  QPointer<QPushButton> ok_;
};

}  // namespace

void TItemForm::EnterIsOk(QDialog& dialoog, QPushButton* ok) {
  ok->setDefault(true);
  new TEnterIsOk(dialoog, ok);
}

QDialogButtonBox* TItemForm::OkAnnuleren(QDialog& dialoog, QBoxLayout& lay) {
  auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  knoppen->button(QDialogButtonBox::Ok)->setText(QT("OK"));
  knoppen->button(QDialogButtonBox::Cancel)->setText(QT("Annuleren"));
  lay.addWidget(knoppen);
  connect(knoppen, &QDialogButtonBox::accepted, &dialoog, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, &dialoog, &QDialog::reject);
  EnterIsOk(dialoog, knoppen->button(QDialogButtonBox::Ok));
  return knoppen;
}

TDoubleEdit* TItemForm::GetalRij(QFormLayout& rijen, const char* label, double waarde, double min, double max) {
  auto* e = new TDoubleEdit;
  e->SetMin(min);
  e->SetMax(max);
  e->SetSpeakingName(QT(label));
  e->WriteValue(waarde);
  rijen.addRow(QT(label), e);
  return e;
}

void TItemForm::AlleenKijken(QFormLayout& rijen, QDialogButtonBox& knoppen) {
  for (int i = 0; i < rijen.rowCount(); ++i)
    if (QLayoutItem* veld = rijen.itemAt(i, QFormLayout::FieldRole); veld && veld->widget())
      veld->widget()->setEnabled(false);
  knoppen.button(QDialogButtonBox::Ok)->hide();
  knoppen.button(QDialogButtonBox::Cancel)->setText(QT("Sluiten"));
}

void TItemForm::NaamRij(const std::string& naam) {
  naam_ = new QLineEdit(QS(naam));
  naam_->setMaxLength(25);
  rijen_->addRow(QT("Naam"), naam_);
}

void TItemForm::ZetEditable(bool editable) {
  editable_ = editable;
  if (!editable) AlleenKijken(*rijen_, *knoppen_);
}

void TItemForm::accept() {
  if (!editable_) return;  // only shown: nothing to confirm
  TOkGang gang;
  if (!GetOut(gang)) gang.Weiger(nullptr);
  RondOkAf(*this, gang);
}

void TItemForm::RondOkAf(QDialog& dialoog, const TOkGang& gang) {
  if (gang.Ok()) return dialoog.QDialog::accept();
  // The dialogs of widgets record the refused widget itself (as a QWidget*).
  FocusRefusedField(static_cast<QWidget*>(const_cast<void*>(gang.FoutVeld)));
}

bool TItemForm::Toon() { return ToonDialoog<TItemForm>(*this) && editable_; }

std::function<bool(TItemForm&)>& TItemForm::Uitvoerder() { return DialoogUitvoerder<TItemForm>(); }

// ---- Sheet ----

TSheetForm::TSheetForm(QWidget* parent) : TItemForm(parent, "Blad"), werk_(std::make_unique<TSheet>()) {
  Paginas = new QTabWidget;
  rijen_->addRow(Paginas);
  auto* algemeen = new QWidget;
  auto* alg = new QFormLayout(algemeen);
  naam_ = new QLineEdit;
  naam_->setObjectName("NaamEdit");
  naam_->setMaxLength(25);
  alg->addRow(QT("Naam"), naam_);
  kleurKnop_ = new QPushButton;
  kleurKnop_->setObjectName("KleurPanel");
  alg->addRow(QT("Kleur"), kleurKnop_);
  connect(kleurKnop_, &QPushButton::clicked, this, [this] {
    QColorDialog d(this);
    TColor k = kleur_;
    if (KiesKleurMetEigenKleuren(d, k, KleurDialoog)) ZetKleur(k);
  });
  auto* grof = new QGroupBox(QT("Grof raster"));
  auto* grofRijen = new QFormLayout(grof);
  alg->addRow(grof);
  auto* kaart = new QWidget;
  auto* kaartRijen = new QFormLayout(kaart);
  for (const TSheetVeld& v : SheetVelden()) {
    auto* e = new TLongIntEdit;
    e->SetMin(0);
    e->SetMax(v.Max);
    e->setMaxLength(4);
    e->SetSpeakingName(QT(v.Naam));
    Getallen.push_back(e);
    QWidget* veld = e;
    if (*v.Eenheid) {
      veld = new QWidget;
      auto* rij = new QHBoxLayout(veld);
      rij->setContentsMargins(0, 0, 0, 0);
      rij->addWidget(e);
      rij->addWidget(new QLabel(QT(v.Eenheid)));
      rij->addStretch();
    }
    QFormLayout* doel = std::string_view(v.Pagina) == "Algemeen" ? grofRijen : kaartRijen;
    // The numbering choice stands before its offset.
    if (v.Veld == &TSheet::KaartBladNummerOffset) {
      NummeringComboBox = new QComboBox;
      for (const char* n : SheetNummeringen()) NummeringComboBox->addItem(QT(n));
      kaartRijen->addRow(QT("Nummering"), NummeringComboBox);
    }
    doel->addRow(QT(v.Label), veld);
  }
  CommentaarMemo = new QPlainTextEdit;
  CommentaarMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Paginas->addTab(algemeen, QT("Algemeen"));
  Paginas->addTab(CommentaarMemo, QT("Commentaar"));
  Paginas->addTab(kaart, QT("Kaartbladraster"));
}

TSheetForm::~TSheetForm() = default;

void TSheetForm::Setup(TSheet& sheet, bool editable) {
  sheet_ = &sheet;
  CopySheet(sheet, *werk_);
  naam_->setText(QS(werk_->Naam));
  ZetKleur(werk_->Kleur);
  const auto velden = SheetVelden();
  for (size_t i = 0; i < velden.size(); ++i) Getallen[i]->WriteValue((*werk_).*velden[i].Veld);
  NummeringComboBox->setCurrentIndex(werk_->KaartBladNummering >= 0 && werk_->KaartBladNummering < 3
                                         ? werk_->KaartBladNummering
                                         : -1);
  QStringList regels;
  for (const std::string& r : werk_->Commentaar.Lines()) regels << QS(r);
  CommentaarMemo->setPlainText(regels.join('\n'));
  Paginas->setCurrentIndex(0);
  editable_ = editable;
  for (QWidget* w : std::initializer_list<QWidget*>{naam_, kleurKnop_, NummeringComboBox}) w->setEnabled(editable);
  for (TLongIntEdit* e : Getallen) e->setEnabled(editable);
  CommentaarMemo->setReadOnly(!editable);
  if (!editable) {
    knoppen_->button(QDialogButtonBox::Ok)->hide();
    knoppen_->button(QDialogButtonBox::Cancel)->setText(QT("Sluiten"));
  }
}

void TSheetForm::ZetKleur(TColor kleur) {
  kleur_ = kleur;
  QPixmap vlak(48, 16);
  vlak.fill(ToQColor(kleur));
  kleurKnop_->setIcon(QIcon(vlak));
  kleurKnop_->setIconSize(vlak.size());
}

bool TSheetForm::GetOut(TOkGang& ok) {
  bool goed = true;
  const auto velden = SheetVelden();
  for (size_t i = 0; i < velden.size(); ++i) {
    // Each bad value says so by its name; the sheet is written only when all are good.
    if (!Getallen[i]->CheckValue()) {
      goed = false;
      continue;
    }
    (*werk_).*velden[i].Veld = Getallen[i]->ReadValue();
  }
  werk_->Naam = naam_->text().toStdString();
  werk_->Kleur = kleur_;
  if (NummeringComboBox->currentIndex() >= 0) werk_->KaartBladNummering = NummeringComboBox->currentIndex();
  werk_->Commentaar.Clear();
  const QString tekst = CommentaarMemo->toPlainText();
  if (!tekst.isEmpty())
    for (const QString& regel : tekst.split('\n')) werk_->Commentaar.Add(regel.toStdString());
  if (!goed) return false;
  // The name is stored between apostrophes, the comment as lines: what a save would change is
  // refused on its field (the sheet check says the name too, but not where).
  if (!ok.ZonderQuote(Utf8Left(werk_->Naam, 25), "Naam", static_cast<QWidget*>(naam_)) ||
      !ok.RegelsBewaarbaar(werk_->Commentaar, "Commentaar", static_cast<QWidget*>(CommentaarMemo)))
    return false;
  std::string melding;
  if (!SheetDialoogOk(*werk_, *sheet_, melding)) {
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbCancel);
    return false;
  }
  return true;
}

// ---- Wiring ----

namespace {

// A hook that makes the dialog under parent, sets it up with the hook's arguments and shows it.
template <class TForm>
auto Toner(QWidget* parent) {
  return [parent](auto&&... argumenten) {
    TForm form(parent);
    form.Setup(std::forward<decltype(argumenten)>(argumenten)...);
    return form.Toon();
  };
}

}  // namespace

void KoppelGedeeldeItemDialogen(TNetwerkVenster::TGedeeldeItemDialogen& d, QWidget* parent) {
  d.Sheet = Toner<TSheetForm>(parent);
  d.Selectie = TSelectieForm::Bewerk;
  d.Groei = TGroeiForm::Bewerk;
  d.Patroon = TPatroonForm::Bewerk;
}

}  // namespace wexa
