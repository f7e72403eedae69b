// Secondary objects that sit in one end of a branch, three-winding transformer or
// element (measuring field, load switch, fuse, circuit breaker with its relays, fault
// indicator) and their presentation. They live in the network's SecundairLijst; the
// carrier does not list them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"
#include "platform/stringlist.h"

namespace wexa {

struct TKortsluitSecundairResult;
struct TNettoetsSecundairResult;
struct TBeveiligingDralenResult;
struct TIECSecundairResult;
struct TMacroResult;

// Base of the five secondary kinds. The secondary kind is a tag set by the concrete
// class's constructor and read through GetSecondaryKindCode; it is no data field.
struct TSecundair : TKardonObject {
  TSecundair(const TSecundair&) = default;
  TSecundair& operator=(const TSecundair&) = default;
  ~TSecundair() override = default;

  int32_t Nr{};  // unique within its secondary kind
  std::string Naam;  // at most 25 characters
  TStringList Bijzonderheden;  // owned
  std::string Notitie;
  TKardonObject* KardonObject{};  // reference: the carrier
  int8_t Zijde{};  // 1 first, 2 second, 3 third end of the carrier
  TStringList EditStrings;    // owned
  TStringList ResultStrings;  // owned
  bool Standaardiseerbaar{};
  int32_t Index{};
  // Results, owned, nil when absent.
  TKortsluitSecundairResult* KortsluitResult{};
  TNettoetsSecundairResult* NettoetsResult{};
  TMacroResult* MacroResult{};
  TBeveiligingDralenResult* BeveiligingDralenResult{};
  TIECSecundairResult* IECResult{};

 protected:
  explicit TSecundair(uint8_t secondaryKind) noexcept
      : TKardonObject(okSecundair), secondaryKindTag_(secondaryKind) {}

 private:
  uint8_t secondaryKindTag_;
  friend uint8_t GetSecondaryKindCode(const TSecundair* secondary) noexcept;
};

struct TSecundairPresentatie : TKardonObjectPresentatie {
  TKardonObjectPresentatie* KardonObjectPresentatie{};  // reference: the carrier's presentation
  int32_t StringsX{};
  int32_t StringsY{};
  int32_t NotitieX{};
  int32_t NotitieY{};
  bool Overzijde{};
  int32_t Afstand{};
};

struct TSpanningMeetTrafo {
  bool Aanwezig{};
  std::string Functie;
  TSpanningMeetTrafoType* SpanningMeetTrafoType{};  // owned
};
struct TStroomMeetTrafo {
  bool Aanwezig{};
  std::string Functie;
  TStroomMeetTrafoType* StroomMeetTrafoType{};  // owned
};
struct TMetingenbestand {
  std::string FileNaam;
  std::string Kolom;
  friend bool operator==(const TMetingenbestand&, const TMetingenbestand&) = default;
};

// Measuring field (secondary kind 1).
struct TMeetveld : TSecundair {
  TMeetveld() noexcept : TSecundair(skMeetveld) {}
  TSpanningMeetTrafo SpanningMeetTrafo{};
  Array<TStroomMeetTrafo, 1, 2> StroomMeetTrafo{};
  TStringList Metingen;  // owned
  std::vector<TMetingenbestand> Metingenbestanden;
};

// Load-break switch (secondary kind 2).
struct TLastSchakelaar : TSecundair {
  TLastSchakelaar() noexcept : TSecundair(skLastSchakelaar) {}
  TLastSchakelaarType* LastSchakelaarType{};  // owned
  bool Scheiding{};
  bool Afstandbediening{};
  double Faalfrequentie{};
  double Reparatieduur{};
};

// Fuse (secondary kind 3).
struct TSmeltVeiligheid : TSecundair {
  TSmeltVeiligheid() noexcept : TSecundair(skSmeltVeiligheid) {}
  TSmeltveiligheidType* SmeltveiligheidType{};  // owned
};

struct TThermischeBeveiliging {
  bool Aanwezig{};
  double Ipre{};
  double Fa{};
  double q{};
  double Igroot{};
  double Taugroot{};
  double Istart{};
  double Taustart{};
  double Igroter{};
  double Tgroter{};
  double Afval{};
};
struct RDifferentiaalType {
  std::string Naam;
  int8_t InstellingSoort{};
  double dIgroot{};
  double Tgroot{};
  double dIgroter{};
  double Tgroter{};
  double m{};
  double dId{};
};
struct TDifferentiaalBeveiliging {
  bool Aanwezig{};
  std::vector<TKardonObject*> AndereMeetpunten;  // the list is owned, its entries are references
  RDifferentiaalType Type_{};
  double k1{};
  double k2{};
  double k3{};
  double k4{};
  bool Vrijgave{};
};
struct TAardDifferentiaalBeveiliging {
  bool Aanwezig{};
  TKardonObject* AnderMeetpunt{};  // reference
  double dIgroot{};
  double Tgroot{};
};
struct TBlokkeerBeveiliging {
  int16_t SubIndex{};
  TVermogenSchakelaar* BlokkeerSchakelaar{};  // reference
  int16_t BlokkeerSubIndex{};
  friend bool operator==(const TBlokkeerBeveiliging&, const TBlokkeerBeveiliging&) = default;
};

// Circuit breaker with its protection relays (secondary kind 4).
struct TVermogenSchakelaar : TSecundair {
  TVermogenSchakelaar() noexcept : TSecundair(skVermogenSchakelaar) {}
  TVermogenSchakelaarType* VermogenSchakelaarType{};  // owned
  bool EigenlijkLastschakelaar{};
  bool Stroom1{};
  TStroomType* StroomType1{};  // owned
  int32_t StroomRichting1{};
  double StroomRCA1{};
  bool Stroom2{};
  TStroomType* StroomType2{};  // owned
  int32_t StroomRichting2{};
  double StroomRCA2{};
  bool Aard1{};
  TStroomType* Aardtype1{};  // owned
  int32_t AardRichting1{};
  double AardRCA1{};
  bool Aard2{};
  TStroomType* Aardtype2{};  // owned
  int32_t AardRichting2{};
  double AardRCA2{};
  bool Onbalans{};
  TStroomType* OnbalansType{};  // owned
  bool Spanning{};
  TSpanningType* SpanningType{};  // owned
  int8_t SpanningRichting{};
  double SpanningRCA{};
  bool Distantie{};
  TDistantieType* DistantieType{};  // owned
  TThermischeBeveiliging Thermisch{};
  TDifferentiaalBeveiliging Differentiaal{};
  TAardDifferentiaalBeveiliging AardDifferentiaal{};
  bool Meeneem{};
  std::vector<TVermogenSchakelaar*> MeeneemSchakelaars;  // the list is owned, entries references
  double MeeneemTijd{};
  bool Blokkeer{};
  std::vector<TBlokkeerBeveiliging> BlokkeerBeveiligingen;
  bool Reserve{};
  std::vector<TVermogenSchakelaar*> ReserveSchakelaars;  // the list is owned, entries references
  double ReserveTijd{};
  bool VerreMelding{};
  bool Afstandbediening{};
  double Weigerkans{};
  double Faalfrequentie{};
  double Reparatieduur{};
  double SpontaanFrequentie{};
  bool Weigerend{};
};

// Fault indicator (secondary kind 5).
struct TVerklikker : TSecundair {
  TVerklikker() noexcept : TSecundair(skVerklikker) {}
  double FaseStroom{};
  bool FaseRichtingsgevoelig{};
  double FaseResponsTijd{};
  double AardStroom{};
  double AardResponsTijd{};
  bool AutoReset{};
  bool VerreMelding{};
};

}  // namespace wexa
