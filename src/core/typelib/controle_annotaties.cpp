/*
 * Judges whether a text, frame or legend can be accepted, and builds the message that says why
 * not. Each check first turns away a null object, then starts the message text, and only then
 * tests the contents. Texts and frames are only reported on, while a legend goes through a check
 * chain that can also repair its values.
 */
#include "core/typelib/controle_annotaties.h"

#include <algorithm>

#include "core/model/annotaties.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_keten.h"
#include "platform/vertaal.h"

namespace wexa {

namespace controle_annotaties {

constexpr uint8_t DescriptionFlags = 9;  // kind word and number

}  // namespace controle_annotaties

bool CheckText(TTekst* text, std::string& messages, bool bare) {
  if (text == nullptr) {
    SetNotAssignedText(messages, GetTextWord());
    return false;
  }
  controle_keten::StartMessages(messages, bare, text, controle_annotaties::DescriptionFlags);
  const auto& lines = text->Tekst.Lines();
  // This also holds for a text without lines, so that is refused just as one with only blank
  // lines. The number is then not tested.
  if (std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return IsBlankText(line); })) {
    AppendRefusal(messages, "Tekst leeg;");
    return false;
  }
  return CheckIntegerRange(text->Nr, 1, 9999, Vertaal("Nr"), messages);
}

bool CheckFrame(TKader* frame, std::string& messages, bool bare) {
  if (frame == nullptr) {
    SetNotAssignedText(messages, GetFrameWord());
    return false;
  }
  controle_keten::StartMessages(messages, bare, frame, controle_annotaties::DescriptionFlags);
  return CheckIntegerRange(frame->Nr, 1, 9999, Vertaal("Nr"), messages);
}

bool CheckLegend(TLegenda* legend, std::string& messages, bool repair, bool bare) {
  if (legend == nullptr) {
    SetNotAssignedText(messages, GetLegendWord());
    return false;
  }
  controle_keten::StartMessages(messages, bare, legend, controle_annotaties::DescriptionFlags);
  // The chain needs a log to write to; this one is dropped on return, so even a corrected number
  // leaves no record.
  std::string noLog;  // legends keep no note
  controle_keten::TCheckChain c(messages, repair, noLog);
  c.IntRange(controle_keten::Tr("Nr"), legend->Nr, 1, 9999);
  c.SmallIntSilent(controle_keten::Tr("Aantal rijen"), legend->Rijen, 1, 9);
  c.SmallIntSilent(controle_keten::Tr("Aantal kolommen"), legend->Kolommen, 1, 9);
  return c.Ok;
}

}  // namespace wexa
