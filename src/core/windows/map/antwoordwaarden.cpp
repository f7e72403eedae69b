/*
 * Checks the points and length of a routed cable course before they are used. KabelKoersUitRoute
 * joins the steps: it tests the points, builds the course between the cable's two nodes, measures
 * it and tests the length.
 */
#include "core/windows/map/antwoordwaarden.h"

#include <cmath>

#include "core/model/invoergrenzen.h"
#include "core/model/knooppunt.h"
#include "core/model/texthelpers.h"
#include "core/windows/map/kaarteenheden.h"
#include "platform/vertaal.h"

namespace wexa {

bool RouteCoursBruikbaar(const std::vector<kaartdienst::Coordinate>& punten, std::string& reden) {
  // The comparison is written negated so that NaN, which fails any comparison, is refused too.
  for (const kaartdienst::Coordinate& p : punten)
    for (const double v : {p.X, p.Y})
      if (!(std::fabs(v) <= GeoCoordinaatGrens)) {
        reden = Vertaal("De route van de routedienst heeft een punt buiten het bereik van coördinaten") + ": " +
                FormatFloatAuto(p.X) + " ; " + FormatFloatAuto(p.Y);
        return false;
      }
  return true;
}

bool KabelLengteBruikbaar(double lengte, std::string& reden) {
  if (lengte >= KabelLengteMinimum && lengte <= KabelLengteMaximum) return true;
  reden = Vertaal("De route van de routedienst geeft een kabellengte buiten het bereik") + " (" +
          FormatFloatAuto(KabelLengteMinimum) + " - " + FormatFloatAuto(KabelLengteMaximum) + " m): " +
          FormatFloatAuto(lengte) + " m";
  return false;
}

bool KabelKoersUitRoute(const TKaartBeeld& beeld, const TKabel& kabel, const std::vector<kaartdienst::Coordinate>& route,
                        std::vector<TGeoPunt>& koers, double& lengte, std::string& reden) {
  koers.clear();
  lengte = 0;
  // Both end nodes must exist, since their coordinates open and close the course.
  if (!RouteCoursBruikbaar(route, reden) || !kabel.FirstKnoop || !kabel.SecKnoop) return false;
  auto voeg = [&](double x, double y) {
    double ix = 0, iy = 0;
    ConvertToMapCoordinates(beeld.CoordSysteem, ix, iy, x, y);
    koers.push_back(TGeoPunt{x, y, ix, iy});
  };
  voeg(kabel.FirstKnoop->GX, kabel.FirstKnoop->GY);
  for (const kaartdienst::Coordinate& p : route) voeg(p.X, p.Y);
  voeg(kabel.SecKnoop->GX, kabel.SecKnoop->GY);
  double l = 0;
  // Distances are summed over the internal coordinates that voeg converted.
  for (std::size_t i = 1; i < koers.size(); ++i) l += MapDistance(beeld, koers[i - 1].IX, koers[i - 1].IY, koers[i].IX, koers[i].IY);
  // Rounding comes before the range test, so the tested value is the one returned: 12.4 becomes
  // 12. A refused length leaves koers and lengte filled.
  lengte = std::round(l);
  return KabelLengteBruikbaar(lengte, reden);
}

}  // namespace wexa
