/*
 * Fills the achievement views from the offline service. The page rebuilds its whole list whenever
 * it is shown, so the rows match the profile signed in at that moment; the banner keeps a queue
 * and plays one announcement at a time. Both leave the drawing of a single achievement to
 * `AchievementRow::Show`.
 */
#include "tap/achievement_views.h"

#include "tap/page.h"

namespace tap {

using namespace engine;

void AchievementRow::Describe(Schema<AchievementRow>& schema) {
    schema.Field("badge", &AchievementRow::badge)
        .Field("title", &AchievementRow::title)
        .Field("description", &AchievementRow::description);
}

void AchievementRow::Show(const Achievement& achievement) const {
    badge->sprite = achievement.icon;
    title->SetText(achievement.title);
    description->SetText(achievement.description);
}

void AchievementPage::Describe(Schema<AchievementPage>& schema) {
    schema.Needs<Page>()
        .Field("service", &AchievementPage::service)
        .Field("reachedTemplate", &AchievementPage::reachedTemplate)
        .Field("lockedTemplate", &AchievementPage::lockedTemplate)
        .Field("list", &AchievementPage::list)
        .Field("countText", &AchievementPage::countText)
        .Field("progressBar", &AchievementPage::progressBar);
}

void AchievementPage::Show() {
    Object& rows = list->content->GetObject();
    rows.DestroyChildren();
    int count = 0;
    for (const Achievement& achievement : service->achievements) {
        const bool reached = service->HasReached(achievement.id);
        (reached ? reachedTemplate : lockedTemplate).Instantiate(rows).Get<AchievementRow>()->Show(achievement);
        // The bool adds 1 or 0, so this ends as the number reached.
        count += reached;
    }
    list->SetNormalizedPosition(1);

    const std::size_t total = service->achievements.size();
    countText->SetText(fmt::format("{} / {}", count, total));
    // 3 reached of 12 fills 0.25 of the bar; integer division would give 0.
    progressBar->fillAmount = static_cast<float>(count) / static_cast<float>(total);
    Get<Page>()->Show();
}

void AchievementBanner::Describe(Schema<AchievementBanner>& schema) {
    schema.Needs<Animation>().Field("service", &AchievementBanner::service).Field("row", &AchievementBanner::row);
}

void AchievementBanner::Enqueue(const Achievement& achievement) {
    _waiting.push_back(achievement);
    // The achievement on show stays at the front until its clip ends, so a size of 1 means that no
    // routine is running. A second arrival makes it 2 and is left to the routine already at work.
    if (_waiting.size() == 1) StartRoutine(Announce());
}

Routine AchievementBanner::Announce() {
    const Ref<Animation> animation = Get<Animation>();
    const auto playing = [animation] { return animation->IsPlaying(); };
    for (; !_waiting.empty(); _waiting.pop_front()) {
        row->Show(_waiting.front());
        animation->Play("Announce");
        co_await While(playing);
    }
}

}  // namespace tap
