#pragma once

#include "cli_run.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>

// The small hand-written skin of the command-line tests, copied to a path.
inline QString copyOfTideTo(const QString& path) {
    testsupport::writeBytes(path, testsupport::readBytes(testsupport::fixture("skins/tide.gwy")));
    return path;
}

// The same, as tide.gwy in the folder.
inline QString copyOfTide(const testsupport::TempFolder& dir) {
    return copyOfTideTo(dir.file("tide.gwy"));
}

// What hueloom-cli dump prints of the skin.
inline QJsonObject dumpOf(const QString& path) {
    const CliRun run = runCliCaptured({"dump", path});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    return doc.object();
}
