#include "core/tools/zonnepaneel.h"

#include "core/engineering/geo.h"
#include "core/engineering/sunwind.h"
#include "core/model/texthelpers.h"

namespace wexa {

TZonnepaneelUitkomst BerekenZonnepaneel(const TZonnepaneelInvoer& in) {
  TZonnepaneelUitkomst u;
  double lat = 0, lon = 0, az = 0, tilt = 0;
  u.Toestand[0] = ValidateRealField(in.Breedtegraad, -90, 90, lat);
  u.Toestand[1] = ValidateRealField(in.Lengtegraad, -180, 180, lon);
  u.Toestand[2] = ValidateRealField(in.Orientatie, -360, 360, az);
  u.Toestand[3] = ValidateRealField(in.Helling, 0, 90, tilt);
  for (auto t : u.Toestand)
    if (t != TVeldToestand::Normaal) return u;
  // By the model the calculations use for solar generation, which takes a latitude or longitude
  // of 0 for a place not given and computes for 52 N, 5 E instead: the result says so.
  double plaatsLat = 0, plaatsLon = 0;
  u.PlaatsVervangen = !ConvertGeoPointToWGS84(plaatsLat, plaatsLon, lon, lat);
  u.Instraling = GetSolarIrradianceAtGeoPoint(az, tilt, lat, lon, in.Moment);
  u.Geldig = true;
  u.Tekst = FormatFloatDecimals(0, false, u.Instraling);
  return u;
}

}  // namespace wexa
