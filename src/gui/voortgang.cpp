/*
 * Runs a small dialog whose stop request is a flag: the button and a window close both set it, and
 * the next Setup clears it. Setup fills the window but does not show it, and has to run before the
 * window becomes active, or it would remember the dialog itself. The window remembered there is
 * what changeEvent compares with when the focus moves.
 */
#include "gui/voortgang.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/vertaal.h"

namespace wexa {

namespace {

QString VoortgangText(const char* dutch) { return QString::fromStdString(Vertaal(dutch)); }

}  // namespace

TProgressForm::TProgressForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(VoortgangText("Voortgang"));
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setTextVisible(false);
  CancelButton = new QPushButton(VoortgangText("Annuleren"), this);
  CancelButton->setVisible(false);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  layout->addWidget(CancelButton, 0, Qt::AlignHCenter);
  connect(CancelButton, &QPushButton::clicked, this, &TProgressForm::CancelButtonClick);
  resize(360, sizeHint().height());
  // Needs the size set just above: with 1920 pixels available from 0, centre 959 less 179 puts the
  // 360 wide window at 780.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TProgressForm::Setup(const std::string& text, int max, bool cancelVisible) {
  // Null when no window of the program is active; changeEvent then leaves the focus alone.
  KardonWindowHandle = QApplication::activeWindow();
  Label1->setText(QString::fromStdString(text));
  ProgressBar1->setRange(0, max);
  ProgressBar1->setValue(0);
  CancelButton->setVisible(cancelVisible);
  CancelButton->setEnabled(true);
  Cancelen = false;
}

void TProgressForm::CancelButtonClick() { Cancelen = true; }

void TProgressForm::closeEvent(QCloseEvent* event) {
  Cancelen = true;
  hide();
  event->ignore();
}

void TProgressForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible()) return;
  if (KardonWindowHandle != nullptr && QApplication::activeWindow() == KardonWindowHandle) {
    // Back in front of the window that started the work, once the activation has settled.
    QTimer::singleShot(0, this, [this] {
      // The window may have been hidden between the event and this deferred call.
      if (isVisible()) {
        raise();
        activateWindow();
      }
    });
  }
}

}  // namespace wexa
