// The property sub-pages of the detail window's branch, element and switchgear pages: the
// entered data of the object and of its component type as rows of a caption, one value (or
// one per column of a grid) and a unit, each with whether it shows. One widget shows any page.
// The sub-pages only read the network.
#pragma once

#include <string>
#include <vector>

namespace wexa {

struct TKardonObject;
struct TElement;
struct TSecundair;

struct TEigenschapRij {
  std::string Caption;
  std::vector<std::string> Waarden;  // one value; a grid row one per column
  std::string Eenheid;               // a unit label after the values (grid rows)
  bool CaptionZichtbaar = true;
  bool WaardeZichtbaar = true;
  friend bool operator==(const TEigenschapRij&, const TEigenschapRij&) = default;
};

// Rows under an optional group caption, with column headers for a grid.
struct TEigenschapBlok {
  std::string Titel;
  std::vector<std::string> Kolommen;
  std::vector<TEigenschapRij> Rijen;
  bool Zichtbaar = true;
};

struct TEigenschapPagina {
  std::string Caption;  // the sub-page's tab; empty when there is no object
  std::vector<TEigenschapBlok> Blokken;
  // The first row, in any block, with that caption (nil when none); for tests and readers.
  const TEigenschapRij* Rij(const std::string& caption) const;
  // Its first value when the row and its value show, else empty.
  std::string Waarde(const std::string& caption) const;
};

// Branch page: by branch kind, or the three-winding transformer's page.
TEigenschapPagina ShowTakProperties(const TKardonObject* takKardonObject);
// Element page: by element kind. Reads the load's phase values without changing the load.
TEigenschapPagina ShowElementProperties(const TElement* element);
// Switchgear page: by secondary kind.
TEigenschapPagina ShowSecundairProperties(const TSecundair* secundair);

}  // namespace wexa
