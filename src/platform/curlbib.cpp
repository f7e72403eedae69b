/*
 * Binds the libcurl functions at the first call and hands out one shared table of pointers, then
 * words transfer failures for the user. CurlBib must have succeeded before CurlFoutTekst can be
 * used, because that takes the library's own error text through the table; CurlFoutZin needs no
 * library.
 */
#include "platform/curlbib.h"

#include "platform/latebib.h"
#include "platform/vertaal.h"

namespace wexa {

const TCurlBib* CurlBib(std::string& fout) {
  static TLateBibliotheek bib{"libcurl.so.4", "libcurl.so"};
  // A static initialiser runs once, even with several threads calling. A failure is kept as well:
  // later calls try nothing again, but do fill fout each time.
  static const TCurlBib* const api = []() -> const TCurlBib* {
    static TCurlBib a{};
    decltype(&curl_global_init) globalInit = nullptr;
    bib.Bind(globalInit, "curl_global_init");
    bib.Bind(a.EasyInit, "curl_easy_init");
    bib.Bind(a.EasySetopt, "curl_easy_setopt");
    bib.Bind(a.EasyPerform, "curl_easy_perform");
    bib.Bind(a.EasyGetinfo, "curl_easy_getinfo");
    bib.Bind(a.EasyStrerror, "curl_easy_strerror");
    bib.Bind(a.EasyCleanup, "curl_easy_cleanup");
    bib.Bind(a.EasyEscape, "curl_easy_escape");
    bib.Bind(a.Free, "curl_free");
    bib.Bind(a.SlistAppend, "curl_slist_append");
    bib.Bind(a.SlistFreeAll, "curl_slist_free_all");
    // The order matters: the set-up function is called only after Compleet() has confirmed the
    // binding.
    if (!bib.Compleet() || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &a;
  }();
  // The loader's own (English) reason follows a sentence of ours.
  if (api == nullptr)
    fout = bib.Compleet() ? Vertaal("De internetverbinding kon niet worden opgezet.")
                          : Vertaal("De internetbibliotheek (libcurl) kon niet worden geladen") + ": " + bib.Fout();
  return api;
}

std::string CurlFoutZin(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return Vertaal("De naam van de server is niet gevonden");
    case CURLE_COULDNT_CONNECT: return Vertaal("Geen verbinding met de server");
    case CURLE_OPERATION_TIMEDOUT: return Vertaal("De server antwoordde niet op tijd");
    case CURLE_PEER_FAILED_VERIFICATION: return Vertaal("Het certificaat van de server wordt niet vertrouwd");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED: return Vertaal("De beveiligde verbinding met de server is mislukt");
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED: return Vertaal("De server weigert de toegang");
    case CURLE_ABORTED_BY_CALLBACK: return Vertaal("Afgebroken");
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR: return Vertaal("De verbinding met de server is verbroken");
    default: return Vertaal("De verbinding met de server is mislukt");
  }
}

std::string CurlFoutTekst(const TCurlBib& k, CURLcode code, const char* detail) {
  std::string t = CurlFoutZin(code) + ": " + k.EasyStrerror(code);
  // The bracket is closed only after trailing newlines and blanks are cut, so a detail "timed
  // out\n" ends as "(timed out)". A null or empty detail leaves the brackets out.
  if (detail && *detail) t += std::string(" (") + detail;
  while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
  if (detail && *detail) t += ")";
  return t;
}

}  // namespace wexa
