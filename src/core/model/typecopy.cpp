/*
 * Overwrites a type record with another of the same class by plain assignment and afterwards
 * shortens the name fields of the destination, so the source keeps its full texts. Where the
 * destination must keep a field, that field is saved before the assignment and put back after it,
 * or, for the two protection types, the whole assignment is replaced by a few single ones. The
 * cutting comes last because the assignment brings in the uncut names again.
 */
#include "core/model/typecopy.h"

#include "core/model/types.h"
#include "platform/utf8.h"

namespace wexa {

namespace typecopy_names {

// Compares bytes with a limit in characters. A UTF-8 character takes at least one byte, so a text
// of at most maxLength bytes can never be too long and is left untouched. A name of 30 characters
// with one two-byte µ has 31 bytes and does go through Utf8Left.
void Cut(std::string& text, std::size_t maxLength) {
  if (text.size() > maxLength) text = Utf8Left(text, maxLength);
}

// The name fields of a type with the common limits (30 and 15 characters).
template <class T>
void CutNaam(T& type) {
  Cut(type.Naam, TypeNaamMax);
}
// For records that have both name fields; a class without ShortNaam, such as TDwTrafoType, does
// not compile here and takes CutNaam.
template <class T>
void CutNaamShort(T& type) {
  Cut(type.Naam, TypeNaamMax);
  Cut(type.ShortNaam, TypeShortNaamMax);
}

}  // namespace typecopy_names


void CopyCableType(const TKabeltype& source, TKabeltype& destination) {
  destination = source;
  // Cables have wider limits than the shared helpers apply: a name of 40 characters stays whole
  // here, whereas CutNaam would shorten it to 30.
  typecopy_names::Cut(destination.Naam, KabeltypeNaamMax);
  typecopy_names::Cut(destination.ShortNaam, KabeltypeShortNaamMax);
}

void CopyTransformerType(const TTrafotype& source, TTrafotype& destination) {
  destination = source;
  typecopy_names::CutNaamShort(destination);
}

void CopySpecialTransformerType(const TSpecialTrafotype& source, TSpecialTrafotype& destination) {
  destination = source;
  typecopy_names::CutNaamShort(destination);
}

void CopyChokeCoilType(const TSmoorSpoelType& source, TSmoorSpoelType& destination) {
  destination = source;
  typecopy_names::CutNaamShort(destination);
}

void CopyThreeWindingTransformerType(const TDwTrafoType& source, TDwTrafoType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

void CopySynchronousGeneratorType(const TSyngenType& source, TSyngenType& destination) {
  // Saved first, because the assignment below overwrites all fields, these two included. The
  // catalogue limits Qmin and Qmax do come from the source.
  const double workingQmin = destination._Qmin;
  const double workingQmax = destination._Qmax;
  destination = source;
  destination._Qmin = workingQmin;
  destination._Qmax = workingQmax;
  typecopy_names::CutNaam(destination);
}

void CopySynchronousMotorType(const TSynMotType& source, TSynMotType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

namespace typecopy_asyn {

// Shared by the generator and the motor type: a characteristic table travels only with
// its enable flag set in the source.
template <class T>
void CopyAsynchronousMachineType(const T& source, T& destination) {
  // Copies by value, not references: the assignment below replaces both tables, and a reference
  // would then show the source's points.
  const TAsynKarakteristiek mech = destination.TmechChar;
  const TAsynKarakteristiek el = destination.TelChar;
  const bool copyMech = source.TmechCharEnable;
  const bool copyEl = source.TelCharEnable;
  destination = source;
  // The two tables are decided separately. With TmechCharEnable false and TelCharEnable true in
  // the source, the destination ends with its old TmechChar, the source's TelChar and both flags
  // as in the source.
  if (!copyMech) destination.TmechChar = mech;
  if (!copyEl) destination.TelChar = el;
  typecopy_names::CutNaam(destination);
}

}  // namespace typecopy_asyn

void CopyAsynchronousGeneratorType(const TASyngenType& source, TASyngenType& destination) {
  typecopy_asyn::CopyAsynchronousMachineType(source, destination);
}

void CopyAsynchronousMotorType(const TASynMotType& source, TASynMotType& destination) {
  typecopy_asyn::CopyAsynchronousMachineType(source, destination);
}

void CopyEarthingTransformerType(const TNulTrafoType& source, TNulTrafoType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

void CopyWindTurbineType(const TWindturbineType& source, TWindturbineType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

void CopyLoadSwitchType(const TLastSchakelaarType& source, TLastSchakelaarType& destination) {
  destination = source;
  typecopy_names::CutNaamShort(destination);
}

void CopyFuseType(const TSmeltveiligheidType& source, TSmeltveiligheidType& destination) {
  destination = source;
  typecopy_names::CutNaamShort(destination);
}

void CopyCircuitBreakerType(const TVermogenSchakelaarType& source, TVermogenSchakelaarType& destination) {
  destination = source;
  typecopy_names::CutNaamShort(destination);
}

void CopyVoltageMeasuringTransformerType(const TSpanningMeetTrafoType& source,
                                         TSpanningMeetTrafoType& destination) {
  // The preference mark belongs to the destination record and outlives the copy. Klasse and
  // Overzetverhouding are copied at full length, since only Naam is cut.
  const bool voorkeur = destination.Voorkeur;
  destination = source;
  destination.Voorkeur = voorkeur;
  typecopy_names::CutNaam(destination);
}

void CopyCurrentMeasuringTransformerType(const TStroomMeetTrafoType& source, TStroomMeetTrafoType& destination) {
  const bool voorkeur = destination.Voorkeur;
  destination = source;
  destination.Voorkeur = voorkeur;
  typecopy_names::CutNaam(destination);
}

void CopyCurrentProtectionType(const TStroomType& source, TStroomType& destination) {
  if (source.InstellingSoort >= 0) {
    destination = source;
  } else {
    // InstellingSoort is not among these fields, so the destination keeps its own kind together
    // with its curve and stages. A source with -1 applied to a destination with 2 leaves 2 in
    // place.
    destination.Naam = source.Naam;
    destination.ShortNaam = source.ShortNaam;
    destination.Inom = source.Inom;
    destination.Voorkeur = source.Voorkeur;
  }
  typecopy_names::CutNaamShort(destination);
}

void CopyVoltageProtectionType(const TSpanningType& source, TSpanningType& destination) {
  // Written as a negation so that a NaN takes the full copy: NaN < 0 is false. With Unom >= 0 it
  // would land in the other branch. A Unom of 0 also copies everything.
  if (!(source.Unom < 0)) {
    destination = source;
  } else {
    destination.Naam = source.Naam;
    destination.ShortNaam = source.ShortNaam;
    destination.Voorkeur = source.Voorkeur;
  }
  typecopy_names::CutNaamShort(destination);
}

void CopyDistanceProtectionType(const TDistantieType& source, TDistantieType& destination) {
  // The points of each zone sit in std::vector members, which are copied element by element, so
  // later changes to one record's zones do not show in the other.
  destination = source;
  typecopy_names::CutNaamShort(destination);
}

void CopyLoadType(const TBelastingType& source, TBelastingType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

void CopyOVType(const TOVType& source, TOVType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

void CopyLoadPatternType(const TPatroonType& source, TPatroonType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

void CopyHarmonicsType(const THarmonischenType& source, THarmonischenType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

void CopyEfficiencyType(const TRendementType& source, TRendementType& destination) {
  destination = source;
  typecopy_names::CutNaam(destination);
}

}  // namespace wexa
