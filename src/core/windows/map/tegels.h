// The map's background tiles and overlay images: where each lives in the caches, where it is
// fetched from, and the workers that fetch, read and decode them off the user-interface
// thread. A worker hands back the decoded pixels of a tile (checked to be an image of the
// tile's size); the window drains the results on its own thread. Nothing is shared between
// the threads but the locked queues.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/beeldcodec.h"

namespace wexa {

struct TKaartBeeld;
struct TMapUnit;
struct TRZOptions;

// Cache paths (relative to the cache folder).
std::filesystem::path ProviderTegelPad(int32_t zoom, double xmin, double ymin, int32_t tileSize, double scale);
std::filesystem::path SlippyTegelPad(int32_t stijl, int32_t z, int32_t xTile, int32_t yTile);
std::filesystem::path FotoTegelPad(double xmin, double ymax, int32_t tileSize, double scale);
// The slippy tile's address on the style's server (server: scheme and host, no slash at the end).
std::string SlippyTegelUrl(int32_t stijl, const std::string& server, int32_t z, int32_t xTile, int32_t yTile);
// The public server of a style, used when the setting names none.
std::string StandaardTegelServer(int32_t stijl);

// The aerial photo's address on the photo service (national grid, 500 by 500 JPEG); the
// layer is percent-encoded.
std::string FotoTegelUrl(const TRZOptions& opties, double xmin, double ymin, double xmax, double ymax);
// All five settings of the photo service are filled in.
bool IsFotoServiceConfigured(const TRZOptions& opties);

// One map image of the provider's mapping service: the request of a national-grid tile.
struct TProviderKaartVraag {
  int32_t ScaleIndex = 0;        // the window's zoom level
  int32_t Breedte = 500, Hoogte = 500;
  long long X = 0, Y = 0;        // the tile's south-west corner, rounded, anchored bottom left
};
// The mapping service as the tile workers see it: the image bytes (PNG) of a request, or
// nothing when the service gave none. Called on a worker thread; afbreken set means stop.
using TProviderKaartBron =
    std::function<std::optional<std::string>(const TProviderKaartVraag&, const std::atomic<bool>* afbreken)>;
// The mapping service in use (the web-service layer sets it); unset, the national grid shows
// only what the caches hold.
void ZetProviderKaartBron(TProviderKaartBron bron);
std::shared_ptr<const TProviderKaartBron> ProviderKaartBron();

enum class TTegelSoort : uint8_t { Kaart, Foto, Overlay };

struct TTegelOpdracht {
  int32_t Eenheid = 0;    // index in MapUnits
  int32_t Generatie = 0;  // the grid layout it was asked for
  TTegelSoort Soort = TTegelSoort::Kaart;
  int32_t Slot = -1;      // overlay slot (Overlay only)
  std::string Url;        // empty: from the caches (or the provider's service) only
  std::string Gebruiker, Wachtwoord;  // the photo service's login: sent only over https
  std::string CaBestand;              // extra trusted certificates for https; empty: the system's
  std::filesystem::path Pad;   // local cache file; empty: not cached
  std::filesystem::path Pad2;  // network-share cache file, or empty
  std::shared_ptr<const TProviderKaartBron> Bron;  // provider map images
  TProviderKaartVraag Vraag;
  int32_t Breedte = 256, Hoogte = 256;
  // Which image this is: the cache file, else the address.
  std::string Sleutel() const { return Pad.empty() ? Url : Pad.string(); }
};

struct TTegelResultaat {
  int32_t Eenheid = 0;
  int32_t Generatie = 0;
  TTegelSoort Soort = TTegelSoort::Kaart;
  int32_t Slot = -1;
  std::string Sleutel;  // the job's
  bool Gelukt = false;
  bool Gevraagd = false;  // a request went out (it failed or not): counts for the failure limits
  TBeeldPixels Beeld;     // the tile's pixels, of the tile's size
  std::string Fout;       // why not
};

// The jobs of the view, nearest the centre first: map tiles, and aerial photos for photo units
// (over https with the photo service's login; not cached when caching is off).
std::vector<TTegelOpdracht> TegelOpdrachten(const TKaartBeeld& beeld, const std::vector<TMapUnit>& units,
                                            const std::vector<int32_t>& volgorde, const TRZOptions& opties,
                                            int32_t generatie);

// One job done on the calling thread: the cache, else the server (the answer must be a 200 with
// an image that decodes to the tile's size within maxBytes; the cache file is written under a
// temporary name and renamed, so it is whole or absent).
TTegelResultaat VoerTegelUit(const TTegelOpdracht& opdracht, std::size_t maxBytes,
                             const std::atomic<bool>* afbreken, int32_t totaalMs);

class TTegelLader {
 public:
  explicit TTegelLader(int32_t workers = 2, int32_t totaalMs = 15000);
  ~TTegelLader();  // stops the workers; a running request ends at its time-out or at once
  TTegelLader(const TTegelLader&) = delete;
  TTegelLader& operator=(const TTegelLader&) = delete;

  // Replaces the waiting jobs (a new layout makes the old ones moot).
  void Zet(std::vector<TTegelOpdracht> opdrachten);
  // The waiting jobs, taken out unstarted (their units want them again).
  std::vector<TTegelOpdracht> Neem();
  // The results so far, taken out.
  std::vector<TTegelResultaat> Haal();
  // No job waiting or running.
  bool Klaar() const;
  // Waits at most ms for every job to end (tests).
  bool WachtTot(int32_t ms) const;
  std::size_t MaxBytes = std::size_t(2) << 20;

 private:
  void Werk();
  mutable std::mutex m_;
  mutable std::condition_variable cv_, klaar_;
  std::deque<TTegelOpdracht> wacht_;
  std::vector<TTegelResultaat> uit_;
  int32_t bezig_ = 0;
  bool stop_ = false;
  std::atomic<bool> afbreken_{false};
  int32_t totaalMs_;
  std::vector<std::thread> threads_;
};

}  // namespace wexa
