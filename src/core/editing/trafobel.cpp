// A transformer load replaced by a real transformer with a node of its own.
#include <cmath>

#include "core/editing/splitsen.h"
#include "core/editing/standaarden.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "platform/clock.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The look of the load's symbol passes on to what replaces it.
void TakeStyle(const TKardonObjectPresentatie& from, TKardonObjectPresentatie& to) {
  // Splits a transformer load into a real transformer, a new node behind it and separate elements
  // for demand, generation or reactive power, and PV. The checks come before the first change, so
  // a refusal leaves the network untouched. The model objects are built and linked first, then
  // drawn on the sheets where the load was drawn, because the drawings refer to them; secondary
  // objects and stored selections follow last. The load stays in its node's element list here,
  // with its drawings marked deleted.
  to.Kleur = from.Kleur;
  to.Dikte = from.Dikte;
  to.Stijl = from.Stijl;
  to.Grootte = from.Grootte;
  to.GeenTekst = from.GeenTekst;
  to.TekstGrootte = from.TekstGrootte;
}

}  // namespace

bool SplitTransformerLoad(TTrafoBel& t, TNetwerk& network, TSplitTransformerLoadResult& result,
                          TUndoList& undoList, std::vector<std::string>& messages, const TTekenHaken& hooks) {
  result = {};
  TKnooppunt* n = t.Knooppunt;
  const TTrafotype* type = t.TrafoType;
  if (n == nullptr || type == nullptr) return false;
  const TTrafotype* library = FindTransformerTypeByNameAndUnoms(type->Naam, n->Unom, type->Unom2, false);
  // Without the library's values the zero-sequence data are derived from the rating; a
  // type without it would leave infinities in the network.
  if (type->Unom2 <= 0 ||
      (library == nullptr && !(type->Snom > 0 && type->Uk > 0 && std::isfinite(type->Pk)))) {
    messages.push_back(Vertaal("Splitsen niet mogelijk: het transformatortype heeft geen Snom, Uk of Unom2") +
                       " (" + t.Naam + ")");
    return false;
  }
  auto record = [&](TKardonObject* o) {
    // An empty undo list means that nothing is recorded. Existing objects are recorded before they
    // change, new ones at the end when they are complete.
    if (!undoList.empty()) AddObjectToUndoSession(undoList, 0, network, o, nullptr);
  };
  record(&t);

  TKnooppunt* m = CreateNode(&network);
  m->Revision = Now();
  m->Unom = type->Unom2;
  m->Naam = t.Naam.substr(0, 25);
  m->G = n->G;
  m->Notitie = t.Notitie;
  m->Bijzonderheden.AddStrings(t.Bijzonderheden);
  network.KnoopLijst.push_back(m);

  TTrafo* tr = CreateTransformer(&network, n, m);
  tr->Revision = Now();
  tr->Naam = t.Naam;
  tr->Trapstand = static_cast<int16_t>(t.Trapstand);
  tr->Faalfrequentie = t.Faalfrequentie;
  tr->Reparatieduur = t.Reparatieduur;
  tr->Onderhoudsfrequentie = t.Onderhoudsfrequentie;
  tr->Onderhoudsduur = t.Onderhoudsduur;
  tr->Onderhoudsafbreekduur = t.Onderhoudsafbreekduur;
  CopyTransformerType(*type, *tr->TrafoType);
  TTrafotype& tt = *tr->TrafoType;
  // These four values overwrite what the type copy brought in, so the copy has to come first.
  if (library != nullptr) {
    tt.Inul = library->Inul;
    tt.R0 = library->R0;
    tt.Z0 = library->Z0;
    tt.Ik2s = library->Ik2s;
  } else {
    // With Snom 0.4, Uk 4, Pk 4 and Unom2 0.4, u2 is 0.16, which gives R0 = 0.004 * 0.16 / 0.16 =
    // 0.004, Z0 = 0.04 * 0.16 / 0.4 = 0.016 and Ik2s = 25 * 0.4 / (1.732 * 0.4) = 14.4.
    const double u2 = type->Unom2 * type->Unom2;
    tt.Inul = 0;
    tt.R0 = RoundToDecimalPlaces(4, type->Pk / 1000 * u2 / (type->Snom * type->Snom));
    tt.Z0 = RoundToDecimalPlaces(4, type->Uk / 100 * u2 / type->Snom);
    tt.Ik2s = RoundToDecimalPlaces(1, 100 / type->Uk * type->Snom / (std::sqrt(3.0) * type->Unom2));
  }
  // At most one of the two is set: when both sides are sYN, N2 becomes 1 and N1 stays 0. N2 must
  // therefore be assigned first.
  tr->N2 = tt.Schak2 == sYN ? 1 : 0;
  tr->N1 = tt.Schak1 == sYN && tr->N2 != 1 ? 1 : 0;
  network.TakLijst.push_back(tr);
  // The side has to match the order given at creation: n is the first end and m the second. Walks
  // from a node take the opposite end from the list in which they find the branch.
  n->FirstTakken.push_back(tr);
  m->SecTakken.push_back(tr);

  std::vector<TElement*> elements;
  auto add = [&](TElement* e) {
    e->Revision = Now();
    e->Naam = t.Naam;
    m->ElementLijst.push_back(e);
    // The order of creation matters, because the drawing step below uses the index to choose a
    // position.
    elements.push_back(e);
    return e;
  };
  if (t.Belasting.P != 0 || t.Belasting.Q != 0) {
    auto* l = static_cast<TBelasting*>(add(CreateLoad(m)));
    l->P = t.Belasting.P;
    l->Q = t.Belasting.Q;
    l->Gedrag = t.Gedrag;
    l->Groei = t.Groei;
    l->Patroon = t.Patroon;
    l->Grootverbruikers = t.Grootverbruikers;
    l->Royaalverbruikers = t.Royaalverbruikers;
    l->Kleinverbruikers = t.Kleinverbruikers;
  }
  const TTrafoBelOpwekking& o = t.Opwekking;
  // The sign of P picks the element. Negative generation becomes a load with both signs turned, so
  // P -0.1 and Q 0.02 give a load of 0.1 and -0.02. With P zero, positive Q becomes a capacitor
  // and negative Q a coil; with both zero nothing is added.
  if (o.P > 0) {
    auto* g = static_cast<TSyngen*>(add(CreateSynchronousGenerator(m)));
    if (g->SyngenType != nullptr) {
      // P 0.4 and Q 0.3 give Snom 0.5 and Cosnom 0.8. P is above zero in this case, so the
      // division below has a nonzero divisor.
      g->SyngenType->Snom = std::sqrt(o.P * o.P + o.Q * o.Q);
      g->SyngenType->Cosnom = o.P / g->SyngenType->Snom;
      g->Cosref = g->SyngenType->Cosnom;
    }
    g->Pref = o.P;
    // The power factor loses the sign of Q, so the direction is kept here.
    g->NeemtQ = o.Q < 0;
    g->Patroon = o.Patroon;
  } else if (o.P < 0) {
    auto* l = static_cast<TBelasting*>(add(CreateLoad(m)));
    l->P = -o.P;
    l->Q = -o.Q;
    l->Gedrag = t.Gedrag;
    l->Patroon = o.Patroon;
  } else if (o.Q > 0) {
    auto* c = static_cast<TCondensator*>(add(CreateShuntCapacitor(m)));
    c->Q = o.Q;
    c->Patroon = o.Patroon;
  } else if (o.Q < 0) {
    auto* c = static_cast<TSpoel*>(add(CreateShuntCoil(m)));
    c->Q = -o.Q;
    c->Patroon = o.Patroon;
  }
  if (t.PV.Pnom > 0) {
    auto* pv = static_cast<TPV*>(add(CreatePV(m)));
    pv->Paneel[1].Pnom = t.PV.Pnom;
    pv->Inverter.Pnom = t.PV.Pnom;
  }

  const std::vector<TKardonObjectPresentatie*> drawn = t.Presentaties;
  for (TKardonObjectPresentatie* base : drawn) {
    auto* p = dynamic_cast<TElementPresentatie*>(base);
    if (p == nullptr || IsElementPresentationDeleted(p)) continue;
    p->Deleted = true;
    // The new node takes the place of the load's symbol, and the transformer is drawn from the old
    // node's drawing to it.
    TKnooppuntPresentatie* mp = AddNodePresentation(m, p->Sheet, p->X, p->Y);
    ApplyNodePresentationDefaults(*mp);
    mp->Kleur = p->Kleur;
    mp->Dikte = 1;
    mp->Stijl = 0;
    mp->Grootte = 1;
    mp->Symbool = ksDichteCirkel;
    if (hooks.SetDefaultNodeTextOffsets) hooks.SetDefaultNodeTextOffsets(*mp);
    TTakPresentatie* bp = AddBranchPresentation(tr, p->Sheet);
    ApplyBranchPresentationDefaults(*bp);
    bp->FirstKnooppuntPresentatie = p->KnooppuntPresentatie;
    bp->SecKnooppuntPresentatie = mp;
    if (hooks.RouteBranchPresentation) hooks.RouteBranchPresentation(*tr, *bp);
    if (hooks.SetDefaultBranchTextOffsets) hooks.SetDefaultBranchTextOffsets(*tr, *bp);
    // The style goes on after the defaults, which could otherwise overwrite it.
    TakeStyle(*p, *bp);
    for (std::size_t i = 0; i < elements.size(); ++i) {
      TElementPresentatie* ep = AddElementPresentation(elements[i], p->Sheet);
      ApplyElementPresentationDefaults(*ep);
      ep->KnooppuntPresentatie = mp;
      ep->X = mp->X;
      ep->Y = mp->Y;
      // At most three elements can exist: demand, one for generation or reactive power, and PV. A
      // fourth would need its own entry in both tables. Without corner points on both sides the
      // element stays at the node's position.
      if (i < 3 && hooks.PlaceAlongSegment && !bp->FirstHoeken.empty() && !bp->SecHoeken.empty()) {
        const THoekPunt& p1 = *bp->FirstHoeken.front();
        const THoekPunt& p2 = *bp->SecHoeken.front();
        const auto l = static_cast<int32_t>(std::lround(std::hypot(p2.X - p1.X, p2.Y - p1.Y)));
        const int32_t s = 20;
        // The first element goes 40 along the line, the second and third 60 along it and 20 to
        // either side, so that their symbols stay apart.
        const int32_t along[3] = {2 * s, 3 * s, 3 * s};
        const int32_t side[3] = {0, s, -s};
        hooks.PlaceAlongSegment(p1.X, p1.Y, p2.X, p2.Y, along[i], side[i], l, ep->X, ep->Y);
      }
      if (hooks.SetDefaultElementTextOffsets) hooks.SetDefaultElementTextOffsets(*elements[i], *ep);
      TakeStyle(*p, *ep);
    }
  }
  // This must follow the drawing loop, since the secondary drawings are attached to the
  // transformer's drawing on their own sheet.
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || s->KardonObject != &t) continue;
    record(s);
    s->KardonObject = tr;
    for (TKardonObjectPresentatie* base : s->Presentaties) {
      auto* sp = dynamic_cast<TSecundairPresentatie*>(base);
      if (sp == nullptr) continue;
      if (hooks.FindPresentationOnSheet) sp->KardonObjectPresentatie = hooks.FindPresentationOnSheet(*tr, sp->Sheet);
    }
  }
  for (TSelectie* sel : network.SelectieLijst) {
    auto& list = sel->KardonObjecten;
    // A stored selection that held the load gets all its replacements; the load's own entry stays
    // in the list.
    if (std::find(list.begin(), list.end(), &t) == list.end()) continue;
    list.push_back(m);
    list.push_back(tr);
    list.insert(list.end(), elements.begin(), elements.end());
  }
  record(m);
  record(tr);
  for (TElement* e : elements) record(e);
  result = {m, tr, elements};
  return true;
}

}  // namespace wexa
