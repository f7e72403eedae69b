// The workbook of the bottleneck analysis: an information sheet with the settings used, one
// sheet per kind of reported object (transformers, busbars, main cables, house connections,
// public lighting) filled station by station, and the errors met. Built in memory while the
// stations are calculated and written only when the network was calculated.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/workbookwriter.h"

namespace wexa {

class TStringList;
struct TNetwerk;
struct TKnooppunt;
struct TCalculationOptions;
struct TStationObjects;

class TBottleneckWorkbook {
 public:
  // The information sheet (network, user, version, date and the settings of options) and the
  // header rows of the five data sheets.
  TBottleneckWorkbook(const TNetwerk& network, const TCalculationOptions& options);

  // The rows of one station, in the order transformers, busbars, main cables, connections,
  // public lighting; each sheet counts its own rows.
  void AppendStation(const TStationObjects& objects, const TNetwerk& network,
                     const std::vector<TKnooppunt*>& feedingPoints);
  // Every data sheet gets its column widths fitted and its first row frozen.
  void Finish();
  // The sheet "Fouten": one error line per row in column A.
  void AddErrors(const TStringList& errors);
  // Written beside the target and renamed over it when complete; throws EWexaError.
  void Save(const std::filesystem::path& file) const { book_.Save(file); }

  const TWritableWorkbook& Book() const { return book_; }

 private:
  TWritableWorkbook book_;
  std::int32_t rows_[5] = {1, 1, 1, 1, 1};  // the next row of each data sheet
};

// The file name of the workbook: the network's file name with the extension ".xlsx"; empty
// for a network that was never saved.
std::filesystem::path BottleneckWorkbookFile(const TNetwerk& network);

}  // namespace wexa
