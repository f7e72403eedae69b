/*
 * Supplies the text layout of a sheet and answers from it where the text blocks of a presentation
 * stand. A hash over what is on the sheet tells whether a kept layout still holds; if not,
 * TLayoutMaker makes a new one, starting from the newest kept one. The functions for places, boxes
 * and rectangle tests all ask GetLaidOutEntry first and fall back on the offsets stored in the
 * presentation where it gives no entry. Block numbers tie these together: the same index picks the
 * bit in an entry's masks, its offset, its box and its lines, so the order of the blocks of each
 * kind must stay the same throughout.
 */
#include "core/drawing/tekstplaatsen.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "core/drawing/markeringen.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstleiders.h"
#include "core/drawing/tekstposities.h"
#include "core/drawing/tekstwerker.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/checked.h"
#include "platform/stringlist.h"

namespace wexa {

using tekstindeling::FarAlongSizes;
using tekstindeling::FarBlocks;
using tekstindeling::ForOnSheet;
using tekstindeling::TBranchBlocks;
using tekstindeling::TElementBlocks;
using tekstindeling::TLayoutMaker;
using tekstindeling::TNodeBlocks;

namespace {

// ---- What a layout rests on ----

// A running hash of everything the layout of a sheet reads: the presentations on the sheet
// with their geometry, offsets, flags and look, and each label line, whose characters give its
// width.
class TFingerprint {
 public:
  // The running value goes into each step, so the order of the calls counts as well as the values.
  // Two fingerprints can be compared only if both were built by the same sequence of calls.
  void Add(uint64_t v) {
    h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
  }
  // Takes the address, not what it points to: an object replaced by an equal one elsewhere in
  // memory gives another value, and a value means nothing outside the running process. Null is
  // allowed, since nothing is dereferenced.
  void Add(const void* p) { Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
  void Add(const std::string& s) { Add(uint64_t(std::hash<std::string_view>{}(s)) ^ s.size()); }
  void Add(const TStringList& lines) {
    // The count marks where a list ends. Without it the lists {a}, {b, c} and {a, b}, {c} would
    // feed the same values one after the other.
    Add(uint64_t(lines.Count()));
    for (int32_t i = 0; i < lines.Count(); ++i) Add(lines[i]);
  }
  void Corners(const std::vector<THoekPunt*>& corners) {
    Add(uint64_t(corners.size()));
    for (const THoekPunt* h : corners) Point(h);
  }
  void Point(const THoekPunt* h) {
    // A missing corner still adds a value, so that it does not simply drop out of the sequence.
    if (h == nullptr) return Add(uint64_t(1) << 63);
    // The cast to uint32_t comes before the widening: a Y of -1 becomes 0xFFFFFFFF in the low
    // half, where a sign extended to 64 bits would overwrite X in the high half.
    Add((uint64_t(uint32_t(h->X)) << 32) | uint32_t(h->Y));
  }
  void Pair(int32_t a, int32_t b) { Add((uint64_t(uint32_t(a)) << 32) | uint32_t(b)); }
  void Offsets(std::initializer_list<TPoint> offsets) {
    for (const TPoint& o : offsets) Pair(o.X, o.Y);
  }
  // The label lines the drawing shows in the mode asked for.
  void Labels(bool result, std::initializer_list<std::pair<const TStringList*, const TStringList*>> editAndResult) {
    // Only the lines of the mode asked for count, so a change in the result texts leaves the
    // fingerprint of the edit mode as it was.
    for (const auto& lines : editAndResult) Add(result ? *lines.second : *lines.first);
  }
  // What every presentation brings.
  void Common(const TKardonObjectPresentatie& p) {
    Add(&p);
    // Each field has bits of its own: the flags 0 to 3, Grootte 8 to 23, Dikte 24 to 31,
    // TekstGrootte 32 to 47 and TekstStijl 48 to 55. The unsigned casts keep a negative value from
    // spilling into the fields above it. A new flag fits in bits 4 to 7.
    Add(uint64_t(p.Deleted) | uint64_t(p.Visible) << 1 | uint64_t(p.GeenTekst) << 2 | uint64_t(p.TekstOpDeKop) << 3 |
        uint64_t(uint16_t(p.Grootte)) << 8 | uint64_t(uint8_t(p.Dikte)) << 24 |
        uint64_t(uint16_t(p.TekstGrootte)) << 32 | uint64_t(uint8_t(p.TekstStijl)) << 48);
    Add(p.Lettertype);
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

void AddNode(TFingerprint& f, const TKnooppunt* k, const TKnooppuntPresentatie* p, bool result) {
  f.Common(*p);
  f.Pair(p->X, p->Y);
  f.Offsets({{p->UpStringsX, p->UpStringsY}, {p->StoringStringsX, p->StoringStringsY}});
  f.Add(uint64_t(p->Symbool) | uint64_t(p->SchuineTekst) << 8 | uint64_t(k->Storing) << 16);
  f.Add(k->Railsysteem);
  f.Add(result ? k->ResultUpStrings : k->EditUpStrings);
  // The fault lines count in result mode only, the one mode in which MayNodeTextsMeetRect tests
  // them too. Their offset is hashed in both modes.
  if (result) f.Add(k->StoringStrings);
}

void AddElement(TFingerprint& f, const TElement* e, const TElementPresentatie* p, bool result) {
  f.Common(*p);
  // Only the address of the node's presentation goes in here. Where that node stands is hashed
  // with the node itself, in AddNode.
  f.Add(p->KnooppuntPresentatie);
  f.Pair(p->X, p->Y);
  f.Offsets({{p->FirstStringsX, p->FirstStringsY}, {p->SymStringsX, p->SymStringsY}});
  f.Add(uint64_t(GetElementKindCode(e)) | uint64_t(GetElementSymbolLengthFactor(*e)) << 8 |
        uint64_t(e->Storing) << 16);
  // The float goes in by its bit pattern. Passed to Add as a number it would be cut to a whole
  // one, and 0.25 and 0.75 would both count as 0.
  float special = p->TekenSpecial;
  uint32_t bits;
  std::memcpy(&bits, &special, sizeof bits);
  f.Add(uint64_t(bits));
  f.Labels(result, {{&e->EditFirstStrings, &e->ResultFirstStrings}, {&e->EditSymStrings, &e->ResultSymStrings}});
}

void AddBranch(TFingerprint& f, const TTak* b, const TTakPresentatie* p, bool result) {
  f.Common(*p);
  f.Add(p->FirstKnooppuntPresentatie);
  f.Add(p->SecKnooppuntPresentatie);
  f.Corners(p->FirstHoeken);
  f.Corners(p->SecHoeken);
  f.Offsets({{p->FirstStringsX, p->FirstStringsY}, {p->SecStringsX, p->SecStringsY},
             {p->MidStringsX, p->MidStringsY}, {p->StoringStringsX, p->StoringStringsY}});
  f.Add(uint64_t(GetBranchKindCode(b)) | uint64_t(b->Storing) << 8);
  f.Labels(result, {{&b->EditFirstStrings, &b->ResultFirstStrings},
                    {&b->EditSecStrings, &b->ResultSecStrings},
                    {&b->EditMidStrings, &b->ResultMidStrings}});
  if (result) f.Add(b->StoringStrings);
}

void AddSecondary(TFingerprint& f, const TSecundair* s, const TSecundairPresentatie* p, bool result) {
  f.Common(*p);
  // The presentation it sits on and the object behind it go in by address alone; their own
  // geometry comes from the functions that hash those objects.
  f.Add(p->KardonObjectPresentatie);
  f.Add(s->KardonObject);
  f.Pair(p->StringsX, p->StringsY);
  f.Add(uint64_t(GetSecondaryKindCode(s)) | uint64_t(uint8_t(s->Zijde)) << 8 | uint64_t(p->Overzijde) << 16);
  f.Add(uint64_t(uint32_t(p->Afstand)));
  f.Add(result ? s->ResultStrings : s->EditStrings);
}

// Walks the lists of the network in a fixed order, so that an unchanged sheet gives the same value
// again. Anything new that the layout comes to read must be added here, or For goes on returning a
// kept layout that no longer fits. Whether vertical texts are forced is not in the value: For puts
// that in the key of its store.
uint64_t FingerprintOf(const TNetwerk& n, const TSheet* sheet, bool result) {
  TFingerprint f;
  f.Add(uint64_t(DrawingOptions().VerticaleTeksten));
  ForOnSheet<TKnooppuntPresentatie>(n.KnoopLijst, sheet, [&](const TKnooppunt* k, const TKnooppuntPresentatie* p) {
    AddNode(f, k, p, result);
  });
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (k == nullptr) continue;
    ForOnSheet<TElementPresentatie>(k->ElementLijst, sheet, [&](const TElement* e, const TElementPresentatie* p) {
      AddElement(f, e, p, result);
    });
  }
  ForOnSheet<TTakPresentatie>(n.TakLijst, sheet,
                              [&](const TTak* b, const TTakPresentatie* p) { AddBranch(f, b, p, result); });
  ForOnSheet<TDwTrafoPresentatie>(n.DwTrafoLijst, sheet, [&](const TDwTrafo* t, const TDwTrafoPresentatie* p) {
    f.Common(*p);
    f.Point(p->Positie);
    // The three node presentations go in by address, so a null one is hashed like the others.
    for (const TKnooppuntPresentatie* np :
         {p->FirstKnooppuntPresentatie, p->SecKnooppuntPresentatie, p->ThirdKnooppuntPresentatie})
      f.Add(np);
    for (const auto* corners : {&p->FirstHoeken, &p->SecHoeken, &p->ThirdHoeken}) f.Corners(*corners);
    f.Offsets({{p->FirstStringsX, p->FirstStringsY}, {p->SecStringsX, p->SecStringsY},
               {p->ThirdStringsX, p->ThirdStringsY}, {p->MidStringsX, p->MidStringsY}});
    f.Add(uint64_t(t->Storing));
    f.Labels(result, {{&t->EditFirstStrings, &t->ResultFirstStrings},
                      {&t->EditSecStrings, &t->ResultSecStrings},
                      {&t->EditThirdStrings, &t->ResultThirdStrings},
                      {&t->EditMidStrings, &t->ResultMidStrings}});
  });
  ForOnSheet<TSecundairPresentatie>(n.SecundairLijst, sheet, [&](const TSecundair* s, const TSecundairPresentatie* p) {
    AddSecondary(f, s, p, result);
  });
  // Free texts, frames and legends are part of the sheet's value, though PresentationFingerprint
  // has no case for them and gives 0.
  ForOnSheet<TTekstPresentatie>(n.TekstLijst, sheet, [&](const TTekst* t, const TTekstPresentatie* p) {
    f.Common(*p);
    f.Pair(p->X, p->Y);
    f.Add(t->Strings);
  });
  ForOnSheet<TKaderPresentatie>(n.KaderLijst, sheet, [&](const TKader* k, const TKaderPresentatie* p) {
    f.Common(*p);
    f.Corners(p->Hoeken);
    f.Pair(p->NaamX, p->NaamY);
    f.Add(k->Naam);
  });
  ForOnSheet<TLegendaPresentatie>(n.LegendaLijst, sheet, [&](const TLegenda* l, const TLegendaPresentatie* p) {
    f.Common(*p);
    f.Pair(p->X1, p->Y1);
    f.Pair(p->X2, p->Y2);
  });
  return f.Value();
}

// Tests the boxes and the leaders an entry holds, each only where its bit is set, since the other
// array slots say nothing. Touching edges count as meeting. A leader is tested by its bounding
// rectangle, so a slanting one can give true where the line itself passes the rectangle by.
bool BlocksMeet(const TSheetTextLayout::TEntry& e, const TRect& rect) {
  const auto meets = [&](const TRect& r) {
    return r.Left <= rect.Right && rect.Left <= r.Right && r.Top <= rect.Bottom && rect.Top <= r.Bottom;
  };
  for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
    if ((e.WithBox & (1u << b)) != 0 && meets(e.Box[b])) return true;
    if ((e.Tied & (1u << b)) != 0 && meets(GetTextLeaderBounds(e.Leader[b]))) return true;
  }
  return false;
}

// Whether a block at the stored offset from the anchor, or moved from there by a layout, may
// reach the rectangle.
bool StoredMeets(const TStringList& lines, int32_t size, const TPoint& anchor, const TPoint& offset,
                 const TRect& rect) {
  if (lines.Count() == 0) return false;
  // The block may have been moved in any direction, so its own span plus the reach of a move is
  // added on all four sides of the stored position. That makes the test a wide one: false rules
  // the text out, true only says it may be there. The sums are in 64 bits because coordinates near
  // the ends of the 32-bit range would overflow.
  const int64_t block = GetTextBlockSpan(lines, size), span = block + GetTextMoveReach(offset, size, block);
  const int64_t x = int64_t(anchor.X) + offset.X, y = int64_t(anchor.Y) + offset.Y;
  return x >= rect.Left - span && x <= rect.Right + span && y >= rect.Top - span && y <= rect.Bottom + span;
}


}  // namespace

// Hashes one presentation with its object for the four kinds that have a case here; null and any
// other kind give 0. The kind is read from the object alone and the presentation is cast to match,
// so the caller must pass a presentation that belongs to that object. What it is attached to
// counts by address only.
uint64_t tekstindeling::PresentationFingerprint(const TKardonObject* object, const TKardonObjectPresentatie* p,
                                                bool result) {
  TFingerprint f;
  if (object == nullptr || p == nullptr) return 0;
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      AddNode(f, static_cast<const TKnooppunt*>(object), static_cast<const TKnooppuntPresentatie*>(p), result);
      break;
    case okElement:
      AddElement(f, static_cast<const TElement*>(object), static_cast<const TElementPresentatie*>(p), result);
      break;
    case okTak: AddBranch(f, static_cast<const TTak*>(object), static_cast<const TTakPresentatie*>(p), result); break;
    case okSecundair:
      AddSecondary(f, static_cast<const TSecundair*>(object), static_cast<const TSecundairPresentatie*>(p), result);
      break;
    default: return 0;
  }
  f.Add(uint64_t(DrawingOptions().VerticaleTeksten));
  return f.Value();
}

// Fills the list in three rounds: the nodes, then the elements and branches, then the secondaries.
// Each round ends with a call to sorted, which leaves the whole list in order of address when the
// function returns. What the list held before is dropped.
void tekstindeling::GetEntryFingerprints(const TNetwerk& n, const TSheet* sheet, bool result,
                                         TEntryFingerprints& out) {
  out.clear();
  const auto of = [&](const TKardonObjectPresentatie* q) -> uint64_t {
    const auto it = std::lower_bound(out.begin(), out.end(), q, [](const auto& e, const void* v) {
      return std::less<const void*>()(e.first, v);
    });
    return it != out.end() && it->first == q ? it->second : 0;
  };
  const auto sorted = [&](size_t from) {
    // Two steps: the part added since from is sorted by itself, then merged with the part before
    // it, which has to be in order already. With from at 0 the first part is empty and the sort
    // does all the work. std::less is used because a plain < on pointers to unrelated objects has
    // no guaranteed order.
    std::sort(out.begin() + std::ptrdiff_t(from), out.end(),
              [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
    std::inplace_merge(out.begin(), out.begin() + std::ptrdiff_t(from), out.end(),
                       [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
  };
  // The nodes first, then what is drawn from them, then the switches on those.
  ForOnSheet<TKnooppuntPresentatie>(n.KnoopLijst, sheet, [&](const TKnooppunt* k, const TKnooppuntPresentatie* p) {
    out.push_back({p, PresentationFingerprint(k, p, result)});
  });
  sorted(0);
  const size_t nodes = out.size();
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (k == nullptr) continue;
    ForOnSheet<TElementPresentatie>(k->ElementLijst, sheet, [&](const TElement* e, const TElementPresentatie* p) {
      out.push_back({p, HashMix(PresentationFingerprint(e, p, result), of(p->KnooppuntPresentatie))});
    });
  }
  ForOnSheet<TTakPresentatie>(n.TakLijst, sheet, [&](const TTak* b, const TTakPresentatie* p) {
    out.push_back({p, HashMix(HashMix(PresentationFingerprint(b, p, result), of(p->FirstKnooppuntPresentatie)),
                              of(p->SecKnooppuntPresentatie))});
  });
  sorted(nodes);
  const size_t carriers = out.size();
  ForOnSheet<TSecundairPresentatie>(n.SecundairLijst, sheet, [&](const TSecundair* x, const TSecundairPresentatie* p) {
    out.push_back({p, HashMix(PresentationFingerprint(x, p, result), of(p->KardonObjectPresentatie))});
  });
  sorted(carriers);
}

// Makes a new layout at each call and looks in no store. The earlier layout may be null: Pin then
// keeps no block in its place. It is handed over before Make runs, as the maker writes its answer
// straight into the layout it was given by reference.
std::shared_ptr<const TSheetTextLayout> TSheetTextLayout::Make(const TNetwerk& network, const TSheet* sheet,
                                                               bool resultMode, bool forcedVertical,
                                                               std::shared_ptr<const TSheetTextLayout> before) {
  auto layout = std::make_shared<TSheetTextLayout>(sheet, resultMode, forcedVertical);
  TLayoutMaker maker(network, sheet, resultMode, forcedVertical, *layout);
  maker.KeepFrom(std::move(before));
  maker.Make();
  return layout;
}

uint64_t tekstindeling::SheetFingerprint(const TNetwerk& network, const TSheet* sheet, bool result) {
  return FingerprintOf(network, sheet, result);
}

// Where the network has a TTextLayouts, that object gives the layout and reports through finished.
// Without one the layout is worked out in full before returning, so finished is set to true. The
// caller may pass null if it does not need to know.
std::shared_ptr<const TSheetTextLayout> TSheetTextLayout::Shown(const TNetwerk& network, const TSheet* sheet,
                                                                bool resultMode, bool* finished) {
  if (TTextLayouts* layouts = TTextLayouts::Of(network)) return layouts->Shown(sheet, resultMode, finished);
  if (finished != nullptr) *finished = true;
  return For(network, sheet, resultMode);
}

// A network with a TTextLayouts is served by it, except where vertical texts are forced: those
// layouts go through the store of this thread. There the key says which layout is meant and the
// fingerprint whether it still fits, so an edit to the sheet leads to a new layout under the same
// key.
std::shared_ptr<const TSheetTextLayout> TSheetTextLayout::For(const TNetwerk& network, const TSheet* sheet,
                                                              bool resultMode, bool forcedVertical) {
  if (!forcedVertical)
    if (TTextLayouts* layouts = TTextLayouts::Of(network)) return layouts->Finished(sheet, resultMode);
  TKeptLayouts& store = TKeptLayouts::OfThisThread();
  const TKeptLayouts::TKey key = TKeptLayouts::TKey::Of(network, sheet, resultMode, forcedVertical);
  const uint64_t fingerprint = FingerprintOf(network, sheet, resultMode);
  if (auto kept = store.Find(key, fingerprint)) return kept;
  auto layout = std::make_shared<TSheetTextLayout>(sheet, resultMode, forcedVertical);
  TLayoutMaker maker(network, sheet, resultMode, forcedVertical, *layout, &store.PlacesOf(key));
  // The newest layout under this key is fetched before the new one is added, so it is the one from
  // before the edit, and the blocks can keep their places from it.
  maker.KeepFrom(store.Newest(key));
  maker.Make();
  // Added only once Make has returned, so that an exception on the way leaves no half-filled
  // layout in the store.
  store.Add(key, fingerprint, layout);
  return layout;
}

int32_t TSheetTextLayout::BlocksAway() const {
  int32_t n = 0;
  // Each set bit is one block: entries with Away 0b0101 and 0b0010 give 3.
  for (const auto& [p, e] : Entries) n += std::popcount(unsigned(e.Away));
  return n;
}

std::string GetAwayBlockName(const TKardonObject& object) {
  // The caption the rest of the program shows for it; one without any, by its kind and number.
  std::string name = GetObjectCaption(&object, false);
  if (!IsBlankText(name)) return name;
  const std::string kind = GetObjectKindWordOf(&object), code = GetObjectReferenceCode(&object);
  return kind.empty() ? code : kind + " " + code;
}

const TStringList& LinesOpenedWith(const TStringList& lines, const std::string& name, TStringList& named) {
  if (lines.Count() > 0 && lines[0] == name) return lines;
  named.Clear();
  named.Add(name);
  named.AddStrings(lines);
  return named;
}

const TStringList& GetLaidOutLines(const TSheetTextLayout::TEntry* entry, int32_t block, const TStringList& lines,
                                   const TKardonObject& object, TStringList& named) {
  // Only a block that stands away from its object gets the name on top; without an entry the lines
  // stay as they are. Code that measures or draws such a block has to use the lines returned here,
  // or its text comes out a line short.
  if (entry == nullptr || (entry->Away & (1u << block)) == 0) return lines;
  return LinesOpenedWith(lines, GetAwayBlockName(object), named);
}

// Looks up the entry first. A layout that is null or does not serve this presentation gives no
// entry, and so the lines unchanged.
const TStringList& GetLaidOutLines(const TSheetTextLayout* layout, const TKardonObjectPresentatie& presentation,
                                   bool resultMode, bool verticalTexts, int32_t block, const TStringList& lines,
                                   const TKardonObject& object, TStringList& named) {
  return GetLaidOutLines(GetLaidOutEntry(layout, presentation, resultMode, verticalTexts), block, lines, object,
                         named);
}

// A binary search, so Entries must be in order of address under the same std::less. The pointer
// returned points into Entries and lasts no longer than the layout does; a presentation without an
// entry gives null.
const TSheetTextLayout::TEntry* TSheetTextLayout::Find(const TKardonObjectPresentatie* presentation) const {
  const auto it = std::lower_bound(Entries.begin(), Entries.end(), presentation, [](const auto& e, const void* p) {
    return std::less<const void*>()(e.first, p);
  });
  return it != Entries.end() && it->first == presentation ? &it->second : nullptr;
}

// StoredMeets relies on this as an upper bound: if the search learns to place a block further out,
// this has to grow with it, or texts within the rectangle are ruled out. The offset counts by its
// absolute values, so (30, -10) adds 2 * (30 + 10) = 80.
int64_t GetTextMoveReach(const TPoint& offset, int32_t size, int64_t span) {
  // Along a line at most FarAlongSizes sizes (far out), away from it 8 and half the block's
  // extent, around a point 8 and half the block each way, and beyond that a few of the block's
  // own extents across and one along; a mirrored place lies at most twice the offset away.
  return (int64_t(FarAlongSizes) + 8) * int64_t(std::abs(size)) +
         2 * (std::abs(int64_t(offset.X)) + std::abs(int64_t(offset.Y))) + (FarBlocks + 2) * span + 10;
}

bool IsTextBlockVertical(bool forced, bool straightUpDown, int32_t dx, int32_t dy, bool middle) {
  return IsTextBlockVertical(forced, DrawingOptions().VerticaleTeksten, straightUpDown, dx, dy, middle);
}

// Forced wins over everything else. Otherwise the option must be on, the line must run straight up
// or down, and the block must stand close to it: with a grid step of 20, a dx of 9 passes and 10
// does not, and a dy of 39 passes and 40 does not. A middle block is not held to the limit on dy.
bool IsTextBlockVertical(bool forced, bool verticalTexts, bool straightUpDown, int32_t dx, int32_t dy, bool middle) {
  if (forced) return true;
  return verticalTexts && straightUpDown && std::abs(dx) < DrawingGridStep / 2 &&
         (middle || std::abs(dy) < 2 * DrawingGridStep);
}

// The one gate between a layout and its readers. Null means no layout, one that does not serve
// this presentation in this mode, or one without an entry for it; the callers then use the stored
// offsets.
const TSheetTextLayout::TEntry* GetLaidOutEntry(const TSheetTextLayout* layout, const TKardonObjectPresentatie& p,
                                                bool resultMode, bool vertical) {
  return layout != nullptr && layout->Serves(p, resultMode, vertical) ? layout->Find(&p) : nullptr;
}

void GetBranchTextPlaces(const TTak&, const TTakPresentatie& p, bool resultMode, bool verticalTexts,
                         TBranchTextPlaces& places, const TSheetTextLayout* layout) {
  if (const auto* e = GetLaidOutEntry(layout, p, resultMode, verticalTexts)) {
    // The order is that of the block numbers: 0 first end, 1 second end, 2 middle, 3 fault.
    places = {e->Offset[0], e->Offset[1], e->Offset[2], e->Offset[3]};
    // Outside result mode the fault block keeps its stored place, whatever the entry holds in slot
    // 3.
    if (!resultMode) places.Fault = {p.StoringStringsX, p.StoringStringsY};
    return;
  }
  places = {{p.FirstStringsX, p.FirstStringsY},
            {p.SecStringsX, p.SecStringsY},
            {p.MidStringsX, p.MidStringsY},
            {p.StoringStringsX, p.StoringStringsY}};
}

void GetElementTextPlaces(const TElement&, const TElementPresentatie& p, bool resultMode, bool verticalTexts,
                          TElementTextPlaces& places, const TSheetTextLayout* layout) {
  if (const auto* e = GetLaidOutEntry(layout, p, resultMode, verticalTexts)) {
    places = {e->Offset[0], e->Offset[1]};
    return;
  }
  places = {{p.FirstStringsX, p.FirstStringsY}, {p.SymStringsX, p.SymStringsY}};
}

void GetNodeTextPlaces(const TKnooppunt&, const TKnooppuntPresentatie& p, bool resultMode, bool verticalTexts,
                       TNodeTextPlaces& places, const TSheetTextLayout* layout) {
  if (const auto* e = GetLaidOutEntry(layout, p, resultMode, verticalTexts)) {
    // Block 0 is the text at the node and block 1 the fault text, which follows the layout in
    // result mode only.
    places = {e->Offset[0], resultMode ? e->Offset[1] : TPoint{p.StoringStringsX, p.StoringStringsY}};
    return;
  }
  places = {{p.UpStringsX, p.UpStringsY}, {p.StoringStringsX, p.StoringStringsY}};
}

// The stored offset is filled in before the checks, so place is set even when the answer is false.
// False means that the texts are switched off or that the secondary has no position to be drawn
// at.
bool GetSecondaryTextPlace(const TSecundair& secondary, const TSecundairPresentatie& p, bool resultMode,
                           bool verticalTexts, TPoint& place, const TSheetTextLayout* layout) {
  place = {p.StringsX, p.StringsY};
  TPoint pos;
  if (p.GeenTekst || !GetSecondaryDrawPosition(secondary, p, pos)) return false;
  if (const auto* e = GetLaidOutEntry(layout, p, resultMode, verticalTexts)) place = e->Offset[0];
  return true;
}

namespace {
template <class Blocks>
void BoxesAt(const Blocks& blocks, const TPoint* offsets, int32_t count, std::vector<TRect>& boxes) {
  TRect r{};
  for (int32_t b = 0; b < count; ++b)
    if (blocks.Block(b, offsets[b], r)) boxes.push_back(r);
}
}  // namespace

void GetBranchTextBoxes(const TTak& branch, const TTakPresentatie& p, bool resultMode, bool verticalTexts,
                        std::vector<TRect>& boxes, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return;
  TBranchTextPlaces places;
  GetBranchTextPlaces(branch, p, resultMode, verticalTexts, places, layout);
  // Must follow the block numbers of TBranchBlocks, since BoxesAt passes the index on as the
  // block.
  const TPoint offsets[4] = {places.First, places.Sec, places.Mid, places.Fault};
  BoxesAt(TBranchBlocks{branch, p, resultMode, verticalTexts}, offsets, 4, boxes);
}

void GetElementTextBoxes(const TElement& element, const TElementPresentatie& p, bool resultMode, bool verticalTexts,
                         std::vector<TRect>& boxes, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return;
  TElementTextPlaces places;
  GetElementTextPlaces(element, p, resultMode, verticalTexts, places, layout);
  const TPoint offsets[2] = {places.First, places.Sym};
  BoxesAt(TElementBlocks{element, p, resultMode, verticalTexts}, offsets, 2, boxes);
}

void GetNodeTextBoxes(const TKnooppunt& node, const TKnooppuntPresentatie& p, bool resultMode, bool verticalTexts,
                      std::vector<TRect>& boxes, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return;
  TNodeTextPlaces places;
  GetNodeTextPlaces(node, p, resultMode, verticalTexts, places, layout);
  const TPoint offsets[2] = {places.Up, places.Fault};
  // TNodeBlocks takes no flag for vertical texts; here verticalTexts only decides whether the
  // layout serves.
  BoxesAt(TNodeBlocks{node, p, resultMode}, offsets, 2, boxes);
}

// A first, cheap test that may say yes too often. With an entry it goes by the boxes and leaders
// laid out; without one, each block is tried from its own anchor: the two ends, the middle of the
// middle segment and, in result mode, the middle point for the fault text. A block whose anchor
// cannot be found is passed over.
bool MayBranchTextsMeetRect(const TTak& branch, const TTakPresentatie& p, bool resultMode, const TRect& rect,
                            const TSheetTextLayout* layout) {
  if (p.GeenTekst) return false;
  // There is no parameter for vertical texts here, so the layout is asked with the flag it was
  // made with.
  if (const auto* e = GetLaidOutEntry(layout, p, resultMode, layout != nullptr && layout->ForcedVertical()))
    return BlocksMeet(*e, rect);
  const TBranchBlocks blocks{branch, p, resultMode, false};
  TPoint a;
  for (int32_t end = 1; end <= 2; ++end)
    if (GetBranchEndPoint(branch, p, end, a) &&
        StoredMeets(blocks.Lines(end - 1), p.TekstGrootte, a,
                    end == 1 ? TPoint{p.FirstStringsX, p.FirstStringsY} : TPoint{p.SecStringsX, p.SecStringsY}, rect))
      return true;
  TSegment s;
  if (GetBranchMiddleSegment(branch, p, s) &&
      StoredMeets(blocks.Lines(2), p.TekstGrootte, {CheckedAdd(s.X1, s.X2) / 2, CheckedAdd(s.Y1, s.Y2) / 2},
                  {p.MidStringsX, p.MidStringsY}, rect))
    return true;
  return resultMode && GetBranchMiddlePoint(branch, p, a) &&
         StoredMeets(blocks.Lines(3), p.TekstGrootte, a, {p.StoringStringsX, p.StoringStringsY}, rect);
}

bool MayElementTextsMeetRect(const TElement& element, const TElementPresentatie& p, bool resultMode,
                             const TRect& rect, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return false;
  if (const auto* e = GetLaidOutEntry(layout, p, resultMode, layout != nullptr && layout->ForcedVertical()))
    return BlocksMeet(*e, rect);
  TPoint c;
  GetElementConnectionPoint(element, p, c);
  // Both blocks are measured from the same connection point and differ only in their lines and
  // stored offset.
  return StoredMeets(resultMode ? element.ResultFirstStrings : element.EditFirstStrings, p.TekstGrootte, c,
                     {p.FirstStringsX, p.FirstStringsY}, rect) ||
         StoredMeets(resultMode ? element.ResultSymStrings : element.EditSymStrings, p.TekstGrootte, c,
                     {p.SymStringsX, p.SymStringsY}, rect);
}

bool MayNodeTextsMeetRect(const TKnooppunt& node, const TKnooppuntPresentatie& p, bool resultMode,
                          const TRect& rect, const TSheetTextLayout* layout) {
  if (p.GeenTekst) return false;
  // A slanted block runs diagonally from its origin and is not laid out: twice its span holds it.
  if (!p.SchuineTekst)
    if (const auto* e = GetLaidOutEntry(layout, p, resultMode, layout != nullptr && layout->ForcedVertical()))
      return BlocksMeet(*e, rect);
  const TStringList& up = resultMode ? node.ResultUpStrings : node.EditUpStrings;
  // The doubled size goes into both the span and the reach of a move in StoredMeets. The fault
  // text below keeps the plain size and has an anchor of its own, apart from the node's point.
  const int32_t size = p.SchuineTekst ? 2 * p.TekstGrootte : p.TekstGrootte;
  if (StoredMeets(up, size, {p.X, p.Y}, {p.UpStringsX, p.UpStringsY}, rect)) return true;
  if (!resultMode) return false;
  TPoint fault;
  GetNodeFaultAnchor(p, fault.X, fault.Y);
  return StoredMeets(node.StoringStrings, p.TekstGrootte, fault, {p.StoringStringsX, p.StoringStringsY}, rect);
}

bool MaySecondaryTextsMeetRect(const TSecundair& secondary, const TSecundairPresentatie& p, bool resultMode,
                               const TRect& rect, const TSheetTextLayout* layout) {
  TPoint pos;
  // Checked before the layout is asked: a secondary with no position to be drawn at has no text to
  // meet, even if an entry exists.
  if (p.GeenTekst || !GetSecondaryDrawPosition(secondary, p, pos)) return false;
  if (const auto* e = GetLaidOutEntry(layout, p, resultMode, layout != nullptr && layout->ForcedVertical()))
    return BlocksMeet(*e, rect);
  return StoredMeets(resultMode ? secondary.ResultStrings : secondary.EditStrings, p.TekstGrootte, pos,
                     {p.StringsX, p.StringsY}, rect);
}

}  // namespace wexa
