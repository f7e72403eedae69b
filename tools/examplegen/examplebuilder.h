// Building an example network the way the program's own commands do: every object through
// the model's creation services, inserted into its lists with the nodes' branch lists kept
// in step, presented on its sheets with the program's presentation defaults, and given
// private copies of library types (never a reference into the library).
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/model/knooppunt.h"

namespace wexa {
struct TNetwerk;
struct TSheet;
struct TTak;
struct TKabel;
struct TTrafo;
struct TElement;
struct TElementPresentatie;
struct TSecundair;
struct TSmeltVeiligheid;
struct TLastSchakelaar;
struct TVermogenSchakelaar;
struct TTekst;
struct TKader;
struct TTakPresentatie;
struct TSecundairPresentatie;
}  // namespace wexa

namespace wexa::examplegen {

// The date every object of an example carries as its revision and the network as its
// date (15 January 2024), so that generating again gives the same files.
inline constexpr double ExampleDate = 45306.0;

// A cable (the program's cables have exactly one part): the library cable type and the
// length in metres.
struct TCableData {
  std::string typeName;
  double length = 0;
};

// Owns a network: empties and frees it.
struct TNetworkFree {
  void operator()(TNetwerk* network) const;
};
using TOwnedNetwork = std::unique_ptr<TNetwerk, TNetworkFree>;

// The library type a lookup found; a missing one stops the generator.
template <class T>
T* RequireLibraryType(T* type, const std::string& name) {
  if (type == nullptr) throw std::runtime_error("the type library holds no type \"" + name + "\"");
  return type;
}

// A corner point of a branch line on a sheet.
using TCorner = std::pair<int32_t, int32_t>;

class TExampleBuilder {
 public:
  explicit TExampleBuilder(TNetwerk& network) : net_(network) {}

  // The network's description as its maker at the (invented) grid operator fills it in,
  // with the date of the examples and the place the network lies in.
  void SetProperties(const std::string& project, const std::string& description,
                     const std::vector<std::string>& comment, const std::string& place = "Rietveld");

  TSheet* AddSheet(const std::string& name);

  // A node of the network (not yet on any sheet); unom in kV.
  TKnooppunt* AddNode(const std::string& name, const std::string& shortName, const std::string& id, double unom);
  // The node on a sheet; size is the symbol's Grootte (half the length of a rail in
  // steps of 10, the radius of a point symbol in steps of 10).
  TKnooppuntPresentatie* ShowNode(TKnooppunt* node, TSheet* sheet, int32_t x, int32_t y, TKnooppuntSymbool symbol,
                                  int16_t size);

  // A cable with its one part, numbered and inserted.
  TKabel* AddCable(TKnooppunt* first, TKnooppunt* second, const std::string& name, const TCableData& data);
  // A transformer with a copy of the library type, at the type's nominal tap.
  TTrafo* AddTransformer(TKnooppunt* first, TKnooppunt* second, const std::string& name, const std::string& typeName);
  // The branch on a sheet whose line starts at firstCorners[0] on the first node and
  // ends at secondCorners[0] on the second node (the program's two corner lists); both
  // nodes must be shown on the sheet.
  TTakPresentatie* ShowBranch(TTak* branch, TSheet* sheet, const std::vector<TCorner>& firstCorners,
                              const std::vector<TCorner>& secondCorners);

  // Elements: created by the caller through the creation service (the node's Unom set),
  // inserted here into the node's element list with a name.
  template <class E>
  E* AttachElement(E* element, const std::string& name) {
    InsertElement(element, name);
    return element;
  }
  // The element on a sheet at (x, y), where its symbol starts; the node must be shown.
  TElementPresentatie* ShowElement(TElement* element, TSheet* sheet, int32_t x, int32_t y);

  // Secondary objects at one end (side 1 or 2) of a branch, with library types.
  TSmeltVeiligheid* AddFuse(TTak* branch, int8_t side, const std::string& name, const std::string& typeName);
  TLastSchakelaar* AddLoadSwitch(TTak* branch, int8_t side, const std::string& name, const std::string& typeName);
  // A circuit breaker whose first overcurrent relay has the library's relay type.
  TVermogenSchakelaar* AddCircuitBreaker(TTak* branch, int8_t side, const std::string& name,
                                         const std::string& typeName, const std::string& relayTypeName);
  // The secondary object on every sheet that shows its carrier.
  TSecundairPresentatie* ShowSecondary(TSecundair* secondary, TSheet* sheet);

  // Annotations.
  TTekst* AddText(TSheet* sheet, int32_t x, int32_t y, const std::vector<std::string>& lines, int16_t textSize = 0);
  // A rectangular frame from (x1, y1) to (x2, y2).
  TKader* AddFrame(TSheet* sheet, const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

 private:
  void InsertBranch(TTak* branch, const std::string& name);
  void InsertElement(TElement* element, const std::string& name);
  void InsertSecondary(TSecundair* secondary, const std::string& name);

  TNetwerk& net_;
};

}  // namespace wexa::examplegen
