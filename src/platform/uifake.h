// A user-interface port for tests: it answers from a script, in order, and records everything
// it was asked, so window logic and commands can be driven and checked without widgets.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace wexa {

class TScriptedUserInterface : public TUserInterface {
 public:
  enum class TAskKind : uint8_t { Message, Input, Pick, OpenFile, SaveFile, Folder };

  // One thing the program asked.
  struct TAsked {
    TAskKind Kind = TAskKind::Message;
    std::string Text;  // message text, prompt, list caption or dialog title
    std::string Caption;
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    TMsgDlgButtons Buttons = 0;
    std::vector<std::string> Items;  // pick list entries
    TFileChoice Choice;              // file dialogs
  };

  // The next answers, taken in order; each must meet an ask of its own kind.
  void AnswerMessage(TModalResult result);
  void AnswerInput(bool ok, const std::string& value = {});
  void AnswerPick(bool ok, const std::vector<int32_t>& picked = {});
  void AnswerOpenFile(bool ok, const std::vector<std::string>& paths = {});
  void AnswerSaveFile(bool ok, const std::string& path = {});
  // A save choice answered with the filter entry chosen (1-based).
  void AnswerSaveFileFilter(bool ok, const std::string& path, int32_t filterIndex);
  void AnswerFolder(bool ok, const std::string& folder = {});
  // ProgressCancelled answers true from its polls-th poll on (1: the first poll); 0 never.
  void CancelProgressAfter(int32_t polls) { cancelAfter_ = polls; }

  // Answers still waiting for their ask.
  size_t Pending() const { return script_.size(); }

  // Strict (the default): an ask with no answer of its kind at the front of the script throws
  // std::logic_error, so a test sees an unexpected dialog. Not strict: such an ask gets the
  // answer of nobody (DefaultMessageAnswer, choices cancelled).
  bool Strict = true;

  std::vector<TAsked> Asked;
  std::vector<std::string> Statuses;
  std::vector<std::string> StatusTips;
  std::vector<std::string> ProgressTexts;  // the Begin texts and every non-empty Step text
  std::vector<std::string> ProgressDetails;  // every SetProgressDetail text, empty ones included
  int32_t ProgressMax = 0;
  int32_t ProgressPosition = 0;
  int32_t ProgressPolls = 0;
  int32_t ProgressDepth = 0;
  int32_t BusyDepth = 0;
  int32_t MaxBusyDepth = 0;
  int32_t UnbalancedEnds = 0;  // EndBusy or EndProgress without its Begin

  TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                          int32_t helpContext = 0) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool PickFromList(const std::string& caption, const std::vector<std::string>& items, bool multiple,
                    std::vector<int32_t>& picked) override;
  bool ChooseOpenFile(const TFileChoice& choice, std::vector<std::string>& paths) override;
  bool ChooseSaveFile(const TFileChoice& choice, std::string& path) override;
  bool ChooseFolder(const std::string& title, std::string& folder) override;
  // The filter entry of the answer, else the proposed one.
  bool ChooseSaveFileFilter(const TFileChoice& choice, std::string& path, int32_t& filterIndex) override;
  void ShowStatus(const std::string& text) override { Statuses.push_back(text); }
  // The text among the statuses, its tip among the tips.
  void ShowStatusWithTip(const std::string& text, const std::string& tip) override {
    Statuses.push_back(text);
    StatusTips.push_back(tip);
  }
  void BeginBusy() override;
  void EndBusy() override;
  void BeginProgress(const std::string& text, int32_t max, bool cancellable) override;
  void StepProgress(int32_t position, const std::string& text) override;
  bool ProgressCancelled() override;
  void EndProgress() override;
  void SetProgressMax(int32_t max) override { ProgressMax = max; }
  void SetProgressDetail(const std::string& text) override { ProgressDetails.push_back(text); }

 private:
  struct TAnswer {
    TAskKind Kind;
    TModalResult Result = mrNone;
    bool Ok = false;
    std::vector<int32_t> Picked;
    std::vector<std::string> Texts;
  };
  // The answer for an ask of this kind, or nullptr for nobody's answer (not strict).
  bool Take(TAskKind kind, TAnswer& answer);
  // Notes a file choice as asked and takes its answer; whether it was given.
  bool AskFile(TAskKind kind, const TFileChoice& choice, TAnswer& answer);

  std::deque<TAnswer> script_;
  int32_t cancelAfter_ = 0;
};

}  // namespace wexa
