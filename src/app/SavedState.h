#pragma once

#include <QObject>

struct Stores;

/// Carries what is kept on the device into the stores, and the guest's data back.
class SavedState : public QObject
{
    Q_OBJECT

public:
    explicit SavedState(Stores &stores);

    /// Reads the guest's file once the encrypted store has answered. One reading serves the whole run: from then on
    /// the file holds nothing that `User` does not.
    void loadUser();
    bool isUserLoaded() const { return m_userLoaded; }
    /// Does nothing before the file has been read, since that would blank it.
    void saveUser();

    /// Reads the two stored packages and merges their texts.
    void getCurrentData();
    void addVocabularies();

    /// Reads the saved address and finds it in the venue's directories by name, as their ids may have changed.
    void checkSavedAddress();
    void saveAddress();

    /// Deletes the stored pictures when the venue has raised their version.
    void checkImageVersion();

Q_SIGNALS:
    void userLoaded();

private:
    Stores &m_stores;
    bool m_userLoaded = false;
};
