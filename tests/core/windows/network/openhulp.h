// What the tests of opening a network share: a generated feeder network written to a file
// with every label at its anchor, and the check that labels lie clear of their symbols.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../bench/lfbenchnet.h"
#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenbereik.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"

namespace wexa::openhulp {

namespace fs = std::filesystem;

// Writes a network of 1,001 nodes (eight substations of four feeders) laid out feeder by
// feeder, with every label offset and branch course left empty, as a file written by another
// program may hold it.
inline std::string SchrijfGegenereerdNet(const fs::path& dir) {
  lf_bench::TGeneratedNet g(8, false);
  TNetwerk& n = *g.t.net;
  n.SheetLijst.at(0)->Naam = "Blad 1";
  n.SheetLijst.at(0)->Kleur = 0x00FFFFFF;
  for (size_t j = 0; j < n.KnoopLijst.size(); ++j) {
    n.KnoopLijst[j]->Naam = "Knoop " + std::to_string(j + 1);
    auto* p = static_cast<TKnooppuntPresentatie*>(n.KnoopLijst[j]->Presentaties.at(0));
    if (j == 0) {
      p->X = 200, p->Y = 100;
      continue;
    }
    const int32_t s = static_cast<int32_t>(j - 1) / 125, r = static_cast<int32_t>(j - 1) % 125;
    const int32_t y0 = 400 + s * 1400;
    if (r == 0) {
      p->X = 200, p->Y = y0 + 450;
      continue;
    }
    const int32_t f = (r - 1) / 31, k = (r - 1) % 31;
    p->X = 500 + k * 200;
    p->Y = y0 + f * 300 + (k % 2 == 1 ? 120 : 0);
  }
  for (TKnooppunt* k : n.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      for (TKardonObjectPresentatie* p : e->Presentaties) PlaceElementPresentation(*e, *static_cast<TElementPresentatie*>(p), 0, 0);
  const std::string bestand = (dir / "gegenereerd.wnf").string();
  TStringList m;
  EXPECT_TRUE(SaveNetworkFile(n, bestand, FormatVersionCurrent, false, &m));
  return bestand;
}

// Whether the label covers the symbol: it enters the symbol's box beyond the rim a round
// symbol leaves free in the box's corners.
inline bool Bedekt(const TRect& label, const TRect& symbool) {
  const int32_t mx = (symbool.Right - symbool.Left) * 15 / 100, my = (symbool.Bottom - symbool.Top) * 15 / 100;
  const TRect b{symbool.Left + mx, symbool.Top + my, symbool.Right - mx, symbool.Bottom - my};
  return label.Left < b.Right && b.Left < label.Right && label.Top < b.Bottom && b.Top < label.Bottom;
}

struct TLabelTelling {
  int32_t Knopen = 0;  // visible node presentations looked at
  int32_t Vrij = 0;    // of those, labels measured and clear of their symbols
};

// Every visible node with a label on the sheet (nil: on every sheet): its label has been
// given a place and does not cover its symbol; each that does is a test failure.
inline TLabelTelling ControleerLabels(const TNetwerk& n, const TSheet* sheet) {
  TLabelTelling t;
  for (const TKnooppunt* k : n.KnoopLijst)
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      const auto* p = static_cast<const TKnooppuntPresentatie*>(q);
      if (p->Deleted || !p->Visible || !p->Sheet || (sheet && p->Sheet != sheet)) continue;
      ++t.Knopen;
      TRect symbool{}, label{};
      GetNodeSymbolRect(*p, symbool);
      if (p->GeenTekst || p->SchuineTekst ||
          !GetTextBlockRect(k->EditUpStrings, p->TekstGrootte, false, p->X, p->Y, p->UpStringsX, p->UpStringsY, label))
        continue;
      EXPECT_FALSE(p->UpStringsX == 0 && p->UpStringsY == 0) << k->Naam << ": its label stays at its anchor";
      if (Bedekt(label, symbool)) ADD_FAILURE() << k->Naam << ": its label covers its symbol";
      else ++t.Vrij;
    }
  return t;
}

}  // namespace wexa::openhulp
