#pragma once

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QHash>

/// Every drawing of a folder of SVG files, by id, so that a `<use href="#id">` reaches across files.
///
/// Two attributes of our own repeat a `<use>`, each given as "count radius": `data-ring` sets the copies on a circle,
/// heads outwards, and `data-scatter` strews them evenly over a disc.
class Sketchbook
{
public:
    /// Throws std::runtime_error on a malformed file or an id used twice.
    explicit Sketchbook(const QDir &folder);

    /// An SVG document of what `scene` holds, with every `<use>` written out; `#%` stands for the drawing `subject`.
    /// Throws std::runtime_error on an unknown id.
    QByteArray compose(const QDomElement &scene, const QString &subject) const;

private:
    QDomElement copyOf(const QString &id) const;
    void expand(const QDomElement &parent, const QString &subject) const;

    QList<QDomDocument> m_files; ///< Keeps the drawings' documents alive.
    QHash<QString, QDomElement> m_drawings;
    QByteArray m_gradients;
};
