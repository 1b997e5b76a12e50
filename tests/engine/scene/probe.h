/*
 * Provides components that record their own callbacks, for tests on order and timing. Each
 * callback goes through Note, which appends to one static trace shared by every probe and then
 * runs the hook if the text matches hookOn. ProbeTest registers both components when an engine
 * starts, and its Trace takes the record away as one line of text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/behaviour.h"
#include "support/engine_test.h"

namespace engine {

/// Writes down its callbacks as "Name.Callback", and lets a test act from inside them.
class Probe : public Behaviour {
public:
    enum class Mood { Calm, Restless };

    static inline std::vector<std::string> trace;

    static void Describe(Schema<Probe>& schema) {
        // The three Set operations share a name; the argument that a scene file or event supplies
        // picks the overload.
        schema.Field("number", &Probe::number)
            .Field("mood", &Probe::mood)
            .Field("color", &Probe::color)
            .Optional("other", &Probe::other)
            .Optional("copyOf", &Probe::copyOf)
            .Event("onPing", &Probe::onPing)
            .Event("onNumber", &Probe::onNumber)
            .Operation("Note", &Probe::Note)
            .Operation("Set", Overload<float>(&Probe::Set))
            .Operation("Set", Overload<Color>(&Probe::Set))
            .Operation("Set", Overload<float, Color>(&Probe::Set));
    }

    // The entry is written before the hook runs, so it stays in the trace even if the hook throws.
    // hookOn is not cleared here, so the hook runs again at the next match.
    void Note(std::string_view what) {
        trace.push_back(fmt::format("{}.{}", GetObject().Name(), what));
        if (what == hookOn) hook();
    }
    void Set(float value) { number = value; }
    void Set(Color value) { color = value; }
    void Set(float value, Color tint) {
        number = value;
        color = tint;
    }

    using Behaviour::StartRoutine;
    using Behaviour::TweenAlpha;
    using Behaviour::TweenField;
    using Behaviour::TweenValue;

    float number = 0;
    Mood mood = Mood::Calm;
    Color color;
    Ref<Probe> other;
    Template copyOf;
    Event<> onPing;
    Event<float> onNumber;
    std::string hookOn;
    std::function<void()> hook;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LateProbe : public Probe {
public:
    static void Describe(Schema<LateProbe>& schema) {
        schema.Extends<Probe>().Required("partner", &LateProbe::partner).WakesLate();
    }

    Ref<Object> partner;
};

class ProbeTest : public EngineTest {
protected:
    void StartEngine() override {
        EngineTest::StartEngine();
        Registry::Get().Add<Probe, LateProbe>();
        // The trace is static and outlives an engine, so entries from an earlier one are dropped
        // here.
        Probe::trace.clear();
    }

    /// What has happened since the last call, without the updates unless asked.
    static std::string Trace(bool withUpdates = false) {
        std::string joined;
        // The exchange leaves an empty trace behind, so a call whose result is ignored serves to
        // discard what came before. The ending "Update" covers FixedUpdate and LateUpdate too.
        for (const std::string& entry : std::exchange(Probe::trace, {})) {
            if (withUpdates || !entry.ends_with("Update")) joined += (joined.empty() ? "" : " ") + entry;
        }
        return joined;
    }
};

}  // namespace engine
