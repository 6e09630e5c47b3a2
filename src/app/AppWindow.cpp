#include "app/AppWindow.h"

#include "app/Main.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QStyleHints>

Q_IMPORT_QML_PLUGIN(Venue_LookPlugin)
Q_IMPORT_QML_PLUGIN(Venue_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Venue_ItemsPlugin)
Q_IMPORT_QML_PLUGIN(Venue_ViewsPlugin)

namespace {

QUrl viewUrl(const QString &file)
{
    return {"qrc:/qml/Venue/Views/" + file};
}

void addFonts()
{
    QFontDatabase::addApplicationFont(":/fonts/Roboto-Regular.ttf");
    QFontDatabase::addApplicationFont(":/fonts/Roboto-Bold.ttf");
}

} // namespace

AppWindow::AppWindow(Main &app, const QSize &size)
    : m_app(app)
    , m_fonts(std::async(std::launch::async, addFonts))
{
    app.look().installIn(*engine());
    engine()->addImportPath("qrc:/qml");
    loadScreens();

    // No text is ever scaled or turned, and plain glyphs are crisper and quicker to prepare than distance fields.
    setTextRenderType(NativeTextRendering);

    // A MouseArea drops a tap that counts as the second of a double tap, and nothing here has a use for those.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);

    resize(size);
    updateArea();
    setColor(app.look().color("main.bg"));
    setResizeMode(SizeRootObjectToView);
    setInitialProperties({{"screens", QVariant::fromValue(&app.screens())}});

    QInputMethod *keyboard = QGuiApplication::inputMethod();
    connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, &AppWindow::updateArea);
    connect(keyboard, &QInputMethod::visibleChanged, this, [this, keyboard] {
        if (!keyboard->isVisible()) {
            dropFocus();
        }
        updateArea();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool inFront = state == Qt::ApplicationActive;
        if (std::exchange(m_inFront, inFront) != inFront) {
            inFront ? m_app.onActivateEvent() : m_app.onDeactivateEvent();
        }
    });
    connect(&app.services().startUp, &StartUp::placeOpened, this,
            [this, &stores = app.stores()] { setTitle(stores.translates.textOrSelf(stores.place.name())); });
    connect(&app, &Main::quitRequested, this, &QWindow::close);
}

// The engine's thread reads the QML while this one sets up the graphics and runs the start-up.
void AppWindow::loadScreens()
{
    QQmlComponent &screens = m_loadedAhead.emplace_back(engine());
    connect(
        &screens, &QQmlComponent::statusChanged, this,
        [this, &screens](QQmlComponent::Status status) {
            if (status != QQmlComponent::Loading) {
                m_fonts.wait();
                setSource(screens.url());
            }
        },
        Qt::QueuedConnection);
    screens.loadUrl(viewUrl("ScreensView.qml"), QQmlComponent::Asynchronous);

    // All that lies on the way to the home page.
    for (const char *file : {"IndicatorView.qml", "HeaderView.qml", "PlaceView.qml", "MenuPage.qml"}) {
        m_loadedAhead.emplace_back(engine(), viewUrl(file), QQmlComponent::Asynchronous);
    }
}

void AppWindow::resizeEvent(QResizeEvent *event)
{
    updateArea();
    QQuickView::resizeEvent(event);
}

void AppWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Back && event->key() != Qt::Key_Escape) {
        QQuickView::keyPressEvent(event);
    } else if (!event->isAutoRepeat() && !m_app.mobileKeyDownHandler()) {
        close();
    }
}

// Android shortens the window for the soft keyboard; elsewhere the keyboard lies over it.
void AppWindow::updateArea()
{
    const QInputMethod *keyboard = QGuiApplication::inputMethod();
    const double keyboardTop = keyboard->isVisible() ? keyboard->keyboardRectangle().top() : 0;
    m_app.onSizer(QSizeF(width(), keyboardTop > 0 ? std::min<double>(height(), keyboardTop) : height()));
}

void AppWindow::dropFocus()
{
    if (QQuickItem *item = activeFocusItem(); item && item != contentItem()) {
        item->setFocus(false);
    }
}
