#include "core/drawing/tekstwerker.h"

#include <algorithm>
#include <exception>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/drawing/tekstindeling.h"
#include "core/model/netwerk.h"

namespace wexa {

using tekstindeling::TKeptPlaces;
using tekstindeling::TLayoutMaker;

namespace {

// The windows' layouts of this thread, by the network each shows.
thread_local std::vector<TTextLayouts*> Registered;

// Of each sheet and mode the last few finished layouts are kept, so that an edit undone shows its
// layout at once, and no more than twice that of all; and the places of the last few sheets and
// modes laid out.
constexpr size_t FinishedLayouts = 4;
constexpr size_t KeptLayouts = 2 * FinishedLayouts;
constexpr size_t KeptPlaceSets = 2;

// What the search's thread allocated and gave back stays with its own arena of the allocator,
// tens of megabytes after a large sheet, unless handed back to the system once it has nothing
// more to do.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

// ---- The store ----

TKeptLayouts::TKeptLayouts() = default;
TKeptLayouts::~TKeptLayouts() = default;

TKeptLayouts& TKeptLayouts::OfThisThread() {
  thread_local TKeptLayouts store;
  return store;
}

std::shared_ptr<const TSheetTextLayout> TKeptLayouts::Find(const TKey& key, uint64_t fingerprint) {
  const auto it = std::find_if(layouts_.begin(), layouts_.end(),
                               [&](const TLayout& l) { return l.Key == key && l.Fingerprint == fingerprint; });
  if (it == layouts_.end()) return nullptr;
  std::rotate(layouts_.begin(), it, it + 1);
  return layouts_.front().Layout;
}

std::shared_ptr<const TSheetTextLayout> TKeptLayouts::Find(const TKey& key, uint64_t fingerprint, uint64_t base) {
  const auto it = std::find_if(layouts_.begin(), layouts_.end(), [&](const TLayout& l) {
    return l.Key == key && l.Fingerprint == fingerprint && l.Base == base;
  });
  if (it == layouts_.end()) return nullptr;
  std::rotate(layouts_.begin(), it, it + 1);
  return layouts_.front().Layout;
}

std::shared_ptr<const TSheetTextLayout> TKeptLayouts::Newest(const TKey& key) const {
  uint64_t fingerprint = 0;
  return Newest(key, fingerprint);
}

std::shared_ptr<const TSheetTextLayout> TKeptLayouts::Newest(const TKey& key, uint64_t& fingerprint) const {
  const auto it = std::find_if(layouts_.begin(), layouts_.end(), [&](const TLayout& l) { return l.Key == key; });
  if (it == layouts_.end()) return nullptr;
  fingerprint = it->Fingerprint;
  return it->Layout;
}

void TKeptLayouts::Add(const TKey& key, uint64_t fingerprint, std::shared_ptr<const TSheetTextLayout> layout,
                       uint64_t base) {
  layouts_.insert(layouts_.begin(), {key, fingerprint, std::move(layout), base});
  // The oldest of the key beyond its few go, and beyond the few of all those asked for longest
  // ago.
  size_t ofKey = 0;
  std::erase_if(layouts_, [&](const TLayout& l) { return l.Key == key && ++ofKey > FinishedLayouts; });
  if (layouts_.size() > KeptLayouts) layouts_.erase(layouts_.begin() + std::ptrdiff_t(KeptLayouts), layouts_.end());
}

TKeptPlaces& TKeptLayouts::PlacesOf(const TKey& key) {
  const auto it = std::find_if(places_.begin(), places_.end(), [&](const TPlaces& p) { return p.Key == key; });
  if (it == places_.end()) {
    places_.insert(places_.begin(), {key, std::make_unique<TKeptPlaces>()});
    if (places_.size() > KeptPlaceSets) places_.pop_back();
  } else {
    std::rotate(places_.begin(), it, it + 1);
  }
  return *places_.front().Places;
}

TKeptLayouts::TKey TKeptLayouts::TKey::Of(const TNetwerk& network, const TSheet* sheet, bool result, bool forced) {
  return {&network, network.Serial.Value(), sheet, sheet != nullptr ? sheet->Serial.Value() : 0, result, forced};
}

bool TKeptLayouts::TKey::IsOf(const TNetwerk& network) const {
  return Network == &network && NetworkSerial == network.Serial.Value();
}

void TKeptLayouts::Forget(const TNetwerk& network) {
  std::erase_if(layouts_, [&](const TLayout& l) { return l.Key.IsOf(network); });
  std::erase_if(places_, [&](const TPlaces& p) { return p.Key.IsOf(network); });
}

void TKeptLayouts::MoveTo(TKeptLayouts& other, const TNetwerk& network) {
  for (TLayout& l : layouts_)
    if (l.Key.IsOf(network)) other.layouts_.push_back(std::move(l));
  for (TPlaces& p : places_)
    if (p.Key.IsOf(network)) other.places_.push_back(std::move(p));
  Forget(network);
}

// ---- A window's layouts ----

// A search asked for: what was gathered of the sheet, and the layout it writes; the search of the
// sheet's base, whose layout this one keeps the blocks of, where that was not yet finished when
// this one was asked for; and the number of that base, or of the base this search makes.
struct TTextLayouts::TJob {
  const TSheet* Sheet;
  uint64_t SheetSerial;
  bool Result;
  uint64_t Fingerprint;
  uint64_t Base = 0;
  bool IsBase = false;  // its layout is the base of the searches after it: it is always made
  std::shared_ptr<TSheetTextLayout> Layout;
  std::unique_ptr<TLayoutMaker> Maker;
  std::shared_ptr<TJob> Previous;  // the search's thread's once queued
  bool Done = false;  // under the lock
};

struct TTextLayouts::TSheetState {
  const TSheet* Sheet;
  uint64_t SheetSerial;
  bool Result;
  // The search last started, and what the screen shows meanwhile, with what the sheet was when
  // that was gathered and the finished layout it was carried from.
  std::shared_ptr<TJob> Job;
  std::shared_ptr<const TSheetTextLayout> Shown;
  uint64_t ShownOf = 0;
  std::shared_ptr<const TSheetTextLayout> ShownFrom;
  // While dragging, what each presentation's blocks were gathered from when the sheet was shown.
  tekstindeling::TEntryFingerprints Prints;
  // The base, from which every search of the sheet keeps the blocks that may stay: its finished
  // layout, or the search that makes it; nil for neither yet. With what the sheet was, and what
  // each presentation's blocks were gathered from, where that is known; and its number, which
  // every layout made from it bears.
  std::shared_ptr<const TSheetTextLayout> Base;
  std::shared_ptr<TJob> BaseJob;
  uint64_t BaseOf = 0;
  tekstindeling::TEntryFingerprints BasePrints;
  bool BasePrinted = false;
  uint64_t BaseNumber = 0;
};

namespace {
// A step of a drag that changes more than this share of the presentations is gathered whole.
constexpr size_t CarriedShare = 8;

// Whether more than half of the presentations of the one sheet are not gathered as in the other:
// gathered otherwise, or not on it. Both lists by address.
bool MostGatheredOtherwise(const tekstindeling::TEntryFingerprints& now, const tekstindeling::TEntryFingerprints& was) {
  size_t alike = 0;
  for (size_t i = 0, j = 0; i < now.size() && j < was.size();) {
    if (now[i].first == was[j].first) {
      alike += now[i].second == was[j].second;
      ++i;
      ++j;
    } else if (std::less<const void*>()(now[i].first, was[j].first)) {
      ++i;
    } else {
      ++j;
    }
  }
  const size_t all = std::max(now.size(), was.size());
  return 2 * (all - alike) > all;
}
}  // namespace

TTextLayouts::TThreadMaker& TTextLayouts::ThreadMakerOfThisThread() {
  thread_local TThreadMaker maker = [](std::function<void()> work) { return std::thread(std::move(work)); };
  return maker;
}

TTextLayouts::TTextLayouts(const TNetwerk& network, std::function<void()> ready, std::function<void(bool)> waiting)
    : network_(network),
      ready_(std::move(ready)),
      waiting_(std::move(waiting)),
      makeThread_(ThreadMakerOfThisThread()) {
  // What was laid out on this thread before the window took the network's layouts over is
  // theirs now: the same sheet is not searched again.
  TKeptLayouts::OfThisThread().MoveTo(store_, network_);
  Registered.push_back(this);
}

TTextLayouts::~TTextLayouts() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    end_ = true;
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  Registered.erase(std::remove(Registered.begin(), Registered.end(), this), Registered.end());
}

TTextLayouts* TTextLayouts::Of(const TNetwerk& network) {
  for (TTextLayouts* t : Registered)
    if (&t->network_ == &network) return t;
  return nullptr;
}

TKeptLayouts::TKey TTextLayouts::KeyOf(const TSheet* sheet, uint64_t serial, bool resultMode) const {
  return {&network_, network_.Serial.Value(), sheet, serial, resultMode, false};
}

TTextLayouts::TSheetState& TTextLayouts::StateOf(const TSheet* sheet, uint64_t serial, bool resultMode) {
  for (const auto& s : sheets_)
    if (s->Sheet == sheet && s->SheetSerial == serial && s->Result == resultMode) return *s;
  sheets_.push_back(std::make_unique<TSheetState>());
  sheets_.back()->Sheet = sheet;
  sheets_.back()->SheetSerial = serial;
  sheets_.back()->Result = resultMode;
  // What was laid out of the sheet before the window took its layouts over is its base.
  TSheetState& s = *sheets_.back();
  s.Base = store_.Newest(KeyOf(sheet, serial, resultMode), s.BaseOf);
  s.BaseNumber = ++bases_;
  return s;
}

void TTextLayouts::Deliver() {
  std::vector<std::shared_ptr<TJob>> done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done.swap(done_);
  }
  for (const std::shared_ptr<TJob>& job : done) {
    store_.Add(KeyOf(job->Sheet, job->SheetSerial, job->Result), job->Fingerprint, job->Layout, job->Base);
    TSheetState& s = StateOf(job->Sheet, job->SheetSerial, job->Result);
    if (s.Job == job) s.Job = nullptr;
    if (s.BaseJob == job) {
      s.Base = job->Layout;
      s.BaseJob = nullptr;
    }
  }
}

void TTextLayouts::DropQueued(const TSheetState& state) {
  std::erase_if(queue_, [&](const std::shared_ptr<TJob>& j) {
    return j->Sheet == state.Sheet && j->SheetSerial == state.SheetSerial && j->Result == state.Result && !j->IsBase;
  });
}

void TTextLayouts::Start(TSheetState& state, uint64_t fingerprint) {
  auto job = std::make_shared<TJob>();
  job->Sheet = state.Sheet;
  job->SheetSerial = state.SheetSerial;
  job->Result = state.Result;
  job->Fingerprint = fingerprint;
  job->Layout = std::make_shared<TSheetTextLayout>(state.Sheet, state.Result, false);
  job->Maker = std::make_unique<TLayoutMaker>(network_, state.Sheet, state.Result, false, *job->Layout, nullptr, true);
  job->Maker->Collect();
  state.ShownOf = fingerprint;
  state.Prints.clear();
  if (cannotSearch_) {
    state.Shown = job->Maker->CarriedAlong(nullptr);
    return;
  }
  state.ShownFrom = store_.Newest(KeyOf(state.Sheet, state.SheetSerial, state.Result));
  state.Shown = job->Maker->CarriedAlong(state.ShownFrom.get());
  // The search keeps the blocks of the base, the search of the base being made before it where
  // that is not finished. Its layout is the next base where the sheet has no base yet, where
  // what the base was made of is not known, or where most of the sheet is gathered otherwise
  // than for the base: whether a layout is a base follows from the sheets asked for alone, never
  // from how far the search has got.
  tekstindeling::TEntryFingerprints prints;
  tekstindeling::GetEntryFingerprints(network_, state.Sheet, state.Result, prints);
  if (dragging_) state.Prints = prints;
  // The sheet as the base being made is of (an edit undone meanwhile): that search gives its
  // layout, and no other.
  if (state.BaseJob != nullptr && state.BaseOf == fingerprint) {
    std::lock_guard<std::mutex> lock(mutex_);
    DropQueued(state);
    state.Job = state.BaseJob;
    return;
  }
  if (state.BaseJob != nullptr)
    job->Previous = state.BaseJob;
  else
    job->Maker->KeepFrom(state.Base);
  if ((state.Base == nullptr && state.BaseJob == nullptr) || !state.BasePrinted ||
      MostGatheredOtherwise(prints, state.BasePrints)) {
    job->IsBase = true;
    state.Base = nullptr;
    state.BaseJob = job;
    state.BaseOf = fingerprint;
    state.BasePrints = std::move(prints);
    state.BasePrinted = true;
    state.BaseNumber = ++bases_;
  }
  job->Base = state.BaseNumber;
  state.Job = job;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A search of the sheet that waits to be made is not wanted any more: this one, from the
    // same base, takes its place.
    DropQueued(state);
    queue_.push_back(job);
    if (!thread_.joinable()) {
      try {
        thread_ = makeThread_([this] { Work(); });
      } catch (const std::exception&) {
        // No thread to search on (the process can make no more): no search is waited for, and
        // every sheet shows its blocks where they are stored.
        queue_.clear();
        cannotSearch_ = true;
      }
    }
  }
  if (cannotSearch_) {
    state.Job = state.BaseJob = nullptr;
    state.Shown = job->Maker->CarriedAlong(nullptr);
    return;
  }
  changed_.notify_all();
}

bool TTextLayouts::CarryMoved(TSheetState& state, uint64_t fingerprint) {
  const std::shared_ptr<const TSheetTextLayout> from = store_.Newest(KeyOf(state.Sheet, state.SheetSerial, state.Result));
  if (state.Shown == nullptr || state.Prints.empty() || from != state.ShownFrom) return false;
  tekstindeling::TEntryFingerprints prints;
  tekstindeling::GetEntryFingerprints(network_, state.Sheet, state.Result, prints);
  if (prints.size() != state.Prints.size()) return false;
  std::vector<const TKardonObjectPresentatie*> moved;
  for (size_t i = 0; i < prints.size(); ++i) {
    if (prints[i].first != state.Prints[i].first) return false;
    if (prints[i].second != state.Prints[i].second) moved.push_back(prints[i].first);
  }
  if (moved.size() * CarriedShare > prints.size()) return false;
  TSheetTextLayout gathered(state.Sheet, state.Result, false);
  TLayoutMaker maker(network_, state.Sheet, state.Result, false, gathered);
  maker.CollectOnly(moved);
  const std::shared_ptr<const TSheetTextLayout> part = maker.CarriedAlong(from.get());
  auto shown = std::make_shared<TSheetTextLayout>(*state.Shown);
  // Every moved presentation has blocks now where it had them before, and only there.
  size_t found = 0;
  for (const TKardonObjectPresentatie* p : moved) {
    const TSheetTextLayout::TEntry* now = part->Find(p);
    auto* was = const_cast<TSheetTextLayout::TEntry*>(shown->Find(p));  // of the copy made here
    if ((was != nullptr) != (now != nullptr)) return false;
    if (now != nullptr) {
      *was = *now;
      ++found;
    }
  }
  if (found != part->Entries.size()) return false;
  state.Shown = std::move(shown);
  state.ShownOf = fingerprint;
  state.Prints = std::move(prints);
  return true;
}

std::shared_ptr<const TSheetTextLayout> TTextLayouts::Ask(TSheetState*& state, const TSheet* sheet, bool resultMode,
                                                          bool forScreen) {
  Deliver();
  const uint64_t fingerprint = tekstindeling::SheetFingerprint(network_, sheet, resultMode);
  const uint64_t serial = sheet != nullptr ? sheet->Serial.Value() : 0;
  // What is kept of a sheet freed where this one stands goes once no search of it is left.
  std::erase_if(sheets_, [&](const auto& s) {
    return s->Sheet == sheet && s->SheetSerial != serial && s->Job == nullptr && s->BaseJob == nullptr;
  });
  state = &StateOf(sheet, serial, resultMode);
  // The base itself, or a layout made from it of the sheet as it is.
  std::shared_ptr<const TSheetTextLayout> finished =
      state->Base != nullptr && state->BaseOf == fingerprint
          ? state->Base
          : store_.Find(KeyOf(sheet, serial, resultMode), fingerprint, state->BaseNumber);
  if (finished != nullptr) {
    if (finished == state->Base && !state->BasePrinted) {
      tekstindeling::GetEntryFingerprints(network_, sheet, resultMode, state->BasePrints);
      state->BasePrinted = true;
    }
    // A drag that begins on a finished layout carries its blocks along from it.
    if (forScreen && dragging_ && !cannotSearch_ && (state->ShownOf != fingerprint || state->ShownFrom != finished)) {
      state->Shown = state->ShownFrom = finished;
      state->ShownOf = fingerprint;
      tekstindeling::GetEntryFingerprints(network_, sheet, resultMode, state->Prints);
    }
    return finished;
  }
  if (cannotSearch_) {
    if (state->Shown == nullptr || state->ShownOf != fingerprint) Start(*state, fingerprint);
    return state->Shown;
  }
  if (forScreen && dragging_ && state->Shown != nullptr) {
    if (state->ShownOf == fingerprint) {
      if (state->Prints.empty()) tekstindeling::GetEntryFingerprints(network_, sheet, resultMode, state->Prints);
      return nullptr;
    }
    if (CarryMoved(*state, fingerprint)) return nullptr;
  }
  if (state->Job == nullptr || state->Job->Fingerprint != fingerprint) Start(*state, fingerprint);
  return cannotSearch_ ? state->Shown : nullptr;
}

std::shared_ptr<const TSheetTextLayout> TTextLayouts::Shown(const TSheet* sheet, bool resultMode, bool* finished) {
  TSheetState* s = nullptr;
  auto layout = Ask(s, sheet, resultMode, true);
  if (finished != nullptr) *finished = layout != nullptr;
  return layout != nullptr ? layout : s->Shown;
}

std::shared_ptr<const TSheetTextLayout> TTextLayouts::Finished(const TSheet* sheet, bool resultMode) {
  TSheetState* s = nullptr;
  if (auto finished = Ask(s, sheet, resultMode, false)) return finished;
  const std::shared_ptr<TJob> job = s->Job;
  bool done = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done = job->Done;
  }
  if (!done) {
    // The window says that it waits, outside the lock, until the wait ends.
    struct TSaid {
      const std::function<void(bool)>& Waiting;
      explicit TSaid(const std::function<void(bool)>& w) : Waiting(w) {
        if (Waiting) Waiting(true);
      }
      ~TSaid() {
        if (Waiting) Waiting(false);
      }
      TSaid(const TSaid&) = delete;
      TSaid& operator=(const TSaid&) = delete;
    } said(waiting_);
    std::unique_lock<std::mutex> lock(mutex_);
    waited_ = true;
    changed_.wait(lock, [&] { return job->Done; });
    waited_ = false;
  }
  Deliver();
  return job->Layout;
}

void TTextLayouts::Work() {
  for (;;) {
    std::shared_ptr<TJob> job;
    std::function<void()> beforeSearch;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return end_ || !queue_.empty(); });
      if (end_) return;
      job = queue_.front();
      queue_.pop_front();
      running_ = job;
      stop_ = false;
      beforeSearch = beforeSearch_;
    }
    if (beforeSearch) beforeSearch();
    // The places this search takes and keeps, of its sheet and mode; the layout it keeps the
    // blocks of, which the search before it finished on this thread.
    TKeptPlaces& places = store_.PlacesOf(KeyOf(job->Sheet, job->SheetSerial, job->Result));
    job->Maker->KeepIn(places);
    if (job->Previous != nullptr) {
      job->Maker->KeepFrom(job->Previous->Layout);
      job->Previous = nullptr;
    }
    job->Maker->StopWhen(&stop_);
    // A search that cannot finish (out of memory) leaves its layout without places, where the
    // drawing takes every block's stored offset; whoever waits for it is not kept waiting.
    try {
      job->Maker->Finish();
    } catch (...) {
      places = TKeptPlaces{};
    }
    const bool wanted = !job->Maker->Stopped();
    job->Maker.reset();
    bool idle = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      running_ = nullptr;
      if (wanted) {
        job->Done = true;
        done_.push_back(job);
      }
      idle = queue_.empty();
    }
    changed_.notify_all();
    if (wanted && ready_) ready_();
    if (idle) GiveBackFreedMemory();
  }
}

}  // namespace wexa
