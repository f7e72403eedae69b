#include "core/drawing/tekstwerker.h"

#include <algorithm>

#include "core/drawing/tekstindeling.h"

namespace wexa {

using tekstindeling::TKeptPlaces;
using tekstindeling::TLayoutMaker;

namespace {

// The windows' layouts of this thread, by the network each shows.
thread_local std::vector<TTextLayouts*> Registered;

// Of each sheet and mode the last few finished layouts are kept, so that an edit undone shows its
// layout at once; and the places of the last few sheets and modes laid out.
constexpr size_t FinishedLayouts = 4;
constexpr size_t KeptPlaceSets = 2;

}  // namespace

// A search asked for: what was gathered of the sheet, and the layout it writes.
struct TTextLayouts::TJob {
  const TSheet* Sheet;
  bool Result;
  uint64_t Fingerprint;
  std::shared_ptr<TSheetTextLayout> Layout;
  std::unique_ptr<TLayoutMaker> Maker;
  bool Done = false;  // under the lock
};

struct TTextLayouts::TSheetState {
  const TSheet* Sheet;
  bool Result;
  // The layouts finished, the newest first, each with what the sheet was when it was gathered.
  std::vector<std::pair<uint64_t, std::shared_ptr<const TSheetTextLayout>>> Finished;
  // The search last started, and what the screen shows meanwhile.
  std::shared_ptr<TJob> Job;
  std::shared_ptr<const TSheetTextLayout> Shown;
};

struct TTextLayouts::TKept {
  const TSheet* Sheet;
  bool Result;
  TKeptPlaces Places;
};

TTextLayouts::TTextLayouts(const TNetwerk& network, std::function<void()> ready)
    : network_(network), ready_(std::move(ready)) {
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

TTextLayouts::TSheetState& TTextLayouts::StateOf(const TSheet* sheet, bool resultMode) {
  for (const auto& s : sheets_)
    if (s->Sheet == sheet && s->Result == resultMode) return *s;
  sheets_.push_back(std::make_unique<TSheetState>(TSheetState{sheet, resultMode, {}, nullptr, nullptr}));
  return *sheets_.back();
}

void TTextLayouts::Deliver() {
  std::vector<std::shared_ptr<TJob>> done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done.swap(done_);
  }
  for (const std::shared_ptr<TJob>& job : done) {
    TSheetState& s = StateOf(job->Sheet, job->Result);
    s.Finished.insert(s.Finished.begin(), {job->Fingerprint, job->Layout});
    if (s.Finished.size() > FinishedLayouts) s.Finished.pop_back();
    if (s.Job == job) s.Job = nullptr;
  }
}

void TTextLayouts::Start(TSheetState& state, uint64_t fingerprint) {
  auto job = std::make_shared<TJob>();
  job->Sheet = state.Sheet;
  job->Result = state.Result;
  job->Fingerprint = fingerprint;
  job->Layout = std::make_shared<TSheetTextLayout>(state.Sheet, state.Result, false);
  job->Maker = std::make_unique<TLayoutMaker>(network_, state.Sheet, state.Result, false, *job->Layout, nullptr, true);
  job->Maker->Collect();
  state.Shown = job->Maker->CarriedAlong(state.Finished.empty() ? nullptr : state.Finished.front().second.get());
  state.Job = job;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A search of the sheet not yet begun is no longer wanted, nor one under way.
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [&](const std::shared_ptr<TJob>& j) {
                                  return j->Sheet == job->Sheet && j->Result == job->Result;
                                }),
                 queue_.end());
    if (running_ != nullptr && running_->Sheet == job->Sheet && running_->Result == job->Result) stop_ = true;
    queue_.push_back(job);
    if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  }
  changed_.notify_all();
}

std::shared_ptr<const TSheetTextLayout> TTextLayouts::FinishedNow(TSheetState& s, uint64_t fingerprint) {
  for (size_t i = 0; i < s.Finished.size(); ++i)
    if (s.Finished[i].first == fingerprint) {
      std::rotate(s.Finished.begin(), s.Finished.begin() + std::ptrdiff_t(i),
                  s.Finished.begin() + std::ptrdiff_t(i) + 1);
      return s.Finished.front().second;
    }
  return nullptr;
}

std::shared_ptr<const TSheetTextLayout> TTextLayouts::Ask(TSheetState*& state, const TSheet* sheet, bool resultMode) {
  Deliver();
  const uint64_t fingerprint = tekstindeling::SheetFingerprint(network_, sheet, resultMode);
  state = &StateOf(sheet, resultMode);
  if (auto finished = FinishedNow(*state, fingerprint)) return finished;
  if (state->Job == nullptr || state->Job->Fingerprint != fingerprint) Start(*state, fingerprint);
  return nullptr;
}

std::shared_ptr<const TSheetTextLayout> TTextLayouts::Shown(const TSheet* sheet, bool resultMode) {
  TSheetState* s = nullptr;
  if (auto finished = Ask(s, sheet, resultMode)) return finished;
  return s->Shown;
}

std::shared_ptr<const TSheetTextLayout> TTextLayouts::Finished(const TSheet* sheet, bool resultMode) {
  TSheetState* s = nullptr;
  if (auto finished = Ask(s, sheet, resultMode)) return finished;
  const std::shared_ptr<TJob> job = s->Job;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return job->Done; });
  }
  Deliver();
  return job->Layout;
}

bool TTextLayouts::Ready(const TSheet* sheet, bool resultMode) {
  Deliver();
  const uint64_t fingerprint = tekstindeling::SheetFingerprint(network_, sheet, resultMode);
  const TSheetState& s = StateOf(sheet, resultMode);
  return std::any_of(s.Finished.begin(), s.Finished.end(), [&](const auto& f) { return f.first == fingerprint; });
}

void TTextLayouts::Work() {
  for (;;) {
    std::shared_ptr<TJob> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return end_ || !queue_.empty(); });
      if (end_) return;
      job = queue_.front();
      queue_.pop_front();
      running_ = job;
      stop_ = false;
    }
    if (BeforeSearch) BeforeSearch();
    // The places this search takes and keeps, of its sheet and mode.
    auto it = std::find_if(kept_.begin(), kept_.end(),
                           [&](const auto& k) { return k->Sheet == job->Sheet && k->Result == job->Result; });
    if (it == kept_.end()) {
      kept_.insert(kept_.begin(), std::make_unique<TKept>(TKept{job->Sheet, job->Result, {}}));
      if (kept_.size() > KeptPlaceSets) kept_.pop_back();
    } else {
      std::rotate(kept_.begin(), it, it + 1);
    }
    job->Maker->KeepIn(kept_.front()->Places);
    job->Maker->StopWhen(&stop_);
    // A search that cannot finish (out of memory) leaves its layout without places, where the
    // drawing takes every block's stored offset; whoever waits for it is not kept waiting.
    try {
      job->Maker->Finish();
    } catch (...) {
      kept_.front()->Places = TKeptPlaces{};
    }
    const bool wanted = !job->Maker->Stopped();
    job->Maker.reset();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      running_ = nullptr;
      if (wanted) {
        job->Done = true;
        done_.push_back(job);
      }
    }
    changed_.notify_all();
    if (wanted && ready_) ready_();
  }
}

}  // namespace wexa
