// The volume test: set-up, More, and the two presses of Proceed With Test.
#include "settings/VolumeTestHandlers.h"

#include "engine/DiscEngine.h"
#include "engine/SettingsFile.h"
#include "platform/audio/Aux.h"
#include "platform/ui/MessageBox.h"
#include "settings/DialogControls.h"

// Page 4 breaks off mid-sentence with a continued marker, and page 5 finishes it after a CRLF
// break that setControlText turns into a line break.
const std::array<const char*, 5> kVolumeTestPages {
    "  This will allow you to test your sound card, to see whether or not it is compatible with "
    "the software volume control used by Quibrel. If your soundcard came with some sort of Mixer "
    "application for Windows, chances are, it'll work just fine.",
    "  The first step in setting up the volume control is to select the proper audio channel. "
    "There should be a list in the list box labelled \"Audio Channels\". If the list is empty, "
    "your system may not be compatible with the volume control.",
    "  After selecting the proper audio channel (usually CD-Audio or Line-IN), you should press "
    "the \"Proceed With Test\" button. At this point, Quibrel will attempt to adjust the volume "
    "of that particular channel.",
    "  If everything goes ok, you'll receive a message stating such. If an error occurrs, you "
    "will be notified. If clicking the \"Proceed With Test\" button causes your computer to lock "
    "up, the volume control <<continued...>> ",
    "will not work with your particular sound card.\r\n   If you receive the message that "
    "everything's ok, just click the OK button and you're set!",
};

namespace {
constexpr const char* kNoOutputs
    = "No auxilliary audio outputs were found. Volume control can not be initialized.";
constexpr const char* kErrorParagraph
    = "Testing returned a non-zero error value. If you experience problems, you may need to "
      "disable the Volume Control by removing the VOLUME=1 line from the QBREL.INI file.";
constexpr const char* kSuccessParagraph
    = "Testing returned no errors. The volume control will function properly on this machine.";
// Pages run 1..kLastPage, and helpPage reads the array at helpPage - 1.
constexpr std::uint8_t kLastPage = 5;

// An index of -1 (nothing chosen) reaches the output calls as 0xFFFF, which names no output.
unsigned auxDevice(int index) { return static_cast<std::uint16_t>(index); }
}

// Each code is shown zero-padded, and any non-zero code picks the error paragraph. Example: 0 and
// 0 give the success paragraph; 0 and 1 give the error one.
std::string volumeTestResult(unsigned getResult, unsigned setResult)
{
    return "GetVolume result: " + zeroPadText(static_cast<std::int32_t>(getResult))
        + "  SetVolume result: " + zeroPadText(static_cast<std::int32_t>(setResult)) + "\r\n\r\n"
        + (getResult != 0 || setResult != 0 ? kErrorParagraph : kSuccessParagraph);
}

VolumeTestHandlers::VolumeTestHandlers(DialogControls& dialog, DiscEngine& engine)
    : m_dialog(dialog)
    , m_engine(engine)
{
}

void VolumeTestHandlers::setUp()
{
    const unsigned count = audio::auxGetNumDevs();
    // With no outputs the text says so and the list, Proceed and More are disabled, leaving only
    // Cancel.
    if (count == 0) {
        m_dialog.setControlText(kVolumeTestText, kNoOutputs);
        for (int id : { kChannelList, kProceedButton, kMoreButton })
            m_dialog.enableControl(id, false);
        return;
    }
    int selection = -1;
    // Each output is listed as its index and product name; the last one that reports CD audio
    // becomes the default choice. Example: with CD audio on outputs 0 and 2, output 2 is chosen.
    for (unsigned i = 0; i < count; ++i) {
        audio::AuxCaps caps {};
        audio::auxGetDevCaps(i, &caps, sizeof caps);
        m_dialog.addItem(kChannelList,
            zeroPadText(static_cast<std::int32_t>(i)) + " " + caps.productName.data());
        if (caps.technology == audio::AUXCAPS_CDAUDIO)
            selection = static_cast<int>(i);
    }
    // A channel already stored in the engine overrides that default; if none is stored and no CD
    // output was found, selection stays -1.
    if (m_engine.audioChannel > -1)
        selection = m_engine.audioChannel;
    m_dialog.selectItem(kChannelList, selection);
    // Shows page helpPage, which starts at 1.
    m_dialog.setControlText(kVolumeTestText, kVolumeTestPages[helpPage - 1]);
}

void VolumeTestHandlers::onCommand(int id)
{
    switch (id) {
    case kMoreButton:
        more();
        break;
    case kProceedButton:
        proceed();
        break;
    case platform::IDCANCEL:
        m_dialog.endDialog(platform::IDCANCEL);
        break;
    }
}

void VolumeTestHandlers::more()
{
    // More steps through pages 1 to 5, and from 5 wraps back to 1.
    helpPage = helpPage < kLastPage ? helpPage + 1 : 1;
    m_dialog.setControlText(kVolumeTestText, kVolumeTestPages[helpPage - 1]);
}

void VolumeTestHandlers::proceed()
{
    // The second press, when the button reads OK: the chosen output goes into the engine and the
    // INI file with the volume flag turned on, then the dialog ends with IDOK.
    if (testDone) {
        m_engine.audioChannel = static_cast<std::int16_t>(m_dialog.selectedItem(kChannelList));
        writeFlag(m_engine.iniPath, kVolumeKey, true);
        writeNumber(m_engine.iniPath, kAudioChannelKey, m_engine.audioChannel);
        m_dialog.endDialog(platform::IDOK);
        return;
    }
    // Written before the output is touched: a machine that locks up in the test starts the
    // next time with the volume control off.
    writeFlag(m_engine.iniPath, kVolumeKey, false);
    const unsigned device = auxDevice(m_dialog.selectedItem(kChannelList));
    std::uint32_t level = 0;
    // Reads the level and writes the same level back, so an output that works is left as it was;
    // both result codes go to volumeTestResult.
    const unsigned getResult = audio::auxGetVolume(device, &level);
    const unsigned setResult = audio::auxSetVolume(device, level);
    // Set even when either call fails, so the next press still stores the channel.
    testDone = true;
    // More is disabled because the text now holds the result rather than a help page.
    m_dialog.enableControl(kMoreButton, false);
    m_dialog.setControlText(kVolumeTestText, volumeTestResult(getResult, setResult));
    m_dialog.setControlText(kProceedButton, "OK");
}
