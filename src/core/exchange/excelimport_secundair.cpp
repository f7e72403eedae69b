// The load-switch and fuse sheets: rows update the existing secondary objects that the
// identifying columns pick out (name, ID, FP text, carrier, node, node ID and, for fuses,
// the switch bay).
#include <array>
#include <functional>
#include <string>
#include <vector>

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
#include "core/typelib/typezoeken.h"

namespace wexa {

namespace {

// The identifying groups, first in every secondary sheet's keyword list.
enum TSecondaryIdColumn { siNaam, siID, siFP, siIn, siKnoop, siKnoopID, siVeld, siCount };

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
  std::string Cells[siCount];
};

// Whether secondary s passes every identifying column of the header.
bool PassesSecondaryFilter(const TSecundair& s, const TImportHeader& header, const TSecondaryRowKey& key) {
  if (header.Has(siNaam) && s.Naam != key.Cells[siNaam]) return false;
  if (header.Has(siID) && GetObjectIDText(&s) != key.Cells[siID]) return false;
  if (header.Has(siFP) && (key.Cells[siFP].empty() || !GetFPRemarkText(&s).starts_with(key.Cells[siFP])))
    return false;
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
  if (header.Has(siNaam)) return s.Naam;
  if (header.Has(siID)) return GetObjectIDText(&s);
  if (header.Has(siIn)) return s.KardonObject == nullptr ? std::string() : DescribeObject(s.KardonObject, 1);
  const TKnooppunt* node = GetSecondaryNode(&s);
  if (header.Has(siKnoop)) return node == nullptr ? std::string() : node->Naam;
  if (header.Has(siKnoopID)) return node == nullptr ? std::string() : GetObjectIDText(node);
  if (header.Has(siVeld)) return GetSecondaryFieldName(&s);
  return std::string();
}

std::string RowIndexKey(const TSecondaryRowKey& key, const TImportHeader& header) {
  for (int group : {siNaam, siID, siIn, siKnoop, siKnoopID, siVeld})
    if (header.Has(group)) return key.Cells[group];
  return std::string();
}

// What one sheet of secondaries reads per row and writes into each matching object.
struct TSecondarySheet {
  uint8_t Kind = 0;
  bool WithField = false;
  std::vector<std::vector<std::string>> Attributes;
  // Reads the attribute cells of a row (state counts and flags them) and returns the change
  // to apply to each match.
  std::function<std::function<void(TSecundair&)>(const TCellReader&, const TImportHeader&, int32_t, TRowState&)>
      ReadRow;
};

double NodeVoltage(const TSecundair& s) {
  const TKnooppunt* node = GetSecondaryNode(&s);
  return node == nullptr ? 0.0 : node->Unom;
}

void ImportSecondarySheet(const TWorksheet& worksheet, TImportContext& context, const TSecondarySheet& look) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, SecondaryKeywords(look.WithField, look.Attributes), false, false);
  if (header.Failed) return;
  bool identified = false;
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
    TRowState id;
    TSecondaryRowKey key;
    bool blank = true;
    for (int group = 0; group < siCount; ++group) {
      if (!header.Has(group)) continue;
      key.Cells[group] = reader.Text(row, header.Col(group), id);
      blank = blank && IsBlankText(key.Cells[group]);
    }
    if (id.Error || blank) continue;
    ++context.RecordsProcessed;

    TRowState state;
    const auto change = look.ReadRow(reader, header, row, state);
    if (state.Error || state.Filled == 0) continue;

    int32_t updated = 0;
    for (TSecundair* s : index.Find(RowIndexKey(key, header))) {
      if (!PassesSecondaryFilter(*s, header, key)) continue;
      const std::string oldKey = SecondaryIndexKey(*s, header);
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

const std::vector<std::vector<std::string>> CommonAttributes = {
    {"NAME", "NAAM"}, {"TYPE"}, {"KORTTYPE", "SHORTTYPE"}, {"NOTITIE", "NOTE"}};

// The cells of a row under the common columns; set says which were filled.
struct TCommonCells {
  std::string Naam, Type, Kort, Notitie;
};

TCommonCells ReadCommonCells(const TCellReader& reader, const TImportHeader& header, int32_t row, TRowState& state) {
  auto textOf = [&](int group) { return header.Has(group) ? reader.Text(row, header.Col(group), state) : ""; };
  TCommonCells c;
  c.Naam = textOf(scNaam);
  c.Type = textOf(scType);
  c.Kort = textOf(scKort);
  c.Notitie = textOf(scNotitie);
  return c;
}

// Name, type (copied from the library when it has one of that name for the node's
// voltage, else only renamed) and short type name, in that order.
template <class TType>
void ApplyNameAndType(TSecundair& s, TType& type, const TCommonCells& c, TType* (*find)(std::string_view, double),
                      void (*copy)(const TType&, TType&)) {
  if (!c.Naam.empty()) s.Naam = TakeLeftChars(DashToEmpty(c.Naam), 25);
  if (!c.Type.empty()) {
    if (const TType* found = find(c.Type, NodeVoltage(s))) {
      copy(*found, type);
    } else {
      type.Naam = TakeLeftChars(c.Type, 30);
    }
  }
  if (!c.Kort.empty()) type.ShortNaam = TakeLeftChars(DashToEmpty(c.Kort), 15);
}

TSmeltveiligheidType* FindFuseType(std::string_view name, double unom) {
  return FindFuseTypeByNameAndUnom(name, unom, false);
}

enum TLoadSwitchColumn { lsInom = scFirstOwn, lsUnom, lsIkMaak, lsIkDyn, lsIkTherm, lsTTherm, lsAfstand };

}  // namespace

void ImporteerLastschakelaars(const TWorksheet& sheet, TImportContext& context) {
  TSecondarySheet look;
  look.Kind = skLastSchakelaar;
  look.Attributes = CommonAttributes;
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
    for (int i = 0; i < 6; ++i)
      if (header.Has(lsInom + i)) reals[i].Value = reader.Real(row, header.Col(lsInom + i), state, reals[i].Text);
    std::string afstandText;
    const bool afstand =
        header.Has(lsAfstand) ? reader.Boolean(row, header.Col(lsAfstand), state, afstandText) : false;
    return std::function<void(TSecundair&)>([c, reals, afstand, afstandText](TSecundair& s) {
      auto& ls = static_cast<TLastSchakelaar&>(s);
      TLastSchakelaarType& type = *ls.LastSchakelaarType;
      ApplyNameAndType(s, type, c, &FindLoadSwitchTypeByNameAndUnom, &CopyLoadSwitchType);
      double* fields[6] = {&type.Inom, &type.Unom, &type.Ikmaak, &type.Ikdynamisch, &type.Ikthermisch,
                           &type.Tthermisch};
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

}  // namespace wexa
