/*
 * Rebuilds the list of profiles each time the service asks for a sign-in. Pressing a row hands its
 * id to the service, which settles the waiting login, and then hides the page.
 */
#include "tap/sign_in_sheet.h"

#include "engine/text/rich_text.h"
#include "engine/ui/selectable.h"
#include "tap/page.h"

namespace tap {

using namespace engine;

void ProfileRow::Describe(Schema<ProfileRow>& schema) {
    schema.Needs<Button>().Field("nickname", &ProfileRow::nickname).Field("detail", &ProfileRow::detail);
}

void ProfileRow::Show(const Profile& profile) const {
    nickname->SetText(Literal(profile.user.nickname));
    detail->SetText(fmt::format("{} · {} 项成就", Literal(profile.user.shortId), profile.achievements.size()));
}

void SignInSheet::Describe(Schema<SignInSheet>& schema) {
    schema.Needs<Page>()
        .Field("service", &SignInSheet::service)
        .Field("rowTemplate", &SignInSheet::rowTemplate)
        .Field("list", &SignInSheet::list)
        .Field("emptyHint", &SignInSheet::emptyHint);
}

void SignInSheet::Show() {
    const auto profiles = service->Book().Profiles();
    list->content->GetObject().DestroyChildren();
    for (const Profile& profile : profiles) AddRow(profile);
    list->SetNormalizedPosition(1);
    // The hint stands in for the rows when no profile exists yet.
    emptyHint->SetActive(profiles.empty());
    Get<Page>()->Show();
}

void SignInSheet::AddRow(const Profile& profile) {
    const Object& row = rowTemplate.Instantiate(list->content->GetObject());
    row.Get<ProfileRow>()->Show(profile);
    // The id is copied into the handler, since `profile` refers into the book, whose vector is
    // replaced by later commits.
    row.Get<Button>()->onClick.Add(this, [this, shortId = profile.user.shortId] {
        service->SignIn(shortId);
        // Reached even when the book refuses with an engine error, as the service turns that into
        // a failed login.
        Get<Page>()->Hide();
    });
}

}  // namespace tap
