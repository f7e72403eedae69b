// The online window: the maker's page of this version and language, fetched over https from
// the configured address and shown as rich text (no script or plug-in of the page runs). Links
// within the configured site are followed in the window; any other address opens in the
// desktop's browser only when the user chooses so. Not modal, stays on top; Esc hides it.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtWidgets/QDialog>

#include <functional>
#include <string>

class QNetworkAccessManager;
class QSslConfiguration;
class QTextBrowser;

namespace wexa {

class TOnlineForm : public QDialog {
  Q_OBJECT
 public:
  // Fetches a page and calls klaar later with its content and its type (such as
  // "text/html; charset=utf-8"), or with an empty content and the reason.
  using TKlaar = std::function<void(const QByteArray& inhoud, const QString& soort, const QString& fout)>;
  using TLader = std::function<void(const QUrl& adres, const TKlaar& klaar)>;
  // An address handed to the desktop's browser; true when it was opened.
  using TExternOpenen = std::function<bool(const QUrl& adres)>;

  // Unset, pages come over https (redirects only within the site, a time-out, a bounded
  // answer) and other addresses open through the desktop.
  explicit TOnlineForm(QWidget* parent = nullptr, TLader lader = {}, TExternOpenen extern_ = {});

  // Forceer: shown and brought to the front. The window then loads the page of adres (the
  // online page address of the main window; empty: nothing to load).
  void CheckOrShow(bool forceer, const std::string& adres);

  // Whether a link stays within the site of the page: https, the same host and port.
  static bool BinnenSite(const QUrl& pagina, const QUrl& link);
  // The largest page taken, in bytes.
  static constexpr qint64 MaxPagina = 4 << 20;

  QTextBrowser* WebBrowser1 = nullptr;
  const QUrl& Pagina() const { return pagina_; }

 private:
  void Navigeer(const QUrl& adres);
  void Geladen(const QUrl& adres, const QByteArray& inhoud, const QString& soort, const QString& fout);
  void LinkGekozen(const QUrl& link);
  void ToonFout(const QUrl& adres, const QString& fout);

  TLader lader_;
  TExternOpenen extern_;
  QUrl start_;   // the configured page
  QUrl pagina_;  // the page shown or being loaded
  int laden_ = 0;  // the number of the last request; answers of older ones are dropped
};

// The window's own loader: GET over https through net, redirects followed only within the
// site of the address asked, at most TOnlineForm::MaxPagina bytes, a time-out of 15 s. tls: the
// TLS settings to use (unset: the system's, the certificate checked).
TOnlineForm::TLader HttpsLader(QNetworkAccessManager* net, const QSslConfiguration* tls = nullptr);

}  // namespace wexa
