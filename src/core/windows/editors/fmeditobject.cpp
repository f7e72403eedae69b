/*
 * Gathers objects of all kinds into one list and edits just what they have in common, the
 * particulars and the note, reached through lookups that work on the base type.
 */
#include "core/windows/editors/fmeditobject.h"

#include "core/model/predicaten.h"
#include "platform/ui.h"

namespace wexa {

TMultipleObjectEditForm::TMultipleObjectEditForm() : TCollectiefDialoog("Objecten collectief bewerken") {
  bijzonderheid_ = BijzonderheidRij(Pagina("Bijzonderheid"));
  notitie_ = VoegVinkje("NotitieVerwijderen", Pagina("Notitie"), "Verwijderen");
}

bool TMultipleObjectEditForm::OK() {
  if (!GetallenGeldig()) return false;
  TBusyScope bezig;
  std::vector<TKardonObject*> doelen;
  CollectObjectsByPredicate(*network_, sheet_, AlleBladen ? 7 : 8, true, true, AllElementKinds, AllBranchKinds, true,
                            AllSecondaryKinds, true, true, true, doelen);
  return Wandel(doelen, {}, [this](TKardonObject& o) {
    bool veranderd = false;
    // Either lookup can return null, for an object without such a field; that part is then skipped
    // and does not count as a change.
    if (TStringList* b = ObjectBijzonderheden(o)) veranderd = Bijzonderheid(bijzonderheid_, *b);
    if (std::string* n = ObjectNotitie(o); n && Aan(notitie_)) {
      n->clear();
      veranderd = true;
    }
    return veranderd;
  });
}

}  // namespace wexa
