// The grid the table window shows of a table that result views and reports fill (TTabel, in
// core/exchange/tabel.h): header rows, merged group cells, sorting, removing rows and columns,
// the aligned text view, the tab-separated text file and the cells of the workbook export. The
// grid changes only itself, never the table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/exchange/tabel.h"
#include "platform/stringlist.h"

namespace wexa {

struct TKardonObject;

enum class TUitlijning : uint8_t { Standaard, Links, Rechts };

// The grid of a shown table.
struct TTabelRaster {
  int32_t GroepRij = -1;  // header rows, -1 when absent
  int32_t NaamRij = -1;
  int32_t EenheidRij = -1;
  int32_t KopRijen = 0;
  int32_t VasteKolommen = 0;
  std::vector<std::vector<std::string>> Rijen;  // every grid row, header rows first, all ColumnCount wide
  std::vector<TKardonObject*> RijObjecten;      // per grid row (none for header rows)
  std::vector<TUitlijning> Uitlijning;          // per column, of the cells from the name row down
  std::vector<int32_t> ExtraSpaties;            // per column (0 beyond the described columns)
  struct TSamenvoeging {
    int32_t Kolom;
    int32_t Breedte;
  };
  std::vector<TSamenvoeging> GroepCellen;  // merged runs of the group row (only runs of two or more)

  int32_t Kolommen() const { return Uitlijning.empty() ? 0 : static_cast<int32_t>(Uitlijning.size()); }
  int32_t DataRijen() const { return static_cast<int32_t>(Rijen.size()) - KopRijen; }
  TUitlijning CelUitlijning(int32_t kolom, int32_t rij) const;
};

TTabelRaster VulRaster(const TTabel& tabel);

// Orders the grid rows first..last (grid indices) by the column: numbers (read with either
// separator) first in ascending order, then texts by character code, an empty cell before
// every other text. Whole rows move, objects with them.
void SorteerRijen(TTabelRaster& raster, int32_t kolom, int32_t eerste, int32_t laatste);
// True when row a must come before row b by that column's cells.
bool TabelCelVoor(const std::string& a, const std::string& b);
void VerwijderRijen(TTabelRaster& raster, int32_t eerste, int32_t laatste);
void VerwijderKolommen(TTabelRaster& raster, int32_t eerste, int32_t laatste);

// The aligned text view: description lines and an empty line when there is a description,
// then one line per grid row with each cell fitted to (pixel width - 10) / 5 characters and a
// line of dashes after the header rows.
void RasterAlsTekst(const TTabelRaster& raster, const TStringList& beschrijving,
                    const std::vector<int32_t>& kolomBreedtes, TStringList& regels);
// The tab-separated text: description lines and an empty line, then every grid row.
void RasterAlsTabText(const TTabelRaster& raster, const TStringList& beschrijving, TStringList& regels);
// Writes the tab-separated text in CP1252 with CR LF line ends, through a temporary file that
// replaces the target only when complete. Not Written, with the message in Error, when it could
// not be written; an existing file then stays as it was. The result names the lines the file
// holds with "?" for a character its code page lacks.
TCodePageWrite BewaarRasterAlsTekst(const TTabelRaster& raster, const TStringList& beschrijving,
                                    const std::string& bestand);

// The workbook export of a grid, as cells and formats.
enum class TExportSoort : uint8_t { Leeg, Tekst, Getal, DatumTijd };
struct TExportCel {
  TExportSoort Soort = TExportSoort::Leeg;
  std::string Tekst;  // text cells; numbers and dates keep their original text here too
  double Waarde = 0;  // numbers and day numbers
};
// How one cell text reaches the workbook: "0 A" to "12 A", and a number text of at least two
// characters that starts with "0" and a digit, stay texts; otherwise a number, else a date and
// time, a date or a time, else text.
TExportCel ExportCel(const std::string& tekst);
struct TTabelExport {
  std::string Titel;      // workbook title
  std::string BladNaam;   // worksheet name
  std::vector<std::vector<TExportCel>> Rijen;  // from A1 on: description, an empty row, the grid
  int32_t EersteTabelRij = 0;  // the row (0-based) where the grid starts
  int32_t GroepRij = -1, NaamRij = -1, EenheidRij = -1;  // sheet rows (0-based), -1 absent
  int32_t VasteRijen = 0, VasteKolommen = 0;
  std::vector<bool> KopRechts;  // per column: right-aligned headers
  int32_t Kolommen = 0;
};
TTabelExport MaakTabelExport(const TTabelRaster& raster, const TStringList& beschrijving, const std::string& titel);
// A1 names: the column letters A..Z, AA..ZZ, AAA..., then the 1-based row.
std::string CelNaam(int32_t kolom, int32_t rij);

// Writes the export as a new workbook (.xlsx) through the platform's workbook writer: the
// group row underlined, the name row bold, the unit row italic, fixed columns' data bold,
// right-aligned headers, fitted columns and frozen panes below and right of the fixed part.
// The file replaces an existing one only when complete. False with a message otherwise.
bool SchrijfTabelExport(const TTabelExport& exportPlan, const std::string& bestand, std::string& fout);

// The writer the table window's export goes through (SchrijfTabelExport; tests may set
// another). Unset, the export command is not offered.
using TTabelExportSchrijver =
    std::function<bool(const TTabelExport& exportPlan, const std::string& bestand, std::string& fout)>;
extern TTabelExportSchrijver TabelExportSchrijver;

}  // namespace wexa
