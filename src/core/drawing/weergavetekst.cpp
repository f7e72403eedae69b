/*
 * Turns view settings and model data into the pieces that labels are assembled from. The number
 * formatters first reduce the view's setting to a level of 0 to 3, then work out a count of
 * decimals and leave the writing to the model's text helpers. The line builders append to the
 * caller's list without clearing it, so the order of calls is the order of the lines.
 */
#include "core/drawing/weergavetekst.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/weergave.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// The reduction level of a view when it acts (1..3), else 0.
int32_t ReductionLevel(const TView& view) {
  const int32_t r = view.ResultDecimaalBeperking;
  return r >= 1 && r <= 3 ? r : 0;
}

// 5 - trunc(log10 |x|) - r, not below 0.
int32_t SignificantDecimals(double x, int32_t r) {
  // The argument must be finite and not zero, because the logarithm is otherwise infinite or not a
  // number and the cast below has no defined result. For 1234.5 at level 1 the logarithm truncates
  // to 3, which leaves 5 - 3 - 1 = 1 decimal.
  const double k = std::trunc(std::log10(std::fabs(x)));
  return std::max(0, 5 - static_cast<int32_t>(k) - r);
}

std::string TrimmedName(std::string_view name, size_t prefix) {
  std::string rest(name.substr(prefix));
  std::string n, v;
  SplitNameValue(rest, n, v);  // no "=" in rest: the value is the trimmed text
  return v;
}

}  // namespace

std::string FormatResultValue(int32_t decimals, const TView& view, double x) {
  const int32_t r = ReductionLevel(view);
  if (r != 0) {
    // Zero has no logarithm, so its decimals simply drop by the level: 3 requested at level 2
    // gives 1.
    if (x == 0) {
      decimals = std::max(0, decimals - r);
    } else if (std::isfinite(x)) {
      decimals = std::min(decimals, SignificantDecimals(x, r));
    }
  }
  return FormatFloatDecimals(decimals, false, x);
}

std::string FormatResultPower(const TView& view, double x) {
  const int32_t r = ReductionLevel(view);
  if (r == 0) return FormatPowerForDisplay(x);
  int32_t decimals = 0;
  // The negated comparison also catches a value that is not a number, since every comparison with
  // it is false; infinity needs the separate test.
  if (!(std::fabs(x) >= 0.0001) || !std::isfinite(x)) {
    decimals = std::max(0, 3 - r);
  } else {
    decimals = SignificantDecimals(x, r);
  }
  return FormatPowerForDisplayDecimals(decimals, x);
}

std::string ResultPowerUnit(std::string_view unit, const TView& view) {
  return view.ResultZonderVermogensEenheid ? std::string() : std::string(unit);
}

void AddParticularsLines(const TStringList& particulars, const TNetwerkEigenschappen& properties,
                         TStringList& target) {
  const auto hidden = [&properties](const std::string& name) {
    return properties.OnzichtbareKenmerken.IndexOfText(name) >= 0;
  };
  for (int i = 0; i < particulars.Count(); ++i) {
    std::string name, value, line;
    // Without a "=" the whole trimmed text arrives in value. The longer markers must be tested
    // before the shorter ones, or "!!" would be taken for "!" and "//" for "/".
    if (!SplitNameValue(particulars[i], name, value)) {
      line = value;
    } else if (HasTextPrefix(name, "!!")) {
      const std::string rest = TrimmedName(name, 2);
      line = IsBlankText(rest) ? value : rest + ": " + value;
    } else if (HasTextPrefix(name, "!")) {
      line = value;
    } else if (HasTextPrefix(name, "//")) {
      continue;
    } else if (HasTextPrefix(name, "/")) {
      if (hidden(TrimmedName(name, 1))) continue;
      line = value;
    } else {
      if (hidden(name)) continue;
      line = IsBlankText(name) ? value : name + ": " + value;
    }
    if (!IsBlankText(line)) target.Add(line);
  }
}

void AddSheetNameLines(const TKnooppunt& node, TStringList& target) {
  int visible = 0;
  for (const TKardonObjectPresentatie* p : node.Presentaties) visible += p != nullptr && p->Visible;
  if (visible <= 1) return;
  const std::string word = LowerCaseCapitalizeFirstLetter(GetSheetWord());
  for (const TKardonObjectPresentatie* p : node.Presentaties) {
    if (p == nullptr || !p->Visible) continue;
    target.Add(word + " " + (p->Sheet != nullptr ? p->Sheet->Naam : std::string()));
  }
}

TSheet* FirstVisibleSheet(const TKardonObject& object) {
  // The first visible presentation decides, even when its own sheet pointer is null; later ones
  // are not tried.
  for (const TKardonObjectPresentatie* p : object.Presentaties)
    if (p != nullptr && p->Visible) return p->Sheet;
  return nullptr;
}

bool SameTextLists(const TStringList& a, const TStringList& b, bool ignoreDashes) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i) {
    if (ignoreDashes) {
      // With dashes ignored, "a-b" equals "ab", but a line of dashes alone still counts as a line.
      if (DeleteCharacter(a[i], U'-') != DeleteCharacter(b[i], U'-')) return false;
    } else if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace wexa
