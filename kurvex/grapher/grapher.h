// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "engine.h"
#include "graph_state.h"
#include "pi.h"
#include "pointer_reading.h"
#include "table_of_values.h"

namespace kurvex {

// The texts of the control band's edit boxes and the units choice, as the window shows them.
struct Boxes {
    std::string Equation, LowLim, HighLim, SpecX, SpecY, MaxX, MaxY;
    int PiItemIndex = 1;  // 0 "Units", 1 "Times Pi"

    bool operator==(const Boxes&) const = default;
};

// What the window lends the commands: its message box, its picture and its locale, and a hook
// that a long scan reports to every few samples with the samples done and W. When the hook
// answers false the Go is abandoned.
struct Services {
    MessageSink& messages;
    Canvas& picture;
    std::string decimalSeparator = ".";
    std::function<std::string(const std::string&)> lowerCase;
    std::function<bool(int done, int total)> progress;
};

// What a Go changes before it draws or writes anything: the store, the limits and the flags.
// An abandoned Go puts it back whole; the table stands apart, so keeping a copy costs little.
struct RunState {
    GraphState state_;
    std::string equation_;
    bool timesPi_ = false;
    bool limitsTimesPi_ = false;  // the limits were read times pi
    long double lowX_ = 0, highX_ = 0, xRange_ = 0, xIncrement_ = 0;
    long double minY_ = 0, xAtMinY_ = 0, specYValue_ = 0, prevTanArg_ = 0;
    bool anyValid_ = false;
    bool mathError_ = false, tanCut_ = false, syntaxError_ = false;
};

// The grapher's state and its commands, apart from any window: Go reads the boxes, scans the
// range, draws on the picture, writes the output boxes and the table. A failure raises the
// conversion fault or a math fault, leaving everything as far as the command had got.
class Grapher : private RunState {
public:
    // Samples between two reports to the progress hook.
    static constexpr int kProgressEvery = 8;

    static constexpr long double kPi = kurvex::kPi;

    // The store and the table follow W; the picture is W wide and pictureHeight high.
    void Resize(int sampleCount, int pictureHeight, int windowHeight);

    // False when the progress hook abandoned the Go: the grapher, the boxes and the picture are
    // then as they were before it.
    bool GoButtonClick(Boxes& boxes, Services& services);
    void PrepareRun(const Boxes& boxes, const Services& services);
    // False when abandoned, before anything is drawn or written.
    bool ScanRange(long double& maxY, long double& xAtMaxY, Boxes& boxes, Services& services);
    void EmptyTableRows();  // Clear's last step, after its PrepareRun

    const GraphState& State() const { return state_; }
    // Table cell (column, row); row 0 holds the headings, rows 1..W the samples.
    const std::string& Cell(int column, int row) const { return table_.Cell(column, row); }
    int TableRowCount() const { return table_.RowCount(); }

    long double LowX() const { return lowX_; }
    long double HighX() const { return highX_; }
    long double XIncrement() const { return xIncrement_; }
    long double PrevTanArg() const { return prevTanArg_; }
    const std::string& Equation() const { return equation_; }
    // The scales of the Go that last wrote the table, for reading the picture back.
    const DrawingScale& LastDrawing() const { return lastDrawing_; }
    // The encoded equations whose curves the picture shows, in the order they were drawn.
    const std::vector<std::string>& CurvesDrawn() const { return curvesDrawn_; }

private:
    bool Go(Boxes& boxes, Services& services);
    void ReadLimits(const Boxes& boxes, const Services& services);
    bool ScanSample(int i, long double& maxY, long double& xAtMaxY, Services& services);
    bool Abandoned(int done, const Services& services) const;
    void ReportExtremes(long double& maxY, long double& xAtMaxY, Boxes& boxes,
                        const Services& services);
    void Draw(Services& services, long double maxY, const Boxes& boxes);
    void EvaluateSpecificX(Boxes& boxes, Services& services);
    void WriteTable(const Services& services);
    void RememberDrawing(bool drawn, long double maxY, const Services& services);

    int pictureHeight_ = 0;
    TableOfValues table_;
    DrawingScale lastDrawing_;
    std::vector<std::string> curvesDrawn_;
};

}  // namespace kurvex
