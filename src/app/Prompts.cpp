/*
 * Fills in the records for toasts and message boxes and hands them to their frames. A toast's text
 * is translated here, while a box goes on with its keys.
 */
#include "app/Prompts.h"

#include "models/MessageObject.h"
#include "tools/look/Translates.h"
#include "views/Screens.h"

Prompts::Prompts(Screens &screens, const Translates &translates)
    : m_screens(screens)
    , m_translates(translates)
{
}

void Prompts::toast(const QString &text, const QString &type)
{
    m_screens.RootMessenger.setData({.text = m_translates.textOrSelf(text), .type = type});
}

void Prompts::tell(AlertObject box, const QString &operation)
{
    // The box is the caller's copy; whatever it held as first button is replaced.
    box.button1 = {.name = "RootAlert.button.title.close", .operation = operation};
    m_screens.RootAlert.setFrameData(box);
}

void Prompts::ask(AlertObject box, const QString &yes, const QVariant &data, const QString &no)
{
    box.button1 = {.name = "RootAlert.button.title.yes", .operation = yes, .data = data};
    box.button2 = {.name = "RootAlert.button.title.no", .operation = no};
    m_screens.RootAlert.setFrameData(box);
}
