// A 3D mouse played from recorded reports, for tests: a source of one keyboard and one 3D
// mouse whose reports come in order, then (when set) one report again and again, or the
// device goes away once; every output report is kept.
#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/hid.h"

namespace wexa::test {

struct THidOpname {
  using Bytes = std::vector<uint8_t>;
  std::mutex slot;
  std::vector<Bytes> rapporten;  // to play, in order
  std::optional<Bytes> steeds;   // after them, played again and again
  std::vector<Bytes> geschreven;
  int32_t geopend = 0;
  bool weigeren = false;  // the mouse cannot be opened
  bool weg = false;       // after its reports the mouse goes away once
};

class TOpnameVerbinding : public THidVerbinding {
 public:
  explicit TOpnameVerbinding(THidOpname& o) : o_(o) {}
  int32_t Lees(std::span<uint8_t> buffer, int32_t timeOutMs) override {
    {
      std::lock_guard<std::mutex> l(o_.slot);
      if (!o_.rapporten.empty()) {
        const THidOpname::Bytes r = o_.rapporten.front();
        o_.rapporten.erase(o_.rapporten.begin());
        return Geef(r, buffer);
      }
      if (o_.weg) {
        o_.weg = false;
        return -1;
      }
    }
    // A device reports every few milliseconds, or waits out the time-out when it has nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeOutMs, 5)));
    std::lock_guard<std::mutex> l(o_.slot);
    return o_.steeds ? Geef(*o_.steeds, buffer) : 0;
  }
  bool Schrijf(std::span<const uint8_t> rapport) override {
    std::lock_guard<std::mutex> l(o_.slot);
    o_.geschreven.emplace_back(rapport.begin(), rapport.end());
    return true;
  }

 private:
  static int32_t Geef(const THidOpname::Bytes& r, std::span<uint8_t> buffer) {
    std::copy(r.begin(), r.end(), buffer.begin());
    return static_cast<int32_t>(r.size());
  }
  THidOpname& o_;
};

class TOpnameBron : public THidBron {
 public:
  explicit TOpnameBron(THidOpname& o) : o_(o) {}
  std::vector<THidApparaat> Apparaten() override {
    return {{"/dev/hidraw0", "USB Keyboard", 1, 2}, {"/dev/hidraw1", "SpaceNavigator", 0x046D, 0xC626}};
  }
  std::unique_ptr<THidVerbinding> Open(const std::string& pad) override {
    std::lock_guard<std::mutex> l(o_.slot);
    if (pad != "/dev/hidraw1" || o_.weigeren) return nullptr;
    ++o_.geopend;
    return std::make_unique<TOpnameVerbinding>(o_);
  }

 private:
  THidOpname& o_;
};

}  // namespace wexa::test
