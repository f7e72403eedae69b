// A small low-voltage network for the network-loading tests: a 10 kV source, a Dyn5
// transformer and a radial feeder of cables with a house connection at every node, all named so
// that profile names find them; and a profile file written beside the test.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/calc/lftestnet.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/resultaten.h"
#include "eigenmap.h"
#include "platform/datetime.h"

namespace wexa::ls_test {

using lf_test::TLFNet;

struct TLSNet {
  TLFNet t;
  TKnooppunt* mv = nullptr;
  TKnooppunt* bus = nullptr;
  TTrafo* trafo = nullptr;
  std::vector<TAansluiting*> houses;

  explicit TLSNet(int32_t sections = 6) {
    mv = t.Node(10.0);
    mv->Naam = "MS";
    TNetvoeding* s = t.Source(mv, 10.5);
    s->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    bus = t.Node(0.4);
    bus->Naam = "RAIL";
    trafo = t.Transformer(mv, bus);
    trafo->Naam = "T1";
    trafo->s_N_PE = true;
    trafo->s_PE_a = true;
    TKnooppunt* prev = bus;
    for (int32_t k = 1; k <= sections; ++k) {
      TKnooppunt* n = t.Node(0.4);
      n->Naam = "K" + std::to_string(k);
      t.Cable(prev, n, 60)->Naam = "C" + std::to_string(k);
      TAansluiting* a = t.Add(CreateHouseConnection(n), n);
      a->Naam = "H1";
      a->Lengte = 15;
      lf_test::SetLowVoltageCableType(*a->Kabeltype);
      a->Fasen = k % 3 == 0 ? 4 : static_cast<int8_t>(k % 3);
      a->Belasting.Aanwezig = true;
      a->Belasting.GedragSoort = bgS;
      a->Belasting.P1 = 0.004 + 0.001 * k;
      a->Belasting.Q1 = 0.001;
      houses.push_back(a);
      prev = n;
    }
  }
};

// A battery "B1" at the bus delivering 5 kW of its 10 kW inverter from a 50 kWh store.
inline TAccu* AddBattery(TLSNet& net, double soc) {
  TAccu* accu = net.t.Add(CreateBattery(net.bus), net.bus);
  accu->Naam = "B1";
  accu->Capaciteit = 0.05;
  accu->SoC = soc;
  accu->Inverter.Pnom = 0.01;
  accu->Pref = -0.005;
  accu->_Pref = -0.005;
  return accu;
}

// The folder of the profile files of the tests, for the test program's life.
inline const std::filesystem::path& ProfileFolder() {
  static const test::TEigenMap map("netload");
  return map.Path();
}

// A semicolon file of steps of the given minutes (quarter hours unless said) from 1 March 2021
// with one factor column per header, each between 0.1 and 1.1.
inline std::string WriteProfileCsv(const std::string& name, int32_t steps, const std::vector<std::string>& headers,
                                   int32_t minutes = 15) {
  const std::filesystem::path p = ProfileFolder() / (name + ".csv");
  std::ofstream out(p, std::ios::binary);
  out << "DATUM;TIJD";
  for (const std::string& h : headers) out << ";" << h;
  out << "\r\n;";
  for (std::size_t i = 0; i < headers.size(); ++i) out << ";";
  out << "\r\n";
  for (int32_t i = 0; i < steps; ++i) {
    const double m = EncodeDate(2021, 3, 1) + (i + 1) * minutes / 1440.0;
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(m, y, mo, d, h, mi, s, ms);
    out << d << "-" << mo << "-" << y << ";" << h << ":" << (mi < 10 ? "0" : "") << mi;
    for (std::size_t c = 0; c < headers.size(); ++c) {
      const double f = 0.6 + 0.5 * std::sin(0.37 * i + static_cast<double>(c)) * std::sin(0.05 * i);
      const int whole = static_cast<int>(f * 1000);
      out << ";" << whole / 1000 << "," << (whole % 1000 < 100 ? "0" : "") << (whole % 1000 < 10 ? "0" : "")
          << whole % 1000;
    }
    out << "\r\n";
  }
  return p.string();
}

// A year mode: one year, now and end year, or every year of a period up to Jaar.
inline TLSControl YearControl(TSubBerekening soort, int32_t jaar, bool taps) {
  TLSControl c;
  c.Soort = soort;
  c.Jaar = jaar;
  c.TrapstandenAanpassen = taps;
  c.PVpotentieelSchalingsPercentage = 100;
  c.LaadpuntpotentieelSchalingsPercentage = 100;
  return c;
}

inline TLSControl ProfileControl(const std::string& file, bool parallel) {
  TLSControl c = YearControl(sbLSprofiel, 0, false);
  c.ProfielBestand = file;
  c.Parallelprocessing = parallel;
  return c;
}

}  // namespace wexa::ls_test
