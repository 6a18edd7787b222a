#pragma once

#include "core/records/team.h"
#include "desktop/platform/modal_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TLogoStatic;

// The team editor: names, logo with its layout and fade, and the roster editor. It edits the
// team it is given in place: the logo file and fade at once, the layout whenever the dialog
// closes, the roster on the roster editor's OK, the names on OK. Results: 1 OK, 2 Cancel.
class TeamEdit : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int kMaxFade = 100;
    static constexpr int kFadeStep = 5;

    TeamEdit(QWidget* parent, Team& team);

    TLogoStatic* logo() const { return logo_; }

    void accept() override;
    void reject() override;
    void done(int result) override;

protected:
    void setupWindow() override;

private:
    void buildControls();
    void stepFade(int step);
    void showFade();
    void newLogo();
    void editRoster();

    Team& team_;
    QLineEdit* teamName_ = nullptr;
    QLineEdit* coach_ = nullptr;
    QLineEdit* assistant_ = nullptr;
    TLogoStatic* logo_ = nullptr;
    QComboBox* logoMode_ = nullptr;
    QLabel* fade_ = nullptr;
};
