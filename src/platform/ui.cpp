#include "platform/ui.h"

#include <cstdio>

namespace wexa {

TUserInterface::~TUserInterface() = default;

TModalResult DefaultMessageAnswer(TMsgDlgButtons buttons) {
  struct TPair {
    TMsgDlgBtn button;
    TModalResult result;
  };
  static constexpr TPair kPreferred[] = {
      {mbOK, mrOk}, {mbCancel, mrCancel}, {mbNo, mrNo}, {mbClose, mrClose}, {mbIgnore, mrIgnore}};
  for (const TPair& p : kPreferred)
    if (buttons & p.button) return p.result;
  static constexpr TPair kAll[] = {{mbYes, mrYes},     {mbAbort, mrAbort},     {mbRetry, mrRetry},
                                   {mbAll, mrAll},     {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll},
                                   {mbHelp, mrHelp}};
  for (const TPair& p : kAll)
    if (buttons & p.button) return p.result;
  return mrOk;
}

namespace {

// Nobody is there: messages go to standard error, choices are cancelled.
class TNobodyInterface final : public TUserInterface {
 public:
  TModalResult MessageDlg(const std::string& text, TMsgDlgType, TMsgDlgButtons buttons, int32_t) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    return DefaultMessageAnswer(buttons);
  }
  bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
  bool PickFromList(const std::string&, const std::vector<std::string>&, bool, std::vector<int32_t>&) override {
    return false;
  }
  bool ChooseOpenFile(const TFileChoice&, std::vector<std::string>&) override { return false; }
  bool ChooseSaveFile(const TFileChoice&, std::string&) override { return false; }
  bool ChooseFolder(const std::string&, std::string&) override { return false; }
  void ShowStatus(const std::string&) override {}
  void BeginBusy() override {}
  void EndBusy() override {}
  void BeginProgress(const std::string&, int32_t, bool) override {}
  void StepProgress(int32_t, const std::string&) override {}
  bool ProgressCancelled() override { return false; }
  void EndProgress() override {}
};

TNobodyInterface& Nobody() {
  static TNobodyInterface nobody;
  return nobody;
}

TUserInterface* current = nullptr;

}  // namespace

TUserInterface& UI() { return current ? *current : Nobody(); }

TUserInterface* SetUserInterface(TUserInterface* ui) {
  TUserInterface* previous = current;
  current = ui;
  return previous;
}

}  // namespace wexa
