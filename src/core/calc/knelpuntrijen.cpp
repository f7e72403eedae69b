/*
 * Turns calculated network objects into database rows: a table part plus an ordered list of column
 * names and typed values, to be stored by a separately installed writer. The findings functions
 * first reduce an object's results to optional voltages, times and impedances; the Build functions
 * put identifiers and remarks in front and append them, so that a missing result ends up as Null.
 * StationObjects gathers what belongs to one station number, and the feeding-point lookups lead
 * from such a number or a connection ID back to a node. BottleneckTables repeats the column order
 * of the Build functions and has to change together with them.
 */
#include "core/calc/knelpuntrijen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "core/calc/knelpuntinvoer.h"
#include "core/calc/reducties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/model/complex.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace knelpuntrijen_detail {

// Bytes of a UTF-16LE text (after its byte order mark) as UTF-8; an unpaired surrogate
// becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  // Puts the low byte first. The casts to unsigned char keep a byte of 0x80 or more from being
  // sign-extended into the high bits. The caller has to make sure that k + 1 is still in range.
  const auto unit = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[k]) | (static_cast<unsigned char>(bytes[k + 1]) << 8));
  };
  // A unit takes two bytes, so a single byte left over at the end is dropped.
  while (i + 1 < bytes.size()) {
    char32_t c = unit(i);
    i += 2;
    // A high surrogate is joined only with a low one right behind it: 0xD83D 0xDE00 gives 0x10000
    // + (0x3D << 10) + 0x200 = 0x1F600. A next unit that does not fit is not consumed here, so it
    // is decoded by itself in the following round.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < bytes.size() && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// Appends without looking for an existing name: the order of the calls is the column order, and a
// name added twice would appear twice.
void Add(TDbRow& row, const char* column, TDbValue value) { row.Columns.emplace_back(column, std::move(value)); }

// An absent value becomes Null, which keeps "no result" apart from a calculated 0.
TDbValue Optional(const std::optional<double>& v, int32_t decimals) { return v ? DbNumber(*v, decimals) : DbNull(); }

// The findings of an object carrying the results of the four calculations.
TBottleneckFindings Findings(const TKardonObject& o, bool ls, const TKortsluitFaultsResult* krt,
                             const TWexaKnoopResult* wexa, const TSpanningsVastheidKnoopResult* sv,
                             const std::function<double(int32_t, bool)>& lsValue) {
  // A group of fields is filled only when the calculation is listed in Resultaten and its result
  // is there as well. Otherwise the fields stay empty, or HasTouch stays false.
  TBottleneckFindings f;
  // The callers' lsValue dereferences the load-flow result without a test of its own, so it may be
  // called only behind this check on ls.
  if (o.Resultaten.Contains(bLS) && ls) {
    f.Umin = lsValue(0, false);
    f.Umax = lsValue(1, true);
    // The drop is stored as a negative deviation, so the lowest value is the worst one and its
    // sign is turned: a minimum of -6.2 becomes a drop of 6.2.
    f.Drop = -lsValue(4, false);
    f.Rise = lsValue(5, true);
  }
  // Besides the result, the object itself must be marked as faulted in the short-circuit
  // calculation; without that mark the time stays empty even when krt is there.
  if (o.Resultaten.Contains(bKRT) && o.Storingen[bKRT] != 0 && krt != nullptr) f.Tk = krt->Tk;
  if (o.Resultaten.Contains(bWexa) && wexa != nullptr && !wexa->Situaties.empty() && wexa->Situaties[0] != nullptr) {
    const TWexaSituatie& s = *wexa->Situaties[0];
    f.HasTouch = true;
    f.Ufout = s.Ufout;
    // Without a protective object Tuit stays empty while HasTouch is true. The rows and the
    // workbook each show that combination in their own way.
    if (s.BevObject != nullptr) f.Tuit = s.BevTuit;
  }
  if (o.Resultaten.Contains(bSV) && sv != nullptr) {
    const double z[3] = {GetComplexModulus(sv->ZL1), GetComplexModulus(sv->ZL2), GetComplexModulus(sv->ZL3)};
    // GetIndexOfLargest3 counts from 1, hence the - 1. Impedances of 0.21, 0.25 and 0.23 give
    // index 2, so z[1] = 0.25 is reported: the worst phase decides.
    f.Zfase = z[GetIndexOfLargest3(z[0], z[1], z[2]) - 1];
    f.Zcircuit = GetComplexModulus(sv->Zcircuit);
  }
  return f;
}

// The voltage, fault-time, touch-voltage and impedance columns that end a connection or
// busbar row, in the order written; the rows and the table layouts both take them from here.
constexpr const char* FindingColumns[] = {"MINIMALE_SPANNING", "MAXIMALE_SPANNING", "SPANNINGSVAL",
                                          "SPANNINGSOPDRIJVING", "KORTSLUITTIJD", "FOUTSPANNING",
                                          "UITSCHAKELTIJD", "FASEIMPEDANTIE", "CIRCUITIMPEDANTIE"};

void AddFindings(TDbRow& row, const TBottleneckFindings& f) {
  // The values stand in the order of FindingColumns, so a column added there needs its value at
  // the same place here; a forgotten one would still compile and leave a Null at the end. A touch
  // voltage without a trip time is written as 999.999, which tells "does not trip" from Null, "no
  // result".
  const TDbValue values[std::size(FindingColumns)] = {
      Optional(f.Umin, 0),
      Optional(f.Umax, 0),
      Optional(f.Drop, 1),
      Optional(f.Rise, 1),
      Optional(f.Tk, 3),
      f.HasTouch ? DbNumber(f.Ufout, 0) : DbNull(),
      f.HasTouch ? DbNumber(f.Tuit.value_or(999.999), 3) : DbNull(),
      Optional(f.Zfase, 3),
      Optional(f.Zcircuit, 3),
  };
  for (std::size_t i = 0; i < std::size(FindingColumns); ++i) Add(row, FindingColumns[i], values[i]);
}

// The identifier, earthing and remark columns that every object row begins with.
template <class Object>
TDbRow ObjectRow(const char* table, const Object& o, std::string earthing, TStringList* errors) {
  // Works for any object type with the members Notitie and Bijzonderheden. The earthing text is
  // passed in because the function that makes it differs per type.
  TDbRow row{table, {}};
  Add(row, "ID", DbIdentifier(GetObjectIDText(&o), errors));
  Add(row, "AARDING", DbText(std::move(earthing)));
  Add(row, "OPMERKING", DbText(BuildRemarkText(o.Notitie, o.Bijzonderheden)));
  return row;
}

TDbRowWriterFactory& Factory() {
  // Created on first use and then shared by SetDbRowWriterFactory and NewDbRowWriter; it stays an
  // empty function until one is installed.
  static TDbRowWriterFactory factory;
  return factory;
}

}  // namespace knelpuntrijen_detail

std::string BottleneckTableName(const std::string& part) {
  // The quotes enclose the prefix and the part together, so the colons belong to one single name.
  // Rows and layouts carry only the bare part, such as REK_MSR.
  return "\"IT.Specifiek.Keten.DozOveroza_LS::" + part + "\"";
}

TDbValue DbNull() { return {}; }
TDbValue DbNow() { return {TDbValue::TKind::Now}; }
TDbValue DbText(std::string text) { return {TDbValue::TKind::Text, 0, 0, std::move(text)}; }

TDbValue DbNumber(double value, int32_t decimals) {
  // Scales, rounds and scales back; std::round takes halves away from zero. With 3 decimals 0.0625
  // becomes 62.5, then 63, then 0.063.
  const double scale = std::pow(10.0, decimals);
  return {TDbValue::TKind::Number, 0, std::round(value * scale) / scale, {}};
}

TDbValue DbIdentifier(const std::string& text, TStringList* errors) {
  // The kind is Integer from the start, so an identifier column gets 0 and not Null when the text
  // is empty or no number.
  TDbValue v{TDbValue::TKind::Integer};
  if (!IsIntegerText(text)) return v;
  // std::from_chars does not accept a leading plus sign, so it is stepped over: "+123" is read
  // from the 1. A minus sign is accepted and stays.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  int64_t n = 0;
  const auto [end, ec] = std::from_chars(first, text.data() + text.size(), n);
  // The whole text must have been used and the value must fit. "9223372036854775808", one above
  // the largest 64-bit value, fails with an out-of-range code and leads to the message, with
  // Integer still 0.
  if (ec == std::errc() && end == text.data() + text.size()) {
    v.Integer = n;
  } else if (errors != nullptr) {
    errors->Add("ID " + text + " past niet in een geheel getal van 64 bits; 0 geschreven");
  }
  return v;
}

TDbRow BuildStationRow(const TNetwerk& network, const TKnooppunt* feedingPoint, const std::string& csId,
                       const TBuildMessages& messages, bool calculated, TStringList* errors) {
  using knelpuntrijen_detail::Add;
  TDbRow row{"REK_MSR", {}};
  // Tests each pointer before it is used, so a missing feeding point or first sheet simply counts
  // as not named.
  const bool named = feedingPoint != nullptr && !network.SheetLijst.empty() && network.SheetLijst[0] != nullptr &&
                     network.SheetLijst[0]->Naam == feedingPoint->Naam;
  Add(row, "STATION_ID", DbIdentifier(GetNodeStationID(feedingPoint), errors));
  Add(row, "BEREKENINGSDATUM", DbNow());
  Add(row, "CS_ID", DbIdentifier(csId, errors));
  Add(row, "OPMERKING", named ? DbText(messages.Codes) : DbNull());
  // Writes zeros instead of Null when the feeding point does not match, whereas the remark above
  // is Null in that case. BEREKEND does not depend on the match.
  const auto count = [&](int32_t n) { return TDbValue{TDbValue::TKind::Integer, named ? n : 0}; };
  Add(row, "BUILDER_WARNINGS", count(messages.BuildWarnings));
  Add(row, "BUILDER_ERRORS", count(messages.BuildErrors));
  Add(row, "CHECKER_WARNINGS", count(messages.CheckWarnings));
  Add(row, "CHECKER_ERRORS", count(messages.CheckErrors));
  Add(row, "BEREKEND", TDbValue{TDbValue::TKind::Integer, calculated ? 1 : 0});
  return row;
}

TDbRow BuildMainCableRow(const TMyHoofdkabel& cable, TStringList* errors) {
  using knelpuntrijen_detail::Add;
  TDbRow row{"REK_LS_KABEL", {}};
  Add(row, "ID", DbIdentifier(cable.ID, errors));
  Add(row, "OPMERKING", DbText(cable.Opmerkingen));
  Add(row, "LS_HLD_ID", DbIdentifier(cable.VERBINDING_ID, errors));
  Add(row, "STATION_ID", DbIdentifier(cable.Station_ID, errors));
  Add(row, "BEREKENINGSDATUM", DbNow());
  Add(row, "BELASTING", cable.HasLS ? DbNumber(cable.Belasting, 0) : DbNull());
  // The time needs a fault on this cable as well as the calculation, while KORTSLUITVAST below
  // needs only the calculation. A calculated cable without a fault thus has a Null time and still
  // a "wel" or "niet".
  Add(row, "KORTSLUITTIJD", cable.HasKRT && cable.Storing ? DbNumber(cable.Tk, 3) : DbNull());
  Add(row, "KORTSLUITVAST", cable.HasKRT ? DbText(cable.Kortsluitvast ? "wel" : "niet") : DbNull());
  return row;
}

TBottleneckFindings ConnectionFindings(const TAansluiting& c) {
  // May be null: the flag passed on as ls tells Findings so, and the lambda is then not called.
  const TLSElementResult* ls = c.LSResult;
  return knelpuntrijen_detail::Findings(c, ls != nullptr, c.KortsluitFaultsResult,
                                        c.WexaVoorResult, c.SpanningsVastheidResult, [&](int32_t code, bool highest) {
                                          return highest ? GetLSElementResultMaximum(*ls, code, false)
                                                         : GetLSElementResultMinimum(*ls, code, false);
                                        });
}

TBottleneckFindings BusbarFindings(const TKnooppunt& n) {
  // Same arrangement as for a connection, but with the node's own result types and their minimum
  // and maximum functions.
  const TLSKnoopResult* ls = n.LSResult;
  return knelpuntrijen_detail::Findings(n, ls != nullptr, n.KortsluitResult, n.WexaResult, n.SpanningsVastheidResult,
                                        [&](int32_t code, bool highest) {
                                          return highest ? GetLSNodeResultMaximum(*ls, code)
                                                         : GetLSNodeResultMinimum(*ls, code);
                                        });
}

TKnooppunt* FeedingPointOfStation(const std::vector<TKnooppunt*>& feedingPoints, int32_t station) {
  // The test for 0 and below comes before the cast, since a negative number would turn into a huge
  // index. Entry 0 of the list is never returned: a list of 4 entries serves stations 1 to 3.
  if (station <= 0 || static_cast<std::size_t>(station) >= feedingPoints.size()) return nullptr;
  return feedingPoints[static_cast<std::size_t>(station)];
}

TKnooppunt* FindFeedingPointByConnectionID(const std::string& id, const std::vector<TKnooppunt*>& feedingPoints,
                                           const TNetwerk& network) {
  // An empty id would equal the looked-up text of any branch for which that lookup gives nothing,
  // and so pick an arbitrary station.
  if (id.empty()) return nullptr;
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
    if (GetRemarkValuesByName(b->Bijzonderheden, "VerbindingID") != id) continue;
    const int32_t k = b->FirstKnoop->DevInt[1];
    // A matching branch between two stations, say 2 and 3, or with ends in station 0 is passed
    // over and the search goes on. The first one with both ends in 3 ends it, even if the list has
    // no feeding point for that number.
    if (k > 0 && k == b->SecKnoop->DevInt[1]) return FeedingPointOfStation(feedingPoints, k);
  }
  return nullptr;
}

TKnooppunt* ConnectionFeedingPoint(const TAansluiting& c, bool publicLighting,
                                   const std::vector<TKnooppunt*>& feedingPoints, const TNetwerk& network) {
  if (publicLighting)
    return FindFeedingPointByConnectionID(GetRemarkValuesByName(c.Bijzonderheden, "VerbindingID"), feedingPoints,
                                          network);
  // A connection without a node falls back to station 0, for which the lookup gives null.
  return FeedingPointOfStation(feedingPoints, c.Knooppunt != nullptr ? c.Knooppunt->DevInt[1] : 0);
}

std::string TransformerMeasuringFieldName(const TTak& transformer, const TNetwerk& network) {
  for (const TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || s->KardonObject != &transformer || GetSecondaryKindCode(s) != skMeetveld) continue;
    // The cast is valid only because the kind code was tested just before. The current
    // transformers are addressed as 1 and 2.
    const auto& field = static_cast<const TMeetveld&>(*s);
    for (int i = 1; i <= 2; ++i)
      if (field.StroomMeetTrafo[i].Aanwezig && field.StroomMeetTrafo[i].Functie.starts_with("TMA")) return field.Naam;
  }
  return {};
}

double BranchLoadingDegree(const TTak& branch) {
  // No result gives 0, which cannot be told from a real loading of 0; a caller that wants an empty
  // value has to test for the result first.
  if (branch.LSResult == nullptr) return 0;
  return std::max(GetLSBranchResultMaximum(*branch.LSResult, 0, 13, false),
                  GetLSBranchResultMaximum(*branch.LSResult, 0, 12, false));
}

TStationObjects StationObjects(const TNetwerk& network, const std::vector<std::unique_ptr<TMyHoofdkabel>>& mains,
                               int32_t k) {
  // The lists hold plain pointers: the objects stay owned by the network and by mains, so the
  // result may not outlive either.
  TStationObjects s;
  for (TTak* b : network.TakLijst)
    if (b != nullptr && GetBranchKindCode(b) == tkTrafo && IsObjectActive(b) && b->DevInt[1] == k)
      s.Transformers.push_back(b);
  for (TKnooppunt* n : network.KnoopLijst)
    if (n != nullptr && IsLowVoltageNode(n) && IsBusbarNode(*n) && IsObjectActive(n) && n->DevInt[1] == k)
      s.Busbars.push_back(n);
  // Main cables carry their station in Voedingnabijnummer, where the branches and nodes use
  // DevInt[1].
  for (const auto& m : mains)
    if (m->Voedingnabijnummer == k) s.MainCables.push_back(m.get());
  // Connections are reached through their nodes and take the node's station number. A lighting
  // connection is therefore grouped by its node here, although the station in its row is found
  // through its VerbindingID and can be a different one.
  for (TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr || n->DevInt[1] != k) continue;
    for (TElement* e : n->ElementLijst) {
      if (e == nullptr || GetElementKindCode(e) != ekAansluiting || !IsObjectActive(e)) continue;
      auto* c = static_cast<TAansluiting*>(e);
      (c->Soort == asOV ? s.Lighting : s.Connections).push_back(c);
    }
  }
  return s;
}

TDbRow BuildConnectionRow(const TAansluiting& c, bool publicLighting, const std::vector<TKnooppunt*>& feedingPoints,
                          const TNetwerk& network, TStringList* errors) {
  using knelpuntrijen_detail::Add;
  TDbRow row = knelpuntrijen_detail::ObjectRow(publicLighting ? "REK_LS_OV" : "REK_LS_AANSLUITING", c,
                                               GetConnectionEarthingText(c), errors);
  // The columns from here on must keep the order of the shared connection layout in
  // BottleneckTables.
  Add(row, "LS_HLD_ID", DbIdentifier(GetCableConnectionID(FindConnectionCable(c)), errors));
  Add(row, "STATION_ID",
      DbIdentifier(GetNodeStationID(ConnectionFeedingPoint(c, publicLighting, feedingPoints, network)), errors));
  Add(row, "BEREKENINGSDATUM", DbNow());
  knelpuntrijen_detail::AddFindings(row, ConnectionFindings(c));
  return row;
}

TDbRow BuildTransformerRow(const TTak& t, const TNetwerk& network, TStringList* errors) {
  using knelpuntrijen_detail::Add;
  TDbRow row = knelpuntrijen_detail::ObjectRow("REK_VERMOGENSTRANSFORMATOR", t, GetTransformerEarthingText(t), errors);
  Add(row, "STATION_ID", DbIdentifier(GetTransformerStationID(&t), errors));
  const std::string field = TransformerMeasuringFieldName(t, network);
  // A transformer without a suitable measuring field gets Null, not an empty text.
  Add(row, "MEETPUNT_ID_EXTERN", field.empty() ? DbNull() : DbText(field));
  Add(row, "BEREKENINGSDATUM", DbNow());
  Add(row, "BELASTING", t.Resultaten.Contains(bLS) ? DbNumber(BranchLoadingDegree(t), 0) : DbNull());
  const TKnooppunt* second = t.SecKnoop;
  // The voltages come from the node at the second end, which may be missing or lack a result; the
  // loading above depends on the transformer's own results instead.
  const bool secondLS = second != nullptr && second->Resultaten.Contains(bLS) && second->LSResult != nullptr;
  Add(row, "MINIMALE_SPANNING", secondLS ? DbNumber(GetLSNodeResultMinimum(*second->LSResult, 0), 0) : DbNull());
  Add(row, "MAXIMALE_SPANNING", secondLS ? DbNumber(GetLSNodeResultMaximum(*second->LSResult, 1), 0) : DbNull());
  const bool krt = t.Resultaten.Contains(bKRT) && t.KortsluitResult != nullptr;
  Add(row, "KORTSLUITVAST", krt ? DbText(t.KortsluitResult->KortsluitVast ? "wel" : "niet") : DbNull());
  return row;
}

TDbRow BuildBusbarRow(const TKnooppunt& n, const std::vector<TKnooppunt*>& feedingPoints, TStringList* errors) {
  using knelpuntrijen_detail::Add;
  TDbRow row = knelpuntrijen_detail::ObjectRow("REK_LS_RAIL", n, GetNodeEarthingText(n), errors);
  Add(row, "STATION_ID", DbIdentifier(GetNodeStationID(&n), errors));
  // STATION_ID is taken from the busbar node itself, this one from the feeding point of the
  // station number in DevInt[1], so the two can differ.
  Add(row, "VOEDEND_STATION_ID", DbIdentifier(GetNodeStationID(FeedingPointOfStation(feedingPoints, n.DevInt[1])), errors));
  Add(row, "BEREKENINGSDATUM", DbNow());
  knelpuntrijen_detail::AddFindings(row, BusbarFindings(n));
  return row;
}

const std::vector<TDbTableLayout>& BottleneckTables() {
  using K = TDbValue::TKind;
  // Takes the leading columns by value and appends the shared findings columns, so the six of a
  // connection grow to fifteen.
  const auto findings = [](std::vector<std::pair<std::string, K>> head) {
    for (const char* c : knelpuntrijen_detail::FindingColumns) head.emplace_back(c, K::Number);
    return head;
  };
  const std::vector<std::pair<std::string, K>> connection{{"ID", K::Integer},         {"AARDING", K::Text},
                                                          {"OPMERKING", K::Text},     {"LS_HLD_ID", K::Integer},
                                                          {"STATION_ID", K::Integer}, {"BEREKENINGSDATUM", K::Now}};
  // Built once, on the first call, and handed out by reference afterwards. The kind is that of a
  // filled column: a row may still hold Null there, as BELASTING does without a load-flow result.
  static const std::vector<TDbTableLayout> tables{
      {"REK_MSR",
       {{"STATION_ID", K::Integer}, {"BEREKENINGSDATUM", K::Now}, {"CS_ID", K::Integer}, {"OPMERKING", K::Text},
        {"BUILDER_WARNINGS", K::Integer}, {"BUILDER_ERRORS", K::Integer}, {"CHECKER_WARNINGS", K::Integer},
        {"CHECKER_ERRORS", K::Integer}, {"BEREKEND", K::Integer}}},
      {"REK_LS_AANSLUITING", findings(connection)},
      {"REK_LS_OV", findings(connection)},
      {"REK_LS_KABEL",
       {{"ID", K::Integer}, {"OPMERKING", K::Text}, {"LS_HLD_ID", K::Integer}, {"STATION_ID", K::Integer},
        {"BEREKENINGSDATUM", K::Now}, {"BELASTING", K::Number}, {"KORTSLUITTIJD", K::Number},
        {"KORTSLUITVAST", K::Text}}},
      {"REK_VERMOGENSTRANSFORMATOR",
       {{"ID", K::Integer}, {"AARDING", K::Text}, {"OPMERKING", K::Text}, {"STATION_ID", K::Integer},
        {"MEETPUNT_ID_EXTERN", K::Text}, {"BEREKENINGSDATUM", K::Now}, {"BELASTING", K::Number},
        {"MINIMALE_SPANNING", K::Number}, {"MAXIMALE_SPANNING", K::Number}, {"KORTSLUITVAST", K::Text}}},
      {"REK_LS_RAIL", findings({{"ID", K::Integer}, {"AARDING", K::Text}, {"OPMERKING", K::Text},
                                {"STATION_ID", K::Integer}, {"VOEDEND_STATION_ID", K::Integer},
                                {"BEREKENINGSDATUM", K::Now}})},
  };
  return tables;
}

TDbRowWriterFactory SetDbRowWriterFactory(TDbRowWriterFactory factory) {
  // Handing back the previous factory lets a caller put it back afterwards.
  return std::exchange(knelpuntrijen_detail::Factory(), std::move(factory));
}

std::unique_ptr<TDbRowWriter> NewDbRowWriter() {
  const TDbRowWriterFactory& factory = knelpuntrijen_detail::Factory();
  // Calling an empty std::function would throw, so without an installed factory the result is null
  // and callers have to test for it.
  return factory ? factory() : nullptr;
}

std::string DataLinkPath(const std::string& folder) {
  std::string path = folder;
  // Adds a separator only where one is needed: "data" gives "data/connection.udl". An empty folder
  // stays a bare file name, and after a colon, as in "C:", a slash would change the meaning from
  // the drive's current folder to its root.
  if (!path.empty() && path.back() != '/' && path.back() != '\\' && path.back() != ':') path += '/';
  return path + "connection.udl";
}

bool ReadDataLinkConnection(const std::string& folder, std::string& connection, std::string& error,
                            const std::string& defaultConnection) {
  // Cleared first, so that a failure never leaves an earlier connection string behind. On success
  // error is left as it was.
  connection.clear();
  const std::string path = DataLinkPath(folder);
  std::string bytes;
  try {
    bytes = ReadFileBytes(PathFromUtf8(path), MaxDataLinkBytes);
  } catch (const EWexaError& e) {
    error = "Kan het bestand niet lezen (" + std::string(e.what()) + "). UDL=" + path;
    return false;
  }
  std::string text;
  // The byte order mark decides the decoding and is cut off, since it would otherwise stick to the
  // first line and hide the section header there. UTF-8 with its mark is accepted too; text
  // without a mark is read as code page 1252.
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    text = knelpuntrijen_detail::Utf16LeToUtf8(std::string_view(bytes).substr(2));
  else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
    text = bytes.substr(3);
  else
    text = Cp1252ToUtf8(bytes);
  TStringList lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    // std::getline splits at the line feed only, so the carriage return of a Windows line end is
    // removed here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.Add(line);
  }
  TMemIniFile ini("");
  ini.SetStrings(lines);
  connection = ini.ReadString("oledb", "Provider", "");
  // A missing key and a key with an empty value look the same here, and both take the default. An
  // unreadable file has already returned above and never gets this far.
  if (connection.empty()) connection = defaultConnection;
  if (connection.empty()) {
    error = "Geen verbinding in het bestand. UDL=" + path;
    return false;
  }
  return true;
}

}  // namespace wexa
