/*
 * Reads and writes the type data that network file lines embed for cables, fuses and current
 * protections, and fills such a type from the library by name. Tables of member pointers fix the
 * order of the cable reals and the protection stages; reader and writer walk the same tables, so a
 * change to one changes the file format on both sides. StagesOf picks the stage table by
 * InstellingSoort and file version. The records carry only the short name; Naam is set by the
 * LookUp functions.
 */
#include "core/fileformat/typerecords.h"

#include <span>

#include "core/fileformat/formaatversies.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/model/knooppunt.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "platform/utf8.h"

namespace wexa {

namespace typerecords_detail {

// The reals of a cable type record after its short name, in file order.
constexpr double TKabeltype::*CableTypeReals[] = {
    &TKabeltype::Unom,       &TKabeltype::Prijs,  &TKabeltype::C,      &TKabeltype::C0,     &TKabeltype::Inom0,
    &TKabeltype::G1,         &TKabeltype::Inom1,  &TKabeltype::G2,     &TKabeltype::Inom2,  &TKabeltype::G3,
    &TKabeltype::Inom3,      &TKabeltype::Ik1s,   &TKabeltype::TR,     &TKabeltype::TInom,  &TKabeltype::TIk1s,
    &TKabeltype::Frequentie, &TKabeltype::r_g,    &TKabeltype::x_g,    &TKabeltype::r_gg_n, &TKabeltype::x_gg_n,
    &TKabeltype::r_gg_t,     &TKabeltype::x_gg_t, &TKabeltype::r_a,    &TKabeltype::x_a,    &TKabeltype::r_ga,
    &TKabeltype::x_ga,       &TKabeltype::r_h,    &TKabeltype::x_h,    &TKabeltype::r_gh_n, &TKabeltype::x_gh_n,
    &TKabeltype::r_gh_t,     &TKabeltype::x_gh_t, &TKabeltype::r_hh_n, &TKabeltype::x_hh_n, &TKabeltype::r_hh_t,
    &TKabeltype::x_hh_t,     &TKabeltype::r_ha,   &TKabeltype::x_ha,   &TKabeltype::Inom_a, &TKabeltype::Ik1s_a,
    &TKabeltype::Inom_h,     &TKabeltype::Ik1s_h, &TKabeltype::Nul,
};

using TStage = double TStroomType::*;
using S = TStroomType;

constexpr TStage FixedTimeStages[] = {&S::Igroot, &S::Tgroot, &S::Igroter, &S::Tgroter, &S::Igrootst, &S::Tgrootst};
constexpr TStage InverseStages[] = {&S::Igroot, &S::Igroter, &S::Tgroter, &S::Igrootst, &S::Tgrootst, &S::m, &S::Id};
// m must stand before e, because the read of an older file divides e by the m it has just read. Id
// must stay last, here and in InverseStages, as StagesOf drops it by cutting the final entry.
constexpr TStage SpecialStages[] = {&S::Igroot, &S::Igroter, &S::Tgroter, &S::Igrootst, &S::Tgrootst, &S::m,
                                    &S::Alfa,   &S::Beta,    &S::c,       &S::d,        &S::e,        &S::Id};
constexpr TStage FuseCurveStages[] = {&S::Igroot, &S::m};
constexpr TStage LsiStages[] = {&S::Igroot,   &S::Tgroot, &S::Igroter, &S::Tgroter, &S::Igrootst,
                                &S::Tgrootst, &S::Ilt,    &S::Ist,     &S::Alfa};

// The stage values after the setting kind; empty for the curve kind 0 (handled apart) and
// for kinds without values. The versions before the differential current hold the
// inverse-time kinds without their last value, Id, and kind 41 without any.
std::span<const TStage> StagesOf(int8_t kind, int32_t version) {
  // Number of entries cut from the end: with 1, kinds 11 to 15 get 6 of their 7 values and kind 21
  // gets 11 of its 12.
  const std::size_t withoutId = version >= CurrentProtectionIdSince ? 0 : 1;
  if (kind == 1) return FixedTimeStages;
  if (kind >= 11 && kind <= 15) return std::span<const TStage>(InverseStages).first(std::size(InverseStages) - withoutId);
  if (kind == 21) return std::span<const TStage>(SpecialStages).first(std::size(SpecialStages) - withoutId);
  if (kind == 31 || kind == 32) return FuseCurveStages;
  if (kind == 41 && version >= CurrentProtectionIdSince) return LsiStages;
  return {};
}

// W7.10 holds the constant e of setting kind 21 multiplied by m (m not above 0 counts as 1).
bool HoldsScaledE(const TStroomType& type, TStage member, int32_t version) {
  return version < CurrentProtectionPlainESince && type.InstellingSoort == 21 && member == &S::e;
}
// Keeps the divisor in the read above zero: a stored e of 6 becomes 3 with m 2 and stays 6 with m
// 0.
double ScaleOfE(const TStroomType& type) { return type.m > 0 ? type.m : 1.0; }

// Two quote characters with nothing between them count as no name as well.
bool IsNoName(std::string_view name) { return name.empty() || name == "\"\""; }

}  // namespace typerecords_detail

void ReadCableTypeRecord(TVeldLezer& fields, TKabeltype& type, bool& invalid) {
  type.ShortNaam = Utf8Left(fields.Text("Korte typenaam", 255), KabeltypeShortNaamMax);
  // Each call takes the next field of the line, so the table has to name all 43 reals in file
  // order without a gap.
  for (const auto member : typerecords_detail::CableTypeReals) type.*member = fields.Real(invalid);
}

void ReadFuseTypeRecord(TVeldLezer& fields, TSmeltveiligheidType& type, bool& invalid) {
  type.ShortNaam = Utf8Left(fields.Text("Korte typenaam", 255), TypeShortNaamMax);
  type.Unom = fields.Real(invalid);
  type.Inom = fields.Real(invalid);
  for (int k = 1; k <= 16; ++k) {
    type.I[k] = fields.Real(invalid);
    type.t[k] = fields.Real(invalid);
  }
}

void ReadCurrentProtectionTypeRecord(TVeldLezer& fields, TStroomType& type, bool& invalid, int32_t version) {
  type.ShortNaam = Utf8Left(fields.Text("Korte typenaam", 255), TypeShortNaamMax);
  type.Inom = fields.Real(invalid);
  // The kind must be known before the rest is read, since it decides what follows: 16 pairs for
  // kind 0, otherwise the stages of its table.
  type.InstellingSoort = fields.ShortInt(invalid);
  if (type.InstellingSoort == 0) {
    for (int k = 1; k <= 16; ++k) {
      type.I[k] = fields.Real(invalid);
      type.t[k] = fields.Real(invalid);
    }
  } else {
    using namespace typerecords_detail;
    // Members that this kind or version does not hold are not assigned and keep what type had on
    // entry.
    for (const auto member : StagesOf(type.InstellingSoort, version)) {
      type.*member = fields.Real(invalid);
      if (HoldsScaledE(type, member, version)) type.*member /= ScaleOfE(type);
    }
  }
}

void WriteCableTypeRecord(const TKabeltype& type, TNetwerkSchrijver& out) {
  // The record starts at the short name: what must stand before it on the line comes from the
  // caller, while EndLine below finishes the line.
  out.WriteString(type.ShortNaam);
  for (const auto member : typerecords_detail::CableTypeReals) out.WriteReal(type.*member);
  out.EndLine();
}

void WriteFuseTypeRecord(const TSmeltveiligheidType& type, TNetwerkSchrijver& out) {
  out.WriteString(type.ShortNaam);
  out.WriteReal(type.Unom);
  out.WriteReal(type.Inom);
  for (int k = 1; k <= 16; ++k) {
    out.WriteReal(type.I[k]);
    out.WriteReal(type.t[k]);
  }
  out.EndLine();
}

void WriteCurrentProtectionTypeRecord(const TStroomType& type, TNetwerkSchrijver& out) {
  out.WriteString(type.ShortNaam);
  out.WriteReal(type.Inom);
  out.WriteInteger(type.InstellingSoort);
  if (type.InstellingSoort == 0) {
    for (int k = 1; k <= 16; ++k) {
      out.WriteReal(type.I[k]);
      out.WriteReal(type.t[k]);
    }
  } else {
    using namespace typerecords_detail;
    // The version comes from the writer, so that an older file gets just the stages its version
    // holds: kind 41 gets none before CurrentProtectionIdSince.
    for (const auto member : StagesOf(type.InstellingSoort, out.Version()))
      out.WriteReal(HoldsScaledE(type, member, out.Version()) ? type.e * type.m : type.*member);
  }
  out.EndLine();
}

bool LookUpCableTypeByName(TKabeltype& type, const std::string_view name, const TKnooppunt* node) {
  // The name is stored before the search, so after a false return type has the new Naam and its
  // other fields are unchanged.
  type.Naam = Utf8Left(name, KabeltypeNaamMax);
  // The node supplies the nominal voltage for the search, so without a node there is no match.
  if (typerecords_detail::IsNoName(type.Naam) || node == nullptr) return false;
  const TKabeltype* library = FindCableTypeByNameAndUnom(type.Naam, node->Unom, false);
  if (library == nullptr) return false;
  CopyCableType(*library, type);
  return true;
}

bool LookUpFuseTypeByName(TSmeltveiligheidType& type, const std::string_view name, const TKnooppunt* node) {
  // Same steps as for a cable type, but the name is cut to TypeNaamMax.
  type.Naam = Utf8Left(name, TypeNaamMax);
  if (typerecords_detail::IsNoName(type.Naam) || node == nullptr) return false;
  const TSmeltveiligheidType* library = FindFuseTypeByNameAndUnom(type.Naam, node->Unom, false);
  if (library == nullptr) return false;
  CopyFuseType(*library, type);
  return true;
}

// Needs no node, because a current protection type is sought by name alone, without a nominal
// voltage.
bool LookUpCurrentProtectionTypeByName(TStroomType& type, const std::string_view name) {
  type.Naam = Utf8Left(name, TypeNaamMax);
  if (typerecords_detail::IsNoName(type.Naam)) return false;
  const TStroomType* library = FindCurrentProtectionTypeByName(type.Naam);
  if (library == nullptr) return false;
  CopyCurrentProtectionType(*library, type);
  return true;
}

}  // namespace wexa
