/*
 * Lists each stored picture with its screen, widget name, pixel size and whether it is a
 * photograph. File names and twip sizes are derived from these entries. Lookups scan the list by
 * widget name alone and never consult the screen field.
 */
#include "content/picture_catalogue.h"

namespace content {

using namespace engine;  // the inventories are written in the engine's terms

const std::vector<CataloguedPicture>& pictureCatalogue() {
    // Built once, on the first call, as a function-local static, so the references and pointers
    // handed out stay valid for the rest of the program.
    static const std::vector<CataloguedPicture> pictures = {
        // The shop screen.
        {"F2", "ed3", 247, 196, false},   {"F2", "ed2", 275, 135, false},
        {"F2", "tt5", 98, 92, false},     {"F2", "tt1", 95, 82, false},
        {"F2", "ed1", 123, 112, false},   {"F2", "mt", 42, 48, false},
        {"F2", "Image5", 110, 78, false}, {"F2", "t10", 45, 43, false},
        {"F2", "t9", 53, 49, false},      {"F2", "t8", 44, 42, false},
        {"F2", "t7", 45, 43, false},      {"F2", "t6", 45, 43, false},
        {"F2", "t5", 61, 60, false},      {"F2", "t4", 45, 43, false},
        {"F2", "t3", 38, 39, false},      {"F2", "t2", 85, 78, false},
        {"F2", "t1", 61, 70, false},      {"F2", "sya", 92, 55, false},
        {"F2", "Image2", 183, 78, false}, {"F2", "siro", 117, 91, false},
        // The title and bonus screen.
        {"F1", "rsup", 51, 94, false},    {"F1", "jsup", 51, 94, false},
        {"F1", "ksup", 51, 94, false},    {"F1", "syup", 51, 94, false},
        {"F1", "syonp", 51, 94, false},   {"F1", "yah", 22, 30, false},
        {"F1", "murabitob", 49, 80, false}, {"F1", "murabitoa", 49, 80, false},
        {"F1", "tsab", 81, 80, false},    {"F1", "tse", 81, 80, false},
        {"F1", "tsd", 81, 80, false},     {"F1", "tsc", 81, 80, false},
        {"F1", "gsp", 83, 51, false},     {"F1", "s3e", 329, 244, true},
        {"F1", "s2e", 302, 240, true},    {"F1", "ham", 296, 299, true},
        {"F1", "hap", 75, 52, false},     {"F1", "tsaa", 81, 80, false},
        {"F1", "tsb", 81, 80, false},     {"F1", "tsa", 81, 80, false},
        {"F1", "kip", 30, 64, false},     {"F1", "sp", 83, 51, false},
        {"F1", "iwa", 51, 48, false},
    };
    return pictures;
}

// A linear scan that returns the first entry with that name. A widget with no stored picture, such
// as F2's shop item pictures, gets nullptr.
const CataloguedPicture* findPicture(std::string_view name) {
    for (const auto& p : pictureCatalogue())
        if (p.name == name) return &p;
    return nullptr;
}

std::string pictureFileName(const CataloguedPicture& picture) {
    // A photograph gets .jpg and every other picture .png: s3e gives s3e.jpg, while mt gives
    // mt.png.
    return std::string(picture.name) + (picture.photograph ? ".jpg" : ".png");
}

std::optional<engine::PictureSize> pictureSize(std::string_view name) {
    const CataloguedPicture* p = findPicture(name);
    // A name with no entry has no natural size, so the caller gets an empty optional.
    if (!p) return std::nullopt;
    // Each pixel dimension is multiplied by 15: t1's 61 by 70 pixels becomes 915 by 1050 twips.
    return engine::PictureSize{p->width * kTwipsPerPixel, p->height * kTwipsPerPixel};
}

}  // namespace content
