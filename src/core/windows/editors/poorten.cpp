#include "core/windows/editors/poorten.h"

#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

std::string& EigenKlembord() {
  static std::string tekst;
  return tekst;
}

TKaartAdressen& Adressen() {
  static TKaartAdressen adressen;
  return adressen;
}

}  // namespace

TEditorPoorten& EditorPoorten() {
  static TEditorPoorten poorten;
  return poorten;
}

std::string LeesKlembord() {
  const TEditorPoorten& p = EditorPoorten();
  return p.LeesKlembord ? p.LeesKlembord() : EigenKlembord();
}

void SchrijfKlembord(const std::string& tekst) {
  const TEditorPoorten& p = EditorPoorten();
  if (p.SchrijfKlembord)
    p.SchrijfKlembord(tekst);
  else
    EigenKlembord() = tekst;
}

const TKaartAdressen& KaartAdressen() { return Adressen(); }

void LeesKaartAdressen(const std::string& configuratieBestand) {
  TKaartAdressen a;
  try {
    TMemIniFile ini(configuratieBestand);
    a.KaartHost = Trim(ini.ReadString("Web", "Kaart", a.KaartHost));
    a.PanoramaHost = Trim(ini.ReadString("Web", "Panorama", a.PanoramaHost));
  } catch (const EWexaError&) {
    // Without a readable configuration file the defaults stand.
  }
  Adressen() = a;
}

}  // namespace wexa
