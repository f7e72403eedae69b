/*
 * Runs the network loading in a window whose hourglass is the reverse of its cancel button:
 * BeginProgress switches both at each stage, and the destructor takes away a cursor still set.
 */
#include "gui/calc/fnetbelasting.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QPushButton>

#include "core/calc/netbelasting.h"

namespace wexa {

TNetbelastingRunForm::TNetbelastingRunForm(QWidget* parent) : TCalcRunForm(NetbelastingRunWindow(), parent) {
  setMinimumWidth(0);
  resize(321, 106);
}

TNetbelastingRunForm::~TNetbelastingRunForm() { SetHourglass(false); }

void TNetbelastingRunForm::SetHourglass(bool on) {
  // Override cursors stack in Qt, so two uncancellable stages in a row must push only one.
  if (on == hourglass_) return;
  hourglass_ = on;
  if (on) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void TNetbelastingRunForm::BeginProgress(const std::string& text, int32_t max, bool cancellable) {
  CancelButton->setVisible(cancellable);
  // Escape or closing while the button was hidden does not count for a later stage.
  if (!stageCancellable_) CancelRequested = false;
  // Updated after the test above, which needs the previous stage's value.
  stageCancellable_ = cancellable;
  SetHourglass(!cancellable);
  TCalcRunForm::BeginProgress(text, max, cancellable);
}

void InstallNetbelastingRunWindow() {
  SetNetbelastingRunWindowHost([](const TRunWindowLook&, const TRunWindowBody& body) {
    TNetbelastingRunForm form;
    return form.Run(body);
  });
}

}  // namespace wexa
