// The sheets of synchronous and asynchronous machine types and of earthing transformers.
#include <string>

#include "core/typelib/typeblad.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typezoeken.h"

namespace wexa {

using namespace typeblad;

// Every cell goes straight into a field of the type: this layout has no starting values of its own
// and no finishing step, so nothing is derived from other columns here.
void ReadSynchronousGeneratorSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TSyngenType;
  TBladIndeling<T> layout;
  // The quote marks in the headers matter. XD2 and XD followed by one double quote both fill
  // Xd2sat, while XD followed by two apostrophes fills Xdss. When several headers of one field
  // stand in the same header row, the rightmost column is the one read.
  layout.Kolommen = {
      Reeel<T>({"UNOM"}, &T::Unom),
      Reeel<T>({"SNOM"}, &T::Snom),
      Reeel<T>({"COSNOM"}, &T::Cosnom),
      Reeel<T>({"QMIN"}, &T::Qmin),
      Reeel<T>({"QMAX"}, &T::Qmax),
      Reeel<T>({"RG"}, &T::Rg),
      Reeel<T>({"XD2", "XD\"", "XD\"SAT"}, &T::Xd2sat),
      Geheel<T>({"EXCITATION"}, &T::Bekrachtiging),
      Geheel<T>({"ROTOR"}, &T::Rotor),
      Reeel<T>({"IKP"}, &T::IkP),
      Reeel<T>({"UFMAX"}, &T::Ufmax),
      Reeel<T>({"XDSAT"}, &T::Xdsat),
      Reeel<T>({"XL"}, &T::Xl),
      Reeel<T>({"XD"}, &T::Xd),
      Reeel<T>({"XQ"}, &T::Xq),
      Reeel<T>({"X0"}, &T::X0),
      Reeel<T>({"XD'"}, &T::Xds),
      Reeel<T>({"XQ'"}, &T::Xqs),
      Reeel<T>({"XD''"}, &T::Xdss),
      Reeel<T>({"XQ''"}, &T::Xqss),
      Waarheid<T>({"SORT TIME", "OPEN CIRCUIT TIME CONSTANT"}, &T::OpenCircTijdConst),
      Reeel<T>({"TD'"}, &T::Tds),
      Reeel<T>({"TQ'"}, &T::Tqs),
      Reeel<T>({"TD''"}, &T::Tdss),
      Reeel<T>({"TQ''"}, &T::Tqss),
      Waarheid<T>({"INERTIA AS J"}, &T::bJinertia),
      Reeel<T>({"H"}, &T::H),
      Reeel<T>({"J"}, &T::Jinertia),
      Reeel<T>({"KD"}, &T::KD),
      Reeel<T>({"NNOM"}, &T::nnom),
      Reeel<T>({"TDC"}, &T::Tdc),
      Waarheid<T>({"TDC UNKNOWN"}, &T::TdcOnbekend),
      Reeel<T>({"IKD"}, &T::Ikd),
      Waarheid<T>({"PREFER"}, &T::Voorkeur),
  };
  // Name and Unom together identify a generator, so one name may occur at several voltages. Of two
  // rows that agree on both, the first read stays, also when the earlier one came from the other
  // type file, because both files fill the same library.
  SetDuplicateRule(
      layout, context.Library.SynchronousGeneratorTypes,
      [](const std::vector<T*>& list, const T& t) {
        return FindSynchronousGeneratorTypeByNameAndUnom(list, t.Naam, t.Unom);
      },
      CompareSynchronousGeneratorTypes, "Dubbel synchrone generatortype",
      "Synchrone generatortype");
  ReadSheet(sheet, layout, context);
}

namespace typebladen_machines_detail {

// The columns that asynchronous generators and motors share, in the generator's order.
template <class T>
void AddAsynchronousColumns(std::vector<TKolom<T>>& k) {
  // The template needs equal field names in TASyngenType and TASynMotType. Columns whose field
  // differs between the two, such as PNOM, are added by the separate readers.
  k.push_back(Reeel<T>({"UNOM"}, &T::Unom));
  k.push_back(Reeel<T>({"IA/INOM", "IS/INOM"}, &T::IaInom));
  // A pole count that does not fit the field is read as 0 with a message. Without a positive pole
  // count no speed can be derived later, so an empty REVS cell then stays 0.
  k.push_back(Geheel<T>({"POLES"}, &T::Polen));
  // An empty cell gives 0, which SetAsynchronousMachineTypeDefaults takes as not given. With four
  // poles it becomes 1530 for a generator and 1470 for a motor.
  k.push_back(Reeel<T>({"REVS"}, &T::Toerental));
  // Here too 0 means not given and is later replaced by 300, so a sheet cannot record a breakdown
  // torque of zero.
  k.push_back(Reeel<T>({"KIPP", "KIPP TORQUE"}, &T::KippKoppel));
  k.push_back(Reeel<T>({"COSNOM"}, &T::Cosnom));
  k.push_back(Reeel<T>({"R_X", "R/X"}, &T::R_X));
  k.push_back(Reeel<T>({"P2"}, &T::p2));
  k.push_back(Reeel<T>({"COS2"}, &T::cos2));
  k.push_back(Reeel<T>({"P3"}, &T::p3));
  k.push_back(Reeel<T>({"COS3"}, &T::cos3));
  k.push_back(Reeel<T>({"P4"}, &T::p4));
  k.push_back(Reeel<T>({"COS4"}, &T::cos4));
  k.push_back(Reeel<T>({"P5"}, &T::p5));
  k.push_back(Reeel<T>({"COS5"}, &T::cos5));
  k.push_back(Reeel<T>({"LOCKED ROTOR TORQUE"}, &T::AanloopKoppel));
  k.push_back(Reeel<T>({"KIPP REVS"}, &T::KipToerental));
  k.push_back(Reeel<T>({"INERTIA"}, &T::J));
  k.push_back(Reeel<T>({"K2"}, &T::k2));
  k.push_back(Reeel<T>({"K1"}, &T::k1));
  k.push_back(Reeel<T>({"K0"}, &T::k0));
  k.push_back(Waarheid<T>({"DOUBLE CAGE"}, &T::DubbeleKooi));
  k.push_back(Waarheid<T>({"OWN PARAMETERS"}, &T::EigenParam));
  k.push_back(Waarheid<T>({"TMECHCHARENABLE"}, &T::TmechCharEnable));
  k.push_back(Waarheid<T>({"TELCHARENABLE"}, &T::TelCharEnable));
  k.push_back(Reeel<T>({"RS"}, &T::Rs));
  k.push_back(Reeel<T>({"XSL"}, &T::Xsl));
  k.push_back(Reeel<T>({"XM"}, &T::Xm));
  k.push_back(Reeel<T>({"RR"}, &T::Rr));
  k.push_back(Reeel<T>({"XRL"}, &T::Xrl));
  k.push_back(Reeel<T>({"RR2"}, &T::Rr2));
  k.push_back(Reeel<T>({"XR2L"}, &T::Xr2l));
  k.push_back(Waarheid<T>({"PREFER"}, &T::Voorkeur));
}

}  // namespace typebladen_machines_detail

void ReadAsynchronousGeneratorSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TASyngenType;
  TBladIndeling<T> layout;
  typebladen_machines_detail::AddAsynchronousColumns(layout.Kolommen);
  layout.Kolommen.push_back(Reeel<T>({"PNOM"}, &T::Pnom));
  layout.Kolommen.push_back(Reeel<T>({"EFFICIENCY"}, &T::Rendement));
  // Rows are compared as read, before LeesTypeBestanden fills in the defaults. A repeat with an
  // empty REVS cell thus enters the comparison with 0, even if the first row holds exactly the
  // speed that the default would give.
  SetDuplicateRule(
      layout, context.Library.AsynchronousGeneratorTypes,
      [](const std::vector<T*>& list, const T& t) {
        return FindAsynchronousGeneratorTypeByNameAndUnom(list, t.Naam, t.Unom);
      },
      CompareAsynchronousGeneratorTypes, "Dubbel asynchrone generatortype",
      "Asynchrone generatortype");
  ReadSheet(sheet, layout, context);
}

void ReadAsynchronousMotorSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TASynMotType;
  TBladIndeling<T> layout;
  typebladen_machines_detail::AddAsynchronousColumns(layout.Kolommen);
  // The header is the same as on the generator sheet, but a motor keeps the value in Pmnom instead
  // of Pnom, which is why this column cannot be in the shared list.
  layout.Kolommen.push_back(Reeel<T>({"PNOM"}, &T::Pmnom));
  // Motor sheets may use either header for the efficiency, whereas the generator layout knows
  // EFFICIENCY alone. EFF2 to EFF5 and ONEPHASE are likewise ignored on a generator sheet.
  layout.Kolommen.push_back(Reeel<T>({"EFFNOM", "EFFICIENCY"}, &T::Rendement));
  layout.Kolommen.push_back(Reeel<T>({"EFF2"}, &T::n2));
  layout.Kolommen.push_back(Reeel<T>({"EFF3"}, &T::n3));
  layout.Kolommen.push_back(Reeel<T>({"EFF4"}, &T::n4));
  layout.Kolommen.push_back(Reeel<T>({"EFF5"}, &T::n5));
  layout.Kolommen.push_back(Waarheid<T>({"ONEPHASE"}, &T::Eenfasig));
  // The lookup searches the motor list alone, so a motor and a generator may share a name and
  // voltage without being taken for duplicates.
  SetDuplicateRule(
      layout, context.Library.AsynchronousMotorTypes,
      [](const std::vector<T*>& list, const T& t) {
        return FindAsynchronousMotorTypeByNameAndUnom(list, t.Naam, t.Unom);
      },
      CompareAsynchronousMotorTypes, "Dubbel asynchrone motortype",
      "Asynchrone motortype");
  ReadSheet(sheet, layout, context);
}

void ReadEarthingTransformerSheet(const TWorksheet& sheet, TTypeSheetContext& context) {
  using T = TNulTrafoType;
  TBladIndeling<T> layout;
  layout.Kolommen = {Reeel<T>({"R0"}, &T::R0), Reeel<T>({"X0"}, &T::X0), Waarheid<T>({"PREFER"}, &T::Voorkeur)};
  // An earthing transformer type has no voltage column, so the name alone decides. A second row
  // with the same name but another X0 is not added, and whether it is reported depends on
  // CompareEarthingTransformerTypes.
  SetDuplicateRule(
      layout, context.Library.EarthingTransformerTypes,
      [](const std::vector<T*>& list, const T& t) { return FindEarthingTransformerTypeByName(list, t.Naam); },
      CompareEarthingTransformerTypes, "Dubbel nulpuntstransformatortype",
      "Nulpuntstransformatortype");
  ReadSheet(sheet, layout, context);
}

}  // namespace wexa
