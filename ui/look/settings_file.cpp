#include "ui/look/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "files/gate.h"
#include "model/spin_speed.h"
#include "ui/look/language.h"

namespace tandora {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
// The line ends, shared by every line that has one rather than copied: a
// file may be many short lines.
const QByteArray kLf = QByteArrayLiteral("\n");
const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kCr = QByteArrayLiteral("\r");
// How much of a wrong value the player's line shows.
constexpr qsizetype kShownValue = 24;

QString Why(const std::string& error, const std::string& path) {
    return QString::fromLocal8Bit(files::WhatIsWrong(error, path));
}

// "group/key" as its section and name.
std::pair<QString, QString> Split(const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0) return {QStringLiteral("General"), key};
    return {key.left(slash), key.mid(slash + 1)};
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsComment(char c) { return c == ';' || c == '#'; }

// The section a header line opens: "[window]", also with a comment after it
// ("[window] ; mine"); nothing for any other line. Views, not copies: a file
// of many lines is looked through several times at each read.
std::optional<QByteArrayView> SectionOf(QByteArrayView line) {
    const QByteArrayView text = line.trimmed();
    if (!text.startsWith('[')) return std::nullopt;
    const qsizetype close = text.indexOf(']');
    if (close < 0) return std::nullopt;
    const QByteArrayView rest = text.sliced(close + 1).trimmed();
    if (!rest.isEmpty() && !IsComment(rest.front())) return std::nullopt;
    return text.sliced(1, close - 1);
}

// Where a key line's value lies: after the '=' and the blanks that follow
// it, up to a comment or the blanks at the end. Whatever is around it stays.
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;
};

Span ValueSpan(const QByteArray& line) {
    Span span;
    span.from = line.indexOf('=') + 1;
    while (span.from < line.size() && IsBlank(line[span.from])) ++span.from;
    span.to = span.from;
    while (span.to < line.size() && !IsComment(line[span.to])) ++span.to;
    while (span.to > span.from && IsBlank(line[span.to - 1])) --span.to;
    return span;
}

bool IsKeyLine(QByteArrayView line, QByteArrayView name) {
    const QByteArrayView text = line.trimmed();
    if (text.isEmpty() || IsComment(text.front()) || text.front() == '[') return false;
    const qsizetype equals = text.indexOf('=');
    return equals > 0 && text.first(equals).trimmed() == name;
}

std::optional<QSize> SizeIn(const QString& text) {
    static const QRegularExpression kSize(QStringLiteral("^@Size\\((\\d{1,9}) (\\d{1,9})\\)$"));
    const QRegularExpressionMatch match = kSize.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

bool IsFlag(const QString& text) { return text == QLatin1String("true") || text == QLatin1String("false"); }

// Each of the game's keys with what it can read there.
struct KeyKind {
    const QString& key;
    std::function<bool(const QString&)> usable;
};

const std::vector<KeyKind>& GameKeys() {
    static const std::vector<KeyKind> keys = {
        {settings_key::kMuted, IsFlag},
        {settings_key::kWindowSize, [](const QString& text) { return SizeIn(text).has_value(); }},
        {settings_key::kFullScreen, IsFlag},
        {settings_key::kMaximized, IsFlag},
        {settings_key::kSpinSpeed,
         [](const QString& text) { return SpinSpeedNamed(text.toStdString()).has_value(); }},
        {settings_key::kLanguage, [](const QString& text) { return GameLanguages().contains(text); }},
    };
    return keys;
}

// A value from the file as the player's line shows it: short, and without
// control characters (the line goes to a terminal too).
QString Shown(const QString& value) {
    QString shown = value.size() > kShownValue ? value.left(kShownValue) + u'\u2026' : value;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control) c = u'?';
    return shown;
}

// A regular file the player may not write: no write permission at all (the
// owner's choice, even for root), or none for this process.
bool IsReadOnly(const std::string& path) {
    const std::string target = files::FollowLinks(path);
    struct stat st {};
    if (target.empty() || ::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

}  // namespace

SettingsFile::SettingsFile(const QString& path) : path_(path.isEmpty() ? UserPath() : path) { Read(); }

QString SettingsFile::UserPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tandora/tandora.conf");
}

bool SettingsFile::Read() {
    lines_.clear();
    wrong_.clear();
    problem_.clear();
    mark_.clear();
    lineEnd_ = kLf;
    const std::string native = QFile::encodeName(path_).toStdString();
    const QFileInfo place(path_);
    // No file yet is the defaults without a word.
    if (!place.exists() && !place.isSymLink()) return true;
    const auto refuse = [&](const QString& why) {
        problem_ = QStringLiteral("The settings %1 cannot be used: %2. The game runs on its defaults and keeps no settings.")
                       .arg(QDir::toNativeSeparators(path_), why);
        lines_.clear();
        return false;
    };
    const files::GatedRead read = files::ReadGated(native, kMaxBytes);
    if (!read.error.empty()) return refuse(Why(read.error, native));

    QByteArray bytes = QByteArray::fromStdString(read.bytes);
    if (bytes.startsWith(kByteOrderMark)) {
        mark_ = kByteOrderMark;
        bytes.remove(0, kByteOrderMark.size());
    }
    lines_.reserve(std::size_t(bytes.count('\n') + bytes.count('\r')) + 1);
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype end = from;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        Line line{bytes.mid(from, end - from), {}};
        if (end < bytes.size())
            line.end = bytes[end] == '\n' ? kLf : end + 1 < bytes.size() && bytes[end + 1] == '\n' ? kCrLf : kCr;
        from = end + line.end.size();
        lines_.push_back(std::move(line));
    }
    for (const Line& line : lines_) {
        if (line.end.isEmpty()) continue;
        lineEnd_ = line.end;
        break;
    }

    // Refused now rather than never written: the file as it would be with
    // every key of the game at its longest must still be one the gate takes.
    Lines longest;
    // Room for every line the game may add, so that no insertion grows it.
    longest.reserve(lines_.size() + 3 * GameKeys().size());
    longest = lines_;
    for (const KeyKind& kind : GameKeys()) Set(longest, kind.key, QByteArray(kLongestValue, 'x'), lineEnd_);
    if (const qsizetype most = Bytes(longest).size(); most > kMaxBytes)
        return refuse(QStringLiteral("too large (%1 bytes with the game's own settings, at most %2 bytes)")
                          .arg(most)
                          .arg(kMaxBytes));

    for (const KeyKind& kind : GameKeys()) {
        const std::optional<QString> value = Value(kind.key);
        if (value && !kind.usable(*value)) wrong_ << kind.key + u'=' + *value;
    }
    if (!wrong_.isEmpty()) {
        QStringList shown;
        for (const QString& wrong : wrong_) shown << Shown(wrong);
        problem_ = QStringLiteral("The settings %1 hold values the game cannot use (%2); it goes on with its own.")
                       .arg(QDir::toNativeSeparators(path_), shown.join(QStringLiteral(", ")));
    }
    return true;
}

int SettingsFile::LineOf(const Lines& lines, const QString& key) {
    const auto [section, name] = Split(key);
    const QByteArray sectionBytes = section.toUtf8();
    const QByteArray nameBytes = name.toUtf8();
    bool inSection = false;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (const std::optional<QByteArrayView> opened = SectionOf(lines[i].text)) {
            inSection = *opened == sectionBytes;
            continue;
        }
        if (inSection && IsKeyLine(lines[i].text, nameBytes)) return i;
    }
    return -1;
}

bool SettingsFile::Set(Lines& lines, const QString& key, const QByteArray& value, const QByteArray& lineEnd) {
    if (const int at = LineOf(lines, key); at >= 0) {
        QByteArray& text = lines[std::size_t(at)].text;
        const Span span = ValueSpan(text);
        const QByteArray line = text.left(span.from) + value + text.mid(span.to);
        if (line == text) return false;
        text = line;
        return true;
    }
    const auto [section, name] = Split(key);
    const QByteArray sectionBytes = section.toUtf8();
    const auto insert = [&](std::size_t at, const QByteArray& text) {
        // A last line without an end gets the file's own before one follows it.
        if (at > 0 && lines[at - 1].end.isEmpty()) lines[at - 1].end = lineEnd;
        lines.insert(lines.begin() + std::ptrdiff_t(at), Line{text, lineEnd});
    };
    // At the end of its section, or in a new section at the end.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (SectionOf(lines[i].text) != sectionBytes) continue;
        std::size_t at = i + 1;
        while (at < lines.size() && !SectionOf(lines[at].text) && !QByteArrayView(lines[at].text).trimmed().isEmpty()) ++at;
        insert(at, name.toUtf8() + '=' + value);
        return true;
    }
    if (!lines.empty() && !QByteArrayView(lines.back().text).trimmed().isEmpty()) insert(lines.size(), {});
    insert(lines.size(), '[' + sectionBytes + ']');
    insert(lines.size(), name.toUtf8() + '=' + value);
    return true;
}

QByteArray SettingsFile::Bytes(const Lines& lines) const {
    QByteArray bytes = mark_;
    for (const Line& line : lines) bytes += line.text + line.end;
    return bytes;
}

std::optional<QString> SettingsFile::Value(const QString& key) const {
    const int at = LineOf(lines_, key);
    if (at < 0) return std::nullopt;
    const QByteArray& line = lines_[std::size_t(at)].text;
    const Span span = ValueSpan(line);
    return QString::fromUtf8(line.mid(span.from, span.to - span.from));
}

bool SettingsFile::Flag(const QString& key, bool fallback) const {
    const std::optional<QString> value = Value(key);
    if (value == QLatin1String("true")) return true;
    if (value == QLatin1String("false")) return false;
    return fallback;
}

QSize SettingsFile::Size(const QString& key) const { return SizeIn(Value(key).value_or(QString())).value_or(QSize()); }

QString SettingsFile::FlagText(bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); }

QString SettingsFile::SizeText(QSize size) {
    return QStringLiteral("@Size(%1 %2)").arg(size.width()).arg(size.height());
}

QString SettingsFile::Write(const std::vector<std::pair<QString, QString>>& values) {
    // Another part of the game (or another game) may have written since.
    if (!Read()) return problem_;
    bool changed = false;
    for (const auto& [key, value] : values) {
        const QByteArray bytes = value.toUtf8();
        // What reading counted on: a value of one line, no comment, no longer
        // than the longest the game writes.
        if (bytes.size() > kLongestValue || bytes.contains('\n') || bytes.contains('\r') || bytes.contains(';') ||
            bytes.contains('#') || bytes.trimmed() != bytes)
            return QStringLiteral("The settings %1 are not saved: %2 cannot be kept there.")
                .arg(QDir::toNativeSeparators(path_), key);
        changed = Set(lines_, key, bytes, lineEnd_) || changed;
    }
    if (!changed && QFileInfo::exists(path_)) return {};
    const std::string native = QFile::encodeName(path_).toStdString();
    // Renaming a new file over it would go past what the player said.
    if (IsReadOnly(native))
        return QStringLiteral("The settings %1 are not saved: the file is read-only, and the game leaves it as it is.")
            .arg(QDir::toNativeSeparators(path_));
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("The settings are not saved: the folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    const std::string error = files::WriteGated(native, Bytes(lines_).toStdString(), kMaxBytes);
    if (error.empty()) return {};
    return QStringLiteral("The settings %1 are not saved: %2.").arg(QDir::toNativeSeparators(path_), Why(error, native));
}

}  // namespace tandora
