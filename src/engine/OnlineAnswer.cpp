// Reading a disc-id lookup's JSON. Every member is looked up by name and type; a member that
// is missing or of another type counts as absent.
#include "engine/OnlineAnswer.h"

#include "engine/IndexTitle.h"
#include "platform/online/WebFetch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The three statuses that readOnlineAnswer treats apart from any other answer.
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
constexpr int kHttpUnavailable = 503;

// The credited names with the phrases that join them ("A feat. B").
QString artistOf(const QJsonObject& release)
{
    QString artist;
    // A missing or malformed "artist-credit" gives no names, so the artist is empty.
    for (const QJsonValue credit : release.value("artist-credit").toArray()) {
        const QJsonObject name = credit.toObject();
        artist += name.value("name").toString() + name.value("joinphrase").toString();
    }
    return artist.trimmed();
}

bool holdsDisc(const QJsonObject& medium, const QString& id)
{
    for (const QJsonValue disc : medium.value("discs").toArray()) {
        if (disc.toObject().value("id").toString() == id)
            return true;
    }
    return false;
}

int trackCountOf(const QJsonObject& medium)
{
    const QJsonValue count = medium.value("track-count");
    // toInt(-1) turns a count that is not an integer into -1, which never equals a disc's track
    // count; without "track-count" the length of "tracks" counts.
    return count.isDouble() ? count.toInt(-1)
                            : static_cast<int>(medium.value("tracks").toArray().size());
}

OnlineTitles titlesOf(const QJsonObject& release, const QJsonObject& medium, int trackCount)
{
    OnlineTitles titles;
    const QString artist = artistOf(release);
    const QString album = release.value("title").toString().trimmed();
    // Artist "A" and album "B" give "A - B"; if both are empty, the disc title is empty.
    titles.disc = indexTitle(!artist.isEmpty() && !album.isEmpty() ? artist + " - " + album
            : album.isEmpty()                                      ? artist
                                                                   : album);
    // Positions outside 1..trackCount are ignored, tracks the answer lists twice end with the
    // later title, and tracks it does not list keep an empty title.
    titles.tracks.resize(static_cast<std::size_t>(trackCount));
    for (const QJsonValue value : medium.value("tracks").toArray()) {
        const QJsonObject track = value.toObject();
        const int position = track.value("position").toInt(0);
        if (position < 1 || position > trackCount)
            continue;
        QString title = track.value("title").toString();
        // An empty track title falls back to the title of the track's recording.
        if (title.isEmpty())
            title = track.value("recording").toObject().value("title").toString();
        titles.tracks[static_cast<std::size_t>(position - 1)] = indexTitle(title);
    }
    return titles;
}

OnlineAnswer without(std::string why)
{
    OnlineAnswer answer;
    answer.why = std::move(why);
    return answer;
}

}

OnlineAnswer readOnlineAnswer(
    const online::WebAnswer& answer, std::string_view discIdentity, int trackCount)
{
    // Status 0 stands for no HTTP answer at all; the fetch's own error text is used when it gave
    // one.
    if (answer.status == 0)
        return without(answer.error.empty() ? "no answer" : answer.error);
    if (answer.status == kHttpNotFound)
        return without("the database does not know the disc");
    if (answer.status == kHttpUnavailable)
        return without("the service is busy (503)");
    if (answer.status != kHttpOk)
        return without("the service answered " + std::to_string(answer.status));

    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return without("the answer is not a JSON object");

    const QString id
        = QString::fromUtf8(discIdentity.data(), static_cast<qsizetype>(discIdentity.size()));
    bool held = false;
    // The first medium, in answer order, that lists the disc id and has the disc's track count
    // supplies the titles; held remembers whether any medium listed the id, so the reason below
    // can tell "no release holds the disc" from a track count mismatch.
    for (const QJsonValue releaseValue : document.object().value("releases").toArray()) {
        const QJsonObject release = releaseValue.toObject();
        for (const QJsonValue mediumValue : release.value("media").toArray()) {
            const QJsonObject medium = mediumValue.toObject();
            if (!holdsDisc(medium, id))
                continue;
            held = true;
            if (trackCountOf(medium) != trackCount)
                continue;
            OnlineAnswer found;
            found.found = true;
            found.titles = titlesOf(release, medium, trackCount);
            return found;
        }
    }
    return without(
        held ? "no release has as many tracks as the disc" : "no release holds the disc");
}
