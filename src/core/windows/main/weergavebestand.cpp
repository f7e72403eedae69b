/*
 * Moves user views between ini files and the shared list UserViews, one line of switches per view.
 * Reading runs from ReadViewsFile through ReadViewsSection to ParseViewLine; writing runs from
 * WriteViewsFiles through FormatViewLine. Both directions find a view's member by switch name with
 * FindViewField, so the text layout and the struct do not know each other. What goes wrong while
 * reading is gathered in SettingsMessages instead of stopping the load.
 */
#include "core/windows/main/weergavebestand.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/drawing/weergave.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/windows/main/definitiebestanden.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/weergaveregel.h"
#include "platform/envfile.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace weergavebestand_detail {

constexpr const char* ViewsSection = "Views";

// Views made by CreateDisplayView go back through FreeDisplayView. This covers the time before
// UserViews takes them over, also when an exception ends the reading.
struct TViewDeleter {
  void operator()(TView* view) const { FreeDisplayView(view); }
};
using TViewPtr = std::unique_ptr<TView, TViewDeleter>;

// "veld f, positie p = value" of a switch of the line layout.
std::string PositionText(std::string_view name, int value) {
  for (const TViewLinePosition& p : ViewLineLayout()) {
    if (p.Switch != name) continue;
    return Vertaal("veld") + " " + std::to_string(p.Field) + ", " + Vertaal("positie") + " " +
           std::to_string(p.Position) + " = " + std::to_string(value);
  }
  // A name the layout does not hold still gives a readable text, without field and position.
  return std::string(name) + " = " + std::to_string(value);
}

}  // namespace weergavebestand_detail

void ParseViewLine(TView& view, std::string_view line, TStringList* problems) {
  DecodeViewLine(line, [&](std::string_view name, int value) {
    const TViewField* field = FindViewField(name);
    // A position of the layout without a member in the view is passed over, so the line stays
    // readable.
    if (field == nullptr) return;
    if (field->Switch != nullptr) {
      view.*field->Switch = value != 0;
      return;
    }
    // A digit position can deliver up to 9 while the field may allow less: with a Max of 5, a 7 is
    // reported and stored as 0. The test comes before the cast to uint8_t.
    if (value < 0 || value > field->Max) {
      if (problems != nullptr) problems->Add(weergavebestand_detail::PositionText(name, value));
      value = 0;
    }
    view.*field->Number = static_cast<uint8_t>(value);
  });
}

std::string FormatViewLine(const TView& view) {
  return EncodeViewLine([&view](std::string_view name) {
    const TViewField* field = FindViewField(name);
    if (field == nullptr) return 0;
    return field->Switch != nullptr ? (view.*field->Switch ? 1 : 0) : static_cast<int>(view.*field->Number);
  });
}

void ReadViewsSection(const TMemIniFile& ini, const std::string& fileName, bool readOnly) {
  using namespace weergavebestand_detail;
  TStringList keys;
  ini.ReadSection(ViewsSection, keys);
  // Views and messages are gathered locally first; UserViews stays untouched until every key has
  // been read.
  std::vector<TViewPtr> views;
  TStringList messages;
  const std::string where = fileName + ": [" + ViewsSection + "] ";
  std::unordered_set<std::string> seen;  // the keys met, found through a hash
  for (int i = 0; i < keys.Count(); ++i) {
    const std::string& key = keys[i];
    if (key.empty()) continue;
    // The ini file answers a key that occurs twice with its later line: one view per key, or
    // the view edited in the dialog could be written back under the other one's changes.
    if (!seen.insert(ini.CaseSensitive() ? key : TextKeyIgnoringCase(key)).second) {
      messages.Add(where + key + ": " + Vertaal("komt meer dan eens voor; de laatste regel geldt."));
      continue;
    }
    TViewPtr view(CreateDisplayView());
    view->ReadOnly = readOnly;
    view->ViewFileNaam = fileName;
    view->Naam = key;
    // The name as read stays beside Naam, so that writing after a rename still knows the key in
    // the file.
    view->GelezenNaam = key;
    TStringList problems;
    ParseViewLine(*view, ini.ReadString(ViewsSection, key, ""), &problems);
    for (int p = 0; p < problems.Count(); ++p)
      messages.Add(where + key + ": " + problems[p] + ": " +
                   Vertaal("buiten het bereik van de instelling; de standaardwaarde wordt gebruikt."));
    views.push_back(std::move(view));
  }
  // With the room reserved, push_back cannot throw after release() has given up ownership;
  // otherwise a view could leak or the list end up half extended.
  UserViews.reserve(UserViews.size() + views.size());
  for (TViewPtr& view : views) UserViews.push_back(view.release());
  SettingsMessages.AddStrings(messages);
}

void ReadViewsFile(const std::string& fileName) {
  if (!FileExists(PathFromUtf8(fileName))) return;
  try {
    if (const std::unique_ptr<TMemIniFile> ini = ReadSettingsFile(fileName))
      ReadViewsSection(*ini, fileName, IsReadOnlyDefinitionFile(fileName));
  } catch (const std::exception& e) {
    SettingsMessages.Add(e.what());
  }
}

bool WriteViewsFiles(TStringList& errors, TStringList& lacking) {
  using namespace weergavebestand_detail;
  std::vector<TDefinitieInBestand> definities;
  // The entries hold the addresses of strings inside the views, so UserViews and its views must
  // stay as they are until WriteDefinitionFiles returns. Read-only views go along with their flag,
  // and a deleted view carries an empty line.
  for (TView* view : UserViews)
    if (view != nullptr)
      definities.push_back({view->ReadOnly, view->Deleted, &view->ViewFileNaam, &view->GelezenNaam, &view->Naam,
                            view->Deleted ? std::string() : FormatViewLine(*view)});
  return WriteDefinitionFiles(definities, ViewsSection, StartFolder + std::string(ProductName) + "Views.ini", errors, lacking);
}

}  // namespace wexa
