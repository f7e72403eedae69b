// The [CABLE] section: every cable with its parts and their types, the protections of its
// auxiliary conductors at both ends, and the loads spread along it.
#include "core/engineering/belastingen.h"
#include "core/engineering/warmtepomp.h"
#include "core/fileformat/bewaardeobjecten.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesdiensten.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/secties.h"
#include "core/fileformat/sectie_tak.h"
#include "core/fileformat/secties.h"
#include "core/fileformat/sectiehulp.h"
#include "core/fileformat/secties.h"
#include "core/fileformat/typerecords.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_takken.h"
#include "core/typelib/typealias.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typezoeken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace sectie_kabel_detail {

using TPendingCable = TPendingObject<TKabel, FreeCable>;

// A load along a cable has no short single-phase form: it holds twelve powers in every case, in
// the order in which ReadCableLoadFields takes them.
void WritePowers(TNetwerkSchrijver& out, const TKabelBelasting& l) {
  for (const double v : {l.Pa, l.Qa, l.Pb, l.Qb, l.Pc, l.Qc, l.Pab, l.Qab, l.Pac, l.Qac, l.Pbc, l.Qbc})
    out.WriteReal(v);
}

// The values of each object along a cable, as the cable's own lines ("#21" to "#29") and
// the records of the sections of their own (behind the cable number) hold them alike.
void WriteLoadValues(TNetwerkSchrijver& out, const TKabelBelasting& l) {
  // The caller writes what stands in front, "#21" or "#1" with the cable number, and this function
  // closes the line. That split lets one function serve both places; the other value writers here
  // follow it too.
  out.WriteInteger(l.Afstand);
  out.WriteReal(l.G);
  WritePowers(out, l);
  out.WriteInteger(l.GedragSoort);
  WriteGrowthReference(out, l.Groei);
  WritePatternReference(out, l.Patroon);
  out.EndLine();
}

// Gives the type by name only. Its numbers go on a line of their own, through
// WriteLoadGroupTypeValues.
void WriteLoadGroupValues(TNetwerkSchrijver& out, const TKabelSA& l) {
  out.WriteInteger(l.Afstand);
  out.WriteInteger(l.Aantal);
  out.WriteInteger(l.Fasen);
  WriteGrowthReference(out, l.Groei);
  WritePatternReference(out, l.Patroon[1]);
  WritePatternReference(out, l.Patroon[2]);
  // The type object must exist, as it is used without a test for null.
  out.WriteString(l.Belastingtype->Naam);
  out.EndLine();
}

// Eight numbers, four for each half, without a flag between the halves.
void WriteLoadGroupTypeValues(TNetwerkSchrijver& out, const TBelastingType& t) {
  for (int k = 1; k <= 2; ++k)
    for (const double v : {t.Cosinus[k], t.JaarVerbruik[k], t.Alfa[k], t.Beta[k]}) out.WriteReal(v);
  out.EndLine();
}

// As with the load groups, the type's name stands here and its values on the next line.
void WriteLightingValues(TNetwerkSchrijver& out, const TKabelOV& l) {
  out.WriteInteger(l.Afstand);
  out.WriteInteger(l.Aantal);
  out.WriteInteger(l.Fasen);
  out.WriteString(l.OVType->Naam);
  out.EndLine();
}

void WriteLightingTypeValues(TNetwerkSchrijver& out, const TOVType& t) {
  for (const double v : {t.Unom, t.Inom, t.Iontsteek, t.Cosnom}) out.WriteReal(v);
  out.EndLine();
}

// The four reals stand between the count and the phases; ReadCablePVFields has the same list in
// the same order.
void WritePVValues(TNetwerkSchrijver& out, const TKabelPV& l) {
  out.WriteInteger(l.Afstand);
  out.WriteInteger(l.Aantal);
  for (const double v : {l.Pnom, l.Orientatie, l.Helling, l.Cosref}) out.WriteReal(v);
  out.WriteInteger(l.Fasen);
  out.EndLine();
}

// The kind and the dwelling type are written as the numbers of their enumerations, so renumbering
// one of these would change the meaning of existing files.
void WriteHeatPumpValues(TNetwerkSchrijver& out, const TKabelWarmtepomp& l) {
  out.WriteInteger(l.Afstand);
  out.WriteInteger(l.Aantal);
  out.WriteInteger(l.Soort);
  out.WriteInteger(l.Woningtype);
  out.WriteReal(l.Woonoppervlakte);
  out.WriteReal(l.Cosnom);
  WritePatternReference(out, l.Patroon);
  out.EndLine();
}

// The heat pumps as the versions before their own section hold them: a load of a third of
// their power on each pair of phases, with their own pattern. The reactive power of a cos
// phi of 0 or beyond 1 is that of the load formula, never a division by 0.
void WriteHeatPumpAsLoadValues(TNetwerkSchrijver& out, const TKabelWarmtepomp& l) {
  // Makes up a line of 17 fields that looks just like one from WriteLoadValues, so that a reader
  // of loads can take it without knowing its origin. A field added to the loads has to be added
  // here as well.
  const double p = GetCableHeatPumpLoadPower(l);
  const double q = CalcReactivePowerFromCosPhi(p, l.Cosnom);
  out.WriteInteger(l.Afstand);
  // Stands in the place of the load's G.
  out.WriteReal(1);
  // Six zeros for the P and Q of the three phases. The pairs ab, ac and bc follow, and a p of 6
  // puts 2 on each of them.
  for (int k = 0; k < 6; ++k) out.WriteReal(0);
  for (int k = 0; k < 3; ++k) {
    out.WriteReal(p / 3);
    out.WriteReal(q / 3);
  }
  out.WriteInteger(bgS);
  // The growth reference, written as a plain 0 because a heat pump has no growth of its own.
  out.WriteInteger(0);
  WritePatternReference(out, l.Patroon);
  out.EndLine();
}

// Writes the objects list by list. A "#23" or "#25" line has to come directly after its "#22" or
// "#24", because it carries nothing to tell whose type it describes: the reader gives it to the
// group read last.
void WriteLoadRecords(TNetwerkSchrijver& out, const TKabel& c) {
  for (const TKabelBelasting* l : c.Belastingen) {
    out.WriteText("#21 ");
    WriteLoadValues(out, *l);
  }
  for (const TKabelSA* l : c.SAs) {
    out.WriteText("#22 ");
    WriteLoadGroupValues(out, *l);
    out.WriteText("#23 ");
    WriteLoadGroupTypeValues(out, *l->Belastingtype);
  }
  for (const TKabelOV* l : c.OVs) {
    out.WriteText("#24 ");
    WriteLightingValues(out, *l);
    out.WriteText("#25 ");
    WriteLightingTypeValues(out, *l->OVType);
  }
  for (const TKabelPV* l : c.PVs) {
    out.WriteText("#26 ");
    WritePVValues(out, *l);
  }
  for (const TKabelWarmtepomp* l : c.Warmtepompen) {
    out.WriteText("#27 ");
    WriteHeatPumpValues(out, *l);
  }
  for (const TKabelLaadpunt* l : c.Laadpunten) {
    out.WriteText("#28 ");
    out.WriteInteger(l->Afstand);
    out.WriteInteger(l->Aantal);
    out.WriteReal(l->P);
    WritePatternReference(out, l->Patroon);
    // Last on the line, so the older versions simply end one field sooner.
    if (out.Version() >= ChargingPointTypeSince) out.WriteInteger(l->V);
    out.EndLine();
  }
  for (const TKabelKoken* l : c.Kokens) {
    out.WriteText("#29 ");
    out.WriteInteger(l->Afstand);
    out.WriteInteger(l->Aantal);
    out.WriteReal(l->P);
    out.EndLine();
  }
}

// What one section read keeps besides the pending cable: the lines of a part, a load group
// and a lighting group go to the one read last.
struct TCableReadState {
  // Owns the cable until it is finished. The three pointers below point into this cable and own
  // nothing, so they lose their meaning as soon as it is handed over or freed.
  TPendingCable cable;
  // Null until the cable's first "#2" line; the type and the route points that follow go to this
  // part.
  TKabeldeel* part = nullptr;
  TKabelSA* loadGroup = nullptr;
  TKabelOV* lightingGroup = nullptr;
  // Gathers the faults of all lines of one cable, so one bad field anywhere counts against the
  // whole cable.
  bool invalid = false;
};

// Reads the "#1" line by position. The PV scaling and pattern have two possible places: behind the
// earthing resistance in the newer versions, at the very end in a few older ones, and the oldest
// have neither.
void ReadMainLine(TSectieLeesContext& context, TVeldLezer& f, TKabel& c, bool& invalid) {
  ReadBranchCommonFields(context, f, c, invalid);
  c.Nieuw = f.Flag(invalid);
  // These versions store the opposite of the flag: a 0 in the file makes Nieuw true. The two
  // fields behind it are read and dropped, to bring the line to the next value that is kept.
  if (context.Version <= CableNewFlagInvertedUntil) {
    c.Nieuw = !c.Nieuw;
    f.Integer(invalid);
    f.Flag(invalid);
  }
  c.WoningAarding = f.Flag(invalid);
  c.WoningRa = f.Real(invalid);
  if (context.Version >= CablePVFieldsInPlaceSince) {
    c.PVSchaling = f.Real(invalid);
    // A spare number between scaling and pattern in the first versions of this layout; it has to
    // be used up or it would be taken for the pattern.
    if (context.Version <= CablePVFieldsSpacerUntil) f.Real(invalid);
    c.PVPatroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  }
  // Nine numbers for each end, stored from index 1.
  for (int k = 1; k <= 9; ++k) c.First_k[k] = f.ShortInt(invalid);
  for (int k = 1; k <= 9; ++k) c.Sec_k[k] = f.ShortInt(invalid);
  for (bool* s : {&c.First_s_H1, &c.First_s_H2, &c.First_s_H3, &c.First_s_H4}) *s = f.One();
  for (bool* s : {&c.Sec_s_H1, &c.Sec_s_H2, &c.Sec_s_H3, &c.Sec_s_H4}) *s = f.One();
  // The lookup is given the node at its own end of the cable, so both nodes must have been set
  // before. ReadRecord sees to that by creating the cable with them.
  LookUpFuseTypeByName(*c.First_h_Smeltveiligheidtype, f.Text("Smeltveiligheidtype"), c.FirstKnoop);
  LookUpCurrentProtectionTypeByName(*c.First_h_Stroomtype, f.Text("Stroombeveiligingstype"));
  LookUpFuseTypeByName(*c.Sec_h_Smeltveiligheidtype, f.Text("Smeltveiligheidtype"), c.SecKnoop);
  LookUpCurrentProtectionTypeByName(*c.Sec_h_Stroomtype, f.Text("Stroombeveiligingstype"));
  // The range between the two thresholds has the PV fields at the end. It returns from here, as
  // its line holds no switch states and no Itoe.
  if (context.Version >= CablePVFieldsSince && context.Version < CablePVFieldsInPlaceSince) {
    // W7.3 may end the line before each of them.
    ReadFurtherReal(f, c.PVSchaling, invalid);
    double spacer = 0;
    // Read for its place only; the pattern comes behind it.
    ReadFurtherReal(f, spacer, invalid);
    // The test is needed because Integer takes a missing field as a fault, while a line may
    // validly end here. Without the field the pattern stays as it was.
    if (HasFurtherFields(f)) c.PVPatroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
    return;
  }
  ReadBranchSwitchStates(context.Version, f, c, invalid);
  // Optional: a line that has ended keeps the value the cable was created with.
  if (context.Version >= CablePartDetailsSince) ReadFurtherReal(f, c.Itoe, invalid);
}

// A part line: its length and type name, then what else the part holds.
void ReadPartLine(int32_t version, TVeldLezer& f, TKabel& c, TKabeldeel& part, bool& invalid) {
  // The fields behind the type name came to the format later, and the line may stop before some of
  // them. What is missing keeps the value of the new part.
  part.Lengte = f.Real(invalid);
  const bool found = LookUpCableTypeByName(*part.Kabeltype, f.Text("Kabeltype"), c.FirstKnoop);
  // The older versions' part line ends with the type name.
  if (version < CablePartDetailsSince) return;
  // No number of parallel cables below one and no rating choice but the type's four are
  // values the program writes: they are refused rather than divided by or looked up.
  if (HasFurtherFields(f)) {
    // A missing field is fine, but a 0 or a negative number makes the whole cable invalid.
    part.Parallel = f.Integer(invalid);
    if (part.Parallel < 1) invalid = true;
  }
  ReadFurtherReal(f, part.Rf, invalid);
  if (HasFurtherFields(f)) part.Gselect = ReadOrdinal(f, 4, invalid);
  part.Jaar = f.Text("Jaar");
  // Needs the outcome of the name lookup above, so that result must not be dropped on the way.
  ReadCableTypeLibraryValues(version, f, *part.Kabeltype, found, invalid);
}

// Serves the "#21" line within a cable and the "#1" line of the separate section alike. In the
// latter the cable number has already been taken from the line.
void ReadCableLoadFields(TSectieLeesContext& context, TVeldLezer& f, TKabelBelasting& l, bool& invalid) {
  l.Afstand = f.SmallInt(invalid);
  l.G = f.Real(invalid);
  for (double* v : {&l.Pa, &l.Qa, &l.Pb, &l.Qb, &l.Pc, &l.Qc, &l.Pab, &l.Qab, &l.Pac, &l.Qac, &l.Pbc, &l.Qbc})
    *v = f.Real(invalid);
  l.GedragSoort = static_cast<TBelastingGedragSoort>(ReadOrdinal(f, 3, invalid));
  l.Groei = FindGrowthInReadIndex(context.Indexes, f.Integer(invalid));
  l.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
}

// Reads one line and leaves the type's own numbers to the line that follows. The phases come with
// the group itself here, so nothing has to be parked and derived later.
void ReadLoadGroupFields(TSectieLeesContext& context, TVeldLezer& f, TKabelSA& l, bool& invalid) {
  l.Afstand = f.SmallInt(invalid);
  l.Aantal = f.SmallInt(invalid);
  l.Fasen = f.ShortInt(invalid);
  l.Groei = FindGrowthInReadIndex(context.Indexes, f.Integer(invalid));
  l.Patroon[1] = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  // W7.0 holds one pattern for both.
  l.Patroon[2] = context.Version >= HouseConnectionSecondGroupPatternSince
                     ? FindPatternInReadIndex(context.Indexes, f.Integer(invalid))
                     : l.Patroon[1];
  // The lookup can fill the type from the library by its name. The values line, if there is one,
  // is read later and overwrites them.
  LookUpTypeName(*l.Belastingtype, f.Text("Belastingtype"), TypeNaamMax,
                 [](std::string_view name) { return FindLoadTypeByName(name); }, &CopyLoadType);
}

// The counterpart of WriteLoadGroupTypeValues, for the "#23" line of a cable. The separate section
// uses ReadLoadGroupType instead, which also knows the flag of the older files.
void ReadLoadGroupValues(TVeldLezer& f, TBelastingType& t, bool& invalid) {
  for (int k = 1; k <= 2; ++k)
    for (double* v : {&t.Cosinus[k], &t.JaarVerbruik[k], &t.Alfa[k], &t.Beta[k]}) *v = f.Real(invalid);
}

// Takes no context, because nothing on this line depends on the version or refers to a pattern or
// a growth.
void ReadLightingGroupFields(TVeldLezer& f, TKabelOV& l, bool& invalid) {
  l.Afstand = f.SmallInt(invalid);
  l.Aantal = f.SmallInt(invalid);
  l.Fasen = f.ShortInt(invalid);
  LookUpTypeName(*l.OVType, f.Text("OV-type"), TypeNaamMax,
                 [](std::string_view name) { return FindPublicLightingTypeByName(name); }, &CopyOVType);
}

void ReadLightingTypeValues(TVeldLezer& f, TOVType& t, bool& invalid) {
  for (double* v : {&t.Unom, &t.Inom, &t.Iontsteek, &t.Cosnom}) *v = f.Real(invalid);
}

void ReadCablePVFields(TVeldLezer& f, TKabelPV& l, bool& invalid) {
  l.Afstand = f.SmallInt(invalid);
  l.Aantal = f.SmallInt(invalid);
  for (double* v : {&l.Pnom, &l.Orientatie, &l.Helling, &l.Cosref}) *v = f.Real(invalid);
  l.Fasen = f.ShortInt(invalid);
}

// The same fields in every version that has them. Both enumerations go through ReadOrdinal, so an
// unknown number is reported and not cast unseen.
void ReadCableHeatPumpFields(TSectieLeesContext& context, TVeldLezer& f, TKabelWarmtepomp& l, bool& invalid) {
  l.Afstand = f.SmallInt(invalid);
  l.Aantal = f.SmallInt(invalid);
  l.Soort = static_cast<TWarmtepompsoort>(ReadOrdinal(f, 3, invalid));
  l.Woningtype = static_cast<TWoningtype>(ReadOrdinal(f, 6, invalid));
  l.Woonoppervlakte = f.Real(invalid);
  l.Cosnom = f.Real(invalid);
  l.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
}

// Puts the new object into the cable's list before its fields are read and hands it back to be
// filled. A bad field therefore leaves no loose object: it stays with the cable and shares its
// fate.
template <class T>
T* Append(std::vector<T*>& list, T* object) {
  list.push_back(object);
  return object;
}

// Takes the objects that fit on one line, so no later record needs to find them again. The load
// and lighting groups, which do have a second line, are handled by the caller.
void ReadLoadAlong(TSectieLeesContext& context, int32_t tag, TVeldLezer& f, TKabel& c, bool& invalid) {
  switch (tag) {
    case 26: ReadCablePVFields(f, *Append(c.PVs, CreateCablePV()), invalid); break;
    case 27: ReadCableHeatPumpFields(context, f, *Append(c.Warmtepompen, CreateCableHeatPump()), invalid); break;
    case 28: {
      TKabelLaadpunt* l = Append(c.Laadpunten, CreateCableChargePoint());
      l->Afstand = f.SmallInt(invalid);
      l->Aantal = f.SmallInt(invalid);
      l->P = f.Real(invalid);
      l->Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
      // Gives 0 when the line ends before it, without a fault.
      if (context.Version >= ChargingPointTypeSince) l->V = f.IntegerOrZero();
      break;
    }
    case 29: {
      TKabelKoken* l = Append(c.Kokens, CreateCableCooking());
      l->Afstand = f.SmallInt(invalid);
      l->Aantal = f.SmallInt(invalid);
      l->P = f.Real(invalid);
      break;
    }
    default: break;
  }
}

// Closes the cable read last. It runs at each new "#1" line and once more after the section, and
// so also when there is no cable yet, which is why the completion is guarded.
void Finish(TSectieLeesContext& context, TCableReadState& s) {
  if (s.cable) {
    // A part type that the library knows under another name, or holds by its name only,
    // is completed before the tests see it.
    ReplaceCableTypesByAlias(*s.cable);
    // Filling goes by name, so it has to come after the alias has put the library's name in place.
    FillCableTypesFromLibrary(*s.cable);
  }
  // Runs the check and disposes of the cable, with the faults gathered over all its lines.
  FinishReadBranch(context, s.cable, s.invalid, &CheckCable);
  // From here on these pointers would lead into a cable that is no longer pending. Null makes a
  // stray line in front of the next part or group harmless.
  s.part = nullptr;
  s.loadGroup = nullptr;
  s.lightingGroup = nullptr;
}

// Handles the records of the objects along the cable and hands everything else on to the records
// shared by the branches. The answer for an unknown tag comes from there.
bool ReadLoadAlongRecord(TSectieLeesContext& context, TCableReadState& s, int32_t tag, TVeldLezer& f,
                         std::string_view line) {
  TKabel& c = *s.cable;
  bool& invalid = s.invalid;
  switch (tag) {
    case 21: ReadCableLoadFields(context, f, *Append(c.Belastingen, CreateCableLoad()), invalid); break;
    case 22:
      // Kept for the "#23" line. With two groups in a row, the pointer moves on at the second
      // "#22", so each type line reaches its own group.
      s.loadGroup = Append(c.SAs, CreateCableSA());
      ReadLoadGroupFields(context, f, *s.loadGroup, invalid);
      break;
    case 23:
      // A type line without a group before it is passed over, and its tag still counts as known.
      if (s.loadGroup != nullptr) ReadLoadGroupValues(f, *s.loadGroup->Belastingtype, invalid);
      break;
    case 24:
      s.lightingGroup = Append(c.OVs, CreateCableOV());
      ReadLightingGroupFields(f, *s.lightingGroup, invalid);
      break;
    case 25:
      if (s.lightingGroup != nullptr) ReadLightingTypeValues(f, *s.lightingGroup->OVType, invalid);
      break;
    case 26:
    case 27:
    case 28:
    case 29: ReadLoadAlong(context, tag, f, c, invalid); break;
    default: return ReadBranchSharedRecord(context, tag, f, line, c, invalid);
  }
  return true;
}

bool ReadRecord(TSectieLeesContext& context, TCableReadState& s, int32_t tag, TVeldLezer& f,
                std::string_view line) {
  // A new cable starts. The order matters: Finish judges the previous cable by s.invalid, so the
  // flag may be cleared only after that.
  if (tag == 1) {
    Finish(context, s);
    s.invalid = false;
    TKnooppunt* first = nullptr;
    TKnooppunt* second = nullptr;
    // The cable is created with its end nodes, yet these stand on the line that is still to be
    // read. They are looked up ahead, after which ReadMainLine takes the line from its start.
    PeekBranchEndNodes(context, f, first, second);
    s.cable.reset(CreateCable(nullptr, first, second));
    ReadMainLine(context, f, *s.cable, s.invalid);
    return true;
  }
  // A record in front of the first "#1" has nothing to attach to and is reported as not handled.
  if (!s.cable) return false;
  TKabel& c = *s.cable;
  bool& invalid = s.invalid;
  switch (tag) {
    case 2:
      // The part is added to the cable at once and remembered for the "#3" and "#6" lines. The
      // cable owns it from this moment.
      s.part = AddCablePart(&c, false);
      ReadPartLine(context.Version, f, c, *s.part, invalid);
      break;
    case 3:
      if (s.part != nullptr) ReadCableTypeRecord(f, *s.part->Kabeltype, invalid);
      break;
    case 6:
      // The points belong to the part, not to the cable as a whole. In an older version the line
      // is passed over.
      if (s.part != nullptr && context.Version >= CablePartGeoPointsSince) ReadGeoPoints(f, s.part->GeoSerie, invalid);
      break;
    // Tags 11 to 14 replace the values of the types named on the "#1" line: two for the first end,
    // two for the second. An empty type has no such line.
    case 11: ReadFuseTypeRecord(f, *c.First_h_Smeltveiligheidtype, invalid); break;
    case 12: ReadCurrentProtectionTypeRecord(f, *c.First_h_Stroomtype, invalid, context.Version); break;
    case 13: ReadFuseTypeRecord(f, *c.Sec_h_Smeltveiligheidtype, invalid); break;
    case 14: ReadCurrentProtectionTypeRecord(f, *c.Sec_h_Stroomtype, invalid, context.Version); break;
    default:
      // The older versions hold the objects along a cable in sections of their own.
      if (tag >= 21 && tag <= 29 && context.Version < CableSubObjectsInCableSince) break;
      return ReadLoadAlongRecord(context, s, tag, f, line);
  }
  return true;
}

}  // namespace sectie_kabel_detail

// The layout that ReadMainLine takes for the newer versions, with the PV fields in place, Nieuw
// stored as it is and no spare numbers. The tag, the fields common to all branches and the end of
// the line are left to the caller.
void WriteCableFields(TNetwerkSchrijver& out, const TKabel& c) {
  out.WriteFlag(c.Nieuw);
  out.WriteFlag(c.WoningAarding);
  out.WriteReal(c.WoningRa);
  out.WriteReal(c.PVSchaling);
  WritePatternReference(out, c.PVPatroon);
  for (int k = 1; k <= 9; ++k) out.WriteInteger(c.First_k[k]);
  for (int k = 1; k <= 9; ++k) out.WriteInteger(c.Sec_k[k]);
  for (const bool s : {c.First_s_H1, c.First_s_H2, c.First_s_H3, c.First_s_H4}) out.WriteFlag(s);
  for (const bool s : {c.Sec_s_H1, c.Sec_s_H2, c.Sec_s_H3, c.Sec_s_H4}) out.WriteFlag(s);
  out.WriteString(c.First_h_Smeltveiligheidtype->Naam);
  out.WriteString(c.First_h_Stroomtype->Naam);
  out.WriteString(c.Sec_h_Smeltveiligheidtype->Naam);
  out.WriteString(c.Sec_h_Stroomtype->Naam);
  WriteBranchSwitchStates(out, c);
  if (out.Version() >= CablePartDetailsSince) out.WriteReal(c.Itoe);
}

// The order in the file carries meaning: type and route points follow their own part directly,
// because the reader attaches them to the part read last. Writing all parts first and then all
// types would give every type to the last part.
void WriteCableRecords(TNetwerkSchrijver& out, const TKabel& c) {
  for (const TKabeldeel* part : c.Kabeldelen) {
    out.WriteText("#2 ");
    out.WriteReal(part->Lengte);
    out.WriteString(part->Kabeltype->Naam);
    if (out.Version() >= CablePartDetailsSince) {
      out.WriteInteger(part->Parallel);
      out.WriteReal(part->Rf);
      out.WriteInteger(part->Gselect);
      out.WriteString(part->Jaar);
    }
    // Stands behind the details on the same line, where ReadPartLine looks for it.
    if (out.Version() >= CableTypeLibraryValuesSince) WriteCableTypeLibraryValues(out, *part->Kabeltype);
    out.EndLine();
    out.WriteText("#3 ");
    WriteCableTypeRecord(*part->Kabeltype, out);
    // No line at all for a part without points, since a tag without numbers would have nothing to
    // read.
    if (!part->GeoSerie.empty()) {
      out.WriteText("#6 ");
      for (const TGeoPunt* point : part->GeoSerie) out.WriteRealPair(point->X, point->Y);
      out.EndLine();
    }
  }
  // Writes the protection of one conductor end. Fuse and relay are judged separately, so there may
  // be two lines, one or none; the tag tells a reader which one is there.
  const auto protection = [&out](const char* fuseTag, const TSmeltveiligheidType& fuse, const char* relayTag,
                                 const TStroomType& relay) {
    if (!IsFuseTypeEmpty(fuse)) {
      out.WriteText(fuseTag);
      WriteFuseTypeRecord(fuse, out);
    }
    if (!IsCurrentProtectionTypeEmpty(relay)) {
      out.WriteText(relayTag);
      WriteCurrentProtectionTypeRecord(relay, out);
    }
  };
  protection("#11 ", *c.First_h_Smeltveiligheidtype, "#12 ", *c.First_h_Stroomtype);
  protection("#13 ", *c.Sec_h_Smeltveiligheidtype, "#14 ", *c.Sec_h_Stroomtype);
  // A version that does not hold these objects within the cable gets them through
  // WriteCableSubObjectSection, in sections of their own.
  if (out.Version() >= CableSubObjectsInCableSince) sectie_kabel_detail::WriteLoadRecords(out, c);
}

// The state lives for the whole section, because the lines of one cable come in as separate calls
// and need to find each other through it.
void ReadCableSection(TSectieLeesContext& context, uint8_t) {
  sectie_kabel_detail::TCableReadState state;
  // Looks at the state at the moment it is asked, so it names the cable being read at that time,
  // or gives an empty text before the first one.
  const auto describe = [&] { return state.cable ? DescribeReadObject(state.cable.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    return sectie_kabel_detail::ReadRecord(context, state, tag, f, line);
  });
  // The last cable has no "#1" line after it to close it. Without this call it would be read but
  // never checked or added.
  sectie_kabel_detail::Finish(context, state);
}

// ---- The sections of the objects along cables in the older versions ----

namespace sectie_kabel_detail {

// One kind of those sections: its tag, the cable's list, the object's values on its "#1"
// line behind the cable number (and its "#2" line), and how a read object is described,
// freed and completed.
template <class T>
struct TSubObjectKind {
  // A function and not a text, so the tag is asked for only when a section is really begun.
  std::string (*tag)();
  // Selects one of the cable's lists by member pointer, so the same code can serve every kind of
  // object.
  std::vector<T*> TKabel::*list;
  void (*write)(TNetwerkSchrijver&, const T&);
  // Null for a kind whose objects fit on one line. In that case readSecond is null as well, and a
  // "#2" line is not accepted.
  void (*writeSecond)(TNetwerkSchrijver&, const T&);
  // This and the entries below serve reading. A description that is used for writing only may
  // leave them null.
  T* (*create)();
  void (*read)(TSectieLeesContext&, TVeldLezer&, T&, bool&);
  void (*readSecond)(TSectieLeesContext&, TVeldLezer&, T&, bool&);
  std::string (*describe)(const T*);
  void (*free)(T*);
  // Optional: runs when an object is complete and before it is judged.
  void (*complete)(TSectieLeesContext&, T&);
};

// Goes through the cables in the order of the network and writes their objects into one section,
// each with the number of its cable in front. That number replaces the nesting of the newer
// versions.
template <class T>
void WriteSubObjects(const TNetwerk& network, TNetwerkSchrijver& out, const TSubObjectKind<T>& kind) {
  // The section is begun at the first object. A network without objects of this kind thus gets no
  // empty section, and no end line either.
  bool begun = false;
  for (const TTak* branch : network.TakLijst) {
    // The test on the kind has to come before the cast below, which is right for cables only. A
    // branch that is itself not written is left out too, as its number would refer to nothing in
    // the file.
    if (GetBranchKindCode(branch) != tkKabel || !IsBranchWritten(branch)) continue;
    const auto& cable = static_cast<const TKabel&>(*branch);
    for (const T* object : cable.*kind.list) {
      if (!begun) out.BeginSection(kind.tag());
      begun = true;
      out.SetObject(branch);
      out.WriteText("#1 ");
      out.WriteInteger(cable.Nr);
      kind.write(out, *object);
      if (kind.writeSecond != nullptr) {
        out.WriteText("#2 ");
        kind.writeSecond(out, *object);
      }
    }
  }
  if (begun) out.EndSection();
}

// A record names its cable by number; an object whose cable the file did not give (or
// refused) is refused alone. Its values are read as they stand: the cable's check ran
// when the cable was read.
template <class T>
void ReadSubObjectSection(TSectieLeesContext& context, const TSubObjectKind<T>& kind) {
  // Holds an object until its cable accepts it, with the kind's own function to free it. Whatever
  // is refused is freed by the reset.
  std::unique_ptr<T, void (*)(T*)> pending(nullptr, kind.free);
  TKabel* cable = nullptr;
  bool invalid = false;
  const auto finish = [&] {
    // Taken before the test for a pending object, so that it also happens when there is none and
    // the mark does not carry over to a later record.
    const bool overLimit = TakeRecordOverLimit(context);
    if (!pending) return;
    // Completion comes before the verdict, also for an object that is then refused.
    if (kind.complete != nullptr) kind.complete(context, *pending);
    // A faulty record is reported as such first; the unknown cable is named only if the record
    // itself was good. An object therefore gets one message, not two.
    if (invalid || overLimit) {
      RejectReadObject(context, ReadObjectMessage(kind.describe(pending.get()), InvalidRecordReason(overLimit)));
    } else if (cable == nullptr) {
      RejectReadObject(context, SayForm(leesmeldingen::CableUnknown, {kind.describe(pending.get())}));
    } else {
      ((*cable).*kind.list).push_back(pending.release());
    }
    // After a release the pointer is already empty and this does nothing; after a refusal it frees
    // the object.
    pending.reset();
  };
  const auto describe = [&] { return pending ? kind.describe(pending.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view) {
    if (tag == 1) {
      finish();
      // Must follow finish, which still needs the flag of the object before.
      invalid = false;
      // May give null. That is not judged here but in finish, so the rest of the line is still
      // read and the message can describe the object.
      cable = FindCableInReadIndex(context.Indexes, f.Integer(invalid));
      pending.reset(kind.create());
      kind.read(context, f, *pending, invalid);
      return true;
    }
    // Refuses other tags, a second line without an object before it, and a second line for a kind
    // that has none.
    if (tag != 2 || !pending || kind.readSecond == nullptr) return false;
    kind.readSecond(context, f, *pending, invalid);
    return true;
  });
  // Closes the last object, which no further "#1" line follows.
  finish();
}

// This function and the next lead from the object to its type, to give the value writers the
// signature that writeSecond asks for.
void WriteLoadGroupType(TNetwerkSchrijver& out, const TKabelSA& l) { WriteLoadGroupTypeValues(out, *l.Belastingtype); }
void WriteLightingType(TNetwerkSchrijver& out, const TKabelOV& l) { WriteLightingTypeValues(out, *l.OVType); }
// W7.0 to W7.4 hold a flag between the two halves that gives the group the built-in growth.
void ReadLoadGroupType(TSectieLeesContext& context, TVeldLezer& f, TKabelSA& l, bool& invalid) {
  // The same reading as for "#13" of a house connection. It needs the group and not just its type,
  // because the flag changes the group's growth.
  TBelastingType& t = *l.Belastingtype;
  for (int k = 1; k <= 2; ++k) {
    for (double* v : {&t.Cosinus[k], &t.JaarVerbruik[k], &t.Alfa[k], &t.Beta[k]}) *v = f.Real(invalid);
    // The flag is read last in the condition, so a newer line, which lacks it, goes straight on to
    // its second half.
    if (k == 1 && context.Version < ElementStorageLinesSince && f.Flag(invalid))
      l.Groei = FindGrowthInReadIndex(context.Indexes, 0);
  }
}
// This and the two readers below only add the context that the table's signature demands; the work
// is done by the functions shared with the cable section.
void ReadLightingType(TSectieLeesContext&, TVeldLezer& f, TKabelOV& l, bool& invalid) {
  ReadLightingTypeValues(f, *l.OVType, invalid);
}
void ReadLightingGroupOf(TSectieLeesContext&, TVeldLezer& f, TKabelOV& l, bool& invalid) {
  ReadLightingGroupFields(f, l, invalid);
}
void ReadCablePVOf(TSectieLeesContext&, TVeldLezer& f, TKabelPV& l, bool& invalid) { ReadCablePVFields(f, l, invalid); }
// A load group whose type holds only its name takes the library's values.
void CompleteLoadGroup(TSectieLeesContext& context, TKabelSA& l) {
  // The version decides whether the library may fill in the type; otherwise the group stays as the
  // file gave it.
  if (FillsCableLoadGroupTypeFromLibrary(context.Version)) FillCableSALoadTypeFromLibrary(l);
}

// The nulls say that a load has no second line and needs no completion. The entries are found by
// position, so a new member of the struct has to be added in every table below.
constexpr TSubObjectKind<TKabelBelasting> LoadKind{&GetCableLoadSectionTag, &TKabel::Belastingen, &WriteLoadValues,
                                                   nullptr, &CreateCableLoad, &ReadCableLoadFields, nullptr,
                                                   &DescribeCableLoad, &FreeCableLoad, nullptr};
// The one kind with a completion, next to a second line for the values of its type.
constexpr TSubObjectKind<TKabelSA> LoadGroupKind{&GetCableSASectionTag, &TKabel::SAs, &WriteLoadGroupValues,
                                                 &WriteLoadGroupType, &CreateCableSA, &ReadLoadGroupFields,
                                                 &ReadLoadGroupType, &DescribeCableSA, &FreeCableSA,
                                                 &CompleteLoadGroup};
// Has a second line for the type, but no completion: a lighting type stays as the file and the
// name lookup left it.
constexpr TSubObjectKind<TKabelOV> LightingKind{&GetCableOVSectionTag, &TKabel::OVs, &WriteLightingValues,
                                                &WriteLightingType, &CreateCableOV, &ReadLightingGroupOf,
                                                &ReadLightingType, &DescribeCableOV, &FreeCableOV, nullptr};
constexpr TSubObjectKind<TKabelPV> PVKind{&GetCablePVSectionTag, &TKabel::PVs, &WritePVValues, nullptr,
                                          &CreateCablePV, &ReadCablePVOf, nullptr, &DescribeCablePV, &FreeCablePV,
                                          nullptr};
// Holds the heat pumps with their own fields, for versions that have a section for them. The table
// below offers the same list in the shape of loads and is filled in for writing only.
constexpr TSubObjectKind<TKabelWarmtepomp> HeatPumpKind{
    &GetCableHeatPumpSectionTag, &TKabel::Warmtepompen, &WriteHeatPumpValues, nullptr, &CreateCableHeatPump,
    &ReadCableHeatPumpFields, nullptr, &DescribeCableHeatPump, &FreeCableHeatPump, nullptr};
// The heat pumps as loads go into a [CABLE LOAD] section of their own.
constexpr TSubObjectKind<TKabelWarmtepomp> HeatPumpAsLoadKind{
    &GetCableLoadSectionTag, &TKabel::Warmtepompen, &WriteHeatPumpAsLoadValues, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr};

}  // namespace sectie_kabel_detail

// Writes the section for one kind of object per call. A number without a case writes nothing.
void WriteCableSubObjectSection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t kind) {
  using namespace sectie_kabel_detail;
  switch (kind) {
    case CableSubObjectLoads: WriteSubObjects(network, out, LoadKind); break;
    case CableSubObjectLoadGroups: WriteSubObjects(network, out, LoadGroupKind); break;
    case CableSubObjectLighting: WriteSubObjects(network, out, LightingKind); break;
    case CableSubObjectPV: WriteSubObjects(network, out, PVKind); break;
    case CableSubObjectHeatPumps: WriteSubObjects(network, out, HeatPumpKind); break;
    // Uses the tag of the loads again, so a file can hold two sections with that tag: the true
    // loads and the heat pumps.
    case CableSubObjectHeatPumpsAsLoads: WriteSubObjects(network, out, HeatPumpAsLoadKind); break;
    default: break;
  }
}

// There is no case for the heat pumps written as loads. They stand under the loads' tag in the
// loads' layout, so they come back through LoadKind as ordinary loads and not as heat pumps.
void ReadCableSubObjectSection(TSectieLeesContext& context, uint8_t kind) {
  using namespace sectie_kabel_detail;
  switch (kind) {
    case CableSubObjectLoads: ReadSubObjectSection(context, LoadKind); break;
    case CableSubObjectLoadGroups: ReadSubObjectSection(context, LoadGroupKind); break;
    case CableSubObjectLighting: ReadSubObjectSection(context, LightingKind); break;
    case CableSubObjectPV: ReadSubObjectSection(context, PVKind); break;
    case CableSubObjectHeatPumps: ReadSubObjectSection(context, HeatPumpKind); break;
    default: break;
  }
}

}  // namespace wexa
