// The check of three-winding transformers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/model/dwtrafo.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/referenties.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_keten.h"
#include "core/typelib/controle_takken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace controle_dwtrafo {

using controle_keten::CeilToStep;
using controle_keten::Raw;
using controle_keten::TCheckChain;
using controle_keten::Tr;

// Gives 0 for a number outside 1 to 3. Callers that divide by the result or take limits from it
// must allow for that.
double WindingVoltage(const TDwTrafoType& t, int32_t winding) {
  return winding == 1 ? t.Unom1 : winding == 2 ? t.Unom2 : winding == 3 ? t.Unom3 : 0.0;
}

// The limits belong to the type, the tap position to the transformer itself, which is why the
// position comes in separately. The suffix only serves to build the captions for the two tap
// changers.
void CheckTapChanger(TCheckChain& c, const TDwTrafoType& t, std::string_view suffix, int8_t& side, double& step,
                     int16_t& min, int16_t& nom, int16_t& max, int32_t& position) {
  const std::string zijde = "Trapzijde" + std::string(suffix);
  const std::string tapMin = "Trapmin" + std::string(suffix);
  const std::string tapMax = "Trapmax" + std::string(suffix);
  const std::string tapNom = "Trapnom" + std::string(suffix);
  const std::string stand = "Trapstand" + std::string(suffix);
  const std::string grootte = "Trapgrootte" + std::string(suffix);
  c.ShortInt(Tr(zijde), side, 0, 3);
  c.SmallInt(Tr(tapMin), min, -99, 99);
  c.SmallInt(Tr(tapMax), max, -99, 99);
  // The limits are sorted first, so a type that counts its taps downward, say from 9 to -9, still
  // gives the valid range -9 to 9.
  c.SmallInt(Tr(tapNom), nom, std::min(min, max), std::max(min, max));
  c.Integer(Tr(stand), position, std::min(min, max), std::max(min, max));
  // A step may be at most a tenth of the voltage of the tapped winding: 15 for a winding of 150.
  // With side 0 the voltage is 0, so only a step of 0 fits. The side must therefore be tested
  // before this line.
  c.Real(Tr(grootte), step, 0, 0.1 * WindingVoltage(t, side));
}

// A clock number raised by one to make it even or odd. 127 has no room for that in its
// 8-bit field: it is lowered to 126 instead, which is as even.
int8_t RaisedClockNumber(int8_t clock) { return static_cast<int8_t>(clock == INT8_MAX ? clock - 1 : clock + 1); }

// Does nothing once an earlier test has failed, so a wrong clock number for w1-w2 also keeps w1-w3
// from being tested.
void CheckClockNumber(TCheckChain& c, TSchakeling first, TSchakeling other, int8_t& clock, std::string_view pair) {
  if (!c.Ok) return;
  const controle_keten::TClockParity parity = controle_keten::RequiredClockParity(first, other);
  if (parity == controle_keten::TClockParity::Any) return;
  const bool needsEven = parity == controle_keten::TClockParity::Even;
  const std::string caption = Vertaal("klokgetal " + std::string(pair));
  // Equality means the wrong parity: 5 is odd where even is needed and becomes 6, 6 is even where
  // odd is needed and becomes 7. The same test after the repair then finds nothing to report.
  if (c.Repair() && controle_keten::IsOddClockNumber(clock) == needsEven) {
    SetAndLogShortInt(clock, RaisedClockNumber(clock), caption, c.Log());
  }
  if (controle_keten::IsOddClockNumber(clock) == needsEven) {
    const std::string fault = (needsEven ? "oneven klokgetal " : "even klokgetal ") + std::string(pair) + ":";
    AppendFaultAndFail(c.Messages(), checkfaults::WrongClockNumber, {fault, std::to_string(clock)}, c.Ok);
  }
}

bool IsEarthable(TSchakeling connection) { return connection == sYN || connection == sZN; }

}  // namespace controle_dwtrafo

bool CheckThreeWindingTransformer(TDwTrafo* transformer, std::string& messages, bool repair, bool bare) {
  using namespace controle_dwtrafo;
  if (transformer == nullptr) {
    SetNotAssignedText(messages, GetThreeWindingTransformerWord());
    return false;
  }
  controle_keten::StartMessages(messages, bare, transformer, 31);
  // The transformer's own Notitie is the log, so repairs are recorded with the object.
  TCheckChain c(messages, repair, transformer->Notitie);
  TDwTrafo& d = *transformer;
  if (d.FirstKnoop == nullptr) c.Refuse("eerste knooppunt niet toegekend;");
  if (d.SecKnoop == nullptr) c.Refuse("tweede knooppunt niet toegekend;");
  if (d.ThirdKnoop == nullptr) c.Refuse("derde knooppunt niet toegekend;");
  if (d.FirstKnoop == d.SecKnoop || d.FirstKnoop == d.ThirdKnoop || d.SecKnoop == d.ThirdKnoop) {
    c.Refuse("knooppunten gelijk;");
  }
  if (d.DwTrafotype == nullptr) c.Refuse("type niet toegekend;");
  // From here on the nodes and the type are dereferenced, so nothing below may run when one of
  // them is missing.
  if (!c.Ok) return false;
  // A reference, not a copy: repairs change the type record the transformer points to.
  TDwTrafoType& t = *d.DwTrafotype;
  const double u1 = d.FirstKnoop->Unom;
  const double u2 = d.SecKnoop->Unom;
  const double u3 = d.ThirdKnoop->Unom;

  c.IntRange(Tr("Nr"), d.Nr, 1, 9999);
  c.Text(Tr("Naam"), d.Naam, ValidateNoQuoteName);
  c.Text(Tr("Veld1"), d.FirstVeld, ValidateNoQuote);
  c.Text(Tr("Veld2"), d.SecVeld, ValidateNoQuote);
  c.Text(Tr("Veld3"), d.ThirdVeld, ValidateNoQuote);
  c.Text(Tr("Transformatortype"), t.Naam, ValidateNoQuoteTypeName);
  c.Real(Tr("Snom1"), t.Snom1, 0.001, CheckNoLimit);
  c.Real(Tr("Snom2"), t.Snom2, 0.001, CheckNoLimit);
  c.Real(Tr("Snom3"), t.Snom3, 0.001, CheckNoLimit);
  // Each rated voltage must lie within 20 percent of its node's voltage, which is also the
  // replacement value: a node of 50 allows 40 to 60. This comes before the tap changers and the
  // voltage control, whose limits are taken from these voltages.
  c.Replace(Tr("Unom1"), t.Unom1, 0.8 * u1, 1.2 * u1, u1);
  c.Replace(Tr("Unom2"), t.Unom2, 0.8 * u2, 1.2 * u2, u2);
  c.Replace(Tr("Unom3"), t.Unom3, 0.8 * u3, 1.2 * u3, u3);
  // For each pair of windings the smaller rating is the base of the limits on losses and
  // short-circuit voltage.
  const double s12 = std::min(t.Snom1, t.Snom2);
  const double s13 = std::min(t.Snom1, t.Snom3);
  const double s23 = std::min(t.Snom2, t.Snom3);
  c.Real(Tr("Pk12"), t.Pk12, 0, 100 * s12);
  c.Real(Tr("Pk13"), t.Pk13, 0, 100 * s13);
  c.Real(Tr("Pk23"), t.Pk23, 0, 100 * s23);
  // The losses set the lower limit of the short-circuit voltage, rounded up to a step of 0.001.
  // Pk12 = 100 with s12 = 30 gives 0.3333, so uk12 must be at least 0.334. Pk therefore has to be
  // tested first.
  c.Real(Raw("uk12"), t.Uk12, CeilToStep(t.Pk12 / (10 * s12), 0.001), 100);
  c.Real(Raw("uk13"), t.Uk13, CeilToStep(t.Pk13 / (10 * s13), 0.001), 100);
  c.Real(Raw("uk23"), t.Uk23, CeilToStep(t.Pk23 / (10 * s23), 0.001), 100);
  c.Real(Tr("Pnul"), t.Pnul, 0, 100 * GetMax3Double(t.Snom1, t.Snom2, t.Snom3));
  c.Real(Tr("R0 12"), t.R012, 0, CheckNoLimit);
  // An impedance cannot be smaller than its resistance, so R0 is the lower limit and is tested
  // before Z0.
  c.Real(Tr("Z0 12"), t.Z012, t.R012, CheckNoLimit);
  c.Real(Tr("R0 13"), t.R013, 0, CheckNoLimit);
  c.Real(Tr("Z0 13"), t.Z013, t.R013, CheckNoLimit);
  c.Real(Tr("R0 23"), t.R023, 0, CheckNoLimit);
  c.Real(Tr("Z0 23"), t.Z023, t.R023, CheckNoLimit);
  c.Real(Tr("Inul"), t.Inul, 0, CheckNoLimit);
  c.Real(Tr("Ik(2s)1"), t.Ik2s1, 0, CheckNoLimit);
  c.Real(Tr("Ik(2s)2"), t.Ik2s2, 0, CheckNoLimit);
  c.Real(Tr("Ik(2s)3"), t.Ik2s3, 0, CheckNoLimit);
  CheckTapChanger(c, t, "_u", t.tapzijde_u, t.tapgrootte_u, t.tapmin_u, t.tapnom_u, t.tapmax_u, d.Trapstand_u);
  CheckTapChanger(c, t, "_i", t.tapzijde_i, t.tapgrootte_i, t.tapmin_i, t.tapnom_i, t.tapmax_i, d.Trapstand_i);
  TDwTrafoSpanningsRegeling& control = d.SpanningsRegeling;
  c.Real(Tr("Uset"), control.Uset, 0, 999);
  c.Real(Tr("Uband"), control.Uband, 0, 10);
  c.Real(Tr("", "Fasedraaiing", "w1-w2"), d.FaseDraaiing12, -15, 15);
  c.Real(Tr("", "Fasedraaiing", "w1-w3"), d.FaseDraaiing13, -15, 15);

  // Both tap changers on one winding.
  if (t.tapzijde_u > 0 && t.tapzijde_u == t.tapzijde_i) c.Fault("trapzijde_u = trapzijde_i");

  CheckClockNumber(c, t.schak1, t.schak2, t.Klok12, "w1-w2");
  CheckClockNumber(c, t.schak1, t.schak3, t.Klok13, "w1-w3");

  // A star point can only be earthed on a winding that brings it out.
  int32_t* const earthing[] = {&d.N1, &d.N2, &d.N3};
  // Must keep the same winding order as the earthing pointers above, since the loop pairs them by
  // index.
  const TSchakeling connections[] = {t.schak1, t.schak2, t.schak3};
  bool wrongEarthing = false;
  for (int k = 0; k < 3; ++k) {
    if (*earthing[k] > 0 && !IsEarthable(connections[k])) {
      if (repair) {
        SetAndLogInteger(*earthing[k], 0, Vertaal("Sterpuntaarding" + std::to_string(k + 1)), d.Notitie);
      } else {
        wrongEarthing = true;
      }
    }
  }
  // Reported once, however many windings are wrongly earthed. In repair mode the earthing has been
  // set to 0 and this stays silent.
  if (wrongEarthing) c.Fault("sterpuntsaarding onterecht aangesloten");

  if (c.Ok && control.EigenAanwezig) {
    // An invalid measuring side has no winding voltage to derive limits from, so only the side
    // itself is tested.
    if (control.Meetzijde < 1 || control.Meetzijde > 3) {
      c.IntRange(Tr("Meetzijde"), control.Meetzijde, 1, 3);
    } else {
      const double measured = WindingVoltage(t, control.Meetzijde);
      // Narrower than the general range above: a measured winding of 10 allows 7 to 15.
      c.Real(Tr("Uset"), control.Uset, 0.7 * measured, 1.5 * measured);
      // The range test on the tap side also keeps the division below from using the 0 that
      // WindingVoltage gives for no winding.
      if (c.Ok && t.tapzijde_u >= 1 && t.tapzijde_u <= 3) {
        // The control band must hold at least one tap step, seen at the measured winding.
        const double low = t.tapzijde_u == control.Meetzijde
                               ? t.tapgrootte_u
                               : t.tapgrootte_u * measured / WindingVoltage(t, t.tapzijde_u);
        // A step of 2.5 on a winding of 150, measured at a winding of 10, gives low = 0.167, so a
        // band of 0.1 is raised to that. Written as a negated comparison, the test also catches a
        // band that is NaN, and a limit that is not finite is never stored.
        if (repair && !(control.Uband >= low) && std::isfinite(low)) {
          SetAndLogDouble(control.Uband, low, Vertaal("Uband"), d.Notitie);
        }
        c.RealRange(Tr("Uband"), control.Uband, low, CheckNoLimit);
      }
    }
  }
  return c.Ok;
}

}  // namespace wexa
