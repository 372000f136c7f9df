#pragma once
// A horizontal slider with an integer range. Setting the position clamps it
// into the range and, when that changes the position, raises the change
// handler before the setter returns; the user's moves raise it the same way.
// Building the slider raises nothing.
//
// It behaves as a classic scroll bar: it takes the focus by Tab and by
// click and shows a focus mark; Right and Down step up, Left and Up step
// down, Page Down and Page Up take the large step, End and Home go to the
// ends; a wheel notch away from the user steps up. Its caption names it to
// assistive technology and heads its tooltip, which shows the position.

#include <QScrollBar>
#include <functional>

namespace platform {

class TScrollBar final : public QScrollBar {
public:
    TScrollBar(QWidget *parent, int left, int top, int width, int height, int min, int max);

    int Position() const { return value(); }
    void SetPosition(int position);

    // The text the slider is known by: its accessible name and the head of
    // its tooltip.
    void SetCaption(const QString &caption);
    QString Caption() const { return caption_; }
    // "Brightness: +40", "Brightness: 0", "Brightness: -12".
    QString ToolTipText() const;

    std::function<void()> OnChange;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void PositionChanged();

    QString caption_;
    bool settingByCode_ = false;
    // Set while a tooltip this slider showed is up, so that it follows the
    // position.
    bool toolTipUp_ = false;
    QPoint toolTipAt_;
    // Wheel rotation not yet amounting to a whole notch (120 units), as
    // high-resolution wheels and touchpads send it in parts.
    int wheelRest_ = 0;
};

} // namespace platform
