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

// A failed transfer as the user reads it: a Dutch sentence of ours on what went wrong (the
// name not found, no connection, no answer in time, a certificate not trusted, ...), then the
// library's own text and its detail (from the error buffer), which are English.
std::string CurlFoutTekst(const TCurlBib& bib, CURLcode code, const char* detail);
// The sentence alone, for a code.
std::string CurlFoutZin(CURLcode code);

}  // namespace wexa
