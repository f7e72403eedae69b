// In-memory ini files: parsing, hashed lookups, typed values and writing back.
#include "platform/inifile.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <iterator>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/cp1252.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/numtext.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace inifile_detail {

// A list of lines with hashed lookups of whole lines and of names (the part
// before the first "="). Of equal keys the highest index wins. Appending a line
// and replacing one by a line of the same name keep the indexes up to date;
// other changes mark them for a rebuild, in index order, at the next lookup.
// Work counts the lines hashed and scanned, the measure of a lookup's cost.
class THashedStringList {
 public:
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& At(int i) const { return lines_.at(static_cast<std::size_t>(i)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // The new line gets the highest index, so overwriting an equal key keeps the rule that the last
  // one wins. An index that is not valid is left alone, since the rebuild at the next lookup
  // hashes this line anyway. Hashing comes before the move because the keys are taken from s.
  void Add(std::string s) {
    const int i = Count();
    if (valueValid_) valueHash_[Key(s)] = i;
    if (nameValid_) {
      const std::size_t eq = s.find('=');
      if (eq != std::string::npos) nameHash_[Key(std::string_view(s).substr(0, eq))] = i;
    }
    ++work_;
    lines_.push_back(std::move(s));
  }
  void Set(int i, std::string s) {
    std::string& line = lines_.at(static_cast<std::size_t>(i));
    // The name index still holds when the name stays; the index of whole lines may
    // have to fall back to an earlier equal line and is rebuilt.
    const std::size_t oldEq = line.find('='), newEq = s.find('=');
    // Names are compared through Key, so without case sensitivity replacing "Foo=1" by "foo=2"
    // keeps the name index. A line without "=" on either side counts as another name and forces a
    // rebuild.
    const bool sameName = oldEq != std::string::npos && newEq != std::string::npos &&
                          Key(std::string_view(line).substr(0, oldEq)) == Key(std::string_view(s).substr(0, newEq));
    line = std::move(s);
    valueValid_ = false;
    if (!sameName) nameValid_ = false;
  }
  // The bounds check comes first because erasing outside the vector is undefined, while At throws.
  // Every line after i moves down by one, so both indexes become stale.
  void Delete(int i) {
    At(i);  // checked
    lines_.erase(lines_.begin() + i);
    Changed();
  }
  void Clear() {
    lines_.clear();
    Changed();
  }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool v) {
    if (v == caseSensitive_) return;
    caseSensitive_ = v;
    Changed();
  }

  // Builds the index of whole lines only when it is asked for. Being const does not make lookups
  // read-only: they fill the mutable maps and counters, so threads sharing a list need a lock
  // around lookups too.
  int IndexOf(const std::string& s) const {
    if (!valueValid_) {
      valueHash_.clear();
      for (int i = 0; i < Count(); ++i) valueHash_[Key(At(i))] = i;
      work_ += Count();
      valueValid_ = true;
    }
    const auto it = valueHash_.find(Key(s));
    return it == valueHash_.end() ? -1 : it->second;
  }
  int IndexOfName(std::string_view name) const {
    if (!nameValid_) {
      nameHash_.clear();
      for (int i = 0; i < Count(); ++i) {
        // Only the first "=" ends the name, so "a=b=c" is found under "a". Lines without "=" get
        // no entry, which lets callers rely on finding "=" in a line returned from here.
        const std::size_t eq = At(i).find('=');
        if (eq != std::string::npos) nameHash_[Key(std::string_view(At(i)).substr(0, eq))] = i;
      }
      work_ += Count();
      nameValid_ = true;
    }
    const auto it = nameHash_.find(Key(name));
    return it == nameHash_.end() ? -1 : it->second;
  }
  // Whether a line's name equals name ignoring case, whatever CaseSensitive says; a line
  // without "=" has the empty name.
  bool HasNameIgnoringCase(std::string_view name) const {
    // The index serves only when its keys ignore case as well. An empty name must be searched by
    // hand, because lines without "=" count as having that name here but are missing from the
    // index.
    if (!caseSensitive_ && !name.empty()) return IndexOfName(name) >= 0;
    for (const std::string& line : lines_) {
      ++work_;
      const std::size_t eq = line.find('=');
      if (SameTextIgnoringCase(eq == std::string::npos ? std::string_view() : std::string_view(line).substr(0, eq), name))
        return true;
    }
    return false;
  }
  // For callers that walk Lines() themselves, so that their scans show up in Work too.
  void CountWork(std::int64_t lines) const { work_ += lines; }
  std::int64_t Work() const { return work_; }

 private:
  // The one place where case sensitivity takes effect: both indexes and both lookups must form
  // their keys here. A change of the setting therefore makes all stored keys invalid.
  std::string Key(std::string_view s) const { return caseSensitive_ ? std::string(s) : Utf8UpperCase(s); }
  void Changed() { valueValid_ = nameValid_ = false; }

  std::vector<std::string> lines_;
  bool caseSensitive_ = false;
  mutable std::unordered_map<std::string, int> valueHash_, nameHash_;
  mutable bool valueValid_ = false, nameValid_ = false;
  mutable std::int64_t work_ = 0;
};

// The text of a file: a byte order mark selects UTF-8 or UTF-16, otherwise the
// bytes are CP1252. Broken sequences become U+FFFD.
std::string IniFileText(const std::string& bytes) {
  // Plain char may be signed, and a byte such as 0xEF would then be negative and never equal the
  // constants below.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF)
    return RepairUtf8(std::string_view(bytes).substr(3));
  if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
    // FE FF means the high byte of each unit comes first, FF FE the low byte. The bytes 20 AC
    // after FE FF give 0x20AC, as do AC 20 after FF FE.
    const bool big = byte(0) == 0xFE;
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) -> char32_t {
      return big ? (char32_t{byte(i)} << 8) | byte(i + 1) : (char32_t{byte(i + 1)} << 8) | byte(i);
    };
    // Starts after the two bytes of the mark. A single byte left over at the end is dropped, as it
    // makes no whole unit.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      char32_t c = unit(i);
      // A high surrogate joins the next unit only if that unit is complete and a low surrogate.
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra step of 2 skips
      // the second half.
      if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
        const char32_t low = unit(i + 2);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
          i += 2;
        }
      }
      AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD
    }
    return out;
  }
  return Cp1252ToUtf8(bytes);
}

// Settings files are small; anything far larger is no settings file.
constexpr std::uintmax_t kMaxIniFileBytes = TMemIniFile::MaxFileBytes;

// FormatGeneral switches to the exponent below 0.0001; settings files keep
// fixed notation down to 0.00001.
std::string IniFloatText(double x) {
  const char sep = CurrentLocale().DecimalSeparator;
  std::string s = FormatGeneral(x, sep);
  // Only an exponent of exactly -5 is rewritten; a text ending in "E-15" does not match, as its
  // last three characters are "-15".
  const std::string tail = "E-5";
  if (s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0) {
    const bool negative = s[0] == '-';
    std::string digits;
    // Keeps the digits alone, dropping sign and separator, which are put back below. With a point
    // as separator "-1.2E-5" leaves "12" and becomes "-0.000012".
    for (char c : s.substr(0, s.size() - tail.size()))
      if (c >= '0' && c <= '9') digits += c;
    s = std::string(negative ? "-" : "") + "0" + sep + "0000" + digits;
  }
  return s;
}

// Gives 0 to 15 for a digit of either case and -1 for any other character, which callers must test
// before computing with it.
int IniHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace inifile_detail

using inifile_detail::THashedStringList;

// Section names in file order, each with its own list of lines.
struct TIniSections {
  // The name at index i belongs to the body at index i. Whatever adds or removes a section must
  // change both lists alike, or sections would answer with the lines of others.
  THashedStringList names;
  std::vector<THashedStringList> bodies;
  // The keys written with "?" where they held what a key cannot hold, until the file is written.
  std::vector<TLackingText> keysNotKept;

  // The pointer leads into the bodies vector, so it holds only until a section is added or erased.
  THashedStringList* Find(const std::string& section) {
    const int i = names.IndexOf(section);
    return i < 0 ? nullptr : &bodies.at(static_cast<std::size_t>(i));
  }
  const THashedStringList* Find(const std::string& section) const {
    return const_cast<TIniSections*>(this)->Find(section);
  }
  // Always appends, even when the name exists already; lookups then find the new section. The body
  // takes over the case setting of the names, so that sections and keys are matched by the same
  // rule.
  THashedStringList& Add(const std::string& section) {
    names.Add(section);
    bodies.emplace_back();
    bodies.back().SetCaseSensitive(names.CaseSensitive());
    return bodies.back();
  }
};

// ---------------------------------------------------------------- TCustomIniFile

TCustomIniFile::TCustomIniFile(std::string fileName) : FFileName(std::move(fileName)) {}
TCustomIniFile::~TCustomIniFile() = default;

int32_t TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident, int32_t defaultValue) const {
  // The platform's integer reader takes "$" and "0x" for hexadecimal.
  int32_t v = 0;
  return TryParseInt32(ReadString(section, ident, ""), v) ? v : defaultValue;
}

// Like the other typed writers this only makes the text and hands it to the virtual WriteString,
// where a descendant stores it and sets Modified.
void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

// Going through ReadInteger makes "-1" and "$10" true as well, while a word such as "true" is no
// number and gives the default.
bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(const std::string& section, const std::string& ident, double defaultValue) const {
  const std::string s = ReadString(section, ident, "");
  double v = 0.0;
  // The converter is not asked about an empty text, and a failed conversion gives the default
  // whatever it left in v. The date and time readers below work the same way.
  return !s.empty() && TryParseFloatAnySeparator(s, v) ? v : defaultValue;
}

void TCustomIniFile::WriteFloat(const std::string& section, const std::string& ident, double value) {
  WriteString(section, ident, inifile_detail::IniFloatText(value));
}

double TCustomIniFile::ReadDate(const std::string& section, const std::string& ident, double defaultValue) const {
  const std::string s = ReadString(section, ident, "");
  double v = 0.0;
  return !s.empty() && TryTextToDate(s, v) ? v : defaultValue;
}

double TCustomIniFile::ReadDateTime(const std::string& section, const std::string& ident, double defaultValue) const {
  const std::string s = ReadString(section, ident, "");
  double v = 0.0;
  return !s.empty() && TryTextToDateTime(s, v) ? v : defaultValue;
}

double TCustomIniFile::ReadTime(const std::string& section, const std::string& ident, double defaultValue) const {
  const std::string s = ReadString(section, ident, "");
  double v = 0.0;
  return !s.empty() && TryTextToTime(s, v) ? v : defaultValue;
}

void TCustomIniFile::WriteDate(const std::string& section, const std::string& ident, double value) {
  WriteString(section, ident, DateToText(value));
}

void TCustomIniFile::WriteDateTime(const std::string& section, const std::string& ident, double value) {
  WriteString(section, ident, DateTimeToText(value));
}

void TCustomIniFile::WriteTime(const std::string& section, const std::string& ident, double value) {
  WriteString(section, ident, TimeToText(value));
}

void TCustomIniFile::WriteBinaryStream(const std::string& section, const std::string& name, std::istream& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  // The buffer iterator takes the raw bytes; formatted reading with >> would skip blanks and line
  // breaks.
  for (std::istreambuf_iterator<char> it(value), end; it != end; ++it) {
    // Without the unsigned cast a byte from 0x80 up could be negative and index outside kHex. The
    // byte 0x4F gives 4 and 15, so "4F".
    const auto b = static_cast<unsigned char>(*it);
    text += kHex[b >> 4];
    text += kHex[b & 0x0F];
  }
  WriteString(section, name, text);
}

int32_t TCustomIniFile::ReadBinaryStream(const std::string& section, const std::string& name,
                                         std::iostream& value) const {
  using inifile_detail::IniHexDigit;
  const std::string text = ReadString(section, name, "");
  if (text.empty()) return 0;
  std::string bytes;
  // Takes whole pairs only, so an odd last digit is ignored. "4F0G" gives the one byte 4 * 16 + 15
  // = 79 and stops at "0G".
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = IniHexDigit(text[i]), lo = IniHexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) break;
    bytes += static_cast<char>(hi * 16 + lo);
  }
  // The start must be noted before writing, as it is both the base of the result and the position
  // to return to.
  const std::streampos start = value.tellp();
  value.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  value.seekp(0, std::ios::end);
  // Measured to the end of the stream, not to the last byte written: one byte written at position
  // 10 of a stream of 30 bytes gives 20.
  const std::streamoff size = value.tellp() - start;
  value.seekp(start);
  value.seekg(start);
  return static_cast<int32_t>(size);
}

bool TCustomIniFile::SectionExists(const std::string& section) const { return SectionHasLines(section); }

bool TCustomIniFile::ValueExists(const std::string& section, const std::string& ident) const {
  return SectionHasName(section, ident);
}

// The general way copies all names just to count them. TMemIniFile overrides this and the next
// method to answer from its own lists without the copy.
bool TCustomIniFile::SectionHasLines(const std::string& section) const {
  TStringList names;
  ReadSection(section, names);
  return names.Count() > 0;
}

bool TCustomIniFile::SectionHasName(const std::string& section, const std::string& ident) const {
  TStringList names;
  ReadSection(section, names);
  return names.IndexOfText(ident) >= 0;
}

// ---------------------------------------------------------------- TMemIniFile

TMemIniFile::TMemIniFile(std::string fileName)
    : TCustomIniFile(std::move(fileName)), FSections(std::make_unique<TIniSections>()) {
  // Needs FSections, which the initialiser list has made by now.
  LoadValues();
}

TMemIniFile::TMemIniFile(std::string fileName, const std::string& bytes)
    : TCustomIniFile(std::move(fileName)), FSections(std::make_unique<TIniSections>()) {
  // Takes the same path as LoadValues but never touches the disk; the name only serves later
  // reloads and UpdateFile.
  TStringList lines;
  lines.SetText(inifile_detail::IniFileText(bytes));
  SetStrings(lines);
}

// Defined here, not in the header, because unique_ptr can only delete TIniSections where that type
// is complete.
TMemIniFile::~TMemIniFile() = default;

void TMemIniFile::LoadValues() {
  std::error_code ec;
  // With an error code exists does not throw but answers false, so a path that cannot be examined
  // also starts empty.
  if (FFileName.empty() || !std::filesystem::exists(PathFromUtf8(FFileName), ec)) {
    Clear();
    return;
  }
  // Reading and converting come before SetStrings clears anything. When the reading throws, the
  // sections held before are still there, although Rename has set the new name by then.
  TStringList lines;
  lines.SetText(inifile_detail::IniFileText(ReadFileBytes(PathFromUtf8(FFileName), inifile_detail::kMaxIniFileBytes)));
  SetStrings(lines);
}

// The three lists go together, since notes on changed keys mean nothing without their sections.
// The case setting stays, and Modified is not touched.
void TMemIniFile::Clear() {
  FSections->names.Clear();
  FSections->bodies.clear();
  FSections->keysNotKept.clear();
}

// Blank lines and lines starting with ";" are not stored, so a later UpdateFile writes the file
// without them. Nothing here sets Modified.
void TMemIniFile::SetStrings(const TStringList& list) {
  Clear();
  // Stays null until the first header, so lines before it are dropped. Each header sets it anew,
  // which matters because adding a section may move the bodies in memory.
  THashedStringList* current = nullptr;
  for (const std::string& line : list.Lines()) {
    const std::string s = Trim(line);
    if (s.empty() || s[0] == ';') continue;
    // A repeated header opens a further section of its own instead of continuing the first. A line
    // such as "[abc" without the closing bracket is an ordinary line.
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') {
      current = &FSections->Add(Trim(std::string_view(s).substr(1, s.size() - 2)));
    } else if (current) {
      // Splits at the first "=" and trims both sides: " a = b = c " is stored as "a=b = c".
      const std::size_t eq = s.find('=');
      if (eq == std::string::npos)
        current->Add(s);
      else
        current->Add(Trim(std::string_view(s).substr(0, eq)) + "=" + Trim(std::string_view(s).substr(eq + 1)));
    }
  }
}

// Appends without clearing list first. The empty line after each section is for the file only;
// SetStrings skips it when the text is read again.
void TMemIniFile::GetStrings(TStringList& list) const {
  for (int i = 0; i < FSections->names.Count(); ++i) {
    list.Add("[" + FSections->names.At(i) + "]");
    for (const std::string& line : FSections->bodies.at(static_cast<std::size_t>(i)).Lines()) list.Add(line);
    list.Add("");
  }
}

// Without reload the content stays and the next UpdateFile writes it under the new name.
void TMemIniFile::Rename(std::string fileName, bool reload) {
  FFileName = std::move(fileName);
  if (reload) LoadValues();
}

bool TMemIniFile::CaseSensitive() const { return FSections->names.CaseSensitive(); }

// Names and bodies must change together. Each list whose setting really changes rebuilds its
// indexes at its next lookup.
void TMemIniFile::SetCaseSensitive(bool value) {
  FSections->names.SetCaseSensitive(value);
  for (auto& body : FSections->bodies) body.SetCaseSensitive(value);
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& ident,
                                    const std::string& defaultValue) const {
  const THashedStringList* body = FSections->Find(section);
  if (!body) return defaultValue;
  const int i = body->IndexOfName(ident);
  if (i < 0) return defaultValue;
  const std::string& line = body->At(i);
  // IndexOfName returns only lines that contain "=", so find succeeds here. Everything after the
  // first one is the value: "a=b=c" gives "b=c".
  return line.substr(line.find('=') + 1);
}

void TMemIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  THashedStringList* body = FSections->Find(section);
  if (!body) body = &FSections->Add(section);
  // A key the reading would not give back (an "=" in it, a "[" or ";" before it, a line
  // break) would take its line, or the lines after it, with it: it is written with "?" in
  // those places, and said. The blanks at its ends, which the reading trims, are left off.
  std::vector<std::string> notKept;
  const std::string key = KeptAs(Trim(ident), TTextPlace::Key, &notKept);
  if (!notKept.empty()) FSections->keysNotKept.push_back({0, section, key, std::move(notKept)});
  // Looks up the key as it will be stored, not as given, so writing the same unusual key again
  // replaces its line instead of adding another. Set sees an unchanged name and keeps the name
  // index, so repeated writes need no rebuild.
  const int i = body->IndexOfName(key);
  if (i >= 0)
    body->Set(i, key + "=" + value);
  else
    body->Add(key + "=" + value);
  Modified = true;
}

bool TMemIniFile::SectionHasLines(const std::string& section) const {
  const THashedStringList* body = FSections->Find(section);
  return body != nullptr && body->Count() > 0;
}

// Ignores case even when CaseSensitive is set, as the base class does. With "key=1" stored, "KEY"
// then exists here while ReadString still gives the default for it.
bool TMemIniFile::SectionHasName(const std::string& section, const std::string& ident) const {
  const THashedStringList* body = FSections->Find(section);
  return body != nullptr && body->HasNameIgnoringCase(ident);
}

std::int64_t TMemIniFile::LookupWork() const {
  std::int64_t work = FSections->names.Work();
  for (const auto& body : FSections->bodies) work += body.Work();
  return work;
}

void TMemIniFile::ReadSection(const std::string& section, TStringList& strings) const {
  strings.Clear();
  const THashedStringList* body = FSections->Find(section);
  if (!body) return;
  // This walk uses no index, so its lines are counted here to keep LookupWork complete.
  body->CountWork(body->Count());
  for (const std::string& line : body->Lines()) {
    const std::size_t eq = line.find('=');
    strings.Add(eq == std::string::npos ? std::string() : line.substr(0, eq));
  }
}

void TMemIniFile::ReadSections(TStringList& strings) const {
  strings.Clear();
  for (const std::string& name : FSections->names.Lines()) strings.Add(name);
}

void TMemIniFile::ReadSectionValues(const std::string& section, TStringList& strings) const {
  strings.Clear();
  if (const THashedStringList* body = FSections->Find(section)) {
    body->CountWork(body->Count());
    for (const std::string& line : body->Lines()) strings.Add(line);
  }
}

// Of two sections with the same name only the later one goes; the next lookup finds the earlier.
// Name and body are erased at the same index to keep the lists paired.
void TMemIniFile::EraseSection(const std::string& section) {
  const int i = FSections->names.IndexOf(section);
  if (i < 0) return;
  FSections->names.Delete(i);
  FSections->bodies.erase(FSections->bodies.begin() + i);
}

void TMemIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  THashedStringList* body = FSections->Find(section);
  if (!body) return;
  // Finds the last line of that name, so an earlier duplicate comes into force after the deletion.
  // A line without "=" cannot be deleted this way.
  const int i = body->IndexOfName(ident);
  if (i >= 0) body->Delete(i);
}

TCodePageWrite TMemIniFile::UpdateFile() {
  Modified = false;
  TStringList list;
  TCodePageWrite result;
  try {
    GetStrings(list);
    result = list.SaveToFile(FFileName, TTextEncoding::Cp1252, TLineBreak::CrLf);
  } catch (const std::exception& e) {
    // An exception becomes a result with Error set, so a failed save reaches the caller as a
    // value. Returning here also leaves keysNotKept filled for the next attempt.
    TCodePageWrite failed;
    failed.Error = WriteFailureCause(e);
    return failed;
  }
  // The lines by number to the sections and keys they stand in, for the caller to name.
  std::string section;
  std::size_t next = 0;
  for (int32_t i = 0; i < list.Count() && next < result.Lacking.size(); ++i) {
    const std::string& line = list[i];
    // The section must be updated before the line number is compared, since most headers have no
    // report of their own.
    const bool header = line.size() >= 2 && line.front() == '[' && line.back() == ']';
    if (header) section = line.substr(1, line.size() - 2);
    TLackingText& t = result.Lacking[next];
    if (t.Line != i + 1) continue;
    t.Section = section;
    // A header is excluded because its name may contain "="; "[a=b]" must not be reported as a key
    // "[a".
    if (const std::size_t eq = line.find('='); !header && eq != std::string::npos) t.Key = line.substr(0, eq);
    ++next;
  }
  // The keys that were written otherwise than given, where they are still in the file.
  TCodePageWrite keys;
  // A key may have been deleted, or its section erased, since it was noted. The lookup drops such
  // entries, and those that remain are moved out, so the list must be emptied afterwards.
  for (TLackingText& t : FSections->keysNotKept)
    if (const THashedStringList* body = FSections->Find(t.Section); body && body->IndexOfName(t.Key) >= 0)
      keys.Lacking.push_back(std::move(t));
  FSections->keysNotKept.clear();
  if (result.Written) result.Add(keys);
  return result;
}

}  // namespace wexa
