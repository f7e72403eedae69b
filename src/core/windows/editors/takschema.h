// The switching page's scheme of the branch dialogs, drawn on the canvas port: per conductor
// row a stub of each end node, the branch's conductor between them, the switch boxes' places
// of both ends, the letters, the earthing of both end nodes, the pictures of an open or
// half-open end, the symbol of the branch kind in the middle, and for a cable the lines from
// the node conductor each cable conductor lands on at either end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/kardonobject.h"
#include "core/windows/editors/frelement.h"
#include "core/windows/editors/frtak.h"
#include "platform/canvas.h"

namespace wexa {

// Where everything lies, in pixels of the scheme.
struct TSchemaMaten {
  int32_t Breedte = 460;
  int32_t AantalRijen = 5;  // 5: L1..PE; 9 with the auxiliary conductors
  int32_t Y(int32_t rij) const { return 16 + 22 * rij + (rij >= 5 ? 10 : 0); }
  int32_t StubLinks(int32_t eind) const { return eind == 0 ? 26 : Breedte - 50; }
  int32_t StubRechts(int32_t eind) const { return eind == 0 ? 50 : Breedte - 26; }
  // The left edge of an end's switch box.
  int32_t Vak(int32_t eind) const { return eind == 0 ? 58 : Breedte - 80; }
  int32_t LijnLinks() const { return 104; }
  int32_t LijnRechts() const { return Breedte - 104; }
  int32_t Hoogte() const { return Y(AantalRijen - 1) + 74; }
  // The earthing symbol under each end's stubs.
  int32_t AardingY() const { return Y(AantalRijen - 1) + 18; }
};

enum class TTakSymbool : uint8_t { Geen, Trafo, SpecialeTrafo, Smoorspoel };

struct TSchemaRij {
  bool Zichtbaar = false;    // the branch's conductor
  bool Stubs = false;        // the node stubs of both ends
  bool Gestippeld = false;
  TColor Kleur = 0;
  std::string Letter;        // right of the second end
  std::string EersteLetter;  // left of the first end (transformers)
};

struct TSchemaInhoud {
  std::array<TSchemaRij, 9> Rijen;
  std::array<TEindAarding, 2> Aarding;
  std::array<bool, 2> Open{}, HalfOpen{};
  TTakSymbool Symbool = TTakSymbool::Geen;
  // An element's scheme: the node's stubs at the first end only, the element as a box at the
  // other end.
  bool EenEind = false;
  int32_t Tapzijde = 0;  // the tapped winding of a special transformer
  TColor LKleur = 0;
  std::string ElementLetter;  // the letter of the element's box (G, A, M), none when empty
  // For a cable: per end, the node conductor (1..9) each cable conductor lands on; 0 draws none.
  bool Verbindingen = false;
  std::array<std::array<int8_t, 9>, 2> K{};
  // The protection of the auxiliary conductors of each end: 0 none, 1 an empty fuse (dotted),
  // 2 a fuse, 3 a current protection.
  std::array<int8_t, 2> HBeveiliging{};
};

void TekenTakSchema(TCanvas& canvas, const TSchemaMaten& m, const TSchemaInhoud& inhoud);

// What an element kind's connection drawing carries besides its phases.
struct TElementSchemaVorm {
  bool Nul = true;      // a neutral conductor with its switch box (shown while the frame shows s_N)
  bool Aarding = true;  // the earthing of the node
  std::string Letter;   // the element's symbol letter
};

// The scheme of an element's connection as the frame's logic has it: the node's phase and
// neutral conductors, the element's conductors (only the connected phase and the neutral of a
// one-phase connection), the node's earthing where the kind draws it, the open or half-open
// picture and the conductor letters.
TSchemaInhoud ElementSchema(const TElementFrameLogica& l, const TElementSchemaVorm& vorm);
// The rows an element's scheme needs: the phases, then the neutral and the PE of the node.
inline int32_t ElementSchemaRijen(const TElementSchemaVorm& vorm) { return vorm.Nul || vorm.Aarding ? 5 : 3; }

// The rows of a scheme in the options' conductor colours: L1..L3 phase, N, PE, h1..h4.
TColor GeleiderKleur(int32_t rij);

}  // namespace wexa
