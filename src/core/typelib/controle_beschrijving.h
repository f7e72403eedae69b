// The descriptions with which the data checks open their message texts: network objects
// described by flag bits (kind word, name, ID, number, ends, fields, short name or carrier)
// and the shared objects by kind word, name and number.
//
// These stand in for the model's general description services until those exist; they give
// the same texts for the flag sets the checks use.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

struct TKardonObject;
struct TSheet;
struct TGedrag;
struct TGroei;
struct TPatroon;
struct TRailSysteem;

namespace controle_beschrijving {

// Flag bits: 1 kind word, 2 name, 4 ID, 8 number, 16 ends, 32 field names at the ends,
// 64 short name (node) or carrier (secondary object). Empty for nil and for objects of no
// network kind.
std::string DescribeObjectByFlags(const TKardonObject* object, uint8_t flags, bool capitalise);

// "<Kind word> <Naam> [<Nr>]".
std::string DescribeSheet(const TSheet& sheet);
std::string DescribeLoadBehaviour(const TGedrag& behaviour);
std::string DescribeLoadGrowth(const TGroei& growth);
std::string DescribeLoadPattern(const TPatroon& pattern);
std::string DescribeRailSystem(const TRailSysteem& railSystem);

}  // namespace controle_beschrijving
}  // namespace wexa
