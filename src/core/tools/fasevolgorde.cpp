/*
 * Derives the clock of the phases on both sides of a transformer from its wiring, and keeps the
 * state of two transformers in an ini file. BerekenFasen goes from high-voltage phases to
 * terminals, shifts those by the transformer clock, and goes back from terminals to low-voltage
 * phases. Reading fills a fresh state, applies the coupling and hands it over only at the end;
 * writing sets keys in the loaded file and then saves it in one step.
 */
#include "core/tools/fasevolgorde.h"

#include <algorithm>
#include <filesystem>

#include "core/tools/rekenhulpveld.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The remainder in C++ keeps the sign of the dividend, hence the extra 12: -4 gives -4, then 8.
int32_t Mod12(int32_t v) { return ((v % 12) + 12) % 12; }
// A lags B by n.
bool Naijlt(int32_t a, int32_t b, int32_t n) { return Mod12(a - b) == n; }

// The description keeps its line breaks in one ini value as U+0014.
const std::string kRegel = "\u0014";

// The search resumes after the inserted text, so a replacement is never replaced again. The search
// text must not be empty, or the loop would not end.
std::string Vervang(std::string s, const std::string& van, const std::string& naar) {
  for (size_t p = 0; (p = s.find(van, p)) != std::string::npos; p += naar.size()) s.replace(p, van.size(), naar);
  return s;
}

// Codes outside 0 to 3 from a file count as not connected.
uint8_t Fase(int32_t v) { return v >= 0 && v <= 3 ? static_cast<uint8_t>(v) : 0; }

}  // namespace

int32_t ClockText(int32_t klok) {
  const int32_t k = Mod12(klok);
  return k == 0 ? 12 : k;
}

// Example: red at 0, order 1, R-S-T on U-V-W on both sides, transformer clock 5. The high-voltage
// clocks are 0, 4, 8; V lags U by 4, so KlemVolgorde is 1 and 5 is added. The low-voltage clocks
// become 5, 9, 1, and since S lags R by 4, LSVolgorde is 1.
TFaseUitkomst BerekenFasen(const TFaseTrafo& t) {
  TFaseUitkomst u;
  const int32_t R = Mod12(t.HSRoodKlok);
  u.HSKlok = {R, Mod12(R + (t.HSVolgorde == 1 ? 4 : 8)), Mod12(R + (t.HSVolgorde == 1 ? 8 : 4))};
  // The high-voltage clocks are already filled in at this point and remain visible. The test also
  // protects the index t.HS[k] - 1 below.
  if (std::any_of(t.HS.begin(), t.HS.end(), [](uint8_t f) { return f < 1 || f > 3; })) return u;
  std::array<int32_t, 3> H{};  // W, V, U
  for (int k = 0; k < 3; ++k) H[k] = u.HSKlok[t.HS[k] - 1];
  const int32_t C = Mod12(t.TrafoKlok);
  std::array<int32_t, 3> L{};
  if (Naijlt(H[2], H[1], 4)) {
    u.KlemVolgorde = 0;
    for (int k = 0; k < 3; ++k) L[k] = Mod12(H[k] - C);
  } else if (Naijlt(H[1], H[2], 4)) {
    u.KlemVolgorde = 1;
    for (int k = 0; k < 3; ++k) L[k] = Mod12(H[k] + C);
  } else {
    return u;  // one phase on two terminals (only a file can do that): nothing determined
  }
  // Low-voltage terminals may be partly connected; phases without a terminal keep -1.
  for (int k = 0; k < 3; ++k)
    if (t.LS[k] >= 1 && t.LS[k] <= 3) u.LSKlok[t.LS[k] - 1] = L[k];
  // A phase on two terminals leaves another one at -1, so no order is given then either.
  if (u.LSKlok[0] >= 0 && u.LSKlok[1] >= 0 && u.LSKlok[2] >= 0) {
    if (Naijlt(u.LSKlok[1], u.LSKlok[0], 4)) u.LSVolgorde = 1;
    else if (Naijlt(u.LSKlok[2], u.LSKlok[0], 4)) u.LSVolgorde = 0;
  }
  return u;
}

void Verbind(TFaseAansluiting& kant, int32_t x, uint8_t fase) {
  if (x < 1 || x > 192 || fase < 1 || fase > 3) return;
  // The bar has three parts of 64: x 64 gives terminal 0 and x 65 gives terminal 1.
  const int32_t klem = (x - 1) / 64;
  // The phase is removed first, so it never sits on two terminals of one side. A different phase
  // on the chosen terminal is overwritten and becomes unconnected.
  for (uint8_t& f : kant)
    if (f == fase) f = 0;
  kant[klem] = fase;
}

void PasKoppelingToe(TFaseVolgorde& v) {
  if (!v.Gekoppeld) return;
  v.Trafo[0].HSRoodKlok = v.Trafo[1].HSRoodKlok;
  v.Trafo[0].HSVolgorde = v.Trafo[1].HSVolgorde;
}

bool IsOtherPhaseOrderFile(const std::string& path) { return IsOtherKindOfCalculatorFile(path, "PhaseOrder"); }

bool ReadConfigFile(const std::string& path, TFaseVolgorde& v, std::string& melding) {
  try {
    const TMemIniFile ini(path);
    if (!CheckCalculatorFileHeader(ini, "PhaseOrder", "Geen fasekleuren en -volgordebestand.", melding)) return false;
    TFaseVolgorde n;
    n.Gekoppeld = ini.ReadBool("Setting", "Coupled", true);
    for (int k = 0; k < 2; ++k) {
      const std::string s = "Transformer" + std::to_string(k + 1);
      TFaseTrafo& t = n.Trafo[k];
      t.Naam = ini.ReadString(s, "Name", "");
      t.HSUnom = ini.ReadString(s, "HVUnom", "");
      t.HSRoodKlok = std::clamp(ini.ReadInteger(s, "HVclock", 0), 0, 12);
      t.HSVolgorde = ini.ReadInteger(s, "HVorder", 1) == 0 ? 0 : 1;
      t.TrafoKlok = std::clamp(ini.ReadInteger(s, "Clock", 0), 0, 12);
      static const char* kKlem[3] = {"R", "S", "T"};
      for (int p = 0; p < 3; ++p) {
        t.HS[p] = Fase(ini.ReadInteger(s, std::string("HVconnection") + kKlem[p], 0));
        t.LS[p] = Fase(ini.ReadInteger(s, std::string("LVconnection") + kKlem[p], 0));
      }
      t.LSUnom = ini.ReadString(s, "LVUnom", "");
      t.Toelichting = Vervang(ini.ReadString(s, "Description", ""), kRegel, "\r\n");
    }
    // Must follow the loop, because the first transformer takes its values from the second. In a
    // coupled file the first one's own clock and order are thus overruled.
    PasKoppelingToe(n);
    v = n;
    return true;
  } catch (const EWexaError& e) {
    melding = e.what();
    return false;
  }
}

TCodePageWrite WriteConfigFile(const std::string& path, const TFaseVolgorde& v) {
  TCodePageWrite geschreven;
  try {
    TMemIniFile ini(path);
    ini.WriteString("File", "Type", "PhaseOrder");
    ini.WriteString("File", "Version", "1.0");
    ini.WriteBool("Setting", "Coupled", v.Gekoppeld);
    for (int k = 0; k < 2; ++k) {
      const std::string s = "Transformer" + std::to_string(k + 1);
      const TFaseTrafo& t = v.Trafo[k];
      if (t.NaamTonen) ini.WriteString(s, "Name", t.Naam);
      if (t.HSUnomTonen) ini.WriteString(s, "HVUnom", t.HSUnom);
      ini.WriteInteger(s, "HVclock", t.HSRoodKlok);
      ini.WriteInteger(s, "HVorder", t.HSVolgorde);
      ini.WriteInteger(s, "Clock", t.TrafoKlok);
      static const char* kKlem[3] = {"R", "S", "T"};
      for (int p = 0; p < 3; ++p) ini.WriteInteger(s, std::string("HVconnection") + kKlem[p], t.HS[p]);
      for (int p = 0; p < 3; ++p) ini.WriteInteger(s, std::string("LVconnection") + kKlem[p], t.LS[p]);
      if (t.LSUnomTonen) ini.WriteString(s, "LVUnom", t.LSUnom);
      if (t.ToelichtingTonen) ini.WriteString(s, "Description", Vervang(t.Toelichting, "\r\n", kRegel));
    }
    geschreven = ini.UpdateFile();
    // UpdateFile reports a failed write in its result, while other errors arrive as an exception;
    // both end up in Error.
    if (!geschreven.Written)
      geschreven.Error = WriteFailureText(Vertaal("Het bestand kan niet worden geschreven:"), path, geschreven.Error);
  } catch (const EWexaError& e) {
    geschreven.Error = e.what();
  }
  return geschreven;
}

}  // namespace wexa
