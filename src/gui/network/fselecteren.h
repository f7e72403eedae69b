// The selection dialogs of the network window: selecting or deselecting objects from lists
// and quick filters, selecting by component type, and the find dialog. Their logic lives in
// core/attributes; these are only the widgets. Each is made on first use and kept, so that it
// shows the last choice again; tests answer it through Uitvoerder in place of a person.
#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QDialog>

#include <array>
#include <functional>
#include <vector>

#include "core/attributes/bijzonderheidselectie.h"
#include "core/attributes/objectselectie.h"
#include "core/attributes/typeselectie.h"
#include "core/attributes/zoekselectie.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTimer;
class QListWidget;

namespace wexa {

class TNetwerkVenster;

// One selection list shown in a QTableView: the rows of a TSelectieTabel, which the dialog's
// logic owns and sorts.
class TSelectieModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TSelectieModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void Toon(const TSelectieTabel* tabel);
  // Rows were added at the end of the table shown.
  void Aangevuld();
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const TSelectieTabel* tabel_ = nullptr;
  int rijen_ = 0;  // the rows the view knows of
};

// A table view of a selection list: many rows chosen, Ctrl+A all, Ctrl+C the chosen rows as
// TAB-separated lines to the clipboard, a click on a header sorts through sorteer.
class TSelectieLijst {
 public:
  TSelectieLijst(QWidget* ouder, std::function<void(int32_t kolom)> sorteer);
  QTableView* View() const { return view_; }
  // Shows the table; the column widths are taken from it on its first showing, or with
  // breedtes (its columns were rebuilt).
  void Toon(const TSelectieTabel* tabel, bool breedtes = false);
  std::vector<int32_t> GekozenRijen() const;
  // Exactly these rows chosen.
  void KiesRijen(const std::vector<int32_t>& rijen);
  // Rows were added at the end of the table shown; the choice stays.
  void Aangevuld() { model_->Aangevuld(); }
  void KopieerGekozen() const;

 private:
  QTableView* view_;
  TSelectieModel* model_;
  const TSelectieTabel* tabel_ = nullptr;
};

class TSelecteerKardonForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSelecteerKardonForm(QWidget* parent = nullptr);
  static TSelecteerKardonForm& Instance();
  static std::function<bool(TSelecteerKardonForm&)>& Uitvoerder();

  // Shows the dialog for the network; true on OK, the flags then set or cleared.
  bool Kies(TNetwerk& netwerk, TSheet* sheet, bool selecteren, int32_t scope, bool& dubbelGeklikt);

  TSelecteerKardon& Logica() { return logica_; }
  QTabWidget* Paginas() const { return paginas_; }
  TSelectieLijst& Lijst(TSelecteerLijst l) { return *lijsten_.at(l); }
  // The filter boxes, by what they stand for.
  QCheckBox* ElementSoortVakje(uint8_t soort) const { return elementSoort_.at(soort); }
  QCheckBox* TakSoortVakje(uint8_t soort) const { return takSoort_.at(soort); }
  QCheckBox* ElementMetKnooppunt() const { return elementMetKnoop_; }
  QComboBox* KnooppuntSymbool() const { return symbool_; }
  QPushButton* OkKnop() const { return ok_; }
  // Runs OK as the button does (and accepts the dialog).
  void Ok(bool dubbelGeklikt = false);

 private:
  void PaginaGewisseld(int index);
  void ToonLijsten();
  void LeesKeuzes();

  TSelecteerKardon logica_;
  QTabWidget* paginas_ = nullptr;
  std::array<TSelectieLijst*, SelecteerLijstAantal> lijsten_{};
  std::array<QPushButton*, 4> vulKnoppen_{};
  std::array<QCheckBox*, 16> unom_{};
  QComboBox* symbool_ = nullptr;
  std::array<QCheckBox*, 16> elementSoort_{};
  std::array<QCheckBox*, AansluitingDeelAantal> aansluitingMet_{};
  std::array<QCheckBox*, 7> takSoort_{};
  QCheckBox* dwTrafo_ = nullptr;
  std::array<QCheckBox*, 6> secundairSoort_{};
  std::array<QCheckBox*, VermogenschakelaarFunctieAantal> schakelaarMet_{};
  QWidget* schakelaarGroep_ = nullptr;
  QPushButton* ok_ = nullptr;
  QCheckBox *elementOpen_ = nullptr, *elementMetKnoop_ = nullptr, *takOpen_ = nullptr, *takMetKnopen_ = nullptr;
  QCheckBox *gedragMetKnoop_ = nullptr, *groeiMetKnoop_ = nullptr, *patroonMetKnoop_ = nullptr;
  QCheckBox* variantObjecten_ = nullptr;
  QListWidget* kleuren_ = nullptr;
  int kleurPagina_ = -1;
  bool dubbelGeklikt_ = false;
};

class TSelecteerTypeForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSelecteerTypeForm(QWidget* parent = nullptr);
  static TSelecteerTypeForm& Instance();
  static std::function<bool(TSelecteerTypeForm&)>& Uitvoerder();

  bool Kies(TNetwerk& netwerk, const TSheet* sheet, int32_t scope);
  TSelecteerType& Logica() { return logica_; }
  QRadioButton* Component(int32_t item) const { return componenten_.at(static_cast<size_t>(item)); }
  QPushButton* OkKnop() const { return ok_; }
  TSelectieLijst& Namen() { return *namen_; }

 private:
  void Vul();

  TSelecteerType logica_;
  TSelectieTabel tabel_;
  std::vector<QRadioButton*> componenten_;
  TSelectieLijst* namen_ = nullptr;
  QPushButton* ok_ = nullptr;
};

class TZoekForm : public QDialog {
  Q_OBJECT

 public:
  explicit TZoekForm(QWidget* parent = nullptr);
  static TZoekForm& Instance();
  static std::function<bool(TZoekForm&)>& Uitvoerder();

  // Searches on OK; false on Cancel (nothing changed).
  bool Zoek(TNetwerk& netwerk, const TSheet* sheet, int32_t scope, TZoekResultaat& resultaat);

  QLineEdit* ZoekEdit() const { return zoekEdit_; }
  QCheckBox *NaamEnID, *Type, *Overig, *Bijzonderheden, *Selectie;
  QCheckBox *Hoofdletters, *HeelWoord, *Identiek, *Jokers;
  QPushButton* OkKnop() const { return ok_; }

 private:
  void WerkBij();
  QLineEdit* zoekEdit_ = nullptr;
  QPushButton* ok_ = nullptr;
};

class TNotitiesForm : public QDialog {
  Q_OBJECT

 public:
  explicit TNotitiesForm(QWidget* parent = nullptr);
  static TNotitiesForm& Instance();
  static std::function<bool(TNotitiesForm&)>& Uitvoerder();

  bool Kies(TNetwerk& netwerk, const TSheet* sheet, int32_t scope, bool& dubbelGeklikt);
  TSelectieLijst& Lijst() { return *lijst_; }
  void Ok(bool dubbelGeklikt = false);

 private:
  TSelectieTabel tabel_;
  TSelectieLijst* lijst_ = nullptr;
  TNetwerk* netwerk_ = nullptr;
  const TSheet* sheet_ = nullptr;
  int32_t scope_ = 0;
  bool dubbel_ = false;
};

// Selecting by characteristics (mode 1) and deleting them from the selection (mode 2).
class TBijzonderhedenForm : public QDialog {
  Q_OBJECT

 public:
  explicit TBijzonderhedenForm(QWidget* parent = nullptr);
  static TBijzonderhedenForm& Instance();
  static std::function<bool(TBijzonderhedenForm&)>& Uitvoerder();

  bool Kies(TNetwerk& netwerk, TSheet* sheet, int32_t modus, int32_t scope, TUndoList* undo, bool& dubbelGeklikt);
  TSelecteerBijzonderheden& Logica() { return logica_; }
  QTabWidget* Paginas() const { return paginas_; }
  QLineEdit* ZoekEdit() const { return zoekEdit_; }
  QListWidget* KenmerkLijst() const { return kenmerken_; }
  QListWidget* WaardeLijst() const { return waarden_; }
  QListWidget* KenmerkKeuze() const { return kenmerkKeuze_; }
  QListWidget* KenmerkWaardeLijst() const { return kenmerkWaarden_; }
  TSelectieLijst& Lijst() { return *lijst_; }
  QCheckBox *Hoofdletters, *HeelWoord, *Identiek, *Jokers, *InKenmerk, *InWaarde;
  // Runs OK as the button does (and accepts the dialog).
  void Ok(bool dubbelGeklikt = false);

 private:
  void PaginaGewisseld(int index);
  void WerkBij();
  void VulLijstVerder();
  TSelecteerBijzonderheden logica_;
  QTimer* vullen_ = nullptr;  // fills "Lijst" in steps between the user's events
  QTabWidget* paginas_ = nullptr;
  QLineEdit* zoekEdit_ = nullptr;
  QListWidget *kenmerken_ = nullptr, *waarden_ = nullptr, *kenmerkKeuze_ = nullptr, *kenmerkWaarden_ = nullptr;
  TSelectieLijst* lijst_ = nullptr;
  bool dubbel_ = false;
  bool verwijderd_ = false;
};

// Sets the network window's hooks of these dialogs and of the selections by fixed rule.
void KoppelSelectieDialogen(TNetwerkVenster& venster, QWidget* parent);

}  // namespace wexa
