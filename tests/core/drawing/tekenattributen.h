// What the colouring of presentations and the display texts set before a redraw, filled
// the simple way for tests that draw whole sheets: every presentation on a sheet present
// and visible with its entered colours, width and style, and each object's name as its
// label line.
#pragma once

#include "core/drawing/tekstposities.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa::drawing_testnet {

inline void FillPresentation(TKardonObjectPresentatie* p) {
  if (p == nullptr) return;
  p->Present = p->Visible = !p->Deleted && p->Sheet != nullptr;
  p->TekenKleur1 = p->TekenKleur2 = p->TekenKleur3 = p->Kleur;
  p->TekenDikte = p->Dikte;
  p->TekenStijl = p->Stijl;
  p->TekenTekstKleur = p->TekstKleur;
  p->TekenNotitie = true;
}

inline void SetLabel(TStringList& list, const std::string& text) {
  list.Clear();
  if (!text.empty()) list.Add(text);
}

inline void FillDrawingAttributes(TNetwerk& net) {
  for (TKnooppunt* n : net.KnoopLijst) {
    for (auto* p : n->Presentaties) {
      FillPresentation(p);
      SetDefaultNodeTextOffsets(*static_cast<TKnooppuntPresentatie*>(p), 0, false);
    }
    SetLabel(n->EditUpStrings, n->Naam);
    SetLabel(n->ResultUpStrings, n->Naam);
    for (TElement* e : n->ElementLijst) {
      for (auto* p : e->Presentaties) {
        FillPresentation(p);
        SetDefaultElementTextOffsets(*e, *static_cast<TElementPresentatie*>(p), false);
      }
      SetLabel(e->EditFirstStrings, e->Naam);
      SetLabel(e->ResultFirstStrings, e->Naam);
    }
  }
  for (TTak* b : net.TakLijst) {
    for (auto* p : b->Presentaties) {
      FillPresentation(p);
      SetDefaultBranchTextOffsets(*b, *static_cast<TTakPresentatie*>(p), 0, false);
    }
    SetLabel(b->EditMidStrings, b->Naam);
    SetLabel(b->ResultMidStrings, b->Naam);
  }
  for (TDwTrafo* t : net.DwTrafoLijst) {
    for (auto* p : t->Presentaties) FillPresentation(p);
    SetLabel(t->EditMidStrings, t->Naam);
    SetLabel(t->ResultMidStrings, t->Naam);
  }
  for (TSecundair* s : net.SecundairLijst) {
    for (auto* p : s->Presentaties) {
      FillPresentation(p);
      SetDefaultSecondaryTextOffsets(*s, *static_cast<TSecundairPresentatie*>(p), false);
    }
    SetLabel(s->EditStrings, s->Naam);
    SetLabel(s->ResultStrings, s->Naam);
  }
  for (TTekst* t : net.TekstLijst) {
    for (auto* p : t->Presentaties) FillPresentation(p);
    t->Strings.Clear();
    t->Strings.AddStrings(t->Tekst);
  }
  for (TKader* f : net.KaderLijst) {
    for (auto* p : f->Presentaties) FillPresentation(p);
    f->Strings.Clear();
    f->Strings.AddStrings(f->Tekst);
  }
  for (TLegenda* l : net.LegendaLijst) {
    for (auto* p : l->Presentaties) FillPresentation(p);
    for (TLegendaCel* c : l->Cellen) {
      c->Strings.Clear();
      c->Strings.AddStrings(c->Tekst);
    }
  }
}

}  // namespace wexa::drawing_testnet
