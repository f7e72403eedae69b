// Screenshots of windows for the GUI tests: the picture is left under the build folder for
// a person to look at (where the runner may: testmappen.h), and what a person would notice at
// once is checked here.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <string>

#include "testmappen.h"

namespace wexa::schermafdruk {

// One application for every GUI test program; made on first use, never freed.
inline void ZorgVoorApplicatie() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char naam[] = "wexa_gui_test";
  static char* argv[] = {naam, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// The folder the screenshots go to.
using test::Schermafdrukken;

// Saves the picture of the window (resized to `maat` when given) and checks that it shows
// something besides its background and that no single-line label of it is cut off.
// Returns the picture for further checks of the caller.
inline QImage Schermafdruk(QWidget& w, const std::string& naam, QSize maat = {}) {
  if (maat.isValid()) w.resize(maat);
  w.show();
  QCoreApplication::processEvents();
  // A text set while those events ran (a status the tiles report) asks for a new layout in a
  // posted event: lay out now, so the picture and the label check see the same geometry.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QImage img = w.grab().toImage();
  EXPECT_TRUE(img.save(QString::fromStdString((Schermafdrukken() / (naam + ".png")).string()))) << naam;
  const QRgb achtergrond = img.pixel(img.width() / 2, img.height() - 3);
  int anders = 0;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) anders += img.pixel(x, y) != achtergrond ? 1 : 0;
  EXPECT_GT(anders, 50) << naam;
  for (QLabel* l : w.findChildren<QLabel*>())
    if (l->isVisibleTo(&w) && !l->wordWrap() && !l->text().contains('\n') && l->width() > 0) {
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()) - 1)
          << naam << ": " << l->text().toStdString();
    }
  w.hide();
  return img;
}

}  // namespace wexa::schermafdruk
