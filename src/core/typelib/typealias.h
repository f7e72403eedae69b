// Completing the types of objects just read from a network file: a type name that the
// library no longer knows is replaced through the alias lists by the library type it
// stands for, and a type that holds only its name is filled from the library.
//
// All of these work on the object's own copy of its type and only read the library. The
// readers call the replace operation of an object before its fill operation, and both
// before the object's data check. Nothing is reported: whatever is still wrong is left for
// the data check.
#pragma once

#include <string_view>

#include "core/model/types.h"

namespace wexa {

struct TKabel;
struct TTrafo;
struct TSmoorSpoel;
struct TSmeltVeiligheid;
struct TAansluiting;
struct TKabelSA;
struct TPatroon;

// ---- Replace through the alias lists ----
// A type with a blank name, or a name the library knows (at the object's node voltage
// where it has one), is left alone. Otherwise the alias search decides; the library type
// found is copied onto the object's type. Cables, transformers, choke coils and the cable
// of a house connection note the old name in their particulars ("//" caption "=" name);
// a transformer carries its tap position over to the new type when both tap the same side.
void ReplaceCableTypesByAlias(TKabel& cable);
void ReplaceTransformerTypeByAlias(TTrafo& transformer);
void ReplaceChokeCoilTypeByAlias(TSmoorSpoel& chokeCoil);
void ReplaceHouseConnectionCableTypeByAlias(TAansluiting& connection);
void ReplaceFuseTypeByAlias(TSmeltVeiligheid& fuse);
void ReplaceHouseConnectionFuseTypeByAlias(TAansluiting& connection);

// ---- Fill name-only types from the library ----
void FillCableTypesFromLibrary(TKabel& cable);
void FillHouseConnectionCableTypeFromLibrary(TAansluiting& connection);
void FillFuseTypeFromLibrary(TSmeltVeiligheid& fuse);
void FillHouseConnectionFuseTypeFromLibrary(TAansluiting& connection);
void FillCableSALoadTypeFromLibrary(TKabelSA& load);
// Only when the connection's Zeduvu-Zedezuzu part is present.
void FillHouseConnectionLoadTypeFromLibrary(TAansluiting& connection);
void FillLoadPatternTypeFromLibrary(TPatroon& pattern);

// ---- Alias searches ----
// Every record of the kind's alias list whose Alias is the name (cut to 45 characters)
// and whose Naam is not blank is tried in list order. By name alone the first library
// type of a record's Naam is the result. With a voltage, every record and every type is
// looked at, and of the types whose voltage lies within the window the one closest to the
// given voltage wins (the earlier on equal distance): cable 0.75-6.0 x U, choke coil
// 0.75-3.5, fuse 0.8-1.5 (distance |Unom - U|); transformer 0.8-1.2 on each winding given
// (relative distance, summed over the windings).
TKabeltype* FindCableTypeThroughAlias(std::string_view name);
TKabeltype* FindCableTypeThroughAliasAndUnom(std::string_view name, double u);
TTrafotype* FindTransformerTypeThroughAlias(std::string_view name);
TTrafotype* FindTransformerTypeThroughAliasAndUnom1(std::string_view name, double u1);
TTrafotype* FindTransformerTypeThroughAliasAndUnoms(std::string_view name, double u1, double u2);
TSmoorSpoelType* FindChokeCoilTypeThroughAlias(std::string_view name);
TSmoorSpoelType* FindChokeCoilTypeThroughAliasAndUnom(std::string_view name, double u);
TSmeltveiligheidType* FindFuseTypeThroughAlias(std::string_view name);
TSmeltveiligheidType* FindFuseTypeThroughAliasAndUnom(std::string_view name, double u);

// ---- Name-only tests: a type that holds its name and no data of its own ----
bool IsCableTypeNameOnly(const TKabeltype& type);
bool IsTransformerTypeNameOnly(const TTrafotype& type);
bool IsFuseTypeNameOnly(const TSmeltveiligheidType& type);
bool IsLoadTypeNameOnly(const TBelastingType& type);
// Soort 250 and every value 1.0: what the built-in default pattern holds.
bool IsPatternTypeNameOnly(const TPatroonType& type);

}  // namespace wexa
