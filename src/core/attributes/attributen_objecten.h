// The attribute catalogues and getters of nodes, branches (common part and every branch kind,
// with cable and connection parts), three-winding transformers, switchgear, growths, patterns,
// behaviours, texts, frames and main cables. The framework they follow is attributen.h.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

struct TNetwerk;
struct TKnooppunt;
struct TTak;
struct TVerbinding;
struct TVerbindingdeel;
struct TKabel;
struct TKabeldeel;
struct TTrafo;
struct TSmoorSpoel;
struct TSpecialTrafo;
struct TLink;
struct TDwTrafo;
struct TSecundair;
struct TMeetveld;
struct TLastSchakelaar;
struct TSmeltVeiligheid;
struct TVermogenSchakelaar;
struct TVerklikker;
struct TGroei;
struct TPatroon;
struct TGedrag;
struct TTekst;
struct TKader;
struct THoofdkabel;
struct TAttribuutBeschrijving;
struct TAttribuutWaarde;
class TAttribuutBoom;

// ---- Nodes ----

void BuildNodeAttributeTree(TAttribuutBoom& tree);
void KnooppuntAttribuutWaarde(const TKnooppunt& node, const TAttribuutBeschrijving& description,
                              const TNetwerk& network, TAttribuutWaarde& value);

// ---- Branches ----

// Branch kind 1..6: the common head, the kind's block, the result groups. Another kind gets
// the common head and the groups that every kind gets.
void BuildBranchAttributeTree(TAttribuutBoom& tree, uint8_t branchKind);
// What every branch has: identity, ends, particulars, and the branch results.
void GetBranchAttributeValue(const TTak& branch, const TAttribuutBeschrijving& description, const TNetwerk& network,
                             TAttribuutWaarde& value);
void GetCableAttributeValue(const TKabel& cable, const TAttribuutBeschrijving& description, const TNetwerk& network,
                            TAttribuutWaarde& value);
// One cable part: 161..166 and 171..188; any other number stays as reset.
void GetCablePartAttributeValue(const TKabeldeel& part, const TAttribuutBeschrijving& description,
                                TAttribuutWaarde& value);
void GetConnectionAttributeValue(const TVerbinding& connection, const TAttribuutBeschrijving& description,
                                 const TNetwerk& network, TAttribuutWaarde& value);
// One connection part: 161..175; any other number stays as reset.
void GetConnectionPartAttributeValue(const TVerbindingdeel& part, const TAttribuutBeschrijving& description,
                                     const TNetwerk& network, TAttribuutWaarde& value);
void GetLinkAttributeValue(const TLink& link, const TAttribuutBeschrijving& description, const TNetwerk& network,
                           TAttribuutWaarde& value);
void GetChokeCoilAttributeValue(const TSmoorSpoel& coil, const TAttribuutBeschrijving& description,
                                const TNetwerk& network, TAttribuutWaarde& value);
void GetTransformerAttributeValue(const TTrafo& transformer, const TAttribuutBeschrijving& description,
                                  const TNetwerk& network, TAttribuutWaarde& value);
void GetSpecialTransformerAttributeValue(const TSpecialTrafo& transformer, const TAttribuutBeschrijving& description,
                                         const TNetwerk& network, TAttribuutWaarde& value);
// The getter of the branch's own kind (the common getter for a branch of no known kind).
void GetBranchKindAttributeValue(const TTak& branch, const TAttribuutBeschrijving& description,
                                 const TNetwerk& network, TAttribuutWaarde& value);

// Summaries of the loads along a cable. Distances are percent of the length; powers MW, Mvar.
struct TCableLoadSummary {
  int32_t Afstand{};
  double P{};
  double Q{};
  std::string Gedrag;
  std::string Groei;
  std::string Profiel;
};
struct TCableSASummary {
  int32_t Afstand{};
  int32_t Aantal{};
  std::string Type;
  std::string Groei;
  std::string Profiel;
};
struct TCableLightingSummary {
  int32_t Afstand{};
  int32_t Aantal{};
  std::string Type;
};
TCableLoadSummary SummariseCableLoads(const TKabel& cable);
TCableSASummary SummariseCableSALoads(const TKabel& cable);
TCableLightingSummary SummariseCableLightingLoads(const TKabel& cable);
double SumCablePVPower(const TKabel& cable);
double SumCableChargingPointPower(const TKabel& cable);
double SumCableCookingPower(const TKabel& cable);
double SumCableHeatPumpPower(const TKabel& cable);

// ---- Three-winding transformers (no catalogue of their own) ----

void GetThreeWindingTransformerAttributeValue(const TDwTrafo& transformer, const TAttribuutBeschrijving& description,
                                              const TNetwerk& network, TAttribuutWaarde& value);

// ---- Switchgear ----

// Secondary kind 1 measuring field, 2 load switch, 3 fuse, 4 circuit breaker, 5 fault
// indicator; any other kind gets the common entries only.
void BuildSwitchgearAttributeTree(TAttribuutBoom& tree, uint8_t secondaryKind);
void GetSwitchgearAttributeValue(const TSecundair& secondary, const TAttribuutBeschrijving& description,
                                 const TNetwerk& network, TAttribuutWaarde& value);
void GetMeasuringFieldAttributeValue(const TMeetveld& field, const TAttribuutBeschrijving& description,
                                     const TNetwerk& network, TAttribuutWaarde& value);
void GetLoadSwitchAttributeValue(const TLastSchakelaar& loadSwitch, const TAttribuutBeschrijving& description,
                                 const TNetwerk& network, TAttribuutWaarde& value);
void GetFuseAttributeValue(const TSmeltVeiligheid& fuse, const TAttribuutBeschrijving& description,
                           const TNetwerk& network, TAttribuutWaarde& value);
void GetCircuitBreakerAttributeValue(const TVermogenSchakelaar& breaker, const TAttribuutBeschrijving& description,
                                     const TNetwerk& network, TAttribuutWaarde& value);
void GetFaultIndicatorAttributeValue(const TVerklikker& indicator, const TAttribuutBeschrijving& description,
                                     const TNetwerk& network, TAttribuutWaarde& value);
// The getter of the secondary object's own kind.
void GetSecondaryKindAttributeValue(const TSecundair& secondary, const TAttribuutBeschrijving& description,
                                    const TNetwerk& network, TAttribuutWaarde& value);

// ---- Growths, patterns, behaviours, texts, frames, main cables ----

void BuildGrowthAttributeTree(TAttribuutBoom& tree);
void BuildPatternAttributeTree(TAttribuutBoom& tree);
void BuildTextAttributeTree(TAttribuutBoom& tree);
void BuildFrameAttributeTree(TAttribuutBoom& tree);
// Fills the tree only for kind 1; any other kind leaves it empty.
void BuildMainCableAttributeTree(TAttribuutBoom& tree, int32_t kind);
void GetGrowthAttributeValue(const TGroei& growth, const TAttribuutBeschrijving& description, TAttribuutWaarde& value);
void GetPatternAttributeValue(const TPatroon& pattern, const TAttribuutBeschrijving& description,
                              TAttribuutWaarde& value);
void GetBehaviourAttributeValue(const TGedrag& behaviour, const TAttribuutBeschrijving& description,
                                TAttribuutWaarde& value);
void GetTextAttributeValue(const TTekst& text, const TAttribuutBeschrijving& description, const TNetwerk& network,
                           TAttribuutWaarde& value);
void GetFrameAttributeValue(const TKader& frame, const TAttribuutBeschrijving& description, const TNetwerk& network,
                            TAttribuutWaarde& value);
// Numbers above 200 first recompute the main cable's result summary from its cables.
void GetMainCableAttributeValue(THoofdkabel& mainCable, const TAttribuutBeschrijving& description,
                                const TNetwerk& network, TAttribuutWaarde& value);

}  // namespace wexa
