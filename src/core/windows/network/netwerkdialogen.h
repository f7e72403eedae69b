// The dialogs of the network window's clipboard, store, detail and selection commands and of
// its network-level edits that other parts of the program provide. Each is a hook set by
// whoever wires the window; a command whose dialog is unset does nothing and its action stays
// disabled, except where a plainer way stands in (see the hook).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/editing/klembord.h"
#include "core/editing/undo.h"
#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

namespace wexa {

struct TMutueel;
struct TNetwerk;
struct TRailSysteem;
struct TSheet;
class TStringList;

struct TNetwerkDialoogDiensten {
  // "Plakken speciaal": shows what the clipboard holds and where it would go; true on OK
  // with the choice "Plak geen selecties".
  std::function<bool(const std::string& omschrijving, bool& plakGeenSelecties)> PlakDialoog;
  // "Selecteren": the objects in scope (0 the sheet, 1 the whole network) to select or, with
  // selecteren false, to deselect; the dialog sets or clears their flags itself. True on OK;
  // dubbelGeklikt when it was closed by a double click on an object.
  std::function<bool(TNetwerk&, TSheet*, bool selecteren, int32_t scope, bool& dubbelGeklikt)> SelecteerObject;
  // "Details" of the objects, none chosen first; true on OK with the object to edit (or nil).
  std::function<bool(TNetwerk&, TSheet*, TBerekening soort, TWexaView view, bool editMode, TKardonObject*& bewerken)>
      DetailInfo;
  // "Eigenschappen" of the network (mode 0 from the menu, 1 before saving); true on OK.
  std::function<bool(TNetwerk&, int32_t mode)> Eigenschappen;
  // "Hyperlinks" and "Variabelen": edit the lines; true on OK. Unset, the text window edits
  // them as lines.
  std::function<bool(TStringList&)> Hyperlinks;
  std::function<bool(TStringList&)> Variabelen;
  // "Valuta": asked on opening a network whose cable prices name no currency; true on OK with
  // the code (or the typed text). Unset, a pick from the list of codes stands in.
  std::function<bool(std::string& valuta)> Valuta;
  // "Type updaten": updates types in scope, recording each changed object in session 0 of the
  // undo list; problems go to meldingen. True on OK.
  std::function<bool(TNetwerk&, TSheet*, TStringList& meldingen, TUndoList& undo, int32_t scope)> TypeUpdaten;
  // "Beveiligingen standaardiseren": the same for the protections of the sheet.
  std::function<bool(TNetwerk&, TSheet*, TStringList& meldingen, TUndoList& undo)> BeveiligingenStandaardiseren;
  // Whether the mouse rests on the main window's caption strip: the series of property
  // dialogs of the selection stops before the next object. Unset, it never stops.
  std::function<bool()> CursorOpHoofdTitel;
  // "Railsysteem": the rail system's name, its nodes shown; only shown without editable. True
  // only when OK confirmed a change.
  std::function<bool(TNetwerk&, TRailSysteem&, bool editable)> Railsysteem;
  // "Mutuele koppeling": the zero-sequence mutual resistance and reactance of a coupling of two
  // connections. True only when OK confirmed a change.
  std::function<bool(TNetwerk&, TMutueel&)> Mutueel;
  // "Rapportinstellingen" before a report, with the sheet choice offered for a network of more
  // than one sheet; true on OK with the report output options set. Unset, they stand.
  std::function<bool(bool bladKeuze)> RapportOpties;
};

}  // namespace wexa
