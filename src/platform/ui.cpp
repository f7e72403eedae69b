/*
 * Holds the interface in force and the rules that choose an answer to a message from the buttons
 * it offers. UI() returns the interface set last, or a built-in one that prints messages to
 * standard error and cancels choices. The Default, Escape and Enter answers share one search and
 * differ only in their list of preferred buttons.
 */
#include "platform/ui.h"

#include <cstdio>

namespace wexa {

TUserInterface::~TUserInterface() = default;

// The columns are ignored. Each row becomes one item at the same position, so the indices
// PickFromList gives back are row indices too.
bool TUserInterface::PickFromTable(const std::string& caption, const std::vector<TPickColumn>&,
                                   const std::vector<std::vector<std::string>>& rows, bool multiple,
                                   std::vector<int32_t>& picked) {
  std::vector<std::string> items;
  items.reserve(rows.size());
  for (const std::vector<std::string>& row : rows) {
    std::string text;
    for (std::size_t i = 0; i < row.size(); ++i) text += (i > 0 ? "\t" : "") + row[i];
    items.push_back(std::move(text));
  }
  return PickFromList(caption, items, multiple, picked);
}

namespace {

struct TPair {
  TMsgDlgBtn button;
  TModalResult result;
};

// Every button in the order of its bit.
constexpr TPair kAll[] = {{mbYes, mrYes},         {mbNo, mrNo},       {mbOK, mrOk},       {mbCancel, mrCancel},
                          {mbAbort, mrAbort},     {mbRetry, mrRetry}, {mbIgnore, mrIgnore}, {mbAll, mrAll},
                          {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll}, {mbHelp, mrHelp}, {mbClose, mrClose}};

// The first of the preferred buttons that the buttons offer, else the lowest button offered.
template <size_t N>
TModalResult FirstOffered(TMsgDlgButtons buttons, const TPair (&preferred)[N]) {
  for (const TPair& p : preferred)
    if (buttons & p.button) return p.result;
  for (const TPair& p : kAll)
    if (buttons & p.button) return p.result;
  // Reached only when buttons holds none of the known bits, such as 0.
  return mrOk;
}

}  // namespace

// Yes and No give mrNo, so a question nobody sees is not agreed to. Abort, Retry and Ignore give
// mrIgnore.
TModalResult DefaultMessageAnswer(TMsgDlgButtons buttons) {
  static constexpr TPair kPreferred[] = {
      {mbOK, mrOk}, {mbCancel, mrCancel}, {mbNo, mrNo}, {mbClose, mrClose}, {mbIgnore, mrIgnore}};
  return FirstOffered(buttons, kPreferred);
}

// Abort, Retry and Ignore give mrAbort here, as Abort stands before Ignore. Yes alone is not in
// the list and gives mrYes through the fallback.
TModalResult EscapeMessageAnswer(TMsgDlgButtons buttons) {
  static constexpr TPair kPreferred[] = {
      {mbCancel, mrCancel}, {mbNo, mrNo}, {mbClose, mrClose}, {mbAbort, mrAbort}, {mbNoToAll, mrNoToAll},
      {mbOK, mrOk},         {mbIgnore, mrIgnore}};
  return FirstOffered(buttons, kPreferred);
}

// Abort, Retry and Ignore give mrRetry; No and Cancel match nothing here and give mrNo, the lower
// bit.
TModalResult EnterMessageAnswer(TMsgDlgButtons buttons) {
  static constexpr TPair kPreferred[] = {{mbOK, mrOk}, {mbYes, mrYes}, {mbRetry, mrRetry}};
  return FirstOffered(buttons, kPreferred);
}

namespace {

// Nobody is there: messages go to standard error, choices are cancelled.
class TNobodyInterface final : public TUserInterface {
 public:
  TModalResult MessageDlg(const std::string& text, TMsgDlgType, TMsgDlgButtons buttons, int32_t) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    return DefaultMessageAnswer(buttons);
  }
  // Like the choices below, returns false and leaves the caller's value untouched.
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
  // With nobody to press cancel, work that polls this runs on to its end.
  bool ProgressCancelled() override { return false; }
  void EndProgress() override {}
};

TNobodyInterface& Nobody() {
  static TNobodyInterface nobody;
  return nobody;
}

// Not owned and not guarded by a lock: the object must stay alive for as long as it is set.
TUserInterface* current = nullptr;

}  // namespace

TUserInterface& UI() { return current ? *current : Nobody(); }

TUserInterface* SetUserInterface(TUserInterface* ui) {
  // Null when the built-in interface was in force; passing that null back later restores it, which
  // lets scopes nest.
  TUserInterface* previous = current;
  current = ui;
  return previous;
}

}  // namespace wexa
