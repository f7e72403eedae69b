/*
 * Sends one local file to an FTP server through libcurl, called by way of the table that CurlBib
 * returns. The address, the remote name and the local file are checked before the library is asked
 * for, and a failure at any step returns false with a message. After that the URL is built, the
 * options are set on one handle, and a single blocking EasyPerform does the whole transfer. Two
 * small guards own the file and the handle, so each return path releases them.
 */
#include "core/windows/network/ftpupload.h"

#include <cstdio>

#include "core/windows/network/monitor.h"
#include "platform/curlbib.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

struct TCurl {
  const TCurlBib& k;
  // Must stay declared after k: members are initialised in order and this initialiser calls
  // through k.
  CURL* c = k.EasyInit();
  ~TCurl() {
    if (c) k.EasyCleanup(c);
  }
};

struct TBestand {
  FILE* f = nullptr;
  ~TBestand() {
    if (f) std::fclose(f);
  }
};

// Percent-encodes one path segment: "a b" becomes "a%20b", and a slash inside it becomes "%2F"
// instead of a new folder. The library allocated e, so it goes back through the library's own Free
// after the copy.
std::string Escaped(const TCurlBib* k, CURL* c, const std::string& s) {
  char* e = k->EasyEscape(c, s.c_str(), static_cast<int>(s.size()));
  std::string r = e ? e : "";
  k->Free(e);
  return r;
}

}  // namespace

bool UploadFtp(const std::string& localFile, const TFtpUpload& u, std::string& message) {
  std::string host;
  uint16_t port = 21;
  if (!ParseDeviceAddress(u.Server, host, port, 21)) {
    message = Vertaal("Ongeldige FTP-server") + ": " + u.Server;
    return false;
  }
  if (u.RemoteName.empty()) {
    message = Vertaal("Geen bestandsnaam op de server.");
    return false;
  }
  TBestand bestand;
  bestand.f = std::fopen(localFile.c_str(), "rb");
  if (!bestand.f) {
    message = Vertaal("Kan het bestand niet lezen") + ": " + localFile;
    return false;
  }
  std::string waarom;
  const TCurlBib* k = CurlBib(waarom);
  if (k == nullptr) {
    message = Vertaal("FTP niet beschikbaar.") + " " + waarom;
    return false;
  }
  TCurl curl{*k};
  if (!curl.c) {
    message = Vertaal("FTP niet beschikbaar.");
    return false;
  }
  CURL* c = curl.c;
  std::string url = "ftp://" + host + ":" + std::to_string(port) + "/";
  size_t begin = 0;
  // The "<=" lets the part after the last slash be handled too. For "/a//b/" the parts are "",
  // "a", "", "b" and "", the empty ones are skipped, and the URL gains "a/b/".
  while (begin <= u.RemoteDir.size()) {
    size_t eind = u.RemoteDir.find('/', begin);
    if (eind == std::string::npos) eind = u.RemoteDir.size();
    const std::string deel = u.RemoteDir.substr(begin, eind - begin);
    if (!deel.empty() && deel != ".") url += Escaped(k, c, deel) + "/";
    begin = eind + 1;
  }
  url += Escaped(k, c, u.RemoteName);
  // Starts empty, so that it holds no stray text if the library fails without writing a
  // description.
  char fout[CURL_ERROR_SIZE] = {};
  k->EasySetopt(c, CURLOPT_URL, url.c_str());
  k->EasySetopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
  k->EasySetopt(c, CURLOPT_USERNAME, u.UserName.c_str());
  k->EasySetopt(c, CURLOPT_PASSWORD, u.Password.c_str());
  // TLS before the password goes out, unless the user allowed plain FTP in the options.
  k->EasySetopt(c, CURLOPT_USE_SSL, static_cast<long>(u.PlainAllowed ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  k->EasySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  k->EasySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!u.CaFile.empty()) k->EasySetopt(c, CURLOPT_CAINFO, u.CaFile.c_str());
  k->EasySetopt(c, CURLOPT_UPLOAD, 1L);
  k->EasySetopt(c, CURLOPT_READDATA, bestand.f);
  k->EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
  k->EasySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(u.ConnectMs));
  k->EasySetopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(u.TotalMs));
  k->EasySetopt(c, CURLOPT_ERRORBUFFER, fout);
  const CURLcode r = k->EasyPerform(c);
  if (r != CURLE_OK) {
    message = CurlFoutTekst(*k, r, fout);
    return false;
  }
  return true;
}

}  // namespace wexa
