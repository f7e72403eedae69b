/*
 * Supplies the steps that the template TWerkkopie calls through its kind K: Maak when the dialog
 * is made, Kopieer in Setup and again, in the other direction, in KopieerTerug, Controleer in
 * RondAf, and Vrij and VrijPresentatie in the destructor. The node has its functions written out
 * because its working copy borrows lists that have to be emptied before it is freed; the other
 * kinds come from one macro and differ only in its arguments. The three free functions above them
 * serve RondAf whatever the kind.
 */
#include "core/windows/editors/objectdialoog.h"

#include "core/model/aanmaken.h"
#include "core/model/kopieren.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_annotaties.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/controle_secundair.h"
#include "core/typelib/controle_takken.h"
#include "core/windows/editors/frselectie.h"

namespace wexa {

// A false result makes RondAf return before the copy back, so the object stays as it was. On
// success the messages are dropped, even when there are some.
bool ControleerWerkkopie(bool geslaagd, const std::string& meldingen, TOkGang& ok) {
  if (geslaagd) return true;
  ok.Fout(meldingen);
  return false;
}

// The kind code decides the cast, so it has to match the object's real class. Kinds other than
// text, frame and legend pass at once. RondAf ignores the result and asks ok.Ok() afterwards.
bool VrijeTekstenBewaarbaar(TOkGang& ok, const TKardonObject& o) {
  switch (GetObjectKindCode(&o)) {
    case okTekst: return ok.RegelsBewaarbaar(static_cast<const TTekst&>(o).Tekst, "Tekst");
    case okKader: return ok.RegelsBewaarbaar(static_cast<const TKader&>(o).Tekst, "Tekst");
    case okLegenda:
      // Null cells are skipped, and the first refused cell ends the loop, so one OK pass reports
      // at most one cell.
      for (const TLegendaCel* c : static_cast<const TLegenda&>(o).Cellen)
        if (c && !ok.RegelsBewaarbaar(c->Tekst, "Tekst")) return false;
      return true;
    default: return true;
  }
}

// Gets the object itself from RondAf, after the copy back, and not the working copy; with a null
// frame there is nothing to mark.
void ZetSelecties(TSelectieFrameLogica* selecties, TKardonObject& object) {
  if (selecties) selecties->SetSelecties(object);
}

// ---- Node ----

TKnooppunt* TKnooppuntSoort::Maak() { return CreateNode(nullptr); }

// Serves both directions, so what is left out here is missing in Setup and in the copy back alike.
void TKnooppuntSoort::Kopieer(const TKnooppunt& van, TKnooppunt& naar) {
  // The connection and element lists are never copied: the working copy borrows them (Leen)
  // and the copy back leaves the node's own lists as they are.
  CopyNode(van, naar, false, false);
}

// TWerkkopie does not call this: the node dialog has to, before RondAf, or Controleer runs without
// the connected branches and elements. Lending again replaces the earlier lists.
void TKnooppuntSoort::Leen(const TKnooppunt& van, TKnooppunt& naar) {
  naar.FirstTakken = van.FirstTakken;
  naar.SecTakken = van.SecTakken;
  naar.ElementLijst = van.ElementLijst;
  // Not lent: these lists are emptied, so the check meets no entries in them.
  naar.FirstDwTrafos.clear();
  naar.SecDwTrafos.clear();
  naar.ThirdDwTrafos.clear();
}

void TKnooppuntSoort::Vrij(TKnooppunt* o) {
  // The borrowed lists belong to the node edited last.
  o->FirstTakken.clear();
  o->SecTakken.clear();
  o->ElementLijst.clear();
  // Only now, with the borrowed lists empty, does FreeNode get a node that no longer refers to the
  // network's branches and elements through them.
  FreeNode(o);
}

void TKnooppuntSoort::KopieerPresentatie(const TKnooppuntPresentatie& van, TKnooppuntPresentatie& naar) {
  CopyNodePresentation(van, naar);
}
void TKnooppuntSoort::VrijPresentatie(TKnooppuntPresentatie* p) { FreeNodePresentation(p); }
// Ends in the same two flags as the checks of the branch, element and switchgear kinds below.
bool TKnooppuntSoort::Controleer(TKnooppunt& o, std::string& m) { return CheckNode(&o, m, false, true); }

// ---- Branches, elements, switchgear, presentation objects ----

#define WEXA_SOORT_DEFINITIES(NAAM, OBJECT, PRESENTATIE, MAAK, KOPIEER, VRIJ, KOPIEERP, VRIJP, CONTROLE) \
  OBJECT* NAAM::Maak() { return MAAK; }                                                                 \
  void NAAM::Kopieer(const OBJECT& van, OBJECT& naar) { KOPIEER; }                                      \
  void NAAM::Vrij(OBJECT* o) { VRIJ(o); }                                                               \
  void NAAM::KopieerPresentatie(const PRESENTATIE& van, PRESENTATIE& naar) { KOPIEERP(van, naar); }     \
  void NAAM::VrijPresentatie(PRESENTATIE* p) { VRIJP(p); }                                              \
  bool NAAM::Controleer(OBJECT& o, std::string& m) { return CONTROLE; }

// Each use writes the six functions of one kind. MAAK, KOPIEER and CONTROLE are whole expressions
// pasted into the bodies, so they can use van, naar, o and m, and those parameter names cannot
// change without changing the uses; the other function arguments are bare names that the macro
// calls itself. TKabelSoort::Controleer(o, m) thus becomes return CheckCable(&o, m, false, true).
// The element and switchgear kinds go through a macro of their own, which fills in their shared
// presentation class and flags. A kind declared in the header but not defined here fails at
// linking once it is used.
WEXA_SOORT_DEFINITIES(TKabelSoort, TKabel, TTakPresentatie, CreateCable(nullptr, nullptr, nullptr),
                      CopyCable(van, naar, false, false), FreeCable, CopyBranchPresentation,
                      FreeBranchPresentation, CheckCable(&o, m, false, true))
WEXA_SOORT_DEFINITIES(TLinkSoort, TLink, TTakPresentatie, CreateLink(nullptr, nullptr, nullptr),
                      CopyLink(van, naar, false, false), FreeLink, CopyBranchPresentation, FreeBranchPresentation,
                      CheckLink(&o, m, false, true))
WEXA_SOORT_DEFINITIES(TSmoorspoelSoort, TSmoorSpoel, TTakPresentatie, CreateChokeCoil(nullptr, nullptr, nullptr),
                      CopyChokeCoil(van, naar, false, false), FreeChokeCoil, CopyBranchPresentation,
                      FreeBranchPresentation, CheckChokeCoil(&o, m, false, true))
WEXA_SOORT_DEFINITIES(TTrafoSoort, TTrafo, TTakPresentatie, CreateTransformer(nullptr, nullptr, nullptr),
                      CopyTransformer(van, naar, false, false), FreeTransformer, CopyBranchPresentation,
                      FreeBranchPresentation, CheckTransformer(&o, m, false, true))
WEXA_SOORT_DEFINITIES(TSpecialTrafoDialoogSoort, TSpecialTrafo, TTakPresentatie,
                      CreateSpecialTransformer(nullptr, nullptr, nullptr), CopySpecialTransformer(van, naar, false, false),
                      FreeSpecialTransformer, CopyBranchPresentation, FreeBranchPresentation,
                      CheckSpecialTransformer(&o, m, false, true))

#define WEXA_ELEMENT_DEFINITIES(NAAM, OBJECT, MAAK, KOPIEER, VRIJ, CONTROLE)                            \
  WEXA_SOORT_DEFINITIES(NAAM, OBJECT, TElementPresentatie, MAAK(nullptr), KOPIEER(van, naar, false, false), \
                        VRIJ, CopyElementPresentation, FreeElementPresentation, CONTROLE(&o, m, false, true))
WEXA_ELEMENT_DEFINITIES(TNetvoedingSoort, TNetvoeding, CreateSource, CopySource, FreeSource, CheckSource)
WEXA_ELEMENT_DEFINITIES(TSyngenSoort, TSyngen, CreateSynchronousGenerator, CopySynchronousGenerator,
                        FreeSynchronousGenerator, CheckSynchronousGenerator)
WEXA_ELEMENT_DEFINITIES(TASynGenSoort, TASynGen, CreateAsynchronousGenerator, CopyAsynchronousGenerator,
                        FreeAsynchronousGenerator, CheckAsynchronousGenerator)
WEXA_ELEMENT_DEFINITIES(TASynMotSoort, TASynMot, CreateAsynchronousMotor, CopyAsynchronousMotor,
                        FreeAsynchronousMotor, CheckAsynchronousMotor)
WEXA_ELEMENT_DEFINITIES(TBelastingSoort, TBelasting, CreateLoad, CopyLoad, FreeLoad, CheckLoad)
WEXA_ELEMENT_DEFINITIES(TCondensatorSoort, TCondensator, CreateShuntCapacitor, CopyShuntCapacitor,
                        FreeShuntCapacitor, CheckShuntCapacitor)
WEXA_ELEMENT_DEFINITIES(TNultrafoSoort, TNultrafo, CreateEarthingTransformer, CopyEarthingTransformer,
                        FreeEarthingTransformer, CheckEarthingTransformer)
WEXA_ELEMENT_DEFINITIES(TAansluitingDialoogSoort, TAansluiting, CreateHouseConnection, CopyHouseConnection,
                        FreeHouseConnection, CheckHouseConnection)
WEXA_ELEMENT_DEFINITIES(TAccuSoort, TAccu, CreateBattery, CopyBattery, FreeBattery, CheckBattery)
WEXA_ELEMENT_DEFINITIES(TPVSoort, TPV, CreatePV, CopyPV, FreePV, CheckPV)
#undef WEXA_ELEMENT_DEFINITIES

#define WEXA_SECUNDAIR_DEFINITIES(NAAM, OBJECT, MAAK, KOPIEER, VRIJ, CONTROLE)                          \
  WEXA_SOORT_DEFINITIES(NAAM, OBJECT, TSecundairPresentatie, MAAK(nullptr, nullptr, 0),                 \
                        KOPIEER(van, naar, false, false), VRIJ, CopySecondaryPresentation,              \
                        FreeSecondaryPresentation, CONTROLE(&o, m, false, true))
WEXA_SECUNDAIR_DEFINITIES(TSmeltVeiligheidSoort, TSmeltVeiligheid, CreateFuse, CopyFuse, FreeFuse, CheckFuse)
WEXA_SECUNDAIR_DEFINITIES(TVermogenSchakelaarSoort, TVermogenSchakelaar, CreateCircuitBreaker, CopyCircuitBreaker,
                          FreeCircuitBreaker, CheckCircuitBreaker)
WEXA_SECUNDAIR_DEFINITIES(TLastSchakelaarSoort, TLastSchakelaar, CreateLoadSwitch, CopyLoadSwitch, FreeLoadSwitch,
                          CheckLoadSwitch)
WEXA_SECUNDAIR_DEFINITIES(TMeetveldSoort, TMeetveld, CreateMeasuringField, CopyMeasuringField, FreeMeasuringField,
                          CheckMeasuringField)
#undef WEXA_SECUNDAIR_DEFINITIES

WEXA_SOORT_DEFINITIES(TTekstSoort, TTekst, TTekstPresentatie, CreateText(nullptr), CopyText(van, naar, false), FreeText,
                      CopyTextPresentation, FreeTextPresentation, CheckText(&o, m, true))
WEXA_SOORT_DEFINITIES(TKaderDialoogSoort, TKader, TKaderPresentatie, CreateFrame(nullptr), CopyFrame(van, naar, false),
                      FreeFrame, CopyFramePresentation, FreeFramePresentation, CheckFrame(&o, m, true))
WEXA_SOORT_DEFINITIES(TLegendaSoort, TLegenda, TLegendaPresentatie, CreateLegend(nullptr),
                      CopyLegend(van, naar, false), FreeLegend, CopyLegendPresentation, FreeLegendPresentation,
                      CheckLegend(&o, m, false, true))
#undef WEXA_SOORT_DEFINITIES

}  // namespace wexa
