#include "desktop/live/live_page.h"

#include <QFile>

namespace {

constexpr const char* kSourceMark = "@SOURCE@";

QByteArray pageTemplate() {
    QFile file(QStringLiteral(":/live/live_page.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Outside any namespace, as Q_INIT_RESOURCE asks: the page lives in a static library.
static void initLivePageResource() {
    Q_INIT_RESOURCE(live_page);
}

namespace live_page {

QByteArray html(Source source) {
    initLivePageResource();
    QByteArray page = pageTemplate();
    page.replace(kSourceMark, source == Source::Server ? "server" : "folder");
    return page;
}

}  // namespace live_page
