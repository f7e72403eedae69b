#include "core/macro/macrowerkmap.h"

#include "core/macro/macrorun_intern.h"

namespace wexa {

struct TMacroWorkbooks::TBook {};

TMacroWorkbooks::TMacroWorkbooks() = default;
TMacroWorkbooks::~TMacroWorkbooks() = default;

void TMacroRun::Workbook(int32_t code, const std::vector<std::string>& p, int32_t& error) {
  (void)code;
  (void)p;
  error = macroerr::OpstartenExcel;
}

}  // namespace wexa
