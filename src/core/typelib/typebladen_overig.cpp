// The sheets of load, public lighting, profile, harmonics, harmonics norm and efficiency
// types, and the alias sheets.
#include <memory>
#include <string>

#include "core/model/texthelpers.h"
#include "core/typelib/typeblad.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

using namespace typeblad;

// Turns worksheets of the type workbook into library types, with one reader per kind of sheet.
// Each reader builds a TBladIndeling that ties header names to setters, adds the library list and
// comparison for duplicates, and only then calls ReadSheet, which works from that layout. Where
// headers carry a running number, a Zoek function translates the header text into an index in
// Kolommen, so the order of the push_back calls and the arithmetic in Zoek have to change
// together. The numbered value arrays are used from index 1, or from 2 for harmonic orders.
void ReadLoadTypeSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TBelastingType;
  TBladIndeling<T> layout;
  // The alpha columns hold alpha times 1000, and so does the type.
  layout.Kolommen = {
      Vrij<T>({"COS", "COS1"}, [](T& o, const TCel& c, TRijWaarden&) { o.Cosinus[1] = c.Real(); }),
      Vrij<T>({"YEARUSE", "YEARUSE1"}, [](T& o, const TCel& c, TRijWaarden&) { o.JaarVerbruik[1] = c.Real(); }),
      Vrij<T>({"ALFA*1000", "ALFA1*1000"}, [](T& o, const TCel& c, TRijWaarden&) { o.Alfa[1] = c.Real(); }),
      Vrij<T>({"BETA", "BETA1"}, [](T& o, const TCel& c, TRijWaarden&) { o.Beta[1] = c.Real(); }),
      Vrij<T>({"NOGROWTH1"}, [](T&, const TCel&, TRijWaarden&) {}),
      Vrij<T>({"COS2"}, [](T& o, const TCel& c, TRijWaarden&) { o.Cosinus[2] = c.Real(); }),
      Vrij<T>({"YEARUSE2"}, [](T& o, const TCel& c, TRijWaarden&) { o.JaarVerbruik[2] = c.Real(); }),
      Vrij<T>({"ALFA2*1000"}, [](T& o, const TCel& c, TRijWaarden&) { o.Alfa[2] = c.Real(); }),
      Vrij<T>({"BETA2"}, [](T& o, const TCel& c, TRijWaarden&) { o.Beta[2] = c.Real(); }),
      Vrij<T>({"NOGROWTH2"}, [](T&, const TCel&, TRijWaarden&) {}),
      Waarheid<T>({"PREFER"}, &T::Voorkeur),
  };
  // The lookup goes by name alone, so two load types that differ only in their values still meet
  // here and are compared with AreLoadTypesEqual.
  SetDuplicateRule(
      layout, context.Library.LoadTypes,
      [](const std::vector<T*>& list, const T& t) { return FindLoadTypeByName(list, t.Naam); }, AreLoadTypesEqual,
      "Dubbel belastingtype",
      "Belastingtype");
  ReadSheet(sheet, layout, context);
}

// Each column maps straight onto one member, so this reader needs no start values and no Zoek
// function.
void ReadPublicLightingSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TOVType;
  TBladIndeling<T> layout;
  layout.Kolommen = {
      Reeel<T>({"UNOM"}, &T::Unom),     Reeel<T>({"INOM"}, &T::Inom),          Reeel<T>({"IRUNUP"}, &T::Iontsteek),
      Reeel<T>({"COSNOM"}, &T::Cosnom), Waarheid<T>({"PREFER"}, &T::Voorkeur),
  };
  SetDuplicateRule(
      layout, context.Library.PublicLightingTypes,
      [](const std::vector<T*>& list, const T& t) { return FindPublicLightingTypeByName(list, t.Naam); },
      ComparePublicLightingTypes, "Dubbel OV-type",
      "OV-type");
  ReadSheet(sheet, layout, context);
}

// The value headers are not listed by name: their columns are pushed with an empty name list and
// are found through Zoek only.
void ReadProfileSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TPatroonType;
  TBladIndeling<T> layout;
  // These start values are set before any cell is read. The loop begins at 1 because f is used
  // from index 1, here as in the setters below.
  layout.Nieuw = [] {
    auto t = std::make_unique<T>();
    t->Soort = 250;
    for (int k = 1; k <= PatroonWaardenCount; ++k) t->f[k] = 1.0;
    return t;
  };
  // Field 0 the kind, 1 the preference, 1 + n value n; an empty value cell keeps 1.0.
  layout.Kolommen.push_back(Geheel<T>({"SORT"}, &T::Soort));
  layout.Kolommen.push_back(Waarheid<T>({"PREFER"}, &T::Voorkeur));
  // The setters run later, inside ReadSheet, so n has to be captured by value. Passing the current
  // o.f[n] to Real makes the start value the fallback for the cell.
  for (int n = 1; n <= PatroonWaardenCount; ++n)
    layout.Kolommen.push_back(Vrij<T>({}, [n](T& o, const TCel& c, TRijWaarden&) { o.f[n] = c.Real(o.f[n]); }));
  // "F" and a number of at most four characters; what follows them is not looked at.
  layout.Zoek = [](const std::string& h) {
    if (h == "SORT") return 0;
    if (h == "PREFER") return 1;
    int32_t n = 0;
    // The empty check comes first because substr(1, 4) throws on an empty string. "F12" parses to
    // 12 and returns 13, the position of value 12 after the two fixed columns; "F0" falls outside
    // the range and ends at -1.
    if (!h.empty() && h[0] == 'F' && TryParseIntegerText(h.substr(1, 4), n) && n >= 1 && n <= PatroonWaardenCount)
      return 1 + n;
    return -1;
  };
  SetDuplicateRule(
      layout, context.Library.ProfileTypes,
      [](const std::vector<T*>& list, const T& t) { return FindProfileTypeByName(list, t.Naam); }, PatternTypesEqual,
      "Dubbel profieltype",
      "Profieltype");
  ReadSheet(sheet, layout, context);
}

namespace typebladen_overig_detail {

// The order of a numbered header: the characters from position from (0-based), at most
// count of them, as an integer of lo..hi; 0 otherwise.
int HeaderNumber(const std::string& header, std::size_t from, std::size_t count, int lo, int hi) {
  // Without this test substr would throw when the header is shorter than from; a bare "I" with
  // from = 1 ends here with 0.
  if (header.size() <= from) return 0;
  // The cut to count characters means that longer numbers are shortened and not refused: "I123"
  // with count 2 is read as order 12.
  const std::string digits = header.substr(from, count);
  if (!IsIntegerText(digits)) return 0;
  int32_t n = 0;
  // Zero can mean "no order" because the callers pass a lo of 2, so it never collides with a valid
  // result.
  if (!TryParseIntegerText(digits, n) || n < lo || n > hi) return 0;
  return n;
}

}  // namespace typebladen_overig_detail

// Orders 2 to 100 need 198 value columns, found by calculation in Zoek instead of by name.
void ReadHarmonicsSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = THarmonischenType;
  using typebladen_overig_detail::HeaderNumber;
  TBladIndeling<T> layout;
  // Field 0 the preference, h - 1 the percentage of order h, 98 + h its angle.
  layout.Kolommen.push_back(Waarheid<T>({"PREFER"}, &T::Voorkeur));
  // Pushed directly after the preference, so order 2 lands on index 1 and order 100 on index 99.
  for (int h = 2; h <= 100; ++h)
    layout.Kolommen.push_back(Vrij<T>({}, [h](T& o, const TCel& c, TRijWaarden&) { o.Percentages[h] = c.Real(); }));
  // The angles follow the percentages without a gap: order 2 is index 100 and order 100 is index
  // 198.
  for (int h = 2; h <= 100; ++h)
    layout.Kolommen.push_back(Vrij<T>({}, [h](T& o, const TCel& c, TRijWaarden&) { o.Hoeken[h] = c.Real(); }));
  layout.Zoek = [](const std::string& header) {
    if (header == "PREFER") return 0;
    // Has to be tested before the general rule, which looks at two digits only and would take
    // "I100" for order 10.
    if (header == "I100") return 99;
    if (!header.empty() && header[0] == 'I') {
      // "I7" gives order 7 and so index 6. "I1" is below the lowest order, and a header such as
      // "INOM" has no number, so both give -1.
      const int h = HeaderNumber(header, 1, 2, 2, 99);
      return h > 0 ? h - 1 : -1;
    }
    if (header == "ANGLE100") return 198;
    if (header.starts_with("ANGLE")) {
      // The number starts at position 5, after the five letters of "ANGLE"; "ANGLE50" gives index
      // 148.
      const int h = HeaderNumber(header, 5, 2, 2, 99);
      return h > 0 ? 98 + h : -1;
    }
    return -1;
  };
  SetDuplicateRule(
      layout, context.Library.HarmonicsTypes,
      [](const std::vector<T*>& list, const T& t) { return FindHarmonicsTypeByName(list, t.Naam); },
      CompareHarmonicsTypes, "Dubbel harmonischentype",
      "Harmonischentype");
  ReadSheet(sheet, layout, context);
}

// Three voltage levels times 49 orders follow the three THD limits, which makes 150 columns in
// all.
void ReadHarmonicsNormSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = THarmonischenNormType;
  using typebladen_overig_detail::HeaderNumber;
  TBladIndeling<T> layout;
  // Fields 0..2 the THD limits of LV, MV and HV; then per level the orders 2..50.
  static constexpr int Orders = 49;
  for (int level = 1; level <= 3; ++level)
    layout.Kolommen.push_back(Vrij<T>({}, [level](T& o, const TCel& c, TRijWaarden&) { o.THDmax[level] = c.Real(); }));
  // The level is the outer loop and the order the inner one. Swapping them would break the index
  // formula in Zoek.
  for (int level = 1; level <= 3; ++level)
    for (int h = 2; h <= 50; ++h)
      layout.Kolommen.push_back(
          Vrij<T>({}, [level, h](T& o, const TCel& c, TRijWaarden&) { o.Umax[level][h] = c.Real(); }));
  layout.Zoek = [](const std::string& header) {
    static constexpr std::string_view levels[] = {"LV", "MV", "HV"};
    for (int level = 1; level <= 3; ++level) {
      if (header == "THDMAX" + std::string(levels[level - 1])) return level - 1;
      // "UMAX" and the two letters of the level take six characters, so the order is read from
      // position 6.
      if (header.starts_with("UMAX" + std::string(levels[level - 1]))) {
        const int h = HeaderNumber(header, 6, 2, 2, 50);
        // "UMAXMV5" is level 2 and order 5: 3 + 1 * 49 + 3 = 55. The highest index is 3 + 2 * 49 +
        // 48 = 149, for order 50 of HV.
        return h > 0 ? 3 + (level - 1) * Orders + (h - 2) : -1;
      }
    }
    return -1;
  };
  SetDuplicateRule(
      layout, context.Library.HarmonicsNormTypes,
      [](const std::vector<T*>& list, const T& t) { return FindHarmonicsNormTypeByName(list, t.Naam); },
      CompareHarmonicsNormTypes, "Dubbel harmonischennormtype",
      "Harmonischennormtype");
  ReadSheet(sheet, layout, context);
}

void ReadEfficiencySheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TRendementType;
  TBladIndeling<T> layout;
  // The headers INPUT1 to INPUT5 are built as plain names, so these numbered columns do without
  // Zoek. The k in the header is also the index in Input, and the same holds for Output below.
  for (int k = 1; k <= 5; ++k)
    layout.Kolommen.push_back(
        Vrij<T>({"INPUT" + std::to_string(k)}, [k](T& o, const TCel& c, TRijWaarden&) { o.Input[k] = c.Real(); }));
  for (int k = 1; k <= 5; ++k)
    layout.Kolommen.push_back(
        Vrij<T>({"OUTPUT" + std::to_string(k)}, [k](T& o, const TCel& c, TRijWaarden&) { o.Output[k] = c.Real(); }));
  layout.Kolommen.push_back(Waarheid<T>({"PREFER"}, &T::Voorkeur));
  SetDuplicateRule(
      layout, context.Library.EfficiencyTypes,
      [](const std::vector<T*>& list, const T& t) { return FindEfficiencyTypeByName(list, t.Naam); },
      CompareEfficiencyTypes, "Dubbel rendementtype",
      "Rendementtype");
  ReadSheet(sheet, layout, context);
}

// The caller passes the list to fill, so one reader serves several alias sheets. The duplicate
// lookup takes alias and name together: the same alias with another name is not seen as a repeat.
void ReadAliasSheet(const TWorksheet& sheet, std::vector<TAliasType*>& aliases, TTypeSheetContext& context) {
  using T = TAliasType;
  TBladIndeling<T> layout;
  layout.KopTekst = "ALIAS";
  // The record is keyed by its alias here, which leaves Naam to be filled by the ordinary "NAME"
  // column.
  layout.NaamVeld = &T::Alias;
  layout.NaamBreedte = AliasTextMax;
  layout.Kolommen = {Tekst<T>({"NAME"}, &T::Naam, AliasTextMax)};
  // A record repeated with the same name is dropped without a message.
  SetDuplicateRule(
      layout, aliases,
      [](const std::vector<T*>& list, const T& t) { return FindAliasByAliasAndName(list, t.Alias, t.Naam); },
      [](const T&, const T&) { return true; }, "", "Alias");
  ReadSheet(sheet, layout, context);
}

}  // namespace wexa
