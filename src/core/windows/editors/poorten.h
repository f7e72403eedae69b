// The few outside services the property dialogs need besides the user-interface port: opening
// a web page or a document in the desktop's program for it, the clipboard's text, and the
// colour dialog. The windows set them; without them pages and documents are not opened, the
// clipboard is one of the program's own, and no colour is chosen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wexa {

// A web address in its parts; the opener escapes the query values itself.
struct TWebAdres {
  std::string Schema;  // "http" or "https"
  std::string Host;
  std::string Pad;     // from "/"
  std::vector<std::pair<std::string, std::string>> Query;
};

struct TEditorPoorten {
  // A page built from its parts; true when a browser took it.
  std::function<bool(const TWebAdres&)> OpenWebAdres;
  // A complete http or https address as written in a link; true when a browser took it.
  std::function<bool(const std::string& adres)> OpenAdres;
  // An existing document or folder in the desktop's program for it; true when one took it.
  std::function<bool(const std::string& pad)> OpenBestand;
  std::function<std::string()> LeesKlembord;
  std::function<void(const std::string&)> SchrijfKlembord;
  // The colour dialog, starting at kleur and with the program's custom colours; true with the
  // chosen colour on OK.
  std::function<bool(uint32_t& kleur)> KiesKleur;
};

// The services in force; an unset clipboard is kept inside the program.
TEditorPoorten& EditorPoorten();
std::string LeesKlembord();
void SchrijfKlembord(const std::string& tekst);

// The picture of a component type: the JPEG file of the type's name in the options' folder of
// type pictures, only when it is a regular file inside that folder (a name cannot lead out of
// it); empty otherwise.
std::string TypeAfbeelding(const std::string& typeNaam);

// The hosts of the map page and of the street-level panorama viewer: section "Web" of the
// configuration file, keys "Kaart" and "Panorama"; the map page defaults to the map service
// the dialogs name, the panorama viewer to none.
struct TKaartAdressen {
  std::string KaartHost = "maps.google.com";
  std::string PanoramaHost;
};
const TKaartAdressen& KaartAdressen();
// Read again from this file (the program's start; tests).
void LeesKaartAdressen(const std::string& configuratieBestand);

}  // namespace wexa
