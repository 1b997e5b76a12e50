#include "drive/condition.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"

namespace drive {
namespace {

/// A scene may last for a single frame.
constexpr float kEveryFrame = 0;

Condition SceneIsLoaded(const Session& session, const std::string& name) {
    return {[&session, name] { return session.IsRunning() && Scenes::Get().IsLoaded(name); }, "scene " + name,
            kEveryFrame};
}

Condition TextIsVisible(const Session& session, const std::string& words) {
    const auto contains = [words](const VisibleText& shown) { return shown.text.find(words) != std::string::npos; };
    return {[&session, contains] { return session.IsRunning() && std::ranges::any_of(VisibleTexts(), contains); },
            fmt::format("text \"{}\"", words)};
}

Condition FileExists(const Session& session, const std::string& name) {
    return {[file = session.DataDirectory() / name] { return std::filesystem::exists(file); }, "file " + name};
}

Condition Not(const Condition& condition) {
    return {std::not_fn(condition.holds), "no " + condition.wanted, condition.interval};
}

}  // namespace

Condition Condition::Take(Words& words, const Session& session) {
    if (words.Accept("no")) return Not(Take(words, session));
    if (words.Accept("scene")) return SceneIsLoaded(session, words.Text("a scene's name"));
    if (words.Accept("text")) return TextIsVisible(session, words.Text("a text"));
    if (words.Accept("gone")) return Not(TextIsVisible(session, words.Text("a text")));
    if (words.Accept("file")) return FileExists(session, words.Text("a file's name"));
    if (words.Accept("quit")) return {[&session] { return !session.IsRunning(); }, "quit"};
    throw Error("expected scene, text, gone, file or quit");
}

}  // namespace drive
