// The network window's dialogs of the network as a whole and of scaling: "Schalen",
// "Eigenschappen", "Hyperlinks", "Variabelen", "Valuta" and the upload settings "FTP". Their
// logic is in core/windows/network/kleinedialogen; these are the widgets over it.
#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace wexa {

class TDoubleEdit;
class TLongIntEdit;
class TNetwerkVenster;
class TStringList;
struct TNetwerk;
struct TOkGang;
struct TSchaalFactoren;

// An editable grid of texts with a header row: one row per entry, a row appended by the down
// arrow on the last row.
class TTekstRasterModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TTekstRasterModel(std::vector<std::string> koppen, QObject* parent = nullptr);
  void Zet(std::vector<std::vector<std::string>> rijen);
  const std::vector<std::vector<std::string>>& Rijen() const { return rijen_; }
  void VoegRijToe();
  // Every cell refused, by its column's caption, when it holds a character the code page lacks;
  // the first such cell becomes the view's current one and the view the refused field.
  bool Bewaarbaar(TOkGang& ok, QTableView& view) const;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::vector<std::string> koppen_;
  std::vector<std::vector<std::string>> rijen_;
};

class TSchaalForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSchaalForm(QWidget* parent = nullptr);
  // The centre and all six factors 1.
  void Setup(int32_t mx, int32_t my);
  void GetOut(int32_t& mx, int32_t& my, TSchaalFactoren& factoren) const;
  void accept() override;
  // Centre X, Y, then the factors in the order of SchaalVelden().
  TLongIntEdit* XEdit = nullptr;
  TLongIntEdit* YEdit = nullptr;
  std::vector<TDoubleEdit*> Factoren;

 protected:
  void showEvent(QShowEvent* event) override;
};

// "Hyperlinks" and "Variabelen": the name=value lines in two columns.
class TNaamWaardeForm : public QDialog {
  Q_OBJECT

 public:
  // Hyperlinks adds "Ga naar" and "Bladeren".
  TNaamWaardeForm(bool hyperlinks, QWidget* parent = nullptr);
  // Fills the grid, shows it and on OK replaces the lines: true. Cancel leaves them.
  bool EditStringList(TStringList& regels);
  void Vul(const TStringList& regels);
  void LeesTerug(TStringList& regels) const;
  // "Ga naar": the current row's location, opened after a question when it is a web address
  // or an existing picture or document; otherwise the reason is said.
  void MGoClick();
  void MBrowseClick();
  // OK: refused, open on the cell, when a cell holds a character the code page lacks.
  void accept() override;
  // Opens what MGoClick passed; unset, the desktop (QDesktopServices). False when it failed.
  static std::function<bool(const std::string& doel, bool webadres)>& Openen();

  QTableView* Grid = nullptr;
  TTekstRasterModel* Model = nullptr;
  QPushButton* GoButton = nullptr;
  QPushButton* BrowseButton = nullptr;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

class TEigenschappenForm : public QDialog {
  Q_OBJECT

 public:
  explicit TEigenschappenForm(QWidget* parent = nullptr);
  // Mode 0 from the menu, 1 asked before saving (the history page first).
  void Setup(TNetwerk& netwerk, int32_t mode);
  void SelecteerKenmerkButtonClick();
  void AddUserSpeedButtonClick();
  // OK: refused, open on the field, when a text holds a character the code page lacks.
  void accept() override;
  // Writes every field into the network's properties.
  void OKButtonClick();
  // The user name of the session; empty when it cannot be had.
  static std::string Gebruikersnaam();

  QTabWidget* Paginas = nullptr;
  std::array<QLineEdit*, 9> Teksten{};
  QDateEdit* DatumEdit = nullptr;
  QPlainTextEdit* KenmerkenMemo = nullptr;
  QListWidget* BeschikbareKenmerken = nullptr;
  QPushButton* SelecteerKenmerkButton = nullptr;
  QTableView* HistorieGrid = nullptr;
  TTekstRasterModel* Historie = nullptr;
  QCheckBox* HistorieVragen = nullptr;
  QCheckBox* HistorieAltijd = nullptr;
  QPlainTextEdit* GebruikersMemo = nullptr;
  QLabel* GebruikersnaamLabel = nullptr;
  QToolButton* AddUserButton = nullptr;
  QDialogButtonBox* Knoppen = nullptr;

 private:
  TNetwerk* netwerk_ = nullptr;
  int32_t mode_ = 0;
};

class TValutaForm : public QDialog {
  Q_OBJECT

 public:
  explicit TValutaForm(QWidget* parent = nullptr);
  void GetOut(std::string& valuta) const;
  // OK: a typed currency refused, open on its edit, when it holds a character the code page lacks.
  void accept() override;
  void ValutaRadioGroupClick();
  QButtonGroup* Valuta = nullptr;
  QLineEdit* ValutaEdit = nullptr;
};

class TFTPForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFTPForm(QWidget* parent = nullptr);
  void Setup(const std::string& host, const std::string& gebruiker, const std::string& wachtwoord,
             const std::string& pad);
  void GetOut(std::string& host, std::string& gebruiker, std::string& wachtwoord, std::string& pad) const;
  QLineEdit* HostEdit = nullptr;
  QLineEdit* UsernameEdit = nullptr;
  QLineEdit* PasswordEdit = nullptr;
  QLineEdit* PathEdit = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void accept() override;
  void showEvent(QShowEvent* event) override;
};

// The window's hooks of scaling, properties, hyperlinks, variables, currency and upload
// settings set to these dialogs, each made once under parent.
void KoppelEigenschapDialogen(TNetwerkVenster& venster, QWidget* parent);

}  // namespace wexa
