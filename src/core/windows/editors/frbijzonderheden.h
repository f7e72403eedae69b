// The particulars tab of every object dialog: the object's lines of key "=" value as a grid of
// two columns with an empty row at the end, edited, cut, copied and pasted as tab-separated
// text, and written back on OK. A value may be a link to a web page, a document or a folder,
// with templates filled from the dialog and from variables; opening one shows the resolved
// target and asks first, and opens only web addresses and existing documents and folders
// that are not programs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/editors/bedieningen.h"
#include "platform/stringlist.h"

namespace wexa {

class TBijzonderhedenFrameLogica {
 public:
  struct TRij {
    std::string Kenmerk;
    std::string Waarde;
    // The line the row was filled from and whether it came from one (the empty row at the
    // end and rows added later did not); an untouched row goes back as it was read.
    std::string Regel;
    bool UitRegel = false;
    bool Gewijzigd = false;
  };

  // Fills the grid from the lines; the revision date shows when it is above 0. The edits and
  // the type list (each may be nil) and the variables feed the link templates.
  void Setup(const TStringList& regels, double revisie, const TStringList* omgevingsVariabelen,
             const TStringList* netwerkVariabelen, const std::string& netwerkBestand, const TTekstVeld* naam,
             const TTekstVeld* id = nullptr, const TKeuze* type = nullptr);
  // Writes the grid back: an untouched row as read; an edited one as its key (with "=" made
  // a blank) and value trimmed; rows with both empty are left out.
  void GetOut(TStringList& regels) const;

  int32_t Aantal() const { return static_cast<int32_t>(Rijen.size()); }
  // A cell typed by the user (kolom 0 key, 1 value).
  void ZetCel(int32_t rij, int32_t kolom, const std::string& tekst);
  std::string Cel(int32_t rij, int32_t kolom) const;
  // A new empty row after rij (at the end for -1).
  void VoegRijIn(int32_t rij);
  // A row dragged from one place to another.
  void VerplaatsRij(int32_t van, int32_t naar);
  void AddRowOnTheFly(const std::string& kenmerk, const std::string& waarde);
  // The value of the first row of exactly this key, else a new row.
  void SetRowOnTheFly(const std::string& kenmerk, const std::string& waarde);

  // The cells of a block as tab-separated text with CR LF between the rows.
  std::string KopieerCellen(int32_t rij1, int32_t kolom1, int32_t rij2, int32_t kolom2) const;
  // Emptied cells of a block (the cut after the copy).
  void WisCellen(int32_t rij1, int32_t kolom1, int32_t rij2, int32_t kolom2);
  // Tab-separated text put into the cells from (rij, kolom) on; rows are added as needed.
  void PlakCellen(int32_t rij, int32_t kolom, const std::string& tekst);
  // The whole grid with its header row.
  std::string KopieerAlles() const;
  // Rows of key and value appended from tab-separated text (at most its first 100 lines), a
  // header row of a copied grid left out.
  void PlakAlles(const std::string& tekst);

  // The value of the row with its templates and variables filled in.
  std::string Koppeling(int32_t rij) const;
  // Opens the row's link after asking (see the header). True when it was opened.
  bool MGo(int32_t rij);
  // A file chosen for the row's value; relative to the network's folder when it lies in it.
  void MBrowse(int32_t rij);

  std::vector<TRij> Rijen;
  TTekstLabel Revisie;  // "Revisie:" and the date

 private:
  const TStringList* omgeving_ = nullptr;
  const TStringList* netwerkVariabelen_ = nullptr;
  std::string netwerkBestand_;
  const TTekstVeld* naam_ = nullptr;
  const TTekstVeld* id_ = nullptr;
  const TKeuze* type_ = nullptr;
};

// The folder of a network file with its trailing "/" (empty for a network without a file).
std::string NetwerkMap(const std::string& netwerkBestand);
// The text with every occurrence of sleutel replaced by waarde, letters A to Z matched
// without regard to case.
std::string VervangZonderHoofdletters(const std::string& tekst, const std::string& sleutel,
                                      const std::string& waarde);
// Every %name% of the text replaced by the value of the first of the network's and the
// program's name=value lines that names it (without regard to case), then the environment's.
std::string VervangVariabelen(std::string tekst, const TStringList* netwerk, const TStringList* programma);
// A web page or document link opened after the user saw the target and agreed. A web address
// needs http or https; a document or folder must exist (relative to the folder of the network
// file when not absolute) and must not be a program. True when it was opened.
bool OpenKoppeling(const std::string& koppeling, const std::string& netwerkBestand);

}  // namespace wexa
