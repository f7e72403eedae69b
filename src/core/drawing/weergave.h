// Display definitions ("views"): which label texts the diagram shows beside each object in
// edit mode and, per calculation, in result mode; the standard views and the user's list of
// them; and the test
// whether a network is connected to remote earth anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

struct TNetwerk;

// Every display field of a view, in declaration order, from EditKnooppuntNaam to
// ResultZonderVermogensEenheid: S(name) a switch, R(name) a reserve switch that no code reads
// and that copies leave alone, N(name, max) a small number 0..max. Three reserves are copied
// like switches (LFResultKnooppuntReserve0, LFResultKnooppuntReserve1, LFResultTakReserve0),
// so they stand as S. EditTakItoe is never set by the dialog or the views file and stays off.
#define WEXA_VIEW_FIELDS(S, R, N)                                                                                   \
  /* edit mode, nodes */                                                                                            \
  S(EditKnooppuntNaam) S(EditKnooppuntShort) S(EditKnooppuntID) S(EditKnooppuntUnom) S(EditKnooppuntRailtype)     \
  S(EditKnooppuntBijzonderheden) S(EditKnooppuntFasen) S(EditKnooppuntBladen) S(EditKnooppuntKlant)               \
  /* edit mode, branches (three-winding transformers share some) */                                                 \
  S(EditTakNaam) S(EditTakVelden) S(EditTakKabeldelen) S(EditTakType) S(EditTakShortType) S(EditTakTrafoUk)         \
  S(EditTakTrafoSchakeling) S(EditTakInom) S(EditTakSnom) S(EditTakTrafoTapstand) S(EditTakTrafoTapOV)              \
  S(EditTakKabelBelasting) S(EditTakBijzonderheden) S(EditTakDunsteKabeldeel) S(EditTakKabelLengte)                 \
  S(EditTakFasen) S(EditTakItoe)                                                                                    \
  /* edit mode, elements */                                                                                         \
  S(EditElementNaam) S(EditElementVeld) S(EditElementType) S(EditElementNom) S(EditElementTrafoBelTapstand)         \
  S(EditElementTrafoBelTapOV) S(EditElementTrafoBelSchakeling) S(EditElementRef) S(EditElementVerbruikers)          \
  S(EditElementPIR) S(EditElementBijzonderheden) S(EditElementFasen) S(EditElementHuisnummer) S(EditElementAdres)   \
  /* edit mode, secondary objects */                                                                                \
  S(EditSecundairNaam) S(EditSecundairType) S(EditSecundairShortType) S(EditSecundairInom)                          \
  S(EditSecundairInstelling) S(EditSecundairInstellingKort) S(EditSecundairInstellingLang)                          \
  S(EditSecundairBijzonderheden) S(EditSecundairMetingen)                                                           \
  /* result mode, any calculation */                                                                                \
  S(ResultKnooppuntNaam) S(ResultKnooppuntShort) S(ResultKnooppuntID) S(ResultKnooppuntRailtype)                    \
  S(ResultKnooppuntBijzonderheden) S(ResultTakNaam) S(ResultTakVelden) S(ResultTakKabeldelen) S(ResultTakType)      \
  S(ResultTakShortType) S(ResultTakTrafoTapstand) S(ResultTakTrafoTapOV) S(ResultTakKabelBelasting)                 \
  S(ResultTakBijzonderheden) S(ResultTakKabelLengte) S(ResultElementNaam) S(ResultElementVeld)                      \
  S(ResultElementType) S(ResultElementTrafoBelTapstand) S(ResultElementTrafoBelTapOV) S(ResultElementVerbruikers)   \
  S(ResultElementBijzonderheden) S(ResultSecundairNaam) S(ResultSecundairType) S(ResultSecundairShortType)          \
  S(ResultSecundairInstelling) S(ResultSecundairBijzonderheden)                                                     \
  /* result mode per calculation, nodes */                                                                          \
  S(LFResultKnooppuntUmod) S(LFResultKnooppuntUang) S(LFResultKnooppuntReserve0) S(LFResultKnooppuntVoorStartNa)    \
  S(LFResultKnooppuntReserve1) S(LFResultKnooppuntdU) S(LFResultKnooppuntUpu) R(LFResultKnooppuntReserve3)          \
  S(IECResultKnooppuntSk2) S(IECResultKnooppuntIk2) S(IECResultKnooppuntIp) S(IECResultKnooppuntIb)                 \
  S(IECResultKnooppuntZi) R(IECResultKnooppuntReserve2) R(IECResultKnooppuntReserve3) S(FAResultKnooppuntU012)      \
  S(FAResultKnooppuntUabc) S(FAResultKnooppuntIk012) S(FAResultKnooppuntIkabc) S(FAResultKnooppuntUabcgekoppeld)    \
  R(FAResultKnooppuntReserve1) R(FAResultKnooppuntReserve2) R(FAResultKnooppuntReserve3)                            \
  S(LF9ResultKnooppuntDetails) R(LF9ResultKnooppuntReserve2) R(LF9ResultKnooppuntReserve3)                          \
  R(LF9ResultKnooppuntReserve4) R(LF9ResultKnooppuntReserve5) S(WEXAResultKnooppuntIf) S(WEXAResultKnooppuntUf)     \
  S(WEXAResultKnooppuntUa) S(WEXAResultKnooppuntIm) S(WEXAResultKnooppuntT)                                         \
  S(WEXAResultKnooppuntAanrakingsveiligheid) R(WEXAResultKnooppuntReserve2) R(WEXAResultKnooppuntReserve3)          \
  S(LSResultKnooppuntUmodVolt) S(LSResultKnooppuntUmodProcent) S(LSResultKnooppuntVmodProcent)                      \
  N(LSResultKnooppuntWelke, 2) S(LSResultKnooppuntHulp) R(LSResultKnooppuntReserve3) S(BResultKnooppuntF)           \
  S(BResultKnooppuntD) S(BResultKnooppuntPmj) S(BResultKnooppuntP) R(BResultKnooppuntReserve1)                      \
  R(BResultKnooppuntReserve2) R(BResultKnooppuntReserve3) S(KRTResultKnooppuntTk)                                   \
  S(KRTResultKnooppuntNetveiligheid) R(KRTResultKnooppuntReserve1) R(KRTResultKnooppuntReserve2)                    \
  R(KRTResultKnooppuntReserve3) S(SVResultKnooppuntdU) S(SVResultKnooppuntZ) S(SVResultKnooppuntOverigeFasen)       \
  R(SVResultKnooppuntReserve1) R(SVResultKnooppuntReserve2) R(SVResultKnooppuntReserve3)                            \
  /* result mode per calculation, branches and three-winding transformers */                                        \
  S(LFResultTakBelastinggraad) S(LFResultTakImax) S(LFResultTakP) S(LFResultTakQ) S(LFResultTakI) S(LFResultTakS)   \
  S(LFResultTakVoorStartNa) S(LFResultTakReserve0) S(LFResultTakPverlies) S(LFResultTakImaxInom) S(LFResultTakCos)  \
  S(IECResultTakI) S(IECResultTakImax) S(IECResultTakIk2) R(IECResultTakReserve0) R(IECResultTakReserve1)           \
  R(IECResultTakReserve2) R(IECResultTakReserve3) S(FAResultTakI012) S(FAResultTakIabc) S(FAResultTakI012max)       \
  S(FAResultTakIabcmax) S(FAResultTakIk012) S(FAResultTakIkabc) R(FAResultTakReserve0) R(FAResultTakReserve1)       \
  R(FAResultTakReserve2) R(FAResultTakReserve3) S(LF9ResultTakDetails) R(LF9ResultTakReserve2)                      \
  R(LF9ResultTakReserve3) R(LF9ResultTakReserve4) R(LF9ResultTakReserve5) R(LF9ResultTakReserve6)                   \
  S(LSResultTakI) S(LSResultTakTrafoS) S(LSResultTakPverlies) S(LSResultTakBelastinggraad) S(LSResultTakKosten)     \
  N(LSResultTakWelke, 2) S(BResultTakF) S(BResultTakD) S(BResultTakPmj) S(BResultTakP) R(BResultTakReserve1)        \
  R(BResultTakReserve2) R(BResultTakReserve3) S(KRTResultTakIItnom) S(KRTResultTakIIt) S(KRTResultTakIItprocent)    \
  S(KRTResultTakKortsluitvastheid) S(KRTResultTakTk) S(KRTResultTakNetveiligheid) R(KRTResultTakReserve3)           \
  /* result mode per calculation, elements */                                                                       \
  S(LFResultElementP) S(LFResultElementQ) S(LFResultElementI) S(LFResultElementS) S(LFResultElementCos)             \
  S(LFResultElementBelastinggraad) S(LFResultElementVoorStartNa) R(LFResultElementReserve3) S(IECResultElementI)    \
  S(IECResultElementIb) R(IECResultElementReserve2) R(IECResultElementReserve3) S(FAResultElementI012)              \
  S(FAResultElementIabc) S(FAResultElementIk012) S(FAResultElementIkabc) R(FAResultElementReserve3)                 \
  S(LF9ResultElementDetails) R(LF9ResultElementReserve2) R(LF9ResultElementReserve3)                                \
  S(WEXAResultElementAansluitingIf) S(WEXAResultElementAansluitingUf) S(WEXAResultElementAansluitingUa)             \
  S(WEXAResultElementAansluitingIm) S(WEXAResultElementAansluitingT) S(WEXAResultElementAansluitingVoor)            \
  S(WEXAResultElementAansluitingAchter) S(WEXAResultElementAansluitingAanrakingsveiligheid) S(LSResultElementI)     \
  S(LSResultElementU) N(LSResultElementWelke, 2) R(LSResultElementReserve3) S(BResultElementF) S(BResultElementD)   \
  S(BResultElementPmj) S(BResultElementP) S(BResultElementNGE) R(BResultElementReserve1) R(BResultElementReserve2)  \
  R(BResultElementReserve3) S(KRTResultElementTk) S(KRTResultElementNetveiligheid) S(KRTResultElementIItnom)        \
  S(KRTResultElementIIt) S(KRTResultElementIItprocent) S(KRTResultElementKortsluitvastheid)                         \
  R(KRTResultElementReserve1) R(KRTResultElementReserve2) R(KRTResultElementReserve3) S(SVResultElementdU)          \
  S(SVResultElementZ) S(SVResultElementOverigeFasen) R(SVResultElementReserve1) R(SVResultElementReserve2)          \
  R(SVResultElementReserve3)                                                                                        \
  /* number format: the decimal reduction level, and power values without their unit */                            \
  N(ResultDecimaalBeperking, 3) S(ResultZonderVermogensEenheid)

// One display definition. A constructed view has every switch off, every number 0, every
// text empty and no working copy; CreateDisplayView gives it one.
struct TView {
  TView() = default;
  TView(const TView&) = delete;  // copies go through CopyView: the working copy is owned
  TView& operator=(const TView&) = delete;
  ~TView() = default;

  bool Nieuw{};       // added in the open views dialog, not yet confirmed
  bool Verwijderd{};  // removed in the open views dialog, not yet confirmed
  bool Deleted{};     // removed and confirmed: it stays in UserViews but every look-up skips it
  bool ReadOnly{};    // its views file was read-only: never written
  std::string ViewFileNaam;  // the views file it came from; empty for a view made in the dialog
  std::string Naam;
  std::string GelezenNaam;  // the key it stands under in ViewFileNaam; empty while in no file

#define WEXA_VIEW_SWITCH_FIELD(name) bool name{};
#define WEXA_VIEW_NUMBER_FIELD(name, max) uint8_t name{};
  WEXA_VIEW_FIELDS(WEXA_VIEW_SWITCH_FIELD, WEXA_VIEW_SWITCH_FIELD, WEXA_VIEW_NUMBER_FIELD)
#undef WEXA_VIEW_SWITCH_FIELD
#undef WEXA_VIEW_NUMBER_FIELD

  TView* EditView{};  // the dialog's working copy, owned; the working copy has none of its own
};

// One display field of TView by name: exactly one of Switch and Number is set.
struct TViewField {
  std::string_view Naam;
  bool TView::* Switch;
  uint8_t TView::* Number;
  uint8_t Max;   // the highest value of a number (1 for a switch)
  bool Reserve;  // a reserve switch that copies leave alone
};
// Every display field in declaration order.
const std::vector<TViewField>& ViewFields();
// The field of that exact name, or nil.
const TViewField* FindViewField(std::string_view naam);

// The user's views in reading order; owned. Deleted views stay until the end. Used on the
// user-interface thread only.
extern std::vector<TView*> UserViews;

// A view with every field at its default and a working copy, also at its defaults, that has
// none of its own. The caller owns it.
TView* CreateDisplayView();
// Frees the working copy, then the view; nil is allowed.
void FreeDisplayView(TView* view);
// ReadOnly, ViewFileNaam, Naam, then every switch and number except the reserves that no
// code reads; Nieuw, Verwijderd, Deleted and EditView of the destination stay as they were.
void CopyView(const TView& source, TView& destination);
// The index-th view of UserViews that is not Deleted (counting from 0), or nil.
TView* GetUserViewByIndex(int index);
// Frees every view of UserViews and empties the list; at program end.
void FreeUserViews();

// The three standard views, made on first use with their translated names and switches and
// freed at program end; never in UserViews, never edited by the views dialog.
struct TStandardViews {
  TView* Transport{};
  TView* Distributie{};
  TView* Laagspanning{};  // the low-voltage view, the fallback of every network window
};
const TStandardViews& StandardViews();
// Nil for a blank name; the low-voltage view when the name is its name or the translation of
// its name (before any user view of that name); else the first user view that is not deleted
// with exactly that name; else nil. The transport and distribution views are not found.
TView* FindViewByName(std::string_view name);

// True when any active node has its PE conductor earthed (s_PE_a), any active house
// connection its house earth electrode (s_PEh_a), or any active transformer or special
// transformer its PE conductor earthed; false otherwise, also for an empty network.
bool HasRemoteEarthConnection(const TNetwerk& network);
// The same question as the touch-voltage command and the network check ask it.
inline bool HasPEConductor(const TNetwerk& network) { return HasRemoteEarthConnection(network); }

}  // namespace wexa
