#include "core/fileformat/openen.h"

#include <algorithm>
#include <fstream>

#include "core/fileformat/loadW70.h"
#include "core/fileformat/loadW71.h"
#include "core/fileformat/loadW710.h"
#include "core/fileformat/loadW72.h"
#include "core/fileformat/loadW73.h"
#include "core/fileformat/loadW74.h"
#include "core/fileformat/loadW75.h"
#include "core/fileformat/loadW76.h"
#include "core/fileformat/loadW77.h"
#include "core/fileformat/loadW78.h"
#include "core/fileformat/loadW79.h"
#include "core/fileformat/loadW711.h"
#include "core/fileformat/loadW712.h"
#include "core/fileformat/loadW713.h"
#include "core/fileformat/loadW714.h"
#include "core/fileformat/loadW715.h"
#include "core/fileformat/leesmeldingen.h"
#include "core/fileformat/loadutils.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace openen_detail {

struct VersionTag {
  std::string_view Tag;
  int32_t Code;
};

constexpr VersionTag VersionTags[] = {
    {"W7.0", 20},  {"W7.1", 21},   {"W7.2", 22},  {"W7.3", 23},  {"W7.3a", 23},  {"W7.4", 24},  {"W7.4a", 24},
    {"W7.5", 25},  {"W7.5a", 25},  {"W7.6", 26},  {"W7.6a", 26}, {"W7.7", 27},   {"W7.7a", 27}, {"W7.8", 28},
    {"W7.8a", 28}, {"W7.9", 29},   {"W7.9a", 29}, {"W7.10", 30}, {"W7.10a", 30}, {"W7.11", 31}, {"W7.11a", 31},
    {"W7.12", 32}, {"W7.12a", 32}, {"W7.13", 33}, {"W7.14", 34}, {"W7.14a", 34}, {"W7.15", 35}, {"W7.15a", 35},
};

template <void (*Read)(const TStringList&, TNetwerk&, TStringList&, bool&, std::string_view)>
void ReadVersion(const TStringList& lines, TNetwerk& network, TStringList& messages, bool& errorFlag,
                 std::string_view networkFolder) {
  Read(lines, network, messages, errorFlag, networkFolder);
}

// The first field of the next data line, or empty when there is none.
bool NextDataField(const TStringList& lines, int32_t& index, std::string& field) {
  std::string_view line;
  if (!TakeNextDataLine(lines, index, line)) return false;
  TVeldLezer fields(line);
  field = fields.NextField();
  return true;
}

void AddOpenFailure(TStringList& messages, const std::string& fileName) {
  messages.Add(SayForm(leesmeldingen::OpenFailed, {fileName}));
}

}  // namespace openen_detail

int32_t GetNetworkFileVersionCode(std::string_view tag) {
  for (const auto& v : openen_detail::VersionTags)
    if (v.Tag == tag) return v.Code;
  return 0;
}

bool TakeVersionTag(const TStringList& lines, int32_t& index, std::string& tag) {
  return openen_detail::NextDataField(lines, index, tag);
}

bool MayBeNetworkFile(std::string_view head, bool more) {
  // Every line that ends within the head is judged as the reader judges it.
  std::string_view whole = head, cut;
  if (more) {
    const std::size_t end = head.find_last_of("\r\n");
    whole = end == std::string_view::npos ? std::string_view() : head.substr(0, end + 1);
    cut = head.substr(whole.size());
  }
  TStringList lines;
  lines.SetText(Cp1252ToUtf8(whole));
  int32_t index = 0;
  std::string tag;
  if (TakeVersionTag(lines, index, tag)) return GetNetworkFileVersionCode(tag) > 0;
  if (!more) return false;
  // The line the head cuts, where it is the first data line and goes on past the longest tag
  // and a character after it: its first field is a tag there where it is in all of the line.
  std::size_t longest = 0;
  for (const auto& v : openen_detail::VersionTags) longest = std::max(longest, v.Tag.size());
  lines.SetText(Cp1252ToUtf8(cut));
  index = 0;
  const std::size_t start = cut.find_first_not_of(' ');
  if (!TakeVersionTag(lines, index, tag) || cut.size() - start <= longest + 1) return true;
  return GetNetworkFileVersionCode(tag) > 0;
}

TNetworkFileReader GetNetworkFileReader(int32_t versionCode) {
  switch (versionCode) {
    case 20:
      return &openen_detail::ReadVersion<&ReadNetworkW7_0>;
    case 21:
      return &openen_detail::ReadVersion<&ReadNetworkW7_1>;
    case 22:
      return &openen_detail::ReadVersion<&ReadNetworkW7_2>;
    case 23:
      return &openen_detail::ReadVersion<&ReadNetworkW7_3>;
    case 24:
      return &openen_detail::ReadVersion<&ReadNetworkW7_4>;
    case 25:
      return &openen_detail::ReadVersion<&ReadNetworkW7_5>;
    case 26:
      return &openen_detail::ReadVersion<&ReadNetworkW7_6>;
    case 27:
      return &openen_detail::ReadVersion<&ReadNetworkW7_7>;
    case 28:
      return &openen_detail::ReadVersion<&ReadNetworkW7_8>;
    case 29:
      return &openen_detail::ReadVersion<&ReadNetworkW7_9>;
    case 30:
      return &openen_detail::ReadVersion<&ReadNetworkW7_10>;
    case 31:
      return &openen_detail::ReadVersion<&ReadNetworkW7_11>;
    case 32:
      return &openen_detail::ReadVersion<&ReadNetworkW7_12>;
    case 33:
      return &openen_detail::ReadVersion<&ReadNetworkW7_13>;
    case 34:
      return &openen_detail::ReadVersion<&ReadNetworkW7_14>;
    case 35:
      return &openen_detail::ReadVersion<&ReadNetworkW7_15>;
    default:
      return nullptr;
  }
}

bool LoadNetworkFileLines(TStringList& lines, const std::string& fileName) {
  try {
    // A file whose content runs past the size its status gives (as those under /proc do)
    // is refused at its first read rather than read to the bound.
    const std::filesystem::path path = PathFromUtf8(fileName);
    const std::optional<std::uintmax_t> size = FileSizeBytes(path);
    if (!size || *size > MaxNetworkFileBytes) {
      lines.Clear();
      return false;
    }
    const std::string bytes = ReadFileBytes(path, *size);
    lines.SetText(Cp1252ToUtf8(bytes));
    return true;
  } catch (const std::exception&) {
    lines.Clear();
    return false;
  }
}

int32_t OpenNetworkFile(TNetwerk& network, const std::string& fileName, TStringList& messages) {
  using openen_detail::AddOpenFailure;
  const std::filesystem::path path = PathFromUtf8(fileName);
  if (!FileExists(path) || !std::ifstream(path, std::ios::binary).is_open()) {
    AddOpenFailure(messages, fileName);
    messages.Add(SayForm(leesmeldingen::NetworkMissing, {}));
    return OpenNetworkFileRefused;
  }
  TStringList lines;
  if (!LoadNetworkFileLines(lines, fileName)) {
    AddOpenFailure(messages, fileName);
    return OpenNetworkFileRefused;
  }
  int32_t index = 0;
  std::string tag;
  TakeVersionTag(lines, index, tag);
  const int32_t code = GetNetworkFileVersionCode(tag);
  if (code == 0) {
    messages.Add(SayForm(leesmeldingen::WrongVersion, {Utf8Left(tag, 10)}));
    return OpenNetworkFileRefused;
  }
  std::string second;
  if (!openen_detail::NextDataField(lines, index, second) || second != "NETWORK") {
    messages.Add(SayForm(leesmeldingen::NoNetwork, {}));
    return OpenNetworkFileRefused;
  }
  const TNetworkFileReader reader = GetNetworkFileReader(code);
  if (reader == nullptr) {
    messages.Add(SayForm(leesmeldingen::VersionNotRead, {tag}));
    return OpenNetworkFileRefused;
  }
  bool errorFlag = false;
  // Every file the program writes holds sections after its two header lines: a file that
  // ends there was cut short, and opening it as an empty network must say so.
  std::string after;
  int32_t rest = index;
  if (!openen_detail::NextDataField(lines, rest, after)) {
    messages.Add(SayForm(leesmeldingen::NothingAfterHeader, {fileName}));
    errorFlag = true;
  }
  try {
    reader(lines, network, messages, errorFlag, PathToUtf8(path.parent_path()));
  } catch (const std::exception& e) {
    // Nothing of a read that ended early passes as read: what had joined the network goes.
    ClearNetwork(network);
    messages.Add(SayForm(leesmeldingen::OpenBrokenOff, {fileName, e.what()}));
    return OpenNetworkFileRefused;
  }
  network.FileNaam = fileName;
  return errorFlag ? OpenNetworkFilePartial : OpenNetworkFileRead;
}

}  // namespace wexa
