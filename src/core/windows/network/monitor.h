// The live measurement monitor: simulated values for the monitoring demo, and the poller that
// reads one voltage per node and one current per branch from measuring devices over HTTP.
// The poller's thread never touches the network: the user-interface thread collects the
// requests of a cycle, the thread asks the devices, and its answers go back to the
// user-interface thread, which alone writes the results and colours.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TCalculationOptions;

// One cycle of simulated values (the kind bMon): node voltages between 0.9 and 1.1 times the
// nominal voltage, loadings of 0 to 124 % for elements, branches and three-winding
// transformers, each coloured against the limits of its own voltage level and kind.
void MonitorSimuleren(TNetwerk& network, const TCalculationOptions& options, std::mt19937& random);

// The value in a device's answer: the text from two characters after the last "=" to one
// before the end, or without "=" the answer without its first and last character.
std::string MonitorValueText(const std::string& answer);

// A device address of an object's particulars: a host name, an IPv4 address or a bracketed
// IPv6 address, with an optional port 1..65535, and nothing else (no user, path, query or
// scheme). False for anything else. Without a port, defaultPort.
bool ParseDeviceAddress(const std::string& url, std::string& host, uint16_t& port, uint16_t defaultPort = 80);

// One measurement the poller asks for: which object (by its place in the network's lists,
// checked again when the answer is applied), where, and what.
struct TMeetVerzoek {
  const TKardonObject* Object = nullptr;  // compared, never dereferenced, off the UI thread
  bool Tak = false;                       // a branch current, else a node voltage
  std::string Host;
  uint16_t Poort = 80;
  std::string IdMeting;
};

struct TMeetAntwoord {
  const TKardonObject* Object = nullptr;
  bool Tak = false;
  bool Ontvangen = false;  // the device answered with status 200
  std::string Tekst;       // the answer's body (bounded)
};

// The measuring points of the network: nodes and connections, cables, choke coils and links
// that are not deleted and whose particulars give both "URL" and "IDMeting"; the URL must be
// a device address, else the object is named in refused and not polled.
std::vector<TMeetVerzoek> MonitorRequests(const TNetwerk& network, std::vector<std::string>* refused = nullptr);

// Writes a cycle's answers into the monitor results and colours of objects that are still in
// the network and not deleted; answers of other objects are dropped.
void ApplyMonitorAnswers(TNetwerk& network, const std::vector<TMeetAntwoord>& answers,
                         const TCalculationOptions& options);

struct THttpLimits {
  int32_t ConnectMs = 200;
  int32_t TotalMs = 2000;
  size_t MaxBytes = 16384;
};

// One polling cycle: a GET per request on one kept-alive connection, our own user agent, no
// redirect, HTTP only, time-outs and a bounded answer. Blocks; runs on any thread.
std::vector<TMeetAntwoord> PollDevices(const std::vector<TMeetVerzoek>& requests, const THttpLimits& limits);

// The poller's thread: Ask hands it a cycle's requests (a cycle still busy drops the new one),
// Klaar receives the answers on the poller's thread (the host passes them to its UI thread).
class TMonitorPoller {
 public:
  explicit TMonitorPoller(std::function<void(std::vector<TMeetAntwoord>)> klaar, THttpLimits limits = {});
  ~TMonitorPoller();  // stops after the cycle in progress
  TMonitorPoller(const TMonitorPoller&) = delete;
  TMonitorPoller& operator=(const TMonitorPoller&) = delete;
  bool Ask(std::vector<TMeetVerzoek> requests);

 private:
  void Loop();
  std::function<void(std::vector<TMeetAntwoord>)> klaar_;
  THttpLimits limits_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<TMeetVerzoek> job_;
  bool hasJob_ = false, busy_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace wexa
