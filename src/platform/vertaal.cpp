/*
 * Holds one dictionary for the whole process and answers lookups from it, falling back to the text
 * that was asked for. Loading and setting fill a new dictionary on the side and hand it to
 * Install, the one place that changes the shared state, so a lookup meets the old dictionary or
 * the new one but none half filled. Lookups test an atomic flag first and take the shared lock
 * only when it is set.
 */
#include "platform/vertaal.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <unordered_map>

#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"

namespace wexa {

namespace vertaal_detail {

using Dictionary = std::unordered_map<std::string, std::string>;

struct State {
  std::shared_mutex mutex;
  std::shared_ptr<const Dictionary> dictionary;
  // Whether a dictionary is in force, readable without the lock: without one (the Dutch
  // program) a lookup costs no locking.
  std::atomic<bool> present{false};
};

// The state is built at the first call, which the language makes thread-safe, so lookups during
// static initialisation work too.
State& Global() {
  static State state;
  return state;
}

// Pointer and flag change under the exclusive lock. The old dictionary is freed while no lookup
// can be reading it, since Vertaal copies its answer before letting go of the shared lock.
void Install(std::shared_ptr<const Dictionary> d) {
  State& s = Global();
  std::unique_lock lock(s.mutex);
  s.dictionary = std::move(d);
  s.present.store(s.dictionary != nullptr, std::memory_order_release);
}

// Undoes the escapes of the dictionary file; false for an unknown escape.
bool Unescape(std::string_view in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    // Steps to the character after the backslash; a backslash at the end of the text is refused as
    // well.
    if (++i >= in.size()) return false;
    switch (in[i]) {
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

}  // namespace vertaal_detail

std::string Vertaal(std::string_view dutch) {
  // The checks of a network file ask for their captions by the hundred thousand: without a
  // dictionary no lock is taken, with one the lookup holds the shared lock and takes no
  // reference to the dictionary.
  vertaal_detail::State& s = vertaal_detail::Global();
  if (!s.present.load(std::memory_order_acquire)) return std::string(dutch);
  std::shared_lock lock(s.mutex);
  // Tested again because the dictionary may have been cleared between reading the flag and getting
  // the lock.
  if (s.dictionary) {
    const auto it = s.dictionary->find(std::string(dutch));
    if (it != s.dictionary->end()) return it->second;
  }
  return std::string(dutch);
}

// Only an unreadable file gives false. Bad lines are reported and skipped, and a file without one
// usable entry still puts an empty dictionary in force.
bool LoadTranslationDictionary(const std::filesystem::path& file, std::vector<std::string>& messages) {
  std::string text;
  try {
    text = ReadFileBytes(file, std::uintmax_t(64) << 20);
  } catch (const EWexaError& e) {
    messages.push_back(std::string("Kan het woordenboek niet lezen: ") + e.what());
    return false;
  }
  // Left in place, the mark would become part of the first line and hide its "#" or spoil its key.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  if (!IsValidUtf8(text)) {
    messages.push_back("Het woordenboek is geen geldige UTF-8-tekst: " + file.string());
    text = RepairUtf8(text);
  }
  auto dictionary = std::make_shared<vertaal_detail::Dictionary>();
  std::size_t lineNo = 0;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = file.filename().string() + " regel " + std::to_string(lineNo) + ": ";
    const std::size_t tab = line.find('\t');
    std::string key, value;
    if (tab == std::string::npos) {
      messages.push_back(where + "geen tab tussen tekst en vertaling");
      continue;
    }
    // The line is split at its first real tab before the escapes are undone, so an escaped tab
    // inside the Dutch text is not taken for the separator.
    if (!vertaal_detail::Unescape(std::string_view(line).substr(0, tab), key) ||
        !vertaal_detail::Unescape(std::string_view(line).substr(tab + 1), value)) {
      messages.push_back(where + "onbekende \\-code");
      continue;
    }
    if (key.empty()) {
      messages.push_back(where + "lege tekst");
      continue;
    }
    // emplace keeps the first entry for a text; SetTranslationDictionary lets the last one win.
    if (!dictionary->emplace(std::move(key), std::move(value)).second)
      messages.push_back(where + "tekst staat er al eerder in");
  }
  vertaal_detail::Install(std::move(dictionary));
  return true;
}

void SetTranslationDictionary(const std::vector<std::pair<std::string, std::string>>& entries) {
  auto d = std::make_shared<vertaal_detail::Dictionary>();
  for (const auto& [k, v] : entries) d->insert_or_assign(k, v);
  vertaal_detail::Install(std::move(d));
}

void ClearTranslationDictionary() { vertaal_detail::Install(nullptr); }

bool TranslationDictionaryInForce() { return vertaal_detail::Global().present.load(std::memory_order_acquire); }

}  // namespace wexa
