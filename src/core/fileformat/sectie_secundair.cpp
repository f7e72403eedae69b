// The secondary sections [MEASURE FIELD], [FUSE], [CIRCUIT BREAKER] and [LOAD SWITCH]:
// every object names its carrier by reference code and its end; the readers keep per node
// which fields already hold a switch, a protection or a measuring field, so that a field
// holds at most one of each (the object read first keeps it).
#include <algorithm>

#include "core/engineering/secundairhulp.h"
#include "core/fileformat/bewaardeobjecten.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesdiensten.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectie_objecten.h"
#include "core/fileformat/sectiehulp.h"
#include "core/fileformat/typerecords.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_secundair.h"
#include "core/typelib/typealias.h"
#include "core/typelib/typezoeken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace sectie_secundair_detail {

using TPendingSecondary = TPendingObject<TSecundair, FreeSecondary>;

// ---- Writing ----

void WriteBreakerOrSwitchType(TNetwerkSchrijver& out, const std::string& shortName, double unom, double inom,
                              double ikThermal, double tThermal) {
  // Serves both circuit breakers and load switches, whose type records have the same five fields.
  // ReadBreakerOrSwitchType is its counterpart and must keep the same order.
  out.WriteText("#2 ");
  out.WriteString(shortName);
  for (const double v : {unom, inom, ikThermal, tThermal}) out.WriteReal(v);
  out.EndLine();
}

// The part up to Standaardiseerbaar is the same for all kinds and is read back by ReadMainLine.
// What follows depends on the kind and is read back by ReadKindFields, case by case in the same
// order.
void WriteMainLine(TNetwerkSchrijver& out, const TSecundair& s) {
  out.WriteText("#1 ");
  out.WriteInteger(s.Nr);
  out.WriteReal(s.Revision);
  out.WriteString(s.Naam);
  // The carrier's code is padded on the left to eight characters, so a code of five characters
  // gets three blanks in front. WriteText adds no separator, hence the blank written after it.
  out.WriteText(PadWithLeadingSpaces(GetObjectReferenceCode(s.KardonObject), 8));
  out.WriteText(" ");
  out.WriteInteger(s.Zijde);
  out.WriteFlag(s.Standaardiseerbaar);
  switch (GetSecondaryKindCode(&s)) {
    case skMeetveld: {
      const auto& m = static_cast<const TMeetveld&>(s);
      out.WriteFlag(m.SpanningMeetTrafo.Aanwezig);
      out.WriteString(m.SpanningMeetTrafo.Functie);
      // The current transformers are counted from 1, so the indexes used are 1 and 2.
      for (int k = 1; k <= 2; ++k) {
        out.WriteFlag(m.StroomMeetTrafo[k].Aanwezig);
        out.WriteString(m.StroomMeetTrafo[k].Functie);
      }
      break;
    }
    case skSmeltVeiligheid: out.WriteString(static_cast<const TSmeltVeiligheid&>(s).SmeltveiligheidType->Naam); break;
    case skVermogenSchakelaar: {
      const auto& b = static_cast<const TVermogenSchakelaar&>(s);
      // For an older version the name is left out altogether, not written empty: the reader of
      // such a version takes the next field as the Stroom1 flag.
      if (out.Version() >= SwitchTypesSince) out.WriteString(b.VermogenSchakelaarType->Naam);
      out.WriteFlag(b.Stroom1);
      // The type names are written also when their protection is off. The flag in front tells
      // whether it is in use.
      out.WriteString(b.StroomType1->Naam);
      out.WriteFlag(b.Spanning);
      out.WriteString(b.SpanningType->Naam);
      out.WriteFlag(b.Aard1);
      // The earth-fault relay's type name follows, so that it keeps its name.
      if (out.Version() >= EarthFaultTypeNameSince) out.WriteString(b.Aardtype1->Naam);
      break;
    }
    case skLastSchakelaar:
      if (out.Version() >= SwitchTypesSince)
        out.WriteString(static_cast<const TLastSchakelaar&>(s).LastSchakelaarType->Naam);
      break;
    default: break;
  }
  out.EndLine();
}

// The tags have a meaning per kind: "#5" is a measurement line for a measuring field but the
// earth-fault type for a breaker, and "#6" is a measurement file for the one and the voltage type
// for the other. A record can only be understood once the kind is known.
void WriteFurtherRecords(TNetwerkSchrijver& out, const TSecundair& s) {
  switch (GetSecondaryKindCode(&s)) {
    case skMeetveld: {
      const auto& m = static_cast<const TMeetveld&>(s);
      for (const std::string& line : m.Metingen.Lines()) {
        out.WriteText("#5 ");
        // Written as a whole line of text, not as a quoted field; the reader takes back everything
        // behind the tag.
        out.WriteLineText(line);
        out.EndLine();
      }
      for (const TMetingenbestand& file : m.Metingenbestanden) {
        out.WriteText("#6 ");
        out.WriteString(file.FileNaam);
        out.WriteString(file.Kolom);
        out.EndLine();
      }
      break;
    }
    case skSmeltVeiligheid:
      out.WriteText("#2 ");
      WriteFuseTypeRecord(*static_cast<const TSmeltVeiligheid&>(s).SmeltveiligheidType, out);
      break;
    case skVermogenSchakelaar: {
      const auto& b = static_cast<const TVermogenSchakelaar&>(s);
      const TVermogenSchakelaarType& t = *b.VermogenSchakelaarType;
      if (out.Version() >= SwitchTypesSince)
        WriteBreakerOrSwitchType(out, t.ShortNaam, t.Unom, t.Inom, t.Ikthermisch, t.Tthermisch);
      // The values of a protection type are written only when its flag is on. With Stroom1 off
      // there is no "#3" line, and on reading StroomType1 has only what the lookup of its name
      // gives.
      if (b.Stroom1) {
        out.WriteText("#3 ");
        WriteCurrentProtectionTypeRecord(*b.StroomType1, out);
      }
      if (b.Aard1) {
        out.WriteText("#5 ");
        WriteCurrentProtectionTypeRecord(*b.Aardtype1, out);
      }
      if (b.Spanning) {
        const TSpanningType& v = *b.SpanningType;
        out.WriteText("#6 ");
        out.WriteString(v.ShortNaam);
        // Nine reals: the voltage Unom, then four pairs of a voltage and a time.
        // ReadVoltageProtectionType takes them in this order.
        for (const double x : {v.Unom, v.Uklein, v.Tklein, v.Ukleiner, v.Tkleiner, v.Ugroot, v.Tgroot, v.Ugroter,
                               v.Tgroter})
          out.WriteReal(x);
        out.EndLine();
      }
      break;
    }
    case skLastSchakelaar: {
      const TLastSchakelaarType& t = *static_cast<const TLastSchakelaar&>(s).LastSchakelaarType;
      if (out.Version() >= SwitchTypesSince)
        WriteBreakerOrSwitchType(out, t.ShortNaam, t.Unom, t.Inom, t.Ikthermisch, t.Tthermisch);
      break;
    }
    default: break;
  }
}

void WritePresentation(TNetwerkSchrijver& out, const TSecundairPresentatie& p) {
  out.WriteText("#9 ");
  out.WriteInteger(WrittenSheetNumber(p, false));
  out.WriteInteger(p.Afstand);
  out.WriteFlag(p.Overzijde);
  WritePresentationLook(out, p, true);
  out.WriteIntegerPair(p.StringsX, p.StringsY);
  out.WriteIntegerPair(p.NotitieX, p.NotitieY);
  out.EndLine();
}

// The "#1" line has to come first, since the reader attaches each later record to the object that
// the last "#1" line started.
void WriteSecondary(TNetwerkSchrijver& out, const TSecundair& s) {
  WriteMainLine(out, s);
  WriteFurtherRecords(out, s);
  WriteParticularsRecords(out, s.Bijzonderheden);
  WriteNoteRecord(out, s.Notitie);
  for (const TKardonObjectPresentatie* base : s.Presentaties) {
    // The list is typed for the base class. The cast relies on the rule that a secondary object
    // holds only secondary presentations.
    const auto* p = static_cast<const TSecundairPresentatie*>(base);
    if (IsPresentationWritten(*p, IsSecondaryPresentationDeleted(p))) WritePresentation(out, *p);
  }
}

// ---- Reading ----

const TKnooppunt* NodeOf(const TSecundair& s) { return GetSecondaryNode(&s); }

// Counterpart of the "#6" record of a breaker: the short name, then nine reals in the order of the
// writer.
void ReadVoltageProtectionType(TVeldLezer& f, TSpanningType& v, bool& invalid) {
  v.ShortNaam = f.Text("Korte typenaam", TypeShortNaamMax);
  for (double* x : {&v.Unom, &v.Uklein, &v.Tklein, &v.Ukleiner, &v.Tkleiner, &v.Ugroot, &v.Tgroot, &v.Ugroter,
                    &v.Tgroter})
    *x = f.Real(invalid);
}

// A template because the two types are separate classes that only share member names. A type
// passed here needs ShortNaam, Unom, Inom, Ikthermisch and Tthermisch.
template <class Type>
void ReadBreakerOrSwitchType(TVeldLezer& f, Type& t, bool& invalid) {
  t.ShortNaam = f.Text("Korte typenaam", TypeShortNaamMax);
  for (double* v : {&t.Unom, &t.Inom, &t.Ikthermisch, &t.Tthermisch}) *v = f.Real(invalid);
}

// Reads the part of the main line that differs per kind. The node follows from the carrier and the
// side, so both must be set in s before the call; it may be null and is handed to the type lookups
// as it is.
void ReadKindFields(int32_t version, TVeldLezer& f, TSecundair& s, bool& invalid) {
  const TKnooppunt* node = NodeOf(s);
  switch (GetSecondaryKindCode(&s)) {
    case skMeetveld: {
      auto& m = static_cast<TMeetveld&>(s);
      m.SpanningMeetTrafo.Aanwezig = f.Flag(invalid);
      m.SpanningMeetTrafo.Functie = f.Text("Functie");
      for (int k = 1; k <= 2; ++k) {
        m.StroomMeetTrafo[k].Aanwezig = f.Flag(invalid);
        m.StroomMeetTrafo[k].Functie = f.Text("Functie");
      }
      break;
    }
    case skSmeltVeiligheid:
      LookUpFuseTypeByName(*static_cast<TSmeltVeiligheid&>(s).SmeltveiligheidType, f.Text("Smeltveiligheidtype"),
                           node);
      break;
    case skVermogenSchakelaar: {
      auto& b = static_cast<TVermogenSchakelaar&>(s);
      // The version limit is the same as in WriteMainLine. Without it the line of an older file
      // would lose its Stroom1 flag to the type name and all later fields would shift.
      if (version >= SwitchTypesSince)
        LookUpTypeNameAtNode(
            *b.VermogenSchakelaarType, f.Text("Vermogenschakelaartype"), TypeNaamMax, node,
            [](std::string_view n, double unom) { return FindCircuitBreakerTypeByNameAndUnom(n, unom); },
            &CopyCircuitBreakerType);
      b.Stroom1 = f.Flag(invalid);
      LookUpCurrentProtectionTypeByName(*b.StroomType1, f.Text("Stroombeveiligingstype"));
      b.Spanning = f.Flag(invalid);
      LookUpTypeNameAtNode(
          *b.SpanningType, f.Text("Spanningsbeveiligingstype"), TypeNaamMax, node,
          [](std::string_view n, double unom) { return FindVoltageProtectionTypeByNameAndUnom(n, unom); }, &CopyVoltageProtectionType);
      // Three cases: above OptionalLineEndsUntil the flag is a required field; up to that version,
      // but not before BreakerEarthFaultSince, it is read as a further field; in still older
      // versions nothing is read and Aard1 stays as it was.
      if (version > OptionalLineEndsUntil) b.Aard1 = f.Flag(invalid);
      else if (version >= BreakerEarthFaultSince) ReadFurtherFlag(f, b.Aard1, invalid);
      // The name is looked up only if the line goes on, so a line that ends at the flag leaves
      // Aardtype1 untouched.
      if (version >= EarthFaultTypeNameSince && HasFurtherFields(f))
        LookUpCurrentProtectionTypeByName(*b.Aardtype1, f.Text("Aardfoutbeveiligingstype"));
      break;
    }
    case skLastSchakelaar:
      if (version >= SwitchTypesSince)
        LookUpTypeNameAtNode(
            *static_cast<TLastSchakelaar&>(s).LastSchakelaarType, f.Text("Lastschakelaartype"), TypeNaamMax, node,
            [](std::string_view n, double unom) { return FindLoadSwitchTypeByNameAndUnom(n, unom); },
            &CopyLoadSwitchType);
      break;
    default: break;
  }
}

// The order of the steps matters: the carrier and the side are filled before ReadKindFields, which
// derives the node from them for its type lookups.
void ReadMainLine(TSectieLeesContext& context, TVeldLezer& f, TSecundair& s, bool& invalid) {
  s.Nr = f.Integer(invalid);
  s.Revision = f.Real(invalid);
  s.Naam = f.Text("Naam", 25);
  // The line names the carrier by its reference code, so the carrier has to be in the read index
  // before this line is read.
  s.KardonObject = FindObjectByCodeInReadIndex(context.Indexes, f.NextField());
  s.Zijde = f.ShortInt(invalid);
  s.Standaardiseerbaar = f.Flag(invalid);
  ReadKindFields(context.Version, f, s, invalid);
}

// Keeps a presentation as it is only if it has a sheet and its carrier has a placed presentation
// on that same sheet. Otherwise it stays in the object's list but is marked deleted and unplaced,
// so that it is not taken for a drawn one.
void MarkUnplacedSecondaryPresentation(TSecundairPresentatie& p) {
  const TKardonObjectPresentatie* carrier = p.KardonObjectPresentatie;
  if (p.Sheet != nullptr && carrier != nullptr && !carrier->Unplaced && carrier->Sheet == p.Sheet) return;
  p.Deleted = true;
  p.Unplaced = true;
}

void ReadPresentation(TSectieLeesContext& context, TVeldLezer& f, TSecundair& s, bool& invalid) {
  // The presentation is attached to the object before its fields are read. It needs no clean-up of
  // its own on a bad field: the invalid flag makes Finish reject the object as a whole.
  TSecundairPresentatie* p = AddSecondaryPresentation(&s, nullptr);
  p->Sheet = GetOrCreateSheetInReadIndex(context.Indexes, context.Network, f.Integer(invalid));
  p->Afstand = f.Integer(invalid);
  // Reads a field of the older versions and drops the value. Without this step Overzijde and all
  // that follows would be read one field too early.
  if (context.Version <= SecondaryPresentationSpacerUntil) f.Integer(invalid);
  p->Overzijde = f.Flag(invalid);
  ReadPresentationLook(context.Version, f, *p, invalid);
  p->StringsX = f.Integer(invalid);
  p->StringsY = f.Integer(invalid);
  ReadNoteOffsets(context.Version, f, p->NotitieX, p->NotitieY, invalid);
  // Needs the sheet from the start of the line, because the carrier's presentation is searched on
  // that sheet. The test after it then compares the two.
  p->KardonObjectPresentatie = FindPresentationOnSheetForRead(s.KardonObject, p->Sheet);
  MarkUnplacedSecondaryPresentation(*p);
}

// The kind's own records; false for a tag the kind does not know.
bool ReadFurtherRecord(int32_t version, int32_t tag, TVeldLezer& f, std::string_view line, TSecundair& s,
                       bool& invalid) {
  switch (GetSecondaryKindCode(&s)) {
    case skMeetveld: {
      auto& m = static_cast<TMeetveld&>(s);
      if (tag == 5) {
        // Taken from the raw line and not field by field, so that blanks and quotes inside the
        // text are kept. A line with nothing but blanks is not added.
        const std::string_view text = TextAfterRecordTag(line);
        if (!IsBlankText(text)) m.Metingen.Add(std::string(text));
      } else if (tag == 6 && version >= MeasurementFilesSince) {
        TMetingenbestand file;
        file.FileNaam = f.Text("Bestand");
        file.Kolom = f.Text("Kolom");
        m.Metingenbestanden.push_back(std::move(file));
      }
      // A "#6" line counts as known in every version, also where MeasurementFilesSince makes the
      // branch above skip it. The line is then passed over without being reported as an unknown
      // tag.
      return tag == 5 || tag == 6;
    }
    case skSmeltVeiligheid:
      if (tag == 2) ReadFuseTypeRecord(f, *static_cast<TSmeltVeiligheid&>(s).SmeltveiligheidType, invalid);
      return tag == 2;
    case skVermogenSchakelaar: {
      auto& b = static_cast<TVermogenSchakelaar&>(s);
      // The versions without switch types pass over a "#2" line.
      if (tag == 2 && version >= SwitchTypesSince) ReadBreakerOrSwitchType(f, *b.VermogenSchakelaarType, invalid);
      else if (tag == 3) ReadCurrentProtectionTypeRecord(f, *b.StroomType1, invalid, version);
      else if (tag == 5 && version >= BreakerEarthFaultSince)
        ReadCurrentProtectionTypeRecord(f, *b.Aardtype1, invalid, version);
      else if (tag == 6) ReadVoltageProtectionType(f, *b.SpanningType, invalid);
      // The result depends on the tag alone, so a "#2" or "#5" line that the version makes the
      // branches above skip still counts as known.
      return tag == 2 || tag == 3 || tag == 5 || tag == 6;
    }
    case skLastSchakelaar:
      if (tag == 2 && version >= SwitchTypesSince)
        ReadBreakerOrSwitchType(f, *static_cast<TLastSchakelaar&>(s).LastSchakelaarType, invalid);
      // As with the breaker, an older version passes over "#2" but does not treat it as an unknown
      // record.
      return tag == 2;
    default: return false;
  }
}

// Numbers are unique per kind, not over all secondary objects: a fuse 12 and a load switch 12 can
// stand side by side, a second fuse 12 cannot.
bool IsNumberInReadIndex(const TNetwerkLeesIndexen& t, const TSecundair& s) {
  switch (GetSecondaryKindCode(&s)) {
    case skMeetveld: return FindMeasuringFieldInReadIndex(t, s.Nr) != nullptr;
    case skLastSchakelaar: return FindLoadSwitchInReadIndex(t, s.Nr) != nullptr;
    case skSmeltVeiligheid: return FindFuseInReadIndex(t, s.Nr) != nullptr;
    case skVermogenSchakelaar: return FindCircuitBreakerInReadIndex(t, s.Nr) != nullptr;
    default: return false;
  }
}

// False rejects the object, with the message that the check filled in. The object is not const,
// since a check may be asked to repair it.
bool CheckOfKind(TSecundair& s, std::string& message, bool repair) {
  switch (GetSecondaryKindCode(&s)) {
    case skMeetveld: return CheckMeasuringField(&static_cast<TMeetveld&>(s), message, repair, false);
    case skLastSchakelaar: return CheckLoadSwitch(&static_cast<TLastSchakelaar&>(s), message, repair, false);
    case skSmeltVeiligheid: return CheckFuse(&static_cast<TSmeltVeiligheid&>(s), message, repair, false);
    case skVermogenSchakelaar:
      return CheckCircuitBreaker(&static_cast<TVermogenSchakelaar&>(s), message, repair, false);
    default: return false;
  }
}

// Which registries a kind is tested against and enters itself in.
struct TFieldUse {
  // The field is tested for a switch already present, and taken by this one.
  bool switchField;
  // The same for a protection.
  bool protectionField;
  // The same for a measuring field, which does not compete with the other two.
  bool measuringField;
};

// A circuit breaker is both a switch and a protection. A field that holds a load switch or a fuse
// therefore refuses a breaker, while a load switch and a fuse may share one field, and a measuring
// field may join either.
TFieldUse FieldUseOf(uint8_t kind) {
  switch (kind) {
    case skMeetveld: return {false, false, true};
    case skLastSchakelaar: return {true, false, false};
    case skSmeltVeiligheid: return {false, true, false};
    case skVermogenSchakelaar: return {true, true, false};
    default: return {false, false, false};
  }
}

std::string FieldTaken(const TSecundair& s, std::string_view reason) {
  return SayForm(leesmeldingen::FieldTaken, {DescribeObject(&s, 8), reason});
}

// Decides on the object read so far: it either passes to the network and is entered in the
// indexes, or is rejected with one message and freed. The tests form one chain, so only the first
// reason that applies is reported, and the field tests are reached only by an object that passed
// its own check.
void Finish(TSectieLeesContext& context, TPendingSecondary& pending, bool invalid) {
  // Called before the early return, so that the mark is taken also when no object is pending and
  // cannot count against a later one.
  const bool overLimit = TakeRecordOverLimit(context);
  // Nothing is pending at the first "#1" line of a section, nor at the end of a section without
  // objects.
  if (!pending) return;
  TSecundair& s = *pending;
  const uint8_t kind = GetSecondaryKindCode(&s);
  // Alias first, library second, and both before the check: the library has to be searched with
  // the replaced type, and the check has to judge the values the fuse will keep.
  if (kind == skSmeltVeiligheid) {
    auto& fuse = static_cast<TSmeltVeiligheid&>(s);
    ReplaceFuseTypeByAlias(fuse);
    FillFuseTypeFromLibrary(fuse);
  }
  const TFieldUse use = FieldUseOf(kind);
  const TKnooppunt* node = NodeOf(s);
  // The 0 only stands in for a missing node. It never reaches the field registries, because the
  // chain below rejects an object without a node first.
  const int32_t nodeNr = node != nullptr ? node->Nr : 0;
  const uint8_t carrierKind = GetObjectKindCode(s.KardonObject);
  // Only branches and elements have their fields tested. For another carrier the three tests are
  // skipped, though an accepted object is still registered below.
  const bool fieldTested = carrierKind == okTak || carrierKind == okElement;
  TNetwerkLeesIndexen& t = context.Indexes;
  std::string message;
  if (invalid || overLimit) {
    message = ReadObjectMessage(DescribeObject(&s, 8), InvalidRecordReason(overLimit));
  } else if (IsNumberInReadIndex(t, s)) {
    message = ReadObjectMessage(DescribeObject(&s, 8), DuplicateNumberReason);
  } else if (!CheckOfKind(s, message, RepairsChecks(context.Version))) {
    // the check's own text is the message
  } else if (node == nullptr) {
    // A measuring field or load switch at a side without a node (side 2 of an element that
    // has none) passes its check, but has no field to test or take.
    message = FieldTaken(s, "niet nabij een knooppunt;");
  } else if (fieldTested && use.measuringField && IsMeasuringFieldInReadIndex(t, nodeNr, s.KardonObject)) {
    // A field is the pair of node number and carrier. A cable between nodes 3 and 7 has two
    // fields, so a measuring field at 3 does not block one at 7, but a second one at 3 is refused.
    message = FieldTaken(s, "reeds meetveld in veld;");
  } else if (fieldTested && use.switchField && IsSwitchFieldInReadIndex(t, nodeNr, s.KardonObject)) {
    message = FieldTaken(s, "reeds schakelaar in veld;");
  } else if (fieldTested && use.protectionField && IsProtectionFieldInReadIndex(t, nodeNr, s.KardonObject)) {
    message = FieldTaken(s, "reeds beveiliging in veld;");
  } else {
    // The list takes over ownership here. The reference s stays valid, because release() only
    // gives up the pointer and does not free the object, so the steps below can go on using it.
    context.Network.SecundairLijst.push_back(pending.release());
    EnterSecondaryInReadIndex(t, &s);
    // Registering comes after acceptance, so a rejected object does not occupy its field and a
    // later one in the file can still take it.
    if (use.measuringField) RegisterMeasuringFieldInReadIndex(t, nodeNr, s.KardonObject);
    if (use.switchField) RegisterSwitchFieldInReadIndex(t, nodeNr, s.KardonObject);
    if (use.protectionField) RegisterProtectionFieldInReadIndex(t, nodeNr, s.KardonObject);
    return;
  }
  // The message has been built while the object still existed, since its text describes the
  // object. Only then is the object freed.
  RejectReadObject(context, std::move(message));
  pending.reset();
}

// One loop for all four kinds. An object has no end mark: it is closed by the next "#1" line or by
// the end of the section, and Finish is called at both places.
void ReadSection(TSectieLeesContext& context, uint8_t kind) {
  TPendingSecondary pending;
  bool invalid = false;
  // Captures pending by reference, so that it describes the object being read at the moment of the
  // call, and gives an empty text before the first "#1" line.
  const auto describe = [&] { return pending ? DescribeReadObject(pending.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    if (tag == 1) {
      Finish(context, pending, invalid);
      // Reset only after Finish has used it, so that an error in one object does not reject the
      // next.
      invalid = false;
      // The object is made without a carrier and on side 0; the main line read next fills in both.
      pending.reset(CreateSecondary(nullptr, kind, nullptr, 0));
      ReadMainLine(context, f, *pending, invalid);
      return true;
    }
    // A record before the first "#1" line has no object to belong to and is reported as not known.
    if (!pending) return false;
    // Tags 8, 9 and 10 mean the same for all kinds. The others go to ReadFurtherRecord, where the
    // kind decides.
    switch (tag) {
      case 8: ReadParticularsRecord(line, pending->Bijzonderheden); return true;
      case 9: ReadPresentation(context, f, *pending, invalid); return true;
      case 10: ReadNoteRecord(line, pending->Notitie); return true;
      default: return ReadFurtherRecord(context.Version, tag, f, line, *pending, invalid);
    }
  });
  // Closes the last object, which has no "#1" line after it. Without this call the last object of
  // every section would be lost.
  Finish(context, pending, invalid);
}

}  // namespace sectie_secundair_detail

void WriteSecondarySection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t secondaryKind) {
  const auto& list = network.SecundairLijst;
  // The same test serves the search below and the loop, so a section is opened exactly when at
  // least one object goes into it.
  const auto written = [secondaryKind](const TSecundair* s) {
    return GetSecondaryKindCode(s) == secondaryKind && IsSecondaryWritten(s);
  };
  // Leaves out the section altogether, header included, when the kind has nothing to write.
  if (std::none_of(list.begin(), list.end(), written)) return;
  out.BeginSection(GetSecondarySectionTag(secondaryKind));
  for (const TSecundair* s : list)
    if (written(s)) {
      // The writer is told which object the coming lines belong to before any of them is written.
      out.SetObject(s);
      sectie_secundair_detail::WriteSecondary(out, *s);
    }
  out.EndSection();
}

// The kind code of the table entry is ignored here and in the three readers below; each passes its
// own fixed constant, which decides what CreateSecondary makes and so how every record is read.
void ReadMeasuringFieldSection(TSectieLeesContext& context, uint8_t) {
  sectie_secundair_detail::ReadSection(context, skMeetveld);
}
void ReadFuseSection(TSectieLeesContext& context, uint8_t) {
  sectie_secundair_detail::ReadSection(context, skSmeltVeiligheid);
}
void ReadCircuitBreakerSection(TSectieLeesContext& context, uint8_t) {
  sectie_secundair_detail::ReadSection(context, skVermogenSchakelaar);
}
void ReadLoadSwitchSection(TSectieLeesContext& context, uint8_t) {
  sectie_secundair_detail::ReadSection(context, skLastSchakelaar);
}

}  // namespace wexa
