// What the map window's tests wait for and count: the tiles asked for all handled, and the
// pixels of a colour in a picture.
#pragma once

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/windows/map/routaraopties.h"
#include "gui/map/froutara.h"

namespace wexa::kaarttest {

// Until the tiles asked for are in, failed or not (at most ms); false when time ran out.
inline bool WachtOpTegels(TRoutaraForm& f, int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents();
    f.VerwerkTegels();
    if (f.TegelsGeladen() + f.TegelsMislukt() > 0 && f.TegelsKlaar()) return true;
    QThread::msleep(20);
  }
  return false;
}

// The pixels (every second one each way) within marge of the colour.
inline int TelKleur(const QImage& img, QColor kleur, int marge) {
  int n = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - kleur.red()) <= marge && std::abs(c.green() - kleur.green()) <= marge &&
          std::abs(c.blue() - kleur.blue()) <= marge)
        ++n;
    }
  return n;
}

// A picture as the bytes of a PNG file, as a server sends it.
inline std::string AlsPng(const QImage& img) {
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return b.toStdString();
}

// Map settings of a test: an empty tile cache in the folder and the tiles from the server.
inline void TegelOpties(const std::filesystem::path& cache, const std::string& server) {
  std::filesystem::remove_all(cache);
  std::filesystem::create_directories(cache);
  RZGlobalOptions = TRZOptions{};
  RZGlobalOptions.MapTileCache = cache.string();
  RZGlobalOptions.TegelServer = server;
  RZGlobalOptions.GeenSetFile = true;
}

// The map window opened at its default size on the one network window.
inline void OpenOp(TRoutaraForm& f, TKaartNetwerkVenster& venster) {
  f.Logica().NetwerkVensters = [&venster] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
  f.resize(1000, 700);
  f.Open();
}

}  // namespace wexa::kaarttest
