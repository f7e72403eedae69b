// The readers and writers of the branch, element and secondary sections of a network file,
// as the section tables (sectietabel_objecten.cpp) enter them: every reader takes the read's
// state and the kind code of its table entry, every writer the kind code of the section.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TSectieLeesContext;
class TNetwerkSchrijver;

// Branches (kind codes 2..6): [LINK], [CABLE], [TRANSFORMER], [SPECIAL TRANSFORMER], [COIL].
void WriteBranchSection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t branchKind);
void ReadLinkSection(TSectieLeesContext& context, uint8_t kind);
void ReadCableSection(TSectieLeesContext& context, uint8_t kind);
void ReadTransformerSection(TSectieLeesContext& context, uint8_t kind);
void ReadSpecialTransformerSection(TSectieLeesContext& context, uint8_t kind);
void ReadChokeCoilSection(TSectieLeesContext& context, uint8_t kind);

// Elements (kind codes 1, 2, 4, 5, 7, 9, 11, 13, 14, 15).
void WriteElementSection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t elementKind);
void ReadSourceSection(TSectieLeesContext& context, uint8_t kind);
void ReadSynchronousGeneratorSection(TSectieLeesContext& context, uint8_t kind);
void ReadAsynchronousGeneratorSection(TSectieLeesContext& context, uint8_t kind);
void ReadAsynchronousMotorSection(TSectieLeesContext& context, uint8_t kind);
void ReadLoadSection(TSectieLeesContext& context, uint8_t kind);
// The single-phase generators of the older versions, read as loads of negative power.
void ReadSpecialGeneratorSection(TSectieLeesContext& context, uint8_t kind);
void ReadShuntCapacitorSection(TSectieLeesContext& context, uint8_t kind);
void ReadEarthingTransformerSection(TSectieLeesContext& context, uint8_t kind);
void ReadHouseConnectionSection(TSectieLeesContext& context, uint8_t kind);
void ReadBatterySection(TSectieLeesContext& context, uint8_t kind);
void ReadPVSection(TSectieLeesContext& context, uint8_t kind);

// Secondary objects (kind codes 1..4): [MEASURE FIELD], [LOAD SWITCH], [FUSE],
// [CIRCUIT BREAKER].
void WriteSecondarySection(const TNetwerk& network, TNetwerkSchrijver& out, uint8_t secondaryKind);
void ReadMeasuringFieldSection(TSectieLeesContext& context, uint8_t kind);
void ReadFuseSection(TSectieLeesContext& context, uint8_t kind);
void ReadCircuitBreakerSection(TSectieLeesContext& context, uint8_t kind);
void ReadLoadSwitchSection(TSectieLeesContext& context, uint8_t kind);

}  // namespace wexa
