// The shade control: a recessed group frame, or a recessed horizontal or vertical line
// (a "dip"), in the grey of the dialog. Draws only; takes no input.
#pragma once

#include <QWidget>
#include <cstdint>

namespace platform {

class Shade : public QWidget {
public:
    // style: BSS_GROUP, BSS_HDIP or BSS_VDIP, with flags in its high bits.
    Shade(QWidget* parent, int id, std::uint32_t style);

    int id() const { return m_id; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id;
    std::uint32_t m_style;
};

} // namespace platform
