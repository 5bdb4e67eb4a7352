// The message box answers with the old numbers for the button pressed, and a script answers
// in its place.
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Generous for a box to appear; a test that waits longer fails instead of hanging.
constexpr std::chrono::seconds kGiveUpAfter { 5 };

// Presses the button with the given text of the box that is about to open. A missing box or
// button fails the test, and the box is closed so that the call under test returns.
void pressWhenShown(const QString& text)
{
    const auto deadline = std::chrono::steady_clock::now() + kGiveUpAfter;
    auto* poll = new QTimer(QCoreApplication::instance()); // deletes itself when done
    QObject::connect(poll, &QTimer::timeout, [poll, text, deadline] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            if (std::chrono::steady_clock::now() < deadline)
                return;
            ADD_FAILURE() << "no box appeared";
        } else {
            bool pressed = false;
            for (auto* button : box->findChildren<QPushButton*>()) {
                if (!pressed && button->text() == text) {
                    button->click();
                    pressed = true;
                }
            }
            if (!pressed) {
                ADD_FAILURE() << "the box has no button " << text.toStdString();
                box->reject();
            }
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start(10);
}

TEST(MessageBox, AnswersWithTheOldNumbers)
{
    const std::pair<QString, int> questions[] { { "&Yes", IDYES }, { "&No", IDNO },
        { "Cancel", IDCANCEL } };
    for (const auto& [button, answer] : questions) {
        pressWhenShown(button);
        EXPECT_EQ(messageBox(kNoWindow, "Update CD database?", "Quibrel", MB_YESNOCANCEL), answer);
    }
    pressWhenShown("OK");
    EXPECT_EQ(
        messageBox(kNoWindow, "This is not an audio track. It can not be played.", "262", MB_OK),
        IDOK);
}

TEST(MessageBox, EscapeIsCancelOrOk)
{
    auto escape = [] { QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); }); };
    escape();
    EXPECT_EQ(messageBox(kNoWindow, "?", "Quibrel", MB_YESNOCANCEL), IDCANCEL);
    escape();
    EXPECT_EQ(messageBox(kNoWindow, "!", "Quibrel", MB_OK), IDOK);
}

TEST(MessageBox, AScriptAnswersWithoutABox)
{
    std::vector<MessageBoxCall> calls;
    setMessageBoxScript([&](const MessageBoxCall& call) {
        calls.push_back(call);
        return IDNO;
    });
    EXPECT_EQ(messageBox(7, "text", "caption", MB_YESNOCANCEL), IDNO);
    setMessageBoxScript({});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].owner, 7u);
    EXPECT_EQ(calls[0].text, "text");
    EXPECT_EQ(calls[0].caption, "caption");
    EXPECT_EQ(calls[0].style, MB_YESNOCANCEL);
}

}
