#pragma once
// A made-up translation for tests: every text comes back in brackets, its
// letters accented and each word 40 % longer ("Alarm Clock" becomes
// "[Àļàŕm~~ Çļöçk~~]"), as a long translation would be. Installed, it shows what
// would be cut off in a wordier language, and any text that never went
// through the translation system: that one stays plain.

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

class PseudoTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return Pseudo(QString::fromUtf8(source));
    }

    static QString Pseudo(const QString& text)
    {
        static const QHash<QChar, QChar> accented = {
            {'a', u'à'}, {'A', u'À'}, {'b', u'ƀ'}, {'c', u'ç'}, {'C', u'Ç'}, {'d', u'ð'},
            {'D', u'Ð'}, {'e', u'é'}, {'E', u'É'}, {'g', u'ĝ'}, {'h', u'ĥ'}, {'H', u'Ĥ'},
            {'i', u'î'}, {'I', u'Î'}, {'l', u'ļ'}, {'L', u'Ļ'}, {'n', u'ñ'}, {'N', u'Ñ'},
            {'o', u'ö'}, {'O', u'Ö'}, {'r', u'ŕ'}, {'s', u'š'}, {'S', u'Š'}, {'t', u'ţ'},
            {'T', u'Ţ'}, {'u', u'û'}, {'U', u'Û'}, {'w', u'ŵ'}, {'W', u'Ŵ'}, {'y', u'ý'},
            {'Y', u'Ý'}, {'z', u'ž'}, {'Z', u'Ž'}};
        QString out;
        qsizetype word = 0; // letters in the word so far
        auto endWord = [&] {
            out += QString((word * 2 + 4) / 5, '~');
            word = 0;
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == ' ' || c == '\n') {
                endWord();
                out += c;
                continue;
            }
            ++word;
            // Placeholders (%1, %n) stay as they are, for arg() to fill.
            if (c == '%' && i + 1 < text.size() && (text[i + 1].isDigit() || text[i + 1] == 'n')) {
                out += c;
                out += text[++i];
                ++word;
                continue;
            }
            out += accented.value(c, c);
        }
        endWord();
        return '[' + out + ']';
    }

    // Whether a text shown came through the translation: the brackets
    // stand around all of it.
    static bool Marked(const QString& text) { return text.startsWith('[') && text.endsWith(']'); }
};
