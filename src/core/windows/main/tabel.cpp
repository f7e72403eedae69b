/*
 * Carries a table from its column-wise source to text or a workbook. VulRaster lays it out as
 * rows, headings first, and the sort and delete functions change that raster in place, keeping the
 * row objects and column properties in step with the cells. The raster then becomes fixed-width
 * lines, tab-separated lines or an export description with typed cells. SchrijfTabelExport needs
 * only that description to write the workbook, so it never sees the raster.
 */
#include "core/windows/main/tabel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/model/texthelpers.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/envfile.h"
#include "platform/utf8.h"
#include "platform/workbookwriter.h"

namespace wexa {

// Starts out as SchrijfTabelExport; as a variable it can be set to another function of the same
// shape.
TTabelExportSchrijver TabelExportSchrijver = SchrijfTabelExport;

// Group texts do not follow a column's alignment. For the other rows a column outside the raster
// throws std::out_of_range.
TUitlijning TTabelRaster::CelUitlijning(int32_t kolom, int32_t rij) const {
  if (rij == GroepRij) return TUitlijning::Standaard;
  return Uitlijning.at(static_cast<size_t>(kolom));
}

TTabelRaster VulRaster(const TTabel& tabel) {
  TTabelRaster r;
  const bool groepen = std::any_of(tabel.Kolommen.begin(), tabel.Kolommen.end(),
                                   [](const TTabelKolom& k) { return !IsBlankText(k.Groep); });
  const bool eenheden = std::any_of(tabel.Kolommen.begin(), tabel.Kolommen.end(),
                                    [](const TTabelKolom& k) { return !IsBlankText(k.Eenheid); });
  // Absent heading rows are -1, which makes the sums below work out: with groups and units the
  // rows are 0, 1 and 2 and KopRijen is 3; with units only they are -1, 0 and 1 and KopRijen is 2;
  // without columns KopRijen is 0.
  r.GroepRij = groepen ? 0 : -1;
  r.NaamRij = tabel.Kolommen.empty() ? -1 : r.GroepRij + 1;
  r.EenheidRij = eenheden && r.NaamRij >= 0 ? r.NaamRij + 1 : -1;
  r.KopRijen = std::max({r.GroepRij, r.NaamRij, r.EenheidRij}) + 1;

  // There is at least one data row, even when the table has no cells.
  size_t dataRijen = 1;
  for (const auto& kolom : tabel.Cellen) dataRijen = std::max(dataRijen, kolom.size());
  // At least one column follows the fixed ones: 2 fixed columns give a raster of 3 or more.
  const size_t kolommen = std::max({tabel.Kolommen.size(), tabel.Cellen.size(),
                                    static_cast<size_t>(std::max(tabel.VasteKolommen, 0)) + 1});
  r.VasteKolommen = std::max(tabel.VasteKolommen, 0);
  // Every row gets the same number of cells; sorting, deleting and writing index rows by column
  // and rely on it.
  r.Rijen.assign(static_cast<size_t>(r.KopRijen) + dataRijen, std::vector<std::string>(kolommen));
  r.RijObjecten.assign(r.Rijen.size(), nullptr);
  r.Uitlijning.assign(kolommen, TUitlijning::Standaard);
  r.ExtraSpaties.assign(kolommen, 0);

  for (size_t c = 0; c < tabel.Kolommen.size(); ++c) {
    const TTabelKolom& k = tabel.Kolommen[c];
    // Columns that have cells but no definition are not reached here and keep the standard
    // alignment.
    r.Uitlijning[c] = (k.Soort == 'I' || k.Soort == 'R') ? TUitlijning::Rechts : TUitlijning::Links;
    if (r.GroepRij >= 0) r.Rijen[static_cast<size_t>(r.GroepRij)][c] = k.Groep;
    if (r.NaamRij >= 0) r.Rijen[static_cast<size_t>(r.NaamRij)][c] = k.Naam;
    if (r.EenheidRij >= 0) r.Rijen[static_cast<size_t>(r.EenheidRij)][c] = k.Eenheid;
    r.ExtraSpaties[c] = k.ExtraSpaties;
  }
  if (r.GroepRij >= 0) {
    // Finds runs of neighbouring columns with the same group text and records start and length: A,
    // A, B gives one merged cell {0, 2}, while the single B needs none.
    size_t begin = 0;
    while (begin < tabel.Kolommen.size()) {
      size_t eind = begin + 1;
      while (eind < tabel.Kolommen.size() && tabel.Kolommen[eind].Groep == tabel.Kolommen[begin].Groep) ++eind;
      if (eind - begin > 1)
        r.GroepCellen.push_back({static_cast<int32_t>(begin), static_cast<int32_t>(eind - begin)});
      begin = eind;
    }
  }
  // The source is stored by column, the raster by row. Where a column is shorter than the longest,
  // its remaining cells stay empty.
  for (size_t c = 0; c < tabel.Cellen.size(); ++c)
    for (size_t rij = 0; rij < tabel.Cellen[c].size(); ++rij)
      r.Rijen[static_cast<size_t>(r.KopRijen) + rij][c] = tabel.Cellen[c][rij];
  // Rows without an object keep nullptr, and objects beyond the last data row are dropped.
  for (size_t rij = 0; rij < tabel.Objects.size() && rij < dataRijen; ++rij)
    r.RijObjecten[static_cast<size_t>(r.KopRijen) + rij] = tabel.Objects[rij];
  return r;
}

// A strict "comes before": equal cells give false both ways, so SorteerRijen leaves them. "9"
// precedes "10" because both are numbers, and "10" precedes "abc".
bool TabelCelVoor(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  const bool ga = TryParseFloatText(a, x);
  const bool gb = TryParseFloatText(b, y);
  if (ga && gb) return x < y;
  if (ga != gb) return ga;  // numbers before texts
  return a < b;             // by character code; the empty text first
}

// Sorts the inclusive range by exchanging rows; the clamping keeps headings out of it. Equal rows
// can change order: 2a, 2b, 1 becomes 1, 2b, 2a, so another sorting method may give a different
// result.
void SorteerRijen(TTabelRaster& raster, int32_t kolom, int32_t eerste, int32_t laatste) {
  if (kolom < 0 || kolom >= raster.Kolommen()) return;
  eerste = std::max(eerste, raster.KopRijen);
  laatste = std::min(laatste, static_cast<int32_t>(raster.Rijen.size()) - 1);
  for (int32_t i = eerste; i < laatste; ++i)
    for (int32_t j = i + 1; j <= laatste; ++j) {
      auto& ri = raster.Rijen[static_cast<size_t>(i)];
      auto& rj = raster.Rijen[static_cast<size_t>(j)];
      if (TabelCelVoor(rj[static_cast<size_t>(kolom)], ri[static_cast<size_t>(kolom)])) {
        std::swap(ri, rj);
        // The object belongs to its row and has to move along with it.
        std::swap(raster.RijObjecten[static_cast<size_t>(i)], raster.RijObjecten[static_cast<size_t>(j)]);
      }
    }
}

// Both ends are inclusive. Heading rows cannot be removed, since the start is raised to the first
// data row.
void VerwijderRijen(TTabelRaster& raster, int32_t eerste, int32_t laatste) {
  eerste = std::max(eerste, raster.KopRijen);
  laatste = std::min(laatste, static_cast<int32_t>(raster.Rijen.size()) - 1);
  if (eerste > laatste) return;
  raster.Rijen.erase(raster.Rijen.begin() + eerste, raster.Rijen.begin() + laatste + 1);
  raster.RijObjecten.erase(raster.RijObjecten.begin() + eerste, raster.RijObjecten.begin() + laatste + 1);
}

void VerwijderKolommen(TTabelRaster& raster, int32_t eerste, int32_t laatste) {
  eerste = std::max(eerste, 0);
  laatste = std::min(laatste, raster.Kolommen() - 1);
  if (eerste > laatste) return;
  // Headings lose the same columns as the data, and so must the two property lists below, which
  // are indexed by column.
  for (auto& rij : raster.Rijen) rij.erase(rij.begin() + eerste, rij.begin() + laatste + 1);
  raster.Uitlijning.erase(raster.Uitlijning.begin() + eerste, raster.Uitlijning.begin() + laatste + 1);
  raster.ExtraSpaties.erase(raster.ExtraSpaties.begin() + eerste, raster.ExtraSpaties.begin() + laatste + 1);
  // Subtracts only the fixed columns inside the removed range: with 3 fixed, removing 1 to 4 takes
  // away min(5, 3) - 1 = 2 and leaves 1; removing 3 to 4 takes none.
  raster.VasteKolommen = std::max(0, raster.VasteKolommen - std::max(0, std::min(laatste + 1, raster.VasteKolommen) - eerste));
  // Merged group cells no longer line up once columns go; show the group texts singly.
  raster.GroepCellen.clear();
}

namespace {

std::string PasCel(const std::string& tekst, TUitlijning uitlijning, int32_t w) {
  switch (uitlijning) {
    case TUitlijning::Links:
      return TakeLeftChars(PadWithTrailingSpaces(tekst, w), w);
    case TUitlijning::Rechts:
      return TakeLeftChars(PadWithLeadingSpaces(tekst, w), w);
    default:
      return {};
  }
}

void BeschrijvingVooraf(const TStringList& beschrijving, TStringList& regels) {
  if (beschrijving.Empty()) return;
  regels.AddStrings(beschrijving);
  regels.Add("");
}

}  // namespace

void RasterAlsTekst(const TTabelRaster& raster, const TStringList& beschrijving,
                    const std::vector<int32_t>& kolomBreedtes, TStringList& regels) {
  regels.Clear();
  BeschrijvingVooraf(beschrijving, regels);
  std::vector<int32_t> w(static_cast<size_t>(raster.Kolommen()), 0);
  for (size_t c = 0; c < w.size(); ++c) {
    // Pixels become characters by taking off 10 and counting 5 per character: 60 gives 10, 63
    // gives 11. A column without a given width counts as 10 pixels and so gets 0 characters.
    const int32_t px = c < kolomBreedtes.size() ? kolomBreedtes[c] : 10;
    w[c] = static_cast<int32_t>(std::nearbyint((px - 10) / 5.0));
  }
  // Builds one line; a null row gives the dashes under the headings, with the same spacing so that
  // they line up.
  auto bouw = [&](const std::vector<std::string>* rij, int32_t r) {
    std::string regel;
    for (size_t c = 0; c < w.size(); ++c) {
      regel += ' ';
      regel += MakeSpaces(raster.ExtraSpaties[c]);
      if (rij) regel += PasCel((*rij)[c], raster.CelUitlijning(static_cast<int32_t>(c), r), w[c]);
      else regel += MakeDashes(w[c]);
    }
    // Every column starts with a separating space, so the first one is taken off again.
    if (!regel.empty()) regel.erase(0, 1);
    return regel;
  };
  for (size_t r = 0; r < raster.Rijen.size(); ++r) {
    regels.Add(bouw(&raster.Rijen[r], static_cast<int32_t>(r)));
    // Comes right after the last heading row; without headings no dashes are written.
    if (static_cast<int32_t>(r) + 1 == raster.KopRijen) regels.Add(bouw(nullptr, -1));
  }
}

void RasterAlsTabText(const TTabelRaster& raster, const TStringList& beschrijving, TStringList& regels) {
  regels.Clear();
  BeschrijvingVooraf(beschrijving, regels);
  for (const auto& rij : raster.Rijen) {
    std::string regel;
    for (size_t c = 0; c < rij.size(); ++c) {
      if (c) regel += '\t';
      regel += rij[c];
    }
    regels.Add(regel);
  }
}

// An EWexaError does not leave this function: its message is returned in Error, in the same result
// type a finished save gives.
TCodePageWrite BewaarRasterAlsTekst(const TTabelRaster& raster, const TStringList& beschrijving,
                                    const std::string& bestand) {
  TStringList regels;
  RasterAlsTabText(raster, beschrijving, regels);
  try {
    return regels.SaveToFile(bestand, TTextEncoding::Cp1252, TLineBreak::CrLf);
  } catch (const EWexaError& e) {
    TCodePageWrite niet;
    niet.Error = e.what();
    return niet;
  }
}

TExportCel ExportCel(const std::string& tekst) {
  TExportCel cel;
  cel.Tekst = tekst;
  if (tekst.empty()) return cel;
  // "0 A" to "12 A" are settled as text before the number, date and time parsers get to see them.
  for (int a = 0; a <= 12; ++a)
    if (tekst == std::to_string(a) + " A") {
      cel.Soort = TExportSoort::Tekst;
      return cel;
    }
  // A number with a zero before another digit stays text and keeps its zeros, as "007" does; "0"
  // and "0.5" go on to the number test.
  if (tekst.size() >= 2 && tekst[0] == '0' && tekst[1] >= '0' && tekst[1] <= '9' && IsFloatText(tekst)) {
    cel.Soort = TExportSoort::Tekst;
    return cel;
  }
  double v = 0;
  // Numbers are tried before dates, so a text both parsers accept is exported as a number.
  if (TryParseFloatText(tekst, v)) {
    cel.Soort = TExportSoort::Getal;
    cel.Waarde = v;
  } else if (TryTextToDateTime(tekst, v) || TryTextToDate(tekst, v) || TryTextToTime(tekst, v)) {
    cel.Soort = TExportSoort::DatumTijd;
    cel.Waarde = v;
  } else {
    cel.Soort = TExportSoort::Tekst;
  }
  return cel;
}

TTabelExport MaakTabelExport(const TTabelRaster& raster, const TStringList& beschrijving, const std::string& titel) {
  TTabelExport e;
  e.Titel = titel;
  e.BladNaam = LowerCaseCapitalizeFirstLetter(titel);
  for (int i = 0; i < beschrijving.Count(); ++i) {
    TExportCel cel;
    cel.Soort = TExportSoort::Tekst;
    cel.Tekst = beschrijving[i];
    e.Rijen.push_back({cel});
  }
  // The blank row separates the description from the table and counts in EersteTabelRij: two
  // description lines put the table at row 3.
  if (!beschrijving.Empty()) e.Rijen.emplace_back();
  e.EersteTabelRij = static_cast<int32_t>(e.Rijen.size());
  for (const auto& rij : raster.Rijen) {
    std::vector<TExportCel> cellen;
    for (const std::string& t : rij) cellen.push_back(ExportCel(t));
    e.Rijen.push_back(std::move(cellen));
  }
  // Shifts a raster row to its sheet row, so with the table at row 3 name row 1 becomes 4; an
  // absent row stays -1.
  auto plaats = [&](int32_t rij) { return rij < 0 ? -1 : rij + e.EersteTabelRij; };
  e.GroepRij = plaats(raster.GroepRij);
  e.NaamRij = plaats(raster.NaamRij);
  e.EenheidRij = plaats(raster.EenheidRij);
  e.VasteRijen = raster.KopRijen;
  e.VasteKolommen = raster.VasteKolommen;
  e.Kolommen = raster.Kolommen();
  for (int32_t c = 0; c < e.Kolommen; ++c)
    e.KopRechts.push_back(raster.Uitlijning[static_cast<size_t>(c)] == TUitlijning::Rechts);
  return e;
}

// Reports an EWexaError as false with its message in fout. Saving is the last step, so an error
// while filling or formatting the sheet means the file is not written.
bool SchrijfTabelExport(const TTabelExport& e, const std::string& bestand, std::string& fout) {
  try {
    TWritableWorkbook boek;
    boek.SetTitle(e.Titel);
    TWritableSheet& blad = boek.AddSheet();
    // A caption a sheet cannot be named by keeps the sheet's own name.
    try {
      // Excel allows at most 31 characters in a sheet name.
      if (!e.BladNaam.empty()) boek.RenameSheet(0, Utf8Left(e.BladNaam, 31));
    } catch (const EWexaError&) {
    }
    for (size_t r = 0; r < e.Rijen.size(); ++r)
      for (size_t c = 0; c < e.Rijen[r].size(); ++c) {
        const TExportCel& cel = e.Rijen[r][c];
        const auto kol = static_cast<int32_t>(c), rij = static_cast<int32_t>(r);
        switch (cel.Soort) {
          case TExportSoort::Tekst: blad.SetText(kol, rij, cel.Tekst); break;
          case TExportSoort::Getal: blad.SetNumber(kol, rij, cel.Waarde); break;
          case TExportSoort::DatumTijd: blad.SetDate(kol, rij, cel.Waarde); break;
          case TExportSoort::Leeg: break;
        }
      }
    const int32_t laatsteKolom = std::max(e.Kolommen - 1, 0);
    // Styles a row across all table columns; the -1 of an absent heading row is skipped.
    auto rijOpmaak = [&](int32_t rij, auto zet) {
      if (rij >= 0) blad.FormatRange({0, rij, laatsteKolom, rij}, zet);
    };
    rijOpmaak(e.GroepRij, [](TCellStyle& s) { s.Underline = true; });
    rijOpmaak(e.NaamRij, [](TCellStyle& s) { s.Bold = true; });
    rijOpmaak(e.EenheidRij, [](TCellStyle& s) { s.Italic = true; });
    const int32_t eersteData = e.EersteTabelRij + e.VasteRijen;
    const int32_t laatsteRij = static_cast<int32_t>(e.Rijen.size()) - 1;
    // Without this test a table with headings only would give a range that ends above its start.
    if (e.VasteKolommen > 0 && laatsteRij >= eersteData)
      blad.FormatRange({0, eersteData, e.VasteKolommen - 1, laatsteRij}, [](TCellStyle& s) { s.Bold = true; });
    // Right-aligns just the heading cells of these columns; the range stops above the first data
    // row.
    for (int32_t c = 0; c < e.Kolommen && c < static_cast<int32_t>(e.KopRechts.size()); ++c)
      if (e.KopRechts[static_cast<size_t>(c)] && e.VasteRijen > 0)
        blad.FormatRange({c, e.EersteTabelRij, c, e.EersteTabelRij + e.VasteRijen - 1},
                         [](TCellStyle& s) { s.Horizontal = THorizontalAlignment::Right; });
    // Measured from the table's first row, so long description lines do not widen the columns.
    blad.AutoFitColumns({0, e.EersteTabelRij, laatsteKolom, std::max(laatsteRij, e.EersteTabelRij)});
    // eersteData counts from the top of the sheet, so the description stays in view together with
    // the headings.
    if (e.VasteRijen > 0 || e.VasteKolommen > 0) blad.FreezePanes(e.VasteKolommen, eersteData);
    boek.Save(PathFromUtf8(bestand));
  } catch (const EWexaError& ex) {
    fout = ex.what();
    return false;
  }
  return true;
}

// Takes zero-based positions. The letters have no zero digit, hence n - 1 in both steps: column 25
// gives "Z", and column 27 starts with n = 28, giving B, then n = 1, giving A, so with row 0 the
// name is "AB1". The 64-bit sums keep the + 1 from overflowing.
std::string CelNaam(int32_t kolom, int32_t rij) {
  std::string letters;
  int64_t n = static_cast<int64_t>(kolom) + 1;
  while (n > 0) {
    const int64_t rest = (n - 1) % 26;
    letters.insert(letters.begin(), static_cast<char>('A' + rest));
    n = (n - 1) / 26;
  }
  return letters + std::to_string(static_cast<int64_t>(rij) + 1);
}

}  // namespace wexa
