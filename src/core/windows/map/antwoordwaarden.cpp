#include "core/windows/map/antwoordwaarden.h"

#include <cmath>

#include "core/model/invoergrenzen.h"
#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

bool RouteCoursBruikbaar(const std::vector<kaartdienst::Coordinate>& punten, std::string& reden) {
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

}  // namespace wexa
