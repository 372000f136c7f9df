#pragma once
// The histogram window: the red, green and blue histograms of the whole
// working picture, overlaid on a logarithmic scale so that both a photo's
// bulk and a few clipped pixels show, and the shares of highlight- and
// shadow-clipped pixels. It follows the knobs: the render's worker counts
// each step's picture once the step is complete, and a newer step drops a
// count not yet done.

#include "Form.h"
#include "PictureCounts.h"

#include <QCoreApplication>

class QLabel;
class QWidget;
class THistogramView;

class TForm5 final : public platform::TForm {
    Q_DECLARE_TR_FUNCTIONS(HistogramWindow)

public:
    TForm5();
    ~TForm5() override;

    // H and the popup item: shows the window with the picture's counts, or
    // hides it.
    void Toggle();
    // Counts the working picture now and shows it (shown, and after a load).
    void Recount();
    // The render's counts are in: shown if they are the last step's.
    void CountsReady();
    // What the window shows.
    const PictureCounts &Shown() const { return shown_; }

    // The histogram (a THistogramView).
    QWidget *Image1;
    QLabel *Label1, *Label2;

private:
    void ShowCounts(const PictureCounts &counts);
    void FormClose();

    THistogramView *plot_;
    PictureCounts shown_;
};
