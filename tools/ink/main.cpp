/*
 * Reads a compiled story and either plays it in the terminal or, with --bench, times unattended
 * plays of it. Both ways build the story from the file's whole text. Errors of type ink::Error
 * from reading, building or playing end in main, which prints them after the path and returns a
 * failure code.
 */
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "ink/story.h"
#include "player.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ink::Error("cannot open the file");
    std::ostringstream text;
    // An empty file makes this insertion set the fail bit of `text`, and the result is then an
    // empty string.
    text << file.rdbuf();
    return std::move(text).str();
}

/// Plays once from the beginning, on a route that differs from play to play. Returns the number of lines.
std::int64_t PlayUnattended(ink::Story& story, std::size_t play) {
    constexpr std::size_t kMaxTurns = 1000;
    std::int64_t lines = 0;
    story.Reset();
    // The cap ends a play whose choices lead round in a loop.
    for (std::size_t turn = 0; turn < kMaxTurns; ++turn) {
        for (; story.CanContinue(); ++lines) story.Continue();
        const std::size_t count = story.Choices().size();
        if (count == 0) break;
        // With three choices at every turn, play 0 picks 0, 1, 2, 0 and play 1 picks 1, 2, 0, 1.
        // The break above keeps `count` from being zero here.
        story.Choose(static_cast<int>((play + turn) % count));
    }
    return lines;
}

/// Times building the story and starting a play of it, then the plays.
void Bench(const std::string& json, std::size_t plays) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point loading = Clock::now();
    ink::Story story(ink::Build(json));
    // One reading ends the loading time and begins the playing time. The file was read before the
    // call, so neither includes it.
    const Clock::time_point start = Clock::now();
    std::int64_t lines = 0;
    for (std::size_t play = 0; play < plays; ++play) lines += PlayUnattended(story, play);
    const std::chrono::duration<double> loaded = start - loading;
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    std::cout << fmt::format("loaded in {:.6f} s\n{} lines in {:.6f} s\n", loaded.count(), lines, elapsed.count());
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    bool reload = false;
    std::size_t plays = 0;

    CLI::App app("Plays a compiled ink story in the terminal.");
    app.add_option("story", path, "The story's JSON file")->required();
    app.add_flag("--reload", reload, "Save the state and load it into a fresh story before every line");
    const CLI::Option* bench = app.add_option("--bench", plays, "Play this many times unattended, and time it")
                                   ->check(CLI::NonNegativeNumber)
                                   ->excludes("--reload");
    CLI11_PARSE(app, argc, argv);

    try {
        // This asks whether the option was given, not for its value, so `--bench 0` still reports,
        // with 0 lines.
        if (*bench) {
            Bench(ReadFile(path), plays);
        } else {
            ink::Player(ink::Build(ReadFile(path)), reload).Play();
        }
    } catch (const ink::Error& error) {
        std::cerr << path << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
