// The sections of sources, loads, shunt capacitors and earthing transformers: [SOURCE],
// [LOAD], [SHUNTCAPACITOR] and [ZIGZAGCOIL].
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/engineering/belastingen.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectie_element.h"
#include "core/fileformat/sectiehulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_secundair.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

namespace sectie_bronnen_detail {

void ReadSourceMain(TSectieLeesContext& context, TVeldLezer& f, TNetvoeding& s, bool& invalid) {
  ReadElementLeadingFields(context, f, s, invalid);
  for (double* v : {&s.Umin, &s.Umax, &s.Uref, &s.Sk2nom}) *v = f.Real(invalid);
  // Older files hold a short-circuit current in this field. It is converted in place with the help
  // of the source's node, so the leading fields must have been read before it.
  if (context.Version < SourceShortCircuitPowerSince) s.Sk2nom = ShortCircuitPowerFromCurrent(s.Sk2nom, s.Knooppunt);
  s.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  // Three cases: after OptionalLineEndsUntil the failure frequency is required; from
  // FailureFrequencySince up to that version the line may end before it, and the value then stays
  // as it was; in older versions a field found there is consumed and dropped, so that the switch
  // state is read from the right place.
  if (context.Version > OptionalLineEndsUntil) s.Faalfrequentie = f.Real(invalid);
  else if (context.Version >= FailureFrequencySince) ReadFurtherReal(f, s.Faalfrequentie, invalid);
  else if (HasFurtherFields(f)) f.NextField();  // a field there means nothing before W7.10
  ReadElementSwitchState(context.Version, f, s, invalid);
}

// A second source at one node is refused before the source's own check, which runs
// without repair.
bool CheckReadSource(TNetvoeding* source, std::string& message, bool, bool bare) {
  // The placement test runs first, and when it fails the message is its own and CheckSource is not
  // called. The caller's third argument is ignored in favour of a fixed false.
  return CheckElementPlacement(source, message) && CheckSource(source, message, false, bare);
}

void ReadLoadMain(TSectieLeesContext& context, TVeldLezer& f, TBelasting& l, bool& invalid) {
  ReadElementLeadingFields(context, f, l, invalid);
  // Active and reactive power alternate, first for the three phases and then for the pairs ab, ac
  // and bc. WriteLoadFields uses the same order.
  for (double* v : {&l.Pa, &l.Qa, &l.Pb, &l.Qb, &l.Pc, &l.Qc, &l.Pab, &l.Qab, &l.Pac, &l.Qac, &l.Pbc, &l.Qbc})
    *v = f.Real(invalid);
  l.GedragSoort = static_cast<TBelastingGedragSoort>(ReadOrdinal(f, 3, invalid));
  // Growth and pattern are stored in the file as numbers and resolved here through the read index,
  // so their sections have to be read before the loads.
  l.Groei = FindGrowthInReadIndex(context.Indexes, f.Integer(invalid));
  l.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  LookUpTypeName(*l.VariabelHarmonischenType, f.Text("Harmonischentype"), TypeNaamMax,
                 [](std::string_view n) { return FindHarmonicsTypeByName(n); }, &CopyHarmonicsType);
  l.InschakelFrequentie = f.Real(invalid);
  // W7.11 files may end the line before the flag; W7.10 files have none.
  if (context.Version > LoadPeaksReversedSince) l.PiektOmgekeerd = f.Flag(invalid);
  else if (context.Version == LoadPeaksReversedSince) ReadFurtherFlag(f, l.PiektOmgekeerd, invalid);
  ReadElementSwitchState(context.Version, f, l, invalid);
}

bool ReadLoadRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& f, TBelasting& l, bool& invalid) {
  // The harmonic spectrum is the one further record of a load; the result tells whether the tag
  // was that one.
  if (tag == 3) ReadHarmonicSpectrumRecord(f, *l.VariabelHarmonischenType, invalid, context.Version);
  return tag == 3;
}

// The single-phase generator of the older versions becomes a load of negative power on its
// phase, numbered 100 above its own number so that it keeps clear of the loads; a number so
// high that the sum passes the field's range is held at the range's end (and then refused
// by the check) rather than wrapped.
void ReadSpecialGeneratorMain(TSectieLeesContext& context, TVeldLezer& f, TBelasting& l, bool& invalid) {
  ReadElementLeadingFields(context, f, l, invalid, true);
  // (In a file without clamped fields a sum past the range ends the read.)
  f.CheckRange(int32_t{l.SubNr} + 100, INT16_MIN, INT16_MAX, 2);
  // The sum is formed in 32 bits, where it cannot wrap: 5 becomes 105, while 32700 gives 32800 and
  // is held at 32767.
  l.SubNr = static_cast<int16_t>(std::min<int32_t>(int32_t{l.SubNr} + 100, INT16_MAX));
  const int8_t phase = f.ClampedShortInt(invalid);
  const double power = f.Real(invalid);
  // These three values have no place in a load. They are read to reach the pattern number, as is
  // the single field skipped after it.
  for (int k = 0; k < 3; ++k) f.Real(invalid);
  l.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  f.NextField();
  // Generation is consumption with the sign reversed: a power of 50 on phase 2 gives Pb = -50 and
  // leaves the other phases alone. A phase outside 1 to 3 sets no power at all.
  if (phase == 1) l.Pa = -power;
  if (phase == 2) l.Pb = -power;
  if (phase == 3) l.Pc = -power;
}

bool ReadSpecialGeneratorRecord(TSectieLeesContext&, int32_t tag, TVeldLezer& f, TBelasting& l, bool& invalid) {
  if (tag != 2) return false;
  // One integer and three reals stand before the power factor and two reals after it; none of them
  // is kept.
  f.Integer(invalid);
  for (int k = 0; k < 3; ++k) f.Real(invalid);
  const double cosPhi = f.Real(invalid);
  for (int k = 0; k < 2; ++k) f.Real(invalid);
  // Works from the phase powers that the main line set, so this record has to come after it. All
  // three phases are computed alike, which spares remembering which phase the generator was on.
  l.Qa = CalcReactivePowerFromCosPhi(l.Pa, cosPhi);
  l.Qb = CalcReactivePowerFromCosPhi(l.Pb, cosPhi);
  l.Qc = CalcReactivePowerFromCosPhi(l.Pc, cosPhi);
  return true;
}

void ReadShuntCapacitorMain(TSectieLeesContext& context, TVeldLezer& f, TCondensator& c, bool& invalid) {
  ReadElementLeadingFields(context, f, c, invalid);
  // The reactive power and the two filter values make up the whole element, so a capacitor needs
  // no further records.
  c.Q = f.Real(invalid);
  c.PassiefFilter.Frequentie = f.Real(invalid);
  c.PassiefFilter.Kwaliteit = f.Real(invalid);
  ReadElementSwitchState(context.Version, f, c, invalid);
}

void ReadEarthingTransformerMain(TSectieLeesContext& context, TVeldLezer& f, TNultrafo& t, bool& invalid) {
  ReadElementLeadingFields(context, f, t, invalid);
  // The name is looked up in the library first; record 2 then sets R0 and X0 from the file, so the
  // file's impedances win over those of a library type with the same name.
  LookUpTypeName(*t.NulTrafoType, f.Text("Nultrafotype"), TypeNaamMax,
                 [](std::string_view n) { return FindEarthingTransformerTypeByName(n); },
                 &CopyEarthingTransformerType);
  ReadElementSwitchState(context.Version, f, t, invalid);
}

bool ReadEarthingTransformerRecord(TSectieLeesContext&, int32_t tag, TVeldLezer& f, TNultrafo& t, bool& invalid) {
  if (tag != 2) return false;
  t.NulTrafoType->R0 = f.Real(invalid);
  t.NulTrafoType->X0 = f.Real(invalid);
  return true;
}

}  // namespace sectie_bronnen_detail

// ---- Writing ----

void WriteSourceFields(TNetwerkSchrijver& out, const TNetvoeding& s) {
  for (const double v : {s.Umin, s.Umax, s.Uref}) out.WriteReal(v);
  // The reverse of the conversion in ReadSourceMain: versions from before the power was stored get
  // the current that belongs to it at the source's node. The model itself holds the power in both
  // cases.
  out.WriteReal(out.Version() >= SourceShortCircuitPowerSince
                    ? s.Sk2nom
                    : ShortCircuitCurrentFromPower(s.Sk2nom, s.Knooppunt));
  WritePatternReference(out, s.Patroon);
  out.WriteReal(s.Faalfrequentie);
  WriteElementSwitchState(out, s);
}

void WriteLoadFields(TNetwerkSchrijver& out, const TBelasting& l) {
  for (const double v : {l.Pa, l.Qa, l.Pb, l.Qb, l.Pc, l.Qc, l.Pab, l.Qab, l.Pac, l.Qac, l.Pbc, l.Qbc})
    out.WriteReal(v);
  // Behaviour is stored as the number of the enumeration value, which the reader casts back.
  // Renumbering the enumeration would change the meaning of existing files.
  out.WriteInteger(l.GedragSoort);
  WriteGrowthReference(out, l.Groei);
  WritePatternReference(out, l.Patroon);
  out.WriteString(l.VariabelHarmonischenType->Naam);
  out.WriteReal(l.InschakelFrequentie);
  // The flag is written for the introducing version as well, although the reader accepts a line of
  // that version without it. Before that version the switch state follows the switching frequency
  // directly.
  if (out.Version() >= LoadPeaksReversedSince) out.WriteFlag(l.PiektOmgekeerd);
  WriteElementSwitchState(out, l);
}

void WriteLoadRecords(TNetwerkSchrijver& out, const TBelasting& l) {
  WriteHarmonicSpectrumLine(out, *l.VariabelHarmonischenType);
}

void WriteShuntCapacitorFields(TNetwerkSchrijver& out, const TCondensator& c) {
  out.WriteReal(c.Q);
  out.WriteReal(c.PassiefFilter.Frequentie);
  out.WriteReal(c.PassiefFilter.Kwaliteit);
  WriteElementSwitchState(out, c);
}

void WriteEarthingTransformerFields(TNetwerkSchrijver& out, const TNultrafo& t) {
  out.WriteString(t.NulTrafoType->Naam);
  WriteElementSwitchState(out, t);
}

void WriteEarthingTransformerRecords(TNetwerkSchrijver& out, const TNultrafo& t) {
  out.WriteText("#2 ");
  // The impedances are stored beside the type name, so a type that is absent from the library on
  // the reading side still gets its R0 and X0.
  out.WriteReal(t.NulTrafoType->R0);
  out.WriteReal(t.NulTrafoType->X0);
  out.EndLine();
}

// ---- Reading ----

void ReadSourceSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_bronnen_detail;
  // Sources have no further records, so the place of the record reader is null. The check is the
  // local wrapper, which adds the placement test.
  static constexpr TElementKind<TNetvoeding> kind{&CreateSource, &ReadSourceMain, nullptr, nullptr,
                                                  &CheckReadSource};
  ReadElementSectionOf(context, kind);
}

void ReadLoadSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_bronnen_detail;
  static constexpr TElementKind<TBelasting> kind{&CreateLoad, &ReadLoadMain, &ReadLoadRecord, nullptr, &CheckLoad};
  ReadElementSectionOf(context, kind);
}

void ReadSpecialGeneratorSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_bronnen_detail;
  // Produces ordinary loads: the same creation and the same check as in ReadLoadSection, with only
  // the two readers replaced. After reading, such a generator is a TBelasting like the others and
  // is saved in that form.
  static constexpr TElementKind<TBelasting> kind{&CreateLoad, &ReadSpecialGeneratorMain, &ReadSpecialGeneratorRecord,
                                                 nullptr, &CheckLoad, true};
  ReadElementSectionOf(context, kind);
}

void ReadShuntCapacitorSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_bronnen_detail;
  static constexpr TElementKind<TCondensator> kind{&CreateShuntCapacitor, &ReadShuntCapacitorMain, nullptr,
                                                   nullptr, &CheckShuntCapacitor};
  ReadElementSectionOf(context, kind);
}

void ReadEarthingTransformerSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_bronnen_detail;
  // The record reader is needed here for the impedances of record 2, the only record besides the
  // main line that this section recognises.
  static constexpr TElementKind<TNultrafo> kind{&CreateEarthingTransformer, &ReadEarthingTransformerMain,
                                                &ReadEarthingTransformerRecord, nullptr, &CheckEarthingTransformer};
  ReadElementSectionOf(context, kind);
}

}  // namespace wexa
