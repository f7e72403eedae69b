/*
 * Holds the small readers and writers that the section files combine into whole records. Values
 * pass between a line's field reader and the model in fixed order, and a version number decides
 * which fields are present. Readers advance the shared field reader, so they must be called in
 * file order, and fields without a use are still consumed. Failures are gathered in the caller's
 * invalid flag while reading goes on. The conversions at the end turn quantities of older files
 * into those the model holds.
 */
#include "core/fileformat/sectiehulp.h"

#include <cmath>

#include "core/engineering/objecttests.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/netwerkschrijver.h"
#include "platform/checked.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/predicaten.h"
#include "core/model/types.h"

namespace wexa {

// The list is gone through once per rank, so that a better match later in the list wins over a
// weaker one before it: with a merely present presentation first and a visible one second, the
// second is returned.
TKardonObjectPresentatie* FindPresentationOnSheetForRead(const TKardonObject* object, const TSheet* sheet) {
  if (object == nullptr || sheet == nullptr) return nullptr;
  for (TKardonObjectPresentatie* p : object->Presentaties)
    if (IsPresentationVisibleOnSheet(p, sheet)) return p;
  for (TKardonObjectPresentatie* p : object->Presentaties)
    if (IsPresentationPresentOnSheet(p, sheet)) return p;
  for (TKardonObjectPresentatie* p : object->Presentaties)
    if (p != nullptr && p->Sheet == sheet) return p;
  return nullptr;
}

bool IsNoTypeName(std::string_view name) { return name.empty() || name == "\"\""; }

void WritePatternReference(TNetwerkSchrijver& out, const TPatroon* pattern) {
  out.WriteInteger(pattern != nullptr ? pattern->Nr : 0);
}

void WriteGrowthReference(TNetwerkSchrijver& out, const TGroei* growth) {
  out.WriteInteger(growth != nullptr ? growth->Nr : 0);
}

uint8_t ReadOrdinal(TVeldLezer& fields, uint8_t count, bool& invalid) {
  const int32_t value = fields.Integer(invalid);
  // The range is tested on the full integer, before the narrowing: 256 would otherwise turn into
  // ordinal 0 unnoticed. With a count of 3 the values 0, 1 and 2 pass.
  if (value < 0 || value >= count) {
    invalid = true;
    return 0;
  }
  return static_cast<uint8_t>(value);
}

bool HasFurtherFields(const TVeldLezer& fields) { return !fields.IsBlank(); }

int32_t CountFurtherFields(const TVeldLezer& fields) {
  // Counting works on a copy of the reader, which leaves the caller's own place on the line where
  // it was.
  TVeldLezer count = fields;
  int32_t n = 0;
  while (!count.IsBlank()) {
    count.NextField();
    n = CheckedAdd(n, 1);
  }
  return n;
}

// The value passed in is the default: the caller must set it beforehand, because a line that has
// ended leaves it untouched and does not set invalid. The two functions below work the same way.
void ReadFurtherFlag(TVeldLezer& fields, bool& value, bool& invalid) {
  if (HasFurtherFields(fields)) value = fields.Flag(invalid);
}

void ReadFurtherSmallInt(TVeldLezer& fields, int16_t& value, bool& invalid) {
  if (HasFurtherFields(fields)) value = fields.SmallInt(invalid);
}

void ReadFurtherReal(TVeldLezer& fields, double& value, bool& invalid) {
  if (HasFurtherFields(fields)) value = fields.Real(invalid);
}

namespace sectiehulp_detail {

// One table serves both writing and reading, so the two cannot get out of step; its order is the
// file order.
constexpr double TKabeltype::* CableLibraryValues[] = {&TKabeltype::R,  &TKabeltype::X,  &TKabeltype::TanDelta,
                                                       &TKabeltype::R0, &TKabeltype::X0, &TKabeltype::Loopsnelheid};

}  // namespace sectiehulp_detail

void WriteCableTypeLibraryValues(TNetwerkSchrijver& out, const TKabeltype& type) {
  for (const auto member : sectiehulp_detail::CableLibraryValues) out.WriteReal(type.*member);
}

void ReadCableTypeLibraryValues(int32_t version, TVeldLezer& fields, TKabeltype& type, bool foundInLibrary,
                                bool& invalid) {
  if (version < CableTypeLibraryValuesSince) return;
  for (const auto member : sectiehulp_detail::CableLibraryValues) {
    // The field is read even when the library knew the type, so that the reader moves past it;
    // only the storing depends on foundInLibrary. Starting from the present value means that a
    // missing field changes nothing.
    double value = type.*member;
    ReadFurtherReal(fields, value, invalid);
    if (!foundInLibrary) type.*member = value;
  }
}

void ReadLineStyleOfVersion(int32_t version, TVeldLezer& f, TKardonObjectPresentatie& p, bool& invalid) {
  // Where the style has no meaning the integer is still consumed, and Stijl keeps its value.
  if (LineStyleIgnoredIn(version)) f.Integer(invalid);
  else p.Stijl = f.ShortInt(invalid);
}

void ReadTextStyleOfVersion(int32_t version, TVeldLezer& f, TKardonObjectPresentatie& p, bool& invalid,
                            bool earlyTextColour) {
  if (version >= PresentationTextStyleSince) {
    ReadTextStyle(f, p, invalid);
    return;
  }
  // This flag matters only for versions before PresentationTextStyleSince, since the later form
  // has returned above.
  if (earlyTextColour) p.TekstKleur = f.Colour(invalid);
  if (version >= PresentationFontSince) p.Lettertype = f.Text("Lettertype");
  p.TekstGrootte = f.SmallInt(invalid);
}

void ReadTextFlags(int32_t version, TVeldLezer& f, TKardonObjectPresentatie& p, bool& invalid) {
  p.GeenTekst = f.Flag(invalid);
  if (version >= PresentationFontSince) p.TekstOpDeKop = f.Flag(invalid);
}

void ReadNoteOffsets(int32_t version, TVeldLezer& f, int32_t& x, int32_t& y, bool& invalid) {
  if (version < PresentationTextStyleSince) return;
  x = f.Integer(invalid);
  y = f.Integer(invalid);
}

// The order of these calls is the order of the fields in the file. Text colour in the early form
// is not expected here, as earlyTextColour keeps its default of false.
void ReadPresentationLook(int32_t version, TVeldLezer& f, TKardonObjectPresentatie& p, bool& invalid) {
  p.Kleur = f.Colour(invalid);
  p.Grootte = f.SmallInt(invalid);
  p.Dikte = f.ShortInt(invalid);
  ReadLineStyleOfVersion(version, f, p, invalid);
  ReadTextStyleOfVersion(version, f, p, invalid);
  ReadTextFlags(version, f, p, invalid);
}

void WritePresentationLook(TNetwerkSchrijver& out, const TKardonObjectPresentatie& p, bool twoBlanksAfterStyle) {
  out.WriteColour(p.Kleur);
  out.WriteInteger(p.Grootte);
  out.WriteInteger(p.Dikte);
  out.WriteInteger(p.Stijl);
  if (twoBlanksAfterStyle) out.WriteText(" ");
  out.WriteColour(p.TekstKleur);
  out.WriteInteger(p.TekstGrootte);
  out.WriteString(p.Lettertype);
  out.WriteInteger(p.TekstStijl);
  out.WriteFlag(p.GeenTekst);
  out.WriteFlag(p.TekstOpDeKop);
}

void ReadActivePowerControl(TVeldLezer& f, int8_t& tactic, TPCurve& curve, bool& invalid) {
  tactic = f.ShortInt(invalid);
  for (int k = 0; k <= 4; ++k) {
    curve.Input[k] = f.Real(invalid);
    curve.Output[k] = f.Real(invalid);
  }
}

void WriteActivePowerControl(TNetwerkSchrijver& out, int8_t tactic, const TPCurve& curve) {
  out.WriteInteger(tactic);
  for (int k = 0; k <= 4; ++k) {
    out.WriteReal(curve.Input[k]);
    out.WriteReal(curve.Output[k]);
  }
}

void ReadCapacityAndCRate(int32_t version, TVeldLezer& f, double& capacity, double& cRate, bool& invalid) {
  // Both forms have two fields, but the capacity is the second in the older one and the first in
  // the newer one, so the dropped real must be read before it.
  if (version < BatteryCRateSince) f.Real(invalid);
  capacity = f.Real(invalid);
  if (version >= BatteryCRateSince) cRate = f.Real(invalid);
}

void ReadReactivePowerControl(TVeldLezer& f, TQregeling& q, bool& invalid, double pnom, int32_t version) {
  q.Taktiek = f.ShortInt(invalid);
  q.Cosref = f.Real(invalid);
  if (version < ReactivePowerCurveSince) return;
  q.GeenPgeenQ = f.Flag(invalid);
  for (int k = 0; k <= 4; ++k) {
    q.Curve.Input[k] = f.Real(invalid);
    const double output = f.Real(invalid);
    if (version >= QCurveInPerUnitSince) q.Curve.Output_pu[k] = output;
    else q.Curve.Output_pu[k] = pnom != 0 ? output / pnom : 0.0;
  }
}

void WriteReactivePowerControl(TNetwerkSchrijver& out, const TQregeling& q, double pnom) {
  out.WriteInteger(q.Taktiek);
  out.WriteReal(q.Cosref);
  out.WriteFlag(q.GeenPgeenQ);
  const bool perUnit = out.Version() >= QCurveInPerUnitSince;
  for (int k = 0; k <= 4; ++k) {
    out.WriteReal(q.Curve.Input[k]);
    // The inverse of the reader's conversion: 0.25 per unit with a pnom of 2 is written as 0.5 for
    // an older version.
    out.WriteReal(perUnit ? q.Curve.Output_pu[k] : q.Curve.Output_pu[k] * pnom);
  }
}

void ReadHarmonicSpectrumRecord(TVeldLezer& fields, THarmonischenType& type, bool& invalid, int32_t version) {
  int32_t highest = HighestHarmonicOrder(version);
  // A record of all the orders the program knows under the tag of a version that holds
  // fewer is that later form, not fewer orders followed by angles: it is read whole.
  const int32_t all = HighestHarmonicOrder(CurrentFormatVersion);
  // The orders start at 2, so a spectrum up to order n takes 2 * (n - 1) fields. Were the highest
  // order 25, a line with 48 or more fields left would be read whole. The count must be taken
  // before the first field is read.
  if (highest < all && CountFurtherFields(fields) >= 2 * (all - 1)) highest = all;
  for (int h = 2; h <= highest; ++h) type.Percentages[h] = fields.Real(invalid);
  for (int h = 2; h <= highest; ++h) type.Hoeken[h] = fields.Real(invalid);
}

// Ends the line itself, so a caller only writes what goes before the values, as
// WriteHarmonicSpectrumLine does with its tag.
void WriteHarmonicSpectrumRecord(TNetwerkSchrijver& out, const THarmonischenType& type) {
  const int32_t highest = HighestHarmonicOrder(out.Version());
  for (int h = 2; h <= highest; ++h) out.WriteReal(type.Percentages[h]);
  for (int h = 2; h <= highest; ++h) out.WriteReal(type.Hoeken[h]);
  out.EndLine();
}

void WriteHarmonicSpectrumLine(TNetwerkSchrijver& out, const THarmonischenType& type) {
  if (!HasHarmonicsTypeValues(type)) return;
  out.WriteText("#3 ");
  WriteHarmonicSpectrumRecord(out, type);
}

// The points are numbered 1 to 5 here, unlike the control curves above, which run from 0 to 4.
void ReadEfficiencyCurveRecord(TVeldLezer& fields, TRendementType& type, bool& invalid) {
  for (int k = 1; k <= 5; ++k) {
    type.Input[k] = fields.Real(invalid);
    type.Output[k] = fields.Real(invalid);
  }
}

void WriteEfficiencyCurveRecord(TNetwerkSchrijver& out, const TRendementType& type) {
  for (int k = 1; k <= 5; ++k) {
    out.WriteReal(type.Input[k]);
    out.WriteReal(type.Output[k]);
  }
  out.EndLine();
}

// Neither the order nor the sign of the voltages is checked: an upper voltage below the lower one
// gives a negative band.
void RegulationFromVoltages(double lower, double upper, double& uset, double& uband) {
  uset = (lower + upper) / 2;
  uband = upper - lower;
}

// A current of 10 kA at a node of 10 kV gives about 173.2 MVA. Without a node the voltage counts
// as 0, and so does the power.
double ShortCircuitPowerFromCurrent(double currentKA, const TKnooppunt* node) {
  const long double unom = node != nullptr ? node->Unom : 0.0L;
  return static_cast<double>(static_cast<long double>(currentKA) * unom * std::sqrt(3.0L));
}

double ShortCircuitCurrentFromPower(double powerMVA, const TKnooppunt* node) {
  const long double divisor = std::sqrt(3.0L) * (node != nullptr ? node->Unom : 0.0L);
  // The test on the divisor covers both a missing node and a nominal voltage of 0.
  if (divisor == 0) return 0;
  return static_cast<double>(static_cast<long double>(powerMVA) / divisor);
}

}  // namespace wexa
