// The 3D mouse of the map window (a six-axis controller): its motion reports read into the
// six axes, the 10 ms view step that turns the axes into tilt, turn, zoom and pan, and the
// worker that finds the device, reads its reports off the user-interface thread and hands
// them over through a locked queue. Without a device nothing happens and nothing waits.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace wexa {

class TKaartVenster;
class THidBron;

// The axes as the device last gave them; all 0 without a device.
struct T3DMuisAssen {
  int32_t SNX = 0, SNY = 0, SNZ = 0;     // translation
  int32_t SNXR = 0, SNYR = 0, SNZR = 0;  // rotation
  friend bool operator==(const T3DMuisAssen&, const T3DMuisAssen&) = default;
};

// One input report, its first byte the report number: report 1 sets the translation axes
// (X and Y held within -300..300), report 2 the rotation axes, from the first six data
// bytes as three signed little-endian 16-bit values. True when it set axes; a short report
// or another number changes nothing.
bool Lees3DMuisRapport(T3DMuisAssen& assen, std::span<const uint8_t> rapport);

// Whether a HID device is a 3D mouse: its product name begins with "SPACE" in any case.
bool Is3DMuis(const std::string& productNaam);

// The 10 ms step over the axes: tilt, turn, zoom and pan past their dead zones, drawn once
// when anything moved. True when the view moved.
bool Timer3DMouseTimer(TKaartVenster& v, const T3DMuisAssen& assen);

// What the worker hands over.
struct T3DMuisBericht {
  enum class TSoort : uint8_t {
    Rapport,    // one input report, its number first
    Verbonden,  // a 3D mouse was opened
    Verloren,   // it went away
    Geweigerd,  // one was found but could not be opened (no access)
  };
  TSoort Soort = TSoort::Rapport;
  std::vector<uint8_t> Rapport;
  std::string Naam;  // the device's product name
};

// Takes in the worker's messages on the user-interface thread: reports only while the map
// window is shown; a device that arrives or leaves sets the axes to 0. The status text of a
// device found, gone or refused, when there was one ("" otherwise).
std::string Verwerk3DMuis(const TKaartVenster& v, T3DMuisAssen& assen, const std::vector<T3DMuisBericht>& berichten);

// The worker: searches for a 3D mouse every zoekIntervalMs while none is open, switches its
// light on, reads its reports and queues them; Stop switches the light off, closes it and
// ends the thread within about one read time-out.
class T3DMuisWerker {
 public:
  static constexpr int32_t kLeesTijdMs = 100;
  static constexpr std::size_t kMaxBerichten = 512;

  explicit T3DMuisWerker(std::unique_ptr<THidBron> bron, int32_t zoekIntervalMs = 2000);
  ~T3DMuisWerker();
  T3DMuisWerker(const T3DMuisWerker&) = delete;
  T3DMuisWerker& operator=(const T3DMuisWerker&) = delete;

  // Called on the worker's thread when a device was opened, went away or was refused (set it
  // before Start); the user-interface thread then takes the messages with Haal.
  std::function<void()> Gewekt;

  void Start();
  void Stop();
  bool Loopt() const { return draad_.joinable(); }
  // The messages since the last call, oldest first.
  std::vector<T3DMuisBericht> Haal();
  // A device is open.
  bool Verbonden() const { return verbonden_.load(); }

 private:
  void Werk();
  void Zet(T3DMuisBericht b);
  std::unique_ptr<THidBron> bron_;
  int32_t zoekIntervalMs_;
  std::thread draad_;
  std::atomic<bool> stop_{false}, verbonden_{false};
  std::mutex slot_;
  std::condition_variable wacht_;
  std::deque<T3DMuisBericht> berichten_;
};

}  // namespace wexa
