// Writing the bundled component type library workbook: one worksheet per data
// file, in the layout that the program's type reader expects.
#pragma once

#include <filesystem>
#include <vector>

#include "typegen/typedata.h"

namespace wexa::typegen {

// Writes the sheets as an xlsx workbook. The column names (row 1) and a unit
// row are text, column A is always text, and the data cells are typed by
// ClassifyDataCell. The workbook is written to a temporary file beside
// `target` and renamed over it only when it is complete, so a failure leaves
// an existing target as it was. Throws TypeDataError on failure.
void WriteTypeWorkbook(const std::vector<TypeSheet>& sheets, const std::filesystem::path& target);

}  // namespace wexa::typegen
