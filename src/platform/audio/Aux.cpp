// The aux calls over a list of outputs built on first use: the CD gain first, then one entry
// per ALSA playback volume element. The mixer handle stays open for the process, so a call
// costs a few ioctls and no rescans.
#include "platform/audio/Aux.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <cctype>
#include <cstring>

namespace audio {

namespace {

    // Output 0. Both calls go through the process mixer and cannot fail, so they always return
    // true. The level packs left in the low word and right in the high word, and the mixer ramps
    // its gain towards it.
    class CdGainOutput : public AuxOutput {
    public:
        std::string name() const override { return "CD Audio"; }
        std::uint16_t technology() const override { return AUXCAPS_CDAUDIO; }
        bool volume(std::uint32_t& level) override
        {
            level = audio::processMixer().cdLevel();
            return true;
        }
        bool setVolume(std::uint32_t level) override
        {
            audio::processMixer().setCdLevel(level);
            return true;
        }
    };

    // Every element output holds this through a shared_ptr, so the handle stays open while any of
    // them lives. The element pointers belong to the handle and must not outlive it.
    struct AlsaMixer {
        snd_mixer_t* handle = nullptr;
        ~AlsaMixer()
        {
            if (handle)
                snd_mixer_close(handle);
        }
    };

    class AlsaElementOutput : public AuxOutput {
    public:
        AlsaElementOutput(std::shared_ptr<AlsaMixer> mixer, snd_mixer_elem_t* element)
            : m_mixer(std::move(mixer))
            , m_element(element)
            , m_name(snd_mixer_selem_get_name(element))
        {
            // The range is read once. If the read fails, m_min and m_max stay 0, so reads give 0
            // and writes send 0.
            snd_mixer_selem_get_playback_volume_range(element, &m_min, &m_max);
        }
        std::string name() const override { return m_name; }
        std::uint16_t technology() const override
        {
            std::string lower = m_name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Case is ignored. A name that starts with "cd" or holds " cd" counts as CD audio:
            // "CD" and "Front CD" qualify, "Headphone" does not.
            return lower.rfind("cd", 0) == 0 || lower.find(" cd") != std::string::npos
                ? AUXCAPS_CDAUDIO
                : AUXCAPS_AUXIN;
        }
        bool volume(std::uint32_t& level) override
        {
            // This processes pending mixer events, so values changed by other programs since the
            // last call are seen.
            snd_mixer_handle_events(m_mixer->handle);
            long left = 0, right = 0;
            if (snd_mixer_selem_get_playback_volume(m_element, SND_MIXER_SCHN_FRONT_LEFT, &left)
                < 0)
                return false;
            // A mono element, or a failed right read, copies left into right so that both words
            // match.
            if (snd_mixer_selem_is_playback_mono(m_element)
                || snd_mixer_selem_get_playback_volume(
                       m_element, SND_MIXER_SCHN_FRONT_RIGHT, &right)
                    < 0)
                right = left;
            level = toWord(left) | toWord(right) << 16;
            return true;
        }
        bool setVolume(std::uint32_t level) override
        {
            // A mono element is set from the high word alone, on all its channels.
            if (snd_mixer_selem_is_playback_mono(m_element))
                return snd_mixer_selem_set_playback_volume_all(m_element, fromWord(level >> 16))
                    == 0;
            // Left is set first. If it fails, right is not attempted and the call returns false.
            return snd_mixer_selem_set_playback_volume(
                       m_element, SND_MIXER_SCHN_FRONT_LEFT, fromWord(level & 0xFFFF))
                == 0
                && snd_mixer_selem_set_playback_volume(
                       m_element, SND_MIXER_SCHN_FRONT_RIGHT, fromWord(level >> 16))
                == 0;
        }

    private:
        std::uint32_t toWord(long v) const
        {
            // An empty or inverted range reads as 0.
            if (m_max <= m_min)
                return 0;
            // Values outside the range are clamped first. With range 0..87, 87 gives 0xFFFF and 43
            // gives 43*65535/87 = 32390.
            return static_cast<std::uint32_t>(
                (std::clamp(v, m_min, m_max) - m_min) * 0xFFFF / (m_max - m_min));
        }
        long fromWord(std::uint32_t w) const
        {
            // This is the inverse, and only the low 16 bits count. With range 0..87, 0x8000 gives
            // 32768*87/65535 = 43 and 0xFFFF gives 87.
            return m_min + static_cast<long>((w & 0xFFFF) * (m_max - m_min) / 0xFFFF);
        }

        std::shared_ptr<AlsaMixer> m_mixer;
        snd_mixer_elem_t* m_element;
        std::string m_name;
        long m_min = 0, m_max = 0;
    };

    // ALSA prints its own complaints (no card, no config) to stderr; a missing mixer is no
    // error for us, the list just ends after "CD Audio".
    void quietAlsa(const char*, int, const char*, int, const char*, ...) { }

    void addAlsaOutputs(std::vector<std::unique_ptr<AuxOutput>>& outputs)
    {
        // The handler is process-wide and stays installed. It is set before open, so the messages
        // from open, attach and load are dropped too.
        snd_lib_error_set_handler(quietAlsa);
        auto mixer = std::make_shared<AlsaMixer>();
        // On any failure the list keeps only "CD Audio". The mixer is then released, and its
        // destructor closes a handle that was opened.
        if (snd_mixer_open(&mixer->handle, 0) < 0)
            return;
        if (snd_mixer_attach(mixer->handle, "default") < 0
            || snd_mixer_selem_register(mixer->handle, nullptr, nullptr) < 0
            || snd_mixer_load(mixer->handle) < 0)
            return;
        for (snd_mixer_elem_t* e = snd_mixer_first_elem(mixer->handle); e;
             e = snd_mixer_elem_next(e)) {
            // Inactive elements are skipped, as are elements without a playback volume.
            if (snd_mixer_selem_is_active(e) && snd_mixer_selem_has_playback_volume(e))
                outputs.push_back(std::make_unique<AlsaElementOutput>(mixer, e));
        }
    }

    // Set by a test that wants a system without outputs; the real list is never empty.
    bool& noOutputs()
    {
        static bool none = false;
        return none;
    }

    std::vector<std::unique_ptr<AuxOutput>>& outputs()
    {
        static std::vector<std::unique_ptr<AuxOutput>> list;
        // The list is built whenever it is empty and not suppressed. So an empty installation
        // brings the real list back on the next call, scanning ALSA again.
        if (list.empty() && !noOutputs()) {
            list.push_back(std::make_unique<CdGainOutput>());
            addAlsaOutputs(list);
        }
        return list;
    }

    AuxOutput* outputAt(unsigned id)
    {
        auto& list = outputs();
        // An index at or past the count, such as 0xFFFF, yields null and so AUXERR_BAD_DEVICE_ID.
        return id < list.size() ? list[id].get() : nullptr;
    }
}

unsigned auxGetNumDevs() { return static_cast<unsigned>(outputs().size()); }

unsigned auxGetDevCaps(unsigned id, AuxCaps* caps, unsigned size)
{
    // The id is checked before the pointer, so a bad id with a null record reports the id.
    AuxOutput* output = outputAt(id);
    if (!output)
        return AUXERR_BAD_DEVICE_ID;
    if (!caps)
        return AUXERR_INVALID_PARAM;
    AuxCaps record;
    std::string name = output->name();
    // At most 31 characters are copied, and the array starts zeroed, so the name stays terminated.
    // A 40-character name keeps its first 31.
    std::memcpy(record.productName.data(), name.data(),
        std::min(name.size(), record.productName.size() - 1));
    record.technology = output->technology();
    record.support = AUXCAPS_VOLUME | AUXCAPS_LRVOLUME;
    // Only min(size, 44) bytes are copied. A smaller record is filled in part, and size 0 copies
    // nothing yet still returns 0.
    std::memcpy(static_cast<void*>(caps), &record, std::min<std::size_t>(size, sizeof record));
    return 0;
}

unsigned auxGetVolume(unsigned id, std::uint32_t* level)
{
    AuxOutput* output = outputAt(id);
    if (!output)
        return AUXERR_BAD_DEVICE_ID;
    if (!level)
        return AUXERR_INVALID_PARAM;
    // The level is read into a local, so *level is untouched when the output fails.
    std::uint32_t read = 0;
    if (!output->volume(read))
        return AUXERR_NOT_SUPPORTED;
    *level = read;
    return 0;
}

unsigned auxSetVolume(unsigned id, std::uint32_t level)
{
    AuxOutput* output = outputAt(id);
    if (!output)
        return AUXERR_BAD_DEVICE_ID;
    return output->setVolume(level) ? 0 : AUXERR_NOT_SUPPORTED;
}

void installAuxOutputs(std::vector<std::unique_ptr<AuxOutput>> installed)
{
    // The flag is cleared first, so an installed list is used and an empty one is rebuilt on next
    // use.
    noOutputs() = false;
    outputs() = std::move(installed);
}

void removeAuxOutputs()
{
    // The flag is set before outputs() is called, so the clear does not first trigger a rebuild
    // and an ALSA scan.
    noOutputs() = true;
    outputs().clear();
}

} // namespace audio
