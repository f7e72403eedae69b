/*
 * Keeps secrets in the desktop keyring through libsecret, which is loaded at run time rather than
 * linked. SleutelbosBeschikbaar runs Probeer once on a separate thread and keeps the outcome for
 * the whole process. SleutelbosLees and SleutelbosSchrijf do not consult that outcome: they need
 * only the function table and the schema, and call the keyring on the caller's own thread with no
 * time limit of their own.
 */
#include "platform/sleutelbos.h"

#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/latebib.h"

namespace wexa {

namespace {

// The keyring's library with the two GLib calls its answers need, loaded at first use; nil when
// it cannot be loaded (no desktop keyring then, which every caller already allows for).
struct TSecretBib {
  decltype(&secret_service_get_sync) ServiceGet;
  decltype(&secret_collection_for_alias_sync) CollectionForAlias;
  decltype(&secret_password_lookup_sync) Lookup;
  decltype(&secret_password_store_sync) Store;
  decltype(&secret_password_clear_sync) Clear;
  decltype(&secret_password_free) PasswordFree;
  decltype(&g_error_free) ErrorFree;
  decltype(&g_object_unref) ObjectUnref;
};

// Both statics are initialised once, even when several threads arrive together, so a failed load
// is not tried again. waarom is written only on failure.
const TSecretBib* SecretBib(std::string* waarom = nullptr) {
  static TLateBibliotheek bib{"libsecret-1.so.0", "libsecret-1.so"};
  static const TSecretBib* const api = []() -> const TSecretBib* {
    static TSecretBib a{};
    bib.Bind(a.ServiceGet, "secret_service_get_sync");
    bib.Bind(a.CollectionForAlias, "secret_collection_for_alias_sync");
    bib.Bind(a.Lookup, "secret_password_lookup_sync");
    bib.Bind(a.Store, "secret_password_store_sync");
    bib.Bind(a.Clear, "secret_password_clear_sync");
    bib.Bind(a.PasswordFree, "secret_password_free");
    bib.Bind(a.ErrorFree, "g_error_free");
    bib.Bind(a.ObjectUnref, "g_object_unref");
    // The table is handed out only when Compleet() agrees, so callers test one pointer instead of
    // each function.
    return bib.Compleet() ? &a : nullptr;
  }();
  if (api == nullptr && waarom != nullptr) *waarom = bib.Fout();
  return api;
}

const SecretSchema* Schema() {
  // Secrets are told apart by the single attribute naam; the entry with a null name ends the
  // attribute list.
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
    p.Waarom = "geen sessiebus";
    return p;
  }
  const TSecretBib* s = SecretBib(&p.Waarom);
  if (s == nullptr) return p;
  GError* fout = nullptr;
  SecretService* dienst = s->ServiceGet(SECRET_SERVICE_NONE, nullptr, &fout);
  if (!dienst) {
    // The message is copied into Waarom before ErrorFree releases it.
    p.Waarom = fout ? fout->message : "geen sleutelbosdienst";
    if (fout) s->ErrorFree(fout);
    return p;
  }
  SecretCollection* standaard =
      s->CollectionForAlias(dienst, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &fout);
  if (standaard) {
    p.Ja = true;
    s->ObjectUnref(standaard);
  } else {
    // An alias without a collection yields null without an error, hence the fallback text.
    p.Waarom = fout ? fout->message : "geen standaardsleutelbos";
  }
  if (fout) s->ErrorFree(fout);
  s->ObjectUnref(dienst);
  return p;
}

}  // namespace

bool SleutelbosBeschikbaar(std::string& waarom, int32_t maxMs) {
  static std::mutex m;
  static TProbe uitkomst;
  // Held during the wait as well: a second caller blocks until the first has an outcome and then
  // gets that one, whatever its own maxMs.
  std::lock_guard<std::mutex> lock(m);
  if (!uitkomst.Klaar) {
    // Asked on a thread of its own so that a bus that never answers cannot hold the program.
    auto belofte = std::make_shared<std::promise<TProbe>>();
    std::future<TProbe> f = belofte->get_future();
    // The lambda shares ownership of the promise, so an answer that comes after the timeout still
    // has a place to go when this function has returned; it is then dropped.
    std::thread([belofte] { belofte->set_value(Probeer()); }).detach();
    if (f.wait_for(std::chrono::milliseconds(maxMs)) == std::future_status::ready) {
      uitkomst = f.get();
    } else {
      uitkomst.Waarom = "de sleutelbosdienst antwoordde niet";
    }
    // Set after the assignment, because the TProbe from Probeer arrives with Klaar false. A
    // timeout is final too: with maxMs 3000, a service that needs 4000 ms counts as unavailable
    // until the process ends.
    uitkomst.Klaar = true;
  }
  waarom = uitkomst.Waarom;
  return uitkomst.Ja;
}

std::optional<std::string> SleutelbosLees(const std::string& naam) {
  const TSecretBib* s = SecretBib();
  if (s == nullptr) return std::nullopt;
  GError* fout = nullptr;
  // The closing null ends the attribute pairs. A null result covers both a name without a secret
  // and a refusal.
  gchar* w = s->Lookup(Schema(), nullptr, &fout, "naam", naam.c_str(), nullptr);
  if (fout) s->ErrorFree(fout);
  if (!w) return std::nullopt;
  std::string r(w);
  s->PasswordFree(w);  // wipes the memory it held
  return r;
}

bool SleutelbosSchrijf(const std::string& naam, const std::string& waarde) {
  const TSecretBib* s = SecretBib();
  if (s == nullptr) return false;
  GError* fout = nullptr;
  gboolean gelukt;
  if (waarde.empty()) {
    s->Clear(Schema(), nullptr, &fout, "naam", naam.c_str(), nullptr);
    // Clear returns false when there was nothing to remove, so success is judged by the absence of
    // an error: removing a missing secret succeeds.
    gelukt = fout == nullptr;
  } else {
    const std::string label = "Wexa: " + naam;
    gelukt = s->Store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), waarde.c_str(), nullptr, &fout, "naam",
                      naam.c_str(), nullptr);
  }
  if (fout) s->ErrorFree(fout);
  return gelukt;
}

}  // namespace wexa
