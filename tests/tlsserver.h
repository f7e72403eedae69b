// An HTTPS server on 127.0.0.1 for the tests of web clients (tests/fixtures/network/httpsserver.py):
// a throwaway self-signed certificate for 127.0.0.1 made at the start, one Basic login, one
// picture as the answer to every GET with that login. The certificate is trusted only where a
// test names it as an extra trusted certificate; every request that got through the TLS
// handshake is recorded with whether it carried a login.
#pragma once

#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "proces.h"
#include "testpaths.h"

namespace wexa::test {

class TTlsServer {
 public:
  // Why no server can be started on this machine; empty when one can.
  static std::string Ontbreekt() {
    if (!std::filesystem::exists("/usr/bin/openssl")) return "openssl is needed";
    const pid_t p = StartProces({"/usr/bin/python3", "-c", "import ssl, http.server"});
    return p > 0 && WachtOpProces(p) == 0 ? "" : "python3 with its ssl module is needed";
  }

  TTlsServer(const std::filesystem::path& map, const std::string& gebruiker, const std::string& wachtwoord,
             const std::filesystem::path& plaatje)
      : log_(map / "verzoeken.log") {
    std::filesystem::create_directories(map);
    Certificaat = map / "cert.pem";
    const std::filesystem::path sleutel = map / "sleutel.pem", beide = map / "server.pem";
    if (WachtOpProces(StartProces({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                                   "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                                   sleutel.string(), "-out", Certificaat.string(), "-days", "1", "-subj",
                                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                                  nullptr, true)) != 0)
      return;
    {
      std::ofstream uit(beide);
      uit << std::ifstream(sleutel).rdbuf() << std::ifstream(Certificaat).rdbuf();
    }
    std::ofstream(log_).close();
    int uit = -1;
    pid_ = StartProces({"/usr/bin/python3", std::string(testpaths::FixturesDir()) + "/network/httpsserver.py",
                        beide.string(), gebruiker, wachtwoord, plaatje.string(), log_.string()},
                       &uit);
    if (pid_ <= 0) return;
    FILE* f = fdopen(uit, "r");
    if (f && std::fscanf(f, "%d", &Poort) != 1) Poort = 0;
    if (f) std::fclose(f);
    Adres = "https://127.0.0.1:" + std::to_string(Poort);
  }
  ~TTlsServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      WachtOpProces(pid_);
    }
  }
  TTlsServer(const TTlsServer&) = delete;
  TTlsServer& operator=(const TTlsServer&) = delete;

  // The requests so far: "path login" or "path -".
  std::vector<std::string> Verzoeken() const {
    std::vector<std::string> r;
    std::ifstream in(log_);
    for (std::string regel; std::getline(in, regel);)
      if (!regel.empty()) r.push_back(regel);
    return r;
  }

  int Poort = 0;               // 0 when the server did not start
  std::string Adres;           // "https://127.0.0.1:port"
  std::filesystem::path Certificaat;  // the server's certificate, to trust it

 private:
  std::filesystem::path log_;
  pid_t pid_ = -1;
};

}  // namespace wexa::test
