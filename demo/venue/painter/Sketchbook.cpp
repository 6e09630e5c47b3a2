/*
 * Loads the drawings of a folder once and then composes self-contained SVG documents from them.
 * The constructor sorts top-level elements into gradients, kept as text, and drawings, kept as
 * elements by id. compose() works on a clone of the scene, in which expand() puts copies of the
 * drawings in place of references, and sets all gradients before it.
 */
#include "Sketchbook.h"

#include "Files.h"

#include <QDirIterator>
#include <QTextStream>

#include <cmath>
#include <stdexcept>

namespace {

QByteArray toText(const QDomElement &element)
{
    QByteArray text;
    QTextStream stream(&text);
    element.save(stream, -1);
    // The stream buffers, so without this the returned text could be cut short.
    stream.flush();
    return text;
}

/// One transform for each copy that a `<use>` asks for.
QStringList placements(const QDomElement &use)
{
    const bool scattered = use.hasAttribute("data-scatter");
    // A plain use has neither attribute and falls back to "1 0", a single copy that is neither
    // moved nor turned.
    const QStringList numbers = use.attribute(scattered ? "data-scatter" : "data-ring", "1 0").split(' ');
    const int count = numbers.first().toInt();
    const double radius = numbers.last().toDouble();

    QStringList transforms;
    for (int i = 0; i < count; ++i) {
        // Scattered copies follow the spiral of a sunflower's seeds: it looks random, and they never bunch up.
        const double angle = scattered ? i * 137.5 : i * 360.0 / count;
        // The root spreads copies evenly by area. For "4 100" the first lies about 35 from the
        // centre and the last about 94.
        const double distance = scattered ? radius * std::sqrt((i + 0.5) / count) : radius;
        const int spin = scattered ? i * i * 47 % 360 : 0;
        // SVG applies these from right to left: the copy spins about itself, moves up by the
        // distance, then turns about the centre. A ring of "4 50" puts copies at 0, 90, 180 and
        // 270 degrees.
        transforms << QString("rotate(%1) translate(0 %2) rotate(%3)").arg(angle).arg(-distance).arg(spin);
    }
    return transforms;
}

} // namespace

Sketchbook::Sketchbook(const QDir &folder)
{
    QDirIterator files(folder.path(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        m_files << Files::readXml(files.next());
        const QDomElement root = m_files.last().documentElement();
        for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString id = child.attribute("id");
            if (child.tagName().endsWith("Gradient")) {
                m_gradients += toText(child);
            } else if (m_drawings.contains(id)) {
                throw std::runtime_error("Two drawings are called " + id.toStdString());
            } else {
                m_drawings.insert(id, child);
            }
        }
    }
}

QByteArray Sketchbook::compose(const QDomElement &scene, const QString &subject) const
{
    // Callers compose the same element for several subjects, so the original must keep its
    // references.
    QDomElement group = scene.cloneNode().toElement();
    group.setTagName("g");
    expand(group, subject);
    return R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>)" + m_gradients + "</defs>" + toText(group) + "</svg>";
}

QDomElement Sketchbook::copyOf(const QString &id) const
{
    if (!m_drawings.contains(id)) {
        throw std::runtime_error("No drawing is called " + id.toStdString());
    }
    QDomElement copy = m_drawings.value(id).cloneNode().toElement();
    // The same drawing can be placed many times in one document, where an id may stand only once.
    copy.removeAttribute("id");
    return copy;
}

// Qt SVG follows a <use> only within one file and to a small depth, and does not hand `color` through it.
void Sketchbook::expand(const QDomElement &parent, const QString &subject) const
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == "use") {
            // For the subject "soup", "#%" gives "soup" and "#%-top" gives "soup-top".
            const QString id = child.attribute("href").mid(1).replace('%', subject);
            for (const QString &transform : placements(child)) {
                QDomElement place = child.ownerDocument().createElement("g");
                place.setAttribute("transform", transform);
                place.appendChild(copyOf(id));
                child.appendChild(place);
            }
            // Renaming the element in place keeps its attributes, such as color, in force for the
            // copies within it, and lets the loop go on to its next sibling.
            child.setTagName("g");
        }
        // Runs after the copies are in, so references inside the drawings are written out too. A
        // drawing must therefore not lead back to itself.
        expand(child, subject);
    }
}
