// The ties between the widgets of a property dialog and the dialog's logic in core: each widget
// shows one control of the logic (numeric edit, check box, text, list, label, row list) and
// hands back what the user does with it, after which a handler of the logic may run and every
// tied widget shows its control again. The logic decides; the widgets only show.
#pragma once

#include <QtCore/QObject>

#include <functional>
#include <vector>

#include "core/windows/editors/bedieningen.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTabWidget;
class QWidget;

namespace wexa {

class TDoubleEdit;
class TLongIntEdit;

class TKoppelingen : public QObject {
  Q_OBJECT

 public:
  explicit TKoppelingen(QObject* parent = nullptr) : QObject(parent) {}

  using THandler = std::function<void()>;

  // Typing marks the edit changed (then bijTyp); leaving it keeps a good value (then bijVerlaat).
  void Getal(TDoubleEdit* e, TGetalInvoer& m, THandler bijTyp = {}, THandler bijVerlaat = {});
  void Geheel(TLongIntEdit* e, TGeheelInvoer& m, THandler bijTyp = {}, THandler bijVerlaat = {});
  void Vinkje(QCheckBox* c, TVinkje& m, THandler bijKlik = {});
  void Tekst(QLineEdit* e, TTekstVeld& m, THandler bijWijziging = {});
  void Memo(QPlainTextEdit* e, std::string& m);
  // The widget that shows a control of the logic that has no binding of its own (a frame), so
  // that a refusal of it brings it into view.
  void Plek(QWidget* w, const void* m) { widgets_.push_back({m, w}); }
  // A list: the user's choice (or the typed text of an editable one) then bijKeuze.
  void Keuze(QComboBox* c, TKeuze& m, THandler bijKeuze = {});
  // Radio buttons of one list, entry i the i-th button.
  void Radio(const std::vector<QAbstractButton*>& knoppen, TKeuze& m, THandler bijKeuze = {});
  void Label(QLabel* l, const TTekstLabel& m);
  void Zichtbaar(QWidget* w, const TBediening& m);
  void Zichtbaar(QWidget* w, const bool& m);
  void Tab(QTabWidget* tabs, QWidget* pagina, const bool& zichtbaar);
  // voorSelectie runs while the old row is still the selected one (a commit of its edits).
  void Lijst(QTableView* v, TRijenLijst& m, THandler bijSelectie = {}, THandler voorSelectie = {});
  // Anything else shown from the logic (a drawing repainted, a picture).
  void Toon(std::function<void()> toon) { tonen_.push_back(std::move(toon)); }

  // Every tied widget shows its control.
  void Toon();
  // The widget tied to a control of the logic (nil when none is).
  QWidget* WidgetVan(const void* bediening) const;
  // Brings the widget of a refused control into view and gives it the focus.
  void Toon(const void* bediening);
  // The numeric edits forget a report left pending when focus moved to OK: the logic reads
  // and reports every value itself.
  void LaatMeldingenVallen();

 private:
  void NaHandeling(const THandler& h);
  template <class E, class M>
  void Numeriek(E* e, M& m, THandler bijTyp, THandler bijVerlaat);

  std::vector<std::function<void()>> tonen_;
  std::vector<std::pair<const void*, QWidget*>> widgets_;
  bool bezig_ = false;  // showing: the widgets' own signals are not the user's
};

}  // namespace wexa
