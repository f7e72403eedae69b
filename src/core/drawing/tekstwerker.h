// The text layouts of one network's sheets as a window shows them, made beside the window's
// thread: the window draws the last finished layout of the sheet, with the blocks of the
// objects moved since carried along to where they stand now, while the search runs on a thread
// of its own on what was gathered of the sheet, and is told when the finished one is there to
// be drawn. Printing, the exports and the tests ask for the finished layout
// (TSheetTextLayout::For) and get the one the screen shows once it is done.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/drawing/tekstplaatsen.h"

namespace wexa {

namespace tekstindeling {
struct TKeptPlaces;
class TLayoutMaker;
}  // namespace tekstindeling

class TTextLayouts {
 public:
  // ready is called on the layouts' own thread each time a finished layout waits to be drawn;
  // the window then draws anew on its own thread.
  TTextLayouts(const TNetwerk& network, std::function<void()> ready);
  ~TTextLayouts();
  TTextLayouts(const TTextLayouts&) = delete;
  TTextLayouts& operator=(const TTextLayouts&) = delete;

  const TNetwerk& Network() const { return network_; }
  // What the screen shows of the sheet now: its finished layout when that is there, else the
  // last finished one carried along, while the search for the sheet as it is runs beside.
  std::shared_ptr<const TSheetTextLayout> Shown(const TSheet* sheet, bool resultMode);
  // The finished layout of the sheet as it is now, waited for.
  std::shared_ptr<const TSheetTextLayout> Finished(const TSheet* sheet, bool resultMode);
  // Whether the finished layout of the sheet as it is now is there.
  bool Ready(const TSheet* sheet, bool resultMode);

  // Called on the layouts' own thread before each search, set before anything is asked: a test
  // holds the search back with it.
  std::function<void()> BeforeSearch;

  // The layouts of this thread's window that shows the network; nil when none does.
  static TTextLayouts* Of(const TNetwerk& network);

 private:
  struct TJob;
  struct TSheetState;
  TSheetState& StateOf(const TSheet* sheet, bool resultMode);
  // The finished layout of the sheet as it is, when it is there.
  std::shared_ptr<const TSheetTextLayout> FinishedNow(TSheetState& state, uint64_t fingerprint);
  // The same, the layouts finished since taken in; else nil, the search of the sheet as it is
  // under way.
  std::shared_ptr<const TSheetTextLayout> Ask(TSheetState*& state, const TSheet* sheet, bool resultMode);
  // Takes in the layouts the search finished.
  void Deliver();
  // Gathers the sheet as it is, carries the last layout along and starts the search.
  void Start(TSheetState& state, uint64_t fingerprint);
  void Work();

  const TNetwerk& network_;
  std::function<void()> ready_;
  // Of the window's thread alone.
  std::vector<std::unique_ptr<TSheetState>> sheets_;
  // Shared with the search's thread, under the lock.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<TJob>> queue_;
  std::shared_ptr<TJob> running_;
  std::vector<std::shared_ptr<TJob>> done_;
  bool end_ = false;
  std::atomic<bool> stop_{false};  // the running search is no longer wanted
  // Of the search's thread alone: the places kept of the last layouts of each sheet and mode.
  struct TKept;
  std::vector<std::unique_ptr<TKept>> kept_;
  std::thread thread_;
};

}  // namespace wexa
