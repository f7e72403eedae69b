/*
 * Stops bad model data by exception: the block checks go through ThrowModelDataError, which looks
 * up the object's description, to ThrowModelDataErrorFor, which builds the message.
 */
#include "core/calc/modelfout.h"

#include <algorithm>
#include <cmath>

#include "core/model/omschrijving.h"
#include "platform/errors.h"
#include "platform/vertaal.h"

namespace wexa {

namespace modelfout {
bool IsFinite(TComplex z) { return std::isfinite(z.re) && std::isfinite(z.im); }
}  // namespace modelfout

void ThrowModelDataError(const TKardonObject* Object, std::string_view Problem) {
  std::string who = DescribeObject(Object, 8);
  // Without a description the message would start with a bare colon.
  if (who.empty()) who = Vertaal("Object");
  ThrowModelDataErrorFor(who, Problem);
}

void ThrowModelDataErrorFor(const std::string& Description, std::string_view Problem) {
  throw EWexaError(Description + ": " + Vertaal(Problem));
}

bool AreBranchBlocksFinite(const T22CY99& Y, int dim) {
  // A dim of 0 or less checks nothing and passes; above 9 only the 9 x 9 entries are read.
  dim = std::clamp(dim, 0, 9);
  // x * 0 is 0 for every finite x and not a number otherwise: one sum tells for all entries.
  double probe = 0.0;
  for (const auto& side : Y)
    for (const TCY99& block : side)
      for (int r = 0; r < dim; ++r) {
        const auto& row = block.v[static_cast<size_t>(r)];
        // Needs IEEE arithmetic: a compiler allowed to fold x * 0 to 0 would let every block pass.
        for (int c = 0; c < dim; ++c) probe += row.v[static_cast<size_t>(c)].re * 0.0 + row.v[static_cast<size_t>(c)].im * 0.0;
      }
  // A single NaN stays in the sum and compares unequal to 0; the -0.0 of negative entries still
  // equals 0.
  return probe == 0.0;
}

void CheckBranchBlocksFinite(const T22CY99& Y, int dim, const TKardonObject* object) {
  if (!AreBranchBlocksFinite(Y, dim)) ThrowModelDataError(object, modelfout::NotFiniteAdmittance);
}

void CheckBlockFinite(const TCY44& Y, const TKardonObject* object) {
  // Rows and columns count from 1 here, not from 0 as in the 9 x 9 blocks.
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c)
      if (!modelfout::IsFinite(Y[r][c])) ThrowModelDataError(object, modelfout::NotFiniteAdmittance);
}

}  // namespace wexa
