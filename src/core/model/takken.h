// Branches between two nodes: the branch base, the six branch kinds, their per-sheet
// presentation, the parts and joints of connections and cables, the loads spread along
// a cable, corner and geographic points, and the main-cable record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"
#include "platform/blokpool.h"
#include "platform/stringlist.h"

namespace wexa {

struct TLFTakResult;
struct TBetrouwbaarheidResult;
struct TLSTakResult;
struct TWexaTakResult;
struct TKortsluitTakResult;
struct TKortsluitFaultsResult;
struct TLF9TakResult;
struct TH9TakResult;
struct TNettoetsTakResult;
struct TMonitorTakResult;
struct TMacroResult;

// A bend or corner point on a sheet.
struct THoekPunt {
  int32_t X{};
  int32_t Y{};
  bool Slepen{};
  TRect SleepRect{};
};

// A geographic point. Only X and Y are stored in files; the rest is map-mode work.
struct TGeoPunt {
  double X{};
  double Y{};
  double IX{};
  double IY{};
  bool bSeperator{};
};

// A geographic series: its points are owned by whoever owns the series.
using TGeoSerie = std::vector<TGeoPunt*>;

// Base of the six branch kinds. The branch kind is a tag set by the concrete class's
// constructor and read through GetBranchKindCode; it is no data field.
struct TTak : TKardonObject {
  TTak(const TTak&) = default;
  TTak& operator=(const TTak&) = default;
  ~TTak() override = default;

  int32_t Nr{};  // unique per branch kind
  std::string Naam;  // at most 25 characters
  TStringList Bijzonderheden;  // owned
  std::string Notitie;
  TKnooppunt* FirstKnoop{};  // reference
  TKnooppunt* SecKnoop{};    // reference
  bool FirstClosed{};
  bool _FirstClosed{};
  bool SecClosed{};
  bool _SecClosed{};
  std::string FirstVeld;
  std::string SecVeld;
  bool Grens{};
  std::string FirstVoeding;
  std::string SecVoeding;
  double Faalfrequentie{};  // per year (cables: per km per year)
  double Reparatieduur{};
  double Onderhoudsfrequentie{};
  double Onderhoudsduur{};
  double Onderhoudsafbreekduur{};
  std::vector<TGeoSerie> GeoSeriesLijst;  // owned, with every point
  bool First_s_L1{};
  bool First_s_L2{};
  bool First_s_L3{};
  bool First_s_N{};
  bool First_s_PE{};
  bool Sec_s_L1{};
  bool Sec_s_L2{};
  bool Sec_s_L3{};
  bool Sec_s_N{};
  bool Sec_s_PE{};
  TGeleiderArray<int16_t> _Fasen{};
  TGeleiderArray<bool> WexaEiland{};
  TGeleiderArray<bool> WexaTrace{};
  TStringList EditFirstStrings;    // owned
  TStringList EditSecStrings;      // owned
  TStringList EditMidStrings;      // owned
  TStringList ResultFirstStrings;  // owned
  TStringList ResultSecStrings;    // owned
  TStringList ResultMidStrings;    // owned
  TStringList StoringStrings;      // owned
  int32_t Volgnummer{};
  int32_t Index{};
  bool MaasBool{};
  int16_t MaasgroepInt{};
  // Results, owned, nil when absent.
  TLFTakResult* LFResult{};
  TBetrouwbaarheidResult* BetrouwbaarheidResult{};
  TLSTakResult* LSResult{};
  TWexaTakResult* WexaResult{};
  TKortsluitTakResult* KortsluitResult{};
  TKortsluitFaultsResult* KortsluitFaultsResult{};
  TLF9TakResult* LF9Result{};
  TH9TakResult* H9Result{};
  TNettoetsTakResult* NettoetsResult{};
  TMonitorTakResult* MonitorResult{};
  TMacroResult* MacroResult{};
  TLF9TakResult* QuickLF9Result{};
  // Remembered results, owned.
  TLFTakResult* SaveLFResult{};
  TBetrouwbaarheidResult* SaveBetrouwbaarheidResult{};
  TLSTakResult* SaveLSResult{};
  TLF9TakResult* SaveLF9Result{};
  TH9TakResult* SaveH9Result{};

 protected:
  explicit TTak(uint8_t branchKind) noexcept : TKardonObject(okTak), branchKindTag_(branchKind) {}

 private:
  uint8_t branchKindTag_;
  friend uint8_t GetBranchKindCode(const TTak* branch) noexcept;
};

struct TTakPresentatie : TKardonObjectPresentatie {
  TKnooppuntPresentatie* FirstKnooppuntPresentatie{};  // reference
  TKnooppuntPresentatie* SecKnooppuntPresentatie{};    // reference
  std::vector<THoekPunt*> FirstHoeken;  // owned
  std::vector<THoekPunt*> SecHoeken;    // owned
  int32_t FirstStringsX{};
  int32_t FirstStringsY{};
  int32_t SecStringsX{};
  int32_t SecStringsY{};
  int32_t MidStringsX{};
  int32_t MidStringsY{};
  int32_t StoringStringsX{};
  int32_t StoringStringsY{};
  int32_t NotitieX{};
  int32_t NotitieY{};
  bool FirstVlagOmgekeerd{};
  bool SecVlagOmgekeerd{};
};

// A part of a connection.
struct TVerbindingdeel : TPooled<TVerbindingdeel> {
  std::string Omschrijving;  // at most 60 characters
  double Lengte{};
  double R{};
  double X{};
  double C{};
  double R0{};
  double X0{};
  double C0{};
  double Inom1{};
  double Inom2{};
  double Inom3{};
  double Ik1s{};
  double TR{};
  double TInom{};
  double TIk1s{};
};

// A part of a cable.
struct TKabeldeel : TPooled<TKabeldeel> {
  TKabeltype* Kabeltype{};  // owned
  double Lengte{};          // m
  double Rf{};              // reduction factor of the rating, 1.0 for none
  int32_t Gselect{};
  // Number of parallel cables (1 when new). A file may hold 0 or less: whoever divides by
  // it must guard against that rather than let Inf or NaN into a result.
  int32_t Parallel{};
  std::string Jaar;
  TGeoSerie GeoSerie;  // owned, with its points
};

// A joint of a connection or cable.
struct TMof {
  std::string Type_;
  std::string Jaar;
  double Faalfrequentie{};
  TGeoPunt* GeoPunt{};  // owned
};

// Loads along a cable, placed at Afstand percent of the length from the first end.
struct TKabelBelasting {
  int16_t Afstand{};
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
  double G{};
  TGroei* Groei{};  // reference
  TBelastingGedragSoort GedragSoort{};
  TPatroon* Patroon{};  // reference
};

struct TKabelSA {
  int16_t Afstand{};
  int16_t Aantal{};
  int8_t Fasen{};  // 0 spread over L1..L3, 1..3 one phase, 4 three-phase connections
  TBelastingType* Belastingtype{};  // owned
  TGroei* Groei{};                  // reference
  Array<TPatroon*, 1, 2> Patroon{}; // references
  Array<int16_t, 1, 3> AantalPerFase{};  // working per-phase counts, not stored
};

struct TKabelOV {
  int16_t Afstand{};
  int16_t Aantal{};
  int8_t Fasen{};
  TOVType* OVType{};  // owned
};

struct TKabelPV {
  int16_t Afstand{};
  int16_t Aantal{};
  double Pnom{};
  double Orientatie{};
  double Helling{};
  double Cosref{};
  int8_t Fasen{};
};

struct TKabelWarmtepomp {
  int16_t Afstand{};
  int16_t Aantal{};
  TWarmtepompsoort Soort{};
  TWoningtype Woningtype{};
  double Woonoppervlakte{};
  double Cosnom{};
  TPatroon* Patroon{};  // reference
};

struct TKabelLaadpunt {
  int16_t Afstand{};
  int16_t Aantal{};
  double P{};
  int32_t V{};
  TPatroon* Patroon{};  // reference
};

struct TKabelKoken {
  int16_t Afstand{};
  int16_t Aantal{};
  double P{};
};

// Connection (branch kind 1).
struct TVerbinding : TTak {
  TVerbinding() noexcept : TTak(tkVerbinding) {}
  std::vector<TVerbindingdeel*> Verbindingdelen;  // owned
  std::vector<TMof*> Moffen;                      // owned
};

// Cable (branch kind 2).
struct TKabel : TTak {
  TKabel() noexcept : TTak(tkKabel) {}
  std::vector<TKabeldeel*> Kabeldelen;  // owned, in order from the first end
  std::vector<TMof*> Moffen;            // owned
  double MofFaalfrequentie{};
  char DynModel{};
  int16_t DynSecties{};
  bool DynGeenC{};
  double Itoe{};
  bool Nieuw{};
  bool WoningAarding{};
  double WoningRa{};
  std::vector<TKabelBelasting*> Belastingen;     // owned
  std::vector<TKabelSA*> SAs;                    // owned
  std::vector<TKabelOV*> OVs;                    // owned
  std::vector<TKabelPV*> PVs;                    // owned
  std::vector<TKabelWarmtepomp*> Warmtepompen;   // owned
  std::vector<TKabelLaadpunt*> Laadpunten;       // owned
  std::vector<TKabelKoken*> Kokens;              // owned
  double PVSchaling{};
  TPatroon* PVPatroon{};  // reference
  // Per cable conductor, the node conductor it lands on; outside 1..9 not connected.
  TGeleiderArray<int8_t> First_k{};
  TGeleiderArray<int8_t> Sec_k{};
  bool First_s_H1{};
  bool First_s_H2{};
  bool First_s_H3{};
  bool First_s_H4{};
  bool Sec_s_H1{};
  bool Sec_s_H2{};
  bool Sec_s_H3{};
  bool Sec_s_H4{};
  TSmeltveiligheidType* First_h_Smeltveiligheidtype{};  // owned
  TSmeltveiligheidType* Sec_h_Smeltveiligheidtype{};    // owned
  TStroomType* First_h_Stroomtype{};                     // owned
  TStroomType* Sec_h_Stroomtype{};                       // owned
};

struct TTrafoSpanningsRegeling {
  bool EigenAanwezig{};
  int8_t Status{};
  int8_t Meetzijde{};
  TKnooppunt* RegelKnooppunt{};  // reference
  double Uset{};
  double Uband{};
  int8_t Soort{};  // 0 compounding, 1 load-dependent
  double Rc{};
  double Xc{};
  bool Terugc{};
  int32_t Pmin{};
  double Umin{};
  int32_t Pmax{};
  double Umax{};
  TTrafo* MasterTrafo{};  // reference
};

struct TTrafoDynamischen {
  bool NietLineairModel{};
  double KnikFlux{};
  double LmVerhouding{};
  bool RemanenteFlux{};
  Array<double, 1, 3> RemanenteFluxPoot{};
};

// Two-winding transformer (branch kind 3).
struct TTrafo : TTak {
  TTrafo() noexcept : TTak(tkTrafo) {}
  TTrafotype* TrafoType{};  // owned
  double Snom_{};
  bool Stepup{};
  double FaseDraaiing{};
  int8_t N1{};  // 0 none, 1 earthed, 2 earthed at AardingsKnooppunt1
  double Re1{};
  double Xe1{};
  TKnooppunt* AardingsKnooppunt1{};  // reference
  int8_t N2{};
  double Re2{};
  double Xe2{};
  TKnooppunt* AardingsKnooppunt2{};  // reference
  int16_t Trapstand{};
  int16_t _Trapstand{};
  TTrafoSpanningsRegeling SpanningsRegeling{};
  TTrafoDynamischen Dynamischen{};
  bool s_N_PE{};
  bool s_PE_a{};
  double Ra{};
  TProfiel* TrapstandProfiel{};  // reference
};

// Choke coil (branch kind 4).
struct TSmoorSpoel : TTak {
  TSmoorSpoel() noexcept : TTak(tkSmoorSpoel) {}
  TSmoorSpoelType* SmoorSpoelType{};  // owned
};

struct TSpecialTrafoSpanningsRegeling {
  bool Aanwezig{};
  bool Aan{};
  int8_t Meetzijde{};
  double Uset{};
  double Uband{};
  int8_t Soort{};
  double Rc{};
  double Xc{};
  bool Terugc{};
  int32_t Pmin{};
  double Umin{};
  int32_t Pmax{};
  double Umax{};
};

struct TSpecialTrafoVermogensRegeling {
  bool Aanwezig{};
  bool Aan{};
  double Pmin{};
  double Pmax{};
};

// Special transformer (branch kind 5).
struct TSpecialTrafo : TTak {
  TSpecialTrafo() noexcept : TTak(tkSpecialTrafo) {}
  TSpecialTrafotype* SpecialTrafoType{};  // owned
  double Snom_{};
  double FaseDraaiing{};
  int8_t N{};
  double Re{};
  double Xe{};
  int16_t Trapstand{};
  int16_t _Trapstand{};
  int16_t Trapstand_b{};
  int16_t _Trapstand_b{};
  int16_t Trapstand_c{};
  int16_t _Trapstand_c{};
  TSpecialTrafoSpanningsRegeling SpanningsRegeling{};
  TSpecialTrafoVermogensRegeling VermogensRegeling{};
  bool s_N_PE{};
  bool s_PE_a{};
  double Ra{};
};

// Link (branch kind 6).
struct TLink : TTak {
  TLink() noexcept : TTak(tkLink) {}
  int32_t RailVastheid{};
  bool Beperkt{};
  double Inom{};
  double Ik1s{};
  bool First_s_H1{};
  bool First_s_H2{};
  bool First_s_H3{};
  bool First_s_H4{};
  bool Sec_s_H1{};
  bool Sec_s_H2{};
  bool Sec_s_H3{};
  bool Sec_s_H4{};
};

// A main cable: the cables that share one name, built for the Excel export and the
// network report and freed with FreeMainCableList.
struct THoofdkabel {
  std::string Naam;
  double Lengte{};
  std::vector<TKabel*> Kabels;  // references
  TKnooppunt* FirstKnoop{};     // reference
  TKnooppunt* SecKnoop{};       // reference
  TBerekeningSet Resultaten{};
  std::vector<float> BelastinggraadMax;
  std::vector<float> BelastinggraadMin;
  std::vector<float> Belastinggraad;  // working loading figures of the analyses
  int32_t NOnveilig{};
  bool KortsluitVast{};
  double THD{};
};

}  // namespace wexa
