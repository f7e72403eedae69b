// Recording undo sessions: what each kind of edit keeps of the objects it is about to
// change, and freeing what a session owns.
#include "core/editing/undo.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "core/editing/undointern.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"

namespace wexa {

namespace undo_intern {

// Compares addresses only, through void pointers, so one template serves the lists of branches,
// transformers and elements. The first match wins. The -1 for an absent item is the same value
// TUndoListPositions starts with, so "searched and not found" and "not searched" read alike to
// whoever uses the positions.
std::ptrdiff_t PositionIn(const auto& list, const void* item) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (static_cast<const void*>(list[i]) == item) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

std::ptrdiff_t ListPosition(const std::vector<TTak*>& list, const TTak* item) { return PositionIn(list, item); }
std::ptrdiff_t ListPosition(const std::vector<TDwTrafo*>& list, const TDwTrafo* item) {
  return PositionIn(list, item);
}
std::ptrdiff_t ListPosition(const std::vector<TElement*>& list, const TElement* item) {
  return PositionIn(list, item);
}

// Fills only the node-end slots; Netwerk keeps its -1. An end without a node also stays -1. For
// example, a branch that stands third in its first node's FirstTakken and first in its second
// node's SecTakken gives Eind = {2, 0, -1}. Because the two ends use separate lists, a branch with
// both ends on one node still gets a position for each end.
TUndoListPositions NodeListPositions(const TKardonObject* object) {
  TUndoListPositions p;
  switch (GetObjectKindCode(object)) {
    case okElement: {
      auto* e = static_cast<const TElement*>(object);
      if (e->Knooppunt != nullptr) p.Eind[0] = ListPosition(e->Knooppunt->ElementLijst, e);
      break;
    }
    case okTak: {
      auto* b = static_cast<const TTak*>(object);
      if (b->FirstKnoop != nullptr) p.Eind[0] = ListPosition(b->FirstKnoop->FirstTakken, b);
      if (b->SecKnoop != nullptr) p.Eind[1] = ListPosition(b->SecKnoop->SecTakken, b);
      break;
    }
    case okDwTrafo: {
      auto* t = static_cast<const TDwTrafo*>(object);
      if (t->FirstKnoop != nullptr) p.Eind[0] = ListPosition(t->FirstKnoop->FirstDwTrafos, t);
      if (t->SecKnoop != nullptr) p.Eind[1] = ListPosition(t->SecKnoop->SecDwTrafos, t);
      if (t->ThirdKnoop != nullptr) p.Eind[2] = ListPosition(t->ThirdKnoop->ThirdDwTrafos, t);
      break;
    }
    default:
      break;
  }
  return p;
}

// Makes an empty object that CopyDrawnObject can fill. For elements, branches and secondaries the
// inner kind code is passed as well, because the object kind alone does not settle which class to
// create. All pointer arguments are null. The caller owns the result.
TKardonObject* CreateBlankLike(const TKardonObject& object) {
  switch (GetObjectKindCode(&object)) {
    case okKnooppunt:
      return CreateNode(nullptr);
    case okElement:
      return CreateElement(GetElementKindCode(static_cast<const TElement*>(&object)), nullptr);
    case okTak:
      return CreateBranch(nullptr, GetBranchKindCode(static_cast<const TTak*>(&object)), nullptr, nullptr);
    case okDwTrafo:
      return CreateThreeWindingTransformer(nullptr, nullptr, nullptr, nullptr);
    case okSecundair:
      return CreateSecondary(nullptr, GetSecondaryKindCode(static_cast<const TSecundair*>(&object)), nullptr, 0);
    case okTekst:
      return CreateText(nullptr);
    case okKader:
      return CreateFrame(nullptr);
    case okLegenda:
      return CreateLegend(nullptr);
    default:
      throw std::bad_cast();
  }
}

// The source's kind code picks the routine and justifies the static_cast on the source. The
// destination is cast with dynamic_cast on a reference instead, so a destination of another class
// throws std::bad_cast before its data is touched. A new drawn kind needs a case here as well as
// in CreateBlankLike and FreeDrawnObject.
void CopyDrawnObject(const TKardonObject& source, TKardonObject& destination) {
  switch (GetObjectKindCode(&source)) {
    case okKnooppunt:
      CopyNode(static_cast<const TKnooppunt&>(source), dynamic_cast<TKnooppunt&>(destination), true, false);
      break;
    case okElement:
      CopyElement(static_cast<const TElement&>(source), dynamic_cast<TElement&>(destination), true, false);
      break;
    case okTak:
      CopyBranch(static_cast<const TTak&>(source), dynamic_cast<TTak&>(destination), true, false);
      break;
    case okDwTrafo:
      CopyThreeWindingTransformer(static_cast<const TDwTrafo&>(source), dynamic_cast<TDwTrafo&>(destination), true,
                                  false);
      break;
    case okSecundair:
      CopySecondary(static_cast<const TSecundair&>(source), dynamic_cast<TSecundair&>(destination), true, false);
      break;
    case okTekst:
      CopyText(static_cast<const TTekst&>(source), dynamic_cast<TTekst&>(destination), true);
      break;
    case okKader:
      CopyFrame(static_cast<const TKader&>(source), dynamic_cast<TKader&>(destination), true);
      break;
    case okLegenda:
      CopyLegend(static_cast<const TLegenda&>(source), dynamic_cast<TLegenda&>(destination), true);
      break;
    default:
      throw std::bad_cast();
  }
  // Set after the switch, so that source and destination end with the same revision whichever kind
  // routine ran.
  destination.Revision = source.Revision;
}

// Builds the private copy an entry keeps as SavedObject: a blank of the same kind, then the data.
// Ownership passes to the caller, and FreeDrawnObject is the matching release. The live object is
// only read.
TKardonObject* MakeObjectCopy(const TKardonObject& object) {
  TKardonObject* copy = CreateBlankLike(object);
  if (copy == nullptr) throw std::bad_cast();
  try {
    CopyDrawnObject(object, *copy);
    if (GetObjectKindCode(&object) == okKnooppunt) {
      // The node copy service leaves the rail system alone; the record keeps it, so that
      // undoing a rail-system edit can put the node back into its old rail system.
      static_cast<TKnooppunt*>(copy)->Railsysteem = static_cast<const TKnooppunt&>(object).Railsysteem;
    }
  } catch (...) {
    // Nothing else holds the copy yet, so a failure while filling it has to release it here before
    // the exception travels on.
    FreeDrawnObject(copy);
    throw;
  }
  return copy;
}

// Reached from ~TUndoObject through FreeSaved, where an escaping exception would end the program.
// That is why an unknown kind falls through here, while the create and copy routines throw for it;
// those routines already keep such kinds from becoming a saved copy.
void FreeDrawnObject(TKardonObject* object) {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: {
      // A node kept out of the network may still hold elements no entry owns.
      auto* node = static_cast<TKnooppunt*>(object);
      for (TElement* e : node->ElementLijst) FreeElement(e);
      // Emptied before the node itself goes, so that FreeNode does not meet pointers to elements
      // that have just been freed.
      node->ElementLijst.clear();
      FreeNode(node);
      break;
    }
    case okElement:
      FreeElement(static_cast<TElement*>(object));
      break;
    case okTak:
      FreeBranch(static_cast<TTak*>(object));
      break;
    case okDwTrafo:
      FreeThreeWindingTransformer(static_cast<TDwTrafo*>(object));
      break;
    case okSecundair:
      FreeSecondary(static_cast<TSecundair*>(object));
      break;
    case okTekst:
      FreeText(static_cast<TTekst*>(object));
      break;
    case okKader:
      FreeFrame(static_cast<TKader*>(object));
      break;
    case okLegenda:
      FreeLegend(static_cast<TLegenda*>(object));
      break;
    default:
      break;
  }
}

// ---- Presentations ----

namespace {

// The fields shared by all presentation classes. Deleted is among them, so copying a record back
// also restores whether the presentation was marked deleted. Picked is not, so the current pick
// mark of the destination survives such a copy.
void CopyKeptBaseFields(const TKardonObjectPresentatie& s, TKardonObjectPresentatie& d) {
  d.Deleted = s.Deleted;
  d.Visible = s.Visible;
  d.Sheet = s.Sheet;
  d.Kleur = s.Kleur;
  d.Dikte = s.Dikte;
  d.Stijl = s.Stijl;
  d.Grootte = s.Grootte;
  d.GeenTekst = s.GeenTekst;
  d.TekstGrootte = s.TekstGrootte;
  d.Lettertype = s.Lettertype;
  d.TekstKleur = s.TekstKleur;
  d.TekstStijl = s.TekstStijl;
  d.TekstOpDeKop = s.TekstOpDeKop;
}

}  // namespace

void CopyRecordedPresentationFields(const TKardonObjectPresentatie& source, TKardonObjectPresentatie& destination) {
  // Requires exactly the same class on both sides, not merely a common base. The static_casts of
  // destination in the branches below rest on this check: once the source is known to be, say, a
  // TTakPresentatie, the destination must be one too.
  if (typeid(source) != typeid(destination)) throw std::bad_cast();
  CopyKeptBaseFields(source, destination);
  if (auto* s = dynamic_cast<const TKnooppuntPresentatie*>(&source)) {
    auto& d = static_cast<TKnooppuntPresentatie&>(destination);
    d.X = s->X;
    d.Y = s->Y;
    d.Symbool = s->Symbool;
    d.SchuineTekst = s->SchuineTekst;
    d.UpStringsX = s->UpStringsX;
    d.UpStringsY = s->UpStringsY;
    d.StoringStringsX = s->StoringStringsX;
    d.StoringStringsY = s->StoringStringsY;
    d.NotitieX = s->NotitieX;
    d.NotitieY = s->NotitieY;
  } else if (auto* s = dynamic_cast<const TElementPresentatie*>(&source)) {
    auto& d = static_cast<TElementPresentatie&>(destination);
    d.X = s->X;
    d.Y = s->Y;
    d.FirstStringsX = s->FirstStringsX;
    d.FirstStringsY = s->FirstStringsY;
    d.SymStringsX = s->SymStringsX;
    d.SymStringsY = s->SymStringsY;
    d.NotitieX = s->NotitieX;
    d.NotitieY = s->NotitieY;
  } else if (auto* s = dynamic_cast<const TTakPresentatie*>(&source)) {
    auto& d = static_cast<TTakPresentatie&>(destination);
    // The record takes over the reference to the node presentation and makes no copy of what it
    // names. It therefore points at the live node presentations, and these must keep their
    // identity for as long as the record can be copied back.
    d.FirstKnooppuntPresentatie = s->FirstKnooppuntPresentatie;
    d.SecKnooppuntPresentatie = s->SecKnooppuntPresentatie;
    CopyCornerPointList(s->FirstHoeken, d.FirstHoeken);
    CopyCornerPointList(s->SecHoeken, d.SecHoeken);
    d.FirstStringsX = s->FirstStringsX;
    d.FirstStringsY = s->FirstStringsY;
    d.SecStringsX = s->SecStringsX;
    d.SecStringsY = s->SecStringsY;
    d.MidStringsX = s->MidStringsX;
    d.MidStringsY = s->MidStringsY;
    d.StoringStringsX = s->StoringStringsX;
    d.StoringStringsY = s->StoringStringsY;
    d.NotitieX = s->NotitieX;
    d.NotitieY = s->NotitieY;
  } else if (auto* s = dynamic_cast<const TDwTrafoPresentatie*>(&source)) {
    auto& d = static_cast<TDwTrafoPresentatie&>(destination);
    // The position is a separately allocated point, so its coordinates are copied and the pointer
    // is not; sharing it would let a change to one presentation move the other. A destination
    // without a point gets its own. When the source has none, the destination's point stays as it
    // is.
    if (s->Positie != nullptr) {
      if (d.Positie == nullptr) d.Positie = new THoekPunt();
      d.Positie->X = s->Positie->X;
      d.Positie->Y = s->Positie->Y;
    }
    d.FirstKnooppuntPresentatie = s->FirstKnooppuntPresentatie;
    d.SecKnooppuntPresentatie = s->SecKnooppuntPresentatie;
    d.ThirdKnooppuntPresentatie = s->ThirdKnooppuntPresentatie;
    CopyCornerPointList(s->FirstHoeken, d.FirstHoeken);
    CopyCornerPointList(s->SecHoeken, d.SecHoeken);
    CopyCornerPointList(s->ThirdHoeken, d.ThirdHoeken);
    d.FirstStringsX = s->FirstStringsX;
    d.FirstStringsY = s->FirstStringsY;
    d.SecStringsX = s->SecStringsX;
    d.SecStringsY = s->SecStringsY;
    d.MidStringsX = s->MidStringsX;
    d.MidStringsY = s->MidStringsY;
    d.NotitieX = s->NotitieX;
    d.NotitieY = s->NotitieY;
  } else if (auto* s = dynamic_cast<const TTekstPresentatie*>(&source)) {
    auto& d = static_cast<TTekstPresentatie&>(destination);
    d.X = s->X;
    d.Y = s->Y;
  } else if (auto* s = dynamic_cast<const TKaderPresentatie*>(&source)) {
    auto& d = static_cast<TKaderPresentatie&>(destination);
    CopyCornerPointList(s->Hoeken, d.Hoeken);
    d.Opvulling = s->Opvulling;
    d.Opvulkleur = s->Opvulkleur;
    d.NaamX = s->NaamX;
    d.NaamY = s->NaamY;
    d.StringsX = s->StringsX;
    d.StringsY = s->StringsY;
  } else if (auto* s = dynamic_cast<const TLegendaPresentatie*>(&source)) {
    auto& d = static_cast<TLegendaPresentatie&>(destination);
    d.X1 = s->X1;
    d.Y1 = s->Y1;
    d.X2 = s->X2;
    d.Y2 = s->Y2;
  } else if (auto* s = dynamic_cast<const TSecundairPresentatie*>(&source)) {
    auto& d = static_cast<TSecundairPresentatie&>(destination);
    d.KardonObjectPresentatie = s->KardonObjectPresentatie;
    d.Afstand = s->Afstand;
    d.Overzijde = s->Overzijde;
    d.StringsX = s->StringsX;
    d.StringsY = s->StringsY;
    d.NotitieX = s->NotitieX;
    d.NotitieY = s->NotitieY;
  } else {
    throw std::bad_cast();
  }
}

// Chooses the class by dynamic_cast, creates a blank of it and lets CopyRecordedPresentationFields
// fill in the data. The caller owns the result, to be released with FreeAnyPresentation. A class
// not listed here throws std::bad_cast before anything is allocated.
TKardonObjectPresentatie* MakePresentationRecord(const TKardonObjectPresentatie& presentation) {
  TKardonObjectPresentatie* copy = nullptr;
  if (dynamic_cast<const TKnooppuntPresentatie*>(&presentation)) {
    copy = new TKnooppuntPresentatie();
  } else if (dynamic_cast<const TElementPresentatie*>(&presentation)) {
    copy = new TElementPresentatie();
  } else if (dynamic_cast<const TTakPresentatie*>(&presentation)) {
    copy = new TTakPresentatie();
  } else if (dynamic_cast<const TDwTrafoPresentatie*>(&presentation)) {
    auto* d = new TDwTrafoPresentatie();
    // Gives the record a point of its own from the start; the copy below then only has to write
    // the coordinates into it.
    d->Positie = new THoekPunt();
    copy = d;
  } else if (dynamic_cast<const TTekstPresentatie*>(&presentation)) {
    copy = new TTekstPresentatie();
  } else if (dynamic_cast<const TKaderPresentatie*>(&presentation)) {
    copy = new TKaderPresentatie();
  } else if (dynamic_cast<const TLegendaPresentatie*>(&presentation)) {
    copy = new TLegendaPresentatie();
  } else if (dynamic_cast<const TSecundairPresentatie*>(&presentation)) {
    copy = new TSecundairPresentatie();
  } else {
    throw std::bad_cast();
  }
  CopyRecordedPresentationFields(presentation, *copy);
  return copy;
}

// Sends each presentation to the release routine of its own class. A null pointer fails every cast
// and reaches the final delete, which does nothing for null.
void FreeAnyPresentation(TKardonObjectPresentatie* p) {
  if (auto* n = dynamic_cast<TKnooppuntPresentatie*>(p)) {
    FreeNodePresentation(n);
  } else if (auto* e = dynamic_cast<TElementPresentatie*>(p)) {
    FreeElementPresentation(e);
  } else if (auto* b = dynamic_cast<TTakPresentatie*>(p)) {
    FreeBranchPresentation(b);
  } else if (auto* d = dynamic_cast<TDwTrafoPresentatie*>(p)) {
    FreeThreeWindingTransformerPresentation(d);
  } else if (auto* t = dynamic_cast<TTekstPresentatie*>(p)) {
    FreeTextPresentation(t);
  } else if (auto* k = dynamic_cast<TKaderPresentatie*>(p)) {
    FreeFramePresentation(k);
  } else if (auto* l = dynamic_cast<TLegendaPresentatie*>(p)) {
    FreeLegendPresentation(l);
  } else if (auto* s = dynamic_cast<TSecundairPresentatie*>(p)) {
    FreeSecondaryPresentation(s);
  } else {
    delete p;
  }
}

// ---- Other saved objects ----

TUndoRef MakeSharedCopy(TUndoRef object) {
  // The pointers from As can be dereferenced without a test: a TUndoRef built from null gets kind
  // Geen, so a kind matched here implies a non-null object of that class. Returning the raw
  // pointer wraps it in a TUndoRef that carries the same kind, which later steers CopySharedBack
  // and FreeSaved. Drawn objects, presentations and tap positions are not handled here and end in
  // std::bad_cast; they have record routines of their own.
  switch (object.Kind()) {
    case TUndoKind::Sheet: {
      TSheet* s = CreateSheet(nullptr);
      CopySheet(*object.As<TSheet>(TUndoKind::Sheet), *s);
      return s;
    }
    case TUndoKind::Mutueel: {
      TMutueel* m = CreateMutualCoupling();
      CopyMutualCoupling(*object.As<TMutueel>(TUndoKind::Mutueel), *m);
      return m;
    }
    case TUndoKind::Gedrag: {
      TGedrag* g = CreateLoadBehaviour(nullptr);
      CopyLoadBehaviour(*object.As<TGedrag>(TUndoKind::Gedrag), *g);
      return g;
    }
    case TUndoKind::Groei: {
      TGroei* g = CreateLoadGrowth(nullptr);
      CopyLoadGrowth(*object.As<TGroei>(TUndoKind::Groei), *g);
      return g;
    }
    case TUndoKind::Patroon: {
      TPatroon* p = CreateLoadPattern(nullptr);
      CopyLoadPattern(*object.As<TPatroon>(TUndoKind::Patroon), *p);
      return p;
    }
    case TUndoKind::Variant: {
      TVariant* v = CreateVariant();
      CopyVariant(*object.As<TVariant>(TUndoKind::Variant), *v);
      return v;
    }
    case TUndoKind::Scenario: {
      TScenario* s = CreateScenario();
      CopyScenario(*object.As<TScenario>(TUndoKind::Scenario), *s);
      return s;
    }
    case TUndoKind::DynamischenCasus: {
      TDynamischenCasus* d = CreateDynamicCase();
      CopyDynamicCase(*object.As<TDynamischenCasus>(TUndoKind::DynamischenCasus), *d);
      return d;
    }
    case TUndoKind::Selectie: {
      TSelectie* s = CreateStoredSelection();
      CopyStoredSelection(*object.As<TSelectie>(TUndoKind::Selectie), *s);
      return s;
    }
    case TUndoKind::Eigenschappen: {
      auto* e = new TNetwerkEigenschappen();
      CopyNetworkProperties(*object.As<TNetwerkEigenschappen>(TUndoKind::Eigenschappen), *e);
      return e;
    }
    case TUndoKind::RailSysteem: {
      TRailSysteem* r = CreateRailSystem(nullptr);
      // Only the name is kept, cut to 25 characters: a name of 30 loses its last 5, and a shorter
      // or empty one is kept whole. Which nodes belong to the rail system is not stored here but
      // in the Railsysteem field of the recorded node copies.
      r->Naam = object.As<TRailSysteem>(TUndoKind::RailSysteem)->Naam.substr(0, 25);
      return r;
    }
    default:
      throw std::bad_cast();
  }
}

// The reverse of MakeSharedCopy: writes the saved state into the live object in place, so its
// address, and with it each reference to it, stays valid. The saved copy is only read and remains
// with its owner.
void CopySharedBack(TUndoRef saved, TUndoRef live) {
  // Checked before anything is written, since both sides are cast by the one kind in the switch.
  // Two nil references have equal kinds and pass this test, but then meet the default and throw as
  // well.
  if (saved.Kind() != live.Kind()) throw std::bad_cast();
  switch (live.Kind()) {
    case TUndoKind::Sheet:
      CopySheet(*saved.As<TSheet>(TUndoKind::Sheet), *live.As<TSheet>(TUndoKind::Sheet));
      break;
    case TUndoKind::Mutueel:
      CopyMutualCoupling(*saved.As<TMutueel>(TUndoKind::Mutueel), *live.As<TMutueel>(TUndoKind::Mutueel));
      break;
    case TUndoKind::Gedrag:
      CopyLoadBehaviour(*saved.As<TGedrag>(TUndoKind::Gedrag), *live.As<TGedrag>(TUndoKind::Gedrag));
      break;
    case TUndoKind::Groei:
      CopyLoadGrowth(*saved.As<TGroei>(TUndoKind::Groei), *live.As<TGroei>(TUndoKind::Groei));
      break;
    case TUndoKind::Patroon:
      CopyLoadPattern(*saved.As<TPatroon>(TUndoKind::Patroon), *live.As<TPatroon>(TUndoKind::Patroon));
      break;
    case TUndoKind::Variant:
      CopyVariant(*saved.As<TVariant>(TUndoKind::Variant), *live.As<TVariant>(TUndoKind::Variant));
      break;
    case TUndoKind::Scenario:
      CopyScenario(*saved.As<TScenario>(TUndoKind::Scenario), *live.As<TScenario>(TUndoKind::Scenario));
      break;
    case TUndoKind::DynamischenCasus:
      CopyDynamicCase(*saved.As<TDynamischenCasus>(TUndoKind::DynamischenCasus),
                      *live.As<TDynamischenCasus>(TUndoKind::DynamischenCasus));
      break;
    case TUndoKind::Selectie:
      CopyStoredSelection(*saved.As<TSelectie>(TUndoKind::Selectie), *live.As<TSelectie>(TUndoKind::Selectie));
      break;
    case TUndoKind::Eigenschappen:
      CopyNetworkProperties(*saved.As<TNetwerkEigenschappen>(TUndoKind::Eigenschappen),
                            *live.As<TNetwerkEigenschappen>(TUndoKind::Eigenschappen));
      break;
    case TUndoKind::RailSysteem:
      live.As<TRailSysteem>(TUndoKind::RailSysteem)->Naam =
          saved.As<TRailSysteem>(TUndoKind::RailSysteem)->Naam.substr(0, 25);
      break;
    default:
      throw std::bad_cast();
  }
}

// Frees according to the stored kind; nil does nothing. The reference may name a private copy or
// the created object itself, and the two cannot be told apart here. So whoever puts a held object
// back into the network must clear SavedObject before the entry is destroyed, or the object is
// freed while in use.
void FreeSaved(TUndoRef saved) {
  switch (saved.Kind()) {
    case TUndoKind::Geen:
      break;
    case TUndoKind::KardonObject:
      FreeDrawnObject(saved.KardonObject());
      break;
    case TUndoKind::Presentatie:
      FreeAnyPresentation(saved.Presentatie());
      break;
    case TUndoKind::Sheet:
      FreeSheet(saved.As<TSheet>(TUndoKind::Sheet));
      break;
    case TUndoKind::RailSysteem:
      FreeRailSystem(saved.As<TRailSysteem>(TUndoKind::RailSysteem));
      break;
    case TUndoKind::Gedrag:
      FreeLoadBehaviour(saved.As<TGedrag>(TUndoKind::Gedrag));
      break;
    case TUndoKind::Groei:
      FreeLoadGrowth(saved.As<TGroei>(TUndoKind::Groei));
      break;
    case TUndoKind::Patroon:
      FreeLoadPattern(saved.As<TPatroon>(TUndoKind::Patroon));
      break;
    case TUndoKind::Selectie:
      FreeStoredSelection(saved.As<TSelectie>(TUndoKind::Selectie));
      break;
    case TUndoKind::Mutueel:
      FreeMutualCoupling(saved.As<TMutueel>(TUndoKind::Mutueel));
      break;
    case TUndoKind::Variant:
      FreeVariant(saved.As<TVariant>(TUndoKind::Variant));
      break;
    case TUndoKind::Scenario:
      FreeScenario(saved.As<TScenario>(TUndoKind::Scenario));
      break;
    case TUndoKind::DynamischenCasus:
      FreeDynamicCase(saved.As<TDynamischenCasus>(TUndoKind::DynamischenCasus));
      break;
    case TUndoKind::Eigenschappen:
      // MakeSharedCopy creates the network properties with plain new, and RecordTapPosition does
      // the same for the tap position below, so both are released with plain delete instead of a
      // model routine.
      delete saved.As<TNetwerkEigenschappen>(TUndoKind::Eigenschappen);
      break;
    case TUndoKind::Trapstand:
      delete saved.As<TTrapstand>(TUndoKind::Trapstand);
      break;
  }
}

// ---- Record routines ----

TUndoObject& Append(TUndoSession& session) {
  // Entries are held by unique_ptr, so the returned reference stays valid when the vector grows;
  // only erasing the entry or freeing the session ends it.
  session.UndoObjects.push_back(std::make_unique<TUndoObject>());
  return *session.UndoObjects.back();
}

// For edits where the object's identity is enough to undo them: it was created, or marked deleted.
// SavedObject stays nil, so destroying such an entry does not free the object. A nil object adds
// no entry, which lets a session begin without a focus object.
void AppendWithoutCopy(TUndoSession& session, TUndoRef object, TUndoRef info) {
  if (object.IsNil()) return;
  TUndoObject& e = Append(session);
  e.HetObject = object;
  e.InfoObject = info;
}

// Records the full state of a drawn object: its data, the stored selections holding it and its
// places in the node lists. It must run before the edit, since all three are read from the live
// network at this moment.
void RecordObject(TUndoSession& session, const TNetwerk& network, TKardonObject* object) {
  if (object == nullptr) return;
  if (GetObjectKindCode(object) == okGeen) throw std::bad_cast();
  // The entry is completed outside the session and added last. If a copy step throws, the session
  // has gained no half-filled entry, and the entry's own destructor releases what it already held.
  auto entry = std::make_unique<TUndoObject>();
  entry->HetObject = object;
  // Tells an object that was in no selection, with an empty list, apart from an entry for which
  // memberships were not recorded at all.
  entry->HasSelecties = true;
  entry->InSelecties = CollectSelectionMemberships(network, object);
  entry->Posities = NodeListPositions(object);
  entry->SavedObject = MakeObjectCopy(*object);
  session.UndoObjects.push_back(std::move(entry));
}

void RecordPresentation(TUndoSession& session, TKardonObjectPresentatie* presentation, TUndoRef owner) {
  if (presentation == nullptr) return;
  // Copied before the entry is added, so that a class that cannot be copied throws and leaves the
  // session unchanged.
  TKardonObjectPresentatie* copy = MakePresentationRecord(*presentation);
  TUndoObject& e = Append(session);
  e.HetObject = presentation;
  e.InfoObject = owner;
  e.SavedObject = copy;
}

// Keeps a single number instead of a copy of the whole object. A three-winding transformer
// supplies Trapstand_u, the other two classes Trapstand. An object of any other class is recorded
// with tap 0, so the caller has to select the objects.
void RecordTapPosition(TUndoSession& session, TKardonObject* object) {
  auto* t = new TTrapstand();
  if (auto* tr = dynamic_cast<TTrafo*>(object)) {
    t->Trapstand = tr->Trapstand;
  } else if (auto* st = dynamic_cast<TSpecialTrafo*>(object)) {
    t->Trapstand = st->Trapstand;
  } else if (auto* dw = dynamic_cast<TDwTrafo*>(object)) {
    t->Trapstand = dw->Trapstand_u;
  }
  TUndoObject& e = Append(session);
  e.HetObject = object;
  e.SavedObject = t;
}

void RecordShared(TUndoSession& session, TUndoRef object) {
  if (object.IsNil()) throw std::bad_cast();
  // As for presentations, the copy comes first, so an unsupported kind throws without leaving an
  // entry behind.
  TUndoRef copy = MakeSharedCopy(object);
  TUndoObject& e = Append(session);
  e.HetObject = object;
  e.SavedObject = copy;
}

// Returns the network's own list, not a copy, so writing through the reference changes the
// network. Any action other than the two named yields the variables, so the caller must pass only
// the three line-editing kinds.
TStringList& NetworkLinesOf(TNetwerk& network, TUndoAction action) {
  switch (action) {
    case uaEditCommentaar:
      return network.Commentaar;
    case uaEditHyperlinks:
      return network.Hyperlinks;
    default:
      return network.Variabelen;
  }
}

namespace {

void RecordPickedPresentations(TUndoSession& session, const TNetwerk& network) {
  auto all = [&session](TKardonObject* owner) {
    // The pick marks are read at this moment; a presentation picked later is not part of the
    // session. The owner goes along as InfoObject, because the entry otherwise names only the
    // presentation.
    for (TKardonObjectPresentatie* p : owner->Presentaties) {
      if (p != nullptr && p->Picked) RecordPresentation(session, p, owner);
    }
  };
  for (TKnooppunt* n : network.KnoopLijst) {
    all(n);
    // Elements are reached through their nodes, because they are listed per node.
    for (TElement* e : n->ElementLijst) all(e);
  }
  for (TTak* b : network.TakLijst) all(b);
  for (TDwTrafo* t : network.DwTrafoLijst) all(t);
  for (TSecundair* s : network.SecundairLijst) all(s);
  for (TTekst* t : network.TekstLijst) all(t);
  for (TKader* k : network.KaderLijst) all(k);
  for (TLegenda* l : network.LegendaLijst) all(l);
}

// A branch or a three-winding transformer whose tap the load flow moved.
template <class T>
bool TapChangedByLoadFlow(const T& transformer) {
  // Without a load flow result nothing can have moved, and the result pointer is tested separately
  // from the flag before it is used.
  if (!transformer.Resultaten.Contains(bLF) || transformer.LFResult == nullptr) return false;
  const auto& before = transformer.LFResult->OudeTrapstand;
  const auto& after = transformer.LFResult->NieuweTrapstand;
  // Only index 1 is compared, and both lists need at least two items for it to exist. Before {0,
  // 5} and after {0, 7} counts as changed; {0, 5} and {1, 5} does not, nor does a list with one
  // item.
  return before.size() > 1 && after.size() > 1 && before[1] != after[1];
}

bool IsNodeBranchTransformerOrElement(const TKardonObject* o) {
  const uint8_t k = GetObjectKindCode(o);
  return k == okKnooppunt || k == okTak || k == okDwTrafo || k == okElement;
}

bool IsConnectedKind(const TKardonObject* o) {
  const uint8_t k = GetObjectKindCode(o);
  // A range test, so it depends on the order of the kind codes: a kind inserted between
  // okKnooppunt and okSecundair is accepted automatically, and moving one of these two changes
  // what passes.
  return k >= okKnooppunt && k <= okSecundair;
}

}  // namespace

}  // namespace undo_intern

using namespace undo_intern;

// Frees what the entry owns and leaves HetObject and InfoObject alone. Items and extra
// presentations that have been given back to the network must be taken out of these lists first,
// otherwise they are deleted here while their owner still uses them.
TUndoObject::~TUndoObject() {
  FreeSaved(SavedObject);
  for (auto& v : InVarianten) delete v.VariantItem;
  for (auto& s : InScenarios) delete s.ScenarioItem;
  for (auto& d : InDynamischen) delete d.Gebeurtenis;
  for (TKardonObjectPresentatie* p : ExtraPresentaties) FreeAnyPresentation(p);
}

std::vector<TSelectie*> CollectSelectionMemberships(const TNetwerk& network, const TKardonObject* object) {
  std::vector<TSelectie*> list;
  for (TSelectie* s : network.SelectieLijst) {
    // The search only asks whether the object occurs, so a selection that lists it twice is still
    // collected once.
    if (std::find(s->KardonObjecten.begin(), s->KardonObjecten.end(), object) != s->KardonObjecten.end()) {
      list.push_back(s);
    }
  }
  return list;
}

void RemoveFromAllSelections(TNetwerk& network, const TKardonObject* object) {
  // Removes each occurrence of the pointer and keeps the order of the rest; neither the object nor
  // the selection is freed. Memberships that must be restorable have to be collected beforehand.
  for (TSelectie* s : network.SelectieLijst) std::erase(s->KardonObjecten, object);
}

// The session's kind, not the object's class, decides how much is kept: only the reference, a full
// copy, a tap position or text lines. An object that does not fit the kind throws std::bad_cast in
// most cases, but is passed over in some, as noted below. There is no check for duplicates here;
// AddObjectToUndoSession does that.
void RecordUndoObjects(TUndoSession& session, TNetwerk& network, TUndoRef object, TUndoRef infoObject) {
  TKardonObject* drawn = object.KardonObject();
  switch (session.UndoAction) {
    case uaNieuwObject:
    case uaNieuwPresentatie:
    case uaVerwijderPresentatie:
    case uaVerwijderSheet:
    case uaVerwijderGedrag:
    case uaVerwijderGroei:
    case uaVerwijderPatroon:
    case uaVerwijderSelectie:
    case uaVerwijderRailsysteem:
    case uaVerwijderMutueel:
    case uaVerwijderVariant:
    case uaVerwijderScenario:
    case uaVerwijderDynamischenCasus:
      // These kinds add an object or only set a deleted mark, so the entry needs no saved data.
      AppendWithoutCopy(session, object, infoObject);
      break;
    case uaNieuwRailsysteem:
    case uaEditRailsysteem:
      // The rail system entry holds its name, and the entries of drawn objects hold their link to
      // it, so both parts must be offered to the session. Other objects, nil included, are
      // silently ignored in this case.
      if (object.Kind() == TUndoKind::RailSysteem) {
        RecordShared(session, object);
      } else if (drawn != nullptr && IsNodeBranchTransformerOrElement(drawn)) {
        RecordObject(session, network, drawn);
      }
      break;
    case uaEditPickedPresentatie:
      // Ignores the object argument: the pick marks alone decide what is recorded.
      RecordPickedPresentations(session, network);
      break;
    case uaEditKardonObject:
    case uaSplitsKnooppunt:
    case uaVerschuifKnooppunt:
    case uaVoegUitKnooppunt:
      // Nil is the normal focus of an edit on many objects; these follow one by one through
      // AddObjectToUndoSession. A non-nil reference to something that is not a drawn object is an
      // error.
      if (object.IsNil()) break;
      if (drawn == nullptr) throw std::bad_cast();
      RecordObject(session, network, drawn);
      break;
    case uaUpdateTypen:
    case uaNeemOverVariant:
      if (object.IsNil()) break;
      // Each of the two kinds admits one extra class: a load pattern only when updating types, a
      // variant only when taking one over. A pattern offered while taking over a variant falls
      // through to the throw, as does a text, frame or legend in either kind.
      if (object.Kind() == TUndoKind::Patroon && session.UndoAction == uaUpdateTypen) {
        RecordShared(session, object);
      } else if (object.Kind() == TUndoKind::Variant && session.UndoAction == uaNeemOverVariant) {
        RecordShared(session, object);
      } else if (drawn != nullptr && IsConnectedKind(drawn)) {
        RecordObject(session, network, drawn);
      } else {
        throw std::bad_cast();
      }
      break;
    case uaEditPresentatie:
      if (object.IsNil()) break;
      if (object.Presentatie() == nullptr) throw std::bad_cast();
      RecordPresentation(session, object.Presentatie(), infoObject);
      break;
    case uaEditSheet:
    case uaEditMutueel:
    case uaEditGedrag:
    case uaEditGroei:
    case uaEditPatroon:
    case uaEditVariant:
    case uaEditScenario:
    case uaEditDynamischenCasus:
    case uaEditSelectie:
    case uaEditEigenschappen: {
      // Indexed by the action from uaEditSheet on; uaEditRailsysteem, which stands between
      // them, is recorded above and only keeps the places of the others.
      static constexpr TUndoKind expected[] = {
          TUndoKind::Sheet,   TUndoKind::RailSysteem, TUndoKind::Mutueel,  TUndoKind::Gedrag,  TUndoKind::Groei,
          TUndoKind::Patroon, TUndoKind::Variant,  TUndoKind::Scenario,         TUndoKind::DynamischenCasus,
          TUndoKind::Selectie, TUndoKind::Eigenschappen};
      static_assert(std::size(expected) == uaEditEigenschappen - uaEditSheet + 1);
      // For example, uaEditGedrag lies 3 past uaEditSheet, and expected[3] is Gedrag. The
      // assertion above guards only the number of items, so reordering the actions means
      // reordering the table too. Nil has kind Geen and throws here, so these sessions need their
      // object as focus from the start.
      if (object.Kind() != expected[session.UndoAction - uaEditSheet]) throw std::bad_cast();
      RecordShared(session, object);
      break;
    }
    case uaEditCommentaar:
    case uaEditHyperlinks:
    case uaEditVariabelen: {
      const TStringList& lines = NetworkLinesOf(network, session.UndoAction);
      // Cleared first, so that recording again replaces the earlier lines instead of adding to
      // them. The lines live in the session itself; no entry is made, and the object argument
      // plays no part.
      session.UndoStrings.Clear();
      session.UndoStrings.AddStrings(lines);
      break;
    }
    case uaTrafoRegelingen:
      // Scans the whole network and ignores the object argument. The tap stored is the one the
      // transformer has now, so this must run before the new positions are written into the
      // transformers.
      for (TTak* b : network.TakLijst) {
        if (TapChangedByLoadFlow(*b)) RecordTapPosition(session, b);
      }
      for (TDwTrafo* d : network.DwTrafoLijst) {
        if (d != nullptr && TapChangedByLoadFlow(*d)) RecordTapPosition(session, d);
      }
      break;
    case uaSplitsTak: {
      if (drawn == nullptr) throw std::bad_cast();
      const uint8_t k = GetObjectKindCode(drawn);
      if (k == okKnooppunt) {
        AppendWithoutCopy(session, drawn, nullptr);
      } else if (k == okTak) {
        // Splitting changes one branch and creates others. The focus is the existing branch and
        // gets a full copy; another branch or a node is new and is only named. When A is split
        // into A and B by node N, A is copied while N and B are recorded without a copy.
        // Secondaries are existing objects too, so they are copied.
        if (object == session.FocusObject) {
          RecordObject(session, network, drawn);
        } else {
          AppendWithoutCopy(session, drawn, nullptr);
        }
      } else if (k == okSecundair) {
        RecordObject(session, network, drawn);
      }
      break;
    }
    case uaSplitsTrafoBel:
      if (drawn == nullptr) throw std::bad_cast();
      // The same division as for splitting a branch, but not tied to a kind of object: the focus
      // and any secondary are copied, and everything else offered counts as created by the edit.
      if (object == session.FocusObject || GetObjectKindCode(drawn) == okSecundair) {
        RecordObject(session, network, drawn);
      } else {
        AppendWithoutCopy(session, drawn, nullptr);
      }
      break;
  }
}

void BeginUndoSession(TUndoList& list, TUndoAction action, const std::string& caption, TNetwerk& network,
                      TUndoRef focusObject, TUndoRef infoObject) {
  // The oldest session is at the back. With nine in the list, one goes and the new one brings it
  // back to nine.
  if (list.size() >= MaxUndoSessions) list.pop_back();
  auto session = std::make_unique<TUndoSession>();
  session->LaatsteActie = caption;
  session->UndoAction = action;
  session->FocusObject = focusObject;
  session->InfoObject = infoObject;
  // Inserting shifts the positions of the older sessions by one but not their addresses, so a
  // pointer to a session, as JoinUndoSessions takes, remains usable while further sessions are
  // opened. Focus and info are filled in before the recording below, which compares objects with
  // FocusObject for the splitting kinds.
  list.insert(list.begin(), std::move(session));
  RecordUndoObjects(*list.front(), network, focusObject, infoObject);
}

TUndoObject* FindUndoObject(TUndoList& list, std::size_t index, TUndoRef object) {
  TUndoSession& s = *list.at(index);
  // References are equal when their addresses are equal; the kind is not compared. Entries are not
  // made for nil, so looking for nil finds nothing.
  for (auto it = s.UndoObjects.rbegin(); it != s.UndoObjects.rend(); ++it) {
    if ((*it)->HetObject == object) return it->get();
  }
  return nullptr;
}

void AddObjectToUndoSession(TUndoList& list, std::size_t index, TNetwerk& network, TUndoRef object,
                            TUndoRef infoObject) {
  TUndoSession& s = *list.at(index);
  // An object already in the session may have been changed since, so recording it again would save
  // a half-edited state. An object touched twice by one command thus keeps the state from before
  // the first change.
  if (FindUndoObject(list, index, object) != nullptr) return;
  RecordUndoObjects(s, network, object, infoObject);
}

void RemoveObjectFromUndoSession(TUndoList& list, std::size_t index, TUndoRef object) {
  TUndoSession& s = *list.at(index);
  for (auto it = s.UndoObjects.rbegin(); it != s.UndoObjects.rend(); ++it) {
    if ((*it)->HetObject == object) {
      // Converts the reverse iterator to a forward one for the same entry: base() alone points one
      // place further. With three entries and a match on the last, it.base() is end(), and
      // std::next(it).base() is the entry at index 2. Erasing it frees the saved copy, not the
      // live object, and the search stops after this one entry.
      s.UndoObjects.erase(std::next(it).base());
      return;
    }
  }
}

void DropUndoSession(TUndoList& list, std::size_t index) {
  // Read before the session is erased; a position outside the list throws here with nothing
  // changed. Take sessions A, B and C, newest first, with A joined to B. Dropping B keeps A
  // joined, now to C, only if B was joined to C; otherwise A stands alone and undoing it leaves C
  // in place.
  const bool joined = list.at(index)->MetOuder;
  // A newer session joined to the dropped one stays joined only to what the dropped one was.
  if (index > 0) list[index - 1]->MetOuder = list[index - 1]->MetOuder && joined;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void JoinUndoSessions(TUndoList& list, const TUndoSession* session) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == session; });
  if (session == nullptr || it == list.end()) return;
  // Marks the sessions newer than the given one and leaves that one's own mark alone. With the
  // session at position 2, positions 0 and 1 are marked; at position 0 there is nothing to join.
  for (auto i = list.begin(); i != it; ++i) (*i)->MetOuder = true;
}

void ClearUndoList(TUndoList& list) {
  // Resetting one by one fixes the order of release, newest session first, which the vector's own
  // clear does not promise. Created objects that undo took out of the network and that entries
  // still hold are freed here as well.
  for (auto& s : list) s.reset();
  list.clear();
}

}  // namespace wexa
