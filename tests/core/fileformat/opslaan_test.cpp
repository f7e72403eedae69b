// Saving: the previous file survives as the backup, a failing write leaves the file as it
// was and reports it, the version codes, and the data that a file would not hold.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "core/fileformat/gegevensverlies.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/savenetwerk.h"
#include "core/fileformat/vorigeversie.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "testnetwerk_takken.h"
#include "toegang.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

void WriteBytes(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST(Save, ThePreviousFileIsKeptAsTheBackup) {
  TScratchFolder dir("save_backup");
  const std::string file = dir.File("net.wnf");
  WriteBytes(file, "de oude inhoud");
  auto built = BuildRoundTripNetwork();
  ASSERT_TRUE(SaveNetworkFile(built->net, file, 0, true));
  EXPECT_EQ(ReadFileBytes(dir.File("net.~wnf")), "de oude inhoud");
  EXPECT_EQ(ReadFileBytes(file), Utf8ToCp1252(BuildNetworkTextW7_15(built->net)));
  // A second save keeps the first save's file as the backup.
  const std::string first = ReadFileBytes(file);
  built->net.Valuta = "USD";
  ASSERT_TRUE(SaveNetworkFile(built->net, file, 0, false));
  EXPECT_EQ(ReadFileBytes(dir.File("net.~wnf")), first);
  EXPECT_NE(ReadFileBytes(file), first);
}

// Where the previous version is a copy (the network was opened through a link, which a second
// name would name; the same where the file system has no second names), a program killed in
// the middle of the copy, or a disk that fills up, leaves no cut copy under the backup's name
// and the older previous version under it as it was: the copy replaces it only when whole. The
// network itself stays as it was.
TEST(Save, APreviousVersionCopiedIsNeverLeftCutUnderItsName) {
  TScratchFolder dir("save_backup_copy");
  std::filesystem::create_directories(dir.File("echt"));
  const std::string netwerk = dir.File("echt/net.wnf");
  const std::string inhoud(std::size_t(4) << 20, 'n');
  WriteBytes(netwerk, inhoud);
  std::filesystem::create_symlink(netwerk, dir.File("net.wnf"));
  WriteBytes(dir.File("net.~wnf"), "de vorige versie");
  for (const bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed" : "a full disk");
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      // Files of at most 1 MB: the copy's write past it ends the program, as a kill would, or
      // fails as on a full disk.
      const struct rlimit grens = {std::size_t(1) << 20, std::size_t(1) << 20};
      ::setrlimit(RLIMIT_FSIZE, &grens);
      ::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
      const TVorigeVersie r =
          KeepPreviousVersion(std::filesystem::path(dir.File("net.wnf")), std::filesystem::path(dir.File("net.~wnf")));
      ::_exit(r.BewaardAls.empty() && r.Melding.find("kon niet bewaard worden") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    if (killed) {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ReadFileBytes(dir.File("net.~wnf")), "de vorige versie");
    EXPECT_EQ(ReadFileBytes(netwerk), inhoud);
  }
  // Whole, the copy takes the name.
  EXPECT_EQ(KeepPreviousVersion(std::filesystem::path(dir.File("net.wnf")), std::filesystem::path(dir.File("net.~wnf"))).Melding,
            "");
  EXPECT_EQ(ReadFileBytes(dir.File("net.~wnf")), inhoud);
}

// A previous version copied (the file was reached through a link) is a copy of what stood there:
// no one the original kept out reads it. Another user's file that its group alone may read, in
// that user's team folder, copied by a member of the group: the copy keeps the group and is no
// wider than the original; open to every user to change, it is not open to change any more. The
// user's own keeps its group and permissions; the administrator's copy of a user's file stays
// that user's, as it was. The user's own shared with a colleague through an access list keeps the
// list; another user's that its list lets the user read is the user's copy, with nothing for the
// group the list kept out.
TEST(Save, AKeptCopyLetsInNoOneTheOriginalKeptOut) {
  namespace fs = std::filesystem;
  const test::TWriterIds ids = test::TWriterIds::Here();
  const test::TMapVoorIedereen dir("save_backup_readers");
  if (dir.Path().empty()) GTEST_SKIP() << dir.Waarom();
  const fs::path mine = dir.Path() / "mine", theirs = dir.Path() / "theirs";
  if (ids.Root) {
    ASSERT_EQ(test::MaakMapVoor(mine, ids.Writer, ids.Own, 0755), 0);
    ASSERT_EQ(test::MaakMapVoor(theirs, ids.Other, ids.Second, 02775), 0);
  } else {
    fs::create_directories(mine);
    fs::create_directories(theirs);
  }
  const fs::path original = theirs / "uit.wnf", link = mine / "uit.wnf", kept = mine / "uit.~wnf";
  fs::create_symlink(original, link);
  test::ExpectAccess(
      ids,
      {
          {"another user's, for a group of the user's to read", false, true, ids.Second, 0640, false, ids.Second, 0640},
          {"another user's, for all to change", false, true, ids.Left, 0666, false, ids.Own, 0644},
          {"the user's own, for all to change", false, false, ids.Own, 0666, false, ids.Own, 0666},
          {"the user's own, for a second group of the user's to read", false, false, ids.Second, 0640, false, ids.Second,
           0640},
          {"a user's, for its group to read, by the administrator", true, true, ids.Left, 0640, true, ids.Left, 0640},
          {"the user's own, shared with a colleague through an access list", false, false, ids.Own, 0640, false,
           ids.Own, 0640, 04, false, true},
          {"another user's, which its access list lets the user read", false, true, ids.Second, 0640, false, ids.Second,
           0600, 04, true, false},
      },
      original, kept, test::TSchrijft::Kopie, [&](const std::string&) {
        const TVorigeVersie v = KeepPreviousVersion(link, kept);
        if (!v.Melding.empty()) std::cerr << v.Melding << "\n";
        return v.BewaardAls == kept.string();
      });
}

// Makes a folder unwritable for this process, also for the superuser where the file system
// allows it; false when it cannot.
bool MakeUnwritable(const std::filesystem::path& folder, bool on) {
  const auto setPermissions = [&] {
    std::error_code ec;
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 on ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add, ec);
  };
  const auto setImmutable = [&] {
    if (geteuid() != 0) return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  };
  if (on) {
    setPermissions();
    setImmutable();
  } else {
    setImmutable();
    setPermissions();
    return true;
  }
  const std::filesystem::path probe = folder / "probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  ::close(fd);
  std::filesystem::remove(probe);
  return false;
}

TEST(Save, AFailingWriteLeavesTheFileAndSaysSo) {
  TScratchFolder dir("save_failing");
  const std::string file = dir.File("net.wnf");
  WriteBytes(file, "de oude inhoud");
  if (!MakeUnwritable(dir.path, true)) {
    MakeUnwritable(dir.path, false);
    GTEST_SKIP() << "this file system lets the test write anywhere";
  }
  auto built = BuildRoundTripNetwork();
  TStringList messages;
  const bool saved = SaveNetworkFile(built->net, file, 0, false, &messages);
  MakeUnwritable(dir.path, false);
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFileBytes(file), "de oude inhoud");
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_THAT(messages[0], HasSubstr("net.wnf"));
  EXPECT_FALSE(FileExists(dir.path / "net.~wnf"));
}

// Every version's writer: a new file gets no backup, an existing file survives as the
// backup, and a folder that cannot be written leaves the file as it was, with a message.
enum class TSaveTarget { Missing, Existing, ReadOnlyFolder };

struct TSaveCase {
  const char* name;
  TSaveTarget target;
  bool saved;
  const char* backup;  // nullptr: no backup
  bool newContent;     // else the old content stays
};

const TSaveCase kSaveCases[] = {
    {"missing", TSaveTarget::Missing, true, nullptr, true},
    {"existing", TSaveTarget::Existing, true, "de oude inhoud", true},
    {"read-only folder", TSaveTarget::ReadOnlyFolder, false, nullptr, false},
};

TEST(Save, EveryVersionKeepsTheOldFileAndReportsFailures) {
  auto built = BuildRoundTripNetwork();
  for (int32_t code = FormatVersionCurrent; code >= FormatVersionOldest; --code) {
    for (const TSaveCase& c : kSaveCases) {
      SCOPED_TRACE(FormatVersionName(code) + " " + c.name);
      TScratchFolder dir("save_table");
      const std::string file = dir.File("net.wnf");
      if (c.target != TSaveTarget::Missing) WriteBytes(file, "de oude inhoud");
      if (c.target == TSaveTarget::ReadOnlyFolder && !MakeUnwritable(dir.path, true)) {
        MakeUnwritable(dir.path, false);
        continue;  // this file system lets the test write anywhere
      }
      TStringList messages;
      const bool saved = SaveNetworkFile(built->net, file, code, true, &messages);
      if (c.target == TSaveTarget::ReadOnlyFolder) MakeUnwritable(dir.path, false);
      EXPECT_EQ(saved, c.saved);
      EXPECT_EQ(messages.Count(), c.saved ? 0 : 1) << messages.Text();
      if (c.backup == nullptr) EXPECT_FALSE(FileExists(dir.path / "net.~wnf"));
      else EXPECT_EQ(ReadFileBytes(dir.File("net.~wnf")), c.backup);
      EXPECT_EQ(ReadFileBytes(file), c.newContent ? Utf8ToCp1252(BuildNetworkTextOfVersion(built->net, 15 + code))
                                                  : std::string("de oude inhoud"));
    }
  }
}

// A value that is no number has no text the readers accept: they drop its object. Every
// version's writer refuses such a network before it touches a file, and names the value.
struct TNonFiniteCase {
  const char* name;
  void (*poison)(TNetwerk& net);
  std::vector<std::string> named;  // parts of the message
};

TKabel& FirstCable(TNetwerk& net) {
  for (TTak* t : net.TakLijst)
    if (auto* c = dynamic_cast<TKabel*>(t); c != nullptr && !c->Kabeldelen.empty()) return *c;
  throw std::logic_error("no cable");
}

const TNonFiniteCase kNonFiniteCases[] = {
    {"course of a cable part",
     [](TNetwerk& net) { FirstCable(net).Kabeldelen.front()->GeoSerie.front()->Y = std::nan(""); },
     {"Kabel ", "[CABLE] #6", "veld 2 (NaN)"}},
    {"length of a cable part",
     [](TNetwerk& net) { FirstCable(net).Kabeldelen.front()->Lengte = std::numeric_limits<double>::infinity(); },
     {"Kabel ", "[CABLE] #2", "veld 1 (+INF)"}},
    {"position of a node", [](TNetwerk& net) { net.KnoopLijst.front()->GX = -std::numeric_limits<double>::infinity(); },
     {"Knooppunt ", "[NODE] #1", "veld 20 (-INF)"}},
    {"date of the properties", [](TNetwerk& net) { net.Eigenschappen.Datum = std::nan(""); },
     {"[PROPERTIES]", "veld Date (NaN)"}},
};

TEST(Save, AValueThatIsNoNumberIsRefusedAndTheFileStays) {
  for (const TNonFiniteCase& c : kNonFiniteCases) {
    TObjectRoundTripNetwork built;
    c.poison(built.t->net);
    for (int32_t code = FormatVersionCurrent; code >= FormatVersionOldest; --code) {
      SCOPED_TRACE(std::string(c.name) + " " + FormatVersionName(code));
      TScratchFolder dir("save_nonfinite");
      const std::string file = dir.File("net.wnf");
      WriteBytes(file, "de oude inhoud");
      TStringList messages;
      EXPECT_FALSE(SaveNetworkFile(built.t->net, file, code, true, &messages));
      EXPECT_EQ(ReadFileBytes(file), "de oude inhoud");
      EXPECT_FALSE(FileExists(dir.path / "net.~wnf"));
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 1);
      ASSERT_EQ(messages.Count(), 1);
      EXPECT_THAT(messages[0], HasSubstr("Het netwerk is niet opgeslagen: een waarde is geen getal: "));
      for (const std::string& part : c.named) EXPECT_THAT(messages[0], HasSubstr(part));
      EXPECT_THAT(messages[0], HasSubstr(file));
    }
  }
}

TEST(Save, VersionCodes) {
  TScratchFolder dir("save_codes");
  TNetworkHolder net;
  TStringList messages;
  for (const int32_t code : {1, -6}) {
    EXPECT_FALSE(SaveNetworkFile(*net, dir.File("x.wnf"), code, false, &messages));
    EXPECT_FALSE(FileExists(dir.path / "x.wnf"));
  }
  EXPECT_TRUE(messages.Empty());
  for (int32_t code = 0; code >= -5; --code) {
    EXPECT_TRUE(SaveNetworkFile(*net, dir.File("x.wnf"), code, true, &messages)) << code;
    EXPECT_THAT(ReadFileBytes(dir.File("x.wnf")), ::testing::StartsWith(FormatVersionName(code) + "\r\n"));
  }
  EXPECT_TRUE(messages.Empty());
  EXPECT_EQ(FormatVersionName(0), "W7.15");
  EXPECT_EQ(NetworkBackupFileName("/a/net.wnf"), "/a/net.~wnf");
  EXPECT_EQ(NetworkBackupFileName("/a/net"), "/a/net.~wnf");
}

// The file says near its top that it ends with its own closing line, and ends with it: both
// are comment lines, which every reader of the format passes over.
TEST(Save, AnEmptyNetworkStillHasItsOptionsAndSheets) {
  TNetworkHolder net;
  net->Valuta = "EUR";
  EXPECT_EQ(BuildNetworkTextW7_15(*net),
            "W7.15\r\nNETWORK\r\n\r\n*ENDS WITH *END\r\n\r\n[OPTIONS]\r\nCurrency=EUR\r\n[]\r\n\r\n[SHEET]\r\n[]\r\n\r\n"
            "*END\r\n");
}

// What the chosen version would not hold is listed once per kind, in order, after the
// header; the kinds that no version holds are listed for every version.
TEST(DataLoss, ListsWhatTheFormatCannotHold) {
  TNetworkHolder net;
  TSheet* sheet = CreateSheet(net.net);
  net->SheetLijst.push_back(sheet);
  TKnooppunt* node = CreateNode(net.net);
  net->KnoopLijst.push_back(node);
  AddNodePresentation(node, sheet, 0, 0);
  const auto element = [&](TElement* e) {
    node->ElementLijst.push_back(e);
    AddElementPresentation(e, sheet)->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(node->Presentaties[0]);
    return e;
  };
  auto* connection = static_cast<TAansluiting*>(element(CreateHouseConnection(node)));
  connection->Risico = true;
  auto* deleted = static_cast<TAansluiting*>(element(CreateHouseConnection(node)));
  deleted->Koken.Aanwezig = true;
  deleted->ForceDeleted = true;
  element(CreateWindTurbine(node));
  auto* load = static_cast<TBelasting*>(element(CreateLoad(node)));
  load->PiektOmgekeerd = true;
  for (int i = 0; i < 2; ++i) {
    TKabel* cable = CreateCable(net.net, node, node);
    net->TakLijst.push_back(cable);
    node->FirstTakken.push_back(cable);
    node->SecTakken.push_back(cable);
    TTakPresentatie* p = AddBranchPresentation(cable, sheet);
    p->FirstKnooppuntPresentatie = p->SecKnooppuntPresentatie =
        static_cast<TKnooppuntPresentatie*>(node->Presentaties[0]);
    cable->Laadpunten.push_back(CreateCableChargePoint());
  }

  TStringList current;
  EXPECT_TRUE(ListDataLostInOldFormat(*net, 0, current));
  EXPECT_THAT(current.Lines(),
              ElementsAre("De volgende gegevens zullen verloren gaan als u het netwerk in dit formaat opslaat:",
                          "- Windturbine"));

  TStringList oldest;
  oldest.Add("al aanwezig");
  EXPECT_TRUE(ListDataLostInOldFormat(*net, -5, oldest));
  EXPECT_THAT(oldest.Lines(), ElementsAre("al aanwezig", HasSubstr("De volgende"), "- Laadpunt in de kabel",
                                          "- Risico van de aansluiting",
                                          "- 'Piekt omgekeerd' van de aansluiting en/of belasting", "- Windturbine"));

  // Each character named once, with the first object that holds it: two names that differ only
  // in such characters would become one.
  TStringList characters;
  node->Naam = "Ω-rail";
  const std::string note = connection->Notitie;
  connection->Notitie = "Ra ≈ 0,5 Ω; Łódź";
  EXPECT_TRUE(ListDataLostInOldFormat(*net, -1, characters));
  EXPECT_THAT(characters.Lines(),
              ElementsAre(HasSubstr("De volgende"), "- Windturbine",
                          "- Tekens die de ANSI-codetabel niet kent (zij worden een vraagteken): \"Ω\" (U+03A9) in "
                          "Knooppunt Ω-rail [1]; \"≈\" (U+2248), \"Ł\" (U+0141), \"ź\" (U+017A) in Aansluiting "
                          "[1.1]"));
  node->Naam = "Kast";
  connection->Notitie = note;

  TStringList fourteen;
  load->PiektOmgekeerd = false;
  connection->Risico = false;
  net->TakLijst.front()->ForceDeleted = true;
  net->TakLijst.back()->ForceDeleted = true;
  node->ElementLijst[2]->ForceDeleted = true;
  EXPECT_FALSE(ListDataLostInOldFormat(*net, -1, fourteen));
  EXPECT_EQ(fourteen.Count(), 1);
}

}  // namespace
}  // namespace wexa::fileformat_test
