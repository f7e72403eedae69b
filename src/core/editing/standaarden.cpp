/*
 * Fills model objects and their drawings with the defaults from the program options. Each function
 * writes into an object that the caller owns and reads the options afresh through Options, so a
 * changed option counts from the next call. Cable and protection types are looked up by name in
 * the type library and copied into type objects that must already be there; when nothing is found
 * the object keeps what it had. CheckPresentationDefaults runs the drawing defaults on throwaway
 * objects, so that a caller can find trouble before it changes a network.
 */
#include "core/editing/standaarden.h"

#include <cmath>
#include <string>

#include "core/engineering/secundairhulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "platform/checked.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

// Throws when the options have not been loaded, so the functions below need no null check of their
// own.
const TOptions& Options() {
  if (ProgramOptions == nullptr) throw EWexaError("Programma-opties ontbreken");
  return *ProgramOptions;
}

// The five looks every drawn presentation shares; each option must fit its field.
void SetLooks(TKardonObjectPresentatie& p, uint32_t colour, int32_t thickness, int32_t style, int32_t size,
              int32_t textSize) {
  p.Kleur = colour;
  // Thickness and style are stored in 8 bits (-128 to 127), the sizes in 16 bits (-32768 to
  // 32767), while the options hold 32 bits. A thickness of 300, for example, has no place in its
  // field.
  p.Dikte = NarrowCast<int8_t>(thickness);
  p.Stijl = NarrowCast<int8_t>(style);
  p.Grootte = NarrowCast<int16_t>(size);
  p.TekstGrootte = NarrowCast<int16_t>(textSize);
}

// Frames and legends have no size of their own.
void SetOutlineLooks(TKardonObjectPresentatie& p, uint32_t colour, int32_t thickness, int32_t style, int32_t textSize) {
  p.Kleur = colour;
  p.Dikte = NarrowCast<int8_t>(thickness);
  p.Stijl = NarrowCast<int8_t>(style);
  p.TekstGrootte = NarrowCast<int16_t>(textSize);
}

// Reads the option arrays at index set without a check; both callers keep it between 1 and 5.
void ApplyEarthingSetFields(TKnooppunt& node, const TOptions& o, int32_t set) {
  node.Aardingsconfiguratie = o.Wexa_DefaultKnooppuntSetNaam[set];
  node.s_N_PE = o.Wexa_DefaultKnooppuntS_na[set];
  node.s_PE_a = o.Wexa_DefaultKnooppuntS_aa[set];
  node.Ra = o.Wexa_DefaultKnooppuntRa[set];
}

}  // namespace

void SetDefaultSheetColour(TSheet& sheet) { sheet.Kleur = Options().DefaultSheetKleur; }

void ApplyNodeEarthingSet(TKnooppunt& node, int32_t set) {
  // A number outside 1 to 5 leaves the node as it is, without reading the options.
  if (set < 1 || set > 5) return;
  ApplyEarthingSetFields(node, Options(), set);
}

void ApplyNodeEarthingSetByName(TKnooppunt& node, std::string_view name) {
  // An empty name must stop here, otherwise it would match sets that have no name.
  if (name.empty()) return;
  const TOptions& o = Options();
  const std::string wanted = Utf8UpperCase(name);
  // Upper and lower case count as equal. The loop does not stop at a match, so when two sets share
  // a name the last one wins.
  for (int32_t set = 1; set <= 5; ++set)
    if (Utf8UpperCase(o.Wexa_DefaultKnooppuntSetNaam[set]) == wanted) ApplyEarthingSetFields(node, o, set);
}

// Transformers and special transformers carry the same earthing fields.
template <class T>
void SetTransformerEarthing(T& t) {
  const TOptions& o = Options();
  t.First_s_PE = o.Wexa_DefaultTrafoS_a1;
  t.Sec_s_PE = o.Wexa_DefaultTrafoS_a2;
  t.s_PE_a = o.Wexa_DefaultTrafoS_aa;
  t.s_N_PE = o.Wexa_DefaultTrafoS_na;
  t.Ra = o.Wexa_DefaultTrafoRa;
}

void SetDefaultTransformerValues(TTrafo& t) { SetTransformerEarthing(t); }
void SetDefaultSpecialTransformerValues(TSpecialTrafo& t) { SetTransformerEarthing(t); }

// Sets plain values only. The cable and protection types come from ApplyDefaultConnectionTypes,
// which also needs the connection's node.
void SetDefaultConnectionValues(TAansluiting& c) {
  const TOptions& o = Options();
  c.s_Nh_PEh = o.Wexa_DefaultAansluitingAardingS_na[1];
  c.s_PEh_PEh = o.Wexa_DefaultAansluitingAardingS_ma[1];
  c.s_PEh_a = o.Wexa_DefaultAansluitingAardingS_aa[1];
  c.Ra = o.Wexa_DefaultAansluitingAardingRa[1];
  c.Lengte = o.Wexa_DefaultAansluitingKabelLengte[1];
  c.Fasen = NarrowCast<int8_t>(o.Wexa_DefaultAansluitingFasen);
}

void ApplyDefaultConnectionTypes(TAansluiting& c) {
  const TOptions& o = Options();
  // The types are looked up for the voltage of the node, so the connection should be on its node
  // before this is called. Without a node the search uses 0.
  const double unom = c.Knooppunt != nullptr ? c.Knooppunt->Unom : 0.0;
  const std::string& cable = o.Wexa_DefaultAansluitingKabeltypeNaam[1];
  if (const TKabeltype* type = cable.empty() ? nullptr : FindCableTypeByNameAndUnom(cable, unom);
      type != nullptr && c.Kabeltype != nullptr)
    CopyCableType(*type, *c.Kabeltype);
  const std::string& protection = o.Wexa_DefaultAansluitingBeveiligingTypeNaam[1];
  if (protection.empty()) return;
  // The option holds one name for two kinds of protection. A fuse with that name and voltage comes
  // first; a current protection, found by name alone, is tried only when there is no such fuse.
  if (const TSmeltveiligheidType* fuse = FindFuseTypeByNameAndUnom(protection, unom)) {
    if (c.Smeltveiligheidtype != nullptr) CopyFuseType(*fuse, *c.Smeltveiligheidtype);
  } else if (const TStroomType* relay = FindCurrentProtectionTypeByName(protection)) {
    if (c.Stroomtype != nullptr) CopyCurrentProtectionType(*relay, *c.Stroomtype);
  }
}

void SetDefaultSourceValues(TNetvoeding& source) {
  const TOptions& o = Options();
  // A value of 0 or less in the options means no default: the source keeps its own.
  if (o.Wexa_DefaultNetvoedingSk2nom > 0) source.Sk2nom = o.Wexa_DefaultNetvoedingSk2nom;
  if (source.Knooppunt == nullptr) return;
  const double unom = source.Knooppunt->Unom;
  // Unom is in kV and the classes are in volts. A node of 0.4 kV is compared as 0.4 / sqrt(3) *
  // 1000, about 231 V; one of 10 kV as 10000 V.
  const bool lowVoltage = unom < 1;
  // The classes hold line voltages above 1 kV and phase voltages below it.
  const double c = lowVoltage ? unom / std::sqrt(3.0) * 1000 : unom * 1000;
  // Returns the first class that holds c with some slack at both ends, or 0. A class whose upper
  // limit lies below its lower one is skipped.
  auto find = [&o, c](double below, double above) {
    for (int32_t a = 1; a <= 5; ++a) {
      const double lo = o.Wexa_DefaultNetvoedingUmin[a];
      const double hi = o.Wexa_DefaultNetvoedingUmax[a];
      if (hi >= lo && lo * below <= c && c <= hi * above) return a;
    }
    return 0;
  };
  // All classes are tried with 1% slack before 5% is allowed, so a close fit further on beats a
  // loose one earlier. With one class up to 10000 and the next from 10500, 10450 falls in the
  // second (10500 * 0.99 = 10395), though at 5% the first would have taken it.
  int32_t a = find(0.99, 1.01);
  if (a == 0) a = find(0.95, 1.05);
  // No class fits: Umin and Umax stay as they were.
  if (a == 0) return;
  const double lo = o.Wexa_DefaultNetvoedingUmin[a];
  const double hi = o.Wexa_DefaultNetvoedingUmax[a];
  if (lowVoltage) {
    // Back from phase to line voltage, rounded to whole volts and then put in kV: limits of 207
    // and 253 V become 0.359 and 0.438.
    source.Umin = RoundHalfEvenValue(std::sqrt(3.0) * lo) / 1000;
    source.Umax = RoundHalfEvenValue(std::sqrt(3.0) * hi) / 1000;
  } else {
    source.Umin = lo / 1000;
    source.Umax = hi / 1000;
  }
}

void ApplyDefaultCableType(TKabeldeel& part, const TKabel& cable) {
  const TOptions& o = Options();
  // The default applies to cables that start at a low-voltage node; the first node alone decides.
  // The part must already have a type object to copy into.
  if (!IsLowVoltageNode(cable.FirstKnoop) || o.Wexa_DefaultKabeltype.empty() || part.Kabeltype == nullptr) return;
  // At most 255 bytes of the name take part in the search.
  const std::string name = o.Wexa_DefaultKabeltype.substr(0, 255);
  if (const TKabeltype* type = FindCableTypeByNameAndUnom(name, cable.FirstKnoop->Unom)) {
    CopyCableType(*type, *part.Kabeltype);
  }
}

void SetDefaultCableConnectionPhases(TKabelSA& load) {
  // Uses the same option as a connection on a node, so both kinds start with equal phases.
  load.Fasen = NarrowCast<int8_t>(Options().Wexa_DefaultAansluitingFasen);
}

void SetDefaultLightingPhases(TKabelOV& load, bool threePhase) {
  // Without threePhase the load keeps the phases it already has.
  if (threePhase) load.Fasen = 4;
}

void ApplyNodePresentationDefaults(TKnooppuntPresentatie& p) {
  const TOptions& o = Options();
  p.Kleur = o.DefaultKnoopKleur;
  p.Dikte = NarrowCast<int8_t>(o.DefaultKnoopDikte);
  p.Stijl = NarrowCast<int8_t>(o.DefaultKnoopStijl);
  p.Grootte = NarrowCast<int16_t>(o.DefaultKnoopGrootte);
  // The option stores a code that has to be translated to a symbol. The result can be a rail,
  // which SplitCable replaces afterwards.
  p.Symbool = DecodeNodeSymbolCode(o.DefaultKnoopSymbool);
  p.TekstGrootte = NarrowCast<int16_t>(o.DefaultKnoopTekstGrootte);
}

void ApplyBranchPresentationDefaults(TTakPresentatie& p) {
  const TOptions& o = Options();
  SetLooks(p, o.DefaultTakKleur, o.DefaultTakDikte, o.DefaultTakStijl, o.DefaultTakGrootte, o.DefaultTakTekstGrootte);
}

void SetDefaultThreeWindingPresentation(TDwTrafoPresentatie& p) {
  const TOptions& o = Options();
  // Three-winding transformers have no options of their own and take those of the branches.
  SetLooks(p, o.DefaultTakKleur, o.DefaultTakDikte, o.DefaultTakStijl, o.DefaultTakGrootte, o.DefaultTakTekstGrootte);
}

void ApplyElementPresentationDefaults(TElementPresentatie& p) {
  const TOptions& o = Options();
  SetLooks(p, o.DefaultElementKleur, o.DefaultElementDikte, o.DefaultElementStijl, o.DefaultElementGrootte,
           o.DefaultElementTekstGrootte);
}

void ApplySecondaryPresentationDefaults(TSecundairPresentatie& p) {
  const TOptions& o = Options();
  SetLooks(p, o.DefaultSecundairKleur, o.DefaultSecundairDikte, o.DefaultSecundairStijl, o.DefaultSecundairGrootte,
           o.DefaultSecundairTekstGrootte);
}

void SetDefaultTextPresentation(TTekstPresentatie& p) {
  const TOptions& o = Options();
  // A text has its own colour field; the general colour, thickness, style and size are left alone.
  p.TekstKleur = o.DefaultTekstKleur;
  p.TekstGrootte = NarrowCast<int16_t>(o.DefaultTekstGrootte);
}

void ApplyFramePresentationDefaults(TKaderPresentatie& p) {
  const TOptions& o = Options();
  SetOutlineLooks(p, o.DefaultKaderKleur, o.DefaultKaderDikte, o.DefaultKaderStijl, o.DefaultKaderTekstGrootte);
}

void ApplyLegendPresentationDefaults(TLegendaPresentatie& p) {
  const TOptions& o = Options();
  SetOutlineLooks(p, o.DefaultLegendaKleur, o.DefaultLegendaDikte, o.DefaultLegendaStijl,
                  o.DefaultLegendaTekstGrootte);
}

// Runs each presentation default of this file on a local object and throws the result away, so an
// option that cannot be applied shows up without a network being touched. SplitCable calls it
// before it creates its node. A new kind of presentation has to be added here too, or its defaults
// are first tried in the middle of an edit.
void CheckPresentationDefaults() {
  TKnooppuntPresentatie node;
  ApplyNodePresentationDefaults(node);
  TTakPresentatie branch;
  ApplyBranchPresentationDefaults(branch);
  TDwTrafoPresentatie threeWinding;
  SetDefaultThreeWindingPresentation(threeWinding);
  TElementPresentatie element;
  ApplyElementPresentationDefaults(element);
  TSecundairPresentatie secondary;
  ApplySecondaryPresentationDefaults(secondary);
  TTekstPresentatie text;
  SetDefaultTextPresentation(text);
  TKaderPresentatie frame;
  ApplyFramePresentationDefaults(frame);
  TLegendaPresentatie legend;
  ApplyLegendPresentationDefaults(legend);
}

}  // namespace wexa
