// The options dialog ("Opties"): a page tree over the pages of the options catalogue, filled
// from a working copy of the program options and copied back only on an OK whose every check
// passed. Captions of options the settings set imposes are underlined.
#pragma once

#include <QtWidgets/QDialog>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/windows/main/optiescatalogus.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace wexa {

struct TOptions;

class TOptiesForm : public QDialog {
  Q_OBJECT

 public:
  explicit TOptiesForm(QWidget* parent = nullptr);
  ~TOptiesForm() override;

  // Copies the program options into the working copy; the next showing fills from it.
  void Setup();
  // Fills every control from the working copy (done on showing; tests call it directly).
  void FormShow();
  // Reads every control back; true (and the program options replaced) when every check passed.
  bool OkButtonClick();

  bool TypeItemsChanged = false;
  bool ResultColorsChanged = false;
  bool DefaultObjectsChanged = false;
  bool CalcChanged = false;

  TOptions& Werk() { return *werk_; }
  QWidget* Controle(const std::string& naam) const;
  QLabel* Label(const std::string& naam) const;  // the caption label of a control, if it has one
  bool IsGemarkeerd(const std::string& naam) const;
  QTreeWidget* PaginaBoom;
  QStackedWidget* Paginas;
  QPushButton* OkButton;
  // The pages in tree order, by path; the shown one.
  QWidget* Pagina(const std::string& pad) const;
  void ToonPagina(const std::string& pad);
  // The page is one this product does not show (it or a page it is part of).
  bool PaginaVerborgen(const std::string& pad) const;
  std::string HuidigePagina() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void accept() override;

 private:
  struct TWidgets {
    QWidget* Hoofd = nullptr;  // the control itself
    QLabel* Label = nullptr;   // its caption before it (a table row's, shared)
    QLabel* Eenheid = nullptr;  // its unit or text after it
    QWidget* Rij = nullptr;     // the row that holds it with its unit, when it has one of its own
    QButtonGroup* Groep = nullptr;
    std::vector<QAbstractButton*> Knoppen;
  };
  void Bouw();
  QWidget* MaakControle(const TOptieControle& c, QWidget* ouder, TWidgets& w);
  void Vul(size_t i, const TOptieWaarde& waarde);
  TOptieWaarde Lees(size_t i) const;
  void Markeer();
  void Verbind();
  void BouwTypeBeveiliging();
  void VulTypeBeveiliging();
  void KleurKlik(QPushButton* knop);
  void IecEenheid(bool ms);

  std::unique_ptr<TOptions> werk_;
  std::vector<TWidgets> widgets_;
  std::map<std::string, QWidget*> paginas_;
  std::map<std::string, QTreeWidgetItem*> boomItems_;
  std::map<std::string, size_t> index_;
  std::vector<bool> gemarkeerd_;
  bool iecMs_ = true;
  QLabel* infoApplicatie_ = nullptr;
  QLabel* infoHelp_ = nullptr;
  QLabel* infoBeeld_ = nullptr;
  struct TTypePagina {
    const TTypeBeveiligingPagina* Def;
    QListWidget* Typen;
    QListWidget* Bev1;
    QListWidget* Bev2;
  };
  std::vector<TTypePagina> typePaginas_;
};

// The preview of the hazard curves; the selected list item is drawn red.
class TGevarenCurveVoorbeeld : public QWidget {
  Q_OBJECT
 public:
  explicit TGevarenCurveVoorbeeld(QWidget* parent = nullptr);
  void SetItem(int item);
  QSize sizeHint() const override { return {201, 97}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int item_ = -1;
};

// The body resistance curves; the chosen percentage is drawn red.
class TLichaamsweerstandGrafiek : public QWidget {
  Q_OBJECT
 public:
  explicit TLichaamsweerstandGrafiek(QWidget* parent = nullptr);
  void SetItem(int item);
  QSize sizeHint() const override { return {260, 160}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int item_ = -1;
};

}  // namespace wexa
