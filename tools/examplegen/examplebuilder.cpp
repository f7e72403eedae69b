/*
 * Fills one network, reached through net_, with sheets, nodes, branches, elements, secondary
 * objects and annotations. The Add methods create an object and hang it in the model's lists; the
 * Show methods then give an existing object a presentation on one sheet, styled from the global
 * ProgramOptions. AddText and AddFrame do both steps in one call. Order matters on each sheet:
 * show the nodes first, then the branches and elements that connect to them, then the secondary
 * objects on those branches. A Show call that misses what it rests on throws logic_error, and a
 * name absent from the type library throws runtime_error.
 */
#include "examplegen/examplebuilder.h"

#include <stdexcept>

#include "core/drawing/tekstposities.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typezoeken.h"
#include "platform/checked.h"

namespace wexa::examplegen {

namespace {

// Reads the global on each call, so the options must exist before the first sheet is added or
// anything is shown.
const TOptions& ExampleOptions() {
  if (ProgramOptions == nullptr) throw std::logic_error("the program options are not made");
  return *ProgramOptions;
}

// The presentation of the object on the sheet that is not deleted, nullptr when none.
template <class P>
P* ExamplePresentationOn(const TKardonObject* object, const TSheet* sheet) {
  // The first match in list order wins. The static_cast is unchecked, so P must be the class that
  // the object's presentations really have, or a base of it.
  for (TKardonObjectPresentatie* p : object->Presentaties)
    if (p->Sheet == sheet && !p->Deleted) return static_cast<P*>(p);
  return nullptr;
}

// The style a new presentation gets from the options, as the network window's commands
// give it.
void ExampleStyle(TKardonObjectPresentatie& p, uint32_t colour, int32_t thickness, int32_t style, int32_t textSize) {
  // The options arrive as int32_t while the fields are narrower, hence the NarrowCast calls.
  // Grootte is not set here, because each kind of object takes it from another source.
  p.Kleur = colour;
  p.Dikte = NarrowCast<int8_t>(thickness);
  p.Stijl = NarrowCast<int8_t>(style);
  p.TekstGrootte = NarrowCast<int16_t>(textSize);
}

// Appends without clearing and keeps the order, so index 0 of the input stays the corner at the
// node when the list starts empty. The list holds raw pointers to corners allocated here.
void ExampleCorners(std::vector<THoekPunt*>& list, const std::vector<TCorner>& corners) {
  for (const auto& [x, y] : corners) {
    auto* c = new THoekPunt();
    c->X = x;
    c->Y = y;
    list.push_back(c);
  }
}

// The node at one end (side 1 or 2) of a branch.
const TKnooppunt* ExampleSideNode(const TTak* branch, int8_t side) {
  // Any side other than 1 gives the second node, so callers must pass 1 or 2.
  return side == 1 ? branch->FirstKnoop : branch->SecKnoop;
}

}  // namespace

// The contents go first, while the network itself still exists, and then the network. unique_ptr
// does not call its deleter for a null pointer, so the dereference needs no test.
void TNetworkFree::operator()(TNetwerk* network) const {
  ClearNetwork(*network);
  FreeNetwork(network);
}

// The fields are overwritten but the comment lines are appended, so a second call would repeat
// them. The fixed closing line comes after the caller's own lines.
void TExampleBuilder::SetProperties(const std::string& project, const std::string& description,
                                    const std::vector<std::string>& comment, const std::string& place) {
  net_.Valuta = "EUR";
  TNetwerkEigenschappen& e = net_.Eigenschappen;
  e.Klant = "Netbeheer Oostland";
  e.Plaats = place;
  e.Land = "Nederland";
  e.Project = project;
  e.Omschrijving = description;
  e.Versie = "1";
  e.Status = "Voorbeeld";
  e.Door = "Wexa";
  e.Datum = ExampleDate;
  for (const std::string& line : comment) net_.Commentaar.Add(line);
  net_.Commentaar.Add("Alle namen, adressen en codes zijn verzonnen.");
}

TSheet* TExampleBuilder::AddSheet(const std::string& name) {
  TSheet* sheet = CreateSheet(&net_);
  sheet->Naam = name;
  sheet->Kleur = ExampleOptions().DefaultSheetKleur;
  net_.SheetLijst.push_back(sheet);
  return sheet;
}

// The voltage must be right from the start: the later lookups of cable, transformer, fuse and
// switch types search with the Unom of the nodes.
TKnooppunt* TExampleBuilder::AddNode(const std::string& name, const std::string& shortName, const std::string& id,
                                     double unom) {
  TKnooppunt* node = CreateNode(&net_);
  node->Revision = ExampleDate;
  node->Naam = name;
  node->ShortNaam = shortName;
  node->ID = id;
  node->Unom = unom;
  net_.KnoopLijst.push_back(node);
  return node;
}

TKnooppuntPresentatie* TExampleBuilder::ShowNode(TKnooppunt* node, TSheet* sheet, int32_t x, int32_t y,
                                                 TKnooppuntSymbool symbol, int16_t size) {
  // Only the two rail symbols need an even size: a rail of size 5 is refused, while a point symbol
  // of size 5 passes. The test precedes the creation of the presentation, so a refused call leaves
  // the node unchanged.
  const bool rail = symbol == ksVerticaal || symbol == ksHorizontaal;
  // A rail reaches whole grid steps from its centre; the reader makes an odd size even.
  if (rail && size % 2 != 0) throw std::logic_error("rail \"" + node->Naam + "\" with an odd size");
  const TOptions& o = ExampleOptions();
  TKnooppuntPresentatie* p = AddNodePresentation(node, sheet, x, y);
  // This has to come before the thin outline is set below, because ExampleStyle also writes Dikte
  // and would overwrite the 1.
  ExampleStyle(*p, o.DefaultKnoopKleur, o.DefaultKnoopDikte, o.DefaultKnoopStijl, o.DefaultKnoopTekstGrootte);
  p->Symbool = symbol;
  p->Grootte = size;
  // A point symbol is drawn with a thin outline; the thickness of the option is meant
  // for the bar of a rail.
  if (!rail) p->Dikte = 1;
  return p;
}

// Both ends must already be set on the branch, since they are dereferenced here. A branch from A
// to B ends up in three lists: the network's TakLijst, FirstTakken of A and SecTakken of B.
void TExampleBuilder::InsertBranch(TTak* branch, const std::string& name) {
  branch->Revision = ExampleDate;
  branch->Naam = name;
  net_.TakLijst.push_back(branch);
  branch->FirstKnoop->FirstTakken.push_back(branch);
  branch->SecKnoop->SecTakken.push_back(branch);
}

TKabel* TExampleBuilder::AddCable(TKnooppunt* first, TKnooppunt* second, const std::string& name,
                                  const TCableData& data) {
  // The library is searched at the voltage of the cable's nodes, as the file reader does.
  const TKabeltype* type =
      RequireLibraryType(FindCableTypeByNameAndUnom(data.typeName, first->Unom), data.typeName);
  // Created only after the type is found, so an unknown type name throws before the network gets a
  // half-made cable.
  TKabel* cable = CreateCable(&net_, first, second);
  InsertBranch(cable, name);
  TKabeldeel* part = AddCablePart(cable, false);
  // Copies into the type object the part already has instead of pointing it at the library, so
  // later changes to this cable leave the library entry alone.
  CopyCableType(*type, *part->Kabeltype);
  part->Lengte = data.length;
  return cable;
}

// The voltages go into the lookup in the order first, second, the same order in which the nodes
// are connected.
TTrafo* TExampleBuilder::AddTransformer(TKnooppunt* first, TKnooppunt* second, const std::string& name,
                                        const std::string& typeName) {
  const TTrafotype* type = RequireLibraryType(
      FindTransformerTypeByNameAndUnoms(typeName, first->Unom, second->Unom), typeName);
  TTrafo* transformer = CreateTransformer(&net_, first, second);
  InsertBranch(transformer, name);
  CopyTransformerType(*type, *transformer->TrafoType);
  // Both tap fields get the same value, so they agree from the start.
  transformer->Trapstand = type->Tapnom;
  transformer->_Trapstand = type->Tapnom;
  return transformer;
}

TTakPresentatie* TExampleBuilder::ShowBranch(TTak* branch, TSheet* sheet, const std::vector<TCorner>& firstCorners,
                                             const std::vector<TCorner>& secondCorners) {
  // Looks for presentations on this very sheet; a node shown only on another sheet, or whose
  // presentation here is deleted, counts as not shown.
  auto* first = ExamplePresentationOn<TKnooppuntPresentatie>(branch->FirstKnoop, sheet);
  auto* second = ExamplePresentationOn<TKnooppuntPresentatie>(branch->SecKnoop, sheet);
  // Each list needs at least the corner at its own node. The test comes before anything is
  // created, so a failed call adds no presentation.
  if (first == nullptr || second == nullptr || firstCorners.empty() || secondCorners.empty())
    throw std::logic_error("branch \"" + branch->Naam + "\" shown without its nodes or its line on " + sheet->Naam);
  const TOptions& o = ExampleOptions();
  TTakPresentatie* p = AddBranchPresentation(branch, sheet);
  ExampleStyle(*p, o.DefaultTakKleur, o.DefaultTakDikte, o.DefaultTakStijl, o.DefaultTakTekstGrootte);
  p->Grootte = NarrowCast<int16_t>(o.DefaultTakGrootte);
  // The line is tied to the node presentations on the same sheet, not just to the nodes, as a node
  // can be shown on several sheets.
  p->FirstKnooppuntPresentatie = first;
  p->SecKnooppuntPresentatie = second;
  // Each list runs from its node inwards. With first corners (0,0), (0,100) and second corners
  // (200,100), the line goes from (0,0) through (0,100) to (200,100).
  ExampleCorners(p->FirstHoeken, firstCorners);
  ExampleCorners(p->SecHoeken, secondCorners);
  return p;
}

// Reached through AttachElement, which hands the caller back the pointer in its own type. The node
// is tested before any field is written; the element is listed with its node here, not in a list
// of the network.
void TExampleBuilder::InsertElement(TElement* element, const std::string& name) {
  if (element->Knooppunt == nullptr) throw std::logic_error("element \"" + name + "\" without a node");
  element->Revision = ExampleDate;
  element->Naam = name;
  element->Knooppunt->ElementLijst.push_back(element);
}

// Attach the element first: that step checks that it has a node, which is dereferenced here
// without a test, and gives it the name used in the error text.
TElementPresentatie* TExampleBuilder::ShowElement(TElement* element, TSheet* sheet, int32_t x, int32_t y) {
  auto* node = ExamplePresentationOn<TKnooppuntPresentatie>(element->Knooppunt, sheet);
  if (node == nullptr) throw std::logic_error("element \"" + element->Naam + "\" shown without its node");
  const TOptions& o = ExampleOptions();
  TElementPresentatie* p = AddElementPresentation(element, sheet);
  ExampleStyle(*p, o.DefaultElementKleur, o.DefaultElementDikte, o.DefaultElementStijl, o.DefaultElementTekstGrootte);
  p->Grootte = NarrowCast<int16_t>(o.DefaultElementGrootte);
  p->KnooppuntPresentatie = node;
  p->X = x;
  p->Y = y;
  return p;
}

// Only the network's list is filled here; ShowSecondary later finds the carrier through the
// object's KardonObject.
void TExampleBuilder::InsertSecondary(TSecundair* secondary, const std::string& name) {
  secondary->Revision = ExampleDate;
  secondary->Naam = name;
  net_.SecundairLijst.push_back(secondary);
}

// The type is searched at the voltage of the chosen end. On a transformer from 10 to 0.4 kV, side
// 1 searches at 10 and side 2 at 0.4.
TSmeltVeiligheid* TExampleBuilder::AddFuse(TTak* branch, int8_t side, const std::string& name,
                                           const std::string& typeName) {
  const TSmeltveiligheidType* type = RequireLibraryType(
      FindFuseTypeByNameAndUnom(typeName, ExampleSideNode(branch, side)->Unom), typeName);
  TSmeltVeiligheid* fuse = CreateFuse(&net_, branch, side);
  InsertSecondary(fuse, name);
  CopyFuseType(*type, *fuse->SmeltveiligheidType);
  return fuse;
}

TLastSchakelaar* TExampleBuilder::AddLoadSwitch(TTak* branch, int8_t side, const std::string& name,
                                                const std::string& typeName) {
  const TLastSchakelaarType* type = RequireLibraryType(
      FindLoadSwitchTypeByNameAndUnom(typeName, ExampleSideNode(branch, side)->Unom), typeName);
  // As with the fuse, the switch is made only once its type is known, and then gets its own copy
  // of it.
  TLastSchakelaar* loadSwitch = CreateLoadSwitch(&net_, branch, side);
  InsertSecondary(loadSwitch, name);
  CopyLoadSwitchType(*type, *loadSwitch->LastSchakelaarType);
  return loadSwitch;
}

TVermogenSchakelaar* TExampleBuilder::AddCircuitBreaker(TTak* branch, int8_t side, const std::string& name,
                                                        const std::string& typeName,
                                                        const std::string& relayTypeName) {
  const TVermogenSchakelaarType* type =
      RequireLibraryType(FindCircuitBreakerTypeByNameAndUnom(typeName, ExampleSideNode(branch, side)->Unom), typeName);
  // The relay type is found by name alone, without a voltage. Both lookups precede the creation,
  // so a missing relay type leaves no breaker behind.
  const TStroomType* relay =
      RequireLibraryType(FindCurrentProtectionTypeByName(relayTypeName), relayTypeName);
  TVermogenSchakelaar* breaker = CreateCircuitBreaker(&net_, branch, side);
  InsertSecondary(breaker, name);
  CopyCircuitBreakerType(*type, *breaker->VermogenSchakelaarType);
  // The flag and the type of the first relay are set together, so the relay is not switched on
  // without its settings.
  breaker->Stroom1 = true;
  CopyCurrentProtectionType(*relay, *breaker->StroomType1);
  return breaker;
}

TSecundairPresentatie* TExampleBuilder::ShowSecondary(TSecundair* secondary, TSheet* sheet) {
  // Asks for the base class of presentations, because only the link to the carrier is needed and
  // not its kind. For a fuse or switch on a branch, ShowBranch must have run for this sheet.
  auto* carrier = ExamplePresentationOn<TKardonObjectPresentatie>(secondary->KardonObject, sheet);
  if (carrier == nullptr) throw std::logic_error("secondary object \"" + secondary->Naam + "\" shown without carrier");
  const TOptions& o = ExampleOptions();
  TSecundairPresentatie* p = AddSecondaryPresentation(secondary, sheet);
  ExampleStyle(*p, o.DefaultSecundairKleur, o.DefaultSecundairDikte, o.DefaultSecundairStijl,
               o.DefaultSecundairTekstGrootte);
  p->Grootte = NarrowCast<int16_t>(o.DefaultSecundairGrootte);
  p->KardonObjectPresentatie = carrier;
  return p;
}

TTekst* TExampleBuilder::AddText(TSheet* sheet, int32_t x, int32_t y, const std::vector<std::string>& lines,
                                 int16_t textSize) {
  const TOptions& o = ExampleOptions();
  TTekst* text = CreateText(&net_);
  text->Revision = ExampleDate;
  for (const std::string& line : lines) text->Tekst.Add(line);
  TTekstPresentatie* p = AddTextPresentation(text, sheet, x, y);
  p->TekstKleur = o.DefaultTekstKleur;
  // Zero, the default argument, or a negative size means the size from the options; 14 gives 14.
  p->TekstGrootte = textSize > 0 ? textSize : NarrowCast<int16_t>(o.DefaultTekstGrootte);
  net_.TekstLijst.push_back(text);
  return text;
}

TKader* TExampleBuilder::AddFrame(TSheet* sheet, const std::string& name, int32_t x1, int32_t y1, int32_t x2,
                                  int32_t y2) {
  const TOptions& o = ExampleOptions();
  TKader* frame = CreateFrame(&net_);
  frame->Revision = ExampleDate;
  frame->Naam = name;
  TKaderPresentatie* p = AddFramePresentation(frame, sheet);
  ExampleStyle(*p, o.DefaultKaderKleur, o.DefaultKaderDikte, o.DefaultKaderStijl, o.DefaultKaderTekstGrootte);
  // Two opposite corners become four, going round: (0,0) and (200,100) give (0,0), (200,0),
  // (200,100), (0,100). The first corner is not repeated at the end.
  ExampleCorners(p->Hoeken, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
  // The name above the top edge, as a frame drawn in the window gets it; left in the middle it
  // would lie on what the frame holds.
  SetDefaultFrameTextOffsets(*frame, *p, true);
  net_.KaderLijst.push_back(frame);
  return frame;
}

}  // namespace wexa::examplegen
