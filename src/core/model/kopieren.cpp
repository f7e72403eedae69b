/*
 * Copies the values of one model object onto another existing object of the same class while
 * keeping their ownership apart. Type records, presentations and owned list items are made, reused
 * or freed on the destination's side; references to nodes, sheets and patterns are taken over
 * unchanged, so a caller that copies into other surroundings must redirect them. A concrete copy
 * first takes the common fields through its base routine and then adds its own, and the
 * dispatchers choose that routine by kind code. The light flag skips chosen lists, such as the
 * descriptive lines, and leaves the destination's as they were.
 */
#include "core/model/kopieren.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace kopieren_detail {

// Longest description of a connection part, in characters.
constexpr std::size_t VerbindingdeelOmschrijvingMax = 60;

// A private type record: the destination keeps its own record and takes the source's
// values. A destination without a record gets one of its own; a source without one leaves
// the destination's as it is (the two never share a record).
template <class T>
void KopieerType(const T* source, T*& destination, void (*copy)(const T&, T&)) {
  // The values go into the record the destination already has, so a pointer held to that record
  // stays valid. Since a missing source record changes nothing, a record on the destination does
  // not prove that the source has one.
  if (source == nullptr) return;
  if (destination == nullptr) destination = new T();
  copy(*source, *destination);
}

// Makes an owned list equal to the source's by position. make() creates a new item,
// appends it to the destination and returns it; freeOne frees a surplus item with what it
// owns. Empty slots in the destination are dropped first and empty source slots skipped,
// so the destination ends with exactly one item per source item, in the source's order.
template <class T, class Make, class Copy, class Free>
void KopieerLijst(const std::vector<T*>& source, std::vector<T*>& destination, Make make, Copy copy, Free freeOne) {
  // Copying a list onto itself would drop its empty slots below; returning first leaves it exactly
  // as it was.
  if (&source == &destination) return;
  // With the empty slots gone, the first n items are the filled ones and the rest are free for
  // reuse. Source A, nil, B against destination x, nil, y, z: the destination becomes x, y, z,
  // then A goes into x, B into y, and z is freed.
  std::erase(destination, nullptr);
  std::size_t n = 0;
  for (const T* s : source) {
    if (s == nullptr) continue;
    // make() must append exactly one item: once n has reached the size, each new item raises both
    // by one, and the cut-off below counts on that. A reused item keeps its address but takes the
    // values of whichever source item now has its position.
    T* d = n < destination.size() ? destination[n] : make();
    copy(*s, *d);
    ++n;
  }
  // The surplus goes from the back, so the filled items keep their places. With an empty source n
  // is 0 and the whole list is freed.
  while (destination.size() > n) {
    freeOne(destination.back());
    destination.pop_back();
  }
}

// An owned list of plain items that a plain new makes.
template <class T, class Copy, class Free>
void KopieerPlainLijst(const std::vector<T*>& source, std::vector<T*>& destination, Copy copy, Free freeOne) {
  // For items that need nothing else at birth. Lists whose items are set up by a creation
  // function, or carry a point of their own, pass their own make function to KopieerLijst instead.
  KopieerLijst(
      source, destination,
      [&destination] {
        destination.push_back(new T());
        return destination.back();
      },
      copy, freeOne);
}

// Suits items that own nothing through a plain pointer, since no free function of the model runs
// for what their fields name.
template <class T>
void VerwijderPlain(T* item) {
  delete item;
}

// The presentations of an object, all of the class P that belongs to its kind.
template <class P, class Make>
void KopieerPresentaties(const TKardonObject& source, TKardonObject& destination, void (*copy)(const P&, P&),
                         void (*freeOne)(P*), Make make) {
  // The list holds base pointers, and P is deduced from the copy and free functions passed in. The
  // downcasts below are unchecked, so both objects must be of the kind that P belongs to; handing
  // over a node with the branch functions would be undefined behaviour.
  KopieerLijst(
      source.Presentaties, destination.Presentaties,
      [&destination, &make]() -> TKardonObjectPresentatie* {
        P* p = make();
        destination.Presentaties.push_back(p);
        return p;
      },
      [copy](const TKardonObjectPresentatie& s, TKardonObjectPresentatie& d) {
        copy(static_cast<const P&>(s), static_cast<P&>(d));
      },
      [freeOne](TKardonObjectPresentatie* p) { freeOne(static_cast<P*>(p)); });
}

// The make function for presentations that need no parts at birth. The three-winding transformer's
// presentation gets a position point as well and therefore uses a make function of its own.
template <class P>
P* NieuwePresentatie() {
  return new P();
}

// Plain values, so an existing point can be overwritten in place; used both for the point of a
// joint and for the points of a course.
void KopieerGeoPunt(const TGeoPunt& source, TGeoPunt& destination) {
  destination.X = source.X;
  destination.Y = source.Y;
  destination.IX = source.IX;
  destination.IY = source.IY;
}

// A joint has a point of its own, so the coordinates go into the destination's point instead of
// the pointer being taken over. A source joint without a point leaves the destination's point with
// its old coordinates.
void KopieerMof(const TMof& source, TMof& destination) {
  destination.Type_ = source.Type_;
  destination.Jaar = source.Jaar;
  destination.Faalfrequentie = source.Faalfrequentie;
  if (source.GeoPunt != nullptr) {
    if (destination.GeoPunt == nullptr) destination.GeoPunt = new TGeoPunt();
    KopieerGeoPunt(*source.GeoPunt, *destination.GeoPunt);
  }
}

// A new joint gets its point at once, so one made here has a point even when the source joint has
// none. The surplus goes through FreeJoint and not a plain delete, because the point has to go
// with the joint.
void KopieerMoffen(const std::vector<TMof*>& source, std::vector<TMof*>& destination) {
  KopieerLijst(
      source, destination,
      [&destination] {
        auto* m = new TMof();
        m->GeoPunt = new TGeoPunt();
        destination.push_back(m);
        return m;
      },
      &KopieerMof, &FreeJoint);
}

// A copied object gets a picture of its own, as it did when every object owned one.
void KopieerPicture(const std::shared_ptr<const TPicture>& source, std::shared_ptr<const TPicture>& destination) {
  // Unlike a missing type record, a missing source picture empties the destination. The new
  // picture is built before the old pointer is released, so the call also works when both already
  // name the same picture.
  destination = source != nullptr ? std::make_shared<const TPicture>(*source) : nullptr;
}

}  // namespace kopieren_detail

using namespace kopieren_detail;

// ---- Common state ----

void CopyKardonObjectFields(const TKardonObject& source, TKardonObject& destination) {
  // Only part of the base goes along. Revision, MemSelected, the result sets, ResultKleuren,
  // Storingen and the macro slots stay the destination's, and so do the presentations, which the
  // list functions further down copy when asked.
  destination.Variant = source.Variant;
  destination.VariantDeleted = source.VariantDeleted;
  destination.ForceDeleted = source.ForceDeleted;
  destination.ForceUndeleted = source.ForceUndeleted;
  destination.Selected = source.Selected;
  destination.ResultKleur = source.ResultKleur;
  // Of the Dev slots only those with plain values are copied. DevObject stays out: its untyped
  // pointer has a meaning only for whoever wrote it and may name something that belongs to the
  // source.
  destination.DevBool = source.DevBool;
  destination.DevInt = source.DevInt;
  destination.DevReal = source.DevReal;
  destination.DevString = source.DevString;
}

void CopyKardonPresentationFields(const TKardonObjectPresentatie& source, TKardonObjectPresentatie& destination) {
  // Picked, Slepen and ZoomHide are not copied and keep the destination's values. The presentation
  // copies call this after the fields of their own class, but nothing depends on that order.
  destination.Deleted = source.Deleted;
  destination.Present = source.Present;
  destination.Visible = source.Visible;
  destination.Unplaced = source.Unplaced;
  // Names the same sheet as the source; a copy meant for another sheet needs this reference set
  // again afterwards.
  destination.Sheet = source.Sheet;
  destination.Kleur = source.Kleur;
  destination.Dikte = source.Dikte;
  destination.Stijl = source.Stijl;
  destination.Grootte = source.Grootte;
  destination.GeenTekst = source.GeenTekst;
  destination.TekstGrootte = source.TekstGrootte;
  destination.Lettertype = source.Lettertype;
  destination.TekstKleur = source.TekstKleur;
  destination.TekstStijl = source.TekstStijl;
  destination.TekstOpDeKop = source.TekstOpDeKop;
  destination.TekenKleur1 = source.TekenKleur1;
  destination.TekenKleur2 = source.TekenKleur2;
  destination.TekenKleur3 = source.TekenKleur3;
  destination.TekenDikte = source.TekenDikte;
  destination.TekenStijl = source.TekenStijl;
  destination.TekenSpecial = source.TekenSpecial;
  destination.TekenExtra = source.TekenExtra;
}

// ---- Lists ----

void AssignStringList(const TStringList& source, TStringList& destination) {
  // If both were the same list, Clear would empty the source as well and nothing would be left to
  // add.
  if (&source == &destination) return;
  destination.Clear();
  destination.AddStrings(source);
}

void CopyCornerPointList(const std::vector<THoekPunt*>& source, std::vector<THoekPunt*>& destination) {
  // Existing corners are overwritten in place: with two corners in the source and three in the
  // destination, the first two take the new X and Y and the third is deleted. The order of the
  // corners is that of the source.
  KopieerPlainLijst(
      source, destination,
      [](const THoekPunt& s, THoekPunt& d) {
        d.X = s.X;
        d.Y = s.Y;
      },
      &VerwijderPlain<THoekPunt>);
}

void CopyGeoPointList(const TGeoSerie& source, TGeoSerie& destination) {
  // A series is a list of pointers, so assigning it would leave both sides with the same points
  // and lose the destination's old ones. The points are therefore copied one by one.
  KopieerPlainLijst(source, destination, &KopieerGeoPunt, &VerwijderPlain<TGeoPunt>);
}

void CopyGeoSeriesList(const std::vector<TGeoSerie>& source, std::vector<TGeoSerie>& destination) {
  if (&source == &destination) return;
  // Series are matched by position, and an empty source series stays an empty series, whereas
  // KopieerLijst skips an empty item. The index rises by one at a time and a series is added
  // whenever it reaches the size, so destination[i] exists at each step.
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (i == destination.size()) destination.emplace_back();
    CopyGeoPointList(source[i], destination[i]);
  }
  // The series hold bare pointers, so resize alone would lose the points of the surplus ones. With
  // 2 source series against 3, the last is freed here and then cut off; when the destination was
  // the shorter list this loop does nothing.
  for (std::size_t i = source.size(); i < destination.size(); ++i) FreeGeoPointList(destination[i]);
  destination.resize(source.size());
}

void CopyCableLoadList(const std::vector<TKabelBelasting*>& source, std::vector<TKabelBelasting*>& destination) {
  // Every field, the growth and pattern as references.
  KopieerLijst(
      source, destination,
      [&destination] {
        // CreateCableLoad only makes the item; the push_back puts it in the list, as KopieerLijst
        // requires of a make function.
        destination.push_back(CreateCableLoad());
        return destination.back();
      },
      [](const TKabelBelasting& s, TKabelBelasting& d) { d = s; }, &FreeCableLoad);
}

void CopyCableSAList(const std::vector<TKabelSA*>& source, std::vector<TKabelSA*>& destination) {
  // Assigning an item whole would give both sides one Belastingtype record and lose the
  // destination's, so the fields are listed and the record goes through KopieerType. A field added
  // to TKabelSA has to be added to this list too.
  KopieerLijst(
      source, destination,
      [&destination] {
        destination.push_back(CreateCableSA());
        return destination.back();
      },
      [](const TKabelSA& s, TKabelSA& d) {
        d.Afstand = s.Afstand;
        d.Aantal = s.Aantal;
        d.Fasen = s.Fasen;
        // Growth and pattern go on naming the source's shared objects; only the type record below
        // is private to the item.
        d.Groei = s.Groei;
        d.Patroon = s.Patroon;
        KopieerType(s.Belastingtype, d.Belastingtype, &CopyLoadType);
      },
      &FreeCableSA);
}

void CopyCableOVList(const std::vector<TKabelOV*>& source, std::vector<TKabelOV*>& destination) {
  // Listed field by field like the SA items, because OVType is a private record that an assignment
  // of the whole item would overwrite.
  KopieerLijst(
      source, destination,
      [&destination] {
        destination.push_back(CreateCableOV());
        return destination.back();
      },
      [](const TKabelOV& s, TKabelOV& d) {
        d.Afstand = s.Afstand;
        d.Aantal = s.Aantal;
        d.Fasen = s.Fasen;
        KopieerType(s.OVType, d.OVType, &CopyOVType);
      },
      &FreeCableOV);
}

void CopyCablePVList(const std::vector<TKabelPV*>& source, std::vector<TKabelPV*>& destination) {
  // The assignment takes each field of the item, later additions included. It holds only as long
  // as TKabelPV owns nothing through a pointer.
  KopieerLijst(
      source, destination,
      [&destination] {
        destination.push_back(CreateCablePV());
        return destination.back();
      },
      [](const TKabelPV& s, TKabelPV& d) { d = s; }, &FreeCablePV);
}

void CopyCableHeatPumpList(const std::vector<TKabelWarmtepomp*>& source,
                           std::vector<TKabelWarmtepomp*>& destination) {
  // Whole assignment again; a private type record added to the heat pump item would call for the
  // listed form used for the SA items.
  KopieerLijst(
      source, destination,
      [&destination] {
        destination.push_back(CreateCableHeatPump());
        return destination.back();
      },
      [](const TKabelWarmtepomp& s, TKabelWarmtepomp& d) { d = s; }, &FreeCableHeatPump);
}

void CopyCableChargePointList(const std::vector<TKabelLaadpunt*>& source,
                              std::vector<TKabelLaadpunt*>& destination) {
  // Items are matched by position and not by content. If the first of three source items has been
  // removed, the values of the other two move up one place in the destination and its last item is
  // freed.
  KopieerLijst(
      source, destination,
      [&destination] {
        destination.push_back(CreateCableChargePoint());
        return destination.back();
      },
      [](const TKabelLaadpunt& s, TKabelLaadpunt& d) { d = s; }, &FreeCableChargePoint);
}

void CopyCableCookingList(const std::vector<TKabelKoken*>& source, std::vector<TKabelKoken*>& destination) {
  // An empty source list frees the destination's items, so a cable copied from one without cooking
  // items ends without them too.
  KopieerLijst(
      source, destination,
      [&destination] {
        destination.push_back(CreateCableCooking());
        return destination.back();
      },
      [](const TKabelKoken& s, TKabelKoken& d) { d = s; }, &FreeCableCooking);
}

// ---- Presentations ----

void CopyNodePresentation(const TKnooppuntPresentatie& source, TKnooppuntPresentatie& destination) {
  // Apart from the sheet reference only plain values are involved, so a presentation can be
  // overwritten whatever it held before. X and Y are taken unshifted: a copy on the same sheet
  // covers its source until the caller moves it.
  if (&source == &destination) return;
  destination.X = source.X;
  destination.Y = source.Y;
  destination.Symbool = source.Symbool;
  destination.SchuineTekst = source.SchuineTekst;
  destination.UpStringsX = source.UpStringsX;
  destination.UpStringsY = source.UpStringsY;
  destination.StoringStringsX = source.StoringStringsX;
  destination.StoringStringsY = source.StoringStringsY;
  destination.NotitieX = source.NotitieX;
  destination.NotitieY = source.NotitieY;
  CopyKardonPresentationFields(source, destination);
}

void CopyElementPresentation(const TElementPresentatie& source, TElementPresentatie& destination) {
  if (&source == &destination) return;
  // Still the node presentation that the source element is drawn at. When the node was copied as
  // well, the caller must point this at the copy's presentation, or the element stays tied to the
  // original.
  destination.KnooppuntPresentatie = source.KnooppuntPresentatie;
  destination.X = source.X;
  destination.Y = source.Y;
  destination.FirstStringsX = source.FirstStringsX;
  destination.FirstStringsY = source.FirstStringsY;
  destination.SymStringsX = source.SymStringsX;
  destination.SymStringsY = source.SymStringsY;
  destination.NotitieX = source.NotitieX;
  destination.NotitieY = source.NotitieY;
  destination.VlagOmgekeerd = source.VlagOmgekeerd;
  CopyKardonPresentationFields(source, destination);
}

void CopyBranchPresentation(const TTakPresentatie& source, TTakPresentatie& destination) {
  if (&source == &destination) return;
  // Both ends refer to the source's node presentations, as with an element. The corner lists below
  // are owned, so those get points of their own.
  destination.FirstKnooppuntPresentatie = source.FirstKnooppuntPresentatie;
  destination.SecKnooppuntPresentatie = source.SecKnooppuntPresentatie;
  CopyCornerPointList(source.FirstHoeken, destination.FirstHoeken);
  CopyCornerPointList(source.SecHoeken, destination.SecHoeken);
  destination.FirstStringsX = source.FirstStringsX;
  destination.FirstStringsY = source.FirstStringsY;
  destination.SecStringsX = source.SecStringsX;
  destination.SecStringsY = source.SecStringsY;
  destination.MidStringsX = source.MidStringsX;
  destination.MidStringsY = source.MidStringsY;
  destination.StoringStringsX = source.StoringStringsX;
  destination.StoringStringsY = source.StoringStringsY;
  destination.NotitieX = source.NotitieX;
  destination.NotitieY = source.NotitieY;
  destination.FirstVlagOmgekeerd = source.FirstVlagOmgekeerd;
  destination.SecVlagOmgekeerd = source.SecVlagOmgekeerd;
  CopyKardonPresentationFields(source, destination);
}

void CopyThreeWindingTransformerPresentation(const TDwTrafoPresentatie& source, TDwTrafoPresentatie& destination) {
  if (&source == &destination) return;
  // Three ends instead of two: three references that the caller may have to redirect, and below
  // them three owned corner lists.
  destination.FirstKnooppuntPresentatie = source.FirstKnooppuntPresentatie;
  destination.SecKnooppuntPresentatie = source.SecKnooppuntPresentatie;
  destination.ThirdKnooppuntPresentatie = source.ThirdKnooppuntPresentatie;
  CopyCornerPointList(source.FirstHoeken, destination.FirstHoeken);
  CopyCornerPointList(source.SecHoeken, destination.SecHoeken);
  CopyCornerPointList(source.ThirdHoeken, destination.ThirdHoeken);
  // After this line the destination has a position point, even when the source has none. In that
  // case an existing point keeps its coordinates and a new one its initial values.
  if (destination.Positie == nullptr) destination.Positie = new THoekPunt();
  if (source.Positie != nullptr) {
    destination.Positie->X = source.Positie->X;
    destination.Positie->Y = source.Positie->Y;
  }
  destination.FirstStringsX = source.FirstStringsX;
  destination.FirstStringsY = source.FirstStringsY;
  destination.SecStringsX = source.SecStringsX;
  destination.SecStringsY = source.SecStringsY;
  destination.ThirdStringsX = source.ThirdStringsX;
  destination.ThirdStringsY = source.ThirdStringsY;
  destination.MidStringsX = source.MidStringsX;
  destination.MidStringsY = source.MidStringsY;
  destination.NotitieX = source.NotitieX;
  destination.NotitieY = source.NotitieY;
  CopyKardonPresentationFields(source, destination);
}

void CopySecondaryPresentation(const TSecundairPresentatie& source, TSecundairPresentatie& destination) {
  if (&source == &destination) return;
  // A reference to the presentation that the secondary object is drawn on. It remains that of the
  // source's branch or element until the caller redirects it.
  destination.KardonObjectPresentatie = source.KardonObjectPresentatie;
  destination.StringsX = source.StringsX;
  destination.StringsY = source.StringsY;
  destination.NotitieX = source.NotitieX;
  destination.NotitieY = source.NotitieY;
  destination.Overzijde = source.Overzijde;
  destination.Afstand = source.Afstand;
  CopyKardonPresentationFields(source, destination);
}

void CopyTextPresentation(const TTekstPresentatie& source, TTekstPresentatie& destination) {
  if (&source == &destination) return;
  // The lines of the text live in the object; a presentation holds only the place and the look, so
  // one text can stand at different places on different sheets.
  destination.X = source.X;
  destination.Y = source.Y;
  CopyKardonPresentationFields(source, destination);
}

void CopyFramePresentation(const TKaderPresentatie& source, TKaderPresentatie& destination) {
  if (&source == &destination) return;
  destination.Soort = source.Soort;
  destination.Opvulling = source.Opvulling;
  destination.Opvulkleur = source.Opvulkleur;
  destination.AfbeeldingGrootte = source.AfbeeldingGrootte;
  destination.NaamX = source.NaamX;
  destination.NaamY = source.NaamY;
  destination.StringsX = source.StringsX;
  destination.StringsY = source.StringsY;
  // The corners are the only owned list of a frame presentation. The destination keeps the points
  // it has, and only the difference in number is added or freed.
  CopyCornerPointList(source.Hoeken, destination.Hoeken);
  CopyKardonPresentationFields(source, destination);
}

void CopyLegendPresentation(const TLegendaPresentatie& source, TLegendaPresentatie& destination) {
  if (&source == &destination) return;
  // The two points are copied as they stand, without putting them in order, so code that needs the
  // left or the top has to compare them itself.
  destination.X1 = source.X1;
  destination.Y1 = source.Y1;
  destination.X2 = source.X2;
  destination.Y2 = source.Y2;
  CopyKardonPresentationFields(source, destination);
}

void CopyNodePresentationList(const TKardonObject& source, TKardonObject& destination) {
  // Presentations are matched by their position in the list and not by sheet. If the source's
  // first one is for sheet A and the destination's first was for sheet B, the latter becomes one
  // for A, since Sheet is copied along. Both objects must be nodes.
  KopieerPresentaties(source, destination, &CopyNodePresentation, &FreeNodePresentation,
                      &NieuwePresentatie<TKnooppuntPresentatie>);
}

void CopyElementPresentationList(const TKardonObject& source, TKardonObject& destination) {
  // The parameters are base objects, so the compiler accepts any drawable object here and nothing
  // checks the kind; both must be elements.
  KopieerPresentaties(source, destination, &CopyElementPresentation, &FreeElementPresentation,
                      &NieuwePresentatie<TElementPresentatie>);
}

void CopyBranchPresentationList(const TKardonObject& source, TKardonObject& destination) {
  // Surplus presentations go through FreeBranchPresentation and not a plain delete, because a
  // branch presentation owns two lists of corners.
  KopieerPresentaties(source, destination, &CopyBranchPresentation, &FreeBranchPresentation,
                      &NieuwePresentatie<TTakPresentatie>);
}

void CopyThreeWindingTransformerPresentationList(const TKardonObject& source, TKardonObject& destination) {
  KopieerPresentaties(source, destination, &CopyThreeWindingTransformerPresentation,
                      &FreeThreeWindingTransformerPresentation, [] {
                        // The position point is made together with the presentation, so the pair
                        // is complete before the copy function runs. That function makes a missing
                        // point as well, for presentations that were created in another way.
                        auto* p = new TDwTrafoPresentatie();
                        p->Positie = new THoekPunt();
                        return p;
                      });
}

void CopySecondaryPresentationList(const TKardonObject& source, TKardonObject& destination) {
  // The new presentations refer to the same KardonObjectPresentatie as the source's. When a branch
  // is copied with its secondary objects, these references have to move to the new branch
  // presentations together.
  KopieerPresentaties(source, destination, &CopySecondaryPresentation, &FreeSecondaryPresentation,
                      &NieuwePresentatie<TSecundairPresentatie>);
}

void CopyTextPresentationList(const TKardonObject& source, TKardonObject& destination) {
  // A source text without presentations leaves the destination with none, and so on no sheet.
  KopieerPresentaties(source, destination, &CopyTextPresentation, &FreeTextPresentation,
                      &NieuwePresentatie<TTekstPresentatie>);
}

void CopyFramePresentationList(const TKardonObject& source, TKardonObject& destination) {
  // FreeFramePresentation takes the surplus, so that the corner points in Hoeken go with it.
  KopieerPresentaties(source, destination, &CopyFramePresentation, &FreeFramePresentation,
                      &NieuwePresentatie<TKaderPresentatie>);
}

void CopyLegendPresentationList(const TKardonObject& source, TKardonObject& destination) {
  // The copy and free functions must name the same class, and the make function must create it; a
  // mismatch among these three does not compile.
  KopieerPresentaties(source, destination, &CopyLegendPresentation, &FreeLegendPresentation,
                      &NieuwePresentatie<TLegendaPresentatie>);
}

// ---- Nodes ----

void CopyNode(const TKnooppunt& source, TKnooppunt& destination, bool withPresentations, bool light) {
  // Copies what the node is and not how it is connected: ElementLijst, the lists of attached
  // branches and transformers, Railsysteem and the results stay the destination's. Elements belong
  // to their node, so copying those pointers would give them two owners.
  if (&source == &destination) return;
  CopyKardonObjectFields(source, destination);
  destination.Nr = source.Nr;
  destination.ID = source.ID;
  destination.Naam = source.Naam;
  destination.ShortNaam = source.ShortNaam;
  destination.Functie = source.Functie;
  // A light copy keeps the destination's old lines and does not clear them; on a reused node they
  // may stem from an earlier copy.
  if (!light) AssignStringList(source.Bijzonderheden, destination.Bijzonderheden);
  destination.Notitie = source.Notitie;
  destination.Unom = source.Unom;
  destination.G = source.G;
  destination._G = source._G;
  destination.Faalfrequentie = source.Faalfrequentie;
  destination.GX = source.GX;
  destination.GY = source.GY;
  destination.RouteInt = source.RouteInt;
  destination.IX = source.IX;
  destination.IY = source.IY;
  // Velden holds values and not pointers, so the vector assignment makes a full copy, including
  // when the number of bays differs.
  destination.Velden = source.Velden;
  destination.Aardingsconfiguratie = source.Aardingsconfiguratie;
  destination.s_N_PE = source.s_N_PE;
  destination.s_PE_a = source.s_PE_a;
  destination.Ra = source.Ra;
  destination.k_H1 = source.k_H1;
  destination.k_H2 = source.k_H2;
  destination.k_H3 = source.k_H3;
  destination.k_H4 = source.k_H4;
  destination.s_H1 = source.s_H1;
  destination.s_H2 = source.s_H2;
  destination.s_H3 = source.s_H3;
  destination.s_H4 = source.s_H4;
  // Without this flag the destination's existing presentations stay in place with their old
  // contents; they are not removed.
  if (withPresentations) CopyNodePresentationList(source, destination);
}

// ---- Branches ----

void CopyBranchBase(const TTak& source, TTak& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyKardonObjectFields(source, destination);
  destination.Nr = source.Nr;
  destination.Naam = source.Naam;
  if (!light) AssignStringList(source.Bijzonderheden, destination.Bijzonderheden);
  destination.Notitie = source.Notitie;
  // Only the branch's side of the link is set. FirstTakken and SecTakken of these nodes are not
  // touched, so a caller that puts the copy into a network has to enter it in those lists.
  destination.FirstKnoop = source.FirstKnoop;
  destination.SecKnoop = source.SecKnoop;
  destination.FirstClosed = source.FirstClosed;
  destination._FirstClosed = source._FirstClosed;
  destination.SecClosed = source.SecClosed;
  destination._SecClosed = source._SecClosed;
  destination.FirstVeld = source.FirstVeld;
  destination.SecVeld = source.SecVeld;
  destination.Grens = source.Grens;
  destination.FirstVoeding = source.FirstVoeding;
  destination.SecVoeding = source.SecVoeding;
  destination.Faalfrequentie = source.Faalfrequentie;
  destination.Reparatieduur = source.Reparatieduur;
  destination.Onderhoudsfrequentie = source.Onderhoudsfrequentie;
  destination.Onderhoudsduur = source.Onderhoudsduur;
  destination.Onderhoudsafbreekduur = source.Onderhoudsafbreekduur;
  // A light copy leaves the destination's own course standing instead of an empty one, so only a
  // full copy makes the two courses equal.
  if (!light) CopyGeoSeriesList(source.GeoSeriesLijst, destination.GeoSeriesLijst);
  destination.First_s_L1 = source.First_s_L1;
  destination.First_s_L2 = source.First_s_L2;
  destination.First_s_L3 = source.First_s_L3;
  destination.First_s_N = source.First_s_N;
  destination.First_s_PE = source.First_s_PE;
  destination.Sec_s_L1 = source.Sec_s_L1;
  destination.Sec_s_L2 = source.Sec_s_L2;
  destination.Sec_s_L3 = source.Sec_s_L3;
  destination.Sec_s_N = source.Sec_s_N;
  destination.Sec_s_PE = source.Sec_s_PE;
  // The concrete copies pass their flag on to this point and therefore do not copy presentations
  // themselves; doing it again there would only repeat the work.
  if (withPresentations) CopyBranchPresentationList(source, destination);
}

void CopyConnectionPart(const TVerbindingdeel& source, TVerbindingdeel& destination) {
  if (&source == &destination) return;
  destination = source;  // the description and every value from Lengte to TIk1s
  // size() counts bytes while the limit is in characters, so this test only decides whether the
  // cut is needed at all: 60 bytes or fewer cannot hold more than 60 characters. A text of 40
  // two-byte characters takes 80 bytes and does go through Utf8Left.
  if (destination.Omschrijving.size() > VerbindingdeelOmschrijvingMax)
    destination.Omschrijving = Utf8Left(destination.Omschrijving, VerbindingdeelOmschrijvingMax);
}

void CopyCablePart(const TKabeldeel& source, TKabeldeel& destination, bool light) {
  if (&source == &destination) return;
  // Listed instead of assigned whole, because a part has a private Kabeltype record and the points
  // of GeoSerie, and an assignment would overwrite both sets of pointers.
  destination.Lengte = source.Lengte;
  destination.Rf = source.Rf;
  destination.Gselect = source.Gselect;
  destination.Parallel = source.Parallel;
  destination.Jaar = source.Jaar;
  KopieerType(source.Kabeltype, destination.Kabeltype, &CopyCableType);
  // A light copy of a part keeps the destination's points, while its length and type do change.
  if (!light) CopyGeoPointList(source.GeoSerie, destination.GeoSerie);
}

void CopyConnection(const TVerbinding& source, TVerbinding& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyBranchBase(source, destination, withPresentations, light);
  // AddConnectionPart enters the new part in the destination's list itself, so this make function
  // only passes it on; a further push_back would put the part in the list twice and have it freed
  // twice.
  KopieerLijst(
      source.Verbindingdelen, destination.Verbindingdelen, [&destination] { return AddConnectionPart(&destination); },
      &CopyConnectionPart, &FreeConnectionPart);
  // The parts are copied in either mode, the joints only in a full copy.
  if (!light) KopieerMoffen(source.Moffen, destination.Moffen);
}

void CopyCable(const TKabel& source, TKabel& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyBranchBase(source, destination, withPresentations, light);
  // KopieerLijst hands its copy function no more than a source and a destination item, so the
  // lambda carries the light flag down to each part. AddCablePart appends the part by itself, as
  // AddConnectionPart does.
  KopieerLijst(
      source.Kabeldelen, destination.Kabeldelen, [&destination] { return AddCablePart(&destination, false); },
      [light](const TKabeldeel& s, TKabeldeel& d) { CopyCablePart(s, d, light); }, &FreeCablePart);
  if (!light) KopieerMoffen(source.Moffen, destination.Moffen);
  // Goes along in a light copy too, although the joints themselves are skipped above.
  destination.MofFaalfrequentie = source.MofFaalfrequentie;
  destination.DynModel = source.DynModel;
  destination.DynSecties = source.DynSecties;
  destination.DynGeenC = source.DynGeenC;
  destination.Itoe = source.Itoe;
  destination.Nieuw = source.Nieuw;
  destination.WoningAarding = source.WoningAarding;
  destination.WoningRa = source.WoningRa;
  // The seven item lists are copied whatever the flags say, so a light copy of a cable still has
  // its loads and generation. The growths and patterns that the items name remain shared with the
  // source.
  CopyCableLoadList(source.Belastingen, destination.Belastingen);
  CopyCableSAList(source.SAs, destination.SAs);
  CopyCableOVList(source.OVs, destination.OVs);
  CopyCablePVList(source.PVs, destination.PVs);
  CopyCableHeatPumpList(source.Warmtepompen, destination.Warmtepompen);
  CopyCableChargePointList(source.Laadpunten, destination.Laadpunten);
  CopyCableCookingList(source.Kokens, destination.Kokens);
  destination.PVSchaling = source.PVSchaling;
  destination.PVPatroon = source.PVPatroon;
  destination.First_k = source.First_k;
  destination.Sec_k = source.Sec_k;
  destination.First_s_H1 = source.First_s_H1;
  destination.First_s_H2 = source.First_s_H2;
  destination.First_s_H3 = source.First_s_H3;
  destination.First_s_H4 = source.First_s_H4;
  destination.Sec_s_H1 = source.Sec_s_H1;
  destination.Sec_s_H2 = source.Sec_s_H2;
  destination.Sec_s_H3 = source.Sec_s_H3;
  destination.Sec_s_H4 = source.Sec_s_H4;
  // Private records for each side of the cable. On a cable that has none yet they are made only
  // where the source has one, so a nil pointer stays nil. First and Sec share a class, so the
  // compiler does not notice a swap.
  KopieerType(source.First_h_Smeltveiligheidtype, destination.First_h_Smeltveiligheidtype, &CopyFuseType);
  KopieerType(source.Sec_h_Smeltveiligheidtype, destination.Sec_h_Smeltveiligheidtype, &CopyFuseType);
  KopieerType(source.First_h_Stroomtype, destination.First_h_Stroomtype, &CopyCurrentProtectionType);
  KopieerType(source.Sec_h_Stroomtype, destination.Sec_h_Stroomtype, &CopyCurrentProtectionType);
}

void CopyTransformer(const TTrafo& source, TTrafo& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyBranchBase(source, destination, withPresentations, light);
  // The record is private to this transformer, so a later change to the type values of the copy
  // leaves the source's unchanged.
  KopieerType(source.TrafoType, destination.TrafoType, &CopyTransformerType);
  destination.Snom_ = source.Snom_;
  destination.Stepup = source.Stepup;
  destination.FaseDraaiing = source.FaseDraaiing;
  destination.N1 = source.N1;
  destination.Re1 = source.Re1;
  destination.Xe1 = source.Xe1;
  destination.AardingsKnooppunt1 = source.AardingsKnooppunt1;
  destination.N2 = source.N2;
  destination.Re2 = source.Re2;
  destination.Xe2 = source.Xe2;
  destination.AardingsKnooppunt2 = source.AardingsKnooppunt2;
  destination.Trapstand = source.Trapstand;
  destination._Trapstand = source._Trapstand;
  // Taken as one value with the references in it. In a copied group a master transformer is
  // therefore still the original until the caller maps it to its copy.
  destination.SpanningsRegeling = source.SpanningsRegeling;  // with RegelKnooppunt and MasterTrafo
  destination.Dynamischen = source.Dynamischen;
  destination.s_N_PE = source.s_N_PE;
  destination.s_PE_a = source.s_PE_a;
  destination.Ra = source.Ra;
  destination.TrapstandProfiel = source.TrapstandProfiel;
}

void CopyChokeCoil(const TSmoorSpoel& source, TSmoorSpoel& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyBranchBase(source, destination, withPresentations, light);
  // Beyond the common branch fields, the type record is the only thing this copy adds for a choke
  // coil.
  KopieerType(source.SmoorSpoelType, destination.SmoorSpoelType, &CopyChokeCoilType);
}

void CopySpecialTransformer(const TSpecialTrafo& source, TSpecialTrafo& destination, bool withPresentations,
                            bool light) {
  if (&source == &destination) return;
  CopyBranchBase(source, destination, withPresentations, light);
  // The nominal values of the type live in this private record, while the settings below belong to
  // the transformer itself; both are needed for an equal copy.
  KopieerType(source.SpecialTrafoType, destination.SpecialTrafoType, &CopySpecialTransformerType);
  destination.Snom_ = source.Snom_;
  destination.FaseDraaiing = source.FaseDraaiing;
  destination.N = source.N;
  destination.Re = source.Re;
  destination.Xe = source.Xe;
  destination.Trapstand = source.Trapstand;
  destination._Trapstand = source._Trapstand;
  destination.Trapstand_b = source.Trapstand_b;
  destination._Trapstand_b = source._Trapstand_b;
  destination.Trapstand_c = source.Trapstand_c;
  destination._Trapstand_c = source._Trapstand_c;
  // Both regulations are assigned whole, so whatever object they refer to is the same one for
  // source and destination.
  destination.SpanningsRegeling = source.SpanningsRegeling;
  destination.VermogensRegeling = source.VermogensRegeling;
  destination.s_N_PE = source.s_N_PE;
  destination.s_PE_a = source.s_PE_a;
  destination.Ra = source.Ra;
}

void CopyLink(const TLink& source, TLink& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyBranchBase(source, destination, withPresentations, light);
  // A link has no type record in this copy. Its ratings stand in the object itself, so plain
  // assignments already give an independent copy.
  destination.RailVastheid = source.RailVastheid;
  destination.Beperkt = source.Beperkt;
  destination.Inom = source.Inom;
  destination.Ik1s = source.Ik1s;
  destination.First_s_H1 = source.First_s_H1;
  destination.First_s_H2 = source.First_s_H2;
  destination.First_s_H3 = source.First_s_H3;
  destination.First_s_H4 = source.First_s_H4;
  destination.Sec_s_H1 = source.Sec_s_H1;
  destination.Sec_s_H2 = source.Sec_s_H2;
  destination.Sec_s_H3 = source.Sec_s_H3;
  destination.Sec_s_H4 = source.Sec_s_H4;
}

void CopyBranch(const TTak& source, TTak& destination, bool withPresentations, bool light) {
  // Unequal kinds return without a copy and without an error, so a caller that needs to know has
  // to compare the kinds itself. Two objects with kind 0 pass the test and end in the default
  // case, again without a copy.
  const uint8_t kind = GetBranchKindCode(&source);
  if (kind != GetBranchKindCode(&destination)) return;
  switch (kind) {
    case tkVerbinding:
      // The tags agree at this point, so the casts normally succeed; should a tag and the actual
      // class differ, a dynamic_cast to a reference throws std::bad_cast before any field is
      // copied.
      CopyConnection(dynamic_cast<const TVerbinding&>(source), dynamic_cast<TVerbinding&>(destination),
                     withPresentations, light);
      break;
    case tkKabel:
      CopyCable(dynamic_cast<const TKabel&>(source), dynamic_cast<TKabel&>(destination), withPresentations, light);
      break;
    case tkTrafo:
      CopyTransformer(dynamic_cast<const TTrafo&>(source), dynamic_cast<TTrafo&>(destination), withPresentations,
                      light);
      break;
    case tkSmoorSpoel:
      CopyChokeCoil(dynamic_cast<const TSmoorSpoel&>(source), dynamic_cast<TSmoorSpoel&>(destination),
                    withPresentations, light);
      break;
    case tkSpecialTrafo:
      CopySpecialTransformer(dynamic_cast<const TSpecialTrafo&>(source), dynamic_cast<TSpecialTrafo&>(destination),
                             withPresentations, light);
      break;
    case tkLink:
      CopyLink(dynamic_cast<const TLink&>(source), dynamic_cast<TLink&>(destination), withPresentations, light);
      break;
    default: break;
  }
}

// ---- Three-winding transformers ----

void CopyThreeWindingTransformer(const TDwTrafo& source, TDwTrafo& destination, bool withPresentations, bool light) {
  // Does not go through CopyBranchBase, since nodes, switches and bays come in threes here. A
  // common field added to the branches therefore has to be added here separately if it applies to
  // this transformer too.
  if (&source == &destination) return;
  CopyKardonObjectFields(source, destination);
  destination.Nr = source.Nr;
  destination.Naam = source.Naam;
  // The descriptive lines are the only thing that a light copy leaves out of a three-winding
  // transformer.
  if (!light) AssignStringList(source.Bijzonderheden, destination.Bijzonderheden);
  destination.Notitie = source.Notitie;
  // The lists FirstDwTrafos, SecDwTrafos and ThirdDwTrafos of these three nodes are not updated;
  // entering the copy there is left to the caller.
  destination.FirstKnoop = source.FirstKnoop;
  destination.SecKnoop = source.SecKnoop;
  destination.ThirdKnoop = source.ThirdKnoop;
  destination.FirstClosed = source.FirstClosed;
  destination._FirstClosed = source._FirstClosed;
  destination.SecClosed = source.SecClosed;
  destination._SecClosed = source._SecClosed;
  destination.ThirdClosed = source.ThirdClosed;
  destination._ThirdClosed = source._ThirdClosed;
  destination.FirstVeld = source.FirstVeld;
  destination.SecVeld = source.SecVeld;
  destination.ThirdVeld = source.ThirdVeld;
  // Created on the destination when it has no record yet, so a bare new transformer can be passed
  // in.
  KopieerType(source.DwTrafotype, destination.DwTrafotype, &CopyThreeWindingTransformerType);
  destination.Snom1_ = source.Snom1_;
  destination.Snom2_ = source.Snom2_;
  destination.Snom3_ = source.Snom3_;
  destination.FaseDraaiing12 = source.FaseDraaiing12;
  destination.FaseDraaiing13 = source.FaseDraaiing13;
  destination.N1 = source.N1;
  destination.Re1 = source.Re1;
  destination.Xe1 = source.Xe1;
  destination.N2 = source.N2;
  destination.Re2 = source.Re2;
  destination.Xe2 = source.Xe2;
  destination.N3 = source.N3;
  destination.Re3 = source.Re3;
  destination.Xe3 = source.Xe3;
  destination.Trapstand_u = source.Trapstand_u;
  destination._Trapstand_u = source._Trapstand_u;
  destination.Trapstand_i = source.Trapstand_i;
  destination._Trapstand_i = source._Trapstand_i;
  destination.SpanningsRegeling = source.SpanningsRegeling;  // with MasterDwTrafo
  destination.Faalfrequentie = source.Faalfrequentie;
  destination.Reparatieduur = source.Reparatieduur;
  destination.Onderhoudsfrequentie = source.Onderhoudsfrequentie;
  destination.Onderhoudsduur = source.Onderhoudsduur;
  destination.Onderhoudsafbreekduur = source.Onderhoudsafbreekduur;
  if (withPresentations) CopyThreeWindingTransformerPresentationList(source, destination);
}

// ---- Elements ----

void CopyElementBase(const TElement& source, TElement& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyKardonObjectFields(source, destination);
  // Names the source's node, but the copy is not entered in that node's ElementLijst. Elements are
  // owned through that list, so the caller must enter the copy there or look after freeing it.
  destination.Knooppunt = source.Knooppunt;
  destination.SubNr = source.SubNr;
  destination.Naam = source.Naam;
  if (!light) AssignStringList(source.Bijzonderheden, destination.Bijzonderheden);
  destination.Notitie = source.Notitie;
  destination.Closed = source.Closed;
  destination._Closed = source._Closed;
  destination.Veld = source.Veld;
  destination.Faalfrequentie = source.Faalfrequentie;
  destination.Reparatieduur = source.Reparatieduur;
  destination.Onderhoudsfrequentie = source.Onderhoudsfrequentie;
  destination.Onderhoudsduur = source.Onderhoudsduur;
  destination.Onderhoudsafbreekduur = source.Onderhoudsafbreekduur;
  // Pattern and profile are assigned and not duplicated, so both elements follow the same shared
  // objects afterwards.
  destination.Patroon = source.Patroon;
  destination.Profiel = source.Profiel;
  destination.s_L1 = source.s_L1;
  destination.s_L2 = source.s_L2;
  destination.s_L3 = source.s_L3;
  destination.s_N = source.s_N;
  // The element kinds have one presentation class in common, so this single call serves them all
  // and the concrete copies need none.
  if (withPresentations) CopyElementPresentationList(source, destination);
}

void CopySource(const TNetvoeding& source, TNetvoeding& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  // These four values complete a source; it has no type record in this copy, so nothing is
  // allocated beyond what the base does.
  destination.Umin = source.Umin;
  destination.Umax = source.Umax;
  destination.Uref = source.Uref;
  destination.Sk2nom = source.Sk2nom;
}

void CopySynchronousGenerator(const TSyngen& source, TSyngen& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Regeling = source.Regeling;
  destination._Regeling = source._Regeling;
  // Pref and _Pref are copied separately, as are the other pairs of this form, so a copy taken
  // while the two differ keeps that difference.
  destination.Pref = source.Pref;
  destination._Pref = source._Pref;
  destination.fPStatiek = source.fPStatiek;
  destination.IsochroneRegeling = source.IsochroneRegeling;
  destination._IsochroneRegeling = source._IsochroneRegeling;
  destination.Cosref = source.Cosref;
  destination.Qref = source.Qref;
  destination.Uref = source.Uref;
  destination.UQstatiek = source.UQstatiek;
  // The node named here, like the one in AardingsKnooppunt below, stays the same for both
  // generators; a copy that goes into another network needs both mapped to nodes there.
  destination.RegelKnooppunt = source.RegelKnooppunt;
  destination.QgrensTaktiek = source.QgrensTaktiek;
  destination.PQgrens = source.PQgrens;
  destination.NeemtQ = source.NeemtQ;
  destination.N = source.N;
  destination.Re = source.Re;
  destination.Xe = source.Xe;
  destination.AardingsKnooppunt = source.AardingsKnooppunt;
  destination.Pnom_ = source.Pnom_;
  KopieerType(source.SyngenType, destination.SyngenType, &CopySynchronousGeneratorType);
}

void CopySynchronousMotor(const TSynMot& source, TSynMot& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Pref = source.Pref;
  destination._Pref = source._Pref;
  destination.Cosref = source.Cosref;
  destination.LevertQ = source.LevertQ;
  destination.NietTerug = source.NietTerug;
  destination.N = source.N;
  destination.Re = source.Re;
  destination.Xe = source.Xe;
  destination.AardingsKnooppunt = source.AardingsKnooppunt;
  // Source and destination each keep a record of their own, so replacing the type of one motor
  // later leaves the other as it was.
  KopieerType(source.SynMotType, destination.SynMotType, &CopySynchronousMotorType);
}

void CopyAsynchronousGenerator(const TASynGen& source, TASynGen& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  // One power pair and one type record are all that this kind adds; the rest of an asynchronous
  // generator comes from the element base.
  destination.Pref = source.Pref;
  destination._Pref = source._Pref;
  KopieerType(source.AsynGenType, destination.AsynGenType, &CopyAsynchronousGeneratorType);
}

void CopyAsynchronousMotor(const TASynMot& source, TASynMot& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Fase = source.Fase;
  destination.InschakelFrequentie = source.InschakelFrequentie;
  destination.Pmech = source.Pmech;
  destination._Pmech = source._Pmech;
  destination.Aansluitwijze = source.Aansluitwijze;
  destination.CosOmvormer = source.CosOmvormer;
  destination.IaInom = source.IaInom;
  destination.ta = source.ta;
  destination.NietTerug = source.NietTerug;
  destination.AutoTrafo = source.AutoTrafo;
  // Two records of different classes. The template of KopieerType ties source, destination and
  // copy function to one class, so mixing up these two lines does not compile.
  KopieerType(source.AsynMotType, destination.AsynMotType, &CopyAsynchronousMotorType);
  KopieerType(source.HarmonischenType, destination.HarmonischenType, &CopyHarmonicsType);
}

void CopyAsynchronousMotorGroup(const TASynMotGroep& source, TASynMotGroep& destination, bool withPresentations,
                                bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Aantal = source.Aantal;
  destination.AantalIn = source.AantalIn;
  destination._AantalIn = source._AantalIn;
  destination.Bref = source.Bref;
  destination._Bref = source._Bref;
  // One type record serves the whole group and has the class that a single motor uses, so the same
  // copy function applies; the numbers of motors are copied apart from it above.
  KopieerType(source.AsynMotType, destination.AsynMotType, &CopyAsynchronousMotorType);
}

void CopyLoad(const TBelasting& source, TBelasting& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.P = source.P;
  destination._P = source._P;
  destination.Q = source.Q;
  destination._Q = source._Q;
  destination.Gedrag = source.Gedrag;
  // A growth is a shared object, so changing it later affects both loads; the powers in this
  // function are values and go their own way.
  destination.Groei = source.Groei;
  destination.Grootverbruikers = source.Grootverbruikers;
  destination.Royaalverbruikers = source.Royaalverbruikers;
  destination.Kleinverbruikers = source.Kleinverbruikers;
  destination.PIR_Zonnepanelen = source.PIR_Zonnepanelen;
  destination.PIR_HRe = source.PIR_HRe;
  destination.PIR_Wind = source.PIR_Wind;
  destination.PIR_Water = source.PIR_Water;
  destination.PIR_WKK = source.PIR_WKK;
  destination.N = source.N;
  destination.Re = source.Re;
  destination.Xe = source.Xe;
  destination.AardingsKnooppunt = source.AardingsKnooppunt;
  // Two records of one class: the compiler cannot catch an exchange of Variabel and Vast, so the
  // names have to match within each call.
  KopieerType(source.VariabelHarmonischenType, destination.VariabelHarmonischenType, &CopyHarmonicsType);
  KopieerType(source.VastHarmonischenType, destination.VastHarmonischenType, &CopyHarmonicsType);
  destination.GedragSoort = source.GedragSoort;
  destination.Pa = source.Pa;
  destination.Qa = source.Qa;
  destination.Pb = source.Pb;
  destination.Qb = source.Qb;
  destination.Pc = source.Pc;
  destination.Qc = source.Qc;
  destination.Pab = source.Pab;
  destination.Qab = source.Qab;
  destination.Pac = source.Pac;
  destination.Qac = source.Qac;
  destination.Pbc = source.Pbc;
  destination.Qbc = source.Qbc;
  destination.PiektOmgekeerd = source.PiektOmgekeerd;
  destination.InschakelFrequentie = source.InschakelFrequentie;
}

void CopyTransformerLoad(const TTrafoBel& source, TTrafoBel& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Belasting = source.Belasting;
  destination.Opwekking = source.Opwekking;  // with its pattern and profile
  destination.PV = source.PV;
  destination.Gedrag = source.Gedrag;
  destination.Groei = source.Groei;
  destination.Grootverbruikers = source.Grootverbruikers;
  destination.Royaalverbruikers = source.Royaalverbruikers;
  destination.Kleinverbruikers = source.Kleinverbruikers;
  destination.PIR_Zonnepanelen = source.PIR_Zonnepanelen;
  destination.PIR_HRe = source.PIR_HRe;
  destination.PIR_Wind = source.PIR_Wind;
  destination.PIR_Water = source.PIR_Water;
  destination.PIR_WKK = source.PIR_WKK;
  // Three private records, two for harmonics and one for the transformer. The last has the class
  // that a TTrafo uses, so a field added to that type needs handling in only one copy function.
  KopieerType(source.VariabelHarmonischenType, destination.VariabelHarmonischenType, &CopyHarmonicsType);
  KopieerType(source.VastHarmonischenType, destination.VastHarmonischenType, &CopyHarmonicsType);
  KopieerType(source.TrafoType, destination.TrafoType, &CopyTransformerType);
  destination.Trapstand = source.Trapstand;
  destination._Trapstand = source._Trapstand;
}

void CopyShuntCapacitor(const TCondensator& source, TCondensator& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  // The capacitor's own nominal voltage, separate from the Unom of its node; neither is derived
  // from the other here.
  destination.Unom = source.Unom;
  destination.Q = source.Q;
  destination._Q = source._Q;
  destination.N = source.N;
  destination.Re = source.Re;
  destination.Xe = source.Xe;
  destination.AardingsKnooppunt = source.AardingsKnooppunt;
  destination.Regeling = source.Regeling;
  destination.Uin = source.Uin;
  destination.Uuit = source.Uuit;
  destination.PassiefFilter = source.PassiefFilter;
  // The measuring field in this filter stays the source's, so a capacitor copied with its
  // measuring field still looks at the original until the caller redirects it.
  destination.ActiefFilter = source.ActiefFilter;  // with its measuring field as a reference
}

void CopyShuntCoil(const TSpoel& source, TSpoel& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  // The same fields as for the capacitor except the two filters, so a change to a field they have
  // in common belongs in both functions.
  destination.Unom = source.Unom;
  destination.Q = source.Q;
  destination._Q = source._Q;
  destination.N = source.N;
  destination.Re = source.Re;
  destination.Xe = source.Xe;
  destination.AardingsKnooppunt = source.AardingsKnooppunt;
  destination.Regeling = source.Regeling;
  destination.Uin = source.Uin;
  destination.Uuit = source.Uuit;
}

void CopyEarthingTransformer(const TNultrafo& source, TNultrafo& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  // The earthing fields are values of the object and go along even when there is no type record to
  // copy.
  destination.N = source.N;
  destination.Re = source.Re;
  destination.Xe = source.Xe;
  destination.AardingsKnooppunt = source.AardingsKnooppunt;
  KopieerType(source.NulTrafoType, destination.NulTrafoType, &CopyEarthingTransformerType);
}

void CopyWindTurbine(const TWindturbine& source, TWindturbine& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Opgave = source.Opgave;
  destination.Windsnelheid = source.Windsnelheid;
  destination._Windsnelheid = source._Windsnelheid;
  destination.Pref = source.Pref;
  destination._Pref = source._Pref;
  destination.Ashoogte = source.Ashoogte;
  KopieerType(source.WindturbineType, destination.WindturbineType, &CopyWindTurbineType);
  // Assigned whole, which holds only as long as this inverter owns nothing by pointer. The
  // inverters of the battery and the PV element have private type records and are handled
  // differently.
  destination.Inverter = source.Inverter;
}

void CopyHouseConnection(const TAansluiting& source, TAansluiting& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Adres = source.Adres;
  destination.Postcode = source.Postcode;
  destination.Woonplaats = source.Woonplaats;
  destination.k = source.k;
  destination.s_PE = source.s_PE;
  destination.s_Nh_PEh = source.s_Nh_PEh;
  destination.s_PEh_PEh = source.s_PEh_PEh;
  destination.s_PEh_a = source.s_PEh_a;
  destination.s_Hh = source.s_Hh;
  destination.Ra = source.Ra;
  destination.Aardingsconfiguratie = source.Aardingsconfiguratie;
  destination.Lengte = source.Lengte;
  // These three records hang directly on the connection, so no assignment of a sub-record below
  // touches their pointers and they need no saving.
  KopieerType(source.Kabeltype, destination.Kabeltype, &CopyCableType);
  KopieerType(source.Smeltveiligheidtype, destination.Smeltveiligheidtype, &CopyFuseType);
  KopieerType(source.Stroomtype, destination.Stroomtype, &CopyCurrentProtectionType);
  destination.Fasen = source.Fasen;
  destination.Aansluitwaarde = source.Aansluitwaarde;
  destination.Iaardlek = source.Iaardlek;
  destination.Soort = source.Soort;
  destination.Risico = source.Risico;
  destination.Belasting = source.Belasting;

  // The sub-records are taken whole, except the type records they own, which stay the
  // destination's and take the source's values, and the SA's working per-phase counts.
  {
    // The pointer is put aside, the sub-record assigned, the pointer put back, and only then are
    // the values copied. Copying before the restore would write the source's record onto itself;
    // without the restore both connections would own one record and the destination's would be
    // lost.
    TBelastingType* const eigenType = destination.SA.Belastingtype;
    const auto perFase = destination.SA.AantalPerFase;
    destination.SA = source.SA;
    destination.SA.Belastingtype = eigenType;
    destination.SA.AantalPerFase = perFase;
    KopieerType(source.SA.Belastingtype, destination.SA.Belastingtype, &CopyLoadType);
  }
  destination.Koken = source.Koken;
  {
    // The same steps for the OV part, which has no working field to keep back besides its type
    // record.
    TOVType* const eigenType = destination.OV.OVtype;
    destination.OV = source.OV;
    destination.OV.OVtype = eigenType;
    KopieerType(source.OV.OVtype, destination.OV.OVtype, &CopyOVType);
  }
  destination.Warmtepomp = source.Warmtepomp;
  destination.Laadpunt = source.Laadpunt;
  destination.LaadpuntPotentieel = source.LaadpuntPotentieel;
  destination.Opwekking = source.Opwekking;
  {
    // The record sits one level deeper, inside the inverter, but assigning PV overwrites that
    // pointer all the same. It is therefore saved and restored by its full path.
    TRendementType* const eigenType = destination.PV.Inverter.RendementType;
    destination.PV = source.PV;
    destination.PV.Inverter.RendementType = eigenType;
    KopieerType(source.PV.Inverter.RendementType, destination.PV.Inverter.RendementType, &CopyEfficiencyType);
  }
  destination.PVpotentieel = source.PVpotentieel;
  {
    // A destination without a record has nil here and gets nil back after the assignment;
    // KopieerType then makes a new one if the source has one. The source's own pointer thus does
    // not remain in the destination.
    TRendementType* const eigenType = destination.Windmolen.Inverter.RendementType;
    destination.Windmolen = source.Windmolen;
    destination.Windmolen.Inverter.RendementType = eigenType;
    KopieerType(source.Windmolen.Inverter.RendementType, destination.Windmolen.Inverter.RendementType,
                &CopyEfficiencyType);
  }
  {
    // Two records to hold back, for charging and for discharging. Both must be saved before the
    // one assignment, which overwrites them together.
    TRendementType* const eigenOplaad = destination.Accu.Inverter.OplaadRendementType;
    TRendementType* const eigenOntlaad = destination.Accu.Inverter.OntlaadRendementType;
    destination.Accu = source.Accu;
    destination.Accu.Inverter.OplaadRendementType = eigenOplaad;
    destination.Accu.Inverter.OntlaadRendementType = eigenOntlaad;
    KopieerType(source.Accu.Inverter.OplaadRendementType, destination.Accu.Inverter.OplaadRendementType,
                &CopyEfficiencyType);
    KopieerType(source.Accu.Inverter.OntlaadRendementType, destination.Accu.Inverter.OntlaadRendementType,
                &CopyEfficiencyType);
  }
  destination.HEMS = source.HEMS;
  destination.GX = source.GX;
  destination.GY = source.GY;
  CopyGeoPointList(source.GeoSerie, destination.GeoSerie);  // also when light
  destination.IX = source.IX;
  destination.IY = source.IY;
}

void CopyBattery(const TAccu& source, TAccu& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Eenfasig = source.Eenfasig;
  destination.Fase = source.Fase;
  destination.Capaciteit = source.Capaciteit;
  destination.Crate = source.Crate;
  destination.SoC = source.SoC;
  destination._SoC = source._SoC;
  destination.Soort = source.Soort;
  // Only these two values are taken from the inverter by assignment, so its record pointers are
  // not overwritten and need no saving, unlike in the battery part of a house connection. A plain
  // field added to the inverter has to be listed here.
  destination.Inverter.Pnom = source.Inverter.Pnom;
  destination.Inverter.IkInom = source.Inverter.IkInom;
  KopieerType(source.Inverter.OplaadRendementType, destination.Inverter.OplaadRendementType, &CopyEfficiencyType);
  KopieerType(source.Inverter.OntlaadRendementType, destination.Inverter.OntlaadRendementType,
              &CopyEfficiencyType);
  destination.Pref = source.Pref;
  destination._Pref = source._Pref;
  destination.Qref = source.Qref;
  destination._Qref = source._Qref;
  destination.Q_Patroon = source.Q_Patroon;
  KopieerType(source.HarmonischenType, destination.HarmonischenType, &CopyHarmonicsType);
}

void CopyPV(const TPV& source, TPV& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyElementBase(source, destination, withPresentations, light);
  destination.Eenfasig = source.Eenfasig;
  destination.Fase = source.Fase;
  destination.Schaling = source.Schaling;
  destination._Schaling = source._Schaling;
  destination.Breedtegraad = source.Breedtegraad;
  destination.Lengtegraad = source.Lengtegraad;
  destination.Paneel = source.Paneel;
  {
    // The inverter is assigned whole here, so its type record has to be held back and put in place
    // again before the values are copied into it.
    TRendementType* const eigenType = destination.Inverter.RendementType;
    destination.Inverter = source.Inverter;  // with the measuring field of its P control as a reference
    destination.Inverter.RendementType = eigenType;
    KopieerType(source.Inverter.RendementType, destination.Inverter.RendementType, &CopyEfficiencyType);
  }
  // Stands outside the inverter, so the assignment above did not touch it and KopieerType alone is
  // enough.
  KopieerType(source.HarmonischenType, destination.HarmonischenType, &CopyHarmonicsType);
}

void CopyElement(const TElement& source, TElement& destination, bool withPresentations, bool light) {
  // The same contract as CopyBranch: unequal kinds end without a copy or an error, and the caller
  // gets no sign of it.
  const uint8_t kind = GetElementKindCode(&source);
  if (kind != GetElementKindCode(&destination)) return;
  const bool p = withPresentations;
  const bool l = light;
  // A new element kind needs a case here. Without one it would fall to the default, and a copy
  // would leave the destination unchanged.
  switch (kind) {
    case ekNetvoeding:
      CopySource(dynamic_cast<const TNetvoeding&>(source), dynamic_cast<TNetvoeding&>(destination), p, l);
      break;
    case ekSyngen:
      CopySynchronousGenerator(dynamic_cast<const TSyngen&>(source), dynamic_cast<TSyngen&>(destination), p, l);
      break;
    case ekSynMot:
      CopySynchronousMotor(dynamic_cast<const TSynMot&>(source), dynamic_cast<TSynMot&>(destination), p, l);
      break;
    case ekASynGen:
      CopyAsynchronousGenerator(dynamic_cast<const TASynGen&>(source), dynamic_cast<TASynGen&>(destination), p, l);
      break;
    case ekASynMot:
      CopyAsynchronousMotor(dynamic_cast<const TASynMot&>(source), dynamic_cast<TASynMot&>(destination), p, l);
      break;
    case ekASynMotGroep:
      CopyAsynchronousMotorGroup(dynamic_cast<const TASynMotGroep&>(source), dynamic_cast<TASynMotGroep&>(destination),
                                 p, l);
      break;
    case ekBelasting:
      CopyLoad(dynamic_cast<const TBelasting&>(source), dynamic_cast<TBelasting&>(destination), p, l);
      break;
    case ekTrafoBel:
      CopyTransformerLoad(dynamic_cast<const TTrafoBel&>(source), dynamic_cast<TTrafoBel&>(destination), p, l);
      break;
    case ekCondensator:
      CopyShuntCapacitor(dynamic_cast<const TCondensator&>(source), dynamic_cast<TCondensator&>(destination), p, l);
      break;
    case ekSpoel: CopyShuntCoil(dynamic_cast<const TSpoel&>(source), dynamic_cast<TSpoel&>(destination), p, l); break;
    case ekNultrafo:
      CopyEarthingTransformer(dynamic_cast<const TNultrafo&>(source), dynamic_cast<TNultrafo&>(destination), p, l);
      break;
    case ekWindturbine:
      CopyWindTurbine(dynamic_cast<const TWindturbine&>(source), dynamic_cast<TWindturbine&>(destination), p, l);
      break;
    case ekAansluiting:
      CopyHouseConnection(dynamic_cast<const TAansluiting&>(source), dynamic_cast<TAansluiting&>(destination), p, l);
      break;
    case ekAccu: CopyBattery(dynamic_cast<const TAccu&>(source), dynamic_cast<TAccu&>(destination), p, l); break;
    case ekPV: CopyPV(dynamic_cast<const TPV&>(source), dynamic_cast<TPV&>(destination), p, l); break;
    default: break;
  }
}

// ---- Secondary objects ----

void CopySecondaryBase(const TSecundair& source, TSecundair& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopyKardonObjectFields(source, destination);
  destination.Nr = source.Nr;
  destination.Naam = source.Naam;
  // This is the only effect of the light flag on a secondary object; the concrete copies below
  // merely pass it on.
  if (!light) AssignStringList(source.Bijzonderheden, destination.Bijzonderheden);
  destination.Notitie = source.Notitie;
  // The branch or element that the source sits on. When that object is copied too, the caller has
  // to join the copied secondary object to the copy; Zijde is taken unchanged and so counts from
  // the same end.
  destination.KardonObject = source.KardonObject;
  destination.Zijde = source.Zijde;
  destination.Standaardiseerbaar = source.Standaardiseerbaar;
  if (withPresentations) CopySecondaryPresentationList(source, destination);
}

void CopyMeasuringField(const TMeetveld& source, TMeetveld& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopySecondaryBase(source, destination, withPresentations, light);
  destination.SpanningMeetTrafo.Aanwezig = source.SpanningMeetTrafo.Aanwezig;
  destination.SpanningMeetTrafo.Functie = source.SpanningMeetTrafo.Functie;
  KopieerType(source.SpanningMeetTrafo.SpanningMeetTrafoType, destination.SpanningMeetTrafo.SpanningMeetTrafoType,
              &CopyVoltageMeasuringTransformerType);
  // The current transformers are numbered 1 and 2, so the loop does not start at 0. They are
  // copied by field, as the voltage transformer above, to keep each type record with its own side.
  for (int i = 1; i <= 2; ++i) {
    const TStroomMeetTrafo& s = source.StroomMeetTrafo[i];
    TStroomMeetTrafo& d = destination.StroomMeetTrafo[i];
    d.Aanwezig = s.Aanwezig;
    d.Functie = s.Functie;
    KopieerType(s.StroomMeetTrafoType, d.StroomMeetTrafoType, &CopyCurrentMeasuringTransformerType);
  }
  // The measurements are copied in both modes, unlike Bijzonderheden, so a light copy of a
  // measuring field can still be large.
  AssignStringList(source.Metingen, destination.Metingen);
  destination.Metingenbestanden = source.Metingenbestanden;
}

void CopyLoadSwitch(const TLastSchakelaar& source, TLastSchakelaar& destination, bool withPresentations,
                    bool light) {
  if (&source == &destination) return;
  CopySecondaryBase(source, destination, withPresentations, light);
  KopieerType(source.LastSchakelaarType, destination.LastSchakelaarType, &CopyLoadSwitchType);
  destination.Scheiding = source.Scheiding;
  destination.Afstandbediening = source.Afstandbediening;
  // The failure and repair values of the switch itself, separate from the fields of the same name
  // on the branch or element it sits on.
  destination.Faalfrequentie = source.Faalfrequentie;
  destination.Reparatieduur = source.Reparatieduur;
}

void CopyFuse(const TSmeltVeiligheid& source, TSmeltVeiligheid& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopySecondaryBase(source, destination, withPresentations, light);
  // A fuse adds nothing but its type record to the common secondary fields.
  KopieerType(source.SmeltveiligheidType, destination.SmeltveiligheidType, &CopyFuseType);
}

void CopyCircuitBreaker(const TVermogenSchakelaar& source, TVermogenSchakelaar& destination,
                        bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopySecondaryBase(source, destination, withPresentations, light);
  KopieerType(source.VermogenSchakelaarType, destination.VermogenSchakelaarType, &CopyCircuitBreakerType);
  destination.EigenlijkLastschakelaar = source.EigenlijkLastschakelaar;
  // From here each protection is a group of its setting, its private type record and, where it has
  // them, its direction and RCA. Several records have the same class, so the compiler does not
  // notice a 1 exchanged for a 2; the numbers must agree within each call.
  destination.Stroom1 = source.Stroom1;
  KopieerType(source.StroomType1, destination.StroomType1, &CopyCurrentProtectionType);
  destination.StroomRichting1 = source.StroomRichting1;
  destination.StroomRCA1 = source.StroomRCA1;
  destination.Stroom2 = source.Stroom2;
  KopieerType(source.StroomType2, destination.StroomType2, &CopyCurrentProtectionType);
  destination.StroomRichting2 = source.StroomRichting2;
  destination.StroomRCA2 = source.StroomRCA2;
  destination.Aard1 = source.Aard1;
  KopieerType(source.Aardtype1, destination.Aardtype1, &CopyCurrentProtectionType);
  destination.AardRichting1 = source.AardRichting1;
  destination.AardRCA1 = source.AardRCA1;
  destination.Aard2 = source.Aard2;
  KopieerType(source.Aardtype2, destination.Aardtype2, &CopyCurrentProtectionType);
  destination.AardRichting2 = source.AardRichting2;
  destination.AardRCA2 = source.AardRCA2;
  destination.Onbalans = source.Onbalans;
  KopieerType(source.OnbalansType, destination.OnbalansType, &CopyCurrentProtectionType);
  destination.Spanning = source.Spanning;
  KopieerType(source.SpanningType, destination.SpanningType, &CopyVoltageProtectionType);
  destination.SpanningRichting = source.SpanningRichting;
  destination.SpanningRCA = source.SpanningRCA;
  destination.Distantie = source.Distantie;
  KopieerType(source.DistantieType, destination.DistantieType, &CopyDistanceProtectionType);
  destination.Thermisch = source.Thermisch;
  destination.Differentiaal = source.Differentiaal;  // AndereMeetpunten names the same objects
  destination.AardDifferentiaal = source.AardDifferentiaal;
  destination.Meeneem = source.Meeneem;
  // This list, like BlokkeerBeveiligingen and ReserveSchakelaars below, is assigned as it is. Its
  // entries still name what the source's entries name, also when the breaker is copied into
  // another network.
  destination.MeeneemSchakelaars = source.MeeneemSchakelaars;
  destination.MeeneemTijd = source.MeeneemTijd;
  destination.Blokkeer = source.Blokkeer;
  destination.BlokkeerBeveiligingen = source.BlokkeerBeveiligingen;
  destination.Reserve = source.Reserve;
  destination.ReserveSchakelaars = source.ReserveSchakelaars;
  destination.ReserveTijd = source.ReserveTijd;
  destination.VerreMelding = source.VerreMelding;
  destination.Afstandbediening = source.Afstandbediening;
  destination.Weigerkans = source.Weigerkans;
  destination.Faalfrequentie = source.Faalfrequentie;
  destination.Reparatieduur = source.Reparatieduur;
  destination.SpontaanFrequentie = source.SpontaanFrequentie;
  destination.Weigerend = source.Weigerend;
}

void CopyFaultIndicator(const TVerklikker& source, TVerklikker& destination, bool withPresentations, bool light) {
  if (&source == &destination) return;
  CopySecondaryBase(source, destination, withPresentations, light);
  // The indicator's settings stand in the object itself, without a type record, so assignments
  // give an independent copy.
  destination.FaseStroom = source.FaseStroom;
  destination.FaseRichtingsgevoelig = source.FaseRichtingsgevoelig;
  destination.FaseResponsTijd = source.FaseResponsTijd;
  destination.AardStroom = source.AardStroom;
  destination.AardResponsTijd = source.AardResponsTijd;
  destination.AutoReset = source.AutoReset;
  destination.VerreMelding = source.VerreMelding;
}

void CopySecondary(const TSecundair& source, TSecundair& destination, bool withPresentations, bool light) {
  // Unlike CopyBranch and CopyElement this has no test on equal kinds: a destination of another
  // kind gives std::bad_cast, so the caller must be ready for an exception. A source without a
  // kind code falls to the default and copies nothing.
  const bool p = withPresentations;
  const bool l = light;
  // The destination is converted first, so that a destination of another kind throws
  // before anything is copied.
  switch (GetSecondaryKindCode(&source)) {
    case skMeetveld: {
      auto& d = dynamic_cast<TMeetveld&>(destination);
      CopyMeasuringField(dynamic_cast<const TMeetveld&>(source), d, p, l);
      break;
    }
    case skLastSchakelaar: {
      auto& d = dynamic_cast<TLastSchakelaar&>(destination);
      CopyLoadSwitch(dynamic_cast<const TLastSchakelaar&>(source), d, p, l);
      break;
    }
    case skSmeltVeiligheid: {
      auto& d = dynamic_cast<TSmeltVeiligheid&>(destination);
      CopyFuse(dynamic_cast<const TSmeltVeiligheid&>(source), d, p, l);
      break;
    }
    case skVermogenSchakelaar: {
      auto& d = dynamic_cast<TVermogenSchakelaar&>(destination);
      CopyCircuitBreaker(dynamic_cast<const TVermogenSchakelaar&>(source), d, p, l);
      break;
    }
    case skVerklikker: {
      auto& d = dynamic_cast<TVerklikker&>(destination);
      CopyFaultIndicator(dynamic_cast<const TVerklikker&>(source), d, p, l);
      break;
    }
    default: break;
  }
}

// ---- Annotations ----

void CopyText(const TTekst& source, TTekst& destination, bool withPresentations) {
  if (&source == &destination) return;
  // Texts, frames and legends have no light mode, so their lines are copied in full each time.
  CopyKardonObjectFields(source, destination);
  destination.Nr = source.Nr;
  AssignStringList(source.Tekst, destination.Tekst);
  AssignStringList(source.Strings, destination.Strings);
  if (withPresentations) CopyTextPresentationList(source, destination);
}

void CopyFrame(const TKader& source, TKader& destination, bool withPresentations) {
  if (&source == &destination) return;
  CopyKardonObjectFields(source, destination);
  destination.Nr = source.Nr;
  destination.Naam = source.Naam;
  AssignStringList(source.Bijzonderheden, destination.Bijzonderheden);
  AssignStringList(source.Tekst, destination.Tekst);
  destination.Container = source.Container;
  destination.Afbeelding = source.Afbeelding;
  // The picture is duplicated and not shared, so the cost in memory of copying a frame grows with
  // its picture.
  KopieerPicture(source.Picture, destination.Picture);
  AssignStringList(source.Strings, destination.Strings);
  // The frame's geographic outline is owned by point, like that of a branch, and is matched series
  // by series.
  CopyGeoSeriesList(source.GeoSeriesLijst, destination.GeoSeriesLijst);
  if (withPresentations) CopyFramePresentationList(source, destination);
}

void CopyLegend(const TLegenda& source, TLegenda& destination, bool withPresentations) {
  if (&source == &destination) return;
  CopyKardonObjectFields(source, destination);
  destination.Nr = source.Nr;
  destination.Rijen = source.Rijen;
  destination.Kolommen = source.Kolommen;
  AssignStringList(source.Samenvoegingen, destination.Samenvoegingen);
  // Cells are not reused by position as in KopieerLijst: the old ones are deleted and new ones
  // made, so a pointer held to a cell of the destination is invalid after this call.
  for (TLegendaCel* cel : destination.Cellen) delete cel;
  // AddLegendCell adds to this list, so the pointers to the deleted cells have to be out of it
  // first.
  destination.Cellen.clear();
  for (const TLegendaCel* s : source.Cellen) {
    if (s == nullptr) continue;
    TLegendaCel* d = AddLegendCell(&destination);
    // A cell carries its own row and column, so skipping an empty source slot shifts no other cell
    // in the grid.
    d->Rij = s->Rij;
    d->Kolom = s->Kolom;
    d->TekstGrootte = s->TekstGrootte;
    AssignStringList(s->Tekst, d->Tekst);
    AssignStringList(s->Strings, d->Strings);
    KopieerPicture(s->Picture, d->Picture);
  }
  if (withPresentations) CopyLegendPresentationList(source, destination);
}

// ---- Sheets and shared objects ----

void CopySheet(const TSheet& source, TSheet& destination) {
  if (&source == &destination) return;
  // Only the settings of the sheet go along. What is drawn on it is not touched: presentations
  // name their sheet through Sheet and go on naming the source.
  destination.Deleted = source.Deleted;
  destination.Nr = source.Nr;
  destination.Naam = source.Naam;
  destination.Kleur = source.Kleur;
  destination.GrofRasterBreedte = source.GrofRasterBreedte;
  destination.GrofRasterHoogte = source.GrofRasterHoogte;
  destination.KaartBladBreedte = source.KaartBladBreedte;
  destination.KaartBladHoogte = source.KaartBladHoogte;
  destination.KaartBladRasterBreedte = source.KaartBladRasterBreedte;
  destination.KaartBladRasterHoogte = source.KaartBladRasterHoogte;
  destination.KaartBladRasterLinks = source.KaartBladRasterLinks;
  destination.KaartBladRasterBoven = source.KaartBladRasterBoven;
  destination.KaartBladNummering = source.KaartBladNummering;
  destination.KaartBladNummerOffset = source.KaartBladNummerOffset;
  AssignStringList(source.Commentaar, destination.Commentaar);
}

void CopyLoadBehaviour(const TGedrag& source, TGedrag& destination) {
  // The whole assignment below includes Nr, so the copy takes the source's number; a caller that
  // keeps both in one network has to give one of them another.
  if (&source == &destination) return;
  destination = source;  // Deleted, Nr, Naam, ConstP, ConstQ
}

void CopyLoadGrowth(const TGroei& source, TGroei& destination) {
  // Assigning the growth whole holds only while TGroei owns nothing by pointer; the load pattern
  // below shows the form for a class that does.
  if (&source == &destination) return;
  destination = source;  // Deleted, Nr, Naam, Schaling, Groei, GroeiSoort
}

void CopyLoadPattern(const TPatroon& source, TPatroon& destination) {
  if (&source == &destination) return;
  // Not assigned whole as the behaviour and the growth are, because PatroonType is a private
  // record and must stay with its own pattern.
  destination.Deleted = source.Deleted;
  destination.Nr = source.Nr;
  destination.Naam = source.Naam;
  KopieerType(source.PatroonType, destination.PatroonType, &CopyLoadPatternType);
}

void CopyRailSystem(const TRailSysteem& source, TRailSysteem& destination) {
  if (&source == &destination) return;
  // The nodes of the rail system are not involved: they refer to it through Railsysteem, and
  // copying it changes none of those references.
  destination.Nr = source.Nr;
  destination.Deleted = source.Deleted;
  destination.Naam = source.Naam;
}

void CopyStoredSelection(const TSelectie& source, TSelectie& destination) {
  if (&source == &destination) return;
  destination.Deleted = source.Deleted;
  destination.Naam = source.Naam;
  // The list of members is copied but the members are not, so both selections name the same
  // objects.
  destination.KardonObjecten = source.KardonObjecten;
}

void CopyVariant(const TVariant& source, TVariant& destination) {
  if (&source == &destination) return;
  destination.Deleted = source.Deleted;
  destination.Naam = source.Naam;
  destination.Omschrijving = source.Omschrijving;
  // Each item is assigned into an item that the destination owns, in the source's order; an object
  // that an item refers to stays shared between the two variants.
  KopieerPlainLijst(
      source.Items, destination.Items, [](const TVariantItem& s, TVariantItem& d) { d = s; },
      &VerwijderPlain<TVariantItem>);
}

void CopyScenario(const TScenario& source, TScenario& destination) {
  if (&source == &destination) return;
  destination.Deleted = source.Deleted;
  destination.Naam = source.Naam;
  destination.Omschrijving = source.Omschrijving;
  // As for a variant. An item class that came to own a record would need its own copy and free
  // functions in place of this assignment and plain delete.
  KopieerPlainLijst(
      source.Items, destination.Items, [](const TScenarioItem& s, TScenarioItem& d) { d = s; },
      &VerwijderPlain<TScenarioItem>);
}

void CopyMutualCoupling(const TMutueel& source, TMutueel& destination) {
  if (&source == &destination) return;
  destination.Deleted = source.Deleted;
  // References to the two coupled connections. After a copy into another network they still name
  // the original pair until the caller maps them.
  destination.Verbinding1 = source.Verbinding1;
  destination.Verbinding2 = source.Verbinding2;
  destination.R00 = source.R00;
  destination.X00 = source.X00;
}

void CopyDynamicCase(const TDynamischenCasus& source, TDynamischenCasus& destination) {
  if (&source == &destination) return;
  // The case's events are owned and replaced by position below, while an object that an event
  // refers to remains the source's.
  destination.Deleted = source.Deleted;
  destination.Naam = source.Naam;
  destination.Omschrijving = source.Omschrijving;
  // Every field of an event, which poles a closing breaker closes included.
  KopieerPlainLijst(
      source.Gebeurtenissen, destination.Gebeurtenissen,
      [](const TDynamischenGebeurtenis& s, TDynamischenGebeurtenis& d) { d = s; },
      &VerwijderPlain<TDynamischenGebeurtenis>);
}

// ---- Comparing shared objects ----

bool SameLoadBehaviour(const TGedrag& a, const TGedrag& b) {
  // Nr and Deleted are not compared: behaviours numbered 3 and 7 with equal names and constants
  // count as the same. The constants must be exactly equal, without a tolerance.
  return a.Naam == b.Naam && a.ConstP == b.ConstP && a.ConstQ == b.ConstQ;
}

bool SameLoadGrowth(const TGroei& a, const TGroei& b) {
  // Here too Nr and Deleted do not count. A scale of 2.0 against 2.01 already makes two growths
  // different, whatever their names.
  return a.Naam == b.Naam && a.GroeiSoort == b.GroeiSoort && a.Schaling == b.Schaling && a.Groei == b.Groei;
}

bool SameLoadPattern(const TPatroon& a, const TPatroon& b) {
  if (a.Naam != b.Naam) return false;
  // The pointers are compared only when at least one is nil, so the result is true just when both
  // are. Past this line both records exist and can be dereferenced.
  if (a.PatroonType == nullptr || b.PatroonType == nullptr) return a.PatroonType == b.PatroonType;
  const TPatroonType& ta = *a.PatroonType;
  const TPatroonType& tb = *b.PatroonType;
  // The addresses of the records say nothing, since each pattern has its own copy of its type; the
  // type's name, Soort and f decide.
  return ta.Naam == tb.Naam && ta.Soort == tb.Soort && ta.f == tb.f;
}

}  // namespace wexa
