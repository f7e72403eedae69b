// The walk of an editor over many objects in one undo session (the edit grid's OK, the
// collective dialogs' OK): a progress window with Cancel once the walk is long, and on Cancel
// every object changed so far back as it was, the selection too, with the session left empty
// for the caller to drop.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/editing/undo.h"

namespace wexa {

class TBewerkWandeling {
 public:
  // aantal: the objects the walk visits; the progress window shows from MinAantal on.
  TBewerkWandeling(TNetwerk& network, TUndoList& undo, int32_t aantal, const std::string& tekst);
  ~TBewerkWandeling();
  TBewerkWandeling(const TBewerkWandeling&) = delete;
  TBewerkWandeling& operator=(const TBewerkWandeling&) = delete;

  // After each object. False once the user cancelled: everything recorded in undo session 0
  // is then restored, the selection is as before the walk, and session 0 holds nothing.
  bool Stap();
  bool Afgebroken() const { return afgebroken_; }

  static constexpr int32_t MinAantal = 200;

 private:
  void Herstel();

  TNetwerk& network_;
  TUndoList& undo_;
  int32_t aantal_ = 0;
  int32_t positie_ = 0;
  bool voortgang_ = false;
  bool afgebroken_ = false;
  std::vector<std::pair<TKardonObject*, bool>> selectie_;
};

}  // namespace wexa
