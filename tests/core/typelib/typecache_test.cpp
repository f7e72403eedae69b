/*
 * Checks that a type workbook opened by way of its cache gives the same cells, types and messages
 * as the workbook itself, and that the cache serves only while it fits that workbook.
 * OpenTypeWorkbook reports its part: Read when the cache was used, Written when the workbook was
 * read and a new cache stored, None when no cache could be stored. The tests open a file to fill
 * the cache, change the workbook or damage the cache, and then look at the report and at the
 * resistance read back. The last test hands made-up bytes directly to the cell decoder.
 */
#include "core/typelib/typecache.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/model/options.h"
#include "core/typelib/typewerkmap.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/workbook.h"
#include "testpaths.h"
#include "typelib_testhulp.h"

namespace wexa::typelib_test {
namespace {

namespace fs = std::filesystem;

// Compares the entries themselves, as each library has its own objects, and expects them in the
// same order. The assertion on the sizes returns from this function when they differ, which keeps
// the loop from indexing past the end of actual.
template <class T>
void ExpectSameEntries(const std::vector<T*>& expected, const std::vector<T*>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(*expected[i] == *actual[i]) << "entry " << i;
}

// The lists come in as pointers to members, so one argument picks the same list from both
// libraries. The fold over the comma operator compares them in the order given, and goes on with
// the next list after one that differs.
template <class... Lists>
void ExpectSameLists(const TTypeLibrary& expected, const TTypeLibrary& actual, Lists... lists) {
  (ExpectSameEntries(expected.*lists, actual.*lists), ...);
}

// Every field of every type, and what was read from which file.
void ExpectSameLibrary(const TTypeLibrary& expected, const TTypeLibrary& actual) {
  using L = TTypeLibrary;
  // Lists are compared only when named here, so a list added to TTypeLibrary has to be added to
  // this call as well.
  ExpectSameLists(expected, actual, &L::CableTypes, &L::TransformerTypes, &L::SpecialTransformerTypes,
                  &L::ChokeCoilTypes, &L::ThreeWindingTransformerTypes, &L::RailTypes, &L::SynchronousGeneratorTypes,
                  &L::SynchronousMotorTypes, &L::AsynchronousGeneratorTypes, &L::AsynchronousMotorTypes,
                  &L::EarthingTransformerTypes, &L::WindTurbineTypes, &L::LoadSwitchTypes, &L::FuseTypes,
                  &L::CircuitBreakerTypes, &L::VoltageTransformerTypes, &L::CurrentTransformerTypes,
                  &L::CurrentProtectionTypes, &L::VoltageProtectionTypes, &L::DistanceProtectionTypes, &L::LoadTypes,
                  &L::PublicLightingTypes, &L::ProfileTypes, &L::HarmonicsTypes, &L::HarmonicsNormTypes,
                  &L::EfficiencyTypes, &L::LineConductorTypes, &L::CableTypeAliases, &L::TransformerTypeAliases,
                  &L::ChokeCoilTypeAliases, &L::RailTypeAliases, &L::FuseTypeAliases);
  // Only the number of items can be compared: the items refer to objects of their own library and
  // so differ between the two.
  EXPECT_EQ(expected.Loaded.Items1.size(), actual.Loaded.Items1.size());
  EXPECT_EQ(expected.Loaded.KabeltypeValutaProbleem, actual.Loaded.KabeltypeValutaProbleem);
}

class TypeCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    ProgramOptions->Valuta = "EUR";
    // The folder has to exist before a workbook is opened, because no cache is stored in a missing
    // one. A later test points cache_ to such a folder on purpose.
    cache_ = (folder_.Path() / "settings").string();
    fs::create_directories(cache_);
  }
  void TearDown() override { FreeProgramOptions(); }

  // Drops the workbook itself and returns only the part the cache played.
  TTypeCacheUse Open(const std::string& file) {
    TTypeCacheUse use = TTypeCacheUse::None;
    OpenTypeWorkbook(file, cache_, &use);
    return use;
  }
  // A workbook of one cable type with the resistance given.
  std::string WriteCables(double r, const std::string& name = "Types.xlsx") {
    const fs::path file = folder_.Path() / name;
    // The row of units under the header is not taken for a type, so one entry is expected. The
    // resistances 0.125 and 0.375 are exact in binary, which lets the tests compare them without a
    // tolerance.
    WriteWorkbook(file, {{"CABLE", {{"NAME", "UNOM", "R"}, {"", "kV", "Ohm/km"}, {"VMvKas 4x150", 0.4, r}}}});
    return file.string();
  }
  // Reads by way of the cache folder too, so after Open it shows what the cache just written
  // yields. The new library on each call keeps types of an earlier reading out of the count. The
  // -1 is a resistance that no test expects and avoids touching an empty list.
  double CableResistance(const std::string& file) {
    TTypeLibrary library;
    EXPECT_TRUE(LeesTypeWerkmap(file, library, library.Loaded.Items1, &messages_, cache_));
    EXPECT_EQ(library.CableTypes.size(), 1u);
    return library.CableTypes.empty() ? -1 : library.CableTypes[0]->R;
  }

  TempFolder folder_;
  std::string cache_;
  TStringList messages_;
};

void ExpectSameCells(const TWorkbook& expected, const TWorkbook& actual) {
  ASSERT_EQ(expected.SheetCount(), actual.SheetCount());
  for (int32_t s = 0; s < expected.SheetCount(); ++s) {
    const TWorksheet& a = expected.Sheet(s);
    const TWorksheet& b = actual.Sheet(s);
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.LastRow(), b.LastRow());
    EXPECT_EQ(a.LastCol(), b.LastCol());
    int cells = 0;
    a.ForEachCell([&](int32_t col, int32_t row, const TCellValue& v) {
      const TCellValue w = b.Cell(col, row);
      EXPECT_EQ(v.Kind, w.Kind) << a.Name() << " " << col << "," << row;
      // Comparing bit patterns is stricter than comparing numbers: it tells 0.0 from -0.0.
      EXPECT_EQ(std::bit_cast<uint64_t>(v.Number), std::bit_cast<uint64_t>(w.Number));
      EXPECT_EQ(v.Text, w.Text);
      ++cells;
    });
    // The first pass only sees cells that expected has. Counting the cells of actual brings out
    // any extra ones.
    int others = 0;
    b.ForEachCell([&](int32_t, int32_t, const TCellValue&) { ++others; });
    EXPECT_EQ(cells, others) << a.Name();
  }
}

TEST_F(TypeCacheTest, TheBundledLibraryReadsFromItsCacheAsFromTheWorkbook) {
  const std::string file = (fs::path(testpaths::SourceDir()) / "examples/Types.xlsx").string();
  TTypeLibrary fromWorkbook;
  TStringList workbookMessages;
  // Without a cache folder this reading comes from the workbook itself and serves as the
  // reference.
  ASSERT_TRUE(LeesTypeWerkmap(file, fromWorkbook, fromWorkbook.Loaded.Items1, &workbookMessages));
  ASSERT_GT(fromWorkbook.CountEntries(), 0);

  TTypeCacheUse use = TTypeCacheUse::None;
  // The settings folder is new for this test, so the first opening has to write the cache and the
  // second can read it.
  const TWorkbook opened = OpenTypeWorkbook(file, cache_, &use);
  EXPECT_EQ(use, TTypeCacheUse::Written);
  const TWorkbook cached = OpenTypeWorkbook(file, cache_, &use);
  EXPECT_EQ(use, TTypeCacheUse::Read);
  ExpectSameCells(TWorkbook::Open(file), cached);

  TTypeLibrary fromCache;
  ASSERT_TRUE(LeesTypeWerkmap(file, fromCache, fromCache.Loaded.Items1, &messages_, cache_));
  ExpectSameLibrary(fromWorkbook, fromCache);
  EXPECT_EQ(workbookMessages.Lines(), messages_.Lines());
}

// The central directory's time of the first entry: the same size, another content.
void TouchArchiveEntryTime(const std::string& file) {
  std::string bytes = ReadFileBytes(file);
  const std::size_t at = bytes.find(std::string("PK\x01\x02", 4));
  ASSERT_NE(at, std::string::npos);
  // In a ZIP central directory header, the low byte of the modification time is 12 bytes after the
  // start of the signature. Flipping its lowest bit moves that time by two seconds and leaves the
  // packed sheets as they were, so the resistance read stays 0.125.
  bytes[at + 12] = static_cast<char>(bytes[at + 12] ^ 0x01);
  WriteFileAtomically(file, bytes);
}

TEST_F(TypeCacheTest, AChangedWorkbookIsReadAnew) {
  struct Change {
    const char* what;
    // The path is passed by reference so that a change can also switch to another file, as the
    // last case does.
    std::function<void(std::string& file)> make;
    bool oldTime;  // the workbook gets its old time back after the change
    double resistance;
  };
  const std::vector<Change> changes = {
      {"a new value", [&](std::string&) { WriteCables(0.375); }, true, 0.375},
      {"the same size and time, one byte else", [&](std::string& f) { TouchArchiveEntryTime(f); }, true, 0.125},
      {"only its time",
       [&](std::string& f) { fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(5)); }, false,
       0.125},
      {"another path", [&](std::string& f) { f = WriteCables(0.125, "Andere.xlsx"); }, true, 0.125},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    std::string file = WriteCables(0.125);
    // This result is not checked, since an earlier round may have left a cache behind. The second
    // opening must be served from the cache; otherwise Written after the change would prove
    // nothing.
    Open(file);
    ASSERT_EQ(Open(file), TTypeCacheUse::Read);
    const fs::file_time_type time = fs::last_write_time(file);
    change.make(file);
    // Putting the old time back removes the easiest sign of a change, so it must be noticed by
    // other means. In the case of another path, the new file gets the time of the first one.
    if (change.oldTime) fs::last_write_time(file, time);
    EXPECT_EQ(Open(file), TTypeCacheUse::Written);
    EXPECT_EQ(CableResistance(file), change.resistance);
    EXPECT_EQ(Open(file), TTypeCacheUse::Read);
  }
}

TEST_F(TypeCacheTest, ACutOrAlteredCacheIsIgnoredAndWrittenAnew) {
  const std::string file = WriteCables(0.125);
  ASSERT_EQ(Open(file), TTypeCacheUse::Written);
  const fs::path cache = TypeCacheFile(cache_, file);
  const std::string whole = ReadFileBytes(cache);
  const std::vector<std::pair<const char*, std::function<std::string()>>> damages = {
      {"empty", [] { return std::string(); }},
      {"cut in half", [&] { return whole.substr(0, whole.size() / 2); }},
      {"its last byte cut", [&] { return whole.substr(0, whole.size() - 1); }},
      {"a byte appended", [&] { return whole + "x"; }},
      {"a byte of its key changed", [&] { std::string b = whole; b[20] ^= 0x20; return b; }},
      {"a byte of its cells changed", [&] { std::string b = whole; b[b.size() - 9] ^= 0x01; return b; }},
      {"something else", [] { return std::string(100000, '\xff'); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    WriteFileAtomically(cache, damage());
    EXPECT_EQ(Open(file), TTypeCacheUse::Written);
    // The cache written anew is the same byte for byte, so its contents depend on the workbook and
    // not on the moment of writing.
    EXPECT_EQ(ReadFileBytes(cache), whole);
    EXPECT_EQ(CableResistance(file), 0.125);
  }
  // A cache that cannot be written leaves the workbook read as ever.
  cache_ = (folder_.Path() / "not-there").string();
  // The folder is not created on demand; the workbook is still read, and the next line gets its
  // resistance.
  EXPECT_EQ(Open(file), TTypeCacheUse::None);
  EXPECT_EQ(CableResistance(file), 0.125);
  // messages_ gathered the messages of all readings above, so neither a damaged cache nor one that
  // cannot be written is reported to the user.
  EXPECT_TRUE(messages_.Lines().empty());
}

// Puts the least significant byte first: 1 becomes the bytes 1, 0, 0, 0.
std::string U32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}

// Cell forms that a hostile cache could hold, refused before anything of their size is made.
TEST(WorkbookCells, FormsThatAreNoWorkbookAreRefused) {
  // No texts, one sheet and a name of one byte, S. The next four bytes are then read as the number
  // of cells.
  const std::string sheetHead = U32(0) + U32(1) + U32(1) + "S";
  // The length must be given, because the bytes start with zeros and a plain C string would end at
  // the first one.
  const std::string nan = std::string("\x00\x00\x00\x00\x00\x00\xf8\x7f", 8);
  // The forms with a cell give a row number of four bytes, two zero bytes, a byte for the kind and
  // then the value. Kind 2 is followed by the index of a text; 7 cannot exist there, as the head
  // announces no texts. Kind 1 is followed by the eight bytes of a number.
  const std::vector<std::pair<const char*, std::string>> forms = {
      {"nothing", ""},
      {"four thousand million texts", U32(0xFFFFFFFF)},
      {"a text longer than the bytes", U32(1) + U32(0x7FFFFFFF) + "abc"},
      {"four thousand million sheets", U32(0) + U32(0xFFFFFFFF)},
      {"four thousand million cells", sheetHead + U32(0xFFFFFFFF)},
      {"a cell of no kind", sheetHead + U32(1) + U32(0) + std::string("\x00\x00\x09", 3) + U32(0)},
      {"a text that does not exist", sheetHead + U32(1) + U32(0) + std::string("\x00\x00\x02", 3) + U32(7)},
      {"a row beyond the sheet", sheetHead + U32(1) + U32(0xFFFFFFF0) + std::string("\x00\x00\x01", 3) + U32(0) + U32(0)},
      {"no number", sheetHead + U32(1) + U32(0) + std::string("\x00\x00\x01", 3) + nan},
      {"bytes after the end", U32(0) + U32(0) + "x"},
  };
  for (const auto& [what, bytes] : forms) {
    SCOPED_TRACE(what);
    // The type of the exception matters: a std::bad_alloc from trying to make room for a huge
    // count would fail the test.
    EXPECT_THROW(WorkbookFromCellBytes("cache", bytes), EWexaError);
  }
}

}  // namespace
}  // namespace wexa::typelib_test
