// The element sections' shared writer frame, leading fields, records and finishing step.
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/sectie_element.h"

#include <algorithm>

#include "core/engineering/secundairhulp.h"
#include "core/fileformat/bewaardeobjecten.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectiehulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/zoeken.h"
#include "platform/stringlist.h"

namespace wexa {

namespace sectie_element_detail {

// The order of these fields is the layout ReadElementLeadingFields expects; a change on one side
// needs the same change on the other. The node is stored by its number, with 0 for an element
// without one.
void WriteLeadingFields(TNetwerkSchrijver& out, const TElement& e) {
  out.WriteInteger(e.Knooppunt != nullptr ? e.Knooppunt->Nr : 0);
  out.WriteInteger(e.SubNr);
  out.WriteReal(e.Revision);
  out.WriteString(e.Naam);
  for (const bool s : {e.s_L1, e.s_L2, e.s_L3, e.s_N}) out.WriteFlag(s);
  out.WriteString(e.Veld);
}

// An unplaced presentation on a sheet its node is drawn on would read back placed there (an
// element the user unplaced at the origin beside its node): it is written without its sheet.
bool NodeDrawnOnSheet(const TElement& e, const TElementPresentatie& p) {
  // Without a node or a sheet there is nothing to compare, and the presentation counts as not
  // drawn beside its node.
  if (e.Knooppunt == nullptr || p.Sheet == nullptr) return false;
  const auto& node = e.Knooppunt->Presentaties;
  return std::any_of(node.begin(), node.end(),
                     [&](const TKardonObjectPresentatie* q) { return IsPresentationVisibleOnSheet(q, p.Sheet); });
}

// Writes one "#9" record in the field order of ReadElementPresentationRecord.
void WritePresentation(TNetwerkSchrijver& out, const TElement& e, const TElementPresentatie& p) {
  out.WriteText("#9 ");
  out.WriteInteger(WrittenSheetNumber(p, NodeDrawnOnSheet(e, p)));
  out.WriteInteger(p.X);
  out.WriteInteger(p.Y);
  WritePresentationLook(out, p, false);
  out.WriteIntegerPair(p.FirstStringsX, p.FirstStringsY);
  out.WriteIntegerPair(p.SymStringsX, p.SymStringsY);
  out.WriteIntegerPair(p.NotitieX, p.NotitieY);
  out.WriteFlag(p.VlagOmgekeerd);
  out.EndLine();
}

// The kind's part of the main line, then the line end and the kind's further records.
void WriteKindPart(TNetwerkSchrijver& out, const TElement& e) {
  // There are two switches because the main line has to be ended between the kind's fields and its
  // further records. Sources and shunt capacitors have no further records and so appear only in
  // the first. A new kind needs its entry here and, if it has records, also in the second switch.
  switch (GetElementKindCode(&e)) {
    case ekNetvoeding: WriteSourceFields(out, static_cast<const TNetvoeding&>(e)); break;
    case ekSyngen: WriteSynchronousGeneratorFields(out, static_cast<const TSyngen&>(e)); break;
    case ekASynGen: WriteAsynchronousGeneratorFields(out, static_cast<const TASynGen&>(e)); break;
    case ekASynMot: WriteAsynchronousMotorFields(out, static_cast<const TASynMot&>(e)); break;
    case ekBelasting: WriteLoadFields(out, static_cast<const TBelasting&>(e)); break;
    case ekCondensator: WriteShuntCapacitorFields(out, static_cast<const TCondensator&>(e)); break;
    case ekNultrafo: WriteEarthingTransformerFields(out, static_cast<const TNultrafo&>(e)); break;
    case ekAansluiting: WriteHouseConnectionFields(out, static_cast<const TAansluiting&>(e)); break;
    case ekAccu: WriteBatteryFields(out, static_cast<const TAccu&>(e)); break;
    case ekPV: WritePVFields(out, static_cast<const TPV&>(e)); break;
    default: break;
  }
  out.EndLine();
  switch (GetElementKindCode(&e)) {
    case ekSyngen: WriteSynchronousGeneratorRecords(out, static_cast<const TSyngen&>(e)); break;
    case ekASynGen: WriteAsynchronousGeneratorRecords(out, static_cast<const TASynGen&>(e)); break;
    case ekASynMot: WriteAsynchronousMotorRecords(out, static_cast<const TASynMot&>(e)); break;
    case ekBelasting: WriteLoadRecords(out, static_cast<const TBelasting&>(e)); break;
    case ekNultrafo: WriteEarthingTransformerRecords(out, static_cast<const TNultrafo&>(e)); break;
    case ekAansluiting: WriteHouseConnectionRecords(out, static_cast<const TAansluiting&>(e)); break;
    case ekAccu: WriteBatteryRecords(out, static_cast<const TAccu&>(e)); break;
    case ekPV: WritePVRecords(out, static_cast<const TPV&>(e)); break;
    default: break;
  }
}

// The "#1" line has to come first: the reader creates the element on it and cannot place any other
// record before that. The records behind it are recognised by their tag.
void WriteElement(TNetwerkSchrijver& out, const TElement& e) {
  out.WriteText("#1 ");
  WriteLeadingFields(out, e);
  WriteKindPart(out, e);
  WriteParticularsRecords(out, e.Bijzonderheden);
  WriteNoteRecord(out, e.Notitie);
  for (const TKardonObjectPresentatie* base : e.Presentaties) {
    const auto* p = static_cast<const TElementPresentatie*>(base);
    if (IsPresentationWritten(*p, IsElementPresentationDeleted(p))) WritePresentation(out, e, *p);
  }
}

}  // namespace sectie_element_detail

void WriteElementSection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t elementKind) {
  // The lists for all kinds are gathered once per network and kept by the writer, so the sections
  // of the other kinds need no new walk over the nodes. They hold plain pointers to the elements,
  // so the network must not change while its sections are being written.
  const TNetwerkSchrijver::TElementsByKind* gathered = out.ElementsByKind(network);
  if (gathered == nullptr) {
    TNetwerkSchrijver::TElementsByKind lists;
    for (const TKnooppunt* node : network.KnoopLijst)
      for (const TElement* e : node->ElementLijst) {
        if (!IsElementWritten(e)) continue;
        const uint8_t kind = GetElementKindCode(e);
        // Grows the table only as far as the kinds met: kind 7 in an empty table makes lists 0 to
        // 7. A kind beyond the highest one met has no list at all.
        if (kind >= lists.size()) lists.resize(kind + 1u);
        lists[kind].push_back(e);
      }
    // Points at the copy the writer keeps, because the local lists end with this block.
    gathered = &out.KeepElementsByKind(network, std::move(lists));
  }
  // The size test has to precede the indexing, since the table may be shorter than the kind asked
  // for. A kind without elements leaves no section in the file, not even an empty one.
  if (elementKind >= gathered->size() || (*gathered)[elementKind].empty()) return;
  out.BeginSection(GetElementSectionTag(elementKind));
  for (const TElement* e : (*gathered)[elementKind]) {
    out.SetObject(e);
    sectie_element_detail::WriteElement(out, *e);
  }
  out.EndSection();
}

void WriteElementSwitchState(TNetwerkSchrijver& out, const TElement& element) {
  // Tests the same version limit as ReadElementSwitchState, so the field is present exactly where
  // the reader looks for it.
  if (out.Version() >= SwitchStatesSince) out.WriteFlag(element.Closed);
}

void ReadElementLeadingFields(TSectieLeesContext& context, TVeldLezer& f, TElement& e, bool& invalid,
                              bool clampedSubNumber) {
  // The same invalid flag runs through all numeric fields of the element and its later records,
  // and is cleared only at the next "#1" line. One bad number thus refuses the whole element in
  // FinishReadElement.
  e.Knooppunt = FindNodeInReadIndex(context.Indexes, f.Integer(invalid));
  e.SubNr = clampedSubNumber ? f.ClampedSmallInt(invalid) : f.SmallInt(invalid);
  e.Revision = f.Real(invalid);
  e.Naam = f.Text("Naam", 25);
  for (bool* s : {&e.s_L1, &e.s_L2, &e.s_L3, &e.s_N}) *s = f.One();
  // Older lines have no bay. Reading one anyway would consume the first field of the kind and
  // shift all that follow.
  if (context.Version >= BaysSince) e.Veld = f.Text("Veld");
}

void ReadElementSwitchState(int32_t version, TVeldLezer& fields, TElement& element, bool& invalid) {
  if (version >= SwitchStatesSince) ReadFurtherFlag(fields, element.Closed, invalid);
  // Stands outside the version test, so that the working copy also matches Closed when the line
  // has no switch.
  element._Closed = element.Closed;
}

// Needs Sheet and KnooppuntPresentatie filled in beforehand. It only ever sets the two flags; it
// never clears flags that were read as set.
void TestElementPresentationPlacement(TElementPresentatie& p) {
  const TKnooppuntPresentatie* node = p.KnooppuntPresentatie;
  if (p.Sheet != nullptr && node != nullptr && !node->Unplaced && node->Sheet == p.Sheet) return;
  p.Deleted = true;
  p.Unplaced = true;
}

void ReadElementPresentationRecord(TSectieLeesContext& context, TVeldLezer& f, TElement& element, bool& invalid) {
  // The presentation is attached to the element before its fields are read. If one of them is
  // invalid, it goes with the element when that is refused.
  TElementPresentatie* p = AddElementPresentation(&element, nullptr);
  p->Sheet = GetOrCreateSheetInReadIndex(context.Indexes, context.Network, f.Integer(invalid));
  p->X = SnapToDrawingGrid(f.Integer(invalid));
  p->Y = SnapToDrawingGrid(f.Integer(invalid));
  ReadPresentationLook(context.Version, f, *p, invalid);
  // Older records lack this pair, so the next two numbers there already belong to the symbol
  // texts.
  if (context.Version >= ElementFirstTextPlaceSince) {
    p->FirstStringsX = f.Integer(invalid);
    p->FirstStringsY = f.Integer(invalid);
  }
  p->SymStringsX = f.Integer(invalid);
  p->SymStringsY = f.Integer(invalid);
  ReadNoteOffsets(context.Version, f, p->NotitieX, p->NotitieY, invalid);
  p->VlagOmgekeerd = f.Flag(invalid);
  // Relies on the node found by the main line and on the sheet read above, and has to precede the
  // placement test, which looks at the result.
  p->KnooppuntPresentatie =
      static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheetForRead(element.Knooppunt, p->Sheet));
  TestElementPresentationPlacement(*p);
}

bool ReadElementSharedRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& fields, std::string_view line,
                             TElement& element, bool& invalid) {
  // Particulars and notes take the whole line, the presentation takes the separate fields. False
  // hands the tag on to the record reader of the kind.
  switch (tag) {
    case 8: ReadParticularsRecord(line, element.Bijzonderheden); return true;
    case 9: ReadElementPresentationRecord(context, fields, element, invalid); return true;
    case 10: ReadNoteRecord(line, element.Notitie); return true;
    default: return false;
  }
}

std::string DescribePendingElement(const TPendingElement& pending) {
  return pending ? DescribeObject(pending.get(), 8) : std::string();
}

void FinishReadElement(TSectieLeesContext& context, TPendingElement& pending, bool invalid, bool passed,
                       std::string checkMessage) {
  // Taken before the test for a pending element, so that a call with nothing pending takes it as
  // well.
  const bool overLimit = TakeRecordOverLimit(context);
  if (!pending) return;
  TElement& e = *pending;
  std::string message;
  // The order decides which message is given: an invalid or oversized record comes before the
  // message of the check, and the duplicate test runs only when there is a node to search.
  if (invalid || overLimit) {
    message = ReadObjectMessage(DescribeObject(&e, 8), InvalidRecordReason(overLimit));
  } else if (!passed) {
    message = std::move(checkMessage);
  } else if (e.Knooppunt == nullptr) {
    // The checks refuse an element without node; this keeps such an element out of every
    // list should one ever pass.
    message = std::move(checkMessage);
  } else if (FindElementAtNode(e.Knooppunt, GetElementKindCode(&e), e.SubNr) != nullptr) {
    // The element read first keeps its place: a second load with SubNr 3 at the same node is
    // refused.
    message = ReadObjectMessage(DescribeObject(&e, 8), DuplicateNumberReason);
  } else {
    // Ownership passes from the pending holder to the node, so the element must not be freed
    // below.
    e.Knooppunt->ElementLijst.push_back(pending.release());
    return;
  }
  // The message is complete before the reset, which frees the element that e refers to.
  RejectReadObject(context, std::move(message));
  pending.reset();
}

}  // namespace wexa
