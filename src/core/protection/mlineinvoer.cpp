/*
 * Keeps the state of one text editor that serves three modes: a legend item, a chart title or a
 * mark. A Setup function first calls ZetModus for labels and visibility, then stores the check box
 * and colours, and lets UseSeriesColorClick derive which colour boxes are enabled. The GetOut
 * functions read the state back without changing it and apply the check box rule once more. The
 * remaining helpers build a settings text for a protection device from lines ending in CR LF,
 * which InstellingenClick splits into the memo.
 */
#include "core/protection/mlineinvoer.h"

#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The callers pass true for exactly one mode. Text, colours and the mark's device are not reset
// here, so the Setup function has to fill those itself afterwards.
void ZetModus(TMultiLineInvoer& f, bool legenda, bool titel, bool mark) {
  f.bLegendMode = legenda;
  f.bTitleMode = titel;
  f.bMarkMode = mark;
  f.PromptZichtbaar = !mark;
  f.LegendNrZichtbaar = legenda;
  f.GebruikTekst = Vertaal(legenda ? "gebruik lijnkleur" : "default");
  f.FontKleurAan = true;
  f.LijnKleurZichtbaar = !titel;
  f.LijnKleurLabel = Vertaal(mark ? "Kleur" : "Lijnkleur");
  // Only mark mode switches this box off, in UseSeriesColorClick. Without the reset, a legend item
  // opened after a mark with the check box set would keep its line colour box disabled.
  f.LijnKleurAan = true;
  f.LijnstijlZichtbaar = legenda;
  f.VerwijderZichtbaar = mark;
  f.VerwijderHint = Vertaal(mark ? "Mark verwijderen" : "Lijn verwijderen");
  // SetupMark switches these on again after this call when the mark has a device.
  f.InstellingenZichtbaar = f.InstellingenAan = false;
}

std::string InstellingsGetal(double x) { return FormatFloatAuto(x); }

void Instellingsregel(std::string& t, const std::string& r) { t += r + "\r\n"; }

std::string Seconden() { return " " + Vertaal("s"); }

// A stage with current 0 is left out together with its time. The two stages are tested separately,
// so I>>> can appear without I>>.
void IGroterRegels(std::string& t, const TStroomType& s) {
  if (s.Igroter != 0) Instellingsregel(t, "I>> = " + InstellingsGetal(s.Igroter) + " A,  t>> = " + InstellingsGetal(s.Tgroter) + Seconden());
  if (s.Igrootst != 0) Instellingsregel(t, "I>>> = " + InstellingsGetal(s.Igrootst) + " A,  t>>> = " + InstellingsGetal(s.Tgrootst) + Seconden());
}

// Appends the lines for one characteristic, chosen by InstellingSoort; a kind without a case adds
// nothing. Currents of the higher stages go through IGroterRegels, except where the order of the
// lines differs.
void Karakteristiek(std::string& t, const TStroomType& s) {
  const std::string kar = Vertaal("Karakteristiek") + ": ";
  switch (s.InstellingSoort) {
    case 0: Instellingsregel(t, kar + Vertaal("curve")); break;
    case 1:
      Instellingsregel(t, kar + Vertaal("vaste tijd"));
      Instellingsregel(t, "I> = " + InstellingsGetal(s.Igroot) + " A,  t> = " + InstellingsGetal(s.Tgroot) + Seconden());
      IGroterRegels(t, s);
      break;
    case 11: case 12: case 13: case 14: case 15: {
      static constexpr const char* kNamen[] = {"normal inverse", "very inverse", "extremely inverse",
                                               "long time inverse", "RI-inverse"};
      // The names are indexed from kind 11, so kind 13 takes kNamen[2], "extremely inverse". The
      // case labels 11 to 15 keep the index within the five names; a new kind here needs its name
      // at the matching place.
      Instellingsregel(t, kar + Vertaal(kNamen[s.InstellingSoort - 11]));
      Instellingsregel(t, "m = " + InstellingsGetal(s.m));
      Instellingsregel(t, "I> = " + InstellingsGetal(s.Igroot) + " A");
      IGroterRegels(t, s);
      break;
    }
    case 21:
      Instellingsregel(t, kar + Vertaal("speciaal"));
      Instellingsregel(t, Vertaal("alpha") + " = " + InstellingsGetal(s.Alfa) + ",  " + Vertaal("beta") + " = " + InstellingsGetal(s.Beta));
      Instellingsregel(t, "c = " + InstellingsGetal(s.c) + ",  d = " + InstellingsGetal(s.d));
      Instellingsregel(t, "e = " + InstellingsGetal(s.e) + ",  m = " + InstellingsGetal(s.m));
      Instellingsregel(t, "I> = " + InstellingsGetal(s.Igroot) + " A,  t> = " + InstellingsGetal(s.Tgroot) + Seconden());
      IGroterRegels(t, s);
      break;
    // The fuse kinds print their name without the "Karakteristiek" prefix and have no higher
    // stages.
    case 31: case 32:
      Instellingsregel(t, Vertaal(s.InstellingSoort == 31 ? "HV-fuse (WIC1)" : "FR-fuse (WIC1)"));
      Instellingsregel(t, "m = " + InstellingsGetal(s.m));
      Instellingsregel(t, "I> = " + InstellingsGetal(s.Igroot) + " A");
      break;
    case 41:
      Instellingsregel(t, kar + "LSI");
      Instellingsregel(t, "I> = " + InstellingsGetal(s.Igroot) + " A,  " + Vertaal("alfa") + " = " + InstellingsGetal(s.Alfa));
      Instellingsregel(t, "t = " + InstellingsGetal(s.Tgroot) + Seconden() + ",  @I = " + InstellingsGetal(s.Ilt));
      // The higher stages are written out here instead of through IGroterRegels, because the I²t
      // line has to come between I>> and I>>>.
      if (s.Igroter != 0) Instellingsregel(t, "I>> = " + InstellingsGetal(s.Igroter) + " A,  t>> = " + InstellingsGetal(s.Tgroter) + Seconden());
      if (s.Ist != 0) Instellingsregel(t, "I²t, @I = " + InstellingsGetal(s.Ist) + " A");
      if (s.Igrootst != 0) Instellingsregel(t, "I>>> = " + InstellingsGetal(s.Igrootst) + " A,  t>>> = " + InstellingsGetal(s.Tgrootst) + Seconden());
      break;
    default: break;
  }
}

}  // namespace

// Empty lines inside the text are kept: "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> MemoRegels(const std::string& tekst) {
  std::vector<std::string> regels;
  size_t begin = 0;
  while (begin < tekst.size()) {
    size_t eind = tekst.find('\n', begin);
    // A last line without a break runs to the end of the text; begin then lands past the end and
    // stops the loop.
    if (eind == std::string::npos) eind = tekst.size();
    std::string r = tekst.substr(begin, eind - begin);
    // Splitting is done on the line feed alone, so both CR LF and bare LF work; the carriage
    // return left at the end is taken off here.
    if (!r.empty() && r.back() == '\r') r.pop_back();
    regels.push_back(std::move(r));
    begin = eind + 1;
  }
  return regels;
}

// Checking the box overwrites the colours it governs and disables their boxes. Unchecking only
// enables them again: the earlier colour is not restored. The Setup functions call this too, after
// setting Gebruik and the colours, because it reads them.
void UseSeriesColorClick(TMultiLineInvoer& f) {
  if (f.bLegendMode) {
    f.FontKleurAan = !f.Gebruik;
    if (f.Gebruik) f.FontKleur = f.LijnKleur;
  } else if (f.bTitleMode) {
    f.FontKleurAan = !f.Gebruik;
    if (f.Gebruik) f.FontKleur = 0;
  } else if (f.bMarkMode) {
    if (f.Gebruik) {
      // Default for a mark is black text on a white background; GetOutMarkText returns the same
      // pair.
      f.FontKleur = 0;
      f.LijnKleur = 0xFFFFFF;
    }
    f.FontKleurAan = f.LijnKleurAan = !f.Gebruik;
  }
}

void LineColorChange(TMultiLineInvoer& f, TColor kleur) {
  f.LijnKleur = kleur;
  if (f.bLegendMode && f.Gebruik) f.FontKleur = kleur;
}

void SetupLegendItem(TMultiLineInvoer& f, int32_t iLegendItem, int32_t nLegendItems, const std::string& tekst,
                     TColor fontKleur, TColor serieKleur, TGrafiekPen pen) {
  ZetModus(f, true, false, false);
  f.Caption = Vertaal("Legenda aanpassen");
  f.Prompt = Vertaal("Legenda item #");
  // The box is not stored with the item but derived from it: equal text and line colours open it
  // checked.
  f.Gebruik = serieKleur == fontKleur;
  f.FontKleur = fontKleur;
  f.LijnKleur = serieKleur;
  UseSeriesColorClick(f);
  f.Memo = MemoRegels(tekst);
  f.LegendItems = nLegendItems;
  // Positions count from 0, so with 5 items 0 to 4 are accepted. Any other index shows as no
  // choice, while iSavedLegendItem keeps it: item 7 of 5 gives LegendNr -1, and GetOutLegendItem
  // returns 7 again if nothing is chosen.
  f.LegendNr = iLegendItem >= 0 && iLegendItem < nLegendItems ? iLegendItem : -1;
  f.iSavedLegendItem = iLegendItem;
  f.Lijnstijl = static_cast<int32_t>(pen) <= 4 ? static_cast<int32_t>(pen) : 0;
}

void GetOutLegendItem(const TMultiLineInvoer& f, int32_t& nRegels, std::string& tekst, int32_t& index,
                      TColor& fontKleur, TColor& serieKleur, TGrafiekPen& pen) {
  tekst.clear();
  // The break goes between lines and not after the last one, unlike in GetOutMarkText. An empty
  // memo gives an empty text and 0 lines.
  for (size_t i = 0; i < f.Memo.size(); ++i) tekst += (i ? "\r\n" : "") + f.Memo[i];
  nRegels = static_cast<int32_t>(f.Memo.size());
  index = f.LegendNr >= 0 ? f.LegendNr : f.iSavedLegendItem;
  serieKleur = f.LijnKleur;
  fontKleur = f.Gebruik ? serieKleur : f.FontKleur;
  // Style 0 and values outside 1 to 4 both come back as Doorgetrokken, so an unset choice in the
  // list cannot produce an invalid pen.
  pen = f.Lijnstijl >= 1 && f.Lijnstijl <= 4 ? static_cast<TGrafiekPen>(f.Lijnstijl) : TGrafiekPen::Doorgetrokken;
}

void SetupPlotTitle(TMultiLineInvoer& f, const std::string& caption, const std::string& prompt,
                    const std::vector<std::string>& regels, TColor fontKleur) {
  ZetModus(f, false, true, false);
  f.Caption = caption;
  f.Prompt = prompt;
  // Colour 0 stands for the default, so a title in that colour opens with the box checked.
  f.Gebruik = fontKleur == 0;
  f.FontKleur = fontKleur;
  UseSeriesColorClick(f);
  f.Memo = regels;
}

std::vector<std::string> GetOutPlotTitle(const TMultiLineInvoer& f, TColor& fontKleur) {
  fontKleur = f.Gebruik ? 0 : f.FontKleur;
  return f.Memo;
}

void SetupMark(TMultiLineInvoer& f, int32_t iMark, const std::string& tekst, TColor fontKleur, TColor achtergrond,
               const TSecundair* secundair, TBeveiligingSoort soort, bool stroom2) {
  ZetModus(f, false, false, true);
  f.Caption = Vertaal("Mark aanpassen");
  f.iMark = iMark;
  f.bMarkRemoved = false;
  f.InstellingenZichtbaar = f.InstellingenAan = secundair != nullptr;
  if (secundair) {
    // The pointer is borrowed and read later by InstellingenClick, so the device must stay alive
    // as long as this state is in use.
    f.MarkSecundair = secundair;
    f.MarkBeveiligingSoort = soort;
    f.bMarkStroom2 = stroom2;
  }
  // A mark opens unchecked whatever its colours are, so the call below leaves both colours alone
  // and enables both boxes.
  f.Gebruik = false;
  f.FontKleur = fontKleur;
  f.LijnKleur = achtergrond;
  UseSeriesColorClick(f);
  std::string t = tekst;
  // MemoRegels already ignores one final break, so this removes a further empty line: "a\r\n\r\n"
  // becomes the single line "a" instead of "a" and "".
  if (t.size() >= 2 && t.ends_with("\r\n")) t.resize(t.size() - 2);
  f.Memo = MemoRegels(t);
}

std::string GetOutMarkText(const TMultiLineInvoer& f, TColor& fontKleur, TColor& achtergrond, bool& verwijderen) {
  fontKleur = f.Gebruik ? 0 : f.FontKleur;
  achtergrond = f.Gebruik ? 0xFFFFFF : f.LijnKleur;
  verwijderen = f.bMarkRemoved;
  std::string t;
  // Every line gets a break, the last one too: "a" is returned as "a\r\n", and SetupMark drops
  // that break when the mark is opened again.
  for (const std::string& r : f.Memo) t += r + "\r\n";
  return t;
}

void DeleteMarkClick(TMultiLineInvoer& f) { f.bMarkRemoved = true; }

// Replaces the whole memo, including what the user typed, and leaves the colours alone. Without a
// device nothing happens.
void InstellingenClick(TMultiLineInvoer& f) {
  if (!f.MarkSecundair) return;
  std::string t = BeveiligingsInstellingenTekst(*f.MarkSecundair, f.MarkBeveiligingSoort, f.bMarkStroom2);
  if (t.size() >= 2 && t.ends_with("\r\n")) t.resize(t.size() - 2);
  f.Memo = MemoRegels(t);
}

// The kind code decides which derived type the device is cast to, so the casts below hold only
// inside their own branch. Other kinds yield at most the name.
std::string BeveiligingsInstellingenTekst(const TSecundair& s, TBeveiligingSoort soort, bool stroom2) {
  std::string t;
  if (!s.Naam.empty()) Instellingsregel(t, s.Naam);
  const uint8_t kind = GetSecondaryKindCode(&s);
  if (kind == skSmeltVeiligheid) {
    const auto& z = static_cast<const TSmeltVeiligheid&>(s);
    Instellingsregel(t, Vertaal("Smeltveiligheid"));
    if (z.SmeltveiligheidType && !z.SmeltveiligheidType->Naam.empty()) Instellingsregel(t, z.SmeltveiligheidType->Naam);
    if (z.SmeltveiligheidType && z.SmeltveiligheidType->Inom != 0)
      Instellingsregel(t, "Inom = " + InstellingsGetal(z.SmeltveiligheidType->Inom) + " A");
  } else if (kind == skVermogenSchakelaar) {
    const auto& v = static_cast<const TVermogenSchakelaar&>(s);
    if (soort == bsStroom || soort == bsAard) {
      const char* kop;
      const TStroomType* type;
      int32_t richting;
      double rca;
      // The four branches pick heading, type, direction and angle together, and each assigns all
      // four, so none is read unset. For example, bsAard with stroom2 true takes Aardtype2 and its
      // direction and RCA.
      if (soort == bsStroom && !stroom2) kop = "Eerste stroombeveiliging", type = v.StroomType1, richting = v.StroomRichting1, rca = v.StroomRCA1;
      else if (soort == bsStroom) kop = "Tweede stroombeveiliging", type = v.StroomType2, richting = v.StroomRichting2, rca = v.StroomRCA2;
      else if (!stroom2) kop = "Eerste aardfoutbeveiliging", type = v.Aardtype1, richting = v.AardRichting1, rca = v.AardRCA1;
      else kop = "Tweede aardfoutbeveiliging", type = v.Aardtype2, richting = v.AardRichting2, rca = v.AardRCA2;
      Instellingsregel(t, Vertaal(kop));
      // Without a type the heading and the direction lines still appear.
      if (type) {
        if (!type->Naam.empty()) Instellingsregel(t, type->Naam);
        Karakteristiek(t, *type);
      }
      // Direction 0 prints neither line; -1 prints "<" and any other value ">".
      if (richting != 0) {
        Instellingsregel(t, Vertaal("Richting") + ": " + (richting == -1 ? "<" : ">"));
        Instellingsregel(t, Vertaal("RCA") + ": " + InstellingsGetal(rca) + "°");
      }
    } else if (soort == bsThermisch) {
      // There is one thermal relay, so stroom2 plays no part. Its values are printed even when 0,
      // except for the I>> stage.
      const TThermischeBeveiliging& th = v.Thermisch;
      Instellingsregel(t, Vertaal("Thermisch relais"));
      Instellingsregel(t, "Ipre = " + InstellingsGetal(th.Ipre) + " A");
      Instellingsregel(t, "Fa = " + InstellingsGetal(th.Fa));
      Instellingsregel(t, "q = " + InstellingsGetal(th.q));
      Instellingsregel(t, "I> = " + InstellingsGetal(th.Igroot) + " A,  Th> = " + InstellingsGetal(th.Taugroot) + Seconden());
      Instellingsregel(t, "Istart = " + InstellingsGetal(th.Istart) + " A,  Ths = " + InstellingsGetal(th.Taustart) + Seconden());
      if (th.Igroter != 0) Instellingsregel(t, "I>> = " + InstellingsGetal(th.Igroter) + " A,  t>> = " + InstellingsGetal(th.Tgroter) + Seconden());
    }
  }
  return t;
}

}  // namespace wexa
