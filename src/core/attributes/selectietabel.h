// What the selection dialogs' lists share: rows of cells with the object each stands for, the
// sort state of a list (0 none, 2c+1 ascending and 2c+2 descending by column c), a sort that
// compares keys taken once per row and keeps the order of rows that tie, the rows as TAB
// text for the clipboard, and the sheets text of a drawn object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TKardonObject;

struct TSelectieRij {
  void* Object = nullptr;             // what the row stands for (the list says of which kind)
  int32_t Deel = -1;                  // a part of a cable or connection, else -1
  std::vector<std::string> Cellen;    // column 0 the caption
  std::vector<std::string> Sleutels;  // what a text column sorts by, when not its cell
  double Getal = 0;                   // the key of the list's numeric column
};

struct TSelectieTabel {
  std::vector<std::string> Kolommen;
  std::vector<int32_t> Breedtes;  // pixels
  std::vector<bool> Rechts;       // right-aligned columns (numbers); the others left
  std::vector<TSelectieRij> Rijen;
  int32_t Sort = 0;
  int32_t GetalKolom = -1;  // the column that sorts by the rows' Getal
};

// The sort state after a click on column c (from 0): ascending, or descending when it was
// ascending by that column.
int32_t KolomKlik(int32_t huidig, int32_t kolom);
// Orders the rows by the state, stable; texts by their bytes (UTF-8 keeps the order of the
// characters), the numeric column by number. State 0 leaves the order.
void SorteerTabel(TSelectieTabel& tabel);
// The rows as lines, cells separated by TAB, each line ended by a line break.
std::string RijenAlsTabTekst(const TSelectieTabel& tabel, const std::vector<int32_t>& rijen);

// The sheets on which the object is present, in the order of its presentations: the count,
// ": " and the names joined by ", " ("2: A, B"); empty without one.
std::string BladenTekst(const TKardonObject* object);

}  // namespace wexa
