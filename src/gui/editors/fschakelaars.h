// The windows of the switchgear dialogs: fuse ("Smeltveiligheid"), circuit breaker
// ("Vermogenschakelaar"), load switch ("Lastschakelaar") and measuring field ("Meetveld"),
// each over its logic in core.
#pragma once

#include "core/windows/editors/schakeldialogen.h"
#include "gui/editors/objectform.h"

class QChartView;
class QFormLayout;
class QLineEdit;
class QTableWidget;

namespace wexa {

// What the four windows share: the header with the name, the node and its voltage, the
// carrying object and the bay; the shared pages (the presentation without its style list).
class TSchakelaarForm : public TObjectForm {
  Q_OBJECT

 public:
  const TGedeeldePaginas& Gedeeld() const { return gedeeld_; }

 protected:
  TSchakelaarForm(QWidget* parent, const char* caption, TSchakelaarKop& kop);
  void MaakGedeeld(TGedeeldeTabs& tabs);
  // A page with the time-current chart drawn from the logic's description.
  QChartView* KarakteristiekPagina(const char* titel, const TPopupGrafiek& grafiek);
  // The appearance frame into the working presentation (none: nothing).
  void SchrijfPresentatie(TSecundairPresentatie* werkPresentatie);
  // The hint of the name, over its edit and its label.
  void NaamHint(const char* hint);

  QFormLayout* kopRijen_ = nullptr;
  QLineEdit* naam_ = nullptr;
  TGedeeldePaginas gedeeld_;
};

template <class L, class O>
class TSchakelaarFormVan : public TSchakelaarForm {
 public:
  L& Logica() { return l_; }
  void Vul(O& object, TSecundairPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
    l_.Setup(object, presentatie, netwerk, editable);
    ZetEditable(editable);
    l_.FormShow();
    ToonGedeeldePaginas(gedeeld_, l_.Tabs, presentatie ? l_.W.EditPresentatie : nullptr);
    NaVul();
    k_.Toon();
  }

 protected:
  TSchakelaarFormVan(QWidget* parent, const char* caption) : TSchakelaarForm(parent, caption, l_.Kop) {}
  template <class F>
  static TModalResult BewerkMet(TNetwerk& netwerk, O& object, TSecundairPresentatie* presentatie, bool editable) {
    F& f = EnkelDialoog<F>();
    f.Vul(object, presentatie, netwerk, editable);
    return f.ToonAls(f);
  }
  // What a window fills itself after the logic's show (grids).
  virtual void NaVul() {}
  void VoorOk() override { SchrijfPresentatie(l_.W.ThisPresentatie ? l_.W.EditPresentatie : nullptr); }
  void Ok(TOkGang& ok) override { l_.OkButtonClick(ok); }

  L l_;
};

class TSmeltveiligheidForm : public TSchakelaarFormVan<TSmeltveiligheidDialoog, TSmeltVeiligheid> {
  Q_OBJECT

 public:
  explicit TSmeltveiligheidForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& n, TSmeltVeiligheid& s, TSecundairPresentatie* p, bool editable) {
    return BewerkMet<TSmeltveiligheidForm>(n, s, p, editable);
  }
};

class TVermogenSchakelaarForm : public TSchakelaarFormVan<TVermogenSchakelaarDialoog, TVermogenSchakelaar> {
  Q_OBJECT

 public:
  explicit TVermogenSchakelaarForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& n, TVermogenSchakelaar& s, TSecundairPresentatie* p, bool editable) {
    return BewerkMet<TVermogenSchakelaarForm>(n, s, p, editable);
  }

 private:
  void NaarPagina();
  QWidget* karakteristiek_ = nullptr;
  QWidget* stroombeveiliging_ = nullptr;
};

class TLastSchakelaarForm : public TSchakelaarFormVan<TLastSchakelaarDialoog, TLastSchakelaar> {
  Q_OBJECT

 public:
  explicit TLastSchakelaarForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& n, TLastSchakelaar& s, TSecundairPresentatie* p, bool editable) {
    return BewerkMet<TLastSchakelaarForm>(n, s, p, editable);
  }
};

class TMeetveldForm : public TSchakelaarFormVan<TMeetveldDialoog, TMeetveld> {
  Q_OBJECT

 public:
  explicit TMeetveldForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& n, TMeetveld& s, TSecundairPresentatie* p, bool editable) {
    return BewerkMet<TMeetveldForm>(n, s, p, editable);
  }
  QTableWidget* MetingenGrid() const { return metingen_; }
  QTableWidget* BestandenGrid() const { return bestanden_; }

 protected:
  void NaVul() override;

 private:
  QTableWidget* metingen_ = nullptr;
  QTableWidget* bestanden_ = nullptr;
  QChartView* staven_ = nullptr;
  bool vullen_ = false;
};

}  // namespace wexa
