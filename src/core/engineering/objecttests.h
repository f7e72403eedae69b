// Small tests on network objects: which conductors the per-conductor model builds for a
// branch, node or house connection, cable joints and nodes of house connections only, which
// kinds have a loading degree, the earthing node and side of an object at a node; and the main
// cables (the cables that share a name) for the exports and the network report. Whether the
// switches of a side are closed is the model's (core/model/objectgegevens.h).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/model/objectgegevens.h"

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TKnooppunt;
struct TTak;
struct TKabel;
struct TDwTrafo;
struct TElement;
struct TAansluiting;
struct THarmonischenType;
struct THoofdkabel;

// ---- Conductor presence ----
// A type value counts when it is not exactly 0. A cable's type is that of its first part; a
// cable without parts or type, and a house connection without cable type, have no data.

// A cable: r_g or x_g; every other branch kind: true.
bool HasBranchPhaseConductorData(const TTak& branch);
// From the low-voltage test of the side's node (another side: true); a cable also needs phase
// data and Nul; a choke coil or link always has one.
bool HasBranchNeutralConductor(const TTak& branch, int32_t side);
// A cable: r_a or x_a; every other branch kind: true.
bool HasBranchEarthConductorData(const TTak& branch);
// The extra conductors h1..h4: a cable by r_h or x_h, a link when its first node is low
// voltage; other kinds never.
bool HasBranchExtraConductorData(const TTak& branch);
bool NodeHasExtraConductors(const TKnooppunt& node);
bool HasHouseConnectionPhaseConductorData(const TAansluiting& connection);
bool HasHouseConnectionNeutralConductor(const TAansluiting& connection);
bool HasHouseConnectionEarthConductorData(const TAansluiting& connection);
bool HasHouseConnectionExtraConductorData(const TAansluiting& connection);

// ---- Kinds and content ----

// Machines, transformer loads, wind turbines, house connections, batteries and PV.
bool IsLoadingElementKindCode(uint8_t elementKind);
bool HasElementKindLoading(const TElement& element);
// Every branch but a link without Beperkt.
bool HasBranchLoading(const TTak& branch);
// A battery, or a house connection whose battery part is switched on.
bool IsBatteryObject(const TKardonObject* object);
// Unom of 100 kV and above; false for nil.
bool IsExtraHighVoltageNode(const TKnooppunt* node);
bool HasHarmonicsTypeValues(const THarmonischenType& type);
bool AnyDoubleNonZero(std::span<const double> values);
// Whether the network's properties hold anything to save.
bool HasNetworkPropertiesContent(const TNetwerk& network);
bool HasCableLoads(const TKabel& cable);
// A node whose earthing configuration names a joint ("mof"), or that is drawn with point
// symbols only and joins cables only.
bool IsJointNode(const TKnooppunt& node);
// A joint node with exactly one branch.
bool IsCableEndJointNode(const TKnooppunt& node);
// A node drawn with point symbols, with house connections as its only elements and no
// transformer or cable with cable loads among its branches.
bool IsPlainHouseConnectionNode(const TKnooppunt& node);

// ---- Object relations ----

// The side of a branch (1, 2), three-winding transformer (1..3) or element (1) at the node;
// 0 when it does not touch it, for other kinds and for nil.
int32_t GetSideAtNode(const TKardonObject* object, const TKnooppunt* node);
// The node at which the star point of the side is earthed (earthing mode 2); nullptr when
// there is no separate earthing node.
TKnooppunt* GetEarthingNode(const TKardonObject* object, int32_t side);

// ---- Main cables ----

// Main cables in the order in which their names first occur; owned by whoever built the list
// and freed with FreeMainCableList.
using TMainCableList = std::vector<THoofdkabel*>;

// Groups the named cables of cables by name (ignoring case) into main cables added to names,
// then takes into them the cables of moreCables whose name is already there; fills length,
// cables, results and the two end nodes. Sets LLBool slots 1 and 2 of every grouped cable to
// whether another cable of its main cable shares its first, respectively second, node.
void BuildMainCableList(const std::vector<TKardonObject*>& cables, const std::vector<TKardonObject*>& moreCables,
                        TMainCableList& names);
// Makes node an end node unless it is one already or both are taken.
void AddMainCableEndNode(THoofdkabel& mainCable, TKnooppunt* node);
// Frees every main cable of the list (not its cables) and empties the list.
void FreeMainCableList(TMainCableList& names);

}  // namespace wexa
