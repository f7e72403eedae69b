// The location search of the map window: the search dialog's answers, the address look-up
// on the geocoding service with its choice of matches, the labelled search markers, and the
// route length between two nodes on the routing service. The look-up runs on the window's
// service worker; what it found is shown when the window drains the worker.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/windows/map/kaartberichten.h"

namespace wexa {

class TKaartVenster;
class TDienstWerker;
struct TKnooppunt;
namespace kaartdienst {
struct TDienstInstellingen;
struct THttpTransport;
}  // namespace kaartdienst

inline constexpr std::array<const char*, 11> kZoekLanden = {"NL", "DE", "BE", "FR", "GB", "ES",
                                                            "IT", "DK", "NO", "SE", "FI"};

// What the search dialog keeps of its last confirmation.
struct TZoekVelden {
  std::string Land, Text, Plaats, Straat, Zip, Nr;
  double X = 0, Y = 0;
};
// The coordinate field: X the number before the first ";", Y the one after the last (the
// whole text without ";"); "," or "." as decimal separator; 0 when empty or no number.
void LeesZoekXY(const std::string& tekst, double& x, double& y);

// The address look-up request.
kaartdienst::GeocodeParams GeocodeVerzoek(const std::string& token, const std::string& land, const std::string& tekst,
                                          const std::string& plaats, const std::string& straat,
                                          const std::string& nr, const std::string& postcode);
// The marker labels of a match: the only match of a search without postcode, a match picked
// from several, and the match of a postcode search.
std::string EnkeleMatchLabel(const kaartdienst::Location& m);
std::string GekozenMatchLabel(const kaartdienst::Location& m);
std::string PostcodeMatchLabel(const kaartdienst::Location& m);

// A magenta labelled marker at a national-grid (or WGS84) point and the view on the 200 by
// 200 metre square around it; an empty label adds no marker but still moves the view.
void ShowTextAtPosition(TKaartVenster& venster, const std::string& label, double gx, double gy);
// Asks the geocoding service on the worker; the answer is shown when the window drains it.
void GeocodeAndShow(TKaartVenster& venster, TDienstWerker& werker, const std::string& land, const std::string& tekst,
                    const std::string& plaats, const std::string& straat, const std::string& nr,
                    const std::string& postcode);
// Shows the answer of a look-up (fout: the failure's message, empty when it was answered).
void ToonGeocodeAntwoord(TKaartVenster& venster, bool metPostcode, const std::optional<kaartdienst::GeocodeResult>& r,
                         const std::string& fout);
// The search command after the dialog's OK: an address goes to the look-up, a national-grid
// or WGS84 point straight to a marker.
void ZoekLocatie(TKaartVenster& venster, TDienstWerker& werker, const TZoekVelden& velden);
// Removes every search marker.
void ZoekWissen(TKaartVenster& venster);

// The routed length and travel time between two nodes with national-grid coordinates, by car,
// or in trace mode on foot with the straight pieces from the nodes to the route added. False
// when a node has no national-grid coordinate or the service gave no route. Blocks the
// calling thread for at most the settings' time-out.
bool BerekenRoute(const kaartdienst::TDienstInstellingen& instellingen, const TKnooppunt& a, const TKnooppunt& b,
                  bool traceeMode, double& afstand, double& tijd, std::string* fout = nullptr,
                  const std::string& address = {});

class TTourPlanner;
// The tour's routed travel times from the routing service (a direct connection, no proxy):
// a pair the service could not plan gives nothing, a service that cannot be reached ends the
// routed pass. The planner's cancel flag breaks off a running call.
void ZetTourRouteDienst(TTourPlanner& planner, const kaartdienst::TDienstInstellingen& instellingen);

}  // namespace wexa
