/*
 * Keeps the table of readable format versions and finds a row by its minor number. A row joins
 * that number to the tag a writer puts first and to the words a reader passes over at the start,
 * which live in the constant arrays above the table. It is all constant data, so a lookup
 * allocates nothing.
 */
#include "core/fileformat/formaatversies.h"

namespace wexa {

namespace formaatversies_detail {

constexpr std::string_view TagWords0[] = {"W7.0"};
constexpr std::string_view TagWords1[] = {"W7.1"};
constexpr std::string_view TagWords2[] = {"W7.2"};
constexpr std::string_view TagWords3[] = {"W7.3A", "W7.3"};
constexpr std::string_view TagWords4[] = {"W7.4A", "W7.4"};
constexpr std::string_view TagWords5[] = {"W7.5A", "W7.5"};
constexpr std::string_view TagWords6[] = {"W7.6A", "W7.6"};
constexpr std::string_view TagWords7[] = {"W7.7A", "W7.7"};
constexpr std::string_view TagWords8[] = {"W7.8A", "W7.8"};
constexpr std::string_view TagWords9[] = {"W7.9A", "W7.9"};
constexpr std::string_view TagWords10[] = {"W7.10A", "W7.10"};
constexpr std::string_view TagWords11[] = {"W7.11A", "W7.11"};
constexpr std::string_view TagWords12[] = {"W7.12A", "W7.12"};
// W7.13 files had no revision letter.
constexpr std::string_view TagWords13[] = {"W7.13"};
constexpr std::string_view TagWords14[] = {"W7.14A", "W7.14"};
constexpr std::string_view TagWords15[] = {"W7.15A", "W7.15"};

// Each row's span points into one of the arrays above, so a further version needs its own array as
// well as a row here.
constexpr TFormatVersion Versions[] = {
    {0, "W7.0", TagWords0},   {1, "W7.1", TagWords1},   {2, "W7.2", TagWords2},   {3, "W7.3", TagWords3},
    {4, "W7.4", TagWords4},   {5, "W7.5", TagWords5},   {6, "W7.6", TagWords6},   {7, "W7.7", TagWords7},
    {8, "W7.8", TagWords8},   {9, "W7.9", TagWords9},   {10, "W7.10", TagWords10}, {11, "W7.11", TagWords11}, {12, "W7.12", TagWords12},
    {13, "W7.13", TagWords13}, {14, "W7.14", TagWords14},
    {15, "W7.15", TagWords15},
};

}  // namespace formaatversies_detail

const TFormatVersion* FindFormatVersion(int32_t version) {
  // Loops by reference because the address of the row itself is returned; the address of a copy
  // would dangle.
  for (const TFormatVersion& v : formaatversies_detail::Versions)
    if (v.Version == version) return &v;
  return nullptr;
}

}  // namespace wexa
