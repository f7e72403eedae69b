/*
 * Searches a network for bottlenecks one station at a time and reports them in a workbook and, if
 * set, a database. For each station the network is narrowed to that station and its neighbours,
 * four calculations run on it, their results are turned into rows, and then the results are freed
 * and the nodes switched back for the next station. The station numbers live in DevInt[1], which
 * the calculations also write to, so they have to be restored before any step that reads them. A
 * failing calculation becomes an error line and does not end the run, and TNetworkRestore returns
 * the network to its earlier state at the end.
 */
#include "core/calc/knelpuntanalyse.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/calc/aanrakingsrun.h"
#include "core/calc/knelpuntinvoer.h"
#include "core/calc/knelpuntrijen.h"
#include "core/calc/knelpuntwerkmap.h"
#include "core/calc/kortsluiting.h"
#include "core/calc/netbelasting.h"
#include "core/calc/rekenvoortgang.h"
#include "core/calc/snapshotlijst.h"
#include "core/calc/spanningsvastheid.h"
#include "core/engineering/objecttests.h"
#include "core/model/arrays.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/zoeken.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/ui.h"

namespace wexa {

namespace knelpuntanalyse_detail {

// The results of the four calculations and the quick load flows the network loading leaves behind.
constexpr TBerekeningSet FreedKinds{bLS, bWexa, bKRT, bSV, bQ9LF};

// The station numbers of the run. The calculations use the same scratch field for their own
// ends, so the numbers are put back before every step that reads them.
class TStationNumbers {
 public:
  // Copies the numbers as they stand, so the object must be created after the stations are
  // numbered. A null entry is stored as 0 to keep the positions equal to those in the lists.
  explicit TStationNumbers(const TNetwerk& network) : network_(network) {
    for (const TKnooppunt* n : network.KnoopLijst) nodes_.push_back(n != nullptr ? n->DevInt[1] : 0);
    for (const TTak* b : network.TakLijst) branches_.push_back(b != nullptr ? b->DevInt[1] : 0);
  }
  // Matches by position, so nodes and branches must not be inserted, removed or reordered during
  // the run.
  void Restore() const {
    for (std::size_t i = 0; i < nodes_.size() && i < network_.KnoopLijst.size(); ++i)
      if (network_.KnoopLijst[i] != nullptr) network_.KnoopLijst[i]->DevInt[1] = nodes_[i];
    for (std::size_t i = 0; i < branches_.size() && i < network_.TakLijst.size(); ++i)
      if (network_.TakLijst[i] != nullptr) network_.TakLijst[i]->DevInt[1] = branches_[i];
  }

 private:
  const TNetwerk& network_;
  std::vector<int32_t> nodes_, branches_;
};

// Reads the live field, so the answer holds only after the numbers have been restored. 0 means no
// station.
int32_t StationOf(const TKnooppunt* n) { return n != nullptr ? n->DevInt[1] : 0; }

// The test for a positive number keeps unnumbered objects out, whatever the neighbour list holds.
bool InArea(int32_t station, int32_t k, const std::vector<int32_t>& neighbours) {
  return station == k || (station > 0 && IndexOfInteger(neighbours, station) >= 0);
}

// The port while one station is calculated: the calculations' own progress reports become the
// second line of the run's window, and a cancel they would see is kept for the run, which
// stops after the station. Everything else goes on to the port in force.
class TStationInterface final : public TUserInterface {
 public:
  explicit TStationInterface(TUserInterface& outer) : outer_(outer) {}
  bool CancelAsked() const { return cancel_; }

  TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                          int32_t helpContext) override {
    return outer_.MessageDlg(text, type, buttons, helpContext);
  }
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override {
    return outer_.InputQuery(caption, prompt, value);
  }
  bool PickFromList(const std::string& caption, const std::vector<std::string>& items, bool multiple,
                    std::vector<int32_t>& picked) override {
    return outer_.PickFromList(caption, items, multiple, picked);
  }
  bool ChooseOpenFile(const TFileChoice& choice, std::vector<std::string>& paths) override {
    return outer_.ChooseOpenFile(choice, paths);
  }
  bool ChooseSaveFile(const TFileChoice& choice, std::string& path) override {
    return outer_.ChooseSaveFile(choice, path);
  }
  bool ChooseFolder(const std::string& title, std::string& folder) override {
    return outer_.ChooseFolder(title, folder);
  }
  void ShowStatus(const std::string& text) override { outer_.ShowStatus(text); }
  void ShowStatusWithTip(const std::string& text, const std::string& tip) override {
    outer_.ShowStatusWithTip(text, tip);
  }
  void BeginBusy() override { outer_.BeginBusy(); }
  void EndBusy() override { outer_.EndBusy(); }
  // Opens no progress window of its own: the run's window is already open, and its first line
  // shows the station.
  void BeginProgress(const std::string& text, int32_t, bool) override { Detail(text); }
  void StepProgress(int32_t, const std::string& text) override { Detail(text); }
  // The calculation is always told that there was no cancel, so it finishes and the station's rows
  // are complete. The request is remembered in cancel_, which is never cleared during the station.
  bool ProgressCancelled() override {
    if (outer_.ProgressCancelled()) cancel_ = true;
    return false;
  }
  // Does nothing, because a calculation that ends must not close the window of the run.
  void EndProgress() override {}
  void SetProgressMax(int32_t) override {}
  void SetProgressDetail(const std::string& text) override { Detail(text); }

 private:
  void Detail(const std::string& text) {
    // An empty text leaves the last detail line standing.
    if (!text.empty()) outer_.SetProgressDetail(text);
  }
  TUserInterface& outer_;
  bool cancel_ = false;
};

// Puts the network back as it was on every way out: the selection, the nodes' switched-off
// marks, no result of the four kinds, the busy mark.
class TNetworkRestore {
 public:
  // The initialiser stores the old busy mark before the body sets it, and the selection is
  // recorded before any station changes it.
  explicit TNetworkRestore(TNetwerk& network) : network_(network), busy_(network.Bezig), selection_(NewSnapshotList()) {
    network.Bezig = true;
    SnapshotSelection(network, *selection_);
    for (const TKnooppunt* n : network.KnoopLijst) forced_.push_back(n != nullptr && n->ForceDeleted);
  }
  ~TNetworkRestore() {
    ResetNodes();
    FreeAllResults(network_, FreedKinds);
    SnapHerstel(*selection_);
    FreeSnapshotList(selection_);
    // Returns to the earlier value instead of false, so a network that was already busy stays so.
    network_.Bezig = busy_;
  }
  TNetworkRestore(const TNetworkRestore&) = delete;
  TNetworkRestore& operator=(const TNetworkRestore&) = delete;

  // Every node switched on again as it was before the run.
  void ResetNodes() {
    // Called after each station as well as at the end, because narrowing the network both sets and
    // clears this mark.
    for (std::size_t i = 0; i < network_.KnoopLijst.size() && i < forced_.size(); ++i)
      if (network_.KnoopLijst[i] != nullptr) network_.KnoopLijst[i]->ForceDeleted = forced_[i];
  }

 private:
  TNetwerk& network_;
  bool busy_;
  std::unique_ptr<TSnapshotList> selection_;
  std::vector<bool> forced_;
};

// These are the starting values for CollectMainCableResults: 0 for the maxima, and true for
// Kortsluitvast because that one is combined with "and".
void ResetMainCable(TMyHoofdkabel& m) {
  m.HasLS = m.HasKRT = false;
  m.Belasting = 0;
  m.Storing = false;
  m.Tk = 0;
  m.Kortsluitvast = true;
}

// A calculation whose failure escapes it becomes an error line; the run goes on.
template <class Run>
void Guarded(TStringList& errors, Run run) {
  // Catches what derives from std::exception. Each calculation is wrapped on its own, so the
  // others still run when one fails.
  try {
    run();
  } catch (const std::exception& e) {
    errors.Add(e.what());
  }
}

struct TControls {
  TLSControl LS;
  TWexaControl Wexa;
  TSVControl SV;
  TKRTControl KRT;
  TControls() {
    LS.Soort = sbLS;
    Wexa.Welke = 1;
    SV.Welke = 1;
    SV.Soort = sbSVas;
    SV.Setje = 1;
    KRT.Welke = 1;
    KRT.SluitingArray[0] = true;
    KRT.SluitingArray[1] = true;
    KRT.BoogweerstandArray[0] = true;
  }
};

// The four calculations of station k on the area of the station and its neighbours.
void CalculateStation(TNetwerk& network, const std::vector<std::unique_ptr<TMyHoofdkabel>>& mains, int32_t k,
                      const TStationNumbers& numbers, const TControls& c, const TCalculationOptions& options,
                      TStringList& errors, TStringList& warnings, TStringList& infos) {
  // Both the search for neighbours and the narrowing read the station numbers, so these must be
  // right first.
  numbers.Restore();
  RestrictToStationArea(network, mains, k, CollectNeighbourStations(network, k));
  TRunProgress progress;
  Guarded(errors, [&] {
    // Nothing here sets this flag: a cancel during the network loading is left for the run to
    // notice after the station.
    std::atomic<bool> stop{false};
    TNetbelastingVoortgang voortgang(stop);
    NetbelastingUitvoeren(network, nullptr, c.LS, options, errors, warnings, infos, voortgang);
  });
  // The network loading may have overwritten the numbers on which the selection below depends.
  numbers.Restore();
  // Touch voltage and voltage stiffness share this selection of busbars and connections; the
  // numbers need no restoring between the two because the selection has already been made.
  SelectStationObjects(network, k, false);
  Guarded(errors, [&] { RunTouchVoltageSafety(network, nullptr, c.Wexa, options, &errors, &warnings, &progress); });
  Guarded(errors, [&] { RunVoltageStiffness(network, nullptr, c.SV, options, &errors, &warnings, &progress); });
  numbers.Restore();
  // The short-circuit calculation takes all nodes of the station, not just the busbars, so the
  // selection is made anew.
  SelectStationObjects(network, k, true);
  Guarded(errors, [&] { RunShortCircuit(network, nullptr, c.KRT, options, &errors, &warnings, &progress); });
}

std::string Apostrophes(std::string text) {
  std::replace(text.begin(), text.end(), '"', '\'');
  return text;
}

// The database of the run: open while the connection stands, each insert on its own.
class TDatabase {
 public:
  // Every failure on the way leaves writer_ empty and adds an error line, so the analysis goes on
  // without a database. When writing is switched off, no message is added.
  TDatabase(const TBottleneckDatabase& settings, TStringList& errors) : errors_(errors) {
    if (!settings.Write) return;
    std::string connection, error;
    if (!ReadDataLinkConnection(settings.UdlFolder, connection, error, settings.DefaultConnection)) {
      errors.Add(error);
      return;
    }
    writer_ = NewDbRowWriter();
    if (writer_ == nullptr) {
      errors.Add("Geen databasekoppeling in dit programma. UDL=" + DataLinkPath(settings.UdlFolder));
      return;
    }
    if (!writer_->Open(connection, error)) {
      errors.Add(error);
      errors.Add("UDL=" + DataLinkPath(settings.UdlFolder));
      // A writer that did not open is dropped, which makes IsOpen false and turns later inserts
      // into no-ops.
      writer_.reset();
    }
  }
  bool IsOpen() const { return writer_ != nullptr; }
  void Insert(const TDbRow& row) {
    std::string error;
    // A refused row is reported and the following rows are still tried.
    if (writer_ != nullptr && !writer_->Insert(row, error)) errors_.Add(error);
  }
  void Close(TStringList& infos) {
    if (writer_ == nullptr) return;
    writer_->Close();
    // Dropping the writer keeps the destructor from closing it a second time.
    writer_.reset();
    infos.Add("ADOConnectie gesloten.");
  }
  ~TDatabase() {
    // Takes effect when the run is left by an exception before Close was reached.
    if (writer_ != nullptr) writer_->Close();
  }
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

 private:
  TStringList& errors_;
  std::unique_ptr<TDbRowWriter> writer_;
};

void InsertStationRows(TDatabase& db, const TStationObjects& s, const TNetwerk& network,
                       const std::vector<TKnooppunt*>& points, TStringList& errors) {
  // Lighting connections use the same row builder as ordinary ones; the flag tells them apart.
  for (const TAansluiting* c : s.Connections) db.Insert(BuildConnectionRow(*c, false, points, network, &errors));
  for (const TAansluiting* c : s.Lighting) db.Insert(BuildConnectionRow(*c, true, points, network, &errors));
  for (const TMyHoofdkabel* m : s.MainCables) db.Insert(BuildMainCableRow(*m, &errors));
  for (const TTak* t : s.Transformers) db.Insert(BuildTransformerRow(*t, network, &errors));
  for (const TKnooppunt* n : s.Busbars) db.Insert(BuildBusbarRow(*n, points, &errors));
}

}  // namespace knelpuntanalyse_detail

std::vector<int32_t> CollectNeighbourStations(const TNetwerk& network, int32_t k) {
  using knelpuntanalyse_detail::StationOf;
  std::vector<int32_t> neighbours;
  for (const TTak* b : network.TakLijst) {
    // A branch makes two stations neighbours only when it is active and closed at both ends, so an
    // open tie does not count.
    if (b == nullptr || !IsObjectActive(b) || !IsBranchSideClosed(*b, 1) || !IsBranchSideClosed(*b, 2)) continue;
    const int32_t a = StationOf(b->FirstKnoop), z = StationOf(b->SecKnoop);
    // A branch between stations 3 and 5 adds 5 when k is 3, and several such branches still add it
    // once. Branches inside one station or ending at an unnumbered node add nothing.
    if (a == k && z > 0 && z != k) AddUniqueToIntegerArray(neighbours, z);
    if (z == k && a > 0 && a != k) AddUniqueToIntegerArray(neighbours, a);
  }
  return neighbours;
}

void RestrictToStationArea(TNetwerk& network, const std::vector<std::unique_ptr<TMyHoofdkabel>>& mains, int32_t k,
                           const std::vector<int32_t>& neighbours) {
  using namespace knelpuntanalyse_detail;
  // Decided on the network as it stands, then applied: switching one node off must not
  // change whether a branch counts as active for the next.
  const auto joined = [&](const std::vector<TTak*>& branches, bool far) {
    // The flag far chooses the end to look at: for branches that start at the node this is their
    // second node, for branches that end there their first.
    return std::any_of(branches.begin(), branches.end(), [&](const TTak* b) {
      return b != nullptr && IsObjectActive(b) && InArea(StationOf(far ? b->SecKnoop : b->FirstKnoop), k, neighbours);
    });
  };
  std::vector<TKnooppunt*> off;
  for (TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr || !IsObjectActive(n) || InArea(StationOf(n), k, neighbours)) continue;
    // A node outside the area stays on when an active branch links it directly to a node inside,
    // so the area keeps its first ring of outside nodes.
    if (!joined(n->FirstTakken, true) && !joined(n->SecTakken, false)) off.push_back(n);
  }
  for (TKnooppunt* n : off) n->ForceDeleted = true;
  // A main cable fed from near the station or a neighbour is needed over its full length, so its
  // nodes are switched on again even where the step above turned them off. This also clears marks
  // from before the run, which ResetNodes puts back after the station.
  for (const auto& m : mains) {
    if (IndexOfInteger(m->Voedingnabijnummers, k) < 0 && !IntegerArraysIntersect(m->Voedingnabijnummers, neighbours))
      continue;
    for (TKabel* c : m->Kabels) {
      if (c->FirstKnoop != nullptr) c->FirstKnoop->ForceDeleted = false;
      if (c->SecKnoop != nullptr) c->SecKnoop->ForceDeleted = false;
    }
  }
}

void SelectStationObjects(TNetwerk& network, int32_t k, bool allNodes) {
  for (TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr) continue;
    // Objects of other stations are deselected in the same pass, so nothing remains from the
    // previous station.
    const bool inStation = n->DevInt[1] == k;
    n->Selected = inStation && (allNodes || IsBusbarNode(*n));
    // Connections follow the station of their node even when that node is not a busbar and stays
    // unselected itself.
    for (TElement* e : n->ElementLijst)
      if (e != nullptr && GetElementKindCode(e) == ekAansluiting) e->Selected = inStation;
  }
}

// Adds to what the main cable already holds, so ResetMainCable has to run between two stations;
// otherwise the maxima of the previous station would remain.
void CollectMainCableResults(const TNetwerk& network, TMyHoofdkabel& m) {
  const auto faulted = [](const TKardonObject& o) { return o.Resultaten.Contains(bKRT) && o.Storingen[bKRT] != 0; };
  for (TKabel* c : m.Kabels) {
    if (!IsObjectActive(c)) continue;
    if (c->Resultaten.Contains(bLS) && c->LSResult != nullptr) {
      m.HasLS = true;
      // The heaviest loaded cable sets the loading of the whole main cable.
      m.Belasting = std::max(m.Belasting, BranchLoadingDegree(*c));
    }
    if (c->Resultaten.Contains(bKRT)) {
      m.HasKRT = true;
      if (c->Storingen[bKRT] != 0 && c->KortsluitFaultsResult != nullptr) {
        m.Storing = true;
        m.Tk = std::max(m.Tk, c->KortsluitFaultsResult->Tk);
      }
      // One cable that does not withstand the short circuit makes the whole main cable fail.
      if (c->KortsluitResult != nullptr) m.Kortsluitvast = m.Kortsluitvast && c->KortsluitResult->KortsluitVast;
    }
    // A fault at an end that no fuse or breaker of the cable clears counts for the cable.
    for (const int32_t side : {1, 2}) {
      const TKnooppunt* node = side == 1 ? c->FirstKnoop : c->SecKnoop;
      if (node == nullptr || !faulted(*node) || node->KortsluitResult == nullptr || !IsBranchSideClosed(*c, side))
        continue;
      // When a protection is found at this side, the node's fault is not charged to the cable.
      if (FindProtectionAtObjectSide(network, c, side, 2) != nullptr) continue;
      m.HasKRT = true;
      m.Storing = true;
      // The longest time over all cables and end nodes is kept.
      m.Tk = std::max(m.Tk, node->KortsluitResult->Tk);
    }
  }
}

bool RunBottleneckAnalysis(TNetwerk& network, TStringList& errors, TStringList& warnings, TStringList& infos,
                           const TBottleneckDatabase& database) {
  using namespace knelpuntanalyse_detail;
  (void)warnings;  // the calculations' warnings are dropped; the run adds none
  // Settled before anything is calculated, so that a long run cannot end without a place for its
  // report.
  const std::filesystem::path file = BottleneckWorkbookFile(network);
  if (file.empty()) {
    errors.Add("Knelpuntenanalyse: het netwerk is nog niet opgeslagen, dus er is geen plaats voor het rapport. "
               "Sla het netwerk eerst op.");
    return false;
  }
  TCalculationOptions options;
  if (ProgramOptions != nullptr)
    options = ProgramOptions->Calc;
  else
    FillDefaultCalculationOptions(options);

  TBottleneckWorkbook book(network, options);
  TStringList privateWarnings;
  const TControls controls;
  bool cancelled = false;
  int32_t done = 0;
  const TBuildMessages messages = ParseBuildMessages(network.Commentaar, &errors);
  // Any build or check error in the network's comments blocks the calculations. The loop over the
  // stations still runs, so that an open database receives the station rows.
  const bool calculate = messages.BuildErrors + messages.CheckErrors == 0;
  // Declared outside the block because its size is needed after the network has been restored, to
  // tell whether the last station was reached.
  std::vector<TKnooppunt*> points;
  {
    // Created first in this block and so destroyed last: the network is put back after the
    // database and the progress window are gone, and before the workbook is saved.
    TNetworkRestore restore(network);
    // Removes results of earlier calculations, which could otherwise be mistaken for those of the
    // first station.
    FreeAllResults(network, FreedKinds);
    points = NumberStations(network);
    const TStationNumbers numbers(network);
    const auto mains = GroupMainCables(network, points);
    TDatabase db(database, errors);

    // Position 0 of points is no station, so station k is found at points[k] and the number of
    // stations is one less than the size.
    const auto n = static_cast<int32_t>(points.size()) - 1;
    TProgressScope progress("Knelpuntenanalyse", n, true);
    for (int32_t k = 1; k <= n && !cancelled; ++k) {
      progress.Step(k - 1, "Station " + std::to_string(k) + " van " + std::to_string(n));
      if (db.IsOpen())
        db.Insert(BuildStationRow(network, points[static_cast<std::size_t>(k)], database.CsId, messages, calculate,
                                  &errors));
      if (calculate) {
        TStationInterface station(UI());
        {
          // The station's port is in force during the calculations only; messages from the steps
          // after it go to the normal port again.
          TUserInterfaceScope scope(station);
          CalculateStation(network, mains, k, numbers, controls, options, errors, privateWarnings, infos);
        }
        // The calculations may have overwritten the numbers, and the station's objects are looked
        // up by number.
        numbers.Restore();
        for (const auto& m : mains) CollectMainCableResults(network, *m);
        const TStationObjects objects = StationObjects(network, mains, k);
        Guarded(errors, [&] { book.AppendStation(objects, network, points); });
        if (db.IsOpen()) InsertStationRows(db, objects, network, points, errors);
        // From here the station is cleared away, which must wait until the workbook and database
        // rows have been made from the results.
        restore.ResetNodes();
        FreeAllResults(network, FreedKinds);
        for (const auto& m : mains) ResetMainCable(*m);
        // Combines a cancel seen by a calculation with one that came in later. It is tested at the
        // end of the station, so a station that was begun is always completed.
        cancelled = station.CancelAsked() || progress.Cancelled();
      }
      done = k;
    }
    // A cancel during the last station changes nothing: all stations are done and the report is
    // saved as usual.
    if (cancelled && done < n)
      infos.Add("Knelpuntenanalyse afgebroken na station " + std::to_string(done) + " van " + std::to_string(n) +
                "; er is geen rapport opgeslagen.");
    book.Finish();
    // Added at the end, when the errors of all stations are known. A failure here adds one more
    // line to the same list.
    if (errors.Count() > 0) Guarded(errors, [&] { book.AddErrors(errors); });
    db.Close(infos);
  }
  if (!calculate) {
    infos.Add("Niet doorgerekend: " + std::to_string(messages.BuildErrors) + " builderrors, " +
              std::to_string(messages.CheckErrors) + " checkerrors.");
  } else if (!cancelled || done == static_cast<int32_t>(points.size()) - 1) {
    try {
      book.Save(file);
      infos.Add("Rapport opgeslagen als " + PathToUtf8(file));
    } catch (const std::exception& e) {
      errors.Add(Apostrophes(e.what()));
    }
  }
  // Tells whether the calculations were allowed to run; a cancelled run and a failed save also
  // return true and are reported through the lists.
  return calculate;
}

}  // namespace wexa
