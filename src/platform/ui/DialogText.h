// Static text in a dialog: left, centred or right, wrapped at word breaks over as many lines
// as the control holds. "&&" shows one ampersand and a single "&" underlines the next letter,
// unless the template asks for no prefix. Transparent to the mouse.
#pragma once

#include <QWidget>

namespace platform {

class DialogText : public QWidget {
public:
    DialogText(QWidget* parent, int id, const QString& text, std::uint32_t style);

    int id() const { return m_id; }
    QString text() const { return m_text; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id;
    QString m_text;
    std::uint32_t m_style;
};

} // namespace platform
