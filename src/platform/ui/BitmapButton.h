// A push button that shows only a bitmap face, chosen by its control id from the faces the
// program provides: 1000 + id up, 3000 + id pressed, 5000 + id with the focus; greyed when
// disabled. It is never a default button, and reports a click to its window's command handler.
#pragma once

#include <QAbstractButton>

namespace platform {

class Window;

// The program's bitmap of a face id; a null image where it has none.
using FaceProvider = QImage (*)(int faceId);

class BitmapButton : public QAbstractButton {
public:
    BitmapButton(Window* owner, int id, const QRect& place, FaceProvider faces);

    int id() const { return m_id; }
    // The face the button shows now, as painted.
    QImage currentFace() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    Window* owner() const { return m_owner; }

private:
    Window* m_owner;
    int m_id;
    FaceProvider m_faces;
    mutable QImage m_greyFace; // made at the first paint while disabled
};

// A face with its glyph greyed out, as a disabled button shows it.
QImage greyedFace(const QImage& face);

} // namespace platform
