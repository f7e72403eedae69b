// The object kinds of the network model and the two bases every drawable object and
// every per-sheet presentation derive from; the kind codes and reference letters.
//
// Ownership notes for whoever walks or copies these classes: a field marked "owned"
// belongs to the object and goes with it (freed by the model's free functions); a field
// marked "reference" names an object that lives elsewhere and is never freed through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/complex.h"
#include "platform/array.h"
#include "platform/blokpool.h"

namespace wexa {

// Object kind codes (8-bit). 0 stands for anything else: nil, an HVDC connection, a
// shared object or a sheet.
inline constexpr uint8_t okGeen = 0;
inline constexpr uint8_t okKnooppunt = 1;
inline constexpr uint8_t okTak = 2;
inline constexpr uint8_t okDwTrafo = 3;
inline constexpr uint8_t okElement = 4;
inline constexpr uint8_t okSecundair = 5;
inline constexpr uint8_t okTekst = 6;
inline constexpr uint8_t okKader = 7;
inline constexpr uint8_t okLegenda = 8;

// Branch kind codes.
inline constexpr uint8_t tkVerbinding = 1;
inline constexpr uint8_t tkKabel = 2;
inline constexpr uint8_t tkTrafo = 3;
inline constexpr uint8_t tkSmoorSpoel = 4;
inline constexpr uint8_t tkSpecialTrafo = 5;
inline constexpr uint8_t tkLink = 6;

// Element kind codes.
inline constexpr uint8_t ekNetvoeding = 1;
inline constexpr uint8_t ekSyngen = 2;
inline constexpr uint8_t ekSynMot = 3;
inline constexpr uint8_t ekASynGen = 4;
inline constexpr uint8_t ekASynMot = 5;
inline constexpr uint8_t ekASynMotGroep = 6;
inline constexpr uint8_t ekBelasting = 7;
inline constexpr uint8_t ekTrafoBel = 8;
inline constexpr uint8_t ekCondensator = 9;
inline constexpr uint8_t ekSpoel = 10;
inline constexpr uint8_t ekNultrafo = 11;
inline constexpr uint8_t ekWindturbine = 12;
inline constexpr uint8_t ekAansluiting = 13;
inline constexpr uint8_t ekAccu = 14;
inline constexpr uint8_t ekPV = 15;

// Secondary kind codes.
inline constexpr uint8_t skMeetveld = 1;
inline constexpr uint8_t skLastSchakelaar = 2;
inline constexpr uint8_t skSmeltVeiligheid = 3;
inline constexpr uint8_t skVermogenSchakelaar = 4;
inline constexpr uint8_t skVerklikker = 5;

inline constexpr int BranchKindCount = 6;
inline constexpr int ElementKindCount = 15;
inline constexpr int SecondaryKindCount = 5;

// Model classes, declared here so that headers can refer to each other lightly.
struct TNetwerk;
struct TNetwerkEigenschappen;
struct TNetwerkInstelling;
struct TSheet;
struct TKardonObject;
struct TKardonObjectPresentatie;
struct TKnooppunt;
struct TKnooppuntPresentatie;
struct TTak;
struct TTakPresentatie;
struct TVerbinding;
struct TKabel;
struct TTrafo;
struct TSmoorSpoel;
struct TSpecialTrafo;
struct TLink;
struct TDwTrafo;
struct TDwTrafoPresentatie;
struct THoekPunt;
struct TGeoPunt;
struct TVerbindingdeel;
struct TKabeldeel;
struct TMof;
struct TKabelBelasting;
struct TKabelSA;
struct TKabelOV;
struct TKabelPV;
struct TKabelWarmtepomp;
struct TKabelLaadpunt;
struct TKabelKoken;
struct THoofdkabel;
struct TElement;
struct TElementPresentatie;
struct TNetvoeding;
struct TSyngen;
struct TSynMot;
struct TASynGen;
struct TASynMot;
struct TASynMotGroep;
struct TBelasting;
struct TTrafoBel;
struct TCondensator;
struct TSpoel;
struct TNultrafo;
struct TWindturbine;
struct TAansluiting;
struct TAccu;
struct TPV;
struct TSecundair;
struct TSecundairPresentatie;
struct TMeetveld;
struct TLastSchakelaar;
struct TSmeltVeiligheid;
struct TVermogenSchakelaar;
struct TVerklikker;
struct TTekst;
struct TTekstPresentatie;
struct TKader;
struct TKaderPresentatie;
struct TLegenda;
struct TLegendaCel;
struct TLegendaPresentatie;
struct THVDCVerbinding;
struct TSelectie;
struct TGedrag;
struct TGroei;
struct TPatroon;
struct TProfiel;
struct TRailSysteem;
struct TMutueel;
struct TVariant;
struct TVariantItem;
struct TScenario;
struct TScenarioItem;
struct TDynamischenCasus;
struct TDynamischenGebeurtenis;
struct TEigenKarakteristiek;
struct TCalcCase;

// Component type classes: every object that uses a type owns a private copy of it.
struct TKabeltype;
struct TTrafotype;
struct TSpecialTrafotype;
struct TSmoorSpoelType;
struct TDwTrafoType;
struct TSyngenType;
struct TSynMotType;
struct TASyngenType;
struct TASynMotType;
struct TNulTrafoType;
struct TWindturbineType;
struct TBelastingType;
struct TOVType;
struct TPatroonType;
struct THarmonischenType;
struct TRendementType;
struct TLastSchakelaarType;
struct TSmeltveiligheidType;
struct TVermogenSchakelaarType;
struct TStroomType;
struct TSpanningType;
struct TDistantieType;
struct TSpanningMeetTrafoType;
struct TStroomMeetTrafoType;

// The conductor view of a network window: phase conductors, neutral, protective earth,
// auxiliary conductors.
enum TWexaView : uint8_t { gvL, gvN, gvPE, gvH };

// Colours are $00BBGGRR; date-times are days since 30 December 1899.
using TColor = uint32_t;
using TDateTime = double;

// A point and a rectangle of the drawing plane (raster points).
struct TPoint {
  int32_t X{};
  int32_t Y{};
  friend bool operator==(const TPoint&, const TPoint&) = default;
};
struct TRect {
  int32_t Left{};
  int32_t Top{};
  int32_t Right{};
  int32_t Bottom{};
  friend bool operator==(const TRect&, const TRect&) = default;
};

// How the voltage-dependent part of a load behaves: constant current, power or impedance.
enum TBelastingGedragSoort : uint8_t { bgI, bgS, bgY };
enum TWarmtepompsoort : uint8_t { wps1kW, wpsGrond, wpsLucht };
enum TWoningtype : uint8_t {
  wtOnbekend,
  wtTussenWoning,
  wtHoekWoning,
  wtTweeOnderEenKapWoning,
  wtVrijstaandeWoning,
  wtAppartement,
};

// Per calculation kind, indexed by the ordinal of TBerekening.
template <class T>
using TBerekeningArray = Array<T, 0, BerekeningArrayHigh>;
// Per conductor: 1 L1, 2 L2, 3 L3, 4 N, 5 PE, 6..9 h1..h4.
template <class T>
using TGeleiderArray = Array<T, 1, 9>;
// Three scratch slots.
template <class T>
using TScratch3 = Array<T, 1, 3>;

// Base of every per-sheet presentation (allocated from the record pools, as the objects). The Teken* fields, Present, Visible and ZoomHide
// are recomputed by the display colouring before each drawing and are never stored.
struct TKardonObjectPresentatie : TPooled<TKardonObjectPresentatie> {
  TKardonObjectPresentatie() = default;
  TKardonObjectPresentatie(const TKardonObjectPresentatie&) = default;
  TKardonObjectPresentatie& operator=(const TKardonObjectPresentatie&) = default;
  virtual ~TKardonObjectPresentatie() = default;

  bool Deleted{};
  bool Present{};
  bool Visible{};
  bool ZoomHide{};
  bool Unplaced{};
  bool Picked{};
  bool Slepen{};
  TSheet* Sheet{};  // reference
  TColor Kleur{};
  int8_t Dikte{};
  int8_t Stijl{};  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot
  int16_t Grootte{};
  bool GeenTekst{};
  int16_t TekstGrootte{};
  std::string Lettertype;
  TColor TekstKleur{};
  int8_t TekstStijl{};  // sum of 1 bold, 2 italic, 4 underlined
  bool TekstOpDeKop{};
  TColor TekenKleur1{};
  TColor TekenKleur2{};
  TColor TekenKleur3{};
  int8_t TekenDikte{};
  int8_t TekenStijl{};
  TColor TekenTekstKleur{};
  float TekenSpecial{};
  int32_t TekenExtra{};
  bool TekenNotitie{};
};

// Base of every drawable network object. The scratch fields belong to whoever runs an
// analysis; they carry no meaning between operations and are never stored.
//
// The object kind is a tag set once by the concrete class's constructor; it is no data
// field (copying between objects of one class leaves it as it is) and is read through
// GetObjectKindCode.
//
// A large network makes these by the hundred thousand while it is read: they are allocated
// from the record pools, one allocation per block of them instead of one each.
struct TKardonObject : TPooled<TKardonObject> {
  TKardonObject(const TKardonObject&) = default;
  TKardonObject& operator=(const TKardonObject&) = default;
  virtual ~TKardonObject() = default;

  TDateTime Revision{};
  bool Variant{};
  bool VariantDeleted{};
  bool ForceDeleted{};
  bool ForceUndeleted{};
  bool Selected{};
  bool MemSelected{};
  // owned: one presentation per sheet that shows the object, of the class that belongs
  // to the object kind (TKnooppuntPresentatie for a node, and so on).
  std::vector<TKardonObjectPresentatie*> Presentaties;
  TBerekeningSet Resultaten{};
  TBerekeningSet SaveResultaten{};
  TColor ResultKleur{};
  TBerekeningArray<TColor> ResultKleuren{};
  uint8_t Storing{};
  TBerekeningArray<uint8_t> Storingen{};
  int32_t LijstIndex{};
  int32_t GroepInt{};
  int16_t RichtingInt{};
  int16_t GebiedInt{};
  int16_t VoedingsgroepInt{};
  int32_t GrafiekInt{};
  int32_t PBInt{};
  TScratch3<float> PBReal{};
  TComplex PBComplex{};
  TScratch3<bool> LLBool{};
  TScratch3<bool> DevBool{};
  TScratch3<int32_t> DevInt{};
  TScratch3<double> DevReal{};
  TScratch3<std::string> DevString{};
  // reference, untyped: the writer of a slot knows what it put there (the per-conductor
  // model keeps its model object in slot 1 while a calculation runs).
  TScratch3<void*> DevObject{};
  double RZReal{};
  void* RZObject{};                 // reference, untyped scratch of the map mode
  TKardonObject* CopyObject{};      // reference: the copy made of this object (or its source)
  TScratch3<bool> MacroBool{};
  TScratch3<double> MacroReal{};
  TScratch3<std::string> MacroString{};
  TScratch3<void*> MacroObject{};   // reference, untyped: set and read by macros

 protected:
  explicit TKardonObject(uint8_t objectKind) noexcept : objectKindTag_(objectKind) {}

 private:
  uint8_t objectKindTag_;
  friend uint8_t GetObjectKindCode(const TKardonObject* object) noexcept;
};

// Kind codes; all return 0 for nil and for classes outside their table.
uint8_t GetObjectKindCode(const TKardonObject* object) noexcept;
uint8_t GetBranchKindCode(const TTak* branch) noexcept;
uint8_t GetElementKindCode(const TElement* element) noexcept;
uint8_t GetSecondaryKindCode(const TSecundair* secondary) noexcept;

// The reference letter of an object, " " when it has none. Letters are UTF-16 units.
char16_t GetObjectKindLetter(const TKardonObject* object) noexcept;
// Kind codes of a letter; a lower-case a-z counts as its upper case.
uint8_t ObjectKindFromLetter(char16_t letter) noexcept;
uint8_t BranchKindFromLetter(char16_t letter) noexcept;
uint8_t ElementKindFromLetter(char16_t letter) noexcept;
uint8_t SecondaryKindFromLetter(char16_t letter) noexcept;

// The letters of one family, indexed by kind code (entry 0 is a blank).
char16_t BranchKindLetter(uint8_t branchKind) noexcept;
char16_t ElementKindLetter(uint8_t elementKind) noexcept;
char16_t SecondaryKindLetter(uint8_t secondaryKind) noexcept;

}  // namespace wexa
