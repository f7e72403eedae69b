// The database rows of the bottleneck analysis, built in core as a table name and typed
// values for a row writer that binds every value as a parameter: the station row and the
// rows of the main cables, the identifier and text values, and the connection string of a
// data-link file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wexa {

class TStringList;
struct TNetwerk;
struct TKnooppunt;
struct TMyHoofdkabel;
struct TBuildMessages;
struct TAansluiting;
struct TTak;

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

// What the workbook and the rows report of a house connection, a public-lighting connection
// or a busbar, unrounded; nothing where the object carries no such result.
struct TBottleneckFindings {
  std::optional<double> Umin, Umax;   // V, the lowest and highest over time
  std::optional<double> Drop, Rise;   // %, the drop as a positive number
  std::optional<double> Tk;           // s, the fault clearing time at a faulted location
  bool HasTouch = false;              // a touch-voltage result with a first situation
  double Ufout = 0;                   // V
  std::optional<double> Tuit;         // s; none when no protection trips
  std::optional<double> Zfase, Zcircuit;  // Ohm
};
TBottleneckFindings ConnectionFindings(const TAansluiting& connection);
TBottleneckFindings BusbarFindings(const TKnooppunt& node);

// The feeding point of a station number (nil for 0, below or beyond the list).
TKnooppunt* FeedingPointOfStation(const std::vector<TKnooppunt*>& feedingPoints, int32_t station);
// The feeding point of the first branch with this "VerbindingID" whose two ends lie in one
// station; nil for an empty text or when none.
TKnooppunt* FindFeedingPointByConnectionID(const std::string& id, const std::vector<TKnooppunt*>& feedingPoints,
                                           const TNetwerk& network);
// The station a connection row names: a house connection's by its node, a public-lighting
// connection's by its own "VerbindingID".
TKnooppunt* ConnectionFeedingPoint(const TAansluiting& connection, bool publicLighting,
                                   const std::vector<TKnooppunt*>& feedingPoints, const TNetwerk& network);
// The first measuring field carried by the transformer with a current transformer present
// whose function begins with "TMA"; its name, empty when none.
std::string TransformerMeasuringFieldName(const TTak& transformer, const TNetwerk& network);
// The loading degree in percent of a branch: the larger of the highest of its maximum and
// minimum loading over time.
double BranchLoadingDegree(const TTak& branch);

// What station k reports, in list order: its active transformers, its active low-voltage
// busbar nodes, its main cables, and the active house connections of its nodes, the public
// lighting apart.
struct TStationObjects {
  std::vector<TTak*> Transformers;
  std::vector<TKnooppunt*> Busbars;
  std::vector<TMyHoofdkabel*> MainCables;
  std::vector<TAansluiting*> Connections;
  std::vector<TAansluiting*> Lighting;
};
TStationObjects StationObjects(const TNetwerk& network, const std::vector<std::unique_ptr<TMyHoofdkabel>>& mains,
                               int32_t k);

// The row of a house connection (REK_LS_AANSLUITING) or, with publicLighting, a
// public-lighting connection (REK_LS_OV), whose station comes from its own "VerbindingID".
TDbRow BuildConnectionRow(const TAansluiting& connection, bool publicLighting,
                          const std::vector<TKnooppunt*>& feedingPoints, const TNetwerk& network, TStringList* errors);
TDbRow BuildTransformerRow(const TTak& transformer, const TNetwerk& network, TStringList* errors);
TDbRow BuildBusbarRow(const TKnooppunt& node, const std::vector<TKnooppunt*>& feedingPoints, TStringList* errors);

// The columns of every table in the order written, each with its kind (Now for the
// timestamp), so that a writer may create a table that is not there yet.
struct TDbTableLayout {
  std::string Table;
  std::vector<std::pair<std::string, TDbValue::TKind>> Columns;
};
const std::vector<TDbTableLayout>& BottleneckTables();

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

// The data-link file "connection.udl" in the folder.
std::string DataLinkPath(const std::string& folder);
// The connection string of "connection.udl" in the folder: section "oledb", key "Provider",
// the file in UTF-16LE (with its byte order mark) or in 8-bit text. False with a message
// naming the file, never the connection string, when it cannot be read or holds none.
// A default connection (a setting of the caller, none built in) stands in for a file without
// the key; a file that is missing, unreadable or larger than MaxDataLinkBytes (a data-link
// file holds a few lines) is still an error.
inline constexpr std::uintmax_t MaxDataLinkBytes = std::uintmax_t(1) << 20;
bool ReadDataLinkConnection(const std::string& folder, std::string& connection, std::string& error,
                            const std::string& defaultConnection = {});

// The writer the run uses when asked for database rows; the interactive program installs one
// over its database drivers. Returns the one before.
using TDbRowWriterFactory = std::function<std::unique_ptr<TDbRowWriter>()>;
TDbRowWriterFactory SetDbRowWriterFactory(TDbRowWriterFactory factory);
std::unique_ptr<TDbRowWriter> NewDbRowWriter();

}  // namespace wexa
