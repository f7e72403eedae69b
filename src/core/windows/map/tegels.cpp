/*
 * Turns the units of a map view into tile jobs and carries them out on worker threads.
 * TegelOpdrachten gives a job its cache paths and its source, a URL or the provider callback.
 * VoerTegelUit tries the local cache, then the second cache, then the source, and stores what it
 * fetched. In TTegelLader, Zet fills the queue, Werk moves jobs one at a time from there to the
 * result list, and Haal empties that list. One mutex guards the queue, the results, the busy count
 * and the stop flag; another guards the provider callback.
 */
#include "core/windows/map/tegels.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/engineering/geo.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/routaraopties.h"
#include "platform/envfile.h"
#include "platform/http.h"

namespace wexa {

namespace fs = std::filesystem;

namespace {

const char* BronNaam(int32_t stijl) {
  switch (stijl) {
    case 1: return "Esri_Topo";
    case 2: return "Esri_Imagery";
    case 3: return "Google";
    default: return "OSM";
  }
}

// Halves go to the even neighbour in the default rounding mode (2.5 gives "2"), unlike
// std::llround, which rounds them away from zero. The value must be finite and fit a long long.
std::string R(double x) { return std::to_string(static_cast<long long>(std::nearbyint(x))); }

// The size is checked before reading, so a file above max is refused without being loaded.
bool LeesBestand(const fs::path& pad, std::size_t max, std::string& bytes) {
  std::error_code ec;
  if (!fs::is_regular_file(pad, ec)) return false;
  const auto grootte = fs::file_size(pad, ec);
  if (ec || grootte > max) return false;
  std::ifstream in(pad, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return static_cast<bool>(in) || in.eof();
}

// Whole or not at all, and never through a link that stands in the cache (a shared cache is
// written by other users too).
bool SchrijfHeel(const fs::path& pad, const std::string& bytes) {
  // The outcome of making the folders is not looked at; an exception from the write decides the
  // result.
  std::error_code ec;
  fs::create_directories(pad.parent_path(), ec);
  try {
    WriteCacheFile(pad, bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Decoded here, on the worker: an answer that is no whole image of the tile's size is no tile.
bool IsTegel(const std::string& bytes, const TTegelOpdracht& o, TBeeldPixels& beeld, std::string& fout) {
  int32_t w = 0, h = 0;
  // The size is read from the image data first, so an image of other dimensions is turned down
  // before any decoding.
  if (!LeesBeeldMaten(bytes, w, h) || w != o.Breedte || h != o.Hoogte) {
    fout = "no image of " + std::to_string(o.Breedte) + " by " + std::to_string(o.Hoogte);
    return false;
  }
  return DecodeerBeeld(bytes, beeld, fout, std::size_t(o.Breedte) * std::size_t(o.Hoogte));
}

// Guards the pointer Bron, not the call through it. A job holds its own shared_ptr, so a callback
// that has been replaced lives on until the last job using it is gone.
std::mutex BronSlot;
std::shared_ptr<const TProviderKaartBron> Bron;

}  // namespace

// The name holds the tile's column and row: its lower left corner divided by the ground width of a
// tile. With tileSize 500 and scale 2 a tile is 1000 wide, so zoom 5 at (120000, 450000) gives
// 5/5_120_450.png. Rounding keeps a corner of 119999.9999 in the same file.
fs::path ProviderTegelPad(int32_t zoom, double xmin, double ymin, int32_t tileSize, double scale) {
  const std::string z = std::to_string(zoom);
  return fs::path(z) / (z + "_" + R(xmin / (tileSize * scale)) + "_" + R(ymin / (tileSize * scale)) + ".png");
}

fs::path SlippyTegelPad(int32_t stijl, int32_t z, int32_t x, int32_t y) {
  const std::string zs = std::to_string(z);
  const char* ext = stijl == 1 || stijl == 2 ? ".jpg" : ".png";
  return fs::path(BronNaam(stijl)) / zs / (zs + "_" + std::to_string(x) + "_" + std::to_string(y) + ext);
}

// The row comes from the top edge here, not from the bottom as in ProviderTegelPad. Tiles are
// grouped in folders by blocks of columns and rows: at scale 0.5 and tileSize 500 a tile is 250
// wide, so (120250, 450000) is column 481, row 1800, and blocks of 20 give
// 050/480_1800/050_481_1800.jpg.
fs::path FotoTegelPad(double xmin, double ymax, int32_t tileSize, double scale) {
  const long long col = std::llround(xmin / (scale * tileSize)), row = std::llround(ymax / (scale * tileSize));
  std::string res;
  long long blok = 0;
  if (scale > 0.49 && scale < 0.51) res = "050", blok = 20;
  else if (scale > 0.09 && scale < 0.11) res = "010", blok = 100;
  // Rounds down to a multiple of b for negatives too: -1 with b 20 gives -20, where plain integer
  // division would give 0 and merge the blocks on both sides of the origin.
  auto vloer = [](long long a, long long b) { return (a >= 0 ? a / b : -((-a + b - 1) / b)) * b; };
  const std::string bxby = blok ? std::to_string(vloer(col, blok)) + "_" + std::to_string(vloer(row, blok)) : "0_0";
  return fs::path(res) / bxby / (res + "_" + std::to_string(col) + "_" + std::to_string(row) + ".jpg");
}

std::string StandaardTegelServer(int32_t stijl) {
  switch (stijl) {
    case 1:
    case 2: return "https://server.arcgisonline.com";
    case 3: return "https://mt1.google.com";
    default: return "https://tile.openstreetmap.org";
  }
}

std::string SlippyTegelUrl(int32_t stijl, const std::string& server, int32_t z, int32_t x, int32_t y) {
  const std::string zs = std::to_string(z), xs = std::to_string(x), ys = std::to_string(y);
  switch (stijl) {
    // This service takes the row before the column, the reverse of the default address below;
    // swapping them fetches another place's tile.
    case 1: return server + "/arcgis/rest/services/World_Topo_Map/MapServer/tile/" + zs + "/" + ys + "/" + xs;
    case 2: return server + "/arcgis/rest/services/World_Imagery/MapServer/tile/" + zs + "/" + ys + "/" + xs;
    case 3: return server + "/vt?lyrs=m@258000000&src=apiv3&hl=nl-NL&x=" + xs + "&y=" + ys + "&z=" + zs;
    default: return server + "/" + zs + "/" + xs + "/" + ys + ".png";
  }
}

// The server part is joined on without a separator, so the setting must itself end in what has to
// precede "service=". The fixed 500 by 500 must match the job size in TegelOpdrachten, or IsTegel
// rejects the answer.
std::string FotoTegelUrl(const TRZOptions& o, double xmin, double ymin, double xmax, double ymax) {
  return o.CycloMediaServerURL + o.WMSServerPart + "service=WMS&version=1.1.1&REQUEST=GetMap&SRS=EPSG:28992&BBOX=" +
         R(xmin) + "," + R(ymin) + "," + R(xmax) + "," + R(ymax) + "&FORMAT=image/jpeg&LAYERS=" +
         UrlEscape(o.WMSLayer) + "&WIDTH=500&HEIGHT=500&TILED=false&TRANSPARENT=false";
}

bool IsFotoServiceConfigured(const TRZOptions& o) {
  // A setting of only spaces and tabs counts as not filled in.
  auto gevuld = [](const std::string& t) { return t.find_first_not_of(" \t") != std::string::npos; };
  return gevuld(o.CycloMediaServerURL) && gevuld(o.CycloMediaUserName) && gevuld(o.CycloMediaPassword) &&
         gevuld(o.WMSServerPart) && gevuld(o.WMSLayer);
}

void ZetProviderKaartBron(TProviderKaartBron bron) {
  // An empty function becomes a null pointer, so unsetting the source and never having set one
  // look the same to the jobs.
  auto nieuw = bron ? std::make_shared<const TProviderKaartBron>(std::move(bron)) : nullptr;
  std::lock_guard<std::mutex> lock(BronSlot);
  Bron = std::move(nieuw);
}

std::shared_ptr<const TProviderKaartBron> ProviderKaartBron() {
  std::lock_guard<std::mutex> lock(BronSlot);
  return Bron;
}

// Jobs keep the order of volgorde, which is also the order in which the workers take them. Units
// that can have no tile are left out, so the result may be shorter than volgorde; Eenheid ties a
// job to its unit.
std::vector<TTegelOpdracht> TegelOpdrachten(const TKaartBeeld& b, const std::vector<TMapUnit>& units,
                                            const std::vector<int32_t>& volgorde, const TRZOptions& o,
                                            int32_t generatie) {
  std::vector<TTegelOpdracht> uit;
  const std::string server = o.TegelServer.empty() ? StandaardTegelServer(o.WGS84MapStyle) : o.TegelServer;
  for (int32_t i : volgorde) {
    if (i < 0 || static_cast<std::size_t>(i) >= units.size()) continue;
    const TMapUnit& u = units[static_cast<std::size_t>(i)];
    // The national grid's paths and requests are made from the unit's place and scale: a unit
    // of a view not laid out yet has neither (no scale, or not a number) and asks for no tile.
    if (b.CoordSysteem == 0 && !(std::isfinite(u.Xmin) && std::isfinite(u.Xmax) && std::isfinite(u.Ymin) &&
                                 std::isfinite(u.Ymax) && std::isfinite(u.Scale) && u.Scale > 0))
      continue;
    TTegelOpdracht t;
    t.Eenheid = i;
    t.Generatie = generatie;
    t.Breedte = t.Hoogte = b.TileSize;
    t.CaBestand = o.CaBestand;
    fs::path rel;
    if (b.CoordSysteem == 0 && u.Foto) {
      // Aerial photos: from the photo service over https with its login; with caching off they
      // are neither read from nor written to the caches.
      t.Soort = TTegelSoort::Foto;
      // The service's image size replaces b.TileSize as the size to check, while the cache path
      // below is still worked out with b.TileSize.
      t.Breedte = t.Hoogte = 500;
      if (o.TileCaching) {
        rel = FotoTegelPad(u.Xmin, u.Ymax, b.TileSize, u.Scale);
        if (!o.FotoDataMap.empty()) t.Pad = fs::path(o.FotoDataMap) / rel;
        if (!o.FotoDataMap2.empty()) t.Pad2 = fs::path(o.FotoDataMap2) / rel;
      }
      // Photos at a scale above 0.5 are not requested; they can come from the caches only.
      if (IsFotoServiceConfigured(o) && u.Scale <= 0.5) {
        t.Url = FotoTegelUrl(o, u.Xmin, u.Ymin, u.Xmax, u.Ymax);
        t.Gebruiker = o.CycloMediaUserName;
        t.Wachtwoord = o.CycloMediaPassword;
      }
      // Without a cache path or an address the job could only fail, so it is not made.
      if (t.Pad.empty() && t.Url.empty()) continue;
      uit.push_back(std::move(t));
      continue;
    }
    if (b.CoordSysteem == 0) {
      // The national grid's map images come from the provider's mapping service; without it
      // only what the caches hold is shown.
      rel = ProviderTegelPad(u.Zoomlevel, u.Xmin, u.Ymin, b.TileSize, u.Scale);
      // Outside levels 1 to 10 the job gets no provider callback and ends with "not in the cache"
      // when neither cache has the tile.
      if (u.Zoomlevel >= 1 && u.Zoomlevel <= 10) {
        t.Bron = ProviderKaartBron();
        t.Vraag.ScaleIndex = u.Zoomlevel;
        t.Vraag.Breedte = t.Vraag.Hoogte = b.TileSize;
        t.Vraag.X = std::llround(u.Xmin);
        t.Vraag.Y = std::llround(u.Ymin);
      }
    } else {
      const int32_t z = GetTMSZoom(u.Zoomlevel);
      // Zoom z has 2^z tiles along each axis: at z 3 the valid indices are 0 to 7, and 8 is
      // skipped. The clamp keeps the shift within what an int32_t can hold.
      const int32_t n = 1 << std::clamp(z, 0, 30);
      if (u.XTile < 0 || u.YTile < 0 || u.XTile >= n || u.YTile >= n) continue;
      rel = SlippyTegelPad(o.WGS84MapStyle, z, u.XTile, u.YTile);
      t.Url = SlippyTegelUrl(o.WGS84MapStyle, server, z, u.XTile, u.YTile);
    }
    t.Pad = fs::path(o.MapTileCache) / rel;
    if (!o.MapTileCache2.empty()) t.Pad2 = fs::path(o.MapTileCache2) / rel;
    uit.push_back(std::move(t));
  }
  return uit;
}

// The identifying fields are copied first, so a failed result can still be matched to its unit and
// layout. A cache file that is missing, too large or no proper tile is passed over without an
// error, and the next place is tried.
TTegelResultaat VoerTegelUit(const TTegelOpdracht& o, std::size_t maxBytes, const std::atomic<bool>* afbreken,
                             int32_t totaalMs) {
  TTegelResultaat r;
  r.Eenheid = o.Eenheid;
  r.Generatie = o.Generatie;
  r.Soort = o.Soort;
  r.Slot = o.Slot;
  r.Sleutel = o.Sleutel();
  std::string bytes, fout;
  if (!o.Pad.empty() && LeesBestand(o.Pad, maxBytes, bytes) && IsTegel(bytes, o, r.Beeld, fout)) {
    r.Gelukt = true;
    return r;
  }
  if (!o.Pad2.empty() && LeesBestand(o.Pad2, maxBytes, bytes) && IsTegel(bytes, o, r.Beeld, fout)) {
    // A tile from the second cache is copied to the first, so the next read is local. A failed
    // copy does not fail the job.
    if (!o.Pad.empty()) SchrijfHeel(o.Pad, bytes);
    r.Gelukt = true;
    return r;
  }
  // Drops pixels that a rejected cache file may have left behind.
  r.Beeld = TBeeldPixels{};
  // The provider callback goes before the address when a job has both.
  if (o.Bron && *o.Bron) {
    // Set before the call, so a request that throws or returns nothing is counted as well.
    r.Gevraagd = true;
    std::optional<std::string> b;
    // An exception that left a worker's thread function would end the whole program; here it
    // becomes the job's error text.
    try {
      b = (*o.Bron)(o.Vraag, afbreken);
    } catch (const std::exception& e) {
      r.Fout = e.what();
      return r;
    }
    if (!b || b->size() > maxBytes) {
      r.Fout = b ? "image too large" : "no image from the mapping service";
      return r;
    }
    bytes = std::move(*b);
  } else if (!o.Url.empty()) {
    THttpVerzoek v;
    v.Url = o.Url;
    v.MaxBytes = maxBytes;
    v.TotaalMs = totaalMs;
    // Connecting gets at most 5 seconds of the total: 15000 gives 5000, while 3000 stays 3000.
    v.VerbindMs = std::min(totaalMs, 5000);
    v.Afbreken = afbreken;
    v.CaBestand = o.CaBestand;
    if (!o.Gebruiker.empty()) {
      v.Gebruiker = o.Gebruiker;
      v.Wachtwoord = o.Wachtwoord;
      v.AlleenHttps = true;
    }
    r.Gevraagd = true;
    THttpAntwoord a = HttpVraag(v);
    if (!a.Gelukt) {
      r.Fout = a.Fout;
      return r;
    }
    // Only a whole image of the tile's size is kept: an error page or a broken answer never
    // becomes a cached tile.
    if (a.Status != 200) {
      r.Fout = "HTTP " + std::to_string(a.Status);
      return r;
    }
    bytes = std::move(a.Body);
  } else {
    r.Fout = "not in the cache";
    return r;
  }
  // Provider images and downloads both pass this check before they are written, so what fails it
  // does not reach a cache.
  if (!IsTegel(bytes, o, r.Beeld, fout)) {
    r.Beeld = TBeeldPixels{};
    r.Fout = "answer without a tile image: " + fout;
    return r;
  }
  if (!o.Pad.empty()) SchrijfHeel(o.Pad, bytes);
  if (!o.Pad2.empty()) {
    std::error_code ec;
    // The second cache is written only when no file stands there yet.
    if (!fs::exists(o.Pad2, ec)) SchrijfHeel(o.Pad2, bytes);
  }
  r.Gelukt = true;
  return r;
}

// A count of zero or less still gives one worker. The threads start at once and use the other
// members, so threads_ has to stay the last member declared.
TTegelLader::TTegelLader(int32_t workers, int32_t totaalMs) : totaalMs_(totaalMs) {
  for (int32_t i = 0; i < std::max(1, workers); ++i) threads_.emplace_back([this] { Werk(); });
}

// The stop flag is set under the lock, so a worker about to sleep cannot miss it. afbreken_ then
// tells a running request to end, and the joins come before the members the workers use are
// destroyed. Waiting jobs are dropped.
TTegelLader::~TTegelLader() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
    wacht_.clear();
  }
  afbreken_ = true;
  cv_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// Jobs already running go on and still deliver a result; their Generatie shows which layout they
// belong to.
void TTegelLader::Zet(std::vector<TTegelOpdracht> opdrachten) {
  {
    std::lock_guard<std::mutex> lock(m_);
    wacht_.assign(std::make_move_iterator(opdrachten.begin()), std::make_move_iterator(opdrachten.end()));
  }
  cv_.notify_all();
}

std::vector<TTegelOpdracht> TTegelLader::Neem() {
  std::lock_guard<std::mutex> lock(m_);
  std::vector<TTegelOpdracht> r(std::make_move_iterator(wacht_.begin()), std::make_move_iterator(wacht_.end()));
  wacht_.clear();
  return r;
}

std::vector<TTegelResultaat> TTegelLader::Haal() {
  std::lock_guard<std::mutex> lock(m_);
  std::vector<TTegelResultaat> r;
  r.swap(uit_);
  return r;
}

// True says nothing about the result list: finished tiles may still be waiting for Haal.
bool TTegelLader::Klaar() const {
  std::lock_guard<std::mutex> lock(m_);
  return wacht_.empty() && bezig_ == 0;
}

// Returns false when the time runs out first.
bool TTegelLader::WachtTot(int32_t ms) const {
  std::unique_lock<std::mutex> lock(m_);
  return klaar_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return wacht_.empty() && bezig_ == 0; });
}

void TTegelLader::Werk() {
  for (;;) {
    TTegelOpdracht o;
    std::size_t max;
    {
      std::unique_lock<std::mutex> lock(m_);
      cv_.wait(lock, [this] { return stop_ || !wacht_.empty(); });
      // Stopping goes before any work still queued.
      if (stop_) return;
      o = std::move(wacht_.front());
      wacht_.pop_front();
      // Counted under the same lock as the removal, so Klaar cannot see a moment when the job is
      // neither waiting nor busy.
      ++bezig_;
      max = MaxBytes;
    }
    // Runs without the lock, so a slow download holds up neither the other workers nor the window
    // thread.
    TTegelResultaat r = VoerTegelUit(o, max, &afbreken_, totaalMs_);
    {
      std::lock_guard<std::mutex> lock(m_);
      // The result goes in before the count drops, under one lock: once Klaar is true, the results
      // of the finished jobs can be fetched.
      uit_.push_back(std::move(r));
      --bezig_;
    }
    klaar_.notify_all();
  }
}

}  // namespace wexa
