// Shared set-up of the element attribute tests: a low-voltage (0.4 kV) and a medium-voltage
// (10 kV) node with network results of both calculations, elements made through the creation
// services, and reading an attribute the way a report does, through the kind's own tree and
// the getter of the element's kind.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/attributes/attribuuttest.h"
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_elementen.h"
#include "core/model/resultaten.h"
#include "core/model/testnetwerk.h"

namespace wexa::attributen_test {

class ElementAttribuutTest : public AttribuutTest {
 protected:
  void SetUp() override {
    AttribuutTest::SetUp();
    lv_ = net_.Node();
    mv_ = net_.Node();
    lv_->Unom = 0.4;
    mv_->Unom = 10;
    net_.net->LSResult = new TLSNetwerkResult();
    net_.net->LF9Result = new TLF9NetwerkResult();
  }

  template <class T>
  T* Add(uint8_t kind, TKnooppunt* node) {
    return static_cast<T*>(net_.Element(kind, node));
  }

  TGetter Getter(const TElement& e) {
    return [this, &e](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
      GetElementKindAttributeValue(e, d, *net_.net, v);
    };
  }
  // The tree is built at every read, so that it follows the power-unit option of the moment.
  TAttribuutWaarde Value(const TElement& e, int32_t number) {
    TAttribuutBoom tree;
    BuildElementAttributeTree(tree, GetElementKindCode(&e));
    return ValueOf(tree, number, Getter(e));
  }
  std::string At(const TElement& e, int32_t number) { return Value(e, number).TrimmedString; }
  bool AvailableAt(const TElement& e, int32_t number) { return Value(e, number).Available; }
  void ExpectRows(const TElement& e, std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(At(e, r.number), r.shown) << "attribute " << r.number;
  }
  // Numbers without a catalogue entry, read with a description of the given letter.
  TAttribuutWaarde Plain(const TElement& e, int32_t number, char16_t letter, int32_t decimals = 0,
                         TBerekening calculation = bGeen) {
    return ValueFor(Description(number, letter, 10, decimals, calculation), Getter(e));
  }
  std::string PlainText(const TElement& e, int32_t number, char16_t letter, int32_t decimals = 0) {
    return Plain(e, number, letter, decimals).TrimmedString;
  }

  model_testnet::TestNetwerk net_;
  TKnooppunt* lv_{};
  TKnooppunt* mv_{};
};

}  // namespace wexa::attributen_test
