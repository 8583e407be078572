/*
 * Keeps Qt's messages in a list while the platform starts, and turns a fatal one into a single
 * line on stderr. The constructor installs HoldMessage as Qt's handler, which adds to g_held under
 * g_watchMutex. On a fatal message it passes the gathered ones to Reason, which picks the line,
 * and exits. Otherwise the destructor restores the earlier handler and replays the list through
 * it. The state is global because Qt's handler is a plain function, so only one watch may live at
 * a time.
 */
#include "ui/app/platform_watch.h"

#include <QMessageLogContext>
#include <QRegularExpression>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace tandora {

namespace {

struct Held {
    QtMsgType type;
    PlatformWatch::Said said;
};

std::mutex g_watchMutex;
std::vector<Held>* g_held = nullptr;
QtMessageHandler g_before = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::lock_guard lock(g_watchMutex);
    if (type == QtFatalMsg) {
        std::vector<PlatformWatch::Said> said;
        if (g_held)
            for (const Held& h : *g_held) said.push_back(h.said);
        // The lock is still held here and the mutex is not recursive, so nothing Reason calls may
        // log through Qt.
        const std::string line = PlatformWatch::Reason(said, text) + "\n";
        (void)!::write(STDERR_FILENO, line.data(), line.size());
        // Nothing is open yet that needs closing: no lock, no save, no window.
        ::_exit(1);
    }
    if (g_held) g_held->push_back({type, {QString::fromUtf8(context.category ? context.category : ""), text}});
}

// The first line, without the spaces round it.
QString FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

}  // namespace

PlatformWatch::PlatformWatch() {
    {
        // The list exists before the handler goes in, so the first message caught has a place.
        std::lock_guard lock(g_watchMutex);
        g_held = new std::vector<Held>;
    }
    g_before = qInstallMessageHandler(HoldMessage);
}

PlatformWatch::~PlatformWatch() {
    // This comes before the replay; otherwise the messages would land in HoldMessage again.
    qInstallMessageHandler(g_before);
    std::vector<Held>* held = nullptr;
    {
        std::lock_guard lock(g_watchMutex);
        std::swap(held, g_held);
    }
    for (const Held& h : *held) {
        const QByteArray category = h.said.category.toUtf8();
        // The logger keeps the pointer, not a copy, so category must outlive it.
        const QMessageLogger say(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        const QByteArray text = h.said.text.toUtf8();
        switch (h.type) {
            case QtDebugMsg: say.debug("%s", text.constData()); break;
            case QtInfoMsg: say.info("%s", text.constData()); break;
            case QtWarningMsg: say.warning("%s", text.constData()); break;
            default: say.critical("%s", text.constData()); break;
        }
    }
    delete held;
}

// Tries the most telling source first: the display, then the missing plugin, then qt.qpa messages,
// then the fatal text. With a held 'Could not find the Qt platform plugin "foo"' and a fatal text
// ending 'Available platform plugins are: minimal, xcb.', the line names "foo" and then lists
// minimal, xcb without the full stop.
std::string PlatformWatch::Reason(const std::vector<Said>& held, const QString& fatal) {
    const QString opening = QStringLiteral("Tandora cannot open a window: ");
    // Qt names the display it could not reach.
    for (const Said& s : held)
        if (s.text.startsWith(QLatin1String("could not connect to display"), Qt::CaseInsensitive))
            return (opening + FirstLine(s.text)).toStdString();
    // A platform asked for that is not there, and the ones that are.
    static const QRegularExpression missing(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"),
                                              QRegularExpression::MultilineOption);
    QStringList names;
    for (const Said& s : held)
        if (const QRegularExpressionMatch m = missing.match(s.text); m.hasMatch()) names << m.captured(1);
    if (!names.isEmpty()) {
        // The separator closes one quote and opens the next, so foo and bar read "foo", "bar".
        QString line = opening + QStringLiteral("there is no platform \"%1\" (QT_QPA_PLATFORM or -platform)")
                                     .arg(names.join(QStringLiteral("\", \"")));
        if (const QRegularExpressionMatch m = available.match(fatal); m.hasMatch())
            line += QStringLiteral("; the platforms here are: ") + m.captured(1);
        return line.toStdString();
    }
    // Whatever the platform's own part said first, else Qt's first line.
    for (const Said& s : held)
        if (s.category.startsWith(QLatin1String("qt.qpa")) && !FirstLine(s.text).isEmpty())
            return (opening + FirstLine(s.text)).toStdString();
    return (opening + FirstLine(fatal)).toStdString();
}

}  // namespace tandora
