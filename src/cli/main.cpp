#include "Cli.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

// Whether everything written to the stream reached its file: a full disk or a closed pipe
// shows here, not at the write.
bool delivered(QTextStream &stream, FILE *file)
{
    stream.flush();
    return stream.status() == QTextStream::Ok && std::fflush(file) == 0 && !std::ferror(file);
}

} // namespace

int main(int argc, char **argv)
{
#ifdef SIGPIPE
    // A reader that went away is a failed write to report, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const int code = runCli(app.arguments().mid(1), out, err);
    if (!delivered(out, stdout)) {
        err << "palomir-skin: cannot write to standard output" << Qt::endl;
        return 1;
    }
    if (!delivered(err, stderr))
        return 1;
    return code;
}
