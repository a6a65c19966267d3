/*
 * Installs a message handler that drops one Qt warning by its opening words and passes the rest to
 * the handler it replaced, or to stderr if there was none.
 */
#include "platform/quiet_runtime_warning.h"

#include <cstdio>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler standardHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void InstallQuietRuntimeWarning() {
    const QtMessageHandler previous = qInstallMessageHandler(quietMessages);
    // A second call gets quietMessages itself back; storing that would make it call itself without
    // end.
    if (previous != quietMessages)
        standardHandler = previous;
}
