// The branch catalogue (common head, kind block, result groups) and the common branch getter,
// with the dispatch to the getter of each branch kind.
#include <cmath>
#include <initializer_list>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/attributes/attributen_takblokken.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace attributen_takken_detail {

// The network-loading rows of the branch kinds, in each kind's order.
void AddNetworkLoadingRows(TCatalogusBouwer& b, uint8_t kind) {
  // The money rows take their unit from the program options. While ProgramOptions is null the unit
  // text stays empty, so the catalogue can also be built without options.
  const std::string currency = ProgramOptions != nullptr ? ProgramOptions->Valuta : std::string();
  // Maps a number to its caption, type and unit. SubLS goes with the values that
  // NetworkLoadingValue reads for the current LS view; 210 lacks it because its cost is read
  // straight from the result. 209 has no case, since its meaning depends on the kind. An unknown
  // number adds nothing and raises no error.
  const auto row = [&](int32_t number) {
    switch (number) {
      case 201: b.Item(201, Vertaal("S,avond"), AttrVast, 5, 0, "kVA", SubLS); break;
      case 202: b.Item(202, Vertaal("I1,avond"), AttrVast, 5, 0, "A", SubLS); break;
      case 203: b.Item(203, Vertaal("I2,avond"), AttrVast, 5, 0, "A", SubLS); break;
      case 204: b.Item(204, Vertaal("Belastinggraad,avond"), AttrVast, 5, 0, "%", SubLS); break;
      case 205: b.Item(205, Vertaal("S,middag"), AttrVast, 5, 0, "kVA", SubLS); break;
      case 206: b.Item(206, Vertaal("I1,middag"), AttrVast, 5, 0, "A", SubLS); break;
      case 207: b.Item(207, Vertaal("I2,middag"), AttrVast, 5, 0, "A", SubLS); break;
      case 208: b.Item(208, Vertaal("Belastinggraad,middag"), AttrVast, 5, 0, "%", SubLS); break;
      case 210: b.Item(210, Vertaal("Verlies"), AttrVast, 6, 0, currency); break;
      case 211: b.Item(211, Vertaal("Ih1,avond"), AttrVast, 5, 0, "A", SubLS); break;
      case 212: b.Item(212, Vertaal("Ih2,avond"), AttrVast, 5, 0, "A", SubLS); break;
      case 213: b.Item(213, Vertaal("Ih1,middag"), AttrVast, 5, 0, "A", SubLS); break;
      case 214: b.Item(214, Vertaal("Ih2,middag"), AttrVast, 5, 0, "A", SubLS); break;
      default: break;
    }
  };
  // The order of the list is the order in which the rows are added, so reordering a list below
  // reorders the catalogue of that kind.
  const auto rows = [&](std::initializer_list<int32_t> numbers) {
    for (int32_t n : numbers) row(n);
  };
  switch (kind) {
    case tkKabel:
      rows({202, 203, 204, 206, 207, 208});
      // 209 has two meanings: investment for a cable, new tap position for both transformer kinds.
      // NetworkLoadingValue splits 209 by kind in the same way, so the two places must change
      // together.
      b.Item(209, Vertaal("Investering"), AttrVast, 6, 0, currency);
      rows({210, 211, 212, 213, 214});
      break;
    case tkTrafo:
    case tkSpecialTrafo:
      rows({201, 202, 203, 204, 205, 206, 207, 208});
      b.Item(209, Vertaal("Trapstand"), AttrGeheel, 5, 0, {}, SubLS);
      row(210);
      break;
    case tkSmoorSpoel:
      rows({202, 203, 204, 206, 207, 208, 210});
      break;
    case tkLink:
      // A link shows currents only. It has no loading degree (204, 208) and no loss (210), in line
      // with the load flow group, where notLink leaves out 240 and 243.
      rows({202, 203, 206, 207, 211, 212, 213, 214});
      break;
    // A connection also ends up here, so its network loading group is opened without rows of its
    // own.
    default:
      break;
  }
}

// The kind decides which groups and rows are added. Each number must fall in the range that
// GetBranchAttributeValue passes to the matching result getter, because the number is the only
// link between a row and its value.
void AddResultGroups(TCatalogusBouwer& b, uint8_t kind) {
  const bool cableOrLink = kind == tkKabel || kind == tkLink;
  const bool transformer = kind == tkTrafo || kind == tkSpecialTrafo;
  // These two tests compare the numeric codes, so they depend on the order of the tk constants.
  // Moving a code, or adding one inside the range, changes which kinds get the loss, short-circuit
  // and harmonics rows.
  const bool cableToSpecial = kind >= tkKabel && kind <= tkSpecialTrafo;
  const bool notLink = kind >= tkVerbinding && kind <= tkSpecialTrafo;

  b.Groep(Vertaal("Netbelasting"), bLS);
  AddNetworkLoadingRows(b, kind);

  b.Groep(Vertaal("Loadflow"), b9LF);
  const char* const end1[] = {"IL1,1", "IL2,1", "IL3,1", "IN,1", "IPE,1"};
  const char* const end2[] = {"IL1,2", "IL2,2", "IL3,2", "IN,2", "IPE,2"};
  // Both ends number their conductors without gaps, 221 to 225 and 226 to 230. With i = 3 the
  // first loop adds 224 as "IN,1", which LoadFlowCurrent turns into I1n.
  for (int i = 0; i < 5; ++i) b.Item(221 + i, end1[i], AttrVast, 6, 0, "A");
  for (int i = 0; i < 5; ++i) b.Item(226 + i, end2[i], AttrVast, 6, 0, "A");
  if (cableOrLink) {
    // The caption counts from 1 while the number counts from 0: i = 2 gives number 234 with
    // caption "Ih3,1", read from I1h3.
    for (int i = 0; i < 4; ++i) b.Item(232 + i, "Ih" + std::to_string(i + 1) + ",1", AttrVast, 6, 0, "A");
    for (int i = 0; i < 4; ++i) b.Item(236 + i, "Ih" + std::to_string(i + 1) + ",2", AttrVast, 6, 0, "A");
  }
  if (transformer) b.Item(231, "Ie", AttrVast, 6, 0, "A");
  if (notLink) {
    b.Item(240, Vertaal("Pverlies"), AttrVast, 6, 0, "W");
    b.Item(243, Vertaal("Belastinggraad"), AttrVast, 5, 0, "%");
  }

  if (kind == tkKabel) {
    b.Groep(Vertaal("Aanrakingsveiligheid"), bWexa);
    b.Item(241, Vertaal("Aanrakingsveilig"), AttrJaNee, 4);
  }

  if (cableToSpecial) {
    b.Groep(Vertaal("Kortsluiting"), bKRT);
    if (kind == tkKabel) {
      b.Item(251, "tk", AttrVast, 7, 3, "s");
      b.Item(252, Vertaal("Netveilig"), AttrJaNee, 4);
    }
    // Each family takes three consecutive numbers: limit, value, percentage of the limit.
    // ShortCircuitValue counts from the first number, so this order within a family is fixed. The
    // families themselves are not in numeric order: 265 to 267 come before 258 to 260.
    b.Item(253, Vertaal("I\u00B2t,max"), AttrVast, 8, 2, "MA\u00B2s");
    b.Item(254, "I\u00B2t", AttrVast, 8, 2, "MA\u00B2s");
    b.Item(255, "I\u00B2t", AttrVast, 6, 0, "%");
    b.Item(256, Vertaal("Foutobject"), AttrTekst, 25);
    b.Item(257, Vertaal("Kortsluitvast"), AttrTekst, 9);
    b.Item(265, Vertaal("In\u00B2t,max"), AttrVast, 8, 2, "MA\u00B2s");
    b.Item(266, "In\u00B2t", AttrVast, 8, 2, "MA\u00B2s");
    b.Item(267, "In\u00B2t", AttrVast, 6, 0, "%");
    b.Item(258, Vertaal("Ia\u00B2t,max"), AttrVast, 8, 2, "MA\u00B2s");
    b.Item(259, "Ia\u00B2t", AttrVast, 8, 2, "MA\u00B2s");
    b.Item(260, "Ia\u00B2t", AttrVast, 6, 0, "%");
    b.Item(262, Vertaal("Ih\u00B2t,max"), AttrVast, 8, 2, "MA\u00B2s");
    b.Item(263, "Ih\u00B2t", AttrVast, 8, 2, "MA\u00B2s");
    b.Item(264, "Ih\u00B2t", AttrVast, 6, 0, "%");

    b.Groep(Vertaal("Harmonischen"), b9H);
    const char* const conductors[] = {"L1", "L2", "L3", "N", "PE"};
    for (int i = 0; i < 5; ++i)
      b.Item(271 + i, std::string("Irms,") + conductors[i] + ",1", AttrVast, 6, 0, "A");
    for (int i = 0; i < 5; ++i)
      b.Item(276 + i, std::string("Irms,") + conductors[i] + ",2", AttrVast, 6, 0, "A");
    // Only the three phases have a distortion per end, so 281 to 283 serve end 1 and 286 to 288
    // end 2. HarmonicsValue returns without a value for 284 and 285.
    for (int i = 0; i < 3; ++i) b.Item(281 + i, std::string("THD,") + conductors[i] + ",1", AttrVast, 6, 2, "%");
    for (int i = 0; i < 3; ++i) b.Item(286 + i, std::string("THD,") + conductors[i] + ",2", AttrVast, 6, 2, "%");
    b.Item(289, "THD", AttrVast, 6, 2, "%");
  }

  AddReliabilityAttributes(b);
}

}  // namespace attributen_takken_detail

// Builds the whole tree for one branch kind: common head, kind block, result groups. The numbers
// need not rise from row to row (118 stands between 105 and 106); they are keys for the getters,
// so a renumbered row also needs its case there changed.
void BuildBranchAttributeTree(TAttribuutBoom& tree, uint8_t branchKind) {
  TCatalogusBouwer b(tree);
  b.Item(101, Vertaal("Nummer"), AttrGeheel, 5);
  b.Item(102, Vertaal("Naam"), AttrTekst, 25);
  b.Item(103, Vertaal("Knooppunt1.nummer"), AttrGeheel, 5);
  b.Item(104, Vertaal("Knooppunt1.naam"), AttrTekst, 25);
  b.Item(105, Vertaal("Knooppunt1.ID"), AttrTekst, 25);
  b.Item(118, Vertaal("Knooppunt1.Veld"), AttrTekst, 15);
  b.Item(106, Vertaal("s1"), AttrSchakelaars, 3);
  b.Item(108, Vertaal("Knooppunt2.nummer"), AttrGeheel, 5);
  b.Item(109, Vertaal("Knooppunt2.naam"), AttrTekst, 25);
  b.Item(110, Vertaal("Knooppunt2.ID"), AttrTekst, 25);
  b.Item(119, Vertaal("Knooppunt2.Veld"), AttrTekst, 15);
  b.Item(111, Vertaal("s2"), AttrSchakelaars, 3);
  b.Item(113, Vertaal("Bijzonderheden"), AttrTekst, 60);
  b.Item(117, Vertaal("Bijzonderheden per kenmerk"), AttrKenmerken, 60);
  b.Item(116, Vertaal("Notitie"), AttrTekst, 60);
  b.Item(114, Vertaal("Selectie(s)"), AttrTekst, 60);
  // A kind code without a case gets no block of its own, but still the common head and those
  // result groups that do not depend on the kind.
  switch (branchKind) {
    case tkVerbinding: AddConnectionAttributes(b); break;
    case tkKabel: AddCableAttributes(b); break;
    case tkTrafo: AddTransformerAttributes(b); break;
    case tkSmoorSpoel: AddChokeCoilAttributes(b); break;
    case tkSpecialTrafo: AddSpecialTransformerAttributes(b); break;
    case tkLink: AddLinkAttributes(b); break;
    default: break;
  }
  attributen_takken_detail::AddResultGroups(b, branchKind);
}

namespace attributen_takken_detail {

// Fills v from the network loading result. Nothing is written when AvailableResult gives null.
// ReadLSViewValue needs the network because the value depends on its current LS view, whereas the
// two costs, 209 for a cable and 210, are single numbers.
void NetworkLoadingValue(const TTak& branch, const TAttribuutBeschrijving& d, const TNetwerk& network,
                         TAttribuutWaarde& v) {
  const TLSTakResult* r = AvailableResult(branch, branch.LSResult, d, v);
  if (r == nullptr) return;
  const uint8_t kind = GetBranchKindCode(&branch);
  const bool transformer = kind == tkTrafo || kind == tkSpecialTrafo;
  switch (d.Roepnummer) {
    case 201:
      if (transformer) ReadLSViewValue(r->Smax, network, v);
      break;
    // The rows captioned "avond" read the fields ending in max and those captioned "middag" the
    // fields ending in min, so 202 and 206 are the same current in two load situations.
    case 202: ReadLSViewValue(r->I1max, network, v); break;
    case 203: ReadLSViewValue(r->I2max, network, v); break;
    case 204: ReadLSViewValue(r->BelastinggraadMax, network, v); break;
    case 205: ReadLSViewValue(r->Smin, network, v); break;
    case 206: ReadLSViewValue(r->I1min, network, v); break;
    case 207: ReadLSViewValue(r->I2min, network, v); break;
    case 208: ReadLSViewValue(r->BelastinggraadMin, network, v); break;
    case 209:
      if (kind == tkKabel) {
        v.RealValue = r->Kinvestering;
      } else if (transformer) {
        // A negative view index, or one beyond the stored tap positions, makes the attribute
        // unavailable. The sign is tested before the cast to size_t, and the list is indexed only
        // after both tests.
        const int32_t i = GetLSViewIndex(network);
        if (SetAttributeAvailable(i >= 0 && static_cast<std::size_t>(i) < r->NieuweTrapstanden.size(), v))
          v.IntegerValue = r->NieuweTrapstanden[static_cast<std::size_t>(i)][2];
      }
      break;
    case 210: v.RealValue = r->Kverlies; break;
    case 211: ReadLSViewValue(r->I1hmax, network, v); break;
    case 212: ReadLSViewValue(r->I2hmax, network, v); break;
    case 213: ReadLSViewValue(r->I1hmin, network, v); break;
    case 214: ReadLSViewValue(r->I2hmin, network, v); break;
    default: break;
  }
}

using TBranchCurrent = TLF9Waarde TLF9TakResult::*;

// Translates a number into a pointer to a result field, so that LoadFlowValue can treat all
// conductor currents alike. 231, 240 and 243 are left out on purpose of this table and give
// nullptr, which sends them to the second switch of the caller.
TBranchCurrent LoadFlowCurrent(int32_t number) {
  switch (number) {
    case 221: return &TLF9TakResult::I1a;
    case 222: return &TLF9TakResult::I1b;
    case 223: return &TLF9TakResult::I1c;
    case 224: return &TLF9TakResult::I1n;
    case 225: return &TLF9TakResult::I1pe;
    case 226: return &TLF9TakResult::I2a;
    case 227: return &TLF9TakResult::I2b;
    case 228: return &TLF9TakResult::I2c;
    case 229: return &TLF9TakResult::I2n;
    case 230: return &TLF9TakResult::I2pe;
    case 232: return &TLF9TakResult::I1h1;
    case 233: return &TLF9TakResult::I1h2;
    case 234: return &TLF9TakResult::I1h3;
    case 235: return &TLF9TakResult::I1h4;
    case 236: return &TLF9TakResult::I2h1;
    case 237: return &TLF9TakResult::I2h2;
    case 238: return &TLF9TakResult::I2h3;
    case 239: return &TLF9TakResult::I2h4;
    default: return nullptr;
  }
}

void LoadFlowValue(const TTak& branch, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  const TLF9TakResult* r = AvailableResult(branch, branch.LF9Result, d, v);
  if (r == nullptr) return;
  // A null member pointer counts as false, so this block handles exactly the numbers known to
  // LoadFlowCurrent. For example, 228 gives I2c, and its LF9UpperModulus becomes the value.
  if (const TBranchCurrent field = LoadFlowCurrent(d.Roepnummer)) {
    v.RealValue = LF9UpperModulus(r->*field);
    return;
  }
  switch (d.Roepnummer) {
    case 231: v.RealValue = GetComplexModulus(r->Ie); break;
    case 240: v.RealValue = r->Pverlies; break;
    case 243: v.RealValue = r->Belastinggraad[1]; break;
    default: break;
  }
}

// The part of an I²t in percent of its limit; not available without a limit.
void ShortCircuitShare(double value, double limit, bool percent, TAttribuutWaarde& v) {
  // Without percent the value passes unchanged, even if there is no limit. With percent the limit
  // must be above zero, which also prevents a division by zero: a value of 30 against a limit of
  // 120 gives 25.
  if (!percent) {
    v.RealValue = value;
    return;
  }
  if (SetAttributeAvailable(limit > 0, v)) v.RealValue = value / limit * 100;
}

void ShortCircuitValue(const TTak& branch, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  const int32_t n = d.Roepnummer;
  // These two come from the fault result, the other numbers from KortsluitResult, so they are
  // split off before that second result is fetched. Storingen[bKRT] must be nonzero as well.
  if (n == 251 || n == 252) {
    const TKortsluitFaultsResult* r = AvailableResult(branch, branch.KortsluitFaultsResult, d, v);
    if (r == nullptr || !SetAttributeAvailable(branch.Storingen[bKRT] != 0, v)) return;
    // Both fields are filled for either number. The catalogue declares 251 as a numeric row and
    // 252 as a yes/no row, so each has its own field.
    v.RealValue = r->Tk;
    v.BoolValue = r->Netveilig;
    return;
  }
  const TKortsluitTakResult* r = AvailableResult(branch, branch.KortsluitResult, d, v);
  if (r == nullptr) return;
  // The four I²t families: the limit, the value and the value in percent of the limit.
  const auto family = [&](double limit, double value, int32_t first) {
    // The offset from first selects the limit (0), the value (1) or the percentage (2). For n =
    // 267 and first = 265 the offset is 2, so InInT is given as a percentage of InInTmax.
    if (n == first) {
      if (SetAttributeAvailable(limit > 0, v)) v.RealValue = limit;
    } else {
      ShortCircuitShare(value, limit, n == first + 2, v);
    }
  };
  switch (n) {
    case 253: case 254: case 255: family(r->IkIkTmax, r->IkIkT, 253); break;
    case 258: case 259: case 260: family(r->IaIaTmax, r->IaIaT, 258); break;
    case 262: case 263: case 264: family(r->IhIhTmax, r->IhIhT, 262); break;
    case 265: case 266: case 267: family(r->InInTmax, r->InInT, 265); break;
    case 256:
      // The fault object is a pointer that may be null; it is described only after that test.
      if (SetAttributeAvailable(r->FoutObject != nullptr, v)) v.StringValue = DescribeObject(r->FoutObject, 3);
      break;
    // Row 257 is a text row, not a yes/no row, so the boolean is turned into text here.
    case 257: v.StringValue = JaNeeText(r->KortsluitVast); break;
    default: break;
  }
}

void HarmonicsValue(const TTak& branch, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  const TH9TakResult* r = AvailableResult(branch, branch.H9Result, d, v);
  if (r == nullptr) return;
  const int32_t n = d.Roepnummer;
  if (n == 289) {
    v.RealValue = r->THD;
    return;
  }
  if (n >= 271 && n <= 280) {
    // The ten currents are two runs of five. For n = 279 the side is 2 and k is 8 % 5 = 3, the
    // neutral at end 2, so the neutral test gets that side; the phase and earth tests are made for
    // the branch as a whole.
    const int32_t side = n <= 275 ? 1 : 2;
    const int32_t k = (n - 271) % 5;
    bool present = true;
    if (k <= 2) present = HasBranchPhaseConductorData(branch);
    else if (k == 3) present = HasBranchNeutralConductor(branch, side);
    else present = HasBranchEarthConductorData(branch);
    if (!SetAttributeAvailable(present, v)) return;
    const float squares[] = {r->I1a_rms_Kwadraat, r->I1b_rms_Kwadraat, r->I1c_rms_Kwadraat, r->I1n_rms_Kwadraat,
                             r->I1pe_rms_Kwadraat, r->I2a_rms_Kwadraat, r->I2b_rms_Kwadraat, r->I2c_rms_Kwadraat,
                             r->I2n_rms_Kwadraat, r->I2pe_rms_Kwadraat};
    // The result holds squares, hence the root. The array follows the row order, so n - 271 is a
    // valid index from 0 to 9; reordering either one would show a current under the wrong
    // conductor.
    v.RealValue = std::sqrt(squares[n - 271]);
    return;
  }
  const bool first = n >= 281 && n <= 283;
  if (!first && !(n >= 286 && n <= 288)) return;
  if (!SetAttributeAvailable(HasBranchPhaseConductorData(branch), v)) return;
  // Closes the gap in the numbers: 281 to 283 become 0 to 2 and 286 to 288 become 3 to 5. So 287
  // gives 4, which is I2b in both arrays below.
  const int32_t i = first ? n - 281 : 3 + n - 286;
  const float squares[] = {r->I1a_h_Kwadraat, r->I1b_h_Kwadraat, r->I1c_h_Kwadraat,
                           r->I2a_h_Kwadraat, r->I2b_h_Kwadraat, r->I2c_h_Kwadraat};
  const TComplex fundamental[] = {r->I1a_lf, r->I1b_lf, r->I1c_lf, r->I2a_lf, r->I2b_lf, r->I2c_lf};
  const double i1 = GetComplexModulus(fundamental[i]);
  // The distortion is the root of the harmonic squares in percent of the fundamental: a square of
  // 25 with a fundamental of 100 gives 5. A fundamental of 1 or less makes it unavailable, which
  // also keeps the divisor away from zero.
  if (SetAttributeAvailable(i1 > 1, v)) v.RealValue = std::sqrt(squares[i]) * 100 / i1;
}

}  // namespace attributen_takken_detail

// Getter for the numbers that all branch kinds share. It resets v first, so whatever a kind getter
// wrote before falling back to this method is lost. A number without a case or range leaves v as
// the reset left it, and v is formatted in every case.
void GetBranchAttributeValue(const TTak& branch, const TAttribuutBeschrijving& d, const TNetwerk& network,
                             TAttribuutWaarde& v) {
  using namespace attributen_takken_detail;
  ResetAttributeValue(v);
  const int32_t n = d.Roepnummer;
  switch (n) {
    case RemarkAttributeNumber: SetRemarkValue(branch.Bijzonderheden, d, v); break;
    case 101: v.IntegerValue = branch.Nr; break;
    case 102: v.StringValue = branch.Naam; break;
    case 103: NodeIdentityValue(branch.FirstKnoop, 0, v); break;
    case 104: NodeIdentityValue(branch.FirstKnoop, 1, v); break;
    case 105: NodeIdentityValue(branch.FirstKnoop, 2, v); break;
    case 106: v.IntegerValue = MergeThreePhaseStates(branch.First_s_L1, branch.First_s_L2, branch.First_s_L3); break;
    case 107: RailSystemNameValue(branch.FirstKnoop, v); break;
    case 108: NodeIdentityValue(branch.SecKnoop, 0, v); break;
    case 109: NodeIdentityValue(branch.SecKnoop, 1, v); break;
    case 110: NodeIdentityValue(branch.SecKnoop, 2, v); break;
    case 111: v.IntegerValue = MergeThreePhaseStates(branch.Sec_s_L1, branch.Sec_s_L2, branch.Sec_s_L3); break;
    case 112: RailSystemNameValue(branch.SecKnoop, v); break;
    case 113: v.StringValue = ParticularsText(branch.Bijzonderheden, network.Eigenschappen); break;
    case 114: v.StringValue = SelectionNamesText(&branch, network); break;
    case 115: v.BoolValue = branch.Grens; break;
    case 116: v.StringValue = NoteText(branch.Notitie); break;
    case 118: v.StringValue = branch.FirstVeld; break;
    case 119: v.StringValue = branch.SecVeld; break;
    default:
      // From 201 on, the range of the number chooses the result to read. 241 lies inside the load
      // flow numbers but belongs to WexaResult, which is why that range stops at 240 and 243 is
      // tested separately.
      if (n >= 201 && n <= 214) NetworkLoadingValue(branch, d, network, v);
      else if ((n >= 221 && n <= 240) || n == 243) LoadFlowValue(branch, d, v);
      else if (n == 241) {
        // The branch counts as touch-safe only when NOnveilig is zero.
        if (const TWexaTakResult* r = AvailableResult(branch, branch.WexaResult, d, v)) v.BoolValue = r->NOnveilig == 0;
      } else if (n >= 251 && n <= 267) ShortCircuitValue(branch, d, v);
      else if (n >= 271 && n <= 289) HarmonicsValue(branch, d, v);
      else if (n >= 341 && n <= 344) ReliabilityValue(branch, branch.BetrouwbaarheidResult, d, v);
      break;
  }
  FormatAttributeValue(v, d);
}

// Entry point when only the base class is known. The chosen getter tries its own numbers and then
// falls back to GetBranchAttributeValue, not to this method, which would call it again without
// end.
void GetBranchKindAttributeValue(const TTak& branch, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                 TAttribuutWaarde& v) {
  // static_cast does not check the object, so the kind code alone must guarantee the class. A new
  // kind needs its own case with the matching cast; until then the default answers only the common
  // numbers.
  switch (GetBranchKindCode(&branch)) {
    case tkVerbinding: GetConnectionAttributeValue(static_cast<const TVerbinding&>(branch), d, network, v); break;
    case tkKabel: GetCableAttributeValue(static_cast<const TKabel&>(branch), d, network, v); break;
    case tkTrafo: GetTransformerAttributeValue(static_cast<const TTrafo&>(branch), d, network, v); break;
    case tkSmoorSpoel: GetChokeCoilAttributeValue(static_cast<const TSmoorSpoel&>(branch), d, network, v); break;
    case tkSpecialTrafo:
      GetSpecialTransformerAttributeValue(static_cast<const TSpecialTrafo&>(branch), d, network, v);
      break;
    case tkLink: GetLinkAttributeValue(static_cast<const TLink&>(branch), d, network, v); break;
    default: GetBranchAttributeValue(branch, d, network, v); break;
  }
}

}  // namespace wexa
