#pragma once

enum class Side { Home, Visitor };

constexpr Side otherSide(Side side) {
    return side == Side::Home ? Side::Visitor : Side::Home;
}
