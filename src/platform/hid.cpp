/*
 * Lists and opens HID devices through a hidapi library bound at run time. Listing and opening both
 * go through HidKlaar first, which fills one static function table; without that table the list is
 * empty and Open gives nullptr. An opened connection owns its device handle and refers to the
 * static table, so it does not depend on the source that made it.
 */
#include "platform/hid.h"

#include <hidapi/hidapi.h>


#include "platform/latebib.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

std::string AlsUtf8(const wchar_t* w) {
  std::string s;
  if (!w) return s;
  // Takes each wchar_t as one whole code point, as on Linux, where it is 32 bits wide.
  for (; *w; ++w) AppendUtf8(s, static_cast<char32_t>(*w));
  return s;
}

// hidapi, loaded the first time a device is looked for (only the map window's 3D mouse needs
// it, and with it the device library it brings). Its set-up is not safe to run twice at once;
// once for the program is enough. nullptr when the library is missing or cannot start.
struct THidApi {
  decltype(&hid_init) Init = nullptr;
  decltype(&hid_enumerate) Enumerate = nullptr;
  decltype(&hid_free_enumeration) FreeEnumeration = nullptr;
  decltype(&hid_open_path) OpenPath = nullptr;
  decltype(&hid_read_timeout) ReadTimeout = nullptr;
  decltype(&hid_write) Write = nullptr;
  decltype(&hid_close) Close = nullptr;
};
const THidApi* HidKlaar() {
  // A static initialiser runs once, even when threads arrive together. A failure is kept too:
  // later calls get the same nullptr without a new attempt.
  static const THidApi* const api = []() -> const THidApi* {
    static TLateBibliotheek bib{"libhidapi-hidraw.so.0", "libhidapi-hidraw.so"};
    static THidApi a;
    bib.Bind(a.Init, "hid_init");
    bib.Bind(a.Enumerate, "hid_enumerate");
    bib.Bind(a.FreeEnumeration, "hid_free_enumeration");
    bib.Bind(a.OpenPath, "hid_open_path");
    bib.Bind(a.ReadTimeout, "hid_read_timeout");
    bib.Bind(a.Write, "hid_write");
    bib.Bind(a.Close, "hid_close");
    // Init is called through a pointer bound above, so the test for completeness has to come
    // first.
    return bib.Compleet() && a.Init() == 0 ? &a : nullptr;
  }();
  return api;
}

class THidapiVerbinding : public THidVerbinding {
 public:
  THidapiVerbinding(const THidApi& api, hid_device* d) : api_(api), d_(d) {}
  ~THidapiVerbinding() override { api_.Close(d_); }
  THidapiVerbinding(const THidapiVerbinding&) = delete;
  THidapiVerbinding& operator=(const THidapiVerbinding&) = delete;

  int32_t Lees(std::span<uint8_t> buffer, int32_t timeOutMs) override {
    const int n = api_.ReadTimeout(d_, buffer.data(), buffer.size(), timeOutMs);
    return n < 0 ? -1 : n;
  }
  bool Schrijf(std::span<const uint8_t> rapport) override {
    // A partial write counts as refused, and an empty report never reaches hidapi.
    return !rapport.empty() && api_.Write(d_, rapport.data(), rapport.size()) == static_cast<int>(rapport.size());
  }

 private:
  const THidApi& api_;
  hid_device* d_;
};

class THidapiBron : public THidBron {
 public:
  std::vector<THidApparaat> Apparaten() override {
    std::vector<THidApparaat> r;
    const THidApi* api = HidKlaar();
    if (!api) return r;
    // Zero for vendor and product matches every device.
    hid_device_info* lijst = api->Enumerate(0, 0);
    for (const hid_device_info* i = lijst; i; i = i->next) {
      if (!i->path) continue;
      r.push_back({i->path, AlsUtf8(i->product_string), i->vendor_id, i->product_id});
    }
    // The strings have been copied into r by now; the list's own die here.
    api->FreeEnumeration(lijst);
    return r;
  }
  std::unique_ptr<THidVerbinding> Open(const std::string& pad) override {
    const THidApi* api = HidKlaar();
    if (!api) return nullptr;
    hid_device* d = api->OpenPath(pad.c_str());
    if (!d) return nullptr;
    // The connection takes over d and closes it in its destructor.
    return std::make_unique<THidapiVerbinding>(*api, d);
  }
};

}  // namespace

std::unique_ptr<THidBron> MaakHidBron() { return std::make_unique<THidapiBron>(); }

}  // namespace wexa
