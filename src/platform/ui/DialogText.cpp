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
    p.setPen(Qt::black);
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
    if (!isEnabled()) {
        // Etched: a white copy one pixel down and right under the grey text.
        p.setPen(Qt::white);
        p.drawText(rect().translated(1, 1), flags | Qt::TextShowMnemonic, shown);
        p.setPen(QColor(128, 128, 128));
    }
    p.drawText(rect(), flags | Qt::TextShowMnemonic, shown);
}

} // namespace platform
