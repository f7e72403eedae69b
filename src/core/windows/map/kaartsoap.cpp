/*
 * Turns request structs into SOAP envelope text and answer envelopes back into result structs. A
 * Velden overload lists a struct's fields once, and the same list drives both TSchrijver, which
 * appends XML to a string, and TLezer, which looks elements up in a pugixml tree; a change there
 * alters both directions. Requests run from SoapVerzoek through Envelop to the writer. Answers run
 * from a Lees...Result function through LeesResultaat, which checks envelope, fault and wrapper
 * before the reader fills the struct. The Namen tables tie enum ordinals to wire names for both
 * sides.
 */
#include "core/windows/map/kaartsoap.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace wexa::kaartdienst {
namespace {

// ---- Enumeration names, in ordinal order ----
template <class E>
struct Namen;
// The array position is the mapping in both directions: the writer indexes Lijst with the enum's
// ordinal, the reader searches for the text and casts the position back. An enumerator added in
// the middle needs its name at the same position here, otherwise later values silently travel
// under a neighbour's name.
#define WEXA_NAMEN(E, ...)                                         \
  template <>                                                      \
  struct Namen<E> {                                                \
    static constexpr std::array Lijst = {__VA_ARGS__};             \
  };
WEXA_NAMEN(DirectionStyle, "Raw", "Brief", "Extensive")
WEXA_NAMEN(SearchType, "Default", "OnlyAddresses", "OnlyRoads", "Mixed")
WEXA_NAMEN(OptimizeAlg, "StraightLine", "Routed")
WEXA_NAMEN(DateTimeType, "Arrival", "Depart")
WEXA_NAMEN(Unit, "Default", "Gram", "Meter", "Pixel", "Seconds")
WEXA_NAMEN(ConstraintType, "AvoidFerries", "AvoidMotorways", "AvoidTollroads")
WEXA_NAMEN(Modality, "Bicycle", "Car", "EmergencyServices", "Pedestrian", "Truck")
WEXA_NAMEN(Anchor, "Center", "TopRight", "BottomRight", "BottomLeft", "TopLeft")
WEXA_NAMEN(ImageType, "Bmp", "Emf", "Exif", "Gif", "Jpeg", "Png32", "Png24", "Png8", "Tiff", "Wmf")
WEXA_NAMEN(PlanMode, "Fast", "Short", "Optimal")
WEXA_NAMEN(SpeedCategory, "Motorway", "MotorwayParallel", "MotorwayRamp", "HighwayRamp", "ThroughwayRamp",
           "MainRoadRamp", "RuralDualCarriagewayHighway", "RuralDualCarriagewayThroughway",
           "RuralDualCarriagewayMainRoad", "RuralDualCarriagewayMinorRoad", "RuralSingleCarriagewayHighway",
           "RuralSingleCarriagewayThroughway", "RuralSingleCarriagewayMainRoad", "RuralSingleCarriagewayMinorRoad",
           "RuralLocalRoad", "UrbanDualCarriagewayHighway", "UrbanDualCarriagewayThroughway",
           "UrbanDualCarriagewayMainRoad", "UrbanDualCarriagewayMinorRoad", "UrbanSingleCarriagewayHighway",
           "UrbanSingleCarriagewayThroughway", "UrbanSingleCarriagewayMainRoad", "UrbanSingleCarriagewayMinorRoad",
           "UrbanLocalRoad", "Zone30", "UnpavedRoad", "Zone5", "LongFerry", "Terrain", "PrivateOrResidentsOnly",
           "PedestrianZone", "BicyclePath", "PedestrianPath", "ShortFerry")
WEXA_NAMEN(AdviceCode, "Depart", "Left", "Right", "BearLeft", "BearRight", "Round", "UTurn", "SharpLeft",
           "SharpRight", "Straight", "StraightImport", "Past", "EnterLeft", "EnterRight", "FollowLeft",
           "FollowRight", "Leave", "Enter", "Junction", "Arrived", "Home", "PassBorder", "Pause")
WEXA_NAMEN(ChainType, "Road", "ServiceRoad", "MultiCarrier", "Motorway", "Turn", "Park", "HomeZone", "Square",
           "Roundabout", "Unpaved", "PedestrianZone", "ForrestRoad", "WideWalk", "HighwayParking", "Terrain",
           "Pedestrian", "Ferry", "BicyclePath", "Public", "Restricted", "BorderPassage")
WEXA_NAMEN(DestinationType, "Undefined", "Street", "SecondaryStreet", "RoadNumber", "Junction", "Exit",
           "HeadingLeft", "HeadingRight")
WEXA_NAMEN(DirectionType, "Route")
WEXA_NAMEN(ChainDirection, "Both", "AB", "BA", "None")
WEXA_NAMEN(AttributeType, "TmcCode")
// The kinds of the types with derived types: the xsi:type names.
WEXA_NAMEN(Constraint::Soort, "Constraint", "UnitConstraint")
WEXA_NAMEN(Overlay::Soort, "Overlay", "PolylineOverlay", "PolygonOverlay", "ImageOverlay")
WEXA_NAMEN(Location::Soort, "Location", "MatchedLocation")
WEXA_NAMEN(Marker::Soort, "Marker", "OverMarker", "ChainAddressMarker", "ChainIdMarker")
WEXA_NAMEN(Direction::Soort, "Direction", "RestrictionDirection", "RouteDirection")
WEXA_NAMEN(Chain::Soort, "Chain", "RouteChain")
WEXA_NAMEN(Definition::Soort, "Definition", "MappingDefinition", "GeocodingDefinition", "RoutingDefinition",
           "OptimizingDefinition", "VectorGatewayDefinition")
#undef WEXA_NAMEN

template <class T>
concept HeeftSoort = requires(T t) { t.Kind; };

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool IsVector = false;
template <class T>
inline constexpr bool IsVector<std::vector<T>> = true;

// Types that are written as plain text inside one element. Whatever is neither this nor a vector
// is treated as a struct and needs a Velden overload, or the templates do not compile.
template <class T>
inline constexpr bool IsEenvoudig = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

// ---- Field lists, in wire order; V is the writer or the reader ----
template <class V> void Velden(V& v, Coordinate& x) { v.Req("X", x.X); v.Req("Y", x.Y); }
// Call order in these lists is element order in a request. The reader finds children by name, so
// the order of an answer does not matter to it.
template <class V> void Velden(V& v, Boundary& x) {
  v.Opt("NorthEast", x.NorthEast); v.Opt("SouthEast", x.SouthEast);
  v.Opt("SouthWest", x.SouthWest); v.Opt("NorthWest", x.NorthWest);
}
template <class V> void Velden(V& v, Country& x) { v.Opt("IsoCode", x.IsoCode); v.Opt("Name", x.Name); }
template <class V> void Velden(V& v, RouteStyle& x) {
  // Nil instead of Opt: an empty value still goes out, as an element with xsi:nil="true", where
  // Opt would leave the element out.
  v.Nil("Parts", x.Parts);
  v.Opt("DirectionLanguage", x.DirectionLanguage);
  v.Nil("DirectionStyle", x.DirectionStyle_);
  v.Opt("DestinationAddress", x.DestinationAddress);
}
template <class V> void Velden(V& v, SpeedSetting& x) { v.Req("Type", x.Type); v.Req("Speed", x.Speed); }
template <class V> void Velden(V& v, SpeedSettingList& x) {
  // The third argument names the element of each list item: the list becomes SpeedSettings with
  // SpeedSetting children. The reader needs the name too, and skips children called anything else.
  v.Req("Modality", x.Modality_); v.Opt("SpeedSettings", x.SpeedSettings, "SpeedSetting");
}
template <class V> void Velden(V& v, Constraint& x) {
  v.Req("Type", x.Type);
  // Fields of a derived type depend on Kind, so Kind must be settled before Velden runs. The
  // reader sets it from the xsi:type attribute first; for a request the caller fills it in.
  if (x.Kind == Constraint::Soort::UnitConstraint) { v.Req("Value", x.Value); v.Req("Unit", x.Unit_); }
}
template <class V> void Velden(V& v, Size& x) {
  v.Req("Width", x.Width); v.Req("Height", x.Height); v.Req("Unit", x.Unit_);
}
template <class V> void Velden(V& v, Overlay& x) {
  using S = Overlay::Soort;
  v.Opt("Geometry", x.Geometry, "Coordinate");
  // Both line and area overlays carry the stroke fields; FillColor follows them for an area only,
  // so base fields come first and the most derived last.
  if (x.Kind == S::PolylineOverlay || x.Kind == S::PolygonOverlay) {
    v.Opt("StrokeColor", x.StrokeColor); v.Req("StrokeWeight", x.StrokeWeight);
  }
  if (x.Kind == S::PolygonOverlay) v.Opt("FillColor", x.FillColor);
  if (x.Kind == S::ImageOverlay) {
    v.Bytes("Image", x.Image); v.Req("ImageType", x.ImageType_);
    v.Req("ImageAnchor", x.ImageAnchor); v.Opt("ImageOffset", x.ImageOffset);
  }
}
template <class V> void Velden(V& v, MapParams& x) {
  v.Opt("AuthenticationToken", x.AuthenticationToken); v.Opt("ProjDefIn", x.ProjDefIn);
  v.Opt("ProjDefOut", x.ProjDefOut); v.Opt("Coordinate", x.Coordinate_); v.Req("Anchor", x.Anchor_);
  v.Req("ScaleIndex", x.ScaleIndex); v.Opt("Size", x.Size_); v.Req("ImageType", x.ImageType_);
  v.Req("Copyright", x.Copyright); v.Opt("Overlays", x.Overlays, "Overlay");
}
template <class V> void Velden(V& v, MapResult& x) {
  v.Bytes("Image", x.Image); v.Opt("Boundary", x.Boundary_); v.Req("Scale", x.Scale);
}
template <class V> void Velden(V& v, ScaleIndexParams& x) {
  v.Opt("AuthenticationToken", x.AuthenticationToken); v.Opt("ProjDefIn", x.ProjDefIn);
  v.Opt("Boundary", x.Boundary_); v.Opt("Size", x.Size_);
}
template <class V> void Velden(V& v, ScaleIndexResult& x) { v.Req("Scale", x.Scale); v.Req("ScaleIndex", x.ScaleIndex); }
template <class V> void Velden(V& v, Address& x) {
  v.Opt("Country", x.Country); v.Opt("CountryIsoCode", x.CountryIsoCode); v.Opt("Province", x.Province);
  v.Opt("Region", x.Region); v.Opt("Municipality", x.Municipality); v.Opt("City", x.City);
  v.Opt("Village", x.Village); v.Opt("Neighbourhood", x.Neighbourhood); v.Opt("Place", x.Place);
  v.Opt("Street", x.Street); v.Opt("Postcode", x.Postcode); v.Opt("HouseNumber", x.HouseNumber);
}
template <class V> void Velden(V& v, Poi& x) {
  v.Opt("Category", x.Category); v.Opt("Name", x.Name); v.Opt("Description", x.Description);
}
template <class V> void Velden(V& v, Location& x) {
  v.Opt("Id", x.Id); v.Opt("Source", x.Source); v.Opt("Address", x.Address_); v.Opt("Text", x.Text);
  v.Opt("Level", x.Level); v.Opt("Coordinate", x.Coordinate_); v.Opt("Poi", x.Poi_);
  if (x.Kind == Location::Soort::MatchedLocation) v.Req("Score", x.Score);
}
template <class V> void Velden(V& v, GeocodeParams& x) {
  v.Opt("AuthenticationToken", x.AuthenticationToken); v.Opt("ProjDefIn", x.ProjDefIn);
  v.Opt("ProjDefOut", x.ProjDefOut); v.Opt("Location", x.Location_); v.Req("MaxResults", x.MaxResults);
  v.Req("SearchType", x.SearchType_); v.Req("SortForDisplay", x.SortForDisplay);
}
template <class V> void Velden(V& v, GeocodeResult& x) {
  // The last argument is the kind the items have when no xsi:type says otherwise. Without it, an
  // item lacking the attribute would be read as a plain Location and its Score would be skipped.
  v.Opt("Locations", x.Locations, "MatchedLocation", static_cast<int32_t>(Location::Soort::MatchedLocation));
}
template <class V> void Velden(V& v, Marker& x) {
  using S = Marker::Soort;
  v.Opt("Coordinate", x.Coordinate_);
  if (x.Kind == S::OverMarker) v.Req("Radius", x.Radius);
  if (x.Kind == S::ChainAddressMarker) { v.Req("Address", x.Address); v.Req("Direction", x.Direction); }
  if (x.Kind == S::ChainIdMarker) { v.Req("Id", x.Id); v.Req("Direction", x.Direction); }
}
template <class V> void Velden(V& v, IndexRef& x) { v.Req("Start", x.Start); v.Req("End", x.End); }
template <class V> void Velden(V& v, Direction& x) {
  v.Opt("AdviceText", x.AdviceText); v.Req("Type", x.Type); v.Opt("ChainRef", x.ChainRef);
  v.Req("Distance", x.Distance); v.Req("Time", x.Time); v.Opt("Coordinate", x.Coordinate_);
  if (x.Kind == Direction::Soort::RestrictionDirection) v.Req("Index", x.Index);
  if (x.Kind == Direction::Soort::RouteDirection) {
    v.Req("AdviceCode", x.AdviceCode_); v.Opt("Advice", x.Advice); v.Opt("Boundary", x.Boundary_);
    v.Opt("Destination", x.Destination); v.Req("DestinationType", x.DestinationType_);
    v.Req("DestinationChainType", x.DestinationChainType); v.Opt("Source", x.Source);
    v.Req("SourceType", x.SourceType); v.Req("SourceChainType", x.SourceChainType); v.Req("Angle", x.Angle);
    v.Opt("Heading", x.Heading); v.Opt("Location", x.Location_); v.Opt("RoadNumbers", x.RoadNumbers, "string");
  }
}
template <class V> void Velden(V& v, Chain& x) {
  v.Req("Id", x.Id); v.Req("IsReversed", x.IsReversed); v.Req("Address", x.Address); v.Opt("Geometry", x.Geometry);
  if (x.Kind == Chain::Soort::RouteChain) { v.Req("Length", x.Length); v.Req("Time", x.Time); }
}
template <class V> void Velden(V& v, Attribute& x) { v.Opt("Value", x.Value); v.Opt("ChainRef", x.ChainRef); }
template <class V> void Velden(V& v, AttributeGroup& x) { v.Req("Type", x.Type); v.Opt("Values", x.Values, "Attribute"); }
template <class V> void Velden(V& v, PlanParams& x) {
  v.Opt("AuthenticationToken", x.AuthenticationToken); v.Opt("ProjDefIn", x.ProjDefIn);
  // DateTime is sent as a nil element when it is empty, unlike the optional fields around it,
  // which disappear from the request.
  v.Opt("ProjDefOut", x.ProjDefOut); v.Opt("Points", x.Points, "Marker"); v.Nil("DateTime", x.DateTime);
  v.Req("DateTimeType", x.DateTimeType_); v.Req("Modality", x.Modality_); v.Req("PlanMode", x.PlanMode_);
  v.Req("OptimalMixFactor", x.OptimalMixFactor); v.Req("Heading", x.Heading);
  v.Opt("Barriers", x.Barriers, "Marker"); v.Opt("SpeedSettings", x.SpeedSettings, "SpeedSetting");
  v.Opt("Constraints", x.Constraints, "Constraint"); v.Opt("RouteStyle", x.RouteStyle_);
}
template <class V> void Velden(V& v, PlanResult& x) {
  v.Opt("Boundary", x.Boundary_); v.Req("Distance", x.Distance); v.Req("Time", x.Time);
  // As with the geocoding result, items without an xsi:type count as RouteChain, so that Length
  // and Time are read.
  v.Opt("Chains", x.Chains, "RouteChain", static_cast<int32_t>(Chain::Soort::RouteChain));
  v.Opt("Geometry", x.Geometry, "Coordinate"); v.Opt("Directions", x.Directions, "Direction");
  v.Opt("ChainAttributes", x.ChainAttributes, "AttributeGroup");
}
template <class V> void Velden(V& v, Definition& x) {
  using S = Definition::Soort;
  v.Opt("Projection", x.Projection); v.Opt("Version", x.Version); v.Opt("Boundary", x.Boundary_);
  switch (x.Kind) {
    case S::MappingDefinition:
      v.Opt("Scales", x.Scales, "Scale"); v.Req("Anchor", x.Anchor_); v.Req("ImageType", x.ImageType_);
      v.Opt("ImageTypes", x.ImageTypes, "ImageType"); v.Req("SizeUnit", x.SizeUnit);
      v.Opt("SizeUnits", x.SizeUnits, "Unit"); v.Req("Copyright", x.Copyright); v.Req("Dpi", x.Dpi);
      break;
    case S::GeocodingDefinition:
      // The lookup covers direct children only, so a Country inside Countries is not mistaken for
      // this single Country.
      v.Opt("Country", x.Country_); v.Opt("Countries", x.Countries, "Country");
      v.Opt("Categories", x.Categories, "string"); v.Req("SearchType", x.SearchType_);
      v.Req("SortForDisplay", x.SortForDisplay); v.Opt("SearchTypes", x.SearchTypes, "SearchType");
      break;
    case S::RoutingDefinition:
    case S::OptimizingDefinition:
      // The two kinds share one case because they have a common run of fields. The fields of one
      // kind sit between the shared ones at their wire position, which is why Kind is tested again
      // here and below.
      if (x.Kind == S::RoutingDefinition) v.Opt("Languages", x.Languages, "Language");
      v.Req("Modality", x.Modality_); v.Opt("Modalities", x.Modalities, "Modality");
      v.Req("PlanMode", x.PlanMode_); v.Opt("PlanModes", x.PlanModes, "PlanMode");
      v.Req("OptimalMixFactor", x.OptimalMixFactor); v.Req("DateTimeType", x.DateTimeType_);
      v.Opt("DateTimeTypes", x.DateTimeTypes, "DateTimeType");
      if (x.Kind == S::RoutingDefinition) {
        v.Opt("DirectionStyles", x.DirectionStyles, "DirectionStyle"); v.Opt("RouteStyle", x.RouteStyle_);
      }
      v.Opt("Constraints", x.Constraints, "Constraint");
      v.Opt("SpeedSettings", x.SpeedSettings, "SpeedSettingList");
      if (x.Kind == S::OptimizingDefinition) {
        v.Req("Algorithm", x.Algorithm); v.Opt("Algorithms", x.Algorithms, "Algorithm");
      }
      break;
    case S::VectorGatewayDefinition:
      v.Req("FixId", x.FixId); v.Opt("FixName", x.FixName); v.Req("FixDate", x.FixDate);
      break;
    case S::Definition: break;
  }
}
template <class V> void Velden(V& v, ServiceInfo& x) { v.Opt("Name", x.Name); v.Opt("Service", x.Service); }

// ---- Writing ----
void Escape(std::string& uit, std::string_view t) {
  for (const char c : t) {
    switch (c) {
      case '<': uit += "&lt;"; break;
      case '>': uit += "&gt;"; break;
      case '&': uit += "&amp;"; break;
      case '"': uit += "&quot;"; break;
      // An XML parser turns a literal carriage return into a line feed; only the character
      // reference brings it through unchanged.
      case '\r': uit += "&#13;"; break;
      default: uit += c;
    }
  }
}

template <class T>
void Getal(std::string& uit, T w) {
  if constexpr (std::is_floating_point_v<T>) {
    // XML Schema spells these values NaN, INF and -INF, while to_chars would write nan and inf.
    if (std::isnan(w)) { uit += "NaN"; return; }
    if (std::isinf(w)) { uit += w > 0 ? "INF" : "-INF"; return; }
  }
  // to_chars ignores the locale, so the decimal sign is a point on every system, and it gives the
  // shortest text that reads back as the same number. Forty characters are ample: a double needs
  // at most 24, a 64-bit integer 20.
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, w);
  uit.append(buf, r.ptr);
}

// Appends to a string owned by the caller, which must outlive the writer. One writer serves the
// whole nested message, so item_, the element name for the items of the current list, is shared by
// all levels. Its methods take non-const references only because Velden is shared with the reader;
// they change nothing in the message.
class TSchrijver {
 public:
  explicit TSchrijver(std::string& uit) : uit_(uit) {}

  template <class T>
  void Req(const char* naam, T& w, int32_t gemeld = 0) {
    if constexpr (IsVector<T>) {
      Open(naam);
      // The declared kind is passed on to each item, since it describes the items and not the
      // list. An empty list that is present still gives an opening and closing tag.
      for (auto& e : w) Req(item_, e, gemeld);
      Sluit(naam);
    } else if constexpr (IsEenvoudig<T>) {
      Open(naam);
      Waarde(w);
      Sluit(naam);
    } else {
      uit_ += '<';
      uit_ += naam;
      if constexpr (HeeftSoort<T>) {
        // The type is named only where it differs from the declared one. A UnitConstraint in a
        // list declared as Constraint becomes <Constraint xsi:type="tns:UnitConstraint">, while a
        // plain Constraint has no attribute.
        if (static_cast<int32_t>(w.Kind) != gemeld) {
          uit_ += " xsi:type=\"tns:";
          uit_ += Namen<decltype(w.Kind)>::Lijst[static_cast<size_t>(w.Kind)];
          uit_ += '"';
        }
      }
      uit_ += '>';
      // Velden overwrites item_ through every Opt call that finds a value. In a list of Marker
      // items, writing the first marker's Coordinate sets item_ to null; without this restore the
      // second marker would have no element name.
      const char* item = item_;
      Velden(*this, w);
      item_ = item;
      Sluit(naam);
    }
  }
  template <class T>
  void Opt(const char* naam, std::optional<T>& w, const char* item = nullptr, int32_t gemeld = 0) {
    if (!w) return;
    // Must be set before Req, which takes the item name for a vector from item_. A field that is
    // not a list passes null.
    item_ = item;
    Req(naam, *w, gemeld);
  }
  template <class T>
  void Nil(const char* naam, std::optional<T>& w) {
    if (w) Req(naam, *w);
    else {
      uit_ += '<';
      uit_ += naam;
      uit_ += " xsi:nil=\"true\"/>";
    }
  }
  void Bytes(const char* naam, std::optional<std::string>& w) {
    if (!w) return;
    Open(naam);
    // No escaping needed: the base64 alphabet and its padding hold no markup characters.
    uit_ += Base64(*w);
    Sluit(naam);
  }

 private:
  void Open(const char* naam) { uit_ += '<'; uit_ += naam; uit_ += '>'; }
  void Sluit(const char* naam) { uit_ += "</"; uit_ += naam; uit_ += '>'; }
  template <class T>
  void Waarde(const T& w) {
    if constexpr (std::is_same_v<T, std::string>) Escape(uit_, w);
    else if constexpr (std::is_same_v<T, bool>) uit_ += w ? "true" : "false";
    else if constexpr (std::is_enum_v<T>) {
      const auto i = static_cast<size_t>(w);
      // An ordinal beyond the table is written as the first name, so a DateTimeType of 7 goes out
      // as Arrival.
      uit_ += i < Namen<T>::Lijst.size() ? Namen<T>::Lijst[i] : Namen<T>::Lijst[0];
    } else Getal(uit_, w);
  }
  std::string& uit_;
  const char* item_ = nullptr;
};

// Ends inside the value of xmlns:tns, so that Envelop can append the namespace and close the
// quote.
constexpr std::string_view kKop =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:tns=\"";

template <class T>
std::string Envelop(std::string_view ns, const char* operatie, const T* params) {
  std::string s(kKop);
  Escape(s, ns);
  s += "\"><soap:Body><";
  s += operatie;
  s += " xmlns=\"";
  Escape(s, ns);
  s += "\">";
  if (params) {
    TSchrijver w(s);
    // Velden takes a non-const reference for the reader's sake. The writer only reads through it,
    // so casting away const leaves the caller's message unchanged.
    w.Req("parameters", const_cast<T&>(*params));
    s += "</";
    s += operatie;
    s += '>';
  } else {
    // Without parameters the operation element is closed in place: the slash goes before the final
    // '>', turning the opening tag into an empty element.
    s.insert(s.size() - 1, "/");
  }
  s += "</soap:Body></soap:Envelope>";
  return s;
}

// ---- Reading ----
std::string_view Lokaal(const char* naam) {
  std::string_view n(naam);
  const auto p = n.find(':');
  return p == std::string_view::npos ? n : n.substr(p + 1);
}

// Gives the first direct child with this local name; later duplicates are ignored. When there is
// none the result is a null node, on which pugixml's child_value() gives an empty string, so
// callers may chain it.
pugi::xml_node Kind(pugi::xml_node n, std::string_view naam) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && Lokaal(c.name()) == naam) return c;
  return {};
}

bool IsNil(pugi::xml_node n) {
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
    if (Lokaal(a.name()) == "nil" && (std::strcmp(a.value(), "true") == 0 || std::strcmp(a.value(), "1") == 0))
      return true;
  return false;
}

// Takes only a prefixed attribute such as xsi:type, so an ordinary unprefixed type attribute does
// not count. The prefix of the value goes as well: tns:RouteChain gives RouteChain. Empty means no
// type was stated.
std::string_view Type(pugi::xml_node n) {
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
    if (Lokaal(a.name()) == "type" && std::string_view(a.name()) != "type") return Lokaal(a.value());
  return {};
}

[[noreturn]] void Onleesbaar(std::string_view naam, std::string_view tekst) {
  std::string m = "Onleesbaar antwoord van de kaartdienst: element '";
  m += naam;
  m += "' heeft de waarde '";
  // Limits how much of the service's text ends up in the message for the user.
  m += tekst.substr(0, 40);
  m += "'";
  throw TDienstFout(m);
}

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

// Counterpart of TSchrijver with the same method names, so Velden can drive either. It is bound to
// one element and looks for fields among its children. An absent element is no error: the field
// keeps the value it had, which for a fresh result is its default.
class TLezer {
 public:
  explicit TLezer(pugi::xml_node n) : n_(n) {}

  template <class T>
  void Req(const char* naam, T& w, int32_t gemeld = 0) {
    if (pugi::xml_node c = Kind(n_, naam)) Lees(c, w, gemeld);
  }
  template <class T>
  void Opt(const char* naam, std::optional<T>& w, const char* item = nullptr, int32_t gemeld = 0) {
    pugi::xml_node c = Kind(n_, naam);
    if (!c) return;
    item_ = item;
    // The optional is filled as soon as the element exists. A simple element marked nil therefore
    // gives a present default value, such as an empty string or 0, and not nullopt; Nil is the
    // method that keeps the two apart.
    Lees(c, w.emplace(), gemeld);
  }
  template <class T>
  void Nil(const char* naam, std::optional<T>& w) {
    pugi::xml_node c = Kind(n_, naam);
    if (c && !IsNil(c)) Lees(c, w.emplace(), 0);
  }
  void Bytes(const char* naam, std::optional<std::string>& w) {
    if (pugi::xml_node c = Kind(n_, naam)) w = VanBase64(c.child_value());
  }

  template <class T>
  void Lees(pugi::xml_node c, T& w, int32_t gemeld) {
    if constexpr (IsVector<T>) {
      // Without an item name there is nothing to match children against, so the list stays empty.
      if (!item_) return;
      const char* item = item_;
      for (pugi::xml_node e = c.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element || Lokaal(e.name()) != item) continue;
        Lees(e, w.emplace_back(), gemeld);
      }
      item_ = item;
    } else if constexpr (IsEenvoudig<T>) {
      if (IsNil(c)) return;
      Waarde(c.name(), c.child_value(), w);
    } else {
      if constexpr (HeeftSoort<T>) {
        using S = decltype(w.Kind);
        // Start from the declared kind and let a stated type replace it. This has to be finished
        // before Velden below, which chooses the derived fields by Kind.
        w.Kind = static_cast<S>(gemeld);
        const std::string_view t = Type(c);
        if (!t.empty()) {
          const auto& l = Namen<S>::Lijst;
          size_t i = 0;
          while (i < l.size() && t != l[i]) ++i;
          // A type name outside the table is refused rather than read as the base type, which
          // would drop its extra fields unnoticed.
          if (i == l.size()) Onleesbaar(c.name(), t);
          w.Kind = static_cast<S>(i);
        }
      }
      // A new reader per struct moves the search to the children of c and has its own item_, so
      // nested fields cannot disturb the list being read here.
      TLezer binnen(c);
      Velden(binnen, w);
    }
  }

 private:
  template <class T>
  static void Waarde(const char* naam, std::string_view tekst, T& w) {
    if constexpr (std::is_same_v<T, std::string>) {
      // Strings keep their surrounding white space; the other types are trimmed first, because XML
      // Schema allows blanks around their values.
      w = tekst;
      return;
    } else {
      const std::string_view t = Trim(tekst);
      if constexpr (std::is_same_v<T, bool>) {
        if (t == "true" || t == "1") w = true;
        else if (t == "false" || t == "0") w = false;
        else Onleesbaar(naam, t);
      } else if constexpr (std::is_enum_v<T>) {
        const auto& l = Namen<T>::Lijst;
        size_t i = 0;
        while (i < l.size() && t != l[i]) ++i;
        if (i == l.size()) Onleesbaar(naam, t);
        w = static_cast<T>(i);
      } else if constexpr (std::is_floating_point_v<T>) {
        // The schema's "NaN", "INF" and "-INF" (and every other spelling of them) are no
        // coordinate, distance or time: what is read from an answer ends up in the network.
        const char* b = t.data();
        // from_chars refuses a leading plus sign, which the schema's numbers may have.
        if (!t.empty() && *b == '+') ++b;
        const auto r = std::from_chars(b, t.data() + t.size(), w);
        // The end pointer must reach the end of the text: from_chars accepts the front of 12abc as
        // 12 and stops there. The isfinite test is needed because it also accepts inf and nan
        // without an error.
        if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(w))
          Onleesbaar(naam, t);
      } else {
        const char* b = t.data();
        if (!t.empty() && *b == '+') ++b;
        const auto r = std::from_chars(b, t.data() + t.size(), w);
        // Overflow is caught by r.ec: 3000000000 for a 32-bit signed field is reported as out of
        // range, not wrapped.
        if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) Onleesbaar(naam, t);
      }
    }
  }
  pugi::xml_node n_;
  const char* item_ = nullptr;
};

// The first element under the SOAP body; throws for a fault or an answer that is no envelope.
struct TGelezen {
  pugi::xml_document doc;
  // A handle into doc, valid only as long as doc lives. Results must therefore be copied out
  // before this struct goes out of scope, as LeesResultaat and FoutTekst do.
  pugi::xml_node inhoud;
};

// Returns false for text that is not well-formed, has another root than Envelope, or has no
// element in its Body. It throws only for a document type declaration, and a fault counts as
// success here: the callers recognise it by the name of g.inhoud. The declaration is sought in the
// whole text, so one quoted in a comment or CDATA section is refused too.
bool LeesEnvelop(std::string_view xml, TGelezen& g) {
  // A document type declaration has no place in a SOAP message: refused before parsing.
  if (xml.find("<!DOCTYPE") != std::string_view::npos || xml.find("<!ENTITY") != std::string_view::npos)
    throw TDienstFout("Onleesbaar antwoord van de kaartdienst: het bevat een documenttypedeclaratie");
  const pugi::xml_parse_result r =
      g.doc.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype, pugi::encoding_utf8);
  if (!r) return false;
  pugi::xml_node env = g.doc.document_element();
  if (Lokaal(env.name()) != "Envelope") return false;
  pugi::xml_node body = Kind(env, "Body");
  if (!body) return false;
  for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) {
      g.inhoud = c;
      return true;
    }
  return false;
}

std::string FoutTekst(pugi::xml_node fault) {
  // Falls back from the description to the code and then to a fixed text, so the result is never
  // empty. A missing child simply reads as empty and moves on to the next choice.
  std::string t(Trim(Kind(fault, "faultstring").child_value()));
  if (t.empty()) t = Trim(Kind(fault, "faultcode").child_value());
  if (t.empty()) t = "(zonder omschrijving)";
  if (t.size() > 300) t.resize(300);
  return t;
}

template <class T>
std::optional<T> LeesResultaat(std::string_view xml, std::string_view wrapper, std::string_view resultaat) {
  TGelezen g;
  if (!LeesEnvelop(xml, g)) throw TDienstFout("Onleesbaar antwoord van de kaartdienst: geen SOAP-bericht");
  if (Lokaal(g.inhoud.name()) == "Fault")
    throw TDienstFout("De kaartdienst meldt een fout: " + FoutTekst(g.inhoud));
  if (Lokaal(g.inhoud.name()) != wrapper)
    throw TDienstFout("Onleesbaar antwoord van de kaartdienst: onverwacht element '" +
                      std::string(Lokaal(g.inhoud.name()).substr(0, 60)) + "'");
  pugi::xml_node r = Kind(g.inhoud, resultaat);
  if (!r || IsNil(r)) return std::nullopt;
  // Value-initialised, because fields absent from the answer are left untouched by the reader.
  T w{};
  TLezer lezer(g.inhoud);
  lezer.Lees(r, w, 0);
  return w;
}

}  // namespace

// The operation name must match the answer side: the readers below expect this name followed by
// Response for the wrapper and by Result for the element inside it.
std::string SoapVerzoek(std::string_view ns, const MapParams& p) { return Envelop(ns, "GetMap", &p); }
std::string SoapVerzoek(std::string_view ns, const ScaleIndexParams& p) { return Envelop(ns, "GetScaleIndex", &p); }
std::string SoapVerzoek(std::string_view ns, const GeocodeParams& p) { return Envelop(ns, "Geocode", &p); }
std::string SoapVerzoek(std::string_view ns, const PlanParams& p) { return Envelop(ns, "Plan", &p); }
std::string SoapServiceInformationVerzoek(std::string_view ns) {
  // MapParams only satisfies the template, as the type cannot be deduced from a null pointer; no
  // fields of it are written.
  return Envelop<MapParams>(ns, "GetServiceInformation", nullptr);
}

std::optional<MapResult> LeesMapResult(std::string_view xml) {
  return LeesResultaat<MapResult>(xml, "GetMapResponse", "GetMapResult");
}
std::optional<ScaleIndexResult> LeesScaleIndexResult(std::string_view xml) {
  return LeesResultaat<ScaleIndexResult>(xml, "GetScaleIndexResponse", "GetScaleIndexResult");
}
std::optional<GeocodeResult> LeesGeocodeResult(std::string_view xml) {
  return LeesResultaat<GeocodeResult>(xml, "GeocodeResponse", "GeocodeResult");
}
std::optional<PlanResult> LeesPlanResult(std::string_view xml) {
  return LeesResultaat<PlanResult>(xml, "PlanResponse", "PlanResult");
}
std::optional<ServiceInfo> LeesServiceInfo(std::string_view xml) {
  return LeesResultaat<ServiceInfo>(xml, "GetServiceInformationResponse", "GetServiceInformationResult");
}

std::optional<std::string> SoapFoutTekst(std::string_view xml) {
  try {
    TGelezen g;
    // An HTML error page that starts with <!DOCTYPE makes LeesEnvelop throw. That is caught here,
    // because text that is no SOAP fault is an ordinary outcome for this function.
    if (LeesEnvelop(xml, g) && Lokaal(g.inhoud.name()) == "Fault") return FoutTekst(g.inhoud);
  } catch (const TDienstFout&) {
  }
  return std::nullopt;
}

namespace {
// The position of a character is its 6-bit value; Base64 indexes the table and VanBase64 searches
// it.
constexpr char kAlfabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

// Packs three bytes into 24 bits and writes them as four characters: "Man" is 0x4D616E, split into
// 19, 22, 5 and 46, giving "TWFu". The output length is rounded up to whole groups, so 4 bytes
// reserve 8 characters.
std::string Base64(std::string_view b) {
  std::string s;
  s.reserve((b.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two bytes.
  for (; i + 2 < b.size(); i += 3) {
    // The uint8_t step matters where char is signed: a byte such as 0xFF would otherwise extend
    // its sign over the other bytes.
    const uint32_t w = (uint32_t(uint8_t(b[i])) << 16) | (uint32_t(uint8_t(b[i + 1])) << 8) | uint8_t(b[i + 2]);
    s += kAlfabet[w >> 18];
    s += kAlfabet[(w >> 12) & 63];
    s += kAlfabet[(w >> 6) & 63];
    s += kAlfabet[w & 63];
  }
  // One or two bytes are left, with zero bits filling the rest. "M" gives "TQ==" and "Ma" gives
  // "TWE=". Empty input and multiples of three skip this.
  if (i < b.size()) {
    uint32_t w = uint32_t(uint8_t(b[i])) << 16;
    if (i + 1 < b.size()) w |= uint32_t(uint8_t(b[i + 1])) << 8;
    s += kAlfabet[w >> 18];
    s += kAlfabet[(w >> 12) & 63];
    s += i + 1 < b.size() ? kAlfabet[(w >> 6) & 63] : '=';
    s += '=';
  }
  return s;
}

// Collects 6 bits per character and emits a byte once 8 are there. For "TQ==", T and Q give 19 *
// 64 + 16 = 1232 in 12 bits; shifting out the spare 4 leaves 77, the letter M, and those 4 bits
// are dropped. Padding is not counted, so "TQ" gives the same.
std::string VanBase64(std::string_view t) {
  std::string s;
  s.reserve(t.size() / 4 * 3);
  uint32_t w = 0;
  int32_t bits = 0;
  bool einde = false;
  for (const char c : t) {
    // Encoders often break base64 into lines, so white space is skipped anywhere, even after the
    // padding.
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      einde = true;
      continue;
    }
    // strchr also finds the terminating zero, which would pass a null byte off as value 64; hence
    // the test on c first.
    const char* p = c ? std::strchr(kAlfabet, c) : nullptr;
    if (!p || einde) throw TDienstFout("Onleesbaar antwoord van de kaartdienst: ongeldige base64-gegevens");
    // Old bits shift out of the top of the unsigned word, which is harmless: only the lowest bits
    // count, and fewer than 8 remain between characters.
    w = (w << 6) | static_cast<uint32_t>(p - kAlfabet);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      s += static_cast<char>((w >> bits) & 0xFF);
    }
  }
  return s;
}

}  // namespace wexa::kaartdienst
