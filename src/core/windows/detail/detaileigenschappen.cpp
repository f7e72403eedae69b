#include "core/windows/detail/detaileigenschappen.h"

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/vertaal.h"

namespace wexa {

const TEigenschapRij* TEigenschapPagina::Rij(const std::string& caption) const {
  for (const TEigenschapBlok& b : Blokken)
    for (const TEigenschapRij& r : b.Rijen)
      if (r.Caption == caption) return &r;
  return nullptr;
}

std::string TEigenschapPagina::Waarde(const std::string& caption) const {
  const TEigenschapRij* r = Rij(caption);
  return r && r->WaardeZichtbaar && !r->Waarden.empty() ? r->Waarden.front() : std::string();
}

namespace {

TEigenschapPagina NaamPagina(const std::string& caption, const std::string& naam) {
  TEigenschapPagina p;
  p.Caption = Vertaal(caption);
  p.Blokken.push_back({});
  p.Blokken.back().Rijen.push_back({Vertaal("Naam:"), {naam}});
  return p;
}

}  // namespace

TEigenschapPagina ShowTakProperties(const TKardonObject* o) {
  if (GetObjectKindCode(o) == okDwTrafo)
    return NaamPagina("Driewikkelingstransformator", static_cast<const TDwTrafo*>(o)->Naam);
  if (GetObjectKindCode(o) == okTak) return NaamPagina("Tak", static_cast<const TTak*>(o)->Naam);
  return {};
}

TEigenschapPagina ShowElementProperties(const TElement* e) { return e ? NaamPagina("Element", e->Naam) : TEigenschapPagina{}; }

TEigenschapPagina ShowSecundairProperties(const TSecundair* s) {
  return s ? NaamPagina("Schakelaar en beveiliging", s->Naam) : TEigenschapPagina{};
}

}  // namespace wexa
