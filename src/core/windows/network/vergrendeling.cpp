#include "core/windows/network/vergrendeling.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wexa {

namespace fs = std::filesystem;

namespace {

constexpr std::streamsize SlotMaxBytes = 4096;

bool LeesHouder(const std::string& pad, TSlotHouder& h) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) return false;
  std::string tekst(static_cast<size_t>(SlotMaxBytes), '\0');
  in.read(tekst.data(), SlotMaxBytes);
  tekst.resize(static_cast<size_t>(in.gcount()));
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

bool IsVerlopen(const TSlotHouder& h) {
  const TSlotHouder eigen = EigenHouder();
  if (h.Host != eigen.Host) return false;  // another machine's process cannot be checked
  if (h.Proces == eigen.Proces) return false;
  return kill(static_cast<pid_t>(h.Proces), 0) != 0 && errno == ESRCH;
}

int MaakExclusief(const std::string& pad) { return ::open(pad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); }

}  // namespace

std::string SlotBestandNaam(const std::string& netwerkBestand) {
  const fs::path p(netwerkBestand);
  return (p.parent_path() / ("." + p.filename().string() + ".lock")).string();
}

TSlotHouder EigenHouder() {
  TSlotHouder h;
  if (const passwd* pw = getpwuid(getuid())) h.Gebruiker = pw->pw_name;
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) h.Host = host;
  h.Proces = static_cast<int64_t>(getpid());
  return h;
}

TSlotUitkomst NeemSlot(const std::string& netwerkBestand, TSlotHouder& houder) {
  const std::string pad = SlotBestandNaam(netwerkBestand);
  for (int poging = 0; poging < 2; ++poging) {
    const int fd = MaakExclusief(pad);
    if (fd >= 0) {
      const TSlotHouder eigen = EigenHouder();
      const std::string tekst = eigen.Gebruiker + "\n" + eigen.Host + "\n" + std::to_string(eigen.Proces) + "\n";
      const bool goed = ::write(fd, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size());
      ::close(fd);
      if (!goed) {
        std::error_code ec;
        fs::remove(pad, ec);
        return TSlotUitkomst::Fout;
      }
      houder = eigen;
      return TSlotUitkomst::Genomen;
    }
    if (errno != EEXIST) return TSlotUitkomst::Fout;
    TSlotHouder ander;
    const bool leesbaar = LeesHouder(pad, ander);
    if (leesbaar && ander.Host == EigenHouder().Host && ander.Proces == EigenHouder().Proces) {
      houder = ander;  // already ours (another window of this process has it)
      return TSlotUitkomst::DoorAnder;
    }
    if (leesbaar && !IsVerlopen(ander)) {
      houder = ander;
      return TSlotUitkomst::DoorAnder;
    }
    std::error_code ec;
    fs::remove(pad, ec);  // stale or unreadable: try once more
  }
  return TSlotUitkomst::Fout;
}

bool LeesSlot(const std::string& netwerkBestand, TSlotHouder& houder) {
  return LeesHouder(SlotBestandNaam(netwerkBestand), houder);
}

void GeefSlotVrij(const std::string& netwerkBestand) {
  const std::string pad = SlotBestandNaam(netwerkBestand);
  TSlotHouder h;
  const TSlotHouder eigen = EigenHouder();
  if (LeesHouder(pad, h) && h.Host == eigen.Host && h.Proces == eigen.Proces) {
    std::error_code ec;
    fs::remove(pad, ec);
  }
}

}  // namespace wexa
