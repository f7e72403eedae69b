/*
 * Finds the limits that apply to a nominal voltage or an object, tests values against them, gives
 * fault kinds their texts, and brings fault marks and main cable results up to date. The voltage
 * tests go through ClassifyVoltageLevel and LimitsOfLevel, the loading tests through LoadingGroup;
 * both answer false where no limit applies. Marks are kept per calculation kind in Storingen, and
 * SelectFaultStates copies those of one kind to Storing, so it has to run after they are set.
 */
#include "core/fileformat/spanningsniveaus.h"

#include <algorithm>

#include "core/model/calcoptions.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace spanningsniveaus_detail {

// The four values are factors on the nominal voltage, not voltages: with Upper 1.1 and 10 kV
// nominal the first upper bound is 11 kV.
struct VoltageLimits {
  double Upper;
  double UpperSecond;
  double Lower;
  double LowerSecond;
};

VoltageLimits LimitsOfLevel(const TCalculationOptions& o, int32_t level) {
  switch (level) {
    case 1:
      return {o.Umax_LS, o.Umaxmax_LS, o.Umin_LS, o.Uminmin_LS};
    case 2:
      return {o.Umax_MS, o.Umaxmax_MS, o.Umin_MS, o.Uminmin_MS};
    case 3:
      return {o.Umax_TS, o.Umaxmax_TS, o.Umin_TS, o.Uminmin_TS};
    // Level 4 ends here, and so would level 0; the callers therefore turn away 0 first.
    default:
      return {o.Umax_HS, o.Umaxmax_HS, o.Umin_HS, o.Uminmin_HS};
  }
}

// The loading limit group of an object: 1 connections, 2 transformers, 3 machines, 4 a
// fixed 100 % (links, secondary objects), 0 none.
int32_t LoadingGroup(const TKardonObject* object) {
  // The kind code is tested before each static_cast, because the cast itself checks nothing. Kinds
  // not named get 0, which the loading tests take as no limit.
  switch (GetObjectKindCode(object)) {
    case okTak:
      switch (GetBranchKindCode(static_cast<const TTak*>(object))) {
        case tkVerbinding:
        case tkKabel:
        case tkSmoorSpoel:
          return 1;
        case tkTrafo:
        case tkSpecialTrafo:
          return 2;
        case tkLink:
          return 4;
        default:
          return 0;
      }
    case okDwTrafo:
      return 2;
    case okElement:
      switch (GetElementKindCode(static_cast<const TElement*>(object))) {
        case ekSyngen:
        case ekSynMot:
        case ekASynGen:
        case ekASynMot:
        case ekASynMotGroep:
        case ekWindturbine:
          return 3;
        case ekTrafoBel:
          return 2;
        default:
          return 0;
      }
    case okSecundair:
      return 4;
    default:
      return 0;
  }
}

struct FaultTexts {
  const char* Prefix;
  const char* Plain;
  const char* Code;
};

// Indexed by the number of the TFaultSoort, so the rows must keep the order of the enumeration.
constexpr FaultTexts FaultKindTexts[FaultSoortCount] = {
    {"geen", "", ""},
    {"fase a-aarde-", "fase a - aarde", "a-0"},
    {"fase b-aarde-", "fase b - aarde", "b-0"},
    {"fase c-aarde-", "fase c - aarde", "c-0"},
    {"fase a-fase b-", "fase a - fase b", "a-b"},
    {"fase a-fase c-", "fase a - fase c", "a-c"},
    {"fase b-fase c-", "fase b - fase c", "b-c"},
    {"fase a-fase b-aarde-", "fase a - fase b - aarde", "a-b-0"},
    {"fase a-fase c-aarde-", "fase a - fase c - aarde", "a-c-0"},
    {"fase b-fase c-aarde-", "fase b - fase c - aarde", "b-c-0"},
    {"symmetrische", "symmetrisch", "a-b-c"},
    {"symmetrische aard-", "symmetrisch - aarde", "a-b-c-0"},
    {"driefase-aard-", "driefase - aarde", "a0-b0-c0"},
    {"fase a-", "fase a", "Oa"},
    {"fase b-", "fase b", "Ob"},
    {"fase c-", "fase c", "Oc"},
    {"fase ab-", "fase a en b", "Oab"},
    {"fase ac-", "fase a en c", "Oac"},
    {"fase bc-", "fase b en c", "Obc"},
    {"fase abc-", "fase a, b en c", "Oabc"},
};

// Every drawable object whose fault marks a calculation sets.
template <class F>
void ForEachMarkedObject(TNetwerk& network, F&& f) {
  // Elements are reached through their node. The two flags tell f whether it has a branch or a
  // three-winding transformer.
  for (TKnooppunt* node : network.KnoopLijst) {
    f(*node, false, false);
    for (TElement* element : node->ElementLijst) f(*element, false, false);
  }
  for (TTak* branch : network.TakLijst) f(*branch, true, false);
  for (TDwTrafo* transformer : network.DwTrafoLijst) f(*transformer, false, true);
  for (TSecundair* secondary : network.SecundairLijst) f(*secondary, false, false);
}

// Takes the maximum per position and grows mine where theirs is longer: {50, 80} raised by {60,
// 70, 90} gives {60, 80, 90}. A shorter theirs leaves the tail of mine alone.
void RaiseArray(std::vector<float>& mine, const TLSReeks& theirs) {
  if (mine.size() < theirs.size()) mine.resize(theirs.size(), 0.0f);
  for (std::size_t j = 0; j < theirs.size(); ++j) mine[j] = std::max(mine[j], theirs[j]);
}

}  // namespace spanningsniveaus_detail

// Tested from the top down, so each bound belongs to the higher level: 35 gives 3 and 34.9 gives
// 2.
int32_t ClassifyVoltageLevel(double u) {
  if (u >= 100) return 4;
  if (u >= 35) return 3;
  if (u >= 1) return 2;
  if (u >= 0) return 1;
  return 0;
}

bool MonitorVoltageAboveLimit(int32_t limitStep, const TCalculationOptions& options, double u, double unom) {
  const int32_t level = ClassifyVoltageLevel(unom);
  if (level == 0) return false;
  const auto limits = spanningsniveaus_detail::LimitsOfLevel(options, level);
  // The comparison is strict, so a voltage exactly on the bound does not count. Any limitStep
  // other than 0 takes the second factor.
  return u > unom * (limitStep == 0 ? limits.Upper : limits.UpperSecond);
}

bool MonitorVoltageBelowLimit(int32_t limitStep, const TCalculationOptions& options, double u, double unom) {
  const int32_t level = ClassifyVoltageLevel(unom);
  if (level == 0) return false;
  const auto limits = spanningsniveaus_detail::LimitsOfLevel(options, level);
  return u < unom * (limitStep == 0 ? limits.Lower : limits.LowerSecond);
}

bool MonitorLoadingAboveLimit(const TKardonObject* object, int32_t limitStep, const TCalculationOptions& o, double b) {
  const bool first = limitStep == 0;
  switch (spanningsniveaus_detail::LoadingGroup(object)) {
    case 1:
      return b > (first ? o.Bmax_Verbindingen : o.Bmaxmax_Verbindingen);
    case 2:
      return b > (first ? o.Bmax_Trafos : o.Bmaxmax_Trafos);
    case 3:
      return b > (first ? o.Bmax_Machines : o.Bmaxmax_Machines);
    case 4:
      return b > 100;
    default:
      return false;
  }
}

bool MonitorLoadingBelowLimit(const TKardonObject* object, const TCalculationOptions& o, double b) {
  switch (spanningsniveaus_detail::LoadingGroup(object)) {
    case 1:
      return b < o.Blaag_Verbindingen;
    case 2:
      return b < o.Blaag_Trafos;
    case 3:
      return b < o.Blaag_Machines;
    // Group 4 lands here too: links and secondary objects have an upper bound but no lower one.
    default:
      return false;
  }
}

// Both ends are open: with limit 110, 150 counts but 220 does not. A limit of 0 or less gives
// false for any value, here and in the next test.
bool IsOverVoltage(double value, double limit) { return limit < value && value < 2 * limit; }
bool IsUnderVoltage(double value, double limit) { return limit / 2 < value && value < limit; }

bool FaultKindSetsOverlap(TFaultSoortSet a, TFaultSoortSet b) { return !(a * b).Empty(); }

void FaultLocationKindText(TFaultSoort kind, bool prefixForm, std::string& text) {
  const auto n = static_cast<int>(kind);
  if (n < 0 || n >= FaultSoortCount) return;
  const auto& t = spanningsniveaus_detail::FaultKindTexts[n];
  if (!prefixForm) {
    text = n == 0 ? std::string() : Vertaal(t.Plain);
  } else {
    text = Vertaal(t.Prefix);
    // The other prefixes end in a hyphen that joins the next word; "geen" and "symmetrische" are
    // words of their own and need the blank.
    if (n == 0 || n == 10) text += ' ';
  }
}

void FaultKindSetText(TFaultSoortSet set, bool prefixForm, std::string& text) {
  text.clear();
  for (int n = 0; n < FaultSoortCount; ++n) {
    const auto kind = static_cast<TFaultSoort>(n);
    if (!set.Contains(kind)) continue;
    std::string one;
    FaultLocationKindText(kind, prefixForm, one);
    // Kind 0 adds an empty text in the plain form, but as it comes first, text is then still empty
    // and no stray comma follows. Kinds 1 and 4 give "fase a - aarde, fase a - fase b" before
    // translation.
    if (!text.empty()) text += ", ";
    text += one;
  }
}

void FaultKindText(TFaultSoort kind, std::string& text) {
  const auto n = static_cast<int>(kind);
  if (n < 0 || n >= FaultSoortCount) return;
  text = spanningsniveaus_detail::FaultKindTexts[n].Code;
}

void ClearFaultMarksOfCalculation(TNetwerk& network, TBerekening kind) {
  spanningsniveaus_detail::ForEachMarkedObject(network, [&](TKardonObject& o, bool, bool) { o.Storingen[kind] = 0; });
}

void SelectFaultStates(TNetwerk& network, TBerekening kind) {
  spanningsniveaus_detail::ForEachMarkedObject(network, [&](TKardonObject& o, bool branch, bool threeWinding) {
    // The mark in Storingen stays as it is; under bIEC a branch with mark 1 shows 2, one with mark
    // 0 shows 0.
    const uint8_t mark = o.Storingen[kind];
    o.Storing = mark;
    if (kind == bIEC && mark != 0) {
      if (branch) o.Storing = 2;
      if (threeWinding) o.Storing = 3;
    }
  });
}

void UpdateMainCableResults(THoofdkabel& m) {
  // Everything is reset first, so that nothing lingers from an earlier call and a main cable
  // without cables ends with an empty summary and KortsluitVast true.
  m.Resultaten.Clear();
  m.BelastinggraadMax.clear();
  m.BelastinggraadMin.clear();
  m.Belastinggraad.assign(3, 0.0f);
  m.NOnveilig = 0;
  m.KortsluitVast = true;
  m.THD = 0;
  for (const TKabel* cable : m.Kabels) {
    m.Resultaten = m.Resultaten + cable->Resultaten;
    // A result counts only if the cable's set holds its kind and the pointer is not null; the
    // kinds below are guarded likewise.
    if (cable->Resultaten.Contains(bLS) && cable->LSResult != nullptr) {
      spanningsniveaus_detail::RaiseArray(m.BelastinggraadMax, cable->LSResult->BelastinggraadMax);
      spanningsniveaus_detail::RaiseArray(m.BelastinggraadMin, cable->LSResult->BelastinggraadMin);
    }
    if (cable->Resultaten.Contains(b9LF) && cable->LF9Result != nullptr) {
      for (int j = -1; j <= 1; ++j) {
        // The result is indexed from -1 to 1, the vector from 0 to 2, hence the shift by one.
        float& mine = m.Belastinggraad[static_cast<std::size_t>(j + 1)];
        mine = std::max(mine, static_cast<float>(cable->LF9Result->Belastinggraad[j]));
      }
    }
    // This count adds up over the cables, while loadings and THD take the highest value.
    if (cable->Resultaten.Contains(bWexa) && cable->WexaResult != nullptr) m.NOnveilig += cable->WexaResult->NOnveilig;
    if (cable->Resultaten.Contains(bKRT) && cable->KortsluitResult != nullptr && !cable->KortsluitResult->KortsluitVast)
      m.KortsluitVast = false;
    if (cable->Resultaten.Contains(b9H) && cable->H9Result != nullptr) m.THD = std::max(m.THD, cable->H9Result->THD);
  }
}

}  // namespace wexa
