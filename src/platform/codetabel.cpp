/*
 * Converts bytes in a numbered code page to UTF-8. Code pages 1252 and 65001 go to the program's
 * own routines, another positive number to iconv, and whatever iconv cannot open falls back to
 * 1252, so the caller gets text and no error.
 */
#include "platform/codetabel.h"

#include <iconv.h>

#include <cerrno>

#include "platform/cp1252.h"
#include "platform/utf8.h"

namespace wexa {

namespace codetabel_detail {

// The converter of the C library for one code page, closed on every way out.
class TConverter {
 public:
  explicit TConverter(const std::string& name) : cd_(iconv_open("UTF-8", name.c_str())) {}
  ~TConverter() {
    if (Open()) iconv_close(cd_);
  }
  // A copy would hold the same descriptor and close it twice.
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;
  // iconv_open reports failure as -1 cast to the handle type, not as null.
  bool Open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::string Convert(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[1024];
    // iconv moves in and inLeft itself; E2BIG only means that the buffer is full, so the next
    // round goes on from there.
    while (inLeft > 0) {
      char* to = buffer;
      std::size_t toLeft = sizeof buffer;
      const std::size_t done = iconv(cd_, &in, &inLeft, &to, &toLeft);
      out.append(buffer, static_cast<std::size_t>(to - buffer));
      if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
      // A byte the code page does not define, or a sequence the text ends within.
      out += "\xEF\xBF\xBD";
      // Stepping over one byte guarantees progress, and the reset below drops any shift state left
      // by the bad sequence.
      ++in;
      --inLeft;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace codetabel_detail

std::string CodePageToUtf8(std::string_view bytes, int codePage) {
  if (codePage == 1252) return Cp1252ToUtf8(bytes);
  if (codePage == CodePageUtf8) return RepairUtf8(bytes);
  if (codePage <= 0) return Cp1252ToUtf8(bytes);
  codetabel_detail::TConverter converter(codePage == CodePageMacintosh ? std::string("MACINTOSH")
                                                                       : "CP" + std::to_string(codePage));
  if (!converter.Open()) return Cp1252ToUtf8(bytes);
  return converter.Convert(bytes);
}

}  // namespace wexa
