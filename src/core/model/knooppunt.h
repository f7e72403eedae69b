// The node of the network model: nine conductors, its elements, its back-reference lists
// of attached branches and three-winding transformers, and its per-sheet presentation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"
#include "platform/stringlist.h"

namespace wexa {

struct TLFKnoopResult;
struct TBetrouwbaarheidResult;
struct TLSKnoopResult;
struct TWexaKnoopResult;
struct TKortsluitFaultsResult;
struct TSpanningsVastheidKnoopResult;
struct TLF9KnoopResult;
struct TH9KnoopResult;
struct TFlikkerKnoopResult;
struct TNettoetsKnoopResult;
struct TMonitorKnoopResult;
struct TMacroResult;

// One field (bay) of a node.
struct TVeld {
  std::string Naam;
  friend bool operator==(const TVeld&, const TVeld&) = default;
};

enum TKnooppuntSymbool : uint8_t {
  ksVerticaal,
  ksHorizontaal,
  ksDichteCirkel,
  ksOpenCirkel,
  ksHalfOpenCirkel,
  ksDichtVierkant,
  ksOpenVierkant,
  ksHalfOpenVierkant,
  ksDichteDriehoek,
  ksOpenDriehoek,
  ksDichteRuit,
  ksOpenRuit,
  ksDichteRechtHoek,
  ksOpenRechthoek,
  ksHalfOpenRechthoek,
};

struct TKnooppunt : TKardonObject {
  TKnooppunt() noexcept : TKardonObject(okKnooppunt) {}

  int32_t Nr{};
  std::string Naam;       // at most 25 characters
  std::string ShortNaam;  // at most 15 characters
  std::string ID;         // at most 25 characters
  std::string Functie;
  TStringList Bijzonderheden;  // owned
  std::string Notitie;
  // kV (line voltage from 1 kV, phase voltage below). 0 on a new node until the caller sets
  // it, and a file may hold 0: whoever divides by it must guard.
  double Unom{};
  double G{};     // simultaneity factor of the loads
  double _G{};
  double Faalfrequentie{};
  double GX{};
  double GY{};
  std::vector<TVeld> Velden;
  TRailSysteem* Railsysteem{};  // reference
  std::string Aardingsconfiguratie;
  bool s_N_PE{};
  bool s_PE_a{};
  double Ra{};
  int8_t k_H1{};
  int8_t k_H2{};
  int8_t k_H3{};
  int8_t k_H4{};
  bool s_H1{};
  bool s_H2{};
  bool s_H3{};
  bool s_H4{};
  TGeleiderArray<int16_t> _Fasen{};
  TGeleiderArray<bool> WexaEiland{};
  TGeleiderArray<bool> WexaTrace{};
  // The elements at the node belong to the node: freeing a network frees them before the
  // node; FreeNode alone leaves them to the caller.
  std::vector<TElement*> ElementLijst;
  std::vector<TTak*> FirstTakken;            // references, kept in step by the callers
  std::vector<TTak*> SecTakken;              // references
  std::vector<TDwTrafo*> FirstDwTrafos;      // references
  std::vector<TDwTrafo*> SecDwTrafos;        // references
  std::vector<TDwTrafo*> ThirdDwTrafos;      // references
  TStringList EditUpStrings;    // owned
  TStringList ResultUpStrings;  // owned
  TStringList StoringStrings;   // owned
  bool Eiland{};
  int32_t QuasiEilandIndex{};
  int32_t Volgnummer{};
  TKardonObject* VolgVia{};  // reference
  int16_t Voedingnabij{};
  int32_t Index{};
  int32_t EIndex{};
  bool TraceBool{};
  int32_t RouteInt{};
  int8_t ProtectionLevel{};
  double IX{};
  double IY{};
  // Results, owned, nil when absent.
  TLFKnoopResult* LFResult{};
  TBetrouwbaarheidResult* BetrouwbaarheidResult{};
  TLSKnoopResult* LSResult{};
  TWexaKnoopResult* WexaResult{};
  TKortsluitFaultsResult* KortsluitResult{};
  TSpanningsVastheidKnoopResult* SpanningsVastheidResult{};
  TLF9KnoopResult* LF9Result{};
  TH9KnoopResult* H9Result{};
  TFlikkerKnoopResult* FlikkerResult{};
  TNettoetsKnoopResult* NettoetsResult{};
  TMonitorKnoopResult* MonitorResult{};
  TMacroResult* MacroResult{};
  TLF9KnoopResult* QuickLF9Result{};
  // Remembered results, owned.
  TLFKnoopResult* SaveLFResult{};
  TBetrouwbaarheidResult* SaveBetrouwbaarheidResult{};
  TLSKnoopResult* SaveLSResult{};
  TLF9KnoopResult* SaveLF9Result{};
  TH9KnoopResult* SaveH9Result{};
};

struct TKnooppuntPresentatie : TKardonObjectPresentatie {
  int32_t X{};
  int32_t Y{};
  TKnooppuntSymbool Symbool{};
  bool SchuineTekst{};
  int32_t UpStringsX{};
  int32_t UpStringsY{};
  int32_t StoringStringsX{};
  int32_t StoringStringsY{};
  int32_t NotitieX{};
  int32_t NotitieY{};
};

}  // namespace wexa
