// hexfront-sounds: renders every sound and track of the game's bank to WAV files in a folder, so
// a person can listen to them all, and prints each one's duration, peak and loudness, then the
// loudness of each volume group. The build runs it to put the game's sounds beside the program.
//   hexfront-sounds FOLDER [--only NAME] [--jobs N] [--quiet]

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "audio/sound_bank.h"

namespace {

using hexfront::SoundEntry;
using hexfront::SynthSound;
using hexfront::VolumeGroup;

// Renders the chosen sounds on several threads and reports on them once all threads are done. The
// command line becomes a list of Jobs, one for each variant of each chosen entry, and the workers
// claim them through a shared atomic index. A worker writes only to the Job it claimed, so the
// list needs no lock as long as nobody resizes or sorts it meanwhile. After the join, the main
// thread sorts the list again, prints a row for each Job and works out the loudness of each group
// from the results left in the Jobs.
struct Job {
    const SoundEntry* entry = nullptr;
    int variant = 0;
    double seconds = 0.0;
    float peak = 0.0f;
    double lufs = 0.0;
    bool written = false;
    SynthSound sound;  // kept for the group's loudness, then dropped
};

const char* GroupName(VolumeGroup group) {
    switch (group) {
        case VolumeGroup::Ambient:
            return "ambient";
        case VolumeGroup::Music:
            return "music";
        default:
            return "effects";
    }
}

// A peak of 1.0 gives 0 dB and 0.5 about -6.0 dB. Silence gets a floor of -120, since the
// logarithm of zero would be minus infinity.
double Decibels(float peak) {
    return peak > 0.0f ? 20.0 * std::log10(static_cast<double>(peak)) : -120.0;
}

// Whole or not at all: a build stopped halfway never leaves half a file for the game.
bool WriteWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // Sits beside the target, so the rename stays within one folder.
    const std::filesystem::path temporary = file.string() + ".part";
    {
        // The inner block closes the stream before the rename, which some platforms refuse on an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test catches
        // those as well as a failed flush.
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

int Usage() {
    std::fprintf(stderr, "usage: hexfront-sounds FOLDER [--only NAME] [--jobs N] [--quiet]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::string only;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 16 cores
    // become 4.
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // As the last argument, with no value after it, --only falls through to the usage message.
        if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--jobs" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so that ends up as one job; 40 is cut to
            // 16.
            jobs = static_cast<unsigned>(std::clamp(std::atoi(argv[++i]), 1, 16));
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (!arg.starts_with("--") && folder.empty()) {
            folder = arg;
        } else {
            return Usage();
        }
    }
    if (folder.empty()) {
        return Usage();
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code decides, because create_directories also returns false for a folder that
    // already exists.
    if (error) {
        std::fprintf(stderr, "hexfront-sounds: cannot make %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    std::vector<Job> work;
    for (const SoundEntry& entry : hexfront::AllSounds()) {
        if (only.empty() || entry.name == only) {
            for (int variant = 0; variant < entry.variants; ++variant) {
                Job job;
                // The address is used until the end of main, so the bank's entries must outlive
                // this loop.
                job.entry = &entry;
                job.variant = variant;
                work.push_back(std::move(job));
            }
        }
    }
    if (work.empty()) {
        std::fprintf(stderr, "hexfront-sounds: no sound is called \"%s\"\n", only.c_str());
        return 1;
    }
    // The longest first, so the workers finish together.
    std::stable_sort(work.begin(), work.end(), [](const Job& a, const Job& b) {
        // Goes by the bank's maxSeconds, as the real length is known only after rendering.
        return a.entry->maxSeconds > b.entry->maxSeconds;
    });
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // Each index is handed out once. With 3 jobs and 2 threads, 0, 1 and 2 are worked on, then
        // 3 and 4 end the two loops.
        for (std::size_t i = next++; i < work.size(); i = next++) {
            Job& job = work[i];
            job.sound = hexfront::RenderSound(*job.entry, job.variant);
            job.seconds = job.sound.Seconds();
            job.peak = hexfront::Peak(job.sound);
            job.lufs = hexfront::IntegratedLoudness(job.sound);
            job.written = WriteWhole(folder / hexfront::VariantFileName(*job.entry, job.variant),
                                     hexfront::ToWav16(job.sound));
            // Comes after the loudness is measured and the file written, as both need the samples.
            if (job.entry->music) {
                job.sound = {};  // the group's loudness of music is the mean of its tracks
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t) {
        threads.emplace_back(worker);
    }
    for (std::thread& t : threads) {
        // The sort below moves the Jobs, so no worker may still hold a reference to one.
        t.join();
    }
    std::sort(work.begin(), work.end(), [](const Job& a, const Job& b) {
        // Undoes the longest-first order: entries compare by address, which is the bank's order
        // when they lie in one array.
        return a.entry != b.entry ? a.entry < b.entry : a.variant < b.variant;
    });
    int failures = 0;
    if (!quiet) {
        std::printf("%-42s %-8s %9s %9s %9s\n", "file", "group", "seconds", "peak dB", "LUFS");
    }
    for (const Job& job : work) {
        const std::string file = hexfront::VariantFileName(*job.entry, job.variant);
        // Reported even with --quiet, and one failure does not hide the rows of the others.
        if (!job.written) {
            std::fprintf(stderr, "hexfront-sounds: cannot write %s\n", file.c_str());
            ++failures;
        }
        if (!quiet) {
            std::printf("%-42s %-8s %9.2f %9.1f %9.1f\n", file.c_str(), GroupName(job.entry->group),
                        job.seconds, Decibels(job.peak), job.lufs);
        }
    }
    if (!quiet) {
        // Each group as one long programme, as a loudness meter would take it.
        for (const VolumeGroup group :
             {VolumeGroup::Effects, VolumeGroup::Ambient, VolumeGroup::Music}) {
            SynthSound all;
            double lufsSum = 0.0;
            int tracks = 0;
            for (const Job& job : work) {
                if (job.entry->group != group) {
                    continue;
                }
                // The samples of music are already dropped, so only its measured loudness can be
                // used.
                if (job.entry->music) {
                    lufsSum += job.lufs;
                    ++tracks;
                    continue;
                }
                // The joined sound has a single rate, so the sounds of a group need to share one.
                all.sampleRate = job.sound.sampleRate;
                all.samples.insert(all.samples.end(), job.sound.samples.begin(),
                                   job.sound.samples.end());
            }
            // Two tracks at -16 and -20 LUFS print a mean of -18.0. A group with no jobs, as
            // happens with --only, prints nothing.
            if (tracks > 0) {
                std::printf("group %-8s %d tracks, mean %.1f LUFS\n", GroupName(group), tracks,
                            lufsSum / tracks);
            } else if (!all.samples.empty()) {
                std::printf("group %-8s integrated %.1f LUFS over %.1f s\n", GroupName(group),
                            hexfront::IntegratedLoudness(all), all.Seconds());
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
