/*
 * Steers the map view with a 3D mouse: a worker thread finds and reads the device, and the
 * user-interface thread turns its reports into view changes. Werk queues messages through Zet,
 * Haal empties the queue, Verwerk3DMuis folds the messages into the axes, and Timer3DMouseTimer
 * moves the view by those axes. The queue is guarded by slot_. The open device is local to Werk,
 * so it is opened, read and closed on the worker's thread.
 */
#include "core/windows/map/kaart3dmuis.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "core/windows/map/kaartvenster.h"
#include "platform/hid.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Data bytes i and i + 1 as a signed little-endian 16-bit value.
int32_t Waarde(std::span<const uint8_t> data, std::size_t i) {
  // The bytes 0xD4, 0xFE give 254 * 256 + 212 = 65236, which becomes -300. The caller must make
  // sure that byte i + 1 exists.
  const int32_t w = data[i + 1] * 256 + data[i];
  return w > 32767 ? w - 65536 : w;
}

int32_t Teken(int32_t x) { return x < 0 ? -1 : 1; }

// The output report that switches the device's light.
constexpr uint8_t kLichtRapport = 4;

}  // namespace

bool Lees3DMuisRapport(T3DMuisAssen& a, std::span<const uint8_t> rapport) {
  // One report number plus six data bytes; the subspan below needs them all to be there.
  if (rapport.size() < 7) return false;
  // Only the first six data bytes count, however long the report.
  const std::span<const uint8_t> data = rapport.subspan(1, 6);
  const int32_t een = Waarde(data, 0), twee = Waarde(data, 2), drie = Waarde(data, 4);
  switch (rapport[0]) {
    case 1:
      a.SNX = std::clamp(een, -300, 300);
      a.SNY = std::clamp(twee, -300, 300);
      a.SNZ = drie;
      return true;
    case 2:
      a.SNYR = een;
      a.SNXR = twee;
      a.SNZR = drie;
      return true;
    default: return false;
  }
}

bool Is3DMuis(const std::string& productNaam) { return Utf8UpperCase(productNaam).starts_with("SPACE"); }

bool Timer3DMouseTimer(TKaartVenster& v, const T3DMuisAssen& a) {
  // Inside all dead zones the view is left alone and nothing is drawn. SNXR is not tested, as no
  // movement below uses it.
  if (std::abs(a.SNX) <= 30 && std::abs(a.SNY) <= 30 && std::abs(a.SNZ) <= 50 && std::abs(a.SNZR) <= 90 &&
      std::abs(a.SNYR) <= 90)
    return false;
  TKaartBeeld& b = v.Beeld;
  b.zl = std::clamp(b.zl, -1, b.MaxZoomlevel);
  bool teken = false;
  if (std::abs(a.SNYR) > 90) {
    // Subtracting the dead zone lets the tilt start from zero without a jump: a push of 190 adds
    // 100 / 10000 = 0.01 radian per step.
    v.angle_y = std::clamp(v.angle_y + (a.SNYR - 90 * Teken(a.SNYR)) / 10000.0, 0.0, 1.5);
    teken = true;
  }
  if (std::abs(a.SNZR) > 90) {
    v.angle_z += (a.SNZR - 90 * Teken(a.SNZR)) / 5000.0;
    if (v.angle_z > M_PI) v.angle_z -= 2 * M_PI;
    if (v.angle_z < -M_PI) v.angle_z += 2 * M_PI;
    teken = true;
  }
  // The pan along the view's own axes, growing with the square of the push.
  const double c = std::cos(v.angle_z), s = std::sin(v.angle_z);
  // Call this only past the dead zone: the square loses the sign, so an axis at 0 would give 900 /
  // 500000 instead of 0. A push of 130 gives 0.02, and the limit of 300 about 0.146.
  auto k = [](int32_t as) {
    const double d = std::abs(as) - 30.0;
    return d * d / 500000;
  };
  double p = 0, q = 0;
  if (a.SNX > 30) p = c * k(a.SNX), q = -s * k(a.SNX);
  else if (a.SNX < -30) p = -c * k(a.SNX), q = s * k(a.SNX);
  // Adds to what the X axis set, so a diagonal push moves along both axes at once.
  if (a.SNY > 30) q -= c * k(a.SNY), p -= s * k(a.SNY);
  else if (a.SNY < -30) q += c * k(a.SNY), p += s * k(a.SNY);
  if (std::abs(a.SNZ) > 50) {
    // Squaring drops the sign, so it is put back in the call: an SNZ of 450 zooms by 1, one of
    // -250 by -0.25.
    const double d = (std::abs(a.SNZ) - 50) / 400.0;
    v.SetZoom(a.SNZ > 0 ? d * d : -d * d);
    teken = true;
  }
  if (p != 0 || q != 0) {
    // Close in, the same push moves the map less.
    if (b.zz > 1) p *= 2 - b.zz, q *= 2 - b.zz;
    v.GotoPosition(p, q);
    teken = true;
  }
  if (teken) v.Render();
  return true;
}

// Messages are applied in order, so the last report of each kind decides the axes and the last
// device message decides the text.
std::string Verwerk3DMuis(const TKaartVenster& v, T3DMuisAssen& assen, const std::vector<T3DMuisBericht>& berichten) {
  std::string status;
  for (const T3DMuisBericht& b : berichten) switch (b.Soort) {
      case T3DMuisBericht::TSoort::Rapport:
        if (v.Zichtbaar) Lees3DMuisRapport(assen, b.Rapport);
        break;
      case T3DMuisBericht::TSoort::Verbonden:
        assen = {};
        status = Vertaal("3D-muis:") + " " + b.Naam;
        break;
      case T3DMuisBericht::TSoort::Verloren:
        assen = {};
        status = Vertaal("3D-muis losgekoppeld");
        break;
      case T3DMuisBericht::TSoort::Geweigerd:
        status = Vertaal("3D-muis gevonden, maar geen toegang:") + " " + b.Naam;
        break;
    }
  return status;
}

// ---- The worker ----

T3DMuisWerker::T3DMuisWerker(std::unique_ptr<THidBron> bron, int32_t zoekIntervalMs)
    : bron_(std::move(bron)), zoekIntervalMs_(std::max(1, zoekIntervalMs)) {}

T3DMuisWerker::~T3DMuisWerker() { Stop(); }

void T3DMuisWerker::Start() {
  // A second Start while the thread has not been joined does nothing. After Stop the thread is no
  // longer joinable, so the worker can be started again.
  if (draad_.joinable() || !bron_) return;
  stop_ = false;
  {
    std::lock_guard<std::mutex> l(slot_);
    berichten_.clear();  // nothing left of an earlier opening
  }
  draad_ = std::thread([this] { Werk(); });
}

void T3DMuisWerker::Stop() {
  if (!draad_.joinable()) return;
  {
    std::lock_guard<std::mutex> l(slot_);
    // Set under the lock although it is atomic: otherwise the worker could test it, miss the
    // notification and sleep through a whole search interval.
    stop_ = true;
  }
  wacht_.notify_all();
  // Joined without holding slot_, which the worker may still need in Zet. As Gewekt runs on that
  // thread, it must neither call Stop nor wait for the thread that does.
  draad_.join();
}

std::vector<T3DMuisBericht> T3DMuisWerker::Haal() {
  std::lock_guard<std::mutex> l(slot_);
  std::vector<T3DMuisBericht> r(std::make_move_iterator(berichten_.begin()), std::make_move_iterator(berichten_.end()));
  berichten_.clear();
  return r;
}

void T3DMuisWerker::Zet(T3DMuisBericht b) {
  const bool wekken = b.Soort != T3DMuisBericht::TSoort::Rapport;
  {
    std::lock_guard<std::mutex> l(slot_);
    // A window that does not take its messages loses the oldest reports, never a change of
    // device.
    if (berichten_.size() >= kMaxBerichten) {
      auto oud = std::find_if(berichten_.begin(), berichten_.end(),
                              [](const T3DMuisBericht& m) { return m.Soort == T3DMuisBericht::TSoort::Rapport; });
      // When the queue holds nothing but device changes, nothing is dropped and it grows past
      // kMaxBerichten.
      if (oud != berichten_.end()) berichten_.erase(oud);
    }
    berichten_.push_back(std::move(b));
  }
  // Called after the lock is released, so the callback may call Haal itself. Reports do not wake
  // anyone; they wait for the next Haal.
  if (wekken && Gewekt) Gewekt();
}

void T3DMuisWerker::Werk() {
  std::unique_ptr<THidVerbinding> apparaat;
  std::string geweigerd;  // the device last refused, said once
  std::vector<uint8_t> buffer(64);
  while (!stop_) {
    if (!apparaat) {
      for (const THidApparaat& a : bron_->Apparaten()) {
        if (!Is3DMuis(a.Product)) continue;
        apparaat = bron_->Open(a.Pad);
        if (!apparaat) {
          // The search repeats while no device is open, so without this test one refused device
          // would be reported at every round.
          if (geweigerd != a.Pad) Zet({T3DMuisBericht::TSoort::Geweigerd, {}, a.Product});
          geweigerd = a.Pad;
          continue;
        }
        const uint8_t licht[] = {kLichtRapport, 1};
        apparaat->Schrijf(licht);
        verbonden_ = true;
        geweigerd.clear();
        Zet({T3DMuisBericht::TSoort::Verbonden, {}, a.Product});
        break;
      }
      if (!apparaat) {
        std::unique_lock<std::mutex> l(slot_);
        // The predicate lets Stop cut the wait short.
        wacht_.wait_for(l, std::chrono::milliseconds(zoekIntervalMs_), [this] { return stop_.load(); });
      }
      continue;
    }
    // A negative count means the device is gone and leads straight to a new search; 0 only goes
    // round the loop, which is where stop_ is tested again.
    const int32_t n = apparaat->Lees(buffer, kLeesTijdMs);
    if (n < 0) {
      apparaat.reset();
      verbonden_ = false;
      Zet({T3DMuisBericht::TSoort::Verloren, {}, {}});
      continue;
    }
    if (n > 0) Zet({T3DMuisBericht::TSoort::Rapport, {buffer.begin(), buffer.begin() + std::min<int32_t>(n, 64)}, {}});
  }
  // Reached through Stop with the device still open; no Verloren message is queued for it.
  if (apparaat) {
    const uint8_t licht[] = {kLichtRapport, 0};
    apparaat->Schrijf(licht);
    apparaat.reset();
    verbonden_ = false;
  }
}

}  // namespace wexa
