#include "gui/print/afdrukbestand.h"

#include <QtPrintSupport/QPrinter>

#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Thrown out of the write when print printed nothing: the file stays as it was, unsaid.
struct TNotPrinted {};

// Whether the file holds a whole PDF: the toolkit writes its end mark last, so a job that broke
// off (a full disk, a device that failed) lacks it.
bool WholePdf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < 8) return false;
  char tail[64] = {};
  const off_t from = st.st_size > off_t(sizeof tail) ? st.st_size - off_t(sizeof tail) : 0;
  const ssize_t n = ::pread(fd, tail, sizeof tail, from);
  return n > 0 && std::string_view(tail, static_cast<std::size_t>(n)).find("%%EOF") != std::string_view::npos;
}

}  // namespace

std::string PdfFileFailure(const std::string& fileName, const std::string& reason) {
  return Vertaal("Fout bij het schrijven van bestand:") + " " + fileName + (reason.empty() ? "" : ": " + reason);
}

bool PrintOnChosenPrinter(QPrinter& printer, const std::function<bool(QPrinter&)>& print, std::string& reason) {
  reason.clear();
  const QString own = printer.outputFileName();
  if (own.isEmpty()) return print(printer);
  const std::string fileName = own.toStdString();
  // Its own name again whatever happens: a window keeps its printer, and its dialog the choice.
  struct TOwnName {
    QPrinter& Printer;
    const QString& Name;
    ~TOwnName() { Printer.setOutputFileName(Name); }
  } ownName{printer, own};
  try {
    ReplaceFileThrough(PathFromUtf8(fileName), [&](const TTemporaryFile& temporary) {
      // The name of the temporary's descriptor: the toolkit opens what it holds, wherever.
      printer.setOutputFileName(QString::fromStdString(PathToUtf8(temporary.Name)));
      if (!print(printer)) throw TNotPrinted{};
      if (!WholePdf(temporary.Fd)) throw EWexaError(Vertaal("Het apparaat kan niet beschreven worden."));
    });
  } catch (const TNotPrinted&) {
    return false;
  } catch (const std::exception& e) {
    reason = PdfFileFailure(fileName, WriteFailureCause(e));
    return false;
  }
  return true;
}

bool PrintOnChosenPrinter(QPrinter& printer, const std::function<bool(QPrinter&)>& print) {
  std::string reason;
  const bool printed = PrintOnChosenPrinter(printer, print, reason);
  if (!reason.empty()) UI().MessageDlg(reason, TMsgDlgType::mtError, mbCancel);
  return printed;
}

}  // namespace wexa
