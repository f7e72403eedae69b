/*
 * Turns address parts, ready-made addresses, file paths, clipboard text and a colour choice into
 * Qt calls, and puts these calls as lambdas into the table that EditorPoorten() returns. Both web
 * openers go through the same check before the desktop gets a URL.
 */
#include "gui/editors/poorten.h"

#include <QtCore/QUrlQuery>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QColorDialog>

#include "core/windows/main/instellingen.h"
#include "gui/editors/beeldframe.h"
#include "gui/qtekst.h"

namespace wexa {

QUrl BouwWebAdres(const TWebAdres& a) {
  QUrl url;
  url.setScheme(QS(a.Schema));
  url.setHost(QS(a.Host), QUrl::StrictMode);
  url.setPath(QS(a.Pad));
  QUrlQuery query;
  // Keys and values are encoded before they are joined, so a value "a&b" goes in as "a%26b" and
  // does not start a second item. In values the characters , ; ( ) stay as they are.
  for (const auto& [sleutel, waarde] : a.Query)
    query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(QS(sleutel))),
                       QString::fromUtf8(QUrl::toPercentEncoding(QS(waarde), ",;()")));
  if (!a.Query.empty()) url.setQuery(query);
  return url;
}

namespace {

bool IsWebAdres(const QUrl& url) {
  const QString s = url.scheme().toLower();
  return url.isValid() && (s == "http" || s == "https") && !url.host().isEmpty();
}

}  // namespace

void InstalleerEditorPoorten() {
  TEditorPoorten& p = EditorPoorten();
  p.OpenWebAdres = [](const TWebAdres& a) {
    const QUrl url = BouwWebAdres(a);
    return IsWebAdres(url) && QDesktopServices::openUrl(url);
  };
  p.OpenAdres = [](const std::string& adres) {
    const QUrl url(QS(adres), QUrl::StrictMode);
    return IsWebAdres(url) && QDesktopServices::openUrl(url);
  };
  // fromLocalFile takes the text as a path, so a "#" in a file name stays part of the name and
  // does not start a fragment.
  p.OpenBestand = [](const std::string& pad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(QS(pad))); };
  p.LeesKlembord = [] {
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text().toStdString() : std::string();
  };
  p.SchrijfKlembord = [](const std::string& tekst) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QS(tekst));
  };
  p.KiesKleur = [](uint32_t& kleur) {
    QColorDialog dialoog;
    return KiesKleurMetEigenKleuren(dialoog, kleur, {});
  };
  LeesKaartAdressen(ConfigurationFileName());
}

}  // namespace wexa
