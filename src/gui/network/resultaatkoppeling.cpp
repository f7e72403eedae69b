/*
 * Installs callbacks on a network window that show its result dialogs. Each callback captures a
 * shared holder, which makes the dialog at the first call; the callback then hands it the current
 * arguments, runs it modally and, where a result is expected, turns the outcome into a return
 * value. The holders live as long as the callbacks that captured them, the dialogs under the given
 * parent widget.
 */
#include "gui/network/resultaatkoppeling.h"

#include <QtCore/QPointer>

#include <memory>

#include "core/windows/network/netwerkvenster.h"
#include "gui/calc/fharmonischen.h"
#include "gui/network/fcasus.h"
#include "gui/network/fexportopties.h"
#include "gui/network/fgrafiek.h"
#include "gui/network/fviewtijd.h"

namespace wexa {

namespace {

// A dialog made on first use under the window and kept as long as the window lives.
template <class T>
class TBewaard {
 public:
  explicit TBewaard(QWidget* ouder) : ouder_(ouder) {}
  T& operator*() {
    // The QPointer turns null when the parent deletes the dialog, so this test never sees a
    // dangling pointer.
    if (!venster_) venster_ = new T(ouder_);
    return *venster_;
  }

 private:
  QWidget* ouder_;
  QPointer<T> venster_;
};

}  // namespace

void KoppelResultaatDialogen(TNetwerkVenster& v, QWidget* ouder) {
  auto tijd = std::make_shared<TBewaard<TSelecteerViewtijdForm>>(ouder);
  v.ResultaatDiensten.ViewtijdKiezen = [tijd](const TNetwerk& n, TBerekening soort) {
    // The first star reaches the holder, the second makes or fetches the dialog.
    TSelecteerViewtijdForm& f = **tijd;
    f.Setup(&n, soort);
    return f.exec() == QDialog::Accepted ? f.GetOut() : -1;
  };
  auto export_ = std::make_shared<TBewaard<TExportOptionsForm>>(ouder);
  v.ResultaatDiensten.ExportOpties = [export_](bool netwerkGegevens) {
    TExportOptionsForm& f = **export_;
    f.ToonGegevens(netwerkGegevens);
    return f.exec() == QDialog::Accepted;
  };
  // Both case callbacks share this one dialog, so each passes its own mode, 1 or 2, to Setup
  // before every run.
  auto casus = std::make_shared<TBewaard<TCasusForm>>(ouder);
  v.ResultaatDiensten.CasusNaam = [casus](TNetwerk& n, TBerekening soort) {
    TCasusForm& f = **casus;
    f.Setup(&n, soort, 1);
    return f.exec() == QDialog::Accepted && f.Gewijzigd();
  };
  v.Combi.CasusKiezen = [casus](TNetwerk& n, TBerekening soort, bool& gewijzigd) -> TCalcCase* {
    TCasusForm& f = **casus;
    f.Setup(&n, soort, 2);
    const bool ok = f.exec() == QDialog::Accepted;
    // After a cancel the caller gets false and a null case, whatever the dialog itself holds.
    gewijzigd = ok && f.Gewijzigd();
    return ok ? f.SelectedCase : nullptr;
  };
  auto grafiek = std::make_shared<TBewaard<TGrafiekForm>>(ouder);
  v.ResultaatDiensten.Grafiek = [grafiek](TNetwerk& n, const TSheet* sheet, TBerekening soort,
                                          bool resultKleuren) -> TKardonObject* {
    // Tested before the holder is used, so a refused kind makes no dialog.
    if (!ResultaatGrafiekSoort(soort)) return nullptr;
    TGrafiekForm& f = **grafiek;
    f.SetUp(&n, sheet, soort, resultKleuren);
    f.Toon();
    f.exec();
    return f.Clicked();
  };
  auto betrouwbaarheid = std::make_shared<TBewaard<TBetrouwbaarheidGrafiekForm>>(ouder);
  v.ResultaatDiensten.BetrouwbaarheidGrafiek = [betrouwbaarheid](TNetwerk& n, const TSheet* sheet, bool resultKleuren) {
    TBetrouwbaarheidGrafiekForm& f = **betrouwbaarheid;
    f.SetUp(&n, sheet, resultKleuren);
    f.Toon();
    f.exec();
  };
  auto harmonischen = std::make_shared<TBewaard<THarmonischenGrafiekForm>>(ouder);
  v.ResultaatDiensten.HarmonischenGrafiek = [harmonischen](TNetwerk& n, const TSheet* sheet, TBerekening soort) {
    THarmonischenGrafiekForm& f = **harmonischen;
    f.Setup(&n, sheet, soort);
    f.exec();
  };
}

}  // namespace wexa
