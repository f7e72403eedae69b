// The three-winding transformer between three nodes and its per-sheet presentation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"
#include "platform/stringlist.h"

namespace wexa {

struct TMonitorDwTrafoResult;
struct TLFDwTrafoResult;
struct TMacroResult;

struct TDwTrafoSpanningsRegeling {
  bool EigenAanwezig{};
  int8_t Status{};
  int32_t Meetzijde{};
  double Uset{};
  double Uband{};
  double Rc{};
  double Xc{};
  TDwTrafo* MasterDwTrafo{};  // reference
};

struct TDwTrafo : TKardonObject {
  TDwTrafo() noexcept : TKardonObject(okDwTrafo) {}

  int32_t Nr{};
  std::string Naam;  // at most 25 characters
  TStringList Bijzonderheden;  // owned
  std::string Notitie;
  TKnooppunt* FirstKnoop{};  // reference
  TKnooppunt* SecKnoop{};    // reference
  TKnooppunt* ThirdKnoop{};  // reference
  bool FirstClosed{};
  bool _FirstClosed{};
  bool SecClosed{};
  bool _SecClosed{};
  bool ThirdClosed{};
  bool _ThirdClosed{};
  std::string FirstVeld;
  std::string SecVeld;
  std::string ThirdVeld;
  TDwTrafoType* DwTrafotype{};  // owned
  double Snom1_{};
  double Snom2_{};
  double Snom3_{};
  double FaseDraaiing12{};
  double FaseDraaiing13{};
  // Star-point earthing per winding: 0 not earthed, above 0 earthed.
  int32_t N1{};
  double Re1{};
  double Xe1{};
  int32_t N2{};
  double Re2{};
  double Xe2{};
  int32_t N3{};
  double Re3{};
  double Xe3{};
  int32_t Trapstand_u{};
  int32_t _Trapstand_u{};
  int32_t Trapstand_i{};
  int32_t _Trapstand_i{};
  TDwTrafoSpanningsRegeling SpanningsRegeling{};
  double Faalfrequentie{};
  double Reparatieduur{};
  double Onderhoudsfrequentie{};
  double Onderhoudsduur{};
  double Onderhoudsafbreekduur{};
  TStringList EditFirstStrings;    // owned
  TStringList EditSecStrings;      // owned
  TStringList EditThirdStrings;    // owned
  TStringList EditMidStrings;      // owned
  TStringList ResultFirstStrings;  // owned
  TStringList ResultSecStrings;    // owned
  TStringList ResultThirdStrings;  // owned
  TStringList ResultMidStrings;    // owned
  int32_t Volgnummer{};
  int32_t Index{};
  bool MaasBool{};
  int16_t MaasgroepInt{};
  // Results, owned, nil when absent (a three-winding transformer holds no others).
  TLFDwTrafoResult* LFResult{};  // bLF: per winding over the calculation moments
  TMonitorDwTrafoResult* MonitorResult{};
  TMacroResult* MacroResult{};
};

struct TDwTrafoPresentatie : TKardonObjectPresentatie {
  THoekPunt* Positie{};  // owned
  TKnooppuntPresentatie* FirstKnooppuntPresentatie{};  // reference
  TKnooppuntPresentatie* SecKnooppuntPresentatie{};    // reference
  TKnooppuntPresentatie* ThirdKnooppuntPresentatie{};  // reference
  std::vector<THoekPunt*> FirstHoeken;  // owned
  std::vector<THoekPunt*> SecHoeken;    // owned
  std::vector<THoekPunt*> ThirdHoeken;  // owned
  int32_t FirstStringsX{};
  int32_t FirstStringsY{};
  int32_t SecStringsX{};
  int32_t SecStringsY{};
  int32_t ThirdStringsX{};
  int32_t ThirdStringsY{};
  int32_t MidStringsX{};
  int32_t MidStringsY{};
  int32_t NotitieX{};
  int32_t NotitieY{};
};

}  // namespace wexa
