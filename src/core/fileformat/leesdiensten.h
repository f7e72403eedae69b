// What the network-file sections of this module need of the descriptions and data checks of
// other modules, in the form in which the readers run them: one place that names which check
// runs with or without repair.
#pragma once

#include <string>

namespace wexa {

struct TKardonObject;
struct TSheet;
struct TGroei;
struct TPatroon;
struct TKnooppunt;
struct TTekst;
struct TKader;
struct TLegenda;

// The long description with a capital first letter.
std::string DescribeReadObject(const TKardonObject* object);
std::string DescribeReadSheet(const TSheet& sheet);
std::string DescribeReadGrowth(const TGroei& growth);
std::string DescribeReadPattern(const TPatroon& pattern);

// The data checks as the readers run them: message is overwritten with the check's text
// (the description first); true when every test passed.
bool CheckReadSheet(TSheet& sheet, std::string& message);        // no repair
bool CheckReadGrowth(TGroei& growth, std::string& message);      // repair
bool CheckReadPattern(TPatroon& pattern, std::string& message);  // repair
bool CheckReadNode(TKnooppunt& node, std::string& message, bool repair = true);
bool CheckReadText(TTekst& text, std::string& message);
bool CheckReadFrame(TKader& frame, std::string& message);
bool CheckReadLegend(TLegenda& legend, std::string& message);  // no repair

}  // namespace wexa
