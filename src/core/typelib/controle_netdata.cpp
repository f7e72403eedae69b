/*
 * Checks sheets, load behaviours, growths and patterns, nodes and rail systems, and passes a
 * branch on to the check for its kind. Apart from that dispatcher, a check reports a null object,
 * starts the message text and runs its rows through a TCheckChain, which skips tests after the
 * first failure; growth, pattern and rail system add tests outside the chain's rows. The node
 * check first derives a voltage window from the branches, transformers and elements connected to
 * the node. Node repairs are logged in its Notitie, while the other kinds tested here give the
 * chain a throwaway string.
 */
#include "core/typelib/controle_netdata.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/calc/patronen.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_keten.h"
#include "core/typelib/controle_takken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace controle_netdata {

using controle_keten::TCheckChain;
using controle_keten::Tr;

constexpr double WindowLowFactor = 5.0 / 6.0;
constexpr double WindowHighFactor = 1.25;

// The band of node voltages a connected object allows.
struct TVoltageWindow {
  double Low = 0.001;
  double High = 1000;

  // Only tightens, so the order of the connected objects does not matter. Demands that exclude
  // each other leave Low above High: types of 10 and 20 give 16.67 and 12.5, a window no voltage
  // fits. A bound that is not a number compares false and changes nothing.
  void Narrow(double low, double high) {
    if (low > Low) Low = low;
    if (high < High) High = high;
  }
  void NarrowAround(double u) { Narrow(u * WindowLowFactor, u * WindowHighFactor); }
};

// The starting flag tells which end of the branch this node is: true for the first end. A deleted
// branch, or a transformer without its type, sets no limit.
void NarrowByBranch(TVoltageWindow& window, const TTak* branch, bool starting) {
  if (branch == nullptr || IsBranchDeleted(branch)) return;
  switch (GetBranchKindCode(branch)) {
    case tkTrafo: {
      const TTrafotype* type = static_cast<const TTrafo*>(branch)->TrafoType;
      if (type != nullptr) window.NarrowAround(starting ? type->Unom1 : type->Unom2);
      return;
    }
    case tkSpecialTrafo: {
      const TSpecialTrafotype* type = static_cast<const TSpecialTrafo*>(branch)->SpecialTrafoType;
      if (type != nullptr) window.NarrowAround(starting ? type->Unom1 : type->Unom2);
      return;
    }
    default: {
      // Kinds other than the two transformers take the voltage of the node across. Passing it as
      // both limits shrinks the window to that single value.
      const TKnooppunt* other = starting ? branch->SecKnoop : branch->FirstKnoop;
      if (other != nullptr) window.Narrow(other->Unom, other->Unom);
      return;
    }
  }
}

void NarrowByThreeWinding(TVoltageWindow& window, const TDwTrafo* transformer, int winding) {
  if (transformer == nullptr || transformer->DwTrafotype == nullptr || IsThreeWindingTransformerDeleted(transformer)) {
    return;
  }
  const TDwTrafoType& type = *transformer->DwTrafotype;
  window.NarrowAround(winding == 1 ? type.Unom1 : winding == 2 ? type.Unom2 : type.Unom3);
}

// The type voltage of an element that bounds its node's voltage; false for kinds that do
// not, and for an element without its type copy.
bool ElementTypeVoltage(const TElement* element, double& u) {
  switch (GetElementKindCode(element)) {
    case ekSyngen: {
      const TSyngenType* t = static_cast<const TSyngen*>(element)->SyngenType;
      if (t == nullptr) return false;
      u = t->Unom;
      return true;
    }
    case ekSynMot: {
      const TSynMotType* t = static_cast<const TSynMot*>(element)->SynMotType;
      if (t == nullptr) return false;
      u = t->Unom;
      return true;
    }
    case ekASynGen: {
      const TASyngenType* t = static_cast<const TASynGen*>(element)->AsynGenType;
      if (t == nullptr) return false;
      u = t->Unom;
      return true;
    }
    case ekASynMot: {
      const TASynMotType* t = static_cast<const TASynMot*>(element)->AsynMotType;
      if (t == nullptr) return false;
      // A single-phase type gives a phase voltage, while the node's is a line voltage: 0.23
      // becomes 0.398, for a window of about 0.332 to 0.498, in which a 0.4 kV node fits.
      u = t->Eenfasig ? t->Unom * std::sqrt(3.0) : t->Unom;
      return true;
    }
    case ekASynMotGroep: {
      const TASynMotType* t = static_cast<const TASynMotGroep*>(element)->AsynMotType;
      if (t == nullptr) return false;
      u = t->Unom;
      return true;
    }
    case ekTrafoBel: {
      const TTrafotype* t = static_cast<const TTrafoBel*>(element)->TrafoType;
      if (t == nullptr) return false;
      // The transformer's first winding is the one at this node, so Unom2 sets no limit here.
      u = t->Unom1;
      return true;
    }
    case ekWindturbine: {
      const TWindturbineType* t = static_cast<const TWindturbine*>(element)->WindturbineType;
      if (t == nullptr) return false;
      u = t->Unom;
      return true;
    }
    default: return false;
  }
}

// Starts from the widest window, 0.001 to 1000, which a node with nothing connected keeps. The
// list a branch or transformer is in tells which of its ends or windings is at this node.
TVoltageWindow NodeVoltageWindow(const TKnooppunt& node) {
  TVoltageWindow window;
  for (const TTak* branch : node.FirstTakken) NarrowByBranch(window, branch, true);
  for (const TTak* branch : node.SecTakken) NarrowByBranch(window, branch, false);
  for (const TDwTrafo* t : node.FirstDwTrafos) NarrowByThreeWinding(window, t, 1);
  for (const TDwTrafo* t : node.SecDwTrafos) NarrowByThreeWinding(window, t, 2);
  for (const TDwTrafo* t : node.ThirdDwTrafos) NarrowByThreeWinding(window, t, 3);
  for (const TElement* element : node.ElementLijst) {
    double u = 0;
    if (element != nullptr && !IsElementDeleted(element) && ElementTypeVoltage(element, u)) window.NarrowAround(u);
  }
  return window;
}

bool IsKnownNegativePatternKind(int16_t kind) {
  static constexpr int16_t Known[] = {-24, -48, -72, -96, -144, -168, -180, -220, -288, -864, -1728, -3456};
  return std::find(std::begin(Known), std::end(Known), kind) != std::end(Known);
}

}  // namespace controle_netdata

bool CheckSheet(TSheet* sheet, std::string& messages, bool repair, bool bare) {
  using namespace controle_netdata;
  if (sheet == nullptr) {
    SetNotAssignedText(messages, GetSheetWord());
    return false;
  }
  controle_keten::StartMessages(messages, bare, DescribeSheet(*sheet));
  std::string noLog;  // sheets keep no note: their repairs are made without a record
  // The chain keeps a reference to the log, so the string has to be a variable that outlives it.
  TCheckChain c(messages, repair, noLog);
  c.IntRange(Tr("Nr"), sheet->Nr, 1, 9999);
  c.Name(Tr("Naam"), sheet->Naam);
  c.Text(Tr("Naam"), sheet->Naam, ValidateNoQuoteName);
  return c.Ok;
}

bool CheckLoadBehaviour(TGedrag* behaviour, std::string& messages, bool repair, bool bare) {
  using namespace controle_netdata;
  if (behaviour == nullptr) {
    SetNotAssignedText(messages, GetLoadBehaviourWord());
    return false;
  }
  controle_keten::StartMessages(messages, bare, DescribeLoadBehaviour(*behaviour));
  std::string noLog;
  TCheckChain c(messages, repair, noLog);
  c.IntRange(Tr("Nr"), behaviour->Nr, 1, 999);
  c.Name(Tr("Naam"), behaviour->Naam);
  c.Text(Tr("Naam"), behaviour->Naam, ValidateNoQuoteName);
  c.ShortIntSilent(Tr("Const.P"), behaviour->ConstP, 0, 100);
  c.ShortIntSilent(Tr("Const.Q"), behaviour->ConstQ, 0, 100);
  return c.Ok;
}

bool CheckLoadGrowth(TGroei* growth, std::string& messages, bool repair, bool bare) {
  using namespace controle_netdata;
  if (growth == nullptr) {
    SetNotAssignedText(messages, GetLoadGrowthWord());
    return false;
  }
  controle_keten::StartMessages(messages, bare, DescribeLoadGrowth(*growth));
  std::string noLog;
  TCheckChain c(messages, repair, noLog);
  c.IntRange(Tr("Nr"), growth->Nr, 1, 999);
  c.Name(Tr("Naam"), growth->Naam);
  c.Text(Tr("Naam"), growth->Naam, ValidateNoQuoteName);
  // The scaling and the growth are tested whatever the chain gave.
  const bool scaling = ValidateRealSilent(growth->Schaling[0], 0, 10, Tr("", "Schaling", "0").Str(), messages, repair);
  // Runs even if the scaling failed, so both faults can end up in the message. The results are
  // kept in variables because && on the calls themselves would skip the second.
  const bool rate = CheckRealRange(Vertaal("Groei"), messages, growth->Groei[1], -10, 10);
  return c.Ok && scaling && rate;
}

bool CheckLoadPattern(TPatroon* pattern, std::string& messages, bool repair, bool bare) {
  using namespace controle_netdata;
  if (pattern == nullptr) {
    SetNotAssignedText(messages, GetLoadPatternWord());
    return false;
  }
  controle_keten::StartMessages(messages, bare, DescribeLoadPattern(*pattern));
  std::string noLog;
  TCheckChain c(messages, repair, noLog);
  c.IntRange(Tr("Nr"), pattern->Nr, 1, 999);
  c.Name(Tr("Naam"), pattern->Naam);
  c.Text(Tr("Naam"), pattern->Naam, ValidateNoQuoteName);
  TPatroonType* type = pattern->PatroonType;
  if (type == nullptr) {
    // Every pattern owns its profile; one without has nothing to compute with.
    c.Refuse("type niet toegekend;");
    // The tests below read the type, so the check has to end here, in repair mode too.
    return false;
  }
  c.SmallIntRange(Tr("Soort"), type->Soort, -3456, 250);
  c.Text(Tr("Profieltype"), type->Naam, ValidateNoQuoteTypeName);
  // The range above runs down to the most negative known kind but leaves gaps: -100 is inside it,
  // is not in the list and is refused here. Zero and positive kinds up to 250 need no listing.
  if (type->Soort < 0 && !IsKnownNegativePatternKind(type->Soort)) {
    AppendFaultAndFail(messages, "Onbekend soort", c.Ok);
    return false;
  }
  if (!c.Ok) return false;
  double smallest = 1;
  double largest = 1;
  PatternValueRange(*type, smallest, largest);
  // Both extremes are tested, even if the first fails, so that one run can report both. c.Ok is
  // true by now and need not enter the result.
  const bool low = CheckRealRange(Vertaal("Kleinste profielwaarde"), messages, smallest, -10, 10);
  const bool high = CheckRealRange(Vertaal("Grootste profielwaarde"), messages, largest, -10, 10);
  return low && high;
}

bool CheckNode(TKnooppunt* node, std::string& messages, bool repair, bool bare) {
  using namespace controle_netdata;
  if (node == nullptr) {
    SetNotAssignedText(messages, GetNodeWord());
    return false;
  }
  const TVoltageWindow window = NodeVoltageWindow(*node);
  controle_keten::StartMessages(messages, bare, node, 79);
  TCheckChain c(messages, repair, node->Notitie);
  c.IntRange(Tr("Nr"), node->Nr, 1, 199999);
  c.Text(Tr("Naam"), node->Naam, ValidateNoQuoteName);
  c.Text(Tr("Korte naam"), node->ShortNaam, ValidateNoQuoteShortName);
  c.Text(Tr("ID"), node->ID, ValidateNoQuoteName);
  // Unom is reported and not repaired. A change here would also shift the limits of the nodes
  // across its cables; the element checks fit type voltages to the node instead.
  c.RealRange(Tr("Unom"), node->Unom, window.Low, window.High);
  c.Real(Tr("Gelijktijdigheid"), node->G, 0, 10);
  return c.Ok;
}

bool CheckRailSystem(TRailSysteem* railSystem, std::string& messages, bool repair, bool bare) {
  using namespace controle_netdata;
  if (railSystem == nullptr) {
    SetNotAssignedText(messages, Vertaal("Railsysteem"));
    return false;
  }
  controle_keten::StartMessages(messages, bare, DescribeRailSystem(*railSystem));
  std::string noLog;
  TCheckChain c(messages, repair, noLog);
  c.IntRange(Tr("Nr"), railSystem->Nr, 1, 9999);
  c.Text(Tr("Naam"), railSystem->Naam, ValidateNoQuoteName);
  if (!c.Ok) return false;
  // Exact comparison: the nodes of one rail are one electrical point. A value that is not
  // a number differs from everything, itself included.
  const auto& nodes = railSystem->Knooppunten;
  // Each node is also compared with itself, so even a rail of one node is refused when its voltage
  // is not a number. An empty rail, or one with null entries only, passes.
  for (const TKnooppunt* a : nodes) {
    for (const TKnooppunt* b : nodes) {
      if (a == nullptr || b == nullptr) continue;
      if (!(a->Unom == b->Unom)) {
        c.Refuse("knooppunten hebben ongelijke spanning;");
        return false;
      }
    }
  }
  return true;
}

// The kind code alone decides the cast, as static_cast checks nothing. An unlisted kind gives
// false without adding a message, so a caller cannot count on a text after false.
bool CheckBranch(TTak* branch, std::string& messages, bool repair, bool bare) {
  switch (GetBranchKindCode(branch)) {
    case tkVerbinding: return CheckConnection(static_cast<TVerbinding*>(branch), messages, repair, bare);
    case tkKabel: return CheckCable(static_cast<TKabel*>(branch), messages, repair, bare);
    case tkTrafo: return CheckTransformer(static_cast<TTrafo*>(branch), messages, repair, bare);
    case tkSmoorSpoel: return CheckChokeCoil(static_cast<TSmoorSpoel*>(branch), messages, repair, bare);
    case tkSpecialTrafo: return CheckSpecialTransformer(static_cast<TSpecialTrafo*>(branch), messages, repair, bare);
    case tkLink: return CheckLink(static_cast<TLink*>(branch), messages, repair, bare);
    default: return false;
  }
}

}  // namespace wexa
