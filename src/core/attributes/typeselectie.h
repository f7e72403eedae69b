// The select-by-type dialog's logic (TSelecteerTypeForm without widgets): for a chosen
// component kind the type names that the objects in scope use (their own type copies), a name
// the type library lacks marked "(onbekend)", and OK selecting every object in scope that uses
// one of the chosen names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TSheet;

class TSelecteerType {
 public:
  // The sixteen component kinds in radio order, captioned.
  static std::vector<std::string> Componenten();

  void Setup(TNetwerk* aNetwerk, TSheet* aSheet, int32_t aSelecteerMode);
  // A showing: the list of the kind chosen last (none at first).
  void FormShow();
  void FormHide() { namen_.clear(); }
  // The radio item: fills the list.
  void ComponentRadioGroupClick(int32_t item);
  int32_t Item() const { return item_; }
  // The entries, sorted without regard to case.
  const std::vector<std::string>& Namen() const { return namen_; }
  std::string OnbekendString() const;

  // OK: the selection in scope cleared, then every object in scope with a type of the kind
  // named (exactly) by a chosen entry selected.
  void OKButtonClick(const std::vector<int32_t>& gekozen);

 private:
  TNetwerk* netwerk_ = nullptr;
  TSheet* sheet_ = nullptr;
  int32_t mode_ = 0;
  int32_t item_ = -1;
  std::vector<std::string> namen_;
};

}  // namespace wexa
