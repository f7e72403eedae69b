/*
 * Pins the Dutch captions of the fields of type records, looked up by field name and, for arrays,
 * by index. The lookup is a template on the record class, so each class has captions of its own,
 * and the tables give the same information as a list in declared order.
 */
#include "core/model/typecaptions.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/model/types.h"

namespace wexa {
namespace typecaptions_test {

TEST(TypeCaptions, FieldsHaveTheirCaptions) {
  EXPECT_EQ(TypeFieldCaption<TKabeltype>("ShortNaam"), "Korte naam");
  EXPECT_EQ(TypeFieldCaption<TKabeltype>("Ik1s"), "Ik(1s)");
  EXPECT_EQ(TypeFieldCaption<TKabeltype>("Nul"), "r_g/r_n");
  // A name without a caption gives an empty text, not an error.
  EXPECT_EQ(TypeFieldCaption<TKabeltype>("TInom"), "");
  EXPECT_EQ(TypeFieldCaption<TTrafotype>("Regelbaar"), "Geïntegreerd regelbaar");
  EXPECT_EQ(TypeFieldCaption<TTrafotype>("Tapzijde"), "Trapzijde");
  EXPECT_EQ(TypeFieldCaption<TSyngenType>("Xd2sat"), "xd\"sat");
  EXPECT_EQ(TypeFieldCaption<TSynMotType>("Xqss"), "Xq''");
  EXPECT_EQ(TypeFieldCaption<TASynMotType>("Pmnom"), "Pnom");
  EXPECT_EQ(TypeFieldCaption<TWindturbineType>("WindCuttedOut"), "Cutted-out windsnelheid");
  EXPECT_EQ(TypeFieldCaption<TDwTrafoType>("tapmax_i"), "Trapmax_i");
  EXPECT_EQ(TypeFieldCaption<TNulTrafoType>("Naam"), "");
  EXPECT_EQ(TypeFieldCaption<TKabeltype>("GeenVeld"), "");
}

TEST(TypeCaptions, ArrayEntriesHaveCaptionsOfTheirOwn) {
  EXPECT_EQ(TypeFieldCaption<TSmeltveiligheidType>("I", 1), "I1");
  EXPECT_EQ(TypeFieldCaption<TSmeltveiligheidType>("t", 16), "t16");
  // Indexes start at 1, and one past the last entry gives an empty caption without throwing.
  EXPECT_EQ(TypeFieldCaption<TSmeltveiligheidType>("I", 17), "");
  EXPECT_EQ(TypeFieldCaption<TBelastingType>("JaarVerbruik", 2), "Jaarverbruik(2)");
  EXPECT_EQ(TypeFieldCaption<TDistantieType>("t", 1), "t,achterwaarts");
  EXPECT_EQ(TypeFieldCaption<TDistantieType>("t", 2), "t,ongericht");
  EXPECT_EQ(TypeFieldCaption<TDistantieType>("t", 6), "t,gericht");
  // The number in a caption need not be the index: entry 5 is shown as "Zone 3", and entry 2 has
  // no caption at all.
  EXPECT_EQ(TypeFieldCaption<TDistantieType>("Zone", 1), "Zone achterwaarts");
  EXPECT_EQ(TypeFieldCaption<TDistantieType>("Zone", 2), "");
  EXPECT_EQ(TypeFieldCaption<TDistantieType>("Zone", 5), "Zone 3");
}

TEST(TypeCaptions, TablesListTheFieldsInDeclaredOrder) {
  const auto cable = TypeFieldCaptions<TKabeltype>();
  // Stops the test when the size is wrong, because front and back of an empty table would be
  // undefined.
  ASSERT_EQ(cable.size(), 52u);
  EXPECT_EQ(cable.front().Field, "Naam");
  EXPECT_EQ(cable.back().Field, "Voorkeur");
  const auto fuse = TypeFieldCaptions<TSmeltveiligheidType>();
  // Each array entry takes a row of its own, so two arrays of 16 and six single fields give 38
  // rows.
  EXPECT_EQ(fuse.size(), 4u + 16u + 16u + 2u);
  EXPECT_EQ(TypeFieldCaptions<THarmonischenNormType>().back().Field, "Umax");
  EXPECT_EQ(TypeFieldCaptions<TAliasType>().size(), 2u);
}

}  // namespace typecaptions_test
}  // namespace wexa
