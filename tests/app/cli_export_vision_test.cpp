// `weftora export --vision`: the picture is the window's canvas under "View as" with the same
// vision, pixel for pixel, for the rug and the plan; the design file is not changed.
#include "cli_support.h"

#include "support/scripted_platform.h"
#include "ui/file_commands.h"
#include "ui/form1.h"
#include "ui/vision_view.h"
#include "window/fabric_command.h"

#include <QFile>
#include <QImage>

namespace weftora::cli_test {
namespace {

// Builds the expected picture without the command line: a fresh Form1 on a scripted 1024x768
// platform opens the design, presses Fabric first when the plan is wanted, and only then switches
// the vision. The copy cuts the canvas to the screen, and the conversion gives both sides one
// pixel format, since QImage does not treat images of different formats as equal.
QImage windowAs(const std::string& path, Vision vision, bool plan) {
    ScriptedPlatform platform(1024, 768);
    Form1 form(platform);
    openDesignAtStart(form, path);
    if (plan)
        onFabricClicked(form.window());
    viewAs(form, vision);
    return form.canvas().image().copy(0, 0, 1024, 768).convertToFormat(QImage::Format_RGB32);
}

TEST(ExportVision, PngIsTheWindowViewedAs) {
    QTemporaryDir dir;
    const std::string path = writeDesign(dir, "seen", kDiamond);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read before the first export, so that the last check can show that none of the runs in
    // between touched the design.
    const QByteArray bytes = file.readAll();
    file.close();
    for (const auto& [key, vision] :
         {std::pair{"deutan", Vision::Deutan}, std::pair{"tritan", Vision::Tritan},
          std::pair{"normal", Vision::Normal}}) {
        for (const char* view : {"rug", "plan"}) {
            SCOPED_TRACE(std::string(key) + " " + view);
            const QString png = dir.filePath(QStringLiteral("out.png"));
            const Ran r =
                runCli({"export", path, png.toStdString(), "--view", view, "--vision", key});
            // Every pass writes the same out.png, so a failed run has to stop the test here; going
            // on would compare the picture of the pass before.
            ASSERT_EQ(r.status, cli::kOk) << r.err;
            const QImage got = QImage(png).convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(got == windowAs(path, vision, std::string(view) == "plan"));
        }
    }
    // The simulation changes the picture, and the file stays as it was.
    const QString a = dir.filePath(QStringLiteral("a.png")),
                  b = dir.filePath(QStringLiteral("b.png"));
    ASSERT_EQ(runCli({"export", path, a.toStdString()}).status, cli::kOk);
    ASSERT_EQ(runCli({"export", path, b.toStdString(), "--vision=deutan"}).status, cli::kOk);
    // The loop alone would also pass if the command and the window both ignored the vision; this
    // needs the simulation to change pixels.
    EXPECT_FALSE(QImage(a) == QImage(b));
    // The QFile was closed after the first read, so it can be opened again and reads from the
    // start.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST(ExportVision, AnUnknownVisionIsAUsageFault) {
    QTemporaryDir dir;
    const std::string path = writeDesign(dir, "seen", kDiamond);
    const Ran r =
        runCli({"export", path, dir.filePath("out.png").toStdString(), "--vision", "deuteranopia"});
    EXPECT_EQ(r.status, cli::kUsage);
    EXPECT_NE(r.err.find("--vision must be normal, protan, deutan or tritan"), std::string::npos)
        << r.err;
    // The fault must come before any output is made: a refused word leaves no picture behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.png")));
}

} // namespace
} // namespace weftora::cli_test
