// What the element sections of a network file share: the leading fields of the main line,
// the element's switch, the records every element has (particulars, note, presentation),
// the finishing step that hangs a read element at its node, and the loop of a section.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/sectie_objecten.h"
#include "core/model/vrijgeven.h"

namespace wexa {

class TNetwerkSchrijver;

// ---- Writing ----
// WriteElementSection (sectie_objecten.h) writes a kind's section: the tag, per element
// that is not deleted (nodes in list order, each node's elements in list order) its main
// line, its further records and the records every element has, then "[]".

// The kind's own main-line fields and further records of one element, after the leading
// fields; each kind's module defines its own. The main line is ended by the caller.
void WriteSourceFields(TNetwerkSchrijver& out, const TNetvoeding& source);
void WriteSynchronousGeneratorFields(TNetwerkSchrijver& out, const TSyngen& generator);
void WriteSynchronousGeneratorRecords(TNetwerkSchrijver& out, const TSyngen& generator);
void WriteAsynchronousGeneratorFields(TNetwerkSchrijver& out, const TASynGen& generator);
void WriteAsynchronousGeneratorRecords(TNetwerkSchrijver& out, const TASynGen& generator);
void WriteAsynchronousMotorFields(TNetwerkSchrijver& out, const TASynMot& motor);
void WriteAsynchronousMotorRecords(TNetwerkSchrijver& out, const TASynMot& motor);
void WriteLoadFields(TNetwerkSchrijver& out, const TBelasting& load);
void WriteLoadRecords(TNetwerkSchrijver& out, const TBelasting& load);
void WriteShuntCapacitorFields(TNetwerkSchrijver& out, const TCondensator& capacitor);
void WriteEarthingTransformerFields(TNetwerkSchrijver& out, const TNultrafo& transformer);
void WriteEarthingTransformerRecords(TNetwerkSchrijver& out, const TNultrafo& transformer);
void WriteHouseConnectionFields(TNetwerkSchrijver& out, const TAansluiting& connection);
void WriteHouseConnectionRecords(TNetwerkSchrijver& out, const TAansluiting& connection);
void WriteBatteryFields(TNetwerkSchrijver& out, const TAccu& battery);
void WriteBatteryRecords(TNetwerkSchrijver& out, const TAccu& battery);
void WritePVFields(TNetwerkSchrijver& out, const TPV& pv);
void WritePVRecords(TNetwerkSchrijver& out, const TPV& pv);

// Whether the element is switched in. It follows the kind's own fields on the main line,
// so that an element switched off stays switched off when the file is opened again.
void WriteElementSwitchState(TNetwerkSchrijver& out, const TElement& element);

// ---- Reading ----

// The leading fields of the main line: node (through the read index), SubNr, revision,
// name, the four conductor switches and the bay.
// clampedSubNumber: the sub number is clamped in every version (the special generator's).
void ReadElementLeadingFields(TSectieLeesContext& context, TVeldLezer& fields, TElement& element, bool& invalid,
                              bool clampedSubNumber = false);
// The switch behind the kind's own fields, in the versions that hold it; a line without it
// leaves the element switched in, and an older version's line ends before it, so that a
// field behind that version's layout never switches the element off. The working copy
// follows.
void ReadElementSwitchState(int32_t version, TVeldLezer& fields, TElement& element, bool& invalid);
// "#8" particulars, "#9" presentation and "#10" note. True when the tag was one of them.
bool ReadElementSharedRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& fields, std::string_view line,
                             TElement& element, bool& invalid);
// A presentation record "#9" with the placement test.
void ReadElementPresentationRecord(TSectieLeesContext& context, TVeldLezer& fields, TElement& element,
                                   bool& invalid);
// Keeps the presentation's state when it has a sheet and the node has a placed presentation
// on that sheet; else Deleted and Unplaced.
void TestElementPresentationPlacement(TElementPresentatie& presentation);

using TPendingElement = TPendingObject<TElement, FreeElement>;

// The pending element as its messages name it; empty when there is none.
std::string DescribePendingElement(const TPendingElement& pending);

// The common part of the finishing step, after the kind's check has run (passed) or, for an
// invalid number, has not: refused for an invalid number, then for a failed check (with the
// message the check built), then when the node already holds an element of this kind with
// this SubNr; else appended to its node's ElementLijst. The pending element is gone after.
void FinishReadElement(TSectieLeesContext& context, TPendingElement& pending, bool invalid, bool passed,
                       std::string checkMessage);

// One element kind's section: its creator, main-line reader, further records (called for
// every tag but "#1", "#8", "#9" and "#10" while an element is pending; false for a tag the
// kind does not know), the steps before
// the tests (may be nil) and its check (run with repair on and the description).
template <class T>
struct TElementKind {
  T* (*create)(TKnooppunt*);
  void (*readMain)(TSectieLeesContext&, TVeldLezer&, T&, bool&);
  bool (*readRecord)(TSectieLeesContext&, int32_t, TVeldLezer&, T&, bool&);
  void (*beforeFinish)(T&);
  bool (*check)(T*, std::string&, bool, bool);
  // The kinds whose check repairs in every version; the others repair from W7.2 on.
  bool alwaysRepairs = false;
};

template <class T>
void ReadElementSectionOf(TSectieLeesContext& context, const TElementKind<T>& kind) {
  TPendingElement pending;
  bool invalid = false;
  const auto finish = [&] {
    if (!pending) return;
    T& element = static_cast<T&>(*pending);
    if (kind.beforeFinish != nullptr) kind.beforeFinish(element);
    std::string message;
    const bool passed =
        !invalid && kind.check(&element, message, kind.alwaysRepairs || RepairsChecks(context.Version), false);
    FinishReadElement(context, pending, invalid, passed, std::move(message));
  };
  const auto describe = [&] { return DescribePendingElement(pending); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    if (tag == 1) {
      finish();
      invalid = false;
      // Made at the node the line names, so that what the file does not hold gets the
      // values of a new element at that node.
      TVeldLezer peek = f;
      bool ignored = false;
      T* element = kind.create(FindNodeInReadIndex(context.Indexes, peek.Integer(ignored)));
      pending.reset(element);
      kind.readMain(context, f, *element, invalid);
      return true;
    }
    if (!pending) return false;
    if (ReadElementSharedRecord(context, tag, f, line, *pending, invalid)) return true;
    return kind.readRecord != nullptr && kind.readRecord(context, tag, f, static_cast<T&>(*pending), invalid);
  });
  finish();
}

}  // namespace wexa
