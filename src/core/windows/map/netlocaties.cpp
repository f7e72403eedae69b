#include "core/windows/map/netlocaties.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/model/texthelpers.h"
#include "core/model/tokenizer.h"
#include "core/windows/map/kaarteenheden.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {
const char* const kSectie = "Netlocaties";

// Numbers in the file always use a point.
TScopedLocaleSettings PuntScheiding() { return TScopedLocaleSettings(WithDecimalSeparator(CurrentLocale(), '.')); }
}  // namespace

std::vector<TStation*> TNetlocaties::Getoond() const {
  std::vector<TStation*> g;
  for (const auto& s : Stations)
    if (!s->Verborgen) g.push_back(s.get());
  return g;
}

int32_t TNetlocaties::AantalGetoond() const {
  return static_cast<int32_t>(std::count_if(Stations.begin(), Stations.end(), [](const auto& s) { return !s->Verborgen; }));
}

bool TNetlocaties::Verwijder(const TStation* station) {
  auto it = std::find_if(Stations.begin(), Stations.end(), [&](const auto& s) { return s.get() == station; });
  if (it == Stations.end()) return false;
  Stations.erase(it);
  return true;
}

std::unique_ptr<TStation> ParseStationLine(const std::string& tekst) {
  if (Trim(tekst).empty()) return nullptr;
  std::string r = tekst;
  auto s = std::make_unique<TStation>();
  bool fout = false;
  ReadIntegerField(r, fout);
  s->RegioCode = ReadNextField(r);
  s->Naam = Utf8Left(ReadNextField(r), 4);
  s->Omschrijving = ReadNextField(r);
  s->KnfBestand = StripDoubleQuotes(ReadNextField(r));
  s->X = ReadFloatFieldOrZero(r);
  s->Y = ReadFloatFieldOrZero(r);
  s->TabbladNaam = ReadNextField(r);
  if (Trim(r).empty()) s->Kleur = 0xFF0000;
  else s->Kleur = static_cast<uint32_t>(ReadIntegerFieldOrZero(r));
  return s;
}

namespace {
// The path between double quotes: the field has no escape, so a double quote inside it
// (a damaged file's, or a name no Windows path has) would end the field early and every
// field after it would read one place off. It becomes "_", as an apostrophe in a name does.
std::string KnfVeld(const std::string& pad) {
  std::string veld = pad;
  std::replace(veld.begin(), veld.end(), '"', '_');
  return veld;
}
}  // namespace

std::string FormatStationLine(const TStation* s) {
  if (!s) return {};
  return "0 " + QuoteWithApostrophes(s->RegioCode, true) + " " + QuoteWithApostrophes(s->Naam, true) + " " +
         QuoteWithApostrophes(s->Omschrijving, true) + " " + QuoteWithDoubleQuotes(KnfVeld(s->KnfBestand)) + " " +
         FormatFloatAuto(s->X) + " " + FormatFloatAuto(s->Y) + " " + QuoteWithApostrophes(s->TabbladNaam, true) +
         " " + std::to_string(static_cast<int32_t>(s->Kleur));
}

int32_t ReadNetlocaties(TNetlocaties& lijst, const std::string& bestand, const TKaartBeeld* beeld,
                        std::string* waarom) {
  const auto reden = [waarom](std::string tekst) {
    if (waarom) *waarom = std::move(tekst);
  };
  std::error_code ec;
  if (!std::filesystem::exists(PathFromUtf8(bestand), ec)) {
    lijst.Stations.clear();
    reden(Vertaal("het bestand bestaat niet"));
    return 0;
  }
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = std::make_unique<TMemIniFile>(bestand);
  } catch (const EWexaError& e) {
    reden(e.what());
    return -1;
  }
  lijst.Stations.clear();
  auto punt = PuntScheiding();
  int32_t n = 1, getoond = 0;
  for (;; ++n) {
    auto s = ParseStationLine(ini->ReadString(kSectie, std::to_string(n), ""));
    if (!s) break;
    const bool binnen = !beeld || IsInsideMapArea(*beeld, s->X, s->Y);
    s->Verborgen = !binnen || getoond >= MaxNetlocaties;
    if (!s->Verborgen) ++getoond;
    lijst.Stations.push_back(std::move(s));
  }
  if (n == 1) reden(Vertaal("het bestand bevat geen netlocaties"));
  return std::min(n - 1, MaxNetlocaties);
}

TCodePageWrite WriteNetlocaties(const TNetlocaties& lijst, const std::string& bestand) {
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = std::make_unique<TMemIniFile>(bestand);
  } catch (const EWexaError& e) {
    TCodePageWrite niet;
    niet.Error = e.what();
    return niet;
  }
  auto punt = PuntScheiding();
  ini->EraseSection(kSectie);
  int32_t n = 0;
  for (const auto& s : lijst.Stations) ini->WriteString(kSectie, std::to_string(++n), FormatStationLine(s.get()));
  TCodePageWrite geschreven = ini->UpdateFile();
  if (!geschreven.Written) return geschreven;
  // The dialog refuses a quote mark in these fields; one that came another way (an older file,
  // a network so named) is written as "_", and said.
  n = 0;
  for (const auto& s : lijst.Stations) {
    const std::string sleutel = std::to_string(++n);
    for (const std::string* veld : {&s->RegioCode, &s->Naam, &s->Omschrijving, &s->TabbladNaam})
      geschreven.NoteQuoteMark(*veld, TTextPlace::Apostrophes, kSectie, sleutel);
    geschreven.NoteQuoteMark(s->KnfBestand, TTextPlace::DoubleQuotes, kSectie, sleutel);
  }
  return geschreven;
}

std::string AbsoluutNetwerkbestand(const std::string& bestand) {
  if (bestand.empty()) return bestand;
  std::error_code fout;
  const std::filesystem::path pad = std::filesystem::absolute(PathFromUtf8(bestand), fout);
  return fout ? bestand : PathToUtf8(pad.lexically_normal());
}

std::string NetwerkbestandSleutel(const std::string& bestand) {
  if (bestand.empty()) return {};
  const std::string absoluut = AbsoluutNetwerkbestand(bestand);
  // As the file system sees it: an existing file by what it is (its device and inode, so a
  // name through a link finds it too), any other by its exact absolute name. Names that
  // differ only in case are other files here. A name holds no NUL, so the two never meet.
  struct stat st {};
  if (::stat(PathFromUtf8(absoluut).c_str(), &st) == 0)
    return std::string(1, '\0') + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  return absoluut;
}

bool ZelfdeNetwerkbestand(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() && NetwerkbestandSleutel(a) == NetwerkbestandSleutel(b);
}

void AddToRecentFiles(TStringList& lijst, std::string bestand) {
  if (bestand.empty()) return;
  for (int i = lijst.IndexOf(bestand); i >= 0; i = lijst.IndexOf(bestand)) lijst.Delete(i);
  lijst.Add(std::move(bestand));
}

}  // namespace wexa
