// Helpers of the data check tests: a small network whose objects are placed on a sheet (so
// that they count as present) and joined to their nodes, freed at the end of the test, with
// a point as decimal separator as the expected texts use.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/fileformat/leesmeldingen.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/model/omschrijving.h"
#include "core/typelib/controle.h"
#include "core/typelib/meldingen.h"
#include "platform/locale.h"

namespace wexa::controle_test {

inline TLocaleSettings PointDecimals() { return WithDecimalSeparator(DefaultLocaleSettings(), '.'); }

class CheckTest : public ::testing::Test {
 protected:
  CheckTest() : locale_(PointDecimals()) {
    InitializeModelGlobals();
    SeedCheckRandomGenerator(20240607);
    net = CreateNetwork();
    sheet = CreateSheet(net);
    net->SheetLijst.push_back(sheet);
  }
  ~CheckTest() override {
    ClearNetwork(*net);
    FreeNetwork(net);
  }

  // What a check wrote is, line by line, what the message forms give: the readers say it of the
  // objects they refuse, and a batch run tells its own result by the same forms.
  void TearDown() override {
    static constexpr TMessagePart Bare[] = {messageparts::Faults};
    std::vector<TMessageForm> lines = CheckMessageForms();
    lines.push_back(leesmeldingen::CheckFailed);
    lines.push_back(Bare);
    const TMessageForms forms(lines, ObjectDescriptionForms(), CheckFaultForms());
    for (std::size_t from = 0; from < messages.size();) {
      const std::size_t end = std::min(messages.find("\r\n", from), messages.size());
      const std::string line = messages.substr(from, end - from);
      from = end + 2;
      // A check that passed leaves the description alone, which nobody writes; "unchanged" is a
      // test's mark of a text a check must leave alone.
      if (line.ends_with(": ") || line == "unchanged") continue;
      EXPECT_TRUE(forms.IsLine(line)) << "no form gives " << line;
    }
  }

  TKnooppunt* Node(double unom, const std::string& name = "") {
    TKnooppunt* node = CreateNode(net);
    node->Unom = unom;
    node->Naam = name;
    AddNodePresentation(node, sheet, 0, 0);
    net->KnoopLijst.push_back(node);
    return node;
  }

  // A branch made by a creator, listed in the network and at its nodes, on the sheet.
  template <class B>
  B* Attach(B* branch) {
    net->TakLijst.push_back(branch);
    if (branch->FirstKnoop != nullptr) branch->FirstKnoop->FirstTakken.push_back(branch);
    if (branch->SecKnoop != nullptr) branch->SecKnoop->SecTakken.push_back(branch);
    TTakPresentatie* p = AddBranchPresentation(branch, sheet);
    p->FirstKnooppuntPresentatie = NodePresentation(branch->FirstKnoop);
    p->SecKnooppuntPresentatie = NodePresentation(branch->SecKnoop);
    return branch;
  }

  // An element made by a creator, in its node's list, on the sheet.
  template <class E>
  E* Place(E* element) {
    element->Knooppunt->ElementLijst.push_back(element);
    AddElementPresentation(element, sheet)->KnooppuntPresentatie = NodePresentation(element->Knooppunt);
    return element;
  }

  template <class S>
  S* PlaceSecondary(S* secondary) {
    net->SecundairLijst.push_back(secondary);
    TSecundairPresentatie* p = AddSecondaryPresentation(secondary, sheet);
    if (secondary->KardonObject != nullptr && !secondary->KardonObject->Presentaties.empty()) {
      p->KardonObjectPresentatie = secondary->KardonObject->Presentaties.front();
    }
    return secondary;
  }

  static TKnooppuntPresentatie* NodePresentation(TKnooppunt* node) {
    if (node == nullptr || node->Presentaties.empty()) return nullptr;
    return static_cast<TKnooppuntPresentatie*>(node->Presentaties.front());
  }

  TNetwerk* net{};
  TSheet* sheet{};
  std::string messages;

 private:
  TScopedLocaleSettings locale_;
};

}  // namespace wexa::controle_test
