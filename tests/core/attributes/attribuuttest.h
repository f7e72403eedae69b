// Shared set-up of the attribute tests: program options with their defaults, the Dutch
// number settings (decimal comma), and reading one attribute of an object the way a report
// does: find the description by number in the kind's tree, ask the getter, take the texts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/model/aanmaken.h"
#include "core/model/options.h"
#include "platform/locale.h"

namespace wexa::attributen_test {

// The call numbers of a tree's nodes in the order a report walks them.
inline std::vector<int32_t> NumbersInOrder(const TAttribuutBoom& tree) {
  std::vector<int32_t> numbers;
  for (const TAttribuutKnoop* node : tree.NodesInOrder()) numbers.push_back(node->Beschrijving.Roepnummer);
  return numbers;
}

class AttribuutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    InitializeModelGlobals();
    FormatComplexAsReal = false;
  }
  void TearDown() override {
    FormatComplexAsReal = false;
    FreeProgramOptions();
  }
  static void SetPowerUnit(char unit) { ProgramOptions->Eenheden = unit; }

  TScopedLocaleSettings locale_{DefaultLocaleSettings()};
};

// One row of a table of attribute number to shown text.
struct Row {
  int32_t number;
  const char* shown;
};

using TGetter = std::function<void(const TAttribuutBeschrijving&, TAttribuutWaarde&)>;

// The value of attribute number of the tree's kind; a number without an entry is a failure.
inline TAttribuutWaarde ValueOf(const TAttribuutBoom& tree, int32_t number, const TGetter& getter) {
  TAttribuutWaarde value;
  const TAttribuutKnoop* node = FindTreeNodeByCode(tree, number);
  if (node == nullptr) {
    ADD_FAILURE() << "no catalogue entry " << number;
    return value;
  }
  getter(node->Beschrijving, value);
  return value;
}

inline std::string Shown(const TAttribuutBoom& tree, int32_t number, const TGetter& getter) {
  return ValueOf(tree, number, getter).TrimmedString;
}

// A description for numbers that have no catalogue entry.
inline TAttribuutBeschrijving Description(int32_t number, char16_t letter, int32_t width = 10, int32_t decimals = 0,
                                          TBerekening calculation = bGeen) {
  return MaakAttribuutBeschrijving(number, "x", letter, width, decimals, "", calculation, {});
}

inline TAttribuutWaarde ValueFor(const TAttribuutBeschrijving& description, const TGetter& getter) {
  TAttribuutWaarde value;
  getter(description, value);
  return value;
}

}  // namespace wexa::attributen_test
