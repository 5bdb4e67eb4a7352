// Face choice and the greyed look of disabled buttons.
#include "platform/ui/BitmapButton.h"

#include "platform/ui/ButtonFaces.h"
#include "platform/ui/Window.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {
    const QColor kFaceGrey(192, 192, 192);
}

BitmapButton::BitmapButton(Window* owner, int id, const QRect& place, FaceProvider faces)
    : QAbstractButton(owner->client())
    , m_owner(owner)
    , m_id(id)
    , m_faces(faces)
{
    setGeometry(place);
    setFocusPolicy(Qt::StrongFocus);
    owner->addControl(id, this);
    connect(this, &QAbstractButton::clicked, this, [this] { m_owner->onCommand(m_id); });
}

QImage BitmapButton::currentFace() const
{
    const QImage face = m_faces(faceId(m_id, faceState(*this)));
    if (isEnabled())
        return face;
    if (m_greyFace.isNull())
        m_greyFace = greyedFace(face);
    return m_greyFace;
}

void BitmapButton::onLeftButtonDown(unsigned) { defaultLeftButtonDown(); }
void BitmapButton::onLeftButtonUp(unsigned) { defaultLeftButtonUp(); }

void BitmapButton::defaultLeftButtonDown()
{
    if (m_message)
        QAbstractButton::mousePressEvent(m_message);
}

void BitmapButton::defaultLeftButtonUp()
{
    if (m_message)
        QAbstractButton::mouseReleaseEvent(m_message);
}

// The other buttons' presses, releases and double-clicks belong to the button too: they do
// nothing, and never reach the window under it.
void BitmapButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->accept();
    m_message = event;
    onLeftButtonDown(keyState(*event));
    m_message = nullptr;
}

void BitmapButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->accept();
    m_message = event;
    onLeftButtonUp(keyState(*event));
    m_message = nullptr;
}

unsigned keyState(const QMouseEvent& event)
{
    unsigned keys = 0;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage face = currentFace();
    // A button larger than its face (the compact layout) shows the face centred on grey.
    if (face.size() != size())
        p.fillRect(rect(), kFaceGrey);
    p.drawImage((width() - face.width()) / 2, (height() - face.height()) / 2, face);
}

QImage greyedFace(const QImage& face)
{
    // Inside the button's frame, the black glyph becomes dark grey with a white shadow, the
    // old desktop's look of a disabled control.
    QImage grey = face.convertToFormat(QImage::Format_ARGB32);
    constexpr int kFrame = 2;
    const QRgb black = qRgb(0, 0, 0);
    for (int y = kFrame; y < face.height() - kFrame; ++y)
        for (int x = kFrame; x < face.width() - kFrame; ++x)
            if (face.pixel(x, y) == black) {
                grey.setPixel(x, y, qRgb(128, 128, 128));
                if (x + 1 < face.width() - kFrame && y + 1 < face.height() - kFrame
                    && face.pixel(x + 1, y + 1) != black)
                    grey.setPixel(x + 1, y + 1, qRgb(255, 255, 255));
            }
    return grey;
}

} // namespace platform
