// Developer tool: draws the chart screen's frames, labels and a sample of each font, and shows
// them in this terminal or writes them as PNG files.
//
//   gfx_demo [--picture NAME] [--png FILE] [--raw] [--mode auto|kitty|sixel|symbols] [--toolkit]
//
// NAME is one of assessing, line, bar, pf, fonts (default: all of them in turn, a key between).
// --png writes the picture at the display's 4:3 shape (--raw: the 640 by 350 pixels) and
// shows nothing; with all pictures, FILE gets the picture's name before ".png".
// --toolkit runs a desktop on the real terminal backend: F2 and F3 show the line and bar
// charts through the toolkit's graphics session, and the key that ends a chart is then handled
// by the event loop (F2 at a chart starts the next one, Alt-X ends the program); a window lists
// the keys the loop got.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "charts/chart_frame.h"
#include "charts/chart_screen.h"
#include "charts/graphics_session.h"
#include "charts/price_scale.h"
#include "charts/toolkit_graphics_session.h"
#include "db/price_record.h"
#include "dialogs/message_box.h"
#include "gfx/headless_presenter.h"
#include "gfx/png_writer.h"
#include "gfx/terminal_presenter.h"
#include "platform/tty.h"
#include "ui/application.h"
#include "ui/key_names.h"
#include "ui/size_guard.h"
#include "ui/static_text.h"
#include "ui/window.h"
#include "ui_terminal/terminal_backend.h"

using namespace vantrel;

namespace {

constexpr const char* kName = "British Home Stores            ";

// The result has 30 records whatever count is; the loop fills the first count of them by index, so
// count must stay between 0 and 30. drawBar asks for 24 and still gets 30, with the last six left
// as constructed.
std::vector<PriceRecord> samplePoints(int count) {
    std::vector<PriceRecord> points(30);
    for (int p = 0; p < count; ++p) {
        char date[32];
        // The day stays within 1 to 28, so it exists in every month, and the month moves on every
        // ten points. For p = 10 the day is 1 + 30 % 28 = 3 and the month 6 + 1 = 7, giving
        // "03-07-1993".
        std::snprintf(date, sizeof date, "%02d-%02d-1993", 1 + (p * 3) % 28, 6 + p / 10);
        points[p].DateText = date;
        points[p].Close = 8.2 + 3.5 * std::sin(p / 4.0) + p * 0.08;
        // The cosine term lies between -0.3 and 0.3, so High is at least 0.3 above Close, while
        // Low is 0.7 below it. For p = 0 the three are High 9.1, Close 8.2 and Low 7.5.
        points[p].High = points[p].Close + 0.6 + 0.3 * std::cos(p);
        points[p].Low = points[p].Close - 0.7;
        // The absolute value keeps the volume between 20000 and 35000. drawLine divides by the
        // largest volume, which therefore cannot be zero.
        points[p].Volume = 20000 + static_cast<int>(15000 * std::fabs(std::sin(p / 3.0)));
    }
    return points;
}

// Needs graphics already started, which drawPicture does. The axis top has to be known before the
// labels and the curve are drawn, because both are placed by it.
void drawLine(int country) {
    std::vector<PriceRecord> pts = samplePoints(30);
    gfx::ChartDisplay& g = ChartGraphics();
    DrawLineChartFrame(kName);
    double v = 0;
    // Only closes are plotted here, so the highest close alone decides the axis; drawBar has to
    // take the highs into account as well.
    for (const auto& r : pts) v = std::max(v, r.Close);
    AxisTop = AxisTopFor(v);
    DrawPriceLabels(AxisTop, PriceLabelLayout::LineChart, country);
    DrawDateLabels(pts);
    g.setColor(11);
    // Puts the pen on the first point, which is why the loop below starts at the second. Points
    // are 20 pixels apart, so the thirtieth lands at 54 + 580 = 634, still inside the 640 pixel
    // width. Every PriceRow call for the curve must get the same axis top, 250 and 200, or the
    // points would not share a scale.
    g.moveTo(54, PriceRow(pts[0].Close, AxisTop, 250, 200));
    g.setDisplayedPage(1);
    for (int p = 2; p <= 30; ++p)
        g.lineTo(54 + 20 * (p - 1), PriceRow(pts[p - 1].Close, AxisTop, 250, 200));
    int vmax = 0;
    for (const auto& r : pts) vmax = std::max(vmax, r.Volume);
    g.setFillStyle(gfx::FillStyle::Solid, 12);
    g.setColor(4);
    for (int p = 1; p <= 30; ++p) {
        int x = 54 + 20 * (p - 1);
        // Scales the largest volume to 50 rows. The cast matters: with integer division every
        // volume below the largest would give height 0. A volume of 20000 against a largest of
        // 34984 gives 28.6, rounded to 29, so that bar reaches from row 300 up to row 271.
        int h = static_cast<int>(std::round(static_cast<double>(pts[p - 1].Volume) / vmax * 50));
        // The bar reaches four pixels to each side of its point on the curve. The first covers 50
        // to 58 and the second starts at 70, so neighbours stay apart.
        g.bar3d(x - 4, 300, x + 4, 300 - h, 2, true);
    }
}

void drawBar(int country) {
    std::vector<PriceRecord> pts = samplePoints(24);
    gfx::ChartDisplay& g = ChartGraphics();
    DrawChartFrame(true, kName);
    double v = 0;
    // The vertical strokes reach up to the highs, so an axis based on closes alone could be too
    // low for them.
    for (const auto& r : pts) v = std::max({v, r.High, r.Close});
    AxisTop = AxisTopFor(v);
    DrawPriceLabels(AxisTop, PriceLabelLayout::BarChart, country);
    DrawDateLabels(pts);
    g.setDisplayedPage(1);
    g.setColor(11);
    for (int p = 1; p <= 24; ++p) {
        int x = 54 + 20 * (p - 1);
        const PriceRecord& r = pts[p - 1];
        // Each period is a four pixel tick to the right at the close and a vertical stroke from
        // high to low. All four rows use the same 300 and 250, which keeps the tick at its correct
        // height on the stroke.
        g.line(x, PriceRow(r.Close, AxisTop, 300, 250), x + 4,
               PriceRow(r.Close, AxisTop, 300, 250));
        g.line(x, PriceRow(r.High, AxisTop, 300, 250), x, PriceRow(r.Low, AxisTop, 300, 250));
    }
}

void drawPointAndFigure(int country) {
    gfx::ChartDisplay& g = ChartGraphics();
    DrawChartFrame(false, kName);
    // There are no price records behind this picture, so the axis top is fixed; 11 clears the
    // highest close listed below, 10.6.
    AxisTop = 11;
    DrawPriceLabels(AxisTop, PriceLabelLayout::BarChart, country);
    g.setDisplayedPage(1);
    g.setColor(11);
    g.setTextStyle(gfx::FontId::Small, gfx::TextDirection::Vertical, 2);
    // The columns of the closes 10, 10.3, 10.2, 10.6, 9.9, 9.4, 9.0, 9.8, 10.4, 9.8.
    struct Column {
        // These are pixel rows written out by hand, not results of PriceRow. Changing AxisTop
        // would move the price labels but leave the marks where they are.
        int y;
        const char* marks;
    } columns[] = {{59, "xxx"}, {75, "ooo"}, {64, "x"}, {77, "o"}};
    int x = 50;
    // Vertical text makes each string one column of marks, and the columns stand five pixels
    // apart, at x = 50, 55, 60 and 65.
    for (const auto& c : columns) {
        g.moveTo(x, c.y);
        g.outText(c.marks);
        x += 5;
    }
}

void drawFonts() {
    gfx::ChartDisplay& g = ChartGraphics();
    g.setDisplayedPage(1);
    struct Sample {
        gfx::FontId font;
        int size;
        int colour;
        const char* label;
    } samples[] = {
        {gfx::FontId::Bitmap, 1, 14, "font 0 (8x8 bitmap), size 1"},
        {gfx::FontId::Bitmap, 2, 14, "font 0, size 2"},
        {gfx::FontId::Triplex, 2, 12, "font 1 (triplex), size 2"},
        {gfx::FontId::Triplex, 4, 15, "font 1, size 4"},
        {gfx::FontId::Small, 2, 15, "font 2 (small), size 2"},
        {gfx::FontId::Small, 4, 11, "font 2, size 4"},
        {gfx::FontId::Bold, 2, 10, "font 3 (bold), size 2"},
        {gfx::FontId::Bold, 4, 13, "font 3, size 4"},
    };
    const char* lines[] = {" !\"#$%&'()*+,-./0123456789:;<=>?", "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_",
                           "`abcdefghijklmnopqrstuvwxyz{|}~"};
    int y = 2;
    for (const auto& s : samples) {
        g.setColor(7);
        // The text style stays set between calls, so the label font has to be chosen again in each
        // round; otherwise a label would appear in the previous sample's font.
        g.setTextStyle(gfx::FontId::Bitmap, gfx::TextDirection::Horizontal, 1);
        g.outTextXY(2, y, s.label);
        y += 9;
        g.setColor(s.colour);
        g.setTextStyle(s.font, gfx::TextDirection::Horizontal, s.size);
        // Sizes above 2 show only the first 32 characters. The smaller ones get 64 on one row,
        // which in the 8 pixel wide bitmap font at size 1 takes 512 of the 640 pixels.
        std::string all = std::string(lines[0]) + (s.size > 2 ? "" : lines[1]);
        g.outTextXY(2, y, all);
        // The height is asked for after the sample's own style is set, so the step down fits that
        // font and size. Asking earlier would measure the label font.
        y += g.textHeight() + 4;
        // The size 4 samples have no lower-case row, so y moves down only once for them.
        if (s.size <= 2 || s.font == gfx::FontId::Bitmap) {
            g.outTextXY(2, y, lines[2]);
            y += g.textHeight() + 6;
        }
    }
    g.setTextStyle(gfx::FontId::Small, gfx::TextDirection::Vertical, 2);
    g.setColor(15);
    g.outTextXY(620, 10, "21-06-93 reads upwards");
}

// Starts graphics afresh for each picture and, on success, leaves them running: the caller must
// end them with FinishChart or LeaveGraphics before the next call. False means either that
// graphics did not start or that the name is unknown. The assessing page comes first for every
// picture, and for "assessing" it is the whole result.
bool drawPicture(const std::string& name, int country) {
    if (!StartGraphics()) return false;
    ShowAssessingPage();
    if (name == "assessing") return true;
    if (name == "line")
        drawLine(country);
    else if (name == "bar")
        drawBar(country);
    else if (name == "pf")
        drawPointAndFigure(country);
    else if (name == "fonts")
        drawFonts();
    else
        return false;
    return true;
}

constexpr std::uint16_t kLineChartCommand = 200;
constexpr std::uint16_t kBarChartCommand = 201;

// A desktop that shows charts from its status keys and lists the keys its event loop handles.
class ToolkitDemo : public ui::Application {
  public:
    explicit ToolkitDemo(ui::Backend& backend) : Application(backend) {
        setStatusItems({{"~F2~ Line chart", ui::key::F2, kLineChartCommand},
                        {"~F3~ Bar chart", ui::key::F3, kBarChartCommand},
                        {"~Alt-X~ Exit", ui::key::AltX, ui::cm::Quit}});
        auto window =
            std::make_unique<ui::Window>(ui::Rect(2, 1, 62, 10), "Keys the event loop got", 1);
        keys_ = window->add<ui::StaticText>(ui::Rect(2, 1, 58, 8), "(none yet)");
        insertWindow(std::move(window));
    }
    void getEvent(ui::Event& e) override {
        Application::getEvent(e);
        // The status line has already turned its own keys into their commands.
        std::string name;
        if (e.what == ui::EventKind::Key) name = ui::keyName(e.key.code);
        if (e.what == ui::EventKind::Command && e.message.command == kLineChartCommand) name = "F2";
        if (e.what == ui::EventKind::Command && e.message.command == kBarChartCommand) name = "F3";
        if (name.empty()) return;
        seen_ = (seen_.empty() ? "" : seen_ + " ") + name;
        if (seen_.size() > 300) seen_.erase(0, seen_.size() - 300);
        keys_->setText(seen_);
    }
    void handleEvent(ui::Event& e) override {
        Application::handleEvent(e);
        if (e.what != ui::EventKind::Command) return;
        const std::uint16_t c = e.message.command;
        if (c != kLineChartCommand && c != kBarChartCommand) return;
        e.clear();
        if (!drawPicture(c == kLineChartCommand ? "line" : "bar", 1)) {
            ShowMessage(this, "Charting aborted - unable to continue...", "Graphics Error");
            return;
        }
        FinishChart();
    }

  private:
    ui::StaticText* keys_ = nullptr;
    std::string seen_;
};

int runToolkit() {
    // The presenter asks the terminal its question before the toolkit reads any keys.
    std::unique_ptr<gfx::TerminalPresenter> terminal = gfx::openTerminalPresenter();
    ui::terminal::TerminalBackend backend;
    if (!backend.start()) {
        std::fprintf(stderr, "gfx_demo: needs a terminal\n");
        return 1;
    }
    int code = 0;
    {
        ui::SizeGuard guarded(backend);
        ToolkitDemo app(guarded);
        InstallGraphicsSession(ToolkitGraphicsSession(
            app, terminal.get(), [&app](std::string_view text, std::string_view title) {
                ShowMessage(&app, std::string(text), std::string(title));
            }));
        app.run();
        InstallGraphicsSession({});
    }
    backend.stop();
    std::printf("graphics mode: %s\n",
                terminal ? std::string(gfx::graphicsModeName(terminal->mode())).c_str() : "none");
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string picture, png, mode;
    bool raw = false, toolkit = false;
    int country = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that takes a value matches only when another argument follows. A trailing
        // "--png" therefore falls through to the usage text and exit code 2.
        if (a == "--picture" && i + 1 < argc)
            picture = argv[++i];
        else if (a == "--png" && i + 1 < argc)
            png = argv[++i];
        else if (a == "--mode" && i + 1 < argc)
            mode = argv[++i];
        else if (a == "--country" && i + 1 < argc)
            country = std::atoi(argv[++i]);
        else if (a == "--raw")
            raw = true;
        else if (a == "--toolkit")
            toolkit = true;
        else {
            std::fprintf(
                stderr,
                "usage: gfx_demo [--picture assessing|line|bar|pf|fonts] [--png FILE] [--raw] "
                "[--mode auto|kitty|sixel|symbols] [--country N] [--toolkit]\n");
            return 2;
        }
    }
    // Has to happen before either path opens a terminal presenter. Without --mode, a value already
    // in the environment is kept.
    if (!mode.empty()) setenv("VANTREL_GRAPHICS", mode.c_str(), 1);
    if (toolkit) return runToolkit();
    std::vector<std::string> names =
        picture.empty() ? std::vector<std::string>{"assessing", "line", "bar", "pf", "fonts"}
                        : std::vector<std::string>{picture};
    if (!png.empty()) {
        gfx::HeadlessPresenter headless;
        GraphicsSession session;
        // No waitForKey is set for files, so this path ends each picture with LeaveGraphics where
        // the terminal path calls FinishChart.
        session.presenter = &headless;
        InstallGraphicsSession(session);
        for (const auto& n : names) {
            if (!drawPicture(n, country)) return 1;
            // The file is written from the presenter, not from the chart display, so the finished
            // picture has to be passed on first.
            RefreshChartScreen();
            std::string file = png;
            // With several pictures, "out.png" becomes "out-bar.png" for "bar". If FILE has no
            // ".png", rfind finds nothing and substr keeps the whole name, so "out" gives
            // "out-bar.png" too.
            if (names.size() > 1) file = png.substr(0, png.rfind(".png")) + "-" + n + ".png";
            if (!headless.writePng(file, !raw)) {
                std::fprintf(stderr, "gfx_demo: cannot write %s\n", file.c_str());
                return 1;
            }
            std::printf("%s\n", file.c_str());
            LeaveGraphics();
        }
        return 0;
    }
    std::unique_ptr<gfx::TerminalPresenter> terminal = gfx::openTerminalPresenter();
    if (!terminal) {
        std::fprintf(stderr, "gfx_demo: this terminal can show no picture\n");
        return 1;
    }
    platform::Tty& tty = platform::Tty::instance();
    // In raw mode a single key press arrives without Enter, which the wait between pictures relies
    // on.
    tty.enterRaw();
    GraphicsSession session;
    session.presenter = terminal.get();
    // The bytes read are dropped: the key only ends the wait and has no other effect.
    session.waitForKey = [&tty] { tty.readSome(-1); };
    InstallGraphicsSession(session);
    for (const auto& n : names) {
        if (!drawPicture(n, country)) return 1;
        FinishChart();
    }
    tty.leaveRaw();
    std::printf("graphics mode: %s\n",
                std::string(gfx::graphicsModeName(terminal->mode())).c_str());
    return 0;
}
