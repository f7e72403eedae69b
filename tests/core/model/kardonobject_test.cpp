/*
 * Checks the codes and letters that identify each kind of network object. An object is turned into
 * an object kind, a letter and, for branches, elements and secondary devices, a second code within
 * that family; the letters are then read back and must lead to the same codes. Further cases cover
 * null, a class that has no code, letters that are not written for any object here, and assignment
 * between objects.
 */
#include "core/model/kardonobject.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {
namespace {

TEST(KardonObjectKinds, ObjectKindAndLetterOfEveryClass) {
  struct Row {
    std::unique_ptr<TKardonObject> object;
    uint8_t objectKind;
    uint8_t familyKind;  // branch, element or secondary code; 0 for the others
    char16_t letter;
  };
  Row rows[] = {
      {std::make_unique<TKnooppunt>(), 1, 0, u'N'},
      {std::make_unique<TVerbinding>(), 2, 1, u'L'},
      {std::make_unique<TKabel>(), 2, 2, u'K'},
      {std::make_unique<TTrafo>(), 2, 3, u'T'},
      {std::make_unique<TSmoorSpoel>(), 2, 4, u'S'},
      {std::make_unique<TSpecialTrafo>(), 2, 5, u'W'},
      {std::make_unique<TLink>(), 2, 6, u'I'},
      {std::make_unique<TDwTrafo>(), 3, 0, u'D'},
      {std::make_unique<TNetvoeding>(), 4, 1, u'V'},
      {std::make_unique<TSyngen>(), 4, 2, u'U'},
      {std::make_unique<TSynMot>(), 4, 3, u'Y'},
      {std::make_unique<TASynGen>(), 4, 4, u'A'},
      {std::make_unique<TASynMot>(), 4, 5, u'M'},
      {std::make_unique<TASynMotGroep>(), 4, 6, u'G'},
      {std::make_unique<TBelasting>(), 4, 7, u'B'},
      {std::make_unique<TTrafoBel>(), 4, 8, u'F'},
      {std::make_unique<TCondensator>(), 4, 9, u'R'},
      {std::make_unique<TSpoel>(), 4, 10, u'P'},
      {std::make_unique<TNultrafo>(), 4, 11, u'Z'},
      {std::make_unique<TWindturbine>(), 4, 12, u'E'},
      {std::make_unique<TAansluiting>(), 4, 13, u'H'},
      {std::make_unique<TAccu>(), 4, 14, u'&'},
      {std::make_unique<TPV>(), 4, 15, u'*'},
      {std::make_unique<TMeetveld>(), 5, 1, u'%'},
      {std::make_unique<TLastSchakelaar>(), 5, 2, u'#'},
      {std::make_unique<TSmeltVeiligheid>(), 5, 3, u'$'},
      {std::make_unique<TVermogenSchakelaar>(), 5, 4, u'<'},
      {std::make_unique<TVerklikker>(), 5, 5, u'>'},
      {std::make_unique<TTekst>(), 6, 0, u'X'},
      {std::make_unique<TKader>(), 7, 0, u'J'},
      {std::make_unique<TLegenda>(), 8, 0, u'O'},
  };
  // Each row is a round trip: a cable gives object kind 2 and letter K, and K must read back as
  // object kind 2 and branch kind 2. Two classes with the same letter could not both pass.
  for (const Row& row : rows) {
    const TKardonObject* o = row.object.get();
    // The letter is traced as its character code, so a failure at N shows 78.
    SCOPED_TRACE(static_cast<int>(row.letter));
    EXPECT_EQ(GetObjectKindCode(o), row.objectKind);
    EXPECT_EQ(GetObjectKindLetter(o), row.letter);
    EXPECT_EQ(ObjectKindFromLetter(row.letter), row.objectKind);
    // The family functions take a pointer to the family's base class, so the downcast depends on
    // the object kind in the row being right. Rows outside the three families have no second code
    // to compare.
    switch (row.objectKind) {
      case okTak:
        EXPECT_EQ(GetBranchKindCode(static_cast<const TTak*>(o)), row.familyKind);
        EXPECT_EQ(BranchKindFromLetter(row.letter), row.familyKind);
        break;
      case okElement:
        EXPECT_EQ(GetElementKindCode(static_cast<const TElement*>(o)), row.familyKind);
        EXPECT_EQ(ElementKindFromLetter(row.letter), row.familyKind);
        break;
      case okSecundair:
        EXPECT_EQ(GetSecondaryKindCode(static_cast<const TSecundair*>(o)), row.familyKind);
        EXPECT_EQ(SecondaryKindFromLetter(row.letter), row.familyKind);
        break;
      default: break;
    }
  }
}

TEST(KardonObjectKinds, NilAndObjectsOutsideTheTablesHaveKindZero) {
  // A real object can also have no kind. It is treated as null is: code 0 and a space as letter.
  THVDCVerbinding hvdc;
  EXPECT_EQ(GetObjectKindCode(nullptr), 0);
  EXPECT_EQ(GetObjectKindLetter(nullptr), u' ');
  EXPECT_EQ(GetObjectKindCode(&hvdc), 0);
  EXPECT_EQ(GetObjectKindLetter(&hvdc), u' ');
  EXPECT_EQ(GetBranchKindCode(nullptr), 0);
  EXPECT_EQ(GetElementKindCode(nullptr), 0);
  EXPECT_EQ(GetSecondaryKindCode(nullptr), 0);
}

TEST(KardonObjectKinds, LettersReadIgnoringCaseWithTheOlderGeneratorLetter) {
  struct Row {
    char16_t letter;
    uint8_t object, branch, element, secondary;
  };
  // C and U both read as element kind 2, although a generator is written as U only. Q and ^ are
  // recognised as an element and a secondary object but have no code within their family, so a
  // caller must be ready for a family kind of 0 beside a valid object kind. Small letters read
  // like capitals; digits, the space, é and the null character give 0 throughout.
  const Row rows[] = {
      {u'C', 4, 0, 2, 0}, {u'c', 4, 0, 2, 0}, {u'U', 4, 0, 2, 0}, {u'u', 4, 0, 2, 0},
      {u'Q', 4, 0, 0, 0}, {u'q', 4, 0, 0, 0}, {u'^', 5, 0, 0, 0}, {u'k', 2, 2, 0, 0},
      {u'n', 1, 0, 0, 0}, {u'x', 6, 0, 0, 0}, {u'7', 0, 0, 0, 0}, {u' ', 0, 0, 0, 0},
      {u'?', 0, 0, 0, 0}, {u'é', 0, 0, 0, 0}, {u'\0', 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.letter));
    EXPECT_EQ(ObjectKindFromLetter(r.letter), r.object);
    EXPECT_EQ(BranchKindFromLetter(r.letter), r.branch);
    EXPECT_EQ(ElementKindFromLetter(r.letter), r.element);
    EXPECT_EQ(SecondaryKindFromLetter(r.letter), r.secondary);
  }
}

TEST(KardonObjectKinds, CopyingAnObjectKeepsTheKindOfTheDestination) {
  TKabel a;
  TKabel b;
  a.Nr = 7;
  b = a;
  // The number comes across, while the kind that b reports afterwards is still that of a cable.
  EXPECT_EQ(b.Nr, 7);
  EXPECT_EQ(GetBranchKindCode(&b), tkKabel);
  EXPECT_EQ(GetObjectKindCode(&b), okTak);
}

}  // namespace
}  // namespace wexa
