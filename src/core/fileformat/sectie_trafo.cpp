// The [TRANSFORMER], [SPECIAL TRANSFORMER] and [COIL] sections: after the common part of
// the main line each names its type and holds its settings; a "#2" record carries the
// type's short name and values, which overwrite what the library copy of the named type gave.
#include "core/engineering/trappenfasen.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesdiensten.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectie_tak.h"
#include "core/fileformat/sectiehulp.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_takken.h"
#include "core/typelib/typealias.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

namespace sectie_trafo_detail {

using TPendingTransformer = TPendingObject<TTrafo, FreeTransformer>;
using TPendingSpecialTransformer = TPendingObject<TSpecialTrafo, FreeSpecialTransformer>;
using TPendingChokeCoil = TPendingObject<TSmoorSpoel, FreeChokeCoil>;

// The text is written bare with a blank behind it, so that the next value does not run on into it;
// ReadTransformerType takes it back as a plain field through ParseWindingConnection.
void WriteWinding(TNetwerkSchrijver& out, TSchakeling connection) {
  std::string text;
  GetWindingConnectionText(connection, text);
  out.WriteText(text);
  out.WriteText(" ");
}

// The transformer kinds look their type up only when both nodes are known; the coil when
// its first node is.
bool BothNodes(const TTak& b) { return b.FirstKnoop != nullptr && b.SecKnoop != nullptr; }

// What both transformer kinds hold before their voltage control: the earthing at the
// transformer and the tap position; and the control's fields from the set point on.
// W7.5 files stand for the second side by a measuring side 0 and for the nominal voltage
// of the second node by a regulation voltage 0.
void ReplaceZeroRegulationValues(int8_t& measuringSide, double& lower, double& upper, const TKnooppunt* second) {
  // A measuring side of 0 becomes 2 even when the second node is unknown; the voltages need that
  // node and otherwise stay 0. With both voltages 0 and a second node of 10.5, lower and upper
  // become 10.5, from which the caller gets a set point of 10.5 and a band of 0.
  if (measuringSide == 0) measuringSide = 2;
  if (second == nullptr) return;
  if (lower == 0) lower = second->Unom;
  if (upper == 0) upper = second->Unom;
}

// The earthing as lines before TransformerLineWithControlSince hold it. The tap position is not
// part of it: those lines hold it earlier, so the caller must have read it already. The two reals
// in the middle are read and dropped only to bring the reader to s_PE_a.
template <class T>
void ReadEarlyEarthing(TVeldLezer& f, T& t, bool& invalid) {
  t.s_N_PE = f.One();
  f.Real(invalid);
  f.Real(invalid);
  t.s_PE_a = f.One();
  t.Ra = f.Real(invalid);
}

// The later layout, with the tap position behind the earthing. Files up to
// TransformerFormerRealsUntil still have two reals between the flags; skipping them in a newer
// file would shift every later field by two.
template <class T>
void ReadEarthingAndTap(int32_t version, TVeldLezer& f, T& t, bool& invalid) {
  t.s_N_PE = f.One();
  if (version <= TransformerFormerRealsUntil) {
    f.Real(invalid);
    f.Real(invalid);
  }
  t.s_PE_a = f.One();
  t.Ra = f.Real(invalid);
  t.Trapstand = f.SmallInt(invalid);
}

// Writes the layout that ReadEarthingAndTap expects of versions after TransformerFormerRealsUntil,
// without the two dropped reals. A field added here needs its counterpart there, at the same
// place.
template <class T>
void WriteEarthingAndTap(TNetwerkSchrijver& out, const T& t) {
  out.WriteFlag(t.s_N_PE);
  out.WriteFlag(t.s_PE_a);
  out.WriteReal(t.Ra);
  out.WriteInteger(t.Trapstand);
}

// A template because the two transformer kinds have separate control types with the same field
// names. The fields are told apart by position alone, so the order must stay equal to that of
// WriteControlSettings.
template <class Control>
void ReadControlSettings(TVeldLezer& f, Control& r, bool& invalid) {
  r.Uset = f.Real(invalid);
  r.Uband = f.Real(invalid);
  r.Soort = f.ShortInt(invalid);
  r.Rc = f.Real(invalid);
  r.Xc = f.Real(invalid);
  r.Terugc = f.Flag(invalid);
  r.Pmin = f.Integer(invalid);
  r.Umin = f.Real(invalid);
  r.Pmax = f.Integer(invalid);
  r.Umax = f.Real(invalid);
}

template <class Control>
void WriteControlSettings(TNetwerkSchrijver& out, const Control& r) {
  out.WriteReal(r.Uset);
  out.WriteReal(r.Uband);
  out.WriteInteger(r.Soort);
  out.WriteReal(r.Rc);
  out.WriteReal(r.Xc);
  out.WriteFlag(r.Terugc);
  out.WriteInteger(r.Pmin);
  out.WriteReal(r.Umin);
  out.WriteInteger(r.Pmax);
  out.WriteReal(r.Umax);
}

// Reads the main line from left to right, the version deciding which fields are there. Each step
// starts where the one before it stopped, so no step can be moved without shifting the rest.
// Fields that a version lacks keep the values the transformer was created with.
void ReadTransformerMain(TSectieLeesContext& context, TVeldLezer& f, TTrafo& t, bool& invalid) {
  ReadBranchCommonFields(context, f, t, invalid);
  // The library is searched by name and by the nominal voltages of both nodes. When a node is
  // missing or nothing matches, only the name is set, and the electrical values then come from the
  // "#2" record.
  LookUpTypeName(
      *t.TrafoType, f.Text("Transformatortype"), TypeNaamMax,
      [&t](std::string_view n) {
        return BothNodes(t) ? FindTransformerTypeByNameAndUnoms(n, t.FirstKnoop->Unom, t.SecKnoop->Unom) : nullptr;
      },
      &CopyTransformerType);
  // The oldest lines hold the tap before the earthing and nothing of the control or the switch
  // states, hence the early return.
  if (context.Version < TransformerLineWithControlSince) {
    t.Trapstand = f.SmallInt(invalid);
    ReadEarlyEarthing(f, t, invalid);
    return;
  }
  ReadEarthingAndTap(context.Version, f, t, invalid);
  TTrafoSpanningsRegeling& r = t.SpanningsRegeling;
  if (context.Version >= TransformerControlFlagSince) r.EigenAanwezig = f.Flag(invalid);
  r.Status = f.ShortInt(invalid);
  // Without a flag of its own in the file, presence follows from the status, so this must come
  // after the status has been read: status 1 gives a present control, any other value an absent
  // one.
  if (context.Version < TransformerControlFlagSince) r.EigenAanwezig = r.Status == 1;
  r.Meetzijde = f.ShortInt(invalid);
  // The regulated node may come later in the file: its number waits in the scratch slot
  // until the whole file has been read.
  if (context.Version >= RegulatedNodeSince) t.DevInt[1] = f.Integer(invalid);
  if (context.Version < RegulationSetPointSince) {
    // The regulation voltages, then the compounding; the rest keeps what a new
    // transformer has.
    double lower = f.Real(invalid);
    double upper = f.Real(invalid);
    if (context.Version <= RegulationZeroReplacementsUntil)
      ReplaceZeroRegulationValues(r.Meetzijde, lower, upper, t.SecKnoop);
    // Regulation voltages of 10.2 and 10.6 give a set point of 10.4 and a band of 0.4. The
    // replacement of zeros has to come first, or a 0 would be averaged in as a real voltage.
    RegulationFromVoltages(lower, upper, r.Uset, r.Uband);
    r.Rc = f.Real(invalid);
    r.Xc = f.Real(invalid);
  } else {
    ReadControlSettings(f, r, invalid);
  }
  ReadBranchSwitchStates(context.Version, f, t, invalid);
}

// Runs after the library lookup of the main line, so each value read here replaces the library's.
// The last fields exist only from certain versions on; in older files Ki, Tau and Regelbaar stay
// as the library copy or the creation left them.
void ReadTransformerType(TVeldLezer& f, TTrafotype& t, bool& invalid, int32_t version) {
  t.ShortNaam = f.Text("Korte typenaam", TypeShortNaamMax);
  // The list is the file order of the reals and must stay the same as the list in
  // WriteTransformerRecords; a swapped pair would still read without error, but into the wrong
  // fields.
  for (double* v : {&t.Snom, &t.Unom1, &t.Unom2, &t.Uk, &t.Pk, &t.Pnul, &t.Inul, &t.R0, &t.Z0, &t.Ik2s})
    *v = f.Real(invalid);
  t.Schak1 = ParseWindingConnection(f.NextField());
  t.Schak2 = ParseWindingConnection(f.NextField());
  t.Klok = f.ShortInt(invalid);
  t.Tapzijde = f.ShortInt(invalid);
  t.Tapgrootte = f.Real(invalid);
  t.Tapmin = f.SmallInt(invalid);
  t.Tapnom = f.SmallInt(invalid);
  t.Tapmax = f.SmallInt(invalid);
  if (version >= TransformerTypeTimeConstantsSince) {
    t.Ki = f.Real(invalid);
    t.Tau = f.Real(invalid);
  }
  if (version >= TransformerTypeRegelbaarSince) t.Regelbaar = f.Flag(invalid);
}

// Follows the same path as ReadTransformerMain, with three forms of the control and with separate
// taps for phases b and c. Each path must leave Trapstand_b and Trapstand_c set, the early return
// included.
void ReadSpecialTransformerMain(TSectieLeesContext& context, TVeldLezer& f, TSpecialTrafo& t, bool& invalid) {
  ReadBranchCommonFields(context, f, t, invalid);
  LookUpTypeName(
      *t.SpecialTrafoType, f.Text("Transformatortype"), TypeNaamMax,
      [&t](std::string_view n) {
        return BothNodes(t) ? FindSpecialTransformerTypeByNameAndUnoms(n, t.FirstKnoop->Unom, t.SecKnoop->Unom)
                            : nullptr;
      },
      &CopySpecialTransformerType);
  TSpecialTrafoSpanningsRegeling& r = t.SpanningsRegeling;
  // In the oldest lines the regulation voltages stand between the tap and the earthing. The file
  // does not say whether the control is present or on, so both are set here, and the one tap goes
  // to all three phases.
  if (context.Version < TransformerLineWithControlSince) {
    t.Trapstand = f.SmallInt(invalid);
    r.Aanwezig = true;
    r.Aan = true;
    const double lower = f.Real(invalid);
    const double upper = f.Real(invalid);
    RegulationFromVoltages(lower, upper, r.Uset, r.Uband);
    ReadEarlyEarthing(f, t, invalid);
    t.Trapstand_b = t.Trapstand;
    t.Trapstand_c = t.Trapstand;
    return;
  }
  ReadEarthingAndTap(context.Version, f, t, invalid);
  if (context.Version < SpecialTransformerControlSince) {
    // Only the set point, band and compounding; the control is present and on, and the
    // rest keeps what a new special transformer has.
    r.Aanwezig = true;
    r.Aan = true;
    // Two old forms: a lower and an upper voltage, without compounding, or the set point and band
    // followed by Rc and Xc. The first takes two fields and the second four, so the wrong choice
    // would misplace the switch states behind them.
    if (context.Version < RegulationSetPointSince) {
      const double lower = f.Real(invalid);
      const double upper = f.Real(invalid);
      RegulationFromVoltages(lower, upper, r.Uset, r.Uband);
    } else {
      r.Uset = f.Real(invalid);
      r.Uband = f.Real(invalid);
      r.Rc = f.Real(invalid);
      r.Xc = f.Real(invalid);
    }
  } else {
    r.Aanwezig = f.Flag(invalid);
    r.Aan = f.Flag(invalid);
    r.Meetzijde = f.ShortInt(invalid);
    ReadControlSettings(f, r, invalid);
  }
  ReadBranchSwitchStates(context.Version, f, t, invalid);
  // The taps of phases b and c follow; a file without them had all three phases alike.
  t.Trapstand_b = t.Trapstand;
  t.Trapstand_c = t.Trapstand;
  if (context.Version < PhaseTapPositionsSince) return;
  // The copies made above serve as defaults, because a line may end before these fields. With
  // Trapstand 3 and no further field both phases get 3; with one further field of 4, phase b gets
  // 4 and phase c keeps 3.
  ReadFurtherSmallInt(f, t.Trapstand_b, invalid);
  ReadFurtherSmallInt(f, t.Trapstand_c, invalid);
}

// The version goes unused, since this record has one form for all versions; the parameter is there
// to fit readType in TTypedBranchKind. Unlike the ordinary transformer's record it starts with the
// kind code, before the short name, and it holds no winding connections.
void ReadSpecialTransformerType(TVeldLezer& f, TSpecialTrafotype& t, bool& invalid, int32_t) {
  t.Soort = DecodeSpecialTransformerKindCode(f.Integer(invalid));
  t.ShortNaam = f.Text("Korte typenaam", TypeShortNaamMax);
  // Quantities that vary with the tap come as triplets for the lowest, nominal and highest tap.
  // The order must match the list in WriteSpecialTransformerRecords.
  for (double* v : {&t.Snom, &t.Unom1, &t.Unom2, &t.Ukmin, &t.Uknom, &t.Ukmax, &t.Pkmin, &t.Pknom, &t.Pkmax,
                    &t.Pnul, &t.Inul, &t.R0, &t.Z0, &t.R0URomin, &t.R0URonom, &t.R0URomax, &t.Z0URomin,
                    &t.Z0URonom, &t.Z0URomax, &t.R0URkmin, &t.R0URknom, &t.R0URkmax, &t.Z0URkmin, &t.Z0URknom,
                    &t.Z0URkmax, &t.R0RUkmin, &t.R0RUknom, &t.R0RUkmax, &t.Z0RUkmin, &t.Z0RUknom, &t.Z0RUkmax,
                    &t.Ik2s})
    *v = f.Real(invalid);
  t.Tapzijde = f.ShortInt(invalid);
  t.Tapgrootte = f.Real(invalid);
  t.Tapmin = f.SmallInt(invalid);
  t.Tapnom = f.SmallInt(invalid);
  t.Tapmax = f.SmallInt(invalid);
}

// The coil's type is looked up at the voltage of its first node alone. Without that node the
// lambda is not called and only the name is set.
void ReadChokeCoilMain(TSectieLeesContext& context, TVeldLezer& f, TSmoorSpoel& c, bool& invalid) {
  ReadBranchCommonFields(context, f, c, invalid);
  LookUpTypeNameAtNode(
      *c.SmoorSpoelType, f.Text("Smoorspoeltype"), TypeNaamMax, c.FirstKnoop,
      [](std::string_view n, double unom) { return FindChokeCoilTypeByNameAndUnom(n, unom); }, &CopyChokeCoilType);
  ReadBranchSwitchStates(context.Version, f, c, invalid);
}

// Both forms of the record have nine reals behind the short name, so the number of fields cannot
// tell them apart: only the version decides how they are understood.
void ReadChokeCoilType(TVeldLezer& f, TSmoorSpoelType& t, bool& invalid, int32_t version) {
  t.ShortNaam = f.Text("Korte typenaam", TypeShortNaamMax);
  if (version < ChokeCoilImpedanceSince) {
    // The rated power, voltage, short-circuit voltage and losses give R, X and Inom.
    const double s = f.Real(invalid);
    t.Unom = f.Real(invalid);
    const double uk = f.Real(invalid);
    const double pk = f.Real(invalid);
    for (double* v : {&t.R0, &t.X0, &t.R2, &t.X2, &t.Ik2s}) *v = f.Real(invalid);
    // R, X and Inom are not in the old form and come from this conversion alone. It needs Unom,
    // which therefore has to be read into the type before it.
    ConvertOldImpedanceData(t.R, t.X, t.Inom, s, uk, pk, t.Unom, true);
    return;
  }
  for (double* v : {&t.Unom, &t.Inom, &t.R, &t.X, &t.R0, &t.X0, &t.R2, &t.X2, &t.Ik2s}) *v = f.Real(invalid);
}

// One section of a kind whose objects have a main line and a "#2" type line: the kind's
// main-line reader, type reader, steps before the common finishing, and check.
template <class T, void (*Free)(T*), class Type>
struct TTypedBranchKind {
  // Called with a null network and the two end nodes, either of which may be null. It must supply
  // the type object as well, since the main-line reader and the "#2" reader write through that
  // pointer.
  T* (*create)(TNetwerk*, TKnooppunt*, TKnooppunt*);
  void (*readMain)(TSectieLeesContext&, TVeldLezer&, T&, bool&);
  // Pointer to the member that holds the object's type, which lets the shared reader reach
  // TrafoType, SpecialTrafoType or SmoorSpoelType without knowing which it is.
  Type* T::*type;
  void (*readType)(TVeldLezer&, Type&, bool&, int32_t version);
  // May be null for a kind that has nothing to do before the common finishing.
  void (*beforeFinish)(T&);
  bool (*check)(T*, std::string&, bool, bool);
};

// Reads a section as a run of objects, each a main line followed by its further records. The end
// of an object shows only when the next main line or the end of the section comes, so the object
// waits in pending until then. The invalid flag gathers failures over all records of that object.
template <class T, void (*Free)(T*), class Type>
void ReadTypedBranchSection(TSectieLeesContext& context, const TTypedBranchKind<T, Free, Type>& kind) {
  TPendingObject<T, Free> pending;
  bool invalid = false;
  const auto finish = [&] {
    // The first main line also calls finish, when nothing is pending yet, and so does the end of a
    // section without objects; hence the test.
    if (pending && kind.beforeFinish != nullptr) kind.beforeFinish(*pending);
    FinishReadBranch(context, pending, invalid, kind.check);
  };
  const auto describe = [&] { return pending ? DescribeReadObject(pending.get()) : std::string(); };
  ReadSectionRecords(context, describe, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    if (tag == 1) {
      // The previous object has to be finished before reset replaces it, and its invalid flag must
      // be used before it is cleared, or one bad object would affect the next.
      finish();
      invalid = false;
      TKnooppunt* first = nullptr;
      TKnooppunt* second = nullptr;
      // The nodes are needed ahead of the main-line reader, because create takes them as arguments
      // and the object must exist before its fields can be filled.
      PeekBranchEndNodes(context, f, first, second);
      pending.reset(kind.create(nullptr, first, second));
      kind.readMain(context, f, *pending, invalid);
      return true;
    }
    // A further record before any main line has no object to belong to.
    if (!pending) return false;
    if (tag == 2) {
      kind.readType(f, *((*pending).*kind.type), invalid, context.Version);
      return true;
    }
    return ReadBranchSharedRecord(context, tag, f, line, *pending, invalid);
  });
  // No main line follows the last object, so without this call it would never be finished.
  finish();
}

// Gives the alias replacement the plain void form that beforeFinish asks for. It runs from finish,
// so it sees the type after the "#2" record has overwritten the library values.
void ReplaceTransformerType(TTrafo& t) { ReplaceTransformerTypeByAlias(t); }
void ReplaceChokeCoilType(TSmoorSpoel& c) { ReplaceChokeCoilTypeByAlias(c); }

}  // namespace sectie_trafo_detail

// ---- Writing ----

namespace sectie_trafo_detail {

// Gives the status to write for versions without a presence flag. An absent control with status 1
// gives 0, a present one with status 1 gives 1, and an absent one with status 2 keeps 2.
int8_t OlderTransformerControlStatus(const TTrafoSpanningsRegeling& r) {
  // Those versions take a control as present exactly when its status is 1: an absent
  // control with status 1 is written with 0, so that it does not come back present (and
  // then refused for its measuring side).
  if (!r.EigenAanwezig && r.Status == 1) return 0;
  return r.Status;
}

}  // namespace sectie_trafo_detail

// Writes the fields in the order in which ReadTransformerMain takes them, with the same version
// constant deciding on the presence flag. Only the type's name goes on this line; its values
// follow in WriteTransformerRecords.
void WriteTransformerFields(TNetwerkSchrijver& out, const TTrafo& t) {
  out.WriteString(t.TrafoType->Naam);
  sectie_trafo_detail::WriteEarthingAndTap(out, t);
  const TTrafoSpanningsRegeling& r = t.SpanningsRegeling;
  if (out.Version() >= TransformerControlFlagSince) {
    out.WriteFlag(r.EigenAanwezig);
    out.WriteInteger(r.Status);
  } else {
    out.WriteInteger(sectie_trafo_detail::OlderTransformerControlStatus(r));
  }
  out.WriteInteger(r.Meetzijde);
  // The regulated node is written as its number, with 0 for none. The reader cannot resolve the
  // number at once and keeps it in DevInt[1].
  if (r.RegelKnooppunt != nullptr) out.WriteInteger(r.RegelKnooppunt->Nr);
  else out.WriteText(" 0 ");
  sectie_trafo_detail::WriteControlSettings(out, r);
  WriteBranchSwitchStates(out, t);
}

// Writes the type's values in full even when the library knows the type, so that the network reads
// back with the values it had and not with those of the library at hand.
void WriteTransformerRecords(TNetwerkSchrijver& out, const TTrafo& transformer) {
  const TTrafotype& t = *transformer.TrafoType;
  out.WriteText("#2 ");
  out.WriteString(t.ShortNaam);
  for (const double v : {t.Snom, t.Unom1, t.Unom2, t.Uk, t.Pk, t.Pnul, t.Inul, t.R0, t.Z0, t.Ik2s}) out.WriteReal(v);
  sectie_trafo_detail::WriteWinding(out, t.Schak1);
  sectie_trafo_detail::WriteWinding(out, t.Schak2);
  out.WriteInteger(t.Klok);
  out.WriteInteger(t.Tapzijde);
  out.WriteReal(t.Tapgrootte);
  out.WriteInteger(t.Tapmin);
  out.WriteInteger(t.Tapnom);
  out.WriteInteger(t.Tapmax);
  // These conditions must use the same constants as ReadTransformerType, otherwise a reader of
  // that version would find fields too many or too few.
  if (out.Version() >= TransformerTypeTimeConstantsSince) {
    out.WriteReal(t.Ki);
    out.WriteReal(t.Tau);
  }
  if (out.Version() >= TransformerTypeRegelbaarSince) out.WriteFlag(t.Regelbaar);
  out.EndLine();
}

void WriteSpecialTransformerFields(TNetwerkSchrijver& out, const TSpecialTrafo& t) {
  out.WriteString(t.SpecialTrafoType->Naam);
  sectie_trafo_detail::WriteEarthingAndTap(out, t);
  const TSpecialTrafoSpanningsRegeling& r = t.SpanningsRegeling;
  // This older form has no place for the presence, on and measuring-side fields; the reader fills
  // in present and on for it.
  if (out.Version() < SpecialTransformerControlSince) {
    for (const double v : {r.Uset, r.Uband, r.Rc, r.Xc}) out.WriteReal(v);
  } else {
    out.WriteFlag(r.Aanwezig);
    out.WriteFlag(r.Aan);
    out.WriteInteger(r.Meetzijde);
    sectie_trafo_detail::WriteControlSettings(out, r);
  }
  WriteBranchSwitchStates(out, t);
  // The taps of phases b and c stand behind the switch states, at the end of the line, so that the
  // fields before them keep their places in every version.
  if (out.Version() < PhaseTapPositionsSince) return;
  out.WriteInteger(t.Trapstand_b);
  out.WriteInteger(t.Trapstand_c);
}

// The kind goes out as a code through EncodeSpecialTransformerKindCode, the counterpart of the
// decoding in ReadSpecialTransformerType, and not as the raw value of Soort.
void WriteSpecialTransformerRecords(TNetwerkSchrijver& out, const TSpecialTrafo& transformer) {
  const TSpecialTrafotype& t = *transformer.SpecialTrafoType;
  out.WriteText("#2 ");
  out.WriteInteger(EncodeSpecialTransformerKindCode(t.Soort));
  out.WriteString(t.ShortNaam);
  for (const double v : {t.Snom, t.Unom1, t.Unom2, t.Ukmin, t.Uknom, t.Ukmax, t.Pkmin, t.Pknom, t.Pkmax,
                         t.Pnul, t.Inul, t.R0, t.Z0, t.R0URomin, t.R0URonom, t.R0URomax, t.Z0URomin,
                         t.Z0URonom, t.Z0URomax, t.R0URkmin, t.R0URknom, t.R0URkmax, t.Z0URkmin, t.Z0URknom,
                         t.Z0URkmax, t.R0RUkmin, t.R0RUknom, t.R0RUkmax, t.Z0RUkmin, t.Z0RUknom, t.Z0RUkmax,
                         t.Ik2s})
    out.WriteReal(v);
  out.WriteInteger(t.Tapzijde);
  out.WriteReal(t.Tapgrootte);
  out.WriteInteger(t.Tapmin);
  out.WriteInteger(t.Tapnom);
  out.WriteInteger(t.Tapmax);
  out.EndLine();
}

void WriteChokeCoilFields(TNetwerkSchrijver& out, const TSmoorSpoel& c) {
  out.WriteString(c.SmoorSpoelType->Naam);
  WriteBranchSwitchStates(out, c);
}

// Writes the impedance form of the record, which ReadChokeCoilType reads from
// ChokeCoilImpedanceSince on; the old form with power and losses is only read.
void WriteChokeCoilRecords(TNetwerkSchrijver& out, const TSmoorSpoel& coil) {
  const TSmoorSpoelType& t = *coil.SmoorSpoelType;
  out.WriteText("#2 ");
  out.WriteString(t.ShortNaam);
  for (const double v : {t.Unom, t.Inom, t.R, t.X, t.R0, t.X0, t.R2, t.X2, t.Ik2s}) out.WriteReal(v);
  out.EndLine();
}

// ---- Reading ----

void ReadTransformerSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_trafo_detail;
  // Binds the transformer's functions together; the template arguments of the shared reader follow
  // from the type of this constant. The alias replacement is the step before finishing.
  static constexpr TTypedBranchKind<TTrafo, FreeTransformer, TTrafotype> kind{
      &CreateTransformer, &ReadTransformerMain, &TTrafo::TrafoType, &ReadTransformerType, &ReplaceTransformerType,
      &CheckTransformer};
  ReadTypedBranchSection(context, kind);
}

void ReadSpecialTransformerSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_trafo_detail;
  // The null entry means that special transformers get no alias replacement before the common
  // finishing.
  static constexpr TTypedBranchKind<TSpecialTrafo, FreeSpecialTransformer, TSpecialTrafotype> kind{
      &CreateSpecialTransformer,    &ReadSpecialTransformerMain, &TSpecialTrafo::SpecialTrafoType,
      &ReadSpecialTransformerType, nullptr,                      &CheckSpecialTransformer};
  ReadTypedBranchSection(context, kind);
}

void ReadChokeCoilSection(TSectieLeesContext& context, uint8_t) {
  using namespace sectie_trafo_detail;
  // The coil has one lookup voltage but two end nodes like the transformers, so it fits the same
  // shared reader.
  static constexpr TTypedBranchKind<TSmoorSpoel, FreeChokeCoil, TSmoorSpoelType> kind{
      &CreateChokeCoil, &ReadChokeCoilMain, &TSmoorSpoel::SmoorSpoelType, &ReadChokeCoilType, &ReplaceChokeCoilType,
      &CheckChokeCoil};
  ReadTypedBranchSection(context, kind);
}

}  // namespace wexa
