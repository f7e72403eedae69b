// The type workbooks as read before, kept beside the settings: unpacking and parsing the
// workbook is most of the program's start-up, and the library rarely changes.
//
// The cache holds a workbook's cells (not the types made of them), so the sheet readers run
// on the same cells as ever: every type, message and price conversion is what the workbook
// itself gives. It is used only while its key holds: the workbook's path, size, time of last
// change and a hash of its content, with the program's version and the cache's form. A cache
// of another key, or one cut, altered or unreadable, is never trusted: the workbook is read
// and the cache written anew (whole or not at all). A cache that cannot be written leaves the
// reading as it was, without a message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/workbook.h"

namespace wexa {

// What became of a workbook's cache when it was opened.
enum class TTypeCacheUse { None, Read, Written };

// Opens a type workbook file: from its cache in cacheFolder when that holds this very workbook,
// else as TWorkbook::Open opens it (with its messages), then writes the cache. An empty
// cacheFolder keeps no cache. use, when given, tells what became of the cache.
TWorkbook OpenTypeWorkbook(const std::string& file, const std::string& cacheFolder, TTypeCacheUse* use = nullptr);

// The cache file of a workbook file in cacheFolder.
std::filesystem::path TypeCacheFile(const std::string& cacheFolder, const std::string& file);

// A 64-bit hash of bytes, for telling contents apart (no protection against a chosen collision).
std::uint64_t ContentHash64(std::string_view bytes);

}  // namespace wexa
