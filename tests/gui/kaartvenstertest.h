// The map window as its tests open it: offline over an empty cache, with two selected nodes of
// a network behind a stand-in network window, and a popup caught as a person sees it.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/routaraopties.h"
#include "gui/map/froutara.h"
#include "schermafdruk.h"
#include "testmappen.h"

namespace wexa::kaartvenstertest {

// Two selected nodes of one voltage, drawn on the sheet, near the fixture's KML area.
struct Netwerk {
  TNetwerk* n = CreateNetwork();
  TSheet* blad = CreateSheet(n);
  Netwerk() {
    n->SheetLijst.push_back(blad);
    for (int i = 0; i < 2; ++i) {
      TKnooppunt* k = CreateNode(n);
      n->KnoopLijst.push_back(k);
      TKnooppuntPresentatie* p = AddNodePresentation(k, blad, 100 + 200 * i, 100);
      p->Present = p->Visible = true;
      p->TekenKleur1 = 0x800000;
      k->GX = 154900 + 200.0 * i;
      k->GY = 462950 + 100.0 * i;
      k->Unom = 0.4;
      k->Selected = true;
    }
  }
  ~Netwerk() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
  Netwerk(const Netwerk&) = delete;
  Netwerk& operator=(const Netwerk&) = delete;
};

// The map window offline over an empty cache in a folder of the test's own name.
struct Kaart {
  Netwerk net;
  test::TNepKaartVenster venster{net.n};
  std::unique_ptr<TRoutaraForm> f;
  std::filesystem::path map;
  explicit Kaart(const std::string& naam = "kaartbewerken_gui_test") {
    schermafdruk::ZorgVoorApplicatie();
    map = test::RunMap() / naam;
    std::filesystem::remove_all(map);
    std::filesystem::create_directories(map);
    venster.Blad = net.blad;
    RZGlobalOptions = TRZOptions{};
    RZGlobalOptions.MapTileCache = map.string();
    RZGlobalOptions.TegelServer = "http://127.0.0.1:1";
    RZGlobalOptions.GeenSetFile = true;
    f = std::make_unique<TRoutaraForm>();
    f->Logica().NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
    f->resize(1000, 700);
    f->Open();
    QCoreApplication::processEvents();
  }
  // What a popup that opens within the call shows: its items (caption: enabled), its picture.
  static std::map<QString, bool> Popup(const std::string& naam, const std::function<void()>& open) {
    std::map<QString, bool> items;
    QObject wacht;  // a popup that never opens leaves no timer behind
    QTimer::singleShot(300, &wacht, [&] {
      auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!m) return;
      for (QAction* a : m->actions())
        if (!a->isSeparator()) items[a->text()] = a->isEnabled();
      schermafdruk::Schermafdruk(*m, naam);  // and closed: nothing chosen
      m->close();
    });
    open();
    return items;
  }
  // The popup that opens within the call, its item of that caption chosen as the user does.
  static void Kies(const char* item, const std::function<void()>& open) {
    QObject wacht;
    QTimer::singleShot(300, &wacht, [&] {
      auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!m) return;
      for (QAction* a : m->actions())
        if (a->text() == item) m->setActiveAction(a);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(m, &enter);
    });
    open();
  }
};

}  // namespace wexa::kaartvenstertest
