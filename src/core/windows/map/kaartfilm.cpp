/*
 * Shows three kinds of film in the map window, discharges per day, the steps of a pattern and the
 * steps of a route, all worked from one small control panel. TKaartFilm holds the shared state:
 * which film is on, its frame index, its timers and the last mouse position. A press or a timer
 * tick changes an index, after which the frame functions rebuild the panel and the layers that
 * depend on it and render. Discharge data comes from text files: LoadDischargeFiles fixes the
 * segment count first, gathers the rows per day through TDagRijen and then fills in the missing
 * days, so that one frame is one day.
 */
#include "core/windows/map/kaartfilm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "core/engineering/impedanties.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/tokenizer.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/glyphen.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/ontladingen.h"
#include "core/windows/map/vlakken.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/map/sceneprimitieven.h"
#include "platform/datetime.h"
#include "platform/numtext.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// Releases a cable through FreeCable instead of a plain delete; null is let through.
void TKabelVrijgever::operator()(TKabel* k) const {
  if (k) FreeCable(k);
}

namespace {

// Both bounds count, so neighbouring buttons share a pixel column and the order of the tests in
// KnopOnder decides.
bool Tussen(int32_t a, int32_t lo, int32_t hi) { return a >= lo && a <= hi; }

// The button under x in the button row, the left one on a shared bound.
TFilmKnop KnopOnder(int32_t x) {
  if (Tussen(x, 154, 179)) return TFilmKnop::SkipTerug;
  if (Tussen(x, 179, 204)) return TFilmKnop::StapTerug;
  if (Tussen(x, 204, 229)) return TFilmKnop::Speel;
  if (Tussen(x, 229, 254)) return TFilmKnop::StapVooruit;
  if (Tussen(x, 254, 279)) return TFilmKnop::SkipVooruit;
  return TFilmKnop::Geen;
}

// Switches one of the two timers. The flag in the film is the truth: the callback is called just
// when the flag changes, so asking again for a running timer does not restart it.
void ZetTimer(TKaartFilm& f, bool ontladingen, bool aan) {
  bool& t = ontladingen ? f.TimerOntladingen : f.TimerPatroon;
  if (t == aan) return;
  t = aan;
  if (f.ZetTimer) f.ZetTimer(ontladingen, aan, ontladingen ? f.TimerOntladingenMs : f.TimerPatroonMs);
}

// Looks at the first window of the list alone. No callback, an empty list or a null first entry
// all give false, and the timer ticks then do nothing.
bool VoorHeeftNetwerk(const TKaartVenster& v) {
  const auto vensters = v.NetwerkVensters ? v.NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{};
  return !vensters.empty() && vensters.front() && vensters.front()->Netwerk();
}

// A quad of pre-transformed textured vertices shading from the top colour to the bottom one.
void GradientRect(TVertexBytes& vb, uint32_t boven, uint32_t onder, float x1, float x2, float y1, float y2) {
  // The middle of the icVlak cell in a strip of icAantal cells. All corners take this same texture
  // point, so the shading comes from the vertex colours alone.
  const float u = (static_cast<float>(icVlak) + 0.5f) / static_cast<float>(icAantal);
  const TTexturedScreenVertex q[6] = {{x1, y1, 0, 1, boven, u, 0.5f}, {x2, y1, 0, 1, boven, u, 0.5f},
                                      {x1, y2, 0, 1, onder, u, 0.5f}, {x2, y1, 0, 1, boven, u, 0.5f},
                                      {x2, y2, 0, 1, onder, u, 0.5f}, {x1, y2, 0, 1, onder, u, 0.5f}};
  for (const TTexturedScreenVertex& v : q) vb.Append(v);
}

}  // namespace

// ---- Play control ----

bool InPlayControl(const TKaartFilm& f, int32_t x, int32_t y) {
  return f.Getoond() && Tussen(x, 8, 336) && Tussen(y, 8, 40);
}

// The number of steps of the route whose action is checked, the multi-point route before the A-B
// route. It is 0 when there is neither, so callers must keep the last index from becoming -1.
int32_t RouteStapAantal(const TKaartVenster& v) {
  const TKaartFilm& f = v.Film;
  if (v.Acties["KnptRouteActn"].Checked) return static_cast<int32_t>(f.MultiRoute.size());
  if (v.Acties["ABRouteActn"].Checked && f.ABRouteBestaat) return f.ABDirections;
  return 0;
}

void PlayControlPress(TKaartVenster& v, int32_t x, int32_t y) {
  TKaartFilm& f = v.Film;
  if (!InPlayControl(f, x, y)) return;
  // Only this band holds the buttons. A press elsewhere on the panel skips to the redraw below.
  if (Tussen(y, 20, 38)) {
    const TFilmKnop k = KnopOnder(x);
    const int32_t rijen = static_cast<int32_t>(f.OntladingsData.size());
    // A skip moves a tenth of the pattern: steps 0 to 95 give 9.
    const int32_t sprong = (f.PatroonMax - f.PatroonMin) / 10;
    const int32_t stappen = RouteStapAantal(v);
    auto stap = [&](int32_t& i, int32_t d, int32_t lo, int32_t hi) { i = std::max(lo, std::min(hi, i + d)); };
    if (k == TFilmKnop::Speel) {
      // The play button is a toggle. An idle discharge film starts; a running one without a
      // pattern film, or a running pattern film, reaches the middle branch, which stops both
      // timers. A route film ends up there too, where ZetTimer finds both timers off and does
      // nothing.
      if (f.bOntladingen && !f.TimerOntladingen) {
        ZetTimer(f, true, true);
      } else if (!f.bPatroon || f.TimerPatroon) {
        ZetTimer(f, true, false);
        ZetTimer(f, false, false);
      } else {
        ZetTimer(f, false, true);
      }
    } else if (k != TFilmKnop::Geen) {
      const bool skip = k == TFilmKnop::SkipTerug || k == TFilmKnop::SkipVooruit;
      const int32_t teken = k == TFilmKnop::SkipTerug || k == TFilmKnop::StapTerug ? -1 : 1;
      // Never past the ends, also for a film of one frame (the upper end then equals the lower).
      if (f.bOntladingen)
        stap(f.FilmVolgNr, teken * (skip ? 10 : 1), 0, std::max(0, rijen - 1));
      else if (f.bPatroon)
        stap(f.PatroonIdx, teken * (skip ? sprong : 1), f.PatroonMin, std::max(f.PatroonMin, f.PatroonMax));
      else if (f.bRoute)
        stap(f.RouteIdx, teken * (skip ? 3 : 1), 0, std::max(0, stappen - 1));
    }
  }
  // An idle film has to be shown again here because its index may have moved; a running one is
  // drawn by its own timer.
  if (f.bOntladingen && !f.TimerOntladingen) ShowDischargeFrame(v);
  else if (f.bPatroon && !f.TimerPatroon) ShowPatternFrame(v);
  else if (f.bRoute && f.ShowRouteStep) f.ShowRouteStep();
  // The frame functions build the panel with the stored mouse position, so it is built again with
  // the position of this press to mark the right button.
  BuildPlayControl(v, x, y);
  v.Render();
}

// Gives the knob's offset along its track of 180 pixels.
int32_t KnopPositie(const TKaartVenster& v) {
  const TKaartFilm& f = v.Film;
  // One frame, one step or no route to show: the knob stays at the start of its track.
  auto deel = [](double i, double n) { return n > 0 ? static_cast<int32_t>(std::lround(i * 180 / n)) : 0; };
  int32_t p = 0;
  if (f.bOntladingen) {
    // Counting from 0 to the last row lets the final frame reach the end: with 31 days, row 10
    // gives 10 * 180 / 30 = 60.
    p = deel(f.FilmVolgNr, static_cast<double>(f.OntladingsData.size()) - 1);
  } else if (f.bPatroon) {
    // The track runs from the first step to the last.
    p = deel(f.PatroonIdx - f.PatroonMin, f.PatroonMax - f.PatroonMin);
  } else if (f.bRoute) {
    if (v.Acties["KnptRouteActn"].Checked && f.MultiRoute.size() >= 2)
      p = deel(f.RouteIdx, static_cast<double>(f.MultiRoute.size()) - 1);
    else if (v.Acties["ABRouteActn"].Checked && f.ABRouteBestaat)
      p = deel(f.RouteIdx, f.ABDirections - 1.0);
  }
  // An index left outside its film, for instance after the data became shorter, still keeps the
  // knob on the track.
  return std::clamp(p, 0, 180);
}

// Builds the panel's vertices for a mouse position and returns whether the caller has to render.
// It does not render itself.
bool BuildPlayControl(TKaartVenster& v, int32_t mx, int32_t my) {
  TKaartFilm& f = v.Film;
  TSceneBuffers& bufs = v.SceneRecords.Buffers;
  if (!f.Getoond()) {
    // Once hidden, only the first call finds vertices to drop and asks for a redraw; later mouse
    // moves cost nothing.
    if (bufs[TSceneBuffer::PlayControl].Bytes.empty()) return false;
    bufs.Begin(TSceneBuffer::PlayControl, fvfTexturedScreenVertex, sizeof(TTexturedScreenVertex));
    return true;
  }
  // Kept so that a timer tick, which has no mouse position, can rebuild the panel with the same
  // button marked.
  f.MuisX = mx, f.MuisY = my;
  TVertexBytes& vb = bufs.Begin(TSceneBuffer::PlayControl, fvfTexturedScreenVertex, sizeof(TTexturedScreenVertex));
  const uint32_t oranje = PackARGB(200, 255, 128, 0);
  GradientRect(vb, oranje, PackARGB(200, 202, 101, 0), 8, 103, 8, 100);
  GradientRect(vb, PackARGB(192, 192, 192, 192), PackARGB(192, 144, 144, 144), 108, 328, 8, 40);
  AddIcon2D(vb, oranje, 126, 306, 14, 16, icVlak);
  const auto p = static_cast<float>(KnopPositie(v));
  // The knob is 4 pixels wide and centred on the track from 126 to 306: offset 0 gives 124 to 128,
  // offset 180 gives 304 to 308.
  AddIcon2D(vb, PackARGB(192, 255, 255, 255), p + 124, p + 128, 10, 20, icVlak);

  // The previous state is needed for the return value, so it is read before the reset below.
  const bool oud = f.bDrawSelectedPlayControl;
  const bool loopt = f.TimerOntladingen || f.TimerPatroon;
  f.Gemarkeerd = TFilmKnop::Geen;
  f.bDrawSelectedPlayControl = false;
  if (Tussen(my, 20, 38)) {
    if (Tussen(mx, 204, 229)) {
      f.bDrawSelectedPlayControl = true;
      if (loopt) f.Gemarkeerd = TFilmKnop::Pauze;
      else if (!f.bRoute) f.Gemarkeerd = TFilmKnop::Speel;
    } else if (!(f.TimerOntladingen && f.TimerPatroon)) {
      f.Gemarkeerd = KnopOnder(mx);
      f.bDrawSelectedPlayControl = f.Gemarkeerd != TFilmKnop::Geen;
    }
  }
  const uint32_t geel = PackARGB(255, 255, 255, 0), grijs = PackARGB(255, 90, 90, 90);
  auto kleur = [&](TFilmKnop k) { return f.Gemarkeerd == k ? geel : grijs; };
  // Route steps do not play: their middle button is written fully transparent.
  const uint32_t midden = loopt ? kleur(TFilmKnop::Pauze) : f.bRoute ? 0 : kleur(TFilmKnop::Speel);
  AddIcon2D(vb, midden, 204, 229, 17, 42, loopt ? icPauze : icSpeel);
  AddIcon2D(vb, kleur(TFilmKnop::StapTerug), 179, 204, 17, 42, icStapTerug);
  AddIcon2D(vb, kleur(TFilmKnop::StapVooruit), 229, 254, 17, 42, icStapVooruit);
  AddIcon2D(vb, kleur(TFilmKnop::SkipTerug), 154, 179, 17, 42, icSkipTerug);
  AddIcon2D(vb, kleur(TFilmKnop::SkipVooruit), 254, 279, 17, 42, icSkipVooruit);
  // True while a button is marked, since the mark may have moved to another one, and once more
  // when the mouse leaves so that the mark is wiped.
  return oud != f.bDrawSelectedPlayControl || f.bDrawSelectedPlayControl;
}

void PlayControlMuis(TKaartVenster& v, int32_t mx, int32_t my) {
  if (!v.Film.Getoond()) return;
  if (BuildPlayControl(v, mx, my)) v.Render();
}

// ---- Films ----

void ShowDischargeFrame(TKaartVenster& v) {
  BuildPlayControl(v, v.Film.MuisX, v.Film.MuisY);
  FillDischarges(v);
  v.Render();
}

void ShowPatternFrame(TKaartVenster& v) {
  BuildPlayControl(v, v.Film.MuisX, v.Film.MuisY);
  // Lines, circles and bars take the film's step in their colours.
  FillBranchLines(v);
  FillNodeCircles(v);
  FillPointLayers(v);
  // These layers are costly and optional, so each is rebuilt only while its action is on.
  if (v.Acties.Aan("DrieDgrafiekActn")) Build3DObjects(v);
  // The areas, the heat map and the power flow follow the step too.
  if (v.Acties.Aan("VlakkenActn")) BuildVoronoi(v);
  if (v.Acties.Aan("HeatMapActn")) BuildHeatMap(v);
  if (v.Acties.Aan("PQViewActn")) BuildPQAnimation(v);
  // The layer is refilled from the scene records, so this comes after the functions that fill them
  // and before the render. Without a scene there is nothing to refill.
  if (v.Scene) v.Scene->RefillLayer(TSceneLaag::Netwerken, v.SceneRecords, v.Beeld);
  v.Render();
}

// Shows the current frame first and then moves on, so the first tick shows the frame the user
// stopped at and, between ticks, the index already points to the next one.
void TimerOntladingenTimer(TKaartVenster& v) {
  TKaartFilm& f = v.Film;
  if (!VoorHeeftNetwerk(v) || !f.bOntladingen) return;
  ShowDischargeFrame(v);
  const int32_t rijen = static_cast<int32_t>(f.OntladingsData.size());
  // Wraps round: after row 9 of 10 comes row 0. A film without rows stays at 0.
  f.FilmVolgNr = f.FilmVolgNr >= rijen - 1 ? 0 : f.FilmVolgNr + 1;
}

void TimerPatroonTimer(TKaartVenster& v) {
  TKaartFilm& f = v.Film;
  if (!VoorHeeftNetwerk(v) || !f.bPatroon) return;
  ShowPatternFrame(v);
  // Wraps to PatroonMin, not to 0, as a pattern need not begin at step 0.
  f.PatroonIdx = f.PatroonIdx < f.PatroonMax ? f.PatroonIdx + 1 : f.PatroonMin;
}

// Switching on shows the first step and leaves the timer alone; playing starts with the play
// button. Switching off stops the timer, then rebuilds the whole scene, because the layers still
// carry the colours of the last step.
void ZetPatroonFilm(TKaartVenster& v, bool aan) {
  TKaartFilm& f = v.Film;
  if (!aan) {
    ZetTimer(f, false, false);
    f.bPatroon = false;
    BuildPlayControl(v, f.MuisX, f.MuisY);
    v.BuildScene(false);
    v.Render();
    return;
  }
  f.bPatroon = true;
  f.PatroonIdx = f.PatroonMin;
  ShowPatternFrame(v);
}

void ZetOntladingenTimer(TKaartFilm& f, bool aan) { ZetTimer(f, true, aan); }

// Changes the state only. The panel stays on screen until the caller builds it again and renders.
void StopFilms(TKaartFilm& f) {
  ZetTimer(f, true, false);
  ZetTimer(f, false, false);
  f.bOntladingen = f.bPatroon = f.bRoute = false;
}

// ---- PD-Online discharge files ----

namespace {

// The entry of a position (thousandths of the cable length), or -1 outside the segments.
int64_t SegmentVan(const TKaartFilm& f, int32_t positie) {
  // Entries count from 1. With 50 segments, position 0 gives 1, position 500 gives 26 and position
  // 999 gives 50; position 1000 would be 51 and is refused.
  const auto s = static_cast<int64_t>(std::floor(static_cast<double>(positie) * f.SegmentCount / 1000.0)) + 1;
  return s < 0 || s > f.SegmentCount ? -1 : s;
}

TRowOntladingen NieuweDag(const TKaartFilm& f, double dag) {
  TRowOntladingen r;
  r.Dag = dag;
  // One entry more than there are segments, because SegmentVan can return SegmentCount itself as
  // an index.
  r.Ontladingen.assign(static_cast<std::size_t>(f.SegmentCount) + 1, 0.0f);
  return r;
}

}  // namespace

// Adds one measurement to its day and segment; several on the same day in the same segment are
// summed. Returns false, with the film unchanged, for a position outside the cable.
bool AddDischarge(TKaartFilm& f, int32_t positie, double waarde, double dag) {
  const int64_t s = SegmentVan(f, positie);
  if (s < 0) return false;
  // The binary search relies on the rows being in day order, and inserting at the place it finds
  // keeps them so.
  auto it = std::lower_bound(f.OntladingsData.begin(), f.OntladingsData.end(), dag,
                             [](const TRowOntladingen& r, double d) { return r.Dag < d; });
  if (it == f.OntladingsData.end() || it->Dag != dag) it = f.OntladingsData.insert(it, NieuweDag(f, dag));
  // The row of a filled-in day has no entries yet; they must exist before one is indexed.
  if (it->Ontladingen.empty()) it->Ontladingen.assign(static_cast<std::size_t>(f.SegmentCount) + 1, -1.0f);
  it->Ontladingen[static_cast<std::size_t>(s)] += static_cast<float>(waarde);
  return true;
}

// Needs the rows in day order. Rows for days 3 and 6 become 3, 4, 5 and 6, so that stepping one
// frame is stepping one day.
void FillDischargeDayGaps(TKaartFilm& f) {
  std::vector<TRowOntladingen> uit;
  uit.reserve(f.OntladingsData.size());
  for (TRowOntladingen& r : f.OntladingsData) {
    // A day without data holds no entries: each reads as -1, and the day costs no memory.
    if (!uit.empty())
      for (double d = uit.back().Dag + 1; d < r.Dag; d += 1) uit.push_back(TRowOntladingen{d, {}});
    uit.push_back(std::move(r));
  }
  f.OntladingsData = std::move(uit);
}

namespace {

// dd-MM-yyyy as a whole-day value.
bool LeesDatum(const std::string& t, double& dag, int32_t& jaar) {
  int d = 0, m = 0, j = 0;
  char a = 0, b = 0;
  // All five parts must be read and both separators must be dashes. Text after the year is not
  // looked at.
  if (std::sscanf(t.c_str(), "%d%c%d%c%d", &d, &a, &m, &b, &j) != 5 || a != '-' || b != '-') return false;
  jaar = j;
  return TryEncodeDate(j, m, d, dag);
}

// The days of all files as they are read: each day's row found through its number, so that
// reading stays linear however the days are ordered; the earliest and latest day bound the
// film while it is read.
class TDagRijen {
 public:
  // Takes over the rows already in the film, so new measurements add to them. The film itself is
  // empty until Geef hands the rows back.
  explicit TDagRijen(TKaartFilm& f) : f_(f) {
    for (TRowOntladingen& r : f.OntladingsData) Neem(std::move(r));
    f.OntladingsData.clear();
  }
  // False when the days would span more than a film shows.
  bool Voeg(int64_t segment, double waarde, double dag) {
    // The value stored is the place the new row will get at the end of rijen_, so map and rows
    // must grow together.
    auto [it, nieuw] = index_.try_emplace(static_cast<int64_t>(dag), rijen_.size());
    if (nieuw) {
      if (!Binnen(dag)) {
        // Without this the map would keep an entry pointing to a row that was never added.
        index_.erase(it);
        return false;
      }
      rijen_.push_back(NieuweDag(f_, dag));
    }
    TRowOntladingen& r = rijen_[it->second];
    if (r.Ontladingen.empty()) r.Ontladingen.assign(static_cast<std::size_t>(f_.SegmentCount) + 1, -1.0f);
    r.Ontladingen[static_cast<std::size_t>(segment)] += static_cast<float>(waarde);
    return true;
  }
  // The rows in day order into the film.
  void Geef() {
    // Sorting breaks the places held in index_ and the rows are then moved out, so this is the
    // last call on the object.
    std::sort(rijen_.begin(), rijen_.end(), [](const TRowOntladingen& a, const TRowOntladingen& b) { return a.Dag < b.Dag; });
    f_.OntladingsData = std::move(rijen_);
  }

 private:
  void Neem(TRowOntladingen r) {
    if (index_.try_emplace(static_cast<int64_t>(r.Dag), rijen_.size()).second) {
      // Rows from the film stay whatever they span; the call serves to set the earliest and latest
      // day.
      Binnen(r.Dag);
      rijen_.push_back(std::move(r));
    }
  }
  // Must run before the row is added, as an empty rijen_ marks the first day. The bounds change
  // only when the day is accepted, so a refused day does not stretch them.
  bool Binnen(double dag) {
    const double eerste = rijen_.empty() ? dag : std::min(eerste_, dag);
    const double laatste = rijen_.empty() ? dag : std::max(laatste_, dag);
    // The difference is one less than the number of days shown: a limit of 10 would accept days 1
    // to 10 and refuse day 11.
    if (laatste - eerste >= MaxOntladingsDagen) return false;
    eerste_ = eerste, laatste_ = laatste;
    return true;
  }
  TKaartFilm& f_;
  std::unordered_map<int64_t, std::size_t> index_;
  std::vector<TRowOntladingen> rijen_;
  double eerste_ = 0, laatste_ = 0;
};

// A data line holds a few dozen characters: a longer one is no measurement.
constexpr std::size_t MaxRegelLengte = 4096;

// Builds a message with the file name without its folder, the line number and at most the first 60
// characters of the line.
std::string RegelFout(const std::string& bestand, int64_t nr, const std::string& regel, const std::string& wat) {
  return wat + ": " + std::filesystem::path(bestand).filename().string() + ", " + Vertaal("regel") + " " +
         std::to_string(nr) + ": " + Utf8Left(regel, 60);
}

// One file's blocks; false with the message on the first fault.
bool LeesOntladingen(TKaartFilm& f, TDagRijen& dagen, const std::string& bestand, const TPDOnlineJaren& jaren,
                     std::string& melding) {
  std::ifstream in(bestand, std::ios::binary);
  if (!in) {
    melding = Vertaal("Het bestand kan niet worden geopend") + ": " + bestand;
    return false;
  }
  std::string regel;
  bool blok = false, risico = false;
  int64_t nr = 0;
  for (char c; in.get(c);) {
    if (c != '\n') {
      // Tested before the character is added, so a file without line ends cannot fill the memory.
      // The counter holds finished lines, hence nr + 1.
      if (regel.size() >= MaxRegelLengte) {
        melding = RegelFout(bestand, nr + 1, regel, Vertaal("Regel te lang"));
        return false;
      }
      regel += c;
      // At the end of the file the loop goes on to handle the text gathered so far, so a last line
      // without a line end is read as well.
      if (in.peek() != std::char_traits<char>::eof()) continue;
    }
    ++nr;
    // The file is opened as binary, so the carriage return of a Windows line end is still there.
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    const std::string tekst = std::move(regel);
    regel.clear();
    if (blok) {
      // An empty line closes the block; the lines after it are passed over until the next heading.
      if (Trim(tekst).empty()) {
        blok = false;
        continue;
      }
      std::string rest = tekst;
      double dag = 0;
      int32_t jaar = 0;
      if (!LeesDatum(ReadNextField(rest), dag, jaar)) {
        melding = RegelFout(bestand, nr, tekst, Vertaal("Onleesbare datum"));
        return false;
      }
      if (jaar < jaren.Eerste || jaar > jaren.Laatste) {
        melding = RegelFout(bestand, nr, tekst,
                            Vertaal("Jaar buiten") + " " + std::to_string(jaren.Eerste) + " - " +
                                std::to_string(jaren.Laatste));
        return false;
      }
      ReadNextField(rest);  // the time
      bool fout = false;
      const int32_t positie = ReadIntegerField(rest, fout);
      const double waarde = ReadFloatField(rest, fout);
      // A block under DATE-TIME has one more number. It must be readable but its value is not
      // kept.
      if (!risico) ReadFloatField(rest, fout);
      if (fout || !std::isfinite(waarde)) {
        melding = RegelFout(bestand, nr, tekst, Vertaal("Onleesbare meting"));
        return false;
      }
      // Passed over without being a fault. The test follows the reading, so an unreadable line
      // still stops the file.
      if (positie == 1 || waarde == 1.0) continue;
      const int64_t segment = SegmentVan(f, positie);
      if (segment < 0) {
        melding = RegelFout(bestand, nr, tekst, Vertaal("Positie buiten de kabel"));
        return false;
      }
      if (!dagen.Voeg(segment, waarde, dag)) {
        melding = RegelFout(bestand, nr, tekst,
                            Vertaal("De metingen beslaan meer dagen dan een film toont") + " (" +
                                std::to_string(MaxOntladingsDagen) + ")");
        return false;
      }
      continue;
    }
    std::string rest = tekst;
    const std::string kop = AsciiUpperCase(ReadNextField(rest));
    // Outside a block only these two headings matter. The last one met decides bRiskLevel for the
    // whole film.
    if (kop == "DATE-TIME" || kop == "RISKVALUE") {
      blok = true;
      risico = kop == "RISKVALUE";
      f.bRiskLevel = risico;
    }
  }
  return true;
}

}  // namespace

// Keeps both years within 1900 to 2200 and the last not before the first: 2030 and 2010 become
// 2030 and 2030.
TPDOnlineJaren PDOnlineJaren(int32_t eerste, int32_t laatste) {
  TPDOnlineJaren j;
  j.Eerste = std::clamp(eerste, 1900, 2200);
  j.Laatste = std::clamp(laatste, j.Eerste, 2200);
  return j;
}

bool LoadDischargeFiles(TKaartFilm& f, const TKabel& kabel, const std::vector<std::string>& bestanden,
                        std::string* melding, const TPDOnlineJaren& jaren) {
  std::string fout;
  bool ok = true;
  try {
    // Fields are split on a semicolon as long as this guard lives, which covers the reading of all
    // files.
    TFieldDelimiterGuard puntkomma(U';');
    // The film gets its own cable, filled from the one passed in.
    f.SelectedOntladingenTak.reset(CreateCable(nullptr, nullptr, nullptr));
    if (f.SelectedOntladingenTak) CopyCable(kabel, *f.SelectedOntladingenTak, false, false);
    // One segment per 2 metres, at most 1000; a cable under 3 metres still has its one segment.
    f.SegmentCount = std::clamp(static_cast<int32_t>(std::lround(GetCableLength(kabel) / 2)), 1, 1000);
    TDagRijen dagen(f);
    for (const std::string& b : bestanden)
      if (!LeesOntladingen(f, dagen, b, jaren, fout)) {
        ok = false;
        break;
      }
    // Also done after a failed file, as the constructor of TDagRijen took the film's earlier rows.
    dagen.Geef();
    // The days between are made only for a film that is shown: a failed read keeps what it read.
    if (ok) FillDischargeDayGaps(f);
  } catch (const std::bad_alloc&) {
    // Frees the rows first, so that there is room for the message.
    f.OntladingsData.clear();
    fout = Vertaal("Te weinig geheugen voor de PD-Online metingen");
    ok = false;
  }
  // Files that read well but hold no measurement count as a failure too.
  if (ok && f.OntladingsData.empty()) {
    fout = Vertaal("De bestanden bevatten geen PD-Online metingen");
    ok = false;
  }
  if (melding) *melding = fout;
  return ok;
}

// ---- Texts ----

const std::string& MaandNaam(int32_t m) {
  static const std::array<std::string, 13> namen = {"",     "Januari", "Februari",  "Maart",   "April",
                                                    "Mei",  "Juni",    "Juli",      "Augustus", "September",
                                                    "Oktober", "November", "December"};
  // A month outside the table takes the nearest entry: 13 gives December and a negative one the
  // empty name.
  return namen[static_cast<std::size_t>(std::clamp(m, 0, 12))];
}

const std::string& DagNaam(int32_t d) {
  static const std::array<std::string, 8> namen = {"",        "Zondag",    "Maandag", "Dinsdag",
                                                   "Woensdag", "Donderdag", "Vrijdag", "Zaterdag"};
  return namen[static_cast<std::size_t>(std::clamp(d, 0, 7))];
}

std::string FormatPatternValue(double v) {
  // Values up to 1000 are plain step numbers; higher ones are date-times, of which the time of day
  // is shown.
  if (v <= 1000) return std::to_string(std::lround(v));
  return ShortTimeToText(v);
}

namespace {
void Gecentreerd(std::vector<TFilmTekst>& uit, const std::string& t, float y, float size, float perTeken) {
  // Centres on a field 95 pixels wide that starts at x 8, with an estimated width per character.
  // "2024" at 7.6 is taken as 30 wide, so (95 - 30) / 2 + 8 gives 40. Characters are counted, not
  // bytes, so accented letters do not shift the text.
  const auto x = static_cast<float>((95 - static_cast<int32_t>(std::lround(perTeken * Utf8Length(t)))) / 2 + 8);
  uit.push_back({t, x, y, size});
}

void Kalender(std::vector<TFilmTekst>& uit, double t, bool tijd, float dagY) {
  int j, m, d;
  DecodeDate(t, j, m, d);
  Gecentreerd(uit, Vertaal(MaandNaam(m)), 10, 0.3f, 7.6f);
  Gecentreerd(uit, std::to_string(j), 24, 0.3f, 7.6f);
  Gecentreerd(uit, std::to_string(d), dagY, 3.0f, 28);
  // The time goes between the day number and the weekday, which is why callers that want it pass a
  // smaller dagY.
  if (tijd) Gecentreerd(uit, ShortTimeToText(t), 70, 0.3f, 7.6f);
  Gecentreerd(uit, Vertaal(DagNaam(DayOfWeekSundayFirst(t))), 84, 0.3f, 7.6f);
}
}  // namespace

std::vector<TFilmTekst> PlayControlTekstRegels(const TKaartVenster& v) {
  std::vector<TFilmTekst> uit;
  const TKaartFilm& f = v.Film;
  if (f.bOntladingen) {
    // Without a row for the index there is no text, as in a film that has no data.
    if (f.FilmVolgNr >= 0 && static_cast<std::size_t>(f.FilmVolgNr) < f.OntladingsData.size())
      Kalender(uit, f.OntladingsData[static_cast<std::size_t>(f.FilmVolgNr)].Dag, false, 42);
  } else if (f.bPatroon) {
    TKaartNetwerkVenster* w = v.OnTopNetwerkform;
    const TNetwerk* n = w ? w->Netwerk() : nullptr;
    if (!n) return uit;
    const std::size_t i = static_cast<std::size_t>(std::max(0, f.PatroonIdx));
    const TBerekening kind = w->ActiveResultaat();
    // The step's time comes from the results of the active calculation; other kinds of calculation
    // leave the panel without text.
    if (kind == bLF && n->LFResult) {
      const auto& tijden = n->LFResult->Control.PatroonTijden;
      if (i >= tijden.size()) return uit;
      const double t = tijden[i];
      if (t <= 1000) Gecentreerd(uit, FormatPatternValue(t), 40, 2.0f, 20);
      else Kalender(uit, t, true, 36);
    } else if (kind == bLS && n->LSResult) {
      const auto& tijden = n->LSResult->Control.ProfielTijden;
      if (i >= tijden.size()) return uit;
      // A profile of plain step numbers has no calendar to show.
      if (tijden[i] <= 1000) Gecentreerd(uit, FormatPatternValue(tijden[i]), 40, 2.0f, 20);
      else Kalender(uit, tijden[i], true, 36);
    }
  } else if (f.bRoute) {
    auto km = [](double m) { return FormatFloatDecimals(1, false, m / 1000) + " km"; };
    auto min = [](double s) { return FormatFloatDecimals(0, false, s / 60) + " min"; };
    if (v.Acties["KnptRouteActn"].Checked && f.MultiRoute.size() >= 2) {
      // The test above guarantees at least two legs, so the upper bound is valid and the index
      // always hits a leg.
      const std::size_t i = static_cast<std::size_t>(std::clamp<int32_t>(f.RouteIdx, 0, static_cast<int32_t>(f.MultiRoute.size()) - 1));
      const TRouteBeen& r = f.MultiRoute[i];
      uit.push_back({km(r.Distance), 18, 10, 0.4f});
      uit.push_back({min(r.Time), 18, 26, 0.4f});
      uit.push_back({Vertaal("Totaal:"), 18, 50, 0.3f});
      uit.push_back({km(f.RouteTotDist), 18, 66, 0.4f});
      uit.push_back({min(f.RouteTotTime), 18, 82, 0.4f});
    } else if (v.Acties["ABRouteActn"].Checked && f.ABRouteBestaat) {
      uit.push_back({km(f.ABDistance), 18, 10, 0.4f});
      uit.push_back({min(f.ABTime), 18, 26, 0.4f});
    }
  }
  return uit;
}

void PlayControlTeksten(const TKaartVenster& v, TVertexBytes& vb) {
  const uint32_t wit = PackARGB(255, 255, 255, 255);
  for (const TFilmTekst& t : PlayControlTekstRegels(v)) AddText2D(vb, t.Tekst, wit, t.x, t.y, t.Grootte);
}

}  // namespace wexa
