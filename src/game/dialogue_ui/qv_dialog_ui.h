#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/dialogue_ui/line_pool.h"
#include "game/dialogue_ui/qv_dialog_layout.h"
#include "game/dialogue_ui/qv_dialog_title.h"
#include "game/prelude.h"

namespace Quorvel {

/// The radio window, in which the messages of a contact are typed out one below the other.
class QVDialogUI : public Behaviour {
public:
    struct SenderColor {
        static void Describe(Schema<SenderColor>& schema);

        std::string sender;
        Color color;
    };

    static void Describe(Schema<QVDialogUI>& schema);

    /// Opens the window for a new dialogue.
    void HandleNewStoryStart();

    /// Empties the window and closes it.
    void Hide();

    /// Types the sender's name and then the message, and raises `onTypeEnd` in a later frame.
    void AddNewMessage(std::string_view sender, std::string_view content);

    void SetLoadingState(bool state) const { dialogTitle->SetLoadingState(state); }
    void ShowExitPrompt() const { exitPrompt->SetActive(true); }

    Ref<QVDialogLayout> dialogLayout;
    Template lineTemplate;
    Ref<Object> poolParent;
    Ref<QVDialogTitle> dialogTitle;
    Ref<Object> exitPrompt;
    float typingSpeed = 20;                 ///< Characters a second.
    float senderSpace = 10;                 ///< Above a message whose sender is not the last one's.
    std::vector<SenderColor> senderColors;  ///< They tint the lines of these senders.
    SoundName typingSound;
    Event<> onTypeEnd;

private:
    void Start() override;
    void Update() override;

    Routine Type(Ref<Text> line, float bottom);
    void BlinkTo(float alpha, float flickAlpha) const;

    LinePool<Text> _textPool;
    bool _dialogAddedAfterScroll = false;
    std::string _cacheSender;
};

}  // namespace Quorvel
