// Net locations: named places on the map (substations, mostly) that point to the network file
// behind them and its sheet, kept in a ".nlf" file. Every entry of the file is kept, also one
// the map cannot show (outside its bounds, or past the 200 the map shows), so that saving the
// file again never loses a station.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp1252.h"

namespace wexa {

class TStringList;
struct TKaartBeeld;
class TKaartNetwerkVenster;

struct TStation {
  std::string Naam;  // at most 4 characters
  std::string Omschrijving;
  std::string KnfBestand;
  std::string RegioCode;
  double X{}, Y{};
  TKaartNetwerkVenster* NetwerkForm{};  // never stored
  std::string TabbladNaam;
  uint32_t Kleur = 0xFF0000;  // blue
  // Not shown on the map (outside its bounds, or beyond the 200 shown); written back as read.
  bool Verborgen = false;
};

inline constexpr int32_t MaxNetlocaties = 200;

struct TNetlocaties {
  std::vector<std::unique_ptr<TStation>> Stations;  // file order, shown and hidden alike
  std::vector<TStation*> Getoond() const;           // the ones the map shows
  int32_t AantalGetoond() const;
  // Removes a station (of either kind); false when the list does not hold it.
  bool Verwijder(const TStation* station);
};

// One line of the file; nullptr for an empty line. The name is cut to 4 characters; without
// a colour field the colour is blue, an unreadable one reads as 0.
std::unique_ptr<TStation> ParseStationLine(const std::string& regel);
std::string FormatStationLine(const TStation* station);

// Replaces the list by the file's section "Netlocaties"; the stations outside the map's
// bounds (beeld, when given) or past the 200th shown are kept hidden. Returns the number of
// keys read; -1 when the file could not be read. Where it read none, why in waarom (when
// given): the file is not there, the cause of the failed reading, or the file holds none.
int32_t ReadNetlocaties(TNetlocaties& lijst, const std::string& bestand, const TKaartBeeld* beeld,
                        std::string* waarom = nullptr);
// Writes every station (the hidden ones too) into the section, keeping the file's other
// sections; not Written when the file could not be written (it is then unchanged). The
// station of a text the file holds otherwise than given ("?" for what the code page lacks, "_"
// for an apostrophe in a field between apostrophes or a double quote in the network file's
// name) is keyed by its number in the list, from 1.
TCodePageWrite WriteNetlocaties(const TNetlocaties& lijst, const std::string& bestand);

// A network file's name as a new station keeps it: absolute, so that the station finds its
// file whatever folder the program is started in.
std::string AbsoluutNetwerkbestand(const std::string& bestand);
// Whether two names give the same network file, as the file system says: the same existing
// file, or the same absolute name (letter case counts).
bool ZelfdeNetwerkbestand(const std::string& a, const std::string& b);
// What ZelfdeNetwerkbestand compares, for comparing one name with many: empty for no name.
std::string NetwerkbestandSleutel(const std::string& bestand);

// A recent file moved to (or added at) the end. The name is taken by value: callers pass an
// entry of the very list, which the move deletes.
void AddToRecentFiles(TStringList& lijst, std::string bestand);

}  // namespace wexa
