/*
 * Reads remark lines and network topology and turns them into message counts, station numbers,
 * main cable groups and identification texts. ParseBuildMessages works on comment text alone and
 * can run at any time. NumberStations must come before GroupMainCables, which reads the station
 * number in each node's Voedingnabij and uses it as an index into the returned feeding points. The
 * main cable records belong to the caller, but the nodes and cables they point to stay the
 * network's, so they must not outlive it.
 */
#include "core/calc/knelpuntinvoer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "core/editing/topologie.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/teksthulp.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"

#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace knelpuntinvoer_detail {

// A null errors list is allowed: the line is dropped and the caller still gets the fallback value.
void AddError(TStringList* errors, const std::string& line) {
  if (errors != nullptr) errors->Add(line);
}

// The JSON reader takes bytes; every character beyond ASCII becomes one "?".
std::string AsciiOnly(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // The loop has no increment because Utf8DecodeAt moves i past the character it decodes; "a"
  // followed by a two-byte letter gives "a?".
  for (std::size_t i = 0; i < s.size();) {
    const char32_t c = Utf8DecodeAt(s, i);
    out += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return out;
}

int32_t IntegerValue(const std::string& name, const std::string& value, TStringList* errors) {
  int32_t n = 0;
  if (!TryParseIntegerText(value, n)) AddError(errors, "Commentaar: " + name + " is geen geheel getal; 0 genomen");
  return n;
}

// The number of messages of one array and their codes; false when the member is not an array.
bool ReadMessages(const nlohmann::json& controle, const char* member, int32_t& count, std::string& codes) {
  const auto it = controle.find(member);
  // A missing member is no error: count keeps the caller's 0 and codes stays unchanged.
  if (it == controle.end()) return true;
  if (!it->is_array()) return false;
  count = static_cast<int32_t>(it->size());
  for (const nlohmann::json& e : *it) {
    // A message that is not a string is still counted and is read through its JSON text: the
    // number 123 yields code "123", an object starts with a brace and yields none.
    const std::string text = e.is_string() ? e.get<std::string>() : e.dump();
    const std::string code = Utf8Left(text, 3);
    // Repeated codes are kept once while count includes every message, so "101 x" and "101 y" give
    // count 2 and codes "101; ".
    if (IsIntegerText(code)) AppendUniqueCode(code, codes, false);
  }
  return true;
}

// Everything is gathered in locals and copied to m only at the end, so a value rejected halfway,
// say with a good Errors but a bad Warnings, leaves m as it was.
void ReadChecking(const std::string& value, TBuildMessages& m, TStringList* errors) {
  const auto bad = [&](const char* why) { AddError(errors, std::string("Commentaar: Checking ") + why + "; genegeerd"); };
  if (value.size() > MaxBuildCheckJsonBytes) return bad("is te lang");
  bool tooDeep = false;
  // The root is at depth 0, CONTROLE at 1, its arrays at 2 and their messages at 3, well within
  // the limit. Once tooDeep is set, the callback refuses everything that follows, so no deep tree
  // is kept.
  const nlohmann::json::parser_callback_t guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > MaxBuildCheckJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  // The final false turns off exceptions; a syntax error comes back as a discarded value instead.
  const nlohmann::json doc = nlohmann::json::parse(AsciiOnly(value), guard, false);
  // Tested before the shape of doc, because the refused values change what doc holds and would
  // lead to a misleading message.
  if (tooDeep) return bad("is te diep genest");
  if (doc.is_discarded()) return bad("is geen JSON");
  if (!doc.is_object()) return bad("is geen JSON-object");
  const auto controle = doc.find("CONTROLE");
  if (controle == doc.end()) return;
  if (!controle->is_object()) return bad("heeft geen object CONTROLE");
  int32_t errorsCount = 0, warningsCount = 0;
  // Starts from the codes already held, so the check codes are added to them and duplicates are
  // recognised across both arrays.
  std::string codes = m.Codes;
  if (!ReadMessages(*controle, "Errors", errorsCount, codes)) return bad("heeft geen lijst Errors");
  if (!ReadMessages(*controle, "Warnings", warningsCount, codes)) return bad("heeft geen lijst Warnings");
  m.CheckErrors = errorsCount;
  m.CheckWarnings = warningsCount;
  m.Codes = codes;
}

}  // namespace knelpuntinvoer_detail

void AppendUniqueCode(const std::string& code, std::string& codes, bool always) {
  if (!always && TextKeyIgnoringCase(codes).find(TextKeyIgnoringCase(code)) != std::string::npos) return;
  codes += code + "; ";
}

TBuildMessages ParseBuildMessages(const TStringList& comment, TStringList* errors) {
  using namespace knelpuntinvoer_detail;
  TBuildMessages m;
  // Lines without a name and value are skipped. Names must match exactly, case included, and a
  // later "Build errors" or "Build warnings" line replaces an earlier one.
  for (int i = 0; i < comment.Count(); ++i) {
    std::string name, value;
    if (!SplitNameValue(comment[i], name, value)) continue;
    name = Trim(name);
    value = Trim(value);
    if (name == "Build errors") m.BuildErrors = IntegerValue(name, value, errors);
    else if (name == "Build warnings") m.BuildWarnings = IntegerValue(name, value, errors);
    else if (name == "Build codes") m.Codes = value;
    else if (name == "Checking") ReadChecking(value, m, errors);
  }
  return m;
}

namespace knelpuntinvoer_detail {

std::string Remark(const TStringList& remarks, const char* name) { return GetRemarkValuesByName(remarks, name); }

// A missing node counts as station 0, so the callers' "above 0" tests also cover branches with an
// open end.
int32_t StationOf(const TKnooppunt* node) { return node != nullptr ? node->Voedingnabij : 0; }

// The side must fit the list passed: 1 for branches that start at the node, 2 for those that end
// there. The first match in list order wins.
TTak* FirstClosedCable(const std::vector<TTak*>& branches, int32_t side, bool withConnectionID) {
  for (TTak* b : branches) {
    if (b == nullptr || GetBranchKindCode(b) != tkKabel || !IsBranchSideClosed(*b, side)) continue;
    if (!withConnectionID || !IsBlankText(Remark(b->Bijzonderheden, "VerbindingID"))) return b;
  }
  return nullptr;
}

}  // namespace knelpuntinvoer_detail

std::vector<TKnooppunt*> NumberStations(TNetwerk& network) {
  using namespace knelpuntinvoer_detail;
  std::vector<TKnooppunt*> points;
  DetermineNearestSupply(network, false, &points);
  // Guarantees that entry 0 exists, so station numbers can index the list directly even when no
  // supply was found.
  if (points.empty()) points.push_back(nullptr);
  for (TKnooppunt* node : network.KnoopLijst)
    if (node != nullptr) node->DevInt[1] = node->Voedingnabij;
  for (TTak* b : network.TakLijst) {
    if (b == nullptr) continue;
    // Cleared first, so a branch that reaches no station does not keep a number from earlier use.
    // Closed ends in stations 2 and 5 give 2; a first end in station 0 and a closed second end in
    // 5 give 5.
    b->DevInt[1] = 0;
    if (IsBranchSideClosed(*b, 1) && StationOf(b->FirstKnoop) > 0)
      b->DevInt[1] = StationOf(b->FirstKnoop);
    else if (IsBranchSideClosed(*b, 2) && StationOf(b->SecKnoop) > 0)
      b->DevInt[1] = StationOf(b->SecKnoop);
  }
  return points;
}

int32_t GetMostFrequentInteger(const std::vector<int32_t>& values) {
  int32_t best = 0;
  std::ptrdiff_t bestCount = 0;
  for (const int32_t v : values) {
    const std::ptrdiff_t n = std::count(values.begin(), values.end(), v);
    // The strict comparison keeps the first value on ties: 3, 5, 5, 3 gives 3.
    if (n > bestCount) {
      best = v;
      bestCount = n;
    }
  }
  return best;
}

std::vector<std::unique_ptr<TMyHoofdkabel>> GroupMainCables(const TNetwerk& network,
                                                            const std::vector<TKnooppunt*>& feedingPoints) {
  using namespace knelpuntinvoer_detail;
  std::vector<std::unique_ptr<TMyHoofdkabel>> mains;
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || GetBranchKindCode(b) != tkKabel) continue;
    auto* cable = static_cast<TKabel*>(b);
    std::string id = Remark(cable->Bijzonderheden, "ID");
    if (id.empty()) id = Remark(cable->Bijzonderheden, "KabelID");
    // Cables with neither remark belong to no main cable and are left out.
    if (id.empty()) continue;
    const std::string key = UpperCaseText(id);
    auto it = std::find_if(mains.begin(), mains.end(), [&](const auto& m) { return UpperCaseText(m->ID) == key; });
    if (it == mains.end()) {
      auto m = std::make_unique<TMyHoofdkabel>();
      m->ID = id;
      m->VERBINDING_ID = GetCableConnectionID(cable);
      mains.push_back(std::move(m));
      // Adding to the vector can invalidate iterators, so it is taken again before use.
      it = mains.end() - 1;
    }
    TMyHoofdkabel& m = **it;
    m.Opmerkingen += BuildRemarkText(cable->Notitie, cable->Bijzonderheden);
    // Each closed end gives one vote, so a cable can vote twice. One cable with ends in 2 and 2
    // and another with 2 and 3 give 2, 2, 2, 3, hence station 2.
    if (IsBranchSideClosed(*cable, 1) && StationOf(cable->FirstKnoop) > 0)
      m.Voedingnabijnummers.push_back(StationOf(cable->FirstKnoop));
    if (IsBranchSideClosed(*cable, 2) && StationOf(cable->SecKnoop) > 0)
      m.Voedingnabijnummers.push_back(StationOf(cable->SecKnoop));
    m.Kabels.push_back(cable);
  }
  // A second pass is needed because the majority is known only after all cables have been grouped.
  for (const auto& m : mains) {
    m->Voedingnabijnummer = GetMostFrequentInteger(m->Voedingnabijnummers);
    const auto k = static_cast<std::size_t>(m->Voedingnabijnummer);
    // Station 0 or a number beyond the list gives an empty ID instead of an invalid index.
    m->Station_ID = m->Voedingnabijnummer > 0 && k < feedingPoints.size() ? GetNodeStationID(feedingPoints[k]) : "";
  }
  return mains;
}

std::string BuildRemarkText(const std::string& note, const TStringList& remarks) {
  std::string text = note.empty() ? std::string() : note + "; ";
  for (int i = 0; i < remarks.Count(); ++i) {
    std::string name, value;
    if (!SplitNameValue(remarks[i], name, value)) continue;
    // The "Build" prefix is matched with its case, "Check" without. Note "x" with "Build errors=2"
    // and "check=ok" gives "x; 2; ok; ".
    if (name.starts_with("Build") || UpperCaseText(name) == "CHECK") text += value + "; ";
  }
  return text;
}

std::string GetNodeStationID(const TKnooppunt* node) {
  return node != nullptr ? GetRemarkValuesByName(node->Bijzonderheden, "StationID") : std::string();
}

std::string GetTransformerStationID(const TTak* transformer) {
  if (transformer == nullptr) return {};
  std::string id = GetRemarkValuesByName(transformer->Bijzonderheden, "StationID");
  if (id.empty()) id = GetNodeStationID(transformer->SecKnoop);
  if (id.empty()) id = GetNodeStationID(transformer->FirstKnoop);
  return id;
}

std::string GetCableConnectionID(const TKabel* cable) {
  return cable != nullptr ? GetRemarkValuesByName(cable->Bijzonderheden, "VerbindingID") : std::string();
}

TKabel* FindConnectionCable(const TAansluiting& connection) {
  using namespace knelpuntinvoer_detail;
  const TKnooppunt* node = connection.Knooppunt;
  if (node == nullptr) return nullptr;
  // A VerbindingID outweighs direction: a cable ending here with one is chosen over a cable
  // starting here without one.
  TTak* found = FirstClosedCable(node->FirstTakken, 1, true);
  if (found == nullptr) found = FirstClosedCable(node->SecTakken, 2, true);
  if (found == nullptr) found = FirstClosedCable(node->FirstTakken, 1, false);
  if (found == nullptr) found = FirstClosedCable(node->SecTakken, 2, false);
  return static_cast<TKabel*>(found);
}

std::string GetConnectionEarthingText(const TAansluiting& c) {
  // The combined case must come first, since either single test would also be true for it.
  if (c.s_PEh_PEh && c.s_PEh_a) return "TTN";
  if (c.s_PEh_PEh) return "TN";
  if (c.s_PEh_a) return "TT";
  return {};
}

std::string GetTransformerEarthingText(const TTak& t) {
  bool earthed = false;
  double Ra = 0;
  if (GetBranchKindCode(&t) == tkTrafo) {
    earthed = static_cast<const TTrafo&>(t).s_PE_a;
    Ra = static_cast<const TTrafo&>(t).Ra;
  } else if (GetBranchKindCode(&t) == tkSpecialTrafo) {
    earthed = static_cast<const TSpecialTrafo&>(t).s_PE_a;
    Ra = static_cast<const TSpecialTrafo&>(t).Ra;
  }
  if (earthed) return FormatFloatAuto(Ra) + " Ohm";
  // The node's own earthing is tested here as well, because an empty text returned from this side
  // would keep the first side from being tried.
  if (t.Sec_s_PE && t.SecKnoop != nullptr && t.SecKnoop->s_PE_a) return GetNodeEarthingText(*t.SecKnoop);
  if (t.First_s_PE && t.FirstKnoop != nullptr && t.FirstKnoop->s_PE_a) return GetNodeEarthingText(*t.FirstKnoop);
  return {};
}

std::string GetNodeEarthingText(const TKnooppunt& node) {
  return node.s_PE_a ? FormatFloatAuto(node.Ra) + " Ohm" : std::string();
}

bool IsBusbarNode(const TKnooppunt& node) {
  // One busbar symbol among several presentations is enough; a node without presentations is not a
  // busbar. Null entries are skipped.
  return std::any_of(node.Presentaties.begin(), node.Presentaties.end(), [](const TKardonObjectPresentatie* p) {
    const auto* np = static_cast<const TKnooppuntPresentatie*>(p);
    return np != nullptr && (np->Symbool == ksVerticaal || np->Symbool == ksHorizontaal);
  });
}

}  // namespace wexa
