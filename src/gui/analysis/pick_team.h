#pragma once

#include "desktop/platform/modal_dialog.h"

class QRadioButton;

// "Current Game Stats": which team of the game in progress to analyse. The first choice is
// the home team, the second the visitors; the home team is chosen at first. Results: 1002
// home, 1003 visitors, 2 Cancel. The names come as written; an "&" in them is a letter.
class PickTeam : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("PickTeam", "Current Game Stats");

    PickTeam(QWidget* parent, const QString& homeName, const QString& visitorName);

protected:
    void setupWindow() override;

private:
    void buildControls();

    QString homeName_;
    QString visitorName_;
    QRadioButton* home_ = nullptr;
    QRadioButton* visitor_ = nullptr;
};
