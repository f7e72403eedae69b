// The text layouts of one network's sheets as a window shows them, made beside the window's
// thread: the window draws the last finished layout of the sheet, with the blocks of the
// objects moved since carried along to where they stand now, while the search runs on a thread
// of its own on what was gathered of the sheet, and is told when the finished one is there to
// be drawn. Printing, the exports and the tests ask for the finished layout
// (TSheetTextLayout::For) and get the one the screen shows once it is done; the window is told
// while they wait for it. The layouts made, and the places their searches looked at, are kept
// in one store (TKeptLayouts), the window's, or this thread's where no window lays the
// network's texts out.
//
// Every search of a sheet starts from one layout of it, its base, and the sheet as it is: the
// base is the first layout of the sheet, and a layout made where more than half of the sheet's
// objects' blocks are gathered otherwise than for the base before it (a calculation, most of
// the sheet pasted or deleted) is the base of the searches after it. So the layout of the sheet
// after an edit is the base's, kept where it still serves, laid out anew where it does not, and
// does not hang on which of the layouts between were made: a search still queued when the next
// is asked for is not made at all, and the same edits end in the same layout however fast the
// search keeps up with them.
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

// The finished layouts of sheets, kept to be given again while a sheet is as it was when one was
// made (an edit undone shows its layout at once), and the places the search of each sheet and
// mode looked at, kept for its next search. Of each sheet and mode the last few layouts, of the
// last few sheets and modes asked for.
class TKeptLayouts {
 public:
  // A sheet and mode of a network, by address and by who they are, so that nothing kept of a
  // network or sheet freed is taken for one made later where it stood.
  struct TKey {
    const TNetwerk* Network;
    uint64_t NetworkSerial;
    const TSheet* Sheet;
    uint64_t SheetSerial;
    bool Result, Forced;
    bool operator==(const TKey&) const = default;
    static TKey Of(const TNetwerk& network, const TSheet* sheet, bool result, bool forced);
    bool IsOf(const TNetwerk& network) const;
  };
  TKeptLayouts();
  ~TKeptLayouts();
  TKeptLayouts(const TKeptLayouts&) = delete;
  TKeptLayouts& operator=(const TKeptLayouts&) = delete;

  // The layout of the key made of the sheet as the fingerprint tells it; nil when none is kept.
  // With a base, only one a window's search made from that base (by its number) will do.
  std::shared_ptr<const TSheetTextLayout> Find(const TKey& key, uint64_t fingerprint);
  std::shared_ptr<const TSheetTextLayout> Find(const TKey& key, uint64_t fingerprint, uint64_t base);
  // The layout of the key made last, with what the sheet was; nil when none is kept.
  std::shared_ptr<const TSheetTextLayout> Newest(const TKey& key) const;
  std::shared_ptr<const TSheetTextLayout> Newest(const TKey& key, uint64_t& fingerprint) const;
  void Add(const TKey& key, uint64_t fingerprint, std::shared_ptr<const TSheetTextLayout> layout, uint64_t base = 0);
  // Where the places of the key's searches are kept; made empty when there are none.
  tekstindeling::TKeptPlaces& PlacesOf(const TKey& key);
  // Everything of the network given up, or moved into another store.
  void Forget(const TNetwerk& network);
  void MoveTo(TKeptLayouts& other, const TNetwerk& network);

  // The store of this thread, for the layouts asked where no window lays them out.
  static TKeptLayouts& OfThisThread();

 private:
  struct TLayout {
    TKey Key;
    uint64_t Fingerprint;
    std::shared_ptr<const TSheetTextLayout> Layout;
    uint64_t Base;  // the number of the base a window's search made it from; 0 where made in turn
  };
  struct TPlaces {
    TKey Key;
    std::unique_ptr<tekstindeling::TKeptPlaces> Places;
  };
  std::vector<TLayout> layouts_;  // the newest first
  std::vector<TPlaces> places_;   // the newest first
};

class TTextLayouts {
 public:
  // ready is called on the layouts' own thread each time a finished layout waits to be drawn;
  // the window then draws anew on its own thread. waiting, when given, is called on the
  // window's thread with true as it begins to wait for a finished layout that is not there yet,
  // and with false as the wait ends, on every way out.
  TTextLayouts(const TNetwerk& network, std::function<void()> ready, std::function<void(bool)> waiting = {});
  ~TTextLayouts();
  TTextLayouts(const TTextLayouts&) = delete;
  TTextLayouts& operator=(const TTextLayouts&) = delete;

  const TNetwerk& Network() const { return network_; }
  // What the screen shows of the sheet now: its finished layout when that is there, else the
  // last finished one carried along, while the search for the sheet as it is runs beside;
  // finished, when given, tells which, and says true too where nothing better will come.
  std::shared_ptr<const TSheetTextLayout> Shown(const TSheet* sheet, bool resultMode, bool* finished = nullptr);
  // The finished layout of the sheet as it is now, waited for: the search of the sheet as it is,
  // after the search of its base where that is not finished yet.
  std::shared_ptr<const TSheetTextLayout> Finished(const TSheet* sheet, bool resultMode);
  // While the user drags objects over the sheet the screen shows, at each step, the blocks of
  // what the step moved carried along, the rest as they were shown, and no search is started
  // for a sheet that only passes by: the work of a step grows with what it moved, and the
  // search of the sheet as it is starts when the drag ends. The symbols and lines the layout
  // shown meanwhile holds are those of the sheet when the drag began. The window says so before
  // each paint.
  void WhileDragging(bool dragging) { dragging_ = dragging; }
  // Whether the search could not be started (the process could make no thread): every layout
  // is then the sheet with its blocks at their stored offsets, and nothing is waited for.
  bool CannotSearch() const { return cannotSearch_; }

  // The layouts of this thread's window that shows the network; nil when none does.
  static TTextLayouts* Of(const TNetwerk& network);

 private:
  // The tests' way in (tests/core/drawing/tekstwerkhulp.h): holding a search back, asking
  // whether a layout is finished, and a thread that cannot be made.
  friend struct TTextLayoutsSeam;

  struct TJob;
  struct TSheetState;
  // Of a sheet by its address and who it was when asked for, which a search that outlives the
  // sheet still tells without reading it.
  TKeptLayouts::TKey KeyOf(const TSheet* sheet, uint64_t serial, bool resultMode) const;
  TSheetState& StateOf(const TSheet* sheet, uint64_t serial, bool resultMode);
  // The finished layout of the sheet as it is, the layouts finished since taken in; else nil,
  // the search of the sheet as it is under way, or, for the screen while dragging, what it shows
  // carried along.
  std::shared_ptr<const TSheetTextLayout> Ask(TSheetState*& state, const TSheet* sheet, bool resultMode,
                                              bool forScreen);
  // Takes in the layouts the search finished.
  void Deliver();
  // Gathers the sheet as it is, carries the last layout along and starts the search from the
  // base, in place of the search of the sheet that waits to be made.
  void Start(TSheetState& state, uint64_t fingerprint);
  // The search of the sheet that is queued and no base, under the lock, given up: no layout
  // is made from it.
  void DropQueued(const TSheetState& state);
  // While dragging: the blocks of the presentations changed since the sheet was last shown
  // gathered alone and carried along into what it showed; false where that cannot be told.
  bool CarryMoved(TSheetState& state, uint64_t fingerprint);
  void Work();

  const TNetwerk& network_;
  std::function<void()> ready_;
  std::function<void(bool)> waiting_;
  // Of the window's thread alone: each sheet's search and what it shows meanwhile, and the
  // layouts finished. The places kept in the store are the search's thread's alone once it runs.
  std::vector<std::unique_ptr<TSheetState>> sheets_;
  TKeptLayouts store_;
  bool cannotSearch_ = false;
  bool dragging_ = false;
  uint64_t bases_ = 0;  // the number of the base made last
  // Makes the search's thread: of the layouts made on a thread, as that thread makes them (the
  // tests' seam makes one that cannot be made).
  using TThreadMaker = std::function<std::thread(std::function<void()>)>;
  static TThreadMaker& ThreadMakerOfThisThread();
  TThreadMaker makeThread_;
  // Shared with the search's thread, under the lock.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<TJob>> queue_;
  std::shared_ptr<TJob> running_;
  std::vector<std::shared_ptr<TJob>> done_;
  bool end_ = false;
  bool waited_ = false;                 // the window's thread waits for a finished layout
  std::function<void()> beforeSearch_;  // the tests' seam: called before each search
  std::atomic<bool> stop_{false};       // the running search is no longer wanted
  std::thread thread_;
};

}  // namespace wexa
