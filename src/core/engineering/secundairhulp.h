// Where objects sit and what they may carry: the switchgear and protections at a branch end,
// switch states, nominal and smallest tripping currents, whether nodes or branches may be
// merged, the voltage class of a node, snapping to the drawing grid, and clearing the analyses'
// scratch fields. The node and bay at a side of an object or a secondary object are the model's
// (core/model/objectgegevens.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/model/objectgegevens.h"

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TKnooppunt;
struct TTak;
struct TSecundair;
struct TAansluiting;

// ---- Switchgear at a branch end ----
// A secondary object sits at (carrier, side) when its KardonObject is carrier and its Zijde
// is side; deleted secondary objects are skipped.

// A fuse, or a circuit breaker (with relaysOnly only one with some protection function).
bool HasProtectionAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side, bool relaysOnly);
// A load switch or circuit breaker.
bool HasSwitchAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side);
bool HasFaultIndicatorAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side);
bool HasMeasuringFieldAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side);
// The first load switch or circuit breaker there; nullptr when none.
TSecundair* FindSwitchAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side);
// Whether a new secondary object of the kind may be placed there: one measuring field, one
// fault indicator, and one switch or protection per end (a fuse may join a load switch).
bool CanPlaceSecondary(uint8_t secondaryKind, const TKardonObject* carrier, int32_t side, const TNetwerk& network);

// ---- Switch states ----

// 0 all three open, 1 all closed, 2 mixed.
int32_t MergeThreePhaseStates(bool l1, bool l2, bool l3);
// The state of the per-phase switches at a side of a branch or element; -1 for other objects
// and sides.
int32_t GetSidePhaseSwitchState(const TKardonObject* object, int32_t side);
// GetSidePhaseSwitchState at a load switch's or circuit breaker's place; -1 for other kinds.
int32_t GetSwitchPhaseState(const TSecundair* secondary);

// ---- Currents of protective devices (A) ----

// The nominal current and the name of the type that gives it: the type of a load switch,
// fuse or circuit breaker; the smaller current transformer of a measuring field. 0 and empty
// for other kinds and missing types.
double GetSecondaryInomAndTypeName(const TSecundair* secondary, std::string& typeName);
double GetSecondaryInom(const TSecundair* secondary);
// The smallest tripping currents by direction; 0 where none is known.
void GetSecondaryMinTripCurrents(const TSecundair* secondary, double& nonDirectional, double& forward,
                                 double& backward);
double GetSecondaryMinTripCurrent(const TSecundair* secondary);
// The smallest tripping current of a house connection's current protection and fuse.
double HouseConnectionProtectionCurrent(const TAansluiting& connection);

// ---- Merging ----

// The first two non-deleted cables at the node (SecTakken first); true when exactly two are.
bool FindTwoCablesAtNode(const TKnooppunt& node, TTak*& first, TTak*& second);
// True when the node only joins two cables or links that do not run between the same two
// nodes, and no switch or protection sits at it; first and second are those two.
bool CanMergeBranchesAtNode(const TNetwerk& network, const TKnooppunt& node, TTak*& first, TTak*& second);
// True when no branch or three-winding transformer joins the two nodes and at least one of
// them has no source.
bool CanMergeNodes(const TNetwerk& network, const TKnooppunt& node, const TKnooppunt& other);
// No non-deleted source element sits at the node.
bool IsNodeWithoutSource(const TKnooppunt& node);
// False when a mutual coupling joins the two branches (in either order).
bool HasNoMutualCoupling(const TNetwerk& network, const TTak* branch, const TTak* other);
void SwapNodeReferences(TKnooppunt*& a, TKnooppunt*& b);
void SwapIntegers(int32_t& a, int32_t& b);

// ---- Drawing grid ----

// The coordinate rounded to the nearest multiple of the grid step (20) or the fine step (5),
// halves away from zero.
int32_t SnapToDrawingGrid(int32_t x);
int32_t SnapToFineGrid(int32_t x);
// The same for any step above 0; the coordinate itself for a step of 0 or less.
int32_t SnapToGridStep(int32_t x, int32_t step);
// False for a link drawn as a rail (RailVastheid above 0).
bool IsDrawnAsBranch(const TTak* branch);
bool IsRailLink(const TTak* branch);

// ---- Voltage classes (Unom in kV); false for nil ----

bool IsLowVoltageNode(const TKnooppunt* node);     // below 1
bool IsMediumVoltageNode(const TKnooppunt* node);  // 1 up to 35
bool IsHighVoltageNode(const TKnooppunt* node);    // 35 up to 100

// ---- Scratch fields ----
// Bits 1, 2 and 4 of a mask choose slots 1, 2 and 3. The objects visited: nodes and their
// elements, branches, three-winding transformers, secondary objects, texts, frames, legends.

// Sets the chosen LLBool slots to false.
void ClearSwitchingGroups(TNetwerk& network, uint8_t mask);
// Clears the chosen DevBool, DevInt, DevReal, DevString and DevObject slots, and the DevInt
// and DevReal slots of the stored selections by intMask and realMask.
void ClearNetworkDevFields(TNetwerk& network, uint8_t boolMask, uint8_t intMask, uint8_t realMask,
                           uint8_t stringMask, uint8_t objectMask);

}  // namespace wexa
