// The HID devices of the machine, for the 3D mouse: listing them, opening one by its path,
// reading its input reports with a time-out and writing an output report. The machine's
// source is hidapi over the kernel's hidraw devices; tests give a source of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace wexa {

struct THidApparaat {
  std::string Pad;      // what Open takes
  std::string Product;  // the product name, UTF-8
  uint16_t VendorId = 0, ProductId = 0;
};

// One opened device. Used from one thread at a time.
class THidVerbinding {
 public:
  virtual ~THidVerbinding() = default;
  // One input report into buffer (its first byte the report number when the device numbers
  // its reports): the bytes read, 0 when none came within the time-out, -1 when the device
  // is gone or failed.
  virtual int32_t Lees(std::span<uint8_t> buffer, int32_t timeOutMs) = 0;
  // One output report, its first byte the report number; false when it was refused.
  virtual bool Schrijf(std::span<const uint8_t> rapport) = 0;
};

class THidBron {
 public:
  virtual ~THidBron() = default;
  virtual std::vector<THidApparaat> Apparaten() = 0;
  // nullptr when the device cannot be opened (gone, or no access to it).
  virtual std::unique_ptr<THidVerbinding> Open(const std::string& pad) = 0;
};

// The machine's HID devices through hidapi (hidraw).
std::unique_ptr<THidBron> MaakHidBron();

}  // namespace wexa
