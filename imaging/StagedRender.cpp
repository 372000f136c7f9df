#include "StagedRender.h"

#include "Composite.h"
#include "Win.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <shared_mutex>
#include <system_error>

#include <sys/resource.h>
#include <unistd.h>

using fastcomposite::PixelRect;

// Set while a worker thread may still draw pieces of one render's rest.
class TStagedRender::WorkingLatch {
public:
    void Set(bool on)
    {
        std::lock_guard lock(mutex_);
        working_ = on;
        if (!on)
            idle_.notify_all();
    }
    void WaitIdle()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !working_; });
    }
    bool Idle()
    {
        std::lock_guard lock(mutex_);
        return !working_;
    }

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    bool working_ = false;
};

// Where the counts of the renders arrive: only the last render's are kept.
struct TStagedRender::CountsBox {
    mutable std::mutex mutex;
    bool on = false;
    std::function<void()> ready;
    // The number of the last render, and of the render the counts are of.
    uint64_t latest = 0, countedRender = 0;
    std::optional<PictureCounts> counts;

    void Publish(uint64_t render, const PictureCounts &c)
    {
        std::function<void()> tell;
        {
            std::lock_guard lock(mutex);
            if (render != latest)
                return;
            counts = c;
            countedRender = render;
            tell = ready;
        }
        if (tell)
            tell();
    }
};

// The pieces of one render's rest, taken in turn by whoever works on them.
// Each is drawn by exactly one thread, and the pieces do not overlap.
struct TStagedRender::Rest {
    fastcomposite::PiecewisePlan plan;
    std::vector<PixelRect> pieces;
    bool stream = false;
    std::atomic<size_t> next{0};
    std::atomic<size_t> drawn{0};
    std::atomic<bool> stopped{false};
    // Counting, when asked for: bands of the whole destination, counted once
    // every piece is drawn, each by one thread into a table of its own.
    std::shared_ptr<CountsBox> box;
    uint64_t render = 0;
    const TWin *counted = nullptr;
    std::vector<PixelRect> bands;
    std::atomic<size_t> nextBand{0};
    std::atomic<bool> countDropped{false};
    // Held shared while a band is read, so that dropping the count can wait
    // for the band in hand before the destination is drawn on again.
    std::shared_mutex bandMutex;
    std::mutex sumMutex;
    PictureCounts sum;
    size_t bandsCounted = 0;
    std::shared_ptr<WorkingLatch> latch = std::make_shared<WorkingLatch>();
    // The earlier render's latch: its worker may still be drawing its last
    // piece, and this render's rest waits for it before it starts.
    std::shared_ptr<WorkingLatch> before;
    // Opened when the worker may start.
    std::mutex gateMutex;
    std::condition_variable gateOpened;
    bool gateOpen = false;

    void OpenGate()
    {
        std::lock_guard lock(gateMutex);
        gateOpen = true;
        gateOpened.notify_all();
    }
    void WaitForGate()
    {
        std::unique_lock lock(gateMutex);
        gateOpened.wait(lock, [this] { return gateOpen; });
    }

    // Draws pieces until none is left, the render is stopped, or `limit`
    // pieces are drawn.
    void Work(size_t limit = SIZE_MAX)
    {
        for (size_t done = 0; done < limit && !stopped.load(std::memory_order_relaxed); ++done) {
            const size_t i = next.fetch_add(1);
            if (i >= pieces.size())
                return;
            fastcomposite::DrawPiece(plan, pieces[i], stream);
            drawn.fetch_add(1, std::memory_order_release);
        }
    }

    // Counts bands until none is left or the count is dropped; whoever
    // counts the last band hands the sum on.
    void Count()
    {
        if (!box)
            return;
        while (drawn.load(std::memory_order_acquire) < pieces.size()) {
            if (stopped.load() || countDropped.load())
                return;
            std::this_thread::yield();
        }
        PictureCounts mine;
        size_t done = 0;
        for (;;) {
            std::shared_lock lock(bandMutex);
            if (stopped.load() || countDropped.load())
                return;
            const size_t i = nextBand.fetch_add(1);
            if (i >= bands.size())
                break;
            CountPixels(*counted, bands[i], mine);
            ++done;
        }
        if (done == 0)
            return;
        PictureCounts all;
        {
            std::lock_guard lock(sumMutex);
            sum += mine;
            bandsCounted += done;
            if (bandsCounted < bands.size())
                return;
            all = sum;
        }
        box->Publish(render, all);
    }

    // Once this returns, no band of this rest is being read and none will be.
    void DropCount()
    {
        countDropped = true;
        std::unique_lock lock(bandMutex);
    }
};

namespace {

// Bands of whole rows of `r`, each of at most `pixels` pixels.
void CutIntoBands(const PixelRect &r, int64_t pixels, std::vector<PixelRect> &out)
{
    if (r.empty())
        return;
    const int32_t rows = int32_t(std::max<int64_t>(1, pixels / (r.x1 - r.x0)));
    for (int32_t y = r.y0; y < r.y1; y += rows)
        out.push_back({r.x0, y, r.x1, int32_t(std::min<int64_t>(r.y1, int64_t(y) + rows))});
}

bool Inside(const PixelRect &inner, const PixelRect &outer)
{
    return inner.empty() || (inner.x0 >= outer.x0 && inner.y0 >= outer.y0 &&
                             inner.x1 <= outer.x1 && inner.y1 <= outer.y1);
}

// A call at full opacity without a colour key writes every pixel of its
// area from the source alone, whatever the destination held.
bool OverwritesArea(const CompositeCall &c) { return c.level == 128 && !c.keyed && c.Clamp >= 1; }

} // namespace

TStagedRender::TStagedRender(bool worker)
    : worker_(worker), counts_(std::make_shared<CountsBox>())
{
}

TStagedRender::~TStagedRender() { Stop(true); }

bool TStagedRender::Pending() const { return rest_ && !rest_->pieces.empty(); }

void TStagedRender::SetCounting(bool on, std::function<void()> ready)
{
    std::lock_guard lock(counts_->mutex);
    counts_->on = on;
    counts_->ready = std::move(ready);
}

std::optional<PictureCounts> TStagedRender::Counts() const
{
    std::lock_guard lock(counts_->mutex);
    if (counts_->countedRender != counts_->latest)
        return std::nullopt;
    return counts_->counts;
}

void TStagedRender::Stop(bool finish)
{
    if (rest_) {
        rest_->OpenGate();
        if (finish) {
            // The caller helps the worker with what is left, once no earlier
            // worker can draw over it any more.
            if (rest_->before)
                rest_->before->WaitIdle();
            rest_->Work();
            rest_->Count();
        } else {
            rest_->stopped = true;
        }
    }
    if (thread_.joinable())
        thread_.join();
    for (Retired &r : retired_)
        r.thread.join();
    retired_.clear();
    rest_.reset();
    dest_ = nullptr;
}

void TStagedRender::Complete() { Stop(true); }

void TStagedRender::Abandon() { Stop(false); }

void TStagedRender::DrawSome(int pieces)
{
    if (rest_ && pieces > 0)
        rest_->Work(size_t(pieces));
}

bool TStagedRender::Drawn(const PixelRect &rect) const
{
    if (!rest_)
        return true;
    const PixelRect wanted = Intersect(rect, area_);
    return wanted.empty() || Inside(wanted, first_);
}

void TStagedRender::StartRest()
{
    if (rest_)
        rest_->OpenGate();
}

void TStagedRender::Composite(TWin &dest, TWin &source, const CompositeArgs &args,
                              const PixelRect &first, bool startRest)
{
    // This render's counts replace the last one's: those are given up,
    // before anything is drawn over what they read.
    if (rest_)
        rest_->DropCount();
    uint64_t render;
    bool counting;
    {
        std::lock_guard lock(counts_->mutex);
        render = ++counts_->latest;
        counting = counts_->on;
    }
    CompositeCall c{args};
    const CompositePath path = DecodeCompositeCall(source, c);
    fastcomposite::PiecewisePlan plan;
    const bool piecewise =
        path == CompositePath::OneToOne && fastcomposite::MakePiecewisePlan(dest, source, c, plan);

    // What an earlier render left undrawn may be given up only when this
    // one draws all of it again.
    bool redrawsAll = false;
    if (rest_ && dest_ == &dest && path == CompositePath::OneToOne && OverwritesArea(c)) {
        Area a;
        redrawsAll = UntransformedArea(dest, source, c, a) && a.x0 == area_.x0 &&
                     a.y0 == area_.y0 && a.x1 == area_.x1 && a.y1 == area_.y1;
    }
    const PixelRect now = piecewise ? Intersect(plan.area, first) : PixelRect{};
    // The earlier worker draws only outside its own first part. When this
    // render's first part lies inside that one, the worker need not be
    // waited for now: the next worker waits for it before it starts.
    std::shared_ptr<WorkingLatch> before;
    if (redrawsAll && piecewise && worker_ && Inside(now, first_)) {
        rest_->stopped = true;
        // A worker still waiting at its gate must get past it to see the
        // stop; otherwise its latch never clears and every later render
        // that waits for it hangs.
        rest_->OpenGate();
        before = rest_->latch;
        // Workers that have finished are joined; none is waited for.
        for (auto r = retired_.begin(); r != retired_.end();)
            if (r->latch->Idle()) {
                r->thread.join();
                r = retired_.erase(r);
            } else {
                ++r;
            }
        retired_.push_back({std::move(thread_), rest_->latch});
        rest_.reset();
    } else {
        Stop(!redrawsAll);
    }

    if (!piecewise) {
        CompositeDecoded(dest, source, c, path);
        if (counting)
            Launch(std::make_shared<Rest>(), dest, {}, {}, nullptr, true, render);
        return;
    }

    const PixelRect &area = plan.area;
    std::vector<PixelRect> visible;
    CutIntoBands(now, std::max<int64_t>(piecePixels_ / 4, 1), visible);
    fastcomposite::DrawPiecesShared(plan, visible);
    fastcomposite::FinishPlan(dest, source, plan);

    // The rest: the bands above and below the visible part, and the parts
    // of its rows to its left and right.
    auto rest = std::make_shared<Rest>();
    if (now.empty()) {
        CutIntoBands(area, piecePixels_, rest->pieces);
    } else {
        CutIntoBands({area.x0, area.y0, area.x1, now.y0}, piecePixels_, rest->pieces);
        CutIntoBands({area.x0, now.y0, now.x0, now.y1}, piecePixels_, rest->pieces);
        CutIntoBands({now.x1, now.y0, area.x1, now.y1}, piecePixels_, rest->pieces);
        CutIntoBands({area.x0, now.y1, area.x1, area.y1}, piecePixels_, rest->pieces);
    }
    if (rest->pieces.empty() && !counting) {
        if (before)
            before->WaitIdle();
        return;
    }
    int64_t restPixels = 0;
    for (const PixelRect &p : rest->pieces)
        restPixels += int64_t(p.x1 - p.x0) * (p.y1 - p.y0);
    rest->plan = plan;
    rest->stream = size_t(restPixels) * 3 > fastcomposite::StreamThreshold();
    Launch(rest, dest, area, now, std::move(before), startRest, counting ? render : 0);
}

void TStagedRender::Launch(std::shared_ptr<Rest> rest, TWin &dest, const PixelRect &area,
                           const PixelRect &first, std::shared_ptr<WorkingLatch> before,
                           bool startRest, uint64_t countedRender)
{
    if (countedRender != 0) {
        rest->box = counts_;
        rest->render = countedRender;
        rest->counted = &dest;
        // Small bands: a step that drops the count waits for the band in
        // hand, on a thread of the lowest priority.
        CutIntoBands({0, 0, dest.width(), dest.height()}, std::max<int64_t>(piecePixels_ / 4, 1),
                     rest->bands);
    }
    rest_ = rest;
    dest_ = &dest;
    area_ = area;
    first_ = first;
    if (!worker_)
        return;
    rest->before = std::move(before);
    rest->latch->Set(true);
    if (startRest)
        rest->OpenGate();
    try {
        thread_ = std::thread([rest] {
            // The next step and its repaint go first; the rest takes what
            // time they leave.
            setpriority(PRIO_PROCESS, id_t(gettid()), 19);
            rest->WaitForGate();
            if (rest->before)
                rest->before->WaitIdle();
            rest->Work();
            rest->Count();
            rest->latch->Set(false);
        });
    } catch (const std::system_error &) {
        // No thread to be had: the rest is drawn now.
        rest->latch->Set(false);
        Stop(true);
    }
}
