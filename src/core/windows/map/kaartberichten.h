// The messages of the provider's three map-data web services (mapping, geocoding, routing)
// and their service information, as plain structs. An optional element is a std::optional
// (absent: not written, and not read); a nillable object is a std::optional written as
// xsi:nil when empty; every other field is always written with its value. A type with derived
// types is one struct with its kind (the xsi:type on the wire) and the fields of every kind.
// How they become XML and back: kaartsoap.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wexa::kaartdienst {

// ---- Enumerations: the ordinals are stored, the value names travel ----
enum class DirectionStyle : int32_t { Raw, Brief, Extensive };
enum class SearchType : int32_t { Default, OnlyAddresses, OnlyRoads, Mixed };
enum class OptimizeAlg : int32_t { StraightLine, Routed };
enum class DateTimeType : int32_t { Arrival, Depart };
enum class Unit : int32_t { Default, Gram, Meter, Pixel, Seconds };
enum class ConstraintType : int32_t { AvoidFerries, AvoidMotorways, AvoidTollroads };
enum class Modality : int32_t { Bicycle, Car, EmergencyServices, Pedestrian, Truck };
enum class Anchor : int32_t { Center, TopRight, BottomRight, BottomLeft, TopLeft };
enum class ImageType : int32_t { Bmp, Emf, Exif, Gif, Jpeg, Png32, Png24, Png8, Tiff, Wmf };
enum class PlanMode : int32_t { Fast, Short, Optimal };
enum class SpeedCategory : int32_t {
  Motorway, MotorwayParallel, MotorwayRamp, HighwayRamp, ThroughwayRamp, MainRoadRamp,
  RuralDualCarriagewayHighway, RuralDualCarriagewayThroughway, RuralDualCarriagewayMainRoad,
  RuralDualCarriagewayMinorRoad, RuralSingleCarriagewayHighway, RuralSingleCarriagewayThroughway,
  RuralSingleCarriagewayMainRoad, RuralSingleCarriagewayMinorRoad, RuralLocalRoad,
  UrbanDualCarriagewayHighway, UrbanDualCarriagewayThroughway, UrbanDualCarriagewayMainRoad,
  UrbanDualCarriagewayMinorRoad, UrbanSingleCarriagewayHighway, UrbanSingleCarriagewayThroughway,
  UrbanSingleCarriagewayMainRoad, UrbanSingleCarriagewayMinorRoad, UrbanLocalRoad, Zone30,
  UnpavedRoad, Zone5, LongFerry, Terrain, PrivateOrResidentsOnly, PedestrianZone, BicyclePath,
  PedestrianPath, ShortFerry
};
enum class AdviceCode : int32_t {
  Depart, Left, Right, BearLeft, BearRight, Round, UTurn, SharpLeft, SharpRight, Straight,
  StraightImport, Past, EnterLeft, EnterRight, FollowLeft, FollowRight, Leave, Enter, Junction,
  Arrived, Home, PassBorder, Pause
};
enum class ChainType : int32_t {
  Road, ServiceRoad, MultiCarrier, Motorway, Turn, Park, HomeZone, Square, Roundabout, Unpaved,
  PedestrianZone, ForrestRoad, WideWalk, HighwayParking, Terrain, Pedestrian, Ferry, BicyclePath,
  Public, Restricted, BorderPassage
};
enum class DestinationType : int32_t {
  Undefined, Street, SecondaryStreet, RoadNumber, Junction, Exit, HeadingLeft, HeadingRight
};
enum class DirectionType : int32_t { Route };
enum class ChainDirection : int32_t { Both, AB, BA, None };
enum class AttributeType : int32_t { TmcCode };

// ---- Shared types ----
struct Coordinate {
  double X = 0, Y = 0;
};
struct Boundary {
  std::optional<Coordinate> NorthEast, SouthEast, SouthWest, NorthWest;
};
struct Country {
  std::optional<std::string> IsoCode, Name;
};
struct RouteStyle {
  std::optional<std::string> Parts;  // nil
  std::optional<std::string> DirectionLanguage;
  std::optional<DirectionStyle> DirectionStyle_;  // nil; the element is "DirectionStyle"
  std::optional<std::string> DestinationAddress;
};
struct SpeedSetting {
  SpeedCategory Type = SpeedCategory::Motorway;
  double Speed = 0;
};
struct SpeedSettingList {
  Modality Modality_ = Modality::Bicycle;  // "Modality"
  std::optional<std::vector<SpeedSetting>> SpeedSettings;
};
// Constraint or UnitConstraint.
struct Constraint {
  enum class Soort : int32_t { Constraint, UnitConstraint } Kind = Soort::Constraint;
  ConstraintType Type = ConstraintType::AvoidFerries;
  double Value = 0;          // UnitConstraint
  Unit Unit_ = Unit::Default;  // UnitConstraint, "Unit"
};

// ---- Mapping ----
struct Size {
  double Width = 0, Height = 0;
  Unit Unit_ = Unit::Default;  // nil (a value: always written), "Unit"
};
// Overlay, PolylineOverlay, PolygonOverlay or ImageOverlay.
struct Overlay {
  enum class Soort : int32_t { Overlay, PolylineOverlay, PolygonOverlay, ImageOverlay } Kind = Soort::Overlay;
  std::optional<std::vector<Coordinate>> Geometry;
  std::optional<std::string> StrokeColor;  // polyline and polygon
  float StrokeWeight = 0;                  // polyline and polygon
  std::optional<std::string> FillColor;    // polygon
  std::optional<std::string> Image;        // image: the bytes
  ImageType ImageType_ = ImageType::Bmp;   // image
  Anchor ImageAnchor = Anchor::Center;     // image
  std::optional<Coordinate> ImageOffset;   // image
};
struct MapParams {
  std::optional<std::string> AuthenticationToken, ProjDefIn, ProjDefOut;
  std::optional<Coordinate> Coordinate_;  // "Coordinate"
  Anchor Anchor_ = Anchor::Center;        // nil
  int32_t ScaleIndex = 0;
  std::optional<Size> Size_;  // "Size"
  ImageType ImageType_ = ImageType::Bmp;  // nil
  bool Copyright = false;                 // nil
  std::optional<std::vector<Overlay>> Overlays;
};
struct MapResult {
  std::optional<std::string> Image;  // the bytes
  std::optional<Boundary> Boundary_;
  double Scale = 0;
};
struct ScaleIndexParams {
  std::optional<std::string> AuthenticationToken, ProjDefIn;
  std::optional<Boundary> Boundary_;
  std::optional<Size> Size_;
};
struct ScaleIndexResult {
  double Scale = 0;
  int32_t ScaleIndex = 0;
};

// ---- Geocoding ----
struct Address {
  std::optional<std::string> Country, CountryIsoCode, Province, Region, Municipality, City, Village,
      Neighbourhood, Place, Street, Postcode, HouseNumber;
};
struct Poi {
  std::optional<std::string> Category, Name, Description;
};
// Location or MatchedLocation.
struct Location {
  enum class Soort : int32_t { Location, MatchedLocation } Kind = Soort::Location;
  std::optional<std::string> Id, Source;
  std::optional<Address> Address_;
  std::optional<std::string> Text, Level;
  std::optional<Coordinate> Coordinate_;
  std::optional<Poi> Poi_;
  int32_t Score = 0;  // MatchedLocation
};
struct GeocodeParams {
  std::optional<std::string> AuthenticationToken, ProjDefIn, ProjDefOut;
  std::optional<Location> Location_;
  int32_t MaxResults = 0;
  SearchType SearchType_ = SearchType::Default;  // nil
  bool SortForDisplay = false;                   // nil
};
struct GeocodeResult {
  std::optional<std::vector<Location>> Locations;  // matches
};

// ---- Routing ----
// Marker, OverMarker, ChainAddressMarker or ChainIdMarker.
struct Marker {
  enum class Soort : int32_t { Marker, OverMarker, ChainAddressMarker, ChainIdMarker } Kind = Soort::Marker;
  std::optional<Coordinate> Coordinate_;
  int32_t Radius = 0;                                 // OverMarker
  int64_t Address = 0;                                // ChainAddressMarker
  std::string Id;                                     // ChainIdMarker (a GUID)
  ChainDirection Direction = ChainDirection::Both;    // chain markers, nil
};
struct IndexRef {
  int32_t Start = 0, End = 0;
};
// Direction, RestrictionDirection or RouteDirection.
struct Direction {
  enum class Soort : int32_t { Direction, RestrictionDirection, RouteDirection } Kind = Soort::Direction;
  std::optional<std::string> AdviceText;
  DirectionType Type = DirectionType::Route;
  std::optional<IndexRef> ChainRef;
  double Distance = 0, Time = 0;
  std::optional<Coordinate> Coordinate_;
  int32_t Index = 0;  // RestrictionDirection
  // RouteDirection:
  AdviceCode AdviceCode_ = AdviceCode::Depart;
  std::optional<std::string> Advice;
  std::optional<Boundary> Boundary_;
  std::optional<std::string> Destination;
  DestinationType DestinationType_ = DestinationType::Undefined;
  ChainType DestinationChainType = ChainType::Road;
  std::optional<std::string> Source;
  DestinationType SourceType = DestinationType::Undefined;
  ChainType SourceChainType = ChainType::Road;
  double Angle = 0;
  std::optional<std::string> Heading, Location_;
  std::optional<std::vector<std::string>> RoadNumbers;
};
// Chain or RouteChain.
struct Chain {
  enum class Soort : int32_t { Chain, RouteChain } Kind = Soort::RouteChain;
  std::string Id;  // a GUID
  bool IsReversed = false;
  int64_t Address = 0;  // nil
  std::optional<IndexRef> Geometry;
  double Length = 0, Time = 0;  // RouteChain
};
struct Attribute {
  std::optional<std::string> Value;
  std::optional<IndexRef> ChainRef;
};
struct AttributeGroup {
  AttributeType Type = AttributeType::TmcCode;
  std::optional<std::vector<Attribute>> Values;
};
struct PlanParams {
  std::optional<std::string> AuthenticationToken, ProjDefIn, ProjDefOut;
  std::optional<std::vector<Marker>> Points;
  std::optional<std::string> DateTime;  // nil; an XML Schema dateTime
  DateTimeType DateTimeType_ = DateTimeType::Arrival;  // nil
  Modality Modality_ = Modality::Bicycle;              // nil
  PlanMode PlanMode_ = PlanMode::Fast;                 // nil
  double OptimalMixFactor = 0;                         // nil
  double Heading = 0;                                  // nil
  std::optional<std::vector<Marker>> Barriers;
  std::optional<std::vector<SpeedSetting>> SpeedSettings;
  std::optional<std::vector<Constraint>> Constraints;
  std::optional<RouteStyle> RouteStyle_;
};
struct PlanResult {
  std::optional<Boundary> Boundary_;
  double Distance = 0, Time = 0;
  std::optional<std::vector<Chain>> Chains;
  std::optional<std::vector<Coordinate>> Geometry;
  std::optional<std::vector<Direction>> Directions;
  std::optional<std::vector<AttributeGroup>> ChainAttributes;
};

// ---- Service information ----
// Definition or one of its five derived kinds; the fields of the other kinds stay unset.
struct Definition {
  enum class Soort : int32_t {
    Definition, MappingDefinition, GeocodingDefinition, RoutingDefinition, OptimizingDefinition,
    VectorGatewayDefinition
  } Kind = Soort::Definition;
  std::optional<std::string> Projection, Version;
  std::optional<Boundary> Boundary_;
  // Mapping
  std::optional<std::vector<double>> Scales;
  Anchor Anchor_ = Anchor::Center;
  ImageType ImageType_ = ImageType::Bmp;
  std::optional<std::vector<ImageType>> ImageTypes;
  Unit SizeUnit = Unit::Default;
  std::optional<std::vector<Unit>> SizeUnits;
  bool Copyright = false;
  int32_t Dpi = 0;
  // Geocoding
  std::optional<Country> Country_;
  std::optional<std::vector<Country>> Countries;
  std::optional<std::vector<std::string>> Categories;
  SearchType SearchType_ = SearchType::Default;
  bool SortForDisplay = false;
  std::optional<std::vector<SearchType>> SearchTypes;
  // Routing and optimizing
  std::optional<std::vector<std::string>> Languages;
  Modality Modality_ = Modality::Bicycle;
  std::optional<std::vector<Modality>> Modalities;
  PlanMode PlanMode_ = PlanMode::Fast;
  std::optional<std::vector<PlanMode>> PlanModes;
  double OptimalMixFactor = 0;
  DateTimeType DateTimeType_ = DateTimeType::Arrival;
  std::optional<std::vector<DateTimeType>> DateTimeTypes;
  std::optional<std::vector<DirectionStyle>> DirectionStyles;
  std::optional<RouteStyle> RouteStyle_;
  std::optional<std::vector<Constraint>> Constraints;
  std::optional<std::vector<SpeedSettingList>> SpeedSettings;
  OptimizeAlg Algorithm = OptimizeAlg::StraightLine;
  std::optional<std::vector<OptimizeAlg>> Algorithms;
  // Vector gateway
  int32_t FixId = 0;
  std::optional<std::string> FixName;
  std::string FixDate;  // an XML Schema dateTime
};
struct ServiceInfo {
  std::optional<std::string> Name;
  std::optional<Definition> Service;
};

}  // namespace wexa::kaartdienst
