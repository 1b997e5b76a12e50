#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "drive/condition.h"
#include "drive/session.h"
#include "engine/core/log.h"

namespace drive {

/// Plays the game by the lines of a script. What each line does is in commands.cpp.
class Script {
public:
    /// Plays a file from the game's start to its end; "-" stands for `input`. Throws, naming the line, as soon as a
    /// step fails, or at the end if an error has been logged.
    static void Play(const Options& options, const std::filesystem::path& file, std::istream& input,
                     std::ostream& output);

    /// Runs a file, named from the folder of the one that is running.
    void Include(const std::filesystem::path& file);

    /// The same, but drops whatever the file is doing when the time is up, even a gesture.
    void IncludeFor(const std::filesystem::path& file, float seconds);

    /// No further line is read.
    void Stop() { _stopped = true; }

    /// The answer to `state`.
    std::string State() const;

    /// Flushes, for a program that waits for the line.
    void Print(const std::string& line);

    Session session;

    /// What the `repeat` that is running waits for.
    const Condition* goal = nullptr;

private:
    struct Place {
        std::filesystem::path file;
        int line = 0;
    };

    Script(const Options& options, std::ostream& output) : session(options), _output(output) {}

    void RunLines(const std::filesystem::path& file, std::istream& lines);

    /// Lays the first error to the present line, if it has just been logged.
    void NoteErrors();
    std::string Where() const;

    std::ostream& _output;
    ErrorCollector _log;
    std::vector<Place> _places;  ///< The line that is running, after those that include it.
    std::string _firstError;
    bool _stopped = false;
};

}  // namespace drive
