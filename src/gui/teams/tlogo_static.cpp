#include "gui/teams/tlogo_static.h"

#include <QPainter>

#include "desktop/pictures/image_set.h"
#include "desktop/pictures/pictures.h"
#include "desktop/platform/companion_file.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/platform.h"

namespace {

constexpr const char* kNoColorTable =
    QT_TRANSLATE_NOOP("TLogoStatic", "Dib has no color table, using default palette");

}  // namespace

TLogoStatic::TLogoStatic(QWidget* parent, int controlId, std::int16_t fade, const QString& logoFile)
    : QFrame(parent), logoFile_(logoFile), fade_(fade) {
    setControlId(this, controlId);
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void TLogoStatic::setupWindow() {
    SetLogoFile(logoFile_);
}

void TLogoStatic::SetLogoFile(const QString& fileName) {
    logoFile_ = fileName;
    QImage dib;
    if (!LoadDibFile(locateLogoFile(fileName), dib, this)) {
        return;
    }
    ApplyLogoDib(dib);
}

void TLogoStatic::ApplyLogoDib(const QImage& dib) {
    dib_ = dib;
    FadeColorTable(dib_, fade_);
    if (dib_.colorCount() == 0) {
        platform().messageBox(this, tr(kNoColorTable), QString(), MessageButtons::Ok,
                              MessageIcon::None);
    }
    bitmap_ = QPixmap::fromImage(dib_);
    width_ = static_cast<std::int16_t>(dib_.width());
    height_ = static_cast<std::int16_t>(dib_.height());
    RealizeImagePalette(this, dib_);
}

void TLogoStatic::ReloadLogo() {
    releaseLogo();
    SetLogoFile(logoFile_);
}

void TLogoStatic::releaseLogo() {
    dib_ = QImage();
    bitmap_ = QPixmap();
    width_ = 0;
    height_ = 0;
}

void TLogoStatic::render(QPainter& painter, const QRect& area, const QPixmap& bitmap) {
    if (bitmap.isNull()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(area, bitmap);
}

void TLogoStatic::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    render(painter, QRect(0, 0, width(), height()), bitmap_);
}
