// The checks of transformers and special transformers.
#include <algorithm>
#include <cstdint>

#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_keten.h"
#include "core/typelib/controle_takken.h"

namespace wexa {

namespace controle_trafo {

using controle_keten::CeilToStep;
using controle_keten::Raw;
using controle_keten::TCheckChain;
using controle_keten::Tr;

// The type data every two-winding and special transformer shares.
struct TTapChanger {
  // The five references reach into the type itself, so a repair made through this struct changes
  // the type, even when the struct is passed by value or is const.
  int8_t& Side;
  double& Step;
  int16_t& Min;
  int16_t& Nom;
  int16_t& Max;
  // The two voltages are copies taken when the struct is built. It must therefore be built after
  // Unom1 and Unom2 have been checked and possibly replaced.
  double Unom1;
  double Unom2;
};

// Min and Max may be stored in either order: Min 5 with Max -5 still gives the range -5 to 5. Both
// functions read through the references and so see repaired values.
int16_t TapLow(const TTapChanger& t) { return std::min(t.Min, t.Max); }
int16_t TapHigh(const TTapChanger& t) { return std::max(t.Min, t.Max); }

// Side, range and nominal tap; the tap position(s) follow in the caller, then the step.
void CheckTapRange(TCheckChain& c, TTapChanger t) {
  c.ShortInt(Tr("Trapzijde"), t.Side, 0, 2);
  c.SmallInt(Tr("Trapmin"), t.Min, -99, 99);
  c.SmallInt(Tr("Trapmax"), t.Max, -99, 99);
  // Comes after Min and Max because its bounds are computed from them at this moment, repairs
  // included.
  c.SmallInt(Tr("Trapnom"), t.Nom, TapLow(t), TapHigh(t));
}

void CheckTapStep(TCheckChain& c, TTapChanger t) {
  // The largest step is a tenth of the voltage on the tapped side: with side 1 and Unom1 10.5 it
  // is 1.05. With side 0 the bound becomes 0, so only a step of 0 fits.
  const double tapped = t.Side == 1 ? t.Unom1 : t.Side == 2 ? t.Unom2 : 0.0;
  c.Real(Tr("Trapgrootte"), t.Step, 0, 0.1 * tapped);
}

// The set point by the measuring side: 0 always fails, 1 and 2 follow that side's type
// voltage; other sides are not tested here.
void CheckSetPoint(TCheckChain& c, int8_t side, double& uset, double unom1, double unom2) {
  if (side == 0) {
    // The side is passed by value, so this test can only report; the stored side is not changed.
    c.ShortIntRange(Tr("Meetzijde"), side, 1, 2);
  } else if (side == 1) {
    // With a type voltage of 10 the set point must lie between 7 and 15.
    c.Real(Tr("Uset"), uset, 0.7 * unom1, 1.5 * unom1);
  } else if (side == 2) {
    c.Real(Tr("Uset"), uset, 0.7 * unom2, 1.5 * unom2);
  }
}

// The voltage limits hang on the set point, so Uset must be tested before this call. With Uset 10,
// Umin may run from 8 to 10 and Umax from 10 to 12, which keeps Umin at or below Uset and Umax at
// or above it.
void CheckControlLimits(TCheckChain& c, int32_t& pmin, int32_t& pmax, double& umin, double& umax, double uset) {
  c.Integer(Raw("Pmin"), pmin, -100, 0);
  c.Integer(Raw("Pmax"), pmax, 0, 100);
  c.Real(Raw("Umin"), umin, 0.8 * uset, uset);
  c.Real(Raw("Umax"), umax, uset, 1.2 * uset);
}

// Rows 1 to 6 of both checks.
void CheckNamesAndFields(TCheckChain& c, TTak& branch, std::string& typeName, std::string& typeShortName) {
  // The type names come in as separate strings because the two transformer kinds have different
  // type classes.
  c.IntRange(Tr("Nr"), branch.Nr, 1, 99999);
  c.Text(Tr("Naam"), branch.Naam, ValidateNoQuoteName);
  c.Text(Tr("Veld1"), branch.FirstVeld, ValidateNoQuote);
  c.Text(Tr("Veld2"), branch.SecVeld, ValidateNoQuote);
  c.Text(Tr("Transformatortype"), typeName, ValidateNoQuoteTypeName);
  c.Text(Tr("Korte typenaam"), typeShortName, ValidateNoQuoteShortName);
}

// The lower bound of a short-circuit voltage in % from the load losses in kW.
double UkLowerBound(double pk, double snom) { return CeilToStep(pk / (10 * snom), 0.001); }

}  // namespace controle_trafo

// Ends and type are settled first, since everything after that reads them without a null test.
// From there the order follows the dependencies: rated power before losses, losses before
// short-circuit voltage, voltages before taps, tap range before tap position, and set point before
// control limits.
bool CheckTransformer(TTrafo* transformer, std::string& messages, bool repair, bool bare) {
  using namespace controle_trafo;
  if (transformer == nullptr) {
    SetNotAssignedText(messages, GetBranchKindWord(tkTrafo));
    return false;
  }
  controle_keten::StartMessages(messages, bare, transformer, 31);
  TCheckChain c(messages, repair, transformer->Notitie);
  controle_keten::RefuseBadBranchEnds(c, *transformer);
  if (!c.Ok) return false;
  if (transformer->TrafoType == nullptr) {
    c.Refuse("type niet toegekend;");
    return false;
  }
  TTrafotype& t = *transformer->TrafoType;
  const double u1 = transformer->FirstKnoop->Unom;
  const double u2 = transformer->SecKnoop->Unom;

  CheckNamesAndFields(c, *transformer, t.Naam, t.ShortNaam);
  c.Real(Tr("Snom"), t.Snom, 0.001, CheckNoLimit);
  // The type voltage must lie within 20 % of the node voltage, otherwise the node voltage is its
  // replacement: at a node of 10, a type voltage of 13 falls outside 8 to 12 and 10 is offered.
  c.Replace(Tr("Unom1"), t.Unom1, 0.8 * u1, 1.2 * u1, u1);
  c.Replace(Tr("Unom2"), t.Unom2, 0.8 * u2, 1.2 * u2, u2);
  // With losses in kW and Snom in MVA, this bound is a tenth of the rated power: 40 MVA allows
  // 4000 kW.
  c.Real(Tr("Pnul"), t.Pnul, 0, 100 * t.Snom);
  c.Real(Tr("Pk"), t.Pk, 0, 100 * t.Snom);
  // For example, Pk 300 and Snom 20 give 300 / 200 = 1.5 %. A smaller uk would mean that the
  // resistive part alone exceeds the whole short-circuit voltage.
  double ukLow = UkLowerBound(t.Pk, t.Snom);
  // Written as a negation so that a NaN bound also becomes 1.
  if (!(ukLow >= 1)) ukLow = 1;
  c.Real(Raw("uk"), t.Uk, ukLow, 100);
  c.Real(Tr("R0"), t.R0, 0, CheckNoLimit);
  // An impedance cannot be smaller than its own resistance, so R0 is tested first and then serves
  // as the lower bound.
  c.Real(Tr("Z0"), t.Z0, t.R0, CheckNoLimit);
  c.Real(Tr("Inul"), t.Inul, 0, CheckNoLimit);
  c.Real(Tr("Ik(2s)"), t.Ik2s, 0, CheckNoLimit);
  const TTapChanger taps{t.Tapzijde, t.Tapgrootte, t.Tapmin, t.Tapnom, t.Tapmax, t.Unom1, t.Unom2};
  CheckTapRange(c, taps);
  c.SmallInt(Tr("Trapstand"), transformer->Trapstand, TapLow(taps), TapHigh(taps));
  CheckTapStep(c, {t.Tapzijde, t.Tapgrootte, t.Tapmin, t.Tapnom, t.Tapmax, t.Unom1, t.Unom2});

  TTrafoSpanningsRegeling& control = transformer->SpanningsRegeling;
  if (control.EigenAanwezig) {
    if (control.Meetzijde == -1) {
      // Side -1 takes the voltage of a separate control node as reference. Without such a node
      // there is no reference, and Uset is left untested.
      if (control.RegelKnooppunt != nullptr) {
        const double u = control.RegelKnooppunt->Unom;
        c.Real(Tr("Uset"), control.Uset, 0.7 * u, 1.5 * u);
      }
    } else {
      CheckSetPoint(c, control.Meetzijde, control.Uset, t.Unom1, t.Unom2);
    }
    if (control.Soort == 1) CheckControlLimits(c, control.Pmin, control.Pmax, control.Umin, control.Umax, control.Uset);
  }
  return c.Ok;
}

// Follows the order of CheckTransformer, with three pairs of loss and short-circuit voltage
// instead of one, and further tap positions for one kind.
bool CheckSpecialTransformer(TSpecialTrafo* transformer, std::string& messages, bool repair, bool bare) {
  using namespace controle_trafo;
  if (transformer == nullptr) {
    SetNotAssignedText(messages, GetBranchKindWord(tkSpecialTrafo));
    return false;
  }
  controle_keten::StartMessages(messages, bare, transformer, 31);
  TCheckChain c(messages, repair, transformer->Notitie);
  controle_keten::RefuseBadBranchEnds(c, *transformer);
  if (!c.Ok) return false;
  if (transformer->SpecialTrafoType == nullptr) {
    c.Refuse("type niet toegekend;");
    return false;
  }
  TSpecialTrafotype& t = *transformer->SpecialTrafoType;
  const double u1 = transformer->FirstKnoop->Unom;
  const double u2 = transformer->SecKnoop->Unom;

  CheckNamesAndFields(c, *transformer, t.Naam, t.ShortNaam);
  c.Real(Tr("Snom"), t.Snom, 0.001, CheckNoLimit);
  c.Replace(Tr("Unom1"), t.Unom1, 0.8 * u1, 1.2 * u1, u1);
  c.Replace(Tr("Unom2"), t.Unom2, 0.8 * u2, 1.2 * u2, u2);
  // A special transformer may have short-circuit voltages below 1 %.
  c.Real(Tr("Pknom"), t.Pknom, 0, 100 * t.Snom);
  // Each short-circuit voltage is bounded by its own loss, which is therefore tested just before
  // it. Pknom 40 with Snom 10 gives a bound of 0.4 %, which CheckTransformer would have raised to
  // 1.
  c.Real(Tr("uknom"), t.Uknom, UkLowerBound(t.Pknom, t.Snom), 100);
  c.Real(Tr("Pkmin"), t.Pkmin, 0, 100 * t.Snom);
  c.Real(Tr("ukmin"), t.Ukmin, UkLowerBound(t.Pkmin, t.Snom), 100);
  c.Real(Tr("Pkmax"), t.Pkmax, 0, 100 * t.Snom);
  c.Real(Tr("ukmax"), t.Ukmax, UkLowerBound(t.Pkmax, t.Snom), 100);
  c.Real(Tr("Pnul"), t.Pnul, 0, 100 * t.Snom);
  c.Real(Tr("Inul"), t.Inul, 0, CheckNoLimit);
  c.Real(Tr("R0"), t.R0, 0, CheckNoLimit);
  c.Real(Tr("Z0"), t.Z0, t.R0, CheckNoLimit);
  c.Real(Tr("Ik(2s)"), t.Ik2s, 0, CheckNoLimit);
  const TTapChanger taps{t.Tapzijde, t.Tapgrootte, t.Tapmin, t.Tapnom, t.Tapmax, t.Unom1, t.Unom2};
  CheckTapRange(c, taps);
  c.SmallInt(Tr("Trapstand"), transformer->Trapstand, TapLow(taps), TapHigh(taps));
  // Only this kind has separate tap positions b and c; for other kinds those two fields are not
  // tested.
  if (t.Soort == stSpaarYN0asym) {
    c.SmallInt(Tr("Trapstand b"), transformer->Trapstand_b, TapLow(taps), TapHigh(taps));
    c.SmallInt(Tr("Trapstand c"), transformer->Trapstand_c, TapLow(taps), TapHigh(taps));
  }
  CheckTapStep(c, {t.Tapzijde, t.Tapgrootte, t.Tapmin, t.Tapnom, t.Tapmax, t.Unom1, t.Unom2});
  // A tap range that ends at the nominal tap has its short-circuit data at the nominal
  // values.
  if (t.Tapmin == t.Tapnom) {
    // Lower and upper bound are the same value, so only the nominal one fits. This has to follow
    // the general tests above, which may have changed the nominal values and the tap range.
    c.Real(Raw("ukmin"), t.Ukmin, t.Uknom, t.Uknom);
    c.Real(Raw("Pkmin"), t.Pkmin, t.Pknom, t.Pknom);
  }
  if (t.Tapmax == t.Tapnom) {
    c.Real(Raw("ukmax"), t.Ukmax, t.Uknom, t.Uknom);
    c.Real(Raw("Pkmax"), t.Pkmax, t.Pknom, t.Pknom);
  }
  if (t.Soort == stGeen) c.Fault("geen soort");

  TSpecialTrafoSpanningsRegeling& control = transformer->SpanningsRegeling;
  // This wide range applies even when no control is present; a control that is present gets the
  // narrower test against its measuring side below.
  c.Real(Raw("Uset"), control.Uset, 0, 999);
  c.Real(Raw("Uband"), control.Uband, 0, 10);
  c.Real(Tr("Fasedraaiing"), transformer->FaseDraaiing, -15, 15);
  // Pmin serves as the lower bound, so a Pmax below it does not pass.
  c.Real(Raw("Pmax"), transformer->VermogensRegeling.Pmax, transformer->VermogensRegeling.Pmin, CheckNoLimit);
  if (control.Aanwezig) {
    CheckSetPoint(c, control.Meetzijde, control.Uset, t.Unom1, t.Unom2);
    if (control.Soort == 1) CheckControlLimits(c, control.Pmin, control.Pmax, control.Umin, control.Umax, control.Uset);
  }
  return c.Ok;
}

}  // namespace wexa
