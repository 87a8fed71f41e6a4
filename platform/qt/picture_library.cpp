#include "platform/qt/picture_library.h"

#include "app/picture_catalogue.h"

namespace platform {

bool PictureLibrary::load(const std::filesystem::path& pictureFolder, std::string& error) {
    for (const auto& entry : app::pictureCatalogue()) {
        const std::filesystem::path file = pictureFolder / app::pictureFileName(entry);
        QImage image(QString::fromStdString(file.string()));
        if (image.isNull()) {
            error = "cannot read the picture " + file.string() + " (missing or not an image)";
            return false;
        }
        if (image.width() != entry.width || image.height() != entry.height) {
            error = "the picture " + file.string() + " is " + std::to_string(image.width()) + "x" +
                    std::to_string(image.height()) + " pixels, expected " + std::to_string(entry.width) + "x" +
                    std::to_string(entry.height);
            return false;
        }
        images_.insert(QString::fromUtf8(entry.name.data(), static_cast<int>(entry.name.size())),
                       image.convertToFormat(QImage::Format_RGB32));
    }
    return true;
}

const QImage* PictureLibrary::find(const std::string& name) const {
    auto it = images_.constFind(QString::fromStdString(name));
    return it == images_.constEnd() ? nullptr : &it.value();
}

}  // namespace platform
