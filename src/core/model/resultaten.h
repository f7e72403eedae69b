// Result objects of the load-flow family (load flow, network loading over time,
// per-conductor load flow and harmonics) that the calculations hang on the objects and
// the network. An object owns its results; a result owns the sub-results and lists
// marked owned, never the model objects it names.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/complex.h"
#include "core/model/kardonobject.h"
#include "core/model/lsreeks.h"
#include "core/model/resultaten_overig.h"
#include "platform/array.h"
#include "platform/blokpool.h"
#include "platform/stringlist.h"

namespace wexa {

// An entry of a failure analysis (n-1, n-2) of the load flow. The model only holds and
// frees these entries; the calculation derives its own item class from this one.
struct TNminXItem {
  virtual ~TNminXItem() = default;
};

// The per-conductor results come and go by the hundred thousand with every run: they are
// allocated in blocks (platform/blokpool.h).

// ---- Load flow (bLF): one entry per calculated step ----

struct TLFKnoopResult {
  std::vector<float> Umod;
  std::vector<float> Uang;
  std::vector<float> Frequentie;
  double Irest_bel{};
  double Irest_opw{};
  std::vector<bool> Berekend;
  std::vector<TNminXItem*> NminXItems;  // owned with its items
  double Umin{};
  double Umax{};
  TKardonObject* UminBij1{};  // reference
  TKardonObject* UmaxBij1{};  // reference
  TKardonObject* UminBij2{};  // reference
  TKardonObject* UmaxBij2{};  // reference
  int32_t NEiland{};
};

struct TLFTakResult {
  std::vector<float> P1;
  std::vector<float> Q1;
  std::vector<float> S1;
  std::vector<float> I1;
  std::vector<float> Cos1;
  std::vector<float> Belastinggraad1;
  std::vector<float> P2;
  std::vector<float> Q2;
  std::vector<float> S2;
  std::vector<float> I2;
  std::vector<float> Cos2;
  std::vector<float> Belastinggraad2;
  std::vector<float> Pverlies;
  std::vector<float> Qverlies;
  std::vector<float> Belastinggraad;
  std::vector<int8_t> OudeTrapstand;
  std::vector<int8_t> NieuweTrapstand;
  std::vector<bool> NietInOrde;
  int32_t Trappen{};
  std::vector<bool> Berekend;
  double dt{};
  std::vector<TNminXItem*> NminXItems;  // owned with its items
  double Imin{};
  double Smin{};
  double Imax{};
  double Smax{};
  double Belastinggraadmin{};
  double Belastinggraadmax{};
  TKardonObject* MinBij1{};  // reference
  TKardonObject* MaxBij1{};  // reference
  TKardonObject* MinBij2{};  // reference
  TKardonObject* MaxBij2{};  // reference
  int32_t NEiland{};
};

struct TLFElementResult {
  std::vector<float> P;
  std::vector<float> Q;
  std::vector<float> S;
  std::vector<float> I;
  std::vector<float> cos;
  std::vector<float> Belastinggraad;
  bool Starting{};
  std::vector<bool> Berekend;
  std::vector<TNminXItem*> NminXItems;  // owned with its items
  double Imin{};
  double Imax{};
  double Belastinggraadmin{};
  double Belastinggraadmax{};
  TKardonObject* MinBij1{};  // reference
  TKardonObject* MaxBij1{};  // reference
  TKardonObject* MinBij2{};  // reference
  TKardonObject* MaxBij2{};  // reference
  int32_t NEiland{};
};

// A three-winding transformer's load-flow result over moments: per winding 1 .. 3 and for the
// whole transformer, with the tap positions before and after the tap regulation.
struct TLFDwTrafoResult {
  std::vector<float> P1, Q1, S1, I1, Cos1, Belastinggraad1;
  std::vector<float> P2, Q2, S2, I2, Cos2, Belastinggraad2;
  std::vector<float> P3, Q3, S3, I3, Cos3, Belastinggraad3;
  std::vector<float> Pverlies;
  std::vector<float> Qverlies;
  std::vector<float> Belastinggraad;
  std::vector<int32_t> OudeTrapstand;
  std::vector<int32_t> NieuweTrapstand;
  std::vector<bool> Berekend;
};

// A transformer load's load-flow result over moments: the voltage of its low-voltage side in kV
// and the losses of its transformer.
struct TLFTrafoBelResult {
  std::vector<float> Pverlies;
  std::vector<float> Qverlies;
  std::vector<float> Uls;
  std::vector<bool> Berekend;
};

// ---- Network loading over time (bLS): all arrays of one result have one length ----
// A run keeps the arrays of all its results in one block (calc/lsopslag.h) that every result
// holding some of them keeps alive; a result read from a file or made by hand holds its own.

class TLSOpslag;

struct TLSKnoopResult {
  TLSReeks Umin;
  TLSReeks dUmin;
  TLSReeks dVmin;
  TLSReeks Uhmin;
  TLSReeks Umax;
  TLSReeks dUmax;
  TLSReeks dVmax;
  TLSReeks Uhmax;
  int32_t OnderspanningsAantal{};
  int32_t OverspanningsAantal{};
  std::shared_ptr<TLSOpslag> Opslag;
  // A branch end while its run goes: a bit per moment at which its voltage was not its node's
  // (only those moments are written); at the run's end it shows its node's arrays where no bit is
  // set. Nil for every other result.
  uint64_t* Afwijkend{};
};

// Tap positions chosen per moment: [1] in the maximum-generation case, [2] in the
// maximum-load case.
using TTrapstandPaar = Array<int32_t, 1, 2>;

struct TLSTakResult {
  TLSReeks I1max;
  TLSReeks I2max;
  TLSReeks I1hmax;
  TLSReeks I2hmax;
  TLSReeks Smax;
  TLSReeks Pverlies;
  TLSReeks Pverlies_laag;
  TLSReeks BelastinggraadMax;
  std::vector<bool> OndervoedMax;
  std::vector<bool> OvervoedMax;
  TLSReeks I1min;
  TLSReeks I2min;
  TLSReeks I1hmin;
  TLSReeks I2hmin;
  TLSReeks Smin;
  TLSReeks BelastinggraadMin;
  std::vector<bool> OndervoedMin;
  std::vector<bool> OvervoedMin;
  TLSReeks Iaanymax;
  TLSReeks Ibanymax;
  TLSReeks Icanymax;
  // The end voltages: without dV, and showing the node's arrays where the end is the node's.
  TLSKnoopResult* U1{};  // owned
  TLSKnoopResult* U2{};  // owned
  double Everlies{};
  double Kinvestering{};
  double Kverlies{};
  TLSReeksVan<TTrapstandPaar> NieuweTrapstanden;
  std::shared_ptr<TLSOpslag> Opslag;
};

struct TLSElementResult {
  TLSReeks Imax;
  TLSReeks Ihmax;
  TLSReeks Pkabelverlies;
  TLSReeks Paccuinverterverlies;
  TLSReeks BelastinggraadMax;
  std::vector<bool> OndervoedMax;
  std::vector<bool> OvervoedMax;
  TLSReeks Imin;
  TLSReeks Ihmin;
  TLSReeks BelastinggraadMin;
  std::vector<bool> OndervoedMin;
  std::vector<bool> OvervoedMin;
  TLSReeks Iaanymax;
  TLSReeks Ibanymax;
  TLSReeks Icanymax;
  std::vector<bool> InverterUit;
  TLSKnoopResult* Uachter{};  // owned
  bool Starting{};
  TLSReeks SoC;
  double Ekabelverlies{};
  double Eaccuinverterverlies{};
  double Eopgenomen{};
  double Egeleverd{};
  std::shared_ptr<TLSOpslag> Opslag;
};

// ---- Per-conductor load flow (b9LF, bQ9LF) ----

// The bounds and spread sum of a per-conductor phasor that has spread.
struct TLF9Spreiding : TPooled<TLF9Spreiding> {
  TComplex Onder{};
  TComplex Boven{};
  TComplex Som{};
};

// A per-conductor phasor: [-1] lower bound, [0] the load-flow value, [1] upper bound,
// [2] the sum of the complex squares of the spread solves. The control's Ushow (-1, 0, 1)
// picks the entry shown. Every reader goes through operator[]; writers through Set and
// AddSpreadSquare. Only a phasor with spread keeps its bounds and sum (most runs have no
// spread, and a network carries hundreds of thousands of these): without, both bounds read
// as the value and the sum as zero. An index outside -1..2 throws std::out_of_range.
class TLF9Waarde {
 public:
  TLF9Waarde() = default;
  TLF9Waarde(const TLF9Waarde& o) : v_(o.v_), s_(o.s_ != nullptr ? new TLF9Spreiding(*o.s_) : nullptr) {}
  TLF9Waarde(TLF9Waarde&& o) noexcept : v_(o.v_), s_(o.s_) { o.s_ = nullptr; }
  TLF9Waarde& operator=(const TLF9Waarde& o) {
    if (this != &o) {
      v_ = o.v_;
      if (o.s_ == nullptr) {
        ClearSpread();
      } else if (s_ != nullptr) {
        *s_ = *o.s_;
      } else {
        s_ = new TLF9Spreiding(*o.s_);
      }
    }
    return *this;
  }
  TLF9Waarde& operator=(TLF9Waarde&& o) noexcept {
    if (this != &o) {
      v_ = o.v_;
      delete s_;
      s_ = o.s_;
      o.s_ = nullptr;
    }
    return *this;
  }
  ~TLF9Waarde() { delete s_; }

  // The value returned is a copy: write through Set.
  const TComplex operator[](int k) const {
    if (k == 0) return v_;
    Check(k);
    if (s_ == nullptr) return k == 2 ? TComplex{} : v_;
    return k == -1 ? s_->Onder : k == 1 ? s_->Boven : s_->Som;
  }
  void Set(int k, const TComplex& x) {
    if (k == 0) {
      v_ = x;
      return;
    }
    Check(k);
    if (s_ == nullptr) {
      // What the phasor already reads needs no room of its own.
      if (SameBits(x, k == 2 ? TComplex{} : v_)) return;
      s_ = new TLF9Spreiding{};
      s_->Onder = v_;
      s_->Boven = v_;
    }
    (k == -1 ? s_->Onder : k == 1 ? s_->Boven : s_->Som) = x;
  }
  // [2] += x.
  void AddSpreadSquare(const TComplex& x) {
    const TComplex sum = (*this)[2];
    Set(2, TComplex{sum.re + x.re, sum.im + x.im});
  }
  bool HasSpread() const { return s_ != nullptr; }
  // Both bounds the value again and the sum zero.
  void ClearSpread() {
    delete s_;
    s_ = nullptr;
  }

 private:
  static void Check(int k) {
    if (k < -1 || k > 2) [[unlikely]]
      ThrowArrayIndex(k, -1, 2);
  }
  static bool SameBits(const TComplex& a, const TComplex& b) {
    return std::bit_cast<unsigned long long>(a.re) == std::bit_cast<unsigned long long>(b.re) &&
           std::bit_cast<unsigned long long>(a.im) == std::bit_cast<unsigned long long>(b.im);
  }

  TComplex v_{};
  TLF9Spreiding* s_{};
};
// Powers and loadings: [-1] lower bound, [0] value, [1] upper bound.
using TLF9Band = Array<TComplex, -1, 1>;
using TLF9RealBand = Array<double, -1, 1>;

// The holders of a node result beside the first. A copy or an assignment leaves the count where
// it is: it belongs to the record's place in memory, not to its values.
class TLF9Houders {
 public:
  TLF9Houders() = default;
  TLF9Houders(const TLF9Houders&) noexcept {}
  TLF9Houders& operator=(const TLF9Houders&) noexcept { return *this; }
  int32_t Extra = 0;
};

// A node's voltages, also kept for a branch end and an element. A branch end whose conductors
// are those of its node holds the node's own record instead of a copy (ShareLF9NodeResult);
// every holder lets go through ReleaseLF9NodeResult and the last one frees the record.
struct TLF9KnoopResult : TPooled<TLF9KnoopResult> {
  TLF9Waarde Ua{};
  TLF9Waarde Ub{};
  TLF9Waarde Uc{};
  TLF9Waarde Un{};
  TLF9Waarde Upe{};
  TLF9Waarde Uan{};
  TLF9Waarde Ubn{};
  TLF9Waarde Ucn{};
  TLF9Waarde Uae{};
  TLF9Waarde Ube{};
  TLF9Waarde Uce{};
  TLF9Waarde Uab{};
  TLF9Waarde Uac{};
  TLF9Waarde Ubc{};
  TLF9Waarde Uh1{};
  TLF9Waarde Uh2{};
  TLF9Waarde Uh3{};
  TLF9Waarde Uh4{};
  TLF9Waarde Uh1n{};
  TLF9Waarde Uh2n{};
  TLF9Waarde Uh3n{};
  TLF9Waarde Uh4n{};
  TLF9Waarde Uh1h2{};
  TLF9Waarde Uh1h3{};
  TLF9Waarde Uh1h4{};
  TLF9Waarde Uh2h3{};
  TLF9Waarde Uh2h4{};
  TLF9Waarde Uh3h4{};
  TComplex Ie{};
  TLF9Houders Houders{};
};

// One more holder of r; r itself (nil stays nil).
inline TLF9KnoopResult* ShareLF9NodeResult(TLF9KnoopResult* r) {
  if (r != nullptr) ++r->Houders.Extra;
  return r;
}
// Lets go of the record in field, freeing it when nobody else holds it; nil afterwards.
inline void ReleaseLF9NodeResult(TLF9KnoopResult*& field) {
  if (field == nullptr) return;
  if (field->Houders.Extra > 0)
    --field->Houders.Extra;
  else
    delete field;
  field = nullptr;
}
inline bool IsLF9NodeResultShared(const TLF9KnoopResult* r) { return r != nullptr && r->Houders.Extra > 0; }

struct TLF9TakResult : TPooled<TLF9TakResult> {
  TLF9Waarde I1a{};
  TLF9Waarde I1b{};
  TLF9Waarde I1c{};
  TLF9Waarde I1n{};
  TLF9Waarde I1pe{};
  TLF9Waarde I1h1{};
  TLF9Waarde I1h2{};
  TLF9Waarde I1h3{};
  TLF9Waarde I1h4{};
  TLF9Waarde I2a{};
  TLF9Waarde I2b{};
  TLF9Waarde I2c{};
  TLF9Waarde I2n{};
  TLF9Waarde I2pe{};
  TLF9Waarde I2h1{};
  TLF9Waarde I2h2{};
  TLF9Waarde I2h3{};
  TLF9Waarde I2h4{};
  TComplex Ie{};
  // Held (ReleaseLF9NodeResult): in a load flow's result often the end node's own record, which
  // reads the same. A remembered copy holds copies of its own (so freeing the live result never
  // leaves it dangling) and frees them with itself.
  TLF9KnoopResult* U1{};
  TLF9KnoopResult* U2{};
  TLF9Band S1{};
  TLF9Band S2{};
  TLF9RealBand S{};
  double Pverlies{};
  TLF9RealBand Belastinggraad{};
  bool Ondervoed{};
  bool Overvoed{};
};

struct TLF9AansluitingAccu {
  TComplex S{};
};

struct TLF9ElementDetails {
  TComplex Ian{};
  TComplex Ibn{};
  TComplex Icn{};
  TComplex Iab{};
  TComplex Iac{};
  TComplex Ibc{};
  TLF9AansluitingAccu AansluitingAccu{};
};

struct TLF9ElementResult : TPooled<TLF9ElementResult> {
  TLF9Waarde Ia{};
  TLF9Waarde Ib{};
  TLF9Waarde Ic{};
  TLF9Waarde Inul{};
  TLF9Waarde Ipe{};
  TLF9Waarde Ih1{};
  TLF9Waarde Ih2{};
  TLF9Waarde Ih3{};
  TLF9Waarde Ih4{};
  TComplex Ie{};
  TLF9KnoopResult* U{};        // held (ReleaseLF9NodeResult)
  TLF9KnoopResult* Uachter{};  // held (house connections only)
  TLF9KnoopResult* Upv{};      // held (house connections only)
  TLF9KnoopResult* Uwind{};    // held (house connections only)
  bool InverterUit{};
  double Pkabelverlies{};
  TLF9RealBand Paccuinverterverlies{};
  TLF9Band S{};
  TLF9RealBand Belastinggraad{};
  double Slip{};
  double PCuRotor{};
  bool Starting{};
  bool Ondervoed{};
  bool Overvoed{};
  TLF9ElementDetails Details{};
};

// ---- Per-conductor harmonics (b9H): spectra over the orders 2..100 ----

using THarmSpectrum = Array<TComplex, 2, 100>;
using THarmActive = Array<bool, 2, 100>;

struct TH9KnoopResult {
  TComplex Uan_lf{};
  TComplex Ubn_lf{};
  TComplex Ucn_lf{};
  TComplex Uab_lf{};
  TComplex Uac_lf{};
  TComplex Ubc_lf{};
  TComplex Uh1n_lf{};
  TComplex Uh2n_lf{};
  TComplex Uh3n_lf{};
  TComplex Uh4n_lf{};
  THarmActive Active{};
  THarmSpectrum Ua{};
  THarmSpectrum Ub{};
  THarmSpectrum Uc{};
  THarmSpectrum Un{};
  THarmSpectrum Upe{};
  THarmSpectrum Ie{};
  THarmSpectrum Uh1{};
  THarmSpectrum Uh2{};
  THarmSpectrum Uh3{};
  THarmSpectrum Uh4{};
  THarmSpectrum Uan{};
  THarmSpectrum Ubn{};
  THarmSpectrum Ucn{};
  THarmSpectrum Uh1n{};
  THarmSpectrum Uh2n{};
  THarmSpectrum Uh3n{};
  THarmSpectrum Uh4n{};
  THarmSpectrum Uab{};
  THarmSpectrum Uac{};
  THarmSpectrum Ubc{};
  float Uan_rms_Kwadraat{};
  float Ubn_rms_Kwadraat{};
  float Ucn_rms_Kwadraat{};
  float Uab_rms_Kwadraat{};
  float Uac_rms_Kwadraat{};
  float Ubc_rms_Kwadraat{};
  float Uh1n_rms_Kwadraat{};
  float Uh2n_rms_Kwadraat{};
  float Uh3n_rms_Kwadraat{};
  float Uh4n_rms_Kwadraat{};
  float Uan_h_Kwadraat{};
  float Ubn_h_Kwadraat{};
  float Ucn_h_Kwadraat{};
  float Uab_h_Kwadraat{};
  float Uac_h_Kwadraat{};
  float Ubc_h_Kwadraat{};
  float Uh1n_h_Kwadraat{};
  float Uh2n_h_Kwadraat{};
  float Uh3n_h_Kwadraat{};
  float Uh4n_h_Kwadraat{};
  double THD{};
};

struct TH9TakResult {
  TComplex I1a_lf{};
  TComplex I1b_lf{};
  TComplex I1c_lf{};
  TComplex I1n_lf{};
  TComplex I1pe_lf{};
  TComplex I1h1_lf{};
  TComplex I1h2_lf{};
  TComplex I1h3_lf{};
  TComplex I1h4_lf{};
  TComplex I2a_lf{};
  TComplex I2b_lf{};
  TComplex I2c_lf{};
  TComplex I2n_lf{};
  TComplex I2pe_lf{};
  TComplex I2h1_lf{};
  TComplex I2h2_lf{};
  TComplex I2h3_lf{};
  TComplex I2h4_lf{};
  THarmActive Active{};
  THarmSpectrum I1a{};
  THarmSpectrum I1b{};
  THarmSpectrum I1c{};
  THarmSpectrum I1n{};
  THarmSpectrum I1pe{};
  THarmSpectrum I1h1{};
  THarmSpectrum I1h2{};
  THarmSpectrum I1h3{};
  THarmSpectrum I1h4{};
  THarmSpectrum I2a{};
  THarmSpectrum I2b{};
  THarmSpectrum I2c{};
  THarmSpectrum I2n{};
  THarmSpectrum I2pe{};
  THarmSpectrum I2h1{};
  THarmSpectrum I2h2{};
  THarmSpectrum I2h3{};
  THarmSpectrum I2h4{};
  THarmSpectrum Ie{};
  float I1a_rms_Kwadraat{};
  float I1b_rms_Kwadraat{};
  float I1c_rms_Kwadraat{};
  float I1n_rms_Kwadraat{};
  float I1pe_rms_Kwadraat{};
  float I1h1_rms_Kwadraat{};
  float I1h2_rms_Kwadraat{};
  float I1h3_rms_Kwadraat{};
  float I1h4_rms_Kwadraat{};
  float I2a_rms_Kwadraat{};
  float I2b_rms_Kwadraat{};
  float I2c_rms_Kwadraat{};
  float I2n_rms_Kwadraat{};
  float I2pe_rms_Kwadraat{};
  float I2h1_rms_Kwadraat{};
  float I2h2_rms_Kwadraat{};
  float I2h3_rms_Kwadraat{};
  float I2h4_rms_Kwadraat{};
  float I1a_h_Kwadraat{};
  float I1b_h_Kwadraat{};
  float I1c_h_Kwadraat{};
  float I1n_h_Kwadraat{};
  float I1pe_h_Kwadraat{};
  float I1h1_h_Kwadraat{};
  float I1h2_h_Kwadraat{};
  float I1h3_h_Kwadraat{};
  float I1h4_h_Kwadraat{};
  float I2a_h_Kwadraat{};
  float I2b_h_Kwadraat{};
  float I2c_h_Kwadraat{};
  float I2n_h_Kwadraat{};
  float I2pe_h_Kwadraat{};
  float I2h1_h_Kwadraat{};
  float I2h2_h_Kwadraat{};
  float I2h3_h_Kwadraat{};
  float I2h4_h_Kwadraat{};
  double THD{};
};

struct TH9ElementResult {
  TComplex Ia_lf{};
  TComplex Ib_lf{};
  TComplex Ic_lf{};
  TComplex In_lf{};
  TComplex Ipe_lf{};
  TComplex Ih1_lf{};
  TComplex Ih2_lf{};
  TComplex Ih3_lf{};
  TComplex Ih4_lf{};
  THarmActive Active{};
  THarmSpectrum Ia{};
  THarmSpectrum Ib{};
  THarmSpectrum Ic{};
  THarmSpectrum Inul{};
  THarmSpectrum Ipe{};
  THarmSpectrum Ih1{};
  THarmSpectrum Ih2{};
  THarmSpectrum Ih3{};
  THarmSpectrum Ih4{};
  THarmSpectrum Ie{};
  float Ia_rms_Kwadraat{};
  float Ib_rms_Kwadraat{};
  float Ic_rms_Kwadraat{};
  float In_rms_Kwadraat{};
  float Ipe_rms_Kwadraat{};
  float Ih1_rms_Kwadraat{};
  float Ih2_rms_Kwadraat{};
  float Ih3_rms_Kwadraat{};
  float Ih4_rms_Kwadraat{};
  float Ia_h_Kwadraat{};
  float Ib_h_Kwadraat{};
  float Ic_h_Kwadraat{};
  float In_h_Kwadraat{};
  float Ipe_h_Kwadraat{};
  float Ih1_h_Kwadraat{};
  float Ih2_h_Kwadraat{};
  float Ih3_h_Kwadraat{};
  float Ih4_h_Kwadraat{};
  double THD{};
};

// ---- Network-level results: the run's control record and the options used ----

struct TLFNetwerkResult {
  TLFControl Control{};
  TCalculationOptions CalculationOptions{};
  int32_t Jaar{};
  int32_t NTapsChanged{};
  int32_t NTapsNotOK{};
  int32_t NMotorsStarted{};
  int32_t NObjectenUitgevallen{};
  std::vector<TKardonObject*> TroubleObjects1;  // the list is owned, its entries are references
  std::vector<TKardonObject*> TroubleObjects2;  // the list is owned, its entries are references
  std::vector<bool> Berekend;
  int32_t ViewIndex{};
};

struct TLSNetwerkResult {
  TLSControl Control{};
  TCalculationOptions CalculationOptions{};
  std::vector<bool> Berekend;
  int32_t ViewIndex{};
  TStringList Warnings;  // owned
  // The block the run's results take their arrays from (nil: each result holds its own).
  std::shared_ptr<TLSOpslag> Opslag;
};

struct TLF9NetwerkResult {
  TLF9Control Control{};
  TCalculationOptions CalculationOptions{};
  int32_t NOndervoed{};
  int32_t NOvervoed{};
  int32_t NOnderspanning{};
  int32_t NOverspanning{};
  int32_t NOverbelastingObject{};
  int32_t NUitschakelingBeveiliging{};
};

// The network result of the per-conductor harmonics (kept in the network's HarmLFResult).
struct THarmLFNetwerkResult {
  THarmLFControl Control{};
  TCalculationOptions CalculationOptions{};
};

}  // namespace wexa
