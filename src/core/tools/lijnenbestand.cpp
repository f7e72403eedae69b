/*
 * Stores circuits, earth wires, settings and picture paths as ini lines and loads them back, and
 * also checks picture paths and fills a table from a result matrix. Writing tests keys, finite
 * numbers and counts before the ini file is opened, so a refusal leaves the disk untouched.
 * Reading tests the header and the counts before it changes the caller's structure, and then
 * appends to the lists already there. The two directions are tied by the order of the
 * tab-separated fields and by LijnenSleutel, whose key becomes the name on reading.
 */
#include "core/tools/lijnenbestand.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "core/exchange/tabel.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/tools/rekenhulpveld.h"
#include "core/typelib/meldingen.h"
#include "core/typelib/typezoeken.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The fields of a value, split at its tabs. The ini file trims a value, so a line whose type
// (the first field) is empty comes back one field short: with `velden` fields expected and one
// fewer present, the empty type is put back in front rather than every number read one field
// early (files written before the type name was kept hold such lines).
std::vector<std::string> Velden(const std::string& waarde, size_t velden) {
  // Empty fields are kept, since the position of a field decides its meaning: two tabs in a row
  // give an empty string between them, and a value without a tab gives one field.
  std::vector<std::string> v;
  size_t start = 0;
  for (;;) {
    const size_t tab = waarde.find('\t', start);
    v.push_back(waarde.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  // Only a shortage of exactly one is repaired: a circuit value with 11 of its 12 fields gets an
  // empty type in front, while one with 10 or 13 stays as split.
  if (v.size() + 1 == velden) v.insert(v.begin(), std::string());
  return v;
}

// Twelve is the type, the number of sub-conductors and their spacing, plus X, Y and sag for three
// phases (3 + 3 * 3); an earth wire has its type, X, Y and sag. Both must change together with the
// strings WriteLinesFile builds.
constexpr size_t CircuitVelden = 12;
constexpr size_t AarddraadVelden = 4;

// A field beyond the end reads as empty, so a short line yields zeros through Getal instead of an
// index out of range.
std::string Veld(const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); }
double Getal(const std::vector<std::string>& v, size_t i) { return ParseFloatOrZero(Veld(v, i)); }

// The library is searched by the first 30 characters only, while LeesType keeps the full text when
// nothing is found.
const TLijnGeleiderType* Type(const std::string& naam) {
  return naam.empty() ? nullptr : FindLineConductorTypeByName(TakeLeftChars(naam, 30));
}

// The type of a circuit or earth wire from its file field: the library's, or else the name
// kept as it stood.
template <class T>
void LeesType(const std::string& naam, T& c) {
  // At most one of the two is filled: a found type clears the kept name, so LijnTypeNaam returns
  // one unambiguous text for writing back. Both stay empty for an empty field.
  c.GeledeiderType = Type(naam);
  c.OnbekendTypeNaam = c.GeledeiderType ? std::string() : naam;
}

// A value that is no finite number would be written as a text the reader takes as 0.
bool Eindig(double x, const std::string& wie, const char* veld, std::string& melding) {
  if (std::isfinite(x)) return true;
  melding = Vertaal("Het bestand is niet opgeslagen: een waarde is geen getal") + ": " + wie + ", " + Vertaal(veld);
  return false;
}

bool AlleEindig(const TLijnenBestand& b, std::string& melding) {
  // Stops at the first value that fails, so the message names one field of one item.
  if (!Eindig(b.Grondweerstand, Vertaal("Instellingen"), "Grondweerstand", melding) ||
      !Eindig(b.Frequentie, Vertaal("Instellingen"), "Frequentie", melding))
    return false;
  static constexpr const char* kX[3] = {"Xa", "Xb", "Xc"};
  static constexpr const char* kY[3] = {"Ya", "Yb", "Yc"};
  static constexpr const char* kSag[3] = {"Doorhang a", "Doorhang b", "Doorhang c"};
  for (size_t i = 0; i < b.Circuits.size(); ++i) {
    const TCircuit& c = b.Circuits[i];
    // The item is named by its file key, which still identifies a circuit with a blank name, by
    // its position.
    const std::string wie = LijnenSleutel(c.Naam, "Circuit", i + 1);
    if (!Eindig(c.GeleiderAfstand, wie, "Geleiderafstand", melding)) return false;
    for (int p = 0; p < 3; ++p)
      if (!Eindig(c.X[p], wie, kX[p], melding) || !Eindig(c.Y[p], wie, kY[p], melding) ||
          !Eindig(c.Sag[p], wie, kSag[p], melding))
        return false;
  }
  for (size_t i = 0; i < b.Aarddraden.size(); ++i) {
    const TAarddraad& e = b.Aarddraden[i];
    const std::string wie = LijnenSleutel(e.Naam, "Aarddraad", i + 1);
    if (!Eindig(e.X, wie, "X", melding) || !Eindig(e.Y, wie, "Y", melding) || !Eindig(e.Sag, wie, "Doorhang", melding))
      return false;
  }
  return true;
}

}  // namespace

std::string LijnTypeNaam(const TCircuit& c) { return c.GeledeiderType ? c.GeledeiderType->Naam : c.OnbekendTypeNaam; }
std::string LijnTypeNaam(const TAarddraad& e) { return e.GeledeiderType ? e.GeledeiderType->Naam : e.OnbekendTypeNaam; }

std::string LijnenSleutel(const std::string& naam, const char* woord, size_t positie) {
  // The word is translated, and the reader takes the key as the name: a nameless second circuit is
  // written as "Circuit 2" in the current language and has that as its real name after loading.
  return IsBlankText(naam) ? Vertaal(woord) + " " + std::to_string(positie) : naam;
}

bool CheckLinesFileNames(const TLijnenBestand& b, std::string& melding) {
  // Each list gets its own set of seen keys, because circuits and earth wires go to separate
  // sections; a circuit and an earth wire may share a name.
  auto controleer = [&melding](auto const& lijst, const char* woord) {
    std::set<std::string> gezien;
    for (size_t i = 0; i < lijst.size(); ++i) {
      const std::string sleutel = LijnenSleutel(lijst[i].Naam, woord, i + 1);
      if (std::string fout = UnkeptCharacterRefusal(Vertaal("Naam") + " \"" + sleutel + "\"", sleutel, TTextPlace::Key);
          !fout.empty()) {
        melding = std::move(fout);
        return false;
      }
      // Comparing generated keys as well catches a first circuit named "circuit 2" followed by a
      // nameless one, whose key becomes "Circuit 2". Exact duplicates fail here too.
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
    // Passes on only the lines that split into a name and a value; the counting and the loading
    // below both use it, so they see the same lines.
    auto regels = [&ini](const char* sectie, auto&& neem) {
      TStringList l;
      ini.ReadSectionValues(sectie, l);
      for (int i = 0; i < l.Count(); ++i) {
        std::string sleutel, waarde;
        if (SplitNameValue(l[i], sleutel, waarde)) neem(sleutel, waarde);
      }
    };
    // A file of more circuits or earth wires than one tower carries is refused whole.
    size_t circuits = 0, aarddraden = 0;
    // Counted in a separate pass so that b is still unchanged on refusal. Items already in b count
    // too, as loading appends: 10 circuits present and 3 in the file make 13, above the limit of
    // 12.
    regels("Circuit", [&circuits](const std::string&, const std::string&) { ++circuits; });
    regels("Earth", [&aarddraden](const std::string&, const std::string&) { ++aarddraden; });
    if (std::string fout = LijnenAantalFout(b.Circuits.size() + circuits, b.Aarddraden.size() + aarddraden);
        !fout.empty()) {
      melding = fout + ".";
      return false;
    }
    // The present value serves as the default, so a file without the key leaves the setting as it
    // was.
    b.Grondweerstand = ini.ReadFloat("Settings", "GroundResistance", b.Grondweerstand);
    b.Frequentie = ini.ReadFloat("Settings", "Frequency", b.Frequentie);
    // The key is only a sequence number from the writer; the path alone is kept.
    regels("Pictures", [&b](const std::string&, const std::string& w) { b.Afbeeldingen.push_back(w); });
    regels("Circuit", [&b](const std::string& k, const std::string& w) {
      const auto v = Velden(w, CircuitVelden);
      TCircuit c;
      c.Naam = k;
      LeesType(Veld(v, 0), c);
      c.AantalGeleiders = ParseIntegerOrZero(Veld(v, 1));
      c.GeleiderAfstand = Getal(v, 2);
      // Phase a takes fields 3 to 5, phase b 6 to 8 and phase c 9 to 11.
      for (int p = 0; p < 3; ++p) {
        c.X[p] = Getal(v, 3 + 3 * p);
        c.Y[p] = Getal(v, 4 + 3 * p);
        c.Sag[p] = Getal(v, 5 + 3 * p);
      }
      b.Circuits.push_back(c);
    });
    regels("Earth", [&b](const std::string& k, const std::string& w) {
      const auto v = Velden(w, AarddraadVelden);
      TAarddraad e;
      e.Naam = k;
      LeesType(Veld(v, 0), e);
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

TCodePageWrite WriteLinesFile(const std::string& path, const TLijnenBestand& b) {
  TCodePageWrite geschreven;
  if (!CheckLinesFileNames(b, geschreven.Error) || !AlleEindig(b, geschreven.Error)) return geschreven;
  // What the reader would refuse is not written either.
  if (std::string fout = LijnenAantalFout(b.Circuits.size(), b.Aarddraden.size()); !fout.empty()) {
    geschreven.Error = fout + ".";
    return geschreven;
  }
  try {
    // Starting from the existing file's contents is what preserves sections that this calculator
    // does not own.
    TMemIniFile ini(path);
    ini.WriteString("File", "Type", "PowerLines");
    ini.WriteString("File", "Version", "1.0");
    ini.WriteFloat("Settings", "GroundResistance", b.Grondweerstand);
    ini.WriteFloat("Settings", "Frequency", b.Frequentie);
    // Emptied first, since writing only replaces keys of the same name: saving 3 circuits over a
    // file with 5 would otherwise leave old ones behind.
    for (const char* s : {"Pictures", "Circuit", "Earth"}) ini.EraseSection(s);
    for (size_t i = 0; i < b.Afbeeldingen.size(); ++i) ini.WriteString("Pictures", std::to_string(i), b.Afbeeldingen[i]);
    const auto f = [](double x) { return FormatFloatAuto(x); };
    for (size_t i = 0; i < b.Circuits.size(); ++i) {
      const TCircuit& c = b.Circuits[i];
      // Must follow the field order ReadLinesFile expects. A circuit without a type makes the
      // value begin with a tab, the case Velden restores.
      std::string w = LijnTypeNaam(c) + "\t" + std::to_string(c.AantalGeleiders) + "\t" + f(c.GeleiderAfstand);
      for (int p = 0; p < 3; ++p) w += "\t" + f(c.X[p]) + "\t" + f(c.Y[p]) + "\t" + f(c.Sag[p]);
      ini.WriteString("Circuit", LijnenSleutel(c.Naam, "Circuit", i + 1), w);
    }
    for (size_t i = 0; i < b.Aarddraden.size(); ++i) {
      const TAarddraad& e = b.Aarddraden[i];
      ini.WriteString("Earth", LijnenSleutel(e.Naam, "Aarddraad", i + 1),
                      LijnTypeNaam(e) + "\t" + f(e.X) + "\t" + f(e.Y) + "\t" + f(e.Sag));
    }
    // The writes above only change memory; this call puts them on disk, and its result replaces
    // geschreven as a whole.
    geschreven = ini.UpdateFile();
    if (!geschreven.Written)
      geschreven.Error = WriteFailureText(Vertaal("Het bestand kan niet worden geschreven:"), path, geschreven.Error);
  } catch (const EWexaError& e) {
    geschreven.Error = e.what();
  }
  return geschreven;
}

bool IsOpenablePicture(const std::string& path, std::string& reden) {
  static const std::set<std::string> kSoorten = {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tif", ".tiff", ".svg"};
  std::error_code fout;
  const std::filesystem::path p(path);
  // The overload with an error code does not throw; a path that cannot be examined, or that names
  // a directory, gets the same message as a missing file.
  if (!std::filesystem::is_regular_file(p, fout)) {
    reden = Vertaal("Het bestand bestaat niet:") + " " + path;
    return false;
  }
  // Judged by the extension in lower case, so "MAST.PNG" is accepted.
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
  // The smaller of the two sizes keeps both the matrix and the names within bounds when they
  // differ.
  const int32_t n = static_cast<int32_t>(std::min(Z.size(), namen.size()));
  for (int32_t q = 0; q < n; ++q) tabel.AddKolom(namen[q], "Ohm", 'R', 15, 0);
  for (int32_t r = 0; r < n; ++r) {
    tabel.AddCell(0, r, namen[r]);
    // The first index follows the column, shifted by one for the name column. Swapping the indexes
    // would change the table for a matrix that is not symmetric.
    for (int32_t q = 0; q < n; ++q) tabel.AddCell(q + 1, r, ComplexToText(Z[q][r], 4, 4));
  }
}

}  // namespace wexa
