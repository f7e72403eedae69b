#include "core/windows/network/vergrendeling.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/envfile.h"

namespace wexa {

namespace fs = std::filesystem;

namespace {

constexpr size_t SlotMaxBytes = 4096;
// A lock younger than this that holds no holder (yet) is one in the making, not a stale one.
constexpr time_t InAanmaakSeconden = 10;

enum class TSlotStaat : uint8_t {
  Geen,          // no lock file
  Gelezen,       // a holder could be read
  Ontoegankelijk,  // there, but this user may not read it: another user's
  Onleesbaar,    // empty, garbled, a link or no file: its maker may still be writing it
  Map,           // a folder under the lock's name: no lock, and nothing to clear away
};

struct TSlotLezing {
  TSlotStaat Staat = TSlotStaat::Geen;
  TSlotHouder Houder;
  struct stat St {};
  bool InAanmaak = false;  // its maker holds it while it writes it
};

std::string GebruikerVan(uid_t uid) {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* r = nullptr;
  if (getpwuid_r(uid, &pw, buf.data(), buf.size(), &r) == 0 && r && r->pw_name) return r->pw_name;
  return std::to_string(uid);
}

bool LeesTekst(const std::string& tekst, TSlotHouder& h) {
  std::istringstream regels(tekst);
  TSlotHouder r;
  std::string proces;
  if (!std::getline(regels, r.Gebruiker) || !std::getline(regels, r.Host) || !std::getline(regels, proces))
    return false;
  try {
    size_t pos = 0;
    r.Proces = std::stoll(proces, &pos);
    if (pos != proces.size() || r.Proces <= 0) return false;
  } catch (const std::exception&) {
    return false;
  }
  h = r;
  return true;
}

// What the lock file says, without following a link (a link is nobody's lock).
TSlotLezing LeesSlotBestand(const std::string& pad) {
  TSlotLezing l;
  const int fd = ::open(pad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    if (::lstat(pad.c_str(), &l.St) != 0) return l;
    l.Staat = e == EACCES ? TSlotStaat::Ontoegankelijk : TSlotStaat::Onleesbaar;
    l.Houder.Gebruiker = GebruikerVan(l.St.st_uid);
    return l;
  }
  std::string tekst(SlotMaxBytes, '\0');
  ssize_t n = -1;
  if (::fstat(fd, &l.St) == 0 && S_ISREG(l.St.st_mode)) n = ::read(fd, tekst.data(), tekst.size());
  tekst.resize(n > 0 ? static_cast<size_t>(n) : 0);
  l.Staat = S_ISDIR(l.St.st_mode)               ? TSlotStaat::Map
            : LeesTekst(tekst, l.Houder) ? TSlotStaat::Gelezen
                                         : TSlotStaat::Onleesbaar;
  if (l.Staat == TSlotStaat::Onleesbaar) {
    l.Houder = TSlotHouder{GebruikerVan(l.St.st_uid), {}, 0};
    l.InAanmaak = S_ISREG(l.St.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  }
  ::close(fd);
  return l;
}

bool IsEigen(const TSlotHouder& h) {
  const TSlotHouder eigen = EigenHouder();
  return h.Host == eigen.Host && h.Proces == eigen.Proces;
}

bool IsVerlopen(const TSlotHouder& h) {
  const TSlotHouder eigen = EigenHouder();
  if (h.Host != eigen.Host) return false;  // another machine's process cannot be checked
  if (h.Proces == eigen.Proces) return false;
  return kill(static_cast<pid_t>(h.Proces), 0) != 0 && errno == ESRCH;
}

// Whether the lock read is held: by a live process of a holder it names; by another user whose
// lock this one may not read; by its maker while it is new and not yet written.
bool IsGehouden(const TSlotLezing& l) {
  switch (l.Staat) {
    case TSlotStaat::Gelezen: return !IsVerlopen(l.Houder);
    case TSlotStaat::Ontoegankelijk: return true;
    case TSlotStaat::Onleesbaar: return l.InAanmaak || l.St.st_mtime > ::time(nullptr) - InAanmaakSeconden;
    case TSlotStaat::Map: return true;
    case TSlotStaat::Geen: return false;
  }
  return false;
}

// The folder of the lock, opened through the descriptors of its path; nothing when it cannot be.
std::shared_ptr<TWriteFolder> SlotMap(const std::string& pad) {
  try {
    return OpenWriteFolder(fs::path(pad).parent_path(), pad);
  } catch (const std::exception&) {
    return {};
  }
}

// Makes the lock with the text in it at once: written under a hidden name first and given the
// lock's name only when whole, which fails when a lock is there, so that no lock is ever seen
// empty. A maker killed in the middle leaves only that hidden file, which the next maker
// clears away once it is old. 0 when it is made, else the error (EEXIST: there is a lock).
int MaakSlot(const std::string& pad, const std::string& tekst) {
  const std::shared_ptr<TWriteFolder> map = SlotMap(pad);
  if (!map) return ENOENT;
  return CreateNewFileIn(*map, fs::path(pad).filename().string(), 0644, [&](int fd) {
    // Whoever the folder's users are, each may see who holds the network.
    return ::write(fd, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size()) ? 0 : (errno != 0 ? errno : EIO);
  });
}

// Removes the stale lock that was read, by moving it aside first: when two programs find one
// stale lock together, the second must not remove the lock the first has made meanwhile. A
// lock that turns out to be another than the one read is put back.
void RuimVerlopenOp(const std::string& pad, const TSlotLezing& gelezen) {
  const std::shared_ptr<TWriteFolder> map = SlotMap(pad);
  if (!map) return;
  const std::string naam = fs::path(pad).filename().string();
  const std::string opzij = ".wxlock." + std::to_string(::getpid()) + ".oud";
  if (::renameat(map->Fd(), naam.c_str(), map->Fd(), opzij.c_str()) != 0) return;
  struct stat st {};
  const bool zelfde = ::fstatat(map->Fd(), opzij.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                      st.st_ino == gelezen.St.st_ino && st.st_dev == gelezen.St.st_dev;
  if (!zelfde) (void)::linkat(map->Fd(), opzij.c_str(), map->Fd(), naam.c_str(), 0);  // the other's goes back
  ::unlinkat(map->Fd(), opzij.c_str(), 0);
}

}  // namespace

std::string SlotHouderNaam(const TSlotHouder& houder) {
  return houder.Host.empty() ? houder.Gebruiker : houder.Gebruiker + " (" + houder.Host + ")";
}

TSlotHouder EigenHouder() {
  TSlotHouder h;
  h.Gebruiker = GebruikerVan(getuid());
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) h.Host = host;
  h.Proces = static_cast<int64_t>(getpid());
  return h;
}

TSlotUitkomst NeemSlot(const std::string& netwerkBestand, TSlotHouder& houder) {
  const std::string pad = SlotBestandNaam(netwerkBestand);
  const TSlotHouder eigen = EigenHouder();
  const std::string tekst = eigen.Gebruiker + "\n" + eigen.Host + "\n" + std::to_string(eigen.Proces) + "\n";
  for (int poging = 0; poging < 3; ++poging) {
    const int fout = MaakSlot(pad, tekst);
    if (fout == 0) {
      houder = eigen;
      return TSlotUitkomst::Genomen;
    }
    if (fout != EEXIST) return TSlotUitkomst::Fout;
    const TSlotLezing l = LeesSlotBestand(pad);
    if (l.Staat == TSlotStaat::Geen) continue;  // released meanwhile
    if (l.Staat == TSlotStaat::Map) return TSlotUitkomst::Versperd;  // left where it is
    if (l.Staat == TSlotStaat::Gelezen && IsEigen(l.Houder)) {
      houder = l.Houder;  // already ours (another window of this process has it)
      return TSlotUitkomst::DoorAnder;
    }
    if (IsGehouden(l)) {
      houder = l.Houder;
      return TSlotUitkomst::DoorAnder;
    }
    RuimVerlopenOp(pad, l);  // free now, or another's new lock stands there: look again
  }
  // Three rounds without a lock of our own: whoever holds it now keeps it.
  const TSlotLezing l = LeesSlotBestand(pad);
  if (l.Staat == TSlotStaat::Geen) return TSlotUitkomst::Fout;
  houder = l.Houder;
  return TSlotUitkomst::DoorAnder;
}

bool LeesSlot(const std::string& netwerkBestand, TSlotHouder& houder) {
  const TSlotLezing l = LeesSlotBestand(SlotBestandNaam(netwerkBestand));
  if (l.Staat == TSlotStaat::Geen || l.Staat == TSlotStaat::Map) return false;
  houder = l.Houder;
  return true;
}

void GeefSlotVrij(const std::string& netwerkBestand) {
  const std::string pad = SlotBestandNaam(netwerkBestand);
  const TSlotLezing l = LeesSlotBestand(pad);
  if (l.Staat != TSlotStaat::Gelezen || !IsEigen(l.Houder)) return;
  // Only the lock that was read: the one of the same file in the folder as it is now.
  const std::shared_ptr<TWriteFolder> map = SlotMap(pad);
  const std::string naam = fs::path(pad).filename().string();
  struct stat st {};
  if (map && ::fstatat(map->Fd(), naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_ino == l.St.st_ino &&
      st.st_dev == l.St.st_dev)
    ::unlinkat(map->Fd(), naam.c_str(), 0);
}

}  // namespace wexa
