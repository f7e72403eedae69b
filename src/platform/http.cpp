#include "platform/http.h"

#include <curl/curl.h>

#include <mutex>

namespace wexa {

namespace {

std::once_flag CurlKlaar;

struct TOntvangst {
  std::string* Body;
  std::size_t Max;
  bool TeGroot = false;
};

size_t Schrijf(char* data, size_t, size_t n, void* doel) {
  auto* o = static_cast<TOntvangst*>(doel);
  if (o->Body->size() + n > o->Max) {
    o->TeGroot = true;
    return 0;  // stops the transfer
  }
  o->Body->append(data, n);
  return n;
}

int Voortgang(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* afbreken = static_cast<const std::atomic<bool>*>(p);
  return afbreken && afbreken->load() ? 1 : 0;
}

bool IsHttps(std::string_view url) { return url.substr(0, 8) == "https://"; }

// What went wrong, with the client's own detail; a server whose certificate does not check
// out is named as such, so the user knows it is not a network fault.
std::string FoutTekst(CURLcode r, const char* detail) {
  std::string t = r == CURLE_PEER_FAILED_VERIFICATION ? "the server's certificate is not trusted" : curl_easy_strerror(r);
  if (detail && *detail) t += std::string(": ") + detail;
  while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
  return t;
}

}  // namespace

THttpAntwoord HttpVraag(const THttpVerzoek& v) {
  THttpAntwoord a;
  const bool https = IsHttps(v.Url);
  if (!https && (v.AlleenHttps || !v.Gebruiker.empty())) {
    a.Fout = "only https";
    return a;
  }
  if (!https && v.Url.substr(0, 7) != "http://") {
    a.Fout = "not a web address";
    return a;
  }
  std::call_once(CurlKlaar, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* c = curl_easy_init();
  if (!c) {
    a.Fout = "no client";
    return a;
  }
  TOntvangst ontvangst{&a.Body, v.MaxBytes};
  curl_slist* koppen = nullptr;
  for (const std::string& k : v.Koppen) koppen = curl_slist_append(koppen, k.c_str());
  curl_easy_setopt(c, CURLOPT_URL, v.Url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, v.AlleenHttps ? "https" : "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(v.VerbindMs));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(v.TotaalMs));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!v.CaBestand.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, v.CaBestand.c_str());
  curl_easy_setopt(c, CURLOPT_PROXY, v.Proxy.c_str());  // "" : no proxy, whatever the environment says
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Wexa");
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Schrijf);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &ontvangst);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(v.MaxBytes));
  if (v.Afbreken) {
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Voortgang);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, v.Afbreken);
  }
  if (koppen) curl_easy_setopt(c, CURLOPT_HTTPHEADER, koppen);
  if (!v.Gebruiker.empty()) {
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(c, CURLOPT_USERNAME, v.Gebruiker.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, v.Wachtwoord.c_str());
  }
  if (v.Methode == "POST") {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, v.Body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(v.Body.size()));
  } else {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  }
  const CURLcode r = curl_easy_perform(c);
  if (r == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    a.Status = static_cast<int32_t>(status);
    char* type = nullptr;
    curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type);
    if (type) a.ContentType = type;
    a.Gelukt = true;
  } else {
    a.Fout = ontvangst.TeGroot || r == CURLE_FILESIZE_EXCEEDED ? "too large" : FoutTekst(r, detail);
    a.Body.clear();
  }
  curl_slist_free_all(koppen);
  curl_easy_cleanup(c);
  return a;
}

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

bool LeesBeeldMaten(std::string_view b, int32_t& w, int32_t& h) {
  auto u8 = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[i])); };
  if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) && b.substr(12, 4) == "IHDR") {
    w = static_cast<int32_t>(u8(16) << 24 | u8(17) << 16 | u8(18) << 8 | u8(19));
    h = static_cast<int32_t>(u8(20) << 24 | u8(21) << 16 | u8(22) << 8 | u8(23));
    return w > 0 && h > 0;
  }
  if (b.size() < 4 || u8(0) != 0xFF || u8(1) != 0xD8) return false;
  std::size_t i = 2;
  while (i + 9 < b.size()) {
    if (u8(i) != 0xFF) return false;
    const uint32_t m = u8(i + 1);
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
    i += 2 + len;
  }
  return false;
}

}  // namespace wexa
