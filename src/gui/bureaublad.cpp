#include "gui/bureaublad.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <memory>

#include "gui/qtekst.h"

namespace wexa {

namespace {

// How long after its start a failure of xdg-open still means that nothing could show the file:
// xdg-open ends at once when it finds no program, but may wait as long as a browser it started
// runs, whose own end says nothing about the file.
constexpr qint64 kMisluktBinnenMs = 10000;

}  // namespace

void OpenOpBureaublad(const std::string& bestand, std::function<void()> mislukt) {
  const QString programma = QStandardPaths::findExecutable("xdg-open");
  if (programma.isEmpty()) {
    // Without xdg-open Qt tries the browsers it knows itself.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QS(bestand))) && mislukt) mislukt();
    return;
  }
  // Owned by the application, so that one still running at the end goes with it.
  auto* proces = new QProcess(QCoreApplication::instance());
  proces->setProcessChannelMode(QProcess::ForwardedChannels);
  auto klok = std::make_shared<QElapsedTimer>();
  klok->start();
  auto gemeld = std::make_shared<bool>(false);
  const auto meld = [mislukt, gemeld] {
    if (*gemeld) return;
    *gemeld = true;
    if (mislukt) mislukt();
  };
  QObject::connect(proces, &QProcess::errorOccurred, proces, [proces, meld](QProcess::ProcessError fout) {
    if (fout != QProcess::FailedToStart) return;
    meld();
    proces->deleteLater();
  });
  QObject::connect(proces, &QProcess::finished, proces,
                   [proces, meld, klok](int code, QProcess::ExitStatus status) {
                     if ((status != QProcess::NormalExit || code != 0) && klok->elapsed() < kMisluktBinnenMs) meld();
                     proces->deleteLater();
                   });
  proces->start(programma, {QS(bestand)});
}

}  // namespace wexa
