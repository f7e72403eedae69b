/*
 * Fills the admittance blocks between the two ends of a link or choke coil: Y is cleared, then
 * each conductor gets one series admittance, with no coupling between conductors.
 */
#include "core/calc/linkmodel.h"

#include "core/calc/model9.h"
#include "core/calc/modelfout.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace linkmodel {
// y between conductor i of the first end and conductor i of the second.
void Series(T22CY99& Y, int i, TComplex y) {
  // The signs make each row sum to zero, so equal voltages at both ends give no current. Entries
  // are assigned, not added.
  Y[1][1][i][i] = y;
  Y[1][2][i][i] = -y;
  Y[2][1][i][i] = -y;
  Y[2][2][i][i] = y;
}
}  // namespace linkmodel

void BuildLinkModel(T22CY99& Y, int32_t& CYdimensie) {
  Y = T22CY99{};
  for (int i = 1; i <= 9; ++i) linkmodel::Series(Y, i, YmaxComplex);
  CYdimensie = 9;
}

void BuildChokeCoilModel(const TSmoorSpoel& Coil, int32_t h, T22CY99& Y, int32_t& CYdimensie) {
  const TSmoorSpoelType* type = Coil.SmoorSpoelType;
  if (type == nullptr) ThrowModelDataError(&Coil, "de smoorspoel heeft geen type");
  const TComplex z{type->R, h * type->X};
  // Tested after scaling by h, and before Y is cleared, so this throw leaves Y as it was.
  if (z.re == 0.0 && z.im == 0.0) ThrowModelDataError(&Coil, "R en X van de smoorspoel zijn beide 0");
  const TComplex y = 1.0 / z;
  Y = T22CY99{};
  for (int i = 1; i <= 3; ++i) linkmodel::Series(Y, i, y);
  for (int i = 4; i <= 5; ++i) linkmodel::Series(Y, i, YmaxComplex);
  CYdimensie = 5;
  CheckBranchBlocksFinite(Y, 5, &Coil);
}

}  // namespace wexa
