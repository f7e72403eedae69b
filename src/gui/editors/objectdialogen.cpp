#include "gui/editors/objectdialogen.h"

#include "core/model/elementen.h"
#include "core/model/secundair.h"
#include "gui/editors/fknoop.h"
#include "gui/network/feigenschap.h"

namespace wexa {

std::map<uint8_t, TObjectDialoog>& ElementDialogen() {
  static std::map<uint8_t, TObjectDialoog> dialogen;
  return dialogen;
}

std::map<uint8_t, TObjectDialoog>& SecundairDialogen() {
  static std::map<uint8_t, TObjectDialoog> dialogen;
  return dialogen;
}

std::function<bool()>& KaartModusBeschikbaar() {
  static std::function<bool()> beschikbaar;
  return beschikbaar;
}

namespace {

TModalResult Geregistreerd(const std::map<uint8_t, TObjectDialoog>& dialogen, uint8_t soort, QWidget* ouder,
                           TNetwerk& n, TKardonObject& o, TKardonObjectPresentatie* p, bool editable) {
  const auto it = dialogen.find(soort);
  if (it != dialogen.end() && it->second) return it->second(ouder, n, o, p, editable);
  // The least dialog stands in for the kinds whose own editor has not come yet.
  return TEigenschapForm::Bewerk(ouder, n, o, p, editable);
}

}  // namespace

TModalResult BewerkObject(QWidget* ouder, TNetwerk& n, TKardonObject& o, TKardonObjectPresentatie* p,
                          bool editable) {
  switch (GetObjectKindCode(&o)) {
    case okElement:
      return Geregistreerd(ElementDialogen(), GetElementKindCode(static_cast<TElement*>(&o)), ouder, n, o, p,
                           editable);
    case okSecundair:
      return Geregistreerd(SecundairDialogen(), GetSecondaryKindCode(static_cast<TSecundair*>(&o)), ouder, n, o,
                           p, editable);
    case okKnooppunt:
      return TKnoopForm::Bewerk(n, static_cast<TKnooppunt&>(o), static_cast<TKnooppuntPresentatie*>(p), editable,
                                KaartModusBeschikbaar() && KaartModusBeschikbaar()());
    case okDwTrafo: return mrCancel;
    default: return TEigenschapForm::Bewerk(ouder, n, o, p, editable);
  }
}

}  // namespace wexa
