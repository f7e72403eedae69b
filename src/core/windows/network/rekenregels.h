// How the run of one calculation kind differs from the common run of the network window: the
// information lines of the network loading, the warnings of a failed run, the dialog type of
// a failure, and the steps the network test adds around its engine.
#pragma once

#include <functional>

#include "core/typelib/meldingen.h"

namespace wexa {

struct TRunRegels {
  // The information lines are shown after the warnings on success ("Informatie").
  bool Informatie = false;
  // A failed run still shows its warnings (the network loading discards them).
  bool WaarschuwingenNaFout = true;
  // The errors are shown after a successful run too.
  bool FoutenNaSucces = false;
  TDialogKind FoutType = TDialogKind::Error;
  // Called inside the run just before the engine, and right after it with its outcome.
  std::function<void()> Voor;
  std::function<void(bool gelukt)> Na;
};

}  // namespace wexa
