// The user-interface port for a person at the screen: messages as message boxes, prompts,
// the pick list, file and folder dialogs, the busy cursor, the progress window with cancel
// and the status text of the main window.
#pragma once

#include <functional>
#include <string>

#include "platform/ui.h"

class QWidget;

namespace wexa {

class TProgressForm;
class TSelecteerForm;

// While it lives, a box or dialog that finds no window active (a file or options dialog that
// just closed may leave none) opens over this window, whose command is running, rather than
// over the main window, which would come up over it and take the user's next key. With
// voorrang the boxes open over this window even while another is active: a window that is
// being shown, which the window system has not made active yet.
class TOpdrachtVenster {
 public:
  explicit TOpdrachtVenster(QWidget* venster, bool voorrang = false);
  ~TOpdrachtVenster();
  TOpdrachtVenster(const TOpdrachtVenster&) = delete;
  TOpdrachtVenster& operator=(const TOpdrachtVenster&) = delete;

  static QWidget* Huidig();
  static bool Voorrang();

 private:
  QWidget* vorig_;
  bool vorigeVoorrang_;
};

class TQtUserInterface : public TUserInterface {
 public:
  // The windows it uses; the pick list and the progress window are the program's shared ones.
  TQtUserInterface(QWidget* parent, TSelecteerForm* selecteer, TProgressForm* voortgang);

  // Where status texts go (the main window's status bar), with the bar's tip (empty: the text
  // itself); unset, they are dropped.
  std::function<void(const std::string& text, const std::string& tip)> StatusMelder;

  TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                          int32_t helpContext = 0) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool PickFromList(const std::string& caption, const std::vector<std::string>& items, bool multiple,
                    std::vector<int32_t>& picked) override;
  bool PickFromTable(const std::string& caption, const std::vector<TPickColumn>& columns,
                     const std::vector<std::vector<std::string>>& rows, bool multiple,
                     std::vector<int32_t>& picked) override;
  bool ChooseOpenFile(const TFileChoice& choice, std::vector<std::string>& paths) override;
  bool ChooseSaveFile(const TFileChoice& choice, std::string& path) override;
  bool ChooseSaveFileFilter(const TFileChoice& choice, std::string& path, int32_t& filterIndex) override;
  bool ChooseFolder(const std::string& title, std::string& folder) override;
  void ShowStatus(const std::string& text) override;
  void ShowStatusWithTip(const std::string& text, const std::string& tip) override;
  void BeginBusy() override;
  void EndBusy() override;
  void BeginProgress(const std::string& text, int32_t max, bool cancellable) override;
  void StepProgress(int32_t position, const std::string& text) override;
  bool ProgressCancelled() override;
  void EndProgress() override;

  // The window a dialog opens over: the progress window while it shows, else the modal or
  // active window in front, else the window whose command runs (TOpdrachtVenster), else the
  // main window.
  QWidget* VensterVoor() const;

  // The Qt name filter of a "Description|*.a;*.b|..." filter.
  static std::string QtFilter(const std::string& filter);

 private:
  // A message whose Enter answers enter (a button the box offers), not what EnterMessageAnswer
  // gives.
  TModalResult Vraag(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, TModalResult enter);

  QWidget* parent_;
  TSelecteerForm* selecteer_;
  TProgressForm* voortgang_;
  int busy_ = 0;
  int progress_ = 0;
};

}  // namespace wexa
