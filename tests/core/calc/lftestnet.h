// Networks for the load-flow tests, built in code: nodes, cables, transformers, sources,
// loads and house connections with a presentation each (an object without one counts as
// deleted), realistic low-voltage cable and transformer data, and the calculation options.
#pragma once

#include <cstdint>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"

namespace wexa::lf_test {

// A four-core low-voltage cable with a separate earth conductor (about 4x150 Al): self and
// mutual impedances in Ohm/km including the earth return.
inline void SetLowVoltageCableType(TKabeltype& t) {
  t.Naam = "test 4x150Al+PE";
  t.Unom = 0.4;
  t.R = 0.206;
  t.X = 0.072;
  t.C = 0.6;
  t.C0 = 0.4;
  t.TR = 20;
  t.Frequentie = 50;
  t.Inom0 = 270;
  t.Inom1 = 270;
  t.G1 = 1.0;
  t.r_g = 0.256;
  t.x_g = 0.81;
  t.r_gg_n = 0.049;
  t.x_gg_n = 0.74;
  t.r_gg_t = 0.049;
  t.x_gg_t = 0.72;
  t.r_a = 1.2;
  t.x_a = 0.83;
  t.r_ga = 0.049;
  t.x_ga = 0.70;
  t.Inom_a = 100;
  t.Nul = 1.0;
}

// Dyn5, 400 kVA, uk 4 %, taps on the primary of 0.25 kV, positions 1..9 around 5.
inline void SetTestTransformerType(TTrafotype& y, double unom1, double unom2) {
  y.Naam = "test 400 kVA Dyn5";
  y.Snom = 0.4;
  y.Unom1 = unom1;
  y.Unom2 = unom2;
  y.Uk = 4.0;
  y.Pk = 4.6;
  y.Pnul = 0.61;
  y.Inul = 0.2;
  y.R0 = 0.0;
  y.Z0 = 0.0;
  y.Schak1 = sD;
  y.Schak2 = sYN;
  y.Klok = 5;
  y.Tapzijde = 1;
  y.Tapgrootte = 0.25;
  y.Tapmin = 1;
  y.Tapnom = 5;
  y.Tapmax = 9;
}

struct TLFNet {
  TNetwerk* net = nullptr;
  TSheet* sheet = nullptr;

  TLFNet() {
    InitializeModelGlobals();
    net = CreateNetwork();
    sheet = CreateSheet(net);
    net->SheetLijst.push_back(sheet);
  }
  ~TLFNet() {
    ClearNetwork(*net);
    FreeNetwork(net);
  }
  TLFNet(const TLFNet&) = delete;
  TLFNet& operator=(const TLFNet&) = delete;

  static TKnooppuntPresentatie* NodePresentation(const TKnooppunt* node) {
    return static_cast<TKnooppuntPresentatie*>(node->Presentaties.at(0));
  }

  TKnooppunt* Node(double Unom) {
    TKnooppunt* n = CreateNode(net);
    n->Unom = Unom;
    net->KnoopLijst.push_back(n);
    AddNodePresentation(n, sheet, 20 * n->Nr, 0);
    return n;
  }

  template <class B>
  B* Add(B* b) {
    net->TakLijst.push_back(b);
    b->FirstKnoop->FirstTakken.push_back(b);
    b->SecKnoop->SecTakken.push_back(b);
    TTakPresentatie* p = AddBranchPresentation(b, sheet);
    p->FirstKnooppuntPresentatie = NodePresentation(b->FirstKnoop);
    p->SecKnooppuntPresentatie = NodePresentation(b->SecKnoop);
    return b;
  }

  TKabel* Cable(TKnooppunt* a, TKnooppunt* b, double lengte) {
    TKabel* c = Add(CreateCable(net, a, b));
    TKabeldeel* part = AddCablePart(c, false);
    part->Lengte = lengte;
    SetLowVoltageCableType(*part->Kabeltype);
    return c;
  }

  // Dyn5 10/0.4 kV, 400 kVA, taps on the primary of 2.5 % each (0.25 kV), positions 1..9.
  TTrafo* Transformer(TKnooppunt* mv, TKnooppunt* lv) {
    TTrafo* t = Add(CreateTransformer(net, mv, lv));
    SetTestTransformerType(*t->TrafoType, mv->Unom, lv->Unom);
    t->Trapstand = 5;
    t->_Trapstand = 5;
    return t;
  }

  template <class E>
  E* Add(E* e, TKnooppunt* node) {
    node->ElementLijst.push_back(e);
    AddElementPresentation(e, sheet)->KnooppuntPresentatie = NodePresentation(node);
    return e;
  }

  TNetvoeding* Source(TKnooppunt* node, double U) {
    TNetvoeding* s = Add(CreateSource(node), node);
    s->Umin = U;
    s->Umax = U;
    s->Uref = U;
    return s;
  }

  // Powers in MW and Mvar phase to neutral.
  TBelasting* Load(TKnooppunt* node, TBelastingGedragSoort soort, double Pa, double Qa, double Pb, double Qb,
                   double Pc = 0, double Qc = 0) {
    TBelasting* l = Add(CreateLoad(node), node);
    l->GedragSoort = soort;
    l->Pa = Pa;
    l->Qa = Qa;
    l->Pb = Pb;
    l->Qb = Qb;
    l->Pc = Pc;
    l->Qc = Qc;
    return l;
  }
};

// A source at a 10 kV node, a Dyn5 transformer whose star point is joined to PE and earthed,
// and one cable to a second low-voltage node.
struct TOneCableNet {
  TLFNet t;
  TKnooppunt* mv = t.Node(10.0);
  TKnooppunt* lv = t.Node(0.4);
  TKnooppunt* end = t.Node(0.4);
  TNetvoeding* source;
  TTrafo* trafo;
  TKabel* cable;
  TOneCableNet(double sourceKV, double length)
      : source(t.Source(mv, sourceKV)), trafo(t.Transformer(mv, lv)), cable(t.Cable(lv, end, length)) {
    trafo->s_N_PE = true;
    trafo->s_PE_a = true;
  }
};

// The options the load-flow tests run with.
inline TCalculationOptions TestOptions() {
  TCalculationOptions o;
  FillDefaultCalculationOptions(o);
  o.Frequentie = 50;
  o.GeleiderTemperatuur = 20;
  return o;
}

// A full run at 100 % of everything, mean source voltage, no profile.
inline TLF9Control TestControl() {
  TLF9Control c;
  c.OpwekkingSchalingsPercentage = 100;
  c.BelastingSchalingsPercentage = 100;
  c.PVSchalingsPercentage = 100;
  c.Motorstatus = 1;
  return c;
}

}  // namespace wexa::lf_test
