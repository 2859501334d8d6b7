// The cutting sheet as a picture: the pixels the Cutting list window shows, and the PNG and SVG
// files `weftora plan --diagram` writes, all from one drawing on one kind of surface.
#pragma once

#include "model/cutting_list.h"

#include <QImage>
#include <string>

namespace weftora {

// Pixels across the sheet, and the most a diagram, and all of them, may take down it, in the
// window and in files: ninety colours stay a picture of tens of megabytes, not of a gigabyte.
inline constexpr int kCuttingSheetWidth = 720;
inline constexpr double kTallestCuttingDiagram = 3000;
inline constexpr double kAllCuttingDiagrams = 12000;

// The sheet `width` pixels wide on white, as tall as it needs.
QImage cuttingSheetImage(const CuttingList& list, int width = kCuttingSheetWidth,
                         double devicePixelRatio = 1);
// The picture's bytes as a file holds them; empty when it could not be made.
std::string cuttingSheetPng(const CuttingList& list, int width = kCuttingSheetWidth);
std::string cuttingSheetSvg(const CuttingList& list, int width = kCuttingSheetWidth);

} // namespace weftora
