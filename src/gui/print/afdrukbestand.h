// Printing on the printer a print dialog chose. Where that "printer" is a file (printing to a
// PDF), the toolkit would open the file by its name and follow whatever link stands there; the
// file is written through the program's one writer instead, as the PDF export writes it.
#pragma once

#include <functional>
#include <string>

class QPrinter;

namespace wexa {

// The message of a PDF that could not be written, the same for the export and for printing.
std::string PdfFileFailure(const std::string& fileName, const std::string& reason);

// Runs print on the printer. When the printer prints into a file, that file's place is judged
// first, before anything is drawn: a link of another user there (on the way or under the name)
// is refused, as anything the writer refuses. print then prints into a temporary file beside it,
// which takes the file's name only once print says it printed and the PDF is whole, so that the
// file holds its old content or all of the new. The printer's file name is its own again
// afterwards. False when nothing was printed: print said so (reason stays empty; print said why
// itself), or the file could not be written (reason then holds PdfFileFailure's message).
bool PrintOnChosenPrinter(QPrinter& printer, const std::function<bool(QPrinter&)>& print, std::string& reason);
// The same; a file that could not be written is said in an error message.
bool PrintOnChosenPrinter(QPrinter& printer, const std::function<bool(QPrinter&)>& print);

}  // namespace wexa
