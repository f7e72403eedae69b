#include "core/tools/lijnenbestand.h"

#include <filesystem>
#include <set>

#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/tools/rekenhulpveld.h"
#include "core/typelib/typezoeken.h"
#include "core/windows/main/tabel.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

std::vector<std::string> Velden(const std::string& waarde) {
  std::vector<std::string> v;
  size_t start = 0;
  for (;;) {
    const size_t tab = waarde.find('\t', start);
    v.push_back(waarde.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return v;
}

std::string Veld(const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); }
double Getal(const std::vector<std::string>& v, size_t i) { return ParseFloatOrZero(Veld(v, i)); }

const TLijnGeleiderType* Type(const std::string& naam) {
  return naam.empty() ? nullptr : FindLineConductorTypeByName(TakeLeftChars(naam, 30));
}

std::string TypeNaam(const TLijnGeleiderType* t) { return t ? t->Naam : std::string(); }

}  // namespace

std::string LijnenSleutel(const std::string& naam, const char* woord, size_t positie) {
  return IsBlankText(naam) ? Vertaal(woord) + " " + std::to_string(positie) : naam;
}

bool CheckLinesFileNames(const TLijnenBestand& b, std::string& melding) {
  auto controleer = [&melding](auto const& lijst, const char* woord) {
    std::set<std::string> gezien;
    for (size_t i = 0; i < lijst.size(); ++i) {
      const std::string sleutel = LijnenSleutel(lijst[i].Naam, woord, i + 1);
      if (!gezien.insert(Utf8UpperCase(sleutel)).second) {
        melding = Vertaal("Twee namen verschillen alleen in hoofdletters:") + " " + sleutel;
        return false;
      }
    }
    return true;
  };
  return controleer(b.Circuits, "Circuit") && controleer(b.Aarddraden, "Aarddraad");
}

bool IsOtherKindOfFile(const std::string& path) { return IsOtherKindOfCalculatorFile(path, "PowerLines"); }

bool ReadLinesFile(const std::string& path, TLijnenBestand& b, std::string& melding) {
  try {
    const TMemIniFile ini(path);
    if (!CheckCalculatorFileHeader(ini, "PowerLines", "Geen bovengrondse-lijnen-bestand.", melding)) return false;
    b.Grondweerstand = ini.ReadFloat("Settings", "GroundResistance", b.Grondweerstand);
    b.Frequentie = ini.ReadFloat("Settings", "Frequency", b.Frequentie);
    auto regels = [&ini](const char* sectie, auto&& neem) {
      TStringList l;
      ini.ReadSectionValues(sectie, l);
      for (int i = 0; i < l.Count(); ++i) {
        std::string sleutel, waarde;
        if (SplitNameValue(l[i], sleutel, waarde)) neem(sleutel, waarde);
      }
    };
    regels("Pictures", [&b](const std::string&, const std::string& w) { b.Afbeeldingen.push_back(w); });
    regels("Circuit", [&b](const std::string& k, const std::string& w) {
      const auto v = Velden(w);
      TCircuit c;
      c.Naam = k;
      c.GeledeiderType = Type(Veld(v, 0));
      c.AantalGeleiders = ParseIntegerOrZero(Veld(v, 1));
      c.GeleiderAfstand = Getal(v, 2);
      for (int p = 0; p < 3; ++p) {
        c.X[p] = Getal(v, 3 + 3 * p);
        c.Y[p] = Getal(v, 4 + 3 * p);
        c.Sag[p] = Getal(v, 5 + 3 * p);
      }
      b.Circuits.push_back(c);
    });
    regels("Earth", [&b](const std::string& k, const std::string& w) {
      const auto v = Velden(w);
      TAarddraad e;
      e.Naam = k;
      e.GeledeiderType = Type(Veld(v, 0));
      e.X = Getal(v, 1);
      e.Y = Getal(v, 2);
      e.Sag = Getal(v, 3);
      b.Aarddraden.push_back(e);
    });
    return true;
  } catch (const EWexaError& e) {
    melding = e.what();
    return false;
  }
}

bool WriteLinesFile(const std::string& path, const TLijnenBestand& b, std::string& melding) {
  if (!CheckLinesFileNames(b, melding)) return false;
  try {
    TMemIniFile ini(path);
    ini.WriteString("File", "Type", "PowerLines");
    ini.WriteString("File", "Version", "1.0");
    ini.WriteFloat("Settings", "GroundResistance", b.Grondweerstand);
    ini.WriteFloat("Settings", "Frequency", b.Frequentie);
    for (const char* s : {"Pictures", "Circuit", "Earth"}) ini.EraseSection(s);
    for (size_t i = 0; i < b.Afbeeldingen.size(); ++i) ini.WriteString("Pictures", std::to_string(i), b.Afbeeldingen[i]);
    const auto f = [](double x) { return FormatFloatAuto(x); };
    for (size_t i = 0; i < b.Circuits.size(); ++i) {
      const TCircuit& c = b.Circuits[i];
      std::string w = TypeNaam(c.GeledeiderType) + "\t" + std::to_string(c.AantalGeleiders) + "\t" + f(c.GeleiderAfstand);
      for (int p = 0; p < 3; ++p) w += "\t" + f(c.X[p]) + "\t" + f(c.Y[p]) + "\t" + f(c.Sag[p]);
      ini.WriteString("Circuit", LijnenSleutel(c.Naam, "Circuit", i + 1), w);
    }
    for (size_t i = 0; i < b.Aarddraden.size(); ++i) {
      const TAarddraad& e = b.Aarddraden[i];
      ini.WriteString("Earth", LijnenSleutel(e.Naam, "Aarddraad", i + 1),
                      TypeNaam(e.GeledeiderType) + "\t" + f(e.X) + "\t" + f(e.Y) + "\t" + f(e.Sag));
    }
    if (!ini.UpdateFile()) {
      melding = Vertaal("Het bestand kan niet worden geschreven:") + " " + path;
      return false;
    }
    return true;
  } catch (const EWexaError& e) {
    melding = e.what();
    return false;
  }
}

bool IsOpenablePicture(const std::string& path, std::string& reden) {
  static const std::set<std::string> kSoorten = {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tif", ".tiff", ".svg"};
  std::error_code fout;
  const std::filesystem::path p(path);
  if (!std::filesystem::is_regular_file(p, fout)) {
    reden = Vertaal("Het bestand bestaat niet:") + " " + path;
    return false;
  }
  if (!kSoorten.count(AsciiLowerCase(p.extension().string()))) {
    reden = Vertaal("Geen afbeelding:") + " " + path;
    return false;
  }
  return true;
}

void MatrixTabel(const TComplexMatrix& Z, const std::vector<std::string>& namen, const std::string& titel,
                 TTabel& tabel) {
  tabel.Clear();
  tabel.Titel = titel;
  tabel.VasteKolommen = 1;
  tabel.AddKolom("", "", 'C', 15, 0);
  const int32_t n = static_cast<int32_t>(std::min(Z.size(), namen.size()));
  for (int32_t q = 0; q < n; ++q) tabel.AddKolom(namen[q], "Ohm", 'R', 15, 0);
  for (int32_t r = 0; r < n; ++r) {
    tabel.AddCell(0, r, namen[r]);
    for (int32_t q = 0; q < n; ++q) tabel.AddCell(q + 1, r, ComplexToText(Z[q][r], 4, 4));
  }
}

}  // namespace wexa
