// Writes every synthesised sound to <directory>/<SoundType>.wav, to listen to and measure.
#include "art/sound/SoundBank.h"
#include "art/sound/SynthesisedSoundSource.h"
#include "art/sound/WavFile.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Returns the exit status as well as printing, so main can end with it directly. Status 2 marks a
// malformed command line, and 1 an exception.
int usage()
{
    std::cerr << "usage: zorvath_soundbank <directory> [--rate <Hz>] [--channels <n>] [--meter-frames <n>]"
                 " [--eye-closing-frames <n>]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zorvath::art;
    if (argc < 2)
        return usage();
    SoundFormat format;
    SoundTimings timings;
    const std::filesystem::path directory = argv[1];
    try {
        // Options come in name and value pairs from argv[2], and a repeated option keeps its last
        // value. Parsing finishes before the directory is created, so a rejected command line
        // writes nothing.
        for (int i = 2; i < argc; i += 2) {
            const std::string option = argv[i];
            if (i + 1 >= argc)
                return usage();
            // The value is converted before the option name is checked. Text that does not start
            // with a number throws and ends with status 1, even after an unknown option.
            const int value = std::stoi(argv[i + 1]);
            if (option == "--rate")
                format.sampleRate = value;
            else if (option == "--channels")
                format.channels = value;
            else if (option == "--meter-frames")
                timings.meterFrames = value;
            else if (option == "--eye-closing-frames")
                timings.eyeClosingFrames = value;
            else
                return usage();
        }
        std::filesystem::create_directories(directory);
        const SoundBank bank = makeSoundBank(SynthesisedSoundSource(format, timings));
        for (const auto& [soundType, sound] : bank) {
            const std::filesystem::path file = directory / (soundType + ".wav");
            writeWavFile(file, *sound);
            // Printed only once the file is written, so after an exception the listing shows which
            // sounds were completed.
            std::cout << file.string() << "  " << sound->durationSeconds() << " s\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "zorvath_soundbank: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
