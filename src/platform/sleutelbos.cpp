#include "platform/sleutelbos.h"

#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace wexa {

namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = {"org.wexa.Geheim",
                                      SECRET_SCHEMA_NONE,
                                      {{"naam", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

struct TProbe {
  bool Klaar = false, Ja = false;
  std::string Waarom;
};

TProbe Probeer() {
  TProbe p;
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) {
    p.Waarom = "no session bus";
    return p;
  }
  GError* fout = nullptr;
  SecretService* dienst = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &fout);
  if (!dienst) {
    p.Waarom = fout ? fout->message : "no secret service";
    if (fout) g_error_free(fout);
    return p;
  }
  SecretCollection* standaard =
      secret_collection_for_alias_sync(dienst, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &fout);
  if (standaard) {
    p.Ja = true;
    g_object_unref(standaard);
  } else {
    p.Waarom = fout ? fout->message : "no default keyring";
  }
  if (fout) g_error_free(fout);
  g_object_unref(dienst);
  return p;
}

}  // namespace

bool SleutelbosBeschikbaar(std::string& waarom, int32_t maxMs) {
  static std::mutex m;
  static TProbe uitkomst;
  std::lock_guard<std::mutex> lock(m);
  if (!uitkomst.Klaar) {
    // Asked on a thread of its own so that a bus that never answers cannot hold the program.
    auto belofte = std::make_shared<std::promise<TProbe>>();
    std::future<TProbe> f = belofte->get_future();
    std::thread([belofte] { belofte->set_value(Probeer()); }).detach();
    if (f.wait_for(std::chrono::milliseconds(maxMs)) == std::future_status::ready) {
      uitkomst = f.get();
    } else {
      uitkomst.Waarom = "the secret service did not answer";
    }
    uitkomst.Klaar = true;
  }
  waarom = uitkomst.Waarom;
  return uitkomst.Ja;
}

std::optional<std::string> SleutelbosLees(const std::string& naam) {
  GError* fout = nullptr;
  gchar* w = secret_password_lookup_sync(Schema(), nullptr, &fout, "naam", naam.c_str(), nullptr);
  if (fout) g_error_free(fout);
  if (!w) return std::nullopt;
  std::string r(w);
  secret_password_free(w);  // wipes the memory it held
  return r;
}

bool SleutelbosSchrijf(const std::string& naam, const std::string& waarde) {
  GError* fout = nullptr;
  gboolean gelukt;
  if (waarde.empty()) {
    secret_password_clear_sync(Schema(), nullptr, &fout, "naam", naam.c_str(), nullptr);
    gelukt = fout == nullptr;
  } else {
    const std::string label = "Wexa: " + naam;
    gelukt = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), waarde.c_str(), nullptr,
                                        &fout, "naam", naam.c_str(), nullptr);
  }
  if (fout) g_error_free(fout);
  return gelukt;
}

}  // namespace wexa
