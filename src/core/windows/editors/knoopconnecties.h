// The node dialog's connections drawing: the node's conductors as rails and, per cable end and
// house connection at the node, a column of conductor lines landing on the rail of the node
// conductor each is mapped to, open switches as gaps. The user points at a line's end and
// chooses another rail; the changed maps stay in two lists that the window writes back after
// OK, each cable and house connection in the undo session of the edit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/editing/undo.h"
#include "core/model/kardonobject.h"
#include "platform/canvas.h"

namespace wexa {

struct TKabelKnooppuntConnectie {
  TKabel* Kabel = nullptr;       // reference
  TKnooppunt* Knoop = nullptr;   // the node the lists were built for
  std::array<int8_t, 10> First_k{};  // 1..9 used
  std::array<int8_t, 10> Sec_k{};
  int32_t ThisSide = 1;
  int32_t X1 = 0;
  int32_t aGeleider = 0;
};

struct TAansluitingKnooppuntConnectie {
  TAansluiting* Aansluiting = nullptr;  // reference
  TKnooppunt* Knoop = nullptr;
  std::array<int8_t, 10> k{};  // 1..3 the connection's map, 4..9 themselves
  int32_t X1 = 0;
  int32_t aGeleider = 0;
};

// The two lists, kept from one showing of the node dialog to the window's hand-back.
struct TKnooppuntConnecties {
  std::vector<std::unique_ptr<TKabelKnooppuntConnectie>> Kabels;
  std::vector<std::unique_ptr<TAansluitingKnooppuntConnectie>> Aansluitingen;
  TKabelKnooppuntConnectie* PointedKabel = nullptr;
  TAansluitingKnooppuntConnectie* PointedAansluiting = nullptr;

  // The cable ends (second ends first) and house connections at the node that are not deleted.
  void Bouw(TKnooppunt& knoop);
  // What the drawing shows of the node dialog's state: a low-voltage entry, the couplings of
  // h1..h4 to L1..L3 (0 none), the h-to-h boxes and the neutral-to-PE box.
  struct TStaat {
    bool Laagspanning = true;
    std::array<int8_t, 4> Koppeling{};
    std::array<bool, 4> sH{};
    bool sNPE = false;
    TColor L = 0, N = 0, PE = 0, H = 0;
  };
  void Teken(TCanvas& canvas, const TStaat& staat);
  // The conductor line end under (x, y), within 2 pixels; false when none.
  bool Wijs(int32_t x, int32_t y);
  // The menu's entries by their node conductor code (1, 2, 3, 6, 7, 8, 9): shown and ticked.
  struct TMenu {
    bool Zichtbaar = false;
    std::array<bool, 10> Aangevinkt{};
  };
  TMenu Menu(bool laagspanning) const;
  // The pointed conductor lands on that node conductor.
  void Kies(int32_t code);
  // Everything whose maps equal the object's own again is dropped.
  void Snoei();
  // After OK: each remaining cable and house connection of this node into undo session 0 of
  // the list, then its maps written; the lists are emptied.
  void SchrijfTerug(TKnooppunt& knoop, TNetwerk& netwerk, TUndoList& undo);
};

TKnooppuntConnecties& KnooppuntConnecties();

// The rail height of node conductor 1..9 (0 for another).
int32_t RailY(int32_t geleider);

}  // namespace wexa
