// The type viewer on a type workbook of any bytes: the library read from it (or the reasons
// it could not be), every page filled and sorted by each of its columns, the types checked,
// and the lists exported to a workbook in the layout of a type file. The export read as a
// type file gives the same pages again, so a value that the export moves or loses is a
// finding: all but what the export leaves out by design (the preference flag, the
// efficiency types and the fuse aliases) and the kinds a type file does not hold.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/typelib/typebestanden.h"
#include "core/typelib/typewerkmap.h"
#include "core/typelib/typeviewer.h"
#include "fuzzsupport.h"
#include "platform/errors.h"
#include "platform/stringlist.h"

namespace {

using TPages = std::vector<std::vector<wexa::TTypeRij>>;

TPages Pages(const wexa::TTypeLijsten& lists, const wexa::TTypeBronnen& sources) {
  TPages pages;
  for (int page = 0; page < wexa::TypePaginaCount; ++page)
    pages.push_back(wexa::FillTypePage(page, lists[static_cast<std::size_t>(page)], sources));
  return pages;
}

bool Compared(int page) {
  using namespace wexa;
  for (const int p : {tpDwTrafo, tpRail, tpSynMot, tpWindturbine, tpDistantie, tpSpanningMeetTrafo, tpStroomMeetTrafo,
                      tpRendement, tpAliasSmeltveiligheid})
    if (page == p) return false;
  return true;
}

bool SameTexts(const TPages& a, const TPages& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t p = 0; p < a.size(); ++p) {
    if (!Compared(static_cast<int>(p))) continue;
    if (a[p].size() != b[p].size()) return false;
    const auto& columns = wexa::TypePaginaIndelingen()[p].Kolommen;
    for (std::size_t r = 0; r < a[p].size(); ++r)
      for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].Kop != "Voorkeur" && columns[c].Kop != "Bron" && a[p][r].Teksten.at(c) != b[p][r].Teksten.at(c))
          return false;
  }
  return true;
}

// The library read for one input is let go at its end, as a new reading would.
struct TEmptyLibraryAfter {
  ~TEmptyLibraryAfter() {
    wexa::TTypeLibrary none;
    wexa::SwapWithTypeLibraryInForce(none);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wexa::fuzzsupport::InitializeProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::filesystem::path& dir = fuzzsupport::ScratchFolder("typeviewer");
  const auto file = dir / "Types.xlsx", exported = dir / "export.xlsx";
  fuzzsupport::WriteInput(file, data, size);
  const TEmptyLibraryAfter release;
  TStringList messages;
  try {
    LeesTypeBestanden(file.string(), "", messages);
  } catch (const EWexaError&) {
    return 0;
  }
  TTypeLijsten lists;
  CollectLibraryTypes(lists);
  const TTypeBronnen sources;
  const TPages read = Pages(lists, sources);
  for (int page = 0; page < TypePaginaCount; ++page) {
    std::vector<TTypeRij> rows = read[static_cast<std::size_t>(page)];
    const auto columns = static_cast<int32_t>(TypePaginaIndelingen()[static_cast<std::size_t>(page)].Kolommen.size());
    for (int32_t state = 1; state <= 2 * columns; ++state) SortTypeRows(page, state, rows, sources);
  }
  TStringList faults;
  CheckTypeLists(lists, faults);
  std::error_code ec;
  std::filesystem::remove(exported, ec);
  try {
    if (!ExportTypeLists(lists, exported.string())) return 0;
  } catch (const EWexaError&) {
    return 0;  // a value the workbook cannot hold is refused with a message
  }
  TStringList again;
  LeesTypeBestanden(exported.string(), "", again);
  TTypeLijsten reread;
  CollectLibraryTypes(reread);
  if (!SameTexts(read, Pages(reread, sources))) __builtin_trap();
  return 0;
}
