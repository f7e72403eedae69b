// What the bottleneck analysis reads before it calculates: the build and check messages that
// an outside network builder and checker leave in the network's comment, the station numbers
// of nodes and branches, the main cables the cables are grouped into by their ID, and the
// identification texts written for each object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wexa {

class TStringList;
struct TNetwerk;
struct TKnooppunt;
struct TTak;
struct TKabel;
struct TAansluiting;

// The longest "Checking" value read (bytes) and the deepest nesting accepted: the comment
// comes from a file, and a value beyond either counts as none.
inline constexpr std::size_t MaxBuildCheckJsonBytes = std::size_t(1) << 20;
inline constexpr int MaxBuildCheckJsonDepth = 32;

struct TBuildMessages {
  int32_t BuildErrors = 0;
  int32_t BuildWarnings = 0;
  int32_t CheckErrors = 0;
  int32_t CheckWarnings = 0;
  std::string Codes;  // the message codes, each followed by "; "
};

// Appends code and "; " to codes, unless always is false and codes already holds the code
// (compared without regard to case).
void AppendUniqueCode(const std::string& code, std::string& codes, bool always);

// The lines "Build errors=<n>", "Build warnings=<n>", "Build codes=<text>" and
// "Checking=<JSON>" of the comment, where the JSON holds an object "CONTROLE" with the arrays
// "Errors" and "Warnings" of message texts that begin with a three-digit code. A value that is
// not an integer, or a JSON value that is too long, too deep, malformed or of another shape,
// counts as 0 (no codes) and adds a line to errors.
TBuildMessages ParseBuildMessages(const TStringList& comment, TStringList* errors);

// ---- Stations and main cables ----

// The feeding points (entry 0 nil, then 1..n) of the nearest-supply analysis; every node's
// DevInt[1] becomes its station number (Voedingnabij), every branch's the station of its
// first node when closed there and above 0, else of its second node when closed there.
std::vector<TKnooppunt*> NumberStations(TNetwerk& network);

// One main cable: the cables sharing an "ID" (or "KabelID") remark, compared without regard
// to case, and what the run collects for it per station.
struct TMyHoofdkabel {
  std::string ID;                        // as first met
  std::vector<TKabel*> Kabels;           // not owned
  std::string VERBINDING_ID;             // of the first cable met
  std::string Opmerkingen;               // BuildRemarkText of all its cables
  std::vector<int32_t> Voedingnabijnummers;  // the stations of its cables' closed ends
  int32_t Voedingnabijnummer = 0;        // the most frequent of them, the first on ties
  std::string Station_ID;
  bool HasLS = false, HasKRT = false;    // results collected in the current station
  double Belasting = 0;
  bool Storing = false;
  double Tk = 0;
  bool Kortsluitvast = true;
};
// Groups the cables of the branch list (deleted ones too) after NumberStations.
std::vector<std::unique_ptr<TMyHoofdkabel>> GroupMainCables(const TNetwerk& network,
                                                            const std::vector<TKnooppunt*>& feedingPoints);
// The value that occurs most often, the first met on ties; 0 for none.
int32_t GetMostFrequentInteger(const std::vector<int32_t>& values);

// ---- Identification texts ----

// The note and "; ", then the value and "; " of every remark line whose name begins with
// "Build" or is "Check" (without regard to case).
std::string BuildRemarkText(const std::string& note, const TStringList& remarks);
std::string GetNodeStationID(const TKnooppunt* node);
// The first non-empty "StationID" of the transformer, its second node and its first node.
std::string GetTransformerStationID(const TTak* transformer);
std::string GetCableConnectionID(const TKabel* cable);
// The cable that connects the house connection: one closed at the node with a "VerbindingID"
// first (starting there, then ending there), else any closed there; nil when none.
TKabel* FindConnectionCable(const TAansluiting& connection);
// "TTN", "TN", "TT" or empty by the connection's earthing links.
std::string GetConnectionEarthingText(const TAansluiting& connection);
// The earth resistance of the transformer, or of the node whose earth it uses; empty when none.
std::string GetTransformerEarthingText(const TTak& transformer);
std::string GetNodeEarthingText(const TKnooppunt& node);
// A presentation of the node is drawn as a busbar.
bool IsBusbarNode(const TKnooppunt& node);

}  // namespace wexa
