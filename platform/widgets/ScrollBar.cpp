#include "ScrollBar.h"

#include "Application.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace platform {

TScrollBar::TScrollBar(QWidget *parent, int left, int top, int width, int height, int min,
                       int max)
    : QScrollBar(Qt::Horizontal, parent)
{
    setGeometry(left, top, width, height);
    setRange(min, max);
    // An arrow click and a click in the trough each move by one.
    setSingleStep(1);
    setPageStep(1);
    // The slider has no menu of its own.
    setContextMenuPolicy(Qt::NoContextMenu);
    // A tab stop that a click also focuses; the wheel works without focus.
    setFocusPolicy(Qt::StrongFocus);
    // Connected only now, so the design values raise nothing.
    connect(this, &QAbstractSlider::valueChanged, this, [this] { PositionChanged(); });
}

void TScrollBar::SetPosition(int position)
{
    position = std::clamp(position, minimum(), maximum());
    if (position == value())
        return;
    settingByCode_ = true;
    setValue(position);
    settingByCode_ = false;
    // Raised here rather than from the signal, so that an error in the
    // handler reaches the code that set the position.
    if (OnChange)
        OnChange();
}

void TScrollBar::PositionChanged()
{
    if (toolTipUp_)
        QToolTip::showText(toolTipAt_, ToolTipText(), this, rect());
    if (!settingByCode_)
        Guarded(OnChange);
}

void TScrollBar::SetCaption(const QString &caption)
{
    caption_ = caption;
    setAccessibleName(caption);
}

QString TScrollBar::ToolTipText() const
{
    const int position = value();
    const QString number = position > 0 ? QStringLiteral("+%1").arg(position)
                                        : QString::number(position);
    if (caption_.isEmpty())
        return number;
    //: a slider's tooltip: its caption, then its position ("Brightness: +40")
    return QCoreApplication::translate("Slider", "%1: %2").arg(caption_, number);
}

bool TScrollBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // Shown here rather than through the tooltip property, which would
        // also become the accessible description.
        toolTipAt_ = static_cast<QHelpEvent *>(event)->globalPos();
        toolTipUp_ = true;
        QToolTip::showText(toolTipAt_, ToolTipText(), this, rect());
        return true;
    case QEvent::Leave:
    case QEvent::Hide:
        toolTipUp_ = false;
        // Part of a notch gathered over one knob does not carry to the next.
        wheelRest_ = 0;
        break;
    default:
        break;
    }
    return QScrollBar::event(event);
}

void TScrollBar::keyPressEvent(QKeyEvent *event)
{
    // QScrollBar's own keys run backwards for a horizontal bar (Right
    // steps down), so the classic ones are mapped here.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        SliderAction action = SliderNoAction;
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: action = SliderSingleStepAdd; break;
        case Qt::Key_Left:
        case Qt::Key_Up: action = SliderSingleStepSub; break;
        case Qt::Key_PageDown: action = SliderPageStepAdd; break;
        case Qt::Key_PageUp: action = SliderPageStepSub; break;
        case Qt::Key_End: action = SliderToMaximum; break;
        case Qt::Key_Home: action = SliderToMinimum; break;
        default: break;
        }
        if (action != SliderNoAction) {
            event->accept();
            triggerAction(action);
            return;
        }
    }
    // Neither QScrollBar's reversed keys nor anything else: the window
    // gets the key.
    event->ignore();
}

void TScrollBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // Away from the user (positive y) and a tilt to the right (negative x)
    // step up; the stronger axis counts, as a touchpad sends both.
    const QPoint angle = event->angleDelta();
    int delta = std::abs(angle.x()) > std::abs(angle.y()) ? -angle.x() : angle.y();
    // Follow the wheel itself, whatever the desktop's scrolling direction.
    if (event->inverted())
        delta = -delta;
    if (delta == 0)
        return;
    // A turn back drops what the other direction had gathered.
    if ((delta > 0) != (wheelRest_ > 0) && wheelRest_ != 0)
        wheelRest_ = 0;
    wheelRest_ += delta;
    constexpr int kNotch = 120;
    while (wheelRest_ >= kNotch) {
        wheelRest_ -= kNotch;
        triggerAction(SliderSingleStepAdd);
    }
    while (wheelRest_ <= -kNotch) {
        wheelRest_ += kNotch;
        triggerAction(SliderSingleStepSub);
    }
}

void TScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The style draws no focus mark on a scroll bar: a dotted rectangle
    // inside the thumb, as classic scroll bars show it.
    QStyleOptionSlider option;
    initStyleOption(&option);
    QRect mark = style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                         QStyle::SC_ScrollBarSlider, this);
    mark.adjust(2, 2, -2, -2);
    if (mark.width() < 3 || mark.height() < 3)
        mark = rect().adjusted(1, 1, -1, -1);
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(mark.adjusted(0, 0, -1, -1));
}

} // namespace platform
