// What the map window does with the tile workers' results on its own thread: the overlay
// flags of the units, the failure counts that make the provider's map or the aerial photos
// unavailable after six failures, the overlays given up after more than five, and the
// status texts of the fetching. Also the jobs of a pass: the tiles and photos the units
// need and the overlay images of the nearer half.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/windows/map/tegels.h"

namespace wexa {

class TKaartVenster;

class TKaartTegelStaat {
 public:
  // The jobs of a new pass: those taken back from the workers unstarted are wanted again.
  std::vector<TTegelOpdracht> Opdrachten(TKaartVenster& v, std::vector<TTegelOpdracht> terug);
  // One result taken in; the status text to show in panel 4 ("" clears, nothing: unchanged).
  void Verwerk(TKaartVenster& v, const TTegelResultaat& r);
  // The texts of the pass so far for status panel 4.
  std::string StatusTekst() const { return status_; }
  // What status panel 4 shows once the workers have ended a pass, given the tiles loaded and
  // failed in that pass: the reason the map has no tiles (the provider's map given up, else
  // none at all), else the error the pass ended on (an overlay given up, the photos
  // unavailable), else nothing ("" clears); nullopt: unchanged.
  std::optional<std::string> EindeDoorgang(int32_t geladen, int32_t mislukt) const;
  // The text of a pass that brought no tile at all.
  static std::string GeenTegels();
  // The text of the provider's map given up after its failures: said once, when it happens.
  static std::string KaartOpgegeven();
  // A new opening asks the provider's service again.
  void KaartOpnieuw();
  int32_t KaartFouten = 0, FotoFouten = 0;
  bool FotoFoutGemeld = false;  // "FotoFailureReported"

  // Shows or hides overlay i and gives every unit its slots anew; false for no such overlay.
  static bool ZetWMSOverlayZichtbaar(TKaartVenster& v, std::size_t i, bool zichtbaar);
  static void BouwWMSOverlays(TKaartVenster& v);

 private:
  int32_t overlayVragen_ = 0;
  std::string status_;
  bool fout_ = false;  // status_ says what went wrong, not how far the fetching is
  bool kaartOpgegeven_ = false;  // the provider's map was given up at this opening
};

}  // namespace wexa
