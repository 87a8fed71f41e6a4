// The first lines of the story's scenes, which the business day opens on
// fixed days of story mode. The ▼ button carries each scene on from the
// step counter set here.
#pragma once

#include <array>
#include <optional>

#include "content/music_requests.h"
#include "content/text_id.h"

namespace shop {

struct SceneOpening {
    enum class On { DayAbove, Day };
    On on;
    double day;               // the new day, after the day counter moved on
    text::TextId line;        // into li, speaker tag first
    const char* face;         // gallery picture copied into fa; nullptr hides fa
    bool showFace;            // fa shown as well
    double firstStep;         // the step counter's new value
    double popularityChange;  // 0: none
    std::optional<content::ShopMusic> tune;

    bool opensOn(double newDay) const { return on == On::DayAbove ? newDay > day : newDay == day; }
};

// In the order the business day tests them; at most one opens a day.
extern const std::array<SceneOpening, 7> kSceneOpenings;

}  // namespace shop
