// The overlays of the map window as data: the KML files and WMS layers drawn over the map,
// with the placemarks read from a KML file. The settings remember them; the overlays panel,
// the KML reader and the WMS fetcher work on them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/engineering/geo.h"

namespace wexa {

// One placemark of a KML file; points in the map window's internal coordinates.
struct TKMLImportObject {
  TPointArray OuterPolygonPoints;
  TPointArray InnerPolygonPoints;
  TPointArray LinePoints;
  TPointArray PinPoints;
  std::string Naam;
  std::string Omschrijving;
  uint32_t IconColor{};
  uint32_t LineColor{};
  uint32_t FillColor{};
  uint32_t DevColor{};
  double DevDistance{};
  int32_t DevTextSize{};
};

struct TKMLOverlay {
  std::vector<std::unique_ptr<TKMLImportObject>> KMLObjects;  // owned, in file order
  std::string FileName;
  uint32_t Color{};  // $00BBGGRR
  bool Visible = true;
  int32_t Linewidth = 0;
  int32_t Pointsize = 20;
  int32_t TextSize = 20;
  bool LoadOnInit = false;
  int32_t Zoomlevel = 10;
  int32_t PmRadius = 0;
  int32_t PmAlpha = 128;
};

struct TWMSOverlay {
  bool Visible = true;
  std::string ServerURL;
  std::string LayerTitle;
  std::string LayerName;
  bool Transparant = true;
  int32_t Alpha = 255;
  int32_t ImageType = 0;  // 0 png, 1 jpeg
  int32_t CoordType = 0;  // 0 national grid (EPSG:28992), 1 WGS84 (EPSG:4326)
  int32_t Index = 0;      // the overlay's slot in every map unit
  int32_t NrNotSuccess = 0;
  bool LoadOnInit = false;
  int32_t Zoomlevel = 10;
};

using TKMLOverlayList = std::vector<std::unique_ptr<TKMLOverlay>>;
using TWMSOverlayList = std::vector<std::unique_ptr<TWMSOverlay>>;

}  // namespace wexa
