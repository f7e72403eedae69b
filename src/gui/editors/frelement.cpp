/*
 * Builds the widget groups that the element dialogs reuse and ties them to the dialog's logic
 * through a TKoppelingen. The scheme is a TTakSchema, a widget made for two ends, of which only
 * the first gets working boxes here. Clicks run the logic first and the repaint last. The lambdas
 * keep references to the logic and the lists, so those must outlive the widgets.
 */
#include "gui/editors/frelement.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include "core/windows/editors/frelement.h"
#include "core/windows/editors/takschema.h"
#include "gui/editors/fpopupgrafiek.h"
#include "gui/editors/frtak.h"
#include "gui/editors/koppeling.h"
#include "gui/qtekst.h"

namespace wexa {

TElementKop::TElementKop(QWidget* parent) : QWidget(parent) {
  raster_ = new QGridLayout(this);
  raster_->setContentsMargins(0, 0, 0, 0);
  raster_->addWidget(new QLabel(QT("Naam")), 0, 0);
  naam_ = new QLineEdit(this);
  naam_->setObjectName("NaamEdit");
  naam_->setMaxLength(25);
  raster_->addWidget(naam_, 0, 1);
  veldLabel_ = new QLabel(QT("Veld"), this);
  raster_->addWidget(veldLabel_, 0, 2);
  veld_ = new QComboBox(this);
  veld_->setObjectName("VeldComboBox");
  veld_->setEditable(true);
  raster_->addWidget(veld_, 0, 3);
  knoopNaam_ = new QLabel(this);
  knoopNaam_->setObjectName("KnooppuntNaamLabel");
  QFont vet = font();
  vet.setBold(true);
  knoopNaam_->setFont(vet);
  knoopUnom_ = new QLabel(this);
  knoopUnom_->setObjectName("KnooppuntUnomLabel");
  raster_->addWidget(knoopNaam_, 1, 1);
  raster_->addWidget(knoopUnom_, 1, 3);
  raster_->setColumnStretch(1, 1);
  raster_->setColumnStretch(3, 1);
}

// The caption is tied to the same l.Veld as the list, so one model decides for both whether they
// show.
void TElementKop::Koppel(TKoppelingen& k, TElementFrameLogica& l) {
  k.Tekst(naam_, l.Naam);
  k.Keuze(veld_, l.Veld);
  k.Zichtbaar(veldLabel_, l.Veld);
  k.Label(knoopNaam_, l.KnooppuntNaam);
  k.Label(knoopUnom_, l.KnooppuntUnom);
}

TTakSchema* MaakElementSchema(QWidget* parent, TKoppelingen& k, TElementFrameLogica& l, const TElementSchemaVorm& vorm,
                              std::function<void()> naKlik) {
  auto* schema = new TTakSchema(ElementSchemaRijen(vorm), parent);
  TVinkje* vakken[4] = {&l.s_L1, &l.s_L2, &l.s_L3, &l.s_N};
  const int vakRijen = vorm.Nul ? 4 : 3;
  // TTakSchema makes boxes for nine rows at two ends. The whole second end is hidden, and at the
  // first end the rows past the conductors in use: without vorm.Nul vakRijen is 3, so rows 3 to 8
  // go.
  for (int r = 0; r < 9; ++r) {
    schema->Vak(1, r)->hide();
    if (r >= vakRijen) schema->Vak(0, r)->hide();
  }
  for (int r = 0; r < vakRijen; ++r)
    k.Vinkje(schema->Vak(0, r), *vakken[r], [schema, &l, r, naKlik] {
      if (r == 0) l.L1Click();
      else l.ToonBeelden();
      // naKlik comes between the logic and the repaint, so that the drawing also shows what the
      // dialog changed.
      if (naKlik) naKlik();
      schema->update();
    });
  k.Vinkje(schema->Symmetrisch(), l.Symmetrisch, [schema, &l, naKlik] {
    l.SymmetrischClick();
    if (naKlik) naKlik();
    schema->update();
  });
  // vorm is copied into the lambda because the caller's object may be gone by the next paint,
  // while l is read afresh each time.
  schema->Inhoud = [&l, vorm] { return ElementSchema(l, vorm); };
  k.Toon([schema] { schema->update(); });
  return schema;
}

QComboBox* ProfielRij(QFormLayout& rijen, TKoppelingen& k, TObjectLijst<TPatroon>& lijst, const char* label,
                      std::function<void()> bijKeuze, bool grafiek) {
  auto* w = new QWidget;
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* keuze = new QComboBox(w);
  keuze->setObjectName(QString::fromUtf8(label) + "ComboBox");
  auto* knop = new QToolButton(w);
  knop->setText("~");
  knop->setToolTip(QT("Grafiek"));
  lay->addWidget(keuze, 1);
  lay->addWidget(knop);
  knop->setVisible(grafiek);
  auto* l = new QLabel(QT(label));
  rijen.addRow(l, w);
  k.Keuze(keuze, lijst, std::move(bijKeuze));
  k.Zichtbaar(w, lijst);
  // The label stands beside w in the form, not inside it, and would stay behind if only w were
  // hidden.
  k.Zichtbaar(l, lijst);
  QObject::connect(knop, &QToolButton::clicked, w, [&lijst] {
    // Without a chosen pattern Object() gives null and no chart opens.
    if (const TPatroon* p = lijst.Object()) {
      TPopupGrafiekForm& f = TPopupGrafiekForm::Instance();
      f.SetupPatroon(*p);
      f.ToonBijMuis();
    }
  });
  return keuze;
}

}  // namespace wexa
