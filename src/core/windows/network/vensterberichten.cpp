/*
 * Connects the message-list service to the user-interface port and picks how a list of lines is
 * shown. The dialog function translates kind and buttons on the way in and the answer on the way
 * back; ToonWaarschuwingen passes it to ShowMessagesInDialogs, unless the list is long and the
 * host has a text window.
 */
#include "core/windows/network/vensterberichten.h"

#include "core/windows/network/netwerkvenster.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

TMessageDialog UiMeldingDialoog() {
  return [](const std::string& text, TDialogKind kind, TDialogButtons buttons, int32_t help) -> int32_t {
    TMsgDlgType type = TMsgDlgType::mtInformation;
    switch (kind) {
      case TDialogKind::Warning: type = TMsgDlgType::mtWarning; break;
      case TDialogKind::Error: type = TMsgDlgType::mtError; break;
      case TDialogKind::Information: type = TMsgDlgType::mtInformation; break;
      case TDialogKind::Confirmation: type = TMsgDlgType::mtConfirmation; break;
    }
    TMsgDlgButtons b = 0;
    if (buttons & dbOk) b |= mbOK;
    if (buttons & dbCancel) b |= mbCancel;
    if (buttons & dbYes) b |= mbYes;
    if (buttons & dbNo) b |= mbNo;
    if (buttons & dbAbort) b |= mbAbort;
    if (buttons & dbRetry) b |= mbRetry;
    if (buttons & dbIgnore) b |= mbIgnore;
    if (buttons & dbAll) b |= mbAll;
    switch (UI().MessageDlg(text, type, b, help)) {
      case mrOk: return dbOk;
      case mrYes: return dbYes;
      case mrNo: return dbNo;
      case mrAbort: return dbAbort;
      case mrRetry: return dbRetry;
      case mrIgnore: return dbIgnore;
      case mrAll: return dbAll;
      // mrCancel and every result without a case of its own count as Cancel.
      default: return dbCancel;
    }
  };
}

void TNetwerkVenster::ToonWaarschuwingen(const TStringList& lines, TMsgDlgType type, const std::string& caption) {
  if (lines.Count() == 0) return;
  // Without the ToonTekst hook a long list falls through to the dialogs too, which do not get the
  // caption.
  if (lines.Count() >= 31 && Omgeving.ToonTekst) {
    Omgeving.ToonTekst(Vertaal(caption), lines);
    return;
  }
  const TDialogKind kind = type == TMsgDlgType::mtError     ? TDialogKind::Error
                           : type == TMsgDlgType::mtWarning ? TDialogKind::Warning
                                                            : TDialogKind::Information;
  // Error lists are shown with a Cancel button, all others with OK.
  ShowMessagesInDialogs(UiMeldingDialoog(), lines, kind, type == TMsgDlgType::mtError ? dbCancel : dbOk);
}

}  // namespace wexa
