/*
 * Converts a load between the stored MW and Mvar and the pair of quantities the user chose to
 * type, and back. SetBelasting derives the power, current and cos phi of each row and writes the
 * texts; GetBelasting reads the edits by the current form number of their group, falling back on
 * the stored row where nothing was typed. Changing the form is a full read followed by a new
 * display, so the form number must still be the old one while the texts are read. Rows 1 to 3 and
 * 4 to 6 each have their own form number and symmetry box; row 0 shares the form of the first
 * group.
 */
#include "core/windows/editors/frbelasting.h"

#include <cmath>

#include "core/model/numhelpers.h"

namespace wexa {

namespace {

constexpr TBelastingVorm Vormen[4] = {{"P (kW)", "Q (kvar)", "P", "Q", -1000000, 1000000},
                             {"P (kW)", "cos phi", "P", "cos phi", 0.001, 1},
                             {"S (kVA)", "cos phi", "S", "cos phi", 0, 1},
                             {"I (A)", "cos phi", "I", "cos phi", 0, 1}};

constexpr const char* Labels[7] = {"L - N", "L1 - N", "L2 - N", "L3 - N", "L1 - L2", "L1 - L3", "L2 - L3"};

}  // namespace

const TBelastingVorm& BelastingVorm(int32_t vorm) { return Vormen[vorm >= 0 && vorm <= 3 ? vorm : 0]; }

double StroomBijSpanning(double s, double u) { return u > 0 ? s / u : 0.0; }

// Q is P times the tangent of phi and takes the sign of P: 100 at cos phi 0.8 gives 75.
double QFromPCos(double cos, double p) {
  if (cos <= 0 || cos >= 1) return 0;
  return p * std::sqrt(1 - cos * cos) / cos;
}

// Cos phi 0 is allowed here, as nothing is divided by it: all of S is then Q. With S 100 and cos
// phi 0.8, Q is 60.
double QFromSCos(double cos, double s) {
  if (cos < 0 || cos >= 1) return 0;
  return s * std::sqrt(1 - cos * cos);
}

TBelastingFrameLogica::TBelastingFrameLogica() {
  for (size_t i = 0; i < Rijen.size(); ++i) {
    Rijen[i].Label.Tekst = Labels[i];
    Rijen[i].Edit1.Zet("P", -1000000, 1000000);
    Rijen[i].Edit2.Zet("Q", -1000000, 1000000);
  }
  FaseValueLabel1.Tekst = FaseFaseValueLabel1.Tekst = "P (kW)";
  FaseValueLabel2.Tekst = FaseFaseValueLabel2.Tekst = "Q (kvar)";
}

// Rows 0 to 3 stand between line and neutral, the others between lines. At 10 kV, 100 kVA is thus
// 17.32 A in row 1 but 10 A in row 4.
double TBelastingFrameLogica::Spanning(int32_t rij) const { return rij <= 3 ? unom_ / Wortel3 : unom_; }

void TBelastingFrameLogica::SetBelasting(int32_t aantalFasen, const TBelastingWaarden& w, double unom,
                                         double defaultCos) {
  if (!inited_) {
    FaseBelastingFormNr = 3;
    FaseFaseBelastingFormNr = 3;
    inited_ = true;
  }
  unom_ = unom;
  defaultCos_ = defaultCos;
  Toon(aantalFasen, w);
  veranderd_ = false;
  if (aantalFasen_ == 3) {
    // The boxes are derived from the given values after Toon has written the texts, because
    // ZetSymmetrie copies the text of the first row. It leaves veranderd_ alone, so showing a load
    // does not count as a change.
    FaseSymmetrisch.Aan = AreThreeDoublesEqual(w.Pa, w.Pb, w.Pc) && AreThreeDoublesEqual(w.Qa, w.Qb, w.Qc);
    ZetSymmetrie(false);
    FaseFaseSymmetrisch.Aan = AreThreeDoublesEqual(w.Pab, w.Pac, w.Pbc) && AreThreeDoublesEqual(w.Qab, w.Qac, w.Qbc);
    ZetSymmetrie(true);
  }
}

void TBelastingFrameLogica::Toon(int32_t aantalFasen, const TBelastingWaarden& w) {
  aantalFasen_ = aantalFasen;
  const double mw[7][2] = {{w.P1, w.Q1}, {w.Pa, w.Qa}, {w.Pb, w.Qb}, {w.Pc, w.Qc},
                           {w.Pab, w.Qab}, {w.Pac, w.Qac}, {w.Pbc, w.Qbc}};
  for (int32_t i = 0; i < 7; ++i) {
    TRij& r = Rijen[static_cast<size_t>(i)];
    r.PMW = mw[i][0];
    r.QMW = mw[i][1];
    r.P = r.PMW * 1000;
    r.Q = r.QMW * 1000;
    r.S = std::sqrt(r.P * r.P + r.Q * r.Q);
    // S takes the sign of P, and the current follows, so that cos phi is not negative: P -80 and Q
    // -60 give S -100 and cos phi 0.8.
    if (r.P < 0) r.S = -r.S;
    r.I = StroomBijSpanning(r.S, Spanning(i));
    // Without power there is no cos phi to derive; the default then also serves to compute Q when
    // the user types just the first column.
    r.Cos = r.S != 0 ? r.P / r.S : defaultCos_;
  }
  const bool een = aantalFasen == 1, drie = aantalFasen == 3;
  Rijen[0].Label.Zichtbaar = Rijen[0].Edit1.Zichtbaar = Rijen[0].Edit2.Zichtbaar = een;
  if (een) ToonGroep(0, 0, FaseBelastingFormNr, FaseValueLabel1, FaseValueLabel2);
  for (int32_t i = 1; i <= 6; ++i) {
    TRij& r = Rijen[static_cast<size_t>(i)];
    r.Label.Zichtbaar = r.Edit1.Zichtbaar = r.Edit2.Zichtbaar = drie;
  }
  FaseSymmetrisch.Zichtbaar = FaseFaseSymmetrisch.Zichtbaar = drie;
  FaseFaseValueLabel1.Zichtbaar = FaseFaseValueLabel2.Zichtbaar = drie;
  FaseFaseWeergave.Zichtbaar = drie;
  if (!drie) return;
  ToonGroep(1, 3, FaseBelastingFormNr, FaseValueLabel1, FaseValueLabel2);
  ToonGroep(4, 6, FaseFaseBelastingFormNr, FaseFaseValueLabel1, FaseFaseValueLabel2);
}

// The form is passed by reference: one purely reactive row moves the whole group to S with cos
// phi, and the group stays there. Its cos phi is 0, below the lower limit of 0.001 that form 1
// sets.
void TBelastingFrameLogica::ToonGroep(int32_t van, int32_t tot, int32_t& form, TTekstLabel& l1, TTekstLabel& l2) {
  // A purely reactive row cannot be entered as P with a cos phi.
  if (form == 1)
    for (int32_t i = van; i <= tot; ++i)
      if (Rijen[static_cast<size_t>(i)].P == 0 && Rijen[static_cast<size_t>(i)].Q != 0) form = 2;
  const TBelastingVorm& v = BelastingVorm(form);
  l1.Tekst = v.Kolom1;
  l2.Tekst = v.Kolom2;
  for (int32_t i = van; i <= tot; ++i) {
    TRij& r = Rijen[static_cast<size_t>(i)];
    r.Edit1.Zet(v.Naam1, -1000000, 1000000);
    r.Edit2.Zet(v.Naam2, v.Min2, v.Max2);
    // The rounding touches the texts alone; LeesRij takes a column that was not typed in from the
    // unrounded fields of the row.
    const double e1 = form <= 1 ? r.P : form == 2 ? r.S : r.I;
    r.Edit1.Schrijf(RoundToDecimalPlaces(2, e1));
    r.Edit2.Schrijf(form == 0 ? RoundToDecimalPlaces(2, r.Q) : RoundToDecimalPlaces(3, r.Cos));
  }
}

void TBelastingFrameLogica::LeesRij(TRij& r, int32_t form, double u, TOkGang& ok, double& p, double& q) const {
  const double e1 = r.Edit1.Lees(ok), e2 = r.Edit2.Lees(ok);
  // A reading while the user edits takes what the edits accepted: a refused value counts as not
  // typed, so that nothing shown is computed from it.
  const auto getypt = [&ok](const TGetalInvoer& e) {
    double v = 0;
    const TEditStatus s = e.Status(v);
    return e.Gewijzigd && (!ok.Stil || s == TEditStatus::Changed || s == TEditStatus::Unchanged);
  };
  const bool c1 = getypt(r.Edit1), c2 = getypt(r.Edit2);
  p = r.PMW;
  q = r.QMW;
  switch (form) {
    case 0:
      if (c1) p = e1 / 1000;
      if (c2) q = e2 / 1000;
      break;
    // P is already in MW here, so Q comes out in Mvar. With only P typed the row keeps its cos
    // phi: from 100 kW and 75 kvar, typing 200 gives 150 kvar.
    case 1:
      if (c1) p = e1 / 1000;
      if (c2) q = QFromPCos(e2, p);
      else if (c1) q = QFromPCos(r.Cos, p);
      break;
    default: {
      // Without typing the given P and Q must stand, since going through S and cos phi would not
      // return them exactly. Otherwise the missing half comes from the row: 100 A typed at 0.4 kV
      // is 40 kVA, and with cos phi 0.8 gives 0.032 MW and 0.024 Mvar.
      if (!c1 && !c2) break;
      const double cos = c2 ? e2 : r.Cos;
      const double s = c1 ? (form == 3 ? e1 * u : e1) : r.S;
      p = s / 1000 * cos;
      q = QFromSCos(cos, s / 1000);
      break;
    }
  }
}

TBelastingWaarden TBelastingFrameLogica::GetBelasting(TOkGang& ok) {
  TBelastingWaarden w;
  double pq[7][2] = {};
  for (int32_t i = 0; i < 7; ++i) {
    TRij& r = Rijen[static_cast<size_t>(i)];
    pq[i][0] = r.PMW;
    pq[i][1] = r.QMW;
  }
  if (aantalFasen_ == 1) {
    LeesRij(Rijen[0], FaseBelastingFormNr, Spanning(0), ok, pq[0][0], pq[0][1]);
    w.P1 = pq[0][0];
    w.Q1 = pq[0][1];
    // A single total is spread evenly over the three phases; the line-to-line values stay 0.
    w.Pa = w.Pb = w.Pc = w.P1 / 3;
    w.Qa = w.Qb = w.Qc = w.Q1 / 3;
    return w;
  }
  if (aantalFasen_ != 3) {
    return {pq[0][0], pq[0][1], pq[1][0], pq[1][1], pq[2][0], pq[2][1], pq[3][0],
            pq[3][1], pq[4][0], pq[4][1], pq[5][0], pq[5][1], pq[6][0], pq[6][1]};
  }
  for (int32_t i = 1; i <= 6; ++i)
    LeesRij(Rijen[static_cast<size_t>(i)], i <= 3 ? FaseBelastingFormNr : FaseFaseBelastingFormNr, Spanning(i), ok,
            pq[i][0], pq[i][1]);
  // The computed powers are copied after all rows are read, so whatever the following rows gave is
  // overwritten by the first row of the group.
  if (FaseSymmetrisch.Aan) {
    pq[2][0] = pq[3][0] = pq[1][0];
    pq[2][1] = pq[3][1] = pq[1][1];
  }
  if (FaseFaseSymmetrisch.Aan) {
    pq[5][0] = pq[6][0] = pq[4][0];
    pq[5][1] = pq[6][1] = pq[4][1];
  }
  w.Pa = pq[1][0], w.Qa = pq[1][1], w.Pb = pq[2][0], w.Qb = pq[2][1], w.Pc = pq[3][0], w.Qc = pq[3][1];
  w.Pab = pq[4][0], w.Qab = pq[4][1], w.Pac = pq[5][0], w.Qac = pq[5][1], w.Pbc = pq[6][0], w.Qbc = pq[6][1];
  // For three phases the total is the sum of the six rows and replaces the total that was given.
  w.P1 = w.Pa + w.Pb + w.Pc + w.Pab + w.Pac + w.Pbc;
  w.Q1 = w.Qa + w.Qb + w.Qc + w.Qab + w.Qac + w.Qbc;
  return w;
}

bool TBelastingFrameLogica::Veranderd() const {
  if (veranderd_) return true;
  for (const TRij& r : Rijen)
    if (r.Edit1.Gewijzigd || r.Edit2.Gewijzigd) return true;
  return false;
}

void TBelastingFrameLogica::Weergave(int32_t& form) {
  // Taken before Toon, which writes the edits anew; the answer is put back into veranderd_ at the
  // end.
  const bool veranderd = Veranderd();
  TOkGang lezen;
  const TBelastingWaarden w = GetBelasting(lezen);
  // A refused value (said by now) is not turned into another form as if it were accepted: the
  // group stays as it is until the value is mended.
  if (!lezen.Ok()) return;
  // The forms go round 0, 1, 2, 3, 0, but ToonGroep may skip one: a group with a purely reactive
  // row goes from 0 straight to 2.
  form = (form + 1) % 4;
  Toon(aantalFasen_, w);
  // What was typed is in the values now, no longer in the edits' marks.
  if (veranderd) veranderd_ = true;
}

void TBelastingFrameLogica::FaseWeergaveClick() { Weergave(FaseBelastingFormNr); }
void TBelastingFrameLogica::FaseFaseWeergaveClick() { Weergave(FaseFaseBelastingFormNr); }

void TBelastingFrameLogica::ZetSymmetrie(bool faseFase) {
  const bool aan = faseFase ? FaseFaseSymmetrisch.Aan : FaseSymmetrisch.Aan;
  const size_t eerste = faseFase ? 4 : 1;
  for (size_t i = eerste + 1; i <= eerste + 2; ++i) Rijen[i].Edit1.Actief = Rijen[i].Edit2.Actief = !aan;
  EersteRijGewijzigd(faseFase);
}

void TBelastingFrameLogica::FaseSymmetrischClick() {
  veranderd_ = true;
  ZetSymmetrie(false);
}

void TBelastingFrameLogica::FaseFaseSymmetrischClick() {
  veranderd_ = true;
  ZetSymmetrie(true);
}

void TBelastingFrameLogica::EersteRijGewijzigd(bool faseFase) {
  if (!(faseFase ? FaseFaseSymmetrisch.Aan : FaseSymmetrisch.Aan)) return;
  const size_t eerste = faseFase ? 4 : 1;
  // The text follows; the followers keep their changed marks.
  for (size_t i = eerste + 1; i <= eerste + 2; ++i) {
    Rijen[i].Edit1.Tekst = Rijen[eerste].Edit1.Tekst;
    Rijen[i].Edit2.Tekst = Rijen[eerste].Edit2.Tekst;
  }
}

}  // namespace wexa
