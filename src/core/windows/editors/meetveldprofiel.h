// The measuring field's profile chart: the series of its measurement files, with the results of
// a network loading run over a profile file at the same place, for the large chart window; and
// the same series turned into load pattern types of seven resolutions, written as the
// "Profile" sheet of a workbook the type library can take in.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/stringlist.h"

namespace wexa {

struct TMeetveld;
struct TNetwerk;
struct TPatroonType;
struct TProfiel;

// The resolutions the series become, in the order they are made.
inline constexpr std::array<int16_t, 7> MeetveldPatroonSoorten{-24, -48, -96, -72, -144, -288, -168};

struct TMeetveldGrafiek {
  std::string Titel;
  std::vector<std::unique_ptr<TProfiel>> Profielen;  // measured, then calculated
  std::vector<std::unique_ptr<TPatroonType>> Patroontypen;
  // Files that gave nothing, by the name they resolved to, and why.
  TStringList Meldingen;
  TMeetveldGrafiek();
  ~TMeetveldGrafiek();
};

// The chart of the field as shown: the rows (file name, columns) of its files grid, the file
// names with the network's and the program's variables and the environment filled in. Only
// regular files are read; every other name, and every file that does not read, is a line
// of Meldingen. With patroontypen also the pattern types of every measured series.
void MaakMeetveldGrafiek(const TNetwerk& netwerk, const TMeetveld& veld,
                         const std::vector<std::array<std::string, 2>>& bestanden, bool patroontypen,
                         TMeetveldGrafiek& uit);

// One pattern type per resolution of MeetveldPatroonSoorten, appended.
void MakePatroontypen(const TProfiel& profiel, std::vector<std::unique_ptr<TPatroonType>>& lijst);

// The "Profile" sheet of the pattern types: "Name", "Sort", "f1" .. "fN" (N the largest
// resolution), then a row per type with its values to 3 significant digits, written to the
// file whole or not at all; the workbook is then offered to the user. Throws EWexaError
// when the file cannot be written (it then stays as it was).
void ExportPatroontypen(const std::vector<std::unique_ptr<TPatroonType>>& lijst, const std::string& bestand);

}  // namespace wexa
