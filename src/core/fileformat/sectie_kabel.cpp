// The [CABLE] section: every cable with its parts and their types, the protections of its
// auxiliary conductors at both ends, and the loads spread along it.
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/leesindex.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectie_tak.h"
#include "core/fileformat/sectiehulp.h"
#include "core/fileformat/typerecords.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_takken.h"
#include "core/typelib/typealias.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

namespace sectie_kabel_detail {

using TPendingCable = TPendingObject<TKabel, FreeCable>;

void WritePowers(TNetwerkSchrijver& out, const TKabelBelasting& l) {
  for (const double v : {l.Pa, l.Qa, l.Pb, l.Qb, l.Pc, l.Qc, l.Pab, l.Qab, l.Pac, l.Qac, l.Pbc, l.Qbc})
    out.WriteReal(v);
}

void WriteLoadRecords(TNetwerkSchrijver& out, const TKabel& c) {
  for (const TKabelBelasting* l : c.Belastingen) {
    out.WriteText("#21 ");
    out.WriteInteger(l->Afstand);
    out.WriteReal(l->G);
    WritePowers(out, *l);
    out.WriteInteger(l->GedragSoort);
    WriteGrowthReference(out, l->Groei);
    WritePatternReference(out, l->Patroon);
    out.EndLine();
  }
  for (const TKabelSA* l : c.SAs) {
    const TBelastingType& t = *l->Belastingtype;
    out.WriteText("#22 ");
    out.WriteInteger(l->Afstand);
    out.WriteInteger(l->Aantal);
    out.WriteInteger(l->Fasen);
    WriteGrowthReference(out, l->Groei);
    WritePatternReference(out, l->Patroon[1]);
    WritePatternReference(out, l->Patroon[2]);
    out.WriteString(t.Naam);
    out.EndLine();
    out.WriteText("#23 ");
    for (int k = 1; k <= 2; ++k)
      for (const double v : {t.Cosinus[k], t.JaarVerbruik[k], t.Alfa[k], t.Beta[k]}) out.WriteReal(v);
    out.EndLine();
  }
  for (const TKabelOV* l : c.OVs) {
    const TOVType& t = *l->OVType;
    out.WriteText("#24 ");
    out.WriteInteger(l->Afstand);
    out.WriteInteger(l->Aantal);
    out.WriteInteger(l->Fasen);
    out.WriteString(t.Naam);
    out.EndLine();
    out.WriteText("#25 ");
    for (const double v : {t.Unom, t.Inom, t.Iontsteek, t.Cosnom}) out.WriteReal(v);
    out.EndLine();
  }
  for (const TKabelPV* l : c.PVs) {
    out.WriteText("#26 ");
    out.WriteInteger(l->Afstand);
    out.WriteInteger(l->Aantal);
    for (const double v : {l->Pnom, l->Orientatie, l->Helling, l->Cosref}) out.WriteReal(v);
    out.WriteInteger(l->Fasen);
    out.EndLine();
  }
  for (const TKabelWarmtepomp* l : c.Warmtepompen) {
    out.WriteText("#27 ");
    out.WriteInteger(l->Afstand);
    out.WriteInteger(l->Aantal);
    out.WriteInteger(l->Soort);
    out.WriteInteger(l->Woningtype);
    out.WriteReal(l->Woonoppervlakte);
    out.WriteReal(l->Cosnom);
    WritePatternReference(out, l->Patroon);
    out.EndLine();
  }
  for (const TKabelLaadpunt* l : c.Laadpunten) {
    out.WriteText("#28 ");
    out.WriteInteger(l->Afstand);
    out.WriteInteger(l->Aantal);
    out.WriteReal(l->P);
    WritePatternReference(out, l->Patroon);
    out.WriteInteger(l->V);
    out.EndLine();
  }
  for (const TKabelKoken* l : c.Kokens) {
    out.WriteText("#29 ");
    out.WriteInteger(l->Afstand);
    out.WriteInteger(l->Aantal);
    out.WriteReal(l->P);
    out.EndLine();
  }
}

// What one section read keeps besides the pending cable: the lines of a part, a load group
// and a lighting group go to the one read last.
struct TCableReadState {
  TPendingCable cable;
  TKabeldeel* part = nullptr;
  TKabelSA* loadGroup = nullptr;
  TKabelOV* lightingGroup = nullptr;
  bool invalid = false;
};

void ReadMainLine(TSectieLeesContext& context, TVeldLezer& f, TKabel& c, bool& invalid) {
  ReadBranchCommonFields(context, f, c, invalid);
  c.Nieuw = f.Flag(invalid);
  c.WoningAarding = f.Flag(invalid);
  c.WoningRa = f.Real(invalid);
  c.PVSchaling = f.Real(invalid);
  c.PVPatroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  for (int k = 1; k <= 9; ++k) c.First_k[k] = f.ShortInt(invalid);
  for (int k = 1; k <= 9; ++k) c.Sec_k[k] = f.ShortInt(invalid);
  for (bool* s : {&c.First_s_H1, &c.First_s_H2, &c.First_s_H3, &c.First_s_H4}) *s = f.One();
  for (bool* s : {&c.Sec_s_H1, &c.Sec_s_H2, &c.Sec_s_H3, &c.Sec_s_H4}) *s = f.One();
  LookUpFuseTypeByName(*c.First_h_Smeltveiligheidtype, f.Text(), c.FirstKnoop);
  LookUpCurrentProtectionTypeByName(*c.First_h_Stroomtype, f.Text());
  LookUpFuseTypeByName(*c.Sec_h_Smeltveiligheidtype, f.Text(), c.SecKnoop);
  LookUpCurrentProtectionTypeByName(*c.Sec_h_Stroomtype, f.Text());
  ReadBranchSwitchStates(f, c, invalid);
  ReadFurtherReal(f, c.Itoe, invalid);
}

// A part line: its length and type name, then what else the part holds.
void ReadPartLine(TVeldLezer& f, TKabel& c, TKabeldeel& part, bool& invalid) {
  part.Lengte = f.Real(invalid);
  const bool found = LookUpCableTypeByName(*part.Kabeltype, f.NextField(), c.FirstKnoop);
  // No number of parallel cables below one and no rating choice but the type's four are
  // values the program writes: they are refused rather than divided by or looked up.
  if (HasFurtherFields(f)) {
    part.Parallel = f.Integer(invalid);
    if (part.Parallel < 1) invalid = true;
  }
  ReadFurtherReal(f, part.Rf, invalid);
  if (HasFurtherFields(f)) part.Gselect = ReadOrdinal(f, 4, invalid);
  part.Jaar = f.Text();
  ReadCableTypeLibraryValues(f, *part.Kabeltype, found, invalid);
}

void ReadCableLoad(TSectieLeesContext& context, TVeldLezer& f, TKabel& c, bool& invalid) {
  TKabelBelasting* l = CreateCableLoad();
  c.Belastingen.push_back(l);
  l->Afstand = f.SmallInt(invalid);
  l->G = f.Real(invalid);
  for (double* v : {&l->Pa, &l->Qa, &l->Pb, &l->Qb, &l->Pc, &l->Qc, &l->Pab, &l->Qab, &l->Pac, &l->Qac, &l->Pbc,
                    &l->Qbc})
    *v = f.Real(invalid);
  l->GedragSoort = static_cast<TBelastingGedragSoort>(ReadOrdinal(f, 3, invalid));
  l->Groei = FindGrowthInReadIndex(context.Indexes, f.Integer(invalid));
  l->Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
}

TKabelSA* ReadLoadGroup(TSectieLeesContext& context, TVeldLezer& f, TKabel& c, bool& invalid) {
  TKabelSA* l = CreateCableSA();
  c.SAs.push_back(l);
  l->Afstand = f.SmallInt(invalid);
  l->Aantal = f.SmallInt(invalid);
  l->Fasen = f.ShortInt(invalid);
  l->Groei = FindGrowthInReadIndex(context.Indexes, f.Integer(invalid));
  l->Patroon[1] = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  l->Patroon[2] = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
  LookUpTypeName(*l->Belastingtype, f.NextField(), TypeNaamMax,
                 [](std::string_view name) { return FindLoadTypeByName(name); }, &CopyLoadType);
  return l;
}

void ReadLoadGroupValues(TVeldLezer& f, TBelastingType& t, bool& invalid) {
  for (int k = 1; k <= 2; ++k)
    for (double* v : {&t.Cosinus[k], &t.JaarVerbruik[k], &t.Alfa[k], &t.Beta[k]}) *v = f.Real(invalid);
}

TKabelOV* ReadLightingGroup(TVeldLezer& f, TKabel& c, bool& invalid) {
  TKabelOV* l = CreateCableOV();
  c.OVs.push_back(l);
  l->Afstand = f.SmallInt(invalid);
  l->Aantal = f.SmallInt(invalid);
  l->Fasen = f.ShortInt(invalid);
  LookUpTypeName(*l->OVType, f.NextField(), TypeNaamMax,
                 [](std::string_view name) { return FindPublicLightingTypeByName(name); }, &CopyOVType);
  return l;
}

void ReadLoadAlong(TSectieLeesContext& context, int32_t tag, TVeldLezer& f, TKabel& c, bool& invalid) {
  switch (tag) {
    case 26: {
      TKabelPV* l = CreateCablePV();
      c.PVs.push_back(l);
      l->Afstand = f.SmallInt(invalid);
      l->Aantal = f.SmallInt(invalid);
      for (double* v : {&l->Pnom, &l->Orientatie, &l->Helling, &l->Cosref}) *v = f.Real(invalid);
      l->Fasen = f.ShortInt(invalid);
      break;
    }
    case 27: {
      TKabelWarmtepomp* l = CreateCableHeatPump();
      c.Warmtepompen.push_back(l);
      l->Afstand = f.SmallInt(invalid);
      l->Aantal = f.SmallInt(invalid);
      l->Soort = static_cast<TWarmtepompsoort>(ReadOrdinal(f, 3, invalid));
      l->Woningtype = static_cast<TWoningtype>(ReadOrdinal(f, 6, invalid));
      l->Woonoppervlakte = f.Real(invalid);
      l->Cosnom = f.Real(invalid);
      l->Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
      break;
    }
    case 28: {
      TKabelLaadpunt* l = CreateCableChargePoint();
      c.Laadpunten.push_back(l);
      l->Afstand = f.SmallInt(invalid);
      l->Aantal = f.SmallInt(invalid);
      l->P = f.Real(invalid);
      l->Patroon = FindPatternInReadIndex(context.Indexes, f.Integer(invalid));
      l->V = f.IntegerOrZero();
      break;
    }
    case 29: {
      TKabelKoken* l = CreateCableCooking();
      c.Kokens.push_back(l);
      l->Afstand = f.SmallInt(invalid);
      l->Aantal = f.SmallInt(invalid);
      l->P = f.Real(invalid);
      break;
    }
    default: break;
  }
}

void Finish(TSectieLeesContext& context, TCableReadState& s) {
  if (s.cable) {
    // A part type that the library knows under another name, or holds by its name only,
    // is completed before the tests see it.
    ReplaceCableTypesByAlias(*s.cable);
    FillCableTypesFromLibrary(*s.cable);
  }
  FinishReadBranch(context, s.cable, s.invalid, &CheckCable);
  s.part = nullptr;
  s.loadGroup = nullptr;
  s.lightingGroup = nullptr;
}

void ReadRecord(TSectieLeesContext& context, TCableReadState& s, int32_t tag, TVeldLezer& f,
                std::string_view line) {
  if (tag == 1) {
    Finish(context, s);
    s.invalid = false;
    TKnooppunt* first = nullptr;
    TKnooppunt* second = nullptr;
    PeekBranchEndNodes(context, f, first, second);
    s.cable.reset(CreateCable(nullptr, first, second));
    ReadMainLine(context, f, *s.cable, s.invalid);
    return;
  }
  if (!s.cable) return;
  TKabel& c = *s.cable;
  bool& invalid = s.invalid;
  switch (tag) {
    case 2:
      s.part = AddCablePart(&c, false);
      ReadPartLine(f, c, *s.part, invalid);
      break;
    case 3:
      if (s.part != nullptr) ReadCableTypeRecord(f, *s.part->Kabeltype, invalid);
      break;
    case 6:
      if (s.part != nullptr) ReadGeoPoints(f, s.part->GeoSerie, invalid);
      break;
    case 11: ReadFuseTypeRecord(f, *c.First_h_Smeltveiligheidtype, invalid); break;
    case 12: ReadCurrentProtectionTypeRecord(f, *c.First_h_Stroomtype, invalid); break;
    case 13: ReadFuseTypeRecord(f, *c.Sec_h_Smeltveiligheidtype, invalid); break;
    case 14: ReadCurrentProtectionTypeRecord(f, *c.Sec_h_Stroomtype, invalid); break;
    case 21: ReadCableLoad(context, f, c, invalid); break;
    case 22: s.loadGroup = ReadLoadGroup(context, f, c, invalid); break;
    case 23:
      if (s.loadGroup != nullptr) ReadLoadGroupValues(f, *s.loadGroup->Belastingtype, invalid);
      break;
    case 24: s.lightingGroup = ReadLightingGroup(f, c, invalid); break;
    case 25:
      if (s.lightingGroup != nullptr) {
        TOVType& t = *s.lightingGroup->OVType;
        for (double* v : {&t.Unom, &t.Inom, &t.Iontsteek, &t.Cosnom}) *v = f.Real(invalid);
      }
      break;
    case 26:
    case 27:
    case 28:
    case 29: ReadLoadAlong(context, tag, f, c, invalid); break;
    default: ReadBranchSharedRecord(context, tag, f, line, c, invalid); break;
  }
}

}  // namespace sectie_kabel_detail

void WriteCableFields(TNetwerkSchrijver& out, const TKabel& c) {
  out.WriteFlag(c.Nieuw);
  out.WriteFlag(c.WoningAarding);
  out.WriteReal(c.WoningRa);
  out.WriteReal(c.PVSchaling);
  WritePatternReference(out, c.PVPatroon);
  for (int k = 1; k <= 9; ++k) out.WriteInteger(c.First_k[k]);
  for (int k = 1; k <= 9; ++k) out.WriteInteger(c.Sec_k[k]);
  for (const bool s : {c.First_s_H1, c.First_s_H2, c.First_s_H3, c.First_s_H4}) out.WriteFlag(s);
  for (const bool s : {c.Sec_s_H1, c.Sec_s_H2, c.Sec_s_H3, c.Sec_s_H4}) out.WriteFlag(s);
  out.WriteString(c.First_h_Smeltveiligheidtype->Naam);
  out.WriteString(c.First_h_Stroomtype->Naam);
  out.WriteString(c.Sec_h_Smeltveiligheidtype->Naam);
  out.WriteString(c.Sec_h_Stroomtype->Naam);
  WriteBranchSwitchStates(out, c);
  if (out.Version() >= CablePartDetailsSince) out.WriteReal(c.Itoe);
}

void WriteCableRecords(TNetwerkSchrijver& out, const TKabel& c) {
  for (const TKabeldeel* part : c.Kabeldelen) {
    out.WriteText("#2 ");
    out.WriteReal(part->Lengte);
    out.WriteString(part->Kabeltype->Naam);
    if (out.Version() >= CablePartDetailsSince) {
      out.WriteInteger(part->Parallel);
      out.WriteReal(part->Rf);
      out.WriteInteger(part->Gselect);
      out.WriteString(part->Jaar);
    }
    if (out.Version() >= CableTypeLibraryValuesSince) WriteCableTypeLibraryValues(out, *part->Kabeltype);
    out.EndLine();
    out.WriteText("#3 ");
    WriteCableTypeRecord(*part->Kabeltype, out);
    if (!part->GeoSerie.empty()) {
      out.WriteText("#6 ");
      for (const TGeoPunt* point : part->GeoSerie) out.WriteRealPair(point->X, point->Y);
      out.EndLine();
    }
  }
  const auto protection = [&out](const char* fuseTag, const TSmeltveiligheidType& fuse, const char* relayTag,
                                 const TStroomType& relay) {
    if (!IsFuseTypeEmpty(fuse)) {
      out.WriteText(fuseTag);
      WriteFuseTypeRecord(fuse, out);
    }
    if (!IsCurrentProtectionTypeEmpty(relay)) {
      out.WriteText(relayTag);
      WriteCurrentProtectionTypeRecord(relay, out);
    }
  };
  protection("#11 ", *c.First_h_Smeltveiligheidtype, "#12 ", *c.First_h_Stroomtype);
  protection("#13 ", *c.Sec_h_Smeltveiligheidtype, "#14 ", *c.Sec_h_Stroomtype);
  sectie_kabel_detail::WriteLoadRecords(out, c);
}

void ReadCableSection(TSectieLeesContext& context, uint8_t) {
  sectie_kabel_detail::TCableReadState state;
  ReadSectionRecords(context, [&](int32_t tag, TVeldLezer& f, std::string_view line) {
    sectie_kabel_detail::ReadRecord(context, state, tag, f, line);
  });
  sectie_kabel_detail::Finish(context, state);
}

}  // namespace wexa
