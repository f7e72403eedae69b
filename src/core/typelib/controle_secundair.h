// The data checks of secondary objects (measuring fields, load switches, fuses, circuit
// breakers with their relays, fault indicators), the dispatcher that picks the check of a
// secondary object's kind, and the placement checks that decide whether an element or a
// secondary object may join the network where it stands.
#pragma once

#include <string>

namespace wexa {

struct TNetwerk;
struct TElement;
struct TSecundair;
struct TMeetveld;
struct TLastSchakelaar;
struct TSmeltVeiligheid;
struct TVermogenSchakelaar;
struct TVerklikker;

// The check of the object's kind; false with the message text untouched for anything else.
bool CheckSecondary(TSecundair* secondary, std::string& messages, bool repair, bool bare);

// Every check: (object, in-out message text, repair, bare) -> true when every test passed,
// with the conventions of the data checks (core/typelib/controle.h). A missing type copy of
// a load switch, fuse or circuit breaker fails with "type niet toegekend; "; a relay that is
// switched on but has no settings record has nothing to test.
bool CheckMeasuringField(TMeetveld* field, std::string& messages, bool repair, bool bare);
bool CheckLoadSwitch(TLastSchakelaar* loadSwitch, std::string& messages, bool repair, bool bare);
bool CheckFuse(TSmeltVeiligheid* fuse, std::string& messages, bool repair, bool bare);
// In repair mode unknown entries of the blocking, back-up and trip-along lists are removed
// (each noted); otherwise every such entry is reported.
bool CheckCircuitBreaker(TVermogenSchakelaar* breaker, std::string& messages, bool repair, bool bare);
bool CheckFaultIndicator(TVerklikker* indicator, std::string& messages, bool repair, bool bare);

// A second source that is not deleted at one node is refused. The message text is started
// afresh with the element's description.
bool CheckElementPlacement(const TElement* element, std::string& messages);
// One switch, one protection, one measuring field (any number on a node) and one fault
// indicator per side of a carrier; run before the object joins the network's list.
bool CheckSecondaryPlacement(const TSecundair* secondary, const TNetwerk& network, std::string& messages);

}  // namespace wexa
