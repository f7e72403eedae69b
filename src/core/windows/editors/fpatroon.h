// The load pattern editor's logic ("Profiel"): a pattern's name, its profile type's name and
// kind, and its values in a grid laid out by the kind (time steps by day type, weekday or
// month, with a grid of month or week factors for two kinds), with the chart of what the cells
// hold. OK reads the cells back; a cell still holding the text it was shown with keeps the
// stored value exactly, and an untouched kind keeps the stored code, so an untouched pattern
// stays as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/editors/bedieningen.h"
#include "core/windows/network/patroongrafiek.h"

namespace wexa {

struct TPatroon;
struct TPatroonType;

// A grid of texts with its captions; cell (kolom, rij) numbered from 1 as the grid shows it.
struct TPatroonRaster {
  bool Zichtbaar = true;
  std::string Hoek;
  std::vector<std::string> Kolomkoppen, Rijkoppen;
  std::vector<std::vector<std::string>> Cellen;   // [rij - 1][kolom - 1]
  std::vector<std::vector<std::string>> Vulling;  // what the fill wrote
  std::vector<bool> Gewijzigd;                    // the modified mark per row

  int32_t Kolommen() const { return static_cast<int32_t>(Kolomkoppen.size()); }
  int32_t Rijen() const { return static_cast<int32_t>(Rijkoppen.size()); }
  std::string& Cel(int32_t kolom, int32_t rij);
  const std::string& Cel(int32_t kolom, int32_t rij) const;
};

// The chart of the cells: up to twelve series, the vertical axis held at 0 on the side where
// all values lie.
struct TPatroonGrafiekSerie {
  bool Actief = false;
  uint32_t Kleur = 0;  // $00BBGGRR
  std::vector<TGrafiekPunt> Punten;
};
struct TPatroonEditorGrafiek {
  std::vector<TPatroonGrafiekSerie> Series;  // twelve
  bool MinNul = false, MaxNul = false;
};

// The cells as tab-separated text: the rectangle of columns van..tot and rows boven..onder
// (numbered from 1), or the whole grid with its captions.
std::string KopieerRaster(const TPatroonRaster& raster, int32_t vanKolom, int32_t boven, int32_t totKolom,
                          int32_t onder);
std::string KopieerHeelRaster(const TPatroonRaster& raster);
// Tab-separated text into the cells from (kolom, rij) on, cell by cell, what falls outside the
// grid left out; a written row gets the modified mark. True when a cell was written.
bool PlakInRaster(TPatroonRaster& raster, int32_t kolom, int32_t rij, std::string_view tekst);

class TPatroonDialoog {
 public:
  TPatroonDialoog();
  ~TPatroonDialoog();
  TPatroonDialoog(const TPatroonDialoog&) = delete;
  TPatroonDialoog& operator=(const TPatroonDialoog&) = delete;

  void Setup(TPatroon& patroon, bool editable);
  void FormShow();
  // A profile type chosen: copied into the working copy's own type and shown.
  void PatroontypeComboBoxClick();
  // Another kind: the stored values laid out for it; what was typed since the fill is dropped.
  void SoortComboBoxClick();
  // The count of the free kind typed; ignored until it is a whole number.
  void AantalWaardenChange(const std::string& tekst);
  // OK: a cell that is no number keeps the dialog open on it (no message); then the check.
  void OkButtonClick(TOkGang& ok);
  TPatroonEditorGrafiek Grafiek() const;

  // Kind index (0 to 12) of a stored Soort and the count it shows; the code of a kind index.
  static int32_t SoortIndex(int16_t soort, int32_t& aantal);
  static int16_t SoortCode(int32_t index, int32_t aantal);

  TTekstVeld Naam;
  TObjectLijst<TPatroonType> Patroontype;
  TKeuze Soort;
  int32_t AantalWaarden = 250;
  TBediening Aantal;  // the count control and its label
  TPatroonRaster Waarden, Factoren;
  bool Editable = true;
  // After a refused OK: the grid (0 values, 1 factors) and cell that took the focus.
  int32_t FoutRaster = -1, FoutKolom = 0, FoutRij = 0;

  TPatroon* ThisPatroon = nullptr;
  TPatroon* EditPatroon = nullptr;

 private:
  void ShowSoort();
  void FillGrid();
  int32_t Index(int32_t kolom, int32_t rij) const;

  int32_t getoondeSoort_ = 0, getoondAantal_ = 0;
};

}  // namespace wexa
