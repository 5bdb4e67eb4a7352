// The process's one mixer and one output, shared by the CD-audio device, the auxiliary
// "CD Audio" volume and the event sounds. Created on first use, on the UI thread.
#pragma once

namespace audio {

class Mixer;
class AudioOutput;

Mixer& processMixer();
// The sound server, else ALSA's default device, else a silent real-time output (also when
// QUIBREL_AUDIO=null asks for it). Started on first use.
AudioOutput& processOutput();

} // namespace audio
