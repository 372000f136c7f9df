#pragma once
// A render drawn in two stages: the part of the picture the user sees at
// once, the rest on a worker thread, so that a knob step costs the visible
// part only. Whatever is read of the destination must first be completed
// with Complete(); the result is then byte for byte the whole render's.

#include "CompositeCall.h"
#include "FastComposite.h"
#include "PictureCounts.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class TStagedRender {
public:
    // Without a worker the rest waits for Complete() or DrawSome(); tests
    // use that to stop at chosen points.
    TStagedRender() : TStagedRender(true) {}
    explicit TStagedRender(bool worker);
    ~TStagedRender();
    TStagedRender(const TStagedRender &) = delete;
    TStagedRender &operator=(const TStagedRender &) = delete;

    // Composite(dest, source, args) with the pixels inside `first` drawn
    // before returning. The noise seed and both cursors are at once where
    // the whole render leaves them. An unfinished earlier render of the
    // same destination is stopped when this one draws over all of it, and
    // completed otherwise. Calls that cannot be cut into pieces are drawn
    // whole. Without `startRest` the worker waits for StartRest(), so that
    // it does not compete with the repaint of the first part.
    void Composite(TWin &dest, TWin &source, const CompositeArgs &args,
                   const fastcomposite::PixelRect &first, bool startRest = true);
    void StartRest();

    // Draws whatever is left of the last render, now, and returns when the
    // destination is complete.
    void Complete();
    // Stops the worker, leaving the rest undrawn: for a destination about
    // to be freed.
    void Abandon();

    // True when every pixel inside `rect` holds the last render's result.
    bool Drawn(const fastcomposite::PixelRect &rect) const;
    // True while part of the last render is left to draw.
    bool Pending() const;

    // While counting is on, each render's rest goes on, once the
    // destination is complete, to count its pixels (PictureCounts), and
    // then calls `ready` on whichever thread finished them. The next render
    // drops the counting of the one before, finished or not.
    void SetCounting(bool on, std::function<void()> ready = {});
    // The last render's counts, once they are done.
    std::optional<PictureCounts> Counts() const;

    // Draws up to `pieces` of the pieces left, on the calling thread.
    void DrawSome(int pieces);
    // Pixels a piece of the rest holds at most (for tests: small pieces give
    // many stopping points).
    void SetPiecePixels(int64_t pixels) { piecePixels_ = pixels > 0 ? pixels : 1; }

private:
    struct Rest;
    class WorkingLatch;
    struct CountsBox;
    void Stop(bool finish);
    // Makes `rest` the last render's and starts its worker; a nonzero
    // `countedRender` has it count the destination once complete.
    void Launch(std::shared_ptr<Rest> rest, TWin &dest, const fastcomposite::PixelRect &area,
                const fastcomposite::PixelRect &first, std::shared_ptr<WorkingLatch> before,
                bool startRest, uint64_t countedRender);

    const bool worker_;
    int64_t piecePixels_ = int64_t(1) << 17;
    std::shared_ptr<Rest> rest_;
    std::thread thread_;
    // Workers of earlier renders, told to stop and not yet joined.
    struct Retired {
        std::thread thread;
        std::shared_ptr<WorkingLatch> latch;
    };
    std::vector<Retired> retired_;
    const TWin *dest_ = nullptr;
    fastcomposite::PixelRect area_, first_;
    std::shared_ptr<CountsBox> counts_;
};
