// The sections of the branches, elements and secondary objects: the reader of each tag and
// the writers in the order of the file (see secties.h).
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/sectie_objecten.h"
#include "core/fileformat/secties.h"
#include "core/model/kardonobject.h"

namespace wexa {

namespace sectietabel_objecten_detail {

// Ties each tag to its reader and to the kind code that reader is called with. Where no bounds are
// given, the defaults 0 and 99 of TSectionReader hold. Both bounds are inclusive, so a section
// that ends when its data moves into [CABLE] has CableSubObjectsInCableSince - 1 as its last
// version: were that constant 60, version 59 would still find [CABLE LOAD] and version 60 would
// not. Two tags may share a kind: [SPECIAL GENERATOR] carries ekBelasting just as [LOAD] does, but
// has its own reader. The tags all differ, so the order of the entries decides nothing.
constexpr TSectionReader Readers[] = {
    {"[LINK]", &ReadLinkSection, tkLink},
    {"[CABLE]", &ReadCableSection, tkKabel},
    {"[TRANSFORMER]", &ReadTransformerSection, tkTrafo},
    {"[SPECIAL TRANSFORMER]", &ReadSpecialTransformerSection, tkSpecialTrafo},
    {"[COIL]", &ReadChokeCoilSection, tkSmoorSpoel},
    {"[SOURCE]", &ReadSourceSection, ekNetvoeding},
    {"[SYNCHRONOUS GENERATOR]", &ReadSynchronousGeneratorSection, ekSyngen},
    {"[ASYNCHRONOUS GENERATOR]", &ReadAsynchronousGeneratorSection, ekASynGen},
    {"[ASYNCHRONOUS MOTOR]", &ReadAsynchronousMotorSection, ekASynMot},
    {"[LOAD]", &ReadLoadSection, ekBelasting},
    {"[SHUNTCAPACITOR]", &ReadShuntCapacitorSection, ekCondensator},
    {"[ZIGZAGCOIL]", &ReadEarthingTransformerSection, ekNultrafo},
    {"[SPECIAL GENERATOR]", &ReadSpecialGeneratorSection, ekBelasting, 0, SpecialGeneratorSectionUntil},
    {"[HOME]", &ReadHouseConnectionSection, ekAansluiting},
    {"[ACCU]", &ReadBatterySection, ekAccu},
    {"[PV]", &ReadPVSection, ekPV, PVSectionsSince},
    {"[MEASURE FIELD]", &ReadMeasuringFieldSection, skMeetveld, MeasuringFieldSectionSince},
    {"[FUSE]", &ReadFuseSection, skSmeltVeiligheid},
    {"[CIRCUIT BREAKER]", &ReadCircuitBreakerSection, skVermogenSchakelaar},
    {"[LOAD SWITCH]", &ReadLoadSwitchSection, skLastSchakelaar, LoadSwitchSectionSince},
    {"[CABLE LOAD]", &ReadCableSubObjectSection, CableSubObjectLoads, 0, CableSubObjectsInCableSince - 1},
    {"[CABLE SA]", &ReadCableSubObjectSection, CableSubObjectLoadGroups, 0, CableSubObjectsInCableSince - 1},
    {"[CABLE PL]", &ReadCableSubObjectSection, CableSubObjectLighting, 0, CableSubObjectsInCableSince - 1},
    {"[CABLE PV]", &ReadCableSubObjectSection, CableSubObjectPV, PVSectionsSince, CableSubObjectsInCableSince - 1},
    {"[CABLE HEATPUMP]", &ReadCableSubObjectSection, CableSubObjectHeatPumps, CableHeatPumpSectionSince,
     CableSubObjectsInCableSince - 1},
};

// Between [NODE] and [TEXT]: an object refers by number only to what an earlier section holds.
constexpr TSectionWriter Writers[] = {
    {&WriteBranchSection, tkLink},
    {&WriteBranchSection, tkKabel},
    {&WriteBranchSection, tkTrafo},
    {&WriteBranchSection, tkSpecialTrafo},
    {&WriteBranchSection, tkSmoorSpoel},
    {&WriteElementSection, ekNetvoeding},
    {&WriteElementSection, ekSyngen},
    {&WriteElementSection, ekASynGen},
    {&WriteElementSection, ekASynMot},
    {&WriteElementSection, ekBelasting},
    {&WriteElementSection, ekCondensator},
    {&WriteElementSection, ekNultrafo},
    {&WriteElementSection, ekAansluiting},
    {&WriteElementSection, ekAccu},
    {&WriteElementSection, ekPV},
    {&WriteSecondarySection, skMeetveld},
    {&WriteSecondarySection, skSmeltVeiligheid},
    {&WriteSecondarySection, skVermogenSchakelaar},
    {&WriteSecondarySection, skLastSchakelaar},
};

}  // namespace sectietabel_objecten_detail

// The span looks straight at the constexpr table, which lives as long as the program, so a caller
// may keep it. Its length follows from the array, and a new entry needs no change here.
std::span<const TSectionReader> ObjectSectionReaders() { return sectietabel_objecten_detail::Readers; }

// Callers must walk this span from front to back, since its order is the order of the file. The
// [CABLE LOAD] family has readers above but no entry here; its writer is
// WriteCableSubObjectSection, which belongs after [LEGEND].
std::span<const TSectionWriter> ObjectSectionWriters() { return sectietabel_objecten_detail::Writers; }

}  // namespace wexa
