/*
 * Builds the texts that show protection settings, each in a short, a one-line and a multi-line
 * form. The public functions for a secondary object pass it with a function number and a length to
 * SecondaryText, which sends a breaker to BreakerText and answers for the other kinds under
 * function 1 only. One-line texts are assembled from parts that each start with a two-character
 * separator, and the first separator is cut off at the end; multi-line texts are collected in a
 * TLineText. SecondaryDisplayLines sits on top: it walks through the function numbers, puts type
 * names before the settings and drops blank lines. An empty text means that there is nothing to
 * show, also for a missing type or a function that is switched off.
 */
#include "core/engineering/beveiligingtekst.h"

#include <array>

#include "core/model/numhelpers.h"
#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace beveiligingtekst_detail {

std::string Num(double v) { return FormatFloatAuto(v); }

// A stage counts when its value or its time is above 0; its time is shown only when it is
// above 0.001001 (shorter times stand for "instantaneous").
bool StagePresent(double value, double time) { return value > 0 || time > 0; }
bool ShowsTime(double time) { return time > 0.001001; }
// One blank goes before the time here and two in WideTail. Both are empty for a time such as
// 0.001, so that the current then stands alone.
std::string OneLineTail(double time) { return ShowsTime(time) ? " " + Num(time) + " s" : std::string(); }
std::string WideTail(double time) { return ShowsTime(time) ? "  " + Num(time) + " s" : std::string(); }

// Removes the separator in front of the first part. Parts therefore have to start with exactly two
// characters, or this cuts into the text itself.
std::string DropLeadingTwo(const std::string& s) { return DeleteFirstChars(s, 2); }

// The extremes of a 16-point curve; a value that stays 0 counts as absent.
struct TCurveExtremes {
  double Imin = 0, Imax = 0, tmin = 0, tmax = 0;
};
// Points are numbered from 1, and point 1 seeds all four values. The minima need
// GetSmallestPositive because a plain minimum would settle on points left at 0. Currents and times
// are searched apart, so Imin and tmax need not belong to the same point.
TCurveExtremes CurveExtremes(const TCurvePunten& I, const TCurvePunten& t) {
  TCurveExtremes e;
  e.Imin = I[1];
  e.Imax = I[1];
  e.tmin = t[1];
  e.tmax = t[1];
  for (int k = 2; k <= 16; ++k) {
    e.Imin = GetSmallestPositive(e.Imin, I[k]);
    e.tmin = GetSmallestPositive(e.tmin, t[k]);
    if (I[k] > e.Imax) e.Imax = I[k];
    if (t[k] > e.tmax) e.tmax = t[k];
  }
  return e;
}

// Lines of a multi-line text: a line feed goes before every line of a function but its first
// possible one, whether or not the lines before it were there.
struct TLineText {
  std::string Text;
  // Counts the lines offered, not the lines written. If the first is absent and the second
  // present, the text starts with a line feed; SecondaryDisplayLines later drops the blank piece
  // this leaves.
  int Slot = 0;
  void Add(bool present, const std::string& line) {
    if (present) {
      if (Slot > 0) Text += '\n';
      Text += line;
    }
    ++Slot;
  }
};

struct TStage {
  double I, t;
};
// The order matters: StagesOneLine starts at an index into this array, and
// CurrentProtectionLinesText pairs the same index with its labels I>, I>> and I>>>.
std::array<TStage, 3> StagesOf(const TStroomType& type) {
  return {{{type.Igroot, type.Tgroot}, {type.Igroter, type.Tgroter}, {type.Igrootst, type.Tgrootst}}};
}

// For these kinds the time of the first stage follows from the curve, so the texts show Igroot
// without Tgroot; the later stages keep their own times.
bool IsInverseKind(int32_t kind) { return (kind >= 11 && kind <= 15) || kind == 21; }
// The short and one-line texts of these kinds show Igroot alone. Only kind 41 goes on to further
// stages in the multi-line text.
bool IsStartCurrentKind(int32_t kind) { return kind == 31 || kind == 32 || kind == 41; }

// One-line text of a 16-point curve, before the two leading blanks are dropped.
std::string CurveOneLine(const TCurvePunten& I, const TCurvePunten& t) {
  // Pairs the smallest current with the longest time and the largest current with the shortest, as
  // on a curve that falls with the current. Points from 100 A at 10 s to 1000 A at 0.1 s give "100
  // A 10 s  1000 A 0.1 s" once the leading blanks are gone.
  const TCurveExtremes e = CurveExtremes(I, t);
  std::string s;
  if (e.Imin > 0 || e.tmax > 0) s += "  " + Num(e.Imin) + " A " + Num(e.tmax) + " s";
  if (e.Imax > 0 || e.tmin > 0) s += "  " + Num(e.Imax) + " A " + Num(e.tmin) + " s";
  return s;
}

std::string CurveShort(const TCurvePunten& I, const TCurvePunten& t) {
  // Keeps only the low-current end of the curve, the first of the two pairs of CurveOneLine.
  const TCurveExtremes e = CurveExtremes(I, t);
  if (e.Imin > 0 || e.tmax > 0) return Num(e.Imin) + " A  " + Num(e.tmax) + " s";
  return {};
}

void CurveLines(TLineText& lines, const std::string& prefix, const TCurvePunten& I, const TCurvePunten& t) {
  const TCurveExtremes e = CurveExtremes(I, t);
  // The line is composed even when it is absent; the flag alone decides whether it is written.
  lines.Add(e.Imin > 0 || e.tmax > 0, prefix + Num(e.Imin) + " A  " + Num(e.tmax) + " s");
  lines.Add(e.Imax > 0 || e.tmin > 0, prefix + Num(e.Imax) + " A  " + Num(e.tmin) + " s");
}

// The definite-time stages "  I A t s" of the one-line text.
std::string StagesOneLine(const TStroomType& type, int first) {
  // The callers pass first = 0 for definite-time settings and 1 for inverse kinds, which write
  // their first stage themselves. Stages of 100 A at 1 s, none, and 800 A at 0 s give "  100 A 1 s
  // 800 A" from index 0.
  std::string s;
  const auto stages = StagesOf(type);
  for (int k = first; k < 3; ++k)
    if (StagePresent(stages[k].I, stages[k].t)) s += "  " + Num(stages[k].I) + " A" + OneLineTail(stages[k].t);
  return s;
}

std::string EarthStagesOneLine(const TStroomType* type) {
  // Only InstellingSoort 1, the fixed-time kind, gives an earth text. EarthShort and EarthLines
  // apply the same test, so the three lengths agree on when there is something to show.
  if (type == nullptr || type->InstellingSoort != 1) return {};
  return DropLeadingTwo(StagesOneLine(*type, 0));
}

std::string EarthShort(const TStroomType* type) {
  if (type == nullptr || type->InstellingSoort != 1 || !StagePresent(type->Igroot, type->Tgroot)) return {};
  return Num(type->Igroot) + " A" + WideTail(type->Tgroot);
}

std::string EarthLines(const TStroomType* type) {
  if (type == nullptr || type->InstellingSoort != 1) return {};
  TLineText lines;
  for (const TStage& s : StagesOf(*type))
    lines.Add(StagePresent(s.I, s.t), Vertaal("Ie: ") + Num(s.I) + " A" + WideTail(s.t));
  return lines.Text;
}

struct TVoltageStage {
  const char* Label;
  double U, t;
};
// Fixes the order of the stages for both the one-line and the multi-line text. The labels are used
// in the multi-line text only.
std::array<TVoltageStage, 4> VoltageStagesOf(const TSpanningType& type) {
  return {{{"U<<: ", type.Ukleiner, type.Tkleiner},
           {"U<: ", type.Uklein, type.Tklein},
           {"U>: ", type.Ugroot, type.Tgroot},
           {"U>>: ", type.Ugroter, type.Tgroter}}};
}

// Times of a distance protection: t[3..5] are the zone times t1..t3, t[6] the directional
// and t[2] the non-directional end time.
std::string DistanceOneLine(const TDistantieType& type) {
  std::string s;
  // Zone times come first, then the directional end time, then the non-directional one. The unit
  // is added once at the end: t[3] = 0.1, t[4] = 0.4 and t[2] = 2 give "0.1  0.4  2 s". A time of
  // 0 leaves no gap.
  for (int k : {3, 4, 5, 6, 2})
    if (type.t[k] > 0) s += "  " + Num(type.t[k]);
  s = DropLeadingTwo(s);
  if (!s.empty()) s += " s";
  return s;
}

std::string DistanceShort(const TDistantieType& type) {
  // Shows the fastest time that is set, whichever zone or end time it belongs to.
  double t = type.t[3];
  for (int k : {4, 5, 2, 6}) t = GetSmallestPositive(t, type.t[k]);
  return t > 0 ? Num(t) + " s" : std::string();
}

std::string DistanceLines(const TDistantieType& type) {
  TLineText lines;
  lines.Add(type.Igroot > 0, "I>: " + Num(type.Igroot) + " A");
  // This line is unconditional, so the multi-line text of a distance protection is never empty.
  lines.Add(true, "Kn: " + Num(type.Kn) + "  " + Num(type.Knhoek) + " \u00B0");
  for (int zone = 1; zone <= 3; ++zone) {
    // Zones 1 to 3 are stored at indices 3 to 5, in Zone as well as in t.
    const TDistantieZone& z = type.Zone[zone + 2];
    std::string line;
    if (z.Karakteristiek == 'C' || z.Karakteristiek == 'M') {
      // Calling front() on an empty vector is undefined, so a zone without settings shows an
      // impedance of 0.
      const double Z = z.Instelling.empty() ? 0.0 : z.Instelling.front().Z;
      line = "Z" + std::to_string(zone) + ": " + Num(Z) + " Ohm  ";
    }
    lines.Add(z.Aanwezig, line + Num(type.t[zone + 2]) + " s");
  }
  // Both end times share one line and therefore one slot, so either of them alone is enough to
  // make it present.
  std::string ends;
  if (type.t[6] > 0) ends += "t4: " + Num(type.t[6]) + " s  ";
  if (type.t[2] > 0) ends += "t5: " + Num(type.t[2]) + " s";
  lines.Add(!ends.empty(), ends);
  return lines.Text;
}

// Doubles as the test for a breaker: the cast is made only after the kind code matches, and
// callers branch on the null result.
const TVermogenSchakelaar* AsBreaker(const TSecundair* s) {
  return GetSecondaryKindCode(s) == skVermogenSchakelaar ? static_cast<const TVermogenSchakelaar*>(s) : nullptr;
}

// The current type of breaker function 1, 2 or 7 when that function is on; its direction.
const TStroomType* CurrentTypeOfFunction(const TVermogenSchakelaar& b, int32_t function, int32_t& direction) {
  // Set before the switch, so that function 7 and numbers without a current type report no
  // direction.
  direction = 0;
  switch (function) {
    case 1:
      direction = b.StroomRichting1;
      return b.Stroom1 ? b.StroomType1 : nullptr;
    case 2:
      direction = b.StroomRichting2;
      return b.Stroom2 ? b.StroomType2 : nullptr;
    case 7:
      return b.Onbalans ? b.OnbalansType : nullptr;
    default:
      return nullptr;
  }
}

const TStroomType* EarthTypeOfFunction(const TVermogenSchakelaar& b, int32_t function) {
  if (function == 3) return b.Aard1 ? b.Aardtype1 : nullptr;
  if (function == 4) return b.Aard2 ? b.Aardtype2 : nullptr;
  return nullptr;
}

// Shows the numbering used throughout: 1 and 2 current, 3 and 4 earth, 5 voltage, 6 distance, 7
// unbalance, 8 thermal, 9 differential. Only the switch is tested, so a function can be on and
// still have no type.
bool IsFunctionOn(const TVermogenSchakelaar& b, int32_t function) {
  switch (function) {
    case 1:
      return b.Stroom1;
    case 2:
      return b.Stroom2;
    case 3:
      return b.Aard1;
    case 4:
      return b.Aard2;
    case 5:
      return b.Spanning;
    case 6:
      return b.Distantie;
    case 7:
      return b.Onbalans;
    case 8:
      return b.Thermisch.Aanwezig;
    case 9:
      return b.Differentiaal.Aanwezig;
    default:
      return false;
  }
}

std::string FaultIndicatorText(const TVerklikker& v) {
  std::string s = Num(v.FaseStroom) + " A";
  if (v.AardStroom > 0) s += " / " + Num(v.AardStroom) + " A";
  return s;
}

// The transformer ratios of a measuring field that are present: voltage, current 1, current 2.
template <class Fn>
void ForEachRatio(const TMeetveld& m, Fn&& fn) {
  // Calls fn exactly three times, also for absent transformers, which keeps the line slots fixed.
  // When the flag is false the type pointer may be null, so fn must test the flag first. fn has to
  // be generic, because voltage and current transformers pass different pointer types.
  const TSpanningMeetTrafo& vt = m.SpanningMeetTrafo;
  fn(vt.Aanwezig && vt.SpanningMeetTrafoType != nullptr, vt.SpanningMeetTrafoType);
  for (int k = 1; k <= 2; ++k) {
    const TStroomMeetTrafo& ct = m.StroomMeetTrafo[k];
    fn(ct.Aanwezig && ct.StroomMeetTrafoType != nullptr, ct.StroomMeetTrafoType);
  }
}

enum class TTextLength { Short, OneLine, Lines };

std::string BreakerText(const TVermogenSchakelaar& b, int32_t function, TTextLength length) {
  int32_t direction = 0;
  // A null result covers a function that is off, one without a type, and one that is no current
  // function. Functions 1, 2 and 7 match no later branch and so end at the empty return.
  if (const TStroomType* ct = CurrentTypeOfFunction(b, function, direction)) {
    switch (length) {
      case TTextLength::Short:
        return CurrentProtectionShortText(ct);
      case TTextLength::OneLine:
        return CurrentProtectionSettingText(ct);
      case TTextLength::Lines:
        return CurrentProtectionLinesText(ct, function == 7 ? 0 : direction);
    }
  }
  if (function == 3 || function == 4) {
    // May be null when the function is off or has no type; the three earth functions turn that
    // into an empty text.
    const TStroomType* et = EarthTypeOfFunction(b, function);
    switch (length) {
      case TTextLength::Short:
        return EarthShort(et);
      case TTextLength::OneLine:
        return EarthStagesOneLine(et);
      case TTextLength::Lines:
        return EarthLines(et);
    }
  }
  if (function == 5 && b.Spanning && b.SpanningType != nullptr) {
    const TSpanningType& u = *b.SpanningType;
    std::string s;
    switch (length) {
      // The short form is limited to the stages Uklein and Ugroot; Ukleiner and Ugroter appear
      // only in the longer forms.
      case TTextLength::Short:
        if (StagePresent(u.Uklein, u.Tklein))
          s += "  " + Num(u.Uklein) + " kV" + (ShowsTime(u.Tklein) ? "  " + Num(u.Tklein) + " s " : std::string());
        if (StagePresent(u.Ugroot, u.Tgroot)) s += "  " + Num(u.Ugroot) + " kV" + WideTail(u.Tgroot);
        return DropLeadingTwo(s);
      case TTextLength::OneLine:
        for (const TVoltageStage& st : VoltageStagesOf(u))
          if (StagePresent(st.U, st.t)) s += "  " + Num(st.U) + " kV" + OneLineTail(st.t);
        return DropLeadingTwo(s);
      case TTextLength::Lines: {
        TLineText lines;
        for (const TVoltageStage& st : VoltageStagesOf(u))
          lines.Add(StagePresent(st.U, st.t), st.Label + Num(st.U) + " kV" + WideTail(st.t));
        return lines.Text;
      }
    }
  }
  if (function == 6 && b.Distantie && b.DistantieType != nullptr) {
    switch (length) {
      case TTextLength::Short:
        return DistanceShort(*b.DistantieType);
      case TTextLength::OneLine:
        return DistanceOneLine(*b.DistantieType);
      case TTextLength::Lines:
        return DistanceLines(*b.DistantieType);
    }
  }
  if (function == 8 && b.Thermisch.Aanwezig) {
    const TThermischeBeveiliging& th = b.Thermisch;
    std::string s;
    switch (length) {
      case TTextLength::Short:
        return th.Igroot > 0 ? Num(th.Igroot) + " A" : std::string();
      case TTextLength::OneLine:
        // Values appear without labels or times here; only the multi-line form names them and adds
        // Tgroter.
        for (double v : {th.Igroot, th.Istart, th.Igroter})
          if (v > 0) s += "  " + Num(v) + " A";
        return DropLeadingTwo(s);
      case TTextLength::Lines: {
        TLineText lines;
        lines.Add(th.Igroot > 0, "I>: " + Num(th.Igroot) + " A");
        lines.Add(th.Istart > 0, "Istart: " + Num(th.Istart) + " A");
        lines.Add(th.Igroter > 0, "I>>: " + Num(th.Igroter) + " A" + WideTail(th.Tgroter));
        return lines.Text;
      }
    }
  }
  if (function == 9 && b.Differentiaal.Aanwezig) {
    // The differential type is held inside the breaker, not through a pointer, so the switch alone
    // decides whether there is a text.
    const RDifferentiaalType& d = b.Differentiaal.Type_;
    std::string s;
    switch (length) {
      case TTextLength::Short:
        return d.dIgroot > 0 ? Num(d.dIgroot) + " A" : std::string();
      case TTextLength::OneLine:
        for (double v : {d.dIgroot, d.dIgroter})
          if (v > 0) s += "  " + Num(v) + " A";
        return DropLeadingTwo(s);
      case TTextLength::Lines: {
        TLineText lines;
        lines.Add(d.dIgroot > 0, "dI>: " + Num(d.dIgroot) + " A");
        lines.Add(d.dIgroter > 0, "dI>>: " + Num(d.dIgroter) + " A");
        return lines.Text;
      }
    }
  }
  return {};
}

std::string SecondaryText(const TSecundair* secondary, int32_t function, TTextLength length) {
  if (const TVermogenSchakelaar* b = AsBreaker(secondary)) return BreakerText(*b, function, length);
  // Other kinds have a single text, tied to function 1. Without this test SecondaryDisplayLines,
  // which asks for nine functions, would list the same text nine times.
  if (function != 1) return {};
  switch (GetSecondaryKindCode(secondary)) {
    case skSmeltVeiligheid: {
      const TSmeltveiligheidType* f = static_cast<const TSmeltVeiligheid*>(secondary)->SmeltveiligheidType;
      if (f == nullptr) return {};
      if (length == TTextLength::Short) return CurveShort(f->I, f->t);
      if (length == TTextLength::OneLine) return DropLeadingTwo(CurveOneLine(f->I, f->t));
      TLineText lines;
      CurveLines(lines, "", f->I, f->t);
      return lines.Text;
    }
    case skVerklikker:
      return FaultIndicatorText(*static_cast<const TVerklikker*>(secondary));
    case skMeetveld: {
      if (length == TTextLength::Short) return {};
      const auto& m = *static_cast<const TMeetveld*>(secondary);
      std::string s;
      TLineText lines;
      ForEachRatio(m, [&](bool present, const auto* type) {
        if (length == TTextLength::OneLine) {
          // This separator is not blank but also has two characters, so DropLeadingTwo removes it
          // from the first ratio in the same way.
          if (present) s += "; " + type->Overzetverhouding;
        } else {
          // Arguments are evaluated even for an absent line, so the type may be read only when
          // present is true.
          lines.Add(present, present ? type->Overzetverhouding : std::string());
        }
      });
      return length == TTextLength::OneLine ? DropLeadingTwo(s) : lines.Text;
    }
    default:
      return {};
  }
}

}  // namespace beveiligingtekst_detail

int32_t CountProtectionFunctions(const TVermogenSchakelaar& b) {
  // Counts switches, whether or not a type is set. AardDifferentiaal is included, although it has
  // no function number, so the count can reach 10.
  int32_t n = 0;
  for (bool on : {b.Stroom1, b.Stroom2, b.Aard1, b.Aard2, b.Onbalans, b.Spanning, b.Distantie, b.Thermisch.Aanwezig,
                  b.Differentiaal.Aanwezig, b.AardDifferentiaal.Aanwezig})
    if (on) ++n;
  return n;
}

namespace beveiligingtekst_detail {
// A field of the type of breaker functions 1..7; empty for other functions and missing types.
template <class Fn>
std::string FunctionTypeField(const TVermogenSchakelaar& b, int32_t function, Fn&& field) {
  // Generic because the types are of different classes; a missing type becomes an empty string.
  // The switches are not consulted, so a caller that wants active functions only has to ask
  // IsFunctionOn first, as SecondaryDisplayLines does.
  const auto of = [&field](const auto* type) { return type == nullptr ? std::string() : field(*type); };
  switch (function) {
    case 1:
      return of(b.StroomType1);
    case 2:
      return of(b.StroomType2);
    case 3:
      return of(b.Aardtype1);
    case 4:
      return of(b.Aardtype2);
    case 5:
      return of(b.SpanningType);
    case 6:
      return of(b.DistantieType);
    case 7:
      return of(b.OnbalansType);
    default:
      return {};
  }
}
}  // namespace beveiligingtekst_detail

std::string GetProtectionFunctionTypeName(const TVermogenSchakelaar& b, int32_t function) {
  // Function 9 is handled apart because its type is a member and not a pointer that
  // FunctionTypeField could test.
  if (function == 9) return b.Differentiaal.Type_.Naam;
  return beveiligingtekst_detail::FunctionTypeField(b, function, [](const auto& type) { return type.Naam; });
}

std::string GetProtectionFunctionShortTypeName(const TVermogenSchakelaar& b, int32_t function) {
  return beveiligingtekst_detail::FunctionTypeField(b, function, [](const auto& type) { return type.ShortNaam; });
}

std::string CurrentProtectionSettingText(const TStroomType* type) {
  using namespace beveiligingtekst_detail;
  if (type == nullptr) return {};
  const int32_t kind = type->InstellingSoort;
  if (kind == 0) return DropLeadingTwo(CurveOneLine(type->I, type->t));
  if (kind == 1) return DropLeadingTwo(StagesOneLine(*type, 0));
  if (IsInverseKind(kind)) {
    std::string s = type->Igroot > 0 ? "  " + Num(type->Igroot) + " A" : std::string();
    // Starting at stage 1 keeps the first stage from appearing twice. Igroot = 100 with Igroter =
    // 800 at 0.1 s gives "100 A  800 A 0.1 s".
    return DropLeadingTwo(s + StagesOneLine(*type, 1));
  }
  if (IsStartCurrentKind(kind)) return type->Igroot > 0 ? Num(type->Igroot) + " A" : std::string();
  return {};
}

std::string CurrentProtectionShortText(const TStroomType* type) {
  using namespace beveiligingtekst_detail;
  if (type == nullptr) return {};
  const int32_t kind = type->InstellingSoort;
  if (kind == 0) return CurveShort(type->I, type->t);
  if (kind == 1)
    return StagePresent(type->Igroot, type->Tgroot) ? Num(type->Igroot) + " A" + WideTail(type->Tgroot)
                                                    : std::string();
  if (IsInverseKind(kind) || IsStartCurrentKind(kind))
    return type->Igroot > 0 ? Num(type->Igroot) + " A" : std::string();
  return {};
}

std::string CurrentProtectionLinesText(const TStroomType* type, int32_t direction) {
  using namespace beveiligingtekst_detail;
  if (type == nullptr) return {};
  // Uses the same direction codes as GetDirectionText: 1 and -1 each have a prefix, any other
  // value has none. The prefix is repeated on every line.
  const std::string prefix = direction == 1 ? Vertaal("v: ") : direction == -1 ? Vertaal("a: ") : std::string();
  const int32_t kind = type->InstellingSoort;
  TLineText lines;
  const auto stages = StagesOf(*type);
  static constexpr std::array<const char*, 3> labels{"I>: ", "I>>: ", "I>>>: "};
  const auto stageLine = [&](int k) {
    lines.Add(StagePresent(stages[k].I, stages[k].t), prefix + labels[k] + Num(stages[k].I) + " A" + WideTail(stages[k].t));
  };
  // Tests the current only, where stageLine also accepts a stage with just a time, because no time
  // would be shown here.
  const auto firstWithoutTail = [&] { lines.Add(type->Igroot > 0, prefix + labels[0] + Num(type->Igroot) + " A"); };
  if (kind == 0) {
    CurveLines(lines, prefix, type->I, type->t);
  } else if (kind == 1) {
    for (int k = 0; k < 3; ++k) stageLine(k);
  } else if (IsInverseKind(kind)) {
    firstWithoutTail();
    stageLine(1);
    stageLine(2);
  } else if (kind == 31 || kind == 32) {
    firstWithoutTail();
  } else if (kind == 41) {
    firstWithoutTail();
    // For kind 41 the second stage is shown without a time and needs a current above 0, while the
    // third is an ordinary stage with its time.
    lines.Add(type->Igroter > 0, prefix + labels[1] + Num(type->Igroter) + " A");
    stageLine(2);
  }
  return lines.Text;
}

std::string GetSecondaryProtectionSettingText(const TSecundair* secondary, int32_t function) {
  using namespace beveiligingtekst_detail;
  return SecondaryText(secondary, function, TTextLength::OneLine);
}

std::string GetSecondaryProtectionShortText(const TSecundair* secondary, int32_t function) {
  using namespace beveiligingtekst_detail;
  return SecondaryText(secondary, function, TTextLength::Short);
}

std::string GetSecondaryProtectionLinesText(const TSecundair* secondary, int32_t function) {
  using namespace beveiligingtekst_detail;
  return SecondaryText(secondary, function, TTextLength::Lines);
}

void AppendTextPart(std::string& text, std::string_view separator, std::string_view part) {
  // A blank part adds no separator either. "A" and "B" with ": " give "A: B", but an empty text
  // gives just "B", so callers need not know what was appended before.
  if (IsBlankText(part)) return;
  if (!text.empty()) text += separator;
  text += part;
}

void SecondaryDisplayLines(const TSecundair* secondary, bool showTypeName, bool showShortTypeName, int32_t mode,
                           TStringList& lines) {
  using namespace beveiligingtekst_detail;
  const TVermogenSchakelaar* breaker = AsBreaker(secondary);
  // Since blank lines are dropped here, the loop can ask for all functions without checking first
  // which of them yield a text.
  const auto add = [&lines](const std::string& line) {
    if (!IsBlankText(line)) lines.Add(line);
  };
  // This is the order of display, with differential placed after voltage. An object that is no
  // breaker contributes its text at function 1 only.
  for (int32_t function : {1, 2, 3, 4, 5, 9, 6, 7, 8}) {
    std::string line;
    // The type names of a function that is switched off would name a protection that does
    // not act: they are left out.
    if (breaker != nullptr && function != 3 && function != 4 && IsFunctionOn(*breaker, function)) {
      if (showTypeName) AppendTextPart(line, "", GetProtectionFunctionTypeName(*breaker, function));
      if (showShortTypeName) AppendTextPart(line, ", ", GetProtectionFunctionShortTypeName(*breaker, function));
    }
    switch (mode) {
      case 1:
        AppendTextPart(line, ": ", GetSecondaryProtectionShortText(secondary, function));
        add(line);
        break;
      case 2:
        AppendTextPart(line, ": ", GetSecondaryProtectionSettingText(secondary, function));
        add(line);
        break;
      case 3: {
        // The type names get a line of their own in this mode, and the setting lines follow as
        // separate entries.
        add(line);
        // The longest multi-line text built here, that of a distance protection, has six lines:
        // current, Kn, three zones and the end times. The array has to stay at least that large;
        // unused parts are blank and are dropped.
        std::array<std::string, 9> parts;
        SplitQuotedFields(GetSecondaryProtectionLinesText(secondary, function), U'\n', 0, parts);
        for (const std::string& p : parts) add(p);
        break;
      }
      default:
        add(line);
        break;
    }
  }
}

std::string GetDirectionText(int32_t direction) {
  if (direction == 1) return Vertaal("voorwaarts");
  if (direction == -1) return Vertaal("achterwaarts");
  return {};
}

std::string BreakerCurveKindText(int32_t settingKind) {
  // The codes match those tested in the setting texts: 0 is a 16-point curve, 1 fixed times, 11 to
  // 15 and 21 the inverse group, 31 and 32 fuses. The Dutch words go through Vertaal, the English
  // curve names are given as they are.
  switch (settingKind) {
    case 0:
      return Vertaal("curve");
    case 1:
      return Vertaal("vaste tijd");
    case 11:
      return "normal inverse";
    case 12:
      return "very inverse";
    case 13:
      return "extremely inverse";
    case 14:
      return "long time inverse";
    case 15:
      return "RI inverse";
    case 21:
      return Vertaal("speciaal");
    case 31:
      return "HV-fuse";
    case 32:
      return "FR-fuse";
    default:
      return {};
  }
}

double GetArcResistanceOfIndex(int32_t index) {
  switch (index) {
    case 1:
      return 0.01;
    case 2:
      return 0.1;
    case 3:
      return 1;
    default:
      // An index outside 1 to 3 adds no arc resistance.
      return 0;
  }
}

}  // namespace wexa
