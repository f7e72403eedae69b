// The embedded type records of the network file: the private cable, fuse and
// current-protection types of the objects that own them travel as the type's short name
// and values on a record line of their own. The owning section writes the line tag and
// one blank first, and reads the long name from its main line (see the lookups below).
#pragma once

#include "core/fileformat/formaatversies.h"

#include <string_view>

namespace wexa {

class TVeldLezer;
class TNetwerkSchrijver;
struct TKabeltype;
struct TSmeltveiligheidType;
struct TStroomType;
struct TKnooppunt;

// Read the record's fields (after the tag) into the type; a bad or missing number stores
// 0 and sets invalid, which nothing here clears. Fields the record does not carry keep
// what the type held (the library copy of the owning section's lookup).
void ReadCableTypeRecord(TVeldLezer& fields, TKabeltype& type, bool& invalid);
void ReadFuseTypeRecord(TVeldLezer& fields, TSmeltveiligheidType& type, bool& invalid);
// In the layout of the version (the writer takes the writer's version).
void ReadCurrentProtectionTypeRecord(TVeldLezer& fields, TStroomType& type, bool& invalid,
                                     int32_t version = CurrentFormatVersion);

// Write the record's fields, each followed by one blank, then the line end.
void WriteCableTypeRecord(const TKabeltype& type, TNetwerkSchrijver& out);
void WriteFuseTypeRecord(const TSmeltveiligheidType& type, TNetwerkSchrijver& out);
void WriteCurrentProtectionTypeRecord(const TStroomType& type, TNetwerkSchrijver& out);

// The long-name step of the owning sections. The name, read from the main line, is cut
// to the type's Naam width (45 for cable types, 30 for the others) and becomes the type's
// name; unless it is empty or exactly two double quotes, the library type of that name
// (at the node's Unom, when the node is known; with no alias) is copied whole into the
// type. Without a node the cable and fuse lookups are not made. True when the library
// held the type.
bool LookUpCableTypeByName(TKabeltype& type, const std::string_view name, const TKnooppunt* node);
bool LookUpFuseTypeByName(TSmeltveiligheidType& type, const std::string_view name, const TKnooppunt* node);
bool LookUpCurrentProtectionTypeByName(TStroomType& type, const std::string_view name);

}  // namespace wexa
