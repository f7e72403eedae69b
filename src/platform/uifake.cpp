/*
 * Plays a person from a script, so that code asking through the interface can run unattended. The
 * Answer methods queue replies; each ask is first recorded in Asked and then takes the front reply
 * through Take, if that is of its kind. Replies must therefore be queued in the order in which the
 * asks will come. Busy and progress calls take nothing from the queue: they only update counters
 * and texts that can be read afterwards.
 */
#include "platform/uifake.h"

#include <stdexcept>

namespace wexa {

namespace {

// Words for the errors that Take throws.
const char* AskKindName(TScriptedUserInterface::TAskKind kind) {
  switch (kind) {
    case TScriptedUserInterface::TAskKind::Message: return "message";
    case TScriptedUserInterface::TAskKind::Input: return "input";
    case TScriptedUserInterface::TAskKind::Pick: return "pick";
    case TScriptedUserInterface::TAskKind::OpenFile: return "open file";
    case TScriptedUserInterface::TAskKind::SaveFile: return "save file";
    case TScriptedUserInterface::TAskKind::Folder: return "folder";
  }
  return "?";
}

}  // namespace

void TScriptedUserInterface::AnswerMessage(TModalResult result) {
  // The fields are kind, result, ok, picked indices and texts; each Answer method fills those its
  // ask reads and leaves the others neutral.
  script_.push_back({TAskKind::Message, result, true, {}, {}});
}
void TScriptedUserInterface::AnswerInput(bool ok, const std::string& value) {
  script_.push_back({TAskKind::Input, mrNone, ok, {}, {value}});
}
void TScriptedUserInterface::AnswerPick(bool ok, const std::vector<int32_t>& picked) {
  script_.push_back({TAskKind::Pick, mrNone, ok, picked, {}});
}
void TScriptedUserInterface::AnswerOpenFile(bool ok, const std::vector<std::string>& paths) {
  script_.push_back({TAskKind::OpenFile, mrNone, ok, {}, paths});
}
void TScriptedUserInterface::AnswerSaveFile(bool ok, const std::string& path) {
  // Leaves the picked indices empty, which ChooseSaveFileFilter reads as keeping the proposed
  // filter.
  script_.push_back({TAskKind::SaveFile, mrNone, ok, {}, {path}});
}
void TScriptedUserInterface::AnswerFolder(bool ok, const std::string& folder) {
  script_.push_back({TAskKind::Folder, mrNone, ok, {}, {folder}});
}

// Looks at the front only. A reply of another kind is not skipped but stays for a later ask. On
// false the answer is untouched, and callers fall back to the default message answer or a cancel.
bool TScriptedUserInterface::Take(TAskKind kind, TAnswer& answer) {
  if (!script_.empty() && script_.front().Kind == kind) {
    answer = std::move(script_.front());
    script_.pop_front();
    return true;
  }
  if (Strict) {
    std::string text = std::string("unexpected ") + AskKindName(kind) + " ask";
    // Callers record the ask before they call Take, so the last entry is the one that failed. A
    // full text reads: unexpected pick ask: "Choose" (next answer is for a message).
    if (!Asked.empty()) text += ": \"" + Asked.back().Text + "\"";
    if (!script_.empty()) text += std::string(" (next answer is for a ") + AskKindName(script_.front().Kind) + ")";
    throw std::logic_error(text);
  }
  return false;
}

TModalResult TScriptedUserInterface::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                                int32_t) {
  TAsked a;
  a.Kind = TAskKind::Message;
  a.Text = text;
  a.Type = type;
  a.Buttons = buttons;
  Asked.push_back(std::move(a));
  TAnswer answer;
  return Take(TAskKind::Message, answer) ? answer.Result : DefaultMessageAnswer(buttons);
}

bool TScriptedUserInterface::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  TAsked a;
  a.Kind = TAskKind::Input;
  a.Text = prompt;
  a.Caption = caption;
  // Records the value offered at the start, before an answer replaces it.
  a.Items = {value};
  Asked.push_back(std::move(a));
  TAnswer answer;
  if (!Take(TAskKind::Input, answer) || !answer.Ok) return false;
  value = answer.Texts.at(0);
  return true;
}

bool TScriptedUserInterface::PickFromList(const std::string& caption, const std::vector<std::string>& items,
                                          bool multiple, std::vector<int32_t>& picked) {
  TAsked a;
  a.Kind = TAskKind::Pick;
  a.Text = caption;
  a.Items = items;
  Asked.push_back(std::move(a));
  TAnswer answer;
  if (!Take(TAskKind::Pick, answer) || !answer.Ok) return false;
  // A script that picks what the list cannot give is an error even when Strict is off. With 3
  // items the valid indices are 0 to 2; picked is not changed until the checks pass.
  for (int32_t i : answer.Picked)
    if (i < 0 || size_t(i) >= items.size()) throw std::logic_error("scripted pick outside the list");
  if (!multiple && answer.Picked.size() > 1) throw std::logic_error("scripted pick of several from a single pick");
  picked = answer.Picked;
  return true;
}

// Shared by the open and save choices. False means either a scripted cancel or no fitting reply.
bool TScriptedUserInterface::AskFile(TAskKind kind, const TFileChoice& choice, TAnswer& answer) {
  TAsked a;
  a.Kind = kind;
  a.Text = choice.Title;
  a.Choice = choice;
  Asked.push_back(std::move(a));
  return Take(kind, answer) && answer.Ok;
}

bool TScriptedUserInterface::ChooseOpenFile(const TFileChoice& choice, std::vector<std::string>& paths) {
  TAnswer answer;
  if (!AskFile(TAskKind::OpenFile, choice, answer)) return false;
  paths = answer.Texts;
  return true;
}

bool TScriptedUserInterface::ChooseSaveFile(const TFileChoice& choice, std::string& path) {
  // Goes through the filter version so that Refuse is honoured here too; the index is dropped. The
  // base class forwards the other way round, so both are overridden here, or they would call each
  // other without end.
  int32_t filterIndex = 0;
  return ChooseSaveFileFilter(choice, path, filterIndex);
}

void TScriptedUserInterface::AnswerSaveFileFilter(bool ok, const std::string& path, int32_t filterIndex) {
  // Carries the 1-based filter index in the list that otherwise holds picks.
  script_.push_back({TAskKind::SaveFile, mrNone, ok, {filterIndex}, {path}});
}

bool TScriptedUserInterface::ChooseSaveFileFilter(const TFileChoice& choice, std::string& path,
                                                  int32_t& filterIndex) {
  // As the dialog does: a name the caller refuses is said, and the dialog asks again.
  for (;;) {
    TAnswer answer;
    // Each round records a new ask and uses up a reply. After a refusal with no save reply left,
    // this ends the loop with false, or Take throws under Strict.
    if (!AskFile(TAskKind::SaveFile, choice, answer)) return false;
    const std::string refusal = choice.Refuse ? choice.Refuse(answer.Texts.at(0)) : std::string();
    if (refusal.empty()) {
      path = answer.Texts.at(0);
      // A reply from AnswerSaveFile gives the proposed FilterIndex, one from AnswerSaveFileFilter
      // its own number.
      filterIndex = answer.Picked.empty() ? choice.FilterIndex : answer.Picked.front();
      return true;
    }
    // The refusal is an ask as well and takes a message reply when one is in front. Under Strict,
    // a name refused once therefore needs three replies in this order: save file, message, save
    // file.
    MessageDlg(refusal, TMsgDlgType::mtError, mbOK);
  }
}

bool TScriptedUserInterface::ChooseFolder(const std::string& title, std::string& folder) {
  TAsked a;
  a.Kind = TAskKind::Folder;
  a.Text = title;
  Asked.push_back(std::move(a));
  TAnswer answer;
  if (!Take(TAskKind::Folder, answer) || !answer.Ok) return false;
  folder = answer.Texts.at(0);
  return true;
}

void TScriptedUserInterface::BeginBusy() {
  ++BusyDepth;
  // Keeps the deepest nesting seen, which remains readable after BusyDepth is back at 0.
  if (BusyDepth > MaxBusyDepth) MaxBusyDepth = BusyDepth;
}

void TScriptedUserInterface::EndBusy() {
  // Ends run in destructors, so an unbalanced one is counted rather than thrown.
  if (BusyDepth <= 0) {
    ++UnbalancedEnds;
    return;
  }
  --BusyDepth;
}

void TScriptedUserInterface::BeginProgress(const std::string& text, int32_t max, bool) {
  // Only the outermost begin sets the maximum and resets the position; a nested one adds just its
  // text.
  if (ProgressDepth++ == 0) {
    ProgressMax = max;
    ProgressPosition = 0;
  }
  ProgressTexts.push_back(text);
}

void TScriptedUserInterface::StepProgress(int32_t position, const std::string& text) {
  ProgressPosition = position;
  // An empty text means that only the position moves, so it leaves no entry.
  if (!text.empty()) ProgressTexts.push_back(text);
}

bool TScriptedUserInterface::ProgressCancelled() {
  ++ProgressPolls;
  // With cancelAfter_ 3, polls 1 and 2 give false and the third and later ones true; 0 never
  // cancels. The count is not reset by BeginProgress, so it runs on over successive pieces of
  // work.
  return cancelAfter_ > 0 && ProgressPolls >= cancelAfter_;
}

void TScriptedUserInterface::EndProgress() {
  // Counted as in EndBusy, so the depth never drops below 0. The maximum, position and texts stay
  // for inspection.
  if (ProgressDepth <= 0) {
    ++UnbalancedEnds;
    return;
  }
  --ProgressDepth;
}

}  // namespace wexa
