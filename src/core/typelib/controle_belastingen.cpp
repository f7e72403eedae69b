// The checks of loads, transformer loads, shunt capacitors, shunt coils and earthing
// transformers.
#include <algorithm>
#include <string>

#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_elementketen.h"
#include "platform/vertaal.h"

namespace wexa {

namespace controle_belastingen {

using controle_keten::Raw;
using controle_keten::TCheckChain;
using controle_keten::Tr;

// The frame of an element without type: false when the check has already ended.
bool StartUntyped(TCheckChain& c, TElement& element) {
  // Without a node the check stops here, and the refusal is all that follows the start of the
  // message.
  controle_keten::RefuseElementWithoutNode(c, element);
  if (!c.Ok) return false;
  controle_keten::CheckElementCommonRows(c, element);
  // True means only that the check may go on: a common row may have failed, which the chain's Ok
  // remembers and the caller returns.
  return true;
}

// A transformer load's clock number must suit its winding connections: even for DD, DZ, ZD,
// YY and ZZ (repair: 0), odd for DY, YD, YZ and ZY (repair: -1).
void CheckTransformerLoadClock(TCheckChain& c, TTrafotype& t) {
  // After an earlier failure the clock number is neither tested nor changed.
  if (!c.Ok) return;
  const controle_keten::TClockParity parity = controle_keten::RequiredClockParity(t.Schak1, t.Schak2);
  if (parity == controle_keten::TClockParity::Any) return;
  const bool needsEven = parity == controle_keten::TClockParity::Even;
  // Equality means a mismatch here: an odd number where even is needed, or an even one where odd
  // is needed. DD with 5 becomes 0, DY with 6 becomes -1.
  if (c.Repair() && controle_keten::IsOddClockNumber(t.Klok) == needsEven) {
    SetAndLogShortInt(t.Klok, static_cast<int8_t>(needsEven ? 0 : -1), Vertaal("Klokgetal"), c.Log());
  }
  // Reads the clock number again, after a possible repair, so a corrected number adds no fault.
  if (controle_keten::IsOddClockNumber(t.Klok) == needsEven) {
    // The text names the parity that was found, not the one required: DD with 5 reports "oneven
    // klokgetal:" and 5.
    AppendFaultAndFail(c.Messages(), checkfaults::WrongClockNumber,
                       {needsEven ? "oneven klokgetal:" : "even klokgetal:", std::to_string(t.Klok)}, c.Ok);
  }
}

}  // namespace controle_belastingen

bool CheckLoad(TBelasting* load, std::string& messages, bool repair, bool bare) {
  using namespace controle_belastingen;
  // Must come first, because the chain below takes the note out of the load.
  if (!controle_keten::StartElementCheck(load, ekBelasting, messages, bare)) return false;
  TCheckChain c(messages, repair, load->Notitie);
  if (!StartUntyped(c, *load)) return false;
  c.Growth(load->Groei);
  c.Pattern(load->Patroon);
  controle_keten::CheckStarPointEarthing(c, *load, load->N, load->AardingsKnooppunt);
  return c.Ok;
}

bool CheckShuntCapacitor(TCondensator* capacitor, std::string& messages, bool repair, bool bare) {
  using namespace controle_belastingen;
  if (!controle_keten::StartElementCheck(capacitor, ekCondensator, messages, bare)) return false;
  TCheckChain c(messages, repair, capacitor->Notitie);
  if (!StartUntyped(c, *capacitor)) return false;
  // Zero passes in both filter rows, so a capacitor whose filter values are 0 is accepted.
  c.Real(Tr("Filterfrequentie"), capacitor->PassiefFilter.Frequentie, 0, 2500);
  c.Real(Tr("Filterkwaliteit"), capacitor->PassiefFilter.Kwaliteit, 0, 100);
  c.Pattern(capacitor->Patroon);
  controle_keten::CheckStarPointEarthing(c, *capacitor, capacitor->N, capacitor->AardingsKnooppunt);
  return c.Ok;
}

bool CheckShuntCoil(TSpoel* coil, std::string& messages, bool repair, bool bare) {
  using namespace controle_belastingen;
  if (!controle_keten::StartElementCheck(coil, ekSpoel, messages, bare)) return false;
  TCheckChain c(messages, repair, coil->Notitie);
  if (!StartUntyped(c, *coil)) return false;
  c.Pattern(coil->Patroon);
  controle_keten::CheckStarPointEarthing(c, *coil, coil->N, coil->AardingsKnooppunt);
  return c.Ok;
}

// This element has no pattern or growth row; beyond the common rows only its star point earthing
// is checked.
bool CheckEarthingTransformer(TNultrafo* transformer, std::string& messages, bool repair, bool bare) {
  using namespace controle_belastingen;
  if (!controle_keten::StartElementCheck(transformer, ekNultrafo, messages, bare)) return false;
  TCheckChain c(messages, repair, transformer->Notitie);
  if (!StartUntyped(c, *transformer)) return false;
  controle_keten::CheckStarPointEarthing(c, *transformer, transformer->N, transformer->AardingsKnooppunt);
  return c.Ok;
}

bool CheckTransformerLoad(TTrafoBel* load, std::string& messages, bool repair, bool bare) {
  using namespace controle_belastingen;
  if (!controle_keten::StartElementCheck(load, ekTrafoBel, messages, bare)) return false;
  TCheckChain c(messages, repair, load->Notitie);
  controle_keten::RefuseElementWithoutNode(c, *load);
  // A missing type is refused in repair mode too; no default is put in its place. The rows below
  // rely on both the node and the type being there.
  if (c.Ok && load->TrafoType == nullptr) c.Refuse("type niet toegekend;");
  if (!c.Ok) return false;
  TTrafotype& t = *load->TrafoType;
  const double unode = load->Knooppunt->Unom;
  controle_keten::CheckElementCommonRows(c, *load);
  c.Text(Tr("Transformatortype"), t.Naam, ValidateNoQuoteTypeName);
  // Snom comes before the losses and uk because their bounds are built on it.
  c.Real(Tr("Snom"), t.Snom, 0.001, CheckNoLimit);
  // Repair falls back on the node voltage, not on the nearest bound: at a node of 10 the range is
  // 8 to 12, and 13 becomes 10.
  c.Replace(Tr("Unom1"), t.Unom1, 0.8 * unode, 1.2 * unode, unode);
  // Here too repair replaces instead of clamping: a value of 0 becomes 0.4, not 0.001.
  c.Replace(Tr("Unom2"), t.Unom2, 0.001, CheckNoLimit, 0.4);
  c.Real(Tr("Pnul"), t.Pnul, 0, 100 * t.Snom);
  c.Real(Tr("Pk"), t.Pk, 0, 100 * t.Snom);
  // The short-circuit voltage cannot be smaller than its resistive part, which follows from Pk.
  // With Pk 5 and Snom 0.63 that is 0.7937, rounded up to a lower bound of 0.794.
  c.Real(Tr("uk"), t.Uk, controle_keten::CeilToStep(t.Pk / (10 * t.Snom), 0.001), 100);
  c.ShortInt(Tr("Trapzijde"), t.Tapzijde, 0, 2);
  c.SmallInt(Tr("Trapmin"), t.Tapmin, -99, 99);
  c.SmallInt(Tr("Trapmax"), t.Tapmax, -99, 99);
  // Tapmin may be the larger of the two, so the bounds are sorted: 2 and -2 give the range -2 to
  // 2.
  c.SmallInt(Tr("Trapnom"), t.Tapnom, std::min(t.Tapmin, t.Tapmax), std::max(t.Tapmin, t.Tapmax));
  // The position belongs to the load but is held to the limits of its type, as the rows above left
  // them.
  c.Integer(Tr("Trapstand"), load->Trapstand, std::min(t.Tapmin, t.Tapmax), std::max(t.Tapmin, t.Tapmax));
  // The step is limited to a tenth of the voltage on the tapped side: 1 for side 1 at 10. Side 0
  // gives 0, so only a step of 0 fits.
  const double tapped = t.Tapzijde == 1 ? t.Unom1 : t.Tapzijde == 2 ? t.Unom2 : 0.0;
  c.Real(Tr("Trapgrootte"), t.Tapgrootte, 0, 0.1 * tapped);
  c.Real(Tr("PV.Pnom"), load->PV.Pnom, 0, CheckNoLimit);
  c.Behaviour(load->Gedrag);
  c.Growth(load->Groei);
  c.Pattern(load->Patroon);
  // The generation pattern is required whatever the load's other values are, as there is no
  // presence flag here.
  c.Pattern(load->Opwekking.Patroon);
  // Comes last, so a clock number is corrected only when the rows before it have passed.
  CheckTransformerLoadClock(c, t);
  return c.Ok;
}

}  // namespace wexa
