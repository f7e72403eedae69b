/*
 * Builds the medium-voltage cable window on the shared branch form, with a preview of the cable
 * under the type and length. The preview and the schema hold no data of their own: both ask the
 * logic when they draw.
 */
#include "gui/editors/fmskabel.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/canvas/qtcanvas.h"
#include "gui/editors/frtak.h"
#include "gui/network/enkeldialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// The cable between its end nodes with the state of both ends.
class TVoorbeeld : public QWidget {
 public:
  TVoorbeeld(TMSKabelDialoog& l, QWidget* parent) : QWidget(parent), l_(l) {
    setObjectName("PaintBox0");
    setMinimumHeight(50);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    TQtCanvas c(p);
    // A paint can come when there is nothing to draw; then only the background is filled. The
    // logic draws through the canvas and is given the current width and height.
    if (l_.W.Edit && l_.OnlyKabeldeel) l_.TekenVoorbeeld(c, width(), height());
  }

 private:
  TMSKabelDialoog& l_;
};

}  // namespace

TMSKabelForm::TMSKabelForm(QWidget* parent) : TTakFormVan(parent, "MS-kabel", 5) {
  TMSKabelDialoog& l = l_;
  TKoppelingen& k = k_;
  MaakKabelKop(
      l.KabelType, l.KabelShortType, l.Lengte, [&l] { l.KabelTypeComboBoxClick(); },
      [&l] { l.KabelShortTypeComboBoxClick(); }, 24, nullptr)
      ->addStretch();
  auto* voorbeeld = new TVoorbeeld(l, kop_);
  static_cast<QVBoxLayout*>(kop_->layout())->addWidget(voorbeeld);
  // The preview is not bound to a field, so it has to be repainted whenever the bound fields are
  // shown again.
  k.Toon([voorbeeld] { voorbeeld->update(); });
  QWidget* schakeling = NieuwePagina("Schakeling");
  new QVBoxLayout(schakeling);
  MaakSchema(schakeling);
  schema_->Inhoud = [&l] { return l.Schema(); };
  static_cast<QVBoxLayout*>(schakeling->layout())->addStretch();
  MaakGedeeld(false);
  paginas_->setCurrentIndex(0);
}

}  // namespace wexa
