#pragma once

#include "models/Dialogs.h"

class Screens;
class Translates;

/// The toasts and message boxes by which the handlers speak to the guest. Texts are keys, or finished texts.
class Prompts
{
public:
    /// The kind of a toast or question that is about the signed-in account, and goes when the account goes.
    static constexpr auto ofAccount = "account";

    Prompts(Screens &screens, const Translates &translates);

    void toast(const QString &text, const QString &type = {});
    /// A message box whose one button, "close", sends `operation`.
    void tell(AlertObject box, const QString &operation = "CLOSE");
    /// A message box whose "yes" sends `yes` with `data`, and whose "no" sends `no`.
    void ask(AlertObject box, const QString &yes, const QVariant &data = {}, const QString &no = "CLOSE");

private:
    Screens &m_screens;
    const Translates &m_translates;
};
