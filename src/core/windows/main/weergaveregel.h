// The line that encodes one view definition in a views file or in the "Views" section of an
// options file: thirteen fields of one character per switch, separated by blanks. The layout
// names each position by the switch of the display definition it holds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

// One position of the line that holds a switch (reserved positions are not listed).
struct TViewLinePosition {
  int Field;     // 1..13
  int Position;  // 1.. within the field
  std::string_view Switch;
  bool Digit;  // a small number 0..9 rather than a switch
};

// Every switch position, field by field, in position order.
const std::vector<TViewLinePosition>& ViewLineLayout();
// The length of each field (1..13).
int ViewLineFieldLength(int field);

// Reads a line: set(switch, value) for every switch position, with 1 only for the character
// "1" (a digit position: 1..9 for "1".."9", else 0); positions beyond the end of their field
// and fields missing at the end of the line give 0.
void DecodeViewLine(std::string_view line, const std::function<void(std::string_view, int)>& set);
// The line of the values get(switch) gives: every field in full, reserved positions "0", no
// trailing blank.
std::string EncodeViewLine(const std::function<int(std::string_view)>& get);

}  // namespace wexa
