// Painting of static text with the window's colours.
#include "platform/ui/StaticText.h"

#include "platform/ui/Window.h"

#include <QPainter>

namespace platform {

// The control starts as a child of the client area, and addControl registers it under id and shows
// it.
StaticText::StaticText(Window* owner, int id, const QString& text, Qt::Alignment alignment)
    : QWidget(owner->client())
    , m_owner(owner)
    , m_id(id)
    , m_text(text)
    , m_alignment(alignment)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // paintEvent fills its whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    owner->addControl(id, this);
}

void StaticText::setText(const QString& text)
{
    // Setting the same text causes no repaint.
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void StaticText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void StaticText::paintEvent(QPaintEvent*)
{
    // Without colours from the window's hook, the text is black on the dialog's light grey.
    const auto colours = m_owner->controlColours(m_id).value_or(
        ControlColours { Qt::black, QColor(192, 192, 192) });
    QPainter p(this);
    p.fillRect(rect(), colours.background);
    // Empty text still paints the background, so old text is cleared.
    if (m_text.isEmpty())
        return;
    p.setFont(font());
    p.setPen(colours.text);
    // Only the horizontal part of the alignment is used. The text always sits at the top and stays
    // on one line, cut off at the right.
    p.drawText(rect(), (m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine,
        m_text);
}

} // namespace platform
