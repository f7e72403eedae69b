// UTF-8 text helpers: lengths and cuts count characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wexa {

// Number of characters (code points) in a UTF-8 text.
std::size_t Utf8Length(std::string_view s);
// The first n characters of s (all of s when it is shorter).
std::string Utf8Left(std::string_view s, std::size_t n);

}  // namespace wexa
