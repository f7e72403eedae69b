/*
 * Turns a confirmed search into a labelled marker with the view moved onto it, and asks the
 * routing service for distances and travel times. ZoekLocatie either shows typed coordinates at
 * once or starts an address look-up through GeocodeAndShow. The look-up's job works on copies on
 * the worker and hands back a continuation, which passes the outcome to ToonGeocodeAntwoord. Both
 * ways end in ShowTextAtPosition, which adds the marker to the window's SceneRecords before the
 * view is drawn; ZoekWissen empties those same records. The route functions stand apart:
 * BerekenRoute makes one blocking call, while ZetTourRouteDienst gives a tour planner a callback
 * that keeps its client between pairs.
 */
#include "core/windows/map/kaartzoeken.h"

#include <cmath>

#include "core/engineering/geo.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/texthelpers.h"
#include "core/windows/map/kaartdiensten.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaarttour.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/providerkaart.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenerecords.h"
#include "core/windows/map/scenepoort.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace kdienst = kaartdienst;

namespace {

// Text that is no number gives 0, which ZoekLocatie reads as "no coordinate typed".
double ZoekGetal(const std::string& t) {
  std::string s = t;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(s.begin());
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  double w = 0;
  // A NaN would slip past the "<= 0" test in ZoekLocatie, so non-finite values become 0 here too.
  if (!TryParseFloatText(NormalizeDecimalSeparator(s), w) || !std::isfinite(w)) return 0.0;
  return w;
}

// Makes an absent field and an empty one look the same, so the labels need a single test.
std::string Veld(const std::optional<std::string>& v) { return v ? *v : std::string(); }

// A sentence carried on inside another: its first letter small (the reasons begin with a
// plain capital).
std::string KleineBeginletter(std::string t) {
  // Only A to Z changes; an accented first letter stays as it is.
  if (!t.empty() && t[0] >= 'A' && t[0] <= 'Z') t[0] = static_cast<char>(t[0] - 'A' + 'a');
  return t;
}

// Takes map coordinates, not grid ones. Only the marker layer is refilled and nothing is drawn
// yet; the caller has to render.
void ZoekLabel(TKaartVenster& v, const std::string& tekst, uint32_t kleur, double x, double y) {
  if (tekst.empty()) return;
  AddPushpin(v.SceneRecords, SceneColour(kleur, 255), tekst, static_cast<float>(x), static_cast<float>(y));
  if (v.Scene) v.Scene->RefillLayer(TSceneLaag::Markeringen, v.SceneRecords, v.Beeld);
}

void ZoomToPoint(TKaartVenster& v, double x, double y) {
  v.ZoomToBox(x - 100, x + 100, y - 100, y + 100);
  v.Render();
}

// Shows a point of a search result (national-grid metres) with its label.
void ToonMatch(TKaartVenster& v, const std::string& label, const kdienst::Location& m) {
  // Coordinate_ must be filled: ToonGeocodeAntwoord drops the matches without one before it comes
  // here.
  ShowTextAtPosition(v, label, std::round(m.Coordinate_->X), std::round(m.Coordinate_->Y));
}

}  // namespace

void LeesZoekXY(const std::string& tekst, double& x, double& y) {
  // Since the comma is a decimal sign, only ";" parts the numbers: "5,1;52,1" gives x 5.1 and y
  // 52.1, and in "1;2;3" the middle part is ignored.
  x = ZoekGetal(GetTextBeforeCharacter(tekst, U';'));
  y = ZoekGetal(GetTextAfterLastCharacter(tekst, U';'));
}

// Builds one of two requests. A postcode wins: the free text, place and street are then left out.
// Otherwise each non-empty field is sent and the empty ones stay unset.
kdienst::GeocodeParams GeocodeVerzoek(const std::string& token, const std::string& land, const std::string& tekst,
                             const std::string& plaats, const std::string& straat, const std::string& nr,
                             const std::string& postcode) {
  kdienst::GeocodeParams p;
  p.AuthenticationToken = token;
  p.SearchType_ = kdienst::SearchType::OnlyAddresses;
  p.SortForDisplay = false;
  // l and a refer into p, so they hold only as long as p stays where it is.
  kdienst::Location& l = p.Location_.emplace();
  kdienst::Address& a = l.Address_.emplace();
  a.CountryIsoCode = land;
  if (postcode.empty()) {
    p.MaxResults = 25;
    if (!tekst.empty()) l.Text = tekst;
    if (!plaats.empty()) a.City = plaats;
    if (!straat.empty()) a.Street = straat;
    if (!nr.empty()) a.HouseNumber = nr;
  } else {
    // One result is enough, because a postcode search shows the first match without asking.
    p.MaxResults = 1;
    a.Postcode = postcode;
    // Set even when nr is empty, unlike in the branch above.
    a.HouseNumber = nr;
  }
  return p;
}

// Built from back to front: the city, then the postcode before it, then the street before both, as
// in "Dorpsstraat 5, 1234 AB, Utrecht". A house number shows only behind a street.
std::string EnkeleMatchLabel(const kdienst::Location& m) {
  const kdienst::Address a = m.Address_ ? *m.Address_ : kdienst::Address{};
  std::string label = Veld(a.City);
  if (!Veld(a.Postcode).empty()) label = Veld(a.Postcode) + ", " + label;
  if (!Veld(a.Street).empty())
    label = Veld(a.Street) + (Veld(a.HouseNumber).empty() ? "" : " " + Veld(a.HouseNumber)) + ", " + label;
  return label;
}

std::string GekozenMatchLabel(const kdienst::Location& m) {
  const kdienst::Address a = m.Address_ ? *m.Address_ : kdienst::Address{};
  std::string label = Veld(a.City);
  if (!Veld(a.Postcode).empty()) label = Veld(a.Postcode) + ", " + label;
  if (!Veld(a.Street).empty()) {
    const std::string s = Veld(a.Street) + (Veld(a.HouseNumber).empty() ? "" : " " + Veld(a.HouseNumber));
    // With neither city nor postcode the street stands alone, without a comma after it.
    label = label.empty() ? s : s + ", " + label;
  }
  return label;
}

// The separators are fixed, so this label is never empty and a marker is always added.
std::string PostcodeMatchLabel(const kdienst::Location& m) {
  const kdienst::Address a = m.Address_ ? *m.Address_ : kdienst::Address{};
  return Veld(a.Street) + " " + Veld(a.HouseNumber) + ", " + Veld(a.Postcode) + ", " + Veld(a.City);
}

void ShowTextAtPosition(TKaartVenster& v, const std::string& label, double gx, double gy) {
  double x = 0, y = 0;
  ConvertToMapCoordinates(v.Beeld.CoordSysteem, x, y, gx, gy);
  // The marker goes in before the zoom, because ZoomToPoint does the drawing; the other way round
  // that drawing would miss it.
  ZoekLabel(v, label, 0xFF00FF, x, y);
  ZoomToPoint(v, std::round(x), std::round(y));
  v.UpdateActions();
}

// Decides in a fixed order: a failure, nothing usable, a postcode search, a single match, and only
// then the pick list. It opens dialogs, so it belongs on the user-interface thread.
void ToonGeocodeAntwoord(TKaartVenster& v, bool metPostcode, const std::optional<kdienst::GeocodeResult>& r,
                         const std::string& fout) {
  if (!fout.empty()) {
    UI().MessageDlg(Vertaal("Er is een fout opgetreden bij het zoeken: ") + fout, TMsgDlgType::mtError, mbOK);
    return;
  }
  // A match without a coordinate cannot be shown: it counts as not found.
  std::vector<kdienst::Location> matches;
  if (r && r->Locations)
    for (const kdienst::Location& m : *r->Locations)
      if (m.Coordinate_) matches.push_back(m);
  if (matches.empty()) {
    UI().MessageDlg(Vertaal("Niets gevonden."), TMsgDlgType::mtInformation, mbOK);
    return;
  }
  // Tested before the number of matches, so a postcode search never opens the list, even if
  // several came back.
  if (metPostcode) {
    ToonMatch(v, PostcodeMatchLabel(matches.front()), matches.front());
    return;
  }
  if (matches.size() == 1) {
    ToonMatch(v, EnkeleMatchLabel(matches.front()), matches.front());
    return;
  }
  // The pick list shows the place, municipality and street of each match, in result order.
  std::vector<std::string> rijen;
  // The rows follow matches, not r->Locations, so the picked index fits matches: of three
  // locations with the second lacking a coordinate, row 1 is the third.
  for (const kdienst::Location& m : matches) {
    const kdienst::Address a = m.Address_ ? *m.Address_ : kdienst::Address{};
    rijen.push_back(Veld(a.City) + " | " + Veld(a.Municipality) + " | " + Veld(a.Street));
  }
  std::vector<int32_t> gekozen;
  if (!UI().PickFromList(Vertaal("Selecteer zoekresultaat"), rijen, false, gekozen) || gekozen.empty()) return;
  const auto i = static_cast<size_t>(gekozen.front());
  // A negative index turns into a huge size_t and is refused here as well.
  if (i >= matches.size()) return;
  ToonMatch(v, GekozenMatchLabel(matches[i]), matches[i]);
}

void GeocodeAndShow(TKaartVenster& v, TDienstWerker& werker, const std::string& land, const std::string& tekst,
                    const std::string& plaats, const std::string& straat, const std::string& nr,
                    const std::string& postcode) {
  // The settings are copied now, so the job does not read the window's options from the worker
  // thread.
  const kdienst::TDienstInstellingen d = kdienst::DienstInstellingen(v.Opties);
  kdienst::GeocodeParams p = GeocodeVerzoek(d.Token, land, tekst, plaats, straat, nr, postcode);
  const bool metPostcode = !postcode.empty();
  TKaartVenster* venster = &v;
  UI().ShowStatus(Vertaal("Zoeken..."));
  // The texts the worker may need, translated here on the user-interface thread; each follows
  // "Er is een fout opgetreden bij het zoeken: " as the rest of one sentence.
  // The host of the services is set in the settings file only, not in the options dialog.
  const std::string nietIngesteld =
      Vertaal("de zoekdienst is niet ingesteld (Routara.ini, sectie Overig: DienstServer en DienstToken).");
  const std::string onbereikbaar = Vertaal("de zoekdienst is niet bereikbaar");
  // Everything is captured by value because this function returns before the job is done. The
  // window pointer is only passed along here; it is used in the continuation.
  werker.Zet([d, p = std::move(p), metPostcode, venster, nietIngesteld, onbereikbaar](
                 const std::atomic<bool>& afbreken) -> TDienstWerker::TVervolg {
    std::optional<kdienst::GeocodeResult> r;
    std::string fout;
    try {
      // Thrown rather than returned, so that a missing setting reaches the user by the same path
      // as a failed call.
      if (!IsDienstIngesteld(d)) throw kdienst::TDienstFout(nietIngesteld);
      auto transport = kdienst::MaakTransport(d);
      // Lets a running call see the worker's cancel flag.
      transport->Afbreken = &afbreken;
      auto dienst = kdienst::OpenGeocodingService(d, {}, transport);
      if (!dienst) throw kdienst::TDienstFout("Geen geldig adres voor de zoekdienst: " + d.Server);
      r = dienst->Geocode(p);
    } catch (const kdienst::TDienstOnbereikbaar& e) {
      // The reason is put between brackets inside the sentence: "Time-out" becomes "...
      // (time-out).".
      fout = onbereikbaar + (e.Reden.empty() ? "" : " (" + KleineBeginletter(e.Reden) + ")") + ".";
    } catch (const std::exception& e) {
      fout = e.what();
    }
    if (afbreken) return nullptr;  // the window is closing or a newer search took over
    return [venster, metPostcode, r = std::move(r), fout] {
      // Cleared first, so "Zoeken..." does not linger while a message or the pick list is open.
      UI().ShowStatus("");
      ToonGeocodeAntwoord(*venster, metPostcode, r, fout);
    };
  });
}

void ZoekLocatie(TKaartVenster& v, TDienstWerker& werker, const TZoekVelden& z) {
  // Both numbers must be above 0 to count as a point; otherwise the address fields are used.
  if (z.X <= 0 || z.Y <= 0) {
    GeocodeAndShow(v, werker, z.Land, z.Text, z.Plaats, z.Straat, z.Nr, z.Zip);
  } else if (IsValidRDCoordinate(z.X, z.Y)) {
    ShowTextAtPosition(v, "X:" + FormatFloatDecimals(0, false, z.X) + ", Y:" + FormatFloatDecimals(0, false, z.Y),
                       std::round(z.X), std::round(z.Y));
  } else if (IsValidWGS84Coordinate(z.Y, z.X)) {
    // X holds the longitude and Y the latitude, though the label names the latitude first. The
    // degrees go on unrounded, since whole degrees would be many kilometres off.
    ShowTextAtPosition(v, "lat:" + FormatFloatDecimals(6, false, z.Y) + ", lon:" + FormatFloatDecimals(6, false, z.X),
                       z.X, z.Y);
  }
  v.UpdateActions();
}

void ZoekWissen(TKaartVenster& v) {
  if (v.SceneRecords.PushPins.Count > 0) {
    // The records are emptied before the layer is refilled from them; with no markers there is
    // nothing to redraw.
    v.SceneRecords.PushPins.Leeg();
    if (v.Scene) v.Scene->RefillLayer(TSceneLaag::Markeringen, v.SceneRecords, v.Beeld);
    v.Render();
  }
  v.UpdateActions();
}

bool BerekenRoute(const kdienst::TDienstInstellingen& d, const TKnooppunt& a, const TKnooppunt& b, bool trace, double& afstand,
                  double& tijd, std::string* fout, const std::string& address) {
  // Checked before any client is made, so a node without valid coordinates costs no network call.
  if (!IsValidRDCoordinate(a.GX, a.GY) || !IsValidRDCoordinate(b.GX, b.GY)) {
    if (fout) *fout = "Geen geldige RD-coördinaten";
    return false;
  }
  try {
    auto dienst = kdienst::OpenRoutingService(d, address, kdienst::MaakTransport(d));
    if (!dienst) throw kdienst::TDienstFout("Geen geldig adres voor de routedienst");
    const kdienst::PlanParams p = kdienst::TweePuntVerzoek(d, a.GX, a.GY, b.GX, b.GY, trace ? kdienst::PlanMode::Optimal : kdienst::PlanMode::Fast,
                                         trace ? kdienst::Modality::Pedestrian : kdienst::Modality::Car);
    const std::optional<kdienst::PlanResult> r = dienst->Plan(p);
    if (!r) throw kdienst::TDienstFout("De routedienst gaf geen route");
    // Written before the geometry is checked, so a false return can still have changed afstand;
    // use the results only after true.
    afstand = r->Distance;
    if (trace) {
      if (!r->Geometry || r->Geometry->empty()) throw kdienst::TDienstFout("De route heeft geen geometrie");
      const kdienst::Coordinate& eerste = r->Geometry->front();
      const kdienst::Coordinate& laatste = r->Geometry->back();
      // The request runs from a to b, so the first point lies at a's end and the last at b's. A
      // route of 500 with gaps of 5 and 12 gives 517.
      afstand += GetPointDistance(std::round(a.GX), std::round(a.GY), eerste.X, eerste.Y);
      afstand += GetPointDistance(std::round(b.GX), std::round(b.GY), laatste.X, laatste.Y);
    }
    // The service's time as it stands; the added end pieces do not lengthen it.
    tijd = r->Time;
    return true;
  } catch (const std::exception& e) {
    if (fout) *fout = e.what();
    return false;
  }
}

// The callback keeps a pointer to the planner, so the planner must stay at the same address as
// long as the callback can run.
void ZetTourRouteDienst(TTourPlanner& planner, const kdienst::TDienstInstellingen& d) {
  // One client for the run, made on the solving thread at its first pair.
  auto dienst = std::make_shared<std::unique_ptr<kdienst::RoutingWebServiceSoap>>();
  auto transport = kdienst::MaakTransport(d, false);
  TTourPlanner* t = &planner;
  planner.RouteTijd = [d, dienst, transport, t](const TTourPunt& a, const TTourPunt& b) -> std::optional<double> {
    // Taken again for each pair, so the call follows the cancel flag the planner holds at that
    // moment.
    transport->Afbreken = t->Afbreken;
    // Opened once and then reused; the shared pointer also keeps the callback copyable, as
    // std::function requires.
    if (!*dienst) *dienst = kdienst::OpenRoutingService(d, {}, transport);
    if (!*dienst) throw kdienst::TDienstOnbereikbaar("Geen geldig adres voor de routedienst");
    try {
      const auto r = (*dienst)->Plan(
          kdienst::TweePuntVerzoek(d, a.GX, a.GY, b.GX, b.GY, kdienst::PlanMode::Fast, kdienst::Modality::Car));
      if (!r) return std::nullopt;
      return r->Time;
    } catch (const kdienst::TDienstOnbereikbaar&) {
      // Passed on, because the next pairs would meet the same dead service.
      throw;
    } catch (const kdienst::TDienstFout&) {
      // Only this pair failed, so the planner gets no time for it and can go on with the others.
      return std::nullopt;
    }
  };
}

}  // namespace wexa
