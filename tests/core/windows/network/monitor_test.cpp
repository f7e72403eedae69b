// The live monitor: simulated values within their bounds, the demo's timer, the value in a
// device's answer, the device addresses accepted, and the poller against a small HTTP server
// on the loopback interface (good answers, refused addresses, no redirect, a silent device).
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/network/monitor.h"
#include "core/windows/network/netwerkvenster.h"
#include "lusserver.h"
#include "platform/uifake.h"

namespace wexa {
namespace monitor_test {
namespace {

// Each test gets a fresh network with one sheet. Nodes made through Knoop go into the network's
// list and are cleared away with it, so a test must not delete them itself.
class Monitor : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    // Two different colours, neither of them 0, so that a result colour of 0 can only mean that
    // the value lies within its limits. They can be set only after CreateProgramOptions has made
    // the object.
    ProgramOptions->HoogKleur = 0x0000FF;
    ProgramOptions->LaagKleur = 0xFF0000;
  }
  static void TearDownTestSuite() { FreeProgramOptions(); }
  void SetUp() override {
    n = CreateNetwork();
    blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
  }
  // The contents go first and then the network itself, since ClearNetwork still needs the object.
  void TearDown() override {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
  // The position is taken before the node joins the list, so the nodes stand at x = 0, 20, 40 and
  // so on. An empty url or id adds no line at all, which gives the test a node that lacks the
  // characteristic.
  TKnooppunt* Knoop(double unom, const std::string& url = {}, const std::string& id = {}) {
    TKnooppunt* k = CreateNode(n);
    k->Unom = unom;
    AddNodePresentation(k, blad, 20 * static_cast<int32_t>(n->KnoopLijst.size()), 0);  // drawn: not deleted
    if (!url.empty()) k->Bijzonderheden.Add("URL=" + url);
    if (!id.empty()) k->Bijzonderheden.Add("IDMeting=" + id);
    n->KnoopLijst.push_back(k);
    return k;
  }
  TNetwerk* n = nullptr;
  TSheet* blad = nullptr;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
};

TEST_F(Monitor, SimulatedVoltagesAndLoadingsStayWithinTheirBounds) {
  TKnooppunt* ls = Knoop(0.4);
  TKnooppunt* ms = Knoop(10);
  TElement* e = CreateElement(ekBelasting, ls);
  AddElementPresentation(e, blad)->KnooppuntPresentatie =
      static_cast<TKnooppuntPresentatie*>(ls->Presentaties.at(0));
  ls->ElementLijst.push_back(e);
  // A fixed seed makes the run repeatable, which the check on the extremes below relies on.
  std::mt19937 r(7);
  // The start values lie far outside any simulated voltage, so the first draw replaces both.
  double laagste = 1e9, hoogste = -1e9;
  for (int i = 0; i < 300; ++i) {
    MonitorSimuleren(*n, ProgramOptions->Calc, r);
    for (double u : {ls->MonitorResult->Ua, ls->MonitorResult->Ub, ls->MonitorResult->Uc}) {
      laagste = std::min(laagste, u);
      hoogste = std::max(hoogste, u);
    }
    EXPECT_GE(ms->MonitorResult->Ua, 9.0);
    EXPECT_LE(ms->MonitorResult->Ua, 11.0);
    EXPECT_GE(e->MonitorResult->Ia, 0);
    EXPECT_LE(e->MonitorResult->Ia, 124);
  }
  // 300 rounds of three phases give 900 draws. Both ends are met to within 1e-12, which a
  // continuous spread would practically never do: the draws come from a limited set of values. The
  // range starts 10 % below 0.4 kV, and its highest value is 0.439, not 0.440.
  EXPECT_NEAR(laagste, 0.360, 1e-12);
  EXPECT_NEAR(hoogste, 0.439, 1e-12);
  EXPECT_TRUE(ls->Resultaten.Contains(bMon));
  EXPECT_TRUE(n->Resultaten.Contains(bMon));
}

// This test uses a window with its own network and not the fixture's n. The callback takes the
// place of a real timer and only notes whether it is switched on or off, so no tick comes unless
// the test calls for one.
TEST_F(Monitor, TheDemoTimerTogglesAndAStartDoesOneCycle) {
  TNetwerkVenster v;
  v.InitNieuwNetwerk();
  std::vector<bool> timer;
  v.Omgeving.MonitorTimer = [&](bool aan) { timer.push_back(aan); };
  v.MMonitoring(2);
  EXPECT_TRUE(v.MonitorLoopt());
  // No tick has been given yet: the result mode and the active result come from the cycle that the
  // start itself performs.
  EXPECT_EQ(v.NetwerkMode, nmResult);
  EXPECT_EQ(v.ActiveResultaat, bMon);
  v.MMonitoring(2);
  EXPECT_FALSE(v.MonitorLoopt());
  // The same command starts and then stops, which gives one true and one false. The comparison is
  // made here because the calls below may switch the timer again.
  EXPECT_EQ(timer, (std::vector<bool>{true, false}));
  v.MonitorTimerTimer();  // a tick after the stop does nothing
  v.MMonitoring(1);
  v.NetworkChanged(3);  // results discarded: the monitor stops
  EXPECT_FALSE(v.MonitorLoopt());
  EXPECT_EQ(v.ActiveResultaat, bGeen);
}

// The text after the last "=" loses its first and last character, normally the quotes. In
// u=1="231,5" the second "=" counts and 231,5 remains, with its comma. Without "=" the whole text
// is treated so: a230b gives 230. Anything shorter than three characters at that point leaves an
// empty value.
TEST(MonitorWaarde, TheValueSitsAfterTheLastEqualsSign) {
  const std::pair<const char*, const char*> gevallen[] = {
      {"<value name=\"x\">=\"230\"", "230"}, {"a230b", "230"}, {"u=1=\"231,5\"", "231,5"},
      {"", ""},                               {"=", ""},       {"x", ""},
      {"=\"\"", ""},
  };
  for (const auto& [in, uit] : gevallen) EXPECT_EQ(MonitorValueText(in), uit) << in;
}

// A missing port means 80, but a colon must be followed by a number from 1 to 65535, so "h:",
// "h:0" and "h:99999" fail. An IPv6 address needs both brackets and keeps them in the host.
// Schemes, user names, paths, queries, fragments, blanks and percent escapes are refused, as is a
// host that begins with a hyphen.
TEST(MonitorAdres, OnlyAHostAndAPort) {
  struct TGeval {
    const char* Url;
    bool Goed;
    const char* Host;
    uint16_t Poort;
  };
  const TGeval gevallen[] = {
      {"meter1", true, "meter1", 80},        {"10.0.0.5:8080", true, "10.0.0.5", 8080},
      {"[::1]:81", true, "[::1]", 81},        {"a-b.example.nl", true, "a-b.example.nl", 80},
      {"h/p", false, "", 0},                  {"u@h", false, "", 0},
      {"h:99999", false, "", 0},              {"h:0", false, "", 0},
      {"http://h", false, "", 0},             {"h:", false, "", 0},
      {"-h", false, "", 0},                   {"h?x=1", false, "", 0},
      {"h#f", false, "", 0},                  {"h p", false, "", 0},
      {"", false, "", 0},                     {"[::1", false, "", 0},
      {"h:80:81", false, "", 0},              {"h%2fx", false, "", 0},
  };
  for (const TGeval& g : gevallen) {
    std::string host;
    uint16_t poort = 0;
    EXPECT_EQ(ParseDeviceAddress(g.Url, host, poort), g.Goed) << g.Url;
    // Host and port are compared only after success; what they hold after a refusal is not laid
    // down here.
    if (g.Goed) {
      EXPECT_EQ(host, g.Host) << g.Url;
      EXPECT_EQ(poort, g.Poort) << g.Url;
    }
  }
}

// The device's answers by the path; "stil" accepts and never answers.
std::string DeviceAntwoord(const std::string& verzoek) {
  if (verzoek.find("/stil/") != std::string::npos) return {};
  // The redirect points to the path of the "goed" device, which would answer with a normal value.
  // A poller that followed it would therefore show a received answer and an extra request at the
  // server.
  if (verzoek.find("/omleiding/") != std::string::npos)
    return "HTTP/1.1 302 Found\r\nLocation: /Absolute/net/calc1/rtd/goed/disp_Urms\r\nContent-Length: 0\r\n"
           "Connection: close\r\n\r\n";
  // The order matters: the device name is tested before the quantity, so "hoog" gives 300 for a
  // current as well. The body for "groot" is 100004 bytes long, far over the 4096 allowed in the
  // poller test.
  const std::string body = verzoek.find("/groot/") != std::string::npos ? std::string(100000, 'x') + "=\"1\""
                           : verzoek.find("/hoog/") != std::string::npos ? "<v>=\"300\""
                           : verzoek.find("Irms") != std::string::npos   ? "<v>=\"120\""
                                                                         : "<v>=\"230\"";
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
struct TTestServer : test::TLusServer {
  TTestServer() : TLusServer(DeviceAntwoord) {}
};

TEST_F(Monitor, ThePollerAsksOnlyTheDevicesAndColoursTheAnswers) {
  TTestServer server;
  const std::string adres = "127.0.0.1:" + std::to_string(server.Poort);
  TKnooppunt* goed = Knoop(0.4, adres, "goed");
  TKnooppunt* hoog = Knoop(0.4, adres, "hoog");
  // This id has a blank and slashes in it, to show that it is encoded into one path segment and
  // cannot change the path of the request.
  TKnooppunt* vreemd = Knoop(0.4, adres, "a b/../x");
  TKnooppunt* omleiding = Knoop(0.4, adres, "omleiding");
  TKnooppunt* stil = Knoop(0.4, adres, "stil");
  TKnooppunt* groot = Knoop(0.4, adres, "groot");
  Knoop(0.4, "h/p", "x");
  Knoop(0.4, "u@h", "x");
  Knoop(0.4, "h:99999", "x");
  Knoop(0.4, adres, "");  // no measurement id: not polled
  std::vector<std::string> geweigerd;
  const std::vector<TMeetVerzoek> verzoeken = MonitorRequests(*n, &geweigerd);
  // Of the ten nodes, six give a request and three are reported as refused. The node without an id
  // appears in neither list.
  ASSERT_EQ(verzoeken.size(), 6u);
  EXPECT_EQ(geweigerd.size(), 3u);
  THttpLimits grenzen;
  // The time limit ends the wait for "stil" and the byte limit cuts off "groot"; the other answers
  // stay well inside both.
  grenzen.TotalMs = 500;
  grenzen.MaxBytes = 4096;
  const auto begin = std::chrono::steady_clock::now();
  const std::vector<TMeetAntwoord> antwoorden = PollDevices(verzoeken, grenzen);
  // Even if all six requests used their full 500 ms one after the other, that would be 3 seconds,
  // so the bound leaves room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));  // the silent one timed out
  ASSERT_EQ(antwoorden.size(), 6u);
  // Answers keep the order of the requests: 3 is omleiding, 4 is stil and 5 is groot.
  EXPECT_TRUE(antwoorden[0].Ontvangen);
  EXPECT_FALSE(antwoorden[3].Ontvangen);  // the redirect is not followed
  EXPECT_FALSE(antwoorden[4].Ontvangen);
  EXPECT_FALSE(antwoorden[5].Ontvangen);  // the answer was too long
  const std::vector<std::string> gezien = server.Verzoeken();
  ASSERT_EQ(gezien.size(), 6u);  // the redirect's target was never asked for, nor the refused hosts
  // rfind from position 0 that returns 0 means the request starts with this line.
  EXPECT_EQ(gezien[0].rfind("GET /Absolute/net/calc1/rtd/goed/disp_Urms HTTP/1.1\r\n", 0), 0u) << gezien[0];
  EXPECT_NE(gezien[2].find("/rtd/a%20b%2F..%2Fx/disp_Urms "), std::string::npos) << gezien[2];
  EXPECT_NE(gezien[0].find("User-Agent: Wexa/"), std::string::npos);
  // The answers, applied on this thread: kV on the node's own level.
  ApplyMonitorAnswers(*n, antwoorden, ProgramOptions->Calc);
  ASSERT_NE(goed->MonitorResult, nullptr);
  EXPECT_DOUBLE_EQ(goed->MonitorResult->Ua, 0.230);
  // One value was measured, and it goes to the first phase; -1 marks a phase without a
  // measurement.
  EXPECT_DOUBLE_EQ(goed->MonitorResult->Ub, -1);
  EXPECT_EQ(goed->ResultKleuren[bMon], 0u);  // 230 V to neutral is 0.398 kV: within the limits
  // 300 V to neutral is about 0.520 kV between phases, well above the 0.4 kV of the node.
  EXPECT_EQ(hoog->ResultKleuren[bMon], ProgramOptions->HoogKleur);
  EXPECT_TRUE(vreemd->Resultaten.Contains(bMon));
  EXPECT_EQ(omleiding->MonitorResult, nullptr);
  EXPECT_EQ(stil->MonitorResult, nullptr);
  EXPECT_EQ(groot->MonitorResult, nullptr);
  // An answer for an object that left the network meanwhile is dropped.
  TKnooppunt weg;
  // The text holds a usable value, so it is the absence of weg from the network that stops it. An
  // answer carries only the address of its object, which must be found in the network before it is
  // used.
  ApplyMonitorAnswers(*n, {{&weg, false, true, "=\"230\""}}, ProgramOptions->Calc);
  EXPECT_EQ(weg.MonitorResult, nullptr);
}

// The callback refers to these variables, so they are declared outside the block and outlive the
// poller. The block ends the poller before the answers are read without the lock.
TEST_F(Monitor, ThePollerThreadHandsItsAnswersBack) {
  TTestServer server;
  Knoop(0.4, "127.0.0.1:" + std::to_string(server.Poort), "goed");
  std::mutex m;
  std::condition_variable cv;
  std::vector<TMeetAntwoord> ontvangen;
  bool klaar = false;
  {
    TMonitorPoller poller([&](std::vector<TMeetAntwoord> a) {
      std::lock_guard<std::mutex> lock(m);
      ontvangen = std::move(a);
      klaar = true;
      cv.notify_all();
    });
    ASSERT_TRUE(poller.Ask(MonitorRequests(*n)));
    // Declared after the poller and so destroyed before it: the mutex is free again while the
    // poller is being torn down, and a callback still busy can finish.
    std::unique_lock<std::mutex> lock(m);
    // The flag covers an answer that arrives before the wait begins, as well as a wake-up without
    // cause. The ten seconds only keep a failing test from hanging.
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return klaar; }));
  }
  ASSERT_EQ(ontvangen.size(), 1u);
  EXPECT_TRUE(ontvangen[0].Ontvangen);
  EXPECT_EQ(MonitorValueText(ontvangen[0].Tekst), "230");
}

}  // namespace
}  // namespace monitor_test
}  // namespace wexa
