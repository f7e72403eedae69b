// The sheets of cable, transformer, special transformer, choke coil and line conductor
// types.
#include <cmath>
#include <memory>
#include <string>

#include "core/engineering/trappenfasen.h"
#include "core/model/numhelpers.h"
#include "core/typelib/typeblad.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typezoeken.h"
#include "core/typelib/valuta.h"
#include "platform/checked.h"

namespace wexa {

using namespace typeblad;

// Reads the sheets of the branch types: cables, transformers, special transformers, choke coils
// and line conductors. Every reader fills a TBladIndeling with columns and a duplicate rule and
// ends in ReadSheet, which runs the setters. Two of them need more than a cell-to-member copy:
// cable prices are converted with a currency picked up at the header, and missing choke coil
// values are calculated once the row has been read. The lambdas that hold references to local
// variables rely on ReadSheet finishing within the same function.
void ReadCableSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TKabeltype;
  // The currency of the prices is the unit under the "PRICE" header ("EUR/m"); a later
  // header with a "PRICE" column replaces it.
  std::string currency;
  // Handed to each price conversion and looked at once, after the whole sheet has been read.
  bool currencyProblem = false;
  TBladIndeling<T> layout;
  layout.NaamBreedte = KabeltypeNaamMax;
  // These are start values for a fresh record. The same three members are read with
  // ReeelMetStandaard instead of Reeel in the list below.
  layout.Nieuw = [] {
    auto t = std::make_unique<T>();
    t->TR = 20;
    t->Frequentie = 50;
    t->Nul = 1;
    return t;
  };
  // Some columns answer to two headers, such as "R_F" and "R_C", and both lead to the same member.
  // The type export writes the spelling with C.
  layout.Kolommen = {
      Tekst<T>({"SHORTNAME"}, &T::ShortNaam, KabeltypeShortNaamMax),
      Reeel<T>({"UNOM"}, &T::Unom),
      Vrij<T>({"PRICE"},
              [&](T& o, const TCel& c, TRijWaarden&) {
                // currency is captured by reference, so the conversion uses the text found at the
                // latest header with a price column and not the empty string it held when the
                // layout was built.
                o.Prijs = ConverteerValutaAfgerond(currency, context.Valuta, currencyProblem, c.Real());
              }),
      Reeel<T>({"R"}, &T::R),
      Reeel<T>({"X"}, &T::X),
      Reeel<T>({"C"}, &T::C),
      Reeel<T>({"TAN_DELTA"}, &T::TanDelta),
      Reeel<T>({"R0"}, &T::R0),
      Reeel<T>({"X0"}, &T::X0),
      Reeel<T>({"C0"}, &T::C0),
      Reeel<T>({"INOM0"}, &T::Inom0),
      Reeel<T>({"G1"}, &T::G1),
      Reeel<T>({"INOM1"}, &T::Inom1),
      Reeel<T>({"G2"}, &T::G2),
      Reeel<T>({"INOM2"}, &T::Inom2),
      Reeel<T>({"G3"}, &T::G3),
      Reeel<T>({"INOM3"}, &T::Inom3),
      Reeel<T>({"IK1S"}, &T::Ik1s),
      ReeelMetStandaard<T>({"TR"}, &T::TR),
      Reeel<T>({"TINOM"}, &T::TInom),
      Reeel<T>({"TIK1S"}, &T::TIk1s),
      ReeelMetStandaard<T>({"FREQUENCE", "FREQUENCY"}, &T::Frequentie),
      Reeel<T>({"VOP"}, &T::Loopsnelheid),
      Reeel<T>({"R_F", "R_C"}, &T::r_g),
      Reeel<T>({"X_F", "X_C"}, &T::x_g),
      Reeel<T>({"R_FF_N", "R_CC_N"}, &T::r_gg_n),
      Reeel<T>({"X_FF_N", "X_CC_N"}, &T::x_gg_n),
      Reeel<T>({"R_FF_T", "R_CC_T"}, &T::r_gg_t),
      Reeel<T>({"X_FF_T", "X_CC_T"}, &T::x_gg_t),
      Reeel<T>({"R_E"}, &T::r_a),
      Reeel<T>({"X_E"}, &T::x_a),
      Reeel<T>({"R_FE", "R_CE"}, &T::r_ga),
      Reeel<T>({"X_FE", "X_CE"}, &T::x_ga),
      Reeel<T>({"R_H"}, &T::r_h),
      Reeel<T>({"X_H"}, &T::x_h),
      Reeel<T>({"R_CH_N"}, &T::r_gh_n),
      Reeel<T>({"X_CH_N"}, &T::x_gh_n),
      Reeel<T>({"R_CH_T"}, &T::r_gh_t),
      Reeel<T>({"X_CH_T"}, &T::x_gh_t),
      Reeel<T>({"R_HH_N"}, &T::r_hh_n),
      Reeel<T>({"X_HH_N"}, &T::x_hh_n),
      Reeel<T>({"R_HH_T"}, &T::r_hh_t),
      Reeel<T>({"X_HH_T"}, &T::x_hh_t),
      Reeel<T>({"R_HE"}, &T::r_ha),
      Reeel<T>({"X_HE"}, &T::x_ha),
      Reeel<T>({"INOM_E"}, &T::Inom_a),
      Reeel<T>({"IK1S_E"}, &T::Ik1s_a),
      Reeel<T>({"INOM_H"}, &T::Inom_h),
      Reeel<T>({"IK1S_H"}, &T::Ik1s_h),
      ReeelMetStandaard<T>({"R_C/R_N"}, &T::Nul),
      Waarheid<T>({"PREFER"}, &T::Voorkeur),
  };
  // Veld looks the column up by its header name, so it can only be called after Kolommen has been
  // filled.
  const std::size_t price = layout.Veld("PRICE");
  layout.BijKop = [&currency, price](const TWorksheet& s, int32_t row, const TKopIndeling& header) {
    // Without a price column the currency of an earlier header stays in force.
    if (!header.Heeft(price)) return;
    // The unit stands in the row directly under the header, in the price column.
    currency = s.CellText(header.Kolom(price), row + 1);
    // "EUR/m" becomes "EUR". A unit without "/m" is kept as it is.
    if (const std::size_t at = currency.find("/m"); at != std::string::npos) currency.erase(at, 2);
  };
  // The conductor's own values default to the phase values.
  layout.Afwerken = [](T& o, const TKopIndeling&, const TRijWaarden&) {
    // Zero counts as not given, so a zero typed in the sheet is replaced as well. With R = 0.125
    // and no "R_C" value, r_g becomes 0.125.
    if (o.r_g == 0) o.r_g = o.R;
    if (o.x_g == 0) o.x_g = o.X;
  };
  // A cable is identified by name and Unom together, so the same name at 10 kV and at 20 kV does
  // not count as a duplicate.
  SetDuplicateRule(
      layout, context.Library.CableTypes,
      [](const std::vector<T*>& list, const T& t) { return FindCableTypeByNameAndUnom(list, t.Naam, t.Unom); },
      CableTypesEqual, "Dubbel kabeltype",
      "Kabeltype");
  ReadSheet(sheet, layout, context);
  // Stored after the read, so the text is the currency of the last header that had a price column.
  if (currencyProblem) context.Library.Loaded.KabeltypeValutaProbleem = currency;
}

namespace typebladen_takken_detail {

// Builds a column whose cell text is turned into a TSchakeling by ParseWindingConnection. The
// member pointer says which winding is set, so one template serves both sides of the transformer.
template <class T>
TKolom<T> Winding(std::string header, TSchakeling T::*field) {
  return Vrij<T>({std::move(header)},
                 [field](T& o, const TCel& c, TRijWaarden&) { o.*field = ParseWindingConnection(c.Text()); });
}

}  // namespace typebladen_takken_detail

// The control settings UMIN, UMAX, RC and XC live in the nested RegelingDefaults. A pointer to a
// member of T cannot reach them, which is why they have their own lambdas.
void ReadTransformerSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TTrafotype;
  using typebladen_takken_detail::Winding;
  TBladIndeling<T> layout;
  layout.Kolommen = {
      Tekst<T>({"SHORTNAME"}, &T::ShortNaam, TypeShortNaamMax),
      Reeel<T>({"SNOM"}, &T::Snom),
      Reeel<T>({"UNOM1"}, &T::Unom1),
      Reeel<T>({"UNOM2"}, &T::Unom2),
      Reeel<T>({"UK"}, &T::Uk),
      Reeel<T>({"PK"}, &T::Pk),
      Reeel<T>({"PNUL"}, &T::Pnul),
      Reeel<T>({"R0"}, &T::R0),
      Reeel<T>({"Z0"}, &T::Z0),
      Reeel<T>({"INUL"}, &T::Inul),
      Reeel<T>({"IK2S"}, &T::Ik2s),
      Winding<T>("S1", &T::Schak1),
      Winding<T>("S2", &T::Schak2),
      Geheel<T>({"CLOCK"}, &T::Klok),
      Geheel<T>({"TAPSIDE"}, &T::Tapzijde),
      Reeel<T>({"TAPSIZE"}, &T::Tapgrootte),
      Geheel<T>({"TAPMIN"}, &T::Tapmin),
      Geheel<T>({"TAPNOM"}, &T::Tapnom),
      Geheel<T>({"TAPMAX"}, &T::Tapmax),
      Waarheid<T>({"CONTROLLABLE"}, &T::Regelbaar),
      Reeel<T>({"KI"}, &T::Ki),
      Reeel<T>({"TAU"}, &T::Tau),
      Vrij<T>({"UMIN"}, [](T& o, const TCel& c, TRijWaarden&) { o.RegelingDefaults.Umin = c.Real(); }),
      Vrij<T>({"UMAX"}, [](T& o, const TCel& c, TRijWaarden&) { o.RegelingDefaults.Umax = c.Real(); }),
      Vrij<T>({"RC"}, [](T& o, const TCel& c, TRijWaarden&) { o.RegelingDefaults.Rc = c.Real(); }),
      Vrij<T>({"XC"}, [](T& o, const TCel& c, TRijWaarden&) { o.RegelingDefaults.Xc = c.Real(); }),
      Waarheid<T>({"PREFER"}, &T::Voorkeur),
  };
  SetDuplicateRule(
      layout, context.Library.TransformerTypes,
      [](const std::vector<T*>& list, const T& t) {
        // The name alone is not enough: types that share a name but differ in one of the two
        // voltages are kept apart.
        return FindTransformerTypeByNameAndUnoms(list, t.Naam, t.Unom1, t.Unom2);
      },
      CompareTransformerTypes, "Dubbel transformatortype",
      "Transformatortype");
  ReadSheet(sheet, layout, context);
}

// SORT holds a keyword, not a number, and is translated by ParseSpecialTransformerKindKeyword. The
// remaining columns map directly onto members.
void ReadSpecialTransformerSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TSpecialTrafotype;
  TBladIndeling<T> layout;
  layout.Kolommen = {
      Vrij<T>({"SORT"},
              [](T& o, const TCel& c, TRijWaarden&) { o.Soort = ParseSpecialTransformerKindKeyword(c.Text()); }),
      Tekst<T>({"SHORTNAME"}, &T::ShortNaam, TypeShortNaamMax),
      Reeel<T>({"SNOM"}, &T::Snom),
      Reeel<T>({"UNOM1"}, &T::Unom1),
      Reeel<T>({"UNOM2"}, &T::Unom2),
      Reeel<T>({"UKMIN"}, &T::Ukmin),
      Reeel<T>({"UKNOM"}, &T::Uknom),
      Reeel<T>({"UKMAX"}, &T::Ukmax),
      Reeel<T>({"PKMIN"}, &T::Pkmin),
      Reeel<T>({"PKNOM"}, &T::Pknom),
      Reeel<T>({"PKMAX"}, &T::Pkmax),
      Reeel<T>({"PNUL"}, &T::Pnul),
      Reeel<T>({"R0"}, &T::R0),
      Reeel<T>({"Z0"}, &T::Z0),
      Reeel<T>({"R0UROMIN"}, &T::R0URomin),
      Reeel<T>({"R0URONOM"}, &T::R0URonom),
      Reeel<T>({"R0UROMAX"}, &T::R0URomax),
      Reeel<T>({"Z0UROMIN"}, &T::Z0URomin),
      Reeel<T>({"Z0URONOM"}, &T::Z0URonom),
      Reeel<T>({"Z0UROMAX"}, &T::Z0URomax),
      Reeel<T>({"R0URKMIN"}, &T::R0URkmin),
      Reeel<T>({"R0URKNOM"}, &T::R0URknom),
      Reeel<T>({"R0URKMAX"}, &T::R0URkmax),
      Reeel<T>({"Z0URKMIN"}, &T::Z0URkmin),
      Reeel<T>({"Z0URKNOM"}, &T::Z0URknom),
      Reeel<T>({"Z0URKMAX"}, &T::Z0URkmax),
      Reeel<T>({"R0RUKMIN"}, &T::R0RUkmin),
      Reeel<T>({"R0RUKNOM"}, &T::R0RUknom),
      Reeel<T>({"R0RUKMAX"}, &T::R0RUkmax),
      Reeel<T>({"Z0RUKMIN"}, &T::Z0RUkmin),
      Reeel<T>({"Z0RUKNOM"}, &T::Z0RUknom),
      Reeel<T>({"Z0RUKMAX"}, &T::Z0RUkmax),
      Reeel<T>({"INUL"}, &T::Inul),
      Reeel<T>({"IK2S"}, &T::Ik2s),
      Geheel<T>({"TAPSIDE"}, &T::Tapzijde),
      Reeel<T>({"TAPSIZE"}, &T::Tapgrootte),
      Geheel<T>({"TAPMIN"}, &T::Tapmin),
      Geheel<T>({"TAPNOM"}, &T::Tapnom),
      Geheel<T>({"TAPMAX"}, &T::Tapmax),
      Waarheid<T>({"PREFER"}, &T::Voorkeur),
  };
  SetDuplicateRule(
      layout, context.Library.SpecialTransformerTypes,
      [](const std::vector<T*>& list, const T& t) {
        // As with the ordinary transformers, the identity is the name with both voltages.
        return FindSpecialTransformerTypeByNameAndUnoms(list, t.Naam, t.Unom1, t.Unom2);
      },
      CompareSpecialTransformerTypes, "Dubbel speciale transformatortype",
      "Speciale transformatortype");
  ReadSheet(sheet, layout, context);
}

// SNOM, UK and PK have no member in the type. Their setters put them in the row values, where
// Afwerken finds them after the last cell of the row.
void ReadChokeCoilSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TSmoorSpoelType;
  TBladIndeling<T> layout;
  layout.Kolommen = {
      Tekst<T>({"SHORTNAME"}, &T::ShortNaam, TypeShortNaamMax),
      Vrij<T>({"SNOM"}, [](T&, const TCel& c, TRijWaarden& row) { row.Snom = c.Real(); }),
      Reeel<T>({"UNOM"}, &T::Unom),
      Reeel<T>({"INOM"}, &T::Inom),
      Vrij<T>({"UK"}, [](T&, const TCel& c, TRijWaarden& row) { row.Uk = c.Real(); }),
      Vrij<T>({"PK"}, [](T&, const TCel& c, TRijWaarden& row) { row.Pk = c.Real(); }),
      Reeel<T>({"R"}, &T::R),
      Reeel<T>({"X"}, &T::X),
      Reeel<T>({"R0"}, &T::R0),
      Reeel<T>({"X0"}, &T::X0),
      Reeel<T>({"R2"}, &T::R2),
      Reeel<T>({"X2"}, &T::X2),
      Reeel<T>({"IK2S"}, &T::Ik2s),
      Waarheid<T>({"PREFER"}, &T::Voorkeur),
  };
  // These positions are taken once the column list is complete, and Afwerken copies them. They let
  // it tell a column that is absent from one that holds zero.
  const std::size_t snom = layout.Veld("SNOM");
  const std::size_t inom = layout.Veld("INOM");
  const std::size_t uk = layout.Veld("UK");
  const std::size_t pk = layout.Veld("PK");
  const std::size_t r = layout.Veld("R");
  const std::size_t x = layout.Veld("X");
  // Impedance and rated current not given as such are derived from the rated power (MVA),
  // short-circuit voltage (%) and load losses (kW) of the row.
  layout.Afwerken = [=](T& o, const TKopIndeling& h, const TRijWaarden& row) {
    // Worked example for the steps below: Unom 10 kV, Snom 5 MVA, Uk 4 % and Pk 20 kW, with unom2
    // = 100.
    const double unom2 = o.Unom * o.Unom;
    // Dividing by 1000 turns kW into MW, so the result is in ohm: 0.02 * 100 / 25 = 0.08. The test
    // on Snom prevents a division by zero, and a sheet with its own R column is left alone.
    if (!h.Heeft(r) && h.Heeft(pk) && h.Heeft(snom) && row.Snom > 0)
      o.R = (row.Pk / 1000) * unom2 / (row.Snom * row.Snom);
    if (!h.Heeft(x) && h.Heeft(uk) && h.Heeft(pk) && h.Heeft(snom) && row.Snom > 0) {
      // The impedance is 0.04 * 100 / 5 = 0.8 ohm.
      const double z = (row.Uk / 100) * unom2 / row.Snom;
      // Uses the R of the sheet or the one just derived, still unrounded: 0.64 - 0.0064 = 0.6336.
      const double x2 = z * z - o.R * o.R;
      // The square root gives X = 0.796. If the losses ask for more resistance than the impedance
      // allows, x2 is negative and X keeps the value it had, since no real root exists.
      if (x2 >= 0) o.X = RoundToDecimalPlaces(4, std::sqrt(x2));
    }
    // Rounding comes after X has been calculated, so that the rounding error does not enter X. An
    // R read from the sheet is not rounded.
    if (!h.Heeft(r)) o.R = RoundToDecimalPlaces(4, o.R);
    // MVA times 1000 is kVA, and dividing by kV and the root of three gives ampere: 5000 / 17.32 =
    // 288.68 before rounding. Unom must be positive because it is a divisor.
    if (!h.Heeft(inom) && o.Unom > 0 && h.Heeft(snom) && row.Snom > 0)
      o.Inom = RoundHalfEvenValue(row.Snom * 1000 / (std::sqrt(3.0) * o.Unom));
  };
  // The name and Unom together identify a choke coil.
  SetDuplicateRule(
      layout, context.Library.ChokeCoilTypes,
      [](const std::vector<T*>& list, const T& t) { return FindChokeCoilTypeByNameAndUnom(list, t.Naam, t.Unom); },
      CompareChokeCoilTypes, "Dubbel smoorspoeltype",
      "Smoorspoeltype");
  ReadSheet(sheet, layout, context);
}

// Line conductors have no short name and no preference column, and are looked up for duplicates by
// name alone, although they do have a Unom.
void ReadLineConductorSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TLijnGeleiderType;
  TBladIndeling<T> layout;
  layout.Kolommen = {
      Reeel<T>({"UNOM"}, &T::Unom), Reeel<T>({"INOM"}, &T::Inom),   Reeel<T>({"R"}, &T::R),
      Reeel<T>({"LINT"}, &T::Lint), Reeel<T>({"D_EXT"}, &T::d_ext), Reeel<T>({"D_INT"}, &T::d_int),
  };
  SetDuplicateRule(
      layout, context.Library.LineConductorTypes,
      [](const std::vector<T*>& list, const T& t) { return FindLineConductorTypeByName(list, t.Naam); },
      CompareLineConductorTypes, "Dubbel lijngeleidertype",
      "Lijngeleidertype");
  ReadSheet(sheet, layout, context);
}

}  // namespace wexa
