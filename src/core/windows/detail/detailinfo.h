// The object detail window's logic (TDetailInfoForm's state without widgets): the network,
// sheet and calculation shown, the current node, branch, element and switchgear object with
// the selected objects browsed by previous and next, which page and which buttons show, the
// clicks in the painted panels, the layout metrics and the four result painters.
//
// The painters draw one object's results through the canvas port; screen, clipboard and
// printer call them with different arguments only. The node painter lays out the columns of
// the node page (BuildNodeColumns); the node page's width and its click test read those same
// columns, so that a click always finds the object painted where it was pressed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

namespace wexa {

class TCanvas;

// The fourteen layout integers of the result pages (layout units: screen pixels at scale 1).
struct TDetailPaintMetrics {
  int32_t Margin = 10;
  int32_t NodeColumnPitch = 120;  // node page: distance between the object columns
  int32_t NodeBranchX = 150;      // node page: x of the first column above the node bar
  int32_t NodeElementX = 170;     // node page: x of the first element column
  int32_t NodeBarY = 205;         // node page: y of the node bar
  int32_t NodeFarEndY = 25;       // node page: y of the far-end node names
  int32_t NodeBranchMidY = 105;   // node page: y of the middle of the branch columns
  int32_t NodeElementY = 320;     // node page: y of the element symbols
  int32_t ObjectBottomY = 320;    // branch page: y of the second end
  int32_t ObjectTopY = 25;        // branch page: y of the first end; element and switchgear pages: the node bar
  int32_t ObjectMiddleY = 170;    // branch page: y of the middle of the branch
  int32_t ObjectLineX = 30;       // branch, element and switchgear pages: x of the drawn object
  int32_t ObjectTextX = 160;      // branch page: x of the text column
  int32_t ObjectResultY = 160;    // element and switchgear pages: row 0 of the result block
  friend bool operator==(const TDetailPaintMetrics&, const TDetailPaintMetrics&) = default;
};

// The metrics for a detail window of height windowHeight (the window itself, not a page) and
// the zoom bar at trackBarPosition. Division truncates toward zero, so a window lower than
// 518 shrinks the three height-dependent metrics below their values at 518.
TDetailPaintMetrics ComputePaintMetrics(int32_t windowHeight, int32_t trackBarPosition);

// Origin + Value x Scale rounded, halves to even; a result outside the 32-bit range throws.
int32_t ScaleCoord(int32_t value, int32_t origin, double scale);

enum class TDetailPagina : uint8_t { Knooppunt, Tak, Element, Secundair };

// The buttons of the bottom panel for the page's current object.
struct TDetailKnoppen {
  bool VorigeEnabled = false;
  bool VolgendeEnabled = false;
  bool EditEnabled = false;
  bool ZoomZichtbaar = false;  // the horizontal zoom bar: node page only
  bool DetailZichtbaar = false;
  bool GrafiekZichtbaar = false;
  friend bool operator==(const TDetailKnoppen&, const TDetailKnoppen&) = default;
};

// Whether the object holds results of the kind (kinds beyond the set never count).
bool HeeftDetailResultaat(const TKardonObject* object, TBerekening soort);

// The "Details" and "Grafiek" buttons for the object of a page under the calculation kind;
// lfSubResultaat is the network's load-flow sub-kind. Both are hidden without an object or
// without its results of the kind.
void DetailResultaatKnoppen(TDetailPagina pagina, const TKardonObject* object, TBerekening soort,
                            TSubBerekening lfSubResultaat, bool& detail, bool& grafiek);

// A chart window the "Grafiek" button opens: the phasors of a node (side 0), branch end (1
// or 2) or element (1), the waveforms of a node, branch or element, or a cable's thermal line.
enum class TDetailGrafiekSoort : uint8_t { Vector, Golf, Thermisch };
struct TDetailGrafiekOpdracht {
  TDetailGrafiekSoort Soort{};
  TKardonObject* Object = nullptr;
  int32_t Zijde = 0;
  friend bool operator==(const TDetailGrafiekOpdracht&, const TDetailGrafiekOpdracht&) = default;
};

// What a press in a painted panel did.
enum class TDetailKlik : uint8_t { Niets, Knooppunt, Tak, Element };

class TDetailInfo {
 public:
  TDetailInfo();

  // Prepares one showing: the objects given (any may be nil; aTakKardonObject is a branch or
  // a three-winding transformer), the lists of the selected objects browsed, the page, the
  // buttons and the caption of the edit button.
  void Setup(TNetwerk* aNetwerk, TSheet* aSheet, TKnooppunt* aKnooppunt, TKardonObject* aTakKardonObject,
             TElement* aElement, TSecundair* aSecundair, TBerekening aBerekening, TWexaView aWexaView, bool EditMode);
  // The object "Bewerken" chose during this showing; nil otherwise.
  TKardonObject* GetToBeEditedKardonObject() const { return ToBeEditedKardonObject; }
  // The window was shown: no object is chosen for editing yet.
  void FormShow() { ToBeEditedKardonObject = nullptr; }

  // The page shown; the buttons follow it.
  void PageControlChange(TDetailPagina pagina);
  TDetailPagina Pagina() const { return pagina_; }
  const TDetailKnoppen& Knoppen() const { return knoppen_; }
  const std::string& EditCaption() const { return editCaption_; }
  // The current object of the page shown (nil when there is none).
  TKardonObject* HuidigObject() const;
  TKardonObject* HuidigObject(TDetailPagina pagina) const;

  // Previous and next on the shown page; false at either end or on an empty list.
  bool VorigeSpeedButtonClick();
  bool VolgendeSpeedButtonClick();
  // "Bewerken": the shown page's current object becomes the one to edit.
  void EditButtonClick();
  // The chart windows "Grafiek" opens, in order (a branch's phasors twice: side 1, then 2).
  std::vector<TDetailGrafiekOpdracht> GrafiekButtonClick() const;

  // A left press at (x, y) in layout units of the shown page's panel. A move to another page
  // changes Pagina() and the buttons.
  TDetailKlik PaintBoxMouseDown(int32_t x, int32_t y);

  // The layout: the window's height and the zoom bar's position, recomputed on each change.
  void SetVensterMaat(int32_t windowHeight, int32_t trackBarPosition);
  int32_t TrackBarPositie() const { return trackBar_; }
  TDetailPaintMetrics DetailPaintMetrics;

  // The columns of the node page for ThisKnooppunt: above the node bar the three-winding
  // transformers (two columns each) and the branches, grouped by far-end node; below it the
  // elements. Only active objects take a column. Empties the lists without a node.
  void BuildNodeColumns();
  // The width the node panel needs for the columns of ThisKnooppunt.
  int32_t NodePanelWidth();

  // The result painters (the node painter rebuilds the columns first). Canvas coordinates are
  // layout units x Scale + origin; FontSize in points; InColour draws in the objects' colours;
  // Mode 0 screen or clipboard, 1 printer without colour, 2 colour printer.
  void PaintNodeResults(TCanvas& Canvas, int32_t Width, double Scale, int32_t XOrigin, int32_t YOrigin,
                        int32_t FontSize, bool InColour, int32_t Mode);
  void PaintBranchResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin, int32_t FontSize,
                          bool InColour, int32_t Mode);
  void PaintElementResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin, int32_t FontSize,
                           bool InColour, int32_t Mode);
  void PaintSwitchgearResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin, int32_t FontSize,
                              bool InColour, int32_t Mode);
  // The right edge, in canvas pixels, of the texts the painters drew since PaintPagina began:
  // where a panel must reach to show them whole.
  int32_t TekstRechts = 0;
  // The painter of the shown page with the screen's arguments (the node page at its width).
  void PaintPagina(TCanvas& Canvas, TDetailPagina pagina, int32_t nodeWidth, double Scale, int32_t XOrigin,
                   int32_t YOrigin, int32_t FontSize, bool InColour, int32_t Mode);

  // The state the painters read (set by Setup, previous/next and clicks).
  TNetwerk* ThisNetwerk = nullptr;
  TSheet* ThisSheet = nullptr;
  TKnooppunt* ThisKnooppunt = nullptr;
  TKardonObject* ThisTakKardonObject = nullptr;
  TElement* ThisElement = nullptr;
  TSecundair* ThisSecundair = nullptr;
  TBerekening ThisBerekening = bGeen;
  TWexaView ThisWexaView = gvL;
  // Filled by the node painter: the far-end node and the object of every column above the
  // bar (a three-winding transformer stands in two columns), and the element of every column
  // below it.
  std::vector<TKnooppunt*> OtherKnoopLijst;
  std::vector<TKardonObject*> TakToOtherKnoopLijst;
  std::vector<TElement*> ElementKolommen;
  // The objects browsed by previous and next.
  std::vector<TKnooppunt*> SelectedKnoopLijst;
  std::vector<TKardonObject*> SelectedTakLijst;
  std::vector<TElement*> SelectedElementLijst;
  std::vector<TSecundair*> SelectedSecundairLijst;
  TKardonObject* ToBeEditedKardonObject = nullptr;

  // Each empties its list, fills it with the selected objects visible on ThisSheet in network
  // order and makes the given object current, else the list's first, else none.
  void FillSelectedKnoopLijst(TKnooppunt* knooppunt);
  void FillSelectedTakLijst(TKardonObject* tak);
  void FillSelectedElementLijst(TElement* element);
  void FillSelectedSecundairLijst(TSecundair* secundair);

 private:
  void UpdateButtons();
  TDetailPagina pagina_ = TDetailPagina::Knooppunt;
  TDetailKnoppen knoppen_{};
  std::string editCaption_;
  int32_t hoogte_ = 518;
  int32_t trackBar_ = 0;
};

}  // namespace wexa
