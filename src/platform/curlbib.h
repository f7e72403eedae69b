// The HTTP and FTP client library, loaded at its first use (platform/latebib.h). Callers use the
// library's own types and constants and call its functions through these pointers.
#pragma once

#include <curl/curl.h>

#include <string>

namespace wexa {

struct TCurlBib {
  decltype(&curl_easy_init) EasyInit;
  decltype(&curl_easy_setopt) EasySetopt;
  decltype(&curl_easy_perform) EasyPerform;
  decltype(&curl_easy_getinfo) EasyGetinfo;
  decltype(&curl_easy_strerror) EasyStrerror;
  decltype(&curl_easy_cleanup) EasyCleanup;
  decltype(&curl_easy_escape) EasyEscape;
  decltype(&curl_free) Free;
  decltype(&curl_slist_append) SlistAppend;
  decltype(&curl_slist_free_all) SlistFreeAll;
};

// The library, its global set-up done once for the whole program; nil when it cannot be loaded,
// and fout then says why.
const TCurlBib* CurlBib(std::string& fout);

}  // namespace wexa
