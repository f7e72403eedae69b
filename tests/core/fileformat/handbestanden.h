// Network files written by hand in the tests of the older versions: a file of a version
// with one sheet and two nodes, opened through the opener, and the look-ups the tests use.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/fileformat/openen.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "platform/stringlist.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {

// A node line of the version: W7.13 holds a flag between the position and the failure
// frequency and an integer behind it, W7.12 and W7.11 the flag only.
inline std::string NodeLine(int32_t version, int nr, const std::string& unom, const std::string& failures = "0,5") {
  // (The writer writes the discarded integer of W7.13 as 0.)
  std::string line = "#1 " + std::to_string(nr) + " 0 'K" + std::to_string(nr) + "' '' '' " + unom +
                     " 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
  if (version <= 13) line += "0 ";
  line += failures;
  if (version == 13) line += " 0";
  return line + "\r\n#9 1 " + std::to_string(nr * 100) +
         " 0 11 $00FF0000 4 4 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n";
}

inline std::string FileOf(int32_t version, const std::string& sections, const std::string& nodes = "") {
  return "W7." + std::to_string(version) + "\r\nNETWORK\r\n\r\n[SHEET]\r\n#1 1 'Blad' $00FFFFFF 0 0 0 0 0 0 0 0 0 0\r\n"
         "[]\r\n\r\n[NODE]\r\n" +
         (nodes.empty() ? NodeLine(version, 1, "0,4") + NodeLine(version, 2, "10") : nodes) + "[]\r\n\r\n" +
         sections;
}

struct TRead {
  TNetworkHolder net;
  int32_t code = -1;
  std::vector<std::string> messages;
};

inline void Open(TRead& read, const std::string& text, const std::string& name) {
  TScratchFolder dir("hand_" + name);
  const std::string file = dir.File("net.wnf");
  std::ofstream(file, std::ios::binary) << text;
  TStringList messages;
  read.code = OpenNetworkFile(*read.net, file, messages);
  read.messages = messages.Lines();
}

inline const TKnooppunt& NodeNr(const TNetwerk& net, int32_t nr) {
  for (const TKnooppunt* node : net.KnoopLijst)
    if (node->Nr == nr) return *node;
  throw std::runtime_error("no node " + std::to_string(nr));
}

template <class T>
const T& OnlyElement(const TNetwerk& net, int32_t nodeNr) {
  const TKnooppunt& node = NodeNr(net, nodeNr);
  if (node.ElementLijst.size() != 1) throw std::runtime_error("not one element");
  return *static_cast<const T*>(node.ElementLijst[0]);
}

}  // namespace wexa::fileformat_test
