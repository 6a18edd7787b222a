#pragma once

#include <QMainWindow>
#include <QUrl>

class QLineEdit;
class QListWidget;
class QTextBrowser;

// The program's help window: our HTML help pages in a browser with Back, Forward, Contents
// and a search over every page, kept open beside the main window until the user closes it,
// and usable beside any dialog the program runs, as a help program of its own would be.
class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents page (a full path) and brings the window to the front.
    void openContents(const QString& contentsFile);
    // The same with a page beside the contents page ("hshelp_game.html#setup") shown instead;
    // an empty page is the contents.
    void openPage(const QString& contentsFile, const QString& page);

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchField() const { return search_; }
    QListWidget* results() const { return results_; }
    // Lists the pages holding every word of the search field; the first is shown.
    void search();

protected:
    bool event(QEvent* event) override;

private:
    void placeOnScreen();
    void addSearch(class QToolBar* bar);
    void showResult(int row);

    QTextBrowser* browser_;
    QLineEdit* search_ = nullptr;
    QListWidget* results_ = nullptr;
    QUrl contents_;
};
