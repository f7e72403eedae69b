/*
 * Looks for the first live variant item, matched by address, that goes against the object's own
 * Variant flag; without one, that flag alone decides.
 */
#include "core/editing/variantstatus.h"

#include "core/model/gedeeld.h"
#include "core/model/kardonobject.h"
#include "core/model/netwerk.h"

namespace wexa {

int32_t GetVariantStatus(const TKardonObject& object, const TNetwerk& network) {
  for (const TVariant* variant : network.VariantLijst) {
    if (variant == nullptr || variant->Deleted) continue;
    for (const TVariantItem* item : variant->Items) {
      if (item == nullptr || item->KardonObject != &object) continue;
      // An item that agrees with the flag ends nothing, so later variants are still searched.
      if (object.Variant && item->Aanwezig) return 2;
      if (!object.Variant && !item->Aanwezig) return -1;
    }
  }
  return object.Variant ? 1 : 0;
}

}  // namespace wexa
