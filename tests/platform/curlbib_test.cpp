// The HTTP client's failures as a user reads them: a Dutch sentence of ours on what went
// wrong first, then the library's own (English) text, against servers on the loopback address.
#include "platform/curlbib.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "lusserver.h"
#include "platform/http.h"

namespace wexa {
namespace curlbib_test {
namespace {

// A loopback port nobody listens on (taken and given back at once).
uint16_t VrijePoort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t l = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
  close(fd);
  return ntohs(a.sin_port);
}

TEST(CurlFouten, OurSentenceComesBeforeTheLibrarysText) {
  std::string waarom;
  const TCurlBib* bib = CurlBib(waarom);
  ASSERT_NE(bib, nullptr) << waarom;
  test::TLusServer stil([](const std::string&) { return std::string(); });  // accepts, never answers
  struct Geval {
    std::string url, zin;
    CURLcode code;
  };
  for (const Geval& g : {Geval{"http://127.0.0.1:" + std::to_string(VrijePoort()) + "/x", "Geen verbinding met de server",
                               CURLE_COULDNT_CONNECT},
                         Geval{stil.Adres + "/x", "De server antwoordde niet op tijd", CURLE_OPERATION_TIMEDOUT}}) {
    THttpVerzoek v;
    v.Url = g.url;
    v.VerbindMs = 2000;
    v.TotaalMs = 400;
    const THttpAntwoord a = HttpVraag(v);
    EXPECT_FALSE(a.Gelukt) << g.url;
    const std::string bibliotheek = bib->EasyStrerror(g.code);
    EXPECT_EQ(a.Fout.rfind(g.zin + ": " + bibliotheek, 0), 0u) << a.Fout;
  }
  // The sentences of the other kinds, and one for whatever else the library says.
  EXPECT_EQ(CurlFoutZin(CURLE_COULDNT_RESOLVE_HOST), "De naam van de server is niet gevonden");
  EXPECT_EQ(CurlFoutZin(CURLE_PEER_FAILED_VERIFICATION), "Het certificaat van de server wordt niet vertrouwd");
  EXPECT_EQ(CurlFoutZin(CURLE_LOGIN_DENIED), "De server weigert de toegang");
  EXPECT_EQ(CurlFoutZin(CURLE_UNSUPPORTED_PROTOCOL), "De verbinding met de server is mislukt");
  // The detail of the error buffer follows in brackets, without its line end.
  EXPECT_EQ(CurlFoutTekst(*bib, CURLE_COULDNT_CONNECT, "Connection refused\n"),
            "Geen verbinding met de server: " + std::string(bib->EasyStrerror(CURLE_COULDNT_CONNECT)) +
                " (Connection refused)");
}

}  // namespace
}  // namespace curlbib_test
}  // namespace wexa
