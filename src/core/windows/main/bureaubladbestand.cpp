/*
 * Carries the desktop globals to and from an INI file. Reading replaces the globals with what the
 * file holds, writing lays them over the file's present content, and releasing empties them, so a
 * write must come before the release. The FTP password goes its own way: into the secret store
 * when that takes it, otherwise into the file as ChaCha20 text in hexadecimal, under a key file
 * kept in the desktop file's folder. Reader and writer share section names, key names and
 * prefixes, which must stay equal on both sides.
 */
#include "core/windows/main/bureaubladbestand.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/macro/macroeditor.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/map/geheimopslag.h"
#include "platform/envfile.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

double OnlineInfoDate = 0;
double CompanyInfoDate = 0;
bool IgnoreNoTypes = false;
std::string RecentView;
std::string RecentReport;
RDisplay DesktopDisplay;
std::vector<TRecentNetwork> RecentNetworks;
TStringList RecentMacros;
TStringList CustomColors;
TWindowPlacement MainWindowPlacement;
TWindowPlacement RoutaraPlacement;
TFtpSettings FtpSettings;
TFormSize ProtectionFormSize;

namespace bureaublad_detail {

// ---- Password protection: ChaCha20 under a per-user key file ----

using Key = std::array<uint8_t, 32>;
using Nonce = std::array<uint8_t, 12>;
// Tells a protected value from a plain one: a stored password without this prefix is taken as it
// stands.
constexpr const char* ProtectedPrefix = "WXP1:";
constexpr const char* PlainMark = "WXPW";  // put before the password, so a wrong key shows
constexpr const char* KeyFileName = "wexa-password.key";

// c must lie between 1 and 31, since a shift by 32 is undefined for a 32-bit value. The callers
// use 16, 12, 8 and 7.
uint32_t Rotl(uint32_t v, int c) { return (v << c) | (v >> (32 - c)); }

// Each step uses the result of the one before, so neither the order nor the rotation counts can
// change without making stored passwords unreadable. The additions wrap at 32 bits, which the
// cipher counts on.
void QuarterRound(std::array<uint32_t, 16>& x, int a, int b, int c, int d) {
  x[a] += x[b]; x[d] = Rotl(x[d] ^ x[a], 16);
  x[c] += x[d]; x[b] = Rotl(x[b] ^ x[c], 12);
  x[a] += x[b]; x[d] = Rotl(x[d] ^ x[a], 8);
  x[c] += x[d]; x[b] = Rotl(x[b] ^ x[c], 7);
}

// Puts the lowest byte first whatever the machine's own byte order, so a key file gives the same
// words everywhere: the bytes 01 02 00 00 give 1 + 2 * 256 = 513.
uint32_t LoadLe(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// XORs data with the ChaCha20 key stream (counter from 1).
void ChaCha20Xor(const Key& key, const Nonce& nonce, std::string& data) {
  // The four words given here are the cipher's constants and the other twelve start at zero. Words
  // 4 to 11 then take the key, word 12 the block counter and words 13 to 15 the nonce.
  std::array<uint32_t, 16> state{0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
  for (int i = 0; i < 8; ++i) state.at(4 + i) = LoadLe(&key.at(4 * i));
  for (int i = 0; i < 3; ++i) state.at(13 + i) = LoadLe(&nonce.at(4 * i));
  uint32_t counter = 1;
  // Every 64 bytes take a fresh block under the next counter: 100 bytes use block 1 whole and the
  // first 36 bytes of block 2. Empty data is left as it is.
  for (std::size_t pos = 0; pos < data.size(); pos += 64, ++counter) {
    state[12] = counter;
    std::array<uint32_t, 16> x = state;
    // Each pass does the four columns and then the four diagonals, so ten passes make the twenty
    // rounds of ChaCha20.
    for (int r = 0; r < 10; ++r) {
      QuarterRound(x, 0, 4, 8, 12); QuarterRound(x, 1, 5, 9, 13);
      QuarterRound(x, 2, 6, 10, 14); QuarterRound(x, 3, 7, 11, 15);
      QuarterRound(x, 0, 5, 10, 15); QuarterRound(x, 1, 6, 11, 12);
      QuarterRound(x, 2, 7, 8, 13); QuarterRound(x, 3, 4, 9, 14);
    }
    for (std::size_t i = 0; i < 64 && pos + i < data.size(); ++i) {
      // The starting state is added back after the rounds, as the cipher requires. The words are
      // then used lowest byte first: byte 6 comes from word 6 / 4 = 1, shifted right by 8 * 2 = 16
      // bits.
      const uint32_t word = x.at(i / 4) + state.at(i / 4);
      data[pos + i] = static_cast<char>(static_cast<uint8_t>(data[pos + i]) ^ uint8_t(word >> (8 * (i % 4))));
    }
  }
}

// The user's key, made (readable by the user only) when it does not exist and make is set.
bool LoadKey(const std::string& keyFolder, bool make, Key& key) {
  if (keyFolder.empty()) return false;
  const std::filesystem::path path = PathFromUtf8(AppendFolderSeparator(keyFolder) + KeyFileName);
  // Only a key of the user's own, judged on what was opened and read from it: one another user
  // put there would let that user read the passwords it protects.
  const auto read = [&]() -> TOwnFile {
    std::string bytes;
    TOwnFile found = TOwnFile::Other;
    try {
      found = ReadOwnFileBytes(path, bytes, key.size());
    } catch (const std::exception&) {
      // A failure while reading counts as Other and not as Missing, so that no new key is made
      // where something already stands.
      return TOwnFile::Other;
    }
    if (found != TOwnFile::Read) return found;
    // Anything but exactly 32 bytes is no key. It counts as Other too, and is therefore not
    // replaced.
    if (bytes.size() != key.size()) return TOwnFile::Other;
    std::memcpy(key.data(), bytes.data(), key.size());
    return TOwnFile::Read;
  };
  const TOwnFile found = read();
  // Only a missing file with make set goes on to make a key. A key that was read gives true here;
  // any other file gives false, even with make set.
  if (found != TOwnFile::Missing || !make) return found == TOwnFile::Read;
  // A new key, made whole through its folder's descriptor before it takes its name.
  std::error_code ec;
  std::filesystem::create_directories(PathFromUtf8(keyFolder), ec);
  Key made{};
  std::random_device random;
  for (auto& b : made) b = static_cast<uint8_t>(random());
  try {
    const auto folder = OpenWriteFolder(PathFromUtf8(keyFolder), PathToUtf8(path));
    // The writing reports back through an error number, 0 for success, so the exception of
    // WriteAllBytes is turned into one inside the callback.
    const int e = CreateNewFileIn(*folder, KeyFileName, 0600, [&](int fd) {
      try {
        WriteAllBytes(fd, std::string_view(reinterpret_cast<const char*>(made.data()), made.size()), PathToUtf8(path));
        return 0;
      } catch (const EWriteError& w) {
        // An exception without an error number must not return 0, which would pass for a key
        // written whole.
        return w.Errno() != 0 ? w.Errno() : EIO;
      }
    });
    if (e == 0) {
      // The caller gets the new key only once its file stands, so nothing is encrypted under a key
      // that was not kept.
      key = made;
      return true;
    }
    // EEXIST is no failure: the file appeared after the first read. Its key is read below, so that
    // both runs work with the same one.
    if (e != EEXIST) return false;
  } catch (const std::exception&) {
    return false;
  }
  return read() == TOwnFile::Read;  // made by another run meanwhile
}

// Gives two digits a byte, the high half first. The cast to uint8_t matters where char is signed:
// without it a byte such as E9 would give a negative index into digits.
std::string ToHex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    text += digits[static_cast<uint8_t>(c) >> 4];
    text += digits[static_cast<uint8_t>(c) & 15];
  }
  return text;
}

// Takes digits in either case: "4a" gives 4 * 16 + 10 = 74. On false, bytes is not to be used: it
// may hold the part before the bad digit, or its old content when the length is odd.
bool FromHex(std::string_view text, std::string& bytes) {
  if (text.size() % 2 != 0) return false;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

// ---- The file ----

constexpr const char* DisplayKeyEndings[12] = {"ObjectColor", "ObjectOverruleColor", "ObjectStyle", "ObjectSymbol",
                                                "NoLoads",     "NoSecondaries",       "NoNotes",     "DiffLines",
                                                "EarthLines",  "AllVariantObjects",   "NoHomes",     "ConductorIndication"};

// A key is the prefix with an ending, such as "Edit_NoNotes". The endings are picked by their
// place in DisplayKeyEndings, here and in ReadDisplayHalf, so a change in the order of that table
// must be made in both.
void WriteDisplayHalf(TCustomIniFile& ini, const std::string& prefix, const TDisplayModus& half, bool edit) {
  const std::string section = "Display";
  ini.WriteInteger(section, prefix + DisplayKeyEndings[0], half.ObjectKleur);
  ini.WriteInteger(section, prefix + DisplayKeyEndings[1], half.ObjectOverruleKleur);
  ini.WriteInteger(section, prefix + DisplayKeyEndings[2], half.ObjectStijl);
  ini.WriteInteger(section, prefix + DisplayKeyEndings[3], half.ObjectSymbool);
  const TZichtbaarheid& z = half.Zichtbaarheid;
  ini.WriteBool(section, prefix + DisplayKeyEndings[4], z.GeenBelastingen);
  ini.WriteBool(section, prefix + DisplayKeyEndings[5], z.GeenSecundairen);
  ini.WriteBool(section, prefix + DisplayKeyEndings[6], z.GeenNotities);
  ini.WriteBool(section, prefix + DisplayKeyEndings[7], z.DiffLijntjes);
  ini.WriteBool(section, prefix + DisplayKeyEndings[8], z.ExterneAardingLijntjes);
  // Only the edit half has this key; the result half writes the other eleven.
  if (edit) ini.WriteBool(section, prefix + DisplayKeyEndings[9], z.AlleVariantObjecten);
  ini.WriteBool(section, prefix + DisplayKeyEndings[10], z.GeenAansluitingen);
  ini.WriteBool(section, prefix + DisplayKeyEndings[11], z.Geleiderstreepjes);
}

// Only the three visibility switches that the next run takes back.
void ReadDisplayHalf(const TCustomIniFile& ini, const std::string& prefix, TDisplayModus& half) {
  // Each switch is its own default, so a key the file lacks leaves the present setting alone.
  TZichtbaarheid& z = half.Zichtbaarheid;
  z.GeenNotities = ini.ReadBool("Display", prefix + DisplayKeyEndings[6], z.GeenNotities);
  z.GeenAansluitingen = ini.ReadBool("Display", prefix + DisplayKeyEndings[10], z.GeenAansluitingen);
  z.Geleiderstreepjes = ini.ReadBool("Display", prefix + DisplayKeyEndings[11], z.Geleiderstreepjes);
}

// A missing key gives zero or false, so a file without the section gives a placement of no size at
// 0, 0. Without withFullMode, FullMode keeps the value it had.
void ReadPlacement(const TCustomIniFile& ini, const std::string& section, TWindowPlacement& p, bool withFullMode) {
  p.Left = ini.ReadInteger(section, "Left", 0);
  p.Top = ini.ReadInteger(section, "Top", 0);
  p.Width = ini.ReadInteger(section, "Width", 0);
  p.Height = ini.ReadInteger(section, "Height", 0);
  p.Maximized = ini.ReadBool(section, "Maximized", false);
  if (withFullMode) p.FullMode = ini.ReadBool(section, "FullMode", false);
}

void WritePlacement(TCustomIniFile& ini, const std::string& section, const TWindowPlacement& p, bool withFullMode) {
  ini.WriteInteger(section, "Left", p.Left);
  ini.WriteInteger(section, "Top", p.Top);
  ini.WriteInteger(section, "Width", p.Width);
  ini.WriteInteger(section, "Height", p.Height);
  ini.WriteBool(section, "Maximized", p.Maximized);
  if (withFullMode) ini.WriteBool(section, "FullMode", p.FullMode);
}

// Keeps pinned entries beyond the fifteenth within the fifteen that are read back, by
// removing unpinned entries from the end of the first fifteen.
void MakeRoomForPinnedNetworks(std::vector<TRecentNetwork>& list) {
  if (static_cast<int>(list.size()) <= MaxRecentNetworks) return;
  int pinnedBeyond = 0;
  for (std::size_t i = MaxRecentNetworks; i < list.size(); ++i) pinnedBeyond += list[i].Pinned ? 1 : 0;
  for (int n = 0; n < pinnedBeyond; ++n) {
    int last = -1;
    for (int i = 0; i < MaxRecentNetworks && i < static_cast<int>(list.size()); ++i)
      if (!list.at(i).Pinned) last = i;
    // With the first fifteen all pinned there is no entry left to give way.
    if (last < 0) break;
    list.erase(list.begin() + last);
  }
}

}  // namespace bureaublad_detail

std::string ProtectDesktopPassword(const std::string& password, const std::string& keyFolder) {
  using namespace bureaublad_detail;
  // No password gives no text, and no key file is made for it.
  if (password.empty()) return {};
  Key key{};
  if (!LoadKey(keyFolder, true, key)) return {};  // never in the clear: better no password at all
  Nonce nonce{};
  std::random_device random;
  // Each call draws a new nonce, because two texts under the same key and nonce would share one
  // key stream. The same password therefore gives a different text at each write.
  for (auto& b : nonce) b = static_cast<uint8_t>(random());
  std::string data = std::string(PlainMark) + password;
  ChaCha20Xor(key, nonce, data);
  // The nonce goes along unencrypted, since the reading needs it. For the password "abc" the text
  // is 5 characters of prefix, 24 digits for the 12 nonce bytes and 14 for the mark and password
  // together, 43 in all.
  return ProtectedPrefix + ToHex(std::string_view(reinterpret_cast<const char*>(nonce.data()), nonce.size())) +
         ToHex(data);
}

std::string UnprotectDesktopPassword(const std::string& stored, const std::string& keyFolder) {
  using namespace bureaublad_detail;
  const std::string prefix = ProtectedPrefix;
  if (stored.compare(0, prefix.size(), prefix) != 0) return stored;
  std::string bytes;
  // The least a protected value holds is the 12 bytes of the nonce and the 4 of the mark. What is
  // shorter, or is not hexadecimal, was not made by ProtectDesktopPassword and is returned whole
  // as a plain password.
  if (!FromHex(std::string_view(stored).substr(prefix.size()), bytes) || bytes.size() < 12 + 4) return stored;
  Key key{};
  // No key is made here: a new one could not read a text written under another.
  if (!LoadKey(keyFolder, false, key)) return {};
  Nonce nonce{};
  std::memcpy(nonce.data(), bytes.data(), nonce.size());
  std::string data = bytes.substr(nonce.size());
  // The same XOR that encrypted the data gives it back, as the key stream depends only on the key,
  // nonce and counter.
  ChaCha20Xor(key, nonce, data);
  if (data.compare(0, 4, PlainMark) != 0) return {};  // another user's or a lost key
  return data.substr(4);
}

// No separator is put between folder and name, so DesktopFolder has to end in one.
std::string DesktopFileName() { return DesktopFolder + std::string(ProductName) + ".dsk"; }

void ReadDesktopFile() { ReadDesktopFile(DesktopFileName()); }

bool DesktopFileUnread = false;

void ReadDesktopFile(const std::string& fileName) {
  using namespace bureaublad_detail;
  // The name is kept before the reading, so it is known even when the file is missing or cannot be
  // read.
  DesktopDisplay.FileNaam = fileName;
  // Cleared at every call, so the flag tells of the last reading only.
  DesktopFileUnread = false;
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = ReadSettingsFile(fileName);
  } catch (const std::exception& e) {
    DesktopFileUnread = true;
    SettingsMessages.Add(std::string(e.what()) + ". " + Vertaal("Het bureaubladbestand wordt daarom ook niet bewaard."));
    return;
  }
  // No file at all is no error: the globals stay as they are, no message is given and
  // DesktopFileUnread stays false.
  if (!ini) return;
  if (ProgramOptions != nullptr) ProgramOptions->Naam = ini->ReadString("Ini", "File", "");
  OnlineInfoDate = ini->ReadFloat("General", "OnlineInfo", 0);
  CompanyInfoDate = ini->ReadFloat("General", "CompanyInfo", 0);
  IgnoreNoTypes = ini->ReadBool("General", "IgnoreNoTypes", false);
  RecentView = ini->ReadString("Recent View", "View", "");
  ReadDisplayHalf(*ini, "Edit_", DesktopDisplay.Edit);
  ReadDisplayHalf(*ini, "Result_", DesktopDisplay.Result);
  RecentReport = ini->ReadString("Recent Report", "Report", "");
  // The lists are emptied first, so that reading a second time replaces the entries instead of
  // doubling them.
  RecentNetworks.clear();
  for (int i = 1; i <= MaxRecentNetworks; ++i) {
    const std::string file = ini->ReadString("Recent Networks", "File" + std::to_string(i), "");
    // A blank number is passed over and does not end the list: File1 and File3 without File2 give
    // two networks. Pinned is looked up under the same number as its file, not under the place in
    // the list.
    if (IsBlankText(file)) continue;
    RecentNetworks.push_back({file, ini->ReadString("Recent Networks", "Pinned" + std::to_string(i), "0") == "1"});
  }
  RecentMacros.Clear();
  for (int i = 1; i <= MaxRecentMacros; ++i) {
    const std::string file = ini->ReadString("Recent Macros", "File" + std::to_string(i), "");
    if (!IsBlankText(file)) RecentMacros.Add(file);
  }
  CustomColors.Clear();
  TStringList keys;
  // The names of the colours are not fixed, so the section is asked for its own keys. Each becomes
  // a name=value line.
  ini->ReadSection("Custom Colors", keys);
  for (int i = 0; i < keys.Count(); ++i) {
    if (IsBlankText(keys[i])) continue;
    const std::string value = ini->ReadString("Custom Colors", keys[i], "");
    if (!IsBlankText(value)) CustomColors.Add(keys[i] + "=" + value);
  }
  ReadPlacement(*ini, "MDI", MainWindowPlacement, false);
  ReadPlacement(*ini, "Routara", RoutaraPlacement, true);
  FtpSettings.Host = ini->ReadString("FTP", "Host", "");
  FtpSettings.UserName = ini->ReadString("FTP", "Username", "");
  // The password is in the desktop's secret store; a file of an older build, or one written
  // where no store was, holds it encrypted.
  const std::string bewaard = ini->ReadString("FTP", "Password", "");
  FtpSettings.Password = UnprotectDesktopPassword(bewaard, FolderOfFile(fileName));
  // The store is asked only when the file holds no password. The writer removes the file's key
  // only after the store took the password, so a value in the file means the store did not get the
  // last one and may hold an older one.
  if (bewaard.empty() && GeheimOpslag()) FtpSettings.Password = GeheimOpslag()->Lees(FtpWachtwoordNaam).value_or("");
  FtpSettings.Path = ini->ReadString("FTP", "Path", "");
  // Here the present size is the default, unlike the placements, so a missing key keeps the form's
  // size instead of making it zero.
  ProtectionFormSize.Width = ini->ReadInteger("ProtectionForm", "Width", ProtectionFormSize.Width);
  ProtectionFormSize.Height = ini->ReadInteger("ProtectionForm", "Height", ProtectionFormSize.Height);
}

TCodePageWrite WriteDesktopFile() { return WriteDesktopFile(DesktopFileName()); }

TCodePageWrite WriteDesktopFile(const std::string& fileName) {
  using namespace bureaublad_detail;
  try {
    std::error_code ec;
    const std::filesystem::path folder = PathFromUtf8(fileName).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // What another user's file there holds is not taken into the user's own.
    const std::unique_ptr<TMemIniFile> file = SettingsFileToWrite(fileName);
    TMemIniFile& ini = *file;
    const std::string setName = ProgramOptions != nullptr ? ProgramOptions->Naam : std::string();
    // The file still has its earlier content, so a blank value must remove its section; otherwise
    // the old name would return at the next reading. RecentView and RecentReport are treated
    // likewise.
    if (IsBlankText(setName)) {
      ini.EraseSection("Ini");
    } else {
      ini.WriteString("Ini", "File", setName);
    }
    ini.WriteFloat("General", "OnlineInfo", OnlineInfoDate);
    ini.WriteFloat("General", "CompanyInfo", CompanyInfoDate);
    ini.WriteBool("General", "IgnoreNoTypes", IgnoreNoTypes);
    if (IsBlankText(RecentView)) {
      ini.EraseSection("Recent View");
    } else {
      ini.WriteString("Recent View", "View", RecentView);
    }
    WriteDisplayHalf(ini, "Edit_", DesktopDisplay.Edit, true);
    WriteDisplayHalf(ini, "Result_", DesktopDisplay.Result, false);
    if (IsBlankText(RecentReport)) {
      ini.EraseSection("Recent Report");
    } else {
      ini.WriteString("Recent Report", "Report", RecentReport);
    }
    // Making room is done on a copy, so the list in memory loses no entries by being saved.
    std::vector<TRecentNetwork> recent = RecentNetworks;
    MakeRoomForPinnedNetworks(recent);
    // The numbered keys are removed before the new ones are written. Going from five networks to
    // three would otherwise leave File4 and File5 behind, to be read back as recent.
    ini.EraseSection("Recent Networks");
    for (std::size_t i = 0; i < recent.size(); ++i)
      ini.WriteString("Recent Networks", "File" + std::to_string(i + 1), recent[i].FileNaam);
    for (std::size_t i = 0; i < recent.size(); ++i)
      ini.WriteString("Recent Networks", "Pinned" + std::to_string(i + 1), recent[i].Pinned ? "1" : "0");
    ini.EraseSection("Recent Macros");
    for (int i = 0; i < RecentMacros.Count(); ++i)
      ini.WriteString("Recent Macros", "File" + std::to_string(i + 1), RecentMacros[i]);
    WritePlacement(ini, "MDI", MainWindowPlacement, false);
    for (int i = 0; i < CustomColors.Count(); ++i) {
      std::string name, value;
      if (SplitNameValue(CustomColors[i], name, value)) ini.WriteString("Custom colors", name, value);
    }
    WritePlacement(ini, "Routara", RoutaraPlacement, true);
    ini.WriteString("FTP", "Host", FtpSettings.Host);
    ini.WriteString("FTP", "Username", FtpSettings.UserName);
    // The key leaves the file only when the store took the password. Without a store, or when it
    // refuses, the encrypted text is written instead, and that is empty when no key could be had.
    if (TGeheimOpslag* opslag = GeheimOpslag(); opslag && opslag->Schrijf(FtpWachtwoordNaam, FtpSettings.Password))
      ini.DeleteKey("FTP", "Password");
    else
      ini.WriteString("FTP", "Password", ProtectDesktopPassword(FtpSettings.Password, FolderOfFile(fileName)));
    ini.WriteString("FTP", "Path", FtpSettings.Path);
    ini.WriteInteger("ProtectionForm", "Width", ProtectionFormSize.Width);
    ini.WriteInteger("ProtectionForm", "Height", ProtectionFormSize.Height);
    // It names the FTP host and user and the networks the user worked on: for the user alone.
    MakeFilePrivate(PathFromUtf8(fileName));
    return ini.UpdateFile();
  } catch (const std::exception& e) {
    TCodePageWrite failed;
    // A failure anywhere above becomes a result with its cause, so callers get it the same way as
    // one from UpdateFile.
    failed.Error = WriteFailureCause(e);
    return failed;
  }
}

// Must follow the last WriteDesktopFile, which would otherwise write the emptied values over the
// user's. DesktopDisplay.FileNaam is reset along with the switches; the set name in ProgramOptions
// is not touched.
void ReleaseDesktopGlobals() {
  OnlineInfoDate = 0;
  CompanyInfoDate = 0;
  IgnoreNoTypes = false;
  RecentView.clear();
  RecentReport.clear();
  DesktopDisplay = RDisplay{};
  RecentNetworks.clear();
  RecentNetworks.shrink_to_fit();
  RecentMacros.Clear();
  CustomColors.Clear();
  MainWindowPlacement = {};
  RoutaraPlacement = {};
  FtpSettings = {};
  ProtectionFormSize = {};
}

}  // namespace wexa
