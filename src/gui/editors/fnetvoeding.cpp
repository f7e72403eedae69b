/*
 * Lays out the source dialog and ties its fields to the logic, which decides what the
 * short-circuit field means, what its label and unit say and which parts are visible. A button
 * handler first changes the logic and then calls k_.Toon(), which carries the new state to the
 * widgets.
 */
#include "gui/editors/fnetvoeding.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>

#include "gui/editors/frelement.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

TNetvoedingForm::TNetvoedingForm(QWidget* parent) : TElementForm(parent, "Netvoeding") {
  TNetvoedingDialoog& l = logica_;
  MaakKop(l.Frame);
  QFormLayout* algemeen = RijenPagina("Algemeen");
  GetalRij(*algemeen, "Umax", l.Umax, "V")->setToolTip(QT("Maximale referentiespanning"));
  GetalRij(*algemeen, "Umin", l.Umin, "V")->setToolTip(QT("Minimale referentiespanning"));
  // The short-circuit level: its label and unit follow the quantity shown.
  auto* val1 = new TDoubleEdit;
  val1->setObjectName("Val1Edit");
  val1->setMaxLength(10);
  auto* rij = new QWidget;
  auto* rl = new QHBoxLayout(rij);
  rl->setContentsMargins(0, 0, 0, 0);
  auto* eenheid = new QLabel;
  rl->addWidget(val1, 1);
  rl->addWidget(eenheid);
  auto* label = new QLabel;
  label->setToolTip(QT("Nominale kortsluitstroom of nominaal kortsluitvermogen"));
  algemeen->addRow(label, rij);
  // Both texts are bound to the logic, so switching the quantity changes the label and the unit
  // together with the value.
  k_.Label(label, l.Val1Label);
  k_.Label(eenheid, l.Unit1Label);
  k_.Getal(val1, l.Val1, [&l] { l.Val1EditChange(); });
  // Runs at each Toon and colours the field yellow while Val1Nul holds. The normal colour comes
  // from the style's standard palette, because the field's own palette may still be yellow from
  // the time before.
  k_.Toon([val1, &l] {
    QPalette p = val1->palette();
    p.setColor(QPalette::Base, l.Val1Nul ? QColor(Qt::yellow) : val1->style()->standardPalette().color(QPalette::Base));
    val1->setPalette(p);
  });
  auto* knoppen = new QHBoxLayout;
  auto* weergave = new QPushButton(QT("Weergave"));
  weergave->setToolTip(QT("Wisselen tussen Ik\" en Sk\""));
  auto* alternatief = new QPushButton(QT("Alternatief"));
  alternatief->setObjectName("AlternatiefButton");
  knoppen->addWidget(weergave);
  knoppen->addWidget(alternatief);
  knoppen->addStretch();
  algemeen->addRow(knoppen);
  k_.Zichtbaar(alternatief, l.AlternatiefButton);
  // The logic changes its value and texts without touching the window, so without the Toon the old
  // ones would stay on screen.
  connect(weergave, &QPushButton::clicked, this, [this] {
    logica_.WeergaveButtonClick();
    k_.Toon();
  });
  connect(alternatief, &QPushButton::clicked, this, [this] {
    logica_.AlternatiefButtonClick();
    k_.Toon();
  });
  SchakelingPagina("Schakeling", {});
  QFormLayout* profiel = RijenPagina("Profiel");
  GetalRij(*profiel, "U", l.Upatroon, "V")->setToolTip(QT("Spanning bij gebruik van profiel"));
  ProfielRij(*profiel, k_, l.Frame.Profiel, "Profiel");
  // A layout's parentWidget is the page it was made for; that page's tab follows PatroonTab.
  k_.Tab(paginas_, profiel->parentWidget(), l.PatroonTab);
  QFormLayout* betrouwbaarheid = RijenPagina("Betrouwbaarheid");
  GetalRij(*betrouwbaarheid, "Faalfrequentie", l.Faalfrequentie, "/ jaar")
      ->setToolTip(QT("Gemiddeld aantal malen per jaar dat het object zelf faalt"));
  GedeeldePaginas();
}

// The window is fetched first, and its own logic is then handed to Open together with the source
// to edit.
TModalResult TNetvoedingForm::Bewerk(TNetwerk& netwerk, TNetvoeding& bron, TElementPresentatie* presentatie,
                                          bool editable) {
  TNetvoedingForm& f = EnkelDialoog<TNetvoedingForm>();
  return Open(f, f.logica_, bron, presentatie, netwerk, editable);
}

}  // namespace wexa
