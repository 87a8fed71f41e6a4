#include "platform/render/screen_view.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/picture_catalogue.h"
#include "platform/render/box_placement.h"
#include "platform/render/fonts.h"
#include "platform/render/frame_lines.h"
#include "platform/render/label_text.h"
#include "platform/render/window_fit.h"

namespace platform {
namespace {

// A window's frame before the window manager has told its size: a title bar
// and thin borders, in the sizes desktops usually give them.
const QMargins kUsualFrame(2, 32, 2, 4);
constexpr int kFrameKnownMs = 300;

int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(content::kTwipsPerPixel))); }

QColor toQColor(engine::Colour c) { return QColor(c.r, c.g, c.b); }

}  // namespace

ScreenView::ScreenView(const engine::Engine& game, std::string screenName, const PictureLibrary& pictures)
    : game_(game),
      screenName_(std::move(screenName)),
      pictures_(pictures),
      keyboard_(new KeyboardPlay(*this, game_, screenName_, buttons_,
                                 [this](const std::string& button) { deliverClick(button); })) {
    const engine::ScreenDefinition* def = game_.definition(screenName_);
    picturesOnView_.resize(def->widgets.size());
    setWindowTitle(qtext(def->title));
    if (!def->maximisable)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(toPixels(def->client));  // the client area; the frame lies around it
    setAttribute(Qt::WA_ShowWithoutActivating, !def->maximisable);
}

// The keys go first: the window's last focus changes, as it is taken
// apart, find no one listening.
ScreenView::~ScreenView() { delete keyboard_; }

void ScreenView::buildButtons(const engine::Screen& screen) {
    if (!buttons_.isEmpty()) return;
    const auto& widgets = screen.widgets();
    buttonAt_.assign(widgets.size(), nullptr);
    captionsLaidOut_.assign(widgets.size(), {});
    // Buttons listed earlier lie in front: create back to front.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (it->kind != engine::WidgetKind::Button) continue;
        auto* b = new GameButton(buttonCaption(*it, it->caption), this);
        const auto index = static_cast<std::size_t>(widgets.rend() - it) - 1;
        buttonAt_[index] = b;
        captionsLaidOut_[index] = it->caption;
        b->setObjectName(qtext(it->name));
        placeButton(b, *it);
        b->setFocusPolicy(Qt::NoFocus);
        const std::string name = it->name;
        connect(b, &QPushButton::clicked, this, [this, name] { deliverClick(name); });
        b->raise();
        buttons_.insert(qtext(it->name), b);
    }
}

void ScreenView::placeButton(QPushButton* button, const engine::Widget& widget) {
    button->setFont(scaledFont(gameFont(widget.fontPoints), scale_));
    button->setGeometry(onWindow(widget.rect));
}

QRect ScreenView::onWindow(const engine::Rect& twips) const { return scaledRect(toPixels(twips), scale_); }

void ScreenView::setScale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    const engine::ScreenDefinition* def = game_.definition(screenName_);
    resize(scaledRect(QRect(QPoint(0, 0), toPixels(def->client).size()), scale_).size());
    if (const engine::Screen* screen = game_.existing(screenName_)) {
        for (const auto& w : screen->widgets())
            if (QPushButton* b = buttons_.value(qtext(w.name)); b && w.kind == engine::WidgetKind::Button)
                placeButton(b, w);
    }
    keyboard_->placeRing();
    update();
}

void ScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitToScreen();
    // The window manager tells the frame's size once the window is up.
    QTimer::singleShot(kFrameKnownMs, this, [this] {
        if (isVisible()) fitToScreen();
    });
}

// A window taller or wider than the room its display offers draws its
// screen smaller, so that every button stays on the display, and is moved
// onto the display where it hangs off.
void ScreenView::fitToScreen() {
    QScreen* screen = this->screen();
    if (!screen) return;
    const engine::ScreenDefinition* def = game_.definition(screenName_);
    QWindow* window = windowHandle();
    QMargins frame = window ? window->frameMargins() : QMargins();
    const bool frameKnown = !frame.isNull() && frame.left() >= 0 && frame.top() >= 0;
    if (!frameKnown) frame = kUsualFrame;
    const QRect available = screen->availableGeometry();
    setScale(scaleToFit(toPixels(def->client).size(), available.size(), frame));
    if (scale_ == 1.0 || !frameKnown) return;
    const QRect whole = geometry().marginsAdded(frame);
    const QPoint corner(std::max(available.left(), std::min(whole.left(), available.right() + 1 - whole.width())),
                        std::max(available.top(), std::min(whole.top(), available.bottom() + 1 - whole.height())));
    if (corner != whole.topLeft()) window->setFramePosition(corner);
}

void ScreenView::syncButtons(const engine::Screen& screen) {
    buildButtons(screen);
    const auto& widgets = screen.widgets();
    for (std::size_t i = 0; i < widgets.size() && i < buttonAt_.size(); ++i) {
        QPushButton* b = buttonAt_[i];
        if (!b) continue;
        const engine::Widget& w = widgets[i];
        // Laying a caption out takes text shaping: only when it changed.
        if (std::string& laidOut = captionsLaidOut_[i]; laidOut != w.caption) {
            laidOut = w.caption;
            b->setText(buttonCaption(w, w.caption));
        }
        if (b->isHidden() == w.visible) b->setVisible(w.visible);
    }
}

void ScreenView::sync(const std::vector<engine::Rect>& changed) {
    const engine::Screen* screen = game_.existing(screenName_);
    if (!screen || game_.ended()) {
        if (isVisible()) hide();
        return;
    }
    bool whole = false;  // a new instance of the screen is drawn whole
    if (creationShown_ != screen->creationOrder()) {
        creationShown_ = screen->creationOrder();
        whole = true;
        if (!screen->visible() && !isVisible()) {
            // Its buttons are laid out when it is first shown, not before.
            showPending_ = false;
            return;
        }
    } else if (screen->revision() == syncedRevision_ && screen->visible() == isVisible()) {
        return;  // nothing the player could see has changed
    } else if (!screen->visible() && !isVisible()) {
        showPending_ = false;
        return;  // a hidden screen is brought up to date when it is shown
    }
    syncedRevision_ = screen->revision();
    syncButtons(*screen);
    keyboard_->sync(*screen);
    // A window appears once its screen is still shown at the next sync (the
    // desktop syncs only after game time has moved on), so the music screen,
    // shown only until its next tick, never flashes up.
    if (!screen->visible()) {
        showPending_ = false;
        if (isVisible()) hide();
    } else if (!isVisible()) {
        if (showPending_) show();
        showPending_ = !showPending_;
    }
    if (whole) {
        if (isVisible()) update();
        return;
    }
    if (changed.empty() || !isVisible()) return;
    for (const engine::Rect& r : changed)
        if (const QRect area = onWindow(r).intersected(rect()); !area.isEmpty()) update(area);
}

QImage ScreenView::renderImage() {
    if (const engine::Screen* screen = game_.existing(screenName_)) syncButtons(*screen);
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    keyboard_->hideRing();  // the desktop's alone
    render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    keyboard_->placeRing();
    return image;
}

void ScreenView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const engine::Screen* screen = game_.existing(screenName_);
    if (!screen) return;
    if (scale_ == 1.0) return paintScreen(painter, *screen, event->rect());
    painter.fillRect(event->rect(), toQColor(screen->background()));  // the edge the scaled screen leaves
    painter.scale(scale_, scale_);
    paintScreen(painter, *screen, unscaledRect(event->rect(), scale_));
}

void ScreenView::paintScreen(QPainter& painter, const engine::Screen& screen, const QRect& clip) {
    painter.fillRect(clip, toQColor(screen.background()));
    const auto& widgets = screen.widgets();
    // Back to front, so that widgets listed earlier end up in front.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        const engine::Widget& w = *it;
        if (!w.visible) continue;
        switch (w.kind) {
            case engine::WidgetKind::Label: {
                const QRect r = toPixels(w.rect);
                if (!r.intersects(clip)) break;
                painter.save();
                painter.setClipRect(r.intersected(clip));
                if (!w.transparent) painter.fillRect(r, toQColor(w.back.value_or(engine::kSystemFace)));
                painter.setPen(toQColor(w.text.value_or(engine::kSystemText)));
                drawLabelText(painter, w);
                painter.restore();
                if (w.framed) drawFrame(painter, r, Qt::black);
                break;
            }
            case engine::WidgetKind::Picture: {
                if (w.picture.empty()) break;  // a picture widget without a picture shows nothing
                const PictureOnView& shown = pictureOnView(static_cast<std::size_t>(&w - widgets.data()), w.picture);
                const QRect r = toPixels(w.rect);
                if (!shown.image || !r.intersects(clip)) break;
                painter.setRenderHint(QPainter::SmoothPixmapTransform, shown.smooth);
                if (!w.stretch)
                    painter.drawImage(r.topLeft(), *shown.image);
                else if (!shown.smooth && painter.deviceTransform().type() <= QTransform::TxTranslate)
                    painter.drawImage(r.topLeft(), *pictures_.findScaled(w.picture, r.size()));  // scaled once
                else
                    painter.drawImage(r, *shown.image);
                break;
            }
            case engine::WidgetKind::Line: {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(QPen(toQColor(w.lineColour), w.thickness, Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(QPoint(px(w.x1), px(w.y1)), QPoint(px(w.x2), px(w.y2)));
                painter.restore();
                break;
            }
            case engine::WidgetKind::Button:
            case engine::WidgetKind::Timer:
                break;
        }
    }
}

const ScreenView::PictureOnView& ScreenView::pictureOnView(std::size_t widget, const std::string& picture) {
    PictureOnView& shown = picturesOnView_[widget];
    if (shown.name != picture) {
        const content::CataloguedPicture* entry = content::findPicture(picture);
        shown = {picture, pictures_.find(picture), entry && entry->photograph};
    }
    return shown;
}

// The front-most label or picture on view under the pointer, or "".
std::string ScreenView::clickableAt(const engine::Screen& screen, const QPoint& at) const {
    for (const auto& w : screen.widgets()) {
        if (!w.visible || (w.kind != engine::WidgetKind::Label && w.kind != engine::WidgetKind::Picture)) continue;
        if (toPixels(w.rect).contains(at)) return w.name;
    }
    return {};
}

void ScreenView::mousePressEvent(QMouseEvent* event) {
    pressed_.clear();
    const engine::Screen* screen = game_.existing(screenName_);
    if (!screen || event->button() != Qt::LeftButton) return;
    pressed_ = clickableAt(*screen, unscaledPoint(event->position(), scale_));
    pressedOn_ = screen->creationOrder();
}

// Like a push button, a label or picture takes the click when the button
// is let go over the same widget it went down on.
void ScreenView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const std::string pressed = std::exchange(pressed_, {});
    const engine::Screen* screen = game_.existing(screenName_);
    if (pressed.empty() || !screen || screen->creationOrder() != pressedOn_) return;
    if (clickableAt(*screen, unscaledPoint(event->position(), scale_)) != pressed) return;
    deliverClick(pressed);
}

void ScreenView::deliverClick(const std::string& widget) {
    if (!input_) return;
    OpeningWindow opening(this);
    input_->click(screenName_, widget);
}

void ScreenView::closeEvent(QCloseEvent* event) {
    event->accept();
    // Only the player's close box counts; the program's own end is silent.
    if (!event->spontaneous() || game_.ended() || !input_) return;
    OpeningWindow opening(this);
    if (!input_->close(screenName_)) event->ignore();
}

}  // namespace platform
