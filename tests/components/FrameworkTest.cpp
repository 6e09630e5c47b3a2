/*
 * Checks how switching pages shows and hides frames, seen through the hooks that LoggingFrame
 * writes to a shared log, and which signals a list model gives when the list behind it has
 * changed.
 */
#include "components/Frame.h"
#include "components/RecordModel.h"
#include "components/VisualManager.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

class LoggingFrame : public Frame
{
public:
    LoggingFrame(const QString &name, MainEventDispatcher &dispatcher, QStringList &log)
        : Frame(name, dispatcher)
        , m_log(log)
    {
    }

private:
    void frameShow() override { m_log.append("show " + name()); }
    void frameHide() override { m_log.append("hide " + name()); }

    QStringList &m_log;
};

} // namespace

class FrameworkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showingAPageHidesItsSiblingsButNoOverlay()
    {
        MainEventDispatcher dispatcher;
        QStringList log;
        LoggingFrame pages("pages", dispatcher, log);
        LoggingFrame first("first", dispatcher, log);
        LoggingFrame second("second", dispatcher, log);
        // Never added to pages, which is why switching between the children of pages leaves it
        // alone.
        LoggingFrame overlay("overlay", dispatcher, log);
        pages.addChildFrame(first);
        pages.addChildFrame(second);
        VisualManager::showInterfaceList({&first, &overlay});

        for (int round = 0; round < 2; ++round) { // The hooks run again for a page that is shown already.
            log.clear();
            // Hides each child, the target too, and then shows the target, so second appears twice
            // in the log.
            VisualManager::hideAllFramesForFrame(second);
            QCOMPARE(log, QStringList({"show pages", "hide first", "hide second", "show second"}));
        }
        QVERIFY(!first.isVisible() && second.isVisible() && overlay.isVisible());
    }

    void aRefreshedListChangesInPlace()
    {
        QStringList names{"a", "b"};
        RecordModel model([&](int row) { return names.value(row); });
        const QAbstractItemModelTester tester(&model);
        model.reset(names.size());
        const QSignalSpy resets(&model, &RecordModel::modelReset);
        const QSignalSpy changes(&model, &RecordModel::dataChanged);

        for (const QStringList &next : {QStringList{"a", "x", "y"}, QStringList{"z"}, QStringList{}}) {
            // Changes before refresh(), since the model reads its rows from names through the
            // function given to it.
            names = next;
            model.refresh(names.size());
            QCOMPARE(model.count(), names.size());
            // With no rows left both sides ask for row -1 and get an empty string.
            QCOMPARE(model.index(model.count() - 1).data(Qt::UserRole).toString(), names.value(names.size() - 1));
        }
        // One change for the rows kept from two to three, one for the row kept from three to one,
        // and none for the empty list, where no row is kept.
        QCOMPARE(changes.size(), 2);
        QVERIFY(resets.isEmpty());
    }
};

QTEST_GUILESS_MAIN(FrameworkTest)
#include "FrameworkTest.moc"
