// "Overnemen": what the take-over copies from another open network into the active one: the
// object kinds, only selected objects or all, only the other window's active sheet or all
// sheets, and whether both objects get a note line. Made on first use and kept, so that the
// choices stay as the user left them; hidden kinds keep their state too.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

#include "core/exchange/overnemen.h"

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;

namespace wexa {

struct TNetwerk;

class TOvernemenForm : public QDialog {
  Q_OBJECT
 public:
  explicit TOvernemenForm(QWidget* parent = nullptr);
  void Setup(TNetwerk* aNaarNetwerk, TNetwerk* aVanNetwerk, const std::string& aNaarCaption,
             const std::string& aVanCaption);
  // The choices, read after OK.
  TOvernemenSoorten Soorten() const;
  bool AlleObjecten() const;
  bool AlleBladen() const;
  bool BijzonderheidToevoegen() const;

  // The one dialog of the program, made on first use.
  static TOvernemenForm& Instance();

  TNetwerk* VanNetwerk = nullptr;
  TNetwerk* NaarNetwerk = nullptr;
  std::string VanCaption;
  std::string NaarCaption;

  QGroupBox* TakkenGroupBox;
  QCheckBox* LinkCheckBox;
  QCheckBox* KabelCheckBox;
  QCheckBox* VerbindingCheckBox;
  QCheckBox* SmoorspoelCheckBox;
  QCheckBox* TrafoCheckBox;
  QCheckBox* SpecialTrafoCheckBox;
  QCheckBox* DwTrafoCheckBox;
  QGroupBox* ElementenGroupBox;
  QCheckBox* NetvoedingCheckBox;
  QCheckBox* SyngenCheckBox;
  QCheckBox* AsyngenCheckBox;
  QCheckBox* AsynmotCheckBox;
  QCheckBox* AsynmotGroepCheckBox;
  QCheckBox* BelastingCheckBox;
  QCheckBox* TrafoBelCheckBox;
  QCheckBox* CondensatorCheckBox;
  QCheckBox* SpoelCheckBox;
  QCheckBox* NultrafoCheckBox;
  QCheckBox* SynmotCheckBox;
  QCheckBox* AansluitingCheckBox;
  QCheckBox* WindturbineCheckBox;
  QCheckBox* AccuCheckBox;
  QCheckBox* PVCheckBox;
  QGroupBox* SecundairenGroupBox;
  QCheckBox* LastschakelaarCheckBox;
  QCheckBox* SmeltveiligheidCheckbox;
  QCheckBox* VermogenschakelaarCheckBox;
  QCheckBox* VerklikkerCheckBox;
  QCheckBox* MeetveldCheckBox;
  QGroupBox* TrendsGroupBox;
  QCheckBox* GedragCheckBox;
  QCheckBox* PatroonCheckBox;
  QCheckBox* GroeiCheckBox;
  QGroupBox* DiversenGroupBox;
  QCheckBox* BladCheckBox;
  QCheckBox* SelectieCheckBox;
  QCheckBox* RailsysteemCheckBox;
  QGroupBox* IllustratiesGroupBox;
  QCheckBox* TekstCheckBox;
  QCheckBox* LegendaCheckBox;
  QCheckBox* KaderCheckBox;
  QCheckBox* KnooppuntCheckBox;
  QCheckBox* AddBijzonderheidCheckBox;
  QButtonGroup* SheetRadioGroup;
  QButtonGroup* InhoudRadioGroup;
  QDialogButtonBox* Buttons;

  // "Alles selecteren" and "Alles deselecteren" of a group box's menu: every check box in it,
  // the hidden ones included.
  static void CheckAllIn(QGroupBox* group, bool checked);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
};

}  // namespace wexa
