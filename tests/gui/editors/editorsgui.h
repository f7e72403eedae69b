// What the dialog windows' tests share: the application besides what the dialogs' logic tests
// share (the bundled type library, a bundled example read into a network of its own).
#pragma once

#include <gtest/gtest.h>

#include "core/windows/editors/editortest.h"
#include "gui/editors/objectform.h"
#include "gui/schermafdruk.h"

#include <QtWidgets/QTabWidget>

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

// A window test with the scripted user interface and the program's locale.
class TVensterTest : public ::testing::Test {
 protected:
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

// A picture of every page the window shows, named after the window and the page's number;
// the first page in front again afterwards.
inline void ElkePagina(TObjectForm& f, const std::string& naam, QSize maat) {
  for (int i = 0; i < f.Paginas()->count(); ++i) {
    if (!f.Paginas()->isTabVisible(i)) continue;
    f.Paginas()->setCurrentIndex(i);
    schermafdruk::Schermafdruk(f, naam + "_" + std::to_string(i), maat);
  }
  f.Paginas()->setCurrentIndex(0);
}

}  // namespace wexa::editorsgui
