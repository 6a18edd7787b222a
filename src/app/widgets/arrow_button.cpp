/*
 * Offers each key press to clickOnEnter first and leaves the rest to QToolButton.
 */
#include "app/widgets/arrow_button.h"

#include "app/widgets/dialog_button.h"

void ArrowButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(*this, *event)) {
        QToolButton::keyPressEvent(event);
    }
}
