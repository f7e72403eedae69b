// The component type records: the catalogue data of one kind of equipment, held in the
// type library and, as private copies, inside the network objects that use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/array.h"
#include "platform/blokpool.h"

namespace wexa {

// Longest texts of the name fields, in characters; longer texts are cut (Utf8Left) when
// they are stored.
inline constexpr std::size_t TypeNaamMax = 30;
inline constexpr std::size_t TypeShortNaamMax = 15;
inline constexpr std::size_t KabeltypeNaamMax = 45;
inline constexpr std::size_t KabeltypeShortNaamMax = 20;
inline constexpr std::size_t AliasTextMax = 45;

// Winding connection of a transformer side.
enum TSchakeling : uint8_t { sGeen, sD, sY, sYN, sZ, sZN };

// Kind of a special transformer.
enum TSpecialTrafoSoort : uint8_t {
  stGeen,
  stSpaarYd11,
  stSpaarY0,
  stSpaarYN0,
  stSpaarYN0asym,
  stBooster,
  stAxa,
  stRelo,
  stDwars,
  stScheefRS,
  stScheefRT,
};

// Common root of the type records, so that lists that mix kinds (what was read from one
// type file) can hold them. A new record has every field 0, empty or False. Records come
// from the record pools: every cable and load of a network carries private copies.
struct TComponentType : TPooled<TComponentType> {
  TComponentType() = default;
  TComponentType(const TComponentType&) = default;
  TComponentType& operator=(const TComponentType&) = default;
  virtual ~TComponentType() = default;
  // No fields of its own: equality is that of the derived records.
  friend bool operator==(const TComponentType&, const TComponentType&) { return true; }
};

// ---- Branch types ----

struct TKabeltype : TComponentType {
  std::string Naam;       // at most 45 characters
  std::string ShortNaam;  // at most 20 characters
  double Unom{};          // kV
  double Prijs{};         // per metre
  double R{};             // Ohm/km
  double X{};             // Ohm/km
  double C{};             // µF/km
  double TanDelta{};
  double R0{};
  double X0{};
  double C0{};
  double Inom0{};  // A
  double G1{};     // soil thermal resistivity, K·m/W, with its rated current
  double Inom1{};
  double G2{};
  double Inom2{};
  double G3{};
  double Inom3{};
  double Ik1s{};          // kA
  double TR{};            // °C at which R is given
  double TInom{};         // °C at rated current
  double TIk1s{};         // °C permitted at short circuit
  double Frequentie{};    // Hz at which X is given
  double Loopsnelheid{};  // m/µs
  // Per-conductor line values of the nine-conductor model, Ohm/km.
  double r_g{};
  double x_g{};
  double r_gg_n{};
  double x_gg_n{};
  double r_gg_t{};
  double x_gg_t{};
  double r_a{};
  double x_a{};
  double r_ga{};
  double x_ga{};
  double r_h{};
  double x_h{};
  double r_gh_n{};
  double x_gh_n{};
  double r_gh_t{};
  double x_gh_t{};
  double r_hh_n{};
  double x_hh_n{};
  double r_hh_t{};
  double x_hh_t{};
  double r_ha{};
  double x_ha{};
  double Inom_a{};  // A, earth conductor
  double Ik1s_a{};  // kA
  double Inom_h{};  // A, auxiliary conductor
  double Ik1s_h{};  // kA
  double Nul{};     // phase-conductor resistance over neutral resistance
  bool Voorkeur{};
  friend bool operator==(const TKabeltype&, const TKabeltype&) = default;
};

// Default control band and line-drop compensation of a transformer type.
struct TRegelingDefaults {
  double Umin{};
  double Umax{};
  double Rc{};
  double Xc{};
  friend bool operator==(const TRegelingDefaults&, const TRegelingDefaults&) = default;
};

struct TTrafotype : TComponentType {
  std::string Naam;
  std::string ShortNaam;
  double Snom{};   // MVA
  double Unom1{};  // kV
  double Unom2{};
  double Uk{};    // %
  double Pk{};    // kW
  double Pnul{};  // kW
  double R0{};    // Ohm
  double Z0{};    // Ohm
  double Inul{};  // A
  double Ik2s{};  // kA
  TSchakeling Schak1{};
  TSchakeling Schak2{};
  int8_t Klok{};
  int8_t Tapzijde{};
  double Tapgrootte{};  // kV
  int16_t Tapmin{};
  int16_t Tapnom{};
  int16_t Tapmax{};
  double Ki{};
  double Tau{};  // s
  bool Regelbaar{};
  TRegelingDefaults RegelingDefaults{};
  bool Voorkeur{};
  friend bool operator==(const TTrafotype&, const TTrafotype&) = default;
};

struct TSpecialTrafotype : TComponentType {
  std::string Naam;
  TSpecialTrafoSoort Soort{};
  std::string ShortNaam;
  double Snom{};
  double Unom1{};
  double Unom2{};
  double Ukmin{};
  double Uknom{};
  double Ukmax{};
  double Pkmin{};
  double Pknom{};
  double Pkmax{};
  double Pnul{};
  double Inul{};
  double R0{};
  double Z0{};
  // Zero-sequence values of the arrangements URo, URk and RUk at minimum, nominal and
  // maximum tap.
  double R0URomin{};
  double R0URonom{};
  double R0URomax{};
  double Z0URomin{};
  double Z0URonom{};
  double Z0URomax{};
  double R0URkmin{};
  double R0URknom{};
  double R0URkmax{};
  double Z0URkmin{};
  double Z0URknom{};
  double Z0URkmax{};
  double R0RUkmin{};
  double R0RUknom{};
  double R0RUkmax{};
  double Z0RUkmin{};
  double Z0RUknom{};
  double Z0RUkmax{};
  double Ik2s{};
  int8_t Tapzijde{};
  double Tapgrootte{};
  int16_t Tapmin{};
  int16_t Tapnom{};
  int16_t Tapmax{};
  bool Voorkeur{};
  friend bool operator==(const TSpecialTrafotype&, const TSpecialTrafotype&) = default;
};

struct TSmoorSpoelType : TComponentType {
  std::string Naam;
  std::string ShortNaam;
  double Unom{};
  double R{};
  double X{};
  double R0{};
  double X0{};
  double R2{};
  double X2{};
  double Inom{};
  double Ik2s{};
  bool Voorkeur{};
  friend bool operator==(const TSmoorSpoelType&, const TSmoorSpoelType&) = default;
};

struct TDwTrafoType : TComponentType {
  std::string Naam;
  double Snom1{};
  double Snom2{};
  double Snom3{};
  double Unom1{};
  double Unom2{};
  double Unom3{};
  double Uk12{};
  double Uk13{};
  double Uk23{};
  double Pk12{};
  double Pk13{};
  double Pk23{};
  double Sbij12{};  // MVA at which the pair's Uk and Pk hold
  double Sbij13{};
  double Sbij23{};
  double Pnul{};
  double R012{};
  double Z012{};
  double R013{};
  double Z013{};
  double R023{};
  double Z023{};
  double Inul{};
  double Ik2s1{};
  double Ik2s2{};
  double Ik2s3{};
  TSchakeling schak1{};
  TSchakeling schak2{};
  TSchakeling schak3{};
  int8_t Klok12{};
  int8_t Klok13{};
  int8_t tapzijde_u{};
  double tapgrootte_u{};
  int16_t tapmin_u{};
  int16_t tapnom_u{};
  int16_t tapmax_u{};
  int8_t tapzijde_i{};
  double tapgrootte_i{};
  int16_t tapmin_i{};
  int16_t tapnom_i{};
  int16_t tapmax_i{};
  bool Voorkeur{};
  friend bool operator==(const TDwTrafoType&, const TDwTrafoType&) = default;
};

// ---- Machine and element types ----

struct TSyngenType : TComponentType {
  std::string Naam;
  double Unom{};
  double Snom{};
  double Cosnom{};
  double Qmin{};  // Mvar
  double Qmax{};
  double _Qmin{};  // working values of the limits; a type copy leaves them alone
  double _Qmax{};
  double Rg{};      // pu
  double Xd2sat{};  // pu
  int32_t Bekrachtiging{};
  int32_t Rotor{};
  double IkP{};
  double Ufmax{};
  double Xdsat{};
  double Xl{};
  double Xd{};
  double Xq{};
  double X0{};
  double Xds{};
  double Xqs{};
  double Xdss{};
  double Xqss{};
  bool OpenCircTijdConst{};
  double Tds{};
  double Tqs{};
  double Tdss{};
  double Tqss{};
  bool bJinertia{};
  double H{};
  double Jinertia{};
  double KD{};
  double nnom{};
  double Tdc{};
  bool TdcOnbekend{};
  double Ikd{};
  bool Voorkeur{};
  friend bool operator==(const TSyngenType&, const TSyngenType&) = default;
};

struct TSynMotType : TComponentType {
  std::string Naam;
  double Unom{};
  double Snom{};
  double Cosnom{};
  double Rg{};
  double Xd2sat{};
  double IaInom{};
  double R_Xa{};
  int32_t Rotor{};
  double Xl{};
  double Xd{};
  double Xq{};
  double X0{};
  double Xds{};
  double Xqs{};
  double Xqss{};
  bool OpenCircTijdConst{};
  double Tds{};
  double Tqs{};
  double Tdss{};
  double Tqss{};
  double H{};
  double KD{};
  double IkP{};
  double Tdc{};
  bool TdcOnbekend{};
  bool Voorkeur{};
  friend bool operator==(const TSynMotType&, const TSynMotType&) = default;
};

// Torque characteristic of an asynchronous machine type, 20 points.
using TAsynKarakteristiek = Array<double, 1, 20>;

struct TASyngenType : TComponentType {
  std::string Naam;
  double Unom{};
  double Pnom{};  // MW
  double IaInom{};
  int8_t Polen{};
  double Toerental{};
  double KippKoppel{};  // %
  double Cosnom{};
  double R_X{};
  double p2{};
  double cos2{};
  double p3{};
  double cos3{};
  double p4{};
  double cos4{};
  double p5{};
  double cos5{};
  double AanloopKoppel{};
  double KipToerental{};
  double J{};
  double Rendement{};
  double k2{};
  double k1{};
  double k0{};
  bool DubbeleKooi{};
  bool EigenParam{};
  bool TmechCharEnable{};
  bool TelCharEnable{};
  TAsynKarakteristiek TmechChar{};
  TAsynKarakteristiek TelChar{};
  double Rs{};
  double Xsl{};
  double Xm{};
  double Rr{};
  double Xrl{};
  double Rr2{};
  double Xr2l{};
  bool Voorkeur{};
  friend bool operator==(const TASyngenType&, const TASyngenType&) = default;
};

struct TASynMotType : TComponentType {
  std::string Naam;
  double Unom{};
  double Pmnom{};  // MW, mechanical
  double IaInom{};
  int8_t Polen{};
  double Toerental{};
  double KippKoppel{};
  double Cosnom{};
  double Rendement{};
  double R_X{};
  double p2{};
  double cos2{};
  double n2{};
  double p3{};
  double cos3{};
  double n3{};
  double p4{};
  double cos4{};
  double n4{};
  double p5{};
  double cos5{};
  double n5{};
  bool Eenfasig{};
  double AanloopKoppel{};
  double KipToerental{};
  double J{};
  double k2{};
  double k1{};
  double k0{};
  bool DubbeleKooi{};
  bool EigenParam{};
  bool MotorStart{};
  bool TmechCharEnable{};
  bool TelCharEnable{};
  TAsynKarakteristiek TmechChar{};
  TAsynKarakteristiek TelChar{};
  double Rs{};
  double Xsl{};
  double Xm{};
  double Rr{};
  double Xrl{};
  double Rr2{};
  double Xr2l{};
  bool Voorkeur{};
  friend bool operator==(const TASynMotType&, const TASynMotType&) = default;
};

struct TNulTrafoType : TComponentType {
  std::string Naam;
  double R0{};
  double X0{};
  bool Voorkeur{};
  friend bool operator==(const TNulTrafoType&, const TNulTrafoType&) = default;
};

struct TWindturbineType : TComponentType {
  std::string Naam;
  double Snom{};
  double Unom{};
  double IkInom{};
  double R_X{};
  double WindCutIn{};  // m/s
  double WindNom{};
  double WindCuttingOut{};
  double WindCuttedOut{};
  bool Voorkeur{};
  friend bool operator==(const TWindturbineType&, const TWindturbineType&) = default;
};

// Load type of cable loads and house connections: two load components, 1 and 2.
struct TBelastingType : TComponentType {
  std::string Naam;
  Array<double, 1, 2> Cosinus{};
  Array<double, 1, 2> JaarVerbruik{};  // kWh
  Array<double, 1, 2> Alfa{};          // coefficient times 1000, as the library gives it
  Array<double, 1, 2> Beta{};
  bool Voorkeur{};
  friend bool operator==(const TBelastingType&, const TBelastingType&) = default;
};

struct TOVType : TComponentType {
  std::string Naam;
  double Unom{};
  double Inom{};
  double Iontsteek{};
  double Cosnom{};
  bool Voorkeur{};
  friend bool operator==(const TOVType&, const TOVType&) = default;
};

inline constexpr int PatroonWaardenCount = 3456;

struct TPatroonType : TComponentType {
  std::string Naam;
  int16_t Soort{};  // the built-in default pattern has 250
  Array<double, 1, PatroonWaardenCount> f{};
  bool Voorkeur{};
  friend bool operator==(const TPatroonType&, const TPatroonType&) = default;
};

// Per harmonic order 2..100.
using THarmonischenArray = Array<double, 2, 100>;

struct THarmonischenType : TComponentType {
  std::string Naam;
  THarmonischenArray Percentages{};  // % of the fundamental
  THarmonischenArray Hoeken{};
  bool Voorkeur{};
  friend bool operator==(const THarmonischenType&, const THarmonischenType&) = default;
};

// Harmonic limits per voltage level 1 LS, 2 MS, 3 HS; no preference flag.
struct THarmonischenNormType : TComponentType {
  std::string Naam;
  Array<double, 1, 3> THDmax{};
  Array<Array<double, 2, 50>, 1, 3> Umax{};
  friend bool operator==(const THarmonischenNormType&, const THarmonischenNormType&) = default;
};

struct TRendementType : TComponentType {
  std::string Naam;
  Array<double, 1, 5> Input{};
  Array<double, 1, 5> Output{};
  bool Voorkeur{};
  friend bool operator==(const TRendementType&, const TRendementType&) = default;
};

struct TLijnGeleiderType : TComponentType {
  std::string Naam;
  double Unom{};
  double Inom{};
  double R{};
  double Lint{};
  double d_ext{};
  double d_int{};
  bool Voorkeur{};
  friend bool operator==(const TLijnGeleiderType&, const TLijnGeleiderType&) = default;
};

// ---- Switchgear, protection and measuring types ----

struct TLastSchakelaarType : TComponentType {
  std::string Naam;
  std::string ShortNaam;
  double Unom{};
  double Inom{};
  double Ikmaak{};
  double Ikdynamisch{};
  double Ikthermisch{};
  double Tthermisch{};
  bool Voorkeur{};
  friend bool operator==(const TLastSchakelaarType&, const TLastSchakelaarType&) = default;
};

// A time-current curve of 16 points; a point with current or time 0 is no point.
using TCurvePunten = Array<double, 1, 16>;

struct TSmeltveiligheidType : TComponentType {
  std::string Naam;
  std::string ShortNaam;
  double Unom{};
  double Inom{};
  TCurvePunten I{};  // A
  TCurvePunten t{};  // s
  bool Driefasig{};
  bool Voorkeur{};
  friend bool operator==(const TSmeltveiligheidType&, const TSmeltveiligheidType&) = default;
};

struct TVermogenSchakelaarType : TComponentType {
  std::string Naam;
  std::string ShortNaam;
  double Unom{};
  double Inom{};
  double Schakeltijd{};
  double Ikmaak{};
  double Ikbreek{};
  double Ikdynamisch{};
  double Ikthermisch{};
  double Tthermisch{};
  bool Voorkeur{};
  friend bool operator==(const TVermogenSchakelaarType&, const TVermogenSchakelaarType&) = default;
};

// Overcurrent, earth-fault and unbalance relay setting.
struct TStroomType : TComponentType {
  std::string Naam;
  std::string ShortNaam;
  double Inom{};
  double Toutput{};
  int8_t InstellingSoort{};  // chooses the characteristic; negative: no own settings
  TCurvePunten I{};
  TCurvePunten t{};
  double Igroot{};
  double Tgroot{};
  double Igroter{};
  double Tgroter{};
  double Igrootst{};
  double Tgrootst{};
  double m{};
  double Alfa{};
  double Beta{};
  double c{};
  double d{};
  double e{};
  double Id{};
  double Ilt{};
  double Ist{};
  bool Uproportioneel{};
  double Afval{};
  double Treset{};
  int8_t Resetmethode{};
  bool Voorkeur{};
  friend bool operator==(const TStroomType&, const TStroomType&) = default;
};

struct TSpanningType : TComponentType {
  std::string Naam;
  std::string ShortNaam;
  double Unom{};  // negative: no own settings
  double Uklein{};
  double Tklein{};
  double Ukleiner{};
  double Tkleiner{};
  double Ugroot{};
  double Tgroot{};
  double Ugroter{};
  double Tgroter{};
  bool Voorkeur{};
  friend bool operator==(const TSpanningType&, const TSpanningType&) = default;
};

struct TDistantiePunt {
  double R{};
  double X{};
  double Z{};
  friend bool operator==(const TDistantiePunt&, const TDistantiePunt&) = default;
};

struct TDistantieZone {
  bool Aanwezig{};
  char Karakteristiek{};  // the shape of the zone
  std::vector<TDistantiePunt> Instelling;
  bool Aarde{};
  char AardeKarakteristiek{};
  std::vector<TDistantiePunt> AardeInstelling;
  friend bool operator==(const TDistantieZone&, const TDistantieZone&) = default;
};

struct TDistantieType : TComponentType {
  std::string Naam;
  std::string ShortNaam;
  double Iegroot{};  // A
  double Igroot{};   // A
  double Uklein{};   // kV
  double Zklein{};   // Ohm
  double Kn{};
  double Knhoek{};
  // 1 backward, 2 non-directional, 3 t1, 4 t2, 5 t3, 6 directional; s.
  Array<double, 1, 6> t{};
  // 1 backward zone, 3..5 zones 1..3.
  Array<TDistantieZone, 1, 5> Zone{};
  bool Voorkeur{};
  friend bool operator==(const TDistantieType&, const TDistantieType&) = default;
};

struct TSpanningMeetTrafoType : TComponentType {
  std::string Naam;
  std::string Klasse;
  std::string Overzetverhouding;
  double Vermogen{};  // VA
  bool Voorkeur{};
  friend bool operator==(const TSpanningMeetTrafoType&, const TSpanningMeetTrafoType&) = default;
};

struct TStroomMeetTrafoType : TComponentType {
  std::string Naam;
  std::string Klasse;
  std::string Overzetverhouding;
  double Vermogen{};
  double Inom{};
  double Ikdynamisch{};
  double Ikthermisch{};
  double Tthermisch{};
  bool Voorkeur{};
  friend bool operator==(const TStroomMeetTrafoType&, const TStroomMeetTrafoType&) = default;
};

// ---- Aliases and rail types ----

// An alternative name under which a type may be asked for.
struct TAliasType : TComponentType {
  std::string Alias;  // at most 45 characters
  std::string Naam;   // at most 45 characters
  friend bool operator==(const TAliasType&, const TAliasType&) = default;
};

// A rail (busbar) type is known by its name only (at most 30 characters).
struct TRailType : TComponentType {
  std::string Naam;
  friend bool operator==(const TRailType&, const TRailType&) = default;
};

}  // namespace wexa
