#pragma once

#include <string>

#include "game/prelude.h"

namespace Quorvel {

/// Writes the chapter's time into the text on its object, and the target quest if there is one.
class TitleTopInfo : public Component {
public:
    static void Describe(Schema<TitleTopInfo>& schema);

    /// The label does not notice a new target by itself.
    void UpdateText() const;

    std::string timeFormat = "时间：{0}";
    std::string fullInfoFormat = "时间：{0}\n<sprite={1}>任务：{2}";  ///< The sprites are in the order of `QuestType`.

private:
    void Start() override { UpdateText(); }
};

/// Writes the banked stardust into the text on its object.
class TitleStardustText : public Component {
public:
    static void Describe(Schema<TitleStardustText>& schema);

    std::string formatString = "<mspace=1.02em>{0}";

private:
    void Start() override;
};

}  // namespace Quorvel
