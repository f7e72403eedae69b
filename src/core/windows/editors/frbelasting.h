// The load input frame: the power of one load or generation as one total row (a single-phase
// connection) or as three line-to-neutral and three line-to-line rows, each entered as P and
// Q, P and cos phi, S and cos phi, or I and cos phi, chosen per group. The host gives and
// takes plain P and Q in MW and Mvar; a row the user did not type in returns exactly what it
// was given, so that rounding on screen never alters data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/windows/editors/bedieningen.h"

namespace wexa {

inline constexpr double Wortel3 = 1.7320508075688772;

// The four ways of entering a load row: column captions, speaking names, and the limits of
// the second column (P/Q, P/cos phi, S/cos phi, I/cos phi).
struct TBelastingVorm {
  const char* Kolom1;
  const char* Kolom2;
  const char* Naam1;
  const char* Naam2;
  double Min2, Max2;
};
const TBelastingVorm& BelastingVorm(int32_t vorm);

// P1, Q1, Pa, Qa, Pb, Qb, Pc, Qc, Pab, Qab, Pac, Qac, Pbc, Qbc in MW and Mvar.
struct TBelastingWaarden {
  double P1 = 0, Q1 = 0, Pa = 0, Qa = 0, Pb = 0, Qb = 0, Pc = 0, Qc = 0;
  double Pab = 0, Qab = 0, Pac = 0, Qac = 0, Pbc = 0, Qbc = 0;
  friend bool operator==(const TBelastingWaarden&, const TBelastingWaarden&) = default;
};

template <class T>
TBelastingWaarden BelastingWaardenVan(const T& r) {
  return {r.P1, r.Q1, r.Pa, r.Qa, r.Pb, r.Qb, r.Pc, r.Qc, r.Pab, r.Qab, r.Pac, r.Qac, r.Pbc, r.Qbc};
}
template <class T>
void ZetBelastingWaarden(T& r, const TBelastingWaarden& w) {
  r.P1 = w.P1, r.Q1 = w.Q1, r.Pa = w.Pa, r.Qa = w.Qa, r.Pb = w.Pb, r.Qb = w.Qb, r.Pc = w.Pc, r.Qc = w.Qc;
  r.Pab = w.Pab, r.Qab = w.Qab, r.Pac = w.Pac, r.Qac = w.Qac, r.Pbc = w.Pbc, r.Qbc = w.Qbc;
}

class TBelastingFrameLogica {
 public:
  // Rows: 0 the total "L - N", 1..3 "L1 - N" .. "L3 - N", 4..6 "L1 - L2", "L1 - L3", "L2 - L3".
  struct TRij {
    TTekstLabel Label;
    TGetalInvoer Edit1, Edit2;
    // kW, kvar, kVA, A and cos phi derived when shown; the MW and Mvar given.
    double P = 0, Q = 0, S = 0, I = 0, Cos = 0;
    double PMW = 0, QMW = 0;
  };

  TBelastingFrameLogica();

  // Shows the values (1: the total row; 3: the six rows) at the node's voltage in kV, with
  // defaultCos for a row without power. The first call sets both groups to I and cos phi.
  void SetBelasting(int32_t aantalFasen, const TBelastingWaarden& waarden, double unom, double defaultCos);
  // The values back; edits are read (a bad one reported, stopping the OK pass); a row the
  // user did not type in gives back what it was given.
  TBelastingWaarden GetBelasting(TOkGang& ok);
  // Whether the user typed in a row or ticked a "Symmetrisch" box since the last
  // SetBelasting.
  bool Veranderd() const;

  // "Weergave" of the line-to-neutral group (also the total row) and of the line-to-line group.
  void FaseWeergaveClick();
  void FaseFaseWeergaveClick();
  void FaseSymmetrischClick();
  void FaseFaseSymmetrischClick();
  // The text of row L1 (L1-L2) changed: copied into the rows that follow it while
  // "Symmetrisch" holds.
  void EersteRijGewijzigd(bool faseFase);

  int32_t AantalFasen() const { return aantalFasen_; }
  int32_t FaseBelastingFormNr = 3, FaseFaseBelastingFormNr = 3;

  std::array<TRij, 7> Rijen;
  TTekstLabel FaseValueLabel1, FaseValueLabel2, FaseFaseValueLabel1, FaseFaseValueLabel2;
  TVinkje FaseSymmetrisch, FaseFaseSymmetrisch;
  TBediening FaseWeergave, FaseFaseWeergave;

 private:
  void Toon(int32_t aantalFasen, const TBelastingWaarden& w);
  void ToonGroep(int32_t van, int32_t tot, int32_t& form, TTekstLabel& l1, TTekstLabel& l2);
  void LeesRij(TRij& r, int32_t form, double u, TOkGang& ok, double& p, double& q) const;
  double Spanning(int32_t rij) const;
  void ZetSymmetrie(bool faseFase);
  void Weergave(int32_t& form);

  double unom_ = 0;
  double defaultCos_ = 1;
  int32_t aantalFasen_ = 0;
  bool inited_ = false;
  bool veranderd_ = false;  // a "Symmetrisch" click, or typing undone by a "Weergave"
};

// The current in A of a load row of S kVA at U kV; 0 at 0 kV, where there is no current to show.
double StroomBijSpanning(double s, double u);
// Q of P at cos phi (0 outside 0 < cos < 1), and of S at cos phi (0 outside 0 <= cos < 1).
double QFromPCos(double cos, double p);
double QFromSCos(double cos, double s);

}  // namespace wexa
