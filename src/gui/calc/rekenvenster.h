// The run window of the long calculations (short circuit, touch-voltage safety, voltage
// stiffness): a step text, for the short circuit a second line with the item being worked on,
// a bar and a cancel button. Shown modally; a single-shot timer starts the run once the window
// is up, and the window closes when the run returns. Closing it or pressing Escape while the
// run is busy only asks the run to stop. While it is open the window is the progress service
// of the user-interface port; everything else the port is asked goes on to the port in force.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

#include "core/calc/rekenvensters.h"
#include "platform/ui.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace wexa {

class TCalcRunForm : public QDialog, public TUserInterface {
  Q_OBJECT

 public:
  explicit TCalcRunForm(const TRunWindowLook& look, QWidget* parent = nullptr);
  ~TCalcRunForm() override;

  // Shows the window modally and runs the body once from its timer; the body's result, or false
  // when the window was closed before a run finished.
  bool Run(const TRunWindowBody& body);

  QLabel* Label1;
  QLabel* Label2;  // nil without an item line
  QProgressBar* ProgressBar1;
  QPushButton* CancelButton;
  bool Done = false;
  bool Running = false;
  bool Result = false;
  bool CancelRequested = false;

  // Called by the timer: starts the run unless one is busy or has finished.
  void StartRun();
  // Escape: while the run is busy only a request to stop.
  void reject() override;

  // ---- The user-interface port while the window is open ----
  TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                          int32_t helpContext = 0) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool PickFromList(const std::string& caption, const std::vector<std::string>& items, bool multiple,
                    std::vector<int32_t>& picked) override;
  bool ChooseOpenFile(const TFileChoice& choice, std::vector<std::string>& paths) override;
  bool ChooseSaveFile(const TFileChoice& choice, std::string& path) override;
  bool ChooseFolder(const std::string& title, std::string& folder) override;
  void ShowStatus(const std::string& text) override;
  void ShowStatusWithTip(const std::string& text, const std::string& tip) override;
  void BeginBusy() override;
  void EndBusy() override;
  void BeginProgress(const std::string& text, int32_t max, bool cancellable) override;
  void StepProgress(int32_t position, const std::string& text) override;
  bool ProgressCancelled() override;
  void EndProgress() override;
  void SetProgressMax(int32_t max) override;
  void SetProgressDetail(const std::string& text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Pump();
  TUserInterface* outer_ = nullptr;
  const TRunWindowBody* body_ = nullptr;
};

// Makes the run window the host of the calculations' runs (the interactive program calls it
// once at start-up).
void InstallCalcRunWindows();

}  // namespace wexa
