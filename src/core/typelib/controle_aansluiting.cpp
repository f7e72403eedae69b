// The check of house connections.
#include <string>

#include "core/engineering/protcurves.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_elementketen.h"

namespace wexa {

namespace controle_aansluiting {

using controle_keten::Raw;
using controle_keten::TCheckChain;
using controle_keten::Tr;

// A type name test of a type copy that may be missing (then there is nothing to test).
template <class T>
void CheckTypeName(TCheckChain& c, T* type, std::string_view caption, controle_keten::TTextValidator validator) {
  if (type != nullptr) c.Text(Tr(caption), type->Naam, validator);
}
template <class T>
void CheckTypeShortName(TCheckChain& c, T* type, std::string_view caption, controle_keten::TTextValidator validator) {
  if (type != nullptr) c.Text(Tr(caption), type->ShortNaam, validator);
}

// The inverter row is bounded by the panel groups, so those are checked first and the bound is
// taken from the values that check leaves behind.
void CheckPVPart(TCheckChain& c, TAansluitingPV& pv) {
  c.Real(Tr("PV.Schaling"), pv.Schaling, 0, 1500);
  c.Pattern(pv.Patroon);
  controle_keten::CheckPanelGroups(c, pv.Paneel, "PV.");
  // The inverter may be rated down to half the summed panel power: groups that add up to 6 ask for
  // at least 3. There is no upper limit.
  c.Real(Tr("PV.Inverter.Pnom"), pv.Inverter.Pnom, 0.5 * controle_keten::PanelGroupsPower(pv.Paneel), CheckNoLimit);
  controle_keten::CheckEfficiencyCurve(c, pv.Inverter.RendementType, "PV.Inverter.");
  // Only the absolute value is bounded, so -0.95 passes as 0.95 does, while 0.05 is too small in
  // either sign.
  c.Magnitude(Tr("PV.Inverter.cos phi"), pv.Inverter.Qregeling.Cosref, 0.1, 1);
  c.ShortInt(Tr("PV.Inverter.fase(n)"), pv.Inverter.Fasen, 0, 4);
}

// Snom is tested before the inverter because half of it is the inverter's lower bound; a Snom of
// 10 asks for an inverter of at least 5.
void CheckWindmillPart(TCheckChain& c, TAansluitingWindmolen& wind) {
  c.Real(Tr("Windsnelheid"), wind.Windsnelheid, 0, 35);
  c.Pattern(wind.Patroon);
  c.Real(Tr("Windmolen.Snom"), wind.Snom, 0, CheckNoLimit);
  c.Real(Tr("Windmolen.Inverter.Pnom"), wind.Inverter.Pnom, 0.5 * wind.Snom, CheckNoLimit);
  controle_keten::CheckEfficiencyCurve(c, wind.Inverter.RendementType, "Windmolen.Inverter.");
  c.Magnitude(Tr("Windmolen.Inverter.cos phi"), wind.Inverter.Qregeling.Cosref, 0.1, 1);
  c.ShortInt(Tr("Windmolen.Inverter.fase(n)"), wind.Inverter.Fasen, 0, 4);
}

void CheckBatteryPart(TCheckChain& c, TAansluitingAccu& accu) {
  c.Real(Tr("Accu.Capaciteit"), accu.Capaciteit, 0, CheckNoLimit);
  c.Real(Tr("Accu.C-rate"), accu.Crate, 0.1, 1);
  // Computed after the capacity and C-rate rows, so a repaired value counts. Capacity 10 with
  // C-rate 0.5 gives 5, which lets Pref run from -5 to 5; a C-rate of 2 that repair brings back to
  // 1 gives 10.
  const double power = accu.Capaciteit * accu.Crate;
  c.Real(Raw("Accu.Pref"), accu.Pref, -power, power);
  c.Real(Tr("Accu.SoC"), accu.SoC, 0, 100);
  c.ShortInt(Tr("Accu.Soort"), accu.Soort, 0, 2);
  c.Pattern(accu.Patroon);
  // Half of the same product as the Pref limit: with capacity 10 and C-rate 0.5 the inverter must
  // reach 2.5.
  c.Real(Tr("Accu.Inverter.Pnom"), accu.Inverter.Pnom, 0.5 * accu.Capaciteit * accu.Crate, CheckNoLimit);
  controle_keten::CheckEfficiencyCurve(c, accu.Inverter.OplaadRendementType, "Accu.Inverter.");
  controle_keten::CheckEfficiencyCurve(c, accu.Inverter.OntlaadRendementType, "Accu.Inverter.");
  c.Magnitude(Tr("Accu.Inverter.cos phi"), accu.Inverter.Cosref, 0.1, 1);
}

// The optional parts, each only when present, in this order; the first failure ends all.
void CheckParts(TCheckChain& c, TAansluiting& a) {
  if (a.SA.Aanwezig) {
    // The two patterns sit at indexes 1 and 2; index 0 is not looked at here.
    c.Pattern(a.SA.Patroon[1]);
    c.Pattern(a.SA.Patroon[2]);
    c.Growth(a.SA.Groei);
  }
  if (a.Belasting.Aanwezig) {
    // This pattern belongs to the connection itself, not to the load part, yet it is required only
    // when the load part is present. A connection without that part may leave it unassigned.
    c.Pattern(a.Patroon);
    c.Growth(a.Belasting.Groei);
  }
  if (a.Opwekking.Aanwezig) c.Pattern(a.Opwekking.Patroon);
  if (a.PV.Aanwezig) CheckPVPart(c, a.PV);
  if (a.Windmolen.Aanwezig) CheckWindmillPart(c, a.Windmolen);
  if (a.Accu.Aanwezig) CheckBatteryPart(c, a.Accu);
  if (a.Laadpunt.Aanwezig) {
    c.Real(Tr("Laadpunt.P"), a.Laadpunt.P, 0, CheckNoLimit);
    c.Pattern(a.Laadpunt.Patroon);
  }
  if (a.Warmtepomp.Aanwezig) {
    c.Magnitude(Tr("Warmtepomp.cos phi"), a.Warmtepomp.Cosnom, 0.1, 1);
    c.Pattern(a.Warmtepomp.Patroon);
  }
  if (a.Koken.Aanwezig) c.Real(Tr("Koken.P"), a.Koken.P, 0, CheckNoLimit);
  if (a.PVpotentieel.Aanwezig) c.Real(Tr("PV-potentieel.Pnom"), a.PVpotentieel.Paneel.Pnom, 0, CheckNoLimit);
  if (a.LaadpuntPotentieel.Aanwezig) {
    c.Real(Tr("Laadpuntpotentieel.P"), a.LaadpuntPotentieel.P, 0, CheckNoLimit);
    c.Pattern(a.LaadpuntPotentieel.Patroon);
  }
}

}  // namespace controle_aansluiting

// Works in two stages. A connection that cannot be judged at all is refused and the check ends at
// once, with or without repair. After that one chain carries the result through the common rows,
// the texts, the type names, the optional parts and the protection rule.
bool CheckHouseConnection(TAansluiting* connection, std::string& messages, bool repair, bool bare) {
  using namespace controle_aansluiting;
  // Everything below dereferences the connection, so it must come after this test has let it
  // through.
  if (!controle_keten::StartElementCheck(connection, ekAansluiting, messages, bare)) return false;
  TAansluiting& a = *connection;
  // The chain gets the note of the connection as its log, so correction lines of a repair end up
  // in the object itself.
  TCheckChain c(messages, repair, a.Notitie);
  controle_keten::RefuseElementWithoutNode(c, a);
  // The node is looked at only when the refusal above has not struck, because that one deals with
  // a missing node.
  if (c.Ok && !IsLowVoltageNode(a.Knooppunt)) c.Refuse("niet aan LS-knooppunt;");
  if (!c.Ok) return false;
  controle_keten::CheckElementCommonRows(c, a);
  // Stored between apostrophes, as the names: a save would give an apostrophe back as "_".
  c.Text(Tr("Adres"), a.Adres, ValidateNoQuote);
  c.Text(Tr("Postcode"), a.Postcode, ValidateNoQuote);
  c.Text(Tr("Woonplaats"), a.Woonplaats, ValidateNoQuote);
  c.Text(Tr("Aansluitwaarde"), a.Aansluitwaarde, ValidateNoQuote);
  c.Real(Tr("Lengte"), a.Lengte, 1, CheckNoLimit);
  c.RealRange(Tr("Ra"), a.Ra, 0, CheckNoLimit);
  // The type copies are optional, so a missing one passes. The validator sets the length that
  // repair stores back: 45 and 20 characters for the cable's name and short name, 30 and 15 for
  // those of the fuse and the current protection.
  CheckTypeName(c, a.Kabeltype, "Kabeltype", ValidateNoQuoteLongTypeName);
  CheckTypeShortName(c, a.Kabeltype, "Korte kabeltypenaam", ValidateNoQuoteExtendedShortName);
  CheckTypeName(c, a.Smeltveiligheidtype, "Smeltveiligheidtype", ValidateNoQuoteTypeName);
  CheckTypeShortName(c, a.Smeltveiligheidtype, "Korte smeltveiligheidtypenaam", ValidateNoQuoteShortName);
  CheckTypeName(c, a.Stroomtype, "Beveiligingtype", ValidateNoQuoteTypeName);
  CheckTypeShortName(c, a.Stroomtype, "Korte beveiligingtypenaam", ValidateNoQuoteShortName);
  CheckTypeName(c, a.SA.Belastingtype, "Belastingtype", ValidateNoQuoteTypeName);
  CheckTypeName(c, a.OV.OVtype, "OV-type", ValidateNoQuoteTypeName);
  CheckParts(c, a);
  // One protection at the service entrance: a fuse or a current protection, not both.
  const bool fuse = a.Smeltveiligheidtype != nullptr && !FuseTypeHasNoCurve(*a.Smeltveiligheidtype);
  const bool relay = a.Stroomtype != nullptr && !CurrentTypeHasNoCurve(*a.Stroomtype);
  // Only a text is handed over, so repair does not choose between the two: both types stay
  // assigned.
  if (fuse && relay) c.Fault("Twee aansluitbeveiligingen: smeltveiligheid en stroombeveiliging");
  return c.Ok;
}

}  // namespace wexa
