// The environment of the process and file services on std::filesystem: file
// metadata, whole-file reading with a size bound, and writing a file so that it
// is either complete or not there at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wexa {

// The value of an environment variable; empty when it is not set.
std::string EnvironmentVariable(std::string_view name);
// The same, but when no variable has exactly that name, the first whose name
// equals it ignoring case (names in files written elsewhere may differ in case).
std::string EnvironmentVariableIgnoringCase(std::string_view name);
// The login name of the user running the program; empty when none is known.
std::string LoginName();

// Paths from and to the program's UTF-8 texts.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string PathToUtf8(const std::filesystem::path& path);

// True for an existing regular file (after following links).
bool FileExists(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);
// Size of a regular file that can be opened for reading; nothing otherwise.
std::optional<std::uintmax_t> FileSizeBytes(const std::filesystem::path& path);
// The moment of the last change of a file as a local day number; nothing when
// the file does not exist.
std::optional<double> FileLastWriteDayNumber(const std::filesystem::path& path);

// The whole content of a regular file. Throws EWexaError (naming the file) when
// it is not a regular file, cannot be read, or is larger than maxBytes (refused
// before anything is read). At most one byte more than the file's status gives is
// read: a file whose content runs on past that size is refused as soon as it shows.
std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes = std::uintmax_t(1) << 31);
// The first bytes of a regular file, at most maxBytes of them, whatever its size.
// Throws as ReadFileBytes does.
std::string ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes);

// A folder in base for temporary files that no other user can write into, so that no link or
// file of theirs can stand under a name the program writes: base itself when it is a folder
// of this user that others may not write; else "wexa-<uid>" in it, made with mode 0700 when
// missing and used only when it is a real folder (no link) of this user that others may not
// write; else a new folder of this run made by mkdtemp. Throws EWexaError naming base when
// none can be had (base is missing or may not be written).
std::filesystem::path PrivateFolderIn(const std::filesystem::path& base);
// The folder PrivateFolderIn gives when it is there already, without making anything; empty
// when there is none (base is missing, or the folder of this user's own in it is not there or
// is no folder of this user's alone).
std::filesystem::path ExistingPrivateFolderIn(const std::filesystem::path& base);

// A name for a file of the program's own beside a file called name: prefix + name + suffix;
// when that is longer than a file name may be (255 bytes), the beginning of name and a hash
// of all of it stand in name's place, so that one name always gives the same other one.
std::string FileNameBeside(std::string_view prefix, std::string_view name, std::string_view suffix);

// The file that writing to path replaces: path itself unless it is a symbolic link, else
// the regular file the link leads to. Throws EWexaError naming path when the link cannot
// be followed (a loop, a link to nothing) or leads to something other than a regular file:
// a link is never replaced by a file of its own. A link of another user in a folder that
// others may write is not followed either: it could lead the write to any file of this user.
std::filesystem::path ResolveWriteTarget(const std::filesystem::path& path);

// Writes a new file beside the file that path stands for (ResolveWriteTarget): write fills
// the temporary file, through the descriptor or by its name; the file is then given the
// old file's permissions (or the usual ones for a new file), flushed to disk and renamed
// over the old one, so that it holds either its old content or all of the new. When write
// throws, the temporary file is removed and the exception passes on; any other failure
// throws EWexaError naming the file. The old file is untouched in every failure, and a file
// that is there and that the user may not write is not replaced. The temporary files that
// earlier writes of the same file left behind (their program ended in the middle) go first.
void ReplaceFileWith(const std::filesystem::path& path,
                     const std::function<void(int fd, const std::filesystem::path& temporary)>& write);

// Whether a write of the file through ReplaceFileWith is on its way in a program that runs:
// a temporary file of it beside it that its writer holds.
bool WriteInProgress(const std::filesystem::path& path);

// Makes the file readable and writable by this user alone (mode 0600), creating it empty when
// it is not there, so that the writes that replace it keep that mode. Throws EWexaError naming
// the file when it can be neither made nor changed.
void MakeFilePrivate(const std::filesystem::path& path);

// Writes a file of a cache, which several threads or programs may write at once: into a new
// temporary file beside it, renamed over it (a link standing there is replaced, never
// followed), without waiting for the disk, as a cache file lost in a crash is fetched again.
// Throws EWexaError naming the file; nothing is left of a write that failed.
void WriteCacheFile(const std::filesystem::path& path, std::string_view bytes);

// The cause in a message of the writers here about the file name ("... <name> (<cause>)"):
// the part in brackets, for a message that names the file already; else the whole message.
std::string WriteFailureCause(const std::string& message, const std::string& name);

// Writes all of bytes to the open file fd, going on after an interrupted write. Throws
// EWexaError naming the file (name) with the cause when the system refuses.
void WriteAllBytes(int fd, std::string_view bytes, const std::string& name);

// ReplaceFileWith for bytes already in memory. beforeReplace, when given, runs once the
// bytes are in the temporary file and on their way to the disk, before they are made
// durable and take the name: work that must precede the replacement (keeping the old file
// as a backup) then overlaps the disk's writing. When it throws, nothing is replaced.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::function<void()>& beforeReplace = {});

}  // namespace wexa
