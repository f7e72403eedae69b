#include "core/windows/network/ftpupload.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

#include "core/windows/network/monitor.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

std::once_flag FtpCurlKlaar;

struct TCurl {
  CURL* c = curl_easy_init();
  ~TCurl() {
    if (c) curl_easy_cleanup(c);
  }
};

struct TBestand {
  FILE* f = nullptr;
  ~TBestand() {
    if (f) std::fclose(f);
  }
};

std::string Escaped(CURL* c, const std::string& s) {
  char* e = curl_easy_escape(c, s.c_str(), static_cast<int>(s.size()));
  std::string r = e ? e : "";
  curl_free(e);
  return r;
}

}  // namespace

bool UploadFtp(const std::string& localFile, const TFtpUpload& u, std::string& message) {
  std::call_once(FtpCurlKlaar, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
  TCurl curl;
  if (!curl.c) {
    message = Vertaal("FTP niet beschikbaar.");
    return false;
  }
  CURL* c = curl.c;
  std::string url = "ftp://" + host + ":" + std::to_string(port) + "/";
  size_t begin = 0;
  while (begin <= u.RemoteDir.size()) {
    size_t eind = u.RemoteDir.find('/', begin);
    if (eind == std::string::npos) eind = u.RemoteDir.size();
    const std::string deel = u.RemoteDir.substr(begin, eind - begin);
    if (!deel.empty() && deel != ".") url += Escaped(c, deel) + "/";
    begin = eind + 1;
  }
  url += Escaped(c, u.RemoteName);
  char fout[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(c, CURLOPT_USERNAME, u.UserName.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, u.Password.c_str());
  // TLS before the password goes out, unless the user allowed plain FTP in the options.
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(u.PlainAllowed ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!u.CaFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, u.CaFile.c_str());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READDATA, bestand.f);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(u.ConnectMs));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(u.TotalMs));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fout);
  const CURLcode r = curl_easy_perform(c);
  if (r != CURLE_OK) {
    message = fout[0] ? std::string(fout) : std::string(curl_easy_strerror(r));
    return false;
  }
  return true;
}

}  // namespace wexa
