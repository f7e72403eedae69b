/*
 * Carries out one blocking HTTP request through libcurl, and has helpers for percent-encoding and
 * for reading a picture's size from its first bytes. HttpVraag checks the scheme before it touches
 * curl, then sets the options and performs the transfer. Meanwhile curl calls Schrijf to gather
 * the body and, when the caller gave a stop flag, Voortgang to poll it. Gelukt means that the
 * transfer completed, not that the server agreed: a 404 also sets it, with the code in Status.
 */
#include "platform/http.h"

#include "platform/curlbib.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Shared between HttpVraag and Schrijf during one transfer; Body points into the answer being
// built.
struct TOntvangst {
  std::string* Body;
  std::size_t Max;
  bool TeGroot = false;
};

size_t Schrijf(char* data, size_t, size_t n, void* doel) {
  auto* o = static_cast<TOntvangst*>(doel);
  // With Max 100 and 90 bytes held, a block of 10 still fits and one of 11 stops the transfer.
  // TeGroot lets HttpVraag tell this from other write errors.
  if (o->Body->size() + n > o->Max) {
    o->TeGroot = true;
    return 0;  // stops the transfer
  }
  o->Body->append(data, n);
  return n;
}

// A nonzero result makes curl abort the transfer. The flag is atomic because another thread may
// set it while the request blocks.
int Voortgang(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* afbreken = static_cast<const std::atomic<bool>*>(p);
  return afbreken && afbreken->load() ? 1 : 0;
}

bool IsHttps(std::string_view url) { return url.substr(0, 8) == "https://"; }


}  // namespace

THttpAntwoord HttpVraag(const THttpVerzoek& v) {
  THttpAntwoord a;
  const bool https = IsHttps(v.Url);
  // A user name demands https even when AlleenHttps is off, since Basic authentication sends the
  // password merely encoded.
  if (!https && (v.AlleenHttps || !v.Gebruiker.empty())) {
    a.Fout = Vertaal("Alleen over https");
    return a;
  }
  if (!https && v.Url.substr(0, 7) != "http://") {
    a.Fout = Vertaal("Geen webadres");
    return a;
  }
  const TCurlBib* k = CurlBib(a.Fout);
  if (k == nullptr) return a;
  CURL* c = k->EasyInit();
  if (!c) {
    a.Fout = Vertaal("De internetverbinding kon niet worden opgezet.");
    return a;
  }
  TOntvangst ontvangst{&a.Body, v.MaxBytes};
  curl_slist* koppen = nullptr;
  for (const std::string& kop : v.Koppen) koppen = k->SlistAppend(koppen, kop.c_str());
  k->EasySetopt(c, CURLOPT_URL, v.Url.c_str());
  k->EasySetopt(c, CURLOPT_PROTOCOLS_STR, v.AlleenHttps ? "https" : "http,https");
  // A redirect is returned as the answer itself, with its 3xx status.
  k->EasySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for its time-outs, which would not suit a program with threads.
  k->EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
  k->EasySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(v.VerbindMs));
  k->EasySetopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(v.TotaalMs));
  k->EasySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  k->EasySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!v.CaBestand.empty()) k->EasySetopt(c, CURLOPT_CAINFO, v.CaBestand.c_str());
  k->EasySetopt(c, CURLOPT_PROXY, v.Proxy.c_str());  // "" : no proxy, whatever the environment says
  k->EasySetopt(c, CURLOPT_USERAGENT, "Wexa");
  char detail[CURL_ERROR_SIZE] = {};
  k->EasySetopt(c, CURLOPT_ERRORBUFFER, detail);
  k->EasySetopt(c, CURLOPT_WRITEFUNCTION, Schrijf);
  k->EasySetopt(c, CURLOPT_WRITEDATA, &ontvangst);
  // Refuses early when the server announces its size; Schrijf guards the answers that don't.
  k->EasySetopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(v.MaxBytes));
  if (v.Afbreken) {
    // Curl leaves the progress callback uncalled unless NOPROGRESS is switched off.
    k->EasySetopt(c, CURLOPT_NOPROGRESS, 0L);
    k->EasySetopt(c, CURLOPT_XFERINFOFUNCTION, Voortgang);
    k->EasySetopt(c, CURLOPT_XFERINFODATA, v.Afbreken);
  }
  if (koppen) k->EasySetopt(c, CURLOPT_HTTPHEADER, koppen);
  if (!v.Gebruiker.empty()) {
    k->EasySetopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    k->EasySetopt(c, CURLOPT_USERNAME, v.Gebruiker.c_str());
    k->EasySetopt(c, CURLOPT_PASSWORD, v.Wachtwoord.c_str());
  }
  if (v.Methode == "POST") {
    k->EasySetopt(c, CURLOPT_POST, 1L);
    // Curl keeps this pointer without copying, so v.Body must stay unchanged until the transfer
    // ends. The explicit size lets the body contain zero bytes.
    k->EasySetopt(c, CURLOPT_POSTFIELDS, v.Body.data());
    k->EasySetopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(v.Body.size()));
  } else {
    k->EasySetopt(c, CURLOPT_HTTPGET, 1L);
  }
  const CURLcode r = k->EasyPerform(c);
  if (r == CURLE_OK) {
    long status = 0;
    k->EasyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
    a.Status = static_cast<int32_t>(status);
    char* type = nullptr;
    k->EasyGetinfo(c, CURLINFO_CONTENT_TYPE, &type);
    // The text belongs to the curl handle, so it is copied before the cleanup below.
    if (type) a.ContentType = type;
    a.Gelukt = true;
  } else {
    a.Fout = ontvangst.TeGroot || r == CURLE_FILESIZE_EXCEEDED ? Vertaal("Het antwoord is te groot")
                                                               : CurlFoutTekst(*k, r, detail);
    // Part of a body may have arrived before the failure; the caller gets none of it.
    a.Body.clear();
  }
  // The handle refers to this list during the transfer, so it is freed only afterwards.
  k->SlistFreeAll(koppen);
  k->EasyCleanup(c);
  return a;
}

// Works byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9" and a space "%20".
std::string UrlEscape(std::string_view t) {
  static const char* hex = "0123456789ABCDEF";
  std::string uit;
  for (unsigned char ch : t) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' ||
        ch == '.' || ch == '~') {
      uit += static_cast<char>(ch);
    } else {
      uit += '%';
      uit += hex[ch >> 4];
      uit += hex[ch & 15];
    }
  }
  return uit;
}

// Only the header is needed, not the whole picture. On false, w and h may already have been
// overwritten.
bool LeesBeeldMaten(std::string_view b, int32_t& w, int32_t& h) {
  auto u8 = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[i])); };
  if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) && b.substr(12, 4) == "IHDR") {
    w = static_cast<int32_t>(u8(16) << 24 | u8(17) << 16 | u8(18) << 8 | u8(19));
    h = static_cast<int32_t>(u8(20) << 24 | u8(21) << 16 | u8(22) << 8 | u8(23));
    // A PNG size of 2^31 or more turns negative in int32_t and is refused here too.
    return w > 0 && h > 0;
  }
  if (b.size() < 4 || u8(0) != 0xFF || u8(1) != 0xD8) return false;
  std::size_t i = 2;
  // Walks the JPEG segments from marker to marker; the bound covers the furthest byte read, i + 8.
  while (i + 9 < b.size()) {
    if (u8(i) != 0xFF) return false;
    const uint32_t m = u8(i + 1);
    // Extra FF bytes may pad the space before a marker.
    if (m == 0xFF) {
      ++i;
      continue;
    }
    const std::size_t len = u8(i + 2) << 8 | u8(i + 3);
    // The start-of-frame markers carry the size (not DHT, JPG or DAC).
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
      h = static_cast<int32_t>(u8(i + 5) << 8 | u8(i + 6));
      w = static_cast<int32_t>(u8(i + 7) << 8 | u8(i + 8));
      return w > 0 && h > 0;
    }
    if (len < 2) return false;
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 leads
    // to 20.
    i += 2 + len;
  }
  return false;
}

}  // namespace wexa
