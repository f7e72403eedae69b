/*
 * Fills a table cell by cell, with the storage growing on demand. AddCell does the actual writing
 * and remembers its position, from which AddNextCell and AddNextRow derive theirs. Cells and
 * column definitions grow independently.
 */
#include "core/exchange/tabel.h"

#include <algorithm>
#include <stdexcept>

namespace wexa {

void TTabel::AddBeschrijving(const std::string& regel) { Beschrijving.Add(regel); }

int32_t TTabel::AddKolom(const std::string& groep, const std::string& naam, const std::string& eenheid, char soort,
                         int32_t breedte, int32_t extraSpaties) {
  // The returned index is the kolom that AddCell expects.
  Kolommen.push_back({groep, naam, eenheid, soort, breedte, extraSpaties});
  return static_cast<int32_t>(Kolommen.size()) - 1;
}

int32_t TTabel::AddKolom(const std::string& naam, const std::string& eenheid, char soort, int32_t breedte,
                         int32_t extraSpaties) {
  return AddKolom("", naam, eenheid, soort, breedte, extraSpaties);
}

void TTabel::AddCell(int32_t kolom, int32_t rij, const std::string& waarde) {
  if (kolom < 0 || rij < 0) throw std::out_of_range("Tabelcel buiten de tabel");
  const auto k = static_cast<size_t>(kolom);
  const auto r = static_cast<size_t>(rij);
  // Only the addressed column is lengthened, so columns can differ in length and readers must
  // check each one's size.
  if (Cellen.size() <= k) Cellen.resize(k + 1);
  if (Cellen[k].size() <= r) Cellen[k].resize(r + 1);
  Cellen[k][r] = waarde;
  laatsteKolom_ = kolom;
  laatsteRij_ = rij;
}

// In an empty table row -1 is raised to 0, so the first cell lands at 0,0.
void TTabel::AddNextCell(const std::string& waarde) { AddCell(laatsteKolom_ + 1, std::max(laatsteRij_, 0), waarde); }

// After a cell in row 4 this writes column 0 of row 5.
void TTabel::AddNextRow(const std::string& waarde) { AddCell(0, laatsteRij_ + 1, waarde); }

void TTabel::AddObject(int32_t rij, TKardonObject* object) {
  if (rij < 0) throw std::out_of_range("Tabelrij buiten de tabel");
  // Skipped rows get a null object; the last written cell does not move.
  if (Objects.size() <= static_cast<size_t>(rij)) Objects.resize(static_cast<size_t>(rij) + 1, nullptr);
  Objects[static_cast<size_t>(rij)] = object;
}

void TTabel::Clear() {
  Beschrijving.Clear();
  Kolommen.clear();
  Cellen.clear();
  Objects.clear();
  laatsteRij_ = -1;
  laatsteKolom_ = -1;
}

}  // namespace wexa
