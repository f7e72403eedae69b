#include "core/windows/editors/bewerkwandeling.h"

#include "core/model/netwerk.h"
#include "core/model/alleobjecten.h"
#include "platform/ui.h"

namespace wexa {

TBewerkWandeling::TBewerkWandeling(TNetwerk& network, TUndoList& undo, int32_t aantal, const std::string& tekst)
    : network_(network), undo_(undo), aantal_(aantal), voortgang_(aantal >= MinAantal) {
  // The selection is part of what a cancelled walk gives back; the walk changes it per object.
  VoorElkObject(network_, [this](TKardonObject* o) { selectie_.emplace_back(o, o->Selected); });
  if (voortgang_) UI().BeginProgress(tekst, aantal_, true);
}

TBewerkWandeling::~TBewerkWandeling() {
  if (voortgang_) UI().EndProgress();
}

bool TBewerkWandeling::Stap() {
  if (afgebroken_) return false;
  ++positie_;
  if (!voortgang_ || (positie_ % 50 != 0 && positie_ != aantal_)) return true;
  UI().StepProgress(positie_, {});
  if (!UI().ProgressCancelled()) return true;
  afgebroken_ = true;
  Herstel();
  return false;
}

void TBewerkWandeling::Herstel() {
  if (undo_.empty()) return;
  // The session is undone on its own, its mirror thrown away, and an empty session of the
  // same kind takes its place, so that the caller's cancel drops that one as usual.
  TUndoList eigen;
  eigen.push_back(std::move(undo_.front()));
  undo_.erase(undo_.begin());
  const std::string caption = eigen.front()->LaatsteActie;
  const TUndoAction actie = eigen.front()->UndoAction;
  TUndoList spiegel;
  UndoLastSession(eigen, 0, network_, nullptr, 0, spiegel);
  ClearUndoList(spiegel);
  ClearUndoList(eigen);
  BeginUndoSession(undo_, actie, caption, network_, nullptr, nullptr);
  for (const auto& [o, geselecteerd] : selectie_) o->Selected = geselecteerd;
}

}  // namespace wexa
