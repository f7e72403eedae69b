/*
 * Drives the label builders over a whole network and empties what they fill. Both passes walk the
 * same lists: nodes with their elements, branches, three-winding transformers, secondary objects
 * and last the texts, frames and legends. The lines live on the objects themselves, in separate
 * edit and result sets, so that one set can be rebuilt or cleared while the other stays. The
 * network owns the lists, and null entries in them are skipped.
 */
#include "core/drawing/weergaveteksten.h"

#include "core/drawing/annotatieteksten.h"
#include "core/drawing/beeldinstellingen.h"
#include "core/drawing/bewerkteksten.h"
#include "core/drawing/resultaatteksten.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

void BuildDisplayTexts(TNetwerk& network, const TView& view, TBerekening kind, bool editTexts, bool resultTexts,
                       RDisplay display) {
  // The hook is optional and runs once per pass, before the first builder, even when neither set
  // is chosen.
  if (const auto& begin = TextMacroHooks().BeginTexts) begin();
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (editTexts) BuildNodeEditTexts(*node, network, view);
    if (resultTexts) BuildNodeResultTexts(*node, network, view, kind);
    // Elements are reached only through their node, so the elements of a null node are not
    // visited.
    for (TElement* element : node->ElementLijst) {
      if (element == nullptr) continue;
      if (editTexts) BuildElementEditTexts(*element, network, view, display);
      if (resultTexts) BuildElementResultTexts(*element, network, view, kind, display);
    }
  }
  for (TTak* branch : network.TakLijst) {
    if (branch == nullptr) continue;
    if (editTexts) BuildBranchEditTexts(*branch, network, view);
    if (resultTexts) BuildBranchResultTexts(*branch, network, view, kind);
  }
  for (TDwTrafo* transformer : network.DwTrafoLijst) {
    if (transformer == nullptr) continue;
    if (editTexts) BuildThreeWindingEditTexts(*transformer, network, view);
    if (resultTexts) BuildThreeWindingResultTexts(*transformer, network, view, kind);
  }
  for (TSecundair* secondary : network.SecundairLijst) {
    if (secondary == nullptr) continue;
    if (editTexts) BuildSecondaryEditTexts(*secondary, network, view);
    if (resultTexts) BuildSecondaryResultTexts(*secondary, network, view, kind);
  }
  // Annotation lines are not split into an edit and a result set, so either choice rebuilds them
  // once, and with neither choice they stay as they were.
  if (!editTexts && !resultTexts) return;
  for (TTekst* text : network.TekstLijst)
    if (text != nullptr && !IsTextDeleted(text)) BuildTextObjectTexts(*text, network, kind);
  for (TKader* frame : network.KaderLijst)
    if (frame != nullptr && !IsFrameDeleted(frame)) BuildFrameTexts(*frame, network, kind);
  for (TLegenda* legend : network.LegendaLijst)
    if (legend != nullptr && !IsLegendDeleted(legend)) BuildLegendTexts(*legend, network, kind);
}

void BuildDisplayTextsDefault(TNetwerk& network, const TView& view, TBerekening kind, bool editTexts,
                              bool resultTexts) {
  BuildDisplayTexts(network, view, kind, editTexts, resultTexts, RDisplay{});
}

// Only the line lists are emptied; the objects stay in place. Deleted objects are cleared too,
// annotations included, although the building pass skips deleted annotations.
void ClearDisplayTexts(TNetwerk& network, bool editTexts, bool resultTexts) {
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (editTexts) node->EditUpStrings.Clear();
    if (resultTexts) {
      node->ResultUpStrings.Clear();
      // The StoringStrings go with the result set, here and for branches.
      node->StoringStrings.Clear();
    }
    for (TElement* element : node->ElementLijst) {
      if (element == nullptr) continue;
      if (editTexts) {
        element->EditFirstStrings.Clear();
        element->EditSymStrings.Clear();
      }
      if (resultTexts) {
        element->ResultFirstStrings.Clear();
        element->ResultSymStrings.Clear();
      }
    }
  }
  for (TTak* b : network.TakLijst) {
    if (b == nullptr) continue;
    if (editTexts) {
      b->EditFirstStrings.Clear();
      b->EditSecStrings.Clear();
      b->EditMidStrings.Clear();
    }
    if (resultTexts) {
      b->ResultFirstStrings.Clear();
      b->ResultSecStrings.Clear();
      b->ResultMidStrings.Clear();
      b->StoringStrings.Clear();
    }
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr) continue;
    if (editTexts) {
      t->EditFirstStrings.Clear();
      t->EditSecStrings.Clear();
      // A three-winding transformer has a third end, and so one more list per set than a branch.
      t->EditThirdStrings.Clear();
      t->EditMidStrings.Clear();
    }
    if (resultTexts) {
      t->ResultFirstStrings.Clear();
      t->ResultSecStrings.Clear();
      t->ResultThirdStrings.Clear();
      t->ResultMidStrings.Clear();
    }
  }
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr) continue;
    if (editTexts) s->EditStrings.Clear();
    if (resultTexts) s->ResultStrings.Clear();
  }
  // Clearing the result set alone stops here and leaves the annotation lines standing.
  if (!editTexts) return;
  for (TTekst* text : network.TekstLijst)
    if (text != nullptr) text->Strings.Clear();
  for (TKader* frame : network.KaderLijst)
    if (frame != nullptr) frame->Strings.Clear();
  for (TLegenda* legend : network.LegendaLijst)
    if (legend != nullptr)
      for (TLegendaCel* cell : legend->Cellen)
        if (cell != nullptr) cell->Strings.Clear();
}

}  // namespace wexa
