// The progress of a long calculation run (short circuit, touch-voltage safety, voltage
// stiffness) as its engines report it: a step text, a bar that is set, stepped or moved, the
// text of the item being worked on, and the cancel request, all through the progress service
// of the user-interface port. An engine given no progress object (one chosen object) reports
// nothing and cannot be cancelled.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

class TRunProgress {
 public:
  // The step text, the bar at Position of Max; the item text is cleared.
  void SetProgress(const std::string& Text, int32_t Position, int32_t Max);
  // One step further (the item text is cleared).
  void StepIt();
  void StepTo(int32_t Position);
  // The item being worked on, in the second line.
  void StartIt(const std::string& Text);
  // Whether the user asked to stop; polling also keeps the window responsive.
  bool Cancelled();

  int32_t Position() const { return position_; }
  int32_t Max() const { return max_; }

 private:
  int32_t position_ = 0;
  int32_t max_ = 0;
  bool cancelled_ = false;
};

// Cancelled() on an engine's progress, false without one.
inline bool RunCancelled(TRunProgress* Progress) { return Progress != nullptr && Progress->Cancelled(); }

}  // namespace wexa
