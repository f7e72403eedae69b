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
  raster_->addWidget(new QLabel(QT("Veld")), 0, 2);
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

void TElementKop::Koppel(TKoppelingen& k, TElementFrameLogica& l) {
  k.Tekst(naam_, l.Naam);
  k.Keuze(veld_, l.Veld);
  k.Label(knoopNaam_, l.KnooppuntNaam);
  k.Label(knoopUnom_, l.KnooppuntUnom);
}

TTakSchema* MaakElementSchema(QWidget* parent, TKoppelingen& k, TElementFrameLogica& l, bool metN,
                              std::function<void()> naKlik) {
  auto* schema = new TTakSchema(metN ? 4 : 3, parent);
  TVinkje* vakken[4] = {&l.s_L1, &l.s_L2, &l.s_L3, &l.s_N};
  for (int r = 0; r < 9; ++r) schema->Vak(1, r)->hide();
  for (int r = 0; r < (metN ? 4 : 3); ++r)
    k.Vinkje(schema->Vak(0, r), *vakken[r], [schema, &l, r, naKlik] {
      if (r == 0) l.L1Click();
      else l.ToonBeelden();
      if (naKlik) naKlik();
      schema->update();
    });
  k.Vinkje(schema->Symmetrisch(), l.Symmetrisch, [schema, &l, naKlik] {
    l.SymmetrischClick();
    if (naKlik) naKlik();
    schema->update();
  });
  schema->Inhoud = [&l, metN] {
    TSchemaInhoud s;
    s.EenEind = true;
    for (int r = 0; r < (metN ? 4 : 3); ++r) {
      TSchemaRij& rij = s.Rijen[static_cast<size_t>(r)];
      rij.Zichtbaar = rij.Stubs = true;
      rij.Kleur = GeleiderKleur(r);
      rij.EersteLetter = l.Letters[static_cast<size_t>(r)].Tekst;
    }
    s.Aarding[0].Koppeling = l.NPE;
    s.Aarding[0].Elektrode = l.Elektrode;
    s.Aarding[0].Verbinding = l.PEBalk;
    s.Aarding[0].Ra = l.RaLinks;
    s.Open[0] = l.OpenBeeld.Zichtbaar;
    s.HalfOpen[0] = l.HalfOpenBeeld.Zichtbaar;
    return s;
  };
  k.Toon([schema] { schema->update(); });
  return schema;
}

QComboBox* ProfielRij(QFormLayout& rijen, TKoppelingen& k, TObjectLijst<TPatroon>& lijst, const char* label,
                      std::function<void()> bijKeuze) {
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
  auto* l = new QLabel(QT(label));
  rijen.addRow(l, w);
  k.Keuze(keuze, lijst, std::move(bijKeuze));
  k.Zichtbaar(w, lijst);
  k.Zichtbaar(l, lijst);
  QObject::connect(knop, &QToolButton::clicked, w, [&lijst] {
    if (const TPatroon* p = lijst.Object()) {
      TPopupGrafiekForm& f = TPopupGrafiekForm::Instance();
      f.SetupPatroon(*p);
      f.ToonBijMuis();
    }
  });
  return keuze;
}

}  // namespace wexa
