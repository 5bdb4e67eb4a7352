// libcdio behind the drive interface. The handle is reopened on every refresh, because
// libcdio keeps the table of contents it read at open time; libcdio's own log lines are
// caught so that a bad path gives one line of ours instead of several of its.
#include "platform/cdrom/CdioDrive.h"

#include "platform/cdrom/ImageFiles.h"

#include <bit>
#include <cctype>
#include <cdio/cdio.h>
#include <cdio/cdtext.h>
#include <cdio/logging.h>
#include <cdio/mmc.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <sys/stat.h>

namespace cdrom {

namespace {
    // What libcdio said last, and the sources already reported. Never destroyed: the disc
    // reader's thread may still use it while an exit() that skips main's unwinding runs the
    // static destructors.
    struct Messages {
        // Guards both fields below; the libcdio log handler and reportOnce can run on different
        // threads.
        std::mutex mutex;
        // Only the latest warning or error is kept; openLocked clears it before an open and reads
        // it after a failed one, so a line left over from an earlier open is never blamed on this
        // one.
        std::string lastLibraryMessage;
        // Paths that have already printed their line; the result of insert decides whether to
        // print.
        std::set<std::string> reported;
    };
    Messages& messages()
    {
        static Messages& kept = *new Messages;
        return kept;
    }

    // Replaces libcdio's own printing. Info and debug lines are dropped, and warnings and errors
    // overwrite the previous one. Nothing is written to stderr here.
    void keepLibraryMessage(cdio_log_level_t level, const char* message)
    {
        if (level < CDIO_LOG_WARN || !message)
            return;
        std::lock_guard lock(messages().mutex);
        messages().lastLibraryMessage = message;
    }

    // The lambda runs once per process, however many drives are made or firstHardwareDrive is
    // called; concurrent first calls wait on the static's initialisation.
    void installQuietLog()
    {
        static bool installed = [] {
            cdio_log_set_handler(keepLibraryMessage);
            return true;
        }();
        (void)installed;
    }

    // Prints at most one line per path for the life of the process. A later failure of the same
    // path stays silent, even with a different reason.
    void reportOnce(const std::string& path, const std::string& reason)
    {
        std::lock_guard lock(messages().mutex);
        if (messages().reported.insert(path).second)
            std::fprintf(stderr, "quibrel: cannot open CD drive or image %s: %s\n", path.c_str(),
                reason.c_str());
    }

    // Only the characters of s are lowered, so suffix must be given in lower case: "DISC.CUE"
    // matches ".cue".
    bool endsWith(const std::string& s, const char* suffix)
    {
        std::size_t n = std::strlen(suffix);
        if (s.size() < n)
            return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i])
                return false;
        }
        return true;
    }

    // Gives an empty string when the disc has no CD-Text or lacks the field; track 0 asks for the
    // disc-wide value.
    std::string textOf(const cdtext_t* text, cdtext_field_t field, track_t track)
    {
        const char* value = text ? cdtext_get_const(text, field, track) : nullptr;
        return value ? value : "";
    }

    // A removed or renamed image file makes this false, which probeLocked reports as Absent.
    bool fileExists(const std::string& path)
    {
        struct stat info;
        return ::stat(path.c_str(), &info) == 0;
    }
}

// ~Handle's body runs before the members are destroyed, so libcdio's handle is gone before the
// image files it reads from are closed.
struct CdioDrive::Handle {
    CdIo_t* cdio = nullptr;
    // An image's files, open for as long as libcdio reads them by their descriptors' names.
    std::unique_ptr<ImageFiles> files;
    ~Handle()
    {
        if (cdio)
            cdio_destroy(cdio);
    }
};

// Image or drive is decided once, from the extension alone; any other path is treated as a
// hardware drive.
CdioDrive::CdioDrive(std::string path)
    : m_path(std::move(path))
    , m_image(endsWith(m_path, ".cue") || endsWith(m_path, ".toc") || endsWith(m_path, ".nrg")
          || endsWith(m_path, ".bin"))
{
    installQuietLog();
}

CdioDrive::~CdioDrive() = default;

// The string is copied out before the device list is freed, so the result outlives the list.
std::string CdioDrive::firstHardwareDrive()
{
    installQuietLog();
    std::string found;
    if (char** drives = cdio_get_devices(DRIVER_DEVICE)) {
        if (drives[0])
            found = drives[0];
        cdio_free_device_list(drives);
    }
    return found;
}

// Caller holds m_mutex. The old handle is dropped first, so every failure leaves m_handle null and
// the next probe or refresh tries again.
bool CdioDrive::openLocked()
{
    closeLocked();
    std::unique_ptr<ImageFiles> files;
    if (m_image) {
        files = std::make_unique<ImageFiles>(m_path);
        if (!files->ok()) {
            reportOnce(m_path, files->error());
            return false;
        }
    } else if (std::string why = whyNoDrive(m_path); !why.empty()) {
        reportOnce(m_path, why);
        return false;
    }
    {
        std::lock_guard lock(messages().mutex);
        messages().lastLibraryMessage.clear();
    }
    CdIo_t* cdio = nullptr;
    // Dispatches on ImageFiles' openPath, not m_path: .cue and .toc have their own readers, and
    // anything else goes to the NRG reader.
    if (files && endsWith(files->openPath(), ".cue"))
        cdio = cdio_open_cue(files->openPath().c_str());
    else if (files && endsWith(files->openPath(), ".toc"))
        cdio = cdio_open_cdrdao(files->openPath().c_str());
    else if (files)
        cdio = cdio_open_nrg(files->openPath().c_str());
    else
        cdio = cdio_open(m_path.c_str(), DRIVER_DEVICE);
    // Runs whether or not the open succeeded, so a failed open also removes the copy.
    if (files)
        files->removeSheetCopy();
    if (!cdio) {
        std::string said;
        {
            std::lock_guard lock(messages().mutex);
            said = messages().lastLibraryMessage;
        }
        // libcdio's own last warning is preferred; the generic reason is used only when it said
        // nothing.
        reportOnce(m_path,
            said.empty() ? (m_image ? "libcdio cannot read it as a disc image"
                                    : "libcdio cannot open it as a CD drive")
                         : "libcdio says: " + said);
        return false;
    }
    // The handle takes ownership of the libcdio handle and the image files only on success; on
    // failure, files is freed when this function returns.
    m_handle = std::make_unique<Handle>();
    m_handle->cdio = cdio;
    m_handle->files = std::move(files);
    return true;
}

void CdioDrive::closeLocked() { m_handle.reset(); }

// The table and text are cleared first, so every result other than Present leaves both empty. For
// an image, the virtual door is checked before anything is opened.
Media CdioDrive::refresh(TableOfContents& toc)
{
    std::lock_guard lock(m_mutex);
    toc.tracks.clear();
    m_text = {};
    if (m_image && m_doorOpen)
        return Media::DoorOpen;
    if (!openLocked())
        return Media::Absent;
    CdIo_t* cdio = m_handle->cdio;
    // Only a tray status of exactly 1 counts as open; any other value, including an error, goes on
    // to read the table.
    if (!m_image && mmc_get_tray_status(cdio) == 1)
        return Media::DoorOpen;
    track_t first = cdio_get_first_track_num(cdio);
    track_t count = cdio_get_num_tracks(cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
        // An empty drive is nothing to tell; an image that holds nothing is a mistake to name.
        if (m_image)
            reportOnce(m_path, "the image holds no tracks");
        return Media::Absent;
    }
    // Each length is the next track's start minus this one's, and the lead-out closes the last.
    // For example, starts 0 and 15000 with the lead-out at 30000 give two tracks of 15000 sectors.
    for (track_t i = first; i < first + count; ++i) {
        lsn_t start = cdio_get_track_lsn(cdio, i);
        lsn_t next = i + 1 < first + count ? cdio_get_track_lsn(cdio, static_cast<track_t>(i + 1))
                                           : cdio_get_track_lsn(cdio, CDIO_CDROM_LEADOUT_TRACK);
        // A zero-length track is accepted from a drive but refused in an image.
        if (start == CDIO_INVALID_LSN || next == CDIO_INVALID_LSN || next < start
            || (m_image && next == start)) {
            if (m_image)
                reportOnce(m_path,
                    "its data file is shorter than its track table (track " + std::to_string(i)
                        + " has no audio)");
            // The partly built list is dropped, so a failure never returns half a table.
            toc.tracks.clear();
            return Media::Absent;
        }
        toc.tracks.push_back(
            { start, next - start, cdio_get_track_format(cdio, i) == TRACK_FORMAT_AUDIO });
    }
    // Images read their names from the sheet; drives from the disc's lead-in.
    const cdtext_t* text = cdio_get_cdtext(cdio);
    m_text.title = textOf(text, CDTEXT_FIELD_TITLE, 0);
    m_text.performer = textOf(text, CDTEXT_FIELD_PERFORMER, 0);
    // One title per track in track order, empty where missing, so trackTitles lines up with
    // toc.tracks.
    for (track_t i = first; i < first + count; ++i)
        m_text.trackTitles.push_back(textOf(text, CDTEXT_FIELD_TITLE, i));
    return Media::Present;
}

ReadResult CdioDrive::read(int first, int count, std::int16_t* samples)
{
    std::lock_guard lock(m_mutex);
    if (!m_handle)
        return ReadResult::Gone;
    // samples must hold count * kSamplesPerSector values. The samples come little-endian and are
    // swapped on a big-endian host.
    if (cdio_read_audio_sectors(m_handle->cdio, samples, first, static_cast<unsigned>(count))
        == DRIVER_OP_SUCCESS) {
        if constexpr (std::endian::native == std::endian::big) {
            for (int i = 0; i < count * kSamplesPerSector; ++i)
                samples[i] = static_cast<std::int16_t>(
                    __builtin_bswap16(static_cast<std::uint16_t>(samples[i])));
        }
        return ReadResult::Ok;
    }
    // A failed read counts as a bad sector only while the disc is still there. probeLocked may
    // reset m_handle, and after that every read returns Gone until refresh reopens.
    return probeLocked() == Media::Present ? ReadResult::BadSector : ReadResult::Gone;
}

Media CdioDrive::probeLocked()
{
    // For an image, Present needs both an open handle and the file still on disk.
    if (m_image) {
        if (m_doorOpen)
            return Media::DoorOpen;
        return m_handle && fileExists(m_path) ? Media::Present : Media::Absent;
    }
    // A drive without a handle is reopened here, and it stays open when the open succeeds. A
    // failed open is reported through reportOnce.
    if (!m_handle) {
        if (!openLocked())
            return Media::Absent;
        track_t count = cdio_get_num_tracks(m_handle->cdio);
        return count == CDIO_INVALID_TRACK || count == 0 ? Media::Absent : Media::Present;
    }
    if (mmc_get_tray_status(m_handle->cdio) == 1)
        return Media::DoorOpen;
    // A media change drops the handle, so read returns Gone and the next refresh reopens it.
    if (cdio_get_media_changed(m_handle->cdio) == 1) {
        // A disc left or came: only a fresh table of contents tells which.
        m_handle.reset();
        return Media::Absent;
    }
    return Media::Present;
}

Media CdioDrive::probe()
{
    std::lock_guard lock(m_mutex);
    return probeLocked();
}

void CdioDrive::openDoor()
{
    std::lock_guard lock(m_mutex);
    // For an image this only sets the flag; refresh and probeLocked then report DoorOpen.
    if (m_image) {
        m_doorOpen = true;
        return;
    }
    if (m_handle) {
        CdIo_t* cdio = m_handle->cdio;
        // The pointer is detached before the reset, so ~Handle does not destroy what
        // cdio_eject_media is given.
        m_handle->cdio = nullptr;
        m_handle.reset();
        cdio_eject_media(&cdio); // frees the handle
        // Whatever pointer cdio_eject_media leaves in cdio is destroyed here.
        if (cdio)
            cdio_destroy(cdio);
    } else if (whyNoDrive(m_path).empty()) {
        CdIo_t* cdio = cdio_open(m_path.c_str(), DRIVER_DEVICE);
        if (cdio)
            cdio_eject_media(&cdio);
        if (cdio)
            cdio_destroy(cdio);
    }
}

DiscText CdioDrive::discText()
{
    std::lock_guard lock(m_mutex);
    // A copy taken under the lock; it is empty after any refresh that did not return Present.
    return m_text;
}

void CdioDrive::closeDoor()
{
    std::lock_guard lock(m_mutex);
    if (m_image) {
        m_doorOpen = false;
        return;
    }
    // The handle is dropped first, so the next probe or refresh opens afresh and reads the new
    // disc's table.
    m_handle.reset();
    if (whyNoDrive(m_path).empty())
        cdio_close_tray(m_path.c_str(), nullptr);
}

} // namespace cdrom
