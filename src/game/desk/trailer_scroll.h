#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/desk/trailer_item_list.h"
#include "game/prelude.h"

namespace Quorvel {

/// Turns the scroll view on its object into the flight through a story, and holds it once the last line is reached.
class TrailerScroll : public Behaviour {
public:
    static void Describe(Schema<TrailerScroll>& schema);

    /// Fits the flight to the items, returns to its start, and hands it to the player.
    void UpdateDistance();

    Ref<Object> target;  ///< What flies.
    Vec3 targetPos;      ///< Where it ends. The depth is that of the last item.
    Ref<TrailerItemList> itemList;
    float distanceFactor = 100;  ///< Canvas units of content to the world unit.
    Ref<Rect> scrollContent;
    Event<> onReachEnd;

private:
    void Awake() override;
    void Update() override;

    Ref<ScrollView> _scrollRect;
    Vec3 _startPos;
    bool _lock = false;
};

}  // namespace Quorvel
