// Opens every dialog and message box of the player over its main window, as the program shows
// them, and saves a picture of each with its size: "name width x height" on standard output and
// name.png in the folder given. A text that does not fit its control is reported below its
// dialog's line. Run by bench/dialog_shots.sh under Xvfb, so that reviews can
// compare the look from one change to the next.
#include "app/PlayerWindow.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/mci/Mci.h"
#include "platform/system/Process.h"
#include "platform/ui/CheckButton.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogText.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureSource.h"
#include "playback/JumpDialog.h"
#include "playback/ProgramDialog.h"
#include "resources/Resources.h"
#include "settings/VolumeDialog.h"
#include "settings/VolumeTestDialog.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <cstdio>

int runSoundApplet(); // SoundAppletShot.cpp

namespace {

QString outDir;

// The room a control's text needs against the room it has: one line for buttons and check
// boxes, the wrapped lines for static text.
void checkTexts(const QWidget& window)
{
    constexpr int kMarkPx = 16; // a check box's mark and the gap after it
    constexpr int kButtonEdgesPx = 8; // a push button's outline, bevel and focus box
    for (const auto* widget : window.findChildren<QWidget*>()) {
        const QFontMetrics metrics(widget->font());
        QString text;
        QSize need, have = widget->size();
        if (const auto* label = dynamic_cast<const platform::DialogText*>(widget)) {
            text = label->text();
            const QRect wrapped = metrics.boundingRect(
                QRect(0, 0, have.width(), 10000), Qt::TextWordWrap | Qt::TextShowMnemonic, text);
            // The bounding box is a pixel taller than the lines it holds.
            const int lines = (wrapped.height() + metrics.height() / 2) / metrics.height();
            need = QSize(wrapped.width(), lines * metrics.height());
        } else if (const auto* check = dynamic_cast<const platform::CheckButton*>(widget)) {
            text = check->text();
            need = QSize(
                metrics.horizontalAdvance(QString(text).remove('&')) + kMarkPx, metrics.height());
        } else if (const auto* button = dynamic_cast<const QPushButton*>(widget)) {
            text = button->text();
            need = QSize(metrics.horizontalAdvance(QString(text).remove('&')) + kButtonEdgesPx,
                metrics.height());
        }
        if (!text.isEmpty() && (need.width() > have.width() || need.height() > have.height()))
            std::printf("    does not fit: \"%s\" needs %d x %d, has %d x %d\n", qPrintable(text),
                need.width(), need.height(), have.width(), have.height());
    }
}

void save(QWidget& window, const char* name)
{
    QTest::qWait(50); // a few paints, and the About box's first scroll steps
    const QPixmap picture = window.grab();
    picture.save(outDir + "/" + name + ".png");
    std::printf("%-12s %d x %d\n", name, window.width(), window.height());
    checkTexts(window);
    std::fflush(stdout);
}

void waitShown(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "a window was not shown in time\n");
}

// Each dialog run through the program's own call is shown, pictured and cancelled.
void shootDialogs(const char* name)
{
    platform::setDialogScript([name](platform::Dialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        waitShown(dialog);
        save(dialog, name);
        return platform::IDCANCEL;
    });
}

// A message box is a modal run of its own: pictured from a timer once it shows, then closed.
void shootNextBox(const char* name)
{
    QTimer::singleShot(0, [name] {
        QWidget* box = nullptr;
        while (!(box = QApplication::activeModalWidget()))
            QTest::qWait(10);
        waitShown(*box);
        save(*box, name);
        box->close();
    });
}

}

int main(int argc, char** argv)
{
    QApplication toolkit(argc, argv);
    // What the desktop offers, which the dialogs are to ignore.
    std::printf("desktop: style %s, window %s, base %s\n",
        qPrintable(QApplication::style()->name()),
        qPrintable(QApplication::palette().window().color().name()),
        qPrintable(QApplication::palette().base().color().name()));
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setFont(platform::dialogFont());
    platform::setPictureSource({ resourceBitmap, resourceIcon });
    if (argc < 3) {
        std::fprintf(stderr, "usage: dialog_shots <program directory> <picture directory>\n");
        return 2;
    }
    platform::setProgramDirectory(QDir(argv[1]).absolutePath().toStdString() + "/");
    outDir = argv[2];
    const auto device = mci::createCdAudioDevice();
    mci::setDriver(device.get());

    shootDialogs("startindex"); // the CD Index dialog the unknown demo disc opens at start
    PlayerWindow window;
    window.setUp();
    window.show();
    waitShown(window);
    save(window, "main");

    shootDialogs("cdindex");
    window.runCdIndexDialog();
    shootDialogs("program");
    ProgramDialog::runModal(window);
    shootDialogs("jump");
    JumpDialog::runModal(window);
    shootDialogs("discinfo");
    window.runDiscInfoDialog();
    shootDialogs("setup");
    window.runSetupDialog();
    shootDialogs("volume");
    VolumeDialog(&window).execute();
    shootDialogs("voltest");
    VolumeTestDialog(&window).execute();
    shootDialogs("about");
    window.runAboutDialog();
    shootDialogs("sounds");
    runSoundApplet();
    platform::setDialogScript({});

    shootNextBox("box_update");
    platform::messageBox(
        window.handle(), "Update CD database?", "Quibrel", platform::MB_YESNOCANCEL);
    shootNextBox("box_program");
    platform::messageBox(window.handle(),
        "Edit current playlist? (\"No\" will return to sequential playback mode)", "Quibrel",
        platform::MB_YESNOCANCEL);
    shootNextBox("box_error");
    platform::messageBox(
        window.handle(), "There is no disc in the drive.", "Quibrel", platform::MB_OK);
    window.close();
    return 0;
}
