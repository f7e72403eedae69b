/*
 * Opens the property dialog that belongs to the kind of a drawn object. BewerkObject switches on
 * the kind code and calls a form directly, passes a branch on to BewerkTak, or looks up a
 * registered function for other elements and for secondary objects. The two registries and the
 * map-mode question live in function-local statics that other code fills in through the returned
 * references.
 */
#include "gui/editors/objectdialogen.h"

#include "core/model/elementen.h"
#include "core/model/secundair.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/takken.h"
#include "gui/editors/faansluiting.h"
#include "gui/editors/fkabel.h"
#include "gui/editors/fkader.h"
#include "gui/editors/fknoop.h"
#include "gui/editors/flegenda.h"
#include "gui/editors/flink.h"
#include "gui/editors/fmskabel.h"
#include "gui/editors/fsmoorspoel.h"
#include "gui/editors/fbijzondertrafo.h"
#include "gui/editors/ftekst.h"
#include "gui/editors/ftrafo.h"
#include "platform/vertaal.h"

namespace wexa {

std::map<uint8_t, TObjectDialoog>& ElementDialogen() {
  // The map is made at the first call, so an editor can register from its own static
  // initialisation whatever the order of the source files.
  static std::map<uint8_t, TObjectDialoog> dialogen;
  return dialogen;
}

std::map<uint8_t, TObjectDialoog>& SecundairDialogen() {
  static std::map<uint8_t, TObjectDialoog> dialogen;
  return dialogen;
}

std::function<bool()>& KaartModusBeschikbaar() {
  // Empty until set. Calling an empty std::function throws, so the callers below test it before
  // they call it.
  static std::function<bool()> beschikbaar;
  return beschikbaar;
}

namespace {

TModalResult Geregistreerd(const std::map<uint8_t, TObjectDialoog>& dialogen, uint8_t soort, QWidget* ouder,
                           TNetwerk& n, TKardonObject& o, TKardonObjectPresentatie* p, bool editable) {
  // A kind that was registered with an empty function is treated like one that is absent.
  const auto it = dialogen.find(soort);
  if (it != dialogen.end() && it->second) return it->second(ouder, n, o, p, editable);
  // A kind without a dialog of its own says so rather than opening nothing.
  UI().MessageDlg(Vertaal("Dit object heeft geen eigenschappenvenster."), TMsgDlgType::mtInformation, mbOK);
  return mrCancel;
}

TModalResult BewerkTak(TNetwerk& n, TTak& t, TTakPresentatie* p, bool editable) {
  // The kind code decides which class the object is cast to. static_cast checks nothing at run
  // time, so code and class must agree.
  switch (GetBranchKindCode(&t)) {
    case tkKabel: {
      // A cable without a first node goes to TKabelForm as well; the null test comes first, so
      // IsLowVoltageNode does not get a null node.
      auto& k = static_cast<TKabel&>(t);
      // A cable is edited by the dialog of its first node's voltage.
      if (!k.FirstKnoop || IsLowVoltageNode(k.FirstKnoop)) return TKabelForm::Bewerk(n, k, p, editable);
      return TMSKabelForm::Bewerk(n, k, p, editable);
    }
    case tkTrafo: return TTrafoForm::Bewerk(n, static_cast<TTrafo&>(t), p, editable);
    case tkSmoorSpoel: return TSmoorspoelForm::Bewerk(n, static_cast<TSmoorSpoel&>(t), p, editable);
    case tkSpecialTrafo: return TSpecialTrafoForm::Bewerk(n, static_cast<TSpecialTrafo&>(t), p, editable);
    case tkLink: return TLinkForm::Bewerk(n, static_cast<TLink&>(t), p, editable);
    default: return mrCancel;  // a connection has no dialog
  }
}

}  // namespace

TModalResult BewerkObject(QWidget* ouder, TNetwerk& n, TKardonObject& o, TKardonObjectPresentatie* p,
                          bool editable) {
  switch (GetObjectKindCode(&o)) {
    case okElement:
      // House connections are caught before the registry, so an entry in ElementDialogen under
      // this code would not be used from here. The map mode is asked anew at each opening.
      if (GetElementKindCode(static_cast<TElement*>(&o)) == ekAansluiting)
        return TAansluitingForm::Bewerk(n, static_cast<TAansluiting&>(o), static_cast<TElementPresentatie*>(p),
                                        editable, KaartModusBeschikbaar() && KaartModusBeschikbaar()());
      // The parent widget reaches only the registered dialogs; the forms called directly do not
      // receive it.
      return Geregistreerd(ElementDialogen(), GetElementKindCode(static_cast<TElement*>(&o)), ouder, n, o, p,
                           editable);
    case okSecundair:
      return Geregistreerd(SecundairDialogen(), GetSecondaryKindCode(static_cast<TSecundair*>(&o)), ouder, n, o,
                           p, editable);
    case okKnooppunt:
      return TKnoopForm::Bewerk(n, static_cast<TKnooppunt&>(o), static_cast<TKnooppuntPresentatie*>(p), editable,
                                KaartModusBeschikbaar() && KaartModusBeschikbaar()());
    case okTak: return BewerkTak(n, static_cast<TTak&>(o), static_cast<TTakPresentatie*>(p), editable);
    // The forms of texts, frames and legends are not given editable. A null presentation stays
    // null through the casts.
    case okTekst: return TTekstForm::Bewerk(n, static_cast<TTekst&>(o), static_cast<TTekstPresentatie*>(p));
    case okKader: return TKaderForm::Bewerk(n, static_cast<TKader&>(o), static_cast<TKaderPresentatie*>(p));
    case okLegenda: return TLegendaForm::Bewerk(n, static_cast<TLegenda&>(o), static_cast<TLegendaPresentatie*>(p));
    default: return mrCancel;  // a three-winding transformer has no dialog
  }
}

}  // namespace wexa
