// Networks for the short-circuit, touch-voltage and stiffness tests: the bundled 400 kVA Dyn5
// transformer, four-core cables and gG fuses, copied from the bundled type library, on a
// medium-voltage source with a given short-circuit power; and the hand impedances of such a
// network, worked out from the same type data, for checks against the standards' formulas;
// and the load-flow dialog's states, for calculations that must not read them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/editing/werkwaarden.h"
#include "core/engineering/impedanties.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/typelib/typezoeken.h"
#include "lftestnet.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa::kortsluit_test {

using Z = std::complex<double>;

// The types the tests take from the bundled library, read once and kept as copies (the
// library itself is emptied again so that other tests see none).
struct TBundledTypes {
  TTrafotype Trafo400;
  TKabeltype Cable150;
  TKabeltype Cable95;
  TKabeltype Cable35;
  TKabeltype Cable6Cu;
  TSmeltveiligheidType Fuse160;
  TSmeltveiligheidType Fuse100;
  TSmeltveiligheidType Fuse400;
  TSyngenType Generator1MVA;  // 0.4 kV, xd''sat 0.14
  TASynMotType Motor200kW;    // 0.4 kV, starting current 7 times the rated
  TASynMotType Motor55kW;     // the same
  TASynMotType Motor11kW;     // the same
  TASyngenType Generator250kW;  // an induction generator, 0.4 kV, starting current 6 times the rated
};

inline const TBundledTypes& Bundled() {
  static const TBundledTypes types = [] {
    TBundledTypes t;
    TStringList messages;
    const std::string file = (std::filesystem::path(testpaths::SourceDir()) / "examples" / "Types.xlsx").string();
    LeesTypeBestanden(file, "", messages);
    const auto need = [](auto* found, const char* name) {
      if (found == nullptr) throw std::runtime_error(std::string("bundled type missing: ") + name);
      return found;
    };
    CopyTransformerType(*need(FindTransformerTypeByName("400 kVA 10/0,4 kV Dyn5"), "400 kVA"), t.Trafo400);
    CopyCableType(*need(FindCableTypeByName("4x150 Al XLPE"), "4x150"), t.Cable150);
    CopyCableType(*need(FindCableTypeByName("4x95 Al XLPE"), "4x95"), t.Cable95);
    CopyCableType(*need(FindCableTypeByName("4x35 Al XLPE"), "4x35"), t.Cable35);
    CopyCableType(*need(FindCableTypeByName("4x6 Cu XLPE"), "4x6 Cu"), t.Cable6Cu);
    CopyFuseType(*need(FindFuseTypeByName("gG 160 A"), "gG 160 A"), t.Fuse160);
    CopyFuseType(*need(FindFuseTypeByName("gG 100 A"), "gG 100 A"), t.Fuse100);
    CopyFuseType(*need(FindFuseTypeByName("gG 400 A"), "gG 400 A"), t.Fuse400);
    CopySynchronousGeneratorType(*need(FindSynchronousGeneratorTypeByName("SG 0,4 kV 1 MVA gasmotor"), "SG 1 MVA"),
                                 t.Generator1MVA);
    CopyAsynchronousMotorType(*need(FindAsynchronousMotorTypeByName("ASM 0,4 kV 200 kW 4p IE3"), "ASM 200 kW"),
                              t.Motor200kW);
    CopyAsynchronousMotorType(*need(FindAsynchronousMotorTypeByName("ASM 0,4 kV 55 kW 4p IE3"), "ASM 55 kW"),
                              t.Motor55kW);
    CopyAsynchronousMotorType(*need(FindAsynchronousMotorTypeByName("ASM 0,4 kV 11 kW 4p IE3"), "ASM 11 kW"),
                              t.Motor11kW);
    CopyAsynchronousGeneratorType(*need(FindAsynchronousGeneratorTypeByName("ASG 0,4 kV 250 kW 4p"), "ASG 250 kW"),
                                  t.Generator250kW);
    ClearTypeLibrary();
    return t;
  }();
  return types;
}

// Source at 10 kV (Umin = Umax = U kV, short-circuit power Sk MVA), the bundled 400 kVA Dyn5
// with its star point joined to PE and earthed at the transformer only, and a feeder of
// cables from the low-voltage busbar.
struct TScNet {
  lf_test::TLFNet t;
  TKnooppunt* mv = t.Node(10.0);
  TKnooppunt* lv = t.Node(0.4);
  TNetvoeding* source;
  TTrafo* trafo;

  TScNet(double U, double Sk) : source(t.Source(mv, U)), trafo(t.Transformer(mv, lv)) {
    source->Sk2nom = Sk;
    CopyTransformerType(Bundled().Trafo400, *trafo->TrafoType);
    trafo->Trapstand = trafo->_Trapstand = static_cast<int16_t>(trafo->TrafoType->Tapnom);
    trafo->s_N_PE = true;
    trafo->s_PE_a = true;
    trafo->Ra = 1.0;
  }

  TKabel* Cable(TKnooppunt* from, TKnooppunt* to, double length, const TKabeltype& type) {
    TKabel* c = t.Cable(from, to, length);
    CopyCableType(type, *c->Kabeldelen.front()->Kabeltype);
    return c;
  }

  TSmeltVeiligheid* Fuse(TKardonObject* carrier, int8_t side, const TSmeltveiligheidType& type) {
    TSmeltVeiligheid* f = CreateFuse(t.net, carrier, side);
    CopyFuseType(type, *f->SmeltveiligheidType);
    t.net->SecundairLijst.push_back(f);
    AddSecondaryPresentation(f, t.sheet);
    return f;
  }

  TAansluiting* HouseConnection(TKnooppunt* node, double length, const TKabeltype& type) {
    TAansluiting* a = t.Add(CreateHouseConnection(node), node);
    a->Lengte = length;
    CopyCableType(type, *a->Kabeltype);
    return a;
  }

  // The bundled 200 kW induction motor at 80 % of its power.
  TASynMot* Motor(TKnooppunt* node) {
    TASynMot* m = t.Add(CreateAsynchronousMotor(node), node);
    CopyAsynchronousMotorType(Bundled().Motor200kW, *m->AsynMotType);
    m->Pmech = m->_Pmech = 0.8 * m->AsynMotType->Pmnom;
    m->IaInom = m->AsynMotType->IaInom;
    return m;
  }
  // The same single-phase on L1.
  TASynMot* SinglePhaseMotor(TKnooppunt* node) {
    TASynMot* m = Motor(node);
    m->AsynMotType->Eenfasig = true;
    m->Fase = 1;
    return m;
  }
};

// The program options for one test (the colours of the result kinds), when none exist yet.
struct TProgramOptionsScope {
  bool made = ProgramOptions == nullptr;
  TProgramOptionsScope() {
    if (made) CreateProgramOptions();
  }
  ~TProgramOptionsScope() {
    if (made) FreeProgramOptions();
  }
  TProgramOptionsScope(const TProgramOptionsScope&) = delete;
  TProgramOptionsScope& operator=(const TProgramOptionsScope&) = delete;
};

// The bundled four-core cable with the mutual impedances of its phases made equal (a
// transposed cable): symmetrical components then hold exactly for it.
inline TKabeltype TransposedCable(const TKabeltype& type) {
  TKabeltype t;
  CopyCableType(type, t);
  t.r_gg_n = t.r_gg_t = (2.0 * type.r_gg_n + type.r_gg_t) / 3.0;
  t.x_gg_n = t.x_gg_t = (2.0 * type.x_gg_n + type.x_gg_t) / 3.0;
  return t;
}

// Impedances of the network in ohm at the low-voltage side, from the same data the model
// reads: the source by its short-circuit power (X = 0.995 |Z|), the transformer by uk and Pk,
// the cable by its self and mutual conductor impedances (at 20 degrees C).
inline Z SourceImpedanceLV(double Sk, double Ulv) {
  const double z = Ulv * Ulv / Sk;
  return {z * std::sqrt(1.0 - 0.995 * 0.995), 0.995 * z};
}
inline Z TransformerImpedanceLV(const TTrafotype& y) {
  const double z = y.Uk / 100.0 * y.Unom2 * y.Unom2 / y.Snom;
  const double r = y.Pk / 1000.0 * y.Unom2 * y.Unom2 / (y.Snom * y.Snom);
  return {r, std::sqrt(z * z - r * r)};
}
// Positive sequence per km, as the type gives it (the self impedance less the mean mutual of
// the phases, which lie in a square: two neighbours and one opposite).
inline Z CablePositivePerKm(const TKabeltype& c) { return {c.R, c.X}; }
// The loop of L1 with the neutral, its neighbour in the square, as return per km (phase and
// neutral alike).
inline Z CablePhaseNeutralLoopPerKm(const TKabeltype& c) { return 2.0 * Z{c.r_g - c.r_gg_n, c.x_g - c.x_gg_n}; }

// A bundled example (the low-voltage one unless named), opened as the program opens it; or,
// with a folder, the network of that name there (the copies of the examples in the fixtures).
struct TBundledExample {
  TNetwerk* net = nullptr;
  explicit TBundledExample(const std::string& name = "lv-example",
                           const std::filesystem::path& folder = std::filesystem::path(testpaths::SourceDir()) /
                                                                 "examples") {
    InitializeModelGlobals();
    net = CreateNetwork();
    TStringList messages;
    const auto file = folder / (name + ".wnf");
    if (OpenNetworkFile(*net, file.string(), messages) != 0)
      throw std::runtime_error(file.string() + " does not open: " + messages.Text());
    ApplyNetworkSetting(*net);
  }
  ~TBundledExample() {
    ClearNetwork(*net);
    FreeNetwork(net);
  }
  TBundledExample(const TBundledExample&) = delete;
  TBundledExample& operator=(const TBundledExample&) = delete;
};

// The options the short-circuit tests run with: fault temperatures 20 degrees C, 5 s.
inline TCalculationOptions Options() {
  TCalculationOptions o = lf_test::TestOptions();
  o.Kortsluiting_GeleiderTemperatuurDikkekabel = 20;
  o.Kortsluiting_GeleiderTemperatuurDunnekabel = 20;
  o.Kortsluiting_MaxFoutTijd = 5.0;
  o.Kortsluiting_KabelResolutie = 0;
  o.Kortsluiting_AlleenLSNetveiligheid = false;
  return o;
}

inline TKRTControl SingleFault(TKardonObject* at, uint8_t kind, uint8_t resistance = 0) {
  TKRTControl c;
  c.SingleNodeKardonObject = at;
  c.SluitingIndex = kind;
  c.BoogweerstandIndex = resistance;
  c.Afstand = 50;
  return c;
}

// The load-flow dialog's settings, which calculations of their own operating point must not
// read: the no-load state first, then half and full load with lighting, motors starting, a
// planning year and a high or low source voltage.
inline std::vector<TLF9Control> LoadFlowDialogStates() {
  std::vector<TLF9Control> states;
  for (const int32_t percent : {0, 50, 100}) {
    TLF9Control c;
    c.OpwekkingSchalingsPercentage = c.BelastingSchalingsPercentage = c.PVSchalingsPercentage = percent;
    c.PVpotentieelSchalingsPercentage = c.LaadpuntpotentieelSchalingsPercentage = c.OVSchalingsPercentage = percent;
    c.Motorstatus = 1;
    if (percent > 0) {
      c.Jaar = percent / 10;
      c.Uref = percent == 50 ? -1 : 1;
      c.OVstatus = percent == 50 ? 1 : 2;
      c.Motorstatus = percent == 50 ? 0 : 2;
    }
    states.push_back(c);
  }
  return states;
}

// Sets the load-flow dialog's settings for one scope.
struct TLoadFlowDialogScope {
  TLF9Control before = LF9ControlDefaults;
  explicit TLoadFlowDialogScope(const TLF9Control& now) { LF9ControlDefaults = now; }
  ~TLoadFlowDialogScope() { LF9ControlDefaults = before; }
  TLoadFlowDialogScope(const TLoadFlowDialogScope&) = delete;
  TLoadFlowDialogScope& operator=(const TLoadFlowDialogScope&) = delete;
};

// Runs the calculation under each of the dialog's states and expects every result bit for bit
// as under the first, the no-load state.
inline void ExpectTheSameWhateverTheLoadFlowDialogHolds(const std::function<std::vector<double>()>& run) {
  std::vector<double> noLoad;
  for (const TLF9Control& dialog : LoadFlowDialogStates()) {
    const TLoadFlowDialogScope scope(dialog);
    const std::vector<double> values = run();
    if (noLoad.empty()) {
      noLoad = values;
      ASSERT_FALSE(noLoad.empty()) << "no results";
    }
    EXPECT_EQ(values, noLoad) << dialog.BelastingSchalingsPercentage << " %";
  }
}

}  // namespace wexa::kortsluit_test
