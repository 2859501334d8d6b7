// The window on desktops other than the designed one: the designed button colours under every
// style, the colour chart whole on any screen, and text that stays readable on the fixed
// backgrounds under a dark theme. Contrast is measured from pixels, as a person sees them.
#include "file_test_support.h"
#include "form1_test_support.h"
#include "qt6ct_child.h"

#include "render/qt/canvas_surface.h"
#include "window/list_editors.h"
#include "window/pattern_menu.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

namespace weftora::test {
namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QColor c) {
    const auto linear = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in an area with its background: the commonest colour is the
// background, the text's core the pixel that stands out from it most.
double textContrast(const QImage& image, QRect area) {
    area &= image.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return 0;
    QRgb background = counts.begin()->first;
    for (const auto& [colour, n] : counts)
        if (n > counts[background])
            background = colour;
    double best = 1;
    for (const auto& entry : counts)
        best = std::max(best, contrast(QColor(entry.first), QColor(background)));
    return best;
}

// Inside the widget's frame, where its text stands.
double textContrast(QWidget* w, int inset = 3) {
    const QImage image = w->grab().toImage();
    return textContrast(image, image.rect().adjusted(inset, inset, -inset, -inset));
}

TEST(ButtonFaces, TheDesignedColoursAreSolidUnderEveryStyle) {
    Window w;
    Form1& f = w.open();
    f.window().show(Control::DisplayFileButton);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const struct {
        QPushButton* button;
        QColor colour;
    } faces[] = {{f.button(Control::RugWidthButton), QColor(255, 0, 0)},
                 {f.button(Control::PicksPerInchButton), QColor(255, 0, 0)},
                 {f.button(Control::DisplayFileButton), QColor(0, 255, 255)}};
    QStringList styles = QStyleFactory::keys();
    styles.prepend(QString()); // the application's own
    for (const QString& name : styles) {
        SCOPED_TRACE(name.isEmpty() ? std::string("application style") : name.toStdString());
        std::unique_ptr<QStyle> style(name.isEmpty() ? nullptr : QStyleFactory::create(name));
        for (const auto& face : faces) {
            SCOPED_TRACE(face.button->objectName().toStdString());
            if (style)
                face.button->setStyle(style.get());
            const QImage image = face.button->grab().toImage();
            int designed = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    designed += image.pixelColor(x, y) == face.colour;
            // The face: all but the edges and the caption.
            EXPECT_GT(designed, image.width() * image.height() / 2)
                << "of " << image.width() << " x " << image.height();
            face.button->setStyle(nullptr);
        }
    }
}

struct Screen {
    const char* name;
    int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

class OnScreen : public testing::TestWithParam<Screen> {};

TEST_P(OnScreen, TheColourChartIsWholeAtItsFirstOpening) {
    Window w(GetParam().width, GetParam().height);
    Form1& f = w.open();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    onColoursClicked(f.window());
    QCoreApplication::processEvents();
    // As the picture box shows it: the lower right corner of every cell, clear of its number.
    const QImage shown = f.chartWidget()->grab().toImage();
    const Layout& l = f.state().layout;
    for (int n = 1; n <= 90; ++n) {
        SCOPED_TRACE(n);
        const int r = (n - 1) / 9 + 1, k = (n - 1) % 9 + 1;
        const QPoint corner(static_cast<int>(400.0f * k / l.ScaleX) - 3,
                            static_cast<int>(400.0f * r / l.ScaleY) - 3);
        EXPECT_EQ(shown.pixelColor(corner), toQColor(f.state().palette.entries[n]));
    }
}

const Screen kScreens[] = {
    {"s1024x768", 1024, 768}, {"s1920x1080", 1920, 1080}, {"s1280x1024", 1280, 1024}};
INSTANTIATE_TEST_SUITE_P(Screens, OnScreen, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

TEST(SmallWindow, ScrollBarsReachEveryControlAndTheWholeRugUntilTheLayoutFits) {
    Window w;
    Form1& f = w.open();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QScrollBar* across = f.scrollArea()->horizontalScrollBar();
    QScrollBar* down = f.scrollArea()->verticalScrollBar();

    f.resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
    // The client holds every control and the rug area, and scrolling reaches its far edges.
    const QRect client = f.clientWidget()->rect();
    for (QWidget* c : f.clientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(c->objectName().toStdString());
        QRect g = c->geometry();
        // The picture box shows nothing beyond its chart.
        if (c == f.chartWidget())
            g.setSize(QSize(static_cast<int>(3600 / f.state().layout.ScaleX),
                            static_cast<int>(4000 / f.state().layout.ScaleY)));
        EXPECT_TRUE(client.contains(g));
    }
    EXPECT_GE(client.width(), 14500 / f.state().layout.ScaleX);
    EXPECT_GE(client.height(), 8500 / f.state().layout.ScaleY);
    EXPECT_EQ(across->maximum(), client.width() - f.scrollArea()->viewport()->width());
    EXPECT_EQ(down->maximum(), client.height() - f.scrollArea()->viewport()->height());

    // At the designed size the client fills the window without scroll bars, as it did before
    // it had any. (The offscreen screen is 800 x 600 pixels, so a maximized window there is
    // smaller than this window's layout and rightly scrolls.)
    f.resize(1024, 768);
    QCoreApplication::processEvents();
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    EXPECT_EQ(f.clientWidget()->size(), f.scrollArea()->viewport()->size());
    EXPECT_EQ(f.clientWidget()->pos(), QPoint(0, 0));
}

TEST_P(OnScreen, TheLayoutFitsAMaximizedWindow) {
    // Room for a title bar, the menu bar and a desktop panel: a maximized window shows the
    // whole layout without scroll bars.
    Window w(GetParam().width, GetParam().height);
    Form1& f = w.open();
    const QSize layout = f.layoutSize();
    EXPECT_LE(layout.width(), GetParam().width);
    EXPECT_LE(layout.height(), GetParam().height - 90);
    EXPECT_EQ(f.clientWidget()->minimumSize(), layout);
}

// The dark theme is the desktop's (qt6ct and its "darker" scheme), so it must be in place
// before the application starts: the test runs its second half in a child process.
constexpr const char* kChildSwitch = "WEFTORA_DARK_THEME_CHILD";
constexpr const char* kDarker = "/usr/share/qt6ct/colors/darker.conf";

TEST(DarkTheme, TextOnTheFixedBackgroundsStaysReadable) {
    if (!QFile::exists(QString::fromLatin1(kDarker)))
        GTEST_SKIP() << "qt6ct is not installed (scripts/setup.sh --test installs it)";
    test::runUnderQt6ct(QByteArray("color_scheme_path=") + kDarker +
                            "\ncustom_palette=true\nstyle=Fusion\n",
                        kChildSwitch, QStringLiteral("DarkThemeChild.*"));
}

class DarkThemeChild : public FileTest {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty(kChildSwitch))
            GTEST_SKIP() << "runs inside DarkTheme.TextOnTheFixedBackgroundsStaysReadable";
        FileTest::SetUp();
        f().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
    }
    void expectReadable(QWidget* w) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_FALSE(w->isHidden());
        EXPECT_GE(textContrast(w), 4.5);
    }
    void typeInto(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        QCoreApplication::processEvents();
    }
};

TEST_F(DarkThemeChild, CaptionsTypedTextAndThePickersListsKeepTheirContrast) {
    // The theme took hold: a dark window with light text.
    ASSERT_LT(QApplication::palette().color(QPalette::Window).lightness(), 80);
    ASSERT_GT(QApplication::palette().color(QPalette::WindowText).lightness(), 180);

    onSizesClicked(f().window());
    expectReadable(f().label(Control::SizePrompt));
    typeInto(f().textBox(Control::SizeBox), QStringLiteral("50 50"));
    expectReadable(f().textBox(Control::SizeBox));
    onSizesCancelClicked(f().window());

    onColoursClicked(f().window());
    expectReadable(f().label(Control::ColourPrompt));
    onColoursCancelClicked(f().window());

    onZigZagClicked(f().window());
    onReversalsClicked(f().window());
    expectReadable(f().label(Control::ReversalPrompt));
    typeInto(f().textBox(Control::ReversalBox), QStringLiteral("2 4 6"));
    expectReadable(f().textBox(Control::ReversalBox));
    onReversalsCancelClicked(f().window());

    makeFolder("designs");
    put("rug1.dmd", fixtureBytes("startup.dmd"));
    put("rug2.dmd", fixtureBytes("startup.dmd"));
    Form3& picker = getFile();
    for (QWidget* label :
         {static_cast<QWidget*>(picker.fileHint()), static_cast<QWidget*>(picker.folderHint()),
          static_cast<QWidget*>(picker.driveLabel())})
        expectReadable(label);
    expectReadable(picker.driveList());
    // A row that is not selected, in each list: the selection is the theme's own.
    for (QListWidget* list : {picker.folderList(), picker.fileList()}) {
        SCOPED_TRACE(list->objectName().toStdString());
        QListWidgetItem* row = nullptr;
        for (int i = 0; i < list->count() && !row; ++i)
            if (!list->item(i)->isSelected() && list->item(i) != list->currentItem())
                row = list->item(i);
        ASSERT_NE(row, nullptr);
        const QImage image = list->viewport()->grab().toImage();
        EXPECT_GE(textContrast(image, list->visualItemRect(row)), 4.5);
    }
    // The picked file's button, cyan as designed.
    click(picker.fileList(), item(picker.fileList(), QStringLiteral("rug1.dmd")));
    expectReadable(f().button(Control::DisplayFileButton));
}

} // namespace
} // namespace weftora::test
