// The workbooks of a macro run: book 0 is a new workbook of the run itself, books 1 to 9
// are workbook files opened with OPEN and written back with CLOSE or SAVEAS.
#pragma once

#include <array>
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
};

}  // namespace wexa
