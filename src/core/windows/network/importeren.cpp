// The network window's workbooks: the import, where every change goes into one undo step, the
// reader's summary comes as information boxes and its errors, warnings and changes in the text
// window (a workbook that cannot be read changes nothing and says why); and the export of the
// network's data by the export options.
#include <exception>
#include <string>

#include "core/editing/selecteren.h"
#include "core/editing/undo.h"
#include "core/exchange/netwerkgereedschap.h"
#include "core/exchange/netwerkwerkmap.h"
#include "core/model/netwerk.h"
#include "core/typelib/meldingen.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

void TNetwerkVenster::MImporteer(const std::string& fileName) {
  if (Rekent() || fileName.empty()) return;
  TStringList fouten, waarschuwingen, samenvatting, wijzigingen;
  bool gelukt = false;
  {
    TBusyScope busy;
    DrawNetwork();
    BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal("Importeren"), *netwerk_, nullptr, nullptr);
    const TUndoSession* sessie = UndoSessions.front().get();
    try {
      const auto& importeer = NetwerkGereedschap().ImporteerExcel;
      gelukt = importeer && importeer(fileName, *netwerk_, ActiveSheet, UndoSessions, fouten, waarschuwingen,
                                      samenvatting, wijzigingen);
    } catch (const std::exception& e) {
      fouten.Add(e.what());
      gelukt = false;
    }
    if (gelukt) {
      // The objects the import created and the patterns it changed have sessions of their
      // own above the import's: one undo takes the whole import back.
      JoinUndoSessions(UndoSessions, sessie);
      ClearUndoList(RedoSessions);
      // Imported rows may add objects and connect them: islands and meshes are rebuilt.
      NetworkChanged(8);
      DrawNetwork();
      SelectedChanged(true, false);
    } else {
      // The reader took back what it had done; the empty step goes too.
      for (std::size_t i = 0; i < UndoSessions.size(); ++i)
        if (UndoSessions[i].get() == sessie) {
          DropUndoSession(UndoSessions, i);
          break;
        }
    }
  }
  const TMessageDialog dialoog = UiMeldingDialoog();
  if (!gelukt) {
    if (fouten.Count() == 0) fouten.Add(Vertaal("Fout bij openen") + " " + fileName);
    ToonMeldingen(dialoog, fouten, TDialogKind::Error, dbCancel, 0);
    Ververs();
    return;
  }
  ToonMeldingen(dialoog, samenvatting, TDialogKind::Information, dbOk, 0);
  if (Omgeving.ToonTekst) {
    if (fouten.Count() > 0) Omgeving.ToonTekst(Vertaal("Fouten"), fouten);
    if (waarschuwingen.Count() > 0) Omgeving.ToonTekst(Vertaal("Waarschuwingen"), waarschuwingen);
    if (wijzigingen.Count() > 0) Omgeving.ToonTekst(Vertaal("Wijzigingen (niet volledig)"), wijzigingen);
  }
  Ververs();
}

void TNetwerkVenster::MExporteerNetwerk() {
  if (Rekent() || !ResultaatDiensten.ExportOpties || !ResultaatDiensten.ExportOpties(true)) return Ververs();
  {
    TBezigTeller teller(rekent_);
    TBusyScope busy;
    // A failed export has told the user why; the network is only read.
    ExportNetworkToExcel(*netwerk_, ActiveSheet);
  }
  Ververs();
}

}  // namespace wexa
