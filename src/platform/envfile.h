// The environment of the process and file services on std::filesystem: file
// metadata, whole-file reading with a size bound, and writing a file so that it
// is either complete or not there at all.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors.h"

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

// A name by which a library that opens files by name opens what the open descriptor fd holds,
// whatever becomes of the name it was found under meanwhile.
std::filesystem::path DescriptorPath(int fd);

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
// What reading a file of the user's own found under its name: nothing, another user's file, a
// link (whoever's), something that is no regular file (a folder, a named pipe), or the file.
enum class TOwnFile { Missing, Other, Link, NotRegular, Read };
// The whole content of the file into bytes, only when it is a regular file of this user's own:
// what stands under the name is opened without following a link and without waiting on a named
// pipe, judged on that descriptor and read from it, so that nothing that takes the name
// meanwhile is read in its place. Missing when nothing is there; Other, Link or NotRegular when
// something else stands there, bytes then empty. Throws as ReadFileBytes does when a file of the
// user's own cannot be read or is too large.
TOwnFile ReadOwnFileBytes(const std::filesystem::path& path, std::string& bytes,
                          std::uintmax_t maxBytes = std::uintmax_t(1) << 31);
// The first bytes of a regular file, at most maxBytes of them, whatever its size.
// Throws as ReadFileBytes does.
std::string ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes);

// The folders the shell looks for programs in: those of PATH and the home folder's bin and
// .local/bin (which the usual start files put on it when they exist), links resolved.
std::vector<std::filesystem::path> ProgramFolders();

// ---- Writing where the write was judged to go ----
//
// Every file the program writes is written through a descriptor of its folder: the folder is
// opened step by step, each step relative to the one before it, and the file is made and
// renamed in that folder by its descriptor. A folder on the path that someone swaps for a link
// after the walk is then never followed. On the walk, as for the file's own name, a link is
// followed only when the user could have made it: it is the user's (or the system's), or it
// stands in a folder that no one else may write.

// A file descriptor, closed at the end of its scope.
struct TFd {
  int fd = -1;
  TFd() = default;
  explicit TFd(int f) : fd(f) {}
  TFd(TFd&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
  TFd& operator=(TFd&& other) noexcept {
    std::swap(fd, other.fd);
    return *this;
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (fd >= 0) ::close(fd);
  }
};

// Why a write was refused or failed, for the callers that tell the cases apart (and word them
// in their own language: Errno() tells the cases of a kind apart where it has more than one).
enum class TWriteFault {
  System,           // the system refused; the error number is in Errno()
  OthersLink,       // a link of another user in a folder that others may write, on the way or under the name
  LinkNotFollowed,  // a link under the name that leads nowhere, round in a loop or through what is no folder
                    // (why in Errno())
  NotRegular,       // the name stands for something that is no regular file, or for a folder
  Protected,        // a file that is there and that the user may not write (EACCES), or another user's that
                    // the folder's sticky bit keeps for its owner (EPERM)
  Replaced,         // a held place that is no longer where it was judged to be, or a name found free that
                    // something took before the file could take it (EEXIST)
};

// A refused or failed write. Its message names the file and the cause, as the user reads it;
// the cause alone is there for a message that names the file itself (empty where the message
// is one sentence of its own: protected).
class EWriteError : public EWexaError {
 public:
  EWriteError(TWriteFault fault, const std::string& message, std::string cause, int error = 0)
      : EWexaError(message), fault_(fault), cause_(std::move(cause)), errno_(error) {}
  TWriteFault Fault() const { return fault_; }
  const std::string& Cause() const { return cause_; }
  int Errno() const { return errno_; }

 private:
  TWriteFault fault_;
  std::string cause_;
  int errno_;
};

// The cause of a failed write for a message that names the file already: the cause of a write
// error where it has one, else the whole message.
std::string WriteFailureCause(const std::exception& e);

// A folder held open to write in it; it stays the folder it was when it was opened, whatever
// becomes of its name meanwhile.
class TWriteFolder {
 public:
  TWriteFolder() = default;
  TWriteFolder(int fd, std::filesystem::path path);
  ~TWriteFolder();
  TWriteFolder(TWriteFolder&& other) noexcept;
  TWriteFolder& operator=(TWriteFolder&& other) noexcept;
  TWriteFolder(const TWriteFolder&) = delete;
  TWriteFolder& operator=(const TWriteFolder&) = delete;

  int Fd() const { return fd_; }
  // Where it was found, links resolved.
  const std::filesystem::path& Path() const { return path_; }
  // Whether someone but this user (and the system) may change what it holds: another user
  // owns it, or its group or everybody may write it.
  bool OthersMayWrite() const;
  // The same folder as other (device and inode).
  bool SameFolder(const TWriteFolder& other) const;
  // Whether a file of the user with uid there may not be replaced by this user: the folder has
  // the sticky bit and is neither this user's nor the file's own user's (the system then allows
  // only them).
  bool KeepsFileOf(std::uint32_t uid) const;
  // Whether its content can be listed and its changes flushed (a folder the user may only
  // pass through cannot).
  bool Readable() const { return readable_; }

 private:
  int fd_ = -1;
  std::filesystem::path path_;
  std::uint64_t dev_ = 0, ino_ = 0;
  std::uint32_t uid_ = 0, mode_ = 0;
  bool readable_ = false;
};

// Opens folder to write in it (see above). Throws EWriteError naming the file name is for, with
// the cause: a folder that is not there or is no folder, a link of another user on the way, a
// loop of links.
std::shared_ptr<TWriteFolder> OpenWriteFolder(const std::filesystem::path& folder, const std::string& name);

// The place a write of path goes to, judged as it is opened: the folder it lies in, held
// open, and its name there. A link under the name is followed (by the rule above) to the
// regular file it leads to; the place is then that file, and the given name's own folder is
// kept beside it for what belongs beside the name (the previous version of a network).
struct TWritePlace {
  std::shared_ptr<TWriteFolder> Folder;
  std::string Name;
  std::shared_ptr<TWriteFolder> GivenFolder;  // the folder of the name as given
  std::string GivenName;
  std::filesystem::path Given;  // the path as given, for messages
  // Where the file is written, links resolved.
  std::filesystem::path Path() const { return Folder->Path() / Name; }
  bool ThroughLink() const { return Folder != GivenFolder || Name != GivenName; }
};
// Throws EWriteError naming path when a link under the name cannot be followed (a loop, a link
// to nothing) or leads to something other than a regular file: a link is never replaced by a
// file of its own. A link of another user in a folder that others may write is not followed
// either, on the way to the file as for its name: it could lead the write to any file of this
// user.
TWritePlace OpenWritePlace(const std::filesystem::path& path);

// Keeps the place of a write from its judgement to the write: while it lives, every write on
// this thread (through ReplaceFileWith and the writers on it) of place.Given, or of a path whose
// folder leads to the same folder as place.Given's under the same name however it is spelt,
// goes to that place, and only when its folder's path still leads to that very folder and its
// name is still no link; otherwise the write is refused with the cause, and nothing is written.
// Holds may end in any order.
class TWritePlaceHold {
 public:
  explicit TWritePlaceHold(TWritePlace place);
  ~TWritePlaceHold();
  TWritePlaceHold(const TWritePlaceHold&) = delete;
  TWritePlaceHold& operator=(const TWritePlaceHold&) = delete;
  const TWritePlace& Place() const { return place_; }
  const TWritePlaceHold* Previous() const { return previous_; }

 private:
  TWritePlace place_;
  TWritePlaceHold* previous_;
};

// Makes the file name in folder, new, with what fill writes into the descriptor: it is written
// under a hidden temporary name first and takes name only when whole, and never a name that is
// there (a file, a link or a folder); it is on the disk before it takes the name, and the name
// with its folder after. fill returns an error number (0 when it wrote all). 0
// when the file was made, else the error (EEXIST: the name is taken). Where the file system
// has no second names for a file and cannot refuse a name that is there when it renames, the
// file is made under its name at once and written there while its writer holds it locked.
int CreateNewFileIn(const TWriteFolder& folder, const std::string& name, mode_t mode,
                    const std::function<int(int fd)>& fill);

// A file in the making in a folder: under a hidden temporary name beside the name it is for,
// locked by its writer (so that no other write takes it for a leftover), until it takes a name
// of its own; when it never does, it goes. Temporaries that earlier writes of that name left
// behind (their program ended in the middle) go first.
class TFileInMaking {
 public:
  // A new empty file (mode 0600) to fill through Fd(). Error() tells why there is none.
  TFileInMaking(const TWriteFolder& folder, const std::string& name);
  // The file fromName in from under a second name, where the file system has second names;
  // Error() tells why there is none (ENOTSUP where they cannot be had there).
  TFileInMaking(const TWriteFolder& folder, const std::string& name, const TWriteFolder& from,
                const std::string& fromName);
  ~TFileInMaking();
  TFileInMaking(const TFileInMaking&) = delete;
  TFileInMaking& operator=(const TFileInMaking&) = delete;

  int Error() const { return error_; }
  int Fd() const { return file_.fd; }
  // Gives a file it filled the mode (never a set-user-ID or set-group-ID bit) and makes it
  // durable; a second name keeps the file's own mode. 0, or the error.
  int Finish(mode_t mode);
  // The same for a copy of the file original (a descriptor of it, one that only locates it
  // too): it gets what GiveAccessInPlaceOf gives, never more readers than the original had.
  int FinishCopyOf(int original);
  // Takes name in the folder, and makes the name durable with it. With replace, over what
  // stands there (a file or a link, which is replaced and never followed; never a folder), so
  // that the name holds the old file until the new one is there; without, only a name that is
  // not there (EEXIST: a file, a link or a folder took it). 0, or the error: it then stays in
  // the making and may take another name. EINVAL or ENOSYS without replace: the file system can
  // refuse no name that is there.
  int TakeName(const std::string& name, bool replace);

 private:
  const TWriteFolder& folder_;
  std::string entry_;  // its temporary name; empty when it has none (any more)
  TFd file_;
  int error_ = 0;
  bool secondName_ = false;
  bool narrowed_ = false;  // a copy that lets fewer users in than its original: said when it takes its name
};

// Copies all that remains of the open file from into the open file to. Throws EWriteError naming
// the file (name) with the cause when the system refuses to read or to write.
void CopyAllBytes(int from, int to, const std::string& name);

// A folder in base for temporary files that no other user can write into, so that no link or
// file of theirs can stand under a name the program writes: base itself when it is a folder
// of this user that others may not write; else "wexa-<uid>" in it, made with mode 0700 when
// missing and used only when it is a real folder (no link) of this user that others may not
// write; else (another user took that name) the folder "wexa-XXXXXX" of this user's alone that
// an earlier run made there in its place, or a new one. Throws EWexaError naming base when
// none can be had (base is missing or may not be written).
std::filesystem::path PrivateFolderIn(const std::filesystem::path& base);
// The folder PrivateFolderIn gives when it is there already, without making anything; empty
// when there is none (base is missing, or no folder of this user's own in it is there).
std::filesystem::path ExistingPrivateFolderIn(const std::filesystem::path& base);

// Every folder where PrivateFolderIn's runs of this user may have left files in base, whatever
// stands under "wexa-<uid>" now: base itself when it is this user's alone, "wexa-<uid>" when it
// is, and every "wexa-XXXXXX" of this user's alone there, by name. Empty when base is missing.
std::vector<std::filesystem::path> PrivateFoldersIn(const std::filesystem::path& base);

// A name for a file of the program's own beside a file called name: prefix + name + suffix;
// when that is longer than a file name may be (255 bytes), the beginning of name and a hash
// of all of it stand in name's place, so that one name always gives the same other one.
std::string FileNameBeside(std::string_view prefix, std::string_view name, std::string_view suffix);

// The temporary file a write fills: its descriptor, and names that lead to it and to its
// folder whatever becomes of the folder's path meanwhile (for libraries that open files by
// name).
struct TTemporaryFile {
  int Fd = -1;
  std::filesystem::path Name;
  std::filesystem::path Folder;
};

// The permissions of a new file of this user's: those the user's file creation mask gives.
mode_t NewFileMode();
// What a file's access list (the system's form of it) says: whether it names users or groups
// beyond the file's owner, its group and all others (then the permissions' group bits are its
// mask), what its entry for the file's group lets that group do, and the users and groups it
// names with what each entry lets them do (before the mask). Nothing where the bytes are not
// such a list.
struct TAccessList {
  bool Extended = false;
  mode_t Group = 0;
  std::vector<std::pair<uid_t, mode_t>> Users;
  std::vector<std::pair<gid_t, mode_t>> Groups;
};
std::optional<TAccessList> ParseAccessList(std::string_view bytes);

// The most a file in place of old (its status, and what its permissions and access list say:
// nothing where that is not known) may give its group and all others where it is owner's, of
// group, and no access list comes along, so that nobody gains: each class takes in whoever the
// old file let in and is not singled out any more (the old owner where he is not the owner, every
// user and group named, each within the mask, the old group's members where the group is another
// and all others), and gives no more than the least of them had. Nothing where the old file's
// list is not known.
struct TClassBounds {
  mode_t Group = 0, Other = 0;
};
TClassBounds BoundsInPlaceOf(const struct stat& old, const std::optional<TAccessList>& access, uid_t owner,
                             gid_t group);

// Gives fd, a file this user made to stand in place of the regular file oldFile (a descriptor of
// it, one that only locates it too), or to keep a copy of it, the owner, group, permissions and
// access list that let in no one the old file kept out, and 0 (else the error). Never a
// set-user-ID or set-group-ID bit: new content would run with rights given to the old. The
// user's own file keeps its permissions and its group, where the user may give the new file that
// group (a group the user is a member of); another user's says what it let others do, not what
// this user wants, so the new file gets at most both the permissions of a new file of the user's
// and that file's own. The system's administrator writing or copying a user's file leaves it that
// user's, of its group, with its permissions. A file with an access list that names users or
// groups passes it on where the new file has its owner and group. Elsewhere (another user's file,
// a group not given, a list the file system refuses) the list stays behind and the new file's
// group and all others get no more than BoundsInPlaceOf allows: no one named, no member of the
// old group and no old owner gets in by them beyond what the old file let him. The list a folder
// gives its new files never stays. narrowed, when given, tells whether the new file lets anyone
// but its owner in with less than the old one did (the list left behind, all others, the group).
int GiveAccessInPlaceOf(int fd, int oldFile, bool* narrowed = nullptr);

// While it lives, gathers the files the writes on this thread gave fewer rights than the files
// they stand in place of or keep a copy of (GiveAccessInPlaceOf's narrowed), each once by the
// name it was written under, for a message that tells the user. Gatherings nest; each gathers
// all.
class TNarrowedFiles {
 public:
  TNarrowedFiles();
  ~TNarrowedFiles();
  TNarrowedFiles(const TNarrowedFiles&) = delete;
  TNarrowedFiles& operator=(const TNarrowedFiles&) = delete;

  const std::vector<std::string>& Names() const { return names_; }
  void Add(const std::string& name);
  TNarrowedFiles* Previous() const { return previous_; }

 private:
  TNarrowedFiles* previous_;
  std::vector<std::string> names_;
};
// What the user is told of a file so narrowed.
std::string NarrowedFileText(const std::string& name);
// The same said short, for a status bar that shows it whole beside the file's name:
// "<name>: minder toegang, de rechten konden niet mee".
std::string NarrowedFileShortText(const std::string& name);

// Why a rename or a second name onto entry in folder failed with e, as the writer's judgement
// says it, for the file name in the message: another user's file or link that the folder's
// sticky bit keeps for its owner (Protected or OthersLink; the system says "Operation not
// permitted"), a name that was found free and taken before it could be had (Replaced, EEXIST;
// the system says "File exists"), else the system's words (System).
EWriteError NameFailure(const TWriteFolder& folder, const std::string& entry, int e, const std::string& name);

// Writes a new file beside the file that path stands for (OpenWritePlace): write fills the
// temporary file, through the descriptor or by its name; the file is then given the old
// file's owner, group, permissions and access list by GiveAccessInPlaceOf (or those of a new
// file), flushed
// to disk and renamed over the old one, so that it holds either its old content or all of the
// new. beforeReplace, when given, runs once the temporary file is filled, before it takes the
// name. When write or
// beforeReplace throws, the temporary file is removed and the exception passes on; any other
// failure throws EWriteError naming the file. The old file is untouched in every failure, and
// a file that is there and that the user may not write is not replaced. The temporary files
// that earlier writes of the same file left behind (their program ended in the middle) go
// first.
void ReplaceFileThrough(const std::filesystem::path& path, const std::function<void(const TTemporaryFile&)>& write,
                        const std::function<void(const TWritePlace&)>& beforeReplace = {});
// The same, write given the temporary file's descriptor and a name that opens it.
void ReplaceFileWith(const std::filesystem::path& path,
                     const std::function<void(int fd, const std::filesystem::path& temporary)>& write);

// Whether a write of the file through ReplaceFileWith is on its way in a program that runs:
// a temporary file of it beside it that its writer holds.
bool WriteInProgress(const std::filesystem::path& path);

// Makes the file readable and writable by this user alone (mode 0600), creating it empty when
// it is not there, so that the writes that replace it keep that mode. Throws EWriteError naming
// the file when it can be neither made nor changed.
void MakeFilePrivate(const std::filesystem::path& path);

// Writes a file of a cache, which several threads or programs may write at once: into a new
// temporary file beside it, renamed over it (a link standing there is replaced, never
// followed), without waiting for the disk, as a cache file lost in a crash is fetched again.
// Throws EWriteError naming the file; nothing is left of a write that failed.
void WriteCacheFile(const std::filesystem::path& path, std::string_view bytes);

// Writes all of bytes to the open file fd, going on after an interrupted write. Throws
// EWriteError naming the file (name) with the cause when the system refuses.
void WriteAllBytes(int fd, std::string_view bytes, const std::string& name);

// ReplaceFileWith for bytes already in memory. beforeReplace, when given, runs once the
// bytes are in the temporary file and on their way to the disk, before they are made
// durable and take the name: work that must precede the replacement (keeping the old file
// as a backup) then overlaps the disk's writing. When it throws, nothing is replaced.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::function<void()>& beforeReplace = {});
// The same, beforeReplace given the place the file is written to.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::function<void(const TWritePlace& place)>& beforeReplace);

}  // namespace wexa
