// The table that result views, reports and calculators fill (TTabel): columns with a group,
// caption, unit and alignment kind, text cells by column and row, and the object of each row.
// The table window shows it as a grid (core/windows/main/tabel.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/stringlist.h"

namespace wexa {

struct TKardonObject;

struct TTabelKolom {
  std::string Groep;    // caption shared by adjacent columns
  std::string Naam;     // column caption
  std::string Eenheid;  // unit
  char Soort = 'C';     // "I" and "R" columns are right-aligned, the others left-aligned
  int32_t Breedte = 0;  // the caller's width; the window sizes columns to their contents
  int32_t ExtraSpaties = 0;  // blanks before the column in the text view
};

// The last written cell is kept per table (not shared between tables), so two tables can be
// filled side by side.
struct TTabel {
  std::string Titel;
  TStringList Beschrijving;
  int32_t VasteKolommen = 0;
  std::vector<TTabelKolom> Kolommen;
  std::vector<std::vector<std::string>> Cellen;  // per column, per row
  std::vector<TKardonObject*> Objects;           // per row; not owned

  void AddBeschrijving(const std::string& regel);
  int32_t AddKolom(const std::string& groep, const std::string& naam, const std::string& eenheid, char soort,
                   int32_t breedte, int32_t extraSpaties);
  int32_t AddKolom(const std::string& naam, const std::string& eenheid, char soort, int32_t breedte,
                   int32_t extraSpaties);
  // Negative positions are refused with std::out_of_range.
  void AddCell(int32_t kolom, int32_t rij, const std::string& waarde);
  void AddNextCell(const std::string& waarde);  // the column after the last written cell
  void AddNextRow(const std::string& waarde);   // column 0 of the row after it
  void AddObject(int32_t rij, TKardonObject* object);
  // Empties description, columns, cells and objects; the title and fixed columns stay.
  void Clear();

  int32_t LaatsteRij() const { return laatsteRij_; }
  int32_t LaatsteKolom() const { return laatsteKolom_; }

 private:
  int32_t laatsteRij_ = -1;
  int32_t laatsteKolom_ = -1;
};

}  // namespace wexa
