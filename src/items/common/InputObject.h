#pragma once

#include <QObject>
#include <QQmlEngine>

/// The state of one form field. A frame owns it, and an Input shows it.
class InputObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fields belong to their frames")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString mark READ mark NOTIFY changed)
    Q_PROPERTY(QString input READ input NOTIFY changed)
    Q_PROPERTY(QString maskedInput READ maskedInput NOTIFY changed)
    Q_PROPERTY(bool error READ hasError NOTIFY changed)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(bool clickable READ isClickable NOTIFY changed)
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)
    Q_PROPERTY(bool numeric READ isNumeric CONSTANT)

public:
    enum class Mask { None, Phone, Card };

    /// What may be typed, and how it is shown.
    struct Rules {
        int maxChars = 0; ///< 0 for any number.
        QString restrict; ///< A range of characters, as "0-9" or "^0-9"; empty for any.
        bool numeric = false; ///< Asks for the numeric keyboard.
        Mask mask = Mask::None;
    };

    /// `title` is a text key.
    explicit InputObject(const QString &title = {});
    InputObject(const QString &title, Rules rules);

    QString title() const { return m_title; }
    void setTitle(const QString &key) { change(m_title, key); }
    QString mark() const { return m_necessary ? "*" : ""; }
    bool isNecessary() const { return m_necessary; }
    void setNecessary(bool necessary) { change(m_necessary, necessary); }

    /// The bare text, as it shows while the guest edits it.
    QString input() const { return m_input; }
    void setInput(const QString &text);
    QString maskedInput() const;

    bool hasError() const { return m_error; }
    /// The outline lasts until the field loses the focus.
    void showError(bool on) { change(m_error, on); }
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { change(m_shown, shown); }
    /// A clickable field never takes the keyboard and only reports taps.
    bool isClickable() const { return m_clickable; }
    void setClickable(bool clickable) { change(m_clickable, clickable); }
    bool isEditable() const { return m_editable && !m_clickable; }
    void setEditable(bool editable) { change(m_editable, editable); }
    bool isNumeric() const { return m_rules.numeric; }

    /// Takes what the guest has typed or pasted, less what the rules forbid, and returns the caret's new place.
    Q_INVOKABLE int edit(const QString &text, int caret);
    Q_INVOKABLE void setFocused(bool focused);

    void dropFocus() { Q_EMIT dropRequested(); }
    /// Scrolls the field into view.
    void reveal() { Q_EMIT revealRequested(); }

Q_SIGNALS:
    void changed();

    // What a frame asks of the Input.
    void dropRequested();
    void revealRequested();

    // What the guest does with the field.
    void edited();
    void clicked();
    void focusIn();
    void focusOut();
    void enterPressed();

private:
    template<typename T>
    void change(T &member, const T &value)
    {
        if (std::exchange(member, value) != value) {
            Q_EMIT changed();
        }
    }

    Rules m_rules;
    QString m_title;
    QString m_input;
    bool m_necessary = false;
    bool m_error = false;
    bool m_shown = true;
    bool m_clickable = false;
    bool m_editable = true;
};
