// A top-level window in the old desktop's manner: it draws its own frame (border, caption bar
// with the system-menu box and the minimise box), keeps its child controls by id, and hands
// its program what happens to it through handlers: commands by control id, system commands by
// id, timer ticks by timer id, double-clicks by button and area, posted messages, and a
// hit-test hook that decides which point of the window counts as caption.
// It is never resizable.
#pragma once

#include "platform/ui/MessageTarget.h"
#include "platform/ui/Timers.h"

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <map>
#include <optional>

class QMenu;

namespace platform {

// Style words.
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
constexpr std::uint32_t WS_CAPTION = WS_BORDER | WS_DLGFRAME;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
// The thick frame of modal dialogs.
constexpr std::uint32_t DS_MODALFRAME = 0x00000080;

// System commands.
constexpr int SC_MOVE = 0xF010;
constexpr int SC_MINIMIZE = 0xF020;
constexpr int SC_CLOSE = 0xF060;
constexpr int SC_RESTORE = 0xF120;

// Hit-test answers.
enum HitArea : int { HTCLIENT = 1, HTCAPTION = 2, HTSYSMENU = 3, HTMINBUTTON = 8, HTBORDER = 18 };

enum class MouseArea { Client, NonClient };

struct ControlColours {
    QColor text;
    QColor background;
};

class Window : public QWidget, public MessageTarget, public TimerHost {
public:
    Window(const QString& caption, std::uint32_t style);
    ~Window() override;

    // Handlers; the defaults do nothing unless said otherwise.
    virtual void onCommand(int id);
    // The default carries out the standard entries (restore, move, minimise, close).
    virtual void onSysCommand(int id);
    void onTimer(int timerId) override;
    void onMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
    virtual void onDoubleClick(Qt::MouseButton button, MouseArea area, QPoint clientPos);
    virtual void onNonClientRightButtonDown(QPoint globalPos);
    // The answer for a point in window coordinates; the default is the frame's own answer.
    virtual int hitTest(QPoint windowPos);
    // Colours a static control draws with; nullopt for the system's (black on light grey).
    virtual std::optional<ControlColours> controlColours(int controlId);
    // Paints the client area after its background (client coordinates).
    virtual void paintClient(QPainter& painter, const QRect& dirty);
    // Runs when the window is closed, before it goes away.
    virtual void onDestroy();
    // F1 while the window is active: its help topic. The default does nothing.
    virtual void onHelpKey();

    int defaultHitTest(QPoint windowPos) const;
    void defaultSysCommand(int id);

    // The window's frame.
    std::uint32_t style() const { return m_style; }
    void setStyle(std::uint32_t style);
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setIcon(const QImage& icon);
    void setTopMost(bool topMost);
    bool isTopMost() const;
    // Moves and sizes the whole window (frame included), in screen pixels.
    void moveWindow(int left, int top, int width, int height);
    QRect clientRect() const; // in window coordinates
    QWidget* client() const { return m_client; }
    void invalidateClient(const QRect& rect); // client coordinates; whole client when null

    // Timers of this window.
    void setTimer(int timerId, int periodMs);
    void killTimer(int timerId);

    // The system menu.
    void appendSystemMenu(int id, const QString& text);
    void appendSystemMenuSeparator();
    void enableSystemMenuItem(int id, bool enabled);
    bool isSystemMenuItemEnabled(int id) const;
    QMenu* systemMenu() const { return m_systemMenu; }
    void openSystemMenu();

    // Child controls by id.
    void addControl(int id, QWidget* control);
    QWidget* control(int id) const;
    void showControl(int id, bool visible);
    void enableControl(int id, bool enabled);
    void moveControl(int id, int x, int y, int width, int height);

    // Rectangles of the frame parts, in window coordinates.
    QRect systemMenuBox() const;
    QRect minimizeBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ClientArea;
    bool hasCaption() const { return m_style & WS_DLGFRAME; }
    // The width of the frame around caption and client: a line, or the modal frame.
    int frameWidth() const;
    void layoutClient();
    // Mouse presses and double-clicks of the frame and of the client area meet here.
    void mousePress(QMouseEvent* event, QPoint windowPos);
    void mouseDoubleClick(QMouseEvent* event, QPoint windowPos);

    std::uint32_t m_style;
    QString m_caption;
    QWidget* m_client;
    QMenu* m_systemMenu;
    std::map<int, QWidget*> m_controls;
    std::optional<QPoint> m_dragOffset; // mouse to window corner while the caption is held
    bool m_following = false;
    bool m_destroyed = false;
};

} // namespace platform
