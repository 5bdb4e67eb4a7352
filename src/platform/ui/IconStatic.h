// A static control showing one of the program's icons by name, drawn at its top-left corner
// at the icon's own size (the old icon statics sized themselves to their icon).
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

class IconStatic : public QWidget {
public:
    IconStatic(QWidget* parent, int id, const QString& iconName);

    int id() const { return m_id; }
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id;
    QImage m_image;
};

} // namespace platform
