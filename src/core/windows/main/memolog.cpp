/*
 * Turns "Checking" lines into a readable log for the text window and back into their stored form
 * after editing. MemoWeergave has RenderCheckLog expand the JSON and keeps the original line
 * beside the rendered ones. MemoNaOk looks for those rendered lines in the edited text, so it
 * needs the same TMemoWeergave that was shown.
 */
#include "core/windows/main/memolog.h"

#include <nlohmann/json.hpp>

#include "core/model/texthelpers.h"

namespace wexa {

namespace {

// The JSON parser refuses damaged UTF-8, so bytes outside ASCII are replaced before it sees them:
// the two bytes C3 A9 become a single "?".
std::string AlsAscii(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xC0) != 0x80) {
      out += '?';  // one question mark per character, not per byte
    }
  }
  return out;
}

std::string ElementTekst(const nlohmann::ordered_json& e) {
  // A string is shown without its quotes; other values appear as JSON text.
  if (e.is_string()) return e.get<std::string>();
  return e.dump();
}

}  // namespace

bool RenderCheckLog(const std::string& json, TStringList& regels) {
  if (json.size() > MaxCheckLogBytes) return false;
  int diepte = 0;
  bool teDiep = false;
  nlohmann::ordered_json::parser_callback_t bewaker = [&](int d, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
    diepte = d;
    // Returning false only drops the part being parsed, which could leave a valid but incomplete
    // document. The flag stays set so that the whole value is refused.
    if (d > MaxCheckLogDiepte) teDiep = true;
    return !teDiep;
  };
  // The last argument turns exceptions off; bad JSON comes back as a discarded value.
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(AlsAscii(json), bewaker, false);
  if (teDiep || doc.is_discarded() || !doc.is_object()) return false;
  // The whole shape is checked before the first Add, so a refusal leaves regels untouched.
  for (const auto& [naam, binnen] : doc.items()) {
    if (!binnen.is_object()) return false;
    for (const auto& [item, lijst] : binnen.items())
      if (!lijst.is_array()) return false;
  }
  regels.Add("Check log");
  for (const auto& [naam, binnen] : doc.items()) {
    regels.Add(" -" + naam);
    for (const auto& [item, lijst] : binnen.items()) {
      regels.Add("   -" + item + " [" + std::to_string(lijst.size()) + "]");
      for (const auto& e : lijst) regels.Add("      -" + ElementTekst(e));
    }
  }
  (void)diepte;
  return true;
}

TMemoWeergave MemoWeergave(const TStringList& lijst) {
  TMemoWeergave w;
  for (int i = 0; i < lijst.Count(); ++i) {
    std::string naam, waarde;
    if (!SplitNameValue(lijst[i], naam, waarde) || naam != "Checking") {
      w.Regels.Add(lijst[i]);
      continue;
    }
    TStringList log;
    if (!RenderCheckLog(waarde, log)) {
      w.Fouten.push_back("Fout bij het weergeven van de checking datalog");
      w.Regels.Add(lijst[i]);
      continue;
    }
    w.Blokken.push_back({lijst[i], log.Lines()});
    w.Regels.AddStrings(log);
  }
  return w;
}

TStringList MemoNaOk(const TMemoWeergave& weergave, const TStringList& bewerkt) {
  const std::vector<std::string>& regels = bewerkt.Lines();
  TStringList uit;
  std::vector<bool> gevonden(weergave.Blokken.size(), false);
  size_t blok = 0;
  size_t i = 0;
  while (i < regels.size()) {
    // The blocks keep their order; look for the next one not yet found here.
    bool vervangen = false;
    // A block can match only after the previous match, so two identical logs go back to their own
    // lines in order. A log moved ahead of an earlier match is not recognised; its text stays and
    // its original is added at the end.
    for (size_t b = blok; b < weergave.Blokken.size(); ++b) {
      const auto& w = weergave.Blokken[b].Weergave;
      if (i + w.size() <= regels.size() && std::equal(w.begin(), w.end(), regels.begin() + static_cast<long>(i))) {
        uit.Add(weergave.Blokken[b].Origineel);
        gevonden[b] = true;
        blok = b + 1;
        // A rendered log has at least its "Check log" line, so i moves forward on a match.
        i += w.size();
        vervangen = true;
        break;
      }
    }
    if (!vervangen) uit.Add(regels[i++]);
  }
  for (size_t b = 0; b < weergave.Blokken.size(); ++b)
    if (!gevonden[b]) uit.Add(weergave.Blokken[b].Origineel);
  return uit;
}

}  // namespace wexa
