/*
 * Edits a station through copies of its fields, so nothing reaches the station until OK has passed
 * every check. SetUp must run first: it remembers the station and the list, and a null station
 * later makes OK add one instead of changing one. Both are borrowed from the caller and must
 * outlive the dialog's use. Bladeren changes just the network file field.
 */
#include "core/windows/map/netlocatiedialoog.h"

#include <filesystem>
#include <tuple>

#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/typelib/meldingen.h"
#include "core/windows/editors/bedieningen.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// No network gives an empty list, and empty places in the sheet list are skipped.
std::vector<std::string> Bladnamen(const TNetwerk* n) {
  std::vector<std::string> r;
  if (n)
    for (const TSheet* s : n->SheetLijst)
      if (s) r.push_back(s->Naam);
  return r;
}

}  // namespace

void TNetlocatieDialoog::SetUp(TStation* station, TNetlocaties& lijst, double x, double y, const TNetwerk* actief) {
  station_ = station;
  lijst_ = &lijst;
  FoutVeld.clear();
  Tabbladen.clear();
  if (station) {
    Caption = Vertaal("Netlocatie wijzigen");
    Omschrijving = station->Omschrijving, Naam = station->Naam, Regio = station->RegioCode;
    Netwerkbestand = station->KnfBestand, TabbladNaam = station->TabbladNaam;
    X = station->X, Y = station->Y, Kleur = station->Kleur;
    // Sheet names are offered only when the active network is the station's own file; those of
    // another network would not fit. Here x and y are ignored, as the station has its own place.
    if (actief && ZelfdeNetwerkbestand(actief->FileNaam, station->KnfBestand)) Tabbladen = Bladnamen(actief);
    return;
  }
  Caption = Vertaal("Netlocatie toevoegen");
  Omschrijving.clear(), Naam.clear(), Regio.clear(), TabbladNaam.clear();
  // The same colour is used when a station line is read without one.
  X = x, Y = y, Kleur = 0xFF0000;
  Netwerkbestand = actief ? AbsoluutNetwerkbestand(actief->FileNaam) : std::string();
  Tabbladen = Bladnamen(actief);
}

bool TNetlocatieDialoog::OK() {
  struct Regel {
    bool fout;
    const char* tekst;
    const char* veld;
  };
  // The rows run in order and the first failing one is reported. Length is counted in characters,
  // not bytes: "ÉÉNA" is 6 bytes but 4 characters and passes. A longer name would be cut to 4 when
  // the file is read back. A coordinate of exactly 0 counts as not filled in. The sheet name has
  // no row, so it may stay empty.
  for (const Regel& r : {Regel{Omschrijving.empty(), "Geen omschrijving ingevuld", "Omschrijving"},
                         Regel{Naam.empty(), "Geen naam ingevuld", "Naam"},
                         Regel{Utf8Length(Naam) > 4, "Korte naam mag maximaal 4 karakters zijn", "Naam"},
                         Regel{Regio.empty(), "Geen regio ingevuld", "Regio"},
                         Regel{X == 0, "Geen X-coordinaat ingevuld", "X"},
                         Regel{Y == 0, "Geen Y-coordinaat ingevuld", "Y"},
                         Regel{Netwerkbestand.empty(), "Geen netwerkbestand ingevuld", "Netwerkbestand"}})
    if (r.fout) {
      FoutVeld = r.veld;
      UI().MessageDlg(Vertaal(r.tekst), TMsgDlgType::mtError, mbOK);
      return false;
    }
  // The file keeps every text in its code page, on one line, four of them between apostrophes
  // and the network file between double quotes, with no escape for such a mark inside: what it
  // cannot keep would come back otherwise ("?", "_"), a sheet so named would be another sheet,
  // a network file another file.
  for (const auto& [tekst, caption, veld, plaats] :
       {std::tuple{&Omschrijving, "Omschrijving", "Omschrijving", TTextPlace::Apostrophes},
        std::tuple{&Naam, "Korte naam", "Naam", TTextPlace::Apostrophes},
        std::tuple{&Regio, "Regio", "Regio", TTextPlace::Apostrophes},
        std::tuple{&Netwerkbestand, "Netwerkbestand", "Netwerkbestand", TTextPlace::DoubleQuotes},
        std::tuple{&TabbladNaam, "Tabblad", "Tabblad", TTextPlace::Apostrophes}})
    if (const std::string melding = UnkeptCharacterRefusal(Vertaal(caption), *tekst, plaats); !melding.empty()) {
      FoutVeld = veld;
      UI().MessageDlg(melding, TMsgDlgType::mtError, mbOK);
      return false;
    }
  FoutVeld.clear();
  // Made only after all checks, so a refusal leaves no half-filled station behind. Until the list
  // takes it over, nieuw owns it.
  std::unique_ptr<TStation> nieuw;
  TStation* s = station_;
  if (!s) {
    nieuw = std::make_unique<TStation>();
    s = nieuw.get();
  }
  s->Omschrijving = Omschrijving, s->Naam = Naam, s->RegioCode = Regio;
  // Stored as an absolute path, so it does not depend on the working directory: "net.wnf" in /data
  // becomes "/data/net.wnf".
  s->KnfBestand = AbsoluutNetwerkbestand(Netwerkbestand), s->TabbladNaam = TabbladNaam;
  s->X = X, s->Y = Y, s->Kleur = Kleur;
  // The list holds owning pointers, so its growth does not move the stations and pointers to them
  // elsewhere stay valid.
  if (nieuw && lijst_) lijst_->Stations.push_back(std::move(nieuw));
  return true;
}

void TNetlocatieDialoog::Bladeren() {
  TFileChoice keuze;
  keuze.Filter = Vertaal("Netwerkbestanden (*.wnf)|*.wnf");
  if (!Netwerkbestand.empty()) {
    keuze.InitialDir = std::filesystem::path(Netwerkbestand).parent_path().string();
    keuze.FileName = std::filesystem::path(Netwerkbestand).filename().string();
  } else if (ProgramOptions) {
    keuze.InitialDir = ProgramOptions->Dir_NetwerkFiles;
  }
  std::vector<std::string> paden;
  // Cancelling, an empty choice or a refused path leaves the field unchanged. The path test comes
  // last, because front() needs a filled list.
  if (UI().ChooseOpenFile(keuze, paden) && !paden.empty() && GekozenPadBewaarbaar(paden.front(), "Netwerkbestand", TTextPlace::DoubleQuotes))
    Netwerkbestand = paden.front();
}

}  // namespace wexa
