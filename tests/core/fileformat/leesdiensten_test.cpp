#include "core/fileformat/leesdiensten.h"

#include <gtest/gtest.h>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_netdata.h"

namespace wexa {
namespace {

// The reader's node check gives the check's own message, also when it makes the
// description only for a node that fails.
TEST(ReadChecks, NodeMessagesAreThoseOfTheCheck) {
  struct Case {
    int32_t nr;
    double unom;
    const char* name;
    const char* shortName;
    const char* id;
  };
  const Case cases[] = {{0, 0.4, "A", "", ""}, {300000, 0.4, "B", "KB", "ID1"}, {5, 5000, "C", "", ""},
                        {7, 0.4, "D", "", ""}, {0, 0.4, "E'x", "", ""},         {0, 0.4, "F", "K'", "I"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKnooppunt* mine = CreateNode(nullptr);
    TKnooppunt* theirs = CreateNode(nullptr);
    for (TKnooppunt* n : {mine, theirs}) {
      n->Nr = c.nr;
      n->Unom = c.unom;
      n->Naam = c.name;
      n->ShortNaam = c.shortName;
      n->ID = c.id;
      n->G = 20;  // repaired to 10 with a note
    }
    std::string a = "old";
    std::string b;
    EXPECT_EQ(CheckReadNode(*mine, a), CheckNode(theirs, b, true, false));
    if (a != "old") EXPECT_EQ(a, b);
    EXPECT_EQ(mine->Notitie, theirs->Notitie);
    EXPECT_EQ(mine->Naam, theirs->Naam);
    FreeNode(mine);
    FreeNode(theirs);
  }
}

}  // namespace
}  // namespace wexa
