/*
 * Calls the map, geocoding and routing services over SOAP and runs such work on a background
 * thread. The options become settings, an Open function makes a client from them, and each client
 * method sends its envelope through TSoapKlant::Roep and parses the body that comes back. Failures
 * of the call leave Roep as exceptions, split into unreachable and answered with an error.
 * TDienstWerker runs queued jobs one at a time; a job returns a follow-up, which waits until some
 * thread fetches it with Haal and runs it there. One mutex guards the queues and the busy and stop
 * flags.
 */
#include "core/windows/map/kaartdiensten.h"

#include <chrono>
#include <cmath>

#include "core/windows/map/routaraopties.h"
#include "platform/http.h"

namespace wexa {
namespace kaartdienst {

TDienstInstellingen DienstInstellingen(const TRZOptions& o) {
  TDienstInstellingen d;
  // Trailing slashes go because Open puts the service path straight behind this text.
  d.Server = o.DienstServer;
  while (!d.Server.empty() && d.Server.back() == '/') d.Server.pop_back();
  d.Namespace = o.DienstNamespace;
  d.Token = o.DienstToken;
  d.GebruikProxy = o.VazevUseProxy;
  d.Proxy = o.VazevProxy;
  // Zero or a negative time counts as not set and gives 5 seconds to connect and 20 in total.
  d.VerbindMs = o.DienstVerbindMs > 0 ? o.DienstVerbindMs : 5000;
  d.TotaalMs = o.DienstTijdMs > 0 ? o.DienstTijdMs : 20000;
  return d;
}

std::shared_ptr<THttpTransport> MaakTransport(const TDienstInstellingen& d, bool metProxy) {
  auto t = std::make_shared<THttpTransport>();
  // The proxy needs both the caller's consent and the user's setting.
  if (metProxy && d.GebruikProxy) t->Proxy = d.Proxy;
  t->VerbindMs = d.VerbindMs;
  t->TotaalMs = d.TotaalMs;
  return t;
}

TSoapKlant::TSoapKlant(std::string endpoint, std::string ns, std::shared_ptr<THttpTransport> transport)
    : endpoint_(std::move(endpoint)), ns_(std::move(ns)), transport_(std::move(transport)) {
  // Roep reads the transport without a null test, so there must be one from here on.
  if (!transport_) transport_ = std::make_shared<THttpTransport>();
}

std::string TSoapKlant::Roep(std::string_view operatie, const std::string& envelop) const {
  THttpVerzoek v;
  v.Url = endpoint_;
  v.Methode = "POST";
  v.Body = envelop;
  v.Koppen = {"Content-Type: text/xml; charset=utf-8",
              "SOAPAction: \"" + ns_ + "/" + std::string(operatie) + "\"", "Expect:"};
  // The settings are read at each call, so a change to the shared transport holds from the next
  // request on.
  v.Proxy = transport_->Proxy;
  v.VerbindMs = transport_->VerbindMs;
  v.TotaalMs = transport_->TotaalMs;
  v.MaxBytes = transport_->MaxBytes;
  v.Afbreken = transport_->Afbreken;
  v.CaBestand = transport_->CaBestand;
  THttpAntwoord a = HttpVraag(v);
  if (!a.Gelukt) {
    // The transport's reason is a sentence of ours, then the library's (English) detail after ": ".
    std::string reden = a.Fout.substr(0, a.Fout.find(": "));
    while (!reden.empty() && (reden.back() == '.' || reden.back() == ' ')) reden.pop_back();
    // The exception carries the full text and a short reason: "Geen antwoord.: timed out" gives
    // "Geen antwoord". Without ": " the whole text serves as the reason, less its closing dots and
    // spaces.
    throw TDienstOnbereikbaar("Geen verbinding met de kaartdienst: " + a.Fout, std::move(reden));
  }
  // A body with status 200 is returned without a look for a fault in it; what it holds is up to
  // the caller's parser.
  if (a.Status == 200) return std::move(a.Body);
  // SOAP 1.1 sends its faults with status 500.
  if (auto f = SoapFoutTekst(a.Body)) throw TDienstFout("De kaartdienst meldt een fout: " + *f);
  throw TDienstFout("De kaartdienst antwoordde met HTTP-status " + std::to_string(a.Status));
}

// This and the methods below name the operation apart from the envelope; the two must agree, since
// the name goes into the SOAPAction header.
std::optional<ServiceInfo> MappingWebServiceSoap::GetServiceInformation() const {
  return LeesServiceInfo(Roep("GetServiceInformation", SoapServiceInformationVerzoek(Namespace())));
}
std::optional<MapResult> MappingWebServiceSoap::GetMap(const MapParams& p) const {
  return LeesMapResult(Roep("GetMap", SoapVerzoek(Namespace(), p)));
}
std::optional<ScaleIndexResult> MappingWebServiceSoap::GetScaleIndex(const ScaleIndexParams& p) const {
  return LeesScaleIndexResult(Roep("GetScaleIndex", SoapVerzoek(Namespace(), p)));
}
std::optional<ServiceInfo> GeocodingWebServiceSoap::GetServiceInformation() const {
  return LeesServiceInfo(Roep("GetServiceInformation", SoapServiceInformationVerzoek(Namespace())));
}
std::optional<GeocodeResult> GeocodingWebServiceSoap::Geocode(const GeocodeParams& p) const {
  return LeesGeocodeResult(Roep("Geocode", SoapVerzoek(Namespace(), p)));
}
std::optional<ServiceInfo> RoutingWebServiceSoap::GetServiceInformation() const {
  return LeesServiceInfo(Roep("GetServiceInformation", SoapServiceInformationVerzoek(Namespace())));
}
std::optional<PlanResult> RoutingWebServiceSoap::Plan(const PlanParams& p) const {
  return LeesPlanResult(Roep("Plan", SoapVerzoek(Namespace(), p)));
}

namespace {

template <class K>
std::unique_ptr<K> Open(const TDienstInstellingen& d, std::string address, std::string_view pad,
                        std::shared_ptr<THttpTransport> transport) {
  if (address.empty()) address = d.Server + std::string(pad);
  // The test is for a lower-case scheme at the very start. An empty server with no address given
  // fails it too, so callers must expect a null client.
  if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) return nullptr;
  // A client opened without a transport connects directly, whatever the proxy setting; for a proxy
  // the caller passes one from MaakTransport.
  if (!transport) transport = MaakTransport(d, false);
  return std::make_unique<K>(std::move(address), d.Namespace, std::move(transport));
}

}  // namespace

std::unique_ptr<MappingWebServiceSoap> OpenMappingService(const TDienstInstellingen& d, std::string address,
                                                          std::shared_ptr<THttpTransport> transport) {
  return Open<MappingWebServiceSoap>(d, std::move(address), kMappingPad, std::move(transport));
}
std::unique_ptr<GeocodingWebServiceSoap> OpenGeocodingService(const TDienstInstellingen& d, std::string address,
                                                              std::shared_ptr<THttpTransport> transport) {
  return Open<GeocodingWebServiceSoap>(d, std::move(address), kGeocodingPad, std::move(transport));
}
std::unique_ptr<RoutingWebServiceSoap> OpenRoutingService(const TDienstInstellingen& d, std::string address,
                                                          std::shared_ptr<THttpTransport> transport) {
  return Open<RoutingWebServiceSoap>(d, std::move(address), kRoutingPad, std::move(transport));
}

PlanParams TweePuntVerzoek(const TDienstInstellingen& d, double ax, double ay, double bx, double by, PlanMode mode,
                           Modality modality, bool afronden) {
  PlanParams p;
  p.AuthenticationToken = d.Token;
  auto punt = [afronden](double x, double y) {
    Marker m;
    // Rounding takes halves away from zero: 1234.5 becomes 1235 and -2.5 becomes -3.
    m.Coordinate_ = Coordinate{afronden ? std::round(x) : x, afronden ? std::round(y) : y};
    return m;
  };
  // The order is the direction of travel, from a to b.
  p.Points = std::vector<Marker>{punt(ax, ay), punt(bx, by)};
  p.PlanMode_ = mode;
  p.Modality_ = modality;
  return p;
}

}  // namespace kaartdienst

// The thread runs at once, and members are initialised in the order of their declaration. The
// mutex, queues and flags that Werk uses must therefore be declared before thread_.
TDienstWerker::TDienstWerker() : thread_([this] { Werk(); }) {}

TDienstWerker::~TDienstWerker() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
    wacht_.clear();
  }
  // Set after stop_: the worker clears this flag when it takes a job, and once stop_ is set it
  // takes no more. The join still waits for a running job, so a job that ignores the flag delays
  // the destructor.
  afbreken_ = true;
  cv_.notify_all();
  thread_.join();
}

void TDienstWerker::Zet(TTaak taak) {
  {
    std::lock_guard<std::mutex> lock(m_);
    wacht_.push_back(std::move(taak));
  }
  cv_.notify_all();
}

std::vector<TDienstWerker::TVervolg> TDienstWerker::Haal() {
  std::lock_guard<std::mutex> lock(m_);
  std::vector<TVervolg> r;
  // The swap empties the list under the lock and the caller runs the follow-ups outside it, so a
  // follow-up may itself call Zet. Each is handed out once, in order of completion.
  r.swap(uit_);
  return r;
}

void TDienstWerker::Breekaf() {
  std::lock_guard<std::mutex> lock(m_);
  wacht_.clear();
  // Only the running job is signalled. Follow-ups already finished stay for Haal, and so does one
  // that the interrupted job still returns.
  if (bezig_) afbreken_ = true;
}

bool TDienstWerker::Klaar() const {
  std::lock_guard<std::mutex> lock(m_);
  // Stricter than WachtTot, which ignores follow-ups not yet fetched: after a successful wait this
  // can be false until Haal has run.
  return wacht_.empty() && !bezig_ && uit_.empty();
}

bool TDienstWerker::WachtTot(int32_t ms) const {
  std::unique_lock<std::mutex> lock(m_);
  // Must not be called from within a job: bezig_ is then true and the wait lasts its full time.
  return klaar_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return wacht_.empty() && !bezig_; });
}

void TDienstWerker::Werk() {
  for (;;) {
    TTaak taak;
    {
      std::unique_lock<std::mutex> lock(m_);
      cv_.wait(lock, [this] { return stop_ || !wacht_.empty(); });
      if (stop_) return;
      taak = std::move(wacht_.front());
      wacht_.pop_front();
      // Set under the same lock as the removal, so no other thread sees an empty queue and an idle
      // worker while a job is about to start.
      bezig_ = true;
      // Cleared for each job, so that an abort meant for an earlier one does not stop this one.
      afbreken_ = false;
    }
    TVervolg vervolg;
    try {
      // Runs without the lock, so Zet, Haal and Breekaf do not wait for a slow request.
      vervolg = taak(afbreken_);
    } catch (...) {
      // A job catches its own failures and says them in its follow-up; one that did not
      // must still not end the worker.
      vervolg = nullptr;
    }
    {
      std::lock_guard<std::mutex> lock(m_);
      // The follow-up is stored before the busy flag drops, within one lock, so Klaar cannot
      // report done in between. An empty follow-up is not stored.
      if (vervolg) uit_.push_back(std::move(vervolg));
      bezig_ = false;
    }
    // The job object itself is destroyed just after this, on the worker thread, so what it
    // captured can outlive a successful WachtTot briefly.
    klaar_.notify_all();
  }
}

}  // namespace wexa
