// The values the program options prescribe for a new object and its presentation. The
// creation commands call these right after making the object, before its dialog opens.
// A presentation option outside the width of its field throws ERangeError, leaving the
// fields after it unset.
#pragma once

#include <cstdint>
#include <string_view>

namespace wexa {

struct TSheet;
struct TKnooppunt;
struct TTrafo;
struct TSpecialTrafo;
struct TAansluiting;
struct TNetvoeding;
struct TKabel;
struct TKabeldeel;
struct TKabelSA;
struct TKabelOV;
struct TKnooppuntPresentatie;
struct TTakPresentatie;
struct TDwTrafoPresentatie;
struct TElementPresentatie;
struct TSecundairPresentatie;
struct TTekstPresentatie;
struct TKaderPresentatie;
struct TLegendaPresentatie;

void SetDefaultSheetColour(TSheet& sheet);
// Earthing set 1 to 5 of the options; any other number changes nothing.
void ApplyNodeEarthingSet(TKnooppunt& node, int32_t set);
// Every set whose name equals the given one, letter case aside (a later one wins); an
// empty name changes nothing.
void ApplyNodeEarthingSetByName(TKnooppunt& node, std::string_view name);
void SetDefaultTransformerValues(TTrafo& transformer);
void SetDefaultSpecialTransformerValues(TSpecialTrafo& transformer);
void SetDefaultConnectionValues(TAansluiting& connection);
// A new house connection's cable type and protection of the options' first set, for its
// node's voltage, when the library has them: a fuse of that name, else a current protection.
void ApplyDefaultConnectionTypes(TAansluiting& connection);
// Short-circuit power and the voltage class for the source's node; without a matching
// class Umin and Umax stay as they are.
void SetDefaultSourceValues(TNetvoeding& source);
// A low-voltage cable's part takes the options' cable type when the library has it.
void ApplyDefaultCableType(TKabeldeel& part, const TKabel& cable);
void SetDefaultCableConnectionPhases(TKabelSA& load);
void SetDefaultLightingPhases(TKabelOV& load, bool threePhase);

void ApplyNodePresentationDefaults(TKnooppuntPresentatie& p);
void ApplyBranchPresentationDefaults(TTakPresentatie& p);
void SetDefaultThreeWindingPresentation(TDwTrafoPresentatie& p);
void ApplyElementPresentationDefaults(TElementPresentatie& p);
void ApplySecondaryPresentationDefaults(TSecundairPresentatie& p);
void SetDefaultTextPresentation(TTekstPresentatie& p);
void ApplyFramePresentationDefaults(TKaderPresentatie& p);
void ApplyLegendPresentationDefaults(TLegendaPresentatie& p);
// Throws the range error of the first presentation option that does not fit its field, as
// the routines above would: an edit calls it before it changes anything, so that such an
// option stops it whole rather than half way.
void CheckPresentationDefaults();

}  // namespace wexa
