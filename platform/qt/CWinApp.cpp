// The application object's start-up over Qt, its icons and fonts.
#include "CWinApp.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <map>
#include <memory>

#include "GbkText.h"
#include "QtText.h"
#include "QtTranslations.h"
#include "Resources.h"

namespace {

// Icons live until the window system goes down.
std::map<UINT, std::unique_ptr<QIcon>>& IconCache()
{
    // A function-local static, so the map exists from its first use.
    static std::map<UINT, std::unique_ptr<QIcon>> cache;
    return cache;
}

// Registered as a Qt post routine, so the icons are destroyed while QApplication is torn down.
void ReleaseIcons() { IconCache().clear(); }

} // namespace

HICON CWinApp::LoadIcon(UINT id) const
{
    auto& cache = IconCache();
    // Each id is loaded once. Later calls return the same handle, which is the cached QIcon's
    // address and stays valid until ReleaseIcons runs.
    auto it = cache.find(id);
    if (it != cache.end())
        return reinterpret_cast<HICON>(it->second.get());
    const IconResource* resource = FindIconResource(id);
    // Without a running QApplication, no icon is built, since pixmaps need one.
    if (!resource || !qApp)
        return nullptr;
    // The cleanup is registered only when the first icon is stored.
    if (cache.empty())
        qAddPostRoutine(ReleaseIcons);
    auto icon = std::make_unique<QIcon>();
    // Each PNG image of the resource becomes one size of the icon. An image that fails to decode
    // is skipped, which can leave an empty icon that is still cached.
    for (std::size_t i = 0; i < resource->imageCount; ++i) {
        QPixmap image;
        if (image.loadFromData(resource->images[i].png, static_cast<uint>(resource->images[i].size), "PNG"))
            icon->addPixmap(image);
    }
    HICON handle = reinterpret_cast<HICON>(icon.get());
    cache[id] = std::move(icon);
    return handle;
}

BOOL AfxEnableControlContainer() { return TRUE; }
BOOL Enable3dControlsStatic() { return TRUE; }

void AfxInstallFontSubstitutes()
{
    QFont::insertSubstitution(QString::fromUtf16(u"宋体"), QStringLiteral("AR PL UMing CN"));
    QFont::insertSubstitution(QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

int AfxWinMain(int argc, char** argv)
{
    // Runs before QApplication is built.
    AfxInstallFontSubstitutes();
    QApplication application(argc, argv);
    InstallQtTranslations(QLocale::system());
    // Every text of the window passes through the GBK converters: without them the dialog would
    // show empty texts and refuse every character. Its message is plain ASCII, shown unconverted.
    if (std::string missing = MissingConverter(); !missing.empty()) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromStdString(MissingConverterMessage(missing)));
        return 1;
    }
    if (const VersionResource* version = FindVersionResource(1)) {
        QApplication::setApplicationName(QStringFromGbk(version->internalName));
        QString number = QStringFromGbk(version->productVersion);
        QApplication::setApplicationVersion(
            number.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')));
    }
    QApplication::setDesktopFileName(QStringLiteral(VUVU_APP_ID));

    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    // A failed InitInstance ends with ExitInstance's status. Otherwise the event loop's status is
    // returned and ExitInstance's is ignored.
    if (!app->InitInstance())
        return app->ExitInstance();
    int result = QApplication::exec();
    app->ExitInstance();
    return result;
}
