#pragma once

#include <QMainWindow>
#include <QUrl>

class QTextBrowser;

// The program's help window: our HTML help pages in a browser with Back, Forward and
// Contents, kept open beside the main window until the user closes it, and usable beside
// any dialog the program runs, as a help program of its own would be.
class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents page (a full path) and brings the window to the front.
    void openContents(const QString& contentsFile);

    QTextBrowser* browser() const { return browser_; }

protected:
    bool event(QEvent* event) override;

private:
    void placeOnScreen();

    QTextBrowser* browser_;
    QUrl contents_;
};
