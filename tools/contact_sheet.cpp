// Draws every catalogued picture at the size its widget shows it, with its
// name, into one PNG, so the whole set can be reviewed at a glance:
//   norufen_contact_sheet OUT.png
#include <QGuiApplication>
#include <QPainter>

#include <iostream>

#include "content/inventory.h"
#include "content/picture_catalogue.h"
#include "platform/files/data_folder.h"
#include "platform/render/fonts.h"
#include "platform/render/picture_library.h"
#include "platform/render/screen_view.h"

// Loads the pictures from the data folder, then pairs each catalogue entry with every widget on
// its named screen that shows that picture, keeping the widget's size in pixels and the picture's
// natural size. A first pass places these cells in rows from left to right, so the sheet's height
// is known before anything is drawn. A second pass draws each picture scaled into its cell,
// captions it with screen, name and natural size, and saves the sheet to the one argument.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: norufen_contact_sheet OUT.png\n";
        return 2;
    }
    // Forces Qt's offscreen platform, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    platform::PictureLibrary pictures;
    if (const auto loaded = pictures.load(platform::findDataFolder() / "pictures"); !loaded) {
        std::cerr << "norufen_contact_sheet: " << loaded.error() << "\n";
        return 1;
    }

    // Each picture at its own widget's size, in catalogue order.
    struct Cell {
        std::string name, screen;
        QSize shown, natural;
    };
    std::vector<Cell> cells;
    const auto screens = content::allScreens();
    for (const auto& entry : content::pictureCatalogue()) {
        for (const auto& screen : screens) {
            if (screen.name != entry.screen) continue;
            // A picture shown by two widgets gets two cells; one shown by no widget gets none.
            for (const auto& w : screen.widgets)
                if (w.picture == entry.name)
                    cells.push_back({std::string(entry.name), screen.name, platform::toPixels(w.rect).size(),
                                     QSize(entry.width, entry.height)});
        }
    }

    constexpr int kSheetWidth = 1700, kGap = 12, kCaption = 18;
    int x = kGap, y = kGap, rowHeight = 0;
    std::vector<QPoint> at;
    for (const auto& c : cells) {
        // Wraps when the cell would pass the right edge: at x = 1600 a 100-pixel cell needs 1600 +
        // 100 + 12 = 1712 > 1700, so it starts the next row.
        if (x + c.shown.width() + kGap > kSheetWidth) x = kGap, y += rowHeight + kCaption + kGap, rowHeight = 0;
        at.emplace_back(x, y);
        // Cells narrower than 110 pixels still take 110 across.
        x += std::max(c.shown.width(), 110) + kGap;
        rowHeight = std::max(rowHeight, c.shown.height());
    }
    // rowHeight holds only the last row's tallest picture, and y is that row's top.
    QImage sheet(kSheetWidth, y + rowHeight + kCaption + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x40, 0x40));
    QPainter painter(&sheet);
    painter.setFont(platform::gameFont(9));
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& c = cells[i];
        const content::CataloguedPicture* entry = content::findPicture(c.name);
        // Only photographs are smoothed when scaled; other pictures keep hard pixel edges.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, entry->photograph);
        painter.drawImage(QRect(at[i], c.shown), *pictures.find(c.name));
        painter.drawText(at[i].x(), at[i].y() + c.shown.height() + 14,
                         QString::fromStdString(c.screen + "." + c.name + "  " + std::to_string(c.natural.width()) +
                                                "x" + std::to_string(c.natural.height())));
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "norufen_contact_sheet: cannot write " << argv[1] << "\n";
        return 1;
    }
    std::cout << cells.size() << " pictures drawn into " << argv[1] << "\n";
    return 0;
}
