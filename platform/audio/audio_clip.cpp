/*
 * Turns WAV or Ogg Vorbis bytes into interleaved float samples, keeping the file's own rate and
 * channel count. Load reads a whole file into memory and hands it to Decode, which picks a decoder
 * by the first four bytes and logs when that decoder returns null. Both decoders copy their result
 * into a vector that the clip then owns, so a finished clip no longer needs the input bytes.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY  // the decoder itself is in libstb
#include <stb_vorbis.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace engine {

// Both values are raised to at least 1 because frameCount() divides by channels_ and length() by
// frequency_.
AudioClip::AudioClip(std::string clipName, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(clipName)), channels_(std::max(1, channels)), frequency_(std::max(1, frequency)),
      samples_(std::move(samples)) {}

namespace {

bool IsOgg(std::span<const uint8_t> bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

std::shared_ptr<AudioClip> DecodeOgg(std::span<const uint8_t> bytes, std::string name) {
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &pcm);
  if (frames < 0 || !pcm) return nullptr;
  std::vector<float> samples(size_t(frames) * size_t(channels));
  // Maps 16-bit samples to -1 up to just under 1: -32768 becomes -1.0 and 16384 becomes 0.5.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(pcm[i]) / 32768.0f;
  std::free(pcm);
  return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string name) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close rw itself, also when loading fails.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) return nullptr;
  // Convert whatever the file holds to float samples, same rate and channels.
  SDL_AudioCVT cvt;
  std::vector<float> samples;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, int(spec.freq), AUDIO_F32SYS, spec.channels,
                        int(spec.freq)) >= 0) {
    // SDL converts in place, so the buffer needs room for the largest step: 1000 bytes of 8-bit
    // sound grow to 4000 bytes of floats.
    std::vector<Uint8> buffer(size_t(length) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = int(length);
    if (SDL_ConvertAudio(&cvt) == 0) {
      samples.resize(size_t(cvt.len_cvt) / sizeof(float));
      std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    }
  }
  SDL_FreeWAV(data);
  // Bytes that gave no samples count as a failure; a length of 0 passes and makes a clip without
  // frames.
  if (samples.empty() && length > 0) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), spec.channels, spec.freq, std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string name) {
  auto clip = IsOgg(bytes) ? DecodeOgg(bytes, name) : DecodeWav(bytes, name);
  if (!clip) Debug::LogError("Sound " + name + " is neither a readable WAV nor Ogg Vorbis file");
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debug::LogError("Sound file not found: " + file.string());
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, file.stem().string());
}

}  // namespace engine
