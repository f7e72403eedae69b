// Uploading by FTP against a server on the loopback interface (pyftpdlib): TLS by default with
// the certificate checked, plain FTP only when allowed, and failures reported with a message.
// Without python3 and pyftpdlib the server tests are skipped. (This test server secures a
// data connection before the client begins its TLS there, so a whole FTPS transfer cannot be
// shown with it; the control channel's TLS and certificate check can.)
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/ftpupload.h"
#include "core/windows/network/netwerkvenster.h"
#include "eigenmap.h"
#include "platform/uifake.h"
#include "proces.h"
#include "testpaths.h"

namespace wexa {
namespace ftpupload_test {
namespace {

namespace fs = std::filesystem;

using test::StartProces;
using test::WachtOpProces;
// Passing a pointer for uit gives the caller a descriptor that reads the child's output. With the
// default null no such descriptor comes back, as for the one-shot commands in SetUp.
pid_t Start(const std::vector<std::string>& args, int* uit = nullptr) { return StartProces(args, uit); }
int Wacht(pid_t pid) { return WachtOpProces(pid); }

// Runs the Python server script as a child process for the life of the object. The script picks
// the port and prints it, so the object learns from the child's output where to connect.
class TFtpServer {
 public:
  // The script gets the root directory, "1" or "0" for TLS, and the PEM file. Any failure to start
  // or to read a number leaves Poort at 0, which is why the tests assert a port above 0 before
  // they upload.
  TFtpServer(const fs::path& root, bool tls, const fs::path& cert) {
    int uit = -1;
    pid_ = Start({"/usr/bin/python3", std::string(testpaths::FixturesDir()) + "/network/ftpserver.py", root.string(),
                  tls ? "1" : "0", cert.string()},
                 &uit);
    if (pid_ <= 0) return;
    FILE* f = fdopen(uit, "r");
    // This read blocks until the script has printed its port or closed its output, so no sleep or
    // retry is needed before a test connects.
    if (f && std::fscanf(f, "%d", &Poort) != 1) Poort = 0;
    if (f) std::fclose(f);
  }
  ~TFtpServer() {
    // The test on pid_ matters: kill with -1 would signal every process the user may signal, and 0
    // the whole process group. Waiting after the signal reaps the child before the next test
    // starts its own server.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      Wacht(pid_);
    }
  }
  int Poort = 0;

 private:
  pid_t pid_ = -1;
};

// Gives each test its own directory with a server root, a fresh key and certificate, and a small
// file to upload. GTEST_SKIP in SetUp keeps the test body from running at all.
class Ftp : public testing::Test {
 protected:
  void SetUp() override {
    if (system_klaar() != 0) GTEST_SKIP() << "python3 with pyftpdlib and OpenSSL is needed";
    fs::create_directories(dir_ / "server");
    // A certificate for 127.0.0.1, made for this run.
    ASSERT_EQ(Wacht(Start({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                           (dir_ / "sleutel.pem").string(), "-out", (dir_ / "cert.pem").string(), "-days", "1",
                           "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"})),
              0);
    // Key and certificate go into one PEM file, the form in which the tests hand them to the
    // server. It must be closed before a server starts, or the other process could read a partly
    // flushed file.
    std::ofstream beide(dir_ / "server.pem");
    beide << std::ifstream(dir_ / "sleutel.pem").rdbuf() << std::ifstream(dir_ / "cert.pem").rdbuf();
    beide.close();
    // The space in the name is deliberate test data: the same name is used remotely, so an upload
    // has to carry it over unchanged.
    bestand_ = (dir_ / "net 1.wnf").string();
    std::ofstream(bestand_) << "netwerk";
  }
  // Gives 0 when the openssl program exists and Python could import both modules; otherwise the
  // result is not 0 and SetUp skips.
  static int system_klaar() {
    const pid_t p = Start({"/usr/bin/python3", "-c", "import pyftpdlib, OpenSSL"});
    return p > 0 && fs::exists("/usr/bin/openssl") ? Wacht(p) : 1;
  }
  // Settings that match the test server, with PlainAllowed left at its default. The certificate is
  // self-signed, so naming it as CaFile makes it its own authority; a test then changes the one
  // field it is about.
  TFtpUpload Upload(int poort) const {
    TFtpUpload u;
    u.Server = "127.0.0.1:" + std::to_string(poort);
    u.UserName = "wexa";
    u.Password = "geheim";
    u.RemoteName = "net 1.wnf";
    u.CaFile = (dir_ / "cert.pem").string();
    u.ConnectMs = 5000;
    u.TotalMs = 20000;
    return u;
  }
  // map_ must stay declared before dir_, since members are initialised in order of declaration and
  // dir_ takes its path from map_.
  const test::TEigenMap map_{"ftp"};
  const fs::path dir_ = map_.Path();
  std::string bestand_;
};

TEST_F(Ftp, AnUntrustedCertificateStopsTheUpload) {
  TFtpServer server(dir_ / "server", true, dir_ / "server.pem");
  ASSERT_GT(server.Poort, 0);
  TFtpUpload u = Upload(server.Poort);
  u.CaFile.clear();  // only the system's certificates: ours is not among them
  std::string melding;
  EXPECT_FALSE(UploadFtp(bestand_, u, melding));
  // Looking for the word keeps the test from passing on some other failure, such as a refused
  // connection.
  EXPECT_NE(melding.find("certificate"), std::string::npos) << melding;
  EXPECT_FALSE(fs::exists(dir_ / "server" / "net 1.wnf"));
}

TEST_F(Ftp, PlainFtpOnlyWhenAllowed) {
  TFtpServer server(dir_ / "server", false, dir_ / "server.pem");
  ASSERT_GT(server.Poort, 0);
  TFtpUpload u = Upload(server.Poort);
  std::string melding;
  EXPECT_FALSE(UploadFtp(bestand_, u, melding));  // TLS required, the server has none
  EXPECT_FALSE(melding.empty());
  EXPECT_FALSE(fs::exists(dir_ / "server" / "net 1.wnf"));
  // The same settings just failed, so this flag alone turns refusal into success.
  u.PlainAllowed = true;
  EXPECT_TRUE(UploadFtp(bestand_, u, melding)) << melding;
  EXPECT_TRUE(fs::exists(dir_ / "server" / "net 1.wnf"));
  // The new remote name is needed because "net 1.wnf" now exists on the server; its absence could
  // no longer prove that a wrong password stops the upload.
  u.Password = "fout";
  u.RemoteName = "ander.wnf";
  EXPECT_FALSE(UploadFtp(bestand_, u, melding));
  EXPECT_FALSE(fs::exists(dir_ / "server" / "ander.wnf"));
}

TEST(FtpAdres, AServerIsAHostAndAPortOnly) {
  TFtpUpload u;
  u.RemoteName = "x.wnf";
  // In order: no host, a path, a user name, a port above 65535, and a scheme. Each has to be
  // refused with the message about the server itself.
  for (const char* s : {"", "h/p", "u@h", "h:99999", "ftp://h"}) {
    u.Server = s;
    std::string melding;
    EXPECT_FALSE(UploadFtp("/dev/null", u, melding)) << s;
    EXPECT_NE(melding.find("Ongeldige FTP-server"), std::string::npos) << s;
  }
}

// The inner block destroys the window and the scripted interface before FreeProgramOptions takes
// away the options they were made under.
TEST(FtpVenster, TheCopyIsUploadedUnderItsNameAndRemovedAfterwards) {
  InitializeModelGlobals();
  InitializeCalcRunSettings();
  CreateProgramOptions();
  {
    TScriptedUserInterface ui;
    TUserInterfaceScope scope{ui};
    TNetwerkVenster v;
    v.InitNieuwNetwerk();
    v.SetCaption("Net1");
    FtpSettings = {"server.example", "wexa", "geheim", "netten/2024"};
    TFtpUpload gezien;
    std::string lokaal;
    bool bestond = false;
    // This hook takes the place of the real transfer. Whether the local copy exists has to be
    // noted inside the call, because the window removes it once the hook returns.
    v.Dialogen.FtpUpload = [&](const std::string& f, const TFtpUpload& u, std::string&) {
      lokaal = f;
      bestond = fs::exists(f);
      gezien = u;
      return true;
    };
    v.MFTPNetwerk();
    EXPECT_TRUE(bestond);
    EXPECT_FALSE(fs::exists(lokaal));
    EXPECT_EQ(gezien.Server, "server.example");
    EXPECT_EQ(gezien.RemoteDir, "netten/2024");
    // rfind with start position 0 can match at the front alone, so this tests for the prefix "Net1
    // " and leaves the rest of the name open.
    EXPECT_EQ(gezien.RemoteName.rfind("Net1 ", 0), 0u);
    EXPECT_FALSE(gezien.PlainAllowed);
    // A cancelled dialog sends nothing; a failure is shown.
    lokaal.clear();
    v.Dialogen.FtpDialoog = [](TFtpSettings&) { return false; };
    v.MFTPNetwerk();
    // lokaal was emptied before the call and the upload hook is still the recording one, so an
    // empty string shows that the hook was not reached.
    EXPECT_TRUE(lokaal.empty());
    v.Dialogen.FtpDialoog = {};
    v.Dialogen.FtpUpload = [](const std::string&, const TFtpUpload&, std::string& m) {
      m = "530 Login incorrect.";
      return false;
    };
    // The answer is queued beforehand because the message is asked while MFTPNetwerk runs.
    ui.AnswerMessage(mrCancel);
    v.MFTPNetwerk();
    EXPECT_EQ(ui.Asked.back().Text, "530 Login incorrect.");
    // FtpSettings lives outside the window, so it is cleared here to keep these values from later
    // tests.
    FtpSettings = {};
  }
  FreeProgramOptions();
}

}  // namespace
}  // namespace ftpupload_test
}  // namespace wexa
