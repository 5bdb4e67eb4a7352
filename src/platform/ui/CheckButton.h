// The custom-look check box and radio button: a sunken white box with a check mark, or a
// diamond with a dark centre when chosen, then the text. Both check themselves when clicked
// (the radio button clears the others of its group through its dialog) and report the click to
// the dialog as a command. Not a push button: Enter on one sends the dialog's command 1.
#pragma once

#include <QAbstractButton>

namespace platform {

class CheckButton : public QAbstractButton {
public:
    enum class Kind { Check, Radio };
    CheckButton(QWidget* parent, int id, Kind kind, const QString& text);

    int id() const { return m_id; }
    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    int m_id;
    Kind m_kind;
};

} // namespace platform
