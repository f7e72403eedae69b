// The report definition editor's logic (TReportForm without widgets): the user's definitions
// edited as working copies, per object kind the catalogue beside the ordered attributes the
// definition reports, and the commands that make, copy, name, delete and fill definitions. OK
// copies the working copies back; the definitions are then written by the caller.
//
// Where a definition's list holds a number the catalogue lacks (a number of another version, or
// of an option that builds the catalogue differently), the number is not shown but stays in
// the list, after the shown ones, so that editing another attribute never loses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_catalogus.h"
#include "core/windows/main/definitielijst.h"

namespace wexa {

struct TReport;

// One object kind the editor offers: its report object number, list and caption.
struct TRapportSoort {
  int32_t Nummer;
  TAttribuutObject Lijst;
  std::string Caption;
};
// The 25 kinds in the order of the kind tree.
const std::vector<TRapportSoort>& RapportSoorten();

class TReportEditor {
 public:
  explicit TReportEditor(const TAttribuutCatalogus& catalogus) : catalogus_(catalogus) {}

  // An entry of the list of the current kind.
  struct TRegel {
    std::string Tekst;  // group caption, ".", attribute caption
    const TAttribuutBeschrijving* Beschrijving;
  };

  // Opening: every definition of UserReports not deleted, its working copy refreshed; the
  // first chosen, no kind current.
  void FormShow();
  // The definitions in the tree, in order; their captions are the working copies' names.
  const std::vector<TReport*>& Definities() const { return lijst_.Definities(); }
  std::string Naam(int32_t index) const { return lijst_.Naam(index); }
  int32_t Gekozen() const { return lijst_.Gekozen(); }
  const TRapportSoort* Soort() const { return soort_; }
  const TAttribuutBoom* Boom() const;
  const std::vector<TRegel>& Lijst() const { return regels_; }

  // Choosing another definition or kind stores the shown list first.
  void KiesDefinitie(int32_t index);
  void KiesSoort(int32_t nummer);
  // ">": the chosen nodes of the current tree, in tree order (a group adds its attributes).
  void VoegToe(const std::vector<const TAttribuutKnoop*>& knopen);
  // "<", up and down on the entries chosen (indices into Lijst); the new places are returned.
  void Verwijder(const std::vector<int32_t>& gekozen);
  std::vector<int32_t> Omhoog(const std::vector<int32_t>& gekozen);
  std::vector<int32_t> Omlaag(const std::vector<int32_t>& gekozen);
  // "Toevoegen", "Kopiëren", "Verwijderen"; new and copied definitions get a free name and
  // become the chosen one.
  void Nieuw();
  void Kopieer();
  void VerwijderDefinitie();
  // The name edited in place; refused (nothing changed) with a message when it cannot key the
  // definition in its file.
  bool Hernoem(int32_t index, const std::string& naam, std::string& melding) {
    return lijst_.Hernoem(index, naam, melding);
  }

  // The state of the controls.
  bool Bewerkbaar() const { return lijst_.Bewerkbaar(); }  // a definition chosen that is not read-only
  bool KopierenZichtbaar() const { return lijst_.Gekozen() >= 0; }
  bool SoortGemarkeerd(int32_t nummer) const;  // the chosen definition lists attributes of the kind
  bool AttribuutGemarkeerd(const TAttribuutBeschrijving* beschrijving) const;

  // OK: every definition deleted here is marked deleted, every other takes its working copy.
  void OK();
  // After OK and Cancel: definitions made here that were not confirmed are freed.
  void FormHide();

 private:
  void StoreReport();
  void ShowReport();
  std::vector<int32_t>& WerkLijst(TAttribuutObject soort);

  const TAttribuutCatalogus& catalogus_;
  TDefinitieLijst<TReport> lijst_;
  const TRapportSoort* soort_ = nullptr;
  std::vector<TRegel> regels_;
  std::vector<int32_t> onbekend_;  // numbers of the shown list that the catalogue lacks
};

}  // namespace wexa
