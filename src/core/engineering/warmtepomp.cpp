/*
 * Turns a heat-pump kind, a dwelling type and a living area into electric power in MW. CurveOf
 * picks a constant curve made of linear pieces, EvaluateCurveKW interpolates it in kW, and
 * GetHeatPumpPowerPerDwelling converts the result. House connections and cable loads pass the
 * fields of their own records along that same path, so a changed curve affects both. No state is
 * kept between calls. The text functions stand apart from the calculation.
 */
#include "core/engineering/warmtepomp.h"

#include <span>

#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/takken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace warmtepomp_detail {

// One linear piece of a curve: from Start m² it rises from Value by Rise kW over Length m².
// Below the first piece a curve keeps its first value, beyond the last its last value.
struct TCurvePiece {
  double Start;
  double Value;
  double Rise;
  double Length;
};

// In each curve the pieces ascend and join: Start + Length equals the next Start. An area falling
// in a gap would match no piece and get the value at the end of the curve.
constexpr TCurvePiece OnbekendGrond[] = {{60, 1.00, 1.20, 140}};
constexpr TCurvePiece OnbekendLucht[] = {{60, 1.50, 2.00, 140}};
constexpr TCurvePiece TussenGrond[] = {{100, 1.22, 0.19, 25}, {125, 1.41, 0.20, 25}, {150, 1.61, 0.18, 25}};
constexpr TCurvePiece TussenLucht[] = {{100, 1.90, 0.30, 25}, {125, 2.20, 0.29, 25}, {150, 2.49, 0.28, 25}};
constexpr TCurvePiece HoekGrond[] = {{100, 1.37, 0.20, 25}, {125, 1.57, 0.22, 25}, {150, 1.79, 0.20, 25}};
// The air-source curves of end-of-terrace and semi-detached houses step up at 150 m².
constexpr TCurvePiece HoekLucht[] = {{100, 2.14, 0.30, 25}, {125, 2.44, 0.28, 25}, {150, 2.76, 0.29, 25}};
constexpr TCurvePiece TweeOnderEenKapGrond[] = {
    {100, 1.37, 0.20, 25}, {125, 1.57, 0.22, 25}, {150, 1.79, 0.20, 25}, {175, 1.99, 0.19, 25}};
constexpr TCurvePiece TweeOnderEenKapLucht[] = {
    {100, 2.14, 0.30, 25}, {125, 2.44, 0.28, 25}, {150, 2.76, 0.29, 25}, {175, 3.05, 0.46, 25}};
constexpr TCurvePiece VrijstaandGrond[] = {
    {100, 2.04, 0.28, 25}, {125, 2.32, 0.29, 25}, {150, 2.61, 0.29, 25}, {175, 2.90, 0.58, 25}};
constexpr TCurvePiece VrijstaandLucht[] = {
    {100, 3.16, 0.70, 25}, {125, 3.86, 0.74, 25}, {150, 4.60, 0.64, 25}, {175, 5.24, 0.66, 25}};
constexpr TCurvePiece AppartementGrond[] = {
    {60, 0.74, 0.14, 20}, {80, 0.88, 0.14, 20}, {100, 1.02, 0.16, 25}, {125, 1.18, 0.17, 25}};
constexpr TCurvePiece AppartementLucht[] = {
    {60, 1.20, 0.22, 20}, {80, 1.42, 0.21, 20}, {100, 1.63, 0.23, 25}, {125, 1.86, 0.26, 25}};

// Each piece includes its start and excludes its end, so at a step the higher piece decides.
// Example with TussenGrond at 110 m²: 1.22 + 0.19 * 10 / 25 = 1.296 kW; at 90 m² it is 1.22 and at
// 200 m² 1.61 + 0.18 = 1.79. The curve must not be empty, since front() and back() are read
// unconditionally.
double EvaluateCurveKW(std::span<const TCurvePiece> curve, double area) {
  if (area < curve.front().Start) return curve.front().Value;
  for (const TCurvePiece& p : curve) {
    if (area >= p.Start && area < p.Start + p.Length) return p.Value + p.Rise * (area - p.Start) / p.Length;
  }
  return curve.back().Value + curve.back().Rise;
}

// Every kind other than wpsGrond gets the air-source curve, so the caller has to filter the kinds
// first. The spans refer to constants of static lifetime and stay valid after the return.
std::span<const TCurvePiece> CurveOf(TWarmtepompsoort kind, TWoningtype dwelling) {
  const bool ground = kind == wpsGrond;
  switch (dwelling) {
    case wtOnbekend: return ground ? std::span<const TCurvePiece>(OnbekendGrond) : OnbekendLucht;
    case wtTussenWoning: return ground ? std::span<const TCurvePiece>(TussenGrond) : TussenLucht;
    case wtHoekWoning: return ground ? std::span<const TCurvePiece>(HoekGrond) : HoekLucht;
    case wtTweeOnderEenKapWoning:
      return ground ? std::span<const TCurvePiece>(TweeOnderEenKapGrond) : TweeOnderEenKapLucht;
    case wtVrijstaandeWoning: return ground ? std::span<const TCurvePiece>(VrijstaandGrond) : VrijstaandLucht;
    case wtAppartement: return ground ? std::span<const TCurvePiece>(AppartementGrond) : AppartementLucht;
    default: return {};
  }
}

}  // namespace warmtepomp_detail

double GetHeatPumpPowerPerDwelling(TWarmtepompsoort Kind, TWoningtype Dwelling, double Area) {
  // 0.001 MW is 1 kW, whatever the dwelling type and area.
  if (Kind == wps1kW) return 0.001;
  if (Kind != wpsGrond && Kind != wpsLucht) return 0;
  const auto curve = warmtepomp_detail::CurveOf(Kind, Dwelling);
  // An unlisted dwelling type has an empty curve, which must not reach EvaluateCurveKW.
  if (curve.empty()) return 0;
  return warmtepomp_detail::EvaluateCurveKW(curve, Area) / 1000;
}

// Number multiplies the power linearly; no simultaneity is applied here.
double CalcHeatPumpPower(TWarmtepompsoort Kind, TWoningtype Dwelling, double Area, double Number) {
  return GetHeatPumpPowerPerDwelling(Kind, Dwelling, Area) * Number;
}

double GetHouseConnectionHeatPumpPower(const TAansluiting& Connection) {
  const TAansluitingWarmtepomp& w = Connection.Warmtepomp;
  if (!w.Aanwezig) return 0;
  return CalcHeatPumpPower(w.Soort, w.Woningtype, w.Woonoppervlakte, w.Aantal);
}

double GetCableHeatPumpLoadPower(const TKabelWarmtepomp& Load) {
  return CalcHeatPumpPower(Load.Soort, Load.Woningtype, Load.Woonoppervlakte, Load.Aantal);
}

double GetCableHeatPumpPowerPerDwelling(const TKabelWarmtepomp& Load) {
  return GetHeatPumpPowerPerDwelling(Load.Soort, Load.Woningtype, Load.Woonoppervlakte);
}

void GetHeatPumpKindText(TWarmtepompsoort Kind, std::string& Text) {
  switch (Kind) {
    case wps1kW: Text = "een kW"; break;
    case wpsGrond: Text = Vertaal("grond"); break;
    case wpsLucht: Text = Vertaal("lucht"); break;
    default: break;
  }
}

// The text "een kW" needs no test of its own: it ends up at wps1kW like any unknown text. The
// comparison uses the current translation, so a text made in another language may not be
// recognised.
TWarmtepompsoort HeatPumpKindFromText(std::string_view Text) {
  if (Text == Vertaal("grond")) return wpsGrond;
  if (Text == Vertaal("lucht")) return wpsLucht;
  return wps1kW;
}

void GetDwellingTypeText(TWoningtype Dwelling, std::string& Text) {
  switch (Dwelling) {
    case wtOnbekend: Text = Vertaal("onbekend"); break;
    case wtTussenWoning: Text = Vertaal("tussenwoning"); break;
    case wtHoekWoning: Text = Vertaal("hoekwoning"); break;
    case wtTweeOnderEenKapWoning: Text = Vertaal("twee-onder-een-kapwoning"); break;
    case wtVrijstaandeWoning: Text = Vertaal("vrijstaande woning"); break;
    case wtAppartement: Text = Vertaal("appartement"); break;
    default: break;
  }
}

}  // namespace wexa
