/*
 * Edits a load pattern as a table of texts on a private copy, and writes it back only when OK
 * passes its checks. Setup comes first, since FormShow shows the copy it makes. ShowSoort turns
 * the stored kind code into a list index and a row count, and FillGrid builds the grids from
 * these. Typing and pasting change only the grid texts, which Grafiek reads for its curves;
 * OkButtonClick parses them back into the value array. Index ties a cell to its place in that
 * array, for showing as well as for storing.
 */
#include "core/windows/editors/fpatroon.h"

#include <algorithm>
#include <cmath>

#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/kopieren.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/controle_netdata.h"
#include "core/windows/editors/feditgrid.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The position here is the index in the kind list, so this table, the texts below and the cases of
// SoortIndex must keep the same order.
constexpr int16_t PatroonCodes[] = {0, -24, -48, -96, -72, -144, -288, -168, -180, -220, -864, -1728, -3456};
constexpr const char* PatroonSoortTeksten[] = {"Vrij",
                                        "Uren van één dag",
                                        "Halfuren van één dag",
                                        "Kwartieren van één dag",
                                        "Uren van werkdag, zaterdag en zondag",
                                        "Halfuren van werkdag, zaterdag en zondag",
                                        "Kwartieren van werkdag, zaterdag en zondag",
                                        "Uren van één week",
                                        "Uren van één week + maandfactoren",
                                        "Uren van één week + weekfactoren",
                                        "Uren van werkdag, zaterdag en zondag voor alle maanden",
                                        "Halfuren van werkdag, zaterdag en zondag voor alle maanden",
                                        "Kwartieren van werkdag, zaterdag en zondag voor alle maanden"};
// Series colours: blue, a steel blue, yellow, orange, navy, maroon, olive, purple, teal, lime,
// fuchsia, grey ($00BBGGRR).
constexpr uint32_t PatroonKleuren[12] = {0xFF0000, 0xA36644, 0x00FFFF, 0x359CF3, 0x800000, 0x000080,
                                  0x008080, 0x800080, 0x808000, 0x00FF00, 0xFF00FF, 0x808080};

// Steps a day of a kind (0 for the free kind).
int32_t PatroonStappen(int32_t k) {
  // Kinds 2, 5 and 11 are the half-hour ones and 3, 6 and 12 the quarter-hour ones; the default
  // covers every hourly kind.
  switch (k) {
    case 2: case 5: case 11: return 48;
    case 3: case 6: case 12: return 96;
    case 0: return 0;
    default: return 24;
  }
}


// The row caption of step r at S steps a day: hours "1:00", half hours "0:30", quarters "0:15".
std::string PatroonTijd(int32_t r, int32_t s) {
  // Rows count from 1, so a caption is the end of its step and the last row reads 24:00. At 96
  // steps, row 5 gives 75 % 60 = 15 minutes and 5 / 4 = 1 hour: 1:15.
  if (s == 24) return std::to_string(r) + ":00";
  if (s == 48) return std::to_string(r / 2) + ":" + (r % 2 ? "30" : "00");
  const int32_t min = (15 * r) % 60;
  return std::to_string(r / 4) + ":" + (min < 10 ? "0" : "") + std::to_string(min);
}

bool PatroonSoortGeldig(int16_t soort) {
  // A code from 0 to 250 is a free pattern with that many values. The search skips the table's
  // first entry, because the range already covers 0.
  return (soort >= 0 && soort <= 250) || std::find(std::begin(PatroonCodes) + 1, std::end(PatroonCodes), soort) != std::end(PatroonCodes);
}

}  // namespace

std::string& TPatroonRaster::Cel(int32_t kolom, int32_t rij) {
  // Columns and rows count from 1, without the captions. A 0 wraps to a huge index, so at() throws
  // instead of reading outside the grid.
  return Cellen.at(static_cast<size_t>(rij - 1)).at(static_cast<size_t>(kolom - 1));
}

const std::string& TPatroonRaster::Cel(int32_t kolom, int32_t rij) const {
  return Cellen.at(static_cast<size_t>(rij - 1)).at(static_cast<size_t>(kolom - 1));
}

std::string KopieerRaster(const TPatroonRaster& raster, int32_t vanKolom, int32_t boven, int32_t totKolom,
                          int32_t onder) {
  std::string uit;
  // The selection is clipped to the grid, so one that reaches into the captions or past the edge
  // copies just the real cells, and one wholly outside gives an empty text.
  for (int32_t r = std::max(1, boven); r <= std::min(onder, raster.Rijen()); ++r) {
    for (int32_t c = std::max(1, vanKolom); c <= std::min(totKolom, raster.Kolommen()); ++c)
      uit += (c > std::max(1, vanKolom) ? "\t" : "") + raster.Cel(c, r);
    uit += "\r\n";
  }
  return uit;
}

std::string KopieerHeelRaster(const TPatroonRaster& raster) {
  // Captions go along here, unlike in KopieerRaster: the corner and column captions form the first
  // line, and each row starts with its own caption.
  std::string uit = raster.Hoek;
  for (const std::string& k : raster.Kolomkoppen) uit += "\t" + k;
  uit += "\r\n";
  for (int32_t r = 1; r <= raster.Rijen(); ++r) {
    uit += raster.Rijkoppen.at(static_cast<size_t>(r - 1));
    for (int32_t c = 1; c <= raster.Kolommen(); ++c) uit += "\t" + raster.Cel(c, r);
    uit += "\r\n";
  }
  return uit;
}

bool PlakInRaster(TPatroonRaster& raster, int32_t kolom, int32_t rij, std::string_view tekst) {
  bool iets = false;
  const std::vector<std::vector<std::string>> cellen = KlembordCellen(tekst);
  for (size_t i = 0; i < cellen.size(); ++i) {
    const int32_t r = rij + static_cast<int32_t>(i);
    // The grid does not grow: what falls past the last row or column is dropped. A start above row
    // 1 ends the paste at once, with nothing written and false returned.
    if (r < 1 || r > raster.Rijen()) break;
    for (size_t j = 0; j < cellen[i].size(); ++j) {
      const int32_t c = kolom + static_cast<int32_t>(j);
      if (c < 1 || c > raster.Kolommen()) break;
      raster.Cel(c, r) = cellen[i][j];
      raster.Gewijzigd.at(static_cast<size_t>(r - 1)) = true;
      iets = true;
    }
  }
  return iets;
}

// The dialog owns this working pattern for its whole life and frees it in the destructor; Setup
// only refills it.
TPatroonDialoog::TPatroonDialoog() : EditPatroon(CreateLoadPattern(nullptr)) {
  Naam.MaxLengte = 25;
  Patroontype.Bewerkbaar = true;
  for (const char* t : PatroonSoortTeksten) Soort.Voeg(Vertaal(t));
  Soort.Kies(0);
}

TPatroonDialoog::~TPatroonDialoog() { FreeLoadPattern(EditPatroon); }

int32_t TPatroonDialoog::SoortIndex(int16_t soort, int32_t& aantal) {
  switch (soort) {
    // Code 0 holds no count of its own, so the free kind then shows the full 250 rows.
    case 0: aantal = 250; return 0;
    case -24: aantal = 24; return 1;
    case -48: aantal = 48; return 2;
    case -96: aantal = 96; return 3;
    case -72: aantal = 72; return 4;
    case -144: aantal = 144; return 5;
    case -288: aantal = 250; return 6;
    case -168: aantal = 168; return 7;
    // The count leaves out the factors: 180 is 168 hours plus 12 months, and 220 below is 168 plus
    // 52 weeks.
    case -180: aantal = 168; return 8;
    case -220: aantal = 168; return 9;
    case -864: aantal = 72; return 10;
    case -1728: aantal = 144; return 11;
    case -3456: aantal = 250; return 12;
    // A positive code is its own count. An unknown negative one is shown as free with its size as
    // count, at most 250: -50 gives 50 rows. Widening first keeps abs defined for the lowest
    // int16_t.
    default: aantal = std::min(250, std::abs(static_cast<int32_t>(soort))); return 0;
  }
}

int16_t TPatroonDialoog::SoortCode(int32_t index, int32_t aantal) {
  // The free kind has no fixed code: its count is stored as the code, so 40 values give 40. No
  // choice in the list (-1) is treated the same way.
  if (index <= 0 || index > 12) return static_cast<int16_t>(std::clamp(aantal, 0, 250));
  return PatroonCodes[index];
}

void TPatroonDialoog::Setup(TPatroon& patroon, bool editable) {
  // Only the address is kept, so the caller's pattern must stay alive until OK has written to it.
  ThisPatroon = &patroon;
  CopyLoadPattern(patroon, *EditPatroon);
  Editable = editable;
}

void TPatroonDialoog::FormShow() {
  Patroontype.Leeg();
  // Two passes put the preferred types first and keep the library order within both groups; empty
  // entries are skipped.
  for (const bool voorkeur : {true, false})
    for (TPatroonType* t : ProfileTypes)
      if (t && t->Voorkeur == voorkeur) Patroontype.Voeg(t->Naam, t);
  Naam.Tekst = EditPatroon->Naam;
  Patroontype.Tekst = EditPatroon->PatroonType ? EditPatroon->PatroonType->Naam : std::string();
  ShowSoort();
  FillGrid();
}

void TPatroonDialoog::ShowSoort() {
  const int16_t soort = EditPatroon->PatroonType ? EditPatroon->PatroonType->Soort : 0;
  Soort.Kies(SoortIndex(soort, AantalWaarden));
  Aantal.Zichtbaar = Soort.Index == 0;
  // Remembered so that OK can tell whether the user changed the kind or the count.
  getoondeSoort_ = Soort.Index;
  getoondAantal_ = AantalWaarden;
}

int32_t TPatroonDialoog::Index(int32_t c, int32_t r) const {
  const int32_t k = Soort.Index;
  // The array is filled column after column and starts at 1. With half hours for three day types,
  // column 2 row 10 is (2 - 1) * 48 + 10 = 58. Kinds up to 3 have one column, so the row is the
  // index.
  if (k <= 3) return r;
  const int32_t s = PatroonStappen(k);
  return (c - 1) * s + r;
}

void TPatroonDialoog::FillGrid() {
  const int32_t k = std::max(0, Soort.Index);
  const TPatroonType* t = EditPatroon->PatroonType;
  TPatroonRaster& w = Waarden;
  // The grid is rebuilt from the stored values, so texts typed but not yet stored by OK are lost
  // when the kind or type changes.
  w = {};
  const int32_t s = PatroonStappen(k);
  const int32_t rijen = k == 0 ? std::clamp(AantalWaarden, 0, 250) : s;
  if (k == 0) {
    w.Hoek = Vertaal("item");
    w.Kolomkoppen = {Vertaal("factor")};
    for (int32_t r = 1; r <= rijen; ++r) w.Rijkoppen.push_back(std::to_string(r));
  } else {
    w.Hoek = Vertaal("tijd \\ dag");
    if (k <= 3) {
      w.Kolomkoppen = {Vertaal("elke dag")};
    } else if (k <= 6) {
      w.Kolomkoppen = {Vertaal("werkdag"), Vertaal("zaterdag"), Vertaal("zondag")};
    } else if (k <= 9) {
      for (const char* d : {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"})
        w.Kolomkoppen.push_back(Vertaal(d));
    } else {
      for (const char* m : {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"})
        for (const char* d : {"wd", "za", "zo"}) w.Kolomkoppen.push_back(Vertaal(std::string(m) + ", " + d));
    }
    for (int32_t r = 1; r <= rijen; ++r) w.Rijkoppen.push_back(PatroonTijd(r, s));
  }
  w.Cellen.assign(static_cast<size_t>(rijen), std::vector<std::string>(static_cast<size_t>(w.Kolommen())));
  for (int32_t r = 1; r <= rijen; ++r)
    for (int32_t c = 1; c <= w.Kolommen(); ++c) w.Cel(c, r) = t ? FormatFloatAuto(t->f[Index(c, r)]) : "0";
  // A second copy of the texts as shown; OK compares against it to find the cells that were
  // edited.
  w.Vulling = w.Cellen;
  w.Gewijzigd.assign(static_cast<size_t>(rijen), false);

  TPatroonRaster& f = Factoren;
  f = {};
  f.Zichtbaar = k == 8 || k == 9;
  if (f.Zichtbaar) {
    f.Hoek = Vertaal(k == 8 ? "maand" : "week");
    if (k == 8) {
      for (const char* m : {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september",
                            "oktober", "november", "december"})
        f.Kolomkoppen.push_back(Vertaal(m));
    } else {
      for (int32_t w = 1; w <= 52; ++w) f.Kolomkoppen.push_back(std::to_string(w));
    }
    f.Rijkoppen = {Vertaal("factor")};
    f.Cellen.assign(1, std::vector<std::string>(static_cast<size_t>(f.Kolommen())));
    // The factors follow directly on the 168 hours of the week: months use 169 to 180, weeks 169
    // to 220.
    for (int32_t c = 1; c <= f.Kolommen(); ++c) f.Cel(c, 1) = t ? FormatFloatAuto(t->f[168 + c]) : "0";
    f.Vulling = f.Cellen;
    f.Gewijzigd.assign(1, false);
  }
}

void TPatroonDialoog::PatroontypeComboBoxClick() {
  const TPatroonType* t = Patroontype.Object();
  if (!t || !EditPatroon->PatroonType) return;
  // The library type is copied into the pattern's own type, so later edits in the grid do not
  // touch the library. ShowSoort must run before FillGrid, which takes its layout from the kind
  // and count set there.
  CopyLoadPatternType(*t, *EditPatroon->PatroonType);
  Patroontype.Tekst = t->Naam;
  ShowSoort();
  FillGrid();
}

void TPatroonDialoog::SoortComboBoxClick() {
  // The stored kind is left alone until OK; the same stored values are merely laid out in the new
  // kind's rows and columns.
  Aantal.Zichtbaar = Soort.Index == 0;
  FillGrid();
}

void TPatroonDialoog::AantalWaardenChange(const std::string& tekst) {
  int32_t n = 0;
  // Text that is no whole number, as halfway through typing, leaves the count and the rows as they
  // were.
  if (!TryParseIntegerText(Trim(tekst), n)) return;
  AantalWaarden = n;
  if (Soort.Index != 0) return;
  // Rows added show the stored values; rows taken away go with what was typed in them.
  const int32_t oud = Waarden.Rijen();
  // Only the number of rows is limited here. AantalWaarden keeps the typed number, which FillGrid
  // and SoortCode limit again.
  const int32_t nieuw = std::clamp(n, 0, 250);
  const TPatroonType* t = EditPatroon->PatroonType;
  Waarden.Rijkoppen.resize(static_cast<size_t>(nieuw));
  Waarden.Cellen.resize(static_cast<size_t>(nieuw), std::vector<std::string>(1));
  Waarden.Vulling.resize(static_cast<size_t>(nieuw), std::vector<std::string>(1));
  Waarden.Gewijzigd.resize(static_cast<size_t>(nieuw), false);
  for (int32_t r = oud + 1; r <= nieuw; ++r) {
    Waarden.Rijkoppen[static_cast<size_t>(r - 1)] = std::to_string(r);
    Waarden.Cel(1, r) = t ? FormatFloatAuto(t->f[r]) : "0";
    // The new row also gets its reference text, so OK sees it as untouched and keeps the stored
    // value.
    Waarden.Vulling[static_cast<size_t>(r - 1)][0] = Waarden.Cel(1, r);
  }
}

TPatroonEditorGrafiek TPatroonDialoog::Grafiek() const {
  TPatroonEditorGrafiek g;
  g.Series.resize(12);
  for (size_t i = 0; i < 12; ++i) g.Series[i].Kleur = PatroonKleuren[i];
  // Points come from the cell texts, so the graph follows edits before OK. Whether a text is a
  // valid number is not reported here.
  const auto waarde = [](const TPatroonRaster& r, int32_t c, int32_t rij) {
    bool fout = false;
    return ParseFloatText(r.Cel(c, rij), fout);
  };
  const int32_t k = std::max(0, Soort.Index);
  const int32_t s = PatroonStappen(k);
  // Steps per hour, to put the points on an hour axis: at 48 steps a day this is 2, so step 3 lies
  // at 1.5. It is 0 for the free kind, which does not divide by it.
  const double perUur = s / 24.0;
  // A week from the columns of one month (or of the only set): Monday to Friday the workday.
  const auto week = [&](TPatroonGrafiekSerie& serie, int32_t eersteKolom) {
    serie.Actief = true;
    for (int32_t stap = 1; stap <= 7 * s; ++stap) {
      const int32_t dag = (stap - 1) / s;  // 0 Monday
      // Days 0 to 4 share the workday column, 5 takes Saturday and 6 Sunday. With half hours, step
      // 250 is day 249 / 48 = 5, row 249 % 48 + 1 = 10, drawn at hour 125.
      const int32_t kolom = eersteKolom + (dag < 5 ? 0 : dag - 4);
      serie.Punten.push_back({stap / perUur, waarde(Waarden, kolom, (stap - 1) % s + 1)});
    }
  };
  TPatroonGrafiekSerie& eerste = g.Series[0];
  eerste.Actief = true;
  if (k == 0) {
    for (int32_t x = 1; x <= Waarden.Rijen(); ++x) eerste.Punten.push_back({double(x), waarde(Waarden, 1, x)});
  } else if (k <= 3) {
    for (int32_t stap = 1; stap <= s; ++stap) eerste.Punten.push_back({stap / perUur, waarde(Waarden, 1, stap)});
  } else if (k <= 6) {
    week(eerste, 1);
  } else if (k <= 9) {
    // Seven real day columns here, so no day is repeated: hour 30 is column 2, row 6.
    for (int32_t x = 1; x <= 168; ++x) eerste.Punten.push_back({double(x), waarde(Waarden, (x - 1) / 24 + 1, (x - 1) % 24 + 1)});
    if (Factoren.Zichtbaar) {
      g.Series[1].Actief = true;
      for (int32_t x = 1; x <= Factoren.Kolommen(); ++x) g.Series[1].Punten.push_back({double(x), waarde(Factoren, x, 1)});
    }
  } else {
    // One curve per month, each from its own three columns: March is m = 2 and starts at column 7.
    for (int32_t m = 0; m < 12; ++m) week(g.Series[static_cast<size_t>(m)], 3 * m + 1);
  }
  double lo = 0, hi = 0;
  bool iets = false;
  for (const TPatroonGrafiekSerie& serie : g.Series)
    for (const TGrafiekPunt& p : serie.Punten) {
      // The first point sets both limits; starting from 0 would hide that all values lie on one
      // side of it.
      lo = iets ? std::min(lo, p.Y) : p.Y;
      hi = iets ? std::max(hi, p.Y) : p.Y;
      iets = true;
    }
  // 0 always in view.
  g.MinNul = iets && lo > 0;
  g.MaxNul = iets && hi < 0;
  return g;
}

void TPatroonDialoog::OkButtonClick(TOkGang& ok) {
  FoutRaster = -1;
  // From here on the working copy changes step by step, but the caller's pattern is untouched
  // until the last line, so each early return leaves it as it was.
  if (!ok.ZonderQuote(Naam.Tekst, "Naam", &Naam)) return;
  TPatroonType* t = EditPatroon->PatroonType;
  EditPatroon->Naam = TakeLeftChars(Naam.Tekst, 25);
  if (!t) return ok.Fout(Vertaal("Profiel") + " " + Vertaal("niet toegekend;"));
  t->Naam = TakeLeftChars(Patroontype.Gekozen(), 30);
  // A kind left as it was shown keeps its stored code: "Vrij" of a pattern of code 0 is not 250.
  const int16_t code = SoortCode(Soort.Index, AantalWaarden);
  // An unknown stored code is replaced even when nothing was changed: -50, shown as 50 free
  // values, becomes 50.
  if (!(Soort.Index == getoondeSoort_ && AantalWaarden == getoondAantal_ && PatroonSoortGeldig(t->Soort))) t->Soort = code;
  // A cell that is no number stores 0; the first such cell of each grid is remembered.
  struct TFout {
    bool Is = false;
    int32_t Kolom = 0, Rij = 0;
  };
  const auto lees = [&](const TPatroonRaster& raster, int32_t c, int32_t r, int32_t index, TFout& eerste) {
    const std::string& cel = raster.Cel(c, r);
    // Shown and not touched: the stored value, not what its rounded text reads as.
    if (cel == raster.Vulling.at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - 1))) return;
    bool fout = false;
    t->f[index] = ParseFloatText(cel, fout);
    if (fout && !eerste.Is) eerste = {true, c, r};
  };
  // In increasing index order: the value grid's cells, then the factors.
  std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> cellen;
  for (int32_t r = 1; r <= Waarden.Rijen(); ++r)
    for (int32_t c = 1; c <= Waarden.Kolommen(); ++c) cellen.push_back({Index(c, r), {c, r}});
  // The pairs sort on the array index, so the first bad cell found is the topmost one in the
  // leftmost column that has any.
  std::sort(cellen.begin(), cellen.end());
  TFout waarde, factor;
  for (const auto& [index, cr] : cellen) lees(Waarden, cr.first, cr.second, index, waarde);
  if (Factoren.Zichtbaar)
    for (int32_t c = 1; c <= Factoren.Kolommen(); ++c) lees(Factoren, c, 1, 168 + c, factor);
  // The value grid takes the focus, then the factor grid, which so ends in front.
  for (const auto& [fout, raster] : {std::pair{waarde, 0}, {factor, 1}}) {
    if (!fout.Is) continue;
    // With errors in both grids the factor grid comes last, so these fields then point to its
    // cell.
    FoutRaster = raster;
    FoutKolom = fout.Kolom;
    FoutRij = fout.Rij;
    ok.Weiger(raster == 0 ? static_cast<const void*>(&Waarden) : &Factoren);
  }
  if (!ok.Ok()) return;
  std::string meldingen;
  // The check runs on the finished copy, after kind and values are stored, since it judges the
  // pattern as a whole.
  if (!CheckLoadPattern(EditPatroon, meldingen, false, true)) return ok.Fout(meldingen);
  CopyLoadPattern(*EditPatroon, *ThisPatroon);
}

}  // namespace wexa
