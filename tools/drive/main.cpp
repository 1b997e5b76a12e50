/*
 * Fills drive::Options from the command line, plays the script with standard input and output, and
 * turns an exception into a message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/setup.h"
#include "drive/script.h"

namespace {

// Below this rate the engine would cut frames short.
constexpr int kSlowestRate = 10;
constexpr int kFastestRate = 1000;

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string size;
    std::string script;

    CLI::App commandLine("Plays Quorvel from a script, with no window, as fast as it can.", "quorvel-drive");
    commandLine.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    commandLine.add_option("--data-dir", options.dataDirectory, "Where saves live (a temporary folder)")
        ->type_name("DIR");
    // Each `--content` takes exactly one folder and is repeated for more. Otherwise `--content a
    // play.txt` would take the script for a second folder.
    commandLine.add_option("--content", options.contentFolders, "The content; of several, the first that has a file")
        ->type_name("DIR")
        ->allow_extra_args(false);
    commandLine.add_option("--seed", options.seed, "Seeds the game and the monkey (0)")->type_name("N");
    commandLine.add_option("--fps", options.framesPerSecond, "Frames in a second of the game (60)")
        ->check(CLI::Range(kSlowestRate, kFastestRate));
    commandLine.add_option("--size", size, "The screen (720x1560)")->type_name("WxH");
    commandLine.add_flag("--render", options.render, "Draws every frame");
    commandLine.add_option("--stats", options.statsFile, "Writes measurements as JSON")->type_name("FILE");
    commandLine.add_option("--record", options.recordingFile, "Writes the sound as WAV")->type_name("FILE");
    // Returns from main by itself after `--help` or a faulty argument, before any of the game is
    // set up.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // An empty text means that `--size` was not given, and the default in Options stays.
        // Parsing inside the `try` lets a failure be reported like any other.
        if (!size.empty()) options.size = Quorvel::ParseSize(size);
        drive::Script::Play(options, script, std::cin, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "quorvel-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
