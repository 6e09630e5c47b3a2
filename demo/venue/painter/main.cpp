// Runs during the build: paints the pictures that pictures.xml lists, and writes them with the venue document and
// the theme into a folder, beside a resource list of them all.

#include "Files.h"
#include "Sketchbook.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <stdexcept>

namespace {

/// Path below :/demo to the file's bytes.
using Content = QMap<QString, QByteArray>;

constexpr int jpegQuality = 76;

// Looks at direct children only, in document order.
QList<QDomElement> children(const QDomElement &parent, const QString &tag)
{
    QList<QDomElement> found;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag)) {
        found << child;
    }
    return found;
}

/// Paints the SVG documents over one another as a `<file>` of pictures.xml asks, and gives the file's bytes.
QByteArray paint(const QByteArrayList &layers, const QDomElement &file)
{
    const bool isJpeg = file.attribute("name").endsWith(".jpg");
    const QStringList view = file.attribute("viewBox").split(' ');
    const QRectF viewBox(view.value(0).toDouble(), view.value(1).toDouble(), view.value(2).toDouble(),
                         view.value(3).toDouble());
    const int width = file.attribute("width").toInt();

    // The height follows from the shape of the view box: width 600 with a viewBox of "0 0 400 300"
    // gives 450.
    QImage image(width, qRound(width * viewBox.height() / viewBox.width()), QImage::Format_ARGB32_Premultiplied);
    // JPEG has no transparency, so its pictures need a solid ground.
    image.fill(isJpeg ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    for (const QByteArray &layer : layers) {
        QSvgRenderer renderer(layer);
        // Replaces the layer's own view box, so that all layers share one frame and line up.
        renderer.setViewBox(viewBox);
        renderer.render(&painter);
    }
    painter.end();

    // The writer opens the buffer itself.
    QBuffer buffer;
    QImageWriter writer(&buffer, isJpeg ? "JPEG" : "PNG");
    if (isJpeg) {
        writer.setQuality(jpegQuality);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(image)) {
        throw std::runtime_error("Cannot encode " + file.attribute("name").toStdString());
    }
    return buffer.data();
}

// Pairs every scene of a series with every file of that series, so one scene gives a picture in
// each size or format listed. The result is keyed by file name, and a later picture with the same
// name replaces the earlier one.
Content paintPictures(const QDir &source)
{
    const Sketchbook sketchbook(source.filePath("art"));
    const QDomDocument list = Files::readXml(source.filePath("pictures.xml"));

    Content content;
    for (const QDomElement &series : children(list.documentElement(), "series")) {
        for (const QDomElement &scene : children(series, "scene")) {
            // The attribute may run over several lines; simplified() leaves single spaces to split
            // at.
            for (const QString &entry : scene.attribute("for").simplified().split(' ')) {
                const QString name = entry.section('=', 0, 0);
                // An entry "lunch=soup" paints the subject "soup" under the name "lunch". Without
                // "=", both sections give the whole entry, so name and subject are the same.
                const QString subject = entry.section('=', -1);
                const QByteArray picture = sketchbook.compose(scene, subject);
                for (const QDomElement &file : children(series, "file")) {
                    // The name takes the place of "%" in the file name. What the file element
                    // itself holds is painted over the scene.
                    content.insert(file.attribute("name").replace('%', name),
                                   paint({picture, sketchbook.compose(file, subject)}, file));
                }
            }
        }
    }
    return content;
}

/// Moves each picture that the document names as "{{BASE64 path}}" out of `content` and into the document.
QByteArray embedPictures(QString document, Content &content)
{
    const QRegularExpression placeholder(R"(\{\{BASE64 (.+?)\}\})");
    // The matches refer to the text as it was at the start, so replacing parts of the document
    // does not disturb the loop.
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(document)) {
        if (!content.contains(match.captured(1))) {
            throw std::runtime_error("No picture is called " + match.captured(1).toStdString());
        }
        // take() removes the picture, so it is not written as a file as well. A path can be named
        // only once, since a second match would no longer find it.
        document.replace(match.captured(), content.take(match.captured(1)).toBase64());
    }
    return document.toUtf8();
}

// Each key serves both as the path below the target folder and as the path below the resource
// prefix. The map is sorted, so the list has the same order in each build.
void writeContent(const Content &content, const QDir &target)
{
    QByteArray list = "<RCC><qresource prefix=\"/demo\">\n";
    for (auto file = content.begin(); file != content.end(); ++file) {
        Files::write(target.filePath(file.key()), file.value());
        list += "<file>" + file.key().toUtf8() + "</file>\n";
    }
    // Paths in a resource list are relative to the list, so it has to lie at the top of the target
    // folder.
    Files::write(target.filePath("demo_content.qrc"), list + "</qresource></RCC>\n");
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    // Options that Qt handles itself, such as -platform, are already gone here. The three that
    // remain are the program and the two folders.
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        qCritical("Usage: venue-demo-painter SOURCE_FOLDER TARGET_FOLDER");
        return 2;
    }

    try {
        const QDir source(arguments[1]);
        Content content = paintPictures(source);
        const QByteArray document = embedPictures(Files::read(source.filePath("dh_menu.json")), content);
        content.insert("venue/dh_menu.json", document);
        content.insert("theme/theme.json", Files::read(source.filePath("theme.json")));
        // Writing comes last, so a failure in painting or embedding leaves the target folder as it
        // was.
        writeContent(content, arguments[2]);
    } catch (const std::runtime_error &error) {
        // The functions above report failure by throwing std::runtime_error, which ends here as a
        // message and exit code 1; wrong usage gives 2.
        qCritical("%s", error.what());
        return 1;
    }
    return 0;
}
