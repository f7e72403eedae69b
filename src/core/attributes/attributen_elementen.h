// The attribute catalogues and getters of the fifteen element kinds (sources, machines, loads,
// shunts, earthing transformers, wind turbines, house connections, batteries, PV): the common
// element entries and results, and one getter per kind. The framework they follow is attributen.h.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TElement;
struct TNetvoeding;
struct TSyngen;
struct TSynMot;
struct TASynGen;
struct TASynMot;
struct TASynMotGroep;
struct TBelasting;
struct TTrafoBel;
struct TCondensator;
struct TSpoel;
struct TNultrafo;
struct TWindturbine;
struct TAansluiting;
struct TAccu;
struct TPV;
struct TWexaKnoopResult;
struct TWexaSituatie;
struct TAttribuutBeschrijving;
struct TAttribuutWaarde;
class TAttribuutBoom;
class TCatalogusBouwer;

// Element kind 1..15: the head entries, the kind's own entries, the result groups. A kind of
// 0 or above 15 gets the head entries and the result entries that every kind gets. Power units
// (kVA or MVA) and the decimals of the apparent powers are fixed when this runs.
void BuildElementAttributeTree(TAttribuutBoom& tree, uint8_t elementKind);

// What every element has: its node, identity, particulars, reliability data and the results of
// the network loading, the per-conductor load flow, harmonics, flicker and reliability.
void GetElementAttributeValue(const TElement& element, const TAttribuutBeschrijving& description,
                              const TNetwerk& network, TAttribuutWaarde& value);

void GetSourceAttributeValue(const TNetvoeding& source, const TAttribuutBeschrijving& description,
                             const TNetwerk& network, TAttribuutWaarde& value);
void GetSynchronousGeneratorAttributeValue(const TSyngen& generator, const TAttribuutBeschrijving& description,
                                           const TNetwerk& network, TAttribuutWaarde& value);
void GetSynchronousMotorAttributeValue(const TSynMot& motor, const TAttribuutBeschrijving& description,
                                       const TNetwerk& network, TAttribuutWaarde& value);
void GetAsynchronousGeneratorAttributeValue(const TASynGen& generator, const TAttribuutBeschrijving& description,
                                            const TNetwerk& network, TAttribuutWaarde& value);
void GetAsynchronousMotorAttributeValue(const TASynMot& motor, const TAttribuutBeschrijving& description,
                                        const TNetwerk& network, TAttribuutWaarde& value);
void GetMotorGroupAttributeValue(const TASynMotGroep& group, const TAttribuutBeschrijving& description,
                                 const TNetwerk& network, TAttribuutWaarde& value);
// P, Q, S, I and cos are those of the sums of the six phase values; the load itself is not
// changed (its working values stay as growth and scenario set them).
void GetLoadAttributeValue(const TBelasting& load, const TAttribuutBeschrijving& description,
                           const TNetwerk& network, TAttribuutWaarde& value);
void GetTransformerLoadAttributeValue(const TTrafoBel& load, const TAttribuutBeschrijving& description,
                                      const TNetwerk& network, TAttribuutWaarde& value);
void GetCapacitorAttributeValue(const TCondensator& capacitor, const TAttribuutBeschrijving& description,
                                const TNetwerk& network, TAttribuutWaarde& value);
void GetShuntCoilAttributeValue(const TSpoel& coil, const TAttribuutBeschrijving& description,
                                const TNetwerk& network, TAttribuutWaarde& value);
void GetEarthingTransformerAttributeValue(const TNultrafo& transformer, const TAttribuutBeschrijving& description,
                                          const TNetwerk& network, TAttribuutWaarde& value);
void GetWindTurbineAttributeValue(const TWindturbine& turbine, const TAttribuutBeschrijving& description,
                                  const TNetwerk& network, TAttribuutWaarde& value);
void GetHouseConnectionAttributeValue(const TAansluiting& connection, const TAttribuutBeschrijving& description,
                                      const TNetwerk& network, TAttribuutWaarde& value);
void GetBatteryAttributeValue(const TAccu& battery, const TAttribuutBeschrijving& description,
                              const TNetwerk& network, TAttribuutWaarde& value);
void GetPVAttributeValue(const TPV& pv, const TAttribuutBeschrijving& description, const TNetwerk& network,
                         TAttribuutWaarde& value);
// The getter of the element's own kind (the common getter for an element of no known kind).
void GetElementKindAttributeValue(const TElement& element, const TAttribuutBeschrijving& description,
                                  const TNetwerk& network, TAttribuutWaarde& value);

// The touch-voltage result of a house connection: the one in front of its connection cable when
// present, else the one behind it; nullptr when it has neither.
const TWexaKnoopResult* HouseConnectionTouchResult(const TAansluiting& connection);
// The first situation of that result; nullptr without a result or situations.
const TWexaSituatie* HouseConnectionFirstSituation(const TAansluiting& connection);

// The touch-voltage group: header "Aanrakingsveiligheid" (bWexa) with 241 Ifout, 242 Ufout,
// 243 Umens, 244 Imens, 245 tmax, 246 tuit, 247 Aanrakingsveilig, 248 tvrij, 249 Onderbreking.
void AddTouchSafetyAttributes(TCatalogusBouwer& builder);
// The touch-voltage rows 241..249 (Ifout, Ufout, Umens, Imens, tmax, tuit, Aanrakingsveilig,
// tvrij, Onderbreking) of an object from its touch result; the fault-location mark of the object
// decides Ifout and tvrij. A result that is missing or holds no situation gives not available.
void TouchSafetyResultValue(const TKardonObject& object, const TWexaKnoopResult* result,
                            const TAttribuutBeschrijving& description, TAttribuutWaarde& value);

}  // namespace wexa
