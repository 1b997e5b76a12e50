#pragma once

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tap/offline_service.h"

namespace tap {

/// A profile on the sign-in sheet. Its object is the button that chooses it.
class ProfileRow : public engine::Component {
public:
    static void Describe(engine::Schema<ProfileRow>& schema);

    void Show(const Profile& profile) const;

    engine::Ref<engine::Text> nickname;
    engine::Ref<engine::Text> detail;
};

/// Lists this machine's profiles, whenever a login is asked for, on the `Page` on its object.
class SignInSheet : public engine::Component {
public:
    static void Describe(engine::Schema<SignInSheet>& schema);

    engine::Ref<OfflineService> service;
    engine::Template rowTemplate;
    engine::Ref<engine::ScrollView> list;
    engine::Ref<engine::Object> emptyHint;

private:
    void Awake() override { service->onShowSignIn.Add(this, &SignInSheet::Show); }

    void Show();
    void AddRow(const Profile& profile);
};

}  // namespace tap
