/*
 * Builds the load dialog and ties its widgets to the fields of logica_, which holds the values and
 * the rules. The constructor lays out the head with the currents, then the load, connection and
 * power quality pages, then the shared ones. Where leaving an edit can change other fields, the
 * logic runs first and k_.Toon() then brings the widgets up to date. Bewerk takes the one kept
 * form and hands it with the load to Open.
 */
#include "gui/editors/fbelasting.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "core/model/gedeeld.h"
#include "gui/editors/fpopupgrafiek.h"
#include "gui/editors/frbelasting.h"
#include "gui/editors/frelement.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {


TBelastingForm::TBelastingForm(QWidget* parent) : TElementForm(parent, "Belasting") {
  TBelastingDialoog& l = logica_;
  MaakKop(l.Frame);
  // The currents beside the top panel.
  auto* stromen = new QHBoxLayout;
  for (TTekstLabel& s : l.Stromen) {
    auto* label = new QLabel;
    stromen->addWidget(label);
    k_.Label(label, s);
  }
  stromen->addStretch();
  // The cast relies on MaakKop having given kop_ a vertical box layout, so MaakKop has to run
  // first.
  static_cast<QVBoxLayout*>(kop_->layout())->addLayout(stromen);

  QWidget* belasting = NieuwePagina("Belasting");
  auto* bl = new QVBoxLayout(belasting);
  waarden_ = new TBelastingFrame(belasting);
  waarden_->Koppel(k_, l.Waarden);
  bl->addWidget(waarden_);
  // Seven rows of two edits, fourteen in all. Leaving one runs ValueEditExit before the refresh,
  // so the widgets show what the logic made of the new value.
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 2; ++c)
      connect(waarden_->Edit(r, c), &QLineEdit::editingFinished, this, [this] {
        logica_.ValueEditExit();
        k_.Toon();
      });
  auto* rijen = new QFormLayout;
  auto* gedrag = new QComboBox;
  gedrag->setObjectName("GedragSoortComboBox");
  rijen->addRow(QT("Gedrag"), gedrag);
  k_.Keuze(gedrag, l.GedragSoort);
  GrafiekLijstRij<TGroei>(*rijen, k_, l.Groei, "Groei",
                          [](const TGroei& g) { TPopupGrafiekForm::Instance().SetupGroei(g); });
  ProfielRij(*rijen, k_, l.Frame.Profiel, "Profiel");
  auto* gelijk = new QLabel;
  rijen->addRow(gelijk);
  k_.Label(gelijk, l.GelijktijdigheidLabel);
  auto* piekt = new QCheckBox(QT("Piekt omgekeerd"));
  piekt->setToolTip(QT("Piekt ten tijde van hoge opwekking"));
  rijen->addRow(piekt);
  k_.Vinkje(piekt, l.PiektOmgekeerd);
  bl->addLayout(rijen);
  bl->addStretch();

  SchakelingPagina("Schakeling", {}, [this] { logica_.ShowStromen(); });
  QFormLayout* kwaliteit = RijenPagina("Power quality");
  HarmonischenRij(*kwaliteit, l.Harmonischen, [this] { logica_.HarmonischenTypeComboBoxClick(); });
  GetalRij(*kwaliteit, "Inschakelfrequentie", l.InschakelFrequentie, "keer per minuut");
  GedeeldePaginas();
}

TModalResult TBelastingForm::Bewerk(TNetwerk& netwerk, TBelasting& last, TElementPresentatie* presentatie,
                                         bool editable) {
  // The same form serves every load, so the couplings made in the constructor are not made again.
  TBelastingForm& f = EnkelDialoog<TBelastingForm>();
  return Open(f, f.logica_, last, presentatie, netwerk, editable);
}

}  // namespace wexa
