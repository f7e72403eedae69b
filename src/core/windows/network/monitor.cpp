/*
 * Fills the result kind bMon in two ways: MonitorSimuleren draws its values from a random
 * generator, while the live path reads them from devices. On the live path MonitorRequests turns
 * nodes and branches into requests, TMonitorPoller::Ask hands these to the poller's thread,
 * PollDevices collects the answers there, and ApplyMonitorAnswers writes them into the network.
 * Requests and answers carry an object's address as its identity, and ApplyMonitorAnswers looks
 * that address up in the current lists before using it. Both ways start with ClearResultColours
 * and finish by including bMon in the network's result kinds.
 */
#include "core/windows/network/monitor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_set>

#include "core/engineering/impedanties.h"
#include "core/engineering/teksthulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/drawing/kleuren.h"
#include "core/model/calcoptions.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/curlbib.h"
#include "platform/numtext.h"
#include "platform/version.h"

namespace wexa {

namespace {

// Uniform over 0..n-1, so n = 125 gives 0 to 124. An n of zero or less returns 0 without drawing,
// because the distribution needs its lower bound not to exceed its upper one.
int32_t Willekeurig(std::mt19937& r, int32_t n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int32_t>(0, n - 1)(r);
}

struct TKleuren {
  TColor Laag = 0, Lager = 0, Hoog = 0, Hoger = 0;
};

// Without ProgramOptions every colour stays 0, which is also the value the colour functions return
// when no limit is crossed.
TKleuren MonitorKleuren() {
  TKleuren k;
  if (!ProgramOptions) return k;
  k.Laag = ProgramOptions->LaagKleur;
  k.Lager = ProgramOptions->LagerKleur;
  k.Hoog = ProgramOptions->HoogKleur;
  k.Hoger = ProgramOptions->HogerKleur;
  return k;
}

// Later rules win: the wider limits after the first ones, high after low.
TColor SpanningsKleur(const TCalculationOptions& o, const TKleuren& k, double laagste, double hoogste, double unom) {
  TColor c = 0;
  if (MonitorVoltageBelowLimit(0, o, laagste, unom)) c = k.Laag;
  if (MonitorVoltageBelowLimit(1, o, laagste, unom)) c = k.Lager;
  // A node with one phase too low and another too high ends up in the high colour, because these
  // tests overwrite the low ones.
  if (MonitorVoltageAboveLimit(0, o, hoogste, unom)) c = k.Hoog;
  if (MonitorVoltageAboveLimit(1, o, hoogste, unom)) c = k.Hoger;
  return c;
}

// Works like SpanningsKleur with a single low limit: the last matching test wins, so an overloaded
// phase outranks an underloaded one.
TColor BelastingsKleur(const TKardonObject* obj, const TCalculationOptions& o, const TKleuren& k, double laagste,
                       double hoogste) {
  TColor c = 0;
  if (MonitorLoadingBelowLimit(obj, o, laagste)) c = k.Laag;
  if (MonitorLoadingAboveLimit(obj, 0, o, hoogste)) c = k.Hoog;
  if (MonitorLoadingAboveLimit(obj, 1, o, hoogste)) c = k.Hoger;
  return c;
}

// Creates the result object on first use and stores it through the reference to the owner's
// pointer; later cycles reuse it. A field the caller does not assign therefore keeps its value
// from an earlier cycle.
template <class T>
T& Resultaat(T*& veld) {
  if (!veld) veld = new T();
  return *veld;
}

// A missing denominator counts as ratio 1, while a zero numerator gives 0, which MonitorSimuleren
// treats as no ratio.
double Verhouding(double boven, double onder) { return onder > 0 ? boven / onder : 1; }

// Shared by MonitorRequests and ApplyMonitorAnswers, so that the kinds that are polled and the
// kinds that accept an answer stay the same. Transformers are not among them.
bool IsMeetTak(const TTak* t) {
  switch (GetBranchKindCode(t)) {
    case tkVerbinding:
    case tkKabel:
    case tkSmoorSpoel:
    case tkLink: return true;
    default: return false;
  }
}

bool IsHostNaam(const std::string& h) {
  if (h.empty() || h.size() > 253) return false;
  size_t labelLengte = 0;
  for (size_t i = 0; i < h.size(); ++i) {
    const char c = h[i];
    if (c == '.') {
      if (labelLengte == 0) return false;
      labelLengte = 0;
      continue;
    }
    // The cast matters: std::isalnum is undefined for the negative values a plain char can hold.
    const bool goed = std::isalnum(static_cast<unsigned char>(c)) || (c == '-' && labelLengte > 0);
    if (!goed || ++labelLengte > 63) return false;
  }
  return labelLengte > 0 && h.back() != '-';
}

bool IsIPv6(const std::string& h) {
  if (h.size() < 2 || h.size() > 45) return false;
  int dubbelepunten = 0;
  for (const char c : h) {
    if (c == ':') ++dubbelepunten;
    else if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.') return false;
  }
  return dubbelepunten >= 2;
}

// The write callback of libcurl, which may run several times for one answer. Returning less than
// was offered makes the transfer fail, so PollDevices reports that answer as not received rather
// than cut short. With a bound of 16384, holding 16000 bytes and being offered 500 more stops it.
size_t Schrijf(char* data, size_t size, size_t n, void* doel) {
  auto* buffer = static_cast<std::pair<std::string, size_t>*>(doel);
  const size_t lengte = size * n;
  if (buffer->first.size() + lengte > buffer->second) return 0;  // too long: the transfer stops
  buffer->first.append(data, lengte);
  return lengte;
}

}  // namespace

// ---- Simulation ----

void MonitorSimuleren(TNetwerk& n, const TCalculationOptions& o, std::mt19937& r) {
  const TKleuren k = MonitorKleuren();
  ClearResultColours(n, bMon);
  for (TKnooppunt* knoop : n.KnoopLijst) {
    if (!knoop || IsObjectDeleted(knoop)) continue;
    // The draw is made in thousandths of the unit of Unom. For Unom = 10, r1 is 2000 and r2 is
    // 9000, so a phase lies between 9.000 and 10.999.
    const int32_t r1 = static_cast<int32_t>(std::lround(200 * knoop->Unom));
    const int32_t r2 = static_cast<int32_t>(std::lround(900 * knoop->Unom));
    TMonitorKnoopResult& m = Resultaat(knoop->MonitorResult);
    m.Ua = (Willekeurig(r, r1) + r2) / 1000.0;
    m.Ub = (Willekeurig(r, r1) + r2) / 1000.0;
    m.Uc = (Willekeurig(r, r1) + r2) / 1000.0;
    knoop->Resultaten.Include(bMon);
    knoop->ResultKleuren[bMon] =
        SpanningsKleur(o, k, std::min({m.Ua, m.Ub, m.Uc}), std::max({m.Ua, m.Ub, m.Uc}), knoop->Unom);
  }
  // Elements are reached through their node's list, and the deletion test here is on the element
  // itself. The order of the loops and draws decides which value an object gets from a given
  // generator state.
  for (TKnooppunt* knoop : n.KnoopLijst) {
    if (!knoop) continue;
    for (TElement* e : knoop->ElementLijst) {
      if (!e || IsObjectDeleted(e)) continue;
      TMonitorElementResult& m = Resultaat(e->MonitorResult);
      m.Ia = Willekeurig(r, 125);
      m.Ib = Willekeurig(r, 125);
      m.Ic = Willekeurig(r, 125);
      e->Resultaten.Include(bMon);
      e->ResultKleuren[bMon] = BelastingsKleur(e, o, k, std::min({m.Ia, m.Ib, m.Ic}), std::max({m.Ia, m.Ib, m.Ic}));
    }
  }
  for (TTak* t : n.TakLijst) {
    if (!t || IsObjectDeleted(t)) continue;
    TMonitorTakResult& m = Resultaat(t->MonitorResult);
    m.I2a = Willekeurig(r, 125);
    m.I2b = Willekeurig(r, 125);
    m.I2c = Willekeurig(r, 125);
    // A ratio of 0 stands for "no transformer type"; side 1 then simply copies side 2.
    double f = 0;
    if (GetBranchKindCode(t) == tkTrafo && static_cast<TTrafo*>(t)->TrafoType) {
      const TTrafotype& ty = *static_cast<TTrafo*>(t)->TrafoType;
      f = Verhouding(ty.Unom2, ty.Unom1);
    } else if (GetBranchKindCode(t) == tkSpecialTrafo && static_cast<TSpecialTrafo*>(t)->SpecialTrafoType) {
      const TSpecialTrafotype& ty = *static_cast<TSpecialTrafo*>(t)->SpecialTrafoType;
      f = Verhouding(ty.Unom2, ty.Unom1);
    }
    // With Unom1 = 50 and Unom2 = 10, f is 0.2, so 100 on side 2 becomes 20 on side 1. The colour
    // below is judged on side 2 alone.
    auto eerste = [f](double i2) { return f > 0 ? std::round(i2 * f) : i2; };
    m.I1a = eerste(m.I2a);
    m.I1b = eerste(m.I2b);
    m.I1c = eerste(m.I2c);
    t->Resultaten.Include(bMon);
    t->ResultKleuren[bMon] = BelastingsKleur(t, o, k, std::min({m.I2a, m.I2b, m.I2c}), std::max({m.I2a, m.I2b, m.I2c}));
  }
  for (TDwTrafo* d : n.DwTrafoLijst) {
    if (!d || IsObjectDeleted(d)) continue;
    TMonitorDwTrafoResult& m = Resultaat(d->MonitorResult);
    m.I3a = Willekeurig(r, 125);
    m.I3b = Willekeurig(r, 125);
    m.I3c = Willekeurig(r, 125);
    const double u1 = d->DwTrafotype ? d->DwTrafotype->Unom1 : 0, u2 = d->DwTrafotype ? d->DwTrafotype->Unom2 : 0;
    const double u3 = d->DwTrafotype ? d->DwTrafotype->Unom3 : 0;
    // Converts from side 3 by the voltage ratio: i3 = 120 with u3 = 10 and u = 150 gives 8. A
    // missing type leaves the voltages at 0, and the value is then copied unchanged.
    auto naar = [u3](double i3, double u) { return u > 0 && u3 > 0 ? std::round(i3 * u3 / u) : i3; };
    m.I1a = naar(m.I3a, u1);
    m.I1b = naar(m.I3b, u1);
    m.I1c = naar(m.I3c, u1);
    m.I2a = naar(m.I3a, u2);
    m.I2b = naar(m.I3b, u2);
    m.I2c = naar(m.I3c, u2);
    d->Resultaten.Include(bMon);
    d->ResultKleuren[bMon] = BelastingsKleur(d, o, k, std::min({m.I3a, m.I3b, m.I3c}), std::max({m.I3a, m.I3b, m.I3c}));
  }
  n.Resultaten.Include(bMon);
}

// ---- Device answers ----

std::string MonitorValueText(const std::string& answer) {
  // For the answer x="231.4" the "=" is at index 1, so begin is 3 and five characters remain:
  // 231.4. The size test comes first because size() - 1 would wrap around on an empty answer. x=""
  // leaves nothing between the ends and gives an empty text.
  const size_t is = answer.rfind('=');
  const size_t begin = is == std::string::npos ? 1 : is + 2;
  if (answer.size() < 2 || begin >= answer.size() - 1) return {};
  return answer.substr(begin, answer.size() - 1 - begin);
}

// Splits off the port, checks the host by its form and then checks the port. "[::1]:8080" gives
// host "[::1]" and port 8080. On false the outputs may already be changed, because host is
// assigned before the port is checked.
bool ParseDeviceAddress(const std::string& url, std::string& host, uint16_t& port, uint16_t defaultPort) {
  std::string h = url, p;
  if (!h.empty() && h.front() == '[') {
    const size_t sluit = h.find(']');
    if (sluit == std::string::npos) return false;
    const std::string rest = h.substr(sluit + 1);
    h = h.substr(1, sluit - 1);
    if (!IsIPv6(h)) return false;
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      p = rest.substr(1);
      if (p.empty()) return false;
    }
    // The brackets go back on, since PollDevices puts ":" and the port directly behind the host.
    host = "[" + h + "]";
  } else {
    // Splits at the first colon, so an IPv6 address without brackets leaves a colon in the port
    // text and is refused by the digit test.
    const size_t dubbelepunt = h.find(':');
    if (dubbelepunt != std::string::npos) {
      p = h.substr(dubbelepunt + 1);
      h.resize(dubbelepunt);
      if (p.empty()) return false;
    }
    if (!IsHostNaam(h)) return false;
    host = h;
  }
  port = defaultPort;
  if (!p.empty()) {
    // At most five digits keeps std::stoi within range; 99999 still converts and is then refused
    // by the range test.
    if (p.size() > 5 || !std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int32_t waarde = std::stoi(p);
    if (waarde < 1 || waarde > 65535) return false;
    port = static_cast<uint16_t>(waarde);
  }
  return true;
}

std::vector<TMeetVerzoek> MonitorRequests(const TNetwerk& n, std::vector<std::string>* refused) {
  std::vector<TMeetVerzoek> r;
  auto voeg = [&](const TKardonObject* o, bool tak) {
    const TStringList* b = GetObjectParticulars(o);
    if (!b) return;
    const std::string url = GetRemarkValuesByName(*b, "URL"), id = GetRemarkValuesByName(*b, "IDMeting");
    // An object lacking either value is simply not a measuring point and is not reported in
    // refused.
    if (url.empty() || id.empty()) return;
    TMeetVerzoek v;
    v.Object = o;
    v.Tak = tak;
    v.IdMeting = id;
    if (!ParseDeviceAddress(url, v.Host, v.Poort)) {
      if (refused) refused->push_back(DescribeObjectByFlags(o, 0xFF, true) + ": URL=" + url);
      return;
    }
    r.push_back(std::move(v));
  };
  for (const TKnooppunt* k : n.KnoopLijst)
    if (k && !IsObjectDeleted(k)) voeg(k, false);
  for (const TTak* t : n.TakLijst)
    if (t && !IsObjectDeleted(t) && IsMeetTak(t)) voeg(t, true);
  return r;
}

void ApplyMonitorAnswers(TNetwerk& n, const std::vector<TMeetAntwoord>& answers, const TCalculationOptions& o) {
  const TKleuren k = MonitorKleuren();
  ClearResultColours(n, bMon);
  // Answers may refer to objects that have disappeared since the request. Their addresses are
  // compared with these sets and dereferenced only after a match, and separate sets for nodes and
  // branches make the casts below match the real type.
  std::unordered_set<const TKardonObject*> knopen, takken;
  for (const TKnooppunt* x : n.KnoopLijst)
    if (x && !IsObjectDeleted(x)) knopen.insert(x);
  for (const TTak* x : n.TakLijst)
    if (x && !IsObjectDeleted(x) && IsMeetTak(x)) takken.insert(x);
  for (const TMeetAntwoord& a : answers) {
    if (!a.Ontvangen) continue;
    const std::string tekst = MonitorValueText(a.Tekst);
    // An empty value leaves the object's result untouched, whereas text that is not a finite
    // number is stored as 0 without a colour.
    if (tekst.empty()) continue;
    double waarde = 0;
    const bool getal = TryParseFloatAnySeparator(tekst, waarde) && std::isfinite(waarde);
    if (!getal) waarde = 0;
    if (!a.Tak && knopen.contains(a.Object)) {
      auto* knoop = const_cast<TKnooppunt*>(static_cast<const TKnooppunt*>(a.Object));
      TMonitorKnoopResult& m = Resultaat(knoop->MonitorResult);
      // The device gives the phase voltage in volts; it is kept in kV like every voltage, and
      // judged against the node's own voltage level on the line-to-line scale.
      m.Ua = waarde / 1000;
      // One phase is measured; the other two are set to -1 so that no value from an earlier
      // simulation remains.
      m.Ub = m.Uc = -1;
      knoop->Resultaten.Include(bMon);
      if (getal) {
        // A reading of 5774 V is stored as 5.774 kV and judged as about 10 kV. High is tested
        // before low, and the second pair of limits is not used here.
        const double lijn = m.Ua * std::sqrt(3.0);
        knoop->ResultKleuren[bMon] = MonitorVoltageAboveLimit(0, o, lijn, knoop->Unom)   ? k.Hoog
                                     : MonitorVoltageBelowLimit(0, o, lijn, knoop->Unom) ? k.Laag
                                                                                        : 0;
      }
    } else if (a.Tak && takken.contains(a.Object)) {
      auto* tak = const_cast<TTak*>(static_cast<const TTak*>(a.Object));
      TMonitorTakResult& m = Resultaat(tak->MonitorResult);
      // Rounded before the loading is worked out: 151.6 becomes 152, which is 76 % of a rating of
      // 200.
      m.I1a = std::round(waarde);
      m.I1b = m.I1c = -1;
      m.I2a = m.I1a;
      m.I2b = m.I2c = -1;
      tak->Resultaten.Include(bMon);
      double inom = 0;
      if (GetBranchKindCode(tak) == tkVerbinding)
        inom = GetConnectionTotalByKey(*static_cast<TVerbinding*>(tak), true, o.VerbindingInom, "INOM_", 50);
      else if (GetBranchKindCode(tak) == tkKabel)
        inom = GetCableTotalByKey(*static_cast<TKabel*>(tak), true, "INOM_", 50, 50, 0);
      // Choke coils and links have no rating to judge a current against: no colour.
      if (getal && inom > 0) {
        const double b = m.I1a * 100 / inom;
        tak->ResultKleuren[bMon] = MonitorLoadingAboveLimit(tak, 0, o, b)  ? k.Hoog
                                   : MonitorLoadingBelowLimit(tak, o, b) ? k.Laag
                                                                          : 0;
      }
    }
  }
  n.Resultaten.Include(bMon);
}

// ---- The poller ----

std::vector<TMeetAntwoord> PollDevices(const std::vector<TMeetVerzoek>& requests, const THttpLimits& limits) {
  // Without the library or a handle the list comes back empty; otherwise there is one answer per
  // request, in the same order, including failed ones.
  std::vector<TMeetAntwoord> r;
  std::string waarom;
  const TCurlBib* k = CurlBib(waarom);
  if (k == nullptr) return r;
  // One handle serves the whole cycle, which lets libcurl reuse connections. Its options persist
  // between requests, so the URL and the buffer, which are local to the loop, have to be set again
  // each time.
  CURL* c = k->EasyInit();
  if (!c) return r;
  const std::string agent = std::string("Wexa/") + ProgramVersion();
  for (const TMeetVerzoek& v : requests) {
    TMeetAntwoord a;
    a.Object = v.Object;
    a.Tak = v.Tak;
    // Escaping keeps characters such as "/" and "?" in the identifier from changing the path.
    char* id = k->EasyEscape(c, v.IdMeting.c_str(), static_cast<int>(v.IdMeting.size()));
    if (!id) {
      r.push_back(a);
      continue;
    }
    const std::string url = "http://" + v.Host + ":" + std::to_string(v.Poort) + "/Absolute/net/calc1/rtd/" + id +
                            (v.Tak ? "/meas/disp_Irms" : "/disp_Urms");
    // Freed after url has copied the text, and with the library's own function.
    k->Free(id);
    std::pair<std::string, size_t> buffer{{}, limits.MaxBytes};
    k->EasySetopt(c, CURLOPT_URL, url.c_str());
    k->EasySetopt(c, CURLOPT_PROTOCOLS_STR, "http");
    // A redirect is not followed, so its 3xx status counts as not received.
    k->EasySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    k->EasySetopt(c, CURLOPT_PROXY, "");  // straight to the device, whatever the environment says
    // Keeps libcurl from using signals for time-outs, which is needed because this runs on a
    // thread of its own.
    k->EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
    // The options go through a variadic call that reads a long, hence the casts and the L
    // suffixes.
    k->EasySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.ConnectMs));
    k->EasySetopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.TotalMs));
    k->EasySetopt(c, CURLOPT_USERAGENT, agent.c_str());
    k->EasySetopt(c, CURLOPT_HTTPGET, 1L);
    k->EasySetopt(c, CURLOPT_WRITEFUNCTION, Schrijf);
    k->EasySetopt(c, CURLOPT_WRITEDATA, &buffer);
    if (k->EasyPerform(c) == CURLE_OK) {
      long status = 0;
      k->EasyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
      a.Ontvangen = status == 200;
      if (a.Ontvangen) a.Tekst = std::move(buffer.first);
    }
    r.push_back(std::move(a));
  }
  k->EasyCleanup(c);
  return r;
}

// The thread starts in the initialiser list and uses the mutex, the condition variable and the
// flags at once. It must stay the last member declared, so that these exist before it runs.
TMonitorPoller::TMonitorPoller(std::function<void(std::vector<TMeetAntwoord>)> klaar, THttpLimits limits)
    : klaar_(std::move(klaar)), limits_(limits), thread_([this] { Loop(); }) {}

// Sets stop_ under the lock so that the thread cannot miss it between testing its condition and
// going to sleep. The join waits for the poll or callback in progress, so klaar_ must not destroy
// the poller or wait for the thread that does.
TMonitorPoller::~TMonitorPoller() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

// There is no queue: while a cycle waits or runs, false is returned and the requests, taken by
// value, are dropped.
bool TMonitorPoller::Ask(std::vector<TMeetVerzoek> requests) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (busy_ || hasJob_ || stop_) return false;
    job_ = std::move(requests);
    hasJob_ = true;
  }
  cv_.notify_all();
  return true;
}

void TMonitorPoller::Loop() {
  for (;;) {
    std::vector<TMeetVerzoek> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      cv_.wait(lock, [this] { return stop_ || hasJob_; });
      if (stop_) return;
      job = std::move(job_);
      // hasJob_ and busy_ change under one lock, so Ask cannot slip in a second job between them.
      hasJob_ = false;
      busy_ = true;
    }
    // Polling runs without the lock, so Ask can refuse at once instead of waiting for slow
    // devices.
    std::vector<TMeetAntwoord> antwoorden = PollDevices(job, limits_);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Cleared before the callback, so klaar_ may already ask for the next cycle. When stopping,
      // the answers are discarded.
      busy_ = false;
      if (stop_) return;
    }
    if (klaar_) klaar_(std::move(antwoorden));
  }
}

}  // namespace wexa
