/*
 * Decides which objects and presentations go into a saved file, including deleted ones that merely
 * lack a place. A deleted object that hangs on others is kept only if those are written too: a
 * branch needs both its nodes, an element its node, a secondary object its carrier.
 * IsObjectWritten picks the rule by kind and serves the carrier test as well.
 */
#include "core/fileformat/bewaardeobjecten.h"

#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace bewaardeobjecten_detail {

// Deleted only for want of a place: not forced, and every presentation (when it has any)
// unplaced rather than deleted by the user.
bool OnlyUnplaced(const TKardonObject& object) {
  if (object.ForceDeleted) return false;
  // One placed presentation is enough for false. With no presentations at all the answer is true,
  // unless deletion was forced.
  for (const TKardonObjectPresentatie* p : object.Presentaties)
    if (p != nullptr && !p->Unplaced) return false;
  return true;
}

}  // namespace bewaardeobjecten_detail

using bewaardeobjecten_detail::OnlyUnplaced;

// Nodes depend on no other object, so the checks for branches and elements end here. Null counts
// as not written.
bool IsNodeWritten(const TKnooppunt* node) {
  return node != nullptr && (!IsNodeDeleted(node) || OnlyUnplaced(*node));
}

bool IsBranchWritten(const TTak* branch) {
  if (branch == nullptr) return false;
  // A branch that is not deleted is written without looking at its nodes. For an unplaced one, a
  // missing end node gives false through IsNodeWritten.
  if (!IsBranchDeleted(branch)) return true;
  return OnlyUnplaced(*branch) && IsNodeWritten(branch->FirstKnoop) && IsNodeWritten(branch->SecKnoop);
}

bool IsElementWritten(const TElement* element) {
  if (element == nullptr) return false;
  return !IsElementDeleted(element) || (OnlyUnplaced(*element) && IsNodeWritten(element->Knooppunt));
}

bool IsSecondaryWritten(const TSecundair* secondary) {
  if (secondary == nullptr) return false;
  if (!IsSecondaryDeleted(secondary)) return true;
  if (!OnlyUnplaced(*secondary)) return false;
  const TKardonObject* carrier = secondary->KardonObject;
  // A carrier that is itself a secondary object is judged by its own state alone, so that no
  // chain of carriers can run in circles.
  if (GetObjectKindCode(carrier) == okSecundair)
    return !IsSecondaryDeleted(static_cast<const TSecundair*>(carrier)) || OnlyUnplaced(*carrier);
  // Other carriers follow their full rule, so an unplaced secondary object on an unplaced branch
  // also needs both nodes of that branch.
  return IsObjectWritten(carrier);
}

bool IsTextWritten(const TTekst* text) { return text != nullptr && (!IsTextDeleted(text) || OnlyUnplaced(*text)); }
bool IsFrameWritten(const TKader* frame) {
  return frame != nullptr && (!IsFrameDeleted(frame) || OnlyUnplaced(*frame));
}
bool IsLegendWritten(const TLegenda* legend) {
  return legend != nullptr && (!IsLegendDeleted(legend) || OnlyUnplaced(*legend));
}

// The casts rely on the kind code matching the object's real type; a kind not listed is not
// written.
bool IsObjectWritten(const TKardonObject* object) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: return IsNodeWritten(static_cast<const TKnooppunt*>(object));
    case okTak: return IsBranchWritten(static_cast<const TTak*>(object));
    case okElement: return IsElementWritten(static_cast<const TElement*>(object));
    case okSecundair: return IsSecondaryWritten(static_cast<const TSecundair*>(object));
    case okTekst: return IsTextWritten(static_cast<const TTekst*>(object));
    case okKader: return IsFrameWritten(static_cast<const TKader*>(object));
    case okLegenda: return IsLegendWritten(static_cast<const TLegenda*>(object));
    default: return false;
  }
}

// The caller works out the deletion by the rule of the object's kind; being unplaced overrides it.
bool IsPresentationWritten(const TKardonObjectPresentatie& presentation, bool deletedByKindRule) {
  return !deletedByKindRule || presentation.Unplaced;
}

// Zero stands for no sheet. An unplaced presentation on existing sheet 3 gives 3, but 0 when
// placedBySheetAlone is set or the sheet is deleted. A placed one keeps its number even on a
// deleted sheet.
int32_t WrittenSheetNumber(const TKardonObjectPresentatie& presentation, bool placedBySheetAlone) {
  const TSheet* sheet = presentation.Sheet;
  if (sheet == nullptr || (presentation.Unplaced && (placedBySheetAlone || sheet->Deleted))) return 0;
  return sheet->Nr;
}

}  // namespace wexa
