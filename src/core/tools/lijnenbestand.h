// The overhead-line calculator's own file: an ini file with the settings, the picture paths,
// the circuits and the earth wires, one tab-separated line each.
#pragma once

#include <string>
#include <vector>

#include "core/tools/lijnimpedantie.h"
#include "platform/cp1252.h"

namespace wexa {

struct TLijnenBestand {
  double Grondweerstand{100};  // Ohm.m
  double Frequentie{50};       // Hz
  std::vector<std::string> Afbeeldingen;
  std::vector<TCircuit> Circuits;
  std::vector<TAarddraad> Aarddraden;
};

// The conductor type's name as the file holds it: the library type's, or the unknown name
// the file gave.
std::string LijnTypeNaam(const TCircuit& c);
std::string LijnTypeNaam(const TAarddraad& e);

// The key a circuit or earth wire is written under: its name, or the word and its position
// (from 1) when the name is blank.
std::string LijnenSleutel(const std::string& naam, const char* woord, size_t positie);
// Two circuits (or earth wires) whose keys differ only in letter case would share one line of
// the file, and the first would be lost; a key the file would give back otherwise, or not at
// all (NaamSleutelFout), would lose or change its circuit: both refused with the names.
bool CheckLinesFileNames(const TLijnenBestand& b, std::string& melding);
// The file exists and is not an overhead-line file: writing into it would change a file of
// another kind, which the caller asks about first.
bool IsOtherKindOfFile(const std::string& path);

// Reads the file; false with the message for a file of another kind or version, or of more
// circuits or earth wires than a calculation takes (nothing is read then).
bool ReadLinesFile(const std::string& path, TLijnenBestand& b, std::string& melding);
// Writes the file, keeping what it holds beyond the calculator's sections; the old file is
// replaced only when the new one is complete. Not Written, with the message in Error, when it
// cannot, also for a value that is no number (nothing is written then). The result names what
// the file holds with "?" (a picture's path, section "Pictures").
TCodePageWrite WriteLinesFile(const std::string& path, const TLijnenBestand& b);

// A picture path from the file may be opened in the desktop's viewer only when it names an
// existing regular file of a picture format; false with the reason otherwise.
bool IsOpenablePicture(const std::string& path, std::string& reden);

struct TTabel;
// The table window's view of a result matrix: one column per index, each listing one matrix row.
void MatrixTabel(const TComplexMatrix& Z, const std::vector<std::string>& namen, const std::string& titel,
                 TTabel& tabel);

}  // namespace wexa
