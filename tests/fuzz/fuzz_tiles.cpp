// Map-tile answers and the tile caches on any bytes: decoded as a server's answer, as the
// provider's map image and from the two caches, for tiles of both sizes. An image that
// decodes is encoded and decoded again to the same pixels; a tile the worker took from an
// answer it wrote whole into the cache, and reading the cache gives the same pixels again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/windows/map/tegels.h"
#include "fuzzsupport.h"
#include "platform/beeldcodec.h"

namespace {

bool SamePixels(const wexa::TBeeldPixels& a, const wexa::TBeeldPixels& b) {
  return a.Breedte == b.Breedte && a.Hoogte == b.Hoogte && a.Argb == b.Argb;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  namespace fs = std::filesystem;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // An answer as the decoder takes it, bounded as the fuzzer's memory is.
  TBeeldPixels image;
  std::string reason;
  if (DecodeerBeeld(bytes, image, reason, std::size_t(1024) * 1024)) {
    if (image.Leeg() || image.Argb.size() != std::size_t(image.Breedte) * std::size_t(image.Hoogte)) __builtin_trap();
    TBeeldPixels again;
    if (!DecodeerBeeld(CodeerPng(image), again, reason) || !SamePixels(image, again)) __builtin_trap();
  } else if (reason.empty()) {
    __builtin_trap();
  }
  // The worker: the provider's answer into the caches, then the caches alone.
  const fs::path& dir = fuzzsupport::ScratchFolder("tiles");
  for (const int32_t side : {256, 500}) {
    TTegelOpdracht job;
    job.Breedte = job.Hoogte = side;
    job.Pad = dir / "tegel.png";
    job.Pad2 = dir / "gedeeld" / "tegel.png";
    std::error_code ec;
    fs::remove_all(dir / "gedeeld", ec);
    fs::remove(job.Pad, ec);
    job.Bron = std::make_shared<const TProviderKaartBron>(
        [&bytes](const TProviderKaartVraag&, const std::atomic<bool>*) { return std::optional<std::string>(bytes); });
    const TTegelResultaat answered = VoerTegelUit(job, std::size_t(1) << 20, nullptr, 1000);
    if (!answered.Gelukt) {
      if (answered.Fout.empty() || fs::exists(job.Pad, ec)) __builtin_trap();  // said, and nothing cached
      continue;
    }
    if (answered.Beeld.Breedte != side || answered.Beeld.Hoogte != side) __builtin_trap();
    job.Bron.reset();
    const TTegelResultaat cached = VoerTegelUit(job, std::size_t(1) << 20, nullptr, 1000);
    if (!cached.Gelukt || !SamePixels(cached.Beeld, answered.Beeld)) __builtin_trap();
    // The shared cache alone fills the local one again.
    fs::remove(job.Pad, ec);
    const TTegelResultaat shared = VoerTegelUit(job, std::size_t(1) << 20, nullptr, 1000);
    if (!shared.Gelukt || !SamePixels(shared.Beeld, answered.Beeld) || !fs::exists(job.Pad, ec)) __builtin_trap();
  }
  return 0;
}
