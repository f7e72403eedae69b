// Snapshot lists: the states a calculation may change while it works (tap positions, switch
// states, selection flags and working values), recorded before it starts and written back, in
// list order, when it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TKardonObject;

enum TSnapItemSoort : uint8_t {
  ssTap,
  ss_Tap,
  ssClosed,
  ssFirstClosed,
  ssSecClosed,
  ssThirdClosed,
  ss_Closed,
  ss_FirstClosed,
  ss_SecClosed,
  ss_ThirdClosed,
  ssUref,
  ssCosref,
  ssP,
  ssQ,
  ssP2,
  ssQ2,
  ssv,
  ssz,
  ssAantal,
  ssB,
  ss_P,
  ss_Q,
  ss_P2,
  ss_Q2,
  ss_v,
  ss_z,
  ss_Aantal,
  ss_B,
  ssSOC,
  ss_SOC,
  ss_RegelingSoort,
  ss_Isochroon,
  ssForceDeleted,
  ssSelected,
};

// One recorded state of one object (not owned). ObjectValue is kept for object-valued states;
// none of the states here uses it.
struct TSnapItem {
  TSnapItemSoort Soort{};
  TKardonObject* KardonObject{};
  bool BoolValue{};
  int32_t IntValue{};
  double RealValue{};
  void* ObjectValue{};
};

// The list owns its items; a later item wins over an earlier one for the same field.
using TSnapshotList = std::vector<TSnapItem>;

std::unique_ptr<TSnapshotList> NewSnapshotList();
void AddSnapBool(TSnapshotList& List, TSnapItemSoort Soort, TKardonObject* Object, bool Value);
void AddSnapInt(TSnapshotList& List, TSnapItemSoort Soort, TKardonObject* Object, int32_t Value);
void AddSnapReal(TSnapshotList& List, TSnapItemSoort Soort, TKardonObject* Object, double Value);

// Tap positions of transformers, special transformers (the three phase taps packed as
// (a + 50) + 100 (b + 50) + 10000 (c + 50)) and three-winding transformers.
void SnapMaak(const TNetwerk& Netwerk, TSnapshotList& List);
// Conductor switches of elements and branch ends, switch states of three-winding transformers.
void SnapshotSwitchStates(const TNetwerk& Netwerk, TSnapshotList& List);
// Selection flags of every drawn object.
void SnapshotSelection(const TNetwerk& Netwerk, TSnapshotList& List);

// Writes every item back to its object in list order; an item whose object is of a kind the
// state does not apply to changes nothing. The objects must still live.
void SnapHerstel(const TSnapshotList& List);
void ClearSnapshotList(TSnapshotList& List);
void FreeSnapshotList(std::unique_ptr<TSnapshotList>& List);

// The packed form of three special-transformer taps and back.
int32_t PackSpecialTaps(int32_t a, int32_t b, int32_t c);
void UnpackSpecialTaps(int32_t v, int32_t& a, int32_t& b, int32_t& c);

}  // namespace wexa
