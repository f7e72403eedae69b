#include "core/model/meldingvormen.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "core/model/omschrijving.h"
#include "platform/vertaal.h"

namespace wexa {

using TKind = TMessagePart::TKind;

std::string SayForm(TMessageForm form, std::initializer_list<std::string_view> told) {
  std::string line;
  auto next = told.begin();
  const auto take = [&]() -> std::string_view {
    if (next == told.end()) throw std::logic_error("a message form with a place left open");
    return *next++;
  };
  for (const TMessagePart& part : form) {
    switch (part.Kind) {
      case TKind::Words: line += Vertaal(part.Text); break;
      case TKind::Literal: line += part.Text; break;
      case TKind::AnyWords: {
        const std::string_view word = take();
        if (std::find(part.Choices.begin(), part.Choices.end(), word) == part.Choices.end())
          throw std::logic_error("a message form given a word it does not have");
        line += Vertaal(word);
        break;
      }
      default: line += take(); break;
    }
  }
  if (next != told.end()) throw std::logic_error("a message form given more than it has places for");
  return line;
}

struct TMessageForms::TCompiled {
  struct TPart {
    TKind Kind;
    std::vector<std::string> Alternatives;  // what a word or literal part may read
  };
  std::vector<TPart> Parts;
};

namespace meldingvormen_detail {

using TCompiled = TMessageForms::TCompiled;

// Dutch, and the translation in force where it differs.
void AddBothForms(std::vector<std::string>& to, std::string_view dutch) {
  const std::string own = Vertaal(dutch);
  to.emplace_back(dutch);
  if (own != dutch) to.push_back(own);
}

TCompiled Compile(TMessageForm form) {
  TCompiled c;
  for (const TMessagePart& part : form) {
    TCompiled::TPart p{part.Kind, {}};
    if (part.Kind == TKind::Words) AddBothForms(p.Alternatives, part.Text);
    if (part.Kind == TKind::AnyWords)
      for (std::string_view word : part.Choices) AddBothForms(p.Alternatives, word);
    if (part.Kind == TKind::Literal) p.Alternatives.emplace_back(part.Text);
    // A part of words is said as it stands in a line: matched as a literal.
    if (p.Kind == TKind::Words || p.Kind == TKind::AnyWords) p.Kind = TKind::Literal;
    c.Parts.push_back(std::move(p));
  }
  return c;
}

std::vector<TCompiled> CompileAll(const std::vector<TMessageForm>& forms) {
  std::vector<TCompiled> compiled;
  compiled.reserve(forms.size());
  for (TMessageForm f : forms) compiled.push_back(Compile(f));
  return compiled;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the digits from at, at itself when there are none.
std::size_t Digits(std::string_view s, std::size_t at) {
  while (at < s.size() && IsDigit(s[at])) ++at;
  return at;
}

// A whole number from at: its end, or npos.
std::size_t WholeAt(std::string_view s, std::size_t at) {
  const std::size_t from = at < s.size() && s[at] == '-' ? at + 1 : at;
  const std::size_t end = Digits(s, from);
  return end > from ? end : std::string_view::npos;
}

// A number as the program writes reals: fixed ("-12,50") or scientific ("1,5E-5") in either
// decimal separator, or the texts of what is no finite number.
std::size_t ValueAt(std::string_view s, std::size_t at) {
  for (std::string_view special : {"-INF", "INF", "NAN"})
    if (s.substr(at).starts_with(special)) return at + special.size();
  std::size_t end = WholeAt(s, at);
  if (end == std::string_view::npos) return end;
  if (end + 1 < s.size() && (s[end] == ',' || s[end] == '.') && IsDigit(s[end + 1])) end = Digits(s, end + 1);
  if (end + 2 < s.size() && s[end] == 'E' && (s[end + 1] == '+' || s[end + 1] == '-') && IsDigit(s[end + 2]))
    end = Digits(s, end + 2);
  return end;
}

// An object's number: a whole number, or an element's node number (or "?") and its own.
std::size_t ObjectNumberAt(std::string_view s, std::size_t at) {
  std::size_t end = at < s.size() && s[at] == '?' ? at + 1 : WholeAt(s, at);
  if (end == std::string_view::npos) return end;
  if (end < s.size() && s[end] == '.')
    if (const std::size_t own = WholeAt(s, end + 1); own != std::string_view::npos) end = own;
  return end;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool KindWordAt(std::string_view s, std::size_t at, std::string_view word) {
  if (word.empty() || s.size() - at < word.size()) return false;
  return LowerAscii(s[at]) == LowerAscii(word[0]) && s.substr(at + 1, word.size() - 1) == word.substr(1);
}

// What comes after a part that has matched up to a place: the rest of the form, and after it
// what the form it stands in has after it.
struct TNext {
  const void* Context;
  bool (*Call)(const void*, std::size_t);
  bool operator()(std::size_t at) const { return Call(Context, at); }
  template <class F>
  static TNext Of(const F& f) {
    return {&f, [](const void* c, std::size_t at) { return (*static_cast<const F*>(c))(at); }};
  }
};

// Past this many steps a line is given up on.
constexpr std::size_t StepBound = 200000;

}  // namespace meldingvormen_detail

struct TFormMatch {
  using TCompiled = TMessageForms::TCompiled;
  using TNext = meldingvormen_detail::TNext;

  const TMessageForms& Forms;
  std::string_view Line;
  std::size_t Steps = 0;

  bool AnyOf(const std::vector<TCompiled>& forms, std::size_t at, TNext next) {
    for (const TCompiled& f : forms)
      if (Form(f, 0, at, next)) return true;
    return false;
  }

  // One fault form or more, one after the other. The places where a run of faults can end are
  // followed from a list, each once, so that a line of many faults costs no depth of calls.
  bool FaultsFrom(std::size_t at, TNext next) {
    std::unordered_set<std::size_t> reached;
    std::vector<std::size_t> from{at};
    while (!from.empty()) {
      const std::size_t start = from.back();
      from.pop_back();
      const auto ends = [&](std::size_t end) {
        if (end <= start || !reached.insert(end).second) return false;
        if (next(end)) return true;
        from.push_back(end);
        return false;
      };
      if (AnyOf(Forms.faults_, start, TNext::Of(ends))) return true;
      if (Steps > meldingvormen_detail::StepBound) return false;
    }
    return false;
  }

  bool Form(const TCompiled& form, std::size_t part, std::size_t at, TNext next) {
    using namespace meldingvormen_detail;
    if (++Steps > StepBound) return false;
    if (part == form.Parts.size()) return next(at);
    const TCompiled::TPart& p = form.Parts[part];
    const std::string_view rest = Line.substr(at);
    const auto then = [&](std::size_t end) { return Form(form, part + 1, end, next); };
    switch (p.Kind) {
      case TKind::Literal:
        for (const std::string& a : p.Alternatives)
          if (rest.starts_with(a) && then(at + a.size())) return true;
        return false;
      case TKind::KindWord:
        for (const std::string& w : Forms.kindWords_)
          if (KindWordAt(Line, at, w) && then(at + w.size())) return true;
        return false;
      case TKind::Whole:
      case TKind::Value:
      case TKind::ObjectNumber: {
        const std::size_t end = p.Kind == TKind::Whole   ? WholeAt(Line, at)
                                : p.Kind == TKind::Value ? ValueAt(Line, at)
                                                         : ObjectNumberAt(Line, at);
        return end != std::string_view::npos && then(end);
      }
      case TKind::Object: return AnyOf(Forms.objects_, at, TNext::Of(then));
      case TKind::Faults: return FaultsFrom(at, TNext::Of(then));
      case TKind::Text:
      case TKind::TextOrNone: {
        const std::size_t least = at + (p.Kind == TKind::Text ? 1 : 0);
        if (least > Line.size()) return false;
        // The text ends where what follows it begins: at a literal's every place, else anywhere.
        if (part + 1 < form.Parts.size() && form.Parts[part + 1].Kind == TKind::Literal) {
          for (const std::string& a : form.Parts[part + 1].Alternatives)
            for (std::size_t end = Line.find(a, least); end != std::string_view::npos; end = Line.find(a, end + 1)) {
              if (then(end)) return true;
              if (Steps > StepBound) return false;
            }
          return false;
        }
        for (std::size_t end = Line.size() + 1; end-- > least;) {
          if (then(end)) return true;
          if (Steps > StepBound) return false;
        }
        return false;
      }
      default: return false;
    }
  }
};

TMessageForms::TMessageForms(std::vector<TMessageForm> lines, std::vector<TMessageForm> objects,
                             std::vector<TMessageForm> faults)
    : lines_(meldingvormen_detail::CompileAll(lines)),
      objects_(meldingvormen_detail::CompileAll(objects)),
      faults_(meldingvormen_detail::CompileAll(faults)),
      kindWords_(ObjectKindWords()) {}

TMessageForms::~TMessageForms() = default;

bool TMessageForms::IsLine(std::string_view line) const {
  TFormMatch match{*this, line};
  const auto whole = [&](std::size_t end) { return end == line.size(); };
  return match.AnyOf(lines_, 0, meldingvormen_detail::TNext::Of(whole));
}

}  // namespace wexa
