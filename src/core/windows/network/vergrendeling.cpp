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

// Makes the lock with the text in it at once: written beside it first and given the lock's
// name by a hard link, which fails when a lock is there, so that no lock is ever seen empty.
// Where the file system has no hard links, it is created exclusively and then written. 0 when
// it is made, else the error (EEXIST: there is a lock).
int MaakSlot(const std::string& pad, const std::string& tekst) {
  const fs::path map = fs::path(pad).parent_path();
  std::string sjabloon = ((map.empty() ? fs::path(".") : map) / ".wxlock.XXXXXX").string();
  const int fd = ::mkostemp(sjabloon.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  // Whoever the folder's users are, each may see who holds the network.
  bool goed = ::fchmod(fd, 0644) == 0 && ::write(fd, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size());
  goed = ::close(fd) == 0 && goed;
  if (!goed) {
    const int e = errno;
    ::unlink(sjabloon.c_str());
    return e != 0 ? e : EIO;
  }
  int e = ::link(sjabloon.c_str(), pad.c_str()) == 0 ? 0 : errno;
  ::unlink(sjabloon.c_str());
  if (e != EPERM && e != ENOTSUP && e != EOPNOTSUPP && e != EMLINK) return e;
  const int direct = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (direct < 0) return errno;
  // Held while it is written: however long its maker stalls, nobody takes the empty lock for
  // a stale one.
  ::flock(direct, LOCK_EX);
  goed = ::fchmod(direct, 0644) == 0 && ::write(direct, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size());
  goed = ::close(direct) == 0 && goed;
  if (goed) return 0;
  e = errno != 0 ? errno : EIO;
  ::unlink(pad.c_str());
  return e;
}

// Removes the stale lock that was read, by moving it aside first: when two programs find one
// stale lock together, the second must not remove the lock the first has made meanwhile. A
// lock that turns out to be another than the one read is put back.
void RuimVerlopenOp(const std::string& pad, const TSlotLezing& gelezen) {
  const std::string opzij =
      (fs::path(pad).parent_path() / (".wxlock." + std::to_string(::getpid()) + ".oud")).string();
  if (::rename(pad.c_str(), opzij.c_str()) != 0) return;
  struct stat st {};
  const bool zelfde = ::lstat(opzij.c_str(), &st) == 0 && st.st_ino == gelezen.St.st_ino && st.st_dev == gelezen.St.st_dev;
  if (!zelfde) (void)::link(opzij.c_str(), pad.c_str());  // the other's lock goes back under its name
  ::unlink(opzij.c_str());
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
  if (l.Staat == TSlotStaat::Gelezen && IsEigen(l.Houder)) {
    std::error_code ec;
    fs::remove(pad, ec);
  }
}

}  // namespace wexa
