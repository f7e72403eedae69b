// The run window of the network loading over time: one stage text, a bar and a cancel button
// that shows only in the stages that may be cancelled (while it is hidden the run works under
// the hourglass). It is the calculation run window with that one difference, so it starts the
// run from the same single-shot timer, is the progress service while the run goes, and closing
// it or pressing Escape only asks the run to stop.
#pragma once

#include "gui/calc/rekenvenster.h"

namespace wexa {

class TNetbelastingRunForm : public TCalcRunForm {
  Q_OBJECT

 public:
  explicit TNetbelastingRunForm(QWidget* parent = nullptr);
  ~TNetbelastingRunForm() override;

  // A new stage: its text, an empty bar of the given maximum and the cancel button shown or
  // hidden.
  void BeginProgress(const std::string& text, int32_t max, bool cancellable) override;

 private:
  void SetHourglass(bool on);
  bool hourglass_ = false;
  bool stageCancellable_ = false;
};

// Makes this window the host of the network-loading runs (the interactive program calls it once
// at start-up, next to the other run windows).
void InstallNetbelastingRunWindow();

}  // namespace wexa
