// The machine sections [SYNCHRONOUS GENERATOR], [ASYNCHRONOUS GENERATOR] and
// [ASYNCHRONOUS MOTOR]: each names its machine type on the main line and carries the type's
// values on "#2" (the motor its harmonic spectrum on "#3"), so that a machine reads back with
// its values also when the library does not know its type.
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectie_element.h"
#include "core/fileformat/sectiehulp.h"
#include "core/fileformat/leesindex.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

namespace sectie_machines_detail {

// The control mode as a letter: cos phi, voltage and reactive-power control.
char ControlLetter(TSynGenRegeling mode) { return mode == sgrU ? 'U' : mode == sgrQ ? 'Q' : 'C'; }

// Takes the fields in the order WriteSynchronousGeneratorFields puts them on the line. The fields
// have no names there, so a read that is added, dropped or moved shifts every field behind it. All
// reads share the one invalid flag and none of them stops the method.
void ReadSynchronousGeneratorMain(TSectieLeesContext& context, TVeldLezer& f, TSyngen& g, bool& invalid) {
  ReadElementLeadingFields(context, f, g, invalid);
  g.Pref = f.Real(invalid);
  const std::string letter = UpperCaseKeyword(f.NextField());
  // Upper-casing the keyword lets "u" count as "U". A letter other than C, U or Q, or an empty
  // field, leaves Regeling as it was and does not by itself mark the record invalid.
  if (letter == "C") g.Regeling = sgrCos;
  else if (letter == "U") g.Regeling = sgrU;
  else if (letter == "Q") g.Regeling = sgrQ;
  g.Cosref = f.Real(invalid);
  g.Uref = f.Real(invalid);
  // The line holds the pattern's number, the generator holds what the read index finds for that
  // number.
  g.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  // The line gives only the type's name. The search goes by name and voltage with the generator's
  // node handed in, so the leading fields are read first. The values of a "#2" record come later
  // and overwrite what was copied here.
  LookUpTypeNameAtNode(
      *g.SyngenType, f.Text("Generatortype"), TypeNaamMax, g.Knooppunt,
      [](std::string_view n, double unom) { return FindSynchronousGeneratorTypeByNameAndUnom(n, unom); }, &CopySynchronousGeneratorType);
  ReadElementSwitchState(context.Version, f, g, invalid);
  // The reactive-power setting and the isochronous control follow, so that a generator in
  // reactive-power control keeps its setting.
  if (context.Version < GeneratorQControlSince) return;
  // These two are read as further fields, which a line may lack. Their order is that of the
  // writer: setting first, flag second.
  ReadFurtherReal(f, g.Qref, invalid);
  ReadFurtherFlag(f, g.IsochroneRegeling, invalid);
}

// Returns false for a tag other than 2, which tells the caller that this kind does not know the
// record.
bool ReadSynchronousGeneratorRecord(TSectieLeesContext&, int32_t tag, TVeldLezer& f, TSyngen& g, bool& invalid) {
  if (tag != 2) return false;
  TSyngenType& t = *g.SyngenType;
  // The list order is the file order and has to stay equal to the list in
  // WriteSynchronousGeneratorRecords. It holds addresses because a list of plain doubles would
  // hold copies, and the values read would be lost.
  for (double* v : {&t.Unom, &t.Snom, &t.Cosnom, &t.Qmin, &t.Qmax, &t.Rg, &t.Xd2sat}) *v = f.Real(invalid);
  return true;
}

// Unlike the synchronous generator this line has no control mode and no set points: after the
// power come the pattern, the type name and the switch state.
void ReadAsynchronousGeneratorMain(TSectieLeesContext& context, TVeldLezer& f, TASynGen& g, bool& invalid) {
  ReadElementLeadingFields(context, f, g, invalid);
  g.Pref = f.Real(invalid);
  g.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  LookUpTypeNameAtNode(
      *g.AsynGenType, f.Text("Generatortype"), TypeNaamMax, g.Knooppunt,
      [](std::string_view n, double unom) { return FindAsynchronousGeneratorTypeByNameAndUnom(n, unom); }, &CopyAsynchronousGeneratorType);
  ReadElementSwitchState(context.Version, f, g, invalid);
}

bool ReadAsynchronousGeneratorRecord(TSectieLeesContext&, int32_t tag, TVeldLezer& f, TASynGen& g,
                                     bool& invalid) {
  if (tag != 2) return false;
  TASyngenType& t = *g.AsynGenType;
  // The record holds sixteen values: four reals, the number of poles as an integer, then eleven
  // reals. The poles are read apart because they are not a double, and they have to stay between
  // the two loops to keep the columns aligned.
  for (double* v : {&t.Unom, &t.Pnom, &t.R_X, &t.IaInom}) *v = f.Real(invalid);
  t.Polen = f.ShortInt(invalid);
  for (double* v : {&t.Toerental, &t.KippKoppel, &t.Cosnom, &t.p2, &t.cos2, &t.p3, &t.cos3, &t.p4, &t.cos4, &t.p5,
                    &t.cos5})
    *v = f.Real(invalid);
  return true;
}

// Reads up to the spectrum's name in every version; how the line goes on from there depends on the
// version.
void ReadAsynchronousMotorMain(TSectieLeesContext& context, TVeldLezer& f, TASynMot& m, bool& invalid) {
  ReadElementLeadingFields(context, f, m, invalid);
  m.Fase = f.ShortInt(invalid);
  m.Pmech = f.Real(invalid);
  // This is the motor's own IaInom. The type has a field of the same name, which is filled from
  // "#2" and not from this line.
  m.IaInom = f.Real(invalid);
  m.ta = f.Real(invalid);
  m.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  LookUpTypeNameAtNode(
      *m.AsynMotType, f.Text("Motortype"), TypeNaamMax, m.Knooppunt,
      [](std::string_view n, double unom) { return FindAsynchronousMotorTypeByNameAndUnom(n, unom); }, &CopyAsynchronousMotorType);
  // A spectrum is looked up by name alone, without the node that the motor type's search needs.
  LookUpTypeName(*m.HarmonischenType, f.Text("Harmonischentype"), TypeNaamMax,
                 [](std::string_view n) { return FindHarmonicsTypeByName(n); }, &CopyHarmonicsType);
  // W7.0 holds no switching frequency, W7.1 may end the line before it.
  if (context.Version >= MotorSwitchingFrequencyRequiredSince) m.InschakelFrequentie = f.Real(invalid);
  else if (context.Version >= MotorSwitchingFrequencySince) ReadFurtherReal(f, m.InschakelFrequentie, invalid);
  else return;  // what a W7.0 line holds behind the spectrum means nothing
  ReadElementSwitchState(context.Version, f, m, invalid);
}

// Accepts two tags: 3 fills the harmonic type, 2 the motor type. Each fills the object that the
// main line's name lookup has already worked on, so the record's values win over the library's.
bool ReadAsynchronousMotorRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& f, TASynMot& m, bool& invalid) {
  if (tag == 3) {
    ReadHarmonicSpectrumRecord(f, *m.HarmonischenType, invalid, context.Version);
    return true;
  }
  if (tag != 2) return false;
  TASynMotType& t = *m.AsynMotType;
  // The motor's record opens with the single-phase flag, which the generator's record lacks. In
  // all it holds 22 values: the flag, four reals, the poles and sixteen reals.
  t.Eenfasig = f.Flag(invalid);
  for (double* v : {&t.Unom, &t.Pmnom, &t.R_X, &t.IaInom}) *v = f.Real(invalid);
  t.Polen = f.ShortInt(invalid);
  // Each of the four load points has three values here, p, cos and n, where the asynchronous
  // generator has only p and cos. The two lists are therefore not interchangeable.
  for (double* v : {&t.Toerental, &t.KippKoppel, &t.Cosnom, &t.Rendement, &t.p2, &t.cos2, &t.n2, &t.p3, &t.cos3,
                    &t.n3, &t.p4, &t.cos4, &t.n4, &t.p5, &t.cos5, &t.n5})
    *v = f.Real(invalid);
  return true;
}

}  // namespace sectie_machines_detail

// ---- Writing ----

void WriteSynchronousGeneratorFields(TNetwerkSchrijver& out, const TSyngen& g) {
  out.WriteReal(g.Pref);
  // WriteText adds no separator, so the blank is part of the text: voltage control gives "U " and
  // the next number starts behind it. A mode other than sgrU and sgrQ is written as "C".
  const char letter[3] = {sectie_machines_detail::ControlLetter(g.Regeling), ' ', '\0'};
  out.WriteText(letter);
  out.WriteReal(g.Cosref);
  out.WriteReal(g.Uref);
  WritePatternReference(out, g.Patroon);
  out.WriteString(g.SyngenType->Naam);
  WriteElementSwitchState(out, g);
  // Older formats end the line at the switch state. The reader tests the same version limit, so
  // both sides have to change together.
  if (out.Version() < GeneratorQControlSince) return;
  out.WriteReal(g.Qref);
  out.WriteFlag(g.IsochroneRegeling);
}

void WriteSynchronousGeneratorRecords(TNetwerkSchrijver& out, const TSyngen& g) {
  const TSyngenType& t = *g.SyngenType;
  out.WriteText("#2 ");
  // Same seven values in the same order as ReadSynchronousGeneratorRecord takes them.
  for (const double v : {t.Unom, t.Snom, t.Cosnom, t.Qmin, t.Qmax, t.Rg, t.Xd2sat}) out.WriteReal(v);
  out.EndLine();
}

void WriteAsynchronousGeneratorFields(TNetwerkSchrijver& out, const TASynGen& g) {
  out.WriteReal(g.Pref);
  WritePatternReference(out, g.Patroon);
  out.WriteString(g.AsynGenType->Naam);
  WriteElementSwitchState(out, g);
}

void WriteAsynchronousGeneratorRecords(TNetwerkSchrijver& out, const TASynGen& g) {
  const TASyngenType& t = *g.AsynGenType;
  out.WriteText("#2 ");
  // The poles split the reals in two groups, as in ReadAsynchronousGeneratorRecord.
  for (const double v : {t.Unom, t.Pnom, t.R_X, t.IaInom}) out.WriteReal(v);
  out.WriteInteger(t.Polen);
  for (const double v : {t.Toerental, t.KippKoppel, t.Cosnom, t.p2, t.cos2, t.p3, t.cos3, t.p4, t.cos4, t.p5, t.cos5})
    out.WriteReal(v);
  out.EndLine();
}

void WriteAsynchronousMotorFields(TNetwerkSchrijver& out, const TASynMot& m) {
  out.WriteInteger(m.Fase);
  out.WriteReal(m.Pmech);
  out.WriteReal(m.IaInom);
  out.WriteReal(m.ta);
  WritePatternReference(out, m.Patroon);
  // Two type names follow each other, motor type first. The reader tells them apart by position
  // only.
  out.WriteString(m.AsynMotType->Naam);
  out.WriteString(m.HarmonischenType->Naam);
  out.WriteReal(m.InschakelFrequentie);
  WriteElementSwitchState(out, m);
}

void WriteAsynchronousMotorRecords(TNetwerkSchrijver& out, const TASynMot& m) {
  const TASynMotType& t = *m.AsynMotType;
  out.WriteText("#2 ");
  out.WriteFlag(t.Eenfasig);
  for (const double v : {t.Unom, t.Pmnom, t.R_X, t.IaInom}) out.WriteReal(v);
  out.WriteInteger(t.Polen);
  for (const double v : {t.Toerental, t.KippKoppel, t.Cosnom, t.Rendement, t.p2, t.cos2, t.n2, t.p3, t.cos3, t.n3,
                         t.p4, t.cos4, t.n4, t.p5, t.cos5, t.n5})
    out.WriteReal(v);
  out.EndLine();
  // The spectrum goes on a line of its own, after "#2" has been ended, and comes back to
  // ReadAsynchronousMotorRecord under tag 3.
  WriteHarmonicSpectrumLine(out, *m.HarmonischenType);
}

// ---- Reading ----

void ReadSynchronousGeneratorSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_machines_detail;
  // The table ties together how a generator is made, how its main line and its other records are
  // read, and how it is checked. The kind code passed in is not needed, because the create
  // function already fixes the kind.
  static constexpr TElementKind<TSyngen> kind{&CreateSynchronousGenerator, &ReadSynchronousGeneratorMain,
                                              &ReadSynchronousGeneratorRecord, nullptr, &CheckSynchronousGenerator};
  ReadElementSectionOf(context, kind);
}

void ReadAsynchronousGeneratorSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_machines_detail;
  static constexpr TElementKind<TASynGen> kind{&CreateAsynchronousGenerator, &ReadAsynchronousGeneratorMain,
                                               &ReadAsynchronousGeneratorRecord, nullptr,
                                               &CheckAsynchronousGenerator};
  ReadElementSectionOf(context, kind);
}

void ReadAsynchronousMotorSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_machines_detail;
  static constexpr TElementKind<TASynMot> kind{&CreateAsynchronousMotor, &ReadAsynchronousMotorMain,
                                               &ReadAsynchronousMotorRecord, nullptr, &CheckAsynchronousMotor};
  ReadElementSectionOf(context, kind);
}

}  // namespace wexa
