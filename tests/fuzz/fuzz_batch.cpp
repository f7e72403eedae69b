// The batch control path on any control file, in a scratch folder of its own that holds a
// network, a folder and links that loop, lead nowhere or lead to the network. Only control
// files whose paths stay inside that folder are run, so that no input can make the run
// write anywhere else; the folder is put back as it was after every input. The same bytes are
// judged as the result a rerun would replace.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/windows/main/batch.h"
#include "core/windows/main/batchresultaat.h"
#include "fuzzsupport.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"

namespace {

namespace fs = std::filesystem;

std::string Network() {
  std::ifstream in(WEXA_FUZZ_NETWORK, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The folder as every input finds it.
void PutBack(const fs::path& dir, const std::string& network) {
  static const std::set<std::string> kept = {"net.wnf", "map", "loop1", "loop2", "dangling.txt", "maplink", "netlink"};
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (!kept.count(e.path().filename().string())) fs::remove_all(e.path(), ec);
  std::ofstream(dir / "net.wnf", std::ios::binary | std::ios::trunc) << network;
  fs::remove_all(dir / "map", ec);
  fs::create_directories(dir / "map", ec);
  const std::pair<const char*, const char*> links[] = {
      {"loop1", "loop2"}, {"loop2", "loop1"}, {"dangling.txt", "weg.txt"}, {"maplink", "map"}, {"netlink", "net.wnf"}};
  for (const auto& [link, to] : links) {
    if (!fs::is_symlink(dir / link, ec)) {
      fs::remove_all(dir / link, ec);
      fs::create_symlink(to, dir / link, ec);
    }
  }
}

// A path that cannot leave the folder: relative, without "..".
bool StaysInside(const std::string& text) {
  const fs::path p(text);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const fs::path& part : p)
    if (part == "..") return false;
  return true;
}

bool Calculated(wexa::TNetwerk&, wexa::TStringList&, wexa::TStringList& warnings) {
  warnings.Add("berekend");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wexa::fuzzsupport::InitializeProgram();
  const fs::path& dir = wexa::fuzzsupport::ScratchFolder("batch");
  PutBack(dir, Network());
  if (::chdir(dir.c_str()) != 0) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  static const std::string network = Network();
  const fs::path& dir = fuzzsupport::ScratchFolder("batch");
  fuzzsupport::WriteInput(dir / "run.ctl", data, size);
  if (const TFd f{::open((dir / "run.ctl").c_str(), O_RDONLY | O_CLOEXEC)}; f.fd >= 0) IsBatchResult(f.fd);
  bool inside = false;
  try {
    ReadControlFile("run.ctl");
    inside = StaysInside(BatchNetworkFile) && StaysInside(BatchResultFile);
  } catch (const std::exception&) {
  }
  if (inside) {
    TStringList messages;
    RunBatchWith("run.ctl", messages, &Calculated);
  }
  ReleaseBatchTexts();
  PutBack(dir, network);
  return 0;
}
