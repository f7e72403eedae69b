// Folders for temporary files that no other user can write into.
#include "platform/envfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/envfile_intern.h"
#include "platform/errors.h"
#include "platform/utf8.h"

namespace wexa {

namespace envfile_detail {

bool IsOwnFolder(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The folders of this user's alone that runs made in base when "wexa-<uid>" was another's, by
// name.
std::vector<std::string> OwnFoldersMadeIn(const TWriteFolder& base) {
  std::vector<std::string> own;
  if (!base.Readable()) return own;
  const int listing = ::openat(base.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* d = listing < 0 ? nullptr : ::fdopendir(listing);
  if (d == nullptr) {
    if (listing >= 0) ::close(listing);
    return own;
  }
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (!IsTemporaryOf(entry, "wexa-") || entry.size() != 11) continue;
    Fd f{::openat(base.Fd(), entry.c_str(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC)};
    struct stat st {};
    if (f.fd >= 0 && ::fstat(f.fd, &st) == 0 && IsOwnFolder(st)) own.push_back(entry);
  }
  ::closedir(d);
  std::sort(own.begin(), own.end());
  return own;
}

// The first of them, so that every run takes the same one and finds what the runs before it
// left there. Empty when there is none.
std::string OwnFolderMadeIn(const TWriteFolder& base) {
  const std::vector<std::string> own = OwnFoldersMadeIn(base);
  return own.empty() ? std::string() : own.front();
}

}  // namespace envfile_detail

std::filesystem::path PrivateFolderIn(const std::filesystem::path& base) {
  const std::string name = PathToUtf8(base);
  std::shared_ptr<TWriteFolder> folder;
  try {
    folder = OpenWriteFolder(base, name);
  } catch (const EWexaError&) {
    throw EWexaError("Geen map voor tijdelijke bestanden: " + name);
  }
  if (!folder->OthersMayWrite()) {
    struct stat st {};
    if (::fstat(folder->Fd(), &st) == 0 && envfile_detail::IsOwnFolder(st)) return base;
  }
  // Whoever made it: only a folder of this user that no one else may write serves.
  const auto own = [&](const std::string& entry) {
    envfile_detail::Fd f{::openat(folder->Fd(), entry.c_str(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC)};
    struct stat st {};
    return f.fd >= 0 && ::fstat(f.fd, &st) == 0 && envfile_detail::IsOwnFolder(st);
  };
  const std::string mine = "wexa-" + std::to_string(::geteuid());
  if ((::mkdirat(folder->Fd(), mine.c_str(), 0700) == 0 || errno == EEXIST) && own(mine)) return base / mine;
  // Taken by someone else: a folder of this run alone.
  static std::mutex slot;
  static std::vector<std::pair<std::filesystem::path, std::string>> made;
  const std::lock_guard<std::mutex> lock(slot);
  for (const auto& [from, entry] : made)
    if (from == base && own(entry)) return base / entry;
  if (const std::string earlier = envfile_detail::OwnFolderMadeIn(*folder); !earlier.empty()) {
    made.emplace_back(base, earlier);
    return base / earlier;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string entry = "wexa-" + envfile_detail::RandomLetters(6);
    if (::mkdirat(folder->Fd(), entry.c_str(), 0700) == 0) {
      made.emplace_back(base, entry);
      return base / entry;
    }
    if (errno != EEXIST) break;
  }
  const int e = errno;
  throw EWriteError(TWriteFault::System,
                    "Geen map voor tijdelijke bestanden in " + name + " (" + envfile_detail::ErrnoText(e) + ")",
                    envfile_detail::ErrnoText(e), e);
}

std::filesystem::path ExistingPrivateFolderIn(const std::filesystem::path& base) {
  struct stat st {};
  if (::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  if (envfile_detail::IsOwnFolder(st)) return base;
  const std::filesystem::path own = base / ("wexa-" + std::to_string(::geteuid()));
  if (::lstat(own.c_str(), &st) == 0) {
    if (envfile_detail::IsOwnFolder(st)) return own;
    // Another's: the folder a run of this user's made in its place.
    try {
      if (const std::string earlier = envfile_detail::OwnFolderMadeIn(*OpenWriteFolder(base, PathToUtf8(base)));
          !earlier.empty())
        return base / earlier;
    } catch (const EWexaError&) {
    }
  }
  return {};
}

std::vector<std::filesystem::path> PrivateFoldersIn(const std::filesystem::path& base) {
  std::vector<std::filesystem::path> folders;
  std::shared_ptr<TWriteFolder> folder;
  try {
    folder = OpenWriteFolder(base, PathToUtf8(base));
  } catch (const EWexaError&) {
    return folders;
  }
  struct stat st {};
  if (::fstat(folder->Fd(), &st) == 0 && envfile_detail::IsOwnFolder(st)) folders.push_back(base);
  // Whatever stands under "wexa-<uid>" now: the folders this user's runs made beside it when it
  // was another's keep what those runs left.
  const std::string mine = "wexa-" + std::to_string(::geteuid());
  envfile_detail::Fd f{::openat(folder->Fd(), mine.c_str(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC)};
  if (f.fd >= 0 && ::fstat(f.fd, &st) == 0 && envfile_detail::IsOwnFolder(st)) folders.push_back(base / mine);
  for (const std::string& entry : envfile_detail::OwnFoldersMadeIn(*folder)) folders.push_back(base / entry);
  return folders;
}

}  // namespace wexa
