/*
 * Keeps the widgets of a dialog and the controls of its logic in step, in both directions. A
 * typical binding records the widget in widgets_, connects the user's signals to code that writes
 * the control, and adds a show step to tonen_ that copies the control back. After a user's action
 * NaHandeling runs the handler and then Toon, which runs the show steps with bezig_ set, so that
 * signals raised by the showing are not taken for input. The steps hold pointers and references,
 * so widgets and controls must live as long as the bindings are used.
 */
#include "gui/editors/koppeling.h"

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "gui/raster.h"

namespace wexa {

namespace {

// The rows of a list of the logic in a table view.
class TRijenModel : public QAbstractTableModel {
 public:
  TRijenModel(TRijenLijst& lijst, QObject* parent) : QAbstractTableModel(parent), lijst_(lijst) {}
  // A valid parent means a cell, and cells have no children in a flat table, hence 0.
  int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : static_cast<int>(lijst_.Rijen.size()); }
  int columnCount(const QModelIndex& p) const override {
    return p.isValid() ? 0 : static_cast<int>(lijst_.Kolommen.size());
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role != Qt::DisplayRole || !i.isValid()) return {};
    const auto& rij = lijst_.Rijen[static_cast<size_t>(i.row())];
    // A row may be shorter than the column list: with three columns and a row of two texts, column
    // 2 shows empty.
    return static_cast<size_t>(i.column()) < rij.size() ? QS(rij[static_cast<size_t>(i.column())]) : QString();
  }
  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole || o != Qt::Horizontal || s < 0 || s >= columnCount({})) return {};
    return QT(lijst_.Kolommen[static_cast<size_t>(s)]);
  }
  // Shown again when anything changed.
  void Ververs() {
    // A model reset makes the view lose its current row and selection, so it is done only for a
    // real difference. The copies serve this comparison alone; data reads the live list.
    if (lijst_.Rijen == getoond_ && lijst_.Kolommen == kolommen_) return;
    beginResetModel();
    getoond_ = lijst_.Rijen;
    kolommen_ = lijst_.Kolommen;
    endResetModel();
  }

 private:
  TRijenLijst& lijst_;
  std::vector<std::vector<std::string>> getoond_;
  std::vector<std::string> kolommen_;
};

void ZetBediening(QWidget* w, const TBediening& m) {
  // isHidden tells whether the widget itself was hidden, whereas isVisible is also false while its
  // window or tab page is not on screen. Hidden equal to wanted-visible means the state is wrong:
  // hidden true with Zichtbaar true calls setVisible(true).
  if (w->isHidden() == m.Zichtbaar) w->setVisible(m.Zichtbaar);
  w->setEnabled(m.Actief);
}

}  // namespace

void TKoppelingen::NaHandeling(const THandler& h) {
  // The handler may be empty, but the showing follows in either case, because the value just
  // written can already change what is shown.
  if (h) h();
  Toon();
}

template <class E, class M>
void TKoppelingen::Numeriek(E* e, M& m, THandler bijTyp, THandler bijVerlaat) {
  widgets_.push_back({&m, e});
  connect(e, &QLineEdit::textEdited, this, [this, e, &m, bijTyp] {
    if (bezig_) return;
    m.Typ(e->text().toStdString());
    NaHandeling(bijTyp);
  });
  connect(e, &QLineEdit::editingFinished, this, [this, e, &m, bijVerlaat] {
    if (bezig_) return;
    // editingFinished also comes when the user merely passes through the field. The modified flag
    // keeps an untouched text from being read back into the control; bijVerlaat runs either way.
    if (e->isModified()) {
      m.Typ(e->text().toStdString());
      m.Verlaat();
    }
    NaHandeling(bijVerlaat);
  });
  tonen_.push_back([e, &m] {
    ZetBediening(e, m);
    e->SetMin(m.State.Min);
    e->SetMax(m.State.Max);
    e->SetSpeakingName(QS(m.State.SpeakingName));
    const QString tekst = QS(m.Tekst);
    // Setting a text moves the cursor to the end, so an equal text is left alone while the user
    // types in the middle. setText also clears the modified flag, which is why setModified comes
    // after it.
    if (e->text() != tekst) e->setText(tekst);
    e->setModified(m.Gewijzigd);
    e->SetStoredValue(m.State.Value);
  });
}

void TKoppelingen::Getal(TDoubleEdit* e, TGetalInvoer& m, THandler bijTyp, THandler bijVerlaat) {
  Numeriek(e, m, std::move(bijTyp), std::move(bijVerlaat));
}

void TKoppelingen::Geheel(TLongIntEdit* e, TGeheelInvoer& m, THandler bijTyp, THandler bijVerlaat) {
  Numeriek(e, m, std::move(bijTyp), std::move(bijVerlaat));
}

void TKoppelingen::Vinkje(QCheckBox* c, TVinkje& m, THandler bijKlik) {
  widgets_.push_back({&m, c});
  // clicked comes from the user's action and not from setChecked, unlike toggled.
  connect(c, &QCheckBox::clicked, this, [this, &m, bijKlik](bool aan) {
    if (bezig_) return;
    m.Aan = aan;
    NaHandeling(bijKlik);
  });
  tonen_.push_back([c, &m] {
    ZetBediening(c, m);
    if (c->isChecked() != m.Aan) c->setChecked(m.Aan);
  });
}

void TKoppelingen::Tekst(QLineEdit* e, TTekstVeld& m, THandler bijWijziging) {
  widgets_.push_back({&m, e});
  connect(e, &QLineEdit::textEdited, this, [this, e, &m, bijWijziging] {
    if (bezig_) return;
    m.Tekst = e->text().toStdString();
    NaHandeling(bijWijziging);
  });
  tonen_.push_back([e, &m] {
    ZetBediening(e, m);
    // The limit is set before the text, since a line edit cuts its text to the limit. A MaxLengte
    // of 0 or less leaves the widget's own limit.
    if (m.MaxLengte > 0) e->setMaxLength(m.MaxLengte);
    const QString tekst = QS(m.Tekst);
    if (e->text() != tekst) e->setText(tekst);
  });
}

void TKoppelingen::Memo(QPlainTextEdit* e, std::string& m) {
  widgets_.push_back({&m, e});
  // textChanged fires for setPlainText too, so the bezig_ test is what keeps a showing from
  // writing back. Typing here only stores the text: no handler runs and nothing else is shown
  // again.
  connect(e, &QPlainTextEdit::textChanged, this, [this, e, &m] {
    if (!bezig_) m = e->toPlainText().toStdString();
  });
  tonen_.push_back([e, &m] {
    const QString tekst = QS(m);
    if (e->toPlainText() != tekst) e->setPlainText(tekst);
  });
}

void TKoppelingen::Keuze(QComboBox* c, TKeuze& m, THandler bijKeuze) {
  widgets_.push_back({&m, c});
  // activated reports a choice by the user, also when the same entry is picked again, and not a
  // change of index made by code.
  connect(c, qOverload<int>(&QComboBox::activated), this, [this, c, &m, bijKeuze](int i) {
    if (bezig_) return;
    m.Kies(i);
    if (m.Bewerkbaar) m.Tekst = c->currentText().toStdString();
    NaHandeling(bijKeuze);
  });
  if (m.Bewerkbaar || c->isEditable()) {
    c->setEditable(true);
    // Enter confirms the dialog; it does not add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Typed text is only stored; bijKeuze waits for an entry to be activated.
    connect(c, &QComboBox::editTextChanged, this, [this, &m](const QString& t) {
      if (!bezig_) m.Tekst = t.toStdString();
    });
  }
  tonen_.push_back([c, &m] {
    ZetBediening(c, m);
    // The entries are compared one by one and rebuilt only on a difference. The order after that
    // matters: filling an empty combo box can select its first entry, so the index follows the
    // entries, and setting the index replaces the edit text, so the typed text comes last.
    bool zelfde = c->count() == m.Aantal();
    for (int i = 0; zelfde && i < c->count(); ++i) zelfde = c->itemText(i) == QS(m.Items[static_cast<size_t>(i)]);
    if (!zelfde) {
      c->clear();
      for (const std::string& item : m.Items) c->addItem(QS(item));
    }
    if (c->currentIndex() != m.Index) c->setCurrentIndex(m.Index);
    if (c->isEditable() && c->currentText() != QS(m.Tekst)) c->setEditText(QS(m.Tekst));
  });
}

void TKoppelingen::Radio(const std::vector<QAbstractButton*>& knoppen, TKeuze& m, THandler bijKeuze) {
  for (size_t i = 0; i < knoppen.size(); ++i) {
    QAbstractButton* k = knoppen[i];
    // All buttons are recorded under the same control, so WidgetVan answers with the first of
    // them. The index counts from 0: a click on the third button stores 2.
    widgets_.push_back({&m, k});
    connect(k, &QAbstractButton::clicked, this, [this, &m, i, bijKeuze] {
      if (bezig_) return;
      m.Index = static_cast<int32_t>(i);
      NaHandeling(bijKeuze);
    });
  }
  tonen_.push_back([knoppen, &m] {
    for (size_t i = 0; i < knoppen.size(); ++i) {
      knoppen[i]->setEnabled(m.Actief);
      knoppen[i]->setChecked(static_cast<int32_t>(i) == m.Index);
    }
  });
}

void TKoppelingen::Label(QLabel* l, const TTekstLabel& m) {
  tonen_.push_back([l, &m] {
    ZetBediening(l, m);
    const QString tekst = QS(m.Tekst);
    if (l->text() != tekst) l->setText(tekst);
  });
}

void TKoppelingen::Zichtbaar(QWidget* w, const TBediening& m) {
  tonen_.push_back([w, &m] { ZetBediening(w, m); });
}

void TKoppelingen::Zichtbaar(QWidget* w, const bool& m) {
  // The bool is read anew at each showing through the reference, so it must be a lasting field and
  // not a temporary.
  tonen_.push_back([w, &m] {
    if (w->isHidden() == m) w->setVisible(m);
  });
}

void TKoppelingen::Tab(QTabWidget* tabs, QWidget* pagina, const bool& zichtbaar) {
  tonen_.push_back([tabs, pagina, &zichtbaar] {
    // indexOf gives -1 for a page that is not in this tab widget; the step then does nothing.
    const int i = tabs->indexOf(pagina);
    if (i >= 0 && tabs->isTabVisible(i) != zichtbaar) tabs->setTabVisible(i, zichtbaar);
  });
}

void TKoppelingen::Lijst(QTableView* v, TRijenLijst& m, THandler bijSelectie, THandler voorSelectie) {
  widgets_.push_back({&m, v});
  auto* model = new TRijenModel(m, v);
  v->setModel(model);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LijstZonderTab(v);
  v->verticalHeader()->hide();
  // setModel gives the view a new selection model, so this connection has to be made after it.
  connect(v->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this, &m, bijSelectie, voorSelectie](const QModelIndex& nu) {
            if (bezig_) return;
            if (voorSelectie) voorSelectie();
            m.Geselecteerd = nu.isValid() ? nu.row() : -1;
            NaHandeling(bijSelectie);
          });
  tonen_.push_back([v, model, &m] {
    ZetBediening(v, m);
    // The rows are refreshed before the selection is looked at: a reset leaves no valid current
    // row, and the branches below then put the logic's row back. Geselecteerd below 0 stands for
    // no selection.
    model->Ververs();
    const QModelIndex nu = v->selectionModel()->currentIndex();
    if (m.Geselecteerd < 0) {
      if (nu.isValid()) v->selectionModel()->clearSelection(), v->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
    } else if (!nu.isValid() || nu.row() != m.Geselecteerd) {
      const QModelIndex i = model->index(m.Geselecteerd, 0);
      v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      v->scrollTo(i);
    }
  });
}

void TKoppelingen::Toon() {
  // A showing requested from within a show step is ignored, which prevents endless recursion.
  if (bezig_) return;
  bezig_ = true;
  for (const auto& t : tonen_) t();
  bezig_ = false;
}

QWidget* TKoppelingen::WidgetVan(const void* bediening) const {
  // Controls are matched by address, so a copy of a control is not found.
  for (const auto& [m, w] : widgets_)
    if (m == bediening) return w;
  return nullptr;
}

void TKoppelingen::LaatMeldingenVallen() {
  for (const auto& [m, w] : widgets_) {
    if (auto* d = qobject_cast<TDoubleEdit*>(w)) d->DropPendingReport();
    if (auto* l = qobject_cast<TLongIntEdit*>(w)) l->DropPendingReport();
  }
}

void TKoppelingen::Toon(const void* bediening) {
  QWidget* w = WidgetVan(bediening);
  if (!w) return;
  // A disabled widget cannot take the focus, so it is enabled here; the next full showing sets it
  // back to what the logic says.
  w->setEnabled(true);
  FocusRefusedField(w);
}

}  // namespace wexa
