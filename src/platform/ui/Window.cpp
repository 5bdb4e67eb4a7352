// The frame, the routing of mouse, keys and menus to the handlers, and the control registry.
#include "platform/ui/Window.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/ClassicLook.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ScreenPlace.h"
#include "platform/ui/SystemMetrics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

namespace platform {

namespace {
    // The colours of the dialog face and its shadows.
    const QColor kLightGrey(192, 192, 192);
    const QColor kDarkGrey(128, 128, 128);
    // The active caption's colour, also used for the modal frame's band. Inactive windows use
    // white in both places.
    const QColor kActiveCaption(0, 0, 128);
    // A modal frame is 4 pixels wide; other windows use the one-pixel border.
    constexpr int kModalFramePx = 4;
}

// The client area: light grey, painted by the window's hook; its mouse events that no control
// takes go to the window's hit test like those of the frame.
class ClientArea : public QWidget {
public:
    // A child of the window, so it is placed inside the frame by layoutClient.
    explicit ClientArea(Window* window)
        : QWidget(window)
        , m_window(window)
    {
        // paintEvent fills its whole update rectangle, so Qt need not clear it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // The grey fill comes first, so paintClient only draws what differs from the dialog face.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), kLightGrey);
        m_window->paintClient(painter, event->rect());
    }
    // Positions are mapped to window coordinates, so hitTest sees the same coordinates for client
    // and frame clicks.
    void mousePressEvent(QMouseEvent* event) override
    {
        m_window->mousePress(event, toWindow(event));
    }
    // Moves and releases pass on unmapped, because the drag code reads only global positions.
    void mouseMoveEvent(QMouseEvent* event) override { m_window->mouseMoveEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_window->mouseReleaseEvent(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        m_window->mouseDoubleClick(event, toWindow(event));
    }

private:
    QPoint toWindow(QMouseEvent* event) const
    {
        return mapTo(m_window, event->position().toPoint());
    }
    Window* m_window;
};

// The window is frameless for the window manager; the frame and caption are drawn by paintEvent
// and handled by hitTest.
Window::Window(const QString& caption, std::uint32_t style)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_style(style)
    , m_caption(caption)
    , m_client(new ClientArea(this))
    , m_systemMenu(new QMenu(this))
{
    setWindowTitle(caption);
    installAccessibility();
    // Each system menu item carries its command id as data. Its trigger reaches onSysCommand with
    // that id.
    auto addStandard
        = [this](int id, const QString& text) { m_systemMenu->addAction(text)->setData(id); };
    addStandard(SC_RESTORE, tr("&Restore"));
    addStandard(SC_MOVE, tr("&Move"));
    addStandard(SC_MINIMIZE, tr("Mi&nimize"));
    m_systemMenu->addSeparator();
    addStandard(SC_CLOSE, tr("&Close\tAlt+F4"));
    connect(m_systemMenu, &QMenu::aboutToShow, this, [this] {
        // Menus are in the bold system font whatever font the window's readouts use; it is
        // set here, not at start-up, which then need not load it.
        m_systemMenu->setFont(systemFont());
        // Restore is only offered while the window is minimised, checked anew each time the menu
        // opens.
        enableSystemMenuItem(SC_RESTORE, isMinimized());
    });
    connect(m_systemMenu, &QMenu::triggered, this,
        [this](QAction* action) { onSysCommand(action->data().toInt()); });

    // Alt+F4 goes through onSysCommand, so a window that overrides it decides about closing as the
    // menu's Close would.
    auto* alt4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(alt4, &QShortcut::activated, this, [this] { onSysCommand(SC_CLOSE); });
    auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(altSpace, &QShortcut::activated, this, [this] { openSystemMenu(); });
    applyClassicLook(this);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { onHelpKey(); });
    // Gives the client area its place for the initial size and style.
    layoutClient();
}

Window::~Window() = default;

// These handlers do nothing by default. onSysCommand and hitTest fall back to the default
// routines, and controlColours returns no colours, leaving each control its own.
void Window::onCommand(int) { }
void Window::onSysCommand(int id) { defaultSysCommand(id); }
void Window::onTimer(int) { }
void Window::onMessage(std::uint32_t, std::uintptr_t, std::intptr_t) { }
void Window::onDoubleClick(Qt::MouseButton, MouseArea, QPoint) { }
void Window::onNonClientRightButtonDown(QPoint) { }
int Window::hitTest(QPoint windowPos) { return defaultHitTest(windowPos); }
std::optional<ControlColours> Window::controlColours(int) { return std::nullopt; }
void Window::paintClient(QPainter&, const QRect&) { }
void Window::onDestroy() { }
void Window::onHelpKey() { }

// Areas are tested in a fixed order: client, system-menu box, minimise box, caption bar, then
// border. With the modal frame the bar covers rows 4 to 21, the line under it row 22, and the
// client starts at row 23. Without a caption, every point outside the client is border.
int Window::defaultHitTest(QPoint pos) const
{
    if (clientRect().contains(pos))
        return HTCLIENT;
    if (hasCaption()) {
        if ((m_style & WS_SYSMENU) && systemMenuBox().contains(pos))
            return HTSYSMENU;
        if ((m_style & WS_MINIMIZEBOX) && minimizeBox().contains(pos))
            return HTMINBUTTON;
        const int frame = frameWidth();
        const int barHeight
            = systemMetric(Metric::CaptionHeight) - 2 * systemMetric(Metric::BorderHeight);
        if (pos.y() >= frame && pos.y() < frame + barHeight && pos.x() >= frame
            && pos.x() < width() - frame)
            return HTCAPTION;
    }
    return HTBORDER;
}

// Unknown ids, including those of items a window appended, are ignored here.
void Window::defaultSysCommand(int id)
{
    switch (id) {
    case SC_CLOSE:
        close();
        break;
    case SC_MINIMIZE:
        showMinimized();
        break;
    case SC_RESTORE:
        showNormal();
        break;
    case SC_MOVE:
        // Without a native window there is nothing to move, and SC_MOVE does nothing.
        if (windowHandle())
            windowHandle()->startSystemMove();
        break;
    default:
        break;
    }
}

// Frame width and caption both depend on the style, so the client area is placed again and the
// frame repainted.
void Window::setStyle(std::uint32_t style)
{
    m_style = style;
    layoutClient();
    update();
}

void Window::setCaption(const QString& caption)
{
    // The same caption causes no repaint.
    if (caption == m_caption)
        return;
    m_caption = caption;
    setWindowTitle(caption);
    update(0, 0, width(), systemMetric(Metric::CaptionHeight));
}

void Window::setIcon(const QImage& icon) { setWindowIcon(QIcon(QPixmap::fromImage(icon))); }

void Window::setTopMost(bool topMost)
{
    if (isTopMost() == topMost)
        return;
    // Changing the flags of a shown widget would hide and re-create it; the native window
    // takes the change in place.
    if (auto* native = windowHandle(); native && isVisible())
        native->setFlag(Qt::WindowStaysOnTopHint, topMost);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
}

// Reads the flags from where setTopMost wrote them: the native window while shown, the widget
// otherwise.
bool Window::isTopMost() const
{
    if (auto* native = windowHandle(); native && isVisible())
        return native->flags() & Qt::WindowStaysOnTopHint;
    return windowFlags() & Qt::WindowStaysOnTopHint;
}

void Window::moveWindow(int left, int top, int width, int height)
{
    // The fixed size keeps the user from resizing the window.
    setFixedSize(width, height);
    // Every place the program asks for lands inside the screen: a saved place from a monitor
    // since unplugged, a dialog over an owner near the edge, a large scale factor.
    move(keepOnScreen(QRect(left, top, width, height)));
    layoutClient();
}

// Modal frames are 4 pixels wide and all others are one border wide.
int Window::frameWidth() const
{
    return (m_style & DS_MODALFRAME) ? kModalFramePx : systemMetric(Metric::BorderWidth);
}

// A captioned window with a modal frame, 200 x 100, gets a client rectangle at (4, 23) that is 192
// x 73. The max calls keep tiny windows from getting negative sizes.
QRect Window::clientRect() const
{
    const int f = frameWidth();
    const int top = hasCaption()
        ? f + systemMetric(Metric::CaptionHeight) - systemMetric(Metric::BorderHeight)
        : f;
    return QRect(f, top, std::max(0, width() - 2 * f), std::max(0, height() - top - f));
}

// A null rectangle repaints the whole client area. Any other rectangle is in client coordinates.
void Window::invalidateClient(const QRect& rect)
{
    if (rect.isNull())
        m_client->update();
    else
        m_client->update(rect);
}

// Goes through Timers::current, so an installed test clock drives the window's timers.
void Window::setTimer(int timerId, int periodMs) { Timers::current().set(this, timerId, periodMs); }
void Window::killTimer(int timerId) { Timers::current().kill(this, timerId); }

// Appended items reach onSysCommand with their own id, which the default handling ignores.
void Window::appendSystemMenu(int id, const QString& text)
{
    m_systemMenu->addAction(text)->setData(id);
}
void Window::appendSystemMenuSeparator() { m_systemMenu->addSeparator(); }

// Applies to every item with that id. Separators are skipped, since their empty data would read as
// id 0.
void Window::enableSystemMenuItem(int id, bool enabled)
{
    for (auto* action : m_systemMenu->actions())
        if (!action->isSeparator() && action->data().toInt() == id)
            action->setEnabled(enabled);
}

// Returns the first match, and false for an id not in the menu.
bool Window::isSystemMenuItemEnabled(int id) const
{
    for (auto* action : m_systemMenu->actions())
        if (!action->isSeparator() && action->data().toInt() == id)
            return action->isEnabled();
    return false;
}

// Without WS_SYSMENU the menu never opens. popup does not wait: a choice arrives later through the
// triggered connection.
void Window::openSystemMenu()
{
    if (!(m_style & WS_SYSMENU))
        return;
    const QRect box = systemMenuBox();
    // Opens one pixel below the system-menu box, or at the window's top-left corner when there is
    // no caption.
    m_systemMenu->popup(mapToGlobal(hasCaption() ? box.bottomLeft() + QPoint(0, 1) : QPoint(0, 0)));
}

// Control positions are in client coordinates because every control is moved into the client area.
// A second control with the same id takes over the registry entry.
void Window::addControl(int id, QWidget* control)
{
    control->setParent(m_client);
    applyClassicLook(control);
    m_controls[id] = control;
    control->show();
}

// Returns null for an unknown id, so the show, enable and move calls quietly do nothing for it.
QWidget* Window::control(int id) const
{
    auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void Window::showControl(int id, bool visible)
{
    if (auto* c = control(id))
        c->setVisible(visible);
}

void Window::enableControl(int id, bool enabled)
{
    if (auto* c = control(id))
        c->setEnabled(enabled);
}

void Window::moveControl(int id, int x, int y, int width, int height)
{
    if (auto* c = control(id))
        c->setGeometry(x, y, width, height);
}

// A square on the left of the bar. With a 20-pixel caption and a one-pixel border its side is 18,
// so it fills the bar's height.
QRect Window::systemMenuBox() const
{
    const int f = frameWidth();
    const int side = systemMetric(Metric::CaptionHeight) - 2 * systemMetric(Metric::BorderWidth);
    return QRect(f, f, side, side);
}

// The same square at the right end of the bar.
QRect Window::minimizeBox() const
{
    const int f = frameWidth();
    const int side = systemMetric(Metric::CaptionHeight) - 2 * systemMetric(Metric::BorderWidth);
    return QRect(width() - f - side, f, side, side);
}

// Must follow any change of size or style, or the client area would cover the wrong part of the
// frame.
void Window::layoutClient() { m_client->setGeometry(clientRect()); }

void Window::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool active = isActiveWindow();
    const int b = frameWidth();
    // The band is filled over the whole window; the client area and caption bar then cover its
    // inside. The black line lies one pixel outside the inner edge of the band.
    if (b > 1) {
        // The modal frame: a band in the caption's colour between two black lines.
        p.fillRect(rect(), active ? kActiveCaption : Qt::white);
        p.setPen(Qt::black);
        p.drawRect(b - 1, b - 1, width() - 2 * b + 1, height() - 2 * b + 1);
    }
    p.setPen(Qt::black);
    p.drawRect(0, 0, width() - 1, height() - 1);
    // A window without a caption has only its frame.
    if (!hasCaption())
        return;

    const int barHeight
        = systemMetric(Metric::CaptionHeight) - 2 * systemMetric(Metric::BorderHeight);
    // With the modal frame this is row 4 + 18 = 22, the row just above the client area.
    const int captionBottom = b + barHeight; // the line under the bar
    const QRect bar(b, b, width() - 2 * b, barHeight);
    p.fillRect(bar, active ? kActiveCaption : Qt::white);
    p.drawLine(b - 1, captionBottom, width() - b, captionBottom);

    const QRect sys = systemMenuBox();
    const QRect min = minimizeBox();
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(active ? Qt::white : Qt::black);
    // The title is centred between the boxes, two pixels clear of each, or across the whole bar
    // when a box is absent.
    const int textLeft = (m_style & WS_SYSMENU) ? sys.right() + 2 : bar.left();
    const int textRight = (m_style & WS_MINIMIZEBOX) ? min.left() - 2 : bar.right();
    const QRect textArea(textLeft, bar.top(), textRight - textLeft + 1, bar.height());
    p.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    p.setPen(Qt::black);

    // The system-menu box: a grey box with a bar, as on the old desktop.
    if (m_style & WS_SYSMENU) {
        p.fillRect(sys, kLightGrey);
        p.drawLine(sys.right() + 1, sys.top(), sys.right() + 1, sys.bottom());
        // In an 18-pixel box the bar is 11 x 3, centred vertically. A dark copy shifted one pixel
        // right and down gives its shadow, and a black outline is drawn inside its white face.
        const QRect spacebar(sys.left() + 3, sys.center().y() - 1, sys.width() - 7, 3);
        p.fillRect(spacebar.translated(1, 1), kDarkGrey);
        p.fillRect(spacebar, Qt::white);
        p.drawRect(spacebar.adjusted(0, 0, -1, -1));
    }

    // The minimise box: a raised grey button with a down-pointing triangle.
    if (!(m_style & WS_MINIMIZEBOX))
        return;
    // A black line separates the box from the bar. White top and left edges with dark bottom and
    // right edges make it look raised.
    p.drawLine(min.left() - 1, min.top(), min.left() - 1, min.bottom());
    p.fillRect(min, kLightGrey);
    p.setPen(Qt::white);
    p.drawLine(min.topLeft(), min.topRight() - QPoint(1, 0));
    p.drawLine(min.topLeft(), min.bottomLeft() - QPoint(0, 1));
    p.setPen(kDarkGrey);
    p.drawLine(min.bottomLeft(), min.bottomRight());
    p.drawLine(min.topRight(), min.bottomRight());
    p.setPen(Qt::black);
    // Four rows 7, 5, 3 and 1 pixels wide make the triangle, shifted one pixel right and up from
    // the box's centre.
    const int cx = min.center().x() + 1, cy = min.center().y() - 1;
    for (int row = 0; row < 4; ++row)
        p.drawLine(cx - 3 + row, cy + row - 1, cx + 3 - row, cy + row - 1);
}

// Frame clicks are already in window coordinates.
void Window::mousePressEvent(QMouseEvent* event) { mousePress(event, event->position().toPoint()); }

void Window::mousePress(QMouseEvent* event, QPoint windowPos)
{
    const int hit = hitTest(windowPos);
    // A right press outside the client area goes to onNonClientRightButtonDown with its screen
    // position. A right press in the client area, and every other button but the left, is ignored
    // here.
    if (event->button() == Qt::RightButton) {
        if (hit != HTCLIENT)
            onNonClientRightButtonDown(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    switch (hit) {
    case HTSYSMENU:
        openSystemMenu();
        break;
    case HTMINBUTTON:
        onSysCommand(SC_MINIMIZE);
        break;
    case HTCAPTION:
        // Move only once the mouse travels, so that a double-click stays a double-click.
        m_dragOffset = event->globalPosition().toPoint() - pos();
        break;
    default:
        break;
    }
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    // Drags only after a left press on the caption, and only while the left button is still held.
    if (!m_dragOffset || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint target = event->globalPosition().toPoint() - *m_dragOffset;
    if (!m_following) {
        // Mouse travel below the platform's drag distance does not count as a drag.
        if ((target - pos()).manhattanLength() < QApplication::startDragDistance())
            return;
        // When the window manager takes the move, this window stops following and drops the drag.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            m_dragOffset.reset();
            return;
        }
        m_following = true; // no window manager to move us: follow the mouse ourselves
    }
    move(target);
}

// Any release ends a drag, whichever way it was moving.
void Window::mouseReleaseEvent(QMouseEvent*)
{
    m_dragOffset.reset();
    m_following = false;
}

void Window::mouseDoubleClickEvent(QMouseEvent* event)
{
    mouseDoubleClick(event, event->position().toPoint());
}

// The point is relative to the client area's top-left corner even for frame double-clicks, so
// points on the caption have negative y.
void Window::mouseDoubleClick(QMouseEvent* event, QPoint windowPos)
{
    const int hit = hitTest(windowPos);
    onDoubleClick(event->button(), hit == HTCLIENT ? MouseArea::Client : MouseArea::NonClient,
        windowPos - clientRect().topLeft());
}

// onDestroy runs once, however often the window is closed. The close is always accepted.
void Window::closeEvent(QCloseEvent* event)
{
    if (!m_destroyed) {
        m_destroyed = true;
        onDestroy();
    }
    event->accept();
}

void Window::changeEvent(QEvent* event)
{
    // Activation and state changes change the caption's colours, so the frame is repainted.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace platform
