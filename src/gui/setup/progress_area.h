#pragma once

#include <QWidget>
#include <cstdint>

// The strip of the dialog the progress bar is drawn in, above the frame around it. It paints
// in the dialog's client coordinates, where the bar's geometry is given.
class ProgressArea : public QWidget {
public:
    explicit ProgressArea(QWidget* dialog);

    void setProgress(std::uint64_t copied, std::uint64_t total);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint64_t copied_ = 0;
    std::uint64_t total_ = 0;
};
