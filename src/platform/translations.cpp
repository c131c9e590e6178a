#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace platform {

namespace {

// The program's own, compiled in by the build from res/translations/.
constexpr const char* kCatalog = "zarn-velmire-launcher";
constexpr const char* kCatalogFolder = ":/translations";

bool IsWrittenIn(const QLocale& language) {
    return language.language() == QLocale::C || language.language() == QLocale::English;
}

// Installs `catalog`_<language>.qm from `folder` (QTranslator tries "de_AT", then "de");
// false when there is none.
bool Install(const QLocale& language, const QString& catalog, const QString& folder) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(language, catalog, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

} // namespace

void InstallTranslations() {
    const QLocale user = QLocale::system();
    // In the C locale LANGUAGE is not read, as gettext does not read it there.
    if (user.language() == QLocale::C)
        return;
    for (const QString& name : user.uiLanguages()) {
        const QLocale language(name);
        if (IsWrittenIn(language))
            return;
        // The toolkit's texts only in a language the launcher has too: a French user
        // without a French launcher gets English buttons, not French ones in English windows.
        if (Install(language, QString::fromLatin1(kCatalog), QString::fromLatin1(kCatalogFolder))) {
            Install(language, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

const char* Translate(const char* context, const char* text) {
    const QByteArray translated = QCoreApplication::translate(context, text).toUtf8();
    if (translated == text)
        return text;
    // Each translation is kept once: callers hold the text beyond this call, and the
    // installed language may change while they do.
    static std::mutex mutex;
    static std::set<std::string> kept;
    const std::lock_guard lock(mutex);
    return kept.insert(translated.toStdString()).first->c_str();
}

} // namespace platform
