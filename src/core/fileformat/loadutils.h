// Reading support shared by the network-file readers: the line scanners, the field reader
// of record lines, the state of one read that every section reader gets, the loop and the
// messages of object sections, the record forms that several sections share (particulars,
// note, geo points, corner points), and the services of the readers of older versions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesmeldingen.h"
#include "core/model/kardonobject.h"
#include "core/model/takken.h"

namespace wexa {

class TStringList;
class TNetworkPictures;
struct TNetwerkLeesIndexen;
enum TAansluitingSoort : uint8_t;

// ---- Line scanners ----

// The next line whose trimmed text is not empty and whose first character is not "*";
// index moves past every line looked at. False when the list is exhausted. The view
// stays valid as long as the list is unchanged.
bool TakeNextDataLine(const TStringList& lines, int32_t& index, std::string_view& line);
// The next line, whatever it holds; false at the end.
bool TakeNextLine(const TStringList& lines, int32_t& index, std::string_view& line);

// ---- Fields of a record line ----

// The fields one record line may hold: far more than the points of any drawn or
// geographic route, so that a hostile line costs no more than this much memory.
inline constexpr int32_t MaxFieldsPerRecordLine = 250000;

// Takes the fields of one line from the front, with the field syntax of the network file
// (that of ReadNextField, with the TAB as the only extra delimiter) but without copying
// or shortening the line, so that a line of any length costs time in proportion to its
// length. Every typed reader sets `invalid` when the field is empty or does not convert
// and gives 0, 0.0 or false then; it never clears the flag.
// A value that a file of a version without clamped fields holds outside its field's range:
// the field is the number of the field on its line, after the tag.
struct TFieldRangeError {
  int32_t Field;
  std::string Detail;
};

// The error that ends a read: the line (counted from 1), the field and what is wrong.
// The opener keeps nothing of such a read.
class TReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
[[noreturn]] void RaiseReadError(int32_t lineNumber, std::string_view field, std::string_view detail);

// A text field read otherwise than the line holds it: its caption (in Dutch, translated when
// said), the field as it stands and as read.
struct TTextReadAs {
  std::string Caption;
  std::string Raw;
  std::string Read;
};

class TVeldLezer {
 public:
  explicit TVeldLezer(std::string_view line) : rest_(line) {}

  // The next field: blanks before it skipped; 'text' without its apostrophes (an opening
  // apostrophe without a closing one gives an empty field and reading goes on after it);
  // "[...]" and "\"...\"" with their brackets or quotes; else up to a blank or TAB. Blanks
  // after the field and one TAB behind them are consumed; a TAB where a field would begin
  // gives an empty field.
  std::string_view NextField();
  // What is left of the line.
  std::string_view Rest() const { return rest_; }
  // Empty or blanks only (a TAB is not blank).
  bool IsBlank() const;
  // True once more than MaxFieldsPerRecordLine fields were asked for: the line then counts
  // as ended (every further field is empty and the line blank).
  bool OverLimit() const { return overLimit_; }

  // 32-bit integer: optional sign, decimal digits, or up to eight hexadecimal digits
  // after "$", "x" or "0x" taken as the 32 bits of the value.
  int32_t Integer(bool& invalid);
  int16_t SmallInt(bool& invalid);  // the integer clamped to -32768..32767
  int8_t ShortInt(bool& invalid);   // the integer clamped to -128..127
  // Once refusing, SmallInt and ShortInt throw TFieldRangeError for a value outside their
  // range instead of clamping it, and so does CheckRange for the field of that number (0:
  // the field read last).
  void RefuseValuesOutOfRange() { refuseOutOfRange_ = true; }
  void CheckRange(int64_t value, int32_t low, int32_t high, int32_t field = 0) const;
  // Clamped whatever the mode: the fields that every version clamps.
  int16_t ClampedSmallInt(bool& invalid);
  int8_t ClampedShortInt(bool& invalid);
  TColor Colour(bool& invalid);     // the integer's 32 bits
  // A point, a comma and the program's decimal separator all count as decimal point.
  double Real(bool& invalid);
  // "1", "TRUE", "WAAR", "WAHR" and "0", "FALSE", "ONWAAR", "UNWAHR", in any case.
  bool Flag(bool& invalid);
  // Exactly "1" is true, anything else (an empty field too) false; never invalid.
  bool One();
  // The field as text, cut to maxChars characters.
  std::string Text(std::size_t maxChars = std::string::npos);
  // A text field of the object being read, under its caption. A save writes a text between
  // apostrophes with every apostrophe inside it as "_": one that holds an apostrophe (which
  // only an unquoted field can) is read as a save gives it back, so that nothing changes
  // unnoticed on the next save, and noted where the lezer notes (the section readers say it).
  std::string Text(std::string_view caption, std::size_t maxChars = std::string::npos);
  void NoteTextsReadAs(std::vector<TTextReadAs>* notes) { readAs_ = notes; }
  // The integer or real with a bad or missing field read as 0 and no flag touched.
  int32_t IntegerOrZero();
  double RealOrZero();

 private:
  std::string_view rest_;
  int32_t taken_ = 0;
  bool overLimit_ = false;
  bool refuseOutOfRange_ = false;
  std::vector<TTextReadAs>* readAs_ = nullptr;
};

// The number of a record tag "#n" (n from 1, written without leading zeros); 0 for any
// other field.
int32_t RecordTagNumber(std::string_view tag);
// The text of a record line after its tag and the one blank (or TAB) behind the tag.
std::string_view TextAfterRecordTag(std::string_view line);
// Upper-casing of the letters a to z only, the comparison form of keywords in files.
std::string UpperCaseKeyword(std::string_view text);

// ---- The state of one read, handed to every section reader ----

// A section reader consumes lines from Index on. It stops at the first line whose first
// field begins with "[", leaves that field in PendingTag and returns; when the list ends
// first it returns with PendingTag empty. Every dropped object adds one line to Messages
// and sets ErrorFlag (which only the reader sets, never clears).
struct TSectieLeesContext {
  const TStringList& Lines;
  int32_t& Index;
  std::string& PendingTag;
  bool& ErrorFlag;
  TStringList& Messages;
  TNetwerk& Network;
  TNetwerkLeesIndexen& Indexes;
  // The folder of the network file: picture files named in the file are looked up there.
  std::string_view NetworkFolder;
  // The format version of the file (formaatversies.h).
  int32_t Version = 15;
  // The pictures of this read, shared by the objects that name one file; none are loaded
  // without it.
  TNetworkPictures* Pictures = nullptr;
  // Set by ReadSectionRecords when a record line held more fields than one record may
  // hold; taken (and cleared) by the finishing step of the object the line belongs to.
  bool RecordOverLimit = false;
  // The tag of the section being read, for what is said of a line that belongs to no object.
  std::string_view Section;
  // Record lines passed over so far, and texts read otherwise (SayOfRecordLine).
  int32_t PassedOver = 0;
  int32_t ReadAs = 0;
};

// Says what the reader did otherwise with a record line than the file asks: a line it passed
// over (a tag the section does not know, a record before the first object) and the texts it
// read otherwise (TVeldLezer::Text with a caption), each as one message of the object (its
// description, or the section's tag when empty). The read goes on: these are warnings, the
// error flag stays as it is. Past MaxPassedOverLinesSaid lines passed over, and past as many
// texts read otherwise, the rest are counted for SayPassedOverLinesLeft.
void SayOfRecordLine(TSectieLeesContext& context, std::string_view object, bool skipped, std::string_view line,
                     std::vector<TTextReadAs>& readAs);
inline constexpr int32_t MaxPassedOverLinesSaid = 100;
// The one message for the lines passed over beyond those said, and the one for the texts read
// otherwise beyond those said, at the end of a read.
void SayPassedOverLinesLeft(TSectieLeesContext& context);

// Walks the record lines of an object section (empty lines and lines beginning with "*"
// skipped) and calls onRecord(tagNumber, fields, line) for each, with the fields after the
// tag; onRecord returns whether it took the line. A line not taken and a text read otherwise
// are said with describe(), the pending object's description (empty when there is none). It
// ends the section as the contract above says. The pending object and its finishing step are
// the caller's: finish the pending object after this returns.
template <class Describe, class OnRecord>
void ReadSectionRecords(TSectieLeesContext& context, Describe&& describe, OnRecord&& onRecord) {
  std::string_view line;
  std::vector<TTextReadAs> readAs;
  while (TakeNextDataLine(context.Lines, context.Index, line)) {
    TVeldLezer fields(line);
    fields.NoteTextsReadAs(&readAs);
    const std::string_view tag = fields.NextField();
    if (!tag.empty() && tag.front() == '[') {
      context.PendingTag.assign(tag);
      return;
    }
    if (context.Version <= OutOfRangeEndsReadUntil) fields.RefuseValuesOutOfRange();
    bool taken = true;
    try {
      taken = onRecord(RecordTagNumber(tag), fields, line);
    } catch (const TFieldRangeError& e) {
      RaiseReadError(context.Index, std::to_string(e.Field), e.Detail);
    }
    if (fields.OverLimit()) context.RecordOverLimit = true;
    if (!taken || !readAs.empty()) SayOfRecordLine(context, describe(), !taken, line, readAs);
  }
}

// The object a section is filling, freed with its kind's free service unless the finishing
// step releases it into the network: TPendingObject<TKnooppunt, FreeNode>.
template <class T, void (*Free)(T*)>
struct TFreeWith {
  void operator()(T* object) const { Free(object); }
};
template <class T, void (*Free)(T*)>
using TPendingObject = std::unique_ptr<T, TFreeWith<T, Free>>;

// The reasons of the common finishing steps (not translated) are those of the readers' message
// forms.
using leesmeldingen::DuplicateNumberReason;
using leesmeldingen::InvalidNumberReason;
using leesmeldingen::RecordOverLimitReason;

// True (and cleared) when a line of the object being finished went past the limit.
bool TakeRecordOverLimit(TSectieLeesContext& context);
// The reason of refusing an object whose record set invalid or went over the limit.
inline std::string_view InvalidRecordReason(bool overLimit) {
  return overLimit ? RecordOverLimitReason : InvalidNumberReason;
}

// Appends the message line and sets the error flag: the caller then frees the object.
void RejectReadObject(TSectieLeesContext& context, std::string message);
// description + ": " + reason.
std::string ReadObjectMessage(std::string_view description, std::string_view reason);

// The common finishing step: the invalid-number flag, then isTaken(object) (the number is
// held already), then check(object, message) (the data check, which writes its message).
// A refusal gives its one message line and frees the object; an acceptance hands the
// object back, for the caller to put into its list and the read index. Nil when there is
// no pending object or it was refused.
template <class T, void (*Free)(T*), class Describe, class IsTaken, class Check>
T* FinishPendingObject(TSectieLeesContext& context, TPendingObject<T, Free>& pending, bool invalid, Describe describe,
                       IsTaken isTaken, Check check) {
  const bool overLimit = TakeRecordOverLimit(context);
  if (!pending) return nullptr;
  std::string message;
  if (invalid || overLimit) {
    message = ReadObjectMessage(describe(*pending), InvalidRecordReason(overLimit));
  } else if (isTaken(*pending)) {
    message = ReadObjectMessage(describe(*pending), DuplicateNumberReason);
  } else if (check(*pending, message)) {
    return pending.release();
  }
  RejectReadObject(context, std::move(message));
  pending.reset();
  return nullptr;
}

// Calls onKey(key in upper case, value) for every line "key=value" of a key section (the
// key before the first "=", the value after it, neither trimmed); lines without "=" are
// passed over. Lines are taken whole, empty ones and those beginning with "*" included;
// the section ends as the contract above says.
template <class OnKey>
void ReadKeyLines(TSectieLeesContext& context, OnKey&& onKey) {
  std::string_view line;
  while (TakeNextLine(context.Lines, context.Index, line)) {
    TVeldLezer fields(line);
    const std::string_view first = fields.NextField();
    if (!first.empty() && first.front() == '[') {
      context.PendingTag.assign(first);
      return;
    }
    const std::size_t eq = line.find('=');
    if (eq != std::string_view::npos) onKey(UpperCaseKeyword(line.substr(0, eq)), line.substr(eq + 1));
  }
}

// ---- Records that several sections share ----

// "#8": the text after the tag, trimmed, appended when it is not empty.
void ReadParticularsRecord(std::string_view line, TStringList& particulars);
// "#10": the text after the tag and one blank, with every character 0x14 made a CR LF;
// it replaces the note.
void ReadNoteRecord(std::string_view line, std::string& note);
// Pairs of reals X Y until the rest is blank, each a new point appended to the series
// unless invalid is set at that moment; a lone X sets invalid.
void ReadGeoPoints(TVeldLezer& fields, TGeoSerie& series, bool& invalid);
// Corner points after the group marks "#", "##" and "###" into up to three lists (a nil
// list reads its points and drops them); fields before the first mark are skipped; every
// point is snapped to the drawing grid.
void ReadCornerPointGroups(TVeldLezer& fields, std::vector<THoekPunt*>* first, std::vector<THoekPunt*>* second,
                           std::vector<THoekPunt*>* third, bool& invalid);
// The style fields that presentation records share, in file order: the line style
// Kleur (colour), Dikte and Stijl (8-bit); the text style TekstKleur (colour),
// TekstGrootte (16-bit), Lettertype (text) and TekstStijl (8-bit).
void ReadLineStyle(TVeldLezer& fields, TKardonObjectPresentatie& presentation, bool& invalid);
void ReadTextStyle(TVeldLezer& fields, TKardonObjectPresentatie& presentation, bool& invalid);
// The placement rule of nodes, texts, frames and legends: without a sheet the
// presentation is Deleted and Unplaced (it stays in its object's list).
void MarkUnplacedWithoutSheet(TKardonObjectPresentatie& presentation);

// ---- Services of the readers of older versions ----
// Those readers use one global set of tables of the design above (the load-switch table
// holding 1..99999), so only one old file is read at a time, on the user-interface thread.

TNetwerkLeesIndexen& OldFormatReadTables();
// Every entry nil and every registry list freed.
void ClearReadTables();
TSheet* GetOrCreateSheetInReadTable(TNetwerk& network, int32_t nr);
TSheet* FindSheetInReadTable(int32_t nr);
TKnooppunt* FindNodeInReadTable(int32_t nr);
TLink* FindLinkInReadTable(int32_t nr);
TKabel* FindCableInReadTable(int32_t nr);
TVerbinding* FindConnectionInReadTable(int32_t nr);
TSmoorSpoel* FindChokeCoilInReadTable(int32_t nr);
TTrafo* FindTransformerInReadTable(int32_t nr);
TSpecialTrafo* FindSpecialTransformerInReadTable(int32_t nr);
TDwTrafo* FindThreeWindingTransformerInReadTable(int32_t nr);
TMeetveld* FindMeasuringFieldInReadTable(int32_t nr);
TLastSchakelaar* FindLoadSwitchInReadTable(int32_t nr);
TSmeltVeiligheid* FindFuseInReadTable(int32_t nr);
TVermogenSchakelaar* FindCircuitBreakerInReadTable(int32_t nr);
TVerklikker* FindFaultIndicatorInReadTable(int32_t nr);
TTekst* FindTextInReadTable(int32_t nr);
TKader* FindFrameInReadTable(int32_t nr);
TLegenda* FindLegendInReadTable(int32_t nr);
TGroei* FindGrowthInReadTable(int32_t nr);
TPatroon* FindPatternInReadTable(int32_t nr);
TElement* FindElementInReadTable(uint8_t elementKind, int32_t nodeNr, int32_t subNr);
TKardonObject* FindObjectByCodeInReadTable(std::string_view code);
void RegisterSwitchFieldInReadTable(int32_t nodeNr, TKardonObject* field);
bool IsSwitchFieldInReadTable(int32_t nodeNr, const TKardonObject* field);
void RegisterProtectionFieldInReadTable(int32_t nodeNr, TKardonObject* field);
bool IsProtectionFieldInReadTable(int32_t nodeNr, const TKardonObject* field);
// The regulated-node pass of the versions that park the node number in DevReal[1].
void ResolveRegulatedNodes(TNetwerk& network);

// The impedance of a choke-coil type stored in the oldest form: S in MVA, uk in percent,
// Pk in kW, U in kV give R and X in ohm and Inom in ampere; with round R and X get 4
// decimals and Inom none.
void ConvertOldImpedanceData(double& R, double& X, double& Inom, double S, double uk, double Pk, double U, bool round);
// The phase code of a house connection read from an older file, from its parts and the
// phase values read for the parts the model keeps none of; single-phase load and
// generation values are moved into P1 and Q1. lightingOnNodeVoltage: the lighting type's
// Unom is at least 0.8 times the node's.
int32_t DeriveHouseConnectionPhases(TAansluiting& connection, int32_t zeduvuPhase, bool lightingOnNodeVoltage,
                                    int32_t heatPumpPhase, int32_t batteryPhase);
// The kind of a house connection from which of its parts are present, in the order load,
// Zeduvu-Zedezuzu loads, public lighting, heat pump, charging point, generation, PV, wind
// turbine, battery, home energy management.
TAansluitingSoort DeriveHouseConnectionKind(bool load, bool zeduvu, bool lighting, bool heatPump, bool chargingPoint,
                                            bool generation, bool pv, bool windTurbine, bool battery, bool hems);

}  // namespace wexa
