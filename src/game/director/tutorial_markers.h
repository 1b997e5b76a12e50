#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "game/prelude.h"

namespace Quorvel {

/// Remembers which one-time tutorials have been shown. Each scene has 32 markers; higher ids wrap round.
class TutorialMarkerManager : public Component {
public:
    static inline Ref<TutorialMarkerManager> Instance;

    bool GetMarkerFromScene(const std::string& sceneName, int markerId);
    void SetMarkerFromScene(const std::string& sceneName, int markerId);

    void Load(const std::optional<Bytes>& data);
    Bytes Serialize() const;

private:
    void Awake() override { Instance = this; }

    std::map<std::string, int> _sceneMarkerDictionary;
};

/// Starts a tutorial whose marker, in this object's scene, has not been set.
class TutorialMarkerReader : public Component {
public:
    static void Describe(Schema<TutorialMarkerReader>& schema);

    void Check();

    int markerId = 0;
    bool checkOnStart = false;
    Event<> onMarkerOffDetected;

private:
    void Start() override;
};

/// Sets a marker of this object's scene, and says so unless it had been set before.
class TutorialMarkerSetter : public Component {
public:
    static void Describe(Schema<TutorialMarkerSetter>& schema);

    void Set();

    int markerId = 0;
    Event<> onMarkerTurnOn;

private:
    void Start() override;

    bool _alreadySet = false;
};

}  // namespace Quorvel
