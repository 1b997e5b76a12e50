#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "engine/tween/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tap/offline_service.h"

namespace tap {

/// An achievement's badge and words.
class AchievementRow : public engine::Component {
public:
    static void Describe(engine::Schema<AchievementRow>& schema);

    void Show(const Achievement& achievement) const;

    engine::Ref<engine::Image> badge;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
};

/// Lists every achievement, reached or not, on the `Page` on its object.
class AchievementPage : public engine::Component {
public:
    static void Describe(engine::Schema<AchievementPage>& schema);

    engine::Ref<OfflineService> service;
    engine::Template reachedTemplate;
    engine::Template lockedTemplate;
    engine::Ref<engine::ScrollView> list;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> progressBar;

private:
    void Awake() override { service->onShowAchievements.Add(this, &AchievementPage::Show); }

    void Show();
};

/// Announces each achievement as it is reached, one after another, by the clip "Announce" on its object.
class AchievementBanner : public engine::Component {
public:
    static void Describe(engine::Schema<AchievementBanner>& schema);

    engine::Ref<OfflineService> service;
    engine::Ref<AchievementRow> row;

private:
    void Awake() override { service->onAchievementReached.Add(this, &AchievementBanner::Enqueue); }

    void Enqueue(const Achievement& achievement);
    engine::Routine Announce();

    std::deque<Achievement> _waiting;
};

}  // namespace tap
