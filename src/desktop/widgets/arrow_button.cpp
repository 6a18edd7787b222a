#include "desktop/widgets/arrow_button.h"

#include "desktop/widgets/dialog_button.h"

void ArrowButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(*this, *event)) {
        QToolButton::keyPressEvent(event);
    }
}
