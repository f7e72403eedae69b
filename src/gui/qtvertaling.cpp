/*
 * Swaps the translator that gives Qt's own dialogs their language. The previous one goes first in
 * every case, so a language without a file falls back on Qt's English.
 */
#include "gui/qtvertaling.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibraryInfo>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>

#include "platform/vertaal.h"

namespace wexa {

QString QtVertalingMap() {
  const QString eigen = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The Dutch file stands for the whole set: where it is found, the German one is looked for as
  // well.
  if (QDir(eigen).exists(QStringLiteral("qtbase_nl.qm"))) return eigen;
  return QStringLiteral("/usr/share/qt6/translations");
}

bool ZetQtTaal(TTaal taal) {
  // One translator for the whole application, owned by it: replaced when the language changes.
  static QPointer<QTranslator> vertaler;
  if (vertaler) {
    QCoreApplication::removeTranslator(vertaler);
    delete vertaler;
  }
  if (!TranslationDictionaryInForce()) taal = TTaal::Nederlands;
  const char* code = taal == TTaal::Nederlands ? "nl" : taal == TTaal::Duits ? "de" : nullptr;
  // English needs no file and counts as success; Dutch or German without an application object
  // fails.
  if (!code || !QCoreApplication::instance()) return code == nullptr;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QStringLiteral("qtbase_") + QLatin1String(code), QtVertalingMap())) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  vertaler = t;
  return true;
}

}  // namespace wexa
