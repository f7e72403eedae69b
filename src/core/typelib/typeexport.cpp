// The type viewer's export: the working lists as a workbook in the layout of a type file,
// one sheet per kind, a name row, a unit row and one row per type.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/engineering/trappenfasen.h"
#include "core/exchange/excelautomatie.h"
#include "core/model/options.h"
#include "core/model/types.h"
#include "core/typelib/typeviewer.h"

namespace wexa {

namespace typeexport_bladen {

using V = TExcelValue;

// Writes the type viewer's lists to an Excel workbook with one sheet per kind of type. A builder
// function per kind returns its columns, each with a header, a unit and a function that takes the
// cell value out of a type; ExportTypeLists joins these to a sheet name, a list and layout
// settings, and SchrijfBlad turns the result into cells. Profiles go through SchrijfProfielen
// instead, since their width depends on the data. The writing functions work on the active
// worksheet, so a sheet has to be activated before it is named or filled.
struct TExportKolom {
  std::string Naam;
  std::string Eenheid;
  std::function<V(const TComponentType&)> Cel;  // an empty value leaves the cell empty
};

// Filled by position in the table of ExportTypeLists, so the order of the members is part of the
// contract. Eenheden comes last so that most rows can leave it out.
struct TExportBlad {
  std::string Naam;
  // The index of the kind's list in TTypeLijsten. It must belong to the same type as Kolommen,
  // because the cell functions cast without a check.
  int Pagina;
  std::vector<TExportKolom> Kolommen;
  std::string Rechts1, Rechts2;  // right-aligned header columns, as letters
  std::string Rechts3, Rechts4;  // a second block, or empty
  std::string LaatsteAutoFit;    // the last auto-fitted column
  // The cell at which the panes are frozen: "B3" keeps the two header rows and the first column in
  // view.
  std::string Bevries;
  // When false the sheet has a single header row and its types start in row 2 instead of row 3.
  bool Eenheden = true;
};

// The base of the column helpers. It wraps a function on the concrete type T as one on
// TComponentType, so that columns of different types fit in the same vector. The static_cast is
// unchecked: the list must really hold objects of T.
template <class T, class F>
TExportKolom K(std::string naam, std::string eenheid, F f) {
  return {std::move(naam), std::move(eenheid), [f](const TComponentType& t) { return V(f(static_cast<const T&>(t))); }};
}
// A column with a floating-point member, written as a number even when it is zero. RBehalve is the
// variant that can leave the cell empty.
template <class T>
TExportKolom R(std::string naam, std::string eenheid, double T::*veld) {
  return K<T>(std::move(naam), std::move(eenheid), [veld](const T& t) { return V::Num(t.*veld); });
}
// Empty when the value is the one a type without it has.
template <class T>
TExportKolom RBehalve(std::string naam, std::string eenheid, double T::*veld, double leeg) {
  // The exact comparison suits values that were set to the default itself; one that differs by the
  // smallest amount is still written.
  return K<T>(std::move(naam), std::move(eenheid), [veld, leeg](const T& t) { return t.*veld == leeg ? V{} : V::Num(t.*veld); });
}
// A text column, without a unit.
template <class T>
TExportKolom Tx(std::string naam, std::string T::*veld) {
  return K<T>(std::move(naam), "", [veld](const T& t) { return V::Str(t.*veld); });
}
// A column with a truth value, written as a Boolean cell and not as text.
template <class T>
TExportKolom Bo(std::string naam, bool T::*veld) {
  return K<T>(std::move(naam), "", [veld](const T& t) { return V::Bool(t.*veld); });
}
template <class T, class I>
TExportKolom In(std::string naam, I T::*veld) {
  return K<T>(std::move(naam), "", [veld](const T& t) { return V::Num(static_cast<double>(t.*veld)); });
}
// The counterpart of the Winding column of the transformer reader: it writes the winding
// connection as text.
template <class T>
TExportKolom Sch(std::string naam, TSchakeling T::*veld) {
  return K<T>(std::move(naam), "", [veld](const T& t) {
    std::string s;
    // The text comes back through the second argument, hence the local string.
    GetWindingConnectionText(t.*veld, s);
    return V::Str(s);
  });
}
// Most sheets begin with this column. The template argument has to be written out, as there is no
// function argument to deduce it from.
template <class T>
TExportKolom Naam() {
  return Tx<T>("Name", &T::Naam);
}
template <class T>
TExportKolom Kort() {
  return Tx<T>("Shortname", &T::ShortNaam);
}

// Gives 51 columns: 24 that are always filled, then 22 impedances and 5 other values that stay
// empty at their default. The last one is column AY, the letter used in ExportTypeLists.
std::vector<TExportKolom> Kabel() {
  using T = TKabeltype;
  // Prices are held in the user's currency; the unit says so, as a type file's does.
  const std::string valuta = ProgramOptions ? ProgramOptions->Valuta : std::string();
  std::vector<TExportKolom> k = {
      Naam<T>(), Kort<T>(), R<T>("Unom", "kV", &T::Unom), R<T>("Price", valuta + "/m", &T::Prijs),
      R<T>("R", "Ohm/km", &T::R), R<T>("X", "Ohm/km", &T::X), R<T>("C", "µF/km", &T::C),
      R<T>("Tan_delta", "", &T::TanDelta), R<T>("R0", "Ohm/km", &T::R0), R<T>("X0", "Ohm/km", &T::X0),
      R<T>("C0", "µF/km", &T::C0), R<T>("Inom0", "A", &T::Inom0), R<T>("G1", "Km/W", &T::G1),
      R<T>("Inom1", "A", &T::Inom1), R<T>("G2", "Km/W", &T::G2), R<T>("Inom2", "A", &T::Inom2),
      R<T>("G3", "Km/W", &T::G3), R<T>("Inom3", "A", &T::Inom3), R<T>("Ik1s", "kA", &T::Ik1s),
      R<T>("TR", "°C", &T::TR), R<T>("TInom", "°C", &T::TInom), R<T>("TIk1s", "°C", &T::TIk1s),
      R<T>("Frequency", "Hz", &T::Frequentie), R<T>("VoP", "m/µs", &T::Loopsnelheid)};
  // A table of header and member pointer, because these columns share their unit and their rule
  // for empty cells. The headers are spellings that ReadCableSheet accepts.
  const std::pair<const char*, double T::*> model[] = {
      {"R_C", &T::r_g},       {"X_C", &T::x_g},       {"R_CC_N", &T::r_gg_n}, {"X_CC_N", &T::x_gg_n},
      {"R_CC_T", &T::r_gg_t}, {"X_CC_T", &T::x_gg_t}, {"R_E", &T::r_a},       {"X_E", &T::x_a},
      {"R_CE", &T::r_ga},     {"X_CE", &T::x_ga},     {"R_H", &T::r_h},       {"X_H", &T::x_h},
      {"R_CH_N", &T::r_gh_n}, {"X_CH_N", &T::x_gh_n}, {"R_CH_T", &T::r_gh_t}, {"X_CH_T", &T::x_gh_t},
      {"R_HH_N", &T::r_hh_n}, {"X_HH_N", &T::x_hh_n}, {"R_HH_T", &T::r_hh_t}, {"X_HH_T", &T::x_hh_t},
      {"R_HE", &T::r_ha},     {"X_HE", &T::x_ha}};
  // Zero is left out here. For r_g and x_g that fits the reader, which puts the phase values in
  // their place when they are zero.
  for (const auto& [naam, veld] : model) k.push_back(RBehalve<T>(naam, "Ohm/km", veld, 0));
  k.push_back(RBehalve<T>("Inom_E", "A", &T::Inom_a, 0));
  k.push_back(RBehalve<T>("Ik1s_E", "kA", &T::Ik1s_a, 0));
  k.push_back(RBehalve<T>("Inom_H", "A", &T::Inom_h, 0));
  k.push_back(RBehalve<T>("Ik1s_H", "kA", &T::Ik1s_h, 0));
  // The default is 1 here and not 0, equal to the start value that ReadCableSheet gives to Nul.
  k.push_back(RBehalve<T>("R_C/R_N", "", &T::Nul, 1));
  return k;
}

// The two winding texts stand in columns M and N. That is why ExportTypeLists gives this sheet two
// aligned blocks, C to L and O to V: a column inserted before them shifts both.
std::vector<TExportKolom> Trafo() {
  using T = TTrafotype;
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Unom1", "kV", &T::Unom1),
          R<T>("Unom2", "kV", &T::Unom2),
          R<T>("Snom", "MVA", &T::Snom),
          R<T>("uk", "%", &T::Uk),
          R<T>("Pk", "kW", &T::Pk),
          R<T>("Pnul", "kW", &T::Pnul),
          R<T>("Inul", "A", &T::Inul),
          R<T>("R0", "Ohm", &T::R0),
          R<T>("Z0", "Ohm", &T::Z0),
          R<T>("Ik2s", "kA", &T::Ik2s),
          Sch<T>("s1", &T::Schak1),
          Sch<T>("s2", &T::Schak2),
          In<T>("Clock", &T::Klok),
          In<T>("Tapside", &T::Tapzijde),
          R<T>("Tapsize", "kV", &T::Tapgrootte),
          In<T>("Tapmin", &T::Tapmin),
          In<T>("Tapnom", &T::Tapnom),
          In<T>("Tapmax", &T::Tapmax),
          R<T>("Ki", "", &T::Ki),
          R<T>("Tau", "s", &T::Tau),
          Bo<T>("Controllable", &T::Regelbaar)};
}

std::vector<TExportKolom> SpecialTrafo() {
  using T = TSpecialTrafotype;
  return {Naam<T>(),
          K<T>("Sort", "",
               [](const T& t) {
                 std::string s;
                 // The keyword is not looked up for stGeen, so such a type gets an empty text.
                 if (t.Soort != stGeen) GetSpecialTransformerKindKeyword(t.Soort, s);
                 return V::Str(s);
               }),
          Kort<T>(),
          R<T>("Unom1", "kV", &T::Unom1),
          R<T>("Unom2", "kV", &T::Unom2),
          R<T>("Snom", "MVA", &T::Snom),
          R<T>("ukmin", "%", &T::Ukmin),
          R<T>("uknom", "%", &T::Uknom),
          R<T>("ukmax", "%", &T::Ukmax),
          R<T>("Pkmin", "kW", &T::Pkmin),
          R<T>("Pknom", "kW", &T::Pknom),
          R<T>("Pkmax", "kW", &T::Pkmax),
          R<T>("Pnul", "kW", &T::Pnul),
          R<T>("Inul", "A", &T::Inul),
          R<T>("R0", "Ohm", &T::R0),
          R<T>("Z0", "Ohm", &T::Z0),
          R<T>("Ik2s", "kA", &T::Ik2s),
          In<T>("Tapside", &T::Tapzijde),
          R<T>("Tapsize", "kV", &T::Tapgrootte),
          In<T>("Tapmin", &T::Tapmin),
          In<T>("Tapnom", &T::Tapnom),
          In<T>("Tapmax", &T::Tapmax)};
}

// R, X and Inom are written as such, without the rated power. When this sheet is read back,
// ReadChokeCoilSheet finds those columns and derives nothing.
std::vector<TExportKolom> Coil() {
  using T = TSmoorSpoelType;
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Unom", "kV", &T::Unom),
          R<T>("Inom", "A", &T::Inom),
          R<T>("R", "Ohm", &T::R),
          R<T>("X", "Ohm", &T::X),
          R<T>("R0", "Ohm", &T::R0),
          R<T>("X0", "Ohm", &T::X0),
          R<T>("R2", "Ohm", &T::R2),
          R<T>("X2", "Ohm", &T::X2),
          R<T>("Ik2s", "kA", &T::Ik2s)};
}

// Gives 42 columns. The three winding texts are columns AB to AD and separate the two
// right-aligned blocks, B to AA and AE to AP. The two sets of tap columns are told apart by the
// endings _u and _i.
std::vector<TExportKolom> DwTrafo() {
  using T = TDwTrafoType;
  return {Naam<T>(),
          R<T>("Unom1", "kV", &T::Unom1),
          R<T>("Unom2", "kV", &T::Unom2),
          R<T>("Unom3", "kV", &T::Unom3),
          R<T>("Snom1", "MVA", &T::Snom1),
          R<T>("Snom2", "MVA", &T::Snom2),
          R<T>("Snom3", "MVA", &T::Snom3),
          R<T>("uk12", "%", &T::Uk12),
          R<T>("uk13", "%", &T::Uk13),
          R<T>("uk23", "%", &T::Uk23),
          R<T>("Pk12", "kW", &T::Pk12),
          R<T>("Pk13", "kW", &T::Pk13),
          R<T>("Pk23", "kW", &T::Pk23),
          R<T>("Sat12", "MVA", &T::Sbij12),
          R<T>("Sat13", "MVA", &T::Sbij13),
          R<T>("Sat23", "MVA", &T::Sbij23),
          R<T>("Pnul", "kW", &T::Pnul),
          R<T>("Inul", "A", &T::Inul),
          R<T>("R012", "Ohm", &T::R012),
          R<T>("Z012", "Ohm", &T::Z012),
          R<T>("R013", "Ohm", &T::R013),
          R<T>("Z013", "Ohm", &T::Z013),
          R<T>("R023", "Ohm", &T::R023),
          R<T>("Z023", "Ohm", &T::Z023),
          R<T>("Ik2s1", "kA", &T::Ik2s1),
          R<T>("Ik2s2", "kA", &T::Ik2s2),
          R<T>("Ik2s3", "kA", &T::Ik2s3),
          Sch<T>("s1", &T::schak1),
          Sch<T>("s2", &T::schak2),
          Sch<T>("s3", &T::schak3),
          In<T>("Clock12", &T::Klok12),
          In<T>("Clock13", &T::Klok13),
          In<T>("Tapside_u", &T::tapzijde_u),
          R<T>("Tapsize_u", "kV", &T::tapgrootte_u),
          In<T>("Tapmin_u", &T::tapmin_u),
          In<T>("Tapnom_u", &T::tapnom_u),
          In<T>("Tapmax_u", &T::tapmax_u),
          In<T>("Tapside_i", &T::tapzijde_i),
          R<T>("Tapsize_i", "kV", &T::tapgrootte_i),
          In<T>("Tapmin_i", &T::tapmin_i),
          In<T>("Tapnom_i", &T::tapnom_i),
          In<T>("Tapmax_i", &T::tapmax_i)};
}

// A rail type holds its name only here; its ratings stay empty.
std::vector<TExportKolom> Rail() {
  using T = TRailType;
  // Makes a column with a header and a unit but no values: the returned V{} is skipped by
  // SchrijfBlad.
  auto leeg = [](std::string naam, std::string eenheid) {
    return K<T>(std::move(naam), std::move(eenheid), [](const T&) { return V{}; });
  };
  return {Naam<T>(),
          leeg("Unom", "kV"),
          leeg("Inom", "A"),
          leeg("Ik_dynamic", "kA"),
          leeg("Ik_thermic", "kA"),
          leeg("T_thermic", "s")};
}

// H and J are both written, whatever the flag "Inertia as J" says, and Tdc is written even when
// "Tdc unknown" is true. Whoever reads the sheet has to combine the value and the flag.
std::vector<TExportKolom> Sg() {
  using T = TSyngenType;
  return {Naam<T>(),
          R<T>("Unom", "kV", &T::Unom),
          R<T>("Snom", "MVA", &T::Snom),
          R<T>("Cosnom", "", &T::Cosnom),
          R<T>("Qmin", "Mvar", &T::Qmin),
          R<T>("Qmax", "Mvar", &T::Qmax),
          R<T>("rg", "pu", &T::Rg),
          R<T>("xd\"sat", "pu", &T::Xd2sat),
          In<T>("Excitation", &T::Bekrachtiging),
          In<T>("Rotor", &T::Rotor),
          R<T>("IkP", "kA", &T::IkP),
          R<T>("Ufmax", "pu", &T::Ufmax),
          R<T>("Xdsat", "pu", &T::Xdsat),
          R<T>("Xl", "pu", &T::Xl),
          R<T>("Xd", "pu", &T::Xd),
          R<T>("Xq", "pu", &T::Xq),
          R<T>("X0", "pu", &T::X0),
          R<T>("Xd'", "pu", &T::Xds),
          R<T>("Xq'", "pu", &T::Xqs),
          R<T>("Xd''", "pu", &T::Xdss),
          R<T>("Xq''", "pu", &T::Xqss),
          Bo<T>("Open circuit time constant", &T::OpenCircTijdConst),
          R<T>("Td'", "s", &T::Tds),
          R<T>("Tq'", "s", &T::Tqs),
          R<T>("Td''", "s", &T::Tdss),
          R<T>("Tq''", "s", &T::Tqss),
          Bo<T>("Inertia as J", &T::bJinertia),
          R<T>("H", "s", &T::H),
          R<T>("J", "kgm²", &T::Jinertia),
          R<T>("KD", "pu", &T::KD),
          R<T>("nnom", "omw/min", &T::nnom),
          Bo<T>("Tdc unknown", &T::TdcOnbekend),
          R<T>("Tdc", "A", &T::Tdc),
          R<T>("Ikd", "kA", &T::Ikd)};
}

// Differs from the generator sheet in both directions: there is no Qmin, Qmax or excitation, but
// there are starting current and R/Xa columns. Changes to a shared quantity have to be made in
// both lists.
std::vector<TExportKolom> Sm() {
  using T = TSynMotType;
  return {Naam<T>(),
          R<T>("Unom", "kV", &T::Unom),
          R<T>("Snom", "MVA", &T::Snom),
          R<T>("Cosnom", "", &T::Cosnom),
          R<T>("rg", "pu", &T::Rg),
          R<T>("xd\"sat", "pu", &T::Xd2sat),
          R<T>("Ia/Inom", "", &T::IaInom),
          R<T>("R/Xa", "", &T::R_Xa),
          In<T>("Rotor", &T::Rotor),
          R<T>("IkP", "kA", &T::IkP),
          R<T>("Xl", "pu", &T::Xl),
          R<T>("Xd", "pu", &T::Xd),
          R<T>("Xq", "pu", &T::Xq),
          R<T>("X0", "pu", &T::X0),
          R<T>("Xd'", "pu", &T::Xds),
          R<T>("Xq'", "pu", &T::Xqs),
          R<T>("Xq''", "pu", &T::Xqss),
          Bo<T>("Open circuit time constant", &T::OpenCircTijdConst),
          R<T>("Td'", "s", &T::Tds),
          R<T>("Tq'", "s", &T::Tqs),
          R<T>("Td''", "s", &T::Tdss),
          R<T>("Tq''", "s", &T::Tqss),
          R<T>("H", "s", &T::H),
          R<T>("KD", "pu", &T::KD),
          Bo<T>("Tdc unknown", &T::TdcOnbekend),
          R<T>("Tdc", "A", &T::Tdc)};
}

// Appends the 14 columns that asynchronous generators and motors have in common. The two headers
// come as arguments because the sheets spell them differently.
template <class T>
void AsynStaart(std::vector<TExportKolom>& k, const char* mech, const char* el) {
  // The elements of an initializer list are const, so each one is copied into c first; that copy
  // can then be moved into the vector.
  for (TExportKolom c : {R<T>("k2", "%", &T::k2), R<T>("k1", "%", &T::k1), R<T>("k0", "%", &T::k0),
                         Bo<T>("Double cage", &T::DubbeleKooi), Bo<T>("Own parameters", &T::EigenParam),
                         Bo<T>(mech, &T::TmechCharEnable), Bo<T>(el, &T::TelCharEnable), R<T>("Rs", "pu", &T::Rs),
                         R<T>("Xsl", "pu", &T::Xsl), R<T>("Xm", "pu", &T::Xm), R<T>("Rr", "pu", &T::Rr),
                         R<T>("Xrl", "pu", &T::Xrl), R<T>("Rr2", "pu", &T::Rr2), R<T>("Xr2l", "pu", &T::Xr2l)})
    k.push_back(std::move(c));
}

// Has 21 columns of its own and 14 from AsynStaart, 35 in all, so the sheet ends at column AI.
std::vector<TExportKolom> Asg() {
  using T = TASyngenType;
  std::vector<TExportKolom> k = {Naam<T>(),
                                 R<T>("Unom", "kV", &T::Unom),
                                 R<T>("Pnom", "MW", &T::Pnom),
                                 R<T>("Ia/Inom", "", &T::IaInom),
                                 In<T>("Poles", &T::Polen),
                                 R<T>("Revs", "/min", &T::Toerental),
                                 R<T>("Kipp", "%", &T::KippKoppel),
                                 R<T>("R/X", "", &T::R_X),
                                 R<T>("Cosnom", "", &T::Cosnom),
                                 R<T>("p2", "pu", &T::p2),
                                 R<T>("Cos2", "", &T::cos2),
                                 R<T>("p3", "pu", &T::p3),
                                 R<T>("Cos3", "", &T::cos3),
                                 R<T>("p4", "pu", &T::p4),
                                 R<T>("Cos4", "", &T::cos4),
                                 R<T>("p5", "pu", &T::p5),
                                 R<T>("Cos5", "", &T::cos5),
                                 R<T>("Locked rotor torque", "%", &T::AanloopKoppel),
                                 R<T>("Kipp revs", "/min", &T::KipToerental),
                                 R<T>("Efficiency", "%", &T::Rendement),
                                 R<T>("Inertia", "/kgm²", &T::J)};
  // This sheet uses the spelling in capitals. The tail must come last to keep the order of the
  // columns.
  AsynStaart<T>(k, "TMECHCHARENABLE", "TELCHARENABLE");
  return k;
}

// Each of the part-load points 2 to 5 has its own efficiency here, while the generator sheet has
// one efficiency for all. The 26 own columns and the tail of 14 end at column AN.
std::vector<TExportKolom> Asm() {
  using T = TASynMotType;
  std::vector<TExportKolom> k = {Naam<T>(),
                                 R<T>("Unom", "kV", &T::Unom),
                                 R<T>("Pnom", "MW", &T::Pmnom),
                                 R<T>("Ia/Inom", "", &T::IaInom),
                                 In<T>("Poles", &T::Polen),
                                 R<T>("Revs", "/min", &T::Toerental),
                                 R<T>("Kipp", "%", &T::KippKoppel),
                                 R<T>("R/X", "", &T::R_X),
                                 R<T>("Cosnom", "", &T::Cosnom),
                                 R<T>("Effnom", "%", &T::Rendement),
                                 R<T>("p2", "pu", &T::p2),
                                 R<T>("Cos2", "", &T::cos2),
                                 R<T>("Eff2", "%", &T::n2),
                                 R<T>("p3", "pu", &T::p3),
                                 R<T>("Cos3", "", &T::cos3),
                                 R<T>("Eff3", "%", &T::n3),
                                 R<T>("p4", "pu", &T::p4),
                                 R<T>("Cos4", "", &T::cos4),
                                 R<T>("Eff4", "%", &T::n4),
                                 R<T>("p5", "pu", &T::p5),
                                 R<T>("Cos5", "", &T::cos5),
                                 R<T>("Eff5", "%", &T::n5),
                                 Bo<T>("OnePhase", &T::Eenfasig),
                                 R<T>("Locked rotor torque", "%", &T::AanloopKoppel),
                                 R<T>("Kipp revs", "/min", &T::KipToerental),
                                 R<T>("Inertia", "/kgm²", &T::J)};
  AsynStaart<T>(k, "TmechCharEnable", "TelCharEnable");
  return k;
}

std::vector<TExportKolom> Zigzag() {
  using T = TNulTrafoType;
  return {Naam<T>(), R<T>("R0", "Ohm", &T::R0), R<T>("X0", "Ohm", &T::X0)};
}

std::vector<TExportKolom> Wind() {
  using T = TWindturbineType;
  return {Naam<T>(),
          R<T>("Unom", "kV", &T::Unom),
          R<T>("Snom", "MVA", &T::Snom),
          R<T>("Ik/Inom", "", &T::IkInom),
          R<T>("R/X", "", &T::R_X),
          R<T>("WindCutIn", "m/s", &T::WindCutIn),
          R<T>("WindNom", "m/s", &T::WindNom),
          R<T>("WindCuttingOut", "m/s", &T::WindCuttingOut),
          R<T>("WindCuttedOut", "m/s", &T::WindCuttedOut)};
}

std::vector<TExportKolom> Switch() {
  using T = TLastSchakelaarType;
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Unom", "kV", &T::Unom),
          R<T>("Inom", "A", &T::Inom),
          R<T>("Ik_make", "kA", &T::Ikmaak),
          R<T>("Ik_dynamic", "kA", &T::Ikdynamisch),
          R<T>("Ik_thermic", "kA", &T::Ikthermisch),
          R<T>("T_thermic", "s", &T::Tthermisch)};
}

// The 16 points of a curve, current then time, when the condition holds.
template <class T>
void Punten(std::vector<TExportKolom>& k, std::function<bool(const T&)> when) {
  // Adds 32 columns, always all of them: the condition decides per type whether a cell is filled,
  // not whether the column exists.
  for (int n = 1; n <= 16; ++n) {
    // n and when are captured by value because the function runs only when the sheet is written,
    // long after this loop has ended.
    k.push_back(K<T>("I" + std::to_string(n), "A", [n, when](const T& t) { return when(t) ? V::Num(t.I[n]) : V{}; }));
    k.push_back(K<T>("T" + std::to_string(n), "s", [n, when](const T& t) { return when(t) ? V::Num(t.t[n]) : V{}; }));
  }
}

std::vector<TExportKolom> Fuse() {
  using T = TSmeltveiligheidType;
  std::vector<TExportKolom> k = {Naam<T>(), Kort<T>(), R<T>("Unom", "kV", &T::Unom), R<T>("Inom", "A", &T::Inom),
                                 Bo<T>("Threephase", &T::Driefasig)};
  // A fuse is always described by its points, so the condition holds for every type.
  Punten<T>(k, [](const T&) { return true; });
  return k;
}

std::vector<TExportKolom> Breaker() {
  using T = TVermogenSchakelaarType;
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Unom", "kV", &T::Unom),
          R<T>("Inom", "A", &T::Inom),
          R<T>("Switchtime", "s", &T::Schakeltijd),
          R<T>("Ik_make", "kA", &T::Ikmaak),
          R<T>("Ik_break", "kA", &T::Ikbreek),
          R<T>("Ik_dynamic", "kA", &T::Ikdynamisch),
          R<T>("Ik_thermic", "kA", &T::Ikthermisch),
          R<T>("T_thermic", "s", &T::Tthermisch)};
}

// A setting of a current protection, written only for the setting kinds that use it.
TExportKolom Instelling(std::string naam, std::string eenheid, double TStroomType::*veld,
                        bool (*when)(int kind)) {
  // The setting kind is judged per type when the row is written, so types of different kinds can
  // stand in one sheet, each with its own cells filled. The condition is a plain function pointer:
  // a lambda passed here cannot capture anything.
  return K<TStroomType>(std::move(naam), std::move(eenheid), [veld, when](const TStroomType& t) {
    return when(t.InstellingSoort) ? V::Num(t.*veld) : V{};
  });
}

// Which cells are filled depends on InstellingSoort. Kind 0 gets the curve points, other kinds get
// settings. Kind 41, for example, fills I> to T>>>, Ilt, Ist, Alfa, Toutput and Dropout, while Id,
// m, Beta and Treset stay empty. A new kind means going through all conditions below.
std::vector<TExportKolom> Current() {
  using T = TStroomType;
  // Shared by the columns of the second and third stage and by Dropout, so a kind added here
  // appears in all of them.
  auto stages = [](int s) { return (s >= 1 && s <= 21) || s == 41; };
  std::vector<TExportKolom> k = {Naam<T>(), Kort<T>(), In<T>("Setting", &T::InstellingSoort),
                                 R<T>("Inom", "A", &T::Inom)};
  Punten<T>(k, [](const T& t) { return t.InstellingSoort == 0; });
  // The current of the first stage applies to each positive kind, but its time only to kinds 1 and
  // 41.
  k.push_back(Instelling("I>", "A", &T::Igroot, [](int s) { return s > 0; }));
  k.push_back(Instelling("T>", "s", &T::Tgroot, [](int s) { return s == 1 || s == 41; }));
  k.push_back(Instelling("I>>", "A", &T::Igroter, stages));
  k.push_back(Instelling("T>>", "s", &T::Tgroter, stages));
  k.push_back(Instelling("I>>>", "A", &T::Igrootst, stages));
  k.push_back(Instelling("T>>>", "s", &T::Tgrootst, stages));
  k.push_back(Instelling("Id", "", &T::Id, [](int s) { return s >= 11 && s <= 21; }));
  k.push_back(Instelling("Ilt", "A", &T::Ilt, [](int s) { return s == 41; }));
  k.push_back(Instelling("Ist", "A", &T::Ist, [](int s) { return s == 41; }));
  // This range runs on to 32, beyond the 21 at which most of the other settings stop. Kind 32
  // therefore fills I>, m and Toutput, but no higher stages.
  k.push_back(Instelling("m", "", &T::m, [](int s) { return s >= 11 && s <= 32; }));
  k.push_back(Instelling("Alfa", "", &T::Alfa, [](int s) { return s == 21 || s == 41; }));
  k.push_back(Instelling("Beta", "", &T::Beta, [](int s) { return s == 21; }));
  k.push_back(Instelling("c", "", &T::c, [](int s) { return s == 21; }));
  k.push_back(Instelling("d", "", &T::d, [](int s) { return s == 21; }));
  k.push_back(Instelling("e", "s", &T::e, [](int s) { return s == 21; }));
  // Instelling handles members of type double only, so this truth value tests the kind itself.
  k.push_back(K<T>("Uprop", "", [](const T& t) {
    return t.InstellingSoort >= 11 && t.InstellingSoort <= 15 ? V::Bool(t.Uproportioneel) : V{};
  }));
  // The only setting here that is written for every kind, including kind 0.
  k.push_back(R<T>("Toutput", "s", &T::Toutput));
  k.push_back(Instelling("Dropout", "", &T::Afval, stages));
  k.push_back(Instelling("Treset", "s", &T::Treset, [](int s) { return s >= 1 && s <= 21; }));
  // Limited to kinds 11 to 15, the same range as Uprop.
  k.push_back(K<T>("Resetmethod", "", [](const T& t) {
    return t.InstellingSoort >= 11 && t.InstellingSoort <= 15 ? V::Num(t.Resetmethode) : V{};
  }));
  return k;
}

std::vector<TExportKolom> Voltage() {
  using T = TSpanningType;
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Unom", "kV", &T::Unom),
          R<T>("U<", "kV", &T::Uklein),
          R<T>("t<", "s", &T::Tklein),
          R<T>("U<<", "kV", &T::Ukleiner),
          R<T>("t<<", "s", &T::Tkleiner),
          R<T>("U>", "kV", &T::Ugroot),
          R<T>("t>", "s", &T::Tgroot),
          R<T>("U>>", "kV", &T::Ugroter),
          R<T>("t>>", "s", &T::Tgroter)};
}

std::vector<TExportKolom> Distance() {
  using T = TDistantieType;
  // The index i is the place in the time array of the type, which differs from the number in the
  // header.
  auto tijd = [](std::string naam, int i) {
    return K<T>(std::move(naam), "s", [i](const T& t) { return V::Num(t.t[i]); });
  };
  // The times are stored in another order than they are shown: t1, t2, t3 and tdir are elements 3
  // to 6, tback is element 1 and tnodir element 2.
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Ie>", "A", &T::Iegroot),
          R<T>("I>", "A", &T::Igroot),
          R<T>("U<", "kV", &T::Uklein),
          R<T>("Z<", "Ohm", &T::Zklein),
          R<T>("Kn", "", &T::Kn),
          R<T>("Kn_angle", "°", &T::Knhoek),
          tijd("t1", 3),
          tijd("t2", 4),
          tijd("t3", 5),
          tijd("tdir", 6),
          tijd("tback", 1),
          tijd("tnodir", 2)};
}

// Ratio and class are texts, so only the capacity in column D is right-aligned in ExportTypeLists.
std::vector<TExportKolom> Vt() {
  using T = TSpanningMeetTrafoType;
  return {Naam<T>(), Tx<T>("Ratio", &T::Overzetverhouding), Tx<T>("Class", &T::Klasse),
          R<T>("Capacity", "VA", &T::Vermogen)};
}

std::vector<TExportKolom> Ct() {
  using T = TStroomMeetTrafoType;
  return {Naam<T>(),
          Tx<T>("Ratio", &T::Overzetverhouding),
          Tx<T>("Class", &T::Klasse),
          R<T>("Capacity", "VA", &T::Vermogen),
          R<T>("Inom", "A", &T::Inom),
          R<T>("Ik_dynamic", "kA", &T::Ikdynamisch),
          R<T>("Ik_thermic", "kA", &T::Ikthermisch),
          R<T>("T_thermic", "s", &T::Tthermisch)};
}

std::vector<TExportKolom> Load() {
  using T = TBelastingType;
  std::vector<TExportKolom> k = {Naam<T>()};
  // Two sets of four columns, one per index of the arrays. The headers carry the index, as in
  // "Cos1" and "Beta2", which are names that ReadLoadTypeSheet knows.
  for (int s = 1; s <= 2; ++s) {
    const std::string n = std::to_string(s);
    k.push_back(K<T>("Cos" + n, "", [s](const T& t) { return V::Num(t.Cosinus[s]); }));
    k.push_back(K<T>("YearUse" + n, "kWh", [s](const T& t) { return V::Num(t.JaarVerbruik[s]); }));
    // The value is written without a factor. The reader stores the cell unchanged too, so an
    // exported value comes back the same.
    k.push_back(K<T>("Alfa" + n + "*1000", "", [s](const T& t) { return V::Num(t.Alfa[s]); }));
    k.push_back(K<T>("Beta" + n, "", [s](const T& t) { return V::Num(t.Beta[s]); }));
  }
  return k;
}

std::vector<TExportKolom> PL() {
  using T = TOVType;
  return {Naam<T>(), R<T>("Unom", "kV", &T::Unom), R<T>("Inom", "A", &T::Inom), R<T>("Irunup", "A", &T::Iontsteek),
          R<T>("Cosnom", "", &T::Cosnom)};
}

// With the name in column 1, the percentage of order h stands in column h and its angle in column
// 99 + h. The angle of order 100 is column 199, which is GQ in ExportTypeLists.
std::vector<TExportKolom> Harmonic() {
  using T = THarmonischenType;
  std::vector<TExportKolom> k = {Naam<T>()};
  // A zero percentage gives an empty cell, which keeps a sheet with 198 value columns readable.
  for (int h = 2; h <= 100; ++h)
    k.push_back(K<T>("I" + std::to_string(h), "%",
                     [h](const T& t) { return t.Percentages[h] == 0 ? V{} : V::Num(t.Percentages[h]); }));
  for (int h = 2; h <= 100; ++h)
    k.push_back(K<T>("Angle" + std::to_string(h), "°",
                     [h](const T& t) { return t.Hoeken[h] == 0 ? V{} : V::Num(t.Hoeken[h]); }));
  return k;
}

// The same two columns serve all four alias sheets; only the list differs.
std::vector<TExportKolom> Alias() {
  using T = TAliasType;
  return {Tx<T>("Alias", &T::Alias), Tx<T>("Name", &T::Naam)};
}

// Gives the letters of a column by taking its cell name in row 1 and cutting off the last
// character. Column 28 is "AB1" and so "AB". Row 1 matters: a row of two digits would leave a
// digit behind.
std::string Col(int c) {
  std::string cell = GetExcelCellName(1, c);
  return cell.substr(0, cell.size() - 1);
}

// Gathers the whole sheet in one block, writes that in a single call and then sets the layout. An
// empty list still gives a sheet with its header rows.
void SchrijfBlad(const TExportBlad& blad, const std::vector<const TComponentType*>& list) {
  const int cols = static_cast<int>(blad.Kolommen.size());
  const int head = blad.Eenheden ? 2 : 1;
  // The block and the range written further down must have the same size, so both use rows and
  // cols.
  const int rows = head + static_cast<int>(list.size());
  TExcelBlock block(rows, cols);
  for (int c = 1; c <= cols; ++c) {
    // Columns count from 1 in the block and from 0 in the vector.
    const TExportKolom& k = blad.Kolommen[static_cast<std::size_t>(c - 1)];
    block.SetText(1, c, k.Naam);
    if (blad.Eenheden && !k.Eenheid.empty()) block.SetText(2, c, k.Eenheid);
  }
  for (std::size_t r = 0; r < list.size(); ++r)
    for (int c = 1; c <= cols; ++c) {
      V v = blad.Kolommen[static_cast<std::size_t>(c - 1)].Cel(*list[r]);
      // Empty values are not set, so those cells stay blank. With a unit row the first type (r =
      // 0) lands in row 3, without one in row 2.
      if (!v.IsEmpty()) block.Set(head + 1 + static_cast<int>(r), c, std::move(v));
    }
  const std::string last = Col(cols);
  SetExcelRangeValue(block, "A1", last + std::to_string(rows));
  SetExcelRangeBold("A1", last + "1");
  if (blad.Eenheden) SetExcelRangeItalic("A2", last + "2");
  // The alignment covers the header rows only: both of them, or just the first when there are no
  // units.
  const std::string alignRows = blad.Eenheden ? "2" : "1";
  if (!blad.Rechts1.empty()) SetExcelRangeAlignment(blad.Rechts1 + "1", blad.Rechts2 + alignRows, 3);
  if (!blad.Rechts3.empty()) SetExcelRangeAlignment(blad.Rechts3 + "1", blad.Rechts4 + alignRows, 3);
  // Comes after the values have been written, because Excel fits a column to the content it has at
  // that moment.
  AutoFitExcelColumns("A1", blad.LaatsteAutoFit + std::to_string(rows));
  FreezeExcelPanes(blad.Bevries);
}

// The profile sheet: as wide as the longest profile, no unit row.
void SchrijfProfielen(const std::vector<const TComponentType*>& list) {
  // Finds the largest number of values in the list. Kinds 3 and -5 give n = 5, since the sign is
  // dropped, and PatroonWaardenCount caps the result to the size of f. An empty list leaves 0, so
  // only Name and Sort remain.
  int n = 0;
  for (const TComponentType* t : list)
    n = std::max(n, std::min(std::abs(static_cast<int>(static_cast<const TPatroonType*>(t)->Soort)),
                             PatroonWaardenCount));
  const int cols = 2 + n;
  const int rows = 1 + static_cast<int>(list.size());
  TExcelBlock block(rows, cols);
  block.SetText(1, 1, "Name");
  block.SetText(1, 2, "Sort");
  // The letter f with a number is the form that ReadProfileSheet looks for when it maps these
  // columns.
  for (int k = 1; k <= n; ++k) block.SetText(1, 2 + k, "f" + std::to_string(k));
  for (std::size_t r = 0; r < list.size(); ++r) {
    const auto& p = *static_cast<const TPatroonType*>(list[r]);
    const int row = 2 + static_cast<int>(r);
    block.SetText(row, 1, p.Naam);
    block.SetNumber(row, 2, p.Soort);
    // Each row stops at its own number of values, so a shorter profile leaves the rest of its row
    // empty. On reading back, an empty cell keeps the start value 1.0.
    const int count = std::min(std::abs(static_cast<int>(p.Soort)), PatroonWaardenCount);
    for (int k = 1; k <= count; ++k) block.SetNumber(row, 2 + k, p.f[k]);
  }
  SetExcelRangeValue(block, "A1", GetExcelCellName(rows, cols));
  SetExcelRangeBold("A1", GetExcelCellName(1, cols));
  SetExcelRangeAlignment("B1", GetExcelCellName(2, cols), 3);
  AutoFitExcelColumns("A1", GetExcelCellName(rows, 1));
  // There is one header row here, so the panes are frozen at row 2 and not at row 3.
  FreezeExcelPanes("B2");
}

}  // namespace typeexport_bladen

// Returns false when no workbook could be opened. An exception during the writing is passed on to
// the caller, but only after the workbook has been discarded.
bool ExportTypeLists(const TTypeLijsten& lists, const std::string& fileName) {
  using namespace typeexport_bladen;
  // The order of this table is the order of the sheets. The column letters are fixed texts that
  // follow from the number of columns in each builder, so a column added or moved there means
  // adjusting them here: Load has 9 columns and ends at "I", Current has 56 and ends at "BD".
  // Profile has no columns or letters because SchrijfProfielen works them out.
  const std::vector<TExportBlad> bladen = {
      {"Cable", tpKabel, Kabel(), "C", "AY", "", "", "B", "B3"},
      {"Trafo", tpTrafo, Trafo(), "C", "L", "O", "V", "B", "B3"},
      {"Specialtrafo", tpSpecialTrafo, SpecialTrafo(), "D", "V", "", "", "C", "B3"},
      {"Coil", tpSmoorspoel, Coil(), "C", "K", "", "", "B", "B3"},
      {"3wt", tpDwTrafo, DwTrafo(), "B", "AA", "AE", "AP", "A", "B3"},
      {"Rail", tpRail, Rail(), "B", "F", "", "", "A", "B3"},
      {"Sg", tpSyngen, Sg(), "B", "AH", "", "", "A", "B3"},
      {"Sm", tpSynMot, Sm(), "B", "Z", "", "", "A", "B3"},
      {"Asg", tpAsyngen, Asg(), "B", "AI", "", "", "A", "B3"},
      {"Asm", tpAsynmot, Asm(), "B", "AN", "", "", "A", "B3"},
      {"Zigzag", tpNulTrafo, Zigzag(), "B", "C", "", "", "A", "B3"},
      {"Wind", tpWindturbine, Wind(), "B", "I", "", "", "A", "A3"},
      {"Switch", tpLastSchakelaar, Switch(), "C", "H", "", "", "B", "B3"},
      {"Fuse", tpSmeltveiligheid, Fuse(), "C", "AK", "", "", "B", "B3"},
      {"Breaker", tpVermogenSchakelaar, Breaker(), "C", "J", "", "", "B", "B3"},
      {"Current", tpStroom, Current(), "C", "BD", "", "", "B", "B3"},
      {"Voltage", tpSpanning, Voltage(), "C", "K", "", "", "B", "B3"},
      {"Distance", tpDistantie, Distance(), "C", "N", "", "", "B", "B3"},
      {"Vt", tpSpanningMeetTrafo, Vt(), "D", "D", "", "", "B", "B3"},
      {"Ct", tpStroomMeetTrafo, Ct(), "D", "H", "", "", "B", "B3"},
      {"Load", tpBelasting, Load(), "B", "I", "", "", "I", "B3"},
      {"PL", tpOV, PL(), "B", "E", "", "", "A", "B3"},
      {"Profile", tpPatroon, {}, "", "", "", "", "", "", false},
      {"Harmonic", tpHarmonischen, Harmonic(), "B", "GQ", "", "", "GQ", "B3"},
      {"Cable alias", tpAliasKabel, Alias(), "", "", "", "", "B", "A2", false},
      {"Trafo alias", tpAliasTrafo, Alias(), "", "", "", "", "B", "A2", false},
      {"Coil alias", tpAliasSmoorspoel, Alias(), "", "", "", "", "B", "A2", false},
      {"Rail alias", tpAliasRail, Alias(), "", "", "", "", "B", "A2", false},
  };
  // A new workbook brings one sheet of its own: 27 more make the 28.
  if (!OpenExcelWorkbook("", static_cast<int32_t>(bladen.size()) - 1)) {
    // Cleans up after a failed opening too, so that no half-started workbook stays behind.
    DiscardExcelWorkbook();
    return false;
  }
  // Everything between opening and disconnecting is guarded, as each call to Excel may fail
  // halfway.
  try {
    for (std::size_t i = 0; i < bladen.size(); ++i) {
      const TExportBlad& blad = bladen[i];
      // Sheets count from 1 and the table from 0. Naming and filling act on the active sheet, so
      // this call has to come first.
      ActivateExcelWorksheet(static_cast<int32_t>(i) + 1);
      SetExcelWorksheetNameDirect(blad.Naam);
      const auto& list = lists[static_cast<std::size_t>(blad.Pagina)];
      // The only kind whose columns depend on the data, and therefore the only one that does not
      // go through SchrijfBlad.
      if (blad.Pagina == tpPatroon)
        SchrijfProfielen(list);
      else
        SchrijfBlad(blad, list);
    }
    // Makes the first sheet the active one again before saving, instead of the last one written.
    ActivateExcelWorksheet(1);
    // An empty file name skips the saving; the rest of the export is the same.
    if (!fileName.empty()) SaveExcelWorkbookAs(fileName);
  } catch (...) {
    DiscardExcelWorkbook();
    throw;
  }
  // Reached only on success: on an error the workbook is discarded instead.
  DisconnectExcel();
  return true;
}

}  // namespace wexa
