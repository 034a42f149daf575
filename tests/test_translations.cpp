// The shipped translations, message by message: each is translated, and
// keeps what the program fills in (%1, %2...), what it puts beside it (the
// space that starts " (date)", the line feed that ends the command line's
// texts) and what is a name rather than a word: the caption's "Tavelin >> ",
// the command "tavelin", the author's signature.

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{
// A message of a translation file with the context it stood in. Messages() fills it in stages
// while reading, Placeholders() reduces both texts to the values they fill in, and the test
// gathers each mismatch, as Shown() prints it, in one list, so a single run reports more than the
// first.
struct Message {
    QString context;
    QString source;
    QString translation;
    // Stays false when the message has no translation element, so it then counts as untranslated.
    bool finished = false;
};

QList<Message> Messages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            // Holds for the messages that follow until the next name element, so a context's name
            // has to stand before its messages.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Appended before its children are read, because the source and translation branches
            // write into last(), which needs a non-empty list.
            messages.append({context, QString(), QString(), false});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A type such as "unfinished" marks a translation that is not final. The attributes
            // must be read before readElementText() moves the reader on.
            messages.last().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            // A plural's forms are child elements; the default mode would raise an error on them.
            messages.last().translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Translations may reorder values: "%2 of %1" gives the same list as "%1 of %2".
    found.sort();
    // A plural's forms each hold the count: what counts is which values.
    found.removeDuplicates();
    return found;
}

QString Shown(const Message& message)
{
    return message.context + " \"" + message.source + "\" -> \"" + message.translation + '"';
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void translationIsWhole_data();
    void translationIsWhole();
};

void TestTranslations::translationIsWhole_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : QStringLiteral(TAVELIN_TS_FILES).split('|'))
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void TestTranslations::translationIsWhole()
{
    QFETCH(QString, path);
    const QList<Message> messages = Messages(path);
    // Without messages the loop below would check nothing and pass.
    QVERIFY(!messages.isEmpty());
    QStringList wrong;
    for (const Message& message : messages) {
        const QString& source = message.source;
        const QString& translation = message.translation;
        if (!message.finished || translation.isEmpty())
            wrong << "untranslated: " + Shown(message);
        if (Placeholders(source) != Placeholders(translation))
            wrong << "fills in other values: " + Shown(message);
        if (source.startsWith(' ') != translation.startsWith(' ') ||
            source.endsWith('\n') != translation.endsWith('\n'))
            wrong << "joins its neighbours otherwise: " + Shown(message);
        for (const QString& name :
             {QStringLiteral("Tavelin >> "), QStringLiteral("tavelin"), QStringLiteral("-QERN")})
            if (source.count(name) != translation.count(name))
                wrong << "\"" + name + "\" not kept: " + Shown(message);
        // Equal counts still let the caption move within the text; this pins it to the start.
        if (source.startsWith("Tavelin >> ") && !translation.startsWith("Tavelin >> "))
            wrong << "the caption starts otherwise: " + Shown(message);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
