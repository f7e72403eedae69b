/*
 * Applies one set of ticked appearance settings to the presentations of the target objects. The
 * constructor declares the rows and keeps their numbers, which the other methods use to ask
 * whether a row is ticked and what it holds. OK() walks the network once and hands each object to
 * Object(), which records, changes and, where nothing applied, releases its presentations. A
 * second pass over the nodes and then the elements handles symbol and length, since these move
 * geometry and can draw in neighbouring objects. The selection mode has to be set before the walk,
 * because Object() and Selecteer() both read it.
 */
#include "core/windows/editors/fmeditbeeld.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstposities.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/editors/bewerkwandeling.h"
#include "core/windows/editors/knoopdialoog.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Sizes and line widths above this are for node symbols only.
constexpr int16_t MaxNietKnoop = 5;

}  // namespace

TMultipleBeeldEditForm::TMultipleBeeldEditForm() : TCollectiefDialoog("Presentatie collectief bewerken") {
  const int32_t algemeen = Pagina("Algemeen");
  tekstKleur_ = Voeg("TekstKleur", algemeen, {Kleurveld("Tekstkleur")});
  tekstGrootte_ = Voeg("TekstGrootte", algemeen, {Geheelveld("Tekstgrootte", "Tekstgrootte", 1, 200, 10)});
  lettertype_ = Voeg("Lettertype", algemeen, {Tekstveld("Lettertype")});
  // The position in this list is stored as TekstStijl, so the order is part of the data. It runs
  // as bits: bold 1, italic 2, underline 4, which puts "Vet Onderstreept" at 1 + 4 = 5.
  std::vector<TKeuzeItem> stijlen;
  for (const char* s : {"Standaard", "Vet", "Cursief", "Vet Cursief", "Onderstreept", "Vet Onderstreept",
                        "Cursief Onderstr.", "Vet Cursief Onder."})
    stijlen.push_back({Vertaal(s)});
  tekstStijl_ = Voeg("TekstStijl", algemeen, {Keuzeveld("Tekststijl", stijlen, 0)});
  geenTekst_ = Voeg("GeenTekst", algemeen, {Vinkveld("Geen tekst")});
  opDeKop_ = Voeg("TekstOpDeKop", algemeen, {Vinkveld("Op de kop")});
  grootte_ = Voeg("Grootte", algemeen, {Geheelveld("Grootte", "Grootte", 1, 99, 1)});
  kleur_ = Voeg("Kleur", algemeen, {Kleurveld("Kleur")});
  dikte_ = Voeg("Dikte", algemeen, {Geheelveld("Dikte", "Dikte", 1, 9, 1)});
  const int32_t extra = Pagina("Extra");
  std::vector<TKeuzeItem> symbolen;
  // Symbool() casts the chosen position straight to TKnooppuntSymbool, so the names have to come
  // in the order of that enumeration.
  for (const std::string& s : KnooppuntSymboolNamen()) symbolen.push_back({Vertaal(s)});
  symbool_ = Voeg("KnooppuntSymbool", extra, {Keuzeveld("Knooppuntvorm", symbolen)});
  schuin_ = Voeg("KnooppuntSchuineTekst", extra, {Vinkveld("Knooppunt, schuine tekst")});
  lengte_ = Voeg("ElementLengte", extra, {Geheelveld("Elementlengte", "Elementlengte", 1, 9, 1)});
  opvulling_ = Voeg("KaderOpvulling", extra, {Vinkveld("Kaderopvulling")});
  opvulkleur_ = Voeg("KaderOpvulkleur", extra, {Kleurveld("Kaderopvulkleur")});
}

// Replaces the earlier suggestions instead of adding to them. Names starting with '@' are left
// out: Windows lists the vertical variants of fonts that way.
void TMultipleBeeldEditForm::ZetLettertypen(const std::vector<std::string>& namen) {
  std::vector<std::string>& s = Veld(lettertype_).Suggesties;
  s.clear();
  for (const std::string& n : namen)
    if (!n.empty() && n.front() != '@') s.push_back(n);
}

// With AlleBladen on, being visible is enough, whatever the sheet; otherwise the presentation has
// to be visible on the sheet of the dialog.
bool TMultipleBeeldEditForm::IsDoelPresentatie(const TKardonObjectPresentatie* p) const {
  if (!p) return false;
  return AlleBladen ? p->Visible : IsPresentationVisibleOnSheet(p, sheet_);
}

bool TMultipleBeeldEditForm::Algemeen(TKardonObjectPresentatie& p, bool knoop) const {
  // Caps size and line width for everything but nodes: an entry of 8 stays 8 on a node and becomes
  // 5 on a branch.
  const auto beperkt = [knoop](double v) {
    const auto w = static_cast<int16_t>(v);
    return knoop ? w : std::min(w, MaxNietKnoop);
  };
  if (Aan(tekstKleur_)) p.TekstKleur = V(tekstKleur_).Kleur;
  if (Aan(tekstGrootte_)) p.TekstGrootte = static_cast<int16_t>(V(tekstGrootte_).Waarde);
  if (Aan(lettertype_)) p.Lettertype = V(lettertype_).Tekst;
  // A negative index, meaning no choice, falls back to 0, the standard style.
  if (Aan(tekstStijl_)) p.TekstStijl = static_cast<int8_t>(std::max(0, V(tekstStijl_).Index));
  if (Aan(geenTekst_)) p.GeenTekst = V(geenTekst_).Aan;
  if (Aan(opDeKop_)) p.TekstOpDeKop = V(opDeKop_).Aan;
  if (Aan(grootte_)) p.Grootte = beperkt(V(grootte_).Waarde);
  if (Aan(kleur_)) p.Kleur = V(kleur_).Kleur;
  if (Aan(dikte_)) p.Dikte = static_cast<int8_t>(beperkt(V(dikte_).Waarde));
  // The result tells whether a row was ticked, not whether a value differs: setting a colour that
  // was already there still counts as a change and keeps the undo record.
  for (const int32_t r :
       {tekstKleur_, tekstGrootte_, lettertype_, tekstStijl_, geenTekst_, opDeKop_, grootte_, kleur_, dikte_})
    if (Aan(r)) return true;
  return false;
}

void TMultipleBeeldEditForm::Snapshot(TKardonObjectPresentatie& p, TKardonObject& eigenaar) {
  AddObjectToUndoSession(*undo_, 0, *network_, &p, &eigenaar);
}

// The return value says only that the object is a target, also when none of its presentations
// changed. OK() relies on that to collect nodes and elements for the second pass.
bool TMultipleBeeldEditForm::Object(TKardonObject& o,
                                    const std::function<bool(TKardonObjectPresentatie&)>& extra) {
  if (!IsDoel(&o)) {
    // In mode 1 the selection is rebuilt by the run, so an object that is not a target loses its
    // mark here.
    if (selecteerMode_ == 1) o.Selected = false;
    return false;
  }
  bool iets = false;
  for (TKardonObjectPresentatie* p : o.Presentaties) {
    if (!IsDoelPresentatie(p)) continue;
    // Recorded before it is known whether anything will change, because the old values are gone
    // afterwards; the record is dropped below if nothing applied.
    Snapshot(*p, o);
    bool veranderd = Algemeen(*p, GetObjectKindCode(&o) == okKnooppunt);
    // The call to extra stands on the left of the "or" so that it also runs when the general
    // properties already changed something.
    if (extra) veranderd = extra(*p) || veranderd;
    if (veranderd) iets = true;
    else RemoveObjectFromUndoSession(*undo_, 0, p);
  }
  if (!iets && TestObjectVisibility(&o, sheet_, selecteerMode_)) o.Selected = false;
  return true;
}

void TMultipleBeeldEditForm::Selecteer(TKardonObject& o, const TKardonObjectPresentatie& p) const {
  if (selecteerMode_ == 1 || IsPresentationVisibleOnSheet(&p, sheet_)) o.Selected = true;
}

// Sets the new symbol on one presentation of the node, then adapts what is attached to that
// presentation: first element positions, then texts, branches, three-winding transformers and
// secondary objects. The old symbol is kept because the work depends on the transition from old to
// new.
void TMultipleBeeldEditForm::Symbool(TKnooppunt& k, TKnooppuntPresentatie& np) {
  const uint8_t oud = np.Symbool;
  if (V(symbool_).Gekozen()) np.Symbool = static_cast<TKnooppuntSymbool>(V(symbool_).Index);
  const uint8_t nieuw = np.Symbool;
  // Rails get an even size, so 3 becomes 4. This also happens when the symbol stays the same, and
  // it precedes the range query below, which reads this presentation.
  if (IsRailSymbol(nieuw)) np.Grootte = static_cast<int16_t>(RoundUpToMultiple(np.Grootte, 2));
  // A node can have several presentations, so only element presentations tied to this one are
  // touched. Each is recorded before the change and selected after it.
  const auto elementen = [&](const std::function<void(TElement&, TElementPresentatie&)>& doe) {
    for (TElement* e : k.ElementLijst)
      for (TKardonObjectPresentatie* p : e->Presentaties) {
        auto* ep = static_cast<TElementPresentatie*>(p);
        if (ep->KnooppuntPresentatie != &np) continue;
        Snapshot(*ep, *e);
        doe(*e, *ep);
        Selecteer(*e, *ep);
      }
  };
  if (IsRailSymbol(oud) && IsRailSymbol(nieuw) && oud != nieuw) {
    // From one rail orientation to the other: a quarter turn about the node.
    elementen([&np](TElement&, TElementPresentatie& ep) {
      // Both offsets are taken before X is overwritten. The offset (dx, dy) becomes (dy, -dx): an
      // element at (40, 0) from the node ends at (0, -40).
      const int32_t dx = ep.X - np.X, dy = ep.Y - np.Y;
      ep.X = np.X + dy;
      ep.Y = np.Y - dx;
    });
  }
  if (!IsRailSymbol(oud) && IsRailSymbol(nieuw)) {
    TSegment s;
    // Asked after the new symbol and size are in place, so that the range belongs to the rail and
    // not to the former point symbol.
    GetNodeConnectionRange(np, s);
    elementen([&](TElement&, TElementPresentatie& ep) {
      // Pulls elements beyond the rail back to its end: with Y1 = 100 and Y2 = 60, an element at Y
      // = 140 moves to 100. The min and max are needed because std::clamp requires ordered bounds
      // and the ends may come either way round.
      if (nieuw == ksVerticaal) ep.Y = std::clamp(ep.Y, std::min(s.Y1, s.Y2), std::max(s.Y1, s.Y2));
      else ep.X = std::clamp(ep.X, std::min(s.X1, s.X2), std::max(s.X1, s.X2));
    });
  }
  // Between two point symbols nothing is laid out again.
  if (!IsRailSymbol(oud) && !IsRailSymbol(nieuw)) return;
  // The same rail as before needs no new layout; at most its size was rounded up.
  if (oud == nieuw) return;
  SetDefaultNodeTextOffsets(np, 3, true);
  elementen([](TElement& e, TElementPresentatie& ep) { SetDefaultElementTextOffsets(e, ep, true); });
  // The flag says which end of the branch is compared with this node presentation, and so which
  // end, 1 or 2, gets its texts reset. The route is renewed before the texts are placed.
  const auto takken = [&](const std::vector<TTak*>& lijst, bool eerste) {
    for (TTak* t : lijst)
      for (TKardonObjectPresentatie* p : t->Presentaties) {
        auto* tp = static_cast<TTakPresentatie*>(p);
        if ((eerste ? tp->FirstKnooppuntPresentatie : tp->SecKnooppuntPresentatie) != &np) continue;
        Snapshot(*tp, *t);
        RouteBranchPresentation(*t, *tp, 0);
        SetDefaultBranchTextOffsets(*t, *tp, eerste ? 1 : 2, true);
        Selecteer(*t, *tp);
      }
  };
  takken(k.FirstTakken, true);
  takken(k.SecTakken, false);
  // Transformers are searched through the whole network, and each of the three sides is tested
  // separately: a side that ends on this presentation is rerouted and gets its own texts reset.
  for (TDwTrafo* d : network_->DwTrafoLijst)
    for (TKardonObjectPresentatie* p : d->Presentaties) {
      auto* dp = static_cast<TDwTrafoPresentatie*>(p);
      const TKnooppuntPresentatie* zijden[3] = {dp->FirstKnooppuntPresentatie, dp->SecKnooppuntPresentatie,
                                                dp->ThirdKnooppuntPresentatie};
      for (int32_t z = 1; z <= 3; ++z) {
        if (zijden[z - 1] != &np) continue;
        Snapshot(*dp, *d);
        RouteThreeWindingPresentation(*d, *dp, z);
        SetDefaultThreeWindingTextOffsets(*d, *dp, z, true);
        Selecteer(*d, *dp);
      }
    }
  // Switchgear drawn on what hangs here: its texts anew.
  for (TSecundair* s : network_->SecundairLijst) {
    // Filters on the node first; the presentation is checked further down, because the same node
    // may also be drawn elsewhere.
    if (GetSecondaryNode(s) != &k || !s->KardonObject) continue;
    const uint8_t drager = GetObjectKindCode(s->KardonObject);
    for (TKardonObjectPresentatie* p : s->Presentaties) {
      auto* sp = static_cast<TSecundairPresentatie*>(p);
      const TKardonObjectPresentatie* dp = sp->KardonObjectPresentatie;
      if (!dp) continue;
      bool hier = false;
      // The kind of the carrier decides the cast of its presentation. The side has to match as
      // well: an object on side 2 of a branch counts only if the second end of that branch is
      // drawn here.
      if (drager == okElement) {
        hier = s->Zijde == 1 && static_cast<const TElementPresentatie*>(dp)->KnooppuntPresentatie == &np;
      } else if (drager == okTak) {
        const auto* tp = static_cast<const TTakPresentatie*>(dp);
        hier = (s->Zijde == 1 && tp->FirstKnooppuntPresentatie == &np) ||
               (s->Zijde == 2 && tp->SecKnooppuntPresentatie == &np);
      } else if (drager == okDwTrafo) {
        const auto* d = static_cast<const TDwTrafoPresentatie*>(dp);
        hier = (s->Zijde == 1 && d->FirstKnooppuntPresentatie == &np) ||
               (s->Zijde == 2 && d->SecKnooppuntPresentatie == &np) ||
               (s->Zijde == 3 && d->ThirdKnooppuntPresentatie == &np);
      }
      if (!hier) continue;
      Snapshot(*sp, *s);
      SetDefaultSecondaryTextOffsets(*s, *sp, true);
      Selecteer(*s, *sp);
    }
  }
}

// Moves the element along its present direction until it lies the wanted length from its
// connection point, which serves as the fixed end.
void TMultipleBeeldEditForm::Lengte(TElement& e, TElementPresentatie& p) {
  const TKnooppuntPresentatie* np = p.KnooppuntPresentatie;
  int32_t l = static_cast<int32_t>(V(lengte_).Waarde) * DrawingGridStep;
  // At a point symbol the symbol size is added to the length: length 3 at a node of size 2 gives
  // three grid steps plus 20.
  if (np && IsNonRailNodeSymbol(np->Symbool)) l += 10 * np->Grootte;
  TPoint c;
  GetElementConnectionPoint(e, p, c);
  if (p.X == c.X) {
    // Straight above or below the connection point only Y changes, on the side where the element
    // already was. If the two points coincide there is no direction, and the element stays put.
    if (p.Y != c.Y) p.Y = SnapToDrawingGrid(c.Y + GetStepDirection(c.Y, p.Y) * l);
  } else if (p.Y == c.Y) {
    p.X = SnapToDrawingGrid(c.X + GetStepDirection(c.X, p.X) * l);
  } else {
    const int32_t d = GetPointDistanceRounded(c.X, c.Y, p.X, p.Y);
    if (d == 0) return;
    // Both differences are fixed before X is overwritten. With an offset of (30, 40) the distance
    // is 50; for l = 100 the new offset is (60, 80), after which each coordinate is snapped to the
    // grid.
    const double dx = static_cast<double>(p.X - c.X), dy = static_cast<double>(p.Y - c.Y);
    p.X = SnapToDrawingGrid(c.X + static_cast<int32_t>(std::lround(l * dx / d)));
    p.Y = SnapToDrawingGrid(c.Y + static_cast<int32_t>(std::lround(l * dy / d)));
  }
}

bool TMultipleBeeldEditForm::OK() {
  // Checked before anything is recorded or changed, so wrong input leaves the network as it was.
  if (!GetallenGeldig() || !TekstenZonderQuote({{lettertype_, "Lettertype"}})) return false;
  selecteerMode_ = ProgramOptions ? ProgramOptions->SelecteerMode : 0;
  TBusyScope bezig;
  TNetwerk& n = *network_;
  // The total has to match the calls of Stap() below: one for each node, element and object in the
  // other lists. A new list in the walk has to be added here too.
  int32_t aantal = 0;
  for (const TKnooppunt* k : n.KnoopLijst) aantal += 1 + static_cast<int32_t>(k->ElementLijst.size());
  aantal += static_cast<int32_t>(n.TakLijst.size() + n.DwTrafoLijst.size() + n.SecundairLijst.size() +
                                 n.TekstLijst.size() + n.KaderLijst.size() + n.LegendaLijst.size());
  TBewerkWandeling wandeling(n, *undo_, aantal, Vertaal(Caption()));
  std::vector<TKnooppunt*> knopen;
  std::vector<TElement*> elementen;
  // The cast holds because this function is passed along with nodes only.
  const auto schuin = [this](TKardonObjectPresentatie& p) {
    if (!Aan(schuin_)) return false;
    static_cast<TKnooppuntPresentatie&>(p).SchuineTekst = V(schuin_).Aan;
    return true;
  };
  for (TKnooppunt* k : n.KnoopLijst) {
    if (Object(*k, schuin)) knopen.push_back(k);
    if (!wandeling.Stap()) return false;
    for (TElement* e : k->ElementLijst) {
      if (Object(*e, nullptr)) elementen.push_back(e);
      if (!wandeling.Stap()) return false;
    }
  }
  const auto rest = [&](auto& lijst, const std::function<bool(TKardonObjectPresentatie&)>& extra) {
    for (auto* o : lijst) {
      Object(*o, extra);
      if (!wandeling.Stap()) return false;
    }
    return true;
  };
  const auto kader = [this](TKardonObjectPresentatie& p) {
    auto& kp = static_cast<TKaderPresentatie&>(p);
    if (Aan(opvulling_)) kp.Opvulling = V(opvulling_).Aan;
    if (Aan(opvulkleur_)) kp.Opvulkleur = V(opvulkleur_).Kleur;
    return Aan(opvulling_) || Aan(opvulkleur_);
  };
  // The chain stops at the first list whose walk is broken off, so later lists are then not
  // visited.
  if (!rest(n.TakLijst, nullptr) || !rest(n.DwTrafoLijst, nullptr) || !rest(n.SecundairLijst, nullptr) ||
      !rest(n.TekstLijst, nullptr) || !rest(n.KaderLijst, kader) || !rest(n.LegendaLijst, nullptr))
    return false;
  // The node symbol and the element length over the targets of the run, each selected.
  const auto opnieuw = [this](auto& lijst, int32_t rij, auto&& pas) {
    if (!Aan(rij)) return;
    for (auto* o : lijst) {
      // Needed because Object() may have deselected the object in the first pass, for example when
      // only the symbol row is ticked and no general property applied.
      o->Selected = true;
      for (TKardonObjectPresentatie* p : o->Presentaties)
        if (IsDoelPresentatie(p)) {
          Snapshot(*p, *o);
          pas(*o, p);
        }
    }
  };
  // Nodes go before elements: a new symbol can move elements and changes the size that Lengte()
  // adds, so the length has to be worked out last.
  opnieuw(knopen, symbool_,
          [this](TKnooppunt& k, TKardonObjectPresentatie* p) { Symbool(k, *static_cast<TKnooppuntPresentatie*>(p)); });
  opnieuw(elementen, lengte_,
          [this](TElement& e, TKardonObjectPresentatie* p) { Lengte(e, *static_cast<TElementPresentatie*>(p)); });
  return true;
}

}  // namespace wexa
