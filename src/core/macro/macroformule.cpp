// The small set of cell formulas a macro may write into a workbook: computed at once, so
// that the cell holds a value and never a formula of the macro's making.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/macro/macrowerkmap.h"

namespace wexa {

namespace {

// Recursive descent that computes while it reads: Sum calls Product, Product calls Factor, and
// Factor returns to Sum for brackets and SUM arguments. That nesting gives * and / precedence over
// + and -. A false from any level ends the whole parse.
class TFormulaParser {
 public:
  // Keeps a reference to text, which must outlive the parser; context is handed unchanged to each
  // call of cell.
  TFormulaParser(const std::string& text, double (*cell)(void*, int32_t, int32_t), void* context)
      : s_(text), cell_(cell), context_(context) {}

  bool Parse(double& value) {
    if (!Sum(value, 0)) return false;
    Skip();
    // Text left over is an error, so "2 3" fails. The finite test catches overflow on the way,
    // such as 1e308*10.
    return pos_ == s_.size() && std::isfinite(value);
  }

 private:
  // Each bracket or SUM argument calls Sum one level deeper: 32 nested brackets are accepted, 33
  // are refused.
  static constexpr int maxDepth = 32;

  void Skip() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  bool Eat(char c) {
    Skip();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Sum(double& v, int depth) {
    if (depth > maxDepth || !Product(v, depth)) return false;
    // Folding in a loop makes the operators group from the left: 8-3-2 gives 3.
    while (true) {
      if (Eat('+')) {
        double r = 0;
        if (!Product(r, depth)) return false;
        v += r;
      } else if (Eat('-')) {
        double r = 0;
        if (!Product(r, depth)) return false;
        v -= r;
      } else {
        return true;
      }
    }
  }
  bool Product(double& v, int depth) {
    if (!Factor(v, depth)) return false;
    while (true) {
      if (Eat('*')) {
        double r = 0;
        if (!Factor(r, depth)) return false;
        v *= r;
      } else if (Eat('/')) {
        double r = 0;
        if (!Factor(r, depth) || r == 0) return false;
        v /= r;
      } else {
        return true;
      }
    }
  }
  // A cell reference: letters and digits, such as B12; 0-based on return.
  bool Reference(int32_t& col, int32_t& row) {
    Skip();
    std::size_t p = pos_;
    int64_t c = 0;
    while (p < s_.size() && std::isalpha(static_cast<unsigned char>(s_[p]))) {
      // Letters count in base 26 with A as 1, so AB is 1*26+2 = 28 and returns column 27. The
      // limit is tested at each letter, which keeps c small however long the word is.
      c = c * 26 + (std::toupper(static_cast<unsigned char>(s_[p])) - 'A' + 1);
      if (c > 16384) return false;
      ++p;
    }
    if (p == pos_) return false;
    int64_t r = 0;
    const std::size_t digits = p;
    while (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p]))) {
      r = r * 10 + (s_[p] - '0');
      if (r > 1048576) return false;
      ++p;
    }
    if (p == digits || r < 1) return false;
    // The position moves past the reference only now, so a failed attempt has skipped no more than
    // spaces and the caller can try another reading.
    pos_ = p;
    col = static_cast<int32_t>(c - 1);
    row = static_cast<int32_t>(r - 1);
    return true;
  }
  bool Factor(double& v, int depth) {
    Skip();
    if (Eat('-')) {
      if (!Factor(v, depth + 1)) return false;
      v = -v;
      return true;
    }
    if (Eat('+')) return Factor(v, depth + 1);
    if (Eat('(')) return Sum(v, depth + 1) && Eat(')');
    if (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
      std::size_t used = 0;
      try {
        // stod takes the longest number it finds, exponent included, so 2E3 is 2000. It throws on
        // a lone point or a number out of range.
        v = std::stod(s_.substr(pos_), &used);
      } catch (...) {
        return false;
      }
      pos_ += used;
      return true;
    }
    const std::size_t start = pos_;
    std::string word;
    while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])))
      word += static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_++])));
    if (word == "SUM" && Eat('(')) {
      v = 0;
      do {
        const std::size_t at = pos_;
        int32_t c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        // Only a reference followed by a colon is a range. For an argument such as A1+2 the
        // reading goes back to its start and runs as an ordinary sum.
        if (Reference(c1, r1) && Eat(':')) {
          if (!Reference(c2, r2)) return false;
          // Corners may come in either order: B3:A1 is added up as A1:B3.
          if (c2 < c1) std::swap(c1, c2);
          if (r2 < r1) std::swap(r1, r2);
          // Bounds the number of cell calls: A1:B500000 is exactly 1000000 cells and passes, a
          // full column of 1048576 does not.
          if (static_cast<int64_t>(c2 - c1 + 1) * (r2 - r1 + 1) > 1000000) return false;
          for (int32_t r = r1; r <= r2; ++r)
            for (int32_t c = c1; c <= c2; ++c) v += cell_(context_, c, r);
        } else {
          pos_ = at;
          double x = 0;
          if (!Sum(x, depth + 1)) return false;
          v += x;
        }
      } while (Eat(','));
      return Eat(')');
    }
    // A word that is not a SUM call is read again as a cell: SUM1 without a bracket is column
    // 13403, row 1.
    pos_ = start;
    int32_t c = 0, r = 0;
    if (!Reference(c, r)) return false;
    v = cell_(context_, c, r);
    return true;
  }

  const std::string& s_;
  double (*cell_)(void*, int32_t, int32_t);
  void* context_;
  std::size_t pos_ = 0;
};

}  // namespace

bool EvaluateMacroCellFormula(const std::string& formula, double (*cell)(void*, int32_t, int32_t), void* context,
                              double& value) {
  // The parser refers to this copy, which lives until the result is returned. The leading = is
  // optional.
  std::string text = formula;
  if (!text.empty() && text[0] == '=') text.erase(0, 1);
  TFormulaParser parser(text, cell, context);
  return parser.Parse(value);
}

bool WorkbookFileWouldLoseContent(const std::string& bytes) {
  // The casts matter where char is signed: 0xD0 would otherwise be compared with a negative
  // number.
  if (bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xD0 && static_cast<unsigned char>(bytes[1]) == 0xCF &&
      static_cast<unsigned char>(bytes[2]) == 0x11 && static_cast<unsigned char>(bytes[3]) == 0xE0)
    return true;
  // The names of the parts stand uncompressed in the container's directory.
  for (const char* part : {"xl/charts/", "xl/drawings/", "xl/media/", "xl/vbaProject", "xl/pivotTables/",
                           "xl/pivotCache/", "xl/embeddings/", "xl/chartsheets/", "xl/activeX/", "xl/ctrlProps/"})
    if (bytes.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace wexa
