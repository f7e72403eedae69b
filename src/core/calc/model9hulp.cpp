/*
 * Helper routines for the conductor model: a size-checked front for the complex Crout solver, name
 * matching with wildcards, and the freeing of a protection's situations.
 */
#include "core/calc/model9hulp.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/calc/croutlu.h"
#include "core/calc/model9.h"
#include "platform/utf8.h"

namespace wexa {

// Arrays count from 1 and index 0 is spare, so n = 3 with k = 1 needs 4 rows, 4 matrix columns and
// 2 right-hand columns. Negative or misfitting sizes throw before the solver runs.
void LUSolveComplex(TComplexSquareArray& matrix, int32_t n, TComplexSquareArray& rhs, int32_t k, int32_t mode,
                    TWorkRealArray& work, int32_t& status) {
  status = 0;
  if (n < 0 || k < 0) throw std::out_of_range("negative matrix size");
  const auto rows = static_cast<std::size_t>(n) + 1;
  const auto cols = static_cast<std::size_t>(k) + 1;
  bool fits = matrix.size() >= rows && rhs.size() >= rows && work.size() >= rows;
  for (std::size_t i = 1; fits && i < rows; ++i) fits = matrix[i].size() >= rows && rhs[i].size() >= cols;
  if (!fits) throw std::out_of_range("matrix, right-hand sides or work array smaller than the system");
  // In mode 2 the work array must already hold pivot rows on entry. The negated test also rejects
  // NaN.
  if (mode == 2)
    for (std::size_t i = 1; i < rows; ++i)
      if (!(work[i] >= 1.0 && work[i] <= static_cast<double>(n)))
        throw std::out_of_range("pivot row outside the matrix");
  status = CroutFactoriseAndSolve(matrix, n, rhs, k, mode, work, work);
}

bool WildcardMatch(std::string_view pattern, std::string_view name, bool caseSensitive, bool withWildcards) {
  const std::string pat = caseSensitive ? std::string(pattern) : Utf8UpperCase(pattern);
  const std::string nam = caseSensitive ? std::string(name) : Utf8UpperCase(name);
  if (!withWildcards || pat.find('*') == std::string::npos) return pat == nam;

  std::vector<std::string_view> pieces;
  std::string_view rest(pat);
  for (;;) {
    const std::size_t star = rest.find('*');
    // At the last piece star is npos, so substr takes the whole rest. "AB*CD" gives "AB" and "CD";
    // "AB*" gives "AB" and an empty piece.
    pieces.push_back(rest.substr(0, star));
    if (star == std::string_view::npos) break;
    rest.remove_prefix(star + 1);
  }
  // Each piece takes its first occurrence in what the pieces before it left; the first must
  // stand at the start and the last must end the name there. So "*AB" does not match "ABAB":
  // the profile links of stored networks were made by this rule.
  std::string_view remaining(nam);
  const std::size_t last = pieces.size() - 1;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string_view piece = pieces[i];
    // An empty piece, from a star at either end or two in a row, sets no condition, so "*" matches
    // any name, also an empty one.
    if (piece.empty()) continue;
    const std::size_t at = remaining.find(piece);
    if (at == std::string_view::npos || (i == 0 && at != 0)) return false;
    if (i == last) return at + piece.size() == remaining.size();
    remaining.remove_prefix(at + piece.size());
  }
  return true;
}

// Deletes the situations the list points to and releases its storage; the protection itself
// remains and the caller deletes it.
void FreeProtectionSituations(TWexaProtection* protection) {
  if (protection == nullptr) return;
  for (TWexaProtectionSituation* s : protection->Situations) delete s;
  protection->Situations.clear();
  protection->Situations.shrink_to_fit();
}

}  // namespace wexa
