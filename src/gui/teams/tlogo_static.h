#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstdint>

// The team editor's logo preview: the team's logo bitmap, faded by the control's fade and
// stretched over the whole control.
class TLogoStatic : public QFrame {
    Q_OBJECT
public:
    TLogoStatic(QWidget* parent, int controlId, std::int16_t fade, const QString& logoFile);

    // Loads the logo the control was given; the dialog calls it when it sets itself up.
    void setupWindow();

    // Takes the name and loads it; an unreadable file shows its message and changes nothing.
    void SetLogoFile(const QString& fileName);
    // Fades the picture by the control's fade and makes it the one shown.
    void ApplyLogoDib(const QImage& dib);
    // Drops the picture and loads the logo file again, so a new fade starts from the file.
    void ReloadLogo();

    void setFade(std::int16_t fade) { fade_ = fade; }
    std::int16_t fade() const { return fade_; }
    const QString& logoFile() const { return logoFile_; }
    const QImage& dib() const { return dib_; }

    // What paint draws: the picture stretched over area, dropping surplus lines.
    static void render(QPainter& painter, const QRect& area, const QPixmap& bitmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void releaseLogo();

    QImage dib_;
    QPixmap bitmap_;
    std::int16_t width_ = 0;
    std::int16_t height_ = 0;
    QString logoFile_;
    std::int16_t fade_ = 0;
};
