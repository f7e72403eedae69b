// Which objects and presentations a save writes. Beside every object that does not count as
// deleted, a save keeps the objects that only lack a place in the drawing: those the reader
// could not place (a presentation on no sheet, a branch whose course has no ends) and those
// the user declared unplaced. Each is written with its presentations, which read back
// unplaced, so that a save and reopen give the same network, unplaced objects included. An
// object the user deleted (a presentation deleted, not unplaced) or forced deleted is left out,
// as is whatever hangs on an object left out.
#pragma once

#include <cstdint>

namespace wexa {

struct TKardonObject;
struct TKardonObjectPresentatie;
struct TKnooppunt;
struct TTak;
struct TElement;
struct TSecundair;
struct TTekst;
struct TKader;
struct TLegenda;

bool IsNodeWritten(const TKnooppunt* node);
bool IsBranchWritten(const TTak* branch);
bool IsElementWritten(const TElement* element);
bool IsSecondaryWritten(const TSecundair* secondary);
bool IsTextWritten(const TTekst* text);
bool IsFrameWritten(const TKader* frame);
bool IsLegendWritten(const TLegenda* legend);
// Any object by its kind code; false for nil and for kinds no file section holds.
bool IsObjectWritten(const TKardonObject* object);

// Whether a presentation of a written object is written: one not deleted by its kind's rule
// (deletedByKindRule), and one that is unplaced.
bool IsPresentationWritten(const TKardonObjectPresentatie& presentation, bool deletedByKindRule);
// The sheet number a presentation is written with: its sheet's, or 0 (no sheet, which reads
// back unplaced) when it has none, and when it is unplaced and either placed by its sheet
// alone on reading (nodes, texts, frames, legends, an element whose node is drawn on that
// sheet) or on a sheet since deleted (an unplaced presentation does not keep a sheet from
// being deleted).
int32_t WrittenSheetNumber(const TKardonObjectPresentatie& presentation, bool placedBySheetAlone);

}  // namespace wexa
