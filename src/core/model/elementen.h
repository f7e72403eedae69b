// Elements attached to one node (sources, machines, loads, shunts, earthing
// transformers, wind turbines, house connections, batteries, PV) and their presentation.
// Elements belong to their node's ElementLijst and are in no network list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"
#include "core/model/takken.h"
#include "platform/stringlist.h"

namespace wexa {

struct TLFElementResult;
struct TLFTrafoBelResult;
struct TBetrouwbaarheidResult;
struct TLSElementResult;
struct TLF9ElementResult;
struct TKortsluitElementResult;
struct TH9ElementResult;
struct TFlikkerElementResult;
struct TNettoetsElementResult;
struct TMonitorElementResult;
struct TMacroResult;
struct TWexaKnoopResult;
struct TKortsluitFaultsResult;
struct TKortsluitTakResult;
struct TSpanningsVastheidKnoopResult;

// Base of the fifteen element kinds. The element kind is a tag set by the concrete
// class's constructor and read through GetElementKindCode; it is no data field.
struct TElement : TKardonObject {
  TElement(const TElement&) = default;
  TElement& operator=(const TElement&) = default;
  ~TElement() override = default;

  int16_t SubNr{};  // unique among all elements of the node
  std::string Naam;  // at most 25 characters
  TStringList Bijzonderheden;  // owned
  std::string Notitie;
  bool Closed{};
  bool _Closed{};
  std::string Veld;
  double Faalfrequentie{};
  double Reparatieduur{};
  double Onderhoudsfrequentie{};
  double Onderhoudsduur{};
  double Onderhoudsafbreekduur{};
  TPatroon* Patroon{};  // reference (the built-in default pattern when new)
  TProfiel* Profiel{};  // reference, or none
  bool s_L1{};
  bool s_L2{};
  bool s_L3{};
  bool s_N{};
  TGeleiderArray<int16_t> _Fasen{};
  TGeleiderArray<bool> WexaEiland{};
  TGeleiderArray<bool> WexaTrace{};
  TKnooppunt* Knooppunt{};  // reference: the node the element belongs to
  TStringList EditFirstStrings;    // owned
  TStringList EditSymStrings;      // owned
  TStringList ResultFirstStrings;  // owned
  TStringList ResultSymStrings;    // owned
  int32_t Index{};
  // Results, owned, nil when absent.
  TLFElementResult* LFResult{};
  TBetrouwbaarheidResult* BetrouwbaarheidResult{};
  TLSElementResult* LSResult{};
  TLF9ElementResult* LF9Result{};
  TKortsluitElementResult* KortsluitResult{};
  TH9ElementResult* H9Result{};
  TFlikkerElementResult* FlikkerResult{};
  TNettoetsElementResult* NettoetsResult{};
  TMonitorElementResult* MonitorResult{};
  TMacroResult* MacroResult{};
  TLF9ElementResult* QuickLF9Result{};
  // Remembered results, owned.
  TLFElementResult* SaveLFResult{};
  TBetrouwbaarheidResult* SaveBetrouwbaarheidResult{};
  TLSElementResult* SaveLSResult{};
  TLF9ElementResult* SaveLF9Result{};
  TH9ElementResult* SaveH9Result{};

 protected:
  explicit TElement(uint8_t elementKind) noexcept : TKardonObject(okElement), elementKindTag_(elementKind) {}

 private:
  uint8_t elementKindTag_;
  friend uint8_t GetElementKindCode(const TElement* element) noexcept;
};

struct TElementPresentatie : TKardonObjectPresentatie {
  TKnooppuntPresentatie* KnooppuntPresentatie{};  // reference
  int32_t X{};
  int32_t Y{};
  int32_t FirstStringsX{};
  int32_t FirstStringsY{};
  int32_t SymStringsX{};
  int32_t SymStringsY{};
  int32_t NotitieX{};
  int32_t NotitieY{};
  bool VlagOmgekeerd{};
  TRect SleepRect{};
  bool Boven{};
};

enum TSynGenRegeling : uint8_t { sgrCos, sgrU, sgrQ };
enum TWindturbineOpgave : uint8_t { wtoV, wtoP };
enum TAansluitingSoort : uint8_t { asCombi, asGebouw, asOV, asLP };
enum THemsRegime : uint8_t {
  hrEigenStroomEerst,
  hrEerstTerugleveren,
  hrLaterTerugleveren,
  hrDesMorgensLeeg,
  hrDesNachtsOpladen,
  hrVelmarWinter,
  hrVelmarZomer,
};

// Inverter control: five curve points, read in order.
struct TPCurve {
  Array<double, 0, 4> Input{};   // voltage, pu
  Array<double, 0, 4> Output{};  // active power, pu
};
struct TQCurve {
  Array<double, 0, 4> Input{};      // voltage or active power, pu
  Array<double, 0, 4> Output_pu{};  // reactive power, pu
};
struct TPregeling {
  int8_t Taktiek{};  // 0 none, 1 P(U)
  TPCurve Curve{};
};
struct TQregeling {
  int8_t Taktiek{};  // 0 fixed power factor Cosref, 1 Q(U), 2 Q(P)
  double Cosref{};
  bool GeenPgeenQ{};
  TQCurve Curve{};
};
struct TInverterRegeling {
  TPregeling Pregeling{};
  TQregeling Qregeling{};
};

// One group of solar panels.
struct TPaneel {
  double Pnom{};
  double Orientatie{};  // azimuth, degrees
  double Helling{};     // tilt, degrees
};

// One point of a generator's P-Q limit curve: at active power P the reactive power
// stays within Qmin..Qmax.
struct TPQGrensPunt {
  double P{};
  double Qmin{};
  double Qmax{};
  friend bool operator==(const TPQGrensPunt&, const TPQGrensPunt&) = default;
};

// Source, grid infeed (element kind 1).
struct TNetvoeding : TElement {
  TNetvoeding() noexcept : TElement(ekNetvoeding) {}
  double Umin{};
  double Umax{};
  double Uref{};    // kV
  double Sk2nom{};  // MVA
};

// Synchronous generator (element kind 2).
struct TSyngen : TElement {
  TSyngen() noexcept : TElement(ekSyngen) {}
  TSynGenRegeling Regeling{};
  TSynGenRegeling _Regeling{};
  double Pref{};
  double _Pref{};
  double fPStatiek{};
  bool IsochroneRegeling{};
  bool _IsochroneRegeling{};
  double Cosref{};
  double Qref{};
  double Uref{};
  double UQstatiek{};
  TKnooppunt* RegelKnooppunt{};  // reference, or none (own node)
  int8_t QgrensTaktiek{};
  std::vector<TPQGrensPunt> PQgrens;
  bool NeemtQ{};
  int32_t N{};  // 0 not earthed, 1 earthed, 2 earthed at AardingsKnooppunt
  double Re{};
  double Xe{};
  TKnooppunt* AardingsKnooppunt{};  // reference
  double Pnom_{};
  TSyngenType* SyngenType{};  // owned
};

// Synchronous motor (element kind 3).
struct TSynMot : TElement {
  TSynMot() noexcept : TElement(ekSynMot) {}
  double Pref{};
  double _Pref{};
  double Cosref{};
  bool LevertQ{};
  bool NietTerug{};
  int32_t N{};
  double Re{};
  double Xe{};
  TKnooppunt* AardingsKnooppunt{};  // reference
  TSynMotType* SynMotType{};  // owned
};

// Asynchronous generator (element kind 4).
struct TASynGen : TElement {
  TASynGen() noexcept : TElement(ekASynGen) {}
  double Pref{};
  double _Pref{};
  TASyngenType* AsynGenType{};  // owned
};

struct TAutoTrafo {
  double Unom1{};
  double Unom2{};
  double Uk{};
  double Pk{};
};

// Asynchronous motor (element kind 5).
struct TASynMot : TElement {
  TASynMot() noexcept : TElement(ekASynMot) {}
  int8_t Fase{};
  double InschakelFrequentie{};
  double Pmech{};
  double _Pmech{};
  int32_t Aansluitwijze{};
  double CosOmvormer{};
  double IaInom{};
  double ta{};
  bool NietTerug{};
  TAutoTrafo AutoTrafo{};
  TASynMotType* AsynMotType{};             // owned
  THarmonischenType* HarmonischenType{};   // owned
};

// Group of asynchronous motors (element kind 6).
struct TASynMotGroep : TElement {
  TASynMotGroep() noexcept : TElement(ekASynMotGroep) {}
  int32_t Aantal{};
  int32_t AantalIn{};
  int32_t _AantalIn{};
  double Bref{};  // loading, %
  double _Bref{};
  TASynMotType* AsynMotType{};  // owned
};

// Load (element kind 7).
struct TBelasting : TElement {
  TBelasting() noexcept : TElement(ekBelasting) {}
  double P{};
  double _P{};
  double Q{};
  double _Q{};
  TGedrag* Gedrag{};  // reference
  TGroei* Groei{};    // reference
  int32_t Grootverbruikers{};
  int32_t Royaalverbruikers{};
  int32_t Kleinverbruikers{};
  double PIR_Zonnepanelen{};
  double PIR_HRe{};
  double PIR_Wind{};
  double PIR_Water{};
  double PIR_WKK{};
  int32_t N{};
  double Re{};
  double Xe{};
  TKnooppunt* AardingsKnooppunt{};  // reference
  THarmonischenType* VariabelHarmonischenType{};  // owned
  THarmonischenType* VastHarmonischenType{};      // owned
  TBelastingGedragSoort GedragSoort{};
  double Pa{};
  double Qa{};
  double Pb{};
  double Qb{};
  double Pc{};
  double Qc{};
  double Pab{};
  double Qab{};
  double Pac{};
  double Qac{};
  double Pbc{};
  double Qbc{};
  bool PiektOmgekeerd{};
  double InschakelFrequentie{};
};

struct TTrafoBelBelasting {
  double P{};
  double _P{};
  double Q{};
  double _Q{};
};
struct TTrafoBelOpwekking {
  double P{};
  double _P{};
  double Q{};
  double _Q{};
  TPatroon* Patroon{};  // reference
  TProfiel* Profiel{};  // reference
};
struct TTrafoBelPV {
  double Pnom{};
};

// Transformer load: a load behind its own transformer (element kind 8).
struct TTrafoBel : TElement {
  TTrafoBel() noexcept : TElement(ekTrafoBel) {}
  TTrafoBelBelasting Belasting{};
  TTrafoBelOpwekking Opwekking{};
  TTrafoBelPV PV{};
  TGedrag* Gedrag{};  // reference
  TGroei* Groei{};    // reference
  int32_t Grootverbruikers{};
  int32_t Royaalverbruikers{};
  int32_t Kleinverbruikers{};
  double PIR_Zonnepanelen{};
  double PIR_HRe{};
  double PIR_Wind{};
  double PIR_Water{};
  double PIR_WKK{};
  THarmonischenType* VariabelHarmonischenType{};  // owned
  THarmonischenType* VastHarmonischenType{};      // owned
  TTrafotype* TrafoType{};                         // owned
  int32_t Trapstand{};
  int32_t _Trapstand{};
  // bLF beside the element's own result: the low-voltage side's voltage and the losses of
  // the transformer over the calculation moments (owned; the saved one of remembered results).
  TLFTrafoBelResult* LFTrafoBelResult{};
  TLFTrafoBelResult* SaveLFTrafoBelResult{};
};

struct TPassiefFilter {
  double Frequentie{};
  double Kwaliteit{};
};
struct TActiefFilter {
  TMeetveld* Meetveld{};  // reference: where the active filter measures
  double Inom{};
  Array<double, 2, 100> Percentages{};  // compensation per harmonic order, %
};

// Shunt capacitor (element kind 9).
struct TCondensator : TElement {
  TCondensator() noexcept : TElement(ekCondensator) {}
  double Unom{};
  double Q{};
  double _Q{};
  int32_t N{};
  double Re{};
  double Xe{};
  TKnooppunt* AardingsKnooppunt{};  // reference
  bool Regeling{};
  double Uin{};
  double Uuit{};
  TPassiefFilter PassiefFilter{};
  TActiefFilter ActiefFilter{};
};

// Shunt coil (element kind 10).
struct TSpoel : TElement {
  TSpoel() noexcept : TElement(ekSpoel) {}
  double Unom{};
  double Q{};
  double _Q{};
  int32_t N{};
  double Re{};
  double Xe{};
  TKnooppunt* AardingsKnooppunt{};  // reference
  bool Regeling{};
  double Uin{};
  double Uuit{};
};

// Earthing transformer (element kind 11).
struct TNultrafo : TElement {
  TNultrafo() noexcept : TElement(ekNultrafo) {}
  int32_t N{};
  double Re{};
  double Xe{};
  TKnooppunt* AardingsKnooppunt{};  // reference
  TNulTrafoType* NulTrafoType{};    // owned
};

// Wind turbine (element kind 12).
struct TWindturbine : TElement {
  TWindturbine() noexcept : TElement(ekWindturbine) {}
  TWindturbineOpgave Opgave{};
  double Windsnelheid{};
  double _Windsnelheid{};
  double Pref{};
  double _Pref{};
  double Ashoogte{};
  TWindturbineType* WindturbineType{};  // owned
  TInverterRegeling Inverter{};
};

// The sub-records of a house connection. Type fields are owned copies, Groei, Patroon and
// Profiel references.
struct TAansluitingBelasting {
  bool Aanwezig{};
  TGroei* Groei{};  // reference
  TBelastingGedragSoort GedragSoort{};
  double P1{};
  double Q1{};
  double Pa{};
  double Qa{};
  double Pb{};
  double Qb{};
  double Pc{};
  double Qc{};
  double Pab{};
  double Qab{};
  double Pac{};
  double Qac{};
  double Pbc{};
  double Qbc{};
  bool PiektOmgekeerd{};
  double InschakelFrequentie{};
};
struct TAansluitingSA {
  bool Aanwezig{};
  int16_t Aantal{};
  TBelastingType* Belastingtype{};  // owned
  TGroei* Groei{};                  // reference
  Array<TPatroon*, 1, 2> Patroon{}; // references
  Array<TProfiel*, 1, 2> Profiel{}; // references
  Array<int16_t, 1, 3> AantalPerFase{};  // working per-phase counts, not stored
};
struct TAansluitingKoken {
  bool Aanwezig{};
  double P{};
};
struct TAansluitingOV {
  bool Aanwezig{};
  int16_t Aantal{};
  int8_t Fasen{};
  TOVType* OVtype{};  // owned
};
struct TAansluitingWarmtepomp {
  bool Aanwezig{};
  double Aantal{};
  TWarmtepompsoort Soort{};
  TWoningtype Woningtype{};
  double Woonoppervlakte{};
  double Cosnom{};
  TPatroon* Patroon{};  // reference
  TProfiel* Profiel{};  // reference
};
struct TAansluitingLaadpunt {
  bool Aanwezig{};
  double P{};
  int32_t V{};
  TPatroon* Patroon{};  // reference
  TProfiel* Profiel{};  // reference
};
struct TAansluitingLaadpuntPotentieel {
  bool Aanwezig{};
  double P{};
  TPatroon* Patroon{};  // reference
  TProfiel* Profiel{};  // reference
};
struct TAansluitingOpwekking {
  bool Aanwezig{};
  TBelastingGedragSoort GedragSoort{};
  double P1{};
  double Q1{};
  double Pa{};
  double Qa{};
  double Pb{};
  double Qb{};
  double Pc{};
  double Qc{};
  double Pab{};
  double Qab{};
  double Pac{};
  double Qac{};
  double Pbc{};
  double Qbc{};
  TPatroon* Patroon{};  // reference
  TProfiel* Profiel{};  // reference
  bool PiektOmgekeerd{};
  double InschakelFrequentie{};
};
struct TAansluitingKabel {
  double Doorsnede{};  // mm²
  double Lengte{};
};
struct TAansluitingPVInverter {
  double Pnom{};
  TRendementType* RendementType{};  // owned
  int8_t Fasen{};
  double Uuit{};  // switch-off voltage, phase voltage
  TPregeling Pregeling{};
  TQregeling Qregeling{};
};
struct TAansluitingPV {
  bool Aanwezig{};
  double Schaling{};
  TPatroon* Patroon{};  // reference
  TProfiel* Profiel{};  // reference
  Array<TPaneel, 1, 3> Paneel{};
  TAansluitingPVInverter Inverter{};
  TAansluitingKabel Kabel{};
};
struct TAansluitingPVpotentieel {
  bool Aanwezig{};
  TPaneel Paneel{};
  double Uuit{};
};
struct TAansluitingWindInverter {
  double Pnom{};
  TRendementType* RendementType{};  // owned
  int8_t Fasen{};
  double Uuit{};
  TQregeling Qregeling{};
};
struct TAansluitingWindmolen {
  bool Aanwezig{};
  double Windsnelheid{};
  TPatroon* Patroon{};  // reference
  TProfiel* Profiel{};  // reference
  double Snom{};
  int8_t Soort{};  // 0 five blades 1.8 m, 1 three 1.8 m, 2 five 1.2 m, 3 three 1.2 m
  TAansluitingWindInverter Inverter{};
  TAansluitingKabel Kabel{};
};
struct TAansluitingAccuInverter {
  double Pnom{};
  TRendementType* OplaadRendementType{};   // owned
  TRendementType* OntlaadRendementType{};  // owned
  double Cosref{};
};
struct TAansluitingAccu {
  bool Aanwezig{};
  double Capaciteit{};
  double Crate{};
  int8_t Soort{};  // 0 no loss, 1 basic, 2 advanced model
  double SoC{};
  double Pref{};
  TPatroon* Patroon{};  // reference
  TProfiel* Profiel{};  // reference
  TAansluitingAccuInverter Inverter{};
};
struct TAansluitingHEMS {
  bool Aanwezig{};
  THemsRegime Regime{};
  Array<double, 0, 2> Parameter{};
};

// House connection (element kind 13).
struct TAansluiting : TElement {
  TAansluiting() noexcept : TElement(ekAansluiting) {}
  std::string Adres;
  std::string Postcode;
  std::string Woonplaats;
  Array<int8_t, 1, 3> k{};  // node conductor of each phase; outside 1..9 not connected
  bool s_PE{};
  bool s_Nh_PEh{};
  bool s_PEh_PEh{};
  bool s_PEh_a{};
  bool s_Hh{};
  double Ra{};
  std::string Aardingsconfiguratie;
  double Lengte{};
  TKabeltype* Kabeltype{};                     // owned
  TSmeltveiligheidType* Smeltveiligheidtype{}; // owned
  TStroomType* Stroomtype{};                   // owned
  int8_t Fasen{};  // 0 single-phase on any phase, 1 L1, 2 L2, 3 L3, 4 three-phase
  std::string Aansluitwaarde;
  double Iaardlek{};
  TAansluitingSoort Soort{};
  bool Risico{};
  TAansluitingBelasting Belasting{};
  TAansluitingSA SA{};
  TAansluitingKoken Koken{};
  TAansluitingOV OV{};
  TAansluitingWarmtepomp Warmtepomp{};
  TAansluitingLaadpunt Laadpunt{};
  TAansluitingLaadpuntPotentieel LaadpuntPotentieel{};
  TAansluitingOpwekking Opwekking{};
  TAansluitingPV PV{};
  TAansluitingPVpotentieel PVpotentieel{};
  TAansluitingWindmolen Windmolen{};
  TAansluitingAccu Accu{};
  TAansluitingHEMS HEMS{};
  double GX{};
  double GY{};
  TGeoSerie GeoSerie;  // owned, with its points
  double IX{};
  double IY{};
  // The connection's own results, owned, nil when absent.
  TWexaKnoopResult* WexaVoorResult{};
  TWexaKnoopResult* WexaAchterResult{};
  TKortsluitFaultsResult* KortsluitFaultsResult{};
  TKortsluitTakResult* KortsluitTakResult{};
  TSpanningsVastheidKnoopResult* SpanningsVastheidResult{};
};

struct TAccuInverter {
  double Pnom{};
  double IkInom{};
  TRendementType* OplaadRendementType{};   // owned
  TRendementType* OntlaadRendementType{};  // owned
};

// Battery (element kind 14).
struct TAccu : TElement {
  TAccu() noexcept : TElement(ekAccu) {}
  bool Eenfasig{};
  int8_t Fase{};
  double Capaciteit{};
  double Crate{};
  double SoC{};  // %
  double _SoC{};
  int8_t Soort{};
  TAccuInverter Inverter{};
  double Pref{};
  double _Pref{};
  double Qref{};
  double _Qref{};
  TPatroon* Q_Patroon{};  // reference
  THarmonischenType* HarmonischenType{};  // owned
};

struct TPVPregeling {
  int8_t Taktiek{};
  TPCurve Curve{};
  TMeetveld* Meetveld{};  // reference
};
struct TPVInverter {
  double Pnom{};
  double IkInom{};
  TRendementType* RendementType{};  // owned
  double Uuit{};
  TPVPregeling Pregeling{};
  TQregeling Qregeling{};
};

// Solar PV installation (element kind 15).
struct TPV : TElement {
  TPV() noexcept : TElement(ekPV) {}
  bool Eenfasig{};
  int8_t Fase{};
  double Schaling{};
  double _Schaling{};
  double Breedtegraad{};
  double Lengtegraad{};
  Array<TPaneel, 1, 3> Paneel{};
  TPVInverter Inverter{};
  THarmonischenType* HarmonischenType{};  // owned
};

}  // namespace wexa
