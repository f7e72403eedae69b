/*
 * Writes a copy of the window's network into a private temporary folder and hands it out, as a
 * mail attachment or by FTP. Both commands stop while Rekent() holds, then let SchrijfKopie get
 * the folder, compose the dated name and write the file. The mail path zips a large copy and
 * leaves the files in the folder, where the mail program can still read them; the FTP path removes
 * the copy once the upload returns. The folder's path lives in one static object shared by all
 * calls.
 */
#include "core/windows/network/uitwisseling.h"

#include <stdlib.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/fileformat/savenetwerk.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/ftpupload.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/clock.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"
#include "platform/datetime.h"
#include "platform/utf8.h"

namespace wexa {

namespace fs = std::filesystem;

namespace {

// Removes the folder when the program ends.
struct TPriveMap {
  std::string Pad;
  ~TPriveMap() {
    if (Pad.empty()) return;
    std::error_code ec;
    fs::remove_all(Pad, ec);
  }
};

TPriveMap& PriveMap() {
  static TPriveMap map;
  return map;
}

}  // namespace

std::string SafeCopyStem(const std::string& caption) {
  std::string naam = caption;
  if (const size_t p = naam.find_last_of("/\\"); p != std::string::npos) naam.erase(0, p + 1);
  if (naam.size() >= 4) {
    std::string ext = naam.substr(naam.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".wnf") naam.resize(naam.size() - 4);
  }
  std::string r;
  for (const char c : naam) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes of 0x80 and above pass, so multi-byte UTF-8 characters stay whole; "dir/Net:1.WNF"
    // ends as "Net_1".
    const bool slecht = u < 0x20 || u == 0x7F || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                        c == '>' || c == '|';
    r += slecht ? '_' : c;
  }
  while (!r.empty() && (r.front() == '.' || r.front() == ' ')) r.erase(0, 1);
  while (!r.empty() && r.back() == ' ') r.pop_back();
  // Cuts by characters first; the loop then drops one character at a time until the bytes fit too,
  // so no multi-byte character is split. Eighty two-byte characters, 160 bytes, end as forty.
  r = Utf8Left(r, 80);
  while (r.size() > 80) r = Utf8Left(r, Utf8Length(r) - 1);
  return r.empty() ? "Netwerk" : r;
}

std::string NetworkCopyName(const std::string& caption, double moment) {
  const double dag = std::floor(moment);
  const int64_t dagen = static_cast<int64_t>(dag) - static_cast<int64_t>(EncodeDate(2000, 1, 1));
  // Whole seconds, from the time rounded to the millisecond so 10:00:00 is not 09:59:59.
  const int64_t ms = std::llround((moment - dag) * 86400000.0);
  return SafeCopyStem(caption) + " " + std::to_string(dagen) + "_" + std::to_string(ms / 1000) + ".wnf";
}

std::string PrivateTempFolder() {
  static std::mutex slot;
  std::lock_guard<std::mutex> lock(slot);
  TPriveMap& map = PriveMap();
  std::error_code ec;
  // The known folder is reused only while it still exists; when something has deleted it, a new
  // one is made and Pad moves to that.
  if (!map.Pad.empty() && fs::is_directory(map.Pad, ec)) return map.Pad;
  fs::path basis = ProgramOptions && !ProgramOptions->Dir_Temp.empty() ? fs::path(ProgramOptions->Dir_Temp)
                                                                        : fs::temp_directory_path(ec);
  if (basis.empty()) return {};
  // mkdtemp replaces the six X's in this buffer by a unique suffix, so afterwards the string holds
  // the real path.
  std::string sjabloon = (basis / "wexa-XXXXXX").string();
  if (!mkdtemp(sjabloon.data())) return {};  // mode 0700
  map.Pad = sjabloon;
  return map.Pad;
}

bool ZipOneFile(const std::string& file, const std::string& zipFile, std::string& message) {
  const std::string tijdelijk = zipFile + ".part";
  std::error_code ec;
  // ZIP_EXCL below refuses an existing file, so a leftover from an interrupted run must go first.
  fs::remove(tijdelijk, ec);
  int fout = 0;
  zip_t* z = zip_open(tijdelijk.c_str(), ZIP_CREATE | ZIP_EXCL, &fout);
  if (!z) {
    zip_error_t e;
    zip_error_init_with_code(&e, fout);
    message = zip_error_strerror(&e);
    zip_error_fini(&e);
    return false;
  }
  bool goed = false;
  // libzip reads the source only in zip_close, so the file must stay in place until then and a
  // read error can surface there.
  if (zip_source_t* bron = zip_source_file(z, file.c_str(), 0, -1)) {
    const zip_int64_t index = zip_file_add(z, fs::path(file).filename().string().c_str(), bron, ZIP_FL_ENC_UTF_8);
    // A successful add hands bron to the archive; only after a failed add is it still ours to
    // free.
    if (index < 0) zip_source_free(bron);
    else goed = zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) == 0;
  }
  if (!goed) {
    message = zip_strerror(z);
    zip_discard(z);
    fs::remove(tijdelijk, ec);
    return false;
  }
  if (zip_close(z) != 0) {
    message = zip_strerror(z);
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(z);
    fs::remove(tijdelijk, ec);
    return false;
  }
  fs::rename(tijdelijk, zipFile, ec);
  if (ec) {
    // Taken before the clean-up, which overwrites ec.
    message = ec.message();
    fs::remove(tijdelijk, ec);
    return false;
  }
  return true;
}

// ---- The window's commands ----

bool TNetwerkVenster::SchrijfKopie(std::string& bestand) {
  // The copy goes to someone else: what it cannot hold is asked first, as a save asks it.
  if (!VerliesAanvaard(FormatVersionCurrent)) return false;
  const std::string map = PrivateTempFolder();
  if (map.empty()) {
    UI().MessageDlg(Vertaal("Geen tijdelijke map beschikbaar."), TMsgDlgType::mtError, mbCancel);
    return false;
  }
  bestand = (fs::path(map) / NetworkCopyName(caption_, Now())).string();
  return SchrijfNetwerk(bestand, FormatVersionCurrent, false);
}

void TNetwerkVenster::MMailNetwerk() {
  if (Rekent()) return;
  std::string bestand;
  if (!SchrijfKopie(bestand)) return;
  std::string bijlage = bestand;
  std::error_code ec;
  const auto grootte = fs::file_size(bestand, ec);
  // Exactly 1000000 bytes still goes as it is; 1000001 is zipped. When the size cannot be read,
  // the plain copy is attached.
  if (!ec && static_cast<int64_t>(grootte) > MailZipThreshold) {
    const std::string zip = fs::path(bestand).replace_extension(".zip").string();
    std::string melding;
    if (!ZipOneFile(bestand, zip, melding)) {
      UI().MessageDlg(Vertaal("Fout bij het schrijven naar") + " " + zip + ": " + melding, TMsgDlgType::mtError,
                      mbCancel);
      return;
    }
    bijlage = zip;
  }
  const std::string onderwerp = Vertaal("Netwerkbestand");
  const std::string tekst = Vertaal("Beste") + ",\r\n\r\n" + Vertaal("Bijgaand het betreffende netwerkbestand.") +
                            "\r\n\r\n" + Vertaal("Met vriendelijke groet,") + "\r\n\r\n\r\n";
  // Without a mail program the user still gets the copy, and is told where it is.
  if (!Omgeving.Mail || !Omgeving.Mail(onderwerp, tekst, bijlage))
    UI().MessageDlg(Vertaal("Er is geen e-mailprogramma gevonden. Het netwerkbestand staat klaar in") + " " + bijlage,
                    TMsgDlgType::mtInformation, mbOK);
}

void TNetwerkVenster::MFTPNetwerk() {
  if (Rekent()) return;
  if (Dialogen.FtpDialoog && !Dialogen.FtpDialoog(FtpSettings)) return;
  // Checked after the dialog, which may have changed the settings; without a dialog hook they are
  // used as they stand.
  if (FtpSettings.Host.empty()) {
    UI().MessageDlg(Vertaal("Geen FTP-server opgegeven."), TMsgDlgType::mtError, mbCancel);
    return;
  }
  std::string bestand;
  if (!SchrijfKopie(bestand)) return;
  TFtpUpload u;
  u.Server = FtpSettings.Host;
  u.UserName = FtpSettings.UserName;
  u.Password = FtpSettings.Password;
  u.RemoteDir = FtpSettings.Path;
  u.RemoteName = fs::path(bestand).filename().string();
  u.PlainAllowed = ProgramOptions && ProgramOptions->FtpOnversleuteld;
  std::string melding;
  bool goed = false;
  {
    TBezigTeller bezig(rekent_);
    TBusyScope busy;
    goed = Dialogen.FtpUpload ? Dialogen.FtpUpload(bestand, u, melding) : UploadFtp(bestand, u, melding);
  }
  std::error_code ec;
  // The copy goes whether or not the upload succeeded, and before the message, so an open dialog
  // does not keep it on disk.
  fs::remove(bestand, ec);
  if (!goed) UI().MessageDlg(melding.empty() ? Vertaal("FTP mislukt.") : melding, TMsgDlgType::mtError, mbCancel);
  else UI().ShowStatus(Vertaal("Netwerk verzonden naar") + " " + FtpSettings.Host);
}

}  // namespace wexa
