/*
 * Opens a type workbook, hands each sheet with a known name to the reader of its kind, and gathers
 * the entries in a TTypeLibrary that can then be exchanged with the library in force. The sheet
 * readers take their values through the cell readers below, which turn bad cells into message
 * lines and defaults instead of exceptions. With a cache folder, the workbook's bytes are hashed
 * first and its parsed cells come from a cache file if that file begins with exactly the expected
 * key. If not, the workbook is parsed and the cache is written again.
 */
#include "core/typelib/typewerkmap.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/typelib/typeblad.h"
#include "core/typelib/typecache.h"
#include "platform/checked.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/version.h"
#include "platform/workbook.h"

namespace wexa {

namespace typewerkmap_detail {

// Calls visit(list of the set, list in force) for each of the 32 lists.
template <class Library, class Visit>
void VisitListPairs(Library& l, Visit visit) {
  // The destructor, CountEntries and SwapWithTypeLibraryInForce reach the lists through this
  // function alone. A new list without a line here would leak its entries, be left out of the
  // count and stay behind in a swap. Library is a template parameter so that a const set can be
  // visited too.
  visit(l.CableTypes, wexa::CableTypes);
  visit(l.TransformerTypes, wexa::TransformerTypes);
  visit(l.SpecialTransformerTypes, wexa::SpecialTransformerTypes);
  visit(l.ChokeCoilTypes, wexa::ChokeCoilTypes);
  visit(l.ThreeWindingTransformerTypes, wexa::ThreeWindingTransformerTypes);
  visit(l.RailTypes, wexa::RailTypes);
  visit(l.SynchronousGeneratorTypes, wexa::SynchronousGeneratorTypes);
  visit(l.SynchronousMotorTypes, wexa::SynchronousMotorTypes);
  visit(l.AsynchronousGeneratorTypes, wexa::AsynchronousGeneratorTypes);
  visit(l.AsynchronousMotorTypes, wexa::AsynchronousMotorTypes);
  visit(l.EarthingTransformerTypes, wexa::EarthingTransformerTypes);
  visit(l.WindTurbineTypes, wexa::WindTurbineTypes);
  visit(l.LoadSwitchTypes, wexa::LoadSwitchTypes);
  visit(l.FuseTypes, wexa::FuseTypes);
  visit(l.CircuitBreakerTypes, wexa::CircuitBreakerTypes);
  visit(l.VoltageTransformerTypes, wexa::VoltageTransformerTypes);
  visit(l.CurrentTransformerTypes, wexa::CurrentTransformerTypes);
  visit(l.CurrentProtectionTypes, wexa::CurrentProtectionTypes);
  visit(l.VoltageProtectionTypes, wexa::VoltageProtectionTypes);
  visit(l.DistanceProtectionTypes, wexa::DistanceProtectionTypes);
  visit(l.LoadTypes, wexa::LoadTypes);
  visit(l.PublicLightingTypes, wexa::PublicLightingTypes);
  visit(l.ProfileTypes, wexa::ProfileTypes);
  visit(l.HarmonicsTypes, wexa::HarmonicsTypes);
  visit(l.HarmonicsNormTypes, wexa::HarmonicsNormTypes);
  visit(l.EfficiencyTypes, wexa::EfficiencyTypes);
  visit(l.LineConductorTypes, wexa::LineConductorTypes);
  visit(l.CableTypeAliases, wexa::CableTypeAliases);
  visit(l.TransformerTypeAliases, wexa::TransformerTypeAliases);
  visit(l.ChokeCoilTypeAliases, wexa::ChokeCoilTypeAliases);
  visit(l.RailTypeAliases, wexa::RailTypeAliases);
  visit(l.FuseTypeAliases, wexa::FuseTypeAliases);
}

// "D12 van blad CABLE": the cell and its sheet as the messages name them.
std::string CellPlace(const TWorksheet& sheet, int32_t column, int32_t row) {
  // KolomLetters gets a one-based column, so column 3 and row 11 name cell D12. The row is widened
  // before the addition so that the highest 32-bit row cannot overflow.
  return KolomLetters(column + 1) + std::to_string(static_cast<int64_t>(row) + 1) + " " + Vertaal("van blad") + " " +
         sheet.Name();
}

// Only head goes through Vertaal; tail is appended as it stands, so it should hold values and
// punctuation and no words that need translating.
void AddCellMessage(TStringList* messages, std::string_view head, const TWorksheet& sheet, int32_t column, int32_t row,
                    std::string_view tail = {}) {
  if (messages == nullptr) return;
  messages->Add(Vertaal(head) + " " + CellPlace(sheet, column, row) + std::string(tail));
}

// The integer of a cell: nothing for an empty cell (no message), the value, or nothing with
// a message for a text that is no integer or a number beyond 32 bits.
std::optional<int32_t> CellInteger(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages,
                                   bool& empty) {
  // Trimming comes before the test for empty, so a cell with nothing but blanks counts as empty
  // and gives no message.
  const std::string text = Trim(sheet.CellText(column, row));
  empty = text.empty();
  if (empty) return std::nullopt;
  // The form is tested apart from the conversion so that the two failures get their own message:
  // "abc" is no integer, while 3000000000 is one that does not fit in 32 bits.
  if (!IsIntegerText(text)) {
    AddCellMessage(messages, "Geen geheel getal in cel", sheet, column, row);
    return std::nullopt;
  }
  int32_t value = 0;
  if (!TryParseIntegerText(text, value)) {
    AddCellMessage(messages, "Waarde buiten bereik in cel", sheet, column, row, ": " + text);
    return std::nullopt;
  }
  return value;
}

// The sheet names and their readers, tested in this order for every sheet.
struct TBladLezer {
  // Compared with the sheet name after AsciiUpperCase, so a name written here with a small letter
  // would never match.
  std::vector<std::string_view> Namen;
  // A std::function because the table holds both plain functions and the alias lambdas, which
  // capture a list.
  std::function<void(const TWorksheet&, TTypeSheetContext&)> Lees;
};

std::vector<TBladLezer> SheetReaders() {
  // Makes a reader for one alias list. The pointer to member is applied to the library of the
  // context when the sheet is read, so the table is not tied to one TTypeLibrary.
  const auto alias = [](std::vector<TAliasType*> TTypeLibrary::*list) {
    return [list](const TWorksheet& sheet, TTypeSheetContext& c) { ReadAliasSheet(sheet, c.Library.*list, c); };
  };
  return {
      {{"T_CABLE", "CABLE"}, ReadCableSheet},
      {{"T_TRAFO", "TRAFO"}, ReadTransformerSheet},
      {{"T_SPECIALTRAFO", "SPECIALTRAFO"}, ReadSpecialTransformerSheet},
      {{"T_COIL", "COIL"}, ReadChokeCoilSheet},
      {{"T_SG", "SG"}, ReadSynchronousGeneratorSheet},
      {{"T_ASG", "ASG"}, ReadAsynchronousGeneratorSheet},
      {{"T_ASM", "ASM"}, ReadAsynchronousMotorSheet},
      {{"T_ZIGZAG", "ZIGZAG"}, ReadEarthingTransformerSheet},
      {{"T_FUSE", "FUSE"}, ReadFuseSheet},
      {{"T_BREAKER", "BREAKER"}, ReadCircuitBreakerSheet},
      {{"SWITCH"}, ReadLoadSwitchSheet},
      {{"T_CURRENT", "CURRENT"}, ReadCurrentProtectionSheet},
      {{"T_VOLTAGE", "VOLTAGE"}, ReadVoltageProtectionSheet},
      {{"T_HARMONIC", "HARMONIC"}, ReadHarmonicsSheet},
      {{"T_PROFILE", "PROFILE"}, ReadProfileSheet},
      {{"HARMONIC NORM"}, ReadHarmonicsNormSheet},
      {{"T_LINECONDUCTOR", "LINECONDUCTOR"}, ReadLineConductorSheet},
      {{"EFFICIENCY"}, ReadEfficiencySheet},
      {{"T_LOAD", "LOAD"}, ReadLoadTypeSheet},
      {{"T_PL", "PL"}, ReadPublicLightingSheet},
      {{"CABLE ALIAS"}, alias(&TTypeLibrary::CableTypeAliases)},
      {{"TRAFO ALIAS"}, alias(&TTypeLibrary::TransformerTypeAliases)},
      {{"COIL ALIAS"}, alias(&TTypeLibrary::ChokeCoilTypeAliases)},
      {{"RAIL ALIAS"}, alias(&TTypeLibrary::RailTypeAliases)},
      {{"FUSE ALIAS"}, alias(&TTypeLibrary::FuseTypeAliases)},
  };
}

}  // namespace typewerkmap_detail

namespace twm = typewerkmap_detail;

// Items1 and Items2 point to entries that the type lists own. They are only emptied, since
// deleting through them as well would free an entry twice.
TTypeLibrary::~TTypeLibrary() {
  Loaded.Items1.clear();
  Loaded.Items2.clear();
  twm::VisitListPairs(*this, [](auto& mine, auto&) {
    for (auto* entry : mine) delete entry;
    mine.clear();
  });
}

int32_t TTypeLibrary::CountEntries() const {
  std::size_t count = 0;
  twm::VisitListPairs(*this, [&count](const auto& mine, const auto&) { count += mine.size(); });
  // Four lists are taken out again to match the count for the library in force. With 10 cable
  // types and 3 harmonics norms as the only entries, the sum is 13 and the result 10. The
  // subtraction cannot go below zero, because these sizes are part of the sum.
  count -= VoltageTransformerTypes.size() + CurrentTransformerTypes.size() + HarmonicsNormTypes.size() +
           LineConductorTypes.size();
  return NarrowCast<int32_t>(count);
}

void SwapWithTypeLibraryInForce(TTypeLibrary& library) {
  // Tested before the generation and the lists are touched, so a refused swap leaves both
  // libraries as they were.
  if (IsTypeLibraryFrozen())
    throw EWexaError(Vertaal("De typebibliotheek kan niet wijzigen terwijl een berekening loopt"));
  AdvanceTypeLibraryGeneration();
  // Swapping vectors exchanges their storage and leaves the entries where they are. Afterwards the
  // set owns the former library, whose entries live until the set is destroyed; pointers to them
  // must not be used after that.
  twm::VisitListPairs(library, [](auto& mine, auto& global) { mine.swap(global); });
  std::swap(library.Loaded, LoadedTypeFiles);
}

// ---- Cell readers ----

double ReadCellReal(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, double def) {
  const TCellValue cell = sheet.Cell(column, row);
  // A number cell's text is the shortest text that reads back to its value, so a finite number
  // in the normal range is its value already: the round trip cost most of reading the library.
  // Zero, other numbers and every other cell still go by their text.
  if ((cell.Kind == TCellKind::Number || cell.Kind == TCellKind::Date) && std::isfinite(cell.Number) &&
      std::fabs(cell.Number) >= std::numeric_limits<double>::min())
    return cell.Number;
  // A text cell is accepted too when its trimmed text parses as a number, so a figure typed as
  // text still gives its value.
  const std::string text = Trim(WorkbookCellText(cell));
  if (text.empty()) return def;
  double value = 0;
  if (TryParseFloatText(text, value)) return value;
  twm::AddCellMessage(messages, "Geen getal in cel", sheet, column, row);
  return def;
}

int32_t ReadCellInteger(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, int32_t def) {
  bool empty = false;
  // An empty cell and a bad one both end in def here; they differ only in the message that
  // CellInteger has already added for the bad one.
  return twm::CellInteger(sheet, column, row, messages, empty).value_or(def);
}

int32_t ReadCellIntegerInRange(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, int32_t def,
                               int32_t lo, int32_t hi) {
  bool empty = false;
  const std::optional<int32_t> value = twm::CellInteger(sheet, column, row, messages, empty);
  if (!value) return def;
  // Both bounds are allowed values. With lo 0 and hi 255 a cell of 300 gives def, and the message
  // ends in ": 300 (0 .. 255)". The default itself is not tested against the bounds.
  if (*value < lo || *value > hi) {
    twm::AddCellMessage(messages, "Waarde buiten bereik in cel", sheet, column, row,
                        ": " + std::to_string(*value) + " (" + std::to_string(lo) + " .. " + std::to_string(hi) + ")");
    return def;
  }
  return *value;
}

bool ReadCellBoolean(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages) {
  const std::string text = sheet.CellText(column, row);
  if (text.empty()) return false;
  bool error = false;
  const bool value = ParseBooleanWord(text, error);
  if (error) twm::AddCellMessage(messages, "Geen waarheidswaarde in cel", sheet, column, row);
  return value;
}

namespace typeblad {

// The round trip through code page 1252 reduces the name to what that code page can hold. The cut
// to width comes last, so it applies to the reduced name and not to the text of the cell.
std::string TypeNameText(std::string_view text, std::size_t width) {
  return Utf8Left(Cp1252ToUtf8(Utf8ToCp1252(text)), width);
}

void SayReducedName(TTypeSheetContext& context, std::string_view kind, std::string_view name, std::string_view read) {
  // A name that fits code page 1252 entirely needs no message, because the conversion does not
  // alter it.
  if (context.Messages == nullptr || FirstCharacterNotInCp1252(name).empty()) return;
  // The set remembers each pair of kind and name, and emplace reports whether the pair is new. The
  // same name on many rows or sheets of one context therefore gives one line, while the same name
  // under another kind gives its own.
  if (!context.ReducedNamesSaid.emplace(std::string(kind), std::string(name)).second) return;
  context.Messages->Add(Vertaal(kind) + " \"" + std::string(name) + "\" " + Vertaal("gelezen als") + " \"" +
                        std::string(read) + "\".");
}

void AddDuplicateMessage(TStringList* messages, std::string_view head, std::string_view name, const TWorksheet& sheet,
                         int32_t row) {
  if (messages == nullptr) return;
  messages->Add(Vertaal(head) + " " + std::string(name) + " (" + Vertaal("rij") + " " +
                std::to_string(static_cast<int64_t>(row) + 1) + " " + Vertaal("van blad") + " " + sheet.Name() + ") " +
                Vertaal("niet ingelezen."));
}

// The text in what is appended untranslated and must be a valid string, not null.
void AddRowFailureMessage(TStringList* messages, const TWorksheet& sheet, int32_t row, const char* what) {
  if (messages == nullptr) return;
  messages->Add(Vertaal("Rij") + " " + std::to_string(static_cast<int64_t>(row) + 1) + " " + Vertaal("van blad") + " " +
                sheet.Name() + " " + Vertaal("niet ingelezen:") + " " + what);
}

}  // namespace typeblad

// ---- The workbook ----

bool LeesTypeWerkmap(const std::string& file, TTypeLibrary& library, std::vector<TComponentType*>& items,
                     TStringList* messages, const std::string& cacheFolder) {
  if (!FileExists(PathFromUtf8(file))) {
    if (messages != nullptr) messages->Add(Vertaal("Typebestand niet gevonden:") + " " + file);
    return false;
  }
  // The optional lets the workbook outlive the try block, so that only failures in opening end in
  // false. Failures in a sheet are caught further down and leave the result true.
  std::optional<TWorkbook> opened;
  try {
    opened.emplace(OpenTypeWorkbook(file, cacheFolder));
  } catch (const std::exception& e) {
    if (messages != nullptr) messages->Add(Vertaal("Typebestand niet gelezen:") + " " + e.what());
    return false;
  }
  const TWorkbook& workbook = *opened;
  // One context serves all sheets of the workbook, so what it remembers, such as the reduced names
  // already reported, holds across sheets.
  TTypeSheetContext context{library, items, messages, ProgramOptions != nullptr ? ProgramOptions->Valuta : ""};
  const std::vector<twm::TBladLezer> readers = twm::SheetReaders();
  for (int32_t i = 0; i < workbook.SheetCount(); ++i) {
    const TWorksheet& sheet = workbook.Sheet(i);
    // Makes the match independent of case for ASCII letters: a sheet "t_cable" is read as T_CABLE.
    // A sheet whose name is in no reader's list is passed over without a message.
    const std::string name = AsciiUpperCase(sheet.Name());
    for (const twm::TBladLezer& reader : readers) {
      bool selected = false;
      // No name occurs twice in the table, so a sheet gets at most one reader. A workbook with
      // both a CABLE and a T_CABLE sheet has both read, in workbook order.
      for (std::string_view n : reader.Namen) selected = selected || n == name;
      if (!selected) continue;
      // Caught per sheet, so that a failure costs only the rest of that sheet: entries its reader
      // had already added stay, and the next sheet is still read.
      try {
        reader.Lees(sheet, context);
      } catch (const std::exception& e) {
        if (messages != nullptr)
          messages->Add(Vertaal("Blad") + " " + sheet.Name() + " " + Vertaal("niet geheel ingelezen:") + " " +
                        e.what());
      }
    }
  }
  return true;
}

// ---- The cache of the workbooks (typecache.h) ----

namespace typecache_detail {

// The first bytes of a cache file, and the number of its form: a new form gets a new number.
constexpr std::string_view Magic("WexaTypeCache\r\n\x1a", 16);
constexpr std::uint32_t Form = 1;

// No cache is read that is larger than the unpacked parts of a workbook may be.
constexpr std::uintmax_t MaxCacheBytes = static_cast<std::uintmax_t>(TWorkbook::MaxUnpackedBytes);

// The hash gives both the name of a cache file and part of its key, so changing one of these
// constants makes every existing cache go unused. They are odd, which keeps multiplication modulo
// 2^64 reversible.
constexpr std::uint64_t K1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t K2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t K3 = 0x165667B19E3779F9ULL;

// r must lie in 1..63: with 0 the right shift would be by 64, which is undefined in C++.
std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

// Copies with memcpy because p need not be aligned. Eight bytes must be readable at p, and they
// are taken in the byte order of the machine.
std::uint64_t Word(const char* p) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, sizeof w);
  return w;
}

std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) { return Rotl(lane + word * K2, 31) * K1; }

// Lowest byte first, whatever the machine: 0x0102 in 4 bytes becomes 02 01 00 00. Bits above the
// given number of bytes are dropped.
void PutUnsigned(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The reverse of PutUnsigned, which also moves the view past the bytes it took. It does not check
// the length, so the caller must make sure that count bytes are left. The cast to unsigned char
// keeps bytes from 0x80 up from being sign-extended into the higher bits.
std::uint64_t TakeUnsigned(std::string_view& bytes, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  bytes.remove_prefix(static_cast<std::size_t>(count));
  return value;
}

// Always 16 digits with leading zeros, filled from the right: 255 gives 00000000000000ff.
std::string Hex(std::uint64_t value) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digits[value & 0xF];
  return text;
}

// Different spellings of one path, such as "a/../types.xlsx" and "types.xlsx", give the same text
// and so the same cache. The normalising is lexical only and follows no symbolic links. If no
// absolute path can be made, the path is used as given.
std::string AbsolutePath(const std::string& file) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(file), ec);
  return ec ? file : PathToUtf8(absolute.lexically_normal());
}

// What a cache must begin with to be the cache of this workbook as it is now.
std::string KeyBytes(const std::string& path, std::uint64_t size, std::int64_t time, std::uint64_t hash) {
  std::string key(Magic);
  PutUnsigned(key, Form, 4);
  const std::string version = ProgramVersion();
  // Each text is preceded by its length, so the boundary between version and path is fixed;
  // without it "ab" with "c" would give the same bytes as "a" with "bc". Having the version in the
  // key makes a cache from another program version fail the comparison.
  for (const std::string* text : {&version, &path}) {
    PutUnsigned(key, text->size(), 4);
    key += *text;
  }
  PutUnsigned(key, size, 8);
  // The time may be negative; the cast keeps its bits, which is enough because the key is only
  // compared for equality.
  PutUnsigned(key, static_cast<std::uint64_t>(time), 8);
  PutUnsigned(key, hash, 8);
  return key;
}

// The key, then the length and hash of the cells' bytes, then those bytes.
std::string CacheBytes(const std::string& key, const TWorkbook& workbook) {
  const std::string cells = WorkbookCellBytes(workbook);
  std::string out = key;
  // ReadCache takes the length and hash back in this order and width, so both places must change
  // together, with a new Form.
  PutUnsigned(out, cells.size(), 8);
  PutUnsigned(out, ContentHash64(cells), 8);
  return out + cells;
}

// The workbook of the cache file when it holds the key and is whole; nothing otherwise.
std::optional<TWorkbook> ReadCache(const std::filesystem::path& cache, const std::string& key,
                                   const std::filesystem::path& workbookFile) {
  try {
    // Only a cache of the user's own, judged on what was opened and read from it: another
    // user's under its name (in a settings folder that others may write) would give the user
    // that user's types for those of the workbook.
    std::string bytes;
    if (ReadOwnFileBytes(cache, bytes, MaxCacheBytes) != TOwnFile::Read) return std::nullopt;
    std::string_view rest(bytes);
    // The 16 bytes are the two 8-byte numbers after the key. This test must come before
    // TakeUnsigned, which would otherwise read past the end of a short file.
    if (rest.size() < key.size() + 16 || rest.substr(0, key.size()) != key) return std::nullopt;
    rest.remove_prefix(key.size());
    const std::uint64_t length = TakeUnsigned(rest, 8);
    const std::uint64_t hash = TakeUnsigned(rest, 8);
    // The length shows a file that was cut off or has extra bytes, and the hash shows changed
    // cells. The cheap comparison comes first, so a wrong length costs no hashing.
    if (length != rest.size() || hash != ContentHash64(rest)) return std::nullopt;
    return WorkbookFromCellBytes(workbookFile, rest);
  } catch (const std::exception&) {
    return std::nullopt;  // unreadable or damaged: the workbook is read instead
  }
}

}  // namespace typecache_detail

namespace tc = typecache_detail;

// Takes the input in blocks of 32 bytes, then words of 8, then single bytes. For 45 bytes that is
// one block, one word up to byte 40 and five single bytes. Empty input skips all three loops and
// still gives a fixed value.
std::uint64_t ContentHash64(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  std::uint64_t h = 0;
  if (n >= 32) {
    // Four independent lanes over 32 bytes at a time keep the multiplier busy.
    std::uint64_t lane[4] = {tc::K1 + tc::K2, tc::K2, 0, 0 - tc::K1};
    for (; i + 32 <= n; i += 32)
      for (int k = 0; k < 4; ++k) lane[k] = tc::Mix(lane[k], tc::Word(p + i + 8 * static_cast<std::size_t>(k)));
    // Each lane is rotated by a different amount, so exchanging the contents of two lanes
    // generally changes the result.
    h = tc::Rotl(lane[0], 1) + tc::Rotl(lane[1], 7) + tc::Rotl(lane[2], 12) + tc::Rotl(lane[3], 18);
    for (std::uint64_t l : lane) h = (h ^ tc::Mix(0, l)) * tc::K1 + tc::K3;
  } else {
    h = tc::K3;
  }
  h += static_cast<std::uint64_t>(n);
  for (; i + 8 <= n; i += 8) h = tc::Rotl(h ^ tc::Mix(0, tc::Word(p + i)), 27) * tc::K1 + tc::K3;
  // The cast makes the result independent of whether char is signed.
  for (; i < n; ++i) h = tc::Rotl(h ^ (static_cast<unsigned char>(p[i]) * tc::K3), 11) * tc::K1;
  // These last steps spread high bits into the low ones. Each is reversible, so two different
  // values of h stay different.
  h ^= h >> 33;
  h *= tc::K2;
  h ^= h >> 29;
  h *= tc::K3;
  h ^= h >> 32;
  return h;
}

// The name depends on the path and not on the content, so a changed workbook overwrites its old
// cache instead of leaving another file behind. If two paths had the same hash, the full path in
// the key would still tell them apart.
std::filesystem::path TypeCacheFile(const std::string& cacheFolder, const std::string& file) {
  return PathFromUtf8(cacheFolder) / ("WexaTypes-" + tc::Hex(ContentHash64(tc::AbsolutePath(file))) + ".cache");
}

TWorkbook OpenTypeWorkbook(const std::string& file, const std::string& cacheFolder, TTypeCacheUse* use) {
  // Set before anything can fail, so the caller finds None also when opening throws.
  if (use != nullptr) *use = TTypeCacheUse::None;
  const std::filesystem::path path = PathFromUtf8(file);
  if (cacheFolder.empty()) return TWorkbook::Open(path);
  // The key is taken before the content is read: a workbook that changes meanwhile shows
  // another size or time at the next start, or its content here no longer has the size.
  std::error_code ec;
  const std::optional<std::uintmax_t> size = FileSizeBytes(path);
  const std::filesystem::file_time_type changed = std::filesystem::last_write_time(path, ec);
  // Without a size or time there is no key, and a file that is too large is not loaded for
  // hashing. These cases go to TWorkbook::Open, as they do without a cache.
  if (!size || ec || *size > static_cast<std::uintmax_t>(TWorkbook::MaxFileBytes)) return TWorkbook::Open(path);
  std::string bytes;
  try {
    bytes = ReadFileBytes(path, static_cast<std::uintmax_t>(TWorkbook::MaxFileBytes));
  } catch (const EWexaError&) {
    return TWorkbook::Open(path);  // which says why it cannot be read
  }
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(changed.time_since_epoch()).count();
  // The size in the key is that of the bytes actually read, so that size and hash describe the
  // same content. A cache hit thus still reads and hashes the whole workbook; what it saves is the
  // parsing.
  const std::string key =
      tc::KeyBytes(tc::AbsolutePath(file), bytes.size(), static_cast<std::int64_t>(nanoseconds), ContentHash64(bytes));
  const std::filesystem::path cache = TypeCacheFile(cacheFolder, file);
  if (std::optional<TWorkbook> cached = tc::ReadCache(cache, key, path)) {
    if (use != nullptr) *use = TTypeCacheUse::Read;
    return std::move(*cached);
  }
  // Parses the same bytes that were hashed instead of opening the file again, so the cells written
  // to the cache belong to the hash in its key. A failure here goes on to the caller, and no cache
  // is written.
  TWorkbook workbook = TWorkbook::FromBytes(path, bytes);
  // If 1000 bytes were measured and 1200 read, the file changed in between: the workbook is still
  // returned but not cached, because the time in the key may belong to the earlier content.
  if (bytes.size() == *size) {
    try {
      WriteFileAtomically(cache, tc::CacheBytes(key, workbook));
      // Reached only when the write did not throw, so Written means that the cache file was put in
      // place.
      if (use != nullptr) *use = TTypeCacheUse::Written;
    } catch (const std::exception&) {
      // No cache this time; the workbook was read all the same.
    }
  }
  return workbook;
}

}  // namespace wexa
