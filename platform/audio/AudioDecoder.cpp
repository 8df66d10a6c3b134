/*
 * Decodes a sound held in memory. decodeAudio picks WAV or Ogg Vorbis from the leading bytes, and
 * the matching decoder produces raw samples in the file's own format. convert then passes them
 * through SDL's converter into the mixer's rate and channel count as interleaved 16-bit samples.
 * Each failure prints one line naming the sound and returns false.
 */
#include "AudioDecoder.h"

#include "AudioMixer.h"

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

namespace kel {

namespace {

bool fail(const std::string& name, const char* reason)
{
    std::fprintf(stderr, "sound \"%s\": %s\n", name.c_str(), reason);
    return false;
}

bool startsWith(const uint8_t* data, std::size_t length, const char* magic, std::size_t offset = 0)
{
    const std::size_t size = std::strlen(magic);
    // Checking the length first keeps memcmp from reading past a buffer shorter than the magic
    // plus its offset.
    return length >= offset + size && std::memcmp(data + offset, magic, size) == 0;
}

// Any format SDL knows, to the mixer's 44.1 kHz 16-bit stereo.
bool convert(const uint8_t* bytes, std::size_t length, SDL_AudioFormat format, int channels, int rate,
             const std::string& name, AudioPcm& pcm)
{
    if (channels < 1 || channels > 8 || rate < 1)
        return fail(name, "unsupported channel count or rate");
    if (bytes == nullptr || length == 0)
        return fail(name, "holds no sound");
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, AudioMixer::kChannels,
                          AudioMixer::kRate) < 0)
        return fail(name, SDL_GetError());
    // len_mult bounds how much SDL's conversion can grow the data; refusing longer input keeps
    // cvt.len and the grown buffer within int.
    if (length > std::size_t(INT_MAX / cvt.len_mult) - 16)
        return fail(name, "too long");
    cvt.len = static_cast<int>(length);
    // SDL converts in place, so the buffer holds the input plus room for the output at its
    // largest.
    std::vector<uint8_t> buffer(length * static_cast<std::size_t>(cvt.len_mult) + 16);
    std::memcpy(buffer.data(), bytes, length);
    cvt.buf = buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return fail(name, SDL_GetError());
    // When no conversion is needed, the input is already in the mixer's format and its byte count
    // stands.
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    // Rounded down to whole stereo frames: 10 converted bytes give 2 frames (4 samples), and the
    // trailing 2 bytes are dropped.
    pcm.samples.resize(converted / (2 * AudioMixer::kChannels) * AudioMixer::kChannels);
    std::memcpy(pcm.samples.data(), buffer.data(), pcm.samples.size() * sizeof(int16_t));
    return pcm.frames() > 0 || fail(name, "holds no sound");
}

bool decodeWav(const uint8_t* data, std::size_t length, const std::string& name, AudioPcm& pcm)
{
    if (length > INT_MAX)
        return fail(name, "too large");
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    // Passing 1 lets SDL close the stream itself, on success or failure.
    if (stream == nullptr || SDL_LoadWAV_RW(stream, 1, &spec, &bytes, &size) == nullptr)
        return fail(name, SDL_GetError());
    const bool ok = convert(bytes, size, spec.format, spec.channels, spec.freq, name, pcm);
    SDL_FreeWAV(bytes);
    return ok;
}

bool decodeVorbis(const uint8_t* data, std::size_t length, const std::string& name, AudioPcm& pcm)
{
    if (length > INT_MAX)
        return fail(name, "too large");
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    // The result counts frames per channel; the samples come interleaved in a buffer from malloc,
    // which is freed here on every path.
    const int frames = stb_vorbis_decode_memory(data, static_cast<int>(length), &channels, &rate, &output);
    if (frames <= 0 || output == nullptr) {
        std::free(output);
        return fail(name, "broken Ogg Vorbis data");
    }
    const bool ok = convert(reinterpret_cast<const uint8_t*>(output),
                            std::size_t(frames) * std::size_t(channels) * sizeof(short), AUDIO_S16SYS, channels,
                            rate, name, pcm);
    std::free(output);
    return ok;
}

} // namespace

bool decodeAudio(const uint8_t* data, std::size_t length, const std::string& name, AudioPcm& pcm)
{
    // Cleared first, so a failure leaves no samples behind.
    pcm.samples.clear();
    if (data == nullptr)
        return fail(name, "no data");
    // A WAV file is a RIFF container with "WAVE" at byte offset 8.
    if (startsWith(data, length, "RIFF") && startsWith(data, length, "WAVE", 8))
        return decodeWav(data, length, name, pcm);
    if (startsWith(data, length, "OggS"))
        return decodeVorbis(data, length, name, pcm);
    return fail(name, "neither WAV nor Ogg Vorbis");
}

} // namespace kel
