// The property dialog of a drawn object chosen by its kind, as the network window's dialog step
// opens it: nodes, the branch kinds (a cable by its first node's voltage), house connections,
// texts, frames and legends here, the other element and switchgear kinds through the dialogs
// their editors register. Connections and three-winding transformers have no dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/model/kardonobject.h"
#include "platform/ui.h"

class QWidget;

namespace wexa {

using TObjectDialoog =
    std::function<TModalResult(QWidget* ouder, TNetwerk&, TKardonObject&, TKardonObjectPresentatie*, bool editable)>;

// The dialogs of element kinds and of secondary kinds, by kind code, that their editors set.
std::map<uint8_t, TObjectDialoog>& ElementDialogen();
std::map<uint8_t, TObjectDialoog>& SecundairDialogen();

// Whether the map mode can be opened (the node and house-connection dialogs then offer the
// panorama viewer); unset, it cannot.
std::function<bool()>& KaartModusBeschikbaar();

// The dialog of the object's kind, shown modally; mrOk when the user confirmed and the object
// took the edits. A kind without a dialog answers Cancel.
TModalResult BewerkObject(QWidget* ouder, TNetwerk& netwerk, TKardonObject& object,
                          TKardonObjectPresentatie* presentatie, bool editable);

}  // namespace wexa
