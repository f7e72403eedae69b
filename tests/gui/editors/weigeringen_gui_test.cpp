// Values a dialog refuses on OK, as the user meets them in the program: the error box over the
// dialog, pictured, with its text and its one button; Escape closes it, the dialog stays open
// on the refused field, and the object keeps what it had.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/ftpupload.h"
#include "core/windows/network/kleinedialogen.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/editors/faansluiting.h"
#include "gui/editors/fgroei.h"
#include "gui/editors/fkader.h"
#include "gui/editors/fknoop.h"
#include "gui/editors/fnetvoeding.h"
#include "gui/main/fkardon.h"
#include "gui/network/enkeldialoog.h"
#include "gui/network/fcasus.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/network/fnetwerk.h"
#include "gui/network/fnetwerkeigenschappen.h"
#include "gui/network/programmaopzet.h"
#include "gui/objectdialoogtest.h"
#include "gui/schermafdruk.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "testmappen.h"

namespace wexa {
namespace weigeringen_gui_test {
namespace {

TKardonObjectPresentatie* Op(TKardonObject* o, const TSheet* blad) {
  for (TKardonObjectPresentatie* p : o->Presentaties)
    if (p->Sheet == blad) return p;
  return nullptr;
}

// The first element of the network that answers wat, as its kind (nullptr: none).
template <class T>
T* EersteElement(TNetwerk& n, const std::function<bool(const TElement*)>& wat) {
  for (TKnooppunt* k : n.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (wat(e)) return static_cast<T*>(e);
  return nullptr;
}

// What the error box showed.
struct TBox {
  QString Tekst;
  QStringList Knoppen;
};

// OK on the dialog as its runner sees it, with the box that OK raises caught: the dialog with
// the box in front of it pictured under the name, then Escape on the box. True when the dialog
// took the OK.
template <class F>
bool OkMetBox(F& d, const std::string& naam, TBox& gezien) {
  d.show();
  QCoreApplication::processEvents();
  QTimer::singleShot(0, [&d, &gezien, naam] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    gezien.Tekst = box->text();
    for (const QAbstractButton* b : box->buttons()) gezien.Knoppen << b->text();
    QCoreApplication::processEvents();
    QImage beeld = d.grab().toImage();
    const QImage voor = box->grab().toImage();
    QPainter schilder(&beeld);
    schilder.drawImage(QPoint((beeld.width() - voor.width()) / 2, (beeld.height() - voor.height()) / 2), voor);
    schilder.end();
    EXPECT_TRUE(beeld.save(QString::fromStdString((schermafdruk::Schermafdrukken() / (naam + ".png")).string())));
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &druk);
  });
  d.setResult(QDialog::Rejected);
  d.accept();
  return d.result() == QDialog::Accepted;
}

// The text typed into the named edit and OK pressed: the box OK raises, pictured under the
// name, with its one button; the dialog stays open on the edit, which keeps the text.
template <class F>
TBox WeigerTekst(F& d, const char* edit, const QString& tekst, const std::string& naam) {
  TBox box;
  auto* e = d.template findChild<QLineEdit*>(edit);
  EXPECT_NE(e, nullptr) << edit;
  if (e == nullptr) return box;
  objectdialoogtest::Typ(e, tekst);
  EXPECT_FALSE(OkMetBox(d, naam, box));
  EXPECT_EQ(box.Knoppen.size(), 1);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), e);
  EXPECT_EQ(e->text(), tekst);
  return box;
}

// The dialog of an object through the window's edit step; wat runs it and closes it.
template <class F>
void Bewerk(TNetwerkVenster& v, TKardonObject* o, const std::function<void(F&)>& wat) {
  DialoogUitvoerder<F>() = [&wat](F& d) {
    wat(d);
    d.reject();
    return false;
  };
  v.EditOneKardonObject(o, Op(o, v.ActiveSheet), true, true);
  DialoogUitvoerder<F>() = nullptr;
}

TEST(WeigeringenGui, ASourceOfNoShortCircuitPowerAndABayWithAnApostropheAreRefused) {
  programmaopzet::MetVoorbeeldInProgramma("weigeringen_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    auto* bron = EersteElement<TNetvoeding>(*v.Netwerk(),
                                            [](const TElement* e) { return GetElementKindCode(e) == ekNetvoeding; });
    ASSERT_NE(bron, nullptr);
    const double sk = bron->Sk2nom;
    ASSERT_GT(sk, 0);
    Bewerk<TNetvoedingForm>(v, bron, [&](TNetvoedingForm& d) {
      d.Paginas()->setCurrentIndex(0);
      const TBox box = WeigerTekst(d, "Val1Edit", "0", "netvoeding_kortsluitvermogen_nul");
      EXPECT_EQ(box.Tekst.toStdString(), "Het kortsluitvermogen van de netvoeding is nul.");
      auto* val1 = d.findChild<QLineEdit*>("Val1Edit");
      ASSERT_NE(val1, nullptr);
      EXPECT_EQ(val1->palette().color(QPalette::Base), QColor(Qt::yellow));
    });
    EXPECT_EQ(bron->Sk2nom, sk);

    TKnooppunt* knoop = bron->Knooppunt;
    const std::vector<TVeld> velden = knoop->Velden;
    Bewerk<TKnoopForm>(v, knoop, [&](TKnoopForm& d) {
      auto* memo = d.findChild<QPlainTextEdit*>("VeldenMemo");
      ASSERT_NE(memo, nullptr);
      for (int i = 0; i < d.Paginas()->count(); ++i)
        if (d.Paginas()->widget(i)->isAncestorOf(memo)) d.Paginas()->setCurrentIndex(i);
      memo->setFocus();
      memo->setPlainText("Veld 1\nVeld 't Hof");
      TBox box;
      EXPECT_FALSE(OkMetBox(d, "knooppunt_veld_met_apostrof", box));
      EXPECT_EQ(box.Tekst.toStdString(), "Velden bevat quote(s).");
      EXPECT_EQ(box.Knoppen.size(), 1);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.focusWidget(), memo);
      EXPECT_EQ(memo->toPlainText().toStdString(), "Veld 1\nVeld 't Hof");
    });
    ASSERT_EQ(knoop->Velden.size(), velden.size());
    for (std::size_t i = 0; i < velden.size(); ++i) EXPECT_EQ(knoop->Velden[i].Naam, velden[i].Naam);

    // A file's source without power: the short circuit says so before it runs; Escape runs
    // nothing.
    bron->Sk2nom = 0;
    bool gevraagd = false;
    v.Rekenen.KortsluitDialoog = [&](TKRTControl&, const TNetwerk&, const TKardonObject*) { return gevraagd = true, false; };
    TBox box;
    QTimer::singleShot(0, [&box] {
      auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(vraag, nullptr);
      box.Tekst = vraag->text();
      for (const QAbstractButton* b : vraag->buttons()) box.Knoppen << b->text();
      schermafdruk::Schermafdruk(*vraag, "kortsluiting_zonder_kortsluitvermogen");
      QKeyEvent druk(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(vraag, &druk);
    });
    v.MKortsluitBerekening(false);
    EXPECT_FALSE(gevraagd);
    const std::string tekst = box.Tekst.toStdString();
    EXPECT_TRUE(tekst.starts_with("Netvoeding ") && tekst.find(bron->Naam) != std::string::npos &&
                tekst.ends_with(": Het kortsluitvermogen van de netvoeding is nul."))
        << tekst;
    EXPECT_EQ(box.Knoppen.size(), 2);
    bron->Sk2nom = sk;
    v.Modified = false;
    f.close();
  });
}

// A place typed with an apostrophe, which a save would give back as "_", and a frame's picture
// in a folder whose name holds one, which the next opening would not find: each refused on OK
// with its box, the dialog open on the field, the object as it was.
TEST(WeigeringenGui, APlaceOrAPictureWithAnApostropheIsRefused) {
  programmaopzet::MetVoorbeeldInProgramma("weigeringen_apostrof_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    auto* huis = EersteElement<TAansluiting>(*v.Netwerk(), [](const TElement* e) { return e->Naam == "Akkerweg 1"; });
    ASSERT_NE(huis, nullptr);
    const std::string plaats = huis->Woonplaats;
    Bewerk<TAansluitingForm>(v, huis, [&](TAansluitingForm& d) {
      const TBox box = WeigerTekst(d, "WoonplaatsEdit", "'s-Hertogenbosch", "aansluiting_woonplaats_met_apostrof");
      EXPECT_EQ(box.Tekst.toStdString(), "Woonplaats bevat quote(s).");
    });
    EXPECT_EQ(huis->Woonplaats, plaats);

    ASSERT_FALSE(v.Netwerk()->KaderLijst.empty());
    TKader* kader = v.Netwerk()->KaderLijst.front();
    Bewerk<TKaderForm>(v, kader, [&](TKaderForm& d) {
      const TBox box = WeigerTekst(d, "AfbeeldingEdit", "/home/netbeheer/Kaart 't Hof/foto.jpg",
                                   "kader_afbeelding_in_map_met_apostrof");
      EXPECT_TRUE(box.Tekst.startsWith("Afbeelding bevat quote(s); het netwerkbestand bewaart een apostrof"))
          << box.Tekst.toStdString();
    });
    EXPECT_EQ(kader->Afbeelding, "");
    v.Modified = false;
    f.close();
  });
}

// Characters the network file's code page lacks (a save would write them as "?", and two names
// that differ only in them would become one) typed in a node's name, its note and a particular:
// each refused on OK, its box naming the character, the dialog open on the field that holds it,
// the node as it was.
TEST(WeigeringenGui, CharactersTheFileCannotHoldAreRefusedWithTheCharacterNamed) {
  programmaopzet::MetVoorbeeldInProgramma("weigeringen_codetabel_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TKnooppunt* knoop = nullptr;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      if (k->Naam == "Akkerweg mof 1") knoop = k;
    ASSERT_NE(knoop, nullptr);
    const std::string naam = knoop->Naam, notitie = knoop->Notitie;
    const int bijzonderheden = knoop->Bijzonderheden.Count();
    const auto naarPagina = [](TKnoopForm& d, QWidget* w) {
      for (int i = 0; i < d.Paginas()->count(); ++i)
        if (d.Paginas()->widget(i)->isAncestorOf(w)) d.Paginas()->setCurrentIndex(i);
    };
    Bewerk<TKnoopForm>(v, knoop, [&](TKnoopForm& d) {
      const TBox box = WeigerTekst(d, "NaamEdit", "Mof Łódź", "knooppunt_naam_buiten_codetabel");
      EXPECT_EQ(box.Tekst.toStdString(), "Naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.");
    });
    Bewerk<TKnoopForm>(v, knoop, [&](TKnoopForm& d) {
      auto* memo = d.findChild<QPlainTextEdit*>("Memo");
      ASSERT_NE(memo, nullptr);
      naarPagina(d, memo);
      memo->setPlainText("Ra ≈ 0,5 Ω; Łódź\ntweede regel");
      TBox box;
      EXPECT_FALSE(OkMetBox(d, "knooppunt_notitie_buiten_codetabel", box));
      EXPECT_EQ(box.Tekst.toStdString(), "Notitie bevat het teken \"≈\" (U+2248), dat het bestand niet kan bewaren.");
      EXPECT_EQ(box.Knoppen.size(), 1);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.focusWidget(), memo);
    });
    Bewerk<TKnoopForm>(v, knoop, [&](TKnoopForm& d) {
      auto* grid = d.findChild<QTableView*>("AdvStringGrid1");
      ASSERT_NE(grid, nullptr);
      naarPagina(d, grid);
      QAbstractItemModel* m = grid->model();
      const int rij = m->rowCount() - 1;  // the empty row at the end
      m->setData(m->index(rij, 0), "Opmerking");
      m->setData(m->index(rij, 1), "Ra 0,5 Ω");
      d.Paginas()->setCurrentIndex(0);
      TBox box;
      EXPECT_FALSE(OkMetBox(d, "knooppunt_bijzonderheid_buiten_codetabel", box));
      EXPECT_EQ(box.Tekst.toStdString(),
                "Bijzonderheden bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.");
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.focusWidget(), grid);
    });
    EXPECT_EQ(knoop->Naam, naam);
    EXPECT_EQ(knoop->Notitie, notitie);
    EXPECT_EQ(knoop->Bijzonderheden.Count(), bijzonderheden);
    v.Modified = false;
    f.close();
  });
}

// A command of the window that shows a dialog of class F, answered by wat in place of a person;
// the command takes what the dialog's last OK gave.
template <class F>
auto Via(std::function<void(TNetwerkVenster&)> commando) {
  return [commando](TNetwerkVenster& v, const std::function<void(QDialog&)>& wat) {
    DialoogUitvoerder<F>() = [&wat](F& d) {
      wat(d);
      return d.result() == QDialog::Accepted;
    };
    commando(v);
    DialoogUitvoerder<F>() = nullptr;
  };
}

std::string Regels(const TStringList& l) {
  std::string s;
  for (const std::string& r : l.Lines()) s += (s.empty() ? "" : "\n") + r;
  return s;
}

// The fields of the network-level dialogs and of an element's name, each typed with a character
// the code page lacks while another page of the dialog is in front: OK refuses it with its box
// naming the character, the dialog stays open on the field's page with the focus on it and the
// network as it was; the text mended with characters the code page holds ("é", "€", "ë") is
// taken and stored as typed.
TEST(WeigeringenGui, TheNetworkLevelDialogsRefuseACharacterTheFileCannotHoldOnTheField) {
  programmaopzet::MetVoorbeeldInProgramma("weigeringen_netwerk_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    auto* bron = EersteElement<TNetvoeding>(*v.Netwerk(),
                                            [](const TElement* e) { return GetElementKindCode(e) == ekNetvoeding; });
    ASSERT_NE(bron, nullptr);
    TGroei* groei = CreateLoadGrowth(v.Netwerk());
    groei->Naam = "Groei";
    v.Netwerk()->GroeiLijst.push_back(groei);
    // A stored case of the network-loading calculation, as a file brings it.
    auto* casus = new TLSCase;
    casus->Naam = "Ochtend";
    casus->Berekening = bLS;
    casus->Datum = 46001.25;
    v.Netwerk()->Cases.push_back(casus);
    using TOpen = std::function<void(TNetwerkVenster&, const std::function<void(QDialog&)>&)>;
    const auto regel = [](QWidget* w, const QString& t) { qobject_cast<QLineEdit*>(w)->setText(t); };
    const auto typ = [](QWidget* w, const QString& t) { objectdialoogtest::Typ(qobject_cast<QLineEdit*>(w), t); };
    const auto memo = [](QWidget* w, const QString& t) { qobject_cast<QPlainTextEdit*>(w)->setPlainText(t); };
    const auto cel = [](QWidget* w, const QString& t) {
      QAbstractItemModel* m = qobject_cast<QTableView*>(w)->model();
      const int rij = m->rowCount() - 1;  // the empty row at the end
      m->setData(m->index(rij, 0), "Spanning");
      m->setData(m->index(rij, 1), t);
    };
    const auto eigenschappen = [](QDialog& d) -> TEigenschappenForm& { return static_cast<TEigenschappenForm&>(d); };
    // The upload settings reach the desktop file; an upload that goes nowhere.
    FtpSettings.Host = "127.0.0.1";
    v.Dialogen.FtpUpload = [](const std::string&, const TFtpUpload&, std::string&) { return true; };
    const auto ftp = Via<TFTPForm>([](TNetwerkVenster& w) { w.MFTPNetwerk(); });
    const auto ftpVeld = [](QLineEdit* TFTPForm::*veld) {
      return [veld](QDialog& d) { return static_cast<QWidget*>(static_cast<TFTPForm&>(d).*veld); };
    };
    const auto bureaublad = [](const char* sleutel) {
      return [sleutel] {
        const std::string bestand = (test::RunMap() / "weigeringen_ftp.dsk").string();
        if (!WriteDesktopFile(bestand).Written) return std::string("niet geschreven");
        return TMemIniFile(bestand).ReadString("FTP", sleutel, "");
      };
    };
    // The currency asked on opening, "anders" chosen and typed.
    std::string valuta;
    const auto anders = [typ](QWidget* w, const QString& t) {
      auto* d = qobject_cast<TValutaForm*>(w->window());
      d->Valuta->button(static_cast<int>(ValutaItems().size()) - 1)->click();
      typ(w, t);
    };
    const struct {
      const char* Naam;  // the picture
      TOpen Open;
      std::function<QWidget*(QDialog&)> Veld;
      std::function<void(QWidget*, const QString&)> Typ;
      QString Geweigerd;
      std::string Melding;
      QString Aanvaard;
      std::function<std::string()> Bewaard;
    } rijen[] = {
        {"blad_naam_buiten_codetabel", Via<TItemForm>([](TNetwerkVenster& w) { w.MEditSheet(); }),
         [](QDialog& d) { return static_cast<QWidget*>(static_cast<TSheetForm&>(d).NaamEdit()); }, regel, "Blad Ω",
         "Naam bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.", "Blad é",
         [&v] { return v.ActiveSheet->Naam; }},
        {"blad_commentaar_buiten_codetabel", Via<TItemForm>([](TNetwerkVenster& w) { w.MEditSheet(); }),
         [](QDialog& d) { return static_cast<QWidget*>(static_cast<TSheetForm&>(d).CommentaarMemo); }, memo,
         "Wijk Łódź", "Commentaar bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "Wijk € ë",
         [&v] { return Regels(v.ActiveSheet->Commentaar); }},
        {"eigenschappen_klant_buiten_codetabel", Via<TEigenschappenForm>([](TNetwerkVenster& w) { w.MEditEigenschappen(0); }),
         [&](QDialog& d) { return static_cast<QWidget*>(eigenschappen(d).Teksten[0]); }, regel, "Ω-net",
         "Klant bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.", "Netbeheer Zuid é",
         [&v] { return v.Netwerk()->Eigenschappen.Klant; }},
        {"eigenschappen_gebruiker_buiten_codetabel", Via<TEigenschappenForm>([](TNetwerkVenster& w) { w.MEditEigenschappen(0); }),
         [&](QDialog& d) { return static_cast<QWidget*>(eigenschappen(d).GebruikersMemo); }, memo, "Łukasz",
         "Gebruikers bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "Zoë",
         [&v] { return Regels(v.Netwerk()->Eigenschappen.Gebruikers); }},
        {"variabele_buiten_codetabel", Via<TNaamWaardeForm>([](TNetwerkVenster& w) { w.MEditVariabelen(); }),
         [](QDialog& d) { return static_cast<QWidget*>(static_cast<TNaamWaardeForm&>(d).Grid); }, cel, "0,5 Ω",
         "Waarde bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.", "5 €",
         [&v] {
           for (const std::string& r : v.Netwerk()->Variabelen.Lines())
             if (r.starts_with("Spanning=")) return r.substr(9);
           return std::string();
         }},
        {"valuta_buiten_codetabel", Via<TValutaForm>([&valuta](TNetwerkVenster& w) {
           std::string s;
           if (w.NetwerkDialogen.Valuta(s)) valuta = s;
         }),
         [](QDialog& d) { return static_cast<QWidget*>(static_cast<TValutaForm&>(d).ValutaEdit); }, anders, "zł",
         "Valuta bevat het teken \"ł\" (U+0142), dat het bestand niet kan bewaren.", "€", [&valuta] { return valuta; }},
        {"casus_naam_buiten_codetabel",
         [&form](TNetwerkVenster& w, const std::function<void(QDialog&)>& wat) {
           TNetwerk& n = *w.Netwerk();
           TCasusForm d(&form);
           d.Setup(&n, bLS, 2);
           d.show();
           QCoreApplication::processEvents();
           wat(d);
         },
         [](QDialog& d) { return static_cast<QWidget*>(static_cast<TCasusForm&>(d).ListView); },
         [](QWidget* w, const QString& t) { qobject_cast<QTreeWidget*>(w)->topLevelItem(0)->setText(0, t); },
         "Ochtend Ω", "Naam bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.", "Ochtend é",
         [&v] { return v.Netwerk()->Cases.empty() ? std::string() : v.Netwerk()->Cases.front()->Naam; }},
        {"groei_naam_buiten_codetabel", Via<TGroeiForm>([groei](TNetwerkVenster& w) { w.GedeeldeDialogen.Groei(*groei, true); }),
         [](QDialog& d) { return static_cast<QWidget*>(d.findChild<QLineEdit*>("NaamEdit")); }, typ, "Groei Ω",
         "Naam bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.", "Groei é",
         [groei] { return groei->Naam; }},
        {"ftp_gebruiker_buiten_codetabel", ftp, ftpVeld(&TFTPForm::UsernameEdit), regel, "Łukasz",
         "Gebruikersnaam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "Zoë Š€",
         bureaublad("Username")},
        {"ftp_pad_buiten_codetabel", ftp, ftpVeld(&TFTPForm::PathEdit), regel, "/netten/Łódź",
         "Pad bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "/netten/Œ €",
         bureaublad("Path")},
        {"netvoeding_naam_buiten_codetabel",
         Via<TNetvoedingForm>([bron](TNetwerkVenster& w) { w.EditOneKardonObject(bron, Op(bron, w.ActiveSheet), true, true); }),
         [](QDialog& d) { return static_cast<QWidget*>(d.findChild<QLineEdit*>("NaamEdit")); }, typ, "Bron Łódź",
         "Naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "Bron é",
         [bron] { return bron->Naam; }},
    };
    for (const auto& r : rijen) {
      SCOPED_TRACE(r.Naam);
      const std::string voor = r.Bewaard();
      bool getoond = false;
      r.Open(v, [&](QDialog& d) {
        getoond = true;
        QWidget* veld = r.Veld(d);
        ASSERT_NE(veld, nullptr);
        r.Typ(veld, r.Geweigerd);
        // Another page in front, where the dialog has pages.
        for (QTabWidget* t : d.findChildren<QTabWidget*>())
          for (int i = 0; i < t->count(); ++i)
            if (!t->widget(i)->isAncestorOf(veld)) {
              t->setCurrentIndex(i);
              break;
            }
        TBox box;
        EXPECT_FALSE(OkMetBox(d, r.Naam, box));
        EXPECT_EQ(box.Tekst.toStdString(), r.Melding);
        EXPECT_EQ(box.Knoppen.size(), 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(veld->isVisible());
        EXPECT_EQ(d.focusWidget(), veld);
        EXPECT_EQ(r.Bewaard(), voor);
        r.Typ(veld, r.Aanvaard);
        d.setResult(QDialog::Rejected);
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Accepted);
      });
      EXPECT_TRUE(getoond);
      EXPECT_EQ(r.Bewaard(), r.Aanvaard.toStdString());
    }
    v.Modified = false;
    f.close();
  });
}

// A note a macro or a file brought in with characters the code page lacks: a plain save asks
// the list of what the file cannot hold, as "Opslaan als" does. Escape is Annuleren and leaves
// the file as it was; Enter is OK and writes it.
TEST(WeigeringenGui, APlainSaveAsksWhatTheFileCannotHoldWithOkAndAnnuleren) {
  programmaopzet::MetVoorbeeldInProgramma("weigeringen_opslaan_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TKnooppunt* knoop = nullptr;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      if (k->Naam == "Akkerweg mof 1") knoop = k;
    ASSERT_NE(knoop, nullptr);
    const std::string pad = v.Netwerk()->FileNaam;
    const auto bytes = [&pad] {
      std::ifstream in(pad, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string voor = bytes();
    knoop->Notitie = "Ra ≈ 0,5 Ω; Łódź";
    v.Modified = true;
    for (const int toets : {Qt::Key_Escape, Qt::Key_Return}) {
      TBox box;
      QTimer::singleShot(0, [&box, toets] {
        auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(vraag, nullptr);
        box.Tekst = vraag->text();
        for (const QAbstractButton* b : vraag->buttons()) box.Knoppen << b->text();
        if (toets == Qt::Key_Escape) schermafdruk::Schermafdruk(*vraag, "opslaan_tekens_buiten_codetabel");
        QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier);
        QCoreApplication::sendEvent(vraag, &druk);
      });
      v.MBewaarNetwerk();
      EXPECT_TRUE(box.Tekst.contains("De volgende gegevens zullen verloren gaan")) << box.Tekst.toStdString();
      EXPECT_TRUE(box.Tekst.contains("\"≈\" (U+2248), \"Ω\" (U+03A9), \"Ł\" (U+0141), \"ź\" (U+017A) in Knooppunt Akkerweg "
                                    "mof 1"))
          << box.Tekst.toStdString();
      box.Knoppen.sort();
      EXPECT_EQ(box.Knoppen.join("|").toStdString(), "Annuleren|OK");
      EXPECT_EQ(v.NetwerkBewaard, toets == Qt::Key_Return);
      if (toets == Qt::Key_Escape) EXPECT_EQ(bytes(), voor);
      else EXPECT_NE(bytes(), voor);
    }
    v.Modified = false;
    f.close();
  });
}

}  // namespace
}  // namespace weigeringen_gui_test
}  // namespace wexa
