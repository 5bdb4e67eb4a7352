// The bitmap push button of dialogs: shows faces by its control id, 1000 + id up, 3000 + id
// pressed and 5000 + id with the focus, from the program's bitmaps; for the ids 1, 2 and 998
// the toolkit's own OK, Cancel and Help faces in the size nearest the button, and for 6 and 7
// the message box's Yes and No. A face smaller
// than the button sits in its middle. Reports a click to its dialog as a command; Enter while
// it has the focus presses it.
#pragma once

#include <QAbstractButton>

namespace platform {

class DialogButton : public QAbstractButton {
public:
    DialogButton(QWidget* parent, int id);

    int id() const { return m_id; }
    // The face the button shows now, as painted.
    QImage currentFace() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id;
};

// The toolkit's own face for id 1, 2, 6, 7 or 998 at the size nearest to buttonSize; state 0
// up, 1 pressed, 2 focused. A null image for other ids.
QImage toolkitFace(int id, int state, QSize buttonSize);
// The letter underlined on the toolkit's face of id (Y for Yes, N for No); null for none.
QChar toolkitMnemonic(int id);

} // namespace platform
