// A generated radial low-voltage area of a given number of nodes, as a distribution area of
// an engineer's batch run: one 630 kVA Dyn5 transformer per 1,000 nodes, ten of them to an
// 11 kV source, eight feeders from each (a named main line of 10 m sections with side branches
// of 8 m, about 830 m in all), and single-phase constant-power loads of 0.8 kW on 44 % of the
// nodes: sized so that the load flow converges in three passes with every node above 207 V.
#pragma once

#include <cstdint>
#include <string>

#include "lftestnet.h"

namespace wexa::bench {

struct TBatchNet {
  lf_test::TLFNet t;

  // An 11 kV substation with its source.
  TKnooppunt* Substation(const std::string& name) {
    TKnooppunt* mv = t.Node(11.0);
    mv->Naam = name;
    TNetvoeding* s = t.Source(mv, 11.0);
    s->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    return mv;
  }

  explicit TBatchNet(int32_t nodes) {
    TKnooppunt* mv = Substation("Onderstation");
    int32_t made = 1;
    for (int32_t station = 1; made < nodes; ++station) {
      // Ten stations to a substation, so that a larger area loads each source as a smaller one
      // does and its load flow settles in as many passes.
      if (station > 1 && station % 10 == 1) {
        mv = Substation("Onderstation " + std::to_string(station / 10 + 1));
        ++made;
      }
      TKnooppunt* bus = t.Node(0.4);
      bus->Naam = "Station " + std::to_string(station);
      ++made;
      TTrafo* tr = t.Transformer(mv, bus);
      tr->Naam = "T" + std::to_string(station);
      tr->TrafoType->Snom = 0.63;
      tr->TrafoType->Unom1 = 11.0;
      tr->TrafoType->Tapgrootte = 0.275;
      tr->s_N_PE = true;
      tr->s_PE_a = true;
      // About 999 nodes per station: 8 feeders of 124 nodes each behind the busbar.
      for (int32_t feeder = 1; feeder <= 8 && made < nodes; ++feeder) {
        const std::string name = "Streng " + std::to_string(station) + "." + std::to_string(feeder);
        TKnooppunt* main = bus;
        for (int32_t k = 0; k < 124 && made < nodes; ++k) {
          TKnooppunt* next = t.Node(0.4);
          next->Naam = "Kast " + std::to_string(made);
          const bool side = k % 3 == 2;
          TKabel* c = t.Cable(main, next, side ? 8 : 10);
          c->Naam = side ? "Aftak " + std::to_string(made) : name;
          if (!side) main = next;
          if ((made * 11) % 25 < 11) {
            const double p = 0.0008, q = 0.00025;  // MW and Mvar of one phase
            switch (made % 3) {
              case 0: t.Load(next, bgS, p, q, 0, 0, 0, 0); break;
              case 1: t.Load(next, bgS, 0, 0, p, q, 0, 0); break;
              default: t.Load(next, bgS, 0, 0, 0, 0, p, q); break;
            }
          }
          ++made;
        }
      }
    }
  }
};

}  // namespace wexa::bench
