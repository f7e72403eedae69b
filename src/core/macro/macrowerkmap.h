// The workbooks of a macro run: book 0 is a new workbook of the run itself, books 1 to 9
// are workbook files opened with OPEN and written back with CLOSE or SAVEAS.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace wexa {

class TMacroWorkbooks {
 public:
  TMacroWorkbooks();
  ~TMacroWorkbooks();
  TMacroWorkbooks(const TMacroWorkbooks&) = delete;
  TMacroWorkbooks& operator=(const TMacroWorkbooks&) = delete;

  struct TBook;
  std::array<std::unique_ptr<TBook>, 10> Books;
  // What the books hold of cells and texts, in bytes (an estimate that never falls short much).
  std::uintmax_t HeldBytes() const;
};

// Whether the bytes of a workbook file hold parts the program's workbooks cannot keep
// (charts, drawings, pictures, macros, pivot tables, embedded objects) or are of the old
// binary format; such a file is never written over.
bool WorkbookFileWouldLoseContent(const std::string& bytes);

// The value of a cell formula of the small set a macro may write: numbers, + - * /,
// brackets, cell references and SUM of a range or of values. False for anything else.
// cell gives the number of a 0-based column and row (0 for an empty or text cell).
bool EvaluateMacroCellFormula(const std::string& formula, double (*cell)(void* context, int32_t col, int32_t row),
                              void* context, double& value);

}  // namespace wexa
