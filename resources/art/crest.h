#pragma once

#include <QImage>

enum class CrestDesign {
    Default,  // the neutral crest a new team starts with
    Comets,   // sample team "Corvane Comets"
    Summit,   // sample team "Ridgeway Summit"
};

// A 100 x 100 team logo on white, so that fading it lightens it towards the page.
QImage drawCrest(CrestDesign design);
