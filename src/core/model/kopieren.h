// Copying one model object onto another, already existing object of the same class: the
// property dialogs, undo records, paste and the whole-network copies duplicate model
// content through these.
//
// Every copy overwrites the destination in place: values are copied into the
// destination's own fields; what the destination owns (private type records, string
// lists, parts, loads, corner and geo points, presentations) keeps being the destination's
// and takes the source's content, owned lists being made equal item by item by position
// (items appended or freed as needed); references to other objects (nodes, carriers,
// behaviours, growths, patterns, profiles, measuring fields, sheets, ...) are copied as
// references, so after a single-object copy the destination names the same objects as the
// source. A copy never numbers the destination anew (it takes the source's Nr or SubNr),
// never touches results (result fields, Resultaten, SaveResultaten stay the destination's)
// and never adds the destination to, or takes it from, any list of a network or node.
//
// withPresentations: make the destination's presentations equal to the source's; when
// clear the destination's presentations stay as they are.
// light: skip the bulky descriptive parts and keep the destination's own: Bijzonderheden,
// the geo series of a branch and of cable parts, and the joints of cables and connections
// (a house connection's geo series is copied all the same).
//
// The destination must come from the model's creators (or be a live object of its class),
// so that it already holds the type records its class owns. Copying an object onto itself
// does nothing.
#pragma once

#include <vector>

#include "core/model/kardonobject.h"
#include "core/model/takken.h"

namespace wexa {

class TStringList;

// ---- Common state ----

// Variant, VariantDeleted, ForceDeleted, ForceUndeleted, Selected, ResultKleur and the
// scratch slots DevBool, DevInt, DevReal, DevString. Nothing else of the base (no
// presentations, results, other scratch fields or the cross link CopyObject).
void CopyKardonObjectFields(const TKardonObject& source, TKardonObject& destination);
// The stored and drawing fields of a presentation, its Sheet as a reference; not ZoomHide,
// Picked, Slepen, TekenTekstKleur, TekenNotitie.
void CopyKardonPresentationFields(const TKardonObjectPresentatie& source, TKardonObjectPresentatie& destination);

// ---- Lists ----

// Empties the destination and appends every line of the source, in order.
void AssignStringList(const TStringList& source, TStringList& destination);
void CopyCornerPointList(const std::vector<THoekPunt*>& source, std::vector<THoekPunt*>& destination);
void CopyGeoPointList(const TGeoSerie& source, TGeoSerie& destination);
void CopyGeoSeriesList(const std::vector<TGeoSerie>& source, std::vector<TGeoSerie>& destination);
void CopyCableLoadList(const std::vector<TKabelBelasting*>& source, std::vector<TKabelBelasting*>& destination);
void CopyCableSAList(const std::vector<TKabelSA*>& source, std::vector<TKabelSA*>& destination);
void CopyCableOVList(const std::vector<TKabelOV*>& source, std::vector<TKabelOV*>& destination);
void CopyCablePVList(const std::vector<TKabelPV*>& source, std::vector<TKabelPV*>& destination);
void CopyCableHeatPumpList(const std::vector<TKabelWarmtepomp*>& source,
                           std::vector<TKabelWarmtepomp*>& destination);
void CopyCableChargePointList(const std::vector<TKabelLaadpunt*>& source,
                              std::vector<TKabelLaadpunt*>& destination);
void CopyCableCookingList(const std::vector<TKabelKoken*>& source, std::vector<TKabelKoken*>& destination);

// ---- Nodes, branches, three-winding transformers ----

// Not the rail system (the destination keeps its own), not the elements, not the lists of
// attached branches and transformers, not the analysis fields.
void CopyNode(const TKnooppunt& source, TKnooppunt& destination, bool withPresentations, bool light);
// Copies nothing when the two branches are of different kinds.
void CopyBranch(const TTak& source, TTak& destination, bool withPresentations, bool light);
void CopyBranchBase(const TTak& source, TTak& destination, bool withPresentations, bool light);
void CopyConnection(const TVerbinding& source, TVerbinding& destination, bool withPresentations, bool light);
void CopyCable(const TKabel& source, TKabel& destination, bool withPresentations, bool light);
void CopyTransformer(const TTrafo& source, TTrafo& destination, bool withPresentations, bool light);
void CopyChokeCoil(const TSmoorSpoel& source, TSmoorSpoel& destination, bool withPresentations, bool light);
void CopySpecialTransformer(const TSpecialTrafo& source, TSpecialTrafo& destination, bool withPresentations,
                            bool light);
void CopyLink(const TLink& source, TLink& destination, bool withPresentations, bool light);
// The description is cut to 60 characters.
void CopyConnectionPart(const TVerbindingdeel& source, TVerbindingdeel& destination);
void CopyCablePart(const TKabeldeel& source, TKabeldeel& destination, bool light);
void CopyThreeWindingTransformer(const TDwTrafo& source, TDwTrafo& destination, bool withPresentations, bool light);

// ---- Elements ----

// Copies nothing when the two elements are of different kinds. The destination stays in
// whatever node list it is in.
void CopyElement(const TElement& source, TElement& destination, bool withPresentations, bool light);
void CopyElementBase(const TElement& source, TElement& destination, bool withPresentations, bool light);
void CopySource(const TNetvoeding& source, TNetvoeding& destination, bool withPresentations, bool light);
void CopySynchronousGenerator(const TSyngen& source, TSyngen& destination, bool withPresentations, bool light);
void CopySynchronousMotor(const TSynMot& source, TSynMot& destination, bool withPresentations, bool light);
void CopyAsynchronousGenerator(const TASynGen& source, TASynGen& destination, bool withPresentations, bool light);
void CopyAsynchronousMotor(const TASynMot& source, TASynMot& destination, bool withPresentations, bool light);
void CopyAsynchronousMotorGroup(const TASynMotGroep& source, TASynMotGroep& destination, bool withPresentations,
                                bool light);
void CopyLoad(const TBelasting& source, TBelasting& destination, bool withPresentations, bool light);
void CopyTransformerLoad(const TTrafoBel& source, TTrafoBel& destination, bool withPresentations, bool light);
void CopyShuntCapacitor(const TCondensator& source, TCondensator& destination, bool withPresentations, bool light);
void CopyShuntCoil(const TSpoel& source, TSpoel& destination, bool withPresentations, bool light);
void CopyEarthingTransformer(const TNultrafo& source, TNultrafo& destination, bool withPresentations, bool light);
void CopyWindTurbine(const TWindturbine& source, TWindturbine& destination, bool withPresentations, bool light);
// Not the working per-phase counts of its SA record; its geo series also when light.
void CopyHouseConnection(const TAansluiting& source, TAansluiting& destination, bool withPresentations, bool light);
void CopyBattery(const TAccu& source, TAccu& destination, bool withPresentations, bool light);
void CopyPV(const TPV& source, TPV& destination, bool withPresentations, bool light);

// ---- Secondary objects ----

// Throws std::bad_cast, before anything is copied, when the destination is not of the
// source's secondary kind.
void CopySecondary(const TSecundair& source, TSecundair& destination, bool withPresentations, bool light);
void CopySecondaryBase(const TSecundair& source, TSecundair& destination, bool withPresentations, bool light);
void CopyMeasuringField(const TMeetveld& source, TMeetveld& destination, bool withPresentations, bool light);
void CopyLoadSwitch(const TLastSchakelaar& source, TLastSchakelaar& destination, bool withPresentations,
                    bool light);
void CopyFuse(const TSmeltVeiligheid& source, TSmeltVeiligheid& destination, bool withPresentations, bool light);
void CopyCircuitBreaker(const TVermogenSchakelaar& source, TVermogenSchakelaar& destination,
                        bool withPresentations, bool light);
void CopyFaultIndicator(const TVerklikker& source, TVerklikker& destination, bool withPresentations, bool light);

// ---- Annotations ----

void CopyText(const TTekst& source, TTekst& destination, bool withPresentations);
// The destination's picture is replaced by a picture of its own holding the same image.
void CopyFrame(const TKader& source, TKader& destination, bool withPresentations);
// Every cell of the destination is replaced by a new copy of the source's cells.
void CopyLegend(const TLegenda& source, TLegenda& destination, bool withPresentations);

// ---- Sheets and shared objects ----

// Not the view state of the sheet.
void CopySheet(const TSheet& source, TSheet& destination);
void CopyLoadBehaviour(const TGedrag& source, TGedrag& destination);
void CopyLoadGrowth(const TGroei& source, TGroei& destination);
void CopyLoadPattern(const TPatroon& source, TPatroon& destination);
// Not the nodes of the rail system.
void CopyRailSystem(const TRailSysteem& source, TRailSysteem& destination);
// The destination names the same objects as the source afterwards.
void CopyStoredSelection(const TSelectie& source, TSelectie& destination);
void CopyVariant(const TVariant& source, TVariant& destination);
void CopyScenario(const TScenario& source, TScenario& destination);
void CopyMutualCoupling(const TMutueel& source, TMutueel& destination);
void CopyDynamicCase(const TDynamischenCasus& source, TDynamischenCasus& destination);

// ---- Presentations ----

void CopyNodePresentation(const TKnooppuntPresentatie& source, TKnooppuntPresentatie& destination);
void CopyElementPresentation(const TElementPresentatie& source, TElementPresentatie& destination);
void CopyBranchPresentation(const TTakPresentatie& source, TTakPresentatie& destination);
void CopyThreeWindingTransformerPresentation(const TDwTrafoPresentatie& source, TDwTrafoPresentatie& destination);
void CopySecondaryPresentation(const TSecundairPresentatie& source, TSecundairPresentatie& destination);
void CopyTextPresentation(const TTekstPresentatie& source, TTekstPresentatie& destination);
void CopyFramePresentation(const TKaderPresentatie& source, TKaderPresentatie& destination);
void CopyLegendPresentation(const TLegendaPresentatie& source, TLegendaPresentatie& destination);
// Make the destination object's Presentaties equal to the source object's, by position.
// Both objects hold presentations of the class the function names.
void CopyNodePresentationList(const TKardonObject& source, TKardonObject& destination);
void CopyElementPresentationList(const TKardonObject& source, TKardonObject& destination);
void CopyBranchPresentationList(const TKardonObject& source, TKardonObject& destination);
void CopyThreeWindingTransformerPresentationList(const TKardonObject& source, TKardonObject& destination);
void CopySecondaryPresentationList(const TKardonObject& source, TKardonObject& destination);
void CopyTextPresentationList(const TKardonObject& source, TKardonObject& destination);
void CopyFramePresentationList(const TKardonObject& source, TKardonObject& destination);
void CopyLegendPresentationList(const TKardonObject& source, TKardonObject& destination);

// ---- Comparing shared objects ----
// Used to find the equal behaviour, growth or pattern in another network: names and
// numbers compare exactly (a value that is not a number equals nothing); Nr and Deleted
// are not compared.

bool SameLoadBehaviour(const TGedrag& a, const TGedrag& b);
bool SameLoadGrowth(const TGroei& a, const TGroei& b);
// Equal names, equal name and kind of the pattern records and every value equal.
bool SameLoadPattern(const TPatroon& a, const TPatroon& b);

}  // namespace wexa
