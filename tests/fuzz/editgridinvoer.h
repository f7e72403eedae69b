// The input of the edit grid's fuzz target, which its damaged-file fixtures share: five
// option bytes and the clipboard text pasted into the selection they give. The bytes are the
// tab, the top row, the left column counted from the tab's first editable column, and the
// rows and the columns that the selection spans beyond them, each taken modulo what the tab
// has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/windows/editors/feditgrid.h"

namespace wexa::fuzzsupport {

struct TEditGridInvoer {
  std::size_t Tab = 0;
  TCelBereik Selectie;
  std::string Klembord;
};

// False when the input is too short or its tab holds no row or no editable column.
inline bool LeesEditGridInvoer(const std::uint8_t* data, std::size_t size, const TEditGridGegevens& grid,
                               TEditGridInvoer& invoer) {
  if (size < 5) return false;
  invoer.Tab = data[0] % grid.Bladen.size();
  const TEditGridBlad& blad = grid.Bladen[invoer.Tab];
  const int32_t rijen = static_cast<int32_t>(blad.Rijen.size());
  const int32_t kolommen = static_cast<int32_t>(blad.Kolommen.size());
  if (rijen == 0 || kolommen <= blad.Vast) return false;
  TCelBereik& s = invoer.Selectie;
  s.Boven = data[1] % rijen;
  s.Links = blad.Vast + data[2] % (kolommen - blad.Vast);
  s.Onder = s.Boven + data[3] % (rijen - s.Boven);
  s.Rechts = s.Links + data[4] % (kolommen - s.Links);
  invoer.Klembord.assign(reinterpret_cast<const char*>(data) + 5, size - 5);
  return true;
}

}  // namespace wexa::fuzzsupport
