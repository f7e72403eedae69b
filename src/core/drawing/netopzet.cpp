/*
 * Turns short-circuit currents from a text file into source powers, and fills a network's growth
 * and pattern lists from the program options. The file path splits every line once, then walks
 * nodes, their sources and the split lines, changing the network in place and reporting through
 * the message list. The option path builds one object per usable name, runs its data check, and
 * then either hands the object to the network or frees it.
 */
#include "core/drawing/netopzet.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "core/engineering/teksthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/invoergrenzen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/typezoeken.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A list of a few hundred feeding points; anything far larger is not this file.
constexpr std::uintmax_t MaxShortCircuitFileBytes = 16u << 20;

struct TShortCircuitLine {
  std::string name, id, value;
};

// Fields that the line lacks stay empty, and text after a third tab is dropped. "A", tab, tab,
// "12.5" gives name "A", an empty id and value "12.5".
TShortCircuitLine SplitShortCircuitLine(const std::string& line) {
  TShortCircuitLine f;
  std::string* fields[3] = {&f.name, &f.id, &f.value};
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t tab = line.find('\t', start);
    *fields[i] = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return f;
}

std::string EntryOrBlank(const TStringList& list, int i) { return i < list.Count() ? list[i] : std::string(); }

}  // namespace

std::string ShortCircuitCurrentFileName(const std::string& networkFileName) {
  // A bare file name has an empty parent, so the result is then a path relative to the current
  // directory.
  const std::filesystem::path folder = PathFromUtf8(networkFileName).parent_path();
  return PathToUtf8(folder / "kortsluitstromen.txt");
}

int LeesKortsluitvermogens(TNetwerk& network, const std::string& fileName, TStringList& messages) {
  const std::filesystem::path path = PathFromUtf8(fileName);
  if (!FileExists(path)) return 0;
  TStringList lines;
  try {
    std::string bytes = ReadFileBytes(path, MaxShortCircuitFileBytes);
    // The three marker bytes are cut off as well; left in, they would become part of the first
    // line's node name and keep it from matching.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
      lines.SetText(RepairUtf8(std::string_view(bytes).substr(3)));
    } else {
      lines.SetText(Cp1252ToUtf8(bytes));
    }
  } catch (const std::exception& e) {
    messages.Add(Vertaal("Kortsluitstromen niet gelezen uit") + " " + fileName + ": " + e.what());
    return 0;
  }
  std::vector<TShortCircuitLine> fields;
  fields.reserve(static_cast<size_t>(lines.Count()));
  for (int i = 0; i < lines.Count(); ++i) fields.push_back(SplitShortCircuitLine(lines[i]));

  int changed = 0;
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr || (node->Naam.empty() && node->ID.empty())) continue;
    for (TElement* element : node->ElementLijst) {
      if (GetElementKindCode(element) != ekNetvoeding) continue;
      auto* source = static_cast<TNetvoeding*>(element);
      // Each source searches from the top, and the first matching line with a readable number
      // settles it. Two sources on one node therefore get the same power and count as two changes.
      for (const TShortCircuitLine& f : fields) {
        // An empty name or id in a line puts no condition on the node, so a line can select by
        // either one alone.
        if (!f.name.empty() && f.name != node->Naam) continue;
        if (!f.id.empty() && f.id != node->ID) continue;
        double ik = 0;
        // An unreadable number does not end the search: a later matching line can still supply the
        // value.
        if (!TryParseFloatText(f.value, ik)) continue;
        // kA times kV gives MVA: 10 kA at 10 kV becomes 1.732 · 10 · 10, about 173.2 MVA.
        const double sk = std::sqrt(3.0) * ik * node->Unom;
        // The negated range test also refuses NaN, for which both comparisons are false. The
        // source then keeps its old Sk2nom, and later lines are not tried.
        if (!(sk > 0 && sk <= KortsluitvermogenMaximum)) {
          // A zero, negative or unusable power would silently change the calculation inputs,
          // and one that the source dialog refuses would not survive the next save.
          messages.Add(Vertaal("Kortsluitstroom overgeslagen bij") + " " + node->Naam + ": Ik\"=" + f.value);
          break;
        }
        source->Sk2nom = sk;
        SetRemarkLine(node->Bijzonderheden, "Ik\"=" + f.value);
        messages.Add(Vertaal("Kortsluitvermogen gezet bij") + " " + node->Naam + " " + source->Naam + ": " +
                     FormatFloatDecimals(1, false, sk) + " MVA (Ik\"=" + f.value + " kA)");
        ++changed;
        break;
      }
    }
  }
  return changed;
}

void CreateDefaultGrowths(TNetwerk& network) {
  if (ProgramOptions == nullptr) return;
  const TStringList& names = ProgramOptions->Default_Groeinamen;
  const TStringList& percentages = ProgramOptions->Default_Groeipercentages;
  for (int i = 0; i < names.Count(); ++i) {
    double percentage = 0;
    if (IsBlankText(names[i]) || !TryParseFloatText(EntryOrBlank(percentages, i), percentage)) continue;
    TGroei* growth = CreateLoadGrowth(&network);
    // The name is shortened before the check, so the check judges the name that will be stored.
    growth->Naam = TakeLeftChars(names[i], 25);
    growth->Groei[1] = percentage;
    std::string messages;
    // On success the network's list holds the pointer; otherwise the growth must be freed here, as
    // nothing else refers to it. The check's messages are dropped, so a refused default disappears
    // silently.
    if (CheckLoadGrowth(growth, messages, false, false)) {
      network.GroeiLijst.push_back(growth);
    } else {
      FreeLoadGrowth(growth);
    }
  }
}

void CreateDefaultPatterns(TNetwerk& network) {
  if (ProgramOptions == nullptr) return;
  const TStringList& names = ProgramOptions->Default_Patroonnamen;
  const TStringList& types = ProgramOptions->Default_Patroontypenamen;
  for (int i = 0; i < names.Count(); ++i) {
    const std::string typeName = EntryOrBlank(types, i);
    if (IsBlankText(names[i]) || IsBlankText(typeName)) continue;
    const TPatroonType* type = FindProfileTypeByName(typeName);
    // The type is looked up before the pattern is created, so skipping an unknown type leaves
    // nothing to free.
    if (type == nullptr) continue;
    TPatroon* pattern = CreateLoadPattern(&network);
    pattern->Naam = TakeLeftChars(names[i], 25);
    // The pattern fills its own PatroonType object and does not hold on to the pointer into the
    // type library.
    CopyLoadPatternType(*type, *pattern->PatroonType);
    std::string messages;
    if (CheckLoadPattern(pattern, messages, false, false)) {
      network.PatroonLijst.push_back(pattern);
    } else {
      FreeLoadPattern(pattern);
    }
  }
}

}  // namespace wexa
