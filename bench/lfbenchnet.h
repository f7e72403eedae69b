// The generated low-voltage networks of the benchmarks: substations on one medium-voltage
// busbar, each a Dyn5 transformer with radial feeders of cables and house connections.
#pragma once

#include <cstdint>

#include "../tests/core/calc/lftestnet.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/types.h"

namespace wexa::lf_bench {

using lf_test::TLFNet;

// Substations of 4 feeders of 31 cable sections each (nodes alternate between the main line
// and side branches of 30 m), a house connection at every low-voltage node.
struct TGeneratedNet {
  TLFNet t;
  int32_t lvNodes = 0;

  TGeneratedNet(int32_t substations, bool loadTypeHouses) {
    TKnooppunt* mv = t.Node(10.0);
    TNetvoeding* s = t.Source(mv, 10.5);
    s->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    for (int32_t i = 0; i < substations; ++i) {
      TKnooppunt* bus = t.Node(0.4);
      TTrafo* tr = t.Transformer(mv, bus);
      tr->TrafoType->Snom = 0.63;
      tr->s_N_PE = true;
      tr->s_PE_a = true;
      ++lvNodes;
      for (int f = 0; f < 4; ++f) {
        TKnooppunt* main = bus;
        for (int k = 0; k < 31; ++k) {
          TKnooppunt* next = t.Node(0.4);
          const bool side = k % 2 == 1;
          t.Cable(side ? main : main, next, side ? 30 : 45);
          if (!side) main = next;
          House(next, lvNodes++, loadTypeHouses);
        }
      }
    }
  }

  void House(TKnooppunt* node, int32_t n, bool loadType) {
    TAansluiting* a = t.Add(CreateHouseConnection(node), node);
    a->Lengte = 12;
    lf_test::SetLowVoltageCableType(*a->Kabeltype);
    a->Fasen = n % 7 == 0 ? 4 : 0;
    if (loadType) {
      a->SA.Aanwezig = true;
      a->SA.Aantal = 1;
      TBelastingType& y = *a->SA.Belastingtype;
      y.JaarVerbruik[1] = 3500;
      y.Alfa[1] = 0.2;
      y.Beta[1] = 0.03;
      y.Cosinus[1] = 0.97;
    } else {
      a->Belasting.Aanwezig = true;
      a->Belasting.GedragSoort = bgS;
      a->Belasting.P1 = 0.0025;
      a->Belasting.Q1 = 0.0005;
    }
  }
};

}  // namespace wexa::lf_bench
