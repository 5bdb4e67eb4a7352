// Painting with Qt's mnemonic rule, which is the old prefix rule.
#include "platform/ui/DialogText.h"

#include "platform/ui/DialogTemplate.h"

#include <QPainter>

namespace platform {

DialogText::DialogText(QWidget* parent, int id, const QString& text, std::uint32_t style)
    : QWidget(parent)
    , m_id(id)
    , m_text(text)
    , m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DialogText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void DialogText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(isEnabled() ? Qt::black : QColor(128, 128, 128));
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    switch (m_style & 0x3) {
    case SS_CENTER:
        flags |= Qt::AlignHCenter;
        break;
    case SS_RIGHT:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    QString shown = m_text;
    if (m_style & SS_NOPREFIX)
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    p.drawText(rect(), flags | Qt::TextShowMnemonic, shown);
}

} // namespace platform
