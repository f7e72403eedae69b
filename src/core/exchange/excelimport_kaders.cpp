// The frame sheet: rows rename the frames they name and add a geographic outline to them.
#include <algorithm>
#include <string>
#include <vector>

#include "core/engineering/teksthulp.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/annotaties.h"
#include "core/model/invoergrenzen.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Turns worksheet rows into changes to frames that already exist; a name that matches no frame
// changes nothing and creates nothing. The header scan maps columns to the enum values, whose
// order has to match the keyword groups passed to ScanImportHeader. Frames that are not deleted
// are then indexed by name, and each row is read completely into locals before it is applied to
// the frames found, so a bad cell does not leave a frame half changed.
enum TFrameColumn { fkIdNaam, fkNaam, fkGX, fkGY };

constexpr std::size_t FrameGeoColumns = 127;

}  // namespace

void ImporteerKaders(const TWorksheet& worksheet, TImportContext& context) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header =
      ScanImportHeader(reader, {{"$NAME", "$NAAM"}, {"NAME", "NAAM"}, {"GX"}, {"GY"}}, false, false);
  if (header.Failed) return;
  if (!header.Has(fkIdNaam)) {
    context.ErrorList.Add(Vertaal("Onjuiste header voor") + " " + GetFramePluralWord() + ".");
    context.ErrorList.Add(Vertaal("De identificerende kolom in de header moeten beginnen met een $"));
    return;
  }
  // The n-th GX column pairs with the n-th GY column. With three GX and two GY columns the third y
  // stays 0, so a row gives at most two points.
  std::vector<int32_t> gx = header.AllCols[fkGX], gy = header.AllCols[fkGY];
  if (gx.size() > FrameGeoColumns) gx.resize(FrameGeoColumns);
  if (gy.size() > FrameGeoColumns) gy.resize(FrameGeoColumns);

  TImportIndex<TKader> index;
  for (std::size_t i = 0; i < context.Netwerk.KaderLijst.size(); ++i) {
    TKader* f = context.Netwerk.KaderLijst[i];
    if (!IsFrameDeleted(f)) index.Add(f->Naam, f, i);
  }

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    TRowState id;
    const std::string idNaam = reader.Text(row, header.Col(fkIdNaam), id);
    if (id.Error || IsBlankText(idNaam)) continue;
    ++context.RecordsProcessed;

    TRowState state;
    const std::string naam = header.Has(fkNaam) ? reader.Name(row, header.Col(fkNaam), state) : "";
    std::vector<double> x(FrameGeoColumns, 0.0), y(FrameGeoColumns, 0.0);
    std::string text;
    // Coordinates as the dialogs take them.
    for (std::size_t n = 0; n < gx.size(); ++n)
      x[n] = reader.RealInRange(row, gx[n], state, text, -GeoCoordinaatGrens, GeoCoordinaatGrens);
    for (std::size_t n = 0; n < gy.size(); ++n)
      y[n] = reader.RealInRange(row, gy[n], state, text, -GeoCoordinaatGrens, GeoCoordinaatGrens);
    // The identifying cell was read into id, not state, so it does not count towards Filled: a row
    // with nothing but that name is passed over.
    if (state.Error || state.Filled == 0) continue;

    int32_t updated = 0;
    for (TKader* f : index.Find(idNaam)) {
      RecordBeforeChange(context, *f);
      if (!naam.empty()) f->Naam = TakeLeftChars(DashToEmpty(naam), 25);
      // The series is made at the first usable point, so a row that only renames leaves no empty
      // outline. Existing series stay, and importing the same row again appends another.
      TGeoSerie* series = nullptr;
      for (std::size_t n = 0; n < FrameGeoColumns; ++n) {
        if (x[n] == 0 || y[n] == 0) continue;
        if (series == nullptr) series = &f->GeoSeriesLijst.emplace_back();
        auto* point = new TGeoPunt();
        point->X = x[n];
        point->Y = y[n];
        series->push_back(point);
      }
      CountUpdated(context, *f);
      // Later rows have to find the frame under its new name, so its index key moves along with
      // it.
      index.Move(idNaam, f->Naam, f);
      ++updated;
    }
    if (updated > 1)
      context.WarningList.Add(MultiUpdateLine(context, updated, GetFramePluralWord(), row, values.Name(), idNaam));
  }
}

}  // namespace wexa
