/*
 * Sets names, particulars and protection types on many secondary objects in one go. Toon fills the
 * type lists from the libraries and shows a kind's page only if the selection holds that kind; OK
 * then has PasToe write to each target. A chosen type is copied into the object's own type, so
 * objects never come to share a library entry. The three empty types belong to the dialog and head
 * the lists.
 */
#include "core/windows/editors/fmeditsecundair.h"

#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/tellen.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// Entry 0 the empty type, then the library in its order.
template <class T>
std::vector<TKeuzeItem> Typen(const T* nul, const std::vector<T*>& bibliotheek) {
  // The empty entry carries a real object, so choosing it goes through the same copy as any other
  // type and blanks the target.
  std::vector<TKeuzeItem> items{{"", nul}};
  for (const T* t : bibliotheek) items.push_back({t->Naam, t});
  return items;
}

}  // namespace

TMultipleSecundairEditForm::TMultipleSecundairEditForm()
    : TCollectiefDialoog("Beveiligingen collectief bewerken"),
      nulSmelt_(std::make_unique<TSmeltveiligheidType>()),
      nulStroom_(std::make_unique<TStroomType>()),
      nulSpanning_(std::make_unique<TSpanningType>()) {
  smeltPagina_ = Pagina("Smeltveiligheid");
  smeltType_ = Voeg("SmeltveiligheidType", smeltPagina_, {Keuzeveld("Type", {}, 0)});
  smeltStandaard_ = Voeg("SmeltveiligheidStandaardiseerbaar", smeltPagina_, {Vinkveld("Standaardiseerbaar")});
  schakelaarPagina_ = Pagina("Vermogenschakelaar");
  stroom_ = Voeg("Stroomtype", schakelaarPagina_, {Keuzeveld("Stroombeveiliging", {}, 0)});
  spanning_ = Voeg("Spanningtype", schakelaarPagina_, {Keuzeveld("Spanningsbeveiliging", {}, 0)});
  schakelaarStandaard_ =
      Voeg("VermogenSchakelaarStandaardiseerbaar", schakelaarPagina_, {Vinkveld("Standaardiseerbaar")});
  naam_ = Voeg("Naam", Pagina("Algemeen", -1, 1), {Tekstveld("Naam", 25)});
  bijzonderheid_ = BijzonderheidRij(Pagina("Bijzonderheid", -1, 1));
}

// Defined here because the header only declares the three types, and unique_ptr needs them
// complete to delete them.
TMultipleSecundairEditForm::~TMultipleSecundairEditForm() = default;

void TMultipleSecundairEditForm::Toon() {
  Veld(smeltType_).Items = Typen(nulSmelt_.get(), FuseTypes);
  Veld(stroom_).Items = Typen(nulStroom_.get(), CurrentProtectionTypes);
  Veld(spanning_).Items = Typen(nulSpanning_.get(), VoltageProtectionTypes);
  TCollectiefDialoog::Toon();
  const auto zichtbaar = [this](uint8_t soort) {
    int32_t totaal = 0, geselecteerd = 0;
    TSecundair* enkel = nullptr;
    // The kind goes in as a bit mask: kind code 2, for example, gives 1 << 2 = 4. The cast to
    // eight bits limits the codes to 0 up to 7.
    CountSecondariesByPredicate(*network_, sheet_, 8, static_cast<uint8_t>(1u << soort), totaal, geselecteerd, enkel);
    return geselecteerd > 0;
  };
  Paginas()[static_cast<size_t>(smeltPagina_)].Zichtbaar = zichtbaar(skSmeltVeiligheid);
  Paginas()[static_cast<size_t>(schakelaarPagina_)].Zichtbaar = zichtbaar(skVermogenSchakelaar);
}

bool TMultipleSecundairEditForm::PasToe(TSecundair& s) const {
  bool veranderd = false;
  if (Aan(naam_)) {
    s.Naam = TakeLeftChars(V(naam_).Tekst, 25);
    veranderd = true;
  }
  // The call stands left of the or, so the particular is written even when the name has already
  // marked the object as changed.
  veranderd = Bijzonderheid(bijzonderheid_, s.Bijzonderheden) || veranderd;
  switch (GetSecondaryKindCode(&s)) {
    case skSmeltVeiligheid: {
      auto& f = static_cast<TSmeltVeiligheid&>(s);
      // The copy needs a target, so a fuse without a type object of its own keeps having none.
      if (Keuze(smeltType_) && f.SmeltveiligheidType)
        CopyFuseType(*static_cast<const TSmeltveiligheidType*>(V(smeltType_).GekozenObject()), *f.SmeltveiligheidType);
      if (Aan(smeltStandaard_)) f.Standaardiseerbaar = V(smeltStandaard_).Aan;
      return veranderd || Aan(smeltType_) || Aan(smeltStandaard_);
    }
    case skVermogenSchakelaar: {
      auto& b = static_cast<TVermogenSchakelaar&>(s);
      if (Keuze(stroom_) && b.StroomType1) {
        // Index 0 is the empty type: it switches the protection off and blanks its data, while any
        // later entry switches it on. The voltage protection below follows the same rule.
        b.Stroom1 = V(stroom_).Index != 0;
        CopyCurrentProtectionType(*static_cast<const TStroomType*>(V(stroom_).GekozenObject()), *b.StroomType1);
      }
      if (Aan(schakelaarStandaard_)) b.Standaardiseerbaar = V(schakelaarStandaard_).Aan;
      if (Keuze(spanning_) && b.SpanningType) {
        b.Spanning = V(spanning_).Index != 0;
        CopyVoltageProtectionType(*static_cast<const TSpanningType*>(V(spanning_).GekozenObject()), *b.SpanningType);
      }
      return veranderd || Aan(stroom_) || Aan(schakelaarStandaard_) || Aan(spanning_);
    }
    default: return veranderd;
  }
}

bool TMultipleSecundairEditForm::OK() {
  // Checked before anything is written; a false return leaves the objects and the selection alone.
  if (!GetallenGeldig()) return false;
  TBusyScope bezig;
  const std::vector<TKardonObject*> lijst(network_->SecundairLijst.begin(), network_->SecundairLijst.end());
  if (!Wandel(lijst, SecundairDiensten(), [this](TKardonObject& o) { return PasToe(static_cast<TSecundair&>(o)); }))
    return false;
  DeselecteerSoorten({okKnooppunt, okTak, okDwTrafo, okElement, okTekst, okKader, okLegenda});
  return true;
}

}  // namespace wexa
