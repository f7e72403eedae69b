#include "core/fileformat/formaatversies.h"

namespace wexa {

namespace formaatversies_detail {

constexpr std::string_view TagWords14[] = {"W7.14A", "W7.14"};
constexpr std::string_view TagWords15[] = {"W7.15A", "W7.15"};

constexpr TFormatVersion Versions[] = {
    {14, "W7.14", TagWords14},
    {15, "W7.15", TagWords15},
};

}  // namespace formaatversies_detail

const TFormatVersion* FindFormatVersion(int32_t version) {
  for (const TFormatVersion& v : formaatversies_detail::Versions)
    if (v.Version == version) return &v;
  return nullptr;
}

}  // namespace wexa
