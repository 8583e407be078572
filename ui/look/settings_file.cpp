#include "ui/look/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <string>

#include "files/gate.h"

namespace tandora {

namespace {

QString Why(const std::string& error, const std::string& path) {
    return QString::fromLocal8Bit(files::WhatIsWrong(error, path));
}

// "group/key" as its section and name.
std::pair<QString, QString> Split(const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0) return {QStringLiteral("General"), key};
    return {key.left(slash), key.mid(slash + 1)};
}

bool IsSection(const QString& line) { return line.startsWith(u'[') && line.endsWith(u']'); }

}  // namespace

SettingsFile::SettingsFile(const QString& path) : path_(path.isEmpty() ? UserPath() : path) { Read(); }

QString SettingsFile::UserPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tandora/tandora.conf");
}

bool SettingsFile::Read() {
    lines_.clear();
    problem_.clear();
    const std::string native = QFile::encodeName(path_).toStdString();
    const QFileInfo place(path_);
    // No file yet is the defaults without a word.
    if (!place.exists() && !place.isSymLink()) return true;
    const files::GatedRead read = files::ReadGated(native, kMaxBytes);
    if (!read.error.empty()) {
        problem_ = QStringLiteral("The settings %1 cannot be used: %2. The game runs on its defaults and keeps no settings.")
                       .arg(QDir::toNativeSeparators(path_), Why(read.error, native));
        return false;
    }
    lines_ = QString::fromUtf8(QByteArray::fromStdString(read.bytes)).split(u'\n');
    if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();
    for (QString& line : lines_)
        if (line.endsWith(u'\r')) line.chop(1);
    return true;
}

int SettingsFile::LineOf(const QString& key) const {
    const auto [section, name] = Split(key);
    bool inSection = false;
    for (int i = 0; i < lines_.size(); ++i) {
        const QString line = lines_[i].trimmed();
        if (IsSection(line)) {
            inSection = line.mid(1, line.size() - 2) == section;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0 && line.left(equals).trimmed() == name) return i;
    }
    return -1;
}

std::optional<QString> SettingsFile::Value(const QString& key) const {
    const int at = LineOf(key);
    if (at < 0) return std::nullopt;
    const QString& line = lines_[at];
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

bool SettingsFile::Flag(const QString& key, bool fallback) const {
    const std::optional<QString> value = Value(key);
    if (value == QLatin1String("true")) return true;
    if (value == QLatin1String("false")) return false;
    return fallback;
}

QSize SettingsFile::Size(const QString& key) const {
    static const QRegularExpression kSize(QStringLiteral("^@Size\\((\\d{1,9}) (\\d{1,9})\\)$"));
    const QRegularExpressionMatch match = kSize.match(Value(key).value_or(QString()));
    if (!match.hasMatch()) return {};
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

QString SettingsFile::FlagText(bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); }

QString SettingsFile::SizeText(QSize size) {
    return QStringLiteral("@Size(%1 %2)").arg(size.width()).arg(size.height());
}

QString SettingsFile::Write(const std::vector<std::pair<QString, QString>>& values) {
    // Another part of the game (or another game) may have written since.
    if (!Read()) return problem_;
    bool changed = false;
    for (const auto& [key, value] : values) {
        const int at = LineOf(key);
        const auto [section, name] = Split(key);
        const QString line = name + u'=' + value;
        if (at >= 0) {
            changed = changed || lines_[at] != line;
            lines_[at] = line;
            continue;
        }
        changed = true;
        // At the end of its section, or in a new section at the end.
        const QString header = u'[' + section + u']';
        int insert = -1;
        for (int i = 0; i < lines_.size(); ++i) {
            if (lines_[i].trimmed() != header) continue;
            insert = i + 1;
            while (insert < lines_.size() && !IsSection(lines_[insert].trimmed()) && !lines_[insert].trimmed().isEmpty())
                ++insert;
            break;
        }
        if (insert < 0) {
            if (!lines_.isEmpty() && !lines_.back().trimmed().isEmpty()) lines_ << QString();
            lines_ << header;
            insert = int(lines_.size());
        }
        lines_.insert(insert, line);
    }
    if (!changed && QFileInfo::exists(path_)) return {};
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("The settings are not saved: the folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    const std::string native = QFile::encodeName(path_).toStdString();
    const std::string error = files::WriteGated(native, (lines_.join(u'\n') + u'\n').toUtf8().toStdString(), kMaxBytes);
    if (error.empty()) return {};
    return QStringLiteral("The settings %1 are not saved: %2.").arg(QDir::toNativeSeparators(path_), Why(error, native));
}

}  // namespace tandora
