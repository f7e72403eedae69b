/*
 * Builds the link window on the shared branch form: the logic supplies the schema's content, and
 * the check boxes in the schema write straight to its switches.
 */
#include "gui/editors/flink.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/frtak.h"
#include "gui/network/enkeldialoog.h"

namespace wexa {

TLinkForm::TLinkForm(QWidget* parent) : TTakFormVan(parent, "Link", 9) {
  TLinkDialoog& l = l_;
  QWidget* schakeling = NieuwePagina("Schakeling");
  new QVBoxLayout(schakeling);
  MaakSchema(schakeling);
  schema_->Inhoud = [&l] { return l.Schema(); };
  for (int e = 0; e < 2; ++e)
    for (int n = 0; n < 4; ++n) {
      // Boxes 5 to 8 of each end carry the sH flags, so n = 2 is box 7. They follow HAPanel's
      // visibility.
      QCheckBox* c = schema_->Vak(e, 5 + n);
      k_.Vinkje(c, l.sH[static_cast<size_t>(e)][static_cast<size_t>(n)], [this] { schema_->update(); });
      k_.Zichtbaar(c, l.HAPanel);
    }
  static_cast<QVBoxLayout*>(schakeling->layout())->addStretch();
  MaakGedeeld(false);
  paginas_->setCurrentIndex(0);
}

}  // namespace wexa
