// The checks of connections, links, choke coils and cables, the node tests all branch
// checks share, and the alignment of node voltages over link groups.
#include "core/typelib/controle_takken.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/engineering/impedanties.h"
#include "core/model/aanmaken.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_keten.h"
#include "platform/vertaal.h"

namespace wexa {

namespace controle_keten {

// Both ends are tested before any stop, so a branch without nodes gets two messages. The equality
// test waits for Ok because two null pointers also compare equal and would add a third, misleading
// message. Callers must stop when Ok is false before they read a node through the branch.
void RefuseBadBranchEnds(TCheckChain& chain, const TTak& branch) {
  if (branch.FirstKnoop == nullptr) chain.Refuse("eerste knooppunt niet toegekend;");
  if (branch.SecKnoop == nullptr) chain.Refuse("tweede knooppunt niet toegekend;");
  if (chain.Ok && branch.FirstKnoop == branch.SecKnoop) chain.Refuse("van- en naar-knooppunt gelijk;");
}

}  // namespace controle_keten

namespace controle_takken {

using controle_keten::Raw;
using controle_keten::TCaption;
using controle_keten::TCheckChain;
using controle_keten::Tr;

// Decides which branches tie a link group to its voltage. Transformers and links are not counted,
// so a group with only those attached may still be given another voltage.
bool IsLineKind(uint8_t kind) { return kind == tkVerbinding || kind == tkKabel || kind == tkSmoorSpoel; }

// Reads both nodes without a null test, so RefuseBadBranchEnds must have passed first. The
// comparison is relative: 10 and 10.000001 differ by about 1e-7 and count as unequal, while a
// rounding difference in the last digits does not.
bool NodeVoltagesEqual(const TTak& branch) {
  return IsRelativelyEqual(branch.FirstKnoop->Unom, branch.SecKnoop->Unom, 1e-10);
}

// Opens a branch whose node voltages differ: the main switch states with a correction line,
// the others silently; neutral and protective conductors stay as they are.
void OpenBranch(TTak& branch, std::string& log) {
  const std::string caption = Vertaal("schakelstand wegens ongelijke knooppuntspanningen");
  // The kind code selects the fields to open, because each kind keeps its switch states
  // differently, and it also makes the casts to TLink and TKabel below valid.
  switch (GetBranchKindCode(&branch)) {
    case tkVerbinding:
      // A connection has a single state for each side, so two assignments open it completely.
      SetAndLogBoolean(branch.FirstClosed, false, caption, log);
      SetAndLogBoolean(branch.SecClosed, false, caption, log);
      return;
    case tkSmoorSpoel:
      SetAndLogBoolean(branch.First_s_L1, false, caption, log);
      SetAndLogBoolean(branch.Sec_s_L1, false, caption, log);
      // Only L1 goes through the logging call; L2 and L3 follow directly, so that one correction
      // line stands for all phases of a side.
      branch.First_s_L2 = branch.First_s_L3 = false;
      branch.Sec_s_L2 = branch.Sec_s_L3 = false;
      return;
    case tkLink: {
      auto& link = static_cast<TLink&>(branch);
      SetAndLogBoolean(link.First_s_L1, false, caption, log);
      SetAndLogBoolean(link.Sec_s_L1, false, caption, log);
      link.First_s_L2 = link.First_s_L3 = false;
      link.Sec_s_L2 = link.Sec_s_L3 = false;
      // The H1 to H4 states must open along with the phases, otherwise the link would still join
      // two nodes of different voltage through them.
      link.First_s_H1 = link.First_s_H2 = link.First_s_H3 = link.First_s_H4 = false;
      link.Sec_s_H1 = link.Sec_s_H2 = link.Sec_s_H3 = link.Sec_s_H4 = false;
      return;
    }
    case tkKabel: {
      auto& cable = static_cast<TKabel&>(branch);
      SetAndLogBoolean(cable.First_s_L1, false, caption, log);
      SetAndLogBoolean(cable.Sec_s_L1, false, caption, log);
      cable.First_s_L2 = cable.First_s_L3 = false;
      cable.Sec_s_L2 = cable.Sec_s_L3 = false;
      cable.First_s_H1 = cable.First_s_H2 = cable.First_s_H3 = cable.First_s_H4 = false;
      cable.Sec_s_H1 = cable.Sec_s_H2 = cable.Sec_s_H3 = cable.Sec_s_H4 = false;
      return;
    }
    // Other kinds are left untouched; transformers, for instance, may join nodes of different
    // voltage.
    default: return;
  }
}

// The frame of the four checks of branches between nodes of one voltage, after the
// message text has been started.
void CheckEqualVoltageEnds(TCheckChain& c, TTak& branch) {
  // Must come first: the alignment accepts null nodes, but NodeVoltagesEqual does not.
  controle_keten::RefuseBadBranchEnds(c, branch);
  if (!c.Ok) return;
  if (c.Repair()) {
    // This can change more than the two end nodes, since a whole link group may receive the new
    // voltage. The equality test after it reads the nodes again and so sees the result.
    AlignLinkedNodeVoltages(branch.FirstKnoop, branch.SecKnoop);
    // An open branch still gets its own tests.
    if (!NodeVoltagesEqual(branch)) OpenBranch(branch, c.Log());
  } else if (!NodeVoltagesEqual(branch)) {
    // Outside repair mode neither the nodes nor the switches are touched; the difference is only
    // reported.
    c.Refuse("knooppuntspanningen ongelijk;");
  }
}

// Shared by links, choke coils and cables. A connection runs its own three tests, because its name
// goes through TextNoRepair.
void CheckNameAndFields(TCheckChain& c, TTak& branch) {
  c.Text(Tr("Naam"), branch.Naam, ValidateNoQuoteName);
  c.Text(Tr("Veld1"), branch.FirstVeld, ValidateNoQuote);
  c.Text(Tr("Veld2"), branch.SecVeld, ValidateNoQuote);
}

// Works from the length to the type and then to the type's values, leaving early when a later step
// would have nothing to work on. An early return ends only this function; the caller goes on with
// the loads, and the result travels in the chain's Ok.
void CheckCablePart(TCheckChain& c, TKabeldeel& part) {
  const std::string prefix = Vertaal("kabeldeel") + " 1: ";
  // A length below 1 m but above 0 is taken for a length in km typed too short: it becomes
  // 1 m; any other impossible length becomes 9999 m.
  const double fallback = (part.Lengte > 0 && part.Lengte < 1) || std::isnan(part.Lengte) ? 1.0 : 9999.0;
  // For example, 0.4 lies between 0 and 1 and gets 1, while 0 and -5 get 9999. NaN makes both
  // comparisons false, so it has its own test and gets 1 as well.
  c.Replace(Tr(prefix, "lengte"), part.Lengte, 1, CheckNoLimit, fallback);
  if (!c.Ok) return;
  if (part.Kabeltype == nullptr) {
    // The text is appended directly instead of through Refuse, so Ok has to be cleared by hand;
    // without that the check could pass with a message in its text. The part number is the fixed
    // text 1 because CheckCable admits a single part.
    c.Messages().append(SayForm(checkfaults::PartWithoutType, {"1"}));
    c.Ok = false;
    return;
  }
  TKabeltype& t = *part.Kabeltype;
  c.Text(Tr(prefix, "Kabeltype"), t.Naam, ValidateNoQuoteLongTypeName);
  c.Text(Tr(prefix, "Korte typenaam"), t.ShortNaam, ValidateNoQuoteExtendedShortName);
  c.Real(Tr(prefix, "Unom"), t.Unom, 0, CheckNoLimit);
  c.Real(Raw(prefix, "TR"), t.TR, 0, 100);
  c.Real(Raw(prefix, "C"), t.C, 0, CheckNoLimit);
  c.Real(Raw(prefix, "C0"), t.C0, 0, CheckNoLimit);
  c.Real(Tr(prefix, "G1"), t.G1, 0, CheckNoLimit);
  c.Real(Tr(prefix, "G2"), t.G2, 0, CheckNoLimit);
  c.Real(Tr(prefix, "G3"), t.G3, 0, CheckNoLimit);
  // Only the current that Gselect points to must be at least 1. With Gselect 2, Inom2 is tested
  // while Inom1 and Inom3 may be 0; with Gselect 0 none of the three is tested.
  switch (part.Gselect) {
    case 0: break;
    case 1: c.Real(Tr(prefix, "Inom1"), t.Inom1, 1, CheckNoLimit); break;
    case 2: c.Real(Tr(prefix, "Inom2"), t.Inom2, 1, CheckNoLimit); break;
    case 3: c.Real(Tr(prefix, "Inom3"), t.Inom3, 1, CheckNoLimit); break;
    default: c.Ok = false; return;
  }
  c.Real(Tr(prefix, "TInom"), t.TInom, 0, 100);
  c.Real(Raw(prefix, "Ik(1s)"), t.Ik1s, 0, CheckNoLimit);
  c.Real(Raw(prefix, "TIk(1s)"), t.TIk1s, 0, 1000);
  c.Real(Tr(prefix, "Frequentie"), t.Frequentie, 0, 100);
  c.Real(Tr(prefix, "Loopsnelheid"), t.Loopsnelheid, 0, CheckNoLimit);
}

// This helper and the next keep the limits of place and count in one spot, so that the load kinds
// using them cannot drift apart. The arguments are references, which lets the chain write a
// corrected value back into the load.
void CheckLoadPlace(TCheckChain& c, int16_t& afstand) { c.SmallInt(Tr("Afstand"), afstand, 0, 100); }
void CheckLoadCount(TCheckChain& c, int16_t& aantal) { c.SmallInt(Tr("Aantal"), aantal, 0, 1000); }

// Goes through the load lists one kind at a time. The chain is shared with the other cable tests,
// so a fault in any load counts in the result of CheckCable.
void CheckCableLoads(TCheckChain& c, TKabel& cable) {
  for (TKabelBelasting* load : cable.Belastingen) {
    // An empty place in a load list is passed over, whereas an empty cable part makes CheckCable
    // refuse the cable.
    if (load == nullptr) continue;
    c.Pattern(load->Patroon);
    c.Growth(load->Groei);
    CheckLoadPlace(c, load->Afstand);
    c.Real(Tr("G"), load->G, 0, 1);
  }
  for (TKabelSA* load : cable.SAs) {
    if (load == nullptr) continue;
    // The two patterns sit at indexes 1 and 2; index 0 is not used here.
    c.Pattern(load->Patroon[1]);
    c.Pattern(load->Patroon[2]);
    c.Growth(load->Groei);
    CheckLoadPlace(c, load->Afstand);
    CheckLoadCount(c, load->Aantal);
    // The type is optional: a load without one passes, and only the name of an existing type is
    // tested.
    if (load->Belastingtype != nullptr) c.Text(Tr("Belastingtype"), load->Belastingtype->Naam, ValidateNoQuoteTypeName);
  }
  for (TKabelOV* load : cable.OVs) {
    if (load == nullptr) continue;
    CheckLoadPlace(c, load->Afstand);
    CheckLoadCount(c, load->Aantal);
    if (load->OVType != nullptr) c.Text(Tr("OV-type"), load->OVType->Naam, ValidateNoQuoteTypeName);
  }
  for (TKabelPV* load : cable.PVs) {
    if (load == nullptr) continue;
    CheckLoadPlace(c, load->Afstand);
    CheckLoadCount(c, load->Aantal);
    c.Real(Raw("Pnom"), load->Pnom, 0, CheckNoLimit);
    // A full turn in either direction is accepted, so -90 and 270 can both be entered for the same
    // direction.
    c.Real(Tr("Oriëntatie"), load->Orientatie, -360, 360);
    c.Real(Tr("Helling"), load->Helling, 0, 90);
    // Negative values are allowed here, unlike the heat pumps below, where the range is 0.5 to 1.
    c.Real(Raw("Cos phi"), load->Cosref, -1, 1);
  }
  for (TKabelWarmtepomp* load : cable.Warmtepompen) {
    if (load == nullptr) continue;
    c.Pattern(load->Patroon);
    CheckLoadPlace(c, load->Afstand);
    CheckLoadCount(c, load->Aantal);
    c.Real(Tr("Woonoppervlakte"), load->Woonoppervlakte, 0, 500);
    c.Real(Raw("Cos phi"), load->Cosnom, 0.5, 1);
  }
  for (TKabelLaadpunt* load : cable.Laadpunten) {
    if (load == nullptr) continue;
    c.Pattern(load->Patroon);
    CheckLoadPlace(c, load->Afstand);
    CheckLoadCount(c, load->Aantal);
    c.Real(Raw("P"), load->P, 0, CheckNoLimit);
  }
  for (TKabelKoken* load : cable.Kokens) {
    if (load == nullptr) continue;
    CheckLoadPlace(c, load->Afstand);
    CheckLoadCount(c, load->Aantal);
    c.Real(Raw("P"), load->P, 0, CheckNoLimit);
  }
}

// Compares addresses, not contents. The search is linear, so collecting a group of n nodes costs
// on the order of n squared comparisons.
bool IsInList(const std::vector<TKnooppunt*>& nodes, const TKnooppunt* node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace controle_takken

// ---- Link groups ----

void CollectLinkGroup(std::vector<TKnooppunt*>& nodes, TKnooppunt* node) {
  // A start node that is already in the list ends the call at once, without walking its links. The
  // list is not cleared, so a filled list is extended and its nodes act as already visited.
  if (node == nullptr || controle_takken::IsInList(nodes, node)) return;
  // Walked with a list of its own rather than by recursion: a long chain of links must not
  // exhaust the stack.
  std::vector<TKnooppunt*> pending{node};
  // A node enters the result when it is queued, not when it is taken out. That keeps a node
  // reached over two links from being queued twice and makes a ring of links come to an end.
  nodes.push_back(node);
  while (!pending.empty()) {
    TKnooppunt* current = pending.back();
    pending.pop_back();
    // Both loops below pass the node at the far end of a link through this one test, so null ends
    // and nodes already found are dropped in the same way.
    auto visit = [&](TKnooppunt* next) {
      if (next == nullptr || controle_takken::IsInList(nodes, next)) return;
      nodes.push_back(next);
      pending.push_back(next);
    };
    // A node keeps its branches in two lists, by the end at which it is attached. Both must be
    // walked, each towards the opposite end, or links drawn in the other direction would be
    // missed. Switch states are not read, so an open link also joins its nodes into the group.
    for (TTak* branch : current->FirstTakken) {
      if (GetBranchKindCode(branch) == tkLink) visit(branch->SecKnoop);
    }
    for (TTak* branch : current->SecTakken) {
      if (GetBranchKindCode(branch) == tkLink) visit(branch->FirstKnoop);
    }
  }
}

// One attached line is enough to answer false. Both branch lists of a node are searched, since a
// line may start or end there. An empty list gives true.
bool IsLinkGroupWithoutLines(const std::vector<TKnooppunt*>& nodes) {
  for (const TKnooppunt* node : nodes) {
    if (node == nullptr) continue;
    for (const TTak* branch : node->FirstTakken) {
      if (controle_takken::IsLineKind(GetBranchKindCode(branch))) return false;
    }
    for (const TTak* branch : node->SecTakken) {
      if (controle_takken::IsLineKind(GetBranchKindCode(branch))) return false;
    }
  }
  return true;
}

// The voltage comes in by value, so it stays the same while the nodes are being overwritten. The
// exact comparison keeps nodes that already have it free of a correction line.
void SetLinkGroupVoltage(const std::vector<TKnooppunt*>& nodes, double voltage) {
  for (TKnooppunt* node : nodes) {
    if (node != nullptr && node->Unom != voltage) SetAndLogDouble(node->Unom, voltage, "Unom", node->Notitie);
  }
}

void AlignLinkedNodeVoltages(TKnooppunt* a, TKnooppunt* b) {
  if (a == nullptr || b == nullptr || a->Unom == b->Unom) return;
  // With 10 and 10.4 the difference is about 4 % and the alignment goes on; with 10 and 12 it
  // stops here and both nodes keep their voltage.
  if (GetRelativeDifference(a->Unom, b->Unom) > 0.05) return;
  std::vector<TKnooppunt*> groupA;
  std::vector<TKnooppunt*> groupB;
  CollectLinkGroup(groupA, a);
  CollectLinkGroup(groupB, b);
  // The voltages are read before either group changes: a and b may lie in one group.
  const double ua = a->Unom;
  const double ub = b->Unom;
  // B is tried first, so A's voltage wins when both groups are free: with 10 at A and 10.4 at B,
  // all of B's group becomes 10. When both groups have lines, nothing changes and
  // CheckEqualVoltageEnds opens the branch.
  if (IsLinkGroupWithoutLines(groupB)) {
    SetLinkGroupVoltage(groupB, ua);
  } else if (IsLinkGroupWithoutLines(groupA)) {
    SetLinkGroupVoltage(groupA, ub);
  }
}

// ---- Checks ----

bool CheckConnection(TVerbinding* connection, std::string& messages, bool repair, bool bare) {
  using namespace controle_takken;
  // Without an object there is no Notitie to record corrections in, so this test has to come
  // before the chain is made.
  if (connection == nullptr) {
    SetNotAssignedText(messages, GetBranchKindWord(tkVerbinding));
    return false;
  }
  controle_keten::StartMessages(messages, bare, connection, 31);
  // The chain writes messages to the caller's text and corrections to the connection's own
  // Notitie.
  TCheckChain c(messages, repair, connection->Notitie);
  CheckEqualVoltageEnds(c, *connection);
  if (!c.Ok) return false;
  const auto& parts = connection->Verbindingdelen;
  // A single null part is treated like a missing list. The loop and the reactance repair below use
  // the parts without testing them, so they depend on this refusal.
  if (parts.empty() || std::find(parts.begin(), parts.end(), nullptr) != parts.end()) {
    c.Refuse("geen verbindingdelen;");
    return false;
  }
  // An apostrophe in a connection's name is reported also in repair mode.
  c.TextNoRepair(Tr("Naam"), connection->Naam, ValidateNoQuoteName);
  c.Text(Tr("Veld1"), connection->FirstVeld, ValidateNoQuote);
  c.Text(Tr("Veld2"), connection->SecVeld, ValidateNoQuote);
  // The loop ends after the first part that leaves Ok false, so later parts are not tested then.
  for (std::size_t i = 0; i < connection->Verbindingdelen.size() && c.Ok; ++i) {
    TVerbindingdeel* part = connection->Verbindingdelen[i];
    c.IntRange(Tr("Nr"), connection->Nr, 1, 99999);
    // Parts are numbered from 1 in the messages: index 1 gives "verbindingdeel 2: " in front of
    // the caption.
    const std::string prefix = Vertaal("verbindingdeel") + " " + std::to_string(i + 1) + ": ";
    c.Text(Tr(prefix, "Omschrijving"), part->Omschrijving, ValidateNoQuoteTextString);
    c.Real(Raw(prefix, "TR"), part->TR, 0, 100);
    c.Real(Raw(prefix, "C"), part->C, 0, CheckNoLimit);
    c.Real(Raw(prefix, "C0"), part->C0, 0, CheckNoLimit);
    // All three currents must be at least 1, since no selection among them is made here as Gselect
    // does for a cable part.
    c.Real(Tr(prefix, "Inom1"), part->Inom1, 1, CheckNoLimit);
    c.Real(Tr(prefix, "Inom2"), part->Inom2, 1, CheckNoLimit);
    c.Real(Tr(prefix, "Inom3"), part->Inom3, 1, CheckNoLimit);
    c.Real(Tr(prefix, "TInom"), part->TInom, 0, 100);
    c.Real(Raw(prefix, "Ik(1s)"), part->Ik1s, 0, CheckNoLimit);
    c.Real(Raw(prefix, "TIk(1s)"), part->TIk1s, 0, 1000);
  }
  // A connection needs some reactance for the calculations: in repair mode a total of
  // (nearly) none gets the smallest allowed in its first part.
  if (repair && !(std::abs(GetConnectionTotalByKey(*connection, false, 1, "X", 0)) >= 1e-7)) {
    // The negated comparison above also lets a NaN total in, because every comparison with NaN is
    // false.
    connection->Verbindingdelen.front()->X = 1e-7;
  }
  // The total is computed again, so it includes the repair just made. Its size is tested, not its
  // sign: a total of -0.2 passes as 0.2.
  c.RealRange(Tr("Totale X"), std::abs(GetConnectionTotalByKey(*connection, false, 1, "X", 0)), 1e-7, CheckNoLimit);
  return c.Ok;
}

// Unlike the other three checks, this one goes on after the test of the ends. That works because
// the later tests read only the link's own fields and never its nodes.
bool CheckLink(TLink* link, std::string& messages, bool repair, bool bare) {
  using namespace controle_takken;
  if (link == nullptr) {
    SetNotAssignedText(messages, GetBranchKindWord(tkLink));
    return false;
  }
  controle_keten::StartMessages(messages, bare, link, 31);
  TCheckChain c(messages, repair, link->Notitie);
  CheckEqualVoltageEnds(c, *link);
  c.IntRange(Tr("Nr"), link->Nr, 1, 99999);
  CheckNameAndFields(c, *link);
  // The rated current matters only for a link marked Beperkt; otherwise it may hold any value, 0
  // included.
  if (link->Beperkt) c.Real(Tr("Inom"), link->Inom, 1, CheckNoLimit);
  c.Real(Raw("Ik(1s)"), link->Ik1s, 0, CheckNoLimit);
  return c.Ok;
}

bool CheckChokeCoil(TSmoorSpoel* coil, std::string& messages, bool repair, bool bare) {
  using namespace controle_takken;
  if (coil == nullptr) {
    SetNotAssignedText(messages, GetBranchKindWord(tkSmoorSpoel));
    return false;
  }
  controle_keten::StartMessages(messages, bare, coil, 31);
  TCheckChain c(messages, repair, coil->Notitie);
  CheckEqualVoltageEnds(c, *coil);
  if (!c.Ok) return false;
  // A coil without its type copy cannot be calculated; it is reported like the type of
  // every other typed branch.
  if (coil->SmoorSpoelType == nullptr) {
    c.Refuse("type niet toegekend;");
    return false;
  }
  TSmoorSpoelType& t = *coil->SmoorSpoelType;
  c.IntRange(Tr("Nr"), coil->Nr, 1, 99999);
  CheckNameAndFields(c, *coil);
  c.Text(Tr("Smoorspoeltype"), t.Naam, ValidateNoQuoteTypeName);
  c.Text(Tr("Korte typenaam"), t.ShortNaam, ValidateNoQuoteShortName);
  // An impossible type voltage is replaced by that of the first node, which is why the ends must
  // have been accepted before this point.
  c.Replace(Tr("Unom"), t.Unom, 0.001, 999, coil->FirstKnoop->Unom);
  c.Real(Raw("R"), t.R, 0, CheckNoLimit);
  // X needs a size of at least 0.001, while X0 and X2 below may have either sign and may also be
  // 0.
  c.Magnitude(Raw("X"), t.X, 0.001, CheckNoLimit);
  c.Real(Raw("R0"), t.R0, 0, CheckNoLimit);
  c.Real(Raw("X0"), t.X0, -CheckNoLimit, CheckNoLimit);
  c.Real(Raw("R2"), t.R2, 0, CheckNoLimit);
  c.Real(Raw("X2"), t.X2, -CheckNoLimit, CheckNoLimit);
  c.Real(Tr("Inom"), t.Inom, 1, CheckNoLimit);
  c.Real(Raw("Ik(2s)"), t.Ik2s, 0, CheckNoLimit);
  return c.Ok;
}

bool CheckCable(TKabel* cable, std::string& messages, bool repair, bool bare) {
  using namespace controle_takken;
  if (cable == nullptr) {
    SetNotAssignedText(messages, GetBranchKindWord(tkKabel));
    return false;
  }
  controle_keten::StartMessages(messages, bare, cable, 31);
  TCheckChain c(messages, repair, cable->Notitie);
  CheckEqualVoltageEnds(c, *cable);
  if (!c.Ok) return false;
  // The tests on the number of parts come before front() is called, which is undefined on an empty
  // vector.
  if (cable->Kabeldelen.empty()) {
    c.Refuse("geen kabeldelen;");
    return false;
  }
  if (cable->Kabeldelen.size() > 1) {
    c.Refuse("meerdere kabeldelen;");
    return false;
  }
  // Cable numbers may run to 199999; the other branches stop at 99999.
  c.IntRange(Tr("Nr"), cable->Nr, 1, 199999);
  CheckNameAndFields(c, *cable);
  if (!c.Ok) return false;
  TKabeldeel* part = cable->Kabeldelen.front();
  if (part == nullptr) {
    c.Refuse("geen kabeldelen;");
    return false;
  }
  // The part is known to exist here.
  CheckCablePart(c, *part);
  c.Pattern(cable->PVPatroon);
  CheckCableLoads(c, *cable);
  return c.Ok;
}

}  // namespace wexa
