/*
 * Fills the sound bank by walking the list of sounds and looking for each variant's WAV file,
 * rendering in memory whatever fails the header check. Effects gather one take per variant,
 * holding either a path or samples; playing a take later makes the same choice and reads the file
 * then. Stop is polled between sounds and between variants, so a render already running finishes
 * first.
 */
#include "audio/bank_loader.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace hexfront {

Take ToTake(const SynthSound& sound) {
    return {sound.sampleRate, ToPcm16(sound)};
}

SynthSound ReadWavFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return FromWav16(bytes);
}

const Take& TakeToPlay(const EffectTake& take, Take& scratch) {
    if (take.file.empty()) {
        return take.made;
    }
    // The result refers to scratch here and to the take itself above, so it holds only until
    // scratch is refilled or the take goes away.
    scratch = ToTake(ReadWavFile(take.file));
    return scratch;
}

bool LooksLikeOurWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::uint8_t head[44] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        return false;
    }
    auto is = [&head](std::size_t at, std::string_view four) {
        return std::string_view(reinterpret_cast<const char*>(head + at), 4) == four;
    };
    // WAV numbers are little-endian, low byte first: bytes 0x10 0x27 read as 10000.
    auto u16 = [&head](std::size_t at) { return head[at] | (head[at + 1] << 8); };
    const std::uintmax_t data =
        static_cast<std::uintmax_t>(u16(40)) | (static_cast<std::uintmax_t>(u16(42)) << 16);
    // On failure file_size gives the largest uintmax_t, which no 32-bit data size plus 44 can
    // equal, so an error counts as no match.
    std::error_code error;
    // A file cut short (a build stopped while writing it) is not ours to play.
    return is(0, "RIFF") && is(8, "WAVE") && is(12, "fmt ") && u16(20) == 1 && u16(34) == 16 &&
           is(36, "data") && std::filesystem::file_size(file, error) == 44 + data;
}

void LoadBank(const std::filesystem::path& folder, const std::atomic<bool>& stop,
              const std::function<void(LoadedSound)>& ready, int& rendered) {
    rendered = 0;
    for (const SoundEntry& entry : AllSounds()) {
        if (stop) {
            return;
        }
        LoadedSound sound;
        sound.entry = &entry;
        for (int variant = 0; variant < entry.variants && !stop; ++variant) {
            const std::filesystem::path file = folder / VariantFileName(entry, variant);
            if (entry.music) {
                if (LooksLikeOurWav(file)) {
                    sound.musicFile = file;
                } else {
                    sound.musicWav = ToWav16(RenderSound(entry, variant));
                    ++rendered;
                }
                continue;
            }
            EffectTake take;
            if (LooksLikeOurWav(file)) {
                take.file = file;
            } else {
                take.made = ToTake(RenderSound(entry, variant));
                ++rendered;
            }
            sound.takes.push_back(std::move(take));
        }
        // A sound interrupted between variants is dropped rather than handed over with takes
        // missing.
        if (!stop) {
            ready(std::move(sound));
        }
    }
}

}  // namespace hexfront
