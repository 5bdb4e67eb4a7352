// CD-Text names into the title slots.
#include "engine/DiscTextTitles.h"

#include "engine/DiscEngine.h"
#include "platform/cdrom/DiscText.h"
#include "platform/mci/Mci.h"

#include <QString>

// Decodes the UTF-8 through QString and trims surrounding white space first; each remaining UTF-16
// unit up to 0xFF becomes that byte, and any other unit becomes '?', so the result has as many
// bytes as the trimmed text has units.
std::string latin1Of(std::string_view utf8)
{
    const QString text
        = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).trimmed();
    std::string latin1;
    latin1.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        latin1 += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
    return latin1;
}

bool takeDiscTextTitles(DiscEngine& engine)
{
    cdrom::DiscText text;
    // When no CD-Text can be read, no slot is touched.
    if (!mci::mciGetDiscText(engine.deviceId, text))
        return false;

    bool taken = false;
    const std::string title = latin1Of(text.title);
    const std::string performer = latin1Of(text.performer);
    // Performer "A" and title "B" give "A - B"; only "B" gives "B"; neither gives an empty text,
    // and slot 0 keeps its default.
    const std::string disc = !title.empty() && !performer.empty() ? performer + " - " + title
        : !title.empty()                                          ? title
                                                                  : performer;
    if (!disc.empty()) {
        setTitle(engine.titles[0], disc);
        taken = true;
    }
    // Entry i belongs to track i + 1, and the bound on kTitleSlots keeps that slot index in range;
    // tracks beyond the engine's track count are skipped below.
    for (std::size_t i = 0; i < text.trackTitles.size() && i + 1 < kTitleSlots; ++i) {
        const std::string track = latin1Of(text.trackTitles[i]);
        if (track.empty() || i + 1 > engine.trackCount)
            continue;
        setTitle(engine.titles[i + 1], track);
        taken = true;
    }
    return taken;
}
