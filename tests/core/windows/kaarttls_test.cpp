// The aerial photos over https with their Basic login, against a server on 127.0.0.1 with a
// certificate made for the test: answered and cached where the certificate is trusted;
// refused with a clear message, nothing cached and the login never sent where it is not;
// and over plain http the login never leaves the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/tegels.h"
#include "lusserver.h"
#include "platform/http.h"
#include "testmappen.h"
#include "testpaths.h"
#include "tlsserver.h"

namespace wexa {
namespace kaarttls_test {
namespace {

namespace fs = std::filesystem;

const fs::path Foto = fs::path(testpaths::FixturesDir()) / "luchtfoto500.jpg";

class KaartTls : public testing::Test {
 protected:
  void SetUp() override {
    const std::string waarom = test::TTlsServer::Ontbreekt();
    if (!waarom.empty()) GTEST_SKIP() << waarom;
    map_ = test::RunMap() / ("kaarttls_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(map_);
    server_ = std::make_unique<test::TTlsServer>(map_ / "server", "fotograaf", "g3heim:wachtwoord", Foto);
    ASSERT_GT(server_->Poort, 0) << "the https server did not start";
  }
  // The photo service of the settings at an address, with its login; one photo unit at
  // 0.5 m a pixel in the national grid.
  std::vector<TTegelOpdracht> FotoOpdracht(const std::string& server, const std::string& wachtwoord,
                                           const std::string& ca) {
    o_.FotoDataMap = (map_ / "foto").string();
    o_.MapTileCache = (map_ / "kaart").string();
    o_.CycloMediaServerURL = server;
    o_.CycloMediaUserName = "fotograaf";
    o_.CycloMediaPassword = wachtwoord;
    o_.WMSServerPart = "/wms?";
    o_.WMSLayer = "Luchtfoto 2023";
    o_.CaBestand = ca;
    TKaartBeeld b;
    ZetTegelSchema(b, 0);
    std::vector<TMapUnit> units(1);
    TMapUnit& u = units[0];
    u.Foto = true;
    u.Zoomlevel = 0;
    u.Scale = 0.5;
    u.Xmin = 171250, u.Ymin = 446250, u.Xmax = 171500, u.Ymax = 446500;
    return TegelOpdrachten(b, units, {0}, o_, 1);
  }
  fs::path FotoPad() const { return map_ / "foto" / FotoTegelPad(171250, 446500, 500, 0.5); }

  fs::path map_;
  std::unique_ptr<test::TTlsServer> server_;
  TRZOptions o_;
};

TEST_F(KaartTls, APhotoWithItsLoginComesOverVerifiedTlsAndIsCached) {
  auto jobs = FotoOpdracht(server_->Adres, "g3heim:wachtwoord", server_->Certificaat.string());
  ASSERT_EQ(jobs.size(), 1u);
  const TTegelResultaat r = VoerTegelUit(jobs[0], 1 << 20, nullptr, 10000);
  EXPECT_TRUE(r.Gelukt) << r.Fout;
  EXPECT_EQ(r.Beeld.Breedte, 500);
  EXPECT_TRUE(fs::exists(FotoPad())) << FotoPad();
  const auto verzoeken = server_->Verzoeken();
  ASSERT_EQ(verzoeken.size(), 1u);
  EXPECT_EQ(verzoeken[0].rfind("/wms?service=WMS&version=1.1.1&REQUEST=GetMap&SRS=EPSG:28992&BBOX=171250,446250,"
                               "171500,446500&FORMAT=image/jpeg&LAYERS=Luchtfoto%202023",
                               0),
            0u)
      << verzoeken[0];
  EXPECT_EQ(verzoeken[0].substr(verzoeken[0].size() - 6), " login");
  // Read back from the cache, the server no longer asked.
  EXPECT_TRUE(VoerTegelUit(jobs[0], 1 << 20, nullptr, 10000).Gelukt);
  EXPECT_EQ(server_->Verzoeken().size(), 1u);
}

// What must never give a cached photo: the certificate not trusted (the login never sent:
// the connection ends before any request), a wrong password, and plain http (no request
// leaves the program at all).
TEST_F(KaartTls, NoPhotoIsCachedWithoutATrustedCertificateAndTheRightLogin) {
  test::TLusServer gewoon([](const std::string&) { return test::TLusServer::Http(200, "image/jpeg", "x"); });
  struct Geval {
    const char* wat;
    std::string server, wachtwoord, ca;
    const char* fout;  // in the failure's reason
    std::size_t verzoeken;  // that reached the https server
  };
  const std::string ca = server_->Certificaat.string();
  for (const Geval& g : {Geval{"untrusted", server_->Adres, "g3heim:wachtwoord", "", "certificate", 0},
                         Geval{"wrong password", server_->Adres, "fout", ca, "HTTP 401", 1},
                         Geval{"plain http", gewoon.Adres, "g3heim:wachtwoord", ca, "Alleen over https", 0}}) {
    const std::size_t eerder = server_->Verzoeken().size();
    auto jobs = FotoOpdracht(g.server, g.wachtwoord, g.ca);
    ASSERT_EQ(jobs.size(), 1u) << g.wat;
    const TTegelResultaat r = VoerTegelUit(jobs[0], 1 << 20, nullptr, 10000);
    EXPECT_FALSE(r.Gelukt) << g.wat;
    EXPECT_TRUE(r.Gevraagd) << g.wat;  // counts towards giving the photos up
    EXPECT_NE(r.Fout.find(g.fout), std::string::npos) << g.wat << ": " << r.Fout;
    EXPECT_FALSE(fs::exists(FotoPad())) << g.wat;
    EXPECT_EQ(server_->Verzoeken().size() - eerder, g.verzoeken) << g.wat;
  }
  EXPECT_TRUE(gewoon.Verzoeken().empty()) << "the login went over plain http";
  if (fs::exists(map_ / "foto"))
    for (const auto& e : fs::recursive_directory_iterator(map_ / "foto"))
      EXPECT_FALSE(e.is_regular_file()) << e.path();  // nothing half-written either
}

// The client itself: a login only over https, the certificate checked, the reason said.
TEST_F(KaartTls, TheClientSendsALoginOnlyOverVerifiedTls) {
  THttpVerzoek v;
  v.Url = server_->Adres + "/wms?x=1";
  v.Gebruiker = "fotograaf";
  v.Wachtwoord = "g3heim:wachtwoord";
  v.TotaalMs = 10000;
  THttpAntwoord a = HttpVraag(v);
  EXPECT_FALSE(a.Gelukt);
  EXPECT_EQ(a.Fout.rfind("Het certificaat van de server wordt niet vertrouwd: ", 0), 0u) << a.Fout;
  v.CaBestand = server_->Certificaat.string();
  a = HttpVraag(v);
  ASSERT_TRUE(a.Gelukt) << a.Fout;
  EXPECT_EQ(a.Status, 200);
  EXPECT_EQ(a.Body.size(), fs::file_size(Foto));
  const auto verzoeken = server_->Verzoeken();
  ASSERT_EQ(verzoeken.size(), 1u);
  EXPECT_EQ(verzoeken[0], "/wms?x=1 login");
}

}  // namespace
}  // namespace kaarttls_test
}  // namespace wexa
