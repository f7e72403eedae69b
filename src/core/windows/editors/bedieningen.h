// What a property dialog shows, held apart from its widgets: the state of each control
// (numeric edits with their typed text and changed mark, check boxes, text edits, lists
// with the objects their entries carry, labels, row lists), the OK pass that collects
// refusals and warnings, and the binding table that ties numeric edits to the fields of
// the working copy. The dialog logic works on these and asks a person only through the
// user-interface port; the widgets show them and hand back what the user does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/numericedit.h"
#include "platform/cp1252.h"
#include "platform/ui.h"

namespace wexa {

class TStringList;

// Shown or hidden, usable or greyed.
struct TBediening {
  bool Zichtbaar = true;
  bool Actief = true;
};

struct TOkGang;

// A validated numeric edit (of a real or of a 32-bit whole number). Schrijf is the program's
// write (shows the value, clears the changed mark); Typ is the user typing; Lees is the
// program's read on OK.
template <class T, class S>
struct TNumeriekeInvoer : TBediening {
  S State;
  std::string Tekst = "0";
  bool Gewijzigd = false;

  void Zet(const std::string& naam, T min, T max) {
    State.SpeakingName = naam;
    State.Min = min;
    State.Max = max;
  }
  void Schrijf(T waarde);
  void Typ(const std::string& tekst) {
    Tekst = tekst;
    Gewijzigd = true;
  }
  // The program fills in a value as the user's entry (a preset button).
  void Vul(T waarde) {
    Schrijf(waarde);
    Gewijzigd = true;
  }
  // The value the edit stands for now and whether it is good (without any report).
  TEditStatus Status(T& waarde) const;
  // Focus leaves the edit: a changed good value is kept and shown in the standard form; the
  // changed mark stays.
  void Verlaat();
  // The value; a bad one is reported (its speaking name and the rule) and stops the OK pass.
  // An invalid text gives the stored value, an out-of-range one the value itself.
  T Lees(TOkGang& ok);
};
using TGetalInvoer = TNumeriekeInvoer<double, TDoubleEditState>;
using TGeheelInvoer = TNumeriekeInvoer<int32_t, TLongIntEditState>;
extern template struct TNumeriekeInvoer<double, TDoubleEditState>;
extern template struct TNumeriekeInvoer<int32_t, TLongIntEditState>;

struct TVinkje : TBediening {
  bool Aan = false;
};

struct TTekstVeld : TBediening {
  std::string Tekst;
  int32_t MaxLengte = 0;  // characters; 0 without limit
};

struct TTekstLabel : TBediening {
  std::string Tekst;
};

// A list of entries, one chosen (Index -1: none); an editable one also holds a typed text.
struct TKeuze : TBediening {
  std::vector<std::string> Items;
  int32_t Index = -1;
  std::string Tekst;
  bool Bewerkbaar = false;

  void Leeg() {
    Items.clear();
    Index = -1;
  }
  int32_t Voeg(const std::string& item) {
    Items.push_back(item);
    return static_cast<int32_t>(Items.size()) - 1;
  }
  // Chooses an entry (out of range: none); the text follows the entry.
  void Kies(int32_t index);
  int32_t Aantal() const { return static_cast<int32_t>(Items.size()); }
  // The chosen entry's text, or the typed text of an editable list.
  std::string Gekozen() const;
  int32_t IndexVanTekst(const std::string& tekst, bool hoofdletterVrij = false) const;
};

// A list whose entries carry objects (nil for a separator or an empty entry).
template <class T>
struct TObjectLijst : TKeuze {
  std::vector<T*> Objecten;

  void Leeg() {
    TKeuze::Leeg();
    Objecten.clear();
  }
  int32_t Voeg(const std::string& item, T* object) {
    Objecten.push_back(object);
    return TKeuze::Voeg(item);
  }
  T* Object() const { return Index >= 0 && Index < static_cast<int32_t>(Objecten.size()) ? Objecten[Index] : nullptr; }
  int32_t IndexVan(const T* object) const {
    for (size_t i = 0; i < Objecten.size(); ++i)
      if (Objecten[i] == object) return static_cast<int32_t>(i);
    return -1;
  }
  // Keeps the entries sorted by their text (stable), objects with them; the chosen entry
  // stays chosen.
  void Sorteer() {
    std::vector<size_t> volgorde(Items.size());
    for (size_t i = 0; i < volgorde.size(); ++i) volgorde[i] = i;
    std::stable_sort(volgorde.begin(), volgorde.end(), [this](size_t a, size_t b) { return Items[a] < Items[b]; });
    std::vector<std::string> items;
    std::vector<T*> objecten;
    int32_t index = -1;
    for (size_t i : volgorde) {
      if (static_cast<int32_t>(i) == Index) index = static_cast<int32_t>(items.size());
      items.push_back(Items[i]);
      objecten.push_back(Objecten[i]);
    }
    Items = std::move(items);
    Objecten = std::move(objecten);
    Index = index;
  }
};

// Rows of texts under column captions, one row chosen (-1: none).
struct TRijenLijst : TBediening {
  std::vector<std::string> Kolommen;
  std::vector<std::vector<std::string>> Rijen;
  int32_t Geselecteerd = -1;
};

// One OK press: every control is read, every refusal shown as it is found, and the dialog
// stays open when anything refused. A silent pass (a reading while the user edits, whose edits
// report their own values) refuses without showing or asking anything.
struct TOkGang {
  TModalResult Resultaat = mrOk;
  const void* FoutVeld = nullptr;  // the first control that refused its value
  bool Stil = false;

  bool Ok() const { return Resultaat == mrOk; }
  // An error box with only Cancel; the dialog stays open. A list of fault texts (each ending in
  // "; ") shows as a sentence.
  void Fout(const std::string& tekst, const void* veld = nullptr);
  // A warning with OK and Cancel; Cancel keeps the dialog open. True on OK.
  bool Waarschuw(const std::string& tekst);
  // A warning with only OK: it stops nothing.
  void Meld(const std::string& tekst);
  void Weiger(const void* veld) {
    Resultaat = mrNone;
    if (!FoutVeld) FoutVeld = veld;
  }
  // A text the file stores cannot hold a character its code page lacks (a save writes it as
  // "?"), nor, where the file stores it as one line, a line break: one that does is refused
  // with CodetabelMelding, naming the character. True when it holds none.
  bool Bewaarbaar(std::string_view tekst, std::string_view caption, const void* veld = nullptr,
                  TTextPlace plaats = TTextPlace::Lines);
  // The same for every line of a list.
  bool RegelsBewaarbaar(const TStringList& regels, std::string_view caption, const void* veld = nullptr);
  // A text the network file stores between apostrophes cannot hold one either (a save writes it
  // as "_"): one that does is refused with the names' "<caption> bevat quote(s)." True when it
  // holds neither.
  bool ZonderQuote(std::string_view tekst, std::string_view caption, const void* veld = nullptr);
  // The same for the name of a file chosen or typed (its folder's name included), with why.
  bool BestandZonderQuote(std::string_view pad, std::string_view caption, const void* veld = nullptr);
};

// The refusal of a text with an apostrophe: "<caption> bevat quote(s).", the caption translated.
std::string QuoteMelding(std::string_view caption);
// The refusal of a text with a character the code page lacks: "<caption> bevat het teken "Ω"
// (U+03A9), dat het bestand niet kan bewaren.", the caption translated.
std::string CodetabelMelding(std::string_view caption, std::string_view teken);
// Why a text cannot be stored as typed at its place in the file, as the dialogs refuse it: the
// apostrophe between apostrophes, or the first other character the place does not keep (see
// UnkeptCharacterRefusal); empty when it can. The caption is translated.
std::string OnbewaarbaarMelding(std::string_view tekst, std::string_view caption, TTextPlace plaats);
// The same for the first line of a list that holds a character the code page lacks.
std::string OnbewaarbareRegelMelding(const TStringList& regels, std::string_view caption);
// The file whose writer the network dialogs name when they refuse a file name.
inline constexpr std::string_view NetwerkbestandWoorden = "het netwerkbestand";
// The refusal of a file name with an apostrophe: "<caption> bevat quote(s); <bestand> bewaart
// een apostrof in een bestandsnaam als "_" ..." and what to do.
std::string QuoteInBestandsnaamMelding(std::string_view caption, std::string_view bestand = NetwerkbestandWoorden);
// Why the name of a file cannot be kept at its place in the file named by bestand (an
// apostrophe, with why, or another character the place does not keep, in it or in its
// folder's name); empty when it can.
std::string OnbewaarbareBestandsnaamMelding(std::string_view pad, std::string_view caption,
                                            TTextPlace plaats = TTextPlace::QuotedLines,
                                            std::string_view bestand = NetwerkbestandWoorden);
// A file or folder chosen in a file dialog for the field of that caption: true when the file
// the field is kept in can hold its path at its place there (by default one line of a settings
// file); else the refusal is shown (as the field's OK would show it) and false returned, so
// that the field keeps what it had.
bool GekozenPadBewaarbaar(std::string_view pad, std::string_view caption, TTextPlace plaats = TTextPlace::Line,
                          std::string_view bestand = NetwerkbestandWoorden);

// How a field of the model is shown in its edit.
enum class TEenheid : uint8_t {
  Gelijk,  // as stored
  Kilo,    // MW, MVA, Mvar, MWh shown as k units (x 1000)
  Volt,    // kV shown as display volts at a voltage level: line volts from 1 kV, phase volts below
};

// One row of a dialog's binding table: the edit, its speaking name and limits, the unit the
// user sees, and how the field of the working copy is read and written.
struct TGetalRegel {
  TGetalInvoer* Invoer = nullptr;
  std::string Naam;  // Dutch, translated when shown
  double Min = 0, Max = 0;
  TEenheid Eenheid = TEenheid::Gelijk;
  std::function<double()> Lees;           // the stored value, in the model's unit
  std::function<void(double)> Schrijf;    // a typed value back, in the model's unit
  std::function<double()> Niveau = {};    // kV level of a TEenheid::Volt field
};

struct TGeheelRegel {
  TGeheelInvoer* Invoer = nullptr;
  std::string Naam;
  int32_t Min = 0, Max = 0;
  std::function<int32_t()> Lees;
  std::function<void(int32_t)> Schrijf;
};

struct TGetalTabel {
  std::vector<TGetalRegel> Getallen;
  std::vector<TGeheelRegel> Gehelen;

  // Every edit gets its name and limits and shows its field.
  void Toon() const;
  // Every edit is read (a bad one is reported and stops OK); a converted value goes back into
  // the model only when the user typed it, so that a rounded or converted display never
  // changes stored data (a value the program set as an entry counts as typed).
  void LeesTerug(TOkGang& ok) const;
};

// Shown value of a stored one and back.
double NaarScherm(TEenheid eenheid, double waarde, double niveau);
double VanScherm(TEenheid eenheid, double waarde, double niveau);

// Whether a tab of particulars, note, selections or reliability is shown by its option value:
// 0 never, 1 when the object has such content, 2 always, any other value never.
bool TabZichtbaar(uint8_t optie, bool heeftInhoud);

}  // namespace wexa
