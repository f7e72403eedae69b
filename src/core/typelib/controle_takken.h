// The data checks of branches (connections, cables, transformers, choke coils, special
// transformers, links) and of three-winding transformers, and the alignment of node
// voltages over groups of linked nodes that the repair of a branch may do.
//
// Every check: (object, in-out message text, repair, bare) -> true when every test passed,
// with the conventions of the data checks (core/typelib/controle.h). Repairs change the
// branch's own type copy, never the type library, and are recorded in its Notitie.
#pragma once

#include <string>
#include <vector>

namespace wexa {

struct TKnooppunt;
struct TVerbinding;
struct TKabel;
struct TTrafo;
struct TSmoorSpoel;
struct TSpecialTrafo;
struct TLink;
struct TDwTrafo;

bool CheckTransformer(TTrafo* transformer, std::string& messages, bool repair, bool bare);
bool CheckSpecialTransformer(TSpecialTrafo* transformer, std::string& messages, bool repair, bool bare);

// Connections, links, choke coils and cables join nodes of one voltage. In repair mode the
// two node voltages are first aligned (AlignLinkedNodeVoltages); when they still differ
// the branch is opened and the check goes on. Without repair a difference fails.
bool CheckConnection(TVerbinding* connection, std::string& messages, bool repair, bool bare);
bool CheckLink(TLink* link, std::string& messages, bool repair, bool bare);
// A choke coil without its type copy fails with "type niet toegekend; ".
bool CheckChokeCoil(TSmoorSpoel* coil, std::string& messages, bool repair, bool bare);
// A cable has exactly one cable part.
bool CheckCable(TKabel* cable, std::string& messages, bool repair, bool bare);

// Makes the voltages of two nodes equal where that is safe: not when they differ by more
// than 5 %, and only by giving the whole link group (the node and every node reachable over
// links) of one of them the other's voltage, the group of B when it has no connection,
// cable or choke coil, else that of A when it has none. Each node changed gets a correction
// line in its own Notitie.
void AlignLinkedNodeVoltages(TKnooppunt* a, TKnooppunt* b);
// Adds the node and every node reachable from it over links to the list, each once.
void CollectLinkGroup(std::vector<TKnooppunt*>& nodes, TKnooppunt* node);
// True when no node of the list has a connection, cable or choke coil attached.
bool IsLinkGroupWithoutLines(const std::vector<TKnooppunt*>& nodes);
// Sets the Unom of every node that differs from the voltage, recorded in its Notitie.
void SetLinkGroupVoltage(const std::vector<TKnooppunt*>& nodes, double voltage);

bool CheckThreeWindingTransformer(TDwTrafo* transformer, std::string& messages, bool repair, bool bare);

}  // namespace wexa
