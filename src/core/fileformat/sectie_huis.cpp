// The house connection section [HOME]: the connection cable with its protection, the
// earthing arrangement, the route of the cable and one or two records per part of the
// customer's installation that is present.
#include <cmath>

#include "core/engineering/warmtepomp.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectie_element.h"
#include "core/fileformat/sectiehulp.h"
#include "core/fileformat/typerecords.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/typealias.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

namespace sectie_huis_detail {

// Gives the library search the shape of a plain function, so that the PV, wind and battery readers
// can hand its address to LookUpTypeName. The load and lighting lookups use a captureless lambda
// for the same purpose.
TRendementType* FindEfficiency(std::string_view name) { return FindEfficiencyTypeByName(name); }

// The load and the generation hold one single-phase power, or twelve per-phase powers for
// a three-phase connection (and for any phase code outside 0..3).
bool IsSinglePhase(const TAansluiting& c) { return c.Fasen >= 0 && c.Fasen <= 3; }

// Takes two numbers for a single phase and twelve otherwise, and leaves the members of the other
// form as they were. The template fits the load and the generation because both use the same
// member names. WritePowers is its mirror: a change of order in one must be made in the other.
template <class Part>
void ReadPowers(TVeldLezer& f, Part& part, bool singlePhase, bool& invalid) {
  if (singlePhase) {
    part.P1 = f.Real(invalid);
    part.Q1 = f.Real(invalid);
    return;
  }
  // The order of this list is the order of the fields: first the three phases, then the three
  // pairs, each with P before Q. The values carry no labels in the file, so a swapped entry would
  // load without any error and end up on the wrong phase.
  for (double* v : {&part.Pa, &part.Qa, &part.Pb, &part.Qb, &part.Pc, &part.Qc, &part.Pab, &part.Qab, &part.Pac,
                    &part.Qac, &part.Pbc, &part.Qbc})
    *v = f.Real(invalid);
}

// The load's or the generation's powers as the version holds them: W7.9 P1, Q1 and the
// twelve per-phase powers; W7.10 that form or the later one, told apart by the count of the
// line's fields (fullFormFields with the first form).
template <class Part>
void ReadPartPowers(int32_t version, TVeldLezer& f, Part& part, const TAansluiting& c, int32_t fullFormFields,
                    bool& invalid) {
  // The "#1" line of these versions gives no phase code, so c.Fasen cannot choose the form here.
  // The twelve powers are read as they stand, and DerivePhases settles the phases after the last
  // record.
  if (version < HouseConnectionPhasesSince) {
    ReadPowers(f, part, false, invalid);
    return;
  }
  // From here on the phase code is known from the "#1" line, and only the presence of the leading
  // P1 and Q1 is open.
  bool full = version < HouseConnectionPowersByPhasesSince;
  // The count has to be taken before the first power is read. A load in the full form holds 14
  // powers, behaviour, growth, pattern and frequency, thus 18 fields; a generation has no growth,
  // thus 17. The later form of a load gives 12 + 4 = 16 fields, or 2 + 4 = 6 for a single phase,
  // and so stays below the threshold.
  if (version == HouseConnectionPowersEitherFormIn) full = CountFurtherFields(f) >= fullFormFields;
  if (!full) {
    ReadPowers(f, part, IsSinglePhase(c), invalid);
    return;
  }
  // The full form holds both sets one after the other whatever the phase code is, so the twelve
  // powers must be read even for a single-phase connection. Otherwise the behaviour would be taken
  // from the field of Pa.
  part.P1 = f.Real(invalid);
  part.Q1 = f.Real(invalid);
  ReadPowers(f, part, false, invalid);
}

// Writes one of the two forms that ReadPowers takes, in the same order, and never P1 and Q1
// together with the twelve. A reader can tell which form it gets from the phase code on the "#1"
// line, so both must come from the same c.Fasen.
template <class Part>
void WritePowers(TNetwerkSchrijver& out, const Part& part, bool singlePhase) {
  if (singlePhase) {
    out.WriteReal(part.P1);
    out.WriteReal(part.Q1);
    return;
  }
  for (const double v : {part.Pa, part.Qa, part.Pb, part.Qb, part.Pc, part.Qc, part.Pab, part.Qab, part.Pac, part.Qac,
                         part.Pbc, part.Qbc})
    out.WriteReal(v);
}

// Takes the "#1" line strictly by position: a field that a version lacks is skipped by a version
// test at the place where the field would stand. Moving a read or a test therefore shifts
// everything behind it. The two early returns are for versions whose line ends there.
void ReadMain(TSectieLeesContext& context, TVeldLezer& f, TAansluiting& c, bool& invalid) {
  ReadElementLeadingFields(context, f, c, invalid);
  c.s_PE = f.One();
  for (int k = 1; k <= 3; ++k) c.k[k] = f.ShortInt(invalid);
  c.Lengte = f.Real(invalid);
  // The result is kept until the end of the line, where the library values of this same cable type
  // follow and their reader needs to know whether the name was found.
  const bool cableTypeFound = LookUpCableTypeByName(*c.Kabeltype, f.Text("Kabeltype"), c.Knooppunt);
  // These lines hold a second set of five flags, which can only switch off what was read before.
  // For s_PE, a 1 earlier and a 0 here give false, and a 0 earlier and a 1 here stay false. One()
  // is called for each flag in either case, so that the field is used up.
  if (context.Version < HouseConnectionPhasesSince)
    for (bool* s : {&c.s_L1, &c.s_L2, &c.s_L3, &c.s_N, &c.s_PE})
      if (!f.One()) *s = false;
  if (context.Version >= HouseConnectionEarthingSince) c.Aardingsconfiguratie = f.Text("Aardingsconfiguratie");
  else c.Aardingsconfiguratie = UnknownEarthingConfiguration;
  c.s_Nh_PEh = f.One();
  c.s_PEh_PEh = f.One();
  c.s_PEh_a = f.One();
  c.Ra = f.Real(invalid);
  c.s_Hh = f.One();
  LookUpFuseTypeByName(*c.Smeltveiligheidtype, f.Text("Smeltveiligheidtype"), c.Knooppunt);
  LookUpCurrentProtectionTypeByName(*c.Stroomtype, f.Text("Beveiligingtype"));
  // This must be known before the part records arrive, since ReadPartPowers chooses between two
  // and twelve powers by it. Where the line lacks it, DerivePhases fills it in afterwards.
  if (context.Version >= HouseConnectionPhasesSince) c.Fasen = f.ShortInt(invalid);
  if (context.Version >= HouseConnectionKindSince) {
    // The number passes through ReadOrdinal with a limit before the cast, so that a number beyond
    // the limit is reported through the invalid flag instead of becoming a kind.
    c.Soort = static_cast<TAansluitingSoort>(ReadOrdinal(f, 4, invalid));
    c.Aansluitwaarde = f.Text("Aansluitwaarde");
  }
  if (context.Version >= HouseConnectionEarthLeakageSince) c.Iaardlek = f.Real(invalid);
  if (context.Version >= HouseConnectionRiskAndCookingSince) c.Risico = f.Flag(invalid);
  // The position and the address came later to the format: a line may end before them, and
  // a version without them ends there.
  if (context.Version < HouseConnectionPositionSince) return;
  // These two calls take no invalid flag: a line that has ended gives 0 for both and the
  // connection is still accepted.
  c.GX = f.RealOrZero();
  c.GY = f.RealOrZero();
  if (context.Version < HouseConnectionAddressSince) return;
  c.Adres = f.Text("Adres");
  c.Postcode = f.Text("Postcode");
  c.Woonplaats = f.Text("Woonplaats");
  ReadElementSwitchState(context.Version, f, c, invalid);
  // Belongs to the cable type named near the start of the line, but stands last, behind the switch
  // state. The two calls must keep this order.
  ReadCableTypeLibraryValues(context.Version, f, *c.Kabeltype, cableTypeFound, invalid);
}

// Appends to the route that the connection already has, so a second "#7" line continues the first
// instead of replacing it.
void ReadGeoRoute(TVeldLezer& f, TAansluiting& c, bool& invalid) {
  // At least one pair: a line with nothing after its tag is a missing number.
  do {
    const double x = f.Real(invalid);
    const double y = f.Real(invalid);
    // In a do loop, continue goes on to the condition, so the rest of the line is still used up
    // and the loop ends. With "10 20 30" the first pair is stored; the second lacks its y, sets
    // the flag and is dropped. A flag set by an earlier record of the same connection keeps points
    // out as well.
    if (invalid) continue;
    // The point is created once both numbers are good, so there is nothing to free on the way out.
    // From the push_back on it belongs to the connection's series.
    auto* point = new TGeoPunt();
    point->X = x;
    point->Y = y;
    c.GeoSerie.push_back(point);
  } while (!f.IsBlank());
}

// Reads the "#18" line of the later versions; ReadEarlyPVPart has the earlier layout. The presence
// flag set here is what DeriveKind and WriteParts go by, so it is set even if a field on the line
// turns out invalid.
void ReadPVPart(TSectieLeesContext& context, TVeldLezer& f, TAansluitingPV& pv, bool& invalid) {
  pv.Aanwezig = true;
  pv.Schaling = f.Real(invalid);
  pv.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  // A line with one panel group fills Paneel[1] and leaves groups 2 and 3 at the values they were
  // created with. The array is used from index 1.
  const int32_t groups = context.Version >= HouseConnectionPanelGroupsSince ? 3 : 1;
  for (int k = 1; k <= groups; ++k)
    for (double* v : {&pv.Paneel[k].Pnom, &pv.Paneel[k].Orientatie, &pv.Paneel[k].Helling}) *v = f.Real(invalid);
  TAansluitingPVInverter& inv = pv.Inverter;
  // The nominal power has to be read before the reactive power control further on, which is given
  // it as an argument.
  inv.Pnom = f.Real(invalid);
  LookUpTypeName(*inv.RendementType, f.Text("Rendementstype"), TypeNaamMax, &FindEfficiency, &CopyEfficiencyType);
  // The older versions give a single cos phi between the type name and the phases. The later ones
  // leave that field out and hold a full control behind the cut-off voltage, so a line passes
  // through exactly one of the two branches.
  if (context.Version < ReactivePowerCurveSince) inv.Qregeling.Cosref = f.Real(invalid);
  inv.Fasen = f.ShortInt(invalid);
  inv.Uuit = f.Real(invalid);
  if (context.Version >= HouseConnectionPVPowerControlSince)
    ReadActivePowerControl(f, inv.Pregeling.Taktiek, inv.Pregeling.Curve, invalid);
  if (context.Version >= ReactivePowerCurveSince)
    ReadReactivePowerControl(f, inv.Qregeling, invalid, inv.Pnom, context.Version);
  pv.Kabel.Doorsnede = f.Real(invalid);
  pv.Kabel.Lengte = f.Real(invalid);
}

// Follows the PV inverter's scheme: one cos phi at the early place, or the reactive power control
// behind the voltage. There is no active power control on this line and there are no panel groups.
void ReadWindPart(TSectieLeesContext& context, TVeldLezer& f, TAansluitingWindmolen& w, bool& invalid) {
  w.Aanwezig = true;
  w.Windsnelheid = f.Real(invalid);
  w.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  w.Snom = f.Real(invalid);
  w.Soort = f.ShortInt(invalid);
  TAansluitingWindInverter& inv = w.Inverter;
  inv.Pnom = f.Real(invalid);
  LookUpTypeName(*inv.RendementType, f.Text("Rendementstype"), TypeNaamMax, &FindEfficiency, &CopyEfficiencyType);
  if (context.Version < ReactivePowerCurveSince) inv.Qregeling.Cosref = f.Real(invalid);
  inv.Fasen = f.ShortInt(invalid);
  // W7.5 ends the line here: the cut-off voltage and the cable keep their values.
  if (context.Version < HouseConnectionWindCableSince) return;
  inv.Uuit = f.Real(invalid);
  if (context.Version >= ReactivePowerCurveSince)
    ReadReactivePowerControl(f, inv.Qregeling, invalid, inv.Pnom, context.Version);
  w.Kabel.Doorsnede = f.Real(invalid);
  w.Kabel.Lengte = f.Real(invalid);
}

// Reads the battery's fields up to the cos phi. A phase number that older versions put behind it
// is left on the line for ReadRecord, which parks it.
void ReadBatteryPart(TSectieLeesContext& context, TVeldLezer& f, TAansluitingAccu& a, bool& invalid) {
  a.Aanwezig = true;
  a.Pref = f.Real(invalid);
  a.SoC = f.Real(invalid);
  a.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  ReadCapacityAndCRate(context.Version, f, a.Capaciteit, a.Crate, invalid);
  a.Soort = f.ShortInt(invalid);
  a.Inverter.Pnom = f.Real(invalid);
  // Two type names follow each other under the same caption, and position alone tells them apart:
  // first OplaadRendementType, then OntlaadRendementType. Their curves come later in the records
  // "#23" and "#24".
  LookUpTypeName(*a.Inverter.OplaadRendementType, f.Text("Rendementstype"), TypeNaamMax, &FindEfficiency,
                 &CopyEfficiencyType);
  LookUpTypeName(*a.Inverter.OntlaadRendementType, f.Text("Rendementstype"), TypeNaamMax, &FindEfficiency,
                 &CopyEfficiencyType);
  a.Inverter.Cosref = f.Real(invalid);
}

// The versions before the heat pump's kind hold its power in MW: it comes back as that many
// heat pumps of one kW (halves to the even number). W7.10 holds two constants between the
// power and the pattern, and may end the line before the pattern; W7.9 holds the power only.
void ReadHeatPumpAsPower(TSectieLeesContext& context, TVeldLezer& f, TAansluitingWarmtepomp& w, bool& invalid) {
  const double power = f.Real(invalid);
  // There are three layouts behind the power. In the newest the pattern follows at once, and the
  // two constants that WriteHeatPump puts behind it are left unread.
  if (context.Version >= HeatPumpPatternSecondSince) {
    w.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  } else if (context.Version >= HouseConnectionChargingPointSince) {
    // Both numbers are read to get past them and their values are dropped. A field that is no
    // number still makes the record invalid.
    f.Real(invalid);
    f.Real(invalid);
    if (HasFurtherFields(f)) w.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  }
  // A power of 0.0234 gives 23.4 and so 23 heat pumps; 0.0625 gives 62.5, which goes to the even
  // 62. Anything below 0.0005 comes back as a part that is present with a count of 0.
  w.Aantal = std::nearbyint(power * 1000);
  w.Soort = wps1kW;
}

// The PV of W7.3 and W7.4: one panel group, whose power the inverter takes in W7.4 (W7.3
// holds the inverter's own and no cut-off voltage, nor a cable).
void ReadEarlyPVPart(TSectieLeesContext& context, TVeldLezer& f, TAansluitingPV& pv, bool& invalid) {
  pv.Aanwezig = true;
  pv.Schaling = f.Real(invalid);
  // A number between the scaling and the pattern that is not kept. Without this read the pattern
  // would be looked up with the wrong field.
  f.Real(invalid);
  pv.Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  for (double* v : {&pv.Paneel[1].Pnom, &pv.Paneel[1].Orientatie, &pv.Paneel[1].Helling}) *v = f.Real(invalid);
  TAansluitingPVInverter& inv = pv.Inverter;
  // The panel loop must come first, because the later of the two layouts takes its result: a panel
  // power of 3.5 gives an inverter power of 3.5 without using up a field. The earlier layout reads
  // a number of its own here.
  inv.Pnom = context.Version >= EarlyPVCutOffVoltageSince ? pv.Paneel[1].Pnom : f.Real(invalid);
  inv.Qregeling.Cosref = f.Real(invalid);
  inv.Fasen = f.ShortInt(invalid);
  if (context.Version < EarlyPVCutOffVoltageSince) {
    // Set explicitly because the line has no such field. The cable values are left as they were
    // created.
    inv.Uuit = 0;
    return;
  }
  inv.Uuit = f.Real(invalid);
  pv.Kabel.Doorsnede = f.Real(invalid);
  pv.Kabel.Lengte = f.Real(invalid);
}

// A load's or generation's switching frequency: optional at the end in W7.4, absent before.
void ReadSwitchingFrequency(int32_t version, TVeldLezer& f, double& frequency, bool& invalid) {
  // From ElementStorageLinesSince on, a missing number makes the record invalid. In the versions
  // between, a line that has ended leaves the frequency at its present value.
  if (version >= ElementStorageLinesSince) frequency = f.Real(invalid);
  else if (version >= HouseConnectionEarthingSince) ReadFurtherReal(f, frequency, invalid);
}

// Sends one record to the part it belongs to. True means that the tag is known, also if the
// version does not hold that part and the line is passed over; false is kept for tags without a
// case. Parts may come in any order, but they all rely on the "#1" line having been read, and a
// type record relies on the name line before it.
bool ReadRecord(TSectieLeesContext& context, int32_t tag, TVeldLezer& f, TAansluiting& c, bool& invalid) {
  // W7.0 to W7.4 hold no wind turbine, battery, energy management, charging or cooking.
  if (context.Version < ElementStorageLinesSince && tag > 18) return true;
  // A call takes the next field from the line, so these two helpers must be called in the order of
  // the fields, and only if the field is there.
  const auto pattern = [&]() { return FindPatternInReadIndex(context.Indexes, f.Integer(invalid)); };
  const auto growth = [&]() { return FindGrowthInReadIndex(context.Indexes, f.Integer(invalid)); };
  switch (tag) {
    // The type records write into the same type objects that the names on the "#1" line were
    // looked up for, so the values in the file replace what the library gave.
    case 2: ReadCableTypeRecord(f, *c.Kabeltype, invalid); break;
    case 3: ReadFuseTypeRecord(f, *c.Smeltveiligheidtype, invalid); break;
    case 4: ReadCurrentProtectionTypeRecord(f, *c.Stroomtype, invalid, context.Version); break;
    case 7:
      if (context.Version >= HouseConnectionGeoPointsSince) ReadGeoRoute(f, c, invalid);
      break;
    case 11: {
      TAansluitingBelasting& b = c.Belasting;
      b.Aanwezig = true;
      // The 18 is the number of fields of a full-form load line as counted by ReadPartPowers. If a
      // field is added to that layout, the number has to follow.
      ReadPartPowers(context.Version, f, b, c, 18, invalid);
      b.GedragSoort = static_cast<TBelastingGedragSoort>(ReadOrdinal(f, 3, invalid));
      b.Groei = growth();
      // The load's pattern is stored on the connection itself and not in the load part. WriteParts
      // takes it from the same place.
      c.Patroon = pattern();
      ReadSwitchingFrequency(context.Version, f, b.InschakelFrequentie, invalid);
      // W7.11 files may end the line before the flag; W7.10 files have none.
      if (context.Version > LoadPeaksReversedSince) b.PiektOmgekeerd = f.Flag(invalid);
      else if (context.Version == LoadPeaksReversedSince) ReadFurtherFlag(f, b.PiektOmgekeerd, invalid);
      break;
    }
    case 12: {
      TAansluitingSA& sa = c.SA;
      sa.Aanwezig = true;
      sa.Aantal = f.SmallInt(invalid);
      // The phase number has no member of its own in the part. It waits in DevInt[1] until
      // DerivePhases has seen all parts; the heat pump uses DevInt[2] and the battery DevInt[3].
      if (context.Version < HouseConnectionPhasesSince) c.DevInt[1] = f.ShortInt(invalid);
      sa.Groei = growth();
      sa.Patroon[1] = pattern();
      // A version with a single pattern gives it to both groups, so that code behind the reader
      // need not know the difference.
      sa.Patroon[2] = context.Version >= HouseConnectionSecondGroupPatternSince ? pattern() : sa.Patroon[1];
      LookUpTypeName(*sa.Belastingtype, f.Text("Belastingtype"), TypeNaamMax,
                     [](std::string_view n) { return FindLoadTypeByName(n); }, &CopyLoadType);
      break;
    }
    case 13: {
      // These numbers go into the type that the "#12" line named, replacing any values the lookup
      // filled in. That is why "#13" has to follow "#12".
      TBelastingType& t = *c.SA.Belastingtype;
      for (int k = 1; k <= 2; ++k) {
        // Four numbers for each half. The test below relies on the order of its conditions: the
        // flag is read last, so that a newer line, which has none, does not lose the first number
        // of its second half.
        for (double* v : {&t.Cosinus[k], &t.JaarVerbruik[k], &t.Alfa[k], &t.Beta[k]}) *v = f.Real(invalid);
        // W7.0 to W7.4: a flag between the halves gives the group the built-in growth.
        if (k == 1 && context.Version < ElementStorageLinesSince && f.Flag(invalid))
          c.SA.Groei = FindGrowthInReadIndex(context.Indexes, 0);
      }
      break;
    }
    case 14:
      c.OV.Aanwezig = true;
      c.OV.Aantal = f.SmallInt(invalid);
      c.OV.Fasen = f.ShortInt(invalid);
      LookUpTypeName(*c.OV.OVtype, f.Text("OV-type"), TypeNaamMax,
                     [](std::string_view n) { return FindPublicLightingTypeByName(n); }, &CopyOVType);
      break;
    case 15: {
      TOVType& t = *c.OV.OVtype;
      for (double* v : {&t.Unom, &t.Inom, &t.Iontsteek, &t.Cosnom}) *v = f.Real(invalid);
      break;
    }
    case 16: {
      TAansluitingWarmtepomp& w = c.Warmtepomp;
      w.Aanwezig = true;
      if (context.Version < HouseConnectionHeatPumpKindSince) {
        // In the newer versions the comparison is already true and no field is read. In the older
        // ones a flag comes first and tells whether the phase number behind it counts.
        const bool phaseKept = context.Version > HouseConnectionHeatPumpFlagUntil || f.Flag(invalid);
        if (context.Version < HouseConnectionPhasesSince) c.DevInt[2] = f.ShortInt(invalid);
        // The number has been read before it is dropped, as its field is on the line in either
        // case. "1 2" parks 2, while "0 2" parks 0.
        if (!phaseKept) c.DevInt[2] = 0;
        ReadHeatPumpAsPower(context, f, w, invalid);
        break;
      }
      w.Aantal = f.Real(invalid);
      w.Soort = static_cast<TWarmtepompsoort>(ReadOrdinal(f, 3, invalid));
      w.Woningtype = static_cast<TWoningtype>(ReadOrdinal(f, 6, invalid));
      w.Woonoppervlakte = f.Real(invalid);
      w.Cosnom = f.Real(invalid);
      w.Patroon = pattern();
      break;
    }
    case 28:
      // The break leads to the true at the end: in a version without this part the record is
      // accepted and nothing is stored. The other version tests in this switch work the same way.
      if (context.Version < HouseConnectionRiskAndCookingSince) break;
      c.Koken.Aanwezig = true;
      c.Koken.P = f.Real(invalid);
      break;
    case 27:
      if (context.Version < HouseConnectionChargingPointSince) break;
      c.Laadpunt.Aanwezig = true;
      c.Laadpunt.P = f.Real(invalid);
      c.Laadpunt.Patroon = pattern();
      // A line that stops before this field gives 0 and stays valid.
      if (context.Version >= ChargingPointTypeSince) c.Laadpunt.V = f.IntegerOrZero();
      break;
    case 29:
      if (context.Version < HouseConnectionChargingDetailsSince) break;
      c.LaadpuntPotentieel.Aanwezig = true;
      c.LaadpuntPotentieel.P = f.Real(invalid);
      c.LaadpuntPotentieel.Patroon = pattern();
      break;
    case 17: {
      if (context.Version < HouseConnectionGenerationSince) break;
      TAansluitingOpwekking& o = c.Opwekking;
      o.Aanwezig = true;
      // The 17 is one less than for the load, because a generation line has no growth.
      ReadPartPowers(context.Version, f, o, c, 17, invalid);
      o.GedragSoort = static_cast<TBelastingGedragSoort>(ReadOrdinal(f, 3, invalid));
      o.Patroon = pattern();
      ReadSwitchingFrequency(context.Version, f, o.InschakelFrequentie, invalid);
      if (context.Version >= HouseConnectionRiskAndCookingSince) o.PiektOmgekeerd = f.Flag(invalid);
      break;
    }
    case 18:
      // One tag with two layouts, chosen by version. A version older than both passes the line
      // over without marking the PV present.
      if (context.Version >= ElementStorageLinesSince) ReadPVPart(context, f, c.PV, invalid);
      else if (context.Version >= HouseConnectionGenerationSince) ReadEarlyPVPart(context, f, c.PV, invalid);
      break;
    case 19: ReadEfficiencyCurveRecord(f, *c.PV.Inverter.RendementType, invalid); break;
    case 26: {
      if (context.Version < HouseConnectionPVPotentialSince) break;
      TAansluitingPVpotentieel& p = c.PVpotentieel;
      p.Aanwezig = true;
      for (double* v : {&p.Paneel.Pnom, &p.Paneel.Orientatie, &p.Paneel.Helling, &p.Uuit}) *v = f.Real(invalid);
      break;
    }
    case 20: ReadWindPart(context, f, c.Windmolen, invalid); break;
    case 21: ReadEfficiencyCurveRecord(f, *c.Windmolen.Inverter.RendementType, invalid); break;
    case 22:
      ReadBatteryPart(context, f, c.Accu, invalid);
      // Comes after ReadBatteryPart because the number stands at the end of the line.
      if (context.Version < HouseConnectionPhasesSince) c.DevInt[3] = f.ShortInt(invalid);
      break;
    case 23: ReadEfficiencyCurveRecord(f, *c.Accu.Inverter.OplaadRendementType, invalid); break;
    case 24: ReadEfficiencyCurveRecord(f, *c.Accu.Inverter.OntlaadRendementType, invalid); break;
    case 25:
      c.HEMS.Aanwezig = true;
      c.HEMS.Regime = static_cast<THemsRegime>(ReadOrdinal(f, 7, invalid));
      // Of the three parameters the first is required and the other two become 0 when the line has
      // ended. Unlike the other arrays here, this one starts at index 0.
      if (context.Version < HemsParametersSince) break;
      c.HEMS.Parameter[0] = f.Real(invalid);
      c.HEMS.Parameter[1] = f.RealOrZero();
      c.HEMS.Parameter[2] = f.RealOrZero();
      break;
    default: return false;
  }
  return true;
}

// Types named by an alias, or given by name only, are completed from the library before
// the tests, also for a connection that is then refused.
// W7.5 completes no fuse type.
void CompleteCableAndLoadTypes(TAansluiting& c) {
  // The alias goes first: it puts the library's own name in place, and the fill then finds the
  // type by that name. In the reverse order a cable under an old name would stay without values.
  ReplaceHouseConnectionCableTypeByAlias(c);
  FillHouseConnectionCableTypeFromLibrary(c);
  FillHouseConnectionLoadTypeFromLibrary(c);
}

// The full set of completions, with the fuse type added. It keeps the same order of alias before
// fill.
void CompleteTypes(TAansluiting& c) {
  CompleteCableAndLoadTypes(c);
  ReplaceHouseConnectionFuseTypeByAlias(c);
  FillHouseConnectionFuseTypeFromLibrary(c);
}

// The versions without the phase setting: it follows from the parts and the phase numbers
// that their lines held (parked in the scratch integers), and the one phase that carries
// the load or generation moves into P1 and Q1.
void DerivePhases(TAansluiting& c) {
  // A connection without a node gets NaN here. A comparison with NaN is false, so the negated test
  // below then comes out true.
  const double nodeVoltage = c.Knooppunt != nullptr ? c.Knooppunt->Unom : std::nan("");
  // Also when either voltage is no number.
  const bool lightingOnNodeVoltage = !(c.OV.OVtype->Unom < 0.8 * nodeVoltage);
  // Needs every part record to have been read, since the connection is passed as a whole beside
  // the parked numbers. For the lighting test, a node at 0.4 puts the limit at 0.32: a lighting
  // type of 0.23 falls below it, one of 0.4 does not.
  c.Fasen = static_cast<int8_t>(
      DeriveHouseConnectionPhases(c, c.DevInt[1], lightingOnNodeVoltage, c.DevInt[2], c.DevInt[3]));
  // Clears the scratch integers once they have been used, so that no phase numbers stay behind in
  // members meant for temporary use.
  c.DevInt = {};
}

// The versions without the kind on the "#1" line: it follows from the parts present.
void DeriveKind(TAansluiting& c) {
  // Looks at the presence flags alone, so it must wait until the last record has been read. Koken,
  // LaadpuntPotentieel and PVpotentieel do not take part in the choice.
  c.Soort = DeriveHouseConnectionKind(c.Belasting.Aanwezig, c.SA.Aanwezig, c.OV.Aanwezig, c.Warmtepomp.Aanwezig,
                                      c.Laadpunt.Aanwezig, c.Opwekking.Aanwezig, c.PV.Aanwezig, c.Windmolen.Aanwezig,
                                      c.Accu.Aanwezig, c.HEMS.Aanwezig);
}

// For the versions that give the phases but not the kind.
void CompleteTypesAndDeriveKind(TAansluiting& c) {
  CompleteTypes(c);
  DeriveKind(c);
}

// For versions that give neither. The kind is set before the phases, here and in the two functions
// below, because DerivePhases hands over the whole connection, its kind included.
void CompleteTypesAndDerivePhasesAndKind(TAansluiting& c) {
  CompleteTypesAndDeriveKind(c);
  DerivePhases(c);
}

// The step for the oldest versions: load and fuse types stay exactly as the file gave them.
void CompleteCableTypesAndDerive(TAansluiting& c) {
  ReplaceHouseConnectionCableTypeByAlias(c);
  FillHouseConnectionCableTypeFromLibrary(c);
  DeriveKind(c);
  DerivePhases(c);
}

// One step further than the function above: the load type is completed too, the fuse type still is
// not.
void CompleteCableAndLoadTypesAndDerive(TAansluiting& c) {
  CompleteCableAndLoadTypes(c);
  DeriveKind(c);
  DerivePhases(c);
}

// The heat pump by its kind, dwelling, area and cos phi (W7.13 with two constants behind,
// which its reader passes over); before, by its power in MW.
void WriteHeatPump(TNetwerkSchrijver& out, const TAansluitingWarmtepomp& w) {
  // The caller has already written the tag; both branches end the line themselves.
  if (out.Version() >= HouseConnectionHeatPumpKindSince) {
    out.WriteReal(w.Aantal);
    out.WriteInteger(w.Soort);
    out.WriteInteger(w.Woningtype);
    out.WriteReal(w.Woonoppervlakte);
    out.WriteReal(w.Cosnom);
    WritePatternReference(out, w.Patroon);
    // An exact match of the version and not a range: the versions after this one end the line with
    // the pattern.
    if (out.Version() == HouseConnectionHeatPumpKindSince) {
      out.WriteReal(1);
      out.WriteReal(0);
    }
    out.EndLine();
    return;
  }
  // An older line holds one computed power, so kind, dwelling and area are lost in it. Read back
  // by ReadHeatPumpAsPower, the part becomes a number of wps1kW pumps of about the same total.
  out.WriteReal(CalcHeatPumpPower(w.Soort, w.Woningtype, w.Woonoppervlakte, w.Aantal));
  // The pattern is written on one side of the two constants or on the other, never twice: "power
  // pattern 1 0" from HeatPumpPatternSecondSince on, "power 1 0 pattern" before. The reader makes
  // the same distinction.
  if (out.Version() >= HeatPumpPatternSecondSince) WritePatternReference(out, w.Patroon);
  out.WriteReal(1);
  out.WriteReal(0);
  if (out.Version() < HeatPumpPatternSecondSince) WritePatternReference(out, w.Patroon);
  out.EndLine();
}

// Writes records for the parts that are marked present; the absence of a record is how an absent
// part is stored. A part with a type gets two lines, the type's values directly behind the line
// with its name. The tags do not run in numerical order, which does no harm since the reader goes
// by the tag.
void WriteParts(TNetwerkSchrijver& out, const TAansluiting& c) {
  const bool singlePhase = IsSinglePhase(c);
  if (c.Belasting.Aanwezig) {
    const TAansluitingBelasting& b = c.Belasting;
    out.WriteText("#11 ");
    // The form depends on the phase code that the "#1" line also carries. Load and generation
    // share this one choice.
    WritePowers(out, b, singlePhase);
    out.WriteInteger(b.GedragSoort);
    WriteGrowthReference(out, b.Groei);
    WritePatternReference(out, c.Patroon);
    out.WriteReal(b.InschakelFrequentie);
    if (out.Version() >= LoadPeaksReversedSince) out.WriteFlag(b.PiektOmgekeerd);
    out.EndLine();
  }
  if (c.SA.Aanwezig) {
    const TAansluitingSA& sa = c.SA;
    // The type is used without a test for null, so a part that is present must have its type
    // object, even one without a name. The same goes for the lighting, the inverters and the
    // battery.
    const TBelastingType& t = *sa.Belastingtype;
    out.WriteText("#12 ");
    out.WriteInteger(sa.Aantal);
    WriteGrowthReference(out, sa.Groei);
    WritePatternReference(out, sa.Patroon[1]);
    WritePatternReference(out, sa.Patroon[2]);
    out.WriteString(t.Naam);
    out.EndLine();
    out.WriteText("#13 ");
    for (int k = 1; k <= 2; ++k)
      for (const double v : {t.Cosinus[k], t.JaarVerbruik[k], t.Alfa[k], t.Beta[k]}) out.WriteReal(v);
    out.EndLine();
  }
  if (c.OV.Aanwezig) {
    const TOVType& t = *c.OV.OVtype;
    out.WriteText("#14 ");
    out.WriteInteger(c.OV.Aantal);
    out.WriteInteger(c.OV.Fasen);
    out.WriteString(t.Naam);
    out.EndLine();
    out.WriteText("#15 ");
    for (const double v : {t.Unom, t.Inom, t.Iontsteek, t.Cosnom}) out.WriteReal(v);
    out.EndLine();
  }
  if (c.Warmtepomp.Aanwezig) {
    out.WriteText("#16 ");
    WriteHeatPump(out, c.Warmtepomp);
  }
  // A part that the output version does not know is left out without any notice.
  if (c.Koken.Aanwezig && out.Version() >= HouseConnectionRiskAndCookingSince) {
    out.WriteText("#28 ");
    out.WriteReal(c.Koken.P);
    out.EndLine();
  }
  if (c.Laadpunt.Aanwezig) {
    out.WriteText("#27 ");
    out.WriteReal(c.Laadpunt.P);
    WritePatternReference(out, c.Laadpunt.Patroon);
    if (out.Version() >= ChargingPointTypeSince) out.WriteInteger(c.Laadpunt.V);
    out.EndLine();
  }
  if (c.LaadpuntPotentieel.Aanwezig && out.Version() >= HouseConnectionChargingDetailsSince) {
    out.WriteText("#29 ");
    out.WriteReal(c.LaadpuntPotentieel.P);
    WritePatternReference(out, c.LaadpuntPotentieel.Patroon);
    out.EndLine();
  }
  if (c.Opwekking.Aanwezig) {
    const TAansluitingOpwekking& o = c.Opwekking;
    out.WriteText("#17 ");
    WritePowers(out, o, singlePhase);
    out.WriteInteger(o.GedragSoort);
    WritePatternReference(out, o.Patroon);
    out.WriteReal(o.InschakelFrequentie);
    if (out.Version() >= HouseConnectionRiskAndCookingSince) out.WriteFlag(o.PiektOmgekeerd);
    out.EndLine();
  }
  if (c.PV.Aanwezig) {
    const TAansluitingPV& pv = c.PV;
    const TAansluitingPVInverter& inv = pv.Inverter;
    out.WriteText("#18 ");
    out.WriteReal(pv.Schaling);
    WritePatternReference(out, pv.Patroon);
    // Three groups are written even when the later ones are unused, because the fields behind them
    // are found by position.
    for (int k = 1; k <= 3; ++k)
      for (const double v : {pv.Paneel[k].Pnom, pv.Paneel[k].Orientatie, pv.Paneel[k].Helling}) out.WriteReal(v);
    out.WriteReal(inv.Pnom);
    out.WriteString(inv.RendementType->Naam);
    out.WriteInteger(inv.Fasen);
    out.WriteReal(inv.Uuit);
    // The order from here on is voltage, active power control, reactive power control, cable, just
    // as ReadPVPart takes them. A control moved on one side alone would shift the cable's fields.
    if (out.Version() >= HouseConnectionPVPowerControlSince)
      WriteActivePowerControl(out, inv.Pregeling.Taktiek, inv.Pregeling.Curve);
    WriteReactivePowerControl(out, inv.Qregeling, inv.Pnom);
    out.WriteReal(pv.Kabel.Doorsnede);
    out.WriteReal(pv.Kabel.Lengte);
    out.EndLine();
    // There is no EndLine after a type record in this function: the record writer is left to close
    // its own line.
    out.WriteText("#19 ");
    WriteEfficiencyCurveRecord(out, *inv.RendementType);
  }
  if (c.PVpotentieel.Aanwezig) {
    const TAansluitingPVpotentieel& p = c.PVpotentieel;
    out.WriteText("#26 ");
    for (const double v : {p.Paneel.Pnom, p.Paneel.Orientatie, p.Paneel.Helling, p.Uuit}) out.WriteReal(v);
    out.EndLine();
  }
  if (c.Windmolen.Aanwezig) {
    const TAansluitingWindmolen& w = c.Windmolen;
    const TAansluitingWindInverter& inv = w.Inverter;
    out.WriteText("#20 ");
    out.WriteReal(w.Windsnelheid);
    WritePatternReference(out, w.Patroon);
    out.WriteReal(w.Snom);
    out.WriteInteger(w.Soort);
    out.WriteReal(inv.Pnom);
    out.WriteString(inv.RendementType->Naam);
    out.WriteInteger(inv.Fasen);
    out.WriteReal(inv.Uuit);
    WriteReactivePowerControl(out, inv.Qregeling, inv.Pnom);
    out.WriteReal(w.Kabel.Doorsnede);
    out.WriteReal(w.Kabel.Lengte);
    out.EndLine();
    out.WriteText("#21 ");
    WriteEfficiencyCurveRecord(out, *inv.RendementType);
  }
  if (c.Accu.Aanwezig) {
    const TAansluitingAccu& a = c.Accu;
    out.WriteText("#22 ");
    out.WriteReal(a.Pref);
    out.WriteReal(a.SoC);
    WritePatternReference(out, a.Patroon);
    out.WriteReal(a.Capaciteit);
    out.WriteReal(a.Crate);
    out.WriteInteger(a.Soort);
    out.WriteReal(a.Inverter.Pnom);
    // The same order as in ReadBatteryPart, and again in the two curve records below.
    out.WriteString(a.Inverter.OplaadRendementType->Naam);
    out.WriteString(a.Inverter.OntlaadRendementType->Naam);
    out.WriteReal(a.Inverter.Cosref);
    out.EndLine();
    out.WriteText("#23 ");
    WriteEfficiencyCurveRecord(out, *a.Inverter.OplaadRendementType);
    out.WriteText("#24 ");
    WriteEfficiencyCurveRecord(out, *a.Inverter.OntlaadRendementType);
  }
  if (c.HEMS.Aanwezig) {
    out.WriteText("#25 ");
    out.WriteInteger(c.HEMS.Regime);
    // Written in full, although the reader would accept a line that ends after the first
    // parameter.
    for (int k = 0; k <= 2; ++k) out.WriteReal(c.HEMS.Parameter[k]);
    out.EndLine();
  }
}

}  // namespace sectie_huis_detail

// Writes the part of the "#1" line that comes behind the general element fields, in the order in
// which ReadMain takes it. It writes neither the tag nor the end of the line; both are the
// caller's.
void WriteHouseConnectionFields(TNetwerkSchrijver& out, const TAansluiting& c) {
  out.WriteFlag(c.s_PE);
  for (int k = 1; k <= 3; ++k) out.WriteInteger(c.k[k]);
  out.WriteReal(c.Lengte);
  out.WriteString(c.Kabeltype->Naam);
  out.WriteString(c.Aardingsconfiguratie);
  out.WriteFlag(c.s_Nh_PEh);
  out.WriteFlag(c.s_PEh_PEh);
  out.WriteFlag(c.s_PEh_a);
  out.WriteReal(c.Ra);
  out.WriteFlag(c.s_Hh);
  out.WriteString(c.Smeltveiligheidtype->Naam);
  out.WriteString(c.Stroomtype->Naam);
  out.WriteInteger(c.Fasen);
  out.WriteInteger(c.Soort);
  out.WriteString(c.Aansluitwaarde);
  out.WriteReal(c.Iaardlek);
  // Tested at the field's own place in the line, between Iaardlek and the position, like the
  // matching test in ReadMain.
  if (out.Version() >= HouseConnectionRiskAndCookingSince) out.WriteFlag(c.Risico);
  out.WriteReal(c.GX);
  out.WriteReal(c.GY);
  out.WriteString(c.Adres);
  out.WriteString(c.Postcode);
  out.WriteString(c.Woonplaats);
  WriteElementSwitchState(out, c);
  if (out.Version() >= CableTypeLibraryValuesSince) WriteCableTypeLibraryValues(out, *c.Kabeltype);
}

// Writes what follows the "#1" line. The names there are written even when empty, but a fuse or
// protection type without content gets no record, and the reader then keeps what the name lookup
// gave.
void WriteHouseConnectionRecords(TNetwerkSchrijver& out, const TAansluiting& c) {
  out.WriteText("#2 ");
  WriteCableTypeRecord(*c.Kabeltype, out);
  if (!IsFuseTypeEmpty(*c.Smeltveiligheidtype)) {
    out.WriteText("#3 ");
    WriteFuseTypeRecord(*c.Smeltveiligheidtype, out);
  }
  if (!IsCurrentProtectionTypeEmpty(*c.Stroomtype)) {
    out.WriteText("#4 ");
    WriteCurrentProtectionTypeRecord(*c.Stroomtype, out);
  }
  WriteGeoPointsRecord(out, c.GeoSerie);
  sectie_huis_detail::WriteParts(out, c);
}

// All versions share the same creation, reading and check, and differ in the completion that runs
// between the last record and the check. Hence five descriptions that differ in one entry.
void ReadHouseConnectionSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_huis_detail;
  static constexpr TElementKind<TAansluiting> kind{&CreateHouseConnection, &ReadMain, &ReadRecord, &CompleteTypes,
                                                   &CheckHouseConnection, true};
  static constexpr TElementKind<TAansluiting> derivingKind{&CreateHouseConnection, &ReadMain, &ReadRecord,
                                                           &CompleteTypesAndDeriveKind, &CheckHouseConnection, true};
  static constexpr TElementKind<TAansluiting> derivingPhasesKind{&CreateHouseConnection, &ReadMain, &ReadRecord,
                                                                 &CompleteTypesAndDerivePhasesAndKind,
                                                                 &CheckHouseConnection, true};
  static constexpr TElementKind<TAansluiting> withoutFuseFixKind{&CreateHouseConnection, &ReadMain, &ReadRecord,
                                                                 &CompleteCableAndLoadTypesAndDerive,
                                                                 &CheckHouseConnection, true};
  static constexpr TElementKind<TAansluiting> cableTypeOnlyKind{&CreateHouseConnection, &ReadMain, &ReadRecord,
                                                                &CompleteCableTypesAndDerive, &CheckHouseConnection,
                                                                true};
  // The tests run from new to old, and each relies on the ones before it having failed. Going
  // down, the steps are: types only; kind derived as well; phases derived as well; then without
  // the fuse type; and at last the cable type alone. A new threshold has to be put in at its place
  // in this order.
  if (context.Version >= HouseConnectionKindSince) ReadElementSectionOf(context, kind);
  else if (context.Version >= HouseConnectionPhasesSince) ReadElementSectionOf(context, derivingKind);
  else if (context.Version >= HouseConnectionFuseTypeFixSince) ReadElementSectionOf(context, derivingPhasesKind);
  else if (context.Version >= HouseConnectionLoadTypeFillSince) ReadElementSectionOf(context, withoutFuseFixKind);
  else ReadElementSectionOf(context, cableTypeOnlyKind);
}

}  // namespace wexa
