// The data checks of the objects the branches and elements lean on: sheets, load
// behaviours, growths, patterns, nodes and rail systems, and the branch check that hands a
// branch to the check of its kind.
//
// Every check: (object, in-out message text, repair, bare) -> true when every test passed.
// The message text is overwritten: empty when bare, else the object's description and ": ",
// followed by one fault text per problem. In repair mode what can be corrected is corrected
// (for nodes and branches recorded in their Notitie) instead of reported.
#pragma once

#include <string>

namespace wexa {

struct TSheet;
struct TGedrag;
struct TGroei;
struct TPatroon;
struct TKnooppunt;
struct TRailSysteem;
struct TTak;

bool CheckSheet(TSheet* sheet, std::string& messages, bool repair, bool bare);
bool CheckLoadBehaviour(TGedrag* behaviour, std::string& messages, bool repair, bool bare);
// The number and name form one chain; the scaling and the growth are tested whatever the
// chain gave, so up to three fault texts can follow each other.
bool CheckLoadGrowth(TGroei* growth, std::string& messages, bool repair, bool bare);
bool CheckLoadPattern(TPatroon* pattern, std::string& messages, bool repair, bool bare);
// The nominal voltage must suit every connected object that is not deleted: a transformer
// or machine allows its type's voltage from / 1.2 to x 1.25, a cable, link or other branch
// only the voltage at its other end. A connected object without its type copy narrows
// nothing (its own check reports the missing type). The voltage has no repair form.
bool CheckNode(TKnooppunt* node, std::string& messages, bool repair, bool bare);
// All nodes of a rail system must have exactly the same nominal voltage.
bool CheckRailSystem(TRailSysteem* railSystem, std::string& messages, bool repair, bool bare);
// The check of the branch's kind; false with the message text untouched for anything else.
bool CheckBranch(TTak* branch, std::string& messages, bool repair, bool bare);

}  // namespace wexa
