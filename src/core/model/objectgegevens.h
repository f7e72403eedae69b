// Plain readings of one network object's own fields, which the model's counts and descriptions
// use and the engineering helpers build on: the node and bay at a side of an object or of a
// secondary object, whether the switches of a side are closed, a node's name text and a
// cable's length.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

struct TSecundair;
struct TKnooppunt;
struct TKardonObject;
struct TTak;
struct TDwTrafo;
struct TElement;
struct TKabel;

// ---- Nodes and bays at a side ----
// Sides: 1 or 2 of a branch, 1 to 3 of a three-winding transformer, 1 of an element.

// The node at the secondary object's side: the carrier itself when it is a node; nullptr when
// carrier and side name none.
TKnooppunt* GetSecondaryNode(const TSecundair* secondary);
// For a branch carrier the node at the other end; nullptr otherwise.
TKnooppunt* GetSecondaryOppositeNode(const TSecundair* secondary);
// The bay name at the secondary object's side; empty when there is none.
std::string GetSecondaryFieldName(const TSecundair* secondary);
// Whether the side exists on a branch, three-winding transformer or element carrier; false on
// anything else.
bool IsSecondarySideValid(const TSecundair* secondary);
// The node at a side of a branch, three-winding transformer or element; nullptr for nodes,
// other kinds, nil and sides that do not exist.
TKnooppunt* GetObjectSideNode(const TKardonObject* object, int32_t side);
// Unom (kV) of GetObjectSideNode; 0 without node.
double ObjectSideNominalVoltage(const TKardonObject* object, int32_t side);

// ---- Switch states ----

// Some phase switch of the side (1 or 2) is closed; false for another side.
bool IsBranchSideClosed(const TTak& branch, int32_t side);
// FirstClosed, SecClosed or ThirdClosed of side 1..3; false for another side.
bool IsThreeWindingTransformerSideClosed(const TDwTrafo& transformer, int32_t side);
bool IsElementClosed(const TElement& element);

// ---- Names and lengths ----

// Naam; else "(" + ID + ")"; else empty.
std::string NodeNameText(const TKnooppunt& node);
// The cable's total length (m): the sum of the lengths of its parts.
double GetCableLength(const TKabel& Cable);

}  // namespace wexa
