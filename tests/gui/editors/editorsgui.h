// What the dialog windows' tests share: the application besides what the dialogs' logic tests
// share (the bundled type library, a bundled example read into a network of its own).
#pragma once

#include "core/windows/editors/editortest.h"
#include "gui/schermafdruk.h"

namespace wexa::editorsgui {

using editortest::TVoorbeeldNet;
using editortest::Voorbeeld;

class TOmgeving : public editortest::TBibliotheek {
 public:
  void SetUp() override {
    schermafdruk::ZorgVoorApplicatie();
    TBibliotheek::SetUp();
  }
};

}  // namespace wexa::editorsgui
