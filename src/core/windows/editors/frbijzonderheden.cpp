/*
 * Edits lines of "name=value" text as rows of two cells, and opens or picks the document a value
 * refers to. Setup splits the lines into rows, the cell, clipboard and row methods change them,
 * and GetOut joins them again; most cell changes go through ZetCel, which marks a row as changed,
 * and GetOut gives an unmarked row back as its original line. A link is made in Koppeling by
 * filling in variables, and MGo hands the result to OpenKoppeling, which checks and asks before
 * anything is opened. Relative paths count from the folder of the network file, both when opening
 * and when browsing.
 */
#include "core/windows/editors/frbijzonderheden.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/model/texthelpers.h"
#include "core/windows/editors/poorten.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

namespace fs = std::filesystem;

constexpr int32_t MaxPlakRegels = 100;

// The text split at its line ends (CR LF, or LF alone as on this desktop).
std::vector<std::string> Regels(const std::string& tekst) {
  // An empty text gives one empty line. Only one final line end is dropped: "a", LF, LF gives "a"
  // and an empty line.
  std::vector<std::string> uit;
  size_t begin = 0;
  while (begin <= tekst.size()) {
    size_t eind = tekst.find('\n', begin);
    if (eind == std::string::npos) eind = tekst.size();
    std::string r = tekst.substr(begin, eind - begin);
    if (!r.empty() && r.back() == '\r') r.pop_back();
    uit.push_back(std::move(r));
    begin = eind + 1;
  }
  // A text that ends in a line end has no further line.
  if (!uit.empty() && uit.back().empty() && !tekst.empty() && tekst.back() == '\n') uit.pop_back();
  return uit;
}

// Both cells must match within one language, so that a row which merely has "waarde" as its value
// is kept.
bool IsKopPaar(const std::string& a, const std::string& b) {
  static constexpr const char* Paren[][2] = {{"kenmerk", "waarde"}, {"characteristic", "value"}, {"kennzeichen", "wert"}};
  for (const auto& p : Paren)
    if (SameTextIgnoringCase(Trim(a), p[0]) && SameTextIgnoringCase(Trim(b), p[1])) return true;
  return false;
}

bool BeginsMetTekst(const std::string& tekst, const std::string& begin) {
  return tekst.size() >= begin.size() && SameTextIgnoringCase(tekst.substr(0, begin.size()), begin);
}

// A program, or a desktop file that would start one: never opened from a link.
bool IsProgramma(const fs::path& pad) {
  std::error_code ec;
  const fs::file_status st = fs::status(pad, ec);
  // Folders carry execute bits too, so they have to be let through before the permissions are
  // looked at.
  if (ec || !fs::is_regular_file(st)) return false;
  const fs::perms p = st.permissions();
  if ((p & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none) return true;
  const std::string ext = AsciiLowerCase(pad.extension().string());
  return ext == ".desktop" || ext == ".sh" || ext == ".exe" || ext == ".bat" || ext == ".cmd" || ext == ".com" ||
         ext == ".jar" || ext == ".appimage";
}

}  // namespace

// The result ends in a slash, which MBrowse needs when it compares beginnings: "/net/a/" does not
// match "/net/ab/x". A file name without a folder gives an empty text.
std::string NetwerkMap(const std::string& netwerkBestand) {
  if (netwerkBestand.empty()) return {};
  const fs::path map = PathFromUtf8(netwerkBestand).parent_path();
  if (map.empty()) return {};
  std::string s = map.string();
  if (s.back() != '/') s += '/';
  return s;
}

std::string VervangZonderHoofdletters(const std::string& tekst, const std::string& sleutel,
                                      const std::string& waarde) {
  if (sleutel.empty()) return tekst;
  // Places found in the lowered copy are used in the original, which holds as long as lowering
  // keeps the length. The text around a match thus keeps its own capitals. An inserted value is
  // not searched again, so a value that contains the key cannot cause an endless loop.
  const std::string klein = AsciiLowerCase(tekst), sleutelKlein = AsciiLowerCase(sleutel);
  std::string uit;
  size_t begin = 0;
  for (size_t at = klein.find(sleutelKlein); at != std::string::npos; at = klein.find(sleutelKlein, begin)) {
    uit.append(tekst, begin, at - begin);
    uit += waarde;
    begin = at + sleutel.size();
  }
  uit.append(tekst, begin, std::string::npos);
  return uit;
}

std::string VervangVariabelen(std::string s, const TStringList* netwerk, const TStringList* programma) {
  // The network's variables win over the program's, both over the environment.
  for (const TStringList* lijst : {netwerk, programma}) {
    if (!lijst) continue;
    // Entries are replaced one after another, so a value may refer to a later entry: with map as
    // "%basis%/doc" and then basis as "/data", "%map%" becomes "/data/doc". Of two entries with
    // the same name the first one wins, as it leaves no reference for the second.
    for (int i = 0; i < lijst->Count(); ++i) {
      std::string naam, waarde;
      if (SplitNameValue((*lijst)[i], naam, waarde) && !naam.empty())
        s = VervangZonderHoofdletters(s, "%" + naam + "%", waarde);
    }
  }
  return ReplaceEnvironmentReferences(s);
}

bool OpenKoppeling(const std::string& koppeling, const std::string& netwerkBestand) {
  const std::string doel = Trim(koppeling);
  if (doel.empty()) return false;
  const TEditorPoorten& poorten = EditorPoorten();
  // Web addresses are handled first, since the checks below are about files on disk.
  if (BeginsMetTekst(doel, "http://") || BeginsMetTekst(doel, "https://")) {
    if (UI().MessageDlg(Vertaal("Koppeling openen?") + "\n" + doel, TMsgDlgType::mtConfirmation, mbYes | mbNo) !=
        mrYes)
      return false;
    // A port that is not set counts as a failure to open and leads to the message below.
    if (poorten.OpenAdres && poorten.OpenAdres(doel)) return true;
    UI().MessageDlg(Vertaal("De koppeling kon niet geopend worden.") + "\n" + doel, TMsgDlgType::mtError, mbCancel);
    return false;
  }
  // Anything else names a document or folder, taken from the network's folder when relative.
  std::string pad = doel;
  if (BeginsMetTekst(pad, "file://")) pad = pad.substr(7);
  fs::path p = PathFromUtf8(pad);
  if (p.is_relative()) {
    const std::string map = NetwerkMap(netwerkBestand);
    if (map.empty()) {
      UI().MessageDlg(doel + " " + Vertaal("bestaat niet."), TMsgDlgType::mtError, mbCancel);
      return false;
    }
    p = PathFromUtf8(map) / p;
  }
  // With the error code a failing check does not throw but counts as not existing. Something that
  // is neither a regular file nor a folder is reported the same way.
  std::error_code ec;
  const bool bestaat = fs::is_regular_file(p, ec) || fs::is_directory(p, ec);
  // The tidied path is both what the user is asked about and what is opened: "/net/a/../x.pdf"
  // appears as "/net/x.pdf".
  const std::string getoond = p.lexically_normal().string();
  if (!bestaat) {
    UI().MessageDlg(getoond + " " + Vertaal("bestaat niet."), TMsgDlgType::mtError, mbCancel);
    return false;
  }
  // Refused before the question is put, so that a yes cannot start a program.
  if (IsProgramma(p)) {
    UI().MessageDlg(Vertaal("Een programma wordt vanuit een koppeling niet gestart:") + "\n" + getoond,
                    TMsgDlgType::mtError, mbCancel);
    return false;
  }
  if (UI().MessageDlg(Vertaal("Koppeling openen?") + "\n" + getoond, TMsgDlgType::mtConfirmation, mbYes | mbNo) !=
      mrYes)
    return false;
  if (poorten.OpenBestand && poorten.OpenBestand(getoond)) return true;
  UI().MessageDlg(Vertaal("De koppeling kon niet geopend worden.") + "\n" + getoond, TMsgDlgType::mtError, mbCancel);
  return false;
}

void TBijzonderhedenFrameLogica::Setup(const TStringList& regels, double revisie,
                                       const TStringList* omgevingsVariabelen, const TStringList* netwerkVariabelen,
                                       const std::string& netwerkBestand, const TTekstVeld* naam,
                                       const TTekstVeld* id, const TKeuze* type) {
  Rijen.clear();
  for (int i = 0; i < regels.Count(); ++i) {
    TRij r;
    r.Regel = regels[i];
    r.UitRegel = true;
    // Only the first "=" separates: "a=b=c" becomes "a" and "b=c". A line without one is shown
    // wholly as a value, and its original text stays in Regel for GetOut.
    const size_t is = r.Regel.find('=');
    if (is == std::string::npos) {
      r.Waarde = r.Regel;
    } else {
      r.Kenmerk = r.Regel.substr(0, is);
      r.Waarde = r.Regel.substr(is + 1);
    }
    Rijen.push_back(std::move(r));
  }
  // An empty row to type in; GetOut leaves it out while it is blank.
  Rijen.push_back({});
  Revisie.Zichtbaar = revisie > 0;
  Revisie.Tekst = revisie > 0 ? DateToText(revisie) : std::string();
  // The lists and fields are kept as pointers, so they must outlive their use here. Koppeling
  // reads them when it is called and so sees a name typed after Setup.
  omgeving_ = omgevingsVariabelen;
  netwerkVariabelen_ = netwerkVariabelen;
  netwerkBestand_ = netwerkBestand;
  naam_ = naam;
  id_ = id;
  type_ = type;
}

void TBijzonderhedenFrameLogica::GetOut(TStringList& regels) const {
  regels.Clear();
  for (const TRij& r : Rijen) {
    // An untouched line goes back as it came, including spaces at its ends or a missing "=".
    if (r.UitRegel && !r.Gewijzigd) {
      regels.Add(r.Regel);
      continue;
    }
    std::string kenmerk = r.Kenmerk;
    // An "=" in the name would move the split at the next Setup: name "a=b" with value "c" is
    // written as "a b=c".
    std::replace(kenmerk.begin(), kenmerk.end(), '=', ' ');
    kenmerk = Trim(kenmerk);
    const std::string waarde = Trim(r.Waarde);
    // Emptying both cells is therefore enough to remove a line from the output.
    if (kenmerk.empty() && waarde.empty()) continue;
    regels.Add(kenmerk + "=" + waarde);
  }
}

// Writing below the last row adds rows up to it. The same text again sets no mark, so entering and
// leaving a cell keeps the original line. Columns other than 0 all mean the value, so callers
// limit the column themselves.
void TBijzonderhedenFrameLogica::ZetCel(int32_t rij, int32_t kolom, const std::string& tekst) {
  if (rij < 0) return;
  while (rij >= Aantal()) Rijen.push_back({});
  TRij& r = Rijen[static_cast<size_t>(rij)];
  std::string& cel = kolom == 0 ? r.Kenmerk : r.Waarde;
  if (cel == tekst) return;
  cel = tekst;
  r.Gewijzigd = true;
}

std::string TBijzonderhedenFrameLogica::Cel(int32_t rij, int32_t kolom) const {
  if (rij < 0 || rij >= Aantal()) return {};
  const TRij& r = Rijen[static_cast<size_t>(rij)];
  return kolom == 0 ? r.Kenmerk : r.Waarde;
}

// The new row comes below the given one; an index outside the grid adds it at the end.
void TBijzonderhedenFrameLogica::VoegRijIn(int32_t rij) {
  if (rij < 0 || rij >= Aantal())
    Rijen.push_back({});
  else
    Rijen.insert(Rijen.begin() + rij + 1, TRij{});
}

void TBijzonderhedenFrameLogica::VerplaatsRij(int32_t van, int32_t naar) {
  if (van < 0 || van >= Aantal() || naar < 0 || naar >= Aantal() || van == naar) return;
  TRij r = Rijen[static_cast<size_t>(van)];
  Rijen.erase(Rijen.begin() + van);
  // The row ends up at index naar, counted after its removal: moving 0 to 2 in A, B, C gives B, C,
  // A. No mark is set, so the line keeps its exact text in its new place.
  Rijen.insert(Rijen.begin() + naar, std::move(r));
}

void TBijzonderhedenFrameLogica::AddRowOnTheFly(const std::string& kenmerk, const std::string& waarde) {
  TRij r;
  r.Kenmerk = kenmerk;
  r.Waarde = waarde;
  r.Gewijzigd = true;
  Rijen.push_back(std::move(r));
}

// The name must match exactly, capitals included, and the first match is taken. The row is marked
// even when the value stays the same.
void TBijzonderhedenFrameLogica::SetRowOnTheFly(const std::string& kenmerk, const std::string& waarde) {
  for (TRij& r : Rijen)
    if (r.Kenmerk == kenmerk) {
      r.Waarde = waarde;
      r.Gewijzigd = true;
      return;
    }
  AddRowOnTheFly(kenmerk, waarde);
}

// The two corners may come in either order; positions outside the grid give empty texts, so the
// shape of the rectangle is kept.
std::string TBijzonderhedenFrameLogica::KopieerCellen(int32_t rij1, int32_t kolom1, int32_t rij2,
                                                      int32_t kolom2) const {
  std::string uit;
  for (int32_t r = std::min(rij1, rij2); r <= std::max(rij1, rij2); ++r) {
    if (r != std::min(rij1, rij2)) uit += "\r\n";
    for (int32_t k = std::min(kolom1, kolom2); k <= std::max(kolom1, kolom2); ++k) {
      if (k != std::min(kolom1, kolom2)) uit += '\t';
      uit += Cel(r, k);
    }
  }
  return uit;
}

void TBijzonderhedenFrameLogica::WisCellen(int32_t rij1, int32_t kolom1, int32_t rij2, int32_t kolom2) {
  // The bound on the row count matters, as ZetCel would otherwise add rows just to clear them. The
  // rows themselves remain.
  for (int32_t r = std::min(rij1, rij2); r <= std::max(rij1, rij2) && r < Aantal(); ++r)
    for (int32_t k = std::min(kolom1, kolom2); k <= std::max(kolom1, kolom2); ++k)
      if (r >= 0 && k >= 0 && k <= 1) ZetCel(r, k, {});
}

// Overwrites from the given cell on, and ZetCel adds rows when the text runs past the last one.
// Fields beyond the value column are dropped.
void TBijzonderhedenFrameLogica::PlakCellen(int32_t rij, int32_t kolom, const std::string& tekst) {
  if (rij < 0 || kolom < 0 || kolom > 1) return;
  const std::vector<std::string> regels = Regels(tekst);
  for (size_t i = 0; i < regels.size(); ++i) {
    const std::vector<std::string> velden = SplitTabFields(regels[i]);
    for (size_t j = 0; j < velden.size() && kolom + static_cast<int32_t>(j) <= 1; ++j)
      ZetCel(rij + static_cast<int32_t>(i), kolom + static_cast<int32_t>(j), velden[j]);
  }
}

std::string TBijzonderhedenFrameLogica::KopieerAlles() const {
  std::string uit = Vertaal("Kenmerk") + "\t" + Vertaal("Waarde");
  for (const TRij& r : Rijen) uit += "\r\n" + r.Kenmerk + "\t" + r.Waarde;
  return uit;
}

void TBijzonderhedenFrameLogica::PlakAlles(const std::string& tekst) {
  std::vector<std::string> regels = Regels(tekst);
  // The limit is applied before captions and blank lines are skipped, so these count towards the
  // hundred. The rest is appended, and existing rows are not overwritten.
  if (regels.size() > MaxPlakRegels) regels.resize(MaxPlakRegels);
  for (const std::string& regel : regels) {
    const std::vector<std::string> velden = SplitTabFields(regel);
    const std::string kenmerk = velden[0], waarde = velden.size() > 1 ? velden[1] : std::string();
    if (IsKopPaar(kenmerk, waarde)) continue;
    if (IsBlankText(kenmerk) && IsBlankText(waarde)) continue;
    AddRowOnTheFly(kenmerk, waarde);
  }
}

std::string TBijzonderhedenFrameLogica::Koppeling(int32_t rij) const {
  std::string s = Cel(rij, 1);
  // The fields of the editor go first and so win over a variable of the same name in the lists.
  if (naam_) {
    s = VervangZonderHoofdletters(s, "%naam%", naam_->Tekst);
    s = VervangZonderHoofdletters(s, "%name%", naam_->Tekst);
  }
  if (id_) s = VervangZonderHoofdletters(s, "%id%", id_->Tekst);
  if (type_) s = VervangZonderHoofdletters(s, "%type%", type_->Gekozen());
  return VervangVariabelen(s, netwerkVariabelen_, omgeving_);
}

bool TBijzonderhedenFrameLogica::MGo(int32_t rij) {
  const std::string k = Koppeling(rij);
  if (IsBlankText(k)) return false;
  return OpenKoppeling(k, netwerkBestand_);
}

void TBijzonderhedenFrameLogica::MBrowse(int32_t rij) {
  if (rij < 0) return;
  const std::string k = Trim(Koppeling(rij));
  const std::string map = NetwerkMap(netwerkBestand_);
  TFileChoice keuze;
  keuze.Title = Vertaal("Selecteer bestand");
  // The dialog starts at the document the cell refers to now, with variables filled in, or else in
  // the network's folder.
  if (!k.empty()) {
    fs::path p = PathFromUtf8(k);
    if (p.is_relative() && !map.empty()) p = PathFromUtf8(map) / p;
    keuze.InitialDir = p.parent_path().string();
    keuze.FileName = p.filename().string();
  } else {
    keuze.InitialDir = map;
  }
  std::vector<std::string> paden;
  if (!UI().ChooseOpenFile(keuze, paden) || paden.empty()) return;
  std::string gekozen = paden.front();
  // A file below the network's folder is stored relative to it, so the link still works when the
  // folder is moved as a whole: "/net/a/doc/x.pdf" with folder "/net/a/" becomes "doc/x.pdf".
  // Other files keep their full path.
  if (!map.empty() && gekozen.rfind(map, 0) == 0) gekozen = gekozen.substr(map.size());
  ZetCel(rij, 1, gekozen);
}

}  // namespace wexa
