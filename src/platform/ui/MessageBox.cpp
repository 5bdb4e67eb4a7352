// The message box: a small grey modal dialog with the text and the style's buttons.
#include "platform/ui/MessageBox.h"

#include "platform/ui/MessageTarget.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

namespace platform {

namespace {
    std::function<int(const MessageBoxCall&)>& script()
    {
        static std::function<int(const MessageBoxCall&)> installed;
        return installed;
    }

    struct ButtonSpec {
        const char* text;
        int answer;
    };
}

void setMessageBoxScript(std::function<int(const MessageBoxCall&)> s) { script() = std::move(s); }

int messageBox(
    WindowHandle owner, const std::string& text, const std::string& caption, unsigned style)
{
    if (script())
        return script()({ owner, text, caption, style });

    auto* parent = dynamic_cast<QWidget*>(MessageTarget::fromHandle(owner));
    QDialog box(parent ? parent->window() : nullptr);
    box.setWindowTitle(QString::fromLatin1(caption.c_str()));
    box.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    box.setPalette(palette);
    box.setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(QString::fromLatin1(text.c_str()));
    label->setWordWrap(true);
    label->setMinimumWidth(220);
    label->setMaximumWidth(360);
    layout->addWidget(label);

    static constexpr ButtonSpec kQuestionButtons[] { { "&Yes", IDYES }, { "&No", IDNO },
        { "Cancel", IDCANCEL } };
    static constexpr ButtonSpec kOkButton[] { { "OK", IDOK } };
    const bool question = (style & 0x000F) == MB_YESNOCANCEL;
    const std::span<const ButtonSpec> buttons = question
        ? std::span<const ButtonSpec>(kQuestionButtons)
        : std::span<const ButtonSpec>(kOkButton);
    auto* row = new QHBoxLayout;
    row->addStretch();
    bool first = true;
    for (const auto& choice : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(choice.text));
        button->setDefault(first);
        first = false;
        QObject::connect(button, &QPushButton::clicked, &box,
            [&box, answer = choice.answer] { box.done(answer); });
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);

    const int answer = box.exec();
    // Escape and the window's close box answer Cancel where there is one, else OK.
    if (answer == QDialog::Rejected)
        return question ? IDCANCEL : IDOK;
    return answer;
}

} // namespace platform
