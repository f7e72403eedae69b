/*
 * Fetches web pages and shows them as rich text in a dialog. CheckOrShow takes the configured
 * address as start_ and passes it to Navigeer, which numbers the request and hands it to the
 * loader; the answer comes back later in Geladen, which shows the page or an error page.
 * LinkGekozen decides for each clicked link whether to scroll, load it in the window, offer it to
 * the desktop's browser or refuse it. The request number laden_ is shared by these steps, so an
 * answer to an older request is dropped. HttpsLader is the loader used when the caller gives none.
 */
#include "gui/main/fonline.h"

#include <QtCore/QPointer>
#include <QtGui/QDesktopServices>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include <memory>
#include <optional>

#include "core/model/options.h"
#include "gui/main/begrensddocument.h"
#include "gui/qtekst.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// The window's own commands on its message pages.
constexpr const char* kEigenSchema = "wexa";

// The message pages are built as HTML strings, so addresses, errors and translated texts pass
// through here first; otherwise a "<" or "&" in them would be read as markup.
QString Html(const QString& tekst) { return tekst.toHtmlEscaped(); }

// Three Latin charset names select Latin-1; any other charset, or none, is read as UTF-8. With
// "text/html; charset=ISO-8859-1" the byte E9 becomes é.
QString Tekst(const QByteArray& inhoud, const QString& soort) {
  const QString s = soort.toLower();
  if (s.contains("charset=iso-8859-1") || s.contains("charset=windows-1252") || s.contains("charset=latin1"))
    return QString::fromLatin1(inhoud);
  return QString::fromUtf8(inhoud);
}

}  // namespace

TOnlineForm::TOnlineForm(QWidget* parent, TLader lader, TExternOpenen extern_)
    : QDialog(parent), lader_(std::move(lader)), extern_(std::move(extern_)) {
  setObjectName("OnlineForm");
  setWindowTitle(QS(ProductName) + " Online");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
  setModal(false);
  resize(893, 672);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  WebBrowser1 = new QTextBrowser(this);
  WebBrowser1->setObjectName("WebBrowser1");
  WebBrowser1->setDocument(new TBegrensdDocument(WebBrowser1));  // no picture of the page is read
  WebBrowser1->setOpenLinks(false);  // every link passes LinkGekozen
  WebBrowser1->setOpenExternalLinks(false);
  lay->addWidget(WebBrowser1);
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, &TOnlineForm::LinkGekozen);
  // The parameter of the same name has been moved from by now, so this-> is needed to test and set
  // the member.
  if (!this->extern_) this->extern_ = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
}

bool TOnlineForm::BinnenSite(const QUrl& pagina, const QUrl& link) {
  return link.isValid() && pagina.isValid() && link.scheme() == "https" && pagina.scheme() == "https" &&
         !link.host().isEmpty() && link.host() == pagina.host() && link.port(443) == pagina.port(443) &&
         link.userInfo().isEmpty();
}

void TOnlineForm::CheckOrShow(bool forceer, const std::string& adres) {
  if (forceer) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    raise();
    activateWindow();
  }
  start_ = QUrl(QS(adres), QUrl::StrictMode);
  if (adres.empty() || !BinnenSite(start_, start_)) {
    pagina_ = QUrl();
    // Raising the number makes the answer of a request still under way stale, so it cannot replace
    // this message.
    ++laden_;
    WebBrowser1->setHtml("<p>" + Html(QT("Er is geen online adres ingesteld.")) + "</p>");
  } else {
    Navigeer(start_);
  }
  if (forceer) QApplication::restoreOverrideCursor();
}

void TOnlineForm::Navigeer(const QUrl& adres) {
  pagina_ = adres;
  const int nummer = ++laden_;
  WebBrowser1->setHtml("<p>" + Html(QT("Bezig met laden van")) + " " + Html(adres.toString()) + "</p>");
  // The loader may answer after the window is gone; the QPointer is then null and the answer is
  // ignored.
  QPointer<TOnlineForm> zelf(this);
  const TKlaar klaar = [zelf, nummer, adres](const QByteArray& inhoud, const QString& soort, const QString& fout) {
    if (zelf && nummer == zelf->laden_) zelf->Geladen(adres, inhoud, soort, fout);
  };
  // Made at the first request only; the network manager is a child of the window and goes with it.
  if (!lader_) lader_ = HttpsLader(new QNetworkAccessManager(this));
  lader_(adres, klaar);
}

void TOnlineForm::Geladen(const QUrl& adres, const QByteArray& inhoud, const QString& soort, const QString& fout) {
  if (!fout.isEmpty()) return ToonFout(adres, fout);
  if (inhoud.size() > MaxPagina) return ToonFout(adres, QT("De pagina is te groot."));
  const QString s = soort.trimmed().toLower();
  WebBrowser1->document()->setBaseUrl(adres);
  if (s.startsWith("text/plain")) {
    WebBrowser1->setPlainText(Tekst(inhoud, s));
  } else if (s.isEmpty() || s.startsWith("text/html")) {
    WebBrowser1->setHtml(Tekst(inhoud, s));
  } else {
    return ToonFout(adres, QT("De pagina is geen tekst of HTML") + " (" + soort + ").");
  }
  if (!adres.fragment().isEmpty()) WebBrowser1->scrollToAnchor(adres.fragment());
}

// pagina_ keeps the failed address, so the two links written here, "wexa:opnieuw" and
// "wexa:browser", can use it when they come back through LinkGekozen.
void TOnlineForm::ToonFout(const QUrl& adres, const QString& fout) {
  WebBrowser1->setHtml("<h3>" + Html(QT("De online pagina kon niet geladen worden.")) + "</h3><p>" +
                       Html(adres.toString()) + "</p><p>" + Html(fout) + "</p><p><a href=\"" + kEigenSchema +
                       ":opnieuw\">" + Html(QT("Opnieuw proberen")) + "</a> &nbsp; <a href=\"" + kEigenSchema +
                       ":browser\">" + Html(QT("In de browser openen")) + "</a></p>");
}

void TOnlineForm::LinkGekozen(const QUrl& link) {
  if (link.scheme() == kEigenSchema) {
    if (link.path() == "opnieuw" && pagina_.isValid()) Navigeer(pagina_);
    else if (link.path() == "browser" && BinnenSite(start_, pagina_)) extern_(pagina_);
    return;
  }
  const QUrl doel = pagina_.isValid() ? pagina_.resolved(link) : link;
  if (doel.adjusted(QUrl::RemoveFragment) == pagina_.adjusted(QUrl::RemoveFragment) && !doel.fragment().isEmpty()) {
    WebBrowser1->scrollToAnchor(doel.fragment());
    return;
  }
  if (BinnenSite(start_, doel)) {
    Navigeer(doel);
    return;
  }
  const QString s = doel.scheme();
  // Only these schemes are offered to the browser, after a question; others, such as file:, end in
  // the warning below.
  if (doel.isValid() && (s == "https" || s == "http" || s == "mailto")) {
    if (UI().MessageDlg(Vertaal("Dit adres ligt buiten de online pagina's:") + "\n" + doel.toString().toStdString() +
                            "\n\n" + Vertaal("Openen in de browser?"),
                        TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
      extern_(doel);
    return;
  }
  UI().MessageDlg(Vertaal("Dit adres wordt niet geopend:") + " " + doel.toString().toStdString(),
                  TMsgDlgType::mtWarning, mbOK);
}

TOnlineForm::TLader HttpsLader(QNetworkAccessManager* net, const QSslConfiguration* tls) {
  // The settings are copied, so tls need not outlive this call; net is kept as a plain pointer and
  // must outlive the loader.
  std::optional<QSslConfiguration> instelling;
  if (tls) instelling = *tls;
  return [net, instelling](const QUrl& adres, const TOnlineForm::TKlaar& klaar) {
    constexpr qint64 max = TOnlineForm::MaxPagina;
    QNetworkRequest vraag(adres);
    if (instelling) vraag.setSslConfiguration(*instelling);
    // With this policy each redirect waits for redirectAllowed, which the handler below emits only
    // for an address within the site.
    vraag.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    vraag.setMaximumRedirectsAllowed(5);
    vraag.setTransferTimeout(15000);
    vraag.setHeader(QNetworkRequest::UserAgentHeader, QS(std::string(ProductName) + "/" + std::string(ProductVersionText)));
    QNetworkReply* antwoord = net->get(vraag);
    // Shared by the three handlers. It is set before abort, so the finished handler reports this
    // reason and not the general text of an aborted request.
    auto reden = std::make_shared<QString>();
    QObject::connect(antwoord, &QNetworkReply::redirected, antwoord, [antwoord, adres, reden](const QUrl& naar) {
      if (TOnlineForm::BinnenSite(adres, naar)) {
        emit antwoord->redirectAllowed();
      } else {
        *reden = QT("De pagina verwijst naar een adres buiten de site:") + " " + naar.toString();
        antwoord->abort();
      }
    });
    QObject::connect(antwoord, &QNetworkReply::downloadProgress, antwoord,
                     [antwoord, reden](qint64 ontvangen, qint64 totaal) {
                       // Either the announced total or the bytes received can exceed the limit;
                       // the total is -1 when the server gives no length, so the received count is
                       // needed too.
                       if (reden->isEmpty() && (ontvangen > max || totaal > max)) {
                         *reden = QT("De pagina is te groot.");
                         antwoord->abort();
                       }
                     });
    QObject::connect(antwoord, &QNetworkReply::finished, antwoord, [antwoord, klaar, reden] {
      antwoord->deleteLater();
      if (!reden->isEmpty()) return klaar({}, {}, *reden);
      if (antwoord->error() != QNetworkReply::NoError) return klaar({}, {}, antwoord->errorString());
      // One byte more than the limit is asked for: a page of exactly 4194304 bytes passes, a
      // longer one shows itself by the extra byte.
      const QByteArray inhoud = antwoord->read(max + 1);
      if (inhoud.size() > max) return klaar({}, {}, QT("De pagina is te groot."));
      klaar(inhoud, antwoord->header(QNetworkRequest::ContentTypeHeader).toString(), {});
    });
  };
}

}  // namespace wexa
