// The message box: the old answer numbers for the face pressed, its keys (Y, N, Enter, Escape),
// its faces in the dialogs' look, and a script that answers in its place.
#include "platform/ui/MessageBox.h"

#include "platform/ui/DialogButton.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBoxDialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Generous for a box to appear; a test that waits longer fails instead of hanging.
constexpr std::chrono::seconds kGiveUpAfter { 5 };

// Acts on the box that is about to open; a missing box fails the test.
void whenShown(std::function<void(MessageBoxDialog&)> act)
{
    const auto deadline = std::chrono::steady_clock::now() + kGiveUpAfter;
    auto* poll = new QTimer(QCoreApplication::instance()); // deletes itself when done
    QObject::connect(poll, &QTimer::timeout, [poll, act, deadline] {
        auto* box = dynamic_cast<MessageBoxDialog*>(QApplication::activeModalWidget());
        if (!box && std::chrono::steady_clock::now() < deadline)
            return;
        if (box)
            act(*box);
        else
            ADD_FAILURE() << "no box appeared";
        poll->stop();
        poll->deleteLater();
    });
    poll->start(10);
}

TEST(MessageBox, AnswersWithTheOldNumbers)
{
    for (int answer : { IDYES, IDNO, IDCANCEL }) {
        whenShown([answer](MessageBoxDialog& box) { box.clickItem(answer); });
        EXPECT_EQ(messageBox(kNoWindow, "Update CD database?", "Quibrel", MB_YESNOCANCEL), answer);
    }
    whenShown([](MessageBoxDialog& box) { box.clickItem(IDOK); });
    EXPECT_EQ(
        messageBox(kNoWindow, "This is not an audio track. It can not be played.", "262", MB_OK),
        IDOK);
}

TEST(MessageBox, CloseIsCancelOrOk)
{
    whenShown([](MessageBoxDialog& box) { box.close(); });
    EXPECT_EQ(messageBox(kNoWindow, "?", "Quibrel", MB_YESNOCANCEL), IDCANCEL);
    whenShown([](MessageBoxDialog& box) { box.close(); });
    EXPECT_EQ(messageBox(kNoWindow, "!", "Quibrel", MB_OK), IDOK);
}

TEST(MessageBox, KeysAnswerAsTheOldBox)
{
    struct Case {
        unsigned style;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int answer;
    };
    const Case cases[] {
        { MB_YESNOCANCEL, Qt::Key_Y, Qt::NoModifier, IDYES },
        { MB_YESNOCANCEL, Qt::Key_N, Qt::NoModifier, IDNO },
        { MB_YESNOCANCEL, Qt::Key_N, Qt::AltModifier, IDNO },
        { MB_YESNOCANCEL, Qt::Key_Return, Qt::NoModifier, IDYES }, // the first face has the focus
        { MB_YESNOCANCEL, Qt::Key_Escape, Qt::NoModifier, IDCANCEL },
        { MB_OK, Qt::Key_Return, Qt::NoModifier, IDOK },
        { MB_OK, Qt::Key_Escape, Qt::NoModifier, IDOK },
    };
    for (const auto& c : cases) {
        MessageBoxDialog box(nullptr, "Update CD database?", "Quibrel", c.style);
        box.create();
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(box.windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(box.result(), c.answer) << c.key;
    }
}

TEST(MessageBox, ShowsTheTextInTheSystemFontOverFacesThatFillTheirButtons)
{
    MessageBoxDialog box(nullptr,
        "Edit current playlist? (\"No\" will return to sequential playback mode)", "Quibrel",
        MB_YESNOCANCEL);
    box.create();
    EXPECT_EQ(box.font(), systemFont());
    EXPECT_EQ(box.caption(), "Quibrel");
    int left = -1;
    for (int id : { IDYES, IDNO, IDCANCEL }) {
        auto* button = dynamic_cast<DialogButton*>(box.control(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->currentFace().size(), button->size()) << id;
        EXPECT_GT(button->x(), left); // in a row, Yes, No, Cancel
        left = button->x();
    }
    // A long text wraps inside the box; the row of faces is centred below it.
    const QWidget* text = box.templateControls()[0];
    EXPECT_LT(text->geometry().bottom(), box.control(IDYES)->y());
    EXPECT_LE(text->geometry().right(), box.client()->width());
    const int rowLeft = box.control(IDYES)->x();
    const int rowRight = box.control(IDCANCEL)->geometry().right();
    EXPECT_LE(std::abs(rowLeft - (box.client()->width() - 1 - rowRight)), 2);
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
