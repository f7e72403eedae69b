/*
 * Compares two types of the same kind field by field and writes each difference as caption, first
 * value and second value. A comparison runs on one TVergelijking, which empties the difference
 * text and hands the fields to helpers that add an entry only when the values differ. A difference
 * does not end the comparison, except in the current and voltage protections, so the text lists
 * the differences in the order of the calls. The result is true when no compared field differed.
 * Reals go through RealsNearlyEqual, so small rounding differences do not count.
 */
#include "core/typelib/typevergelijk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/engineering/trappenfasen.h"
#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

namespace typevergelijk_detail {

// The caption must be in its final form here; the callers do the translation. Values 4 and 6 under
// the caption Polen give "Polen:4->6; ". Each entry ends with its separator, so the next one can
// be appended without looking at what is already there.
void AppendEntry(std::string_view finalCaption, std::string_view first, std::string_view second,
                 std::string& difference) {
  difference.append(finalCaption).append(":").append(first).append("->").append(second).append("; ");
}

// Turns the lookup's output parameter into a return value, so that both texts of an entry can be
// built inside one argument list. The text stays empty if the lookup sets nothing.
std::string WindingText(TSchakeling connection) {
  std::string text;
  GetWindingConnectionText(connection, text);
  return text;
}

// The same wrapper for the kinds of special transformers.
std::string SpecialKindText(TSpecialTrafoSoort kind) {
  std::string text;
  GetSpecialTransformerKindText(kind, text);
  return text;
}

// Writes a real under a caption that is already final. Its callers test the values before they
// build or translate a caption; the test here applies the same tolerance, so the function also
// holds when called directly.
bool RealEntry(std::string_view finalCaption, double first, double second, std::string& difference) {
  if (RealsNearlyEqual(first, second)) return true;
  AppendEntry(finalCaption, FormatFloatAuto(first), FormatFloatAuto(second), difference);
  return false;
}

// Walks the fields of one comparison: empties the difference text, keeps comparing after
// a difference so that the text lists them all, and remembers whether all were equal.
class TVergelijking {
 public:
  // Emptying the text makes it describe this comparison alone. A second object on the same string
  // would wipe the entries of the first, so a helper that adds fields to a running comparison must
  // take the object and not the string. The string must outlive the object.
  explicit TVergelijking(std::string& difference) : d_(difference) { d_.clear(); }

  // The field methods return the object so that calls can be chained. A chain runs from left to
  // right, and the entries appear in that order.
  TVergelijking& Text(std::string_view caption, std::string_view a, std::string_view b) {
    return Note(AppendTextDifference(a, b, caption, d_));
  }
  TVergelijking& Real(std::string_view caption, double a, double b) {
    return Note(AppendRealDifference(caption, d_, a, b));
  }
  // A real whose caption is built only when the values differ (long series of numbered
  // values); translate says whether the built caption still passes the translation lookup.
  template <class Caption>
  TVergelijking& RealBuilt(Caption caption, bool translate, double a, double b) {
    // Equal values return before the caption is built and cost no string work, which counts for
    // patterns with thousands of values.
    if (RealsNearlyEqual(a, b)) return *this;
    const std::string c = caption();
    // Pass translate as false when the caption function has already translated its word; the
    // finished caption would otherwise go through the lookup again.
    return Note(RealEntry(translate ? Vertaal(c) : c, a, b, d_));
  }
  // Narrower integer fields widen to int64_t without loss, so this method serves tap positions,
  // clock numbers and pole counts alike.
  TVergelijking& Int(std::string_view caption, int64_t a, int64_t b) {
    return Note(AppendIntegerDifference(a, b, caption, d_));
  }
  TVergelijking& Bool(std::string_view caption, bool a, bool b) {
    return Note(AppendBooleanDifference(a, b, caption, d_));
  }
  TVergelijking& Winding(std::string_view caption, TSchakeling a, TSchakeling b) {
    return Note(AppendWindingConnectionDifference(a, b, caption, d_));
  }
  TVergelijking& Kind(std::string_view caption, TSpecialTrafoSoort a, TSpecialTrafoSoort b) {
    return Note(AppendSpecialTransformerKindDifference(a, b, caption, d_));
  }
  // The points of a 16-point curve, current before time: "I1", "t1", "I2", ...
  TVergelijking& Curve(const TCurvePunten& i1, const TCurvePunten& t1, const TCurvePunten& i2, const TCurvePunten& t2) {
    // Points count from 1 to 16; index 0 takes no part.
    for (int k = 1; k <= 16; ++k) {
      RealBuilt([k] { return "I" + std::to_string(k); }, true, i1[k], i2[k]);
      RealBuilt([k] { return "t" + std::to_string(k); }, true, t1[k], t2[k]);
    }
    return *this;
  }
  // May be read halfway as well: the protection comparisons use it to decide whether to go on.
  bool Equal() const { return equal_; }

 private:
  // The append call has run before its result arrives here, so a difference is still written when
  // equal_ is already false. Once false, the flag stays false.
  TVergelijking& Note(bool equal) {
    equal_ = equal_ && equal;
    return *this;
  }
  std::string& d_;
  bool equal_ = true;
};

}  // namespace typevergelijk_detail

using typevergelijk_detail::TVergelijking;

// The tolerance is relative: the gap must be less than 0.1 percent of the larger magnitude. 1000
// and 1000.9 are equal, since 0.9 / 1000.9 is about 0.0009; 1000 and 1002 differ, at about 0.002.
// Against zero the ratio is 1, so 0 and 0.0001 differ. Equality does not carry over: a may equal b
// and b equal c while a and c differ.
bool RealsNearlyEqual(double a, double b) {
  // A value that is not a number counts as equal to anything, so it gives no entry.
  if (std::isnan(a) || std::isnan(b)) return true;
  // Without this line two zeros would lead to 0 / 0, and the comparison with that result is false,
  // which would make them differ. It also settles two equal infinities.
  if (a == b) return true;  // both 0 included
  const double larger = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) / larger < 0.001;
}

// Compares exactly, so case and blanks count. Like the other Append functions it adds to the text
// without emptying it first.
bool AppendTextDifference(std::string_view first, std::string_view second, std::string_view caption,
                          std::string& difference) {
  if (first == second) return true;
  typevergelijk_detail::AppendEntry(Vertaal(caption), first, second, difference);
  return false;
}

bool AppendBooleanDifference(bool first, bool second, std::string_view caption, std::string& difference) {
  if (first == second) return true;
  // True is written as -1 and false as 0, so a flag that is set only in the second type reads
  // 0->-1.
  typevergelijk_detail::AppendEntry(Vertaal(caption), first ? "-1" : "0", second ? "-1" : "0", difference);
  return false;
}

bool AppendIntegerDifference(int64_t first, int64_t second, std::string_view caption, std::string& difference) {
  if (first == second) return true;
  typevergelijk_detail::AppendEntry(Vertaal(caption), std::to_string(first), std::to_string(second), difference);
  return false;
}

bool AppendRealDifference(std::string_view caption, std::string& difference, double first, double second) {
  // Testing here first spares the translation lookup for equal values.
  if (RealsNearlyEqual(first, second)) return true;
  return typevergelijk_detail::RealEntry(Vertaal(caption), first, second, difference);
}

bool AppendWindingConnectionDifference(TSchakeling first, TSchakeling second, std::string_view caption,
                                       std::string& difference) {
  // The enum values decide, not their texts; the texts are built only once an entry is needed.
  if (first == second) return true;
  typevergelijk_detail::AppendEntry(Vertaal(caption), typevergelijk_detail::WindingText(first),
                                    typevergelijk_detail::WindingText(second), difference);
  return false;
}

bool AppendSpecialTransformerKindDifference(TSpecialTrafoSoort first, TSpecialTrafoSoort second,
                                            std::string_view caption, std::string& difference) {
  // As with winding connections, the enum values decide and the texts serve only the entry.
  if (first == second) return true;
  typevergelijk_detail::AppendEntry(Vertaal(caption), typevergelijk_detail::SpecialKindText(first),
                                    typevergelijk_detail::SpecialKindText(second), difference);
  return false;
}

// ---- Branch types ----

bool CompareCableTypes(const TKabeltype& a, const TKabeltype& b, std::string& difference) {
  // TInom is not among the compared fields, so two cables that differ only in that value count as
  // equal.
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  v.Real("Unom", a.Unom, b.Unom).Real("Prijs", a.Prijs, b.Prijs).Real("R", a.R, b.R).Real("X", a.X, b.X);
  v.Real("C", a.C, b.C).Real("Tan delta", a.TanDelta, b.TanDelta).Real("R0", a.R0, b.R0).Real("X0", a.X0, b.X0);
  v.Real("C0", a.C0, b.C0).Real("Inom0", a.Inom0, b.Inom0).Real("G1", a.G1, b.G1).Real("Inom1", a.Inom1, b.Inom1);
  v.Real("G2", a.G2, b.G2).Real("Inom2", a.Inom2, b.Inom2).Real("G3", a.G3, b.G3).Real("Inom3", a.Inom3, b.Inom3);
  v.Real("Ik(1s)", a.Ik1s, b.Ik1s).Real("TR", a.TR, b.TR).Real("TIk(1s)", a.TIk1s, b.TIk1s);
  v.Real("Frequentie", a.Frequentie, b.Frequentie).Real("Loopsnelheid", a.Loopsnelheid, b.Loopsnelheid);
  v.Real("r_g", a.r_g, b.r_g).Real("x_g", a.x_g, b.x_g);
  v.Real("r_gg_n", a.r_gg_n, b.r_gg_n).Real("x_gg_n", a.x_gg_n, b.x_gg_n);
  v.Real("r_gg_t", a.r_gg_t, b.r_gg_t).Real("x_gg_t", a.x_gg_t, b.x_gg_t);
  v.Real("r_a", a.r_a, b.r_a).Real("x_a", a.x_a, b.x_a).Real("r_ga", a.r_ga, b.r_ga).Real("x_ga", a.x_ga, b.x_ga);
  v.Real("r_h", a.r_h, b.r_h).Real("x_h", a.x_h, b.x_h);
  v.Real("r_gh_n", a.r_gh_n, b.r_gh_n).Real("x_gh_n", a.x_gh_n, b.x_gh_n);
  v.Real("r_gh_t", a.r_gh_t, b.r_gh_t).Real("x_gh_t", a.x_gh_t, b.x_gh_t);
  v.Real("r_hh_n", a.r_hh_n, b.r_hh_n).Real("x_hh_n", a.x_hh_n, b.x_hh_n);
  v.Real("r_hh_t", a.r_hh_t, b.r_hh_t).Real("x_hh_t", a.x_hh_t, b.x_hh_t);
  v.Real("r_ha", a.r_ha, b.r_ha).Real("x_ha", a.x_ha, b.x_ha);
  v.Real("Inom_a", a.Inom_a, b.Inom_a).Real("Ik(1s)_a", a.Ik1s_a, b.Ik1s_a);
  v.Real("Inom_h", a.Inom_h, b.Inom_h).Real("Ik(1s)_h", a.Ik1s_h, b.Ik1s_h);
  // The field Nul appears in the text under the caption r_g/r_n.
  v.Real("r_g/r_n", a.Nul, b.Nul);
  return v.Equal();
}

bool CompareTransformerTypes(const TTrafotype& a, const TTrafotype& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  v.Real("Snom", a.Snom, b.Snom).Real("Unom1", a.Unom1, b.Unom1).Real("Unom2", a.Unom2, b.Unom2);
  v.Real("uk", a.Uk, b.Uk).Real("Pk", a.Pk, b.Pk).Real("Pnul", a.Pnul, b.Pnul).Real("Inul", a.Inul, b.Inul);
  v.Real("R0", a.R0, b.R0).Real("Z0", a.Z0, b.Z0).Real("Ik(2s)", a.Ik2s, b.Ik2s);
  // Connections and clock number are separate entries: two types that differ only in the clock
  // number give just one, for Klokgetal.
  v.Winding("Schak1", a.Schak1, b.Schak1).Winding("Schak2", a.Schak2, b.Schak2);
  v.Int("Klokgetal", a.Klok, b.Klok).Int("Trapzijde", a.Tapzijde, b.Tapzijde);
  v.Real("Trapgrootte", a.Tapgrootte, b.Tapgrootte);
  v.Int("Trapmin", a.Tapmin, b.Tapmin).Int("Trapnom", a.Tapnom, b.Tapnom).Int("Trapmax", a.Tapmax, b.Tapmax);
  v.Bool("Geïntegreerd regelbaar", a.Regelbaar, b.Regelbaar);
  return v.Equal();
}

bool CompareSpecialTransformerTypes(const TSpecialTrafotype& a, const TSpecialTrafotype& b, std::string& difference) {
  TVergelijking v(difference);
  // The kind is compared right after the name, but a difference in it does not end the comparison;
  // the values below are still listed.
  v.Text("Naam", a.Naam, b.Naam).Kind("Soort", a.Soort, b.Soort).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  v.Real("Snom", a.Snom, b.Snom).Real("Unom1", a.Unom1, b.Unom1).Real("Unom2", a.Unom2, b.Unom2);
  v.Real("ukmin", a.Ukmin, b.Ukmin).Real("uknom", a.Uknom, b.Uknom).Real("ukmax", a.Ukmax, b.Ukmax);
  v.Real("Pkmin", a.Pkmin, b.Pkmin).Real("Pknom", a.Pknom, b.Pknom).Real("Pkmax", a.Pkmax, b.Pkmax);
  v.Real("Pnul", a.Pnul, b.Pnul).Real("Inul", a.Inul, b.Inul).Real("R0", a.R0, b.R0).Real("Z0", a.Z0, b.Z0);
  // Eighteen values follow in three groups, URo, URk and RUk, each with R0 and Z0 for min, nom and
  // max. Each is a field of its own, so a value added to the type needs its own call here, or a
  // difference in it is not reported.
  v.Real("R0URomin", a.R0URomin, b.R0URomin).Real("R0URonom", a.R0URonom, b.R0URonom);
  v.Real("R0URomax", a.R0URomax, b.R0URomax).Real("Z0URomin", a.Z0URomin, b.Z0URomin);
  v.Real("Z0URonom", a.Z0URonom, b.Z0URonom).Real("Z0URomax", a.Z0URomax, b.Z0URomax);
  v.Real("R0URkmin", a.R0URkmin, b.R0URkmin).Real("R0URknom", a.R0URknom, b.R0URknom);
  v.Real("R0URkmax", a.R0URkmax, b.R0URkmax).Real("Z0URkmin", a.Z0URkmin, b.Z0URkmin);
  v.Real("Z0URknom", a.Z0URknom, b.Z0URknom).Real("Z0URkmax", a.Z0URkmax, b.Z0URkmax);
  v.Real("R0RUkmin", a.R0RUkmin, b.R0RUkmin).Real("R0RUknom", a.R0RUknom, b.R0RUknom);
  v.Real("R0RUkmax", a.R0RUkmax, b.R0RUkmax).Real("Z0RUkmin", a.Z0RUkmin, b.Z0RUkmin);
  v.Real("Z0RUknom", a.Z0RUknom, b.Z0RUknom).Real("Z0RUkmax", a.Z0RUkmax, b.Z0RUkmax);
  v.Real("Ik(2s)", a.Ik2s, b.Ik2s).Int("Trapzijde", a.Tapzijde, b.Tapzijde);
  v.Real("Trapgrootte", a.Tapgrootte, b.Tapgrootte);
  v.Int("Trapmin", a.Tapmin, b.Tapmin).Int("Trapnom", a.Tapnom, b.Tapnom).Int("Trapmax", a.Tapmax, b.Tapmax);
  return v.Equal();
}

bool CompareChokeCoilTypes(const TSmoorSpoelType& a, const TSmoorSpoelType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  v.Real("Unom", a.Unom, b.Unom).Real("R", a.R, b.R).Real("X", a.X, b.X).Real("R0", a.R0, b.R0);
  // A change of sign in a reactance shows up clearly: 0.5 against -0.5 gives a ratio of 1 / 0.5 =
  // 2, far above the tolerance.
  v.Real("X0", a.X0, b.X0).Real("R2", a.R2, b.R2).Real("X2", a.X2, b.X2).Real("Inom", a.Inom, b.Inom);
  v.Real("Ik(2s)", a.Ik2s, b.Ik2s);
  return v.Equal();
}

bool CompareThreeWindingTransformerTypes(const TDwTrafoType& a, const TDwTrafoType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam);
  v.Real("Snom1", a.Snom1, b.Snom1).Real("Snom2", a.Snom2, b.Snom2).Real("Snom3", a.Snom3, b.Snom3);
  v.Real("Unom1", a.Unom1, b.Unom1).Real("Unom2", a.Unom2, b.Unom2).Real("Unom3", a.Unom3, b.Unom3);
  v.Real("uk12", a.Uk12, b.Uk12).Real("uk13", a.Uk13, b.Uk13).Real("uk23", a.Uk23, b.Uk23);
  v.Real("Pk12", a.Pk12, b.Pk12).Real("Pk13", a.Pk13, b.Pk13).Real("Pk23", a.Pk23, b.Pk23);
  v.Real("Sbij12", a.Sbij12, b.Sbij12).Real("Sbij13", a.Sbij13, b.Sbij13).Real("Sbij23", a.Sbij23, b.Sbij23);
  v.Real("Pnul", a.Pnul, b.Pnul).Real("Inul", a.Inul, b.Inul);
  v.Real("R0_12", a.R012, b.R012).Real("Z0_12", a.Z012, b.Z012).Real("R0_13", a.R013, b.R013);
  v.Real("Z0_13", a.Z013, b.Z013).Real("R0_23", a.R023, b.R023).Real("Z0_23", a.Z023, b.Z023);
  v.Real("Ik(2s)1", a.Ik2s1, b.Ik2s1).Real("Ik(2s)2", a.Ik2s2, b.Ik2s2).Real("Ik(2s)3", a.Ik2s3, b.Ik2s3);
  v.Winding("Schak1", a.schak1, b.schak1).Winding("Schak2", a.schak2, b.schak2);
  v.Winding("Schak3", a.schak3, b.schak3);
  // Both clock numbers are compared as plain integers, so 0 and 12 would be listed as different.
  v.Int("Klokgetal12", a.Klok12, b.Klok12).Int("Klokgetal13", a.Klok13, b.Klok13);
  // The two tap sets are compared each with its own counterpart. A set that has moved from _u to
  // _i therefore appears as differences in both.
  v.Int("Trapzijde_u", a.tapzijde_u, b.tapzijde_u).Real("Trapgrootte_u", a.tapgrootte_u, b.tapgrootte_u);
  v.Int("Trapmin_u", a.tapmin_u, b.tapmin_u).Int("Trapnom_u", a.tapnom_u, b.tapnom_u);
  v.Int("Trapmax_u", a.tapmax_u, b.tapmax_u);
  v.Int("Trapzijde_i", a.tapzijde_i, b.tapzijde_i).Real("Trapgrootte_i", a.tapgrootte_i, b.tapgrootte_i);
  v.Int("Trapmin_i", a.tapmin_i, b.tapmin_i).Int("Trapnom_i", a.tapnom_i, b.tapnom_i);
  v.Int("Trapmax_i", a.tapmax_i, b.tapmax_i);
  return v.Equal();
}

// ---- Machine, element and spectrum types ----

bool CompareSynchronousGeneratorTypes(const TSyngenType& a, const TSyngenType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Real("Unom", a.Unom, b.Unom).Real("Snom", a.Snom, b.Snom);
  v.Real("Cosnom", a.Cosnom, b.Cosnom).Real("Qmin", a.Qmin, b.Qmin).Real("Qmax", a.Qmax, b.Qmax);
  v.Real("rg", a.Rg, b.Rg).Real("xd\"sat", a.Xd2sat, b.Xd2sat);
  return v.Equal();
}

bool CompareSynchronousMotorTypes(const TSynMotType& a, const TSynMotType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Real("Unom", a.Unom, b.Unom).Real("Snom", a.Snom, b.Snom);
  v.Real("Cosnom", a.Cosnom, b.Cosnom).Real("rg", a.Rg, b.Rg).Real("xd\"sat", a.Xd2sat, b.Xd2sat);
  v.Real("Ia/Inom", a.IaInom, b.IaInom).Real("R/Xa", a.R_Xa, b.R_Xa).Real("Xl", a.Xl, b.Xl);
  v.Real("Xd", a.Xd, b.Xd).Real("Xq", a.Xq, b.Xq).Real("X0", a.X0, b.X0).Real("Xd'", a.Xds, b.Xds);
  v.Real("Xq'", a.Xqs, b.Xqs).Real("Xq''", a.Xqss, b.Xqss);
  // The flag is listed ahead of the time constants and shows as -1 or 0. When the flags differ,
  // the time constants are still compared as entered, without conversion.
  v.Bool("Soort tijdconstanten", a.OpenCircTijdConst, b.OpenCircTijdConst);
  v.Real("Td'", a.Tds, b.Tds).Real("Tq'", a.Tqs, b.Tqs).Real("Td''", a.Tdss, b.Tdss).Real("Tq''", a.Tqss, b.Tqss);
  v.Real("H", a.H, b.H).Real("KD", a.KD, b.KD);
  return v.Equal();
}

bool CompareAsynchronousGeneratorTypes(const TASyngenType& a, const TASyngenType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Real("Unom", a.Unom, b.Unom).Real("Pnom", a.Pnom, b.Pnom);
  v.Real("Ia/Inom", a.IaInom, b.IaInom).Int("Polen", a.Polen, b.Polen).Real("Toerental", a.Toerental, b.Toerental);
  v.Real("Kippkoppel", a.KippKoppel, b.KippKoppel).Real("Cosnom", a.Cosnom, b.Cosnom).Real("R/X", a.R_X, b.R_X);
  // Part-load points are compared in full even where the power is 0, whereas PartLoadPoint skips
  // the rest of such a point. A cos2 left behind at p2 = 0 can therefore make two types differ.
  v.Real("p2", a.p2, b.p2).Real("cos2", a.cos2, b.cos2).Real("p3", a.p3, b.p3).Real("cos3", a.cos3, b.cos3);
  v.Real("p4", a.p4, b.p4).Real("cos4", a.cos4, b.cos4).Real("p5", a.p5, b.p5).Real("cos5", a.cos5, b.cos5);
  return v.Equal();
}

bool CompareAsynchronousMotorTypes(const TASynMotType& a, const TASynMotType& b, std::string& difference) {
  TVergelijking v(difference);
  // Pmnom is listed as Pnom here, whereas ValidateAsynchronousMotorType calls it Pas,nom in its
  // messages.
  v.Text("Naam", a.Naam, b.Naam).Real("Unom", a.Unom, b.Unom).Real("Pnom", a.Pmnom, b.Pmnom);
  v.Real("Ia/Inom", a.IaInom, b.IaInom).Int("Polen", a.Polen, b.Polen).Real("Toerental", a.Toerental, b.Toerental);
  v.Real("Kippkoppel", a.KippKoppel, b.KippKoppel).Bool("Eenfasig", a.Eenfasig, b.Eenfasig);
  v.Real("Cosnom", a.Cosnom, b.Cosnom).Real("Rendement", a.Rendement, b.Rendement).Real("R/X", a.R_X, b.R_X);
  v.Real("p2", a.p2, b.p2).Real("cos2", a.cos2, b.cos2).Real("n2", a.n2, b.n2);
  v.Real("p3", a.p3, b.p3).Real("cos3", a.cos3, b.cos3).Real("n3", a.n3, b.n3);
  v.Real("p4", a.p4, b.p4).Real("cos4", a.cos4, b.cos4).Real("n4", a.n4, b.n4);
  v.Real("p5", a.p5, b.p5).Real("cos5", a.cos5, b.cos5).Real("n5", a.n5, b.n5);
  return v.Equal();
}

bool CompareEarthingTransformerTypes(const TNulTrafoType& a, const TNulTrafoType& b, std::string& difference) {
  TVergelijking v(difference);
  // Only these three fields decide.
  v.Text("Naam", a.Naam, b.Naam).Real("R0", a.R0, b.R0).Real("X0", a.X0, b.X0);
  return v.Equal();
}

bool CompareWindTurbineTypes(const TWindturbineType& a, const TWindturbineType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Real("Snom", a.Snom, b.Snom).Real("Unom", a.Unom, b.Unom);
  // The wind speed captions are the same as in ValidateWindTurbineType, so a maintainer who
  // renames one must look at both places.
  v.Real("Cut-in windsnelheid", a.WindCutIn, b.WindCutIn).Real("Nominale windsnelheid", a.WindNom, b.WindNom);
  v.Real("Cutting-out windsnelheid", a.WindCuttingOut, b.WindCuttingOut);
  v.Real("Cutted-out windsnelheid", a.WindCuttedOut, b.WindCuttedOut);
  v.Real("Ik/Inom", a.IkInom, b.IkInom).Real("R/X", a.R_X, b.R_X);
  return v.Equal();
}

bool CompareLoadTypes(const TBelastingType& a, const TBelastingType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam);
  // The two sets are at index 1 and 2. The number is joined to the caption before the lookup,
  // which sees Cosinus(1) as a whole. These captions are built even for equal values, a small cost
  // for eight fields.
  for (int set = 1; set <= 2; ++set) {
    const std::string n = "(" + std::to_string(set) + ")";
    v.Real("Cosinus" + n, a.Cosinus[set], b.Cosinus[set]);
    v.Real("Jaarverbruik" + n, a.JaarVerbruik[set], b.JaarVerbruik[set]);
    v.Real("Alfa" + n, a.Alfa[set], b.Alfa[set]).Real("Beta" + n, a.Beta[set], b.Beta[set]);
  }
  return v.Equal();
}

bool ComparePublicLightingTypes(const TOVType& a, const TOVType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Real("Unom", a.Unom, b.Unom).Real("Inom", a.Inom, b.Inom);
  v.Real("Iontsteek", a.Iontsteek, b.Iontsteek).Real("Cosnom", a.Cosnom, b.Cosnom);
  return v.Equal();
}

bool CompareLineConductorTypes(const TLijnGeleiderType& a, const TLijnGeleiderType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Real("Unom", a.Unom, b.Unom).Real("Inom", a.Inom, b.Inom).Real("R", a.R, b.R);
  // The relative tolerance works the same at any scale: 0.0200 against 0.0201 is about 0.5 percent
  // apart and is listed, although the gap itself is tiny.
  v.Real("Lint", a.Lint, b.Lint).Real("d_ext", a.d_ext, b.d_ext).Real("d_int", a.d_int, b.d_int);
  return v.Equal();
}

bool CompareProfileTypes(const TPatroonType& a, const TPatroonType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Int("Soort", a.Soort, b.Soort);
  // The number of values to compare comes from the first type: a Soort of -96 gives f1 to f96, a
  // Soort of 0 none. The cap keeps the index within PatroonWaardenCount. When the kinds differ the
  // result is false in any case, but the list of f entries then depends on which type is passed
  // first.
  const int n = std::min(std::abs(static_cast<int>(a.Soort)), PatroonWaardenCount);
  for (int k = 1; k <= n; ++k) v.RealBuilt([k] { return "f" + std::to_string(k); }, true, a.f[k], b.f[k]);
  return v.Equal();
}

bool CompareHarmonicsTypes(const THarmonischenType& a, const THarmonischenType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam);
  // The orders run from 2 to 100, so index 1 is not compared. All percentages come before all
  // angles in the text.
  for (int h = 2; h <= 100; ++h)
    v.RealBuilt([h] { return "I" + std::to_string(h); }, true, a.Percentages[h], b.Percentages[h]);
  // Only the word hoek is translated, and the number is added afterwards; false keeps the finished
  // caption out of a second lookup.
  for (int h = 2; h <= 100; ++h)
    v.RealBuilt([h] { return Vertaal("hoek") + std::to_string(h); }, false, a.Hoeken[h], b.Hoeken[h]);
  return v.Equal();
}

bool CompareHarmonicsNormTypes(const THarmonischenNormType& a, const THarmonischenNormType& b,
                               std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam);
  // Index 1 is LS, 2 is MS and 3 is HS; Umax uses the same numbering below.
  v.Real("THDmax,LS", a.THDmax[1], b.THDmax[1]).Real("THDmax,MS", a.THDmax[2], b.THDmax[2]);
  v.Real("THDmax,HS", a.THDmax[3], b.THDmax[3]);
  static constexpr std::string_view levels[] = {"LS", "MS", "HS"};
  for (int level = 1; level <= 3; ++level) {
    // Levels count from 1 and the array from 0, hence the subtraction. The captured view refers to
    // a string literal, so it stays valid.
    const std::string_view level_word = levels[level - 1];
    // Three levels of 49 orders make 147 values. Captions such as Umax5,LS are built only for
    // those that differ.
    for (int h = 2; h <= 50; ++h)
      v.RealBuilt([h, level_word] { return "Umax" + std::to_string(h) + "," + Vertaal(level_word); }, false,
                  a.Umax[level][h], b.Umax[level][h]);
  }
  return v.Equal();
}

bool CompareEfficiencyTypes(const TRendementType& a, const TRendementType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam);
  // The two series are translated differently: Input and its number are looked up as one caption,
  // whereas output is translated first and then numbered.
  for (int k = 1; k <= 5; ++k) v.RealBuilt([k] { return "Input" + std::to_string(k); }, true, a.Input[k], b.Input[k]);
  for (int k = 1; k <= 5; ++k)
    v.RealBuilt([k] { return Vertaal("output") + std::to_string(k); }, false, a.Output[k], b.Output[k]);
  return v.Equal();
}

// ---- Switchgear and protections ----

bool CompareFuseTypes(const TSmeltveiligheidType& a, const TSmeltveiligheidType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  v.Real("Unom", a.Unom, b.Unom).Real("Inom", a.Inom, b.Inom).Bool("Driefasig", a.Driefasig, b.Driefasig);
  v.Curve(a.I, a.t, b.I, b.t);
  return v.Equal();
}

namespace typevergelijk_detail {

// The six entries that load switches and circuit breakers share.
template <class T>
bool CompareSwitchCommon(const T& a, const T& b, std::string& difference) {
  // This creates the comparison itself and so empties the text. A caller that wants to add fields
  // cannot put a second TVergelijking on the same string, since that would wipe these entries.
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  v.Real("Unom", a.Unom, b.Unom).Real("Inom", a.Inom, b.Inom);
  v.Real("Ik,thermisch", a.Ikthermisch, b.Ikthermisch).Real("t,thermisch", a.Tthermisch, b.Tthermisch);
  return v.Equal();
}

}  // namespace typevergelijk_detail

bool CompareLoadSwitchTypes(const TLastSchakelaarType& a, const TLastSchakelaarType& b, std::string& difference) {
  return typevergelijk_detail::CompareSwitchCommon(a, b, difference);
}

bool CompareCircuitBreakerTypes(const TVermogenSchakelaarType& a, const TVermogenSchakelaarType& b,
                                std::string& difference) {
  return typevergelijk_detail::CompareSwitchCommon(a, b, difference);
}

// Works in two steps: first the general data and the kind, then the settings that belong to that
// kind. A difference in the first step ends the comparison, so differences in settings are listed
// only for types that agree up to there.
bool CompareCurrentProtectionTypes(const TStroomType& a, const TStroomType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  v.Real("Inom", a.Inom, b.Inom).Real("t,output", a.Toutput, b.Toutput);
  // With kind -1 on either side the kind and the settings are left out, and the result rests on
  // the names, Inom and Toutput.
  if (a.InstellingSoort == -1 || b.InstellingSoort == -1) return v.Equal();
  v.Int("Soort", a.InstellingSoort, b.InstellingSoort);
  // Past this line both kinds are equal, so the kind of the first type can select the branch for
  // both.
  if (!v.Equal()) return false;
  // The current stages shared by kinds 11 to 15, 21 and 41. Tgroot is not among them; only kind 1
  // compares it. The capture by reference makes the entries land in the running comparison.
  const auto stages = [&] {
    v.Real("I>", a.Igroot, b.Igroot).Real("I>>", a.Igroter, b.Igroter).Real("t>>", a.Tgroter, b.Tgroter);
    v.Real("I>>>", a.Igrootst, b.Igrootst).Real("t>>>", a.Tgrootst, b.Tgrootst);
  };
  // A kind that no branch names compares no settings: two such types are equal once the first step
  // agrees. A new kind needs its own branch here, or differences in its settings are not reported.
  const int kind = a.InstellingSoort;
  if (kind == 0) {
    v.Curve(a.I, a.t, b.I, b.t);
  } else if (kind == 1) {
    v.Real("I>", a.Igroot, b.Igroot).Real("t>", a.Tgroot, b.Tgroot).Real("I>>", a.Igroter, b.Igroter);
    v.Real("t>>", a.Tgroter, b.Tgroter).Real("I>>>", a.Igrootst, b.Igrootst).Real("t>>>", a.Tgrootst, b.Tgrootst);
    v.Real("Afval-aanspreekverhouding", a.Afval, b.Afval).Real("t,reset", a.Treset, b.Treset);
  } else if (kind >= 11 && kind <= 15) {
    stages();
    v.Real("m", a.m, b.m).Real("Id", a.Id, b.Id).Bool("Spanningsproportioneel", a.Uproportioneel, b.Uproportioneel);
    v.Real("Afval-aanspreekverhouding", a.Afval, b.Afval).Int("Resetmethode", a.Resetmethode, b.Resetmethode);
    v.Real("t,reset", a.Treset, b.Treset);
  } else if (kind == 21) {
    stages();
    v.Real("m", a.m, b.m).Real("Alfa", a.Alfa, b.Alfa).Real("Beta", a.Beta, b.Beta).Real("c", a.c, b.c);
    v.Real("d", a.d, b.d).Real("e", a.e, b.e).Real("Id", a.Id, b.Id);
    v.Real("Afval-aanspreekverhouding", a.Afval, b.Afval).Real("t,reset", a.Treset, b.Treset);
  } else if (kind == 31 || kind == 32) {
    // These two kinds compare only Igroot and m, without the higher stages.
    v.Real("I>", a.Igroot, b.Igroot).Real("m", a.m, b.m);
  } else if (kind == 41) {
    stages();
    v.Real("Ilt", a.Ilt, b.Ilt).Real("Ist", a.Ist, b.Ist).Real("Alfa", a.Alfa, b.Alfa);
    v.Real("Afval-aanspreekverhouding", a.Afval, b.Afval);
  }
  return v.Equal();
}

bool CompareVoltageProtectionTypes(const TSpanningType& a, const TSpanningType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  // The settings are compared only when both types have a nonzero Unom and their names agree. With
  // Unom 0 in one type and 100 in the other, equal names are enough for true, and the difference
  // in Unom itself is not listed.
  if (a.Unom == 0.0 || b.Unom == 0.0 || !v.Equal()) return v.Equal();
  v.Real("Unom", a.Unom, b.Unom).Real("U<", a.Uklein, b.Uklein).Real("t<", a.Tklein, b.Tklein);
  v.Real("U<<", a.Ukleiner, b.Ukleiner).Real("t<<", a.Tkleiner, b.Tkleiner).Real("U>", a.Ugroot, b.Ugroot);
  v.Real("t>", a.Tgroot, b.Tgroot).Real("U>>", a.Ugroter, b.Ugroter).Real("t>>", a.Tgroter, b.Tgroter);
  return v.Equal();
}

bool CompareDistanceProtectionTypes(const TDistantieType& a, const TDistantieType& b, std::string& difference) {
  TVergelijking v(difference);
  v.Text("Naam", a.Naam, b.Naam).Text("Korte naam", a.ShortNaam, b.ShortNaam);
  v.Real("Ie>", a.Iegroot, b.Iegroot).Real("I>", a.Igroot, b.Igroot).Real("U<", a.Uklein, b.Uklein);
  v.Real("Z<", a.Zklein, b.Zklein).Real("Kn", a.Kn, b.Kn).Real("hoek van Kn", a.Knhoek, b.Knhoek);
  // Zone number and index do not match: zones 1, 2 and 3 are at index 3, 4 and 5, and the backward
  // zone is at 1. Of a zone only the presence flag is compared, followed by the time at the same
  // index.
  v.Bool("Zone 1", a.Zone[3].Aanwezig, b.Zone[3].Aanwezig).Real("t1", a.t[3], b.t[3]);
  v.Bool("Zone 2", a.Zone[4].Aanwezig, b.Zone[4].Aanwezig).Real("t2", a.t[4], b.t[4]);
  v.Bool("Zone 3", a.Zone[5].Aanwezig, b.Zone[5].Aanwezig).Real("t3", a.t[5], b.t[5]);
  // The times at index 6 and, below, index 2 are compared without a zone flag beside them.
  v.Real("t,gericht", a.t[6], b.t[6]);
  v.Bool("Zone achterwaarts", a.Zone[1].Aanwezig, b.Zone[1].Aanwezig).Real("t,achterwaarts", a.t[1], b.t[1]);
  v.Real("t,ongericht", a.t[2], b.t[2]);
  return v.Equal();
}

namespace typevergelijk_detail {

// Takes the running comparison instead of the string, so callers can add their own fields without
// wiping these entries. It works for any type that has these four members.
template <class T>
void CompareMeasuringCommon(TVergelijking& v, const T& a, const T& b) {
  v.Text("Naam", a.Naam, b.Naam).Text("Klasse", a.Klasse, b.Klasse);
  v.Text("Overzetverhouding", a.Overzetverhouding, b.Overzetverhouding).Real("Vermogen", a.Vermogen, b.Vermogen);
}

}  // namespace typevergelijk_detail

bool CompareVoltageTransformerTypes(const TSpanningMeetTrafoType& a, const TSpanningMeetTrafoType& b,
                                    std::string& difference) {
  TVergelijking v(difference);
  typevergelijk_detail::CompareMeasuringCommon(v, a, b);
  return v.Equal();
}

bool CompareCurrentTransformerTypes(const TStroomMeetTrafoType& a, const TStroomMeetTrafoType& b,
                                    std::string& difference) {
  TVergelijking v(difference);
  typevergelijk_detail::CompareMeasuringCommon(v, a, b);
  // These fields go into the same object, so their entries follow the shared ones and count in the
  // same result.
  v.Real("Inom", a.Inom, b.Inom).Real("Ik,dynamisch", a.Ikdynamisch, b.Ikdynamisch);
  v.Real("Ik,thermisch", a.Ikthermisch, b.Ikthermisch).Real("t,thermisch", a.Tthermisch, b.Tthermisch);
  return v.Equal();
}

}  // namespace wexa
