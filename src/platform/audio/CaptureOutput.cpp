// The capture output's queue: a plain vector, since tests care for exactness, not speed.
#include "platform/audio/CaptureOutput.h"

#include "platform/audio/Mixer.h"

#include <algorithm>

namespace audio {

// The scratch buffer holds one full queue of stereo frames, so a render in fill never overruns it.
CaptureOutput::CaptureOutput(std::size_t queueFrames)
    : m_queueFrames(queueFrames)
    , m_scratch(queueFrames * 2)
{
}

void CaptureOutput::fill()
{
    if (!m_mixer)
        return;
    // Sizes are in samples, two per frame. With 1024 queue frames and 600 samples queued, want is
    // 1024 - 300 = 724.
    std::size_t want = m_queueFrames - m_queue.size() / 2;
    if (want == 0)
        return;
    std::size_t got = m_mixer->render(m_scratch.data(), want);
    m_queue.insert(m_queue.end(), m_scratch.begin(), m_scratch.begin() + got * 2);
}

void CaptureOutput::advance(std::size_t frames)
{
    while (frames > 0) {
        fill();
        // Each pass is capped at the queue's length and refills before hearing. advance(2500) with
        // 1024 hears 1024, 1024, then 452.
        std::size_t step = std::min(frames, m_queueFrames);
        std::size_t have = std::min(step, m_queue.size() / 2);
        m_recorded.insert(m_recorded.end(), m_queue.begin(), m_queue.begin() + have * 2);
        m_queue.erase(m_queue.begin(), m_queue.begin() + have * 2);
        // Frames the mixer did not supply are recorded as zeros.
        m_recorded.insert(m_recorded.end(), (step - have) * 2, 0);
        frames -= step;
    }
}

} // namespace audio
