// The print dialog of every print command, and printing on the printer it chose. The toolkit's
// own printing to a file opens the typed name itself (following a link there, or waiting on a
// named pipe) before the program could judge it: the dialog leaves it out and offers a PDF file
// through the program's own save dialog, and the file is written through the program's one
// writer, as the PDF export writes it.
#pragma once

#include <functional>
#include <string>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace wexa {

// The message of a PDF that could not be written, the same for the export and for printing.
std::string PdfFileFailure(const std::string& fileName, const std::string& reason);

// Takes the toolkit's printing to a file out of a print dialog (its printer entry and its file
// name).
void LeaveOutPrintingToFile(QPrintDialog& dialog);

// Shows the print dialog for printer, set up by setUp (title, range) before it shows, without the
// toolkit's printing to a file; its button "Naar PDF-bestand..." takes the dialog's choices and
// asks the PDF file's name in the program's save dialog, and the printer then prints into that
// file. False when the dialog or the file's name was cancelled.
bool ChoosePrinter(QPrinter& printer, QWidget* parent, const std::function<void(QPrintDialog&)>& setUp = {});

// Runs print on the printer. When the printer prints into a file, that file's place is judged
// first, before anything is drawn: anything the writer refuses there (another user's link on the
// way or under the name, a named pipe, a folder) is refused with its cause. print then prints
// through a pipe that the writer empties into a temporary file beside it, which takes the file's
// name only once print says it printed and the PDF is whole, so that the file holds its old
// content or all of the new, and a disk that fails (full, over a limit) is named as the writer
// names it. The printer's file name is its own again afterwards. False when nothing was printed:
// print said so (reason stays empty; print said why itself), or the file could not be written
// (reason then holds PdfFileFailure's message).
bool PrintOnChosenPrinter(QPrinter& printer, const std::function<bool(QPrinter&)>& print, std::string& reason);
// The same; a file that could not be written is said in an error message.
bool PrintOnChosenPrinter(QPrinter& printer, const std::function<bool(QPrinter&)>& print);

}  // namespace wexa
