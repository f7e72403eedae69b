// The sheets of fuse, load switch, circuit breaker, current protection and voltage
// protection types.
#include <memory>
#include <string>
#include <utility>

#include "core/typelib/typeblad.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

using namespace typeblad;

namespace typebladen_beveiliging_detail {

// The free points of a 16-point curve: "I1".."I16" and "T1".."T16".
template <class T>
void AddCurveColumns(std::vector<TKolom<T>>& k) {
  for (int p = 1; p <= 16; ++p)
    k.push_back(Vrij<T>({"I" + std::to_string(p)}, [p](T& o, const TCel& c, TRijWaarden&) { o.I[p] = c.Real(); }));
  for (int p = 1; p <= 16; ++p)
    k.push_back(Vrij<T>({"T" + std::to_string(p)}, [p](T& o, const TCel& c, TRijWaarden&) { o.t[p] = c.Real(); }));
}

// The columns that load switches and circuit breakers share.
template <class T>
void AddSwitchColumns(std::vector<TKolom<T>>& k) {
  // The order of these entries does not have to match the sheet. ReadSheet finds columns by their
  // header text, and a field whose column is absent keeps the value the new type started with.
  k.push_back(Tekst<T>({"SHORTNAME"}, &T::ShortNaam, TypeShortNaamMax));
  k.push_back(Reeel<T>({"UNOM"}, &T::Unom));
  k.push_back(Reeel<T>({"INOM"}, &T::Inom));
  k.push_back(Reeel<T>({"IK_MAKE"}, &T::Ikmaak));
  k.push_back(Reeel<T>({"IK_DYNAMIC"}, &T::Ikdynamisch));
  k.push_back(Reeel<T>({"IK_THERMIC"}, &T::Ikthermisch));
  k.push_back(Reeel<T>({"T_THERMIC"}, &T::Tthermisch));
  k.push_back(Waarheid<T>({"PREFER"}, &T::Voorkeur));
}

}  // namespace typebladen_beveiliging_detail

void ReadFuseSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TSmeltveiligheidType;
  TBladIndeling<T> layout;
  auto& k = layout.Kolommen;
  k.push_back(Tekst<T>({"SHORTNAME"}, &T::ShortNaam, TypeShortNaamMax));
  k.push_back(Reeel<T>({"UNOM"}, &T::Unom));
  k.push_back(Reeel<T>({"INOM"}, &T::Inom));
  // ONEPHASE is stored inverted in the field that THREEPHASE fills directly. ReadRow goes through
  // the columns from left to right, so on a sheet with both the rightmost one decides.
  k.push_back(Vrij<T>({"ONEPHASE"}, [](T& o, const TCel& c, TRijWaarden&) { o.Driefasig = !c.Boolean(); }));
  k.push_back(Waarheid<T>({"THREEPHASE"}, &T::Driefasig));
  // Currents at ten fixed melting times fill points 1 to 10; the time is set whenever the
  // column is there.
  static const std::pair<const char*, double> fixedTimes[] = {
      {"I10S", 10},    {"I5S", 5},      {"I2S", 2},      {"I1S", 1},      {"I500MS", 0.5},
      {"I200MS", 0.2}, {"I100MS", 0.1}, {"I50MS", 0.05}, {"I20MS", 0.02}, {"I10MS", 0.01},
  };
  // The table counts from 0 and the points from 1, hence p - 1. For p = 5 the column is I200MS: a
  // cell of 850 gives I[5] = 850 and t[5] = 0.2. Reordering the table would move currents to other
  // points of the curve.
  for (int p = 1; p <= 10; ++p) {
    const double time = fixedTimes[p - 1].second;
    k.push_back(Vrij<T>({fixedTimes[p - 1].first}, [p, time](T& o, const TCel& c, TRijWaarden&) {
      o.I[p] = c.Real();
      o.t[p] = time;
    }));
  }
  // I1 to I10 and T1 to T10 share points 1 to 10 with the fixed times above. When a sheet has both
  // I10S and I1, the column further to the right overwrites point 1.
  typebladen_beveiliging_detail::AddCurveColumns(k);
  k.push_back(Waarheid<T>({"PREFER"}, &T::Voorkeur));
  // This has to come before ReadSheet, because it also sets layout.Lijst, which AddReadType uses
  // without a test. A fuse counts as a repeat when name and Unom match one read before, so the
  // same name at another voltage is a type of its own. A repeat is dropped, and a message follows
  // when CompareFuseTypes finds a difference.
  SetDuplicateRule(
      layout, context.Library.FuseTypes,
      [](const std::vector<T*>& list, const T& t) { return FindFuseTypeByNameAndUnom(list, t.Naam, t.Unom); },
      CompareFuseTypes, "Dubbel smeltveiligheidtype",
      "Smeltveiligheidtype");
  ReadSheet(sheet, layout, context);
}

void ReadLoadSwitchSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TLastSchakelaarType;
  TBladIndeling<T> layout;
  // Load switches have no columns beyond the shared ones. A column added to AddSwitchColumns is
  // also read for circuit breakers, so both types need the field behind it.
  typebladen_beveiliging_detail::AddSwitchColumns(layout.Kolommen);
  SetDuplicateRule(
      layout, context.Library.LoadSwitchTypes,
      [](const std::vector<T*>& list, const T& t) { return FindLoadSwitchTypeByNameAndUnom(list, t.Naam, t.Unom); },
      CompareLoadSwitchTypes, "Dubbel lastschakelaartype",
      "Lastschakelaartype");
  ReadSheet(sheet, layout, context);
}

void ReadCircuitBreakerSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TVermogenSchakelaarType;
  TBladIndeling<T> layout;
  typebladen_beveiliging_detail::AddSwitchColumns(layout.Kolommen);
  // SWITCHTIME and IK_BREAK are added for breakers alone; on a load switch sheet these headers
  // match no field and are skipped.
  layout.Kolommen.push_back(Reeel<T>({"SWITCHTIME"}, &T::Schakeltijd));
  layout.Kolommen.push_back(Reeel<T>({"IK_BREAK"}, &T::Ikbreek));
  SetDuplicateRule(
      layout, context.Library.CircuitBreakerTypes,
      [](const std::vector<T*>& list, const T& t) { return FindCircuitBreakerTypeByNameAndUnom(list, t.Naam, t.Unom); },
      CompareCircuitBreakerTypes, "Dubbel vermogenschakelaartype",
      "Vermogenschakelaartype");
  ReadSheet(sheet, layout, context);
}

void ReadCurrentProtectionSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TStroomType;
  TBladIndeling<T> layout;
  // Nieuw runs for every data row, so these starting values apply afresh to each type and nothing
  // carries over from the row above.
  layout.Nieuw = [] {
    auto t = std::make_unique<T>();
    // The SETTING column passes the current value as its default. An empty cell therefore keeps
    // -1, and so does a number that does not fit in int8_t, such as 200, which also gives a
    // message.
    t->InstellingSoort = -1;
    // Id and Afval keep these values when their column is missing and also when the cell is empty,
    // because ID and DROPOUT are read with ReeelMetStandaard. Plain Reeel would turn an empty cell
    // into 0.
    t->Id = 20;
    t->Afval = 1;
    return t;
  };
  auto& k = layout.Kolommen;
  k.push_back(Tekst<T>({"SHORTNAME"}, &T::ShortNaam, TypeShortNaamMax));
  // Without a setting kind the type carries no settings of its own (-1).
  k.push_back(Vrij<T>(
      {"SETTING"}, [](T& o, const TCel& c, TRijWaarden&) { o.InstellingSoort = c.Narrow<int8_t>(o.InstellingSoort); }));
  k.push_back(Reeel<T>({"INOM"}, &T::Inom));
  typebladen_beveiliging_detail::AddCurveColumns(k);
  k.push_back(Reeel<T>({"I>"}, &T::Igroot));
  k.push_back(Reeel<T>({"T>"}, &T::Tgroot));
  k.push_back(Reeel<T>({"I>>"}, &T::Igroter));
  k.push_back(Reeel<T>({"T>>"}, &T::Tgroter));
  k.push_back(Reeel<T>({"I>>>"}, &T::Igrootst));
  k.push_back(Reeel<T>({"T>>>"}, &T::Tgrootst));
  // K and M are two headers for one field. If a header row has both, the later column replaces the
  // earlier one in TKopIndeling and the other is not read.
  k.push_back(Reeel<T>({"K", "M"}, &T::m));
  k.push_back(Reeel<T>({"ALFA"}, &T::Alfa));
  k.push_back(Reeel<T>({"BETA"}, &T::Beta));
  k.push_back(Reeel<T>({"C"}, &T::c));
  k.push_back(Reeel<T>({"D"}, &T::d));
  k.push_back(Reeel<T>({"E"}, &T::e));
  k.push_back(Waarheid<T>({"UPROP"}, &T::Uproportioneel));
  k.push_back(ReeelMetStandaard<T>({"ID"}, &T::Id));
  k.push_back(Reeel<T>({"ILT"}, &T::Ilt));
  k.push_back(Reeel<T>({"IST"}, &T::Ist));
  k.push_back(Reeel<T>({"TOUTPUT"}, &T::Toutput));
  k.push_back(ReeelMetStandaard<T>({"DROPOUT"}, &T::Afval));
  k.push_back(Reeel<T>({"TRESET"}, &T::Treset));
  k.push_back(Geheel<T>({"RESETMETHOD"}, &T::Resetmethode));
  k.push_back(Waarheid<T>({"PREFER"}, &T::Voorkeur));
  // Current protection is matched by name alone. Two rows with the same name but different Inom
  // therefore count as one type: the first stays and the second is dropped.
  SetDuplicateRule(
      layout, context.Library.CurrentProtectionTypes,
      [](const std::vector<T*>& list, const T& t) { return FindCurrentProtectionTypeByName(list, t.Naam); },
      CompareCurrentProtectionTypes, "Dubbel stroombeveiligingtype",
      "Stroombeveiligingtype");
  ReadSheet(sheet, layout, context);
}

void ReadVoltageProtectionSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TSpanningType;
  TBladIndeling<T> layout;
  // Without a "UNOM" column the type carries no settings of its own (-1); an empty cell
  // gives 0.
  layout.Nieuw = [] {
    auto t = std::make_unique<T>();
    // This differs from the 0 of an empty cell, since UNOM is read with plain Reeel. The duplicate
    // lookup receives the same value, so rows from a sheet without that column are looked up with
    // -1 as their voltage.
    t->Unom = -1;
    return t;
  };
  // Header texts are compared after upper-casing and must match in full, so U< and U<< select
  // different fields and a new entry has to be written in capitals.
  layout.Kolommen = {
      Tekst<T>({"SHORTNAME"}, &T::ShortNaam, TypeShortNaamMax),
      Reeel<T>({"UNOM"}, &T::Unom),
      Reeel<T>({"U<"}, &T::Uklein),
      Reeel<T>({"T<"}, &T::Tklein),
      Reeel<T>({"U<<"}, &T::Ukleiner),
      Reeel<T>({"T<<"}, &T::Tkleiner),
      Reeel<T>({"U>"}, &T::Ugroot),
      Reeel<T>({"T>"}, &T::Tgroot),
      Reeel<T>({"U>>"}, &T::Ugroter),
      Reeel<T>({"T>>"}, &T::Tgroter),
      Waarheid<T>({"PREFER"}, &T::Voorkeur),
  };
  SetDuplicateRule(
      layout, context.Library.VoltageProtectionTypes,
      [](const std::vector<T*>& list, const T& t) {
        return FindVoltageProtectionTypeByNameAndUnom(list, t.Naam, t.Unom);
      },
      CompareVoltageProtectionTypes, "Dubbel spanningsbeveiligingtype",
      "Spanningsbeveiligingtype");
  ReadSheet(sheet, layout, context);
}

}  // namespace wexa
