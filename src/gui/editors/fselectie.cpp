/*
 * Builds the window of a stored selection and runs it over the dialog logic in l_. The constructor
 * ties the controls to fields of the logic through k_. For each edit, Setup fills the logic first
 * and then k_.Toon() brings its fields to the screen. The objects' list is a view of l_.Items: a
 * drag changes the order in the logic, and the list is refilled from there. One window serves all
 * calls of Bewerk, so Setup also puts the page and the focus back.
 */
#include "gui/editors/fselectie.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// The objects' list: an item dragged over another changes places with it, so that it travels
// with the mouse. Only drags that start in the list itself.
class TSleepLijst : public QListWidget {
 public:
  TSleepLijst(TSelectieDialoog& l, TKoppelingen& k) : l_(l), k_(k) {}

 protected:
  // Remembers the row under a left press as the start of a drag. A press with another button, or
  // below the last item, where itemAt gives null and row gives -1, leaves sleep_ at -1, so that
  // the moves that follow go to the base class.
  void mousePressEvent(QMouseEvent* e) override {
    QListWidget::mousePressEvent(e);
    sleep_ = e->button() == Qt::LeftButton ? row(itemAt(e->position().toPoint())) : -1;
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (sleep_ < 0 || !(e->buttons() & Qt::LeftButton)) return QListWidget::mouseMoveEvent(e);
    const int onder = row(itemAt(e->position().toPoint()));
    // Nothing happens over empty space or while the mouse is still on the dragged row; without
    // this test each small movement would call Sleep again.
    if (onder < 0 || onder == sleep_) return;
    l_.Sleep(sleep_, onder);
    // The dragged item now sits on this row. From row 2 down to row 4 the calls are Sleep(2, 3)
    // and then Sleep(3, 4), one place at a time as the rows are crossed.
    sleep_ = onder;
    k_.Toon();
    // Toon may have cleared and refilled the list, which loses the current row, so it is set again
    // afterwards.
    setCurrentRow(onder);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    sleep_ = -1;
    QListWidget::mouseReleaseEvent(e);
  }

 private:
  TSelectieDialoog& l_;
  TKoppelingen& k_;
  int sleep_ = -1;
};

}  // namespace

TSelectieForm::TSelectieForm(QWidget* parent) : TObjectForm(parent, "Selectie") {
  TSelectieDialoog& l = l_;
  TKoppelingen& k = k_;
  QFormLayout* aLay = AlgemenePaginaMetNaam(l.Naam);
  auto* inhoud = new QGroupBox(QT("Inhoud"));
  auto* iLay = new QVBoxLayout(inhoud);
  std::vector<QAbstractButton*> keuzes;
  for (const char* s : {"Niet wijzigen", "Geselecteerde objecten toevoegen", "Vervangen door geselecteerde objecten",
                        "Geselecteerde objecten verwijderen"}) {
    auto* b = new QRadioButton(QT(s));
    iLay->addWidget(b);
    keuzes.push_back(b);
  }
  // The names go by position, so they must keep the order of the texts in the loop above.
  keuzes[0]->setObjectName("NietWijzigenRadioButton");
  keuzes[1]->setObjectName("ToevoegenRadioButton");
  keuzes[2]->setObjectName("VervangenRadioButton");
  keuzes[3]->setObjectName("VerwijderenRadioButton");
  k.Radio(keuzes, l.Inhoud, [&l] { l.RadioButtonClick(); });
  auto* alle = new QCheckBox(QT("Objecten op alle bladen"));
  alle->setObjectName("AlleBladenCheckBox");
  iLay->addWidget(alle);
  k.Vinkje(alle, l.AlleBladen, [&l] { l.RadioButtonClick(); });
  aLay->addRow(inhoud);

  QWidget* objecten = NieuwePagina("Objecten");
  auto* oLay = new QVBoxLayout(objecten);
  lijst_ = new TSleepLijst(l, k);
  lijst_->setObjectName("ObjectenListBox");
  oLay->addWidget(lijst_);
  // Refills the list only when its texts differ from l_.Items, so that an ordinary refresh keeps
  // the current row and the scroll position. The count is compared first: when it differs the loop
  // does not run, which also keeps the index within Items.
  k.Toon([this] {
    bool zelfde = lijst_->count() == static_cast<int>(l_.Items.size());
    for (int i = 0; zelfde && i < lijst_->count(); ++i) zelfde = lijst_->item(i)->text() == QS(l_.Items[size_t(i)]);
    if (zelfde) return;
    lijst_->clear();
    for (const std::string& s : l_.Items) lijst_->addItem(QS(s));
  });
  resize(420, 340);
}

bool TSelectieForm::Bewerk(TSelectie& selectie, const TSelectie& opElkBlad, const TSelectie& opDitBlad, bool nieuw,
                           bool editable) {
  TSelectieForm& f = EnkelDialoog<TSelectieForm>();
  f.Setup(selectie, opElkBlad, opDitBlad, nieuw, editable);
  return f.ToonAls(f) == mrOk;
}

void TSelectieForm::Setup(TSelectie& selectie, const TSelectie& opElkBlad, const TSelectie& opDitBlad, bool nieuw,
                          bool editable) {
  l_.Setup(selectie, opElkBlad, opDitBlad, nieuw);
  ZetEditable(editable);
  // FormShow comes after the logic has its selection and before Toon, so that the controls show
  // what it has prepared.
  l_.FormShow();
  k_.Toon();
  paginas_->setCurrentIndex(0);
  if (QWidget* naam = findChild<QLineEdit*>("NaamEdit")) naam->setFocus();
}

}  // namespace wexa
