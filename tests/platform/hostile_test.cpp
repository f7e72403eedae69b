// The damaged-file fixtures of the platform readers: each ends in its message, within the
// reader's own bounds, and leaves the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/workbook.h"
#include "testpaths.h"

namespace wexa {
namespace hostile_test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Fixture {
  const char* file;
  std::vector<std::string> message;  // parts of the message besides the file name
};

TEST(HostileWorkbooks, EveryDamagedWorkbookEndsInItsMessage) {
  const std::vector<Fixture> fixtures = {
      // Broke the old xls library: a read below a stack buffer, a write past a heap block, a leak.
      {"workbook-1.xls", {"beschadigd xls-bestand", "werkmap zonder einde van de algemene gegevens"}},
      {"workbook-2.xls", {"beschadigd xls-bestand", "gedeelde tekst 3"}},
      {"workbook-3.xls", {"blad \"CABLE\"", "beschadigd xls-bestand", "blad zonder einde"}},
      // Claims 65,536 x 256 cells: refused before anything is laid out.
      {"workbook-4.xls", {"de werkmap heeft te veel cellen"}},
      // 1,000 sheets naming one worksheet part of 60 MB.
      {"workbook-5.xlsx", {"blad \"S1\"", "bladgegevens worden door meer bladen genoemd", "xl/worksheets/sheet1.xml"}},
      // 12.6 million empty shared texts: counted against the cell limit before they are parsed.
      {"workbook-6.xlsx", {"de werkmap heeft te veel cellen"}},
  };
  // Every file that a fuzzer of the workbook reader found joins the table here.
  const fs::path dir = fs::path(testpaths::FixturesDir()) / "hostile";
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.file);
    const fs::path file = dir / f.file;
    const std::string before = Bytes(file);
    ASSERT_FALSE(before.empty());
    try {
      TWorkbook::Open(file);
      ADD_FAILURE() << "no error";
    } catch (const EWexaError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("Werkmap " + file.string(), 0), 0u) << message;
      for (const std::string& part : f.message) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    EXPECT_EQ(Bytes(file), before);
  }
}

}  // namespace
}  // namespace hostile_test
}  // namespace wexa
