#include "platform/hid.h"

#include <hidapi/hidapi.h>

#include <mutex>

#include "platform/utf8.h"

namespace wexa {

namespace {

std::string AlsUtf8(const wchar_t* w) {
  std::string s;
  if (!w) return s;
  for (; *w; ++w) AppendUtf8(s, static_cast<char32_t>(*w));
  return s;
}

// hidapi's set-up is not safe to run twice at once; once for the program is enough.
bool HidKlaar() {
  static std::once_flag vlag;
  static bool klaar = false;
  std::call_once(vlag, [] { klaar = hid_init() == 0; });
  return klaar;
}

class THidapiVerbinding : public THidVerbinding {
 public:
  explicit THidapiVerbinding(hid_device* d) : d_(d) {}
  ~THidapiVerbinding() override { hid_close(d_); }
  THidapiVerbinding(const THidapiVerbinding&) = delete;
  THidapiVerbinding& operator=(const THidapiVerbinding&) = delete;

  int32_t Lees(std::span<uint8_t> buffer, int32_t timeOutMs) override {
    const int n = hid_read_timeout(d_, buffer.data(), buffer.size(), timeOutMs);
    return n < 0 ? -1 : n;
  }
  bool Schrijf(std::span<const uint8_t> rapport) override {
    return !rapport.empty() && hid_write(d_, rapport.data(), rapport.size()) == static_cast<int>(rapport.size());
  }

 private:
  hid_device* d_;
};

class THidapiBron : public THidBron {
 public:
  std::vector<THidApparaat> Apparaten() override {
    std::vector<THidApparaat> r;
    if (!HidKlaar()) return r;
    hid_device_info* lijst = hid_enumerate(0, 0);
    for (const hid_device_info* i = lijst; i; i = i->next) {
      if (!i->path) continue;
      r.push_back({i->path, AlsUtf8(i->product_string), i->vendor_id, i->product_id});
    }
    hid_free_enumeration(lijst);
    return r;
  }
  std::unique_ptr<THidVerbinding> Open(const std::string& pad) override {
    if (!HidKlaar()) return nullptr;
    hid_device* d = hid_open_path(pad.c_str());
    if (!d) return nullptr;
    return std::make_unique<THidapiVerbinding>(d);
  }
};

}  // namespace

std::unique_ptr<THidBron> MaakHidBron() { return std::make_unique<THidapiBron>(); }

}  // namespace wexa
