// The node sheet: rows update the existing nodes they identify.
#include "core/engineering/teksthulp.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/invoergrenzen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"

namespace wexa {

namespace {

// Applies worksheet rows to nodes already in the network, without creating any. Up to four
// identifying columns select the nodes: one supplies the index key and the others narrow the
// result. The cells of a row are read into locals first, with errors and filled cells tracked in
// row states, and only a row that passes is written to its nodes, each recorded before it changes.
// The enum values are positions in the NodeKeywords list, so a new column needs the same position
// in both.
enum TNodeColumn {
  nkIdNaam,
  nkIdID,
  nkIdKort,
  nkIdNummer,
  nkNaam,
  nkID,
  nkKort,
  nkG,
  nkGX,
  nkGY,
  nkNotitie,
  nkRevisie,
  nkFaal,
  nkType,
  nkFunctie,
  nkCount
};

// The position of a group is the number by which its column is looked up: GX stands at position 8,
// counted from 0, and nkGX is 8. Words within one group are alternative headings for the same
// column.
const std::vector<std::vector<std::string>>& NodeKeywords() {
  static const std::vector<std::vector<std::string>> groups = {
      {"$NAME", "$NAAM"},
      {"$ID"},
      {"$SHORT NAME", "$KORTE NAAM"},
      {"$NUMMER", "$NUMBER"},
      {"NAME", "NAAM"},
      {"ID"},
      {"SHORT NAME", "KORTE NAAM"},
      {"GELIJKTIJDIGHEID", "SIMULTANEOUSNESS"},
      {"GX"},
      {"GY"},
      {"NOTITIE", "NOTE"},
      {"REVISIE", "REVISION"},
      {"FAALFREQUENTIE", "FAILUREFREQUENCY"},
      {"TYPE", "RAILTYPE"},
      {"FUNCTIE", "FUNCTION"},
  };
  return groups;
}

// The key of a node in the index: the first identifying column the header has.
std::string NodeIndexKey(const TKnooppunt& node, const TImportHeader& header) {
  // This order of preference must stay equal to the one that picks the search key in
  // ImporteerKnooppunten; otherwise the index could hold names while the lookup asks for an ID.
  if (header.Has(nkIdNaam)) return node.Naam;
  if (header.Has(nkIdID)) return GetObjectIDText(&node);
  if (header.Has(nkIdKort)) return node.ShortNaam;
  return std::to_string(node.Nr);
}

}  // namespace

void ImporteerKnooppunten(const TWorksheet& worksheet, TImportContext& context) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, NodeKeywords(), true, true);
  if (header.Failed) return;
  if (!header.Has(nkIdNaam) && !header.Has(nkIdID) && !header.Has(nkIdKort) && !header.Has(nkIdNummer)) {
    AddHeaderErrorLines(context.ErrorList, GetNodePluralWord());
    return;
  }

  TImportIndex<TKnooppunt> index;
  for (std::size_t i = 0; i < context.Netwerk.KnoopLijst.size(); ++i) {
    TKnooppunt* node = context.Netwerk.KnoopLijst[i];
    if (!IsNodeDeleted(node)) index.Add(NodeIndexKey(*node, header), node, i);
  }

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    TRowState id;
    std::string text;
    const std::string idNaam = header.Has(nkIdNaam) ? reader.Text(row, header.Col(nkIdNaam), id) : "";
    const std::string idID = header.Has(nkIdID) ? reader.Text(row, header.Col(nkIdID), id) : "";
    const std::string idKort = header.Has(nkIdKort) ? reader.Text(row, header.Col(nkIdKort), id) : "";
    std::string idNummerText;
    const int32_t idNummer =
        header.Has(nkIdNummer) ? reader.Integer(row, header.Col(nkIdNummer), id, idNummerText) : 0;
    if (id.Error) continue;
    // Absent columns count as blank here, so one filled identifying cell is enough to go on. Rows
    // dropped at this point are not counted as processed.
    if (IsBlankText(idNaam) && IsBlankText(idID) && IsBlankText(idKort) && IsBlankText(idNummerText)) continue;
    ++context.RecordsProcessed;

    TRowState state;
    auto textOf = [&](int group) { return header.Has(group) ? reader.Text(row, header.Col(group), state) : ""; };
    // Numbers as the node dialog takes them.
    const auto realOf = [&](int group, std::string& t, double lo, double hi) {
      // An absent column clears t, and an empty text later means that the node keeps its value.
      // The number alone cannot tell this, since 0 lies within the accepted ranges.
      return header.Has(group) ? reader.RealInRange(row, header.Col(group), state, t, lo, hi) : (t.clear(), 0.0);
    };
    const auto nameOf = [&](int group) { return header.Has(group) ? reader.Name(row, header.Col(group), state) : ""; };
    const std::string naam = nameOf(nkNaam);
    const std::string idText = nameOf(nkID);
    const std::string kort = nameOf(nkKort);
    std::string gText, gxText, gyText, revText, faalText;
    const double g = realOf(nkG, gText, 0, GelijktijdigheidMaximum);
    const double gx = realOf(nkGX, gxText, -GeoCoordinaatGrens, GeoCoordinaatGrens);
    const double gy = realOf(nkGY, gyText, -GeoCoordinaatGrens, GeoCoordinaatGrens);
    const std::string notitie = textOf(nkNotitie);
    const double revisie = header.Has(nkRevisie) ? reader.DateTime(row, header.Col(nkRevisie), state, revText) : 0;
    const double faal = realOf(nkFaal, faalText, 0, FaalfrequentieMaximum);
    // Both texts are dropped and no node field takes them. The calls matter only through state,
    // which decides below whether the row is applied.
    textOf(nkType);
    textOf(nkFunctie);
    const TRowRemarks remarks = ReadRowRemarks(reader, header, row, state);
    if (state.Error || state.Filled == 0) continue;

    int32_t updated = 0;
    for (TKnooppunt* node : index.Find(header.Has(nkIdNaam)   ? idNaam
                                       : header.Has(nkIdID)   ? idID
                                       : header.Has(nkIdKort) ? idKort
                                                              : std::to_string(idNummer))) {
      // The index searched on one column only, so every identifying column present is compared
      // here. With $NAME and $NUMMER holding A and 7, the index gives the nodes named A and only
      // those with Nr 7 remain. An empty cell in a present column is compared too; it is no
      // wildcard.
      if (header.Has(nkIdNaam) && node->Naam != idNaam) continue;
      if (header.Has(nkIdID) && GetObjectIDText(node) != idID) continue;
      if (header.Has(nkIdKort) && node->ShortNaam != idKort) continue;
      if (header.Has(nkIdNummer) && node->Nr != idNummer) continue;
      // The key must be taken before the assignments, because Naam, ID or ShortNaam may be the
      // very field the index uses and Move needs the old value.
      const std::string oldKey = NodeIndexKey(*node, header);
      RecordBeforeChange(context, *node);
      if (!naam.empty()) node->Naam = TakeLeftChars(DashToEmpty(naam), 25);
      if (!idText.empty()) node->ID = TakeLeftChars(DashToEmpty(idText), 25);
      if (!kort.empty()) node->ShortNaam = TakeLeftChars(DashToEmpty(kort), 15);
      if (!gText.empty()) node->G = g;
      if (!gxText.empty()) node->GX = gx;
      if (!gyText.empty()) node->GY = gy;
      if (!notitie.empty()) node->Notitie = DashToEmpty(notitie);
      if (!revText.empty()) node->Revision = revisie;
      if (!faalText.empty()) node->Faalfrequentie = faal;
      ApplyRowRemarks(node->Bijzonderheden, header, remarks);
      CountUpdated(context, *node);
      index.Move(oldKey, NodeIndexKey(*node, header), node);
      ++updated;
    }
    // Several nodes may share the same identification. All of them are updated, and the warning
    // tells the user that one row changed more than one.
    if (updated > 1)
      context.WarningList.Add(
          MultiUpdateLine(context, updated, GetNodePluralWord(), row, values.Name(), idNaam));
  }
}

}  // namespace wexa
