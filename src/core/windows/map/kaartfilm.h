// The map's films and their play control: the discharge film of one measured cable (one frame
// per day, read from PD-Online text files), the profile film of the front network's results
// over their time steps, and the steps of a planned route. The control in the top left
// corner of the view (box, progress track and knob, five buttons) is written as screen quads,
// its calendar and route figures as screen texts; its presses and the two film timers step
// the film. No widgets: the window runs the timers the logic asks for.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;
struct TKabel;

// One day of discharge data: entries 1..SegmentCount hold the summed values of the cable's
// segments (entry 0 is unused); -1 in an entry marks a segment without data, and a day
// without any data holds no entries at all (each counts as -1).
struct TRowOntladingen {
  double Dag = 0;  // whole-day date value
  std::vector<float> Ontladingen;
};

// A leg of a route along nodes: metres and seconds.
struct TRouteBeen {
  double Distance = 0, Time = 0;
};

enum class TFilmKnop : int8_t { Geen = -1, SkipTerug, StapTerug, Speel, Pauze, StapVooruit, SkipVooruit };

struct TKabelVrijgever {
  void operator()(TKabel* k) const;
};

struct TKaartFilm {
  bool bOntladingen = false, bPatroon = false, bRoute = false;
  std::vector<TRowOntladingen> OntladingsData;
  int32_t SegmentCount = 0;
  double MaxOntladingenValue = 0;  // the largest value of all rows: the walls' colour scale
  // The measured cable, copied outside every network.
  std::unique_ptr<TKabel, TKabelVrijgever> SelectedOntladingenTak;
  bool bRiskLevel = false;
  int32_t FilmVolgNr = 0;
  int32_t PatroonIdx = 0, PatroonMin = 0, PatroonMax = 0;
  int32_t RouteIdx = 0;
  // The routes the route steps show (the route planner fills them).
  std::vector<TRouteBeen> MultiRoute;
  double RouteTotDist = 0, RouteTotTime = 0;
  bool ABRouteBestaat = false;
  double ABDistance = 0, ABTime = 0;
  int32_t ABDirections = 0;
  // The film timers: on while their film plays.
  bool TimerOntladingen = false, TimerPatroon = false;
  int32_t TimerOntladingenMs = 500, TimerPatroonMs = 600;
  // The mouse over a button, and which.
  bool bDrawSelectedPlayControl = false;
  TFilmKnop Gemarkeerd = TFilmKnop::Geen;
  int32_t MuisX = -1, MuisY = -1;

  // ---- What the window is given ----
  // Starts or stops a film timer (ontladingen: the discharge one) at its interval.
  std::function<void(bool ontladingen, bool aan, int32_t ms)> ZetTimer;
  // Shows the current route step (the route planner's).
  std::function<void()> ShowRouteStep;

  bool Getoond() const { return bOntladingen || bPatroon || bRoute; }
};

// ---- Play control ----
// Whether a press at a paint-box point belongs to the shown control.
bool InPlayControl(const TKaartFilm& film, int32_t x, int32_t y);
// A press in the control: the button under it steps the first shown film (discharge,
// profile, route), then the current frame is shown and the control written again.
void PlayControlPress(TKaartVenster& v, int32_t x, int32_t y);
// The number of steps of the shown route.
int32_t RouteStapAantal(const TKaartVenster& v);
// The knob's place on its track, 0..180 pixels.
int32_t KnopPositie(const TKaartVenster& v);
// Writes the control's nine quads into the play-control buffer for the mouse at (mx, my);
// nothing while no film is shown. True when the view must be drawn again.
bool BuildPlayControl(TKaartVenster& v, int32_t mx, int32_t my);
// The mouse moved over the view: the highlight follows.
void PlayControlMuis(TKaartVenster& v, int32_t mx, int32_t my);

// ---- Films ----
void TimerOntladingenTimer(TKaartVenster& v);
void TimerPatroonTimer(TKaartVenster& v);
void ShowDischargeFrame(TKaartVenster& v);
void ShowPatternFrame(TKaartVenster& v);
// The profile command: on, the film starts at its first step (not playing); off, it stops.
void ZetPatroonFilm(TKaartVenster& v, bool aan);
// Starts or stops the discharge film's timer.
void ZetOntladingenTimer(TKaartFilm& film, bool aan);
// Stops both timers and clears the three films (the window's set-up).
void StopFilms(TKaartFilm& film);

// ---- PD-Online discharge files ----
// The years a measurement may carry (the map-mode settings, bounded to 1900..2200), and the
// most days a film spans.
struct TPDOnlineJaren {
  int32_t Eerste = 1990, Laatste = 2100;
};
TPDOnlineJaren PDOnlineJaren(int32_t eerste, int32_t laatste);
inline constexpr int32_t MaxOntladingsDagen = 3660;
// Reads the files in order into the discharge rows of a copy of the cable; true when every
// file was read and at least one day exists. A failure ends the reading with a message that
// names the file and the line (a date outside the years, an unreadable line, a position past
// the cable, days spanning more than a film); rows read so far stay, the days between them
// are made only after a read that succeeded.
bool LoadDischargeFiles(TKaartFilm& film, const TKabel& kabel, const std::vector<std::string>& bestanden,
                        std::string* melding = nullptr, const TPDOnlineJaren& jaren = {});
// Adds a value at a position (thousandths of the cable length) to its day; false when the
// position falls outside the segments.
bool AddDischarge(TKaartFilm& film, int32_t positie, double waarde, double dag);
void FillDischargeDayGaps(TKaartFilm& film);

// ---- Texts ----
// The names of months (1..12) and weekdays (1 = Sunday .. 7).
const std::string& MaandNaam(int32_t maand);
const std::string& DagNaam(int32_t weekdag);
// A profile value: a step number up to 1000 as a whole number, a date as its short time.
std::string FormatPatternValue(double v);
// The calendar and route figures of the shown film: each text at its top-left paint-box
// point with its size (0 the font's own, larger values scale by 1 + size), in white.
struct TFilmTekst {
  std::string Tekst;
  float x = 0, y = 0, Grootte = 0;
};
std::vector<TFilmTekst> PlayControlTekstRegels(const TKaartVenster& v);
// Those texts written after the control's buttons.
void PlayControlTeksten(const TKaartVenster& v, TVertexBytes& vb);

}  // namespace wexa
