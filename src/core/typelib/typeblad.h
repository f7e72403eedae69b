// Internal to the type workbook reader: the protocol that every sheet reader follows
// (header rows that name the columns, data rows that each give one type, the duplicate
// rule) and the column kinds out of which the sheet layouts are built.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/typelib/typewerkmap.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/workbook.h"

namespace wexa {

// What a sheet reader needs besides its sheet.
struct TTypeSheetContext {
  TTypeLibrary& Library;
  std::vector<TComponentType*>& Items;  // the items list of the file being read
  TStringList* Messages;                // may be nullptr
  std::string Valuta;                   // the currency cable prices are converted to
  // The names read otherwise than the workbook holds them that were said already, by kind.
  std::set<std::pair<std::string, std::string>> ReducedNamesSaid{};
};

// The sheet readers, one per type kind; the alias reader fills the alias list given.
void ReadCableSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadTransformerSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadSpecialTransformerSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadChokeCoilSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadLineConductorSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadSynchronousGeneratorSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadAsynchronousGeneratorSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadAsynchronousMotorSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadEarthingTransformerSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadFuseSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadLoadSwitchSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadCircuitBreakerSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadCurrentProtectionSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadVoltageProtectionSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadLoadTypeSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadPublicLightingSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadProfileSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadHarmonicsSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadHarmonicsNormSheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadEfficiencySheet(const TWorksheet& sheet, TTypeSheetContext& context);
void ReadAliasSheet(const TWorksheet& sheet, std::vector<TAliasType*>& aliases, TTypeSheetContext& context);

namespace typeblad {

// The cell being read, with its readers.
struct TCel {
  const TWorksheet& Sheet;
  int32_t Col;
  int32_t Row;
  TStringList* Messages;

  std::string Text() const { return Sheet.CellText(Col, Row); }
  double Real(double def = 0) const { return ReadCellReal(Sheet, Col, Row, Messages, def); }
  int32_t Integer(int32_t def = 0) const { return ReadCellInteger(Sheet, Col, Row, Messages, def); }
  // An integer for a field of type I; a value the field cannot hold gives def and a message.
  template <class I>
  I Narrow(I def) const {
    return static_cast<I>(ReadCellIntegerInRange(Sheet, Col, Row, Messages, def, std::numeric_limits<I>::min(),
                                                 std::numeric_limits<I>::max()));
  }
  bool Boolean() const { return ReadCellBoolean(Sheet, Col, Row, Messages); }
};

// Values of a data row that belong to no field of the type (the rated values from which a
// choke coil's impedance is derived); zero at the start of every row.
struct TRijWaarden {
  double Snom{};
  double Uk{};
  double Pk{};
};

template <class T>
using TLeesFunctie = std::function<void(T& type, const TCel& cell, TRijWaarden& row)>;

// One field of a sheet: the header texts that select it and how its cell is read.
template <class T>
struct TKolom {
  std::vector<std::string> Koppen;
  TLeesFunctie<T> Lees;
};

// Which column carries each field under the header row in force (0: not carried).
class TKopIndeling {
 public:
  explicit TKopIndeling(std::size_t fields) : kolom_(fields, 0) {}
  bool Heeft(std::size_t field) const { return kolom_.at(field) > 0; }
  int32_t Kolom(std::size_t field) const { return kolom_.at(field); }
  void Zet(std::size_t field, int32_t column) { kolom_.at(field) = column; }
  void Wis() { std::fill(kolom_.begin(), kolom_.end(), 0); }
  std::size_t Velden() const { return kolom_.size(); }

 private:
  std::vector<int32_t> kolom_;
};

// The layout of one sheet and what becomes of each row's type.
template <class T>
struct TBladIndeling {
  std::vector<TKolom<T>> Kolommen;
  // The field of an upper-cased header text, or -1; when empty the Koppen are used.
  std::function<int(const std::string& header)> Zoek;
  std::string KopTekst = "NAME";  // the text in column A that marks a header row
  std::string T::*NaamVeld = &T::Naam;
  std::size_t NaamBreedte = TypeNaamMax;
  std::function<std::unique_ptr<T>()> Nieuw = [] { return std::make_unique<T>(); };
  std::function<void(T& type, const TKopIndeling& header, const TRijWaarden& row)> Afwerken;
  std::function<void(const TWorksheet& sheet, int32_t headerRow, const TKopIndeling& header)> BijKop;
  // The duplicate rule: the entry already read that the new type repeats (or nullptr),
  // whether the two are equal, and the message head for one that differs.
  std::vector<T*>* Lijst = nullptr;
  std::function<T*(const T& type)> ZoekDubbel;
  std::function<bool(const T& existing, const T& type)> Gelijk;
  std::string DubbelKop;
  // The kind as the messages name it ("Kabeltype").
  std::string Soort;

  // The index of the field that a header text selects (for finishing rules).
  std::size_t Veld(std::string_view header) const {
    for (std::size_t i = 0; i < Kolommen.size(); ++i)
      for (const std::string& k : Kolommen[i].Koppen)
        if (k == header) return i;
    throw std::logic_error("unknown column of a type sheet");
  }
};

// A name text of column A or a text column: the text as it stands, reduced to what the
// single-byte code page of the network files can hold, cut to width characters.
std::string TypeNameText(std::string_view text, std::size_t width);
// A type name the code page cannot hold is said, once per name and kind: "Kabeltype "4x6 Cu
// XLPE Ω" gelezen als "4x6 Cu XLPE ?"."; the files keep it as it was read.
void SayReducedName(TTypeSheetContext& context, std::string_view kind, std::string_view name, std::string_view read);

// The parts of the protocol that do not depend on the type: the message of a duplicate (with
// its row and its name as the workbook holds it) and of a row that could not be read.
void AddDuplicateMessage(TStringList* messages, std::string_view head, std::string_view name, const TWorksheet& sheet,
                         int32_t row);
void AddRowFailureMessage(TStringList* messages, const TWorksheet& sheet, int32_t row, const char* what);

// The type of the row (whose name the workbook holds as name) into the list, unless it repeats
// one read before.
template <class T>
void AddReadType(TBladIndeling<T>& layout, std::unique_ptr<T> type, TTypeSheetContext& context, const TWorksheet& sheet,
                 int32_t row, std::string_view name) {
  if (layout.ZoekDubbel) {
    if (const T* existing = layout.ZoekDubbel(*type)) {
      if (!layout.Gelijk(*existing, *type)) AddDuplicateMessage(context.Messages, layout.DubbelKop, name, sheet, row);
      return;
    }
  }
  layout.Lijst->reserve(layout.Lijst->size() + 1);
  context.Items.reserve(context.Items.size() + 1);
  T* entry = type.release();
  layout.Lijst->push_back(entry);
  context.Items.push_back(entry);
}

template <class T>
void ReadRow(const TWorksheet& sheet, int32_t row, const std::string& name, TBladIndeling<T>& layout,
             const TKopIndeling& header, const std::vector<int>& fieldOfColumn, TTypeSheetContext& context) {
  std::unique_ptr<T> type = layout.Nieuw();
  (*type).*layout.NaamVeld = TypeNameText(name, layout.NaamBreedte);
  SayReducedName(context, layout.Soort, name, (*type).*layout.NaamVeld);
  TRijWaarden values;
  for (int32_t col = 1; col < static_cast<int32_t>(fieldOfColumn.size()); ++col) {
    const int field = fieldOfColumn[static_cast<std::size_t>(col)];
    if (field >= 0)
      layout.Kolommen[static_cast<std::size_t>(field)].Lees(*type, TCel{sheet, col, row, context.Messages}, values);
  }
  if (layout.Afwerken) layout.Afwerken(*type, header, values);
  AddReadType(layout, std::move(type), context, sheet, row, name);
}

// Reads every row of the sheet by the layout.
template <class T>
void ReadSheet(const TWorksheet& sheet, TBladIndeling<T>& layout, TTypeSheetContext& context) {
  const int32_t lastRow = sheet.LastRow();
  const int32_t lastCol = sheet.LastCol();
  if (lastRow < 0) return;
  std::function<int(const std::string&)> match = layout.Zoek;
  std::unordered_map<std::string, int> byHeader;
  if (!match) {
    for (std::size_t i = 0; i < layout.Kolommen.size(); ++i)
      for (const std::string& k : layout.Kolommen[i].Koppen) byHeader.emplace(k, static_cast<int>(i));
    match = [&byHeader](const std::string& h) {
      const auto it = byHeader.find(h);
      return it == byHeader.end() ? -1 : it->second;
    };
  }
  TKopIndeling header(layout.Kolommen.size());
  bool headerSeen = false;
  std::vector<int> fieldOfColumn;
  for (int32_t row = 0; row <= lastRow; ++row) {
    const std::string first = sheet.CellText(0, row);
    if (IsBlankText(first)) continue;
    if (AsciiUpperCase(first) == layout.KopTekst) {
      header.Wis();
      for (int32_t col = 1; col <= lastCol; ++col) {
        const int field = match(AsciiUpperCase(sheet.CellText(col, row)));
        if (field >= 0) header.Zet(static_cast<std::size_t>(field), col);
      }
      fieldOfColumn.assign(static_cast<std::size_t>(lastCol) + 1, -1);
      for (std::size_t f = 0; f < header.Velden(); ++f)
        if (header.Heeft(f)) fieldOfColumn[static_cast<std::size_t>(header.Kolom(f))] = static_cast<int>(f);
      headerSeen = true;
      if (layout.BijKop) layout.BijKop(sheet, row, header);
      continue;
    }
    if (!headerSeen) continue;
    try {
      ReadRow(sheet, row, first, layout, header, fieldOfColumn, context);
    } catch (const std::exception& e) {
      AddRowFailureMessage(context.Messages, sheet, row, e.what());
    }
  }
}

// Sets the duplicate rule: lookup(list, type) finds the entry the new type repeats, equal
// (a test or a comparison with a difference text) decides whether a message is due; and the
// kind's word for the messages.
template <class T, class Lookup, class Equal>
void SetDuplicateRule(TBladIndeling<T>& layout, std::vector<T*>& list, Lookup lookup, Equal equal, std::string head,
                      std::string kind) {
  layout.Lijst = &list;
  layout.ZoekDubbel = [&list, lookup](const T& type) -> T* { return lookup(list, type); };
  layout.Gelijk = [equal](const T& a, const T& b) {
    if constexpr (std::is_invocable_r_v<bool, Equal, const T&, const T&>) {
      return equal(a, b);
    } else {
      std::string unused;
      return equal(a, b, unused);
    }
  };
  layout.DubbelKop = std::move(head);
  layout.Soort = std::move(kind);
}

// ---- Column kinds ----

template <class T>
TKolom<T> Reeel(std::vector<std::string> koppen, double T::*veld) {
  return {std::move(koppen), [veld](T& o, const TCel& c, TRijWaarden&) { o.*veld = c.Real(); }};
}
// A real whose empty cell keeps the value the new type started with.
template <class T>
TKolom<T> ReeelMetStandaard(std::vector<std::string> koppen, double T::*veld) {
  return {std::move(koppen), [veld](T& o, const TCel& c, TRijWaarden&) { o.*veld = c.Real(o.*veld); }};
}
template <class T>
TKolom<T> Tekst(std::vector<std::string> koppen, std::string T::*veld, std::size_t breedte) {
  return {std::move(koppen),
          [veld, breedte](T& o, const TCel& c, TRijWaarden&) { o.*veld = TypeNameText(c.Text(), breedte); }};
}
template <class T>
TKolom<T> Waarheid(std::vector<std::string> koppen, bool T::*veld) {
  return {std::move(koppen), [veld](T& o, const TCel& c, TRijWaarden&) { o.*veld = c.Boolean(); }};
}
// An integer field of 8, 16 or 32 bits; an empty cell gives 0.
template <class T, class I>
TKolom<T> Geheel(std::vector<std::string> koppen, I T::*veld) {
  return {std::move(koppen), [veld](T& o, const TCel& c, TRijWaarden&) { o.*veld = c.Narrow<I>(0); }};
}
template <class T>
TKolom<T> Vrij(std::vector<std::string> koppen, TLeesFunctie<T> lees) {
  return {std::move(koppen), std::move(lees)};
}

}  // namespace typeblad

}  // namespace wexa
