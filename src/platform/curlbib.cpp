#include "platform/curlbib.h"

#include "platform/latebib.h"

namespace wexa {

const TCurlBib* CurlBib(std::string& fout) {
  static TLateBibliotheek bib{"libcurl.so.4", "libcurl.so"};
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
    if (!bib.Compleet() || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &a;
  }();
  if (api == nullptr) fout = bib.Compleet() ? "the HTTP client could not be set up" : bib.Fout();
  return api;
}

}  // namespace wexa
