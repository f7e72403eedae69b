// What the windows of the element dialogs share: the element's top panel (name, field, node),
// the "Schakeling" page with the connection scheme, the shared pages, the appearance frame
// written into the working presentation before OK, and the focus on the name when shown.
#pragma once

#include <functional>

#include "core/windows/editors/frelement.h"
#include "core/windows/editors/takschema.h"
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

#include "gui/editors/fpopupgrafiek.h"
#include "gui/editors/objectform.h"
#include "gui/qtekst.h"

class QComboBox;
class QFormLayout;

namespace wexa {

class TElementKop;
class TTakSchema;

class TElementForm : public TObjectForm {
  Q_OBJECT

 public:
  TElementKop* ElementKop() const { return elementKop_; }
  const TGedeeldePaginas& Gedeeld() const { return gedeeld_; }

 protected:
  TElementForm(QWidget* parent, const char* caption) : TObjectForm(parent, caption) { naamFocus_ = true; }
  // The top panel tied to the frame of the dialog's logic; the first step of a derived window,
  // once its logic exists.
  void MaakKop(TElementFrameLogica& frame);
  // A page of form rows.
  QFormLayout* RijenPagina(const char* titel);
  // The page with the connection scheme of the kind.
  TTakSchema* SchakelingPagina(const char* titel, const TElementSchemaVorm& vorm, std::function<void()> naKlik = {});
  // The shared pages at the end.
  void GedeeldePaginas(bool bijzonderheden = true, bool notitie = true, bool presentatie = true);
  // A list row tied to a list of the logic, with its handler.
  QComboBox* LijstRij(QFormLayout& rijen, const char* label, TKeuze& lijst, std::function<void()> bijKeuze = {});
  // The percentage menu beside the power edit: 100 % down to 10 % of the rated power.
  void PercentageMenu(QFormLayout& rijen, std::function<void(int32_t)> kies);
  // A machine's type list with its two rated values under it, then the power set point with
  // the percentage menu.
  void TypeEnVermogen(QFormLayout& rijen, TKeuze& type, std::function<void()> bijType, TTekstLabel& nominaal1,
                      TTekstLabel& nominaal2, const char* vermogen, TGetalInvoer& p, std::function<void(int32_t)> kies);
  // The harmonics type list with its chart button.
  void HarmonischenRij(QFormLayout& rijen, TObjectLijst<THarmonischenType>& lijst, std::function<void()> bijKeuze);
  // Radio buttons of a list of the logic in one row.
  QWidget* RadioRij(QFormLayout& rijen, const char* label, TKeuze& lijst, std::function<void()> bijKeuze = {});
  // After the logic's show: the shared pages' frames, then every tied widget.
  void ToonNaSetup(TElementPresentatie* werkPresentatie);

  // The logic set up with the element and shown, the window following it, then shown modally
  // (or handed to the tests' runner of its class).
  template <class F, class L, class O>
  static TModalResult Open(F& form, L& logica, O& element, TElementPresentatie* presentatie, TNetwerk& netwerk,
                           bool editable) {
    logica.Setup(element, presentatie, netwerk, editable);
    form.ZetEditable(editable);
    logica.FormShow();
    form.ToonNaSetup(presentatie ? logica.W.EditPresentatie : nullptr);
    return form.ToonAls(form);
  }

  void VoorOk() override;

  TElementFrameLogica* frame_ = nullptr;
  TElementKop* elementKop_ = nullptr;
  TGedeeldePaginas gedeeld_;
  TElementPresentatie* werkPresentatie_ = nullptr;
};

// A list with the button that shows its chosen entry in the popup chart.
template <class T>
QComboBox* GrafiekLijstRij(QFormLayout& rijen, TKoppelingen& k, TObjectLijst<T>& lijst, const char* label,
                           std::function<void(const T&)> toon, std::function<void()> bijKeuze = {}) {
  auto* w = new QWidget;
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* keuze = new QComboBox(w);
  keuze->setObjectName(QString::fromUtf8(label) + "ComboBox");
  keuze->setMaxVisibleItems(20);
  auto* knop = new QToolButton(w);
  knop->setText("~");
  knop->setToolTip(QT("Grafiek"));
  lay->addWidget(keuze, 1);
  lay->addWidget(knop);
  rijen.addRow(QT(label), w);
  k.Keuze(keuze, lijst, std::move(bijKeuze));
  QObject::connect(knop, &QToolButton::clicked, w, [&lijst, toon] {
    if (const T* t = lijst.Object()) {
      toon(*t);
      TPopupGrafiekForm::Instance().ToonBijMuis();
    }
  });
  return keuze;
}


}  // namespace wexa
