/*
 * Fills the Excel workbook of the bottleneck analysis: an information sheet with the calculation
 * settings, and a sheet per kind of object with one row per object. The constructor creates the
 * sheets and headers in a fixed order, which the sheet numbers used afterwards rely on.
 * AppendStation then adds the objects of one station below those already there, using the same
 * findings as the database rows. Finish sizes the columns and belongs after the last station,
 * while AddErrors puts a further sheet at the end.
 */
#include "core/calc/knelpuntwerkmap.h"

#include <array>
#include <string>

#include "core/calc/knelpuntinvoer.h"
#include "core/calc/knelpuntrijen.h"
#include "core/calc/reducties.h"
#include "core/engineering/teksthulp.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/clock.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace knelpuntwerkmap_detail {

// Positions in the workbook, starting at 1 because the information sheet is 0. The order must
// equal that of Looks, which is indexed with the same number minus 1.
enum TSheetIndex : std::int32_t { Transformatoren = 1, Rails, Kabels, Aansluitingen, OVs };

struct TSheetLook {
  const char* Name;
  std::vector<const char*> Headers;
  std::int32_t FirstNumeric;  // the right-aligned header cells, zero-based columns
  std::int32_t LastNumeric;
};

// The headers fix the column positions that AppendStation fills by counting, so a column added
// here needs a matching step there. The two numbers after the headers move along with it: on the
// cable sheet 5 and 6 are the loading and the fault time.
const std::array<TSheetLook, 5>& Looks() {
  static const std::array<TSheetLook, 5> looks{{
      {"Transformatoren",
       {"ID", "Aarding", "Opmerking", "Station_ID", "Meetpunt_ID", "Berekeningsdatum", "Belasting [%]",
        "Minimale spanning [V]", "Maximale spanning [V]", "Kortsluitvast"},
       6, 8},
      {"Rails",
       {"ID", "Aarding", "Opmerking", "Station_ID", "Voedend_station_ID", "Berekeningsdatum", "Minimale spanning [V]",
        "Maximale spanning [V]", "Spanningsval [%]", "Spanningsopdrijving [%]", "Kortsluittijd [s]", "Foutspanning [V]",
        "Uitschakeltijd [s]", "Fase-impedantie [Ohm]", "Circuitimpedantie [Ohm]"},
       6, 14},
      {"Kabels",
       {"ID", "Opmerking", "VerbindingID", "Station_ID", "Berekeningsdatum", "Belastinggraad [%]", "Kortsluittijd [s]",
        "Kortsluitvast"},
       5, 6},
      {"Aansluitingen",
       {"ID", "EAN", "Aarding", "Opmerking", "VerbindingID", "Station_ID", "Berekeningsdatum", "Minimale spanning [V]",
        "Maximale spanning [V]", "Spanningsval [%]", "Spanningsopdrijving [%]", "Kortsluittijd [s]", "Foutspanning [V]",
        "Uitschakeltijd [s]", "Fase-impedantie [Ohm]", "Circuitimpedantie [Ohm]"},
       7, 15},
      {"OV's",
       {"ID", "Naam", "Aarding", "Opmerking", "VerbindingID", "Station_ID", "Berekeningsdatum", "Minimale spanning [V]",
        "Maximale spanning [V]", "Spanningsval [%]", "Spanningsopdrijving [%]", "Kortsluittijd [s]", "Foutspanning [V]",
        "Uitschakeltijd [s]", "Fase-impedantie [Ohm]", "Circuitimpedantie [Ohm]"},
       7, 15},
  }};
  return looks;
}

// One data row, written left to right.
class TRow {
 public:
  // Keeps a reference to the sheet and starts at column 0. The methods return the row itself, so
  // calls can be chained, also on a temporary that lives until the end of the statement.
  TRow(TWritableSheet& sheet, std::int32_t row) : sheet_(sheet), row_(row) {}
  TRow& Text(const std::string& text) {
    // An empty text leaves the cell untouched but still uses up its column; otherwise the cells
    // after it would shift to the left.
    if (!text.empty()) sheet_.SetText(col_, row_, text);
    ++col_;
    return *this;
  }
  TRow& Number(const std::optional<double>& value, std::uint8_t decimals) {
    // The value is rounded before it is stored, so the cell holds the rounded number and not
    // merely a rounded display.
    if (value) sheet_.SetNumber(col_, row_, RoundToDecimalPlaces(decimals, *value));
    ++col_;
    return *this;
  }
  TRow& Date() {
    sheet_.SetDate(col_++, row_, Today());
    return *this;
  }
  TRow& Skip() {
    ++col_;
    return *this;
  }
  // The voltage, fault-time, touch-voltage and impedance columns.
  TRow& Findings(const TBottleneckFindings& f) {
    // Whichever way this method runs, it uses nine columns: five here and four below.
    Number(f.Umin, 0).Number(f.Umax, 0).Number(f.Drop, 1).Number(f.Rise, 1).Number(f.Tk, 3);
    // Without a touch-voltage result its two columns stay empty and the impedances keep their
    // place.
    if (!f.HasTouch) return Skip().Skip().Number(f.Zfase, 3).Number(f.Zcircuit, 3);
    Number(f.Ufout, 0);
    // A missing trip time shows as a sign here, where the database row holds 999.999.
    if (f.Tuit)
      Number(f.Tuit, 3);
    else
      Text("\xC2\xBB");  // no protection trips
    return Number(f.Zfase, 3).Number(f.Zcircuit, 3);
  }

 private:
  TWritableSheet& sheet_;
  std::int32_t row_;
  std::int32_t col_ = 0;
};

std::string Auto(double x, const char* unit) { return FormatFloatAuto(x) + unit; }

std::string ConductorText(std::uint8_t conductor) {
  // Conductors count from 1, so 4 gives "N". A value of 0 or above 9 gives an empty text, which
  // leaves the cell empty.
  static const char* const names[] = {"L1", "L2", "L3", "N", "PE", "h1", "h2", "h3", "h4"};
  return conductor >= 1 && conductor <= 9 ? names[conductor - 1] : "";
}

void FillInformation(TWritableSheet& s, const TNetwerk& network, const TCalculationOptions& o) {
  const std::string name = PathToUtf8(PathFromUtf8(network.FileNaam).filename());
  // The degree sign is written as a separate literal before the "C", because a hexadecimal escape
  // would otherwise swallow that letter as a further digit. The entry with an empty label makes a
  // blank line between the general data and the settings.
  const std::pair<const char*, std::string> rows[] = {
      {"Netwerk", name},
      {"Gebruiker", Utf8Left(LoginName(), 254)},
      {"Versie", std::string(ProductVersionText)},
      {"Berekeningsdatum", {}},
      {"", {}},
      {"Warmteweerstand", Auto(o.Wexa_WarmteWeerstand, " Km/W")},
      {"Netbelasting.Geleidertemperatuur", Auto(o.GeleiderTemperatuur, " \xC2\xB0" "C")},
      {"Netbelasting.Minimale opwekking", Auto(o.LS_MinimaleOpwekking, " %")},
      {"Netbelasting.Minimale belasting", Auto(o.LS_MinimaleBelasting, " %")},
      {"Aanrakingsveiligheid.Geleider", ConductorText(o.AV_Foutfase)},
      {"Aanrakingsveiligheid.Boogweerstand", Auto(o.AV_Boogweerstand, " Ohm")},
      {"Aanrakingsveiligheid.Geleidertemperatuur", FormatFloatAuto(o.AV_GeleiderTemperatuurDikkekabel) + " & " +
                                                       Auto(o.AV_GeleiderTemperatuurDunnekabel, " \xC2\xB0" "C")},
      {"Kortsluiting.Geleidertemperatuur", FormatFloatAuto(o.Kortsluiting_GeleiderTemperatuurDikkekabel) + " & " +
                                               Auto(o.Kortsluiting_GeleiderTemperatuurDunnekabel, " \xC2\xB0" "C")},
      {"Kortsluiting.Kortsluiting", "L1/L2/L3-N en L1-N met 0 Ohm"},
  };
  std::int32_t r = 0;
  for (const auto& [label, value] : rows) {
    // Empty labels and values are skipped but r still advances, so an entry's index in the array
    // is its row on the sheet.
    if (*label != '\0') s.SetText(0, r, label);
    if (!value.empty()) s.SetText(1, r, value);
    ++r;
  }
  // Fills the value left open for "Berekeningsdatum", the entry with index 3; inserting an entry
  // before it means changing this number. The date is set before the fitting so that it counts for
  // the column width.
  s.SetDate(1, 3, Today());
  s.AutoFitColumns({0, 0, 1, r - 1});
}

}  // namespace knelpuntwerkmap_detail

TBottleneckWorkbook::TBottleneckWorkbook(const TNetwerk& network, const TCalculationOptions& options) {
  using namespace knelpuntwerkmap_detail;
  FillInformation(book_.AddSheet("Informatie"), network, options);
  for (const TSheetLook& look : Looks()) {
    TWritableSheet& s = book_.AddSheet(look.Name);
    // Ranges include their last column, hence the - 1: ten headers run from column 0 to 9.
    const auto last = static_cast<std::int32_t>(look.Headers.size()) - 1;
    for (std::int32_t c = 0; c <= last; ++c) s.SetText(c, 0, look.Headers[static_cast<std::size_t>(c)]);
    s.FormatRange({0, 0, last, 0}, [](TCellStyle& st) { st.Bold = true; });
    s.FormatRange({look.FirstNumeric, 0, look.LastNumeric, 0},
                  [](TCellStyle& st) { st.Horizontal = THorizontalAlignment::Right; });
  }
}

void TBottleneckWorkbook::AppendStation(const TStationObjects& objects, const TNetwerk& network,
                                        const std::vector<TKnooppunt*>& feedingPoints) {
  using namespace knelpuntwerkmap_detail;
  // Takes the next free row of a sheet and moves the counter on, so it must be called once per
  // object. The counters belong to the workbook, which makes a second station continue below the
  // first. Rails, number 2, uses sheet 2 and counter 1.
  const auto next = [&](TSheetIndex i) { return TRow(book_.Sheet(i), rows_[i - 1]++); };
  for (const TTak* t : objects.Transformers) {
    TRow row = next(Transformatoren);
    row.Text(GetObjectIDText(t))
        .Text(GetTransformerEarthingText(*t))
        .Text(BuildRemarkText(t->Notitie, t->Bijzonderheden))
        .Text(GetTransformerStationID(t))
        .Text(TransformerMeasuringFieldName(*t, network))
        .Date();
    // Loading and voltages take three columns together, and each branch here advances by exactly
    // three, so that "Kortsluitvast" lands in its own column.
    if (t->Resultaten.Contains(bLS) && t->LSResult != nullptr) {
      row.Number(BranchLoadingDegree(*t), 0);
      const TLSKnoopResult* second = t->SecKnoop != nullptr ? t->SecKnoop->LSResult : nullptr;
      if (second != nullptr)
        row.Number(GetLSNodeResultMinimum(*second, 0), 0).Number(GetLSNodeResultMaximum(*second, 1), 0);
      else
        row.Skip().Skip();
    } else {
      row.Skip().Skip().Skip();
    }
    // This is the last column, so nothing has to be skipped when there is no result.
    if (t->Resultaten.Contains(bKRT) && t->KortsluitResult != nullptr)
      row.Text(t->KortsluitResult->KortsluitVast ? "wel" : "niet");
  }
  for (const TKnooppunt* n : objects.Busbars) {
    next(Rails)
        .Text(GetObjectIDText(n))
        .Text(GetNodeEarthingText(*n))
        .Text(BuildRemarkText(n->Notitie, n->Bijzonderheden))
        .Text(GetNodeStationID(n))
        .Text(GetNodeStationID(FeedingPointOfStation(feedingPoints, n->DevInt[1])))
        .Date()
        .Findings(BusbarFindings(*n));
  }
  for (const TMyHoofdkabel* m : objects.MainCables) {
    TRow row = next(Kabels);
    row.Text(m->ID).Text(m->Opmerkingen).Text(m->VERBINDING_ID).Text(m->Station_ID).Date();
    // An empty optional is passed instead of leaving out the call, because Number then still moves
    // to the next column.
    row.Number(m->HasLS ? std::optional<double>(m->Belasting) : std::nullopt, 0);
    row.Number(m->HasKRT && m->Storing ? std::optional<double>(m->Tk) : std::nullopt, 3);
    if (m->HasKRT) row.Text(m->Kortsluitvast ? "wel" : "niet");
  }
  // Both kinds share one column layout. Only the sheet and the second column differ: the name for
  // lighting, the EAN for a house connection.
  const auto connection = [&](const TAansluiting* c, bool lighting) {
    next(lighting ? OVs : Aansluitingen)
        .Text(GetObjectIDText(c))
        .Text(lighting ? c->Naam : HouseConnectionEAN(*c))
        .Text(GetConnectionEarthingText(*c))
        .Text(BuildRemarkText(c->Notitie, c->Bijzonderheden))
        .Text(GetCableConnectionID(FindConnectionCable(*c)))
        .Text(GetNodeStationID(ConnectionFeedingPoint(*c, lighting, feedingPoints, network)))
        .Date()
        .Findings(ConnectionFindings(*c));
  };
  for (const TAansluiting* c : objects.Connections) connection(c, false);
  for (const TAansluiting* c : objects.Lighting) connection(c, true);
}

void TBottleneckWorkbook::Finish() {
  using namespace knelpuntwerkmap_detail;
  // Covers the object sheets only; the information sheet was fitted when it was filled. Widths are
  // worked out from the cells present, so rows added later would not be counted.
  for (std::int32_t i = 1; i <= 5; ++i) {
    TWritableSheet& s = book_.Sheet(i);
    const auto last = static_cast<std::int32_t>(Looks()[static_cast<std::size_t>(i - 1)].Headers.size()) - 1;
    s.AutoFitColumns({0, 0, last, std::max(s.LastRow(), 0)});
    s.FreezePanes(0, 1);
  }
}

void TBottleneckWorkbook::AddErrors(const TStringList& errors) {
  TWritableSheet& s = book_.AddSheet("Fouten");
  // Line i of the list goes to row i, and an empty line leaves its row blank.
  for (int i = 0; i < errors.Count(); ++i)
    if (!errors[i].empty()) s.SetText(0, i, errors[i]);
  // With an empty list Count() - 1 would be -1; the maximum keeps the range at row 0. The sheet is
  // added even then.
  s.AutoFitColumns({0, 0, 0, std::max(errors.Count() - 1, 0)});
}

std::filesystem::path BottleneckWorkbookFile(const TNetwerk& network) {
  // An empty path tells the caller that there is no name to derive a file from: the network has a
  // blank file name or, below, one that ends in a folder.
  if (Trim(network.FileNaam).empty()) return {};
  std::filesystem::path file = PathFromUtf8(network.FileNaam);
  if (!file.has_filename()) return {};
  // Only the last extension is replaced and the folder is kept: "map/net.v1.abc" becomes
  // "map/net.v1.xlsx", and a name without an extension gets one.
  return file.replace_extension(".xlsx");
}

}  // namespace wexa
