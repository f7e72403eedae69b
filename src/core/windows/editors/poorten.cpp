/*
 * Keeps two process-wide records, the desktop services and the map hosts, and sends clipboard
 * calls to the first, or to a private string when no service is set. It also finds a type's
 * picture on disk and fills the hosts from an ini file. The services are looked up again at each
 * clipboard call, so they may be installed at any moment.
 */
#include "core/windows/editors/poorten.h"

#include <filesystem>
#include <system_error>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "platform/envfile.h"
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

std::string TypeAfbeelding(const std::string& typeNaam) {
  namespace fs = std::filesystem;
  if (!ProgramOptions || IsBlankText(ProgramOptions->Dir_TypePictureFiles) || IsBlankText(typeNaam)) return {};
  if (typeNaam.find('/') != std::string::npos || typeNaam.find('\\') != std::string::npos) return {};
  const fs::path map = PathFromUtf8(Trim(ProgramOptions->Dir_TypePictureFiles));
  const fs::path pad = map / PathFromUtf8(typeNaam + ".jpg");
  std::error_code ec;
  if (!fs::is_regular_file(pad, ec)) return {};
  // Resolving both paths before comparing means that a link inside the folder whose target lies
  // elsewhere gives no picture.
  const fs::path echt = fs::weakly_canonical(pad, ec), echteMap = fs::weakly_canonical(map, ec);
  if (ec || echt.parent_path() != echteMap) return {};
  return pad.string();
}

const TKaartAdressen& KaartAdressen() { return Adressen(); }

void LeesKaartAdressen(const std::string& configuratieBestand) {
  // Starts from a fresh record, not from the hosts in force, so a second reading also forgets a
  // host whose key has gone.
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
