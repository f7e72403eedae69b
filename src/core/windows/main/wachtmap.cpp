#include "core/windows/main/wachtmap.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/model/texthelpers.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/main/netwerkvensterpoort.h"
#include "platform/envfile.h"
#include "platform/inifile.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fs = std::filesystem;

std::string VerzoekNetwerkBestand(const std::string& naam, const std::string& netwerkMap, std::string& reden) {
  const std::string n = Trim(naam);
  reden.clear();
  bool kaal = !n.empty() && n != "." && n != "..";
  for (unsigned char c : n)
    if (c == '/' || c == '\\' || c < ' ' || c == 0x7F) kaal = false;
  if (!kaal) {
    reden = Vertaal("Ongeldige netwerknaam") + ": " + naam;
    return {};
  }
  if (IsBlankText(netwerkMap)) {
    reden = Vertaal("Geen map voor netwerkbestanden ingesteld");
    return {};
  }
  const std::string basis = AppendFolderSeparator(netwerkMap) + n;
  std::error_code ec;
  if (fs::is_regular_file(PathFromUtf8(basis + ".knf"), ec)) return basis + ".knf";
  return basis + ".wnf";
}

std::vector<std::string> VerzoekBestanden(const std::string& map) {
  std::vector<std::string> bestanden;
  std::error_code ec;
  for (fs::directory_iterator it(PathFromUtf8(map), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    if (AsciiLowerCase(PathToUtf8(it->path().extension())) != ".ffn") continue;
    bestanden.push_back(PathToUtf8(it->path()));
  }
  std::sort(bestanden.begin(), bestanden.end());
  return bestanden;
}

void TWachtmap::Meld() {
  if (StatusMelder) StatusMelder(status_);
}

void TWachtmap::SetWatching(bool aan) {
  actief_ = aan;
  checking_ = 0;
  signaling_ = 0;
  status_ = aan ? Vertaal("Wachten") : std::string();
  Meld();
}

void TWachtmap::Tick(const std::string& wachtMap, const std::string& netwerkMap, const TVensterHaken& haken) {
  if (!actief_) return;
  ++checking_;
  status_ = Vertaal("Wachten") + std::string(static_cast<size_t>(checking_ % 5), '.');
  Meld();
  std::vector<std::string> verzoeken = VerzoekBestanden(wachtMap);
  std::erase_if(verzoeken, [&](const std::string& v) { return overgedragen_.count(v) > 0; });
  if (verzoeken.empty()) {
    signaling_ = 0;
    return;
  }
  SetWatching(false);
  signaling_ = static_cast<int32_t>(verzoeken.size());
  status_ = "Signaled (" + std::to_string(signaling_) + ")";
  Meld();
  for (const std::string& verzoek : verzoeken) {
    try {
      std::string naam;
      {
        TMemIniFile ini(verzoek);
        naam = ini.ReadString("Files", "Network", "");
      }
      std::string reden;
      const std::string bestand = VerzoekNetwerkBestand(naam, netwerkMap, reden);
      std::error_code ec;
      if (bestand.empty() || !fs::is_regular_file(PathFromUtf8(bestand), ec)) {
        fs::remove(PathFromUtf8(verzoek), ec);
        continue;
      }
      status_ = "Processing...";
      Meld();
      TNetwerkVensterPoort* venster = OpenInNieuwVenster(haken, bestand, 0);
      if (venster == nullptr) {
        fs::remove(PathFromUtf8(verzoek), ec);
        continue;
      }
      overgedragen_.insert(verzoek);
      TNetwerkOpdracht o;
      o.Commando = TNetwerkCommando::MFoutplaatsLokalisatie;
      o.QuickStart = false;
      o.Getallen = {0};
      o.Bestanden = {verzoek};
      venster->Commando(o);
    } catch (const std::exception&) {
      // This request is passed over; the next one is handled.
    }
  }
  status_.clear();
  Meld();
  SetWatching(true);
  signaling_ = 0;
}

}  // namespace wexa
