// The cable and connection sheets: rows update the existing branches of the kind they
// identify; cable rows rebuild the cable's parts, connection rows set the values of its part.
#include <algorithm>

#include "core/engineering/teksthulp.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/aanmaken.h"
#include "core/model/invoergrenzen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle.h"
#include "core/typelib/typezoeken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The values are subscripts as well: of the keyword groups and of the arrays t and v for a row.
// Those before ckNaam identify a branch, those from vkOmschrijving on are for connections. A new
// value needs its keyword group at the same place in BranchKeywords.
enum TCableColumn {
  ckIdNaam,
  ckIdID,
  ckIdNummer,
  ckId1Naam,
  ckId1ID,
  ckId2Naam,
  ckId2ID,
  ckIdXNaam,
  ckIdXID,
  ckIdYNaam,
  ckIdYID,
  ckNaam,
  ckID,
  ckRevisie,
  ckNotitie,
  ckType,
  ckLengte,
  ckFaal,
  ckReparatie,
  ckOnderhoudFreq,
  ckOnderhoudDuur,
  ckOnderhoudAfbreek,
  ckMofFaal,
  ckMofGX,
  ckMofGY,
  ckMofType,
  ckMofJaar,
  ckGX,
  ckGY,
  vkOmschrijving,
  vkR,
  vkX,
  vkC,
  vkR0,
  vkX0,
  vkC0,
  vkInom1,
  vkInom2,
  vkInom3,
  vkIk1s,
  ckCount
};

// Builds the header spellings for one end: "1" with "NAAM" gives "$KNOOPPUNT1", "$NODE1 NAME" and
// so on. Any suffix other than "NAAM" gives the ID spellings.
std::vector<std::string> NodeKeywordsFor(const std::string& end, const std::string& suffix) {
  if (suffix == "NAAM")
    return {"$KNOOPPUNT" + end, "$KNOOPPUNT" + end + "NAAM", "$KNOOPPUNT" + end + ".NAAM", "$NODE" + end,
            "$NODE" + end + " NAME", "$NODE" + end + ".NAME"};
  return {"$KNOOPPUNT" + end + "ID", "$KNOOPPUNT" + end + ".ID", "$NODE" + end + " ID", "$NODE" + end + ".ID"};
}

// Both sheets get a list of full length in enum order; what differs is which groups are left empty
// for the kind.
std::vector<std::vector<std::string>> BranchKeywords(uint8_t kind) {
  std::vector<std::vector<std::string>> groups = {
      {"$NAME", "$NAAM"},
      {"$ID"},
      {"$NUMMER", "$NUMBER"},
      NodeKeywordsFor("1", "NAAM"),
      NodeKeywordsFor("1", "ID"),
      NodeKeywordsFor("2", "NAAM"),
      NodeKeywordsFor("2", "ID"),
      NodeKeywordsFor("X", "NAAM"),
      NodeKeywordsFor("X", "ID"),
      NodeKeywordsFor("Y", "NAAM"),
      NodeKeywordsFor("Y", "ID"),
      {"NAME", "NAAM"},
      {"ID"},
      {"REVISION", "REVISIE"},
      {"NOTE", "NOTITIE"},
      {"TYPE"},
      {"LENGTH", "LENGTE"},
      {"FAALFREQUENTIE"},
      {"REPARATIEDUUR"},
      {"ONDERHOUDSFREQUENTIE"},
      {"ONDERHOUDSDUUR"},
      {"ONDERHOUDSAFBREEKDUUR"},
      {"MOFFAALFREQUENTIE"},
      {"MOF.GX"},
      {"MOF.GY"},
      {"MOF.TYPE"},
      {"MOF.JAAR"},
      {"GX"},
      {"GY"},
      {"OMSCHRIJVING", "DESCRIPTION"},
      {"R"},
      {"X"},
      {"C"},
      {"R0"},
      {"X0"},
      {"C0"},
      {"INOM1"},
      {"INOM2"},
      {"INOM3"},
      {"IK (1S)"},
  };
  // Each sheet knows only its own columns.
  const std::vector<int> cableOnly = {ckIdID,  ckIdNummer,     ckID,           ckNotitie,          ckType,
                                      ckFaal,  ckReparatie,    ckOnderhoudFreq, ckOnderhoudDuur,   ckOnderhoudAfbreek,
                                      ckMofFaal, ckMofJaar};
  // Groups are emptied, not erased, so those behind them keep their numbers. An emptied group has
  // no keyword to match, so for example a header "R" is no known column of the cable sheet.
  if (kind == tkKabel) {
    for (int g = vkOmschrijving; g <= vkIk1s; ++g) groups[static_cast<std::size_t>(g)].clear();
  } else {
    // With these emptied, the matching texts in t stay empty for connections. The cast to TKabel
    // for the joint failure frequency relies on that.
    for (int g : cableOnly) groups[static_cast<std::size_t>(g)].clear();
  }
  return groups;
}

// Built on the first call and kept, so the returned reference stays valid for the rest of the run.
const std::vector<std::vector<std::string>>& CableKeywords() {
  static const auto groups = BranchKeywords(tkKabel);
  return groups;
}
const std::vector<std::vector<std::string>>& ConnectionKeywords() {
  static const auto groups = BranchKeywords(tkVerbinding);
  return groups;
}

// Upper limit on the GX and GY pairs that are read from one row.
constexpr std::size_t MaxGeoColumns = 127;

// A missing end gives an empty text, so the comparisons of ends below need no null test of their
// own.
std::string NodeNaam(const TKnooppunt* node) { return node != nullptr ? node->Naam : std::string(); }
std::string NodeIDText(const TKnooppunt* node) { return node != nullptr ? GetObjectIDText(node) : std::string(); }

// The keys a cable stands under in the index: by the first identifying column the header
// has; either end for the X and Y columns.
std::vector<std::string> CableIndexKeys(const TTak& cable, const TImportHeader& header) {
  // For the own name, the ID, the number and ends 1 and 2, the tests stand in the order that
  // RowIndexKey follows. Changing one without the other makes rows miss their cables.
  if (header.Has(ckIdNaam)) return {cable.Naam};
  if (header.Has(ckIdID)) return {GetObjectIDText(&cable)};
  if (header.Has(ckIdNummer)) return {std::to_string(cable.Nr)};
  if (header.Has(ckId1Naam)) return {NodeNaam(cable.FirstKnoop)};
  if (header.Has(ckId1ID)) return {NodeIDText(cable.FirstKnoop)};
  if (header.Has(ckId2Naam)) return {NodeNaam(cable.SecKnoop)};
  if (header.Has(ckId2ID)) return {NodeIDText(cable.SecKnoop)};
  if (header.Has(ckIdXNaam) || header.Has(ckIdYNaam)) {
    std::vector<std::string> keys = {NodeNaam(cable.FirstKnoop)};
    // The second end is added only when its name differs, so a cable between nodes of the same
    // name stands in the index once.
    if (NodeNaam(cable.SecKnoop) != keys[0]) keys.push_back(NodeNaam(cable.SecKnoop));
    return keys;
  }
  // What is left here is a header identifying by the X or Y ID, since ImportBranchSheet refuses
  // one without any identifying column.
  std::vector<std::string> keys = {NodeIDText(cable.FirstKnoop)};
  if (NodeIDText(cable.SecKnoop) != keys[0]) keys.push_back(NodeIDText(cable.SecKnoop));
  return keys;
}

struct TCableRow {
  // Sized by ckNaam, the first value that does not identify, so the identifying enum values can be
  // used as subscripts directly.
  std::string Id[ckNaam];  // the identifying cells
  // The number cell is kept as an integer too, for comparing with the cable's Nr; without that
  // column it stays 0 and is not looked at.
  int32_t Nummer = 0;
};

// Gives the one text a row is looked up by. It merely narrows the search: the other identifying
// columns are tested by CableMatches.
std::string RowIndexKey(const TCableRow& r, const TImportHeader& header) {
  if (header.Has(ckIdNaam)) return r.Id[ckIdNaam];
  if (header.Has(ckIdID)) return r.Id[ckIdID];
  // Written out from the integer, so it has the same form as the index key made from the cable's
  // Nr.
  if (header.Has(ckIdNummer)) return std::to_string(r.Nummer);
  for (int g : {ckId1Naam, ckId1ID, ckId2Naam, ckId2ID, ckIdXNaam, ckIdXID, ckIdYNaam})
    if (header.Has(g)) return r.Id[g];
  return r.Id[ckIdYID];
}

bool EitherEnd(const TTak& c, const std::string& value, bool id) {
  return id ? (NodeIDText(c.FirstKnoop) == value || NodeIDText(c.SecKnoop) == value)
            : (NodeNaam(c.FirstKnoop) == value || NodeNaam(c.SecKnoop) == value);
}

// Each identifying column in the header must agree. If a row names node 1 "A" and node 2 "B", the
// index yields the cables starting at "A", and this drops the one that ends at "C".
bool CableMatches(const TTak& c, const TCableRow& r, const TImportHeader& h) {
  if (h.Has(ckIdNaam) && c.Naam != r.Id[ckIdNaam]) return false;
  if (h.Has(ckIdID) && GetObjectIDText(&c) != r.Id[ckIdID]) return false;
  if (h.Has(ckIdNummer) && c.Nr != r.Nummer) return false;
  if (h.Has(ckId1Naam) && NodeNaam(c.FirstKnoop) != r.Id[ckId1Naam]) return false;
  if (h.Has(ckId1ID) && NodeIDText(c.FirstKnoop) != r.Id[ckId1ID]) return false;
  if (h.Has(ckId2Naam) && NodeNaam(c.SecKnoop) != r.Id[ckId2Naam]) return false;
  if (h.Has(ckId2ID) && NodeIDText(c.SecKnoop) != r.Id[ckId2ID]) return false;
  // X and Y may be at either end, so a row with X "A" and Y "B" fits a cable from A to B as well
  // as one from B to A.
  if (h.Has(ckIdXNaam) && !EitherEnd(c, r.Id[ckIdXNaam], false)) return false;
  if (h.Has(ckIdXID) && !EitherEnd(c, r.Id[ckIdXID], true)) return false;
  if (h.Has(ckIdYNaam) && !EitherEnd(c, r.Id[ckIdYNaam], false)) return false;
  if (h.Has(ckIdYID) && !EitherEnd(c, r.Id[ckIdYID], true)) return false;
  return true;
}

// Tells whether the row runs against the cable: for X "A" and Y "B", a cable from B to A is
// reversed. It takes both X and Y columns of one sort, names or IDs; other headers count as
// running along.
bool IsReversedRow(const TTak& c, const TCableRow& r, const TImportHeader& h) {
  if (h.Has(ckIdXNaam) && h.Has(ckIdYNaam) && NodeNaam(c.FirstKnoop) == r.Id[ckIdYNaam] &&
      NodeNaam(c.SecKnoop) == r.Id[ckIdXNaam])
    return true;
  return h.Has(ckIdXID) && h.Has(ckIdYID) && NodeIDText(c.FirstKnoop) == r.Id[ckIdYID] &&
         NodeIDText(c.SecKnoop) == r.Id[ckIdXID];
}

// A number column with the range its value takes: the edit's of the dialogs where one edits
// it (the failure frequencies), else that of the check the file's reader runs, which would
// change a value outside it on the next opening (a connection part's values as the cable
// types' and the connection's checks take them).
struct TNumberColumn {
  int Group;
  // Lowest and highest value accepted, handed to RealInRange with the cell.
  double Lo, Hi;
};
// Length is not in this list; ImportBranchSheet tests its limits itself, with messages of its own.
// The two reactances may be negative, and the three Inom values start at 1.
constexpr TNumberColumn NumberColumns[] = {
      {ckFaal, 0, FaalfrequentieMaximum},   {ckReparatie, 0, CheckNoLimit},
      {ckOnderhoudFreq, 0, FaalfrequentieMaximum}, {ckOnderhoudDuur, 0, CheckNoLimit},
      {ckOnderhoudAfbreek, 0, CheckNoLimit}, {ckMofFaal, 0, FaalfrequentieMaximum},
      {vkR, 0, CheckNoLimit},               {vkX, -CheckNoLimit, CheckNoLimit},
      {vkC, 0, CheckNoLimit},               {vkR0, 0, CheckNoLimit},
      {vkX0, -CheckNoLimit, CheckNoLimit},  {vkC0, 0, CheckNoLimit},
      {vkInom1, 1, CheckNoLimit},           {vkInom2, 1, CheckNoLimit},
      {vkInom3, 1, CheckNoLimit},           {vkIk1s, 0, CheckNoLimit},
};

// The filled part cells go into the connection's only part; with several parts none is
// changed and the user is told.
void SetConnectionPart(TImportContext& context, TVerbinding& connection, const std::string* t, const double* v) {
  // The row does not say which part it means, so with several parts it is left at a warning.
  if (connection.Verbindingdelen.size() > 1) {
    context.WarningList.Add(DescribeObject(&connection, 6) + " " +
                            Vertaal("heeft meerdere verbindingsdelen: niet geüpdatet."));
    return;
  }
  if (connection.Verbindingdelen.empty()) return;
  TVerbindingdeel& part = *connection.Verbindingdelen[0];
  if (!t[vkOmschrijving].empty()) part.Omschrijving = TakeLeftChars(DashToEmpty(t[vkOmschrijving]), 60);
  // Pairs each column with the member it fills, so a new value takes one more entry here instead
  // of another test. The column number is the subscript in both t and v.
  const std::pair<int, double TVerbindingdeel::*> values[] = {
      {ckLengte, &TVerbindingdeel::Lengte}, {vkR, &TVerbindingdeel::R},         {vkX, &TVerbindingdeel::X},
      {vkC, &TVerbindingdeel::C},           {vkR0, &TVerbindingdeel::R0},       {vkX0, &TVerbindingdeel::X0},
      {vkC0, &TVerbindingdeel::C0},         {vkInom1, &TVerbindingdeel::Inom1}, {vkInom2, &TVerbindingdeel::Inom2},
      {vkInom3, &TVerbindingdeel::Inom3},   {vkIk1s, &TVerbindingdeel::Ik1s}};
  // The text decides, not the value: an empty cell leaves the member as it is, while a filled 0 is
  // written.
  for (const auto& [g, field] : values)
    if (!t[g].empty()) part.*field = v[g];
}

// Frees the parts first and then empties the list, so the cable does not keep pointers to freed
// parts.
void FreeCableParts(TKabel& cable) {
  for (TKabeldeel* part : cable.Kabeldelen) FreeCablePart(part);
  cable.Kabeldelen.clear();
}

}  // namespace

namespace {

// Serves both sheets. The branches of the kind are indexed, then each row is read and tested
// completely before the first branch is changed. After a change the index is brought up to date,
// so later rows see the new names and IDs.
void ImportBranchSheet(const TWorksheet& worksheet, TImportContext& context, uint8_t kind) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const bool cables = kind == tkKabel;
  const TImportHeader header = ScanImportHeader(reader, cables ? CableKeywords() : ConnectionKeywords(), true, false);
  if (header.Failed) return;
  // A header without an identifying column could not point at any branch, so the sheet is refused
  // with an error.
  bool identified = false;
  for (int g = ckIdNaam; g < ckNaam; ++g) identified = identified || header.Has(g);
  if (!identified) {
    AddHeaderErrorLines(context.ErrorList, GetBranchKindPluralWord(kind));
    return;
  }

  TImportIndex<TTak> index;
  // The place in TakLijst goes into the index as position. A cable indexed under two keys gets the
  // same position under both.
  for (std::size_t i = 0; i < context.Netwerk.TakLijst.size(); ++i) {
    TTak* branch = context.Netwerk.TakLijst[i];
    if (IsBranchDeleted(branch) || GetBranchKindCode(branch) != kind) continue;
    for (const std::string& key : CableIndexKeys(*branch, header)) index.Add(key, branch, i);
  }

  const auto& gxCols = header.AllCols[ckGX];
  const auto& gyCols = header.AllCols[ckGY];
  // GX and GY headers may repeat; the first GX goes with the first GY and so on. With 3 GX and 2
  // GY columns, two pairs are read and the third GX is ignored.
  const std::size_t pairs = std::min({gxCols.size(), gyCols.size(), MaxGeoColumns});

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    TCableRow r;
    // Separate from the state of the other cells: an error here drops the row before it is counted
    // as processed.
    TRowState id;
    bool allBlank = true;
    for (int g = ckIdNaam; g < ckNaam; ++g) {
      if (!header.Has(g)) continue;
      if (g == ckIdNummer) {
        r.Nummer = reader.Integer(row, header.Col(g), id, r.Id[g]);
      } else {
        r.Id[g] = reader.Text(row, header.Col(g), id);
      }
      // One filled identifying cell is enough to go on; a blank one beside it is then compared as
      // an empty text.
      allBlank = allBlank && IsBlankText(r.Id[g]);
    }
    if (id.Error || allBlank) continue;
    ++context.RecordsProcessed;

    TRowState state;
    // Both are indexed by TCableColumn. The text tells whether a cell was filled, the number is 0
    // until read, and columns missing from the header stay empty.
    std::string t[ckCount];
    double v[ckCount] = {};
    if (header.Has(ckNaam)) t[ckNaam] = reader.Name(row, header.Col(ckNaam), state);
    for (int g : {ckID, ckNotitie, ckType, ckMofType, ckMofJaar})
      if (header.Has(g)) t[g] = reader.Text(row, header.Col(g), state);
    if (header.Has(ckRevisie)) v[ckRevisie] = reader.DateTime(row, header.Col(ckRevisie), state, t[ckRevisie]);
    for (int g : {vkOmschrijving})
      if (header.Has(g)) t[g] = reader.Text(row, header.Col(g), state);
    if (header.Has(ckLengte)) v[ckLengte] = reader.Real(row, header.Col(ckLengte), state, t[ckLengte]);
    for (const TNumberColumn& c : NumberColumns)
      if (header.Has(c.Group)) v[c.Group] = reader.RealInRange(row, header.Col(c.Group), state, t[c.Group], c.Lo, c.Hi);
    // Coordinates as the dialogs take them.
    const auto coordinate = [&](int32_t col, std::string& text) {
      return reader.RealInRange(row, col, state, text, -GeoCoordinaatGrens, GeoCoordinaatGrens);
    };
    for (int g : {ckMofGX, ckMofGY})
      if (header.Has(g)) v[g] = coordinate(header.Col(g), t[g]);
    const TRowRemarks remarks = ReadRowRemarks(reader, header, row, state);
    std::vector<std::pair<double, double>> points;
    for (std::size_t n = 0; n < pairs; ++n) {
      std::string xt, yt;
      const double x = coordinate(gxCols[n], xt);
      const double y = coordinate(gyCols[n], yt);
      // A point needs both coordinates to be other than 0; otherwise the pair is dropped and the
      // following ones are still read.
      if (x != 0 && y != 0) points.emplace_back(x, y);
    }
    // The name alone is looked up here, to refuse an unknown type before anything changes. Which
    // type fits the voltage depends on the cable and is settled further on.
    const TKabeltype* type = nullptr;
    if (!t[ckType].empty()) {
      type = FindCableTypeByName(t[ckType]);
      if (type == nullptr) {
        context.ErrorList.Add(Vertaal("Onbekend kabeltype") + " \"" + t[ckType] + "\" " + Vertaal("in rij") + " " +
                              std::to_string(row) + ".");
        // The row is not left at once, so that a length error in it is reported in the same run.
        state.Error = true;
      }
    }
    // The minimum holds for cables only; the maximum in the next branch holds for connections too.
    if (cables && !t[ckLengte].empty() && v[ckLengte] < KabelLengteMinimum) {
      context.ErrorList.Add(Vertaal("Lengte te klein in rij") + " " + std::to_string(row) + ".");
      state.Error = true;
    } else if (!t[ckLengte].empty() && v[ckLengte] > KabelLengteMaximum) {
      // As the cable dialog refuses it, for a new part and a changed one alike.
      context.ErrorList.Add(Vertaal("Lengte te groot in rij") + " " + std::to_string(row) + ".");
      state.Error = true;
    }
    // The last test for errors comes before the loop over the branches, so a faulty row changes
    // none of the branches it points at.
    if (state.Error) continue;
    // A part takes both a type and a length. With just one of them filled no part is made, and
    // that cell does not count as filled below either.
    const bool newPart = cables && type != nullptr && !t[ckLengte].empty();
    bool partCells = false;
    if (!cables)
      for (int g : {vkOmschrijving, ckLengte, vkR, vkX, vkC, vkR0, vkX0, vkC0, vkInom1, vkInom2, vkInom3, vkIk1s})
        partCells = partCells || !t[g].empty();
    // Either coordinate, the type or the year is enough to make a joint.
    const bool joint = v[ckMofGX] != 0 || v[ckMofGY] != 0 || !t[ckMofType].empty() || !t[ckMofJaar].empty();
    const bool filled = !t[ckNaam].empty() || !t[ckID].empty() || !t[ckRevisie].empty() || !t[ckNotitie].empty() ||
                        std::any_of(remarks.Remarks.begin(), remarks.Remarks.end(),
                                    [](const std::string& s) { return !s.empty(); }) ||
                        !points.empty() || joint || !t[ckFaal].empty() || !t[ckReparatie].empty() ||
                        !t[ckOnderhoudFreq].empty() || !t[ckOnderhoudDuur].empty() ||
                        !t[ckOnderhoudAfbreek].empty() || !t[ckMofFaal].empty();
    // A row without any value to set stops here, before branches are recorded as changed and
    // counted.
    if (!filled && !newPart && !partCells) continue;

    // A copy of the list, because the loop below removes and adds index entries while it runs.
    std::vector<TTak*> found = index.Find(RowIndexKey(r, header));
    // Drops neighbouring duplicates, so that a cable is not treated twice for one row and given
    // the same part twice.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    int32_t updated = 0;
    for (TTak* cable : found) {
      if (!CableMatches(*cable, r, header)) continue;
      // Taken before name and ID can change, to be compared with the keys afterwards.
      const std::vector<std::string> oldKeys = CableIndexKeys(*cable, header);
      RecordBeforeChange(context, *cable);
      const bool reversed = IsReversedRow(*cable, r, header);
      if (!t[ckNaam].empty()) cable->Naam = TakeLeftChars(DashToEmpty(t[ckNaam]), 25);
      // The ID is kept as a line "ID=..." among the branch's remarks, not in a field of its own.
      if (!t[ckID].empty()) SetRemarkLine(cable->Bijzonderheden, "ID=" + DashToEmpty(t[ckID]));
      if (!t[ckRevisie].empty()) cable->Revision = v[ckRevisie];
      if (!t[ckNotitie].empty()) cable->Notitie = DashToEmpty(t[ckNotitie]);
      if (newPart) {
        auto* kabel = static_cast<TKabel*>(cable);
        // The flag marks a cable whose old parts have been removed. With two rows of lengths 100
        // and 50 for one cable, the first frees the old parts and adds 100, and the second finds
        // the flag set and adds 50 beside it.
        if (!kabel->DevBool[2]) {
          FreeCableParts(*kabel);
          kabel->DevBool[2] = true;
        }
        TKabeldeel* part = AddCablePart(kabel, reversed);
        const double unom = cable->FirstKnoop != nullptr ? cable->FirstKnoop->Unom : 0;
        // Library types can share a name, so one suited to the voltage of the cable's first node
        // is preferred. Without it the type found by name is used, which cannot be null here
        // because newPart requires it.
        const TKabeltype* suited = FindCableTypeByNameAndUnom(t[ckType], unom);
        CopyCableType(suited != nullptr ? *suited : *type, *part->Kabeltype);
        part->Lengte = v[ckLengte];
      }
      if (!t[ckFaal].empty()) cable->Faalfrequentie = v[ckFaal];
      if (!t[ckReparatie].empty()) cable->Reparatieduur = v[ckReparatie];
      if (!t[ckOnderhoudFreq].empty()) cable->Onderhoudsfrequentie = v[ckOnderhoudFreq];
      if (!t[ckOnderhoudDuur].empty()) cable->Onderhoudsduur = v[ckOnderhoudDuur];
      if (!t[ckOnderhoudAfbreek].empty()) cable->Onderhoudsafbreekduur = v[ckOnderhoudAfbreek];
      // The cast holds because connection sheets have no keyword for this column, so the text is
      // empty for them.
      if (!t[ckMofFaal].empty()) static_cast<TKabel*>(cable)->MofFaalfrequentie = v[ckMofFaal];
      // partCells can be true for the connection sheet only, which makes this cast valid.
      if (partCells) SetConnectionPart(context, static_cast<TVerbinding&>(*cable), t, v);
      ApplyRowRemarks(cable->Bijzonderheden, header, remarks);
      if (!points.empty()) {
        // Each row with points adds one series of its own to the branch; earlier series stay.
        TGeoSerie series;
        for (const auto& [x, y] : points) {
          auto* p = new TGeoPunt();
          p->X = x;
          p->Y = y;
          if (reversed) {
            // Putting each point in front turns the row around: points 1, 2, 3 are stored as 3, 2,
            // 1, so they run from the cable's first end to its second.
            series.insert(series.begin(), p);
          } else {
            series.push_back(p);
          }
        }
        if (reversed) {
          // The series itself goes in front as well. Two reversed rows thus give the second row's
          // points first and the first row's after them, and the route as a whole runs the cable's
          // way.
          cable->GeoSeriesLijst.insert(cable->GeoSeriesLijst.begin(), std::move(series));
        } else {
          cable->GeoSeriesLijst.push_back(std::move(series));
        }
      }
      if (joint) {
        auto* mof = new TMof();
        // The point is created here, as the coordinates are written into it directly afterwards. A
        // joint given by type or year alone gets 0 for both.
        mof->GeoPunt = new TGeoPunt();
        mof->GeoPunt->X = v[ckMofGX];
        mof->GeoPunt->Y = v[ckMofGY];
        mof->Type_ = t[ckMofType];
        mof->Jaar = t[ckMofJaar];
        auto& joints = cables ? static_cast<TKabel*>(cable)->Moffen : static_cast<TVerbinding*>(cable)->Moffen;
        // Joints follow the same rule as the points: at the front for a reversed row, at the end
        // otherwise.
        joints.insert(reversed ? joints.begin() : joints.end(), mof);
      }
      CountUpdated(context, *cable);
      const std::vector<std::string> newKeys = CableIndexKeys(*cable, header);
      // The position is searched through the whole branch list, so this is done only when a key
      // really changed, for instance after a new name on a sheet that identifies by name.
      if (newKeys != oldKeys) {
        const std::size_t position = static_cast<std::size_t>(
            std::find(context.Netwerk.TakLijst.begin(), context.Netwerk.TakLijst.end(), cable) -
            context.Netwerk.TakLijst.begin());
        // The old keys go first, so a row that still uses the former name or ID no longer finds
        // this cable.
        for (const std::string& key : oldKeys) index.Remove(key, cable);
        for (const std::string& key : newKeys) index.Add(key, cable, position);
      }
      ++updated;
    }
    // All matching branches have been updated by now. The name passed along is empty when the
    // sheet identifies by something other than the name.
    if (updated > 1)
      context.WarningList.Add(MultiUpdateLine(context, updated, GetBranchKindPluralWord(kind), row,
                                              values.Name(), r.Id[ckIdNaam]));
  }
}

}  // namespace

// Selects the cable columns, the minimum length and the rebuilding of parts by the kind alone.
void ImporteerKabels(const TWorksheet& worksheet, TImportContext& context) {
  ImportBranchSheet(worksheet, context, tkKabel);
}

// With this kind the part columns such as R and X are known, and their values go into the
// connection's single part instead of making new ones.
void ImporteerVerbindingen(const TWorksheet& worksheet, TImportContext& context) {
  ImportBranchSheet(worksheet, context, tkVerbinding);
}

}  // namespace wexa
