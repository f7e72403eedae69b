// The type viewer: the component types of one source (the type library as read from the
// type files, one open network, or all of them), one list page per type kind and one per
// alias list, each page sortable by any column; the check of those types and their export
// to a workbook in the layout of a type file.
//
// The working lists refer to types owned by the library or by the networks and never own
// them. A page keeps the library's generation number of its fill: a window that finds
// TypeLibraryGeneration moved on refills before it reads a row again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wexa {

class TStringList;
struct TComponentType;
struct TNetwerk;

// The pages, in page order.
enum TTypePagina : int {
  tpKabel,
  tpTrafo,
  tpSpecialTrafo,
  tpSmoorspoel,
  tpDwTrafo,
  tpRail,
  tpSyngen,
  tpSynMot,
  tpAsyngen,
  tpAsynmot,
  tpWindturbine,
  tpNulTrafo,
  tpLastSchakelaar,
  tpSmeltveiligheid,
  tpVermogenSchakelaar,
  tpStroom,
  tpSpanning,
  tpDistantie,
  tpSpanningMeetTrafo,
  tpStroomMeetTrafo,
  tpBelasting,
  tpOV,
  tpPatroon,
  tpHarmonischen,
  tpRendement,
  tpAliasKabel,
  tpAliasTrafo,
  tpAliasSmoorspoel,
  tpAliasRail,
  tpAliasSmeltveiligheid,
};
inline constexpr int TypePaginaCount = 30;

// One working list per page, in the order the types were taken.
using TTypeLijsten = std::array<std::vector<const TComponentType*>, TypePaginaCount>;

// The library's lists, in list order.
void CollectLibraryTypes(TTypeLijsten& lists);
// Offers every type the network's objects hold (deleted objects, absent parts and
// protections switched off give none) to the lists: a type without a name, or equal to
// one a list already holds, is dropped.
void CollectNetworkTypes(const TNetwerk& network, TTypeLijsten& lists);

// What a cell holds, for its text and for sorting: nothing, a text, a real, a flag or a
// whole number (codes too; Tekst then holds the text shown).
struct TTypeWaarde {
  enum class TSoort : uint8_t { Geen, Tekst, Getal, Vlag, Geheel };
  TSoort Soort = TSoort::Geen;
  double Getal = 0;
  int64_t Geheel = 0;
  std::string Tekst;
};

// Where the shown types come from, for the "Bron" columns.
struct TTypeBronnen {
  std::string File1;
  std::string File2;
  std::function<int(const TComponentType*)> Bestand;  // 1, 2, or 0 when from no file
};

struct TTypeKolom {
  std::string Kop;
  int32_t Breedte = 0;     // pixels; 0 the list's default
  bool Omgekeerd = false;  // a flag that sorts true first
  std::function<TTypeWaarde(const TComponentType&, const TTypeBronnen&)> Waarde;
};

struct TTypePaginaIndeling {
  std::string Tab;  // Dutch, translated where shown
  std::vector<TTypeKolom> Kolommen;
};

// The 30 pages and their columns (made once).
const std::array<TTypePaginaIndeling, TypePaginaCount>& TypePaginaIndelingen();

// The text a cell shows.
std::string TypeWaardeTekst(const TTypeWaarde& value);

// Orders two values of one column ascending: negative, 0 or positive. A missing value comes
// before every other, NaN after every number; equal values give 0.
int VergelijkTypeWaarden(const TTypeWaarde& a, const TTypeWaarde& b, bool reversedFlag);

// The rows of one page: the type behind each row and the texts of its columns.
struct TTypeRij {
  const TComponentType* Type = nullptr;
  std::vector<std::string> Teksten;
};

// Builds the rows of a page from its working list, in list order.
std::vector<TTypeRij> FillTypePage(int page, const std::vector<const TComponentType*>& list,
                                   const TTypeBronnen& sources);

// The sort state after a click on column c (0: none; 2c+1 ascending, 2c+2 descending).
int32_t NextTypeSortState(int32_t state, int32_t column);
// Orders the rows by the sort state, stably: rows equal in the column keep their order.
// A state of 0 or past the columns leaves them as they are.
void SortTypeRows(int page, int32_t state, std::vector<TTypeRij>& rows, const TTypeBronnen& sources);

// The check of the lists' types: one line per type that is not sound.
void CheckTypeLists(const TTypeLijsten& lists, TStringList& faults);

// Writes the lists as a workbook of 28 sheets in the layout of a type file. With a file
// name it is saved there (through a temporary file, so a failed write leaves the old file);
// then it is let go (DisconnectExcel: offered to the user when the program can show it).
// False when no workbook could be started; throws EWexaError when saving failed.
bool ExportTypeLists(const TTypeLijsten& lists, const std::string& fileName = {});

// The viewer's state across showings.
class TTypeViewer {
 public:
  struct TNetwerkBron {
    std::string Caption;
    const TNetwerk* Netwerk = nullptr;
  };

  void AddNetwerk(std::string caption, const TNetwerk* network);
  // Showing: the sources anew, the first chosen; OpnieuwIngelezen false.
  void Toon();
  // Hiding: the networks are forgotten.
  void Verberg() { netwerken_.clear(); }

  // The entries of the source box: the type files, each network, "Alle netwerken" for two
  // or more.
  std::vector<std::string> Bronnen() const;
  int32_t GekozenBron() const { return bron_; }
  // Takes the types of source index into the lists and refills every page.
  void KiesBron(int32_t index);
  bool InlezenMogelijk() const { return bron_ == 0; }
  // Reads the type files again (messages into meldingen) and refills from the library.
  void Inlezen(TStringList& meldingen);

  void KolomKlik(int page, int32_t column);
  int32_t SortState(int page) const { return sort_[static_cast<std::size_t>(page)]; }

  const TTypeLijsten& Lijsten() const { return lijsten_; }
  const std::vector<TTypeRij>& Rijen(int page) const { return rijen_[static_cast<std::size_t>(page)]; }
  // The generation of the library at the last fill.
  uint64_t Generatie() const { return generatie_; }

  bool OpnieuwIngelezen = false;

 private:
  void Vul();

  std::vector<TNetwerkBron> netwerken_;
  int32_t bron_ = 0;
  TTypeLijsten lijsten_;
  std::array<std::vector<TTypeRij>, TypePaginaCount> rijen_;
  std::array<int32_t, TypePaginaCount> sort_{};
  TTypeBronnen bronnen_;
  uint64_t generatie_ = 0;
};

}  // namespace wexa
