#include "core/fileformat/leesdiensten.h"

#include "core/model/knooppunt.h"
#include "core/model/omschrijving.h"
#include "core/typelib/controle_annotaties.h"
#include "core/typelib/controle_netdata.h"

namespace wexa {

namespace leesdiensten_detail {
constexpr int32_t LongCapitalised = 8;
}  // namespace leesdiensten_detail

std::string DescribeReadObject(const TKardonObject* object) {
  return DescribeObject(object, leesdiensten_detail::LongCapitalised);
}
std::string DescribeReadSheet(const TSheet& sheet) { return DescribeSheet(sheet); }
std::string DescribeReadGrowth(const TGroei& growth) { return DescribeLoadGrowth(growth); }
std::string DescribeReadPattern(const TPatroon& pattern) { return DescribeLoadPattern(pattern); }

bool CheckReadSheet(TSheet& sheet, std::string& message) { return CheckSheet(&sheet, message, false, false); }
bool CheckReadGrowth(TGroei& growth, std::string& message) { return CheckLoadGrowth(&growth, message, true, false); }
bool CheckReadPattern(TPatroon& pattern, std::string& message) {
  return CheckLoadPattern(&pattern, message, true, false);
}
// A file holds nodes by the ten thousand and nearly all pass: the node's description
// (kind word, name, ID, short name and number) is made only for a node that fails, which
// gives the same message as the check's own start, since the repairs the check may make
// change none of those fields unless one holds an apostrophe.
bool CheckReadNode(TKnooppunt& node, std::string& message, bool repair) {
  constexpr uint8_t NodeCheckDescription = 79;
  const auto quoted = [](const std::string& text) { return text.find('\'') != std::string::npos; };
  if (quoted(node.Naam) || quoted(node.ShortNaam) || quoted(node.ID)) return CheckNode(&node, message, repair, false);
  std::string faults;
  if (CheckNode(&node, faults, repair, true)) return true;
  message = DescribeObjectByFlags(&node, NodeCheckDescription, true) + ": " + faults;
  return false;
}
bool CheckReadText(TTekst& text, std::string& message) { return CheckText(&text, message, false); }
bool CheckReadFrame(TKader& frame, std::string& message) { return CheckFrame(&frame, message, false); }
bool CheckReadLegend(TLegenda& legend, std::string& message) { return CheckLegend(&legend, message, false, false); }

}  // namespace wexa
