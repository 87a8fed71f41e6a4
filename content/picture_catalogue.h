// The pictures stored with the picture widgets of both game screens: which
// widget holds which picture and its natural size. The image files live in
// the data folder as pictures/NAME.png (NAME.jpg for the photographs).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screen.h"

namespace content {

struct CataloguedPicture {
    std::string_view screen;
    std::string_view name;
    int width, height;  // pixels
    bool photograph;
};

const std::vector<CataloguedPicture>& pictureCatalogue();
const CataloguedPicture* findPicture(std::string_view name);
std::string pictureFileName(const CataloguedPicture& picture);  // "t1.png", "ham.jpg"

inline constexpr int kTwipsPerPixel = 15;
// The natural size in twips, for the screens' autosized frames.
std::optional<engine::PictureSize> pictureSize(std::string_view name);

}  // namespace content
