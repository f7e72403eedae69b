// The fields of the network model classes in declared order, for tests that walk all of them:
// each overload hands every field of one class (its base first) to v.Field(field, name, owned),
// owned telling a pointer or list the object owns from a reference. Written by modelfields.py.
#pragma once

#include "core/model/annotaties.h"
#include "core/model/complex.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa::model_testfields {

// The declarations come before all bodies so that a call inside a body finds its overload whatever
// the order of the definitions. Ordinary lookup in a template sees just what is declared above it,
// and argument-dependent lookup on a model type searches that type's own namespace, not this one.
template <class V>
void ForEachField(TComplex& x, V& v);
// The object is taken by non-const reference, so the visitor receives the real member and may
// change it, and a const object does not compile. Field must accept the type of each member it is
// handed, which in practice means a member template or a set of overloads. Its result is ignored,
// so a visitor cannot end the walk early by returning something.
template <class V>
void ForEachField(TPoint& x, V& v);
template <class V>
void ForEachField(TRect& x, V& v);
template <class V>
void ForEachField(TKardonObjectPresentatie& x, V& v);
// A derived object also converts to a reference to its base. If the overload of a derived class
// were missing, a call would still compile, bind to the base overload and silently skip the
// derived fields. Without the TKabel overload, for instance, a cable would report the 98 fields of
// TTak and not its own 33. A new class therefore needs both a declaration here and a body below.
template <class V>
void ForEachField(TKardonObject& x, V& v);
template <class V>
void ForEachField(TNetwerkSheet& x, V& v);
template <class V>
void ForEachField(TSheet& x, V& v);
template <class V>
void ForEachField(TVeld& x, V& v);
template <class V>
void ForEachField(TKnooppunt& x, V& v);
template <class V>
void ForEachField(TKnooppuntPresentatie& x, V& v);
template <class V>
void ForEachField(THoekPunt& x, V& v);
template <class V>
void ForEachField(TGeoPunt& x, V& v);
// The overload is chosen from the static type at the call. A TTak reference that really refers to
// a TKabel gets just the TTak part, so a caller walking a list of branches must first cast to the
// concrete class.
template <class V>
void ForEachField(TTak& x, V& v);
template <class V>
void ForEachField(TTakPresentatie& x, V& v);
template <class V>
void ForEachField(TVerbindingdeel& x, V& v);
template <class V>
void ForEachField(TKabeldeel& x, V& v);
template <class V>
void ForEachField(TMof& x, V& v);
template <class V>
void ForEachField(TKabelBelasting& x, V& v);
template <class V>
void ForEachField(TKabelSA& x, V& v);
template <class V>
void ForEachField(TKabelOV& x, V& v);
template <class V>
void ForEachField(TKabelPV& x, V& v);
template <class V>
void ForEachField(TKabelWarmtepomp& x, V& v);
template <class V>
void ForEachField(TKabelLaadpunt& x, V& v);
template <class V>
void ForEachField(TKabelKoken& x, V& v);
template <class V>
void ForEachField(TVerbinding& x, V& v);
template <class V>
void ForEachField(TKabel& x, V& v);
template <class V>
void ForEachField(TTrafoSpanningsRegeling& x, V& v);
template <class V>
void ForEachField(TTrafoDynamischen& x, V& v);
template <class V>
void ForEachField(TTrafo& x, V& v);
template <class V>
void ForEachField(TSmoorSpoel& x, V& v);
template <class V>
void ForEachField(TSpecialTrafoSpanningsRegeling& x, V& v);
template <class V>
void ForEachField(TSpecialTrafoVermogensRegeling& x, V& v);
template <class V>
void ForEachField(TSpecialTrafo& x, V& v);
template <class V>
void ForEachField(TLink& x, V& v);
template <class V>
void ForEachField(TDwTrafoSpanningsRegeling& x, V& v);
template <class V>
void ForEachField(TDwTrafo& x, V& v);
template <class V>
void ForEachField(TDwTrafoPresentatie& x, V& v);
template <class V>
void ForEachField(TElement& x, V& v);
template <class V>
void ForEachField(TElementPresentatie& x, V& v);
template <class V>
void ForEachField(TPCurve& x, V& v);
template <class V>
void ForEachField(TQCurve& x, V& v);
template <class V>
void ForEachField(TPregeling& x, V& v);
template <class V>
void ForEachField(TQregeling& x, V& v);
template <class V>
void ForEachField(TInverterRegeling& x, V& v);
template <class V>
void ForEachField(TPaneel& x, V& v);
template <class V>
void ForEachField(TPQGrensPunt& x, V& v);
template <class V>
void ForEachField(TNetvoeding& x, V& v);
template <class V>
void ForEachField(TSyngen& x, V& v);
template <class V>
void ForEachField(TSynMot& x, V& v);
template <class V>
void ForEachField(TASynGen& x, V& v);
template <class V>
void ForEachField(TAutoTrafo& x, V& v);
template <class V>
void ForEachField(TASynMot& x, V& v);
template <class V>
void ForEachField(TASynMotGroep& x, V& v);
template <class V>
void ForEachField(TBelasting& x, V& v);
template <class V>
void ForEachField(TTrafoBelBelasting& x, V& v);
template <class V>
void ForEachField(TTrafoBelOpwekking& x, V& v);
template <class V>
void ForEachField(TTrafoBelPV& x, V& v);
template <class V>
void ForEachField(TTrafoBel& x, V& v);
template <class V>
void ForEachField(TPassiefFilter& x, V& v);
template <class V>
void ForEachField(TActiefFilter& x, V& v);
template <class V>
void ForEachField(TCondensator& x, V& v);
template <class V>
void ForEachField(TSpoel& x, V& v);
template <class V>
void ForEachField(TNultrafo& x, V& v);
template <class V>
void ForEachField(TWindturbine& x, V& v);
template <class V>
void ForEachField(TAansluitingBelasting& x, V& v);
template <class V>
void ForEachField(TAansluitingSA& x, V& v);
template <class V>
void ForEachField(TAansluitingKoken& x, V& v);
template <class V>
void ForEachField(TAansluitingOV& x, V& v);
template <class V>
void ForEachField(TAansluitingWarmtepomp& x, V& v);
template <class V>
void ForEachField(TAansluitingLaadpunt& x, V& v);
template <class V>
void ForEachField(TAansluitingLaadpuntPotentieel& x, V& v);
template <class V>
void ForEachField(TAansluitingOpwekking& x, V& v);
template <class V>
void ForEachField(TAansluitingKabel& x, V& v);
template <class V>
void ForEachField(TAansluitingPVInverter& x, V& v);
template <class V>
void ForEachField(TAansluitingPV& x, V& v);
template <class V>
void ForEachField(TAansluitingPVpotentieel& x, V& v);
template <class V>
void ForEachField(TAansluitingWindInverter& x, V& v);
template <class V>
void ForEachField(TAansluitingWindmolen& x, V& v);
template <class V>
void ForEachField(TAansluitingAccuInverter& x, V& v);
template <class V>
void ForEachField(TAansluitingAccu& x, V& v);
template <class V>
void ForEachField(TAansluitingHEMS& x, V& v);
template <class V>
void ForEachField(TAansluiting& x, V& v);
template <class V>
void ForEachField(TAccuInverter& x, V& v);
template <class V>
void ForEachField(TAccu& x, V& v);
template <class V>
void ForEachField(TPVPregeling& x, V& v);
template <class V>
void ForEachField(TPVInverter& x, V& v);
template <class V>
void ForEachField(TPV& x, V& v);
template <class V>
void ForEachField(TSecundair& x, V& v);
template <class V>
void ForEachField(TSecundairPresentatie& x, V& v);
template <class V>
void ForEachField(TSpanningMeetTrafo& x, V& v);
template <class V>
void ForEachField(TStroomMeetTrafo& x, V& v);
template <class V>
void ForEachField(TMetingenbestand& x, V& v);
template <class V>
void ForEachField(TMeetveld& x, V& v);
template <class V>
void ForEachField(TLastSchakelaar& x, V& v);
template <class V>
void ForEachField(TSmeltVeiligheid& x, V& v);
template <class V>
void ForEachField(TThermischeBeveiliging& x, V& v);
template <class V>
void ForEachField(RDifferentiaalType& x, V& v);
template <class V>
void ForEachField(TDifferentiaalBeveiliging& x, V& v);
template <class V>
void ForEachField(TAardDifferentiaalBeveiliging& x, V& v);
template <class V>
void ForEachField(TBlokkeerBeveiliging& x, V& v);
template <class V>
void ForEachField(TVermogenSchakelaar& x, V& v);
template <class V>
void ForEachField(TVerklikker& x, V& v);
template <class V>
void ForEachField(TTekst& x, V& v);
template <class V>
void ForEachField(TTekstPresentatie& x, V& v);
template <class V>
void ForEachField(TKader& x, V& v);
template <class V>
void ForEachField(TKaderPresentatie& x, V& v);
template <class V>
void ForEachField(TLegendaCel& x, V& v);
template <class V>
void ForEachField(TLegenda& x, V& v);
template <class V>
void ForEachField(TLegendaPresentatie& x, V& v);
template <class V>
void ForEachField(THVDCVerbinding& x, V& v);
template <class V>
void ForEachField(TSelectie& x, V& v);
template <class V>
void ForEachField(TGedrag& x, V& v);
template <class V>
void ForEachField(TGroei& x, V& v);
template <class V>
void ForEachField(TPatroon& x, V& v);
template <class V>
void ForEachField(TRailSysteem& x, V& v);
template <class V>
void ForEachField(TMutueel& x, V& v);
template <class V>
void ForEachField(TVariantItem& x, V& v);
template <class V>
void ForEachField(TVariant& x, V& v);
template <class V>
void ForEachField(TScenarioItem& x, V& v);
template <class V>
void ForEachField(TScenario& x, V& v);
template <class V>
void ForEachField(TDynamischenGebeurtenis& x, V& v);
template <class V>
void ForEachField(TDynamischenCasus& x, V& v);

// A leaf without a base call. A complex member of a larger class arrives there as one field; its
// parts show up when the visitor calls this overload itself. The value 3+4i then gives "re" with 3
// and "im" with 4, in that order.
template <class V>
void ForEachField(TComplex& x, V& v) {
  // False does not always mean a reference to something else: plain values such as this one carry
  // it too. A visitor has to look at the member's type together with the flag to tell the two
  // apart.
  v.Field(x.re, "re", false);
  v.Field(x.im, "im", false);
}

// The strings "X" and "Y" come back in many other classes, among them corner points, geo points
// and several presentations. A visitor that records names needs a path or class prefix to keep
// them apart.
template <class V>
void ForEachField(TPoint& x, V& v) {
  v.Field(x.X, "X", false);
  v.Field(x.Y, "Y", false);
}

// The four edges are reported as stored, with no width or height derived. A rectangle of 10, 20,
// 30, 40 gives Left 10, Top 20, Right 30 and Bottom 40.
template <class V>
void ForEachField(TRect& x, V& v) {
  v.Field(x.Left, "Left", false);
  v.Field(x.Top, "Top", false);
  v.Field(x.Right, "Right", false);
  v.Field(x.Bottom, "Bottom", false);
}

// Shared first part of the presentation overloads that have a base call. Its 27 fields come before
// the derived ones, so a field added here moves the position of the own fields in those classes by
// one. Nothing here is marked as owned.
template <class V>
void ForEachField(TKardonObjectPresentatie& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Present, "Present", false);
  v.Field(x.Visible, "Visible", false);
  v.Field(x.ZoomHide, "ZoomHide", false);
  v.Field(x.Unplaced, "Unplaced", false);
  v.Field(x.Picked, "Picked", false);
  v.Field(x.Slepen, "Slepen", false);
  // Marked as not owned, so a walk that follows owned members does not get from a presentation to
  // its sheet.
  v.Field(x.Sheet, "Sheet", false);
  v.Field(x.Kleur, "Kleur", false);
  v.Field(x.Dikte, "Dikte", false);
  v.Field(x.Stijl, "Stijl", false);
  v.Field(x.Grootte, "Grootte", false);
  v.Field(x.GeenTekst, "GeenTekst", false);
  v.Field(x.TekstGrootte, "TekstGrootte", false);
  v.Field(x.Lettertype, "Lettertype", false);
  v.Field(x.TekstKleur, "TekstKleur", false);
  v.Field(x.TekstStijl, "TekstStijl", false);
  v.Field(x.TekstOpDeKop, "TekstOpDeKop", false);
  // The Teken members are visited next to Kleur, Dikte and Stijl. A visitor that compares two
  // presentations therefore also reports a difference that exists in these members alone.
  v.Field(x.TekenKleur1, "TekenKleur1", false);
  v.Field(x.TekenKleur2, "TekenKleur2", false);
  v.Field(x.TekenKleur3, "TekenKleur3", false);
  v.Field(x.TekenDikte, "TekenDikte", false);
  v.Field(x.TekenStijl, "TekenStijl", false);
  v.Field(x.TekenTekstKleur, "TekenTekstKleur", false);
  v.Field(x.TekenSpecial, "TekenSpecial", false);
  v.Field(x.TekenExtra, "TekenExtra", false);
  v.Field(x.TekenNotitie, "TekenNotitie", false);
}

// Shared first part for nodes, branches, three-winding transformers, elements, secondary objects,
// texts, frames, legends and HVDC connections. It makes 36 calls, and Presentaties is the one
// owned member among them. Scratch members such as the Dev, RZ and Macro ones are included, so a
// comparing visitor has to filter them by name if they should not count.
template <class V>
void ForEachField(TKardonObject& x, V& v) {
  v.Field(x.Revision, "Revision", false);
  v.Field(x.Variant, "Variant", false);
  // Four members bear on whether an object counts as deleted, counting the presentations below,
  // and they are reported as stored, without the outcome being worked out. The macro input test
  // shows that an object with both VariantDeleted and ForceUndeleted set is not offered.
  v.Field(x.VariantDeleted, "VariantDeleted", false);
  v.Field(x.ForceDeleted, "ForceDeleted", false);
  v.Field(x.ForceUndeleted, "ForceUndeleted", false);
  v.Field(x.Selected, "Selected", false);
  v.Field(x.MemSelected, "MemSelected", false);
  // A copying or freeing visitor must go into this list, since the object owns its presentations.
  // The presentations refer to each other's objects with the flag false, so the descent stops
  // there.
  v.Field(x.Presentaties, "Presentaties", true);
  // The flag is false here although the separate Result members of derived classes have it true.
  // Ownership cannot be read from the name; take it from the third argument.
  v.Field(x.Resultaten, "Resultaten", false);
  v.Field(x.SaveResultaten, "SaveResultaten", false);
  v.Field(x.ResultKleur, "ResultKleur", false);
  v.Field(x.ResultKleuren, "ResultKleuren", false);
  v.Field(x.Storing, "Storing", false);
  v.Field(x.Storingen, "Storingen", false);
  v.Field(x.LijstIndex, "LijstIndex", false);
  v.Field(x.GroepInt, "GroepInt", false);
  v.Field(x.RichtingInt, "RichtingInt", false);
  v.Field(x.GebiedInt, "GebiedInt", false);
  v.Field(x.VoedingsgroepInt, "VoedingsgroepInt", false);
  v.Field(x.GrafiekInt, "GrafiekInt", false);
  v.Field(x.PBInt, "PBInt", false);
  v.Field(x.PBReal, "PBReal", false);
  v.Field(x.PBComplex, "PBComplex", false);
  v.Field(x.LLBool, "LLBool", false);
  v.Field(x.DevBool, "DevBool", false);
  v.Field(x.DevInt, "DevInt", false);
  v.Field(x.DevReal, "DevReal", false);
  v.Field(x.DevString, "DevString", false);
  // A walk restricted to owned members stops at this one, as it does at RZObject, CopyObject and
  // MacroObject, and so does not wander from one object into another.
  v.Field(x.DevObject, "DevObject", false);
  v.Field(x.RZReal, "RZReal", false);
  v.Field(x.RZObject, "RZObject", false);
  v.Field(x.CopyObject, "CopyObject", false);
  v.Field(x.MacroBool, "MacroBool", false);
  v.Field(x.MacroReal, "MacroReal", false);
  v.Field(x.MacroString, "MacroString", false);
  v.Field(x.MacroObject, "MacroObject", false);
}

// Has no base call and no owned members. TSheet hands over its NetwerkSheet member as a single
// field, so the view settings listed here are not part of a plain walk over a sheet.
template <class V>
void ForEachField(TNetwerkSheet& x, V& v) {
  v.Field(x.Z, "Z", false);
  v.Field(x.M, "M", false);
  v.Field(x.OffsetX, "OffsetX", false);
  v.Field(x.OffsetY, "OffsetY", false);
  v.Field(x.ShownViewPort, "ShownViewPort", false);
}

// A sheet is not built on TKardonObject, so it reports a Deleted member of its own and has no
// variant or presentation fields. A visitor that looks for the base part must not expect it here.
template <class V>
void ForEachField(TSheet& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Kleur, "Kleur", false);
  v.Field(x.GrofRasterBreedte, "GrofRasterBreedte", false);
  v.Field(x.GrofRasterHoogte, "GrofRasterHoogte", false);
  v.Field(x.KaartBladBreedte, "KaartBladBreedte", false);
  v.Field(x.KaartBladHoogte, "KaartBladHoogte", false);
  v.Field(x.KaartBladRasterBreedte, "KaartBladRasterBreedte", false);
  v.Field(x.KaartBladRasterHoogte, "KaartBladRasterHoogte", false);
  v.Field(x.KaartBladRasterLinks, "KaartBladRasterLinks", false);
  v.Field(x.KaartBladRasterBoven, "KaartBladRasterBoven", false);
  v.Field(x.KaartBladNummering, "KaartBladNummering", false);
  v.Field(x.KaartBladNummerOffset, "KaartBladNummerOffset", false);
  // The one owned member of a sheet; NetwerkSheet right after it is marked as not owned.
  v.Field(x.Commentaar, "Commentaar", true);
  v.Field(x.NetwerkSheet, "NetwerkSheet", false);
}

// Even a class with one field gets an overload, so that a generic visitor can descend into it like
// any other without a special case.
template <class V>
void ForEachField(TVeld& x, V& v) {
  v.Field(x.Naam, "Naam", false);
}

// Makes 105 calls, 36 from the base and 69 of its own. Since the base goes first, Presentaties is
// reported before the node's number and name.
template <class V>
void ForEachField(TKnooppunt& x, V& v) {
  // The cast picks the base overload. Without it the call would match this same overload again and
  // recurse without end. Casting to a reference also avoids a sliced copy, so the visitor works on
  // the base part of the real object.
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.ShortNaam, "ShortNaam", false);
  v.Field(x.ID, "ID", false);
  v.Field(x.Functie, "Functie", false);
  v.Field(x.Bijzonderheden, "Bijzonderheden", true);
  v.Field(x.Notitie, "Notitie", false);
  v.Field(x.Unom, "Unom", false);
  v.Field(x.G, "G", false);
  // The underscore is part of the string, so "G" and "_G" stay two distinct names. The same holds
  // for the other underscored twins below; a visitor that strips underscores would merge them.
  v.Field(x._G, "_G", false);
  v.Field(x.Faalfrequentie, "Faalfrequentie", false);
  v.Field(x.GX, "GX", false);
  v.Field(x.GY, "GY", false);
  v.Field(x.Velden, "Velden", false);
  v.Field(x.Railsysteem, "Railsysteem", false);
  v.Field(x.Aardingsconfiguratie, "Aardingsconfiguratie", false);
  v.Field(x.s_N_PE, "s_N_PE", false);
  v.Field(x.s_PE_a, "s_PE_a", false);
  v.Field(x.Ra, "Ra", false);
  v.Field(x.k_H1, "k_H1", false);
  v.Field(x.k_H2, "k_H2", false);
  v.Field(x.k_H3, "k_H3", false);
  v.Field(x.k_H4, "k_H4", false);
  v.Field(x.s_H1, "s_H1", false);
  v.Field(x.s_H2, "s_H2", false);
  v.Field(x.s_H3, "s_H3", false);
  v.Field(x.s_H4, "s_H4", false);
  v.Field(x._Fasen, "_Fasen", false);
  v.Field(x.WexaEiland, "WexaEiland", false);
  v.Field(x.WexaTrace, "WexaTrace", false);
  // The node refers to its elements and branches without owning them. Following these lists as
  // well as the link back runs in a circle: in the macro input test n1 lists load, and
  // load.Knooppunt is n1 again. A visitor that follows references must remember what it has
  // already seen.
  v.Field(x.ElementLijst, "ElementLijst", false);
  v.Field(x.FirstTakken, "FirstTakken", false);
  v.Field(x.SecTakken, "SecTakken", false);
  v.Field(x.FirstDwTrafos, "FirstDwTrafos", false);
  v.Field(x.SecDwTrafos, "SecDwTrafos", false);
  v.Field(x.ThirdDwTrafos, "ThirdDwTrafos", false);
  // The three string lists are owned, in contrast to the object lists just above, so a deep copy
  // has to make new ones.
  v.Field(x.EditUpStrings, "EditUpStrings", true);
  v.Field(x.ResultUpStrings, "ResultUpStrings", true);
  v.Field(x.StoringStrings, "StoringStrings", true);
  v.Field(x.Eiland, "Eiland", false);
  v.Field(x.QuasiEilandIndex, "QuasiEilandIndex", false);
  v.Field(x.Volgnummer, "Volgnummer", false);
  v.Field(x.VolgVia, "VolgVia", false);
  v.Field(x.Voedingnabij, "Voedingnabij", false);
  v.Field(x.Index, "Index", false);
  v.Field(x.EIndex, "EIndex", false);
  v.Field(x.TraceBool, "TraceBool", false);
  v.Field(x.RouteInt, "RouteInt", false);
  v.Field(x.ProtectionLevel, "ProtectionLevel", false);
  v.Field(x.IX, "IX", false);
  v.Field(x.IY, "IY", false);
  // From here to the end the members are owned results. The pointers are passed on without being
  // tested or followed, so a visitor that descends must itself deal with a result that is absent.
  v.Field(x.LFResult, "LFResult", true);
  v.Field(x.BetrouwbaarheidResult, "BetrouwbaarheidResult", true);
  v.Field(x.LSResult, "LSResult", true);
  v.Field(x.WexaResult, "WexaResult", true);
  v.Field(x.KortsluitResult, "KortsluitResult", true);
  v.Field(x.SpanningsVastheidResult, "SpanningsVastheidResult", true);
  v.Field(x.LF9Result, "LF9Result", true);
  v.Field(x.H9Result, "H9Result", true);
  v.Field(x.FlikkerResult, "FlikkerResult", true);
  v.Field(x.NettoetsResult, "NettoetsResult", true);
  v.Field(x.MonitorResult, "MonitorResult", true);
  v.Field(x.MacroResult, "MacroResult", true);
  v.Field(x.QuickLF9Result, "QuickLF9Result", true);
  // Five results have a Save counterpart, the same five as in TTak and TElement. Each counterpart
  // is marked as owned in its own right, so a copying visitor makes a separate copy for LFResult
  // and for SaveLFResult.
  v.Field(x.SaveLFResult, "SaveLFResult", true);
  v.Field(x.SaveBetrouwbaarheidResult, "SaveBetrouwbaarheidResult", true);
  v.Field(x.SaveLSResult, "SaveLSResult", true);
  v.Field(x.SaveLF9Result, "SaveLF9Result", true);
  v.Field(x.SaveH9Result, "SaveH9Result", true);
}

// Makes 37 calls, 27 from the base and 10 of its own, none of them owned. A member-by-member copy
// of the reported fields therefore needs no descent.
template <class V>
void ForEachField(TKnooppuntPresentatie& x, V& v) {
  ForEachField(static_cast<TKardonObjectPresentatie&>(x), v);
  v.Field(x.X, "X", false);
  v.Field(x.Y, "Y", false);
  v.Field(x.Symbool, "Symbool", false);
  v.Field(x.SchuineTekst, "SchuineTekst", false);
  v.Field(x.UpStringsX, "UpStringsX", false);
  v.Field(x.UpStringsY, "UpStringsY", false);
  v.Field(x.StoringStringsX, "StoringStringsX", false);
  v.Field(x.StoringStringsY, "StoringStringsY", false);
  v.Field(x.NotitieX, "NotitieX", false);
  v.Field(x.NotitieY, "NotitieY", false);
}

// A corner keeps its own Slepen, separate from the member of that name in
// TKardonObjectPresentatie. SleepRect is passed as one field; its edges are reached when the
// visitor descends.
template <class V>
void ForEachField(THoekPunt& x, V& v) {
  v.Field(x.X, "X", false);
  v.Field(x.Y, "Y", false);
  v.Field(x.Slepen, "Slepen", false);
  v.Field(x.SleepRect, "SleepRect", false);
}

// Two coordinate pairs are reported independently, X with Y and IX with IY; nothing here checks
// that they agree.
template <class V>
void ForEachField(TGeoPunt& x, V& v) {
  v.Field(x.X, "X", false);
  v.Field(x.Y, "Y", false);
  v.Field(x.IX, "IX", false);
  v.Field(x.IY, "IY", false);
  // The string repeats the member's own spelling. Altering just the string would break tests that
  // look the field up by name.
  v.Field(x.bSeperator, "bSeperator", false);
}

// Shared first part for TVerbinding, TKabel, TTrafo, TSmoorSpoel, TSpecialTrafo and TLink. It
// makes 98 calls, 36 from TKardonObject and 62 of its own. A field added here changes the sequence
// of those six classes as well.
template <class V>
void ForEachField(TTak& x, V& v) {
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Bijzonderheden, "Bijzonderheden", true);
  v.Field(x.Notitie, "Notitie", false);
  // The branch refers to its end nodes, and the nodes refer back through FirstTakken and
  // SecTakken. Both directions carry false, so neither side may free or copy the other.
  v.Field(x.FirstKnoop, "FirstKnoop", false);
  v.Field(x.SecKnoop, "SecKnoop", false);
  v.Field(x.FirstClosed, "FirstClosed", false);
  // The plain and the underscored member are handed over one after the other, so a visitor can
  // compare the pair by remembering the previous call.
  v.Field(x._FirstClosed, "_FirstClosed", false);
  v.Field(x.SecClosed, "SecClosed", false);
  v.Field(x._SecClosed, "_SecClosed", false);
  v.Field(x.FirstVeld, "FirstVeld", false);
  v.Field(x.SecVeld, "SecVeld", false);
  v.Field(x.Grens, "Grens", false);
  v.Field(x.FirstVoeding, "FirstVoeding", false);
  v.Field(x.SecVoeding, "SecVoeding", false);
  v.Field(x.Faalfrequentie, "Faalfrequentie", false);
  v.Field(x.Reparatieduur, "Reparatieduur", false);
  v.Field(x.Onderhoudsfrequentie, "Onderhoudsfrequentie", false);
  v.Field(x.Onderhoudsduur, "Onderhoudsduur", false);
  v.Field(x.Onderhoudsafbreekduur, "Onderhoudsafbreekduur", false);
  // Owned by the branch itself, so that a copy of a branch needs its own series list and not a
  // second pointer to the same one.
  v.Field(x.GeoSeriesLijst, "GeoSeriesLijst", true);
  v.Field(x.First_s_L1, "First_s_L1", false);
  v.Field(x.First_s_L2, "First_s_L2", false);
  v.Field(x.First_s_L3, "First_s_L3", false);
  v.Field(x.First_s_N, "First_s_N", false);
  v.Field(x.First_s_PE, "First_s_PE", false);
  v.Field(x.Sec_s_L1, "Sec_s_L1", false);
  v.Field(x.Sec_s_L2, "Sec_s_L2", false);
  v.Field(x.Sec_s_L3, "Sec_s_L3", false);
  v.Field(x.Sec_s_N, "Sec_s_N", false);
  v.Field(x.Sec_s_PE, "Sec_s_PE", false);
  v.Field(x._Fasen, "_Fasen", false);
  v.Field(x.WexaEiland, "WexaEiland", false);
  v.Field(x.WexaTrace, "WexaTrace", false);
  // Seven owned string lists: three Edit, three Result and one Storing list. A visitor that fills
  // or clears texts has to take them one by one, as there is no common container.
  v.Field(x.EditFirstStrings, "EditFirstStrings", true);
  v.Field(x.EditSecStrings, "EditSecStrings", true);
  v.Field(x.EditMidStrings, "EditMidStrings", true);
  v.Field(x.ResultFirstStrings, "ResultFirstStrings", true);
  v.Field(x.ResultSecStrings, "ResultSecStrings", true);
  v.Field(x.ResultMidStrings, "ResultMidStrings", true);
  v.Field(x.StoringStrings, "StoringStrings", true);
  v.Field(x.Volgnummer, "Volgnummer", false);
  v.Field(x.Index, "Index", false);
  v.Field(x.MaasBool, "MaasBool", false);
  v.Field(x.MaasgroepInt, "MaasgroepInt", false);
  v.Field(x.LFResult, "LFResult", true);
  v.Field(x.BetrouwbaarheidResult, "BetrouwbaarheidResult", true);
  v.Field(x.LSResult, "LSResult", true);
  v.Field(x.WexaResult, "WexaResult", true);
  v.Field(x.KortsluitResult, "KortsluitResult", true);
  // The set of results differs from that of a node: this one is extra, while
  // SpanningsVastheidResult and FlikkerResult do not occur in a branch. A fixed list of result
  // names made for nodes therefore does not fit here.
  v.Field(x.KortsluitFaultsResult, "KortsluitFaultsResult", true);
  v.Field(x.LF9Result, "LF9Result", true);
  v.Field(x.H9Result, "H9Result", true);
  v.Field(x.NettoetsResult, "NettoetsResult", true);
  v.Field(x.MonitorResult, "MonitorResult", true);
  v.Field(x.MacroResult, "MacroResult", true);
  v.Field(x.QuickLF9Result, "QuickLF9Result", true);
  v.Field(x.SaveLFResult, "SaveLFResult", true);
  v.Field(x.SaveBetrouwbaarheidResult, "SaveBetrouwbaarheidResult", true);
  v.Field(x.SaveLSResult, "SaveLSResult", true);
  v.Field(x.SaveLF9Result, "SaveLF9Result", true);
  v.Field(x.SaveH9Result, "SaveH9Result", true);
}

// Makes 43 calls, 27 from the base and 16 of its own.
template <class V>
void ForEachField(TTakPresentatie& x, V& v) {
  ForEachField(static_cast<TKardonObjectPresentatie&>(x), v);
  // The end presentations belong to the nodes and are marked as references, while the corner lists
  // below belong to this presentation. A copied branch presentation thus gets new corners but
  // still has to be linked to the right node presentations.
  v.Field(x.FirstKnooppuntPresentatie, "FirstKnooppuntPresentatie", false);
  v.Field(x.SecKnooppuntPresentatie, "SecKnooppuntPresentatie", false);
  v.Field(x.FirstHoeken, "FirstHoeken", true);
  v.Field(x.SecHoeken, "SecHoeken", true);
  v.Field(x.FirstStringsX, "FirstStringsX", false);
  v.Field(x.FirstStringsY, "FirstStringsY", false);
  v.Field(x.SecStringsX, "SecStringsX", false);
  v.Field(x.SecStringsY, "SecStringsY", false);
  v.Field(x.MidStringsX, "MidStringsX", false);
  v.Field(x.MidStringsY, "MidStringsY", false);
  v.Field(x.StoringStringsX, "StoringStringsX", false);
  v.Field(x.StoringStringsY, "StoringStringsY", false);
  v.Field(x.NotitieX, "NotitieX", false);
  v.Field(x.NotitieY, "NotitieY", false);
  v.Field(x.FirstVlagOmgekeerd, "FirstVlagOmgekeerd", false);
  v.Field(x.SecVlagOmgekeerd, "SecVlagOmgekeerd", false);
}

// Holds its electrical data directly and owns nothing, unlike TKabeldeel, which reaches part of
// its data through an owned type. A visitor can handle this class without descending.
template <class V>
void ForEachField(TVerbindingdeel& x, V& v) {
  v.Field(x.Omschrijving, "Omschrijving", false);
  v.Field(x.Lengte, "Lengte", false);
  v.Field(x.R, "R", false);
  v.Field(x.X, "X", false);
  v.Field(x.C, "C", false);
  v.Field(x.R0, "R0", false);
  v.Field(x.X0, "X0", false);
  v.Field(x.C0, "C0", false);
  v.Field(x.Inom1, "Inom1", false);
  v.Field(x.Inom2, "Inom2", false);
  v.Field(x.Inom3, "Inom3", false);
  v.Field(x.Ik1s, "Ik1s", false);
  v.Field(x.TR, "TR", false);
  v.Field(x.TInom, "TInom", false);
  v.Field(x.TIk1s, "TIk1s", false);
}

// Besides plain values this part owns a type object and a geo series. Two parts made from the same
// cable type each have their own object, so changing the type in one part is not meant to show up
// in another.
template <class V>
void ForEachField(TKabeldeel& x, V& v) {
  v.Field(x.Kabeltype, "Kabeltype", true);
  v.Field(x.Lengte, "Lengte", false);
  v.Field(x.Rf, "Rf", false);
  v.Field(x.Gselect, "Gselect", false);
  v.Field(x.Parallel, "Parallel", false);
  v.Field(x.Jaar, "Jaar", false);
  v.Field(x.GeoSerie, "GeoSerie", true);
}

// Owns its GeoPunt, a single point, where a cable part owns a series.
template <class V>
void ForEachField(TMof& x, V& v) {
  // The trailing underscore belongs to the name and is kept in the string. The member is not
  // marked as owned, unlike the type members of the cable parts.
  v.Field(x.Type_, "Type_", false);
  v.Field(x.Jaar, "Jaar", false);
  v.Field(x.Faalfrequentie, "Faalfrequentie", false);
  v.Field(x.GeoPunt, "GeoPunt", true);
}

// The P and Q members come in six pairs, twelve calls: a, b and c first, then ab, ac and bc. In
// each pair the P member precedes its Q member, so position alone tells them apart.
template <class V>
void ForEachField(TKabelBelasting& x, V& v) {
  v.Field(x.Afstand, "Afstand", false);
  v.Field(x.Pa, "Pa", false);
  v.Field(x.Qa, "Qa", false);
  v.Field(x.Pb, "Pb", false);
  v.Field(x.Qb, "Qb", false);
  v.Field(x.Pc, "Pc", false);
  v.Field(x.Qc, "Qc", false);
  v.Field(x.Pab, "Pab", false);
  v.Field(x.Qab, "Qab", false);
  v.Field(x.Pac, "Pac", false);
  v.Field(x.Qac, "Qac", false);
  v.Field(x.Pbc, "Pbc", false);
  v.Field(x.Qbc, "Qbc", false);
  v.Field(x.G, "G", false);
  // Groei is a reference, as is Patroon below. Several loads can point to one growth or pattern
  // object, so freeing it from here would pull it away from the others.
  v.Field(x.Groei, "Groei", false);
  v.Field(x.GedragSoort, "GedragSoort", false);
  v.Field(x.Patroon, "Patroon", false);
}

// Mixes both kinds of link: Belastingtype is owned, whereas Groei and Patroon are references. A
// copy needs a new type object but keeps pointing to the same growth and pattern.
template <class V>
void ForEachField(TKabelSA& x, V& v) {
  v.Field(x.Afstand, "Afstand", false);
  v.Field(x.Aantal, "Aantal", false);
  v.Field(x.Fasen, "Fasen", false);
  v.Field(x.Belastingtype, "Belastingtype", true);
  v.Field(x.Groei, "Groei", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.AantalPerFase, "AantalPerFase", false);
}

template <class V>
void ForEachField(TKabelOV& x, V& v) {
  v.Field(x.Afstand, "Afstand", false);
  v.Field(x.Aantal, "Aantal", false);
  v.Field(x.Fasen, "Fasen", false);
  // Spelled with a capital T here and as OVtype in TAansluitingOV. A visitor that matches on names
  // must list both spellings.
  v.Field(x.OVType, "OVType", true);
}

// Has no owned type and no pattern of its own; the pattern and scaling for these entries sit in
// TKabel as PVPatroon and PVSchaling.
template <class V>
void ForEachField(TKabelPV& x, V& v) {
  v.Field(x.Afstand, "Afstand", false);
  v.Field(x.Aantal, "Aantal", false);
  v.Field(x.Pnom, "Pnom", false);
  v.Field(x.Orientatie, "Orientatie", false);
  v.Field(x.Helling, "Helling", false);
  v.Field(x.Cosref, "Cosref", false);
  v.Field(x.Fasen, "Fasen", false);
}

// Nothing is owned here. Patroon is a reference, so a pattern shared by several entries is
// reported once for each of them.
template <class V>
void ForEachField(TKabelWarmtepomp& x, V& v) {
  v.Field(x.Afstand, "Afstand", false);
  v.Field(x.Aantal, "Aantal", false);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.Woningtype, "Woningtype", false);
  v.Field(x.Woonoppervlakte, "Woonoppervlakte", false);
  v.Field(x.Cosnom, "Cosnom", false);
  v.Field(x.Patroon, "Patroon", false);
}

template <class V>
void ForEachField(TKabelLaadpunt& x, V& v) {
  v.Field(x.Afstand, "Afstand", false);
  v.Field(x.Aantal, "Aantal", false);
  v.Field(x.P, "P", false);
  // The name after the dot is looked up in the class of x, so this is the member V and has nothing
  // to do with the template parameter V.
  v.Field(x.V, "V", false);
  v.Field(x.Patroon, "Patroon", false);
}

// Shorter than the other cable entries: no pattern, growth or type, so a walk from here reaches no
// other object.
template <class V>
void ForEachField(TKabelKoken& x, V& v) {
  v.Field(x.Afstand, "Afstand", false);
  v.Field(x.Aantal, "Aantal", false);
  v.Field(x.P, "P", false);
}

// Makes 100 calls, 98 through TTak and these 2. Both lists are owned, so a deep copy has to
// rebuild parts and joints along with the branch.
template <class V>
void ForEachField(TVerbinding& x, V& v) {
  ForEachField(static_cast<TTak&>(x), v);
  v.Field(x.Verbindingdelen, "Verbindingdelen", true);
  v.Field(x.Moffen, "Moffen", true);
}

// Makes 131 calls: 98 through TTak, of which 36 come from TKardonObject, and 33 of its own. The
// base calls are nested two deep, yet the visitor sees one flat sequence with no mark where a
// class ends.
template <class V>
void ForEachField(TKabel& x, V& v) {
  ForEachField(static_cast<TTak&>(x), v);
  v.Field(x.Kabeldelen, "Kabeldelen", true);
  v.Field(x.Moffen, "Moffen", true);
  v.Field(x.MofFaalfrequentie, "MofFaalfrequentie", false);
  v.Field(x.DynModel, "DynModel", false);
  v.Field(x.DynSecties, "DynSecties", false);
  v.Field(x.DynGeenC, "DynGeenC", false);
  v.Field(x.Itoe, "Itoe", false);
  v.Field(x.Nieuw, "Nieuw", false);
  v.Field(x.WoningAarding, "WoningAarding", false);
  v.Field(x.WoningRa, "WoningRa", false);
  // Seven owned lists of entries along the cable. The lists are handed over as such and not looped
  // over here, so a visitor that wants the entries must iterate and call the matching overload for
  // each one.
  v.Field(x.Belastingen, "Belastingen", true);
  v.Field(x.SAs, "SAs", true);
  v.Field(x.OVs, "OVs", true);
  v.Field(x.PVs, "PVs", true);
  v.Field(x.Warmtepompen, "Warmtepompen", true);
  v.Field(x.Laadpunten, "Laadpunten", true);
  v.Field(x.Kokens, "Kokens", true);
  v.Field(x.PVSchaling, "PVSchaling", false);
  // A reference, although the PVs list it goes with is owned by the cable.
  v.Field(x.PVPatroon, "PVPatroon", false);
  v.Field(x.First_k, "First_k", false);
  v.Field(x.Sec_k, "Sec_k", false);
  v.Field(x.First_s_H1, "First_s_H1", false);
  v.Field(x.First_s_H2, "First_s_H2", false);
  v.Field(x.First_s_H3, "First_s_H3", false);
  v.Field(x.First_s_H4, "First_s_H4", false);
  v.Field(x.Sec_s_H1, "Sec_s_H1", false);
  v.Field(x.Sec_s_H2, "Sec_s_H2", false);
  v.Field(x.Sec_s_H3, "Sec_s_H3", false);
  v.Field(x.Sec_s_H4, "Sec_s_H4", false);
  // Each cable end has its own fuse type and current type, four owned objects in all. They are
  // separate even when both ends are set up alike.
  v.Field(x.First_h_Smeltveiligheidtype, "First_h_Smeltveiligheidtype", true);
  v.Field(x.Sec_h_Smeltveiligheidtype, "Sec_h_Smeltveiligheidtype", true);
  v.Field(x.First_h_Stroomtype, "First_h_Stroomtype", true);
  v.Field(x.Sec_h_Stroomtype, "Sec_h_Stroomtype", true);
}

// Own fields of a transformer's voltage control, without a base call. RegelKnooppunt and
// MasterTrafo are references that lead away from the transformer, so following them can bring a
// walk back to a place it has already been.
template <class V>
void ForEachField(TTrafoSpanningsRegeling& x, V& v) {
  v.Field(x.EigenAanwezig, "EigenAanwezig", false);
  v.Field(x.Status, "Status", false);
  v.Field(x.Meetzijde, "Meetzijde", false);
  v.Field(x.RegelKnooppunt, "RegelKnooppunt", false);
  v.Field(x.Uset, "Uset", false);
  v.Field(x.Uband, "Uband", false);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.Rc, "Rc", false);
  v.Field(x.Xc, "Xc", false);
  v.Field(x.Terugc, "Terugc", false);
  v.Field(x.Pmin, "Pmin", false);
  v.Field(x.Umin, "Umin", false);
  v.Field(x.Pmax, "Pmax", false);
  v.Field(x.Umax, "Umax", false);
  v.Field(x.MasterTrafo, "MasterTrafo", false);
}

// Plain values throughout, so a visitor can copy or compare them without descending.
template <class V>
void ForEachField(TTrafoDynamischen& x, V& v) {
  v.Field(x.NietLineairModel, "NietLineairModel", false);
  v.Field(x.KnikFlux, "KnikFlux", false);
  v.Field(x.LmVerhouding, "LmVerhouding", false);
  v.Field(x.RemanenteFlux, "RemanenteFlux", false);
  v.Field(x.RemanenteFluxPoot, "RemanenteFluxPoot", false);
}

// Makes 118 calls, 98 through TTak and 20 of its own. TrafoType is the one owned member that this
// class adds.
template <class V>
void ForEachField(TTrafo& x, V& v) {
  ForEachField(static_cast<TTak&>(x), v);
  v.Field(x.TrafoType, "TrafoType", true);
  v.Field(x.Snom_, "Snom_", false);
  v.Field(x.Stepup, "Stepup", false);
  v.Field(x.FaseDraaiing, "FaseDraaiing", false);
  v.Field(x.N1, "N1", false);
  v.Field(x.Re1, "Re1", false);
  v.Field(x.Xe1, "Xe1", false);
  v.Field(x.AardingsKnooppunt1, "AardingsKnooppunt1", false);
  v.Field(x.N2, "N2", false);
  v.Field(x.Re2, "Re2", false);
  v.Field(x.Xe2, "Xe2", false);
  v.Field(x.AardingsKnooppunt2, "AardingsKnooppunt2", false);
  v.Field(x.Trapstand, "Trapstand", false);
  v.Field(x._Trapstand, "_Trapstand", false);
  // SpanningsRegeling and Dynamischen are each handed over as one field. Their inner members are
  // not among the 118 calls; the visitor has to call the matching overloads to reach them.
  v.Field(x.SpanningsRegeling, "SpanningsRegeling", false);
  v.Field(x.Dynamischen, "Dynamischen", false);
  v.Field(x.s_N_PE, "s_N_PE", false);
  v.Field(x.s_PE_a, "s_PE_a", false);
  v.Field(x.Ra, "Ra", false);
  // Not owned, unlike TrafoType above, so a copy of the transformer keeps referring to the same
  // profile.
  v.Field(x.TrapstandProfiel, "TrapstandProfiel", false);
}

// Adds a single owned type to the 98 fields of TTak. Those base fields include owned members too,
// so copying the type alone does not give a full copy.
template <class V>
void ForEachField(TSmoorSpoel& x, V& v) {
  ForEachField(static_cast<TTak&>(x), v);
  v.Field(x.SmoorSpoelType, "SmoorSpoelType", true);
}

// Resembles the control block of TTrafo but uses Aanwezig and Aan where that one has EigenAanwezig
// and Status, and it lacks RegelKnooppunt and MasterTrafo. With no links to other objects, a walk
// into this block ends here.
template <class V>
void ForEachField(TSpecialTrafoSpanningsRegeling& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Aan, "Aan", false);
  v.Field(x.Meetzijde, "Meetzijde", false);
  v.Field(x.Uset, "Uset", false);
  v.Field(x.Uband, "Uband", false);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.Rc, "Rc", false);
  v.Field(x.Xc, "Xc", false);
  v.Field(x.Terugc, "Terugc", false);
  v.Field(x.Pmin, "Pmin", false);
  v.Field(x.Umin, "Umin", false);
  v.Field(x.Pmax, "Pmax", false);
  v.Field(x.Umax, "Umax", false);
}

// Pmin and Pmax also occur in the voltage control of the same transformer. Names recorded without
// a path would let one block overwrite the other.
template <class V>
void ForEachField(TSpecialTrafoVermogensRegeling& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Aan, "Aan", false);
  v.Field(x.Pmin, "Pmin", false);
  v.Field(x.Pmax, "Pmax", false);
}

// Makes 115 calls, 98 through TTak and 17 of its own, of which SpecialTrafoType is the owned one.
template <class V>
void ForEachField(TSpecialTrafo& x, V& v) {
  ForEachField(static_cast<TTak&>(x), v);
  v.Field(x.SpecialTrafoType, "SpecialTrafoType", true);
  v.Field(x.Snom_, "Snom_", false);
  v.Field(x.FaseDraaiing, "FaseDraaiing", false);
  v.Field(x.N, "N", false);
  v.Field(x.Re, "Re", false);
  v.Field(x.Xe, "Xe", false);
  // The tap position is reported in six calls: the plain name, the _b and the _c form, each
  // followed directly by its underscored twin. TTrafo has just the first pair.
  v.Field(x.Trapstand, "Trapstand", false);
  v.Field(x._Trapstand, "_Trapstand", false);
  v.Field(x.Trapstand_b, "Trapstand_b", false);
  v.Field(x._Trapstand_b, "_Trapstand_b", false);
  v.Field(x.Trapstand_c, "Trapstand_c", false);
  v.Field(x._Trapstand_c, "_Trapstand_c", false);
  // Both control blocks arrive as whole fields, so their presence flags have to be read inside the
  // visitor.
  v.Field(x.SpanningsRegeling, "SpanningsRegeling", false);
  v.Field(x.VermogensRegeling, "VermogensRegeling", false);
  v.Field(x.s_N_PE, "s_N_PE", false);
  v.Field(x.s_PE_a, "s_PE_a", false);
  v.Field(x.Ra, "Ra", false);
}

// Makes 110 calls, 98 through TTak and 12 of its own. The class adds nothing owned, but the
// strings, results and presentations of its bases still are.
template <class V>
void ForEachField(TLink& x, V& v) {
  ForEachField(static_cast<TTak&>(x), v);
  v.Field(x.RailVastheid, "RailVastheid", false);
  v.Field(x.Beperkt, "Beperkt", false);
  v.Field(x.Inom, "Inom", false);
  v.Field(x.Ik1s, "Ik1s", false);
  v.Field(x.First_s_H1, "First_s_H1", false);
  v.Field(x.First_s_H2, "First_s_H2", false);
  v.Field(x.First_s_H3, "First_s_H3", false);
  v.Field(x.First_s_H4, "First_s_H4", false);
  v.Field(x.Sec_s_H1, "Sec_s_H1", false);
  v.Field(x.Sec_s_H2, "Sec_s_H2", false);
  v.Field(x.Sec_s_H3, "Sec_s_H3", false);
  v.Field(x.Sec_s_H4, "Sec_s_H4", false);
}

// A shorter control block than that of TTrafo: there is no Soort, no RegelKnooppunt and no P and U
// limits. The master is called MasterDwTrafo and is again a reference, so it must not be copied
// along.
template <class V>
void ForEachField(TDwTrafoSpanningsRegeling& x, V& v) {
  v.Field(x.EigenAanwezig, "EigenAanwezig", false);
  v.Field(x.Status, "Status", false);
  v.Field(x.Meetzijde, "Meetzijde", false);
  v.Field(x.Uset, "Uset", false);
  v.Field(x.Uband, "Uband", false);
  v.Field(x.Rc, "Rc", false);
  v.Field(x.Xc, "Xc", false);
  v.Field(x.MasterDwTrafo, "MasterDwTrafo", false);
}

// Built directly on TKardonObject and not on TTak, because it has three ends. Names such as
// FirstKnoop and Faalfrequentie are therefore listed again here, and a field added to TTak does
// not turn up in this class. It makes 91 calls, 36 from the base and 55 of its own.
template <class V>
void ForEachField(TDwTrafo& x, V& v) {
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Bijzonderheden, "Bijzonderheden", true);
  v.Field(x.Notitie, "Notitie", false);
  // Three references to nodes. The nodes point back through FirstDwTrafos, SecDwTrafos and
  // ThirdDwTrafos, also without owning, so the circle between them has no owner in it.
  v.Field(x.FirstKnoop, "FirstKnoop", false);
  v.Field(x.SecKnoop, "SecKnoop", false);
  v.Field(x.ThirdKnoop, "ThirdKnoop", false);
  v.Field(x.FirstClosed, "FirstClosed", false);
  v.Field(x._FirstClosed, "_FirstClosed", false);
  v.Field(x.SecClosed, "SecClosed", false);
  v.Field(x._SecClosed, "_SecClosed", false);
  v.Field(x.ThirdClosed, "ThirdClosed", false);
  v.Field(x._ThirdClosed, "_ThirdClosed", false);
  v.Field(x.FirstVeld, "FirstVeld", false);
  v.Field(x.SecVeld, "SecVeld", false);
  v.Field(x.ThirdVeld, "ThirdVeld", false);
  v.Field(x.DwTrafotype, "DwTrafotype", true);
  // The three Snom members end in an underscore, and the strings keep it.
  v.Field(x.Snom1_, "Snom1_", false);
  v.Field(x.Snom2_, "Snom2_", false);
  v.Field(x.Snom3_, "Snom3_", false);
  v.Field(x.FaseDraaiing12, "FaseDraaiing12", false);
  v.Field(x.FaseDraaiing13, "FaseDraaiing13", false);
  v.Field(x.N1, "N1", false);
  v.Field(x.Re1, "Re1", false);
  v.Field(x.Xe1, "Xe1", false);
  v.Field(x.N2, "N2", false);
  v.Field(x.Re2, "Re2", false);
  v.Field(x.Xe2, "Xe2", false);
  v.Field(x.N3, "N3", false);
  v.Field(x.Re3, "Re3", false);
  v.Field(x.Xe3, "Xe3", false);
  v.Field(x.Trapstand_u, "Trapstand_u", false);
  v.Field(x._Trapstand_u, "_Trapstand_u", false);
  v.Field(x.Trapstand_i, "Trapstand_i", false);
  v.Field(x._Trapstand_i, "_Trapstand_i", false);
  v.Field(x.SpanningsRegeling, "SpanningsRegeling", false);
  v.Field(x.Faalfrequentie, "Faalfrequentie", false);
  v.Field(x.Reparatieduur, "Reparatieduur", false);
  v.Field(x.Onderhoudsfrequentie, "Onderhoudsfrequentie", false);
  v.Field(x.Onderhoudsduur, "Onderhoudsduur", false);
  v.Field(x.Onderhoudsafbreekduur, "Onderhoudsafbreekduur", false);
  // Eight owned string lists, Edit and Result for each of the three ends and the middle. Unlike
  // TTak there is no StoringStrings list.
  v.Field(x.EditFirstStrings, "EditFirstStrings", true);
  v.Field(x.EditSecStrings, "EditSecStrings", true);
  v.Field(x.EditThirdStrings, "EditThirdStrings", true);
  v.Field(x.EditMidStrings, "EditMidStrings", true);
  v.Field(x.ResultFirstStrings, "ResultFirstStrings", true);
  v.Field(x.ResultSecStrings, "ResultSecStrings", true);
  v.Field(x.ResultThirdStrings, "ResultThirdStrings", true);
  v.Field(x.ResultMidStrings, "ResultMidStrings", true);
  v.Field(x.Volgnummer, "Volgnummer", false);
  v.Field(x.Index, "Index", false);
  v.Field(x.MaasBool, "MaasBool", false);
  v.Field(x.MaasgroepInt, "MaasgroepInt", false);
  // Just two results are listed, far fewer than for TTak, so a visitor that expects an LFResult on
  // whatever connects nodes will not find one here.
  v.Field(x.MonitorResult, "MonitorResult", true);
  v.Field(x.MacroResult, "MacroResult", true);
}

// Makes 44 calls, 27 from the base and 17 of its own.
template <class V>
void ForEachField(TDwTrafoPresentatie& x, V& v) {
  ForEachField(static_cast<TKardonObjectPresentatie&>(x), v);
  // Owned and passed as one member, where an element presentation has plain X and Y values. A deep
  // visitor has to descend here or it misses the position.
  v.Field(x.Positie, "Positie", true);
  v.Field(x.FirstKnooppuntPresentatie, "FirstKnooppuntPresentatie", false);
  v.Field(x.SecKnooppuntPresentatie, "SecKnooppuntPresentatie", false);
  v.Field(x.ThirdKnooppuntPresentatie, "ThirdKnooppuntPresentatie", false);
  // One owned corner list per end. The three node presentations above are references, so a copy
  // gets new corners and needs relinking to its nodes.
  v.Field(x.FirstHoeken, "FirstHoeken", true);
  v.Field(x.SecHoeken, "SecHoeken", true);
  v.Field(x.ThirdHoeken, "ThirdHoeken", true);
  v.Field(x.FirstStringsX, "FirstStringsX", false);
  v.Field(x.FirstStringsY, "FirstStringsY", false);
  v.Field(x.SecStringsX, "SecStringsX", false);
  v.Field(x.SecStringsY, "SecStringsY", false);
  v.Field(x.ThirdStringsX, "ThirdStringsX", false);
  v.Field(x.ThirdStringsY, "ThirdStringsY", false);
  v.Field(x.MidStringsX, "MidStringsX", false);
  v.Field(x.MidStringsY, "MidStringsY", false);
  v.Field(x.NotitieX, "NotitieX", false);
  v.Field(x.NotitieY, "NotitieY", false);
}

// Shared first part for fifteen classes that hang on one node, from TNetvoeding to TPV. It makes
// 79 calls, 36 from TKardonObject and 43 of its own. The number is called SubNr here, so a visitor
// that looks for "Nr" finds none in elements.
template <class V>
void ForEachField(TElement& x, V& v) {
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.SubNr, "SubNr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Bijzonderheden, "Bijzonderheden", true);
  v.Field(x.Notitie, "Notitie", false);
  v.Field(x.Closed, "Closed", false);
  v.Field(x._Closed, "_Closed", false);
  v.Field(x.Veld, "Veld", false);
  v.Field(x.Faalfrequentie, "Faalfrequentie", false);
  v.Field(x.Reparatieduur, "Reparatieduur", false);
  v.Field(x.Onderhoudsfrequentie, "Onderhoudsfrequentie", false);
  v.Field(x.Onderhoudsduur, "Onderhoudsduur", false);
  v.Field(x.Onderhoudsafbreekduur, "Onderhoudsafbreekduur", false);
  // Patroon and Profiel are references. Classes embedded in elements, such as TAansluitingPV, have
  // members of the same names, which again calls for a path when names are recorded.
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
  v.Field(x.s_L1, "s_L1", false);
  v.Field(x.s_L2, "s_L2", false);
  v.Field(x.s_L3, "s_L3", false);
  v.Field(x.s_N, "s_N", false);
  v.Field(x._Fasen, "_Fasen", false);
  v.Field(x.WexaEiland, "WexaEiland", false);
  v.Field(x.WexaTrace, "WexaTrace", false);
  // The link back to the node that lists this element. It is not owned, which keeps a walk from
  // node to element from starting over at the node.
  v.Field(x.Knooppunt, "Knooppunt", false);
  v.Field(x.EditFirstStrings, "EditFirstStrings", true);
  v.Field(x.EditSymStrings, "EditSymStrings", true);
  v.Field(x.ResultFirstStrings, "ResultFirstStrings", true);
  v.Field(x.ResultSymStrings, "ResultSymStrings", true);
  v.Field(x.Index, "Index", false);
  // Owned results again, with FlikkerResult present as in a node, but without the WexaResult that
  // nodes and branches have.
  v.Field(x.LFResult, "LFResult", true);
  v.Field(x.BetrouwbaarheidResult, "BetrouwbaarheidResult", true);
  v.Field(x.LSResult, "LSResult", true);
  v.Field(x.LF9Result, "LF9Result", true);
  v.Field(x.KortsluitResult, "KortsluitResult", true);
  v.Field(x.H9Result, "H9Result", true);
  v.Field(x.FlikkerResult, "FlikkerResult", true);
  v.Field(x.NettoetsResult, "NettoetsResult", true);
  v.Field(x.MonitorResult, "MonitorResult", true);
  v.Field(x.MacroResult, "MacroResult", true);
  v.Field(x.QuickLF9Result, "QuickLF9Result", true);
  v.Field(x.SaveLFResult, "SaveLFResult", true);
  v.Field(x.SaveBetrouwbaarheidResult, "SaveBetrouwbaarheidResult", true);
  v.Field(x.SaveLSResult, "SaveLSResult", true);
  v.Field(x.SaveLF9Result, "SaveLF9Result", true);
  v.Field(x.SaveH9Result, "SaveH9Result", true);
}

// Makes 39 calls, 27 from the base and 12 of its own. An element has one node, so there is a
// single node presentation, and it is a reference. Nothing in this class or its base is marked as
// owned.
template <class V>
void ForEachField(TElementPresentatie& x, V& v) {
  ForEachField(static_cast<TKardonObjectPresentatie&>(x), v);
  v.Field(x.KnooppuntPresentatie, "KnooppuntPresentatie", false);
  v.Field(x.X, "X", false);
  v.Field(x.Y, "Y", false);
  v.Field(x.FirstStringsX, "FirstStringsX", false);
  v.Field(x.FirstStringsY, "FirstStringsY", false);
  v.Field(x.SymStringsX, "SymStringsX", false);
  v.Field(x.SymStringsY, "SymStringsY", false);
  v.Field(x.NotitieX, "NotitieX", false);
  v.Field(x.NotitieY, "NotitieY", false);
  v.Field(x.VlagOmgekeerd, "VlagOmgekeerd", false);
  v.Field(x.SleepRect, "SleepRect", false);
  v.Field(x.Boven, "Boven", false);
}

// One point of a curve. The curve itself sits in the Curve member of a control block, which is
// handed over whole.
template <class V>
void ForEachField(TPCurve& x, V& v) {
  v.Field(x.Input, "Input", false);
  v.Field(x.Output, "Output", false);
}

// Same shape as TPCurve, but the second name is Output_pu. A visitor shared by both curve kinds
// must accept either string.
template <class V>
void ForEachField(TQCurve& x, V& v) {
  v.Field(x.Input, "Input", false);
  v.Field(x.Output_pu, "Output_pu", false);
}

// Curve is passed as one field whether it has points or not; no loop over the points takes place
// here, so an empty curve still produces its call.
template <class V>
void ForEachField(TPregeling& x, V& v) {
  v.Field(x.Taktiek, "Taktiek", false);
  v.Field(x.Curve, "Curve", false);
}

// Adds Cosref and GeenPgeenQ between Taktiek and Curve, so position 2 means something else than in
// TPregeling. Match on the name and not on the position.
template <class V>
void ForEachField(TQregeling& x, V& v) {
  v.Field(x.Taktiek, "Taktiek", false);
  v.Field(x.Cosref, "Cosref", false);
  v.Field(x.GeenPgeenQ, "GeenPgeenQ", false);
  v.Field(x.Curve, "Curve", false);
}

// Hands over two nested blocks as they are. Reaching a single curve point takes several descents
// by the visitor: into the block, into its curve and then into the point.
template <class V>
void ForEachField(TInverterRegeling& x, V& v) {
  v.Field(x.Pregeling, "Pregeling", false);
  v.Field(x.Qregeling, "Qregeling", false);
}

// Plain values without links, so a walk that enters a panel ends there.
template <class V>
void ForEachField(TPaneel& x, V& v) {
  v.Field(x.Pnom, "Pnom", false);
  v.Field(x.Orientatie, "Orientatie", false);
  v.Field(x.Helling, "Helling", false);
}

// The P value comes before the two Q limits. The order of Qmin and Qmax is not checked here; the
// values are reported as stored.
template <class V>
void ForEachField(TPQGrensPunt& x, V& v) {
  v.Field(x.P, "P", false);
  v.Field(x.Qmin, "Qmin", false);
  v.Field(x.Qmax, "Qmax", false);
}

// Makes 83 calls, 79 through TElement and 4 of its own.
template <class V>
void ForEachField(TNetvoeding& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Umin, "Umin", false);
  v.Field(x.Umax, "Umax", false);
  v.Field(x.Uref, "Uref", false);
  v.Field(x.Sk2nom, "Sk2nom", false);
}

// Makes 100 calls, 79 through TElement and 21 of its own. Of those 21, SyngenType is the owned
// one, and it comes last.
template <class V>
void ForEachField(TSyngen& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  // Regeling, Pref and IsochroneRegeling have underscored twins, while the other settings have
  // none. A check that looks for a twin after each field would fail on the rest.
  v.Field(x.Regeling, "Regeling", false);
  v.Field(x._Regeling, "_Regeling", false);
  v.Field(x.Pref, "Pref", false);
  v.Field(x._Pref, "_Pref", false);
  v.Field(x.fPStatiek, "fPStatiek", false);
  v.Field(x.IsochroneRegeling, "IsochroneRegeling", false);
  v.Field(x._IsochroneRegeling, "_IsochroneRegeling", false);
  v.Field(x.Cosref, "Cosref", false);
  v.Field(x.Qref, "Qref", false);
  v.Field(x.Uref, "Uref", false);
  v.Field(x.UQstatiek, "UQstatiek", false);
  // A reference to a node that may be another one than the node the element hangs on.
  // AardingsKnooppunt below is a second such link.
  v.Field(x.RegelKnooppunt, "RegelKnooppunt", false);
  v.Field(x.QgrensTaktiek, "QgrensTaktiek", false);
  v.Field(x.PQgrens, "PQgrens", false);
  v.Field(x.NeemtQ, "NeemtQ", false);
  v.Field(x.N, "N", false);
  v.Field(x.Re, "Re", false);
  v.Field(x.Xe, "Xe", false);
  v.Field(x.AardingsKnooppunt, "AardingsKnooppunt", false);
  v.Field(x.Pnom_, "Pnom_", false);
  v.Field(x.SyngenType, "SyngenType", true);
}

// Makes 89 calls, 79 through TElement and 10 of its own. The Q setting is called LevertQ here and
// NeemtQ in TSyngen, so the two names cannot be used interchangeably in a lookup.
template <class V>
void ForEachField(TSynMot& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Pref, "Pref", false);
  v.Field(x._Pref, "_Pref", false);
  v.Field(x.Cosref, "Cosref", false);
  v.Field(x.LevertQ, "LevertQ", false);
  v.Field(x.NietTerug, "NietTerug", false);
  v.Field(x.N, "N", false);
  v.Field(x.Re, "Re", false);
  v.Field(x.Xe, "Xe", false);
  v.Field(x.AardingsKnooppunt, "AardingsKnooppunt", false);
  v.Field(x.SynMotType, "SynMotType", true);
}

// Makes 82 calls, 79 through TElement and 3 of its own.
template <class V>
void ForEachField(TASynGen& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Pref, "Pref", false);
  v.Field(x._Pref, "_Pref", false);
  // The member is spelled with a small s, unlike the class name. The string follows the member.
  v.Field(x.AsynGenType, "AsynGenType", true);
}

// A block without a base, holding plain values; TASynMot hands over its AutoTrafo as one field.
template <class V>
void ForEachField(TAutoTrafo& x, V& v) {
  v.Field(x.Unom1, "Unom1", false);
  v.Field(x.Unom2, "Unom2", false);
  v.Field(x.Uk, "Uk", false);
  v.Field(x.Pk, "Pk", false);
}

// Makes 91 calls, 79 through TElement and 12 of its own. It adds two owned types, AsynMotType and
// HarmonischenType, and a copy needs both.
template <class V>
void ForEachField(TASynMot& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Fase, "Fase", false);
  v.Field(x.InschakelFrequentie, "InschakelFrequentie", false);
  v.Field(x.Pmech, "Pmech", false);
  v.Field(x._Pmech, "_Pmech", false);
  v.Field(x.Aansluitwijze, "Aansluitwijze", false);
  v.Field(x.CosOmvormer, "CosOmvormer", false);
  v.Field(x.IaInom, "IaInom", false);
  v.Field(x.ta, "ta", false);
  v.Field(x.NietTerug, "NietTerug", false);
  v.Field(x.AutoTrafo, "AutoTrafo", false);
  v.Field(x.AsynMotType, "AsynMotType", true);
  v.Field(x.HarmonischenType, "HarmonischenType", true);
}

// Built on TElement and not on TASynMot, although both own an AsynMotType. Fields such as Pmech
// and HarmonischenType are therefore absent, and code written for TASynMot cannot take a group. It
// makes 85 calls.
template <class V>
void ForEachField(TASynMotGroep& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Aantal, "Aantal", false);
  // AantalIn and Bref have underscored twins, but Aantal above has none.
  v.Field(x.AantalIn, "AantalIn", false);
  v.Field(x._AantalIn, "_AantalIn", false);
  v.Field(x.Bref, "Bref", false);
  v.Field(x._Bref, "_Bref", false);
  v.Field(x.AsynMotType, "AsynMotType", true);
}

// Makes 114 calls, 79 through TElement and 35 of its own.
template <class V>
void ForEachField(TBelasting& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.P, "P", false);
  v.Field(x._P, "_P", false);
  v.Field(x.Q, "Q", false);
  v.Field(x._Q, "_Q", false);
  // Gedrag and Groei are references to shared objects, whereas the two HarmonischenType members
  // below are owned. GedragSoort is yet another member, so a match on the start of the name would
  // catch it as well.
  v.Field(x.Gedrag, "Gedrag", false);
  v.Field(x.Groei, "Groei", false);
  v.Field(x.Grootverbruikers, "Grootverbruikers", false);
  v.Field(x.Royaalverbruikers, "Royaalverbruikers", false);
  v.Field(x.Kleinverbruikers, "Kleinverbruikers", false);
  v.Field(x.PIR_Zonnepanelen, "PIR_Zonnepanelen", false);
  v.Field(x.PIR_HRe, "PIR_HRe", false);
  v.Field(x.PIR_Wind, "PIR_Wind", false);
  v.Field(x.PIR_Water, "PIR_Water", false);
  v.Field(x.PIR_WKK, "PIR_WKK", false);
  v.Field(x.N, "N", false);
  v.Field(x.Re, "Re", false);
  v.Field(x.Xe, "Xe", false);
  v.Field(x.AardingsKnooppunt, "AardingsKnooppunt", false);
  v.Field(x.VariabelHarmonischenType, "VariabelHarmonischenType", true);
  v.Field(x.VastHarmonischenType, "VastHarmonischenType", true);
  v.Field(x.GedragSoort, "GedragSoort", false);
  // The same six pairs in the same order as in TKabelBelasting. They have no underscored twins,
  // unlike P and Q at the top of this class.
  v.Field(x.Pa, "Pa", false);
  v.Field(x.Qa, "Qa", false);
  v.Field(x.Pb, "Pb", false);
  v.Field(x.Qb, "Qb", false);
  v.Field(x.Pc, "Pc", false);
  v.Field(x.Qc, "Qc", false);
  v.Field(x.Pab, "Pab", false);
  v.Field(x.Qab, "Qab", false);
  v.Field(x.Pac, "Pac", false);
  v.Field(x.Qac, "Qac", false);
  v.Field(x.Pbc, "Pbc", false);
  v.Field(x.Qbc, "Qbc", false);
  v.Field(x.PiektOmgekeerd, "PiektOmgekeerd", false);
  v.Field(x.InschakelFrequentie, "InschakelFrequentie", false);
}

// A part of a transformer load, without a base: two members, each followed by its underscored
// twin.
template <class V>
void ForEachField(TTrafoBelBelasting& x, V& v) {
  v.Field(x.P, "P", false);
  v.Field(x._P, "_P", false);
  v.Field(x.Q, "Q", false);
  v.Field(x._Q, "_Q", false);
}

// Extends the four members of TTrafoBelBelasting by a Patroon and a Profiel, both references.
// TElement has members of these names too, so generation can follow another pattern than the
// element as a whole.
template <class V>
void ForEachField(TTrafoBelOpwekking& x, V& v) {
  v.Field(x.P, "P", false);
  v.Field(x._P, "_P", false);
  v.Field(x.Q, "Q", false);
  v.Field(x._Q, "_Q", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
}

template <class V>
void ForEachField(TTrafoBelPV& x, V& v) {
  v.Field(x.Pnom, "Pnom", false);
}

// Makes 97 calls, 79 through TElement and 18 of its own. The base is TElement and not TBelasting,
// so Gedrag, Groei, the consumer counts and the PIR members are listed a second time here. A
// change to that group in TBelasting has no effect on this class.
template <class V>
void ForEachField(TTrafoBel& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  // Belasting, Opwekking and PV are parts handed over whole. Their members are not included in the
  // 97 calls.
  v.Field(x.Belasting, "Belasting", false);
  v.Field(x.Opwekking, "Opwekking", false);
  v.Field(x.PV, "PV", false);
  v.Field(x.Gedrag, "Gedrag", false);
  v.Field(x.Groei, "Groei", false);
  v.Field(x.Grootverbruikers, "Grootverbruikers", false);
  v.Field(x.Royaalverbruikers, "Royaalverbruikers", false);
  v.Field(x.Kleinverbruikers, "Kleinverbruikers", false);
  v.Field(x.PIR_Zonnepanelen, "PIR_Zonnepanelen", false);
  v.Field(x.PIR_HRe, "PIR_HRe", false);
  v.Field(x.PIR_Wind, "PIR_Wind", false);
  v.Field(x.PIR_Water, "PIR_Water", false);
  v.Field(x.PIR_WKK, "PIR_WKK", false);
  // The three owned types of this class: two for harmonics and TrafoType.
  v.Field(x.VariabelHarmonischenType, "VariabelHarmonischenType", true);
  v.Field(x.VastHarmonischenType, "VastHarmonischenType", true);
  v.Field(x.TrafoType, "TrafoType", true);
  v.Field(x.Trapstand, "Trapstand", false);
  v.Field(x._Trapstand, "_Trapstand", false);
}

// Plain values only; the capacitor that holds the filter passes it on as one field, whether or not
// the filter is in use.
template <class V>
void ForEachField(TPassiefFilter& x, V& v) {
  v.Field(x.Frequentie, "Frequentie", false);
  v.Field(x.Kwaliteit, "Kwaliteit", false);
}

template <class V>
void ForEachField(TActiefFilter& x, V& v) {
  // A reference to a secondary object elsewhere in the network. Copying the filter must not copy
  // this object along.
  v.Field(x.Meetveld, "Meetveld", false);
  v.Field(x.Inom, "Inom", false);
  v.Field(x.Percentages, "Percentages", false);
}

// Makes 91 calls, 79 through TElement and 12 of its own. It adds nothing owned; the filters at the
// end are passed with the flag false.
template <class V>
void ForEachField(TCondensator& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Unom, "Unom", false);
  v.Field(x.Q, "Q", false);
  v.Field(x._Q, "_Q", false);
  v.Field(x.N, "N", false);
  v.Field(x.Re, "Re", false);
  v.Field(x.Xe, "Xe", false);
  v.Field(x.AardingsKnooppunt, "AardingsKnooppunt", false);
  v.Field(x.Regeling, "Regeling", false);
  v.Field(x.Uin, "Uin", false);
  v.Field(x.Uuit, "Uuit", false);
  v.Field(x.PassiefFilter, "PassiefFilter", false);
  v.Field(x.ActiefFilter, "ActiefFilter", false);
}

// Its ten own fields have the same names and order as the first ten of TCondensator; just the two
// filters are missing. The classes are not related, though, so each needs its own overload. It
// makes 89 calls.
template <class V>
void ForEachField(TSpoel& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Unom, "Unom", false);
  v.Field(x.Q, "Q", false);
  v.Field(x._Q, "_Q", false);
  v.Field(x.N, "N", false);
  v.Field(x.Re, "Re", false);
  v.Field(x.Xe, "Xe", false);
  v.Field(x.AardingsKnooppunt, "AardingsKnooppunt", false);
  v.Field(x.Regeling, "Regeling", false);
  v.Field(x.Uin, "Uin", false);
  v.Field(x.Uuit, "Uuit", false);
}

// Makes 84 calls, 79 through TElement and 5 of its own. N, Re, Xe and AardingsKnooppunt recur as a
// group in several elements, but they are separate members each time and not a shared block.
template <class V>
void ForEachField(TNultrafo& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.N, "N", false);
  v.Field(x.Re, "Re", false);
  v.Field(x.Xe, "Xe", false);
  v.Field(x.AardingsKnooppunt, "AardingsKnooppunt", false);
  v.Field(x.NulTrafoType, "NulTrafoType", true);
}

// Makes 87 calls, 79 through TElement and 8 of its own. Both Windsnelheid and Pref are reported
// with their twins, whichever of the two Opgave selects.
template <class V>
void ForEachField(TWindturbine& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Opgave, "Opgave", false);
  v.Field(x.Windsnelheid, "Windsnelheid", false);
  v.Field(x._Windsnelheid, "_Windsnelheid", false);
  v.Field(x.Pref, "Pref", false);
  v.Field(x._Pref, "_Pref", false);
  v.Field(x.Ashoogte, "Ashoogte", false);
  v.Field(x.WindturbineType, "WindturbineType", true);
  v.Field(x.Inverter, "Inverter", false);
}

// A part of a connection, without a base. The overload does not look at Aanwezig: when it is
// false, all 19 calls are still made and the remaining values are whatever is stored. A visitor
// that wants to skip unused parts must remember the first call.
template <class V>
void ForEachField(TAansluitingBelasting& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Groei, "Groei", false);
  v.Field(x.GedragSoort, "GedragSoort", false);
  v.Field(x.P1, "P1", false);
  v.Field(x.Q1, "Q1", false);
  v.Field(x.Pa, "Pa", false);
  v.Field(x.Qa, "Qa", false);
  v.Field(x.Pb, "Pb", false);
  v.Field(x.Qb, "Qb", false);
  v.Field(x.Pc, "Pc", false);
  v.Field(x.Qc, "Qc", false);
  v.Field(x.Pab, "Pab", false);
  v.Field(x.Qab, "Qab", false);
  v.Field(x.Pac, "Pac", false);
  v.Field(x.Qac, "Qac", false);
  v.Field(x.Pbc, "Pbc", false);
  v.Field(x.Qbc, "Qbc", false);
  v.Field(x.PiektOmgekeerd, "PiektOmgekeerd", false);
  v.Field(x.InschakelFrequentie, "InschakelFrequentie", false);
}

template <class V>
void ForEachField(TAansluitingSA& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Aantal, "Aantal", false);
  // Owned by this part even though the part itself is handed over as not owned by TAansluiting. To
  // find every owned object, a visitor must also descend into members whose flag is false.
  v.Field(x.Belastingtype, "Belastingtype", true);
  v.Field(x.Groei, "Groei", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
  v.Field(x.AantalPerFase, "AantalPerFase", false);
}

// The smallest of the connection parts after the cable, with a presence flag and one value.
template <class V>
void ForEachField(TAansluitingKoken& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.P, "P", false);
}

template <class V>
void ForEachField(TAansluitingOV& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Aantal, "Aantal", false);
  v.Field(x.Fasen, "Fasen", false);
  // Written with a small t, where the cable entry TKabelOV has OVType. The owned flag is the same
  // in both.
  v.Field(x.OVtype, "OVtype", true);
}

// Comparable to TKabelWarmtepomp, but with Aanwezig in place of Afstand and with a Profiel added.
// A connection has one such part, whereas a cable has a list of entries.
template <class V>
void ForEachField(TAansluitingWarmtepomp& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Aantal, "Aantal", false);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.Woningtype, "Woningtype", false);
  v.Field(x.Woonoppervlakte, "Woonoppervlakte", false);
  v.Field(x.Cosnom, "Cosnom", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
}

// Unlike TKabelLaadpunt it has no Aantal, so a visitor that totals numbers has to count a present
// part as one by itself.
template <class V>
void ForEachField(TAansluitingLaadpunt& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.P, "P", false);
  v.Field(x.V, "V", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
}

// Same as TAansluitingLaadpunt but without the V member, so the two need separate handling in a
// visitor that expects a fixed number of calls.
template <class V>
void ForEachField(TAansluitingLaadpuntPotentieel& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.P, "P", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
}

// Follows TAansluitingBelasting, leaves out Groei and adds Patroon and Profiel, which gives 20
// calls instead of 19. From the second field on the positions differ, so the two parts can be
// compared by name but not by index.
template <class V>
void ForEachField(TAansluitingOpwekking& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.GedragSoort, "GedragSoort", false);
  v.Field(x.P1, "P1", false);
  v.Field(x.Q1, "Q1", false);
  v.Field(x.Pa, "Pa", false);
  v.Field(x.Qa, "Qa", false);
  v.Field(x.Pb, "Pb", false);
  v.Field(x.Qb, "Qb", false);
  v.Field(x.Pc, "Pc", false);
  v.Field(x.Qc, "Qc", false);
  v.Field(x.Pab, "Pab", false);
  v.Field(x.Qab, "Qab", false);
  v.Field(x.Pac, "Pac", false);
  v.Field(x.Qac, "Qac", false);
  v.Field(x.Pbc, "Pbc", false);
  v.Field(x.Qbc, "Qbc", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
  v.Field(x.PiektOmgekeerd, "PiektOmgekeerd", false);
  v.Field(x.InschakelFrequentie, "InschakelFrequentie", false);
}

// Unrelated to the branch class TKabel: two plain values, with no type object, nodes or base.
template <class V>
void ForEachField(TAansluitingKabel& x, V& v) {
  v.Field(x.Doorsnede, "Doorsnede", false);
  v.Field(x.Lengte, "Lengte", false);
}

template <class V>
void ForEachField(TAansluitingPVInverter& x, V& v) {
  v.Field(x.Pnom, "Pnom", false);
  // An owned object two levels down, since Inverter in TAansluitingPV and PV in TAansluiting are
  // both passed with the flag false. A copy that leaves nested parts as they are would end up
  // sharing this object.
  v.Field(x.RendementType, "RendementType", true);
  v.Field(x.Fasen, "Fasen", false);
  v.Field(x.Uuit, "Uuit", false);
  v.Field(x.Pregeling, "Pregeling", false);
  v.Field(x.Qregeling, "Qregeling", false);
}

// Patroon and Profiel are references, and the last three members are nested blocks. The presence
// flag comes first, so a visitor has seen it before it reaches the panel and inverter.
template <class V>
void ForEachField(TAansluitingPV& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Schaling, "Schaling", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
  v.Field(x.Paneel, "Paneel", false);
  v.Field(x.Inverter, "Inverter", false);
  v.Field(x.Kabel, "Kabel", false);
}

// Has a panel but no inverter; Uuit, which TAansluitingPV keeps inside its inverter, is listed
// directly.
template <class V>
void ForEachField(TAansluitingPVpotentieel& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Paneel, "Paneel", false);
  v.Field(x.Uuit, "Uuit", false);
}

// Like the PV inverter but without Pregeling, so a visitor cannot count on both control blocks
// being there.
template <class V>
void ForEachField(TAansluitingWindInverter& x, V& v) {
  v.Field(x.Pnom, "Pnom", false);
  v.Field(x.RendementType, "RendementType", true);
  v.Field(x.Fasen, "Fasen", false);
  v.Field(x.Uuit, "Uuit", false);
  v.Field(x.Qregeling, "Qregeling", false);
}

// Has a reference pair, Patroon and Profiel, and nested Inverter and Kabel blocks. Owned data
// appears just after a descent into the inverter.
template <class V>
void ForEachField(TAansluitingWindmolen& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Windsnelheid, "Windsnelheid", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
  v.Field(x.Snom, "Snom", false);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.Inverter, "Inverter", false);
  v.Field(x.Kabel, "Kabel", false);
}

// Two owned efficiency types, one for charging and one for discharging, where the other inverters
// of a connection have one. A copy needs both, even when they hold the same curve.
template <class V>
void ForEachField(TAansluitingAccuInverter& x, V& v) {
  v.Field(x.Pnom, "Pnom", false);
  v.Field(x.OplaadRendementType, "OplaadRendementType", true);
  v.Field(x.OntlaadRendementType, "OntlaadRendementType", true);
  v.Field(x.Cosref, "Cosref", false);
}

// Soort and SoC are in the opposite order to TAccu, and there are no underscored twins here.
// Compare the two classes by name.
template <class V>
void ForEachField(TAansluitingAccu& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Capaciteit, "Capaciteit", false);
  v.Field(x.Crate, "Crate", false);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.SoC, "SoC", false);
  v.Field(x.Pref, "Pref", false);
  v.Field(x.Patroon, "Patroon", false);
  v.Field(x.Profiel, "Profiel", false);
  v.Field(x.Inverter, "Inverter", false);
}

// Plain values, the last of the parts that TAansluiting hands over.
template <class V>
void ForEachField(TAansluitingHEMS& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Regime, "Regime", false);
  v.Field(x.Parameter, "Parameter", false);
}

// Makes 122 calls, 79 through TElement and 43 of its own. The members of the nested parts come on
// top of that when a visitor descends.
template <class V>
void ForEachField(TAansluiting& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Adres, "Adres", false);
  v.Field(x.Postcode, "Postcode", false);
  v.Field(x.Woonplaats, "Woonplaats", false);
  v.Field(x.k, "k", false);
  v.Field(x.s_PE, "s_PE", false);
  v.Field(x.s_Nh_PEh, "s_Nh_PEh", false);
  v.Field(x.s_PEh_PEh, "s_PEh_PEh", false);
  v.Field(x.s_PEh_a, "s_PEh_a", false);
  v.Field(x.s_Hh, "s_Hh", false);
  v.Field(x.Ra, "Ra", false);
  v.Field(x.Aardingsconfiguratie, "Aardingsconfiguratie", false);
  v.Field(x.Lengte, "Lengte", false);
  // Three owned types that belong to the connection itself. The types inside its parts are owned
  // there and have to be handled separately.
  v.Field(x.Kabeltype, "Kabeltype", true);
  v.Field(x.Smeltveiligheidtype, "Smeltveiligheidtype", true);
  v.Field(x.Stroomtype, "Stroomtype", true);
  v.Field(x.Fasen, "Fasen", false);
  v.Field(x.Aansluitwaarde, "Aansluitwaarde", false);
  v.Field(x.Iaardlek, "Iaardlek", false);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.Risico, "Risico", false);
  // Thirteen nested parts follow, from Belasting to HEMS. They are handed over whether present or
  // not, and none has its members expanded here.
  v.Field(x.Belasting, "Belasting", false);
  v.Field(x.SA, "SA", false);
  v.Field(x.Koken, "Koken", false);
  v.Field(x.OV, "OV", false);
  v.Field(x.Warmtepomp, "Warmtepomp", false);
  v.Field(x.Laadpunt, "Laadpunt", false);
  v.Field(x.LaadpuntPotentieel, "LaadpuntPotentieel", false);
  v.Field(x.Opwekking, "Opwekking", false);
  v.Field(x.PV, "PV", false);
  v.Field(x.PVpotentieel, "PVpotentieel", false);
  v.Field(x.Windmolen, "Windmolen", false);
  v.Field(x.Accu, "Accu", false);
  v.Field(x.HEMS, "HEMS", false);
  v.Field(x.GX, "GX", false);
  v.Field(x.GY, "GY", false);
  v.Field(x.GeoSerie, "GeoSerie", true);
  v.Field(x.IX, "IX", false);
  v.Field(x.IY, "IY", false);
  // Five more owned results, in addition to those of TElement. The base already reports
  // KortsluitResult, so the two Kortsluit members here are extra objects and not replacements.
  v.Field(x.WexaVoorResult, "WexaVoorResult", true);
  v.Field(x.WexaAchterResult, "WexaAchterResult", true);
  v.Field(x.KortsluitFaultsResult, "KortsluitFaultsResult", true);
  v.Field(x.KortsluitTakResult, "KortsluitTakResult", true);
  v.Field(x.SpanningsVastheidResult, "SpanningsVastheidResult", true);
}

// Close to TAansluitingAccuInverter, but with IkInom and without Cosref. The two efficiency types
// are owned in both.
template <class V>
void ForEachField(TAccuInverter& x, V& v) {
  v.Field(x.Pnom, "Pnom", false);
  v.Field(x.IkInom, "IkInom", false);
  v.Field(x.OplaadRendementType, "OplaadRendementType", true);
  v.Field(x.OntlaadRendementType, "OntlaadRendementType", true);
}

// Makes 93 calls, 79 through TElement and 14 of its own.
template <class V>
void ForEachField(TAccu& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Eenfasig, "Eenfasig", false);
  v.Field(x.Fase, "Fase", false);
  v.Field(x.Capaciteit, "Capaciteit", false);
  v.Field(x.Crate, "Crate", false);
  v.Field(x.SoC, "SoC", false);
  v.Field(x._SoC, "_SoC", false);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.Inverter, "Inverter", false);
  v.Field(x.Pref, "Pref", false);
  v.Field(x._Pref, "_Pref", false);
  v.Field(x.Qref, "Qref", false);
  v.Field(x._Qref, "_Qref", false);
  // A second pattern reference beside the Patroon that TElement already reports. Both may point to
  // the same pattern, so a visitor must not assume that they are distinct objects.
  v.Field(x.Q_Patroon, "Q_Patroon", false);
  v.Field(x.HarmonischenType, "HarmonischenType", true);
}

// Differs from TPregeling by the Meetveld reference at the end, which leads out of the element to
// a secondary object.
template <class V>
void ForEachField(TPVPregeling& x, V& v) {
  v.Field(x.Taktiek, "Taktiek", false);
  v.Field(x.Curve, "Curve", false);
  v.Field(x.Meetveld, "Meetveld", false);
}

// Has an IkInom where the PV inverter of a connection has Fasen. RendementType is owned, so it has
// to be copied although the inverter itself is passed with the flag false.
template <class V>
void ForEachField(TPVInverter& x, V& v) {
  v.Field(x.Pnom, "Pnom", false);
  v.Field(x.IkInom, "IkInom", false);
  v.Field(x.RendementType, "RendementType", true);
  v.Field(x.Uuit, "Uuit", false);
  v.Field(x.Pregeling, "Pregeling", false);
  v.Field(x.Qregeling, "Qregeling", false);
}

// Makes 88 calls, 79 through TElement and 9 of its own. Of its scaling, position and phase
// settings, just Schaling has an underscored twin.
template <class V>
void ForEachField(TPV& x, V& v) {
  ForEachField(static_cast<TElement&>(x), v);
  v.Field(x.Eenfasig, "Eenfasig", false);
  v.Field(x.Fase, "Fase", false);
  v.Field(x.Schaling, "Schaling", false);
  v.Field(x._Schaling, "_Schaling", false);
  v.Field(x.Breedtegraad, "Breedtegraad", false);
  v.Field(x.Lengtegraad, "Lengtegraad", false);
  v.Field(x.Paneel, "Paneel", false);
  v.Field(x.Inverter, "Inverter", false);
  v.Field(x.HarmonischenType, "HarmonischenType", true);
}

// Shared first part for measuring fields, load switches, fuses, circuit breakers and fault
// indicators. It makes 49 calls, 36 from TKardonObject and 13 of its own.
template <class V>
void ForEachField(TSecundair& x, V& v) {
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Bijzonderheden, "Bijzonderheden", true);
  v.Field(x.Notitie, "Notitie", false);
  // The object that carries this one, such as the cable under the load switch in the macro input
  // test. It is a reference, so removing a switch must leave the cable alone; Zijde tells which
  // side is meant.
  v.Field(x.KardonObject, "KardonObject", false);
  v.Field(x.Zijde, "Zijde", false);
  v.Field(x.EditStrings, "EditStrings", true);
  v.Field(x.ResultStrings, "ResultStrings", true);
  v.Field(x.Standaardiseerbaar, "Standaardiseerbaar", false);
  v.Field(x.Index, "Index", false);
  v.Field(x.KortsluitResult, "KortsluitResult", true);
  v.Field(x.NettoetsResult, "NettoetsResult", true);
  v.Field(x.MacroResult, "MacroResult", true);
}

// Makes 34 calls, 27 from the base and 7 of its own. It refers to the presentation of the carrying
// object and stores an Afstand instead of X and Y of its own, so it has no position without that
// other presentation.
template <class V>
void ForEachField(TSecundairPresentatie& x, V& v) {
  ForEachField(static_cast<TKardonObjectPresentatie&>(x), v);
  v.Field(x.KardonObjectPresentatie, "KardonObjectPresentatie", false);
  v.Field(x.StringsX, "StringsX", false);
  v.Field(x.StringsY, "StringsY", false);
  v.Field(x.NotitieX, "NotitieX", false);
  v.Field(x.NotitieY, "NotitieY", false);
  v.Field(x.Overzijde, "Overzijde", false);
  v.Field(x.Afstand, "Afstand", false);
}

// The type object is owned and is reported even when Aanwezig is false.
template <class V>
void ForEachField(TSpanningMeetTrafo& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Functie, "Functie", false);
  v.Field(x.SpanningMeetTrafoType, "SpanningMeetTrafoType", true);
}

// Same layout as TSpanningMeetTrafo; just the name of the owned type differs, so a visitor can
// treat both alike up to the third field.
template <class V>
void ForEachField(TStroomMeetTrafo& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Functie, "Functie", false);
  v.Field(x.StroomMeetTrafoType, "StroomMeetTrafoType", true);
}

// Names a file and a column; visiting these values does not open the file.
template <class V>
void ForEachField(TMetingenbestand& x, V& v) {
  v.Field(x.FileNaam, "FileNaam", false);
  v.Field(x.Kolom, "Kolom", false);
}

// Makes 53 calls, 49 through TSecundair and 4 of its own.
template <class V>
void ForEachField(TMeetveld& x, V& v) {
  ForEachField(static_cast<TSecundair&>(x), v);
  v.Field(x.SpanningMeetTrafo, "SpanningMeetTrafo", false);
  v.Field(x.StroomMeetTrafo, "StroomMeetTrafo", false);
  // Metingen is owned, while Metingenbestanden on the next line is not marked so. The names look
  // alike but ask for different treatment in a copy.
  v.Field(x.Metingen, "Metingen", true);
  v.Field(x.Metingenbestanden, "Metingenbestanden", false);
}

// Makes 54 calls, 49 through TSecundair and 5 of its own, with the type as the owned one.
// Faalfrequentie and Reparatieduur are listed here because TSecundair does not have them.
template <class V>
void ForEachField(TLastSchakelaar& x, V& v) {
  ForEachField(static_cast<TSecundair&>(x), v);
  v.Field(x.LastSchakelaarType, "LastSchakelaarType", true);
  v.Field(x.Scheiding, "Scheiding", false);
  v.Field(x.Afstandbediening, "Afstandbediening", false);
  v.Field(x.Faalfrequentie, "Faalfrequentie", false);
  v.Field(x.Reparatieduur, "Reparatieduur", false);
}

// One owned type on top of the 49 fields of TSecundair.
template <class V>
void ForEachField(TSmeltVeiligheid& x, V& v) {
  ForEachField(static_cast<TSecundair&>(x), v);
  v.Field(x.SmeltveiligheidType, "SmeltveiligheidType", true);
}

// A block of plain settings, passed on whole by TVermogenSchakelaar. The settings are reported
// even when Aanwezig is false.
template <class V>
void ForEachField(TThermischeBeveiliging& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Ipre, "Ipre", false);
  v.Field(x.Fa, "Fa", false);
  v.Field(x.q, "q", false);
  v.Field(x.Igroot, "Igroot", false);
  v.Field(x.Taugroot, "Taugroot", false);
  v.Field(x.Istart, "Istart", false);
  v.Field(x.Taustart, "Taustart", false);
  v.Field(x.Igroter, "Igroter", false);
  v.Field(x.Tgroter, "Tgroter", false);
  v.Field(x.Afval, "Afval", false);
}

// Holds its values directly, with a Naam but no owned members, so a plain copy of the fields is
// complete.
template <class V>
void ForEachField(RDifferentiaalType& x, V& v) {
  v.Field(x.Naam, "Naam", false);
  v.Field(x.InstellingSoort, "InstellingSoort", false);
  v.Field(x.dIgroot, "dIgroot", false);
  v.Field(x.Tgroot, "Tgroot", false);
  v.Field(x.dIgroter, "dIgroter", false);
  v.Field(x.Tgroter, "Tgroter", false);
  v.Field(x.m, "m", false);
  v.Field(x.dId, "dId", false);
}

// Type_ is not marked as owned, in contrast to the other type members of a circuit breaker.
// AndereMeetpunten refers to objects elsewhere and must not be copied along.
template <class V>
void ForEachField(TDifferentiaalBeveiliging& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.AndereMeetpunten, "AndereMeetpunten", false);
  v.Field(x.Type_, "Type_", false);
  v.Field(x.k1, "k1", false);
  v.Field(x.k2, "k2", false);
  v.Field(x.k3, "k3", false);
  v.Field(x.k4, "k4", false);
  v.Field(x.Vrijgave, "Vrijgave", false);
}

// The singular AnderMeetpunt is a different name from AndereMeetpunten in
// TDifferentiaalBeveiliging. dIgroot and Tgroot sit here directly and not in a type.
template <class V>
void ForEachField(TAardDifferentiaalBeveiliging& x, V& v) {
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.AnderMeetpunt, "AnderMeetpunt", false);
  v.Field(x.dIgroot, "dIgroot", false);
  v.Field(x.Tgroot, "Tgroot", false);
}

// Refers to another switch and to a position within it, next to its own SubIndex. The switch is a
// reference, so two switches that block each other do not trap a walk along owned members.
template <class V>
void ForEachField(TBlokkeerBeveiliging& x, V& v) {
  v.Field(x.SubIndex, "SubIndex", false);
  v.Field(x.BlokkeerSchakelaar, "BlokkeerSchakelaar", false);
  v.Field(x.BlokkeerSubIndex, "BlokkeerSubIndex", false);
}

// Makes 93 calls, 49 through TSecundair and 44 of its own. Eight of the own members are owned
// types.
template <class V>
void ForEachField(TVermogenSchakelaar& x, V& v) {
  ForEachField(static_cast<TSecundair&>(x), v);
  v.Field(x.VermogenSchakelaarType, "VermogenSchakelaarType", true);
  v.Field(x.EigenlijkLastschakelaar, "EigenlijkLastschakelaar", false);
  // The current and earth protections are laid out in groups of four: the setting, its owned type,
  // the direction and the RCA. There are two groups for each, giving 16 calls.
  v.Field(x.Stroom1, "Stroom1", false);
  v.Field(x.StroomType1, "StroomType1", true);
  v.Field(x.StroomRichting1, "StroomRichting1", false);
  v.Field(x.StroomRCA1, "StroomRCA1", false);
  v.Field(x.Stroom2, "Stroom2", false);
  v.Field(x.StroomType2, "StroomType2", true);
  v.Field(x.StroomRichting2, "StroomRichting2", false);
  v.Field(x.StroomRCA2, "StroomRCA2", false);
  v.Field(x.Aard1, "Aard1", false);
  // Spelled Aardtype with a small t, whereas StroomType has a capital. A lookup built from a fixed
  // pattern would miss one of them.
  v.Field(x.Aardtype1, "Aardtype1", true);
  v.Field(x.AardRichting1, "AardRichting1", false);
  v.Field(x.AardRCA1, "AardRCA1", false);
  v.Field(x.Aard2, "Aard2", false);
  v.Field(x.Aardtype2, "Aardtype2", true);
  v.Field(x.AardRichting2, "AardRichting2", false);
  v.Field(x.AardRCA2, "AardRCA2", false);
  // This group stops after its type; it has no direction or RCA, unlike Spanning next to it.
  v.Field(x.Onbalans, "Onbalans", false);
  v.Field(x.OnbalansType, "OnbalansType", true);
  v.Field(x.Spanning, "Spanning", false);
  v.Field(x.SpanningType, "SpanningType", true);
  v.Field(x.SpanningRichting, "SpanningRichting", false);
  v.Field(x.SpanningRCA, "SpanningRCA", false);
  v.Field(x.Distantie, "Distantie", false);
  v.Field(x.DistantieType, "DistantieType", true);
  v.Field(x.Thermisch, "Thermisch", false);
  v.Field(x.Differentiaal, "Differentiaal", false);
  v.Field(x.AardDifferentiaal, "AardDifferentiaal", false);
  v.Field(x.Meeneem, "Meeneem", false);
  // Refers to other switches, as ReserveSchakelaars does. Since switches can name one another, a
  // visitor that follows these lists has to keep track of what it has visited.
  v.Field(x.MeeneemSchakelaars, "MeeneemSchakelaars", false);
  v.Field(x.MeeneemTijd, "MeeneemTijd", false);
  v.Field(x.Blokkeer, "Blokkeer", false);
  v.Field(x.BlokkeerBeveiligingen, "BlokkeerBeveiligingen", false);
  v.Field(x.Reserve, "Reserve", false);
  v.Field(x.ReserveSchakelaars, "ReserveSchakelaars", false);
  v.Field(x.ReserveTijd, "ReserveTijd", false);
  v.Field(x.VerreMelding, "VerreMelding", false);
  v.Field(x.Afstandbediening, "Afstandbediening", false);
  v.Field(x.Weigerkans, "Weigerkans", false);
  v.Field(x.Faalfrequentie, "Faalfrequentie", false);
  v.Field(x.Reparatieduur, "Reparatieduur", false);
  v.Field(x.SpontaanFrequentie, "SpontaanFrequentie", false);
  v.Field(x.Weigerend, "Weigerend", false);
}

// Makes 56 calls, 49 through TSecundair and 7 plain values of its own. Just the phase part has a
// direction setting; the earth part has none.
template <class V>
void ForEachField(TVerklikker& x, V& v) {
  ForEachField(static_cast<TSecundair&>(x), v);
  v.Field(x.FaseStroom, "FaseStroom", false);
  v.Field(x.FaseRichtingsgevoelig, "FaseRichtingsgevoelig", false);
  v.Field(x.FaseResponsTijd, "FaseResponsTijd", false);
  v.Field(x.AardStroom, "AardStroom", false);
  v.Field(x.AardResponsTijd, "AardResponsTijd", false);
  v.Field(x.AutoReset, "AutoReset", false);
  v.Field(x.VerreMelding, "VerreMelding", false);
}

// Makes 39 calls, 36 from TKardonObject and 3 of its own. Tekst and Strings are separate owned
// objects, so replacing one does not update the other.
template <class V>
void ForEachField(TTekst& x, V& v) {
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Tekst, "Tekst", true);
  v.Field(x.Strings, "Strings", true);
}

// Makes 29 calls, 27 from the base and the position.
template <class V>
void ForEachField(TTekstPresentatie& x, V& v) {
  ForEachField(static_cast<TKardonObjectPresentatie&>(x), v);
  v.Field(x.X, "X", false);
  v.Field(x.Y, "Y", false);
}

// Makes 45 calls, 36 from TKardonObject and 9 of its own. Five of the own members are owned, so
// most of a copy consists of new objects and not of plain values.
template <class V>
void ForEachField(TKader& x, V& v) {
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Tekst, "Tekst", true);
  v.Field(x.Container, "Container", false);
  // A plain member, while the Picture two lines down is an owned object. A copy needs both, but
  // just the second calls for a descent.
  v.Field(x.Afbeelding, "Afbeelding", false);
  v.Field(x.Strings, "Strings", true);
  v.Field(x.Picture, "Picture", true);
  v.Field(x.Bijzonderheden, "Bijzonderheden", true);
  v.Field(x.GeoSeriesLijst, "GeoSeriesLijst", true);
}

// Makes 36 calls, 27 from the base and 9 of its own. The outline is the owned Hoeken list; there
// are no X and Y members as in a text presentation.
template <class V>
void ForEachField(TKaderPresentatie& x, V& v) {
  ForEachField(static_cast<TKardonObjectPresentatie&>(x), v);
  v.Field(x.Soort, "Soort", false);
  v.Field(x.Hoeken, "Hoeken", true);
  v.Field(x.Opvulling, "Opvulling", false);
  v.Field(x.Opvulkleur, "Opvulkleur", false);
  v.Field(x.AfbeeldingGrootte, "AfbeeldingGrootte", false);
  v.Field(x.NaamX, "NaamX", false);
  v.Field(x.NaamY, "NaamY", false);
  v.Field(x.StringsX, "StringsX", false);
  v.Field(x.StringsY, "StringsY", false);
}

// A cell stores its own row and column, so its place does not depend on its position in the list
// that holds it. Tekst, Strings and Picture are three separate owned objects.
template <class V>
void ForEachField(TLegendaCel& x, V& v) {
  v.Field(x.Rij, "Rij", false);
  v.Field(x.Kolom, "Kolom", false);
  v.Field(x.TekstGrootte, "TekstGrootte", false);
  v.Field(x.Tekst, "Tekst", true);
  v.Field(x.Strings, "Strings", true);
  v.Field(x.Picture, "Picture", true);
}

// Makes 41 calls, 36 from TKardonObject and 5 of its own. Rijen and Kolommen are reported as
// stored; nothing here checks that the cells fit within them.
template <class V>
void ForEachField(TLegenda& x, V& v) {
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Rijen, "Rijen", false);
  v.Field(x.Kolommen, "Kolommen", false);
  v.Field(x.Samenvoegingen, "Samenvoegingen", true);
  // The list is passed as one field, so cells are reached when the visitor iterates over it and
  // calls the TLegendaCel overload.
  v.Field(x.Cellen, "Cellen", true);
}

// Makes 31 calls, 27 from the base and two pairs of coordinates.
template <class V>
void ForEachField(TLegendaPresentatie& x, V& v) {
  ForEachField(static_cast<TKardonObjectPresentatie&>(x), v);
  v.Field(x.X1, "X1", false);
  v.Field(x.Y1, "Y1", false);
  v.Field(x.X2, "X2", false);
  v.Field(x.Y2, "Y2", false);
}

// Makes 40 calls, 36 from TKardonObject and 4 of its own. It joins two elements by reference, so
// removing the connection must leave them in place. The name comes last, and there is no Nr.
template <class V>
void ForEachField(THVDCVerbinding& x, V& v) {
  ForEachField(static_cast<TKardonObject&>(x), v);
  v.Field(x.Element1, "Element1", false);
  v.Field(x.Element2, "Element2", false);
  v.Field(x.Snom, "Snom", false);
  v.Field(x.Naam, "Naam", false);
}

// Not built on TKardonObject, so it has its own Deleted, DevInt and DevReal. The selected objects
// are references: freeing a selection must not free what was selected.
template <class V>
void ForEachField(TSelectie& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.KardonObjecten, "KardonObjecten", false);
  v.Field(x.DevInt, "DevInt", false);
  v.Field(x.DevReal, "DevReal", false);
}

// A stand-alone object that loads point to through their Gedrag member. It owns nothing and links
// to nothing, so it can be visited in one step.
template <class V>
void ForEachField(TGedrag& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.ConstP, "ConstP", false);
  v.Field(x.ConstQ, "ConstQ", false);
}

template <class V>
void ForEachField(TGroei& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Schaling, "Schaling", false);
  // A member with the same name as the reference that loads use to reach this class. With paths, a
  // walk from a load that follows references gives "Groei.Groei".
  v.Field(x.Groei, "Groei", false);
  v.Field(x.GroeiSoort, "GroeiSoort", false);
}

// The pattern owns its PatroonType, while elements and cable entries merely refer to a pattern.
// Copying the type therefore happens here once and not at each user.
template <class V>
void ForEachField(TPatroon& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.PatroonType, "PatroonType", true);
}

// Nr comes before Deleted, the other way round from TGedrag, TGroei and TPatroon. A visitor must
// not take the first field for the deleted mark.
template <class V>
void ForEachField(TRailSysteem& x, V& v) {
  v.Field(x.Nr, "Nr", false);
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Naam, "Naam", false);
  // References to nodes, which point back through their Railsysteem member. Neither side owns the
  // other.
  v.Field(x.Knooppunten, "Knooppunten", false);
}

// Couples two connections by reference. A visitor that follows both links reaches complete
// branches with all their fields, so it should normally stop here.
template <class V>
void ForEachField(TMutueel& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Verbinding1, "Verbinding1", false);
  v.Field(x.Verbinding2, "Verbinding2", false);
  v.Field(x.R00, "R00", false);
  v.Field(x.X00, "X00", false);
  v.Field(x.GroepIndex, "GroepIndex", false);
}

// The object concerned is a reference, while the item itself is owned by the Items list of its
// variant. Freeing an item thus leaves the network object untouched.
template <class V>
void ForEachField(TVariantItem& x, V& v) {
  v.Field(x.Datum, "Datum", false);
  v.Field(x.KardonObject, "KardonObject", false);
  v.Field(x.Aanwezig, "Aanwezig", false);
  v.Field(x.Opmerking, "Opmerking", false);
}

// Owns its items, so a deep copy builds new ones; each new item still has to refer to an object of
// the right network.
template <class V>
void ForEachField(TVariant& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Omschrijving, "Omschrijving", false);
  v.Field(x.Items, "Items", true);
}

// Names the attribute to change in one member and its value in another. Both are handed over as
// data; this walk does not look the attribute up in the object.
template <class V>
void ForEachField(TScenarioItem& x, V& v) {
  v.Field(x.Datum, "Datum", false);
  v.Field(x.KardonObject, "KardonObject", false);
  v.Field(x.Attribuut, "Attribuut", false);
  v.Field(x.Waarde, "Waarde", false);
  v.Field(x.Opmerking, "Opmerking", false);
}

// Same four fields as TVariant, but the items are of another kind, so a visitor needs the element
// type of the list and not the name "Items" to pick the overload.
template <class V>
void ForEachField(TScenario& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Omschrijving, "Omschrijving", false);
  v.Field(x.Items, "Items", true);
}

// The three Soort members are reported whatever Actie says, so a visitor can meet values that do
// not matter for the event at hand. KardonObject is a reference.
template <class V>
void ForEachField(TDynamischenGebeurtenis& x, V& v) {
  v.Field(x.StartTijd, "StartTijd", false);
  v.Field(x.Actie, "Actie", false);
  v.Field(x.KardonObject, "KardonObject", false);
  v.Field(x.FaultSoort, "FaultSoort", false);
  v.Field(x.CloseBreakerSoort, "CloseBreakerSoort", false);
  v.Field(x.RefSoort, "RefSoort", false);
  v.Field(x.Parameters, "Parameters", false);
}

// Like TVariant and TScenario, but the owned list is called Gebeurtenissen. The events are
// reported in the order of the list once a visitor iterates over it; nothing here sorts them by
// StartTijd.
template <class V>
void ForEachField(TDynamischenCasus& x, V& v) {
  v.Field(x.Deleted, "Deleted", false);
  v.Field(x.Naam, "Naam", false);
  v.Field(x.Omschrijving, "Omschrijving", false);
  v.Field(x.Gebeurtenissen, "Gebeurtenissen", true);
}

}  // namespace wexa::model_testfields
