/*
 * Builds four cable types and one breaker type from numbers held in the code and hands out const
 * references to them. MakeCable expands a short per-size record with the values that all sizes
 * share. The results sit in function-local statics, so each set is built at its first use and the
 * references stay valid until static destruction at program exit. The choice by cross-section goes
 * through the same accessors, so callers share one object per size.
 */
#include "core/calc/ingebouwdetypes.h"

#include "core/model/types.h"

namespace wexa {

namespace ingebouwdetypes {

// The fields that differ between the four installation cables, in the order of their sizes.
struct CableData {
  const char* Naam;
  const char* ShortNaam;
  // Cable fills these by position: moving or inserting a double shifts the later numbers into
  // other fields and still compiles.
  double Prijs, R, X, C, R0, X0, C0, Inom0, Inom1, Inom2, Inom3, Ik1s;
  double r_g, x_g, x_gg_n, r_gg_t, x_gg_t, r_a, x_a, x_ga, Inom_a, Ik1s_a;
};

TKabeltype MakeCable(const CableData& d) {
  TKabeltype t;
  t.Naam = d.Naam;
  t.ShortNaam = d.ShortNaam;
  t.Unom = 0.75;
  t.Prijs = d.Prijs;
  t.R = d.R;
  t.X = d.X;
  t.C = d.C;
  t.R0 = d.R0;
  t.X0 = d.X0;
  t.C0 = d.C0;
  t.Inom0 = d.Inom0;
  t.G1 = 0.5;
  t.Inom1 = d.Inom1;
  t.G2 = 0.75;
  t.Inom2 = d.Inom2;
  t.G3 = 1.0;
  t.Inom3 = d.Inom3;
  t.Ik1s = d.Ik1s;
  t.TR = 20.0;
  t.TInom = 90.0;
  t.TIk1s = 160.0;
  t.Frequentie = 50.0;
  t.r_g = d.r_g;
  t.x_g = d.x_g;
  t.r_gg_n = 0.0495;
  t.x_gg_n = d.x_gg_n;
  t.r_gg_t = d.r_gg_t;
  t.x_gg_t = d.x_gg_t;
  t.r_a = d.r_a;
  t.x_a = d.x_a;
  t.r_ga = 0.0495;
  t.x_ga = d.x_ga;
  t.Inom_a = d.Inom_a;
  t.Ik1s_a = d.Ik1s_a;
  t.Nul = 1.0;
  return t;
}

// The index is not checked: it must be 0..3, from the smallest size to the largest.
const TKabeltype& Cable(int i) {
  static const TKabeltype cables[4] = {
      MakeCable({"Vulto 4x1,5 Cu", "1,5 Cu", 4, 12, 0.12, 0.16, 28, 0.46, 0.1, 22, 40, 35, 30, 0.3, 12, 0.9622,
                 0.8679, 0.0494, 0.8458, 10, 0.8438, 0.8383, 6, 0.2}),
      MakeCable({"Vulto 4x2,5 Cu", "2,5 Cu", 5, 7.41, 0.119, 0.16, 16.46, 0.36, 0.1, 32, 55, 48, 44, 0.44, 7.4698,
                 0.9622, 0.8679, 0.0494, 0.8458, 6.781, 0.8438, 0.8383, 10, 0.35}),
      MakeCable({"Vulto 4x4 Cu", "4 Cu", 6, 4.61, 0.113, 0.17, 10.5, 0.26, 0.1, 42, 70, 61, 56, 0.7, 4.6899, 0.9425,
                 0.8435, 0.0494, 0.8318, 4.3151, 0.8265, 0.8279, 16, 0.6}),
      MakeCable({"Vulto 4x6 Cu", "6 Cu", 7, 3.08, 0.107, 0.186, 7.1, 0.22, 0.11, 54, 86, 76, 69, 1.05, 3.1313,
                 0.9282, 0.8435, 0.0493, 0.8218, 2.9093, 0.818, 0.8191, 24, 0.85}),
  };
  return cables[i];
}

TStroomType MakeC80() {
  TStroomType t;
  t.Naam = "C-80 aut IEC 947";
  t.ShortNaam = "Caut 80 A";
  t.Inom = 80.0;
  t.Afval = 1.0;
  // Read in pairs with s: 113 belongs to 1000, 40000 to 0.01. The six entries of 800, ten times
  // Inom, cover 5 down to 0.1.
  const double I[16] = {113, 121, 138, 162, 196, 307, 595, 800, 800, 800, 800, 800, 800, 847, 2030, 40000};
  const double s[16] = {1000, 500, 200, 100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01};
  for (int k = 0; k < 16; ++k) {
    // The type's arrays count from 1, the local ones from 0.
    t.I[k + 1] = I[k];
    t.t[k + 1] = s[k];
  }
  return t;
}

}  // namespace ingebouwdetypes

const TKabeltype& BuiltinCable1_5Cu() { return ingebouwdetypes::Cable(0); }
const TKabeltype& BuiltinCable2_5Cu() { return ingebouwdetypes::Cable(1); }
const TKabeltype& BuiltinCable4Cu() { return ingebouwdetypes::Cable(2); }
const TKabeltype& BuiltinCable6Cu() { return ingebouwdetypes::Cable(3); }

const TStroomType& BuiltinCurrentProtectionC80() {
  static const TStroomType c80 = ingebouwdetypes::MakeC80();
  return c80;
}

const TKabeltype& BuiltinInverterCableType(double Doorsnede) {
  // A limit belongs to the larger size: 2.0 gives 2,5 mm². NaN fails every comparison and gets 6
  // mm².
  if (Doorsnede < 2.0) return BuiltinCable1_5Cu();
  if (Doorsnede < 3.0) return BuiltinCable2_5Cu();
  if (Doorsnede < 5.0) return BuiltinCable4Cu();
  return BuiltinCable6Cu();
}

}  // namespace wexa
