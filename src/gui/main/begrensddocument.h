// A text document for texts from outside the program (the online page, the company
// information file): the pictures it shows come only from regular files inside one folder,
// each read within a bound, and nothing else is fetched or read. Without a folder it shows no
// picture at all. A picture named by such a text could otherwise be any local file, even one
// that never ends.
#pragma once

#include <QtCore/QString>
#include <QtGui/QTextDocument>

namespace wexa {

class TBegrensdDocument : public QTextDocument {
 public:
  explicit TBegrensdDocument(QObject* parent = nullptr, const QString& map = {});
  // The folder pictures may come from (relative names are taken within it); empty: none.
  void ZetMap(const QString& map);
  static constexpr qint64 MaxAfbeelding = 16 << 20;

 protected:
  QVariant loadResource(int type, const QUrl& naam) override;

 private:
  QString map_;  // canonical, empty for none
};

}  // namespace wexa
