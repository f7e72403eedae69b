// The parts every element check shares: the frame, the common rows, the star-point earthing
// test and the rows of an inverter's efficiency curve. Used by the element check modules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/typelib/controle_keten.h"
#include "platform/array.h"

namespace wexa {
struct TElement;
struct TKnooppunt;
struct TRendementType;
struct TPaneel;
}  // namespace wexa

namespace wexa::controle_keten {

// Frame steps 1 and 2: false, with the not-assigned text, for no element; otherwise the
// message text is started (description with flags 31).
bool StartElementCheck(const TElement* element, uint8_t elementKind, std::string& messages, bool bare);
// Frame step 3: no node.
void RefuseElementWithoutNode(TCheckChain& chain, const TElement& element);
// Rows 1 to 3 of every element: "SubNr" 1..999, "Naam" and "Veld" without apostrophes.
void CheckElementCommonRows(TCheckChain& chain, TElement& element);
// Earthing through a separate node (N = 2) needs that node at the element's voltage: in
// repair mode a node of another voltage makes N 0; otherwise the voltages must be equal.
void CheckStarPointEarthing(TCheckChain& chain, const TElement& element, int32_t& earthing,
                            const TKnooppunt* earthingNode);
// The five (input, output) points of an efficiency curve, captions prefix + "Input[k]" and
// prefix + "Output[k]" (untranslated), inputs 0..1.1 and outputs 0..100. A missing curve
// has nothing to test.
void CheckEfficiencyCurve(TCheckChain& chain, TRendementType* curve, std::string_view prefix);

// The three panel groups: prefix + "Pnom[k]" from 0, prefix + "Oriëntatie[k]" -360..360,
// prefix + "Helling[k]" 0..90 (translated); and their total power.
void CheckPanelGroups(TCheckChain& chain, Array<TPaneel, 1, 3>& panels, std::string_view prefix);
double PanelGroupsPower(const Array<TPaneel, 1, 3>& panels);

}  // namespace wexa::controle_keten
