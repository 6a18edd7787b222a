#pragma once

#include <QImage>

// The 466 x 233 court of the scoring screen, lying across the picture on a parquet floor,
// the home basket on the left and the visitors' on the right.
QImage drawFullCourt();
