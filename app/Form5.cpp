#include "Form5.h"

#include "Form1.h"
#include "ProgramState.h"
#include "FastComposite.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlotWidth = 256, kPlotHeight = 100;

// "12.3": one decimal, of `part` among `whole`, as the user's language
// writes it ("12,3" in German).
QString Percent(uint64_t part, uint64_t whole)
{
    return QLocale().toString(whole ? 100.0 * double(part) / double(whole) : 0.0, 'f', 1);
}

} // namespace

// The three histograms, one bin a column, drawn in their own colours and
// added where they overlap.
class THistogramView final : public QWidget {
public:
    explicit THistogramView(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(kPlotWidth, kPlotHeight);
    }
    void SetCounts(const PictureCounts &counts)
    {
        counts_ = counts;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        uint64_t most = 1;
        for (int i = 0; i < 256; ++i)
            most = std::max({most, counts_.red[i], counts_.green[i], counts_.blue[i]});
        // log(1 + n): one pixel in a bin still shows as a bar.
        const double top = std::log1p(double(most));
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        const auto draw = [&](const std::array<uint64_t, 256> &bins, QColor colour) {
            for (int i = 0; i < 256; ++i) {
                if (bins[i] == 0)
                    continue;
                const int h =
                    std::max(1, int(std::lround(std::log1p(double(bins[i])) / top * kPlotHeight)));
                p.fillRect(QRect(i, kPlotHeight - h, 1, h), colour);
            }
        };
        draw(counts_.red, QColor(200, 0, 0));
        draw(counts_.green, QColor(0, 200, 0));
        draw(counts_.blue, QColor(0, 0, 200));
    }

private:
    PictureCounts counts_;
};

//: the histogram window's title: the red, green and blue histograms of the
//: picture
TForm5::TForm5() : TForm(Frame::Tool, tr("Histogram"))
{
    setWindowRole(QStringLiteral("histogram"));
    // With the knob panel, above the picture window.
    SetStayOnTop(true);
    SetOwner(State.Form1);
    SetFixedClientSize(kPlotWidth + 8, kPlotHeight + 44);
    QWidget *client = Client();
    Image1 = plot_ = new THistogramView(client);
    Image1->move(4, 4);
    // The plot's name for screen readers: the window's title.
    Image1->setAccessibleName(tr("Histogram"));
    Label1 = new QLabel(client);
    Label1->move(4, kPlotHeight + 8);
    Label2 = new QLabel(client);
    Label2->move(4, kPlotHeight + 24);
    for (QLabel *label : {Label1, Label2})
        label->resize(kPlotWidth, 16);
    ShowCounts({});
    OnCreate = [this] { State.Form5 = this; };
    OnClose = [this] { FormClose(); };
}

TForm5::~TForm5()
{
    State.Render.SetCounting(false);
    State.Form5 = nullptr;
}

void TForm5::Toggle()
{
    if (isVisible()) {
        Hide();
        FormClose();
        return;
    }
    State.Render.SetCounting(true, [] {
        // From the render's worker: the window hears of it on its own thread.
        QMetaObject::invokeMethod(
            qApp, [] { if (State.Form5) State.Form5->CountsReady(); }, Qt::QueuedConnection);
    });
    Recount();
    Show();
    if (State.Form1)
        State.Form1->ViewOptionsChanged();
}

void TForm5::FormClose()
{
    State.Render.SetCounting(false);
    // Still visible while it closes.
    if (State.Form1)
        State.Form1->Histogram1->setChecked(false);
}

void TForm5::Recount()
{
    if (!State.WorkingSurface)
        return;
    State.CompleteWorkingPicture();
    ShowCounts(CountPicture(*State.WorkingSurface, fastcomposite::Threads()));
}

void TForm5::CountsReady()
{
    if (const auto counts = State.Render.Counts())
        ShowCounts(*counts);
}

void TForm5::ShowCounts(const PictureCounts &counts)
{
    shown_ = counts;
    const QString high = Percent(counts.highlights, counts.pixels);
    const QString low = Percent(counts.shadows, counts.pixels);
    //: the histogram window: the share of the picture's pixels with a
    //: colour channel at its brightest, a percentage with one decimal
    //: ("12.5 %")
    Label1->setText(tr("Highlights clipped: %1 %").arg(high));
    //: the histogram window: the share of the picture's pixels with a
    //: colour channel at its darkest, a percentage with one decimal
    //: ("0.3 %")
    Label2->setText(tr("Shadows clipped: %1 %").arg(low));
    plot_->SetCounts(counts);
    //: the histogram's description for screen readers: the number of the
    //: picture's pixels, then the window's two lines, "Highlights clipped:
    //: ..." and "Shadows clipped: ..."
    Image1->setAccessibleDescription(tr("Red, green and blue histograms of %1 pixels. %2. %3.")
                                         .arg(QString::number(counts.pixels), Label1->text(),
                                              Label2->text()));
}
