/*
 * Puts the dialog of a free text together and ties each widget to a control of the logic object
 * l_. The constructor lays out the pages and registers the ties in k_; it needs no text yet.
 * Bewerk then fetches the form, SetUp hands the text to the logic and shows the result, and
 * ToonAls runs the dialog.
 */
#include "gui/editors/ftekst.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/beeldframe.h"
#include "gui/editors/frselectie.h"
#include "gui/network/enkeldialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

TTekstForm::TTekstForm(QWidget* parent) : TObjectForm(parent, "Tekst") {
  TTekstDialoog& l = l_;
  kop_->hide();
  QWidget* tekst = NieuwePagina("Tekst");
  auto* tLay = new QVBoxLayout(tekst);
  auto* memo = new QPlainTextEdit;
  memo->setObjectName("TekstMemo");
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  tLay->addWidget(memo);
  k_.Memo(memo, l.Tekst);

  // The text's appearance has controls of its own instead of the appearance frame.
  QWidget* beeld = NieuwePagina("Presentatie");
  auto* bLay = new QFormLayout(beeld);
  auto* opDeKop = new QCheckBox(QT("Op de kop"));
  opDeKop->setObjectName("OpDeKopCheckBox");
  bLay->addRow(opDeKop);
  k_.Vinkje(opDeKop, l.OpDeKop);
  auto* stijl = new QComboBox;
  stijl->setObjectName("StijlComboBox");
  bLay->addRow(QT("Stijl"), stijl);
  k_.Keuze(stijl, l.Stijl);
  GeheelRij(*bLay, "Grootte", l.Grootte)->setObjectName("GrootteSpinEdit");
  auto* lettertype = new QComboBox;
  lettertype->setObjectName("LettertypeComboBox");
  // The families go into the logic's list, not into the combo box: the show step of Keuze copies
  // them over. On Windows a name starting with '@' is the vertical-writing twin of a font, so it
  // is left out.
  for (const QString& f : QFontDatabase::families())
    if (!f.isEmpty() && !f.startsWith('@')) l.Lettertype.Voeg(f.toStdString());
  bLay->addRow(QT("Lettertype"), lettertype);
  k_.Keuze(lettertype, l.Lettertype);
  kleur_ = new QPushButton;
  kleur_->setObjectName("KleurPanel");
  kleur_->setFixedSize(48, 22);
  bLay->addRow(QT("Kleur"), kleur_);
  // This click does not pass through a binding of k_, so the handler has to ask for the new
  // showing itself; without it the button would keep the old colour.
  connect(kleur_, &QPushButton::clicked, this, [this] {
    l_.KleurPanelClick();
    k_.Toon();
  });
  k_.Toon([this] { TBeeldFrame::SetPanelColour(kleur_, l_.Kleur); });
  k_.Tab(paginas_, beeld, l.Tabs.PresentatieTab);

  // With all three flags false only the selection page is added.
  gedeeld_ = MaakGedeeldePaginas(l.Tabs, false, false, false);
  // Every showing starts on the lines with the focus.
  startVeld_ = memo;
  resize(420, 360);
}

TModalResult TTekstForm::Bewerk(TNetwerk& netwerk, TTekst& tekst, TTekstPresentatie* presentatie) {
  TTekstForm& f = EnkelDialoog<TTekstForm>();
  f.SetUp(tekst, presentatie, netwerk);
  return f.ToonAls(f);
}

void TTekstForm::SetUp(TTekst& tekst, TTekstPresentatie* presentatie, TNetwerk& netwerk) {
  // The logic takes the text first; the pages and widgets read from it afterwards.
  l_.SetUp(tekst, presentatie, netwerk);
  l_.FormShow();
  ToonGedeeldePaginas(gedeeld_, l_.Tabs, nullptr);
  k_.Toon();
}

}  // namespace wexa
