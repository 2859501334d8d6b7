// The six numeric prompts behind the parameter buttons: the input box, the checks of the answer,
// the loop back to the box on a refused answer, and the redraw of the accepted design.
#pragma once

namespace weftora {

class MainWindow;

void onRugWidthClicked(MainWindow& w);
void onRugLengthClicked(MainWindow& w);
void onPicksPerInchClicked(MainWindow& w);
void onUnwovenWidthClicked(MainWindow& w);
void onRepeatRatioClicked(MainWindow& w);
void onShwooshIncrementClicked(MainWindow& w);

} // namespace weftora
