/*
 * Answers Qt's requests for pictures with the bytes of a file, or with an empty QVariant when a
 * rule refuses it.
 */
#include "gui/main/begrensddocument.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

namespace wexa {

TBegrensdDocument::TBegrensdDocument(QObject* parent, const QString& map) : QTextDocument(parent) { ZetMap(map); }

void TBegrensdDocument::ZetMap(const QString& map) {
  map_ = map.isEmpty() ? QString() : QFileInfo(map).canonicalFilePath();
}

QVariant TBegrensdDocument::loadResource(int type, const QUrl& naam) {
  if (type != QTextDocument::ImageResource || map_.isEmpty()) return {};
  QString pad;
  if (naam.isLocalFile()) pad = naam.toLocalFile();
  else if (naam.scheme().isEmpty()) pad = QDir(map_).filePath(naam.path());
  else return {};
  const QFileInfo info(pad);
  // Links and ".." are resolved before the comparison; the added slash keeps /a/bc from counting
  // as inside /a/b.
  const QString echt = info.canonicalFilePath();
  if (echt.isEmpty() || !QFileInfo(echt).isFile() || !echt.startsWith(map_ + "/") ||
      QFileInfo(echt).size() > MaxAfbeelding)
    return {};
  QFile bestand(echt);
  if (!bestand.open(QIODevice::ReadOnly)) return {};
  // One byte extra shows that the file exceeds the bound, whatever size was reported before.
  const QByteArray inhoud = bestand.read(MaxAfbeelding + 1);
  if (inhoud.size() > MaxAfbeelding) return {};
  return inhoud;
}

}  // namespace wexa
