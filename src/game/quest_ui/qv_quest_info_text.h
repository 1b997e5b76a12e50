#pragma once

#include <string>
#include <vector>

#include "engine/assets/localized_string.h"
#include "game/prelude.h"

namespace Quorvel {

/// Writes the current quest into the text on its object, a frame after it starts.
class QVQuestInfoText : public Component {
public:
    static void Describe(Schema<QVQuestInfoText>& schema);

    LocalizedString localizedString;  ///< {0} is the quest's name, and {1} its goal.

private:
    void Start() override { StartRoutine(DelayUpdate()); }

    Routine DelayUpdate();
};

/// Gives the named variables of the localized text on its object facts of the current quest, a frame after it starts.
class QVLocalizedQuestInfo : public Component {
public:
    enum class QuestInfoType { Name };

    struct VariableInfo {
        static void Describe(Schema<VariableInfo>& schema);

        std::string variableName;
        QuestInfoType infoType = QuestInfoType::Name;
    };

    static void Describe(Schema<QVLocalizedQuestInfo>& schema);

    void UpdateVariable() const;

    std::vector<VariableInfo> variablesToUpdate;

private:
    void Start() override { StartRoutine(DelayUpdate()); }

    Routine DelayUpdate();
};

}  // namespace Quorvel
