// The label lines that stand beside every node, element, branch, three-winding transformer and
// secondary object in edit mode: the data of the object that the switches of the view ask for.
#pragma once

namespace wexa {

struct TView;
struct TNetwerk;
struct TKnooppunt;
struct TElement;
struct TTak;
struct TDwTrafo;
struct TSecundair;
struct RDisplay;

// Clears EditUpStrings and fills it from the view's node edit switches.
void BuildNodeEditTexts(TKnooppunt& node, const TNetwerk& network, const TView& view);
// Clears EditSymStrings and EditFirstStrings and fills them; a load or transformer load hidden
// in edit mode (display.Edit.Zichtbaarheid.GeenBelastingen) adds one summary line to its node.
void BuildElementEditTexts(TElement& element, const TNetwerk& network, const TView& view, const RDisplay& display);
// Clears and fills the first, second and middle edit lists.
void BuildBranchEditTexts(TTak& branch, const TNetwerk& network, const TView& view);
// Clears and fills the three end lists and the middle list.
void BuildThreeWindingEditTexts(TDwTrafo& transformer, const TNetwerk& network, const TView& view);
// Clears and fills EditStrings.
void BuildSecondaryEditTexts(TSecundair& secondary, const TNetwerk& network, const TView& view);

}  // namespace wexa
