// Set-up shared by the tests that start the whole program in-process: one QApplication, and a
// program folder of its own per test.
#pragma once

#include <QtWidgets/QApplication>

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/windows/main/instellingen.h"
#include "core/windows/main/programma.h"
#include "gui/main/fkardon.h"
#include "gui/main/programma.h"
#include "gui/network/fnetwerk.h"
#include "gui/network/netwerkkoppeling.h"

#include "testmappen.h"
#include "testpaths.h"

namespace wexa::programmaopzet {

// The pixels (every second one) that differ from the picture's most common colour, its
// background.
inline int GetekendePixels(const QImage& img) {
  QHash<QRgb, int> aantal;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) ++aantal[img.pixel(x, y)];
  int meeste = 0, totaal = 0;
  for (const int n : aantal) {
    meeste = std::max(meeste, n);
    totaal += n;
  }
  return totaal - meeste;
}

inline void ZorgVoorApplicatie() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char naam[] = "wexa_gui_test";
  static char* argv[] = {naam, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// A fresh folder in the run's own, with the user's settings and desktop folders inside it
// and the low-voltage example copied in, so a test never reads or writes the real ones.
inline std::filesystem::path MaakProgrammaMap(const std::string& naam) {
  namespace fs = std::filesystem;
  const fs::path map = test::RunMap() / naam;
  fs::remove_all(map);
  fs::create_directories(map / "config");
  fs::create_directories(map / "data");
  setenv("XDG_CONFIG_HOME", (map / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (map / "data").c_str(), 1);
  for (const char* voorbeeld : {"lv-example.wnf", "mv-example.wnf"})
    fs::copy_file(fs::path(testpaths::SourceDir()) / "examples" / voorbeeld, map / voorbeeld);
  return map;
}

// Starts the program in-process with the network windows coupled, hands its main window to
// naStart once it is up (naStart closes it), and puts the settings folders back afterwards.
inline void DraaiProgramma(const std::function<void(TKardonForm&)>& naStart) {
  {
    TProgrammaLevensduur levensduur;
    InitSettings();
    IgnoreNoTypes = true;
    SettingsMessages.Clear();
    char naam[] = "wexa";
    char* argv[] = {naam, nullptr};
    TProgrammaHaken haken;
    haken.Koppelen = [](TKardonKoppelingen& k) { KoppelNetwerkVenster(k); };
    bool gezien = false;
    haken.NaStart = [&](TKardonForm& f) {
      gezien = true;
      naStart(f);
    };
    EXPECT_EQ(ProgramMain(1, argv, haken), 0);
    EXPECT_TRUE(gezien);
  }
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
}

// Runs the whole program with the network window wired, an example (the low-voltage one
// unless named) of a fresh folder open in a maximised window of a 1400 x 900 main window;
// naStart gets both windows and closes the main window when it is done.
inline void MetVoorbeeldInProgramma(const std::string& mapNaam,
                                    const std::function<void(TKardonForm&, TNetwerkForm&)>& naStart,
                                    const std::string& voorbeeld = "lv-example.wnf") {
  ZorgVoorApplicatie();
  const std::filesystem::path map = MaakProgrammaMap(mapNaam);
  DraaiProgramma([&](TKardonForm& f) {
    f.resize(1400, 900);
    ASSERT_NE(f.OpenNetwerk((map / voorbeeld).string(), 0), nullptr);
    auto* form = qobject_cast<TNetwerkForm*>(f.MdiArea()->subWindowList().at(0)->widget());
    ASSERT_NE(form, nullptr);
    f.MdiArea()->subWindowList().at(0)->showMaximized();
    QCoreApplication::processEvents();
    naStart(f, *form);
  });
}

}  // namespace wexa::programmaopzet
