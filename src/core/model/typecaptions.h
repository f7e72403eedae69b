// The captions by which messages and difference texts name the fields of the component
// type records: one table per type class, every field in declared order.
#pragma once

#include <span>
#include <string_view>

namespace wexa {

struct TKabeltype;
struct TTrafotype;
struct TSpecialTrafotype;
struct TSmoorSpoelType;
struct TSyngenType;
struct TASyngenType;
struct TASynMotType;
struct TNulTrafoType;
struct TLastSchakelaarType;
struct TSmeltveiligheidType;
struct TVermogenSchakelaarType;
struct TStroomType;
struct TSpanningType;
struct TBelastingType;
struct TOVType;
struct TPatroonType;
struct THarmonischenType;
struct THarmonischenNormType;
struct TRendementType;
struct TLijnGeleiderType;
struct TAliasType;
struct TDwTrafoType;
struct TSynMotType;
struct TWindturbineType;
struct TSpanningMeetTrafoType;
struct TStroomMeetTrafoType;
struct TDistantieType;

// One field, or one entry of an array field whose entries have captions of their own
// (Index 1.. for those, 0 for a whole field). An empty caption means that no comparison
// or message names the field. Captions are Dutch and untranslated; callers pass them
// through Vertaal.
struct TTypeFieldCaption {
  std::string_view Field;
  int Index;
  std::string_view Caption;
};

// The table of a type class, e.g. TypeFieldCaptions<TKabeltype>(). Declared for every
// type record class of types.h but the rail type, which has no captions.
template <class T>
std::span<const TTypeFieldCaption> TypeFieldCaptions();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TKabeltype>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TTrafotype>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSpecialTrafotype>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSmoorSpoelType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSyngenType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TASyngenType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TASynMotType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TNulTrafoType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TLastSchakelaarType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSmeltveiligheidType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TVermogenSchakelaarType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TStroomType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSpanningType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TBelastingType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TOVType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TPatroonType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<THarmonischenType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<THarmonischenNormType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TRendementType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TLijnGeleiderType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TAliasType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TDwTrafoType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSynMotType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TWindturbineType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSpanningMeetTrafoType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TStroomMeetTrafoType>();
template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TDistantieType>();

// The caption of a field (or of entry index of an array field); empty when the table
// has no such field or gives it no caption.
std::string_view FindTypeFieldCaption(std::span<const TTypeFieldCaption> table, std::string_view field,
                                      int index = 0);

template <class T>
std::string_view TypeFieldCaption(std::string_view field, int index = 0) {
  return FindTypeFieldCaption(TypeFieldCaptions<T>(), field, index);
}

}  // namespace wexa
