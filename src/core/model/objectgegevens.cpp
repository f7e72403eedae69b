/*
 * Answers what lies at a given side of a network object: its node, bay name, nominal voltage and
 * switch state, plus a node's name text and a cable's length. Most functions first read the kind
 * code and only then cast to the concrete type, so the code must match the real type of the
 * object. GetObjectSideNode is the shared lookup on which the secondary-object and voltage
 * functions build. A kind or side that has no answer yields nullptr, empty text, 0 or false, not
 * an exception.
 */
#include "core/model/objectgegevens.h"

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

// ---- Nodes and bays at a side ----

TKnooppunt* GetObjectSideNode(const TKardonObject* object, int32_t side) {
  switch (GetObjectKindCode(object)) {
    case okTak: {
      const auto* b = static_cast<const TTak*>(object);
      return side == 1 ? b->FirstKnoop : side == 2 ? b->SecKnoop : nullptr;
    }
    case okDwTrafo: {
      const auto* d = static_cast<const TDwTrafo*>(object);
      return side == 1 ? d->FirstKnoop : side == 2 ? d->SecKnoop : side == 3 ? d->ThirdKnoop : nullptr;
    }
    case okElement:
      return side == 1 ? static_cast<const TElement*>(object)->Knooppunt : nullptr;
    default:
      return nullptr;
  }
}

TKnooppunt* GetSecondaryNode(const TSecundair* secondary) {
  if (secondary == nullptr) return nullptr;
  TKardonObject* carrier = secondary->KardonObject;
  // A node carrier has no sides, so Zijde is ignored and the node itself is the answer.
  if (GetObjectKindCode(carrier) == okKnooppunt) return static_cast<TKnooppunt*>(carrier);
  return GetObjectSideNode(carrier, secondary->Zijde);
}

TKnooppunt* GetSecondaryOppositeNode(const TSecundair* secondary) {
  if (secondary == nullptr || GetObjectKindCode(secondary->KardonObject) != okTak) return nullptr;
  const auto* b = static_cast<const TTak*>(secondary->KardonObject);
  // Crosswise on purpose: side 1 sits at FirstKnoop, so its opposite is SecKnoop, and the reverse
  // for side 2.
  return secondary->Zijde == 1 ? b->SecKnoop : secondary->Zijde == 2 ? b->FirstKnoop : nullptr;
}

std::string GetSecondaryFieldName(const TSecundair* secondary) {
  if (secondary == nullptr) return {};
  const TKardonObject* carrier = secondary->KardonObject;
  const int8_t side = secondary->Zijde;
  switch (GetObjectKindCode(carrier)) {
    case okTak: {
      const auto* b = static_cast<const TTak*>(carrier);
      return side == 1 ? b->FirstVeld : side == 2 ? b->SecVeld : std::string();
    }
    case okDwTrafo: {
      const auto* d = static_cast<const TDwTrafo*>(carrier);
      return side == 1 ? d->FirstVeld : side == 2 ? d->SecVeld : side == 3 ? d->ThirdVeld : std::string();
    }
    case okElement:
      return side == 1 ? static_cast<const TElement*>(carrier)->Veld : std::string();
    default:
      return {};
  }
}

// Judges the side number only; with a valid side GetSecondaryNode can still give nullptr when no
// node is connected there.
bool IsSecondarySideValid(const TSecundair* secondary) {
  if (secondary == nullptr) return false;
  const int8_t side = secondary->Zijde;
  switch (GetObjectKindCode(secondary->KardonObject)) {
    case okTak:
      return side == 1 || side == 2;
    case okDwTrafo:
      return side >= 1 && side <= 3;
    case okElement:
      return side == 1;
    default:
      return false;
  }
}

double ObjectSideNominalVoltage(const TKardonObject* object, int32_t side) {
  const TKnooppunt* node = GetObjectSideNode(object, side);
  // A result of 0 can mean no node or a node whose Unom is 0; callers that must tell them apart
  // need GetObjectSideNode.
  return node == nullptr ? 0.0 : node->Unom;
}

// ---- Switch states ----

bool IsBranchSideClosed(const TTak& branch, int32_t side) {
  // One closed phase is enough: with only L2 closed the side counts as closed, so false means that
  // all three phases are open.
  if (side == 1) return branch.First_s_L1 || branch.First_s_L2 || branch.First_s_L3;
  if (side == 2) return branch.Sec_s_L1 || branch.Sec_s_L2 || branch.Sec_s_L3;
  return false;
}

bool IsThreeWindingTransformerSideClosed(const TDwTrafo& transformer, int32_t side) {
  switch (side) {
    case 1:
      return transformer.FirstClosed;
    case 2:
      return transformer.SecClosed;
    case 3:
      return transformer.ThirdClosed;
    default:
      return false;
  }
}

bool IsElementClosed(const TElement& element) { return element.s_L1 || element.s_L2 || element.s_L3; }

// ---- Names and lengths ----

std::string NodeNameText(const TKnooppunt& node) {
  // Tests for empty, not blank: a name of one space is returned as it is. Without a name, ID K12
  // gives (K12).
  if (!node.Naam.empty()) return node.Naam;
  if (!node.ID.empty()) return "(" + node.ID + ")";
  return {};
}

double GetCableLength(const TKabel& Cable) {
  double length = 0;
  // Each part pointer is followed without a test, so the list must hold no null entries. Parts of
  // 120 and 80.5 give 200.5; no parts give 0.
  for (const TKabeldeel* part : Cable.Kabeldelen) length += part->Lengte;
  return length;
}

}  // namespace wexa
