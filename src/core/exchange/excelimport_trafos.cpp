// The transformer and choke-coil sheets: rows update the branches of the sheet's kind that the
// name and end-node columns pick out (either end for the X and Y columns).
#include <string>
#include <vector>

#include "core/engineering/teksthulp.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

namespace {

// The order must match the keyword groups of TransformerKeywords, because these values are used as
// header group numbers. Everything before trNaam identifies a branch and the rest carries new
// values, so trNaam also serves as the size of the identifying cell array.
enum TTransformerColumn {
  trIdNaam,
  trId1Naam,
  trId1ID,
  trId2Naam,
  trId2ID,
  trIdXNaam,
  trIdXID,
  trIdYNaam,
  trIdYID,
  trNaam,
  trRevisie,
  trTypeNaam,
  trSnom,
  trColumnCount
};

// The name and ID keywords of one end ("1", "2", "X" or "Y").
std::vector<std::vector<std::string>> EndKeywords(const std::string& end) {
  // The name group comes first and the ID group second, as the enum expects for each end.
  return {{"$KNOOPPUNT" + end, "$KNOOPPUNT" + end + "NAAM", "$KNOOPPUNT" + end + ".NAAM", "$NODE" + end,
           "$NODE" + end + " NAME", "$NODE" + end + ".NAME"},
          {"$KNOOPPUNT" + end + "ID", "$KNOOPPUNT" + end + ".ID", "$NODE" + end + " ID", "$NODE" + end + ".ID"}};
}

const std::vector<std::vector<std::string>>& TransformerKeywords() {
  // Built once, on the first call, and shared by later imports.
  static const std::vector<std::vector<std::string>> groups = [] {
    std::vector<std::vector<std::string>> g = {{"$NAME", "$NAAM"}};
    for (const char* end : {"1", "2", "X", "Y"}) {
      // Kept in a local so that both iterators below come from the same vector.
      const auto two = EndKeywords(end);
      g.insert(g.end(), two.begin(), two.end());
    }
    g.insert(g.end(), {{"NAME", "NAAM"}, {"REVISIE", "REVISION"}, {"TYPE"}, {"SNOM"}});
    return g;
  }();
  return groups;
}

// A missing node gives empty text, so an empty cell in a column that is present matches a branch
// without a node at that end.
std::string NodeName(const TKnooppunt* n) { return n != nullptr ? n->Naam : std::string(); }
std::string NodeID(const TKnooppunt* n) { return n != nullptr ? GetObjectIDText(n) : std::string(); }

// A column missing from the sheet puts no limit on the branch; one that is present must match
// exactly, even when its cell is empty. X and Y are each tested against both ends, so X=A with Y=B
// accepts a branch from A to B as well as one from B to A.
bool PassesBranchFilter(const TTak& b, const TImportHeader& header, const std::string (&cell)[trNaam]) {
  auto is = [&](int group, const std::string& value) { return !header.Has(group) || value == cell[group]; };
  auto either = [&](int group, const std::string& a, const std::string& c) {
    return !header.Has(group) || a == cell[group] || c == cell[group];
  };
  return is(trIdNaam, b.Naam) && is(trId1Naam, NodeName(b.FirstKnoop)) && is(trId1ID, NodeID(b.FirstKnoop)) &&
         is(trId2Naam, NodeName(b.SecKnoop)) && is(trId2ID, NodeID(b.SecKnoop)) &&
         either(trIdXNaam, NodeName(b.FirstKnoop), NodeName(b.SecKnoop)) &&
         either(trIdXID, NodeID(b.FirstKnoop), NodeID(b.SecKnoop)) &&
         either(trIdYNaam, NodeName(b.FirstKnoop), NodeName(b.SecKnoop)) &&
         either(trIdYID, NodeID(b.FirstKnoop), NodeID(b.SecKnoop));
}

double NodeVoltageOf(const TKnooppunt* n) { return n != nullptr ? n->Unom : 0.0; }

}  // namespace

// Any kind other than tkTrafo is cast to TSmoorSpoel below, so callers may pass only the
// transformer or the choke-coil kind.
void ImporteerTrafosEnSmoorspoelen(const TWorksheet& worksheet, TImportContext& context, uint8_t kind) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, TransformerKeywords(), true, true);
  if (header.Failed) return;
  const std::string plural = GetBranchKindPluralWord(kind);
  // Without an identifying column the filter would accept every branch, and each row would
  // overwrite all of the kind.
  bool identified = false;
  for (int g = trIdNaam; g < trNaam; ++g) identified = identified || header.Has(g);
  if (!identified) {
    AddHeaderErrorLines(context.ErrorList, plural);
    return;
  }
  // Rows find their branches by name when the sheet names them, else among all of the kind.
  TImportIndex<TTak> index;
  // Without a name column all branches share the empty key, which the lookup per row uses too.
  auto key = [&](const TTak& b) { return header.Has(trIdNaam) ? b.Naam : std::string(); };
  for (std::size_t i = 0; i < context.Netwerk.TakLijst.size(); ++i) {
    TTak* b = context.Netwerk.TakLijst[i];
    // The kind test also makes the static casts further down valid.
    if (!IsBranchDeleted(b) && GetBranchKindCode(b) == kind) index.Add(key(*b), b, i);
  }

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    // Identifying cells have their own state, so they don't count as filled values in the check on
    // state.Filled.
    TRowState id;
    std::string cell[trNaam];
    bool blank = true;
    for (int g = trIdNaam; g < trNaam; ++g) {
      if (!header.Has(g)) continue;
      cell[g] = reader.Text(row, header.Col(g), id);
      blank = blank && IsBlankText(cell[g]);
    }
    if (id.Error || blank) continue;
    ++context.RecordsProcessed;

    TRowState state;
    const std::string naam = header.Has(trNaam) ? reader.Text(row, header.Col(trNaam), state) : "";
    // These texts show whether a cell was filled; the number alone can't tell an entered 0 from an
    // empty cell.
    std::string revText, snomText;
    const double revisie = header.Has(trRevisie) ? reader.DateTime(row, header.Col(trRevisie), state, revText) : 0;
    const std::string typeNaam = header.Has(trTypeNaam) ? reader.Text(row, header.Col(trTypeNaam), state) : "";
    const double snom = header.Has(trSnom) ? reader.Real(row, header.Col(trSnom), state, snomText) : 0;
    // Remarks share the row's state, so an error in them also rejects the row before any branch is
    // touched.
    const TRowRemarks remarks = ReadRowRemarks(reader, header, row, state);
    if (state.Error || state.Filled == 0) continue;

    int32_t updated = 0;
    for (TTak* b : index.Find(header.Has(trIdNaam) ? cell[trIdNaam] : std::string())) {
      if (!PassesBranchFilter(*b, header, cell)) continue;
      // Taken before the rename, since the index still holds the branch under this key.
      const std::string oldKey = key(*b);
      RecordBeforeChange(context, *b);
      if (!naam.empty()) b->Naam = TakeLeftChars(DashToEmpty(naam), 25);
      if (!revText.empty()) b->Revision = revisie;
      if (kind == tkTrafo) {
        auto& t = static_cast<TTrafo&>(*b);
        // Created even when no type name is given, because Snom is stored in the type as well.
        if (t.TrafoType == nullptr) t.TrafoType = new TTrafotype();
        if (!typeNaam.empty()) {
          if (const TTrafotype* found = FindTransformerTypeByNameAndUnoms(typeNaam, NodeVoltageOf(b->FirstKnoop),
                                                                          NodeVoltageOf(b->SecKnoop))) {
            CopyTransformerType(*found, *t.TrafoType);
          } else {
            // An unknown type changes only the name; the other type values stay as they were.
            t.TrafoType->Naam = TakeLeftChars(typeNaam, 30);
          }
        }
        // Comes after the type copy, so that a Snom in the sheet wins over the one from the type
        // found.
        if (!snomText.empty()) t.TrafoType->Snom = snom;
      } else if (!typeNaam.empty()) {
        auto& c = static_cast<TSmoorSpoel&>(*b);
        if (c.SmoorSpoelType == nullptr) c.SmoorSpoelType = new TSmoorSpoelType();
        // Unlike for a transformer, only the voltage of the first node takes part in the lookup.
        if (const TSmoorSpoelType* found = FindChokeCoilTypeByNameAndUnom(typeNaam, NodeVoltageOf(b->FirstKnoop))) {
          CopyChokeCoilType(*found, *c.SmoorSpoelType);
        } else {
          c.SmoorSpoelType->Naam = TakeLeftChars(typeNaam, 30);
        }
      }
      ApplyRowRemarks(b->Bijzonderheden, header, remarks);
      CountUpdated(context, *b);
      // If row 2 renames A to B, a later row must look for B to find this branch.
      index.Move(oldKey, key(*b), b);
      ++updated;
    }
    if (updated > 1)
      context.WarningList.Add(MultiUpdateLine(context, updated, plural, row, values.Name(), cell[trIdNaam]));
  }
}

}  // namespace wexa
