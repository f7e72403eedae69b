// Using the drawing of another open network: unplaced objects take the places their
// counterparts have there, on sheets of the same name, and selected objects move to their
// counterparts' positions. Only presentations change; no undo is recorded here.
#pragma once

namespace wexa {

struct TNetwerk;
struct TSheet;

// Kind by kind (nodes with their elements, branches, three-winding transformers, secondary
// objects, texts, frames, legends): an unplaced presentation whose counterpart is drawn on
// a sheet of its sheet's name is placed there; an object still unplaced gets a presentation
// on each of this network's sheets where its counterpart is drawn. Looks are taken over
// only onto a presentation that still has the default ones.
void PlaceUnplacedFromNetwork(TNetwerk& network, const TNetwerk& other);
// The selected objects' presentations on the sheet take position, course and text places
// from their counterparts on the other network's sheet of the same name; looks stay.
void RepositionByNetwork(TNetwerk& network, const TSheet& sheet, const TNetwerk& other);

}  // namespace wexa
