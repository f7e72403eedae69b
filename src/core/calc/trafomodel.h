// The two-winding transformer in the nine-conductor model: built in sequence components
// from the type's short-circuit and no-load data, shaped by the vector group and the tap,
// turned into phase blocks and completed with the star points (N), the PE pass-through,
// the N-PE link and the PE earthing. Also the 3x3 complex matrix routines that the
// transformer models share.
#pragma once

#include <cstdint>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TTrafo;

using TCY33 = Array<Array<TComplex, 1, 3>, 1, 3>;
using T3Complex = Array<TComplex, 1, 3>;

// Fills the four blocks (conductors 1..5) and Dim = 5 at harmonic order h; Moment (0 for
// none) picks the tap from the tap profile. A transformer without type, with a rated power
// or a winding voltage of 0, or whose data give no finite admittance throws
// EWexaError naming it. The same data always give the same blocks.
void BuildTransformerModel(const TTrafo& Trafo, int32_t h, T22CY99& Y, double Moment, int32_t& Dim);

// The tap the model uses: Trapstand, or at a moment above 0 the tap profile's value there
// rounded to a whole position (halves to even) when it has one.
int32_t TapPositionAtMoment(const TTrafo& Trafo, double Moment);

// 3x3 products and sums, the inputs taken by value.
void MultiplyMatrix3(TCY33 A, TCY33 B, TCY33& C);
void MultiplyMatrixVector3(TCY33 M, T3Complex v, T3Complex& w);
void MultiplyVectorMatrix3(T3Complex v, TCY33 M, T3Complex& w);
void DotProduct3(T3Complex a, T3Complex b, TComplex& s);  // without conjugation
void CopyVector3(T3Complex src, T3Complex& dst);
void AddMatrix3(TCY33 A, TCY33 B, TCY33& C);
void ScaleMatrix3(TCY33 M, TCY33& R, double x);
void ScaleMatrix3ByComplex(TCY33 M, TComplex c, TCY33& R);
void TransposeMatrix3(TCY33 M, TCY33& R);  // without conjugation

// The star-point entries of block Y[p][q] whose phase part is P, which make the windings
// act between each phase and the side's N: RowStar (side p has a star point) writes row 4,
// ColumnStar (side q has one) column 4, and both together [4][4].
void PlaceStarPointBlock(TCY99& Block, const TCY33& P, bool RowStar, bool ColumnStar);

// diag(d1, d2, d3).
TCY33 DiagonalMatrix3(TComplex d1, TComplex d2, TComplex d3);

// The N-PE link in a side's self block: Ymax added to [4][4] and [5][5], -Ymax at [4][5]
// and [5][4].
void LinkNeutralToEarthConductor(TCY99& Self);
// The earthing of PE on side 2: 1 / Ra, or Ymax for a resistance below 1 / Ymax (or 0, or
// not a number).
void EarthProtectiveConductor(TCY99& Self, double Ra);

// The magnetising admittance on side 2 from the no-load losses Pnul (kW), the no-load
// current Inul (A) and the voltage Unom2 (kV): G + jB with B = -sqrt(Ym^2 - G^2), 0 when
// that has no root.
TComplex TransformerMagnetisingAdmittance(double Pnul, double Inul, double Unom2);

}  // namespace wexa
