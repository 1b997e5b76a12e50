/*
 * Runs a script from the game's start to its end. Play hands a file or the input to RunLines,
 * which runs one command per line. `_places` is the stack of running files, from which Where
 * builds the prefix of a message, and NoteErrors keeps the first logged error with that prefix.
 */
#include "drive/script.h"

#include <fstream>

#include "drive/commands.h"
#include "drive/state.h"

namespace drive {
namespace {

constexpr std::size_t kDeepestInclude = 32;

}  // namespace

void Script::Play(const Options& options, const std::filesystem::path& file, std::istream& input,
                  std::ostream& output) {
    Script script(options, output);
    try {
        script.session.Start();
        if (file == "-") {
            script.RunLines("stdin", input);
        } else {
            script.Include(file);
        }
    } catch (const std::exception& failure) {
        script.NoteErrors();
        throw Error("{}{}{}", script.Where(), failure.what(),
                    script._firstError.empty() ? "" : "\n" + script._firstError);
    }

    script.session.Quit();
    script.session.Finish();
    // `_places` is empty by now, so an error logged while quitting is reported without a line.
    script.NoteErrors();
    if (!script._firstError.empty()) throw Error("{}", script._firstError);
}

void Script::Include(const std::filesystem::path& file) {
    if (_places.size() == kDeepestInclude) throw Error("scripts include each other without end");
    // From `a/b.txt`, `c.txt` means `a/c.txt`; an absolute path stands as it is.
    const std::filesystem::path path = _places.empty() ? file : _places.back().file.parent_path() / file;
    std::ifstream lines(path);
    // On Linux a directory can be opened as a stream, so it needs its own test.
    if (!lines || std::filesystem::is_directory(path)) throw Error("cannot read {}", path.string());
    RunLines(path, lines);
}

void Script::IncludeFor(const std::filesystem::path& file, float seconds) {
    const std::size_t depth = _places.size();
    const Condition* outerGoal = goal;
    session.RunFor(seconds, [&] { Include(file); });
    // If time ran out, the exception skipped the `pop_back` in RunLines and whatever would have
    // reset `goal`, so both are restored here.
    _places.resize(depth);
    goal = outerGoal;
}

std::string Script::State() const {
    return DescribeState(session, _log.errors);
}

void Script::Print(const std::string& line) {
    _output << line << std::endl;
}

void Script::RunLines(const std::filesystem::path& file, std::istream& lines) {
    // A failure leaves the places as they are, for its message.
    _places.push_back({file});
    for (std::string line; !_stopped && std::getline(lines, line);) {
        ++_places.back().line;
        if (Words words(line); !words.IsEmpty()) RunCommand(*this, std::move(words));
        NoteErrors();
    }
    _places.pop_back();
}

void Script::NoteErrors() {
    if (_firstError.empty() && !_log.errors.empty()) _firstError = Where() + "an error was logged: " + _log.errors[0];
}

std::string Script::Where() const {
    std::string where;
    for (const Place& place : _places) where += fmt::format("{}:{}: ", place.file.string(), place.line);
    return where;
}

}  // namespace drive
