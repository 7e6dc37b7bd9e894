/*
 * Command-line tool that paints every picture and writes it as a PNG into one of two folders named
 * on the command line. pictures() lists each file with its folder, its output depth and the
 * function that paints it. main makes sure both folders exist, then paints each entry in list
 * order, converts it through finished() and saves it. A usage error exits with 2, and the first
 * folder or file that cannot be written exits with 1.
 */
#include "Artwork.h"
#include "Quantizer.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>

namespace {

// Alpha keeps transparency and Rgb24 drops it. The other four go through reduceColours with 16 or
// 256 colours, and the Plain ones pass false as its third argument.
enum class Depth { Alpha, Rgb24, Colours16, Colours16Plain, Colours256, Colours256Plain };

struct Picture {
    // This is an index into main's two-entry folders array, so only 0 and 1 are valid.
    int folder; // 0: the program's images, 1: the catalogue's images
    const char* name;
    Depth depth;
    std::function<QImage()> paint;
};

// The switch covers every enumerator, so the final return is reached only for a value outside
// them.
QImage finished(const QImage& image, Depth depth)
{
    switch (depth) {
    case Depth::Alpha:
        return image.convertToFormat(QImage::Format_ARGB32);
    case Depth::Rgb24:
        return image.convertToFormat(QImage::Format_RGB32);
    case Depth::Colours16:
        return reduceColours(image, 16, true);
    case Depth::Colours16Plain:
        return reduceColours(image, 16, false);
    case Depth::Colours256:
        return reduceColours(image, 256, true);
    case Depth::Colours256Plain:
        return reduceColours(image, 256, false);
    }
    return image;
}

// The list order is the writing order. sitoteca.png appears twice, but in different folders, so
// neither file overwrites the other. Entries that need arguments wrap the call in a lambda, and
// the others pass the function itself.
QList<Picture> pictures()
{
    using namespace Artwork;
    return {
        {0, "sitoteca.png", Depth::Colours16Plain, [] { return programIcon(32); }},
        {0, "sitoteca-48.png", Depth::Alpha, [] { return programIcon(48); }},
        {0, "sitoteca-128.png", Depth::Alpha, [] { return programIcon(128); }},
        {0, "sitoteca-256.png", Depth::Alpha, [] { return programIcon(256); }},
        {0, "skin.png", Depth::Rgb24, skin},
        {0, "bot-sites.png", Depth::Rgb24, buttonSites},
        {0, "bot-ofertas.png", Depth::Rgb24, buttonOfertas},
        // Hot spot (3, 2): the tip of the page's top left corner.
        {0, "cursor-glasses.png", Depth::Alpha, cursorGlasses},
        // Hot spot (22, 16): the arrow's head, in the doorway.
        {0, "cursor-door.png", Depth::Colours16Plain, cursorDoor},
        {0, "cursor-blank.png", Depth::Alpha, cursorBlank},
        {0, "start.png", Depth::Rgb24, start},
        {0, "saida3.png", Depth::Colours256, [] { return exitBall(QColor(208, 208, 204)); }},
        {0, "saida2.png", Depth::Colours256, [] { return exitBall(QColor(250, 240, 176)); }},
        {0, "obra-tamiro.png", Depth::Rgb24, workTamiro},
        {0, "obra-bessul.png", Depth::Rgb24, workBessul},
        {0, "obra-ondira.png", Depth::Colours256, workOndira},
        {0, "obra-ilvana.png", Depth::Rgb24, workIlvana},
        {0, "obra-arranhado.png", Depth::Colours256, workArranhado},
        {0, "obra-gervo.png", Depth::Colours256, workGervo},
        {0, "fundo-agenda.png", Depth::Rgb24, agendaBackground},
        {0, "webscreen-placeholder.png", Depth::Rgb24, webscreenPlaceholder},
        {0, "bot-fecha.png", Depth::Rgb24, buttonFecha},
        {0, "bot-pesquisa.png", Depth::Rgb24, buttonPesquisa},
        {0, "bot-seleccoes.png", Depth::Rgb24, buttonSeleccoes},
        {0, "bot-apaga.png", Depth::Rgb24, buttonApaga},
        {0, "bot-novo.png", Depth::Rgb24, buttonNovo},
        {0, "bot-confirme.png", Depth::Rgb24, buttonConfirme},
        {0, "caixa2.png", Depth::Rgb24, pictureBoxBackground},
        {0, "bot-fecha-lista.png", Depth::Rgb24, buttonFechaLista},
        {0, "bot-seleccao.png", Depth::Rgb24, buttonSeleccao},
        {0, "bot-fecha-seleccoes.png", Depth::Rgb24, buttonFechaSeleccoes},
        {0, "seleccoes-icon.png", Depth::Colours16Plain, seleccoesIcon},
        {0, "despedida-fundo.png", Depth::Rgb24, farewellBackground},
        {0, "logo.png", Depth::Rgb24, logo},
        // Hot spot (16, 16): the middle of the card.
        {0, "cursor-card.png", Depth::Colours16Plain, cursorCard},
        {1, "fundalia.png", Depth::Rgb24, productFundalia},
        {1, "armazex.png", Depth::Rgb24, productArmazex},
        {1, "sitoteca.png", Depth::Rgb24, productSitoteca},
        {1, "vextro.png", Depth::Rgb24, productVextro},
        {1, "kalmo.png", Depth::Rgb24, productKalmo},
    };
}

} // namespace

int main(int argc, char* argv[])
{
    // Painting text needs a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // The argument list includes the program name, so 3 means exactly two folders.
    if (args.size() != 3) {
        err << "usage: sitoteca-artwork <resources/images> <data/images>\n";
        return 2;
    }
    const QDir folders[2] = {QDir(args.at(1)), QDir(args.at(2))};
    // mkpath also returns true for a folder that already exists, so only a real failure stops the
    // run.
    for (const QDir& folder : folders)
        if (!QDir().mkpath(folder.path())) {
            err << "cannot create " << folder.path() << "\n";
            return 1;
        }
    // When a save fails, the files written before it stay on disk.
    for (const Picture& picture : pictures()) {
        const QString path = folders[picture.folder].filePath(QString::fromLatin1(picture.name));
        if (!finished(picture.paint(), picture.depth).save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
