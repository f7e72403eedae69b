#include "gui/print/afdrukbestand.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <string_view>
#include <thread>

#include "core/windows/network/opennetwerken.h"
#include "gui/qtekst.h"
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
// off lacks it.
bool WholePdf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < 8) return false;
  char tail[64] = {};
  const off_t from = st.st_size > off_t(sizeof tail) ? st.st_size - off_t(sizeof tail) : 0;
  const ssize_t n = ::pread(fd, tail, sizeof tail, from);
  return n > 0 && std::string_view(tail, static_cast<std::size_t>(n)).find("%%EOF") != std::string_view::npos;
}

// The pages on their way from the toolkit to the file: the toolkit writes into a pipe by its
// name, and a thread of the writer's empties it into the file. The toolkit's own writes cannot
// fail on the disk, where it would say nothing of why; the writer's do, with their cause, and the
// pipe is emptied to its end all the same, so that the toolkit never waits on it.
class TPagesThroughPipe {
 public:
  TPagesThroughPipe(int file, std::string name) : name_(std::move(name)) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw EWexaError(Vertaal("Het apparaat kan niet beschreven worden."));
    read_ = ends[0];
    write_ = ends[1];
    thread_ = std::thread([this, file] { Empty(file); });
  }
  ~TPagesThroughPipe() { Close(); }
  TPagesThroughPipe(const TPagesThroughPipe&) = delete;
  TPagesThroughPipe& operator=(const TPagesThroughPipe&) = delete;

  // The name that opens the pipe's writing end.
  std::string Name() const { return "/proc/self/fd/" + std::to_string(write_); }
  // Once the toolkit has closed what it opened: the pipe to its end, then the writer's failure,
  // if it had one.
  void Finish() {
    Close();
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  void Empty(int file) {
    char block[1 << 16];
    for (;;) {
      const ssize_t n = ::read(read_, block, sizeof block);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (failure_) continue;
      try {
        WriteAllBytes(file, std::string_view(block, static_cast<std::size_t>(n)), name_);
      } catch (...) {
        failure_ = std::current_exception();
      }
    }
  }
  void Close() {
    if (write_ >= 0) ::close(write_);
    write_ = -1;
    if (thread_.joinable()) thread_.join();
    if (read_ >= 0) ::close(read_);
    read_ = -1;
  }

  std::string name_;
  int read_ = -1, write_ = -1;
  std::thread thread_;
  std::exception_ptr failure_;
};

}  // namespace

std::string PdfFileFailure(const std::string& fileName, const std::string& reason) {
  return Vertaal("Fout bij het schrijven van bestand:") + " " + fileName + (reason.empty() ? "" : ": " + reason);
}

void LeaveOutPrintingToFile(QPrintDialog& dialog) {
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
}

bool ChoosePrinter(QPrinter& printer, QWidget* parent, const std::function<void(QPrintDialog&)>& setUp) {
  // A PDF file chosen before is proposed again; the dialog itself knows of no file.
  const std::string earlier = printer.outputFileName().toStdString();
  printer.setOutputFileName(QString());
  printer.setOutputFormat(QPrinter::NativeFormat);
  QPrintDialog dialog(&printer, parent);
  LeaveOutPrintingToFile(dialog);
  if (setUp) setUp(dialog);
  bool pdf = false;
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    QPushButton* toPdf = buttons->addButton(QT("Naar PDF-bestand..."), QDialogButtonBox::ActionRole);
    toPdf->setObjectName("NaarPdfBestand");
    // Without a printer a PDF is all there is to print to: Enter chooses it.
    const bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    toPdf->setAutoDefault(noPrinter);
    if (noPrinter) toPdf->setDefault(true);
    QObject::connect(toPdf, &QPushButton::clicked, &dialog, [&] {
      // The dialog's choices (the pages, the copies) go to the printer as for a printer; a choice
      // the dialog refuses keeps it open, and then nothing is chosen yet.
      pdf = true;
      dialog.accept();
      if (dialog.isVisible()) pdf = false;
    });
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!pdf) return true;
  TFileChoice choice;
  choice.Title = Vertaal("Naar PDF-bestand afdrukken");
  choice.Filter = Vertaal("PDF-bestanden (*.pdf)") + "|*.pdf";
  choice.DefaultExt = "pdf";
  choice.Refuse = OpenNetworkFileRefusal;
  choice.FileName = earlier.empty() ? printer.docName().toStdString() : earlier;
  if (!choice.FileName.empty() && !choice.FileName.ends_with(".pdf")) choice.FileName += ".pdf";
  std::string file;
  if (!UI().ChooseSaveFile(choice, file) || file.empty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  return true;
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
      TPagesThroughPipe pages(temporary.Fd, fileName);
      printer.setOutputFileName(QString::fromStdString(pages.Name()));
      const bool printed = print(printer);
      pages.Finish();
      if (!printed) throw TNotPrinted{};
      if (!WholePdf(temporary.Fd)) throw EWexaError(Vertaal("Het apparaat kan niet beschreven worden."));
    }, RefuseOpenNetworkFile);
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
