// A network window for tests: it records what the main window asked of it and opens only the
// files it is told to.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/windows/main/actiestaat.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/main/netwerkvensterpoort.h"

namespace wexa::nepvenster {

class TNepVenster : public TNetwerkVensterPoort {
 public:
  std::string caption;
  std::vector<std::string> geopend;  // files asked to open, with their message code appended
  std::vector<TNetwerkOpdracht> opdrachten;
  int big = 0, little = 0, views = 0, activate = 0;
  const std::set<std::string>* openbaar = nullptr;  // the files that open; nullptr: every file

  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& c) override { caption = c; }
  bool MOpenNetwerk(const std::string& f, int32_t meldingen) override {
    geopend.push_back(f + "#" + std::to_string(meldingen));
    if (openbaar && !openbaar->count(f)) return false;
    caption = f;
    return true;
  }
  void InitNieuwNetwerk() override {}
  bool CloseQuery() override { return true; }
  void OptiesBigChanged() override { ++big; }
  void OptiesLittleChanged() override { ++little; }
  void ViewsChanged() override { ++views; }
  void FormActivate() override { ++activate; }
  void RibbonStaat(TActieStaatSet& staat) const override { staat["FileSaveActn"].Enabled = true; }
  void Commando(const TNetwerkOpdracht& o) override { opdrachten.push_back(o); }
  TNetwerk* Netwerk() override { return nullptr; }
  int32_t NotDeletedSheets() const override { return 1; }
  bool SomeSelected() const override { return false; }
};

// The main window's windows: made on request, closed by removal; the active one is the last made.
struct TNepVensters {
  std::vector<std::unique_ptr<TNepVenster>> vensters;
  std::vector<std::string> gesloten;
  std::set<std::string> openbaar;
  bool alles = true;

  TVensterHaken Haken() {
    TVensterHaken h;
    h.Maak = [this]() -> TNetwerkVensterPoort* {
      vensters.push_back(std::make_unique<TNepVenster>());
      if (!alles) vensters.back()->openbaar = &openbaar;
      return vensters.back().get();
    };
    h.Sluit = [this](TNetwerkVensterPoort* v) {
      gesloten.push_back(v->Caption());
      std::erase_if(vensters, [v](const auto& p) { return p.get() == v; });
    };
    h.Vensters = [this] {
      std::vector<TNetwerkVensterPoort*> r;
      for (auto it = vensters.rbegin(); it != vensters.rend(); ++it) r.push_back(it->get());
      return r;
    };
    h.Actief = [this]() -> TNetwerkVensterPoort* { return vensters.empty() ? nullptr : vensters.back().get(); };
    return h;
  }
};

}  // namespace wexa::nepvenster
