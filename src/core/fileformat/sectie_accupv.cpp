// The battery and PV sections [ACCU] and [PV]: the inverter's values and the curves of its
// own efficiency types, and the element's harmonic spectrum.
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectie_element.h"
#include "core/fileformat/sectiehulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

namespace sectie_accupv_detail {

// LookUpTypeName takes its search function by pointer; this and FindEfficiency have the
// one-argument form that both element kinds hand to it.
THarmonischenType* FindHarmonics(std::string_view name) { return FindHarmonicsTypeByName(name); }
TRendementType* FindEfficiency(std::string_view name) { return FindEfficiencyTypeByName(name); }

// The capacity and the second point of both efficiency curves, as W7.0 to W7.4 hold them.
void ReadEarlyCapacity(int32_t version, TVeldLezer& f, TAccu& a, bool& invalid) {
  // The capacity comes first on the line, then output before input for the charge curve, then the
  // same pair for the discharge curve. From BatteryInverterAtCapacitySince on, the inverter's
  // rating is set equal to the capacity, so a capacity of 50 also gives Pnom 50; before that
  // version Pnom is left as it was.
  a.Capaciteit = f.Real(invalid);
  if (version >= BatteryInverterAtCapacitySince) a.Inverter.Pnom = a.Capaciteit;
  for (TRendementType* t : {a.Inverter.OplaadRendementType, a.Inverter.OntlaadRendementType}) {
    t->Output[2] = f.Real(invalid);
    t->Input[2] = f.Real(invalid);
  }
}

void ReadEarlyBatteryMain(TSectieLeesContext& context, TVeldLezer& f, TAccu& a, bool& invalid) {
  // One reader for the block of powers, state of charge and patterns, because the early versions
  // hold the same block at two different places on the line.
  const auto power = [&] {
    a.Pref = f.Real(invalid);
    a.Qref = f.Real(invalid);
    a.SoC = f.Real(invalid);
    a._SoC = a.SoC;
    a.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
    a.Q_Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  };
  // Both orders hold the same fields. From BatteryPowerFirstSince on the power block leads,
  // followed by one unused value and the capacity block; before it the unused value and the
  // capacity block lead. The unused value must still be consumed, or every later field would be
  // read one place off.
  if (context.Version >= BatteryPowerFirstSince) {
    power();
    f.Real(invalid);
    ReadEarlyCapacity(context.Version, f, a, invalid);
  } else {
    f.Real(invalid);
    ReadEarlyCapacity(context.Version, f, a, invalid);
    power();
  }
  LookUpTypeName(*a.HarmonischenType, f.Text("Harmonischentype"), TypeNaamMax, &FindHarmonics, &CopyHarmonicsType);
}

void ReadBatteryMain(TSectieLeesContext& context, TVeldLezer& f, TAccu& a, bool& invalid) {
  ReadElementLeadingFields(context, f, a, invalid);
  a.Eenfasig = f.Flag(invalid);
  a.Fase = f.ShortInt(invalid);
  // The early layout branches off after the phase and has no further fields in common order. It
  // returns here, so Crate, Soort and the switch state are not read from such a line.
  if (context.Version < ElementStorageLinesSince) {
    ReadEarlyBatteryMain(context, f, a, invalid);
    return;
  }
  a.Pref = f.Real(invalid);
  a.Qref = f.Real(invalid);
  a.SoC = f.Real(invalid);
  a._SoC = a.SoC;  // as a new battery has it
  a.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  a.Q_Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  ReadCapacityAndCRate(context.Version, f, a.Capaciteit, a.Crate, invalid);
  a.Soort = f.ShortInt(invalid);
  LookUpTypeName(*a.HarmonischenType, f.Text("Harmonischentype"), TypeNaamMax, &FindHarmonics, &CopyHarmonicsType);
  ReadElementSwitchState(context.Version, f, a, invalid);
}

// Returns false for a tag it does not know. In the early versions every tag but 3 is accepted
// without being read, so a stray inverter or curve record there cannot overwrite what
// ReadEarlyBatteryMain took from the main line.
bool ReadBatteryRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& f, TAccu& a, bool& invalid) {
  // W7.0 to W7.4 hold the inverter and the curves on the main line.
  if (tag != 3 && context.Version < ElementStorageLinesSince) return true;
  switch (tag) {
    case 2:
      a.Inverter.Pnom = f.Real(invalid);
      LookUpTypeName(*a.Inverter.OplaadRendementType, f.Text("Rendementstype"), TypeNaamMax, &FindEfficiency,
                     &CopyEfficiencyType);
      LookUpTypeName(*a.Inverter.OntlaadRendementType, f.Text("Rendementstype"), TypeNaamMax, &FindEfficiency,
                     &CopyEfficiencyType);
      break;
    case 3: ReadHarmonicSpectrumRecord(f, *a.HarmonischenType, invalid, context.Version); break;
    // Tags 4 and 5 fill the same type objects whose names record 2 looked up. WriteBatteryRecords
    // puts record 2 first, so the curves in the file are read after the library lookup.
    case 4: ReadEfficiencyCurveRecord(f, *a.Inverter.OplaadRendementType, invalid); break;
    case 5: ReadEfficiencyCurveRecord(f, *a.Inverter.OntlaadRendementType, invalid); break;
    default: return false;
  }
  return true;
}

void ReadPVMain(TSectieLeesContext& context, TVeldLezer& f, TPV& p, bool& invalid) {
  ReadElementLeadingFields(context, f, p, invalid);
  p.Eenfasig = f.Flag(invalid);
  p.Fase = f.ShortInt(invalid);
  p.Schaling = f.Real(invalid);
  // Early lines carry one unused value on each side of the pattern number and hold no Lengtegraad,
  // which therefore keeps the value it had. Both unused values are read to keep the latitude and
  // the panel fields in place.
  if (context.Version < ElementStorageLinesSince) {
    f.Real(invalid);
    p.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
    f.Real(invalid);
    p.Breedtegraad = f.Real(invalid);
  } else {
    p.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
    p.Breedtegraad = f.Real(invalid);
    p.Lengtegraad = f.Real(invalid);
  }
  // Panels are numbered from 1 to 3. Each contributes rating, orientation and tilt together, so
  // the nine values run panel by panel, as WritePVFields puts them out.
  for (int k = 1; k <= 3; ++k)
    for (double* v : {&p.Paneel[k].Pnom, &p.Paneel[k].Orientatie, &p.Paneel[k].Helling}) *v = f.Real(invalid);
  LookUpTypeName(*p.HarmonischenType, f.Text("Harmonischentype"), TypeNaamMax, &FindHarmonics, &CopyHarmonicsType);
  ReadElementSwitchState(context.Version, f, p, invalid);
}

bool ReadPVRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& f, TPV& p, bool& invalid) {
  TPVInverter& inv = p.Inverter;
  switch (tag) {
    case 2:
      if (context.Version < ElementStorageLinesSince) {
        // The inverter's rating and efficiency curve, then the cut-off voltage (from W7.4;
        // W7.3 sets it to 0), the tactic and Cosref.
        inv.Pnom = f.Real(invalid);
        ReadEfficiencyCurveRecord(f, *inv.RendementType, invalid);
        // The conditional consumes a field just when the version has one, so the tactic that
        // follows is read from the right place in either case.
        inv.Uuit = context.Version >= EarlyPVCutOffVoltageSince ? f.Real(invalid) : 0;
        inv.Qregeling.Taktiek = f.ShortInt(invalid);
        inv.Qregeling.Cosref = f.Real(invalid);
        break;
      }
      inv.Pnom = f.Real(invalid);
      LookUpTypeName(*inv.RendementType, f.Text("Rendementstype"), TypeNaamMax, &FindEfficiency, &CopyEfficiencyType);
      inv.Uuit = f.Real(invalid);
      // WritePVRecords tests the same constant before writing this block. The two tests must stay
      // alike, or the reactive power fields after it shift.
      if (context.Version >= PVPowerControlSince)
        ReadActivePowerControl(f, inv.Pregeling.Taktiek, inv.Pregeling.Curve, invalid);
      // The inverter's rating is an argument here, so Pnom has to be read from the start of the
      // line before this call.
      ReadReactivePowerControl(f, inv.Qregeling, invalid, inv.Pnom, context.Version);
      break;
    case 3: ReadHarmonicSpectrumRecord(f, *p.HarmonischenType, invalid, context.Version); break;
    case 4: ReadEfficiencyCurveRecord(f, *inv.RendementType, invalid); break;
    default: return false;
  }
  return true;
}

}  // namespace sectie_accupv_detail

// ---- Writing ----

void WriteBatteryFields(TNetwerkSchrijver& out, const TAccu& a) {
  // Follows the later layout of ReadBatteryMain field by field, starting at the single-phase flag.
  // The format has no field names, so a field added or moved here needs the same change in the
  // reader, behind a version test there to keep older files readable.
  out.WriteFlag(a.Eenfasig);
  out.WriteInteger(a.Fase);
  for (const double v : {a.Pref, a.Qref, a.SoC}) out.WriteReal(v);
  WritePatternReference(out, a.Patroon);
  WritePatternReference(out, a.Q_Patroon);
  out.WriteReal(a.Capaciteit);
  out.WriteReal(a.Crate);
  out.WriteInteger(a.Soort);
  out.WriteString(a.HarmonischenType->Naam);
  WriteElementSwitchState(out, a);
}

void WriteBatteryRecords(TNetwerkSchrijver& out, const TAccu& a) {
  out.WriteText("#2 ");
  out.WriteReal(a.Inverter.Pnom);
  out.WriteString(a.Inverter.OplaadRendementType->Naam);
  out.WriteString(a.Inverter.OntlaadRendementType->Naam);
  out.EndLine();
  // The two curves are alike in form and told apart by tag alone: 4 is charging and 5 is
  // discharging, as in ReadBatteryRecord.
  out.WriteText("#4 ");
  WriteEfficiencyCurveRecord(out, *a.Inverter.OplaadRendementType);
  out.WriteText("#5 ");
  WriteEfficiencyCurveRecord(out, *a.Inverter.OntlaadRendementType);
  WriteHarmonicSpectrumLine(out, *a.HarmonischenType);
}

void WritePVFields(TNetwerkSchrijver& out, const TPV& p) {
  // Written in the order of the later branch of ReadPVMain, with both coordinates after the
  // pattern and no unused values between them.
  out.WriteFlag(p.Eenfasig);
  out.WriteInteger(p.Fase);
  out.WriteReal(p.Schaling);
  WritePatternReference(out, p.Patroon);
  out.WriteReal(p.Breedtegraad);
  out.WriteReal(p.Lengtegraad);
  for (int k = 1; k <= 3; ++k)
    for (const double v : {p.Paneel[k].Pnom, p.Paneel[k].Orientatie, p.Paneel[k].Helling}) out.WriteReal(v);
  out.WriteString(p.HarmonischenType->Naam);
  WriteElementSwitchState(out, p);
}

void WritePVRecords(TNetwerkSchrijver& out, const TPV& p) {
  const TPVInverter& inv = p.Inverter;
  out.WriteText("#2 ");
  out.WriteReal(inv.Pnom);
  out.WriteString(inv.RendementType->Naam);
  out.WriteReal(inv.Uuit);
  // The active power block stands between the cut-off voltage and the reactive power control, and
  // is left out entirely for a version that does not know it.
  if (out.Version() >= PVPowerControlSince) WriteActivePowerControl(out, inv.Pregeling.Taktiek, inv.Pregeling.Curve);
  WriteReactivePowerControl(out, inv.Qregeling, inv.Pnom);
  out.EndLine();
  out.WriteText("#4 ");
  WriteEfficiencyCurveRecord(out, *inv.RendementType);
  WriteHarmonicSpectrumLine(out, *p.HarmonischenType);
}

// ---- Reading ----

void ReadBatterySection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_accupv_detail;
  // The table gives the shared section reader its steps for a battery: create it, read the main
  // line, read each further record, check it. The functions are typed on TAccu, so the shared code
  // needs no knowledge of battery fields.
  static constexpr TElementKind<TAccu> kind{&CreateBattery, &ReadBatteryMain, &ReadBatteryRecord, nullptr,
                                            &CheckBattery, true};
  ReadElementSectionOf(context, kind);
}

void ReadPVSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_accupv_detail;
  // The PV counterpart of the battery table. The section's second argument is unnamed and has no
  // effect on the reading.
  static constexpr TElementKind<TPV> kind{&CreatePV, &ReadPVMain, &ReadPVRecord, nullptr, &CheckPV, true};
  ReadElementSectionOf(context, kind);
}

}  // namespace wexa
