// The icon comes from the program's picture source.
#include "platform/ui/IconStatic.h"

#include "platform/ui/PictureSource.h"

#include <QPainter>

namespace platform {

// A name with no icon gives a null image. The widget then keeps its default size and paints
// nothing.
IconStatic::IconStatic(QWidget* parent, int id, const QString& iconName)
    : QWidget(parent)
    , m_id(id)
    , m_image(programIcon(iconName.toStdString()))
{
    // Mouse events pass through to whatever lies beneath the icon.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!m_image.isNull())
        resize(m_image.size());
}

void IconStatic::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

} // namespace platform
