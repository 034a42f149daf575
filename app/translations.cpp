#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{
bool IsEnglish(const QString& language)
{
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en-")) ||
           language.startsWith(QLatin1String("en_"));
}

// Loads name_<language> from folder: "tavelin_de_DE" is looked for, then
// "tavelin_de", so a region with no translation of its own takes its
// language's.
bool Install(QCoreApplication& app, const QString& name, const QString& folder,
             const QString& language)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(name + QLatin1Char('_') + language, folder))
        return app.installTranslator(translator);
    delete translator;
    return false;
}
} // namespace

QString BuiltInTranslations()
{
    return QStringLiteral(":/i18n");
}

void InstallTranslations(QCoreApplication& app, const QStringList& languages)
{
    for (QString language : languages) {
        if (IsEnglish(language))
            return;
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (Install(app, QStringLiteral("tavelin"), BuiltInTranslations(), language)) {
            // Qt's own texts in the same language, where Qt has them, so one
            // window never mixes two.
            Install(app, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath), language);
            return;
        }
    }
}
