// A push button that shows only a bitmap face, chosen by its control id from the faces the
// program provides: 1000 + id up, 3000 + id pressed, 5000 + id with the focus; greyed when
// disabled. It is never a default button, and reports a click to its window's command handler.
// Types built on it may take over the left button's press and release. Every mouse button's
// clicks on it belong to it, never to the window under it.
#pragma once

#include <QAbstractButton>

namespace platform {

class Window;

// The program's bitmap of a face id; a null image where it has none.
using FaceProvider = QImage (*)(int faceId);

// Key state of a mouse message: the buttons and keys held.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;

class BitmapButton : public QAbstractButton {
public:
    BitmapButton(Window* owner, int id, const QRect& place, FaceProvider faces);

    int id() const { return m_id; }
    // The face the button shows now, as painted.
    QImage currentFace() const;

protected:
    // The left button's press and release (keys: the key state of the message). The defaults
    // are the push button's own handling: the pressed face while held, and the click when
    // released over the button. A press holds the mouse, so the release always arrives here,
    // wherever the mouse is let go.
    virtual void onLeftButtonDown(unsigned keys);
    virtual void onLeftButtonUp(unsigned keys);
    // The push button's own handling of the message being handled now.
    void defaultLeftButtonDown();
    void defaultLeftButtonUp();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    Window* owner() const { return m_owner; }

private:
    Window* m_owner;
    int m_id;
    FaceProvider m_faces;
    mutable QImage m_greyFace; // made at the first paint while disabled
    QMouseEvent* m_message = nullptr; // the left-button message being handled
};

// The key state of a mouse event.
unsigned keyState(const QMouseEvent& event);

// A face with its glyph greyed out, as a disabled button shows it.
QImage greyedFace(const QImage& face);

} // namespace platform
