// typegen: writes the bundled component type library workbook from the data
// files. Usage: typegen <data folder> <workbook.xlsx>
#include <exception>
#include <iostream>

#include "typegen/typedata.h"
#include "typegen/typeworkbook.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: typegen <data folder> <workbook.xlsx>\n";
    return 2;
  }
  try {
    const auto sheets = wexa::typegen::ReadTypeData(argv[1]);
    wexa::typegen::WriteTypeWorkbook(sheets, argv[2]);
    for (const auto& sheet : sheets) {
      std::size_t types = sheet.rows.size() - 1 - (wexa::typegen::HasUnitRow(sheet) ? 1 : 0);
      std::cout << sheet.name << ": " << types << "\n";
    }
    std::cout << "wrote " << argv[2] << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "typegen: " << e.what() << "\n";
    return 1;
  }
}
