// The display settings of a network window: the colour, style and symbol modes of the objects
// and what is hidden or drawn besides them, in edit mode and in result mode. The colouring and
// the label builders read them; the network window and the desktop file keep them.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

// What a network window hides or draws besides the objects.
struct TZichtbaarheid {
  bool GeenBelastingen{};
  bool GeenSecundairen{};
  bool GeenNotities{};
  bool DiffLijntjes{};
  bool ExterneAardingLijntjes{};
  bool AlleVariantObjecten{};  // used in edit mode only
  bool GeenAansluitingen{};
  bool Geleiderstreepjes{};
  friend bool operator==(const TZichtbaarheid&, const TZichtbaarheid&) = default;
};

// One half (edit or result mode) of the display settings of a network window.
struct TDisplayModus {
  int32_t ObjectKleur{};
  int32_t ObjectOverruleKleur{};
  int32_t ObjectStijl{};
  int32_t ObjectSymbool{};
  TZichtbaarheid Zichtbaarheid{};
  friend bool operator==(const TDisplayModus&, const TDisplayModus&) = default;
};

// The display settings of a network window, passed by value.
struct RDisplay {
  std::string FileNaam;
  TDisplayModus Edit{};
  TDisplayModus Result{};
  friend bool operator==(const RDisplay&, const RDisplay&) = default;
};

}  // namespace wexa
