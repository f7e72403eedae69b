/*
 * Builds the window for editing a frame and ties its widgets to the logic object l_ through the
 * couplings k_. The constructor lays out the widgets and registers the couplings; Setup then loads
 * a frame into l_, and k_.Toon() brings the widgets in line with it. Handlers that change l_
 * themselves end with k_.Toon() for the same reason. The appearance page takes another path:
 * ToonGedeeldePaginas fills it from EditPresentatie and VoorOk reads it back.
 */
#include "gui/editors/fkader.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/beeldframe.h"
#include "gui/editors/frbijzonderheden.h"
#include "gui/editors/frselectie.h"
#include "gui/network/enkeldialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

TKaderForm::TKaderForm(QWidget* parent) : TObjectForm(parent, "Kader") {
  TKaderDialoog& l = l_;
  TKoppelingen& k = k_;
  QFormLayout* aLay = AlgemenePaginaMetNaam(l.Naam, "Naam van het kader");
  auto* memo = new QPlainTextEdit;
  memo->setObjectName("TekstMemo");
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  aLay->addRow(QT("Tekst"), memo);
  k.Memo(memo, l.Tekst);
  auto* afbeelding = new QLineEdit;
  afbeelding->setObjectName("AfbeeldingEdit");
  afbeelding->setToolTip(QT("Plaats van het afbeeldingsbestand"));
  auto* kies = new QToolButton;
  kies->setText("...");
  kies->setToolTip(QT("Selecteer afbeelding"));
  auto* afbRij = new QHBoxLayout;
  afbRij->addWidget(afbeelding, 1);
  afbRij->addWidget(kies);
  aLay->addRow(QT("Afbeelding"), afbRij);
  k.Tekst(afbeelding, l.Afbeelding);
  // Qt sends editingFinished on Return or loss of focus, not per keystroke, so the logic handles a
  // complete path. Toon() then shows whatever it changed.
  connect(afbeelding, &QLineEdit::editingFinished, this, [this] {
    l_.AfbeeldingEditExit();
    k_.Toon();
  });
  connect(kies, &QToolButton::clicked, this, [this] {
    l_.SpeedButton1Click();
    k_.Toon();
  });
  auto* container = new QCheckBox(QT("Container"));
  container->setObjectName("ContainerCheckBox");
  container->setToolTip(QT("Omvatte objecten worden bijeengehouden"));
  aLay->addRow(container);
  k.Vinkje(container, l.Container);

  QWidget* geografie = NieuwePagina("Geografie");
  auto* gLay = new QVBoxLayout(geografie);
  auto* punten = new QTableView;
  punten->setObjectName("GeografieGrid");
  gLay->addWidget(punten);
  k.Lijst(punten, l.Geografie);
  k.Tab(paginas_, geografie, l.GeografieTab);

  gedeeld_ = MaakGedeeldePaginas(l.Tabs, true, false, true, true);
  // The frame's appearance: no size, "Geen naam" for the box that hides the text, and its
  // shape, fill and picture size.
  TBeeldFrame& beeld = *gedeeld_.Beeld;
  beeld.GrootteLabel->hide();
  beeld.GrootteEdit->hide();
  beeld.GeenTekstCheckBox->setText(QT("Geen naam"));
  auto* vorm = new QFormLayout;
  auto* soort = new QComboBox;
  soort->setObjectName("SoortComboBox");
  vorm->addRow(QT("Soort"), soort);
  // Capturing the local reference l by reference binds to the member l_, so the callback stays
  // valid after the constructor returns.
  k.Keuze(soort, l.Soort, [&l] { l.SoortComboBoxClick(); });
  auto* opvulling = new QCheckBox(QT("Opvulling"));
  opvulling->setObjectName("OpvullingCheckBox");
  opvulkleur_ = new QPushButton;
  opvulkleur_->setObjectName("OpvulkleurPanel");
  opvulkleur_->setFixedSize(48, 22);
  auto* vulRij = new QHBoxLayout;
  vulRij->addWidget(opvulling);
  vulRij->addWidget(opvulkleur_);
  vulRij->addStretch();
  vorm->addRow(vulRij);
  k.Vinkje(opvulling, l.Opvulling);
  // The colour button follows the visibility of the fill field, not its tick.
  k.Zichtbaar(opvulkleur_, l.Opvulling.Zichtbaar);
  connect(opvulkleur_, &QPushButton::clicked, this, [this] {
    l_.OpvulkleurPanelClick();
    k_.Toon();
  });
  // The button's colour has no coupled field, so this function repaints it at each Toon(),
  // including the one after a click on the button.
  k.Toon([this] { TBeeldFrame::SetPanelColour(opvulkleur_, l_.Opvulkleur); });
  auto* grootte = new TLongIntEdit;
  grootte->setObjectName("AfbeeldingGrootteSpinEdit");
  auto* gRij = new QHBoxLayout;
  gRij->addWidget(grootte);
  auto* procent = new QLabel("%");
  gRij->addWidget(procent);
  gRij->addStretch();
  auto* gLabel = new QLabel(QT("Afbeeldinggrootte"));
  vorm->addRow(gLabel, gRij);
  k.Geheel(grootte, l.AfbeeldingGrootte);
  k.Zichtbaar(procent, l.AfbeeldingGrootte);
  k.Zichtbaar(gLabel, l.AfbeeldingGrootte);
  // The cast relies on the appearance page having a QVBoxLayout; with another layout type it would
  // be undefined behaviour. Index 1 puts these rows directly after the page's first item.
  static_cast<QVBoxLayout*>(gedeeld_.PresentatieTab->layout())->insertLayout(1, vorm);
  // Every showing starts on the general page with the name focused.
  startVeld_ = findChild<QLineEdit*>("NaamEdit");
  resize(480, 440);
}

TModalResult TKaderForm::Bewerk(TNetwerk& netwerk, TKader& kader, TKaderPresentatie* presentatie) {
  TKaderForm& f = EnkelDialoog<TKaderForm>();
  f.Setup(kader, presentatie, netwerk);
  return f.ToonAls(f);
}

// The caption is read after both logic calls, and Toon() comes last so that the widgets show the
// finished state. Without a presentation the shared pages receive null instead of EditPresentatie.
void TKaderForm::Setup(TKader& kader, TKaderPresentatie* presentatie, TNetwerk& netwerk) {
  l_.Setup(kader, presentatie, netwerk);
  l_.FormShow();
  setWindowTitle(QS(l_.Caption));
  ToonGedeeldePaginas(gedeeld_, l_.Tabs, presentatie ? l_.W.EditPresentatie : nullptr);
  k_.Toon();
}

// The appearance page is not coupled through k_, so its values must be fetched here to reach
// EditPresentatie. Without a presentation there is nothing to fetch.
void TKaderForm::VoorOk() {
  if (l_.W.ThisPresentatie) gedeeld_.Beeld->GetOut(l_.W.EditPresentatie);
}

}  // namespace wexa
