/*
 * Translates between an object, its numeric kind codes and its one-letter reference. Each letter
 * table is indexed by kind code, so one string serves both directions: the code picks the letter,
 * and the place where a letter is found is the code. An object's letter takes two steps, first the
 * object kind and then, for a branch, element or secondary object, the kind within that family.
 * Nil objects and unknown codes or letters end in 0 or a blank.
 */
#include "core/model/kardonobject.h"

#include "core/model/elementen.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// Letters by kind code; entry 0 is the blank of "no letter".
constexpr char16_t kardonBranchLetters[] = u" LKTSWI";
// The position is the kind code: V at 1 is ekNetvoeding and * at 15 is ekPV. A new kind needs its
// letter at the end and a higher count, since the bounds tests below use the count.
constexpr char16_t kardonElementLetters[] = u" VUYAMGBFRPZEH&*";
constexpr char16_t kardonSecondaryLetters[] = u" %#$<>";

constexpr char16_t KardonUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c; }

template <std::size_t N>
uint8_t KardonFindLetter(const char16_t (&letters)[N], char16_t c) {
  // N counts the terminating zero; index 0 is the blank and never matches a kind.
  for (std::size_t i = 1; i + 1 < N; ++i)
    if (letters[i] == c) return static_cast<uint8_t>(i);
  return 0;
}

}  // namespace

uint8_t GetObjectKindCode(const TKardonObject* object) noexcept { return object ? object->objectKindTag_ : 0; }

uint8_t GetBranchKindCode(const TTak* branch) noexcept { return branch ? branch->branchKindTag_ : 0; }

uint8_t GetElementKindCode(const TElement* element) noexcept { return element ? element->elementKindTag_ : 0; }

uint8_t GetSecondaryKindCode(const TSecundair* secondary) noexcept {
  return secondary ? secondary->secondaryKindTag_ : 0;
}

char16_t BranchKindLetter(uint8_t branchKind) noexcept {
  return branchKind <= BranchKindCount ? kardonBranchLetters[branchKind] : u' ';
}
char16_t ElementKindLetter(uint8_t elementKind) noexcept {
  return elementKind <= ElementKindCount ? kardonElementLetters[elementKind] : u' ';
}
char16_t SecondaryKindLetter(uint8_t secondaryKind) noexcept {
  return secondaryKind <= SecondaryKindCount ? kardonSecondaryLetters[secondaryKind] : u' ';
}

char16_t GetObjectKindLetter(const TKardonObject* object) noexcept {
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: return u'N';
    // The cast is unchecked and relies on the tag that the constructor of the concrete class set.
    case okTak: return BranchKindLetter(GetBranchKindCode(static_cast<const TTak*>(object)));
    case okDwTrafo: return u'D';
    case okElement: return ElementKindLetter(GetElementKindCode(static_cast<const TElement*>(object)));
    case okSecundair: return SecondaryKindLetter(GetSecondaryKindCode(static_cast<const TSecundair*>(object)));
    case okTekst: return u'X';
    case okKader: return u'J';
    case okLegenda: return u'O';
    default: return u' ';
  }
}

uint8_t ObjectKindFromLetter(char16_t letter) noexcept {
  const char16_t c = KardonUpper(letter);
  switch (c) {
    case u'N': return okKnooppunt;
    case u'I': case u'K': case u'L': case u'S': case u'T': case u'W': return okTak;
    case u'D': return okDwTrafo;
    // C and Q are not in the element table: ElementKindFromLetter turns C into ekSyngen and gives
    // 0 for Q.
    case u'&': case u'*': case u'A': case u'B': case u'C': case u'E': case u'F': case u'G': case u'H':
    case u'M': case u'P': case u'Q': case u'R': case u'U': case u'V': case u'Y': case u'Z':
      return okElement;
    case u'#': case u'$': case u'%': case u'<': case u'>': case u'^': return okSecundair;
    case u'X': return okTekst;
    case u'J': return okKader;
    case u'O': return okLegenda;
    default: return okGeen;
  }
}

uint8_t BranchKindFromLetter(char16_t letter) noexcept {
  return KardonFindLetter(kardonBranchLetters, KardonUpper(letter));
}

uint8_t ElementKindFromLetter(char16_t letter) noexcept {
  const char16_t c = KardonUpper(letter);
  if (c == u'C') return ekSyngen;  // the older letter of the synchronous generator
  return KardonFindLetter(kardonElementLetters, c);
}

uint8_t SecondaryKindFromLetter(char16_t letter) noexcept {
  return KardonFindLetter(kardonSecondaryLetters, KardonUpper(letter));
}

}  // namespace wexa
