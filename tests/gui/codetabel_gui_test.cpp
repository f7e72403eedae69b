// The settings and tool files beside the network keep every text in the code page of the
// program's files, and some between apostrophes or double quotes. Each dialog that fills one,
// opened through its window's command, refuses what its file cannot keep there (a character the
// code page lacks, the quote mark) on the field with the character named, stays open with what
// was typed on the field (a file chosen in a file dialog leaves the field as it was), and leaves
// what it keeps as it was; a text with characters the code page holds beyond Latin-1 is taken,
// written, and read back from the file as typed. A text that reaches such a file from outside
// (a layer's name from a server) is told when the file is written.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/model/instellingenmappen.h"
#include "core/tools/fasevolgorde.h"
#include "core/tools/lijnenbestand.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/routaraopties.h"
#include "gui/main/fconfig.h"
#include "gui/map/fkaartpaneel.h"
#include "gui/map/flayeredit.h"
#include "gui/map/fnetlocatie.h"
#include "gui/map/froutaraopties.h"
#include "gui/tools/ffaseverschuiving.h"
#include "gui/tools/fpowerlines.h"
#include "kaartvenstertest.h"
#include "lusserver.h"
#include "platform/envfile.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace codetabel_gui_test {
namespace {

namespace fs = std::filesystem;
using kaartvenstertest::Kaart;

// Runs wat on the first modal dialog of class T that the command opens (the command returns
// once the dialog closed); false when none came within ten seconds.
template <class T>
bool MetDialoog(const std::function<void()>& commando, const std::function<void(QDialog&)>& wat) {
  bool gezien = false;
  QTimer kijk;
  kijk.setInterval(50);
  QElapsedTimer klok;
  klok.start();
  QObject::connect(&kijk, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
      kijk.stop();
      gezien = true;
      wat(*d);
      if (d->isVisible()) d->reject();  // a failed expectation leaves no dialog behind
    } else if (klok.elapsed() > 10000) {
      kijk.stop();
    }
  });
  kijk.start();
  commando();
  return gezien;
}

// Enter on the dialog, as the user confirms it (the default button is OK).
void Enter(QDialog& d) {
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&d, &enter);
}

void Tekst(QWidget* w, const QString& t) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(t);
}

QString TekstVan(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* l = qobject_cast<QListWidget*>(w)) return l->count() ? l->item(l->count() - 1)->text() : QString();
  return {};
}

std::string Utf8(const fs::path& p) { return PathToUtf8(p); }

// The messages shown since the first of asked (file choices and the like left out).
std::vector<std::string> Meldingen(const TScriptedUserInterface& ui, std::size_t van) {
  std::vector<std::string> m;
  for (std::size_t i = van; i < ui.Asked.size(); ++i)
    if (ui.Asked[i].Kind == TScriptedUserInterface::TAskKind::Message) m.push_back(ui.Asked[i].Text);
  return m;
}

TEST(CodetabelGui, EveryDialogOfASettingsOrToolFileRefusesWhatItsFileCannotHold) {
  TScriptedUserInterface ui;
  ui.Strict = false;  // every box answered by nobody, and recorded
  TUserInterfaceScope scope(ui);
  Kaart k("codetabel_gui_test");
  TRoutaraForm& kaart = *k.f;
  const fs::path map = k.map;
  struct TStartMap {
    std::string Voor = StartFolder;
    ~TStartMap() { StartFolder = Voor; }
  } startMap;
  StartFolder = Utf8(map) + "/";  // where the map window keeps its settings file
  for (const char* m : {"Łódź", "Š€ž", "ŒŸ"}) fs::create_directories(map / PathFromUtf8(m));
  const fs::path wijk = fs::path(testpaths::FixturesDir()) / "kml" / "wijk.kml";
  for (const char* kml : {"Kabels 't Hof.kml", "Kabels Š€.kml"}) fs::copy_file(wijk, map / PathFromUtf8(kml));
  // A server whose layer has an apostrophe in its title and in its name.
  test::TLusServer server([](const std::string& v) {
    return v.find("GETCAPABILITIES") != std::string::npos
               ? test::TLusServer::Http(200, "text/xml",
                                        "<?xml version=\"1.0\"?><WMT_MS_Capabilities version=\"1.1.1\"><Capability>"
                                        "<Layer><Title>Alles</Title><Layer><Name>gooi'kaart</Name><Title>Kaart 't "
                                        "Gooi</Title><BoundingBox SRS=\"EPSG:28992\"/></Layer></Layer></Capability>"
                                        "</WMT_MS_Capabilities>")
               : test::TLusServer::Http(404, "text/plain", "nee");
  });
  TFaseVerschuivingForm fasen;
  TPowerLinesForm lijnen;
  const std::string fasenBestand = Utf8(map / "fasen.txt"), lijnenBestand = Utf8(map / "lijnen.ini"),
                    configuratie = Utf8(map / "Wexa.cfg"), netlocaties = Utf8(map / "stations.nlf");
  // The map window's file is written when it closes; it opens again for the next dialog. What
  // the closing said of the file follows the field read back.
  const auto kaartBestand = [&](const std::function<std::string(const TRZOptions&)>& veld) {
    const std::size_t gevraagd = ui.Asked.size();
    kaart.close();
    TRZOptions gelezen;
    ReadRZOptionsFile(gelezen, Utf8(map / "Routara.ini"), 1);
    kaart.Open();
    QCoreApplication::processEvents();
    std::string terug = veld(gelezen);
    for (std::string m : Meldingen(ui, gevraagd)) terug += " | " + m.replace(0, StartFolder.size(), "");
    return terug;
  };
  const auto rechtsKlik = [&] {
    TMuis m;
    m.X = 40, m.Y = 40;
    m.Knop = TMuisKnop::Rechts;
    kaart.Logica().MouseDown(m);
  };
  using TDialoogWerk = std::function<void(QDialog&)>;
  // A new station through the map's popup, its other fields filled as a user would.
  const auto netlocatie = [&](const TDialoogWerk& wat) {
    kaart.Actie("EditModeActn")->trigger();
    MetDialoog<TNetlocatieForm>([&] { Kaart::Kies("Nieuwe netlocatie", rechtsKlik); }, [&](QDialog& d) {
      auto& f = static_cast<TNetlocatieForm&>(d);
      f.OmschrijvingEdit->setText("Station Š€");
      f.NaamEdit->setText("ŠD");
      f.RegioEdit->setText("Noord");
      f.NetwerkbestandEdit->setText("/netten/kerkpad.wnf");
      wat(d);
    });
    kaart.Actie("EditModeActn")->trigger();
  };
  // The last station as the program keeps it, and as the window's save writes it and reads it back.
  const auto station = [&](std::string TStation::*veld) {
    return [&, veld] {
      const auto& s = kaart.Logica().Netlocaties.Stations;
      return s.empty() ? std::string() : (*s.back()).*veld;
    };
  };
  const auto stationTerug = [&](std::string TStation::*veld) {
    return [&, veld] {
      if (kaart.Logica().TheNetlocatieBestand.empty()) ui.AnswerSaveFile(true, netlocaties);
      kaart.Actie("SaveActn")->trigger();
      TNetlocaties gelezen;
      ReadNetlocaties(gelezen, netlocaties, nullptr);
      return gelezen.Stations.empty() ? std::string() : (*gelezen.Stations.back()).*veld;
    };
  };
  const auto netlocatieVeld = [](QLineEdit* TNetlocatieForm::*veld) {
    return [veld](QDialog& d) { return static_cast<QWidget*>(static_cast<TNetlocatieForm&>(d).*veld); };
  };
  // A new overlay through the overlays panel's "Toevoegen" (the KML root first, then the WMS root),
  // kept for the next start.
  const auto overlay = [&](int wortel) {
    return [&, wortel](const TDialoogWerk& wat) {
      QTreeWidget* boom = kaart.Paneel()->Overlays();
      MetDialoog<TLayerEditForm>([&] { kaart.Paneel()->OverlayCommando(boom->topLevelItem(wortel), "PMOverlayAdd"); },
                                 [&](QDialog& d) {
                                   auto& f = static_cast<TLayerEditForm&>(d);
                                   (wortel == 0 ? f.KMLChbLoadOnOnit : f.WMSChbLoadOnOnit)->setChecked(true);
                                   wat(d);
                                 });
    };
  };
  const auto laatsteWMS = [&](std::string TWMSOverlay::*veld) {
    return [&, veld] {
      const auto& l = kaart.Logica().WMSOverlayList;
      return l.empty() ? std::string() : (*l.back()).*veld;
    };
  };
  const auto wmsTerug = [&](std::string TWMSOverlay::*veld) {
    return [&, veld] {
      return kaartBestand([veld](const TRZOptions& o) {
        return o.LastWMSOverlayList.empty() ? std::string() : (*o.LastWMSOverlayList.back()).*veld;
      });
    };
  };
  const auto laag = [](QDialog& d) { return static_cast<QWidget*>(static_cast<TLayerEditForm&>(d).CbxLayerEdit); };
  const struct {
    const char* Naam;
    // Opens the dialog through its window's command and runs wat while it is shown.
    std::function<void(const TDialoogWerk& wat)> Open;
    std::function<QWidget*(QDialog&)> Veld;
    std::function<void(QWidget*, const QString&)> Typ;  // the text typed, or the path chosen
    std::function<void(QDialog&)> Ok;                   // OK, or the window's save
    QString Geweigerd;
    std::string Melding;
    QString Aanvaard;
    std::function<std::string()> Gehouden;      // what the program keeps for the file now
    std::function<std::string()> Teruggelezen;  // written by the window's command, read back
    bool Gekozen = false;  // chosen in a file dialog: a refused one leaves the field as it was
    std::string Terug;     // what is read back, when not what was typed
  } rijen[] = {
      {"configuratie",
       [&](const TDialoogWerk& wat) {
         TConfiguratieForm d(nullptr, configuratie);
         d.show();
         QCoreApplication::processEvents();
         wat(d);
       },
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TConfiguratieForm&>(d).StartMapEdit); }, Tekst, Enter,
       QString::fromStdString(Utf8(map / "Łódź")),
       "Startmap bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.",
       QString::fromStdString(Utf8(map / "Š€ž")),
       [&] {
         std::string start, set;
         LeesConfiguratie(configuratie, start, set);
         return start;
       },
       [&] {
         std::string start, set;
         LeesConfiguratie(configuratie, start, set);
         return start;
       }},
      {"fasevolgorde",
       [&](const TDialoogWerk& wat) {
         fasen.show();
         QCoreApplication::processEvents();
         wat(fasen);
       },
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TFaseVerschuivingForm&>(d).Kant[0].Naam); }, Tekst,
       [&](QDialog&) { fasen.OpslaanAls(fasenBestand); }, "Trafo Ω", "Naam transformator 1 bevat het teken \"Ω\" "
                                                                        "(U+03A9), dat het bestand niet kan bewaren.",
       "Trafo Š€ž",
       [&] { return fs::exists(PathFromUtf8(fasenBestand)) ? std::string("bestaat") : std::string(); },
       [&] {
         TFaseVolgorde v;
         std::string m;
         return ReadConfigFile(fasenBestand, v, m) ? v.Trafo[0].Naam : m;
       }},
      {"lijnen_afbeelding",
       [&](const TDialoogWerk& wat) {
         lijnen.show();
         QCoreApplication::processEvents();
         wat(lijnen);
       },
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TPowerLinesForm&>(d).Afbeeldingen); },
       [&](QWidget*, const QString& pad) {
         ui.AnswerOpenFile(true, {pad.toStdString()});
         lijnen.VoegAfbeeldingToe();  // the pictures' "Toevoegen"
       },
       [](QDialog&) {}, QString::fromStdString(Utf8(map / "Łódź" / "mast.png")),
       "Afbeelding bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.",
       QString::fromStdString(Utf8(map / "Š€ž" / "mast.png")),
       [&] { return std::to_string(lijnen.Afbeeldingen->count()); },
       [&] {
         if (!lijnen.OpslaanAls(lijnenBestand)) return std::string("niet opgeslagen");
         TLijnenBestand b;
         std::string m;
         return ReadLinesFile(lijnenBestand, b, m) && b.Afbeeldingen.size() == 1 ? b.Afbeeldingen[0] : m;
       },
       true},
      {"kaart_opties_cache",
       [&](const TDialoogWerk& wat) {
         MetDialoog<TRoutaraOpties>([&] { kaart.Actie("RZOptiesActn")->trigger(); }, [&](QDialog& d) {
           static_cast<TRoutaraOpties&>(d).PageControl1->setCurrentIndex(0);  // another page in front
           wat(d);
         });
       },
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TRoutaraOpties&>(d).Velden.at("MapTileCache2Edit")); },
       Tekst, Enter, QString::fromStdString(Utf8(map / "Łódź")),
       "Kaartdata netwerk cache bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.",
       QString::fromStdString(Utf8(map / "ŒŸ")), [&] { return kaart.Logica().Opties.MapTileCache2; },
       [&] { return kaartBestand([](const TRZOptions& o) { return o.MapTileCache2; }); }},
      {"kaart_opties_foto",
       [&](const TDialoogWerk& wat) {
         MetDialoog<TRoutaraOpties>([&] { kaart.Actie("RZOptiesActn")->trigger(); }, wat);
       },
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TRoutaraOpties&>(d).Velden.at("FotoMapDataEdit")); },
       Tekst, Enter, QString::fromStdString(Utf8(map)) + "/Ω",
       "Fotodata lokale cache bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.",
       QString::fromStdString(Utf8(map / "Š€ž")), [&] { return kaart.Logica().Opties.FotoDataMap; },
       [&] { return kaartBestand([](const TRZOptions& o) { return o.FotoDataMap; }); }},
      {"netlocatie_omschrijving", netlocatie, netlocatieVeld(&TNetlocatieForm::OmschrijvingEdit), Tekst, Enter,
       "Station Łódź", "Omschrijving bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.", "Station Š€ž",
       station(&TStation::Omschrijving), stationTerug(&TStation::Omschrijving)},
      // The file writes these four between apostrophes, the network's name between double quotes.
      {"netlocatie_omschrijving_apostrof", netlocatie, netlocatieVeld(&TNetlocatieForm::OmschrijvingEdit), Tekst,
       Enter, "Station 't Hof", "Omschrijving bevat quote(s).", "Station Hof", station(&TStation::Omschrijving),
       stationTerug(&TStation::Omschrijving)},
      {"netlocatie_naam", netlocatie, netlocatieVeld(&TNetlocatieForm::NaamEdit), Tekst, Enter, "'tH",
       "Korte naam bevat quote(s).", "ŠtH", station(&TStation::Naam), stationTerug(&TStation::Naam)},
      {"netlocatie_regio", netlocatie, netlocatieVeld(&TNetlocatieForm::RegioEdit), Tekst, Enter, "Zuid'oost",
       "Regio bevat quote(s).", "Zuidoost", station(&TStation::RegioCode), stationTerug(&TStation::RegioCode)},
      {"netlocatie_tabblad", netlocatie,
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TNetlocatieForm&>(d).cbxTabbladNaam); }, Tekst, Enter,
       "Blad 'x'", "Tabblad bevat quote(s).", "Blad x", station(&TStation::TabbladNaam),
       stationTerug(&TStation::TabbladNaam)},
      {"netlocatie_netwerkbestand", netlocatie, netlocatieVeld(&TNetlocatieForm::NetwerkbestandEdit), Tekst, Enter,
       "/netten/\"kerk\".wnf", "Netwerkbestand bevat het teken \"\"\" (U+0022), dat het bestand niet kan bewaren.",
       "/netten/'t Hof.wnf", station(&TStation::KnfBestand), stationTerug(&TStation::KnfBestand)},
      {"overlay_kml_bestand", overlay(0),
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TLayerEditForm&>(d).KMLFileEdit); },
       [&](QWidget* w, const QString& pad) {
         ui.AnswerOpenFile(true, {pad.toStdString()});
         static_cast<TLayerEditForm*>(w->window())->BtnOpenKML->click();  // "..."
       },
       Enter, QString::fromStdString(Utf8(map / "Kabels 't Hof.kml")),
       "Bestand bevat quote(s); het instellingenbestand van de kaart bewaart een apostrof in een bestandsnaam als "
       "\"_\", zodat het bestand bij het volgende openen niet gevonden wordt. Kies een bestand waarvan de naam en de "
       "map geen apostrof bevatten.",
       QString::fromStdString(Utf8(map / "Kabels Š€.kml")),
       [&] {
         const auto& l = kaart.Logica().KMLOverlayList;
         return l.empty() ? std::string() : l.back()->FileName;
       },
       [&] {
         return kaartBestand([](const TRZOptions& o) {
           return o.LastKMLOverlayList.empty() ? std::string() : o.LastKMLOverlayList.back()->FileName;
         });
       },
       true},
      {"overlay_wms_server", overlay(1),
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TLayerEditForm&>(d).CbxWMSServerUrlEdit); },
       [](QWidget* w, const QString& t) {
         Tekst(w, t);  // a new server empties the layer: it is typed after it
         static_cast<TLayerEditForm*>(w->window())->CbxLayerEdit->setEditText("Luchtfoto");
       },
       Enter, "http://127.0.0.1:1/wms≥", "Server URL bevat het teken \"≥\" (U+2265), dat het bestand niet kan bewaren.",
       "http://127.0.0.1:1/wms€", laatsteWMS(&TWMSOverlay::ServerURL), wmsTerug(&TWMSOverlay::ServerURL)},
      {"overlay_wms_server_apostrof", overlay(1),
       [](QDialog& d) { return static_cast<QWidget*>(static_cast<TLayerEditForm&>(d).CbxWMSServerUrlEdit); },
       [](QWidget* w, const QString& t) {
         Tekst(w, t);
         static_cast<TLayerEditForm*>(w->window())->CbxLayerEdit->setEditText("Luchtfoto");
       },
       Enter, "http://127.0.0.1:1/wms?a='b'", "Server URL bevat quote(s).", "http://127.0.0.1:1/wms?a=b",
       laatsteWMS(&TWMSOverlay::ServerURL), wmsTerug(&TWMSOverlay::ServerURL)},
      {"overlay_wms_laag", overlay(1), laag,
       [](QWidget* w, const QString& t) {
         static_cast<TLayerEditForm*>(w->window())->CbxWMSServerUrlEdit->setEditText("http://127.0.0.1:1/wms");
         Tekst(w, t);
       },
       Enter, "Kaart 't Gooi", "Layer bevat quote(s).", "Kaart Gooi", laatsteWMS(&TWMSOverlay::LayerTitle),
       wmsTerug(&TWMSOverlay::LayerTitle)},
      // The same title as the server gives it: refused as if typed. The layer's name, which the
      // user neither sees nor types, reaches the file with its apostrophe and is told there.
      {"overlay_wms_laag_van_server", overlay(1), laag,
       [&](QWidget* w, const QString& t) {
         auto& f = *static_cast<TLayerEditForm*>(w->window());
         if (!f.CbxWMSServerUrlEdit->currentText().isEmpty()) return Tekst(w, t);  // the title edited
         f.CbxWMSServerUrlEdit->setEditText(QString::fromStdString(server.Adres + "/wms"));
         f.BtnGetLayers->click();
         QElapsedTimer klok;
         klok.start();
         while (f.BezigMetLagen() && klok.elapsed() < 10000) {
           QCoreApplication::processEvents();
           QThread::msleep(20);
         }
       },
       Enter, "Kaart 't Gooi", "Layer bevat quote(s).", "Kaart Gooi", laatsteWMS(&TWMSOverlay::LayerTitle),
       wmsTerug(&TWMSOverlay::LayerName), false,
       "gooi_kaart | Routara.ini kan deze tekens niet bewaren; het bevat ze als \"_\": [WMS Overlays Loaded] "
       "Overlay4 \"'\" (U+0027)."},
  };
  for (const auto& r : rijen) {
    SCOPED_TRACE(r.Naam);
    const std::string voor = r.Gehouden();
    bool getoond = false;
    r.Open([&](QDialog& d) {
      getoond = true;
      QWidget* veld = r.Veld(d);
      ASSERT_NE(veld, nullptr);
      const QString had = TekstVan(veld);
      const std::size_t gevraagd = ui.Asked.size();
      r.Typ(veld, r.Geweigerd);
      r.Ok(d);
      const std::vector<std::string> gezegd = Meldingen(ui, gevraagd);
      ASSERT_FALSE(gezegd.empty());
      EXPECT_EQ(gezegd.front(), r.Melding);
      EXPECT_TRUE(d.isVisible());
      EXPECT_TRUE(veld->isVisible());
      if (!r.Gekozen) {
        EXPECT_EQ(d.focusWidget(), veld);
        EXPECT_EQ(TekstVan(veld), r.Geweigerd);
      } else {
        EXPECT_EQ(TekstVan(veld), had);
      }
      EXPECT_EQ(r.Gehouden(), voor);
      const std::size_t daarna = ui.Asked.size();
      r.Typ(veld, r.Aanvaard);
      r.Ok(d);
      EXPECT_EQ(Meldingen(ui, daarna), std::vector<std::string>{});  // nothing refused or said
    });
    EXPECT_TRUE(getoond);
    EXPECT_EQ(r.Teruggelezen(), r.Terug.empty() ? r.Aanvaard.toStdString() : r.Terug);
  }
}

// The configuration file that cannot be written (its folder is not there) is said by the file
// the dialog writes, with the write's cause.
TEST(CodetabelGui, TheConfigurationDialogSaysWhyItsFileCannotBeWritten) {
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  schermafdruk::ZorgVoorApplicatie();
  const fs::path map = test::RunMap() / "codetabel_gui_configuratie";
  fs::remove_all(map);
  fs::create_directories(map);
  const std::string bestand = Utf8(map / "weg" / "Wexa.cfg");
  std::string oorzaak;
  try {
    WriteFileAtomically(PathFromUtf8(bestand), "x");
  } catch (const std::exception& e) {
    oorzaak = WriteFailureCause(e);
  }
  TConfiguratieForm d(nullptr, bestand);
  d.show();
  QCoreApplication::processEvents();
  d.StartMapEdit->setText(QString::fromStdString(Utf8(map)));
  Enter(d);
  std::vector<std::string> fouten;
  for (const std::string& m : Meldingen(ui, 0))
    if (m.starts_with("Fout")) fouten.push_back(m);
  EXPECT_EQ(fouten, std::vector<std::string>{"Fout bij het schrijven naar " + bestand + ": " + oorzaak + "."});
  fs::remove_all(map);
}

}  // namespace
}  // namespace codetabel_gui_test
}  // namespace wexa
