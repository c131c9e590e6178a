#include "platform/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>

namespace platform {

ProgramRun RunProgramAndWait(const std::string& program, const std::vector<std::string>& args) {
    ProgramRun run;
    if (program.empty()) {
        run.error = "No program is set.";
        return run;
    }

    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QString::fromStdString(arg);

    // A path without a separator names a file in the current folder, as starting a program by a
    // relative path does; the program search path is not looked at.
    const std::string path = program.find('/') == std::string::npos ? "./" + program : program;

    QProcess process;
    process.setProgram(QString::fromStdString(path));
    process.setArguments(arguments);
    process.setWorkingDirectory(QDir::currentPath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);

    process.start();
    if (!process.waitForStarted(-1)) {
        run.error = process.errorString().toStdString();
        return run;
    }
    if (QCoreApplication::instance() == nullptr) {
        // No windows to keep alive (tests, tools): an event loop cannot run, so block.
        process.waitForFinished(-1);
    } else {
        // A local loop that leaves out user input: the windows repaint, but nothing can be
        // clicked.
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    run.started = true;
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

} // namespace platform
