#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

// One picture the generator writes: its file name and how it is drawn (an indexed image).
struct Picture {
    QString fileName;
    std::function<QImage()> draw;
};

// The program's built-in pictures, named "<id>.bmp".
std::vector<Picture> builtInPictures();
// The companion pictures installed beside the program.
std::vector<Picture> companionPictures();
