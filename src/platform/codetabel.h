// Text in a code page named by its number, as a file that says which one it is written in
// names it (an RTF document's \ansicpg), converted to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace wexa {

// Code page numbers as such files give them: the Windows code pages (874, 932, 936, 949, 950,
// 1250 to 1258), the DOS ones (437, 850 and the like), 10000 for the Macintosh and 65001 for
// UTF-8.
inline constexpr int CodePageMacintosh = 10000;
inline constexpr int CodePageUtf8 = 65001;

// The bytes in that code page as UTF-8. A byte (or sequence) the code page does not define
// becomes U+FFFD; a code page this system cannot convert is read as code page 1252, the
// program's own.
std::string CodePageToUtf8(std::string_view bytes, int codePage);

}  // namespace wexa
