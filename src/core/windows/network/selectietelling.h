// The selected objects of each kind drawn on a sheet, counted once for the ribbon state and
// the commands that choose by them.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKnooppunt;
struct TTak;
struct TDwTrafo;
struct TElement;
struct TSecundair;

struct TSelectieTelling {
  int32_t N = 0, B = 0, D = 0, E = 0, S = 0, T = 0, F = 0, L = 0;
  // The one selected node, branch, three-winding transformer, element or secondary object
  // when its kind has exactly one; nil otherwise.
  TKnooppunt* Knoop = nullptr;
  TTak* Tak = nullptr;
  TDwTrafo* Dw = nullptr;
  TElement* El = nullptr;
  TSecundair* Sec = nullptr;
  int32_t Alle() const { return N + B + D + E + S + T + F + L; }
};

// Nodes, branches, three-winding transformers, elements, secondary objects, texts, frames and
// legends that are selected and visible on the sheet; all 0 (and nil) without a sheet.
TSelectieTelling TelSelectie(const TNetwerk& n, const TSheet* sheet);

}  // namespace wexa
