// The network window's file commands: opening a file into the window with the reader's
// messages and the checks after opening, showing a network a caller holds, saving under the
// current or a chosen name (with what an older format would lose), the question when the
// window closes, the in-use lock and the backup copies.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

#include "core/drawing/netopzet.h"
#include "core/editing/plaatsen.h"
#include "core/fileformat/gegevensverlies.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/meldingen.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/valuta.h"
#include "core/windows/network/vensterberichten.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vergrendeling.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "core/model/texthelpers.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fs = std::filesystem;

namespace {

std::string BestandsDeel(const std::string& pad) { return fs::path(pad).filename().string(); }

// A file that exists and that nobody may write: no write permission at all. (The process
// may run with rights that ignore permissions, so access() is not asked.)
bool IsAlleenLezen(const std::string& pad) {
  std::error_code ec;
  const fs::file_status st = fs::status(pad, ec);
  if (ec || !fs::exists(st)) return false;
  const fs::perms p = st.permissions();
  return (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

bool ZelfdeBestand(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (a.empty() || b.empty()) return false;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

bool HeeftExtensieWnf(const std::string& pad) { return SameTextIgnoringCase(fs::path(pad).extension().string(), ".wnf"); }

bool IsKoppeling(const std::string& pad) {
  std::error_code ec;
  return fs::is_symlink(pad, ec);
}

}  // namespace

// The file's identity, size and moment of change as they are now (through a link).
TNetwerkVenster::TBestandStand TNetwerkVenster::StandVan(const std::string& pad) {
  TBestandStand s;
  struct stat st {};
  if (pad.empty() || ::stat(pad.c_str(), &st) != 0) return s;
  s.Bekend = true;
  s.Apparaat = static_cast<uint64_t>(st.st_dev);
  s.Inode = static_cast<uint64_t>(st.st_ino);
  s.Grootte = static_cast<int64_t>(st.st_size);
  s.Tijd = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.Status = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return s;
}

bool TNetwerkVenster::MagAndermansVersieVervangen(const std::string& pad) {
  const TBestandStand nu = StandVan(pad);
  if (!bestandStand_.Bekend || !nu.Bekend || nu == bestandStand_) return true;
  return UI().MessageDlg(Vertaal("Het bestand") + " " + pad + " " +
                             Vertaal("is gewijzigd sinds het werd geopend. Overschrijven?") + "\r\n" +
                             Vertaal("Met Nee blijft het bestand zoals het is; met Opslaan als bewaart u het netwerk onder een andere naam."),
                         TMsgDlgType::mtWarning, mbYesNo) == mrYes;
}

void TNetwerkVenster::NieuwNetwerkOpzet() {
  if (ProgramOptions) netwerk_->Valuta = ProgramOptions->Valuta;
  // A new network is dated the day it is made: its properties show that, not the zero date.
  netwerk_->Eigenschappen.Datum = Today();
  CreateDefaultGrowths(*netwerk_);
  CreateDefaultPatterns(*netwerk_);
}

void TNetwerkVenster::InitNieuwNetwerk() {
  NieuwNetwerkOpzet();
  AddNewSheet();
  FillSheetTabs();
  NetworkChanged(0);
  TabControlChange();
}

void TNetwerkVenster::ImportWizard() {
  NieuwNetwerkOpzet();
  // The wizard adds and connects objects: islands and meshes are made anew.
  if (Tools.WizardUit && Tools.WizardUit(*netwerk_)) NetworkChanged(8);
  // A wizard that built nothing still leaves a network that can be drawn on.
  if (netwerk_->SheetLijst.empty()) AddNewSheet();
  FillSheetTabs();
  TabControlChange();
}

namespace {

// The full name of a file named from the current folder, so that the window, its macros and
// its copies know its folder: the folder joined in front, steps "." left out (a ".." stays, a
// link before it decides where it leads).
std::string VolledigeNaam(const std::string& naam) {
  if (naam.empty()) return naam;
  std::error_code ec;
  const fs::path pad = fs::absolute(PathFromUtf8(naam), ec);
  if (ec) return naam;
  fs::path volledig;
  for (const fs::path& deel : pad)
    if (deel != ".") volledig /= deel;
  return PathToUtf8(volledig);
}

}  // namespace

bool TNetwerkVenster::MOpenNetwerk(const std::string& gegevenNaam, int32_t meldingen) {
  const std::string fileName = VolledigeNaam(gegevenNaam);
  TStringList berichten;
  int32_t code = OpenNetworkFileRefused;
  // A backup copy that a run of the program left behind is offered before the file is read,
  // and read from what the offer judged (held open in kopie).
  TFd kopie;
  const std::string bron = meldingen != 0 ? KiesAchtergelatenKopie(fileName, kopie) : fileName;
  bestandStand_ = StandVan(fileName);
  {
    TBusyScope busy;
    if (ProgramOptions) netwerk_->Valuta = ProgramOptions->Valuta;
    try {
      code = OpenNetworkFile(*netwerk_, bron, berichten);
    } catch (const std::exception& e) {
      berichten.Add(e.what());
      code = OpenNetworkFileRefused;
    }
  }
  // The copy's content belongs to the file: it keeps the file's name and is saved there.
  const bool uitKopie = bron != fileName && !netwerk_->FileNaam.empty();
  if (uitKopie) netwerk_->FileNaam = fileName;
  bool resultaat = false;
  auto opzet = [&] {
    FillSheetTabs();
    TStringList ks;
    if (!netwerk_->FileNaam.empty()) LeesKortsluitvermogens(*netwerk_, ShortCircuitCurrentFileName(netwerk_->FileNaam), ks);
    for (int i = 0; i < ks.Count(); ++i) berichten.Add(ks[i]);
    // Labels the file left at their anchors get their default places, and branch courses
    // that no longer reach their nodes are routed anew, before anything is drawn.
    InitTextOffsets(*netwerk_);
    NetworkChanged(1);
    TabControlChange();
  };
  koppelingBijOpenen_ = IsKoppeling(fileName);
  if (code == OpenNetworkFileRead) {
    OpeningNetwork = true;
    SetCaption(BestandsDeel(netwerk_->FileNaam));
    if (Omgeving.RecentNetwerk) Omgeving.RecentNetwerk(netwerk_->FileNaam);
    opzet();
    if (uitKopie) Modified = BackupModified = true;  // what the copy holds is not in the file yet
    resultaat = true;
    if (berichten.Count() > 0 && meldingen != 0) ToonWaarschuwingen(berichten, TMsgDlgType::mtWarning, "Waarschuwingen");
    NaOpenenNetwerk(fileName, meldingen != 0);
    OpeningNetwork = false;
    DrawNetwork();
  } else {
    opzet();
    SetCaption(BestandsDeel(netwerk_->FileNaam.empty() ? fileName : netwerk_->FileNaam));
    const std::string caption = Vertaal("Fouten in") + " " + (netwerk_->FileNaam.empty() ? fileName : netwerk_->FileNaam);
    bool door = false;
    if (Omgeving.BewerkTekst) {
      door = Omgeving.BewerkTekst(caption, berichten, Vertaal("Doorgaan?"));
    } else {
      std::string tekst = caption;
      for (int i = 0; i < berichten.Count(); ++i) tekst += "\n" + berichten[i];
      door = UI().MessageDlg(tekst + "\n" + Vertaal("Doorgaan?"), TMsgDlgType::mtWarning, mbOKCancel) == mrOk;
    }
    if (door && code == OpenNetworkFilePartial) {
      resultaat = true;
      UI().MessageDlg(Vertaal("De foutieve objecten zijn niet ingelezen."), TMsgDlgType::mtWarning, mbOK);
      NaOpenenNetwerk(fileName, meldingen != 0);
    }
  }
  Ververs();
  return resultaat;
}

void TNetwerkVenster::NaOpenenNetwerk(const std::string& fileName, bool meldingen) {
  if (meldingen && ProgramOptions && ProgramOptions->ToonCommentaar && netwerk_->Commentaar.Count() > 0)
    MEditCommentaar();
  const int32_t ongeplaatst = CountUnplacedObjects(*netwerk_);
  if (ongeplaatst > 0 && meldingen)
    UI().MessageDlg(caption_ + " " + Vertaal("bevat") + " " + std::to_string(ongeplaatst) + " " +
                        Vertaal("ongeplaatste objecten") + "." + "\n" +
                        Vertaal("Doe Start | Bewerken | Grafisch | Plaatsen om deze objecten te plaatsen."),
                    TMsgDlgType::mtWarning, mbOK);
  // Prices of a network that names no currency: the user says which they are in.
  if (meldingen && netwerk_->Valuta.empty() && NetworkHasCablePrices(*netwerk_) && NetwerkDialogen.Valuta) {
    std::string valuta;
    if (NetwerkDialogen.Valuta(valuta)) netwerk_->Valuta = Trim(valuta);
  } else if (meldingen && netwerk_->Valuta.empty() && NetworkHasCablePrices(*netwerk_)) {
    std::vector<std::string> codes;
    for (int32_t nr = 2; nr <= 26; ++nr) {
      std::string code;
      ValutaCode(nr, code);
      codes.push_back(code);
    }
    std::vector<int32_t> gekozen;
    if (UI().PickFromList(Vertaal("Valuta"), codes, false, gekozen) && !gekozen.empty() && gekozen[0] >= 0 &&
        gekozen[0] < static_cast<int32_t>(codes.size()))
      netwerk_->Valuta = codes[static_cast<size_t>(gekozen[0])];
  }
  std::string vorigeValuta;
  if (!ConvertNetworkCablePrices(*netwerk_, vorigeValuta) && meldingen)
    UI().MessageDlg(Vertaal("De prijzen in het netwerk konden niet automatisch geconverteerd worden van") + " " +
                        vorigeValuta + " " + Vertaal("naar") + " " + netwerk_->Valuta + ".",
                    TMsgDlgType::mtWarning, mbOK);
  const int32_t verschillen = CheckTypeDifferences(*netwerk_);
  if (verschillen > 0 && meldingen)
    UI().MessageDlg(Vertaal("De typegegevens van") + " " + std::to_string(verschillen) + " " +
                        Vertaal("(onderdelen van) objecten verschillen van die uit het typebestand.") + "\r\n" +
                        Vertaal("Om te updaten: Alles selecteren en Bewerken, Speciaal, Typen updaten."),
                    TMsgDlgType::mtWarning, mbOK);
  NFProtection = 0;
  const TStringList& gebruikers = netwerk_->Eigenschappen.Gebruikers;
  if (gebruikers.Count() > 0) {
    const std::string ik = EigenHouder().Gebruiker;
    bool bekend = false;
    for (int i = 0; i < gebruikers.Count(); ++i) bekend = bekend || (!ik.empty() && SameTextIgnoringCase(gebruikers[i], ik));
    if (!bekend) {
      NFProtection = -1;
      if (meldingen)
        UI().MessageDlg(Vertaal("U bent niet geautoriseerd om dit netwerkbestand op te slaan."),
                        TMsgDlgType::mtWarning, mbOK);
    }
  }
  if (NFProtection == 0) ZetVergrendeling(fileName, meldingen);
}

void TNetwerkVenster::ZetVergrendeling(const std::string& fileName, bool meldingen) {
  std::error_code ec;
  if (!fs::exists(fileName, ec)) return;
  TSlotHouder ander;
  if (!ProgramOptions || !ProgramOptions->NFProtection) {
    // Without locking a lock of another still tells that the file is in use.
    if (LeesSlot(fileName, ander) && !(ander.Proces == EigenHouder().Proces && ander.Host == EigenHouder().Host)) {
      TSlotHouder h;
      if (NeemSlot(fileName, h) == TSlotUitkomst::Genomen) GeefSlotVrij(fileName);  // it was stale
      else if (meldingen &&
               UI().MessageDlg(fileName + " " + Vertaal("is in gebruik door") + " " + SlotHouderNaam(ander) + "." +
                                   "\r\n" + Vertaal("Wilt u het bestand als 'alleen lezen' openen?"),
                               TMsgDlgType::mtWarning, mbYesNo) == mrYes)
        NFProtection = -1;
    }
    return;
  }
  switch (NeemSlot(fileName, ander)) {
    case TSlotUitkomst::Genomen:
      NFProtection = 1;
      slotBestand_ = fileName;
      break;
    case TSlotUitkomst::DoorAnder:
      // A live holder keeps its lock: this window opens the network read-only and says who has it.
      NFProtection = -1;
      if (meldingen)
        UI().MessageDlg(fileName + " " + Vertaal("is in gebruik door") + " " + SlotHouderNaam(ander) + "." + "\r\n" +
                            Vertaal("Het netwerk wordt als 'alleen lezen' geopend."),
                        TMsgDlgType::mtWarning, mbOK);
      break;
    case TSlotUitkomst::Versperd:
      // A folder of someone's under the lock's name may hold what they keep: it stays, and
      // without a lock the network is not written.
      NFProtection = -1;
      if (meldingen)
        UI().MessageDlg(SlotBestandNaam(fileName) + " " +
                            Vertaal("is een map; daarom kan het netwerk niet vergrendeld worden en wordt het als 'alleen lezen' geopend.") +
                            "\r\n" + Vertaal("Hernoem of verwijder die map om het netwerk weer op te kunnen slaan."),
                        TMsgDlgType::mtWarning, mbOK);
      break;
    case TSlotUitkomst::Fout:
      break;  // a folder we may not write in: a later save reports it
  }
}

void TNetwerkVenster::VrijVergrendeling() {
  if (!slotBestand_.empty()) GeefSlotVrij(slotBestand_);
  slotBestand_.clear();
  if (NFProtection == 1) NFProtection = 0;
}

void TNetwerkVenster::MShowNetwerk(TNetwerk& netwerk, const std::string& caption) {
  {
    TBusyScope busy;
    CopyNetwork(netwerk, *netwerk_, true);
  }
  netwerk_->FileNaam.clear();
  bestandStand_ = {};
  SetCaption(caption);
  RefreshSheetTabs();
  InitTextOffsets(*netwerk_);
  NetworkChanged(1);
  TabControlChange();
}

bool TNetwerkVenster::SchrijfNetwerk(const std::string& fileName, int32_t versie, bool verifieer) {
  TStringList berichten;
  std::vector<std::string> smaller;
  bool goed = false;
  try {
    TBusyScope busy;
    const TNarrowedFiles narrowed;
    goed = SaveNetworkFile(*netwerk_, fileName, versie, verifieer && ProgramOptions && ProgramOptions->VerifieerOpslaan,
                           &berichten);
    // Another user's network, or one whose group cannot come along: who may read it is said.
    smaller = narrowed.Names();
  } catch (const std::exception& e) {
    berichten.Add(e.what());
    goed = false;
  }
  if (!goed) {
    std::string tekst = Vertaal("Fout bij opslaan") + " " + fileName + ".";
    for (int i = 0; i < berichten.Count(); ++i) tekst += "\r\n" + berichten[i];
    for (const std::string& name : smaller) tekst += "\r\n" + NarrowedFileText(name);
    UI().MessageDlg(tekst, TMsgDlgType::mtError, mbCancel);
  } else if (berichten.Count() > 0 || !smaller.empty()) {
    // Saved, but the previous version is not where the user looks for it, or fewer may read it.
    // The bar says it short of a file fewer may read, naming it by its name, that the reason
    // stands whole beside it; its tip says it whole, naming it by its full name.
    std::string tekst, tip;
    const auto voegToe = [&](const std::string& kort, const std::string& heel) {
      tekst += (tekst.empty() ? "" : " ") + kort;
      tip += (tip.empty() ? "" : " ") + heel;
    };
    for (int i = 0; i < berichten.Count(); ++i) voegToe(berichten[i], berichten[i]);
    for (const std::string& name : smaller)
      voegToe(NarrowedFileShortText(PathToUtf8(PathFromUtf8(name).filename())), NarrowedFileText(name));
    UI().ShowStatusWithTip(tekst, tip);
  }
  return goed;
}

bool TNetwerkVenster::VerliesAanvaard(int32_t versie) {
  TStringList verlies;
  if (!ListDataLostInOldFormat(*netwerk_, versie, verlies)) return true;
  return ShowMessagesInDialogs(UiMeldingDialoog(), verlies, TDialogKind::Information, dbOk | dbCancel) == dbOk;
}

void TNetwerkVenster::MBewaarNetwerk() {
  if (IsBlankText(netwerk_->FileNaam)) {
    MBewaarAlsNetwerk();
    return;
  }
  if (Rekent()) return;
  // The history questions are answered before every save; their answer does not stop it.
  if (netwerk_->Eigenschappen.HistorieVragen) MEditEigenschappen(1);
  NetwerkBewaard = false;
  // An unauthorised user, or a window that found the file in use, does not write its file.
  if (NFProtection == -1) {
    UI().MessageDlg(netwerk_->FileNaam + " " + Vertaal("is beschermd tegen overschrijven."), TMsgDlgType::mtError,
                    mbCancel);
    Ververs();
    return;
  }
  std::string oud;
  if (!HeeftExtensieWnf(netwerk_->FileNaam)) {
    oud = netwerk_->FileNaam;
    netwerk_->FileNaam = fs::path(netwerk_->FileNaam).replace_extension(".wnf").string();
    SetCaption(BestandsDeel(netwerk_->FileNaam));
  }
  if (IsAlleenLezen(netwerk_->FileNaam)) {
    UI().MessageDlg(netwerk_->FileNaam + " " + Vertaal("is beschermd tegen overschrijven."), TMsgDlgType::mtError,
                    mbCancel);
    Ververs();
    return;
  }
  // A file that was no link when it was opened and is one now has been replaced by someone:
  // the save would land in the file the link leads to, which the user never chose.
  if (!koppelingBijOpenen_ && IsKoppeling(netwerk_->FileNaam)) {
    UI().MessageDlg(netwerk_->FileNaam + " " +
                        Vertaal("is na het openen vervangen door een koppeling naar een ander bestand; het netwerk is niet opgeslagen.") +
                        "\r\n" + Vertaal("Met Opslaan als kunt u het toch daar opslaan."),
                    TMsgDlgType::mtError, mbCancel);
    Ververs();
    return;
  }
  // Another program (another window on the file, a colleague's save) wrote the file since this
  // window read or saved it: its work is not replaced without the user's say.
  if (!MagAndermansVersieVervangen(netwerk_->FileNaam)) {
    Ververs();
    return;
  }
  // A plain save writes the version of the last "Opslaan als": what that version, or the code
  // page, cannot hold of the network now is asked as "Opslaan als" asks it.
  if (!VerliesAanvaard(netwerk_->SavedVersie)) {
    if (!IsBlankText(oud)) {
      netwerk_->FileNaam = oud;
      SetCaption(BestandsDeel(oud));
    }
    Ververs();
    return;
  }
  if (SchrijfNetwerk(netwerk_->FileNaam, netwerk_->SavedVersie)) {
    bestandStand_ = StandVan(netwerk_->FileNaam);
    if (slotBestand_.empty() && ProgramOptions && ProgramOptions->NFProtection) ZetVergrendeling(netwerk_->FileNaam, false);
    NetworkChanged(2);
    NetwerkBewaard = true;
    if (Omgeving.RecentNetwerk) Omgeving.RecentNetwerk(netwerk_->FileNaam);
    if (!IsBlankText(oud) &&
        UI().MessageDlg(Vertaal("Uw netwerk is bewaard met de nieuwe extensie: wnf.") + "\r\n" +
                            Vertaal("Wilt u netwerk") + " " + oud + ", " + Vertaal("met de oude extensie, verwijderen?"),
                        TMsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
      std::error_code ec;
      fs::remove(oud, ec);
    }
  }
  Ververs();
}

void TNetwerkVenster::MBewaarAlsNetwerk() {
  NetwerkBewaard = false;
  if (Rekent()) return;
  if (netwerk_->Eigenschappen.HistorieVragen) MEditEigenschappen(1);
  TFileChoice keuze;
  keuze.Title = Vertaal("Opslaan netwerk");
  keuze.InitialDir = netwerk_->FileNaam.empty() ? (ProgramOptions ? ProgramOptions->Dir_NetwerkFiles : std::string())
                                                : fs::path(netwerk_->FileNaam).parent_path().string();
  keuze.DefaultExt = "wnf";
  // A version is offered only where its writer exists in this build.
  std::vector<int32_t> versies;
  for (int32_t v = FormatVersionCurrent; v >= FormatVersionOldest; --v) {
    if (!GetNetworkFileWriter(v)) continue;
    if (!keuze.Filter.empty()) keuze.Filter += "|";
    const std::string naam = FormatVersionName(v);  // "W7.15"
    keuze.Filter += Vertaal("Wexa-" + naam.substr(1) + "-netwerkbestand (*.wnf)") + "|*.wnf";
    versies.push_back(v);
  }
  keuze.FileName = netwerk_->FileNaam.empty() ? caption_ + ".wnf" : BestandsDeel(netwerk_->FileNaam);
  keuze.FilterIndex = 1;
  for (size_t i = 0; i < versies.size(); ++i)
    if (versies[i] == netwerk_->SavedVersie) keuze.FilterIndex = static_cast<int32_t>(i) + 1;
  std::string gekozen;
  int32_t filter = keuze.FilterIndex;
  if (!UI().ChooseSaveFileFilter(keuze, gekozen, filter) || gekozen.empty()) {
    Ververs();
    return;
  }
  const bool eigen = ZelfdeBestand(gekozen, netwerk_->FileNaam);
  if ((eigen && NFProtection == -1) || (IsAlleenLezen(gekozen) && !(eigen && NFProtection == 1))) {
    UI().MessageDlg(gekozen + " " + Vertaal("is beschermd tegen overschrijven."), TMsgDlgType::mtError, mbCancel);
    Ververs();
    return;
  }
  // Another window's lock on the chosen file keeps it from being overwritten under it.
  TSlotHouder ander;
  if (!eigen && LeesSlot(gekozen, ander)) {
    TSlotHouder h;
    if (NeemSlot(gekozen, h) == TSlotUitkomst::Genomen) {
      GeefSlotVrij(gekozen);  // it was stale
    } else {
      UI().MessageDlg(gekozen + " " + Vertaal("is in gebruik door") + " " + SlotHouderNaam(ander) + ".",
                      TMsgDlgType::mtError, mbCancel);
      Ververs();
      return;
    }
  }
  // Saved under its own name again, the file another program wrote since is no more replaced
  // without the user's say than by a plain save.
  if (eigen && !MagAndermansVersieVervangen(gekozen)) {
    Ververs();
    return;
  }
  const size_t index = static_cast<size_t>(std::max(1, filter) - 1);
  const int32_t versie = index < versies.size() ? versies[index] : FormatVersionCurrent;
  if (!VerliesAanvaard(versie)) {
    Ververs();
    return;
  }
  if (SchrijfNetwerk(gekozen, versie)) {
    bestandStand_ = StandVan(gekozen);
    if (!eigen) VrijVergrendeling();
    koppelingBijOpenen_ = IsKoppeling(gekozen);
    netwerk_->FileNaam = gekozen;
    netwerk_->SavedVersie = versie;
    SetCaption(BestandsDeel(gekozen));
    if (!eigen || slotBestand_.empty()) {
      NFProtection = 0;
      if (ProgramOptions && ProgramOptions->NFProtection) ZetVergrendeling(gekozen, false);
    }
    if (Omgeving.RecentNetwerk) Omgeving.RecentNetwerk(gekozen);
    NetworkChanged(2);
    NetwerkBewaard = true;
  }
  Ververs();
}

bool TNetwerkVenster::CloseQuery() {
  sluitenGoedgekeurd_ = false;
  if (Rekent()) return false;
  if (!Modified) return sluitenGoedgekeurd_ = true;
  const std::string naam = IsBlankText(netwerk_->FileNaam) ? caption_ : BestandsDeel(netwerk_->FileNaam);
  const bool opslaan = NFProtection != -1;
  std::string vraag = Vertaal(opslaan ? "Wilt u de wijzigingen in #StrFileNaam opslaan?"
                                      : "Wilt u de wijzigingen in #StrFileNaam opslaan als?");
  if (const size_t p = vraag.find("#StrFileNaam"); p != std::string::npos) vraag.replace(p, 12, naam);
  switch (UI().MessageDlg(vraag, TMsgDlgType::mtConfirmation, mbYesNoCancel)) {
    case mrYes:
      if (opslaan) MBewaarNetwerk();
      else MBewaarAlsNetwerk();
      return sluitenGoedgekeurd_ = NetwerkBewaard;
    case mrNo: return sluitenGoedgekeurd_ = true;
    default: return false;
  }
}

// ---- Backups ----

namespace {

// How many copies of one network the backup folder may hold from runs that did not end well.
constexpr int MaxBackupNamen = 20;
// A copy name that stayed empty this long is what a run left that died before its first copy
// was written (or that could not write it), not one whose copy is on its way.
constexpr time_t LegeKopieSeconden = 60;

// The folder of this user's copies: the backup folder of the options, or, where others may
// write it, a folder of this user's alone inside it (made when maken), so that nobody else can
// put a copy or a link under this user's names. Without maken, the folder that would be made
// when it is not there yet. Empty when there is none; fout then says why.
std::string BackupMap(bool maken, std::string* fout = nullptr) {
  if (!ProgramOptions || IsBlankText(ProgramOptions->Dir_Backup)) return {};
  const fs::path map = PathFromUtf8(ProgramOptions->Dir_Backup);
  if (!maken) {
    if (const fs::path eigen = ExistingPrivateFolderIn(map); !eigen.empty()) return PathToUtf8(eigen);
    struct stat st {};
    const bool gedeeld = ::stat(map.c_str(), &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return PathToUtf8(gedeeld ? map / ("wexa-" + std::to_string(::geteuid())) : map);
  }
  if (!DirectoryExists(map)) {
    if (fout) *fout = std::strerror(ENOENT);
    return {};
  }
  try {
    return PathToUtf8(PrivateFolderIn(map));
  } catch (const std::exception& e) {
    if (fout) *fout = e.what();
    return {};
  }
}

// Every folder of the backup folder where this user's runs may have left a copy: its folder of
// this user's alone, and every other one an earlier run made there, whatever another user did
// meanwhile with the name "wexa-<uid>".
std::vector<std::string> AlleBackupMappen() {
  std::vector<std::string> mappen;
  if (!ProgramOptions || IsBlankText(ProgramOptions->Dir_Backup)) return mappen;
  for (const fs::path& map : PrivateFoldersIn(PathFromUtf8(ProgramOptions->Dir_Backup)))
    mappen.push_back(PathToUtf8(map));
  return mappen;
}

// The backup names of a network in the folder, the first one first: "~" + name + "_" + a hash
// of the full path + ".~wnf", so that two networks of one name in different folders get
// different copies; the further ones end in "-2", "-3", ...
std::vector<std::string> BackupNamen(const std::string& fileNaam, const std::string& caption, const std::string& map) {
  if (map.empty()) return {};
  const std::string bron = fileNaam.empty() ? caption : fs::absolute(fileNaam).lexically_normal().string();
  const std::string stam = fileNaam.empty() ? caption : fs::path(fileNaam).stem().string();
  uint32_t h = 2166136261u;  // FNV-1a: stable across runs, unlike std::hash
  for (unsigned char c : bron) h = (h ^ c) * 16777619u;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", h);
  std::vector<std::string> namen;
  // A stem as long as a file name may be is shortened, so that the longest names get copies too.
  for (int i = 1; i <= MaxBackupNamen; ++i) {
    const std::string staart = "_" + std::string(hex) + (i == 1 ? std::string() : "-" + std::to_string(i)) + ".~wnf";
    namen.push_back((fs::path(map) / FileNameBeside("~", stam, staart)).string());
  }
  return namen;
}

// The cause in the save's message about the copy ("... <naam> (<oorzaak>)"), which the save
// hands on as a line of its messages; the whole message when it names no cause of the copy.
std::string OorzaakIn(const std::string& melding, const std::string& naam) {
  const std::size_t p = melding.find(naam + " (");
  if (naam.empty() || p == std::string::npos || melding.back() != ')') return melding;
  const std::size_t begin = p + naam.size() + 2;
  return melding.substr(begin, melding.size() - begin - 1);
}

bool GeschrevenDezeRun(const std::string& naam) { return SessionBackupFiles.IndexOf(naam) >= 0; }

// What a window's copy is taken for: the network (by its full path or caption) in the backup
// folder of the options.
std::string BackupSleutel(const std::string& fileNaam, const std::string& caption) {
  const std::string bron = fileNaam.empty() ? caption : fs::absolute(fileNaam).lexically_normal().string();
  return (ProgramOptions ? ProgramOptions->Dir_Backup : std::string()) + "\n" + bron;
}

// A copy name that a run left empty when it died before its copy was written: this user's,
// long enough ago, and no program writing it now. Removed, the name is free again, and the
// next write of it removes the hidden temporary file that run left beside it, as a save does.
bool RuimLegeKopieOp(const std::string& naam) {
  struct stat st {};
  if (::lstat(naam.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0 || st.st_uid != ::geteuid() ||
      st.st_mtime > ::time(nullptr) - LegeKopieSeconden || WriteInProgress(PathFromUtf8(naam)))
    return false;
  return ::unlink(naam.c_str()) == 0;
}

// A copy that another run left, as the offer takes it: this user's own regular file of one
// name, opened without following a link, not empty and newer than the network's file. It stays
// open in fd, so that what is read is what was judged, whatever takes its name meanwhile.
std::optional<double> AchtergelatenKopie(const std::string& naam, const struct timespec& bestand, TFd& fd) {
  fd = TFd{::open(naam.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  struct stat st {};
  if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0) return std::nullopt;
  const bool eigen = S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 && st.st_size > 0;
  const bool nieuwer = st.st_mtim.tv_sec > bestand.tv_sec ||
                       (st.st_mtim.tv_sec == bestand.tv_sec && st.st_mtim.tv_nsec > bestand.tv_nsec);
  if (!eigen || !nieuwer) return std::nullopt;
  using namespace std::chrono;
  return SystemTimeToDayNumber(system_clock::time_point(
      duration_cast<system_clock::duration>(seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec))));
}

}  // namespace

std::string TNetwerkVenster::BackupFileName() const {
  if (backupVoor_ == BackupSleutel(netwerk_->FileNaam, caption_) && !backupBestand_.empty()) return backupBestand_;
  const std::vector<std::string> namen = BackupNamen(netwerk_->FileNaam, caption_, BackupMap(false));
  return namen.empty() ? std::string() : namen.front();
}

std::string TNetwerkVenster::NeemBackupBestand(std::string& fout) {
  if (!ProgramOptions || IsBlankText(ProgramOptions->Dir_Backup)) return {};
  const std::string sleutel = BackupSleutel(netwerk_->FileNaam, caption_);
  if (backupVoor_ == sleutel && !backupBestand_.empty()) return backupBestand_;
  const std::vector<std::string> namen = BackupNamen(netwerk_->FileNaam, caption_, BackupMap(true, &fout));
  if (namen.empty()) return {};
  // A copy that another run left (the only one of what it had not saved, when it crashed) is
  // never written over: this window takes the first name that is free, made at once so that
  // another program starting now cannot take it too, or one this run already wrote.
  // The names are made through a descriptor of the folder, which must be the user's alone.
  std::shared_ptr<TWriteFolder> map;
  try {
    map = OpenWriteFolder(PathFromUtf8(namen.front()).parent_path(), namen.front());
  } catch (const std::exception& e) {
    fout = WriteFailureCause(e);
    return {};
  }
  if (map->OthersMayWrite()) {
    fout = Vertaal("de map is niet van u alleen") + ": " + PathToUtf8(map->Path());
    return {};
  }
  for (const std::string& naam : namen) {
    if (!GeschrevenDezeRun(naam)) {
      const std::string entry = PathToUtf8(PathFromUtf8(naam).filename());
      const auto maak = [&](int& e) {
        const int fd = ::openat(map->Fd(), entry.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        e = fd < 0 ? errno : 0;
        return fd;
      };
      int e = 0;
      int fd = maak(e);
      if (e == EEXIST && RuimLegeKopieOp(naam)) fd = maak(e);
      if (e == EEXIST) continue;
      if (fd < 0) {
        fout = std::strerror(e);
        return {};
      }
      ::close(fd);
      SessionBackupFiles.Add(naam);  // removed when the program ends
    }
    backupVoor_ = sleutel;
    backupBestand_ = naam;
    return naam;
  }
  fout = Vertaal("te veel reservekopieën van eerdere sessies in") + " " + fs::path(namen.front()).parent_path().string();
  return {};
}

std::string TNetwerkVenster::KiesAchtergelatenKopie(const std::string& fileName, TFd& gekozenKopie) {
  struct stat bestand {};
  if (::stat(fileName.c_str(), &bestand) != 0) return fileName;
  struct TKopie {
    std::string Naam;
    double Moment;
    TFd Fd;
  };
  std::vector<TKopie> kopieen;
  for (const std::string& map : AlleBackupMappen())
    for (const std::string& naam : BackupNamen(fileName, caption_, map)) {
      if (GeschrevenDezeRun(naam)) continue;
      TFd fd;
      if (const std::optional<double> moment = AchtergelatenKopie(naam, bestand.st_mtim, fd))
        kopieen.push_back({naam, *moment, std::move(fd)});
    }
  if (kopieen.empty()) return fileName;
  std::stable_sort(kopieen.begin(), kopieen.end(), [](const TKopie& a, const TKopie& b) { return a.Moment > b.Moment; });
  const std::string uitleg =
      Vertaal("Het programma is waarschijnlijk niet goed afgesloten; de kopie bevat dan wat toen niet was opgeslagen.");
  std::string vraag;
  if (kopieen.size() == 1) {
    vraag = Vertaal("Er is een reservekopie van") + " " + BestandsDeel(fileName) + " " +
            Vertaal("die nieuwer is dan het bestand zelf") + " (" + DateTimeToText(kopieen[0].Moment) + "):" + "\r\n" +
            kopieen[0].Naam + "\r\n" + uitleg + "\r\n\r\n" +
            Vertaal("Wilt u de reservekopie openen? De kopie zelf blijft bewaard.");
  } else {
    // Each run that died left its own work: every copy is named, the newest first.
    vraag = Vertaal("Er zijn") + " " + std::to_string(kopieen.size()) + " " + Vertaal("reservekopieën van") + " " +
            BestandsDeel(fileName) + " " + Vertaal("die nieuwer zijn dan het bestand zelf") + ":";
    for (const TKopie& k : kopieen) vraag += "\r\n- " + DateTimeToText(k.Moment) + ": " + k.Naam;
    vraag += "\r\n" + uitleg + "\r\n\r\n" +
             Vertaal("Wilt u een van de reservekopieën openen? De kopieën zelf blijven bewaard.");
  }
  if (UI().MessageDlg(vraag, TMsgDlgType::mtWarning, mbYesNo) != mrYes) return fileName;
  std::size_t gekozen = 0;
  if (kopieen.size() > 1) {
    std::vector<std::string> regels;
    for (const TKopie& k : kopieen) regels.push_back(BestandsDeel(k.Naam) + " (" + DateTimeToText(k.Moment) + ")");
    std::vector<int32_t> keuze{0};
    if (!UI().PickFromList(Vertaal("Reservekopie openen"), regels, false, keuze) || keuze.size() != 1 || keuze[0] < 0 ||
        keuze[0] >= static_cast<int32_t>(kopieen.size()))
      return fileName;
    gekozen = static_cast<size_t>(keuze[0]);
  }
  // Read from what was judged: a name in a folder that others may rename could lead elsewhere now.
  const std::string lezen = PathToUtf8(DescriptorPath(kopieen[gekozen].Fd.fd));
  // Only a copy that reads cleanly takes the file's place. The copy itself stays as it is (it
  // may be another program's, still running on the network): this window writes its own.
  TNetwerk* proef = CreateNetwork();
  TStringList berichten;
  int32_t code = OpenNetworkFileRefused;
  try {
    code = OpenNetworkFile(*proef, lezen, berichten);
  } catch (const std::exception& e) {
    berichten.Add(e.what());
  }
  ClearNetwork(*proef);
  FreeNetwork(proef);
  if (code != OpenNetworkFileRead) {
    std::string tekst = Vertaal("De reservekopie kon niet volledig gelezen worden; het bestand zelf wordt geopend en de kopie blijft bewaard") + ": " + kopieen[gekozen].Naam;
    for (int i = 0; i < berichten.Count(); ++i) tekst += "\r\n" + berichten[i];
    UI().MessageDlg(tekst, TMsgDlgType::mtWarning, mbOK);
    return fileName;
  }
  gekozenKopie = std::move(kopieen[gekozen].Fd);
  return lezen;
}

void TNetwerkVenster::BackupTimerTimer() {
  if (!BackupModified || Rekent()) return;
  // The cause first: the status bar cuts a long path, not why the copy failed.
  const auto mislukt = [](const std::string& oorzaak, const std::string& plek) {
    UI().ShowStatus(Vertaal("Reservekopie mislukt") + " (" + oorzaak + "): " + plek);
  };
  std::string fout;
  const std::string naam = NeemBackupBestand(fout);
  if (naam.empty()) {
    if (!fout.empty()) mislukt(fout, ProgramOptions ? ProgramOptions->Dir_Backup : std::string());
    return;
  }
  const int32_t versie = GetNetworkFileWriter(netwerk_->SavedVersie) ? netwerk_->SavedVersie : FormatVersionCurrent;
  TStringList berichten;
  bool goed = false;
  try {
    goed = SaveNetworkFile(*netwerk_, naam, versie, false, &berichten);
  } catch (const std::exception& e) {
    berichten.Add(e.what());
  }
  if (goed) {
    BackupModified = false;
    return;
  }
  const std::string oorzaak = berichten.Count() > 0 ? OorzaakIn(berichten[0], naam) : Vertaal("onbekende fout");
  // The empty name it took stays no leftover: the next tick takes a name anew.
  struct stat st {};
  if (::lstat(naam.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 && ::unlink(naam.c_str()) == 0) {
    if (const int i = SessionBackupFiles.IndexOf(naam); i >= 0) SessionBackupFiles.Delete(i);
    backupBestand_.clear();
  }
  mislukt(oorzaak, naam);
}

}  // namespace wexa
