// The phase order tool: how the phases of two transformers are connected to their terminals,
// and from the clock numbers the clock of every phase on both sides and the phase orders; with
// its own ini file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/cp1252.h"

namespace wexa {

// Phase codes: 0 not connected, 1 R, 2 S, 3 T; terminal positions 0 W, 1 V, 2 U.
using TFaseAansluiting = std::array<uint8_t, 3>;

struct TFaseTrafo {
  std::string Naam, HSUnom, LSUnom, Toelichting;
  // A field the user hid is not written: its key keeps what an existing file holds.
  bool NaamTonen{true}, HSUnomTonen{true}, LSUnomTonen{true}, ToelichtingTonen{true};
  int32_t HSRoodKlok{0};   // 0..12, 12 counts as 0
  int32_t HSVolgorde{1};   // 0 "linksom", 1 "rechtsom"
  int32_t TrafoKlok{0};    // 0..12
  TFaseAansluiting HS{}, LS{};
};

struct TFaseVolgorde {
  bool Gekoppeld{true};
  std::array<TFaseTrafo, 2> Trafo{};
};

// What the tool shows for one transformer; -1 where nothing is determined.
struct TFaseUitkomst {
  std::array<int32_t, 3> HSKlok{};          // R, S, T
  int32_t KlemVolgorde{-1};                 // U-V-W: 0 linksom, 1 rechtsom
  std::array<int32_t, 3> LSKlok{-1, -1, -1};  // R, S, T
  int32_t LSVolgorde{-1};
};

// 1..12, 0 shown as 12.
int32_t ClockText(int32_t klok);
TFaseUitkomst BerekenFasen(const TFaseTrafo& t);
// A click on the bar of phase `fase` at x (0..192) of a side: the terminal it picks gets the
// phase, any other terminal of that side loses it. x 0 and outside the bar pick nothing.
void Verbind(TFaseAansluiting& kant, int32_t x, uint8_t fase);
// While coupled the second transformer's high-voltage clock and order hold for both.
void PasKoppelingToe(TFaseVolgorde& v);

// Reads a phase-order file; false with the message for another kind or version (nothing changed).
bool ReadConfigFile(const std::string& path, TFaseVolgorde& v, std::string& melding);
// True when the path holds a file of another kind, which the window asks about before writing.
bool IsOtherPhaseOrderFile(const std::string& path);
// Writes the file key by key into what the file already holds (its other keys stay, and so do
// the keys of hidden fields); the old file is replaced only when the new one is complete. Not
// Written, with the message in Error, when it could not be written; the result names what the
// file holds with "?" (section "Transformer1" or "Transformer2", the field's key).
TCodePageWrite WriteConfigFile(const std::string& path, const TFaseVolgorde& v);

}  // namespace wexa
