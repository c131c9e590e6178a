/*
 * Asks the user for files to open, through QFileDialog or through an installed handler that
 * answers in its place. The filter string is first split into pairs of description and patterns,
 * which are then rewritten as the toolkit's name filters so that letter case does not matter. The
 * request also decides whether one or several files may be chosen, where the dialog starts and
 * whether the toolkit's own dialog is used. The handler is shared by the whole program and is
 * looked at first on each call.
 */
#include "platform/ui/file_dialog.h"

#include "platform/internal/form_access.h"
#include "platform/internal/qt_text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace platform::ui {

namespace {

// Made at first use, so it can be set during static initialisation too. An empty function means
// that no handler is installed.
FileDialogHandler& Handler() {
    static FileDialogHandler handler;
    return handler;
}

// Name patterns match in any letter case: *.wad also offers ZARN.WAD.
QString CaseBlindPattern(const std::string& pattern) {
    // "*.wad" becomes "*.[wW][aA][dD]"; characters without two cases, such as digits, dots and the
    // star, pass through unchanged.
    QString result;
    for (const QChar c : ToQt(pattern)) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            result += c;
    }
    return result;
}

// Folders are accepted whatever their permissions, or the user could not browse through them. The
// cast relies on QFileDialog placing its own QFileSystemModel under the proxy.
class ExecutablesOnly : public QSortFilterProxyModel {
  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }
};

} // namespace

std::vector<std::pair<std::string, std::vector<std::string>>>
ParseFileFilter(const std::string& filter) {
    std::vector<std::string> fields;
    size_t begin = 0;
    while (begin < filter.size()) {
        const size_t bar = filter.find('|', begin);
        if (bar == std::string::npos) {
            fields.push_back(filter.substr(begin));
            break;
        }
        // An even count means a description is due, and an empty one ends the list. At an odd
        // count the empty field is a pattern and is kept: "A||B|*.b" gives A with no patterns,
        // then B with "*.b".
        if (bar == begin && fields.size() % 2 == 0)
            break; // "||" ends the list
        fields.push_back(filter.substr(begin, bar - begin));
        begin = bar + 1;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> result;
    // Fields are taken in twos, so a last description without a pattern field is dropped.
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        std::vector<std::string> patterns;
        std::string pattern;
        // The added ';' closes the last pattern: "*.a; *.b" gives "*.a" and "*.b", and the empty
        // piece between ';' and the blank is skipped.
        for (const char c : fields[i + 1] + ";") {
            if (c == ';' || c == ' ') {
                if (!pattern.empty())
                    patterns.push_back(pattern);
                pattern.clear();
            } else {
                pattern += c;
            }
        }
        result.emplace_back(fields[i], std::move(patterns));
    }
    return result;
}

// Passing an empty function removes the handler, and the real dialog is shown again.
void SetFileDialogHandler(FileDialogHandler handler) {
    Handler() = std::move(handler);
}

std::vector<std::string> GetOpenFileNames(const OpenFileRequest& request, Form* owner) {
    if (Handler())
        return Handler()(request);

    QFileDialog dialog(OwnerWindow(owner), ToQt(request.title));
    // The desktop's own dialog (or its portal) where there is one, unless only programs are to
    // be offered: its filters cannot say that.
    dialog.setOption(QFileDialog::DontUseNativeDialog, request.executablesOnly);
    dialog.setOption(QFileDialog::HideNameFilterDetails); // the patterns are spelt case-blind
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& [description, patterns] : ParseFileFilter(request.filter)) {
        QStringList blind;
        for (const std::string& pattern : patterns) {
            // "*.*" means every file, one without a dot too.
            blind << (pattern == "*.*" ? QStringLiteral("*") : CaseBlindPattern(pattern));
        }
        filters << ToQt(description) + QStringLiteral(" (") + blind.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    // The proxy works only in the toolkit's own dialog, which the same flag has selected above.
    if (request.executablesOnly)
        dialog.setProxyModel(new ExecutablesOnly);
    const QFileInfo start(ToQt(request.start));
    if (!request.start.empty() && start.isDir()) {
        dialog.setDirectory(start.absoluteFilePath());
    } else if (!request.start.empty() && start.absoluteDir().exists()) {
        // Only the folder has to exist: for a missing "old.cfg" in a folder that is there, the
        // dialog opens that folder with the name filled in.
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    std::vector<std::string> chosen;
    for (const QString& file : dialog.selectedFiles())
        chosen.push_back(FromQt(QFileInfo(file).absoluteFilePath()));
    return chosen;
}

} // namespace platform::ui
