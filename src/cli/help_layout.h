#pragma once

#include <QList>
#include <QString>
#include <utility>

// How hueloom-cli lays out its help and usage texts; it knows no command.

// "usage: hueloom-cli FORM" for each line of forms, lined up under the first.
QString usageLines(const QString& forms);

// "  NAME   text" lines with the texts lined up in one column.
QString helpColumns(const QList<std::pair<QString, QString>>& rows);
