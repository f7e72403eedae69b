// What the report and view definition editors share: the user's definitions of one kind shown
// in a list and edited as working copies, one of them chosen; making, copying, naming and
// deleting them; OK copying the working copies back, and closing freeing what was made but
// not confirmed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes/rapportdefinities.h"
#include "core/drawing/weergave.h"
#include "platform/vertaal.h"

namespace wexa {

// Whether a name can key a definition in its file: not empty, one the file gives back as
// written (the rule of a key, TTextPlace::Key), and not the name of another (compared without
// regard to case, as file keys are).
// False with the reason in melding.
bool IsGeldigeDefinitieNaam(const std::string& naam, const std::vector<std::string>& andere, std::string& melding);
// base, or base followed by " 2", " 3", ... when another already bears it (ignoring case).
std::string VrijeDefinitieNaam(const std::string& basis, const std::vector<std::string>& andere);

template <class T>
struct TDefinitieSoort;

template <>
struct TDefinitieSoort<TReport> {
  static TReport* Maak() { return CreateReport(); }
  static void Vrij(TReport* r) { FreeReport(r); }
  static void Kopieer(const TReport& van, TReport& naar) { CopyReport(van, naar); }
  static TReport* Werk(const TReport& r) { return r.EditReport; }
  static std::string& Bestand(TReport& r) { return r.ReportFileNaam; }
  static std::vector<TReport*>& Alle() { return UserReports; }
  static constexpr const char* AlleenLezen = "Dit rapport kan niet gewijzigd worden.";
};

template <>
struct TDefinitieSoort<TView> {
  static TView* Maak() { return CreateDisplayView(); }
  static void Vrij(TView* v) { FreeDisplayView(v); }
  static void Kopieer(const TView& van, TView& naar) { CopyView(van, naar); }
  static TView* Werk(const TView& v) { return v.EditView; }
  static std::string& Bestand(TView& v) { return v.ViewFileNaam; }
  static std::vector<TView*>& Alle() { return UserViews; }
  static constexpr const char* AlleenLezen = "Deze view kan niet gewijzigd worden.";
};

template <class T>
class TDefinitieLijst {
  using S = TDefinitieSoort<T>;

 public:
  // Every definition not deleted, its working copy refreshed; eerste chosen when it is shown,
  // else the first.
  void FormShow(const T* eerste) {
    lijst_.clear();
    gekozen_ = -1;
    for (T* d : S::Alle()) {
      if (!d) continue;
      d->Verwijderd = false;
      d->Nieuw = false;
      if (d->Deleted) continue;
      S::Kopieer(*d, *S::Werk(*d));
      if (d == eerste) gekozen_ = static_cast<int32_t>(lijst_.size());
      lijst_.push_back(d);
    }
    if (gekozen_ < 0 && !lijst_.empty()) gekozen_ = 0;
  }
  const std::vector<T*>& Definities() const { return lijst_; }
  int32_t Gekozen() const { return gekozen_; }
  bool Kies(int32_t index) {
    if (index < -1 || index >= static_cast<int32_t>(lijst_.size())) return false;
    gekozen_ = index;
    return true;
  }
  // The chosen definition's working copy (nil when none is chosen).
  T* Werk() const { return gekozen_ >= 0 ? S::Werk(*lijst_[static_cast<size_t>(gekozen_)]) : nullptr; }
  std::string Naam(int32_t index) const { return S::Werk(*lijst_.at(static_cast<size_t>(index)))->Naam; }
  bool Bewerkbaar() const { return Werk() && !Werk()->ReadOnly; }

  // A new definition (a copy of the chosen working copy when van is given), under a free name.
  void Nieuw(const std::string& naam, const T* van) {
    T* d = S::Maak();
    T& w = *S::Werk(*d);
    S::Kopieer(van ? *van : *d, w);
    if (van) {
      w.ReadOnly = false;
      S::Bestand(w).clear();
    }
    w.Naam = VrijeDefinitieNaam(naam, AndereNamen(-1));
    d->Nieuw = true;
    S::Alle().push_back(d);
    lijst_.push_back(d);
    gekozen_ = static_cast<int32_t>(lijst_.size()) - 1;
  }
  // Marks the chosen one deleted and takes it out of the list; the next one becomes chosen.
  void Verwijder() {
    if (!Bewerkbaar()) return;
    lijst_[static_cast<size_t>(gekozen_)]->Verwijderd = true;
    lijst_.erase(lijst_.begin() + gekozen_);
    if (gekozen_ >= static_cast<int32_t>(lijst_.size())) gekozen_ = static_cast<int32_t>(lijst_.size()) - 1;
  }
  bool Hernoem(int32_t index, const std::string& naam, std::string& melding) {
    if (index < 0 || index >= static_cast<int32_t>(lijst_.size())) return false;
    T& w = *S::Werk(*lijst_[static_cast<size_t>(index)]);
    if (w.ReadOnly) {
      melding = Vertaal(S::AlleenLezen);
      return false;
    }
    if (!IsGeldigeDefinitieNaam(naam, AndereNamen(index), melding)) return false;
    w.Naam = naam;
    return true;
  }
  void OK() {
    for (T* d : S::Alle()) {
      if (!d || d->Deleted) continue;
      if (d->Verwijderd) {
        d->Deleted = true;
      } else {
        S::Kopieer(*S::Werk(*d), *d);
        d->Nieuw = false;
      }
    }
  }
  void FormHide() {
    std::vector<T*> blijft;
    for (T* d : S::Alle()) {
      if (d && d->Nieuw) S::Vrij(d);
      else blijft.push_back(d);
    }
    S::Alle() = std::move(blijft);
    lijst_.clear();
    gekozen_ = -1;
  }

 private:
  std::vector<std::string> AndereNamen(int32_t behalve) const {
    std::vector<std::string> namen;
    for (size_t i = 0; i < lijst_.size(); ++i)
      if (static_cast<int32_t>(i) != behalve) namen.push_back(S::Werk(*lijst_[i])->Naam);
    return namen;
  }
  std::vector<T*> lijst_;
  int32_t gekozen_ = -1;
};

}  // namespace wexa
