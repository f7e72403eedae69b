// The window every property dialog of a network object shares: a caption, an optional panel
// above the pages, the pages in tab order, OK (Enter) and "Annuleren" (Escape), the ties to
// the dialog's logic, and the OK press that runs the logic's OK pass and, when something was
// refused, keeps the dialog open with the refused control in front and focused. Made on first
// use and kept, so that the page in front stays as it was left.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>

#include "core/model/kardonobject.h"
#include "core/windows/editors/bedieningen.h"
#include "gui/editors/koppeling.h"
#include "platform/ui.h"

class QBoxLayout;
class QDialogButtonBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace wexa {

class TBeeldFrame;
class TBijzonderhedenFrame;
class TDoubleEdit;
class TLongIntEdit;
class TNotitieFrame;
class TSelectieFrame;
struct TGedeeldeTabs;

// The shared pages of a dialog and their frames.
struct TGedeeldePaginas {
  QWidget* BijzonderhedenTab = nullptr;
  QWidget* NotitieTab = nullptr;
  QWidget* PresentatieTab = nullptr;
  QWidget* SelectieTab = nullptr;
  TBijzonderhedenFrame* Bijzonderheden = nullptr;
  TNotitieFrame* Notitie = nullptr;
  TBeeldFrame* Beeld = nullptr;
  TSelectieFrame* Selectie = nullptr;
};

class TObjectForm : public QDialog {
  Q_OBJECT

 public:
  QTabWidget* Paginas() const { return paginas_; }
  QDialogButtonBox* Knoppen() const { return knoppen_; }
  QWidget* Kop() const { return kop_; }
  TKoppelingen& Koppelingen() { return k_; }

  // A new page at the end, its widget returned.
  QWidget* NieuwePagina(const char* titel);
  // OK shown only when editable; Cancel always closes.
  void ZetEditable(bool editable);
  bool Editable() const { return editable_; }
  // The OK press: the logic's OK pass; closed only when nothing refused.
  void accept() override;
  // Tests answer every object dialog here instead of a person (true for OK) when no runner
  // of the dialog's own class is set; unset, the dialog is shown.
  static std::function<bool(TObjectForm&)>& Uitvoerder();

  // A number row of a form layout, tied to its edit of the logic: the label, the edit and its
  // unit (none for an empty one).
  TDoubleEdit* GetalRij(QFormLayout& rijen, const char* label, TGetalInvoer& invoer, const char* eenheid = "",
                        TKoppelingen::THandler bijVerlaat = {}, TKoppelingen::THandler bijTyp = {});
  TLongIntEdit* GeheelRij(QFormLayout& rijen, const char* label, TGeheelInvoer& invoer, const char* eenheid = "",
                          TKoppelingen::THandler bijVerlaat = {}, TKoppelingen::THandler bijTyp = {});
  // The page "Algemeen" of a window without a top panel: a form layout whose first row is the
  // name edit ("NaamEdit", with its hint where given) tied to the logic's name.
  QFormLayout* AlgemenePaginaMetNaam(TTekstVeld& naam, const char* hint = nullptr);
  // A number tied at a place of a grid: label, edit, unit in three columns.
  TDoubleEdit* GetalCel(QGridLayout& raster, int rij, int kolom, const char* label, TGetalInvoer& invoer,
                        const char* eenheid = "", TKoppelingen::THandler bijVerlaat = {});

  // The pages "Bijzonderheden", "Notitie", "Presentatie" and "Selectie" at the end, tied to the
  // logic's tabs (a page left out by its flag is not made). The appearance offers a line style
  // only where the dialog stores one (lijnStijl): the other object dialogs always store style 0.
  TGedeeldePaginas MaakGedeeldePaginas(TGedeeldeTabs& tabs, bool bijzonderheden = true, bool notitie = true,
                                       bool presentatie = true, bool lijnStijl = false);
  // Their frames show what the logic filled at show.
  void ToonGedeeldePaginas(TGedeeldePaginas& paginas, TGedeeldeTabs& tabs,
                           const TKardonObjectPresentatie* presentatie);

 protected:
  TObjectForm(QWidget* parent, const char* caption);
  // Every tied widget shows its control again; where the dialog has said so, the name edit
  // takes the focus.
  void showEvent(QShowEvent* event) override;
  // What the widgets write straight into the working copies before the OK pass (the
  // appearance frame into the working presentation).
  virtual void VoorOk() {}
  virtual void Ok(TOkGang& ok) = 0;
  // Shows the dialog modally, or answers through the test runner of its class.
  template <class F>
  TModalResult ToonAls(F& form);
  template <class E, class M>
  E* NumeriekeRij(QFormLayout& rijen, const char* label, M& invoer, const char* eenheid,
                  TKoppelingen::THandler bijVerlaat, TKoppelingen::THandler bijTyp);

  QVBoxLayout* hoofd_ = nullptr;
  QWidget* kop_ = nullptr;
  QTabWidget* paginas_ = nullptr;
  QDialogButtonBox* knoppen_ = nullptr;
  TKoppelingen k_;
  bool editable_ = true;
  // The name edit ("NaamEdit") gets the focus at every showing.
  bool naamFocus_ = false;
  // Else this edit does, with its page in front: what the user types first goes there, and
  // Enter is OK rather than the "Annuleren" a former showing left focused.
  QWidget* startVeld_ = nullptr;
};

}  // namespace wexa

#include "gui/network/enkeldialoog.h"

namespace wexa {

template <class F>
TModalResult TObjectForm::ToonAls(F& form) {
  k_.Toon();
  if (!DialoogUitvoerder<F>() && Uitvoerder()) return Uitvoerder()(form) ? mrOk : mrCancel;
  return ToonDialoog<F>(form) ? mrOk : mrCancel;
}

}  // namespace wexa
