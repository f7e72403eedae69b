// Reading one type workbook (xlsx or xls, one sheet per type kind) into a set of type
// library lists, and the readers of single cells with their messages.
//
// A workbook is read into a TTypeLibrary of its own, never into the library in force: the
// reader of the type files (typebestanden.h) builds a whole new library that way and puts
// it in place only when it is complete, so that calculations and open dialogs never see a
// half-read library.
//
// Bad data never stops the reading: a cell that holds no value of its field, a value too
// large for its 8-, 16- or 32-bit field, a duplicate type, even an unexpected failure in
// one row, each gives one message line naming the sheet, the cell (or row) and the reason,
// and the rest of the workbook is read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/typelists.h"
#include "core/model/types.h"

namespace wexa {

class TStringList;
class TWorksheet;

// A complete set of the 32 library lists with the record of what was read, owning every
// entry (freed with the set). Same names and meaning as the lists of typelists.h.
struct TTypeLibrary {
  TTypeLibrary() = default;
  TTypeLibrary(const TTypeLibrary&) = delete;
  TTypeLibrary& operator=(const TTypeLibrary&) = delete;
  ~TTypeLibrary();

  std::vector<TKabeltype*> CableTypes;
  std::vector<TTrafotype*> TransformerTypes;
  std::vector<TSpecialTrafotype*> SpecialTransformerTypes;
  std::vector<TSmoorSpoelType*> ChokeCoilTypes;
  std::vector<TDwTrafoType*> ThreeWindingTransformerTypes;
  std::vector<TRailType*> RailTypes;
  std::vector<TSyngenType*> SynchronousGeneratorTypes;
  std::vector<TSynMotType*> SynchronousMotorTypes;
  std::vector<TASyngenType*> AsynchronousGeneratorTypes;
  std::vector<TASynMotType*> AsynchronousMotorTypes;
  std::vector<TNulTrafoType*> EarthingTransformerTypes;
  std::vector<TWindturbineType*> WindTurbineTypes;
  std::vector<TLastSchakelaarType*> LoadSwitchTypes;
  std::vector<TSmeltveiligheidType*> FuseTypes;
  std::vector<TVermogenSchakelaarType*> CircuitBreakerTypes;
  std::vector<TSpanningMeetTrafoType*> VoltageTransformerTypes;
  std::vector<TStroomMeetTrafoType*> CurrentTransformerTypes;
  std::vector<TStroomType*> CurrentProtectionTypes;
  std::vector<TSpanningType*> VoltageProtectionTypes;
  std::vector<TDistantieType*> DistanceProtectionTypes;
  std::vector<TBelastingType*> LoadTypes;
  std::vector<TOVType*> PublicLightingTypes;
  std::vector<TPatroonType*> ProfileTypes;
  std::vector<THarmonischenType*> HarmonicsTypes;
  std::vector<THarmonischenNormType*> HarmonicsNormTypes;
  std::vector<TRendementType*> EfficiencyTypes;
  std::vector<TLijnGeleiderType*> LineConductorTypes;
  std::vector<TAliasType*> CableTypeAliases;
  std::vector<TAliasType*> TransformerTypeAliases;
  std::vector<TAliasType*> ChokeCoilTypeAliases;
  std::vector<TAliasType*> RailTypeAliases;
  std::vector<TAliasType*> FuseTypeAliases;
  TGelezenTypen Loaded;

  // The number of entries as CountTypeLibraryEntries counts them for the library in force.
  int32_t CountEntries() const;
};

// Exchanges the content of the set with the library in force (lists and LoadedTypeFiles).
// Throws EWexaError while the library is frozen for calculations.
void SwapWithTypeLibraryInForce(TTypeLibrary& library);

// Reads one workbook into the lists of library and appends what it adds to items (the
// Items1 or Items2 of library.Loaded). Cable prices are converted to the option Valuta.
// Appends one line per problem to messages (when given) and never clears it. False when
// the file does not exist or is no readable workbook; a line then names the file and why.
// With a cacheFolder the workbook's cells come from its cache there while that holds this
// very workbook (typecache.h).
bool LeesTypeWerkmap(const std::string& file, TTypeLibrary& library, std::vector<TComponentType*>& items,
                     TStringList* messages, const std::string& cacheFolder = {});

// Cell readers: column and row zero-based, messages may be nullptr. The text of the cell
// is trimmed; an empty cell gives the default; a cell that holds no value of the kind gives
// the default and a message naming the cell (e.g. "D12") and the sheet.
double ReadCellReal(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, double def = 0);
int32_t ReadCellInteger(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, int32_t def = 0);
// An integer for a field of lo..hi (an 8- or 16-bit field); a value outside gives the
// default and a message.
int32_t ReadCellIntegerInRange(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, int32_t def,
                               int32_t lo, int32_t hi);
// Empty gives false without a message; the boolean words of ParseBooleanWord otherwise.
bool ReadCellBoolean(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages);

}  // namespace wexa
