// The environment of the process and file metadata.
#include "platform/envfile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/envfile_intern.h"
#include "platform/utf8.h"

namespace wexa {

namespace envfile_detail {

std::string ErrnoText(int e) { return std::strerror(e); }

}  // namespace envfile_detail

std::string EnvironmentVariable(std::string_view name) {
  const std::string n(name);
  // No variable can have an empty name or one with an equals sign, so such names give the same
  // empty text as a variable that is unset or set to nothing.
  if (n.empty() || n.find('=') != std::string::npos) return {};
  const char* v = std::getenv(n.c_str());
  return v ? std::string(v) : std::string();
}

std::string EnvironmentVariableIgnoringCase(std::string_view name) {
  const std::string n(name);
  if (n.empty() || n.find('=') != std::string::npos) return {};
  if (const char* v = std::getenv(n.c_str())) return v;
  // The exact name has priority; only then are the entries searched in their order in environ.
  // Each is cut at its first equals sign, so "Path=/a=b" asked for as PATH gives "/a=b".
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    const std::size_t eq = entry.find('=');
    if (eq != std::string_view::npos && SameTextIgnoringCase(entry.substr(0, eq), name))
      return std::string(entry.substr(eq + 1));
  }
  return {};
}

std::string LoginName() {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* result = nullptr;
  // The call can return 0 and still leave result null when the user has no entry, hence both
  // tests. pw_name points into buf, so the name is copied out before buf goes.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_name)
    return result->pw_name;
  std::string name = EnvironmentVariable("LOGNAME");
  if (name.empty()) name = EnvironmentVariable("USER");
  return name;
}

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

bool FileExists(const std::filesystem::path& path) {
  // With an error code the query does not throw: a path that cannot be examined counts as no file.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::filesystem::path DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

std::optional<std::uintmax_t> FileSizeBytes(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open from waiting for a writer when the name is a named pipe; fstat then
  // judges the very thing that was opened.
  envfile_detail::Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (f.fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(st.st_size);
}

std::optional<double> FileLastWriteDayNumber(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  using namespace std::chrono;
  const auto t = system_clock::time_point(duration_cast<system_clock::duration>(
      seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec)));
  return SystemTimeToDayNumber(t);
}

std::vector<std::filesystem::path> ProgramFolders() {
  std::vector<std::filesystem::path> folders;
  const auto add = [&](const std::filesystem::path& p) {
    if (p.empty() || !p.is_absolute()) return;  // a relative entry follows the current folder
    std::error_code ec;
    // Resolves links in the part of the path that exists, so a folder not made yet is still
    // listed.
    const std::filesystem::path r = std::filesystem::weakly_canonical(p, ec);
    const std::filesystem::path f = ec ? p.lexically_normal() : r;
    if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
  };
  const std::string path = EnvironmentVariable("PATH");
  std::size_t from = 0;
  // For "/a::/b" (size 6) the pieces are "/a", an empty one that add drops, and "/b"; from then
  // becomes 7 and the loop ends.
  while (from <= path.size()) {
    const std::size_t colon = std::min(path.find(':', from), path.size());
    add(PathFromUtf8(path.substr(from, colon - from)));
    from = colon + 1;
  }
  const std::string home = EnvironmentVariable("HOME");
  if (!home.empty()) {
    // These come after the folders of PATH, and add drops them when PATH already gave them or HOME
    // is relative.
    add(PathFromUtf8(home) / "bin");
    add(PathFromUtf8(home) / ".local" / "bin");
  }
  return folders;
}

}  // namespace wexa
