// The database rows of the bottleneck analysis, built in core as a table name and typed
// values for a row writer that binds every value as a parameter: the station row and the
// rows of the main cables, the identifier and text values, and the connection string of a
// data-link file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wexa {

class TStringList;
struct TNetwerk;
struct TKnooppunt;
struct TMyHoofdkabel;
struct TBuildMessages;

// The schema the tables live in (with SQLite, the attached database file).
inline constexpr const char* BottleneckSchema = "DOZOVEROZA";
// "IT.Specifiek.Keten.DozOveroza_LS::" and the table's own part, written as a quoted name.
std::string BottleneckTableName(const std::string& part);

// One value of a row. Now stands for the database's own current timestamp.
struct TDbValue {
  enum class TKind : uint8_t { Null, Integer, Number, Text, Now };
  TKind Kind = TKind::Null;
  int64_t Integer = 0;
  double Number = 0;
  std::string Text;
  friend bool operator==(const TDbValue&, const TDbValue&) = default;
};
TDbValue DbNull();
TDbValue DbNow();
TDbValue DbText(std::string text);
// The value rounded to the decimals.
TDbValue DbNumber(double value, int32_t decimals);
// An identifier column: the integer of an integer text (an 18-digit EAN fits), else 0; a
// text of digits beyond the 64-bit range is 0 with a line in errors.
TDbValue DbIdentifier(const std::string& text, TStringList* errors);

struct TDbRow {
  std::string Table;  // the table's own part, such as "REK_MSR"
  std::vector<std::pair<std::string, TDbValue>> Columns;  // in the order written
};

// The status row of one station: with its feeding point named as the network's first sheet
// the codes and the four counters, else no remark and zeros.
TDbRow BuildStationRow(const TNetwerk& network, const TKnooppunt* feedingPoint, const std::string& csId,
                       const TBuildMessages& messages, bool calculated, TStringList* errors);
// The row of a main cable of a calculated station.
TDbRow BuildMainCableRow(const TMyHoofdkabel& cable, TStringList* errors);

// The writer of the rows: Open with a connection string, one Insert per row (a failure is
// its message and the next row is still written), Close. The interactive program installs
// one over its database drivers.
class TDbRowWriter {
 public:
  virtual ~TDbRowWriter() = default;
  virtual bool Open(const std::string& connection, std::string& error) = 0;
  virtual bool Insert(const TDbRow& row, std::string& error) = 0;
  virtual void Close() = 0;
};

// The connection string of "connection.udl" in the folder: section "oledb", key "Provider",
// the file in UTF-16LE (with its byte order mark) or in 8-bit text. False with a message
// naming the file, never the connection string, when it cannot be read or holds none.
bool ReadDataLinkConnection(const std::string& folder, std::string& connection, std::string& error);

}  // namespace wexa
