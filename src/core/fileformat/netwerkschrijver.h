// The output of the network-file writers: the whole file is built in memory as text and
// written in one go, with the line helpers and the field forms every section uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/omschrijving.h"
#include "core/model/takken.h"

namespace wexa {

class TStringList;
struct TElement;
struct TNetwerk;

// Texts are converted to the ANSI code page (CP1252) as they are written, so that the
// file's bytes are built in one pass; characters the code page lacks become "?" and are
// counted. Every field writer puts one blank behind its field; lines end in CR LF.
class TNetwerkSchrijver {
 public:
  // The format version written (formaatversies.h), the current one unless set.
  explicit TNetwerkSchrijver(int32_t version = 15) : version_(version) {}
  int32_t Version() const { return version_; }

  // Room for the expected size of the file, so that building it does not copy it again.
  void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }

  // Text without line end; nothing for an empty text.
  void WriteText(std::string_view text) { Append(text); }
  // Free text inside a line (a comment line, a particulars line, a text line): a CR or LF
  // in it would split the line in the file, so each becomes a blank.
  void WriteLineText(std::string_view text);
  // Text and CR LF.
  void WriteLine(std::string_view text) {
    Append(text);
    EndLine();
  }
  void WriteEmptyLine() { EndLine(); }
  void EndLine() {
    Put("\r\n", 2);
    lineStart_ = used_;
    fields_ = 0;
  }

  // Fields, each followed by one blank.
  void WriteInteger(int64_t value);
  // The shared number text of reals (FormatFloatAuto). A value that is no finite number
  // has no text a reader accepts (the readers refuse "NAN" and "INF" and drop the object):
  // the first such value is kept with its place (NoteReal) and the file must not be written.
  void WriteReal(double value);
  // In apostrophes, every apostrophe inside replaced by "_" (the field syntax has no
  // escape), and a CR or LF by a blank.
  void WriteString(std::string_view text);
  // "1" or "0".
  void WriteFlag(bool value);
  // "$" and eight hexadecimal digits, in the case of the version.
  void WriteColour(uint32_t colour);
  // Number pairs of geo points and corner points: x, one blank, y, two blanks.
  void WriteRealPair(double x, double y);
  void WriteIntegerPair(int64_t x, int64_t y);

  // "[TAG]" line, and the closing "[]" with the empty line behind it.
  void BeginSection(std::string_view tag) {
    section_ = tag;
    object_ = {};
    objectText_.clear();
    WriteLine(tag);
  }
  void EndSection() {
    WriteLine("[]");
    WriteEmptyLine();
  }

  // The object whose records follow, named should one of its values be no number; a case,
  // which no description service names, by a text of its own.
  void SetObject(TAnyObjectRef object) {
    object_ = object;
    objectText_.clear();
  }
  void SetObjectText(std::string text) {
    object_ = {};
    objectText_ = std::move(text);
  }
  // Keeps the first value that is no finite number with where it stands: the object, the
  // section, and the field (given, as a key's name, or else its place in the record line).
  void NoteReal(double value, std::string_view field = {});
  bool HoldsNonFinite() const { return nonFinite_.has_value(); }
  // The message that names that value; empty while there is none.
  std::string NonFiniteMessage() const;

  // The file's bytes so far, and the number of characters that became "?".
  const std::string& Bytes() const;
  std::size_t ReplacedCharacters() const { return replaced_; }
  // The first few distinct characters that became "?", each with the object (or section) it
  // was first met in.
  struct TLackingCharacter {
    std::string Character;
    std::string Where;
  };
  static constexpr std::size_t LackingCharactersKept = 10;
  const std::vector<TLackingCharacter>& LackingCharacters() const { return lacking_; }
  std::string TakeBytes();

  // The elements of a network by kind code, in node order, as the first element section of
  // a file gathers them for the others, so that the nodes are walked once per file and not
  // once per kind; nil until kept for that network.
  using TElementsByKind = std::vector<std::vector<const TElement*>>;
  const TElementsByKind* ElementsByKind(const TNetwerk& network) const {
    return elementsOf_ == &network ? &elementsByKind_ : nullptr;
  }
  const TElementsByKind& KeepElementsByKind(const TNetwerk& network, TElementsByKind lists) {
    elementsOf_ = &network;
    elementsByKind_ = std::move(lists);
    return elementsByKind_;
  }

 private:
  void Append(std::string_view text);
  // Every field passes here: the bytes are put into room made ahead, in steps, rather than
  // appended one string operation at a time. Room(n) gives the place for n more bytes;
  // what is written there counts once used_ moves past it.
  char* Room(std::size_t n) {
    if (bytes_.size() - used_ < n) Grow(n);
    return bytes_.data() + used_;
  }
  void Put(const char* text, std::size_t n) {
    if (n == 0) return;  // an empty view may hold no address at all
    std::memcpy(Room(n), text, n);
    used_ += n;
  }
  void Grow(std::size_t n);
  // The object whose records are being written by its kind, name and number (or the section).
  std::string WhereNow() const;
  void NoteLackingCharacters(std::string_view text);
  int32_t version_;
  // The first used_ bytes are the file so far, the rest is room (cut off when asked for).
  mutable std::string bytes_;
  std::size_t used_ = 0;
  std::size_t replaced_ = 0;
  std::vector<TLackingCharacter> lacking_;
  // Where the writer stands, for naming a value that cannot be written.
  std::size_t lineStart_ = 0;
  int32_t fields_ = 0;
  std::string section_;
  TAnyObjectRef object_;
  std::string objectText_;
  struct TNonFinite {
    std::string Object, Section, Record, Field;
    double Value;
  };
  std::optional<TNonFinite> nonFinite_;
  const TNetwerk* elementsOf_ = nullptr;
  TElementsByKind elementsByKind_;
};

// ---- Section frame ----

// A section of objects: nothing at all when no object of the list counts as live; else the
// tag, writeOne(object) for each live object in list order, and the closing lines.
template <class T, class IsLive, class WriteOne>
void WriteObjectSection(TNetwerkSchrijver& out, std::string_view tag, const std::vector<T*>& list, IsLive isLive,
                        WriteOne writeOne) {
  bool begun = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The objects lie apart in memory: fetching a few ahead keeps the writer from waiting.
    if (i + 8 < list.size()) __builtin_prefetch(list[i + 8]);
    const T* object = list[i];
    if (!isLive(object)) continue;
    if (!begun) out.BeginSection(tag);
    begun = true;
    out.SetObject(object);
    writeOne(*object);
  }
  if (begun) out.EndSection();
}

// ---- Records that several sections share ----

// "key=value" and the line end; the value as it is (line breaks in it become blanks).
void WriteKeyLine(TNetwerkSchrijver& out, std::string_view key, std::string_view value);
// "key=" and the shared number text of the value; a value that is no number is noted under
// the key (TNetwerkSchrijver::NoteReal).
void WriteRealKeyLine(TNetwerkSchrijver& out, std::string_view key, double value);
// The style fields of presentation records (see ReadLineStyle and ReadTextStyle).
void WriteLineStyle(TNetwerkSchrijver& out, const TKardonObjectPresentatie& presentation);
void WriteTextStyle(TNetwerkSchrijver& out, const TKardonObjectPresentatie& presentation);

// One "#8 " line per particulars line, unchanged.
void WriteParticularsRecords(TNetwerkSchrijver& out, const TStringList& particulars);
// "#10 " and the note on one line, every line break (CR LF, or a lone CR or LF) written as
// the character 0x14; nothing for an empty note.
void WriteNoteRecord(TNetwerkSchrijver& out, const std::string& note);
// "#7 " and the points, each as X, one blank, Y and two blanks; nothing for an empty series.
void WriteGeoPointsRecord(TNetwerkSchrijver& out, const TGeoSerie& series);
// One "#7" record per series that holds points (in W7.10 per series).
void WriteGeoSeriesRecords(TNetwerkSchrijver& out, const std::vector<TGeoSerie>& seriesList);
// The group mark ("#", "##"), one blank, then each corner as X, one blank, Y and two blanks.
void WriteCornerPoints(TNetwerkSchrijver& out, std::string_view mark, const std::vector<THoekPunt*>& corners);

// "$" followed by the colour in eight hexadecimal digits, lower-case unless upperCase.
std::string FormatColourHex(uint32_t colour, bool upperCase = false);
// "1" for true, "0" for false.
inline char FileBooleanChar(bool value) { return value ? '1' : '0'; }

}  // namespace wexa
