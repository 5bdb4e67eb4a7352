// The classic colours as a palette, and a proxy over Qt's "Windows" style for the few parts it
// draws otherwise: the push buttons' outline and bevel, square scroll-bar thumbs, white combo
// fields, etched disabled text.
#include "platform/ui/ClassicLook.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace platform {

namespace {
    // The same grey, dark grey and navy as CheckButton.cpp's marks.
    const QColor kFaceGrey(192, 192, 192);
    const QColor kDarkGrey(128, 128, 128);
    const QColor kNavy(0, 0, 128);

    // Proxies the "Windows" style from QStyleFactory and overrides only the hints, metrics and
    // drawing below.
    class ClassicStyle : public QProxyStyle {
    public:
        ClassicStyle()
            : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
        {
        }

        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
            QStyleHintReturn* answer) const override
        {
            // Disabled text is etched (white copy under grey) and never dithered.
            switch (hint) {
            case SH_EtchDisabledText:
                return 1;
            case SH_DitherDisabledText:
                return 0;
            default:
                return QProxyStyle::styleHint(hint, option, widget, answer);
            }
        }

        int pixelMetric(
            PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
        {
            // The old thumb is a square as thick as its bar, whatever the page.
            if (metric == PM_ScrollBarSliderMin) {
                // The minimum thumb length is set to the bar's thickness: a vertical bar 16 pixels
                // wide gets a thumb at least 16 pixels long.
                if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
                    return bar->orientation == Qt::Horizontal ? bar->rect.height()
                                                              : bar->rect.width();
            }
            return QProxyStyle::pixelMetric(metric, option, widget);
        }

        QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
            SubControl part, const QWidget* widget) const override
        {
            // Every sub-control rectangle of a scroll bar is worked out with a page step of 0. The
            // thumb the user grabs then matches the square one drawn.
            if (control == CC_ScrollBar) {
                if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
                    QStyleOptionSlider square(*bar);
                    square.pageStep = 0; // the thumb's length is then the minimum, a square
                    return QProxyStyle::subControlRect(control, &square, part, widget);
                }
            }
            return QProxyStyle::subControlRect(control, option, part, widget);
        }

        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
            const QWidget* widget) const override
        {
            // The push-button panel is drawn here in full, and the base style draws nothing of it.
            if (element == PE_PanelButtonCommand) {
                drawPushButtonFace(option, painter);
                return;
            }
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }

        void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
            QPainter* painter, const QWidget* widget) const override
        {
            if (control == CC_ComboBox) {
                if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                    // The closed box's field is white like an edit field; the base style
                    // would fill it with the button grey.
                    QStyleOptionComboBox white(*combo);
                    // The frame is drawn here, sunken and filled with the white Base brush. Its
                    // bit is then cleared so the base style does not paint the grey field over it;
                    // arrow and text still come from the base style.
                    if (white.subControls & SC_ComboBoxFrame) {
                        const QBrush base = combo->palette.brush(QPalette::Base);
                        if (combo->frame)
                            qDrawWinPanel(painter, combo->rect, combo->palette, true, &base);
                        else
                            painter->fillRect(combo->rect, base);
                        white.subControls &= ~SC_ComboBoxFrame;
                    }
                    QProxyStyle::drawComplexControl(control, &white, painter, widget);
                    return;
                }
            }
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }

    private:
        // Grey, a black outline with its corner pixels left out, a white highlight above and
        // left and a two-pixel shadow below and right; pressed, a dark line above and left.
        static void drawPushButtonFace(const QStyleOption* option, QPainter* p)
        {
            // save and restore keep this function's pen changes out of the caller's painter.
            const QRect r = option->rect;
            p->save();
            p->fillRect(r, option->palette.button());
            p->setPen(Qt::black);
            // Each outline edge stops one pixel short of the corners, so the four corner pixels
            // stay grey.
            p->drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
            p->drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
            p->drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
            p->drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
            // State_On is included so a checked, toggled push button is drawn pressed too.
            if (option->state & (State_Sunken | State_On)) {
                p->setPen(kDarkGrey);
                p->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
                p->drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
            } else {
                p->setPen(Qt::white);
                // The highlight stops 3 pixels short of the right and bottom edges, where the
                // two-pixel shadow goes.
                p->drawLine(r.left() + 1, r.top() + 1, r.right() - 3, r.top() + 1);
                p->drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 3);
                p->setPen(kDarkGrey);
                // With i = 0 and 1 the shadow lies on the rows bottom - 1 and bottom - 2 and the
                // columns right - 1 and right - 2.
                for (int i = 0; i < 2; ++i) {
                    p->drawLine(
                        r.left() + 1 + i, r.bottom() - 1 - i, r.right() - 1, r.bottom() - 1 - i);
                    p->drawLine(
                        r.right() - 1 - i, r.top() + 1 + i, r.right() - 1 - i, r.bottom() - 1);
                }
            }
            p->restore();
        }
    };

    // setStyle is called only for a widget not already on the classic style. The palette is set
    // every time.
    void giveClassicLook(QWidget* widget)
    {
        if (widget->style() != classicStyle())
            widget->setStyle(classicStyle());
        widget->setPalette(classicPalette());
    }
}

// Every colour group gets the same colours except Disabled, which has dark grey text and a dark
// grey highlight instead of navy.
QPalette classicPalette()
{
    QPalette palette;
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? kDarkGrey : QColor(Qt::black);
        // Window and Button are the face grey; Base is the white of fields.
        palette.setColor(group, QPalette::Window, kFaceGrey);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Button, kFaceGrey);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, Qt::white);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::PlaceholderText, kDarkGrey);
        palette.setColor(group, QPalette::Light, Qt::white);
        // The bevel roles: Light white, Midlight face grey, Mid and Dark dark grey, Shadow black.
        palette.setColor(group, QPalette::Midlight, kFaceGrey);
        palette.setColor(group, QPalette::Mid, kDarkGrey);
        palette.setColor(group, QPalette::Dark, kDarkGrey);
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, disabled ? kDarkGrey : kNavy);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        // Tooltips are pale yellow with black text.
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        palette.setColor(group, QPalette::Link, kNavy);
        palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    return palette;
}

// Made on the first call and kept for the rest of the run. Called before the application object
// exists, it would get no parent.
QStyle* classicStyle()
{
    // Parented to the application, which outlives every window.
    static QStyle* const style = [] {
        // Parenting to the application means the application deletes the style when it is
        // destroyed.
        auto* s = new ClassicStyle;
        s->setParent(QCoreApplication::instance());
        return s;
    }();
    return style;
}

void applyClassicLook(QWidget* widget)
{
    // A combo box makes its drop-down list only when first asked for it.
    for (auto* combo : widget->findChildren<QComboBox*>())
        combo->view();
    // The widget itself, then every descendant it has at this moment, including the drop-down
    // lists just made.
    giveClassicLook(widget);
    for (auto* child : widget->findChildren<QWidget*>())
        giveClassicLook(child);
}

} // namespace platform
