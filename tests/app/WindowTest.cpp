#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"
#include "tests/support/GameTest.h"
#include "tests/support/Paths.h"

#include <fmt/core.h>

#include <csignal>

namespace nl {
namespace {

/// An X server with no monitor, whose picture can be read from a file.
class VirtualDisplay {
public:
    VirtualDisplay(const std::filesystem::path& folder, int width, int height)
        : folder_(folder), server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder,
                                    "-screen", "0", fmt::format("{}x{}x24", width, height)},
                                   folder / "display") {
        EXPECT_TRUE(eventually([this] { return !number().empty(); }));
        setenv("DISPLAY", (":" + number()).c_str(), 1);
    }

    ~VirtualDisplay() { server_.stop(SIGTERM); }

    void click(Point at) const {
        const std::vector<std::string> command{
            "xdotool", "mousemove", formatNumber(std::trunc(at.x)), formatNumber(std::trunc(at.y)), "click", "1"};
        EXPECT_EQ(ChildProcess(command, folder_ / "xdotool").wait(), 0);
    }

    /// Whether every pixel of `colour` in that area of the expected picture is of that colour on the display too.
    bool shows(const Bitmap& expected, const Rect& area, Rgb colour) const {
        const std::string dump = readFile(folder_ / "Xvfb_screen0");
        const auto byteAt = [&](std::size_t at) { return std::uint32_t{static_cast<unsigned char>(dump.at(at))}; };
        const auto headerAt = [&](std::size_t at) {
            return byteAt(at + 1) << 16 | byteAt(at + 2) << 8 | byteAt(at + 3);
        };
        const std::size_t pixels = headerAt(0) + 12 * headerAt(76);
        for (int y = toInt(area.y); y < area.bottom(); ++y) {
            for (int x = toInt(area.x); x < area.right(); ++x) {
                const std::size_t at = pixels + y * headerAt(48) + x * 4;
                if (expected.at(x, y).rgb() == colour &&
                    (byteAt(at + 2) << 16 | byteAt(at + 1) << 8 | byteAt(at)) != colour) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    /// Empty until the server has printed it, after its complaints about the numbers that are taken.
    std::string number() const {
        for (const std::string& line : split(exists(folder_ / "display") ? readFile(folder_ / "display") : "", '\n')) {
            if (!line.empty() && !std::isnan(parseNumber(line))) {
                return line;
            }
        }
        return "";
    }

    std::filesystem::path folder_;
    ChildProcess server_;
};

class ARealWindow : public GameTest, public testing::WithParamInterface<std::array<int, 2>> {
protected:
    Rect deviceAreaOf(std::string_view text) {
        return Transform::of({}, Screen::SCALE, Screen::SCALE).apply(game().findLabel(text)->screenBounds());
    }

    /// Whether the display comes to show that label just where, and as large as, the driver's game has it.
    bool comesToShow(const VirtualDisplay& display, std::string_view text) {
        const Bitmap expected = game().screenshot();
        const Rect area = deviceAreaOf(text);
        const auto label = game().findLabel(text);
        label->visible = false;
        const Bitmap blank = game().screenshot();
        label->visible = true;
        for (int x = toInt(area.x), y = toInt(area.centre().y); x < area.right(); ++x) {
            if (expected.at(x, y) != blank.at(x, y)) {
                return eventually([&] { return display.shows(expected, area, expected.at(x, y).rgb()); });
            }
        }
        return false;
    }
};

TEST_P(ARealWindow, OpensAtTheRightScaleAndTakesTheMouse) {
    std::tie(options.width, options.height) = std::tuple(GetParam()[0], GetParam()[1]);
    const VirtualDisplay display(scratch(), options.width, options.height);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Or else the bus library tries to launch a bus for the new display, and leaks when it cannot.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    ChildProcess program({programPath("nightloom"), "--home", scratch() / "other", "--screen",
                          fmt::format("{}x{}", options.width, options.height)},
                         scratch() / "output");

    game().wait(200);
    ASSERT_TRUE(comesToShow(display, "CREDITS")) << readFile(scratch() / "output");
    display.click(deviceAreaOf("CREDITS").centre());
    play("tap-text CREDITS\nwait 60");
    EXPECT_TRUE(comesToShow(display, "The Nightloom developers"));
    EXPECT_EQ(program.stop(SIGTERM), 0) << readFile(scratch() / "output");
}

INSTANTIATE_TEST_SUITE_P(, ARealWindow,
                         testing::Values(std::array{1920, 1080}, std::array{1334, 750}, std::array{800, 480}));

} // namespace
} // namespace nl
