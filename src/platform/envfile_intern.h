// What the files of the platform's file services share: the environment and file metadata
// (envfile.cpp), reading (envread.cpp), the one writer (envwrite.cpp) and the private folders
// for temporary files (envprivate.cpp).
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/envfile.h"

namespace wexa::envfile_detail {

using Fd = TFd;

std::string ErrnoText(int e);

// A folder that only this user (and those with rights over every file) can write into.
bool IsOwnFolder(const struct stat& st);

// The temporary files of earlier writes of one file: base (the dot, the file's name, a dot)
// and six letters or digits, perhaps followed by a dot and six more (a library's own
// temporary beside ours).
bool IsTemporaryOf(std::string_view entry, std::string_view base);

// count letters and digits drawn at random, for names no one can guess.
std::string RandomLetters(int count);

}  // namespace wexa::envfile_detail
