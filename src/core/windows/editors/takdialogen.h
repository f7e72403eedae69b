// The logic of the link, choke coil, transformer and special transformer dialogs on the branch
// frame, with the voltage regulation page of both transformer dialogs and its chart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/editors/frtak.h"
#include "core/windows/editors/objectdialoog.h"
#include "core/windows/editors/popupgrafiek.h"
#include "core/windows/editors/takschema.h"
#include "core/windows/editors/typelijsten.h"

namespace wexa {

// The tap list of a transformer type: each position with its voltage, positions from -100 to
// 100 and at most a given count; a type whose range the list cannot hold gets no list.
struct TTapLijst {
  TKeuze Lijst;
  std::vector<int32_t> Standen;  // the position of each entry
  // False (no entries, and a message said why) when the range lies outside -100..100 or holds
  // more positions than maxAantal.
  bool Vul(int32_t tapmin, int32_t tapnom, int32_t tapmax, double tapgrootte, double unom1, int32_t maxAantal);
  void Leeg() {
    Lijst.Leeg();
    Standen.clear();
  }
  // The entry of a position (none when it is not listed).
  void Kies(int32_t stand);
  bool Gekozen(int32_t& stand) const;
};

// The voltage regulation page: presence and switch, set point and dead band in display volts
// at the second node's level, compounding or load-dependent control; the transformer's page
// adds the control node list, the chart and the two preset buttons.
class TRegelingLogica {
 public:
  explicit TRegelingLogica(bool trafo);
  template <class R>
  void Toon(const R& regeling, bool aan, double niveau);
  template <class R>
  void Lees(R& regeling, TOkGang& ok);
  void FillControlNodeList(const TNetwerk& netwerk, const TKnooppunt* tweede, const TKnooppunt* regelKnoop);
  void AanwezigClick();
  // "3 %": the compounding resistance that raises the voltage 3 % at rated power.
  void DrieProcentClick(double snom, double unom1, double unom2, int8_t meetzijde);
  void QuenselClick();
  // The chart from what the edits hold now.
  TPopupGrafiek Grafiek() const;
  bool Getoond() const { return Aanwezig.Aan; }

  TVinkje Aanwezig, AanVinkje, Terugc;
  TObjectLijst<TKnooppunt> RegelKnooppunt;
  TGetalInvoer Uset, Uband, Rc, Xc, Umin, Umax;
  TGeheelInvoer Pmin, Pmax;
  TKeuze Soort;  // 0 "Compoundering", 1 "Belastingafhankelijk"
  bool Trafo;

 private:
  TGetalTabel tabel_;
  double niveau_ = 0;
  const TKnooppunt* regelKnoop_ = nullptr;
};

class TLinkDialoog {
 public:
  void Setup(TLink& link, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  // The ends exchanged in the working copy: nodes, switches, the auxiliary switches and fields.
  void SwapEnds();
  TSchemaInhoud Schema() const;

  TWerkkopie<TLinkSoort> W;
  TTakFrameLogica T;
  std::array<std::array<TVinkje, 4>, 2> sH;
  TBediening HAPanel;
};

class TSmoorspoelDialoog {
 public:
  void Setup(TSmoorSpoel& spoel, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  void SmoorspoelTypeComboBoxClick();
  void ShowTypeData();
  TSchemaInhoud Schema() const;

  TWerkkopie<TSmoorspoelSoort> W;
  TTakFrameLogica T;
  TObjectLijst<TSmoorSpoelType> Type;
  TTekstLabel UnomLabel, RLabel, XLabel, InomLabel, Ik2sLabel;

 private:
  TTypeKopieen<TSmoorSpoelType> eigen_;
};

class TTrafoDialoog {
 public:
  TTrafoDialoog();
  void Setup(TTrafo& trafo, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  void TrafotypeComboBoxClick();
  void ShowTypeData(bool bekend);
  void FillTapList();
  // "Typegegevens, trapstand en vermogen plakken": a transformer described as text on the
  // clipboard, applied only when the whole text is good.
  void MAllesPlakkenClick();
  TSchemaInhoud Schema() const;
  void CompounderingDrieProcentClick();

  TWerkkopie<TTrafoSoort> W;
  TTakFrameLogica T;
  TRegelingLogica Regeling{true};
  TObjectLijst<TTrafotype> Type;
  TTapLijst Tappen;
  TVinkje s_N_PE, s_PE_a;
  TGetalInvoer Ra, Faalfrequentie;
  TTekstLabel SnomLabel, Unom1Label, Unom2Label, SchakelingLabel, TrapzijdeLabel, TrapgrootteLabel, TraprangeLabel,
      RegelbaarLabel, UkLabel, PkLabel, PnulLabel, InulLabel, Z0Label, R0Label, Ik2sLabel, Schak1Label, Schak2Label;
  bool BetrouwbaarheidTab = true;

 private:
  void VulTypeLijst();
  TTypeKopieen<TTrafotype> eigen_;
  TGetalTabel tabel_;
};

class TSpecialTrafoDialoog {
 public:
  TSpecialTrafoDialoog();
  void Setup(TSpecialTrafo& trafo, TTakPresentatie* presentatie, TNetwerk& netwerk, bool editable);
  void FormShow();
  void OkButtonClick(TOkGang& ok);
  void SpecialTrafoTypeComboBoxClick();
  // "< >": the nodes exchanged in the working copy, their fields with them.
  void VerwisselenSpeedButtonClick();
  void ShowTypeData();
  void FillTapList();
  TSchemaInhoud Schema() const;

  TWerkkopie<TSpecialTrafoDialoogSoort> W;
  TTakFrameLogica T;
  TRegelingLogica Regeling{false};
  TObjectLijst<TSpecialTrafotype> Type;
  TTapLijst Tappen;
  TVinkje s_N_PE, s_PE_a;
  TGetalInvoer Ra, Faalfrequentie;
  TTekstLabel SoortLabel, SnomLabel, Unom1Label, Unom2Label;
  bool BetrouwbaarheidTab = true;

 private:
  void VulTypeLijst();
  TTypeKopieen<TSpecialTrafotype> eigen_;
  TGetalTabel tabel_;
};

// The connection code of a transformer type, as D, YN and 5 give "Dyn5".
std::string SchakelingCode(const TTrafotype& type);

}  // namespace wexa
