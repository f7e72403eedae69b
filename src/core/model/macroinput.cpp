/*
 * Turns a macro's question into dialog state, and the finished state back into an answer.
 * SetupMacroInput comes first and gathers the network's objects only for miObject.
 * CheckMacroInputValue hands a valid number to its caller and leaves the state alone, so the
 * caller must store it in Value before GetMacroInputOut reads the state. Nothing is kept between
 * calls, but the object pointers in state and answer are borrowed, so the network's objects must
 * outlive them.
 */
#include "core/model/macroinput.h"

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace macroinput_detail {

// Predicate code 2: neither deleted nor taken out by the variant.
constexpr int32_t ActiveCode = 2;

void AddEntry(std::vector<TMacroInputObjectEntry>& list, TKardonObject* object) {
  list.push_back({DescribeObject(object, 5), object});
}

}  // namespace macroinput_detail

bool TMacroInputState::ShowsBrowse() const {
  // The translated word may stand anywhere in the prompt: where the translation is "bestand"
  // itself, "Kies Bestandsnaam" matches.
  return ShowsEdit() && Utf8UpperCase(Kenmerk).find(Utf8UpperCase(Vertaal("bestand"))) != std::string::npos;
}

// The position in the pair is the value of Choice: index 1 is the text for true, so swapping two
// texts would invert the answer.
std::array<std::string, 2> MacroInputChoiceTexts(TInputSoort kind) {
  switch (kind) {
    case miBoolean:
      return {Vertaal("onwaar"), Vertaal("waar")};
    case miSwitch:
      return {Vertaal("open"), Vertaal("gesloten")};
    case miSupply:
      return {Vertaal("opnemen"), Vertaal("leveren")};
    default:
      return {};
  }
}

std::vector<TMacroInputObjectEntry> CollectMacroInputObjects(const TNetwerk* network) {
  using macroinput_detail::ActiveCode;
  using macroinput_detail::AddEntry;
  std::vector<TMacroInputObjectEntry> list;
  if (network == nullptr) return list;
  for (TKnooppunt* node : network->KnoopLijst) {
    if (node == nullptr || !TestNodePredicateNoSheet(node, ActiveCode)) continue;
    AddEntry(list, node);
    // Elements are reached only through a node that passed the test, so an active element of an
    // inactive node is not offered.
    for (TElement* e : node->ElementLijst)
      if (e != nullptr && TestElementPredicateNoSheet(e, ActiveCode)) AddEntry(list, e);
  }
  for (TTak* b : network->TakLijst)
    if (b != nullptr && TestBranchPredicateNoSheet(b, ActiveCode)) AddEntry(list, b);
  for (TDwTrafo* d : network->DwTrafoLijst)
    if (d != nullptr && TestThreeWindingTransformerPredicateNoSheet(d, ActiveCode)) AddEntry(list, d);
  for (TSecundair* s : network->SecundairLijst)
    if (s != nullptr && TestSecondaryPredicateNoSheet(s, ActiveCode)) AddEntry(list, s);
  return list;
}

TMacroInputState SetupMacroInput(const TMacroInputRequest& request) {
  TMacroInputState state;
  state.InputSoort = request.InputSoort;
  state.Kenmerk = request.Kenmerk;
  state.Label = request.Kenmerk;
  if (request.InputSoort == miValue) {
    // Only the first semicolon splits: "P;kW;max" gives label "P" and unit "kW;max".
    const std::size_t semicolon = request.Kenmerk.find(';');
    if (semicolon != std::string::npos) {
      state.Label = request.Kenmerk.substr(0, semicolon);
      state.Unit = request.Kenmerk.substr(semicolon + 1);
    }
  }
  state.Text = request.Txt;
  state.Value = request.Real;
  state.Choice = request.Bool ? 1 : 0;
  if (request.InputSoort == miObject) {
    state.Objects = CollectMacroInputObjects(request.Netwerk);
    for (std::size_t i = 0; i < state.Objects.size(); ++i) {
      // Without a match ObjectIndex stays -1, which GetMacroInputOut turns into nullptr.
      if (request.Object != nullptr && state.Objects[i].Object == request.Object) {
        state.ObjectIndex = static_cast<int32_t>(i);
        break;
      }
    }
  }
  return state;
}

TDoubleEditState MacroInputValueEditState(const TMacroInputState& state) {
  TDoubleEditState edit;  // the default limits of a real edit
  edit.Value = state.Value;
  edit.SpeakingName = state.Label;
  return edit;
}

bool CheckMacroInputValue(const TMacroInputState& state, std::string_view text, bool changedByUser, double& value,
                          std::string& message) {
  const TDoubleEditState edit = MacroInputValueEditState(state);
  double v = 0;
  const TEditStatus status = EvaluateDoubleEditText(edit, text, changedByUser, v);
  // The only path that writes value; after a refused text the caller still has its earlier number.
  if (status == TEditStatus::Unchanged || status == TEditStatus::Changed) {
    value = v;
    message.clear();
    return true;
  }
  message = DoubleEditErrorText(Vertaal(edit.SpeakingName), status, edit);
  return false;
}

// Touches one field only, so the caller must copy the request's values into answer beforehand for
// the others to keep them.
void GetMacroInputOut(const TMacroInputState& state, TMacroInputAnswer& answer) {
  switch (state.InputSoort) {
    case miText:
      answer.Txt = state.Text;
      break;
    case miValue:
      answer.Real = state.Value;
      break;
    case miBoolean:
    case miSwitch:
    case miSupply:
      answer.Bool = state.Choice == 1;
      break;
    case miObject:
      // The index is compared as a signed number, so that -1 fails the test instead of becoming a
      // huge unsigned position.
      answer.Object = state.ObjectIndex >= 0 && state.ObjectIndex < static_cast<int32_t>(state.Objects.size())
                          ? state.Objects[static_cast<std::size_t>(state.ObjectIndex)].Object
                          : nullptr;
      break;
  }
}

}  // namespace wexa
