/*
 * Checks the table of texts by language and key: how merges from several sources combine, which
 * source wins, when changed() is emitted, and how placeholders are filled in. Texts go in through
 * setData(), as a table or as JSON, and come out through hashToText() or textOrSelf().
 */
#include "tools/look/Translates.h"

#include "tools/look/Theme.h"

#include <QSignalSpy>
#include <QTest>

namespace {

Translates::Table russian(const QHash<QString, QString> &texts)
{
    return {{"ru_RU", texts}};
}

} // namespace

class TranslatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mergesAddAndReplaceButNeverRemove()
    {
        Translates texts;
        texts.setData(russian({{"kept", "1"}, {"replaced", "2"}}));
        texts.setData(russian({{"replaced", "3"}, {"emptied", "4"}, {"added", "5"}}));
        // An empty text is a replacement too, not a removal: hashToText() then gives the empty
        // string, while textOrSelf() falls back to the key.
        texts.setData(russian({{"emptied", ""}}));
        QCOMPARE(texts.hashToText("kept") + texts.hashToText("replaced") + texts.hashToText("added"), "135");
        QCOMPARE(texts.hashToText("emptied"), "");
        QCOMPARE(texts.textOrSelf("emptied"), "emptied");
    }

    void notifiesOnlyOfRealChanges()
    {
        Translates texts;
        QSignalSpy changes(&texts, &Translates::changed);
        texts.setData(russian({{"a", "1"}}));
        texts.setData(russian({{"a", "1"}}));
        // Neither another language nor a language whose value is no object may notify, so the
        // count stays at 1 after four merges.
        texts.setData(Translates::Table{{"en_US", {{"a", "2"}}}});
        texts.setData(QJsonObject{{"ru_RU", 5}});
        QCOMPARE(changes.size(), 1);
        texts.setData(russian({{"a", "2"}}));
        QCOMPARE(changes.size(), 2);
    }

    void builtInTextsBeatTheVenuesButLastResortTextsDoNot()
    {
        Translates texts;
        texts.setData(
            russian({{"RootIndicator.label.title.download", "Ждите"}, {"RootOrder.input.title.floor", "Ярус:"}}));
        // The theme's texts are merged after the venue's. "Загрузка" replaces the venue's "Ждите",
        // but the venue's "Ярус:" stays, and "Подъезд:" fills a key that the venue left out.
        texts.setData(Theme().translates());
        QCOMPARE(texts.hashToText("RootIndicator.label.title.download"), "Загрузка");
        QCOMPARE(texts.hashToText("RootOrder.input.title.floor"), "Ярус:");
        QCOMPARE(texts.hashToText("RootOrder.input.title.entrance"), "Подъезд:");
        // The comma belongs to the key, which must be spelled exactly so.
        QVERIFY(!texts.hashToText("RootTimePicker.button,title.ok").isEmpty());
        QCOMPARE(texts.hashToText("RootBusy.message.text.default"), "");
    }

    void placeholders()
    {
        const QString text = "[%A%] [%B%] [%A%]";
        // A value fills just the first place that bears its name, so the second [%A%] stays; a
        // value with no place, like C, is ignored.
        QCOMPARE(Translates::fill(text, {{"A", "1"}, {"B", "2"}, {"C", "3"}}), "1 2 [%A%]");
        // All the names must be present: A alone is not enough when C is missing.
        QVERIFY(Translates::holds(text, {"A", "B"}) && !Translates::holds(text, {"A", "C"}));
    }
};

QTEST_GUILESS_MAIN(TranslatesTest)
#include "TranslatesTest.moc"
