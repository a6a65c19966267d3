#include "document/background_list.h"

namespace BackgroundList {

QStringList rebuild(const QStringList& entries) {
    QString joined;
    for (const QString& entry : entries) {
        if (!joined.isEmpty())
            joined += QLatin1String("~~");
        joined += entry;
    }
    if (joined.isEmpty())
        return {};
    return joined.split(QLatin1String("~~"));
}

} // namespace BackgroundList
