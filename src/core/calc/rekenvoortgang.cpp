#include "core/calc/rekenvoortgang.h"

#include "platform/ui.h"

namespace wexa {

void TRunProgress::SetProgress(const std::string& Text, int32_t Position, int32_t Max) {
  position_ = Position;
  max_ = Max;
  UI().SetProgressMax(Max);
  UI().StepProgress(Position, Text);
  UI().SetProgressDetail({});
}

void TRunProgress::StepIt() {
  UI().SetProgressDetail({});
  UI().StepProgress(++position_, {});
}

void TRunProgress::StepTo(int32_t Position) {
  position_ = Position;
  UI().StepProgress(Position, {});
}

void TRunProgress::StartIt(const std::string& Text) { UI().SetProgressDetail(Text); }

// Once asked, a run stays cancelled: a later poll must not let it go on.
bool TRunProgress::Cancelled() {
  if (!cancelled_) cancelled_ = UI().ProgressCancelled();
  return cancelled_;
}

}  // namespace wexa
