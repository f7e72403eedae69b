// The provider's three map-data web services as callable contracts: where they are reached
// (a settings host with fixed paths), the transport every call goes over (time-outs, an
// optional proxy, certificates verified), and a worker that runs calls off the
// user-interface thread and hands their outcome back through a queue the window drains.
// A call blocks its thread and throws kaartdienst::TDienstFout when it fails.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/windows/map/kaartberichten.h"
#include "core/windows/map/kaartsoap.h"

namespace wexa {

struct TRZOptions;

namespace kaartdienst {

// What the services need of the settings, copied so a worker holds its own.
struct TDienstInstellingen {
  std::string Server;     // scheme and host, no slash at the end
  std::string Namespace;  // the target namespace
  std::string Token;      // the customer token; never logged
  bool GebruikProxy = false;
  std::string Proxy;      // host:port
  int32_t VerbindMs = 5000, TotaalMs = 20000;
};
TDienstInstellingen DienstInstellingen(const TRZOptions& opties);

// Endpoint paths on the service host.
inline constexpr std::string_view kMappingPad = "/6/nl-jacana/mapping.asmx";
inline constexpr std::string_view kGeocodingPad = "/6/nl-jacana/geocoding.asmx";
inline constexpr std::string_view kRoutingPad = "/6/nl-jacana/routing.asmx";

// The HTTP transport of one caller.
struct THttpTransport {
  std::string Proxy;  // host:port, empty for a direct connection
  int32_t VerbindMs = 5000, TotaalMs = 20000;
  std::size_t MaxBytes = std::size_t(16) << 20;
  const std::atomic<bool>* Afbreken = nullptr;  // set elsewhere: the running call stops
  std::string CaBestand;                        // extra trusted certificates (tests)
};
// A transport with the settings' time-outs and, when they ask for one, their proxy.
std::shared_ptr<THttpTransport> MaakTransport(const TDienstInstellingen& instellingen, bool metProxy = true);

// One endpoint: posts an envelope with its SOAPAction and gives back the answer text of a
// 200 (or the fault of a 500); every other outcome throws.
class TSoapKlant {
 public:
  TSoapKlant(std::string endpoint, std::string ns, std::shared_ptr<THttpTransport> transport);
  std::string Roep(std::string_view operatie, const std::string& envelop) const;
  const std::string& Endpoint() const { return endpoint_; }
  const std::string& Namespace() const { return ns_; }

 private:
  std::string endpoint_, ns_;
  std::shared_ptr<THttpTransport> transport_;
};

class MappingWebServiceSoap : public TSoapKlant {
 public:
  using TSoapKlant::TSoapKlant;
  std::optional<ServiceInfo> GetServiceInformation() const;
  std::optional<MapResult> GetMap(const MapParams& parameters) const;
  std::optional<ScaleIndexResult> GetScaleIndex(const ScaleIndexParams& parameters) const;
};
class GeocodingWebServiceSoap : public TSoapKlant {
 public:
  using TSoapKlant::TSoapKlant;
  std::optional<ServiceInfo> GetServiceInformation() const;
  std::optional<GeocodeResult> Geocode(const GeocodeParams& parameters) const;
};
class RoutingWebServiceSoap : public TSoapKlant {
 public:
  using TSoapKlant::TSoapKlant;
  std::optional<ServiceInfo> GetServiceInformation() const;
  std::optional<PlanResult> Plan(const PlanParams& parameters) const;
};

// A proxy on address (empty: the settings' host with the service's path). Without a
// transport the factory makes a direct one with the settings' time-outs. nullptr when the
// address is no http or https address.
std::unique_ptr<MappingWebServiceSoap> OpenMappingService(const TDienstInstellingen& instellingen,
                                                          std::string address = {},
                                                          std::shared_ptr<THttpTransport> transport = nullptr);
std::unique_ptr<GeocodingWebServiceSoap> OpenGeocodingService(const TDienstInstellingen& instellingen,
                                                              std::string address = {},
                                                              std::shared_ptr<THttpTransport> transport = nullptr);
std::unique_ptr<RoutingWebServiceSoap> OpenRoutingService(const TDienstInstellingen& instellingen,
                                                          std::string address = {},
                                                          std::shared_ptr<THttpTransport> transport = nullptr);

// A plain two-point route request (the token, from and to rounded to whole metres unless
// afronden is off, DateTimeType Arrival, OptimalMixFactor and Heading 0).
PlanParams TweePuntVerzoek(const TDienstInstellingen& instellingen, double ax, double ay, double bx, double by,
                           PlanMode mode, Modality modality, bool afronden = true);

}  // namespace kaartdienst

// Runs service calls one after another on its own thread. A job runs there and returns what
// the user-interface thread is to do with its outcome; Haal takes those out in order. Jobs
// see the cancel flag (for their transport). Closing cancels the running call and waits for
// it to end, which its time-out bounds.
class TDienstWerker {
 public:
  using TVervolg = std::function<void()>;
  using TTaak = std::function<TVervolg(const std::atomic<bool>& afbreken)>;

  TDienstWerker();
  ~TDienstWerker();
  TDienstWerker(const TDienstWerker&) = delete;
  TDienstWerker& operator=(const TDienstWerker&) = delete;

  void Zet(TTaak taak);
  std::vector<TVervolg> Haal();
  // Drops the waiting jobs and breaks off the running one; its follow-up still comes.
  void Breekaf();
  bool Klaar() const;  // nothing waiting, running or to be taken out
  bool WachtTot(int32_t ms) const;  // tests

 private:
  void Werk();
  mutable std::mutex m_;
  mutable std::condition_variable cv_, klaar_;
  std::deque<TTaak> wacht_;
  std::vector<TVervolg> uit_;
  bool bezig_ = false, stop_ = false;
  std::atomic<bool> afbreken_{false};
  std::thread thread_;
};

}  // namespace wexa
