// A single-line static text control: left or right aligned, clipped at its right edge, in the
// colours its window's colour hook gives. Transparent to the mouse, as static text was, so
// clicks and double-clicks on it belong to the window.
#pragma once

#include <QWidget>

namespace platform {

class Window;

class StaticText : public QWidget {
public:
    StaticText(Window* owner, int id, const QString& text, Qt::Alignment alignment = Qt::AlignLeft);

    int id() const { return m_id; }
    QString text() const { return m_text; }
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Window* m_owner;
    int m_id;
    QString m_text;
    Qt::Alignment m_alignment;
};

} // namespace platform
