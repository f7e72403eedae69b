// The program's HTTP client: one request at a time per call, always with time-outs and a cap
// on the body, certificates verified, on any thread. Secrets (a login) are never logged.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

struct THttpVerzoek {
  std::string Url;
  std::string Methode = "GET";  // GET or POST
  std::string Body;             // POST
  std::vector<std::string> Koppen;  // "Name: value"
  std::string Gebruiker, Wachtwoord;  // HTTP Basic login, only over https
  std::string Proxy;                  // host:port, empty for none (the environment is ignored)
  bool AlleenHttps = false;
  int32_t VerbindMs = 5000;
  int32_t TotaalMs = 20000;
  std::size_t MaxBytes = std::size_t(8) << 20;
  std::string CaBestand;  // extra trusted certificates (tests); empty: the system's
  const std::atomic<bool>* Afbreken = nullptr;  // set from elsewhere: the transfer stops
};

struct THttpAntwoord {
  bool Gelukt = false;  // an answer came (any status)
  int32_t Status = 0;
  std::string ContentType;
  std::string Body;
  std::string Fout;  // why there is no answer (time-out, refused, too large, ...)
};

THttpAntwoord HttpVraag(const THttpVerzoek& verzoek);

// Percent-encodes everything but the unreserved characters.
std::string UrlEscape(std::string_view tekst);

// The size of a PNG or JPEG image from its header; false for anything else.
bool LeesBeeldMaten(std::string_view bytes, int32_t& breedte, int32_t& hoogte);

}  // namespace wexa
