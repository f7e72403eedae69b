// The forms of the program's message lines. A writer makes its line from a form, and whoever
// must tell the program's own lines from others (a batch run judging the result it would
// replace) reads the same forms: a line is one of the program's only where a form gives it as
// it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

// One part of a form.
struct TMessagePart {
  enum class TKind : uint8_t {
    Words,         // Dutch words, said through the translation lookup
    AnyWords,      // one of the Dutch words of Choices, said through the translation lookup
    Literal,       // characters as they stand
    Text,          // a text the line tells (a name, a file, a line of a file): one character or more
    TextOrNone,    // the same, or nothing
    Whole,         // a whole number: "12", "-3"
    Value,         // a number as the program writes it: "12", "-0,75", "1,5E-5", "NAN"
    ObjectNumber,  // the number of an object: "12", an element's "3.1" or "?.1"
    KindWord,      // the word of an object's kind ("knooppunt", "Aansluiting"), its first letter either case
    Object,        // an object as the program describes it (one of the object forms)
    Faults,        // what a data check found wrong with an object (one fault form or more)
  };
  TKind Kind;
  std::string_view Text;
  std::span<const std::string_view> Choices;

  constexpr TMessagePart(const char* literal) : Kind(TKind::Literal), Text(literal) {}
  constexpr TMessagePart(TKind kind, std::string_view text = {}, std::span<const std::string_view> choices = {})
      : Kind(kind), Text(text), Choices(choices) {}
};

using TMessageForm = std::span<const TMessagePart>;

namespace messageparts {
constexpr TMessagePart Words(std::string_view dutch) { return {TMessagePart::TKind::Words, dutch}; }
constexpr TMessagePart AnyWords(std::span<const std::string_view> dutch) {
  return {TMessagePart::TKind::AnyWords, {}, dutch};
}
constexpr TMessagePart Literal(std::string_view text) { return {TMessagePart::TKind::Literal, text}; }
inline constexpr TMessagePart Text{TMessagePart::TKind::Text};
inline constexpr TMessagePart TextOrNone{TMessagePart::TKind::TextOrNone};
inline constexpr TMessagePart Whole{TMessagePart::TKind::Whole};
inline constexpr TMessagePart Value{TMessagePart::TKind::Value};
inline constexpr TMessagePart ObjectNumber{TMessagePart::TKind::ObjectNumber};
inline constexpr TMessagePart KindWord{TMessagePart::TKind::KindWord};
inline constexpr TMessagePart Object{TMessagePart::TKind::Object};
inline constexpr TMessagePart Faults{TMessagePart::TKind::Faults};
}  // namespace messageparts

// The line of the form: its words translated, and what the line tells in the order of the
// form's places, one text for each part that is not Words or Literal (the Dutch word chosen
// for AnyWords, which is translated too). Throws when the texts do not fill the places.
std::string SayForm(TMessageForm form, std::initializer_list<std::string_view> told);

// The lines that forms give: a whole line by one of Lines, an Object part by one of Objects, a
// Faults part by one or more of Faults one after the other. Words match in Dutch and in the
// translation in force, so that a line written before the language was changed is still told.
// Matching a line gives up (the line is then not one of these) past a bound of steps, so that
// no line can hold a judgement up.
class TMessageForms {
 public:
  TMessageForms(std::vector<TMessageForm> lines, std::vector<TMessageForm> objects, std::vector<TMessageForm> faults);
  ~TMessageForms();
  TMessageForms(const TMessageForms&) = delete;
  TMessageForms& operator=(const TMessageForms&) = delete;

  // Whether a form of Lines gives the line as it stands.
  bool IsLine(std::string_view line) const;

  struct TCompiled;

 private:
  std::vector<TCompiled> lines_, objects_, faults_;
  std::vector<std::string> kindWords_;
  friend struct TFormMatch;
};

}  // namespace wexa
