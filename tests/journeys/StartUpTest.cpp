#include "support/ui/Journey.h"

class StartUpTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStart()
    {
        Journey guest;
        guest.start();
        guest.seeNo("RootIndicator");
    }
};

JOURNEY_MAIN(StartUpTest)
#include "StartUpTest.moc"
