// The logic of the macro input dialog: a running macro asks the user for one value (a text, a
// number with its unit, a Boolean, a switch state, a power direction or an object of the
// network). This module decides what the dialog shows, checks the number and forms the answer;
// the Qt dialog only binds widgets to it, and the macro interpreter asks through
// TMacroInputAsker so that it can be run with a scripted answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/numericedit.h"

namespace wexa {

struct TNetwerk;
struct TKardonObject;

// The kind of input, in ordinal order.
enum TInputSoort : uint8_t { miText, miValue, miBoolean, miSwitch, miSupply, miObject };

// One question of a macro: the prompt (for miValue "label;unit"), the kind, and the current
// value in the field that belongs to the kind.
struct TMacroInputRequest {
  std::string Kenmerk;
  TInputSoort InputSoort{miText};
  bool Bool{};
  double Real{};
  std::string Txt;
  TKardonObject* Object{};          // reference
  const TNetwerk* Netwerk{};        // reference; its active objects are offered for miObject
};

// The answer: the field of the kind holds what the user chose, the others keep the values of
// the request.
struct TMacroInputAnswer {
  bool Bool{};
  double Real{};
  std::string Txt;
  TKardonObject* Object{};  // reference; nullptr when no object was chosen
};

// How the macro interpreter asks; true when the user confirmed with OK, and answer is then
// filled. The GUI shows the dialog; tests answer from a script.
class TMacroInputAsker {
 public:
  virtual ~TMacroInputAsker() = default;
  virtual bool AskMacroInput(const TMacroInputRequest& request, TMacroInputAnswer& answer) = 0;
};

// An entry of the object list: the object's description (kind word, name and ends) and the
// object.
struct TMacroInputObjectEntry {
  std::string Text;
  TKardonObject* Object{};  // reference
};

// What the dialog shows for one question, and what the user has chosen so far.
struct TMacroInputState {
  TInputSoort InputSoort{miText};
  std::string Kenmerk;  // the whole prompt
  std::string Label;    // the prompt, for miValue without its unit
  std::string Unit;     // for miValue the part after the first ";"; empty hides the unit
  std::string Text;     // the edit of miText
  double Value{};       // the number of miValue
  int32_t Choice{};     // 0 the first, 1 the second entry of the choice list
  std::vector<TMacroInputObjectEntry> Objects;
  int32_t ObjectIndex{-1};  // the chosen entry of Objects; -1 none

  bool ShowsEdit() const { return InputSoort == miText; }
  bool ShowsValue() const { return InputSoort == miValue; }
  bool ShowsUnit() const { return InputSoort == miValue && !Unit.empty(); }
  bool ShowsChoice() const { return InputSoort == miBoolean || InputSoort == miSwitch || InputSoort == miSupply; }
  bool ShowsObjects() const { return InputSoort == miObject; }
  // The edit is shown and the prompt names a file ("bestand", in any case).
  bool ShowsBrowse() const;
};

// The two entries of the choice list of a kind, translated: "onwaar"/"waar", "open"/"gesloten",
// "opnemen"/"leveren"; empty texts for the other kinds.
std::array<std::string, 2> MacroInputChoiceTexts(TInputSoort kind);
// The active nodes of the network, each followed by its active elements, then the active
// branches, three-winding transformers and secondary objects, in list order.
std::vector<TMacroInputObjectEntry> CollectMacroInputObjects(const TNetwerk* network);
// The dialog's state for a question: the unit split off the prompt, the choice from Bool, the
// entry of Object selected (none when it is not offered).
TMacroInputState SetupMacroInput(const TMacroInputRequest& request);

// The limits of the number (those of a real edit control), named by the label in messages.
TDoubleEditState MacroInputValueEditState(const TMacroInputState& state);
// Checks the text of the number; true with value set when it is valid and within the limits,
// else false with the message the edit control reports.
bool CheckMacroInputValue(const TMacroInputState& state, std::string_view text, bool changedByUser, double& value,
                          std::string& message);
// Writes the state's answer for its kind into the matching field of answer.
void GetMacroInputOut(const TMacroInputState& state, TMacroInputAnswer& answer);

}  // namespace wexa
