// The circuit-breaker, load-switch and fuse sheets: rows update the existing secondary objects that the
// identifying columns pick out (name, ID, FP text, carrier, node, node ID and, for fuses,
// the switch bay).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/zoeken.h"
#include "core/typelib/typezoeken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The identifying groups, first in every secondary sheet's keyword list.
enum TSecondaryIdColumn { siNaam, siID, siFP, siIn, siKnoop, siKnoopID, siVeld, siCount };

// Builds the keyword list that ScanImportHeader matches the header cells against. The position of
// a group in the list is its number, so the seven groups here must stay in the order of
// TSecondaryIdColumn, and the attributes follow from siCount on. With siCount at 7, the first
// attribute group is number 7, the value from which scNaam and mfCbNaam start.
std::vector<std::vector<std::string>> SecondaryKeywords(bool withField,
                                                        const std::vector<std::vector<std::string>>& attributes) {
  std::vector<std::vector<std::string>> groups = {
      {"$NAME", "$NAAM"},
      {"$ID"},
      {"$FP", "$FPLABEL"},
      {"$IN"},
      {"$KNOOPPUNT", "$KNOOPPUNTNAAM", "$KNOOPPUNT.NAAM", "$NODE", "$NODE NAME", "$NODE.NAME", "$NABIJ KNOOPPUNT"},
      {"$KNOOPPUNTID", "$KNOOPPUNT.ID", "$NODE ID", "$NODE.ID"},
      // A group no header cell can hold keeps the numbering where a sheet has no bay column.
      withField ? std::vector<std::string>{"$VELD", "$FIELD"} : std::vector<std::string>{"\x01"},
  };
  groups.insert(groups.end(), attributes.begin(), attributes.end());
  return groups;
}

// The identifying cells of one row.
struct TSecondaryRowKey {
  // Indexed by TSecondaryIdColumn. The entry of a column the header lacks stays empty and is not
  // compared, so an empty entry only has meaning together with header.Has.
  std::string Cells[siCount];
};

// Whether secondary s passes every identifying column of the header.
bool PassesSecondaryFilter(const TSecundair& s, const TImportHeader& header, const TSecondaryRowKey& key) {
  // Columns are combined with AND, and a column the header lacks puts no limit on the object. A
  // present column with a blank cell still counts: with $NAME "F1" and an empty $KNOOPPUNT, only
  // an F1 whose node has no name, or which has no node, passes.
  if (header.Has(siNaam) && s.Naam != key.Cells[siNaam]) return false;
  if (header.Has(siID) && GetObjectIDText(&s) != key.Cells[siID]) return false;
  // The FP text is compared as a prefix. Every text starts with the empty text, so a blank cell
  // would pick out all objects; it is made to match none instead.
  if (header.Has(siFP) && (key.Cells[siFP].empty() || !GetFPRemarkText(&s).starts_with(key.Cells[siFP])))
    return false;
  // An object without a carrier never matches here, not even on a blank cell, unlike the node
  // columns below, where a missing node counts as an empty name or ID.
  if (header.Has(siIn) && (s.KardonObject == nullptr || DescribeObject(s.KardonObject, 1) != key.Cells[siIn])) return false;
  const TKnooppunt* node = GetSecondaryNode(&s);
  if (header.Has(siKnoop) && (node == nullptr ? std::string() : node->Naam) != key.Cells[siKnoop]) return false;
  if (header.Has(siKnoopID) && (node == nullptr ? std::string() : GetObjectIDText(node)) != key.Cells[siKnoopID])
    return false;
  if (header.Has(siVeld) && GetSecondaryFieldName(&s) != key.Cells[siVeld]) return false;
  return true;
}

// The key of a secondary in the row index: the first exact identifying column of the header;
// an FP-only header keys all alike (its test is a prefix).
std::string SecondaryIndexKey(const TSecundair& s, const TImportHeader& header) {
  // The order of these tests must stay equal to the order of groups in RowIndexKey. If the two
  // differed, objects would be filed under one property and looked up by another. The key only
  // narrows the candidates; PassesSecondaryFilter still checks the remaining columns. A header
  // with $ID and $KNOOPPUNT, for example, files by ID and leaves the node to the filter.
  if (header.Has(siNaam)) return s.Naam;
  if (header.Has(siID)) return GetObjectIDText(&s);
  if (header.Has(siIn)) return s.KardonObject == nullptr ? std::string() : DescribeObject(s.KardonObject, 1);
  const TKnooppunt* node = GetSecondaryNode(&s);
  if (header.Has(siKnoop)) return node == nullptr ? std::string() : node->Naam;
  if (header.Has(siKnoopID)) return node == nullptr ? std::string() : GetObjectIDText(node);
  if (header.Has(siVeld)) return GetSecondaryFieldName(&s);
  return std::string();
}

// The row's counterpart of SecondaryIndexKey, with siFP left out for the same reason: a prefix
// cannot be looked up as an exact key. With only an FP column both functions return an empty
// string, so every object of the kind becomes a candidate.
std::string RowIndexKey(const TSecondaryRowKey& key, const TImportHeader& header) {
  for (int group : {siNaam, siID, siIn, siKnoop, siKnoopID, siVeld})
    if (header.Has(group)) return key.Cells[group];
  return std::string();
}

// What one sheet of secondaries reads per row and writes into each matching object.
struct TSecondarySheet {
  // Only objects of this kind enter the index, and the changes that ReadRow returns rely on it:
  // they cast the TSecundair to the concrete class without a check. Kind and the cast inside
  // ReadRow must therefore be changed together.
  uint8_t Kind = 0;
  bool WithField = false;
  bool Remarks = false;  // the sheet has remark columns
  std::vector<std::vector<std::string>> Attributes;
  // Reads the attribute cells of a row (state counts and flags them) and returns the change
  // to apply to each match.
  std::function<std::function<void(TSecundair&)>(const TCellReader&, const TImportHeader&, int32_t, TRowState&)>
      ReadRow;
};

// Gives the voltage by which library types are looked up. An object without a node gives 0, which
// is passed to the lookup like any other voltage.
double NodeVoltage(const TSecundair& s) {
  const TKnooppunt* node = GetSecondaryNode(&s);
  return node == nullptr ? 0.0 : node->Unom;
}

// Runs one sheet from header to warnings. It indexes the objects of the wanted kind once, then for
// each row reads the identifying cells, has look.ReadRow turn the attribute cells into a change,
// and applies that change to each object that passes the filter. The sheets differ only in what
// look holds.
void ImportSecondarySheet(const TWorksheet& worksheet, TImportContext& context, const TSecondarySheet& look) {
  const TSheetValues values(worksheet);
  // A sheet of at most one cell counts as empty and is left without a message. A sheet with
  // several header cells and no data rows does go on, so its header is still checked.
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, SecondaryKeywords(look.WithField, look.Attributes), look.Remarks, false);
  if (header.Failed) return;
  bool identified = false;
  // One identifying column is enough, whichever it is. Without any, PassesSecondaryFilter would
  // have nothing to test and each row would change all objects of the kind.
  for (int group = 0; group < siCount; ++group) identified = identified || header.Has(group);
  if (!identified) {
    AddHeaderErrorLines(context.ErrorList, GetSecondaryKindPluralWord(look.Kind));
    return;
  }

  TImportIndex<TSecundair> index;
  for (std::size_t i = 0; i < context.Netwerk.SecundairLijst.size(); ++i) {
    TSecundair* s = context.Netwerk.SecundairLijst[i];
    if (!IsSecondaryDeleted(s) && GetSecondaryKindCode(s) == look.Kind) index.Add(SecondaryIndexKey(*s, header), s, i);
  }

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    // The identifying cells get a state of their own. If they shared the one used for the
    // attributes, a row with just a name would count as filled and its objects would be recorded
    // as updated without a new value.
    TRowState id;
    TSecondaryRowKey key;
    bool blank = true;
    for (int group = 0; group < siCount; ++group) {
      if (!header.Has(group)) continue;
      key.Cells[group] = reader.Text(row, header.Col(group), id);
      blank = blank && IsBlankText(key.Cells[group]);
    }
    // A row is skipped when all its identifying cells are blank, not when some are. A partly blank
    // row is used, and its blank cells must then match as empty texts.
    if (id.Error || blank) continue;
    ++context.RecordsProcessed;

    TRowState state;
    const auto change = look.ReadRow(reader, header, row, state);
    // A fault in one attribute cell drops the whole row, so an object is not left half updated.
    // The row has been counted in RecordsProcessed by then.
    if (state.Error || state.Filled == 0) continue;

    int32_t updated = 0;
    for (TSecundair* s : index.Find(RowIndexKey(key, header))) {
      if (!PassesSecondaryFilter(*s, header, key)) continue;
      // The change may alter the property the object is filed under, as a NAME cell does on a
      // sheet keyed by $NAME. The old key is therefore kept before the change and the object moved
      // after it. If row 2 renames A to B, row 3 has to find the object under B.
      const std::string oldKey = SecondaryIndexKey(*s, header);
      // Must come before the change, while the object still holds its old values.
      RecordBeforeChange(context, *s);
      change(*s);
      CountUpdated(context, *s);
      index.Move(oldKey, SecondaryIndexKey(*s, header), s);
      ++updated;
    }
    if (updated > 1)
      context.WarningList.Add(MultiUpdateLine(context, updated, GetSecondaryKindPluralWord(look.Kind), row,
                                              values.Name(), key.Cells[siNaam]));
  }
}

// The attribute groups both sheets begin with, after the identifying ones.
enum TCommonColumn { scNaam = siCount, scType, scKort, scNotitie, scFirstOwn };

// The order must follow TCommonColumn. These four groups take numbers 7 to 10, so a sheet's own
// attributes begin at scFirstOwn, which is 11.
const std::vector<std::vector<std::string>> CommonAttributes = {
    {"NAME", "NAAM"}, {"TYPE"}, {"KORTTYPE", "SHORTTYPE"}, {"NOTITIE", "NOTE"}};

// The cells of a row under the common columns; set says which were filled.
struct TCommonCells {
  std::string Naam, Type, Kort, Notitie;
};

TCommonCells ReadCommonCells(const TCellReader& reader, const TImportHeader& header, int32_t row, TRowState& state) {
  // An absent column and a blank cell both give an empty text, and the code that applies the cells
  // takes an empty text as no change.
  auto textOf = [&](int group) { return header.Has(group) ? reader.Text(row, header.Col(group), state) : ""; };
  TCommonCells c;
  c.Naam = textOf(scNaam);
  c.Type = textOf(scType);
  c.Kort = textOf(scKort);
  c.Notitie = textOf(scNotitie);
  return c;
}

// A type cell: the library type found for it is copied whole, else own only takes the name.
template <class TType>
void CopyFoundOrRename(TType& own, const TType* found, const std::string& name, void (*copy)(const TType&, TType&)) {
  // With no library type found, the ratings in own keep their values and only the name changes,
  // cut to 30 characters.
  if (found != nullptr) {
    copy(*found, own);
  } else {
    own.Naam = TakeLeftChars(name, 30);
  }
}

// Name, type (copied from the library when it has one of that name for the node's
// voltage, else only renamed) and short type name, in that order.
template <class TType>
void ApplyNameAndType(TSecundair& s, TType& type, const TCommonCells& c, TType* (*find)(std::string_view, double),
                      void (*copy)(const TType&, TType&)) {
  // The short name comes after the type because a library type is copied whole and would overwrite
  // it. For the same reason callers apply the separate rating columns after this call, so a value
  // written in the row wins over the library's.
  if (!c.Naam.empty()) s.Naam = TakeLeftChars(DashToEmpty(c.Naam), 25);
  if (!c.Type.empty()) CopyFoundOrRename(type, find(c.Type, NodeVoltage(s)), c.Type, copy);
  if (!c.Kort.empty()) type.ShortNaam = TakeLeftChars(DashToEmpty(c.Kort), 15);
}

// Fixes the third argument of the library search, so that the function has the two-parameter
// signature ApplyNameAndType expects for find.
TSmeltveiligheidType* FindFuseType(std::string_view name, double unom) {
  return FindFuseTypeByNameAndUnom(name, unom, false);
}

// Numbered from scFirstOwn in the order in which ImporteerLastschakelaars appends its keyword
// groups. The six from lsInom to lsTTherm must stay adjacent, because they are read in a loop as
// lsInom + i.
enum TLoadSwitchColumn { lsInom = scFirstOwn, lsUnom, lsIkMaak, lsIkDyn, lsIkTherm, lsTTherm, lsAfstand };

// ---- Measuring fields ----

// After the identifying groups of the secondary sheets (the FP and bay groups never match
// here): the breaker beside the field, then the attributes.
enum TFieldColumn { mfCbNaam = siCount, mfCbID, mfNaam, mfIt1, mfIt2 = mfIt1 + 9, mfUt = mfIt2 + 9, mfMbNaam = mfUt + 5,
                    mfMbKolom, mfCount };

// The columns of one measuring transformer: function, type, class, ratio, then its reals.
const std::vector<std::vector<std::string>> TransformerColumns = {
    {"FUNCTIE"}, {"TYPE"}, {"KLASSE"}, {"OVERZETVERHOUDING"}, {"VERMOGEN"},
    {"INOM"},    {"IK_DYNAMISCH", "IK_DYNAMIC"}, {"IK_THERMISCH", "IK_THERMIC"}, {"T_THERMISCH", "T_THERMIC"}};
// Counted within TransformerColumns: columns 0 to 3 are read as text and 4 to 8 as real numbers. A
// voltage transformer uses only the first five columns, so only its VERMOGEN is a number.
constexpr int FirstRealColumn = 4;

// Pushes the groups in the order of TFieldColumn, whose values are plain positions in this list: 7
// and 8 for the breaker, 9 for the name, 10 to 18 for IT1, 19 to 27 for IT2, 28 to 32 for UT, and
// 33 and 34 for the MB columns. A column added to TransformerColumns shifts these, so the 9 and 5
// in the enum must change with it.
std::vector<std::vector<std::string>> FieldKeywords() {
  std::vector<std::vector<std::string>> g = SecondaryKeywords(false, {});
  // The slot is overwritten, not removed, because removing it would shift siIn and all later
  // groups by one.
  g[siFP] = {"\x01"};
  g.push_back({"$CB.NAME", "$VS.NAAM"});
  g.push_back({"$CB.ID", "$VS.ID"});
  g.push_back({"NAME", "NAAM"});
  for (const char* prefix : {"IT1.", "IT2."})
    for (const auto& keys : TransformerColumns) {
      std::vector<std::string> k;
      for (const std::string& key : keys) k.push_back(prefix + key);
      g.push_back(k);
    }
  for (std::size_t i = 0; i < 5; ++i) g.push_back({"UT." + TransformerColumns[i][0]});
  g.push_back({"MB.NAAM"});
  g.push_back({"MB.KOLOM"});
  return g;
}

struct TYearColumn {
  int32_t Col = 0;
  std::string Header;
};

// The header cells that hold a year from 2010 to 2025, as written, at most 100.
std::vector<TYearColumn> YearColumns(const TCellReader& reader) {
  std::vector<TYearColumn> years;
  for (int32_t col = 1; col <= reader.Values().ColCount() && years.size() < MaxRemarkColumns; ++col) {
    // This state is dropped after each cell, so that header texts don't count as filled cells of a
    // data row.
    TRowState state;
    const std::string text = reader.HeaderText(col, state);
    for (int year = 2010; year <= 2025; ++year) {
      // The year may stand anywhere in the text, and the whole header is kept, since it becomes
      // the name of the measurement line. The break below adds a column once even when its header
      // holds two years, such as "2014/2015".
      if (text.find(std::to_string(year)) == std::string::npos) continue;
      years.push_back({col, text});
      break;
    }
  }
  return years;
}

// The cell texts and values of one row by group.
struct TFieldRow {
  // T holds the text of each cell, also of the numeric ones, and an empty text means nothing was
  // filled in. V has a meaning only where T is filled, which keeps a written 0 apart from a blank
  // cell. Years runs parallel to the list from YearColumns, one entry per column.
  std::string T[mfCount];
  double V[mfCount] = {};
  std::vector<std::string> Years;
  TRowRemarks Remarks;
};

template <class TType>
void ApplyMeasuringType(TType*& own, const std::string& name, TType* (*find)(std::string_view),
                        void (*copy)(const TType&, TType&)) {
  // The type is made when the object has none, since both the copy and the rename write into an
  // existing record. The search uses up to 255 characters of the name, while a rename stores only
  // 30.
  if (own == nullptr) own = new TType();
  CopyFoundOrRename(*own, find(TakeLeftChars(name, 255)), name, copy);
}

// Writes the filled cells of one row into one measuring field. Within each transformer the type
// comes first and the separate class, ratio and ratings after it, so that these override what a
// library type brought along.
void ApplyFieldRow(TMeetveld& f, const TFieldRow& r, const TImportHeader& header, const std::vector<TYearColumn>& years) {
  auto filled = [&r](int g) { return !r.T[g].empty(); };
  if (filled(mfNaam)) f.Naam = TakeLeftChars(DashToEmpty(r.T[mfNaam]), 25);
  for (int t = 1; t <= 2; ++t) {
    TStroomMeetTrafo& it = f.StroomMeetTrafo[t];
    const int g = t == 1 ? mfIt1 : mfIt2;
    // Made even when the row has nothing for this transformer, because the type is dereferenced
    // below in either case. Whether the transformer is present is told by Aanwezig, not by this
    // pointer.
    if (it.StroomMeetTrafoType == nullptr) it.StroomMeetTrafoType = new TStroomMeetTrafoType();
    // One filled cell in the nine columns is enough to mark the transformer present. Blank cells
    // leave the flag as it was, so a row cannot remove a transformer.
    for (int i = 0; i < 9; ++i)
      if (filled(g + i)) it.Aanwezig = true;
    if (filled(g)) it.Functie = r.T[g];
    if (filled(g + 1))
      ApplyMeasuringType(it.StroomMeetTrafoType, r.T[g + 1], &FindCurrentTransformerTypeByName,
                         &CopyCurrentMeasuringTransformerType);
    TStroomMeetTrafoType& type = *it.StroomMeetTrafoType;
    if (filled(g + 2)) type.Klasse = r.T[g + 2];
    if (filled(g + 3)) type.Overzetverhouding = r.T[g + 3];
    // The order must be that of TransformerColumns from FirstRealColumn on. IT2.INOM, for example,
    // is group 19 + 5 = 24, which is i = 1 and so goes to type.Inom.
    double* reals[5] = {&type.Vermogen, &type.Inom, &type.Ikdynamisch, &type.Ikthermisch, &type.Tthermisch};
    for (int i = 0; i < 5; ++i)
      if (filled(g + FirstRealColumn + i)) *reals[i] = r.V[g + FirstRealColumn + i];
  }
  TSpanningMeetTrafo& ut = f.SpanningMeetTrafo;
  if (ut.SpanningMeetTrafoType == nullptr) ut.SpanningMeetTrafoType = new TSpanningMeetTrafoType();
  for (int i = 0; i < 5; ++i)
    if (filled(mfUt + i)) ut.Aanwezig = true;
  if (filled(mfUt)) ut.Functie = r.T[mfUt];
  if (filled(mfUt + 1))
    ApplyMeasuringType(ut.SpanningMeetTrafoType, r.T[mfUt + 1], &FindVoltageTransformerTypeByName,
                       &CopyVoltageMeasuringTransformerType);
  if (filled(mfUt + 2)) ut.SpanningMeetTrafoType->Klasse = r.T[mfUt + 2];
  if (filled(mfUt + 3)) ut.SpanningMeetTrafoType->Overzetverhouding = r.T[mfUt + 3];
  if (filled(mfUt + 4)) ut.SpanningMeetTrafoType->Vermogen = r.V[mfUt + 4];
  for (std::size_t y = 0; y < years.size(); ++y) {
    const std::string& v = r.Years[y];
    if (v.empty()) continue;
    const std::string& h = years[y].Header;
    // A cell with semicolons holds several measurements, and each non-empty field gets its own
    // line under the same header, without a unit. The array takes ten fields at most.
    if (v.find(';') != std::string::npos) {
      SetRemarkLine(f.Metingen, h + "=");
      std::array<std::string, 10> fields;
      SplitQuotedFields(v, U';', 0, fields);
      for (const std::string& field : fields)
        if (!field.empty()) AddUniqueString(f.Metingen, h + "=" + field, true);
    } else {
      // A single value becomes one line, with the unit added only if it is a number: header "2015"
      // with "120" gives "2015=120 A", while a text such as "defect" is stored as written.
      SetRemarkLine(f.Metingen, h + "=" + v + (IsFloatText(v) ? " A" : ""));
    }
  }
  // The entry is added to the list, not put in place of an earlier one. MB.KOLOM only goes along
  // with a name; without MB.NAAM it has no effect.
  if (filled(mfMbNaam)) f.Metingenbestanden.push_back({r.T[mfMbNaam], r.T[mfMbKolom]});
  ApplyRowRemarks(f.Bijzonderheden, header, r.Remarks);
}

// Read before and after a row to see whether the rating changed. A field without a type counts as
// 0, so the first reading works on a field that has not been given one yet.
double FirstCurrentRating(const TMeetveld& f) {
  const TStroomMeetTrafoType* t = f.StroomMeetTrafo[1].StroomMeetTrafoType;
  return t != nullptr ? t->Inom : 0.0;
}

}  // namespace

// Follows the same steps as ImportSecondarySheet, but a field can also be picked out by the
// breaker beside it, which is no property of the field itself. It therefore walks the whole
// secondary list for each row and needs no index to be kept up to date after a rename.
void ImporteerMeetvelden(const TWorksheet& worksheet, TImportContext& context) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, FieldKeywords(), true, false);
  if (header.Failed) return;
  // The FP and bay groups are left out because their keywords cannot match on this sheet. The last
  // two are numbered from siCount on, which the row loop uses to tell them apart.
  const std::vector<int> idGroups = {siNaam, siID, siIn, siKnoop, siKnoopID, mfCbNaam, mfCbID};
  bool identified = false;
  for (int g : idGroups) identified = identified || header.Has(g);
  if (!identified) {
    AddHeaderErrorLines(context.ErrorList, GetSecondaryKindPluralWord(skMeetveld));
    return;
  }
  const std::vector<TYearColumn> years = YearColumns(reader);
  TNetwerk& network = context.Netwerk;

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    TRowState id;
    TSecondaryRowKey key;
    std::string cb[2];
    bool blank = true;
    for (int g : idGroups) {
      if (!header.Has(g)) continue;
      // The breaker's cells have no place in TSecondaryRowKey, which ends at siCount. Subtracting
      // siCount puts mfCbNaam in cb[0] and mfCbID in cb[1].
      std::string& cell = g >= siCount ? cb[g - siCount] : key.Cells[g];
      cell = reader.Text(row, header.Col(g), id);
      blank = blank && IsBlankText(cell);
    }
    if (id.Error || blank) continue;
    ++context.RecordsProcessed;

    TFieldRow r;
    TRowState state;
    for (int g = mfNaam; g < mfCount; ++g) {
      if (!header.Has(g)) continue;
      // Gives the column's place within its transformer, or -1 outside one. IT2.INOM is group 24,
      // so (24 - 10) % 9 = 5 and it is read as a number; UT.VERMOGEN is 32 - 28 = 4, also a
      // number; NAME (9) and MB.NAAM (33) give -1 and are read as text.
      const int inTransformer = g >= mfUt && g < mfMbNaam ? g - mfUt : g >= mfIt1 && g < mfUt ? (g - mfIt1) % 9 : -1;
      if (inTransformer >= FirstRealColumn) {
        r.V[g] = reader.Real(row, header.Col(g), state, r.T[g]);
      } else {
        r.T[g] = reader.Text(row, header.Col(g), state);
      }
    }
    for (const TYearColumn& y : years) r.Years.push_back(reader.Text(row, y.Col, state));
    r.Remarks = ReadRowRemarks(reader, header, row, state);
    if (state.Error || state.Filled == 0) continue;

    int32_t updated = 0;
    for (TSecundair* s : network.SecundairLijst) {
      if (IsSecondaryDeleted(s) || GetSecondaryKindCode(s) != skMeetveld) continue;
      if (!PassesSecondaryFilter(*s, header, key)) continue;
      // The breaker is searched on the same carrier and the same side as the field. As soon as the
      // header has a breaker column, a field without such a breaker is passed over, even if the
      // row's breaker cells are blank.
      if (header.Has(mfCbNaam) || header.Has(mfCbID)) {
        const TSecundair* breaker = FindSecondaryAtObjectSide(network, skVermogenSchakelaar, s->KardonObject, s->Zijde, 2);
        if (breaker == nullptr) continue;
        if (header.Has(mfCbNaam) && breaker->Naam != cb[0]) continue;
        if (header.Has(mfCbID) && GetObjectIDText(breaker) != cb[1]) continue;
      }
      auto& f = static_cast<TMeetveld&>(*s);
      const double before = FirstCurrentRating(f);
      RecordBeforeChange(context, f);
      ApplyFieldRow(f, r, header, years);
      CountUpdated(context, f);
      ++updated;
      // A change of rating is reported as one tab-separated line: kind, name, ID, quantity, old
      // value, new value. The name is the one after the row was applied.
      if (FirstCurrentRating(f) != before)
        context.ChangeList.Add(GetSecondaryKindWordOf(&f) + "\t" + f.Naam + "\t" + GetObjectIDText(&f) + "\t" +
                               Vertaal("Eerste stroommeettransformator.Inom") + "\t" + FormatFloatAuto(before) + "\t" +
                               FormatFloatAuto(FirstCurrentRating(f)));
    }
    if (updated > 1)
      context.WarningList.Add(MultiUpdateLine(context, updated, GetSecondaryKindPluralWord(skMeetveld), row,
                                              values.Name(), key.Cells[siNaam]));
  }
}

void ImporteerLastschakelaars(const TWorksheet& sheet, TImportContext& context) {
  TSecondarySheet look;
  look.Kind = skLastSchakelaar;
  look.Attributes = CommonAttributes;
  // Same order as TLoadSwitchColumn, because the groups are found by number and not by keyword.
  look.Attributes.insert(look.Attributes.end(), {{"INOM"},
                                                 {"UNOM"},
                                                 {"IK_MAAK", "IK_MAKE"},
                                                 {"IK_DYNAMISCH", "IK_DYNAMIC"},
                                                 {"IK_THERMISCH", "IK_THERMIC"},
                                                 {"T_THERMISCH", "T_THERMIC"},
                                                 {"AFSTANDBEDIENING"}});
  look.ReadRow = [](const TCellReader& reader, const TImportHeader& header, int32_t row, TRowState& state) {
    const TCommonCells c = ReadCommonCells(reader, header, row, state);
    struct TReal {
      std::string Text;
      double Value = 0;
    };
    std::array<TReal, 6> reals;
    // An absent column leaves its Text empty, and the change tests that text rather than the
    // value. A cell with 0 is thus written as 0, while a blank one leaves the field alone.
    for (int i = 0; i < 6; ++i)
      if (header.Has(lsInom + i)) reals[i].Value = reader.Real(row, header.Col(lsInom + i), state, reals[i].Text);
    std::string afstandText;
    const bool afstand =
        header.Has(lsAfstand) ? reader.Boolean(row, header.Col(lsAfstand), state, afstandText) : false;
    // The cells are captured by value because the change runs after this reader has returned, and
    // may run for several objects.
    return std::function<void(TSecundair&)>([c, reals, afstand, afstandText](TSecundair& s) {
      auto& ls = static_cast<TLastSchakelaar&>(s);
      TLastSchakelaarType& type = *ls.LastSchakelaarType;
      ApplyNameAndType(s, type, c, &FindLoadSwitchTypeByNameAndUnom, &CopyLoadSwitchType);
      double* fields[6] = {&type.Inom, &type.Unom, &type.Ikmaak, &type.Ikdynamisch, &type.Ikthermisch,
                           &type.Tthermisch};
      // Comes after ApplyNameAndType, so the row's own ratings replace those copied from a library
      // type. The order of fields is that of the columns from lsInom on.
      for (int i = 0; i < 6; ++i)
        if (!reals[i].Text.empty()) *fields[i] = reals[i].Value;
      if (!afstandText.empty()) ls.Afstandbediening = afstand;
      if (!c.Notitie.empty()) s.Notitie = DashToEmpty(c.Notitie);
    });
  };
  ImportSecondarySheet(sheet, context, look);
}

void ImporteerSmeltveiligheden(const TWorksheet& sheet, TImportContext& context) {
  TSecondarySheet look;
  look.Kind = skSmeltVeiligheid;
  // Gives the $VELD group its real keywords, so that fuses can also be picked out by their switch
  // bay. The other sheets in this file leave it off.
  look.WithField = true;
  look.Attributes = CommonAttributes;
  look.ReadRow = [](const TCellReader& reader, const TImportHeader& header, int32_t row, TRowState& state) {
    const TCommonCells c = ReadCommonCells(reader, header, row, state);
    return std::function<void(TSecundair&)>([c](TSecundair& s) {
      auto& fuse = static_cast<TSmeltVeiligheid&>(s);
      ApplyNameAndType(s, *fuse.SmeltveiligheidType, c, &FindFuseType, &CopyFuseType);
      if (!c.Notitie.empty()) s.Notitie = DashToEmpty(c.Notitie);
    });
  };
  ImportSecondarySheet(sheet, context, look);
}

// ---- Circuit breakers ----

namespace {

// One cell of a breaker row, read as its column says.
struct TBreakerCell {
  // Filled for every way of reading, not only for text, and tested before Apply is called: a
  // column that is absent or blank keeps it empty and leaves the breaker untouched. Number serves
  // the real, integer and setting columns, Flag the boolean ones.
  std::string Text;
  double Number = 0;
  bool Flag = false;
};

enum class TBreakerRead : uint8_t { Text, Real, Integer, Setting, Boolean };

// A column of the breaker sheet: its keywords, how it is read and what it does to a breaker.
struct TBreakerColumn {
  // A column's index in the list fixes both its header group, scFirstOwn plus the index, and its
  // turn when a row is applied. Moving a column therefore also changes which cell wins when two of
  // them write the same field.
  std::vector<std::string> Keys;
  TBreakerRead Read;
  std::function<void(TVermogenSchakelaar&, const TBreakerCell&)> Apply;
};

template <class T>
T& Own(T*& record) {
  // The new record is stored in the object's own pointer, which is passed by reference, so later
  // columns of the same row write into the same record.
  if (record == nullptr) record = new T();
  return *record;
}

// A zone's setting list: five entries of a polygon or the one of a circle.
void SetPolygonReach(TDistantieZone& zone, bool earth, bool resistive, double v) {
  zone.Aanwezig = true;
  if (earth) zone.Aarde = true;
  char& shape = earth ? zone.AardeKarakteristiek : zone.Karakteristiek;
  std::vector<TDistantiePunt>& list = earth ? zone.AardeInstelling : zone.Instelling;
  shape = 'P';
  // Resizing keeps the points already there, so R and X can arrive in separate calls. DP.R1 = 5
  // followed by DP.X1 = 8 gives {5, 0, 90}, {0, 8, 180}, {0, 0, -45} and two empty points; the
  // second call leaves point 0 as the first one set it.
  list.resize(5);
  if (resistive) {
    list[0] = {v, 0, 90};
  } else {
    list[1] = {0, v, 180};
  }
  list[2] = {0, 0, -45};
  list[3] = {};
  list[4] = {};
}

// Replaces the whole list by a single point. The circle columns come after the R and X columns in
// AddDistanceColumns, so if a row fills DP.R1, DP.X1 and DP.Z1, zone 1 ends up as a circle.
void SetCircleReach(TDistantieZone& zone, bool earth, double v) {
  zone.Aanwezig = true;
  if (earth) zone.Aarde = true;
  (earth ? zone.AardeKarakteristiek : zone.Karakteristiek) = 'C';
  (earth ? zone.AardeInstelling : zone.Instelling) = {{0, 0, v}};
}

// A current-protection type by name from the library, else only renamed.
void ApplyCurrentType(TStroomType& own, const std::string& name) {
  CopyFoundOrRename(own, FindCurrentProtectionTypeByName(TakeLeftChars(name, 30)), name, &CopyCurrentProtectionType);
}

// The columns of one phase-current protection (1 or 2), in the order they are applied.
void AddPhaseCurrentColumns(std::vector<TBreakerColumn>& columns, int n) {
  const std::string p = "IP" + std::to_string(n) + ".";
  const bool first = n == 1;
  // These helpers hold the choice between protection 1 and 2 by value, because the columns that
  // copy them live on after this function has returned.
  auto present = [first](TVermogenSchakelaar& b) -> bool& { return first ? b.Stroom1 : b.Stroom2; };
  auto type = [first](TVermogenSchakelaar& b) -> TStroomType& { return Own(first ? b.StroomType1 : b.StroomType2); };
  // For the first protection the bare key is accepted as well: "I>" gives "IP1.I>" and "I>" for n
  // = 1, but only "IP2.I>" for n = 2, since a header cell cannot mean both.
  auto keys = [&](const std::string& key, bool withShort) {
    std::vector<std::string> k = {p + key};
    if (withShort && first) k.push_back(key);
    return k;
  };
  // Applied before the others, so a filled type, stage, factor or setting cell sets the flag
  // again. A row with "no" here and a value under I> ends with the protection present. Direction
  // and RCA leave the flag alone.
  columns.push_back({{p + "PRESENT", p + "AANWEZIG"}, TBreakerRead::Boolean,
                     [present](TVermogenSchakelaar& b, const TBreakerCell& c) { present(b) = c.Flag; }});
  columns.push_back({{p + "DIRECTION", p + "RICHTING"}, TBreakerRead::Integer,
                     [first](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       // Only -1, 0 and 1 are taken; another number leaves the direction as it was
                       // and does not reject the row.
                       if (c.Number >= -1 && c.Number <= 1)
                         (first ? b.StroomRichting1 : b.StroomRichting2) = static_cast<int32_t>(c.Number);
                     }});
  columns.push_back({{p + "RCA"}, TBreakerRead::Real, [first](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       (first ? b.StroomRCA1 : b.StroomRCA2) = c.Number;
                     }});
  // Stands before the short name and the stages because a library type is copied whole and would
  // wipe out what they had written.
  columns.push_back({{p + "TYPE"}, TBreakerRead::Text, [present, type](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       present(b) = true;
                       ApplyCurrentType(type(b), c.Text);
                     }});
  columns.push_back({{p + "SHORT"}, TBreakerRead::Text, [present, type](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       present(b) = true;
                       type(b).ShortNaam = TakeLeftChars(c.Text, 15);
                     }});
  struct TStage {
    const char* Key;
    double TStroomType::*Field;
    bool SetsFixedTime;
  };
  const TStage stages[] = {{"INOM", &TStroomType::Inom, false},      {"I>", &TStroomType::Igroot, false},
                           {"T>", &TStroomType::Tgroot, true},       {"I>>", &TStroomType::Igroter, false},
                           {"T>>", &TStroomType::Tgroter, false},    {"I>>>", &TStroomType::Igrootst, false},
                           {"T>>>", &TStroomType::Tgrootst, false}};
  for (const TStage& stage : stages) {
    // INOM gets no bare key, as that word already belongs to the breaker's own rating column.
    const bool withShort = std::string_view(stage.Key) != "INOM";
    columns.push_back({keys(stage.Key, withShort), TBreakerRead::Real,
                       [present, type, stage](TVermogenSchakelaar& b, const TBreakerCell& c) {
                         present(b) = true;
                         type(b).*stage.Field = c.Number;
                         // Only T> does this. The remaining stages leave the kind of setting as it
                         // is.
                         if (stage.SetsFixedTime) type(b).InstellingSoort = 1;
                       }});
  }
  columns.push_back({{p + "K", p + "M"}, TBreakerRead::Real, [present, type](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       present(b) = true;
                       type(b).m = c.Number;
                     }});
  // Last, so that a kind written in the row wins over the fixed time that T> sets.
  columns.push_back({{p + "SETTING"}, TBreakerRead::Setting,
                     [present, type](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       present(b) = true;
                       // The narrowing is safe from wrapping because ReadBreakerCell limits this
                       // kind of column to -128 to 127.
                       type(b).InstellingSoort = static_cast<int8_t>(c.Number);
                     }});
}

void AddEarthFaultColumns(std::vector<TBreakerColumn>& columns) {
  columns.push_back({{"EP.PRESENT", "EP.AANWEZIG"}, TBreakerRead::Boolean,
                     [](TVermogenSchakelaar& b, const TBreakerCell& c) { b.Aard1 = c.Flag; }});
  columns.push_back({{"EP.DIRECTION", "EP.RICHTING"}, TBreakerRead::Integer,
                     [](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       if (c.Number >= -1 && c.Number <= 1) b.AardRichting1 = static_cast<int32_t>(c.Number);
                     }});
  columns.push_back({{"EP.RCA"}, TBreakerRead::Real, [](TVermogenSchakelaar& b, const TBreakerCell& c) { b.AardRCA1 = c.Number; }});
  columns.push_back({{"EP.TYPE"}, TBreakerRead::Text, [](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       b.Aard1 = true;
                       ApplyCurrentType(Own(b.Aardtype1), c.Text);
                     }});
  const std::pair<const char*, double TStroomType::*> stages[] = {
      {"EP.I>", &TStroomType::Igroot},   {"EP.T>", &TStroomType::Tgroot},     {"EP.I>>", &TStroomType::Igroter},
      {"EP.T>>", &TStroomType::Tgroter}, {"EP.I>>>", &TStroomType::Igrootst}, {"EP.T>>>", &TStroomType::Tgrootst}};
  // Each lambda takes its own copy of the field by name: a structured binding itself cannot be
  // captured under every compiler the program is built with.
  for (const auto& [key, field] : stages)
    columns.push_back({{key}, TBreakerRead::Real, [field = field](TVermogenSchakelaar& b, const TBreakerCell& c) {
                         b.Aard1 = true;
                         TStroomType& type = Own(b.Aardtype1);
                         type.*field = c.Number;
                         // Each of the six earth-fault stages sets this kind, where the phase
                         // protections do so for T> only. There is no EP.SETTING column that could
                         // overrule it afterwards.
                         type.InstellingSoort = 1;
                       }});
}

void AddVoltageColumns(std::vector<TBreakerColumn>& columns) {
  columns.push_back({{"UP.TYPE"}, TBreakerRead::Text, [](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       // The UP columns include no PRESENT column. Each filled one switches the
                       // voltage protection on, and nothing in this sheet switches it off.
                       b.Spanning = true;
                       CopyFoundOrRename(Own(b.SpanningType),
                                         FindVoltageProtectionTypeByNameAndUnom(TakeLeftChars(c.Text, 30), NodeVoltage(b)),
                                         c.Text, &CopyVoltageProtectionType);
                     }});
  const std::pair<const char*, double TSpanningType::*> stages[] = {
      {"UP.U<", &TSpanningType::Uklein},   {"UP.T<", &TSpanningType::Tklein},  {"UP.U<<", &TSpanningType::Ukleiner},
      {"UP.T<<", &TSpanningType::Tkleiner}, {"UP.U>", &TSpanningType::Ugroot},  {"UP.T>", &TSpanningType::Tgroot},
      {"UP.U>>", &TSpanningType::Ugroter},  {"UP.T>>", &TSpanningType::Tgroter}};
  for (const auto& [key, field] : stages)
    columns.push_back({{key}, TBreakerRead::Real, [field = field](TVermogenSchakelaar& b, const TBreakerCell& c) {
                         b.Spanning = true;
                         Own(b.SpanningType).*field = c.Number;
                       }});
}

// Zone i (-1..3) and time i (-1..4) of the model's arrays, which begin at the backward zone.
int32_t ZoneSlot(int32_t i) { return i + 2; }

void AddDistanceColumns(std::vector<TBreakerColumn>& columns) {
  columns.push_back({{"DP.PRESENT", "DP.AANWEZIG"}, TBreakerRead::Boolean,
                     [](TVermogenSchakelaar& b, const TBreakerCell& c) { b.Distantie = c.Flag; }});
  columns.push_back({{"DP.TYPE"}, TBreakerRead::Text, [](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       b.Distantie = true;
                       CopyFoundOrRename(Own(b.DistantieType),
                                         FindDistanceProtectionTypeByName(TakeLeftChars(c.Text, 30)), c.Text,
                                         &CopyDistanceProtectionType);
                     }});
  const std::pair<std::vector<std::string>, double TDistantieType::*> values[] = {
      {{"DP.IE>"}, &TDistantieType::Iegroot},
      {{"DP.I>"}, &TDistantieType::Igroot},
      {{"DP.U<"}, &TDistantieType::Uklein},
      {{"DP.Z<"}, &TDistantieType::Zklein},
      {{"DP.K", "DP.KN"}, &TDistantieType::Kn},
      {{"DP.KHOEK", "DP.KNHOEK", "DP.KANGLE", "DP.KNANGLE"}, &TDistantieType::Knhoek}};
  for (const auto& [keys, field] : values)
    columns.push_back({keys, TBreakerRead::Real, [field = field](TVermogenSchakelaar& b, const TBreakerCell& c) {
                         b.Distantie = true;
                         Own(b.DistantieType).*field = c.Number;
                       }});
  // The times run one step further than the zones. Through ZoneSlot, DP.T-1 goes to t[1], DP.T0 to
  // t[2] and DP.T4 to t[6].
  for (int32_t i = -1; i <= 4; ++i)
    columns.push_back({{"DP.T" + std::to_string(i)}, TBreakerRead::Real, [i](TVermogenSchakelaar& b, const TBreakerCell& c) {
                         b.Distantie = true;
                         TDistantieType& type = Own(b.DistantieType);
                         type.t[ZoneSlot(i)] = c.Number;
                         // Filling in a time also marks its zone present. T4 has no zone of its
                         // own, so only the time is stored; without this test it would index a
                         // zone outside the range -1 to 3.
                         if (i <= 3) type.Zone[ZoneSlot(i)].Aanwezig = true;
                       }});
  // Per reach: phase R, X, circle, then the same for earth faults; each for zones -1, 1, 2, 3.
  const struct {
    const char* Letter;
    const char* Suffix;
    bool Earth;
    int Shape;  // 0 resistive, 1 reactive, 2 circle
  } reaches[] = {{"R", "", false, 0}, {"X", "", false, 1}, {"Z", "", false, 2},
                 {"R", "E", true, 0},  {"X", "E", true, 1},  {"Z", "E", true, 2}};
  // The order of reaches matters, since polygon and circle write the same list and the later one
  // wins. Phase and earth settings are held in separate lists, so they do not affect each other.
  for (const auto& reach : reaches)
    for (int32_t i : {-1, 1, 2, 3}) {
      const bool earth = reach.Earth;
      const int shape = reach.Shape;
      // The key is built from letter, zone and suffix: "DP.R-1" for the phase R of the backward
      // zone, "DP.Z3E" for the earth circle of zone 3. Zone 0 has a time column but no reach
      // columns.
      columns.push_back({{std::string("DP.") + reach.Letter + std::to_string(i) + reach.Suffix}, TBreakerRead::Real,
                         [i, earth, shape](TVermogenSchakelaar& b, const TBreakerCell& c) {
                           b.Distantie = true;
                           TDistantieZone& zone = Own(b.DistantieType).Zone[ZoneSlot(i)];
                           if (shape == 2) {
                             SetCircleReach(zone, earth, c.Number);
                           } else {
                             SetPolygonReach(zone, earth, shape == 0, c.Number);
                           }
                         }});
    }
}

void AddDifferentialColumns(std::vector<TBreakerColumn>& columns) {
  columns.push_back({{"DIFP.PRESENT", "DIFP.AANWEZIG"}, TBreakerRead::Boolean,
                     [](TVermogenSchakelaar& b, const TBreakerCell& c) { b.Differentiaal.Aanwezig = c.Flag; }});
  columns.push_back({{"DIFP.TYPE"}, TBreakerRead::Text, [](TVermogenSchakelaar& b, const TBreakerCell& c) {
                       b.Differentiaal.Aanwezig = true;
                       // The name is stored as written, with no library search, so the DIFP values
                       // come only from their own columns.
                       b.Differentiaal.Type_.Naam = c.Text;
                     }});
  // Functions are used here instead of member pointers because the values sit at two levels: four
  // in Type_ and k1 and k2 in the protection itself.
  const std::pair<const char*, double*(*)(TDifferentiaalBeveiliging&)> values[] = {
      {"DIFP.DI>", [](TDifferentiaalBeveiliging& d) { return &d.Type_.dIgroot; }},
      {"DIFP.T>", [](TDifferentiaalBeveiliging& d) { return &d.Type_.Tgroot; }},
      {"DIFP.DI>>", [](TDifferentiaalBeveiliging& d) { return &d.Type_.dIgroter; }},
      {"DIFP.T>>", [](TDifferentiaalBeveiliging& d) { return &d.Type_.Tgroter; }},
      {"DIFP.K1", [](TDifferentiaalBeveiliging& d) { return &d.k1; }},
      {"DIFP.K2", [](TDifferentiaalBeveiliging& d) { return &d.k2; }}};
  for (const auto& [key, field] : values)
    columns.push_back({{key}, TBreakerRead::Real, [field = field](TVermogenSchakelaar& b, const TBreakerCell& c) {
                         b.Differentiaal.Aanwezig = true;
                         *field(b.Differentiaal) = c.Number;
                       }});
}

// The breaker's own columns after the common ones, then every protection column, each list
// in the order the columns are applied.
const std::vector<TBreakerColumn>& BreakerColumns() {
  // Built on the first call and kept for the rest of the program, so the import can hold
  // references to the list and its functions without copying them.
  static const std::vector<TBreakerColumn> columns = [] {
    std::vector<TBreakerColumn> c;
    const std::pair<std::vector<std::string>, double TVermogenSchakelaarType::*> ratings[] = {
        {{"INOM"}, &TVermogenSchakelaarType::Inom},
        {{"UNOM"}, &TVermogenSchakelaarType::Unom},
        {{"IK_BREEK", "IK_BREAK"}, &TVermogenSchakelaarType::Ikbreek},
        {{"IK_DYNAMISCH", "IK_DYNAMIC"}, &TVermogenSchakelaarType::Ikdynamisch},
        {{"IK_THERMISCH", "IK_THERMIC"}, &TVermogenSchakelaarType::Ikthermisch},
        {{"T_THERMISCH", "T_THERMIC"}, &TVermogenSchakelaarType::Tthermisch},
        {{"SCHAKELTIJD", "SWITCHTIME"}, &TVermogenSchakelaarType::Schakeltijd}};
    // The ratings are applied after the breaker's type cell, so a value in the row replaces the
    // one a library type brought in.
    for (const auto& [keys, field] : ratings)
      c.push_back({keys, TBreakerRead::Real, [field = field](TVermogenSchakelaar& b, const TBreakerCell& cell) {
                     Own(b.VermogenSchakelaarType).*field = cell.Number;
                   }});
    AddPhaseCurrentColumns(c, 1);
    AddPhaseCurrentColumns(c, 2);
    AddEarthFaultColumns(c);
    AddVoltageColumns(c);
    AddDistanceColumns(c);
    AddDifferentialColumns(c);
    c.push_back({{"AFSTANDBEDIENING"}, TBreakerRead::Boolean,
                 [](TVermogenSchakelaar& b, const TBreakerCell& cell) { b.Afstandbediening = cell.Flag; }});
    c.push_back({{"VERREMELDING"}, TBreakerRead::Boolean,
                 [](TVermogenSchakelaar& b, const TBreakerCell& cell) { b.VerreMelding = cell.Flag; }});
    return c;
  }();
  return columns;
}

// Reads one cell in the way its column asks for and always leaves its text in cell.Text, by which
// the caller sees whether to apply it. Faults go into state, which makes the caller drop the row.
TBreakerCell ReadBreakerCell(const TCellReader& reader, int32_t row, int32_t col, TBreakerRead read, TRowState& state) {
  TBreakerCell cell;
  switch (read) {
    case TBreakerRead::Text: cell.Text = reader.Text(row, col, state); break;
    case TBreakerRead::Real: cell.Number = reader.Real(row, col, state, cell.Text); break;
    case TBreakerRead::Integer: cell.Number = reader.Integer(row, col, state, cell.Text); break;
    // The setting kind is a signed byte in the model; a wider value would wrap into another kind.
    case TBreakerRead::Setting: cell.Number = reader.IntegerInRange(row, col, state, cell.Text, -128, 127); break;
    case TBreakerRead::Boolean: cell.Flag = reader.Boolean(row, col, state, cell.Text); break;
  }
  return cell;
}

std::string BreakerChangeLine(const TSecundair& s, const std::string& quantity, const std::string& before,
                              const std::string& after) {
  // Has the same six tab-separated parts as the line for measuring fields. It is called after the
  // row has been applied, so a renamed breaker appears under its new name.
  return GetSecondaryKindWordOf(&s) + "\t" + s.Naam + "\t" + GetObjectIDText(&s) + "\t" + quantity + "\t" + before +
         "\t" + after;
}

}  // namespace

void ImporteerVermogenschakelaars(const TWorksheet& sheet, TImportContext& context) {
  const std::vector<TBreakerColumn>& columns = BreakerColumns();
  TSecondarySheet look;
  look.Kind = skVermogenSchakelaar;
  look.Remarks = true;
  look.Attributes = CommonAttributes;
  // Appends the keywords in list order behind the four common groups, which makes column i group
  // scFirstOwn + i. The breaker's INOM is thus group 11, and IP1.PRESENT, after seven ratings, is
  // group 18.
  for (const TBreakerColumn& column : columns) look.Attributes.push_back(column.Keys);
  TStringList& changes = context.ChangeList;
  look.ReadRow = [&columns, &changes](const TCellReader& reader, const TImportHeader& header, int32_t row,
                                      TRowState& state) {
    const TCommonCells c = ReadCommonCells(reader, header, row, state);
    std::vector<TBreakerCell> cells(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const int group = scFirstOwn + static_cast<int>(i);
      if (header.Has(group)) cells[i] = ReadBreakerCell(reader, row, header.Col(group), columns[i].Read, state);
    }
    const TRowRemarks remarks = ReadRowRemarks(reader, header, row, state);
    // The change keeps only a pointer to the header. That holds because ImportSecondarySheet owns
    // the header for the whole sheet and runs each change within its own row; a change stored for
    // later use would need a copy.
    const TImportHeader* h = &header;
    return std::function<void(TSecundair&)>([c, cells, remarks, h, &columns, &changes](TSecundair& s) {
      auto& b = static_cast<TVermogenSchakelaar&>(s);
      TVermogenSchakelaarType& type = Own(b.VermogenSchakelaarType);
      // Both old values must be read before the first write. The type reference stays valid
      // throughout, because a library type is copied into this same record and does not replace
      // it.
      const double inomBefore = type.Inom;
      const std::string settingBefore = GetSecondaryProtectionSettingText(&b, 1);
      ApplyNameAndType(s, type, c, &FindCircuitBreakerTypeByNameAndUnom, &CopyCircuitBreakerType);
      // Goes in list order, on which several columns depend: a type before the values that refine
      // it, a PRESENT flag before the cells that set it again, and SETTING after T>.
      for (std::size_t i = 0; i < columns.size(); ++i)
        if (!cells[i].Text.empty()) columns[i].Apply(b, cells[i]);
      if (!c.Notitie.empty()) s.Notitie = DashToEmpty(c.Notitie);
      ApplyRowRemarks(s.Bijzonderheden, *h, remarks);
      if (type.Inom != inomBefore)
        changes.Add(BreakerChangeLine(s, "Inom", FormatFloatAuto(inomBefore), FormatFloatAuto(type.Inom)));
      // The first current protection is compared by its descriptive text, so one line reports a
      // change in it however many of its columns the row filled.
      const std::string settingAfter = GetSecondaryProtectionSettingText(&b, 1);
      if (settingAfter != settingBefore)
        changes.Add(BreakerChangeLine(s, Vertaal("Eerste stroombeveiliging"), settingBefore, settingAfter));
    });
  };
  ImportSecondarySheet(sheet, context, look);
}

}  // namespace wexa
